#pragma once
// The command line, read before any window exists: --help, --version, --input=x11|evdev|onscreen,
// the judges' phones: --web-keypads[=PORT] and --web-keypads-address=ADDRESS, and a competition:
// --entries=PATH (its entry list) and --audience-screen=N.
// A display is needed only to run: --help and --version work without one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

namespace jurex {

// Exit statuses of a program that ends before its window opens.
constexpr int kExitNoDisplay = 1;
constexpr int kExitUsage = 2;
// Another console of this user is running (it was asked to show its window).
constexpr int kExitAlreadyRunning = 3;

struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  // --input: "x11", "evdev" or "onscreen"; empty: the program chooses.
  std::string input;
  // --web-keypads[=PORT]: the judges' phones are served from the start, on that port (8742 when none
  // is given; 0: any free port). Without it they are served when the operator switches them on.
  std::optional<std::uint16_t> webKeypadsPort;
  // --web-keypads-address=ADDRESS, as often as wanted: the addresses of this machine to serve the
  // phones on; none: its loopback and local-network addresses.
  std::vector<std::string> webKeypadsAddresses;
  // --entries: the entry list (a .csv file or a folder of pictures) opened at start; empty: none.
  QString entries;
  // --audience-screen: the screen of the audience window, 0-based in QGuiApplication::screens()
  // order; none: the console chooses.
  std::optional<int> audienceScreen;
  // Refuse: what is wrong with the command line, one sentence.
  std::string error;
};

// arguments[0] is the program itself. An unknown option, a stray argument, a missing or unknown
// --input value, a port that is no number from 0 to 65535, an address that is no IP address, an
// empty --entries and an --audience-screen that is not a whole number from 0 refuse the command line.
CommandLine ParseCommandLine(const QStringList& arguments);

// "Usage: jurex [options]", the description and every option.
std::string UsageText();
// "jurex 1.0"
std::string VersionText();

// Whether Qt can open a window: an X display, a Wayland display, or a platform named by hand
// (QT_QPA_PLATFORM, e.g. offscreen). getEnv returns a variable's value, empty when unset. Always
// true on Windows and macOS.
bool HasDisplay(const std::function<std::string(const char* name)>& getEnv);

}  // namespace jurex
