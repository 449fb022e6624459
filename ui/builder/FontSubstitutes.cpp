#include "ui/builder/FontSubstitutes.h"

#include <QFont>
#include <QString>

namespace jurex {

void InstallFontSubstitutes() {
  static const bool installed = [] {
    // DejaVu Sans, which fontconfig picks for the dialog faces by default, is wider than the
    // Windows dialog font: its 52 Latin letters give base units 7 x 13 at 8 points, so every
    // dialog would grow by a sixth and its texts would no longer match the control sizes.
    // The condensed cut gives 6 x 13, the base units the templates were laid out with.
    const QString dialogFace = QStringLiteral("DejaVu Sans Condensed");
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg"), dialogFace);
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"), dialogFace);
    QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), dialogFace);
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    return true;
  }();
  (void)installed;
}

}  // namespace jurex
