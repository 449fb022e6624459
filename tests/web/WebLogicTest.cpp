// The Qt-free rules of the judges' phones: what a phone may say, what the server reads of a request
// head, the join code and tokens with the limit on wrong tries, the keys a phone sends, and what a
// phone shows of the run.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/KeypadDecoder.h"
#include "platform/onscreen/OnScreenKeys.h"
#include "platform/web/HttpRequestHead.h"
#include "platform/web/PhoneKeys.h"
#include "platform/web/PhoneMessage.h"
#include "platform/web/PhonePairing.h"
#include "platform/web/PhoneScreen.h"
#include "tests/core/CoreFixture.h"

namespace jurex {
namespace {

using namespace std::chrono_literals;

// --- Messages ---

TEST(PhoneMessageParse, ExactFormsOnly) {
  // Each case pairs a phone's text with what the parser must make of it; an empty optional means
  // the text is refused as a whole.
  struct Case {
    std::string text;
    std::optional<PhoneMessage> expected;
  };
  // Each refused form differs from an accepted one in a single respect: digit count, letter case,
  // an extra or doubled blank, a trailing newline, a key name outside the phone's set, or length.
  // The NUL case is built with an explicit length of 6 so the '\0' stays in the string instead of
  // ending the literal. The last case is one byte over kMaxPhoneMessage.
  const Case cases[] = {
      {"join 012345", JoinRequest{"012345"}},
      {"resume 0123456789abcdef0123456789abcdef", ResumeRequest{"0123456789abcdef0123456789abcdef"}},
      {"key 7", KeyTap{FindPhoneKey("7")}},
      {"key .", KeyTap{FindPhoneKey(".")}},
      {"key enter", KeyTap{FindPhoneKey("enter")}},
      {"key out", KeyTap{FindPhoneKey("out")}},
      {"join 12345", std::nullopt},        // five digits
      {"join 1234567", std::nullopt},      // seven
      {"join 12a456", std::nullopt},
      {"join  123456", std::nullopt},      // two blanks
      {"join 123456 ", std::nullopt},
      {"JOIN 123456", std::nullopt},
      {"join", std::nullopt},
      {"resume 0123456789ABCDEF0123456789abcdef", std::nullopt},  // upper case
      {"resume 0123456789abcdef0123456789abcde", std::nullopt},   // 31 digits
      {"key", std::nullopt},
      {"key 10", std::nullopt},
      {"key space", std::nullopt},
      {"key 7\n", std::nullopt},
      {std::string("key 7\0", 6), std::nullopt},
      {"", std::nullopt},
      {std::string(kMaxPhoneMessage + 1, 'x'), std::nullopt},
  };
  // SCOPED_TRACE puts the offending text into any failure message, since many cases share one
  // EXPECT.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParsePhoneMessage(c.text), c.expected);
  }
}

// --- Request heads ---

TEST(RequestHeadParse, WhatIsTakenAndWhatIsNot) {
  // upgrade and body default to false, so most rows leave them off; path is only checked for
  // complete heads and is left empty otherwise.
  struct Case {
    std::string bytes;
    HeadStatus status;
    std::string path;
    bool upgrade = false;
    bool body = false;
  };
  // Every complete case carries this one Host line, which is why the loop can check the same host
  // for all of them.
  const std::string host = "Host: 127.0.0.1:8742\r\n";
  // Among the complete heads, the query "?v=2" is dropped from the path, and the upgrade flag
  // needs both Upgrade (in any letter case) and a Connection list naming Upgrade. A Content-Length
  // of "000" counts as no body, while chunked transfer does. The two over-long heads show that the
  // size limit is checked before the end of the head is looked for.
  const Case cases[] = {
      {"GET / HTTP/1.1\r\n" + host + "\r\n", HeadStatus::kComplete, "/"},
      {"GET /keypad.js?v=2 HTTP/1.0\r\n" + host + "\r\n", HeadStatus::kComplete, "/keypad.js"},
      {"GET /ws HTTP/1.1\r\n" + host + "Upgrade: WebSocket\r\nConnection: keep-alive, Upgrade\r\n\r\n",
       HeadStatus::kComplete, "/ws", true},
      {"GET /ws HTTP/1.1\r\n" + host + "Upgrade: websocket\r\n\r\n", HeadStatus::kComplete, "/ws", false},
      {"POST / HTTP/1.1\r\n" + host + "Content-Length: 5\r\n\r\n", HeadStatus::kComplete, "/", false, true},
      {"POST / HTTP/1.1\r\n" + host + "Content-Length: 000\r\n\r\n", HeadStatus::kComplete, "/", false, false},
      {"POST / HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n", HeadStatus::kComplete, "/", false, true},
      // Not yet whole.
      {"GET / HTTP/1.1\r\n" + host, HeadStatus::kIncomplete, ""},
      {"", HeadStatus::kIncomplete, ""},
      // Too long, whether or not it would end later.
      {"GET / HTTP/1.1\r\nX: " + std::string(kMaxRequestHead, 'a'), HeadStatus::kTooLarge, ""},
      {"GET / HTTP/1.1\r\nX: " + std::string(kMaxRequestHead, 'a') + "\r\n\r\n", HeadStatus::kTooLarge, ""},
      // Not a head this server takes.
      {"GET / HTTP/1.1\r\n\r\n", HeadStatus::kMalformed, ""},                                 // no Host
      {"GET / HTTP/1.1\r\n" + host + host + "\r\n", HeadStatus::kMalformed, ""},             // two
      {"GET / HTTP/1.1\r\nHost:  \r\n\r\n", HeadStatus::kMalformed, ""},                     // empty
      {"GET / HTTP/2.0\r\n" + host + "\r\n", HeadStatus::kMalformed, ""},
      {"GET http://127.0.0.1/ HTTP/1.1\r\n" + host + "\r\n", HeadStatus::kMalformed, ""},
      {"GET * HTTP/1.1\r\n" + host + "\r\n", HeadStatus::kMalformed, ""},
      {"GET  / HTTP/1.1\r\n" + host + "\r\n", HeadStatus::kMalformed, ""},
      {"GET / HTTP/1.1\r\n" + host + " folded\r\n\r\n", HeadStatus::kMalformed, ""},
      {"GET / HTTP/1.1\r\n" + host + "X: a\rb\r\n\r\n", HeadStatus::kMalformed, ""},
      {"GET / HTTP/1.1\r\n" + host + "X: \x01\r\n\r\n", HeadStatus::kMalformed, ""},
      {"GET / HTTP/1.1\r\n" + host + "Bad Name: x\r\n\r\n", HeadStatus::kMalformed, ""},
      {"GET / HTTP/1.1\r\n" + host + "Content-Length: -1\r\n\r\n", HeadStatus::kMalformed, ""},
      {"GET /\x7f HTTP/1.1\r\n" + host + "\r\n", HeadStatus::kMalformed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 80));
    HttpRequestHead head;
    std::size_t length = 0;
    EXPECT_EQ(ParseRequestHead(c.bytes, head, length), c.status);
    // Incomplete, over-long or malformed heads fill nothing worth checking, so only complete ones
    // go on.
    if (c.status != HeadStatus::kComplete) continue;
    // length is the number of bytes the head used; each complete case ends at its blank line, so
    // it equals the whole input.
    EXPECT_EQ(length, c.bytes.size());
    EXPECT_EQ(head.path, c.path);
    EXPECT_EQ(head.host, "127.0.0.1:8742");
    EXPECT_EQ(head.upgradeWebSocket, c.upgrade);
    EXPECT_EQ(head.hasBody, c.body);
  }
}

TEST(RequestHeadParse, HostAndOriginMustNameThisServer) {
  const std::vector<std::string> hosts{"192.168.1.5:8742", "127.0.0.1:8742", "localhost:8742"};
  struct Case {
    std::string host, origin;
    bool hostAllowed, originAllowed;
  } const cases[] = {
      {"192.168.1.5:8742", "http://192.168.1.5:8742", true, true},
      {"localhost:8742", "http://localhost:8742", true, true},
      {"192.168.1.5:8742", "http://127.0.0.1:8742", true, false},  // another of its names
      {"192.168.1.5:8742", "https://192.168.1.5:8742", true, false},
      {"192.168.1.5:8742", "", true, false},
      {"192.168.1.5:8742", "null", true, false},
      {"evil.example:8742", "http://evil.example:8742", false, false},  // a name that points here
      {"192.168.1.5:80", "http://192.168.1.5:80", false, false},
      {"", "", false, false},
  };
  // Only host and origin are set, which are all that OriginAllowed is shown reading.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host + " " + c.origin);
    HttpRequestHead head;
    head.host = c.host;
    head.origin = c.origin;
    EXPECT_EQ(HostAllowed(c.host, hosts), c.hostAllowed);
    EXPECT_EQ(OriginAllowed(head, hosts), c.originAllowed);
  }
}

// --- Pairing ---

// A generator that hands out the bytes given, then counts on from the last.
PhonePairing::RandomBytes Bytes(std::vector<std::uint8_t> bytes) {
  // The bytes and the next index sit behind a shared pointer, so every copy of the returned
  // generator draws from the same position.
  auto state = std::make_shared<std::pair<std::vector<std::uint8_t>, std::size_t>>(std::move(bytes), 0);
  return [state](std::uint8_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, ++state->second) {
      // Past the given bytes it appends the last byte plus one, which wraps from 255 to 0 through
      // the uint8 cast. For example, {0x10} then yields 0x10, 0x11, 0x12 and so on.
      if (state->second >= state->first.size()) state->first.push_back(static_cast<std::uint8_t>(state->first.back() + 1));
      out[i] = state->first[state->second];
    }
  };
}

TEST(PhonePairingTest, JoinCodeIsSixDigitsEachValueAlike) {
  // 7 (little-endian) gives 000007; a draw at or above the last whole million of 2^32 is drawn again.
  EXPECT_EQ(PhonePairing(Bytes({7, 0, 0, 0})).JoinCode(), "000007");
  // FF FF FF FF is 4294967295, above the last whole million of 2^32 (4294000000), so it is
  // redrawn. The next four bytes, 0x000F4240, are 1000000, and 1000000 mod 1000000 gives "000000".
  EXPECT_EQ(PhonePairing(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x40, 0x42, 0x0F, 0x00, 9})).JoinCode(), "000000");
  // 0x000F423F is 999999, the highest code, drawn without a retry.
  EXPECT_EQ(PhonePairing(Bytes({0x3F, 0x42, 0x0F, 0x00})).JoinCode(), "999999");
}

class PairingFixture : public ::testing::Test {
 protected:
  // 0x0001E240 is 123456, the join code. The later bytes, from 0x10 on, feed the tokens.
  PhonePairing pairing{Bytes({0x40, 0xE2, 0x01, 0x00, 0x10})};  // 123456
  // A default time point; the tests move it by hand, so time never depends on the real clock.
  PhonePairing::Clock::time_point now{};
  using Kind = PhonePairing::Result::Kind;
};

TEST_F(PairingFixture, RightCodeGivesANewPhoneAndTokenWhichBringsItBack) {
  ASSERT_EQ(pairing.JoinCode(), "123456");
  const auto first = pairing.Join("192.168.1.20", "123456", now);
  const auto second = pairing.Join("192.168.1.21", "123456", now);
  ASSERT_EQ(first.kind, Kind::kAccepted);
  ASSERT_EQ(second.kind, Kind::kAccepted);
  // Phones are numbered from 1 in the order they join.
  EXPECT_EQ(first.phone, 1);
  EXPECT_EQ(second.phone, 2);
  for (const std::string& token : {first.token, second.token}) {
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
  }
  EXPECT_NE(first.token, second.token);
  // Resuming from another address still works: the token alone identifies the phone.
  EXPECT_EQ(pairing.Resume("10.0.0.9", first.token, now).phone, 1);
  EXPECT_EQ(pairing.Resume("10.0.0.9", second.token, now).phone, 2);

  // Removed by the operator: its token is void.
  pairing.Forget(1);
  EXPECT_EQ(pairing.Resume("10.0.0.9", first.token, now).kind, Kind::kWrong);
  // Another evening's console knows none of tonight's tokens, even with the same join code.
  PhonePairing tomorrow(Bytes({0x40, 0xE2, 0x01, 0x00, 0x10}));
  EXPECT_EQ(tomorrow.Resume("10.0.0.9", second.token, now).kind, Kind::kWrong);
}

TEST_F(PairingFixture, WrongTriesAreLimitedPerAddressThenItWaits) {
  const std::string phone = "192.168.1.20";
  // Four wrong tries, 5 s apart, stay under the limit.
  for (int i = 1; i < PhonePairing::kMaxWrongTries; ++i) {
    EXPECT_EQ(pairing.Join(phone, "000000", now).kind, Kind::kWrong);
    now += 5s;
  }
  // The fifth wrong try within the minute: the address waits a minute, the right code included.
  EXPECT_EQ(pairing.Join(phone, "000000", now).kind, Kind::kWrong);
  const auto waiting = pairing.Join(phone, "123456", now + 1s);
  EXPECT_EQ(waiting.kind, Kind::kWait);
  // The pause started at now and lasts 60 s; asked 1 s later, 59 s remain.
  EXPECT_EQ(waiting.waitSeconds, 59);
  // A resume from a waiting address is held back too, before its token is even looked at.
  EXPECT_EQ(pairing.Resume(phone, std::string(32, 'a'), now + 30s).kind, Kind::kWait);
  // Other addresses are not held up.
  EXPECT_EQ(pairing.Join("192.168.1.21", "123456", now).kind, Kind::kAccepted);
  // After the pause it may try again.
  EXPECT_EQ(pairing.Join(phone, "123456", now + 60s).kind, Kind::kAccepted);
}

TEST_F(PairingFixture, WrongTriesSpreadOverMoreThanAMinuteDoNotPause) {
  // At 15 s apart, the first and fifth of any five tries are a full 60 s apart, so they never fall
  // within one minute; fifteen such tries never pause the address.
  for (int i = 0; i < 3 * PhonePairing::kMaxWrongTries; ++i) {
    EXPECT_EQ(pairing.Join("192.168.1.20", "000000", now).kind, Kind::kWrong) << i;
    now += 15s;
  }
  EXPECT_EQ(pairing.Join("192.168.1.20", "123456", now).kind, Kind::kAccepted);
}

TEST_F(PairingFixture, ForgedTokensCountAsWrongTries) {
  // Well-formed but unknown tokens use up the same per-address allowance as wrong codes, so the
  // right code afterwards must wait.
  for (int i = 0; i < PhonePairing::kMaxWrongTries; ++i)
    EXPECT_EQ(pairing.Resume("192.168.1.20", "0123456789abcdef0123456789abcdef", now).kind, Kind::kWrong);
  EXPECT_EQ(pairing.Join("192.168.1.20", "123456", now).kind, Kind::kWait);
}

TEST_F(PairingFixture, AnIpv6DeviceCountsByItsNetwork) {
  // One device can take any address of its /64: they all count as one.
  const char* sameNetwork[] = {"2001:db8:1:2::1", "2001:db8:1:2::2", "2001:db8:1:2:aaaa::3",
                               "2001:0db8:0001:0002:ffff:ffff:ffff:ffff", "2001:DB8:1:2::5%wlan0"};
  // Letter case, leading zeros, a zone suffix such as "%wlan0" and the interface half all
  // disappear in the key, so these five wrong tries land on one address.
  for (const char* address : sameNetwork) EXPECT_EQ(pairing.Join(address, "000000", now).kind, Kind::kWrong);
  // Any address in the paused /64 waits.
  EXPECT_EQ(pairing.Join("2001:db8:1:2::99", "123456", now).kind, Kind::kWait);
  // The neighbouring /64 has a key of its own and joins at once.
  EXPECT_EQ(pairing.Join("2001:db8:1:3::1", "123456", now).kind, Kind::kAccepted);
  // An IPv4-mapped IPv6 address counts as the plain IPv4 address. An IPv6 key keeps the first four
  // groups without leading zeros, followed by "/64".
  EXPECT_EQ(PhonePairing::AddressKey("::ffff:192.168.1.7"), "192.168.1.7");
  EXPECT_EQ(PhonePairing::AddressKey("fd00::5"), "fd00:0:0:0::/64");
  EXPECT_EQ(PhonePairing::AddressKey("192.168.1.7"), "192.168.1.7");
}

TEST_F(PairingFixture, ManyAddressesTryingAtOnceStayBounded) {
  // Each index gives a distinct 10.x.y.z address, so this makes kMaxTrackedAddresses + 100
  // separate wrong tries; afterwards a new address must still be able to join.
  for (std::size_t i = 0; i < PhonePairing::kMaxTrackedAddresses + 100; ++i)
    pairing.Join("10." + std::to_string(i / 65536) + "." + std::to_string(i / 256 % 256) + "." + std::to_string(i % 256),
                 "000000", now);
  // Still answers, and the right code still joins.
  EXPECT_EQ(pairing.Join("192.168.1.20", "123456", now).kind, Kind::kAccepted);
}

// --- Keys ---

// Every key of the phone sends what the same key of a numeric keypad sends: the on-screen keypad's
// table is the keypad's, with NumLock on for the digits and off for Ins (0) and Del (point).
TEST(PhoneKeysTest, AreTheKeypadsKeys) {
  // numLockOff rows compare with the keypad key's NumLock-off code, as Ins and Del send.
  struct Same {
    const char* phone;
    const char* keypad;
    bool numLockOff;
  } const table[] = {{"0", "0", false}, {"1", "1", false}, {"2", "2", false},       {"3", "3", false},
                     {"4", "4", false}, {"5", "5", false}, {"6", "6", false},       {"7", "7", false},
                     {"8", "8", false}, {"9", "9", false}, {".", "decimal", false}, {"enter", "enter", false},
                     {"back", "back", false}, {"in", "0", true}, {"out", "decimal", true}};
  // One row per phone key, so a phone key added without a row fails here.
  ASSERT_EQ(PhoneKeys().size(), std::size(table));
  for (const Same& same : table) {
    SCOPED_TRACE(same.phone);
    const PhoneKey* phone = FindPhoneKey(same.phone);
    ASSERT_NE(phone, nullptr);
    const OnScreenKey* keypad = nullptr;
    // The keypad key is found by its name in the on-screen table.
    for (const OnScreenKey& key : KeypadKeys())
      if (std::string_view(key.name) == same.keypad) keypad = &key;
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(phone->key.vkey, same.numLockOff ? keypad->vkeyNumLockOff : keypad->vkey);
    EXPECT_EQ(phone->key.flags, keypad->flags);
    EXPECT_EQ(phone->inOut, same.numLockOff);
    // A tap is a press and then a release of that key.
    const auto tap = TapEvents(0x57, *phone);
    EXPECT_EQ(tap[0], (KeyboardEvent{kRimTypeKeyboard, 0x57, keypad->flags, phone->key.vkey}));
    EXPECT_EQ(tap[1], (KeyboardEvent{kRimTypeKeyboard, 0x57, static_cast<std::uint16_t>(keypad->flags | kRiKeyBreak),
                                     phone->key.vkey}));
  }
}

// Each tap is decoded twice. Once with the third flag set, keeping the key messages; once with the
// second flag set, counting setup messages. Both are done for a numeric and a special vote.
TEST(PhoneKeysTest, OneTapIsOneKeypadCodeAndBindsAsAKeypadKeyDoes) {
  struct Case {
    const char* key;
    int numeric;  // the code in a numeric vote; -1: none
    int inOut;    // in a special vote
    bool binds;   // during keypad setup
  } const cases[] = {{"0", 0, KC_INS, true},      {"7", 7, 0, true},           {".", KC_DEL, KC_DEL, true},
                     {"enter", KC_ENTER, 0, false}, {"back", KC_BACK, 0, true}, {"in", KC_NUMLOCK_OFF, KC_INS, true},
                     {"out", KC_NUMLOCK_OFF, KC_DEL, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    for (const bool numeric : {true, false}) {
      std::vector<PostedMessage> keys;
      int setups = 0;
      for (const KeyboardEvent& event : TapEvents(0x57, *FindPhoneKey(c.key))) {
        for (const PostedMessage& m : DecodeKeyboardEvent(event, false, true, numeric)) keys.push_back(m);
        setups += static_cast<int>(DecodeKeyboardEvent(event, true, false, numeric).size());
      }
      // For example, "in" gives KC_NUMLOCK_OFF in a numeric vote and KC_INS in a special vote.
      const int expected = numeric ? c.numeric : c.inOut;
      // Press and release together give exactly one key message, so a tap is never counted twice.
      ASSERT_EQ(keys.size(), 1u);
      EXPECT_EQ(keys[0], (PostedMessage{UWM_KEYPAD_KEY, 0x57, expected}));
      // "enter" alone binds nothing during setup; every other key binds once per tap.
      EXPECT_EQ(setups, c.binds ? 1 : 0);
    }
  }
}

// --- The phone's screen ---

class PhoneScreenTest : public test::CoreFixture {};

TEST_F(PhoneScreenTest, FollowsSetupVoteAndTheJudgesEntry) {
  using test::kKeypads;
  core.ApplySettings(test::Settings(3));
  FillFontTables();
  // Before setup every keypad's screen is in the "wait" phase.
  EXPECT_EQ(ScreenOf(core, kKeypads[1]).phase, "wait");

  core.OnSetupKeypads();
  core.OnKeypadSetup(kKeypads[0]);
  PhoneScreen s = ScreenOf(core, kKeypads[1]);
  // With judge 1 bound, the next keypad is asked to be judge 2 and shows judge 0, which means not
  // yet bound.
  EXPECT_EQ(s.phase, "setup");
  EXPECT_EQ(s.ask, 2);
  EXPECT_EQ(s.judge, 0);
  EXPECT_EQ(ScreenOf(core, kKeypads[0]).judge, 1);
  core.OnKeypadSetup(kKeypads[1]);
  core.OnKeypadSetup(kKeypads[2]);
  // With all three judges bound, ask drops to 0 while the operator's keyboard is still awaited.
  EXPECT_EQ(ScreenOf(core, kKeypads[0]).ask, 0);  // the operator's keyboard is asked for
  core.OnKeypadSetup(test::kMainKeyboard);
  EXPECT_EQ(ScreenOf(core, kKeypads[1]).phase, "ready");
  EXPECT_TRUE(ScreenOf(core, test::kMainKeyboard).operatorKeyboard);

  core.StartRun();
  core.OpenVote();
  s = ScreenOf(core, kKeypads[1]);
  EXPECT_EQ(s.phase, "vote");
  EXPECT_EQ(s.judge, 2);
  EXPECT_EQ(s.picture, 1);
  EXPECT_EQ(s.high, 10);
  // "1" alone is one mark and not yet cast, since a 0 may follow to make 10; the 0 casts the vote
  // and clears the marks.
  Keys(2, {1});
  EXPECT_EQ(ScreenOf(core, kKeypads[1]).marks, 1u);
  EXPECT_FALSE(ScreenOf(core, kKeypads[1]).cast);
  Keys(2, {0});
  EXPECT_TRUE(ScreenOf(core, kKeypads[1]).cast);
  EXPECT_EQ(ScreenOf(core, kKeypads[1]).marks, 0u);
  // A key lost to NumLock is told to that judge only.
  Keys(1, {KC_NUMLOCK_OFF});
  EXPECT_TRUE(ScreenOf(core, kKeypads[0]).numLockOff);
  EXPECT_FALSE(ScreenOf(core, kKeypads[2]).numLockOff);
  Keys(1, {7});
  Keys(3, {8});
  // Once all three judges have cast, the picture is "done".
  EXPECT_EQ(ScreenOf(core, kKeypads[1]).phase, "done");

  // OnInOut starts a special vote, which phones show with the special flag set.
  core.OnInOut();
  s = ScreenOf(core, kKeypads[2]);
  EXPECT_TRUE(s.special);
  EXPECT_EQ(s.phase, "vote");
}

TEST_F(PhoneScreenTest, APhoneNotBoundIsOfferedTheSeatOfAMissingKeypad) {
  StartVoting(test::Settings(3));
  constexpr DeviceHandle kPhone = 0x5700;
  // While every seat is filled, a newly arrived phone is offered seat 0, which means none.
  core.OnKeyboardDeviceChange(DeviceArrived(kPhone, "web keypad 1"));
  EXPECT_EQ(ScreenOf(core, kPhone).seat, 0);
  core.OnKeyboardDeviceChange(DeviceRemoved(test::kKeypad2));
  // Removing judge 2's keypad offers seat 2 to any device not bound, kNoDevice included; a bound
  // keypad keeps seat 0.
  EXPECT_EQ(ScreenOf(core, kPhone).seat, 2);
  EXPECT_EQ(ScreenOf(core, kNoDevice).seat, 2);  // a phone that is away itself
  EXPECT_EQ(ScreenOf(core, test::kKeypad1).seat, 0);  // bound to judge 1
}

TEST(PhoneScreenAnswer, IsTheJsonThePageReads) {
  PhoneScreen s;
  s.phase = "vote";
  s.judge = 3;
  s.marks = 2;
  s.picture = 4;
  // The field order is fixed and the phone number comes from the second argument. Fields not set
  // above show their defaults, with low 1 and high 10.
  EXPECT_EQ(ScreenAnswer(s, 2),
            R"({"t":"screen","phone":2,"phase":"vote","judge":3,"operator":false,"ask":0,"seat":0,"special":false,)"
            R"("marks":2,"cast":false,"numlock":false,"picture":4,"low":1,"high":10,"point":false})");
}

}  // namespace
}  // namespace jurex
