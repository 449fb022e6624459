#include "history/HistoryFileSave.h"

#include <optional>
#include <utility>

#include "core/Texts.h"
#include "history/HistoryLines.h"

namespace jurex {
namespace {

std::string NotRegular() { return Tr("HistoryFileSave", "Not a regular file"); }

// The new content on the disk under a temporary name in folder (its path goes to temporary), with
// the permissions of path or the owner's alone. On failure nothing is left and the reason is returned.
std::optional<std::string> WriteTemporary(IFileSystem& files, const std::string& folder, const std::string& path,
                                          FileAccess access, const std::string& content, std::string& temporary) {
  if (!files.CreateTemporary(folder, path, access, temporary)) return files.LastError();
  if (!files.Write(content) || !files.SyncFile()) {
    std::string reason = files.LastError();
    files.Close();
    files.Remove(temporary);
    return reason;
  }
  if (!files.Close()) {
    std::string reason = files.LastError();
    files.Remove(temporary);
    return reason;
  }
  return std::nullopt;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\");
  if (separator == std::string::npos) return ".";
  if (separator == 0) return path.substr(0, 1);
  return path.substr(0, separator);
}

bool RemoveFile(IFileSystem& files, const std::string& path) {
  if (!files.NameTaken(path)) return true;
  if (!files.Remove(path)) return false;
  files.SyncFolder(FolderOf(path));
  return true;
}

std::string MoveAside(IFileSystem& files, const std::string& path, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (files.NameTaken(name)) continue;
    if (!files.Rename(path, name)) return {};
    files.SyncFolder(FolderOf(path));
    return name;
  }
  return {};
}

SaveOutcome ReplaceWholeFile(IFileSystem& files, const std::string& path, const std::string& content,
                             FileAccess access) {
  const std::string folder = FolderOf(path);
  const auto failed = [&](std::string reason) { return SaveOutcome{false, folder, std::move(reason)}; };
  if (files.KindOf(path) == IFileSystem::Kind::kOther) return failed(NotRegular());

  std::string temporary;
  if (auto reason = WriteTemporary(files, folder, path, access, content, temporary))
    return failed(std::move(*reason));
  if (!files.Rename(temporary, path)) {
    std::string reason = files.LastError();
    files.Remove(temporary);
    return failed(std::move(reason));
  }
  files.SyncFolder(folder);
  return SaveOutcome{true, folder, ""};
}

SaveOutcome SaveWithBackup(IFileSystem& files, const std::string& path, const std::string& content) {
  const std::string folder = FolderOf(path);
  const auto failed = [&](std::string reason) { return SaveOutcome{false, folder, std::move(reason)}; };

  const IFileSystem::Kind current = files.KindOf(path);
  if (current == IFileSystem::Kind::kOther) return failed(NotRegular());
  // Without a current file there is nothing to keep as the backup; the older backup stays.
  if (current == IFileSystem::Kind::kMissing) return ReplaceWholeFile(files, path, content, FileAccess::kAsBefore);

  std::string temporary;
  if (auto reason = WriteTemporary(files, folder, path, FileAccess::kAsBefore, content, temporary))
    return failed(std::move(*reason));

  // 1. The current file under a second name; with a hard link it keeps its own name meanwhile.
  const std::string previous = files.UnusedName(folder);
  const bool linked = files.Link(path, previous);
  if (!linked && !files.Rename(path, previous)) {
    std::string reason = files.LastError();
    files.Remove(temporary);
    return failed(std::move(reason));
  }
  // 2. The new content takes the file's name.
  if (!files.Rename(temporary, path)) {
    std::string reason = files.LastError();
    if (linked) {
      files.Remove(previous);
    } else {
      files.Rename(previous, path);
    }
    files.Remove(temporary);
    return failed(std::move(reason));
  }
  // 3. The previous content becomes the backup.
  if (!files.Rename(previous, BackupPathFor(path))) {
    std::string reason = files.LastError();
    // The previous content goes back under the file's name; the older backup was not touched.
    files.Rename(previous, path);
    return failed(std::move(reason));
  }
  files.SyncFolder(folder);
  return SaveOutcome{true, folder, ""};
}

}  // namespace jurex
