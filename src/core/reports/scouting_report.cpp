/*
 * Turns a team's play-calling counters into percentages. Three functions each build one column as
 * an independent list of lines, and ScoutingReportLines then joins them row by row at fixed
 * positions. WriteScoutingReport picks the slot's record and hands the result to the viewer.
 * Building the report can change the record, since the run-calling column resets counters outside
 * its range.
 */
#include "core/reports/scouting_report.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/reports/report_handoff.hpp"

namespace tolvane {

namespace {

// The longest column, the offense, has 38 lines, so the rows after it come out blank; column lines
// beyond 50 would be dropped.
constexpr int kScoutingRows = 50;

// One column of the report, line by line.
class Column {
 public:
  void Text(std::string_view s) { lines_.emplace_back(s); }
  void Empty(int count = 1) {
    for (int i = 0; i < count; ++i) lines_.emplace_back();
  }
  // The label, then from column 12 the percentage "##0.0" right-aligned in 7; a
  // denominator below 1 counts as 1.
  void Percent(std::string_view label, double count, double denominator) {
    // With nothing counted, 0 / 1 gives 0.0 instead of a division by zero; 3 of 8 gives 37.5.
    const double pct = count / std::max(denominator, 1.0) * 100;
    // Rounds halves away from zero before printing: 1 of 16 is 6.25 and shows as 6.3, where
    // snprintf alone could give 6.2.
    const double shown = std::floor(std::abs(pct) * 10 + 0.5) / 10 * (pct < 0 ? -1 : 1);
    std::string line(label);
    if (line.size() < 11) line.resize(11, ' ');
    char value[32];
    std::snprintf(value, sizeof value, "%7.1f", shown);
    lines_.push_back(line + value);
  }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// Formation shares are taken of the sum of the seven uses, while runs and passes are taken of
// RunPlays and PassPlays, so those groups need not add up to 100.
Column OffenseColumn(const TeamMiscRecord& m, StatKind k) {
  Column c;
  static constexpr const char* kPlatoons[] = {"Basic 1", "Basic 2", "Basic 3", "Pass 1", "Pass 2", "Run 1", "Run 2"};
  double formations = 0;
  for (int p = 1; p <= 7; ++p) formations += m.OffensiveFormationUse(p, k);
  c.Text("Offense");
  for (int p = 1; p <= 7; ++p) c.Percent(kPlatoons[p - 1], m.OffensiveFormationUse(p, k), formations);
  c.Empty();

  // Run types by counter: 1 Dive, 2 Draw, 3 Trap, 4 Off Tkl, 5 Sweep, 6 Pitch, 7 Misc.
  struct Run {
    const char* label;
    int type;
  };
  // Off Tkl is listed before Trap although its type is 4 and Trap's is 3, so the type is stored
  // beside the label.
  static constexpr Run kRuns[] = {{"Dive", 1}, {"Draw", 2}, {"Off Tkl", 4}, {"Trap", 3},
                                  {"Sweep", 5}, {"Pitch", 6}, {"Misc", 7}};
  c.Text("Rushing");
  for (const Run& r : kRuns) c.Percent(r.label, m.RunsByType(r.type, k), m.RunPlays[k]);
  c.Empty(2);

  static constexpr const char* kDepths[] = {"Screen", "Short", "Medium", "Long", "Bomb", "Misc"};
  static constexpr const char* kRoutes[] = {"Cross", "Out", "Slant", "Hitch", "Straight", "Misc"};
  c.Text("PASSING");
  for (int d = 1; d <= 6; ++d) c.Percent(kDepths[d - 1], m.PassesByDepth(d, k), m.PassPlays[k]);
  c.Empty();
  for (int r = 1; r <= 6; ++r) c.Percent(kRoutes[r - 1], m.PassesByRoute(r, k), m.PassPlays[k]);
  c.Empty();

  const double plays = static_cast<double>(m.RunPlays[k]) + m.PassPlays[k];
  c.Text("Offense");
  c.Percent("Run%", m.RunPlays[k], plays);
  c.Percent("Pass%", m.PassPlays[k], plays);
  c.Empty();
  return c;
}

// The record is not const because counters out of range are reset in the record itself, through
// references.
Column RunCallingColumn(TeamMiscRecord& m, StatKind k) {
  Column c;
  static constexpr const char* kDowns[] = {"1st ", "2nd ", "3rd "};
  static constexpr const char* kDistances[] = {"(0-1)", "(2-4)", "(5-8)", "(9-13)", "(14+)"};
  c.Text("Run Calling%");
  for (int down = 1; down <= 3; ++down) {
    for (int d = 1; d <= 5; ++d) {
      Integer& runs = m.RunCallsBySituation(down, d, k);
      Integer& passes = m.PassCallsBySituation(down, d, k);
      if (runs > 999 || runs < 0) runs = 0;
      if (passes > 999 || passes < 0) passes = 0;
      // 30 runs and 20 passes give 60.0; a run counter of 1200 has been set to 0 by now and gives
      // 0.0.
      c.Percent(std::string(kDowns[down - 1]) + kDistances[d - 1], runs, static_cast<double>(runs) + passes);
    }
    c.Text(" ");
  }
  const double runPlays = m.RunPlays[k];
  // Without run plays the three direction lines are left out, not shown as zeros.
  if (runPlays > 0) {
    const double left = m.RunsBySide(1, k), right = m.RunsBySide(2, k);
    c.Empty(2);
    // Inside runs are what the two sides leave: of 40 runs, 12 left and 8 right make 20 inside,
    // shown as 50.0.
    c.Percent("Run Inside", runPlays - left - right, runPlays);
    c.Percent("Run Left", left, runPlays);
    c.Percent("Run Right", right, runPlays);
  }
  return c;
}

Column DefenseColumn(const TeamMiscRecord& m, StatKind k) {
  Column c;
  static constexpr const char* kPlatoons[] = {"Basic 1", "Basic 2", "Nickel", "Dime", "Quarter", "Run 1", "Run 2"};
  double formations = 0;
  for (int p = 1; p <= 7; ++p) formations += m.DefensiveFormationUse(p, k);
  c.Text("Defense");
  for (int p = 1; p <= 7; ++p) c.Percent(kPlatoons[p - 1], m.DefensiveFormationUse(p, k), formations);
  c.Empty();

  c.Text("Defense");
  // The sum of formation uses stands for the number of defensive plays, so calls and blitzes are
  // shares of it.
  c.Percent("Basic", m.BasicDefenseCalls[k], formations);
  c.Percent("Run", m.RunDefenseCalls[k], formations);
  c.Percent("Pass", m.PassDefenseCalls[k], formations);
  c.Percent("Prevent", m.PreventDefenseCalls[k], formations);
  c.Percent("Goal Line", m.GoalLineDefenseCalls[k], formations);
  c.Percent("Basic Blitz", m.BasicBlitzes[k], formations);
  c.Percent("Run Blitz", m.RunBlitzes[k], formations);
  c.Percent("Pass Blitz", m.PassBlitzes[k], formations);
  c.Empty();

  // Depths and styles are shares of the coverage calls, not of all defensive plays.
  const double coverages = static_cast<double>(m.ManCoverage[k]) + m.ZoneCoverage[k];
  c.Text("Coverage");
  c.Percent("Man", m.ManCoverage[k], coverages);
  c.Percent("Zone", m.ZoneCoverage[k], coverages);
  c.Empty();
  c.Percent("Tight", m.TightCoverage[k], coverages);
  c.Percent("Short", m.ShortCoverage[k], coverages);
  c.Percent("Normal", m.NormalCoverage[k], coverages);
  c.Percent("Deep", m.DeepCoverage[k], coverages);
  c.Percent("Very Deep", m.VeryDeepCoverage[k], coverages);
  c.Empty();
  c.Percent("Line Slants", m.DefensiveStyleUse(1, k), coverages);
  c.Percent("Aggress", m.DefensiveStyleUse(2, k), coverages);
  c.Percent("Conserv", m.DefensiveStyleUse(3, k), coverages);
  return c;
}

}  // namespace

std::vector<std::string> ScoutingReportLines(TeamMiscRecord& misc, StatKind scope, std::string_view teamName) {
  // Any scope but the season is read as the game.
  const StatKind k = scope == StatKind::Season ? StatKind::Season : StatKind::Game;
  const Column columns[3] = {OffenseColumn(misc, k), RunCallingColumn(misc, k), DefenseColumn(misc, k)};

  std::vector<std::string> lines;
  // The cut comes before the trim, so a blank left at the 15-character edge does not double the
  // space before the title's words.
  lines.push_back(TrimRight(teamName.substr(0, std::min<std::size_t>(15, teamName.size()))) + " Scouting Report");
  lines.emplace_back();
  for (int row = 0; row < kScoutingRows; ++row) {
    std::string line;
    static constexpr std::size_t kStarts[3] = {0, 24, 49};
    for (int col = 0; col < 3; ++col) {
      const auto& cells = columns[col].Lines();
      if (static_cast<std::size_t>(row) >= cells.size()) continue;
      // Padding to the start position keeps a column in place when the one before it has ended. A
      // label of up to 11 characters and a 7-character value make 18, which fits the 24 and 25
      // positions of the first two columns.
      if (line.size() < kStarts[col]) line.resize(kStarts[col], ' ');
      line += cells[static_cast<std::size_t>(row)];
    }
    lines.push_back(TrimRight(line));
  }
  return lines;
}

HandedOffReport WriteScoutingReport(SlotState& ts, const League& league, int slot) {
  // A slot outside 1..kSlots is moved to the nearest valid one; slot 0 becomes 1.
  slot = std::clamp(slot, 1, kSlots);
  return HandOffReport(league, ScoutingReportLines(ts.TeamMiscs[slot], ts.ReportStatKind, ts.SlotTeams[slot].City),
                       kScoutingReportKind);
}

}  // namespace tolvane
