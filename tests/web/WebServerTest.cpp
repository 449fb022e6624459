// The phones' server and keyboard source on loopback, with real sockets: what it answers and refuses,
// joining, keys, reconnecting with the token, and the connections it cuts off.
#include <gtest/gtest.h>

#include <QImage>
#include <QTcpServer>

#include <memory>
#include <vector>

#include "platform/web/ListenAddresses.h"
#include "platform/web/QrCodeImage.h"
#include "platform/web/WebKeypadSource.h"
#include "tests/support/QtTestApp.h"
#include "tests/web/PhoneClient.h"

namespace jurex {
namespace {

using namespace testing;

// Join code 123456, then tokens from counting bytes.
PhonePairing::RandomBytes Counting() {
  // Both counters sit behind shared_ptr, so every copy of the returned function draws from one
  // sequence, and each call carries on where the last one stopped rather than starting again.
  auto next = std::make_shared<std::uint8_t>(0x40);
  // These four bytes are handed out first, one per byte asked for and in this order; after that
  // the counter takes over.
  auto first = std::make_shared<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{0x40, 0xE2, 0x01, 0x00});
  return [next, first](std::uint8_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!first->empty()) {
        out[i] = first->front();
        first->erase(first->begin());
      } else {
        // Counts on from 0x40. The uint8_t wraps after 0xFF back to 0x00, so long runs repeat
        // bytes.
        out[i] = (*next)++;
      }
    }
  };
}

// Short times, so that what is cut off is cut off within the test.
WebServerLimits TestLimits() {
  // Heartbeat (100 ms) is well under silence (500 ms), so a joined phone hears several heartbeats
  // before it could count as gone. Join time (700 ms) is short enough for the idle-socket test's 2
  // s wait. The limit of 4 connections is what the crowd test counts against.
  WebServerLimits limits;
  limits.requestTime = 400ms;
  limits.handshakeTime = 400ms;
  limits.joinTime = 700ms;
  limits.heartbeat = 100ms;
  limits.silence = 500ms;
  limits.maxConnectionsPerAddress = 4;
  return limits;
}

// Each test gets its own source serving on a fresh loopback port, with every key event and device
// change it emits recorded in order.
class WebServerTest : public ::testing::Test {
 protected:
  WebServerTest() : source(TestLimits(), Counting()) {
    QtTestApp();
    // The sinks are set before Register, so the registration itself can already report phones to
    // the vector.
    source.SetSink([this](const KeyboardEvent& e) { events.push_back(e); });
    source.SetDeviceSink([this](const KeyboardDeviceChange& c) { changes.push_back(c); });
    source.Register(kRidevNoLegacy);
    QString error;
    // Port 0 lets the system pick a free port. Port() is only meaningful once Serve has succeeded,
    // so it is read right after.
    EXPECT_TRUE(source.Serve({QHostAddress(QHostAddress::LocalHost)}, 0, error)) << error.toStdString();
    port = source.Port();
  }
  // Exactly this host string is what the server accepts. A handshake whose Origin names
  // "localhost" at the same port is refused further down.
  QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
  QString Origin() const { return "http://" + Host(); }
  // A minimal HTTP/1.1 request with the matching Host header and no body.
  QByteArray Get(const QByteArray& path) { return "GET " + path + " HTTP/1.1\r\nHost: " + Host().toLatin1() + "\r\n\r\n"; }

  WebKeypadSource source;
  quint16 port = 0;
  std::vector<KeyboardEvent> events;
  std::vector<KeyboardDeviceChange> changes;
};

// Cuts at the first CRLF. If there is none, find gives npos and substr returns the whole text, so
// "(no connection)" comes back unchanged.
std::string StatusLine(const std::string& response) { return response.substr(0, response.find("\r\n")); }

TEST_F(WebServerTest, ServesThePageAndItsFilesAndNothingElse) {
  struct Case {
    QByteArray request;
    std::string status;
    // An empty string here is always found (find of "" gives 0), so such cases check the status
    // line only.
    std::string contains;  // in the answer
  };
  const QByteArray host = "Host: " + Host().toLatin1() + "\r\n";
  const Case cases[] = {
      {Get("/"), "HTTP/1.1 200 OK", "<button data-key=\"enter\""},
      {Get("/"), "HTTP/1.1 200 OK", "Content-Security-Policy: default-src 'none'"},
      {Get("/"), "HTTP/1.1 200 OK", ("connect-src 'self' ws://" + Host() + ";").toStdString()},
      {Get("/keypad.js"), "HTTP/1.1 200 OK", "Content-Type: text/javascript"},
      {Get("/keypad.css"), "HTTP/1.1 200 OK", "Content-Type: text/css"},
      {Get("/?from=qr"), "HTTP/1.1 200 OK", "<input id=\"code\" name=\"code\""},
      {"HEAD / HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 200 OK", "Content-Length: "},
      // Nothing outside the page: no other path, no file from disk, no listing.
      {Get("/../etc/passwd"), "HTTP/1.1 404 Not Found", ""},
      {Get("/%2e%2e/%2e%2e/etc/passwd"), "HTTP/1.1 404 Not Found", ""},
      {Get("/etc/passwd"), "HTTP/1.1 404 Not Found", ""},
      {Get("/keypad.html"), "HTTP/1.1 404 Not Found", ""},
      {Get("//keypad.js"), "HTTP/1.1 404 Not Found", ""},
      {Get("/web/"), "HTTP/1.1 404 Not Found", ""},
      {Get("/favicon.ico"), "HTTP/1.1 404 Not Found", ""},
      {"GET http://evil.example/ HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 400 Bad Request", ""},
      {"DELETE / HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 405 Method Not Allowed", "Allow: GET, HEAD"},
      {"POST / HTTP/1.1\r\n" + host + "Content-Length: 3\r\n\r\nabc", "HTTP/1.1 413 Content Too Large", ""},
      // A name that some DNS points at this machine is not this server (DNS rebinding).
      {"GET / HTTP/1.1\r\nHost: evil.example:" + QByteArray::number(port) + "\r\n\r\n", "HTTP/1.1 403 Forbidden", ""},
      {"GET / HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request", ""},
      {"GET / HTTP/1.1\r\n" + host + "X: " + QByteArray(5000, 'a') + "\r\n\r\n",
       "HTTP/1.1 431 Request Header Fields Too Large", ""},
      {Get("/ws"), "HTTP/1.1 400 Bad Request", ""},  // not an upgrade
  };
  for (const Case& c : cases) {
    // Only the first 60 bytes are traced, enough to tell which request failed without dumping the
    // 5000-byte header case.
    SCOPED_TRACE(c.request.left(60).toStdString());
    // HttpExchange gets a fresh connection for each case.
    const std::string answer = HttpExchange(port, c.request);
    EXPECT_EQ(StatusLine(answer), c.status);
    EXPECT_NE(answer.find(c.contains), std::string::npos) << answer.substr(0, 400);
  }
  // HEAD has no body.
  const std::string head = HttpExchange(port, "HEAD / HTTP/1.1\r\n" + host + "\r\n");
  // The +4 skips the blank line that ends the head; whatever follows would be a body.
  EXPECT_EQ(head.substr(head.find("\r\n\r\n") + 4), "");
}

TEST_F(WebServerTest, SlowAndCrowdingClientsAreCutOff) {
  // A request head that trickles in, and a connection that sends nothing: both cut at the deadline.
  QTcpSocket slow;
  QTcpSocket mute;
  // Both sockets open at once, so they run against the same deadlines side by side.
  slow.connectToHost(QHostAddress::LocalHost, port);
  mute.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(slow.waitForConnected(3000) && mute.waitForConnected(3000));
  slow.write("GET / HTTP/1.1\r\n");
  for (int i = 0; i < 3; ++i) {
    Settle(100ms);
    slow.write("X-Slow: 1\r\n");
  }
  ASSERT_TRUE(WaitFor([&] {
    return slow.state() == QAbstractSocket::UnconnectedState && mute.state() == QAbstractSocket::UnconnectedState;
  })) << "a client that sends no whole request is not cut off";
  // Nothing is read back: the server closes without answering.
  EXPECT_TRUE(slow.readAll().isEmpty());

  // More connections from one address than allowed: the extra ones are closed at once.
  std::vector<std::unique_ptr<QTcpSocket>> crowd;
  // Six sockets against a limit of four from one address. The slow and mute sockets above are
  // already closed and do not count, so exactly two of these six must be dropped.
  for (int i = 0; i < 6; ++i) {
    crowd.push_back(std::make_unique<QTcpSocket>());
    crowd.back()->connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(crowd.back()->waitForConnected(3000));
  }
  // WaitFor's second argument caps the wait at 1 s. The count must be exactly 2, so dropping too
  // many fails as well.
  ASSERT_TRUE(WaitFor([&] {
    return std::count_if(crowd.begin(), crowd.end(), [](const auto& s) {
             return s->state() == QAbstractSocket::UnconnectedState;
           }) == 2;
  }, 1s));
  // The four survivors stay open. None of them has sent anything, and 1 s after connecting they
  // are not yet past the 400 ms limits.
  EXPECT_EQ(source.Server().OpenConnections(), 4);
}

TEST_F(WebServerTest, AWebSocketMustComeFromThePageThisServerServed) {
  struct Case {
    QString host;
    QString origin;
    std::string status;
  } const cases[] = {
      {Host(), Origin(), "HTTP/1.1 101 Switching Protocols"},
      {Host(), "http://evil.example", "HTTP/1.1 403 Forbidden"},
      {Host(), "", "HTTP/1.1 403 Forbidden"},
      {Host(), "null", "HTTP/1.1 403 Forbidden"},
      {Host(), "http://localhost:" + QString::number(port), "HTTP/1.1 403 Forbidden"},
      {"evil.example:" + QString::number(port), "http://evil.example:" + QString::number(port), "HTTP/1.1 403 Forbidden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.host + " " + c.origin).toStdString());
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(socket.waitForConnected(3000));
    socket.write(WebSocketHandshake(c.host, c.origin));
    std::string answer;
    // WaitFor's result is not checked. A timeout shows up instead as a status line that does not
    // match.
    WaitFor([&] {
      answer += socket.readAll().toStdString();
      return answer.find("\r\n\r\n") != std::string::npos || socket.state() == QAbstractSocket::UnconnectedState;
    });
    EXPECT_EQ(StatusLine(answer), c.status);
  }
  // A browser page from elsewhere cannot open it either.
  PhoneClient foreign(port, "http://evil.example");
  EXPECT_FALSE(foreign.Open());
}

TEST_F(WebServerTest, AJoinedPhoneIsAKeyboardThatSendsKeypadKeys) {
  PhoneClient phone(port);
  ASSERT_TRUE(phone.Open());
  // Keys from a phone that has not joined end its connection and press nothing.
  phone.Send("key 7");
  EXPECT_TRUE(phone.WaitClosed());
  EXPECT_TRUE(events.empty());

  PhoneClient judge(port);
  ASSERT_TRUE(judge.Open());
  judge.Send("join 654321");
  // A wrong code before any lockout is refused with a wait of 0 seconds, and no device arrives.
  EXPECT_EQ(judge.Next(), (QJsonObject{{"t", "refused"}, {"why", "code"}, {"seconds", 0}}));
  EXPECT_TRUE(changes.empty());
  const QString token = judge.Join("123456");
  // Join hands back the reconnect token; it is 32 characters long.
  ASSERT_EQ(token.size(), 32);
  ASSERT_EQ(changes.size(), 1u);
  const DeviceHandle device = changes[0].device;
  EXPECT_EQ(changes[0], DeviceArrived(device, "web keypad 1"));
  // Phone devices carry the kFirstDevice bits, so their handles can be told apart from the
  // physical keypads that share the combined source.
  EXPECT_EQ(device & WebKeypadSource::kFirstDevice, WebKeypadSource::kFirstDevice);
  EXPECT_EQ(source.PhoneDevice(1), device);

  judge.Send("key 7");
  judge.Send("key enter");
  // Each phone key becomes a press and a release, so two keys give four events.
  ASSERT_TRUE(WaitFor([&] { return events.size() == 4; }));
  // Digits arrive as numpad virtual keys ("7" as 0x67). Enter arrives as 0x0D with the E0 flag, as
  // the numeric keypad's Enter key is reported.
  EXPECT_EQ(events, (std::vector<KeyboardEvent>{{kRimTypeKeyboard, device, kRiKeyMake, 0x67},
                                                {kRimTypeKeyboard, device, kRiKeyBreak, 0x67},
                                                {kRimTypeKeyboard, device, kRiKeyE0, 0x0D},
                                                {kRimTypeKeyboard, device, kRiKeyE0 | kRiKeyBreak, 0x0D}}));

  // Joining again on the same connection, or anything that is no message, ends it: the phone is away.
  judge.Send("join 123456");
  // The second join ends the connection, and the device goes with it.
  EXPECT_TRUE(judge.WaitClosed());
  ASSERT_TRUE(WaitFor([&] { return changes.size() == 2; }));
  EXPECT_EQ(changes[1], DeviceRemoved(device));
}

TEST_F(WebServerTest, MessagesThatAreNotThePagesEndTheConnection) {
  // Each of these three sends ends the connection on its own: extra words after a key, a text over
  // the size limit, and a binary frame.
  const std::function<void(PhoneClient&)> sends[] = {
      [](PhoneClient& p) { p.Send("key 7 and more"); },
      [](PhoneClient& p) { p.Send(QString(200, 'x')); },  // beyond the size limit
      [](PhoneClient& p) { p.SendBinary("key 7"); },
  };
  // A new phone per case. Each joins first, so the close comes from the bad message and not from
  // never joining.
  for (const auto& send : sends) {
    PhoneClient phone(port);
    ASSERT_TRUE(phone.Open());
    ASSERT_FALSE(phone.Join("123456").isEmpty());
    send(phone);
    EXPECT_TRUE(phone.WaitClosed());
  }
  // Not even the "7" in "key 7 and more" gets pressed.
  EXPECT_TRUE(events.empty());
}

TEST_F(WebServerTest, WrongCodesFromOneAddressMakeItWait) {
  PhoneClient phone(port);
  ASSERT_TRUE(phone.Open());
  // Every wrong try up to the limit is answered "code", each on the same connection.
  for (int i = 0; i < PhonePairing::kMaxWrongTries; ++i) {
    phone.Send("join 000000");
    EXPECT_EQ(phone.Next()["why"].toString(), "code") << i;
  }
  // Once the limit is reached, even the right code is refused with a 60-second wait, and no phone
  // arrives.
  phone.Send("join 123456");
  const QJsonObject wait = phone.Next();
  EXPECT_EQ(wait["why"].toString(), "wait");
  EXPECT_EQ(wait["seconds"].toInt(), 60);
  EXPECT_TRUE(changes.empty());
}

TEST_F(WebServerTest, TheTokenBringsThePhoneBackAtItsPortAndNoOtherTokenDoes) {
  PhoneClient first(port);
  ASSERT_TRUE(first.Open());
  const QString token = first.Join("123456");
  const DeviceHandle device = source.PhoneDevice(1);
  first.Close();
  // Closing the socket is reported like an unplugged keypad: the removal is the second change
  // after the arrival.
  ASSERT_TRUE(WaitFor([&] { return changes.size() == 2; }));
  EXPECT_EQ(changes[1], DeviceRemoved(device));
  EXPECT_EQ(source.PhoneDevice(1), kNoDevice);

  // Back with its token: a new device at the same port, as a keypad plugged in again.
  PhoneClient back(port);
  ASSERT_TRUE(back.Open());
  back.Send("resume " + token);
  const QJsonObject screen = back.NextOf("screen");
  EXPECT_EQ(screen["phone"].toInt(), 1);
  ASSERT_EQ(changes.size(), 3u);
  // The phone comes back under its old number, 1, but with a new device handle.
  EXPECT_NE(changes[2].device, device);
  EXPECT_EQ(changes[2], DeviceArrived(changes[2].device, "web keypad 1"));

  // A forged token, and tonight's token given to another evening's console, bring nobody back.
  PhoneClient forger(port);
  ASSERT_TRUE(forger.Open());
  // 32 hex characters, shaped like a token, but this source never issued it.
  forger.Send("resume 0123456789abcdef0123456789abcdef");
  EXPECT_EQ(forger.Next()["why"].toString(), "token");
  // A second source fed the same byte sequence still refuses the first source's token, so a token
  // only works on the source that issued it.
  WebKeypadSource tomorrow(TestLimits(), Counting());
  QString error;
  ASSERT_TRUE(tomorrow.Serve({QHostAddress(QHostAddress::LocalHost)}, 0, error));
  PhoneClient lastNight(tomorrow.Port());
  ASSERT_TRUE(lastNight.Open());
  lastNight.Send("resume " + token);
  EXPECT_EQ(lastNight.Next()["why"].toString(), "token");
  // The refused attempts left the first source's changes untouched.
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(WebServerTest, TheSamePhoneInASecondTabTakesTheSeatWithTheSameDevice) {
  PhoneClient tab1(port);
  ASSERT_TRUE(tab1.Open());
  const QString token = tab1.Join("123456");
  PhoneClient tab2(port);
  ASSERT_TRUE(tab2.Open());
  // tab1 is still connected when tab2 resumes with the same token.
  tab2.Send("resume " + token);
  EXPECT_EQ(tab2.NextOf("screen")["phone"].toInt(), 1);
  // The old tab is told "taken" and then closed.
  EXPECT_EQ(tab1.NextOf("taken")["t"].toString(), "taken");
  EXPECT_TRUE(tab1.WaitClosed());
  // Gives a late removal time to show up. None comes: the seat moved without the device leaving.
  Settle(100ms);
  EXPECT_EQ(changes.size(), 1u);  // the one arrival: the device stays
  tab2.Send("key 1");
  ASSERT_TRUE(WaitFor([&] { return events.size() == 2; }));
  // Keys from the new tab carry the handle from the original arrival.
  EXPECT_EQ(events[0].device, changes[0].device);
}

TEST_F(WebServerTest, APhoneThatFallsSilentIsTakenForGoneAndOneThatNeverJoinsIsClosed) {
  // A phone whose network vanished: its connection stays open but answers no ping.
  QTcpSocket silent;
  silent.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(silent.waitForConnected(3000));
  // A raw socket, so nothing answers the server's pings once the handshake is done.
  silent.write(WebSocketHandshake(Host(), Origin()));
  ASSERT_TRUE(WaitFor([&] { return silent.bytesAvailable() > 0; }));
  ASSERT_EQ(StatusLine(silent.readAll().toStdString()), "HTTP/1.1 101 Switching Protocols");
  // Sends a join by hand, through a single text frame, on the raw socket.
  silent.write(TextFrame("join 123456"));
  ASSERT_TRUE(WaitFor([&] { return changes.size() == 1; }));
  // Past the 500 ms silence limit, the unanswered pings make the phone count as gone. The 2 s wait
  // leaves room for that.
  ASSERT_TRUE(WaitFor([&] { return changes.size() == 2; }, 2s)) << "the silent phone is still taken for present";
  EXPECT_EQ(changes[1], DeviceRemoved(changes[0].device));

  // A WebSocket that neither joins nor resumes, though it answers pings, and hears no heartbeat.
  PhoneClient idle(port);
  ASSERT_TRUE(idle.Open());
  // Its socket answers pings, but not joining within 700 ms still closes it.
  EXPECT_TRUE(idle.WaitClosed(2s));
  // Heartbeats go only to phones that have joined.
  EXPECT_EQ(idle.Heartbeats(), 0);

  // A phone that joined hears the console's heartbeat, so that its page knows the link is alive.
  PhoneClient joined(port);
  ASSERT_TRUE(joined.Open());
  joined.Join("123456");
  // At a 100 ms heartbeat, two arrive well within 1 s.
  EXPECT_TRUE(WaitFor([&] { return joined.Heartbeats() >= 2; }, 1s));
  EXPECT_FALSE(joined.Closed());
}

TEST_F(WebServerTest, TheOperatorRemovesAPhone) {
  PhoneClient phone(port);
  ASSERT_TRUE(phone.Open());
  const QString token = phone.Join("123456");
  ASSERT_EQ(source.Phones().size(), 1u);
  // Phones are removed by their number, here 1.
  source.RemovePhone(1);
  // The phone hears "removed" before its connection is closed.
  EXPECT_EQ(phone.NextOf("removed")["t"].toString(), "removed");
  EXPECT_TRUE(phone.WaitClosed());
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1], DeviceRemoved(changes[0].device));
  EXPECT_TRUE(source.Phones().empty());
  // Its token no longer brings it back; the join code still does, as a new phone.
  PhoneClient again(port);
  ASSERT_TRUE(again.Open());
  again.Send("resume " + token);
  // Removal also voids the token.
  EXPECT_EQ(again.Next()["why"].toString(), "token");
  PhoneClient rejoined(port);
  ASSERT_TRUE(rejoined.Open());
  rejoined.Join("123456");
  // The new phone is numbered 2: the removed phone's number is not given out again.
  EXPECT_EQ(source.Phones().at(0).number, 2);
}

TEST_F(WebServerTest, StoppingPutsEveryPhoneAwayAndServingAgainLetsThemBack) {
  PhoneClient phone(port);
  ASSERT_TRUE(phone.Open());
  const QString token = phone.Join("123456");
  // Stopping closes every phone's connection and reports each one removed.
  source.StopServing();
  EXPECT_FALSE(source.Serving());
  EXPECT_TRUE(phone.WaitClosed());
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1].kind, DeviceChangeKind::kRemoved);
  // HttpExchange reports "(no connection)" because nothing listens on the port any more.
  EXPECT_EQ(HttpExchange(port, Get("/")), "(no connection)");

  QString error;
  // Serves again on the same port that was just released.
  ASSERT_TRUE(source.Serve({QHostAddress(QHostAddress::LocalHost)}, port, error)) << error.toStdString();
  PhoneClient back(port);
  ASSERT_TRUE(back.Open());
  // The token issued before the stop still brings the phone back.
  back.Send("resume " + token);
  EXPECT_EQ(back.NextOf("screen")["phone"].toInt(), 1);
  EXPECT_EQ(changes.back(), DeviceArrived(changes.back().device, "web keypad 1"));
}

TEST_F(WebServerTest, PhonesThatJoinedBeforeTheFirstRegistrationAreAnnouncedByIt) {
  WebKeypadSource early(TestLimits(), Counting());
  std::vector<KeyboardDeviceChange> seen;
  early.SetDeviceSink([&](const KeyboardDeviceChange& c) { seen.push_back(c); });
  QString error;
  ASSERT_TRUE(early.Serve({QHostAddress(QHostAddress::LocalHost)}, 0, error));
  PhoneClient phone(early.Port());
  ASSERT_TRUE(phone.Open());
  phone.Join("123456");
  // Phones that join before Register reach no device sink.
  EXPECT_TRUE(seen.empty());
  // Register announces every phone already joined.
  early.Register(kRidevNoLegacy);
  EXPECT_EQ(seen, (std::vector<KeyboardDeviceChange>{DeviceArrived(early.PhoneDevice(1), "web keypad 1")}));
}

TEST(ListenAddressesTest, OnlyLoopbackAndLocalNetworkByDefault) {
  struct Case {
    const char* address;
    AddressReach reach;
  } const cases[] = {
      {"127.0.0.1", AddressReach::kThisComputer}, {"::1", AddressReach::kThisComputer},
      {"10.1.2.3", AddressReach::kLocalNetwork},  {"172.16.0.1", AddressReach::kLocalNetwork},
      {"172.31.255.1", AddressReach::kLocalNetwork}, {"192.168.0.10", AddressReach::kLocalNetwork},
      {"169.254.7.7", AddressReach::kLocalNetwork}, {"fd12:3456::1", AddressReach::kLocalNetwork},
      {"172.32.0.1", AddressReach::kPublic},       {"192.169.0.1", AddressReach::kPublic},
      {"8.8.8.8", AddressReach::kPublic},          {"100.64.0.1", AddressReach::kPublic},
      {"2001:db8::1", AddressReach::kPublic},
  };
  QList<QHostAddress> all;
  for (const Case& c : cases) {
    EXPECT_EQ(ReachOf(QHostAddress(c.address)), c.reach) << c.address;
    all.append(QHostAddress(c.address));
  }
  // Eight of the thirteen addresses are not public: two loopback and six local network. All eight
  // are kept.
  const QList<QHostAddress> chosen = DefaultListenAddresses(all);
  EXPECT_EQ(chosen.size(), 8);
  for (const QHostAddress& address : chosen) EXPECT_NE(ReachOf(address), AddressReach::kPublic);
  // A local-network address comes first, ahead of loopback.
  EXPECT_EQ(ReachOf(chosen.front()), AddressReach::kLocalNetwork);  // the address for the QR code
  EXPECT_EQ(PageUrl(QHostAddress("192.168.0.10"), 8742), "http://192.168.0.10:8742/");
  // IPv6 addresses are bracketed and written in lower case.
  EXPECT_EQ(PageUrl(QHostAddress("FD12:3456::1"), 8742), "http://[fd12:3456::1]:8742/");
}

TEST(QrCodeImageTest, HasTheFinderPatternsAndTheQuietZone) {
  // The second argument is the pixels per module; the lambda below reads the image at 2 pixels a
  // module.
  const QImage image = QrCodeImage("http://192.168.0.10:8742/", 2);
  ASSERT_FALSE(image.isNull());
  // Version 2 or so: 25 modules or more, plus 4 white on each side.
  ASSERT_GE(image.width(), (25 + 8) * 2);
  // Maps module coordinates to pixels. The +8 skips the quiet zone: 4 modules of 2 pixels each.
  const auto dark = [&](int x, int y) { return qGray(image.pixel(x * 2 + 8, y * 2 + 8)) < 128; };
  // Pixel (1,1) lies in the quiet zone, so it must be light.
  EXPECT_FALSE(qGray(image.pixel(1, 1)) < 128);  // quiet zone
  // A 66-pixel image gives 66 / 2 - 8 = 25 modules.
  const int modules = image.width() / 2 - 8;
  // Finder patterns sit at three corners: top-left, top-right and bottom-left, never bottom-right.
  for (int corner : {0, 1, 2}) {
    // With 25 modules, the top-right finder starts at column 25 - 7 = 18 and covers columns 18
    // through 24.
    const int x0 = corner == 1 ? modules - 7 : 0;
    const int y0 = corner == 2 ? modules - 7 : 0;
    // A finder: dark ring, light ring, dark 3×3 centre.
    EXPECT_TRUE(dark(x0, y0) && dark(x0 + 6, y0 + 6) && dark(x0 + 3, y0 + 3)) << corner;
    // (1,1) lies on the light ring between them.
    EXPECT_FALSE(dark(x0 + 1, y0 + 1)) << corner;
  }
}

}  // namespace
}  // namespace jurex
