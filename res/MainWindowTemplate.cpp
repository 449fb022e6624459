// Template 102: the main window.
#include "res/Branding.h"
#include "res/TemplateFactories.h"

namespace jurex::templates {

DialogTemplate MakeMainWindowTemplate() {
  using K = ControlKind;
  // Six empty display panels (1008 to 1011, 1014 and 1016) share this style: text centred both
  // ways, sunken and bordered; each one also gets a client-edge ex-style.
  constexpr std::uint32_t kPanel = kSsCenter | kSsCenterImage | kSsSunken | kWsBorder;
  constexpr std::uint32_t kCaption = kSsCenter | kSsCenterImage;
  // Push buttons whose text wraps at its newline, such as Setup / Keypads; each is 39 by 21 units,
  // room for two lines.
  constexpr std::uint32_t kTwoLine = kBsPushButton | kBsMultiline | kWsTabStop;

  // Control order is tab order: 1003 comes first and is the default button, and kWsGroup on 1006
  // starts the radio group that 1007 joins.
  DialogTemplate t;
  t.id = IDD_JUREX_DIALOG;
  t.caption = branding::kMainCaption;
  // The size is in dialog units, which scale with the font set below, so the size in pixels
  // follows the font.
  t.cx = 583;
  t.cy = 378;
  t.fontFace = "MS Shell Dlg";
  t.fontPoints = 8;
  // A resizable top-level window (thick frame) with a system menu and minimise and maximise boxes,
  // centred on screen; kDsShellFont asks for the font set above.
  t.style = kWsPopup | kWsVisible | kWsCaption | kWsSysMenu | kWsThickFrame | kWsMinimizeBox |
            kWsMaximizeBox | kDsShellFont | kDsCenter;
  // Gives the window its own taskbar button.
  t.exStyle = kWsExAppWindow;
  // The texts are translated where the dialog is built (context "Dialog").
  t.controls = {
      Control(1003, K::PushButton, TrNoop("Dialog", "R e s e t   V o t i n g   (s p a c e   b a r)"),
              kBsDefPushButton | kWsGroup | kWsTabStop, 0, 322, 337, 243, 26),
      Control(1006, K::RadioButton, TrNoop("Dialog", "Numeric"), kBsAutoRadioButton | kWsGroup, 0, 406, 139, 45, 10),
      Control(1007, K::RadioButton, TrNoop("Dialog", "In / Out"), kBsAutoRadioButton, 0, 406, 152, 46, 10),
      Control(1033, K::PushButton, TrNoop("Dialog", "Help"), kBsPushButton | kWsTabStop, 0, 457, 140, 39, 21),
      Control(1000, K::PushButton, TrNoop("Dialog", "Setup\nKeypads"), kTwoLine, 0, 336, 311, 39, 21),
      Control(1001, K::PushButton, TrNoop("Dialog", "Start\nVoting"), kTwoLine, 0, 381, 311, 39, 21),
      Control(1015, K::PushButton, TrNoop("Dialog", "Revoke\nLast Vote"), kTwoLine, 0, 425, 311, 39, 21),
      Control(1013, K::PushButton, TrNoop("Dialog", "Save\nHistory"), kTwoLine, 0, 469, 311, 39, 21),
      Control(1, K::PushButton, TrNoop("Dialog", "Exit"), kBsPushButton | kWsTabStop, 0, 514, 311, 39, 21),
      Control(1009, K::Static, "", kPanel, kWsExClientEdge, 222, 31, 139, 65),
      Control(1010, K::Static, "", kPanel, kWsExClientEdge, 401, 31, 139, 66),
      Control(1008, K::Static, "", kPanel, kWsExClientEdge, 43, 31, 139, 66),
      Control(1011, K::Static, "", kPanel, kWsExClientEdge, 23, 202, 273, 133),
      Control(1054, K::GroupBox, "", kBsGroupBox, 0, 7, 7, 569, 363),
      Control(1048, K::Static, TrNoop("Dialog", "Judge 1"), kCaption, 0, 43, 16, 139, 12),
      Control(1049, K::Static, TrNoop("Dialog", "Judge 2"), kCaption, 0, 222, 16, 139, 12),
      Control(1050, K::Static, TrNoop("Dialog", "Judge 3"), kCaption, 0, 401, 16, 139, 12),
      Control(1012, K::Static, "", kCaption, kWsExClientEdge | kWsExDlgModalFrame, 23, 340, 273,
              21),
      Control(1002, K::ListView, "",
              kWsBorder | kWsTabStop | kLvsReport | kLvsSingleSel | kLvsAlignLeft,
              kWsExClientEdge, 323, 218, 240, 86),
      Control(1056, K::Static, TrNoop("Dialog", " History"), kSsLeft | kWsBorder, 0, 324, 202, 239, 12),
      Control(1016, K::Static, "", kPanel, kWsExClientEdge, 42, 116, 139, 68),
      Control(1052, K::Static, TrNoop("Dialog", "Judge 4"), kCaption, 0, 42, 101, 139, 12),
      Control(1014, K::Static, "", kPanel, kWsExClientEdge, 222, 117, 139, 68),
      Control(1053, K::Static, TrNoop("Dialog", "Judge 5"), kCaption, 0, 222, 101, 139, 12),
      Control(1018, K::Bitmap, "", kSsBitmap | kSsNotify | kSsRealSizeImage, 0, 505, 140, 28, 21,
              IDB_MAIN_LOGO),
      Control(1068, K::GroupBox, "", kBsGroupBox, 0, 399, 130, 142, 38),
  };
  // FindDialogTemplate keeps the result in a function-local static.
  return t;
}

}  // namespace jurex::templates
