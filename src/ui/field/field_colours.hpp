#pragma once
// Team colours as the league stores them (0x00BBGGRR), turned into the colours the field
// display draws with.

#include <QColor>
#include <utility>

#include "core/display/scoreboard.hpp"

namespace tolvane::ui {

inline QColor StoredColour(Long c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Text and background of a team; a team without colours (both the same) gets white on
// `fallback`, so its texts stay readable.
inline std::pair<QColor, QColor> TeamColoursOf(const display::TeamColours& c, QColor fallback) {
  QColor fore = StoredColour(c.fore);
  QColor back = StoredColour(c.back);
  if (fore == back) {
    back = fallback;
    fore = Qt::white;
  }
  return {fore, back};
}

inline const QColor kVisitorFallback(30, 60, 150);
inline const QColor kHomeFallback(150, 30, 40);

}  // namespace tolvane::ui
