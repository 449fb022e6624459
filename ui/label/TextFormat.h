#pragma once
// How a label lays out its text, chosen from the static control's style bits, and drawing with
// such a format the way the platform's DrawText does.
#include <cstdint>

class QPainter;
class QRect;
class QString;

namespace jurex {

constexpr unsigned kDtLeft = 0x00;
constexpr unsigned kDtCenter = 0x01;
constexpr unsigned kDtRight = 0x02;
constexpr unsigned kDtVCenter = 0x04;
constexpr unsigned kDtWordBreak = 0x10;
constexpr unsigned kDtSingleLine = 0x20;
constexpr unsigned kDtExpandTabs = 0x40;

// kSsCenter: centred, wrapped; kSsRight: right, wrapped; kSsLeftNoWordWrap: left, not wrapped;
// any other type: left, wrapped. A tab adds tab expansion. kSsCenterImage replaces all of it:
// one line centred both ways, or, when the text holds a CR LF pair, its lines from the top, each
// centred and not wrapped.
unsigned TextFormatForStyle(std::uint32_t style, const QString& text);

// Draws text into rect with a DT_* format, clipped to rect: CR LF, CR and LF break lines unless
// kDtSingleLine; kDtWordBreak wraps at word boundaries; kDtExpandTabs sets tab stops every eight
// average character widths, otherwise a tab shows as a blank; "&x" underlines x and "&&" shows
// "&" (prefix processing).
void DrawFormattedText(QPainter& surface, const QRect& rect, const QString& text, unsigned format);

}  // namespace jurex
