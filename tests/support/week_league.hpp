#pragma once
// A small league for the week reports: four small teams, and games written into SCORES with
// box files that hold the game lines a test gives the players.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/game_score_record.hpp"
#include "core/data/state.hpp"
#include "core/data/team_load.hpp"
#include "core/results/box_file.hpp"
#include "core/results/week_report.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane::test {

namespace week {
// SmallTestTeam's roster places.
constexpr int kQuarterback = 1, kRunner = 2, kBack = 3, kWide = 4, kFlank = 5, kGuard = 8, kEnd = 12, kBacker = 16,
              kCorner = 19, kKicker = 23, kReturner = 25;

}  // namespace week

struct WeekGame {
  int week;
  int visitor, home;
  int visitorPoints, homePoints;
  const char* weather = "Clear";
  int boxNumber = 0;  // 0: the game's number
  Byte boxFormat = kCurrentBoxFormat;
};

// A league of four small teams; games are written into SCORES, and each game's players'
// lines into its box file.
struct WeekLeague {
  test::TempFolder folder;
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  ProgramState& s = *owned;
  int games = 0;

  WeekLeague() {
    s.setup.ProgramFolder = folder.path();
    s.setup.LeagueFolder = folder.path();
    const char* cities[] = {"", "Riverton", "Lakeport", "Alder Bay", "Marston"};
    for (int n = 1; n <= 4; ++n) {
      test::WriteTeam(folder.path(), test::SmallTestTeam(n, cities[n]));
      s.league.TeamCities[n] = cities[n];
    }
  }

  // Adds the game to SCORES (the visitor's record, then the home team's) and, unless
  // `writeBox` is false, its box file with the lines `lines` sets.
  template <class Lines>
  int AddGame(const WeekGame& g, Lines lines, bool writeBox = true) {
    const int number = ++games;
    const int box = g.boxNumber == 0 ? number : g.boxNumber;
    RecordFile scores(folder.path() / "SCORES", kScoresRecordLength);
    for (int side = 1; side <= 2; ++side) {
      GameScoreRecord r;
      r.Team = static_cast<Byte>(side == 1 ? g.visitor : g.home);
      r.Opponent = static_cast<Byte>(side == 1 ? g.home : g.visitor);
      r.HomeTeam = static_cast<Byte>(g.home);
      r.Points = static_cast<Byte>(side == 1 ? g.visitorPoints : g.homePoints);
      r.OppPoints = static_cast<Byte>(side == 1 ? g.homePoints : g.visitorPoints);
      r.Side = static_cast<Byte>(side);
      r.Temperature = 45;
      r.WindText = "NW 12";
      r.WeatherText = g.weather;
      r.BoxNumber = static_cast<Integer>(box);
      r.BoxFormat = g.boxFormat;
      r.Week = static_cast<Byte>(g.week);
      scores.write(2L * number - 2 + side, r);
    }
    if (!writeBox) return number;
    auto game = std::make_unique<Game>();
    LoadTeam(s, *game, 1, g.visitor);
    LoadTeam(s, *game, 2, g.home);
    game->teamSlots.SlotTeamNumbers[1] = static_cast<Byte>(g.visitor);
    game->teamSlots.SlotTeamNumbers[2] = static_cast<Byte>(g.home);
    game->situation.OffenseSlot = 1;
    game->situation.DefenseSlot = 2;
    game->situation.OffenseLineupNumber = 1;
    game->situation.DefenseLineupNumber = 1;
    lines(*game);
    WriteWholeFile(folder.path() / BoxFileName(box), BuildBoxFile(s, *game));
    return number;
  }

  // The report of the week, with the problems it met.
  WeekReport Build(int week, const WeekReportMinimums& m = DesignWeekMinimums()) {
    return BuildWeekReport(s, week, WeekEntryText(week), m);
  }
};

namespace week {
inline StatLineRecord& Line(Game& g, int slot, int p) { return g.teamSlots.PlayerStats(StatKind::Game, slot, p); }
}  // namespace week

}  // namespace tolvane::test
