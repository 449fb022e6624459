#pragma once
// How readable the texts of a window are: the contrast ratio of each text against what it is drawn
// on (WCAG 2: (L1 + 0.05) / (L2 + 0.05) of the relative luminances), at least 4.5 for body text and
// 3 for large text (18 points, or 14 points bold). Labels that paint themselves are measured in
// their painted pixels (the background is their commonest colour, the text the colour that stands
// out most from it); Qt's own controls by the colours their palette gives the text and the ground
// it is drawn on. Disabled controls and empty texts are left out.
#include <string>
#include <vector>

#include <QColor>

class QWidget;

namespace jurex::testing {

double ContrastRatio(const QColor& a, const QColor& b);

// One line per text that falls short: the control, its text, its colours and the ratio.
std::vector<std::string> LowContrastTexts(const QWidget& window);

}  // namespace jurex::testing
