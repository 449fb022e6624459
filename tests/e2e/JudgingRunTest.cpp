// Whole judging runs of the real console under Xvfb: the judges' keypads and the operator's
// keyboard are XTEST keyboards of their own (XIAddMaster), the console reads them with its X11
// source, the test clicks its buttons with the XTEST pointer and types on the devices, and the
// history file written through the save dialog is the oracle.
#include <linux/input-event-codes.h>

#include <optional>
#include <string>

#include "core/ControlIds.h"
#include "core/Types.h"
#include "res/DialogTemplate.h"
#include "tests/e2e/ConsoleTest.h"

namespace jurex {
namespace {

using namespace testing;

using JudgingRunTest = ConsoleTest;

TEST_F(JudgingRunTest, KeypadsBoundByTypingVoteAndTheHistoryIsSavedThroughTheFileDialog) {
  // Five judges' keypads, the operator's keyboard and a keyboard that is never bound.
  int judge[5];
  for (int k = 0; k < 5; ++k) judge[k] = keyboards_->Add("judge" + std::to_string(k + 1));
  const int operatorKeyboard = keyboards_->Add("operator");
  const int stranger = keyboards_->Add("stranger");
  for (int device : {judge[0], judge[1], judge[2], judge[3], judge[4], operatorKeyboard, stranger})
    ASSERT_GT(device, 0);

  WriteSettings(5, false);
  std::optional<X11Desktop::Window> main;
  ASSERT_NO_FATAL_FAILURE(StartToMainWindow(
      main, {judge[0], judge[1], judge[2], judge[3], judge[4], operatorKeyboard, stranger}));
  // Xvfb starts with NumLock off: the keypads' digits need it on.
  for (int device : {judge[0], judge[1], judge[2], judge[3], judge[4], stranger})
    keyboards_->Tap(device, Key(KEY_NUMLOCK));

  // Binding: each judge presses a key in turn, then the operator.
  ASSERT_NO_FATAL_FAILURE(
      BindAndStartVoting(*main, {judge[0], judge[1], judge[2], judge[3], judge[4]}, operatorKeyboard));

  // Picture 1: judge 3 casts a 1 with the keypad's Enter. The stranger's keypad and the
  // operator's digits count for nobody.
  Type(judge[0], {KeypadDigit(7)});
  Type(stranger, {KeypadDigit(2), Key(KEY_KPENTER)});
  Type(judge[1], {KeypadDigit(8)});
  Type(judge[2], {KeypadDigit(1), Key(KEY_KPENTER)});
  Type(operatorKeyboard, {Key(KEY_3)});
  Type(judge[3], {KeypadDigit(9)});
  Type(judge[4], {KeypadDigit(6)});
  ASSERT_TRUE(Shows("status: Picture 1 : Score 6.2"));
  Screenshot("picture1");

  // A keypad's Enter and space after the vote: the default (reset) button must stay unpressed.
  Type(judge[1], {Key(KEY_KPENTER), Key(KEY_SPACE)});
  Type(stranger, {Key(KEY_KPENTER), Key(KEY_ENTER), Key(KEY_SPACE)});
  ExpectQuiet("keypad Enter and space after a vote");

  // The reset button opens picture 2, and keeps the focus.
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_RESET_VOTE);
  ASSERT_TRUE(Shows("status: Picture 2 : Waiting for vote (1-10)"));

  // Picture 2: 10 typed as two digits, a 1 taken back with the keypad's minus. With four
  // judges cast, Enter and space from a keypad reach the focused reset button only if they get
  // through as ordinary keys; that would discard the vote and judge 5 could not complete it.
  Type(judge[0], {KeypadDigit(1), KeypadDigit(0)});
  Type(judge[1], {KeypadDigit(5)});
  Type(judge[2], {KeypadDigit(1), Key(KEY_KPMINUS), KeypadDigit(4)});
  Type(judge[3], {Key(KEY_8)});
  Type(judge[0], {Key(KEY_KPENTER), Key(KEY_SPACE), Key(KEY_ENTER)});
  Type(stranger, {Key(KEY_KPENTER), Key(KEY_SPACE)});
  // (A discarded vote would show the same prompt again: the settling time lets any such press
  // land before judge 5 votes.)
  ExpectQuiet("keypad Enter and space during a vote");
  Type(judge[4], {KeypadDigit(1), Key(KEY_KPENTER)});
  ASSERT_TRUE(Shows("status: Picture 2 : Score 5.6"));

  // The operator's space bar opens picture 3; during its vote it throws the typed scores away.
  Type(operatorKeyboard, {Key(KEY_SPACE)});
  ASSERT_TRUE(Shows("status: Picture 3 : Waiting for vote (1-10)"));
  for (int k = 0; k < 3; ++k) Type(judge[k], {KeypadDigit(5)});
  Type(operatorKeyboard, {Key(KEY_SPACE)});
  for (int k = 0; k < 5; ++k) Type(judge[k], {KeypadDigit(k + 2)});
  ASSERT_TRUE(Shows("status: Picture 3 : Score 4.0"));

  // Picture 3 revoked: its vote opens again.
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_REVOKE_LAST_VOTE);
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kRevokeCaption, kRevokeQuestion));
  ASSERT_TRUE(Shows("status: Picture 3 : Waiting for vote (1-10)"));

  // IN/OUT: Ins, keypad 0 and keypad 0 with NumLock off mean IN; Del and the keypad's point OUT.
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_IN_OUT);
  ASSERT_TRUE(Shows("status: Special Vote 1 : Waiting for IN(Ins)/OUT(Del)"));
  Type(stranger, {Key(KEY_DELETE), Key(KEY_DELETE)});
  Type(judge[0], {Key(KEY_INSERT)});
  Type(judge[1], {KeypadDigit(0)});
  Type(judge[2], {Key(KEY_DELETE)});
  Type(judge[3], {Key(KEY_KPDOT)});
  Type(judge[4], {Key(KEY_NUMLOCK), KeypadDigit(0)});
  ASSERT_TRUE(Shows("status: Special Vote 1 : Score IN"));
  Screenshot("special1");

  // Save History with no file yet: the save dialog opens and is typed into.
  ASSERT_NO_FATAL_FAILURE(SaveHistoryAs(*main, {Key(KEY_S), Key(KEY_H), Key(KEY_O), Key(KEY_W)}, "show.csv"));
  EXPECT_EQ(FileText("show.csv"),
            "1, 6.2, 7, 8, 1, 9, 6\r\n"
            "2, 5.6, 10, 5, 4, 8, 1\r\n"
            "S1, IN, I, I, O, O, I\r\n");
  EXPECT_FALSE(QFile::exists(folder_.filePath("show.csv.backup")));

  // Exit, confirmed: the process ends by itself.
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_EXIT);
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kExitCaption, kExitQuestion));
  int exitCode = -1;
  ASSERT_TRUE(console_->WaitForExit(kWait, exitCode)) << "the console is still running";
  EXPECT_EQ(exitCode, 0);
}

TEST_F(JudgingRunTest, AKeypadUnpluggedMidVoteComesBackAndNumLockOffIsTold) {
  int judge[3];
  for (int k = 0; k < 3; ++k) judge[k] = keyboards_->Add("replug-judge" + std::to_string(k + 1));
  const int operatorKeyboard = keyboards_->Add("replug-operator");
  for (int device : {judge[0], judge[1], judge[2], operatorKeyboard}) ASSERT_GT(device, 0);

  WriteSettings(3, false);
  std::optional<X11Desktop::Window> main;
  ASSERT_NO_FATAL_FAILURE(
      StartToMainWindow(main, {judge[0], judge[1], judge[2], operatorKeyboard}, "startup-options"));
  for (int device : {judge[0], judge[1], judge[2]}) keyboards_->Tap(device, Key(KEY_NUMLOCK));
  ASSERT_NO_FATAL_FAILURE(BindAndStartVoting(*main, {judge[0], judge[1], judge[2]}, operatorKeyboard,
                                             "Picture 1 : Waiting for vote (1-10)", "setup-keypads"));

  for (int k = 0; k < 3; ++k) Type(judge[k], {KeypadDigit(7 + k)});
  ASSERT_TRUE(Shows("status: Picture 1 : Score 8.0"));
  Screenshot("vote-result");
  Type(operatorKeyboard, {Key(KEY_SPACE)});
  ASSERT_TRUE(Shows("status: Picture 2 : Waiting for vote (1-10)"));

  // Judge 1 casts; judge 2's keypad is unplugged.
  Type(judge[0], {KeypadDigit(6)});
  keyboards_->Remove(judge[1]);
  ASSERT_TRUE(Shows("status: Judge 2 keypad unplugged - plug it in again"));
  Screenshot("keypad-unplugged");
  // Another keyboard arrives and takes the freed id; then judge 2's keypad comes back at a new one.
  const int other = keyboards_->Add("replug-other");
  EXPECT_EQ(other, judge[1]);
  ASSERT_TRUE(Shows("status: Judge 2: press a key on your keypad"));
  const int judge2 = keyboards_->Add("replug-judge2-again");
  ASSERT_GT(judge2, 0);
  EXPECT_NE(judge2, judge[1]);
  for (int device : {other, judge2}) desktop_->FocusKeyboard(desktop_->MasterOf(device), main->id);
  keyboards_->SetNumLock(judge2, true);
  Screenshot("replug-waiting");

  // Its first key binds it and is not typed (a 4 would cast at once); then 8 counts.
  Type(judge2, {KeypadDigit(4)});
  ASSERT_TRUE(Shows("status: Picture 2 : Waiting for vote (1-10)"));
  Type(judge2, {KeypadDigit(8)});
  Type(judge[2], {KeypadDigit(9)});
  ASSERT_TRUE(Shows("status: Picture 2 : Score 7.7"));

  ASSERT_NO_FATAL_FAILURE(SaveHistoryAs(*main, {Key(KEY_R), Key(KEY_U), Key(KEY_N)}, "run.csv"));
  EXPECT_EQ(FileText("run.csv"), "1, 8.0, 7, 8, 9\r\n2, 7.7, 6, 8, 9\r\n");

  // Picture 3: judge 2 knocks NumLock off and types 7, which is lost: he is told.
  Type(operatorKeyboard, {Key(KEY_SPACE)});
  ASSERT_TRUE(Shows("status: Picture 3 : Waiting for vote (1-10)"));
  Type(judge2, {Key(KEY_NUMLOCK), KeypadDigit(7)});
  ASSERT_TRUE(Shows("status: Judge 2: NumLock is off - press NumLock"));
  Screenshot("numlock-off");
  Type(judge2, {Key(KEY_NUMLOCK), KeypadDigit(8)});
  ASSERT_TRUE(Shows("status: Picture 3 : Waiting for vote (1-10)"));
  Type(judge[0], {KeypadDigit(7)});
  Type(judge[2], {KeypadDigit(9)});
  ASSERT_TRUE(Shows("status: Picture 3 : Score 8.0"));

  ClickControl(*main, IDD_JUREX_DIALOG, IDC_EXIT);
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kExitCaption, kExitQuestion));
  int exitCode = -1;
  ASSERT_TRUE(console_->WaitForExit(kWait, exitCode)) << "the console is still running";
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace jurex
