/*
 * Splits a column range into solid-colour bands and paints them: GradientBands works out each
 * band's edges and colour in integer 8.8 fixed point, and GradientFill draws every band across the
 * full height of its rectangle.
 */
#include "ui/label/GradientFill.h"

#include <QPainter>
#include <QRect>

#include "ui/label/ColourConversion.h"

namespace jurex {

std::vector<GradientBand> GradientBands(int left, int right, ColorRef from, ColorRef to, int bandCount) {
  std::vector<GradientBand> bands;
  const int width = right - left;
  if (width <= 0 || bandCount <= 0) return bands;
  // Capping the count at the width keeps every band at least one pixel wide, and divisor keeps a
  // single band from dividing by zero.
  if (bandCount > width) bandCount = width;
  const int divisor = bandCount > 1 ? bandCount : 1;

  const int fromChannels[3] = {RedValue(from), GreenValue(from), BlueValue(from)};
  const int toChannels[3] = {RedValue(to), GreenValue(to), BlueValue(to)};
  int step[3];
  int accumulator[3];
  for (int c = 0; c < 3; ++c) {
    // For example, a red channel from 0 to 255 over 100 bands steps 255*256/100 = 652, so band 99
    // holds 64548/256 = 252, one step short of 255.
    step[c] = ((toChannels[c] - fromChannels[c]) * 256) / divisor;  // truncates toward zero
    accumulator[c] = fromChannels[c] * 256;
  }
  const int bandWidth = width / divisor;

  bands.reserve(static_cast<std::size_t>(bandCount));
  int x = left;
  for (int i = 0; i < bandCount; ++i) {
    // For example, 250 columns in 100 bands give bandWidth 2, so the last band starts at left+198
    // and takes the remaining 52 columns.
    const int xEnd = i == bandCount - 1 ? right : x + bandWidth;
    bands.push_back({x, xEnd,
                     Rgb(static_cast<std::uint8_t>((accumulator[0] / 256) & 0xFF),
                         static_cast<std::uint8_t>((accumulator[1] / 256) & 0xFF),
                         static_cast<std::uint8_t>((accumulator[2] / 256) & 0xFF))});
    for (int c = 0; c < 3; ++c) accumulator[c] += step[c];
    x = xEnd;
  }
  return bands;
}

void GradientFill(QPainter& surface, const QRect& rect, ColorRef from, ColorRef to, int bandCount) {
  for (const GradientBand& band : GradientBands(rect.left(), rect.left() + rect.width(), from, to, bandCount)) {
    surface.fillRect(QRect(band.left, rect.top(), band.right - band.left, rect.height()),
                     ToQColor(band.colour));
  }
}

}  // namespace jurex
