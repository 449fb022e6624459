#include "app/JurexApp.h"

#include <cstdio>
#include <memory>

#include <QCoreApplication>

#include "app/AboutDialog.h"
#include "app/SplashDialog.h"
#include "platform/KeyboardSources.h"
#include "platform/LegacyKeyFilter.h"
#include "ui/mainwindow/JurexDlg.h"

namespace jurex {

namespace {
constexpr char kInputPrefix[] = "--input=";
// The one application object, constructed during static initialisation.
CJurexApp theApp;
}  // namespace

CJurexApp& CJurexApp::Instance() { return theApp; }

void CJurexApp::ParseCommandLine(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument.rfind(kInputPrefix, 0) == 0) {
      m_inputOption = argument.substr(sizeof kInputPrefix - 1);
    } else {
      std::fprintf(stderr, "jurex: ignoring unknown argument %s\n", argument.c_str());
    }
  }
}

JurexDlgHooks CJurexApp::MainWindowHooks() {
  JurexDlgHooks hooks;
  hooks.runSplash = [] {
    CSplashDialog splash;
    splash.DoModal();
  };
  hooks.runAbout = [] {
    CAboutDlg about;
    about.DoModal();
  };
  return hooks;
}

bool CJurexApp::InitInstance() {
  // Names the company key of the application's own settings profile.
  QCoreApplication::setOrganizationName("VantorProducts");

  std::string message;
  std::unique_ptr<PlatformKeyboardSource> keyboard = CreateKeyboardSource(m_inputOption, message);
  if (!message.empty()) std::fprintf(stderr, "jurex: %s\n", message.c_str());
  if (!keyboard) return false;

  // While the keyboard is registered with kRidevNoLegacy, ordinary key events reach no window.
  LegacyKeyFilter legacyKeys(*keyboard);
  QCoreApplication::instance()->installEventFilter(&legacyKeys);

  {
    CJurexDlg dialog(*keyboard, MainWindowHooks());
    dialog.DoModal();
  }
  QCoreApplication::instance()->removeEventFilter(&legacyKeys);
  return false;
}

}  // namespace jurex
