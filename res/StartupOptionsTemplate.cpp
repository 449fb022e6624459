// Template 142: the startup options dialog.
#include "res/TemplateFactories.h"

namespace jurex::templates {

// Judge options sit at the top, the autosave location in the middle and the score range at the
// bottom, with OK last.
DialogTemplate MakeStartupOptionsTemplate() {
  using K = ControlKind;
  // Auto check boxes toggle themselves on click, and each one is a tab stop.
  constexpr std::uint32_t kCheck = kBsAutoCheckBox | kWsTabStop;

  // The judge count offers 1, 2, 3 and 5. The check boxes 1039, 1058 and 1061 have no text: their
  // labels are the statics at x 23, whose buddies point to them, so Alt with the label's letter
  // focuses the box.
  DialogTemplate t;
  t.id = IDD_STARTUP_OPTIONS;
  t.caption = TrNoop("Dialog", "Vantor Judging System Startup Options");
  // The dialog is 246 by 260 dialog units; the OK button runs from y 240 to 254, just above the
  // bottom edge.
  t.cx = 246;
  t.cy = 260;
  t.fontFace = "MS Shell Dlg";
  t.fontPoints = 8;
  // A fixed-size modal dialog with a title bar and system menu, centred. It has no thick frame, so
  // it cannot be resized.
  t.style = kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont | kDsCenter;
  // Every option has a mnemonic (Alt and the underlined letter); Tab reaches each group of radio
  // buttons at its checked button, and the arrow keys move within the group.
  t.controls = {
      Control(1040, K::RadioButton, "1", kBsAutoRadioButton | kWsGroup, 0, 99, 22, 20, 10),
      Control(1041, K::RadioButton, "2", kBsAutoRadioButton, 0, 123, 22, 20, 10),
      Control(1042, K::RadioButton, "3", kBsAutoRadioButton, 0, 147, 22, 20, 10),
      Control(1044, K::RadioButton, "5", kBsAutoRadioButton, 0, 171, 22, 20, 10),
      Control(1039, K::CheckBox, "", kCheck | kWsGroup, 0, 100, 39, 16, 10),
      Control(1058, K::CheckBox, "", kCheck, 0, 100, 56, 16, 10),
      Control(1061, K::CheckBox, "", kCheck, 0, 100, 74, 16, 10),
      Control(1062, K::CheckBox, TrNoop("Dialog", "&Automatically save History List every three votes:"),
              kCheck | kBsLeftText, 0, 23, 118, 173, 10),
      Control(1064, K::Edit, "", kEsReadOnly | kEsAutoHScroll | kWsBorder | kWsTabStop, 0, 61,
              136, 141, 14),
      Control(1063, K::PushButton, "...", kBsPushButton | kWsTabStop, 0, 210, 136, 19, 14),
      // Wide enough for the texts the decimal point gives them ("1.0 - 10.0", "1.0 - 100.0"),
      // ending just before "Allow Decimal Point".
      Control(1066, K::RadioButton, TrNoop("Dialog", "1 - 10"), kBsAutoRadioButton | kWsGroup, 0, 23, 190, 56, 10),
      Control(1067, K::RadioButton, TrNoop("Dialog", "1 - 100"), kBsAutoRadioButton, 0, 23, 206, 56, 10),
      Control(1060, K::CheckBox, TrNoop("Dialog", "Allow &Decimal Point"), kCheck | kWsGroup, 0, 81, 198, 81, 10),
      Control(1, K::PushButton, TrNoop("Dialog", "OK"), kBsDefPushButton | kWsTabStop, 0, 97, 240, 50, 14),
      Control(IDC_STATIC, K::GroupBox, TrNoop("Dialog", "Judge Options"), kBsGroupBox, 0, 7, 7, 232, 86),
      WithBuddy(Control(IDC_STATIC, K::Static, TrNoop("Dialog", "Number of &Judges:"), kSsLeft, 0, 23, 22, 72, 10), 1040),
      WithBuddy(Control(IDC_STATIC, K::Static, TrNoop("Dialog", "&Hide Judges Scores:"), kSsLeft, 0, 23, 39, 73, 10), 1039),
      WithBuddy(Control(IDC_STATIC, K::Static, TrNoop("Dialog", "&Round Total Score:"), kSsLeft, 0, 23, 56, 73, 10), 1058),
      WithBuddy(Control(IDC_STATIC, K::Static, TrNoop("Dialog", "Add &Total Score:"), kSsLeft, 0, 23, 74, 73, 10), 1061),
      Control(IDC_STATIC, K::GroupBox, TrNoop("Dialog", "AutoSave History List"), kBsGroupBox, 0, 7, 102, 232, 61),
      WithBuddy(Control(1065, K::Static, TrNoop("Dialog", "&Location:"), kSsLeft, 0, 23, 138, 30, 8), 1064),
      WithBuddy(Control(IDC_STATIC, K::GroupBox, TrNoop("Dialog", "&Score Range"), kBsGroupBox, 0, 7, 172, 232, 58), 1066),
      Control(1069, K::CheckBox, TrNoop("Dialog", "&Zero Vote Option:"), kCheck | kBsLeftText, 0, 132, 74, 75, 10),
  };
  // Edit 1064 is read-only, so the user cannot type a location into it.
  return t;
}

}  // namespace jurex::templates
