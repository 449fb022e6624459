#pragma once
// The files of the phone page, compiled into the program: the only paths the server answers with
// content. Nothing is read from disk.
#include <string_view>

namespace jurex {

struct PageFile {
  std::string_view path;         // as requested: "/", "/keypad.js", ...
  const char* resource;          // the Qt resource holding it
  const char* contentType;
};

// The file at exactly that path, or null.
const PageFile* FindPageFile(std::string_view path);

}  // namespace jurex
