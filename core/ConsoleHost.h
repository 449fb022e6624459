#pragma once
// What the judging logic needs from the main window besides its labels. What happens to the run
// (a vote decided, shown, revoked, ...) goes out as run events (core/RunEvents.h), not through here.
#include <cstdint>
#include <string>

namespace jurex {

class IConsoleHost {
 public:
  virtual ~IConsoleHost() = default;

  virtual void EnableControl(int id, bool enable) = 0;
  virtual void SetControlText(int id, const std::string& text) = 0;
  // Modal message box owned by the main window; returns kIdOk, kIdYes or kIdNo.
  virtual int ShowMessageBox(const std::string& text, const std::string& caption, unsigned type) = 0;
  // Makes the reset button's window the active one.
  virtual void ActivateResetButton() = 0;
  // Shows the reset button pressed now and released when the time is up, without holding up the
  // event loop; another call meanwhile keeps it pressed for the whole time again.
  virtual void ShowResetButtonPressed(int milliseconds) = 0;
};

}  // namespace jurex
