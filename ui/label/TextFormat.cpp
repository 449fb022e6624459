#include "ui/label/TextFormat.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextOption>

#include "res/DialogTemplate.h"

namespace jurex {

namespace {

// "&x" shows x and "&&" shows "&", for the one path where Qt cannot do it itself.
QString WithoutPrefixes(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&')) {
      if (++i == text.size()) break;
    }
    shown.append(text[i]);
  }
  return shown;
}

}  // namespace

unsigned TextFormatForStyle(std::uint32_t style, const QString& text) {
  if (style & SS_CENTERIMAGE) {
    return text.contains(QLatin1String("\r\n")) ? DT_CENTER : (DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  unsigned format = 0;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: format = DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format = DT_RIGHT | DT_WORDBREAK; break;
    case SS_LEFTNOWORDWRAP: format = DT_LEFT; break;
    default: format = DT_LEFT | DT_WORDBREAK; break;
  }
  if (text.contains(QLatin1Char('\t'))) format |= DT_EXPANDTABS;
  return format;
}

void DrawFormattedText(QPainter& surface, const QRect& rect, const QString& text, unsigned format) {
  int alignment = (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  alignment |= ((format & DT_SINGLELINE) && (format & DT_VCENTER)) ? Qt::AlignVCenter : Qt::AlignTop;

  QString lines = text;
  if (!(format & DT_SINGLELINE)) {
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  }

  if (format & DT_EXPANDTABS) {
    // Only a text option carries a tab distance; it clips like the flag form.
    QTextOption option(static_cast<Qt::Alignment>(alignment));
    option.setWrapMode((format & DT_WORDBREAK) ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setTabStopDistance(8 * QFontMetricsF(surface.font()).averageCharWidth());
    surface.drawText(QRectF(rect), WithoutPrefixes(lines), option);
    return;
  }
  // Without tab expansion Qt draws a tab as a blank.
  int flags = alignment | Qt::TextShowMnemonic;
  if (format & DT_WORDBREAK) flags |= Qt::TextWordWrap;
  if (format & DT_SINGLELINE) flags |= Qt::TextSingleLine;
  surface.drawText(rect, flags, lines);
}

}  // namespace jurex
