// The judging console: the command line is read first (--help and --version need no display),
// then the log is opened and the application object runs the main window; the program ends with
// it. Both speak the desktop's language.
#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "app/JurexApp.h"
#include "app/Translations.h"
#include "platform/Log.h"
#include "platform/LogCategories.h"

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
  // The names first: on Windows they make the log's folder.
  jurex::CJurexApp::NameApplication();
  const jurex::ScopedLog log(jurex::DefaultLogFolder());
  jurex::InstallTranslations(application);
  app.InitInstance();
  qCInfo(jurex::lcStartup) << "Ended with status" << app.ExitCode();
  return app.ExitCode();
}
