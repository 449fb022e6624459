#pragma once
// The device handles that the tests give the five judges' keypads and the operator's keyboard.
#include "core/Types.h"

namespace jurex::test {

constexpr DeviceHandle kKeypad1 = 0x101;
constexpr DeviceHandle kKeypad2 = 0x102;
constexpr DeviceHandle kKeypad3 = 0x103;
constexpr DeviceHandle kKeypad4 = 0x104;
constexpr DeviceHandle kKeypad5 = 0x105;
constexpr DeviceHandle kMainKeyboard = 0x200;
constexpr DeviceHandle kKeypads[5] = {kKeypad1, kKeypad2, kKeypad3, kKeypad4, kKeypad5};

}  // namespace jurex::test
