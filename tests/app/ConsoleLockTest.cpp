// One console per user: the lock beside the journal is taken once, refused to a second holder while
// the first lives, recovered from a console that died, readable by its owner only; the running
// console shows its window for the fixed request of a second start and for nothing else.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "app/ConsoleLock.h"
#include "tests/support/QtTestApp.h"

namespace jurex::test {
namespace {

class ConsoleLockTest : public ::testing::Test {
 protected:
  std::string Folder() const { return dir.filePath("data/jurex").toStdString(); }

  // Lets the event loop run until done() or the time is up.
  static bool RunUntil(const std::function<bool()>& done, int milliseconds = 3000) {
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(5);
    }
    return done();
  }

  QApplication& app = testing::QtTestApp();
  QTemporaryDir dir;
};

TEST_F(ConsoleLockTest, TakenOnceAndRefusedToASecondWhileTheFirstHoldsIt) {
  ConsoleLock first(Folder());
  ASSERT_EQ(first.Take(), ConsoleLock::Outcome::kTaken);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(first.LockPath())));
  EXPECT_EQ(first.LockPath(), Folder() + "/console.lock");
  {
    ConsoleLock second(Folder());
    EXPECT_EQ(second.Take(), ConsoleLock::Outcome::kHeldByAnother);
  }
  // The refused one left the lock as it was.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(first.LockPath())));
  ConsoleLock third(Folder());
  EXPECT_EQ(third.Take(), ConsoleLock::Outcome::kHeldByAnother);
}

TEST_F(ConsoleLockTest, ReleasedWhenTheConsoleEnds) {
  { ConsoleLock first(Folder());
    ASSERT_EQ(first.Take(), ConsoleLock::Outcome::kTaken); }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Folder() + "/console.lock")));
  ConsoleLock next(Folder());
  EXPECT_EQ(next.Take(), ConsoleLock::Outcome::kTaken);
}

#ifndef _WIN32
TEST_F(ConsoleLockTest, ALockLeftByAConsoleThatDiedIsRecoveredHoweverOld) {
  // The lock of a process that no longer runs, as a console killed with SIGKILL leaves it.
  QProcess gone;
  gone.start("true", {});
  ASSERT_TRUE(gone.waitForFinished(5000));
  const qint64 deadPid = gone.processId() > 0 ? gone.processId() : 999999;
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Folder())));
  QFile stale(QString::fromStdString(Folder() + "/console.lock"));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write(QByteArray::number(deadPid) + "\njurex\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  stale.close();
  // A day old: the age alone decides nothing.
  ASSERT_TRUE(stale.open(QIODevice::ReadWrite));
  ASSERT_TRUE(stale.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
  stale.close();

  ConsoleLock lock(Folder());
  EXPECT_EQ(lock.Take(), ConsoleLock::Outcome::kTaken);
}

TEST_F(ConsoleLockTest, TheLockOfALiveConsoleIsNeverTakenHoweverOld) {
  ConsoleLock first(Folder());
  ASSERT_EQ(first.Take(), ConsoleLock::Outcome::kTaken);
  QFile lock(QString::fromStdString(first.LockPath()));
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
  lock.close();
  ConsoleLock second(Folder());
  EXPECT_EQ(second.Take(), ConsoleLock::Outcome::kHeldByAnother);
}

TEST_F(ConsoleLockTest, TheLockIsTheOwnersAlone) {
  const mode_t old = umask(022);
  ConsoleLock lock(Folder());
  ASSERT_EQ(lock.Take(), ConsoleLock::Outcome::kTaken);
  umask(old);
  struct stat status {};
  ASSERT_EQ(stat(lock.LockPath().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  // The umask of the process is as it was.
  const mode_t now = umask(old);
  EXPECT_EQ(now, old);
}
#endif

TEST_F(ConsoleLockTest, AFolderThatCannotBeMadeLeavesTheConsoleWithoutALock) {
  QFile blocker(dir.filePath("data"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ConsoleLock lock(Folder());
  EXPECT_EQ(lock.Take(), ConsoleLock::Outcome::kUnavailable);
}

TEST_F(ConsoleLockTest, ASecondStartAsksTheRunningConsoleToTheFront) {
  ConsoleLock running(Folder());
  ASSERT_EQ(running.Take(), ConsoleLock::Outcome::kTaken);
  int shown = 0;
  running.SetFrontRequestHandler([&] { ++shown; });

  ConsoleLock second(Folder());
  ASSERT_EQ(second.Take(), ConsoleLock::Outcome::kHeldByAnother);
  // The request is delivered while the running console's event loop is busy elsewhere: it waits.
  EXPECT_TRUE(second.AskRunningConsoleToFront());
  EXPECT_TRUE(RunUntil([&] { return shown == 1; }));
  RunUntil([] { return false; }, 200);
  EXPECT_EQ(shown, 1);
}

TEST_F(ConsoleLockTest, NothingButTheFixedRequestShowsTheWindow) {
  ConsoleLock running(Folder());
  ASSERT_EQ(running.Take(), ConsoleLock::Outcome::kTaken);
  int shown = 0;
  running.SetFrontRequestHandler([&] { ++shown; });
  const std::string request = ConsoleLock::FrontRequest();
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"another request", "jurex: quit\n"},
      {"the request cut short", QByteArray::fromStdString(request.substr(0, request.size() - 1))},
      {"nothing at all", ""},
      {"a flood", QByteArray(1 << 16, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLocalSocket peer;
    peer.connectToServer(running.ServerName());
    ASSERT_TRUE(peer.waitForConnected(2000));
    peer.write(c.bytes);
    peer.flush();
    // The running console drops the peer: at once for a wrong request, after its wait otherwise.
    EXPECT_TRUE(RunUntil([&] { return peer.state() == QLocalSocket::UnconnectedState; }, 4000));
    EXPECT_EQ(shown, 0);
  }
  // The right request afterwards still works: nothing stuck.
  ConsoleLock second(Folder());
  ASSERT_EQ(second.Take(), ConsoleLock::Outcome::kHeldByAnother);
  EXPECT_TRUE(second.AskRunningConsoleToFront());
  EXPECT_TRUE(RunUntil([&] { return shown == 1; }));
}

}  // namespace
}  // namespace jurex::test
