#include "core/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace jurex {

std::string FormatFixed(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";

  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);

  // The value's 17 significant digits and its decimal exponent: d.dddddddddddddddde+XX.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.16e", magnitude);
  std::string digits;
  digits.reserve(17);
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;

  // Digits kept before rounding: the integer digits (exponent + 1) plus the decimals.
  // A zero value keeps no significant digit at all.
  long keep = magnitude == 0.0 ? -1 : static_cast<long>(exponent) + 1 + decimals;
  // Scaled integer of the result in units of 10^-decimals, as a decimal digit string.
  std::string scaled;
  if (keep < 0) {
    scaled.assign(1, '0');
  } else if (keep == 0) {
    scaled.assign(1, digits[0] >= '5' ? '1' : '0');
  } else if (keep >= static_cast<long>(digits.size())) {
    scaled = digits;
    scaled.append(static_cast<std::size_t>(keep) - digits.size(), '0');
  } else {
    scaled = digits.substr(0, static_cast<std::size_t>(keep));
    if (digits[static_cast<std::size_t>(keep)] >= '5') {
      // Round half up: add one unit at the last kept digit, carrying as needed.
      long i = static_cast<long>(scaled.size()) - 1;
      for (; i >= 0; --i) {
        if (scaled[static_cast<std::size_t>(i)] == '9') {
          scaled[static_cast<std::size_t>(i)] = '0';
        } else {
          ++scaled[static_cast<std::size_t>(i)];
          break;
        }
      }
      if (i < 0) scaled.insert(scaled.begin(), '1');
    }
  }

  // Split into integer and fraction: pad with leading zeros so at least one integer digit remains.
  if (scaled.size() < static_cast<std::size_t>(decimals) + 1)
    scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');
  std::string integerPart = scaled.substr(0, scaled.size() - static_cast<std::size_t>(decimals));
  const std::string fraction = scaled.substr(scaled.size() - static_cast<std::size_t>(decimals));
  const std::size_t firstNonZero = integerPart.find_first_not_of('0');
  integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);

  std::string result = negative ? "-" : "";
  result += integerPart;
  if (decimals > 0) result += "." + fraction;
  return result;
}

}  // namespace jurex
