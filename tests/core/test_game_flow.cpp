// A whole game through the next-step driver, the computer answers of the driver, the
// halted-game autosave, the ticker, the coin toss, the game start and the weather.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>
#include <unistd.h>

#include "core/data/files.hpp"
#include "core/game/autosave.hpp"
#include "core/game/dispatcher.hpp"
#include "core/game/game_start.hpp"
#include "core/game/playbox.hpp"
#include "core/game/ticker.hpp"
#include "core/game/weather.hpp"
#include "support/game_doubles.hpp"
#include "support/phase_words.hpp"
#include "support/step_failures.hpp"
#include "support/temp_folder.hpp"
#include "support/defense_words.hpp"

namespace tolvane {
namespace {

struct FlowTest : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = test::TwoTeamState();
  test::StandInRoutines routines;
  FlowTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    state->playRoutines = &routines;
  }
  // The unattended start of a game between two computer coaches.
  void StartComputerGame(GameSpeed speed) {
    // The speed is set before the game is initialised, and the phase is set last, so that the
    // driver's first step is the kickoff.
    state->setup.ComputerGameSpeed = speed;
    InitAutoplayGame(*state);
    ResetPlayFlags(*state);
    state->situation.PlayCallMode = PlayPhase::Kickoff;
  }
  std::vector<std::string> HalFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().extension() == ".HAL") names.push_back(entry.path().filename().string());
    // A directory is walked in no fixed order, so the names are sorted before tests compare them
    // with a list.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FlowTest, ComputerGameRunsToItsEndInsideOneCall) {
  StartComputerGame(GameSpeed::Instant);
  SetPlaybox(*state);
  EXPECT_TRUE(state->switches.GameOver);
  EXPECT_TRUE(state->switches.GameDoneProcessed);
  EXPECT_EQ(routines.finishCalls, 1);
  EXPECT_EQ(routines.finishedGames, 1);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::None);
  // A tied game may go past the fourth quarter, so only the lower bound is fixed.
  EXPECT_GE(state->situation.Quarter, 4);
  EXPECT_GT(routines.plays, 50);
  EXPECT_GE(routines.kickoffs, 1);
  EXPECT_EQ(routines.maxBusy, 2);  // every play ran straight from the driver's loop
  EXPECT_TRUE(HalFiles().empty());
  EXPECT_TRUE(routines.savedFiles.empty());
  // Another step after the end does not finish the game again.
  SetPlaybox(*state);
  EXPECT_EQ(routines.finishCalls, 1);
}

TEST_F(FlowTest, PlaysThatAskForTheNextStepThemselvesDoNotNest) {
  routines.reenterPlaybox = true;
  StartComputerGame(GameSpeed::Instant);
  SetPlaybox(*state);
  EXPECT_TRUE(state->switches.GameOver);
  EXPECT_EQ(routines.finishCalls, 1);
  EXPECT_EQ(routines.maxBusy, 2);
}

TEST_F(FlowTest, RegularSpeedShowsTheGameButWritesNoAutosaveBetweenComputers) {
  StartComputerGame(GameSpeed::Regular);
  SetPlaybox(*state);
  EXPECT_TRUE(state->switches.GameOver);
  EXPECT_EQ(routines.finishCalls, 1);
  EXPECT_TRUE(HalFiles().empty());
}

TEST_F(FlowTest, WatchedGameKeepsItsAutosavesPlayByPlay) {
  // A human on defence: every step stops at his menu; the computer offence answers.
  state->setup.ComputerGameSpeed = GameSpeed::Instant;
  // Only slot 2 is human. The driver therefore answers for slot 1 by itself and comes to rest with
  // the defence menu filled.
  state->situation.CoachTypes[2] = CoachKind::Human;
  InitAutoplayGame(*state);
  state->situation.OffenseSlot = 1;
  state->situation.DefenseSlot = 2;
  state->situation.PlayCallMode = PlayPhase::Offense;
  state->situation.YardsToGoal = 75;
  state->teamSlots.SlotTeams[1].Abbreviation = "A/L";  // a code no file name may carry as such
  SetPlaybox(*state);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Defense);
  EXPECT_FALSE(state->flow.PlayMenu.empty());
  EXPECT_EQ(state->flow.PlayMenu[0], " 1 Basic");

  // Takes the first entry of whatever menu is open and runs the play. The driver then goes on to
  // the next human choice, so that one call moves the game forward by a play.
  auto defend = [&] {
    state->situation.PlayChoice = 1;
    PlayCalled(*state);
  };
  defend();
  EXPECT_EQ(HalFiles(), (std::vector<std::string>{"A_L @ BET.HAL"}));
  // The first save had no forerunner to keep. From the second on, the game's former file lives on
  // as "Previous Play.HAL" while the new state takes the game's own name.
  defend();
  EXPECT_EQ(HalFiles(), (std::vector<std::string>{"A_L @ BET.HAL", "Previous Play.HAL"}));
  const Bytes previous = ReadWholeFile(dir.path() / "Previous Play.HAL");
  defend();
  // "Previous Play.HAL" is always one play behind the game's own file.
  EXPECT_NE(ReadWholeFile(dir.path() / "Previous Play.HAL"), previous);
  EXPECT_EQ(routines.savedFiles.back(), dir.path() / "A_L @ BET.HAL");

  // Near the end of a period the game before the latest play is kept per quarter.
  state->situation.QuarterClock = 41 + 40;
  while (state->situation.QuarterClock > 40 && state->situation.Quarter == 1 && !state->switches.GameOver) defend();
  const auto names = HalFiles();
  EXPECT_NE(std::find(names.begin(), names.end(), "Quarter 1.HAL"), names.end());
}

TEST(AutosaveNameTest, CodesAreSafeFileNames) {
  EXPECT_EQ(SafeFileNamePart("ABC"), "ABC");
  // Periods are kept here, so "../" becomes ".._"; replacing the slash is enough to keep the
  // result a single name. Film names are stricter and replace the periods too.
  EXPECT_EQ(SafeFileNamePart("../"), ".._");
  EXPECT_EQ(SafeFileNamePart("a\x01"), "a_");
  EXPECT_EQ(SafeFileNamePart("A:B"), "A_B");
  EXPECT_EQ(SafeFileNamePart("A\\B"), "A_B");
}

// ---- computer answers of the driver --------------------------------------------------------

TEST_F(FlowTest, ComputerKickoffByScoreAndTime) {
  Situation& s = state->situation;
  s.Quarter = 4;
  s.DefenseSlot = 1;  // kicking
  s.OffenseSlot = 2;
  s.ScoreBySlot[1] = 10;
  s.ScoreBySlot[2] = 13;
  s.QuarterClock = 100;
  // Three points behind with 100 seconds left, the onside kick must come for each of the 60
  // possible draws, so the outcome here does not hang on chance.
  for (int k = 1; k <= 60; ++k) {
    state->rng.ScriptNumber(k, 60);
    EXPECT_EQ(ComputerKickoffCall(*state, state->rng), OffenseCall::KickOnside);
  }
  s.ScoreBySlot[2] = 30;  // 20 behind with 400 s: onside when the window 361..540 passes 400
  s.QuarterClock = 400;
  // The draw of 1 to 180 is added to 360. With 40 the window is 400, which does not pass the 400
  // seconds left, so the kick is deep; with 41 it is 401 and the kick is onside.
  state->rng.ScriptNumber(40, 180);
  EXPECT_EQ(ComputerKickoffCall(*state, state->rng), OffenseCall::KickDeep);
  state->rng.ScriptNumber(41, 180);
  EXPECT_EQ(ComputerKickoffCall(*state, state->rng), OffenseCall::KickOnside);
  s.ScoreBySlot[2] = 7;  // leading with 60 s: a squib half the time
  s.QuarterClock = 60;
  state->rng.ScriptNumber(1, 2);
  EXPECT_EQ(ComputerKickoffCall(*state, state->rng), OffenseCall::KickSquib);
  state->rng.ScriptNumber(2, 2);
  EXPECT_EQ(ComputerKickoffCall(*state, state->rng), OffenseCall::KickDeep);
  // With the score level no draw is queued, and the deep kick is expected even with 60 seconds
  // left.
  s.ScoreBySlot[2] = 10;
  EXPECT_EQ(ComputerKickoffCall(*state, state->rng), OffenseCall::KickDeep);
}

TEST_F(FlowTest, ComputerPuntsAndReturns) {
  Situation& s = state->situation;
  // Both distances are tried with each of the five draws: 50 yards from the goal always gives the
  // sideline punt and 56 always the deep one. Only distances between them can depend on the draw.
  for (int k = 1; k <= 5; ++k) {
    s.YardsToGoal = 50;
    state->rng.ScriptNumber(k, 5);
    EXPECT_EQ(ComputerPuntCall(*state, state->rng), OffenseCall::PuntSideline);
    s.YardsToGoal = 56;
    state->rng.ScriptNumber(k, 5);
    EXPECT_EQ(ComputerPuntCall(*state, state->rng), OffenseCall::PuntDeep);
  }
  s.YardsToGoal = 35;
  // At 35 yards each of the 15 first draws must let the ball roll, with the other two draws held
  // at values that do not block.
  for (int k = 1; k <= 15; ++k) {
    state->rng.ScriptNumber(k, 15);
    state->rng.ScriptNumber(10, 10);
    state->rng.ScriptNumber(2, 2);
    EXPECT_EQ(ComputerPuntReturnCall(*state, state->rng), ReturnCall::LetRoll);
  }
  // From 91 yards the first two draws are the same in both cases, and the last one decides alone:
  // 1 of 2 blocks, 2 of 2 returns.
  s.YardsToGoal = 91;
  state->rng.ScriptNumber(15, 15);
  state->rng.ScriptNumber(10, 10);
  state->rng.ScriptNumber(1, 2);
  EXPECT_EQ(ComputerPuntReturnCall(*state, state->rng), ReturnCall::Block);
  state->rng.ScriptNumber(15, 15);
  state->rng.ScriptNumber(10, 10);
  state->rng.ScriptNumber(2, 2);
  EXPECT_EQ(ComputerPuntReturnCall(*state, state->rng), ReturnCall::Return);
}

TEST_F(FlowTest, ComputerTryGoesForTwoLateWhenItHelps) {
  Situation& s = state->situation;
  s.Quarter = 4;
  s.OffenseSlot = 1;
  s.DefenseSlot = 2;
  s.ScoreBySlot[1] = 20;
  s.ScoreBySlot[2] = 22;  // 2 behind after the touchdown
  s.QuarterClock = 480;
  state->rng.ScriptNumber(1, 500);
  EXPECT_EQ(ComputerTryChoice(*state, state->rules, state->rng), 2);  // 480 < 481
  s.QuarterClock = 981;
  // Even the highest draw reaches only 480 + 500 = 980, which is below the 981 seconds left, so
  // the kick is chosen.
  state->rng.ScriptNumber(500, 500);
  EXPECT_EQ(ComputerTryChoice(*state, state->rules, state->rng), 1);
  s.ScoreBySlot[2] = 29;  // 9 behind: always
  EXPECT_EQ(ComputerTryChoice(*state, state->rules, state->rng), 2);
  state->rules.TwoPointRule = false;
  EXPECT_EQ(ComputerTryChoice(*state, state->rules, state->rng), 1);
  // TwoPointRule is still off from the check above, yet two is expected: a college game in its
  // third overtime possession of a late period overrides it.
  state->rules.LeagueType = LeagueKind::College;
  s.Quarter = 7;
  s.OvertimePossessions[1] = 3;
  EXPECT_EQ(ComputerTryChoice(*state, state->rules, state->rng), 2);
}

TEST_F(FlowTest, HumanMenusOfTheKickingPhases) {
  Situation& s = state->situation;
  s.CoachTypes.fill(CoachKind::Human);
  state->switches.GameStarted = true;
  s.PlayCallMode = PlayPhase::Punt;
  state->lastPlay.SafetyFlag = true;  // a free kick after a safety has no fakes
  SetPlaybox(*state);
  EXPECT_EQ(state->flow.PlayMenu, (std::vector<std::string>{" 1 Punt Deep", " 2 Punt Sideline"}));
  // Without the two-point rule the try menu shrinks to the kick, and the driver still places the
  // ball 2 yards from the goal.
  state->rules.TwoPointRule = false;
  s.PlayCallMode = PlayPhase::ExtraPoint;
  SetPlaybox(*state);
  EXPECT_EQ(state->flow.PlayMenu, (std::vector<std::string>{" 1 Kick Extra Point"}));
  EXPECT_EQ(s.YardsToGoal, 2);
  s.PlayCallMode = PlayPhase::OffensePlayer;
  // Usage is kept by slot and player. Player 1 gets the fatigue note with his penalty of 2, while
  // player 6, who has none, is listed without a note.
  state->teamSlots.RushingUsagePenalties(1, 1) = 2;
  SetPlaybox(*state);
  ASSERT_EQ(state->flow.PlayMenu.size(), 6u);
  EXPECT_EQ(state->flow.PlayMenu[0], "   1 Last1 RB  (Fatigue:Rush2 )");
  EXPECT_EQ(state->flow.PlayMenu[5], "   6 Last6 QB  ");
}

TEST_F(FlowTest, FieldGoalButtonShowsTheRange) {
  class Recorder : public SilentGameDisplay {
   public:
    void SetFieldGoalButton(bool enabled, const std::string& caption) override {
      lastEnabled = enabled;
      lastCaption = caption;
    }
    // Starts as true so that the first check, which expects false, passes only if the driver
    // really set the button.
    bool lastEnabled = true;
    std::string lastCaption;
  } display;
  state->display = &display;
  Situation& s = state->situation;
  s.CoachTypes.fill(CoachKind::Human);
  s.PlayCallMode = PlayPhase::Offense;
  s.YardsToGoal = 40;
  // The limit is five yards beyond the longest real-life kick: 50 gives "55 max". From 40 yards to
  // the goal the kick would be longer than that, from 30 it is not.
  state->teamSlots.PlayerStats(StatKind::RealLife, 1, 11).FieldGoalLong = 50;
  SetPlaybox(*state);
  EXPECT_FALSE(display.lastEnabled);
  EXPECT_EQ(display.lastCaption, "FG (55 max)");
  s.YardsToGoal = 30;
  SetPlaybox(*state);
  EXPECT_TRUE(display.lastEnabled);
  EXPECT_EQ(display.lastCaption, "Field Goal");
}

// ---- game start and coin toss --------------------------------------------------------------

// A position text changed without its codes being read again: the game starts on the codes
// of the texts, and the slip is recorded with the game.
TEST_F(FlowTest, InitializeGameMendsAndRecordsCodesThatAreNotThoseOfTheirTexts) {
  state->NewGame();
  SlotState& ts = state->teamSlots;
  ts.PlayerCounts[2] = 2;
  ts.Players(2, 1).OffensePosition = "QB";
  ts.Players(2, 2).OffensePosition = "WR";
  // The codes are read while the text is still "WR". Changing the text afterwards leaves the two
  // apart, which is the state InitializeGame has to mend.
  ReadPositionCodes(ts, 2);
  ts.Players(2, 2).OffensePosition = "TE";  // a writer that forgot the codes
  InitializeGame(*state);
  EXPECT_TRUE(PositionCodesMatchTexts(ts, 2));
  EXPECT_TRUE(PositionCodesMatchTexts(ts, 1));
  // Slot 1 was in order, so exactly one failure is recorded, and it must name slot 2.
  ASSERT_EQ(state->stats.StepFailures.size(), 1u);
  EXPECT_NE(state->stats.StepFailures[0].find("Position codes: slot 2"), std::string::npos)
      << state->stats.StepFailures[0];
  test::AcceptStepFailures();
}

TEST_F(FlowTest, InitializeGameStartsANewGameAtTheOpeningKickoffOfTheLeaguesRules) {
  state->NewGame();
  state->switches.GameType = GameKind::Exhibition;
  state->rules.LeagueRules.ReplayChallenges = 2;
  state->rules.LeagueRules.QuarterMinutes = 12;
  state->rules.KickoffYardLine = 35;
  InitializeGame(*state);
  const Situation& s = state->situation;
  EXPECT_EQ(s.Quarter, 1);
  EXPECT_EQ(s.QuarterClock, 12 * 60);
  // A kickoff from the 35 leaves 100 - 35 = 65 yards to the goal.
  EXPECT_EQ(s.YardsToGoal, 65);
  EXPECT_EQ(state->flow.KickoffLine, 35);
  EXPECT_EQ(s.PlayCallMode, PlayPhase::Kickoff);
  EXPECT_EQ(s.ChallengesLeft[1], 2);
  EXPECT_EQ(s.ChallengesLeft[2], 2);
  EXPECT_EQ(s.TimeoutsLeft[1], 3);
  EXPECT_EQ(s.TimeoutsLeft[2], 3);
  EXPECT_EQ(state->calls.CoverageType, Coverage::Zone);
  EXPECT_EQ(state->calls.CoverageDepth, CoverDepth::Normal);
  // The new log holds a single row, the heading of the first quarter.
  ASSERT_EQ(routines.PlayLogCount(*state), 1);
  EXPECT_EQ(routines.PlayLogText(*state, 1, PlayLogColumn::ResultText), "1st Quarter");
  EXPECT_DOUBLE_EQ(state->flow.LeagueCompletionFactor, 1);  // an exhibition plays neutral
}

TEST_F(FlowTest, AnUnattendedStartClearsTheLoadedTeamsLinesOfThisGame) {
  // Teams loaded before the start, as a game played on the same load leaves them.
  SlotState& t = state->teamSlots;
  t.TeamMiscs[1].RunPlays[StatKind::Season] = 50;
  t.TeamMiscs[1].RunPlays[StatKind::Game] = 20;
  t.PlayerStats(StatKind::Season, 2, 4).RushYards = 300;
  t.PlayerStats(StatKind::Game, 2, 4).RushYards = 30;
  // Pass splits, out-of-game flags and usage penalties are stored apart from the player lines, so
  // a start that cleared only those lines would carry them into the next game.
  t.PassSplits(StatKind::Game, 1, 6).Attempts[2] = 4;
  t.OutOfGameFlags(2, 5) = 1;
  t.RushingUsagePenalties(1, 3) = 2;
  t.PassingUsagePenalties(1, 6) = 1;
  InitAutoplayGame(*state);
  EXPECT_EQ(t.TeamMiscs[1].RunPlays[StatKind::Season], 50);  // the season stays
  EXPECT_EQ(t.TeamMiscs[1].RunPlays[StatKind::Game], 0);
  EXPECT_EQ(t.PlayerStats(StatKind::Season, 2, 4).RushYards, 300);
  EXPECT_EQ(t.PlayerStats(StatKind::Game, 2, 4).RushYards, 0);
  EXPECT_EQ(t.PassSplits(StatKind::Game, 1, 6).Attempts[2], 0);
  EXPECT_EQ(t.OutOfGameFlags(2, 5), 0);
  EXPECT_EQ(t.RushingUsagePenalties(1, 3), 0);
  EXPECT_EQ(t.PassingUsagePenalties(1, 6), 0);
  EXPECT_TRUE(state->switches.GameInProgress);
  EXPECT_EQ(state->flow.StartingTimeouts[1], 3);
}

TEST_F(FlowTest, LeagueEnvironmentComesFromTheRosters) {
  // Rosters whose season runs 0.3 yards a carry and 5% of completions under real life.
  state->switches.GameType = GameKind::League;
  state->teamSlots.SlotTeams[1].Wins = 5;
  state->teamSlots.SlotTeams[2].Wins = 5;
  for (int n = 1; n <= kMaxTeams; ++n) state->league.TeamCities[n] = "Team";
  // Each player takes 700 bytes, split into parts of 100. The real-life line goes to part 1 and
  // the season line to part 2, so player 1 uses offsets 100 and 200, and player 2 uses 800 and
  // 900.
  Bytes roster(700 * 2);
  for (int p = 1; p <= 2; ++p) {
    StatLineRecord real, season;
    real.RushAttempts = 100;
    real.RushYards = 450;
    season.RushAttempts = 100;
    season.RushYards = 420;
    real.PassAttempts = 200;
    real.PassCompletions = 126;
    real.PassYards = 1260;
    season.PassAttempts = 200;
    season.PassCompletions = 120;
    season.PassYards = 1200;
    real.InterceptionsThrown = season.InterceptionsThrown = 5;
    real.TimesSacked = season.TimesSacked = 10;
    EncodeRecord(real, std::span<Byte>(roster).subspan(700 * (p - 1) + 100 * 1, 100));
    EncodeRecord(season, std::span<Byte>(roster).subspan(700 * (p - 1) + 100 * 2, 100));
  }
  // Each team gets the same roster, so the result cannot depend on which of the files are read.
  for (int n = 1; n <= kMaxTeams; ++n) WriteWholeFile(dir.path() / ("FB3." + std::to_string(n)), roster);
  state->rng.ClearScript();
  SampleLeagueEnvironment(*state, *state);
  // Runs gain 4.5 yards in real life and 4.2 in the season; the missing 0.3 times 1.75 gives
  // 0.525.
  EXPECT_NEAR(state->flow.LeagueRunAdjustment, 0.525, 1e-9);
  EXPECT_NEAR(state->flow.LeagueCompletionFactor, 1.1, 1e-9);  // 1.05 * 1.15, held to 1.1
  // Expected yards per expected catch 1200 / 126 against 10 actual: (9.524 - 10) x 1.75.
  EXPECT_NEAR(state->flow.LeaguePassGainAdjustment, (1200.0 / 126 - 10) * 1.75, 1e-9);
  // Sacks are the same in both lines, so their factor stays neutral.
  EXPECT_NEAR(state->flow.LeagueSackFactor, 1, 1e-9);
}

TEST_F(FlowTest, CoinTossAnnouncement) {
  TossCoin(*state, state->rng);
  // The toss is left to chance here, so the later checks are worked out from the winner instead of
  // from a fixed slot.
  const int winner = state->flow.CoinTossWinnerSlot;
  ASSERT_TRUE(winner == 1 || winner == 2);
  EXPECT_EQ(state->situation.OffenseSlot, winner);
  EXPECT_EQ(state->flow.SecondHalfChooserSlot, OtherSlot(winner));
  // Only the loser is human now. The winner is a computer coach, who receives without being asked,
  // and the human is told so in a message.
  state->situation.CoachTypes[OtherSlot(winner)] = CoachKind::Human;
  AnnounceCoinToss(*state);
  const std::string city = winner == 1 ? "Alpha" : "Beta";
  ASSERT_EQ(state->silentDecisions.messages.size(), 1u);
  EXPECT_EQ(state->silentDecisions.messages[0], city + " has won the toss and will receive.");
  EXPECT_EQ(state->flow.OpeningReceiverSlot, winner);
  // A human winner chooses in the toss window; the silent one receives.
  state->situation.CoachTypes.fill(CoachKind::Human);
  state->flow.TossChooserSlot = winner;
  AnnounceCoinToss(*state);
  // The count is still 1: a human winner is asked through the toss window and gets no message of
  // this kind.
  EXPECT_EQ(state->silentDecisions.messages.size(), 1u);
  EXPECT_EQ(state->situation.OffenseSlot, winner);
}

// ---- weather and point spread ----------------------------------------------------------------

ParkRecord Park(const char* name, int surface, int precipitation, int wind, int advantage, int aug, int nov) {
  ParkRecord p;
  p.StadiumName = name;
  p.Surface = static_cast<Byte>(surface);
  p.Precipitation = static_cast<Byte>(precipitation);
  p.Wind = static_cast<Byte>(wind);
  p.HomeAdvantage = static_cast<Byte>(advantage);
  p.AugTemp = static_cast<Byte>(aug);
  // Only the August and November means can be chosen by the caller; the other months have fixed
  // values, which tests of those months would have to reckon with.
  p.SepTemp = p.OctTemp = 55;
  p.NovTemp = static_cast<Byte>(nov);
  p.DecTemp = p.JanTemp = 25;
  return p;
}

// Adds a table of two stadiums, a neutral park as number 1 and the park under test as number 2.
// The same records go to the file and to the list in memory, so code reading either one finds the
// same park; changing just one would set them at odds.
struct WeatherTest : FlowTest {
  void WriteParks(const ParkRecord& park) {
    Bytes data;
    for (const ParkRecord& p : {Park("Neutral Park", 3, 0, 0, 0, 70, 50), park}) {
      Bytes r = EncodeRecord(p);
      data.insert(data.end(), r.begin(), r.end());
    }
    WriteWholeFile(dir.path() / "FBPARKS", data);
    state->league.Stadiums.clear();
    state->league.Stadiums.push_back(Park("Neutral Park", 3, 0, 0, 0, 70, 50));
    state->league.Stadiums.push_back(park);
    state->weather.ParkNumber = 2;
  }
};

// Waits until the file's last change lies further back than its clock's grain, so that
// what is read of it now may be kept.
void WaitUntilFileSettled(const fs::path& file) {
  // Tries 60 times with pauses of 50 ms, about three seconds at most. The assertion below then
  // fails if the file has still not settled.
  for (int tries = 0; tries < 60 && !DiskIdentityOf(file).settled; ++tries) ::usleep(50'000);
  ASSERT_TRUE(DiskIdentityOf(file).settled) << file;
}

TEST_F(WeatherTest, TheStadiumIsReadAsTheTableStandsWhicheverWayItChanged) {
  // The table is kept from game to game; after each change the game's stadium must be the
  // record a read of the table finds now, at the park number a read of its length gives.
  const fs::path parks = dir.path() / "FBPARKS";
  auto tableOf = [](std::initializer_list<ParkRecord> records) {
    Bytes data;
    for (const ParkRecord& p : records) {
      const Bytes r = EncodeRecord(p);
      data.insert(data.end(), r.begin(), r.end());
    }
    return data;
  };
  const ParkRecord neutral = Park("Neutral Park", 3, 0, 0, 0, 70, 50);
  // Each version differs in name and wind, so a stadium left over from an earlier version cannot
  // pass for the current one.
  auto written = [&](const char* name, int wind) { return tableOf({neutral, Park(name, 3, wind, 1, 3, 60, 40)}); };
  auto byAnotherProgram = [&](const Bytes& data) {
    const fs::path aside = dir.path() / "parks.new";
    // The stream is a temporary that closes at the end of this statement, so the data is complete
    // before the rename puts a different file under the old name.
    std::ofstream(aside, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
    fs::rename(aside, parks);
  };
  auto inPlace = [&](const Bytes& data) {
    // Truncates and refills the existing file, so unlike the rename above it changes the content
    // while the file itself stays the same one.
    std::ofstream(parks, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data.data()), data.size());
  };
  // Holds the transaction open across several steps. While it exists, writes are staged and must
  // be seen by the next read; dropping it must bring the earlier table back.
  std::optional<FileTransaction> open;
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Step> steps = {
      {"written", [&] { WriteWholeFile(parks, written("Written", 4)); }},
      {"staged", [&] { open.emplace(); WriteWholeFile(parks, written("Staged", 5)); }},
      {"staged again", [&] { WriteWholeFile(parks, written("Staged again", 6)); }},
      {"the staging dropped", [&] { open.reset(); }},
      {"replaced by another program", [&] { byAnotherProgram(written("Replaced", 7)); }},
      {"rewritten where it lies", [&] { inPlace(written("Rewritten", 8)); }},
      {"cut to the neutral park", [&] { inPlace(tableOf({neutral})); }},
      {"grown again", [&] { byAnotherProgram(written("Grown", 9)); }},
      {"replaced by one named in small letters",
       [&] {
         const Bytes data = written("Small", 2);
         std::ofstream(dir.path() / "fbparks", std::ios::binary)
             .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
         // The file in small letters is written first and the old one removed after it, so from
         // here on the table can be found only by a search that ignores case.
         fs::remove(parks);
       }},
      {"removed", [&] { fs::remove(FindFile(dir.path(), "FBPARKS")); }},
  };
  // The steps build on one another, each changing the table the one before left, so their order
  // cannot be altered freely.
  for (const Step& step : steps) {
    // Read once before the change, so that the table is kept.
    if (!open && fs::exists(FindFile(dir.path(), "FBPARKS"))) WaitUntilFileSettled(FindFile(dir.path(), "FBPARKS"));
    state->flow.WeatherDrawn = 0;
    state->weather.ParkNumber = 2;
    SetWeather(*state, *state);
    step.change();
    // The weather must be marked as not drawn, or the second call would do nothing. The park
    // number is set again because the call before may have lowered it to 1.
    state->flow.WeatherDrawn = 0;
    state->weather.ParkNumber = 2;
    SetWeather(*state, *state);
    const RecordFile plain(FindFile(dir.path(), "FBPARKS"), kParkRecordLength);
    // A table shorter than two records cannot hold park 2, so the game is expected to move to park
    // 1, as after the cut to the neutral park.
    const int number = plain.byteLength() < 2 * kParkRecordLength ? 1 : 2;
    EXPECT_EQ(state->weather.ParkNumber, number) << step.what;
    EXPECT_EQ(state->weather.GamePark, plain.read<ParkRecord>(number)) << step.what;
  }
}

TEST_F(WeatherTest, DomeIsAlwaysTheAugustMean) {
  // Strong wind, precipitation and a November mean of 40 are set on purpose: under a dome none of
  // them may show, and the August 72 must hold in each month.
  const ParkRecord dome = Park("Dome", 1, 5, 5, 3, 72, 40);
  WriteParks(dome);
  for (int month = 1; month <= 6; ++month) {
    state->flow.WeatherDrawn = 0;
    state->weather.WeatherMonth = month;
    SetWeather(*state, *state);
    EXPECT_EQ(state->weather.Temperature, 72);
    EXPECT_EQ(state->weather.WindText, "Dome");
    EXPECT_EQ(state->weather.WeatherText, "Dome");
  }
  // Drawn once per game, and never after the kickoff.
  state->weather.Temperature = 0;
  // The drawn mark is left standing this time, so the temperature of 0 set above must survive the
  // call.
  SetWeather(*state, *state);
  EXPECT_EQ(state->weather.Temperature, 0);
}

TEST_F(WeatherTest, SnowAtFreezingAndRainAbove) {
  const ParkRecord park = Park("Open", 3, 5, 1, 3, 0, 32);
  WriteParks(park);
  // Month 4 takes the November mean of 32. The August mean is 0, so a mix-up of months would show
  // in the temperature.
  state->weather.WeatherMonth = 4;
  state->rng.ScriptNumber(8, 15);  // temperature 32 + 8 - 8
  state->rng.ScriptNumber(8, 15);
  state->rng.ScriptNumber(1, 1);   // wind 1 + 1: calm
  state->rng.ScriptNumber(1, 1);
  state->rng.ScriptNumber(6, 10);  // precipitation falls
  state->rng.ScriptNumber(5, 5);
  state->rng.ScriptNumber(10, 10); // heavy
  state->rng.ScriptNumber(2, 3);
  SetWeather(*state, *state);
  EXPECT_EQ(state->weather.Temperature, 32);
  EXPECT_EQ(state->weather.WindText, "Calm");
  // At 32 degrees, the freezing point itself, precipitation already counts as snow.
  EXPECT_EQ(state->weather.WeatherText, "Heavy Snow");
  EXPECT_EQ(state->weather.SnowLevel, 6);
  EXPECT_DOUBLE_EQ(state->weather.FieldConditionFactor, -0.9);
}

TEST(MonthTest, MonthByGamesPlayed) {
  EXPECT_EQ(MonthByGamesPlayed(0), 2);
  EXPECT_EQ(MonthByGamesPlayed(8), 4);
  EXPECT_EQ(MonthByGamesPlayed(16), 5);
  EXPECT_EQ(MonthByGamesPlayed(17), 6);
  // Beyond 17 games the month falls back to 2, the value for a season not yet begun.
  EXPECT_EQ(MonthByGamesPlayed(18), 2);
  EXPECT_EQ(AutoplayMonth(10), 4);
  // Autoplay stops at month 5 for 17 games, where the function above gives 6.
  EXPECT_EQ(AutoplayMonth(17), 5);
}

TEST_F(WeatherTest, PointSpread) {
  const ParkRecord park = Park("Home", 3, 0, 0, 3, 70, 50);
  WriteParks(park);
  TeamRecord& v = state->teamSlots.SlotTeams[1];
  TeamRecord& h = state->teamSlots.SlotTeams[2];
  h.ParkNumber = 2;
  // Neither team has played yet, so there is nothing to rate and the text says so.
  EXPECT_EQ(PointSpreadText(*state, *state), "No line for this game");
  v.Wins = 10;
  v.Losses = 6;
  v.PointsFor = 400;
  v.PointsAgainst = 300;
  h.Wins = 8;
  h.Losses = 8;
  h.PointsFor = 320;
  h.PointsAgainst = 320;
  h.Nickname = "Bears";
  EXPECT_EQ(PointSpreadText(*state, *state), "Bears favored by 1");
  state->rules.HomeFieldOption = true;
  EXPECT_EQ(HomeFieldLabel(*state, *state).value(), "Homefield Advantage:ON(3)");
  // A league override other than 0 replaces the park's own advantage, here 2 instead of 3. The
  // option still comes first: switched off, it shows OFF even with the override set.
  state->rules.LeagueRules.HomeFieldOverride = 2;
  EXPECT_EQ(HomeFieldLabel(*state, *state).value(), "Homefield Advantage:ON(2)");
  state->rules.HomeFieldOption = false;
  EXPECT_EQ(HomeFieldLabel(*state, *state).value(), "Homefield Advantage:OFF");
  state->rules.LeagueRules.HomeFieldOverride = 0;
  // The ratings differ by 0.46, which rounds to no point at all, so neither side is named as
  // favourite.
  h.PointsFor = 296;  // ratings of 52.05 and 52.51: no point between them
  EXPECT_EQ(PointSpreadText(*state, *state), "Even Matchup");
}

// ---- ticker ------------------------------------------------------------------------------------

TEST_F(FlowTest, TickerWritesSlotsAndShowsOtherGamesOfTheWeek) {
  state->switches.ScheduleGame = true;
  ScheduleGameRecord game;
  game.Week = 3;
  state->league.Schedule.push_back(game);
  // Schedule games are numbered from 1, so this points to the record just added, whose week 3 must
  // appear in the entry.
  state->switches.ScheduleGameIndex = 1;
  state->situation.Quarter = 2;
  state->situation.ScoreBySlot[1] = 7;
  state->situation.QuarterClock = 545;
  WriteTickerEntry(*state);  // between the windows: nothing
  EXPECT_FALSE(fs::exists(dir.path() / "TICKER"));
  // 615 seconds is 10:15 on the clock and falls inside a window, while the 545 above, 9:05, does
  // not.
  state->situation.QuarterClock = 615;
  routines.latestScoringLine = "ALP TD";
  WriteTickerEntry(*state);
  EXPECT_EQ(FileLength(dir.path() / "TICKER"), 133u);
  const TickerRecord r = RecordAt<TickerRecord>(ReadWholeFile(dir.path() / "TICKER"), 200, 1);
  EXPECT_EQ(r.TimeSlot, 1);
  EXPECT_EQ(r.ClockText, "10:15");
  EXPECT_EQ(r.ScoreText, "Alpha 7 Beta 0");
  EXPECT_EQ(r.LastScoringLine, "ALP TD");
  EXPECT_EQ(r.Week, 3);

  // The same entry from the coach of another game: teams 3 and 4 of the same week.
  state->situation.QuarterClock = 610;
  WriteTickerEntry(*state);
  // Entries start 200 bytes apart and are 133 long, so a second one ends at 200 + 133 = 333.
  EXPECT_EQ(FileLength(dir.path() / "TICKER"), 333u);
  // Changing the team numbers makes this another coach's game, so the entries on file now belong
  // to others and may be shown. The one written first, at 10:15, is the one that appears.
  state->teamSlots.SlotTeamNumbers[1] = 3;
  state->teamSlots.SlotTeamNumbers[2] = 4;
  ShowScoreTicker(*state);
  ASSERT_EQ(state->silentDecisions.tickerEntries.size(), 1u);  // the second is a repeat
  EXPECT_EQ(state->silentDecisions.tickerEntries[0], "Alpha 7 Beta 0|ALP TD|10:15 in the 2nd");
}

}  // namespace
}  // namespace tolvane
