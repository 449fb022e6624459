// Routes the command notifications of a built dialog's controls to one handler.
#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <utility>

#include "ui/builder/DialogBuilder.h"

namespace jurex {

namespace {

// Reports a left-button press on a static with kSsNotify, as its click notification.
class StaticClickFilter : public QObject {
 public:
  StaticClickFilter(QObject* parent, std::shared_ptr<std::function<void(int)>> onCommand)
      : QObject(parent), onCommand_(std::move(onCommand)) {}

 protected:
  // The handler gets the watched widget's dlgId, but only while the widget is enabled; returning
  // false lets the press still reach the widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      const auto* widget = static_cast<QWidget*>(watched);
      if (widget->isEnabled()) (*onCommand_)(widget->property("dlgId").toInt());
    }
    return false;
  }

 private:
  // This is shared with the button connections, so the handler outlives whichever of them lasts
  // longest.
  std::shared_ptr<std::function<void(int)>> onCommand_;
};

// Buttons are left out because they report through clicked. A widget without a dlgKind property
// still counts when its style has kSsNotify; one with dlgKind counts only as Static or Bitmap.
bool IsNotifyingStatic(const QWidget& widget) {
  if (qobject_cast<const QAbstractButton*>(&widget)) return false;
  const QVariant kind = widget.property("dlgKind");
  if (kind.isValid() && kind.toInt() != static_cast<int>(ControlKind::Static) &&
      kind.toInt() != static_cast<int>(ControlKind::Bitmap))
    return false;
  return (widget.property("winStyle").toUInt() & kSsNotify) != 0;
}

}  // namespace

void ConnectCommands(QDialog& dialog, std::function<void(int id)> onCommand) {
  auto handler = std::make_shared<std::function<void(int)>>(std::move(onCommand));
  // One filter serves every notifying static, and as a child of the dialog it is deleted with it.
  auto* filter = new StaticClickFilter(&dialog, handler);
  // Only direct children are looked at, and a widget without a dlgId is skipped, so it never
  // reports.
  for (QWidget* widget : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QVariant id = widget->property("dlgId");
    if (!id.isValid()) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      QObject::connect(button, &QAbstractButton::clicked, &dialog,
                       [handler, button] { (*handler)(button->property("dlgId").toInt()); });
    } else if (IsNotifyingStatic(*widget)) {
      widget->installEventFilter(filter);
    }
  }
}

}  // namespace jurex
