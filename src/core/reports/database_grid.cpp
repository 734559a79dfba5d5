/*
 * Sorts the rows of a result grid by one column, comparing cells as numbers where their text
 * allows it, and writes fresh ranks into column 0. SortDatabaseGrid picks the direction, then runs
 * the row sort and the renumbering in that order, because the ranks describe the new order. A
 * caller that uses SortDatabaseGridRows alone keeps the old ranks in the moved rows.
 */
#include "core/reports/database_grid.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/data/text.hpp"

namespace tolvane {

namespace grid_order {

// The cell as a number when the whole of it (blanks aside) is one.
std::optional<double> CellNumber(const std::string& cell) {
  const std::string_view t = Trimmed(cell);
  if (t.empty()) return std::nullopt;
  double value = 0;
  const char* first = t.data();
  // from_chars accepts a minus but no plus, so "+7" has its sign stepped over and reads as 7.
  if (*first == '+') ++first;
  const auto [end, error] = std::from_chars(first, t.data() + t.size(), value);
  if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

// The generic order: numbers before texts, numbers by value, texts without regard to case.
bool GenericLess(const std::string& a, const std::string& b) {
  const std::optional<double> x = CellNumber(a);
  const std::optional<double> y = CellNumber(b);
  if (x && y) return *x < *y;
  if (x || y) return x.has_value();
  return UpperCase(a) < UpperCase(b);
}

}  // namespace grid_order


int DatabaseColumnTwips(int column) { return column == 1 ? 1500 : 500; }

void SortDatabaseGrid(DatabaseGrid& grid, int column, int& lastSortColumn) {
  if (column < 0 || column >= grid.ColumnCount()) return;
  bool descending = column >= 2;
  // The reversal starts from the column's default direction, not from the order now shown.
  if (column == lastSortColumn) descending = !descending;
  SortDatabaseGridRows(grid, column, descending);
  lastSortColumn = column;
  RenumberDatabaseGrid(grid);
}

void SortDatabaseGridRows(DatabaseGrid& grid, int column, bool descending) {
  if (column < 0 || column >= grid.ColumnCount() || grid.rows.empty()) return;
  // The title row stays out of the sort. Descending swaps the arguments instead of negating the
  // result, which keeps equal cells in their order and puts texts ahead of numbers.
  std::stable_sort(grid.rows.begin() + 1, grid.rows.end(), [column, descending](const auto& r1, const auto& r2) {
    return descending ? grid_order::GenericLess(r2[column], r1[column]) : grid_order::GenericLess(r1[column], r2[column]);
  });
}

void RenumberDatabaseGrid(DatabaseGrid& grid) {
  for (int r = 1; r < grid.RowCount(); ++r)
    if (!grid.rows[r].empty()) grid.rows[r][0] = std::to_string(r);
}

}  // namespace tolvane
