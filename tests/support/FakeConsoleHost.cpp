/*
 * Fakes the host by recording each call in public fields for assertions and, when a journal was
 * given, logging it there.
 */
#include "tests/support/FakeConsoleHost.h"

namespace jurex::test {

void FakeConsoleHost::EnableControl(int id, bool enable) {
  enabled[id] = enable;
  Log("EnableControl(" + std::to_string(id) + "," + (enable ? "1" : "0") + ")");
}

void FakeConsoleHost::SetControlText(int id, const std::string& text) {
  controlTexts[id] = text;
  Log("SetControlText(" + std::to_string(id) + "," + text + ")");
}

int FakeConsoleHost::ShowMessageBox(const std::string& text, const std::string& caption, unsigned type) {
  const MessageBoxCall call{text, caption, type};
  messageBoxes.push_back(call);
  Log("ShowMessageBox(" + caption + ")");
  // The hook runs before an answer is taken, so answers it queues are used by this same call.
  if (whileMessageBoxOpen) whileMessageBoxOpen(call);
  // With no scripted answer left, the box answers kIdOk.
  int answer = kIdOk;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  return answer;
}

void FakeConsoleHost::ActivateResetButton() {
  ++activations;
  Log("ActivateResetButton()");
}

void FakeConsoleHost::ShowResetButtonPressed(int milliseconds) {
  resetButtonPresses.push_back(milliseconds);
  Log("ShowResetButtonPressed(" + std::to_string(milliseconds) + ")");
}

}  // namespace jurex::test
