#pragma once
// CSV as spreadsheets write it (RFC 4180): fields separated by commas or, as spreadsheets in many
// locales write them, semicolons; fields in double quotes may hold separators, line breaks and
// doubled quotes; lines end in CR LF, LF or CR; UTF-8 with or without a byte-order mark. Free of Qt.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace jurex {

struct CsvRecord {
  std::size_t row = 0;  // the record's number in the file, blank lines counted (the first is 1)
  std::vector<std::string> fields;
  bool unclosedQuote = false;  // a quoted field ran to the end of the file
  bool badText = false;        // bytes that are not UTF-8, each replaced by U+FFFD
};

struct CsvTable {
  char separator = ',';
  std::vector<CsvRecord> records;  // blank lines left out
};

// Reads every record. The separator is the one the first record uses most outside quotes (a
// semicolon only when it has more of them than commas). Fields outside quotes lose the blanks
// around them; a quoted field keeps its text exactly.
CsvTable ReadCsv(std::string_view bytes);

// A field as it is written: in double quotes (quotes doubled) when it holds a comma, a quote or a
// line break; as it is otherwise.
std::string CsvField(const std::string& text);
// The fields joined by commas, each written as above, and CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

// The text with every byte sequence that is not UTF-8 replaced by U+FFFD; valid tells whether it
// was UTF-8 already.
std::string ValidUtf8(std::string_view text, bool* valid = nullptr);

}  // namespace jurex
