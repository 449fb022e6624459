#pragma once
// COLORREF (0x00BBGGRR) to and from Qt colours.
#include <QColor>

#include "core/Types.h"

namespace jurex {

inline QColor ToQColor(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

inline COLORREF ToColorRef(const QColor& colour) {
  return RGB(static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue()));
}

}  // namespace jurex
