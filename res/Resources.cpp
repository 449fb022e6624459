#include "res/Resources.h"

#include <QString>

#include "res/DialogTemplate.h"

// Registers the resource data compiled from jurex.qrc. In a static library the data's own
// static initialiser is dropped by the linker unless something refers to it, so every loader
// below registers it first, once. Q_INIT_RESOURCE must be used outside any namespace.
static void EnsureResourcesRegistered() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(jurex);
    return true;
  }();
  (void)registered;
}

namespace jurex {

QImage LoadBitmapImage(int id) {
  EnsureResourcesRegistered();
  switch (id) {
    case IDB_SPLASH_LOGO:
    case IDB_ABOUT_LOGO:
    case IDB_MAIN_LOGO:
      return QImage(QStringLiteral(":/jurex/bitmap/%1.bmp").arg(id));
    default:
      return {};
  }
}

QPixmap LoadBitmapResource(int id) {
  return QPixmap::fromImage(LoadBitmapImage(id));
}

QIcon LoadAppIcon() {
  EnsureResourcesRegistered();
  QIcon icon;
  for (int size : {16, 32, 48, 256})
    icon.addFile(QStringLiteral(":/jurex/icon/%1/%2.png").arg(IDR_MAINFRAME).arg(size),
                 QSize(size, size));
  return icon;
}

}  // namespace jurex
