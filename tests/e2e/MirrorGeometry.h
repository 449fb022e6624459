#pragma once
// Where the console's buttons are inside its windows, found by building the same windows in the
// test process (same templates and builder, same Qt, fonts and display) without showing them.
// Clicks then land on the controls whatever the font metrics of the machine.
#include <string>
#include <vector>

#include <QPoint>
#include <QSize>

namespace jurex::testing {

struct ControlSpot {
  QPoint centre;   // in the dialog's client coordinates
  QSize dialog;    // the client size of the whole dialog
};

// The centre of a control of a dialog template as the builder lays it out.
ControlSpot TemplateControl(int templateId, int controlId);

// The console's message boxes: yes/no questions, and information and warning boxes with OK.
enum class MessageBoxKind { kQuestion, kInformation, kWarning };
enum class MessageBoxButtonRole { kYes, kNo, kOk };

// The centre of a button of a message box with this text and caption, built as the console builds
// it, measured from the box's bottom-right corner (the buttons sit at the bottom right), and the
// box's size.
ControlSpot MessageBoxButton(const std::string& text, const std::string& caption, MessageBoxKind kind,
                             MessageBoxButtonRole button);

// The centre of a button of the on-screen keypads' window showing this many keypads: keypad 1 to 5,
// or 0 for the operator's pad, and the key's name ("5", "enter", "plug" for the pad's Unplug /
// Plug in button); and the window's size.
ControlSpot KeypadsButton(int keypads, int keypad, const char* keyName);

// The results window with this client size: the centre of its control of this object name
// ("offerRound", "awardsByRank", "correct", "settings", "export", ...; "cutoff-down" for the cut-off
// place's arrow down).
ControlSpot ResultsControl(QSize window, const std::string& name);
// The centre of item `index` of a popup menu of these items (a separator where an item is empty),
// from the menu's top left corner.
QPoint MenuItem(const std::vector<std::string>& items, int index);
// The centre of row `row` (from 0) of the results window's table while it lists twelve entries in two
// categories of six, each category's heading a row before its entries.
ControlSpot ResultsRow(QSize window, int row);

}  // namespace jurex::testing
