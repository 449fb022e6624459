// Window commands (close, Escape, About, Help), keyboard input reaching the judging core, and the
// posted-message mechanism.
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include "platform/Shell.h"
#include "tests/support/TextFit.h"
#include "tests/ui/MainWindowFixture.h"

namespace jurex::test {
namespace {

const char kExitText[] = "\n  Are you sure you want to exit?  \n\n";
const char kExitCaption[] = "Exit Vantor Judging System";

// Prompts that note, at each question, whether the history file exists at that moment.
class FileWatchingPrompts : public ScriptedPrompts {
 public:
  explicit FileWatchingPrompts(QString path) : path_(std::move(path)) {}
  int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned type) override {
    fileExistedWhenAsked.push_back(QFile::exists(path_));
    return ScriptedPrompts::ShowMessageBox(owner, text, caption, type);
  }
  std::vector<bool> fileExistedWhenAsked;

 private:
  QString path_;
};

// Notes, at each paint of a button, whether it was drawn pressed.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QAbstractButton& button) : button_(button) { button_.installEventFilter(this); }
  ~PaintWatch() override { button_.removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &button_ && event->type() == QEvent::Paint) downStates.push_back(button_.isDown());
    return false;
  }
  std::vector<bool> downStates;

 private:
  QAbstractButton& button_;
};

enum class Way { CloseCommand, Escape, ExitButton };

void Trigger(CJurexDlg& dlg, Way way) {
  switch (way) {
    case Way::CloseCommand:
      dlg.close();
      break;
    case Way::Escape: {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(&dlg, &press);
      break;
    }
    case Way::ExitButton:
      qobject_cast<QAbstractButton*>(GetDlgItem(dlg, IDC_EXIT))->click();
      break;
  }
}

TEST_F(MainWindowTest, CloseEscapeAndExitAskFirstAndSaveWithAutosave) {
  QTemporaryDir dir;
  const QString path = dir.filePath("show.csv");
  struct Case {
    Way way;
    const char* name;
    bool autosave;
    int answer;
  } cases[] = {
      {Way::CloseCommand, "close", true, kIdNo},  {Way::CloseCommand, "close", true, kIdYes},
      {Way::CloseCommand, "close", false, kIdYes}, {Way::Escape, "escape", true, kIdNo},
      {Way::Escape, "escape", true, kIdYes},      {Way::Escape, "escape", false, kIdNo},
      {Way::ExitButton, "exit", true, kIdYes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.autosave ? " autosave" : " no autosave") + (c.answer == kIdYes ? " yes" : " no"));
    QFile::remove(path);
    FileWatchingPrompts watching(path);
    ScopedPrompts scoped(watching);
    watching.answers = {c.answer};
    dlg.reset();
    settings.autoSaveHistoryList = c.autosave ? 1 : 0;
    settings.historyFilePath = c.autosave ? path.toStdString() : "";
    settings.historyFileName = c.autosave ? "show.csv" : "";
    StartUp();
    ASSERT_TRUE(dlg->isVisible());

    Trigger(*dlg, c.way);

    ASSERT_EQ(watching.messages.size(), 1u);
    EXPECT_EQ(watching.messages[0].text, kExitText);
    EXPECT_EQ(watching.messages[0].caption, kExitCaption);
    EXPECT_EQ(watching.messages[0].type, kMbIconQuestion | kMbYesNo);
    // With autosave on the history is written before the question is asked.
    EXPECT_EQ(watching.fileExistedWhenAsked, std::vector<bool>{c.autosave});
    EXPECT_EQ(QFile::exists(path), c.autosave);
    if (c.answer == kIdYes) {
      EXPECT_FALSE(dlg->isVisible());
      EXPECT_EQ(dlg->result(), kIdOk);
    } else {
      EXPECT_TRUE(dlg->isVisible());
    }
  }
}

TEST_F(MainWindowTest, CloseAnsweredNoLeavesTheVoteInProgress) {
  prompts.answers = {kIdNo};
  settings.numJudges = 1;
  StartUp();
  dlg->Core().OnSetupKeypads();
  Release(0x21, 0x61);
  Release(0x99, 0x20);
  dlg->OnCommand(IDC_START_VOTING);
  Release(0x21, 0x61);  // judge 1 types "1": not yet cast (a 0 may follow)
  ASSERT_EQ(dlg->JudgePanel(1).Caption().toStdString(), "#");
  dlg->close();
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->JudgePanel(1).Caption().toStdString(), "#");
  Release(0x21, 0x60);  // and "0": cast, and with one judge the vote completes
  EXPECT_EQ(dlg->Display().Caption().toStdString(), "10.0");
}

TEST_F(MainWindowTest, AboutFromContextMenuAndLogo) {
  StartUp();
  QMenu* menu = dlg->SystemMenu();
  ASSERT_NE(menu, nullptr);
  // The separator and the About item close the menu (the competition's commands come before them).
  const QList<QAction*> actions = menu->actions();
  ASSERT_GE(actions.size(), 2);
  EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
  EXPECT_EQ(actions.back()->text().toStdString(), "&About Jurex...");
  actions.back()->trigger();
  EXPECT_EQ(journal.back(), "about");

  // A click on the logo (a static with kSsNotify) reaches the same About box.
  QWidget* logo = Item(IDC_LOGO);
  ASSERT_NE(logo, nullptr);
  const QPointF at(logo->width() / 2.0, logo->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, logo->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, logo->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(logo, &press);
  QCoreApplication::sendEvent(logo, &release);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "about"), 2);

  // Other system commands do nothing here; the About command ignores its four low bits.
  dlg->OnSysCommand(0xF020);
  dlg->OnSysCommand(IDM_ABOUTBOX | 0x3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "about"), 3);
  EXPECT_TRUE(dlg->isVisible());
}

// The data folders and the working folder in force for one test; restored afterwards.
class HelpPlaces {
 public:
  HelpPlaces() : previousDir_(QDir::currentPath()) {
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"}) previous_.emplace_back(name, qgetenv(name));
    qputenv("XDG_DATA_HOME", root_.filePath("home").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", root_.filePath("data").toLocal8Bit());
    QDir(root_.path()).mkpath("work");
    QDir::setCurrent(root_.filePath("work"));
  }
  ~HelpPlaces() {
    QDir::setCurrent(previousDir_);
    for (const auto& [name, value] : previous_) value.isNull() ? qunsetenv(name) : qputenv(name, value);
  }
  // Makes a page under the root ("data/jurex/html/index.htm") and returns its path.
  QString MakePage(const QString& relative) const {
    const QString path = root_.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile page(path);
    EXPECT_TRUE(page.open(QIODevice::WriteOnly));
    return QFileInfo(path).absoluteFilePath();
  }

 private:
  QTemporaryDir root_;
  QString previousDir_;
  std::vector<std::pair<const char*, QByteArray>> previous_;
};

TEST_F(MainWindowTest, HelpOpensTheInstalledPageBeforeTheCheckoutsOne) {
  std::vector<std::pair<std::string, std::string>> opened;
  ScopedShellOpenHook hook([&opened](const std::string& verb, const std::string& target) {
    opened.emplace_back(verb, target);
  });
  HelpPlaces places;
  StartUp();
  auto* help = qobject_cast<QAbstractButton*>(Item(IDC_HELP_BUTTON));

  const QString checkout = places.MakePage("work/html/index.htm");
  help->click();
  const QString data = places.MakePage("data/jurex/html/index.htm");
  help->click();

  using Opened = std::pair<std::string, std::string>;
  EXPECT_EQ(opened, (std::vector<Opened>{{"open", checkout.toStdString()}, {"open", data.toStdString()}}));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainWindowTest, HelpSaysSoWhenThereIsNoPage) {
  std::vector<std::string> opened;
  ScopedShellOpenHook hook([&opened](const std::string&, const std::string& target) { opened.push_back(target); });
  HelpPlaces places;
  StartUp();
  qobject_cast<QAbstractButton*>(Item(IDC_HELP_BUTTON))->click();
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, "Help");
  EXPECT_EQ(prompts.messages[0].type, kMbOk | kMbIconWarning);
  EXPECT_EQ(prompts.messages[0].text.rfind("\n  The help page cannot be found", 0), 0u) << prompts.messages[0].text;
}

TEST_F(MainWindowTest, EveryTextFitsThroughSetupAndAVote) {
  settings.numJudges = 1;
  StartUp();
  EXPECT_EQ(testing::TextsThatDoNotFit(*dlg), std::vector<std::string>{});
  qobject_cast<QAbstractButton*>(Item(IDC_SETUP_KEYPADS))->click();
  Release(0x31, 0x65);
  Release(0x40, 0x20);
  EXPECT_EQ(testing::TextsThatDoNotFit(*dlg), std::vector<std::string>{});
  // Start Voting becomes "Restart Voting" and the reset button names the vote.
  qobject_cast<QAbstractButton*>(Item(IDC_START_VOTING))->click();
  ASSERT_EQ(dlg->StatusLine().Caption().toStdString(), "Picture 1 : Waiting for vote (1-10)");
  EXPECT_EQ(testing::TextsThatDoNotFit(*dlg), std::vector<std::string>{});
}

TEST_F(MainWindowTest, KeypadsBindAndAVoteRunsEndToEnd) {
  settings.numJudges = 3;
  StartUp();
  qobject_cast<QAbstractButton*>(Item(IDC_SETUP_KEYPADS))->click();
  for (DeviceHandle keypad : {0x31, 0x32, 0x33}) Release(keypad, 0x65);
  Release(0x40, 0x20);  // main keyboard
  EXPECT_EQ(dlg->StatusLine().Caption().toStdString(), "Setup Is Complete - Click 'Start Voting'");
  ASSERT_TRUE(Enabled(IDC_START_VOTING));

  qobject_cast<QAbstractButton*>(Item(IDC_START_VOTING))->click();
  EXPECT_EQ(dlg->StatusLine().Caption().toStdString(), "Picture 1 : Waiting for vote (1-10)");
  Release(0x31, 0x67);  // 7
  Release(0x32, 0x68);  // 8
  EXPECT_EQ(dlg->JudgePanel(2).Caption().toStdString(), "CAST");
  Release(0x33, 0x69);  // 9
  EXPECT_EQ(dlg->Display().Caption().toStdString(), "8.0");
  EXPECT_EQ(dlg->StatusLine().Caption().toStdString(), "Picture 1 : Score 8.0");
  EXPECT_EQ(dlg->History().HistoryLines(), std::vector<std::string>{"1, 8.0, 7, 8, 9"});
  auto* list = qobject_cast<QTreeWidget*>(Item(IDC_HISTORY_LIST));
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(2).toStdString(), "8.0");
  EXPECT_EQ(Text(IDC_START_VOTING).find("Restart"), 0u);

  // The main keyboard's space bar opens the next picture at once, showing the reset button pressed:
  // it is painted down as the handler returns, and painted up again when its 80 ms are up, while
  // the event loop runs on.
  auto* reset = qobject_cast<QAbstractButton*>(Item(IDC_RESET_VOTE));
  QCoreApplication::processEvents();  // the window is exposed: paints can happen at once
  ASSERT_TRUE(dlg->windowHandle()->isExposed());
  PaintWatch paints(*reset);
  QElapsedTimer elapsed;
  elapsed.start();
  Release(0x40, 0x20);
  EXPECT_EQ(dlg->StatusLine().Caption().toStdString(), "Picture 2 : Waiting for vote (1-10)");
  EXPECT_TRUE(reset->isDown());
  QCoreApplication::processEvents();
  EXPECT_EQ(paints.downStates, (std::vector<bool>{true}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !reset->isDown(); }, 3000));
  EXPECT_GE(elapsed.elapsed(), 75);
  QCoreApplication::processEvents();
  EXPECT_EQ(paints.downStates, (std::vector<bool>{true, false}));

  // A second space bar while the button is down keeps it down for another 80 ms from then.
  Release(0x40, 0x20);
  QTest::qWait(50);
  elapsed.restart();
  Release(0x40, 0x20);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !reset->isDown(); }, 3000));
  EXPECT_GE(elapsed.elapsed(), 75);
}

TEST_F(MainWindowTest, AKeypadUnpluggedAndBoundAgainByItsFirstKey) {
  settings.numJudges = 3;
  StartUp();
  // The keyboards present, as a source reports them.
  for (DeviceHandle keyboard : {0x31, 0x32, 0x33, 0x40}) this->keyboard.FeedDeviceChange(DeviceArrived(keyboard));
  qobject_cast<QAbstractButton*>(Item(IDC_SETUP_KEYPADS))->click();
  for (DeviceHandle keypad : {0x31, 0x32, 0x33}) Release(keypad, 0x65);
  Release(0x40, 0x20);
  qobject_cast<QAbstractButton*>(Item(IDC_START_VOTING))->click();
  const auto status = [&] { return dlg->StatusLine().Caption().toStdString(); };

  // Judge 2's 1 is typed just before his keypad goes: it is still his.
  keyboard.Feed(KeyboardEvent{kRimTypeKeyboard, 0x32, kRiKeyBreak, 0x61});
  keyboard.FeedDeviceChange(DeviceRemoved(0x32));
  EXPECT_EQ(dlg->JudgePanel(2).Caption().toStdString(), "#");
  EXPECT_EQ(status(), "Judge 2 keypad unplugged - plug it in again");

  // It comes back at a new id; its first key binds it and is not typed.
  keyboard.FeedDeviceChange(DeviceArrived(0x34));
  EXPECT_EQ(status(), "Judge 2: press a key on your keypad");
  keyboard.Feed(KeyboardEvent{kRimTypeKeyboard, 0x34, kRiKeyMake, 0x69});
  Release(0x34, 0x69);
  EXPECT_EQ(dlg->JudgePanel(2).Caption().toStdString(), "#");
  EXPECT_EQ(status(), "Picture 1 : Waiting for vote (1-10)");
  Release(0x34, 0x60);
  Release(0x31, 0x67);
  Release(0x33, 0x69);
  EXPECT_EQ(dlg->History().HistoryLines(), std::vector<std::string>{"1, 8.7, 7, 10, 9"});
}

TEST_F(MainWindowTest, MultiLineButtonWrapsANewText) {
  StartUp();
  dlg->SetControlText(IDC_START_VOTING, "Restart Voting");
  EXPECT_EQ(Text(IDC_START_VOTING), "Restart\nVoting");
  // Single-line buttons keep their text as given.
  dlg->SetControlText(IDC_RESET_VOTE, "R e s e t   T h i s   V o t e   (s p a c e   b a r)");
  EXPECT_EQ(Text(IDC_RESET_VOTE), "R e s e t   T h i s   V o t e   (s p a c e   b a r)");
}

TEST_F(MainWindowTest, PostedMessagesRunInOrderInNestedLoops) {
  StartUp();
  dlg->Core().OnSetupKeypads();
  // Four key releases queued: judges 1 to 3, main keyboard.
  for (DeviceHandle device : {0x51, 0x52, 0x53, 0x54})
    keyboard.Feed(KeyboardEvent{kRimTypeKeyboard, device, kRiKeyBreak, 0x65});

  // A nested event loop (as the About box runs) handles them, in posting order.
  QEventLoop nested;
  QTimer::singleShot(50, &nested, &QEventLoop::quit);
  nested.exec();
  EXPECT_EQ(dlg->Core().JudgeDevices()[0], 0x51u);
  EXPECT_EQ(dlg->Core().JudgeDevices()[1], 0x52u);
  EXPECT_EQ(dlg->Core().JudgeDevices()[2], 0x53u);
  EXPECT_EQ(dlg->Core().MainKeyboardDevice(), 0x54u);
}

TEST(MessageMap, DispatchesByMessageAndReportsUnmapped) {
  MessageMap map;
  std::vector<std::string> calls;
  map.Add(UWM_KEYPAD_KEY, [&calls](std::uintptr_t w, std::intptr_t l) {
    calls.push_back("key " + std::to_string(w) + " " + std::to_string(l));
    return 1;
  });
  map.Add(UWM_POSTINIT, [&calls](std::uintptr_t, std::intptr_t) {
    calls.push_back("postinit");
    return 0;
  });
  EXPECT_EQ(map.Dispatch({UWM_KEYPAD_KEY, 7, 253}), 1);
  EXPECT_EQ(map.Dispatch({UWM_POSTINIT, 0, 0}), 0);
  EXPECT_EQ(map.Dispatch({UWM_KEYPAD_SPACE, 7, 0}), std::nullopt);
  EXPECT_EQ(calls, (std::vector<std::string>{"key 7 253", "postinit"}));
}

}  // namespace
}  // namespace jurex::test
