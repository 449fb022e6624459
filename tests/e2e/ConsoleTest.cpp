#include "tests/e2e/ConsoleTest.h"

#include <linux/input-event-codes.h>

namespace jurex::testing {

unsigned KeypadDigit(int digit) {
  static constexpr std::uint16_t kCodes[] = {KEY_KP0, KEY_KP1, KEY_KP2, KEY_KP3, KEY_KP4,
                                             KEY_KP5, KEY_KP6, KEY_KP7, KEY_KP8, KEY_KP9};
  return Key(kCodes[digit]);
}

}  // namespace jurex::testing
