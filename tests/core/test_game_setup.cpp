// Setting up a game: which team each division list's row stands for, the refusals and the
// team buttons' captions; the state at the opening kickoff; the play-clock and zoom lists;
// the weather and line the set-up shows; the coin-toss choices; the game message box's
// pause; the stadium editor's list, room and save check.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/game/game_setup.hpp"
#include "core/game/weather.hpp"
#include "core/season/game_setup_flow.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

// Checks the mapping from a page, a list and a row to a team number from two sides: picked rows
// with known answers, then a walk over every row of every page.
TEST(TeamChoice, EachListRowStandsForItsTeam) {
  struct Case {
    int page, list, row, team;
  };
  // On page 0 the eight-row lists are numbered in the order 1, 4, 2, 5, 3, 6: list 1 starts at
  // team 1, list 4 at 9, list 2 at 17, and list 5 row 3 is 25 + 3 = 28. Lists 7 to 9 have twelve
  // rows and end at 84. Page 1 goes on at 85 in plain list order with twelve rows a list, so list
  // 4 starts at 85 + 3 * 12 = 121. A page, list or row outside the table gives 0.
  const Case cases[] = {
      {0, 1, 0, 1},    {0, 1, 7, 8},    {0, 1, 8, 0},  // eight rows in the first six lists
      {0, 2, 0, 17},   {0, 3, 7, 40},   {0, 4, 0, 9},   {0, 5, 3, 28},  {0, 6, 7, 48},
      {0, 7, 0, 49},   {0, 7, 11, 60},  {0, 8, 0, 61},  {0, 9, 11, 84}, {0, 9, 12, 0},
      {1, 1, 0, 85},   {1, 4, 0, 121},  {1, 9, 11, 192}, {1, 9, -1, 0}, {2, 1, 0, 0},  {0, 10, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TeamAtRow(c.page, c.list, c.row), c.team) << c.page << "/" << c.list << "/" << c.row;
  // Divisions are numbered on across the pages, nine lists to a page, so list 4 of page 1 is 9 + 4
  // = 13.
  EXPECT_EQ(TeamListDivision(0, 4), 4);
  EXPECT_EQ(TeamListDivision(1, 4), 13);
  // Every team number appears on exactly one row.
  std::vector<int> seen(kMaxTeams + 1, 0);
  // The counters are indexed by team number, with one extra element because 0 stands for no team.
  // Walking only the rows that TeamListRows reports ties that function to TeamAtRow: a wrong row
  // count would leave a team at 0, and an overlap between lists would bring one to 2.
  for (int page = 0; page < kTeamListPages; ++page)
    for (int list = 1; list <= kTeamLists; ++list)
      for (int row = 0; row < TeamListRows(page, list); ++row) ++seen[TeamAtRow(page, list, row)];
  for (int team = 1; team <= kMaxTeams; ++team) EXPECT_EQ(seen[team], 1) << team;
}

// The order of the two checks shows only when both apply: teams 7 and 7 are blank and also equal,
// and the answer must be the message about selecting two teams.
TEST(TeamChoice, RefusesABlankTeamBeforeTheSameTeamTwice) {
  LeagueTables league;
  league.TeamCities[3] = "Alphaville";
  league.TeamCities[5] = "Bravo City";
  // A city made of spaces alone counts as blank, just as team number 0 does.
  league.TeamCities[7] = "   ";
  EXPECT_EQ(TeamChoiceRefusal(league, 3, 5), std::nullopt);
  EXPECT_EQ(TeamChoiceRefusal(league, 0, 5), "You must select two teams for a game!");
  EXPECT_EQ(TeamChoiceRefusal(league, 3, 7), "You must select two teams for a game!");
  EXPECT_EQ(TeamChoiceRefusal(league, 7, 7), "You must select two teams for a game!");
  EXPECT_EQ(TeamChoiceRefusal(league, 5, 5), "Visiting and Home teams must be different!");
}

// The record appears as soon as wins, losses or ties are above zero, so a single tie gives 0-0-1.
// The third number is written only when there are ties: 10-6, but 9-6-1.
TEST(TeamChoice, ButtonCaptionsShowTheRecordOnceATeamHasPlayed) {
  struct Case {
    int wins, losses, ties;
    const char* caption;
  };
  const Case cases[] = {{10, 6, 0, "Alphaville 10-6"}, {9, 6, 1, "Alphaville 9-6-1"}, {0, 0, 0, "Alphaville"},
                        {0, 0, 1, "Alphaville 0-0-1"}, {0, 3, 0, "Alphaville 0-3"}};
  for (const Case& c : cases) {
    TeamRecord team;
    // The city carries its trailing padding here, and the caption must drop it before adding the
    // record.
    team.City = "Alphaville     ";
    team.Wins = static_cast<Byte>(c.wins);
    team.Losses = static_cast<Byte>(c.losses);
    team.Ties = static_cast<Byte>(c.ties);
    EXPECT_EQ(TeamChoiceCaption(team), c.caption);
  }
}

// Park numbers start at 1, which is the neutral park. Zero and negative numbers fall back to it,
// and numbers from 1 upwards pass through unchanged.
TEST(TeamChoice, AHomeTeamWithoutAParkPlaysInTheNeutralPark) {
  EXPECT_EQ(HomeParkNumber(0), 1);
  EXPECT_EQ(HomeParkNumber(-4), 1);
  EXPECT_EQ(HomeParkNumber(1), 1);
  EXPECT_EQ(HomeParkNumber(17), 17);
}

// ---- preferences and the new game ----

TEST(GamePreferences, ModeFollowsTheGameSwitches) {
  // One set of switches is changed step by step, so each check builds on the one before.
  // GameInProgress decides first: without it the mode is PreferencesOnly whatever GameStarted
  // says, and with it GameStarted separates a running game from a new one.
  GameSwitches w;
  EXPECT_EQ(SetupModeOf(w), SetupMode::PreferencesOnly);
  w.GameStarted = true;  // a game played earlier this session
  EXPECT_EQ(SetupModeOf(w), SetupMode::PreferencesOnly);
  w.GameInProgress = true;
  EXPECT_EQ(SetupModeOf(w), SetupMode::RunningGame);
  w.GameStarted = false;
  EXPECT_EQ(SetupModeOf(w), SetupMode::NewGame);
}

// The stored number is also the index into the list, so the entry at index n must read n + 5
// seconds. Inserting or removing an entry would change the meaning of stored settings.
TEST(GamePreferences, PlayClockEntriesAreTheSecondsLessFive) {
  const std::vector<std::string> entries = PlayClockEntries();
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(kPlayClockEntries));
  EXPECT_EQ(entries[0], "5 seconds");
  EXPECT_EQ(entries[15], "20 seconds");  // stored as 15; the clock runs 15 + 5
  EXPECT_EQ(entries.back(), "180 seconds");

  // Values outside their range are replaced by defaults that differ by side: the offense's 200
  // becomes the 35-second entry and the defense's 181 the 20-second entry. A UsePlayClock of 2 is
  // neither off nor on and becomes 0.
  SettingsRecord s;
  s.UsePlayClock = 2;
  s.OffensePlayClock = 200;
  s.DefensePlayClock = 181;
  RepairPlayClocks(s);
  EXPECT_EQ(s.UsePlayClock, 0);
  EXPECT_EQ(entries[s.OffensePlayClock], "35 seconds");
  EXPECT_EQ(entries[s.DefensePlayClock], "20 seconds");
  // A value of 180 for the offense is still accepted, and a valid switch of 1 stays as it is.
  s.OffensePlayClock = 180;
  s.UsePlayClock = 1;
  RepairPlayClocks(s);
  EXPECT_EQ(s.OffensePlayClock, 180);
  EXPECT_EQ(s.UsePlayClock, 1);
}

// ZoomIndex and ZoomEntries must be inverses of each other, since the list shows an index while
// the game keeps the target. Zoom::None is the first entry.
TEST(GamePreferences, ZoomEntriesAndTheirTargets) {
  ASSERT_EQ(ZoomEntries().size(), 7u);
  EXPECT_EQ(ZoomIndex(Zoom::SixMinutesFourthQuarter), 5);
  EXPECT_STREQ(ZoomEntries()[5].text, "Six minutes 4th quarter");
  EXPECT_EQ(ZoomEntries()[1].target, Zoom::EndFirstQuarter);
  EXPECT_EQ(ZoomIndex(Zoom::None), 0);
  // Each entry is found again, and the later the point, the fewer seconds are left.
  const int seconds[] = {0, 2700, 1920, 1800, 900, 360, 120};
  // The seconds assume quarters of 900: the end of the first quarter leaves 3 * 900 = 2700, and
  // 1920 is the 1800 of the second half plus two minutes. None gives 0.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(ZoomIndex(ZoomEntries()[i].target), i);
    EXPECT_EQ(ZoomSecondsLeft(ZoomEntries()[i].target), seconds[i]) << ZoomEntries()[i].text;
  }
  // The time left is the running clock plus 900 for each quarter still to come: 3 * 900 + 900 =
  // 3600 in the first, 900 + 100 = 1000 in the third. From the fourth quarter on only the clock
  // counts, so period 5 must not subtract a quarter.
  EXPECT_EQ(GameSecondsLeft(15, 1, 900), 3600);
  EXPECT_EQ(GameSecondsLeft(15, 3, 100), 1000);
  EXPECT_EQ(GameSecondsLeft(15, 4, 100), 100);
  EXPECT_EQ(GameSecondsLeft(15, 5, 300), 300);
}

// Starts from the remains of another game, with points, turnovers, scoring lines, a third quarter,
// used timeouts and man coverage, so that a field SetNewGameState forgets to reset shows up. Slot
// 2 has won the toss.
struct NewGame : ::testing::Test {
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  NewGame() {
    state->rules.LeagueRules.QuarterMinutes = 15;
    state->flow.CoinTossWinnerSlot = 2;
    state->flow.TossLoserSlot = 1;
    state->situation.ScoreBySlot.fill(14);
    state->situation.Quarter = 3;
    state->situation.TimeoutsLeft.fill(1);
    state->stats.TurnoversBySlot.fill(2);
    state->stats.ScoringLineCount = 4;
    state->calls.CoverageType = Coverage::Man;
  }
};

// The receive argument speaks for the toss winner, here slot 2: true puts that slot on offense,
// false puts the loser there. The opening receiver and kicker are recorded to match.
TEST_F(NewGame, KickoffSpotAndOpeningPairFollowTheTossChoice) {
  struct Case {
    long kickoffLine;
    bool receive;
    int yardsToGoal, offense, defense;
  };
  // The distance to the goal is 100 less the kickoff line, so a kickoff from the 30 gives 70 and
  // one from the 25 gives 75.
  const Case cases[] = {
      {30, true, 70, 2, 1}, {35, true, 65, 2, 1}, {40, false, 60, 1, 2}, {25, false, 75, 1, 2}};
  for (const Case& c : cases) {
    // The state is kept between rows, so only the first row starts from the fixture's leftovers;
    // the later ones set up a new game over the previous one.
    state->rules.KickoffYardLine = c.kickoffLine;
    SetNewGameState(*state, state->rules, state->rng, c.receive);
    const Situation& s = state->situation;
    EXPECT_EQ(s.YardsToGoal, c.yardsToGoal) << c.kickoffLine;
    EXPECT_EQ(s.OffenseSlot, c.offense);
    EXPECT_EQ(s.DefenseSlot, c.defense);
    EXPECT_EQ(state->flow.OpeningReceiverSlot, c.offense);
    EXPECT_EQ(state->flow.OpeningKickerSlot, c.defense);
    EXPECT_EQ(s.Quarter, 1);
    EXPECT_EQ(s.QuarterClock, 900);
    EXPECT_EQ(s.Down, 1);
    EXPECT_EQ(s.YardsToGo, 10);
    // Slots are numbered 1 and 2, so element 0 of these arrays is left out of the sums. Six
    // timeouts are three for each side.
    EXPECT_EQ(s.ScoreBySlot[1] + s.ScoreBySlot[2], 0);
    EXPECT_EQ(s.TimeoutsLeft[1] + s.TimeoutsLeft[2], 6);
    EXPECT_EQ(state->flow.StartingTimeouts[2], 3);
    EXPECT_EQ(state->stats.TurnoversBySlot[1], 0);
    EXPECT_EQ(state->stats.ScoringLineCount, 0);
    EXPECT_EQ(state->calls.PlayCall, OffenseCall::Kickoff);
    EXPECT_EQ(state->calls.CoverageType, Coverage::Zone);
    EXPECT_EQ(s.PlayCallMode, PlayPhase::Kickoff);
  }
}

// With two computer coaches the receive argument has no say, because nobody made that choice; the
// receiver is drawn instead.
TEST_F(NewGame, TwoComputerCoachesDrawTheOpeningKickoffAfresh) {
  state->rules.KickoffYardLine = 35;
  state->switches.ComputerOnlyGame = true;
  state->rng.SetFixedSeed(true);
  // The scripted draw is 1 out of 2 and so names slot 1. It is picked to disagree with the
  // argument below, which would have given the ball to slot 2.
  state->rng.ScriptNumber(1, 2);
  SetNewGameState(*state, state->rules, state->rng, true);  // the winner, slot 2, would receive
  EXPECT_EQ(state->situation.OffenseSlot, 1);
  EXPECT_EQ(state->flow.OpeningReceiverSlot, 1);
  EXPECT_EQ(state->situation.DefenseSlot, 2);
  EXPECT_EQ(state->flow.OpeningKickerSlot, 2);
}

// A zoom takes effect only while its target is still ahead. It saves both coach kinds, makes both
// sides computer coaches and sets the play-by-play speed to 0; otherwise all of these stay
// untouched. The two-minute target leaves 120 seconds, so 121 on the fourth-quarter clock zooms
// and 100 does not.
TEST_F(NewGame, ZoomBeforeKickoffHandsBothSidesToTheComputer) {
  struct Case {
    Zoom target;
    int quarter, clock;
    bool zooms;
  };
  const Case cases[] = {{Zoom::EndFirstQuarter, 1, 900, true},
                        {Zoom::None, 1, 900, false},
                        {Zoom::TwoMinutesFourthQuarter, 4, 100, false},
                        {Zoom::TwoMinutesFourthQuarter, 4, 121, true}};
  for (const Case& c : cases) {
    // ApplyZoom overwrites these fields, so each row sets them again. The saved kinds start as
    // Unset to tell a real save from a leftover of the row before.
    state->situation.CoachTypes[1] = CoachKind::Human;
    state->situation.CoachTypes[2] = CoachKind::Computer;
    state->flow.SavedCoachTypes.fill(CoachKind::Unset);
    state->flow.GamePbpSpeed = 5;
    state->switches.ZoomTarget = c.target;
    state->situation.Quarter = c.quarter;
    state->situation.QuarterClock = c.clock;
    ApplyZoom(*state, state->rules);
    const PerSlot<CoachKind>& coaches = state->situation.CoachTypes;
    EXPECT_EQ(CoachKindLetter(coaches[1]) + CoachKindLetter(coaches[2]), c.zooms ? "CC" : "HC") << ZoomSecondsLeft(c.target);
    EXPECT_EQ(state->flow.SavedCoachTypes[1], c.zooms ? CoachKind::Human : CoachKind::Unset) << ZoomSecondsLeft(c.target);
    EXPECT_EQ(state->flow.SavedCoachTypes[2], c.zooms ? CoachKind::Computer : CoachKind::Unset) << ZoomSecondsLeft(c.target);
    EXPECT_EQ(state->flow.GamePbpSpeed, c.zooms ? 0 : 5);
  }
}

// ---- weather and line ----

ParkRecord Stadium(int surface, int precipitation, int meanTemperature) {
  // Starts from the neutral park so that the fields not set here have known values. August is 80,
  // January is the parameter and the months between are 50, which lets the resulting temperature
  // show which month was read.
  ParkRecord p = NeutralPark();
  p.StadiumName = "Test Field";
  p.Surface = static_cast<Byte>(surface);
  p.Precipitation = static_cast<Byte>(precipitation);
  p.Wind = 1;
  p.AugTemp = 80;
  p.SepTemp = p.OctTemp = p.NovTemp = p.DecTemp = 50;
  p.JanTemp = static_cast<Byte>(meanTemperature);
  return p;
}

// Gives SetWeather a stadium file in a temporary folder and scripted random numbers, so that each
// weather result follows from the row's values alone.
struct SetupWeather : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  SetupWeather() {
    state->setup.ProgramFolder = dir.path();
    state->rng.SetFixedSeed(true);
  }
  // The home team's stadium as record 2 of the table; the weather for `month`.
  void Draw(const ParkRecord& park, int month, int precipitationDraw) {
    // Records lie one after another and are numbered from 1, so the neutral park must be written
    // first for the tested stadium to be number 2.
    Bytes data = EncodeRecord(NeutralPark());
    const Bytes r = EncodeRecord(park);
    data.insert(data.end(), r.begin(), r.end());
    WriteWholeFile(dir.path() / "FBPARKS", data);
    // The cases share one state, so the mark of an earlier draw is cleared before the next.
    state->flow.WeatherDrawn = 0;
    state->weather.ParkNumber = 2;
    state->weather.WeatherMonth = month;
    // The scripts must stand in the order in which SetWeather asks for its numbers, and with the
    // same ranges. A draw of 8 out of 15 is the middle of the range and leaves the mean unchanged;
    // adding or moving a draw in SetWeather means changing this list.
    state->rng.ScriptNumber(8, 15);  // the month's mean exactly
    state->rng.ScriptNumber(8, 15);
    state->rng.ScriptNumber(1, 1);  // wind 1 + 1: calm
    state->rng.ScriptNumber(1, 1);
    state->rng.ScriptNumber(6, 10);  // something falls
    state->rng.ScriptNumber(1, 5);
    state->rng.ScriptNumber(precipitationDraw, 10);
    SetWeather(*state, *state);
  }
};

TEST_F(SetupWeather, FreezingSnowsAboveRainsAndADomeStaysDry) {
  struct Case {
    int surface, precipitation, janMean, draw;
    int temperature;
    const char* wind;
    const char* weather;
  };
  // The first two rows pin the boundary: 32 degrees still snows and 33 rains. At 33 degrees a draw
  // of 7 gives rain and a draw of 4 light rain, while the row with a draw of 2 stays dry. Surface
  // 1 is the dome, where the outdoor mean of 20 and the draw of 7 have no effect.
  const Case cases[] = {
      {3, 5, 32, 7, 32, "Wind: Calm", "Precip: Snow"},
      {3, 5, 33, 7, 33, "Wind: Calm", "Precip: Rain"},
      {3, 5, 33, 4, 33, "Wind: Calm", "Precip: Light Rain"},
      {3, 5, 20, 2, 20, "Wind: Calm", "Precip: None"},
      {1, 5, 20, 7, 80, "Wind: Dome", "Precip: Dome"},  // January in a dome: the August mean
  };
  for (const Case& c : cases) {
    // Month 6 is January, so the row's mean is the one that is read, except in the dome.
    Draw(Stadium(c.surface, c.precipitation, c.janMean), 6, c.draw);
    EXPECT_EQ(TemperatureLabel(*state), "Temp: " + std::to_string(c.temperature));
    EXPECT_EQ(WindLabel(*state), c.wind);
    EXPECT_EQ(PrecipitationLabel(*state), c.weather) << c.janMean;
  }
}

// Months count from August as 1, so 2 is September and 6 is January. A playoff game gives January
// whatever the number of games played.
TEST(SetupMonthTest, ByGamesPlayedAndJanuaryForAPlayoffGame) {
  struct Case {
    int games;
    bool playoff;
    int month;
  };
  // Up to 17 games the month is 2 plus the games divided by 4, rounded down: 11 gives 2 + 2 = 4
  // and 12 gives 2 + 3 = 5. From the 18 in the table the result is September again.
  const Case cases[] = {{0, false, 2},  {3, false, 2}, {4, false, 3}, {11, false, 4}, {12, false, 5},
                        {17, false, 6}, {18, false, 2}, {0, true, 6},  {9, true, 6}};
  for (const Case& c : cases) EXPECT_EQ(SetupMonth(c.games, c.playoff), c.month) << c.games;
}

// Slot 1 is the visitor and slot 2 the home team. A line needs games played by both, and the text
// names the favourite without the padding of its nickname.
TEST(SetupSpread, FavouriteOrNoLine) {
  ProgramState state;
  // The neutral park goes in first so that the home team's park becomes number 2, the one with a
  // home advantage of 3.
  state.league.Stadiums.push_back(NeutralPark());
  ParkRecord home = NeutralPark();
  home.HomeAdvantage = 3;
  state.league.Stadiums.push_back(home);
  TeamRecord& v = state.teamSlots.SlotTeams[1];
  TeamRecord& h = state.teamSlots.SlotTeams[2];
  v.Nickname = "Rockets   ";
  h.Nickname = "Comets   ";
  h.ParkNumber = 2;
  v.Wins = 10;
  v.Losses = 6;
  v.PointsFor = 400;
  v.PointsAgainst = 300;
  EXPECT_EQ(PointSpreadText(state, state), "No line for this game");  // the home team has not played
  // The home team now has 16 games with points for and against equal. The visitor is 100 points up
  // over 16 games, 6.25 a game, yet the home team is still favoured by 1.
  h.Wins = h.Losses = 8;
  h.PointsFor = h.PointsAgainst = 320;
  EXPECT_EQ(PointSpreadText(state, state), "Comets favored by 1");
  // The visitor's margin rises to 300 points, 18.75 a game, which turns the line round to 3 in its
  // favour.
  v.PointsFor = 600;
  EXPECT_EQ(PointSpreadText(state, state), "Rockets favored by 3");
}

// ---- coin toss ----

TEST(CoinToss, EveryChoiceSetsTheKickoffsAndTheSecondHalfChooser) {
  // A row holds the choices in the order they are made, then the expected slots. Defer passes the
  // choice to the toss loser, so those rows need a second one.
  struct Case {
    std::vector<TossChoice> choices;
    int offense, defense, openingKicker, openingReceiver, secondHalfChooser;
  };
  using T = TossChoice;
  // Slot 2 won the toss.
  const Case cases[] = {
      {{T::Receive}, 2, 1, 1, 2, 1},
      {{T::Kick}, 1, 2, 1, 2, 1},
      {{T::Defer, T::Receive}, 1, 2, 2, 1, 2},
      {{T::Defer, T::Kick}, 2, 1, 2, 1, 2},
  };
  // Each row gets fresh flow and situation objects, since a choice changes both.
  for (const Case& c : cases) {
    GameFlow f;
    Situation s;
    // ApplyTossChoice works from this starting point: the winner is the chooser and on offense,
    // the loser is on defense and has the second-half choice.
    f.CoinTossWinnerSlot = f.TossChooserSlot = s.OffenseSlot = 2;
    f.TossLoserSlot = f.SecondHalfChooserSlot = s.DefenseSlot = 1;
    // The result is true while another choice is still due. Only Defer followed by the other
    // side's decision gives that, so the last choice of each row must return false.
    for (std::size_t k = 0; k < c.choices.size(); ++k)
      EXPECT_EQ(ApplyTossChoice(f, s, c.choices[k]), k + 1 < c.choices.size());
    EXPECT_EQ(s.OffenseSlot, c.offense);
    EXPECT_EQ(s.DefenseSlot, c.defense);
    EXPECT_EQ(f.OpeningKickerSlot, c.openingKicker);
    EXPECT_EQ(f.OpeningReceiverSlot, c.openingReceiver);
    EXPECT_EQ(f.SecondHalfChooserSlot, c.secondHalfChooser);
  }
}

// Each refusal changes one thing from the accepted case, a college game on one machine: the kind
// of league, then the host role, then the client role.
TEST(CoinToss, DeferIsOfferedOutsideProLeaguesOnOneMachine) {
  GameSwitches local, host, client;
  host.InternetHost = true;
  client.InternetClient = true;
  EXPECT_TRUE(DeferOffered(LeagueKind::College, local));
  EXPECT_FALSE(DeferOffered(LeagueKind::Pro, local));
  EXPECT_FALSE(DeferOffered(LeagueKind::College, host));
  EXPECT_FALSE(DeferOffered(LeagueKind::College, client));
}

// The box must not wait for a key that nobody will press, or hold up the other machine. One human
// coach in a local game is enough to keep it open, while a network game closes it even for two
// humans.
TEST(GameMessageBox, ClosesItselfForTwoComputersOrANetworkGame) {
  struct Case {
    const char* visitor;
    const char* home;
    bool network;
    bool closesItself;
  };
  const Case cases[] = {{"C", "C", false, true}, {"H", "C", false, false}, {"C", "H", false, false},
                        {"H", "H", true, true}};
  for (const Case& c : cases) {
    PerSlot<CoachKind> coaches;
    coaches[1] = ParseCoachKind(c.visitor);
    coaches[2] = ParseCoachKind(c.home);
    GameSwitches w;
    w.InternetClient = c.network;
    EXPECT_EQ(MessageBoxClosesItself(coaches, w), c.closesItself) << c.visitor << c.home;
  }
  // The steps are 5,000,000 plus 800,000 for each point of the setting: 5 gives 5,000,000 +
  // 4,000,000 = 9,000,000.
  EXPECT_EQ(MessageBoxPauseSteps(0), 5000000);
  EXPECT_EQ(MessageBoxPauseSteps(5), 9000000);
  EXPECT_EQ(MessageBoxPauseSteps(10), 13000000);
  EXPECT_LT(MessageBoxPauseMilliseconds(4), MessageBoxPauseMilliseconds(5));
}

// ---- stadium editor ----

TEST(StadiumEditor, NeutralParkFirstThenByNameWithCapitalsFirst) {
  // The names include a lower-case twin and a duplicate, to fix both the letter order and what
  // happens to equal names.
  LeagueTables league;
  for (const char* name : {"Neutral Park", "zeta Field", "Alpha Dome", "Zeta Field", "Alpha Dome"}) {
    ParkRecord p = NeutralPark();
    p.StadiumName = name;
    league.Stadiums.push_back(p);
  }
  league.StadiumCount = 5;
  // The list has six entries for five stadiums: number 1 leads, then all five follow in name
  // order, the neutral park among them again. Capitals sort before small letters, so zeta Field
  // comes last, and the two Alpha Domes keep their table order, 3 before 5.
  EXPECT_EQ(StadiumListOrder(league), (std::vector<int>{1, 3, 5, 1, 4, 2}));
}

// Stadium numbers count from 1, so with two in the table the added one is number 3, filled with
// default values rather than left empty.
TEST(StadiumEditor, AddsUntilTheTableIsFullAndNeverSavesWithoutTheProgramsStadium) {
  LeagueTables league;
  league.Stadiums.push_back(NeutralPark());
  ParkRecord own = NeutralPark();
  // Only the beginning of the name has to match the marker; the rest may be anything.
  own.StadiumName = std::string(kMarkerStadium) + "e Bowl";
  league.Stadiums.push_back(own);
  league.StadiumCount = 2;
  const StadiumAdded added = AddStadium(league);
  EXPECT_EQ(added.number, 3);
  EXPECT_EQ(league.StadiumCount, 3);
  EXPECT_EQ(league.Stadiums[3].StadiumName, "Noname");
  EXPECT_EQ(league.Stadiums[3].Location, "Anycity");
  EXPECT_EQ(league.Stadiums[3].JanTemp, 25);
  EXPECT_EQ(StadiumSaveRefusal(league), std::nullopt);

  // Once no stadium carries the marker, the save is refused with a message.
  league.Stadiums[2].StadiumName = "Renamed";
  EXPECT_NE(StadiumSaveRefusal(league), std::nullopt);

  // The table and its count are both brought to the maximum. A refused addition returns number 0
  // with a reason and leaves the count alone.
  league.Stadiums.resize(kMaxStadiums);
  league.StadiumCount = kMaxStadiums;
  const StadiumAdded refused = AddStadium(league);
  EXPECT_EQ(refused.number, 0);
  EXPECT_NE(refused.refusal.find("full"), std::string::npos);
  EXPECT_EQ(league.StadiumCount, kMaxStadiums);
}

}  // namespace
}  // namespace tolvane

// ---- the road from the team window to the end of an instant game ----

namespace tolvane {
namespace {

// Follows the order a game needs: StartChosenGame fills the slots and the park, ApplyGameChoices
// sets the coaches and the opening state, RunOpeningToss gives out the ball, and PlayInstantGame
// runs on what those three left behind.
TEST(ChosenGame, RefusedThenSetUpTossedAndPlayedToItsEndWithoutAWindow) {
  test::SampleLeague league(2, 5);
  ProgramState& s = *league.state;
  s.switches.GameType = GameKind::Exhibition;
  s.switches.ScenarioGame = false;
  ASSERT_EQ(KindOfLaunchedGame(s.switches), ChosenGameKind::Exhibition);

  // Refusals come back as text and must leave the state fit for another try, as the accepted call
  // with teams 1 and 2 then shows.
  EXPECT_EQ(StartChosenGame(s, ChosenGameKind::Exhibition, 1, 1), "Visiting and Home teams must be different!");
  EXPECT_EQ(StartChosenGame(s, ChosenGameKind::Exhibition, 1, 150), "You must select two teams for a game!");
  EXPECT_TRUE(s.switches.GameInProgress);  // the window stays open for another choice
  ASSERT_EQ(StartChosenGame(s, ChosenGameKind::Exhibition, 1, 2), std::nullopt);
  EXPECT_EQ(s.teamSlots.SlotTeamNumbers[1], 1);
  EXPECT_EQ(s.teamSlots.SlotTeamNumbers[2], 2);
  EXPECT_GE(s.teamSlots.SlotTeams[2].ParkNumber, 1);
  EXPECT_FALSE(s.weather.GamePark.StadiumName.empty());

  // The speed is set before ApplyGameChoices, because the instant speed together with two computer
  // coaches is what turns the display off.
  s.setup.ComputerGameSpeed = GameSpeed::Instant;
  GameChoices choices;
  choices.CoachTypes.fill(CoachKind::Computer);
  // The toss is fixed in advance, so the checks after RunOpeningToss compare with a known winner.
  s.flow.CoinTossWinnerSlot = 1;
  s.flow.TossLoserSlot = 2;
  ASSERT_TRUE(ApplyGameChoices(s, s, choices));
  EXPECT_TRUE(s.switches.NoDisplayMode);
  EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Kickoff);
  RunOpeningToss(s);
  const GameFlow& f = s.flow;
  EXPECT_EQ(s.situation.OffenseSlot, f.CoinTossWinnerSlot);  // the computer winner receives
  EXPECT_EQ(f.OpeningReceiverSlot, f.CoinTossWinnerSlot);
  EXPECT_EQ(f.OpeningKickerSlot, f.TossLoserSlot);           // and kicks off the second half
  EXPECT_FALSE(GameNeedsWindow(s, s));

  // The finished game must clear the in-progress switch and ask for a news refresh, and the
  // visitor's points are those of slot 1.
  const InstantGameOutcome outcome = PlayInstantGame(s);
  EXPECT_TRUE(outcome.Played) << outcome.Failure;
  EXPECT_TRUE(s.switches.GameOver);
  EXPECT_FALSE(s.switches.GameInProgress);
  EXPECT_TRUE(s.switches.RefreshNews);
  EXPECT_EQ(outcome.VisitorPoints, s.situation.ScoreBySlot[1]);
}

// The toss the game preferences showed ("Juniper Flats won the toss") is the toss of the
// game, whichever slot won it and whatever the generator would draw; without one a toss
// is drawn.
TEST(ChosenGame, TheOpeningTossIsTheTossThePreferencesShowed) {
  for (int winner : {1, 2}) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      test::SampleLeague league(2, 5);
      ProgramState& s = *league.state;
      // Several seeds are tried for each winner because a toss drawn anew could agree with the
      // expected one by chance, but hardly in all twelve runs.
      s.rng.Seed(seed);
      s.rng.SetFixedSeed(true);
      s.situation.CoachTypes.fill(CoachKind::Computer);
      s.flow.CoinTossWinnerSlot = winner;
      // With slots 1 and 2, 3 less the one gives the other.
      s.flow.TossLoserSlot = 3 - winner;
      RunOpeningToss(s);
      EXPECT_EQ(s.flow.CoinTossWinnerSlot, winner);
      EXPECT_EQ(s.flow.TossLoserSlot, 3 - winner);
      EXPECT_EQ(s.flow.OpeningReceiverSlot, winner);  // the computer winner receives
      EXPECT_EQ(s.situation.OffenseSlot, winner);
    }
  }
  // A winner slot of 0 means that no toss was made, so RunOpeningToss has to draw one. Either slot
  // is a valid result.
  test::SampleLeague league(2, 5);
  ProgramState& s = *league.state;
  s.situation.CoachTypes.fill(CoachKind::Computer);
  s.flow.CoinTossWinnerSlot = 0;
  RunOpeningToss(s);
  EXPECT_TRUE(s.flow.CoinTossWinnerSlot == 1 || s.flow.CoinTossWinnerSlot == 2);
}

// Only two computer coaches at the instant speed can do without the window; each of the other rows
// breaks one of these conditions.
TEST(ChosenGame, AHumanCoachOrTheRegularSpeedNeedsTheGameWindow) {
  ProgramState s;
  struct Case {
    const char* visitor;
    const char* home;
    GameSpeed speed;
    bool window;
  };
  const Case cases[] = {{"C", "C", GameSpeed::Instant, false},
                        {"C", "C", GameSpeed::Regular, true},
                        {"H", "C", GameSpeed::Instant, true},
                        {"C", "H", GameSpeed::Instant, true}};
  for (const Case& c : cases) {
    s.situation.CoachTypes[1] = ParseCoachKind(c.visitor);
    s.situation.CoachTypes[2] = ParseCoachKind(c.home);
    s.setup.ComputerGameSpeed = c.speed;
    EXPECT_EQ(GameNeedsWindow(s, s), c.window);
  }
  // Giving up the chosen game ends the in-progress state and still asks for a news refresh.
  GameSwitches w;
  w.GameInProgress = true;
  CancelChosenGame(w);
  EXPECT_FALSE(w.GameInProgress);
  EXPECT_TRUE(w.RefreshNews);
}

}  // namespace
}  // namespace tolvane
