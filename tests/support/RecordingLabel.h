#pragma once
// A label that records every operation and keeps the resulting properties, for tests of the
// judging logic without a window. Calls are recorded as text ("SetFill(0x5c5cff,0x0,0)") in
// order; when a journal is shared, each call is also appended there as "<name>.<call>", so that the
// order across several labels and a fake host can be checked.
#include <optional>
#include <string>
#include <vector>

#include "core/Label.h"

namespace jurex::test {

class RecordingLabel : public ILabel {
 public:
  explicit RecordingLabel(std::string name = "label", std::vector<std::string>* journal = nullptr)
      : name_(std::move(name)), journal_(journal) {}

  ILabel& SetFill(ColorRef fill, ColorRef second = 0, bool gradient = false) override;
  ILabel& SetFillFor(ColorRef fill, int milliseconds, ColorRef after) override;
  ILabel& SetTextColour(ColorRef colour) override;
  ILabel& SetCaption(const std::string& caption) override;
  ILabel& SetBold(bool bold) override;
  ILabel& SetFaceName(const std::string& face, std::uint8_t charSet) override;
  ILabel& SetPointSize(int points) override;
  ILabel& FlashText(bool on) override;
  ILabel& SetHighlight(bool on, bool direction) override;
  ILabel& SetHighlightColour(ColorRef colour) override;
  ILabel& SetLogFont(const LogFont& font) override;
  ILabel& SetFontExtent(const LogFont& font) override;
  int GetCaptionLength() const override { return static_cast<int>(caption.size()); }

  const std::string& Name() const { return name_; }
  void ClearCalls() { calls.clear(); }
  // The time of a running timed fill is up: its `after` fill takes over (recorded as
  // "TimedFillEnded(<colour>)"). Does nothing when none is running.
  void EndTimedFill();

  // Every call so far, in order.
  std::vector<std::string> calls;

  // The properties as the calls left them.
  ColorRef fill = 0;
  // The fill a running timed fill ends in; empty when none is running.
  std::optional<ColorRef> timedFillAfter;
  ColorRef secondFill = 0;
  bool gradient = false;
  ColorRef textColour = 0;
  std::string caption;
  bool bold = false;
  std::string faceName;
  int pointSize = 0;
  bool flashing = false;
  bool highlight = false;
  bool highlightDirection = false;
  ColorRef highlightColour = 0;
  LogFont font{};

 private:
  ILabel& Record(std::string call);

  std::string name_;
  std::vector<std::string>* journal_;
};

// "0x5c5cff": the form in which colours appear in recorded calls.
std::string HexColour(ColorRef colour);

}  // namespace jurex::test
