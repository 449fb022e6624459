/*
 * Leading and repeated blanks collapse and trailing ones vanish, so "A  B" gives "A   B".
 */
#include "res/Branding.h"

namespace jurex::branding {

std::string LetterSpaced(const std::string& text) {
  std::string out;
  bool wordBreak = false;
  for (char c : text) {
    if (c == ' ') {
      wordBreak = !out.empty();
      continue;
    }
    if (!out.empty()) out += wordBreak ? "   " : " ";
    out += c;
    wordBreak = false;
  }
  return out;
}

}  // namespace jurex::branding
