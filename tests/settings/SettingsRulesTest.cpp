// Loading and saving rules of the eight stored options, over scripted read and write operations.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "settings/SettingsRules.h"

namespace jurex {
namespace {

// A store held in memory; a value name absent from the map cannot be read.
struct FakeStore {
  // Name to stored number. A name absent from the map makes its read return 0.
  std::map<std::string, std::uint32_t> values;
  // Every name asked for, in order and including failed reads, so a test can see where loading
  // stopped.
  std::vector<std::string> readNames;
  std::vector<std::string> writeNames;
  // Names whose write returns 0 without storing anything.
  std::vector<std::string> failingWrites;

  SettingReader Reader() {
    // The lambda captures this, so the FakeStore must outlive every call. It also checks that the
    // rules always ask for a 4-byte DWORD.
    return [this](const char* name, std::uint32_t type, void* data, std::uint32_t size) {
      readNames.push_back(name);
      EXPECT_EQ(type, kRegDword);
      EXPECT_EQ(size, 4u);
      auto it = values.find(name);
      if (it == values.end()) return 0;
      // Copies the number's 4 bytes in host order, as the registry hands out a DWORD.
      std::memcpy(data, &it->second, sizeof(std::uint32_t));
      return 1;
    };
  }
  SettingWriter Writer() {
    return [this](const char* name, std::uint32_t type, const void* data, std::uint32_t size) {
      // The name is recorded before failingWrites is checked, so a refused write still shows in
      // writeNames.
      writeNames.push_back(name);
      EXPECT_EQ(type, kRegDword);
      EXPECT_EQ(size, 4u);
      for (const auto& failing : failingWrites)
        if (failing == name) return 0;
      std::uint32_t value = 0;
      std::memcpy(&value, data, sizeof value);
      values[name] = value;
      return 1;
    };
  }
};

// The exact order in which loading reads, and saving writes, the eight names.
const std::vector<std::string> kOrder = {"NumJudges",           "HideJudgesScores", "RoundTotalScore",
                                         "AddTotalScore",       "AutoSaveHistoryList", "ScoreRangeHigh",
                                         "AllowDecPt",          "ZeroVoteOption"};

// Every value is valid and most differ from the defaults, so a fallback to the default set shows
// in the results.
std::map<std::string, std::uint32_t> ValidNonDefaultSet() {
  return {{"NumJudges", 5},      {"HideJudgesScores", 1}, {"RoundTotalScore", 0}, {"AddTotalScore", 1},
          {"AutoSaveHistoryList", 1}, {"ScoreRangeHigh", 1}, {"AllowDecPt", 0},     {"ZeroVoteOption", 1}};
}

TEST(SettingsRules, ValidStoredSetIsUsedAsRead) {
  FakeStore store;
  store.values = ValidNonDefaultSet();
  const JudgingSettings loaded = LoadSettings(store.Reader());
  EXPECT_EQ(store.readNames, kOrder);
  EXPECT_EQ(loaded.numJudges, 5);
  EXPECT_EQ(loaded.hideJudgesScores, 1u);
  EXPECT_EQ(loaded.roundTotalScore, 0u);
  EXPECT_EQ(loaded.addTotalScore, 1u);
  EXPECT_EQ(loaded.autoSaveHistoryList, 1u);
  EXPECT_EQ(loaded.scoreRangeHigh, 1u);
  EXPECT_EQ(loaded.allowDecPt, 0u);
  EXPECT_EQ(loaded.zeroVoteOption, 1u);
}

TEST(SettingsRules, AnyInvalidValueGivesTheWholeDefaultSet) {
  struct Case {
    const char* name;
    std::uint32_t value;
  };
  // Each case spoils one value of an otherwise valid set. The judge counts 0, 4 and 6 are out of
  // range, and 2 or more is out of range for a tick.
  const Case cases[] = {
      {"NumJudges", 4},          {"NumJudges", 0},          {"NumJudges", 6},
      {"NumJudges", 0x10003},    // would be 3 if cut to 16 bits
      {"HideJudgesScores", 2},   {"RoundTotalScore", 0x31}, {"AddTotalScore", 0xFFFFFFFF},
      {"AutoSaveHistoryList", 2}, {"ScoreRangeHigh", 7},    {"AllowDecPt", 100},
      {"ZeroVoteOption", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + std::to_string(c.value));
    FakeStore store;
    store.values = ValidNonDefaultSet();
    store.values[c.name] = c.value;
    EXPECT_EQ(LoadSettings(store.Reader()), DefaultStoredSettings());
  }
}

TEST(SettingsRules, EveryValidJudgeCountIsAccepted) {
  // The four accepted counts; 4 is rejected in the test above.
  for (std::uint32_t judges : {1u, 2u, 3u, 5u}) {
    FakeStore store;
    store.values = ValidNonDefaultSet();
    store.values["NumJudges"] = judges;
    EXPECT_EQ(LoadSettings(store.Reader()).numJudges, judges);
  }
}

TEST(SettingsRules, FirstFailedReadStopsReadingAndGivesDefaults) {
  FakeStore store;
  store.values = ValidNonDefaultSet();
  // AddTotalScore is the fourth name, so reading stops at its failure and readNames holds exactly
  // the first four.
  store.values.erase("AddTotalScore");
  EXPECT_EQ(LoadSettings(store.Reader()), DefaultStoredSettings());
  const std::vector<std::string> expected(kOrder.begin(), kOrder.begin() + 4);
  EXPECT_EQ(store.readNames, expected);

  FakeStore empty;  // first run
  EXPECT_EQ(LoadSettings(empty.Reader()), DefaultStoredSettings());
  // In an empty store only NumJudges is asked for before loading gives up.
  EXPECT_EQ(empty.readNames.size(), 1u);
}

TEST(SettingsRules, SaveWritesAllEightInOrderAndRoundTrips) {
  FakeStore store;
  JudgingSettings settings = DefaultStoredSettings();
  settings.numJudges = 1;
  settings.roundTotalScore = 1;
  settings.allowDecPt = 1;
  settings.zeroVoteOption = 1;
  settings.historyFilePath = "/tmp/h.csv";  // never stored
  EXPECT_TRUE(SaveSettings(settings, store.Writer()));
  EXPECT_EQ(store.writeNames, kOrder);
  EXPECT_EQ(store.values.size(), 8u);
  EXPECT_EQ(store.values["NumJudges"], 1u);
  EXPECT_EQ(store.values["ZeroVoteOption"], 1u);

  // The history path is not among the eight stored values, so loading hands it back empty and the
  // expectation is cleared to match.
  JudgingSettings expected = settings;
  expected.historyFilePath.clear();
  EXPECT_EQ(LoadSettings(store.Reader()), expected);
}

// A failed write does not stop saving: all eight names are still tried and seven are stored. A
// failure anywhere, first or last, makes the result false.
TEST(SettingsRules, SaveAttemptsEveryWriteAfterAFailure) {
  FakeStore store;
  store.failingWrites = {"NumJudges"};
  EXPECT_FALSE(SaveSettings(DefaultStoredSettings(), store.Writer()));
  EXPECT_EQ(store.writeNames, kOrder);
  EXPECT_EQ(store.values.size(), 7u);

  FakeStore lastFails;
  lastFails.failingWrites = {"ZeroVoteOption"};
  EXPECT_FALSE(SaveSettings(DefaultStoredSettings(), lastFails.Writer()));
}

// Only plain decimal digits are accepted, leading zeros included ("007" gives 7), up to
// 4294967295. One more overflows 32 bits and gives nothing, as do an empty text, signs, spaces,
// decimal points, a hex prefix and commas.
TEST(SettingsRules, StoredNumberText) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> expected;
  };
  const Case cases[] = {
      {"0", 0u},          {"3", 3u},          {"007", 7u},           {"4294967295", 0xFFFFFFFFu},
      {"4294967296", {}}, {"99999999999999999999", {}}, {"", {}},  {"-1", {}},
      {"+1", {}},         {"1.0", {}},        {"0x3", {}},           {" 3", {}},
      {"3 ", {}},         {"three", {}},      {"1,2", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseStoredNumber(c.text), c.expected);
  }
}

}  // namespace
}  // namespace jurex
