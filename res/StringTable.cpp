#include "res/StringTable.h"

#include "res/DialogTemplate.h"

namespace jurex {

std::string LoadResourceString(int id) {
  switch (id) {
    case IDS_ABOUTBOX:
      return "&About Jurex...";
    default:
      return {};
  }
}

}  // namespace jurex
