#pragma once
// Files that a save cut short (the program or the machine stopped between its steps) left behind:
// the temporary files of the history save and of the journal's rewrite, hidden names of our own
// (".jrx" and six letters or digits). Such a file may hold the only copy of a history file's
// previous content, so it is never removed: the operator is told where it is and what it holds.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ConsoleHost.h"
#include "core/Texts.h"

namespace jurex {

// Marked for translation; shown through Tr("LeftoverSaves", ...).
constexpr const char* kLeftoverCaption = TrNoop("LeftoverSaves", "Unfinished Save");

struct LeftoverSave {
  std::string path;
  std::uint64_t bytes = 0;
  // A vote journal (journal true, votes its rows), or the lines of a history file (votes its lines,
  // lastLine the last one, shortened and with only printable characters).
  bool journal = false;
  std::size_t votes = 0;
  std::string lastLine;
  friend bool operator==(const LeftoverSave&, const LeftoverSave&) = default;
};

// The leftover files of ours in the folders (each folder once), in name order.
std::vector<LeftoverSave> FindLeftoverSaves(const std::vector<std::string>& folders);

// What the operator is told: each file's path and what it holds. Empty when there are none.
std::string LeftoverSavesText(const std::vector<LeftoverSave>& leftovers);

// Looks in the folders (the history file's folder, the journal's) and tells the operator in one
// warning box when something is left there; shows nothing otherwise. Start-up calls it from the
// journal's restore; call it as well once a history file is chosen, for that file's folder.
void MentionLeftoverSaves(const std::vector<std::string>& folders, IConsoleHost& host);

}  // namespace jurex
