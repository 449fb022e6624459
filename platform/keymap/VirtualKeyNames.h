#pragma once
// Windows virtual-key codes that the keyboard sources produce beyond those the decoder tells apart.
#include <cstdint>

#include "core/KeypadDecoder.h"

namespace jurex {

constexpr std::uint16_t kVkTab = 0x09;
constexpr std::uint16_t kVkShift = 0x10;
constexpr std::uint16_t kVkControl = 0x11;
constexpr std::uint16_t kVkMenu = 0x12;
constexpr std::uint16_t kVkPause = 0x13;
constexpr std::uint16_t kVkCapital = 0x14;
constexpr std::uint16_t kVkEscape = 0x1B;
constexpr std::uint16_t kVkSnapshot = 0x2C;
constexpr std::uint16_t kVkLWin = 0x5B;
constexpr std::uint16_t kVkRWin = 0x5C;
constexpr std::uint16_t kVkApps = 0x5D;
constexpr std::uint16_t kVkNumpad1 = 0x61;
constexpr std::uint16_t kVkNumpad2 = 0x62;
constexpr std::uint16_t kVkNumpad3 = 0x63;
constexpr std::uint16_t kVkNumpad4 = 0x64;
constexpr std::uint16_t kVkNumpad5 = 0x65;
constexpr std::uint16_t kVkNumpad6 = 0x66;
constexpr std::uint16_t kVkNumpad7 = 0x67;
constexpr std::uint16_t kVkNumpad8 = 0x68;
constexpr std::uint16_t kVkMultiply = 0x6A;
constexpr std::uint16_t kVkAdd = 0x6B;
constexpr std::uint16_t kVkDivide = 0x6F;
constexpr std::uint16_t kVkF1 = 0x70;  // kVkF1 .. kVkF24 are consecutive
constexpr std::uint16_t kVkNumLock = 0x90;
constexpr std::uint16_t kVkScroll = 0x91;
constexpr std::uint16_t kVkBrowserBack = 0xA6;
constexpr std::uint16_t kVkBrowserForward = 0xA7;
constexpr std::uint16_t kVkBrowserRefresh = 0xA8;
constexpr std::uint16_t kVkBrowserSearch = 0xAA;
constexpr std::uint16_t kVkBrowserHome = 0xAC;
constexpr std::uint16_t kVkVolumeMute = 0xAD;
constexpr std::uint16_t kVkVolumeDown = 0xAE;
constexpr std::uint16_t kVkVolumeUp = 0xAF;
constexpr std::uint16_t kVkMediaNextTrack = 0xB0;
constexpr std::uint16_t kVkMediaPrevTrack = 0xB1;
constexpr std::uint16_t kVkMediaStop = 0xB2;
constexpr std::uint16_t kVkMediaPlayPause = 0xB3;
constexpr std::uint16_t kVkLaunchMail = 0xB4;
constexpr std::uint16_t kVkLaunchApp2 = 0xB7;
constexpr std::uint16_t kVkOem1 = 0xBA;
constexpr std::uint16_t kVkOemPlus = 0xBB;
constexpr std::uint16_t kVkOemComma = 0xBC;
constexpr std::uint16_t kVkOem2 = 0xBF;
constexpr std::uint16_t kVkOem3 = 0xC0;
constexpr std::uint16_t kVkOem4 = 0xDB;
constexpr std::uint16_t kVkOem5 = 0xDC;
constexpr std::uint16_t kVkOem6 = 0xDD;
constexpr std::uint16_t kVkOem7 = 0xDE;
constexpr std::uint16_t kVkOem102 = 0xE2;

}  // namespace jurex
