// A rehearsal with the on-screen keypads (--input=onscreen): the keypads are bound by clicking a
// key on each, the judges vote by clicking, the operator's pad resets the vote, and a pad's Unplug /
// Plug in button takes its keypad away and back during a vote, as a real keypad unplugged and
// plugged into the same socket again. Both windows carry the class the menu entry names.
#include <QFile>

#include <optional>
#include <string>
#include <thread>

#include "core/ControlIds.h"
#include "core/Types.h"
#include "res/DialogTemplate.h"
#include "tests/e2e/ConsoleTest.h"

namespace jurex {
namespace {

using namespace testing;

// StartupWMClass of the menu entry as the build configured it.
std::string StartupWMClass() {
  QFile entry(JUREX_DESKTOP_FILE);
  if (!entry.open(QIODevice::ReadOnly)) return {};
  for (const QByteArray& line : entry.readAll().split('\n'))
    if (line.startsWith("StartupWMClass=")) return line.mid(15).trimmed().toStdString();
  return {};
}

class OnScreenRunTest : public ConsoleTest {
 protected:
  void ClickKeypad(const X11Desktop::Window& keypads, int keypad, const char* key) {
    const ControlSpot spot = KeypadsButton(kJudges, keypad, key);
    ASSERT_EQ(spot.dialog, keypads.rect.size()) << "the keypads' window is not laid out as its mirror";
    desktop_->Click(keypads.rect.topLeft() + spot.centre);
  }

  static constexpr int kJudges = 3;
};

TEST_F(OnScreenRunTest, ARehearsalByClicksWithAKeypadUnpluggedAndPluggedInAgain) {
  WriteSettings(kJudges, false);
  std::optional<X11Desktop::Window> main;
  ASSERT_NO_FATAL_FAILURE(StartToMainWindow(main, {}, nullptr, {"--input=onscreen"}));
  // The keypads take the bottom of the screen and move the console above them: both are read once
  // they have settled.
  std::this_thread::sleep_for(1s);
  main = desktop_->Find(kMainTitle);
  const auto keypads = desktop_->Find(kKeypadsTitle);
  ASSERT_TRUE(main && keypads) << Console().Transcript();
  EXPECT_LE(main->rect.bottom(), keypads->rect.top()) << "the console overlaps its keypads";
  // The menu entry's StartupWMClass names both windows' class, so that docks match them to it.
  const std::string menuClass = StartupWMClass();
  ASSERT_FALSE(menuClass.empty());
  EXPECT_EQ(desktop_->ClassOf(main->id), menuClass);
  EXPECT_EQ(desktop_->ClassOf(keypads->id), menuClass);

  ClickControl(*main, IDD_JUREX_DIALOG, IDC_SETUP_KEYPADS);
  ASSERT_TRUE(Shows("status: "));
  for (int k = 1; k <= kJudges; ++k) ClickKeypad(*keypads, k, "5");
  ClickKeypad(*keypads, 0, "space");
  ASSERT_TRUE(Shows("status: Setup Is Complete - Click 'Start Voting'"));
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_START_VOTING);
  ASSERT_TRUE(Shows("status: Picture 1 : Waiting for vote (1-10)"));

  // Judge 1 casts; keypad 2 goes away and comes back in the same place, bound again at once.
  ClickKeypad(*keypads, 1, "7");
  ClickKeypad(*keypads, 2, "plug");
  ASSERT_TRUE(Shows("status: Judge 2 keypad unplugged - plug it in again"));
  ClickKeypad(*keypads, 2, "plug");
  ASSERT_TRUE(Shows("status: Picture 1 : Waiting for vote (1-10)"));
  // A 1 waits for a second digit; Enter casts it.
  ClickKeypad(*keypads, 2, "1");
  ClickKeypad(*keypads, 2, "enter");
  ClickKeypad(*keypads, 3, "9");
  ASSERT_TRUE(Shows("status: Picture 1 : Score 5.7"));
  Screenshot("onscreen-keypads");

  // The operator's space opens the next picture.
  ClickKeypad(*keypads, 0, "space");
  ASSERT_TRUE(Shows("status: Picture 2 : Waiting for vote (1-10)"));

  ClickControl(*main, IDD_JUREX_DIALOG, IDC_EXIT);
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kExitCaption, kExitQuestion));
  int exitCode = -1;
  ASSERT_TRUE(Console().WaitForExit(kWait, exitCode)) << "the console is still running";
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace jurex
