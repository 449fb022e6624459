#pragma once
// The entries of a competition evening: what an entry list (a CSV file or a folder of images) holds
// once read, with every problem found in it. Free of Qt.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace jurex {

// An index into EntryList::entries; kNoEntry for none (a vote past the last entry, a special vote).
using EntryIndex = std::size_t;
constexpr EntryIndex kNoEntry = std::numeric_limits<std::size_t>::max();

struct Entry {
  std::string id;  // the list's Entry cell; else its place in the list (1, 2, ...) or the file name's number
  std::string title;
  std::string author;
  std::string club;
  std::string category;
  std::string file;  // as the list names it (a CSV cell, or the file's name in the folder)
  std::string path;  // where the picture is: the file against the list's folder; empty without a file
  std::size_t row = 0;  // the list row it comes from (a CSV file's header is row 1; a folder's first file row 1)
  friend bool operator==(const Entry&, const Entry&) = default;
};

// One problem in a list, told with its row (0: the list as a whole).
struct EntryProblem {
  std::size_t row = 0;
  std::string text;
  friend bool operator==(const EntryProblem&, const EntryProblem&) = default;
};

struct EntryList {
  std::string source;  // the CSV file or the folder, as opened
  bool folder = false;
  std::string digest;  // of the list as read (the CSV bytes, the folder's file names), to notice a change
  std::vector<Entry> entries;
  std::vector<EntryProblem> problems;
  friend bool operator==(const EntryList&, const EntryList&) = default;
};

// What the disk says about an entry's picture file.
enum class PictureFileState { kReadable, kMissing, kUnreadable };

}  // namespace jurex
