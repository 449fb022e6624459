// Template 100: the About box.
#include "res/Branding.h"
#include "res/TemplateFactories.h"

namespace jurex::templates {

DialogTemplate MakeAboutTemplate() {
  using K = ControlKind;
  constexpr std::uint32_t kTitle = SS_CENTER | SS_CENTERIMAGE;

  DialogTemplate t;
  t.id = IDD_ABOUTBOX;
  t.caption = branding::kAboutCaption;
  t.cx = 287;
  t.cy = 195;
  t.fontFace = "Microsoft Sans Serif";
  t.fontPoints = 8;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  t.controls = {
      Control(1, K::PushButton, "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 0, 114, 171, 59,
              17),
      Control(IDC_STATIC, K::Bitmap, "", SS_BITMAP | SS_REALSIZEIMAGE | SS_SUNKEN, 0, 7, 7, 77, 52,
              IDB_ABOUT_LOGO),
      Control(1034, K::Static, branding::LetterSpaced(branding::kProductName), kTitle, 0, 93, 15,
              178, 17),
      Control(IDC_STATIC, K::Static, branding::kLegalNotice, SS_CENTER, 0, 39, 116, 208, 10),
      Control(IDC_STATIC, K::Static, branding::kVersion, SS_LEFT, 0, 7, 180, 16, 8),
      Control(1035, K::Static, branding::LetterSpaced(std::string("Model ") + branding::kModel),
              kTitle, 0, 93, 36, 178, 11),
      Control(IDC_STATIC, K::Static, "Website:", SS_RIGHT, 0, 68, 136, 33, 10),
      Control(IDC_STATIC, K::Static, "Email:", SS_RIGHT, 0, 68, 151, 33, 10),
      Control(IDC_STATIC, K::EtchedFrame, "", SS_ETCHEDFRAME, 0, 24, 65, 237, 100),
      Control(IDC_STATIC, K::Static, branding::kAddressCompany, SS_CENTER, 0, 50, 72, 188, 10),
      Control(IDC_STATIC, K::Static, branding::kAddressPostBox, SS_CENTER, 0, 50, 82, 188, 10),
      Control(IDC_STATIC, K::Static, branding::kAddressTown, SS_CENTER, 0, 50, 92, 188, 10),
      Control(IDC_STATIC, K::Static, branding::kTelephone, SS_CENTER, 0, 50, 102, 188, 10),
      Control(IDC_STATIC, K::EtchedLine, "", SS_ETCHEDHORZ, 0, 25, 131, 233, 1),
      Control(1036, K::Static, branding::kEmailAddress, SS_LEFT, 0, 110, 151, 110, 10),
      Control(1037, K::Static, branding::kWebAddress, SS_LEFT, 0, 110, 136, 110, 10),
  };
  return t;
}

}  // namespace jurex::templates
