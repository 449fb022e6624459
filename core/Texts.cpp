/*
 * Turns English texts into the operator's language through one installed translator function;
 * without one, the English text is used with %n filled in. Arg then fills %1 to %9 by position.
 */
#include "core/Texts.h"

#include <vector>

namespace jurex {
namespace {

Translator& Installed() {
  static Translator translator;
  return translator;
}

// The search resumes just past the inserted count, so the digits are never rescanned: with n = 12,
// "%n of %n" becomes "12 of 12".
std::string ReplaceCount(std::string text, int n) {
  const std::string count = std::to_string(n);
  for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size()))
    text.replace(at, 2, count);
  return text;
}

}  // namespace

void SetTranslator(Translator translator) { Installed() = std::move(translator); }

std::string Tr(const char* context, const char* text, const char* disambiguation, int n) {
  if (const Translator& translator = Installed()) return translator(context, text, disambiguation, n);
  return n >= 0 ? ReplaceCount(text, n) : std::string(text);
}

std::string Arg(const std::string& text, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
      // A placeholder whose digit exceeds the number of arguments, such as %3 with two arguments,
      // is copied as it stands.
      if (index < values.size()) {
        out += values[index];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace jurex
