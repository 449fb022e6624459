/*
 * Turns the program's arguments into a CommandLine before any window exists. ParseCommandLine
 * builds the Options table, hands it to a QCommandLineParser through Configure, rewrites a bare
 * --web-keypads with WithDefaultPort, and then checks each option in turn, returning at the first
 * fault with a Refuse action and one error sentence. Help and version are chosen only after every
 * check has passed. UsageText builds the same table, so the help lists exactly what is parsed, and
 * HasDisplay decides from environment variables read through the getter it is given.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>

#include "platform/web/WebKeypadSource.h"
#include "res/Branding.h"

namespace jurex {
namespace {

constexpr char kProgram[] = "jurex";
// Matched exactly and case-sensitively in ParseCommandLine, so "X11" is refused.
const QStringList kInputSources = {"x11", "evdev", "onscreen"};

// One table serves both parsing and the help text; every option but help and version takes a
// value, named by its last argument.
struct Options {
  QCommandLineOption help{{"h", "help"}, QCoreApplication::translate("CommandLine", "Shows this help and exits.")};
  QCommandLineOption version{{"v", "version"}, QCoreApplication::translate("CommandLine", "Shows the version and exits.")};
  QCommandLineOption input{
      "input",
      QCoreApplication::translate("CommandLine", "Where the keypads are read from: x11 (XInput 2 on an X server), evdev (/dev/input, for Wayland "
           "or a text console) or onscreen (keypads drawn on the screen). Without it the console takes the "
           "first that can tell keypads apart."),
      QCoreApplication::translate("CommandLine", "source")};
  QCommandLineOption webKeypads{
      "web-keypads",
      QCoreApplication::translate("CommandLine",
                                  "Lets the judges' phones be keypads from the start: serves the phone page on the "
                                  "local network, on the port given (default %1; 0 takes any free port).")
          .arg(WebKeypadSource::kDefaultPort),
      QCoreApplication::translate("CommandLine", "port")};
  QCommandLineOption webKeypadsAddress{
      "web-keypads-address",
      QCoreApplication::translate("CommandLine",
                                  "An address of this machine to serve the phone page on; may be given more than "
                                  "once. Without it the page is served on the loopback and local-network addresses "
                                  "only, never on a public one."),
      QCoreApplication::translate("CommandLine", "address")};
  QCommandLineOption entries{
      "entries",
      QCoreApplication::translate("CommandLine",
                                  "A competition evening: opens the entry list at path, a CSV file (.csv) with a "
                                  "header row or a folder of pictures, and shows each entry on the audience screen "
                                  "as it is voted."),
      QCoreApplication::translate("CommandLine", "path")};
  QCommandLineOption audienceScreen{
      "audience-screen",
      QCoreApplication::translate("CommandLine",
                                  "The screen the audience window fills, counted from 0. Without it: a second "
                                  "screen if there is one, else a window beside the console."),
      QCoreApplication::translate("CommandLine", "n")};
};

// --web-keypads takes its port after "=" only: a bare --web-keypads means the default port.
QStringList WithDefaultPort(const QStringList& arguments) {
  QStringList out;
  for (const QString& argument : arguments) {
    // The single-dash spelling counts too because of ParseAsLongOptions. Without the rewrite the
    // parser would take the next argument as the port, so "--web-keypads --entries x" would lose
    // --entries. Only the bare word is rewritten: "--web-keypads=9000" passes unchanged, while
    // "--web-keypads 9000" becomes "--web-keypads=8742" plus a stray "9000", which is then
    // refused.
    if (argument == "--web-keypads" || argument == "-web-keypads") {
      out << argument + "=" + QString::number(WebKeypadSource::kDefaultPort);
    } else {
      out << argument;
    }
  }
  return out;
}

void Configure(QCommandLineParser& parser, const Options& options) {
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine", "Judging console for scored competitions: every judge scores on a numeric keypad of his own."));
  // "-input=x11" reads as "--input=x11", and "-hv" is one unknown option, not -h and -v.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption(options.help);
  parser.addOption(options.version);
  parser.addOption(options.input);
  parser.addOption(options.webKeypads);
  parser.addOption(options.webKeypadsAddress);
  parser.addOption(options.entries);
  parser.addOption(options.audienceScreen);
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  Options options;
  QCommandLineParser parser;
  Configure(parser, options);
  CommandLine result;
  // Fails on an unknown option or an option that lacks its value; Qt's own message is passed on.
  if (!parser.parse(WithDefaultPort(arguments))) {
    result.action = CommandLine::Action::Refuse;
    result.error = parser.errorText().toStdString();
    return result;
  }
  // The parser leaves out arguments[0], so anything listed here is stray; only the first one is
  // named.
  if (!parser.positionalArguments().isEmpty()) {
    result.action = CommandLine::Action::Refuse;
    result.error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.").arg(parser.positionalArguments().first()).toStdString();
    return result;
  }
  if (parser.isSet(options.input)) {
    const QString source = parser.value(options.input);
    if (!kInputSources.contains(source)) {
      result.action = CommandLine::Action::Refuse;
      result.error = QCoreApplication::translate("CommandLine", "Unknown keyboard source '%1': use x11, evdev or onscreen.").arg(source).toStdString();
      return result;
    }
    result.input = source.toStdString();
  }
  if (parser.isSet(options.webKeypads)) {
    bool ok = false;
    // toUInt fails on an empty, signed or non-numeric value. "70000" converts but is refused by
    // the range check, while "0" is kept and means any free port.
    const uint port = parser.value(options.webKeypads).toUInt(&ok);
    if (!ok || port > 65535) {
      result.action = CommandLine::Action::Refuse;
      result.error = QCoreApplication::translate("CommandLine", "The port of --web-keypads must be a number from 0 to 65535.")
                         .toStdString();
      return result;
    }
    result.webKeypadsPort = static_cast<std::uint16_t>(port);
  }
  // Empty when the option is absent. A host name such as "localhost" gives a null QHostAddress and
  // is refused, because only literal IP addresses pass.
  for (const QString& address : parser.values(options.webKeypadsAddress)) {
    if (QHostAddress(address).isNull()) {
      result.action = CommandLine::Action::Refuse;
      result.error = QCoreApplication::translate("CommandLine", "'%1' is no IP address (--web-keypads-address).")
                         .arg(address)
                         .toStdString();
      return result;
    }
    result.webKeypadsAddresses.push_back(address.toStdString());
  }
  if (parser.isSet(options.entries)) {
    result.entries = parser.value(options.entries);
    // "--entries=" is set but empty, so it is refused here.
    if (result.entries.isEmpty()) {
      result.action = CommandLine::Action::Refuse;
      result.error = QCoreApplication::translate("CommandLine", "No entry list after '--entries'.").toStdString();
      return result;
    }
  }
  if (parser.isSet(options.audienceScreen)) {
    bool number = false;
    const QString value = parser.value(options.audienceScreen);
    const int screen = value.toInt(&number);
    // toInt accepts a leading '+', so "+1" is refused by hand; "-1" fails the check for a negative
    // number.
    if (!number || screen < 0 || value.startsWith('+')) {
      result.action = CommandLine::Action::Refuse;
      result.error = QCoreApplication::translate("CommandLine", "Unknown screen '%1' for '--audience-screen': use 0, 1, 2, ...")
                         .arg(value)
                         .toStdString();
      return result;
    }
    result.audienceScreen = screen;
  }
  // Help and version only for a command line that is sound as a whole.
  if (parser.isSet(options.help)) {
    // When both are given, help wins over version.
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
  // Everything up to the first newline of Qt's help is replaced by a translated usage line that
  // names kProgram.
  text = QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(QLatin1String(kProgram)) + text.mid(text.indexOf('\n'));
  return text.toStdString();
}

std::string VersionText() { return std::string(kProgram) + " " + branding::kVersionNumber; }

bool HasDisplay(const std::function<std::string(const char* name)>& getEnv) {
#if defined(_WIN32) || defined(__APPLE__)
  (void)getEnv;
  // On these platforms no variable is consulted.
  return true;
#else
  // Any one non-empty variable is enough, so QT_QPA_PLATFORM=offscreen alone passes.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (!getEnv(name).empty()) return true;
  return false;
#endif
}

}  // namespace jurex
