#pragma once
// A QR code (libqrencode) as an image: black modules on white, with the quiet zone of four modules
// that readers need around it.
#include <QByteArray>
#include <QImage>

namespace jurex {

// Each module scale × scale pixels; a null image when the text cannot be encoded.
QImage QrCodeImage(const QByteArray& text, int scale);

}  // namespace jurex
