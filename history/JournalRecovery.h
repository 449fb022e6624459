#pragma once
// What start-up does with a vote journal that an earlier run left behind, before the startup
// options: a journal that cannot be read at all is set aside, with one message; one without rows is
// removed; one with rows is offered for restore. A journal damaged after some votes offers the
// votes before the damage, and is set aside first so that nothing after it is lost: the question
// says after which vote and where the damaged file is. Votes that are not restored are never thrown
// away silently: they are saved as a CSV file, and the operator is told where. A file that a
// rewrite of the journal cut short left in its folder is mentioned (MentionLeftoverSaves); the
// history file's folder is looked at once the startup options have chosen the file.
#include <optional>

#include "core/ConsoleHost.h"
#include "history/JournalFile.h"
#include "history/JournalFormat.h"

namespace jurex {

// Returns the run to take up when the operator answers Yes; after No the rows are saved as with
// SaveUnrestoredVotes.
std::optional<JournalState> OfferJournalRestore(JournalFile& file, IConsoleHost& host);

// Writes the rows as a CSV file (the history file's lines, CR LF) beside the journal's history file,
// or in the journal's folder when there was none or it cannot be written there; the name carries the
// date and time. Tells the operator where, then removes the journal. When no file can be written the
// journal is set aside instead (or stays where it was set aside already), and the message says where.
void SaveUnrestoredVotes(const JournalState& saved, JournalFile& file, IConsoleHost& host);

}  // namespace jurex
