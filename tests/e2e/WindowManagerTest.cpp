// The console with its on-screen keypads under a real window manager (openbox) on a 1366 x 768
// screen: the two windows' frames never overlap, also after the keypads are clicked (which raises
// them), so no pad can hide the console's score, status line or buttons.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Types.h"
#include "res/DialogTemplate.h"
#include "tests/e2e/ConsoleTest.h"

namespace jurex {
namespace {

using namespace testing;

class WindowManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Running()) << server_.Error();
    wm_ = fork();
    if (wm_ == 0) {
      setenv("DISPLAY", server_.Display().c_str(), 1);
      execlp("openbox", "openbox", static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(wm_, 0);
    ASSERT_TRUE(folder_.isValid());
    desktop_ = std::make_unique<X11Desktop>(server_.Display());
    ASSERT_TRUE(desktop_->Connected());
    std::this_thread::sleep_for(500ms);  // openbox takes over the screen
  }
  void TearDown() override {
    console_.reset();
    if (wm_ > 0) {
      kill(wm_, SIGTERM);
      waitpid(wm_, nullptr, 0);
    }
  }

  XvfbServer server_{"1366x768x24"};
  pid_t wm_ = -1;
  QTemporaryDir folder_;
  std::unique_ptr<X11Desktop> desktop_;
  std::unique_ptr<ConsoleProcess> console_;
};

TEST_F(WindowManagerTest, KeypadsAndConsoleSideBySideAt1366By768) {
  QDir().mkpath(folder_.filePath("config"));
  QFile ini(folder_.filePath("config/VantorJudgingSystemsK42.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[General]\nNumJudges=3\nHideJudgesScores=0\nRoundTotalScore=0\nAddTotalScore=0\n"
            "AutoSaveHistoryList=0\nScoreRangeHigh=0\nAllowDecPt=0\nZeroVoteOption=0\n");
  ini.close();
  console_ = std::make_unique<ConsoleProcess>();
  ASSERT_TRUE(console_->Start(JUREX_EXECUTABLE, {"--input=onscreen"},
                              ConsoleProcess::Environment(server_.Display(), folder_.path()), folder_.path()));
  const auto options = desktop_->WaitFor(kOptionsTitle, 20s);
  ASSERT_TRUE(options) << console_->Transcript();
  // The options by keyboard: Return is their default button.
  XTestKeyboards keyboards(server_.Display());
  keyboards.CoreKey(XTestKeyboards::Keycode(28), true);  // KEY_ENTER
  keyboards.CoreKey(XTestKeyboards::Keycode(28), false);
  const auto main = desktop_->WaitFor(kMainTitle, kWait);
  ASSERT_TRUE(main) << console_->Transcript();
  const auto pads = desktop_->WaitFor(kKeypadsTitle, kWait);
  ASSERT_TRUE(pads);

  const QRect screen(0, 0, 1366, 768);
  const auto expectApart = [&](const char* when) {
    SCOPED_TRACE(when);
    const QRect console = desktop_->FrameOf(main->id);
    const QRect keypads = desktop_->FrameOf(pads->id);
    EXPECT_FALSE(console.intersects(keypads)) << "console " << console.x() << "," << console.y() << " "
                                              << console.width() << "x" << console.height() << ", keypads "
                                              << keypads.x() << "," << keypads.y() << " " << keypads.width() << "x"
                                              << keypads.height();
    EXPECT_TRUE(screen.contains(keypads)) << "the keypads reach off the screen";
    EXPECT_TRUE(screen.contains(console)) << "the console reaches off the screen";
  };
  std::this_thread::sleep_for(1500ms);  // the window manager has framed and placed both
  expectApart("at start");
  // A click on the keypads raises them.
  const auto padsNow = desktop_->Find(kKeypadsTitle);
  ASSERT_TRUE(padsNow);
  desktop_->Click(padsNow->rect.center());
  std::this_thread::sleep_for(500ms);
  expectApart("after a click on the keypads");
  if (const char* folder = std::getenv("JUREX_E2E_SCREENSHOTS"))
    desktop_->SaveScreen(std::string(folder) + "/keypads-beside-console-openbox.png");
}

}  // namespace
}  // namespace jurex
