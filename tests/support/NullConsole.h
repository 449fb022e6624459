#pragma once
// A label and a console host that do nothing, for benchmarks: the figures then show the judging
// and history code's own cost; and a run listener that only counts the votes shown.
#include <cstdint>
#include <string>
#include <variant>

#include "core/ConsoleHost.h"
#include "core/Label.h"
#include "core/RunEvents.h"

namespace jurex {

class NullLabel : public ILabel {
 public:
  ILabel& SetFill(ColorRef, ColorRef, bool) override { return *this; }
  ILabel& SetFillFor(ColorRef, int, ColorRef) override { return *this; }
  ILabel& SetTextColour(ColorRef) override { return *this; }
  ILabel& SetCaption(const std::string& caption) override {
    length_ = static_cast<int>(caption.size());
    return *this;
  }
  ILabel& SetBold(bool) override { return *this; }
  ILabel& SetFaceName(const std::string&, std::uint8_t) override { return *this; }
  ILabel& SetPointSize(int) override { return *this; }
  ILabel& FlashText(bool) override { return *this; }
  ILabel& SetHighlight(bool, bool) override { return *this; }
  ILabel& SetHighlightColour(ColorRef) override { return *this; }
  ILabel& SetLogFont(const LogFont&) override { return *this; }
  ILabel& SetFontExtent(const LogFont&) override { return *this; }
  int GetCaptionLength() const override { return length_; }

 private:
  int length_ = 0;
};

class NullHost : public IConsoleHost {
 public:
  void EnableControl(int, bool) override {}
  void SetControlText(int, const std::string&) override {}
  int ShowMessageBox(const std::string&, const std::string&, unsigned) override { return kIdOk; }
  void ActivateResetButton() override {}
  void ShowResetButtonPressed(int) override {}
};

class VoteCounter : public IRunListener {
 public:
  void OnRunEvent(const RunEvent& event) override { votes += std::holds_alternative<VoteShown>(event) ? 1 : 0; }
  long votes = 0;
};

}  // namespace jurex
