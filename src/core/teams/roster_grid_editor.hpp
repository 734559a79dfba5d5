#pragma once
// The roster grid editor's pages (form FBEDITGRID): one row a player of the roster
// screen's list, one column a field, on seven pages (general data, ratings, and five pages
// of the real-life statistics line). A page is shown by its rules (some values only when
// nonzero or positive) and stored by its ranges: a value out of range is dropped without a
// word, a bound named after another field is that field as just stored in the same row.

#include <string>
#include <string_view>
#include <vector>

#include "core/data/slots.hpp"

namespace tolvane {

enum class GridPage { General, Ratings, Offense, Passing, Defense, Returns, Kicking };
inline constexpr int kGridPages = 7;

// "GENERAL", "RATINGS", ... (the edit kind the roster screen's commands set).
const char* GridPageWord(GridPage page);
// "General", "Ratings", ... (the tab captions).
const char* GridPageTab(GridPage page);
// The page of a word; nullopt-like General for a word that names none.
GridPage GridPageOfWord(std::string_view word);

// The page's columns, column 0 (the short name) included: General 17, Ratings 12,
// Offense 18, Passing 10, Defense 12, Returns 10, Kicking 18.
int GridColumnCount(GridPage page);
// The headings of row 0, column 0's empty.
std::vector<std::string> GridHeadings(GridPage page);
// The width of a column from 1 on, in twips.
int GridColumnWidth(GridPage page, int column);
// The longest text the in-place edit box takes: 20 on "General", 4 elsewhere.
int GridEditLength(GridPage page);

// The cells of a player's row, column 0 (his short name) included.
std::vector<std::string> GridRowCells(const SlotState& ts, int slot, int player, GridPage page);
// Stores a row's cells (column 0 included, and ignored) into player `player` of `slot` by
// the page's rules. An emptied name cell keeps the stored name.
void StoreGridRow(SlotState& ts, int slot, int player, GridPage page, const std::vector<std::string>& cells);

}  // namespace tolvane
