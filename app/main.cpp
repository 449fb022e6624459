// The judging console: the application object runs the main window; the program ends with it.
#include <string>
#include <vector>

#include <QApplication>

#include "app/JurexApp.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  jurex::CJurexApp& app = jurex::CJurexApp::Instance();
  app.ParseCommandLine(arguments);
  app.InitInstance();
  return 0;
}
