#pragma once
// Keeps the on-screen keypads clear of the console, by their frames (title bar and borders
// included). Where the screen is tall enough for both, the keypads sit at the bottom of the
// console's screen and the console above them; otherwise (1366 x 768 and the like) they sit beside
// it at the right-hand edge, in as many rows as the screen's height needs and with smaller keys if
// need be, and the console at the left. The window manager decorates, places and moves both windows
// after they are shown, so their frames are only known later: the placement is checked again
// whenever either window moves or changes its size. Raising a pad cannot hide any of the console,
// as the two never overlap.
#include <functional>

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace jurex {

class KeypadsPlacement : public QObject {
  Q_OBJECT
 public:
  // Lays the pads out in rows of `columns` (0: one row), with smaller keys when compact.
  using Arrange = std::function<void(int columns, bool compact)>;
  // Both windows must be top-level; the placement lives as long as the keypads window. pads: how
  // many pads the window shows.
  KeypadsPlacement(QWidget& keypads, QWidget& console, Arrange arrange, int pads);

  // The keypads below or beside the console, as the screen allows; the console clear of them.
  void Place();
  // True when the keypads sit beside the console rather than below it.
  bool Beside() const { return beside_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Place() once the events running now are handled.
  void PlaceSoon();
  // The keypads where their arrangement puts them, the console clear of them.
  void Position();
  // Moves the console off the keypads' frame, as far as the screen allows.
  void KeepConsoleClear();
  // A window's size with its frame; before the window manager has framed it, with the frame the
  // console has.
  QSize FramedSize(const QWidget& window) const;

  QPointer<QWidget> keypads_;
  QPointer<QWidget> console_;
  Arrange arrange_;
  int pads_;
  bool placing_ = false;
  bool beside_ = false;
  static constexpr int kMaxCorrections = 4;
  int corrections_ = 0;
  QSize consoleFrame_;  // the console's framed size the placement was made for
  bool placeSoon_ = false;
  int replacements_ = 0;  // layouts made again because the console grew into the keypads
};

}  // namespace jurex
