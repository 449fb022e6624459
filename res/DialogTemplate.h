#pragma once
// Dialog templates as data: caption, size in dialog units, font, styles, and every control in
// template (tab) order with its id, kind, text, styles and rectangle in dialog units.
#include <cstdint>
#include <string>
#include <vector>

namespace jurex {

// Window and control style bits, with the values of the Windows API.
constexpr std::uint32_t WS_POPUP = 0x80000000u;
constexpr std::uint32_t WS_CHILD = 0x40000000u;
constexpr std::uint32_t WS_VISIBLE = 0x10000000u;
constexpr std::uint32_t WS_DISABLED = 0x08000000u;
constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000u;
constexpr std::uint32_t WS_CAPTION = 0x00C00000u;
constexpr std::uint32_t WS_BORDER = 0x00800000u;
constexpr std::uint32_t WS_DLGFRAME = 0x00400000u;
constexpr std::uint32_t WS_VSCROLL = 0x00200000u;
constexpr std::uint32_t WS_HSCROLL = 0x00100000u;
constexpr std::uint32_t WS_SYSMENU = 0x00080000u;
constexpr std::uint32_t WS_THICKFRAME = 0x00040000u;
constexpr std::uint32_t WS_GROUP = 0x00020000u;
constexpr std::uint32_t WS_TABSTOP = 0x00010000u;
constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000u;
constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000u;

constexpr std::uint32_t WS_EX_DLGMODALFRAME = 0x00000001u;
constexpr std::uint32_t WS_EX_TRANSPARENT = 0x00000020u;
constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x00000200u;
constexpr std::uint32_t WS_EX_STATICEDGE = 0x00020000u;
constexpr std::uint32_t WS_EX_APPWINDOW = 0x00040000u;

constexpr std::uint32_t DS_MODALFRAME = 0x80u;
constexpr std::uint32_t DS_SETFONT = 0x40u;
constexpr std::uint32_t DS_CENTER = 0x800u;
constexpr std::uint32_t DS_SHELLFONT = 0x48u;  // DS_SETFONT | DS_FIXEDSYS

// Static control styles.
constexpr std::uint32_t SS_LEFT = 0x00u;
constexpr std::uint32_t SS_CENTER = 0x01u;
constexpr std::uint32_t SS_RIGHT = 0x02u;
constexpr std::uint32_t SS_BITMAP = 0x0Eu;
constexpr std::uint32_t SS_LEFTNOWORDWRAP = 0x0Cu;
constexpr std::uint32_t SS_ETCHEDHORZ = 0x10u;
constexpr std::uint32_t SS_ETCHEDFRAME = 0x12u;
constexpr std::uint32_t SS_TYPEMASK = 0x1Fu;
constexpr std::uint32_t SS_NOTIFY = 0x100u;
constexpr std::uint32_t SS_CENTERIMAGE = 0x200u;
constexpr std::uint32_t SS_REALSIZEIMAGE = 0x800u;
constexpr std::uint32_t SS_SUNKEN = 0x1000u;

// Button styles.
constexpr std::uint32_t BS_PUSHBUTTON = 0x0u;
constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x1u;
constexpr std::uint32_t BS_AUTOCHECKBOX = 0x3u;
constexpr std::uint32_t BS_GROUPBOX = 0x7u;
constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x9u;
constexpr std::uint32_t BS_LEFTTEXT = 0x20u;
constexpr std::uint32_t BS_MULTILINE = 0x2000u;

// Edit and list-view styles.
constexpr std::uint32_t ES_AUTOHSCROLL = 0x80u;
constexpr std::uint32_t ES_READONLY = 0x800u;
constexpr std::uint32_t LVS_REPORT = 0x1u;
constexpr std::uint32_t LVS_SINGLESEL = 0x4u;
constexpr std::uint32_t LVS_ALIGNLEFT = 0x800u;

enum class ControlKind {
  PushButton,    // BS_PUSHBUTTON / BS_DEFPUSHBUTTON, BS_MULTILINE
  RadioButton,   // BS_AUTORADIOBUTTON; WS_GROUP starts a group
  CheckBox,      // BS_AUTOCHECKBOX; BS_LEFTTEXT puts the text on the left
  GroupBox,      // BS_GROUPBOX
  Static,        // text static: SS_LEFT / SS_CENTER / SS_RIGHT, SS_CENTERIMAGE, SS_SUNKEN
  EtchedFrame,   // SS_ETCHEDFRAME
  EtchedLine,    // SS_ETCHEDHORZ
  Bitmap,        // SS_BITMAP with a bitmap resource id
  Edit,          // edit box (ES_READONLY, ES_AUTOHSCROLL)
  ListView,      // report-style list view
};

constexpr int IDC_STATIC = -1;

struct ControlTemplate {
  int id = IDC_STATIC;
  ControlKind kind = ControlKind::Static;
  std::string text;        // window text ("\n" breaks lines of multi-line buttons)
  std::uint32_t style = 0;     // WS_* | kind-specific bits
  std::uint32_t exStyle = 0;   // WS_EX_*
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  int bitmapId = 0;        // for ControlKind::Bitmap: the bitmap resource
};

struct DialogTemplate {
  int id = 0;
  std::string caption;
  int cx = 0, cy = 0;      // dialog units
  std::string fontFace;    // e.g. "MS Shell Dlg"
  int fontPoints = 8;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  std::vector<ControlTemplate> controls;  // template (tab) order

  const ControlTemplate* Find(int controlId) const {
    for (const auto& c : controls)
      if (c.id == controlId) return &c;
    return nullptr;
  }
};

// Template ids.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_JUREX_DIALOG = 102;
constexpr int IDD_SPLASH = 141;
constexpr int IDD_STARTUP_OPTIONS = 142;

// Resource ids.
constexpr int IDS_ABOUTBOX = 101;
constexpr int IDR_MAINFRAME = 128;   // application icon
constexpr int IDB_SPLASH_LOGO = 132; // 53 x 37
constexpr int IDB_ABOUT_LOGO = 133;  // 106 x 74
constexpr int IDB_MAIN_LOGO = 144;   // 32 x 24

// The template with that id, or nullptr for an unknown id.
const DialogTemplate* FindDialogTemplate(int id);

}  // namespace jurex
