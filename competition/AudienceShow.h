#pragma once
// What the audience screen shows, decided from the run and the competition: the entry being voted
// (anonymous unless the operator shows titles), a strip of the judges in use waiting or done while
// the vote is open, the score once the judges have voted (and each judge's score unless hidden), a
// neutral slide for special votes, or nothing (before voting, after a restart or the end, and while
// blacked out). The window paints the slide; this is its logic, free of Qt.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "competition/Competition.h"
#include "core/JudgingCore.h"
#include "core/RunEvents.h"

namespace jurex {

struct AudienceSlide {
  enum class Kind { kDark, kEntry, kSpecial };
  Kind kind = Kind::kDark;
  EntryIndex entry = kNoEntry;  // kEntry: the entry whose picture shows; kNoEntry: none left to vote
  std::uint16_t special = 0;    // kSpecial: the special vote's number
  bool voteOpen = false;        // the judges are voting: the strip shows
  std::uint16_t judgesInUse = 0;  // judge k is bit k-1
  std::uint16_t judgesDone = 0;
  bool decided = false;  // the vote's result shows
  std::string score;     // the total, or "IN" / "OUT"
  std::vector<std::string> judgeScores;  // one per judge in use; empty when hidden and in special votes
  bool titleShown = false;               // the entry's title and author show
  bool blackout = false;                 // the screen is black whatever the rest says
  friend bool operator==(const AudienceSlide&, const AudienceSlide&) = default;
};

class AudienceShow : public IRunListener {
 public:
  // Joins the run after the competition, so that the cursor has moved when a vote opens.
  AudienceShow(const JudgingCore& core, Competition& competition);

  void OnRunEvent(const RunEvent& event) override;
  const AudienceSlide& Slide() const { return m_slide; }

  // The operator's choices.
  void SetTitlesWhileVoting(bool shown);
  bool TitlesWhileVoting() const { return m_titlesWhileVoting; }
  void SetTitlesAfterVote(bool shown);
  bool TitlesAfterVote() const { return m_titlesAfterVote; }
  void SetBlackout(bool black);
  void ToggleBlackout() { SetBlackout(!m_slide.blackout); }

  // Called whenever the slide changed.
  void OnChange(std::function<void()> changed) { m_changed.push_back(std::move(changed)); }

 private:
  // The competition changed (opened, an entry picked): an open vote shows the cursor's entry.
  void CompetitionChanged();
  void Show(AudienceSlide slide);

  const JudgingCore& m_core;
  const Competition& m_competition;
  AudienceSlide m_slide;
  bool m_titlesWhileVoting = false;
  bool m_titlesAfterVote = false;
  std::vector<std::function<void()>> m_changed;
};

}  // namespace jurex
