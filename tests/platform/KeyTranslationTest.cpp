// Key translation of the evdev and X11 sources, and the evdev per-device state (Linux only).
#include <gtest/gtest.h>
#include <libevdev/libevdev.h>
#include <linux/input-event-codes.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "core/KeypadDecoder.h"
#include "platform/evdev/EvdevAccess.h"
#include "platform/evdev/EvdevKeyState.h"
#include "platform/keymap/EvdevKeymap.h"
#include "platform/keymap/VirtualKeyNames.h"
#include "platform/x11/X11Keymap.h"

namespace jurex {
namespace {

// A short name for the extended-key prefix flag keeps the table rows on one line.
constexpr std::uint16_t E0 = kRiKeyE0;

struct TranslationCase {
  std::uint16_t code;
  bool numLock;
  TranslatedKey expected;
};

TEST(EvdevKeymap, TranslatesKeysIntoVirtualKeysAndPrefixFlags) {
  const TranslationCase cases[] = {
      // The keypad with NumLock on: digits and point, no prefix.
      {KEY_KP0, true, {kVkNumpad0, 0}},
      {KEY_KP1, true, {kVkNumpad1, 0}},
      {KEY_KP5, true, {kVkNumpad5, 0}},
      {KEY_KP9, true, {kVkNumpad9, 0}},
      {KEY_KPDOT, true, {kVkDecimal, 0}},
      // The keypad with NumLock off: the navigation keys, still without the E0 prefix.
      {KEY_KP0, false, {kVkInsert, 0}},
      {KEY_KP1, false, {kVkEnd, 0}},
      {KEY_KP2, false, {kVkDown, 0}},
      {KEY_KP3, false, {kVkNext, 0}},
      {KEY_KP4, false, {kVkLeft, 0}},
      {KEY_KP5, false, {kVkClear, 0}},
      {KEY_KP6, false, {kVkRight, 0}},
      {KEY_KP7, false, {kVkHome, 0}},
      {KEY_KP8, false, {kVkUp, 0}},
      {KEY_KP9, false, {kVkPrior, 0}},
      {KEY_KPDOT, false, {kVkDelete, 0}},
      // Keypad keys that NumLock leaves alone.
      {KEY_KPENTER, true, {kVkReturn, E0}},
      {KEY_KPENTER, false, {kVkReturn, E0}},
      {KEY_KPSLASH, false, {kVkDivide, E0}},
      {KEY_KPMINUS, false, {kVkSubtract, 0}},
      {KEY_KPPLUS, true, {kVkAdd, 0}},
      {KEY_KPASTERISK, true, {kVkMultiply, 0}},
      {KEY_NUMLOCK, true, {kVkNumLock, 0}},
      // The separate navigation block and the right-hand modifiers carry E0.
      {KEY_INSERT, true, {kVkInsert, E0}},
      {KEY_DELETE, false, {kVkDelete, E0}},
      {KEY_HOME, true, {kVkHome, E0}},
      {KEY_END, true, {kVkEnd, E0}},
      {KEY_PAGEUP, true, {kVkPrior, E0}},
      {KEY_PAGEDOWN, true, {kVkNext, E0}},
      {KEY_LEFT, true, {kVkLeft, E0}},
      {KEY_UP, true, {kVkUp, E0}},
      {KEY_RIGHT, true, {kVkRight, E0}},
      {KEY_DOWN, true, {kVkDown, E0}},
      {KEY_RIGHTCTRL, true, {kVkControl, E0}},
      {KEY_RIGHTALT, true, {kVkMenu, E0}},
      {KEY_LEFTCTRL, true, {kVkControl, 0}},
      {KEY_LEFTALT, true, {kVkMenu, 0}},
      {KEY_RIGHTSHIFT, true, {kVkShift, 0}},
      {KEY_PAUSE, true, {kVkPause, kRiKeyE1}},
      // The main block.
      {KEY_0, true, {'0', 0}},
      {KEY_1, false, {'1', 0}},
      {KEY_9, true, {'9', 0}},
      {KEY_A, true, {'A', 0}},
      {KEY_Z, true, {'Z', 0}},
      {KEY_MINUS, true, {kVkOemMinus, 0}},
      {KEY_DOT, true, {kVkOemPeriod, 0}},
      {KEY_BACKSPACE, true, {kVkBack, 0}},
      {KEY_ENTER, true, {kVkReturn, 0}},
      {KEY_SPACE, true, {kVkSpace, 0}},
      {KEY_ESC, true, {kVkEscape, 0}},
      {KEY_F1, true, {kVkF1, 0}},
      {KEY_F12, true, {static_cast<std::uint16_t>(kVkF1 + 11), 0}},
      {KEY_F24, true, {static_cast<std::uint16_t>(kVkF1 + 23), 0}},
      // Keys without a virtual key of their own.
      {KEY_KPEQUAL, true, {kUnknownVirtualKey, 0}},
      {KEY_PROG1, true, {kUnknownVirtualKey, 0}},
  };
  // TranslatedKey is compared whole, so a wrong prefix flag fails just as a wrong virtual key
  // does. The message prints both fields in hex.
  for (const TranslationCase& c : cases) {
    const TranslatedKey got = TranslateEvdevKey(c.code, c.numLock);
    EXPECT_EQ(got, c.expected) << "code " << c.code << " numLock " << c.numLock << ": got vkey 0x" << std::hex
                               << got.vkey << " flags " << got.flags;
  }
}

TEST(EvdevKeymap, OnlyTheElevenKeypadKeysDependOnNumLock) {
  int dependent = 0;
  // Every code below KEY_MAX is checked. A code not marked as NumLock-dependent must translate the
  // same either way, and a marked one must change its virtual key. The count of 11 matches KP0 to
  // KP9 and KPDOT in the table above.
  for (std::uint16_t code = 0; code < KEY_MAX; ++code) {
    if (!IsNumLockDependentKey(code)) {
      EXPECT_EQ(TranslateEvdevKey(code, true), TranslateEvdevKey(code, false)) << code;
      continue;
    }
    ++dependent;
    EXPECT_NE(TranslateEvdevKey(code, true).vkey, TranslateEvdevKey(code, false).vkey) << code;
  }
  EXPECT_EQ(dependent, 11);
}

TEST(EvdevKeymap, TellsKeyboardKeysFromOtherButtons) {
  // Keys outside the usual layout, such as KEY_OK and KEY_MACRO1, still count as keyboard keys.
  // KEY_RESERVED and mouse, joystick, touch and gamepad buttons do not.
  for (std::uint16_t code : {KEY_ESC, KEY_KP0, KEY_KPENTER, KEY_F24, KEY_OK, KEY_MACRO1})
    EXPECT_TRUE(IsKeyboardKeyCode(code)) << code;
  for (std::uint16_t code : {KEY_RESERVED, BTN_LEFT, BTN_JOYSTICK, BTN_TOUCH, BTN_DPAD_UP, BTN_TRIGGER_HAPPY})
    EXPECT_FALSE(IsKeyboardKeyCode(code)) << code;
}

TEST(X11Keymap, XKeycodesAreEvdevCodesPlusEight) {
  EXPECT_EQ(EvdevCodeOfX11Keycode(8 + KEY_KP7), KEY_KP7);
  EXPECT_EQ(EvdevCodeOfX11Keycode(9), KEY_ESC);
  // Keycode 255, the largest one kept, gives 247. Keycodes below 8 or above 255 have no evdev
  // code.
  EXPECT_EQ(EvdevCodeOfX11Keycode(255), 247);
  EXPECT_EQ(EvdevCodeOfX11Keycode(7), std::nullopt);
  EXPECT_EQ(EvdevCodeOfX11Keycode(256), std::nullopt);
}

// What the judging decoder makes of translated keys: ordinary keys act when released, extended
// keys when pressed, and a keypad with NumLock off types no digits.
struct DecodeCase {
  const char* what;
  std::uint16_t code;
  bool numLock;
  bool released;
  bool numericMode;
  std::optional<KeypadCode> posted;  // UWM_KEYPAD_KEY's code, or nothing posted
};

TEST(EvdevKeymap, TranslatedKeysDecodeAsTheJudgingRulesExpect) {
  const DecodeCase cases[] = {
      {"keypad 7 released", KEY_KP7, true, true, true, 7},
      {"keypad 7 pressed", KEY_KP7, true, false, true, std::nullopt},
      {"keypad Enter pressed", KEY_KPENTER, true, false, true, KC_ENTER},
      {"keypad Enter released", KEY_KPENTER, true, true, true, std::nullopt},
      {"main Enter released", KEY_ENTER, true, true, true, KC_ENTER},
      {"main Enter pressed", KEY_ENTER, true, false, true, std::nullopt},
      {"keypad point", KEY_KPDOT, true, true, true, KC_DEL},
      {"keypad minus", KEY_KPMINUS, false, true, true, KC_BACK},
      {"main minus", KEY_MINUS, true, true, true, KC_BACK},
      {"backspace", KEY_BACKSPACE, true, true, true, KC_BACK},
      // With NumLock off the keypad's digits and point are lost keys, which the judge is told of;
      // the separate navigation keys (extended) mean nothing.
      {"NumLock off: keypad 7", KEY_KP7, false, true, true, KC_NUMLOCK_OFF},
      {"NumLock off: keypad 0", KEY_KP0, false, true, true, KC_NUMLOCK_OFF},
      {"NumLock off: keypad point", KEY_KPDOT, false, true, true, KC_NUMLOCK_OFF},
      {"separate Home pressed", KEY_HOME, true, false, true, std::nullopt},
      {"separate Delete pressed", KEY_DELETE, false, false, true, std::nullopt},
      {"NumLock off: keypad Enter", KEY_KPENTER, false, false, true, KC_ENTER},
      {"NumLock off, IN/OUT: keypad 0 is IN", KEY_KP0, false, true, false, KC_INS},
      {"NumLock off, IN/OUT: keypad point is OUT", KEY_KPDOT, false, true, false, KC_DEL},
      {"NumLock on, IN/OUT: keypad 0 is IN", KEY_KP0, true, true, false, KC_INS},
      {"IN/OUT: separate Insert pressed", KEY_INSERT, true, false, false, KC_INS},
      {"IN/OUT: separate Delete released", KEY_DELETE, true, true, false, std::nullopt},
  };
  for (const DecodeCase& c : cases) {
    // Device handle 42 goes in through MakeKeyEvent and must come back as each keypad message's
    // wParam. The lParam carries the keypad code.
    const KeyboardEvent event = MakeKeyEvent(42, TranslateEvdevKey(c.code, c.numLock), c.released);
    const DecodedMessages messages = DecodeKeyboardEvent(event, false, true, c.numericMode);
    // This stays empty when no UWM_KEYPAD_KEY is posted. If several are posted, the last one wins.
    std::optional<KeypadCode> posted;
    for (const PostedMessage& m : messages)
      if (m.message == UWM_KEYPAD_KEY) {
        EXPECT_EQ(m.wParam, 42u) << c.what;
        posted = static_cast<KeypadCode>(m.lParam);
      }
    EXPECT_EQ(posted, c.posted) << c.what;
  }
}

TEST(EvdevKeyState, PressesRepeatsAndReleasesBecomeEvents) {
  // Device 7, with the second argument true, starts with NumLock on, which is why KP1 later reads
  // as kVkNumpad1 before any toggle.
  EvdevKeyState state(7, true);
  const std::optional<KeyboardEvent> press = state.OnInputEvent(EV_KEY, KEY_KPENTER, 1);
  const std::optional<KeyboardEvent> repeat = state.OnInputEvent(EV_KEY, KEY_KPENTER, 2);
  const std::optional<KeyboardEvent> release = state.OnInputEvent(EV_KEY, KEY_KPENTER, 0);
  EXPECT_EQ(press, (KeyboardEvent{kRimTypeKeyboard, 7, E0, kVkReturn}));
  EXPECT_EQ(repeat, press);  // an automatic repeat is one more press
  // The release keeps the E0 prefix and adds kRiKeyBreak.
  EXPECT_EQ(release, (KeyboardEvent{kRimTypeKeyboard, 7, E0 | kRiKeyBreak, kVkReturn}));
}

TEST(EvdevKeyState, IgnoresWhatIsNotAKeyboardKey) {
  EvdevKeyState state(7, true);
  EXPECT_FALSE(state.OnInputEvent(EV_SYN, SYN_REPORT, 0));
  EXPECT_FALSE(state.OnInputEvent(EV_MSC, MSC_SCAN, 0x70059));
  EXPECT_FALSE(state.OnInputEvent(EV_KEY, BTN_LEFT, 1));
  EXPECT_FALSE(state.OnInputEvent(EV_REL, REL_X, 3));
  // Value 3 is neither press, repeat nor release, so even a keyboard key like KEY_A gives nothing.
  EXPECT_FALSE(state.OnInputEvent(EV_KEY, KEY_A, 3));
}

TEST(EvdevKeyState, NumLockFollowsTheLedAndTheKeyboardsOwnNumLockKey) {
  EvdevKeyState state(1, true);
  // The probe sends releases (value 0), so it builds up no held-key state. Its virtual key shows
  // which NumLock state is in force.
  auto vkeyOfKp1 = [&] { return state.OnInputEvent(EV_KEY, KEY_KP1, 0)->vkey; };
  EXPECT_EQ(vkeyOfKp1(), kVkNumpad1);

  // The NumLock key is reported, then toggles; its repeats do not toggle again.
  EXPECT_EQ(state.OnInputEvent(EV_KEY, KEY_NUMLOCK, 1)->vkey, kVkNumLock);
  // The repeat and the release leave NumLock toggled only once, by the press.
  state.OnInputEvent(EV_KEY, KEY_NUMLOCK, 2);
  state.OnInputEvent(EV_KEY, KEY_NUMLOCK, 0);
  EXPECT_FALSE(state.NumLock());
  EXPECT_EQ(vkeyOfKp1(), kVkEnd);

  // The LED, set by whoever owns the keyboard (perhaps after NumLock on another keyboard), wins.
  state.OnInputEvent(EV_LED, LED_NUML, 1);
  EXPECT_EQ(vkeyOfKp1(), kVkNumpad1);
  state.OnInputEvent(EV_LED, LED_CAPSL, 0);
  EXPECT_EQ(vkeyOfKp1(), kVkNumpad1);
  state.OnInputEvent(EV_LED, LED_NUML, 0);
  EXPECT_EQ(vkeyOfKp1(), kVkEnd);
}

// libevdev_next_event played from a script: each call takes the next answer and records the flags.
struct ScriptedEvdev {
  struct Answer {
    int status;
    std::uint16_t type = 0, code = 0;
    std::int32_t value = 0;
  };
  std::vector<Answer> answers;
  std::vector<unsigned> flags;
  int operator()(unsigned readFlags, input_event& ev) {
    flags.push_back(readFlags);
    // Once the script runs out, every call returns -EAGAIN, so a reader that keeps going stops
    // there.
    if (flags.size() > answers.size()) return -EAGAIN;
    const Answer& a = answers[flags.size() - 1];
    ev.type = a.type;
    ev.code = a.code;
    ev.value = a.value;
    return a.status;
  }
};

TEST(EvdevKeyState, ReadsUntilDrainedAndTakesTheReplayAfterDroppedEvents) {
  constexpr int kOk = LIBEVDEV_READ_STATUS_SUCCESS, kSync = LIBEVDEV_READ_STATUS_SYNC;
  ScriptedEvdev evdev{{{kOk, EV_KEY, KEY_KP1, 1},
                       {kSync, EV_SYN, SYN_DROPPED, 0},
                       {kSync, EV_KEY, KEY_KP1, 0},  // its release was dropped: replayed
                       {kSync, EV_SYN, SYN_REPORT, 0},
                       {-EAGAIN},
                       {-EAGAIN}},
                      {}};
  EvdevKeyState state(7, true);
  std::vector<KeyboardEvent> events;
  // True means the device is still there after the read.
  EXPECT_TRUE(state.ReadEvents(std::ref(evdev), [&](const KeyboardEvent& e) { events.push_back(e); }));
  EXPECT_EQ(events, (std::vector<KeyboardEvent>{{kRimTypeKeyboard, 7, kRiKeyMake, kVkNumpad1},
                                                {kRimTypeKeyboard, 7, kRiKeyBreak, kVkNumpad1}}));
  constexpr unsigned kNormal = LIBEVDEV_READ_FLAG_NORMAL, kSyncing = LIBEVDEV_READ_FLAG_SYNC;
  // The first read and the one that returns SYN_DROPPED use normal flags. From the first sync
  // status on, the reader uses sync flags until -EAGAIN ends the replay. One more normal read then
  // meets the second scripted -EAGAIN and stops, giving six calls in all.
  EXPECT_EQ(evdev.flags, (std::vector<unsigned>{kNormal, kNormal, kSyncing, kSyncing, kSyncing, kNormal}));

  // -ENODEV after a normal event means unplugged, so ReadEvents returns false.
  ScriptedEvdev unplugged{{{kOk, EV_KEY, KEY_KP1, 0}, {-ENODEV}}, {}};
  EXPECT_FALSE(state.ReadEvents(std::ref(unplugged), [](const KeyboardEvent&) {}));
}

// A read interrupted by a signal (-EINTR) is made again, with the same flags; nothing to read
// (-EAGAIN) ends the read with the device still there. Only other errors mean the device is gone.
TEST(EvdevKeyState, InterruptedOrEmptyReadsAreNoUnplug) {
  constexpr int kOk = LIBEVDEV_READ_STATUS_SUCCESS, kSync = LIBEVDEV_READ_STATUS_SYNC;
  constexpr unsigned N = LIBEVDEV_READ_FLAG_NORMAL, S = LIBEVDEV_READ_FLAG_SYNC;
  const KeyboardEvent press{kRimTypeKeyboard, 7, kRiKeyMake, kVkNumpad1};
  const KeyboardEvent release{kRimTypeKeyboard, 7, kRiKeyBreak, kVkNumpad1};
  struct Case {
    const char* what;
    std::vector<ScriptedEvdev::Answer> answers;  // then -EAGAIN
    bool stillThere;
    std::vector<KeyboardEvent> events;
    std::vector<unsigned> flags;
  } const cases[] = {
      {"nothing to read", {{-EAGAIN}}, true, {}, {N}},
      {"interrupted, then read again", {{-EINTR}, {kOk, EV_KEY, KEY_KP1, 1}, {-EINTR}}, true, {press}, {N, N, N, N}},
      {"interrupted in the replay",
       {{kOk, EV_KEY, KEY_KP1, 1}, {kSync, EV_SYN, SYN_DROPPED, 0}, {-EINTR}, {kSync, EV_KEY, KEY_KP1, 0}},
       true,
       {press, release},
       {N, N, S, S, S, N}},
      {"unplugged", {{kOk, EV_KEY, KEY_KP1, 1}, {-ENODEV}}, false, {press}, {N, N}},
      {"unplugged in the replay", {{kSync, EV_SYN, SYN_DROPPED, 0}, {-ENODEV}}, false, {}, {N, S}},
      {"unreadable", {{-EIO}}, false, {}, {N}},
      {"unreadable in the replay", {{kSync, EV_SYN, SYN_DROPPED, 0}, {-EINVAL}}, false, {}, {N, S}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh script and state, so the recorded flags cover the whole read from its
    // start.
    ScriptedEvdev evdev{c.answers, {}};
    EvdevKeyState state(7, true);
    std::vector<KeyboardEvent> events;
    EXPECT_EQ(state.ReadEvents(std::ref(evdev), [&](const KeyboardEvent& e) { events.push_back(e); }), c.stillThere)
        << c.what;
    EXPECT_EQ(events, c.events) << c.what;
    // The flags log shows the retries: each -EINTR costs one extra call with the same flags as the
    // call it repeats.
    EXPECT_EQ(evdev.flags, c.flags) << c.what;
  }
}

// Found by fuzzing: NumLock pressed twice while events were dropped, the LED back where it was and
// the key held. The replayed NumLock key toggled NumLock against its LED, so the keypad's digits
// typed nothing until the LED changed again.
TEST(EvdevKeyState, AReplayedNumLockKeyDoesNotToggleOnlyTheReplayedLedSets) {
  constexpr int kSync = LIBEVDEV_READ_STATUS_SYNC;
  // The replay after a drop reports NumLock held. NumLock stays on because a replayed key does not
  // toggle it.
  ScriptedEvdev heldAgain{{{kSync, EV_SYN, SYN_DROPPED, 0}, {kSync, EV_KEY, KEY_NUMLOCK, 1}, {kSync, EV_SYN, SYN_REPORT, 0}},
                          {}};
  EvdevKeyState state(7, true);
  EXPECT_TRUE(state.ReadEvents(std::ref(heldAgain), [](const KeyboardEvent&) {}));
  EXPECT_TRUE(state.NumLock());

  // Here the replay releases NumLock and turns its LED off, and only the LED event switches
  // NumLock off.
  ScriptedEvdev ledChanged{{{kSync, EV_SYN, SYN_DROPPED, 0}, {kSync, EV_KEY, KEY_NUMLOCK, 0}, {kSync, EV_LED, LED_NUML, 0}},
                           {}};
  EXPECT_TRUE(state.ReadEvents(std::ref(ledChanged), [](const KeyboardEvent&) {}));
  EXPECT_FALSE(state.NumLock());
}

TEST(EvdevKeyState, KeyboardsAreDevicesWithDigitsEnterOrSpace) {
  auto with = [](std::vector<std::uint16_t> keys) {
    // LooksLikeKeyboard is handed a predicate saying whether a key code exists on the device. The
    // lambda builds one from a fixed list.
    return LooksLikeKeyboard([keys](std::uint16_t code) {
      return std::find(keys.begin(), keys.end(), code) != keys.end();
    });
  };
  EXPECT_TRUE(with({KEY_KP0, KEY_KP1, KEY_KPENTER, KEY_NUMLOCK}));  // a numeric keypad
  EXPECT_TRUE(with({KEY_A, KEY_1, KEY_SPACE}));                     // a full keyboard
  EXPECT_FALSE(with({KEY_POWER}));                                  // the power button
  EXPECT_FALSE(with({KEY_BRIGHTNESSUP, KEY_BRIGHTNESSDOWN}));       // video bus
  EXPECT_FALSE(with({BTN_LEFT, BTN_RIGHT}));                        // a mouse
}

TEST(EvdevAccess, NamesThePermissionWhenKeyboardsCannotBeRead) {
  // Two devices are refused with EACCES and none is readable as a keyboard. The message must name
  // both paths, the input group and a udev rule.
  const std::string denied = DescribeEvdevProblem(
      {{"/dev/input/event0", EACCES, false}, {"/dev/input/event1", EACCES, false}}, "/dev/input");
  EXPECT_NE(denied.find("permission denied for /dev/input/event0 /dev/input/event1"), std::string::npos) << denied;
  EXPECT_NE(denied.find("'input' group"), std::string::npos) << denied;
  EXPECT_NE(denied.find("udev rule"), std::string::npos) << denied;

  // One readable keyboard beside a refused device makes the description empty.
  EXPECT_EQ(DescribeEvdevProblem({{"/dev/input/event0", EACCES, false}, {"/dev/input/event1", 0, true}}, "/dev/input"),
            "");
  EXPECT_EQ(DescribeEvdevProblem({}, "/dev/input"), "No input devices were found in /dev/input.");
  EXPECT_EQ(DescribeEvdevProblem({{"/dev/input/event0", 0, false}, {"/dev/input/event1", 0, false}}, "/dev/input"),
            "None of the 2 input devices in /dev/input is a keyboard.");
  // A failure other than permission is named with its strerror text, and the group hint is left
  // out.
  const std::string other = DescribeEvdevProblem({{"/dev/input/event4", ENODEV, false}}, "/dev/input");
  EXPECT_NE(other.find("/dev/input/event4 (" + std::string(std::strerror(ENODEV)) + ")"), std::string::npos) << other;
  EXPECT_EQ(other.find("'input' group"), std::string::npos) << other;
}

TEST(EvdevAccess, KeyboardsRefusedBesideReadableOnesAreNamedWithThePermission) {
  // Only refused devices marked as keyboards are named, and both EACCES and EPERM count as a
  // denied permission. The readable one, the non-keyboard and the ENODEV device are left out.
  const std::string some = DescribeUnreadableKeyboards({{"/dev/input/event2", 0, true},
                                                        {"/dev/input/event5", EACCES, true},
                                                        {"/dev/input/event6", EACCES, false},  // no keyboard
                                                        {"/dev/input/event7", EPERM, true},
                                                        {"/dev/input/event8", ENODEV, true}});
  EXPECT_NE(some.find("permission denied for /dev/input/event5 /dev/input/event7."), std::string::npos) << some;
  EXPECT_NE(some.find("'input' group"), std::string::npos) << some;
  EXPECT_EQ(some.find("event6"), std::string::npos) << some;
  EXPECT_EQ(some.find("event8"), std::string::npos) << some;
  // A refused device that is no keyboard, next to a readable keyboard, gives an empty text.
  EXPECT_EQ(DescribeUnreadableKeyboards({{"/dev/input/event2", 0, true}, {"/dev/input/event3", EACCES, false}}), "");
}

TEST(EvdevAccess, KeyBitmapsFromSysfs) {
  struct Case {
    const char* what;
    const char* bitmap;
    int wordBits;
    bool keyboard;
  } const cases[] = {
      {"a full keyboard", "1000000000007 ff9f207ac14057ff febeffdfffefffff fffffffffffffffe", 64, true},
      // Backspace, keypad *, NumLock, keypad 7..0 and ., keypad Enter and /: no letter keys.
      {"a keypad alone", "5000fffa0 80000000004000", 64, true},
      {"the same keypad in 32-bit words", "5 fffa0 800000 4000", 32, true},
      {"the power button", "10000000000000 0", 64, false},
      {"a mouse", "1f0000 0 0 0 0", 64, false},
      {"nothing", "", 64, false},
      {"not a bitmap", "zz", 64, false},
  };
  // The same keypad written in 64-bit and in 32-bit words must give the same answer. Empty or
  // non-hex text gives false.
  for (const Case& c : cases) EXPECT_EQ(KeyBitmapLooksLikeKeyboard(c.bitmap, c.wordBits), c.keyboard) << c.what;
}

}  // namespace
}  // namespace jurex
