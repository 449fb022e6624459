#!/usr/bin/env bash
# Brings the translation sources (translations/*.ts) up to date with the texts marked in the code:
# tr() and QCoreApplication::translate() in Qt code, Tr() and TrNoop() of core/Texts.h elsewhere.
# Then translate what is new with Qt Linguist (linguist translations/jurex_de.ts) or by hand; the
# build turns the .ts files into .qm files (lrelease). jurex_en.ts holds only the English plural
# forms. Needs qt6-l10n-tools.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
# The folders whose texts the operator reads (scripts/check-translatable.py checks the same).
FOLDERS=(core history competition settings ui app platform res)
ALIASES="translate+=Tr,QT_TRANSLATE_NOOP+=TrNoop"
# Headers are included from the top folder: lupdate finds the classes' namespace through them, so a
# class's tr() gets the context Qt looks it up under at run time (jurex::ResultsWindow).
"$LUPDATE" -locations relative -no-obsolete -I . -tr-function-alias "$ALIASES" "${FOLDERS[@]}" \
  -ts translations/jurex_de.ts
"$LUPDATE" -locations relative -no-obsolete -pluralonly -I . -tr-function-alias "$ALIASES" "${FOLDERS[@]}" \
  -ts translations/jurex_en.ts
