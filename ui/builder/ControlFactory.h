#pragma once
// Creates the Qt widget for one template control (internal to the builder).
#include <QString>

#include "res/DialogTemplate.h"

class QWidget;

namespace jurex {

struct DialogBaseUnits;

// The widget for the control (the index-th of its template), a child of parent, with its geometry, properties, frame, text
// and focus policy set. Grouping of radio buttons, tab order and stacking are the caller's.
// A template's text in the operator's language.
QString TemplateText(const std::string& text);

QWidget* CreateControl(QWidget& parent, const ControlTemplate& control, int index,
                       const DialogBaseUnits& units);

}  // namespace jurex
