#pragma once
// The vote journal's file format, without Qt or the OS: a journal is what a judging run needs to be
// taken up again after the program or the machine died. It holds the options in force (with the
// history file), every change of the history list and the mode and picture number.
//
// Layout (integers little-endian):
//   header  "JUREXJNL", u16 format version, u16 0, u32 CRC-32 of the 12 bytes before it
//   record  u32 body size, body, u32 CRC-32 of the body
//   body    u8 type, i64 time written (seconds since 1970, UTC), then the fields of the type
// A competition evening adds two records of its own, each a text that the competition encodes and
// reads (competition/CompetitionRecords.h); a run without entries never writes them.
// Records are only ever appended, each synced before the next, so only the last one can be torn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/JudgingSettings.h"

namespace jurex {

constexpr std::uint16_t kJournalFormatVersion = 1;

enum class JournalRecordType : std::uint8_t {
  kOptions = 1,     // the options in force, with the history file and the autosave flag
  kVoteState = 2,   // the mode and the picture number, after a switch between numeric and IN/OUT
  kRowAdded = 3,    // a finished vote: its list texts and its file line
  kRowRevoked = 4,  // the last row taken back
  kCompetitionEntries = 5,   // the competition's entries, list and running order (replaces any before)
  kCompetitionProgress = 6,  // the competition's cursor and the entry of each row (replaces any before)
  kLast = kCompetitionProgress,  // the highest type a record can have
};

struct JournalRecord {
  JournalRecordType type = JournalRecordType::kOptions;
  std::int64_t time = 0;  // when it was written
  JudgingSettings settings;         // kOptions
  std::uint32_t numericMode = 1;    // kVoteState
  std::uint16_t pictureNumber = 1;  // kVoteState: the next vote's number; kRowAdded: the vote's
  bool special = false;             // kRowAdded: an IN/OUT vote
  std::vector<std::string> cells;   // kRowAdded: picture, score, one per judge in use, as listed
  std::string line;                 // kRowAdded: the history file line, without its line end
  std::string payload;              // kCompetitionEntries, kCompetitionProgress: the competition's text

  static JournalRecord Options(const JudgingSettings& settings);
  static JournalRecord VoteState(std::uint32_t numericMode, std::uint16_t pictureNumber);
  static JournalRecord RowAdded(std::uint16_t picture, bool special, std::vector<std::string> cells,
                                std::string line);
  static JournalRecord RowRevoked();
  static JournalRecord CompetitionEntries(std::string payload);
  static JournalRecord CompetitionProgress(std::string payload);
  friend bool operator==(const JournalRecord&, const JournalRecord&) = default;
};

struct JournalRow {
  std::uint16_t picture = 0;
  bool special = false;
  std::vector<std::string> cells;
  std::string line;
  std::int64_t castAt = 0;
  friend bool operator==(const JournalRow&, const JournalRow&) = default;
};

// A judging run as its journal describes it.
struct JournalState {
  JudgingSettings settings;
  std::uint32_t numericMode = 1;
  std::uint16_t pictureNumber = 1;  // the number the next vote takes
  std::vector<JournalRow> rows;
  // The competition of the run, as its last records left it; both empty without one.
  std::string competitionEntries;
  std::string competitionProgress;
  friend bool operator==(const JournalState&, const JournalState&) = default;
};

// Applies one record. False when it does not fit the run: a row with a different number of judge
// cells, a revoke with no row (or at picture 1), a change of the number of judges once rows exist;
// the state is then left as it was.
bool ApplyJournalRecord(JournalState& state, const JournalRecord& record);

std::string EncodeJournalHeader(std::uint16_t version = kJournalFormatVersion);
std::string EncodeJournalRecord(const JournalRecord& record);
// A whole journal for a state: header, options, the rows (each with its own time), the competition's
// records when there is one, mode and picture.
std::string EncodeJournal(const JournalState& state, std::int64_t time);

struct JournalContents {
  // Not a journal that this program can take up: foreign, another format version, or a damaged
  // header. Nothing of it is read.
  bool bad = false;
  // Damaged after its header: a record that is not whole, not ours or does not fit the run, with
  // more of the file after it than one record cut short. state holds the whole records before it.
  bool damaged = false;
  JournalState state;
  std::size_t records = 0;   // whole records read (before the damage, if any)
  bool tornTail = false;     // the last record cut short by the end of the file: an append cut short
};

// Reads a journal from its bytes: every whole record, in order, up to a torn last one or up to the
// damage. Records are appended one at a time, each on the disk before the next, so only the last
// one can be cut short: a record that reaches past the end of the file, or to its end with a check
// that fails, is a torn tail only when no whole record can be found after its start; otherwise its
// size field is damaged. An empty file,
// or one cut short inside its header, holds no records and is not bad.
JournalContents ReadJournal(std::string_view bytes);
JournalContents ReadJournal(const std::uint8_t* data, std::size_t size);

}  // namespace jurex
