// Which keyboard typed an ordinary key event: matched to the raw events the source read, by the
// window system's time where it has one, else by the key's latest change on each keyboard.
#include <gtest/gtest.h>

#include "platform/KeyOrigins.h"

namespace jurex {
namespace {

constexpr std::uint16_t kVkA = 'A';
constexpr DeviceHandle kOperator = 0x200;
constexpr DeviceHandle kJudge = 0x101;
constexpr std::uint32_t kCodeA = 38;

KeyboardEvent Raw(DeviceHandle device, bool pressed) {
  return KeyboardEvent{kRimTypeKeyboard, device, pressed ? kRiKeyMake : kRiKeyBreak, kVkA};
}

OrdinaryKeyEvent Ordinary(bool pressed, std::uint32_t time = 0, bool autoRepeat = false) {
  return OrdinaryKeyEvent{kCodeA, pressed, autoRepeat, time};
}

DeviceHandle DeviceOf(const std::optional<KeyboardEvent>& event) { return event ? event->device : kNoDevice; }

TEST(KeyOrigins, WithTimesTheRawKeyOfTheSameTimeAndDirection) {
  KeyOrigins origins;
  origins.Add(Raw(kJudge, true), kCodeA, 1000);
  origins.Add(Raw(kOperator, true), kCodeA, 1005);
  origins.Add(Raw(kJudge, false), kCodeA, 1010);
  origins.Add(Raw(kOperator, false), kCodeA, 1012);
  // The judge's key went to another window: the ordinary events are the operator's.
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(true, 1005))), kOperator);
  // A key is filtered twice (shortcut override, then the press): the same answer.
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(true, 1005))), kOperator);
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(false, 1012))), kOperator);
  // Nothing typed at that time, or gone already.
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(true, 1000))), kNoDevice);
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(true, 2000))), kNoDevice);
}

TEST(KeyOrigins, TimesWrapAroundAfterFortyNineDays) {
  KeyOrigins origins;
  origins.Add(Raw(kJudge, true), kCodeA, 0xFFFFFFF0u);
  origins.Add(Raw(kOperator, true), kCodeA, 5);
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(true, 5))), kOperator);
  // The judge's key before the wrap is older, and went.
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(true, 0xFFFFFFF0u))), kNoDevice);
}

TEST(KeyOrigins, TwoKeyboardsAtOnceTellNothing) {
  KeyOrigins origins;
  origins.Add(Raw(kJudge, true), kCodeA, 1000);
  origins.Add(Raw(kOperator, true), kCodeA, 1000);
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(true, 1000))), kNoDevice);

  KeyOrigins untimed;
  untimed.Add(Raw(kJudge, true), kCodeA, std::nullopt);
  untimed.Add(Raw(kOperator, true), kCodeA, std::nullopt);
  EXPECT_EQ(DeviceOf(untimed.Match(Ordinary(true))), kNoDevice);
}

TEST(KeyOrigins, WithoutTimesTheUnclaimedLatestPressOrReleaseOfTheKey) {
  KeyOrigins origins;
  // A quick tap is read whole before its ordinary press comes.
  origins.Add(Raw(kJudge, true), kCodeA, std::nullopt);
  origins.Add(Raw(kJudge, false), kCodeA, std::nullopt);
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(true))), kJudge);
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(false))), kJudge);
  // The operator typed A into another program: his press and release were never claimed.
  origins.Add(Raw(kOperator, true), kCodeA, std::nullopt);
  origins.Add(Raw(kOperator, false), kCodeA, std::nullopt);
  // The judge presses A: it could be either's, so it is nobody's (and a judge's key stays out).
  origins.Add(Raw(kJudge, true), kCodeA, std::nullopt);
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(true))), kNoDevice);
  origins.Add(Raw(kJudge, false), kCodeA, std::nullopt);
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(false))), kNoDevice);
  // The operator's own press now: his latest press takes the place of the old one.
  origins.Add(Raw(kOperator, true), kCodeA, std::nullopt);
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(true))), kOperator);
  origins.Add(Raw(kOperator, false), kCodeA, std::nullopt);
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(false))), kOperator);
}

TEST(KeyOrigins, RepeatsAndTheReleaseOfAHeldKeyComeFromItsKeyboard) {
  KeyOrigins origins;
  origins.Add(Raw(kOperator, true), kCodeA, 1000);
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(true, 1000))), kOperator);
  // The window system repeats the key without raw events.
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(true, 1500, true))), kOperator);
  EXPECT_EQ(DeviceOf(origins.Find(Ordinary(true, 1530), nullptr)), kOperator);
  origins.Add(Raw(kOperator, false), kCodeA, 1600);
  const auto release = origins.Match(Ordinary(false, 1600));
  ASSERT_TRUE(release);
  EXPECT_EQ(release->device, kOperator);
  EXPECT_EQ(release->flags & kRiKeyBreak, kRiKeyBreak);
  // Released: nothing is held any more.
  EXPECT_EQ(DeviceOf(origins.Find(Ordinary(true, 1700), nullptr)), kNoDevice);
}

TEST(KeyOrigins, FindReadsMoreUntilTheRawKeyIsThere) {
  KeyOrigins origins;
  int reads = 0;
  const auto readMore = [&](int attempt) {
    ++reads;
    if (attempt == 1) origins.Add(Raw(kOperator, true), kCodeA, 42);
    return attempt < 2;
  };
  EXPECT_EQ(DeviceOf(origins.Find(Ordinary(true, 42), readMore)), kOperator);
  EXPECT_EQ(reads, 2);
}

TEST(KeyOrigins, KeepsABoundedNumberOfKeys) {
  KeyOrigins origins;
  for (std::uint32_t t = 0; t < 1000; ++t) origins.Add(Raw(kJudge, true), kCodeA, t);
  // The oldest went; the newest are still there.
  EXPECT_EQ(DeviceOf(origins.Match(Ordinary(true, 999))), kJudge);
  KeyOrigins fresh;
  for (std::uint32_t t = 0; t < 1000; ++t) fresh.Add(Raw(kJudge, true), kCodeA, t);
  EXPECT_EQ(DeviceOf(fresh.Match(Ordinary(true, 1000 - KeyOrigins::kKept - 1))), kNoDevice);
}

}  // namespace
}  // namespace jurex
