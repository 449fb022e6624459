#pragma once
// The test's phones and raw clients of the phones' server, on loopback: a WebSocket phone that
// collects the console's answers, a raw HTTP exchange, and a raw WebSocket that never answers a
// ping. Waiting runs the test's event loop, so the server answers meanwhile.
#include <chrono>
#include <deque>
#include <functional>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QThread>
#include <QWebSocket>

namespace jurex::testing {

using namespace std::chrono_literals;

// Runs the event loop until done() or the time is up; returns done().
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 3s) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() >= timeout.count()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::usleep(200);
  }
  return true;
}

// Lets the event loop run for a while.
inline void Settle(std::chrono::milliseconds time) { WaitFor([] { return false; }, time); }

class PhoneClient {
 public:
  // origin: the Origin header the browser would send; the server's own page by default.
  explicit PhoneClient(quint16 port, const QString& origin = {}) : port_(port) {
    socket_ = std::make_unique<QWebSocket>(origin.isNull() ? QStringLiteral("http://127.0.0.1:%1").arg(port) : origin);
    // The console's heartbeat is counted apart, so that it never stands between a key and its answer.
    QObject::connect(socket_.get(), &QWebSocket::textMessageReceived, [this](const QString& text) {
      QJsonObject answer = QJsonDocument::fromJson(text.toUtf8()).object();
      if (answer["t"].toString() == "alive") {
        ++alive_;
      } else {
        answers_.push_back(std::move(answer));
      }
    });
    QObject::connect(socket_.get(), &QWebSocket::disconnected, [this] { closed_ = true; });
  }
  // Connects; false when the server refused or did not answer.
  bool Open() {
    socket_->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port_)));
    WaitFor([this] { return socket_->state() == QAbstractSocket::ConnectedState || closed_; });
    return socket_->state() == QAbstractSocket::ConnectedState;
  }
  void Send(const QString& text) { socket_->sendTextMessage(text); }
  void SendBinary(const QByteArray& bytes) { socket_->sendBinaryMessage(bytes); }
  // The next answer of the console (its "t"), or an empty object when none comes.
  QJsonObject Next(std::chrono::milliseconds timeout = 3s) {
    WaitFor([this] { return !answers_.empty(); }, timeout);
    if (answers_.empty()) return {};
    QJsonObject answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  // Skips answers until one of type t; returns it (empty when none comes).
  QJsonObject NextOf(const QString& t, std::chrono::milliseconds timeout = 3s) {
    for (;;) {
      QJsonObject answer = Next(timeout);
      if (answer.isEmpty() || answer["t"].toString() == t) return answer;
    }
  }
  // Reads screens until one shows what is wanted; that one, or an empty object when none comes.
  QJsonObject ScreenWhere(const std::function<bool(const QJsonObject&)>& wanted, std::chrono::milliseconds timeout = 3s) {
    for (;;) {
      QJsonObject screen = NextOf("screen", timeout);
      if (screen.isEmpty() || wanted(screen)) return screen;
    }
  }
  // Joins with the code: the token handed out, or empty.
  QString Join(const QString& code) {
    Send("join " + code);
    const QJsonObject joined = Next();
    if (joined["t"].toString() != "joined") return {};
    NextOf("screen");
    return joined["token"].toString();
  }
  bool WaitClosed(std::chrono::milliseconds timeout = 3s) { return WaitFor([this] { return closed_; }, timeout); }
  bool Closed() const { return closed_; }
  void Close() {
    socket_->close();
    WaitClosed();
  }
  std::size_t Pending() const { return answers_.size(); }
  int Heartbeats() const { return alive_; }
  QWebSocket& Socket() { return *socket_; }

 private:
  quint16 port_;
  std::unique_ptr<QWebSocket> socket_;
  std::deque<QJsonObject> answers_;
  bool closed_ = false;
  int alive_ = 0;
};

// Sends the bytes on a connection of its own and returns all the server answers until it closes.
inline std::string HttpExchange(quint16 port, const QByteArray& request) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  if (!socket.waitForConnected(3000)) return "(no connection)";
  socket.write(request);
  std::string answer;
  WaitFor([&] {
    answer += socket.readAll().toStdString();
    return socket.state() == QAbstractSocket::UnconnectedState;
  });
  return answer + socket.readAll().toStdString();
}

// The handshake of a WebSocket at /ws, with the Host and Origin given.
inline QByteArray WebSocketHandshake(const QString& host, const QString& origin) {
  QByteArray request = "GET /ws HTTP/1.1\r\nHost: " + host.toLatin1() + "\r\n";
  if (!origin.isEmpty()) request += "Origin: " + origin.toLatin1() + "\r\n";
  return request +
         "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
         "Sec-WebSocket-Version: 13\r\n\r\n";
}

// A client text frame (masked, as clients must; the mask is zero, so the bytes stay as they are).
inline QByteArray TextFrame(const QByteArray& text) {
  QByteArray frame;
  frame.append(char(0x81));
  frame.append(char(0x80 | text.size()));
  frame.append(4, '\0');
  return frame + text;
}

}  // namespace jurex::testing
