#pragma once
// The typefaces the windows are designed in, Arial and Courier New, come from free fonts
// with the same metrics (Liberation Sans and Liberation Mono), so texts keep their widths.

#include <QFont>

namespace tolvane::ui {

// Maps the designed typefaces to the metric-compatible free fonts; run once at start-up.
void InstallFontSubstitutes();

QFont ArialFont(double points, bool bold = false, bool italic = false);
QFont CourierNewFont(double points, bool bold = false);

}  // namespace tolvane::ui
