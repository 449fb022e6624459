#include "competition/NaturalOrder.h"

namespace jurex {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// -1, 0 or 1 as a is before, like or after b, ignoring case and leading zeros.
int Compare(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      std::size_t ia = i;
      std::size_t jb = j;
      while (ia < a.size() && a[ia] == '0') ++ia;
      while (jb < b.size() && b[jb] == '0') ++jb;
      std::size_t ea = ia;
      std::size_t eb = jb;
      while (ea < a.size() && IsDigit(a[ea])) ++ea;
      while (eb < b.size() && IsDigit(b[eb])) ++eb;
      // More significant digits is the larger number; the same count compares digit by digit.
      if (ea - ia != eb - jb) return ea - ia < eb - jb ? -1 : 1;
      const int digits = a.substr(ia, ea - ia).compare(b.substr(jb, eb - jb));
      if (digits != 0) return digits < 0 ? -1 : 1;
      i = ea;
      j = eb;
      continue;
    }
    const char ca = Folded(a[i]);
    const char cb = Folded(b[j]);
    if (ca != cb) return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb) ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace

bool NaturalLess(std::string_view a, std::string_view b) {
  const int natural = Compare(a, b);
  if (natural != 0) return natural < 0;
  return a < b;
}

}  // namespace jurex
