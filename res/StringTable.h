#pragma once
// The string table resources.
#include <string>

namespace jurex {

// The text of string resource id, or an empty string when there is no such string.
std::string LoadResourceString(int id);

}  // namespace jurex
