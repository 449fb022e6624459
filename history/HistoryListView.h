#pragma once
// The operations of a report-style list control that the history needs. The window uses a Qt item
// view behind this interface; tests use a recording fake.
#include <string>

#include "core/Types.h"

namespace jurex {

class IHistoryListView {
 public:
  virtual ~IHistoryListView() = default;

  virtual void InsertColumn(int index, const std::string& heading, bool centred, int width) = 0;
  // Background of the list and background behind the item texts.
  virtual void SetBackgroundColours(ColorRef background, ColorRef textBackground) = 0;
  // Inserts an item with the text of column 0 and returns the index it got.
  virtual int InsertItem(int index, const std::string& text) = 0;
  virtual void SetItemText(int row, int column, const std::string& text) = 0;
  // Scrolls until the item is fully visible.
  virtual void EnsureVisible(int row) = 0;
  virtual void DeleteItem(int row) = 0;
  virtual void DeleteAllItems() = 0;
  virtual int GetItemCount() const = 0;
};

}  // namespace jurex
