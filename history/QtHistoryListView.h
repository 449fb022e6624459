#pragma once
// The history list on a QTreeWidget shown as a flat report view (no root decoration, one row per item).
#include <QColor>

#include "history/HistoryListView.h"

class QTreeWidget;

namespace jurex {

class QtHistoryListView : public IHistoryListView {
 public:
  explicit QtHistoryListView(QTreeWidget& tree);

  void InsertColumn(int index, const std::string& heading, bool centred, int width) override;
  void SetBackgroundColours(ColorRef background, ColorRef textBackground) override;
  int InsertItem(int index, const std::string& text) override;
  void SetItemText(int row, int column, const std::string& text) override;
  void EnsureVisible(int row) override;
  void DeleteItem(int row) override;
  void DeleteAllItems() override;
  int GetItemCount() const override;

 private:
  QTreeWidget& m_tree;
  QColor m_textBackground;  // invalid until set: the items keep the view's background
};

}  // namespace jurex
