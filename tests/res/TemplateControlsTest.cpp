// Every template builds, and every control is there in template order with its kind, text and
// styles, as a widget of the matching class carrying the template's properties.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "res/DialogTemplate.h"
#include "ui/builder/DialogBuilder.h"
#include "tests/support/QtTestApp.h"

namespace jurex {
namespace {

// The program's one QApplication, made before the first widget.
class TemplateControls : public ::testing::Test {
 protected:
  QApplication& app = testing::QtTestApp();
};

using K = ControlKind;

// One control as the template should hold it. Position and size are in dialog units as stored.
// style and exStyle list only the bits that must be present, so other bits may be set as well.
struct Expected {
  int id;
  K kind;
  std::string text;
  std::uint32_t style;    // bits that must be set
  std::uint32_t exStyle;  // bits that must be set
  int x, y, cx, cy;
};

// Style bits shared by the sunken score panels, and by the centred captions.
constexpr std::uint32_t kPanel = kSsCenter | kSsCenterImage | kSsSunken | kWsBorder;
constexpr std::uint32_t kCentred = kSsCenter | kSsCenterImage;

// The main window's 26 controls in the order the template must list them. Both tests pair entries
// by index, so a control moved in the template breaks them.
const std::vector<Expected> kMainWindow = {
    {1003, K::PushButton, "R e s e t   V o t i n g   (s p a c e   b a r)",
     kBsDefPushButton | kWsGroup | kWsTabStop, 0, 322, 337, 243, 26},
    {1006, K::RadioButton, "Numeric", kBsAutoRadioButton | kWsGroup, 0, 406, 139, 45, 10},
    {1007, K::RadioButton, "In / Out", kBsAutoRadioButton, 0, 406, 152, 46, 10},
    {1033, K::PushButton, "Help", 0, 0, 457, 140, 39, 21},
    {1000, K::PushButton, "Setup\nKeypads", kBsMultiline, 0, 336, 311, 39, 21},
    {1001, K::PushButton, "Start\nVoting", kBsMultiline, 0, 381, 311, 39, 21},
    {1015, K::PushButton, "Revoke\nLast Vote", kBsMultiline, 0, 425, 311, 39, 21},
    {1013, K::PushButton, "Save\nHistory", kBsMultiline, 0, 469, 311, 39, 21},
    {1, K::PushButton, "Exit", 0, 0, 514, 311, 39, 21},
    {1009, K::Static, "", kPanel, kWsExClientEdge, 222, 31, 139, 65},
    {1010, K::Static, "", kPanel, kWsExClientEdge, 401, 31, 139, 66},
    {1008, K::Static, "", kPanel, kWsExClientEdge, 43, 31, 139, 66},
    {1011, K::Static, "", kPanel, kWsExClientEdge, 23, 202, 273, 133},
    {1054, K::GroupBox, "", kBsGroupBox, 0, 7, 7, 569, 363},
    {1048, K::Static, "Judge 1", kCentred, 0, 43, 16, 139, 12},
    {1049, K::Static, "Judge 2", kCentred, 0, 222, 16, 139, 12},
    {1050, K::Static, "Judge 3", kCentred, 0, 401, 16, 139, 12},
    {1012, K::Static, "", kCentred, kWsExClientEdge | kWsExDlgModalFrame, 23, 340, 273, 21},
    {1002, K::ListView, "", kWsBorder | kWsTabStop | kLvsReport | kLvsSingleSel | kLvsAlignLeft,
     kWsExClientEdge, 323, 218, 240, 86},
    {1056, K::Static, " History", kWsBorder, 0, 324, 202, 239, 12},
    {1016, K::Static, "", kPanel, kWsExClientEdge, 42, 116, 139, 68},
    {1052, K::Static, "Judge 4", kCentred, 0, 42, 101, 139, 12},
    {1014, K::Static, "", kPanel, kWsExClientEdge, 222, 117, 139, 68},
    {1053, K::Static, "Judge 5", kCentred, 0, 222, 101, 139, 12},
    {1018, K::Bitmap, "", kSsBitmap | kSsNotify | kSsRealSizeImage, 0, 505, 140, 28, 21},
    {1068, K::GroupBox, "", kBsGroupBox, 0, 399, 130, 142, 38},
};

// The startup options' 23 controls in template order. Labels and group boxes share IDC_STATIC, so
// only their position in the list tells them apart.
const std::vector<Expected> kStartupOptions = {
    {1040, K::RadioButton, "1", kBsAutoRadioButton | kWsGroup, 0, 99, 22, 20, 10},
    {1041, K::RadioButton, "2", kBsAutoRadioButton, 0, 123, 22, 20, 10},
    {1042, K::RadioButton, "3", kBsAutoRadioButton, 0, 147, 22, 20, 10},
    {1044, K::RadioButton, "5", kBsAutoRadioButton, 0, 171, 22, 20, 10},
    {1039, K::CheckBox, "", kBsAutoCheckBox | kWsGroup | kWsTabStop, 0, 100, 39, 16, 10},
    {1058, K::CheckBox, "", kBsAutoCheckBox, 0, 100, 56, 16, 10},
    {1061, K::CheckBox, "", kBsAutoCheckBox, 0, 100, 74, 16, 10},
    {1062, K::CheckBox, "&Automatically save History List every three votes:",
     kBsAutoCheckBox | kBsLeftText, 0, 23, 118, 173, 10},
    {1064, K::Edit, "", kEsReadOnly | kEsAutoHScroll | kWsBorder, 0, 61, 136, 141, 14},
    {1063, K::PushButton, "...", 0, 0, 210, 136, 19, 14},
    {1066, K::RadioButton, "1 - 10", kBsAutoRadioButton | kWsGroup, 0, 23, 190, 56, 10},
    {1067, K::RadioButton, "1 - 100", kBsAutoRadioButton, 0, 23, 206, 56, 10},
    {1060, K::CheckBox, "Allow &Decimal Point", kBsAutoCheckBox | kWsGroup | kWsTabStop, 0, 81,
     198, 81, 10},
    {1, K::PushButton, "OK", kBsDefPushButton, 0, 97, 240, 50, 14},
    {IDC_STATIC, K::GroupBox, "Judge Options", kBsGroupBox, 0, 7, 7, 232, 86},
    {IDC_STATIC, K::Static, "Number of &Judges:", 0, 0, 23, 22, 72, 10},
    {IDC_STATIC, K::Static, "&Hide Judges Scores:", 0, 0, 23, 39, 73, 10},
    {IDC_STATIC, K::Static, "&Round Total Score:", 0, 0, 23, 56, 73, 10},
    {IDC_STATIC, K::Static, "Add &Total Score:", 0, 0, 23, 74, 73, 10},
    {IDC_STATIC, K::GroupBox, "AutoSave History List", kBsGroupBox, 0, 7, 102, 232, 61},
    {1065, K::Static, "&Location:", 0, 0, 23, 138, 30, 8},
    {IDC_STATIC, K::GroupBox, "&Score Range", kBsGroupBox, 0, 7, 172, 232, 58},
    {1069, K::CheckBox, "&Zero Vote Option:", kBsAutoCheckBox | kBsLeftText, 0, 132, 74, 75, 10},
};

// The splash's 9 controls in template order.
const std::vector<Expected> kSplash = {
    {1028, K::Static, "Judge System K42", kCentred, 0, 20, 16, 261, 20},
    {IDC_STATIC, K::Bitmap, "", kSsBitmap | kWsBorder, 0, 258, 143, 37, 24},
    {IDC_STATIC, K::EtchedFrame, "", kSsEtchedFrame, 0, 7, 7, 288, 160},
    {IDC_STATIC, K::EtchedLine, "", kSsEtchedHorz, 0, 7, 70, 288, 1},
    {1029, K::Static, "Vantor Judging Systems Ltd", kCentred, 0, 19, 43, 263, 20},
    {1030, K::Static, "www.vantorjudging.com", kCentred, 0, 30, 113, 241, 19},
    {1031, K::Static, "Fair scores at the touch of a key", kCentred, 0, 30, 88, 241, 19},
    {1032, K::PushButton, "OK", 0, 0, 120, 142, 61, 22},
    {IDC_STATIC, K::Static, "V1.0", 0, 0, 13, 154, 16, 8},
};

// The about box's 16 controls in template order.
const std::vector<Expected> kAbout = {
    {1, K::PushButton, "OK", kBsDefPushButton, 0, 114, 171, 59, 17},
    {IDC_STATIC, K::Bitmap, "", kSsBitmap | kSsRealSizeImage | kSsSunken, 0, 7, 7, 77, 52},
    {1034, K::Static, "J u d g e   S y s t e m", kCentred, 0, 93, 15, 178, 17},
    {IDC_STATIC, K::Static, "Copyright (c) 2024 Vantor Judging Systems Ltd", kSsCenter, 0, 39,
     116, 208, 10},
    {IDC_STATIC, K::Static, "V1.0", 0, 0, 7, 180, 16, 8},
    {1035, K::Static, "M o d e l   K 4 2", kCentred, 0, 93, 36, 178, 11},
    {IDC_STATIC, K::Static, "Website:", kSsRight, 0, 68, 136, 33, 10},
    {IDC_STATIC, K::Static, "Email:", kSsRight, 0, 68, 151, 33, 10},
    {IDC_STATIC, K::EtchedFrame, "", kSsEtchedFrame, 0, 24, 65, 237, 100},
    {IDC_STATIC, K::Static, "Vantor Judging Systems Ltd", kSsCenter, 0, 50, 72, 188, 10},
    {IDC_STATIC, K::Static, "P.O. Box 4217", kSsCenter, 0, 50, 82, 188, 10},
    {IDC_STATIC, K::Static, "Ashford, Kent TN24 8QZ", kSsCenter, 0, 50, 92, 188, 10},
    {IDC_STATIC, K::Static, "Tel: +44 1632 960 742", kSsCenter, 0, 50, 102, 188, 10},
    {IDC_STATIC, K::EtchedLine, "", kSsEtchedHorz, 0, 25, 131, 233, 1},
    {1036, K::Static, "info@vantorjudging.com", kSsLeft, 0, 110, 151, 110, 10},
    {1037, K::Static, "www.vantorjudging.com", kSsLeft, 0, 110, 136, 110, 10},
};

// Expected data for a whole dialog. Unlike Expected, style and exStyle here are compared for
// equality.
struct TemplateCase {
  int id;
  const char* caption;
  const char* font;
  int cx, cy;
  std::uint32_t style, exStyle;  // the dialog's own styles, exactly
  const std::vector<Expected>* controls;
};

const TemplateCase kTemplates[] = {
    {IDD_JUREX_DIALOG, "Vantor Judging System - K42 V1.0", "MS Shell Dlg", 583, 378,
     kWsPopup | kWsVisible | kWsCaption | kWsSysMenu | kWsThickFrame | kWsMinimizeBox |
         kWsMaximizeBox | kDsShellFont | kDsCenter,
     kWsExAppWindow, &kMainWindow},
    {IDD_STARTUP_OPTIONS, "Vantor Judging System Startup Options", "MS Shell Dlg", 246, 260,
     kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont | kDsCenter, 0,
     &kStartupOptions},
    // A popup with a thin border only: no caption and no dialog frame.
    {IDD_SPLASH, "", "MS Shell Dlg", 302, 174, kWsPopup | kWsBorder | kDsSetFont, 0, &kSplash},
    {IDD_ABOUTBOX, "About Judge System K42", "Microsoft Sans Serif", 287, 195,
     kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont, 0, &kAbout},
};

// Whether the widget is of the class that stands for the kind.
bool HasClassFor(const QWidget* w, K kind) {
  // Static and Bitmap both map to labels. The two etched kinds are both plain frames and are told
  // apart only by shape, a box or a horizontal line. A kind value outside the listed enumerators
  // falls out of the switch and gives false.
  switch (kind) {
    case K::PushButton:
      return qobject_cast<const QPushButton*>(w) != nullptr;
    case K::RadioButton:
      return qobject_cast<const QRadioButton*>(w) != nullptr;
    case K::CheckBox:
      return qobject_cast<const QCheckBox*>(w) != nullptr;
    case K::GroupBox:
      return qobject_cast<const QGroupBox*>(w) != nullptr;
    case K::Static:
    case K::Bitmap:
      return qobject_cast<const QLabel*>(w) != nullptr;
    case K::EtchedFrame:
      return qobject_cast<const QFrame*>(w) != nullptr &&
             static_cast<const QFrame*>(w)->frameShape() == QFrame::Box;
    case K::EtchedLine:
      return qobject_cast<const QFrame*>(w) != nullptr &&
             static_cast<const QFrame*>(w)->frameShape() == QFrame::HLine;
    case K::Edit:
      return qobject_cast<const QLineEdit*>(w) != nullptr;
    case K::ListView:
      return qobject_cast<const QTreeWidget*>(w) != nullptr;
  }
  return false;
}

// Reads the text a widget shows, whatever its class; QAbstractButton covers push, radio and check
// buttons. Frames, tree widgets and any other class give an empty string.
QString ShownText(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  return {};
}

TEST_F(TemplateControls, TemplatesHoldTheirControlsInOrder) {
  for (const TemplateCase& tc : kTemplates) {
    // The template id is added to every failure reported in this pass of the loop.
    SCOPED_TRACE(tc.id);
    const DialogTemplate* t = FindDialogTemplate(tc.id);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->id, tc.id);
    EXPECT_EQ(t->caption, tc.caption);
    EXPECT_EQ(t->fontFace, tc.font);
    EXPECT_EQ(t->fontPoints, 8);
    EXPECT_EQ(t->cx, tc.cx);
    EXPECT_EQ(t->cy, tc.cy);
    EXPECT_EQ(t->style, tc.style);
    EXPECT_EQ(t->exStyle, tc.exStyle);
    // The lengths must match before the loop so that indexing both lists stays in range. ASSERT
    // ends the test on a mismatch.
    ASSERT_EQ(t->controls.size(), tc.controls->size());
    for (std::size_t i = 0; i < t->controls.size(); ++i) {
      const ControlTemplate& c = t->controls[i];
      const Expected& e = (*tc.controls)[i];
      SCOPED_TRACE(::testing::Message() << "control #" << i << " id " << e.id);
      EXPECT_EQ(c.id, e.id);
      EXPECT_EQ(c.kind, e.kind);
      EXPECT_EQ(c.text, e.text);
      // Masking keeps only the wanted bits. The check passes when every wanted bit is set,
      // together with the child and visible bits that every control must carry, whatever else is
      // set.
      EXPECT_EQ(c.style & (e.style | kWsChild | kWsVisible), e.style | kWsChild | kWsVisible);
      EXPECT_EQ(c.exStyle & e.exStyle, e.exStyle);
      EXPECT_EQ(c.x, e.x);
      EXPECT_EQ(c.y, e.y);
      EXPECT_EQ(c.cx, e.cx);
      EXPECT_EQ(c.cy, e.cy);
    }
  }
}

// Ids next to real template ids, as well as zero and a negative id, must all miss.
TEST_F(TemplateControls, UnknownTemplateIdFindsNothing) {
  for (int id : {0, 101, 103, 128, 140, 143, -1}) EXPECT_EQ(FindDialogTemplate(id), nullptr) << id;
}

TEST_F(TemplateControls, BuiltWidgetsCarryKindTextAndStyles) {
  for (const TemplateCase& tc : kTemplates) {
    SCOPED_TRACE(tc.id);
    const DialogTemplate* t = FindDialogTemplate(tc.id);
    ASSERT_NE(t, nullptr);
    QDialog dialog;
    BuildDialog(dialog, *t);
    EXPECT_EQ(dialog.windowTitle().toStdString(), tc.caption);
    // The built dialog must record which template it came from.
    EXPECT_EQ(dialog.property("dlgTemplateId").toInt(), tc.id);

    // One widget per control, numbered in template order; those with an id are found by it.
    QList<QWidget*> controls(static_cast<int>(t->controls.size()), nullptr);
    int count = 0;
    // Only direct children with a dlgId count; any other widget is ignored.
    for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!w->property("dlgId").isValid()) continue;
      ++count;
      const int index = w->property("dlgIndex").toInt();
      ASSERT_TRUE(index >= 0 && index < controls.size());
      EXPECT_EQ(controls[index], nullptr) << "index " << index << " twice";
      controls[index] = w;
    }
    // Equal counts together with unique, in-range indexes mean that every slot is filled exactly
    // once.
    ASSERT_EQ(static_cast<std::size_t>(count), t->controls.size());
    for (std::size_t i = 0; i < t->controls.size(); ++i) {
      const ControlTemplate& c = t->controls[i];
      const QWidget* w = controls[static_cast<int>(i)];
      ASSERT_NE(w, nullptr);
      SCOPED_TRACE(::testing::Message() << "control #" << i << " id " << c.id);
      // IDC_STATIC is shared by many controls, so only controls with an id of their own are
      // checked through GetDlgItem.
      if (c.id != IDC_STATIC) {
        EXPECT_EQ(GetDlgItem(dialog, c.id), w);
      }
      EXPECT_EQ(w->property("dlgId").toInt(), c.id);
      EXPECT_TRUE(HasClassFor(w, c.kind));
      // Unlike the template check, these properties must hold the full style words exactly.
      EXPECT_EQ(w->property("winStyle").toUInt(), c.style);
      EXPECT_EQ(w->property("winExStyle").toUInt(), c.exStyle);
      EXPECT_EQ(w->property("windowText").toString().toStdString(), c.text);
      // Bitmaps, frames, lines and the list view show no text, so their text is checked only
      // through the property.
      if (c.kind != K::Bitmap && c.kind != K::EtchedFrame && c.kind != K::EtchedLine &&
          c.kind != K::ListView) {
        EXPECT_EQ(ShownText(w).toStdString(), c.text);
      }
      // A built control must start enabled and not hidden.
      EXPECT_TRUE(w->isEnabled());
      EXPECT_FALSE(w->isHidden());
      // Bitmaps are left out because they take the size of their picture instead of the template
      // size.
      if (c.kind != K::Bitmap) {
        // Every other control must sit exactly at its template rectangle, converted with the base
        // units of its own template's font.
        EXPECT_EQ(w->geometry(), DialogUnitsToPixels(BaseUnitsFor(*t), c.x, c.y, c.cx, c.cy));
      }
    }
  }
}

}  // namespace
}  // namespace jurex
