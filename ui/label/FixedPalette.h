#pragma once
// The light colours of a window whose texts have colours of their own (the maker's blue links of
// the splash and About boxes): text and background both fixed, whatever the desktop's theme.
#include <QColor>
#include <QPalette>

namespace jurex {

inline QPalette FixedLightPalette() {
  // Derived from the classic dialog face: black text, white fields, bevels from the face colour.
  QPalette palette(QColor(0xF0, 0xF0, 0xF0));
  palette.setColor(QPalette::Link, QColor(0, 0, 0xC0));
  return palette;
}

}  // namespace jurex
