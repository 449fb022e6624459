// The judges' phones in a run: a judging core fed by the combined source of keypads and phones, as
// the main window feeds it, and phones on loopback that join, are bound in keypad setup, vote,
// reconnect mid-vote and see what the console shows for their judge.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/CombinedKeyboardSource.h"
#include "platform/web/WebKeypadSource.h"
#include "platform/web/WebKeypadsWindow.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/ScriptedKeyboardSource.h"
#include "tests/web/PhoneClient.h"

namespace jurex {
namespace {

using namespace testing;
using test::kKeypad1;
using test::kKeypad3;
using test::kMainKeyboard;

constexpr std::uint16_t kVkNumpad5 = 0x65;

PhonePairing::RandomBytes Code123456() {
  auto n = std::make_shared<int>(0);
  return [n](std::uint8_t* out, std::size_t count) {
    static constexpr std::uint8_t kCode[] = {0x40, 0xE2, 0x01, 0x00};
    for (std::size_t i = 0; i < count; ++i, ++*n) out[i] = *n < 4 ? kCode[*n] : static_cast<std::uint8_t>(*n * 37);
  };
}

// Judges 1 and 3 on keypads, judge 2 on a phone; the operator's keyboard beside the keypads.
class PhonesInARun : public test::CoreFixture {
 protected:
  PhonesInARun() : phones(WebServerLimits{}, Code123456()), keyboards({&keypads, &phones}) {
    QtTestApp();
    // As the main window does: each event's messages dispatched in order, device changes at once.
    keyboards.SetSink([this](const KeyboardEvent& e) {
      for (const PostedMessage& m : core.MessagesOf(e)) core.Dispatch(m);
    });
    keyboards.SetDeviceSink([this](const KeyboardDeviceChange& c) { core.OnKeyboardDeviceChange(c); });
    keyboards.FollowRun(&core);
    keyboards.Register(kRidevNoLegacy);
    QString error;
    EXPECT_TRUE(phones.Serve({QHostAddress(QHostAddress::LocalHost)}, 0, error));
    core.ApplySettings(test::Settings(3));
    FillFontTables();
  }
  ~PhonesInARun() override { keyboards.FollowRun(nullptr); }

  void Release(DeviceHandle device, std::uint16_t vkey) {
    keypads.Feed(KeyboardEvent{kRimTypeKeyboard, device, kRiKeyBreak, vkey});
  }
  // Taps a key and waits until the phone shows field at value.
  static bool Tap(PhoneClient& phone, const QString& key, const char* field, const QJsonValue& value) {
    phone.Send("key " + key);
    return !phone.ScreenWhere([&](const QJsonObject& s) { return s[field] == value; }).isEmpty();
  }
  // Binds judge 1's keypad, the phone as judge 2, judge 3's keypad and the operator's keyboard.
  void SetUpKeypads(PhoneClient& phone) {
    core.OnSetupKeypads();
    Release(kKeypad1, kVkNumpad5);
    const QJsonObject screen = phone.ScreenWhere([](const QJsonObject& s) { return s["ask"].toInt() == 2; });
    ASSERT_EQ(screen["phase"].toString(), "setup");
    EXPECT_EQ(screen["judge"].toInt(), 0);
    ASSERT_TRUE(Tap(phone, "4", "judge", 2));
    Release(kKeypad3, kVkNumpad5);
    Release(kMainKeyboard, 'M');
    ASSERT_EQ(status.caption, "Setup Is Complete - Click 'Start Voting'");
  }

  ScriptedKeyboardSource keypads;
  WebKeypadSource phones;
  CombinedKeyboardSource keyboards;
};

TEST_F(PhonesInARun, APhoneIsBoundInSetupAndVotesAsAKeypad) {
  PhoneClient phone(phones.Port());
  ASSERT_TRUE(phone.Open());
  ASSERT_FALSE(phone.Join("123456").isEmpty());
  ASSERT_NO_FATAL_FAILURE(SetUpKeypads(phone));
  EXPECT_EQ(core.JudgeDevices()[1], phones.PhoneDevice(1));
  ASSERT_EQ(phones.Phones().size(), 1u);
  EXPECT_EQ(phones.Phones()[0].judge, 2);

  core.StartRun();
  core.OpenVote();
  const QJsonObject screen = phone.ScreenWhere([](const QJsonObject& s) { return s["phase"] == "vote"; });
  EXPECT_EQ(screen["judge"].toInt(), 2);
  EXPECT_EQ(screen["marks"].toInt(), 0);

  // "#" marks while typing, then CAST; an Enter with nothing typed flashes red on the phone too.
  EXPECT_TRUE(Tap(phone, "1", "marks", 1));
  EXPECT_EQ(Panel(2).caption, "#");
  EXPECT_TRUE(Tap(phone, "back", "marks", 0));
  phone.Send("key enter");
  EXPECT_EQ(phone.Next()["t"].toString(), "flash");
  // IN and OUT mean nothing in a numeric vote: no key reaches the core, no NumLock warning.
  phone.Send("key in");
  Settle(150ms);
  EXPECT_EQ(phone.Pending(), 0u);
  EXPECT_EQ(core.Incidents().numLockOff, 0);
  EXPECT_TRUE(Tap(phone, "8", "cast", true));
  EXPECT_EQ(Panel(2).caption, "CAST");

  Release(kKeypad1, 0x67);  // 7
  Release(kKeypad3, 0x69);  // 9
  EXPECT_EQ(status.caption, "Picture 1 : Score 8.0");
  EXPECT_FALSE(phone.ScreenWhere([](const QJsonObject& s) { return s["phase"] == "done"; }).isEmpty());

  // A special vote: the phone's IN counts.
  core.OnInOut();
  EXPECT_FALSE(phone.ScreenWhere([](const QJsonObject& s) { return s["special"] == true && s["phase"] == "vote"; })
                   .isEmpty());
  EXPECT_TRUE(Tap(phone, "in", "cast", true));
  EXPECT_EQ(core.JudgeEntries()[1], "1");
}

TEST_F(PhonesInARun, APhoneReloadedMidVoteKeepsItsSeatAndItsEntry) {
  auto phone = std::make_unique<PhoneClient>(phones.Port());
  ASSERT_TRUE(phone->Open());
  const QString token = phone->Join("123456");
  ASSERT_NO_FATAL_FAILURE(SetUpKeypads(*phone));
  core.StartRun();
  core.OpenVote();
  ASSERT_FALSE(phone->ScreenWhere([](const QJsonObject& s) { return s["phase"] == "vote"; }).isEmpty());
  EXPECT_TRUE(Tap(*phone, "1", "marks", 1));

  // The page goes (reload, locked screen): the judge's keypad is missing, as one unplugged.
  phone->Close();
  phone.reset();
  ASSERT_TRUE(WaitFor([&] { return status.caption == "Judge 2 keypad unplugged - plug it in again"; }));
  EXPECT_EQ(core.JudgeDevices()[1], kNoDevice);

  // Back with its token: bound again at once, its "1" still there.
  PhoneClient back(phones.Port());
  ASSERT_TRUE(back.Open());
  back.Send("resume " + token);
  const QJsonObject screen = back.NextOf("screen");
  EXPECT_EQ(screen["judge"].toInt(), 2);
  EXPECT_EQ(screen["marks"].toInt(), 1);
  EXPECT_EQ(status.caption, "Picture 1 : Waiting for vote (1-10)");
  EXPECT_TRUE(Tap(back, "0", "cast", true));
  EXPECT_EQ(core.JudgeEntries()[1], "10");
}

TEST_F(PhonesInARun, AnotherPhoneTakesTheSeatOfARemovedOne) {
  PhoneClient phone(phones.Port());
  ASSERT_TRUE(phone.Open());
  phone.Join("123456");
  ASSERT_NO_FATAL_FAILURE(SetUpKeypads(phone));
  core.StartRun();
  core.OpenVote();
  phones.RemovePhone(1);
  EXPECT_EQ(status.caption, "Judge 2 keypad unplugged - plug it in again");

  // A spare phone joins: it is offered judge 2's seat, and its first key takes it without typing.
  PhoneClient spare(phones.Port());
  ASSERT_TRUE(spare.Open());
  spare.Send("join 123456");
  QJsonObject screen = spare.NextOf("screen");
  EXPECT_EQ(screen["seat"].toInt(), 2);
  EXPECT_EQ(status.caption, "Judge 2: press a key on your keypad");
  EXPECT_TRUE(Tap(spare, "7", "judge", 2));
  EXPECT_EQ(core.JudgeEntries()[1], "");  // the key that took the seat is not typed
  EXPECT_EQ(status.caption, "Picture 1 : Waiting for vote (1-10)");
}

TEST(CombinedKeyboardSourceTest, PassesEveryPartThroughAsOneSource) {
  ScriptedKeyboardSource first;
  ScriptedKeyboardSource second;
  CombinedKeyboardSource combined({&first, &second});
  std::vector<KeyboardEvent> events;
  std::vector<KeyboardDeviceChange> changes;
  combined.SetSink([&](const KeyboardEvent& e) { events.push_back(e); });
  combined.SetDeviceSink([&](const KeyboardDeviceChange& c) { changes.push_back(c); });
  EXPECT_EQ(combined.Name(), "scripted");

  // Nothing passes before the registration.
  first.Feed(KeyboardEvent{kRimTypeKeyboard, 0x11, kRiKeyBreak, 0x65});
  EXPECT_TRUE(events.empty());
  combined.SetTargetWindow(42);
  ASSERT_TRUE(combined.Register(kRidevNoLegacy));
  EXPECT_EQ(first.RegisterTargets(), std::vector<NativeWindow>{42});
  EXPECT_EQ(second.RegisterCalls(), std::vector<std::uint32_t>{kRidevNoLegacy});
  EXPECT_TRUE(combined.LegacyKeysWithheld());

  first.Feed(KeyboardEvent{kRimTypeKeyboard, 0x11, kRiKeyBreak, 0x65});
  second.Feed(KeyboardEvent{kRimTypeKeyboard, 0x5700000000000001, kRiKeyBreak, 0x66});
  first.FeedDeviceChange(DeviceArrived(0x11));
  second.FeedDeviceChange(DeviceArrived(0x5700000000000002, "web keypad 2"));
  first.FeedDeviceChange(DeviceRemoved(0x11));
  first.FeedDeviceChange(DeviceRemoved(0x11));  // told twice: passed on once
  EXPECT_EQ(events, (std::vector<KeyboardEvent>{{kRimTypeKeyboard, 0x11, kRiKeyBreak, 0x65},
                                                {kRimTypeKeyboard, 0x5700000000000001, kRiKeyBreak, 0x66}}));
  EXPECT_EQ(changes, (std::vector<KeyboardDeviceChange>{DeviceArrived(0x11),
                                                        DeviceArrived(0x5700000000000002, "web keypad 2"),
                                                        DeviceRemoved(0x11)}));

  // The registration follows the first part: when it cannot serve, neither can the whole.
  ScriptedKeyboardSource broken;
  broken.SetRegisterResult(false);
  CombinedKeyboardSource withBroken({&broken, &second});
  EXPECT_FALSE(withBroken.Register(kRidevNoLegacy));
}

TEST(CombinedKeyboardSourceTest, KeyboardsPresentAtTheFirstRegistrationAreAnnounced) {
  QtTestApp();
  WebKeypadSource phones(WebServerLimits{}, Code123456());
  ScriptedKeyboardSource keypads;
  CombinedKeyboardSource combined({&keypads, &phones});
  std::vector<KeyboardDeviceChange> changes;
  combined.SetDeviceSink([&](const KeyboardDeviceChange& c) { changes.push_back(c); });
  QString error;
  ASSERT_TRUE(phones.Serve({QHostAddress(QHostAddress::LocalHost)}, 0, error));
  PhoneClient phone(phones.Port());
  ASSERT_TRUE(phone.Open());
  phone.Join("123456");
  EXPECT_TRUE(changes.empty());
  combined.Register(kRidevNoLegacy);
  EXPECT_EQ(changes, std::vector<KeyboardDeviceChange>{DeviceArrived(phones.PhoneDevice(1), "web keypad 1")});
}

TEST(WebKeypadsWindowTest, TheSwitchServesAndTheWindowShowsAddressCodeAndPhones) {
  QtTestApp();
  WebKeypadSource phones(WebServerLimits{}, Code123456());
  phones.Register(kRidevNoLegacy);
  // Port 0: a free one, kept while serving.
  WebKeypadsWindow window(phones, 0, {QHostAddress(QHostAddress::LocalHost)});
  auto* serve = window.findChild<QCheckBox*>("serveSwitch");
  ASSERT_NE(serve, nullptr);
  EXPECT_FALSE(phones.Serving());
  EXPECT_EQ(window.findChild<QLabel*>("pageUrl")->text(), "Not serving");

  serve->setChecked(true);
  ASSERT_TRUE(phones.Serving());
  const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(phones.Port());
  EXPECT_EQ(window.findChild<QLabel*>("pageUrl")->text(), url);
  EXPECT_EQ(window.findChild<QLabel*>("joinCode")->text(), "Join code: 123 456");
  EXPECT_FALSE(window.findChild<QLabel*>("qrCode")->pixmap().isNull());

  PhoneClient phone(phones.Port());
  ASSERT_TRUE(phone.Open());
  phone.Join("123456");
  auto* remove = window.findChild<QPushButton*>("removePhone1");
  ASSERT_NE(remove, nullptr);
  remove->click();
  EXPECT_TRUE(phone.WaitClosed());
  EXPECT_TRUE(phones.Phones().empty());
  EXPECT_EQ(window.findChild<QPushButton*>("removePhone1"), nullptr);

  serve->setChecked(false);
  EXPECT_FALSE(phones.Serving());
  EXPECT_EQ(window.findChild<QLabel*>("joinCode")->text(), "");
}

}  // namespace
}  // namespace jurex
