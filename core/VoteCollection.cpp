// Vote collection: opens a vote with its prompt, routes judges' keys to their entries and, once
// every judge in use has cast, shows and records the result.
#include "core/ControlIds.h"
#include "core/JudgingCore.h"
#include "core/ScoreEntry.h"
#include "core/VoteResult.h"
#include "core/VoteTexts.h"

namespace jurex {
namespace {

void ShowJudgeScore(const std::string& score, ILabel& panel, bool replaced, bool hide,
                    const std::array<LogFont, 7>& judgeFonts) {
  std::string shown = replaced ? "0:" + score : score;
  // assign(1, '*'), not = "*": GCC 12 at -O3 reports a false -Wrestrict inside std::string for
  // a one-character literal assigned to a string.
  if (hide) shown.assign(1, '*');
  panel.SetCaption(shown)
      .SetFontExtent(judgeFonts[FontLevelIndex(shown.size(), judgeFonts.size())])
      .SetBold(false)
      .SetTextColour(kBlack)
      .SetHighlight(true, false)
      .SetHighlightColour(kHighlightGrey);
  // The fill stays green from "CAST".
}

void ShowJudgeInOut(std::uint16_t value, ILabel& panel, std::string& entry, const std::array<LogFont, 7>& judgeFonts) {
  entry = value != 0 ? "IN" : "OUT";
  panel.SetCaption(entry)
      .SetFontExtent(judgeFonts[2])
      .SetBold(false)
      .SetTextColour(kBlack)
      .SetHighlight(true, false)
      .SetHighlightColour(kHighlightGrey)
      .SetFill(value != 0 ? kPanelGreen : kPanelRed);
}

void ShowResult(ILabel& display, const std::string& text, const LogFont& font, ColorRef fill) {
  display.SetCaption(text)
      .SetFontExtent(font)
      .SetFill(fill)
      .SetTextColour(kWhite)
      .SetHighlight(true, false)
      .SetHighlightColour(kBlack);
}

}  // namespace

void JudgingCore::PromptVote() {
  const bool numeric = m_numericMode == 1;
  m_host.SetControlText(IDC_RESET_VOTE, ResetButtonCaption());
  // A NumLock warning concerns the entry it lost a key of; a new vote starts without it.
  m_incidents.numLockOff = 0;
  ShowStatus(VotePrompt(numeric, m_settings.allowDecPt == 1, m_pictureNumber, m_rangeLow, m_rangeHigh))
      .SetTextColour(kBlack);
  m_step = VOTE_COLLECTING;
  m_votedMask = 0;
  m_inOut.fill(0);
  for (std::string& entry : m_judgeEntry) entry.clear();
  if (m_settings.numJudges >= 3) {
    m_host.EnableControl(IDC_IN_OUT, true);
    m_host.EnableControl(IDC_NUMERIC, true);
  }
  m_events.Tell(VoteOpened{m_pictureNumber, !numeric});
}

void JudgingCore::TellEntry(std::size_t k) {
  const bool cast = (m_votedMask & (1u << k)) != 0;
  const std::size_t typed = m_judgeEntry[k].size();
  m_events.Tell(JudgeEntryChanged{static_cast<int>(k + 1), cast ? EntryChange::kCast : EntryChange::kTyped,
                                  cast ? 0 : (typed < 3 ? typed : 3)});
}

int JudgingCore::OnKeypadKey(DeviceHandle device, KeypadCode code) {
  // Keys count only once voting has started (keypad setup binds keyboards by its own messages).
  if (m_votingActive == 0) return 1;
  const bool numeric = m_numericMode == 1;
  switch (m_step) {
    case VOTE_PROMPT:
      PromptVote();
      return 1;

    case VOTE_COLLECTING: {
      for (std::size_t k = 0; k < 5; ++k) {
        const auto bit = static_cast<std::uint16_t>(1u << k);
        // The slots of judges not in use hold the null handle; a key carrying that handle (input
        // injected by software has no device) must not cast a vote for them, or the vote could
        // never complete.
        // The same goes for a judge whose keypad is unplugged: his slot holds the null handle too.
        if ((m_judgeMask & bit) == 0 || m_judgeDevice[k] == kNoDevice) continue;
        if (device != m_judgeDevice[k] || (m_votedMask & bit) != 0) continue;
        if (numeric && ScreenNumLock(k, code)) return 1;
        bool refused = false;
        if (!EnterJudgeKey(code, m_judgeEntry[k], *m_panels[k], m_votedMask, bit, numeric, m_settings, &refused)) {
          if (refused) m_events.Tell(JudgeEntryChanged{static_cast<int>(k + 1), EntryChange::kRefused, 0});
          return 1;
        }
        TellEntry(k);
      }
      if (m_votedMask == m_judgeMask) {
        if (numeric) {
          CompleteNumericVote();
        } else {
          CompleteSpecialVote();
        }
      }
      if (m_step == VOTE_DONE) {
        m_host.EnableControl(IDC_IN_OUT, false);
        m_host.EnableControl(IDC_NUMERIC, false);
      }
      return 1;
    }

    case VOTE_DONE:
      m_host.EnableControl(IDC_IN_OUT, false);
      m_host.EnableControl(IDC_NUMERIC, false);
      return 1;

    default:
      return 1;
  }
}

void JudgingCore::CompleteNumericVote() {
  m_step = VOTE_DONE;
  const NumericResult result = ComputeNumericResult(m_judgeEntry, m_settings);
  if (VoidedByZeros(result, m_settings)) {
    m_events.Tell(VoteVoided{m_pictureNumber, result.zeros});
    m_host.ShowMessageBox(ZeroVoteMessage(result.zeros), ZeroVoteCaption(), kMbOk | kMbIconExclamation);
    OnResetVote();
    return;
  }

  m_judgeEntry = result.judgeTexts;
  const DecidedVote vote{m_pictureNumber, false, result.totalText, m_judgeEntry, result.values, result.total};
  // Durable before anything of it is shown.
  m_events.Tell(VoteDecided{vote});
  const std::size_t n = m_settings.numJudges;
  for (std::size_t k = 0; k < n && k < 5; ++k)
    ShowJudgeScore(m_judgeEntry[k], *m_panels[k], result.replaced[k], m_settings.hideJudgesScores == 1,
                   m_judgeFonts);
  ClearPanels(0, true);
  ShowResult(m_display, result.totalText,
             m_displayFonts[FontLevelIndex(result.totalText.size(), m_displayFonts.size())], kPanelGreen);
  m_statusLine.FlashText(false);
  ShowStatus(VoteScoreStatus(false, m_pictureNumber, result.totalText));
  m_events.Tell(VoteShown{vote});
  AdvancePicture();
}

void JudgingCore::CompleteSpecialVote() {
  m_step = VOTE_DONE;
  const SpecialResult result = ComputeSpecialResult(m_judgeEntry, m_settings.numJudges);
  m_inOut = result.inOut;
  const std::size_t n = m_settings.numJudges;
  // The entries of the judges in use read "IN" or "OUT" once shown; the history gets them so.
  DecidedVote vote{m_pictureNumber, true, result.text, m_judgeEntry, {}, result.in ? 1.0 : 0.0};
  for (std::size_t k = 0; k < n && k < 5; ++k) {
    vote.judges[k] = m_inOut[k] != 0 ? "IN" : "OUT";
    vote.values[k] = m_inOut[k] != 0 ? 1.0 : 0.0;
  }
  m_events.Tell(VoteDecided{vote});
  for (std::size_t k = 0; k < n && k < 5; ++k) ShowJudgeInOut(m_inOut[k], *m_panels[k], m_judgeEntry[k], m_judgeFonts);
  ClearPanels(0, true);
  ShowResult(m_display, result.text, m_displayFonts[2], result.in ? kPanelGreen : kPanelRed);
  m_statusLine.FlashText(false);
  ShowStatus(VoteScoreStatus(true, m_pictureNumber, result.text));
  m_events.Tell(VoteShown{vote});
  AdvancePicture();
}

void JudgingCore::AdvancePicture() {
  ++m_pictureNumber;
  // The first vote after the numbering (re)started becomes revocable.
  if (m_pictureNumber == 2) m_host.EnableControl(IDC_REVOKE_LAST_VOTE, true);
}

}  // namespace jurex
