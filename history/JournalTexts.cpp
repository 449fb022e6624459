/*
 * Builds what the operator is told about the journal, and the name of a recovered-votes file. Each
 * message is put together from translated pieces, using Tr for the text and Arg to fill %1. Counts
 * go through Tr's %n plural form, with the size cast to int. The two restore questions share
 * NotEnded, Held and RestoreThem, so their opening and closing lines read the same and only the
 * middle differs.
 */
#include "history/JournalTexts.h"

#include "history/HistoryLines.h"

namespace jurex {
namespace {

std::string NotEnded() { return Tr("JournalTexts", "\n  The last judging run did not end normally.  \n"); }

std::string Held(std::size_t votes, const std::string& lastCastAt) {
  // One vote has its own sentence. Every other count uses the %n plural text, which needs the
  // count as an int.
  if (votes == 1) return Arg(Tr("JournalTexts", "  Its journal holds 1 vote, cast on %1.  \n"), {lastCastAt});
  const int count = static_cast<int>(votes);
  return Arg(Tr("JournalTexts", "  Its journal holds %n votes, the last cast on %1.  \n", nullptr, count), {lastCastAt});
}

// The pronoun follows the count: "it" for one vote, "them" for any other number.
std::string RestoreThem(std::size_t votes) {
  return votes == 1 ? Tr("JournalTexts", "\n  Restore it and continue that run?  \n\n")
                    : Tr("JournalTexts", "\n  Restore them and continue that run?  \n\n");
}

}  // namespace

std::string RestoreQuestionText(std::size_t votes, const std::string& lastCastAt) {
  return NotEnded() + Held(votes, lastCastAt) + RestoreThem(votes);
}

std::string DamagedRestoreQuestionText(std::size_t votes, const std::string& lastCastAt,
                                       const std::string& setAsideAs) {
  std::string text = NotEnded();
  // votes here is the number of whole rows before the damage. It is inserted as plain digits, not
  // as a plural form.
  text += Arg(Tr("JournalTexts", "  Its journal was damaged after vote %1: what follows cannot be read.  \n"),
              {std::to_string(votes)});
  // An empty setAsideAs means the move failed, so the text says the journal will be replaced
  // instead of naming a path.
  text += setAsideAs.empty()
              ? Tr("JournalTexts", "  It could not be set aside and will be replaced.  \n")
              : Arg(Tr("JournalTexts", "  The damaged journal was set aside as  \n  %1  \n"), {setAsideAs});
  // A blank line separates the damage part from the line about the votes held.
  text += '\n';
  text += Held(votes, lastCastAt);
  return text + RestoreThem(votes);
}

// The English forms of the plurals below ("1 vote that was", "2 votes that were") come from the
// English translation.
std::string RecoveredFileText(std::size_t votes, const std::string& path) {
  const int count = static_cast<int>(votes);
  return Arg(Tr("JournalTexts", "\n  The %n votes that were not restored are saved in  \n  %1  \n\n", nullptr, count),
             {path});
}

std::string RecoveryFailedText(std::size_t votes, const std::string& keptAt, const std::string& logPath) {
  const int count = static_cast<int>(votes);
  std::string text = Tr("JournalTexts", "\n  The %n votes that were not restored could not be written to a file.  \n",
                        nullptr, count);
  // The line about where the journal is kept is left out when keptAt is empty.
  if (!keptAt.empty()) text += Arg(Tr("JournalTexts", "  Their journal is kept as  \n  %1  \n"), {keptAt});
  return text + "\n" + LogMentionText(logPath);
}

std::string BadJournalText(const std::string& setAsideAs, const std::string& logPath) {
  std::string text = Tr("JournalTexts", "\n  The vote journal of an earlier run cannot be read.  \n");
  text += setAsideAs.empty() ? Tr("JournalTexts", "  It could not be set aside and will be replaced.  \n")
                             : Arg(Tr("JournalTexts", "  It was set aside as  \n  %1  \n"), {setAsideAs});
  return text + "\n" + LogMentionText(logPath);
}

std::string JournalWriteFailedText(const std::string& folder, const std::string& logPath) {
  return Arg(Tr("JournalTexts",
                "\n  The vote journal cannot be written in  \n  %1  \n\n"
                "  Judging goes on, but votes that are not saved in the history file  \n"
                "  would be lost if the program or the computer stopped.  \n\n"),
             {folder}) +
         LogMentionText(logPath);
}

std::string RecoveredFileName(const std::string& historyFileName, const std::string& stamp, int attempt) {
  // Either kind of separator ends a folder part. For example, "clubs\night.csv" leaves the stem
  // "night.csv".
  const std::size_t folderEnd = historyFileName.find_last_of("/\\");
  std::string stem = folderEnd == std::string::npos ? historyFileName : historyFileName.substr(folderEnd + 1);
  const std::size_t dot = stem.find_last_of('.');
  // The extension is cut at the last dot, but only when that dot is not the first character.
  // "night.csv" becomes "night", "a.b.csv" becomes "a.b", and ".csv" stays as it is.
  if (dot != std::string::npos && dot > 0) stem.erase(dot);
  // An empty name falls back to "history". So does "." or "..", and ".." reaches this check as "."
  // after its last dot is cut.
  if (stem.empty() || stem == "." || stem == "..") stem = "history";
  std::string name = stem + "-recovered-" + stamp;
  // Attempt 1 adds no number. Attempt 3 gives "night-recovered-" plus the stamp, then "-3.csv".
  if (attempt > 1) {
    name += '-';
    name += std::to_string(attempt);
  }
  return name + ".csv";
}

}  // namespace jurex
