#include "core/ScoreEntry.h"

#include "core/Texts.h"

#include "core/NumberParse.h"

namespace jurex {
namespace {

constexpr int kRejectFlashMs = 50;

void ShowEntry(ILabel& panel, const std::string& entry, bool cast) {
  std::string caption;
  ColorRef fill = kPanelGreen;
  if (cast) {
    caption = Tr("ScoreEntry", "CAST");
  } else {
    // The typed score stays secret: one mark per character, at most three.
    caption.assign(entry.size() < 3 ? entry.size() : 3, '#');
    fill = entry.empty() ? kPanelGrey : kPanelGreen;
  }
  panel.SetFill(fill)
      .SetCaption(caption)
      .SetPointSize(11)
      .SetBold(false)
      .FlashText(false)
      .SetHighlight(true, false)
      .SetHighlightColour(kHighlightGrey);
}

// A point may follow one digit, or "10" in the range 1 to 10; one or two digits, or "100", in the
// range 1 to 100.
bool PointAllowedAfter(const std::string& entry, bool rangeHigh) {
  if (rangeHigh) return entry.size() == 1 || entry.size() == 2 || entry == "100";
  return entry.size() == 1 || entry == "10";
}

// Whether an entry that is a valid score prefix (with or without a point) is complete.
bool DecimalComplete(const std::string& candidate, double x, double completeFrom) {
  const std::size_t point = candidate.find('.');
  if (point != std::string::npos) return point + 1 < candidate.size();
  return x >= completeFrom;
}

}  // namespace

EntryCheck ValidateEntry(const std::string& candidate, const JudgingSettings& settings) {
  EntryCheck check;
  if (settings.zeroVoteOption == 1 && candidate == "0") return {true, true};

  const double x = LeadingDouble(candidate);
  const auto n = static_cast<std::uint16_t>(LeadingInt(candidate));
  const bool decimals = settings.allowDecPt == 1;
  if (settings.scoreRangeHigh == 1) {
    if (decimals) {
      check.valid = x >= 1.0 && x < 100.00001;
      check.complete = check.valid && DecimalComplete(candidate, x, 99.99991);
    } else {
      check.valid = n >= 1 && n <= 100;
      check.complete = check.valid && n >= 11;
    }
  } else {
    if (decimals) {
      check.valid = x >= 1.0 && x < 10.00001;
      check.complete = check.valid && DecimalComplete(candidate, x, 9.99991);
    } else {
      check.valid = n >= 1 && n <= 10;
      check.complete = check.valid && n >= 2;
    }
  }
  return check;
}

void FlashRejected(ILabel& panel, const std::string& entry) {
  panel.SetFillFor(kPanelRed, kRejectFlashMs, entry.empty() ? kPanelGrey : kPanelGreen);
}

bool EnterJudgeKey(KeypadCode code, std::string& entry, ILabel& panel, std::uint16_t& votedMask,
                   std::uint16_t bit, bool numericMode, const JudgingSettings& settings, bool* refused) {
  const auto cast = [&] { votedMask = static_cast<std::uint16_t>(votedMask | bit); };
  const auto reject = [&] {
    FlashRejected(panel, entry);
    if (refused) *refused = true;
    return false;
  };

  if (!numericMode) {
    // One character put in place, not a one-character literal assigned: GCC 12 at -O3 reports a
    // false -Wrestrict inside std::string for the latter.
    if (code == KC_INS) {
      entry.assign(1, '1');
    } else if (code == KC_DEL) {
      entry.assign(1, '0');
    } else {
      return reject();
    }
    cast();
  } else if (code == KC_ENTER) {
    if (entry.empty()) return reject();
    cast();
  } else if (code == KC_BACK) {
    if (entry.empty()) return false;
    entry.pop_back();
  } else if (code == KC_DEL) {
    const bool rangeHigh = settings.scoreRangeHigh == 1;
    if (settings.allowDecPt != 1) return reject();
    if (entry.find('.') != std::string::npos) return reject();
    if (!PointAllowedAfter(entry, rangeHigh)) return reject();
    if (entry == (rangeHigh ? "100" : "10")) cast();
    entry += '.';
  } else {
    // KC_INS is the digit 0; the other codes left are the digits 0 to 9. A code beyond them is
    // no key at all and is refused like an invalid digit, so it can never extend or cast an entry.
    const KeypadCode digit = code == KC_INS ? 0 : code;
    if (digit > 9) return reject();
    const std::string candidate = entry + static_cast<char>('0' + digit);
    const EntryCheck check = ValidateEntry(candidate, settings);
    if (!check.valid) return reject();
    entry = candidate;
    if (check.complete) cast();
  }

  ShowEntry(panel, entry, (votedMask & bit) != 0);
  return true;
}

}  // namespace jurex
