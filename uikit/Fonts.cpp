/*
 * Registers fallback families for the design's font names, once, behind a static flag. SansFont
 * and SerifFont ask for those design names, so the substitutions decide which installed family
 * they actually get.
 */
#include "uikit/Fonts.h"

#include <QStringList>

namespace tavro {

void InstallFontSubstitutions() {
  static bool done = false;
  if (done) return;
  done = true;
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans", "Sans Serif"});
  QFont::insertSubstitutions("MS Serif", {"Liberation Serif", "DejaVu Serif", "Serif"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif", "Serif"});
}

QFont SansFont(double points, bool bold) {
  QFont font("MS Sans Serif");
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont SerifFont(double points, bool bold) {
  QFont font("MS Serif");
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace tavro
