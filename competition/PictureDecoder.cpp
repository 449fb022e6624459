/*
 * Decodes one picture file into an RGB32 image that fits a box. JPEG readers are asked to scale
 * down while decoding, then a smooth scale, a conversion to sRGB and a flattening onto black
 * finish the image. FittedSize gives the target size for both scaling steps. A read failure
 * returns a null image with the reader's error text.
 */
#include "competition/PictureDecoder.h"

#include <QColorSpace>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>

namespace jurex {

QSize FittedSize(const QSize& picture, const QSize& box) {
  if (picture.isEmpty() || box.isEmpty()) return {};
  QSize fitted = picture.scaled(box, Qt::KeepAspectRatio);
  // Keeps at least one pixel a side: a 4000×10 picture in a 100×100 box scales to 100×0 and
  // becomes 100×1.
  return fitted.expandedTo(QSize(1, 1));
}

DecodedPicture DecodePicture(const QString& path, const QSize& box) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize stored = reader.size();
  // The reduced size is that of the picture as stored; the turn comes after it.
  const bool turned = (reader.transformation() & QImageIOHandler::TransformationRotate90) != 0;
  if (stored.isValid()) {
    // For a turned picture, say 6000×4000 stored and shown 4000×6000, the fit is computed upright
    // and transposed back, because setScaledSize works on the stored size.
    const QSize upright = turned ? stored.transposed() : stored;
    const QSize fitted = FittedSize(upright, box);
    // Only shrinks; a picture smaller than the box is read at full size.
    if (fitted.isValid() && fitted.width() < upright.width()) {
      reader.setQuality(100);  // the JPEG reader scales the rest of the way smoothly
      reader.setScaledSize(turned ? fitted.transposed() : fitted);
    }
  }
  QImage image = reader.read();
  if (image.isNull()) return {QImage(), reader.errorString()};

  const QSize fitted = FittedSize(image.size(), box);
  // Brings whatever the reader returned to the exact fitted size; a picture smaller than the box
  // is enlarged here.
  if (fitted.isValid() && fitted != image.size())
    image = image.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  const QColorSpace srgb(QColorSpace::SRgb);
  if (image.colorSpace().isValid() && image.colorSpace() != srgb) image.convertToColorSpace(srgb);
  // RGB32 has no alpha, so transparent areas are painted over black.
  if (image.hasAlphaChannel()) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::black);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    image = std::move(flat);
  } else if (image.format() != QImage::Format_RGB32) {
    image.convertTo(QImage::Format_RGB32);
  }
  return {std::move(image), QString()};
}

}  // namespace jurex
