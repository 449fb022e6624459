// Where the help page is looked for: beside the installed program, in the data folders, in the
// working folder; the first found wins.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/HelpPage.h"

namespace jurex {
namespace {

// A prefix with bin/, two data folders and a checkout; pages are made where a case asks.
class HelpPageFolders {
 public:
  HelpPageFolders() {
    for (const char* folder : {"prefix/bin", "data1", "data2", "checkout"}) QDir(root_.path()).mkpath(folder);
  }
  QString Path(const QString& relative) const { return QDir::cleanPath(root_.filePath(relative)); }
  void MakePage(const QString& relative) const {
    QDir(root_.path()).mkpath(QFileInfo(Path(relative)).path());
    QFile page(Path(relative));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  }
  HelpPagePlaces Places() const {
    return {Path("prefix/bin"), {Path("data1"), Path("data2")}, Path("checkout")};
  }

 private:
  QTemporaryDir root_;
};

TEST(HelpPage, TheFirstPlaceThatHasThePageWins) {
  const QString installed = "prefix/share/jurex/html/index.htm";
  const QString data1 = "data1/jurex/html/index.htm";
  const QString data2 = "data2/jurex/html/index.htm";
  const QString checkout = "checkout/html/index.htm";
  struct Case {
    QStringList pages;
    QString found;  // empty: none
  };
  const Case cases[] = {
      {{installed, data1, data2, checkout}, installed},
      {{data1, data2, checkout}, data1},
      {{data2, checkout}, data2},
      {{checkout}, checkout},
      {{}, ""},
      // A folder where the page should be is not a page.
      {{"data1/jurex/html/index.htm/x"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pages.join(' ').toStdString());
    HelpPageFolders folders;
    for (const QString& page : c.pages) folders.MakePage(page);
    const std::optional<QString> found = FindHelpPage(folders.Places());
    if (c.found.isEmpty()) {
      EXPECT_FALSE(found) << found->toStdString();
    } else {
      ASSERT_TRUE(found);
      EXPECT_EQ(*found, folders.Path(c.found));
    }
  }
}

}  // namespace
}  // namespace jurex
