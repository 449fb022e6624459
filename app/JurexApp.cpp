#include "app/JurexApp.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHostAddress>
#include <QSysInfo>

#include "app/AboutDialog.h"
#include "app/CommandLine.h"
#include "app/ConsoleLock.h"
#include "app/RunLog.h"
#include "app/SplashDialog.h"
#include "core/Texts.h"
#include "core/Types.h"
#include "history/JournalFile.h"
#include "platform/CombinedKeyboardSource.h"
#include "platform/LegacyKeyFilter.h"
#include "platform/LogCategories.h"
#include "platform/NativePath.h"
#include "platform/Prompts.h"
#include "platform/web/WebKeypadSource.h"
#include "platform/web/WebKeypadsWindow.h"
#include "res/Branding.h"
#include "ui/mainwindow/CaptionTrace.h"
#include "ui/mainwindow/JurexDlg.h"

namespace jurex {

namespace {
// The one application object, constructed during static initialisation.
CJurexApp theApp;

constexpr const char* kAlreadyRunningCaption = TrNoop("CJurexApp", "Console Already Running");
constexpr const char* kAlreadyRunningText = TrNoop("CJurexApp",
                                                   "\n  A judging console is already running for this user.  \n"
                                                   "  Only one can run at a time: go on in its window.  \n\n");

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// What a report of a fault needs to know first: the version, the system under it, and what the
// command line asked of the keyboard input.
void LogStartup(const std::string& inputOption) {
  qCInfo(lcStartup).noquote() << QString::fromStdString(VersionText()) << "started, process"
                              << QCoreApplication::applicationPid();
  QString system = QStringLiteral("Qt %1 on %2, %3")
                       .arg(QString::fromLatin1(qVersion()), QGuiApplication::platformName(),
                            QSysInfo::prettyProductName());
  const QString session = qEnvironmentVariable("XDG_SESSION_TYPE");
  if (!session.isEmpty()) system += QStringLiteral(", %1 session").arg(session);
  qCInfo(lcStartup).noquote() << system;
  qCInfo(lcStartup).noquote() << (inputOption.empty() ? QStringLiteral("Keyboard input: chosen by the console")
                                                      : QStringLiteral("Keyboard input asked for: --input=%1")
                                                            .arg(QString::fromStdString(inputOption)));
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
  m_webKeypadsPort = commandLine.webKeypadsPort;
  m_webKeypadsAddresses = commandLine.webKeypadsAddresses;
  m_entriesOption = commandLine.entries;
  m_audienceScreenOption = commandLine.audienceScreen;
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
  LogStartup(m_inputOption);

  // One console per user: before the keyboards are taken and before the journal is read.
  ConsoleLock lock(PerUserJournalFolder());
  switch (lock.Take()) {
    case ConsoleLock::Outcome::kTaken:
      // Until the main window exists, whatever box is open comes to the front.
      lock.SetFrontRequestHandler([] { BringConsoleToFront(nullptr); });
      break;
    case ConsoleLock::Outcome::kHeldByAnother: {
      qCWarning(lcStartup).noquote() << QStringLiteral("a judging console is already running for this user (lock %1)")
                                            .arg(QString::fromStdString(DisplayPath(lock.LockPath())));
      Prompts().ShowMessageBox(nullptr, Tr("CJurexApp", kAlreadyRunningText), Tr("CJurexApp", kAlreadyRunningCaption),
                               kMbOk | kMbIconInformation);
      lock.AskRunningConsoleToFront();
      m_exitCode = kExitAlreadyRunning;
      return false;
    }
    case ConsoleLock::Outcome::kUnavailable:
      // The journal's folder cannot be written: the journal will say so; judging still goes on.
      qCWarning(lcStartup).noquote() << QStringLiteral("the console's lock cannot be made: %1")
                                            .arg(QString::fromStdString(DisplayPath(lock.LockPath())));
      break;
  }

  KeyboardSourceNotice notice;
  std::unique_ptr<PlatformKeyboardSource> keyboard = m_makeKeyboard(m_inputOption, notice);
  ReportKeyboardSource(notice, keyboard != nullptr);
  if (!keyboard) {
    m_exitCode = 1;
    return false;
  }

  // The judges' phones, read beside the keyboards as one source.
  WebKeypadSource phones;
  CombinedKeyboardSource keyboards({keyboard.get(), &phones});
  QList<QHostAddress> addresses;
  for (const std::string& address : m_webKeypadsAddresses) addresses.append(QHostAddress(QString::fromStdString(address)));
  WebKeypadsWindow phonesWindow(phones, m_webKeypadsPort.value_or(WebKeypadSource::kDefaultPort), addresses);
  QObject::connect(&phones, &WebKeypadSource::ServingChanged, [&phones] {
    if (!CaptionTrace::Enabled() || !phones.Serving() || phones.PageUrls().isEmpty()) return;
    std::fprintf(stderr, "web keypads: %s code %s\n", phones.PageUrls().front().toUtf8().constData(),
                 phones.JoinCode().toUtf8().constData());
    std::fflush(stderr);
  });
  if (m_webKeypadsPort) {
    phonesWindow.show();
    if (!phonesWindow.SetServing(true))
      std::fprintf(stderr, "jurex: the judges' phones cannot be served everywhere asked (see their window)\n");
  }

  {
    JurexDlgHooks hooks = MainWindowHooks();
    hooks.showWebKeypads = [&phonesWindow] {
      phonesWindow.show();
      phonesWindow.raise();
      phonesWindow.activateWindow();
    };
    hooks.entriesPath = m_entriesOption;
    hooks.audienceScreen = m_audienceScreenOption;
    CJurexDlg dialog(keyboards, std::move(hooks));
    lock.SetFrontRequestHandler([&dialog] { BringConsoleToFront(&dialog); });
    RunLog runLog;
    dialog.Core().Events().Join(runLog);
    // While the keyboard is registered with kRidevNoLegacy, ordinary key events reach the windows
    // only from the operator's keyboard (any keyboard before keypad setup), never from a judge's.
    LegacyKeyFilter legacyKeys(keyboards);
    // Under the history file dialog (flags 0) every keyboard but a judge's keypad types.
    legacyKeys.SetGate([&dialog](DeviceHandle device, std::uint16_t vkey, bool underFileDialog) {
      const JudgingCore& core = dialog.Core();
      if (underFileDialog) return !core.IsJudgeKeypad(device);
      return core.OrdinaryKeyReachesWindows(device, vkey, PromptOpen());
    });
    QCoreApplication::instance()->installEventFilter(&legacyKeys);
    dialog.DoModal();
    QCoreApplication::instance()->removeEventFilter(&legacyKeys);
    dialog.Core().Events().Leave(runLog);
  }
  lock.SetFrontRequestHandler([] { BringConsoleToFront(nullptr); });
  return false;
}

}  // namespace jurex
