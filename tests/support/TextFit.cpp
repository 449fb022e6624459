#include "tests/support/TextFit.h"

#include <algorithm>
#include <climits>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include "res/DialogTemplate.h"
#include "ui/builder/KeyboardNavigation.h"
#include "ui/label/CLabel.h"
#include "ui/label/TextFormat.h"

namespace jurex::testing {
namespace {

struct Need {
  int width = 0;
  int height = 0;
};

// The widest line and the height of all lines, one line per line break.
Need Lines(const QFontMetrics& metrics, const QString& text) {
  Need need;
  const QStringList lines = text.split('\n');
  for (const QString& line : lines) need.width = std::max(need.width, metrics.horizontalAdvance(line));
  need.height = static_cast<int>(lines.size()) * metrics.height();
  return need;
}

void Check(std::vector<std::string>& misfits, const QWidget& control, const QString& text, const Need& need,
           const QSize& room) {
  if (need.width <= room.width() && need.height <= room.height()) return;
  misfits.push_back("control " + std::to_string(control.property("dlgId").toInt()) + " \"" + text.toStdString() +
                    "\" needs " + std::to_string(need.width) + "x" + std::to_string(need.height) + " px, has " +
                    std::to_string(room.width()) + "x" + std::to_string(room.height()));
}

void CheckLabel(std::vector<std::string>& misfits, const CLabel& label) {
  const QString text = label.Caption().isEmpty() ? label.WindowText() : label.Caption();
  if (text.isEmpty()) return;
  const QFontMetrics metrics(label.GetFont());
  const QRect client = label.ClientRect();
  const unsigned format = TextFormatForStyle(label.GetStyle(), text);
  Need need;
  if ((format & kDtWordBreak) != 0 && (format & kDtSingleLine) == 0) {
    // A wrapping label breaks its text at blanks: it fits when the wrapped lines fit the height
    // and no single word is wider than the label.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, client.width(), INT_MAX), Qt::TextWordWrap, text);
    need = {wrapped.width(), wrapped.height()};
  } else {
    need = Lines(metrics, text);
  }
  Check(misfits, label, text, need, client.size());
}

}  // namespace

std::vector<std::string> TextsThatDoNotFit(const QWidget& dialog) {
  std::vector<std::string> misfits;
  for (const QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (const auto* label = qobject_cast<const CLabel*>(w)) {
      CheckLabel(misfits, *label);
      continue;
    }
    // Controls show their text without the mnemonic's mark.
    const QString text = WithoutMnemonic(w->property("windowText").toString());
    if (text.isEmpty() || !w->property("dlgId").isValid()) continue;
    const QFontMetrics metrics(w->font());
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      // Statics show one line here; it must fit inside the frame.
      Check(misfits, *w, text, Lines(metrics, text), label->contentsRect().size());
    } else if (qobject_cast<const QGroupBox*>(w)) {
      // The title sits between the frame's corners, an average character in from each.
      Check(misfits, *w, text, {metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth(), 0}, w->size());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      // The text as the button shows it: a multi-line button has broken it at blanks.
      const QString shown = WithoutMnemonic(button->text());
      const QStyle* style = w->style();
      int indicator = 0;
      if (qobject_cast<const QRadioButton*>(w))
        indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
      else if (qobject_cast<const QCheckBox*>(w))
        indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                    style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
      else
        indicator = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) + 2;
      Check(misfits, *w, shown, Lines(metrics, shown), QSize(w->width() - indicator, w->height()));
    }
  }
  return misfits;
}

}  // namespace jurex::testing
