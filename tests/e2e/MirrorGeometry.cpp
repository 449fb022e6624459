#include "tests/e2e/MirrorGeometry.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>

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

ControlSpot QuestionYesButton(const std::string& text, const std::string& caption) {
  // Built as the console builds its yes/no questions, laid out by showing it off the screen.
  QMessageBox box;
  box.setAttribute(Qt::WA_DontShowOnScreen);
  box.setWindowTitle(QString::fromStdString(caption));
  box.setText(QString::fromStdString(text));
  box.setIcon(QMessageBox::Question);
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  box.show();
  ControlSpot spot;
  spot.dialog = box.size();
  if (const QAbstractButton* yes = box.button(QMessageBox::Yes))
    spot.centre = yes->mapTo(&box, yes->rect().center()) - QPoint(box.width(), box.height());
  box.hide();
  return spot;
}

}  // namespace jurex::testing
