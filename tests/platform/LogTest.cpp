// The log: its file kept to a bounded size, its folder, its lines, the handler that feeds it, and
// the message boxes and file dialogs it records.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include "core/Types.h"
#include "platform/Log.h"
#include "platform/LogCategories.h"
#include "platform/LogFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/ScriptedPrompts.h"

namespace jurex {
namespace {

using testing::LogCapture;

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rotation test. At 20 bytes a line, five lines fill the 100-byte cap exactly, so every sixth
// append moves the file aside first.
TEST(RotatingLogFile, KeepsTheNewestLinesWholeAndAFewOlderFiles) {
  QTemporaryDir folder;
  // 100 bytes a file, two older files kept: lines of 20 bytes with their line break.
  RotatingLogFile log(folder.path(), "jurex.log", 100, 2);
  ASSERT_TRUE(log.Open()) << log.Error().toStdString();
  QByteArray all;
  for (int i = 0; i < 23; ++i) {
    const QByteArray line = QByteArray("line ") + QByteArray::number(i).rightJustified(2, '0') + " of the log.";
    ASSERT_EQ(line.size() + 1, 20);
    ASSERT_TRUE(log.Append(line));
    all += line + '\n';
  }
  // Five lines fill a file: 23 lines leave 3 in jurex.log and 5 in each older file; the rest went.
  const QByteArray newest = ReadAll(log.Path());
  const QByteArray older1 = ReadAll(log.OlderPath(1));
  const QByteArray older2 = ReadAll(log.OlderPath(2));
  EXPECT_EQ(newest.size(), 60);
  EXPECT_EQ(older1.size(), 100);
  EXPECT_EQ(older2.size(), 100);
  EXPECT_FALSE(QFile::exists(log.OlderPath(3)));
  EXPECT_EQ(older2 + older1 + newest, all.right(260));
}

// Open must count the size of the file an earlier run left and append to it, not truncate it.
// Rotation is then judged on the combined size.
TEST(RotatingLogFile, GoesOnFromTheFileAnEarlierRunLeft) {
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath("jurex.log");
  {
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(QByteArray(90, 'x') + '\n');
  }
  RotatingLogFile log(folder.path(), "jurex.log", 100, 3);
  ASSERT_TRUE(log.Open());
  ASSERT_TRUE(log.Append("short"));  // 91 + 6 bytes still fit
  EXPECT_EQ(ReadAll(path), QByteArray(90, 'x') + "\nshort\n");
  ASSERT_TRUE(log.Append("one line too many"));  // would pass 100: the file moves aside first
  EXPECT_EQ(ReadAll(path), "one line too many\n");
  // The moved file keeps the earlier run's 91 bytes plus "short\n", 97 bytes in all, under the
  // cap.
  EXPECT_EQ(ReadAll(log.OlderPath(1)), QByteArray(90, 'x') + "\nshort\n");
}

// Three cases: the log path is a folder, the log's folder cannot be made, and a fresh nested
// folder.
TEST(RotatingLogFile, OpensNothingButARegularFileInAFolderItCanMake) {
  QTemporaryDir folder;
  const QDir dir(folder.path());
  ASSERT_TRUE(dir.mkpath("taken/jurex.log"));  // a folder where the file would be
  RotatingLogFile inTheWay(dir.filePath("taken"));
  EXPECT_FALSE(inTheWay.Open());
  // Only a fragment of the error is checked, so the message may carry more, such as the path.
  EXPECT_NE(inTheWay.Error().indexOf("not a regular file"), -1) << inTheWay.Error().toStdString();

  QFile plain(dir.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  RotatingLogFile underAFile(dir.filePath("plain/jurex"));  // its folder cannot be made
  EXPECT_FALSE(underAFile.Open());
  // After a failed Open, Append reports false instead of writing anywhere.
  EXPECT_FALSE(underAFile.Append("lost"));

  RotatingLogFile fresh(dir.filePath("state/jurex"));  // folders made as needed
  EXPECT_TRUE(fresh.Open());
  EXPECT_TRUE(fresh.Append("kept"));
  EXPECT_EQ(ReadAll(fresh.Path()), "kept\n");
}

// StateLogFolder takes the XDG_STATE_HOME value and the home folder. An empty or relative value
// falls back to home/.local/state, and "jurex" is appended in every case.
TEST(LogFolder, TheStateFolderOfTheUser) {
  struct Case {
    const char* xdgStateHome;
    const char* expected;
  } const cases[] = {
      {"", "/home/op/.local/state/jurex"},
      {"/var/lib/op-state", "/var/lib/op-state/jurex"},
      {"relative/state", "/home/op/.local/state/jurex"},  // not absolute: ignored, as the XDG rule says
  };
  // The input is printed with a failure, since the expected paths alone do not show which case
  // broke.
  for (const Case& c : cases)
    EXPECT_EQ(StateLogFolder(c.xdgStateHome, "/home/op").toStdString(), c.expected) << c.xdgStateHome;
}

TEST(LogLine, TimeWithItsOffsetLevelCategoryAndTheMessageOnOneLine) {
  // An offset of 3600 seconds is what prints as +01:00. The milliseconds are kept to three digits.
  const QDateTime when(QDate(2026, 12, 14), QTime(21, 5, 3, 123), QTimeZone(3600));
  // Line breaks and runs of spaces collapse to single spaces and both ends are trimmed, so a
  // padded multi-line message still makes exactly one log line.
  EXPECT_EQ(FormatLogLine(when, QtWarningMsg, "jurex.files", "\n  File Write Error  \n\n  on   disk  \n\n"),
            "2026-12-14T21:05:03.123+01:00 warning jurex.files: File Write Error on disk");
  // A null category is written as "default".
  EXPECT_EQ(FormatLogLine(when, QtInfoMsg, nullptr, "plain"), "2026-12-14T21:05:03.123+01:00 info default: plain");
  EXPECT_EQ(FormatLogLine(when, QtCriticalMsg, "qt.qpa.xcb", "x"), "2026-12-14T21:05:03.123+01:00 critical qt.qpa.xcb: x");
}

// A category named like Qt's own ("qt." prefix) checks that the handler records Qt's messages as
// well as the program's.
Q_LOGGING_CATEGORY(lcQtLike, "qt.jurex.test")

TEST(ScopedLog, TakesTheConsolesMessagesAndQtsAndGivesTheHandlerBack) {
  // Log output goes through Qt's message handler, so the application is made first.
  testing::QtTestApp();
  QString path;
  {
    LogCapture log;
    path = LogFilePath();
    // While a capture is live, LogFilePath names jurex.log inside the capture's folder.
    EXPECT_EQ(path, QDir(log.Folder()).filePath("jurex.log"));
    qCInfo(lcFiles) << "History saved";
    qCDebug(lcFiles) << "a debug line, off by default";
    qCWarning(lcQtLike) << "a warning of Qt's own";
    // Entries hold level, category and message without the time. The debug line is absent.
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"info jurex.files: History saved",
                                                       "warning qt.jurex.test: a warning of Qt's own"}));
  }
  // Once the capture is destroyed, LogFilePath is empty again.
  EXPECT_TRUE(LogFilePath().isEmpty());
  qCInfo(lcFiles) << "after the log ended";
  EXPECT_FALSE(QFile::exists(path));  // the capture's folder went with it, and nothing made it again
}

// A folder under a plain file cannot be made, so ScopedLog opens no file.
TEST(ScopedLog, WithoutAWritableFolderThereIsNoLogAndTheProgramGoesOn) {
  testing::QtTestApp();
  QTemporaryDir folder;
  QFile plain(QDir(folder.path()).filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const ScopedLog log(QDir(folder.path()).filePath("plain/jurex"));
  EXPECT_TRUE(LogFilePath().isEmpty());
  // Logging with no file must still return normally. The test expects nothing past this call.
  qCInfo(lcFiles) << "nowhere to go";
}

// The scripted prompts answer in place of real boxes, and each box and dialog must leave its line
// in the log.
TEST(PromptsLog, EveryBoxAsItOpensTheAnswersAndTheFilesChosen) {
  testing::QtTestApp();
  LogCapture log;
  ScriptedPrompts prompts;
  ScopedPrompts scoped(prompts);
  // Only the Yes/No box consumes an answer here.
  prompts.answers = {kIdNo};
  // The first save dialog gets a chosen file. The nullopt makes the second one come back
  // cancelled.
  prompts.files = {SaveFileChoice{"/shows/night.csv", "night.csv"}, std::nullopt};

  // The box text is trimmed and collapsed like any log line. The question icon logs at info level.
  EXPECT_EQ(Prompts().ShowMessageBox(nullptr, "\n  Are you sure you want to exit?  \n\n", "Exit",
                                     kMbIconQuestion | kMbYesNo),
            kIdNo);
  // The warning icon raises the line's level to warning. The two text lines join into one with a
  // single space.
  Prompts().ShowMessageBox(nullptr, "\n  The file could not be written.  \n  Disk full.  \n\n", "File Write Error",
                           kMbIconWarning);
  Prompts().ShowMessageBox(nullptr, "\n  Saved.  \n\n", "Saved", kMbOk | kMbIconInformation);
  SaveFileRequest request;
  request.title = "Save History as a CSV File";
  EXPECT_TRUE(Prompts().ShowSaveFileDialog(nullptr, request));
  EXPECT_FALSE(Prompts().ShowSaveFileDialog(nullptr, request));

  // An "Answered" line follows only the Yes/No box. Boxes with just OK log their opening alone,
  // and a cancelled dialog logs "cancelled" in place of a path.
  EXPECT_EQ(log.Entries(),
            (std::vector<std::string>{
                "info jurex.prompts: Message box \"Exit\": Are you sure you want to exit?",
                "info jurex.prompts: Answered No to \"Exit\"",
                "warning jurex.prompts: Message box \"File Write Error\": The file could not be written. Disk full.",
                "info jurex.prompts: Message box \"Saved\": Saved.",
                "info jurex.prompts: File dialog \"Save History as a CSV File\": chose /shows/night.csv",
                "info jurex.prompts: File dialog \"Save History as a CSV File\": cancelled",
            }));
}

}  // namespace
}  // namespace jurex
