#pragma once
// The printable report of the evening as HTML: the competition's name, the date, the judges; per
// category the ranked entries with thumbnails, scores (the judges' too), tie-break scores, awards and
// acceptances, the entries not voted, the acceptance figures, the totals of each author and club;
// every entry ranked together when there are several categories; the tie-break rounds; and the trail
// of corrections. The same HTML is the HTML file and, laid out by Qt's text document, the PDF. Every
// text from the entry list is escaped. Free of Qt.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "competition/Competition.h"
#include "competition/Standings.h"

namespace jurex {

// A thumbnail in the report: where the picture is (a data: URI, or the name of a resource of the
// document) and its size in pixels.
struct ReportPicture {
  std::string src;
  int width = 0;
  int height = 0;
};

struct ReportOptions {
  std::string date;  // the evening's date, as the report shows it
  std::uint16_t numJudges = 3;
  bool hideJudgesScores = false;  // the correction trail then shows the scores without the judges'
  // An entry's thumbnail; none (an empty src) leaves the cell empty. No wider than thumbnailWidth.
  std::function<ReportPicture(EntryIndex)> thumbnail;
  int thumbnailWidth = 72;
  // A correction's time (seconds since 1970), as the report shows it.
  std::function<std::string(std::int64_t)> timeText;
};

std::string ReportHtml(const Competition& competition, const Standings& standings, const ReportOptions& options);

// The text with &, <, > and " written as entities.
std::string EscapeHtml(std::string_view text);

}  // namespace jurex
