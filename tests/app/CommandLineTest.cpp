// The command line: what the parser makes of it, and the built program's exit statuses and
// output with and without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "app/CommandLine.h"

namespace jurex {
namespace {

using Action = CommandLine::Action;

// Each case gives the arguments after the program name, the expected action and input, and a piece
// of the error. A refused --input wins over -h whatever the order, while a valid --input before -h
// is kept under ShowHelp. Single-dash long options are accepted. An empty value is refused as an
// unknown source, and a missing value gets its own reason.
TEST(CommandLineParse, OptionsAndWhatIsRefused) {
  struct Case {
    QStringList arguments;
    Action action;
    std::string input;
    std::string error;  // part of the reason
  };
  const Case cases[] = {
      {{}, Action::Run, "", ""},
      {{"--input=evdev"}, Action::Run, "evdev", ""},
      {{"--input", "onscreen"}, Action::Run, "onscreen", ""},
      {{"-input=x11"}, Action::Run, "x11", ""},
      {{"--help"}, Action::ShowHelp, "", ""},
      {{"-h", "--input=bogus"}, Action::Refuse, "", "bogus"},
      {{"--input=onscreen", "-h"}, Action::ShowHelp, "onscreen", ""},
      {{"--version"}, Action::ShowVersion, "", ""},
      {{"-v"}, Action::ShowVersion, "", ""},
      {{"--input=bogus"}, Action::Refuse, "", "Unknown keyboard source 'bogus'"},
      {{"--input="}, Action::Refuse, "", "Unknown keyboard source ''"},
      {{"--input"}, Action::Refuse, "", "Missing value after '--input'"},
      {{"--bogus"}, Action::Refuse, "", "Unknown option 'bogus'"},
      {{"show.csv"}, Action::Refuse, "", "Unexpected argument 'show.csv'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // The program name is put in front, because the cases list only the arguments after it.
    const CommandLine line = ParseCommandLine(QStringList{"jurex"} + c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.input, c.input);
    // The error must contain the expected piece. An empty piece matches any text, so cases without
    // an error do not check that the error is empty.
    EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
  }
}

// A bare --web-keypads gives port 8742. A port must follow "=" and lie in 0 to 65535, and 0 is
// accepted. Addresses may repeat, as IPv4 or IPv6, and are kept in the order given, but host names
// are refused. Port and addresses are compared only for Run cases.
TEST(CommandLineParse, WebKeypadsPortAndAddresses) {
  struct Case {
    QStringList arguments;
    Action action;
    std::optional<std::uint16_t> port;
    std::vector<std::string> addresses;
    std::string error;  // part of the reason
  };
  const Case cases[] = {
      {{}, Action::Run, std::nullopt, {}, ""},
      {{"--web-keypads"}, Action::Run, 8742, {}, ""},
      {{"-web-keypads"}, Action::Run, 8742, {}, ""},
      {{"--web-keypads=9000"}, Action::Run, 9000, {}, ""},
      {{"--web-keypads=0"}, Action::Run, 0, {}, ""},
      {{"--web-keypads", "--web-keypads-address=192.168.1.5", "--web-keypads-address", "fd00::5"}, Action::Run, 8742,
       {"192.168.1.5", "fd00::5"}, ""},
      // Only after "=": a port after a blank is a stray argument.
      {{"--web-keypads", "9000"}, Action::Refuse, std::nullopt, {}, "Unexpected argument '9000'"},
      {{"--web-keypads=65536"}, Action::Refuse, std::nullopt, {}, "number from 0 to 65535"},
      {{"--web-keypads=port"}, Action::Refuse, std::nullopt, {}, "number from 0 to 65535"},
      {{"--web-keypads="}, Action::Refuse, std::nullopt, {}, "number from 0 to 65535"},
      {{"--web-keypads-address=phones.local"}, Action::Refuse, std::nullopt, {}, "'phones.local' is no IP address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const CommandLine line = ParseCommandLine(QStringList{"jurex"} + c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
    if (c.action != Action::Run) continue;
    EXPECT_EQ(line.webKeypadsPort, c.port);
    EXPECT_EQ(line.webKeypadsAddresses, c.addresses);
  }
  // The usage text must list the option with its <port> value.
  EXPECT_NE(UsageText().find("--web-keypads <port>"), std::string::npos);
}

// --entries takes its value, blanks included, as a separate argument and refuses an empty one.
// --audience-screen takes only plain decimal digits: -1, +1 and words get the same refusal, and 0
// is a valid screen.
TEST(CommandLineParse, EntriesAndAudienceScreen) {
  struct Case {
    QStringList arguments;
    Action action;
    QString entries;
    std::optional<int> screen;
    std::string error;  // part of the reason
  };
  const Case cases[] = {
      {{"--entries=/club/night.csv", "--audience-screen=1"}, Action::Run, "/club/night.csv", 1, ""},
      {{"--entries", "pictures folder"}, Action::Run, "pictures folder", std::nullopt, ""},
      {{"--audience-screen=0"}, Action::Run, "", 0, ""},
      {{"--entries="}, Action::Refuse, "", std::nullopt, "No entry list after '--entries'"},
      {{"--audience-screen=-1"}, Action::Refuse, "", std::nullopt, "Unknown screen '-1'"},
      {{"--audience-screen=two"}, Action::Refuse, "", std::nullopt, "Unknown screen 'two'"},
      {{"--audience-screen=+1"}, Action::Refuse, "", std::nullopt, "Unknown screen '+1'"},
      {{"--audience-screen"}, Action::Refuse, "", std::nullopt, "Missing value after '--audience-screen'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const CommandLine line = ParseCommandLine(QStringList{"jurex"} + c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.entries, c.entries);
    EXPECT_EQ(line.audienceScreen, c.screen);
    EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
  }
}

// HasDisplay reads variables through the given function. Each case sets exactly one variable, to
// "x", or none at all, so any one of the three alone counts as a display.
TEST(CommandLineParse, DisplayIsAnyOfXWaylandOrANamedPlatform) {
  struct Case {
    const char* name;  // the one variable set, or none
    bool display;
  } const cases[] = {{nullptr, false}, {"DISPLAY", true}, {"WAYLAND_DISPLAY", true}, {"QT_QPA_PLATFORM", true}};
  for (const Case& c : cases) {
    // Returns "x" for the single named variable and an empty string for every other name.
    const auto env = [&c](const char* name) {
      return c.name && std::string(name) == c.name ? std::string("x") : std::string();
    };
    EXPECT_EQ(HasDisplay(env), c.display) << (c.name ? c.name : "none");
  }
}

// The status stays -1 when the program hung or did not exit normally. out and err hold its whole
// standard output and standard error.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the built program with only the variables given (and PATH), from an empty folder.
Outcome RunJurex(const QStringList& arguments, const QStringList& variables) {
  QTemporaryDir home;
  QProcessEnvironment environment;
  environment.insert("PATH", qEnvironmentVariable("PATH"));
  // HOME and XDG_CONFIG_HOME point at a fresh temporary folder, so the run reads none of the
  // user's settings. The folder is removed when home goes out of scope.
  environment.insert("HOME", home.path());
  environment.insert("XDG_CONFIG_HOME", home.path());
  for (const QString& variable : variables)
    environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(home.path());
  process.start(JUREX_EXECUTABLE, arguments);
  Outcome run;
  // After 30 seconds the process is killed and waited for. The status stays -1, so the caller's
  // status checks fail as well.
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << "jurex did not end";
    return run;
  }
  // An exit code is taken only from a normal exit, and a crash counts as -1.
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

// Counts newline characters, so one line ending in a newline counts 1 and text without any newline
// counts 0.
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// With only PATH and HOME set, there is no display. Help and version must still print to standard
// output, exit 0 and leave standard error empty. rfind(text, 0) == 0 checks that the output starts
// with text.
TEST(CommandLineProgram, HelpAndVersionNeedNoDisplay) {
  const Outcome help = RunJurex({"--help"}, {});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: jurex [options]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--input <source>"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");

  const Outcome version = RunJurex({"--version"}, {});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("jurex ") + JUREX_VERSION + "\n");  // project(VERSION)
  EXPECT_EQ(version.err, "");
}

// In the desktop's language: German with its translation, the English texts for English and C.
TEST(CommandLineProgram, HelpInTheDesktopsLanguage) {
  // The German usage heading must open the help text, and a German help line must appear in it.
  const Outcome german = RunJurex({"--help"}, {"LANG=de_DE.UTF-8"});
  EXPECT_EQ(german.status, 0);
  EXPECT_EQ(german.out.rfind("Aufruf: jurex [Optionen]\n", 0), 0u) << german.out;
  EXPECT_NE(german.out.find("Zeigt die Version und beendet das Programm."), std::string::npos) << german.out;
  const Outcome refused = RunJurex({"--bogus"}, {"LANG=de_DE.UTF-8"});
  EXPECT_EQ(refused.err.rfind("jurex: Unbekannte Option 'bogus'.", 0), 0u) << refused.err;  // Qt's own text
  // LANG=C and an English locale must both give the English usage heading.
  for (const char* english : {"LANG=C", "LANG=en_GB.UTF-8"}) {
    const Outcome run = RunJurex({"--help"}, {english});
    EXPECT_EQ(run.out.rfind("Usage: jurex [options]\n", 0), 0u) << english << ": " << run.out;
  }
}

TEST(CommandLineProgram, RefusedCommandLinesEndWithTheUsageAndStatusTwo) {
  // Refused before the display is looked at: with or without one.
  for (const QStringList& variables : {QStringList{}, QStringList{"QT_QPA_PLATFORM=offscreen"}}) {
    for (const QStringList& arguments : {QStringList{"--input=bogus"}, QStringList{"--bogus"}}) {
      // Four runs: two refused lines, each with no display and with the offscreen platform.
      SCOPED_TRACE((arguments + variables).join(' ').toStdString());
      const Outcome run = RunJurex(arguments, variables);
      // A refused line exits with kExitUsage and writes "jurex: " with the reason, followed by the
      // usage, to standard error. Nothing goes to standard output.
      EXPECT_EQ(run.status, kExitUsage);
      EXPECT_EQ(run.err.rfind("jurex: ", 0), 0u) << run.err;
      EXPECT_NE(run.err.find("Usage: jurex [options]"), std::string::npos) << run.err;
      EXPECT_EQ(run.out, "");
    }
  }
}

// With no display variable at all, a plain run ends with kExitNoDisplay. It writes exactly one
// line to standard error, which mentions the missing display.
TEST(CommandLineProgram, NoDisplayIsOneLineAndStatusOne) {
  const Outcome run = RunJurex({}, {});
  EXPECT_EQ(run.status, kExitNoDisplay);
  EXPECT_EQ(LineCount(run.err), 1) << run.err;
  EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace jurex
