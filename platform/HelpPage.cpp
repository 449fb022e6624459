#include "platform/HelpPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace jurex {

namespace {
// Where the install rules put the page (share/jurex/html), seen from the binary's folder (bin)
// and from a data folder (share); and where it is in the source checkout.
constexpr char kBesideBinary[] = "../share/jurex/html/index.htm";
constexpr char kInDataDir[] = "jurex/html/index.htm";
constexpr char kInCheckout[] = "html/index.htm";

std::optional<QString> IfFile(const QString& folder, const char* relative) {
  if (folder.isEmpty()) return std::nullopt;
  const QFileInfo page(QDir(folder).filePath(QString::fromLatin1(relative)));
  if (!page.isFile()) return std::nullopt;
  return QDir::cleanPath(page.absoluteFilePath());
}
}  // namespace

HelpPagePlaces CurrentHelpPagePlaces() {
  return {QCoreApplication::applicationDirPath(),
          QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation), QDir::currentPath()};
}

std::optional<QString> FindHelpPage(const HelpPagePlaces& places) {
  if (auto page = IfFile(places.applicationDir, kBesideBinary)) return page;
  for (const QString& dataDir : places.dataDirs)
    if (auto page = IfFile(dataDir, kInDataDir)) return page;
  return IfFile(places.workingDir, kInCheckout);
}

}  // namespace jurex
