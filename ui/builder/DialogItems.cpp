// Enabling a dialog's controls and setting their texts by control id, for every dialog built from
// a template.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "res/DialogTemplate.h"
#include "ui/builder/DialogBuilder.h"

namespace jurex {
namespace {

// A multi-line push button breaks its text at blanks to fit its width, as the platform's
// kBsMultiline button does; Qt's button does not wrap by itself.
QString WrapButtonText(const QAbstractButton& button, const QString& text) {
  const std::uint32_t style = button.property("winStyle").toUInt();
  if ((style & kBsMultiline) == 0 || text.contains('\n')) return text;
  const QFontMetrics metrics(button.font());
  const int room = button.width() - 6;
  if (metrics.horizontalAdvance(text) <= room) return text;
  QString wrapped;
  QString line;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    const QString candidate = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > room) {
      wrapped += line + '\n';
      line = word;
    } else {
      line = candidate;
    }
  }
  return wrapped + line;
}

}  // namespace

void EnableItem(QWidget& dialog, int id, bool enable) {
  if (QWidget* item = GetDlgItem(dialog, id)) item->setEnabled(enable);
}

void SetItemText(QWidget& dialog, int id, const std::string& text) {
  QWidget* item = GetDlgItem(dialog, id);
  if (!item) return;
  const QString qtext = QString::fromStdString(text);
  if (auto* edit = qobject_cast<QLineEdit*>(item)) {
    edit->setText(qtext);
    edit->setCursorPosition(0);
  } else if (auto* button = qobject_cast<QAbstractButton*>(item)) {
    button->setText(WrapButtonText(*button, qtext));
  } else if (auto* label = qobject_cast<QLabel*>(item)) {
    label->setText(qtext);
  }
  item->setProperty("windowText", qtext);
}

}  // namespace jurex
