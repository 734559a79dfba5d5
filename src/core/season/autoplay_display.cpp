/*
 * Prepares the text the autoplay window shows for the schedule and the standings, and fetches the
 * box score behind a played game. Rows are built from the Schedule in memory, while the standings
 * read the TEAMS file again on each call. The ticker rule decides in each of these how much is
 * shown: scores, leaders, records and the order of the teams are all held back while it is on.
 * AutoplayGridRows puts the Schedule index in each row, and AutoplayBoxScore takes that same
 * index.
 */
#include "core/season/autoplay_display.hpp"

#include <algorithm>
#include <exception>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/reports/box_score_view.hpp"
#include "core/results/box_file.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/news_panels.hpp"
#include "core/season/schedule_editor.hpp"

namespace tolvane {

namespace {

bool TickerOn(const League& state) { return state.rules.TickerRule; }

// Every status other than Next and Unplayed is reported as played. The score is added only with
// the ticker off.
std::string StatusText(const League& state, const ScheduleGameRecord& game) {
  if (game.Status == ScheduleStatus::Next) return "Play Next";
  if (game.Status == ScheduleStatus::Unplayed) return "Unplayed";
  return TickerOn(state) ? "Played" : "Played " + Trim(game.Score);
}

}  // namespace

// The lines are emptied first and filled only after a successful read, so a false result leaves
// them empty. An entry outside the schedule returns false without a message.
bool AutoplayBoxScore(League& state, int entry, std::vector<std::string>& lines) {
  lines.clear();
  if (entry < 1 || entry > state.league.Schedule.size()) return false;
  const ScheduleGameRecord& game = state.league.Schedule[entry];
  // Returns false so that a failing check can show its message and leave in one statement.
  auto tell = [&](const char* text) {
    state.messages->MessageBox(text, text, MessageIcon::None);
    return false;
  };
  if (game.Status != ScheduleStatus::Played) return tell("This game has not been played!");
  const fs::path file = state.LeagueFile(BoxFileName(game.BoxNumber));
  if (game.BoxNumber == 0 || FileLength(file) == 0) return tell("Unable to find box score file!");

  // The box-score text, then the fine print, which ends at its "GAME" line.
  const BoxTextForm form =
      game.FormatVersion == kScheduleFormatVersion ? BoxTextForm::CurrentRecords : BoxTextForm::OlderRecords;
  BoxScoreText text;
  try {
    text = ReadBoxScoreText(file, form);
  } catch (const FileError&) {
    return tell("Unable to find box score file!");
  }
  for (std::string& line : text.lines) {
    // The first four characters are compared without regard to case. The "GAME" line and
    // everything after it are dropped; a line shorter than four characters is simply kept.
    if (UpperCase(line.substr(0, 4)) == "GAME") break;
    lines.push_back(std::move(line));
  }
  return true;
}

std::string AutoplayWeekCaption(int week) { return "Week: " + std::to_string(week); }

std::vector<AutoplayGridRow> AutoplayGridRows(const League& state, int week) {
  std::vector<AutoplayGridRow> rows;
  for (int entry : WeekGames(state, week)) {
    const ScheduleGameRecord& game = state.league.Schedule[entry];
    AutoplayGridRow row;
    row.Entry = entry;
    row.Status = StatusText(state, game);
    row.Visitor = CityName(state, game.VisitorTeam);
    row.VisitorCoach = CoachKindLetter(game.VisitorCoach);
    row.Home = CityName(state, game.HomeTeam);
    row.HomeCoach = CoachKindLetter(game.HomeCoach);
    // Only played games are masked. Other games show whatever their leader lines hold, ticker or
    // not.
    if (game.Status == ScheduleStatus::Played && TickerOn(state)) {
      row.Rushing = row.Receiving = row.Passing = row.Misc = kHiddenLeaderText;
    } else {
      row.Rushing = game.RushingLeaderLine;
      row.Receiving = game.ReceivingLeaderLine;
      row.Passing = game.PassingLeaderLine;
      row.Misc = game.StarLine;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<AutoplayStandingGroup> AutoplayStandings(League& state, int tab) {
  Bytes teams;
  try {
    // If the read fails, `teams` stays empty and the work goes on, so the divisions are still
    // listed.
    teams = ReadWholeFile(state.LeagueFile("TEAMS"));
  } catch (const std::exception& e) {
    // A league without its team file shows every team at 0-0-0.
    RecordStartupProblem(state, state.LeagueFile("TEAMS"),
                         std::string(e.what()) + "; the standings show every team at 0-0-0");
  }
  const bool ticker = TickerOn(state);

  struct Standing {
    int team;
    double key;
    int wins, losses, ties;
  };
  std::vector<Standing> table;
  for (int n : OccupiedTeams(state)) {
    const TeamRecord r = RecordAt<TeamRecord>(teams, kTeamsRecordLength, n);
    Standing s{n, StandingsKey(r.Wins, r.Losses, r.Ties, state.rules.RulesYear), r.Wins, r.Losses, r.Ties};
    table.push_back(s);
  }
  // The order alone would give away results, so the ticker skips the sort. The stable sort keeps
  // teams with equal keys in the order OccupiedTeams gave them. Sorting the whole table once is
  // enough, because each division below picks its teams out in table order.
  if (!ticker)
    std::stable_sort(table.begin(), table.end(), [](const Standing& a, const Standing& b) { return a.key > b.key; });

  // The third tab starts at division 11, so 11 and 12 are on two tabs; the fourth holds
  // the last two divisions, 17 and 18.
  const int first = tab <= 0 ? 1 : tab == 1 ? 7 : tab == 2 ? 11 : 17;
  // The first three tabs span six divisions each, so a start of 7 ends at 12. Tab numbers below 0
  // act as 0 and those above 3 as 3.
  const int last = tab >= 3 ? kAutoplayLastDivision : first + 5;
  std::vector<AutoplayStandingGroup> groups;
  for (int division = first; division <= last; ++division) {
    AutoplayStandingGroup group;
    group.Division = division;
    for (const Standing& s : table) {
      if (DivisionOfTeam(s.team) != division) continue;
      AutoplayStandingRow row;
      row.Team = s.team;
      row.Name = CityName(state, s.team) + "  ";
      if (!ticker) {
        row.Wins = std::to_string(s.wins);
        row.Losses = std::to_string(s.losses);
        row.Ties = std::to_string(s.ties);
      }
      group.Rows.push_back(std::move(row));
    }
    // Leaving here, before the name is touched, means a division without teams keeps its blank
    // name.
    if (group.Rows.empty()) continue;
    // This is a reference into the league, so the default name is stored there and not just used
    // in this heading.
    std::string& name = state.league.DivisionNames[division];
    if (Trim(name).empty()) name = "  Division";
    group.Heading = name + "  ";
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace tolvane
