#pragma once
// The roster screen's view of a team slot: the players listed on each of its ten position
// tabs with their real-life figures and ratings, in the order shown (regulars of the group
// first), the column widths, the count and payroll labels and the caption. The rows are the
// screen's list of players: the windows opened from it (player card, grid editor, depth
// charts, usage, card printer) work on the players of the tab shown, in this order.

#include <string>
#include <string_view>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

// The position tabs, in their order on the screen.
enum class RosterTab { Skill, Quarterbacks, OffensiveLine, DefensiveLine, Linebackers, DefensiveBacks, Kicking, Returns, Special, Alpha };
inline constexpr int kRosterTabs = 10;

// "Skill ", "QB", "Off Line", "Def Line", "LB", "DB", "Kicking", "Returns", "Special", "Alpha".
const char* RosterTabCaption(RosterTab tab);
// The tab of number 0..9; a number out of range is the first tab.
RosterTab RosterTabOf(int number);

// Cells of the fixed columns of every tab.
inline constexpr int kRosterIndexColumn = 0;  // the player index, hidden
inline constexpr int kRosterKeyColumn = 1;    // the sort key, hidden
inline constexpr int kRosterAvailColumn = 2;
inline constexpr int kRosterPositionColumn = 3;
inline constexpr int kRosterNameColumn = 4;

struct RosterRow {
  int player = 0;                  // 1..75
  std::vector<std::string> cells;  // one text per column of the tab
};

struct RosterTable {
  RosterTab tab = RosterTab::Skill;
  std::vector<std::string> headers;  // one per column; the two hidden ones are empty
  std::vector<RosterRow> rows;       // in the order shown
  // The players of the rows, in the order shown.
  std::vector<int> Players() const;
};

// The availability text: empty, "Out" when out of the current game, "N/A" when inactive,
// "In-" and the games of an injury; the later test wins.
std::string AvailabilityText(const PlayerRecord& player, int outOfGame);

// A player is on the team of `slot` when his team number is the slot's team number.
bool OnSlotTeam(const SlotState& ts, int slot, int player);

// The players of the team in `slot` who belong on `tab`, with their cells, sorted as shown:
// "Alpha" by name, every other tab by its key, highest first. A blank short name is shown
// and stored as "Noname" (the player's record and last name). Reads entries 1 .. the slot's
// player count.
RosterTable ListRosterTab(SlotState& ts, int slot, RosterTab tab);

// The width of each column for a window `windowWidth` wide, in the window's own units: the
// base widths (for a window of 12,000) scaled by windowWidth / 12,000 and rounded. The two
// hidden columns are 0.
std::vector<int> RosterColumnWidths(const RosterTable& table, int windowWidth);
// The widths for a window of 12,000.
std::vector<int> RosterBaseColumnWidths(const RosterTable& table);

// The count and payroll labels. Salaries outside 0..32000 are set to 0 on the way; a player
// count above 75 is cut to 75.
struct RosterCount {
  int players = 0;
  long long payroll = 0;  // thousands
};
RosterCount CountRoster(SlotState& ts, int slot);
std::string PlayerCountText(const RosterCount& count);                 // "47 players"
std::string PayrollText(const RosterCount& count, bool salaryCapInUse);  // "$48,200,000" or empty

// The caption: the base year, the city and, when the nickname differs, the nickname and
// " Roster" (" 2004 Riverton Rams Roster").
std::string RosterCaption(const TeamRecord& team);

// The roster screen closing outside a game: the team of `slot` saved at the slot's team
// number as one commit. False when the league is another program's (the user has been
// told). Throws FileError or PasswordError.
bool SaveRosterTeam(League& league, Game& game, int slot);

}  // namespace tolvane
