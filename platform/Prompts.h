#pragma once
// The seam for modal prompts: message boxes and the save-as file dialog. The program uses the
// Qt implementation; tests install a scripted one that records what was asked and answers it.
// Every prompt goes through Prompts(), which knows whether one is open and refuses, for every kind
// of prompts installed, a chosen file name too long to take its backup suffix.
#include <optional>
#include <string>

class QMessageBox;
class QWidget;

namespace jurex {

struct SaveFileRequest {
  std::string title;          // e.g. "Save History as a CSV File"
  std::string filter;         // Windows form: "CSV files (*.csv)|*.csv|All files (*.*)|*.*||"
  std::string defaultSuffix;  // e.g. "csv"
  bool overwritePrompt = true;
  // Suffix of a backup copy kept beside the chosen file (".backup"); a name too long to take it is
  // refused with a message and the dialog opens again. Empty: any name.
  std::string backupSuffix;
};

// A file or a folder to open.
struct OpenRequest {
  std::string title;   // e.g. "Open Entry List"
  std::string filter;  // Windows form, as for saving; unused for a folder
  bool folder = false;
};

struct SaveFileChoice {
  std::string path;  // full path
  std::string name;  // file name with extension, without the folder
};

class IPrompts {
 public:
  virtual ~IPrompts() = default;
  // Returns kIdOk, kIdYes or kIdNo. type: MB_* button and icon bits.
  virtual int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                         unsigned type) = 0;
  // Empty when the operator cancelled.
  virtual std::optional<SaveFileChoice> ShowSaveFileDialog(QWidget* owner, const SaveFileRequest& request) = 0;
  // The full path of the file or folder chosen; empty when the operator cancelled (and in prompts
  // that open nothing).
  virtual std::optional<std::string> ShowOpenDialog(QWidget* owner, const OpenRequest& request) {
    (void)owner;
    (void)request;
    return std::nullopt;
  }
};

// The prompts in force: the Qt ones unless a test installed others.
IPrompts& Prompts();
// True while a message box or file dialog asked through Prompts() is open, or a dialog of the
// console's own under a PromptScope.
bool PromptOpen();

// Counts as an open prompt for as long as it lives: a modal dialog of the console's own (not asked
// through Prompts()) holds the keypads' keys back as any prompt does.
class PromptScope {
 public:
  PromptScope();
  ~PromptScope();
  PromptScope(const PromptScope&) = delete;
  PromptScope& operator=(const PromptScope&) = delete;
};
// Installs prompts (nullptr restores the Qt ones). The caller keeps ownership.
void SetPrompts(IPrompts* prompts);

// Fills a message box as the console shows it: caption, icon, buttons (Yes and No with Yes the
// default and No the answer to Escape, else OK), and the text. The console's texts come framed as
// its message boxes have always had them (a line break and two blanks before, two blanks and a
// blank line after each line); the frame is not drawn: the first paragraph is the box's text, the
// others its informative text, and the lines of a paragraph flow as one text that the box wraps to
// its width. An option ("--input=evdev") is never broken at its hyphens.
void FillMessageBox(QMessageBox& box, const std::string& text, const std::string& caption, unsigned type);

// Converts a Windows filter ("Name|pattern|Name|pattern||") into a Qt name filter list
// ("Name (pattern);;Name (pattern)").
std::string ToQtNameFilter(const std::string& windowsFilter);

}  // namespace jurex
