#include "app/JurexApp.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QGuiApplication>

#include "app/AboutDialog.h"
#include "app/CommandLine.h"
#include "app/SplashDialog.h"
#include "platform/LegacyKeyFilter.h"
#include "platform/Prompts.h"
#include "res/Branding.h"
#include "ui/mainwindow/JurexDlg.h"

namespace jurex {

namespace {
// The one application object, constructed during static initialisation.
CJurexApp theApp;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}
}  // namespace

CJurexApp& CJurexApp::Instance() { return theApp; }

std::optional<int> CJurexApp::ParseCommandLine(const QStringList& arguments) {
  const CommandLine commandLine = jurex::ParseCommandLine(arguments);
  switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    case CommandLine::Action::ShowVersion:
      std::printf("%s\n", VersionText().c_str());
      return 0;
    case CommandLine::Action::Refuse:
      std::fprintf(stderr, "jurex: %s\n\n%s", commandLine.error.c_str(), UsageText().c_str());
      return kExitUsage;
    case CommandLine::Action::Run:
      break;
  }
  if (!HasDisplay(Environment)) {
    const QString text = QCoreApplication::translate(
        "JurexApp",
        "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set "
        "(start it in a desktop session, or choose a Qt platform with QT_QPA_PLATFORM)");
    std::fprintf(stderr, "jurex: %s\n", text.toLocal8Bit().constData());
    return kExitNoDisplay;
  }
  m_inputOption = commandLine.input;
  return std::nullopt;
}

void CJurexApp::NameApplication() {
  // Names the company key of the application's own settings profile.
  QCoreApplication::setOrganizationName("VantorProducts");
  QCoreApplication::setApplicationName("jurex");
  QCoreApplication::setApplicationVersion(branding::kVersionNumber);
  // Ties the windows to the installed .desktop file (its icon and name in the task bar).
  QGuiApplication::setDesktopFileName(branding::kDesktopId);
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
  NameApplication();
  m_exitCode = 0;

  KeyboardSourceNotice notice;
  std::unique_ptr<PlatformKeyboardSource> keyboard = m_makeKeyboard(m_inputOption, notice);
  ReportKeyboardSource(notice, keyboard != nullptr);
  if (!keyboard) {
    m_exitCode = 1;
    return false;
  }

  {
    CJurexDlg dialog(*keyboard, MainWindowHooks());
    // While the keyboard is registered with kRidevNoLegacy, ordinary key events reach the windows
    // only from the operator's keyboard (any keyboard before keypad setup), never from a judge's.
    LegacyKeyFilter legacyKeys(*keyboard);
    // Under the history file dialog (flags 0) every keyboard but a judge's keypad types.
    legacyKeys.SetGate([&dialog](DeviceHandle device, std::uint16_t vkey, bool underFileDialog) {
      const JudgingCore& core = dialog.Core();
      if (underFileDialog) return !core.IsJudgeKeypad(device);
      return core.OrdinaryKeyReachesWindows(device, vkey, PromptOpen());
    });
    QCoreApplication::instance()->installEventFilter(&legacyKeys);
    dialog.DoModal();
    QCoreApplication::instance()->removeEventFilter(&legacyKeys);
  }
  return false;
}

}  // namespace jurex
