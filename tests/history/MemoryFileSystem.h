#pragma once
// A file system in memory for the tests of the save's steps: it records every operation but the
// look-ups, in order, and can fail any one of them (or every one from some step on, as a disk that
// turns read-only).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "history/FileSystem.h"

namespace jurex::test {

class MemoryFileSystem : public IFileSystem {
 public:
  std::map<std::string, std::string> files;  // path → content
  std::vector<std::string> steps;            // every operation but the look-ups, in order
  bool hardLinks = true;
  int failAt = 0;  // the failAt-th operation fails (1 is the first); 0: none
  int failFrom = 0;  // every operation from the failFrom-th on fails, as on a disk gone read-only
  std::vector<FileAccess> accesses;  // of each temporary file created

  Kind KindOf(const std::string& path) override {
    if (path == special) return Kind::kOther;
    return files.count(path) ? Kind::kRegular : Kind::kMissing;
  }
  bool NameTaken(const std::string& path) override { return path == special || files.count(path) > 0; }
  std::string UnusedName(const std::string& folder) override {
    return folder + "/.aside" + std::to_string(++m_names);
  }
  bool CreateTemporary(const std::string& folder, const std::string&, FileAccess access, std::string& path) override {
    if (!Step("CreateTemporary")) return false;
    accesses.push_back(access);
    path = folder + "/.new" + std::to_string(++m_names);
    files[path] = "";
    m_open = path;
    return true;
  }
  bool Write(const std::string& content) override {
    if (!Step("Write")) return false;
    files[*m_open] += content;
    return true;
  }
  bool SyncFile() override { return Step("SyncFile"); }
  bool Close() override {
    const bool open = m_open.has_value();
    m_open.reset();
    return !open || Step("Close");
  }
  bool Link(const std::string& existing, const std::string& newPath) override {
    if (!Step("Link " + Short(existing) + " " + Short(newPath))) return false;
    if (!hardLinks) return Fail("Operation not permitted");
    files[newPath] = files.at(existing);
    return true;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    if (!Step("Rename " + Short(from) + " " + Short(to))) return false;
    files[to] = files.at(from);
    files.erase(from);
    return true;
  }
  bool Remove(const std::string& path) override {
    if (!Step("Remove " + Short(path))) return false;
    files.erase(path);
    return true;
  }
  void SyncFolder(const std::string& folder) override { Step("SyncFolder " + folder); }
  std::string LastError() const override { return m_error; }

  std::string special;  // a path that holds something other than a regular file

 private:
  // "/d/.new1" → ".new1": the steps read shorter.
  static std::string Short(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
  bool Fail(const std::string& reason) {
    m_error = reason;
    return false;
  }
  bool Step(const std::string& step) {
    steps.push_back(step);
    const int n = static_cast<int>(steps.size());
    if (n == failAt || (failFrom > 0 && n >= failFrom)) return Fail("injected failure at " + step);
    return true;
  }

  int m_names = 0;
  std::optional<std::string> m_open;
  std::string m_error;
};

}  // namespace jurex::test
