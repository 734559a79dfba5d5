#pragma once
// The record book after a league game: every player of both teams against the 63
// single-game records (his line of the game) and the 63 season records (his league-season
// line, the game already in it). Works on LeagueRecords in memory; the caller has loaded
// the book and saves it afterwards.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane {

struct Game;
struct LeagueRecordEntry;
struct LeagueTables;
struct StatLineRecord;

// Entries of the book as they were before a game took them, by entry number, in the order
// taken.
using ReplacedRecordEntries = std::vector<std::pair<int, LeagueRecordEntry>>;

inline constexpr int kRecordCategories = 63;
inline constexpr int kSeasonRecordOffset = 100;  // season record of category n: entry 100 + n

// The figure of category n (1..63) in a statistics line, without a size limit.
long long RecordFigure(int category, const StatLineRecord& line);
// Whether a figure equal to the record makes the new player its holder (otherwise only
// a greater figure does).
bool EqualFigureReplaces(int category);

// Compares the game lines with entries 1..63 and the season lines with
// entries 101..163. Game records are dated `dateText` (month-day-year, today when empty).
// Caps the kick-return yards of players taken for the game records (500 in the game,
// 2500 in the season) and leaves ReportStatKind at the season. Every entry it changes is
// first added as it was to `replaced`, when given.
void UpdateRecordBook(Game& state, LeagueTables& tables, std::string_view dateText = {},
                      ReplacedRecordEntries* replaced = nullptr);
// What UpdateRecordBook changes in the game, without the book: the kick-return yards capped
// and ReportStatKind left at the season.
void CapBookLines(Game& state);

// Makes player `player` of slot `slot` the holder of `entry` with `figure`; a season
// record (entry above 100) is dated with the team's season, a game record with
// `dateText`.
void SetRecordEntry(Game& state, LeagueTables& tables, int slot, int player, int entry, long long figure,
                    std::string_view dateText);

}  // namespace tolvane
