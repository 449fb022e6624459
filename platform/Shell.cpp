#include "platform/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QString>
#include <QUrl>

namespace jurex {

namespace {

ShellOpenHook& Hook() {
  static ShellOpenHook hook;
  return hook;
}

// A relative path that exists under the working directory becomes a file URL; anything else is
// read as a URL, a bare host name counting as a web address.
QUrl TargetToUrl(const std::string& target) {
  QString text = QString::fromLocal8Bit(target.data(), static_cast<qsizetype>(target.size()));
  if (text.startsWith(QLatin1String(".\\"))) text.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QUrl::fromUserInput(text, QDir::currentPath());
}

}  // namespace

void ShellOpen(const std::string& verb, const std::string& target) {
  if (Hook()) {
    Hook()(verb, target);
    return;
  }
  // The desktop offers one action per kind of target: "open" and the default verb are the same.
  QDesktopServices::openUrl(TargetToUrl(target));
}

void SetShellOpenHook(ShellOpenHook hook) { Hook() = std::move(hook); }

}  // namespace jurex
