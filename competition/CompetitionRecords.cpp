/*
 * Turns the competition's entries and progress into journal record bytes and reads them back. Each
 * record is a flat chain of length-prefixed items that starts with a tag. ItemWriter appends items
 * and ItemReader takes them off in the same order, so an encoder and its decoder must list their
 * fields identically. A reader stops at the first bad item and from then on returns empty values.
 * The decoders check this once at the end, together with the bounds on indexes and the links
 * between rows, rounds and corrections.
 */
#include "competition/CompetitionRecords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace jurex {
namespace {

// Decoding accepts only these tags, so a change to a record's layout needs a new tag here and a
// branch in the decoder.
constexpr std::string_view kEntriesTag = "entries/1";
// The first progress record knew only the cursor and the entry of each vote.
constexpr std::string_view kProgressTagFirst = "progress/1";
// Both progress tags are read, but only this one is written.
constexpr std::string_view kProgressTag = "progress/2";

// Items are written as "<length>:<bytes>", numbers as their decimal text.
class ItemWriter {
 public:
  // Example: "abc" is written as "3:abc" and an empty text as "0:". Because of the length prefix,
  // a text may itself hold colons.
  void Text(std::string_view text) {
    out_ += std::to_string(text.size());
    out_ += ':';
    out_ += text;
  }
  void Number(std::size_t n) { Text(std::to_string(n)); }
  // kNoEntry is written as "-".
  void Index(EntryIndex i) { Text(i == kNoEntry ? std::string("-") : std::to_string(i)); }
  void Signed(std::int64_t n) { Text(std::to_string(n)); }
  // The shortest text that reads back as the same number.
  void Real(double x) {
    // The shortest form of any double is well under 32 characters.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x);
    Text(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
  }
  void Texts(const std::vector<std::string>& texts) {
    Number(texts.size());
    for (const std::string& text : texts) Text(text);
  }
  std::string& Bytes() { return out_; }

 private:
  std::string out_;
};

// No count can be larger than the bytes that would hold its items.
constexpr std::size_t kAnyCount = 1u << 30;

class ItemReader {
 public:
  explicit ItemReader(std::string_view in) : in_(in) {}
  bool Ok() const { return ok_; }
  bool AtEnd() const { return ok_ && pos_ == in_.size(); }

  std::string Text() {
    const std::size_t colon = in_.find(':', pos_);
    std::size_t length = 0;
    // Rejected: no colon, an empty length, more than 9 length digits (which keeps the length parse
    // from overflowing), non-digits in the length, or a length running past the end. Example:
    // "5:ab" fails, because 5 > 2 bytes remain.
    if (!ok_ || colon == std::string_view::npos || colon == pos_ || colon - pos_ > 9 ||
        std::from_chars(in_.data() + pos_, in_.data() + colon, length).ptr != in_.data() + colon ||
        length > in_.size() - colon - 1) {
      // ok_ never turns true again, so every later read also fails and returns empty or zero.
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
    // Example: Number(2) accepts only "0" or "1"; "2", "01x" or "" clear ok_.
    if (!ok_ || text.empty() || text.size() > 18 ||
        std::from_chars(text.data(), text.data() + text.size(), n).ptr != text.data() + text.size() || n >= limit)
      ok_ = false;
    return ok_ ? n : 0;
  }

  std::int64_t Signed() {
    const std::string text = Text();
    std::int64_t n = 0;
    // 20 characters allow a sign plus the 19 digits of the largest int64.
    if (!ok_ || text.empty() || text.size() > 20 ||
        std::from_chars(text.data(), text.data() + text.size(), n).ptr != text.data() + text.size())
      ok_ = false;
    return ok_ ? n : 0;
  }

  // A finite number.
  double Real() {
    const std::string text = Text();
    double x = 0.0;
    // from_chars can parse "inf" and "nan"; isfinite turns them away.
    if (!ok_ || text.empty() || text.size() > 30 ||
        std::from_chars(text.data(), text.data() + text.size(), x).ptr != text.data() + text.size() ||
        !std::isfinite(x))
      ok_ = false;
    return ok_ ? x : 0.0;
  }

  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    const std::size_t count = Number(kAnyCount);
    // The loop stops at the first failed read, so a large bogus count costs no more than the bytes
    // present.
    for (std::size_t i = 0; i < count && ok_; ++i) texts.push_back(Text());
    return texts;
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

}  // namespace

// Layout: tag, source, folder flag, digest, then each entry as seven texts and its row, the
// problems as row and text, and the order.
std::string EncodeEntriesRecord(const EntryList& list, const RunningOrder& order) {
  ItemWriter w;
  w.Text(kEntriesTag);
  w.Text(list.source);
  w.Number(list.folder ? 1 : 0);
  w.Text(list.digest);
  w.Number(list.entries.size());
  for (const Entry& e : list.entries) {
    // This field order must match the read loop in DecodeEntriesRecord.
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
  // Layout: tag, cursor, rows, active round, rounds, corrections, choices. DecodeProgressRecord
  // reads the items in this same order.
  w.Index(progress.cursor);
  w.Number(progress.rows.size());
  for (const RowTarget& row : progress.rows) {
    w.Number(row.special ? 1 : 0);
    w.Index(row.entry);
    w.Number(row.round);
  }
  w.Number(progress.round);
  w.Number(progress.rounds.size());
  for (const TieBreakRound& round : progress.rounds) {
    w.Text(round.category);
    w.Number(round.cutoff);
    w.Number(round.entries.size());
    for (EntryIndex entry : round.entries) w.Number(entry);
  }
  w.Number(progress.corrections.size());
  for (const Correction& c : progress.corrections) {
    w.Number(c.row);
    w.Signed(c.time);
    w.Text(c.reason);
    w.Text(c.scoreBefore);
    w.Texts(c.judgesBefore);
    w.Text(c.scoreAfter);
    w.Texts(c.judgesAfter);
  }
  const ResultChoices& choices = progress.choices;
  w.Texts(choices.awardNames);
  w.Number(choices.awards.size());
  for (const auto& [entry, award] : choices.awards) {
    w.Number(entry);
    w.Number(award);
  }
  // The kind goes out as its number; the decoder accepts values below 3.
  w.Number(static_cast<std::size_t>(choices.acceptance.kind));
  w.Number(choices.acceptance.ratePercent);
  w.Real(choices.acceptance.threshold);
  w.Text(choices.name);
  w.Texts(choices.judgeNames);
  return std::move(w.Bytes());
}

std::optional<SavedEntries> DecodeEntriesRecord(const std::string& bytes) {
  ItemReader in(bytes);
  if (in.Text() != kEntriesTag) return std::nullopt;
  SavedEntries saved;
  EntryList& list = saved.list;
  list.source = in.Text();
  // Number(2) limits the folder flag to 0 or 1.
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
  // Each index must be below the entry count; IsOrderOf then checks the order as a whole against
  // the entries.
  for (std::size_t i = 0; i < count && in.Ok(); ++i) saved.order.push_back(in.Number(entries));
  // AtEnd is false if any read failed or bytes are left over, so this one check covers every item
  // above.
  if (!in.AtEnd() || !IsOrderOf(saved.order, list.entries.size())) return std::nullopt;
  return saved;
}

std::optional<CompetitionProgress> DecodeProgressRecord(const std::string& bytes, std::size_t entries) {
  ItemReader in(bytes);
  const std::string tag = in.Text();
  const bool first = tag == kProgressTagFirst;
  if (!first && tag != kProgressTag) return std::nullopt;
  CompetitionProgress progress;
  // The cursor may be "-" (kNoEntry) or an index below entries.
  progress.cursor = in.Index(entries);
  const std::size_t rows = in.Number(kAnyCount);
  for (std::size_t i = 0; i < rows && in.Ok(); ++i) {
    RowTarget row;
    row.special = in.Number(2) == 1;
    row.entry = in.Index(entries);
    if (!first) row.round = in.Number(kAnyCount);
    // A special vote belongs to no entry and no round.
    if (row.special && (row.entry != kNoEntry || row.round != 0)) return std::nullopt;
    progress.rows.push_back(row);
  }
  // A first-tag record ends after the rows; rounds, corrections and choices keep their defaults.
  if (first) return in.AtEnd() ? std::optional(progress) : std::nullopt;

  const std::size_t active = in.Number(kAnyCount);
  const std::size_t rounds = in.Number(kAnyCount);
  for (std::size_t i = 0; i < rounds && in.Ok(); ++i) {
    TieBreakRound round;
    round.category = in.Text();
    round.cutoff = in.Number(kAnyCount);
    // The limit entries + 1 keeps a round's count no larger than the number of entries.
    const std::size_t count = in.Number(entries + 1);
    for (std::size_t k = 0; k < count && in.Ok(); ++k) round.entries.push_back(in.Number(entries));
    progress.rounds.push_back(std::move(round));
  }
  progress.round = active;
  // The active round must be 0 or the number of a round present.
  if (active > progress.rounds.size()) return std::nullopt;
  for (const RowTarget& row : progress.rows) {
    if (row.round == 0) continue;
    // A round's vote went to one of the round's entries.
    if (row.round > progress.rounds.size()) return std::nullopt;
    // Rounds are numbered from 1, so round r is rounds[r - 1].
    const std::vector<EntryIndex>& inRound = progress.rounds[row.round - 1].entries;
    if (std::find(inRound.begin(), inRound.end(), row.entry) == inRound.end()) return std::nullopt;
  }
  const std::size_t corrections = in.Number(kAnyCount);
  for (std::size_t i = 0; i < corrections && in.Ok(); ++i) {
    Correction c;
    // A correction must name a vote row that exists: below rows.size().
    c.row = in.Number(progress.rows.size());
    c.time = in.Signed();
    c.reason = in.Text();
    c.scoreBefore = in.Text();
    c.judgesBefore = in.Texts();
    c.scoreAfter = in.Text();
    c.judgesAfter = in.Texts();
    progress.corrections.push_back(std::move(c));
  }
  ResultChoices& choices = progress.choices;
  choices.awardNames = in.Texts();
  // The choices start from the defaults, whose awards must not mix with the recorded ones.
  choices.awards.clear();
  const std::size_t awards = in.Number(kAnyCount);
  for (std::size_t i = 0; i < awards && in.Ok(); ++i) {
    const EntryIndex entry = in.Number(entries);
    // The award index must be below the number of names, so an award with no name fails the
    // record.
    const std::size_t award = in.Number(choices.awardNames.size());
    choices.awards.emplace_back(entry, award);
  }
  // The bound 3 keeps the number within the kinds that the cast is given.
  choices.acceptance.kind = static_cast<AcceptanceRule::Kind>(in.Number(3));
  // ratePercent is read in the range 0..100.
  choices.acceptance.ratePercent = static_cast<unsigned>(in.Number(101));
  choices.acceptance.threshold = in.Real();
  choices.name = in.Text();
  choices.judgeNames = in.Texts();
  if (!in.AtEnd()) return std::nullopt;
  return progress;
}

}  // namespace jurex
