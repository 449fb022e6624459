// Template 100: the About box.
#include "res/Branding.h"
#include "res/TemplateFactories.h"

namespace jurex::templates {

// Builds the About box as data: a fixed-size modal popup measured in dialog units, whose labels
// take their texts from branding.
DialogTemplate MakeAboutTemplate() {
  using K = ControlKind;
  // Both title labels use this style: text centred horizontally and vertically within its
  // rectangle.
  constexpr std::uint32_t kTitle = kSsCenter | kSsCenterImage;

  DialogTemplate t;
  t.id = IDD_ABOUTBOX;
  t.caption = branding::kAboutCaption;
  t.cx = 287;
  t.cy = 195;
  t.fontFace = "Microsoft Sans Serif";
  t.fontPoints = 8;
  // DS_SETFONT makes the dialog lay out and draw its controls in fontFace at fontPoints.
  t.style = kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont;
  // In each control, the four numbers before the optional image id are x, y, width and height. The
  // OK button at x 114, 59 wide, is centred in the 287-wide box: 114 + 59/2 = 143.5 = 287/2. The
  // etched frame and line span nearly the same width.
  t.controls = {
      Control(1, K::PushButton, TrNoop("Dialog", "OK"), kBsDefPushButton | kWsGroup | kWsTabStop, 0, 114, 171, 59,
              17),
      Control(IDC_STATIC, K::Bitmap, "", kSsBitmap | kSsRealSizeImage | kSsSunken, 0, 7, 7, 77, 52,
              IDB_ABOUT_LOGO),
      Control(1034, K::Static, branding::LetterSpaced(branding::kProductName), kTitle, 0, 93, 15,
              178, 17),
      Control(IDC_STATIC, K::Static, branding::kLegalNotice, kSsCenter, 0, 39, 116, 208, 10),
      Control(IDC_STATIC, K::Static, branding::kVersion, kSsLeft, 0, 7, 180, 16, 8),
      // untranslated: the model is named as on the product
      Control(1035, K::Static, branding::LetterSpaced(std::string("Model ") + branding::kModel),  // untranslated
              kTitle, 0, 93, 36, 178, 11),
      Control(IDC_STATIC, K::Static, TrNoop("Dialog", "Website:"), kSsRight, 0, 68, 136, 33, 10),
      Control(IDC_STATIC, K::Static, TrNoop("Dialog", "Email:"), kSsRight, 0, 68, 151, 33, 10),
      Control(IDC_STATIC, K::EtchedFrame, "", kSsEtchedFrame, 0, 24, 65, 237, 100),
      Control(IDC_STATIC, K::Static, branding::kAddressCompany, kSsCenter, 0, 50, 72, 188, 10),
      Control(IDC_STATIC, K::Static, branding::kAddressPostBox, kSsCenter, 0, 50, 82, 188, 10),
      Control(IDC_STATIC, K::Static, branding::kAddressTown, kSsCenter, 0, 50, 92, 188, 10),
      Control(IDC_STATIC, K::Static, branding::kTelephone, kSsCenter, 0, 50, 102, 188, 10),
      Control(IDC_STATIC, K::EtchedLine, "", kSsEtchedHorz, 0, 25, 131, 233, 1),
      Control(1036, K::Static, branding::kEmailAddress, kSsLeft, 0, 110, 151, 110, 10),
      Control(1037, K::Static, branding::kWebAddress, kSsLeft, 0, 110, 136, 110, 10),
  };
  return t;
}

}  // namespace jurex::templates
