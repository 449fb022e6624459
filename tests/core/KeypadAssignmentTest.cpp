/*
 * Tests the keypad setup sequence of the judging core. After the setup click each judge panel in
 * turn prompts for a keypad, and a release from a device not yet bound takes that slot; then the
 * main keyboard is asked for, and binding it completes setup and enables Start Voting. Releases
 * reach the core either as UWM_KEYPAD_SETUP messages dispatched directly or as the messages
 * DecodeKeyboardEvent makes of raw events. The fixture's journal records the calls on every label,
 * the host and the run listener in order, so tests clear it to see the effect of a single step.
 */
#include <gtest/gtest.h>

#include "core/ControlIds.h"
#include "core/KeypadDecoder.h"
#include "tests/core/CoreFixture.h"

namespace jurex::test {
namespace {

class KeypadAssignment : public CoreFixture {
 protected:
  // Opens setup with default options for this many judges but binds nothing, unlike BindKeypads,
  // so each test plays every release itself.
  void Begin(std::uint16_t judges) {
    core.ApplySettings(Settings(judges));
    core.OnSetupKeypads();
  }
  // The message a plain release yields while setup is active; dispatching it directly lets a test
  // bind any handle, kNoDevice included.
  void Release(DeviceHandle device) { core.Dispatch({UWM_KEYPAD_SETUP, device, 0}); }
};

// The calls that turn a panel into a flashing prompt showing text, in the order the core makes
// them; the tests compare whole call lists, so a change of order fails them.
std::vector<std::string> PromptChain(const std::string& text) {
  return {"SetCaption(" + text + ")", "SetPointSize(11)",        "SetBold(0)",        "FlashText(1)",
          "SetFill(0x5cffff,0x0,0)",  "SetTextColour(0x0)",      "SetHighlight(1,0)", "SetHighlightColour(0x8c8c8c)"};
}

TEST_F(KeypadAssignment, StartShowsTheFirstPrompt) {
  core.ApplySettings(Settings(3));
  BindKeypads(3);  // the keypads of an earlier setup
  // Status is made to flash with a caption first, so the test can see OnSetupKeypads clear both.
  status.FlashText(true).SetCaption("Plug keypads in - click 'Setup Keypads'");
  // Only what OnSetupKeypads does to panel 1 is left to compare.
  panel1.ClearCalls();
  core.OnSetupKeypads();

  EXPECT_FALSE(status.flashing);
  EXPECT_EQ(status.caption, "");
  EXPECT_EQ(core.JudgeDevices(), (std::array<DeviceHandle, 5>{}));
  EXPECT_EQ(core.MainKeyboardDevice(), kNoDevice);
  EXPECT_TRUE(core.KeypadSetupActive());
  EXPECT_EQ(core.KeypadSetupStep(), SetupStep::kJudge1);
  // Cleared first, then prompted.
  std::vector<std::string> expected = {"SetFill(0x606060,0x0,0)", "SetBold(0)",        "SetPointSize(11)",
                                       "FlashText(0)",            "SetTextColour(0x0)", "SetHighlight(0,0)",
                                       "SetCaption()"};
  const auto prompt = PromptChain("Press Judge 1 Keypad");
  expected.insert(expected.end(), prompt.begin(), prompt.end());
  EXPECT_EQ(panel1.calls, expected);
}

TEST_F(KeypadAssignment, BindsEachJudgeThenTheMainKeyboard) {
  // One fixture serves every judge count; Begin starts setup over and the host's enabled controls
  // are cleared, so no state carries over from the previous count.
  for (std::uint16_t judges : {1, 2, 3, 5}) {
    SCOPED_TRACE(judges);
    host.enabled.clear();
    Begin(judges);
    for (int k = 1; k <= judges; ++k) {
      EXPECT_EQ(Panel(k).caption, "Press Judge " + std::to_string(k) + " Keypad");
      EXPECT_TRUE(Panel(k).flashing);
      Panel(k).ClearCalls();
      // Exactly these three calls, so the prompt's highlight and fill are not touched again here.
      Release(kKeypads[k - 1]);
      EXPECT_EQ(Panel(k).calls, (std::vector<std::string>{"SetCaption(Keypad Assigned)", "FlashText(0)",
                                                          "SetFill(0x5cff5c,0x0,0)"}));
    }
    // The last judge's key also brought up the main-keyboard prompt.
    EXPECT_EQ(core.KeypadSetupStep(), SetupStep::kMainKeyboard);
    EXPECT_EQ(display.caption, "Press Main Computer Keyboard");
    EXPECT_TRUE(display.flashing);
    EXPECT_FALSE(host.IsEnabled(IDC_START_VOTING));

    Release(kMainKeyboard);
    EXPECT_EQ(core.MainKeyboardDevice(), kMainKeyboard);
    EXPECT_EQ(status.caption, "Setup Is Complete - Click 'Start Voting'");
    EXPECT_EQ(core.KeypadSetupStep(), SetupStep::kComplete);
    EXPECT_FALSE(core.KeypadSetupActive());
    EXPECT_TRUE(host.IsEnabled(IDC_START_VOTING));
    EXPECT_EQ(display.caption, "");
    EXPECT_FALSE(display.flashing);
    for (int k = 1; k <= judges; ++k) {
      EXPECT_EQ(core.JudgeDevices()[static_cast<std::size_t>(k - 1)], kKeypads[k - 1]);
      EXPECT_EQ(Panel(k).caption, "") << k;
    }
    // Slots above the judge count stay unbound.
    for (int k = judges + 1; k <= 5; ++k) EXPECT_EQ(core.JudgeDevices()[static_cast<std::size_t>(k - 1)], kNoDevice);
  }
}

TEST_F(KeypadAssignment, AlreadyBoundDevicesAreIgnored) {
  Begin(3);
  Release(kKeypad1);
  journal.clear();
  // A device already bound neither advances the step nor touches any label, the journal staying
  // empty.
  Release(kKeypad1);  // judge 1 again while judge 2 is asked for
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(core.KeypadSetupStep(), SetupStepForJudge(2));
  Release(kKeypad2);
  Release(kKeypad3);
  journal.clear();
  for (DeviceHandle device : {kKeypad1, kKeypad2, kKeypad3, kNoDevice}) Release(device);
  EXPECT_TRUE(journal.empty());  // the null handle of unused slots 4 and 5 is refused too
  EXPECT_EQ(core.KeypadSetupStep(), SetupStep::kMainKeyboard);
  Release(kMainKeyboard);
  EXPECT_EQ(core.KeypadSetupStep(), SetupStep::kComplete);
  // Completion: the status text first, then the panels and display cleared, then Start Voting;
  // then the listeners hear that setup is complete.
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal.front(), "status.SetCaption(Setup Is Complete - Click 'Start Voting')");
  EXPECT_EQ(journal[1], "judge1.SetFill(0x606060,0x0,0)");
  // Enabling Start Voting comes after the panels and the display are cleared, just before the
  // listeners hear of it.
  EXPECT_EQ(journal[journal.size() - 2], "host.EnableControl(1001,1)");
  EXPECT_EQ(journal.back(), "run.SetupStepChanged(step=8)");
}

TEST_F(KeypadAssignment, KeysAfterCompletionHaveNoEffect) {
  Begin(5);
  for (DeviceHandle device : kKeypads) Release(device);
  Release(kMainKeyboard);
  journal.clear();
  // A handle never seen before: once setup is complete it binds nothing and leaves the main
  // keyboard as it was.
  Release(0x777);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(core.MainKeyboardDevice(), kMainKeyboard);
}

TEST_F(KeypadAssignment, SecondClickStartsOverAndDisablesStartVotingUntilComplete) {
  Begin(2);
  Release(kKeypad1);
  Release(kKeypad2);
  Release(kMainKeyboard);
  ASSERT_TRUE(host.IsEnabled(IDC_START_VOTING));

  core.OnSetupKeypads();
  EXPECT_EQ(core.JudgeDevices(), (std::array<DeviceHandle, 5>{}));
  EXPECT_EQ(core.MainKeyboardDevice(), kNoDevice);
  EXPECT_EQ(panel1.caption, "Press Judge 1 Keypad");
  EXPECT_EQ(core.KeypadSetupStep(), SetupStep::kJudge1);
  // Voting cannot start with the bindings cleared: judges left unbound could never vote.
  EXPECT_FALSE(host.IsEnabled(IDC_START_VOTING));
  // Judge 1's old keypad may now be bound to any slot again: here it becomes judge 1 once more.
  Release(kKeypad2);
  // Keypad 2 now holds judge 1's slot, which only works because the second click dropped every
  // earlier binding.
  EXPECT_EQ(core.JudgeDevices()[0], kKeypad2);
  EXPECT_FALSE(host.IsEnabled(IDC_START_VOTING));
  Release(kKeypad1);
  Release(kMainKeyboard);
  EXPECT_TRUE(host.IsEnabled(IDC_START_VOTING));
}

TEST_F(KeypadAssignment, ClickInTheMiddleStartsOver) {
  Begin(3);
  Release(kKeypad1);
  Release(kKeypad2);
  core.OnSetupKeypads();
  EXPECT_EQ(core.KeypadSetupStep(), SetupStep::kJudge1);
  EXPECT_EQ(panel1.caption, "Press Judge 1 Keypad");
  // Starting over also takes down the prompt already moved on to judge 2.
  EXPECT_EQ(panel2.caption, "");
  EXPECT_FALSE(panel2.flashing);
}

TEST_F(KeypadAssignment, DecoderFedSequenceBindsOnlyPlainReleases) {
  // Driven through the decoder as the window does: presses and extended keys bind nothing.
  Begin(1);
  // The core's own flags are read at each event, so decoding follows setup ending partway through
  // the sequence.
  const auto feed = [&](DeviceHandle device, std::uint16_t flags, std::uint16_t vkey) {
    KeyboardEvent event;
    event.device = device;
    event.flags = flags;
    event.vkey = vkey;
    for (const PostedMessage& m : DecodeKeyboardEvent(event, core.KeypadSetupActive(), core.VotingActive(),
                                                      core.NumericMode()))
      core.Dispatch(m);
  };
  // The keypad's Enter is extended: neither its press nor its release is a setup release.
  feed(kKeypad1, kRiKeyE0, 0x0D);
  feed(kKeypad1, kRiKeyE0 | kRiKeyBreak, 0x0D);
  feed(kKeypad1, kRiKeyMake, '5');
  EXPECT_EQ(core.KeypadSetupStep(), SetupStep::kJudge1);
  // A plain release of keypad 5 (0x65) is the first key that binds.
  feed(kKeypad1, kRiKeyBreak, 0x65);
  EXPECT_EQ(core.JudgeDevices()[0], kKeypad1);
  feed(kMainKeyboard, kRiKeyBreak, 'A');
  EXPECT_EQ(core.KeypadSetupStep(), SetupStep::kComplete);
  feed(0x777, kRiKeyBreak, 'A');  // setup is no longer active: nothing is posted
  EXPECT_EQ(core.MainKeyboardDevice(), kMainKeyboard);
}

}  // namespace
}  // namespace jurex::test
