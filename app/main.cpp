// The judging console: the command line is read first (--help and --version need no display),
// then the application object runs the main window; the program ends with it. Both speak the
// desktop's language.
#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "app/JurexApp.h"
#include "app/Translations.h"

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  jurex::CJurexApp& app = jurex::CJurexApp::Instance();
  {
    // No window yet: an application without a display is enough for the translations.
    QCoreApplication reader(argc, argv);
    jurex::InstallTranslations(reader);
    if (const std::optional<int> status = app.ParseCommandLine(arguments)) return *status;
  }

  QApplication application(argc, argv);
  jurex::InstallTranslations(application);
  app.InitInstance();
  return app.ExitCode();
}
