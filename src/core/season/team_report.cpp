/*
 * Builds the team report by printing the checked sections into one text, for a team already loaded
 * or for a list of teams. BuildAllTeamsReport loads each named team into slot 1 and hands it to
 * BuildReport, whose sections must be written before the next load. Both pass back the kind of the
 * last section written.
 */
#include "core/season/team_report.hpp"

#include "core/data/state.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/reports/team_report_sections.hpp"
#include "core/results/player_stats_text.hpp"
#include "core/coach/depth_chart_report.hpp"

namespace tolvane {

namespace {

struct SectionNames {
  const char* caption;
  const char* kind;
};

// Indexed by the value of TeamReportSection, so the rows must keep the order of the enum. A
// missing row would still compile and leave a null caption and kind at the end.
constexpr std::array<SectionNames, kTeamReportSections> kSectionNames = {{
    {"Team Stats", "TEAMSTATS"},
    {"Player Stats", "TEAMREPORT"},
    {"Roster", "ROSTER"},
    {"Depth Chart", "DEPTH"},
    {"Salaries", "SALARY"},
    {"QB Analysis", "QBANALYSIS"},
    {"Rec Analysis", "RECANALYSIS"},
    {"Run Analysis", "RUNANALYSIS"},
}};

// A number outside 1 to kMaxTeams gives an empty name, which BuildAllTeamsReport treats like a
// team without one and skips.
std::string TeamName(const League& league, int team) {
  return team >= 1 && team <= kMaxTeams ? league.league.TeamCities[team] : std::string();
}

}  // namespace

const char* TeamReportSectionCaption(TeamReportSection s) { return kSectionNames[static_cast<std::size_t>(s)].caption; }
const char* TeamReportSectionKind(TeamReportSection s) { return kSectionNames[static_cast<std::size_t>(s)].kind; }

std::optional<std::string> BuildReport(const League& league, Game& game, const TeamReportChoice& choice, int slot,
                                       int team, const TeamGames& games, PrintedText& out) {
  SlotState& ts = game.teamSlots;
  std::optional<std::string> kind;
  for (int k = 0; k < kTeamReportSections; ++k) {
    const auto section = static_cast<TeamReportSection>(k);
    if (!choice.Checked(section)) continue;
    kind = TeamReportSectionKind(section);
    switch (section) {
      case TeamReportSection::TeamStats: PrintTeamStats(ts, slot, games.lines, out); break;
      case TeamReportSection::PlayerStats:
        ts.ReportStatKind = choice.realPlayerStats ? StatKind::RealLife : StatKind::Season;
        // In the report for all teams each team uses slot 1, so the value of the team before must
        // not stay.
        game.stats.LongestReceptionBySlot[slot] = 0;
        PrintTeamPlayerStats(game, out, slot, team, PlayerStatsPlace::TeamReport);
        break;
      case TeamReportSection::Roster: RosterPrint(ts, slot, team, out); break;
      case TeamReportSection::DepthChart: DepthChartReport(game, slot, TeamName(league, team), out); break;
      case TeamReportSection::Salaries: SalaryReport(ts, slot, team, out); break;
      case TeamReportSection::QbAnalysis: QbAnalysisReport(game, slot, team, out); break;
      case TeamReportSection::RecAnalysis: ReceivingAnalysisReport(game, slot, team, out); break;
      case TeamReportSection::RunAnalysis: RunAnalysisReport(game, slot, team, out); break;
    }
    // The first call closes a line the section left open, the second adds the empty line after it.
    out.EndOpenLine();
    out.EndLine();
  }
  return kind;
}

TeamReportRun BuildAllTeamsReport(League& league, Game& game, const TeamReportChoice& choice,
                                  const std::vector<int>& teams, const ReportProgress& progress) {
  TeamReportRun run;
  PrintedText out;
  TeamRecordFiles files;
  const int total = static_cast<int>(teams.size());
  for (int i = 0; i < total; ++i) {
    const int team = teams[static_cast<std::size_t>(i)];
    // Read before the name is checked, so lastGames belongs to the last number in the list even
    // when that team is skipped.
    run.lastGames = LoadGameScores(league, team);
    if (!Trimmed(TeamName(league, team)).empty()) {
      LoadTeam(league, game, 1, team, files);
      game.teamSlots.SlotTeamNumbers[1] = team;
      if (auto kind = BuildReport(league, game, choice, 1, team, run.lastGames, out)) run.kind = std::move(kind);
    }
    // Skipped teams count too, so the progress still reaches total.
    if (progress) progress(i + 1, total);
  }
  run.lines = out.TakeLines();
  return run;
}

}  // namespace tolvane
