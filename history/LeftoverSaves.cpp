/*
 * Finds files with the temporary-name pattern in a list of folders and describes each one to the
 * operator. FindLeftoverSaves reads each such regular file whole and sorts it into a vote journal,
 * counted by its rows, or history lines, counted with the last line kept for display.
 * LeftoverSavesText turns that list into one warning text, and MentionLeftoverSaves shows it
 * through the console host only when the text is not empty. Nothing on disk is removed or changed.
 */
#include "history/LeftoverSaves.h"

#include <algorithm>
#include <optional>

#include "core/Types.h"
#include "history/JournalFormat.h"
#include "history/NativeFileSystem.h"
#include "platform/NativePath.h"

namespace jurex {
namespace {

// Longest last line shown: a longer line keeps 57 characters and gets "..." appended, so it is
// exactly 60.
constexpr std::size_t kShownLineLength = 60;

// The last line of the text, without its line end; characters that are not printable ASCII become
// '?'. lines gets the number of lines.
std::string LastLineOf(std::string text, std::size_t& lines) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // Lines are counted after the trailing line ends are gone: "a\nb\r\n" becomes "a\nb", and one
  // '\n' plus one gives 2; a text of line ends alone gives 0.
  lines = text.empty() ? 0 : static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  const std::size_t newline = text.find_last_of('\n');
  std::string line = newline == std::string::npos ? text : text.substr(newline + 1);
  // Bytes of 0x80 and up fail one of the two tests whether char is signed or not, so each byte of
  // a multi-byte UTF-8 character becomes its own '?'.
  for (char& c : line)
    if (c < 0x20 || c > 0x7E) c = '?';
  if (line.size() > kShownLineLength) line = line.substr(0, kShownLineLength - 3) + "...";
  return line;
}

}  // namespace

std::vector<LeftoverSave> FindLeftoverSaves(const std::vector<std::string>& folders) {
  NativeFileSystem files;
  std::vector<LeftoverSave> found;
  std::vector<std::string> seen;
  for (const std::string& folder : folders) {
    // An empty entry or a folder already looked at is skipped, so when the history file and the
    // journal share a folder each leftover is reported once.
    if (folder.empty() || std::find(seen.begin(), seen.end(), folder) != seen.end()) continue;
    seen.push_back(folder);
    std::vector<std::string> names = files.List(folder);
    // The listing order of the system is not fixed; sorting gives the promised name order and the
    // same text on every run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      if (!IsTemporaryName(name)) continue;
      const std::string path = folder + "/" + name;
      // Only regular files are read; a folder or other entry with a matching name is passed over,
      // as is a file that cannot be read.
      if (files.KindOf(path) != IFileSystem::Kind::kRegular) continue;
      const std::optional<std::string> content = files.ReadWhole(path);
      if (!content) continue;
      LeftoverSave leftover;
      leftover.path = path;
      leftover.bytes = content->size();
      const JournalContents journal = ReadJournal(*content);
      // An empty file goes to the else branch, where LastLineOf gives zero lines and the text says
      // it is empty; a file that does not parse as a journal is shown as history lines.
      if (!content->empty() && !journal.bad) {
        leftover.journal = true;
        leftover.votes = journal.state.rows.size();
      } else {
        leftover.lastLine = LastLineOf(*content, leftover.votes);
      }
      found.push_back(std::move(leftover));
    }
  }
  return found;
}

std::string LeftoverSavesText(const std::vector<LeftoverSave>& leftovers) {
  if (leftovers.empty()) return {};
  // Singular and plural are separate translations; in the plural texts below, %n takes count and
  // %1 takes the shortened last line.
  std::string text = leftovers.size() == 1 ? Tr("LeftoverSaves", "\n  A save that did not finish left this file behind:  \n")
                                           : Tr("LeftoverSaves", "\n  Saves that did not finish left these files behind:  \n");
  for (const LeftoverSave& leftover : leftovers) {
    text += "\n  ";
    text += DisplayPath(leftover.path);
    text += "  \n";
    const int count = static_cast<int>(leftover.votes);
    if (leftover.journal) {
      text += count == 1 ? Tr("LeftoverSaves", "  It holds a vote journal of 1 vote.  \n")
                         : Tr("LeftoverSaves", "  It holds a vote journal of %n votes.  \n", nullptr, count);
    } else if (leftover.votes == 0) {
      text += Tr("LeftoverSaves", "  It is empty.  \n");
    } else {
      text += Arg(count == 1 ? Tr("LeftoverSaves", "  It holds 1 line of a history file, the last:  \n  %1  \n")
                             : Tr("LeftoverSaves", "  It holds %n lines of a history file, the last:  \n  %1  \n",
                                  nullptr, count),
                  {leftover.lastLine});
    }
  }
  text += leftovers.size() == 1 ? Tr("LeftoverSaves", "\n  It was left as it is: delete it once it is not needed.  \n\n")
                                : Tr("LeftoverSaves", "\n  They were left as they are: delete them once they are not needed.  \n\n");
  return text;
}

void MentionLeftoverSaves(const std::vector<std::string>& folders, IConsoleHost& host) {
  const std::string text = LeftoverSavesText(FindLeftoverSaves(folders));
  if (!text.empty()) host.ShowMessageBox(text, Tr("LeftoverSaves", kLeftoverCaption), kMbOk | kMbIconWarning);
}

}  // namespace jurex
