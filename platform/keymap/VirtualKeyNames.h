#pragma once
// Windows virtual-key codes that the keyboard sources produce beyond those the decoder tells apart.
#include <cstdint>

#include "core/KeypadDecoder.h"

namespace jurex {

constexpr std::uint16_t VK_TAB = 0x09;
constexpr std::uint16_t VK_CLEAR = 0x0C;
constexpr std::uint16_t VK_SHIFT = 0x10;
constexpr std::uint16_t VK_CONTROL = 0x11;
constexpr std::uint16_t VK_MENU = 0x12;
constexpr std::uint16_t VK_PAUSE = 0x13;
constexpr std::uint16_t VK_CAPITAL = 0x14;
constexpr std::uint16_t VK_ESCAPE = 0x1B;
constexpr std::uint16_t VK_PRIOR = 0x21;
constexpr std::uint16_t VK_NEXT = 0x22;
constexpr std::uint16_t VK_END = 0x23;
constexpr std::uint16_t VK_HOME = 0x24;
constexpr std::uint16_t VK_LEFT = 0x25;
constexpr std::uint16_t VK_UP = 0x26;
constexpr std::uint16_t VK_RIGHT = 0x27;
constexpr std::uint16_t VK_DOWN = 0x28;
constexpr std::uint16_t VK_SNAPSHOT = 0x2C;
constexpr std::uint16_t VK_LWIN = 0x5B;
constexpr std::uint16_t VK_RWIN = 0x5C;
constexpr std::uint16_t VK_APPS = 0x5D;
constexpr std::uint16_t VK_NUMPAD1 = 0x61;
constexpr std::uint16_t VK_NUMPAD2 = 0x62;
constexpr std::uint16_t VK_NUMPAD3 = 0x63;
constexpr std::uint16_t VK_NUMPAD4 = 0x64;
constexpr std::uint16_t VK_NUMPAD5 = 0x65;
constexpr std::uint16_t VK_NUMPAD6 = 0x66;
constexpr std::uint16_t VK_NUMPAD7 = 0x67;
constexpr std::uint16_t VK_NUMPAD8 = 0x68;
constexpr std::uint16_t VK_MULTIPLY = 0x6A;
constexpr std::uint16_t VK_ADD = 0x6B;
constexpr std::uint16_t VK_DIVIDE = 0x6F;
constexpr std::uint16_t VK_F1 = 0x70;  // VK_F1 .. VK_F24 are consecutive
constexpr std::uint16_t VK_NUMLOCK = 0x90;
constexpr std::uint16_t VK_SCROLL = 0x91;
constexpr std::uint16_t VK_BROWSER_BACK = 0xA6;
constexpr std::uint16_t VK_BROWSER_FORWARD = 0xA7;
constexpr std::uint16_t VK_BROWSER_REFRESH = 0xA8;
constexpr std::uint16_t VK_BROWSER_SEARCH = 0xAA;
constexpr std::uint16_t VK_BROWSER_HOME = 0xAC;
constexpr std::uint16_t VK_VOLUME_MUTE = 0xAD;
constexpr std::uint16_t VK_VOLUME_DOWN = 0xAE;
constexpr std::uint16_t VK_VOLUME_UP = 0xAF;
constexpr std::uint16_t VK_MEDIA_NEXT_TRACK = 0xB0;
constexpr std::uint16_t VK_MEDIA_PREV_TRACK = 0xB1;
constexpr std::uint16_t VK_MEDIA_STOP = 0xB2;
constexpr std::uint16_t VK_MEDIA_PLAY_PAUSE = 0xB3;
constexpr std::uint16_t VK_LAUNCH_MAIL = 0xB4;
constexpr std::uint16_t VK_LAUNCH_APP2 = 0xB7;
constexpr std::uint16_t VK_OEM_1 = 0xBA;
constexpr std::uint16_t VK_OEM_PLUS = 0xBB;
constexpr std::uint16_t VK_OEM_COMMA = 0xBC;
constexpr std::uint16_t VK_OEM_2 = 0xBF;
constexpr std::uint16_t VK_OEM_3 = 0xC0;
constexpr std::uint16_t VK_OEM_4 = 0xDB;
constexpr std::uint16_t VK_OEM_5 = 0xDC;
constexpr std::uint16_t VK_OEM_6 = 0xDD;
constexpr std::uint16_t VK_OEM_7 = 0xDE;
constexpr std::uint16_t VK_OEM_102 = 0xE2;

}  // namespace jurex
