#pragma once
// What the operator is told about the vote journal, and the name of a file of recovered votes.
#include <cstddef>
#include <string>

#include "core/Texts.h"

namespace jurex {

// Marked for translation; shown through Tr("JournalTexts", ...).
constexpr const char* kRestoreCaption = TrNoop("JournalTexts", "Restore Unsaved Votes");
constexpr const char* kRecoveredCaption = TrNoop("JournalTexts", "Unsaved Votes Recovered");
constexpr const char* kJournalCaption = TrNoop("JournalTexts", "Vote Journal");

// The question at start-up; lastCastAt reads like "2026-12-14 at 21:05".
std::string RestoreQuestionText(std::size_t votes, const std::string& lastCastAt);
// The question when the journal was damaged after vote `votes` (the votes before the damage are
// offered); setAsideAs names where the damaged journal was kept, empty when it could not be moved.
std::string DamagedRestoreQuestionText(std::size_t votes, const std::string& lastCastAt,
                                       const std::string& setAsideAs);
// Where the votes that were not restored went.
std::string RecoveredFileText(std::size_t votes, const std::string& path);
// The votes could not be written to a file; keptAt names where their journal stays (may be empty).
std::string RecoveryFailedText(std::size_t votes, const std::string& keptAt, const std::string& logPath = {});
// A journal that cannot be read; setAsideAs is where it went, empty when it could not be moved.
std::string BadJournalText(const std::string& setAsideAs, const std::string& logPath = {});
// The journal of this run cannot be written.
std::string JournalWriteFailedText(const std::string& folder, const std::string& logPath = {});

// "night.csv" and "2026-12-14-2105" give "night-recovered-2026-12-14-2105.csv"; without a history
// file the name starts with "history". Only the history file's own name counts, never a folder in
// it. attempt 2, 3, ... adds "-2", "-3", ... for when the first name is taken.
std::string RecoveredFileName(const std::string& historyFileName, const std::string& stamp, int attempt = 1);

}  // namespace jurex
