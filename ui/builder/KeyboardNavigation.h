#pragma once
// The keyboard's way through a built dialog (internal to the builder): Tab reaches each group of
// radio buttons at its checked button (the first one when none is checked), the arrow keys move
// the check within the group, and a static's or group box's mnemonic focuses its buddy.
#include <vector>

#include <QString>

#include "res/DialogTemplate.h"

class QButtonGroup;
class QDialog;
class QWidget;

namespace jurex {

// widgets: the template's controls in template order; groups: the exclusive radio groups.
void SetUpKeyboardNavigation(QDialog& dialog, const DialogTemplate& dialogTemplate, const std::vector<QWidget*>& widgets,
                             const std::vector<QButtonGroup*>& groups);

// The text without its mnemonic marks, as it is shown ("&Judges" -> "Judges", "&&" -> "&").
QString WithoutMnemonic(const QString& text);

}  // namespace jurex
