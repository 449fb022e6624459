#pragma once
// Dialog templates as data: caption, size in dialog units, font, styles, and every control in
// template (tab) order with its id, kind, text, styles and rectangle in dialog units.
#include <cstdint>
#include <string>
#include <vector>

namespace jurex {

// Window and control style bits, with the values of the Windows API.
constexpr std::uint32_t kWsPopup = 0x80000000u;
constexpr std::uint32_t kWsChild = 0x40000000u;
constexpr std::uint32_t kWsVisible = 0x10000000u;
constexpr std::uint32_t kWsDisabled = 0x08000000u;
constexpr std::uint32_t kWsClipChildren = 0x02000000u;
constexpr std::uint32_t kWsCaption = 0x00C00000u;
constexpr std::uint32_t kWsBorder = 0x00800000u;
constexpr std::uint32_t kWsDlgFrame = 0x00400000u;
constexpr std::uint32_t kWsVScroll = 0x00200000u;
constexpr std::uint32_t kWsHScroll = 0x00100000u;
constexpr std::uint32_t kWsSysMenu = 0x00080000u;
constexpr std::uint32_t kWsThickFrame = 0x00040000u;
constexpr std::uint32_t kWsGroup = 0x00020000u;
constexpr std::uint32_t kWsTabStop = 0x00010000u;
constexpr std::uint32_t kWsMinimizeBox = 0x00020000u;
constexpr std::uint32_t kWsMaximizeBox = 0x00010000u;

constexpr std::uint32_t kWsExDlgModalFrame = 0x00000001u;
constexpr std::uint32_t kWsExTransparent = 0x00000020u;
constexpr std::uint32_t kWsExClientEdge = 0x00000200u;
constexpr std::uint32_t kWsExStaticEdge = 0x00020000u;
constexpr std::uint32_t kWsExAppWindow = 0x00040000u;

constexpr std::uint32_t kDsModalFrame = 0x80u;
constexpr std::uint32_t kDsSetFont = 0x40u;
constexpr std::uint32_t kDsCenter = 0x800u;
constexpr std::uint32_t kDsShellFont = 0x48u;  // kDsSetFont | DS_FIXEDSYS (0x08)

// Static control styles.
constexpr std::uint32_t kSsLeft = 0x00u;
constexpr std::uint32_t kSsCenter = 0x01u;
constexpr std::uint32_t kSsRight = 0x02u;
constexpr std::uint32_t kSsBitmap = 0x0Eu;
constexpr std::uint32_t kSsLeftNoWordWrap = 0x0Cu;
constexpr std::uint32_t kSsEtchedHorz = 0x10u;
constexpr std::uint32_t kSsEtchedFrame = 0x12u;
constexpr std::uint32_t kSsTypeMask = 0x1Fu;
constexpr std::uint32_t kSsNotify = 0x100u;
constexpr std::uint32_t kSsCenterImage = 0x200u;
constexpr std::uint32_t kSsRealSizeImage = 0x800u;
constexpr std::uint32_t kSsSunken = 0x1000u;

// Button styles.
constexpr std::uint32_t kBsPushButton = 0x0u;
constexpr std::uint32_t kBsDefPushButton = 0x1u;
constexpr std::uint32_t kBsAutoCheckBox = 0x3u;
constexpr std::uint32_t kBsGroupBox = 0x7u;
constexpr std::uint32_t kBsAutoRadioButton = 0x9u;
constexpr std::uint32_t kBsLeftText = 0x20u;
constexpr std::uint32_t kBsMultiline = 0x2000u;

// Edit and list-view styles.
constexpr std::uint32_t kEsAutoHScroll = 0x80u;
constexpr std::uint32_t kEsReadOnly = 0x800u;
constexpr std::uint32_t kLvsReport = 0x1u;
constexpr std::uint32_t kLvsSingleSel = 0x4u;
constexpr std::uint32_t kLvsAlignLeft = 0x800u;

enum class ControlKind {
  PushButton,    // kBsPushButton / kBsDefPushButton, kBsMultiline
  RadioButton,   // kBsAutoRadioButton; kWsGroup starts a group
  CheckBox,      // kBsAutoCheckBox; kBsLeftText puts the text on the left
  GroupBox,      // kBsGroupBox
  Static,        // text static: kSsLeft / kSsCenter / kSsRight, kSsCenterImage, kSsSunken
  EtchedFrame,   // kSsEtchedFrame
  EtchedLine,    // kSsEtchedHorz
  Bitmap,        // kSsBitmap with a bitmap resource id
  Edit,          // edit box (kEsReadOnly, kEsAutoHScroll)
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
  // A static or group box whose text has a mnemonic ("&Judges"): the control its mnemonic focuses
  // (for a group of radio buttons, the first of the group; the checked one takes the focus).
  int buddy = 0;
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
