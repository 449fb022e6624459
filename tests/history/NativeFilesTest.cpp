// The files the console writes, on the real disk and without Qt, so that the same tests run on
// Linux and, cross-built, under wine: the history save, the vote journal and what a restore reads
// and writes, in folders whose names are outside Latin-1; who may read each file; journals set
// aside without replacing one another; leftovers of saves cut short; the one write loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "history/DurableFile.h"
#include "history/HistoryFileSave.h"
#include "history/HistoryLines.h"
#include "history/JournalFormat.h"
#include "history/JournalStore.h"
#include "history/LeftoverSaves.h"
#include "history/NativeFileSystem.h"
#include "history/VoteJournal.h"
#include "platform/NativePath.h"

namespace jurex {
namespace {

namespace fs = std::filesystem;

std::filesystem::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
}

// A fresh folder of the test's own under the system's temporary folder, removed afterwards.
class TestFolder {
 public:
  TestFolder() {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    m_path = fs::temp_directory_path() / ("jurex-files-" + std::to_string(stamp));
    fs::create_directories(m_path);
  }
  ~TestFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // A folder inside, named in UTF-8 (created when make is set).
  std::string Sub(const std::string& name, bool make = true) const {
    const fs::path sub = m_path / PathOf(name);
    if (make) fs::create_directories(sub);
    return Utf8Of(sub);
  }

 private:
  fs::path m_path;
};

std::optional<std::string> Contents(const std::string& path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const std::string& path, const std::string& bytes) {
  std::ofstream out(PathOf(path), std::ios::binary);
  out << bytes;
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(PathOf(folder))) names.push_back(Utf8Of(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

JournalState ThreeJudgeRun(const std::string& historyFile) {
  JournalState state;
  state.settings.numJudges = 3;
  state.settings.autoSaveHistoryList = 1;
  state.settings.historyFilePath = historyFile;
  state.settings.historyFileName = Utf8Of(PathOf(historyFile).filename());
  return state;
}

JournalRecord Vote(std::uint16_t picture) {
  const std::string n = std::to_string(picture);
  return JournalRecord::RowAdded(picture, false, {n, "8.0", "7", "8", "9"}, n + ", 8.0, 7, 8, 9");
}

// Greek and Japanese: neither fits Latin-1 nor most Windows code pages.
const char* const kFolderNames[] = {"Ψηφοφορία κριτών", "審査の記録"};

TEST(FilesInAnyScript, TheSaveTheJournalAndTheRestoreWork) {
  for (const char* name : kFolderNames) {
    SCOPED_TRACE(name);
    TestFolder root;
    const std::string shows = root.Sub(name);
    const std::string history = shows + "/βαθμοί-採点.csv";

    // The history save, twice: the second keeps the first as the backup.
    NativeFileSystem files;
    ASSERT_TRUE(SaveWithBackup(files, history, "1, 8.0, 7, 8, 9\r\n").saved) << files.LastError();
    ASSERT_TRUE(SaveWithBackup(files, history, "1, 8.0, 7, 8, 9\r\n2, 6.7, 10, 5, 5\r\n").saved)
        << files.LastError();
    EXPECT_EQ(Contents(history), "1, 8.0, 7, 8, 9\r\n2, 6.7, 10, 5, 5\r\n");
    EXPECT_EQ(Contents(BackupPathFor(history)), "1, 8.0, 7, 8, 9\r\n");

    // The journal, in a data folder that does not exist yet.
    JournalStore store(root.Sub(std::string(name) + "/データ", false));
    std::int64_t now = 100;
    VoteJournal journal(store, [&now] { return now++; });
    ASSERT_TRUE(journal.Start(ThreeJudgeRun(history)));
    for (std::uint16_t picture = 1; picture <= 3; ++picture) ASSERT_TRUE(journal.Record(Vote(picture)));
    ASSERT_TRUE(journal.Record(JournalRecord::RowRevoked()));
    EXPECT_EQ(store.Location(), DisplayPath(store.Folder()));

    // The restore reads it back whole, and the votes not restored go to a file beside the history.
    ASSERT_TRUE(store.Exists());
    const std::optional<std::string> bytes = store.Read();
    ASSERT_TRUE(bytes);
    const JournalContents contents = ReadJournal(*bytes);
    EXPECT_FALSE(contents.bad || contents.damaged || contents.tornTail);
    EXPECT_EQ(contents.state, *journal.State());
    EXPECT_EQ(contents.state.settings.historyFilePath, history);
    const std::string recovered = WriteRecoveredFile(FolderOf(history), contents.state.settings.historyFileName,
                                                     "2026-12-14-2105", "1, 8.0, 7, 8, 9\r\n2, 8.0, 7, 8, 9\r\n");
    EXPECT_EQ(recovered, shows + "/βαθμοί-採点-recovered-2026-12-14-2105.csv");
    EXPECT_EQ(Contents(recovered), "1, 8.0, 7, 8, 9\r\n2, 8.0, 7, 8, 9\r\n");

    // A damaged journal is set aside; the next one never replaces it.
    EXPECT_EQ(store.SetAside(), store.Path() + ".bad");
    ASSERT_TRUE(journal.Start(ThreeJudgeRun(history)));
    EXPECT_EQ(store.SetAside(), store.Path() + ".2.bad");
    EXPECT_EQ(Contents(store.Path() + ".bad"), *bytes);
    EXPECT_FALSE(store.Exists());
    ASSERT_TRUE(journal.Start(ThreeJudgeRun(history)));
    journal.Remove();
    EXPECT_FALSE(store.Exists());
    EXPECT_EQ(Names(store.Folder()), (std::vector<std::string>{"votes.journal.2.bad", "votes.journal.bad"}));
    EXPECT_EQ(Names(shows), (std::vector<std::string>{"βαθμοί-採点-recovered-2026-12-14-2105.csv", "βαθμοί-採点.csv",
                                                      "βαθμοί-採点.csv.backup", "データ"}));
  }
}

TEST(SetAsideJournals, NoneReplacesAnotherAndTheNumbersGoOn) {
  TestFolder root;
  JournalStore store(root.Sub("data"));
  std::vector<std::string> expected;
  for (int n = 1; n <= 3; ++n) {
    Put(store.Path(), "damaged " + std::to_string(n));
    const std::string aside = store.SetAside();
    EXPECT_EQ(aside, store.Path() + (n == 1 ? "" : "." + std::to_string(n)) + ".bad");
    EXPECT_EQ(store.SetAsideAs(), aside);
    expected.push_back("damaged " + std::to_string(n));
  }
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(Contents(store.Path() + (n == 1 ? "" : "." + std::to_string(n)) + ".bad"),
              expected[static_cast<std::size_t>(n - 1)]);
  // A gap left by a set-aside file the operator deleted is taken again.
  fs::remove(PathOf(store.Path() + ".2.bad"));
  Put(store.Path(), "damaged 4");
  EXPECT_EQ(store.SetAside(), store.Path() + ".2.bad");
  // No journal: nothing moves.
  EXPECT_EQ(store.SetAside(), "");
  EXPECT_EQ(store.SetAsideAs(), store.Path() + ".2.bad");
}

#ifndef _WIN32
// Who may read each file: the journal and the recovered votes their owner alone, whatever the
// umask; the history file as the user's umask says, or as the file it replaces was.
TEST(FileAccessOnPosix, TheJournalAndRecoveredVotesAreTheOwnersAlone) {
  const mode_t oldMask = umask(022);
  TestFolder root;
  const std::string folder = root.Sub("shows");
  const auto mode = [](const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? (status.st_mode & 07777) : 0u;
  };

  JournalStore store(root.Sub("data"));
  Put(store.Path(), "an older journal, readable by all");
  ASSERT_EQ(chmod(store.Path().c_str(), 0644), 0);
  VoteJournal journal(store, [] { return 1; });
  ASSERT_TRUE(journal.Start(ThreeJudgeRun(folder + "/night.csv")));
  EXPECT_EQ(mode(store.Path()), 0600u);
  ASSERT_TRUE(journal.Record(Vote(1)));
  EXPECT_EQ(mode(store.Path()), 0600u);

  const std::string recovered = WriteRecoveredFile(folder, "night.csv", "2026-12-14-2105", "1, 8.0, 7, 8, 9\r\n");
  ASSERT_FALSE(recovered.empty());
  EXPECT_EQ(mode(recovered), 0600u);

  NativeFileSystem files;
  ASSERT_TRUE(SaveWithBackup(files, folder + "/night.csv", "1\r\n").saved);
  EXPECT_EQ(mode(folder + "/night.csv"), 0644u);
  ASSERT_EQ(chmod((folder + "/night.csv").c_str(), 0640), 0);
  ASSERT_TRUE(SaveWithBackup(files, folder + "/night.csv", "1\r\n2\r\n").saved);
  EXPECT_EQ(mode(folder + "/night.csv"), 0640u);
  umask(oldMask);
}
#endif

#ifdef _WIN32
// The SIDs that the access list of a file lets in; empty when it cannot be read.
std::vector<std::wstring> AllowedSids(const std::string& path) {
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  std::vector<std::wstring> sids;
  std::wstring native = NativePath(path);
  if (GetNamedSecurityInfoW(native.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl,
                            nullptr, &descriptor) != ERROR_SUCCESS)
    return sids;
  for (DWORD i = 0; dacl && i < dacl->AceCount; ++i) {
    void* ace = nullptr;
    if (!GetAce(dacl, i, &ace) || static_cast<ACE_HEADER*>(ace)->AceType != ACCESS_ALLOWED_ACE_TYPE) continue;
    wchar_t* text = nullptr;
    if (ConvertSidToStringSidW(&static_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart, &text)) {
      sids.push_back(text);
      LocalFree(text);
    }
  }
  LocalFree(descriptor);
  return sids;
}

std::wstring ThisUsersSid() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<unsigned char> buffer(size);
  std::wstring sid;
  wchar_t* text = nullptr;
  if (GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
      ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
    sid = text;
    LocalFree(text);
  }
  CloseHandle(token);
  return sid;
}

// The journal and the recovered votes let in the user who runs the console and nobody else.
TEST(FileAccessOnWindows, TheJournalAndRecoveredVotesAreTheOwnersAlone) {
  TestFolder root;
  JournalStore store(root.Sub("data"));
  VoteJournal journal(store, [] { return 1; });
  ASSERT_TRUE(journal.Start(ThreeJudgeRun(root.Sub("shows") + "/night.csv")));
  const std::string recovered =
      WriteRecoveredFile(root.Sub("shows"), "night.csv", "2026-12-14-2105", "1, 8.0, 7, 8, 9\r\n");
  ASSERT_FALSE(recovered.empty());
  const std::wstring user = ThisUsersSid();
  ASSERT_FALSE(user.empty());
  // The user, and nobody else but the system itself (wine reads an access list back from the POSIX
  // mode it gave the file, with the system's SID added; Windows shows the user alone). A file made
  // the usual way lets Everyone (S-1-1-0) read it there.
  for (const std::string& path : {store.Path(), recovered}) {
    SCOPED_TRACE(path);
    const std::vector<std::wstring> allowed = AllowedSids(path);
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), user), allowed.end());
    for (const std::wstring& sid : allowed)
      EXPECT_TRUE(sid == user || sid == L"S-1-5-18") << std::string(sid.begin(), sid.end());
  }
  // And the owner can still do all the journal needs: append, set aside, remove.
  ASSERT_TRUE(journal.Record(Vote(1)));
  EXPECT_FALSE(store.SetAside().empty());
  ASSERT_TRUE(journal.Start(ThreeJudgeRun(root.Sub("shows") + "/night.csv")));
  EXPECT_TRUE(store.Remove());
  EXPECT_FALSE(store.Exists());
}
#endif

TEST(LeftoverSaves, OurTemporaryFilesAreFoundAndToldWithWhatTheyHold) {
  TestFolder root;
  const std::string shows = root.Sub("Ψηφοφορία");
  const std::string data = root.Sub("data");
  Put(shows + "/.jrxAb12Cd", "1, 8.0, 7, 8, 9\r\n2, 6.7, 10, 5, 5\r\n3, 4.0, 4, 4, 4\r\n");
  Put(shows + "/.jrx000000", "");
  Put(shows + "/.jrxLONGER1", "not one of ours: the name is too long");
  Put(shows + "/night.csv", "1, 8.0, 7, 8, 9\r\n");
  Put(shows + "/.jrx-x_yz1", "not ours either");
  JournalState state = ThreeJudgeRun(shows + "/night.csv");
  state.rows.push_back({1, false, {"1", "8.0", "7", "8", "9"}, "1, 8.0, 7, 8, 9", 5});
  state.pictureNumber = 2;
  Put(data + "/.jrxJ0URNL", EncodeJournal(state, 7));

  const std::vector<LeftoverSave> found = FindLeftoverSaves({shows, data, shows});
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], (LeftoverSave{shows + "/.jrx000000", 0, false, 0, ""}));
  EXPECT_EQ(found[1], (LeftoverSave{shows + "/.jrxAb12Cd", 52, false, 3, "3, 4.0, 4, 4, 4"}));
  EXPECT_EQ(found[2].path, data + "/.jrxJ0URNL");
  EXPECT_TRUE(found[2].journal);
  EXPECT_EQ(found[2].votes, 1u);
  // Nothing is removed.
  EXPECT_EQ(Names(shows).size(), 5u);

  EXPECT_EQ(LeftoverSavesText({found[1]}),
            "\n  A save that did not finish left this file behind:  \n"
            "\n  " + DisplayPath(shows + "/.jrxAb12Cd") + "  \n"
            "  It holds 3 lines of a history file, the last:  \n  3, 4.0, 4, 4, 4  \n"
            "\n  It was left as it is: delete it once it is not needed.  \n\n");
  EXPECT_EQ(LeftoverSavesText({found[0], found[2]}),
            "\n  Saves that did not finish left these files behind:  \n"
            "\n  " + DisplayPath(shows + "/.jrx000000") + "  \n  It is empty.  \n"
            "\n  " + DisplayPath(data + "/.jrxJ0URNL") + "  \n  It holds a vote journal of 1 vote.  \n"
            "\n  They were left as they are: delete them once they are not needed.  \n\n");
  EXPECT_EQ(LeftoverSavesText({}), "");
  EXPECT_TRUE(FindLeftoverSaves({root.Sub("gone", false)}).empty());
}

TEST(LeftoverSaves, TheLastLineIsShortenedAndOnlyPrintable) {
  TestFolder root;
  const std::string folder = root.Sub("f");
  Put(folder + "/.jrxaaaaaa", "1, 2\r\n" + std::string(70, '7') + "\x01\xce\xa8\r\n");
  const std::vector<LeftoverSave> found = FindLeftoverSaves({folder});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].votes, 2u);
  EXPECT_EQ(found[0].lastLine, std::string(57, '7') + "...");
  Put(folder + "/.jrxaaaaaa", "ab\x01\xce\xa8");
  EXPECT_EQ(FindLeftoverSaves({folder})[0].lastLine, "ab???");
}

// The one write loop: every byte handed on, and a write that takes nothing ends it instead of
// being retried for ever.
TEST(WriteLoop, HandsEveryByteOnAndStopsOnAWriteThatTakesNothing) {
  struct Case {
    const char* name;
    std::vector<std::ptrdiff_t> takes;  // what each write takes, in turn
    WriteResult result;
    std::string written;
  };
  const Case cases[] = {
      {"in one write", {10}, WriteResult::kWritten, "0123456789"},
      {"in pieces", {3, 3, 4}, WriteResult::kWritten, "0123456789"},
      {"a write that fails", {3, -1}, WriteResult::kFailed, "012"},
      {"a write that takes nothing", {4, 0, 6}, WriteResult::kNothingTaken, "0123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string written;
    std::size_t call = 0;
    const WriteResult result = WriteAll("0123456789", [&](const char* data, std::size_t size) -> std::ptrdiff_t {
      EXPECT_LT(call, c.takes.size()) << "written again after it ended";
      if (call >= c.takes.size()) return -1;
      const std::ptrdiff_t take = c.takes[call++];
      if (take > 0) written.append(data, std::min(size, static_cast<std::size_t>(take)));
      return take;
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(written, c.written);
  }
  EXPECT_EQ(WriteAll("", [](const char*, std::size_t) -> std::ptrdiff_t { return 0; }), WriteResult::kWritten);
}

TEST(AppendToFileDurably, AppendsToAnExistingFileOnly) {
  TestFolder root;
  const std::string path = root.Sub("Ψ") + "/votes.journal";
  EXPECT_FALSE(AppendToFileDurably(path, "x"));
  EXPECT_FALSE(Contents(path));
  ASSERT_TRUE(WriteFileDurably(path, "ab", FileAccess::kOwnerOnly));
  ASSERT_TRUE(AppendToFileDurably(path, "cd"));
  EXPECT_EQ(Contents(path), "abcd");
}

}  // namespace
}  // namespace jurex
