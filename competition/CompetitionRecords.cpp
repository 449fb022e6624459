#include "competition/CompetitionRecords.h"

#include <charconv>
#include <string_view>

namespace jurex {
namespace {

constexpr std::string_view kEntriesTag = "entries/1";
constexpr std::string_view kProgressTag = "progress/1";

// Items are written as "<length>:<bytes>", numbers as their decimal text.
class ItemWriter {
 public:
  void Text(std::string_view text) {
    out_ += std::to_string(text.size());
    out_ += ':';
    out_ += text;
  }
  void Number(std::size_t n) { Text(std::to_string(n)); }
  // kNoEntry is written as "-".
  void Index(EntryIndex i) { Text(i == kNoEntry ? std::string("-") : std::to_string(i)); }
  std::string& Bytes() { return out_; }

 private:
  std::string out_;
};

class ItemReader {
 public:
  explicit ItemReader(std::string_view in) : in_(in) {}
  bool Ok() const { return ok_; }
  bool AtEnd() const { return ok_ && pos_ == in_.size(); }

  std::string Text() {
    const std::size_t colon = in_.find(':', pos_);
    std::size_t length = 0;
    if (!ok_ || colon == std::string_view::npos || colon == pos_ || colon - pos_ > 9 ||
        std::from_chars(in_.data() + pos_, in_.data() + colon, length).ptr != in_.data() + colon ||
        length > in_.size() - colon - 1) {
      ok_ = false;
      return {};
    }
    std::string text(in_.substr(colon + 1, length));
    pos_ = colon + 1 + length;
    return text;
  }

  // A number below limit.
  std::size_t Number(std::size_t limit) {
    const std::string text = Text();
    std::size_t n = 0;
    if (!ok_ || text.empty() || text.size() > 18 ||
        std::from_chars(text.data(), text.data() + text.size(), n).ptr != text.data() + text.size() || n >= limit)
      ok_ = false;
    return ok_ ? n : 0;
  }

  // An entry index below entries, or kNoEntry.
  EntryIndex Index(std::size_t entries) {
    if (ok_ && in_.substr(pos_, 3) == "1:-") {
      pos_ += 3;
      return kNoEntry;
    }
    return Number(entries);
  }

 private:
  std::string_view in_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// No count can be larger than the bytes that would hold its items.
constexpr std::size_t kAnyCount = 1u << 30;

}  // namespace

std::string EncodeEntriesRecord(const EntryList& list, const RunningOrder& order) {
  ItemWriter w;
  w.Text(kEntriesTag);
  w.Text(list.source);
  w.Number(list.folder ? 1 : 0);
  w.Text(list.digest);
  w.Number(list.entries.size());
  for (const Entry& e : list.entries) {
    for (const std::string* text : {&e.id, &e.title, &e.author, &e.club, &e.category, &e.file, &e.path}) w.Text(*text);
    w.Number(e.row);
  }
  w.Number(list.problems.size());
  for (const EntryProblem& p : list.problems) {
    w.Number(p.row);
    w.Text(p.text);
  }
  w.Number(order.size());
  for (EntryIndex i : order) w.Index(i);
  return std::move(w.Bytes());
}

std::string EncodeProgressRecord(const CompetitionProgress& progress) {
  ItemWriter w;
  w.Text(kProgressTag);
  w.Index(progress.cursor);
  w.Number(progress.rows.size());
  for (const RowTarget& row : progress.rows) {
    w.Number(row.special ? 1 : 0);
    w.Index(row.entry);
  }
  return std::move(w.Bytes());
}

std::optional<SavedEntries> DecodeEntriesRecord(const std::string& bytes) {
  ItemReader in(bytes);
  if (in.Text() != kEntriesTag) return std::nullopt;
  SavedEntries saved;
  EntryList& list = saved.list;
  list.source = in.Text();
  list.folder = in.Number(2) == 1;
  list.digest = in.Text();
  const std::size_t entries = in.Number(kAnyCount);
  for (std::size_t i = 0; i < entries && in.Ok(); ++i) {
    Entry e;
    for (std::string* text : {&e.id, &e.title, &e.author, &e.club, &e.category, &e.file, &e.path}) *text = in.Text();
    e.row = in.Number(kAnyCount);
    list.entries.push_back(std::move(e));
  }
  const std::size_t problems = in.Number(kAnyCount);
  for (std::size_t i = 0; i < problems && in.Ok(); ++i) {
    EntryProblem p;
    p.row = in.Number(kAnyCount);
    p.text = in.Text();
    list.problems.push_back(std::move(p));
  }
  const std::size_t count = in.Number(kAnyCount);
  for (std::size_t i = 0; i < count && in.Ok(); ++i) saved.order.push_back(in.Number(entries));
  if (!in.AtEnd() || !IsOrderOf(saved.order, list.entries.size())) return std::nullopt;
  return saved;
}

std::optional<CompetitionProgress> DecodeProgressRecord(const std::string& bytes, std::size_t entries) {
  ItemReader in(bytes);
  if (in.Text() != kProgressTag) return std::nullopt;
  CompetitionProgress progress;
  progress.cursor = in.Index(entries);
  const std::size_t rows = in.Number(kAnyCount);
  for (std::size_t i = 0; i < rows && in.Ok(); ++i) {
    RowTarget row;
    row.special = in.Number(2) == 1;
    row.entry = in.Index(entries);
    if (row.special && row.entry != kNoEntry) return std::nullopt;
    progress.rows.push_back(row);
  }
  if (!in.AtEnd()) return std::nullopt;
  return progress;
}

}  // namespace jurex
