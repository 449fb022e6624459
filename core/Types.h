#pragma once
// Basic value types shared by the whole console: device handles, colours, keypad codes,
// the private window messages and the vote states.
//
// Values of the Windows API keep their numbers but are spelt k + CamelCase of the macro's name
// (kMbOk for MB_OK, kIdNo for IDNO, kVkBack for VK_BACK, kWsChild for WS_CHILD), and functions
// take names of their own (Rgb, ShowMessageBox), so that no name of the project is a macro of
// <windows.h>. scripts/windows-syntax-check.sh enforces the names, tests/windows/WindowsApiValues.cpp
// the numbers.
#include <cstdint>

namespace jurex {

// Opaque handle of a keyboard device. Only compared for equality; 0 means "no device".
using DeviceHandle = std::uintptr_t;
constexpr DeviceHandle kNoDevice = 0;

// Colours are 0x00BBGGRR values throughout, as the panels and history header store them.
using ColorRef = std::uint32_t;
constexpr ColorRef Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) | (static_cast<ColorRef>(b) << 16);
}
constexpr std::uint8_t RedValue(ColorRef c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GreenValue(ColorRef c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t BlueValue(ColorRef c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

// Panel colours.
constexpr ColorRef kPanelGrey = 0x606060;       // empty or cleared panel
constexpr ColorRef kPanelGreen = 0x5CFF5C;      // entry, cast vote, total, IN
constexpr ColorRef kPanelRed = 0x5C5CFF;        // reject flash, OUT
constexpr ColorRef kHighlightGrey = 0x8C8C8C;   // highlight colour of judge panels
constexpr ColorRef kPromptYellow = 0x5CFFFF;    // keypad-assignment prompts, unsaved history
constexpr ColorRef kPaleGreen = 0xE0FFE0;       // history header: autosave pending
constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kBlack = 0x000000;

// Value carried by UWM_KEYPAD_KEY in the low 16 bits of lParam. 0..9 are the digits.
using KeypadCode = std::uint16_t;
constexpr KeypadCode KC_INS = 240;    // digit 0 in numeric mode, IN in IN/OUT mode
constexpr KeypadCode KC_DEL = 241;    // decimal point in numeric mode, OUT in IN/OUT mode
constexpr KeypadCode KC_BACK = 248;   // delete the last character
constexpr KeypadCode KC_ENTER = 253;  // cast the current entry
// A keypad key that is a digit or the point only with NumLock on, sent with NumLock off: the key
// the judge meant is lost.
constexpr KeypadCode KC_NUMLOCK_OFF = 250;
constexpr KeypadCode KC_NONE = 255;   // decoder's value for a key without meaning; never posted

// Private window messages.
constexpr std::uint32_t kWmUser = 0x0400;
constexpr std::uint32_t UWM_POSTINIT = kWmUser + 1;
constexpr std::uint32_t UWM_KEYPAD_SETUP = kWmUser + 2;
constexpr std::uint32_t UWM_KEYPAD_KEY = kWmUser + 3;
constexpr std::uint32_t UWM_KEYPAD_SPACE = kWmUser + 4;
// The operator's blackout key of the audience screen; decoded only while a competition is open.
constexpr std::uint32_t UWM_KEYPAD_BLACKOUT = kWmUser + 5;
// The operator's review keys of the audience screen (the key in lParam); decoded only while a
// competition is open.
constexpr std::uint32_t UWM_KEYPAD_REVIEW = kWmUser + 6;

// One posted private message: (message, wParam, lParam).
struct PostedMessage {
  std::uint32_t message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  friend bool operator==(const PostedMessage&, const PostedMessage&) = default;
};

// Vote states, held in m_step while voting is active.
enum VoteStep : std::uint16_t {
  VOTE_PROMPT = 0,      // the next vote's prompt is to be shown
  VOTE_COLLECTING = 1,  // the judges are typing
  VOTE_DONE = 2,        // the result is shown; the operator opens the next vote
};

// Message box types and answers (the values of the Windows API, which the texts and tests use).
constexpr unsigned kMbOk = 0x00;
constexpr unsigned kMbYesNo = 0x04;
constexpr unsigned kMbIconError = 0x10;
constexpr unsigned kMbIconQuestion = 0x20;
constexpr unsigned kMbIconExclamation = 0x30;
constexpr unsigned kMbIconWarning = 0x30;
constexpr unsigned kMbIconInformation = 0x40;
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

// Raw input registration flags.
constexpr std::uint32_t kRidevNoLegacy = 0x30;

}  // namespace jurex
