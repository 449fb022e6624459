#include "competition/AudienceShow.h"

#include "history/HistoryLines.h"

namespace jurex {

AudienceShow::AudienceShow(const JudgingCore& core, Competition& competition)
    : m_core(core), m_competition(competition) {
  competition.OnChange([this] { CompetitionChanged(); });
}

void AudienceShow::OnRunEvent(const RunEvent& event) {
  AudienceSlide slide = m_slide;
  if (const auto* opened = std::get_if<VoteOpened>(&event)) {
    slide.kind = opened->special ? AudienceSlide::Kind::kSpecial : AudienceSlide::Kind::kEntry;
    slide.entry = opened->special ? kNoEntry : m_competition.Cursor();
    slide.special = opened->special ? opened->picture : 0;
    slide.voteOpen = true;
    slide.judgesInUse = m_core.JudgeMask();
    slide.judgesDone = 0;
    slide.decided = false;
    slide.score.clear();
    slide.judgeScores.clear();
  } else if (std::holds_alternative<JudgeEntryChanged>(event)) {
    if (!slide.voteOpen) return;
    slide.judgesDone = static_cast<std::uint16_t>(m_core.VotedMask() & slide.judgesInUse);
  } else if (const auto* shown = std::get_if<VoteShown>(&event)) {
    const DecidedVote& vote = shown->vote;
    slide.voteOpen = false;
    slide.decided = true;
    slide.judgesDone = slide.judgesInUse;
    slide.score = vote.result;
    slide.judgeScores.clear();
    if (!vote.special && m_core.Settings().hideJudgesScores == 0) {
      const int judges = JudgesInUse(m_core.Settings().numJudges);
      for (int k = 0; k < judges; ++k) slide.judgeScores.push_back(vote.judges[static_cast<std::size_t>(k)]);
    }
  } else if (std::holds_alternative<RunCleared>(event) || std::holds_alternative<RunEnded>(event)) {
    const bool blackout = slide.blackout;
    slide = AudienceSlide{};
    slide.blackout = blackout;
  } else {
    return;
  }
  Show(std::move(slide));
}

void AudienceShow::CompetitionChanged() {
  if (m_slide.kind != AudienceSlide::Kind::kEntry || m_core.Step() != VOTE_COLLECTING) return;
  AudienceSlide slide = m_slide;
  slide.entry = m_competition.Cursor();
  Show(std::move(slide));
}

void AudienceShow::SetTitlesWhileVoting(bool shown) {
  m_titlesWhileVoting = shown;
  Show(m_slide);
}

void AudienceShow::SetTitlesAfterVote(bool shown) {
  m_titlesAfterVote = shown;
  Show(m_slide);
}

void AudienceShow::SetBlackout(bool black) {
  AudienceSlide slide = m_slide;
  slide.blackout = black;
  Show(std::move(slide));
}

void AudienceShow::Show(AudienceSlide slide) {
  slide.titleShown = slide.kind == AudienceSlide::Kind::kEntry && slide.entry != kNoEntry &&
                     ((slide.voteOpen && m_titlesWhileVoting) || (slide.decided && m_titlesAfterVote));
  if (slide == m_slide) return;
  m_slide = std::move(slide);
  for (const auto& changed : m_changed) changed();
}

}  // namespace jurex
