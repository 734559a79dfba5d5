#pragma once
// The players of the roster screen's current position tab, in the order shown, as a table
// model: one row a player, the tab's columns with their headers. The roster screen shows it
// in its grid; the windows opened from the screen (player card, roster grid editor, depth
// charts, usage, card printer) take their list of players from it (Players(), Tab()) rather
// than from the screen's widgets. Column 0 holds the player index and column 1 the sort key;
// the grid hides both.

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

#include "core/teams/roster.hpp"

namespace tolvane::ui {

class RosterTabModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit RosterTabModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Lists the players of `tab` of the team in `slot` (ListRosterTab, which also repairs a
  // blank short name).
  void Show(SlotState& teamSlots, int slot, RosterTab tab);

  RosterTab Tab() const { return table_.tab; }
  int Slot() const { return slot_; }
  // The players of the rows, in the order shown.
  std::vector<int> Players() const { return table_.Players(); }
  // The player of row 0..; 0 outside the rows.
  int PlayerAt(int row) const;
  // The row of a player; -1 when he is not listed.
  int RowOf(int player) const;
  const RosterTable& Table() const { return table_; }
  // The widths of the columns for a window `windowWidth` pixels wide.
  std::vector<int> ColumnWidths(int windowWidth) const { return RosterColumnWidths(table_, windowWidth); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 Q_SIGNALS:
  // The list was made again (another tab, or the roster changed).
  void PlayersListed();

 private:
  RosterTable table_;
  int slot_ = 1;
};

}  // namespace tolvane::ui
