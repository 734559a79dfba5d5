/*
 * Holds one listed table of players and serves it to Qt views: Show replaces the whole table
 * inside a model reset, and the other methods only read it, turning rows into players and back or
 * handing out cell and header text.
 */
#include "ui/teams/roster_tab_model.hpp"

#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

void RosterTabModel::Show(SlotState& teamSlots, int slot, RosterTab tab) {
  beginResetModel();
  slot_ = slot;
  table_ = ListRosterTab(teamSlots, slot, tab);
  endResetModel();
  // Emitted after endResetModel, so a listener that asks for the players already gets the new
  // rows.
  Q_EMIT PlayersListed();
}

int RosterTabModel::PlayerAt(int row) const {
  return row >= 0 && row < static_cast<int>(table_.rows.size()) ? table_.rows[static_cast<std::size_t>(row)].player : 0;
}

int RosterTabModel::RowOf(int player) const {
  for (std::size_t r = 0; r < table_.rows.size(); ++r)
    if (table_.rows[r].player == player) return static_cast<int>(r);
  return -1;
}

int RosterTabModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and the cells of a flat table have no children.
  return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int RosterTabModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.headers.size());
}

QVariant RosterTabModel::data(const QModelIndex& index, int role) const {
  // isValid already rules out negative positions, so only the upper bounds remain to be tested
  // before the unchecked indexing below.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const std::string& cell = table_.rows[static_cast<std::size_t>(index.row())].cells[static_cast<std::size_t>(index.column())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return FromFileText(cell);
    case Qt::TextAlignmentRole:
      return index.column() <= kRosterNameColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
  }
}

QVariant RosterTabModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
    return FromFileText(table_.headers[static_cast<std::size_t>(section)]);
  return {};
}

}  // namespace tolvane::ui
