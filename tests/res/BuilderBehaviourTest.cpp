// How the built controls behave: radio groups, check boxes, statics, buttons, the edit box,
// the list view, bitmaps, stacking, tab order, finding and moving controls, and commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "core/ControlIds.h"
#include "res/DialogTemplate.h"
#include "ui/builder/DialogBuilder.h"
#include "tests/support/QtTestApp.h"

namespace jurex {
namespace {

// The program's one QApplication, made before the first widget.
class Builder : public ::testing::Test {
 protected:
  QApplication& app = testing::QtTestApp();
};

// Builds a new top-level dialog from the template with the given id and gives ownership to the
// caller. A missing template records a non-fatal failure and the caller still gets an empty
// dialog, so the later lookups fail with their own messages.
std::unique_ptr<QDialog> Build(int templateId) {
  auto dialog = std::make_unique<QDialog>();
  const DialogTemplate* t = FindDialogTemplate(templateId);
  EXPECT_NE(t, nullptr);
  if (t) BuildDialog(*dialog, *t);
  return dialog;
}

// Looks up a control by id and casts it to the widget class the test expects. The cast gives null
// both for an id no control has and for a widget of another class. Either case records a failure
// naming the id, and callers assert on the result before they use it.
template <typename W>
W* Item(const QDialog& dialog, int id) {
  auto* w = qobject_cast<W*>(GetDlgItem(dialog, id));
  EXPECT_NE(w, nullptr) << "control " << id;
  return w;
}

// Sends a left press and then a release at the widget's centre, straight to the widget and
// synchronously, so the control sees a whole click without the dialog being shown. The release
// carries no buttons because none is held once it is over.
void PressLeft(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// Each template's style bits must come out as window flags: only the splash is frameless, only the
// main window can be resized and has minimise and maximise buttons, and no dialog gets the
// context-help button.
TEST_F(Builder, WindowStylesGiveTheFrameAndSizing) {
  struct Case {
    int templateId;
    bool frameless;
    bool resizable;
    bool minMaxButtons;
  };
  const Case cases[] = {{IDD_JUREX_DIALOG, false, true, true},
                        {IDD_STARTUP_OPTIONS, false, false, false},
                        {IDD_ABOUTBOX, false, false, false},
                        {IDD_SPLASH, true, false, false}};
  for (const Case& c : cases) {
    auto dialog = Build(c.templateId);
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), c.frameless) << c.templateId;
    // A fixed-size dialog has equal minimum and maximum sizes, so any difference between the two
    // means the user can resize it.
    EXPECT_EQ(dialog->minimumSize() != dialog->maximumSize(), c.resizable) << c.templateId;
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minMaxButtons) << c.templateId;
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.minMaxButtons) << c.templateId;
    EXPECT_EQ(flags.testFlag(Qt::WindowContextHelpButtonHint), false) << c.templateId;
  }
}

// In the startup options, 1040 to 1044 form one radio group and 1066 and 1067 another. A click in
// one group must never uncheck a button of the other.
TEST_F(Builder, RadioButtonsAreExclusiveWithinTheirTemplateGroupOnly) {
  auto dialog = Build(IDD_STARTUP_OPTIONS);
  auto* judges1 = Item<QRadioButton>(*dialog, 1040);
  auto* judges3 = Item<QRadioButton>(*dialog, 1042);
  auto* judges5 = Item<QRadioButton>(*dialog, 1044);
  auto* range10 = Item<QRadioButton>(*dialog, 1066);
  auto* range100 = Item<QRadioButton>(*dialog, 1067);
  ASSERT_TRUE(judges1 && judges3 && judges5 && range10 && range100);

  judges3->click();
  range10->click();
  EXPECT_TRUE(judges3->isChecked());
  EXPECT_TRUE(range10->isChecked());

  judges5->click();  // moves the judge choice, leaves the range alone
  EXPECT_FALSE(judges3->isChecked());
  EXPECT_TRUE(judges5->isChecked());
  EXPECT_TRUE(range10->isChecked());

  range100->click();
  EXPECT_FALSE(range10->isChecked());
  EXPECT_TRUE(range100->isChecked());
  EXPECT_TRUE(judges5->isChecked());

  judges5->click();  // clicking the chosen button keeps it chosen
  EXPECT_TRUE(judges5->isChecked());
  EXPECT_FALSE(judges1->isChecked());

  // The main window's two mode buttons form a group of their own. Checking one from code and then
  // clicking the other must still swap them.
  auto main = Build(IDD_JUREX_DIALOG);
  auto* numeric = Item<QRadioButton>(*main, IDC_NUMERIC);
  auto* inOut = Item<QRadioButton>(*main, IDC_IN_OUT);
  ASSERT_TRUE(numeric && inOut);
  numeric->setChecked(true);
  inOut->click();
  EXPECT_FALSE(numeric->isChecked());
  EXPECT_TRUE(inOut->isChecked());
}

// Checks the layout and toggling of four check boxes. 1062 and 1069 carry the left-text style,
// which must come out as right-to-left layout so that the box sits after its caption. 1039 and
// 1060 keep the usual order.
TEST_F(Builder, CheckBoxesToggleAndLeftTextPutsTheBoxOnTheRight) {
  auto dialog = Build(IDD_STARTUP_OPTIONS);
  struct Case {
    int id;
    Qt::LayoutDirection direction;
  };
  for (const Case& c : {Case{1039, Qt::LeftToRight}, Case{1060, Qt::LeftToRight},
                        Case{1062, Qt::RightToLeft}, Case{1069, Qt::RightToLeft}}) {
    auto* box = Item<QCheckBox>(*dialog, c.id);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->layoutDirection(), c.direction) << c.id;
    // A dialog that was just built has every box unchecked, and two clicks must bring each box
    // back to unchecked.
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_TRUE(box->isChecked()) << c.id;
    box->click();
    EXPECT_FALSE(box->isChecked()) << c.id;
  }
}

// Each static's horizontal style must give the matching horizontal alignment. The vertical part
// differs: it is centred for the centre-image panels and captions and top for the plain statics.
TEST_F(Builder, StaticsAlignTheirTextAsTheirStylesSay) {
  struct Case {
    int templateId;
    const char* text;  // statics without an id are found by their text
    int id;
    Qt::Alignment alignment;
  };
  const Case cases[] = {
      {IDD_JUREX_DIALOG, nullptr, 1048, Qt::AlignHCenter | Qt::AlignVCenter},
      {IDD_JUREX_DIALOG, nullptr, IDC_DISPLAY, Qt::AlignHCenter | Qt::AlignVCenter},
      {IDD_JUREX_DIALOG, nullptr, IDC_HISTORY_HEADER, Qt::AlignLeft | Qt::AlignTop},
      {IDD_ABOUTBOX, "Website:", IDC_STATIC, Qt::AlignRight | Qt::AlignTop},
      {IDD_ABOUTBOX, "P.O. Box 4217", IDC_STATIC, Qt::AlignHCenter | Qt::AlignTop},
      {IDD_STARTUP_OPTIONS, nullptr, 1065, Qt::AlignLeft | Qt::AlignTop},
  };
  for (const Case& c : cases) {
    auto dialog = Build(c.templateId);
    QLabel* label = nullptr;
    if (c.text) {
      // If several labels carry the same text, the last one found is used.
      for (auto* l : dialog->findChildren<QLabel*>())
        if (l->text() == c.text) label = l;
    } else {
      label = Item<QLabel>(*dialog, c.id);
    }
    ASSERT_NE(label, nullptr) << (c.text ? c.text : "") << c.id;
    EXPECT_EQ(label->alignment(), c.alignment) << (c.text ? c.text : "") << c.id;
    // Every static must show its text as plain text, never as rich text.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
  }
}

TEST_F(Builder, StaticFramesFollowTheBorderStyles) {
  auto dialog = Build(IDD_JUREX_DIALOG);
  struct Case {
    int id;
    int frameWidth;
  };
  // Panels: kWsBorder 1 + client edge 2 + kSsSunken 1; status line: client edge 2 + modal
  // frame 3; history header: kWsBorder 1; judge captions: none.
  for (const Case& c : {Case{IDC_JUDGE1_PANEL, 4}, Case{IDC_DISPLAY, 4}, Case{IDC_STATUS_LINE, 5},
                        Case{IDC_HISTORY_HEADER, 1}, Case{1048, 0}}) {
    auto* label = Item<QLabel>(*dialog, c.id);
    ASSERT_NE(label, nullptr);
    // frameWidth is the thickness of one side, so each expected value adds up the per-side widths
    // of all the borders the control carries.
    EXPECT_EQ(label->frameWidth(), c.frameWidth) << c.id;
  }
}

// Only the button whose template carries the default style may be the default, in the main window
// and in the startup options alike.
TEST_F(Builder, PushButtonsShowTheirDefaultAndMultiLineTexts) {
  auto main = Build(IDD_JUREX_DIALOG);
  auto* reset = Item<QPushButton>(*main, IDC_RESET_VOTE);
  auto* setup = Item<QPushButton>(*main, IDC_SETUP_KEYPADS);
  auto* exitButton = Item<QPushButton>(*main, IDC_EXIT);
  ASSERT_TRUE(reset && setup && exitButton);
  EXPECT_TRUE(reset->isDefault());
  EXPECT_FALSE(setup->isDefault());
  EXPECT_FALSE(exitButton->isDefault());
  // The newline in the template text must reach the button caption as a line break.
  EXPECT_EQ(setup->text(), QString("Setup\nKeypads"));
  // Two lines: the button's natural height is taller than a one-line button's.
  EXPECT_GT(setup->sizeHint().height(), exitButton->sizeHint().height());

  auto options = Build(IDD_STARTUP_OPTIONS);
  auto* ok = Item<QPushButton>(*options, 1);
  auto* browse = Item<QPushButton>(*options, 1063);
  ASSERT_TRUE(ok && browse);
  EXPECT_TRUE(ok->isDefault());
  EXPECT_FALSE(browse->isDefault());
}

TEST_F(Builder, LocationBoxIsReadOnlyWithAFrameAndScrollsLongPaths) {
  auto dialog = Build(IDD_STARTUP_OPTIONS);
  auto* edit = Item<QLineEdit>(*dialog, 1064);
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_TRUE(edit->hasFrame());
  // The path is 181 characters long, far wider than the box's 141 dialog units, so it checks that
  // the text is kept whole and only scrolls.
  const QString path = "/home/operator/competitions/2024/regional-finals/history/" +
                       QString(120, QChar('x')) + ".csv";
  edit->setText(path);
  EXPECT_EQ(edit->text(), path);  // no length limit cuts it
}

// The list view must be built as a flat tree widget that selects one whole row at a time, with a
// visible header but no columns and no rows yet.
TEST_F(Builder, HistoryListIsAnEmptyReportViewWithAVisibleHeader) {
  auto dialog = Build(IDD_JUREX_DIALOG);
  auto* list = Item<QTreeWidget>(*dialog, IDC_HISTORY_LIST);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->columnCount(), 0);
  EXPECT_EQ(list->topLevelItemCount(), 0);
  EXPECT_FALSE(list->rootIsDecorated());
  EXPECT_FALSE(list->isHeaderHidden());
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);

  // The history code adds the columns and rows later.
  list->setHeaderLabels({"Picture", "Judge 1", "Result"});
  // The built widget must accept columns and rows added afterwards: three header labels give three
  // columns and one item is counted.
  list->addTopLevelItem(new QTreeWidgetItem(QStringList{"1", "7", "7"}));
  EXPECT_EQ(list->columnCount(), 3);
  EXPECT_EQ(list->topLevelItemCount(), 1);
}

TEST_F(Builder, BitmapsTakeTheSizeOfTheirPictureAtTheTemplatePosition) {
  struct Case {
    int templateId;
    int id;
    QRect rect;  // position from dialog units, size = picture + border
  };
  // The template's own width and height do not count for bitmaps. IDC_LOGO is 28x21 dialog units,
  // which would be 42x34 pixels, yet it must take the 32x24 of its picture.
  const Case cases[] = {
      {IDD_JUREX_DIALOG, IDC_LOGO, QRect(758, 228, 32, 24)},  // 505,140: 757.5, 227.5; no border
      {IDD_ABOUTBOX, IDC_STATIC, QRect(11, 11, 108, 76)},     // 106x74 + sunken edge 1
      {IDD_SPLASH, IDC_STATIC, QRect(387, 232, 55, 39)},      // 53x37 + kWsBorder 1
  };
  for (const Case& c : cases) {
    auto dialog = Build(c.templateId);
    QLabel* bitmap = nullptr;
    // The bitmap is found by its kind property, because the about and splash bitmaps share
    // IDC_STATIC with many other controls. Each of these templates holds a single bitmap.
    for (auto* l : dialog->findChildren<QLabel*>())
      if (l->property("dlgKind").toInt() == static_cast<int>(ControlKind::Bitmap)) bitmap = l;
    ASSERT_NE(bitmap, nullptr) << c.templateId;
    // A null pixmap would mean no picture was loaded.
    EXPECT_FALSE(bitmap->pixmap().isNull()) << c.templateId;
    EXPECT_EQ(bitmap->geometry(), c.rect) << c.templateId;
  }
}

TEST_F(Builder, ControlsOverGroupBoxesGetTheMouse) {
  auto dialog = Build(IDD_JUREX_DIALOG);
  // The logo, "Help" and the mode buttons lie inside group box 1068 and the outer frame 1054.
  for (int id : {IDC_LOGO, IDC_HELP_BUTTON, IDC_NUMERIC, IDC_IN_OUT, IDC_RESET_VOTE}) {
    QWidget* item = GetDlgItem(*dialog, id);
    ASSERT_NE(item, nullptr);
    // childAt returns the topmost widget at a point. Getting the control back means it is stacked
    // above the group boxes that cover the same area; a group box on top would take its mouse
    // clicks.
    EXPECT_EQ(dialog->childAt(item->geometry().center()), item) << id;
  }
  auto options = Build(IDD_STARTUP_OPTIONS);
  // The same must hold in the startup options, where these controls lie inside the three group
  // boxes.
  for (int id : {1040, 1039, 1062, 1064, 1063, 1066, 1060, 1069}) {
    QWidget* item = GetDlgItem(*options, id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(options->childAt(item->geometry().center()), item) << id;
  }
}

// Follows Qt's focus chain from the given widget and collects the template id of each widget that
// takes tab focus. Statics, group boxes and radio buttons that are not their group's stop are left
// out, and so is any widget without a dlgId property.
std::vector<int> TabChain(const QDialog& dialog, QWidget* first) {
  std::vector<int> ids;
  QWidget* w = first;
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && w->property("dlgId").isValid())
      ids.push_back(w->property("dlgId").toInt());
    w = w->nextInFocusChain();
  } while (w && w != first && w != &dialog);
  return ids;
}

// Tab order must follow template order over the stops only. In the main window the default button
// comes first, then a single stop for the mode group at IDC_NUMERIC, then the rest of the buttons
// and the list; IDC_IN_OUT and the statics are absent.
TEST_F(Builder, TabOrderFollowsTemplateOrderOverTheTabStops) {
  struct Case {
    int templateId;
    int first;
    std::vector<int> order;
  };
  const Case cases[] = {
      // Each group of radio buttons is one tab stop, at its checked button (none is checked in a
      // dialog just built: the first).
      {IDD_JUREX_DIALOG, IDC_RESET_VOTE,
       {IDC_RESET_VOTE, IDC_NUMERIC, IDC_HELP_BUTTON, IDC_SETUP_KEYPADS, IDC_START_VOTING,
        IDC_REVOKE_LAST_VOTE, IDC_SAVE_HISTORY, IDC_EXIT, IDC_HISTORY_LIST}},
      {IDD_STARTUP_OPTIONS, 1040, {1040, 1039, 1058, 1061, 1062, 1064, 1063, 1066, 1060, 1, 1069}},
      {IDD_ABOUTBOX, 1, {1}},
      {IDD_SPLASH, 1032, {1032}},
  };
  for (const Case& c : cases) {
    auto dialog = Build(c.templateId);
    QWidget* first = GetDlgItem(*dialog, c.first);
    ASSERT_NE(first, nullptr);
    // The walk starts at the case's first control, so the expected list begins with it.
    std::vector<int> chain = TabChain(*dialog, first);
    EXPECT_EQ(chain, c.order) << "template " << c.templateId;
  }
}

TEST_F(Builder, TabKeyMovesTheFocusToTheNextTabStop) {
  auto dialog = Build(IDD_STARTUP_OPTIONS);
  // The dialog must be shown and active, and its events processed, before focus can be set and
  // read back through focusWidget.
  dialog->show();
  QApplication::setActiveWindow(dialog.get());
  GetDlgItem(*dialog, 1061)->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), GetDlgItem(*dialog, 1061));
  std::vector<int> visited;
  for (int i = 0; i < 5; ++i) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Each Tab press goes to the widget that has focus at that moment, as a real key press would.
    QApplication::sendEvent(QApplication::focusWidget(), &tab);
    QApplication::processEvents();
    // A focus widget without a dlgId property would read as zero here.
    visited.push_back(QApplication::focusWidget()->property("dlgId").toInt());
  }
  // The range radio buttons are one tab stop, at the first of them; the second is passed over.
  EXPECT_EQ(visited, (std::vector<int>{1062, 1064, 1063, 1066, 1060}));
}

TEST_F(Builder, GetDlgItemFindsTheWidgetThatTookOverAnId) {
  auto dialog = Build(IDD_JUREX_DIALOG);
  QWidget* original = GetDlgItem(*dialog, IDC_DISPLAY);
  ASSERT_NE(original, nullptr);
  // An id that no control has gives null and an empty rectangle.
  EXPECT_EQ(GetDlgItem(*dialog, 4711), nullptr);
  EXPECT_EQ(GetItemRect(*dialog, 4711), QRect());

  // A label taking over the static: same parent and geometry, same properties, on top.
  auto* replacement = new QLabel(dialog.get());
  replacement->setGeometry(original->geometry());
  for (const char* name : {"dlgId", "winStyle", "winExStyle", "windowText"})
    replacement->setProperty(name, original->property(name));
  EXPECT_EQ(GetDlgItem(*dialog, IDC_DISPLAY), replacement);
  // Put beneath the original, but the original hidden: the one not hidden wins.
  replacement->stackUnder(original);
  original->hide();
  EXPECT_EQ(GetDlgItem(*dialog, IDC_DISPLAY), replacement);
  // A control that is merely hidden is still found.
  GetDlgItem(*dialog, IDC_EXIT)->hide();
  EXPECT_NE(GetDlgItem(*dialog, IDC_EXIT), nullptr);
  // After the original is deleted, the replacement is the only direct child with that id.
  delete original;
  EXPECT_EQ(GetDlgItem(*dialog, IDC_DISPLAY), replacement);

  // A widget of another dialog, or a grandchild, is not one of this dialog's controls.
  QDialog other;
  auto* stranger = new QLabel(&other);
  stranger->setProperty("dlgId", 4711);
  auto* nested = new QLabel(replacement);
  nested->setProperty("dlgId", 4712);
  EXPECT_EQ(GetDlgItem(*dialog, 4711), nullptr);
  EXPECT_EQ(GetDlgItem(*dialog, 4712), nullptr);
}

// SetItemRect and GetItemRect use the dialog's client pixels, the same coordinates as widget
// geometry, so a rectangle that is set is read back unchanged.
TEST_F(Builder, ItemRectanglesAreReadAndSetInClientPixels) {
  auto dialog = Build(IDD_JUREX_DIALOG);
  const QRect moved(10, 20, 300, 40);
  SetItemRect(*dialog, IDC_STATUS_LINE, moved);
  EXPECT_EQ(GetItemRect(*dialog, IDC_STATUS_LINE), moved);
  EXPECT_EQ(GetDlgItem(*dialog, IDC_STATUS_LINE)->geometry(), moved);
  SetItemRect(*dialog, 4711, moved);  // unknown id: nothing happens
  EXPECT_EQ(GetItemRect(*dialog, 4711), QRect());
}

TEST_F(Builder, CommandsReachTheHandlerWithTheControlId) {
  auto dialog = Build(IDD_JUREX_DIALOG);
  std::vector<int> commands;
  // The handler gets the template id of each control that sends a command, in the order the
  // commands happen.
  ConnectCommands(*dialog, [&](int id) { commands.push_back(id); });

  Item<QPushButton>(*dialog, IDC_RESET_VOTE)->click();
  Item<QRadioButton>(*dialog, IDC_IN_OUT)->click();
  Item<QRadioButton>(*dialog, IDC_IN_OUT)->click();  // clicked again: notified again
  Item<QPushButton>(*dialog, IDC_EXIT)->click();
  PressLeft(GetDlgItem(*dialog, IDC_LOGO));         // bitmap with kSsNotify
  PressLeft(GetDlgItem(*dialog, 1048));             // static without kSsNotify: silent
  PressLeft(GetDlgItem(*dialog, IDC_DISPLAY));      // likewise
  GetDlgItem(*dialog, IDC_SAVE_HISTORY)->setEnabled(false);
  Item<QPushButton>(*dialog, IDC_SAVE_HISTORY)->click();  // disabled: silent
  // Five of the eight actions report: the reset button, the mode button twice, Exit and the
  // notifying bitmap.
  EXPECT_EQ(commands, (std::vector<int>{IDC_RESET_VOTE, IDC_IN_OUT, IDC_IN_OUT, IDC_EXIT, IDC_LOGO}));

  auto options = Build(IDD_STARTUP_OPTIONS);
  // Connecting the second dialog reuses the same vector, so the vector is cleared first. Check
  // boxes report on every click, just as buttons do.
  commands.clear();
  ConnectCommands(*options, [&](int id) { commands.push_back(id); });
  Item<QCheckBox>(*options, 1062)->click();
  Item<QCheckBox>(*options, 1060)->click();
  Item<QPushButton>(*options, 1063)->click();
  Item<QPushButton>(*options, 1)->click();
  EXPECT_EQ(commands, (std::vector<int>{1062, 1060, 1063, 1}));
}

TEST_F(Builder, EnterPressesTheDefaultButton) {
  auto dialog = Build(IDD_JUREX_DIALOG);
  std::vector<int> commands;
  ConnectCommands(*dialog, [&](int id) { commands.push_back(id); });
  dialog->show();
  QApplication::setActiveWindow(dialog.get());
  // Focus is on the list, which is not a button, and the key goes to the dialog itself, so only
  // the default-button handling can produce the command.
  GetDlgItem(*dialog, IDC_HISTORY_LIST)->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(dialog.get(), &enter);
  // Exactly one command, from the default button, must arrive for one Return.
  EXPECT_EQ(commands, std::vector<int>{IDC_RESET_VOTE});
}

}  // namespace
}  // namespace jurex
