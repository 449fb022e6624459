// What a screen reader learns of the console's painted panels: each judge's panel, the large
// display, the status line and the history header have a name and expose the text they show.
#include <QAccessible>
#include <QAccessibleInterface>

#include "tests/support/TestDevices.h"
#include "tests/ui/MainWindowFixture.h"

namespace jurex::test {
namespace {

using Accessibility = MainWindowTest;

struct Read {
  QAccessible::Role role;
  std::string name;
  std::string value;
};

Read ReadOut(QWidget& widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
  if (!face) return {QAccessible::NoRole, "(none)", "(none)"};
  return {face->role(), face->text(QAccessible::Name).toStdString(), face->text(QAccessible::Value).toStdString()};
}

TEST_F(Accessibility, PanelsDisplayStatusLineAndHistoryHeaderTellTheirNameAndText) {
  settings.numJudges = 3;
  StartUp();
  qobject_cast<QAbstractButton*>(Item(IDC_SETUP_KEYPADS))->click();
  Release(kKeypad1, 0x65);
  const struct {
    QWidget* label;
    const char* name;
    const char* value;
  } cases[] = {
      {&dlg->JudgePanel(1), "Judge 1 panel", "Keypad Assigned"},
      {&dlg->JudgePanel(2), "Judge 2 panel", "Press Judge 2 Keypad"},
      {&dlg->JudgePanel(4), "Judge 4 panel", "N/A"},
      {&dlg->Display(), "Score display", ""},
      {&dlg->StatusLine(), "Status line", ""},
      {&dlg->HistoryHeader(), "History file", " History: Not Saved"},
  };
  for (const auto& c : cases) {
    const Read read = ReadOut(*c.label);
    EXPECT_EQ(read.role, QAccessible::StaticText) << c.name;
    EXPECT_EQ(read.name, c.name);
    EXPECT_EQ(read.value, c.value) << c.name;
  }

  // The status line's text as it changes.
  for (DeviceHandle device : {kKeypad2, kKeypad3, kMainKeyboard}) Release(device, 0x65);
  EXPECT_EQ(ReadOut(dlg->StatusLine()).value, "Setup Is Complete - Click 'Start Voting'");
}

}  // namespace
}  // namespace jurex::test
