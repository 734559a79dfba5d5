/*
 * Prints a player grid as fixed-width lines and adds up its columns while doing so.
 * DatabaseListingLines writes the titles, then each row, reading every report cell back from its
 * text into a totals array indexed by grid column. The report number selects which columns keep
 * their largest value instead of a sum, and which block of figures closes the listing. TotalsLine
 * then places those figures under their columns, and FigureText works each one out from the totals
 * alone.
 */
#include "core/reports/database_listing.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "core/data/files.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/passer_rating.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace listing_totals {

// The report numbers of the list.
namespace listed {
enum : int {
  Rushing, Receiving, Passing, RushingReceiving, PuntReturns, KickReturns, Punting, Kicking,
  Interceptions, Scoring, DefensiveStatistics, DefensiveRating, BlockingRating
};
}  // namespace listed

// A text right-aligned in `width`: blanks in front, or its last `width` characters.
std::string RightAligned(std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(width);
  if (text.size() >= w) return std::string(text.substr(text.size() - w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

// The first column of a grid column's field on the line.
int ColumnEnd(int column) { return 5 * column + 16; }

// The columns whose total is their largest value (the longest plays).
std::vector<int> LargestColumns(int report) {
  switch (report) {
    case listed::Rushing:
    case listed::KickReturns: return {7};
    case listed::Receiving:
    case listed::PuntReturns: return {8};
    case listed::RushingReceiving: return {7, 13};
    case listed::Punting: return {6};
    case listed::Kicking: return {11};
    default: return {};
  }
}

enum class Figure { Sum, Ratio, Rating, NetPunting };

// One figure of the totals block: where it ends, how wide it is and what it is.
struct TotalItem {
  int column;
  int width;
  Figure figure = Figure::Sum;
  int numerator = 0;    // Ratio: 100 x (or 1 x) the total of this column ...
  int denominator = 0;  // ... over the total of this one
  double factor = 1;
  const char* pattern = "#0.0";
};

TotalItem Sum(int column, int width) { return {column, width}; }
TotalItem Ratio(int column, int width, int numerator, int denominator, double factor = 1,
                const char* pattern = "#0.0") {
  return {column, width, Figure::Ratio, numerator, denominator, factor, pattern};
}

struct TotalsBlock {
  std::vector<TotalItem> line1;
  std::vector<TotalItem> line2;
};

std::vector<TotalItem> Sums(std::initializer_list<std::pair<int, int>> columns) {
  std::vector<TotalItem> items;
  for (const auto& [column, width] : columns) items.push_back(Sum(column, width));
  return items;
}

// The even grid columns go on the first line and the odd ones on the second, so a total may be
// wider than its five-character column without touching its neighbour. In Rushing, column 4 at
// width 9 fills positions 28 to 36 and column 6 at width 7 fills 40 to 46.
std::optional<TotalsBlock> TotalsOf(int report) {
  switch (report) {
    case listed::Rushing:
    case listed::KickReturns:
      return TotalsBlock{{Sum(4, 9), Ratio(6, 7, 5, 4), Sum(8, 6)}, {Sum(5, 9), Sum(7, 7)}};
    case listed::Receiving:
    case listed::PuntReturns:
      return TotalsBlock{{Sum(4, 9), Sum(6, 7), Sum(8, 6)}, {Sum(5, 9), Ratio(7, 7, 6, 4), Sum(9, 7)}};
    case listed::Passing:
      // Ratio(6, 7, 5, 4, 100) prints under column 6, seven wide, 100 times total 5 over total 4:
      // totals of 300 and 500 give 60.0.
      return TotalsBlock{{Sum(4, 9), Ratio(6, 7, 5, 4, 100, "##0.0"), Ratio(8, 7, 7, 4), Sum(10, 6), Sum(12, 6),
                          Sum(14, 6)},
                         {Sum(5, 9), Sum(7, 7), Ratio(9, 7, 7, 5), Ratio(11, 7, 10, 4, 100), Ratio(13, 7, 12, 4, 100),
                          TotalItem{15, 7, Figure::Rating}}};
    case listed::RushingReceiving:
      return TotalsBlock{{Sum(4, 9), Ratio(6, 7, 5, 4), Sum(8, 6), Sum(10, 9), Ratio(12, 9, 11, 9), Sum(14, 6)},
                         Sums({{5, 9}, {7, 7}, {9, 9}, {11, 7}, {13, 7}, {15, 7}})};
    case listed::Punting:
      return TotalsBlock{Sums({{4, 9}, {6, 7}, {8, 6}, {10, 6}, {12, 6}}),
                         {Sum(5, 9), Ratio(7, 7, 5, 4), Sum(9, 7), Sum(11, 7), TotalItem{13, 7, Figure::NetPunting}}};
    case listed::Kicking:
      return TotalsBlock{{Sum(4, 9), Sum(6, 7), Sum(8, 6), Ratio(10, 7, 9, 8, 100, "##0.0"), Sum(12, 6),
                          Ratio(14, 7, 13, 12, 100, "##0.0"), Sum(16, 6)},
                         {Sum(5, 9), Ratio(7, 7, 6, 5, 100, "##0.0"), Sum(9, 7), Sum(11, 7), Sum(13, 7), Sum(15, 7),
                          Ratio(17, 7, 16, 15, 100, "##0.0")}};
    case listed::Scoring:
      return TotalsBlock{Sums({{4, 9}, {6, 7}, {8, 6}, {10, 6}, {12, 6}, {14, 6}}),
                         Sums({{5, 9}, {7, 7}, {9, 7}, {11, 7}, {13, 7}, {15, 7}})};
    case listed::DefensiveStatistics:
      return TotalsBlock{Sums({{4, 9}, {6, 7}, {8, 6}, {10, 6}, {12, 6}}), Sums({{5, 9}, {7, 7}, {9, 7}, {11, 7}})};
    default: return std::nullopt;
  }
}

std::string FigureText(const TotalItem& item, std::span<const double> totals) {
  const auto total = [&](int column) {
    // A column outside the totals counts as 0, which then trips the guards against division below.
    return column >= 0 && static_cast<std::size_t>(column) < totals.size() ? totals[column] : 0.0;
  };
  switch (item.figure) {
    case Figure::Sum: return NumberText(Int(total(item.column) + 0.5));
    case Figure::Ratio: {
      // The ratio comes from the totals, not from the rows' own ratios. Rows of 30 over 10 and 12
      // over 1 give 42 / 11 = 3.8, where the mean of the two rows would be 7.5.
      const double d = total(item.denominator);
      return PatternText(d > 0 ? item.factor * total(item.numerator) / d : 0.0, item.pattern);
    }
    case Figure::Rating: {
      const PassingFigures f{total(4), total(5), total(7), total(10), total(12)};
      return PatternText(f.attempts > 0 ? DatabasePasserRating(f) : 0.0, "##0.0");
    }
    case Figure::NetPunting: {
      const double punts = total(4);
      // With 10 in column 4, 420 in column 5, 30 in column 12 and 2 in column 8 this is (420 - 30
      // - 40) / 10 = 35.0.
      const double net = total(5) > 0 && punts > 0 ? (total(5) - total(12) - 20 * total(8)) / punts : 0.0;
      return PatternText(net, "#0.0");
    }
  }
  return {};
}

void TotalsLine(PrintedText& out, const std::vector<TotalItem>& items, std::span<const double> totals) {
  for (const TotalItem& item : items) {
    // The field starts so that its last character falls on the column's end: column 4 ends at 36,
    // so a width of 9 starts at 28.
    out.Tab(ColumnEnd(item.column) - item.width + 1);
    out.Text(RightAligned(FigureText(item, totals), item.width));
  }
  out.EndLine();
}

}  // namespace listing_totals


std::vector<std::string> DatabaseListingLines(const DatabaseGrid& grid, int report) {
  PrintedText out;
  const int columns = grid.ColumnCount();
  const auto cell = [&grid](int row, int column) -> std::string_view {
    // A row shorter than the title row yields empty text for its absent cells, so it prints blanks
    // there.
    return column < static_cast<int>(grid.rows[row].size()) ? std::string_view(grid.rows[row][column])
                                                            : std::string_view();
  };

  // 1. The title line: the report's name, then the titles over their columns.
  out.Tab(5);
  if (columns > 1) out.Text(cell(0, 1).substr(0, 17));
  out.Tab(27);
  // The titles start at column 3, five positions further right than the rows' first cell, so
  // column 2 has no title on this line.
  for (int k = 3; k < columns; ++k) out.Text(listing_totals::RightAligned(TrimmedRight(cell(0, k)), 5));
  out.EndLine();

  // 2. The rows, and 3. their totals.
  std::vector<double> totals(std::max(columns, 18), 0.0);
  // The totals above have at least 18 places because the Kicking block refers to column 17, even
  // when the grid is narrower.
  const std::vector<int> largest = listing_totals::LargestColumns(report);
  for (int r = 1; r < grid.RowCount(); ++r) {
    // Three characters of number and one blank put the name at position 5; its 17 characters end
    // at 21, just before the first cell at 22.
    out.Text(listing_totals::RightAligned(std::to_string(r), 3)).Text(" ");
    if (columns > 1) out.Text(cell(r, 1).substr(0, 17));
    out.Tab(22);
    for (int k = 2; k < columns; ++k) out.Text(listing_totals::RightAligned(Trimmed(cell(r, k)), 5));
    out.EndLine();
    // Column 2 is printed but not totalled. The largest values start from 0, so a column holding
    // only negative ones totals 0.
    for (int k = 3; k < columns; ++k) {
      const double value = LeadingNumber(cell(r, k));
      if (std::find(largest.begin(), largest.end(), k) != largest.end())
        totals[k] = std::max(totals[k], value);
      else
        totals[k] += value;
    }
  }

  // 4. and 5.
  out.EndLine();
  // A report without a block, -1 included, ends with the empty line just written.
  if (const std::optional<listing_totals::TotalsBlock> block = listing_totals::TotalsOf(report)) {
    listing_totals::TotalsLine(out, block->line1, totals);
    listing_totals::TotalsLine(out, block->line2, totals);
  }
  return out.TakeLines();
}

}  // namespace tolvane
