#pragma once
// What the audience screen shows, decided from the run and the competition: the entry being voted
// (anonymous unless the operator shows titles; a tie-break round's votes marked as such), a strip of
// the judges in use waiting or done while the vote is open, the score once the judges have voted
// (and each judge's score unless hidden), a neutral slide for special votes, or nothing (before
// voting, after a restart or the end, and while blacked out).
//
// Between votes the operator may show instead:
//   - the review: the entries with their scores, one at a time or as a grid of thumbnails, in the
//     running order or by score, all categories or one; stepped through from his keyboard;
//   - the reveal of the awards: category by category, from the lowest award to the first, each
//     entry with its award, title and author.
// Neither starts while the judges vote, and a vote opening ends either, so the picture being voted
// is always the one on the screen. The window paints the slide; this is its logic, free of Qt.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "competition/Competition.h"
#include "core/JudgingCore.h"
#include "core/RunEvents.h"

namespace jurex {

// An entry as the review and the reveal show it.
struct ShownEntry {
  EntryIndex entry = kNoEntry;
  std::string score;
  std::string rank;   // "3", "=3"
  std::string award;  // its award's name, or empty
  friend bool operator==(const ShownEntry&, const ShownEntry&) = default;
};

struct AudienceSlide {
  enum class Kind { kDark, kEntry, kSpecial, kReview, kReveal };
  Kind kind = Kind::kDark;
  EntryIndex entry = kNoEntry;  // kEntry: the entry whose picture shows; kNoEntry: none left to vote
  std::uint16_t special = 0;    // kSpecial: the special vote's number
  std::size_t round = 0;        // kEntry: the tie-break round it is voted in (1..), 0: none
  bool voteOpen = false;        // the judges are voting: the strip shows
  std::uint16_t judgesInUse = 0;  // judge k is bit k-1
  std::uint16_t judgesDone = 0;
  bool decided = false;  // the vote's result shows
  std::string score;     // the total, or "IN" / "OUT"
  std::vector<std::string> judgeScores;  // one per judge in use; empty when hidden and in special votes
  // kReview: the entries on the screen (one, or a page of the grid); kReveal: the entry revealed,
  // none for a category's title.
  std::vector<ShownEntry> shown;
  bool grid = false;         // kReview: thumbnails
  std::string category;      // kReview: the category reviewed (empty: all); kReveal: the category
  bool allCategories = true; // kReview
  bool byScore = false;      // kReview: ranked, not in the running order
  std::size_t position = 0;  // kReview: the first entry on the screen (0-based); kReveal: the step
  std::size_t count = 0;     // kReview: how many entries are reviewed; kReveal: how many steps
  bool titleShown = false;   // the entry's title and author show (the reveal always shows them)
  bool blackout = false;     // the screen is black whatever the rest says
  friend bool operator==(const AudienceSlide&, const AudienceSlide&) = default;

  // The entry whose picture fills the screen: the one voted, reviewed alone or revealed; kNoEntry
  // for none (the grid shows thumbnails).
  EntryIndex Picture() const {
    if (kind == Kind::kEntry) return entry;
    if ((kind == Kind::kReview && !grid) || kind == Kind::kReveal) return shown.empty() ? kNoEntry : shown.front().entry;
    return kNoEntry;
  }
};

class AudienceShow : public IRunListener {
 public:
  // How many thumbnails a page of the review's grid holds (four by three).
  static constexpr std::size_t kGridPage = 12;

  // Joins the run after the competition, so that the cursor has moved when a vote opens.
  AudienceShow(const JudgingCore& core, Competition& competition);

  void OnRunEvent(const RunEvent& event) override;
  const AudienceSlide& Slide() const { return m_slide; }

  // The operator's choices.
  void SetTitlesWhileVoting(bool shown);
  void SetTitlesAfterVote(bool shown);
  void SetBlackout(bool black);
  void ToggleBlackout() { SetBlackout(!m_blackout); }

  // --- the review and the reveal ---
  enum class Mode { kVoting, kReview, kReveal };
  Mode CurrentMode() const { return m_mode; }
  // Whether they may start now: not while the judges vote, nor without a result (the reveal:
  // without an award).
  bool CanReview() const;
  bool CanReveal() const;
  // Start or end them; a start that may not happen does nothing (false).
  bool StartReview();
  bool StartReveal();
  void BackToVoting();
  // Steps forward (+1) or back (-1): an entry, a page of the grid, a step of the reveal.
  void Step(int delta);
  void SetGrid(bool grid);
  void SetByScore(bool byScore);
  // All categories (none), or one; an unknown one is all.
  void SetCategory(const std::string* category);
  // The next category in the list's order after the one reviewed, then all again.
  void NextCategory();
  // A review key of the operator's keyboard (UWM_KEYPAD_REVIEW): R starts or ends the review, A the
  // reveal; the arrows and page keys step; in the review G switches the grid, O the order and C the
  // category. False when the key does nothing now.
  bool OnReviewKey(std::uint16_t vkey);

  // Called whenever the slide changed.
  void OnChange(std::function<void()> changed) { m_changed.push_back(std::move(changed)); }

 private:
  // The competition changed (opened, an entry picked, a result changed).
  void CompetitionChanged();
  bool Collecting() const;
  // The slide of the mode, built afresh from the competition's standings.
  AudienceSlide ReviewSlide();
  AudienceSlide RevealSlide();
  // Shows the voting slide or the mode's, with the blackout and the titles.
  void Refresh();

  const JudgingCore& m_core;
  const Competition& m_competition;
  AudienceSlide m_voting;  // what the run shows
  AudienceSlide m_slide;   // what the screen shows
  bool m_titlesWhileVoting = false;
  bool m_titlesAfterVote = false;
  bool m_blackout = false;
  Mode m_mode = Mode::kVoting;
  bool m_grid = false;
  bool m_byScore = false;
  bool m_allCategories = true;
  std::string m_category;
  std::size_t m_position = 0;
  std::size_t m_step = 0;
  std::vector<std::function<void()>> m_changed;
};

}  // namespace jurex
