#include "app/ConsoleLock.h"

#include <QApplication>
#include <QByteArray>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <QWidget>

#include "history/NativeFileSystem.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/un.h>
#endif

namespace jurex {
namespace {

constexpr char kRequest[] = "jurex: show the console\n";
constexpr int kRequestBytes = static_cast<int>(sizeof kRequest - 1);
// A peer that says nothing (or not all of the request) is dropped after this long.
constexpr int kPeerTimeoutMs = 2000;
constexpr int kAskTimeoutMs = 2000;

#ifndef _WIN32
// The lock file is created by QLockFile with the permissions 0666 less the umask: for the moment
// of its creation the umask lets the owner alone in.
class OwnerOnlyUmask {
 public:
  OwnerOnlyUmask() : m_old(umask(077)) {}
  ~OwnerOnlyUmask() { umask(m_old); }
  OwnerOnlyUmask(const OwnerOnlyUmask&) = delete;
  OwnerOnlyUmask& operator=(const OwnerOnlyUmask&) = delete;

 private:
  mode_t m_old;
};
#endif

}  // namespace

ConsoleLock::ConsoleLock(std::string folder) : m_folder(std::move(folder)) {}

ConsoleLock::~ConsoleLock() {
  if (m_server) m_server->close();
}

const char* ConsoleLock::FrontRequest() { return kRequest; }

std::string ConsoleLock::LockPath() const { return m_folder + "/console.lock"; }

QString ConsoleLock::ServerName() const {
#ifdef _WIN32
  // A pipe name of this user's own: pipes share one name space on the machine.
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(m_folder), QCryptographicHash::Sha256);
  return QStringLiteral("jurex-console-") + QString::fromLatin1(hash.toHex().left(32));
#else
  // Beside the lock, in the user's own folder; nobody else can put a socket there first.
  return QString::fromStdString(m_folder + "/console.socket");
#endif
}

ConsoleLock::Outcome ConsoleLock::Take() {
  NativeFileSystem files;
  if (!files.MakeFolders(m_folder)) return Outcome::kUnavailable;
  m_lock = std::make_unique<QLockFile>(QString::fromStdString(LockPath()));
  // Held for the whole evening: only a dead holder makes the lock stale, never its age.
  m_lock->setStaleLockTime(0);
  bool taken = false;
  {
#ifndef _WIN32
    OwnerOnlyUmask ownerOnly;
#endif
    taken = m_lock->tryLock(0);
  }
  if (taken) {
    Listen();
    return Outcome::kTaken;
  }
  return m_lock->error() == QLockFile::LockFailedError ? Outcome::kHeldByAnother : Outcome::kUnavailable;
}

void ConsoleLock::Listen() {
  const QString name = ServerName();
#ifndef _WIN32
  // A socket path longer than the system takes cannot be listened on: the lock still holds.
  if (name.toUtf8().size() >= static_cast<qsizetype>(sizeof(sockaddr_un::sun_path))) return;
#endif
  m_server = new QLocalServer(this);
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  // Whoever holds the lock owns the name: a socket left by a console that died goes.
  QLocalServer::removeServer(name);
  if (!m_server->listen(name)) {
    delete m_server;
    m_server = nullptr;
    return;
  }
  connect(m_server, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* peer = m_server->nextPendingConnection()) Serve(peer);
  });
}

void ConsoleLock::Serve(QLocalSocket* peer) {
  // Nothing is taken from the peer but whether it sent exactly the fixed request.
  const auto drop = [peer] {
    peer->abort();
    peer->deleteLater();
  };
  auto* timeout = new QTimer(peer);
  timeout->setSingleShot(true);
  connect(timeout, &QTimer::timeout, peer, drop);
  connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
  connect(peer, &QLocalSocket::readyRead, this, [this, peer, drop] {
    const QByteArray sent = peer->peek(kRequestBytes);
    if (!QByteArray(kRequest).startsWith(sent)) return drop();
    if (sent.size() < kRequestBytes) return;
    drop();
    if (m_onFrontRequest) m_onFrontRequest();
  });
  timeout->start(kPeerTimeoutMs);
}

bool ConsoleLock::AskRunningConsoleToFront() {
#ifdef _WIN32
  // A process may take the foreground only when the one in front allows it: this one, just started.
  qint64 pid = 0;
  if (m_lock && m_lock->getLockInfo(&pid, nullptr, nullptr) && pid > 0)
    AllowSetForegroundWindow(static_cast<DWORD>(pid));
#endif
  QLocalSocket socket;
  socket.connectToServer(ServerName(), QIODevice::WriteOnly);
  if (!socket.waitForConnected(kAskTimeoutMs)) return false;
  socket.write(kRequest, kRequestBytes);
  const bool sent = socket.waitForBytesWritten(kAskTimeoutMs) || socket.bytesToWrite() == 0;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kAskTimeoutMs);
  return sent;
}

void BringConsoleToFront(QWidget* mainWindow) {
  QWidget* front = QApplication::activeModalWidget();
  for (QWidget* window : {mainWindow, front}) {
    if (!window) continue;
    if (window->isMinimized()) window->showNormal();
    window->raise();
  }
  if (QWidget* active = front ? front : mainWindow) active->activateWindow();
}

}  // namespace jurex
