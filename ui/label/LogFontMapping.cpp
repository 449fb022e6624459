/*
 * Converts between the font description record and QFont: FontFromLogFont turns the record's
 * height, weight, style flags, quality and average width into a pixel size, weight, style strategy
 * and stretch, while LogFontFromFont reads a font back into a record with a negative height taken
 * from its pixel or point size. HeightFromPoints and ScreenDpiY give callers the point-to-pixel
 * conversion for building records.
 */
#include "ui/label/LogFontMapping.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

namespace jurex {

namespace {

int CellHeight(QFont font, int pixelSize) {
  font.setPixelSize(pixelSize);
  const QFontMetrics metrics(font);
  return metrics.ascent() + metrics.descent();
}

// The largest pixel size whose cell (ascent + descent) is not taller than cellHeight; fonts
// scale nearly linearly, so one estimate and a few single steps suffice.
int PixelSizeForCellHeight(const QFont& font, int cellHeight) {
  QFont reference = font;
  reference.setPixelSize(100);
  const QFontMetricsF metrics(reference);
  const double cell100 = metrics.ascent() + metrics.descent();
  // Scales the cell measured at 100 px; for example, a cell height of 20 with a 116-pixel
  // reference cell estimates 20*100/116 = 17.24, rounded to 17.
  int size = cell100 > 0 ? std::max(1, static_cast<int>(std::lround(cellHeight * 100.0 / cell100))) : cellHeight;
  // Steps down while the cell is too tall, then up while the next size still fits, at most eight
  // steps each way.
  for (int i = 0; i < 8 && size > 1 && CellHeight(font, size) > cellHeight; ++i) --size;
  for (int i = 0; i < 8 && CellHeight(font, size + 1) <= cellHeight; ++i) ++size;
  return size;
}

}  // namespace

QFont FontFromLogFont(const LogFont& logFont) {
  QFont font;
  const std::string face = logFont.FaceName();
  if (!face.empty()) font.setFamilies({QString::fromLocal8Bit(face.data(), static_cast<qsizetype>(face.size()))});
  if (logFont.lfHeight < 0) {
    font.setPixelSize(-logFont.lfHeight);
  } else if (logFont.lfHeight > 0) {
    font.setPixelSize(PixelSizeForCellHeight(font, logFont.lfHeight));
  }
  // kFwDontCare becomes kFwNormal; any other weight is clamped into 1..1000.
  const int weight = logFont.lfWeight == kFwDontCare ? kFwNormal : std::clamp(logFont.lfWeight, 1, 1000);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(logFont.lfItalic != 0);
  font.setUnderline(logFont.lfUnderline != 0);
  font.setStrikeOut(logFont.lfStrikeOut != 0);
  if (logFont.lfQuality == kNonAntialiasedQuality) font.setStyleStrategy(QFont::NoAntialias);
  if (logFont.lfQuality == kAntialiasedQuality) font.setStyleStrategy(QFont::PreferAntialias);
  if (logFont.lfWidth > 0) {
    const int natural = QFontMetrics(font).averageCharWidth();
    if (natural > 0) {
      // The stretch is a percentage of the font's natural average width; for example, lfWidth 6
      // against a natural 8 gives 75.
      const long stretch = std::lround(100.0 * logFont.lfWidth / natural);
      font.setStretch(static_cast<int>(std::clamp(stretch, 1L, 4000L)));
    }
  }
  return font;
}

LogFont LogFontFromFont(const QFont& font, double dpiY) {
  LogFont logFont;
  if (font.pixelSize() > 0) {
    logFont.lfHeight = -font.pixelSize();
  } else {
    // For example, a 9-point font at 96 dpi gives 9*96/72 = 12, stored as -12.
    logFont.lfHeight = -static_cast<std::int32_t>(std::lround(font.pointSizeF() * dpiY / 72.0));
  }
  logFont.lfWeight = font.weight();
  logFont.lfItalic = font.italic() ? 1 : 0;
  logFont.lfUnderline = font.underline() ? 1 : 0;
  logFont.lfStrikeOut = font.strikeOut() ? 1 : 0;
  // The record always gets kAnsiCharset, since the font carries no character set to read back.
  logFont.lfCharSet = kAnsiCharset;
  if (font.styleStrategy() & QFont::NoAntialias) logFont.lfQuality = kNonAntialiasedQuality;
  const QStringList families = font.families();
  logFont.SetFaceName((families.isEmpty() ? font.family() : families.first()).toLocal8Bit().toStdString());
  return logFont;
}

std::int32_t HeightFromPoints(int points, double dpiY) {
  return -static_cast<std::int32_t>(std::lround(points * dpiY / 72.0));
}

double ScreenDpiY() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace jurex
