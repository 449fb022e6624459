#pragma once
// Puts the audience window where it belongs and keeps it there: full-screen on the screen chosen
// (ScreenChoice.h), else an ordinary window beside the console; again whenever a screen is added or
// removed (a projector plugged in late), the console moves to another screen, or the operator
// chooses another screen.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

class QScreen;

namespace jurex {

class AudienceScreens : public QObject {
  Q_OBJECT

 public:
  // asked: the screen asked for (0-based, in QGuiApplication::screens() order), or none.
  AudienceScreens(QWidget& audience, QWidget& console, std::optional<int> asked, QObject* parent = nullptr);

  void SetAsked(std::optional<int> asked);
  std::optional<int> Asked() const { return m_asked; }
  // The screen the window fills (-1: a window beside the console).
  int Chosen() const { return m_chosen; }
  // Places and shows the window as the screens are now.
  void Place();
  // An ordinary window beside the console keeps clear of this one too (the operator's entry list).
  void KeepClearOf(const QWidget* window) { m_keepClearOf = window; }

 signals:
  // The window was placed again (screens changed, or a choice).
  void Placed(int screen);

 private:
  void WatchConsole();
  void PlaceBesideConsole();

  QWidget& m_audience;
  QWidget& m_console;
  std::optional<int> m_asked;
  int m_chosen = -2;  // not placed yet
  QPointer<QScreen> m_screen;
  bool m_watchingConsole = false;
  QPointer<const QWidget> m_keepClearOf;
};

}  // namespace jurex
