/*
 * Turns a list of players and a set of choices into a table of text cells, then measures, sorts
 * and prints that table. Reports and position groups are found by their text, while teams,
 * minimums and print limits are found by their place in a list, so the lists offered and the code
 * reading them back must keep the same order. Row 0 holds titles; columns 0 to 2 are rank, name
 * and team, then come the optional position and age, the report's own columns, fumbles and finally
 * value. Column widths and printed lines depend on that order. Sorting works on the finished text
 * grid and renumbers it, so build first, then sort, then list.
 */
#include "core/archive/player_database_grid.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "core/data/number_patterns.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"
#include "core/reports/database_columns.hpp"

namespace tolvane {

namespace database_choices {

// The order must match enum Report, because ReportNamed turns the index of a matching name
// straight into the enum value.
constexpr std::array<const char*, 14> kReports{
    "Rushing",       "Receiving", "Passing",  "Rushing & Receiving", "Punt Returns",
    "Kick Returns",  "Punting",   "Kicking",  "Interceptions",       "Scoring",
    "Defensive Statistics", "Defensive Rating", "Blocking Rating", "Roster Info"};

// Each name shares its index with a row of kPositionRules; inserting or moving a name means doing
// the same there.
constexpr std::array<const char*, 28> kPositions{
    "All Players", "Offensive Players", "Offensive Linemen", "Skill Players", "QB", "RB", "WR", "TE", "G", "T", "C",
    "Defensive Players", "Defensive Linemen", "Linebackers", "Defensive Backs", "DT", "DE", "ILB", "OLB", "CB", "S",
    "K", "P", "KR", "PR", "Long Snappers", "Holders", "Gunners"};

// An entry's index is what DatabasePrintMaxRows takes, so "Top 20" at index 2 gives 20 rows.
constexpr std::array<const char*, 5> kPrintMax{"All", "Top 10", "Top 20", "Top 50", "Top 100"};

// The report by index, as the report list orders them.
enum Report : int {
  Rushing, Receiving, Passing, RushingReceiving, PuntReturns, KickReturns, Punting, Kicking, Interceptions,
  Scoring, DefensiveStatistics, DefensiveRating, BlockingRating, RosterInfo, NoReport
};

// Compares whole names without regard to letter case. Text that matches nothing becomes NoReport,
// which PassesReport lets everyone through.
Report ReportNamed(std::string_view text) {
  const std::string wanted = UpperCase(text);
  for (int r = 0; r < static_cast<int>(kReports.size()); ++r)
    if (UpperCase(kReports[r]) == wanted) return static_cast<Report>(r);
  return NoReport;
}

// A report's minimum steps and the word after each number.
struct Steps {
  // Ascending, and empty for a report that offers no minimum.
  std::vector<int> numbers;
  const char* word = "";
};

// Includes `last` when a step lands on it: Range(50, 500, 50) gives ten numbers from 50 to 500.
// The step must be positive, or the loop makes no progress.
std::vector<int> Range(int first, int last, int step) {
  std::vector<int> n;
  for (int v = first; v <= last; v += step) n.push_back(v);
  return n;
}

// Takes a plain index into the report list. Reports not named here, and indices outside the list,
// get no steps, which leaves their minimum list with the "no minimum" entry alone.
Steps StepsOf(int report) {
  switch (report) {
    case Rushing:
    case Passing: return {Range(50, 500, 50), " Attempts"};
    case Receiving: return {Range(10, 100, 10), " Catches"};
    case PuntReturns:
    case KickReturns: return {Range(10, 100, 10), " Returns"};
    case Punting: return {Range(10, 100, 10), " Punts"};
    // Gives 10, 15, 20 and so on to 50. PassesReport holds these against field goal attempts, not
    // extra points.
    case Kicking: {
      std::vector<int> n{10};
      for (int v = 15; v <= 50; v += 5) n.push_back(v);
      return {n, " Attempts"};
    }
    case Interceptions: return {Range(1, 10, 1), " Interceptions"};
    case Scoring: return {Range(10, 100, 10), " Points"};
    case DefensiveRating:
    case BlockingRating: return {Range(1, 10, 1), " Points"};
    default: return {};
  }
}

constexpr Byte kFreeAgentTeamNumber = 255;

// A sum, not a mean: ratings of 3, 4 and 2 count as 9 and miss a minimum of 10.
int DefenseRatingSum(const PlayerRecord& p) { return p.RunDefense + p.PassDefense + p.PassRush; }

// Points with each safety counted as two, for the scoring minimum.
int PointsWithSafeties(const StatLineRecord& s) { return ScoredPoints(s) + 2 * s.Safeties; }

// The text of the "Pos" column: the first code that is not blank.
std::string PositionText(const PlayerRecord& p) {
  // Offense wins over defense, and defense over special teams. The first two come back as stored,
  // padding included; the listing trims cells before it prints them.
  if (!Trimmed(p.OffensePosition).empty()) return p.OffensePosition;
  if (!Trimmed(p.DefensePosition).empty()) return p.DefensePosition;
  return TrimRight(p.SpecialPosition);
}

// Decides whether the fumble choice has any effect; for other reports the grid ignores it.
bool FumbleReport(Report r) {
  return r == Rushing || r == Receiving || r == RushingReceiving || r == Passing || r == KickReturns ||
         r == PuntReturns;
}

// Salaries are counted in thousands, so 1250 becomes "1,250" and the added ",000" makes it
// 1,250,000.
std::string SalaryText(long long thousands) { return PatternText(static_cast<double>(thousands), "###,###,###") + ",000"; }

// A field of the listing: six blanks, then the text, of which the last `width` characters stay.
std::string Field(std::string_view text, std::size_t width) {
  // The blanks right-align short text and the cut drops characters from the left: at width 5, "RB"
  // becomes three blanks and "RB", while "123456" becomes "23456".
  const std::string padded = std::string(6, ' ') + std::string(text);
  return padded.substr(padded.size() - width);
}

}  // namespace database_choices


std::span<const char* const> DatabaseReportNames() { return database_choices::kReports; }
std::span<const char* const> DatabasePositionGroups() { return database_choices::kPositions; }
std::span<const char* const> DatabasePrintMaxEntries() { return database_choices::kPrintMax; }

// Entry 0 is the "no minimum" text, so step number n stands at entry n + 1. For Receiving, entry 1
// reads "10 Catches".
std::vector<std::string> DatabaseMinimumEntries(int report) {
  std::vector<std::string> entries{kNoMinimumEntry};
  const database_choices::Steps steps = database_choices::StepsOf(report);
  for (int n : steps.numbers) entries.push_back(std::to_string(n) + steps.word);
  return entries;
}

// The way back from a chosen entry to its number: entry 3 of Rushing is step 2, or 150. Entry 0
// and entries out of range give 0, which PassesReport reads as no minimum.
int DatabaseMinimumNumber(int report, int entry) {
  const database_choices::Steps steps = database_choices::StepsOf(report);
  if (entry < 1 || entry > static_cast<int>(steps.numbers.size())) return 0;
  return steps.numbers[entry - 1];
}

// Collects the teams with a non-blank city, keeping each team's number beside its name so that the
// pair survives the sort.
DatabaseTeamList BuildDatabaseTeamList(const League& league) {
  std::vector<std::pair<std::string, int>> teams;
  for (int n = 1; n <= kMaxTeams; ++n) {
    std::string name = TrimRight(league.league.TeamCities[n]);
    if (!name.empty()) teams.emplace_back(std::move(name), n);
  }
  // By character code: capitals before small letters, a name before the longer ones it begins.
  std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // `names` has one extra entry at each end, `numbers` has none. The team at names[i] therefore
  // has its number at numbers[i - 1], the offset PlayerDatabaseGrid uses when it reads the chosen
  // entry.
  DatabaseTeamList list;
  list.names.push_back(kAllTeamsEntry);
  for (auto& [name, number] : teams) {
    list.names.push_back(name);
    list.numbers.push_back(number);
  }
  list.names.push_back(kFreeAgentsOnlyEntry);
  return list;
}

namespace database_choices {

// What each group of kPositions asks of a player, in the list's order.
using Side = DatabasePositionGroup::Side;
// Row n belongs to name n: "QB" is entry 4 in both arrays. The size comes from kPositions, so a
// surplus row fails to compile, but a missing row compiles and leaves a default group at the end.
constexpr std::array<DatabasePositionGroup, kPositions.size()> kPositionRules{{
    {Side::Everyone},
    {Side::AnyOffense},
    {Side::Offense, positions::kGroupOffensiveLinemen},
    {Side::Offense, positions::kGroupSkillPlayers},
    {Side::Offense, positions::kGroupQuarterbacks},
    {Side::Offense, positions::kGroupRunningBacks},
    {Side::Offense, positions::kGroupReceivers},
    {Side::Offense, positions::kGroupTightEnds},
    {Side::Offense, positions::kGroupGuards},
    {Side::Offense, positions::kGroupTackles},
    {Side::Offense, positions::kGroupCenters},
    {Side::AnyDefense},
    {Side::Defense, positions::kGroupDefensiveLinemen},
    {Side::Defense, positions::kGroupLinebackers},
    {Side::Defense, positions::kGroupDefensiveBacks},
    {Side::Defense, positions::kGroupDefensiveTackles},
    {Side::Defense, positions::kGroupDefensiveEnds},
    {Side::Defense, positions::kGroupInsideLinebackers},
    {Side::Defense, positions::kGroupOutsideLinebackers},
    {Side::Defense, positions::kGroupCornerbacks},
    {Side::Defense, positions::kGroupSafeties},
    {Side::Special, positions::kGroupKickers},
    {Side::Special, positions::kGroupPunters},
    {Side::Special, positions::kGroupKickReturners},
    {Side::Special, positions::kGroupPuntReturners},
    {Side::LongSnappers},
    {Side::Holders},
    {Side::Gunners},
}};

}  // namespace database_choices

// Ignores letter case; text that matches no name gives a default-constructed group.
DatabasePositionGroup DatabasePositionGroupNamed(std::string_view text) {
  using namespace database_choices;
  const std::string wanted = UpperCase(text);
  for (std::size_t g = 0; g < kPositions.size(); ++g)
    if (UpperCase(kPositions[g]) == wanted) return kPositionRules[g];
  return {};
}

// The grouped sides each look at one position field only, so a player with a defensive code alone
// is not found by an offensive group. The last three sides ignore position codes and read the
// player's specialist flags.
bool PassesPositionGroup(const PlayerRecord& p, const DatabasePositionGroup& group) {
  using Side = DatabasePositionGroup::Side;
  switch (group.side) {
    case Side::Everyone: return true;
    // Offensive players are those with an offensive code, as defensive players have a defensive one.
    case Side::AnyOffense: return !TrimmedRight(p.OffensePosition).empty();
    case Side::AnyDefense: return !TrimmedRight(p.DefensePosition).empty();
    case Side::Offense: return positions::In(positions::CodeOfFieldAsWritten(p.OffensePosition), group.codes);
    case Side::Defense: return positions::In(positions::CodeOfFieldAsWritten(p.DefensePosition), group.codes);
    case Side::Special: return positions::In(positions::CodeOfFieldAsWritten(p.SpecialPosition), group.codes);
    case Side::LongSnappers: return p.LongSnapSpecialist == 1;
    case Side::Holders: return p.HoldSpecialist == 1;
    case Side::Gunners: return p.GunnerSpecialist == 1;
  }
  // Reached only when `side` holds a value outside the cases above.
  return true;
}

// Most reports ask two things: that the player has something to show, then that he reaches the
// minimum. Statistics come from the line `s` the caller chose, ratings from the player himself.
bool PassesReport(const DatabaseEntry& e, std::string_view report, const StatLineRecord& s, int minimum) {
  using namespace database_choices;
  const PlayerRecord& p = e.Player;
  // A player below the minimum is left out; no minimum (0) leaves nobody out.
  const auto atLeast = [minimum](double value) { return minimum == 0 || value >= minimum; };
  switch (ReportNamed(report)) {
    // Above 999 attempts the player is left out whatever the minimum.
    case Rushing: return s.RushAttempts != 0 && s.RushAttempts <= 999 && atLeast(s.RushAttempts);
    case Receiving: return s.Receptions != 0 && atLeast(s.Receptions);
    case Passing: return s.PassAttempts != 0 && atLeast(s.PassAttempts);
    // Takes no minimum, in step with StepsOf, which offers none for this report.
    case RushingReceiving: return s.RushAttempts + s.Receptions != 0;
    case PuntReturns: return s.PuntReturns != 0 && atLeast(s.PuntReturns);
    case KickReturns: return s.KickReturns != 0 && atLeast(s.KickReturns);
    case Punting: return s.Punts != 0 && atLeast(s.Punts);
    // Either kind of kick gets a player in, but the minimum counts field goals alone: 0 field goal
    // and 30 extra point attempts pass without a minimum and fail one of 10.
    case Kicking: return s.FieldGoalAttempts + s.ExtraPointAttempts != 0 && atLeast(s.FieldGoalAttempts);
    case Interceptions: return s.Interceptions != 0 && atLeast(s.Interceptions);
    case Scoring: {
      // Counts scoring plays just to see whether there were any; the minimum is then held against
      // points.
      const int scores = s.FieldGoalsMade + s.ExtraPointsMade + s.TwoPointConversions + ScoredTouchdowns(s) + s.Safeties;
      return scores != 0 && atLeast(PointsWithSafeties(s));
    }
    case DefensiveStatistics: return s.Tackles + s.Sacks + s.Stuffs + s.Deflections + s.Hurries != 0;
    case DefensiveRating: return DefenseRatingSum(p) != 0 && atLeast(DefenseRatingSum(p));
    case BlockingRating: {
      if (p.PassBlock + p.RunBlock == 0) return false;
      // Dividing by 2.0 keeps the half: blocks of 5 and 4 give 4.5. With a minimum of 6 a lineman
      // at 4.5 is left out, while another player needs 3.0 and stays.
      const double mean = (p.PassBlock + p.RunBlock) / 2.0;
      // A lineman's mean against the number, anyone else's against half of it.
      const double wanted = IsOffensiveLinemanCode(p.OffensePosition) ? minimum : minimum / 2.0;
      return minimum == 0 || mean >= wanted;
    }
    case RosterInfo:
    case NoReport: return true;
  }
  return true;
}

// Builds the title row, then one row for each player who passes the position, report and team
// tests, in the order of the list. The conditions that add cells to a row must mirror those that
// add titles, in the same order, or values end up under the wrong heading.
DatabaseGrid PlayerDatabaseGrid(const PlayerDatabase& list, const DatabaseChoices& c) {
  using namespace database_choices;
  const Report report = ReportNamed(c.report);
  // Null when no report has this name; the grid then goes without report columns.
  const DatabaseReport* columns = FindPlayerDatabaseReport(c.report);
  const bool positionColumn = c.positions && report != RosterInfo;
  const bool fumbleColumn = c.fumbles && FumbleReport(report);
  const DatabasePositionGroup group = DatabasePositionGroupNamed(c.position);

  DatabaseGrid grid;
  // The report's name serves as the title of the name column, and the printed listing takes its
  // heading from there.
  std::vector<std::string> titles{"", c.report, ""};
  if (positionColumn) titles.emplace_back("Pos");
  if (c.age) titles.emplace_back("Age");
  if (columns)
    for (const DatabaseColumn& col : columns->columns) titles.emplace_back(col.title);
  if (fumbleColumn) titles.emplace_back(" Fmb");
  if (c.value) titles.emplace_back("         Value");
  grid.rows.push_back(std::move(titles));

  const int teamEntries = static_cast<int>(c.teamNumbers.size());
  // With 28 teams, entries 1 to 28 pick a team, 29 picks free agents only, and 0, negatives or 30
  // and up mean all teams.
  const bool allTeams = c.teamEntry <= 0 || c.teamEntry > teamEntries + 1;
  const bool agentsOnly = c.teamEntry == teamEntries + 1;
  for (const DatabaseEntry& e : list.Entries) {
    const PlayerRecord& p = e.Player;
    if (!PassesPositionGroup(p, group)) continue;
    const StatLineRecord& s = c.statKind == StatKind::Season ? e.LeagueSeasonLine : e.RealLifeLine;
    if (!PassesReport(e, c.report, s, c.minimum)) continue;
    const bool agent = p.TeamNumber == database_choices::kFreeAgentTeamNumber;
    if (agentsOnly) {
      if (!agent) continue;
    } else if (allTeams) {
      // The free agent choice matters only for all teams; the free-agents-only entry lists them
      // regardless.
      if (agent && !c.freeAgents) continue;
    } else if (p.TeamNumber != c.teamNumbers[c.teamEntry - 1]) {
      continue;
    }
    std::string name = p.FullName;
    // Short names are padded to 20 characters; longer ones stay whole.
    if (name.size() < 20) name.append(20 - name.size(), ' ');
    // The title row is already counted, so the first player gets rank 1.
    std::vector<std::string> row{std::to_string(grid.RowCount()), std::move(name), e.TeamAbbrev};
    if (positionColumn) row.push_back(PositionText(p));
    if (c.age) row.push_back(std::to_string(p.Age));
    if (columns)
      for (const DatabaseColumn& col : columns->columns) row.push_back(col.cell(p, s));
    if (fumbleColumn) row.push_back(std::to_string(s.Fumbles));
    if (c.value) row.push_back(SalaryText(p.Salary));
    grid.rows.push_back(std::move(row));
  }
  return grid;
}

// Gives one width per column, judged by place and title. The narrower and wider special widths
// apply only once at least one player is listed.
std::vector<int> PlayerDatabaseColumnTwips(const DatabaseGrid& grid, const DatabaseChoices& c) {
  std::vector<int> twips;
  const bool listed = grid.RowCount() > 1;
  for (int k = 0; k < grid.ColumnCount(); ++k) {
    const std::string& title = grid.Cell(0, k);
    int w = k == 1 ? 1500 : 500;
    // Position and age can stand only in columns 3 and 4, so a report's own column of the same
    // title further right keeps the normal width.
    if (listed && k >= 3 && (title == "Pos" || title == "Age") && k <= 4) w = 400;
    if (listed && c.value && k == grid.ColumnCount() - 1) w = 1000;
    twips.push_back(w);
  }
  return twips;
}

// Sorting the same column again switches between order 1 and 2; a different column starts at 1.
// The caller keeps `lastColumn` and `lastOrder` between calls. A column outside the grid changes
// nothing.
void SortPlayerDatabaseGrid(DatabaseGrid& grid, int column, int& lastColumn, int& lastOrder) {
  if (column < 0 || column >= grid.ColumnCount()) return;
  const int order = column == lastColumn && lastOrder == 1 ? 2 : 1;
  SortDatabaseGridRows(grid, column, order == 2);
  lastColumn = column;
  lastOrder = order;
  // Must follow the sort, which has moved rows away from the ranks they were built with.
  RenumberDatabaseGrid(grid);
}

// Entry 0 and unknown entries give -1, which PlayerDatabaseListingLines takes as no limit.
int DatabasePrintMaxRows(int entry) {
  switch (entry) {
    case 1: return 10;
    case 2: return 20;
    case 3: return 50;
    case 4: return 100;
    default: return -1;
  }
}

// Makes fixed-width lines: a heading, then one line for each listed row in the grid's present
// order.
std::vector<std::string> PlayerDatabaseListingLines(const DatabaseGrid& grid, int rows, bool value) {
  using database_choices::Field;
  std::vector<std::string> lines;
  const int columns = grid.ColumnCount();
  if (columns == 0) return lines;
  // A row shorter than the title row yields empty text for its absent cells. The view points into
  // the grid and copies nothing.
  const auto cell = [&grid](int row, int column) -> std::string_view {
    const auto& r = grid.rows[row];
    return column < static_cast<int>(r.size()) ? std::string_view(r[column]) : std::string_view();
  };
  // `value` must agree with how the grid was built: at the normal width of 5, a salary of
  // 1,250,000 would print as "0,000".
  const auto widthOf = [&](int k) -> std::size_t { return value && k == columns - 1 ? 12 : 5; };

  std::string title = "    " + std::string(cell(0, 1).substr(0, 17));
  // 26 is the width of the parts before column 3 in a player's line: rank 3, blank 1, name 17,
  // team 5.
  title.resize(26, ' ');
  for (int k = 3; k < columns; ++k) title += Field(cell(0, k), widthOf(k));
  lines.push_back(std::move(title));

  const int available = grid.RowCount() - 1;
  // A request for more rows than there are players is cut to what the grid holds.
  const int listed = rows < 0 ? available : std::min(rows, available);
  for (int r = 1; r <= listed; ++r) {
    std::string rank = std::to_string(r);
    // Keeps three characters: 7 is padded on the left, and 1234 becomes "234".
    rank = rank.size() >= 3 ? rank.substr(rank.size() - 3) : std::string(3 - rank.size(), ' ') + rank;
    std::string name(cell(r, 1).substr(0, 17));
    name.resize(17, ' ');
    std::string line = rank + " " + name;
    if (columns > 2) line += Field(Trimmed(cell(r, 2)), 5);
    // Trimming first matters because Field keeps the right end; trailing blanks would otherwise
    // push characters out.
    for (int k = 3; k < columns; ++k) line += Field(Trimmed(cell(r, k)), widthOf(k));
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace tolvane
