#include <gtest/gtest.h>

#include <clocale>
#include <string_view>

#include "core/NumberParse.h"

namespace jurex {
namespace {

TEST(NumberParse, ReadsTheLeadingNumberLikeTheCLibrary) {
  struct Case {
    const char* text;
    double asDouble;
    int asInt;
  } cases[] = {
      {"", 0.0, 0},        {"7", 7.0, 7},       {"7.", 7.0, 7},       {"7.5", 7.5, 7},
      {"99.5", 99.5, 99},  {"100", 100.0, 100}, {".", 0.0, 0},        {".5", 0.5, 0},
      {"IN", 0.0, 0},      {"OUT", 0.0, 0},     {"0", 0.0, 0},        {"1", 1.0, 1},
      {" 12x", 12.0, 12},  {"+3", 3.0, 3},      {"-2.5", -2.5, -2},   {"+-3", 0.0, 0},
      {"0:9", 0.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(LeadingDouble(c.text), c.asDouble);
    EXPECT_EQ(LeadingInt(c.text), c.asInt);
  }
}

TEST(NumberParse, IgnoresTheProcessLocale) {
  // A locale with a decimal comma must not turn "7.5" into 7.
  const char* chosen = nullptr;
  // Linux spells locales by language and country codes, the Windows C runtime by their English names.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "German_Germany.1252"})
    if (std::setlocale(LC_NUMERIC, name) != nullptr && std::string_view(std::localeconv()->decimal_point) == ",") {
      chosen = name;
      break;
    }
  if (chosen == nullptr) {
    std::setlocale(LC_NUMERIC, "C");
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  const double value = LeadingDouble("7.5");
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_DOUBLE_EQ(value, 7.5);
}

}  // namespace
}  // namespace jurex
