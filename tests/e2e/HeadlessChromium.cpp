/*
 * Drives a headless Chromium over the DevTools protocol so that a test can act as a judge's phone.
 * Start launches the browser on a profile folder, reads the port it writes there and opens a
 * WebSocket to it. Every later method goes through Call, which sends one JSON command with a fresh
 * id and runs a local event loop until the answer with that id arrives, the socket disconnects or
 * 15 s pass. OpenPhone builds an isolated page with phone metrics and touch, and its target and
 * session are what Evaluate, WaitUntil, Tap, Type, Reload and Screenshot send their commands to.
 * Failures come back as false or empty, with a message in error_.
 */
#include "tests/e2e/HeadlessChromium.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <chrono>

namespace jurex::testing {
namespace {

using namespace std::chrono_literals;
// A command still unanswered after this long counts as failed.
constexpr auto kCallTimeout = 15s;

// A text as a JavaScript string literal.
QString JsString(const QString& text) {
  // Serializes the text as a one-element JSON array and cuts off the two bracket characters,
  // leaving a quoted, escaped string that JavaScript reads back as the same text.
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(array.mid(1, array.size() - 2));
}

}  // namespace

HeadlessChromium::~HeadlessChromium() {
  // The socket is dropped without a closing handshake, then the browser is killed if it is still
  // running.
  socket_.abort();
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

bool HeadlessChromium::Start(const QString& profileFolder) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("chromium"));
  if (program.isEmpty()) {
    error_ = "chromium is not installed (Debian package chromium)";
    return false;
  }
  // No network beyond the console on loopback, nothing downloaded or synced, a profile of its own.
  process_.setProgram(program);
  // --remote-debugging-port=0 lets the browser pick a free port, which is why the port is read
  // from the profile afterwards.
  process_.setArguments({"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--disable-dev-shm-usage", "--user-data-dir=" + profileFolder, "--remote-debugging-port=0",
                         "about:blank"});
  // Its own complaints (no D-Bus here, and the like) are not the test's: what it says is not read.
  process_.setStandardOutputFile(QProcess::nullDevice());
  process_.setStandardErrorFile(QProcess::nullDevice());
  process_.start();
  if (!process_.waitForStarted(10000)) {
    error_ = "chromium did not start";
    return false;
  }
  // The browser writes its DevTools port and path into the profile once it listens.
  QString endpoint;
  for (int i = 0; i < 300 && endpoint.isEmpty(); ++i) {
    QFile file(profileFolder + "/DevToolsActivePort");
    if (file.open(QIODevice::ReadOnly)) {
      const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
      if (lines.size() >= 2) endpoint = "ws://127.0.0.1:" + lines[0].trimmed() + lines[1].trimmed();
    }
    if (endpoint.isEmpty()) QThread::msleep(50);
    if (process_.state() == QProcess::NotRunning) break;
  }
  if (endpoint.isEmpty()) {
    error_ = "chromium did not open its DevTools port";
    return false;
  }
  // QWebSocket connects asynchronously, so a local loop runs until it connects, disconnects or 10
  // s pass.
  QEventLoop loop;
  QObject::connect(&socket_, &QWebSocket::connected, &loop, &QEventLoop::quit);
  QObject::connect(&socket_, &QWebSocket::disconnected, &loop, &QEventLoop::quit);
  QTimer::singleShot(10s, &loop, &QEventLoop::quit);
  socket_.open(QUrl(endpoint));
  loop.exec();
  // A disconnect and the timeout both end the loop, so the socket's state tells whether the
  // connection happened.
  if (socket_.state() != QAbstractSocket::ConnectedState) {
    error_ = "cannot connect to chromium's DevTools at " + endpoint.toStdString();
    return false;
  }
  return true;
}

std::optional<QJsonObject> HeadlessChromium::Call(const QString& method, const QJsonObject& params,
                                                  const QString& session) {
  // A new id for each call lets its answer be told apart from events and from other answers on the
  // same socket.
  const int id = nextId_++;
  QJsonObject message{{"id", id}, {"method", method}, {"params", params}};
  // With no session the command goes to the browser itself; with a page's session it goes to that
  // page.
  if (!session.isEmpty()) message["sessionId"] = session;
  std::optional<QJsonObject> result;
  QEventLoop loop;
  const auto answered = QObject::connect(&socket_, &QWebSocket::textMessageReceived, &loop, [&](const QString& text) {
    const QJsonObject answer = QJsonDocument::fromJson(text.toUtf8()).object();
    if (answer.value("id").toInt() != id) return;  // an event, or another call's answer
    if (answer.contains("error")) {
      // The protocol's error object is stored with the method name, and result stays empty.
      error_ = method.toStdString() + ": " + QJsonDocument(answer["error"].toObject()).toJson(QJsonDocument::Compact).toStdString();
    } else {
      result = answer["result"].toObject();
    }
    loop.quit();
  });
  QObject::connect(&socket_, &QWebSocket::disconnected, &loop, &QEventLoop::quit);
  QTimer::singleShot(kCallTimeout, &loop, &QEventLoop::quit);
  socket_.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
  loop.exec();
  // The handler captures locals by reference, so it is disconnected before they go out of scope.
  QObject::disconnect(answered);
  if (!result && error_.empty()) error_ = method.toStdString() + ": no answer";
  return result;
}

std::optional<HeadlessChromium::Page> HeadlessChromium::OpenPhone(const QString& url) {
  // A separate browser context per phone keeps its cookies and storage apart from other phones'
  // pages.
  const auto context = Call("Target.createBrowserContext", {{"disposeOnDetach", false}});
  if (!context) return std::nullopt;
  const auto target =
      Call("Target.createTarget", {{"url", "about:blank"}, {"browserContextId", (*context)["browserContextId"]}});
  if (!target) return std::nullopt;
  Page page{(*target)["targetId"].toString(), {}};
  // flatten true gives a session id that each command carries, as Call adds it.
  const auto attached = Call("Target.attachToTarget", {{"targetId", page.target}, {"flatten", true}});
  if (!attached) return std::nullopt;
  page.session = (*attached)["sessionId"].toString();
  // A phone: narrow, tall, touch.
  if (!Call("Emulation.setDeviceMetricsOverride",
            {{"width", 390}, {"height", 844}, {"deviceScaleFactor", 2}, {"mobile", true}}, page.session) ||
      !Call("Emulation.setTouchEmulationEnabled", {{"enabled", true}, {"maxTouchPoints", 5}}, page.session) ||
      !Call("Page.enable", {}, page.session) || !Call("Page.navigate", {{"url", url}}, page.session))
    return std::nullopt;
  // The page counts as loaded once it has left about:blank and its document is complete, within 10
  // s.
  if (!WaitUntil(page, "location.href !== 'about:blank' && document.readyState === 'complete'", 10s))
    return std::nullopt;
  return page;
}

QJsonValue HeadlessChromium::Evaluate(const Page& page, const QString& expression) {
  const auto result = Call("Runtime.evaluate",
                           {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}}, page.session);
  // Undefined stands for any failure, whether no answer or an exception thrown in the page;
  // returnByValue sends the value as JSON, and awaitPromise waits for a promise's result.
  if (!result || result->contains("exceptionDetails")) return QJsonValue(QJsonValue::Undefined);
  return (*result)["result"].toObject()["value"];
}

bool HeadlessChromium::WaitUntil(const Page& page, const QString& expression, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // The expression is cast to a boolean in the page, so a failed evaluation reads as false and
    // is retried until the deadline.
    if (Evaluate(page, "!!(" + expression + ")").toBool()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    QEventLoop loop;
    // The 20 ms pause runs in an event loop, so Qt events keep being processed between polls.
    QTimer::singleShot(20ms, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

bool HeadlessChromium::Tap(const Page& page, const QString& selector) {
  // The script returns the centre of the first matching element in viewport coordinates, or null
  // when nothing matches or the width is zero; a box at x 10, y 20, 100 by 40 gives [60, 40].
  const QJsonValue box = Evaluate(page, QStringLiteral("(() => { const e = document.querySelector(%1); if (!e) return null;"
                                                       " const r = e.getBoundingClientRect();"
                                                       " return r.width > 0 ? [r.x + r.width / 2, r.y + r.height / 2] : null; })()")
                                            .arg(JsString(selector)));
  if (!box.isArray()) {
    error_ = "no element " + selector.toStdString() + " on the screen";
    return false;
  }
  const QJsonObject point{{"x", box.toArray()[0]}, {"y", box.toArray()[1]}};
  // A tap is a touch start at that point, then a touch end with no points; the end is sent only if
  // the start succeeded.
  return Call("Input.dispatchTouchEvent", {{"type", "touchStart"}, {"touchPoints", QJsonArray{point}}}, page.session) &&
         Call("Input.dispatchTouchEvent", {{"type", "touchEnd"}, {"touchPoints", QJsonArray{}}}, page.session);
}

bool HeadlessChromium::Type(const Page& page, const QString& text) {
  // True once the browser has answered; the text goes to whatever has focus in the page.
  return Call("Input.insertText", {{"text", text}}, page.session).has_value();
}

// Each step runs only if the one before it succeeded; assigning the mark evaluates to true, and
// ignoreCache asks for the page again instead of a cached copy.
bool HeadlessChromium::Reload(const Page& page) {
  // A mark that the old document has and the new one has not.
  return Evaluate(page, "window.beforeReload = true").toBool() &&
         Call("Page.reload", {{"ignoreCache", true}}, page.session) &&
         WaitUntil(page, "!window.beforeReload && document.readyState === 'complete'", 10s);
}

bool HeadlessChromium::Screenshot(const Page& page, const QString& file) {
  const auto shot = Call("Page.captureScreenshot", {{"format", "png"}}, page.session);
  if (!shot) return false;
  QFile out(file);
  // The image arrives base64-encoded; an empty write counts as failure, as does a file that cannot
  // be opened.
  return out.open(QIODevice::WriteOnly) && out.write(QByteArray::fromBase64((*shot)["data"].toString().toLatin1())) > 0;
}

}  // namespace jurex::testing
