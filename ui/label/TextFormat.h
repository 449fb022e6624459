#pragma once
// How a label lays out its text, chosen from the static control's style bits, and drawing with
// such a format the way the platform's DrawText does.
#include <cstdint>

class QPainter;
class QRect;
class QString;

namespace jurex {

constexpr unsigned DT_LEFT = 0x00;
constexpr unsigned DT_CENTER = 0x01;
constexpr unsigned DT_RIGHT = 0x02;
constexpr unsigned DT_VCENTER = 0x04;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_EXPANDTABS = 0x40;

// SS_CENTER: centred, wrapped; SS_RIGHT: right, wrapped; SS_LEFTNOWORDWRAP: left, not wrapped;
// any other type: left, wrapped. A tab adds tab expansion. SS_CENTERIMAGE replaces all of it:
// one line centred both ways, or, when the text holds a CR LF pair, its lines from the top, each
// centred and not wrapped.
unsigned TextFormatForStyle(std::uint32_t style, const QString& text);

// Draws text into rect with a DT_* format, clipped to rect: CR LF, CR and LF break lines unless
// DT_SINGLELINE; DT_WORDBREAK wraps at word boundaries; DT_EXPANDTABS sets tab stops every eight
// average character widths, otherwise a tab shows as a blank; "&x" underlines x and "&&" shows
// "&" (prefix processing).
void DrawFormattedText(QPainter& surface, const QRect& rect, const QString& text, unsigned format);

}  // namespace jurex
