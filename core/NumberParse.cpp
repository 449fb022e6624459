#include "core/NumberParse.h"

#include <charconv>
#include <cstddef>

namespace jurex {
namespace {

// atof and atoi skip leading white space and accept a '+' sign; std::from_chars takes only '-'.
// Returns the text from the number on, or an empty view when a second sign follows a '+'.
std::string_view NumberStart(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  if (i < text.size() && text[i] == '+') {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) return {};
  }
  return text.substr(i);
}

}  // namespace

double LeadingDouble(std::string_view text) {
  const std::string_view rest = NumberStart(text);
  double value = 0.0;
  if (std::from_chars(rest.data(), rest.data() + rest.size(), value).ec != std::errc()) return 0.0;
  return value;
}

int LeadingInt(std::string_view text) {
  const std::string_view rest = NumberStart(text);
  int value = 0;
  if (std::from_chars(rest.data(), rest.data() + rest.size(), value).ec != std::errc()) return 0;
  return value;
}

}  // namespace jurex
