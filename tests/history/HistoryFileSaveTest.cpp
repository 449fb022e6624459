// One save of the history file with its backup, on a file system in memory that records every
// step and can fail any one of them: the order of the steps (the data reach the disk before the
// renames, the folder after them), and that a failure at any step leaves the file and its backup
// as they were, with no temporary file left. The same for a file replaced without a backup.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "history/HistoryFileSave.h"

namespace jurex {
namespace {

class MemoryFileSystem : public IFileSystem {
 public:
  std::map<std::string, std::string> files;  // path → content
  std::vector<std::string> steps;            // every operation but the look-ups, in order
  bool hardLinks = true;
  int failAt = 0;  // the failAt-th operation fails (1 is the first); 0: none

  Kind KindOf(const std::string& path) override {
    if (path == special) return Kind::kOther;
    return files.count(path) ? Kind::kRegular : Kind::kMissing;
  }
  std::string UnusedName(const std::string& folder) override {
    return folder + "/.aside" + std::to_string(++m_names);
  }
  bool CreateTemporary(const std::string& folder, const std::string&, std::string& path) override {
    if (!Step("CreateTemporary")) return false;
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
    if (static_cast<int>(steps.size()) == failAt) return Fail("injected failure at " + step);
    return true;
  }

  int m_names = 0;
  std::optional<std::string> m_open;
  std::string m_error;
};

const std::string kPath = "/d/show.csv";
const std::string kBackup = "/d/show.csv.backup";

TEST(SaveWithBackup, TheDataReachTheDiskBeforeTheRenamesAndTheFolderAfterThem) {
  struct Case {
    const char* name;
    bool fileExists;
    bool hardLinks;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"over a file, with hard links", true, true,
       {"CreateTemporary", "Write", "SyncFile", "Close", "Link show.csv .aside2", "Rename .new1 show.csv",
        "Rename .aside2 show.csv.backup", "SyncFolder /d"}},
      {"over a file, without hard links", true, false,
       {"CreateTemporary", "Write", "SyncFile", "Close", "Link show.csv .aside2", "Rename show.csv .aside2",
        "Rename .new1 show.csv", "Rename .aside2 show.csv.backup", "SyncFolder /d"}},
      {"no file yet", false, true,
       {"CreateTemporary", "Write", "SyncFile", "Close", "Rename .new1 show.csv", "SyncFolder /d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs;
    fs.hardLinks = c.hardLinks;
    if (c.fileExists) fs.files[kPath] = "old";
    fs.files[kBackup] = "older";
    const SaveOutcome outcome = SaveWithBackup(fs, kPath, "new");
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(fs.steps, c.steps);
    std::map<std::string, std::string> expected{{kPath, "new"}, {kBackup, c.fileExists ? "old" : "older"}};
    EXPECT_EQ(fs.files, expected);
  }
}

TEST(SaveWithBackup, AFailureAtAnyStepLeavesTheFileAndItsBackupAsTheyWere) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> before;
    bool hardLinks;
  };
  const Case cases[] = {
      {"file and backup, with hard links", {{kPath, "old"}, {kBackup, "older"}}, true},
      {"file and backup, without hard links", {{kPath, "old"}, {kBackup, "older"}}, false},
      {"a file without a backup", {{kPath, "old"}}, true},
      {"no file yet, an older backup", {{kBackup, "older"}}, true},
  };
  for (const Case& c : cases) {
    MemoryFileSystem whole;
    whole.hardLinks = c.hardLinks;
    whole.files = c.before;
    ASSERT_TRUE(SaveWithBackup(whole, kPath, "new").saved);
    // Every step of the whole save fails once.
    for (int step = 1; step <= static_cast<int>(whole.steps.size()); ++step) {
      const std::string& failing = whole.steps[static_cast<std::size_t>(step - 1)];
      SCOPED_TRACE(std::string(c.name) + ", failing: " + failing);
      MemoryFileSystem fs;
      fs.hardLinks = c.hardLinks;
      fs.files = c.before;
      fs.failAt = step;
      const SaveOutcome outcome = SaveWithBackup(fs, kPath, "new");
      if (failing.rfind("Link", 0) == 0 || failing.rfind("SyncFolder", 0) == 0) {
        // Without a link the file is renamed aside instead; syncing the folder comes after
        // everything is in place. Neither failure is the save's.
        EXPECT_TRUE(outcome.saved);
        EXPECT_EQ(fs.files, whole.files);
        continue;
      }
      EXPECT_FALSE(outcome.saved);
      EXPECT_EQ(outcome.folder, "/d");
      EXPECT_EQ(outcome.reason, "injected failure at " + whole.steps[static_cast<std::size_t>(step - 1)]);
      EXPECT_EQ(fs.files, c.before);
    }
  }
}

TEST(SaveWithBackup, SomethingThatIsNotARegularFileIsNeitherOpenedNorReplaced) {
  MemoryFileSystem fs;
  fs.special = kPath;
  fs.files[kBackup] = "older";
  const SaveOutcome outcome = SaveWithBackup(fs, kPath, "new");
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.reason, "Not a regular file");
  EXPECT_TRUE(fs.steps.empty());
  EXPECT_EQ(fs.files, (std::map<std::string, std::string>{{kBackup, "older"}}));
}

// The same steps without the backup: the file is replaced in one rename, and a failure at any step
// but the folder's sync leaves the file and its neighbours as they were.
TEST(ReplaceWholeFile, OneRenameOverTheFileAndAFailureAtAnyStepChangesNothing) {
  const std::map<std::string, std::string> before{{kPath, "old"}, {kBackup, "older"}};
  MemoryFileSystem whole;
  whole.files = before;
  ASSERT_TRUE(ReplaceWholeFile(whole, kPath, "new").saved);
  EXPECT_EQ(whole.steps, (std::vector<std::string>{"CreateTemporary", "Write", "SyncFile", "Close",
                                                   "Rename .new1 show.csv", "SyncFolder /d"}));
  EXPECT_EQ(whole.files, (std::map<std::string, std::string>{{kPath, "new"}, {kBackup, "older"}}));
  for (int step = 1; step < static_cast<int>(whole.steps.size()); ++step) {
    SCOPED_TRACE("failing: " + whole.steps[static_cast<std::size_t>(step - 1)]);
    MemoryFileSystem fs;
    fs.files = before;
    fs.failAt = step;
    EXPECT_FALSE(ReplaceWholeFile(fs, kPath, "new").saved);
    EXPECT_EQ(fs.files, before);
  }
}

TEST(FolderOf, BothSeparatorsAndTheRoot) {
  EXPECT_EQ(FolderOf("/d/show.csv"), "/d");
  EXPECT_EQ(FolderOf("/show.csv"), "/");
  EXPECT_EQ(FolderOf("C:\\runs\\show.csv"), "C:\\runs");
  EXPECT_EQ(FolderOf("C:/runs/show.csv"), "C:/runs");
  EXPECT_EQ(FolderOf("show.csv"), ".");
}

}  // namespace
}  // namespace jurex
