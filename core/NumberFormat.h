#pragma once
// Fixed-point formatting used for every score, total and prompt text: the value's 17 significant
// decimal digits are rounded half up at the requested precision (7.25 -> "7.3", 8.5 -> "9",
// 0.15 -> "0.1" because 0.15 is 0.14999999999999999 to 17 digits). The C library's printf
// rounds exact ties to even and must not be used for these texts.
#include <string>

namespace jurex {

std::string FormatFixed(double value, int decimals);

}  // namespace jurex
