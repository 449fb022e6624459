// The competition's two journal records with any bytes, and a competition taken up from them beside
// any history: whatever the records hold, decoding never reads out of bounds, what decodes encodes
// and decodes again to the same, and a competition taken up has its cursor and every vote's entry
// inside the list (or none).
//
// Input: one byte of entry count for the progress record (when the entries record does not decode),
// one byte of history rows (low 4 bits; bit 4: the first is special), then the entries record's
// length (two bytes) and bytes, and the rest as the progress record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "competition/Competition.h"
#include "competition/CompetitionRecords.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/FakeConsoleHost.h"
#include "tests/support/RecordingLabel.h"

namespace jurex::fuzz {
namespace {

std::string Bytes(FuzzInput& input, std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count && !input.Empty(); ++i) bytes += static_cast<char>(input.Byte());
  return bytes;
}

void Check(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::size_t guessedEntries = input.Byte();
  const std::uint8_t history = input.Byte();
  JournalState saved;
  saved.settings.numJudges = 3;
  saved.competitionEntries = Bytes(input, input.Word());
  saved.competitionProgress = Bytes(input, input.Remaining());
  for (int r = 0; r < (history & 15); ++r) {
    const bool special = r == 0 && (history & 16) != 0;
    saved.rows.push_back({static_cast<std::uint16_t>(r + 1), special, {}, special ? "S1, IN, I, O, I" : "1, 5.0, 5, 5, 5", 0});
  }

  const std::optional<SavedEntries> entries = DecodeEntriesRecord(saved.competitionEntries);
  if (entries) {
    const std::optional<SavedEntries> again = DecodeEntriesRecord(EncodeEntriesRecord(entries->list, entries->order));
    if (!again || again->list != entries->list || again->order != entries->order) Fail("entries do not read back");
  }
  const std::size_t count = entries ? entries->list.entries.size() : guessedEntries;
  if (const std::optional<CompetitionProgress> progress = DecodeProgressRecord(saved.competitionProgress, count)) {
    if (progress->cursor != kNoEntry && progress->cursor >= count) Fail("a cursor past the list");
    for (const RowTarget& row : progress->rows)
      if (row.entry != kNoEntry && row.entry >= count) Fail("a vote's entry past the list");
    if (DecodeProgressRecord(EncodeProgressRecord(*progress), count) != progress) Fail("progress does not read back");
  }

  test::FakeConsoleHost host;
  test::RecordingLabel p1{"1"}, p2{"2"}, p3{"3"}, p4{"4"}, p5{"5"}, display{"d"}, status{"s"};
  JudgingCore core{host, {&p1, &p2, &p3, &p4, &p5}, display, status};
  core.ApplySettings(saved.settings);
  Competition competition{core};
  const Competition::Restored restored = competition.Restore(saved);
  if (competition.Rows().size() != saved.rows.size()) Fail("the votes taken up are not the history's");
  if (restored != Competition::Restored::kRestored) return;
  const std::size_t listed = competition.List().entries.size();
  if (competition.Cursor() != kNoEntry && competition.Cursor() >= listed) Fail("a cursor past the list");
  for (const VotedRow& row : competition.Rows()) {
    if (row.target.entry != kNoEntry && row.target.entry >= listed) Fail("a vote's entry past the list");
    if (row.target.special && row.target.entry != kNoEntry) Fail("a special vote went to an entry");
  }
}

}  // namespace
}  // namespace jurex::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  jurex::fuzz::Check(data, size);
  return 0;
}
