#pragma once
// The vote journal's files on the disk, without Qt: votes.journal in its folder, the damaged
// journals set aside beside it (votes.journal.bad, votes.journal.2.bad, ...: none replaces
// another), and the files of votes recovered from a journal. Paths are UTF-8. The journal and the
// recovered votes are readable by their owner only; every write, removal and setting aside is on
// the disk when it returns.
#include <optional>
#include <string>
#include <string_view>

#include "history/VoteJournal.h"

namespace jurex {

class JournalStore : public IJournalStorage {
 public:
  explicit JournalStore(std::string folder);

  const std::string& Folder() const { return m_folder; }
  std::string Path() const;

  bool Exists() const;
  // The journal's bytes; nullopt when it cannot be read.
  std::optional<std::string> Read() const;
  // Renames the journal to the first set-aside name that nothing has. Returns the new path, empty
  // when it could not be moved.
  std::string SetAside();
  // Where SetAside last moved the journal; empty when it never did.
  const std::string& SetAsideAs() const { return m_setAsideAs; }

  // IJournalStorage. Replace creates the folder when needed.
  bool Replace(std::string_view bytes) override;
  bool Append(std::string_view bytes) override;
  bool Remove() override;
  std::string Location() const override;

 private:
  std::string m_folder;
  std::string m_setAsideAs;
};

// Writes the content as a new file of recovered votes in folder, named for the history file and the
// time (RecoveredFileName, stamp like "2026-12-14-2105"), readable by its owner only; an existing
// file is never replaced. Returns its path, empty when none could be written.
std::string WriteRecoveredFile(const std::string& folder, const std::string& historyFileName,
                               const std::string& stamp, const std::string& content);

}  // namespace jurex
