#pragma once
// The one QApplication of a test program, made on first use (tests run on the offscreen platform).
#include <QApplication>

namespace jurex::testing {

inline QApplication& QtTestApp() {
  static int argc = 1;
  static char name[] = "jurex_platform_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace jurex::testing
