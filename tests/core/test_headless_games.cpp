// Whole games between the computer coaches of sample-league teams, without a window: every
// game ends and is finished once, its final score is the sum of its scoring summary, and
// the teams' points, plays, yards and turnovers look like a modern season's.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/game/engine_routines.hpp"
#include "core/game/game_start.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/playbox.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/computer_game.hpp"
#include "support/fresh_ratings.hpp"
#include "support/sample_league.hpp"

namespace tolvane {
namespace {

// One team's side of a finished game, taken when the game is finished.
struct TeamGame {
  int points = 0;
  int plays = 0;
  int yards = 0;
  int turnovers = 0;
};

// The engine's routines, watching the end of every game.
class WatchedRoutines : public EngineRoutines {
 public:
  void FinishGame(ProgramState& state) override {
    ++finishCalls;
    if (!state.switches.GameDoneProcessed) {
      const GameStats& g = state.stats;
      for (int slot = 1; slot <= kSlots; ++slot) {
        TeamGame t;
        t.points = state.situation.ScoreBySlot[slot];
        t.plays = g.RushAttemptsBySlot[slot] + g.PassAttemptsBySlot[slot] + g.TimesSackedBySlot[slot];
        t.yards = g.RushYardsBySlot[slot] + g.PassYardsBySlot[slot] - g.SackYardsLostBySlot[slot];
        t.turnovers = g.TurnoversBySlot[slot];
        teamGames.push_back(t);
      }
    }
    EngineRoutines::FinishGame(state);
  }
  int finishCalls = 0;
  std::vector<TeamGame> teamGames;
};

// The points of one scoring-summary entry: a touchdown with its try, a field goal or a
// safety. The try reads "(2 - failed)", "(2 - name)", "(no good)", "(fumbled)" or the
// kicker's name, just before the drive text; a touchdown that ended the game in overtime
// has none.
int EntryPoints(const std::string& entry) {
  const std::string play = entry.substr(0, std::min<std::size_t>(entry.size(), 74));
  if (play.find(" FG ") != std::string::npos) return 3;
  if (play.find(" SAFETY ") != std::string::npos) return 2;
  if (play.find(" TD ") == std::string::npos) return -1000;  // not a scoring entry
  static const std::regex kTry(R"(\(([^()]*)\) \(-?\d+--?\d+-\d+:\d\d\))");
  std::smatch m;
  if (!std::regex_search(play, m, kTry)) return 6;
  const std::string result = m[1];
  if (result == "2 - failed" || result == "no good" || result == "fumbled") return 6;
  if (result.rfind("2 - ", 0) == 0) return 8;
  return 7;
}

TEST(HeadlessGames, HundredsOfGamesEndOnceWithTheirSummaryScoreAndModernFigures) {
  test::SampleLeague league(4, 7);
  ProgramState& s = *league.state;
  WatchedRoutines routines;
  s.playRoutines = &routines;
  const std::vector<int> teams = {1, 2, 3, 4};
  const int games = 300;
  for (int k = 0; k < games; ++k) {
    ComputerGameRequest request;
    request.Visitor = teams[static_cast<std::size_t>(k % 4)];
    request.Home = teams[static_cast<std::size_t>((k / 4 + k + 1) % 4)];
    if (request.Home == request.Visitor) request.Home = teams[static_cast<std::size_t>((k + 2) % 4)];
    s.leagueRng.Seed(1000 + static_cast<std::uint64_t>(k));
    s.leagueRng.SetFixedSeed(true);
    const ComputerGameOutcome outcome = PlayComputerGame(s, request);
    ASSERT_TRUE(outcome.Played) << "game " << k << ": " << outcome.Refusal;
    ASSERT_EQ(routines.finishCalls, k + 1) << "game " << k;
    int visitor = 0, home = 0;
    const std::string visitorCode = " " + outcome.VisitorCode + " ";
    for (const std::string& entry : outcome.ScoringSummary) {
      const int points = EntryPoints(entry);
      ASSERT_GE(points, 0) << entry;
      const bool byVisitor = entry.find(visitorCode) == entry.find(' ');
      (byVisitor ? visitor : home) += points;
    }
    EXPECT_EQ(visitor, outcome.VisitorPoints) << "game " << k;
    EXPECT_EQ(home, outcome.HomePoints) << "game " << k;
  }

  ASSERT_EQ(routines.teamGames.size(), static_cast<std::size_t>(2 * games));
  double points = 0, plays = 0, yards = 0, turnovers = 0;
  for (const TeamGame& t : routines.teamGames) {
    EXPECT_LE(t.points, 80);
    EXPECT_GE(t.plays, 25);
    EXPECT_LE(t.plays, 120);
    EXPECT_GE(t.yards, -50);
    EXPECT_LE(t.yards, 800);
    EXPECT_LE(t.turnovers, 10);
    points += t.points;
    plays += t.plays;
    yards += t.yards;
    turnovers += t.turnovers;
  }
  const double n = static_cast<double>(routines.teamGames.size());
  EXPECT_GE(points / n, 15) << "points per team-game";
  EXPECT_LE(points / n, 30) << "points per team-game";
  EXPECT_GE(plays / n, 52) << "plays per team-game";
  EXPECT_LE(plays / n, 76) << "plays per team-game";
  EXPECT_GE(yards / n, 250) << "yards per team-game";
  EXPECT_LE(yards / n, 420) << "yards per team-game";
  EXPECT_GE(turnovers / n, 0.6) << "turnovers per team-game";
  EXPECT_LE(turnovers / n, 2.6) << "turnovers per team-game";
  // An exhibition changes no file of the league.
  EXPECT_FALSE(fs::exists(s.LeagueFile("SCORES")) && FileLength(s.LeagueFile("SCORES")) > 0);
}

TEST(HeadlessGames, ALeagueGameEndsAsALeagueGameAndTheSameSeedPlaysTheSameGame) {
  test::SampleLeague league(2, 3);
  ProgramState& s = *league.state;
  ComputerGameRequest request{1, 2, true};
  s.leagueRng.Seed(99);
  s.leagueRng.SetFixedSeed(true);
  const ComputerGameOutcome first = PlayComputerGame(s, request);
  ASSERT_TRUE(first.Played) << first.Refusal;
  EXPECT_TRUE(first.SaveFailures.empty());
  EXPECT_GT(FileLength(s.LeagueFile("SCORES")), 0u);
  EXPECT_TRUE(fs::exists(s.LeagueFile("BOX1.BOX")));
  EXPECT_FALSE(s.switches.GameInProgress);
  EXPECT_EQ(s.playRoutines, nullptr);

  // The same game again, from the teams as they were.
  test::SampleLeague again(2, 3);
  ProgramState& t = *again.state;
  t.leagueRng.Seed(99);
  t.leagueRng.SetFixedSeed(true);
  const ComputerGameOutcome second = PlayComputerGame(t, request);
  EXPECT_EQ(second.ScoringSummary, first.ScoringSummary);
  EXPECT_EQ(second.VisitorPoints, first.VisitorPoints);

  // Teams that cannot meet are refused before anything happens.
  EXPECT_EQ(PlayComputerGame(t, {1, 1, false}).Refusal, "Visiting and Home teams must be different!");
  EXPECT_EQ(PlayComputerGame(t, {1, 150, false}).Refusal, "You must select two teams for a game!");
}

// Length of a league file, 0 when there is none.
std::uintmax_t LengthOf(const ProgramState& s, const char* name) {
  const fs::path file = s.LeagueFile(name);
  return fs::exists(file) ? FileLength(file) : 0;
}

TEST(HeadlessGames, AComputerGameRunsByItsOwnSettingsAndLeavesTheProgramsAsTheyWere) {
  struct Case {
    bool league;
    bool shown;
    bool instant;       // how the game ran
    bool tickerWrites;  // whether it wrote the league's ticker
  };
  const Case cases[] = {{false, false, true, false}, {false, true, false, false}, {true, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.league ? "league" : "exhibition") + (c.shown ? ", shown" : ""));
    test::SampleLeague league(2, 7);
    ProgramState& s = *league.state;
    s.setup.ComputerGameSpeed = GameSpeed::Regular;
    s.rules.TickerRule = true;
    s.leagueRng.Seed(5);
    s.leagueRng.SetFixedSeed(true);
    const std::uintmax_t tickerBefore = LengthOf(s, "TICKER");
    ComputerGameRequest request;
    request.Visitor = 1;
    request.Home = 2;
    request.LeagueGame = c.league;
    request.Shown = c.shown;
    const ComputerGameOutcome outcome = PlayComputerGame(s, request);
    ASSERT_TRUE(outcome.Played) << outcome.Refusal;
    EXPECT_EQ(InstantComputerGame(s.setup, s.run), c.instant);
    EXPECT_EQ(s.GameWritesTicker(), c.tickerWrites);
    EXPECT_EQ(LengthOf(s, "TICKER") > tickerBefore, c.tickerWrites);
    // The preferences, the rules and the installed routines are the program's, untouched.
    EXPECT_EQ(s.setup.ComputerGameSpeed, GameSpeed::Regular);
    EXPECT_TRUE(s.rules.TickerRule);
    EXPECT_EQ(s.playRoutines, nullptr);
    // No schedule chain picks up after a game of its own.
    EXPECT_FALSE(s.switches.AutoplayContinue);
  }
}

TEST(HeadlessGames, EachGameStartsFromNothingOfTheLastButTheGenerator) {
  test::SampleLeague league(4, 9);
  ProgramState& s = *league.state;
  s.leagueRng.Seed(17);
  s.leagueRng.SetFixedSeed(true);
  const ComputerGameOutcome first = PlayComputerGame(s, {1, 2, false});
  ASSERT_TRUE(first.Played) << first.Refusal;
  // All the first game leaves to the next is the generator's place.
  const Random where = s.leagueRng;
  const ComputerGameOutcome second = PlayComputerGame(s, {3, 4, false});
  ASSERT_TRUE(second.Played) << second.Refusal;

  // The same game in a program that played nothing before: an exhibition leaves the league
  // as it was, so nothing else can make it play otherwise.
  test::SampleLeague fresh(4, 9);
  ProgramState& f = *fresh.state;
  f.leagueRng = where;
  const ComputerGameOutcome alone = PlayComputerGame(f, {3, 4, false});
  ASSERT_TRUE(alone.Played) << alone.Refusal;
  EXPECT_EQ(second.ScoringSummary, alone.ScoringSummary);
  EXPECT_EQ(second.VisitorPoints, alone.VisitorPoints);
  EXPECT_EQ(second.HomePoints, alone.HomePoints);
  EXPECT_EQ(s.leagueRng.DrawCount() - where.DrawCount(), f.leagueRng.DrawCount() - where.DrawCount());
  // A computer game after another one is a game of its own: it does not count as begun
  // before its kickoff, so it draws its own weather instead of keeping the last game's.
  EXPECT_EQ(s.weather.WeatherText, f.weather.WeatherText);
  EXPECT_EQ(s.weather.Temperature, f.weather.Temperature);
  EXPECT_EQ(s.weather.WindSpeed, f.weather.WindSpeed);
}

// The slots of a game's start are left to the load where it reads every entry of a roster:
// loaded over a game of other teams, with larger rosters, they are the slots a program that
// played nothing before loads.
TEST(HeadlessGames, TheSlotsLoadedOverAnotherGameAreThoseOfANewGame) {
  test::SampleLeague league(4, 9);
  ProgramState& s = *league.state;
  test::SampleLeague fresh(4, 9);
  ProgramState& f = *fresh.state;
  // The teams by the size of their rosters, largest first.
  std::vector<std::pair<int, int>> rosters;
  for (int team = 1; team <= 4; ++team) {
    test::LoadLeagueTeam(f, 1, team);
    rosters.emplace_back(f.teamSlots.PlayerCounts[1], team);
  }
  std::sort(rosters.rbegin(), rosters.rend());
  ASSERT_GT(rosters[1].first, rosters[2].first) << "the sample league's rosters are all of one size";

  s.leagueRng.Seed(5);
  const ComputerGameOutcome first = PlayComputerGame(s, {rosters[0].second, rosters[1].second, false});
  ASSERT_TRUE(first.Played) << first.Refusal;
  // The next start, as a computer game's: both programs draw from one place.
  auto start = [&](ProgramState& state, bool overAnotherGame) {
    state.leagueRng.Seed(23);
    if (overAnotherGame) state.NewGameForLoad();
    else state.NewGame();
    state.switches.GameInProgress = true;
    state.switches.GameType = GameKind::League;
    state.situation.CoachTypes.fill(CoachKind::Computer);
    state.teamSlots.SlotTeamNumbers[1] = rosters[3].second;
    state.teamSlots.SlotTeamNumbers[2] = rosters[2].second;
    LoadGameTeams(state, state);
  };
  start(s, true);
  start(f, false);
  const SlotState& a = s.teamSlots;
  const SlotState& b = f.teamSlots;
  EXPECT_TRUE(a.Players == b.Players);
  EXPECT_TRUE(a.PlayerStats == b.PlayerStats);
  EXPECT_TRUE(a.PassSplits == b.PassSplits && a.RushReceiveSplits == b.RushReceiveSplits);
  EXPECT_TRUE(a.PlayerExtras == b.PlayerExtras && a.DepthRanks == b.DepthRanks);
  EXPECT_TRUE(a.PlayerLastNames == b.PlayerLastNames && a.PlayerFirstNames == b.PlayerFirstNames);
  EXPECT_TRUE(a.PositionCodes == b.PositionCodes);
  EXPECT_TRUE(a.OffenseLineups == b.OffenseLineups && a.DefenseLineups == b.DefenseLineups);
  EXPECT_TRUE(a == b);
}

// A display that counts the narration lines it is shown.
class CountingDisplay : public SilentGameDisplay {
 public:
  void ShowNarrationLine(int, const std::string& text, int, bool) override {
    ++lines;
    if (text.find("Welcome to ") == 0) ++welcomes;
  }
  int lines = 0;
  int welcomes = 0;
};

TEST(HeadlessGames, AGameOnTheScreenIsNarratedToItsEnd) {
  test::SampleLeague league(2, 5);
  ProgramState& s = *league.state;
  WatchedRoutines routines;
  CountingDisplay display;
  s.playRoutines = &routines;
  s.display = &display;
  s.setup.ComputerGameSpeed = GameSpeed::Regular;
  s.leagueRng.Seed(31);
  s.leagueRng.SetFixedSeed(true);
  s.switches.GameType = GameKind::Exhibition;
  s.switches.GameInProgress = true;
  s.situation.CoachTypes.fill(CoachKind::Computer);
  s.teamSlots.SlotTeamNumbers[1] = 1;
  s.teamSlots.SlotTeamNumbers[2] = 2;
  LoadGameTeams(s, s);
  InitAutoplayGame(s);
  ResetPlayFlags(s);
  s.situation.PlayCallMode = PlayPhase::Kickoff;
  SetPlaybox(s);
  EXPECT_TRUE(s.switches.GameOver);
  EXPECT_EQ(routines.finishCalls, 1);
  EXPECT_GT(display.lines, 500);
  EXPECT_EQ(display.welcomes, 1);
  // Two computer coaches leave no halted game to resume.
  EXPECT_FALSE(fs::exists(s.LeagueFile("Previous Play.HAL")));
  s.display = &s.silentDisplay;
}

// The engine's routines, checking after every play and every offensive call (which may
// rest players) that each slot's platoon ratings are those of a fresh rating: the routines
// that change line-ups during a game rate again only the line-ups they change.
class RatingsWatch : public EngineRoutines {
 public:
  void RunPlay(ProgramState& state) override { Watch(state, [&] { EngineRoutines::RunPlay(state); }); }
  void RunKickoff(ProgramState& state) override { Watch(state, [&] { EngineRoutines::RunKickoff(state); }); }
  void RunPunt(ProgramState& state) override { Watch(state, [&] { EngineRoutines::RunPunt(state); }); }
  void CallOffensePlay(Game& game, const RulesState& rules, Random& rng) override {
    Watch(game, [&] { EngineRoutines::CallOffensePlay(game, rules, rng); });
  }
  int changes = 0;  // routines that changed a line-up
  int returns = 0;  // players who came back into the game
  bool stale = false;

 private:
  template <class Routine>
  void Watch(Game& game, Routine&& routine) {
    const SlotState& t = game.teamSlots;
    const auto offence = t.OffenseLineups;
    const auto defence = t.DefenseLineups;
    const auto out = t.OutOfGameFlags;
    routine();
    if (!(t.OffenseLineups == offence) || !(t.DefenseLineups == defence)) ++changes;
    for (std::size_t k = 0; k < out.items.size(); ++k)
      if (out.items[k] == 1 && t.OutOfGameFlags.items[k] == 0) ++returns;
    if (stale) return;  // one play's report is enough
    for (int slot = 1; slot <= kSlots; ++slot) {
      SCOPED_TRACE("slot " + std::to_string(slot) + ", play " + std::to_string(game.situation.PlayCount));
      test::ExpectFreshPlatoonRatings(game, slot);
    }
    stale = ::testing::Test::HasFailure();
  }
};

TEST(HeadlessGames, EveryPlayLeavesThePlatoonRatingsOfAFreshRating) {
  test::SampleLeague league(4, 11);
  ProgramState& s = *league.state;
  s.rules.InjuriesRule = true;
  s.rules.LeagueRules.InjuryFrequency = 1;
  s.rules.LeagueRules.GameFatigue = 1;
  RatingsWatch routines;
  s.playRoutines = &routines;
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("game " + std::to_string(k));
    s.leagueRng.Seed(700 + static_cast<std::uint64_t>(k));
    s.leagueRng.SetFixedSeed(true);
    const ComputerGameOutcome outcome = PlayComputerGame(s, {1 + k % 4, 1 + (k + 1) % 4, true});
    ASSERT_TRUE(outcome.Played) << outcome.Refusal;
    ASSERT_FALSE(routines.stale);
  }
  // The games took players out and brought them back.
  EXPECT_GT(routines.changes, 20);
  EXPECT_GT(routines.returns, 3);
}

}  // namespace
}  // namespace tolvane
