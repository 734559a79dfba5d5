#pragma once
// Colours as the league files store them: a whole number holding red in its low byte,
// then green, then blue.

#include <QColor>

#include "core/data/record.hpp"

namespace tolvane::ui {

inline QColor StoredColour(Long c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline Long ColourToStore(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace tolvane::ui
