#pragma once
// The application object: runs the main window modally and ends the program when it closes.
#include <string>
#include <vector>

namespace jurex {

struct JurexDlgHooks;

class CJurexApp {
 public:
  // The one application object, created before main() runs.
  static CJurexApp& Instance();

  // Parses the command line: --input=x11|evdev|onscreen chooses the keyboard source (default:
  // the best one available). Unknown arguments are reported and ignored.
  void ParseCommandLine(const std::vector<std::string>& arguments);
  const std::string& InputOption() const { return m_inputOption; }

  // Needs a QApplication. Names the organisation, picks the keyboard source, runs the main window
  // modally. Returns false so that the program ends when the main window has closed.
  bool InitInstance();

  // What the application hands to its main window: the splash screen and the About box.
  static JurexDlgHooks MainWindowHooks();

 private:
  std::string m_inputOption;
};

}  // namespace jurex
