/*
 * Reads CSV bytes into numbered records and writes fields and lines back out. ReadCsv drops a
 * leading byte-order mark, picks the separator from the first record, and hands all the bytes at
 * once to a Reader. Reader::Feed walks the bytes one character at a time with a quote state,
 * ending fields at separators and records at line breaks, and drops blank lines. Every finished
 * field passes through ValidUtf8, which swaps each invalid byte for U+FFFD. CsvField and CsvLine
 * always write with commas, whatever separator was read.
 */
#include "competition/Csv.h"

namespace jurex {
namespace {

constexpr std::string_view kBom{"\xEF\xBB\xBF", 3};
constexpr std::string_view kReplacement{"\xEF\xBF\xBD", 3};

// Counts separators outside quotes up to the first line break outside quotes, and a tie gives a
// comma. For example, "a;b;c,d" has 2 semicolons against 1 comma and gives ';', while a line with
// neither gives ','.
char SeparatorOf(std::string_view bytes) {
  std::size_t commas = 0;
  std::size_t semicolons = 0;
  bool quoted = false;
  for (char c : bytes) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == '\r' || c == '\n')) {
      break;
    } else if (!quoted && c == ',') {
      ++commas;
    } else if (!quoted && c == ';') {
      ++semicolons;
    }
  }
  return semicolons > commas ? ';' : ',';
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are trimmed; other whitespace stays in the field.
std::string Trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The length of the UTF-8 sequence at text[i], or 0 when there is none.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // Lead bytes 0x80 to 0xC1 and 0xF5 upward fall to the else branch and are invalid. 0xC0 and 0xC1
  // could only start overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text is invalid. Only its lead byte is then replaced,
  // and the bytes after it are tried on their own.
  if (text.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char c = byte(i + k);
    // Only the second byte has a narrowed range; every later byte must be 0x80 to 0xBF.
    const unsigned char min = k == 1 ? low : 0x80;
    const unsigned char max = k == 1 ? high : 0xBF;
    if (c < min || c > max) return 0;
  }
  return length;
}

class Reader {
 public:
  explicit Reader(char separator) : m_separator(separator) {}

  void Feed(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const char c = bytes[i];
      if (m_inQuotes) {
        if (c != '"') {
          m_field += c;
        } else if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
          m_field += '"';
          ++i;
        } else {
          m_inQuotes = false;
        }
      } else if (c == '"' && !m_quoted && Trimmed(m_field).empty()) {
        m_inQuotes = true;
        m_quoted = true;
        m_field.clear();
      } else if (c == m_separator) {
        EndField();
      } else if (c == '\r' || c == '\n') {
        EndField();
        EndRecord();
        // CR LF counts as one line end, and a lone CR or LF each ends a record. An empty line
        // therefore makes a record of one empty field, which EndRecord leaves out.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      } else if (m_quoted && IsBlank(c)) {
        // Blanks after a closing quote belong to no field.
      } else {
        m_field += c;
      }
    }
    // If the bytes end inside quotes, the last record is marked unclosed. Its text read so far is
    // kept as the field.
    if (m_inQuotes) m_unclosed = true;
    // Text after the last line break forms a final record. Bytes ending in a line break leave
    // nothing pending here, so no empty record is added.
    if (m_quoted || !m_field.empty() || !m_fields.empty()) {
      EndField();
      EndRecord();
    }
  }

  // Callable only on an rvalue, as ReadCsv does, because it moves the records out.
  CsvTable Table() && {
    CsvTable table;
    table.separator = m_separator;
    table.records = std::move(m_records);
    return table;
  }

 private:
  void EndField() {
    // A quoted field keeps its blanks exactly, while an unquoted field is trimmed.
    m_fields.push_back(m_quoted ? m_field : Trimmed(m_field));
    m_field.clear();
    m_quoted = false;
  }

  void EndRecord() {
    ++m_row;
    // A line holding nothing, only blanks or only "" ends as one empty field and is skipped. It
    // still counts in m_row, so later records keep their row numbers in the file. An unclosed
    // record is never skipped.
    const bool blank = m_fields.size() == 1 && m_fields.front().empty() && !m_unclosed;
    if (!blank) {
      CsvRecord record;
      record.row = m_row;
      record.unclosedQuote = m_unclosed;
      for (std::string& field : m_fields) {
        bool valid = true;
        record.fields.push_back(ValidUtf8(field, &valid));
        if (!valid) record.badText = true;
      }
      m_records.push_back(std::move(record));
    }
    m_fields.clear();
    m_unclosed = false;
  }

  char m_separator;
  std::vector<CsvRecord> m_records;
  std::vector<std::string> m_fields;
  std::string m_field;
  bool m_inQuotes = false;
  bool m_quoted = false;  // the field being read began with a quote
  bool m_unclosed = false;
  std::size_t m_row = 0;
};

}  // namespace

CsvTable ReadCsv(std::string_view bytes) {
  // The mark is dropped before the separator is chosen, so its bytes count toward neither
  // separator and never enter a field.
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
  Reader reader(SeparatorOf(bytes));
  reader.Feed(bytes);
  return std::move(reader).Table();
}

std::string CsvField(const std::string& text) {
  // Semicolons need no quotes because lines are always written with commas.
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(fields[i]);
  }
  line += "\r\n";
  return line;
}

std::string ValidUtf8(std::string_view text, bool* valid) {
  std::string out;
  out.reserve(text.size());
  bool allValid = true;
  // For example, the bytes A, 0xFF, B give "A", U+FFFD, "B" and set *valid to false. An empty text
  // gives an empty string and true.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceAt(text, i);
    if (length == 0) {
      out += kReplacement;
      allValid = false;
      ++i;
    } else {
      out += text.substr(i, length);
      i += length;
    }
  }
  if (valid) *valid = allValid;
  return out;
}

}  // namespace jurex
