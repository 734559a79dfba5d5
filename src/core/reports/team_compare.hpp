#pragma once
// The team comparison charts: the compared teams (those of the report filter with games)
// ranked by net yards per play, on offence (what they gained) or defence (what they
// allowed), and by each of 28 team statistics, written as one report.
//
// A comparison keeps the order of its last ranking: it is the starting order, and so the
// order of ties, of the next one.

#include <string>
#include <string_view>
#include <vector>

#include "core/data/team_records.hpp"

namespace tolvane {

struct League;

inline constexpr const char* kTeamCompareKind = "TEAMCOMPARE";
inline constexpr int kCompareStatistics = 28;
// The counts the window's boxes hold when it opens: the main ranking's lines and each
// secondary ranking's.
inline constexpr const char* kCompareMainCountDefault = "48";
inline constexpr const char* kCompareSecondaryCountDefault = "10";
// The heading of the main ranking's columns.
inline constexpr const char* kCompareChartHeading = "  Run   Pass  Total  Play";

enum class ChartSide { Offense, Defense };

// "OFFENSE" or "DEFENSE".
const char* ChartSideWord(ChartSide side);

// The caption of statistic `stat` (0..27) on the side.
const char* CompareStatisticCaption(ChartSide side, int stat);
// Whether the statistic is written as a rate ("##0.0") rather than a count ("###0").
bool CompareStatisticIsRate(int stat);
// Whether the statistic ranks its largest value first on the side: every one on offence;
// on defence only interceptions, interception percentage, sacks, sack percentage, fumbles
// and turnovers.
bool CompareStatisticHighFirst(ChartSide side, int stat);
// The statistic's value for a team of `games` games (above 0), from its own figures or,
// on defence, its opponents'.
double CompareStatisticValue(const TeamRecord& team, int games, ChartSide side, int stat);

// The team passer rating of the comparison charts: four parts of 0 to 2.375 each, their sum
// times 16.666, to one decimal with halves up; 0 without attempts.
double TeamPassRate(double attempts, double completions, double interceptions, double touchdowns, double yards);

struct CompareTeam {
  int number = 0;
  TeamRecord record;
  int games = 0;  // W + L + T, above 0
};

class TeamComparison {
 public:
  TeamComparison() = default;
  explicit TeamComparison(std::vector<CompareTeam> teams);

  // The teams marked in the report filter that have a directory name and games, in number
  // order, read once from the league's team file. Throws FileError.
  static TeamComparison Read(const League& league);

  int Count() const { return static_cast<int>(teams_.size()); }
  const std::vector<CompareTeam>& Teams() const { return teams_; }
  // The entries (0-based into Teams()) in the order of the last ranking.
  const std::vector<int>& Order() const { return order_; }
  ChartSide Side() const { return side_; }

  // Chooses a side and ranks its main chart by net yards per play (offence: most first;
  // defence: fewest allowed first), equal keys keeping their order. Returns the chart's
  // lines, which the report's main ranking then uses: a team whose yards per play are not
  // above 0 gets no line.
  const std::vector<std::string>& SelectSide(ChartSide side);
  const std::vector<std::string>& MainChart() const { return mainChart_; }

  // Ranks every compared team by statistic `stat` of the chosen side, equal values keeping
  // their order, and returns one line per team.
  std::vector<std::string> RankByStatistic(int stat);

 private:
  std::vector<CompareTeam> teams_;
  std::vector<int> order_;
  ChartSide side_ = ChartSide::Offense;
  std::vector<std::string> mainChart_;
};

// The report of the chosen side: `mainText` and `optionText` are the typed counts of the
// main ranking (M) and of each secondary ranking (S); a count that is no number is 0, and
// each is cut to the lines of the main chart. Ranks the comparison by each statistic in
// turn.
std::vector<std::string> BuildCompareCharts(TeamComparison& comparison, std::string_view leagueName,
                                            std::string_view mainText, std::string_view optionText);

}  // namespace tolvane
