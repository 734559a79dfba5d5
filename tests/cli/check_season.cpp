// Checks a league whose whole schedule has been played: check_season LEAGUE_FOLDER GAMES.
// Every game of SKED is played; SCORES holds two records per game, each pair naming the
// game's box file, which exists and tells the same game (its entry of SKED, its teams and
// score); the standings in TEAMS are the ones the scores give; and the players' season
// lines add up to their team's season totals. League games played outside the schedule
// (chosen teams, a head-to-head game) have their pair in SCORES and their box file like
// the others, no entry of SKED, and count in the standings. Prints each fault and exits 1
// when there is one.
//
// check_season LEAGUE_FOLDER GAMES --partial checks a league whose season was cut off,
// after opening it as a program that writes does (which finishes or drops what was cut
// off): SKED holds GAMES games, the played ones agree with every other file as above, the
// others name no score and no box, no box file is left over, and no temporary file or
// journal is left.
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/game_score_record.hpp"
#include "core/data/league_lock.hpp"
#include "core/data/season_files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/results/box_file.hpp"

namespace {

using namespace tolvane;

int faults = 0;

void Fault(const std::string& text) {
  if (++faults <= 40) std::cout << text << "\n";
}

template <class A, class B>
void Same(const std::string& what, A actual, B expected) {
  if (static_cast<long long>(actual) != static_cast<long long>(expected))
    Fault(what + ": " + std::to_string(static_cast<long long>(actual)) + ", expected " +
          std::to_string(static_cast<long long>(expected)));
}

struct Standing {
  int wins = 0, losses = 0, ties = 0, pointsFor = 0, pointsAgainst = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: check_season LEAGUE_FOLDER GAMES [--partial]\n";
    return 2;
  }
  const bool partial = argc > 3 && std::string(argv[3]) == "--partial";
  std::unique_ptr<LeagueLock> lock;
  if (partial) {
    OpenedLeague opened = OpenLeagueForWriting(argv[1], "check_season");
    if (!opened.lock) {
      std::cout << opened.message << "\n";
      return 1;
    }
    lock = std::move(opened.lock);
    for (const auto& entry : fs::directory_iterator(argv[1])) {
      const std::string name = entry.path().filename().string();
      if (IsTemporaryFileName(name) || name == kJournalFileName) Fault("left over: " + name);
    }
  }
  ProgramState state;
  state.setup.ProgramFolder = argv[1];
  state.setup.LeagueFolder = argv[1];
  const int games = std::atoi(argv[2]);
  LoadCities(state);
  LoadSchedule(state);

  // The schedule: every game played, each with its own box number.
  Same("games in SKED", state.league.Schedule.size(), games);
  std::map<int, int> entryOfBox;
  std::map<int, Standing> table;
  int played = 0;
  for (int g = 1; g <= state.league.Schedule.size(); ++g) {
    const ScheduleGameRecord& game = state.league.Schedule[g];
    const std::string name = "game " + std::to_string(g);
    table[game.VisitorTeam];
    table[game.HomeTeam];
    if (partial && game.Status != ScheduleStatus::Played) {
      if (game.Status != ScheduleStatus::Unplayed && game.Status != ScheduleStatus::Next)
        Fault(name + " has status \"" + ScheduleStatusLetter(game.Status) + "\"");
      if (game.BoxNumber != 0 || !TrimRight(game.Score).empty()) Fault(name + " is unplayed with a score or box");
      continue;
    }
    ++played;
    if (game.Status != ScheduleStatus::Played)
      Fault(name + " has status \"" + ScheduleStatusLetter(game.Status) + "\"");
    if (game.BoxNumber < 1 || !entryOfBox.emplace(game.BoxNumber, g).second)
      Fault(name + " has box number " + std::to_string(game.BoxNumber));
    int v = 0, h = 0;
    if (std::sscanf(game.Score.c_str(), "%d-%d", &v, &h) != 2) Fault(name + " has score \"" + game.Score + "\"");
    Standing& visitor = table[game.VisitorTeam];
    Standing& home = table[game.HomeTeam];
    visitor.pointsFor += v, visitor.pointsAgainst += h;
    home.pointsFor += h, home.pointsAgainst += v;
    if (v > h) ++visitor.wins, ++home.losses;
    else if (h > v) ++home.wins, ++visitor.losses;
    else ++visitor.ties, ++home.ties;
  }

  // SCORES: two records a game, visitor then home, and a box file for each pair. A pair
  // whose box no entry of SKED names is a league game played outside the schedule.
  const RecordFile scores(state.LeagueFile("SCORES"), kScoresRecordLength);
  // The last record may end short of its slot.
  const long long records = (scores.byteLength() + kScoresRecordLength - 1) / kScoresRecordLength;
  if (records % 2 != 0) Fault("records in SCORES: " + std::to_string(records) + ", an odd number");
  const int recorded = static_cast<int>(records / 2);
  int outside = 0;
  for (const auto& [box, entry] : entryOfBox)
    if (box > recorded) Fault("game " + std::to_string(entry) + " has box " + std::to_string(box) + " beyond SCORES");
  if (FileLength(state.LeagueFile(BoxFileName(recorded + 1))) != 0) Fault("a box file beyond the games played");
  for (int n = 1; n <= recorded; ++n) {
    const auto visitor = scores.read<GameScoreRecord>(2 * n - 1);
    const auto home = scores.read<GameScoreRecord>(2 * n);
    const std::string name = "game score " + std::to_string(n);
    Same(name + " visitor's box", visitor.BoxNumber, n);
    Same(name + " home team's box", home.BoxNumber, n);
    Same(name + " side", visitor.Side * 10 + home.Side, 12);
    Same(name + " points", visitor.Points, home.OppPoints);
    Same(name + " points against", visitor.OppPoints, home.Points);
    // The box file tells the same game.
    Game box;
    const BoxLoadResult loaded = LoadBoxScore(box, state.LeagueFile(BoxFileName(n)));
    if (!loaded.ok) {
      Fault("box file " + BoxFileName(n) + ": " + loaded.message + " " + loaded.detail);
    } else {
      Same(name + " box file's visitor", box.teamSlots.SlotTeamNumbers[1], visitor.Team);
      Same(name + " box file's home team", box.teamSlots.SlotTeamNumbers[2], home.Team);
      Same(name + " box file's visitor points", box.situation.ScoreBySlot[1], visitor.Points);
      Same(name + " box file's home points", box.situation.ScoreBySlot[2], home.Points);
      if (box.switches.GameType != GameKind::League) Fault(name + ": the box file is not a league game's");
    }
    const auto entry = entryOfBox.find(n);
    if (entry == entryOfBox.end()) {
      // Outside the schedule: the box file says so, and the game counts in the standings.
      ++outside;
      if (loaded.ok && box.switches.ScheduleGame && box.switches.ScheduleGameIndex > 0)
        Fault(name + ": no game of SKED has box " + std::to_string(n) + ", but its box file names entry " +
              std::to_string(box.switches.ScheduleGameIndex));
      if (visitor.Team == home.Team || visitor.Team < 1 || home.Team < 1)
        Fault(name + " outside the schedule names teams " + std::to_string(visitor.Team) + " and " +
              std::to_string(home.Team));
      Standing& v = table[visitor.Team];
      Standing& h = table[home.Team];
      v.pointsFor += visitor.Points, v.pointsAgainst += home.Points;
      h.pointsFor += home.Points, h.pointsAgainst += visitor.Points;
      if (visitor.Points > home.Points) ++v.wins, ++h.losses;
      else if (home.Points > visitor.Points) ++h.wins, ++v.losses;
      else ++v.ties, ++h.ties;
      continue;
    }
    const ScheduleGameRecord& game = state.league.Schedule[entry->second];
    if (loaded.ok && !(box.switches.ScheduleGame && box.switches.ScheduleGameIndex == entry->second))
      Fault(name + ": the box file does not name entry " + std::to_string(entry->second) + " of SKED");
    Same(name + " visitor", visitor.Team, game.VisitorTeam);
    Same(name + " home team", home.Team, game.HomeTeam);
    if (game.Score != std::to_string(visitor.Points) + "-" + std::to_string(home.Points))
      Fault(name + " does not match the score " + game.Score + " in SKED");
  }

  // Standings and season lines, team by team.
  for (const auto& [team, expected] : table) {
    LoadTeam(state, state, 1, team);
    const TeamRecord& r = state.teamSlots.SlotTeams[1];
    const std::string name = "team " + std::to_string(team);
    Same(name + " wins", r.Wins, expected.wins);
    Same(name + " losses", r.Losses, expected.losses);
    Same(name + " ties", r.Ties, expected.ties);
    Same(name + " points for", r.PointsFor, expected.pointsFor);
    Same(name + " points against", r.PointsAgainst, expected.pointsAgainst);

    const int teamGames = expected.wins + expected.losses + expected.ties;
    long long rushAttempts = 0, rushYards = 0, rushTouchdowns = 0, passAttempts = 0, completions = 0,
              interceptions = 0, passTouchdowns = 0;
    for (int p = 1; p <= state.teamSlots.PlayerCounts[1]; ++p) {
      const StatLineRecord& line = state.teamSlots.PlayerStats(StatKind::Season, 1, p);
      if (line.Games > teamGames)
        Fault(name + " player " + std::to_string(p) + " has " + std::to_string(line.Games) + " games");
      rushAttempts += line.RushAttempts;
      rushYards += line.RushYards;
      rushTouchdowns += line.RushTouchdowns;
      passAttempts += line.PassAttempts;
      completions += line.PassCompletions;
      interceptions += line.InterceptionsThrown;
      passTouchdowns += line.PassTouchdowns;
    }
    Same(name + " players' carries", rushAttempts, r.RushAttempts);
    Same(name + " players' rushing yards", rushYards, r.RushYards);
    Same(name + " players' rushing touchdowns", rushTouchdowns, r.RushTouchdowns);
    Same(name + " players' passes", passAttempts, r.PassAttempts);
    Same(name + " players' completions", completions, r.PassCompletions);
    Same(name + " players' interceptions", interceptions, r.InterceptionsThrown);
    Same(name + " players' touchdown passes", passTouchdowns, r.PassTouchdowns);
  }

  if (faults > 0) {
    std::cout << faults << " faults\n";
    return 1;
  }
  std::cout << "Season consistent: " << played << " of " << games << " games played"
            << (outside > 0 ? " and " + std::to_string(outside) + " outside the schedule" : std::string()) << ", "
            << table.size() << " teams\n";
  return 0;
}
