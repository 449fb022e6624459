#pragma once
// A console host that records what the judging logic asks of the main window: enabled controls,
// control texts, message boxes (answered from a script) and the reset button's pressed looks. With a
// shared journal every call is also appended there as "host.<call>".
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ConsoleHost.h"
#include "core/Types.h"

namespace jurex::test {

struct MessageBoxCall {
  std::string text;
  std::string caption;
  unsigned type = 0;
};

class FakeConsoleHost : public IConsoleHost {
 public:
  explicit FakeConsoleHost(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

  void EnableControl(int id, bool enable) override;
  void SetControlText(int id, const std::string& text) override;
  int ShowMessageBox(const std::string& text, const std::string& caption, unsigned type) override;
  void ActivateResetButton() override;
  void ShowResetButtonPressed(int milliseconds) override;

  // Whether a control was last enabled (true) or disabled (false); absent when never touched.
  std::map<int, bool> enabled;
  std::map<int, std::string> controlTexts;
  std::vector<MessageBoxCall> messageBoxes;
  // Answers for the next message boxes, in order; kIdOk once they run out.
  std::deque<int> answers;
  // Runs while a message box is open, as the messages that a modal loop pumps would.
  std::function<void(const MessageBoxCall&)> whileMessageBoxOpen;
  int activations = 0;
  // The time of every pressed look of the reset button, in order.
  std::vector<int> resetButtonPresses;

  bool IsEnabled(int id) const {
    auto it = enabled.find(id);
    return it != enabled.end() && it->second;
  }

 private:
  void Log(const std::string& call) {
    if (journal_) journal_->push_back("host." + call);
  }
  std::vector<std::string>* journal_;
};

}  // namespace jurex::test
