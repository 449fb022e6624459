// One save of the history file with its backup, on a file system in memory that records every
// step and can fail any one of them: the order of the steps (the data reach the disk before the
// renames, the folder after them), and that a failure at any step leaves the file and its backup
// as they were, with no temporary file left. The same for a file replaced without a backup.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "history/HistoryFileSave.h"
#include "tests/history/MemoryFileSystem.h"

namespace jurex {
namespace {

using test::MemoryFileSystem;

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

// The disk turns read-only (or goes away) part-way: every step from one on fails, the steps that
// would undo the save included. The file's previous content is never lost: it is still under the
// file's name, or in the one file left behind for the next start to mention.
TEST(SaveWithBackup, WhenTheUndoFailsTooThePreviousContentStaysOnTheDisk) {
  for (bool hardLinks : {true, false}) {
    MemoryFileSystem whole;
    whole.hardLinks = hardLinks;
    whole.files = {{kPath, "old"}, {kBackup, "older"}};
    ASSERT_TRUE(SaveWithBackup(whole, kPath, "new").saved);
    for (int from = 1; from < static_cast<int>(whole.steps.size()); ++from) {
      SCOPED_TRACE(std::string(hardLinks ? "links" : "no links") + ", failing from " +
                   whole.steps[static_cast<std::size_t>(from - 1)]);
      MemoryFileSystem fs;
      fs.hardLinks = hardLinks;
      fs.files = {{kPath, "old"}, {kBackup, "older"}};
      fs.failFrom = from;
      const SaveOutcome outcome = SaveWithBackup(fs, kPath, "new");
      if (outcome.saved) continue;  // the link's failure is not the save's: the rename takes over
      EXPECT_EQ(fs.files.at(kBackup), "older");
      std::size_t olds = 0;
      for (const auto& [path, content] : fs.files) olds += content == "old" ? 1 : 0;
      EXPECT_GE(olds, 1u);
      if (fs.files.count(kPath) == 0 || fs.files.at(kPath) != "old") {
        EXPECT_EQ(olds, 1u);
      }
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
  EXPECT_EQ(whole.accesses, std::vector<FileAccess>{FileAccess::kAsBefore});
  MemoryFileSystem ownerOnly;
  ASSERT_TRUE(ReplaceWholeFile(ownerOnly, kPath, "new", FileAccess::kOwnerOnly).saved);
  EXPECT_EQ(ownerOnly.accesses, std::vector<FileAccess>{FileAccess::kOwnerOnly});
  for (int step = 1; step < static_cast<int>(whole.steps.size()); ++step) {
    SCOPED_TRACE("failing: " + whole.steps[static_cast<std::size_t>(step - 1)]);
    MemoryFileSystem fs;
    fs.files = before;
    fs.failAt = step;
    EXPECT_FALSE(ReplaceWholeFile(fs, kPath, "new").saved);
    EXPECT_EQ(fs.files, before);
  }
}

// The journal's removal and its setting aside reach the disk: the folder is synced after each.
TEST(RemoveAndMoveAside, TheFolderIsSyncedAfterTheRenameOrRemoval) {
  MemoryFileSystem fs;
  fs.files = {{"/j/votes.journal", "damaged"}, {"/j/votes.journal.bad", "older"}};
  const std::vector<std::string> names{"/j/votes.journal.bad", "/j/votes.journal.2.bad", "/j/votes.journal.3.bad"};
  EXPECT_EQ(MoveAside(fs, "/j/votes.journal", names), "/j/votes.journal.2.bad");
  EXPECT_EQ(fs.steps, (std::vector<std::string>{"Rename votes.journal votes.journal.2.bad", "SyncFolder /j"}));
  EXPECT_EQ(fs.files, (std::map<std::string, std::string>{{"/j/votes.journal.bad", "older"},
                                                          {"/j/votes.journal.2.bad", "damaged"}}));

  // Every name taken, or the rename failing: nothing moves and nothing is replaced.
  fs.files["/j/votes.journal"] = "again";
  fs.files["/j/votes.journal.3.bad"] = "third";
  const auto before = fs.files;
  EXPECT_EQ(MoveAside(fs, "/j/votes.journal", names), "");
  EXPECT_EQ(fs.files, before);
  fs.files.erase("/j/votes.journal.3.bad");
  fs.steps.clear();
  fs.failAt = 1;
  EXPECT_EQ(MoveAside(fs, "/j/votes.journal", names), "");
  EXPECT_EQ(fs.files.at("/j/votes.journal"), "again");

  fs.steps.clear();
  fs.failAt = 0;
  EXPECT_TRUE(RemoveFile(fs, "/j/votes.journal"));
  EXPECT_EQ(fs.steps, (std::vector<std::string>{"Remove votes.journal", "SyncFolder /j"}));
  EXPECT_TRUE(RemoveFile(fs, "/j/votes.journal"));  // nothing there: nothing to do
  EXPECT_EQ(fs.steps.size(), 2u);
  fs.files["/j/votes.journal"] = "x";
  fs.failAt = 3;
  EXPECT_FALSE(RemoveFile(fs, "/j/votes.journal"));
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
