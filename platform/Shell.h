#pragma once
// The seam for opening documents and links with the desktop's handler: web pages, e-mail
// addresses and the help page. The program opens them through the desktop; tests install a hook
// that records the calls instead.
#include <functional>
#include <string>
#include <utility>

#include <QUrl>

namespace jurex {

// verb: "open", or empty for the handler's default action. target: a URL ("https://...",
// "mailto:..."), a bare web address ("www.example.com"), an absolute path or a path relative to
// the working directory ("./html/index.htm"). Returns false when no handler could be started (a
// hook counts as started).
bool ShellOpen(const std::string& verb, const std::string& target);

// What ShellOpen hands the desktop: an absolute path, or a path relative to the working directory
// (".\\" or "./") that exists there, becomes a file URL; anything else is read as a URL, a bare
// host name ("www.example.com") counting as a web address.
QUrl ShellTargetUrl(const std::string& target);

using ShellOpenHook = std::function<void(const std::string& verb, const std::string& target)>;

// Installs a hook that receives every ShellOpen call in place of the desktop (an empty hook
// restores the desktop).
void SetShellOpenHook(ShellOpenHook hook);

// Installs a hook for the lifetime of the object and restores the desktop afterwards.
class ScopedShellOpenHook {
 public:
  explicit ScopedShellOpenHook(ShellOpenHook hook) { SetShellOpenHook(std::move(hook)); }
  ~ScopedShellOpenHook() { SetShellOpenHook(nullptr); }
  ScopedShellOpenHook(const ScopedShellOpenHook&) = delete;
  ScopedShellOpenHook& operator=(const ScopedShellOpenHook&) = delete;
};

}  // namespace jurex
