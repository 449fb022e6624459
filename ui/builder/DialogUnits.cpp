// Dialog units to pixels, from the template font's metrics.
#include <QFontMetrics>
#include <QString>

#include "ui/builder/DialogBuilder.h"
#include "ui/builder/FontSubstitutes.h"

namespace jurex {

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

QFont TemplateFont(const DialogTemplate& dialogTemplate) {
  InstallFontSubstitutes();
  QFont font(QString::fromStdString(dialogTemplate.fontFace));
  font.setPointSize(dialogTemplate.fontPoints);
  return font;
}

DialogBaseUnits BaseUnitsFor(const DialogTemplate& dialogTemplate) {
  const QFontMetrics metrics(TemplateFont(dialogTemplate));
  // The average width of the 52 Latin letters, rounded the way the platform rounds it.
  const int width52 =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  DialogBaseUnits units;
  units.cx = (width52 / 26 + 1) / 2;
  units.cy = metrics.height();
  return units;
}

QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
  return QRect(MulDiv(x, units.cx, 4), MulDiv(y, units.cy, 8), MulDiv(cx, units.cx, 4),
               MulDiv(cy, units.cy, 8));
}

}  // namespace jurex
