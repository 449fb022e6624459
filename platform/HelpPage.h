#pragma once
// Where the operator's help page is: installed beside the program, in the desktop's data folders,
// or in the working folder of a run from the source checkout.
#include <optional>

#include <QString>
#include <QStringList>

namespace jurex {

// The places to look, as the running program sees them.
struct HelpPagePlaces {
  QString applicationDir;  // the folder of the executable
  QStringList dataDirs;    // the data folders, most important first ($XDG_DATA_HOME, $XDG_DATA_DIRS)
  QString workingDir;      // the current folder
};

// The running program's places: QCoreApplication::applicationDirPath(), QStandardPaths'
// GenericDataLocation, QDir::currentPath(). Needs a QCoreApplication.
HelpPagePlaces CurrentHelpPagePlaces();

// The first of these that is a file, as an absolute path:
//   1. <applicationDir>/../share/jurex/html/index.htm  (installed: bin/jurex beside share/jurex)
//   2. <dataDir>/jurex/html/index.htm for each data folder, in order
//   3. <workingDir>/html/index.htm                      (a run from the source checkout)
std::optional<QString> FindHelpPage(const HelpPagePlaces& places);

}  // namespace jurex
