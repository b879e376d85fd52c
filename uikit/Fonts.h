#pragma once
// The designs name the classic bitmap fonts; this desktop has none of them.

#include <QFont>

namespace tavro {

// Maps "MS Sans Serif", "MS Serif" and "Times New Roman" to close fonts of this
// system, once for the whole program.
void InstallFontSubstitutions();

QFont SansFont(double points, bool bold = true);
QFont SerifFont(double points, bool bold = false);

}  // namespace tavro
