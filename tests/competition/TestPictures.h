#pragma once
// Pictures made by the tests at run time: solid colours in any format Qt writes, and a JPEG that
// is stored on its side with an EXIF orientation tag (written by hand: an APP1 segment of 34
// bytes after the start marker).
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdlib>

namespace jurex::test {

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A solid picture of this size and colour, in the format of the path's suffix (jpg, png, tif, webp).
inline bool WriteSolidPicture(const QString& path, QColor colour, QSize size = QSize(120, 80)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image.save(path, nullptr, 95);
}

// The image as a JPEG whose EXIF orientation tag says how to turn it upright (6: turn 90° clockwise).
inline QByteArray JpegWithOrientation(const QImage& stored, int orientation) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  stored.save(&buffer, "JPEG", 95);
  // TIFF header (big-endian), one IFD with one entry: Orientation (0x0112), SHORT, count 1.
  QByteArray tiff("MM\x00\x2A\x00\x00\x00\x08", 8);
  tiff.append(QByteArray("\x00\x01", 2));
  tiff.append(QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8));
  tiff.append(static_cast<char>(0)).append(static_cast<char>(orientation)).append(QByteArray(2, '\0'));
  tiff.append(QByteArray(4, '\0'));  // no next IFD
  const QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
  const int length = static_cast<int>(payload.size()) + 2;
  QByteArray app1;
  app1.append(static_cast<char>(0xFF)).append(static_cast<char>(0xE1));
  app1.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xFF));
  app1.append(payload);
  return jpeg.left(2) + app1 + jpeg.mid(2);
}

// Stored on its side: its left half `top`, its right half `bottom`; upright (turned 90° clockwise by
// orientation 6) the top half is `top` and the bottom half `bottom`, and it is taller than wide.
inline QImage SidewaysPicture(QColor top, QColor bottom, QSize stored = QSize(160, 80)) {
  QImage image(stored, QImage::Format_RGB32);
  for (int y = 0; y < stored.height(); ++y)
    for (int x = 0; x < stored.width(); ++x) image.setPixel(x, y, (x < stored.width() / 2 ? top : bottom).rgb());
  return image;
}

// Whether two colours are alike within a JPEG's error.
inline bool Near(QColor a, QColor b, int tolerance = 12) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace jurex::test
