#pragma once
// Whether every text of a dialog fits its control at the control's font: statics, group boxes,
// buttons (less their check or radio indicator), and labels at the font their dialog gave them.
// Edits and lists scroll, so they are not checked.
#include <string>
#include <vector>

class QWidget;

namespace jurex::testing {

// One line per text that does not fit, naming the control id, the text and the room it lacks;
// empty when every text fits. Hidden controls count too: a text is set before it is shown.
std::vector<std::string> TextsThatDoNotFit(const QWidget& dialog);

}  // namespace jurex::testing
