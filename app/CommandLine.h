#pragma once
// The command line, read before any window exists: --help, --version, --input=x11|evdev|onscreen
// and the judges' phones: --web-keypads[=PORT] and --web-keypads-address=ADDRESS.
// A display is needed only to run: --help and --version work without one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
  // Refuse: what is wrong with the command line, one sentence.
  std::string error;
};

// arguments[0] is the program itself. An unknown option, a stray argument, a missing or unknown
// --input value, a port that is no number from 0 to 65535 or an address that is no IP address refuse
// the command line.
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
