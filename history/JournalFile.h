#pragma once
// The vote journal of this user: votes.journal in the per-user data folder (on Linux
// ~/.local/share/<organisation>/<application>/, on Windows under %LOCALAPPDATA%), or in a folder
// given. The files themselves are the JournalStore's; this adds where the per-user folder is.
#include <QString>

#include "history/JournalStore.h"

namespace jurex {

class JournalFile : public JournalStore {
 public:
  // folder: where the journal lives; empty: the per-user data folder.
  explicit JournalFile(const QString& folder = {});
};

// The per-user data folder that holds the journal, as a path in UTF-8 (needs the application's
// organisation and name set).
std::string PerUserJournalFolder();

}  // namespace jurex
