#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "res/Branding.h"

namespace jurex {
namespace {

constexpr char kProgram[] = "jurex";
const QStringList kInputSources = {"x11", "evdev", "onscreen"};

struct Options {
  QCommandLineOption help{{"h", "help"}, "Shows this help and exits."};
  QCommandLineOption version{{"v", "version"}, "Shows the version and exits."};
  QCommandLineOption input{
      "input",
      "Where the keypads are read from: x11 (XInput 2 on an X server), evdev (/dev/input, for Wayland "
      "or a text console) or onscreen (keypads drawn on the screen). Without it the console takes the "
      "first that can tell keypads apart.",
      "source"};
  QCommandLineOption entries{
      "entries",
      "A competition evening: opens the entry list at path, a CSV file (.csv) with a header row or a "
      "folder of pictures, and shows each entry on the audience screen as it is voted.",
      "path"};
  QCommandLineOption audienceScreen{
      "audience-screen",
      "The screen the audience window fills, counted from 0. Without it: a second screen if there is "
      "one, else a window beside the console.",
      "n"};
};

void Configure(QCommandLineParser& parser, const Options& options) {
  parser.setApplicationDescription(
      "Judging console for scored competitions: every judge scores on a numeric keypad of his own.");
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption(options.help);
  parser.addOption(options.version);
  parser.addOption(options.input);
  parser.addOption(options.entries);
  parser.addOption(options.audienceScreen);
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  Options options;
  QCommandLineParser parser;
  Configure(parser, options);
  CommandLine result;
  if (!parser.parse(arguments)) {
    result.action = CommandLine::Action::Refuse;
    result.error = parser.errorText().toStdString();
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    result.action = CommandLine::Action::Refuse;
    result.error = "Unexpected argument '" + parser.positionalArguments().first().toStdString() + "'.";
    return result;
  }
  if (parser.isSet(options.input)) {
    const QString source = parser.value(options.input);
    if (!kInputSources.contains(source)) {
      result.action = CommandLine::Action::Refuse;
      result.error = "Unknown keyboard source '" + source.toStdString() + "': use x11, evdev or onscreen.";
      return result;
    }
    result.input = source.toStdString();
  }
  if (parser.isSet(options.entries)) {
    result.entries = parser.value(options.entries);
    if (result.entries.isEmpty()) {
      result.action = CommandLine::Action::Refuse;
      result.error = "No entry list after '--entries'.";
      return result;
    }
  }
  if (parser.isSet(options.audienceScreen)) {
    bool number = false;
    const QString value = parser.value(options.audienceScreen);
    const int screen = value.toInt(&number);
    if (!number || screen < 0 || value.startsWith('+')) {
      result.action = CommandLine::Action::Refuse;
      result.error = "Unknown screen '" + value.toStdString() + "' for '--audience-screen': use 0, 1, 2, ...";
      return result;
    }
    result.audienceScreen = screen;
  }
  // Help and version only for a command line that is sound as a whole.
  if (parser.isSet(options.help)) {
    result.action = CommandLine::Action::ShowHelp;
  } else if (parser.isSet(options.version)) {
    result.action = CommandLine::Action::ShowVersion;
  }
  return result;
}

std::string UsageText() {
  Options options;
  QCommandLineParser parser;
  Configure(parser, options);
  // Without an application object Qt cannot know the program's name for the first line.
  QString text = parser.helpText();
  text = QStringLiteral("Usage: %1 [options]").arg(kProgram) + text.mid(text.indexOf('\n'));
  return text.toStdString();
}

std::string VersionText() { return std::string(kProgram) + " " + branding::kVersionNumber; }

bool HasDisplay(const std::function<std::string(const char* name)>& getEnv) {
#if defined(_WIN32) || defined(__APPLE__)
  (void)getEnv;
  return true;
#else
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (!getEnv(name).empty()) return true;
  return false;
#endif
}

}  // namespace jurex
