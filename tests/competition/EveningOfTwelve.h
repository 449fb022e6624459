#pragma once
// An evening of twelve entries in two categories, played through a real judging core: in Open two
// entries tie at =3 across the third place and a tie-break round decides between them; the awards
// are given by rank, the acceptances are half of each category at most, one score is corrected. The
// report's tests and the end-to-end run share its entries and its votes.
#include <array>
#include <string>
#include <vector>

#include "competition/Entries.h"

namespace jurex::test {

struct TwelveEntry {
  const char* id;
  const char* title;
  const char* author;
  const char* club;
  const char* category;
  std::array<int, 3> votes;  // the three judges' scores
};

// In the running order, which is the list's.
inline const std::array<TwelveEntry, 12>& TwelveEntries() {
  static const std::array<TwelveEntry, 12> entries{{
      {"E1", "Harbour at Dawn", "Ann Lee", "Camera Club", "Open", {9, 9, 8}},     // 8.7  1st
      {"E2", "Forest", "Bo Ng", "Photo Society", "Open", {7, 8, 7}},              // 7.3  =3 -> 3rd
      {"E3", "Tower, Upright", "Cy \"C\" Dee", "Camera Club", "Open", {8, 8, 8}},  // 8.0  2nd
      {"E4", "Dunes", "Di Fox", "Photo Society", "Open", {7, 7, 8}},              // 7.3  =3 -> HC
      {"E5", "Glacier", "Ann Lee", "Camera Club", "Open", {6, 6, 6}},             // 6.0
      {"E6", "Ember", "Bo Ng", "Photo Society", "Open", {5, 6, 5}},               // 5.3
      {"E7", "Heron", "Cy \"C\" Dee", "Camera Club", "Nature", {9, 9, 9}},        // 9.0  1st
      {"E8", "Fern <in> Rain", "Di Fox", "Photo Society", "Nature", {8, 7, 7}},   // 7.3  3rd
      {"E9", "Moss & Stone", "Ann Lee", "Camera Club", "Nature", {6, 7, 6}},      // 6.3  HC
      {"E10", "Otter", "Bo Ng", "Photo Society", "Nature", {8, 8, 7}},            // 7.7  2nd
      {"E11", "Lichen", "Cy \"C\" Dee", "Camera Club", "Nature", {5, 5, 5}},      // 5.0, corrected to 6.0
      {"E12", "Kestrel", "Di Fox", "Photo Society", "Nature", {6, 6, 6}},         // 6.0
  }};
  return entries;
}

// The tie-break round between E2 and E4, and the correction of E11 (J2 keyed 5 for 8).
inline constexpr std::array<int, 3> kRoundVoteE2{8, 8, 8};
inline constexpr std::array<int, 3> kRoundVoteE4{7, 7, 7};
inline const std::vector<std::string>& CorrectedE11() {
  static const std::vector<std::string> judges{"5", "8", "5"};
  return judges;
}
inline constexpr char kCorrectionReason[] = "J2 keyed 5 for 8";

// The results file of the evening: ranks, awards, acceptances and the tie-break scores.
inline constexpr char kTwelveResultsFile[] =
    "Entry,Title,Author,Club,Category,File,Score,J1,J2,J3,Rank,Award,Accepted,Tie-break 1\r\n"
    "E1,Harbour at Dawn,Ann Lee,Camera Club,Open,E1.jpg,8.7,9,9,8,1,1st,Yes,\r\n"
    "E2,Forest,Bo Ng,Photo Society,Open,E2.jpg,7.3,7,8,7,3,3rd,Yes,8.0\r\n"
    "E3,\"Tower, Upright\",\"Cy \"\"C\"\" Dee\",Camera Club,Open,E3.jpg,8.0,8,8,8,2,2nd,Yes,\r\n"
    "E4,Dunes,Di Fox,Photo Society,Open,E4.jpg,7.3,7,7,8,4,HC,No,7.0\r\n"
    "E5,Glacier,Ann Lee,Camera Club,Open,E5.jpg,6.0,6,6,6,5,,No,\r\n"
    "E6,Ember,Bo Ng,Photo Society,Open,E6.jpg,5.3,5,6,5,6,,No,\r\n"
    "E7,Heron,\"Cy \"\"C\"\" Dee\",Camera Club,Nature,E7.jpg,9.0,9,9,9,1,1st,Yes,\r\n"
    "E8,Fern <in> Rain,Di Fox,Photo Society,Nature,E8.jpg,7.3,8,7,7,3,3rd,Yes,\r\n"
    "E9,Moss & Stone,Ann Lee,Camera Club,Nature,E9.jpg,6.3,6,7,6,4,HC,No,\r\n"
    "E10,Otter,Bo Ng,Photo Society,Nature,E10.jpg,7.7,8,8,7,2,2nd,Yes,\r\n"
    "E11,Lichen,\"Cy \"\"C\"\" Dee\",Camera Club,Nature,E11.jpg,6.0,5,8,5,=5,,No,\r\n"
    "E12,Kestrel,Di Fox,Photo Society,Nature,E12.jpg,6.0,6,6,6,=5,,No,\r\n";

// Each ranked entry's row of the report's PDF read back as text (runs of blanks made one): it starts
// with its rank and entry, and (the texts of the list may wrap onto the lines around it) ends with
// its score, the judges', the tie-break score, the award and the acceptance.
struct ReportRow {
  const char* start;
  const char* end;
};
inline constexpr ReportRow kTwelveReportRows[] = {
    {"1 E1 ", " 8.7 9 9 8 1st Yes"}, {"2 E3 ", " 8.0 8 8 8 2nd Yes"},  {"3 E2 ", " 7.3 7 8 7 8.0 3rd Yes"},
    {"4 E4 ", " 7.3 7 7 8 7.0 HC"},  {"5 E5 ", " 6.0 6 6 6"},          {"6 E6 ", " 5.3 5 6 5"},
    {"1 E7 ", " 9.0 9 9 9 1st Yes"}, {"2 E10 ", " 7.7 8 8 7 2nd Yes"}, {"3 E8 ", " 7.3 8 7 7 3rd Yes"},
    {"4 E9 ", " 6.3 6 7 6 HC"},      {"=5 E11 ", " 5 8 5"},            {"=5 E12 ", " 6.0 6 6 6"},
};

// The list as read from a CSV file in folder (paths there), without problems.
inline EntryList TwelveEntryList(const std::string& folder) {
  EntryList list;
  list.source = folder + "/entries.csv";
  list.digest = "twelve";
  std::size_t row = 2;
  for (const TwelveEntry& t : TwelveEntries()) {
    Entry e;
    e.id = t.id;
    e.title = t.title;
    e.author = t.author;
    e.club = t.club;
    e.category = t.category;
    e.file = std::string(t.id) + ".jpg";
    e.path = folder + "/" + e.file;
    e.row = row++;
    list.entries.push_back(e);
  }
  return list;
}

}  // namespace jurex::test
