#pragma once
// The label interface: the operations of a coloured text panel that the judging logic uses.
// Every operation but GetCaptionLength returns the label so that calls chain. The real panel
// (CLabel) repaints after every property change, once the running handler returns; tests use a
// recording fake.
#include <cstdint>
#include <string>

#include "core/LogFont.h"
#include "core/Types.h"

namespace jurex {

class ILabel {
 public:
  virtual ~ILabel() = default;

  // Solid fill (gradient false) or a horizontal gradient from fill to second colour.
  virtual ILabel& SetFill(ColorRef fill, ColorRef second = 0, bool gradient = false) = 0;
  // A solid fill shown for a while: fill now, then the solid fill `after` once the time is up.
  // Any later fill change ends it early and stays; another timed fill starts the time again. The
  // event loop keeps running meanwhile.
  virtual ILabel& SetFillFor(ColorRef fill, int milliseconds, ColorRef after) = 0;
  virtual ILabel& SetTextColour(ColorRef colour) = 0;
  // Stored only while the label is attached to a window.
  virtual ILabel& SetCaption(const std::string& caption) = 0;
  virtual ILabel& SetBold(bool bold) = 0;
  virtual ILabel& SetFaceName(const std::string& face, std::uint8_t charSet) = 0;
  // Height from points and the screen's vertical resolution; width becomes 0.
  virtual ILabel& SetPointSize(int points) = 0;
  virtual ILabel& FlashText(bool on) = 0;
  // direction true: the highlight copy is offset right and down; false: left and up.
  virtual ILabel& SetHighlight(bool on, bool direction) = 0;
  virtual ILabel& SetHighlightColour(ColorRef colour) = 0;
  // Replaces the whole font description.
  virtual ILabel& SetLogFont(const LogFont& font) = 0;
  // Takes only the height and width of the given description.
  virtual ILabel& SetFontExtent(const LogFont& font) = 0;
  virtual int GetCaptionLength() const = 0;
};

}  // namespace jurex
