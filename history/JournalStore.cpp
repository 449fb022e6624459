/*
 * Implements the journal's storage on NativeFileSystem. Every path is built from the folder given
 * at construction, with votes.journal as the journal's name. Existence checks and reads go
 * straight to the file system, while writes go through the durable-file helpers. SetAside records
 * where it moved the journal, so later steps can report that place after the journal's own name is
 * gone. WriteRecoveredFile writes recovered votes under the first free numbered name.
 */
#include "history/JournalStore.h"

#include <utility>
#include <vector>

#include "history/DurableFile.h"
#include "history/HistoryFileSave.h"
#include "history/JournalTexts.h"
#include "history/NativeFileSystem.h"
#include "platform/NativePath.h"

namespace jurex {
namespace {

constexpr int kMaxSetAside = 999;
constexpr int kMaxNameAttempts = 100;

}  // namespace

JournalStore::JournalStore(std::string folder) : m_folder(std::move(folder)) {}

std::string JournalStore::Path() const { return m_folder + "/votes.journal"; }

bool JournalStore::Exists() const { return NativeFileSystem().NameTaken(Path()); }

std::optional<std::string> JournalStore::Read() const { return NativeFileSystem().ReadWhole(Path()); }

std::string JournalStore::SetAside() {
  std::vector<std::string> names;
  // The candidates in order: votes.journal.bad, then votes.journal.2.bad up to
  // votes.journal.999.bad. MoveAside is given the whole list to choose from.
  for (int number = 1; number <= kMaxSetAside; ++number)
    names.push_back(Path() + (number == 1 ? std::string() : "." + std::to_string(number)) + ".bad");
  NativeFileSystem files;
  std::string moved = MoveAside(files, Path(), names);
  // Only a successful move updates m_setAsideAs, so a failed one leaves the earlier path in place.
  if (!moved.empty()) m_setAsideAs = moved;
  return moved;
}

bool JournalStore::Replace(std::string_view bytes) {
  // The && stops the write when the folder cannot be created.
  return NativeFileSystem().MakeFolders(m_folder) && WriteFileDurably(Path(), bytes, FileAccess::kOwnerOnly);
}

bool JournalStore::Append(std::string_view bytes) { return AppendToFileDurably(Path(), bytes); }

bool JournalStore::Remove() {
  NativeFileSystem files;
  return RemoveFile(files, Path());
}

std::string JournalStore::Location() const { return DisplayPath(m_folder); }

std::string WriteRecoveredFile(const std::string& folder, const std::string& historyFileName,
                               const std::string& stamp, const std::string& content) {
  NativeFileSystem files;
  // An empty folder, or one whose kind is not kOther, gives empty. The caller then tries its next
  // folder.
  if (folder.empty() || files.KindOf(folder) != IFileSystem::Kind::kOther) return {};
  // Names are tried with attempt 1 to 100, and taken ones are skipped. For example, if the base
  // name exists, the "-2" name is used. Only the first free name is written: if that write fails,
  // the result is empty and no later name is tried.
  for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
    const std::string path = folder + "/" + RecoveredFileName(historyFileName, stamp, attempt);
    if (files.NameTaken(path)) continue;
    return WriteFileDurably(path, content, FileAccess::kOwnerOnly) ? path : std::string();
  }
  return {};
}

}  // namespace jurex
