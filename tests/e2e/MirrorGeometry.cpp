/*
 * Finds where the console's controls sit by building each window in the test process the way the
 * console does and measuring it. Message boxes, the keypads' window, the results window and popup
 * menus are shown with WA_DontShowOnScreen so Qt lays them out unseen, then hidden again; template
 * dialogs are measured straight after BuildDialog. Each result pairs the window's size, which a
 * test compares with the real window, with a control's centre in that window's coordinates. A
 * control or row not found leaves the centre as a default QPoint.
 */
#include "tests/e2e/MirrorGeometry.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTreeWidget>

#include <functional>

#include "competition/AudienceShow.h"
#include "competition/Competition.h"
#include "core/Types.h"
#include "platform/Prompts.h"
#include "platform/onscreen/OnScreenKeyboardSource.h"
#include "res/DialogTemplate.h"
#include "tests/competition/EveningOfTwelve.h"
#include "tests/support/FakeConsoleHost.h"
#include "tests/support/RecordingLabel.h"
#include "ui/builder/DialogBuilder.h"
#include "ui/competition/ResultsWindow.h"

namespace jurex::testing {

ControlSpot TemplateControl(int templateId, int controlId) {
  ControlSpot spot;
  const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
  // An unknown template gives a spot with a null size and centre.
  if (!dialogTemplate) return spot;
  QDialog dialog;
  BuildDialog(dialog, *dialogTemplate);
  spot.dialog = dialog.size();
  // mapTo carries the control's own centre through any parent widgets into dialog coordinates.
  if (const QWidget* control = GetDlgItem(dialog, controlId))
    spot.centre = control->mapTo(&dialog, control->rect().center());
  return spot;
}

ControlSpot MessageBoxButton(const std::string& text, const std::string& caption, MessageBoxKind kind,
                             MessageBoxButtonRole button) {
  // Built as the console builds its message boxes, laid out by showing it off the screen.
  QMessageBox box;
  box.setAttribute(Qt::WA_DontShowOnScreen);
  // The kind picks the icon and buttons handed to FillMessageBox: a question gets Yes and No, the
  // other two kinds a single OK.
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
  // A role the box lacks, such as kYes on a warning with only OK, leaves the button null and the
  // centre at its default.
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
  // A keypad or key name the source has no button for leaves the centre at its default.
  if (const QAbstractButton* button = source.Button(keypad, keyName))
    spot.centre = button->mapTo(&window, button->rect().center());
  window.hide();
  return spot;
}

namespace {

// A results window of the size given, laid out off the screen over a competition of the twelve
// entries (none voted: the table has a row for each all the same), handed to `measure`.
ControlSpot MeasureResults(QSize size, const std::function<QPoint(ResultsWindow&)>& measure) {
  // The core is wired to a fake host and recording labels, so the window has a real competition to
  // list without a running console.
  test::FakeConsoleHost host;
  test::RecordingLabel p1, p2, p3, p4, p5, display, status;
  JudgingCore core{host, {&p1, &p2, &p3, &p4, &p5}, display, status};
  Competition competition{core};
  const EntryList list = test::TwelveEntryList("/nowhere");
  competition.Open(list, ListedOrder(list.entries.size()));
  AudienceShow show{core, competition};
  ResultsWindow window{competition, show, nullptr};
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.resize(size);
  window.show();
  ControlSpot spot;
  spot.dialog = window.size();
  spot.centre = measure(window);
  window.hide();
  return spot;
}

}  // namespace

ControlSpot ResultsControl(QSize window, const std::string& name) {
  return MeasureResults(window, [&name](ResultsWindow& results) {
    if (name == "cutoff-down") {
      auto* spin = results.findChild<QSpinBox*>(QStringLiteral("cutoff"));
      if (!spin) return QPoint();
      QStyleOptionSpinBox option;
      option.initFrom(spin);
      option.subControls = QStyle::SC_SpinBoxDown;
      option.buttonSymbols = spin->buttonSymbols();
      option.frame = true;
      // The down arrow has no widget of its own, so its rectangle comes from the style, asked with
      // the options the spin box paints with.
      const QRect down = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, spin);
      return spin->mapTo(&results, down.center());
    }
    const QWidget* control = results.findChild<QWidget*>(QString::fromStdString(name));
    return control ? control->mapTo(&results, control->rect().center()) : QPoint();
  });
}

QPoint MenuItem(const std::vector<std::string>& items, int index) {
  QMenu menu;
  menu.setAttribute(Qt::WA_DontShowOnScreen);
  for (const std::string& item : items) {
    // A separator is an action too, so `index` counts it: with items {"A", "", "B"}, B is index 2.
    if (item.empty()) {
      menu.addSeparator();
    } else {
      menu.addAction(QString::fromStdString(item));
    }
  }
  menu.popup(QPoint(0, 0));
  const QList<QAction*> actions = menu.actions();
  const QPoint centre = index < actions.size() ? menu.actionGeometry(actions[index]).center() : QPoint();
  menu.hide();
  return centre;
}

ControlSpot ResultsRow(QSize window, int row) {
  return MeasureResults(window, [row](ResultsWindow& results) {
    QTreeWidget& table = results.Table();
    QTreeWidgetItem* item = table.topLevelItemCount() > 0 ? table.topLevelItem(0) : nullptr;
    // itemBelow steps through visible rows in display order, child rows included, so category
    // headings count as rows; running past the last row leaves the item null.
    for (int i = 0; i < row && item; ++i) item = table.itemBelow(item);
    if (!item) return QPoint();
    const QRect rect = table.visualItemRect(item);
    // The point is a fixed 120 pixels in from the row's left edge, at its vertical middle, mapped
    // from the viewport into window coordinates.
    return table.viewport()->mapTo(&results, QPoint(rect.left() + 120, rect.center().y()));
  });
}

}  // namespace jurex::testing
