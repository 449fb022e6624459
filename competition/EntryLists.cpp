/*
 * Turns a CSV table or a folder's file names into an EntryList and records every problem found.
 * ReadEntryCsv maps the header's names to columns without regard to case, reads each later record
 * into an entry and notes row-level faults. ReadEntryFolder keeps the picture names, sorts them in
 * natural order and splits each stem at underscores into id, title and author. Both readers end in
 * CheckEntries, which flags repeated ids and files, missing or unreadable pictures and empty
 * titles, then sorts all problems by row.
 */
#include "competition/EntryLists.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "competition/CompetitionTexts.h"
#include "competition/Csv.h"
#include "competition/NaturalOrder.h"

namespace jurex {
namespace {

// kColumns counts the columns and sizes both tables. kColumnNames are matched against lowercased
// header cells, and kColumnCaptions are the names the problems show.
enum Column : std::size_t { kFile, kTitle, kAuthor, kClub, kCategory, kId, kColumns };
constexpr std::array<std::string_view, kColumns> kColumnNames{"file", "title", "author", "club", "category", "entry"};
constexpr std::array<std::string_view, kColumns> kColumnCaptions{"File", "Title", "Author", "Club", "Category",
                                                                 "Entry"};

// Only ASCII letters change; other bytes, multi-byte UTF-8 letters included, stay as they are.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void Add(EntryList& list, std::size_t row, std::string text) { list.problems.push_back({row, std::move(text)}); }

// The problems of an entry's picture file: none named, named twice, missing or not a picture.
void CheckFile(EntryList& list, const Entry& entry, const PictureProbe& probe,
               std::map<std::string, std::size_t>& rowOfFile) {
  if (entry.path.empty()) {
    Add(list, entry.row, texts::NoFile(entry.id));
    return;
  }
  // Files are compared by resolved path, so "sub\a.jpg" and "sub/a.jpg" count as the same file. A
  // repeat is not probed again.
  if (const auto [it, added] = rowOfFile.emplace(entry.path, entry.row); !added) {
    Add(list, entry.row, texts::FileTwice(entry.id, entry.file, it->second));
    return;
  }
  // Without a probe, every named file counts as readable.
  switch (probe ? probe(entry.path) : PictureFileState::kReadable) {
    case PictureFileState::kReadable: break;
    case PictureFileState::kMissing: Add(list, entry.row, texts::FileMissing(entry.id, entry.file)); break;
    case PictureFileState::kUnreadable: Add(list, entry.row, texts::FileUnreadable(entry.id, entry.file)); break;
  }
}

// The problems of the ids, the picture files and the titles, once every entry is read. Without a
// File (or Title) column the header row has told it once, for every entry.
void CheckEntries(EntryList& list, const PictureProbe& probe, bool filesListed, bool titlesListed) {
  std::map<std::string, std::size_t> rowOfFile;
  std::map<std::string, std::size_t> rowOfId;
  for (const Entry& entry : list.entries) {
    // The first row with an id keeps it, and each later row with that id is told, naming the first
    // row.
    if (const auto [it, added] = rowOfId.emplace(entry.id, entry.row); !added)
      Add(list, entry.row, texts::IdTwice(entry.id, it->second));
    if (filesListed) CheckFile(list, entry, probe, rowOfFile);
    if (titlesListed && entry.title.empty()) Add(list, entry.row, texts::NoTitle(entry.id));
  }
  // Every problem in row order; the list's own first.
  std::stable_sort(list.problems.begin(), list.problems.end(),
                   [](const EntryProblem& a, const EntryProblem& b) { return a.row < b.row; });
}

bool IsAbsolute(const std::string& file) {
  // A leading slash or backslash, or a drive letter followed by a colon, counts as absolute on any
  // platform.
  if (!file.empty() && (file[0] == '/' || file[0] == '\\')) return true;
  return file.size() >= 2 && file[1] == ':' &&
         ((file[0] >= 'A' && file[0] <= 'Z') || (file[0] >= 'a' && file[0] <= 'z'));
}

}  // namespace

std::string ResolveListedFile(const std::string& folder, const std::string& file) {
  // For example, folder "/lists" and file "pics\a.jpg" give "/lists/pics/a.jpg". Backslashes in
  // the folder are turned into slashes too.
  std::string path = IsAbsolute(file) || folder.empty() ? file : folder + "/" + file;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

EntryList ReadEntryCsv(std::string_view bytes, const std::string& listFolder, const PictureProbe& probe) {
  EntryList list;
  const CsvTable table = ReadCsv(bytes);
  if (table.records.empty()) {
    Add(list, 0, texts::EmptyList());
    return list;
  }

  const CsvRecord& header = table.records.front();
  std::array<std::optional<std::size_t>, kColumns> column;
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    const std::string name = Lower(header.fields[i]);
    for (std::size_t c = 0; c < kColumns; ++c) {
      if (name != kColumnNames[c]) continue;
      // A repeated column name is told once per repeat and otherwise ignored; the first index
      // stays.
      if (column[c]) {
        Add(list, header.row, texts::ColumnTwice(std::string(kColumnCaptions[c])));
      } else {
        column[c] = i;
      }
    }
  }
  if (!column[kFile]) Add(list, header.row, texts::NoFileColumn());
  if (!column[kTitle]) Add(list, header.row, texts::NoTitleColumn());
  if (header.unclosedQuote) Add(list, header.row, texts::UnclosedQuote());

  for (std::size_t r = 1; r < table.records.size(); ++r) {
    const CsvRecord& record = table.records[r];
    const auto cell = [&](Column c) -> std::string {
      // A missing column or a row shorter than that column gives an empty cell.
      return column[c] && *column[c] < record.fields.size() ? record.fields[*column[c]] : std::string();
    };
    Entry entry;
    entry.row = record.row;
    entry.id = cell(kId);
    // An entry with no id takes its 1-based place among the entries, so the third entry becomes
    // "3". If that equals an id given elsewhere, CheckEntries reports it as a repeat.
    if (entry.id.empty()) entry.id = std::to_string(list.entries.size() + 1);
    entry.title = cell(kTitle);
    entry.author = cell(kAuthor);
    entry.club = cell(kClub);
    entry.category = cell(kCategory);
    entry.file = cell(kFile);
    if (!entry.file.empty()) entry.path = ResolveListedFile(listFolder, entry.file);
    if (record.unclosedQuote) Add(list, record.row, texts::UnclosedQuote());
    if (record.badText) Add(list, record.row, texts::NotUtf8());
    // Fewer fields than the header is no problem, since the missing cells just read empty.
    if (record.fields.size() > header.fields.size())
      Add(list, record.row, texts::TooManyFields(record.fields.size(), header.fields.size()));
    list.entries.push_back(std::move(entry));
  }
  // A header with no record after it is told as an empty list, with row 0.
  if (list.entries.empty()) Add(list, 0, texts::EmptyList());
  CheckEntries(list, probe, column[kFile].has_value(), column[kTitle].has_value());
  return list;
}

bool IsPictureFileName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // A name with no dot, or whose only dot leads, as in ".jpg", is not a picture.
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string suffix = Lower(name.substr(dot + 1));
  for (std::string_view known : {"jpg", "jpeg", "png", "tif", "tiff", "webp"})
    if (suffix == known) return true;
  return false;
}

EntryList ReadEntryFolder(const std::vector<std::string>& names, const std::string& folder,
                          const PictureProbe& probe) {
  EntryList list;
  list.folder = true;
  std::vector<std::string> pictures;
  for (const std::string& name : names)
    if (IsPictureFileName(name)) pictures.push_back(name);
  std::sort(pictures.begin(), pictures.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });

  for (const std::string& name : pictures) {
    Entry entry;
    // A folder has no header row, so its first picture is row 1.
    entry.row = list.entries.size() + 1;
    entry.file = name;
    entry.path = ResolveListedFile(folder, name);
    // The dot exists here because IsPictureFileName required one.
    const std::string stem = name.substr(0, name.rfind('.'));
    std::vector<std::string> parts;
    // Splits at every underscore, keeping empty parts. For example, "07_Dunes_Author" gives
    // {"07","Dunes","Author"} and "Dunes" gives {"Dunes"}.
    for (std::size_t start = 0;;) {
      const std::size_t end = stem.find('_', start);
      parts.push_back(stem.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    // A number needs at least one more part after it, so "12.jpg" is the title "12" and its id
    // comes from its row.
    const bool numbered = parts.size() > 1 && AllDigits(parts[0]);
    bool fits = true;
    if (numbered && parts.size() == 3) {
      entry.id = parts[0];
      entry.title = parts[1];
      entry.author = parts[2];
    } else if (!numbered && parts.size() == 2) {
      entry.title = parts[0];
      entry.author = parts[1];
    } else if (parts.size() == 1) {
      entry.title = parts[0];
    } else if (numbered) {
      // NN_Title or NN_Title_with_more_parts: the number is still the id, the rest the title.
      fits = false;
      entry.id = parts[0];
      // For example, "07_Dunes" gives id "07" and title "Dunes". "07_Red_Sky_Author" gives id "07"
      // and title "Red_Sky_Author".
      entry.title = stem.substr(parts[0].size() + 1);
    } else {
      // An unnumbered name with three or more parts keeps its whole stem as the title, underscores
      // included.
      fits = false;
      entry.title = stem;
    }
    if (entry.id.empty()) entry.id = std::to_string(entry.row);
    if (!fits) Add(list, entry.row, texts::NameOffPattern(name));
    list.entries.push_back(std::move(entry));
  }
  // This is told only when no name has a picture suffix, with row 0.
  if (list.entries.empty()) Add(list, 0, texts::NoPictures());
  // The folder always supplies files and titles, so every check runs.
  CheckEntries(list, probe, true, true);
  return list;
}

}  // namespace jurex
