#pragma once
// The vote journal's file: votes.journal in the per-user data folder (on Linux
// ~/.local/share/<organisation>/<application>/, on Windows under %LOCALAPPDATA%). Every write is on
// the disk when it returns.
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "history/VoteJournal.h"

namespace jurex {

class JournalFile : public IJournalStorage {
 public:
  // folder: where the journal lives; empty: the per-user data folder.
  explicit JournalFile(const QString& folder = {});

  QString Folder() const { return m_folder; }
  QString Path() const;

  bool Exists() const;
  // The journal's bytes; nullopt when it cannot be read.
  std::optional<std::string> Read() const;
  // Renames the journal with ".bad" appended, replacing an older such file. Returns the new path,
  // empty when it could not be moved.
  QString SetAside();

  // IJournalStorage. Replace creates the folder when needed.
  bool Replace(std::string_view bytes) override;
  bool Append(std::string_view bytes) override;
  bool Remove() override;
  std::string Location() const override;

 private:
  QString m_folder;
};

}  // namespace jurex
