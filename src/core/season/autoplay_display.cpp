#include "core/season/autoplay_display.hpp"

#include <algorithm>
#include <exception>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/news_panels.hpp"
#include "core/season/schedule_editor.hpp"

namespace tolvane {

namespace {

bool TickerOn(const League& state) { return state.rules.TickerRule; }

std::string StatusText(const League& state, const ScheduleGameRecord& game) {
  if (game.Status == ScheduleStatus::Next) return "Play Next";
  if (game.Status == ScheduleStatus::Unplayed) return "Unplayed";
  return TickerOn(state) ? "Played" : "Played " + Trim(game.Score);
}

}  // namespace

bool AutoplayBoxScore(League& state, int entry, std::vector<std::string>& lines) {
  lines.clear();
  if (entry < 1 || entry > state.league.Schedule.size()) return false;
  const ScheduleGameRecord& game = state.league.Schedule[entry];
  auto tell = [&](const char* text) {
    state.messages->MessageBox(text, text, MessageIcon::None);
    return false;
  };
  if (game.Status != ScheduleStatus::Played) return tell("This game has not been played!");
  const fs::path file = state.LeagueFile("BOX" + std::to_string(game.BoxNumber) + ".BOX");
  Bytes bytes;
  try {
    if (game.BoxNumber != 0) bytes = ReadWholeFile(file);
  } catch (const std::exception&) {
    bytes.clear();
  }
  if (bytes.empty()) return tell("Unable to find box score file!");

  // The text records of the box file: a game of this format in 100-character records
  // 35..434, an older game in 80-character records 36..440. The end marks of the box
  // score and of the fine print skip to the text that follows them.
  const bool current = game.FormatVersion == kScheduleFormatVersion;
  const std::size_t length = current ? 100 : 80;
  const int first = current ? 35 : 36;
  const int last = current ? 434 : 440;
  std::vector<std::string> text;
  for (int record = first; record <= last; ++record) {
    const std::size_t at = static_cast<std::size_t>(record - 1) * length;
    if (at >= bytes.size()) break;
    std::string line(reinterpret_cast<const char*>(bytes.data()) + at, std::min(length, bytes.size() - at));
    const std::string mark = TrimRight(line);
    if (mark == "ENDBOX") {
      record = std::max(record, first + 125 - 1);
      continue;
    }
    if (mark == "ENDFINEPRINT") {
      record = std::max(record, first + 345 - 1);
      continue;
    }
    text.push_back(std::move(line));
  }
  for (std::string& line : text) {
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
  if (!ticker)
    std::stable_sort(table.begin(), table.end(), [](const Standing& a, const Standing& b) { return a.key > b.key; });

  // The third tab starts at division 11, so 11 and 12 are on two tabs; the fourth holds
  // the last two divisions, 17 and 18.
  const int first = tab <= 0 ? 1 : tab == 1 ? 7 : tab == 2 ? 11 : 17;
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
    if (group.Rows.empty()) continue;
    std::string& name = state.league.DivisionNames[division];
    if (Trim(name).empty()) name = "  Division";
    group.Heading = name + "  ";
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace tolvane
