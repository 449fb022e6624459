// The Windows API values that the project spells its own way (so that no name of its own is a
// macro of <windows.h>), checked against the macros themselves. Compiled for Windows only: by the
// Windows syntax check (scripts/windows-syntax-check.sh) and by Windows builds of the tests.
#ifdef _WIN32
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <type_traits>

#include "core/KeyboardEvent.h"
#include "core/KeypadDecoder.h"
#include "core/LogFont.h"
#include "core/Types.h"
#include "platform/keymap/VirtualKeyNames.h"
#include "platform/windows/RawInputRecord.h"
#include "res/DialogTemplate.h"
#include "settings/SettingsRules.h"
#include "ui/label/LogFontMapping.h"
#include "ui/label/TextFormat.h"
#include "ui/mainwindow/JurexDlg.h"

namespace jurex {
namespace {

// The Windows macro is converted to the type of our constant before the comparison. cv-qualifiers
// are removed because decltype of a const variable keeps const. The check is therefore on the
// value our type holds, with no signed/unsigned comparison between, say, an int constant and a
// DWORD macro. #windows makes the assertion message the macro's own spelling.
#define SAME(ours, windows) static_assert((ours) == static_cast<std::remove_cv_t<decltype(ours)>>(windows), #windows)

// RGB packs red into the low byte, so RGB(0x12, 0x34, 0x56) is 0x563412. That is the value the
// next three lines take apart again.
static_assert(Rgb(0x12, 0x34, 0x56) == RGB(0x12, 0x34, 0x56));
// Unpacking 0x563412 must give 0x12 for red, 0x34 for green and 0x56 for blue, exactly as the
// Windows macros do.
static_assert(RedValue(0x563412) == GetRValue(0x563412));
static_assert(GreenValue(0x563412) == GetGValue(0x563412));
static_assert(BlueValue(0x563412) == GetBValue(0x563412));
// Only sizes are asserted for these two records. LogFont is compared with LOGFONTA, the
// narrow-character record, not LOGFONTW. Fields of the same total size in a different order would
// still pass.
static_assert(sizeof(ColorRef) == sizeof(COLORREF));
static_assert(sizeof(LogFont) == sizeof(LOGFONTA));

// Colours, private messages, message boxes, Raw Input (core/Types.h, core/KeyboardEvent.h)
SAME(kWmUser, WM_USER);
// Message box style and icon flags. kIdOk to kIdNo are the button codes a message box returns.
SAME(kMbOk, MB_OK);
SAME(kMbYesNo, MB_YESNO);
SAME(kMbIconError, MB_ICONERROR);
SAME(kMbIconQuestion, MB_ICONQUESTION);
SAME(kMbIconExclamation, MB_ICONEXCLAMATION);
SAME(kMbIconWarning, MB_ICONWARNING);
SAME(kMbIconInformation, MB_ICONINFORMATION);
SAME(kIdOk, IDOK);
SAME(kIdCancel, IDCANCEL);
SAME(kIdYes, IDYES);
SAME(kIdNo, IDNO);
// Raw Input registration flag, device types and the key flags of a keyboard record. RI_KEY_MAKE is
// zero, so a key press is told apart only by the missing break bit.
SAME(kRidevNoLegacy, RIDEV_NOLEGACY);
SAME(kRimTypeMouse, RIM_TYPEMOUSE);
SAME(kRimTypeKeyboard, RIM_TYPEKEYBOARD);
SAME(kRiKeyMake, RI_KEY_MAKE);
SAME(kRiKeyBreak, RI_KEY_BREAK);
SAME(kRiKeyE0, RI_KEY_E0);
SAME(kRiKeyE1, RI_KEY_E1);

// Device notifications (platform/windows/RawInputRecord.h)
SAME(kRidevDevNotify, RIDEV_DEVNOTIFY);
// The device-change message and its two wParam codes for a device that arrived or was removed.
SAME(kWmInputDeviceChange, WM_INPUT_DEVICE_CHANGE);
SAME(kGidcArrival, GIDC_ARRIVAL);
SAME(kGidcRemoval, GIDC_REMOVAL);

// Virtual keys (core/KeypadDecoder.h, platform/keymap/VirtualKeyNames.h)
SAME(kVkBack, VK_BACK);
// Virtual key codes, one assertion each. A gap or renumbering in the project's own table fails the
// build here, not at run time.
SAME(kVkReturn, VK_RETURN);
SAME(kVkSpace, VK_SPACE);
SAME(kVkInsert, VK_INSERT);
SAME(kVkDelete, VK_DELETE);
SAME(kVkSubtract, VK_SUBTRACT);
SAME(kVkDecimal, VK_DECIMAL);
SAME(kVkOemMinus, VK_OEM_MINUS);
SAME(kVkOemPeriod, VK_OEM_PERIOD);
SAME(kVkTab, VK_TAB);
SAME(kVkClear, VK_CLEAR);
SAME(kVkShift, VK_SHIFT);
SAME(kVkControl, VK_CONTROL);
SAME(kVkMenu, VK_MENU);
SAME(kVkPause, VK_PAUSE);
SAME(kVkCapital, VK_CAPITAL);
SAME(kVkEscape, VK_ESCAPE);
SAME(kVkPrior, VK_PRIOR);
SAME(kVkNext, VK_NEXT);
SAME(kVkEnd, VK_END);
SAME(kVkHome, VK_HOME);
SAME(kVkLeft, VK_LEFT);
SAME(kVkUp, VK_UP);
SAME(kVkRight, VK_RIGHT);
SAME(kVkDown, VK_DOWN);
SAME(kVkSnapshot, VK_SNAPSHOT);
SAME(kVkLWin, VK_LWIN);
SAME(kVkRWin, VK_RWIN);
SAME(kVkApps, VK_APPS);
SAME(kVkMultiply, VK_MULTIPLY);
SAME(kVkAdd, VK_ADD);
SAME(kVkDivide, VK_DIVIDE);
// Of the function keys only F1 is asserted here.
SAME(kVkF1, VK_F1);
SAME(kVkNumLock, VK_NUMLOCK);
SAME(kVkScroll, VK_SCROLL);
SAME(kVkBrowserBack, VK_BROWSER_BACK);
SAME(kVkBrowserForward, VK_BROWSER_FORWARD);
SAME(kVkBrowserRefresh, VK_BROWSER_REFRESH);
SAME(kVkBrowserSearch, VK_BROWSER_SEARCH);
SAME(kVkBrowserHome, VK_BROWSER_HOME);
SAME(kVkVolumeMute, VK_VOLUME_MUTE);
SAME(kVkVolumeDown, VK_VOLUME_DOWN);
SAME(kVkVolumeUp, VK_VOLUME_UP);
SAME(kVkMediaNextTrack, VK_MEDIA_NEXT_TRACK);
SAME(kVkMediaPrevTrack, VK_MEDIA_PREV_TRACK);
SAME(kVkMediaStop, VK_MEDIA_STOP);
SAME(kVkMediaPlayPause, VK_MEDIA_PLAY_PAUSE);
SAME(kVkLaunchMail, VK_LAUNCH_MAIL);
SAME(kVkLaunchApp2, VK_LAUNCH_APP2);
// The OEM keys hold layout-dependent punctuation. Only their codes are fixed by Windows, not the
// characters they produce.
SAME(kVkOem1, VK_OEM_1);
SAME(kVkOemPlus, VK_OEM_PLUS);
SAME(kVkOemComma, VK_OEM_COMMA);
SAME(kVkOem2, VK_OEM_2);
SAME(kVkOem3, VK_OEM_3);
SAME(kVkOem4, VK_OEM_4);
SAME(kVkOem5, VK_OEM_5);
SAME(kVkOem6, VK_OEM_6);
SAME(kVkOem7, VK_OEM_7);
SAME(kVkOem102, VK_OEM_102);
// Each of the ten numpad digits is asserted on its own.
SAME(kVkNumpad0, VK_NUMPAD0);
SAME(kVkNumpad1, VK_NUMPAD1);
SAME(kVkNumpad2, VK_NUMPAD2);
SAME(kVkNumpad3, VK_NUMPAD3);
SAME(kVkNumpad4, VK_NUMPAD4);
SAME(kVkNumpad5, VK_NUMPAD5);
SAME(kVkNumpad6, VK_NUMPAD6);
SAME(kVkNumpad7, VK_NUMPAD7);
SAME(kVkNumpad8, VK_NUMPAD8);
SAME(kVkNumpad9, VK_NUMPAD9);

// Font records (core/LogFont.h, ui/label/LogFontMapping.h)
SAME(kFwDontCare, FW_DONTCARE);
SAME(kFwNormal, FW_NORMAL);
SAME(kFwBold, FW_BOLD);
SAME(kAnsiCharset, ANSI_CHARSET);
// LF_FACESIZE is the length of LOGFONTA's face-name array, counting its terminating zero.
SAME(kLfFaceSize, LF_FACESIZE);
SAME(kNonAntialiasedQuality, NONANTIALIASED_QUALITY);
SAME(kAntialiasedQuality, ANTIALIASED_QUALITY);

// Text formats (ui/label/TextFormat.h)
SAME(kDtLeft, DT_LEFT);
SAME(kDtCenter, DT_CENTER);
SAME(kDtRight, DT_RIGHT);
SAME(kDtVCenter, DT_VCENTER);
SAME(kDtWordBreak, DT_WORDBREAK);
SAME(kDtSingleLine, DT_SINGLELINE);
SAME(kDtExpandTabs, DT_EXPANDTABS);

// Window, dialog and control styles (res/DialogTemplate.h)
SAME(kWsPopup, WS_POPUP);
SAME(kWsChild, WS_CHILD);
SAME(kWsVisible, WS_VISIBLE);
SAME(kWsDisabled, WS_DISABLED);
SAME(kWsClipChildren, WS_CLIPCHILDREN);
SAME(kWsCaption, WS_CAPTION);
SAME(kWsBorder, WS_BORDER);
SAME(kWsDlgFrame, WS_DLGFRAME);
SAME(kWsVScroll, WS_VSCROLL);
SAME(kWsHScroll, WS_HSCROLL);
SAME(kWsSysMenu, WS_SYSMENU);
SAME(kWsThickFrame, WS_THICKFRAME);
SAME(kWsGroup, WS_GROUP);
SAME(kWsTabStop, WS_TABSTOP);
SAME(kWsMinimizeBox, WS_MINIMIZEBOX);
SAME(kWsMaximizeBox, WS_MAXIMIZEBOX);
SAME(kWsExDlgModalFrame, WS_EX_DLGMODALFRAME);
SAME(kWsExTransparent, WS_EX_TRANSPARENT);
SAME(kWsExClientEdge, WS_EX_CLIENTEDGE);
SAME(kWsExStaticEdge, WS_EX_STATICEDGE);
SAME(kWsExAppWindow, WS_EX_APPWINDOW);
SAME(kDsModalFrame, DS_MODALFRAME);
SAME(kDsSetFont, DS_SETFONT);
SAME(kDsCenter, DS_CENTER);
SAME(kDsShellFont, DS_SHELLFONT);
SAME(kSsLeft, SS_LEFT);
SAME(kSsCenter, SS_CENTER);
SAME(kSsRight, SS_RIGHT);
SAME(kSsBitmap, SS_BITMAP);
SAME(kSsLeftNoWordWrap, SS_LEFTNOWORDWRAP);
SAME(kSsEtchedHorz, SS_ETCHEDHORZ);
SAME(kSsEtchedFrame, SS_ETCHEDFRAME);
// SS_TYPEMASK covers the low bits that select a static control's type, such as SS_LEFT through
// SS_ETCHEDFRAME. The other SS_ values here are either such types or flags outside that mask.
SAME(kSsTypeMask, SS_TYPEMASK);
SAME(kSsNotify, SS_NOTIFY);
SAME(kSsCenterImage, SS_CENTERIMAGE);
SAME(kSsRealSizeImage, SS_REALSIZEIMAGE);
SAME(kSsSunken, SS_SUNKEN);
// BS_PUSHBUTTON is zero, so a plain push button carries no type bits.
SAME(kBsPushButton, BS_PUSHBUTTON);
SAME(kBsDefPushButton, BS_DEFPUSHBUTTON);
SAME(kBsAutoCheckBox, BS_AUTOCHECKBOX);
SAME(kBsGroupBox, BS_GROUPBOX);
SAME(kBsAutoRadioButton, BS_AUTORADIOBUTTON);
SAME(kBsLeftText, BS_LEFTTEXT);
SAME(kBsMultiline, BS_MULTILINE);
SAME(kEsAutoHScroll, ES_AUTOHSCROLL);
SAME(kEsReadOnly, ES_READONLY);
// The list-view styles come from commctrl.h, which is why that header is included next to
// windows.h.
SAME(kLvsReport, LVS_REPORT);
SAME(kLvsSingleSel, LVS_SINGLESEL);
SAME(kLvsAlignLeft, LVS_ALIGNLEFT);

// System commands (ui/mainwindow/JurexDlg.h) and registry value types (settings/SettingsRules.h)
SAME(kScClose, SC_CLOSE);
// These are registry value types, used where a value is read back and its type checked.
SAME(kRegSz, REG_SZ);
SAME(kRegDword, REG_DWORD);

#undef SAME

}  // namespace
}  // namespace jurex
#endif
