#pragma once
// A window test's hands: a control found by its name (the test stops when it is
// missing) and a button, check box or option clicked.
#include <QAbstractButton>
#include <QWidget>
#include <QtGlobal>

namespace tolvane::test {

template <typename T>
T* Child(QWidget* w, const char* name) {
  T* child = w->findChild<T*>(name);
  if (child == nullptr) qFatal("no control %s in %s", name, qPrintable(w->objectName()));
  return child;
}

// A button, check box or option as a click on it selects it.
inline void Click(QWidget* w, const char* name) { Child<QAbstractButton>(w, name)->click(); }

}  // namespace tolvane::test
