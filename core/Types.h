#pragma once
// Basic value types shared by the whole console: device handles, colours, keypad codes,
// the private window messages and the vote states.
#include <cstdint>

namespace jurex {

// Opaque handle of a keyboard device. Only compared for equality; 0 means "no device".
using DeviceHandle = std::uintptr_t;
constexpr DeviceHandle kNoDevice = 0;

// Colours are 0x00BBGGRR values throughout, as the panels and history header store them.
using COLORREF = std::uint32_t;
constexpr COLORREF RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr std::uint8_t GetRValue(COLORREF c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GetGValue(COLORREF c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t GetBValue(COLORREF c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

// Panel colours.
constexpr COLORREF kPanelGrey = 0x606060;       // empty or cleared panel
constexpr COLORREF kPanelGreen = 0x5CFF5C;      // entry, cast vote, total, IN
constexpr COLORREF kPanelRed = 0x5C5CFF;        // reject flash, OUT
constexpr COLORREF kHighlightGrey = 0x8C8C8C;   // highlight colour of judge panels
constexpr COLORREF kPromptYellow = 0x5CFFFF;    // keypad-assignment prompts, unsaved history
constexpr COLORREF kPaleGreen = 0xE0FFE0;       // history header: autosave pending
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;

// Value carried by UWM_KEYPAD_KEY in the low 16 bits of lParam. 0..9 are the digits.
using KeypadCode = std::uint16_t;
constexpr KeypadCode KC_INS = 240;    // digit 0 in numeric mode, IN in IN/OUT mode
constexpr KeypadCode KC_DEL = 241;    // decimal point in numeric mode, OUT in IN/OUT mode
constexpr KeypadCode KC_BACK = 248;   // delete the last character
constexpr KeypadCode KC_ENTER = 253;  // cast the current entry
constexpr KeypadCode KC_NONE = 255;   // decoder's value for a key without meaning; never posted

// Private window messages.
constexpr std::uint32_t WM_USER = 0x0400;
constexpr std::uint32_t UWM_POSTINIT = WM_USER + 1;
constexpr std::uint32_t UWM_KEYPAD_SETUP = WM_USER + 2;
constexpr std::uint32_t UWM_KEYPAD_KEY = WM_USER + 3;
constexpr std::uint32_t UWM_KEYPAD_SPACE = WM_USER + 4;

// One posted private message: (message, wParam, lParam).
struct PostedMessage {
  std::uint32_t message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  friend bool operator==(const PostedMessage&, const PostedMessage&) = default;
};

// Vote states, held in m_step while voting is active.
constexpr std::uint16_t VOTE_PROMPT = 0;
constexpr std::uint16_t VOTE_COLLECTING = 1;
constexpr std::uint16_t VOTE_DONE = 2;

// Message box types and answers (the values of the Windows API, which the texts and tests use).
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_YESNO = 0x04;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Raw input registration flags.
constexpr std::uint32_t RIDEV_NOLEGACY = 0x30;

}  // namespace jurex
