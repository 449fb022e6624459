// The console's log after an evening with trouble, read from where the real program writes it
// ($XDG_STATE_HOME unset: ~/.local/state/jurex/jurex.log, the test's folder being home): its start,
// the keyboard source, a keypad unplugged and bound again, a save that failed on a read-only
// folder with its message, and the end.
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <linux/input-event-codes.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/ControlIds.h"
#include "core/Types.h"
#include "history/HistoryLines.h"
#include "res/DialogTemplate.h"
#include "tests/e2e/ConsoleTest.h"

namespace jurex {
namespace {

using namespace testing;

using LogRunTest = ConsoleTest;

// The log's lines without their times: "<level> <category>: <message>".
std::vector<std::string> LogEntries(const QString& path) {
  std::vector<std::string> entries;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return entries;
  for (const QByteArray& line : file.readAll().split('\n'))
    if (!line.isEmpty()) entries.push_back(line.mid(line.indexOf(' ') + 1).toStdString());
  return entries;
}

TEST_F(LogRunTest, AnEveningWithAKeypadUnpluggedAndASaveThatFailed) {
  // A read-only folder the operator can pick in the save dialog: root is stopped only by a read-only
  // file system, which only root can mount.
  const QString readOnly = folder_.filePath("ro");
  ASSERT_TRUE(QDir().mkpath(readOnly));
  if (geteuid() != 0 || mount("tmpfs", readOnly.toLocal8Bit().constData(), "tmpfs", MS_RDONLY, "size=64k") != 0)
    GTEST_SKIP() << "a read-only tmpfs needs root";
  struct Unmount {
    QString path;
    ~Unmount() { umount2(path.toLocal8Bit().constData(), MNT_DETACH); }
  } unmount{readOnly};

  int judge[3];
  for (int k = 0; k < 3; ++k) judge[k] = keyboards_->Add("log-judge" + std::to_string(k + 1));
  const int operatorKeyboard = keyboards_->Add("log-operator");
  WriteSettings(3, false);
  std::optional<X11Desktop::Window> main;
  ASSERT_NO_FATAL_FAILURE(StartToMainWindow(main, {judge[0], judge[1], judge[2], operatorKeyboard}));
  const qint64 pid = Console().Pid();
  for (int device : {judge[0], judge[1], judge[2]}) keyboards_->Tap(device, Key(KEY_NUMLOCK));
  ASSERT_NO_FATAL_FAILURE(BindAndStartVoting(*main, {judge[0], judge[1], judge[2]}, operatorKeyboard));
  for (int k = 0; k < 3; ++k) Type(judge[k], {KeypadDigit(7 + k)});
  ASSERT_TRUE(Shows("status: Picture 1 : Score 8.0"));
  Type(operatorKeyboard, {Key(KEY_SPACE)});
  ASSERT_TRUE(Shows("status: Picture 2 : Waiting for vote (1-10)"));

  // Judge 2's keypad is unplugged and comes back in another socket: its first key binds it.
  keyboards_->Remove(judge[1]);
  ASSERT_TRUE(Shows("status: Judge 2 keypad unplugged - plug it in again"));
  const int judge2 = keyboards_->Add("log-judge2-again");
  ASSERT_TRUE(Shows("status: Judge 2: press a key on your keypad"));
  desktop_->FocusKeyboard(desktop_->MasterOf(judge2), main->id);
  keyboards_->SetNumLock(judge2, true);
  Type(judge2, {KeypadDigit(5)});
  ASSERT_TRUE(Shows("status: Picture 2 : Waiting for vote (1-10)"));
  for (int device : {judge[0], judge2, judge[2]}) Type(device, {KeypadDigit(6)});
  ASSERT_TRUE(Shows("status: Picture 2 : Score 6.0"));

  // Save History into the read-only folder: the save fails and says why.
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_SAVE_HISTORY);
  const auto save = desktop_->WaitFor(kSaveTitle, kWait);
  ASSERT_TRUE(save) << Console().Transcript();
  desktop_->MoveTo(save->rect.center());
  std::this_thread::sleep_for(500ms);
  TypeCore({Key(KEY_R), Key(KEY_O), Key(KEY_SLASH), Key(KEY_S), Key(KEY_H), Key(KEY_O), Key(KEY_W), Key(KEY_ENTER)});
  const std::string path = QDir(readOnly).filePath("show.csv").toStdString();
  const std::string reason = "Read-only file system";
  // The box names the log, where the details are.
  const std::string logFile = folder_.filePath(".local/state/jurex/jurex.log").toStdString();
  ASSERT_NO_FATAL_FAILURE(ClickMessageBoxButton("File Write Error",
                                                FileWriteErrorText("show.csv", readOnly.toStdString(), reason, logFile),
                                                MessageBoxKind::kWarning, MessageBoxButtonRole::kOk));

  ClickControl(*main, IDD_JUREX_DIALOG, IDC_EXIT);
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kExitCaption, kExitQuestion));
  int exitCode = -1;
  ASSERT_TRUE(Console().WaitForExit(kWait, exitCode)) << "the console is still running";
  EXPECT_EQ(exitCode, 0);

  const std::vector<std::string> log = LogEntries(folder_.filePath(".local/state/jurex/jurex.log"));
  const std::vector<std::string> expected = {
      "info jurex.startup: jurex " JUREX_VERSION " started, process " + std::to_string(pid),
      "info jurex.startup: Keyboard input asked for: --input=x11",
      "info jurex.input: Keyboard input: X11: XInput 2 raw key events on display " + server_->Display() + ".",
      "info jurex.run: Voting started at Picture 1",
      "info jurex.run: Picture 1 decided: 8.0",
      "info jurex.run: Judge 2 keypad unplugged",
      "info jurex.run: Judge 2 keypad plugged in again",
      "info jurex.run: Picture 2 decided: 6.0",
      "info jurex.prompts: File dialog \"Save History as a CSV File\": chose " + path,
      "warning jurex.files: History not saved: " + path + ": folder " + readOnly.toStdString() + ": " + reason,
      "warning jurex.prompts: Message box \"File Write Error\": Could not access file show.csv when saving the "
      "history list. " + readOnly.toStdString() + ": " + reason +
          " Make sure it is not open in another program like a spreadsheet or text editor and then try saving "
          "the history list again. The log has the details: " + logFile,
      // The two votes are in no saved file: the journal keeps them.
      "info jurex.prompts: Message box \"Exit Vantor Judging System\": Are you sure you want to exit? 2 votes are "
      "not in a saved history file.",
      "info jurex.prompts: Answered Yes to \"Exit Vantor Judging System\"",
      "info jurex.startup: Ended with status 0",
  };
  // In this order, among the others (the system's line, Qt's own).
  auto at = log.begin();
  for (const std::string& line : expected) {
    at = std::find(at, log.end(), line);
    ASSERT_NE(at, log.end()) << "the log has no \"" << line << "\" where it belongs; it is:\n"
                             << std::accumulate(log.begin(), log.end(), std::string(),
                                                [](std::string all, const std::string& l) { return all + l + "\n"; });
  }
}

}  // namespace
}  // namespace jurex
