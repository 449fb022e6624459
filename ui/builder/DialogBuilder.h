#pragma once
// Turns a dialog template into real Qt widgets inside a dialog, in template order, with pixel
// geometry converted from dialog units by the template font's metrics.
//
// Every control widget carries dynamic properties that stand in for the window's identity:
//   "dlgId"      int       the control id (IDC_STATIC = -1 for unnamed controls)
//   "winStyle"   uint      the template style bits (WS_*, SS_*, BS_*, ...)
//   "winExStyle" uint      the template extended style bits (WS_EX_*)
//   "windowText" QString   the template text (the static's window text)
// so that a label attached later (CLabel) can read the style and the window text, and
// GetDlgItem finds whatever widget currently carries an id.
#include <functional>
#include <string>

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "res/DialogTemplate.h"

class QWidget;
class QDialog;

namespace jurex {

// Dialog base units of a font: average width of the 52 Latin letters, and the text height.
struct DialogBaseUnits {
  int cx = 0;  // average character width in pixels (rounded as the platform does)
  int cy = 0;  // character height in pixels
};

DialogBaseUnits BaseUnitsFor(const DialogTemplate& dialogTemplate);
// The template's font (face and points, through the font substitutes); the built dialog and
// all its controls carry it.
QFont TemplateFont(const DialogTemplate& dialogTemplate);
// x px = x dlu * cx / 4, y px = y dlu * cy / 8, rounded to the nearest pixel.
QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);

// Width in pixels of the border that the window styles give a control, on each side:
// kWsBorder 1, kWsExClientEdge 2, kWsExStaticEdge or kSsSunken (statics) 1,
// kWsExDlgModalFrame 3. Static controls built here show a frame of that width.
int ControlFrameWidth(ControlKind kind, std::uint32_t style, std::uint32_t exStyle);

// Builds the controls of the template into the dialog: sets the caption, the font, the client
// size, creates every control in template order (tab order follows), and returns nothing; the
// controls are found afterwards with GetDlgItem.
//   - Radio buttons form one exclusive group per kWsGroup span of the template.
//   - Bitmaps take the size of their picture (plus their border) at the template position.
//   - Group boxes, etched frames and lines lie beneath the other controls and let the mouse
//     through; among the other controls the first in the template lies on top.
//   - The list view is an empty QTreeWidget without columns (its user adds them).
//   - Controls with kWsTabStop take the focus by Tab and by click, other buttons, edits and
//     lists by click only, statics never.
// Each control also carries "dlgIndex" (its place in the template) and "dlgKind" (its
// ControlKind as int); the dialog carries "dlgTemplateId", "winStyle" and "winExStyle".
void BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate);

// The child widget of the dialog that carries this control id, or nullptr. Should two carry it
// (a label took over a static that is hidden or not yet deleted), the one not hidden wins.
QWidget* GetDlgItem(const QWidget& dialog, int id);

// Enables or disables the control with this id, when there is one.
void EnableItem(QWidget& dialog, int id, bool enable);
// Sets the window text of the control with this id (text in the locale's 8-bit encoding): an
// edit shows it from its start, a button shows it (a kBsMultiline button broken at blanks to fit
// its width), a text static shows it; "windowText" follows.
void SetItemText(QWidget& dialog, int id, const std::string& text);

// A control's rectangle in pixels, in client coordinates of its dialog.
QRect GetItemRect(const QWidget& dialog, int id);
void SetItemRect(QWidget& dialog, int id, const QRect& rect);

// Routes the command notifications of the built controls to one handler, by control id:
// a click on a push button, radio button or check box, and a click on a static or bitmap with
// kSsNotify, call onCommand(control id).
void ConnectCommands(QDialog& dialog, std::function<void(int id)> onCommand);

}  // namespace jurex
