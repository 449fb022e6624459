#pragma once
// A history list control that keeps what it was told: columns, colours, rows with their cell texts
// (cell 0 is the item's own text) and the rows made visible.
#include <string>
#include <vector>

#include "history/HistoryLines.h"
#include "history/HistoryListView.h"

namespace jurex::test {

class RecordingHistoryList : public IHistoryListView {
 public:
  void InsertColumn(int index, const std::string& heading, bool centred, int width) override {
    columns.push_back({index, heading, centred, width});
  }
  void SetBackgroundColours(ColorRef bk, ColorRef textBk) override {
    background = bk;
    textBackground = textBk;
  }
  int InsertItem(int index, const std::string& text) override {
    rows.insert(rows.begin() + index, std::vector<std::string>{text});
    return index;
  }
  void SetItemText(int row, int column, const std::string& text) override {
    std::vector<std::string>& cells = rows.at(static_cast<std::size_t>(row));
    if (cells.size() <= static_cast<std::size_t>(column)) cells.resize(static_cast<std::size_t>(column) + 1);
    cells[static_cast<std::size_t>(column)] = text;
  }
  void EnsureVisible(int row) override { ensuredVisible.push_back(row); }
  void DeleteItem(int row) override { rows.erase(rows.begin() + row); }
  void DeleteAllItems() override { rows.clear(); }
  int GetItemCount() const override { return static_cast<int>(rows.size()); }

  std::vector<HistoryColumn> columns;
  ColorRef background = 0;
  ColorRef textBackground = 0;
  std::vector<std::vector<std::string>> rows;  // cell 0 is the item's own text
  std::vector<int> ensuredVisible;
};

}  // namespace jurex::test
