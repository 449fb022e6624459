#include <gtest/gtest.h>

#include <vector>

#include "core/KeypadDecoder.h"

namespace jurex {
namespace {

constexpr DeviceHandle kDevice = 0x5a5a;
constexpr std::uint16_t kRelease = kRiKeyBreak;
constexpr std::uint16_t kPress = kRiKeyMake;
constexpr std::uint16_t kExtendedPress = kRiKeyE0;
constexpr std::uint16_t kExtendedRelease = kRiKeyE0 | kRiKeyBreak;

std::vector<PostedMessage> Decode(std::uint16_t vkey, std::uint16_t flags, bool setup, bool voting, bool numeric,
                                  std::uint32_t type = kRimTypeKeyboard) {
  KeyboardEvent event;
  event.type = type;
  event.device = kDevice;
  event.flags = flags;
  event.vkey = vkey;
  const DecodedMessages decoded = DecodeKeyboardEvent(event, setup, voting, numeric);
  return {decoded.begin(), decoded.end()};
}

PostedMessage Key(KeypadCode code) { return {UWM_KEYPAD_KEY, kDevice, code}; }
const PostedMessage kSpace{UWM_KEYPAD_SPACE, kDevice, 0};
const PostedMessage kSetup{UWM_KEYPAD_SETUP, kDevice, 0};

struct KeyCase {
  std::uint16_t vkey;
  KeypadCode numeric;  // KC_NONE: nothing posted in numeric mode
  KeypadCode inOut;
  // The code posted in numeric mode for the key without the extended flag, where that differs:
  // the navigation keys a keypad sends with NumLock off.
  KeypadCode numericPosted = KC_NONE;
};

TEST(KeypadDecoder, KeyTablesOfBothModes) {
  const KeyCase cases[] = {
      {'0', 0, KC_INS},          {'5', 5, 0},          {'9', 9, 0},
      {kVkNumpad0, 0, KC_INS},   {0x65, 5, 0},         {kVkNumpad9, 9, 0},
      {kVkBack, KC_BACK, 0},     {kVkSubtract, KC_BACK, 0}, {kVkOemMinus, KC_BACK, 0},
      {kVkDecimal, KC_DEL, KC_DEL}, {kVkReturn, KC_ENTER, 0},
      {kVkInsert, KC_NONE, KC_INS, KC_NUMLOCK_OFF}, {kVkDelete, KC_NONE, KC_DEL, KC_NUMLOCK_OFF},
      {kVkOemPeriod, KC_NONE, KC_DEL},
      {kVkEnd, KC_NONE, 0, KC_NUMLOCK_OFF}, {kVkDown, KC_NONE, 0, KC_NUMLOCK_OFF},
      {kVkNext, KC_NONE, 0, KC_NUMLOCK_OFF},
      {kVkLeft, KC_NONE, 0, KC_NUMLOCK_OFF}, {kVkClear, KC_NONE, 0, KC_NUMLOCK_OFF},
      {kVkRight, KC_NONE, 0, KC_NUMLOCK_OFF}, {kVkHome, KC_NONE, 0, KC_NUMLOCK_OFF}, {kVkUp, KC_NONE, 0, KC_NUMLOCK_OFF},
      {kVkPrior, KC_NONE, 0, KC_NUMLOCK_OFF},
      {'A', KC_NONE, 0}, {0x6B /* kVkAdd */, KC_NONE, 0},
      {0x2F, KC_NONE, 0},  // just below '0'
      {0x3A, KC_NONE, 0},  // just above '9'
      {0x5F, KC_NONE, 0},  // just below kVkNumpad0
      {0x6A /* kVkMultiply, just above kVkNumpad9 */, KC_NONE, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.vkey);
    EXPECT_EQ(NumericModeCode(c.vkey), c.numeric);
    EXPECT_EQ(InOutModeCode(c.vkey), c.inOut);

    const auto numeric = Decode(c.vkey, kRelease, false, true, true);
    const KeypadCode posted = c.numeric != KC_NONE ? c.numeric : c.numericPosted;
    if (posted == KC_NONE) {
      EXPECT_TRUE(numeric.empty());
    } else {
      EXPECT_EQ(numeric, std::vector<PostedMessage>{Key(posted)});
    }
    // In IN/OUT mode every key posts something.
    EXPECT_EQ(Decode(c.vkey, kRelease, false, true, false), std::vector<PostedMessage>{Key(c.inOut)});
  }
}

TEST(KeypadDecoder, OrdinaryKeysActOnReleaseExtendedKeysOnPress) {
  struct Case {
    std::uint16_t flags;
    bool posts;
  } cases[] = {
      {kRelease, true},   {kExtendedPress, true}, {kPress, false},
      {kExtendedRelease, false}, {kRiKeyE1, false}, {kRiKeyE1 | kRiKeyBreak, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(Decode(kVkReturn, c.flags, false, true, true).size(), c.posts ? 1u : 0u);
    EXPECT_EQ(Decode(kVkInsert, c.flags, false, true, false).size(), c.posts ? 1u : 0u);
  }
}

TEST(KeypadDecoder, SpaceBarPostsSpaceAfterItsKeyCode) {
  // Numeric mode: the space bar has no keypad code, only the space message.
  EXPECT_EQ(Decode(kVkSpace, kRelease, false, true, true), std::vector<PostedMessage>{kSpace});
  // IN/OUT mode: code 0 first, then the space message.
  EXPECT_EQ(Decode(kVkSpace, kRelease, false, true, false), (std::vector<PostedMessage>{Key(0), kSpace}));
  EXPECT_TRUE(Decode(kVkSpace, kPress, false, true, true).empty());
}

TEST(KeypadDecoder, SetupCountsOnlyOrdinaryReleases) {
  EXPECT_EQ(Decode('7', kRelease, true, false, true), std::vector<PostedMessage>{kSetup});
  EXPECT_EQ(Decode(kVkSpace, kRelease, true, false, true), std::vector<PostedMessage>{kSetup});
  // The keypad's Enter is extended: neither its press nor its release binds a keypad.
  EXPECT_TRUE(Decode(kVkReturn, kExtendedPress, true, false, true).empty());
  EXPECT_TRUE(Decode(kVkReturn, kExtendedRelease, true, false, true).empty());
  EXPECT_TRUE(Decode('7', kPress, true, false, true).empty());
}

TEST(KeypadDecoder, NothingWhenIdleOrNotAKeyboard) {
  EXPECT_TRUE(Decode('7', kRelease, false, false, true).empty());
  EXPECT_TRUE(Decode(kVkSpace, kRelease, false, false, false).empty());
  EXPECT_TRUE(Decode('7', kRelease, true, true, true, kRimTypeMouse).empty());
  EXPECT_TRUE(Decode('7', kRelease, true, true, true, 2 /* RIM_TYPEHID */).empty());
}

TEST(KeypadDecoder, SetupAndVotingTogetherYieldEveryMessageInOrder) {
  EXPECT_EQ(Decode(kVkSpace, kRelease, true, true, false), (std::vector<PostedMessage>{kSetup, Key(0), kSpace}));
}

TEST(KeypadDecoder, BlackoutKeyOnlyWhenAskedForAndAtItsRelease) {
  const auto decode = [](std::uint16_t vkey, std::uint16_t flags, bool setup, bool voting, bool numeric,
                         bool blackout) {
    KeyboardEvent event{kRimTypeKeyboard, kDevice, flags, vkey};
    const DecodedMessages decoded = DecodeKeyboardEvent(event, setup, voting, numeric, blackout);
    return std::vector<PostedMessage>(decoded.begin(), decoded.end());
  };
  const PostedMessage blackout{UWM_KEYPAD_BLACKOUT, kDevice, 0};
  // Without a competition B is what it always was: nothing in numeric votes, code 0 in IN/OUT votes.
  EXPECT_TRUE(decode(kVkB, kRelease, false, true, true, false).empty());
  EXPECT_EQ(decode(kVkB, kRelease, false, true, false, false), std::vector<PostedMessage>{Key(0)});
  // With one, its release blacks the screen out, before voting and in either mode as well.
  EXPECT_EQ(decode(kVkB, kRelease, false, false, true, true), std::vector<PostedMessage>{blackout});
  EXPECT_EQ(decode(kVkB, kRelease, false, true, true, true), std::vector<PostedMessage>{blackout});
  EXPECT_EQ(decode(kVkB, kRelease, false, true, false, true), (std::vector<PostedMessage>{blackout, Key(0)}));
  EXPECT_EQ(decode(kVkB, kRelease, true, false, true, true), (std::vector<PostedMessage>{kSetup, blackout}));
  // Pressed, held or extended, and other keys: nothing of it.
  EXPECT_TRUE(decode(kVkB, kPress, false, true, true, true).empty());
  EXPECT_TRUE(decode(kVkB, kExtendedRelease, false, true, true, true).empty());
  EXPECT_EQ(decode(kVkSpace, kRelease, false, true, true, true), std::vector<PostedMessage>{kSpace});
  EXPECT_TRUE(decode('N', kRelease, false, true, true, true).empty());
}

TEST(KeypadDecoder, ReviewKeysOnlyWhenAskedForAndAtTheirRelease) {
  const auto decode = [](std::uint16_t vkey, std::uint16_t flags, bool voting, bool numeric, bool review) {
    KeyboardEvent event{kRimTypeKeyboard, kDevice, flags, vkey};
    const DecodedMessages decoded = DecodeKeyboardEvent(event, false, voting, numeric, true, review);
    return std::vector<PostedMessage>(decoded.begin(), decoded.end());
  };
  const auto review = [](std::uint16_t vkey) { return PostedMessage{UWM_KEYPAD_REVIEW, kDevice, vkey}; };
  for (std::uint16_t vkey : {kVkLeft, kVkRight, kVkPrior, kVkNext, kVkA, kVkC, kVkG, kVkO, kVkR}) {
    SCOPED_TRACE(vkey);
    EXPECT_TRUE(IsReviewKey(vkey));
    // Without a competition asking for them: what they always were (nothing in numeric votes but
    // the keypad's NumLock-off keys, code 0 in IN/OUT votes).
    const std::vector<PostedMessage> plain = decode(vkey, kRelease, true, false, false);
    EXPECT_EQ(plain, std::vector<PostedMessage>{Key(0)});
    // Asked for: at the release, before voting and during it, in either mode.
    EXPECT_EQ(decode(vkey, kRelease, false, true, true), std::vector<PostedMessage>{review(vkey)});
    EXPECT_EQ(decode(vkey, kRelease, true, false, true), (std::vector<PostedMessage>{review(vkey), Key(0)}));
    EXPECT_TRUE(decode(vkey, kPress, false, true, true).empty());
  }
  // The arrows and page keys of the keyboard's own block are extended; its keypad's are not, and
  // tell a judge that NumLock is off as before.
  EXPECT_EQ(decode(kVkRight, kExtendedRelease, false, true, true), std::vector<PostedMessage>{review(kVkRight)});
  EXPECT_EQ(decode(kVkRight, kExtendedRelease, true, true, true), std::vector<PostedMessage>{review(kVkRight)});
  EXPECT_EQ(decode(kVkNext, kRelease, true, true, true),
            (std::vector<PostedMessage>{review(kVkNext), Key(KC_NUMLOCK_OFF)}));
  EXPECT_TRUE(decode(kVkRight, kExtendedPress, true, true, true).empty());
  // Other keys are not review keys.
  for (std::uint16_t vkey : {kVkB, kVkSpace, kVkUp, kVkDown, kVkHome, std::uint16_t{'7'}, std::uint16_t{'Q'}})
    EXPECT_FALSE(IsReviewKey(vkey)) << vkey;
  EXPECT_EQ(decode(kVkSpace, kRelease, true, true, true), std::vector<PostedMessage>{kSpace});
}

TEST(KeypadDecoder, NumLockOffKeypadInBothModes) {
  // With NumLock off the keypad's 0 and point report Insert and Delete, its 1 reports End: in
  // numeric mode that is told, at the key's release; the extended navigation keys mean nothing.
  for (std::uint16_t vkey : {kVkInsert, kVkDelete, kVkEnd}) {
    SCOPED_TRACE(vkey);
    EXPECT_EQ(Decode(vkey, kRelease, false, true, true), std::vector<PostedMessage>{Key(KC_NUMLOCK_OFF)});
    EXPECT_TRUE(Decode(vkey, kPress, false, true, true).empty());
    EXPECT_TRUE(Decode(vkey, kExtendedPress, false, true, true).empty());
    EXPECT_EQ(Decode(vkey, kRelease, true, false, true), std::vector<PostedMessage>{kSetup});  // binds as any key
  }
  EXPECT_EQ(Decode(kVkInsert, kRelease, false, true, false), std::vector<PostedMessage>{Key(KC_INS)});
  EXPECT_EQ(Decode(kVkDelete, kRelease, false, true, false), std::vector<PostedMessage>{Key(KC_DEL)});
  // The separate Insert key is extended and acts at its press.
  EXPECT_EQ(Decode(kVkInsert, kExtendedPress, false, true, false), std::vector<PostedMessage>{Key(KC_INS)});
}

}  // namespace
}  // namespace jurex
