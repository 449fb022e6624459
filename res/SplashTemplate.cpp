// Template 141: the splash screen.
#include "res/Branding.h"
#include "res/TemplateFactories.h"

namespace jurex::templates {

DialogTemplate MakeSplashTemplate() {
  using K = ControlKind;
  // Centred text, vertically centred in its box.
  constexpr std::uint32_t kLine = kSsCenter | kSsCenterImage;

  DialogTemplate t;
  t.id = IDD_SPLASH;
  // The style has no kWsCaption, so no title bar shows this.
  t.caption = "";
  t.cx = 302;
  t.cy = 174;
  t.fontFace = "MS Shell Dlg";
  t.fontPoints = 8;
  // A popup with a thin border and no title bar or system menu; the OK button 1032 is its one tab
  // stop.
  t.style = kWsPopup | kWsBorder | kDsSetFont;
  // The etched frame spans 7 to 295 across and 7 to 167 down; the line at y 70 parts the two top
  // lines from the rest.
  t.controls = {
      Control(1028, K::Static, branding::kProductAndModel, kLine, 0, 20, 16, 261, 20),
      Control(IDC_STATIC, K::Bitmap, "", kSsBitmap | kWsBorder, 0, 258, 143, 37, 24,
              IDB_SPLASH_LOGO),
      Control(IDC_STATIC, K::EtchedFrame, "", kSsEtchedFrame, 0, 7, 7, 288, 160),
      Control(IDC_STATIC, K::EtchedLine, "", kSsEtchedHorz, 0, 7, 70, 288, 1),
      Control(1029, K::Static, branding::kCompanyName, kLine, 0, 19, 43, 263, 20),
      Control(1030, K::Static, branding::kWebAddress, kLine, 0, 30, 113, 241, 19),
      Control(1031, K::Static, branding::kSlogan, kLine, 0, 30, 88, 241, 19),
      Control(1032, K::PushButton, TrNoop("Dialog", "OK"), kBsPushButton | kWsTabStop, 0, 120, 142, 61, 22),
      Control(IDC_STATIC, K::Static, branding::kVersion, kSsLeft, 0, 13, 154, 16, 8),
  };
  return t;
}

}  // namespace jurex::templates
