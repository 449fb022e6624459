#pragma once
// Decoding one entry's picture for a box of the screen: as large as fits the box, turned upright by
// its EXIF orientation, its embedded colour profile converted to sRGB (what the screen is taken to
// show; Qt does not tell a screen's own profile), flattened onto black. A picture larger than the
// box is decoded at a reduced size (JPEG decodes at a fraction of its size at once), which is what
// makes a 24-megapixel photograph quick enough to decode while the judges vote. Safe to call on any
// thread.
#include <QImage>
#include <QSize>
#include <QString>

namespace jurex {

struct DecodedPicture {
  QImage image;   // null when the file cannot be read as a picture
  QString error;  // why, for the operator
};

DecodedPicture DecodePicture(const QString& path, const QSize& box);

// The size a picture of this (upright) size takes in the box: as large as fits, its proportions kept.
QSize FittedSize(const QSize& picture, const QSize& box);

}  // namespace jurex
