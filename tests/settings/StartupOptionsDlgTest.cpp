// The startup options dialog on the offscreen platform: presetting from the store, the control
// rules, the file choice, the OK handling reached by OK, Escape and the close box, and what is
// handed out and stored.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "core/Types.h"
#include "settings/SettingsRules.h"
#include "settings/SettingsStore.h"
#include "settings/StartupOptionsDlg.h"
#include "tests/settings/SettingsTestEnv.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TextFit.h"
#include "ui/builder/DialogBuilder.h"

namespace jurex {
namespace {

// Compared byte for byte with the message text, including its line breaks and padding spaces.
const std::string kAutoSaveText =
    "\n  AutoSave History List has been selected. A file must be specified  \n  in the 'Location'.  \n\n";
// The warning names the INI file and the system's reason.
std::string SaveWarningText(const QString& file, const std::string& reason) {
  // The file is the full INI path, and the reason is the text the store keeps from the failed
  // write.
  return "\n  Warning: Could not write to the settings file to save settings.  \n  " + file.toStdString() + ": " +
         reason + "  \n\n";
}

// Scripted prompts that also remember the owner window of every question.
class OwnerRecordingPrompts : public ScriptedPrompts {
 public:
  // Records the owner before handing the question to ScriptedPrompts, so owners[i] belongs to
  // messages[i] as long as every question comes through here.
  int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned type) override {
    owners.push_back(owner);
    return ScriptedPrompts::ShowMessageBox(owner, text, caption, type);
  }
  std::vector<QWidget*> owners;
};

class SettingsDialog : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so the application exists before env and before
  // any dialog a test opens.
  QApplication& app = testing::QtTestApp();  // before any widget

  // Opens a dialog as the main window does; the controls are preset when it is shown.
  std::unique_ptr<CStartupOptionsDlg> Open() {
    // unique_ptr lets each test own its dialog, which is destroyed at the end of the test body,
    // before the fixture's members.
    auto dialog = std::make_unique<CStartupOptionsDlg>();
    dialog->show();
    return dialog;
  }

  // Uses EXPECT, not ASSERT, so it can return a value. A missing control gives nullptr and a
  // recorded failure, and the callers check for null.
  static QAbstractButton* Button(const CStartupOptionsDlg& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(dialog, id));
    EXPECT_NE(button, nullptr) << "control " << id;
    return button;
  }
  static bool Checked(const CStartupOptionsDlg& dialog, int id) {
    const QAbstractButton* button = Button(dialog, id);
    return button && button->isChecked();
  }
  static bool Enabled(const CStartupOptionsDlg& dialog, int id) {
    const QWidget* item = GetDlgItem(dialog, id);
    EXPECT_NE(item, nullptr) << "control " << id;
    return item && item->isEnabled();
  }
  // Line edits and buttons are the only controls with texts here; any other control records a
  // failure and gives an empty string.
  static std::string Text(const CStartupOptionsDlg& dialog, int id) {
    const QWidget* item = GetDlgItem(dialog, id);
    if (const auto* edit = qobject_cast<const QLineEdit*>(item)) return edit->text().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(item)) return button->text().toStdString();
    ADD_FAILURE() << "no text control " << id;
    return {};
  }
  static void Click(CStartupOptionsDlg& dialog, int id) {
    // click() toggles check boxes and radio buttons as a mouse click does.
    if (QAbstractButton* button = Button(dialog, id)) button->click();
  }
  static void PressEscape(CStartupOptionsDlg& dialog) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the dialog itself, not to the focused control.
    QApplication::sendEvent(&dialog, &press);
  }

  // Writes through the store into env's folder. An ASSERT failing inside this void helper ends
  // only the helper, not the test.
  static void Store(const std::map<std::string, std::uint32_t>& values) {
    for (const auto& [name, value] : values)
      ASSERT_EQ(WriteSettingValue(name.c_str(), kRegDword, &value, sizeof value), 1) << name;
  }
  // Every option ticked, five judges and the high range.
  static std::map<std::string, std::uint32_t> FullNonDefaultSet() {
    return {{"NumJudges", 5},           {"HideJudgesScores", 1}, {"RoundTotalScore", 1}, {"AddTotalScore", 1},
            {"AutoSaveHistoryList", 1}, {"ScoreRangeHigh", 1},   {"AllowDecPt", 1},      {"ZeroVoteOption", 1}};
  }

  // The controls as the default set presets them.
  static void ExpectDefaultControls(const CStartupOptionsDlg& dialog) {
    EXPECT_FALSE(Checked(dialog, IDC_OPT_JUDGES_1));
    EXPECT_FALSE(Checked(dialog, IDC_OPT_JUDGES_2));
    EXPECT_TRUE(Checked(dialog, IDC_OPT_JUDGES_3));
    EXPECT_FALSE(Checked(dialog, IDC_OPT_JUDGES_5));
    for (int box : {IDC_OPT_HIDE_SCORES, IDC_OPT_ROUND_TOTAL, IDC_OPT_ADD_TOTAL, IDC_OPT_AUTOSAVE,
                    IDC_OPT_ALLOW_DEC_PT, IDC_OPT_ZERO_VOTE})
      EXPECT_FALSE(Checked(dialog, box)) << "box " << box;
    EXPECT_TRUE(Checked(dialog, IDC_OPT_RANGE_10));
    EXPECT_FALSE(Checked(dialog, IDC_OPT_RANGE_100));
    EXPECT_EQ(Text(dialog, IDC_OPT_RANGE_10), "1 - 10");
    EXPECT_EQ(Text(dialog, IDC_OPT_RANGE_100), "1 - 100");
    EXPECT_EQ(Text(dialog, IDC_OPT_LOCATION), "");
    // Autosave off leaves the location controls as the template has them: enabled.
    for (int id : {IDC_OPT_LOCATION, IDC_OPT_BROWSE, IDC_OPT_LOCATION_LABEL, IDC_OPT_ROUND_TOTAL})
      EXPECT_TRUE(Enabled(dialog, id)) << "control " << id;
  }

  static JudgingSettings Chosen(const CStartupOptionsDlg& dialog) {
    JudgingSettings settings;
    // GetChosenOptions returns 1 only once the dialog has been accepted.
    EXPECT_EQ(dialog.GetChosenOptions(settings), 1);
    return settings;
  }

  // Set up before the dialog is opened, so both loading and saving use the test's own folder.
  test::TempConfigHome env;
  OwnerRecordingPrompts prompts;
  // Declared after prompts, so it is destroyed first and prompts outlives its installation.
  ScopedPrompts scopedPrompts{prompts};
};

TEST_F(SettingsDialog, FirstRunShowsTheDefaultsAndReadsNothingIntoExistence) {
  auto dialog = Open();
  ExpectDefaultControls(*dialog);
  // Loading on a first run creates no configuration folder.
  EXPECT_FALSE(QFileInfo::exists(env.ConfigFolder()));
  JudgingSettings untouched;
  untouched.numJudges = 4;
  // Before acceptance the call returns 0 and leaves the settings untouched: numJudges stays 4.
  EXPECT_EQ(dialog->GetChosenOptions(untouched), 0);  // not accepted yet
  EXPECT_EQ(untouched.numJudges, 4);
}

TEST_F(SettingsDialog, StoredOptionsPresetEveryControl) {
  // Stored before Open, because the controls are preset from the store when the dialog is shown.
  Store(FullNonDefaultSet());
  auto dialog = Open();
  EXPECT_TRUE(Checked(*dialog, IDC_OPT_JUDGES_5));
  EXPECT_FALSE(Checked(*dialog, IDC_OPT_JUDGES_3));
  for (int box : {IDC_OPT_HIDE_SCORES, IDC_OPT_ROUND_TOTAL, IDC_OPT_ADD_TOTAL, IDC_OPT_AUTOSAVE,
                  IDC_OPT_ALLOW_DEC_PT, IDC_OPT_ZERO_VOTE})
    EXPECT_TRUE(Checked(*dialog, box)) << "box " << box;
  EXPECT_FALSE(Enabled(*dialog, IDC_OPT_ROUND_TOTAL));  // greyed by add total
  EXPECT_TRUE(Checked(*dialog, IDC_OPT_RANGE_100));
  EXPECT_FALSE(Checked(*dialog, IDC_OPT_RANGE_10));
  EXPECT_EQ(Text(*dialog, IDC_OPT_RANGE_10), "1.0 - 10.0");
  EXPECT_EQ(Text(*dialog, IDC_OPT_RANGE_100), "1.0 - 100.0");
  // Autosave is remembered, its file is not: OK warns until one is chosen.
  EXPECT_EQ(Text(*dialog, IDC_OPT_LOCATION), "");
  for (int id : {IDC_OPT_LOCATION, IDC_OPT_BROWSE, IDC_OPT_LOCATION_LABEL}) EXPECT_TRUE(Enabled(*dialog, id));
  // Autosave is ticked but the location is empty, so OK warns and the dialog stays open.
  Click(*dialog, IDC_OPT_OK);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, "AutoSave History List");
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SettingsDialog, OneBadStoredValueGivesTheWholeDefaultSet) {
  struct Case {
    const char* name;
    const char* text;  // as it stands in the file
  };
  const Case cases[] = {
      {"NumJudges", "4"},          {"NumJudges", "0"},           {"NumJudges", "6"},
      {"HideJudgesScores", "2"},   {"RoundTotalScore", "yes"},   {"ZeroVoteOption", "-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.text);
    // Built after the fixture's env, so it overrides the config folder for this case and restores
    // env's folder when it is destroyed.
    test::TempConfigHome caseEnv;
    QByteArray ini = "[General]\n";
    for (const auto& [name, value] : FullNonDefaultSet()) {
      // For the case NumJudges "4", the file holds NumJudges=4, and each other name holds its
      // number from the full set as decimal text.
      ini += QByteArray(name.c_str()) + "=" + (name == c.name ? QByteArray(c.text) : QByteArray::number(value)) + "\n";
    }
    caseEnv.WriteIni(ini);
    auto dialog = Open();
    ExpectDefaultControls(*dialog);
  }
}

TEST_F(SettingsDialog, AcceptingTheDefaultsStoresAllEightValues) {
  auto dialog = Open();
  Click(*dialog, IDC_OPT_OK);
  // Accepted by OK: hidden, result Accepted, no warning, and all eight values written as texts.
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(Chosen(*dialog), DefaultStoredSettings());
  const std::map<std::string, std::string> expected = {
      {"NumJudges", "3"},           {"HideJudgesScores", "0"}, {"RoundTotalScore", "0"}, {"AddTotalScore", "0"},
      {"AutoSaveHistoryList", "0"}, {"ScoreRangeHigh", "0"},   {"AllowDecPt", "0"},      {"ZeroVoteOption", "0"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(env.StoredText(name.c_str()).toStdString(), value) << name;
}

TEST_F(SettingsDialog, ZeroVoteIsStoredAsTickedButHandedOutAsZeroWithOneJudge) {
  struct Case {
    int judgesButton;
    std::uint16_t judges;
    std::uint32_t handedOutZeroVote;
  };
  // The default count is 3, so each click really changes the judge count.
  for (const Case c : {Case{IDC_OPT_JUDGES_1, 1, 0}, Case{IDC_OPT_JUDGES_2, 2, 1}}) {
    SCOPED_TRACE(c.judges);
    test::TempConfigHome caseEnv;
    auto dialog = Open();
    Click(*dialog, c.judgesButton);
    Click(*dialog, IDC_OPT_ZERO_VOTE);
    Click(*dialog, IDC_OPT_OK);
    const JudgingSettings chosen = Chosen(*dialog);
    EXPECT_EQ(chosen.numJudges, c.judges);
    // With one judge the zero-vote tick is handed out as 0, yet the file keeps 1, so the next run
    // still shows it ticked.
    EXPECT_EQ(chosen.zeroVoteOption, c.handedOutZeroVote);
    EXPECT_EQ(caseEnv.StoredText("ZeroVoteOption"), "1");
    EXPECT_EQ(caseEnv.StoredText("NumJudges"), QString::number(c.judges));

    auto next = Open();  // the next run
    EXPECT_TRUE(Checked(*next, IDC_OPT_ZERO_VOTE));
    EXPECT_TRUE(Checked(*next, c.judgesButton));
  }
}

TEST_F(SettingsDialog, AddTotalGreysRoundTotalWithoutUntickingIt) {
  auto dialog = Open();
  // Round total is ticked first; greying it by add total must keep that tick.
  Click(*dialog, IDC_OPT_ROUND_TOTAL);
  Click(*dialog, IDC_OPT_ADD_TOTAL);
  EXPECT_FALSE(Enabled(*dialog, IDC_OPT_ROUND_TOTAL));
  EXPECT_TRUE(Checked(*dialog, IDC_OPT_ROUND_TOTAL));
  // Each click on add total toggles the greying: the second click enables round total, the third
  // greys it again.
  Click(*dialog, IDC_OPT_ADD_TOTAL);
  EXPECT_TRUE(Enabled(*dialog, IDC_OPT_ROUND_TOTAL));
  Click(*dialog, IDC_OPT_ADD_TOTAL);
  EXPECT_FALSE(Enabled(*dialog, IDC_OPT_ROUND_TOTAL));

  Click(*dialog, IDC_OPT_OK);
  const JudgingSettings chosen = Chosen(*dialog);
  // The greyed tick is still handed out and stored as 1.
  EXPECT_EQ(chosen.roundTotalScore, 1u);
  EXPECT_EQ(chosen.addTotalScore, 1u);
  EXPECT_EQ(env.StoredText("RoundTotalScore"), "1");
  EXPECT_EQ(env.StoredText("AddTotalScore"), "1");
}

TEST_F(SettingsDialog, DecimalPointRenamesTheRangeButtonsOnly) {
  auto dialog = Open();
  // The range button is chosen before the decimal point is ticked, to show that the renaming keeps
  // the choice.
  Click(*dialog, IDC_OPT_RANGE_100);
  Click(*dialog, IDC_OPT_ALLOW_DEC_PT);
  EXPECT_EQ(Text(*dialog, IDC_OPT_RANGE_10), "1.0 - 10.0");
  EXPECT_EQ(Text(*dialog, IDC_OPT_RANGE_100), "1.0 - 100.0");
  EXPECT_TRUE(Checked(*dialog, IDC_OPT_RANGE_100));
  EXPECT_FALSE(Checked(*dialog, IDC_OPT_RANGE_10));

  // Unticking restores the plain labels, and the 100 button stays checked.
  Click(*dialog, IDC_OPT_ALLOW_DEC_PT);
  EXPECT_EQ(Text(*dialog, IDC_OPT_RANGE_10), "1 - 10");
  EXPECT_EQ(Text(*dialog, IDC_OPT_RANGE_100), "1 - 100");
  EXPECT_TRUE(Checked(*dialog, IDC_OPT_RANGE_100));

  Click(*dialog, IDC_OPT_ALLOW_DEC_PT);
  Click(*dialog, IDC_OPT_OK);
  const JudgingSettings chosen = Chosen(*dialog);
  EXPECT_EQ(chosen.scoreRangeHigh, 1u);
  EXPECT_EQ(chosen.allowDecPt, 1u);
}

// Ticking the decimal point makes the range labels longer, so the fit is checked in both states.
TEST_F(SettingsDialog, EveryTextFitsWithAndWithoutTheDecimalPoint) {
  auto dialog = Open();
  EXPECT_EQ(testing::TextsThatDoNotFit(*dialog), std::vector<std::string>{});
  Click(*dialog, IDC_OPT_ALLOW_DEC_PT);
  ASSERT_EQ(Text(*dialog, IDC_OPT_RANGE_100), "1.0 - 100.0");
  EXPECT_EQ(testing::TextsThatDoNotFit(*dialog), std::vector<std::string>{});
}

TEST_F(SettingsDialog, AutoSaveTickEnablesAndDisablesTheLocationControls) {
  auto dialog = Open();
  // Autosave starts unticked with the location controls enabled; the first click ticks it and the
  // second greys them.
  Click(*dialog, IDC_OPT_AUTOSAVE);
  for (int id : {IDC_OPT_LOCATION, IDC_OPT_BROWSE, IDC_OPT_LOCATION_LABEL}) EXPECT_TRUE(Enabled(*dialog, id));
  Click(*dialog, IDC_OPT_AUTOSAVE);
  for (int id : {IDC_OPT_LOCATION, IDC_OPT_BROWSE, IDC_OPT_LOCATION_LABEL}) EXPECT_FALSE(Enabled(*dialog, id));
}

TEST_F(SettingsDialog, AutoSaveWithoutAFileWarnsAndKeepsTheDialogOpen) {
  enum class Way { OkButton, Escape, CloseBox };
  // All three ways reach the same OK handling, which warns once with the dialog as owner, stays
  // open and saves nothing.
  for (Way way : {Way::OkButton, Way::Escape, Way::CloseBox}) {
    SCOPED_TRACE(static_cast<int>(way));
    // prompts and env are shared by the iterations; the records are cleared here, and env needs no
    // reset because nothing is saved.
    prompts.messages.clear();
    prompts.owners.clear();
    auto dialog = Open();
    Click(*dialog, IDC_OPT_AUTOSAVE);
    switch (way) {
      case Way::OkButton: Click(*dialog, IDC_OPT_OK); break;
      case Way::Escape: PressEscape(*dialog); break;
      // close() returns false because the close is refused.
      case Way::CloseBox: EXPECT_FALSE(dialog->close()); break;
    }
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kAutoSaveText);
    EXPECT_EQ(prompts.messages[0].caption, "AutoSave History List");
    EXPECT_EQ(prompts.messages[0].type, kMbOk | kMbIconWarning);
    EXPECT_EQ(prompts.owners[0], dialog.get());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Checked(*dialog, IDC_OPT_AUTOSAVE));
    EXPECT_FALSE(QFileInfo::exists(env.IniPath()));  // nothing saved

    std::string path = "untouched", name = "untouched";
    std::uint32_t autoSave = 7;
    // Not accepted, so the call returns 0 and every output, the texts included, keeps its old
    // value.
    EXPECT_EQ(dialog->GetChosenOptions(nullptr, nullptr, nullptr, nullptr, &autoSave, path, name, nullptr,
                                       nullptr, nullptr),
              0);
    EXPECT_EQ(autoSave, 7u);
    EXPECT_EQ(path, "untouched");
    EXPECT_EQ(name, "untouched");
  }
}

TEST_F(SettingsDialog, ChosenFileIsShownAndHandedOutEvenWithAutoSaveUntickedAgain) {
  // One scripted answer for the file dialog; the second Browse below finds none left and gets the
  // cancelled answer.
  prompts.files.push_back(SaveFileChoice{"/data/run/history.csv", "history.csv"});
  auto dialog = Open();
  Click(*dialog, IDC_OPT_AUTOSAVE);
  Click(*dialog, IDC_OPT_BROWSE);
  ASSERT_EQ(prompts.fileRequests.size(), 1u);
  EXPECT_EQ(prompts.fileRequests[0].title, "Save History as a CSV File");
  // Filter pairs are separated by "|", and the list ends with "||".
  EXPECT_EQ(prompts.fileRequests[0].filter, "CSV files (*.csv)|*.csv|All files (*.*)|*.*||");
  EXPECT_EQ(prompts.fileRequests[0].defaultSuffix, "csv");
  EXPECT_TRUE(prompts.fileRequests[0].overwritePrompt);
  EXPECT_EQ(Text(*dialog, IDC_OPT_LOCATION), "/data/run/history.csv");
  EXPECT_FALSE(QFileInfo::exists("/data/run/history.csv"));  // chosen only, not created

  Click(*dialog, IDC_OPT_BROWSE);  // cancelled: nothing changes
  EXPECT_EQ(Text(*dialog, IDC_OPT_LOCATION), "/data/run/history.csv");

  // With autosave unticked again, OK accepts without a warning; the chosen file is still handed
  // out, and AutoSaveHistoryList is stored as 0.
  Click(*dialog, IDC_OPT_AUTOSAVE);
  Click(*dialog, IDC_OPT_OK);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(dialog->isVisible());
  const JudgingSettings chosen = Chosen(*dialog);
  EXPECT_EQ(chosen.autoSaveHistoryList, 0u);
  EXPECT_EQ(chosen.historyFilePath, "/data/run/history.csv");
  EXPECT_EQ(chosen.historyFileName, "history.csv");
  EXPECT_EQ(env.StoredText("AutoSaveHistoryList"), "0");
}

TEST_F(SettingsDialog, AutoSaveWithAChosenFileIsAccepted) {
  prompts.files.push_back(SaveFileChoice{"/data/h.csv", "h.csv"});
  auto dialog = Open();
  Click(*dialog, IDC_OPT_AUTOSAVE);
  // The location is still empty here, so this OK warns; after Browse fills it, the second OK
  // accepts. The warning count stays at 1.
  Click(*dialog, IDC_OPT_OK);  // warns first
  Click(*dialog, IDC_OPT_BROWSE);
  Click(*dialog, IDC_OPT_OK);
  EXPECT_EQ(prompts.messages.size(), 1u);
  EXPECT_FALSE(dialog->isVisible());
  const JudgingSettings chosen = Chosen(*dialog);
  EXPECT_EQ(chosen.autoSaveHistoryList, 1u);
  EXPECT_EQ(chosen.historyFileName, "h.csv");
  EXPECT_EQ(env.StoredText("AutoSaveHistoryList"), "1");
}

TEST_F(SettingsDialog, EscapeAndTheCloseBoxAcceptLikeOk) {
  enum class Way { Escape, CloseBox };
  // Each way gets a fresh caseEnv, so the values stored by one iteration cannot be read in the
  // next.
  for (Way way : {Way::Escape, Way::CloseBox}) {
    SCOPED_TRACE(static_cast<int>(way));
    test::TempConfigHome caseEnv;
    auto dialog = Open();
    Click(*dialog, IDC_OPT_JUDGES_2);
    Click(*dialog, IDC_OPT_HIDE_SCORES);
    if (way == Way::Escape)
      PressEscape(*dialog);
    else
      EXPECT_TRUE(dialog->close());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const JudgingSettings chosen = Chosen(*dialog);
    EXPECT_EQ(chosen.numJudges, 2);
    EXPECT_EQ(chosen.hideJudgesScores, 1u);
    EXPECT_EQ(caseEnv.StoredText("NumJudges"), "2");
    EXPECT_EQ(caseEnv.StoredText("HideJudgesScores"), "1");
  }
}

// The whole dialog by keyboard: Tab reaches every group (each group of radio buttons at its
// checked button), the arrow keys move the check within a group, every label's mnemonic focuses
// its option, and Escape keeps its meaning (the OK handling).
TEST_F(SettingsDialog, EveryOptionIsReachedByKeyboard) {
  auto dialog = Open();
  // Activating the window and processing events gives the dialog keyboard focus on the offscreen
  // platform before any keys are sent.
  dialog->activateWindow();
  QApplication::processEvents();
  const auto focused = [] { return QApplication::focusWidget(); };
  // Sends a press and a release to the focused control, or to the dialog if nothing has focus,
  // then processes events so focus changes settle before the next check.
  const auto key = [&](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = focused() ? focused() : static_cast<QWidget*>(dialog.get());
    QKeyEvent press(QEvent::KeyPress, k, modifiers);
    QKeyEvent release(QEvent::KeyRelease, k, modifiers);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
  };

  // Tab order: the judges' group at its checked "3", the three boxes, autosave, the location, "...",
  // the range group at its checked "1 - 10", decimal point, OK, zero vote, and round again.
  GetDlgItem(*dialog, IDC_OPT_JUDGES_3)->setFocus(Qt::TabFocusReason);
  const int order[] = {IDC_OPT_HIDE_SCORES, IDC_OPT_ROUND_TOTAL, IDC_OPT_ADD_TOTAL, IDC_OPT_AUTOSAVE,
                       IDC_OPT_LOCATION,    IDC_OPT_BROWSE,      IDC_OPT_RANGE_10,  IDC_OPT_ALLOW_DEC_PT,
                       IDC_OPT_OK,          IDC_OPT_ZERO_VOTE,   IDC_OPT_JUDGES_3};
  // The last Tab comes back to the judges' group at "3", which shows that the order wraps round.
  for (int id : order) {
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), GetDlgItem(*dialog, id)) << "Tab should reach control " << id;
  }

  // Arrows within the judges' group: the check moves with the focus, and round at the ends.
  key(Qt::Key_Right);
  EXPECT_TRUE(Checked(*dialog, IDC_OPT_JUDGES_5));
  EXPECT_EQ(focused(), GetDlgItem(*dialog, IDC_OPT_JUDGES_5));
  key(Qt::Key_Down);
  EXPECT_TRUE(Checked(*dialog, IDC_OPT_JUDGES_1));
  key(Qt::Key_Up);
  key(Qt::Key_Left);
  EXPECT_TRUE(Checked(*dialog, IDC_OPT_JUDGES_3));
  // Tab now leaves the group and comes back to its new check.
  key(Qt::Key_Left);
  key(Qt::Key_Backtab);
  key(Qt::Key_Tab);
  EXPECT_EQ(focused(), GetDlgItem(*dialog, IDC_OPT_JUDGES_2));

  // Mnemonics: Alt and the underlined letter.
  const struct {
    int letter;
    int id;
  } mnemonics[] = {{Qt::Key_H, IDC_OPT_HIDE_SCORES}, {Qt::Key_R, IDC_OPT_ROUND_TOTAL}, {Qt::Key_T, IDC_OPT_ADD_TOTAL},
                   {Qt::Key_L, IDC_OPT_LOCATION},    {Qt::Key_S, IDC_OPT_RANGE_10},    {Qt::Key_J, IDC_OPT_JUDGES_2}};
  for (const auto& m : mnemonics) {
    QTest::keyClick(dialog.get(), static_cast<Qt::Key>(m.letter), Qt::AltModifier);
    EXPECT_EQ(focused(), GetDlgItem(*dialog, m.id)) << "mnemonic of control " << m.id;
  }
  // A check box's own mnemonic ticks it.
  QTest::keyClick(dialog.get(), Qt::Key_D, Qt::AltModifier);
  QTest::qWait(300);  // a mnemonic's click shows the button pressed for a moment
  EXPECT_TRUE(Checked(*dialog, IDC_OPT_ALLOW_DEC_PT));
  EXPECT_EQ(Text(*dialog, IDC_OPT_RANGE_10), "1.0 - 10.0");

  // Escape: the options are accepted as chosen by keyboard.
  PressEscape(*dialog);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Chosen(*dialog).numJudges, 2);
  EXPECT_EQ(Chosen(*dialog).allowDecPt, 1u);
}

TEST_F(SettingsDialog, UnwritableStoreWarnsOnceAndTheOptionsAreStillUsed) {
  env.MakeUnwritable();
  auto dialog = Open();
  Click(*dialog, IDC_OPT_JUDGES_5);
  Click(*dialog, IDC_OPT_RANGE_100);
  Click(*dialog, IDC_OPT_OK);
  ASSERT_EQ(prompts.messages.size(), 1u);
  // The warning names the INI path below the blocking file and the system's reason; the dialog
  // still closes and hands out the options.
  EXPECT_EQ(prompts.messages[0].text,
            SaveWarningText(env.Root() + "/blocker/config/VantorJudgingSystemsK42.ini", "Not a directory"));
  EXPECT_EQ(prompts.messages[0].caption, "Save Settings Warning");
  EXPECT_EQ(prompts.messages[0].type, kMbOk | kMbIconWarning);
  EXPECT_EQ(prompts.owners[0], dialog.get());
  EXPECT_FALSE(dialog->isVisible());
  const JudgingSettings chosen = Chosen(*dialog);
  EXPECT_EQ(chosen.numJudges, 5);
  EXPECT_EQ(chosen.scoreRangeHigh, 1u);
}

TEST_F(SettingsDialog, AFifoInPlaceOfTheSettingsFileIsNeverOpened) {
  ASSERT_TRUE(QDir().mkpath(env.ConfigFolder()));
  ASSERT_EQ(mkfifo(env.IniPath().toLocal8Bit().constData(), 0644), 0);
  // If the dialog opened the FIFO and hung, the alarm signal would end the test process; alarm(0)
  // cancels it once OK has been handled.
  alarm(20);  // opening the FIFO would wait for a writer for ever
  auto dialog = Open();
  // The FIFO is not read, so the controls show the defaults, and saving is refused with "Not a
  // regular file".
  ExpectDefaultControls(*dialog);
  Click(*dialog, IDC_OPT_JUDGES_5);
  Click(*dialog, IDC_OPT_OK);
  alarm(0);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, SaveWarningText(env.IniPath(), "Not a regular file"));
  EXPECT_EQ(prompts.messages[0].caption, "Save Settings Warning");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Chosen(*dialog).numJudges, 5);
  struct stat status {};
  ASSERT_EQ(stat(env.IniPath().toLocal8Bit().constData(), &status), 0);
  // The FIFO is still in place; saving did not replace it with a file.
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(SettingsDialog, ANameTooLongForItsBackupIsRefusedAtTheFileDialog) {
  const QString folder = env.Root();
  // The name is 245 + 4 = 249 characters, plus 7 for ".backup" gives 256. The fitting name gives
  // 248 + 7 = 255.
  const std::string tooLong = std::string(245, 'n') + ".csv";  // with ".backup": 256 characters
  const std::string fits = std::string(244, 'n') + ".csv";
  prompts.files = {SaveFileChoice{folder.toStdString() + "/" + tooLong, tooLong},
                   SaveFileChoice{folder.toStdString() + "/" + fits, fits}};
  auto dialog = Open();
  Click(*dialog, IDC_OPT_AUTOSAVE);
  Click(*dialog, IDC_OPT_BROWSE);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, "File Name Too Long");
  // After the refusal the file dialog is asked again, and its second answer is shown in the
  // location.
  EXPECT_EQ(prompts.fileRequests.size(), 2u);
  EXPECT_EQ(Text(*dialog, IDC_OPT_LOCATION), folder.toStdString() + "/" + fits);
}

TEST_F(SettingsDialog, TextsAreHandedOutOnlyWithTheAutoSavePointer) {
  prompts.files.push_back(SaveFileChoice{"/data/h.csv", "h.csv"});
  auto dialog = Open();
  Click(*dialog, IDC_OPT_BROWSE);
  // The file is chosen and OK pressed with autosave unticked, so the dialog is accepted without a
  // warning.
  Click(*dialog, IDC_OPT_OK);

  std::string path = "old", name = "old";
  std::uint16_t judges = 0;
  // Without the autosave pointer, path and name are handed out empty, replacing "old", while
  // judges gets the default 3.
  EXPECT_EQ(dialog->GetChosenOptions(&judges, nullptr, nullptr, nullptr, nullptr, path, name, nullptr, nullptr,
                                     nullptr),
            1);
  EXPECT_EQ(judges, 3);
  EXPECT_EQ(path, "");
  EXPECT_EQ(name, "");

  std::uint32_t autoSave = 9;
  // With the autosave pointer, the chosen path and name are handed out, together with autosave 0.
  EXPECT_EQ(dialog->GetChosenOptions(nullptr, nullptr, nullptr, nullptr, &autoSave, path, name, nullptr, nullptr,
                                     nullptr),
            1);
  EXPECT_EQ(autoSave, 0u);
  EXPECT_EQ(path, "/data/h.csv");
  EXPECT_EQ(name, "h.csv");
}

TEST_F(SettingsDialog, DoModalReturnsOkOnceAccepted) {
  CStartupOptionsDlg dialog;
  // The single shot runs only once DoModal's event loop is running, so the clicks reach the dialog
  // while it is modal, and OK ends the loop with kIdOk.
  QTimer::singleShot(0, &dialog, [&dialog] { Click(dialog, IDC_OPT_JUDGES_1); Click(dialog, IDC_OPT_OK); });
  EXPECT_EQ(dialog.DoModal(), kIdOk);
  EXPECT_EQ(Chosen(dialog).numJudges, 1);
}

}  // namespace
}  // namespace jurex
