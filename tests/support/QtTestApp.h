#pragma once
// The one QApplication of a test or benchmark program, made on first use (on the offscreen platform).
// It is never destroyed: tearing Qt down among the static destructors crashes.
#include <QApplication>

namespace jurex::testing {

inline QApplication& QtTestApp() {
  static int argc = 1;
  static char name[] = "jurex_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace jurex::testing
