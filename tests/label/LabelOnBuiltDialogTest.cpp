// Labels attached to the statics of the main window built from its template, as the main
// dialog attaches its panels.
#include <QDialog>
#include <QPalette>
#include <QTest>

#include "core/ControlIds.h"
#include "tests/label/LabelFixture.h"
#include "ui/builder/DialogBuilder.h"
#include "ui/label/ColourConversion.h"

namespace jurex::label_test {
namespace {

TEST(LabelOnBuiltDialogTest, PanelsTakeOverTheTemplateStatics) {
  testing::QtTestApp();
  const DialogTemplate* mainTemplate = FindDialogTemplate(IDD_JUREX_DIALOG);
  ASSERT_NE(mainTemplate, nullptr);
  QDialog dialog;
  BuildDialog(dialog, *mainTemplate);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

  // The frame around the client area, from the style bits of the template: kWsBorder 1,
  // kSsSunken's static edge 1, kWsExClientEdge 2, kWsExDlgModalFrame 3 pixels on each side.
  struct Case {
    int id;
    int frame;
    QColor corner;  // the outermost ring: the black border, or the modal frame's raised edge
  };
  const QColor raised = QApplication::palette().color(QPalette::Midlight);
  const Case cases[] = {{IDC_JUDGE1_PANEL, 4, Qt::black}, {IDC_DISPLAY, 4, Qt::black}, {IDC_STATUS_LINE, 5, raised}};
  for (const Case& c : cases) {
    QWidget* control = GetDlgItem(dialog, c.id);
    ASSERT_NE(control, nullptr) << c.id;
    const QRect geometry = control->geometry();
    const ControlTemplate* source = mainTemplate->Find(c.id);
    ASSERT_NE(source, nullptr);

    CLabel label;
    label.Attach(control);
    EXPECT_EQ(GetDlgItem(dialog, c.id), &label) << c.id;
    EXPECT_EQ(label.geometry(), geometry) << c.id;
    EXPECT_EQ(label.GetStyle(), source->style) << c.id;
    EXPECT_EQ(label.WindowText().toStdString(), source->text) << c.id;
    // The dialog's font: "MS Shell Dlg" 8 at the screen's resolution.
    EXPECT_EQ(label.GetLogFont().FaceName(), mainTemplate->fontFace) << c.id;
    EXPECT_EQ(label.GetLogFont().lfHeight, HeightFromPoints(mainTemplate->fontPoints, ScreenDpiY())) << c.id;
    const int frame = c.frame;
    EXPECT_EQ(label.ClientRect(), QRect(QPoint(0, 0), geometry.size()).adjusted(frame, frame, -frame, -frame)) << c.id;

    label.SetFill(kPanelGreen).SetTextColour(kBlack).SetCaption("8.5");
    const QImage image = label.RenderToImage();
    EXPECT_GT(CountColour(image, kPanelGreen), image.width() * image.height() / 2) << c.id;
    const QImage shown = label.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), c.corner.rgb()) << c.id;
    EXPECT_EQ(shown.pixel(frame - 1, frame - 1), QApplication::palette().color(QPalette::Shadow).rgb()) << c.id;
    EXPECT_EQ(shown.pixel(frame, frame), QColor(0x5C, 0xFF, 0x5C).rgb()) << c.id;
  }
}

// A change of the application's colours reaches a label inside a built dialog by itself (no
// event is handed to it): its default background follows the new button colour, its text colour
// stays.
TEST(LabelOnBuiltDialogTest, ApplicationPaletteChangeReachesTheLabel) {
  testing::QtTestApp();
  QDialog dialog;
  BuildDialog(dialog, *FindDialogTemplate(IDD_JUREX_DIALOG));
  CLabel label;
  label.Attach(GetDlgItem(dialog, IDC_STATUS_LINE));
  label.SetLogFont(CrispFont()).SetCaption("H");
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const ColorRef textBefore = ToColorRef(QApplication::palette().color(QPalette::WindowText));

  struct PaletteRestorer {
    QPalette original = QApplication::palette();
    ~PaletteRestorer() { QApplication::setPalette(original); }
  } restorer;
  QPalette changed = restorer.original;
  changed.setColor(QPalette::Button, QColor(1, 2, 3));
  changed.setColor(QPalette::WindowText, QColor(4, 5, 6));
  QApplication::setPalette(changed);
  QApplication::processEvents();

  // Text and background of a label the console gives no colours both follow the palette.
  const QImage image = label.grab(label.ClientRect()).toImage();
  EXPECT_GT(CountColour(image, Rgb(1, 2, 3)), image.width() * image.height() / 2);
  EXPECT_GT(CountColour(image, Rgb(4, 5, 6)), 0);
  EXPECT_EQ(CountColour(image, textBefore), 0);
}

}  // namespace
}  // namespace jurex::label_test
