#pragma once
// The eight stored startup options: their value names in storage order, the range rules and the
// one set of defaults, and the loading and saving rules over any pair of read/write operations.
// Free of Qt and OS headers so that the rules can be checked on their own.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/JudgingSettings.h"

namespace jurex {

// Value types of the store, with the registry's numbers (REG_SZ, REG_DWORD).
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegDword = 4;

constexpr std::size_t kStoredSettingCount = 8;

// Value names in the order in which they are read and written.
inline constexpr std::array<const char*, kStoredSettingCount> kSettingValueNames = {
    "NumJudges",           "HideJudgesScores", "RoundTotalScore", "AddTotalScore",
    "AutoSaveHistoryList", "ScoreRangeHigh",   "AllowDecPt",      "ZeroVoteOption"};

using StoredSettingValues = std::array<std::uint32_t, kStoredSettingCount>;

// Same shapes as ReadSettingValue / WriteSettingValue: 1 on success, 0 otherwise.
using SettingReader = std::function<int(const char* name, std::uint32_t type, void* data, std::uint32_t size)>;
using SettingWriter =
    std::function<int(const char* name, std::uint32_t type, const void* data, std::uint32_t size)>;

// 3 judges, every flag 0 (score range 1 to 10). The history file is never stored.
JudgingSettings DefaultStoredSettings();

// The eight stored values of the settings, in storage order (numJudges zero-extended).
StoredSettingValues ToStoredValues(const JudgingSettings& settings);

// NumJudges 1, 2, 3 or 5; each other value 0 or 1.
bool AreValidStoredValues(const StoredSettingValues& values);

// Reads the eight values in order, stopping at the first failure. When every read succeeded and
// every value is valid the read values are returned, otherwise the whole set of defaults.
JudgingSettings LoadSettings(const SettingReader& read);

// Writes the eight values in order, attempting each whatever happened to the earlier ones.
// Returns true when every write succeeded.
bool SaveSettings(const JudgingSettings& settings, const SettingWriter& write);

// A stored number as text: decimal digits only, 0 to 4294967295. Anything else is unreadable.
std::optional<std::uint32_t> ParseStoredNumber(std::string_view text);

}  // namespace jurex
