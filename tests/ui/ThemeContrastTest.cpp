// Every text of the console readable under a light and a dark desktop palette: the main window
// during a run (history rows, header, status line, panels), the startup options, the splash and
// the on-screen keypads (their NumLock key on and off). With JUREX_SCREENSHOTS set, the windows are
// saved there as images.
#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QTimer>

#include <cmath>
#include <cstdlib>

#include "app/SplashDialog.h"
#include "platform/onscreen/OnScreenKeyboardSource.h"
#include "settings/StartupOptionsDlg.h"
#include "tests/support/Contrast.h"
#include "tests/support/TestDevices.h"
#include "tests/ui/MainWindowFixture.h"

namespace jurex::test {
namespace {

// A dark desktop: Fusion with a dark colour scheme, as desktops set it.
QPalette DarkPalette() {
  // Every colour role is set, so nothing is left over from the light palette underneath.
  QPalette p;
  const QColor window(0x35, 0x35, 0x35), base(0x2A, 0x2A, 0x2A), text(0xF0, 0xF0, 0xF0);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, QColor(0x3D, 0x3D, 0x3D));
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Light, QColor(0x5A, 0x5A, 0x5A));
  p.setColor(QPalette::Midlight, QColor(0x4A, 0x4A, 0x4A));
  p.setColor(QPalette::Mid, QColor(0x2F, 0x2F, 0x2F));
  p.setColor(QPalette::Dark, QColor(0x23, 0x23, 0x23));
  p.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
  p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Link, QColor(0x6C, 0xB4, 0xFF));
  p.setColor(QPalette::ToolTipBase, window);
  p.setColor(QPalette::ToolTipText, text);
  // Disabled text in all three text roles is a mid grey, so the disabled voting buttons are
  // measured against the dark buttons too.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
  return p;
}

// Images are written only when JUREX_SCREENSHOTS names a folder, as name.png; whether the save
// succeeds is not checked.
void Save(QWidget& window, const std::string& name) {
  if (const char* folder = std::getenv("JUREX_SCREENSHOTS"))
    window.grab().save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(name) + ".png");
}

// The bool parameter picks the palette: SetUp replaces the application palette, and TearDown
// restores it so that later tests see the original.
class ThemeContrast : public MainWindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // The palette is saved before it is replaced, for TearDown to put back.
    original_ = QApplication::palette();
    QApplication::setPalette(Dark() ? DarkPalette() : QApplication::style()->standardPalette());
  }
  void TearDown() override { QApplication::setPalette(original_); }
  bool Dark() const { return GetParam(); }
  std::string Theme() const { return Dark() ? "dark" : "light"; }

 private:
  QPalette original_;
};

// Three keypads and the main keyboard are bound with key 0x65, then two votes of 7, 8 and 9 are
// each closed by the space bar, and a 6 on keypad 1 leaves an entry under way, so the history
// rows, the status line and a partly filled panel are all on screen.
TEST_P(ThemeContrast, TheMainWindowDuringARun) {
  StartUp();
  dlg->resize(1100, 720);
  qobject_cast<QAbstractButton*>(Item(IDC_SETUP_KEYPADS))->click();
  for (DeviceHandle device : {kKeypad1, kKeypad2, kKeypad3, kMainKeyboard}) Release(device, 0x65);
  qobject_cast<QAbstractButton*>(Item(IDC_START_VOTING))->click();
  for (int vote = 0; vote < 2; ++vote) {
    Release(kKeypad1, 0x67);
    Release(kKeypad2, 0x68);
    Release(kKeypad3, 0x69);
    Release(kMainKeyboard, 0x20);
  }
  Release(kKeypad1, 0x66);
  ASSERT_EQ(dlg->History().HistoryLines().size(), 2u);
  // Pending events are handled here so the window is laid out and painted before its contrast is
  // measured.
  QApplication::processEvents();
  EXPECT_EQ(testing::LowContrastTexts(*dlg), std::vector<std::string>{}) << Theme();
  Save(*dlg, "main-window-" + Theme());
}

TEST_P(ThemeContrast, TheStartupOptions) {
  CStartupOptionsDlg options;
  options.show();
  QApplication::processEvents();
  EXPECT_EQ(testing::LowContrastTexts(options), std::vector<std::string>{}) << Theme();
  Save(options, "options-" + Theme());
}

TEST_P(ThemeContrast, TheSplash) {
  CSplashDialog splash;
  // The zero-delay timer fires only once DoModal's loop is running, so the checks see the splash
  // on screen; OnTimer is then called from inside that loop.
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(testing::LowContrastTexts(splash), std::vector<std::string>{}) << Theme();
    Save(splash, "splash-" + Theme());
    splash.OnTimer();
  });
  splash.DoModal();
}

// Keypad 2's NumLock key is clicked off, so one screen shows both states next to each other.
TEST_P(ThemeContrast, TheOnScreenKeypadsWithNumLockOnAndOff) {
  OnScreenKeyboardSource keypads;
  keypads.SetKeypadCount(3);
  keypads.Window()->show();
  keypads.Button(2, "numlock")->click();  // keypad 2's NumLock off
  ASSERT_FALSE(keypads.NumLock(2));
  QApplication::processEvents();
  EXPECT_EQ(testing::LowContrastTexts(*keypads.Window()), std::vector<std::string>{}) << Theme();
  // NumLock on is told from off, and from the other keys, at a glance.
  const QColor on = keypads.Button(1, "numlock")->palette().color(QPalette::Button);
  const QColor off = keypads.Button(2, "numlock")->palette().color(QPalette::Button);
  const QColor key = keypads.Button(1, "7")->palette().color(QPalette::Button);
  // Colours are compared by their straight-line distance in RGB: black to white is about 441.7, so
  // 120 asks for a clear difference between on and off.
  const auto distance = [](const QColor& a, const QColor& b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
  };
  EXPECT_GE(distance(on, off), 120.0) << on.name().toStdString() << " and " << off.name().toStdString();
  // NumLock off looks like any other key; only NumLock on stands out.
  EXPECT_EQ(off, key);
  Save(*keypads.Window(), "keypads-" + Theme());
}

// The test names end in Light for false and Dark for true.
INSTANTIATE_TEST_SUITE_P(LightAndDark, ThemeContrast, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });

}  // namespace
}  // namespace jurex::test
