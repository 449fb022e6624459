#pragma once
// The command line, read before any window exists: --help, --version and --input=x11|evdev|onscreen.
// A display is needed only to run: --help and --version work without one.
#include <functional>
#include <string>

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
  // Refuse: what is wrong with the command line, one sentence.
  std::string error;
};

// arguments[0] is the program itself. An unknown option, a stray argument, a missing or unknown
// --input value refuse the command line.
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
