#pragma once
// Maps the Windows face names that the templates and panels ask for onto the fonts of this
// machine, with metrics close to the originals:
//   "MS Shell Dlg", "Microsoft Sans Serif" -> "DejaVu Sans Condensed" (dialog base units 6 x 13
//                                             at 8 points, as the Windows dialog font has)
//   "Verdana"                              -> "DejaVu Sans"
//   "Arial"                                -> "Liberation Sans" (metric-compatible)
// Call once at start-up, before any widget is built; calling it again does nothing.
// BuildDialog calls it itself.

namespace jurex {

void InstallFontSubstitutes();

}  // namespace jurex
