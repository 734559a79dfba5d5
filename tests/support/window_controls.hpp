#pragma once
// A window test's hands: a control found by its name (the test stops when it is
// missing) and a button, check box or option clicked.
#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QtGlobal>

#include "ui/common/window_worker.hpp"

namespace tolvane::test {

template <typename T>
T* Child(QWidget* w, const char* name) {
  T* child = w->findChild<T*>(name);
  if (child == nullptr) qFatal("no control %s in %s", name, qPrintable(w->objectName()));
  return child;
}

// A button, check box or option as a click on it selects it.
inline void Click(QWidget* w, const char* name) { Child<QAbstractButton>(w, name)->click(); }

// Waits until the long work a window runs on its workers is done (false when it is not
// within `timeout` ms).
inline bool WorkDone(const QWidget& window, int timeout = 60000) {
  return QTest::qWaitFor(
      [&] {
        for (const ui::WindowWorker* worker : window.findChildren<ui::WindowWorker*>())
          if (worker->Running()) return false;
        return true;
      },
      timeout);
}

// What a window lacks: the first named control without an accessible name, or label whose
// text is not plain; empty when there is nothing.
inline QString UnnamedOrRichControl(QWidget& window) {
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
    const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                         qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                         qobject_cast<QPlainTextEdit*>(w);
    if (control && w->accessibleName().isEmpty()) return w->objectName() + " has no accessible name";
  }
  for (QLabel* l : window.findChildren<QLabel*>())
    if (l->pixmap().isNull() && l->textFormat() != Qt::PlainText) return l->objectName() + " is not plain text";
  for (QWidget* w : window.findChildren<QWidget*>()) {
    // A name a person never reads on the window (its internal name) where it shows words of its own.
    QString shown;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) shown = b->text().remove('&').trimmed();
    if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text().remove('&').trimmed();
    if (!w->objectName().isEmpty() && w->accessibleName() == w->objectName() && shown != w->objectName() &&
        (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)))
      return w->objectName() + " is named by its internal name";
    // Tips reach assistive tools as the widget's description: words, not markup.
    if (w->toolTip().isEmpty()) continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (face != nullptr && Qt::mightBeRichText(face->text(QAccessible::Description)))
      return w->objectName() + " describes itself in markup";
  }
  return {};
}

}  // namespace tolvane::test
