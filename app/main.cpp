// The judging console: the command line is read first (--help and --version need no display),
// then the application object runs the main window; the program ends with it.
#include <QApplication>
#include <QString>
#include <QStringList>

#include "app/JurexApp.h"

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  jurex::CJurexApp& app = jurex::CJurexApp::Instance();
  if (const std::optional<int> status = app.ParseCommandLine(arguments)) return *status;

  QApplication application(argc, argv);
  app.InitInstance();
  return app.ExitCode();
}
