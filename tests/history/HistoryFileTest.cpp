// The history file: content, backup, the file choice, autosave, the header, and failed writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#ifndef _WIN32
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "core/ControlIds.h"
#include "tests/history/HistoryFixture.h"

namespace jurex::test {
namespace {

const std::string kExampleFile = "1, 7.3, 7, 8, 7\r\n2, 8.0, 8, 8, 8\r\nS1, IN, I, O, I\r\n";

class HistoryFile : public HistoryFixture {
 protected:
  void ExampleVotes() {
    Vote({"7", "8", "7"});
    Vote({"8", "8", "8"});
    core.OnInOut();
    InOutVote("IOI");
  }
  std::vector<std::string> HeaderTail(std::size_t count) const {
    const auto& calls = header.calls;
    return {calls.end() - static_cast<std::ptrdiff_t>(std::min(count, calls.size())), calls.end()};
  }
};

TEST_F(HistoryFile, ExampleFileByteForByte) {
  Begin(Options(3, false), "show.csv");
  ExampleVotes();
  history.OnSaveHistory();
  EXPECT_EQ(ReadFile(PathOf("show.csv")), kExampleFile);
  // No earlier file, so no backup.
  EXPECT_FALSE(ReadFile(PathOf("show.csv.backup")));
  EXPECT_EQ(HeaderTail(2), (std::vector<std::string>{"SetFill(0x5cff5c,0x0,0)", "SetCaption( History saved to: show.csv)"}));
  EXPECT_TRUE(host.messageBoxes.empty());
  EXPECT_TRUE(prompts.fileRequests.empty());
}

TEST_F(HistoryFile, BackupHoldsTheFileAsItWasBeforeTheLatestSave) {
  Begin(Options(3, false), "show.csv");
  Vote({"7", "8", "7"});
  history.OnSaveHistory();
  const auto first = ReadFile(PathOf("show.csv"));
  Vote({"8", "8", "8"});
  history.OnSaveHistory();
  const auto second = ReadFile(PathOf("show.csv"));
  EXPECT_EQ(first, "1, 7.3, 7, 8, 7\r\n");
  EXPECT_EQ(second, "1, 7.3, 7, 8, 7\r\n2, 8.0, 8, 8, 8\r\n");
  EXPECT_EQ(ReadFile(PathOf("show.csv.backup")), first);
  // A third save replaces the older backup.
  Vote({"9", "9", "9"});
  history.OnSaveHistory();
  EXPECT_EQ(ReadFile(PathOf("show.csv.backup")), second);
}

TEST_F(HistoryFile, WithNoFileToCopyTheOlderBackupStays) {
  // The history file was removed (or moved away) since the last save; its backup is still there.
  WriteFile(PathOf("show.csv.backup"), kExampleFile);
  Begin(Options(3, false), "show.csv");
  Vote({"7", "8", "7"});
  history.OnSaveHistory();
  EXPECT_TRUE(host.messageBoxes.empty());
  EXPECT_EQ(ReadFile(PathOf("show.csv")), "1, 7.3, 7, 8, 7\r\n");
  EXPECT_EQ(ReadFile(PathOf("show.csv.backup")), kExampleFile);
}

TEST_F(HistoryFile, FirstSaveByHandAsksForTheFile) {
  Begin(Options(3, false));
  Vote({"7", "8", "7"});
  prompts.files = {Choice("show.csv")};
  history.OnSaveHistory();
  ASSERT_EQ(prompts.fileRequests.size(), 1u);
  EXPECT_EQ(prompts.fileRequests[0].title, "Save History as a CSV File");
  EXPECT_EQ(prompts.fileRequests[0].filter, "CSV files (*.csv)|*.csv|All files (*.*)|*.*||");
  EXPECT_EQ(prompts.fileRequests[0].defaultSuffix, "csv");
  EXPECT_TRUE(prompts.fileRequests[0].overwritePrompt);
  // Ordinary keys reach the dialog while it is open and are withheld again afterwards.
  EXPECT_EQ(keyboard.RegisterCalls(), (std::vector<std::uint32_t>{kRidevNoLegacy, 0, kRidevNoLegacy}));
  EXPECT_EQ(core.m_settings.historyFilePath, PathOf("show.csv"));
  EXPECT_EQ(core.m_settings.historyFileName, "show.csv");
  EXPECT_EQ(ReadFile(PathOf("show.csv")), "1, 7.3, 7, 8, 7\r\n");
  EXPECT_EQ(header.caption, " History saved to: show.csv");
  EXPECT_EQ(header.fill, 0x5CFF5Cu);
  // The next save uses the file without asking.
  history.OnSaveHistory();
  EXPECT_EQ(prompts.fileRequests.size(), 1u);
}

TEST(HistoryFileNoChoice, NothingWritten) {
  struct Case {
    const char* name;
    bool registerWorks;
    std::size_t dialogs;
  };
  for (const Case c : {Case{"dialog cancelled", true, 1}, Case{"keyboard registration fails", false, 0}}) {
    SCOPED_TRACE(c.name);
    HistoryRun f;
    f.Begin(HistoryRun::Options(3, false));
    f.Vote({"7", "8", "7"});
    f.keyboard.SetRegisterResult(c.registerWorks);
    f.header.ClearCalls();
    f.history.OnSaveHistory();
    EXPECT_EQ(f.prompts.fileRequests.size(), c.dialogs);
    ASSERT_EQ(f.host.messageBoxes.size(), 1u);
    EXPECT_EQ(f.host.messageBoxes[0].text, "\n  No history filename was selected. History list will not be saved.");
    EXPECT_EQ(f.host.messageBoxes[0].caption, "Save History List");
    EXPECT_EQ(f.host.messageBoxes[0].type, kMbIconWarning);
    EXPECT_TRUE(f.header.calls.empty());
    EXPECT_TRUE(QDir(f.dir.path()).isEmpty());
    if (c.registerWorks) {
      EXPECT_EQ(f.keyboard.RegisteredFlags(), kRidevNoLegacy);
    }
  }
}

// Prompts that make the keyboard registration fail while the file dialog is open.
class RegistrationFailsDuringDialog : public ScriptedPrompts {
 public:
  explicit RegistrationFailsDuringDialog(ScriptedKeyboardSource& keyboard) : m_keyboard(keyboard) {}
  std::optional<SaveFileChoice> ShowSaveFileDialog(QWidget* owner, const SaveFileRequest& request) override {
    m_keyboard.SetRegisterResult(false);
    return ScriptedPrompts::ShowSaveFileDialog(owner, request);
  }

 private:
  ScriptedKeyboardSource& m_keyboard;
};

TEST_F(HistoryFile, RegistrationFailingAfterTheChoiceKeepsTheFileForTheNextSave) {
  RegistrationFailsDuringDialog failing(keyboard);
  ScopedPrompts scoped(failing);
  Begin(Options(3, false));
  Vote({"7", "8", "7"});
  failing.files = {Choice("show.csv")};
  history.OnSaveHistory();
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Save History List"}));
  EXPECT_FALSE(ReadFile(PathOf("show.csv")));
  EXPECT_EQ(core.m_settings.historyFileName, "show.csv");
  history.OnSaveHistory();
  EXPECT_EQ(failing.fileRequests.size(), 1u);
  EXPECT_EQ(ReadFile(PathOf("show.csv")), "1, 7.3, 7, 8, 7\r\n");
}

TEST_F(HistoryFile, AutosaveWritesOnEveryThirdRow) {
  Begin(Options(3, true), "show.csv");
  for (int row = 1; row <= 9; ++row) {
    SCOPED_TRACE(row);
    header.ClearCalls();
    Votes(1);
    const bool saves = row % 3 == 0;
    EXPECT_EQ(LineCount(ReadFile(PathOf("show.csv"))), row < 3 ? -1 : row - row % 3);
    if (saves) {
      EXPECT_EQ(header.calls, (std::vector<std::string>{"SetFill(0x5cff5c,0x0,0)",
                                                        "SetCaption( AutoSave History to: show.csv)",
                                                        "SetFill(0x5cff5c,0x0,0)"}));
    } else {
      EXPECT_EQ(header.calls, (std::vector<std::string>{"SetFill(0xe0ffe0,0x0,0)"}));
    }
  }
  EXPECT_EQ(ReadFile(PathOf("show.csv")), BuildHistoryFileContent(history.HistoryLines(), 9));
  EXPECT_TRUE(host.messageBoxes.empty());
}

TEST_F(HistoryFile, AfterARevokeTheNextVoteWritesAgain) {
  Begin(Options(3, true), "show.csv");
  Vote({"2", "2", "2"});
  Vote({"3", "3", "3"});
  Vote({"4", "4", "4"});
  const auto written = ReadFile(PathOf("show.csv"));
  EXPECT_EQ(LineCount(written), 3);
  host.answers = {kIdYes};
  history.OnRevokeLastVote();
  EXPECT_EQ(header.fill, 0xE0FFE0u);
  EXPECT_EQ(ReadFile(PathOf("show.csv")), written);  // revoke does not save
  Vote({"9", "9", "9"});
  EXPECT_EQ(ReadFile(PathOf("show.csv")), "1, 2.0, 2, 2, 2\r\n2, 3.0, 3, 3, 3\r\n3, 9.0, 9, 9, 9\r\n");
  EXPECT_EQ(ReadFile(PathOf("show.csv.backup")), written);
}

TEST_F(HistoryFile, HeaderWithAutosaveOffTellsWhetherTheRowsAreInTheFile) {
  Begin(Options(3, false));
  EXPECT_EQ(header.caption, " History: Not Saved");
  header.ClearCalls();
  Votes(1);
  EXPECT_EQ(header.calls, (std::vector<std::string>{"SetFill(0x5cffff,0x0,0)"}));
  EXPECT_EQ(header.caption, " History: Not Saved");
  prompts.files = {Choice("show.csv")};
  history.OnSaveHistory();
  header.ClearCalls();
  Votes(2);  // no autosave on the third row
  EXPECT_EQ(header.calls, (std::vector<std::string>{"SetFill(0x5cffff,0x0,0)", "SetCaption( History has changed: show.csv)",
                                                    "SetFill(0x5cffff,0x0,0)", "SetCaption( History has changed: show.csv)"}));
  EXPECT_EQ(LineCount(ReadFile(PathOf("show.csv"))), 1);
}

TEST_F(HistoryFile, HiddenScoresAreWrittenInFull) {
  Begin(Options(3, false, true), "show.csv");
  Vote({"7", "8", "7"});
  history.OnSaveHistory();
  EXPECT_EQ(list.rows[0], (std::vector<std::string>{"", "1", "7.3", "*", "*", "*"}));
  EXPECT_EQ(ReadFile(PathOf("show.csv")), "1, 7.3, 7, 8, 7\r\n");
}

// --- writes that fail ---

const std::string kPrevious = "1, 5.0, 5, 5, 5\r\n";

// Files in the folder, sorted.
std::vector<std::string> FilesIn(const QTemporaryDir& dir) {
  std::vector<std::string> names;
  for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
    names.push_back(name.toStdString());
  return names;
}

#ifndef _WIN32
// Failed writes forced through POSIX resource limits.

// Runs the save while no file descriptor is left to the process: the file cannot be opened.
void WithoutFileDescriptors(const std::function<void()>& save) {
  rlimit old{};
  getrlimit(RLIMIT_NOFILE, &old);
  const int lowestFree = dup(0);
  close(lowestFree);
  rlimit none = old;
  none.rlim_cur = static_cast<rlim_t>(lowestFree);
  setrlimit(RLIMIT_NOFILE, &none);
  save();
  setrlimit(RLIMIT_NOFILE, &old);
}

// Runs the save while files may not grow beyond 64 bytes: the write fails part-way.
void WithFileSizeLimit(const std::function<void()>& save) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 64;
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  save();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previousHandler);
}

TEST(HistoryFileWriteFails, ErrorMessageAndThePreviousFileStays) {
  struct Case {
    const char* name;
    std::function<void(const std::function<void()>&)> around;
  };
  const Case cases[] = {
      {"the file cannot be opened", WithoutFileDescriptors},
      {"the write fails part-way", WithFileSizeLimit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryRun f;
    WriteFile(f.PathOf("show.csv"), kPrevious);
    f.Begin(HistoryRun::Options(3, false), "show.csv");
    f.Votes(20);  // well beyond 64 bytes
    f.header.ClearCalls();
    // Built with the sanitizers, the first call through the writer interface checks the writer's
    // type, and that check needs file descriptors of its own: make it before they run out, on a
    // file of its own that goes again at once.
    {
      QtHistoryFileWriter other;
      static_cast<IHistoryFileWriter&>(other).Save(f.PathOf("other.csv"), "");
      std::remove(f.PathOf("other.csv").c_str());
    }
    c.around([&] { f.history.OnSaveHistory(); });
    ASSERT_EQ(f.host.messageBoxes.size(), 1u);
    EXPECT_EQ(f.host.messageBoxes[0].text,
              "\n  Could not access file show.csv when saving the history list.  \n\n"
              "  Make sure it is not open in another editor like Excel or notepad  \n"
              "  and then try saving the history list again.  \n\n");
    EXPECT_EQ(f.host.messageBoxes[0].caption, "File Write Error");
    EXPECT_EQ(f.host.messageBoxes[0].type, kMbIconWarning);
    EXPECT_TRUE(f.header.calls.empty());
    EXPECT_EQ(ReadFile(f.PathOf("show.csv")), kPrevious);
    // No partial or temporary file is left behind.
    for (const std::string& name : FilesIn(f.dir)) EXPECT_TRUE(name == "show.csv" || name == "show.csv.backup") << name;
    // Once the fault is gone the same file is written in full.
    f.history.OnSaveHistory();
    EXPECT_EQ(ReadFile(f.PathOf("show.csv")), BuildHistoryFileContent(f.history.HistoryLines(), 20));
    EXPECT_EQ(ReadFile(f.PathOf("show.csv.backup")), kPrevious);
  }
}

#endif  // !_WIN32

TEST_F(HistoryFile, AFolderThatIsAFileCannotBeWritten) {
  WriteFile(PathOf("plain"), "not a folder");
  Prepare(Options(3, true));
  core.m_settings.historyFilePath = PathOf("plain") + "/show.csv";
  core.m_settings.historyFileName = "show.csv";
  history.ResetHistoryHeader();
  history.OnStartVoting();
  Votes(2);
  header.ClearCalls();
  Votes(1);  // the autosave fails
  EXPECT_EQ(Captions(), (std::vector<std::string>{"File Write Error"}));
  // The row still turns the header green; the caption stays as it was.
  EXPECT_EQ(header.calls, (std::vector<std::string>{"SetFill(0x5cff5c,0x0,0)"}));
  EXPECT_EQ(header.caption, " AutoSave History to: show.csv");
  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"plain"}));
  EXPECT_EQ(ReadFile(PathOf("plain")), "not a folder");
}

#ifndef _WIN32  // folder permissions
TEST_F(HistoryFile, AReadOnlyFolderCannotBeWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
  WriteFile(PathOf("show.csv"), kPrevious);
  Begin(Options(3, false), "show.csv");
  Votes(1);
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  history.OnSaveHistory();
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"File Write Error"}));
  EXPECT_EQ(ReadFile(PathOf("show.csv")), kPrevious);
}

#endif

}  // namespace
}  // namespace jurex::test
