// A competition evening on two monitors (one wide Xvfb screen split in two with xrandr --setmonitor,
// which Qt takes for two screens): six entries from a CSV list, each vote's picture on the monitor
// the console is not on, the score drawn after the vote, an EXIF-turned picture upright, a revoke
// going back one entry, the operator's blackout key, a kill and restore in the middle, and the
// results file exact at the end. Then an evening as the operator's guide shows it: a list with
// problems, the judges' strip, the title and author after the vote, a missing picture's
// placeholder, and a special vote's slide that leaves the entry where it was. Then the results of
// an evening of twelve entries in two categories: a tie across the third place voted again as a
// tie-break round on the audience screen with the keypads, the awards given, a score corrected,
// the names and acceptances typed, the report exported (its PDF read back by pdftotext), the
// review and the reveal stepped from the operator's keys, and the results file exact.
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include <linux/input-event-codes.h>

#include "competition/CompetitionTexts.h"
#include "core/ControlIds.h"
#include "core/Types.h"
#include "history/JournalTexts.h"
#include "res/DialogTemplate.h"
#include "settings/StartupOptionsDlg.h"
#include "tests/competition/EveningOfTwelve.h"
#include "tests/competition/TestPictures.h"
#include "tests/e2e/ConsoleTest.h"

namespace jurex {
namespace {

using namespace testing;

constexpr int kMonitorWidth = 1280;
constexpr int kMonitorHeight = 1024;
// Any date and time: only the shape of the question matters for finding its buttons.
constexpr char kSomeTime[] = "2026-12-14 at 21:05";

struct TestEntry {
  const char* id;
  const char* title;
  const char* author;
  QColor colour;  // the whole picture; for the turned one its upper half
  QColor lower;   // the turned picture's lower half
};
const TestEntry kEntries[] = {
    {"E1", "Harbour", "Ann Lee", QColor(220, 40, 40), {}},
    {"E2", "Forest", "Bo Ng", QColor(40, 180, 60), {}},
    {"E3", "Tower, upright", "Cy \"C\" Dee", QColor(230, 220, 40), QColor(40, 60, 220)},
    {"E4", "Dunes", "Ann Lee", QColor(200, 50, 200), {}},
    {"E5", "Glacier", "Bo Ng", QColor(40, 200, 210), {}},
    {"E6", "Ember", "Cy \"C\" Dee", QColor(240, 140, 30), {}},
};

// A picture that looks like a photograph at a glance (a sky fading into another colour, a sun, a
// range of hills), so that the guide's pictures show something like an entry. Its lower part is
// the hills' colour alone, where the test looks.
QImage Landscape(QColor skyTop, QColor skyBottom, QColor sun, QColor hills) {
  QImage image(1200, 800, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, 0, 560);
  sky.setColorAt(0, skyTop);
  sky.setColorAt(1, skyBottom);
  painter.fillRect(image.rect(), sky);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(sun);
  painter.drawEllipse(QPointF(840, 220), 80, 80);
  painter.setBrush(hills);
  painter.drawPolygon(QPolygonF({QPointF(0, 800), QPointF(0, 520), QPointF(200, 440), QPointF(420, 540),
                                 QPointF(640, 470), QPointF(900, 560), QPointF(1200, 490), QPointF(1200, 800)}));
  return image;
}

class CompetitionRunTest : public ConsoleTest {
 protected:
  // A server of its own: two monitors side by side.
  static void SetUpTestSuite() {
    server_ = new XvfbServer(std::to_string(2 * kMonitorWidth) + "x" + std::to_string(kMonitorHeight) + "x24");
    if (!server_->Running()) return;
    const std::string display = server_->Display();
    monitorsSet_ = SetMonitors(true);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    static int argc = 1;
    static char name[] = "e2e_tests";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
  }

  // Two monitors, or back to the one screen (a projector plugged in, or out).
  static bool SetMonitors(bool two) {
    const std::string xrandr = "DISPLAY=" + server_->Display() + " xrandr ";
    const auto run = [&](const std::string& arguments) {
      return std::system((xrandr + arguments + " > /dev/null 2>&1").c_str()) == 0;
    };
    if (two)
      return run("--setmonitor LEFT 1280/338x1024/270+0+0 screen") &&
             run("--setmonitor RIGHT 1280/338x1024/270+1280+0 none");
    return run("--delmonitor RIGHT") && run("--delmonitor LEFT");
  }

  void SetUp() override {
    ConsoleTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(monitorsSet_) << "xrandr --setmonitor failed (x11-xserver-utils)";
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "Qt does not see two screens";
    for (int k = 0; k < 3; ++k) judge_[k] = keyboards_->Add("judge" + std::to_string(k + 1));
    operator_ = keyboards_->Add("operator");
    WriteSettings(3, true);
    QByteArray list = "Entry,Title,Author,Club,Category,File\r\n";
    for (int i = 0; i < 6; ++i) {
      const TestEntry& e = kEntries[i];
      const QString file = QString("e%1.jpg").arg(i + 1);
      if (e.lower.isValid()) {
        ASSERT_TRUE(test::WriteBytes(folder_.filePath(file),
                                     test::JpegWithOrientation(test::SidewaysPicture(e.colour, e.lower, QSize(640, 400)), 6)));
      } else {
        ASSERT_TRUE(test::WriteSolidPicture(folder_.filePath(file), e.colour, QSize(640, 400)));
      }
      list += QString("%1,\"%2\",\"%3\",Camera Club,Open,%4\r\n")
                  .arg(e.id, QString(e.title).replace("\"", "\"\""), QString(e.author).replace("\"", "\"\""), file)
                  .toUtf8();
    }
    ASSERT_TRUE(test::WriteBytes(folder_.filePath("entries.csv"), list));
    arguments_ = {"--input=x11", "--entries=" + folder_.filePath("entries.csv")};
  }

  // The first start: the history file night.csv chosen in the startup options, autosave on.
  void StartWithTheFileChosen() {
    ASSERT_NO_FATAL_FAILURE(StartConsole(arguments_));
    const auto options = desktop_->WaitFor(kOptionsTitle, 20s);
    ASSERT_TRUE(options) << Console().Transcript();
    ClickControl(*options, IDD_STARTUP_OPTIONS, IDC_OPT_BROWSE);
    ASSERT_NO_FATAL_FAILURE(TypeIntoFileDialog("night"));
    ClickControl(*options, IDD_STARTUP_OPTIONS, kIdOk);
  }

  // The main window and the audience window up; the audience window fills the monitor the console
  // is not on.
  void FindWindows() {
    const auto main = desktop_->WaitFor(kMainTitle, kWait);
    ASSERT_TRUE(main) << Console().Transcript();
    main_ = *main;
    const auto audience = desktop_->WaitFor(kAudienceTitle, kWait);
    ASSERT_TRUE(audience) << Console().Transcript();
    const int consoleMonitor = main_.rect.center().x() < kMonitorWidth ? 0 : 1;
    const QRect other((1 - consoleMonitor) * kMonitorWidth, 0, kMonitorWidth, kMonitorHeight);
    // Full-screen may settle a moment after the window shows.
    for (int i = 0; i < 50 && desktop_->Find(kAudienceTitle)->rect != other; ++i) std::this_thread::sleep_for(100ms);
    audience_ = *desktop_->Find(kAudienceTitle);
    ASSERT_EQ(audience_.rect, other) << "the audience window on the second monitor";
  }

  // The operator has seen the list: its Close button, at the window's lower right.
  void CloseEntries() {
    const auto entries = desktop_->WaitFor(kEntriesTitle, kWait);
    ASSERT_TRUE(entries) << "the operator sees the list";
    desktop_->Click(entries->rect.bottomRight() - QPoint(50, 24));
    ASSERT_TRUE(desktop_->WaitGone(kEntriesTitle, kWait)) << "the entries window stayed open";
  }

  void BindKeypadsAndStart(bool firstStart, const std::string& prompt) {
    ASSERT_TRUE(Shows("status: Plug keypads in - click 'Setup Keypads'"));
    ASSERT_NO_FATAL_FAILURE(
        FocusBindAndStartVoting(main_, {judge_[0], judge_[1], judge_[2]}, operator_, firstStart, prompt));
  }

  void Vote(int picture, int a, int b, int c, const std::string& score) {
    Type(judge_[0], {KeypadDigit(a)});
    Type(judge_[1], {KeypadDigit(b)});
    Type(judge_[2], {KeypadDigit(c)});
    ASSERT_TRUE(Shows("status: Picture " + std::to_string(picture) + " : Score " + score));
  }
  void NextVote(int picture) {
    Type(operator_, {Key(KEY_SPACE)});
    ASSERT_TRUE(Shows("status: Picture " + std::to_string(picture) + " : Waiting for vote (1-10)"));
  }

  // A point of the audience monitor, and what it shows.
  QPoint At(int x, int y) const { return audience_.rect.topLeft() + QPoint(x, y); }
  QColor Pixel(QPoint at) const { return desktop_->Grab(QRect(at, QSize(1, 1))).pixelColor(0, 0); }
  // Waits for the audience monitor to show the colour at a point (the picture is decoded and painted
  // a moment after the console acts).
  ::testing::AssertionResult ShowsColour(int x, int y, QColor colour) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    QColor seen;
    while (std::chrono::steady_clock::now() < deadline) {
      seen = Pixel(At(x, y));
      if (test::Near(seen, colour)) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(50ms);
    }
    return ::testing::AssertionFailure() << "at " << x << "," << y << " the audience monitor shows "
                                         << seen.name().toStdString() << ", not " << colour.name().toStdString();
  }
  ::testing::AssertionResult ShowsEntry(int entry) {
    const TestEntry& e = kEntries[entry - 1];
    if (!e.lower.isValid()) return ShowsColour(kMonitorWidth / 2, kMonitorHeight / 2, e.colour);
    // Upright: 640 wide and the full height, its upper half above its lower half.
    if (auto upper = ShowsColour(kMonitorWidth / 2, kMonitorHeight / 4, e.colour); !upper) return upper;
    if (auto lower = ShowsColour(kMonitorWidth / 2, kMonitorHeight * 3 / 4, e.lower); !lower) return lower;
    return ShowsColour(kMonitorWidth / 2 - 360, kMonitorHeight / 2, Qt::black);
  }
  // The score in the lower right corner: white text on the dark panel over the picture.
  ::testing::AssertionResult ShowsScore() {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (std::chrono::steady_clock::now() < deadline) {
      const QImage corner = desktop_->Grab(QRect(At(kMonitorWidth - 330, kMonitorHeight - 260), QSize(300, 230)));
      int white = 0;
      for (int y = 0; y < corner.height(); ++y)
        for (int x = 0; x < corner.width(); ++x) white += test::Near(corner.pixelColor(x, y), Qt::white, 20);
      if (white > 500) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(50ms);
    }
    return ::testing::AssertionFailure() << "no score in the audience's lower right corner";
  }

  std::string Content(const char* name) const {
    QFile file(folder_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<no file>");
  }
  ::testing::AssertionResult Holds(const char* name, const std::string& expected) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    std::string content;
    while (std::chrono::steady_clock::now() < deadline) {
      content = Content(name);
      if (content == expected) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(50ms);
    }
    return ::testing::AssertionFailure() << name << " holds \"" << content << "\"";
  }

  // How many pixels of an area of the audience monitor are near a colour.
  int CountNear(QRect area, QColor colour, int tolerance = 20) const {
    const QImage image = desktop_->Grab(area.translated(audience_.rect.topLeft()));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += test::Near(image.pixelColor(x, y), colour, tolerance);
    return count;
  }
  // Waits until an area of the audience monitor holds at least `least` pixels near a colour.
  ::testing::AssertionResult ShowsInArea(QRect area, QColor colour, int least, const char* what) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    int count = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      count = CountNear(area, colour);
      if (count >= least) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(50ms);
    }
    return ::testing::AssertionFailure() << what << ": " << count << " pixels near " << colour.name().toStdString()
                                         << ", not " << least;
  }

  static std::string ResultLine(int entry, const std::string& results) {
    const TestEntry& e = kEntries[entry - 1];
    const auto field = [](std::string text) {
      if (text.find_first_of(",\"") == std::string::npos) return text;
      std::string quoted = "\"";
      for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
      return quoted + "\"";
    };
    return std::string(e.id) + "," + field(e.title) + "," + field(e.author) + ",Camera Club,Open,e" +
           std::to_string(entry) + ".jpg," + results + "\r\n";
  }

  static inline bool monitorsSet_ = false;
  int judge_[3] = {};
  int operator_ = 0;
  X11Desktop::Window main_;
  X11Desktop::Window audience_;
  // The console's command line, with the entry list.
  QStringList arguments_{"--input=x11"};
};

TEST_F(CompetitionRunTest, SixEntriesOnTheSecondMonitorThroughARevokeAndAKill) {
  const std::string header = "Entry,Title,Author,Club,Category,File,Score,J1,J2,J3,Rank,Award,Accepted\r\n";
  ASSERT_NO_FATAL_FAILURE(StartWithTheFileChosen());
  ASSERT_NO_FATAL_FAILURE(FindWindows());
  EXPECT_TRUE(ShowsColour(kMonitorWidth / 2, kMonitorHeight / 2, Qt::black)) << "nothing before the evening starts";
  Screenshot("competition-1-entries");
  ASSERT_NO_FATAL_FAILURE(CloseEntries());

  ASSERT_NO_FATAL_FAILURE(BindKeypadsAndStart(true, "Picture 1 : Waiting for vote (1-10)"));
  EXPECT_TRUE(ShowsEntry(1));
  Screenshot("competition-2-first-vote-open");
  ASSERT_NO_FATAL_FAILURE(Vote(1, 7, 8, 9, "8.0"));
  EXPECT_TRUE(ShowsScore());
  EXPECT_TRUE(ShowsEntry(1)) << "the score over the entry voted";
  Screenshot("competition-3-first-score");

  // The operator's B blacks the audience out, and brings it back.
  Type(operator_, {Key(KEY_B)});
  EXPECT_TRUE(ShowsColour(kMonitorWidth / 2, kMonitorHeight / 2, Qt::black));
  Type(operator_, {Key(KEY_B)});
  EXPECT_TRUE(ShowsEntry(1));

  ASSERT_NO_FATAL_FAILURE(NextVote(2));
  EXPECT_TRUE(ShowsEntry(2));
  ASSERT_NO_FATAL_FAILURE(Vote(2, 5, 5, 6, "5.3"));
  ASSERT_NO_FATAL_FAILURE(NextVote(3));
  EXPECT_TRUE(ShowsEntry(3)) << "turned upright by its EXIF orientation";
  Screenshot("competition-4-upright");
  ASSERT_NO_FATAL_FAILURE(Vote(3, 2, 3, 4, "3.0"));
  // The third vote autosaves: the results file goes with the history file.
  EXPECT_TRUE(Holds("night.csv", "1, 8.0, 7, 8, 9\r\n2, 5.3, 5, 5, 6\r\n3, 3.0, 2, 3, 4\r\n"));
  EXPECT_TRUE(Holds("night-results.csv", header + ResultLine(1, "8.0,7,8,9,1,,") + ResultLine(2, "5.3,5,5,6,2,,") +
                                             ResultLine(3, "3.0,2,3,4,3,,") + ResultLine(4, ",,,,,,") +
                                             ResultLine(5, ",,,,,,") + ResultLine(6, ",,,,,,")));

  // Revoked: back to the third entry, which is voted again.
  ASSERT_NO_FATAL_FAILURE(NextVote(4));
  EXPECT_TRUE(ShowsEntry(4));
  ClickControl(main_, IDD_JUREX_DIALOG, IDC_REVOKE_LAST_VOTE);
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kRevokeCaption, kRevokeQuestion));
  ASSERT_TRUE(Shows("status: Picture 3 : Waiting for vote (1-10)"));
  EXPECT_TRUE(ShowsEntry(3)) << "a revoke goes back one entry";
  Screenshot("competition-5-revoked");
  ASSERT_NO_FATAL_FAILURE(Vote(3, 9, 9, 9, "9.0"));
  ASSERT_NO_FATAL_FAILURE(NextVote(4));
  EXPECT_TRUE(ShowsEntry(4));
  ASSERT_NO_FATAL_FAILURE(Vote(4, 6, 7, 8, "7.0"));
  ASSERT_NO_FATAL_FAILURE(NextVote(5));
  EXPECT_TRUE(ShowsEntry(5));
  Type(judge_[0], {KeypadDigit(4)});  // a judge has cast when the console dies
  std::this_thread::sleep_for(300ms);
  Console().Kill();

  // Started again: the run and its competition are taken up.
  ASSERT_NO_FATAL_FAILURE(StartConsole(arguments_));
  ASSERT_NO_FATAL_FAILURE(ClickMessageBoxButton(kRestoreCaption, RestoreQuestionText(4, kSomeTime),
                                                MessageBoxKind::kQuestion, MessageBoxButtonRole::kYes));
  const auto options = desktop_->WaitFor(kOptionsTitle, kWait);
  ASSERT_TRUE(options) << Console().Transcript();
  ClickControl(*options, IDD_STARTUP_OPTIONS, kIdOk);
  ASSERT_NO_FATAL_FAILURE(FindWindows());
  ASSERT_NO_FATAL_FAILURE(BindKeypadsAndStart(false, "Picture 5 : Waiting for vote (1-10)"));
  EXPECT_TRUE(ShowsEntry(5)) << "the coupling is back: the fifth entry for the fifth vote";
  Screenshot("competition-6-restored");
  ASSERT_NO_FATAL_FAILURE(Vote(5, 8, 8, 9, "8.3"));
  ASSERT_NO_FATAL_FAILURE(NextVote(6));
  EXPECT_TRUE(ShowsEntry(6));
  ASSERT_NO_FATAL_FAILURE(Vote(6, 4, 5, 9, "6.0"));
  EXPECT_TRUE(ShowsScore());
  Screenshot("competition-7-last-score");

  ClickControl(main_, IDD_JUREX_DIALOG, IDC_EXIT);
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kExitCaption, kExitQuestion));
  int exitCode = -1;
  ASSERT_TRUE(Console().WaitForExit(kWait, exitCode)) << "the console is still running";
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Content("night.csv"),
            "1, 8.0, 7, 8, 9\r\n2, 5.3, 5, 5, 6\r\n3, 9.0, 9, 9, 9\r\n4, 7.0, 6, 7, 8\r\n5, 8.3, 8, 8, 9\r\n"
            "6, 6.0, 4, 5, 9\r\n");
  EXPECT_EQ(Content("night-results.csv"),
            header + ResultLine(1, "8.0,7,8,9,3,,") + ResultLine(2, "5.3,5,5,6,6,,") + ResultLine(3, "9.0,9,9,9,1,,") +
                ResultLine(4, "7.0,6,7,8,4,,") + ResultLine(5, "8.3,8,8,9,2,,") + ResultLine(6, "6.0,4,5,9,5,,"));
}

TEST_F(CompetitionRunTest, AProjectorPluggedInLateAndOutAgainIsFollowed) {
  WriteSettings(3, false);
  ASSERT_TRUE(SetMonitors(false));
  ASSERT_NO_FATAL_FAILURE(StartConsole(arguments_));
  const auto options = desktop_->WaitFor(kOptionsTitle, 20s);
  ASSERT_TRUE(options) << Console().Transcript();
  ClickControl(*options, IDD_STARTUP_OPTIONS, kIdOk);
  const auto main = desktop_->WaitFor(kMainTitle, kWait);
  ASSERT_TRUE(main) << Console().Transcript();
  const auto placedAs = [this](const std::function<bool(const QRect&)>& expected) {
    for (int i = 0; i < 100; ++i) {
      const auto audience = desktop_->Find(kAudienceTitle);
      if (audience && expected(audience->rect)) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  };
  // One screen: an ordinary window beside the console, not over it.
  EXPECT_TRUE(placedAs([&](const QRect& r) { return r.width() < kMonitorWidth && !r.intersects(main->rect); }));
  Screenshot("competition-8-one-screen");
  ASSERT_TRUE(SetMonitors(true));
  const int consoleMonitor = main->rect.center().x() < kMonitorWidth ? 0 : 1;
  const QRect other((1 - consoleMonitor) * kMonitorWidth, 0, kMonitorWidth, kMonitorHeight);
  EXPECT_TRUE(placedAs([&](const QRect& r) { return r == other; })) << "full-screen on the monitor plugged in";
  // The console and the entry list (titles, authors) leave the audience's monitor.
  std::this_thread::sleep_for(300ms);
  for (const char* title : {kMainTitle, kEntriesTitle}) {
    const auto window = desktop_->Find(title);
    ASSERT_TRUE(window) << title;
    EXPECT_FALSE(window->rect.intersects(other)) << title << " on the audience's monitor";
  }
  Screenshot("competition-9-projector-in");
  const QRect console = desktop_->Find(kMainTitle)->rect;
  ASSERT_TRUE(SetMonitors(false));
  EXPECT_TRUE(placedAs([&](const QRect& r) { return r.width() < kMonitorWidth && !r.intersects(console); }))
      << "back beside the console";
  ASSERT_TRUE(SetMonitors(true));  // as the suite's other tests expect
}

TEST_F(CompetitionRunTest, AnEveningAsTheGuideShowsIt) {
  // Four entries as a club lists them: the third picture is not there, the fourth has no title.
  const QColor harbourHills(30, 40, 56);
  const QColor pineHills(30, 90, 40);
  ASSERT_TRUE(Landscape(QColor(245, 168, 106), QColor(90, 60, 120), QColor(255, 230, 160), harbourHills)
                  .save(folder_.filePath("harbour.jpg"), "JPEG", 92));
  ASSERT_TRUE(Landscape(QColor(120, 170, 230), QColor(210, 230, 250), QColor(255, 255, 225), pineHills)
                  .save(folder_.filePath("pines.jpg"), "JPEG", 92));
  ASSERT_TRUE(Landscape(QColor(232, 208, 160), QColor(200, 150, 100), QColor(255, 245, 210), QColor(160, 112, 64))
                  .save(folder_.filePath("dunes.jpg"), "JPEG", 92));
  ASSERT_TRUE(test::WriteBytes(folder_.filePath("evening.csv"),
                               "Entry;Title;Author;Club;Category;File\r\n"
                               "101;Harbour at Dawn;Ann Lee;Camera Club;Open;harbour.jpg\r\n"
                               "102;Pine Ridge;Bo Ng;Photo Circle;Nature;pines.jpg\r\n"
                               "103;Night Market;Cy Dee;Camera Club;Open;market.jpg\r\n"
                               "104;;Di Fox;Photo Circle;Nature;dunes.jpg\r\n"));
  WriteSettings(3, false);
  ASSERT_NO_FATAL_FAILURE(StartConsole({"--input=x11", "--entries=" + folder_.filePath("evening.csv")}));
  const auto options = desktop_->WaitFor(kOptionsTitle, 20s);
  ASSERT_TRUE(options) << Console().Transcript();
  ClickControl(*options, IDD_STARTUP_OPTIONS, kIdOk);
  ASSERT_NO_FATAL_FAILURE(FindWindows());

  // The operator's list, its thumbnails decoded; then the title and author after the vote (the
  // second box of the row above the audience screen's, which is at the window's bottom).
  const auto entries = desktop_->WaitFor(kEntriesTitle, kWait);
  ASSERT_TRUE(entries);
  ScreenshotWindow("competition-guide-entries", kEntriesTitle, 1500ms);
  desktop_->Click(entries->rect.bottomLeft() + QPoint(260, -52));
  ASSERT_NO_FATAL_FAILURE(CloseEntries());

  ASSERT_NO_FATAL_FAILURE(BindKeypadsAndStart(true, "Picture 1 : Waiting for vote (1-10)"));
  // The letterboxed picture: 1280 x 853 from y 85; the hills fill its lower part.
  EXPECT_TRUE(ShowsColour(640, 832, harbourHills));
  // The judges' strip at the bottom middle: judge 1 done (filled green), judge 2 still waiting.
  Type(judge_[0], {KeypadDigit(7)});
  const QColor done(0x5C, 0xFF, 0x5C);
  EXPECT_TRUE(ShowsColour(572, 932, done)) << "judge 1's mark in the strip";
  EXPECT_LT(CountNear(QRect(630, 922, 20, 20), done), 10) << "judge 2 is not done";
  ScreenshotWindow("competition-guide-voting", kAudienceTitle);
  Type(judge_[1], {KeypadDigit(8)});
  Type(judge_[2], {KeypadDigit(9)});
  ASSERT_TRUE(Shows("status: Picture 1 : Score 8.0"));
  EXPECT_TRUE(ShowsScore());
  EXPECT_TRUE(ShowsInArea(QRect(20, 740, 420, 200), Qt::white, 300, "the title and author in the lower left"));
  ScreenshotWindow("competition-guide-score", kAudienceTitle);

  ASSERT_NO_FATAL_FAILURE(NextVote(2));
  EXPECT_TRUE(ShowsColour(640, 832, pineHills));
  ASSERT_NO_FATAL_FAILURE(Vote(2, 5, 6, 7, "6.0"));
  // The third entry's picture is missing: its placeholder, grey with the entry's id.
  ASSERT_NO_FATAL_FAILURE(NextVote(3));
  const QColor placeholder(45, 45, 45);
  EXPECT_TRUE(ShowsColour(300, 200, placeholder));
  ScreenshotWindow("competition-guide-placeholder", kAudienceTitle);

  // A special vote has a slide of its own, and leaves the entries where they were.
  ClickControl(main_, IDD_JUREX_DIALOG, IDC_IN_OUT);
  ASSERT_TRUE(Shows("status: Special Vote 1 : Waiting for IN(Ins)/OUT(Del)"));
  EXPECT_TRUE(ShowsColour(100, 100, QColor(28, 30, 36))) << "the special vote's slide";
  Type(judge_[0], {Key(KEY_INSERT)});
  Type(judge_[1], {Key(KEY_DELETE)});
  Type(judge_[2], {Key(KEY_INSERT)});
  ASSERT_TRUE(Shows("status: Special Vote 1 : Score IN"));
  EXPECT_TRUE(ShowsInArea(QRect(440, 480, 400, 300), done, 2000, "IN in green"));
  ScreenshotWindow("competition-guide-special", kAudienceTitle);
  Type(operator_, {Key(KEY_SPACE)});
  ASSERT_TRUE(Shows("status: Special Vote 2 : Waiting for IN(Ins)/OUT(Del)"));
  ClickControl(main_, IDD_JUREX_DIALOG, IDC_NUMERIC);
  ASSERT_TRUE(Shows("status: Picture 1 : Waiting for vote (1-10)"));
  EXPECT_TRUE(ShowsColour(300, 200, placeholder)) << "back to numeric votes: still the third entry";
}

// The colour of the picture of entry i (0-based) of the evening of twelve.
QColor TwelveColour(std::size_t i) { return QColor::fromHsv(static_cast<int>(i) * 30, 200, 220); }

class ResultsRunTest : public CompetitionRunTest {
 protected:
  void SetUp() override {
    CompetitionRunTest::SetUp();
    if (HasFatalFailure()) return;
    const auto quoted = [](const char* text) { return "\"" + QString(text).replace("\"", "\"\"") + "\""; };
    QByteArray list = "Entry,Title,Author,Club,Category,File\r\n";
    for (std::size_t i = 0; i < test::TwelveEntries().size(); ++i) {
      const test::TwelveEntry& e = test::TwelveEntries()[i];
      const QString file = QString("%1.jpg").arg(e.id);
      ASSERT_TRUE(test::WriteSolidPicture(folder_.filePath(file), TwelveColour(i), QSize(640, 400)));
      list += QString("%1,%2,%3,%4,%5,%6\r\n")
                  .arg(e.id, quoted(e.title), quoted(e.author), e.club, e.category, file)
                  .toUtf8();
    }
    ASSERT_TRUE(test::WriteBytes(folder_.filePath("twelve.csv"), list));
    arguments_ = {"--input=x11", "--entries=" + folder_.filePath("twelve.csv")};
  }

  ::testing::AssertionResult ShowsTwelve(std::size_t i) {
    return ShowsColour(kMonitorWidth / 2, kMonitorHeight / 2, TwelveColour(i));
  }
  // Pixels of the award's gold in a region of the audience monitor (a round's mark, an award).
  ::testing::AssertionResult ShowsGold(const QRect& region) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (std::chrono::steady_clock::now() < deadline) {
      const QImage area = desktop_->Grab(QRect(At(region.x(), region.y()), region.size()));
      int gold = 0;
      for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) gold += test::Near(area.pixelColor(x, y), QColor(0xFF, 0xD7, 0x5C), 30);
      if (gold > 100) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(50ms);
    }
    return ::testing::AssertionFailure() << "no gold in the audience's region";
  }

  void ClickResults(const std::string& control) {
    const auto results = desktop_->Find(kResultsTitle);
    ASSERT_TRUE(results) << "the results window is not up";
    const ControlSpot spot = ResultsControl(results->rect.size(), control);
    ASSERT_FALSE(spot.centre.isNull()) << control;
    desktop_->Click(results->rect.topLeft() + spot.centre);
    std::this_thread::sleep_for(200ms);
  }
  // Keys typed into a dialog of the console (the server's own keyboard) once it is up and has the
  // pointer over it.
  void TypeInto(const char* title, const std::vector<unsigned>& keys) {
    const auto dialog = desktop_->WaitFor(title, kWait);
    ASSERT_TRUE(dialog) << title << "\n" << Console().Transcript();
    desktop_->MoveTo(dialog->rect.center());
    std::this_thread::sleep_for(500ms);
    for (unsigned key : keys) TypeCore({key});
  }
  static void AddWords(std::vector<unsigned>& keys, const std::string& words) {
    for (char c : words) keys.push_back(c == ' ' ? Key(KEY_SPACE) : Letter(c));
  }
};

TEST_F(ResultsRunTest, TwelveEntriesATieBreakRoundAwardsACorrectionAndTheReport) {
  ASSERT_NO_FATAL_FAILURE(StartWithTheFileChosen());
  ASSERT_NO_FATAL_FAILURE(FindWindows());
  ASSERT_NO_FATAL_FAILURE(CloseEntries());
  ASSERT_NO_FATAL_FAILURE(BindKeypadsAndStart(true, "Picture 1 : Waiting for vote (1-10)"));
  const char* scores[] = {"8.7", "7.3", "8.0", "7.3", "6.0", "5.3", "9.0", "7.3", "6.3", "7.7", "5.0", "6.0"};
  for (int i = 0; i < 12; ++i) {
    if (i > 0) {
      ASSERT_NO_FATAL_FAILURE(NextVote(i + 1));
    }
    EXPECT_TRUE(ShowsTwelve(static_cast<std::size_t>(i)));
    const std::array<int, 3>& v = test::TwelveEntries()[static_cast<std::size_t>(i)].votes;
    ASSERT_NO_FATAL_FAILURE(Vote(i + 1, v[0], v[1], v[2], scores[i]));
  }

  // The results, from the console's menu (a right click on the window); the cut-off after the third
  // place in Open, where E2 and E4 are tied at =3.
  const QPoint menuAt = main_.rect.topLeft() + QPoint(12, 12);
  desktop_->Click(menuAt, 3);
  std::this_thread::sleep_for(500ms);
  Screenshot("results-0-menu");
  desktop_->Click(menuAt + MenuItem({"Open Entry List...", "Open Entries Folder...", "Show Entries",
                                     "Results of the Evening...", "Blackout Audience Screen (B)", "Judges' Phones...",
                                     "", "About Jurex..."},
                                    3));
  const auto results = desktop_->WaitFor(kResultsTitle, kWait);
  ASSERT_TRUE(results) << Console().Transcript();
  std::this_thread::sleep_for(300ms);
  Screenshot("results-1-window");
  ASSERT_NO_FATAL_FAILURE(ClickResults("cutoff-down"));  // from the last award place, 4, to 3
  ASSERT_NO_FATAL_FAILURE(ClickResults("offerRound"));
  ASSERT_NO_FATAL_FAILURE(ClickMessageBoxButton(
      texts::kRoundCaption, texts::TieBreakQuestion({"E2 \"Forest\"", "E4 \"Dunes\""}, "=3", 3, "Open"),
      MessageBoxKind::kQuestion, MessageBoxButtonRole::kYes));

  // The round: only the tied entries, on the audience screen, voted with the keypads.
  ASSERT_NO_FATAL_FAILURE(NextVote(13));
  EXPECT_TRUE(ShowsTwelve(1)) << "E2 voted again";
  EXPECT_TRUE(ShowsGold(QRect(20, 20, 400, 80))) << "marked as the tie-break round";
  Screenshot("results-2-round-vote");
  ASSERT_NO_FATAL_FAILURE(Vote(13, 8, 8, 8, "8.0"));
  ASSERT_NO_FATAL_FAILURE(NextVote(14));
  EXPECT_TRUE(ShowsTwelve(3)) << "then E4, and no other";
  ASSERT_NO_FATAL_FAILURE(Vote(14, 7, 7, 7, "7.0"));

  // The awards by rank; E11's score corrected (the last row of the table: Nature's lowest).
  ASSERT_NO_FATAL_FAILURE(ClickResults("awardsByRank"));
  desktop_->Click(results->rect.topLeft() + ResultsRow(results->rect.size(), 13).centre);
  std::this_thread::sleep_for(200ms);
  ASSERT_NO_FATAL_FAILURE(ClickResults("correct"));
  std::vector<unsigned> correction{Key(KEY_TAB), Key(KEY_8), Key(KEY_TAB), Key(KEY_TAB)};
  AddWords(correction, "keyed five for eight");
  correction.push_back(Key(KEY_ENTER));
  ASSERT_NO_FATAL_FAILURE(TypeInto(kCorrectionTitle, correction));
  ASSERT_TRUE(desktop_->WaitGone(kCorrectionTitle, kWait)) << "the correction was not taken";

  // The names, and acceptances of half of each category at most.
  ASSERT_NO_FATAL_FAILURE(ClickResults("settings"));
  std::vector<unsigned> names;
  AddWords(names, "spring salon");
  for (const char* judge : {"mary", "tom", "sue"}) {
    names.push_back(Key(KEY_TAB));
    AddWords(names, judge);
  }
  for (unsigned key : {Key(KEY_TAB), Key(KEY_TAB), Key(KEY_DOWN), Key(KEY_TAB), Key(KEY_5), Key(KEY_0), Key(KEY_ENTER)})
    names.push_back(key);
  ASSERT_NO_FATAL_FAILURE(TypeInto(kNamesTitle, names));
  ASSERT_TRUE(desktop_->WaitGone(kNamesTitle, kWait));
  std::this_thread::sleep_for(300ms);
  Screenshot("results-3-decided");
  ScreenshotWindow("results-guide-window", kResultsTitle);

  // The report, beside the history file.
  ASSERT_NO_FATAL_FAILURE(ClickResults("export"));
  ASSERT_NO_FATAL_FAILURE(TypeIntoFileDialog("report", kExportTitle));
  const auto written = [this](const char* name) {
    for (int i = 0; i < 100 && !QFile::exists(folder_.filePath(name)); ++i) std::this_thread::sleep_for(100ms);
    return QFile::exists(folder_.filePath(name));
  };
  ASSERT_TRUE(written("report.pdf")) << Console().Transcript();
  ASSERT_TRUE(written("report.html"));

  // The review and the reveal from the operator's keys: R, arrows, O, G; A.
  Type(operator_, {Letter('r')});
  EXPECT_TRUE(ShowsTwelve(0)) << "the review starts at the first entry";
  Type(operator_, {Key(KEY_RIGHT)});
  EXPECT_TRUE(ShowsTwelve(1));
  Type(operator_, {Letter('o')});
  EXPECT_TRUE(ShowsTwelve(6)) << "by score: E7's 9.0 first";
  Screenshot("results-4-review");
  Type(operator_, {Letter('g')});
  EXPECT_TRUE(ShowsColour(168, 222, TwelveColour(6))) << "the grid's first thumbnail";
  EXPECT_TRUE(ShowsColour(168 + 315, 222, TwelveColour(0))) << "then E1's 8.7";
  Screenshot("results-5-grid");
  Type(operator_, {Letter('r')});
  EXPECT_TRUE(ShowsTwelve(3)) << "back to the last vote's picture";
  Type(operator_, {Letter('a')});
  EXPECT_TRUE(ShowsColour(20, 20, QColor(28, 30, 36))) << "the reveal opens with Open's title";
  Type(operator_, {Key(KEY_RIGHT)});
  EXPECT_TRUE(ShowsTwelve(3)) << "HC first: E4";
  EXPECT_TRUE(ShowsGold(QRect(kMonitorWidth / 2 - 200, 100, 400, 150))) << "its award over the picture";
  Screenshot("results-6-reveal");
  ScreenshotWindow("results-guide-reveal", kAudienceTitle);
  for (std::size_t shown : {1u, 2u, 0u}) {  // 3rd, 2nd, 1st
    Type(operator_, {Key(KEY_RIGHT)});
    EXPECT_TRUE(ShowsTwelve(shown));
  }
  Type(operator_, {Letter('a')});

  // The results window closed, off the console's buttons.
  ASSERT_NO_FATAL_FAILURE(ClickResults("close"));
  ASSERT_TRUE(desktop_->WaitGone(kResultsTitle, kWait));
  ClickControl(main_, IDD_JUREX_DIALOG, IDC_EXIT);
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kExitCaption, kExitQuestion));
  int exitCode = -1;
  ASSERT_TRUE(Console().WaitForExit(kWait, exitCode)) << "the console is still running";
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Content("night-results.csv"), test::kTwelveResultsFile);
  const std::string history = Content("night.csv");
  const std::string roundVotes = "12, 6.0, 6, 6, 6\r\n13, 8.0, 8, 8, 8\r\n14, 7.0, 7, 7, 7\r\n";
  EXPECT_TRUE(history.size() > roundVotes.size() &&
              history.compare(history.size() - roundVotes.size(), std::string::npos, roundVotes) == 0)
      << "the history keeps the round's votes as cast:\n" << history;

  // The report's PDF, read back as text; its first page as a picture beside the screenshots.
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is missing: install poppler-utils (scripts/setup.sh)";
  QProcess read;
  read.start(pdftotext, {"-layout", folder_.filePath("report.pdf"), "-"});
  ASSERT_TRUE(read.waitForFinished(30000));
  QStringList lines;
  // The PDF's fonts join letters such as "fi" into one glyph, which the text gives back as one
  // character: compatibility decomposition undoes it.
  const QString text = QString::fromUtf8(read.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
  for (const QString& line : text.split('\n')) lines << line.simplified();
  const auto has = [&lines](const char* line) { return lines.contains(QString::fromUtf8(line)); };
  const auto hasLine = [&lines](const std::function<bool(const QString&)>& wanted) {
    return std::any_of(lines.begin(), lines.end(), wanted);
  };
  for (const char* line : {"spring salon - Results", "Rank Entry Title Author Club Score J1 J2 J3 Tie-break Award Accepted",
                           "Acceptances: 3 of 6 (50 %), threshold 7.3", "Ann Lee 2 14.7 1 1st",
                           "Camera Club 3 22.7 2 1st, 2nd", "Photo Society 3 21.0 2 2nd, 3rd",
                           "=5 E2 Forest Bo Ng Open 7.3 3rd", "12 E6 Ember Bo Ng Open 5.3",
                           "Round 1, Open, across place 3: E2 \"Forest\" 8.0 and E4 \"Dunes\" 7.0"})
    EXPECT_TRUE(has(line)) << line;
  EXPECT_TRUE(hasLine([](const QString& l) {
    return l.startsWith("Date: ") && l.endsWith("Judges: J1 mary, J2 tom, J3 sue Entries: 12 entries in 2 categories");
  }));
  // Each entry's row as the evening's own report test has it, and the correction's trail.
  for (const test::ReportRow& row : test::kTwelveReportRows)
    EXPECT_TRUE(hasLine([&row](const QString& l) { return l.startsWith(row.start) && l.endsWith(row.end); }))
        << row.start << "..." << row.end;
  EXPECT_TRUE(hasLine([](const QString& l) {
    return l.endsWith(" E11 Lichen 5.0 (5, 5, 5) 6.0 (5, 8, 5) keyed five for eight");
  })) << "the correction's trail";
  if (const char* shots = std::getenv("JUREX_E2E_SCREENSHOTS")) {
    QProcess page;
    page.start(QStandardPaths::findExecutable("pdftoppm"),
               {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", folder_.filePath("report.pdf"),
                QString(shots) + "/results-7-report-page-1"});
    page.waitForFinished(30000);
    QFile::copy(folder_.filePath("report.pdf"), QString(shots) + "/results-report.pdf");
  }
}

}  // namespace
}  // namespace jurex
