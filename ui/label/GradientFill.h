#pragma once
// Horizontal colour gradient in bands of solid colour: at most bandCount bands (one per pixel on
// narrow rectangles), channel steps carried in 8.8 fixed point, the last band reaching the right
// edge and so absorbing the remainder of the integer band width. The last band is one step short
// of the "to" colour.
#include <vector>

#include "core/Types.h"

class QPainter;
class QRect;

namespace jurex {

struct GradientBand {
  int left = 0;   // first column
  int right = 0;  // one past the last column
  ColorRef colour = 0;
  friend bool operator==(const GradientBand&, const GradientBand&) = default;
};

// The bands covering columns [left, right); none when right <= left.
std::vector<GradientBand> GradientBands(int left, int right, ColorRef from, ColorRef to, int bandCount = 100);

// Fills every row of rect with the bands of its columns.
void GradientFill(QPainter& surface, const QRect& rect, ColorRef from, ColorRef to, int bandCount = 100);

}  // namespace jurex
