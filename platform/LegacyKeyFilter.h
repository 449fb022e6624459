#pragma once
// Installed on the application: decides, key event by key event, whether an ordinary key event
// (the window system's key event for the focused window) reaches the application's windows.
// While the keyboard source is registered with kRidevNoLegacy, the keyboard that typed the key is
// asked of the source (the raw event's device) and the gate decides: the operator's keyboard types
// into the focused control and every box, a judge's keypad presses no button and triggers no
// shortcut. Without a gate, no key passes then. With flags 0 (e.g. while the history file dialog is
// open) the keys pass, except those of a keypad the gate refuses even under a box. Where the source
// reads no ordinary keyboard (on-screen keypads), every key is the machine's own keyboard's, and
// passes.
#include <cstdint>
#include <functional>

#include <QObject>

#include "core/Types.h"

class QKeyEvent;

namespace jurex {

class PlatformKeyboardSource;

class LegacyKeyFilter : public QObject {
  Q_OBJECT
 public:
  // Whether a key typed on device (kNoDevice: the source cannot tell) with the raw event's virtual
  // key reaches the windows. underFileDialog: the source's flags are 0, as under the history file
  // dialog.
  using Gate = std::function<bool(DeviceHandle device, std::uint16_t vkey, bool underFileDialog)>;

  // The source must outlive the filter (or the filter's installation).
  explicit LegacyKeyFilter(PlatformKeyboardSource& source, QObject* parent = nullptr);
  void SetGate(Gate gate) { gate_ = std::move(gate); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Passes(const QKeyEvent& key);
  bool Decide(const QKeyEvent& key);

  struct Decided {
    const QKeyEvent* event = nullptr;
    int type = 0;
    quint32 nativeCode = 0;
    quint64 time = 0;
    friend bool operator==(const Decided&, const Decided&) = default;
  };
  PlatformKeyboardSource& source_;
  Gate gate_;
  Decided last_;
  bool lastPassed_ = false;
};

}  // namespace jurex
