#include "platform/web/WebKeypadSource.h"

#include <QRandomGenerator>

#include "core/JudgingCore.h"
#include "platform/web/ListenAddresses.h"
#include "platform/web/PhoneMessage.h"
#include "platform/web/PhoneScreen.h"

namespace jurex {
namespace {

void SystemRandomBytes(std::uint8_t* bytes, std::size_t count) {
  // The operating system's cryptographically secure generator.
  QRandomGenerator* random = QRandomGenerator::system();
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(random->generate() & 0xFF);
}

}  // namespace

WebKeypadSource::WebKeypadSource(WebServerLimits limits, PhonePairing::RandomBytes random)
    : server_(limits), pairing_(random ? std::move(random) : PhonePairing::RandomBytes(SystemRandomBytes)) {
  connect(&server_, &WebKeypadServer::MessageReceived, this, &WebKeypadSource::OnMessage);
  connect(&server_, &WebKeypadServer::ConnectionClosed, this, &WebKeypadSource::OnClosed);
}

WebKeypadSource::~WebKeypadSource() {
  FollowRun(nullptr);
  // The server's last signals must not reach a source half gone.
  disconnect(&server_, nullptr, this, nullptr);
}

void WebKeypadSource::FollowRun(JudgingCore* core) {
  if (core_ == core) return;
  if (core_ != nullptr) core_->Events().Leave(*this);
  core_ = core;
  if (core_ != nullptr) {
    core_->Events().Join(*this);
    RefreshScreens();
  }
}

bool WebKeypadSource::Serve(const QList<QHostAddress>& addresses, quint16 port, QString& error) {
  StopServing();
  const bool ok = server_.Listen(addresses.isEmpty() ? DefaultListenAddresses(MachineAddresses()) : addresses, port, error);
  emit ServingChanged();
  return ok;
}

void WebKeypadSource::StopServing() {
  if (!server_.Listening()) return;
  // Every phone's connection closes: each is reported away.
  server_.Close();
  emit ServingChanged();
}

QStringList WebKeypadSource::PageUrls() const {
  QStringList urls;
  for (const QHostAddress& address : DefaultListenAddresses(server_.Addresses())) urls.append(PageUrl(address, Port()));
  // Public addresses, when the operator chose them, after the others.
  for (const QHostAddress& address : server_.Addresses())
    if (ReachOf(address) == AddressReach::kPublic) urls.append(PageUrl(address, Port()));
  return urls;
}

std::vector<WebKeypadSource::PhoneInfo> WebKeypadSource::Phones() const {
  std::vector<PhoneInfo> list;
  for (const auto& [number, phone] : phones_) {
    PhoneInfo info;
    info.number = number;
    info.connected = phone.connection != 0;
    info.address = phone.address;
    if (core_ != nullptr && phone.device != kNoDevice) {
      const PhoneScreen screen = ScreenOf(*core_, phone.device);
      info.judge = screen.judge;
      info.operatorKeyboard = screen.operatorKeyboard;
    }
    list.push_back(info);
  }
  return list;
}

DeviceHandle WebKeypadSource::PhoneDevice(int number) const {
  auto it = phones_.find(number);
  return it == phones_.end() ? kNoDevice : it->second.device;
}

void WebKeypadSource::AnnouncePresentDevices() {
  for (const auto& [number, phone] : phones_)
    if (phone.device != kNoDevice) ReportArrived(phone.device, PhonePort(number));
}

void WebKeypadSource::OnMessage(ConnectionId connection, const QString& text) {
  const std::optional<PhoneMessage> message = ParsePhoneMessage(text.toStdString());
  // Whatever is not a message of the page ends the connection.
  if (!message) {
    server_.CloseConnection(connection);
    return;
  }
  const auto seated = seated_.find(connection);
  if (const auto* tap = std::get_if<KeyTap>(&*message)) {
    // Keys count only from a phone that joined.
    if (seated == seated_.end()) {
      server_.CloseConnection(connection);
    } else {
      Tap(phones_.at(seated->second), *tap->key);
    }
    return;
  }
  // A phone joins or resumes once per connection.
  if (seated != seated_.end()) {
    server_.CloseConnection(connection);
    return;
  }
  const std::string address = server_.PeerAddress(connection).toStdString();
  const auto now = PhonePairing::Clock::now();
  PhonePairing::Result result;
  if (const auto* join = std::get_if<JoinRequest>(&*message)) {
    result = pairing_.Join(address, join->code, now);
    if (result.kind == PhonePairing::Result::Kind::kAccepted) server_.Send(connection, JoinedAnswer(result.token));
  } else {
    result = pairing_.Resume(address, std::get<ResumeRequest>(*message).token, now);
  }
  switch (result.kind) {
    case PhonePairing::Result::Kind::kAccepted:
      Seat(connection, result.phone);
      break;
    case PhonePairing::Result::Kind::kWrong:
      server_.Send(connection, RefusedAnswer(std::holds_alternative<JoinRequest>(*message) ? "code" : "token"));
      break;
    case PhonePairing::Result::Kind::kWait:
      server_.Send(connection, RefusedAnswer("wait", result.waitSeconds));
      break;
  }
}

void WebKeypadSource::Seat(ConnectionId connection, int number) {
  Phone& phone = phones_[number];
  phone.address = server_.PeerAddress(connection);
  phone.shown.clear();
  seated_[connection] = number;
  server_.MarkJoined(connection);
  if (phone.connection != 0) {
    // The same phone in another tab or window: the newer one takes the seat, with the same device.
    const ConnectionId older = phone.connection;
    phone.connection = connection;
    seated_.erase(older);
    server_.Send(older, TakenAnswer());
    server_.CloseConnection(older);
  } else {
    // Back (or new): a keyboard plugged in at its port.
    phone.connection = connection;
    phone.device = nextDevice_++;
    ReportArrived(phone.device, PhonePort(number));
  }
  RefreshScreens();
  emit PhonesChanged();
}

void WebKeypadSource::OnClosed(ConnectionId connection) {
  const auto seated = seated_.find(connection);
  if (seated == seated_.end()) return;
  const int number = seated->second;
  seated_.erase(seated);
  Phone& phone = phones_.at(number);
  const DeviceHandle device = phone.device;
  phone.connection = 0;
  phone.device = kNoDevice;
  // As a keypad unplugged: the core names the judge on the status line until the phone is back.
  ReportRemoved(device);
  RefreshScreens();
  emit PhonesChanged();
}

void WebKeypadSource::RemovePhone(int number) {
  auto it = phones_.find(number);
  if (it == phones_.end()) return;
  pairing_.Forget(number);
  const ConnectionId connection = it->second.connection;
  if (connection != 0) {
    server_.Send(connection, RemovedAnswer());
    // Reported away by OnClosed, as the connection closes now.
    server_.CloseConnection(connection);
  }
  phones_.erase(number);
  emit PhonesChanged();
}

void WebKeypadSource::Tap(Phone& phone, const PhoneKey& key) {
  if (phone.device == kNoDevice) return;
  // IN and OUT are a keypad's Ins and Del with NumLock off: in a numeric vote the core would take
  // them for a keypad whose NumLock went off. The page shows them in special votes only; a tap from
  // a page not yet told that the vote is numeric again goes nowhere.
  if (key.inOut && core_ != nullptr && core_->NumericMode()) return;
  for (const KeyboardEvent& event : TapEvents(phone.device, key)) Deliver(event);
}

void WebKeypadSource::OnRunEvent(const RunEvent& event) {
  if (const auto* entry = std::get_if<JudgeEntryChanged>(&event)) {
    // The red flash of a refused key, on the judge's phone as on his panel.
    if (entry->change == EntryChange::kRefused || entry->change == EntryChange::kNumLockOff)
      if (Phone* phone = PhoneOfJudge(entry->judge)) server_.Send(phone->connection, FlashAnswer());
  }
  RefreshScreens();
  // Bindings change with keypad setup and with keyboards that go and come back.
  if (std::holds_alternative<SetupStepChanged>(event) || std::holds_alternative<KeypadGone>(event) ||
      std::holds_alternative<KeypadBack>(event))
    emit PhonesChanged();
}

WebKeypadSource::Phone* WebKeypadSource::PhoneOfJudge(int judge) {
  if (core_ == nullptr || judge < 1 || judge > 5) return nullptr;
  const DeviceHandle device = core_->JudgeDevices()[static_cast<std::size_t>(judge - 1)];
  for (auto& [number, phone] : phones_)
    if (phone.device != kNoDevice && phone.device == device && phone.connection != 0) return &phone;
  return nullptr;
}

void WebKeypadSource::RefreshScreens() {
  for (auto& [number, phone] : phones_)
    if (phone.connection != 0) SendScreen(number, phone);
}

void WebKeypadSource::SendScreen(int number, Phone& phone) {
  const PhoneScreen screen = core_ != nullptr ? ScreenOf(*core_, phone.device) : PhoneScreen{};
  std::string text = ScreenAnswer(screen, number);
  if (text == phone.shown) return;
  phone.shown = std::move(text);
  server_.Send(phone.connection, phone.shown);
}

}  // namespace jurex
