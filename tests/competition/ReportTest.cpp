// The results of an evening of twelve entries in two categories, with a tie across the third place
// in one decided by a tie-break round, the awards given, the acceptances at half of each category
// and one score corrected: the results file exact, and the report's HTML and PDF (the PDF read back
// as text by pdftotext from poppler-utils); in German the report is translated, the results file not.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <cstring>

#include "competition/CompetitionTexts.h"
#include "competition/ReportDocument.h"
#include "competition/ResultsFile.h"
#include "competition/Standings.h"
#include "core/Texts.h"
#include "tests/competition/CompetitionFixture.h"
#include "tests/competition/EveningOfTwelve.h"
#include "tests/competition/TestPictures.h"
#include "tests/support/QtTestApp.h"

namespace jurex::test {
namespace {

class EveningReport : public CompetitionFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    const EntryList list = TwelveEntryList(dir.path().toStdString());
    for (std::size_t i = 0; i < list.entries.size(); ++i)
      ASSERT_TRUE(WriteSolidPicture(QString::fromStdString(list.entries[i].path),
                                    QColor::fromHsv(static_cast<int>(i) * 30, 200, 220), QSize(300, 200)));
    ASSERT_TRUE(competition.Open(list, ListedOrder(list.entries.size())));
    StartVoting(Settings(3));
    bool first = true;
    for (const TwelveEntry& e : TwelveEntries()) {
      if (!first) Space();
      first = false;
      Vote(std::to_string(e.votes[0]), std::to_string(e.votes[1]), std::to_string(e.votes[2]));
    }
    // The tie across the third place in Open, voted again.
    const std::vector<EntryIndex> tied = TiedAcrossCutoff(ComputeStandings(competition), "Open", 3);
    ASSERT_EQ(tied, (std::vector<EntryIndex>{1, 3}));
    ASSERT_EQ(competition.StartRound("Open", 3, tied), 1u);
    for (const std::array<int, 3>& v : {kRoundVoteE2, kRoundVoteE4}) {
      Space();
      Vote(std::to_string(v[0]), std::to_string(v[1]), std::to_string(v[2]));
    }
    ResultChoices choices = AwardsByRank(ComputeStandings(competition), competition.Choices());
    choices.acceptance = {AcceptanceRule::Kind::kRate, 50, 0};
    choices.name = "Spring Salon";
    choices.judgeNames = {"Mary Hale", "Tom Reed", "Sue Park"};
    competition.SetChoices(choices);
    ASSERT_TRUE(competition.Correct(10, CorrectedE11(), kCorrectionReason, 1796818500));
  }

  ReportOptions Options() const {
    ReportOptions options;
    options.date = "14 December 2026";
    options.numJudges = 3;
    options.timeText = [](std::int64_t time) { return "t" + std::to_string(time); };
    return options;
  }

  // The PDF as pdftotext reads it, its layout kept.
  std::string PdfText(const QByteArray& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
      ADD_FAILURE() << "pdftotext is missing: install poppler-utils (scripts/setup.sh)";
      return {};
    }
    QFile file(dir.filePath("report.pdf"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    file.close();
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), file.fileName(), QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
  }

  QApplication& app = testing::QtTestApp();
  QTemporaryDir dir;
};

TEST_F(EveningReport, TheResultsFileIsExact) {
  EXPECT_EQ(ResultsFileContent(competition, 3), test::kTwelveResultsFile);
}

TEST_F(EveningReport, TheHtmlEscapesTheListsTextsAndCarriesItsThumbnails) {
  const ReportFiles files = MakeReport(competition, ComputeStandings(competition), Options());
  const std::string html = files.html.toStdString();
  EXPECT_NE(html.find("<title>Spring Salon - Results</title>"), std::string::npos);
  EXPECT_NE(html.find("<td>Fern &lt;in&gt; Rain</td>"), std::string::npos);
  EXPECT_NE(html.find("<td>Moss &amp; Stone</td>"), std::string::npos);
  EXPECT_NE(html.find("<td>Cy &quot;C&quot; Dee</td>"), std::string::npos);
  EXPECT_EQ(html.find("<in>"), std::string::npos);
  std::size_t thumbnails = 0;
  for (std::size_t at = html.find("src=\"data:image/jpeg;base64,"); at != std::string::npos;
       at = html.find("src=\"data:image/jpeg;base64,", at + 1))
    ++thumbnails;
  EXPECT_EQ(thumbnails, 12u) << "one thumbnail for each entry ranked";
  EXPECT_NE(html.find("width=\"72\" height=\"48\""), std::string::npos) << "3:2 pictures in a 72 x 48 box";
}

TEST_F(EveningReport, ThePdfReadsBackAsTheResults) {
  const ReportFiles files = MakeReport(competition, ComputeStandings(competition), Options());
  ASSERT_TRUE(files.pdf.startsWith("%PDF-"));
  const std::string text = PdfText(files.pdf);
  // With JUREX_REPORT_OUT set to a folder, the report and its text are kept there to be looked at.
  if (const char* keep = std::getenv("JUREX_REPORT_OUT")) {
    for (const auto& [name, bytes] : {std::pair{"report.pdf", files.pdf}, std::pair{"report.html", files.html},
                                      std::pair{"report.txt", QByteArray::fromStdString(text)}}) {
      QFile out(QDir(keep).filePath(name));
      if (out.open(QIODevice::WriteOnly)) out.write(bytes);
    }
  }
  // The lines of the text with the runs of blanks in them made one; a page starts with a form feed.
  std::vector<std::string> lines;
  for (const QString& line : QString::fromStdString(text).split('\n')) lines.push_back(line.simplified().toStdString());
  const auto has = [&lines](const std::string& wanted) {
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
  };
  EXPECT_TRUE(has("Spring Salon - Results"));
  EXPECT_TRUE(has("Date: 14 December 2026 Judges: J1 Mary Hale, J2 Tom Reed, J3 Sue Park Entries: 12 entries in 2 "
                  "categories"));
  EXPECT_TRUE(has("Acceptances: 3 of 6 (50 %), threshold 7.3"));
  EXPECT_TRUE(has("Rank Entry Title Author Club Score J1 J2 J3 Tie-break Award Accepted"));
  for (const ReportRow& row : kTwelveReportRows) {
    const bool found = std::any_of(lines.begin(), lines.end(), [&row](const std::string& line) {
      return line.rfind(row.start, 0) == 0 && line.size() > std::strlen(row.end) &&
             line.compare(line.size() - std::strlen(row.end), std::string::npos, row.end) == 0;
    });
    EXPECT_TRUE(found) << row.start << "..." << row.end;
  }
  // The corrected score, marked; each category on a page of its own.
  EXPECT_NE(text.find("6.0\n"), std::string::npos);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("corrected") != std::string::npos; }));
  EXPECT_NE(text.find("\fNature\n"), std::string::npos);
  // The totals of authors and clubs, every entry ranked together, the round and the trail.
  for (const char* line : {"Ann Lee 2 14.7 1 1st", "Bo Ng 2 12.6 1 3rd", "Camera Club 3 22.7 2 1st, 2nd",
                           "Photo Society 3 19.9 1 3rd, HC", "Cy \"C\" Dee 2 15.0 1 1st", "Photo Society 3 21.0 2 2nd, 3rd",
                           "1 E7 Heron Cy \"C\" Dee Nature 9.0 1st", "=5 E2 Forest Bo Ng Open 7.3 3rd",
                           "12 E6 Ember Bo Ng Open 5.3",
                           "Round 1, Open, across place 3: E2 \"Forest\" 8.0 and E4 \"Dunes\" 7.0",
                           "t1796818500 E11 Lichen 5.0 (5, 5, 5) 6.0 (5, 8, 5) J2 keyed 5 for 8"})
    EXPECT_TRUE(has(line)) << line;
}

TEST_F(EveningReport, HiddenJudgesScoresStayOutOfTheReport) {
  ReportOptions options = Options();
  options.hideJudgesScores = true;
  const std::string html = ReportHtml(competition, ComputeStandings(competition), options);
  EXPECT_EQ(html.find("<th>J1</th>"), std::string::npos);
  EXPECT_NE(html.find("<td>5.0</td><td>6.0</td><td>J2 keyed 5 for 8</td>"), std::string::npos);
}

// The German translation as the build makes it, installed for the Qt-free texts too while it lives.
class InGerman {
 public:
  InGerman() {
    loaded_ = german_.load(QStringLiteral(JUREX_TRANSLATIONS_DIR "/jurex_de.qm"));
    QCoreApplication::installTranslator(&german_);
    SetTranslator([](const char* context, const char* text, const char* disambiguation, int n) {
      return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
    });
  }
  ~InGerman() {
    SetTranslator(nullptr);
    QCoreApplication::removeTranslator(&german_);
  }
  bool Loaded() const { return loaded_; }

 private:
  QTranslator german_;
  bool loaded_ = false;
};

// The report is read by people and speaks the operator's language; the results file is read by
// programs and keeps its English column names and values.
TEST_F(EveningReport, InGermanTheReportIsGermanButTheResultsFileIsNot) {
  const std::string english = ResultsFileContent(competition, 3);
  const InGerman german;
  ASSERT_TRUE(german.Loaded());
  EXPECT_EQ(ResultsFileContent(competition, 3), english);
  const std::string html = ReportHtml(competition, ComputeStandings(competition), Options());
  for (const char* wanted :
       {"<title>Spring Salon - Ergebnisse</title>", "<b>Juroren:</b> J1 Mary Hale", "12 Beiträge in 2 Kategorien",
        "<p>Annahmen: 3 von 6 (50 %), Schwelle 7.3</p>", "<th width=\"34\">Rang</th>", "<th width=\"54\">Stechen</th>",
        "<td>Ja</td>", "<h2>Stechrunden</h2>",
        "<p>Runde 1, Open, über Platz 3: E2 &quot;Forest&quot; 8.0 und E4 &quot;Dunes&quot; 7.0</p>",
        "<span class=\"muted\">korrigiert</span>"})
    EXPECT_NE(html.find(wanted), std::string::npos) << wanted;
  EXPECT_EQ(texts::report::EntriesSummary(1, 1), "1 Beitrag in 1 Kategorie");
  EXPECT_EQ(DefaultResultChoices().awardNames,
            (std::vector<std::string>{"1. Preis", "2. Preis", "3. Preis", "Anerkennung"}));
  EXPECT_EQ(texts::ProblemLine(4, texts::NoTitle("E4")), "Zeile 4: Beitrag E4 hat keinen Titel.");
}

}  // namespace
}  // namespace jurex::test
