// Which keyboard may type into the console's windows, in each stage of an evening.
#include <functional>

#include "core/KeypadDecoder.h"
#include "tests/core/CoreFixture.h"

namespace jurex::test {
namespace {

constexpr std::uint16_t kVkReturnKey = 0x0D;
constexpr DeviceHandle kStranger = 0x300;  // a keyboard that is never bound

// Makes the fixture's core and StartVoting public, so plain TEST bodies and the table's lambdas
// can drive a fresh instance.
class OperatorKeys : public CoreFixture {
 public:
  using CoreFixture::core;
  using CoreFixture::StartVoting;
  // testing::Test declares TestBody pure virtual; this empty body lets the table test construct
  // OperatorKeys directly, one per case.
  void TestBody() override {}
  // boxOpen defaults to false. In the table an open box can change the answer: during voting the
  // operator's space bar reaches the windows only under a box.
  bool Reaches(DeviceHandle device, std::uint16_t vkey, bool boxOpen = false) {
    return core.OrdinaryKeyReachesWindows(device, vkey, boxOpen);
  }
};

TEST(OperatorKeysTable, EachStageOfTheEvening) {
  struct Case {
    const char* stage;
    std::function<void(OperatorKeys&)> arrange;
    DeviceHandle device;
    std::uint16_t vkey;
    bool boxOpen;
    bool reaches;
  };
  // Each stage builds its state from scratch on a new fixture; inSetup leaves keypad setup running
  // with kKeypad1 already bound, which the table treats as a judge bound already.
  const auto settings = [](OperatorKeys& t) { t.core.ApplySettings(Settings(3)); };
  const auto inSetup = [](OperatorKeys& t) {
    t.core.ApplySettings(Settings(3));
    t.core.OnSetupKeypads();
    t.core.OnKeypadSetup(kKeypad1);
  };
  const auto voting = [](OperatorKeys& t) { t.StartVoting(Settings(3)); };
  // Removing the operator's keyboard after voting has begun lets another keyboard type, while
  // judges' keypads stay blocked.
  const auto operatorGone = [](OperatorKeys& t) {
    t.StartVoting(Settings(3));
    t.core.OnKeyboardDeviceChange(DeviceRemoved(kMainKeyboard));
  };
  const Case cases[] = {
      {"before setup: any keyboard", settings, kKeypad1, kVkReturnKey, false, true},
      {"before setup: a keyboard the source cannot place", settings, kNoDevice, kVkReturnKey, false, true},
      {"before setup: a space bar", settings, kStranger, kVkSpace, false, true},
      {"setup: every key binds", inSetup, kStranger, kVkReturnKey, false, false},
      {"setup: a judge bound already", inSetup, kKeypad1, kVkReturnKey, true, false},
      {"setup, under a box: a keyboard not yet bound", inSetup, kStranger, kVkReturnKey, true, true},
      {"setup, under a box: a key the source cannot place", inSetup, kNoDevice, kVkReturnKey, true, false},
      {"voting: the operator's Return", voting, kMainKeyboard, kVkReturnKey, false, true},
      {"voting: the operator's space bar resets instead", voting, kMainKeyboard, kVkSpace, false, false},
      {"voting, under a box: the operator's space bar", voting, kMainKeyboard, kVkSpace, true, true},
      {"voting: a judge's Enter", voting, kKeypad2, kVkReturnKey, false, false},
      {"voting, under a box: a judge's Enter", voting, kKeypad3, kVkReturnKey, true, false},
      {"voting: a keyboard never bound", voting, kStranger, kVkReturnKey, true, false},
      {"voting: a key the source cannot place", voting, kNoDevice, kVkReturnKey, true, false},
      {"operator's keyboard unplugged: another keyboard", operatorGone, kStranger, kVkReturnKey, true, true},
      {"operator's keyboard unplugged: a judge's keypad", operatorGone, kKeypad1, kVkReturnKey, true, false},
  };
  for (const Case& c : cases) {
    // A new fixture per case keeps one stage's bindings and mode from leaking into the next.
    OperatorKeys t;
    c.arrange(t);
    EXPECT_EQ(t.Reaches(c.device, c.vkey, c.boxOpen), c.reaches) << c.stage;
  }
}

// After the operator's keyboard is unplugged, the next keyboard's Return press yields no messages
// and becomes the main keyboard. That key is held back until its release, so the press that made
// the binding does not also reach the windows.
TEST_F(OperatorKeys, TheKeyThatBindsAReplacedOperatorKeyboardIsNotTyped) {
  StartVoting(Settings(3));
  core.OnKeyboardDeviceChange(DeviceRemoved(kMainKeyboard));
  const KeyboardEvent press{kRimTypeKeyboard, kStranger, kRiKeyMake, kVkReturnKey};
  EXPECT_TRUE(core.MessagesOf(press).empty());
  // ASSERT, because the remaining checks only make sense if kStranger became the main keyboard.
  ASSERT_EQ(core.MainKeyboardDevice(), kStranger);
  EXPECT_FALSE(Reaches(kStranger, kVkReturnKey));
  // Its release ends the binding key; the keyboard types from then on.
  core.MessagesOf(KeyboardEvent{kRimTypeKeyboard, kStranger, kRiKeyBreak, kVkReturnKey});
  EXPECT_TRUE(Reaches(kStranger, kVkReturnKey));
}

// Settings(2) seats two judges, so kKeypad2 is a judge's keypad and kKeypad3 is not.
TEST_F(OperatorKeys, AJudgesKeypadIsKnownAsSuch) {
  StartVoting(Settings(2));
  EXPECT_TRUE(core.IsJudgeKeypad(kKeypad2));
  EXPECT_FALSE(core.IsJudgeKeypad(kKeypad3));
  EXPECT_FALSE(core.IsJudgeKeypad(kMainKeyboard));
  EXPECT_FALSE(core.IsJudgeKeypad(kNoDevice));
}

}  // namespace
}  // namespace jurex::test
