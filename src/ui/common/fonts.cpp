/*
 * Builds the windows' fonts and registers the substitutes Qt may use where the designed typefaces
 * are absent.
 */
#include "ui/common/fonts.hpp"

#include <QFontDatabase>

namespace tolvane::ui {

void InstallFontSubstitutes() {
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"});
  QFont::insertSubstitutions("Courier New", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"});
}

QFont ArialFont(double points, bool bold, bool italic) {
  // Repeating the registration adds no duplicates, as Qt skips names already listed, and it covers
  // a font requested before the start-up call.
  InstallFontSubstitutes();
  QFont font("Arial");
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QFont CourierNewFont(double points, bool bold) {
  InstallFontSubstitutes();
  QFont font("Courier New");
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace tolvane::ui
