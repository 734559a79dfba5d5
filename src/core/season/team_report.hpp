#pragma once
// The team report: up to eight sections about one team, in a fixed order, for the team
// loaded in a slot or for every team of the league, as the team statistics desk builds it
// and the league's website asks for it. Each section sets the report's kind as it is
// written, so the last one written decides how the viewer formats the whole report.
//
//   TeamReportChoice choice;
//   choice.Check(TeamReportSection::TeamStats);
//   choice.realPlayerStats = false;                          // "Computer"
//   const TeamGames games = LoadGameScores(league, team);   // core/results/team_stat_tabs.hpp
//   PrintedText out;
//   std::optional<std::string> kind = BuildReport(league, game, choice, 1, team, games, out);

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/data/printed_text.hpp"
#include "core/reports/league_report_common.hpp"
#include "core/results/team_stat_tabs.hpp"

namespace tolvane {

struct League;
struct Game;

// The sections in the order they are written.
enum class TeamReportSection { TeamStats, PlayerStats, Roster, DepthChart, Salaries, QbAnalysis, RecAnalysis, RunAnalysis };
inline constexpr int kTeamReportSections = 8;

// The caption of a section's check box and the report kind it sets.
const char* TeamReportSectionCaption(TeamReportSection section);
const char* TeamReportSectionKind(TeamReportSection section);

struct TeamReportChoice {
  std::array<bool, kTeamReportSections> checked{};
  // The player statistics of the real-life season ("Real"), or else of the league season
  // ("Computer").
  bool realPlayerStats = true;

  void Check(TeamReportSection s, bool on = true) { checked[static_cast<std::size_t>(s)] = on; }
  bool Checked(TeamReportSection s) const { return checked[static_cast<std::size_t>(s)]; }
};

// Writes the checked sections for team `team` loaded in slot `slot`, each followed by an
// empty line; `games` are the team's games (LoadGameScores), printed beside its statistics.
// Returns the kind of the last section written; none when no section is checked.
// May change in memory what the sections work out: the slot's fumbles lost, line-ups and
// line-up ratings, statistics lists and report statistics kind.
std::optional<std::string> BuildReport(const League& league, Game& game, const TeamReportChoice& choice, int slot,
                                       int team, const TeamGames& games, PrintedText& out);

// The report for every team of `teams` in that order: each is loaded into slot 1 and its
// sections written. The last team stays loaded; `lastGames` are its games.
// Throws FileError when a team cannot be read.
struct TeamReportRun {
  std::vector<std::string> lines;
  std::optional<std::string> kind;
  TeamGames lastGames;
};
TeamReportRun BuildAllTeamsReport(League& league, Game& game, const TeamReportChoice& choice,
                                  const std::vector<int>& teams, const ReportProgress& progress = {});

}  // namespace tolvane
