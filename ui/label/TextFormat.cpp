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
  if (style & kSsCenterImage) {
    return text.contains(QLatin1String("\r\n")) ? kDtCenter : (kDtCenter | kDtVCenter | kDtSingleLine);
  }
  unsigned format = 0;
  switch (style & kSsTypeMask) {
    case kSsCenter: format = kDtCenter | kDtWordBreak; break;
    case kSsRight: format = kDtRight | kDtWordBreak; break;
    case kSsLeftNoWordWrap: format = kDtLeft; break;
    default: format = kDtLeft | kDtWordBreak; break;
  }
  if (text.contains(QLatin1Char('\t'))) format |= kDtExpandTabs;
  return format;
}

void DrawFormattedText(QPainter& surface, const QRect& rect, const QString& text, unsigned format) {
  int alignment = (format & kDtCenter) ? Qt::AlignHCenter : (format & kDtRight) ? Qt::AlignRight : Qt::AlignLeft;
  alignment |= ((format & kDtSingleLine) && (format & kDtVCenter)) ? Qt::AlignVCenter : Qt::AlignTop;

  QString lines = text;
  if (!(format & kDtSingleLine)) {
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  }

  if (format & kDtExpandTabs) {
    // Only a text option carries a tab distance; it clips like the flag form.
    QTextOption option(static_cast<Qt::Alignment>(alignment));
    option.setWrapMode((format & kDtWordBreak) ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setTabStopDistance(8 * QFontMetricsF(surface.font()).averageCharWidth());
    surface.drawText(QRectF(rect), WithoutPrefixes(lines), option);
    return;
  }
  // Without tab expansion Qt draws a tab as a blank.
  int flags = alignment | Qt::TextShowMnemonic;
  if (format & kDtWordBreak) flags |= Qt::TextWordWrap;
  if (format & kDtSingleLine) flags |= Qt::TextSingleLine;
  surface.drawText(rect, flags, lines);
}

}  // namespace jurex
