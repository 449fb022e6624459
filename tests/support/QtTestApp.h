#pragma once
// The one QApplication of a test or benchmark program, made on first use (on the offscreen platform).
// It is never destroyed: tearing Qt down among the static destructors crashes. The standard folders
// are Qt's test folders (~/.qttest), so that nothing a test writes lands in the user's own data.
#include <QApplication>
#include <QStandardPaths>

namespace jurex::testing {

inline QApplication& QtTestApp() {
  static int argc = 1;
  static char name[] = "jurex_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    QStandardPaths::setTestModeEnabled(true);
    return new QApplication(argc, argv);
  }();
  return *app;
}

}  // namespace jurex::testing
