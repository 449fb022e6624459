// Start-up with the vote journal of a run that did not end through Exit: the restore question
// between the splash and the startup options, the run taken up, votes saved to a file when they are
// not, and a journal that cannot be read.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTreeWidget>

#include "history/HistoryLines.h"
#include "history/JournalFormat.h"
#include "history/JournalTexts.h"
#include "history/LeftoverSaves.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/MainWindowFixture.h"

namespace jurex::test {
namespace {

// TestBody is empty so that a test can build fresh instances of this fixture as plain objects, one
// for each case of a loop, each starting up its own window.
class JournalStartup : public MainWindowTest {
 public:
  void TestBody() override {}

  // The file in the fixture's journal folder that start-up reads.
  QString JournalPath() const { return journalFolder.filePath("votes.journal"); }

  // Raw bytes are written, so a test can put down an encoded journal or text that is not one.
  void WriteJournal(const std::string& bytes) {
    QFile file(JournalPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  // Two votes of three judges, autosave on into night.csv, the last cast on 14 December 2026 at 21:05.
  JournalState SavedRun(std::uint32_t numericMode = 1) const {
    JournalState saved;
    saved.settings.numJudges = 3;
    saved.settings.autoSaveHistoryList = 1;
    saved.settings.historyFilePath = showFolder.filePath("night.csv").toStdString();
    saved.settings.historyFileName = "night.csv";
    // The first row is cast 60 seconds before this time, and the restore question shows this time
    // as 2026-12-14 at 21:05.
    const std::int64_t lastCast = QDateTime(QDate(2026, 12, 14), QTime(21, 5)).toSecsSinceEpoch();
    saved.rows.push_back({1, false, {"1", "8.0", "7", "8", "9"}, "1, 8.0, 7, 8, 9", lastCast - 60});
    // In numeric mode the second vote is picture 2 and the next number is 3; in the other mode the
    // second row is flagged true with S1 and I/O cells, and the next number stays 2.
    if (numericMode == 1) {
      saved.rows.push_back({2, false, {"2", "6.7", "10", "5", "5"}, "2, 6.7, 10, 5, 5", lastCast});
      saved.pictureNumber = 3;
    } else {
      saved.rows.push_back({1, true, {"S1", "IN", "I", "O", "I"}, "S1, IN, I, O, I", lastCast});
      saved.pictureNumber = 2;
    }
    saved.numericMode = numericMode;
    return saved;
  }

  // The history texts of the rows in order, the form in which the window's history and a journal
  // read back are both compared.
  static std::vector<std::string> Lines(const JournalState& state) {
    std::vector<std::string> lines;
    for (const JournalRow& row : state.rows) lines.push_back(row.line);
    return lines;
  }

  // Captions of every message asked, in the order they were asked.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& m : prompts.messages) captions.push_back(m.caption);
    return captions;
  }

  // The recovered files in a folder.
  static QStringList Recovered(const QString& folder) {
    // Any file with -recovered- in its name and ending in .csv matches; the tests check the prefix
    // separately.
    return QDir(folder).entryList({"*-recovered-*.csv"}, QDir::Files);
  }

  // Folder of the show's history file; a test may remove it so that the folder is gone at
  // start-up.
  QTemporaryDir showFolder;
};

TEST_F(JournalStartup, AnsweredYesTheRunIsTakenUp) {
  for (std::uint32_t mode : {1u, 0u}) {
    SCOPED_TRACE(mode);
    JournalStartup f;  // a window of its own per mode
    const JournalState saved = f.SavedRun(mode);
    // The journal's time is the last vote's castAt, which is lastCast in both modes, so both modes
    // expect the same question text.
    f.WriteJournal(EncodeJournal(saved, saved.rows.back().castAt));
    f.prompts.answers = {kIdYes};
    // The options keep the preset as it is, so the number of judges matches the journal's three
    // and the run can be taken up.
    f.settings = saved.settings;  // the preset accepted as it is
    std::size_t askedBeforeOptions = 0;
    // The count taken when the options run shows what was asked before them: 1 here means the
    // restore question came first.
    f.onOptions = [&] { askedBeforeOptions = f.prompts.messages.size(); };
    const testing::LogCapture log;
    f.StartUp();
    EXPECT_EQ(log.Messages("jurex.files"),
              std::vector<std::string>{"Run restored from the vote journal: 2 votes, next number " +
                                       std::to_string(saved.pictureNumber)});

    EXPECT_EQ(f.journal, (std::vector<std::string>{"splash", "options"}));
    EXPECT_EQ(askedBeforeOptions, 1u);
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_EQ(f.prompts.messages[0].caption, "Restore Unsaved Votes");
    EXPECT_EQ(f.prompts.messages[0].text, RestoreQuestionText(2, "2026-12-14 at 21:05"));
    EXPECT_EQ(f.prompts.messages[0].type, kMbIconQuestion | kMbYesNo);
    // The journal's settings are passed to the options as their preset.
    ASSERT_EQ(f.presets.size(), 1u);
    EXPECT_EQ(f.presets[0], saved.settings);

    auto* tree = qobject_cast<QTreeWidget*>(f.Item(IDC_HISTORY_LIST));
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    // Column 0 is not compared; columns 1 to 5 hold the five cells of each row.
    for (int row = 0; row < 2; ++row)
      for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(tree->topLevelItem(row)->text(column).toStdString(),
                  saved.rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column - 1)]);
    EXPECT_EQ(f.dlg->History().HistoryLines(), Lines(saved));
    EXPECT_TRUE(f.Enabled(IDC_SAVE_HISTORY));
    EXPECT_EQ(qobject_cast<QAbstractButton*>(f.Item(IDC_NUMERIC))->isChecked(), mode == 1);
    EXPECT_EQ(qobject_cast<QAbstractButton*>(f.Item(IDC_IN_OUT))->isChecked(), mode == 0);
    EXPECT_EQ(f.dlg->HistoryHeader().Caption().toStdString(), " AutoSave History to: night.csv");
    // The journal goes on with the run.
    QFile file(f.JournalPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read back, the journal still holds the two restored rows, so it was kept and not started
    // anew.
    EXPECT_EQ(Lines(ReadJournal(file.readAll().toStdString()).state), Lines(saved));
  }
}

// Each case leaves the run not taken up: its votes are written to a recovered file, that file is
// reported, and the journal is deleted.
TEST_F(JournalStartup, VotesNotRestoredAreSavedToAFileAndTheJournalGoes) {
  enum class Where { kShowFolder, kJournalFolder };
  struct Case {
    const char* name;
    int answer;
    std::uint16_t judgesChosen;
    bool historyFile;        // the journal's run had a history file
    bool showFolderGone;     // its folder no longer exists
    Where where;
    const char* prefix;
  };
  // Without a history file the name starts with history- in the journal folder; with the show
  // folder removed the file falls back to the journal folder but keeps the night prefix.
  const Case cases[] = {
      {"answered No", kIdNo, 3, true, false, Where::kShowFolder, "night-recovered-"},
      {"another number of judges chosen", kIdYes, 5, true, false, Where::kShowFolder, "night-recovered-"},
      {"no history file", kIdNo, 3, false, false, Where::kJournalFolder, "history-recovered-"},
      {"the history file's folder is gone", kIdNo, 3, true, true, Where::kJournalFolder, "night-recovered-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JournalStartup f;
    JournalState saved = f.SavedRun();
    if (!c.historyFile) {
      saved.settings.historyFilePath.clear();
      saved.settings.historyFileName.clear();
      saved.settings.autoSaveHistoryList = 0;
    }
    // A cast time of 0 is enough here, since these cases do not check the question text.
    f.WriteJournal(EncodeJournal(saved, 0));
    if (c.showFolderGone) {
      // QTemporaryDir::remove deletes the folder together with its contents.
      ASSERT_TRUE(f.showFolder.remove());
    }
    f.prompts.answers = {c.answer};
    f.settings.numJudges = c.judgesChosen;
    const testing::LogCapture log;
    f.StartUp();
    if (c.judgesChosen != saved.settings.numJudges) {
      EXPECT_EQ(log.Messages("jurex.files"),
                std::vector<std::string>{"Run of the vote journal not taken up: it had 3 judges, now 5"});
    }

    const QString folder = c.where == Where::kShowFolder ? f.showFolder.path() : f.journalFolder.path();
    const QStringList files = Recovered(folder);
    ASSERT_EQ(files.size(), 1) << folder.toStdString();
    EXPECT_TRUE(files[0].startsWith(c.prefix)) << files[0].toStdString();
    const QString path = QDir(folder).filePath(files[0]);
    QFile recovered(path);
    ASSERT_TRUE(recovered.open(QIODevice::ReadOnly));
    // The recovered file holds the history texts of both rows in order, each ending in CRLF.
    EXPECT_EQ(recovered.readAll().toStdString(), "1, 8.0, 7, 8, 9\r\n2, 6.7, 10, 5, 5\r\n");

    EXPECT_EQ(f.Captions(), (std::vector<std::string>{"Restore Unsaved Votes", "Unsaved Votes Recovered"}));
    EXPECT_EQ(f.prompts.messages[1].text, RecoveredFileText(2, QDir::toNativeSeparators(path).toStdString()));
    EXPECT_FALSE(QFile::exists(f.JournalPath()));
    // The run starts as any other: no rows; options preset only when the restore was wanted.
    EXPECT_EQ(qobject_cast<QTreeWidget*>(f.Item(IDC_HISTORY_LIST))->topLevelItemCount(), 0);
    EXPECT_TRUE(f.dlg->History().HistoryLines().empty());
    // A preset is passed only when Yes was answered, also in the case where five judges were then
    // chosen and the run was not taken up.
    EXPECT_EQ(f.presets[0].has_value(), c.answer == kIdYes);
  }
}

// A plain history line is not an encoded journal, so it is renamed with .bad, its contents
// unchanged, and one warning is shown.
TEST_F(JournalStartup, AJournalThatCannotBeReadIsSetAsideWithOneMessage) {
  WriteJournal("1, 7.3, 7, 8, 7\r\n");
  StartUp();
  ASSERT_EQ(Captions(), (std::vector<std::string>{"Vote Journal"}));
  const QString badPath = JournalPath() + ".bad";
  EXPECT_EQ(prompts.messages[0].text, BadJournalText(QDir::toNativeSeparators(badPath).toStdString()));
  EXPECT_EQ(prompts.messages[0].type, kMbOk | kMbIconWarning);
  EXPECT_FALSE(QFile::exists(JournalPath()));
  QFile bad(badPath);
  ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
  EXPECT_EQ(bad.readAll().toStdString(), "1, 7.3, 7, 8, 7\r\n");
  // After the warning start-up goes on as usual, with the splash and then the options.
  EXPECT_EQ(journal, (std::vector<std::string>{"splash", "options"}));
  EXPECT_FALSE(presets[0].has_value());
}

// A journal with settings but no rows is deleted with no message and gives no preset.
TEST_F(JournalStartup, AJournalWithoutVotesIsRemovedWithoutAQuestion) {
  JournalState started;
  started.settings.numJudges = 3;
  WriteJournal(EncodeJournal(started, 0));
  StartUp();
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(QFile::exists(JournalPath()));
  EXPECT_FALSE(presets[0].has_value());
}

// A save cut short left a file of ours beside the history file chosen in the startup options: the
// operator hears of it once the file is chosen, and it stays.
TEST_F(JournalStartup, ALeftoverBesideTheChosenHistoryFileIsMentionedAfterTheOptions) {
  // The file is put in the same folder as night.csv, the history file chosen below.
  const std::string leftover = showFolder.filePath(".jrxK1ll3d").toStdString();
  {
    QFile file(QString::fromStdString(leftover));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1, 8.0, 7, 8, 9\r\n");
  }
  settings.historyFilePath = showFolder.filePath("night.csv").toStdString();
  settings.historyFileName = "night.csv";
  // 99 is a starting value that is not 0, so the check fails if onOptions never runs.
  std::size_t messagesAtOptions = 99;
  onOptions = [&] { messagesAtOptions = prompts.messages.size(); };
  StartUp();
  EXPECT_EQ(messagesAtOptions, 0u);
  ASSERT_EQ(Captions(), (std::vector<std::string>{kLeftoverCaption}));
  // The expected text is built from what FindLeftoverSaves finds in the show folder, so the
  // message must report exactly that finding.
  EXPECT_EQ(prompts.messages[0].text, LeftoverSavesText(FindLeftoverSaves({showFolder.path().toStdString()})));
  // Mentioning the leftover does not delete it.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(leftover)));
}

}  // namespace
}  // namespace jurex::test
