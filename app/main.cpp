// The judging console: the command line is read first (--help and --version need no display),
// then the log is opened and the application object runs the main window; the program ends with
// it.
#include <QApplication>
#include <QString>
#include <QStringList>

#include "app/JurexApp.h"
#include "platform/Log.h"
#include "platform/LogCategories.h"

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  jurex::CJurexApp& app = jurex::CJurexApp::Instance();
  if (const std::optional<int> status = app.ParseCommandLine(arguments)) return *status;

  QApplication application(argc, argv);
  // The names first: on Windows they make the log's folder.
  jurex::CJurexApp::NameApplication();
  const jurex::ScopedLog log(jurex::DefaultLogFolder());
  app.InitInstance();
  qCInfo(jurex::lcStartup) << "Ended with status" << app.ExitCode();
  return app.ExitCode();
}
