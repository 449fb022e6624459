#include "platform/web/QrCodeImage.h"

#include <qrencode.h>

#include <memory>

namespace jurex {

QImage QrCodeImage(const QByteArray& text, int scale) {
  constexpr int kQuietZone = 4;
  // Medium error correction: readable from a screen across a room; case kept (a path may need it).
  std::unique_ptr<QRcode, void (*)(QRcode*)> code(QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1),
                                                  QRcode_free);
  if (!code || scale < 1) return {};
  const int modules = code->width;
  const int side = (modules + 2 * kQuietZone) * scale;
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 0; y < modules; ++y) {
    for (int x = 0; x < modules; ++x) {
      // Bit 0 of each module's byte: dark.
      if ((code->data[y * modules + x] & 1) == 0) continue;
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
          image.setPixel((x + kQuietZone) * scale + dx, (y + kQuietZone) * scale + dy, qRgb(0, 0, 0));
    }
  }
  return image;
}

}  // namespace jurex
