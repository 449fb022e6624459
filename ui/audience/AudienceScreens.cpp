/*
 * Places the audience window on the screen ChooseAudienceScreen picks from the screen count, the
 * console's screen index and the asked screen. It is full-screen there, or an ordinary window
 * beside the console when the choice is negative. Place runs again whenever a screen is added or
 * removed or becomes primary, and on each SetAsked. Once the console has a native window, Place
 * also runs each time the console moves to another screen.
 */
#include "ui/audience/AudienceScreens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/audience/BesideConsole.h"
#include "ui/audience/ScreenChoice.h"

namespace jurex {

AudienceScreens::AudienceScreens(QWidget& audience, QWidget& console, std::optional<int> asked, QObject* parent)
    : QObject(parent), m_audience(audience), m_console(console), m_asked(asked) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  connect(app, &QGuiApplication::screenAdded, this, &AudienceScreens::Place);
  connect(app, &QGuiApplication::screenRemoved, this, &AudienceScreens::Place);
  connect(app, &QGuiApplication::primaryScreenChanged, this, &AudienceScreens::Place);
}

void AudienceScreens::SetAsked(std::optional<int> asked) {
  m_asked = asked;
  Place();
}

void AudienceScreens::WatchConsole() {
  if (m_watchingConsole) return;
  // windowHandle is null until the console has a native window, so each Place retries this hookup
  // until it succeeds once.
  if (QWindow* window = m_console.windowHandle()) {
    connect(window, &QWindow::screenChanged, this, &AudienceScreens::Place);
    m_watchingConsole = true;
  }
}

void AudienceScreens::Place() {
  WatchConsole();
  const QList<QScreen*> screens = QGuiApplication::screens();
  const int console = static_cast<int>(screens.indexOf(m_console.screen()));
  const int chosen = ChooseAudienceScreen(static_cast<int>(screens.size()), console, m_asked);
  QScreen* screen = chosen >= 0 ? screens[chosen] : nullptr;
  if (chosen >= 0) {
    // Moved to its screen before it goes full-screen, so the window system fills that one.
    if (m_audience.isFullScreen() && m_screen != screen) m_audience.showNormal();
    m_audience.setGeometry(screen->geometry());
    if (QWindow* window = m_audience.windowHandle()) window->setScreen(screen);
    m_audience.showFullScreen();
    m_audience.setGeometry(screen->geometry());
  } else {
    // m_chosen starts at -2, so the first placement without a screen also goes through showNormal
    // and the placement beside the console. After that, a window already placed at -1 is only
    // moved again when it leaves full-screen.
    if (m_audience.isFullScreen() || m_chosen != -1) {
      m_audience.showNormal();
      PlaceBesideConsole();
    }
    m_audience.show();
  }
  // No pointer over the audience's picture; an ordinary window on the operator's screen keeps it.
  m_audience.setCursor(chosen >= 0 ? Qt::BlankCursor : Qt::ArrowCursor);
  m_screen = screen;
  // Placed is emitted only when the chosen index actually changes.
  if (chosen != m_chosen) {
    m_chosen = chosen;
    emit Placed(chosen);
  }
}

void AudienceScreens::PlaceBesideConsole() {
  jurex::PlaceBesideConsole(m_audience, m_console, QSize(640, 360), QSize(320, 180), {m_keepClearOf.data()});
}

}  // namespace jurex
