// The operator's keyboard under Xvfb: the judges' keypads and the operator's keyboard are XTEST
// keyboards of their own. Keys of the operator's keyboard reach the console's boxes; a judge's
// keypad presses no button of them, and the run goes on as it was.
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

using OperatorKeyboardTest = ConsoleTest;

TEST_F(OperatorKeyboardTest, TheExitBoxDuringVotingAnswersTheOperatorsEscapeAndNoJudgesKey) {
  int judge[3];
  for (int k = 0; k < 3; ++k) judge[k] = keyboards_->Add("box-judge" + std::to_string(k + 1));
  const int operatorKeyboard = keyboards_->Add("box-operator");
  for (int device : {judge[0], judge[1], judge[2], operatorKeyboard}) ASSERT_GT(device, 0);

  WriteSettings(3, false);
  std::optional<X11Desktop::Window> main;
  ASSERT_NO_FATAL_FAILURE(StartToMainWindow(main, {judge[0], judge[1], judge[2], operatorKeyboard}));
  for (int device : {judge[0], judge[1], judge[2]}) keyboards_->Tap(device, Key(KEY_NUMLOCK));
  ASSERT_NO_FATAL_FAILURE(BindAndStartVoting(*main, {judge[0], judge[1], judge[2]}, operatorKeyboard));

  // Two judges have cast when the operator clicks Exit.
  Type(judge[0], {KeypadDigit(7)});
  Type(judge[1], {KeypadDigit(8)});
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_EXIT);
  const auto box = desktop_->WaitFor(kExitCaption, kWait);
  ASSERT_TRUE(box) << Console().Transcript();
  // Every keyboard types into the box, as it does with all keyboards on one master.
  for (int device : {judge[0], judge[1], judge[2], operatorKeyboard})
    desktop_->FocusKeyboard(desktop_->MasterOf(device), box->id);
  Screenshot("exit-box");

  // A judge's Enter, space and Escape would answer the box: they must not.
  Type(judge[2], {Key(KEY_KPENTER), Key(KEY_ENTER), Key(KEY_SPACE), Key(KEY_ESC), Key(KEY_N)});
  std::this_thread::sleep_for(600ms);
  ASSERT_TRUE(desktop_->Find(kExitCaption)) << "a judge's keypad answered the exit question";
  ASSERT_TRUE(Console().Running());

  // The operator's Escape answers No: the box goes, the console goes on with the vote.
  Type(operatorKeyboard, {Key(KEY_ESC)});
  ASSERT_TRUE(desktop_->WaitGone(kExitCaption, kWait)) << "the operator's Escape did not answer the box";
  for (int device : {judge[0], judge[1], judge[2], operatorKeyboard})
    desktop_->FocusKeyboard(desktop_->MasterOf(device), main->id);
  Type(judge[2], {KeypadDigit(9)});
  ASSERT_TRUE(Shows("status: Picture 1 : Score 8.0"));
  EXPECT_TRUE(Console().Running());

  // The close command's box, answered Yes with the operator's Return (its default button).
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_EXIT);
  const auto again = desktop_->WaitFor(kExitCaption, kWait);
  ASSERT_TRUE(again) << Console().Transcript();
  desktop_->FocusKeyboard(desktop_->MasterOf(operatorKeyboard), again->id);
  Type(operatorKeyboard, {Key(KEY_ENTER)});
  int exitCode = -1;
  ASSERT_TRUE(Console().WaitForExit(kWait, exitCode)) << "the operator's Return did not answer Yes";
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace jurex
