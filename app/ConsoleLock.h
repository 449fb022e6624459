#pragma once
// One console per user at a time. A lock file (QLockFile) beside the user's vote journal is taken
// before the journal is read and held while the console runs; a lock left by a console that died
// (its process gone) is recovered, one held by a live console never is, however old. The console
// holding the lock listens on a local socket of the user's own (beside the lock on Linux, a pipe
// open to this user alone on Windows) for one fixed request, to show its window; a second start
// sends that request and nothing else, and nothing the peer sends is used beyond comparing it.
#include <functional>
#include <memory>
#include <string>

#include <QObject>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class QWidget;

namespace jurex {

class ConsoleLock : public QObject {
  Q_OBJECT

 public:
  enum class Outcome {
    kTaken,           // this console is the one: it holds the lock (and listens for a second start)
    kHeldByAnother,   // another console of this user is running
    kUnavailable,     // the lock file cannot be made here (the folder cannot be written)
  };

  // folder: the vote journal's folder (made when missing).
  explicit ConsoleLock(std::string folder);
  ~ConsoleLock() override;
  ConsoleLock(const ConsoleLock&) = delete;
  ConsoleLock& operator=(const ConsoleLock&) = delete;

  // Takes the lock without waiting. The lock file is readable by its owner only.
  Outcome Take();
  // After kHeldByAnother: asks the running console to show its window; true when the request was
  // delivered. On Windows the running console is first allowed to take the foreground.
  bool AskRunningConsoleToFront();

  // Runs in the console that holds the lock when a second start asks it to show its window.
  void SetFrontRequestHandler(std::function<void()> handler) { m_onFrontRequest = std::move(handler); }

  // The lock file's path, and the name the running console listens on.
  std::string LockPath() const;
  QString ServerName() const;
  // The request a second start sends.
  static const char* FrontRequest();

 private:
  void Listen();
  void Serve(QLocalSocket* peer);

  std::string m_folder;
  std::unique_ptr<QLockFile> m_lock;
  QLocalServer* m_server = nullptr;
  std::function<void()> m_onFrontRequest;
};

// Brings the console to the front: its main window (none before it exists), and above it the box
// or dialog that is open; a minimised window is shown again.
void BringConsoleToFront(QWidget* mainWindow);

}  // namespace jurex
