// The control for the plug benchmark: a Qt program with one window and nothing of the console in
// it. Whatever its memory does while keyboards come and go is Qt's and the X libraries' own.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt window"));
  window.resize(320, 200);
  window.show();
  return application.exec();
}
