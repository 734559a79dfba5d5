#pragma once
// Team colours as the league stores them (0x00BBGGRR), turned into the colours the field
// display draws with.

#include <QColor>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/display/scoreboard.hpp"
#include "ui/common/stored_colour.hpp"

namespace tolvane::ui {


// The contrast ratio of two colours by their relative luminance (1 to 21).
inline double ContrastRatio(const QColor& a, const QColor& b) {
  auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  auto luminance = [&](const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast a text keeps against its background.
inline constexpr double kReadableContrast = 4.5;

// `preferred` when it reads well on `back`, otherwise black or white, whichever reads
// better (one of the two always reaches the least contrast).
inline QColor ReadableOn(const QColor& back, const QColor& preferred) {
  if (ContrastRatio(preferred, back) >= kReadableContrast) return preferred;
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return ContrastRatio(black, back) >= ContrastRatio(white, back) ? black : white;
}

// Text and background of a team; a team without colours (both the same) gets white on
// `fallback`. A text colour that would not read on the team's background (dark text on
// purple, grey on dark grey) gives way to black or white.
inline std::pair<QColor, QColor> TeamColoursOf(const display::TeamColours& c, QColor fallback) {
  QColor fore = StoredColour(c.fore);
  QColor back = StoredColour(c.back);
  if (fore == back) {
    back = fallback;
    fore = Qt::white;
  }
  return {ReadableOn(back, fore), back};
}

inline const QColor kVisitorFallback(30, 60, 150);
inline const QColor kHomeFallback(150, 30, 40);

}  // namespace tolvane::ui
