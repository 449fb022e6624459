#include "platform/web/WebKeypadServer.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

#include "platform/web/HttpRequestHead.h"
#include "platform/web/ListenAddresses.h"
#include "platform/web/PageFiles.h"
#include "platform/web/PhoneMessage.h"

// The page's files are compiled into this library; a static library must register them by hand,
// outside any namespace.
static void RegisterPageFiles() { Q_INIT_RESOURCE(webkeypads); }

namespace jurex {
namespace {

// The page runs only its own files and talks only to this server (host: the Host it was asked for,
// one of the server's own names); nothing frames it. The WebSocket's address is named as well as
// 'self': not every browser lets 'self' cover ws:.
QByteArray PageHeaders(const std::string& host) {
  return "Content-Security-Policy: default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self' ws://" +
         QByteArray::fromStdString(host) +
         "; img-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'\r\n"
         "X-Frame-Options: DENY\r\n"
         "Referrer-Policy: no-referrer\r\n";
}

constexpr char kWebSocketPath[] = "/ws";

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

WebKeypadServer::WebKeypadServer(WebServerLimits limits, QObject* parent) : QObject(parent), limits_(limits) {
  RegisterPageFiles();
  webSockets_ = std::make_unique<QWebSocketServer>(QStringLiteral("jurex"), QWebSocketServer::NonSecureMode);
  webSockets_->setHandshakeTimeout(static_cast<int>(limits_.handshakeTime.count()));
  webSockets_->setMaxPendingConnections(limits_.maxConnections);
  connect(webSockets_.get(), &QWebSocketServer::newConnection, this, &WebKeypadServer::TakeWebSockets);
  heartbeat_ = new QTimer(this);
  heartbeat_->setInterval(limits_.heartbeat);
  connect(heartbeat_, &QTimer::timeout, this, &WebKeypadServer::Beat);
}

WebKeypadServer::~WebKeypadServer() {
  // No signal reaches a listener while the server goes.
  blockSignals(true);
  Close();
}

bool WebKeypadServer::Listen(const QList<QHostAddress>& addresses, quint16 port, QString& error) {
  Close();
  error.clear();
  port_ = port;
  for (const QHostAddress& address : addresses) {
    auto listener = std::make_unique<QTcpServer>();
    listener->setMaxPendingConnections(limits_.maxConnections);
    if (!listener->listen(address, port_)) {
      error += tr("Cannot listen on %1 port %2: %3").arg(address.toString()).arg(port_).arg(listener->errorString()) +
               QLatin1Char('\n');
      continue;
    }
    // Port 0 picks a free port; every other address then takes the same one.
    port_ = listener->serverPort();
    QTcpServer* raw = listener.get();
    connect(raw, &QTcpServer::newConnection, this, [this, raw] { Accept(*raw); });
    listeners_.push_back(std::move(listener));
  }
  hosts_.clear();
  for (const QHostAddress& address : Addresses()) {
    hosts_.push_back(HostAndPort(address, port_).toStdString());
    if (address.isLoopback()) hosts_.push_back("localhost:" + std::to_string(port_));
    // Browsers leave the default port out of the Host header.
    if (port_ == 80) hosts_.push_back(HostAndPort(address, port_).chopped(3).toStdString());
  }
  if (Listening()) heartbeat_->start();
  error = error.trimmed();
  return error.isEmpty();
}

QList<QHostAddress> WebKeypadServer::Addresses() const {
  QList<QHostAddress> addresses;
  for (const auto& listener : listeners_) addresses.append(listener->serverAddress());
  return addresses;
}

void WebKeypadServer::Close() {
  heartbeat_->stop();
  listeners_.clear();
  hosts_.clear();
  while (!phones_.empty()) CloseConnection(phones_.begin()->first);
  for (Socket& s : sockets_) {
    // A WebSocket's connection went with it above; one in its handshake goes with the WebSocket
    // server once cut.
    if (!s.socket || s.handedOver) {
      if (s.socket && handedOver_.contains(s.socket)) s.socket->abort();
      continue;
    }
    s.socket->abort();
    s.socket->deleteLater();
  }
  sockets_.clear();
  handedOver_.clear();
}

int WebKeypadServer::OpenConnections() {
  std::erase_if(sockets_, [](const Socket& s) { return !s.socket || s.socket->state() == QAbstractSocket::UnconnectedState; });
  return static_cast<int>(sockets_.size());
}

void WebKeypadServer::Accept(QTcpServer& listener) {
  while (QTcpSocket* socket = listener.nextPendingConnection()) {
    const QString address = socket->peerAddress().toString();
    const int open = OpenConnections();
    const auto fromAddress =
        std::count_if(sockets_.begin(), sockets_.end(), [&](const Socket& s) { return s.address == address; });
    if (open >= limits_.maxConnections || fromAddress >= limits_.maxConnectionsPerAddress) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    sockets_.push_back({socket, address, false});
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // A head longer than this is refused anyway: no more is ever buffered.
    socket->setReadBufferSize(static_cast<qint64>(kMaxRequestHead));
    // The whole request head within its time, however slowly it trickles in.
    auto* deadline = new QTimer(socket);
    deadline->setObjectName(QStringLiteral("requestDeadline"));
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, [socket] {
      socket->abort();
      socket->deleteLater();
    });
    deadline->start(limits_.requestTime);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void WebKeypadServer::ReadRequest(QTcpSocket* socket) {
  const QByteArray bytes = socket->peek(static_cast<qint64>(kMaxRequestHead));
  HttpRequestHead head;
  std::size_t length = 0;
  switch (ParseRequestHead(View(bytes), head, length)) {
    case HeadStatus::kIncomplete:
      return;
    case HeadStatus::kTooLarge:
      Reply(socket, 431, "Request Header Fields Too Large", "text/plain", "Request too large\n", true);
      return;
    case HeadStatus::kMalformed:
      Reply(socket, 400, "Bad Request", "text/plain", "Bad request\n", true);
      return;
    case HeadStatus::kComplete:
      break;
  }
  const bool withBody = head.method != "HEAD";
  if (!HostAllowed(head.host, hosts_)) {
    Reply(socket, 403, "Forbidden", "text/plain", "Forbidden\n", withBody);
  } else if (head.hasBody) {
    Reply(socket, 413, "Content Too Large", "text/plain", "No request body is taken\n", withBody);
  } else if (head.method != "GET" && head.method != "HEAD") {
    Reply(socket, 405, "Method Not Allowed", "text/plain", "Method not allowed\n", true, "Allow: GET, HEAD\r\n");
  } else if (head.path == kWebSocketPath) {
    if (!head.upgradeWebSocket || head.method != "GET") {
      Reply(socket, 400, "Bad Request", "text/plain", "Bad request\n", withBody);
    } else if (!OriginAllowed(head, hosts_)) {
      Reply(socket, 403, "Forbidden", "text/plain", "Forbidden\n", true);
    } else {
      HandOver(socket);
    }
  } else if (const PageFile* file = FindPageFile(head.path)) {
    QFile content(QString::fromLatin1(file->resource));
    if (content.open(QIODevice::ReadOnly)) {
      Reply(socket, 200, "OK", file->contentType, content.readAll(), withBody, PageHeaders(head.host));
    } else {
      Reply(socket, 500, "Internal Server Error", "text/plain", "Not available\n", withBody);
    }
  } else {
    Reply(socket, 404, "Not Found", "text/plain", "Not found\n", withBody);
  }
}

void WebKeypadServer::Reply(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& contentType,
                            const QByteArray& body, bool withBody, const QByteArray& extraHeaders) {
  // One request per connection: nothing more is read.
  disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
  QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
  response += "Content-Type: " + contentType + "\r\n";
  response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
  response += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n";
  response += extraHeaders + "\r\n";
  if (withBody) response += body;
  socket->write(response);
  // Closes once the response is written; the request deadline still ends a peer that never reads.
  socket->disconnectFromHost();
}

void WebKeypadServer::HandOver(QTcpSocket* socket) {
  disconnect(socket, nullptr, this, nullptr);
  disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  delete socket->findChild<QTimer*>(QStringLiteral("requestDeadline"), Qt::FindDirectChildrenOnly);
  // The WebSocket server reads the same head again (it was only peeked at) and has a deadline of
  // its own for the handshake; a socket whose handshake fails, it deletes.
  handedOver_.removeIf([](const QPointer<QTcpSocket>& s) { return !s; });
  handedOver_.push_back(socket);
  for (Socket& s : sockets_)
    if (s.socket == socket) s.handedOver = true;
  webSockets_->handleConnection(socket);
}

void WebKeypadServer::TakeWebSockets() {
  while (QWebSocket* socket = webSockets_->nextPendingConnection()) {
    // The TCP socket under it stays with the listener: it goes when the WebSocket goes.
    for (auto it = handedOver_.begin(); it != handedOver_.end(); ++it) {
      QTcpSocket* tcp = *it;
      if (tcp && tcp->peerPort() == socket->peerPort() && tcp->peerAddress() == socket->peerAddress()) {
        connect(socket, &QObject::destroyed, tcp, &QObject::deleteLater);
        handedOver_.erase(it);
        break;
      }
    }
    socket->setParent(this);
    socket->setMaxAllowedIncomingFrameSize(kMaxPhoneMessage);
    socket->setMaxAllowedIncomingMessageSize(kMaxPhoneMessage);
    const ConnectionId id = nextConnection_++;
    Phone phone;
    phone.socket = socket;
    phone.address = socket->peerAddress().toString();
    phone.opened = phone.heard = Clock::now();
    phones_[id] = phone;
    connect(socket, &QWebSocket::textMessageReceived, this, [this, id](const QString& text) {
      auto it = phones_.find(id);
      if (it == phones_.end()) return;
      it->second.heard = Clock::now();
      emit MessageReceived(id, text);
    });
    // The page sends text only.
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id] { CloseConnection(id); });
    connect(socket, &QWebSocket::pong, this, [this, id] {
      if (auto it = phones_.find(id); it != phones_.end()) it->second.heard = Clock::now();
    });
    connect(socket, &QWebSocket::disconnected, this, [this, id] { Drop(id, false); });
  }
}

void WebKeypadServer::Send(ConnectionId connection, const std::string& text) {
  if (auto it = phones_.find(connection); it != phones_.end())
    it->second.socket->sendTextMessage(QString::fromStdString(text));
}

void WebKeypadServer::CloseConnection(ConnectionId connection) { Drop(connection, true); }

void WebKeypadServer::Drop(ConnectionId connection, bool closeFirst) {
  auto it = phones_.find(connection);
  if (it == phones_.end()) return;
  QWebSocket* socket = it->second.socket;
  phones_.erase(it);
  // Told once, now: the socket's own signals must not tell it again.
  disconnect(socket, nullptr, this, nullptr);
  if (closeFirst) {
    // What was sent last (why it is closed) still goes out before the close; a phone that does not
    // answer the close is cut off a moment later.
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(1000, socket, [socket] {
      socket->abort();
      socket->deleteLater();
    });
    socket->close(QWebSocketProtocol::CloseCodeNormal);
  } else {
    socket->abort();
    socket->deleteLater();
  }
  emit ConnectionClosed(connection);
}

void WebKeypadServer::MarkJoined(ConnectionId connection) {
  if (auto it = phones_.find(connection); it != phones_.end()) it->second.joined = true;
}

QString WebKeypadServer::PeerAddress(ConnectionId connection) const {
  auto it = phones_.find(connection);
  return it == phones_.end() ? QString() : it->second.address;
}

void WebKeypadServer::Beat() {
  const Clock::time_point now = Clock::now();
  std::vector<ConnectionId> gone;
  for (auto& [id, phone] : phones_) {
    // Not heard for too long (a phone switched off, a network gone without a word), or never joined.
    if (now - phone.heard > limits_.silence || (!phone.joined && now - phone.opened > limits_.joinTime)) {
      gone.push_back(id);
    } else {
      phone.socket->ping();
      // The page cannot see pings: it hears that the console is there from this.
      if (phone.joined) phone.socket->sendTextMessage(QString::fromLatin1(AliveAnswer().c_str()));
    }
  }
  // A phone that went silent hears nothing more: it is cut off.
  for (ConnectionId id : gone) Drop(id, false);
}

}  // namespace jurex
