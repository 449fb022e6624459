#pragma once
// Limits of file names on the file system that holds a file.
#include <string>

namespace jurex {

// Whether the file at path (full path, in UTF-8) could also be named with
// suffix appended: the longer name must fit the limit on names of the file system of its folder,
// and the longer path the system's limit on paths. The folder is asked for its own limit; where
// it cannot tell, the usual limit of 255 is taken.
bool NameTakesSuffix(const std::string& path, const std::string& suffix);

}  // namespace jurex
