#pragma once
// Debian's chromium, headless, driven over the DevTools protocol from the test: each phone is a page
// in a browser context of its own (its own storage, as separate phones have), sized and touched like
// a phone. The protocol is spoken over a QWebSocket; calls wait in a local event loop, so the test
// reads like a script.
#include <chrono>
#include <optional>
#include <string>

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QWebSocket>

namespace jurex::testing {

class HeadlessChromium {
 public:
  HeadlessChromium() = default;
  ~HeadlessChromium();
  HeadlessChromium(const HeadlessChromium&) = delete;
  HeadlessChromium& operator=(const HeadlessChromium&) = delete;

  // Starts the browser with a new, empty profile in profileFolder and connects to it. False, with
  // the reason in Error(), when it is not installed or does not come up.
  bool Start(const QString& profileFolder);
  const std::string& Error() const { return error_; }

  struct Page {
    QString target;
    QString session;
  };
  // A new phone: a browser context of its own with one page, 390 × 844 CSS pixels and touch, at url.
  std::optional<Page> OpenPhone(const QString& url);
  // Calls a method of the browser (no session) or of a page; the result, or nothing on an error
  // (Error() says which) or after the time-out.
  std::optional<QJsonObject> Call(const QString& method, const QJsonObject& params = {}, const QString& session = {});
  // The value of a JavaScript expression in the page (promises awaited); undefined on an error.
  QJsonValue Evaluate(const Page& page, const QString& expression);
  // Polls the expression until it is true; false when the time is up.
  bool WaitUntil(const Page& page, const QString& expression, std::chrono::milliseconds timeout);
  // Touches the element that the CSS selector finds, at its centre (a touch start and end); false
  // when there is no such element on the screen.
  bool Tap(const Page& page, const QString& selector);
  // Types text into the focused element.
  bool Type(const Page& page, const QString& text);
  // Reloads the page and waits until it has loaded.
  bool Reload(const Page& page);
  // Saves what the page shows as a PNG file.
  bool Screenshot(const Page& page, const QString& file);

 private:
  QProcess process_;
  QWebSocket socket_;
  int nextId_ = 1;
  std::string error_;
};

}  // namespace jurex::testing
