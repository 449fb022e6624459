// The history file: content, backup, the file choice, autosave, the header, and failed writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/ControlIds.h"
#include "tests/history/HistoryFixture.h"
#include "tests/support/FaultyFolders.h"
#include "tests/support/FileSizeLimit.h"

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
  EXPECT_EQ(core.Settings().historyFilePath, PathOf("show.csv"));
  EXPECT_EQ(core.Settings().historyFileName, "show.csv");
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
    EXPECT_TRUE(QDir(QString::fromStdString(f.folder)).isEmpty());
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
  EXPECT_EQ(core.Settings().historyFileName, "show.csv");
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
const std::string kOlderBackup = "1, 4.0, 4, 4, 4\r\n";

// Files in the folder, sorted (hidden ones too: temporary files start with a dot).
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const QString& name : QDir(QString::fromStdString(folder))
                                 .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
    names.push_back(name.toStdString());
  return names;
}

std::string WriteErrorText(const std::string& name, const std::string& folder, const std::string& reason) {
  return "\n  Could not access file " + name + " when saving the history list.  \n  " + folder + ": " + reason +
         "  \n\n"
         "  Make sure it is not open in another program like a spreadsheet or text editor  \n"
         "  and then try saving the history list again.  \n\n";
}

#ifndef _WIN32  // faults forced through POSIX resource limits, mounts, permissions and FIFOs
// A fault that the save meets, in a folder of its own choice; it is there only during `around`.
class Fault {
 public:
  virtual ~Fault() = default;
  virtual bool Available() const { return true; }
  // Empty: the fixture's temporary folder.
  virtual std::string Folder() const { return ""; }
  virtual std::string Reason() const = 0;
  virtual void Around(const std::function<void()>& save) = 0;
};

// No file descriptor is left to the process: no file can be created.
class NoFileDescriptors : public Fault {
 public:
  std::string Reason() const override { return "Too many open files"; }
  void Around(const std::function<void()>& save) override {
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
};

// Files may not grow beyond 64 bytes: the write fails part-way.
class FileSizeLimit : public Fault {
 public:
  std::string Reason() const override { return "File too large"; }
  void Around(const std::function<void()>& save) override { WithFileSizeLimit(64, save); }
};

// A 64 KB filesystem that a filler file fills to the last block.
class FullFilesystem : public Fault {
 public:
  bool Available() const override { return m_tmpfs.Mounted(); }
  std::string Folder() const override { return m_tmpfs.Path(); }
  std::string Reason() const override { return "No space left on device"; }
  void Around(const std::function<void()>& save) override {
    const std::string filler = m_tmpfs.Path() + "/filler";
    {
      std::ofstream out(filler, std::ios::binary);
      const std::string block(512, 'x');
      while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
      }
    }
    save();
    std::remove(filler.c_str());
  }

 private:
  TmpfsFolder m_tmpfs{64 * 1024};
};

// A folder that takes no new files.
class ReadOnly : public Fault {
 public:
  bool Available() const override { return m_folder.Available(); }
  std::string Folder() const override { return m_folder.Path(); }
  std::string Reason() const override { return m_folder.Reason(); }
  void Around(const std::function<void()>& save) override {
    m_folder.SetReadOnly(true);
    save();
    m_folder.SetReadOnly(false);
  }

 private:
  ReadOnlyFolder m_folder;
};

TEST(HistoryFileWriteFails, FileAndBackupStayByteForByteAndTheMessageSaysWhereAndWhy) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Fault>()> make;
  };
  const Case cases[] = {
      {"no file descriptors", [] { return std::make_unique<NoFileDescriptors>(); }},
      {"a file-size limit", [] { return std::make_unique<FileSizeLimit>(); }},
      {"a full filesystem", [] { return std::make_unique<FullFilesystem>(); }},
      {"a read-only folder", [] { return std::make_unique<ReadOnly>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<Fault> fault = c.make();
    if (!fault->Available()) {
      std::cout << "[ SKIPPED  ] " << c.name << ": no tmpfs can be mounted here\n";
      continue;
    }
    HistoryRun f;
    if (!fault->Folder().empty()) f.folder = fault->Folder();
    WriteFile(f.PathOf("show.csv"), kPrevious);
    WriteFile(f.PathOf("show.csv.backup"), kOlderBackup);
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
    fault->Around([&] { f.history.OnSaveHistory(); });
    ASSERT_EQ(f.host.messageBoxes.size(), 1u);
    EXPECT_EQ(f.host.messageBoxes[0].text, WriteErrorText("show.csv", f.folder, fault->Reason()));
    EXPECT_EQ(f.host.messageBoxes[0].caption, "File Write Error");
    EXPECT_EQ(f.host.messageBoxes[0].type, kMbIconWarning);
    EXPECT_TRUE(f.header.calls.empty());
    EXPECT_EQ(ReadFile(f.PathOf("show.csv")), kPrevious);
    EXPECT_EQ(ReadFile(f.PathOf("show.csv.backup")), kOlderBackup);
    // No partial or temporary file is left behind.
    EXPECT_EQ(FilesIn(f.folder), (std::vector<std::string>{"show.csv", "show.csv.backup"}));
    // Once the fault is gone the same file is written in full.
    f.history.OnSaveHistory();
    EXPECT_EQ(ReadFile(f.PathOf("show.csv")), BuildHistoryFileContent(f.history.HistoryLines(), 20));
    EXPECT_EQ(ReadFile(f.PathOf("show.csv.backup")), kPrevious);
    EXPECT_EQ(FilesIn(f.folder), (std::vector<std::string>{"show.csv", "show.csv.backup"}));
  }
}

TEST_F(HistoryFile, AFolderThatIsAFileCannotBeWritten) {
  BeginWhereNothingCanBeWritten();
  Votes(2);
  header.ClearCalls();
  Votes(1);  // the autosave fails
  EXPECT_EQ(Captions(), (std::vector<std::string>{"File Write Error"}));
  EXPECT_EQ(host.messageBoxes[0].text, WriteErrorText("show.csv", PathOf("plain"), "Not a directory"));
  // The header does not claim a save that failed: yellow, the caption as it was.
  EXPECT_EQ(header.calls, (std::vector<std::string>{"SetFill(0x5cffff,0x0,0)"}));
  EXPECT_EQ(header.caption, " AutoSave History to: show.csv");
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"plain"}));
  EXPECT_EQ(ReadFile(PathOf("plain")), "not a folder");
}

TEST_F(HistoryFile, AFifoInPlaceOfTheFileIsNeitherOpenedNorReplaced) {
  ASSERT_EQ(mkfifo(PathOf("show.csv").c_str(), 0644), 0);
  Begin(Options(3, false), "show.csv");
  Votes(1);
  alarm(20);  // opening the FIFO would wait for a writer for ever
  history.OnSaveHistory();
  alarm(0);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"File Write Error"}));
  EXPECT_EQ(host.messageBoxes[0].text, WriteErrorText("show.csv", folder, "Not a regular file"));
  struct stat status {};
  ASSERT_EQ(stat(PathOf("show.csv").c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"show.csv"}));
}

TEST_F(HistoryFile, AFailedAutosaveOpensNoSecondMessageWhileItsOwnIsOpen) {
  BeginWhereNothingCanBeWritten();
  // Whatever the box's modal loop might run that saves again (another autosave) finds the message
  // open and says nothing more.
  host.whileMessageBoxOpen = [this](const MessageBoxCall&) { history.OnSaveHistory(); };
  Votes(3);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"File Write Error"}));
  // Once it is closed, the next failure is told again.
  host.whileMessageBoxOpen = nullptr;
  history.OnSaveHistory();
  EXPECT_EQ(Captions(), (std::vector<std::string>{"File Write Error", "File Write Error"}));
}

TEST_F(HistoryFile, ANameOfUpTo248CharactersKeepsSavingWithItsBackup) {
  // 248 characters and ".backup" make the 255 that a name may have; the temporary names are short.
  const std::string name = std::string(244, 'n') + ".csv";
  Begin(Options(3, true), name);
  for (int vote = 1; vote <= 9; ++vote) Votes(1);
  EXPECT_TRUE(host.messageBoxes.empty());
  EXPECT_EQ(ReadFile(PathOf(name)), BuildHistoryFileContent(history.HistoryLines(), 9));
  EXPECT_EQ(ReadFile(PathOf(name + ".backup")), BuildHistoryFileContent(history.HistoryLines(), 6));
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{name, name + ".backup"}));
}

TEST_F(HistoryFile, ANameTooLongForItsBackupIsRefusedAtTheFileDialog) {
  Begin(Options(3, false));
  Votes(1);
  const std::string tooLong = std::string(245, 'n') + ".csv";  // 249 + 7 > 255
  prompts.files = {Choice(tooLong), Choice(std::string(244, 'n') + ".csv")};
  history.OnSaveHistory();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, "File Name Too Long");
  EXPECT_EQ(prompts.messages[0].text,
            "\n  This file name is too long.  \n"
            "  A backup copy is kept beside the file, with \".backup\" added to its name,  \n"
            "  and that name would not fit in the folder.  \n\n"
            "  Please choose a shorter name.  \n\n");
  EXPECT_EQ(prompts.messages[0].type, kMbOk | kMbIconWarning);
  // The dialog opened again and the shorter name was taken.
  EXPECT_EQ(prompts.fileRequests.size(), 2u);
  EXPECT_EQ(core.Settings().historyFileName, std::string(244, 'n') + ".csv");
  EXPECT_FALSE(ReadFile(PathOf(tooLong)));
  EXPECT_TRUE(host.messageBoxes.empty());
}

// --- another place after a failed save ---

TEST_F(HistoryFile, AfterAFailedSaveSaveHistoryOffersAnotherPlace) {
  // The history folder is gone (a pulled USB stick): every save there fails.
  const std::string stick = PathOf("stick");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(stick)));
  JudgingSettings settings = Options(3, true);
  settings.historyFilePath = stick + "/show.csv";
  settings.historyFileName = "show.csv";
  Prepare(settings);
  history.OnStartVoting();
  ASSERT_TRUE(QDir(QString::fromStdString(stick)).removeRecursively());
  Votes(3);
  ASSERT_EQ(Captions(), (std::vector<std::string>{"File Write Error"}));
  EXPECT_EQ(host.messageBoxes[0].text, WriteErrorText("show.csv", stick, "No such file or directory"));

  // A cancelled dialog keeps the file and autosave as they were.
  history.OnSaveHistoryClicked();
  ASSERT_EQ(prompts.fileRequests.size(), 1u);
  EXPECT_EQ(prompts.fileRequests[0].title, "Save History as a CSV File");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"File Write Error", "Save History List"}));
  EXPECT_EQ(core.Settings().historyFilePath, stick + "/show.csv");
  EXPECT_EQ(core.Settings().autoSaveHistoryList, 1u);

  // A place that fails as well keeps the file in use too.
  prompts.files = {SaveFileChoice{PathOf("gone") + "/other.csv", "other.csv"}};
  history.OnSaveHistoryClicked();
  EXPECT_EQ(Captions().back(), "File Write Error");
  EXPECT_EQ(core.Settings().historyFilePath, stick + "/show.csv");

  // A place that works becomes the history file and the autosave target, and the header says so.
  prompts.files = {Choice("rescue.csv")};
  header.ClearCalls();
  history.OnSaveHistoryClicked();
  EXPECT_EQ(prompts.fileRequests.size(), 3u);
  EXPECT_EQ(ReadFile(PathOf("rescue.csv")), BuildHistoryFileContent(history.HistoryLines(), 3));
  EXPECT_EQ(core.Settings().historyFilePath, PathOf("rescue.csv"));
  EXPECT_EQ(core.Settings().historyFileName, "rescue.csv");
  EXPECT_EQ(header.calls, (std::vector<std::string>{"SetFill(0x5cff5c,0x0,0)",
                                                    "SetCaption( AutoSave History to: rescue.csv)"}));
  // Keys for the dialog were let through while it was open, and withheld again afterwards.
  EXPECT_EQ(keyboard.RegisteredFlags(), kRidevNoLegacy);

  // The autosave writes there now, and Save History saves there without asking.
  Votes(3);
  EXPECT_EQ(ReadFile(PathOf("rescue.csv")), BuildHistoryFileContent(history.HistoryLines(), 6));
  history.OnSaveHistoryClicked();
  EXPECT_EQ(prompts.fileRequests.size(), 3u);
  EXPECT_EQ(Captions().size(), 3u);
}

TEST_F(HistoryFile, WithoutAFailureSaveHistorySavesWithoutAsking) {
  Begin(Options(3, false), "show.csv");
  Votes(1);
  history.OnSaveHistoryClicked();
  EXPECT_TRUE(prompts.fileRequests.empty());
  EXPECT_EQ(ReadFile(PathOf("show.csv")), BuildHistoryFileContent(history.HistoryLines(), 1));
}

#endif  // !_WIN32

// A file written with the history: at every save beside the history file, with its own backup; a
// failure to write it is told, and the history file is saved all the same.
TEST_F(HistoryFile, CompanionFilesAreWrittenWithEverySave) {
  std::string companionName = "show-extra.csv";
  int version = 0;
  history.AddCompanionFile([&](const std::string& historyPath) -> std::optional<CompanionFile> {
    EXPECT_EQ(historyPath, PathOf("show.csv"));
    return CompanionFile{folder + "/" + companionName, "version " + std::to_string(++version) + "\r\n"};
  });
  history.AddCompanionFile([](const std::string&) -> std::optional<CompanionFile> { return std::nullopt; });
  Begin(Options(3, true), "show.csv");
  Votes(3);  // the autosave
  EXPECT_EQ(ReadFile(PathOf("show-extra.csv")), "version 1\r\n");
  history.OnSaveHistory();
  EXPECT_EQ(ReadFile(PathOf("show-extra.csv")), "version 2\r\n");
  EXPECT_EQ(ReadFile(PathOf("show-extra.csv.backup")), "version 1\r\n");

  companionName = "no-such-folder/show-extra.csv";
  history.OnSaveHistory();
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].caption, "File Write Error");
  EXPECT_EQ(host.messageBoxes[0].text.rfind("\n  Could not access file show-extra.csv when saving", 0), 0u);
  EXPECT_EQ(LineCount(ReadFile(PathOf("show.csv"))), 3);
  EXPECT_EQ(header.fill, kHeaderSaved) << "the history file itself was saved";
}

}  // namespace
}  // namespace jurex::test
