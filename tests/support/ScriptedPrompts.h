#pragma once
// Prompts for tests: every question is recorded and answered from a script.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"
#include "platform/Prompts.h"

namespace jurex {

class ScriptedPrompts : public IPrompts {
 public:
  struct Asked {
    std::string text;
    std::string caption;
    unsigned type = 0;
  };

  int ShowMessageBox(QWidget*, const std::string& text, const std::string& caption, unsigned type) override {
    messages.push_back({text, caption, type});
    if (whileOpen) whileOpen();
    if (!answers.empty()) {
      int answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return (type & 0x0F) == kMbYesNo ? defaultYesNo : kIdOk;
  }

  std::optional<SaveFileChoice> ShowSaveFileDialog(QWidget*, const SaveFileRequest& request) override {
    fileRequests.push_back(request);
    if (whileOpen) whileOpen();
    if (files.empty()) return std::nullopt;
    std::optional<SaveFileChoice> choice = files.front();
    files.pop_front();
    return choice;
  }

  std::optional<std::string> ShowOpenDialog(QWidget*, const OpenRequest& request) override {
    openRequests.push_back(request);
    if (whileOpen) whileOpen();
    if (opened.empty()) return std::nullopt;
    std::optional<std::string> choice = opened.front();
    opened.pop_front();
    return choice;
  }

  // Answers for the next message boxes, in order; afterwards yes/no questions get defaultYesNo.
  std::deque<int> answers;
  int defaultYesNo = kIdYes;
  // Choices for the next file dialogs; std::nullopt (or an empty queue) cancels.
  std::deque<std::optional<SaveFileChoice>> files;
  // Choices for the next open dialogs (full paths); std::nullopt (or an empty queue) cancels.
  std::deque<std::optional<std::string>> opened;

  // Runs while each box or dialog is open, as what its modal loop handles would.
  std::function<void()> whileOpen;

  std::vector<Asked> messages;
  std::vector<SaveFileRequest> fileRequests;
  std::vector<OpenRequest> openRequests;
};

// Installs scripted prompts for the lifetime of the object.
class ScopedPrompts {
 public:
  explicit ScopedPrompts(IPrompts& prompts) { SetPrompts(&prompts); }
  ~ScopedPrompts() { SetPrompts(nullptr); }
  ScopedPrompts(const ScopedPrompts&) = delete;
  ScopedPrompts& operator=(const ScopedPrompts&) = delete;
};

}  // namespace jurex
