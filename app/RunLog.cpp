/*
 * Turns the judging core's run events into info lines in the lcRun log category. OnRunEvent finds
 * which alternative the event holds and passes its fields to one method per kind, and each method
 * writes one line. Two helpers word the keyboard and the vote, so every line names them the same
 * way. Lines are streamed with noquote, so the Qt strings appear without quotes.
 */
#include "app/RunLog.h"

#include <QString>

#include "platform/LogCategories.h"

namespace jurex {
namespace {

// Judge 0 is the operator's keyboard; any other number reads as a keypad, for example 3 gives
// "Judge 3 keypad".
QString Keyboard(int judge) {
  return judge == 0 ? QStringLiteral("Operator keyboard") : QStringLiteral("Judge %1 keypad").arg(judge);
}

// The wording is chosen before arg fills it in, so picture 12 reads "Special Vote 12" or "Picture
// 12".
QString Vote(std::uint16_t picture, bool special) {
  return (special ? QStringLiteral("Special Vote %1") : QStringLiteral("Picture %1")).arg(picture);
}

}  // namespace

// The alternatives are tried in turn; an event that holds none of the listed ones passes every
// branch and leaves no line.
void RunLog::OnRunEvent(const RunEvent& event) {
  if (const auto* started = std::get_if<jurex::VotingStarted>(&event)) {
    VotingStarted(started->picture, started->resumed);
  } else if (const auto* gone = std::get_if<jurex::KeypadGone>(&event)) {
    KeypadGone(gone->judge);
  } else if (const auto* back = std::get_if<jurex::KeypadBack>(&event)) {
    KeypadBack(back->judge);
  } else if (const auto* decided = std::get_if<jurex::VoteDecided>(&event)) {
    VoteDecided(decided->vote.picture, decided->vote.special, decided->vote.result);
  } else if (const auto* voided = std::get_if<jurex::VoteVoided>(&event)) {
    VoteVoided(voided->picture, voided->zeros);
  } else if (const auto* revoked = std::get_if<jurex::VoteRevoked>(&event)) {
    VoteRevoked(revoked->picture);
  } else if (const auto* switched = std::get_if<jurex::ModeSwitched>(&event)) {
    ModeSwitched(switched->numeric, switched->picture);
  } else if (std::holds_alternative<jurex::RunCleared>(event)) {
    RunCleared();
  }
}

void RunLog::VotingStarted(std::uint16_t picture, bool resumed) const {
  // Vote is called with special false, so a start or resumption is always worded as a picture.
  qCInfo(lcRun).noquote() << (resumed ? QStringLiteral("Voting taken up from the vote journal at %1")
                                      : QStringLiteral("Voting started at %1"))
                                 .arg(Vote(picture, false));
}

void RunLog::KeypadGone(int judge) const { qCInfo(lcRun).noquote() << Keyboard(judge) << "unplugged"; }

void RunLog::KeypadBack(int judge) const { qCInfo(lcRun).noquote() << Keyboard(judge) << "plugged in again"; }

void RunLog::VoteDecided(std::uint16_t picture, bool special, const std::string& result) const {
  // The label and " decided:" are joined into one string before streaming; the result then follows
  // after the space the log stream inserts.
  qCInfo(lcRun).noquote() << Vote(picture, special) + QStringLiteral(" decided:") << QString::fromStdString(result);
}

void RunLog::VoteVoided(std::uint16_t picture, int zeros) const {
  qCInfo(lcRun).noquote() << Vote(picture, false) << "voided:" << zeros << "zero votes";
}

void RunLog::VoteRevoked(std::uint16_t picture) const {
  // The bare number is used here, not Vote, so a revoked special vote is not told apart from a
  // picture.
  qCInfo(lcRun).noquote() << QStringLiteral("Vote number %1 revoked, to be voted again").arg(picture);
}

void RunLog::ModeSwitched(bool numeric, std::uint16_t picture) const {
  qCInfo(lcRun).noquote() << QStringLiteral("Switched to %1 votes, numbered from %2")
                                 .arg(numeric ? QStringLiteral("numeric") : QStringLiteral("IN/OUT"))
                                 .arg(picture);
}

void RunLog::RunCleared() const { qCInfo(lcRun).noquote() << "Voting restarted: the history list was cleared"; }

}  // namespace jurex
