#pragma once
// The controls these windows make over and over: a button with its control name and the
// name a screen reader says.

#include <QPushButton>

namespace tolvane::ui {

inline QPushButton* NamedButton(const char* caption, const char* name, const char* accessible, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAccessibleName(accessible);
  return b;
}

}  // namespace tolvane::ui
