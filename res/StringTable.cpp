/*
 * Gives the untranslated source text of the one known string id, and an empty string for any other
 * id.
 */
#include "res/StringTable.h"

#include "core/Texts.h"
#include "res/DialogTemplate.h"

namespace jurex {

std::string LoadResourceString(int id) {
  switch (id) {
    case IDS_ABOUTBOX:
      // Shown through QCoreApplication::translate("StringTable", ...).
      return TrNoop("StringTable", "&About Jurex...");
    default:
      return {};
  }
}

}  // namespace jurex
