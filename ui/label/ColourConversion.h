#pragma once
// ColorRef (0x00BBGGRR) to and from Qt colours.
#include <QColor>

#include "core/Types.h"

namespace jurex {

inline QColor ToQColor(ColorRef colour) { return QColor(RedValue(colour), GreenValue(colour), BlueValue(colour)); }

inline ColorRef ToColorRef(const QColor& colour) {
  return Rgb(static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue()));
}

}  // namespace jurex
