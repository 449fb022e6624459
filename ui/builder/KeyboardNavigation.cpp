#include "ui/builder/KeyboardNavigation.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace jurex {
namespace {

// The button of a group that Tab and a mnemonic reach: the checked one, else the first enabled.
QAbstractButton* EntryOf(const QButtonGroup& group) {
  if (QAbstractButton* checked = group.checkedButton()) return checked;
  for (QAbstractButton* button : group.buttons())
    if (button->isEnabled()) return button;
  return group.buttons().isEmpty() ? nullptr : group.buttons().first();
}

// One tab stop per group: its entry button takes the focus by Tab, the others by click only.
void MarkTabStop(const QButtonGroup& group) {
  const QAbstractButton* entry = EntryOf(group);
  for (QAbstractButton* button : group.buttons())
    button->setFocusPolicy(button == entry ? Qt::StrongFocus : Qt::ClickFocus);
}

// The arrow keys on a radio button: the previous or next button of its group (in template order,
// going round), checked and focused, as a dialog's radio group does.
class RadioArrows : public QObject {
 public:
  RadioArrows(QButtonGroup& group) : QObject(&group), group_(group) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    int step = 0;
    switch (key->key()) {
      case Qt::Key_Up:
      case Qt::Key_Left: step = -1; break;
      case Qt::Key_Down:
      case Qt::Key_Right: step = 1; break;
      default: return false;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QList<QAbstractButton*> buttons = group_.buttons();
    const auto* current = qobject_cast<QAbstractButton*>(watched);
    const qsizetype at = buttons.indexOf(const_cast<QAbstractButton*>(current));
    if (at < 0) return false;
    for (qsizetype i = 1; i < buttons.size(); ++i) {
      QAbstractButton* next = buttons[(at + step * i + buttons.size() * i) % buttons.size()];
      if (!next->isEnabled() || next->isHidden()) continue;
      next->setFocus(Qt::TabFocusReason);
      // A click: the dialog hears the choice as from the mouse.
      next->click();
      break;
    }
    return true;
  }

 private:
  QButtonGroup& group_;
};

// A group box's mnemonic focuses its buddy (a Qt group box would focus a child it does not have).
class GroupBoxMnemonic : public QObject {
 public:
  GroupBoxMnemonic(QGroupBox& box, std::function<QWidget*()> buddy) : QObject(&box), buddy_(std::move(buddy)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Shortcut) return false;
    if (QWidget* target = buddy_()) target->setFocus(Qt::ShortcutFocusReason);
    return true;
  }

 private:
  std::function<QWidget*()> buddy_;
};

}  // namespace

QString WithoutMnemonic(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

void SetUpKeyboardNavigation(QDialog& dialog, const DialogTemplate& t, const std::vector<QWidget*>& widgets,
                             const std::vector<QButtonGroup*>& groups) {
  for (QButtonGroup* group : groups) {
    MarkTabStop(*group);
    QObject::connect(group, &QButtonGroup::buttonToggled, group, [group] { MarkTabStop(*group); });
    auto* arrows = new RadioArrows(*group);
    for (QAbstractButton* button : group->buttons()) button->installEventFilter(arrows);
  }

  for (std::size_t i = 0; i < t.controls.size(); ++i) {
    const ControlTemplate& control = t.controls[i];
    if (control.buddy == 0) continue;
    QWidget* target = nullptr;
    QButtonGroup* targetGroup = nullptr;
    for (std::size_t j = 0; j < t.controls.size(); ++j)
      if (t.controls[j].id == control.buddy) target = widgets[j];
    if (!target) continue;
    for (QButtonGroup* group : groups)
      if (group->buttons().contains(qobject_cast<QAbstractButton*>(target))) targetGroup = group;
    // A radio group's buddy is whichever of its buttons Tab reaches.
    const auto buddy = [target, targetGroup]() -> QWidget* {
      return targetGroup ? static_cast<QWidget*>(EntryOf(*targetGroup)) : target;
    };
    if (auto* label = qobject_cast<QLabel*>(widgets[i])) {
      label->setBuddy(buddy());
      if (targetGroup)
        QObject::connect(targetGroup, &QButtonGroup::buttonToggled, label, [label, buddy] { label->setBuddy(buddy()); });
    } else if (auto* box = qobject_cast<QGroupBox*>(widgets[i])) {
      box->installEventFilter(new GroupBoxMnemonic(*box, buddy));
    }
  }
  (void)dialog;
}

}  // namespace jurex
