/*
 * Builds the report's HTML as one string through the Html builder, which escapes every text it is
 * handed while tags and fixed markup go in raw. ReportHtml writes the head with the inline
 * stylesheet and a summary paragraph. For each category it then writes the acceptance figures,
 * RankedTable, the entries not voted and the author and club TotalsTable, and after the categories
 * the overall ranking, the tie-break rounds and the corrections trail. Thumbnails and time texts
 * come from callbacks in ReportOptions. Without a thumbnail callback the picture cells stay empty,
 * and without a time callback times are written as plain seconds.
 */
#include "competition/ReportHtml.h"

#include <algorithm>

#include "competition/CompetitionTexts.h"
#include "core/NumberFormat.h"
#include "history/HistoryLines.h"

namespace jurex {
namespace {

namespace rt = texts::report;

// The .next class puts a page break before every category heading except the first and before the
// overall heading, so each starts a new printed page. The .n class right-aligns the number cells
// and keeps them on one line.
constexpr const char* kStyle =
    "body { font-family: 'DejaVu Sans', Arial, sans-serif; font-size: 9pt; color: #202020; }\n"
    "h1 { font-size: 17pt; margin-bottom: 4px; }\n"
    "h2 { font-size: 13pt; margin-top: 16px; margin-bottom: 4px; }\n"
    "h3 { font-size: 10pt; margin-top: 12px; margin-bottom: 3px; }\n"
    "table { border-collapse: collapse; margin-bottom: 6px; font-size: 8pt; }\n"
    "th { background-color: #e2e2e2; text-align: left; font-weight: bold; white-space: nowrap; }\n"
    "td, th { border: 1px solid #b0b0b0; padding: 3px; vertical-align: middle; }\n"
    ".n { text-align: right; white-space: nowrap; }\n"
    ".award { color: #7a5c00; font-weight: bold; }\n"
    ".muted { color: #707070; }\n"
    ".next { page-break-before: always; }\n";

// Each call appends to out_ and returns *this so that calls chain. Text, Element and Row escape
// their text, but Raw, Open and Close do not, so tag and class names must be fixed strings and
// never texts from the entry list.
class Html {
 public:
  Html& Raw(std::string_view text) {
    out_ += text;
    return *this;
  }
  Html& Text(std::string_view text) {
    out_ += EscapeHtml(text);
    return *this;
  }
  // <tag class="...">text</tag>
  Html& Element(const char* tag, std::string_view text, const char* cls = nullptr) {
    Open(tag, cls);
    Text(text);
    return Close(tag);
  }
  Html& Open(const char* tag, const char* cls = nullptr) {
    out_ += '<';
    out_ += tag;
    // A null cls writes the bare tag with no class attribute.
    if (cls) {
      out_ += " class=\"";
      out_ += cls;
      out_ += '"';
    }
    out_ += '>';
    return *this;
  }
  Html& Close(const char* tag) {
    out_ += "</";
    out_ += tag;
    out_ += ">";
    return *this;
  }
  // Every cell goes through Element, so it is escaped. Header rows pass "th" as the tag.
  Html& Row(const std::vector<std::string>& cells, const char* tag = "td") {
    Open("tr");
    for (const std::string& cell : cells) Element(tag, cell);
    return Close("tr").Raw("\n");
  }
  // Returns a reference, so ReportHtml can move the finished string out instead of copying it. The
  // builder is left empty afterwards.
  std::string& Bytes() { return out_; }

 private:
  std::string out_;
};

// Entries with an empty category name are grouped and shown under texts::NoCategory().
std::string CategoryName(const std::string& name) { return name.empty() ? texts::NoCategory() : name; }

// The separator goes only between items: {"8", "7"} with " / " gives "8 / 7", one item gives that
// item, and an empty list gives "".
std::string Joined(const std::vector<std::string>& items, const char* separator) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : separator) + items[i];
  return text;
}

// For id "12" and title Sunset this gives 12 "Sunset". Callers escape the label when they write
// it.
std::string EntryLabel(const Entry& entry) { return entry.id + " \"" + entry.title + "\""; }

// Writes nothing, leaving the cell empty, when there is no thumbnail callback or it returns an
// empty src. The src goes through Text, so a quote in it cannot end the attribute.
void Picture(Html& html, const ReportOptions& options, EntryIndex entry) {
  if (!options.thumbnail) return;
  const ReportPicture picture = options.thumbnail(entry);
  if (picture.src.empty()) return;
  html.Raw("<img src=\"").Text(picture.src).Raw("\" width=\"" + std::to_string(picture.width) + "\" height=\"" +
                                                std::to_string(picture.height) + "\" alt=\"\">");
}

// The header row is built from heads and each entry row cell by cell. Both use the same conditions
// (judges, tieBreaks, accepting) in the same order, and any change to one must be made to the
// other or the columns shift.
void RankedTable(Html& html, const Competition& competition, const CategoryStanding& category,
                 const ReportOptions& options, bool tieBreaks, bool accepting) {
  // Hidden judges' scores are left out of the report too.
  const std::size_t judges = options.hideJudgesScores ? 0 : static_cast<std::size_t>(JudgesInUse(options.numJudges));
  html.Raw("<table cellspacing=\"0\" cellpadding=\"3\">\n<tr>");
  // The columns of numbers and short texts get a width of their own; the list's texts the rest.
  struct Head {
    std::string text;
    int width;  // pixels; 0: what is left
  };
  // The thumbnail column is 8 pixels wider than thumbnailWidth: the default of 72 gives 80.
  // Columns with width 0 get a bare th with no width (see the loop below).
  std::vector<Head> heads{{rt::Rank(), 34}, {"", options.thumbnailWidth + 8}, {rt::Entry(), 36}, {rt::TitleColumn(), 0},
                          {rt::Author(), 0}, {rt::Club(), 0}, {rt::Score(), 38}};
  // One 22-pixel column per judge shown, so three judges add three columns and hidden scores add
  // none.
  for (std::size_t k = 1; k <= judges; ++k) heads.push_back({rt::Judge(static_cast<int>(k)), 22});
  if (tieBreaks) heads.push_back({rt::TieBreak(), 54});
  heads.push_back({rt::Award(), 44});
  if (accepting) heads.push_back({rt::Accepted(), 56});
  for (const Head& head : heads) {
    html.Raw(head.width > 0 ? "<th width=\"" + std::to_string(head.width) + "\">" : std::string("<th>"));
    html.Text(head.text).Close("th");
  }
  html.Raw("</tr>\n");
  for (const EntryStanding& s : category.ranked) {
    const Entry& e = competition.List().entries[s.entry];
    // After the rank cell, the thumbnail cell is opened here and closed after Picture has filled
    // it or left it empty.
    html.Open("tr").Element("td", s.rank, "n").Open("td");
    Picture(html, options, s.entry);
    html.Close("td").Element("td", e.id).Element("td", e.title).Element("td", e.author).Element("td", e.club);
    html.Open("td", "n").Text(s.score);
    // A corrected score gets a muted note on a line of its own under the number.
    if (s.corrected) html.Raw("<br>").Element("span", rt::Corrected(), "muted");
    html.Close("td");
    // A judge with no stored score gets an empty cell, which keeps the row aligned with the
    // header.
    for (std::size_t k = 0; k < judges; ++k) html.Element("td", k < s.judges.size() ? s.judges[k] : "", "n");
    if (tieBreaks) html.Element("td", Joined(s.tieBreaks, " / "), "n");
    html.Element("td", s.award, "award");
    if (accepting) html.Element("td", s.accepted ? texts::Accepted() : "");
    html.Close("tr").Raw("\n");
  }
  html.Raw("</table>\n");
}

// With no totals, for example when no entry of the category has a club, neither the heading nor
// the table is written.
void TotalsTable(Html& html, const char* heading, const std::string& nameHead, const std::vector<Total>& totals) {
  if (totals.empty()) return;
  html.Element("h3", heading);
  html.Raw("<table cellspacing=\"0\" cellpadding=\"3\">\n");
  html.Row({nameHead, rt::Entries(), rt::Total(), rt::Accepted(), rt::Awards()}, "th");
  for (const Total& t : totals) {
    html.Open("tr").Element("td", t.name).Element("td", std::to_string(t.entries), "n").Element("td", t.total, "n");
    html.Element("td", std::to_string(t.accepted), "n").Element("td", Joined(t.awards, ", ")).Close("tr").Raw("\n");
  }
  html.Raw("</table>\n");
}

// "23" with {"8", "7", "8"} gives "23 (8, 7, 8)". An empty list gives the score alone, which is
// how the corrections trail drops hidden judges' scores.
std::string ScoreWithJudges(const std::string& score, const std::vector<std::string>& judges) {
  return judges.empty() ? score : score + " (" + Joined(judges, ", ") + ")";
}

}  // namespace

// Works byte by byte, so UTF-8 sequences pass unchanged: none of their bytes equals one of these
// four ASCII characters. Single quotes are not replaced, and attributes are always written in
// double quotes. The reserve is only a lower bound, because each replacement grows the text.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string ReportHtml(const Competition& competition, const Standings& standings, const ReportOptions& options) {
  const ResultChoices& choices = competition.Choices();
  const std::vector<Entry>& entries = competition.List().entries;
  // Acceptance figures and the Accepted column appear only when a rule other than kNone is chosen.
  const bool accepting = choices.acceptance.kind != AcceptanceRule::Kind::kNone;
  // tieBreakColumns is the maximum over all categories, so one tie-break anywhere adds the column
  // to every category's table.
  const bool tieBreaks = standings.tieBreakColumns > 0;
  Html html;
  html.Raw("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n<title>")
      .Text(rt::Title(choices.name))
      .Raw("</title>\n<style>\n")
      .Raw(kStyle)
      .Raw("</style></head>\n<body>\n");
  html.Element("h1", rt::Title(choices.name));

  // Each judge label is rt::Judge(k), followed by the judge's name when judgeNames has a non-empty
  // one at that index.
  std::vector<std::string> judges;
  const int inUse = JudgesInUse(options.numJudges);
  for (int k = 1; k <= inUse; ++k) {
    std::string judge = rt::Judge(k);
    const std::size_t i = static_cast<std::size_t>(k - 1);
    if (i < choices.judgeNames.size() && !choices.judgeNames[i].empty()) judge += " " + choices.judgeNames[i];
    judges.push_back(judge);
  }
  html.Open("p")
      .Element("b", rt::Date() + ":")
      .Raw(" ")
      .Text(options.date)
      .Raw(" &nbsp; ")
      .Element("b", rt::Judges() + ":")
      .Raw(" ")
      .Text(Joined(judges, ", "))
      .Raw(" &nbsp; ")
      .Element("b", rt::Entries() + ":")
      .Raw(" ")
      .Text(rt::EntriesSummary(entries.size(), standings.categories.size()))
      .Close("p")
      .Raw("\n");

  // The first category heading gets no "next" class, so the report's first page does not break
  // before it.
  bool first = true;
  for (const CategoryStanding& category : standings.categories) {
    html.Element("h2", rt::Category(CategoryName(category.name)), first ? nullptr : "next").Raw("\n");
    first = false;
    if (accepting) {
      const Acceptance& a = category.acceptance;
      // The threshold is shown with as many decimals as the longest fraction among the category's
      // scores. Scores "22.5" and "23.25" give 2, so a threshold of 22.5 prints as "22.50". With
      // no point in any score it is 0.
      int decimals = 0;
      for (const EntryStanding& s : category.ranked)
        if (const std::size_t point = s.score.find('.'); point != std::string::npos)
          decimals = std::max(decimals, static_cast<int>(s.score.size() - point - 1));
      // When there is no threshold, an empty text is passed in its place.
      html.Element("p", rt::AcceptanceFigures(a.threshold ? FormatFixed(*a.threshold, decimals) : "", a.count, a.ranked,
                                              a.RatePercent()));
      if (!a.tiedAtLine.empty()) {
        std::vector<std::string> tied;
        for (EntryIndex entry : a.tiedAtLine) tied.push_back(EntryLabel(entries[entry]));
        html.Element("p", rt::AcceptanceLineTied(tied), "muted");
      }
    }
    RankedTable(html, competition, category, options, tieBreaks, accepting);
    // Entries of the category without a result are listed by label after the table.
    if (!category.unscored.empty()) {
      std::vector<std::string> unscored;
      for (EntryIndex entry : category.unscored) unscored.push_back(EntryLabel(entries[entry]));
      html.Open("p", "muted").Element("b", rt::NotVoted() + ":").Raw(" ").Text(Joined(unscored, ", ")).Close("p");
    }
    TotalsTable(html, rt::Authors().c_str(), rt::Author(), category.authors);
    TotalsTable(html, rt::Clubs().c_str(), rt::Club(), category.clubs);
  }

  // The overall ranking is written only when there are at least two categories and at least one
  // entry is ranked.
  if (standings.categories.size() > 1 && !standings.overall.empty()) {
    html.Element("h2", rt::Overall(), "next").Raw("\n");
    html.Raw("<table cellspacing=\"0\" cellpadding=\"3\">\n");
    html.Row({rt::Rank(), rt::Entry(), rt::TitleColumn(), rt::Author(), rt::CategoryColumn(), rt::Score(),
              rt::Award()},
             "th");
    for (const EntryStanding& s : standings.overall) {
      const Entry& e = entries[s.entry];
      html.Row({s.rank, e.id, e.title, e.author, CategoryName(e.category), s.score, s.award});
    }
    html.Raw("</table>\n");
  }

  if (!competition.Rounds().empty()) {
    html.Element("h2", rt::Rounds()).Raw("\n");
    for (std::size_t r = 0; r < competition.Rounds().size(); ++r) {
      const TieBreakRound& round = competition.Rounds()[r];
      std::vector<std::string> voted;
      for (EntryIndex entry : round.entries) {
        const VotedRow* vote = competition.RoundResultOf(entry, r + 1);
        // A round's score is the second cell of the entry's vote row in that round. An entry not
        // yet voted, or with a shorter row, shows "-". Rounds are numbered from 1, hence r + 1.
        voted.push_back(EntryLabel(entries[entry]) + " " + (vote && vote->cells.size() > 1 ? vote->cells[1] : "-"));
      }
      html.Element("p", rt::RoundLine(r + 1, CategoryName(round.category), round.cutoff, voted));
    }
  }

  // The corrections heading is always written. With no corrections, a muted line says so.
  html.Element("h2", rt::Corrections()).Raw("\n");
  if (competition.Corrections().empty()) {
    html.Element("p", rt::NoCorrections(), "muted");
  } else {
    const bool hidden = options.hideJudgesScores;
    html.Raw("<table cellspacing=\"0\" cellpadding=\"3\">\n");
    html.Row({rt::Time(), rt::Entry(), rt::TitleColumn(), rt::Before(), rt::After(), rt::Reason()}, "th");
    for (const Correction& c : competition.Corrections()) {
      // A correction points at a history row, and the entry is taken from that row's target.
      const EntryIndex entry = competition.Rows()[c.row].target.entry;
      const Entry& e = entries[entry];
      // Without a timeText callback the raw seconds are written.
      const std::string time = options.timeText ? options.timeText(c.time) : std::to_string(c.time);
      html.Row({time, e.id, e.title, ScoreWithJudges(c.scoreBefore, hidden ? std::vector<std::string>{} : c.judgesBefore),
                ScoreWithJudges(c.scoreAfter, hidden ? std::vector<std::string>{} : c.judgesAfter), c.reason});
    }
    html.Raw("</table>\n");
  }
  html.Raw("</body></html>\n");
  return std::move(html.Bytes());
}

}  // namespace jurex
