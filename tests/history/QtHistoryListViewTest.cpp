// The history list on a real QTreeWidget (offscreen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include "history/HistoryLines.h"
#include "history/QtHistoryListView.h"
#include "tests/support/QtTestApp.h"

namespace jurex {
namespace {

// Fixture that puts a QtHistoryListView on a real QTreeWidget. The constructor inserts every
// column HistoryColumns(3) lists, so each test starts with six columns and no rows.
class QtHistoryList : public ::testing::Test {
 protected:
  QtHistoryList() {
    for (const HistoryColumn& c : HistoryColumns(3)) view.InsertColumn(c.index, c.heading, c.centred, c.width);
  }
  // Members are initialised in declaration order, so the application exists before tree is built;
  // declaring this below tree would create a widget with no QApplication.
  QApplication& app = testing::QtTestApp();  // before any widget
  QTreeWidget tree;
  // The view takes tree by reference, so it has to be declared after tree.
  QtHistoryListView view{tree};

  // Reads each column of one top-level row as std::string. The row must be in range, because the
  // item pointer is used without a check.
  std::vector<std::string> Row(int row) const {
    std::vector<std::string> texts;
    for (int column = 0; column < tree.columnCount(); ++column)
      texts.push_back(tree.topLevelItem(row)->text(column).toStdString());
    return texts;
  }
};

TEST_F(QtHistoryList, ColumnsAsInserted) {
  ASSERT_EQ(tree.columnCount(), 6);
  const char* headings[] = {"", "Picture", "Score", "J1", "J2", "J3"};
  const int widths[] = {0, 48, 48, 40, 40, 40};
  for (int column = 0; column < 6; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(tree.headerItem()->text(column).toStdString(), headings[column]);
    EXPECT_EQ(tree.columnWidth(column), widths[column]);
    EXPECT_TRUE(Qt::Alignment(tree.headerItem()->textAlignment(column)) & Qt::AlignHCenter);
  }
  EXPECT_FALSE(tree.rootIsDecorated());
  EXPECT_EQ(tree.selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(QtHistoryList, ItemsAreInsertedFilledAndDeleted) {
  view.SetBackgroundColours(kHistoryListBackground, kHistoryListBackground);
  EXPECT_EQ(tree.palette().color(QPalette::Base), QColor(240, 240, 240));
  for (int row = 0; row < 3; ++row) {
    // InsertItem returns the index of the new row; rows are appended in order here, so it equals
    // the requested position.
    EXPECT_EQ(view.InsertItem(row, ""), row);
    view.SetItemText(row, 1, std::to_string(row + 1));
    view.SetItemText(row, 2, "8.0");
  }
  EXPECT_EQ(view.GetItemCount(), 3);
  EXPECT_EQ(Row(1), (std::vector<std::string>{"", "2", "8.0", "", "", ""}));
  EXPECT_TRUE(Qt::Alignment(tree.topLevelItem(1)->textAlignment(2)) & Qt::AlignHCenter);
  // Column 3 never got text, yet it has the colour set before the inserts, so the background
  // covers every cell of a new row.
  EXPECT_EQ(tree.topLevelItem(1)->background(3).color(), QColor(240, 240, 240));
  view.DeleteItem(2);
  EXPECT_EQ(view.GetItemCount(), 2);
  // After index 2 is deleted, row 1 still shows "2", so the earlier rows stay in place.
  EXPECT_EQ(Row(1)[1], "2");
  view.DeleteAllItems();
  EXPECT_EQ(view.GetItemCount(), 0);
  EXPECT_EQ(tree.columnCount(), 6);  // the columns stay
}

TEST_F(QtHistoryList, EnsureVisibleScrollsToTheNewRow) {
  // At this height the 40 rows cannot all fit, so row 39 starts outside the viewport.
  tree.resize(300, 120);
  tree.show();
  for (int row = 0; row < 40; ++row) {
    view.InsertItem(row, "");
    view.SetItemText(row, 1, std::to_string(row + 1));
  }
  // Layout happens through queued events; processing them first makes visualItemRect match the
  // shown geometry.
  QApplication::processEvents();
  QTreeWidgetItem* last = tree.topLevelItem(39);
  EXPECT_FALSE(tree.viewport()->rect().contains(tree.visualItemRect(last)));
  view.EnsureVisible(39);
  QApplication::processEvents();
  EXPECT_TRUE(tree.viewport()->rect().contains(tree.visualItemRect(last)));
}

}  // namespace
}  // namespace jurex
