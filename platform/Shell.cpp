#include "platform/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QString>

namespace jurex {

namespace {

ShellOpenHook& Hook() {
  static ShellOpenHook hook;
  return hook;
}

}  // namespace

QUrl ShellTargetUrl(const std::string& target) {
  QString text = QString::fromStdString(target);
  if (text.startsWith(QLatin1String(".\\"))) text.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QUrl::fromUserInput(text, QDir::currentPath());
}

bool ShellOpen(const std::string& verb, const std::string& target) {
  if (Hook()) {
    Hook()(verb, target);
    return true;
  }
  // The desktop offers one action per kind of target: "open" and the default verb are the same.
  return QDesktopServices::openUrl(ShellTargetUrl(target));
}

void SetShellOpenHook(ShellOpenHook hook) { Hook() = std::move(hook); }

}  // namespace jurex
