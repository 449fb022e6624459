#pragma once
// The phones' server: on the addresses and the port the operator chose, it answers HTTP requests
// for the phone page's files and takes the phones' WebSocket at /ws. Nothing else: other paths are
// not found, other methods not allowed, requests with a body refused; no file comes from disk.
//
// It defends the console against what a network can send: a request head is read within a time and
// a size, a Host header must name this server (no other name can reach it through a browser), a
// WebSocket must come from the page this server served (Origin), messages are small, a connection
// that neither joins nor resumes soon is closed, and a phone that stops answering pings is taken for
// gone. Connections are limited in all and per address.
//
// What the phones say goes out as MessageReceived; the keypad source decides what it means.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QHostAddress>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QTcpServer;
class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace jurex {

struct WebServerLimits {
  std::chrono::milliseconds requestTime{5000};    // from connecting to the end of the request head
  std::chrono::milliseconds handshakeTime{5000};  // the WebSocket handshake
  std::chrono::milliseconds joinTime{10000};      // a phone's WebSocket that neither joins nor resumes
  std::chrono::milliseconds heartbeat{2000};      // how often the phones are pinged
  std::chrono::milliseconds silence{7000};        // a phone not heard for this long is gone
  int maxConnections = 64;
  int maxConnectionsPerAddress = 12;
};

using ConnectionId = quint64;

class WebKeypadServer : public QObject {
  Q_OBJECT

 public:
  explicit WebKeypadServer(WebServerLimits limits = {}, QObject* parent = nullptr);
  ~WebKeypadServer() override;

  // Listens on each address at port (0: a free port, then the same one for every address). Listens
  // on those where it can and returns false when any failed, with the reasons in error.
  bool Listen(const QList<QHostAddress>& addresses, quint16 port, QString& error);
  // Stops listening and closes every connection.
  void Close();
  bool Listening() const { return !listeners_.empty(); }
  quint16 Port() const { return port_; }
  QList<QHostAddress> Addresses() const;

  void Send(ConnectionId connection, const std::string& text);
  // Closes a phone's connection after what was sent to it; ConnectionClosed follows at once.
  void CloseConnection(ConnectionId connection);
  // The connection joined or resumed: it may stay as long as the phone answers.
  void MarkJoined(ConnectionId connection);
  // The phone's address, in Qt's textual form.
  QString PeerAddress(ConnectionId connection) const;
  // TCP connections open now (HTTP and WebSocket).
  int OpenConnections();

 signals:
  void MessageReceived(jurex::ConnectionId connection, const QString& text);
  void ConnectionClosed(jurex::ConnectionId connection);

 private:
  using Clock = std::chrono::steady_clock;
  struct Socket {
    QPointer<QTcpSocket> socket;
    QString address;
    bool handedOver = false;  // to the WebSocket server
  };
  struct Phone {
    QWebSocket* socket = nullptr;
    QString address;
    Clock::time_point opened;
    Clock::time_point heard;
    bool joined = false;
  };

  void Accept(QTcpServer& listener);
  void ReadRequest(QTcpSocket* socket);
  void Reply(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& contentType,
             const QByteArray& body, bool withBody, const QByteArray& extraHeaders = {});
  void HandOver(QTcpSocket* socket);
  void TakeWebSockets();
  // Forgets a phone's connection and tells so; closeFirst says goodbye (the WebSocket close) after
  // what was sent, otherwise the connection is cut.
  void Drop(ConnectionId connection, bool closeFirst);
  void Beat();

  WebServerLimits limits_;
  std::vector<std::unique_ptr<QTcpServer>> listeners_;
  quint16 port_ = 0;
  std::vector<std::string> hosts_;
  std::unique_ptr<QWebSocketServer> webSockets_;
  std::vector<Socket> sockets_;
  // Sockets handed to the WebSocket server, until it upgrades them: each is deleted with its
  // WebSocket (the WebSocket does not own it).
  QList<QPointer<QTcpSocket>> handedOver_;
  std::map<ConnectionId, Phone> phones_;
  ConnectionId nextConnection_ = 1;
  QTimer* heartbeat_ = nullptr;
};

}  // namespace jurex
