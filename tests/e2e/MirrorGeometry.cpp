#include "tests/e2e/MirrorGeometry.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>

#include "core/Types.h"
#include "platform/Prompts.h"

#include "platform/onscreen/OnScreenKeyboardSource.h"
#include "res/DialogTemplate.h"
#include "ui/builder/DialogBuilder.h"

namespace jurex::testing {

ControlSpot TemplateControl(int templateId, int controlId) {
  ControlSpot spot;
  const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
  if (!dialogTemplate) return spot;
  QDialog dialog;
  BuildDialog(dialog, *dialogTemplate);
  spot.dialog = dialog.size();
  if (const QWidget* control = GetDlgItem(dialog, controlId))
    spot.centre = control->mapTo(&dialog, control->rect().center());
  return spot;
}

ControlSpot MessageBoxButton(const std::string& text, const std::string& caption, MessageBoxKind kind,
                             MessageBoxButtonRole button) {
  // Built as the console builds its message boxes, laid out by showing it off the screen.
  QMessageBox box;
  box.setAttribute(Qt::WA_DontShowOnScreen);
  const unsigned type = kind == MessageBoxKind::kQuestion      ? kMbIconQuestion | kMbYesNo
                        : kind == MessageBoxKind::kInformation ? kMbIconInformation | kMbOk
                                                               : kMbIconWarning | kMbOk;
  FillMessageBox(box, text, caption, type);
  box.show();
  ControlSpot spot;
  spot.dialog = box.size();
  const QMessageBox::StandardButton which = button == MessageBoxButtonRole::kYes  ? QMessageBox::Yes
                                            : button == MessageBoxButtonRole::kNo ? QMessageBox::No
                                                                                  : QMessageBox::Ok;
  if (const QAbstractButton* pressed = box.button(which))
    spot.centre = pressed->mapTo(&box, pressed->rect().center()) - QPoint(box.width(), box.height());
  box.hide();
  return spot;
}

ControlSpot KeypadsButton(int keypads, int keypad, const char* keyName) {
  OnScreenKeyboardSource source;
  source.SetKeypadCount(keypads);
  QWidget& window = *source.Window();
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  // As the console sizes the pads below it: their natural size, which a top-level window takes
  // only up to two thirds of the screen's width.
  window.adjustSize();
  ControlSpot spot;
  spot.dialog = window.size();
  if (const QAbstractButton* button = source.Button(keypad, keyName))
    spot.centre = button->mapTo(&window, button->rect().center());
  window.hide();
  return spot;
}

}  // namespace jurex::testing
