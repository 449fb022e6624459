/*
 * Builds a dialog's widgets from its template: window flags and caption come from the style bits,
 * the client size from dialog units scaled by the font's base units, and then one widget is made
 * per control in template order. That widget list, indexed like t.controls, feeds the radio
 * grouping, tab order, keyboard navigation and stacking steps in turn. Afterwards controls are
 * found only through the "dlgId" property of the dialog's direct children.
 */
#include "ui/builder/DialogBuilder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <vector>

#include "ui/builder/ControlFactory.h"
#include "ui/builder/FontSubstitutes.h"
#include "ui/builder/KeyboardNavigation.h"

namespace jurex {

namespace {

// True only when all the given bits are set; a zero mask is always true.
bool Has(std::uint32_t style, std::uint32_t bits) { return (style & bits) == bits; }

bool IsDecoration(ControlKind kind) {
  return kind == ControlKind::GroupBox || kind == ControlKind::EtchedFrame ||
         kind == ControlKind::EtchedLine;
}

void ApplyWindowStyle(QDialog& dialog, const DialogTemplate& t) {
  Qt::WindowFlags flags;
  if (!Has(t.style, kWsCaption)) {
    flags = Qt::Dialog | Qt::FramelessWindowHint;
  } else {
    const bool appWindow = Has(t.exStyle, kWsExAppWindow);
    // CustomizeWindowHint drops Qt's default decorations, so only the hints added here show.
    flags = (appWindow ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (Has(t.style, kWsSysMenu)) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      // With a caption, these two bits are the minimise and maximise boxes.
      if (Has(t.style, kWsMinimizeBox)) flags |= Qt::WindowMinimizeButtonHint;
      if (Has(t.style, kWsMaximizeBox)) flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  dialog.setWindowFlags(flags);
  dialog.setWindowTitle(TemplateText(t.caption));
}

// One exclusive group per kWsGroup span that holds radio buttons.
std::vector<QButtonGroup*> GroupRadioButtons(QDialog& dialog, const DialogTemplate& t,
                                             const std::vector<QWidget*>& widgets) {
  std::vector<QButtonGroup*> groups;
  QButtonGroup* group = nullptr;
  for (std::size_t i = 0; i < t.controls.size(); ++i) {
    const ControlTemplate& control = t.controls[i];
    // Any control's kWsGroup bit, radio or not, closes the span, so the next radio button opens a
    // new group.
    if (Has(control.style, kWsGroup)) group = nullptr;
    if (control.kind != ControlKind::RadioButton) continue;
    if (!group) {
      group = new QButtonGroup(&dialog);
      group->setExclusive(true);
      groups.push_back(group);
    }
    group->addButton(static_cast<QAbstractButton*>(widgets[i]));
  }
  return groups;
}

void SetTabOrder(const std::vector<QWidget*>& widgets) {
  QWidget* previous = nullptr;
  for (QWidget* widget : widgets) {
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

// The first control of the template lies on top; decorations lie beneath everything.
void StackControls(const DialogTemplate& t, const std::vector<QWidget*>& widgets) {
  // Each later lower() puts a widget beneath all earlier ones, which leaves the first on top;
  // decorations are then lowered once more.
  for (QWidget* widget : widgets) widget->lower();
  for (std::size_t i = 0; i < widgets.size(); ++i)
    if (IsDecoration(t.controls[i].kind)) widgets[i]->lower();
}

}  // namespace

void BuildDialog(QDialog& dialog, const DialogTemplate& t) {
  // Substitutes go in first, so the font and the base units below come from the substituted face.
  InstallFontSubstitutes();
  ApplyWindowStyle(dialog, t);
  dialog.setFont(TemplateFont(t));
  dialog.setProperty("dlgTemplateId", t.id);
  dialog.setProperty("winStyle", static_cast<uint>(t.style));
  dialog.setProperty("winExStyle", static_cast<uint>(t.exStyle));

  const DialogBaseUnits units = BaseUnitsFor(t);
  // For example, base units 6 x 13 and a 200 x 100 template give 300 x 163 pixels, with 162.5
  // rounding up.
  const QSize client = DialogUnitsToPixels(units, 0, 0, t.cx, t.cy).size();
  if (Has(t.style, kWsThickFrame))
    dialog.resize(client);
  else
    dialog.setFixedSize(client);

  std::vector<QWidget*> widgets;
  widgets.reserve(t.controls.size());
  for (std::size_t i = 0; i < t.controls.size(); ++i)
    widgets.push_back(CreateControl(dialog, t.controls[i], static_cast<int>(i), units));

  // Grouping needs every widget to exist; navigation needs the groups and resets the focus policy
  // of grouped radio buttons after the tab chain is set.
  const std::vector<QButtonGroup*> groups = GroupRadioButtons(dialog, t, widgets);
  SetTabOrder(widgets);
  SetUpKeyboardNavigation(dialog, t, widgets, groups);
  StackControls(t, widgets);
}

QWidget* GetDlgItem(const QWidget& dialog, int id) {
  // When two children carry the id (a label has taken over a static that is hidden or waits
  // for its deletion), the one not hidden wins, then the one on top.
  const QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  QWidget* hiddenMatch = nullptr;
  // Scanning from the end, a visible match returns at once; the first hidden one is only the
  // fallback.
  for (auto it = children.crbegin(); it != children.crend(); ++it) {
    const QVariant value = (*it)->property("dlgId");
    if (!value.isValid() || value.toInt() != id) continue;
    if (!(*it)->isHidden()) return *it;
    if (!hiddenMatch) hiddenMatch = *it;
  }
  return hiddenMatch;
}

QRect GetItemRect(const QWidget& dialog, int id) {
  const QWidget* item = GetDlgItem(dialog, id);
  // An unknown id gives an empty rectangle, and SetItemRect then does nothing.
  return item ? item->geometry() : QRect();
}

void SetItemRect(QWidget& dialog, int id, const QRect& rect) {
  if (QWidget* item = GetDlgItem(dialog, id)) item->setGeometry(rect);
}

}  // namespace jurex
