// The analysis board, the team analyses and the hidden season-data tools: number
// patterns, the board's refusals and the inputs it gives the pass formula, the platoon
// sums and stars, the statistics check's report, the conversion of a season-data file,
// the projection of a player and the starter list.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>

#include "core/data/directory.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/game/pass_resolution.hpp"
#include "core/gamescreen/play_analysis.hpp"
#include "core/gamescreen/team_analyses.hpp"
#include "core/season/season_conversion.hpp"
#include "core/season/season_projection.hpp"
#include "core/season/starter_list.hpp"
#include "core/season/statistics_check.hpp"
#include "support/golden.hpp"
#include "support/sample_league.hpp"
#include "support/test_league.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

// ---- Team analyses ----

// Slot 1 with the given players in places 1.. of offensive and defensive platoon 1.
struct LoadedTeam {
  // Held on the heap through a pointer, so the helper itself stays small however large the program
  // state is.
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  int count = 0;
  // The count goes up before it is used, so players are numbered from 1 in the order they are
  // added, and that number, not the place, is what the lineup stores. Place 0 leaves the player
  // out of that side's lineup. The index orders differ: Players takes slot then player, the
  // lineups take platoon, place, slot. The first player added at offensive place 7 therefore puts
  // 1 into OffenseLineups(1, 7, 1).
  PlayerRecord& Add(const std::string& shortName, int offensePlace, int defensePlace) {
    SlotState& ts = state->teamSlots;
    ++count;
    PlayerRecord& p = ts.Players(1, count);
    p.ShortName = shortName;
    if (offensePlace) ts.OffenseLineups(1, offensePlace, 1) = static_cast<Byte>(count);
    if (defensePlace) ts.DefenseLineups(1, defensePlace, 1) = static_cast<Byte>(count);
    ts.PlayerCounts[1] = static_cast<Byte>(count);
    return p;
  }
  // p is the number given by Add, not a lineup place: the second player added is Real(2) even when
  // he stands at place 3.
  StatLineRecord& Real(int p) { return state->teamSlots.PlayerStats(StatKind::RealLife, 1, p); }
};

// The runner's 10 yards on 4 carries give 10 / (4 + 1) = 2.0 instead of 2.5, and the catcher's 120
// yards on 9 catches give 120 / (9 + 1) = 12.0. The extra one in the divisor also keeps an empty
// platoon from dividing by zero.
TEST(TeamAnalyses, AveragesDivideByTheCountPlusOne) {
  LoadedTeam t;
  t.Add("Runner", 1, 0);
  t.Real(1).RushAttempts = 4;
  t.Real(1).RushYards = 10;
  t.Add("Catcher", 3, 0);
  t.Real(2).Receptions = 9;
  t.Real(2).ReceivingYards = 120;
  const TeamAnalysis a = AnalyseLoadedTeam(*t.state);
  EXPECT_EQ(a.offense[1].rush, 4);
  EXPECT_DOUBLE_EQ(a.offense[1].rushAverage, 2.0);
  EXPECT_DOUBLE_EQ(a.offense[1].receivingAverage, 12.0);
  // The row holds display text, so this also fixes the rush average at column 5 with one decimal.
  EXPECT_EQ(OffenseAnalysisRow(a, 1)[5], "2.0");
  // A platoon with nobody in it averages 0.
  EXPECT_DOUBLE_EQ(a.offense[2].rushAverage, 0.0);
}

TEST(TeamAnalyses, StarsOfBothSides) {
  // A blocker is a star above 8 by (run + pass) / 2 rounded (halves to even); a defender
  // above 8 by run + pass + rush.
  const std::tuple<int, int, bool> blockers[] = {{9, 8, false}, {9, 9, true}, {10, 7, false}, {10, 8, true}};
  // 9/8 and 10/7 both add up to 17, and 8.5 rounds to the even 8, which is not above 8. 9/9 and
  // 10/8 add up to 18 and give 9. A change to ordinary rounding of halves would turn the first and
  // third cases into stars.
  for (const auto& [run, pass, star] : blockers) {
    LoadedTeam t;
    PlayerRecord& p = t.Add("Star", 7, 0);
    p.RunBlock = static_cast<Byte>(run);
    p.PassBlock = static_cast<Byte>(pass);
    EXPECT_EQ(!AnalyseLoadedTeam(*t.state).offense[1].stars.empty(), star) << run << "/" << pass;
  }
  // The sum is not halved here: 3 + 3 + 3 = 9 is enough, 4 + 4 + 0 = 8 is not, and a single rating
  // of 9 makes a star by itself.
  const std::tuple<int, int, int, bool> defenders[] = {{3, 3, 3, true}, {4, 4, 0, false}, {0, 0, 9, true}};
  for (const auto& [run, pass, rush, star] : defenders) {
    LoadedTeam t;
    PlayerRecord& p = t.Add("Star", 0, 1);
    p.RunDefense = static_cast<Byte>(run);
    p.PassDefense = static_cast<Byte>(pass);
    p.PassRush = static_cast<Byte>(rush);
    EXPECT_EQ(!AnalyseLoadedTeam(*t.state).defense[1].stars.empty(), star) << run << "/" << pass << "/" << rush;
  }
  // The blanks that pad the short name are dropped before the rating is added, and three blanks
  // follow the bracket to separate one star from the next. The 9 shown is (9 + 9) / 2.
  LoadedTeam t;
  PlayerRecord& p = t.Add("Big Man   ", 7, 0);
  p.RunBlock = p.PassBlock = 9;
  EXPECT_EQ(AnalyseLoadedTeam(*t.state).offense[1].stars, "Big Man(9)   ");
}

TEST(TeamAnalyses, SortByTheColumnHighestFirstAndTheTeamColumnKeepsTheOrder) {
  std::vector<TeamAnalysis> teams(3);
  // Pass values of 20, 35 and 27 must give the order 2, 3, 1, while the sacks of 10, 9 and 8 must
  // give 1, 2, 3. The two orders differ, so the defence sort has to move the teams that the
  // offence sort has just rearranged.
  const int pass[] = {20, 35, 27};
  for (int i = 0; i < 3; ++i) {
    teams[i].teamNumber = i + 1;
    teams[i].offense[2].pass = pass[i];
    teams[i].defense[2].sacks = 10 - i;
  }
  // Team 1 has the lowest pass value, so it stays in front only if column 0 leaves the order as it
  // was.
  SortOffenseAnalyses(teams, 2, 0);
  EXPECT_EQ(teams[0].teamNumber, 1);
  SortOffenseAnalyses(teams, 2, 2);
  EXPECT_EQ((std::vector<int>{teams[0].teamNumber, teams[1].teamNumber, teams[2].teamNumber}),
            (std::vector<int>{2, 3, 1}));
  SortDefenseAnalyses(teams, 2, 6);
  EXPECT_EQ((std::vector<int>{teams[0].teamNumber, teams[1].teamNumber, teams[2].teamNumber}),
            (std::vector<int>{1, 2, 3}));
  SortDefenseAnalyses(teams, 2, 7);  // the stars do not sort
  EXPECT_EQ(teams[0].teamNumber, 1);
}

TEST(TeamAnalyses, GatheringLeavesTheProgramsSlotsAlone) {
  test::SampleLeague league{2};
  ProgramState& s = *league.state;
  const int before = s.teamSlots.SlotTeamNumbers[1];
  // The teams are asked for as 2, 1 and expected back as 1, 2, so a caller cannot match the
  // results to its own list by position and has to use teamNumber.
  const std::vector<TeamAnalysis> teams = GatherTeamAnalyses(s, {2, 1});
  ASSERT_EQ(teams.size(), 2u);
  EXPECT_EQ(teams[0].teamNumber, 1);
  EXPECT_EQ(teams[1].teamNumber, 2);
  EXPECT_GT(teams[0].offense[1].run, 0);
  EXPECT_GT(teams[0].defense[1].total, 0);
  EXPECT_EQ(s.teamSlots.SlotTeamNumbers[1], before);
  EXPECT_TRUE(GatherTeamAnalyses(s, {}).empty());
}

// ---- The play-analysis board ----

class BoardTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the league must stay above the
  // board, whose initialiser uses its state.
  test::SampleLeague league{2};
  PlayAnalysisBoard board{*league.state};

  // Both teams, their "Basic 1" platoons and a ball carrier chosen.
  void ChooseAll(int carrierPlace = 1) {
    // The carrier comes last because the board has no carrier once the teams have been chosen, and
    // without one Analyse gives no valid grid.
    board.ChooseOffenseTeam(1);
    board.ChooseDefenseTeam(2);
    board.ChooseBallCarrier(carrierPlace);
  }
};

TEST_F(BoardTest, NothingIsAnalysedBeforeBothTeamsAndACarrier) {
  EXPECT_FALSE(board.Analyse().valid);
  board.ChooseOffenseTeam(1);
  EXPECT_FALSE(board.Analyse().valid);
  board.ChooseDefenseTeam(2);
  EXPECT_FALSE(board.Analyse().valid);  // no ball carrier after a team is chosen
  board.ChooseBallCarrier(1);
  const AnalysisGrid grid = board.Analyse();
  ASSERT_TRUE(grid.valid);
  // A run grid has six rows and a pass grid seven. The size is asserted, not just expected, so
  // that a wrong grid ends the test before the fixed indexes below read past its end.
  ASSERT_EQ(grid.rows.size(), 6u);
  EXPECT_EQ(grid.rows[0].first, "Average");
  EXPECT_EQ(grid.rows[5].first, "Fumble%");
  EXPECT_EQ(grid.rows[1].second.back(), '%');
}

TEST_F(BoardTest, RefusalsOfWeatherFieldPositionPlatoonAndCarrier) {
  struct Case {
    const char* what;
    int precipitation, temperature, yardsToGoal;
    const char* call;
    int defenseCall, defensePlatoon, carrier;
    bool valid;
  };
  // Several rows sit on either side of a limit: snow is refused at 36 degrees and accepted at 35,
  // rain refused at 29 and accepted at 30, the bomb refused with 19 yards to go and accepted with
  // 20. Carrier 6 is the quarterback's place, which the bootleg demands. The prevent and goal line
  // rows keep the same platoon and run and change only the defensive call, from 6 to 5.
  const Case cases[] = {
      {"heavy snow at 36", 6, 36, 80, "11 Dive", 0, 1, 1, false},
      {"snow at 35", 5, 35, 80, "11 Dive", 0, 1, 1, true},
      {"snow at 30", 5, 30, 80, "11 Dive", 0, 1, 1, true},
      {"rain at 29", 2, 29, 80, "11 Dive", 0, 1, 1, false},
      {"rain at 30", 2, 30, 80, "11 Dive", 0, 1, 1, true},
      {"bomb at 19", 0, 70, 19, "61 Bomb Post", 0, 1, 3, false},
      {"bomb at 20", 0, 70, 20, "61 Bomb Post", 0, 1, 3, true},
      {"medium inside the 20", 0, 70, 15, "41 Medium Cross", 0, 1, 3, true},
      {"fade inside the 20", 0, 70, 15, "48 Corner Fade", 0, 1, 3, false},
      {"nickel with run", 0, 70, 80, "11 Dive", 3, 3, 1, false},
      {"run 1 with prevent", 0, 70, 80, "11 Dive", 6, 6, 1, false},
      {"run 1 with goal line", 0, 70, 80, "11 Dive", 5, 6, 1, true},
      {"bootleg by a back", 0, 70, 80, "26 QB Bootleg", 0, 1, 1, false},
      {"bootleg by the quarterback", 0, 70, 80, "26 QB Bootleg", 0, 1, 6, true},
      {"over top", 0, 70, 80, "72 Over Top", 0, 1, 1, true},
  };
  for (const Case& c : cases) {
    // A new board for each case keeps one row's choices from leaking into the next. The yards to
    // goal are set before the call because ChooseOffenseCall can itself turn a call down and keep
    // the old one. Its answer is not looked at here, so a refusal shows only through Analyse.
    PlayAnalysisBoard b(*league.state);
    b.ChooseOffenseTeam(1);
    b.ChooseDefenseTeam(2);
    b.ChooseDefensePlatoon(c.defensePlatoon);
    b.ChooseYardsToGoal(c.yardsToGoal);
    b.ChooseOffenseCall(c.call);
    b.ChooseDefenseCall(c.defenseCall);
    b.ChoosePrecipitation(c.precipitation);
    b.ChooseTemperature(c.temperature);
    b.ChooseBallCarrier(c.carrier);
    const AnalysisGrid grid = b.Analyse();
    EXPECT_EQ(grid.valid, c.valid) << c.what;
    // A refused analysis must carry no rows at all, so a screen that ignores valid cannot show old
    // odds.
    EXPECT_EQ(grid.rows.empty(), !c.valid) << c.what;
    if (std::string(c.what) == "over top") {
      EXPECT_EQ(grid.rows.size(), 6u) << "a run";
    }
  }
}

TEST_F(BoardTest, TheFadeOutsideTheTwentyIsRefusedWithItsMessageAndTheCallStays) {
  ChooseAll(3);
  // A call other than the fade is set first, so that the call left standing after the refusal can
  // be recognised. Call and route are stored apart, and both have to survive.
  board.ChooseOffenseCall("31 Short Cross");
  const AnalysisGrid before = board.Analyse();
  EXPECT_EQ(board.ChooseOffenseCall("48 Corner Fade"), kFadeMessage);
  EXPECT_EQ(board.BoardGame().calls.PlayCall, OffenseCall::Short);
  EXPECT_EQ(board.BoardGame().calls.PassRoute, Route::Cross);
  EXPECT_EQ(board.Analyse().rows, before.rows);
}

TEST_F(BoardTest, TheWindChosenOnTheBoardHelpsOrHindersThePass) {
  // Ten miles an hour at the offence's back (item 8), none (0), in its face (item 16).
  auto completion = [&](int windItem) {
    PlayAnalysisBoard b(*league.state);
    b.ChooseOffenseTeam(1);
    b.ChooseDefenseTeam(2);
    b.ChooseBallCarrier(3);
    b.ChooseOffenseCall("61 Bomb Post");
    b.ChooseWind(windItem);
    const AnalysisGrid grid = b.Analyse();
    EXPECT_TRUE(grid.valid) << windItem;
    // A failed EXPECT does not stop the lambda, so an empty grid has to be caught before its first
    // row is read. std::stod stops at the percent sign, so a text such as "41%" is read as 41.
    return grid.rows.empty() ? 0.0 : std::stod(grid.rows[0].second);
  };
  const double atBack = completion(8), calm = completion(0), inFace = completion(16);
  // The comparison is strict and works on the displayed text, so the wind's effect has to be large
  // enough to survive the rounding for display.
  EXPECT_GT(atBack, calm);
  EXPECT_GT(calm, inFace);
}

TEST_F(BoardTest, TheHomeMarkGivesTheOffenceTheHomeEdgeWhateverTheRules) {
  // The league's fixed advantage, with the home-field option of the rules off: the board
  // counts the edge all the same, for the offence at home and against it away.
  league.state->rules.HomeFieldOption = false;
  league.state->rules.LeagueRules.HomeFieldOverride = 5;
  // Every park alike, so that the mark changes nothing but the edge.
  auto& parks = league.state->league.Stadiums;
  // The parks are numbered from 1, so the last index is size() itself and the copying starts at 2.
  for (int k = 2; k <= static_cast<int>(parks.size()); ++k) parks[k] = parks[1];
  // The default call is a run, so the first row is the average gain and not a percentage, as it is
  // in the wind test.
  auto average = [&](bool home) {
    PlayAnalysisBoard b(*league.state);
    b.ChooseOffenseTeam(1);
    b.ChooseDefenseTeam(2);
    b.ChooseBallCarrier(1);
    b.SetOffenseAtHome(home);
    const AnalysisGrid grid = b.Analyse();
    EXPECT_TRUE(grid.valid) << home;
    return grid.rows.empty() ? 0.0 : std::stod(grid.rows[0].second);
  };
  EXPECT_GT(average(true), average(false));
}

TEST_F(BoardTest, ThePassGridAndItsFormats) {
  ChooseAll(3);
  board.ChooseOffenseCall("42 Medium Slant");
  const AnalysisGrid grid = board.Analyse();
  ASSERT_EQ(grid.rows.size(), 7u);
  const char* labels[] = {"Complete", "Incomplete", "Intercepted", "Sacked", "QB Run", "Dumpoff", "Average"};
  // The order of the rows is part of what is checked, since other tests read them by index.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(grid.rows[i].first, labels[i]);
  EXPECT_EQ(grid.rows[0].second.back(), '%');
  EXPECT_NE(grid.rows[6].second.back(), '%');
  // The same snap again gives the same odds: one evaluation, no trials.
  EXPECT_EQ(board.Analyse().rows, grid.rows);
}

TEST_F(BoardTest, TheAnalysisLeavesTheProgramsStateAlone) {
  ProgramState& program = *league.state;
  // The values are taken before any choice is made on the board, so the checks cover the choosing
  // of teams, carrier and call as well as the analysis. The draw count matters because a single
  // extra draw would shift every later random result of the program.
  const int slotTeam = program.teamSlots.SlotTeamNumbers[1];
  const OffenseCall call = program.calls.PlayCall;
  const auto draws = program.rng.DrawCount();
  ChooseAll(3);
  board.ChooseOffenseCall("61 Bomb Fly");
  ASSERT_TRUE(board.Analyse().valid);
  EXPECT_EQ(program.teamSlots.SlotTeamNumbers[1], slotTeam);
  EXPECT_EQ(program.calls.PlayCall, call);
  EXPECT_EQ(program.rng.DrawCount(), draws);
  EXPECT_EQ(program.situation.PlayCount, 0);
}

TEST_F(BoardTest, ThePassFormulaGetsTheBoardsOwnInputs) {
  ChooseAll(3);
  board.ChooseOffenseCall("31 Short Cross");
  ASSERT_TRUE(board.Analyse().valid);
  // This is a reference to the board's own game, so the changes below feed straight into the
  // formulas. The offence is in slot 1 and the defence in slot 2.
  Game& st = board.BoardGame();
  Calls& c = st.calls;
  // A passer who never threw: 100 attempts, 30 completions before the coverage, 15 sacks.
  st.teamSlots.PlayerStats(StatKind::RealLife, 1, c.Passer) = StatLineRecord{};
  // The coverage is asked for directly here, so the depth that goes with the call is put in place
  // by hand first.
  st.lastPlay.PassDepthLevel = PassDepthLevelOf(OffenseCall::Short);
  const PassCoverage coverage = CoverageOfTarget(st);
  const int cover = c.CoverageAssignments[c.BallCarrier];
  // Each point of the defender's rating above 4.7 adds 3: a rating of 5 gives M = 30.9. With a
  // team rating R of 30, Q = (3 * 30.9 + 7 * 30) / 10 = 30.27, and the completion change is 0.0095
  // * (30 - 30.27), about -0.0026. The team's rating outweighs the single defender by 7 to 3.
  const double M = 30 + (st.teamSlots.Players(2, cover).PassDefense - 4.7) * 3;
  const double R = st.teamSlots.DefensePassRatings(1, 2);
  const double Q = (3 * M + 7 * R) / 10;  // zone
  EXPECT_NEAR(coverage.completion, 0.0095 * (30 - Q), 1e-12);
  const PassInputs in = PreparePassInputs(st, coverage, PassInputsFor::AnalysisBoard);
  EXPECT_DOUBLE_EQ(in.attempts, 100);
  EXPECT_DOUBLE_EQ(in.completions, 30);  // the fixed line as it is: no pace term without real attempts
  const double rush = st.teamSlots.DefenseRushRatings(1, 2);
  // On 100 attempts each point of rush above 8 adds 1.2 sacks: a rush of 10 gives 15 + 2.4 = 17.4.
  EXPECT_NEAR(in.sacks, std::max(15 + (rush - 8) * 0.012 * 100, 1.0), 1e-9);
  // The sack weight never falls below 1 in 100 attempts.
  st.teamSlots.DefenseRushRatings(1, 2) = -200;
  // Without the floor, the rush of -200 would give 15 - 208 * 1.2 = -234.6, a negative weight.
  EXPECT_DOUBLE_EQ(PreparePassInputs(st, coverage, PassInputsFor::AnalysisBoard).sacks, 1.0);
  // A game's snap keeps its own line for a quarterback who never threw.
  st.teamSlots.DefenseRushRatings(1, 2) = static_cast<int>(rush);
  EXPECT_NE(PreparePassInputs(st, coverage).completions, 30);
}

TEST_F(BoardTest, OptionBoxesUntickTheirOpposites) {
  using O = AnalysisOption;
  // The later tick wins: the box ticked second stays on and clears its opposite.
  board.SetOption(O::StayInBounds, true);
  board.SetOption(O::HeadOutOfBounds, true);
  EXPECT_TRUE(board.Option(O::HeadOutOfBounds));
  EXPECT_FALSE(board.Option(O::StayInBounds));
  board.SetOption(O::Rollout, true);
  board.SetOption(O::RunCounter, true);
  // Unticking has a side effect too: only Rollout is named here, yet RunCounter must read false
  // afterwards.
  board.SetOption(O::Rollout, false);
  EXPECT_FALSE(board.Option(O::RunCounter));
  board.SetOption(O::PlayFake, true);
  board.SetOption(O::RunCounter, true);
  EXPECT_FALSE(board.Option(O::PlayFake));
}

TEST_F(BoardTest, BlitzBoxesSkipLinemenAndToggle) {
  ChooseAll();
  board.ChooseDefensePlatoon(6);  // Run 1: the boxes start at place 6
  auto boxes = board.BlitzBoxes();
  int shown = 0;
  for (const BlitzBox& b : boxes) shown += b.shown ? 1 : 0;
  // With the boxes starting at place 6, an eleven-man defence has only places 6 to 11 left, so at
  // most six can be shown.
  EXPECT_LE(shown, 6);
  int first = -1;
  // The array counts from 0 while ToggleBlitz counts from 1, hence first + 1 below. The assert
  // after the loop keeps a first of -1 from being passed on as box 0.
  for (int k = 0; k < kBlitzBoxes && first < 0; ++k)
    if (boxes[k].shown) first = k;
  ASSERT_GE(first, 0);
  board.ToggleBlitz(first + 1);
  EXPECT_EQ(board.BoardGame().calls.BlitzerCount, 1);
  board.ToggleBlitz(first + 1);
  EXPECT_EQ(board.BoardGame().calls.BlitzerCount, 0);
  board.ChooseDefenseCall(2);  // "Basic-Double" makes the coverage man to man
  EXPECT_TRUE(board.CoverageIsMan());
  EXPECT_TRUE(board.DoubleListsEnabled());
  EXPECT_EQ(board.CoverageLines().size(), 5u);
}

// ---- The season-data tools ----

class SeasonToolsTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  // Both folders point to the same temporary one, so the input file and everything the tools write
  // are found in one place. The 16 season games are the full season that the players' games are
  // measured against.
  void SetUp() override {
    state->setup.ProgramFolder = folder.path();
    state->setup.LeagueFolder = folder.path();
    state->rules.LeagueSeasonGames = 16;
  }
  // Binary mode keeps the "\r\n" of the entries as it is, where text mode on Windows would write
  // "\r\r\n". The stream is a temporary, so the file is closed by the end of the statement and a
  // tool can read it at once.
  void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(folder.path() / name, std::ios::binary) << text;
  }
};

// A player entry of the season-data file: the given fields, the rest 0.
std::string Entry(const std::string& team, const std::string& last, const std::string& first,
                  const std::string& position, std::vector<std::pair<int, std::string>> values) {
  std::vector<std::string> f(60, "0");
  f[0] = "1";
  f[1] = "\"" + team + "\"";
  f[2] = "\"" + last + "\"";
  f[3] = "\"" + first + "\"";
  f[4] = "\"" + position + "\"";
  f[5] = "16";
  f[57] = "26";
  // The field numbers in values count from 1, so {7, "16"} lands in f[6]. They are applied after
  // the defaults and may replace them: {6, "7"} turns the 16 games played into 7.
  for (auto& [n, v] : values) f[n - 1] = v;
  std::string line;
  for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
  return line + "\r\n";
}

TEST_F(SeasonToolsTest, TheConversionBuildsEveryTeamFromNumberOne) {
  WriteFile(kSeasonDataFileName,
            Entry("Harbor", "Block", "Al", "T", {{7, "16"}}) + Entry("Harbor", "Smith", "Joe", "G", {{7, "14"}}) +
                Entry("Harbor", "Wall", "Bo", "C", {{7, "7"}}) +
                Entry("Harbor", "Short", "Cy", "G", {{6, "7"}, {7, "7"}}) +
                Entry("Harbor", "Back", "Ray", "FB", {{12, "100"}, {13, "450"}}) +
                Entry("Summit", "Rusher", "Ed", "DE", {{7, "12"}}) + Entry("Summit", "Backer", "Lu", "LB", {}) +
                Entry("Summit", "Nose", "Ned", "NT", {}) + Entry("Summit", "Boot", "Pat", "P", {{41, "3"}}) +
                Entry("Summit", "Leg", "Kip", "K", {}) + Entry("Summit", "Inside", "Ian", "ILB", {}));
  // Team numbers follow the first appearance in the file, so Harbor with its five entries becomes
  // 1 and Summit with its six becomes 2.
  const ConversionResult r = ConvertSeasonData(*state);
  EXPECT_EQ(r.teams, 2);
  EXPECT_EQ(r.players, 11);
  ASSERT_EQ(r.printLines.size(), 11u);
  EXPECT_EQ(r.printLines[0], "Harbor Block,Al 16");
  EXPECT_EQ(state->league.TeamCities[1], "Harbor");
  EXPECT_EQ(state->league.TeamCities[2], "Summit");
  EXPECT_EQ(state->league.TeamCities[3], "");

  LoadCities(*state);
  EXPECT_EQ(Trim(state->league.TeamCities[1]), "Harbor");
  SlotState& ts = state->teamSlots;
  // The third argument is the slot and the fourth the team. Both teams are loaded into slot 1 in
  // turn, so Harbor's checks must be finished before Summit replaces it.
  LoadTeam(*state, *state, 1, 1);
  ASSERT_EQ(ts.PlayerCounts[1], 5);
  EXPECT_EQ(ts.SlotTeams[1].BaseYear, 2005);
  // The fractions are starts over games played. Full shares do not rate alike: 16 of 16 gives 6,
  // but 7 of 7 gives only 5, so the number of games counts as well as the share.
  const int blocking[] = {6, 5, 3, 5};  // 16/16, 14/16, 7/16, 7/7
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(ts.Players(1, p).RunBlock, blocking[p - 1]) << p;
    EXPECT_EQ(ts.Players(1, p).PassBlock, blocking[p - 1]) << p;
  }
  EXPECT_EQ(ts.Players(1, 2).ShortName, "Smith,J");
  // The file's positions are translated into the program's own: FB becomes RB here, and for Summit
  // LB becomes OLB and NT becomes DT.
  EXPECT_EQ(ts.Players(1, 5).OffensePosition, "RB");
  EXPECT_EQ(ts.PlayerStats(StatKind::RealLife, 1, 5).RushYards, 450);

  LoadTeam(*state, *state, 1, 2);
  ASSERT_EQ(ts.PlayerCounts[1], 6);
  EXPECT_EQ(ts.Players(1, 1).RunDefense, 4);  // 12 starts: g = 6
  EXPECT_EQ(ts.Players(1, 1).PassRush, 2);
  EXPECT_EQ(ts.Players(1, 2).DefensePosition, "OLB");
  EXPECT_EQ(ts.Players(1, 2).RunDefense, 2);  // no starts: g = 3
  EXPECT_EQ(ts.Players(1, 2).PassDefense, 1);
  EXPECT_EQ(ts.Players(1, 3).DefensePosition, "DT");
  EXPECT_EQ(ts.Players(1, 4).SpecialPosition, "PR");
  EXPECT_EQ(ts.Players(1, 5).KickoffDistance, 65);
  EXPECT_EQ(ts.Players(1, 6).SpecialPosition, "ILB");
  EXPECT_EQ(ts.Players(1, 6).DefensePosition, "");
}

TEST_F(SeasonToolsTest, TheConversionRefusesWhatDoesNotFitAndWritesNothing) {
  // Each file has a single defect, and the text beside it must appear in the error so that the
  // user can find the field. The 300 receptions are a proper number but more than the 255 the
  // field can hold, and the last file breaks off after 40 characters.
  const std::pair<std::string, std::string> cases[] = {
      {Entry("Harbor", "Hands", "Al", "WR", {{16, "300"}}), "receptions"},
      {Entry("Harbor", "Wall", "Bo", "G", {{6, "0"}}), "games played"},
      {Entry("Harbor", "Hands", "Al", "WR", {{13, "many"}}), "rushing yards"},
      {Entry("Harbor", "Hands", "Al", "WR", {}).substr(0, 40), "ends inside a player entry"},
  };
  for (const auto& [file, what] : cases) {
    WriteFile(kSeasonDataFileName, file);
    try {
      ConvertSeasonData(*state);
      // Reached only if the conversion did not throw, which would otherwise let the case pass
      // unnoticed.
      ADD_FAILURE() << what;
    } catch (const ConversionError& e) {
      EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
    }
    // Neither output file may exist after a refusal, so the whole input has to be checked before
    // the first write. The folder is shared by the cases, so a file left by one would make the
    // later ones fail too.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "TEAMS")) << what;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "CITY")) << what;
  }
}

TEST(SeasonProjection, StepRounding) {
  // The results fit adding a half and then rounding halves to even: 3.0 becomes 3.5 and gives 4,
  // 2.0 becomes 2.5 and gives 2, 2.3 becomes 2.8 and gives 3, and 0.0 stays 0.
  const std::pair<double, long long> cases[] = {{3.0, 4}, {2.0, 2}, {2.3, 3}, {0.0, 0}};
  for (const auto& [x, expected] : cases) EXPECT_EQ(StepRound(x), expected) << x;
}

TEST(SeasonProjection, AgesByTheNewAgeAndKeepsMadeBelowAttempts) {
  // The 200 seeds run through all the ages from 20 to 37 several times with different draws.
  for (int seed = 1; seed <= 200; ++seed) {
    Random rng(static_cast<std::uint64_t>(seed));
    PlayerRecord p;
    p.Age = static_cast<Byte>(20 + seed % 18);
    StatLineRecord s;
    // Made equals attempted at the start, so any growth of the one beyond the other would break
    // the limits checked below.
    s.FieldGoalAttempts = 30;
    s.FieldGoalsMade = 30;
    s.ExtraPointAttempts = 40;
    s.ExtraPointsMade = 40;
    s.Interceptions = 1;
    s.InterceptionTouchdowns = 1;
    s.Receptions = 250;  // room for growth runs out: the count stops at the field's width
    ProjectPlayer(p, s, 2005, rng);
    EXPECT_EQ(s.SeasonYear, 155);
    EXPECT_EQ(p.Age, 21 + seed % 18);
    EXPECT_LE(s.FieldGoalsMade, s.FieldGoalAttempts);
    EXPECT_LE(s.ExtraPointsMade, s.ExtraPointAttempts);
    EXPECT_LE(s.InterceptionTouchdowns, s.Interceptions);
    EXPECT_LE(s.Receptions, 255);
  }
}

TEST(SeasonProjection, ScriptedDrawsOfAYoungPlayer) {
  Random rng(1);
  // Age 24 <= 23 + R(4) always; volume 0.05 + 0.05 + 0 - 0 = 0.1, rate 0.1 + 0 - 0 = 0.1.
  rng.ScriptNumber(1, 4);
  // The first two draws are each scaled by 0.1 and make the two 0.05 parts of the volume; the
  // zeros leave the remaining terms at nothing. The order of the list is the order in which the
  // projection draws.
  rng.Script({0.5, 0.5, 0.0, 0.0, 0.0, 0.0});
  PlayerRecord p;
  p.Age = 23;
  StatLineRecord s;
  s.RushAttempts = 100;
  s.RushYards = 400;
  s.RushLong = 10;  // 10 or less is never jittered
  s.Receptions = 250;  // 275 after the growth: held at the field's 255, not wrapped round
  ProjectPlayer(p, s, 2005, rng);
  EXPECT_EQ(p.Age, 24);
  // The factor is built by the same two additions and not written as 1.1, because StepRound jumps
  // just above an even whole number (2.0 gives 2, 2.3 gives 3) and 100 * 1.1 falls right beside
  // 110. A difference in the last bit could change the expected count.
  double v = 0.5 * 0.1;
  v += 0.5 * 0.1;
  const double factor = 1 + v;  // the rate moves with the volume: no further change drawn
  EXPECT_EQ(s.RushAttempts, StepRound(100 * factor));
  EXPECT_EQ(s.RushYards, StepRound(400 * factor));
  EXPECT_EQ(s.Receptions, 255);
  // Nothing left over means that every scripted draw was used, so a draw dropped from the
  // projection is noticed.
  EXPECT_EQ(rng.ScriptedLeft(), 0u);
  EXPECT_EQ(s.RushLong, 10);
}

TEST_F(SeasonToolsTest, StarterListBlocksAndTheStatisticsCheck) {
  test::TestTeam team = test::SmallTestTeam(1, "Harbor");
  team.players[11].Player.OffensePosition = "TE";  // "End,Ed": both TE and DE
  team.players[15].Player.DefensePosition = "DE-LB";
  team.players[15].RealLine.Tackles = 9;
  // A league season under way: the quarterback, a back and a receiver who ran once.
  team.team.FirstDowns = 18;
  team.team.Penalties = 5;
  team.team.PenaltyYards = 40;
  StatLineRecord& qb = team.players[0].SeasonLine;
  qb.PassAttempts = 30, qb.PassCompletions = 20, qb.PassYards = 250, qb.PassTouchdowns = 2;
  qb.InterceptionsThrown = 1, qb.TimesSacked = 2;
  // Index 2 is one part of the passing: 20 of the 30 attempts and 14 of the 20 completions set
  // above. The same index is filled in the tallies further down.
  team.players[0].PassSplits.Attempts[2] = 20;
  team.players[0].PassSplits.Completions[2] = 14;
  team.players[0].PassSplits.Yards[2] = 150;
  StatLineRecord& rb = team.players[1].SeasonLine;
  rb.RushAttempts = 20, rb.RushYards = 90, rb.RushTouchdowns = 1;
  team.players[3].SeasonLine.RushAttempts = 1;
  team.players[3].SeasonLine.RushYards = 8;
  // The team is written only after all the changes above, since later changes to this local copy
  // would not reach the file.
  test::WriteTeam(folder.path(), team);
  state->league.TeamCities[1] = "Harbor";
  state->tallies.ChallengeablePlayCount = 3;
  state->tallies.CalledDepthPlays[2] = 10;
  state->tallies.CalledDepthAttempts[2] = 9;
  state->tallies.CalledDepthCompletions[2] = 6;
  state->tallies.CalledDepthYards[2] = 55;

  const std::vector<StarterListPage> pages = StarterLists(*state);
  // Only one team has been set up, so one page is expected; the assert protects the reading of
  // pages[0].
  ASSERT_EQ(pages.size(), 1u);
  test::ExpectGolden("starter_list.txt", pages[0].lines);
  // Both outputs are compared with stored texts, so a change to the figures set up above means
  // that the stored files have to change with them.
  test::ExpectGolden("statistics_check.txt", StatisticsCheckReport(*state));
}

}  // namespace
}  // namespace tolvane
