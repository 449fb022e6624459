#include "tests/e2e/ConsoleTest.h"

#include <linux/input-event-codes.h>

#include <cstdlib>

namespace jurex::testing {

void ConsoleTest::SetUpTestSuite() {
  server_ = new XvfbServer();
  if (!server_->Running()) return;
  // The test's own Qt runs on the same display as the console, so that the windows it builds
  // to measure come out exactly as the console's.
  setenv("DISPLAY", server_->Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  static int argc = 1;
  static char name[] = "e2e_tests";
  static char* argv[] = {name, nullptr};
  app_ = new QApplication(argc, argv);
}

void ConsoleTest::TearDownTestSuite() {
  delete app_;
  app_ = nullptr;
  delete server_;
  server_ = nullptr;
}

void ConsoleTest::StartConsole() {
  console_ = std::make_unique<ConsoleProcess>();
  ASSERT_TRUE(console_->Start(JUREX_EXECUTABLE, {"--input=x11"},
                               ConsoleProcess::Environment(server_->Display(), folder_.path()), folder_.path()));
}

unsigned KeypadDigit(int digit) {
  static constexpr std::uint16_t kCodes[] = {KEY_KP0, KEY_KP1, KEY_KP2, KEY_KP3, KEY_KP4,
                                             KEY_KP5, KEY_KP6, KEY_KP7, KEY_KP8, KEY_KP9};
  return Key(kCodes[digit]);
}

}  // namespace jurex::testing
