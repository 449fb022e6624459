#include "history/JournalTexts.h"

#include "history/HistoryLines.h"

namespace jurex {
namespace {

std::string Votes(std::size_t votes) { return std::to_string(votes) + (votes == 1 ? " vote" : " votes"); }

std::string Held(std::size_t votes, const std::string& lastCastAt) {
  return votes == 1 ? "  Its journal holds 1 vote, cast on " + lastCastAt + ".  \n"
                    : "  Its journal holds " + Votes(votes) + ", the last cast on " + lastCastAt + ".  \n";
}

std::string RestoreThem(std::size_t votes) {
  return votes == 1 ? "\n  Restore it and continue that run?  \n\n" : "\n  Restore them and continue that run?  \n\n";
}

}  // namespace

std::string RestoreQuestionText(std::size_t votes, const std::string& lastCastAt) {
  return "\n  The last judging run did not end normally.  \n" + Held(votes, lastCastAt) + RestoreThem(votes);
}

std::string DamagedRestoreQuestionText(std::size_t votes, const std::string& lastCastAt,
                                       const std::string& setAsideAs) {
  std::string text = "\n  The last judging run did not end normally.  \n";
  text += "  Its journal was damaged after vote " + std::to_string(votes) + ": what follows cannot be read.  \n";
  text += setAsideAs.empty() ? "  It could not be set aside and will be replaced.  \n"
                             : "  The damaged journal was set aside as  \n  " + setAsideAs + "  \n";
  text += "\n" + Held(votes, lastCastAt);
  return text + RestoreThem(votes);
}

std::string RecoveredFileText(std::size_t votes, const std::string& path) {
  return "\n  The " + Votes(votes) + " that were not restored are saved in  \n  " + path + "  \n\n";
}

std::string RecoveryFailedText(std::size_t votes, const std::string& keptAt, const std::string& logPath) {
  std::string text = "\n  The " + Votes(votes) + " that were not restored could not be written to a file.  \n";
  if (!keptAt.empty()) text += "  Their journal is kept as  \n  " + keptAt + "  \n";
  return text + "\n" + LogMentionText(logPath);
}

std::string BadJournalText(const std::string& setAsideAs, const std::string& logPath) {
  std::string text = "\n  The vote journal of an earlier run cannot be read.  \n";
  text += setAsideAs.empty() ? "  It could not be set aside and will be replaced.  \n"
                             : "  It was set aside as  \n  " + setAsideAs + "  \n";
  return text + "\n" + LogMentionText(logPath);
}

std::string JournalWriteFailedText(const std::string& folder, const std::string& logPath) {
  return "\n  The vote journal cannot be written in  \n  " + folder +
         "  \n\n"
         "  Judging goes on, but votes that are not saved in the history file  \n"
         "  would be lost if the program or the computer stopped.  \n\n" +
         LogMentionText(logPath);
}

std::string RecoveredFileName(const std::string& historyFileName, const std::string& stamp, int attempt) {
  const std::size_t folderEnd = historyFileName.find_last_of("/\\");
  std::string stem = folderEnd == std::string::npos ? historyFileName : historyFileName.substr(folderEnd + 1);
  const std::size_t dot = stem.find_last_of('.');
  if (dot != std::string::npos && dot > 0) stem.erase(dot);
  if (stem.empty() || stem == "." || stem == "..") stem = "history";
  std::string name = stem + "-recovered-" + stamp;
  if (attempt > 1) {
    name += '-';
    name += std::to_string(attempt);
  }
  return name + ".csv";
}

}  // namespace jurex
