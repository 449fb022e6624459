// Template 142: the startup options dialog.
#include "res/TemplateFactories.h"

namespace jurex::templates {

DialogTemplate MakeStartupOptionsTemplate() {
  using K = ControlKind;
  constexpr std::uint32_t kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

  DialogTemplate t;
  t.id = IDD_STARTUP_OPTIONS;
  t.caption = "Vantor Judging System Startup Options";
  t.cx = 246;
  t.cy = 260;
  t.fontFace = "MS Shell Dlg";
  t.fontPoints = 8;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
  t.controls = {
      Control(1040, K::RadioButton, "1", BS_AUTORADIOBUTTON | WS_GROUP, 0, 99, 22, 20, 10),
      Control(1041, K::RadioButton, "2", BS_AUTORADIOBUTTON, 0, 123, 22, 20, 10),
      Control(1042, K::RadioButton, "3", BS_AUTORADIOBUTTON, 0, 147, 22, 20, 10),
      Control(1044, K::RadioButton, "5", BS_AUTORADIOBUTTON, 0, 171, 22, 20, 10),
      Control(1039, K::CheckBox, "", kCheck | WS_GROUP, 0, 100, 39, 16, 10),
      Control(1058, K::CheckBox, "", kCheck, 0, 100, 56, 16, 10),
      Control(1061, K::CheckBox, "", kCheck, 0, 100, 74, 16, 10),
      Control(1062, K::CheckBox, "Automatically save History List every three votes:",
              kCheck | BS_LEFTTEXT, 0, 23, 118, 173, 10),
      Control(1064, K::Edit, "", ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 61,
              136, 141, 14),
      Control(1063, K::PushButton, "...", BS_PUSHBUTTON | WS_TABSTOP, 0, 210, 136, 19, 14),
      Control(1066, K::RadioButton, "1 - 10", BS_AUTORADIOBUTTON | WS_GROUP, 0, 23, 190, 44, 10),
      Control(1067, K::RadioButton, "1 - 100", BS_AUTORADIOBUTTON, 0, 23, 206, 49, 10),
      Control(1060, K::CheckBox, "Allow Decimal Point", kCheck | WS_GROUP, 0, 81, 198, 81, 10),
      Control(1, K::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 97, 240, 50, 14),
      Control(IDC_STATIC, K::GroupBox, "Judge Options", BS_GROUPBOX, 0, 7, 7, 232, 86),
      Control(IDC_STATIC, K::Static, "Number of Judges:", SS_LEFT, 0, 23, 22, 72, 10),
      Control(IDC_STATIC, K::Static, "Hide Judges Scores:", SS_LEFT, 0, 23, 39, 73, 10),
      Control(IDC_STATIC, K::Static, "Round Total Score:", SS_LEFT, 0, 23, 56, 73, 10),
      Control(IDC_STATIC, K::Static, "Add Total Score:", SS_LEFT, 0, 23, 74, 73, 10),
      Control(IDC_STATIC, K::GroupBox, "AutoSave History List", BS_GROUPBOX, 0, 7, 102, 232, 61),
      Control(1065, K::Static, "Location:", SS_LEFT, 0, 23, 138, 30, 8),
      Control(IDC_STATIC, K::GroupBox, "Score Range", BS_GROUPBOX, 0, 7, 172, 232, 58),
      Control(1069, K::CheckBox, "Zero Vote Option:", kCheck | BS_LEFTTEXT, 0, 132, 74, 75, 10),
  };
  return t;
}

}  // namespace jurex::templates
