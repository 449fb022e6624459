// Dialog units to pixels with the template fonts of this machine.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFontInfo>

#include "core/ControlIds.h"
#include "res/DialogTemplate.h"
#include "ui/builder/DialogBuilder.h"
#include "tests/support/QtTestApp.h"

namespace jurex {
namespace {

// The program's one QApplication, made before the first widget.
class DialogUnits : public ::testing::Test {
 protected:
  QApplication& app = testing::QtTestApp();
};

// Looks up a template by id for tests that need it by reference; a missing id records a failure
// that names it.
const DialogTemplate& Template(int id) {
  const DialogTemplate* t = FindDialogTemplate(id);
  EXPECT_NE(t, nullptr) << id;
  return *t;
}

// Every template's font must give base units of 6 by 13. The pixel rectangles in the other tests
// are worked out from these values.
TEST_F(DialogUnits, DialogFontsGiveTheWindowsBaseUnitsSixByThirteen) {
  for (int id : {IDD_ABOUTBOX, IDD_JUREX_DIALOG, IDD_SPLASH, IDD_STARTUP_OPTIONS}) {
    const DialogBaseUnits units = BaseUnitsFor(Template(id));
    EXPECT_EQ(units.cx, 6) << "template " << id;
    EXPECT_EQ(units.cy, 13) << "template " << id;
  }
}

TEST_F(DialogUnits, FaceNamesResolveToTheSubstitutedFonts) {
  struct Case {
    const char* face;
    const char* family;
  };
  const Case cases[] = {{"MS Shell Dlg", "DejaVu Sans Condensed"},
                        {"Microsoft Sans Serif", "DejaVu Sans Condensed"},
                        {"Verdana", "DejaVu Sans"},
                        {"Arial", "Liberation Sans"}};
  for (const Case& c : cases) {
    DialogTemplate t;
    t.fontFace = c.face;
    t.fontPoints = 8;
    // QFontInfo reports the family the font system actually matched, not the one asked for, so
    // this checks the face name after substitution.
    EXPECT_EQ(QFontInfo(TemplateFont(t)).family().toStdString(), c.family) << c.face;
  }
}

TEST_F(DialogUnits, ConversionRoundsEachValueToTheNearestPixel) {
  // Fixed units keep the expected rectangles free of the installed fonts. Each x and width is
  // scaled by 6/4 = 1.5, and each y and height by 13/8 = 1.625, and then rounded.
  const DialogBaseUnits units{6, 13};
  struct Case {
    int x, y, cx, cy;
    QRect expected;
  };
  const Case cases[] = {
      {0, 0, 0, 0, QRect(0, 0, 0, 0)},
      {1, 1, 1, 1, QRect(2, 2, 2, 2)},        // 1.5 -> 2, 1.625 -> 2
      {3, 4, 5, 3, QRect(5, 7, 8, 5)},        // 4.5 -> 5, 6.5 -> 7, 7.5 -> 8, 4.875 -> 5
      {583, 378, 2, 5, QRect(875, 614, 3, 8)},  // 874.5 -> 875, 614.25 -> 614, 8.125 -> 8
      {-1, -3, 4, 12, QRect(-2, -5, 6, 20)},  // halves away from zero: -1.5 -> -2, -4.875 -> -5
  };
  for (const Case& c : cases)
    EXPECT_EQ(DialogUnitsToPixels(units, c.x, c.y, c.cx, c.cy), c.expected)
        << c.x << "," << c.y << " " << c.cx << "x" << c.cy;
}

TEST_F(DialogUnits, MainWindowClientAreaAndKeyControlsSitAtTheirPixelRectangles) {
  QDialog dialog;
  BuildDialog(dialog, Template(IDD_JUREX_DIALOG));
  // 583 by 378 dialog units give 874.5 by 614.25 pixels, rounded to 875 by 614. The size is that
  // of the client area, with no frame added.
  EXPECT_EQ(dialog.size(), QSize(875, 614));
  EXPECT_EQ(dialog.rect(), QRect(0, 0, 875, 614));
  // 322,337 243x26 dlu: 483, 547.625, 364.5, 42.25
  EXPECT_EQ(GetItemRect(dialog, IDC_RESET_VOTE), QRect(483, 548, 365, 42));
  // 23,202 273x133 dlu: 34.5, 328.25, 409.5, 216.125
  EXPECT_EQ(GetItemRect(dialog, IDC_DISPLAY), QRect(35, 328, 410, 216));
  // 323,218 240x86 dlu: 484.5, 354.25, 360, 139.75
  EXPECT_EQ(GetItemRect(dialog, IDC_HISTORY_LIST), QRect(485, 354, 360, 140));
}

// These dialogs' sizes are converted with the same 6 by 13 units as the main window's.
TEST_F(DialogUnits, OtherDialogsTakeTheirTemplateSizes) {
  struct Case {
    int id;
    QSize size;
  };
  const Case cases[] = {{IDD_ABOUTBOX, QSize(431, 317)},        // 287x195: 430.5, 316.875
                        {IDD_SPLASH, QSize(453, 283)},          // 302x174: 453, 282.75
                        {IDD_STARTUP_OPTIONS, QSize(369, 423)}};  // 246x260: 369, 422.5
  for (const Case& c : cases) {
    QDialog dialog;
    BuildDialog(dialog, Template(c.id));
    EXPECT_EQ(dialog.size(), c.size) << c.id;
  }
}

}  // namespace
}  // namespace jurex
