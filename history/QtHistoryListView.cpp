/*
 * Shows the history list as a flat, single-selection QTreeWidget report: InsertColumn builds the
 * header and its alignments, and InsertItem creates rows that copy each column's alignment and the
 * stored text background. SetBackgroundColours sets the view's palette and repaints rows already
 * present. The calls that take a row ignore row numbers that are out of range.
 */
#include "history/QtHistoryListView.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPalette>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace jurex {
namespace {

QColor ToQColor(ColorRef colour) { return QColor(RedValue(colour), GreenValue(colour), BlueValue(colour)); }

}  // namespace

QtHistoryListView::QtHistoryListView(QTreeWidget& tree) : m_tree(tree) {
  m_tree.setRootIsDecorated(false);
  m_tree.setItemsExpandable(false);
  m_tree.setUniformRowHeights(true);
  m_tree.setSelectionMode(QAbstractItemView::SingleSelection);
  // Starts with no columns, so the only columns are those that InsertColumn adds.
  m_tree.setColumnCount(0);
  m_tree.header()->setStretchLastSection(false);
  m_tree.header()->setMinimumSectionSize(0);  // column 0 is zero wide
}

void QtHistoryListView::InsertColumn(int index, const std::string& heading, bool centred, int width) {
  // The columns are inserted once, in index order, before any row exists.
  if (index < 0) return;
  // Grows the column count to cover the index, e.g. index 3 with one column gives four columns.
  if (index >= m_tree.columnCount()) m_tree.setColumnCount(index + 1);
  QTreeWidgetItem* headerItem = m_tree.headerItem();
  const Qt::Alignment alignment = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
  headerItem->setText(index, QString::fromStdString(heading));
  headerItem->setTextAlignment(index, alignment);
  m_tree.setColumnWidth(index, width);
}

void QtHistoryListView::SetBackgroundColours(ColorRef background, ColorRef textBackground) {
  QPalette palette = m_tree.palette();
  palette.setColor(QPalette::Base, ToQColor(background));
  palette.setColor(QPalette::AlternateBase, ToQColor(background));
  // The rows' text is fixed with their background: black on the fixed colour, whatever the theme.
  palette.setColor(QPalette::Text, Qt::black);
  m_tree.setPalette(palette);
  m_textBackground = ToQColor(textBackground);
  // A background set on an item overrides the palette, so rows already shown are repainted here.
  for (int row = 0; row < m_tree.topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = m_tree.topLevelItem(row);
    for (int column = 0; column < m_tree.columnCount(); ++column) item->setBackground(column, m_textBackground);
  }
}

int QtHistoryListView::InsertItem(int index, const std::string& text) {
  const int count = m_tree.topLevelItemCount();
  // An index that is negative or past the end appends, e.g. with 5 rows an index of -1 or 9
  // becomes 5.
  if (index < 0 || index > count) index = count;
  auto* item = new QTreeWidgetItem();
  for (int column = 0; column < m_tree.columnCount(); ++column) {
    // Each cell takes its heading's alignment, so centred columns stay centred in every row.
    item->setTextAlignment(column, Qt::Alignment(m_tree.headerItem()->textAlignment(column)));
    if (m_textBackground.isValid()) item->setBackground(column, m_textBackground);
  }
  item->setText(0, QString::fromStdString(text));
  m_tree.insertTopLevelItem(index, item);
  return index;
}

void QtHistoryListView::SetItemText(int row, int column, const std::string& text) {
  // topLevelItem gives null for a row that is out of range, and then nothing changes.
  if (QTreeWidgetItem* item = m_tree.topLevelItem(row)) item->setText(column, QString::fromStdString(text));
}

void QtHistoryListView::EnsureVisible(int row) {
  if (QTreeWidgetItem* item = m_tree.topLevelItem(row)) m_tree.scrollToItem(item, QAbstractItemView::EnsureVisible);
}

void QtHistoryListView::DeleteItem(int row) {
  // takeTopLevelItem hands the item back without freeing it, so the delete frees it.
  if (row >= 0 && row < m_tree.topLevelItemCount()) delete m_tree.takeTopLevelItem(row);
}

// clear removes the rows only; the columns and their headings stay.
void QtHistoryListView::DeleteAllItems() { m_tree.clear(); }

int QtHistoryListView::GetItemCount() const { return m_tree.topLevelItemCount(); }

}  // namespace jurex
