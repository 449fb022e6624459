/*
 * Implements the recording label. Each setter stores its arguments in the public property fields,
 * then passes a text form of the call to Record. Record appends that text to calls and, when a
 * journal was given, to the journal under the label's name. Colours are written through HexColour.
 * A timed fill is held as a pending after-colour that EndTimedFill applies, and a plain SetFill
 * drops it.
 */
#include "tests/support/RecordingLabel.h"

#include <cstdio>

namespace jurex::test {

// Writes lower-case hex with a 0x prefix and no padding, so 0 gives "0x0" and 0x5c5cff gives
// "0x5c5cff"; an unsigned value in this form fits the 16-byte buffer.
std::string HexColour(ColorRef colour) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(colour));
  return text;
}

// The journal entry is built before call is moved into calls, because the move leaves call
// unspecified; returning *this lets each setter return Record's result for chaining.
ILabel& RecordingLabel::Record(std::string call) {
  if (journal_) journal_->push_back(name_ + "." + call);
  calls.push_back(std::move(call));
  return *this;
}

ILabel& RecordingLabel::SetFill(ColorRef fillColour, ColorRef second, bool isGradient) {
  // A plain fill replaces a running timed fill, so a later EndTimedFill changes nothing.
  timedFillAfter.reset();
  fill = fillColour;
  secondFill = second;
  gradient = isGradient;
  return Record("SetFill(" + HexColour(fillColour) + "," + HexColour(second) + "," + (isGradient ? "1" : "0") + ")");
}

ILabel& RecordingLabel::SetFillFor(ColorRef fillColour, int milliseconds, ColorRef after) {
  fill = fillColour;
  // A timed fill is always solid: the second colour and the gradient flag are reset.
  secondFill = 0;
  gradient = false;
  timedFillAfter = after;
  return Record("SetFillFor(" + HexColour(fillColour) + "," + std::to_string(milliseconds) + "," + HexColour(after) +
                ")");
}

void RecordingLabel::EndTimedFill() {
  // With no timed fill running there is no change and no recorded call.
  if (!timedFillAfter) return;
  fill = *timedFillAfter;
  timedFillAfter.reset();
  // Recorded after the fill changes, so the text names the colour now in force.
  Record("TimedFillEnded(" + HexColour(fill) + ")");
}

ILabel& RecordingLabel::SetTextColour(ColorRef colour) {
  textColour = colour;
  return Record("SetTextColour(" + HexColour(colour) + ")");
}

ILabel& RecordingLabel::SetCaption(const std::string& text) {
  caption = text;
  return Record("SetCaption(" + text + ")");
}

ILabel& RecordingLabel::SetBold(bool on) {
  bold = on;
  return Record(std::string("SetBold(") + (on ? "1" : "0") + ")");
}

ILabel& RecordingLabel::SetFaceName(const std::string& face, std::uint8_t charSet) {
  faceName = face;
  // The face is kept on its own and also in font, together with the character set.
  font.SetFaceName(face);
  font.lfCharSet = charSet;
  return Record("SetFaceName(" + face + "," + std::to_string(charSet) + ")");
}

ILabel& RecordingLabel::SetPointSize(int points) {
  pointSize = points;
  return Record("SetPointSize(" + std::to_string(points) + ")");
}

ILabel& RecordingLabel::FlashText(bool on) {
  flashing = on;
  return Record(std::string("FlashText(") + (on ? "1" : "0") + ")");
}

ILabel& RecordingLabel::SetHighlight(bool on, bool direction) {
  highlight = on;
  highlightDirection = direction;
  return Record(std::string("SetHighlight(") + (on ? "1" : "0") + "," + (direction ? "1" : "0") + ")");
}

ILabel& RecordingLabel::SetHighlightColour(ColorRef colour) {
  highlightColour = colour;
  return Record("SetHighlightColour(" + HexColour(colour) + ")");
}

ILabel& RecordingLabel::SetLogFont(const LogFont& newFont) {
  font = newFont;
  return Record("SetLogFont(" + std::to_string(newFont.lfHeight) + "," + std::to_string(newFont.lfWidth) + "," +
                newFont.FaceName() + ")");
}

ILabel& RecordingLabel::SetFontExtent(const LogFont& extent) {
  // Only height and width are taken; the rest of font, such as its face name, stays as it was.
  font.lfHeight = extent.lfHeight;
  font.lfWidth = extent.lfWidth;
  return Record("SetFontExtent(" + std::to_string(extent.lfHeight) + "," + std::to_string(extent.lfWidth) + ")");
}

}  // namespace jurex::test
