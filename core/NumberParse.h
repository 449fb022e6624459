#pragma once
// Reading the leading number of a text the way the C library's atof and atoi do in the "C" locale,
// whatever locale the process runs in (a GUI toolkit may switch it to the user's, where the
// decimal separator can be a comma). Text that does not start with a number reads as 0.
#include <string_view>

namespace jurex {

double LeadingDouble(std::string_view text);
int LeadingInt(std::string_view text);

}  // namespace jurex
