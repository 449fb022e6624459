#pragma once
// The application object: reads the command line, runs the main window modally and ends the
// program when it closes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/KeyboardSources.h"

namespace jurex {

struct JurexDlgHooks;

class CJurexApp {
 public:
  // Makes the keyboard source for an --input option, with what the operator is to be told.
  using KeyboardSourceMaker =
      std::function<std::unique_ptr<PlatformKeyboardSource>(const std::string& option, KeyboardSourceNotice& notice)>;

  // The one application object, created before main() runs.
  static CJurexApp& Instance();

  // Reads the command line (arguments[0] is the program) before any window exists. Returns the
  // exit status when the program ends here: 0 after --help or --version (printed on stdout),
  // kExitUsage for a command line it refuses (the reason and the usage on stderr), kExitNoDisplay
  // when there is no display to open a window on (one line on stderr). Otherwise nothing, and
  // --input=x11|evdev|onscreen, the web keypads' options, --entries and --audience-screen are kept
  // for InitInstance.
  std::optional<int> ParseCommandLine(const QStringList& arguments);
  const std::string& InputOption() const { return m_inputOption; }

  // Needs a QApplication. Names the application (organisation, version, desktop file), takes the
  // console's lock (one console per user: a second start says so, asks the running console to show
  // its window and ends), picks the keyboard source and tells the operator about fall-backs, puts the
  // judges' phones beside it (served from the start with --web-keypads, else when the operator
  // switches them on in their window), runs the main window modally. Returns false so that the
  // program ends when the main window has closed.
  bool InitInstance();
  // The process's exit status once InitInstance has returned: 1 when the keyboard source asked
  // for cannot serve, kExitAlreadyRunning when another console runs, else 0.
  int ExitCode() const { return m_exitCode; }

  // Names the organisation (the settings profile), the application, its version and its desktop
  // file. Needs no window.
  static void NameApplication();

  // What the application hands to its main window: the splash screen and the About box.
  static JurexDlgHooks MainWindowHooks();

  // Tests make their own keyboard sources; the default is CreateKeyboardSource.
  void SetKeyboardSourceMaker(KeyboardSourceMaker maker) { m_makeKeyboard = std::move(maker); }

 private:
  std::string m_inputOption;
  std::optional<std::uint16_t> m_webKeypadsPort;
  std::vector<std::string> m_webKeypadsAddresses;
  QString m_entriesOption;
  std::optional<int> m_audienceScreenOption;
  int m_exitCode = 0;
  KeyboardSourceMaker m_makeKeyboard = CreateKeyboardSource;
};

}  // namespace jurex
