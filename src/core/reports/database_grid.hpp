#pragma once
// The result grid of the player lists (the encyclopedia's search and the player database):
// cells of text, row 0 the titles, column 0 each row's rank, column 1 the name. A click on
// a column title sorts the rows by that column; the listing (database_listing.hpp) prints
// the grid as it stands.

#include <string>
#include <vector>

namespace tolvane {

struct DatabaseGrid {
  // rows[0] the title row; every row as wide as the title row.
  std::vector<std::vector<std::string>> rows;

  int RowCount() const { return static_cast<int>(rows.size()); }
  int ColumnCount() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  const std::string& Cell(int row, int column) const { return rows[row][column]; }
};

// The width of a grid column in twips: the rank 500, the name 1500, every other 500.
int DatabaseColumnTwips(int column);

// A click on the title of `column`: the rows below the title sorted by that column as the
// grid's generic sort does (numbers as numbers, other texts as texts), descending from
// column 2 on and ascending for the rank and the name, or the other way when `column` is
// the column of the last sort; `lastSortColumn` is then `column`. Rows of equal cells keep
// their order. The ranks are renumbered afterwards.
void SortDatabaseGrid(DatabaseGrid& grid, int column, int& lastSortColumn);

// The rows below the title sorted by `column` in the generic order, ascending or
// descending; rows of equal cells keep their order. The ranks are not renumbered.
void SortDatabaseGridRows(DatabaseGrid& grid, int column, bool descending);

// Column 0 of the rows below the title: 1, 2, 3, ... in the rows' order.
void RenumberDatabaseGrid(DatabaseGrid& grid);

}  // namespace tolvane
