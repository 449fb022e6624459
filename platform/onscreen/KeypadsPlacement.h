#pragma once
// Keeps the on-screen keypads clear of the console: the keypads sit at the bottom of the console's
// screen, and the console is kept above them. The window manager decorates, places and moves both
// windows after they are shown, so their frames are only known later: the placement is checked again
// whenever either window moves or changes its size.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace jurex {

class KeypadsPlacement : public QObject {
  Q_OBJECT
 public:
  // Both windows must be top-level; the placement lives as long as the keypads window.
  KeypadsPlacement(QWidget& keypads, QWidget& console);

  // The keypads to the bottom centre of the console's screen, the console above them.
  void Place();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Moves the console up where its frame reaches into the keypads' frame, as far as the screen allows.
  void KeepConsoleClear();

  QPointer<QWidget> keypads_;
  QPointer<QWidget> console_;
  bool placing_ = false;
};

}  // namespace jurex
