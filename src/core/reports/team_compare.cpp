/*
 * Compares teams by their season records and writes the result as a text report. Read picks the
 * teams, SelectSide ranks them by net yards per play and keeps the main chart, and
 * BuildCompareCharts prints that chart followed by rankings of the separate statistics. The
 * rankings share one order of team indexes that each sort rearranges in place, so the sequence of
 * calls decides how ties fall. SelectSide has to run before the report is built: until then the
 * main chart is empty, which cuts both line counts to 0.
 */
#include "core/reports/team_compare.hpp"

#include "core/data/passer_rating.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/data/exchange_sorts.hpp"
#include "core/data/files.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/reports/league_report_common.hpp"

namespace tolvane {

namespace {

// The figures of one side of a team's season.
struct CompareFigures {
  // Doubles, so that the averages and percentages formed from them keep their fractions.
  double rushAttempts, rushYards, rushTouchdowns;
  double passAttempts, completions, passYards, sackYards, interceptions, passTouchdowns, sacked;
  double firstDowns, fumbles, penalties, points;
};

// The braces fill CompareFigures by position, so both lists must follow the order of its fields.
// For the defence every figure is the opponents': interceptions are those they threw, sacked the
// times they went down.
CompareFigures SideFiguresOf(const TeamRecord& r, ChartSide side) {
  if (side == ChartSide::Offense)
    return {static_cast<double>(r.RushAttempts), static_cast<double>(r.RushYards), static_cast<double>(r.RushTouchdowns),
            static_cast<double>(r.PassAttempts), static_cast<double>(r.PassCompletions), static_cast<double>(r.PassYards),
            static_cast<double>(r.SackYardsLost), static_cast<double>(r.InterceptionsThrown),
            static_cast<double>(r.PassTouchdowns), static_cast<double>(r.TimesSacked), static_cast<double>(r.FirstDowns),
            static_cast<double>(r.Fumbles), static_cast<double>(r.Penalties), static_cast<double>(r.PointsFor)};
  return {static_cast<double>(r.OppRushAttempts), static_cast<double>(r.OppRushYards),
          static_cast<double>(r.OppRushTouchdowns), static_cast<double>(r.OppPassAttempts),
          static_cast<double>(r.OppPassCompletions), static_cast<double>(r.OppPassYards),
          static_cast<double>(r.OppSackYardsLost), static_cast<double>(r.OppInterceptionsThrown),
          static_cast<double>(r.OppPassTouchdowns), static_cast<double>(r.OppTimesSacked),
          static_cast<double>(r.OppFirstDowns), static_cast<double>(r.OppFumbles), static_cast<double>(r.OppPenalties),
          static_cast<double>(r.PointsAgainst)};
}

// Two captions because one statistic reads differently by side: number 21 is "Times Sacked" on
// offence and "Sacks" on defence.
struct CompareCaption {
  const char* offense;
  const char* defense;
  bool rate;
};

// The index is the statistic's number. The switch in CompareStatisticValue and the list in
// CompareStatisticHighFirst use the same numbers, and the report groups them in threes, so a new
// or moved entry changes all of these together.
constexpr CompareCaption kCompareCaptions[kCompareStatistics] = {
    {"Net Yards", "Net Yards", false},
    {"Net Yards/Game", "Net Yards/Game", true},
    {"Points", "Points", false},
    {"Points/Game", "Points/Game", true},
    {"Rushing Attempts", "Rushing Attempts", false},
    {"Rushing Yards", "Rushing Yards", false},
    {"Rushing Yards/Game", "Rushing Yards/Game", true},
    {"Rushing Touchdowns", "Rushing Touchdowns", false},
    {"Rushing Average", "Rushing Average", true},
    {"Rushing Touchdown%", "Rushing Touchdown%", true},
    {"Pass Attempts", "Pass Attempts", false},
    {"Pass Completions", "Pass Completions", false},
    {"Passing Yards", "Passing Yards", false},
    {"Pass Yards/Game", "Pass Yards/Game", true},
    {"Passing Int's", "Passing Int's", false},
    {"Passing TD's", "Passing TD's", false},
    {"Yards/Pass Attempt", "Yards/Pass Attempt", true},
    {"Yards/Completion", "Yards/Completion", true},
    {"Passing Comp%", "Passing Comp%", true},
    {"Passing Int%", "Passing Int%", true},
    {"Passing TD%", "Passing TD%", true},
    {"Times Sacked", "Sacks", false},
    {"Sack%", "Sack%", true},
    {"Passing Rating", "Passing Rating", true},
    {"First Downs", "First Downs", false},
    {"Fumbles", "Fumbles", false},
    {"Penalties", "Penalties", false},
    {"Turnovers", "Turnovers", false},
};

// The main chart's figures of a team: yards rushing, passing (sacks taken off) and in all
// per game, and net yards per play (0 without plays).
struct ChartFigures {
  double run = 0, pass = 0, total = 0, play = 0;
};

// Needs games above 0, as only the plays are tested. With 2000 rushing yards, 3500 passing, 200
// lost to sacks and 16 games, run is 125.0, pass 206.25 and total 331.25; over 1000 plays the 5300
// net yards give 5.3 a play. A sack counts as a play of its own beside the attempts.
ChartFigures ChartFiguresOf(const CompareTeam& team, ChartSide side) {
  const CompareFigures f = SideFiguresOf(team.record, side);
  const double g = team.games;
  const double net = f.rushYards + f.passYards - f.sackYards;
  const double plays = f.rushAttempts + f.passAttempts + f.sacked;
  return {f.rushYards / g, (f.passYards - f.sackYards) / g, net / g, plays == 0 ? 0.0 : net / plays};
}

// Turns the defence's figure round so that one sort direction serves both sides: 4.8 yards allowed
// becomes 95.2 and beats 5.6, which becomes 94.4. A team without plays keeps 0 instead of getting
// 100, which would put it ahead of real defences.
double ChartKey(const CompareTeam& team, ChartSide side) {
  const double play = ChartFiguresOf(team, side).play;
  if (side == ChartSide::Offense) return play;
  return play == 0 ? 0.0 : 100 - play;
}

// Cuts in three steps to 0..lines, so the result can be used to index the chart: "-5" gives 0, and
// "300" with 30 lines goes to 192 and then to 30.
long long CompareCount(std::string_view typed, std::size_t lines) {
  long long n = std::max(0LL, TypedWholeNumber(typed));
  n = std::min<long long>(n, 192);
  return std::min<long long>(n, static_cast<long long>(lines));
}

}  // namespace

const char* ChartSideWord(ChartSide side) { return side == ChartSide::Offense ? "OFFENSE" : "DEFENSE"; }

const char* CompareStatisticCaption(ChartSide side, int stat) {
  if (stat < 0 || stat >= kCompareStatistics) return "";
  return side == ChartSide::Offense ? kCompareCaptions[stat].offense : kCompareCaptions[stat].defense;
}

bool CompareStatisticIsRate(int stat) { return stat >= 0 && stat < kCompareStatistics && kCompareCaptions[stat].rate; }

bool CompareStatisticHighFirst(ChartSide side, int stat) {
  if (side == ChartSide::Offense) return true;
  // Numbers from the caption table. A large value here means trouble for the opponents, so on
  // defence it belongs at the top.
  for (const int s : {14, 19, 21, 22, 25, 27})
    if (s == stat) return true;
  return false;
}

double CompareStatisticValue(const TeamRecord& team, int games, ChartSide side, int stat) {
  const CompareFigures f = SideFiguresOf(team, side);
  const double g = games;
  // Guards the ratios whose divisor may be 0; the division by games has no such guard and relies
  // on the caller.
  const auto per = [](double a, double b) { return b == 0 ? 0.0 : a / b; };
  switch (stat) {
    case 0: return f.rushYards + f.passYards - f.sackYards;
    case 1: return (f.rushYards + f.passYards - f.sackYards) / g;
    case 2: return f.points;
    case 3: return f.points / g;
    case 4: return f.rushAttempts;
    case 5: return f.rushYards;
    case 6: return f.rushYards / g;
    case 7: return f.rushTouchdowns;
    case 8: return per(f.rushYards, f.rushAttempts);
    case 9: return per(f.rushTouchdowns, f.rushAttempts) * 100;
    case 10: return f.passAttempts;
    case 11: return f.completions;
    case 12: return f.passYards - f.sackYards;
    case 13: return (f.passYards - f.sackYards) / g;
    case 14: return f.interceptions;
    case 15: return f.passTouchdowns;
    // Yards per attempt and per completion use the gross passing yards, while statistics 12 and 13
    // take the sack yards off.
    case 16: return per(f.passYards, f.passAttempts);
    case 17: return per(f.passYards, f.completions);
    case 18: return per(f.completions, f.passAttempts) * 100;
    case 19: return per(f.interceptions, f.passAttempts) * 100;
    case 20: return per(f.passTouchdowns, f.passAttempts) * 100;
    case 21: return f.sacked;
    // The share of sacks in attempts and sacks together: 30 sacks with 470 attempts give 30 / 500,
    // or 6.0. The test for 0 also covers a team with neither.
    case 22: return f.sacked == 0 ? 0.0 : f.sacked / (f.sacked + f.passAttempts) * 100;
    case 23: return TeamPassRate(f.passAttempts, f.completions, f.interceptions, f.passTouchdowns, f.passYards);
    case 24: return f.firstDowns;
    case 25: return f.fumbles;
    case 26: return f.penalties;
    case 27: return f.fumbles + f.interceptions;
    default: return 0;
  }
}

double TeamPassRate(double attempts, double completions, double interceptions, double touchdowns, double yards) {
  // The braces take yards third and interceptions last, unlike this function's parameters. All
  // five are doubles, so the compiler would not notice a swap.
  return CardPasserRating({attempts, completions, yards, touchdowns, interceptions});
}

// order_ takes its size from the member teams_, not from the parameter, which has already been
// moved from. This depends on teams_ being declared before order_ in the class.
TeamComparison::TeamComparison(std::vector<CompareTeam> teams) : teams_(std::move(teams)), order_(teams_.size()) {
  std::iota(order_.begin(), order_.end(), 0);
}

TeamComparison TeamComparison::Read(const League& league) {
  const std::vector<TeamRecord> records = ReadTeamRecords(league);
  std::vector<CompareTeam> teams;
  for (const int t : DirectoryTeamNumbers(league)) {
    if (league.reportFilter.SelectedTeams[t] != 1) continue;
    const TeamRecord& r = records[static_cast<std::size_t>(t)];
    // Ties count as games, so 9-6-1 makes 16. Leaving out teams with 0 here is what lets the
    // per-game figures divide without a test.
    const int games = r.Wins + r.Losses + r.Ties;
    if (games == 0) continue;  // a team without games is in no chart
    teams.push_back({t, r, games});
  }
  return TeamComparison(std::move(teams));
}

const std::vector<std::string>& TeamComparison::SelectSide(ChartSide side) {
  side_ = side;
  // Sorts the order left by the previous ranking, so teams with equal keys stay as they last
  // stood.
  StableInsertionSort(order_, [&](int e) { return ChartKey(teams_[static_cast<std::size_t>(e)], side); });
  mainChart_.clear();
  int rank = 0;
  for (const int e : order_) {
    const CompareTeam& team = teams_[static_cast<std::size_t>(e)];
    const ChartFigures f = ChartFiguresOf(team, side);
    // Skipped teams use up no rank number and stay in order_, so RankByStatistic still lists them.
    // The main chart can therefore be shorter than the other rankings.
    if (!(f.play > 0)) continue;
    PrintedText line;
    // The widths 3, 1, 12, 7, 7, 7 and 6 add up to 43, which leaves room before the report's
    // second column at 46.
    line.Field(std::to_string(++rank), 3).Text(" ").Text(FixedWidth(team.record.City, 12));
    line.Field(PatternText(f.run, "##0.0"), 7).Field(PatternText(f.pass, "##0.0"), 7);
    line.Field(PatternText(f.total, "##0.0"), 7).Field(PatternText(f.play, "#0.0"), 6);
    mainChart_.push_back(line.TakeLines().front());
  }
  return mainChart_;
}

std::vector<std::string> TeamComparison::RankByStatistic(int stat) {
  const auto value = [&](int e) {
    const CompareTeam& team = teams_[static_cast<std::size_t>(e)];
    return CompareStatisticValue(team.record, team.games, side_, stat);
  };
  // Reorders order_ itself, so the ranking by one statistic settles the ties of the next.
  StableInsertionSort(order_, value, CompareStatisticHighFirst(side_, stat) ? SortOrder::HighFirst : SortOrder::LowFirst);
  std::vector<std::string> lines;
  int rank = 0;
  for (const int e : order_) {
    PrintedText line;
    line.Field(std::to_string(++rank), 3).Text(" ").Text(FixedWidth(teams_[static_cast<std::size_t>(e)].record.City, 13));
    if (CompareStatisticIsRate(stat))
      line.Field(PatternText(value(e), "##0.0"), 6);
    else
      line.Field(PatternText(value(e), "###0"), 5);
    lines.push_back(line.TakeLines().front());
  }
  return lines;
}

std::vector<std::string> BuildCompareCharts(TeamComparison& comparison, std::string_view leagueName,
                                            std::string_view mainText, std::string_view optionText) {
  const std::vector<std::string> chart = comparison.MainChart();
  const long long main = CompareCount(mainText, chart.size());
  const long long secondary = CompareCount(optionText, chart.size());
  const ChartSide side = comparison.Side();

  PrintedText out;
  out.Text(leagueName).Text(" TEAM ").Text(ChartSideWord(side)).EndLine();
  out.EndLine();
  out.Tab(19).Text(kCompareChartHeading).Tab(64).Text(kCompareChartHeading).EndLine();
  // Two columns, the right one may hold one line more than asked for.
  const long long half = static_cast<long long>(std::floor(main / 2.0 + 0.5));
  for (long long k = 1; k <= half; ++k) {
    out.Text(chart[static_cast<std::size_t>(k - 1)]);
    // Keeps the extra line inside the chart: when 9 is also its length, the fifth row has no right
    // half.
    if (k + half <= static_cast<long long>(chart.size())) out.Tab(46).Text(chart[static_cast<std::size_t>(k + half - 1)]);
    out.EndLine();
  }
  out.EndLine();
  // With no secondary lines wanted, no statistic is ranked and the comparison keeps its order.
  if (secondary == 0) return out.TakeLines();

  std::vector<std::vector<std::string>> columns(kCompareStatistics);
  // All rankings are made before any is written, because three of them share each printed row.
  // They run in number order, which their ties depend on, and leave the comparison in the order of
  // statistic 27.
  for (int s = 0; s < kCompareStatistics; ++s) {
    std::vector<std::string> ranking = comparison.RankByStatistic(s);
    // This can only shorten: the count is at most the main chart's lines, and those are at most
    // the teams ranked here.
    ranking.resize(static_cast<std::size_t>(secondary));
    columns[static_cast<std::size_t>(s)] = std::move(ranking);
  }
  // Nine groups of three; the last statistic, turnovers, is in none.
  for (int s = 0; s + 2 < kCompareStatistics; s += 3) {
    out.Spc(5).Text(CompareStatisticCaption(side, s)).Tab(28).Spc(5).Text(CompareStatisticCaption(side, s + 1));
    out.Tab(57).Spc(5).Text(FixedWidth(CompareStatisticCaption(side, s + 2), 25)).EndLine();
    for (std::size_t r = 0; r < static_cast<std::size_t>(secondary); ++r) {
      // A ranking line takes up to 23 columns, so the three fit from columns 3, 30 and 59 without
      // touching.
      out.Text("  ").Text(columns[static_cast<std::size_t>(s)][r]).Tab(30).Text(columns[static_cast<std::size_t>(s + 1)][r]);
      out.Tab(59).Text(columns[static_cast<std::size_t>(s + 2)][r]).EndLine();
    }
    out.EndLine();
  }
  return out.TakeLines();
}

}  // namespace tolvane
