#pragma once
// The big-games file BIGGAME: every league game appends its outstanding performances, a
// player's 100-yard rushing or receiving game, 300-yard passing game, 10 tackles,
// 2 interceptions or 2 sacks, and a team's 400 net yards or a defence that held the
// opponent under 200. The file only ever grows; the league tools delete it.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/big_game_record.hpp"

namespace tolvane {

struct League;
struct Game;

// A date text "03-09-2005" (month-day-year) as a date value: days since 30 December 1899.
// 0 when the text is no date.
double DateValueOfText(std::string_view monthDayYear);

// The records the game in the two slots earns, in the order they are appended: for
// slot 1 then slot 2 each player of the slot's team in index order with his categories
// in order, then for slot 1 then slot 2 the team categories. `dateText` is the day they
// are dated with (month-day-year).
std::vector<BigGameRecord> BigGamesOfGame(const Game& state, std::string_view dateText);

// Appends the game's performances to BIGGAME in the league folder, dated today (or
// `dateText`). Throws FileError; records appended before a failure stay.
void SaveBigGames(const League& league, const Game& game, std::string_view dateText = {});

// Appends one record: at record L / 80 + 1 rounded, L the file's length, so a file of k
// records (80 x (k - 1) + 70 bytes) takes the next one at k + 1.
void AppendBigGame(const League& state, const BigGameRecord& record);

// ---- the big-game chart ----------------------------------------------------------------

// One category of the chart: its caption, its key in BIGGAME, the report's title, and
// whether the smallest figure ranks first (a defence's yards allowed).
struct BigGameChartCategory {
  const char* caption;
  const char* key;
  const char* title;
  bool lowestFirst;
};
inline constexpr int kBigGameChartCategories = 8;
// The chart's categories in the order of its options (option k is entry k - 1).
const std::array<BigGameChartCategory, kBigGameChartCategories>& BigGameChartCategoryList();

// Every record of BIGGAME in the league folder, in file order (a missing file has none).
std::vector<BigGameRecord> ReadBigGames(const std::filesystem::path& leagueFolder);

// The records of one category ranked: highest figure first, or lowest first for a
// defence; records of equal figures end where the chart's exchange ordering leaves them.
std::vector<BigGameRecord> RankBigGames(const std::vector<BigGameRecord>& records, const BigGameChartCategory& category);

// A date value as the chart writes it, month-day-year ("03-09-2005"); ten blanks for a
// value that is no day of the years 100 to 9999.
std::string DateTextOfValue(double dateValue);

// The chart's report: two blanks and the title, an empty line, then one line per ranked
// record up to the quantity asked (the leading number of `quantityText`; none when it is
// no number): rank in 3 columns, the player's name, the figure in 4 columns, the teams,
// the date and the performance in words.
std::vector<std::string> BigGameChartLines(const std::vector<BigGameRecord>& records,
                                           const BigGameChartCategory& category, std::string_view quantityText);

}  // namespace tolvane
