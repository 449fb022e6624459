#pragma once
// Judges' phones as keypads: a keyboard source beside the USB keypads. Every phone that joined is one
// keyboard device to the judging core, with a port of its own ("web keypad 3") that stays while the
// phone is away: a phone that comes back with its token is bound again at once, as a keypad plugged
// into the same socket again. Keypad setup binds a phone like a keypad (the judge presses a key on
// it when asked), and its keys are the keyboard events a numeric keypad sends.
//
// The source follows the run through the core's run events and shows each phone what the console
// shows for its judge: the "#" marks, CAST, the red flash of a refused key, the NumLock warning.
//
// Its device handles carry the top byte 0x57, which no keyboard of the platform sources has (X11 and
// evdev count from small numbers, Raw Input handles are small kernel handles), so that it can run
// beside them.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QHostAddress>

#include <map>
#include <string>
#include <vector>

#include "core/RunEvents.h"
#include "platform/PlatformKeyboardSource.h"
#include "platform/web/PhoneKeys.h"
#include "platform/web/PhonePairing.h"
#include "platform/web/WebKeypadServer.h"

namespace jurex {

class WebKeypadSource : public QObject, public PlatformKeyboardSource, private IRunListener {
  Q_OBJECT

 public:
  static constexpr quint16 kDefaultPort = 8742;
  static constexpr DeviceHandle kFirstDevice = DeviceHandle{0x57} << (8 * sizeof(DeviceHandle) - 8);

  // random: the generator of the join code and the tokens (the system's secure one by default).
  explicit WebKeypadSource(WebServerLimits limits = {}, PhonePairing::RandomBytes random = {});
  ~WebKeypadSource() override;

  std::string Name() const override { return "web keypads"; }
  void FollowRun(JudgingCore* core) override;

  // Serves the page on the addresses (empty: the machine's loopback and local-network ones) at the
  // port (0: a free one). False when it could not listen on every address, with the reasons.
  bool Serve(const QList<QHostAddress>& addresses, quint16 port, QString& error);
  // Stops serving: every phone is away until it is served again; the phones keep their seats.
  void StopServing();
  bool Serving() const { return server_.Listening(); }
  quint16 Port() const { return server_.Port(); }
  QList<QHostAddress> Addresses() const { return server_.Addresses(); }
  // The page's address on each address served, local-network ones first.
  QStringList PageUrls() const;
  QString JoinCode() const { return QString::fromStdString(pairing_.JoinCode()); }

  struct PhoneInfo {
    int number = 0;
    int judge = 0;  // bound to judge 1..5; 0 for none
    bool operatorKeyboard = false;
    bool connected = false;
    QString address;
  };
  std::vector<PhoneInfo> Phones() const;
  // The operator removes a phone: it is told so and cut off, its token is void, and its judge's
  // keypad is missing until another keyboard or phone takes the seat.
  void RemovePhone(int number);

  // The port a phone is known by to the core.
  static std::string PhonePort(int number) { return "web keypad " + std::to_string(number); }
  // The device a connected phone is now; kNoDevice while it is away.
  DeviceHandle PhoneDevice(int number) const;

  WebKeypadServer& Server() { return server_; }

 signals:
  // The phones, their judges or their connections changed.
  void PhonesChanged();
  // Serving started or stopped, or its addresses changed.
  void ServingChanged();

 protected:
  bool DoRegister(std::uint32_t) override { return true; }
  void AnnouncePresentDevices() override;

 private:
  struct Phone {
    ConnectionId connection = 0;  // 0 while away
    DeviceHandle device = kNoDevice;
    QString address;
    std::string shown;  // the last screen sent
  };

  void OnRunEvent(const RunEvent& event) override;
  void OnMessage(ConnectionId connection, const QString& text);
  void OnClosed(ConnectionId connection);
  // A connection that joined or resumed becomes the phone's; another one it had is told and closed.
  void Seat(ConnectionId connection, int number);
  void Tap(Phone& phone, const PhoneKey& key);
  // Sends every connected phone its screen where it changed.
  void RefreshScreens();
  void SendScreen(int number, Phone& phone);
  Phone* PhoneOfJudge(int judge);

  WebKeypadServer server_;
  PhonePairing pairing_;
  std::map<int, Phone> phones_;
  std::map<ConnectionId, int> seated_;  // connection → phone number
  DeviceHandle nextDevice_ = kFirstDevice + 1;
  JudgingCore* core_ = nullptr;
};

}  // namespace jurex
