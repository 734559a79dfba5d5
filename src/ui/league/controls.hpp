#pragma once
// The controls the league windows make over and over: each gets its control name, an
// accessible name from its caption and, for a text, plain text only.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QString>

#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

inline QString CaptionWithoutKeys(const QString& caption) { return QString(caption).remove('&'); }

inline QPushButton* LeagueButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAccessibleName(CaptionWithoutKeys(caption));
  b->setAutoDefault(false);
  return b;
}

inline QCheckBox* LeagueCheck(QWidget* parent, const QString& name, const QString& caption) {
  auto* c = new QCheckBox(caption, parent);
  c->setObjectName(name);
  c->setAccessibleName(CaptionWithoutKeys(caption));
  return c;
}

inline QLineEdit* LeagueText(QWidget* parent, const QString& name, const QString& accessibleName, int maxLength = 0) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setAccessibleName(accessibleName);
  if (maxLength > 0) t->setMaxLength(maxLength);
  return t;
}

// A list of texts to choose one from, not to edit.
inline QListView* LeagueListView(QWidget* parent, const QString& name, const QString& accessibleName,
                                 QAbstractItemModel* model) {
  auto* view = new QListView(parent);
  view->setObjectName(name);
  view->setAccessibleName(accessibleName);
  view->setModel(model);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  return view;
}

inline QLabel* LeagueLabel(QWidget* parent, const QString& name, const QString& text) {
  QLabel* l = PlainLabel(text, parent);
  l->setObjectName(name);
  l->setAccessibleName(text.isEmpty() ? name : text);
  return l;
}

// A fixed-size modal league dialog: its name, caption and the main menu's icon.
inline void PrepareLeagueDialog(QDialog& dialog, const QString& form, const QString& caption) {
  dialog.setObjectName(form);
  dialog.setWindowTitle(caption);
  dialog.setAccessibleName(caption);
  if (dialog.parentWidget() != nullptr) dialog.setWindowIcon(dialog.parentWidget()->windowIcon());
}

}  // namespace tolvane::ui
