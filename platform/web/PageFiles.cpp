/*
 * Maps the page's request paths to compiled-in resources and content types, matched exactly.
 */
#include "platform/web/PageFiles.h"

#include <array>

namespace jurex {
namespace {

constexpr std::array kPageFiles{
    PageFile{"/", ":/jurex/web/keypad.html", "text/html; charset=utf-8"},
    PageFile{"/keypad.js", ":/jurex/web/keypad.js", "text/javascript; charset=utf-8"},
    PageFile{"/keypad.css", ":/jurex/web/keypad.css", "text/css; charset=utf-8"},
};

}  // namespace

// The comparison is byte for byte: "/Keypad.js" or "/keypad.js?v=1" returns null.
const PageFile* FindPageFile(std::string_view path) {
  for (const PageFile& file : kPageFiles)
    if (file.path == path) return &file;
  return nullptr;
}

}  // namespace jurex
