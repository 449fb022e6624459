/*
 * Holds the rules for the eight stored startup options, whatever store holds them. LoadSettings
 * reads every value, in kSettingValueNames order, into a raw array and checks the whole set before
 * copying it into settings, so a partial or out-of-range store yields only defaults. SaveSettings
 * turns settings into that array with ToStoredValues and writes each entry. ParseStoredNumber
 * turns decimal text into a 32-bit number.
 */
#include "settings/SettingsRules.h"

namespace jurex {

JudgingSettings DefaultStoredSettings() {
  JudgingSettings settings;
  settings.numJudges = 3;
  settings.hideJudgesScores = 0;
  settings.roundTotalScore = 0;
  settings.addTotalScore = 0;
  settings.autoSaveHistoryList = 0;
  settings.scoreRangeHigh = 0;
  settings.allowDecPt = 0;
  settings.zeroVoteOption = 0;
  return settings;
}

StoredSettingValues ToStoredValues(const JudgingSettings& s) {
  return {s.numJudges,           s.hideJudgesScores, s.roundTotalScore, s.addTotalScore,
          s.autoSaveHistoryList, s.scoreRangeHigh,   s.allowDecPt,      s.zeroVoteOption};
}

bool AreValidStoredValues(const StoredSettingValues& values) {
  const std::uint32_t judges = values[0];
  // For example, 0, 4 or 6 judges make the whole set invalid.
  if (judges < 1 || judges > 5 || judges == 4) return false;
  for (std::size_t i = 1; i < values.size(); ++i)
    if (values[i] > 1) return false;
  return true;
}

JudgingSettings LoadSettings(const SettingReader& read) {
  StoredSettingValues values{};
  for (std::size_t i = 0; i < kStoredSettingCount; ++i) {
    if (!read(kSettingValueNames[i], kRegDword, &values[i], sizeof(std::uint32_t)))
      return DefaultStoredSettings();
  }
  if (!AreValidStoredValues(values)) return DefaultStoredSettings();

  // Starting from defaults gives the fields that are not stored, such as the history file names,
  // their default values.
  JudgingSettings settings = DefaultStoredSettings();
  // Narrowing to 16 bits loses nothing here, as the value was checked to be at most 5.
  settings.numJudges = static_cast<std::uint16_t>(values[0]);
  settings.hideJudgesScores = values[1];
  settings.roundTotalScore = values[2];
  settings.addTotalScore = values[3];
  settings.autoSaveHistoryList = values[4];
  settings.scoreRangeHigh = values[5];
  settings.allowDecPt = values[6];
  settings.zeroVoteOption = values[7];
  return settings;
}

bool SaveSettings(const JudgingSettings& settings, const SettingWriter& write) {
  const StoredSettingValues values = ToStoredValues(settings);
  bool allWritten = true;
  for (std::size_t i = 0; i < kStoredSettingCount; ++i) {
    if (!write(kSettingValueNames[i], kRegDword, &values[i], sizeof(std::uint32_t))) allWritten = false;
  }
  return allWritten;
}

std::optional<std::uint32_t> ParseStoredNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Checked after each digit, so "4294967296" fails at its last digit; the 64-bit value cannot
    // overflow before the check, since at most 4294967295 * 10 + 9 is reached.
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

}  // namespace jurex
