/*
 * Computes, apart from the console's own code, what a vote should produce. Entry strings are
 * parsed into exact tenths. A numeric vote applies the one-zero rule, then averages or sums and
 * rounds half up from the value's 17 significant digits. An IN/OUT vote counts a majority. The
 * entry and number-text predicates say which strings a judge may type and how scores are written,
 * so both inputs and outputs can be checked.
 */
#include "fuzz/ResultOracle.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace jurex::fuzz {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, at most one point, at most one digit after it, at most four characters.
bool IsEntryShape(const std::string& entry) {
  // The first character must be a digit, so "" and ".5" are refused; a second point fails the
  // digit test below, since only the first one is skipped.
  if (entry.empty() || entry.size() > 4 || !IsDigit(entry[0])) return false;
  const std::size_t point = entry.find('.');
  for (std::size_t i = 0; i < entry.size(); ++i)
    if (i != point && !IsDigit(entry[i])) return false;
  // At most one character may follow the point: "7." and "7.5" pass, "7.55" does not.
  return point == std::string::npos || entry.size() - point <= 2;
}

}  // namespace

double EntryValue(const std::string& entry) {
  // The tenths as a whole number, then one division: the nearest double to the decimal.
  std::uint64_t tenths = 0;
  bool fraction = false;
  for (char c : entry) {
    if (c == '.') {
      fraction = true;
    } else if (IsDigit(c)) {
      tenths = tenths * 10 + static_cast<std::uint64_t>(c - '0');
      // Only the first digit after the point counts: "7.55" gives 75 tenths, which is 7.5.
      if (fraction) break;
    }
  }
  // With "7." the tenths counter holds 7 whole units, so there is no division.
  const bool hasTenth = fraction && entry.back() != '.';
  return hasTenth ? static_cast<double>(tenths) / 10.0 : static_cast<double>(tenths);
}

std::string RoundHalfUp(double value, int decimals) {
  // value = digits × 10^(exponent - 16), digits a whole number of 17 figures.
  char text[40];
  std::snprintf(text, sizeof text, "%.16e", value);
  std::uint64_t digits = 0;
  const char* p = text;
  for (; *p != 'e'; ++p)
    if (IsDigit(*p)) digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  // For 7.25 at one decimal, the text 7.2500000000000000e+00 gives digits 72500000000000000 and
  // shift -15, so scaled = (digits + 5×10^14) / 10^15 = 73, written "7.3".
  const int shift = std::atoi(p + 1) - 16 + decimals;  // scaled = digits × 10^shift

  std::uint64_t scaled = 0;
  if (shift >= 0) {
    scaled = digits;
    for (int i = 0; i < shift; ++i) scaled *= 10;
  } else if (shift > -19) {
    std::uint64_t unit = 1;
    for (int i = 0; i < -shift; ++i) unit *= 10;
    scaled = (digits + unit / 2) / unit;
  }  // else: far below half a unit, 0

  std::string out = std::to_string(decimals == 1 ? scaled / 10 : scaled);
  if (decimals == 1) out += "." + std::to_string(scaled % 10);
  return out;
}

ExpectedVote ExpectedNumericVote(const std::array<std::string, 5>& entries, const JudgingSettings& settings) {
  ExpectedVote vote;
  const int n = settings.numJudges;
  std::array<double, 5> v{};
  for (int k = 0; k < 5; ++k) v[k] = EntryValue(entries[k]);

  // Zeros are counted only among the first n judges; two or more void the vote and leave the
  // result empty.
  if (settings.zeroVoteOption == 1 && n > 1) {
    for (int k = 0; k < n; ++k) vote.zeros += v[k] == 0.0 ? 1 : 0;
    if (vote.zeros >= 2) {
      vote.voided = true;
      return vote;
    }
    if (vote.zeros == 1) {
      // Entries of judges not in use parse as 0, so the sum holds only the n-1 other judges: with
      // 8, 0, 9 and n = 3 the zero becomes 8.5005.
      const double others = (v[0] + v[1] + v[2] + v[3] + v[4]) / (n - 1) + 0.0005;
      for (int k = 0; k < n; ++k) {
        if (v[k] == 0.0) {
          v[k] = others;
          vote.replaced[k] = true;
          break;
        }
      }
    }
  }

  double total = v[0] + v[1] + v[2] + v[3] + v[4];
  if (settings.addTotalScore != 1) total /= n;
  // A summed total keeps one decimal only when decimal entries are allowed, an average always
  // keeps one, and rounding of totals overrides both.
  int totalDecimals = settings.addTotalScore == 1 && settings.allowDecPt != 1 ? 0 : 1;
  if (settings.roundTotalScore == 1) totalDecimals = 0;
  vote.result = RoundHalfUp(total, totalDecimals);
  for (int k = 0; k < 5; ++k) vote.judgeTexts[k] = RoundHalfUp(v[k], settings.allowDecPt == 1 ? 1 : 0);
  return vote;
}

ExpectedVote ExpectedSpecialVote(const std::array<std::string, 5>& entries, int judges) {
  ExpectedVote vote;
  int ins = 0;
  for (int k = 0; k < judges; ++k) {
    const bool in = entries[k] == "1";
    ins += in ? 1 : 0;
    vote.judgeTexts[k] = in ? "IN" : "OUT";
  }
  // A strict majority of IN, and with one or two judges a single IN.
  const int needed = judges <= 2 ? 1 : judges / 2 + 1;
  vote.result = ins >= needed ? "IN" : "OUT";
  return vote;
}

bool IsCastableEntry(const std::string& entry, const JudgingSettings& settings) {
  // Exactly "0" passes here before the shape and range tests, which would refuse it.
  if (settings.zeroVoteOption == 1 && entry == "0") return true;
  if (!IsEntryShape(entry)) return false;
  if (settings.allowDecPt != 1 && entry.find('.') != std::string::npos) return false;
  const double value = EntryValue(entry);
  return value >= 1.0 && value <= (settings.scoreRangeHigh == 1 ? 100.0 : 10.0);
}

bool IsPartialEntry(const std::string& entry, const JudgingSettings& settings) {
  return entry.empty() || IsCastableEntry(entry, settings);
}

bool IsNumberText(const std::string& text, int decimals) {
  const std::size_t point = text.find('.');
  const std::size_t whole = decimals == 1 ? point : text.size();
  if (whole == 0 || whole == std::string::npos) return false;
  // With one decimal, exactly one digit must follow the point.
  if (decimals == 1 && text.size() != point + 2) return false;
  if (decimals == 0 && point != std::string::npos) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != point && !IsDigit(text[i])) return false;
  // A leading zero is allowed only as the single whole digit: "0.5" passes, "05" and "00.5" do
  // not.
  return whole == 1 || text[0] != '0';
}

}  // namespace jurex::fuzz
