#pragma once
// Small builders for controls many windows share: a command button named after its
// control, and a grid cell that shows text the user cannot edit.

#include <QPushButton>
#include <QString>
#include <QTableWidgetItem>

namespace tolvane::ui {

// A button with the control's name as objectName and its caption without "&" as its
// accessible name; it is never the default button by accident.
inline QPushButton* CommandButton(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAccessibleName(QString(caption).remove('&'));
  b->setAutoDefault(false);
  return b;
}

// A grid cell shown as typed (table items are never read as markup) and not editable.
inline QTableWidgetItem* ReadOnlyCell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

// A grid cell shown as typed that the user may select but not edit, aligned as given.
inline QTableWidgetItem* SelectableCell(const QString& text,
                                        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(align);
  return item;
}

}  // namespace tolvane::ui
