#include "history/JournalFormat.h"

#include <algorithm>
#include <optional>

#include "history/Crc32.h"
#include "history/HistoryLines.h"

namespace jurex {
namespace {

constexpr std::string_view kMagic{"JUREXJNL", 8};
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kMinBodySize = 9;          // type and time
constexpr std::uint32_t kMaxBodySize = 1u << 20;  // far above any real record
constexpr std::size_t kMaxCells = 7;              // picture, score, five judges

class ByteWriter {
 public:
  void U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void U16(std::uint16_t v) { Little(v, 2); }
  void U32(std::uint32_t v) { Little(v, 4); }
  void I64(std::int64_t v) { Little(static_cast<std::uint64_t>(v), 8); }
  void Flag(std::uint32_t v) { U8(v != 0 ? 1 : 0); }
  void Text(const std::string& text) {
    U32(static_cast<std::uint32_t>(text.size()));
    out_ += text;
  }
  std::string& Bytes() { return out_; }

 private:
  void Little(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
  }
  std::string out_;
};

// Reads fields in order; any read past the end makes every later read fail.
class ByteReader {
 public:
  explicit ByteReader(std::string_view in) : in_(in) {}
  bool Ok() const { return ok_; }
  bool AtEnd() const { return ok_ && pos_ == in_.size(); }
  std::uint8_t U8() { return static_cast<std::uint8_t>(Little(1)); }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Little(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Little(4)); }
  std::int64_t I64() { return static_cast<std::int64_t>(Little(8)); }
  // A flag is stored as 0 or 1; anything else marks the record as not ours.
  std::uint32_t Flag() {
    const std::uint8_t v = U8();
    if (v > 1) ok_ = false;
    return v;
  }
  std::string Text() {
    const std::uint32_t size = U32();
    if (!ok_ || size > in_.size() - pos_) {
      ok_ = false;
      return {};
    }
    std::string text(in_.substr(pos_, size));
    pos_ += size;
    return text;
  }

 private:
  std::uint64_t Little(int bytes) {
    if (!ok_ || in_.size() - pos_ < static_cast<std::size_t>(bytes)) {
      ok_ = false;
      return 0;
    }
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in_[pos_ + i])) << (8 * i);
    pos_ += static_cast<std::size_t>(bytes);
    return v;
  }
  std::string_view in_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

bool ValidJudges(std::uint16_t n) { return n == 1 || n == 2 || n == 3 || n == 5; }

std::string EncodeBody(const JournalRecord& r) {
  ByteWriter w;
  w.U8(static_cast<std::uint8_t>(r.type));
  w.I64(r.time);
  switch (r.type) {
    case JournalRecordType::kOptions: {
      const JudgingSettings& s = r.settings;
      w.U16(s.numJudges);
      for (std::uint32_t flag : {s.hideJudgesScores, s.roundTotalScore, s.addTotalScore, s.autoSaveHistoryList,
                                 s.scoreRangeHigh, s.allowDecPt, s.zeroVoteOption})
        w.Flag(flag);
      w.Text(s.historyFilePath);
      w.Text(s.historyFileName);
      break;
    }
    case JournalRecordType::kVoteState:
      w.Flag(r.numericMode);
      w.U16(r.pictureNumber);
      break;
    case JournalRecordType::kRowAdded:
      w.U16(r.pictureNumber);
      w.Flag(r.special ? 1 : 0);
      w.U8(static_cast<std::uint8_t>(r.cells.size()));
      for (const std::string& cell : r.cells) w.Text(cell);
      w.Text(r.line);
      break;
    case JournalRecordType::kRowRevoked:
      break;
    case JournalRecordType::kCompetitionEntries:
    case JournalRecordType::kCompetitionProgress:
      w.Text(r.payload);
      break;
  }
  return std::move(w.Bytes());
}

std::optional<JournalRecord> DecodeBody(std::string_view body) {
  ByteReader in(body);
  JournalRecord r;
  const std::uint8_t type = in.U8();
  r.time = in.I64();
  switch (type) {
    case static_cast<std::uint8_t>(JournalRecordType::kOptions): {
      r.type = JournalRecordType::kOptions;
      JudgingSettings& s = r.settings;
      s.numJudges = in.U16();
      if (!ValidJudges(s.numJudges)) return std::nullopt;
      for (std::uint32_t* flag : {&s.hideJudgesScores, &s.roundTotalScore, &s.addTotalScore,
                                  &s.autoSaveHistoryList, &s.scoreRangeHigh, &s.allowDecPt, &s.zeroVoteOption})
        *flag = in.Flag();
      s.historyFilePath = in.Text();
      s.historyFileName = in.Text();
      break;
    }
    case static_cast<std::uint8_t>(JournalRecordType::kVoteState):
      r.type = JournalRecordType::kVoteState;
      r.numericMode = in.Flag();
      r.pictureNumber = in.U16();
      if (r.pictureNumber == 0) return std::nullopt;
      break;
    case static_cast<std::uint8_t>(JournalRecordType::kRowAdded): {
      r.type = JournalRecordType::kRowAdded;
      r.pictureNumber = in.U16();
      r.special = in.Flag() != 0;
      const std::size_t cells = in.U8();
      if (r.pictureNumber == 0 || cells > kMaxCells) return std::nullopt;
      for (std::size_t i = 0; i < cells && in.Ok(); ++i) r.cells.push_back(in.Text());
      r.line = in.Text();
      break;
    }
    case static_cast<std::uint8_t>(JournalRecordType::kRowRevoked):
      r.type = JournalRecordType::kRowRevoked;
      break;
    case static_cast<std::uint8_t>(JournalRecordType::kCompetitionEntries):
    case static_cast<std::uint8_t>(JournalRecordType::kCompetitionProgress):
      r.type = static_cast<JournalRecordType>(type);
      r.payload = in.Text();
      break;
    default:
      return std::nullopt;
  }
  if (!in.AtEnd()) return std::nullopt;
  return r;
}

std::uint32_t LittleU32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return v;
}

bool AllZero(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; });
}

// How many bytes the search for a whole record may check before it gives up and takes the file for
// damaged: bounds the work on a file made to be slow, far above what any real journal needs.
constexpr std::size_t kSearchBudget = std::size_t{64} << 20;

// Whether a whole record (a plausible size, a known type and the right CRC) starts anywhere in
// bytes after `from`. A record cut short at the end of the file has none after its start; a
// damaged size field that points past the end has the records that follow it. Also true when the
// search ran out of its budget: the file is then not taken for merely torn.
bool WholeRecordAfter(std::string_view bytes, std::size_t from) {
  std::size_t budget = kSearchBudget;
  for (std::size_t at = from + 1; at + 8 + kMinBodySize <= bytes.size(); ++at) {
    const std::uint32_t size = LittleU32(bytes, at);
    if (size < kMinBodySize || size > kMaxBodySize || bytes.size() - at - 8 < size) continue;
    const auto type = static_cast<std::uint8_t>(bytes[at + 4]);
    if (type < static_cast<std::uint8_t>(JournalRecordType::kOptions) ||
        type > static_cast<std::uint8_t>(JournalRecordType::kLast))
      continue;
    if (budget < size) return true;
    budget -= size;
    if (Crc32(bytes.substr(at + 4, size)) == LittleU32(bytes, at + 4 + size)) return true;
  }
  return false;
}

}  // namespace

JournalRecord JournalRecord::Options(const JudgingSettings& settings) {
  JournalRecord r;
  r.type = JournalRecordType::kOptions;
  r.settings = settings;
  return r;
}

JournalRecord JournalRecord::VoteState(std::uint32_t numericMode, std::uint16_t pictureNumber) {
  JournalRecord r;
  r.type = JournalRecordType::kVoteState;
  r.numericMode = numericMode != 0 ? 1 : 0;
  r.pictureNumber = pictureNumber;
  return r;
}

JournalRecord JournalRecord::RowAdded(std::uint16_t picture, bool special, std::vector<std::string> cells,
                                      std::string line) {
  JournalRecord r;
  r.type = JournalRecordType::kRowAdded;
  r.pictureNumber = picture;
  r.special = special;
  r.cells = std::move(cells);
  r.line = std::move(line);
  return r;
}

JournalRecord JournalRecord::RowRevoked() {
  JournalRecord r;
  r.type = JournalRecordType::kRowRevoked;
  return r;
}

JournalRecord JournalRecord::CompetitionEntries(std::string payload) {
  JournalRecord r;
  r.type = JournalRecordType::kCompetitionEntries;
  r.payload = std::move(payload);
  return r;
}

JournalRecord JournalRecord::CompetitionProgress(std::string payload) {
  JournalRecord r;
  r.type = JournalRecordType::kCompetitionProgress;
  r.payload = std::move(payload);
  return r;
}

bool ApplyJournalRecord(JournalState& state, const JournalRecord& record) {
  switch (record.type) {
    case JournalRecordType::kOptions:
      // The rows of a run all have one cell per judge; the number of judges is fixed for the run.
      if (!state.rows.empty() && record.settings.numJudges != state.settings.numJudges) return false;
      state.settings = record.settings;
      return true;
    case JournalRecordType::kVoteState:
      state.numericMode = record.numericMode;
      state.pictureNumber = record.pictureNumber;
      return true;
    case JournalRecordType::kRowAdded:
      if (record.cells.size() != 2 + static_cast<std::size_t>(JudgesInUse(state.settings.numJudges))) return false;
      // The last number there is: the vote after it would have none, and no journal can say so.
      if (record.pictureNumber == 0xFFFF) return false;
      state.rows.push_back({record.pictureNumber, record.special, record.cells, record.line, record.time});
      state.numericMode = record.special ? 0 : 1;
      state.pictureNumber = static_cast<std::uint16_t>(record.pictureNumber + 1);
      return true;
    case JournalRecordType::kRowRevoked:
      // Only a vote of the current numbering can be revoked, and it steps the number back.
      if (state.rows.empty() || state.pictureNumber <= 1) return false;
      state.rows.pop_back();
      state.pictureNumber -= 1;
      return true;
    case JournalRecordType::kCompetitionEntries:
      state.competitionEntries = record.payload;
      return true;
    case JournalRecordType::kCompetitionProgress:
      state.competitionProgress = record.payload;
      return true;
  }
  return false;
}

std::string EncodeJournalHeader(std::uint16_t version) {
  ByteWriter w;
  w.Bytes() = std::string(kMagic);
  w.U16(version);
  w.U16(0);
  const std::uint32_t crc = Crc32(w.Bytes());
  w.U32(crc);
  return std::move(w.Bytes());
}

std::string EncodeJournalRecord(const JournalRecord& record) {
  const std::string body = EncodeBody(record);
  ByteWriter w;
  w.U32(static_cast<std::uint32_t>(body.size()));
  w.Bytes() += body;
  w.U32(Crc32(body));
  return std::move(w.Bytes());
}

std::string EncodeJournal(const JournalState& state, std::int64_t time) {
  std::string bytes = EncodeJournalHeader();
  JournalRecord options = JournalRecord::Options(state.settings);
  options.time = time;
  bytes += EncodeJournalRecord(options);
  for (const JournalRow& row : state.rows) {
    JournalRecord added = JournalRecord::RowAdded(row.picture, row.special, row.cells, row.line);
    added.time = row.castAt;
    bytes += EncodeJournalRecord(added);
  }
  for (JournalRecord competition : {JournalRecord::CompetitionEntries(state.competitionEntries),
                                    JournalRecord::CompetitionProgress(state.competitionProgress)}) {
    if (competition.payload.empty()) continue;
    competition.time = time;
    bytes += EncodeJournalRecord(competition);
  }
  JournalRecord voteState = JournalRecord::VoteState(state.numericMode, state.pictureNumber);
  voteState.time = time;
  bytes += EncodeJournalRecord(voteState);
  return bytes;
}

JournalContents ReadJournal(std::string_view bytes) {
  JournalContents contents;
  const auto bad = [&contents] {
    contents.bad = true;
    contents.state = {};
    contents.records = 0;
    contents.tornTail = false;
    return contents;
  };
  // The whole records read so far stay; nothing after the damage is taken.
  const auto damaged = [&contents] {
    contents.damaged = true;
    contents.tornTail = false;
    return contents;
  };
  if (bytes.empty()) return contents;

  // The header: a foreign file shows in its first bytes, another format version in the next two.
  const std::size_t magicBytes = std::min(bytes.size(), kMagic.size());
  if (bytes.substr(0, magicBytes) != kMagic.substr(0, magicBytes)) return bad();
  const std::string expected = EncodeJournalHeader();
  if (bytes.size() >= 10 && bytes.substr(8, 2) != std::string_view(expected).substr(8, 2)) return bad();
  if (bytes.size() < kHeaderSize) {
    contents.tornTail = true;  // cut short while it was being created
    return contents;
  }
  if (bytes.substr(0, kHeaderSize) != expected) return bad();

  bool haveOptions = false;
  std::size_t pos = kHeaderSize;
  while (pos < bytes.size()) {
    const std::string_view rest = bytes.substr(pos);
    if (rest.size() < 4) {
      contents.tornTail = true;
      break;
    }
    const std::uint32_t size = LittleU32(rest, 0);
    if (size < kMinBodySize || size > kMaxBodySize) {
      // A tail of zeros is space the file system gave an append that never reached the disk.
      if (!AllZero(rest)) return damaged();
      contents.tornTail = true;
      break;
    }
    if (rest.size() < 8 + static_cast<std::size_t>(size)) {
      // Past the end: the last append cut short, unless whole records follow its start.
      if (WholeRecordAfter(bytes, pos)) return damaged();
      contents.tornTail = true;
      break;
    }
    const std::string_view body = rest.substr(4, size);
    if (Crc32(body) != LittleU32(rest, 4 + size)) {
      // Only the last record can be torn; a damaged record with others after it is not, even when
      // a damaged size field makes it reach exactly to the end of the file.
      if (rest.size() != 8 + static_cast<std::size_t>(size) || WholeRecordAfter(bytes, pos)) return damaged();
      contents.tornTail = true;
      break;
    }
    const std::optional<JournalRecord> record = DecodeBody(body);
    if (!record) return damaged();
    if (!haveOptions && record->type != JournalRecordType::kOptions) return damaged();
    haveOptions = true;
    // A record that does not fit the run is not applied: the state stays that of the records before.
    if (!ApplyJournalRecord(contents.state, *record)) return damaged();
    ++contents.records;
    pos += 8 + size;
  }
  return contents;
}

JournalContents ReadJournal(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return ReadJournal(std::string_view());
  return ReadJournal(std::string_view(reinterpret_cast<const char*>(data), size));
}

}  // namespace jurex
