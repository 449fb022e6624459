// The operator's guide (html/index.htm) against the program: every text of the program it quotes
// (marked class="ui", its variable parts <var>) is a text of the program's sources, every picture
// it shows is there and every picture there is shown, and it says where the log is as the program
// puts it.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/LogFile.h"

// The build names the project's folder (tests/platform/CMakeLists.txt); a compile without it (the
// Windows syntax check) takes the working folder.
#ifndef JUREX_SOURCE_DIR
#define JUREX_SOURCE_DIR "."
#endif

namespace jurex {
namespace {

QString SourceFile(const QString& relative) { return QDir(QStringLiteral(JUREX_SOURCE_DIR)).filePath(relative); }

QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString Normalised(const QString& text) { return text.simplified(); }

// "R e s e t   V o t i n g   (s p a c e   b a r)" as the window shows it: "Reset Voting (space
// bar)". Empty when text is not spaced out letter by letter (a blank between letters, three between
// words; punctuation may stick to a letter).
QString LetterSpacedUndone(const QString& text) {
  const QStringList pieces = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (pieces.size() < 4 || !text.contains(QStringLiteral("   "))) return {};
  for (const QString& piece : pieces)
    if (piece.size() > 2) return {};
  QString undone;
  for (const QString& word : text.split(QStringLiteral("   "), Qt::SkipEmptyParts)) {
    if (!undone.isEmpty()) undone += QLatin1Char(' ');
    undone += QString(word).remove(QLatin1Char(' '));
  }
  return undone;
}

// "Open Entry &List..." as the menu shows it: "Open Entry List..." (the letter after "&" is the
// item's key; "&&" is an "&" shown).
QString AcceleratorsUndone(const QString& text) {
  QString undone;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    undone += text[i];
  }
  return undone;
}

// The string literals of one C++ source, adjacent ones joined as the compiler joins them, escapes
// read; comments and character literals are passed over.
QStringList StringLiterals(const QString& source) {
  QStringList literals;
  QString current;
  bool inLiteral = false;  // a literal was read and may be continued by the next
  const auto flush = [&] {
    if (inLiteral) literals << current;
    current.clear();
    inLiteral = false;
  };
  const int n = static_cast<int>(source.size());
  for (int i = 0; i < n;) {
    const QChar c = source[i];
    if (c == '/' && i + 1 < n && source[i + 1] == '/') {
      while (i < n && source[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
      const int end = static_cast<int>(source.indexOf(QStringLiteral("*/"), i + 2));
      i = end < 0 ? n : end + 2;
    } else if (c == 'R' && i + 1 < n && source[i + 1] == '"' && (i == 0 || !source[i - 1].isLetterOrNumber())) {
      const int open = static_cast<int>(source.indexOf('(', i + 2));
      const QString close = ')' + source.mid(i + 2, open - i - 2) + '"';
      const int end = static_cast<int>(source.indexOf(close, open + 1));
      current += source.mid(open + 1, end - open - 1);
      inLiteral = true;
      i = end + static_cast<int>(close.size());
    } else if (c == '"') {
      for (++i; i < n && source[i] != '"'; ++i) {
        if (source[i] == '\\' && i + 1 < n) {
          const QChar e = source[++i];
          current += e == 'n' ? QChar('\n') : e == 't' ? QChar('\t') : e;
        } else {
          current += source[i];
        }
      }
      ++i;
      inLiteral = true;
    } else if (c == '\'') {
      for (++i; i < n && source[i] != '\''; ++i)
        if (source[i] == '\\') ++i;
      ++i;
      flush();
    } else {
      if (!c.isSpace()) flush();
      ++i;
    }
  }
  flush();
  return literals;
}

// Every text of the program: the string literals of its sources, whitespace made single blanks,
// letter-spaced captions and menu items with their keys also as they read; and the judges' phone
// page (its HTML and script, served as they are) whole.
QStringList ProgramTexts() {
  QStringList texts;
  for (const char* folder : {"app", "competition", "core", "history", "platform", "res", "settings", "ui"}) {
    QDirIterator it(SourceFile(folder), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      for (const QString& literal : StringLiterals(ReadText(it.next()))) {
        texts << Normalised(literal);
        const QString undone = LetterSpacedUndone(literal);
        if (!undone.isEmpty()) texts << undone;
        if (literal.contains('&')) texts << Normalised(AcceleratorsUndone(literal));
      }
    }
  }
  QDirIterator page(SourceFile("platform/web/page"), {"*.html", "*.js"}, QDir::Files);
  while (page.hasNext()) texts << Normalised(ReadText(page.next()));
  return texts;
}

QString HtmlDecoded(QString text) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "},
      {"&hellip;", "\u2026"}, {"&mdash;", "\u2014"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : kEntities) text.replace(QString::fromLatin1(entity), QString::fromUtf8(character));
  return text;
}

struct Quote {
  QString shown;              // as the reader sees it, <var> parts included
  QStringList fixedParts;     // the parts between the <var> parts
};

std::vector<Quote> QuotedTexts(const QString& page) {
  static const QRegularExpression marked(QStringLiteral("<(\\w+) class=\"ui\">(.*?)</\\1>"),
                                         QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression variable(QStringLiteral("<var>.*?</var>"));
  std::vector<Quote> quotes;
  for (auto it = marked.globalMatch(page); it.hasNext();) {
    const QString inner = it.next().captured(2);
    Quote quote;
    quote.shown = Normalised(HtmlDecoded(QString(inner).remove(QRegularExpression(QStringLiteral("</?var>")))));
    for (const QString& part : inner.split(variable)) {
      const QString fixed = Normalised(HtmlDecoded(part));
      if (!fixed.isEmpty()) quote.fixedParts << fixed;
    }
    quotes.push_back(quote);
  }
  return quotes;
}

TEST(HelpPageTexts, EveryCaptionAndStatusTextQuotedIsAProgramText) {
  const QString page = ReadText(SourceFile("html/index.htm"));
  ASSERT_FALSE(page.isEmpty());
  const std::vector<Quote> quotes = QuotedTexts(page);
  // The guide quotes the program throughout; a handful would mean the marks went missing.
  ASSERT_GT(quotes.size(), 50u);
  const QStringList texts = ProgramTexts();
  ASSERT_GT(texts.size(), 500);
  for (const Quote& quote : quotes) {
    EXPECT_FALSE(quote.shown.contains('<')) << "markup inside a quote: " << quote.shown.toStdString();
    for (const QString& part : quote.fixedParts) {
      const bool found = std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(part); });
      EXPECT_TRUE(found) << "the guide quotes \"" << quote.shown.toStdString() << "\", but \"" << part.toStdString()
                         << "\" is no text of the program";
    }
  }
}

TEST(HelpPageTexts, TheCheckMissesTextsTheProgramHasNot) {
  // The check above, against texts the program has not: each must be missed.
  const QStringList texts = ProgramTexts();
  for (const char* invented : {"Reset This Vote Now", "Judge keypad disconnected", "Press Judge Keypad Now"}) {
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(invented); }))
        << invented;
  }
  EXPECT_EQ(LetterSpacedUndone("R e s e t   T h i s   V o t e   (s p a c e   b a r)").toStdString(),
            "Reset This Vote (space bar)");
  EXPECT_TRUE(LetterSpacedUndone("Setup Keypads").isEmpty());
  EXPECT_EQ(AcceleratorsUndone("Open Entry &List...").toStdString(), "Open Entry List...");
  EXPECT_EQ(AcceleratorsUndone("Save && Exit").toStdString(), "Save & Exit");
  EXPECT_TRUE(LetterSpacedUndone("1 - 10   or 1 - 100").isEmpty());
  EXPECT_EQ(StringLiterals("a = \"one \" /* x */ \"two\\n\"; c = '\"'; // \"not\"\nb = R\"(raw\"s)\";"),
            (QStringList{"one two\n", "raw\"s"}));
}

TEST(HelpPageTexts, EveryPictureIsThereAndEveryPictureThereIsShown) {
  const QString page = ReadText(SourceFile("html/index.htm"));
  static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\" alt=\"([^\"]*)\">"));
  QSet<QString> shown;
  for (auto it = image.globalMatch(page); it.hasNext();) {
    const auto match = it.next();
    const QString file = match.captured(1);
    EXPECT_TRUE(QFile::exists(SourceFile("html/" + file))) << file.toStdString();
    EXPECT_FALSE(match.captured(2).isEmpty()) << file.toStdString() << " has no alt text";
    shown.insert(file);
  }
  EXPECT_EQ(page.count(QStringLiteral("<img")), shown.size()) << "an <img> not written as src then alt";
  const QStringList there = QDir(SourceFile("html/images")).entryList({"*.png"}, QDir::Files);
  ASSERT_FALSE(there.isEmpty());
  for (const QString& file : there) EXPECT_TRUE(shown.contains("images/" + file)) << file.toStdString() << " is not shown";
}

TEST(HelpPageTexts, TheLogIsWhereTheGuideSays) {
  const QString page = ReadText(SourceFile("html/index.htm"));
  const QString file = QDir(StateLogFolder("", "~")).filePath("jurex.log");
  EXPECT_TRUE(page.contains("<code>" + file + "</code>")) << file.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("%1 KB").arg(RotatingLogFile::kDefaultMaxBytes / 1024)));
  EXPECT_TRUE(page.contains(QStringLiteral("jurex.log.%1").arg(RotatingLogFile::kDefaultKept)));
}

}  // namespace
}  // namespace jurex
