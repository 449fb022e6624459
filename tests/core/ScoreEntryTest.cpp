/*
 * Tests score entry for one judge. ValidateEntry says whether a typed text is a valid score and
 * whether it is complete under the range, decimal and zero settings. EnterJudgeKey applies one
 * keypad code to the entry, redraws the judge's panel and sets the judge's bit in the voted mask
 * when the entry is cast. EntryFixture replays a key string through EnterJudgeKey and keeps its
 * state between calls. FlashRejected, the timed flash a refused key produces, is checked on its
 * own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ScoreEntry.h"
#include "tests/support/RecordingLabel.h"

namespace jurex {
namespace {

using test::RecordingLabel;

// numJudges is fixed at 3. rangeHigh 0 selects scores 1 to 10 and 1 selects 1 to 100, as the table
// comments state; decimals and zero fill allowDecPt and zeroVoteOption.
JudgingSettings Options(std::uint32_t rangeHigh, std::uint32_t decimals, std::uint32_t zero = 0) {
  JudgingSettings s;
  s.numJudges = 3;
  s.scoreRangeHigh = rangeHigh;
  s.allowDecPt = decimals;
  s.zeroVoteOption = zero;
  return s;
}

// A complete entry is cast at once by EnterJudgeKey. So "7" casts in 1 to 10 without decimals but
// waits with them, and "10" counts as complete even though "10.0" is also valid. "00" stays
// invalid even when zero is allowed.
TEST(ValidateEntry, RangeDecimalAndZeroRules) {
  struct Case {
    std::uint32_t rangeHigh, decimals, zero;
    const char* candidate;
    bool valid, complete;
  } cases[] = {
      // 1 to 10, integers: 1 may still become 10; 2 to 9 and 10 are complete.
      {0, 0, 0, "1", true, false},    {0, 0, 0, "2", true, true},     {0, 0, 0, "9", true, true},
      {0, 0, 0, "10", true, true},    {0, 0, 0, "11", false, false},  {0, 0, 0, "0", false, false},
      {0, 0, 1, "0", true, true},     {0, 0, 1, "00", false, false},
      // 1 to 10, decimals: a point may follow every integer part; a digit after it completes.
      {0, 1, 0, "7", true, false},    {0, 1, 0, "7.5", true, true},   {0, 1, 0, "10", true, true},
      {0, 1, 0, "1", true, false},    {0, 1, 0, "10.0", true, true},  {0, 1, 0, "10.1", false, false},
      {0, 1, 0, "9.9", true, true},   {0, 1, 0, "0", false, false},   {0, 1, 1, "0", true, true},
      {0, 1, 0, "11", false, false},
      // 1 to 100, integers: 11 and more are complete, 1 to 10 may grow.
      {1, 0, 0, "1", true, false},    {1, 0, 0, "10", true, false},   {1, 0, 0, "11", true, true},
      {1, 0, 0, "95", true, true},    {1, 0, 0, "100", true, true},   {1, 0, 0, "555", false, false},
      {1, 0, 0, "101", false, false}, {1, 0, 0, "0", false, false},
      // 1 to 100, decimals.
      {1, 1, 0, "99", true, false},   {1, 1, 0, "99.5", true, true},  {1, 1, 0, "100", true, true},
      {1, 1, 0, "100.0", true, true}, {1, 1, 0, "100.5", false, false}, {1, 1, 0, "5.", true, false},
      {1, 1, 0, "101", false, false}, {1, 1, 1, "0", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.candidate) + " range " + std::to_string(c.rangeHigh) + " dec " +
                 std::to_string(c.decimals) + " zero " + std::to_string(c.zero));
    const EntryCheck check = ValidateEntry(c.candidate, Options(c.rangeHigh, c.decimals, c.zero));
    EXPECT_EQ(check.valid, c.valid);
    EXPECT_EQ(check.complete, c.complete);
  }
}

// Keys: digits, '.' the point (KC_DEL), 'E' Enter, 'B' backspace, 'I' KC_INS, 'X' an unknown code.
KeypadCode CodeOf(char key) {
  // Digit characters become the code of the same value, so '7' becomes KeypadCode 7.
  switch (key) {
    case '.': return KC_DEL;
    case 'E': return KC_ENTER;
    case 'B': return KC_BACK;
    case 'I': return KC_INS;
    case 'X': return 42;
    default: return static_cast<KeypadCode>(key - '0');
  }
}

struct Typed {
  std::string outcomes;  // per key: 'a' applied, 'r' refused with a flash, 'n' nothing to do
  std::string entry;
  // Set when the judge's bit is found in votedMask after the last key.
  bool cast = false;
};

// Keeps entry, panel and votedMask across calls to Type, so a test can type in several steps and
// inspect the state in between.
struct EntryFixture {
  RecordingLabel panel;
  std::string entry;
  std::uint16_t votedMask = 0;
  // The judge's own bit in votedMask; other tests set other bits to show they survive.
  static constexpr std::uint16_t kBit = 4;

  Typed Type(const std::string& keys, const JudgingSettings& settings, bool numeric = true) {
    Typed result;
    for (char key : keys) {
      // Resetting the timed fill before each key tells the outcomes apart: a refused key leaves a
      // timed fill behind, an ignored one does not.
      panel.timedFillAfter.reset();
      const bool applied = EnterJudgeKey(CodeOf(key), entry, panel, votedMask, kBit, numeric, settings);
      const bool flashed = panel.timedFillAfter.has_value();
      result.outcomes += applied ? 'a' : (flashed ? 'r' : 'n');
    }
    result.entry = entry;
    result.cast = (votedMask & kBit) != 0;
    return result;
  }
};

// Each row starts from an empty entry and a clear mask. With 555 in 1 to 100, the entry casts at
// 55 and the third 5 is refused, with the cast kept. 1I0 shows KC_INS typing a 0 in numeric mode,
// giving 100. With 9.B5 and decimals, 95 waits, because a point may still follow.
TEST(EnterJudgeKey, NumericKeySequences) {
  struct Case {
    std::uint32_t rangeHigh, decimals, zero;
    const char* keys;
    const char* outcomes;
    const char* entry;
    bool cast;
  } cases[] = {
      {0, 0, 0, "1", "a", "1", false},       {0, 0, 0, "1E", "aa", "1", true},
      {0, 0, 0, "10", "aa", "10", true},     {0, 0, 0, "7", "a", "7", true},
      {0, 0, 0, "0", "r", "", false},        {0, 0, 1, "0", "a", "0", true},
      {0, 0, 0, "I", "r", "", false},        {0, 0, 1, "I", "a", "0", true},
      {0, 1, 0, "7", "a", "7", false},       {0, 1, 0, "7E", "aa", "7", true},
      {0, 1, 0, "7.5", "aaa", "7.5", true},  {0, 1, 0, "7.E", "aaa", "7.", true},
      {0, 1, 0, "10", "aa", "10", true},     {0, 1, 0, "1.", "aa", "1.", false},
      {0, 1, 0, "11", "ar", "1", false},     {0, 1, 0, "7..", "aar", "7.", false},
      {1, 0, 0, "95", "aa", "95", true},     {1, 0, 0, "10", "aa", "10", false},
      {1, 0, 0, "10E", "aaa", "10", true},   {1, 0, 0, "100", "aaa", "100", true},
      {1, 0, 0, "555", "aar", "55", true},    {1, 0, 0, "1I0", "aaa", "100", true},
      {1, 1, 0, "99.5", "aaaa", "99.5", true}, {1, 1, 0, "100", "aaa", "100", true},
      {1, 1, 0, "5.5", "aaa", "5.5", true},  {1, 1, 0, "10.", "aaa", "10.", false},
      {1, 1, 0, "10.0", "aaaa", "10.0", true},
      {1, 1, 1, "0", "a", "0", true},
      // The point: never first, never without decimals, once only, only after a short integer part.
      {0, 1, 0, ".", "r", "", false},        {1, 1, 0, ".", "r", "", false},
      {0, 0, 0, "1.", "ar", "1", false},     {1, 0, 0, "5.", "ar", "5", false},
      // Enter and backspace.
      {0, 0, 0, "E", "r", "", false},        {0, 0, 0, "B", "n", "", false},
      {0, 1, 0, "7B", "aa", "", false},      {1, 1, 0, "9.B5", "aaaa", "95", false},
      {1, 1, 0, "99BB", "aaaa", "", false},
      // A code that is no key of the table is refused, even where its decimal value would be a score.
      {1, 0, 0, "X", "r", "", false},        {0, 0, 0, "X", "r", "", false},
      {1, 1, 0, "9.X", "aar", "9.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " range " + std::to_string(c.rangeHigh) + " dec " +
                 std::to_string(c.decimals) + " zero " + std::to_string(c.zero));
    // A fresh fixture per row, so no entry or mask carries over.
    EntryFixture f;
    const Typed typed = f.Type(c.keys, Options(c.rangeHigh, c.decimals, c.zero));
    EXPECT_EQ(typed.outcomes, c.outcomes);
    EXPECT_EQ(typed.entry, c.entry);
    EXPECT_EQ(typed.cast, c.cast);
  }
}

TEST(EnterJudgeKey, PointAfterAWholeTopScoreCastsTheVote) {
  // "10" and "100" are cast as their last digit is typed; should a point reach them anyway, it casts.
  for (const auto& [rangeHigh, entry] : {std::pair<std::uint32_t, std::string>{0, "10"}, {1, "100"}}) {
    EntryFixture f;
    f.entry = entry;
    EXPECT_TRUE(EnterJudgeKey(KC_DEL, f.entry, f.panel, f.votedMask, EntryFixture::kBit, true, Options(rangeHigh, 1)));
    EXPECT_EQ(f.entry, entry + ".");
    EXPECT_EQ(f.votedMask, EntryFixture::kBit);
    // Once cast, the panel shows CAST instead of marks.
    EXPECT_EQ(f.panel.caption, "CAST");
  }
}

// With numeric false, KC_INS casts "1" and KC_DEL casts "0". Digits, Enter and Backspace are all
// refused; Backspace flashes here even though on an empty numeric entry it is merely ignored.
TEST(EnterJudgeKey, InOutModeCastsOnOneKey) {
  struct Case {
    char key;
    const char* outcome;
    const char* entry;
    bool cast;
  } cases[] = {
      {'I', "a", "1", true}, {'.', "a", "0", true}, {'0', "r", "", false},
      {'7', "r", "", false}, {'E', "r", "", false}, {'B', "r", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EntryFixture f;
    const Typed typed = f.Type(std::string(1, c.key), Options(0, 0), false);
    EXPECT_EQ(typed.outcomes, c.outcome);
    EXPECT_EQ(typed.entry, c.entry);
    EXPECT_EQ(typed.cast, c.cast);
    EXPECT_EQ(f.panel.caption, c.cast ? "CAST" : "");
  }
}

TEST(EnterJudgeKey, OtherJudgesBitsAreKept) {
  EntryFixture f;
  // Bits 1 and 16 stand for other judges; casting adds only bit 4.
  f.votedMask = 1 | 16;
  f.Type("7", Options(0, 0));
  EXPECT_EQ(f.votedMask, 1 | 4 | 16);
}

// In range 1 to 100 with decimals, 9, 99 and 99. all stay open and show one mark per character;
// the 5 completes 99.5 and the caption becomes CAST.
TEST(EnterJudgeKey, PanelShowsMarksNeverDigits) {
  EntryFixture f;
  const JudgingSettings settings = Options(1, 1);
  const std::vector<std::string> captions = {"#", "##", "###"};
  const std::string keys = "99.";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    f.Type(keys.substr(i, 1), settings);
    EXPECT_EQ(f.panel.caption, captions[i]);
    EXPECT_EQ(f.panel.fill, kPanelGreen);
  }
  f.Type("5", settings);
  EXPECT_EQ(f.panel.caption, "CAST");
}

// Each panel update is a fixed chain of seven calls: the fill, the caption and five style calls.
// Typing 8E makes two chains, so the first is erased to compare only the one made by Enter.
TEST(EnterJudgeKey, ShowChainsForMarksEmptyAndCast) {
  const std::vector<std::string> tail = {"SetPointSize(11)", "SetBold(0)", "FlashText(0)", "SetHighlight(1,0)",
                                         "SetHighlightColour(0x8c8c8c)"};
  const auto chain = [&](const std::string& fill, const std::string& caption) {
    std::vector<std::string> calls = {"SetFill(" + fill + ",0x0,0)", "SetCaption(" + caption + ")"};
    calls.insert(calls.end(), tail.begin(), tail.end());
    return calls;
  };
  EntryFixture f;
  const JudgingSettings settings = Options(0, 1);
  f.Type("7", settings);
  EXPECT_EQ(f.panel.calls, chain("0x5cff5c", "#"));
  f.panel.ClearCalls();
  f.Type("B", settings);  // deleting the last character: grey and empty
  EXPECT_EQ(f.panel.calls, chain("0x606060", ""));
  f.panel.ClearCalls();
  f.Type("8E", settings);
  f.panel.calls.erase(f.panel.calls.begin(), f.panel.calls.begin() + 7);  // the "#" of the 8
  EXPECT_EQ(f.panel.calls, chain("0x5cff5c", "CAST"));
}

TEST(FlashRejected, RedForFiftyMillisecondsThenBack) {
  RecordingLabel panel("judge");
  panel.SetCaption("##");
  // Cleared after SetCaption, so only the flash's own calls are compared.
  panel.ClearCalls();

  // One timed fill: red now, green (a non-empty entry) or grey (empty) when the 50 ms are up.
  FlashRejected(panel, "55");
  EXPECT_EQ(panel.calls, (std::vector<std::string>{"SetFillFor(0x5c5cff,50,0x5cff5c)"}));
  // The flash leaves the caption as it was; only the fill changes.
  EXPECT_EQ(panel.caption, "##");

  panel.ClearCalls();
  FlashRejected(panel, "");
  EXPECT_EQ(panel.calls, (std::vector<std::string>{"SetFillFor(0x5c5cff,50,0x606060)"}));
}

// A refused key leaves entry and votedMask unchanged and makes exactly one panel call, the timed
// flash that returns to the non-empty fill.
TEST(EnterJudgeKey, RefusedKeyOnlyFlashes) {
  EntryFixture f;
  const JudgingSettings settings = Options(0, 1);
  f.Type("7", settings);
  f.panel.ClearCalls();
  EXPECT_EQ(f.Type("0", settings).outcomes, "r");  // 70 is out of range
  EXPECT_EQ(f.panel.calls, (std::vector<std::string>{"SetFillFor(0x5c5cff,50,0x5cff5c)"}));
  EXPECT_EQ(f.entry, "7");
  EXPECT_EQ(f.votedMask, 0);
}

}  // namespace
}  // namespace jurex
