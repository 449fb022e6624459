// The judges' phones in a whole run of the real console under Xvfb: two judges on XTEST keypads and
// three on phones (pages in headless chromium, each in a browser context of its own, as separate
// phones), the operator on an XTEST keyboard. The phones join with the evening's code, are bound in
// keypad setup, vote; one reloads mid-vote and keeps its seat; an old evening's token, a forged
// token and a wrong code are refused; the history file written through the save dialog is exact.
// And the phones as the operator's guide shows them: served by default on this machine's own
// network, never on a public address, a phone away and back in its seat.
#include <linux/input-event-codes.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <optional>
#include <string>

#include "core/ControlIds.h"
#include "platform/web/ListenAddresses.h"
#include "platform/web/WebKeypadSource.h"
#include "res/DialogTemplate.h"
#include "tests/e2e/ConsoleTest.h"
#include "tests/e2e/HeadlessChromium.h"
#include "tests/web/PhoneClient.h"

namespace jurex {
namespace {

using namespace testing;
using Page = HeadlessChromium::Page;

constexpr auto kPhoneWait = 10s;

// A port free on loopback now.
quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// The phones' own port when it is free (as an evening has it), else any free port.
quint16 PreferredPort() {
  QTcpServer probe;
  if (probe.listen(QHostAddress::Any, WebKeypadSource::kDefaultPort)) return WebKeypadSource::kDefaultPort;
  return FreePort();
}

class WebKeypadsRunTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    port_ = FreePort();
    url_ = QStringLiteral("http://127.0.0.1:%1/").arg(port_);
    ASSERT_TRUE(QDir().mkpath(folder_.filePath("chromium")));
    ASSERT_TRUE(browser_.Start(folder_.filePath("chromium"))) << browser_.Error();
  }

  QStringList WebKeypadArguments() const {
    return {"--input=x11", "--web-keypads=" + QString::number(port_), "--web-keypads-address=127.0.0.1"};
  }

  // The join code from the console's line "web keypads: URL code NNNNNN".
  std::string JoinCode() { return JoinCode(url_); }
  std::string JoinCode(const QString& url) {
    const std::string prefix = "web keypads: " + url.toStdString() + " code ";
    std::string code;
    WaitFor([&] {
      const std::size_t lines = console_->Collect();
      for (std::size_t i = 0; i < lines; ++i)
        if (console_->Line(i).rfind(prefix, 0) == 0) code = console_->Line(i).substr(prefix.size());
      return !code.empty();
    }, kWait);
    return code;
  }

  // What the page shows in an element, by id.
  std::string Text(const Page& phone, const char* id) {
    return browser_.Evaluate(phone, QStringLiteral("document.getElementById('%1').textContent").arg(id))
        .toString()
        .toStdString();
  }
  ::testing::AssertionResult PhoneShows(const Page& phone, const char* id, const std::string& text) {
    const QString expression = QStringLiteral("document.getElementById('%1').textContent === %2")
                                   .arg(id, QString::fromStdString("'" + text + "'"));
    if (browser_.WaitUntil(phone, expression, kPhoneWait)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the phone's #" << id << " shows \"" << Text(phone, id) << "\", not \""
                                         << text << "\"; " << browser_.Error();
  }
  bool JoinFormShown(const Page& phone) {
    return browser_.WaitUntil(phone, "!document.getElementById('join').hidden", kPhoneWait);
  }

  // Types the code into the join form and sends it.
  void Join(const Page& phone, const std::string& code) {
    ASSERT_TRUE(JoinFormShown(phone));
    ASSERT_TRUE(browser_.Evaluate(phone, "document.getElementById('code').value = ''; true").toBool());
    ASSERT_TRUE(browser_.Tap(phone, "input[name=code]")) << browser_.Error();
    ASSERT_TRUE(browser_.Type(phone, QString::fromStdString(code)));
    ASSERT_TRUE(browser_.Tap(phone, "#join-button")) << browser_.Error();
  }
  void Tap(const Page& phone, const char* key) {
    ASSERT_TRUE(browser_.Tap(phone, QStringLiteral("button[data-key=\"%1\"]").arg(key))) << browser_.Error();
  }
  void PhoneScreenshot(const Page& phone, const char* name) {
    if (const char* folder = std::getenv("JUREX_E2E_SCREENSHOTS"))
      browser_.Screenshot(phone, QString::fromUtf8(folder) + "/" + name + ".png");
  }

  quint16 port_ = 0;
  QString url_;
  HeadlessChromium browser_;
};

TEST_F(WebKeypadsRunTest, ThreePhonesAndTwoKeypadsJudgeFiveJudges) {
  const int keypad1 = keyboards_->Add("web-judge1");
  const int keypad2 = keyboards_->Add("web-judge2");
  const int operatorKeyboard = keyboards_->Add("web-operator");
  for (int device : {keypad1, keypad2, operatorKeyboard}) ASSERT_GT(device, 0);
  WriteSettings(5, false);

  // --- An earlier evening: a phone joins, and the console ends. ---
  std::optional<X11Desktop::Window> main;
  ASSERT_NO_FATAL_FAILURE(StartToMainWindow(main, {keypad1, keypad2, operatorKeyboard}, nullptr, WebKeypadArguments()));
  std::string code = JoinCode();
  ASSERT_EQ(code.size(), 6u) << console_->Transcript();
  const auto phone3 = browser_.OpenPhone(url_);
  ASSERT_TRUE(phone3) << browser_.Error();
  ASSERT_NO_FATAL_FAILURE(Join(*phone3, code));
  ASSERT_TRUE(PhoneShows(*phone3, "note", "Waiting for keypad setup"));
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_EXIT);
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kExitCaption, kExitQuestion));
  int exitCode = -1;
  ASSERT_TRUE(console_->WaitForExit(kWait, exitCode));

  // --- Tonight, on the same address. ---
  ASSERT_NO_FATAL_FAILURE(StartToMainWindow(main, {keypad1, keypad2, operatorKeyboard}, nullptr, WebKeypadArguments()));
  code = JoinCode();
  ASSERT_EQ(code.size(), 6u) << console_->Transcript();
  Screenshot("web-console-with-phones-window");

  // Last evening's token is worth nothing: the phone, reconnecting by itself, must join again.
  ASSERT_TRUE(JoinFormShown(*phone3));
  EXPECT_TRUE(PhoneShows(*phone3, "join-message", "This phone must join again: enter the join code."));
  PhoneScreenshot(*phone3, "web-phone-old-token");
  // Neither is a forged one.
  const auto phone4 = browser_.OpenPhone(url_);
  ASSERT_TRUE(phone4) << browser_.Error();
  ASSERT_TRUE(browser_.Evaluate(*phone4, "localStorage.setItem('jurex-keypad-token', "
                                         "'00112233445566778899aabbccddeeff'); true").toBool());
  ASSERT_TRUE(browser_.Reload(*phone4));
  EXPECT_TRUE(PhoneShows(*phone4, "join-message", "This phone must join again: enter the join code."));
  // A wrong join code is refused.
  const auto phone5 = browser_.OpenPhone(url_);
  ASSERT_TRUE(phone5) << browser_.Error();
  const std::string wrong = std::to_string((std::stoi(code) + 1) % 1000000);
  ASSERT_NO_FATAL_FAILURE(Join(*phone5, std::string(6 - wrong.size(), '0') + wrong));
  EXPECT_TRUE(PhoneShows(*phone5, "join-message", "Wrong code. Enter the six digits the console shows."));
  PhoneScreenshot(*phone5, "web-phone-wrong-code");
  // Nothing outside the page is served.
  EXPECT_EQ(HttpExchange(port_, "GET /../../etc/passwd HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port_) +
                                    "\r\n\r\n")
                .substr(0, 22),
            "HTTP/1.1 404 Not Found");
  ExpectQuiet("refused phones");

  // The three phones join with tonight's code.
  for (const Page* phone : {&*phone3, &*phone4, &*phone5}) {
    ASSERT_NO_FATAL_FAILURE(Join(*phone, code));
    ASSERT_TRUE(PhoneShows(*phone, "note", "Waiting for keypad setup"));
  }

  // --- Keypad setup: judges 1 and 2 on their keypads, 3 to 5 on their phones, then the operator. ---
  for (int device : {keypad1, keypad2}) keyboards_->Tap(device, Key(KEY_NUMLOCK));
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_SETUP_KEYPADS);
  ASSERT_TRUE(Shows("status: "));
  Type(keypad1, {KeypadDigit(1)});
  Type(keypad2, {KeypadDigit(2)});
  const Page* phones[] = {&*phone3, &*phone4, &*phone5};
  for (int judge = 3; judge <= 5; ++judge) {
    const Page& phone = *phones[judge - 3];
    ASSERT_TRUE(PhoneShows(phone, "note", "Keypad setup: Judge " + std::to_string(judge) + ", press any key now"));
    if (judge == 3) PhoneScreenshot(phone, "web-phone-setup");
    ASSERT_NO_FATAL_FAILURE(Tap(phone, "5"));
    ASSERT_TRUE(PhoneShows(phone, "judge", "Judge " + std::to_string(judge)));
  }
  Type(operatorKeyboard, {Key(KEY_M)});
  ASSERT_TRUE(Shows("status: Setup Is Complete - Click 'Start Voting'"));
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_START_VOTING);
  ASSERT_TRUE(Shows("status: Picture 1 : Waiting for vote (1-10)"));

  // --- Picture 1: the phones show "#" while typing and CAST. ---
  ASSERT_TRUE(PhoneShows(*phone4, "note", "Picture 1: score 1 to 10"));
  ASSERT_NO_FATAL_FAILURE(Tap(*phone4, "1"));
  ASSERT_TRUE(PhoneShows(*phone4, "entry", "#"));
  PhoneScreenshot(*phone4, "web-phone-typing");
  ASSERT_NO_FATAL_FAILURE(Tap(*phone4, "enter"));
  ASSERT_TRUE(PhoneShows(*phone4, "entry", "CAST"));
  ASSERT_NO_FATAL_FAILURE(Tap(*phone3, "9"));
  ASSERT_NO_FATAL_FAILURE(Tap(*phone5, "6"));
  ASSERT_TRUE(PhoneShows(*phone3, "entry", "CAST"));
  ASSERT_TRUE(PhoneShows(*phone5, "entry", "CAST"));
  PhoneScreenshot(*phone5, "web-phone-cast");
  Type(keypad1, {KeypadDigit(7)});
  Type(keypad2, {KeypadDigit(8)});
  ASSERT_TRUE(Shows("status: Picture 1 : Score 6.2"));
  Screenshot("web-picture1");

  // --- Picture 2: judge 4's phone reloads in the middle of his entry and keeps it. ---
  Type(operatorKeyboard, {Key(KEY_SPACE)});
  ASSERT_TRUE(Shows("status: Picture 2 : Waiting for vote (1-10)"));
  ASSERT_TRUE(PhoneShows(*phone4, "note", "Picture 2: score 1 to 10"));
  ASSERT_NO_FATAL_FAILURE(Tap(*phone4, "1"));
  ASSERT_TRUE(PhoneShows(*phone4, "entry", "#"));
  QElapsedTimer reload;
  reload.start();
  ASSERT_TRUE(browser_.Reload(*phone4));
  ASSERT_TRUE(PhoneShows(*phone4, "entry", "#"));
  // How long the judge waited for his seat, with the page loaded again (for the record; not a target).
  RecordProperty("reload_to_seat_ms", static_cast<int>(reload.elapsed()));
  ASSERT_TRUE(PhoneShows(*phone4, "judge", "Judge 4"));
  ASSERT_NO_FATAL_FAILURE(Tap(*phone4, "0"));
  ASSERT_TRUE(PhoneShows(*phone4, "entry", "CAST"));
  // A refused key flashes the phone red: Enter with nothing typed.
  ASSERT_NO_FATAL_FAILURE(Tap(*phone5, "enter"));
  EXPECT_TRUE(browser_.WaitUntil(*phone5, "document.body.dataset.flashes === '1'", kPhoneWait));
  ASSERT_NO_FATAL_FAILURE(Tap(*phone3, "7"));
  ASSERT_NO_FATAL_FAILURE(Tap(*phone5, "8"));
  Type(keypad1, {KeypadDigit(5)});
  Type(keypad2, {KeypadDigit(6)});
  ASSERT_TRUE(Shows("status: Picture 2 : Score 7.2"));

  // --- A special vote, from the next picture's open vote: IN and OUT on the phones. ---
  Type(operatorKeyboard, {Key(KEY_SPACE)});
  ASSERT_TRUE(Shows("status: Picture 3 : Waiting for vote (1-10)"));
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_IN_OUT);
  ASSERT_TRUE(Shows("status: Special Vote 1 : Waiting for IN(Ins)/OUT(Del)"));
  for (const Page* phone : phones) ASSERT_TRUE(browser_.WaitUntil(*phone, "!document.getElementById('inout').hidden", kPhoneWait));
  PhoneScreenshot(*phone3, "web-phone-special");
  ASSERT_NO_FATAL_FAILURE(Tap(*phone3, "in"));
  ASSERT_NO_FATAL_FAILURE(Tap(*phone4, "out"));
  ASSERT_NO_FATAL_FAILURE(Tap(*phone5, "in"));
  for (const Page* phone : phones) ASSERT_TRUE(PhoneShows(*phone, "entry", "CAST"));
  Type(keypad1, {Key(KEY_INSERT)});
  Type(keypad2, {Key(KEY_DELETE)});
  ASSERT_TRUE(Shows("status: Special Vote 1 : Score IN"));

  ASSERT_NO_FATAL_FAILURE(SaveHistoryAs(*main, {Key(KEY_W), Key(KEY_E), Key(KEY_B)}, "web.csv"));
  EXPECT_EQ(FileText("web.csv"),
            "1, 6.2, 7, 8, 9, 1, 6\r\n"
            "2, 7.2, 5, 6, 7, 10, 8\r\n"
            "S1, IN, I, O, I, O, I\r\n");

  ClickControl(*main, IDD_JUREX_DIALOG, IDC_EXIT);
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kExitCaption, kExitQuestion));
  ASSERT_TRUE(console_->WaitForExit(kWait, exitCode));
  EXPECT_EQ(exitCode, 0);
}

TEST_F(WebKeypadsRunTest, ServedOnThisMachinesOwnNetworkByDefault) {
  const int keypad1 = keyboards_->Add("lan-judge1");
  const int operatorKeyboard = keyboards_->Add("lan-operator");
  for (int device : {keypad1, operatorKeyboard}) ASSERT_GT(device, 0);
  WriteSettings(3, false);
  const quint16 port = PreferredPort();
  std::optional<X11Desktop::Window> main;
  ASSERT_NO_FATAL_FAILURE(StartToMainWindow(main, {keypad1, operatorKeyboard}, nullptr,
                                            {"--input=x11", "--web-keypads=" + QString::number(port)}));

  // No address named: the page's first address (the QR code's) is this machine's on the local
  // network when it has one, else its loopback; a public address of this machine is not served.
  const QList<QHostAddress> machine = MachineAddresses();
  const QList<QHostAddress> local = DefaultListenAddresses(machine);
  ASSERT_FALSE(local.isEmpty());
  const QString url = PageUrl(local.front(), port);
  const std::string code = JoinCode(url);
  ASSERT_EQ(code.size(), 6u) << "served first at " << url.toStdString() << "?\n" << console_->Transcript();
  for (const QHostAddress& address : machine) {
    if (ReachOf(address) != AddressReach::kPublic) continue;
    QTcpSocket probe;
    probe.connectToHost(address, port);
    EXPECT_FALSE(probe.waitForConnected(2000)) << "served on the public address " << address.toString().toStdString();
  }
  ASSERT_TRUE(desktop_->Find(kPhonesTitle)) << "the phones' window shows from the start";

  // Judges 2 and 3 join on their phones at that address.
  const auto phone2 = browser_.OpenPhone(url);
  ASSERT_TRUE(phone2) << browser_.Error();
  ASSERT_TRUE(JoinFormShown(*phone2));
  PhoneScreenshot(*phone2, "web-phone-join");
  const auto phone3 = browser_.OpenPhone(url);
  ASSERT_TRUE(phone3) << browser_.Error();
  for (const Page* phone : {&*phone2, &*phone3}) {
    ASSERT_NO_FATAL_FAILURE(Join(*phone, code));
    ASSERT_TRUE(PhoneShows(*phone, "note", "Waiting for keypad setup"));
  }

  // Keypad setup: judge 1 on his keypad, judges 2 and 3 on their phones, the operator last.
  keyboards_->Tap(keypad1, Key(KEY_NUMLOCK));
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_SETUP_KEYPADS);
  ASSERT_TRUE(Shows("status: "));
  Type(keypad1, {KeypadDigit(1)});
  const Page* phones[] = {&*phone2, &*phone3};
  for (int judge = 2; judge <= 3; ++judge) {
    const Page& phone = *phones[judge - 2];
    ASSERT_TRUE(PhoneShows(phone, "note", "Keypad setup: Judge " + std::to_string(judge) + ", press any key now"));
    ASSERT_NO_FATAL_FAILURE(Tap(phone, "5"));
    ASSERT_TRUE(PhoneShows(phone, "judge", "Judge " + std::to_string(judge)));
  }
  Type(operatorKeyboard, {Key(KEY_M)});
  ASSERT_TRUE(Shows("status: Setup Is Complete - Click 'Start Voting'"));
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_START_VOTING);
  ASSERT_TRUE(Shows("status: Picture 1 : Waiting for vote (1-10)"));
  Type(keypad1, {KeypadDigit(8)});
  ASSERT_NO_FATAL_FAILURE(Tap(*phone2, "7"));
  ASSERT_NO_FATAL_FAILURE(Tap(*phone3, "9"));
  ASSERT_TRUE(Shows("status: Picture 1 : Score 8.0"));
  Type(operatorKeyboard, {Key(KEY_SPACE)});
  ASSERT_TRUE(Shows("status: Picture 2 : Waiting for vote (1-10)"));

  // Judge 3's phone leaves the page (a tab closed, the browser gone to another page): his keypad is
  // missing, and the phones' window says the phone is away. Back at the address, the phone has its
  // seat again by its token, without the join code.
  ASSERT_TRUE(browser_.Evaluate(*phone3, "location.href = 'about:blank'; true").toBool());
  ASSERT_TRUE(Shows("status: Judge 3 keypad unplugged - plug it in again"));
  ScreenshotWindow("web-phones-window", kPhonesTitle);
  ASSERT_TRUE(browser_.Evaluate(*phone3, QStringLiteral("location.href = '%1'; true").arg(url)).toBool());
  ASSERT_TRUE(Shows("status: Picture 2 : Waiting for vote (1-10)"));
  ASSERT_TRUE(PhoneShows(*phone3, "note", "Picture 2: score 1 to 10"));
  ASSERT_NO_FATAL_FAILURE(Tap(*phone3, "6"));
  ASSERT_NO_FATAL_FAILURE(Tap(*phone2, "6"));
  Type(keypad1, {KeypadDigit(6)});
  ASSERT_TRUE(Shows("status: Picture 2 : Score 6.0"));
}

}  // namespace
}  // namespace jurex
