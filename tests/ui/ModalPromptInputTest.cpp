// While a message box or file dialog of the console is open, keypad keys and the space bar do not
// reach the judging rules: neither those typed meanwhile nor those posted before it opened, which
// its modal loop hands out. They are dropped, not kept for later. And the evening the read-only
// history folder once spoilt: one error box, nothing changes while it is open, and the rows come
// out numbered 1 to 4.
#include <QFile>
#include <ostream>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "tests/support/FaultyFolders.h"
#include "tests/support/TestDevices.h"
#include "tests/ui/MainWindowFixture.h"

namespace jurex::test {
namespace {

constexpr std::uint16_t kVkSpace = 0x20;
constexpr std::uint16_t kVkNumpad0 = 0x60;

// What the judging rules hold and show, for comparing before and after.
struct Judging {
  std::uint16_t step = 0;
  std::uint16_t picture = 0;
  std::uint16_t votedMask = 0;
  std::array<std::string, 5> entries;
  std::vector<std::string> lines;
  std::string status;
  bool resetDown = false;
  friend bool operator==(const Judging&, const Judging&) = default;
  friend void PrintTo(const Judging& j, std::ostream* out) {
    *out << "step " << j.step << ", picture " << j.picture << ", voted " << j.votedMask << ", entries";
    for (const std::string& entry : j.entries) *out << " '" << entry << "'";
    *out << ", " << j.lines.size() << " rows, status '" << j.status << "', reset " << (j.resetDown ? "down" : "up");
  }
};

class ModalPromptInput : public MainWindowTest {
 public:
  using MainWindowTest::dlg;
  using MainWindowTest::prompts;
  using MainWindowTest::RunPosted;
  using MainWindowTest::settings;

  Judging Now() {
    JudgingCore& core = dlg->Core();
    auto* reset = qobject_cast<QAbstractButton*>(Item(IDC_RESET_VOTE));
    return {core.Step(),   core.PictureNumber(), core.VotedMask(), core.JudgeEntries(),
            dlg->History().HistoryLines(), dlg->StatusLine().Caption().toStdString(), reset && reset->isDown()};
  }

  // A key released on a device, only queued (its message is posted, not yet handled).
  void Queue(DeviceHandle device, std::uint16_t vkey) {
    keyboard.Feed(KeyboardEvent{kRimTypeKeyboard, device, kRiKeyBreak, vkey});
  }
  void QueueVote(int a, int b, int c) {
    Queue(kKeypad1, kVkNumpad0 + a);
    Queue(kKeypad2, kVkNumpad0 + b);
    Queue(kKeypad3, kVkNumpad0 + c);
  }
  void Vote(int a, int b, int c) {
    QueueVote(a, b, c);
    RunPosted();
  }
  // The operator's space bar and the judges' keys, as a busy evening types them.
  void QueueEveryone() {
    Queue(kMainKeyboard, kVkSpace);
    QueueVote(9, 8, 7);
  }

  // Three judges bound, voting started with picture 1 open.
  void BindAndStart() {
    StartUp();
    qobject_cast<QAbstractButton*>(Item(IDC_SETUP_KEYPADS))->click();
    for (DeviceHandle device : {kKeypad1, kKeypad2, kKeypad3, kMainKeyboard}) {
      Queue(device, kVkNumpad0 + 5);
      RunPosted();
    }
    qobject_cast<QAbstractButton*>(Item(IDC_START_VOTING))->click();
    ASSERT_EQ(dlg->StatusLine().Caption().toStdString(), "Picture 1 : Waiting for vote (1-10)");
  }

  // While every box or dialog is open: the messages posted before it are handed out by its loop,
  // then the operator and the judges type, twice over. Nothing of it may change the judging.
  void TypeIntoEveryBox() {
    prompts.whileOpen = [this] {
      const Judging atOpen = Now();
      RunPosted();
      for (int round = 0; round < 2; ++round) {
        QueueEveryone();
        RunPosted();
      }
      EXPECT_EQ(Now(), atOpen) << "keys changed the judging under \"" << prompts.messages.back().caption << "\"";
      ++boxesTypedInto;
    };
  }

  int boxesTypedInto = 0;
};

// A fixture of its own for each case of a table.
class ModalPromptInputRun : public ModalPromptInput {
 public:
  void TestBody() override {}
};

TEST_F(ModalPromptInput, KeysUnderEachBoxAreDroppedNotKept) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath("plain"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  struct Case {
    const char* box;
    std::function<void(ModalPromptInputRun&)> arrange;  // the state in which the box comes
    std::function<void(ModalPromptInputRun&)> open;     // what opens it, with keys queued before
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {"a failed autosave",
       [&](ModalPromptInputRun& t) {
         t.settings.autoSaveHistoryList = 1;
         t.settings.historyFilePath = dir.filePath("plain/show.csv").toStdString();
         t.settings.historyFileName = "show.csv";
         t.BindAndStart();
         t.Vote(2, 3, 4);
         t.Queue(kMainKeyboard, kVkSpace);
         t.RunPosted();
         t.Vote(5, 5, 5);
         t.Queue(kMainKeyboard, kVkSpace);
         t.RunPosted();
       },
       [](ModalPromptInputRun& t) {
         t.QueueVote(6, 6, 6);  // the third row's autosave fails
         t.QueueEveryone();
         t.RunPosted();
       },
       {"File Write Error"}},
      {"the revoke question",
       [](ModalPromptInputRun& t) {
         t.BindAndStart();
         t.Vote(2, 3, 4);
         t.Queue(kMainKeyboard, kVkSpace);
         t.RunPosted();
         t.Queue(kKeypad1, kVkNumpad0 + 1);  // an entry under way: "1" may become 10
         t.RunPosted();
         t.prompts.answers = {kIdNo};
       },
       [](ModalPromptInputRun& t) {
         t.QueueEveryone();
         t.dlg->OnCommand(IDC_REVOKE_LAST_VOTE);
       },
       {"Revoke Last Vote"}},
      {"the restart question",
       [](ModalPromptInputRun& t) {
         t.BindAndStart();
         t.Vote(2, 3, 4);
         t.prompts.answers = {kIdNo};
       },
       [](ModalPromptInputRun& t) {
         t.QueueEveryone();
         t.dlg->OnCommand(IDC_START_VOTING);
       },
       {"Restart Voting"}},
      {"the exit question",
       [](ModalPromptInputRun& t) {
         t.BindAndStart();
         t.Queue(kKeypad2, kVkNumpad0 + 1);
         t.RunPosted();
         t.prompts.answers = {kIdNo};
       },
       [](ModalPromptInputRun& t) {
         t.QueueEveryone();
         t.dlg->close();
       },
       {"Exit Vantor Judging System"}},
      {"the zero-vote box",
       [](ModalPromptInputRun& t) {
         t.settings.zeroVoteOption = 1;
         t.BindAndStart();
       },
       [](ModalPromptInputRun& t) {
         t.QueueVote(0, 0, 5);  // two zeros void the vote
         t.QueueEveryone();
         t.RunPosted();
       },
       {"Zero-Vote Error?"}},
      {"the file dialog of Save History, then its message",
       [](ModalPromptInputRun& t) {
         t.BindAndStart();
         t.Vote(2, 3, 4);
       },
       [](ModalPromptInputRun& t) {
         t.QueueEveryone();
         t.dlg->OnCommand(IDC_SAVE_HISTORY);  // no file yet: the dialog, cancelled, then the message
       },
       {"Save History List"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    ModalPromptInputRun t;
    c.arrange(t);
    t.TypeIntoEveryBox();
    c.open(t);
    std::vector<std::string> captions;
    for (const auto& message : t.prompts.messages) captions.push_back(message.caption);
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(t.boxesTypedInto, static_cast<int>(c.captions.size() + t.prompts.fileRequests.size()));
    // Nothing was kept for later: once the box is closed, what is queued changes nothing.
    const Judging afterBox = t.Now();
    t.RunPosted();
    EXPECT_EQ(t.Now(), afterBox);
    // And the operator's and the judges' next keys count again.
    t.Queue(kMainKeyboard, kVkSpace);
    t.Vote(7, 8, 9);
    EXPECT_EQ(t.dlg->History().HistoryLines().back(), std::to_string(afterBox.picture) + ", 8.0, 7, 8, 9");
  }
}

// A read-only folder is made with Linux mounts and permissions.
#ifndef _WIN32
TEST_F(ModalPromptInput, ReadOnlyFolderOneBoxNothingChangesUnderItAndTheRowsStayNumbered) {
  ReadOnlyFolder folder;
  if (!folder.Available()) GTEST_SKIP() << "no read-only folder can be made here";
  const std::string path = folder.Path() + "/show.csv";
  settings.autoSaveHistoryList = 1;
  settings.historyFilePath = path;
  settings.historyFileName = "show.csv";
  ASSERT_TRUE(folder.SetReadOnly(true));
  BindAndStart();

  Vote(7, 8, 9);
  Queue(kMainKeyboard, kVkSpace);
  RunPosted();
  Vote(5, 5, 5);
  Queue(kMainKeyboard, kVkSpace);
  RunPosted();

  // The third vote's autosave fails. While its box is open the operator presses space and the
  // judges vote, six times over.
  prompts.whileOpen = [this] {
    const Judging atOpen = Now();
    for (int round = 0; round < 6; ++round) {
      Queue(kMainKeyboard, kVkSpace);
      RunPosted();
      Vote(1 + round % 3, 2, 3);
    }
    EXPECT_EQ(Now(), atOpen);
    EXPECT_EQ(prompts.messages.size(), 1u);
  };
  Vote(2, 3, 4);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, "File Write Error");
  EXPECT_EQ(prompts.messages[0].text,
            "\n  Could not access file show.csv when saving the history list.  \n  " + folder.Path() + ": " +
                folder.Reason() +
                "  \n\n"
                "  Make sure it is not open in another program like a spreadsheet or text editor  \n"
                "  and then try saving the history list again.  \n\n");
  prompts.whileOpen = nullptr;
  EXPECT_EQ(dlg->StatusLine().Caption().toStdString(), "Picture 3 : Score 3.0");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));

  // After OK the folder is writable again, and vote 4 is cast.
  ASSERT_TRUE(folder.SetReadOnly(false));
  Queue(kMainKeyboard, kVkSpace);
  RunPosted();
  Vote(6, 6, 6);
  EXPECT_EQ(dlg->StatusLine().Caption().toStdString(), "Picture 4 : Score 6.0");

  // Save History asks for a file; the file written holds rows 1 to 4, numbered 1 to 4.
  prompts.files = {SaveFileChoice{path, "show.csv"}};
  qobject_cast<QAbstractButton*>(Item(IDC_SAVE_HISTORY))->click();
  ASSERT_EQ(prompts.fileRequests.size(), 1u);
  EXPECT_EQ(prompts.messages.size(), 1u);
  QFile written(QString::fromStdString(path));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().toStdString(),
            "1, 8.0, 7, 8, 9\r\n"
            "2, 5.0, 5, 5, 5\r\n"
            "3, 3.0, 2, 3, 4\r\n"
            "4, 6.0, 6, 6, 6\r\n");
  auto* list = qobject_cast<QTreeWidget*>(Item(IDC_HISTORY_LIST));
  ASSERT_EQ(list->topLevelItemCount(), 4);
  for (int row = 0; row < 4; ++row) EXPECT_EQ(list->topLevelItem(row)->text(1).toStdString(), std::to_string(row + 1));
  EXPECT_EQ(dlg->HistoryHeader().Caption().toStdString(), " AutoSave History to: show.csv");
}
#endif  // _WIN32

}  // namespace
}  // namespace jurex::test
