// The playoff bracket: seeding, pairings by the number of seeded teams, home teams,
// refusals, results moving winners on, and a whole bracket to its champion.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>

#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/game/game_start.hpp"
#include "core/results/end_of_game.hpp"
#include "core/season/playoff_bracket.hpp"
#include "core/game/engine_routines.hpp"
#include "support/game_doubles.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

class RefusingMessages : public SilentMessages {
 public:
  bool AskYesNo(const std::string& text, const std::string& title, bool) override {
    SilentMessages::AskYesNo(text, title, false);
    return false;
  }
};

struct PlayoffBracketTest : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<League> state = std::make_unique<League>();
  PlayoffsRecord& bracket = state->league.PlayoffBracket;
  PlayoffBracketTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    // Team number 20 + s is the team seeded s in most tests.
    for (int n = 1; n <= 40; ++n) state->league.TeamCities[n] = "City " + std::to_string(n);
  }
  void Seed(int firstHalf, int secondHalf) {
    for (int s = 1; s <= firstHalf; ++s) bracket.Seeds[s] = static_cast<Byte>(20 + s);
    for (int s = 9; s < 9 + secondHalf; ++s) bracket.Seeds[s] = static_cast<Byte>(20 + s);
  }
  int SeedAt(int team) const { return team == 0 ? 0 : team - 20; }
  // The pairings as "game:homeSeed v visitorSeed", games in number order; 0 = to come.
  std::string Pairings() const {
    std::ostringstream out;
    for (int g = 1; g <= kPlayoffGames; ++g) {
      if (bracket.HomeTeams[g] == 0 && bracket.VisitorTeams[g] == 0) continue;
      out << (out.tellp() > 0 ? " " : "") << g << ":" << SeedAt(bracket.HomeTeams[g]) << "v"
          << SeedAt(bracket.VisitorTeams[g]);
    }
    return out.str();
  }
  const std::vector<SilentMessages::Shown>& Shown() { return state->silentMessages.shown; }
};

TEST_F(PlayoffBracketTest, SeedsAreChosenFromTheTopAndSavedAtOnce) {
  EXPECT_TRUE(ChoosePlayoffSeed(*state, 9, 5));  // the second half may start first
  EXPECT_FALSE(ChoosePlayoffSeed(*state, 3, 6));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "The higher seed must be selected first!");
  EXPECT_EQ(Shown()[0].title, "The higher seed must be selected first!");
  EXPECT_EQ(bracket.Seeds[3], 0);
  EXPECT_TRUE(ChoosePlayoffSeed(*state, 1, 7));
  EXPECT_TRUE(ChoosePlayoffSeed(*state, 2, 8));
  EXPECT_TRUE(ChoosePlayoffSeed(*state, 3, 6));
  EXPECT_FALSE(ChoosePlayoffSeed(*state, 4, 99));  // not a team of the league
  EXPECT_EQ(bracket.Seeds[4], 0);
  EXPECT_TRUE(ChoosePlayoffSeed(*state, 3, 0));  // the empty choice
  EXPECT_EQ(bracket.Seeds[3], 0);

  auto fresh = std::make_unique<League>();
  fresh->setup.LeagueFolder = dir.path();
  LoadPlayoffs(*fresh);
  EXPECT_EQ(fresh->league.PlayoffBracket.Seeds[1], 7);
  EXPECT_EQ(fresh->league.PlayoffBracket.Seeds[2], 8);
  EXPECT_EQ(fresh->league.PlayoffBracket.Seeds[9], 5);
  EXPECT_EQ(SeedOfTeam(bracket, 8), 2);
  EXPECT_EQ(SeedOfTeam(bracket, 33), 0);
}

TEST_F(PlayoffBracketTest, PairingsByTheNumberOfSeededTeams) {
  const std::map<int, std::string> firstHalf = {
      {1, "15:1v0"},
      {2, "13:1v2"},
      {3, "9:2v3 13:1v0"},
      {4, "9:1v4 10:2v3"},
      {5, "2:4v5 9:1v0 10:2v3"},
      {6, "2:3v6 3:4v5 9:1v0 10:2v0"},
      {7, "2:2v7 3:4v5 4:3v6 9:1v0"},
      {8, "1:1v8 2:4v5 3:2v7 4:3v6"},
  };
  const std::map<int, std::string> secondHalf = {
      {1, "15:0v9"},
      {2, "14:9v10"},
      {3, "11:10v11 14:9v0"},
      {4, "11:9v12 12:10v11"},
      {5, "6:12v13 11:9v0 12:10v11"},
      {6, "6:11v14 7:12v13 11:9v0 12:10v0"},
      {7, "6:10v15 7:12v13 8:11v14 11:9v0"},
      {8, "5:9v16 6:12v13 7:10v15 8:11v14"},
  };
  for (int n = 1; n <= 8; ++n) {
    bracket = {};
    Seed(n, 1);
    ASSERT_TRUE(SetPlayoffPairings(*state));
    std::string expected = firstHalf.at(n);
    // The second half's lone seed sits in the championship as visitor.
    if (n == 1)
      expected = "15:1v9";
    else
      expected += " 15:0v9";
    EXPECT_EQ(Pairings(), expected) << n << " teams in the first half";

    bracket = {};
    Seed(1, n);
    ASSERT_TRUE(SetPlayoffPairings(*state));
    expected = secondHalf.at(n);
    if (n == 1)
      expected = "15:1v9";
    else
      expected += " 15:1v0";
    EXPECT_EQ(Pairings(), expected) << n << " teams in the second half";
  }

  // Four a half: games 1..8 have no teams.
  bracket = {};
  Seed(4, 4);
  ASSERT_TRUE(SetPlayoffPairings(*state));
  EXPECT_EQ(Pairings(), "9:1v4 10:2v3 11:9v12 12:10v11");
  for (int g = 1; g <= 8; ++g) {
    const PlayoffGameButton b = PlayoffGameCaption(*state, g);
    EXPECT_FALSE(b.Enabled);
    EXPECT_EQ(b.Caption, "No Game");
  }
  // New pairings replace the old ones.
  bracket.Seeds[3] = 0;
  bracket.Seeds[4] = 0;
  ASSERT_TRUE(SetPlayoffPairings(*state));
  EXPECT_EQ(Pairings(), "11:9v12 12:10v11 13:1v2");
}

TEST_F(PlayoffBracketTest, PairingsAreRefused) {
  struct Case {
    const char* what;
    void (*arrange)(PlayoffsRecord&);
    const char* message;
  };
  const Case cases[] = {
      {"a game has a winner", [](PlayoffsRecord& b) { b.Winners[3] = 27; }, "The playoffs have already started!"},
      {"no first seed", [](PlayoffsRecord& b) { b.Seeds[1] = 0; }, "Both brackets must have at least one team!"},
      {"no ninth seed", [](PlayoffsRecord& b) { b.Seeds[9] = 0; }, "Both brackets must have at least one team!"},
      {"a team seeded twice", [](PlayoffsRecord& b) { b.Seeds[12] = b.Seeds[2]; }, "A team may only be seeded once!"},
  };
  for (const Case& c : cases) {
    bracket = {};
    Seed(4, 4);
    ASSERT_TRUE(SetPlayoffPairings(*state));
    bracket.HomeTeams[1] = 40;  // something the refusal must leave alone
    const PlayoffsRecord before = [&] {
      c.arrange(bracket);
      return bracket;
    }();
    state->silentMessages.shown.clear();
    EXPECT_FALSE(SetPlayoffPairings(*state)) << c.what;
    ASSERT_EQ(Shown().size(), 1u) << c.what;
    EXPECT_EQ(Shown()[0].text, c.message);
    EXPECT_EQ(Shown()[0].title, c.message);
    EXPECT_EQ(bracket, before) << c.what;
  }
}

TEST_F(PlayoffBracketTest, TheBetterSeedIsAtHomeInTheMiddleRounds) {
  Seed(8, 8);
  // Game 10 entered the wrong way round, game 2 and game 15 likewise, game 11 half known.
  bracket.HomeTeams[10] = 23, bracket.VisitorTeams[10] = 22;
  bracket.HomeTeams[13] = 24, bracket.VisitorTeams[13] = 21;
  bracket.HomeTeams[2] = 25, bracket.VisitorTeams[2] = 24;
  bracket.HomeTeams[15] = 29, bracket.VisitorTeams[15] = 21;
  bracket.HomeTeams[11] = 0, bracket.VisitorTeams[11] = 29;
  PlaceBetterSeedsAtHome(bracket);
  EXPECT_EQ(bracket.HomeTeams[10], 22);
  EXPECT_EQ(bracket.VisitorTeams[10], 23);
  EXPECT_EQ(bracket.HomeTeams[13], 21);
  EXPECT_EQ(bracket.HomeTeams[2], 25);   // first round: never turned round
  EXPECT_EQ(bracket.HomeTeams[15], 29);  // championship: never turned round
  EXPECT_EQ(bracket.VisitorTeams[11], 29);
}

TEST_F(PlayoffBracketTest, ResultsMoveTheWinnerOn) {
  struct Case {
    int game, visitorPoints, homePoints;
    bool homeWins;
    int next;
  };
  const Case cases[] = {
      {1, 10, 24, true, 9},   {2, 31, 30, false, 9}, {3, 14, 14, false, 10}, {4, 0, 3, true, 10},
      {5, 7, 6, false, 11},   {8, 9, 12, true, 12},  {9, 20, 21, true, 13},  {12, 17, 3, false, 14},
      {13, 3, 0, false, 15},  {14, 0, 0, false, 15}, {15, 27, 28, true, 0},
  };
  for (const Case& c : cases) {
    bracket = {};
    bracket.HomeTeams[c.game] = 31;
    bracket.VisitorTeams[c.game] = 32;
    const int winner = EnterPlayoffResult(bracket, c.game, c.visitorPoints, c.homePoints);
    SCOPED_TRACE(c.game);
    EXPECT_EQ(winner, c.homeWins ? 31 : 32);
    EXPECT_EQ(bracket.Winners[c.game], winner);
    EXPECT_EQ(bracket.VisitorScores[c.game], c.visitorPoints);
    EXPECT_EQ(bracket.HomeScores[c.game], c.homePoints);
    EXPECT_TRUE(PlayoffGamePlayed(bracket, c.game));  // 0 to 0 too
    EXPECT_EQ(NextPlayoffGame(c.game), c.next);
    if (c.next) {
      EXPECT_EQ(bracket.HomeTeams[c.next], winner);  // the first team in is at home
      EXPECT_EQ(bracket.VisitorTeams[c.next], 0);
    }
  }
  // The second team into a game is its visitor.
  bracket = {};
  bracket.HomeTeams[9] = 21;
  bracket.HomeTeams[2] = 24, bracket.VisitorTeams[2] = 25;
  EnterPlayoffResult(bracket, 2, 3, 17);
  EXPECT_EQ(bracket.HomeTeams[9], 21);
  EXPECT_EQ(bracket.VisitorTeams[9], 24);
  EXPECT_EQ(PlayoffChampion(bracket), 0);
}

TEST_F(PlayoffBracketTest, ALoneTeamGoesStraightToTheChampionship) {
  // One team a half: they meet at once, the first half's team at home.
  Seed(1, 1);
  ASSERT_TRUE(SetPlayoffPairings(*state));
  EXPECT_EQ(PlayoffGameCaption(*state, 15).Caption, "City 29 @ City 21");
  EXPECT_EQ(EnterPlayoffResult(bracket, 15, 14, 10), 29);
  EXPECT_EQ(PlayoffChampion(bracket), 29);

  // One team in the first half, two in the second: the second half's final winner joins
  // the waiting team as visitor.
  bracket = {};
  Seed(1, 2);
  ASSERT_TRUE(SetPlayoffPairings(*state));
  EXPECT_EQ(PlayoffGameCaption(*state, 15).Caption, "City 21");
  EXPECT_EQ(EnterPlayoffResult(bracket, 14, 20, 13), 30);
  EXPECT_EQ(bracket.HomeTeams[15], 21);
  EXPECT_EQ(bracket.VisitorTeams[15], 30);

  // Two in the first half, one in the second: the lone visitor waits, the final's winner
  // comes in as home team.
  bracket = {};
  Seed(2, 1);
  ASSERT_TRUE(SetPlayoffPairings(*state));
  EXPECT_EQ(EnterPlayoffResult(bracket, 13, 3, 6), 21);
  EXPECT_EQ(bracket.HomeTeams[15], 21);
  EXPECT_EQ(bracket.VisitorTeams[15], 29);
}

TEST_F(PlayoffBracketTest, SixteenTeamsPlayToAChampion) {
  Seed(8, 8);
  ASSERT_TRUE(SetPlayoffPairings(*state));
  // Scripted results: the home team wins, except that seeds 5 and 13 win their first-round
  // games on the road. Each pair of games is played the later one first, so a worse seed
  // often reaches the next game first and must be turned round.
  const int order[] = {2, 1, 4, 3, 6, 5, 8, 7, 10, 9, 12, 11, 14, 13, 15};
  int played = 0;
  for (int g : order) {
    PlaceBetterSeedsAtHome(bracket);
    ASSERT_TRUE(PlayoffGameReady(*state, g)) << g;
    const int home = bracket.HomeTeams[g];
    const int visitor = bracket.VisitorTeams[g];
    if (g >= 9 && g <= 14) {
      EXPECT_LT(SeedAt(home), SeedAt(visitor)) << g;
    }
    const bool upset = g <= 8 && (SeedAt(visitor) == 5 || SeedAt(visitor) == 13);
    EnterPlayoffResult(bracket, g, upset ? 24 : 10, upset ? 20 : 17);
    EXPECT_EQ(bracket.Winners[g], upset ? visitor : home);
    if (++played == 1) {
      EXPECT_FALSE(SetPlayoffPairings(*state));
      EXPECT_EQ(Shown().back().text, "The playoffs have already started!");
    }
  }
  EXPECT_EQ(played, 15);
  // Second round: 1 v 5 (5 beat 4), 2 v 3; 9 v 13 (13 beat 12), 10 v 11.
  EXPECT_EQ(SeedAt(bracket.HomeTeams[9]), 1);
  EXPECT_EQ(SeedAt(bracket.VisitorTeams[9]), 5);
  EXPECT_EQ(SeedAt(bracket.HomeTeams[10]), 2);
  EXPECT_EQ(SeedAt(bracket.VisitorTeams[10]), 3);
  EXPECT_EQ(SeedAt(bracket.HomeTeams[11]), 9);
  EXPECT_EQ(SeedAt(bracket.VisitorTeams[11]), 13);
  EXPECT_EQ(SeedAt(bracket.HomeTeams[12]), 10);
  EXPECT_EQ(SeedAt(bracket.HomeTeams[13]), 1);
  EXPECT_EQ(SeedAt(bracket.VisitorTeams[13]), 2);
  EXPECT_EQ(SeedAt(bracket.HomeTeams[14]), 9);
  // The championship keeps its order of arrival: the second half's winner came first.
  EXPECT_EQ(SeedAt(bracket.HomeTeams[15]), 9);
  EXPECT_EQ(SeedAt(bracket.VisitorTeams[15]), 1);
  EXPECT_EQ(SeedAt(PlayoffChampion(bracket)), 9);

  // Every game is played now; none can start again, and the results show on the buttons.
  state->silentMessages.shown.clear();
  EXPECT_FALSE(PlayoffGameReady(*state, 15));
  EXPECT_EQ(Shown().back().text, "This game has been played!");
  EXPECT_EQ(PlayoffGameCaption(*state, 15).Caption, "City 21 10 City 29 17");

  // Clearing asks, and keeps the "Update Stats" switch.
  bracket.KeepSeasonStats = 1;
  RefusingMessages no;
  state->messages = &no;
  EXPECT_FALSE(ClearPlayoffs(*state));
  EXPECT_EQ(PlayoffChampion(bracket), 29);
  state->messages = &state->silentMessages;
  EXPECT_TRUE(ClearPlayoffs(*state));
  EXPECT_EQ(Shown().back().text, "Clear all seedings and pairings?");
  PlayoffsRecord empty;
  empty.KeepSeasonStats = 1;
  EXPECT_EQ(bracket, empty);
}

TEST_F(PlayoffBracketTest, GameButtonsAndStarting) {
  state->league.TeamCities[21] = "Kettlewood Springs";
  state->league.TeamCities[22] = "Ashbourne";
  bracket.HomeTeams[13] = 21;
  EXPECT_EQ(PlayoffGameCaption(*state, 13).Caption, "Kettlewoo");
  EXPECT_TRUE(PlayoffGameCaption(*state, 13).Enabled);
  EXPECT_FALSE(PlayoffGameReady(*state, 13));
  EXPECT_EQ(Shown().back().text, "TOnly one team is listed for this game!");
  EXPECT_EQ(Shown().back().title, "TOnly one team is listed for this game!");

  bracket.VisitorTeams[13] = 22;
  EXPECT_EQ(PlayoffGameCaption(*state, 13).Caption, "Ashbourne @ Kettlewoo");
  EXPECT_TRUE(PlayoffGameReady(*state, 13));
  EnterPlayoffResult(bracket, 13, 21, 17);
  EXPECT_EQ(PlayoffGameCaption(*state, 13).Caption, "Ashbourne 21 Kettlewoo 17");

  // A scoreless game is played all the same.
  bracket.HomeTeams[14] = 23, bracket.VisitorTeams[14] = 24;
  EnterPlayoffResult(bracket, 14, 0, 0);
  EXPECT_FALSE(PlayoffGameReady(*state, 14));
  EXPECT_EQ(Shown().back().text, "This game has been played!");
  EXPECT_EQ(PlayoffGameCaption(*state, 14).Caption, "City 24 0 City 23 0");

  // Scores from outside a byte's range are held at its ends.
  bracket = {};
  bracket.HomeTeams[1] = 25, bracket.VisitorTeams[1] = 26;
  EXPECT_EQ(EnterPlayoffResult(bracket, 1, 300, 7), 26);
  EXPECT_EQ(bracket.VisitorScores[1], 255);
}

// ---- A bracket of a sample league ----

// Stand-in plays; the real end of game enters each result into the bracket.
struct BracketRoutines : test::StandInRoutines {
  void FinishGame(ProgramState& state) override {
    ++finishCalls;
    if (tolvane::FinishGame(state, "01-15-2005").processed) ++finishedGames;
  }
};

// A game's button, then the game played by two computer coaches without display.
void PlayBracketGame(ProgramState& s, int game) {
  ASSERT_TRUE(StartPlayoffGame(s, game, true)) << game;
  s.situation.CoachTypes[1] = CoachKind::Computer;
  s.situation.CoachTypes[2] = CoachKind::Computer;
  ResetPlayFlags(s);
  s.situation.PlayCallMode = PlayPhase::Kickoff;
  InitAutoplayGame(s);
  s.switches.NoDisplayMode = true;
  s.switches.ComputerOnlyGame = true;
  SetPlaybox(s);
  ASSERT_TRUE(s.switches.GameOver) << game;
}

// Sixteen teams of a sample league seeded in team-number order, eight a half, and the
// fifteen games played in number order with the given routines.
void PlayBracketOfASampleLeague(PlayRoutines& routines) {
  test::SampleLeague league(16, 5);
  ProgramState& s = *league.state;
  s.playRoutines = &routines;
  s.setup.ComputerGameSpeed = GameSpeed::Instant;
  s.leagueRng.SetFixedSeed(true);
  PlayoffsRecord& bracket = s.league.PlayoffBracket;
  LoadPlayoffs(s);

  // Seeds in team-number order, eight a half; a schedule game played before must not be
  // taken for a playoff game's entry.
  int seed = 0;
  for (int n = 1; n <= kMaxTeams && seed < kPlayoffSeeds; ++n)
    if (!s.league.TeamCities[n].empty()) {
      ASSERT_TRUE(ChoosePlayoffSeed(s, ++seed, n));
    }
  ASSERT_EQ(seed, 16);
  ASSERT_TRUE(SetPlayoffPairings(s));
  s.switches.ScheduleGame = true;
  s.switches.ScheduleGameIndex = 1;

  for (int g = 1; g <= kPlayoffGames; ++g) {
    PlaceBetterSeedsAtHome(bracket);  // as the buttons are shown
    const int home = bracket.HomeTeams[g];
    const int visitor = bracket.VisitorTeams[g];
    PlayBracketGame(s, g);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(s.switches.PlayoffGameNumber, g);
    EXPECT_EQ(s.teamSlots.SlotTeamNumbers[1], visitor);
    EXPECT_EQ(s.teamSlots.SlotTeamNumbers[2], home);
    const int winner = bracket.Winners[g];
    EXPECT_TRUE(winner == home || winner == visitor) << g;
    EXPECT_EQ(winner == home, bracket.HomeScores[g] > bracket.VisitorScores[g]) << g;
    if (const int next = NextPlayoffGame(g); next != 0) {
      EXPECT_TRUE(bracket.HomeTeams[next] == winner || bracket.VisitorTeams[next] == winner) << g;
    }
  }
  const int champion = PlayoffChampion(bracket);
  EXPECT_NE(champion, 0);
  EXPECT_NE(SeedOfTeam(bracket, champion), 0);

  // The bracket as saved holds the same results, and the schedule was left alone.
  auto fresh = std::make_unique<League>();
  fresh->setup.LeagueFolder = s.setup.LeagueFolder;
  LoadPlayoffs(*fresh);
  EXPECT_EQ(fresh->league.PlayoffBracket, bracket);
  LoadSchedule(s);
  for (const ScheduleGameRecord& g : s.league.Schedule) EXPECT_EQ(g.Status, ScheduleStatus::Unplayed);

  // Every game of the bracket has been played: none starts again.
  EXPECT_FALSE(StartPlayoffGame(s, kChampionshipGame, true));
  EXPECT_EQ(s.silentMessages.shown.back().text, "This game has been played!");
}

TEST(SampleLeaguePlayoffs, SixteenTeamsPlayToAChampion) {
  BracketRoutines routines;
  PlayBracketOfASampleLeague(routines);
  EXPECT_EQ(routines.finishedGames, 15);
}

TEST(SampleLeaguePlayoffs, TheRealGamesPlayToAChampion) {
  EngineRoutines routines;
  PlayBracketOfASampleLeague(routines);
}

}  // namespace
}  // namespace tolvane
