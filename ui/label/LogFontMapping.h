#pragma once
// Maps the font description record to a real font and back.
//   lfHeight < 0: character height, the pixel size of the em;
//   lfHeight > 0: cell height, ascent + descent in pixels;
//   lfHeight = 0: the application font's size;
//   lfWidth > 0:  average character width in pixels, reached by stretching the font;
//   lfWeight, lfItalic, lfUnderline, lfStrikeOut and the face name map directly;
//   lfQuality kNonAntialiasedQuality / kAntialiasedQuality choose the antialiasing.
// Escapement and orientation are applied when drawing (the font itself is not rotated);
// the character set stays in the record only, since Qt fonts are Unicode.
#include <cstdint>

#include <QFont>

#include "core/LogFont.h"

namespace jurex {

constexpr std::uint8_t kNonAntialiasedQuality = 3;
constexpr std::uint8_t kAntialiasedQuality = 4;

QFont FontFromLogFont(const LogFont& logFont);

// The description of a font: height from its pixel size, or from its point size at dpiY.
LogFont LogFontFromFont(const QFont& font, double dpiY);

// -(points * dpiY / 72), rounded to the nearest integer (halves away from zero).
std::int32_t HeightFromPoints(int points, double dpiY);

// The primary screen's vertical logical resolution in dots per inch (96 without a screen).
double ScreenDpiY();

}  // namespace jurex
