#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "res/Branding.h"

namespace jurex {
namespace {

constexpr char kProgram[] = "jurex";
const QStringList kInputSources = {"x11", "evdev", "onscreen"};

struct Options {
  QCommandLineOption help{{"h", "help"}, QCoreApplication::translate("CommandLine", "Shows this help and exits.")};
  QCommandLineOption version{{"v", "version"}, QCoreApplication::translate("CommandLine", "Shows the version and exits.")};
  QCommandLineOption input{
      "input",
      QCoreApplication::translate("CommandLine", "Where the keypads are read from: x11 (XInput 2 on an X server), evdev (/dev/input, for Wayland "
           "or a text console) or onscreen (keypads drawn on the screen). Without it the console takes the "
           "first that can tell keypads apart."),
      QCoreApplication::translate("CommandLine", "source")};
};

void Configure(QCommandLineParser& parser, const Options& options) {
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine", "Judging console for scored competitions: every judge scores on a numeric keypad of his own."));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption(options.help);
  parser.addOption(options.version);
  parser.addOption(options.input);
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  Options options;
  QCommandLineParser parser;
  Configure(parser, options);
  CommandLine result;
  if (!parser.parse(arguments)) {
    result.action = CommandLine::Action::Refuse;
    result.error = parser.errorText().toLocal8Bit().toStdString();
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    result.action = CommandLine::Action::Refuse;
    result.error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.").arg(parser.positionalArguments().first()).toLocal8Bit().toStdString();
    return result;
  }
  if (parser.isSet(options.input)) {
    const QString source = parser.value(options.input);
    if (!kInputSources.contains(source)) {
      result.action = CommandLine::Action::Refuse;
      result.error = QCoreApplication::translate("CommandLine", "Unknown keyboard source '%1': use x11, evdev or onscreen.").arg(source).toLocal8Bit().toStdString();
      return result;
    }
    result.input = source.toStdString();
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
  text = QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(QLatin1String(kProgram)) + text.mid(text.indexOf('\n'));
  return text.toLocal8Bit().toStdString();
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
