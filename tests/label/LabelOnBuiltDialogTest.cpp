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
  Application();
  const DialogTemplate* mainTemplate = FindDialogTemplate(IDD_JUREX_DIALOG);
  ASSERT_NE(mainTemplate, nullptr);
  QDialog dialog;
  BuildDialog(dialog, *mainTemplate);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

  struct Case {
    int id;
    bool framed;  // WS_BORDER with SS_SUNKEN
  };
  const Case cases[] = {{IDC_JUDGE1_PANEL, true}, {IDC_DISPLAY, true}, {IDC_STATUS_LINE, false}};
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
    const int frame = c.framed ? 2 : 0;
    EXPECT_EQ(label.ClientRect(), QRect(QPoint(0, 0), geometry.size()).adjusted(frame, frame, -frame, -frame)) << c.id;

    label.SetFill(kPanelGreen).SetTextColour(kBlack).SetCaption("8.5");
    const QImage image = label.RenderToImage();
    EXPECT_GT(CountColour(image, kPanelGreen), image.width() * image.height() / 2) << c.id;
    EXPECT_EQ(label.grab().toImage().pixelColor(0, 0), c.framed ? QColor(Qt::black) : QColor(0x5C, 0xFF, 0x5C)) << c.id;
  }
}

// A change of the application's colours reaches a label inside a built dialog by itself (no
// event is handed to it): its default background follows the new button colour, its text colour
// stays.
TEST(LabelOnBuiltDialogTest, ApplicationPaletteChangeReachesTheLabel) {
  Application();
  QDialog dialog;
  BuildDialog(dialog, *FindDialogTemplate(IDD_JUREX_DIALOG));
  CLabel label;
  label.Attach(GetDlgItem(dialog, IDC_STATUS_LINE));
  label.SetLogFont(CrispFont()).SetCaption("H");
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const COLORREF textBefore = ToColorRef(QApplication::palette().color(QPalette::WindowText));

  struct PaletteRestorer {
    QPalette original = QApplication::palette();
    ~PaletteRestorer() { QApplication::setPalette(original); }
  } restorer;
  QPalette changed = restorer.original;
  changed.setColor(QPalette::Button, QColor(1, 2, 3));
  changed.setColor(QPalette::WindowText, QColor(4, 5, 6));
  QApplication::setPalette(changed);
  QApplication::processEvents();

  const QImage image = label.grab(label.ClientRect()).toImage();
  EXPECT_GT(CountColour(image, RGB(1, 2, 3)), image.width() * image.height() / 2);
  EXPECT_GT(CountColour(image, textBefore), 0);
  EXPECT_EQ(CountColour(image, RGB(4, 5, 6)), 0);
}

}  // namespace
}  // namespace jurex::label_test
