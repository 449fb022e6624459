#pragma once
// Natural name order, as people sort numbered files: runs of digits compare by their value, so
// "2_Dawn" comes before "10_Dusk"; letters compare without regard to ASCII case. Free of Qt.
#include <string_view>

namespace jurex {

// True when a comes before b. Names that differ only in case or leading zeros are ordered by their
// bytes, so the order is total.
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace jurex
