#pragma once
// The league leaders: every player of the chosen teams with his real-life or league-season
// line, ranked in twelve categories (rushing, receiving, passing, interceptions, sacks,
// tackles, kick returns, punt returns, kicking, punting, fumbles, scoring), each with its
// primary list and one ranked list per secondary statistic, and the report of all of it.
//
//   LeaderSet set = LoadLeaders(league, choices.source, choices.teamFilter, progress);
//   std::vector<std::string> report = LeadersReportLines(league, set, choices);
//
// The order of the sorts is part of the result. Each category's candidate list is sorted
// in place, first by its primary key (RankLeaders), then once for every secondary statistic
// (ListLeaders), each sort starting from the order the one before left; the sorts differ in
// how they order equal keys, so the ties of every list depend on the sorts run before it in
// the same load. A window and a report that rank the same load in the same order print the
// same lists; loading again starts from the roster order once more.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/arrays.hpp"
#include "core/data/player_records.hpp"
#include "core/data/stat_kind.hpp"
#include "core/data/team_records.hpp"

namespace tolvane {

struct League;
struct SettingsRecord;

enum class LeaderCategory {
  Rushing = 1,
  Receiving,
  Passing,
  Interceptions,
  Sacks,
  Tackles,
  KickReturns,
  PuntReturns,
  Kicking,
  Punting,
  Fumbles,
  Scoring,
};
inline constexpr int kLeaderCategories = 12;
inline constexpr int kLeaderDivisions = 18;
// The team filter: 0 all teams, 1 conference 1, 2 conference 2, 3..20 division index - 2.
inline constexpr int kLeaderTeamFilters = 3 + kLeaderDivisions;

// The twelve in the one order of the window's boxes, the settings and the report.
const std::array<LeaderCategory, kLeaderCategories>& LeaderCategories();
inline int CategoryNumber(LeaderCategory c) { return static_cast<int>(c); }
// "RUSHING", "RECEIVING", "PASSING", "INTERCEPTIONS", "SACKS", "TACKLES", "KICKRETURNS",
// "PUNTRETURNS", "KICKING", "PUNTING", "FUMBLES", "SCORING".
std::string_view CategoryWord(LeaderCategory c);
// The box captions: "Rushing", ..., "Kick Returns", ..., "Scoring".
std::string_view CategoryCaption(LeaderCategory c);

// Divisions a team-filter index chooses (1 = chosen); none for an index out of range.
Arr<Byte, 1, kLeaderDivisions> FilterDivisions(int teamFilter);

// The working set of one load.
struct LeaderSet {
  StatKind source = StatKind::RealLife;
  Arr<Byte, 1, kLeaderDivisions> selectedDivisions{};
  Arr<Byte, 1, kMaxTeams> selectedTeams{};  // the teams whose players are loaded
  Arr<std::string, 1, kMaxTeams> teamAbbrevs;
  Arr<int, 1, kMaxTeams> teamGames{};  // the games the qualifying minimums are counted in
  // Entry e (from 1) is element e - 1: the player, his chosen line and his printed name
  // (the 10-character short name, a blank, the team's three letters). A damaged line is
  // counted here but has no name and stands in no list.
  std::vector<PlayerRecord> players;
  std::vector<StatLineRecord> stats;
  std::vector<std::string> names;
  // The twelve candidate lists of entry numbers, in category order (index category - 1).
  std::array<std::vector<int>, kLeaderCategories> candidates;
  // What could not be read, one line per file; the load went on without it.
  std::vector<std::string> problems;

  int ListedPlayerCount() const { return static_cast<int>(players.size()); }
  std::vector<int>& Candidates(LeaderCategory c) { return candidates[static_cast<std::size_t>(CategoryNumber(c) - 1)]; }
  const std::vector<int>& Candidates(LeaderCategory c) const {
    return candidates[static_cast<std::size_t>(CategoryNumber(c) - 1)];
  }
  const StatLineRecord& Line(int entry) const { return stats[static_cast<std::size_t>(entry - 1)]; }
  StatLineRecord& Line(int entry) { return stats[static_cast<std::size_t>(entry - 1)]; }
  const PlayerRecord& Player(int entry) const { return players[static_cast<std::size_t>(entry - 1)]; }
  const std::string& Name(int entry) const { return names[static_cast<std::size_t>(entry - 1)]; }
  // The games of the entry's team.
  int TeamGames(int entry) const;
};

// Called after each team: `done` of `total` teams read.
using LeaderLoadProgress = std::function<void(int done, int total)>;

// The games a team's qualifying minimums count: real-life lines by the team's era (16 after
// 1975, 14 for 1960 to 1975, 12 before), league lines by its wins, losses and ties.
int LeaderTeamGames(StatKind source, int baseYear, int wins, int losses, int ties);

// Loads the players of the teams the filter chooses from the league folder: teams in
// number order, players in roster order (each roster read by its team's layout: seven
// records per player, or three in the older layout), with the `source` line (real life or
// league season). Empty entries (team byte 0) and released players (255) are left out; a
// line with more than 5 safeties, 999 rushing attempts or 15 two-point tries is damaged.
// A player with no games gets his team's. A file that cannot be read is named in
// `problems` and the load goes on without it.
LeaderSet LoadLeaders(const League& league, StatKind source, int teamFilter,
                      const LeaderLoadProgress& progress = {});

// ---- ranking ---------------------------------------------------------------------------

// A category ranked by its primary statistic: its title, the heading of one column of the
// primary lines, one line per ranked player (sacks, tackles and fumbles only those with the
// count itself) and the names of its secondary statistics.
struct CategoryLines {
  LeaderCategory category = LeaderCategory::Rushing;
  std::string title;    // "Rushing"
  std::string heading;  // "Att  Yds  Ave Lg TD"
  std::vector<std::string> lines;
  std::vector<std::string> secondaryNames;
};

// Sorts the category's candidates by its primary key (in place, from the order they have)
// and builds its lines, the first `most` of them. A rusher's or receiver's negative longest
// gain is set to 0 in the set itself (for every candidate).
CategoryLines RankLeaders(LeaderSet& set, LeaderCategory category,
                          std::size_t most = static_cast<std::size_t>(-1));

// The number of secondary statistics of a category, and the heading each is printed under
// (statistic 1..count).
int SecondaryCount(LeaderCategory category);
std::string_view SecondaryHeading(LeaderCategory category, int statistic);

// Sorts the category's candidates by secondary statistic `statistic` (1..SecondaryCount; in
// place, from the order they have) and returns its lines in rank order; a line its rule
// leaves out keeps its rank unused. A statistic out of range gives no lines. Building the
// fumble recoveries of more than 999 candidates keeps the first 999 of them from then on.
// Only the first `most` lines are built (the sort is the same).
std::vector<std::string> ListLeaders(LeaderSet& set, LeaderCategory category, int statistic,
                                     std::size_t most = static_cast<std::size_t>(-1));

// The three rankings the leaders window shows (rushing, receiving, passing), in its order:
// a report asked for from the window, or for the website, starts from the order they leave.
void RankShownLeaders(LeaderSet& set);

// ---- the report ------------------------------------------------------------------------

// The report's choices, as the window keeps them in the settings.
struct LeaderChoices {
  StatKind source = StatKind::RealLife;
  int teamFilter = 0;
  std::array<bool, kLeaderCategories> checked{};
  std::array<long long, kLeaderCategories> primaryCounts{};
  std::array<long long, kLeaderCategories> secondaryCounts{};
};
// The counts the window starts from when the settings keep none (every count 0, as in
// settings never saved from the window): 40 primary and 10 secondary leaders.
inline constexpr long long kDefaultPrimaryLeaders = 40;
inline constexpr long long kDefaultSecondaryLeaders = 10;
LeaderChoices LeaderChoicesFromSettings(const SettingsRecord& settings);
void StoreLeaderChoices(const LeaderChoices& choices, SettingsRecord& settings);

inline constexpr const char* kLeadersReportKind = "LEADERS";
inline constexpr const char* kZeroLeadersText = "You must print more than zero leaders!";
inline constexpr const char* kZeroLeadersTitle = "Invalid request";

// One category's section of the report, ranked first with RankLeaders (its first
// `primaryCount` + 2 lines at least: the primary columns are filled alike, so the last row
// may show up to two lines past the count): the title, the primary leaders in one, two or
// three columns, then every secondary list, three side by side. Both counts are lowered to
// the number of candidates. With `primaryCount` 0 or less there is no section
// (std::nullopt): the caller says "You must print more than zero leaders!".
std::optional<std::vector<std::string>> PrintLeagueLeaders(LeaderSet& set, const CategoryLines& ranked,
                                                           const std::string& leagueName, long long primaryCount,
                                                           long long secondaryCount);

// The whole report: one section per checked category, in category order. A checked
// category with no leaders to print is told through the league's messages, once each, and
// the other sections are written all the same.
std::vector<std::string> LeadersReportLines(League& league, LeaderSet& set, const LeaderChoices& choices);

// The report the league's website asks for: the saved source, filter and counts, every
// category, ranked as the window ranks it (RankShownLeaders first). What could not be read
// is added to `problems`.
std::vector<std::string> SavedLeadersReport(League& league, std::vector<std::string>& problems,
                                            const LeaderLoadProgress& progress = {});

}  // namespace tolvane
