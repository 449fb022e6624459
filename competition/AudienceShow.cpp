/*
 * Turns run events and competition changes into the one AudienceSlide the audience screen shows.
 * OnRunEvent keeps m_voting up to date in every mode, and a vote opening returns the mode to
 * voting. The operator's keys and setters switch between voting, review and reveal, and move the
 * position or the step. Each change ends in Refresh, which picks the mode's slide (review and
 * reveal rebuilt from freshly computed standings), lays the titles and blackout over it, and calls
 * the OnChange listeners only when the result differs from m_slide.
 */
#include "competition/AudienceShow.h"

#include <algorithm>

#include "competition/Standings.h"
#include "core/KeypadDecoder.h"
#include "history/HistoryLines.h"

namespace jurex {
namespace {

// Only entry, score, rank and award reach the screen; place and awardIndex serve only the sorting
// below.
ShownEntry Shown(const EntryStanding& s) { return {s.entry, s.score, s.rank, s.award}; }

// The entries reviewed: those with a result, of one category or of all (then ranked together), by
// score or in the running order.
std::vector<ShownEntry> Reviewed(const Competition& competition, const Standings& standings, bool all,
                                 const std::string& category, bool byScore) {
  std::vector<ShownEntry> shown;
  // An unknown category gives null, and the loop then falls back to the overall standings.
  const CategoryStanding* one = all ? nullptr : standings.Category(category);
  for (const EntryStanding& s : one ? one->ranked : standings.overall) shown.push_back(Shown(s));
  // Stable by running-order place, so equal places keep their ranked order; an entry outside the
  // order gets m_order.size() and goes last.
  if (!byScore)
    std::stable_sort(shown.begin(), shown.end(), [&](const ShownEntry& a, const ShownEntry& b) {
      return competition.PlaceOf(a.entry) < competition.PlaceOf(b.entry);
    });
  return shown;
}

struct RevealStep {
  std::string category;
  std::vector<ShownEntry> shown;  // the entry revealed; none for the category's title
};

// Category by category: its title, then its awards from the lowest to the first (entries with the
// same award from the lower place up).
std::vector<RevealStep> RevealSteps(const Standings& standings) {
  std::vector<RevealStep> steps;
  for (const CategoryStanding& category : standings.categories) {
    std::vector<const EntryStanding*> awarded;
    for (const EntryStanding& s : category.ranked)
      if (!s.award.empty()) awarded.push_back(&s);
    // A category without awards gives no step, not even its title, so the list is empty exactly
    // when no category has an award, which is what CanReveal tests.
    if (awarded.empty()) continue;
    // Higher awardIndex first, then higher place.first first. Example: A with index 0, and B and C
    // with index 1 where C has the higher place.first, give the steps title, C, B, A.
    std::stable_sort(awarded.begin(), awarded.end(), [](const EntryStanding* a, const EntryStanding* b) {
      return a->awardIndex != b->awardIndex ? a->awardIndex > b->awardIndex : a->place.first > b->place.first;
    });
    steps.push_back({category.name, {}});
    for (const EntryStanding* s : awarded) steps.push_back({category.name, {Shown(*s)}});
  }
  return steps;
}

// Moves by delta strides, clamped into 0..count-1; an empty list gives 0. Example: count 30, at
// 24, delta +1, stride 12 gives 36, clamped to 29, which ReviewSlide floors back to 24.
std::size_t Moved(std::size_t at, int delta, std::size_t stride, std::size_t count) {
  if (count == 0) return 0;
  const long long moved = static_cast<long long>(at) + static_cast<long long>(delta) * static_cast<long long>(stride);
  return static_cast<std::size_t>(std::clamp<long long>(moved, 0, static_cast<long long>(count - 1)));
}

}  // namespace

AudienceShow::AudienceShow(const JudgingCore& core, Competition& competition)
    : m_core(core), m_competition(competition) {
  // Every competition change refreshes, so an open vote can follow the cursor.
  competition.OnChange([this] { CompetitionChanged(); });
}

void AudienceShow::OnRunEvent(const RunEvent& event) {
  AudienceSlide& slide = m_voting;
  // An entry vote takes the cursor and active round; a special vote has neither, and the round
  // stays 0 when no entry is left.
  if (const auto* opened = std::get_if<VoteOpened>(&event)) {
    // The picture voted is the one on the screen.
    m_mode = Mode::kVoting;
    slide.kind = opened->special ? AudienceSlide::Kind::kSpecial : AudienceSlide::Kind::kEntry;
    slide.entry = opened->special ? kNoEntry : m_competition.Cursor();
    slide.round = slide.entry == kNoEntry ? 0 : m_competition.ActiveRound();
    slide.special = opened->special ? opened->picture : 0;
    slide.voteOpen = true;
    slide.judgesInUse = m_core.JudgeMask();
    slide.judgesDone = 0;
    slide.decided = false;
    slide.score.clear();
    slide.judgeScores.clear();
  } else if (std::holds_alternative<JudgeEntryChanged>(event)) {
    // Outside an open vote this event changes nothing and skips the Refresh.
    if (!slide.voteOpen) return;
    // Read afresh from the core each time, limited to the judges in use, not accumulated.
    slide.judgesDone = static_cast<std::uint16_t>(m_core.VotedMask() & slide.judgesInUse);
  } else if (const auto* shown = std::get_if<VoteShown>(&event)) {
    const DecidedVote& vote = shown->vote;
    slide.voteOpen = false;
    slide.decided = true;
    slide.judgesDone = slide.judgesInUse;
    slide.score = vote.result;
    slide.judgeScores.clear();
    // Judges' scores are listed only for entry votes while hideJudgesScores is 0, one per judge in
    // use.
    if (!vote.special && m_core.Settings().hideJudgesScores == 0) {
      const int judges = JudgesInUse(m_core.Settings().numJudges);
      for (int k = 0; k < judges; ++k) slide.judgeScores.push_back(vote.judges[static_cast<std::size_t>(k)]);
    }
  } else if (std::holds_alternative<RunCleared>(event) || std::holds_alternative<RunEnded>(event)) {
    // Back to the default dark slide, also leaving the review or the reveal.
    slide = AudienceSlide{};
    m_mode = Mode::kVoting;
  } else {
    return;
  }
  Refresh();
}

void AudienceShow::CompetitionChanged() {
  // An open vote shows the cursor's entry (the entries opened, an entry picked, a round started).
  if (m_voting.kind == AudienceSlide::Kind::kEntry && Collecting()) {
    m_voting.entry = m_competition.Cursor();
    m_voting.round = m_voting.entry == kNoEntry ? 0 : m_competition.ActiveRound();
  }
  Refresh();
}

bool AudienceShow::Collecting() const { return m_core.VotingActive() && m_core.Step() == VOTE_COLLECTING; }

void AudienceShow::SetTitlesWhileVoting(bool shown) {
  m_titlesWhileVoting = shown;
  Refresh();
}

void AudienceShow::SetTitlesAfterVote(bool shown) {
  m_titlesAfterVote = shown;
  Refresh();
}

void AudienceShow::SetBlackout(bool black) {
  m_blackout = black;
  Refresh();
}

bool AudienceShow::CanReview() const {
  return m_competition.IsOpen() && !Collecting() && !ComputeStandings(m_competition).overall.empty();
}

bool AudienceShow::CanReveal() const {
  return m_competition.IsOpen() && !Collecting() && !RevealSteps(ComputeStandings(m_competition)).empty();
}

bool AudienceShow::StartReview() {
  if (!CanReview()) return false;
  m_mode = Mode::kReview;
  m_position = 0;
  Refresh();
  return true;
}

bool AudienceShow::StartReveal() {
  if (!CanReveal()) return false;
  m_mode = Mode::kReveal;
  m_step = 0;
  Refresh();
  return true;
}

void AudienceShow::BackToVoting() {
  m_mode = Mode::kVoting;
  Refresh();
}

void AudienceShow::Step(int delta) {
  if (m_mode == Mode::kReview) {
    const std::size_t count = m_slide.count;
    // In the grid the position is floored to its page start, then moved by whole pages. Example:
    // 17 and +1 give 12 + 12 = 24.
    m_position = Moved(m_grid ? m_position - m_position % kGridPage : m_position, delta, m_grid ? kGridPage : 1, count);
  } else if (m_mode == Mode::kReveal) {
    m_step = Moved(m_step, delta, 1, m_slide.count);
  }
  Refresh();
}

void AudienceShow::SetGrid(bool grid) {
  m_grid = grid;
  Refresh();
}

void AudienceShow::SetByScore(bool byScore) {
  m_byScore = byScore;
  // A new order or category starts from its first entry.
  m_position = 0;
  Refresh();
}

void AudienceShow::SetCategory(const std::string* category) {
  m_allCategories = category == nullptr;
  m_category = category ? *category : std::string();
  m_position = 0;
  Refresh();
}

void AudienceShow::NextCategory() {
  const Standings standings = ComputeStandings(m_competition);
  const std::vector<CategoryStanding>& categories = standings.categories;
  auto at = std::find_if(categories.begin(), categories.end(),
                         [this](const CategoryStanding& c) { return c.name == m_category; });
  // From all, the first category; from a listed one, the next; past the last, or when the reviewed
  // one is no longer listed, back to all.
  if (m_allCategories) {
    at = categories.begin();
  } else if (at != categories.end()) {
    ++at;
  }
  SetCategory(at == categories.end() ? nullptr : &at->name);
}

bool AudienceShow::OnReviewKey(std::uint16_t vkey) {
  switch (vkey) {
    // R and A toggle their own mode; pressed in the other mode they switch over if CanReview or
    // CanReveal allows it.
    case kVkR:
      if (m_mode == Mode::kReview) {
        BackToVoting();
        return true;
      }
      return StartReview();
    case kVkA:
      if (m_mode == Mode::kReveal) {
        BackToVoting();
        return true;
      }
      return StartReveal();
    case kVkLeft:
    case kVkPrior:
    case kVkRight:
    case kVkNext:
      if (m_mode == Mode::kVoting) return false;
      Step(vkey == kVkLeft || vkey == kVkPrior ? -1 : 1);
      return true;
    default:
      break;
  }
  // G, O and C work only in the review; any other key is left unhandled.
  if (m_mode != Mode::kReview) return false;
  if (vkey == kVkG) {
    SetGrid(!m_grid);
  } else if (vkey == kVkO) {
    SetByScore(!m_byScore);
  } else if (vkey == kVkC) {
    NextCategory();
  } else {
    return false;
  }
  return true;
}

AudienceSlide AudienceShow::ReviewSlide() {
  const Standings standings = ComputeStandings(m_competition);
  // A category dropped from the standings becomes all, and that choice is kept.
  if (!m_allCategories && !standings.Category(m_category)) m_allCategories = true;
  const std::vector<ShownEntry> reviewed = Reviewed(m_competition, standings, m_allCategories, m_category, m_byScore);
  AudienceSlide slide;
  slide.kind = AudienceSlide::Kind::kReview;
  slide.grid = m_grid;
  slide.allCategories = m_allCategories;
  slide.category = m_allCategories ? std::string() : m_category;
  slide.byScore = m_byScore;
  slide.count = reviewed.size();
  // Clamps a position left beyond a shrunken list. Example: 30 entries at 29 in the grid give 24
  // and an end of 30, six thumbnails.
  m_position = reviewed.empty() ? 0 : std::min(m_position, reviewed.size() - 1);
  if (m_grid) m_position -= m_position % kGridPage;
  slide.position = m_position;
  const std::size_t end = m_grid ? std::min(reviewed.size(), m_position + kGridPage) : std::min(reviewed.size(), m_position + 1);
  slide.shown.assign(reviewed.begin() + static_cast<std::ptrdiff_t>(m_position),
                     reviewed.begin() + static_cast<std::ptrdiff_t>(end));
  return slide;
}

AudienceSlide AudienceShow::RevealSlide() {
  const std::vector<RevealStep> steps = RevealSteps(ComputeStandings(m_competition));
  AudienceSlide slide;
  slide.kind = AudienceSlide::Kind::kReveal;
  slide.count = steps.size();
  // Clamped the same way, so a reveal whose steps shrank stays on its last step.
  m_step = steps.empty() ? 0 : std::min(m_step, steps.size() - 1);
  slide.position = m_step;
  if (!steps.empty()) {
    slide.category = steps[m_step].category;
    slide.shown = steps[m_step].shown;
  }
  return slide;
}

void AudienceShow::Refresh() {
  AudienceSlide slide;
  switch (m_mode) {
    case Mode::kVoting:
      slide = m_voting;
      // Only an entry vote with an entry shows titles, and only if the operator's switch for its
      // stage is on.
      slide.titleShown = slide.kind == AudienceSlide::Kind::kEntry && slide.entry != kNoEntry &&
                         ((slide.voteOpen && m_titlesWhileVoting) || (slide.decided && m_titlesAfterVote));
      break;
    case Mode::kReview:
      slide = ReviewSlide();
      slide.titleShown = m_titlesAfterVote;
      break;
    case Mode::kReveal:
      slide = RevealSlide();
      slide.titleShown = true;
      break;
  }
  // Laid over any mode, so the slide underneath is ready when the blackout lifts.
  slide.blackout = m_blackout;
  // The defaulted comparison covers every field, so listeners hear only real changes.
  if (slide == m_slide) return;
  m_slide = std::move(slide);
  for (const auto& changed : m_changed) changed();
}

}  // namespace jurex
