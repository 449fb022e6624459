// The vote journal's reader with any bytes as the journal file. Whatever it is given, it either sets
// the file aside (bad: nothing of it is taken up) or gives the records up to the last whole one or
// up to the damage.
//
// Input: one byte of mode, then
//   even: the journal file itself. A journal read as good is written again by the journal's own
//         format code and must read back to the same run; cut at a point that the input's last two
//         bytes choose, it must give the whole records before the cut and nothing else.
//   odd:  records to write with the journal's own format code (ReadRecord), up to a cut and one
//         damaged byte that the last four bytes of the input choose. The whole journal must read as
//         written; cut short it gives the records before the cut; with a byte damaged it is set
//         aside, or gives a prefix of the records written and never one that was not, and damage
//         before the last record is always reported.
// The reader gets a buffer of exactly the file's size, so that a read past its end is an
// AddressSanitizer finding.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "history/HistoryLines.h"
#include "history/JournalFormat.h"

namespace jurex::fuzz {
namespace {

JournalContents ReadExactly(const std::string& bytes) {
  // A heap block of the file's size: one byte more read is out of bounds.
  std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[bytes.size() + (bytes.empty() ? 1 : 0)]);
  if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
  return ReadJournal(copy.get(), bytes.size());
}

std::string Text(FuzzInput& input) {
  std::string text(input.Byte() & 15, '\0');
  for (char& c : text) c = static_cast<char>(input.Byte());
  return text;
}

JournalRecord ReadRecord(FuzzInput& input, std::uint16_t& judges) {
  const std::uint8_t kind = input.Byte();
  JournalRecord record;
  switch (kind & 3) {
    case 0: {
      JudgingSettings s;
      constexpr std::uint16_t kJudges[] = {1, 2, 3, 5};
      s.numJudges = kJudges[(kind >> 2) & 3];
      const std::uint8_t flags = input.Byte();
      s.hideJudgesScores = flags & 1;
      s.roundTotalScore = (flags >> 1) & 1;
      s.addTotalScore = (flags >> 2) & 1;
      s.autoSaveHistoryList = (flags >> 3) & 1;
      s.scoreRangeHigh = (flags >> 4) & 1;
      s.allowDecPt = (flags >> 5) & 1;
      s.zeroVoteOption = (flags >> 6) & 1;
      s.historyFilePath = Text(input);
      s.historyFileName = Text(input);
      record = JournalRecord::Options(s);
      judges = s.numJudges;
      break;
    }
    case 1:
      record = JournalRecord::VoteState((kind >> 2) & 1, static_cast<std::uint16_t>(input.Word() | 1));
      break;
    case 2: {
      // Mostly a cell per judge in use, as the console writes them; now and then a count that is not.
      std::size_t cells = 2 + static_cast<std::size_t>(JudgesInUse(judges));
      if ((kind & 0x80) != 0) cells = (kind >> 3) & 7;
      std::vector<std::string> texts;
      for (std::size_t c = 0; c < cells; ++c) texts.push_back(Text(input));
      record = JournalRecord::RowAdded(input.Word(), ((kind >> 2) & 1) != 0, std::move(texts), Text(input));
      break;
    }
    default:
      record = JournalRecord::RowRevoked();
      break;
  }
  record.time = static_cast<std::int16_t>(input.Word());
  return record;
}

// The journal of the first `count` records that `ends` marks the ends of.
JournalContents ReadPrefix(const std::string& bytes, const std::vector<std::size_t>& ends, std::size_t count) {
  return ReadExactly(bytes.substr(0, count == 0 ? EncodeJournalHeader().size() : ends[count - 1]));
}

// Cut at `cut`: the whole records before it, as read without the cut, and a torn tail if the cut
// fell inside one. Never bad. (A cut record could be reported as damaged instead of torn only if a
// whole record with its own right check sat inside it: a false alarm that keeps every vote.)
void CheckCut(const std::string& bytes, const std::vector<std::size_t>& ends, std::size_t cut) {
  const JournalContents cutShort = ReadExactly(bytes.substr(0, cut));
  FUZZ_CHECK(!cutShort.bad, "a journal cut short was set aside at " + std::to_string(cut));
  std::size_t whole = 0;
  while (whole < ends.size() && ends[whole] <= cut) ++whole;
  FUZZ_CHECK(cutShort.records == whole, "cut at " + std::to_string(cut) + ": " + std::to_string(cutShort.records) +
                                            " records, not " + std::to_string(whole));
  if (cut < EncodeJournalHeader().size()) return;
  const bool atEnd = whole == 0 ? cut == EncodeJournalHeader().size() : ends[whole - 1] == cut;
  FUZZ_CHECK((cutShort.tornTail || cutShort.damaged) == !atEnd && !(cutShort.tornTail && cutShort.damaged),
             "torn tail misjudged at " + std::to_string(cut));
  FUZZ_CHECK(cutShort.state == ReadPrefix(bytes, ends, whole).state, "cut at " + std::to_string(cut));
}

// The ends of the whole records of a good journal, as its size fields give them.
std::vector<std::size_t> RecordEnds(const std::string& bytes) {
  std::vector<std::size_t> ends;
  std::size_t pos = EncodeJournalHeader().size();
  while (pos + 4 <= bytes.size()) {
    std::uint32_t size = 0;
    for (int i = 0; i < 4; ++i) size |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
    if (pos + 8 + size > bytes.size()) break;
    pos += 8 + size;
    ends.push_back(pos);
  }
  return ends;
}

// A run read from a journal, written again as one journal, reads back the same.
void CheckWritesBack(const JournalState& state) {
  const JournalContents reread = ReadExactly(EncodeJournal(state, 0));
  FUZZ_CHECK(!reread.bad && !reread.tornTail && reread.state == state,
             "the run read does not write back: " + std::to_string(state.rows.size()) + " rows, next picture " +
                 std::to_string(state.pictureNumber) + (reread.bad ? ", set aside" : ""));
}

void FuzzFile(FuzzInput& input, const std::string& file) {
  const JournalContents contents = ReadExactly(file);
  if (contents.bad) {
    FUZZ_CHECK(contents.records == 0 && contents.state == JournalState{}, "a journal set aside still gave records");
    return;
  }
  FUZZ_CHECK(!(contents.damaged && contents.tornTail), "damaged and torn at once");
  if (contents.records == 0) return;
  CheckWritesBack(contents.state);

  std::vector<std::size_t> ends = RecordEnds(file);
  if (ends.size() > contents.records) ends.resize(contents.records);
  const std::size_t limit = ends.back();
  CheckCut(file, ends, input.Word() % (limit + 1));
}

void FuzzWritten(FuzzInput& input) {
  std::string bytes = EncodeJournalHeader();
  std::vector<std::size_t> ends;
  std::uint16_t judges = 3;
  // The last four bytes choose the cut and the damage.
  while (input.Remaining() > 4 && ends.size() < 64) {
    bytes += EncodeJournalRecord(ReadRecord(input, judges));
    ends.push_back(bytes.size());
  }
  const JournalContents whole = ReadExactly(bytes);
  // Records that do not fit together (a revoke with no row, a row with other cells) are damage.
  if (whole.bad || whole.damaged) return;
  FUZZ_CHECK(whole.records == ends.size() && !whole.tornTail, "a whole journal did not read whole");
  if (whole.records > 0) CheckWritesBack(whole.state);
  CheckCut(bytes, ends, input.Word() % (bytes.size() + 1));

  const std::size_t at = input.Word() % bytes.size();
  std::string damaged = bytes;
  damaged[at] = static_cast<char>(damaged[at] ^ 0xA5);
  const JournalContents read = ReadExactly(damaged);
  // Damage in any record but the last is never taken for an append cut short: its votes would go
  // without a word.
  if (at >= EncodeJournalHeader().size() && ends.size() >= 2 && at < ends[ends.size() - 2])
    FUZZ_CHECK(read.bad || read.damaged, "damage before the last record read as a torn tail, at " + std::to_string(at));
  if (read.bad) return;
  FUZZ_CHECK(read.records <= ends.size(), "a damaged journal gave more records than were written");
  FUZZ_CHECK(read.state == ReadPrefix(bytes, ends, read.records).state,
             "a damaged journal gave records that were not written, damage at " + std::to_string(at));
}

}  // namespace
}  // namespace jurex::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace jurex::fuzz;
  if (size == 0) {
    const jurex::JournalContents empty = ReadExactly(std::string());
    FUZZ_CHECK(!empty.bad && empty.records == 0, "an empty journal");
    return 0;
  }
  FuzzInput input(data + 1, size - 1);
  if ((data[0] & 1) == 0) {
    // The file is the input after the mode byte; its last two bytes also choose the cut.
    const std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
    FuzzInput cut(data + (size >= 3 ? size - 2 : size), size >= 3 ? 2 : 0);
    FuzzFile(cut, file);
  } else {
    FuzzWritten(input);
  }
  return 0;
}
