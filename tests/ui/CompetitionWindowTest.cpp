// The competition in the main window: opened from the context menu, its windows, the operator's
// blackout key, the results file written with the history, and a run taken up from its journal
// with the list changed on the disk since. A run without entries has none of it.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "competition/Competition.h"
#include "competition/CompetitionTexts.h"
#include "tests/competition/TestPictures.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/audience/AudienceWindow.h"
#include "ui/competition/CompetitionSession.h"
#include "ui/competition/EntriesWindow.h"
#include "ui/competition/ResultsDialogs.h"
#include "ui/competition/ResultsWindow.h"

namespace jurex::test {
namespace {

// The operator's keyboard handle, kept apart from the judges' handles, which run from 0x21 upward
// in BindAndStart and Vote.
constexpr DeviceHandle kOperator = 0x99;
// Numpad digit n is kVkNumpad0 + n, so a score of 7 is sent as 0x67.
constexpr std::uint16_t kVkNumpad0 = 0x60;
constexpr std::uint16_t kB = 0x42;

// When the file cannot be opened it returns a marker that names the path, so a failed EXPECT_EQ
// shows which file was missing rather than an empty string.
std::string ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(no " + path.toStdString() + ")";
}

class CompetitionWindow : public MainWindowTest {
 protected:
  // Each test starts with three solid pictures e1 to e3 and the list kList in its own temporary
  // folder; the list's fourth row names a file that is never written.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    // The red channel is 60, 120 and 180 for i = 1, 2 and 3, so the three pictures differ.
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(WriteSolidPicture(Path(QString("e%1.jpg").arg(i)), QColor(60 * i, 90, 30)));
    ASSERT_TRUE(WriteBytes(Path("entries.csv"), kList));
  }
  QString Path(const QString& name) const { return folder.filePath(name); }

  // Keypads 0x21.. for the judges and the operator's keyboard, then Start Voting.
  void BindAndStart() {
    dlg->Core().OnSetupKeypads();
    // Judge k binds the keypad on handle 0x21 + k by pressing numpad 1; the operator's space then
    // binds the main keyboard before voting starts.
    for (int k = 0; k < settings.numJudges; ++k) Release(static_cast<DeviceHandle>(0x21 + k), kVkNumpad0 + 1);
    Release(kOperator, 0x20);
    dlg->OnCommand(IDC_START_VOTING);
  }
  // The first score goes to handle 0x21 and the next to 0x22, in the order the judges were bound;
  // {7, 8, 9} sends 0x67, 0x68 and 0x69.
  void Vote(std::initializer_list<int> scores) {
    DeviceHandle device = 0x21;
    for (int score : scores) Release(device++, static_cast<std::uint16_t>(kVkNumpad0 + score));
  }
  // The match is on the full text, mnemonic ampersand included; null comes back when no item has
  // that text, and callers that trigger the result at once need the item to exist.
  QAction* MenuItem(const QString& text) {
    for (QAction* action : dlg->SystemMenu()->actions())
      if (action->text() == text) return action;
    return nullptr;
  }
  CompetitionSession& Session() { return dlg->Competition(); }

  // Four entries in CRLF lines; missing.jpg for A4 is the problem the entries window reports as
  // row 5, with the header counted as row 1.
  static constexpr char kList[] =
      "Entry,Title,Author,Club,Category,File\r\n"
      "A1,Dawn,Ann,North,Open,e1.jpg\r\n"
      "A2,Dusk,Bo,South,Open,e2.jpg\r\n"
      "A3,Noon,Cy,North,Open,e3.jpg\r\n"
      "A4,Gone,Di,South,Open,missing.jpg\r\n";
  QTemporaryDir folder;
};

TEST_F(CompetitionWindow, ARunWithoutEntriesHasNoneOfIt) {
  settings.historyFilePath = Path("night.csv").toStdString();
  settings.historyFileName = "night.csv";
  StartUp();
  BindAndStart();
  // The operator's B with no entries opened; the blackout key stays undecoded, as checked below.
  Release(kOperator, kB);
  Vote({7, 8, 9});
  // Saving writes only the history file; without entries no results file appears beside it.
  dlg->History().OnSaveHistory();
  EXPECT_EQ(Session().Audience(), nullptr);
  EXPECT_EQ(Session().Entries(), nullptr);
  EXPECT_FALSE(dlg->Core().BlackoutKeyDecoded());
  EXPECT_TRUE(QFile::exists(Path("night.csv")));
  EXPECT_FALSE(QFile::exists(Path("night-results.csv")));
  // The context menu: the entries' commands above the separator and the About item.
  const QList<QAction*> actions = dlg->SystemMenu()->actions();
  // Seven actions: the entry commands at 0 to 4, a separator at 5, and the About item after it.
  ASSERT_EQ(actions.size(), 7);
  EXPECT_EQ(actions[0]->text().toStdString(), "Open Entry &List...");
  EXPECT_EQ(actions[1]->text().toStdString(), "Open Entries &Folder...");
  EXPECT_EQ(actions[3]->text().toStdString(), "&Results of the Evening...");
  EXPECT_TRUE(actions[5]->isSeparator());
  // Emitting aboutToShow lets the menu update its items' enabled state before they are checked.
  emit dlg->SystemMenu()->aboutToShow();
  EXPECT_FALSE(actions[2]->isEnabled()) << "Show Entries needs entries";
  EXPECT_FALSE(actions[3]->isEnabled()) << "so do the results";
  EXPECT_FALSE(actions[4]->isEnabled()) << "and the blackout";
  // Even when triggered directly, the item makes no results window.
  actions[3]->trigger();
  EXPECT_EQ(Session().Results(), nullptr);
}

TEST_F(CompetitionWindow, OpenedFromTheMenuTheEveningRunsWithItsWindowsKeyAndResultsFile) {
  settings.historyFilePath = Path("night.csv").toStdString();
  settings.historyFileName = "night.csv";
  StartUp();
  // The open dialog is scripted to answer with the list's path in local 8-bit encoding.
  prompts.opened.push_back(Path("entries.csv").toLocal8Bit().toStdString());
  // The registration count before the menu command, so only the calls that the command causes are
  // compared below.
  const std::size_t registrations = keyboard.RegisterCalls().size();
  MenuItem("Open Entry &List...")->trigger();
  ASSERT_EQ(prompts.openRequests.size(), 1u);
  EXPECT_FALSE(prompts.openRequests[0].folder);
  // Ordinary keys reach the dialog while it is open.
  EXPECT_EQ(std::vector<std::uint32_t>(keyboard.RegisterCalls().begin() + static_cast<std::ptrdiff_t>(registrations),
                                       keyboard.RegisterCalls().end()),
            (std::vector<std::uint32_t>{0, kRidevNoLegacy}));

  // Opening a list shows the audience window and the entries window together.
  ASSERT_NE(Session().Audience(), nullptr);
  EXPECT_TRUE(Session().Audience()->isVisible());
  EXPECT_EQ(Session().Audience()->windowTitle().toStdString(), "Vantor Judging System - Audience");
  ASSERT_NE(Session().Entries(), nullptr);
  EntriesWindow& entries = *Session().Entries();
  EXPECT_TRUE(entries.isVisible());
  EXPECT_EQ(entries.List().topLevelItemCount(), 4);
  ASSERT_EQ(entries.Problems().count(), 1);
  EXPECT_EQ(entries.Problems().item(0)->text().toStdString(), "Row 5: Entry A4: the file \"missing.jpg\" does not exist.");

  BindAndStart();
  // Start Voting puts the first entry, index 0, on the slide.
  EXPECT_EQ(Session().Show().Slide().entry, 0u);
  Release(kOperator, kB);
  EXPECT_TRUE(Session().Show().Slide().blackout) << "the operator's B";
  EXPECT_TRUE(entries.BlackoutButton().isChecked());
  // B from handle 0x21, a judge's keypad; only the operator's keyboard toggles the blackout.
  Release(0x21, kB);
  EXPECT_TRUE(Session().Show().Slide().blackout) << "a judge's B does nothing";
  // whileOpen presses the operator's B while the box is open; clearing it afterwards keeps later
  // prompts from pressing anything.
  prompts.whileOpen = [this] { Release(kOperator, kB); };
  dlg->ShowMessageBox("\n  A box.  \n\n", "Box", kMbOk);
  prompts.whileOpen = nullptr;
  EXPECT_TRUE(Session().Show().Slide().blackout) << "not while a box is open";
  // The entries window's button turns the blackout back off.
  entries.BlackoutButton().click();
  EXPECT_FALSE(Session().Show().Slide().blackout);

  Vote({7, 8, 9});
  Release(kOperator, 0x20);
  // The operator votes A3 before A2.
  entries.List().setCurrentItem(entries.List().topLevelItem(2));
  // Picking the third row moves the cursor to index 2, A3, which passes over A2.
  entries.PickButton().click();
  EXPECT_EQ(Session().GetCompetition().Cursor(), 2u);
  Vote({5, 5, 6});
  EXPECT_FALSE(entries.ShuffleButton().isEnabled()) << "results exist";
  // Column 6 holds the score: 5, 5 and 6 average to 16 / 3, shown as 5.3.
  EXPECT_EQ(entries.List().topLevelItem(2)->text(6).toStdString(), "5.3");
  dlg->History().OnSaveHistory();
  // History rows are numbered in voting order, so A3 is row 2; each score is the mean with one
  // decimal, for example 24 / 3 = 8.0.
  EXPECT_EQ(ReadAll(Path("night.csv")), "1, 8.0, 7, 8, 9\r\n2, 5.3, 5, 5, 6\r\n");
  // The results file keeps the list's order: A2 and A4 were never voted, so their score, judge,
  // rank, award and accepted cells are empty, and A3 ranks 2.
  EXPECT_EQ(ReadAll(Path("night-results.csv")),
            "Entry,Title,Author,Club,Category,File,Score,J1,J2,J3,Rank,Award,Accepted\r\n"
            "A1,Dawn,Ann,North,Open,e1.jpg,8.0,7,8,9,1,,\r\n"
            "A2,Dusk,Bo,South,Open,e2.jpg,,,,,,,\r\n"
            "A3,Noon,Cy,North,Open,e3.jpg,5.3,5,5,6,2,,\r\n"
            "A4,Gone,Di,South,Open,missing.jpg,,,,,,,\r\n");
}

TEST_F(CompetitionWindow, TheResultsOfferARoundTellWhatCannotBeDoneAndWriteTheReport) {
  settings.historyFilePath = Path("night.csv").toStdString();
  settings.historyFileName = "night.csv";
  StartUp();
  // Opens the list directly, without the menu and its dialog.
  ASSERT_TRUE(Session().OpenEntries(Path("entries.csv")));
  BindAndStart();
  // Three votes, each followed by the operator's space, give A1 and A2 8.0 apiece and A3 5.3,
  // which ties first place.
  for (const std::initializer_list<int> votes : {std::initializer_list<int>{7, 8, 9}, {9, 8, 7}, {5, 5, 6}}) {
    Vote(votes);  // A1 8.0, A2 8.0, A3 5.3
    Release(kOperator, 0x20);
  }
  MenuItem("&Results of the Evening...")->trigger();
  ASSERT_NE(Session().Results(), nullptr);
  ResultsWindow& results = *Session().Results();
  EXPECT_TRUE(results.isVisible());
  // The table is filled anew with each change: its rows are looked up each time.
  const auto cell = [&results](int row, int column) {
    const QTreeWidgetItem* open = results.Table().topLevelItem(0);
    const QTreeWidgetItem* item = open && row >= 0 ? open->child(row) : open;
    return item ? item->text(column).toStdString() : std::string("(no row)");
  };
  ASSERT_EQ(results.Table().topLevelItemCount(), 1);
  // A4 was never voted, so only 3 of the 4 entries are ranked.
  EXPECT_EQ(cell(-1, 0), "Open: 3 ranked");
  EXPECT_EQ(cell(0, 0), "=1");
  EXPECT_EQ(cell(3, 1), "A4");
  EXPECT_EQ(cell(3, 5), "not voted");

  // Across place 2 nobody is tied: told. Across place 1, A1 and A2: asked, and No starts nothing.
  prompts.messages.clear();
  // With no tie across place 2 this call only tells; the scripted No then answers the question
  // about place 1, so no round starts.
  Session().AskForRound("Open", 2);
  prompts.answers = {kIdNo};
  Session().AskForRound("Open", 1);
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].caption, "Tie-break Round");
  EXPECT_NE(prompts.messages[0].text.find(texts::NoTieAcross(2, "Open")), std::string::npos) << prompts.messages[0].text;
  EXPECT_EQ(prompts.messages[1].text,
            texts::TieBreakQuestion({"A1 \"Dawn\"", "A2 \"Dusk\""}, "=1", 1, "Open"));
  EXPECT_EQ(prompts.messages[1].type & 0x0F, kMbYesNo);
  EXPECT_EQ(Session().GetCompetition().ActiveRound(), 0u);
  // Yes: the round; another cannot start while it is voted.
  Session().AskForRound("Open", 1);
  // The scripted answers are used up, so this question got defaultYesNo, Yes, and round 1 began.
  EXPECT_EQ(Session().GetCompetition().ActiveRound(), 1u);
  EXPECT_EQ(results.RoundState().text().toStdString(), "Tie-break round 1 in Open is being voted: A1, A2 (0 of 2 voted).");
  prompts.messages.clear();
  Session().AskForRound("Open", 1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find(texts::RoundUnderWay(1)), std::string::npos);
  // The round's entries are voted in order, A1 then A2, and A1's 9.0 against A2's 8.0 breaks the
  // tie.
  Vote({9, 9, 9});
  Release(kOperator, 0x20);
  Vote({8, 8, 8});
  EXPECT_EQ(Session().GetCompetition().ActiveRound(), 0u) << "over once each has its vote";
  EXPECT_EQ(cell(0, 0), "1");
  EXPECT_EQ(cell(0, 1), "A1");
  EXPECT_EQ(cell(0, 6), "9.0");
  EXPECT_EQ(cell(1, 0), "2");
  EXPECT_EQ(results.RoundState().text().toStdString(), "Tie-break rounds held: 1.");

  // The awards by rank, then the third place's taken back and A3 given "HC" by hand; the names
  // of the awards typed anew keep each entry's place among them.
  results.findChild<QPushButton*>(QStringLiteral("awardsByRank"))->click();
  const Competition& competition = Session().GetCompetition();
  EXPECT_EQ(cell(0, 7), "1st");
  EXPECT_EQ(cell(2, 7), "3rd");
  auto* award = results.findChild<QComboBox*>(QStringLiteral("award"));
  ASSERT_NE(award, nullptr);
  results.Table().setCurrentItem(results.Table().topLevelItem(0)->child(2));
  ASSERT_EQ(results.Selected(), 2u);
  EXPECT_EQ(award->currentText().toStdString(), "3rd");
  // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's pick
  // would emit it.
  award->setCurrentIndex(4);
  emit award->activated(4);
  // The pick is stored as award 3, which the table shows as HC.
  EXPECT_EQ(competition.Choices().AwardOf(2), 3u);
  EXPECT_EQ(cell(2, 7), "HC");
  ResultsSettingsDialog names(competition.Choices(), 3, nullptr);
  // The names are trimmed and the empty one is dropped, which leaves four; the dialog's choices
  // are only read back here and never applied to the competition.
  names.AwardNames().setText(QStringLiteral(" Gold , Silver,Bronze,, Merit "));
  names.Name().setText(QStringLiteral("Club Night"));
  const ResultChoices typed = names.Choices();
  EXPECT_EQ(typed.awardNames, (std::vector<std::string>{"Gold", "Silver", "Bronze", "Merit"}));
  EXPECT_EQ(typed.name, "Club Night");
  // The award number stays 3, which names Merit among the typed names.
  EXPECT_EQ(typed.AwardOf(2), 3u) << "Merit now";

  // The operator's R starts the review, but not while a box is open.
  prompts.whileOpen = [this] { Release(kOperator, 0x52); };
  dlg->ShowMessageBox("\n  A box.  \n\n", "Box", kMbOk);
  prompts.whileOpen = nullptr;
  // The R pressed while the box was open left the show in voting mode.
  EXPECT_EQ(Session().Show().CurrentMode(), AudienceShow::Mode::kVoting);
  Release(kOperator, 0x52);
  EXPECT_EQ(Session().Show().CurrentMode(), AudienceShow::Mode::kReview);

  // The report: the PDF chosen and the HTML beside it; a folder that is not there is told.
  prompts.files.push_back(SaveFileChoice{Path("report.pdf").toLocal8Bit().toStdString(), "report.pdf"});
  // The scripted save choice produces the PDF, and the HTML is written beside it under the same
  // base name.
  EXPECT_TRUE(Session().ExportReport());
  ASSERT_EQ(prompts.fileRequests.size(), 1u);
  EXPECT_EQ(prompts.fileRequests[0].title, "Export the Report");
  EXPECT_EQ(ReadAll(Path("report.pdf")).substr(0, 5), "%PDF-");
  EXPECT_NE(ReadAll(Path("report.html")).find("Dawn"), std::string::npos);
  prompts.messages.clear();
  // Writing into a folder that does not exist fails with one message and leaves no HTML behind.
  EXPECT_FALSE(Session().WriteReport(Path("gone/report.pdf").toLocal8Bit().toStdString()));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find("The report could not be written to"), std::string::npos)
      << prompts.messages[0].text;
  EXPECT_FALSE(QFile::exists(Path("gone/report.html")));
}

TEST_F(CompetitionWindow, AListThatCannotBeOpenedIsToldAndOpensNothing) {
  StartUp();
  // A header row with no entries under it.
  ASSERT_TRUE(WriteBytes(Path("empty.csv"), "File,Title\r\n"));
  // A file that does not exist and a list without entries each fail with exactly one message
  // captioned Competition.
  for (const QString& path : {Path("nothing.csv"), Path("empty.csv")}) {
    prompts.messages.clear();
    EXPECT_FALSE(Session().OpenEntries(path));
    ASSERT_EQ(prompts.messages.size(), 1u) << path.toStdString();
    EXPECT_EQ(prompts.messages[0].caption, "Competition");
  }
  // After the loop, messages holds only the empty list's message.
  EXPECT_NE(prompts.messages[0].text.find("The list holds no entries."), std::string::npos);
  EXPECT_EQ(Session().Audience(), nullptr);
  EXPECT_FALSE(dlg->Core().BlackoutKeyDecoded());
}

TEST_F(CompetitionWindow, ARunTakenUpKeepsItsEntriesAndTellsAListChangedSince) {
  StartUp();
  ASSERT_TRUE(Session().OpenEntries(Path("entries.csv")));
  BindAndStart();
  Vote({7, 8, 9});
  // The console dies here: the journal is what is left.
  dlg.reset();
  // The list on disk changes after the journal was written: A2's title becomes Night.
  ASSERT_TRUE(WriteBytes(Path("entries.csv"), QByteArray(kList).replace("Dusk", "Night")));

  prompts.messages.clear();
  // Restarting reads the journal, and the second message warns that the list has changed.
  StartUp();  // the restore question is answered Yes
  ASSERT_TRUE(Session().GetCompetition().IsOpen());
  ASSERT_GE(prompts.messages.size(), 2u);
  EXPECT_NE(prompts.messages[1].text.find("has changed since this run was saved"), std::string::npos)
      << prompts.messages[1].text;
  const Competition& competition = Session().GetCompetition();
  // The run keeps the entries stored in its journal, so A2 is still Dusk.
  EXPECT_EQ(competition.List().entries[1].title, "Dusk") << "the entries as they were";
  // The cursor at A2 and A1's 8.0 result are both taken up from the journal.
  EXPECT_EQ(competition.Cursor(), 1u);
  ASSERT_NE(competition.ResultOf(0), nullptr);
  EXPECT_EQ(competition.ResultOf(0)->cells[1], "8.0");
  ASSERT_NE(Session().Audience(), nullptr);
  EXPECT_TRUE(dlg->Core().BlackoutKeyDecoded());
}

}  // namespace
}  // namespace jurex::test
