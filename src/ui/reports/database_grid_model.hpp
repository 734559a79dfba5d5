#pragma once
// The result grid of the player lists (the encyclopedia and the player database) as a
// table model: the grid's title row as the column titles, its other rows as the rows. A
// click on a column title sorts the grid as the engine's grid sort does
// (SortDatabaseGrid) and renumbers the ranks; the model shows the grid as it then stands.

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <vector>

#include "core/reports/database_grid.hpp"

namespace tolvane::ui {

class DatabaseGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit DatabaseGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void SetGrid(DatabaseGrid grid);
  const DatabaseGrid& Grid() const { return grid_; }
  // Every cell blank, the grid keeping its size.
  void ClearCells();
  // A click on the title of `column`.
  void SortByTitle(int column);
  int LastSortColumn() const { return lastSortColumn_; }
  // A list with a sort of its own (the player database's) sorts through `sorter` on a
  // click, which renumbers the ranks itself.
  void SetSorter(std::function<void(DatabaseGrid&, int column)> sorter) { sorter_ = std::move(sorter); }
  // The columns' widths in twips when the list sets them (empty: DatabaseColumnTwips).
  void SetColumnTwips(std::vector<int> twips) { twips_ = std::move(twips); }
  int ColumnTwips(int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  DatabaseGrid grid_;
  int lastSortColumn_ = 0;  // the column of the last sort, kept while the window is
  std::function<void(DatabaseGrid&, int)> sorter_;
  std::vector<int> twips_;
};

// A view of the grid: titles that sort on a click, widths from the grid's twips (wide
// enough for each title), rows read only.
QTableView* MakeDatabaseGridView(QWidget* parent, const QString& name, DatabaseGridModel* model);
// The column widths for the grid the model now holds.
void SizeDatabaseGridColumns(QTableView* view);

}  // namespace tolvane::ui
