#pragma once
// Installed on the application: while the keyboard source is registered with kRidevNoLegacy,
// ordinary key events never reach the application's windows, so Enter or space typed on a keypad
// presses no button and triggers no shortcut. With flags 0 (e.g. while the history file dialog is
// open) they pass.
#include <QObject>

namespace jurex {

class KeyboardSource;

class LegacyKeyFilter : public QObject {
  Q_OBJECT
 public:
  // The source must outlive the filter (or the filter's installation).
  explicit LegacyKeyFilter(const KeyboardSource& source, QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const KeyboardSource& source_;
};

}  // namespace jurex
