// The league environment of a game: measured once both teams are loaded, so that a league
// game started in the windows (chosen, handed over by the schedule's chain, a playoff
// game, a full-game scenario turned into a league game, a resumed game) plays in the same
// environment as the same game played unattended.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/data/text.hpp"
#include "core/game/autosave.hpp"
#include "core/game/engine_routines.hpp"
#include "core/gamescreen/scenario.hpp"
#include "core/season/computer_game.hpp"
#include "core/season/game_setup_flow.hpp"
#include "core/season/playoff_bracket.hpp"
#include "core/season/resume.hpp"
#include "core/season/unattended_play.hpp"
#include "support/game_doubles.hpp"
#include "support/sample_league.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

constexpr int kTeams = 8;
constexpr long kRosterRecordLength = 100;

struct Environment {
  double run = 0, passGain = 0, completion = 1, interception = 1, sack = 1;
};

Environment Of(const GameFlow& f) {
  return {f.LeagueRunAdjustment, f.LeaguePassGainAdjustment, f.LeagueCompletionFactor, f.LeagueInterceptionFactor,
          f.LeagueSackFactor};
}

void ExpectEnvironment(const GameFlow& f, const Environment& e, const std::string& start) {
  SCOPED_TRACE(start);
  const Environment got = Of(f);
  EXPECT_NEAR(got.run, e.run, 1e-9);
  EXPECT_NEAR(got.passGain, e.passGain, 1e-9);
  EXPECT_NEAR(got.completion, e.completion, 1e-9);
  EXPECT_NEAR(got.interception, e.interception, 1e-9);
  EXPECT_NEAR(got.sack, e.sack, 1e-9);
}

// Every player of the league ran 0.3 yards a carry and 5% of his completions below his
// real-life line, so whichever rosters the sample draws, it finds the same league.
const Environment kMeasured{0.525, (1200.0 / 126 - 10) * 1.75, 1.1, 1, 1};
const Environment kNeutral{};

// A user who answers every question with yes.
class Agreeing : public Messages {
 public:
  void MessageBox(const std::string&, const std::string&, MessageIcon) override {}
  bool AskYesNo(const std::string&, const std::string&, bool) override { return true; }
};

// A sample league of eight teams that have each decided eight games (the sample always
// runs) and whose season lines run below real life as kMeasured says.
struct LeagueEnvironmentTest : ::testing::Test {
  test::SampleLeague league{kTeams, 4};
  ProgramState& s = *league.state;
  test::StandInRoutines routines;
  int visitor = 0;
  int home = 0;

  LeagueEnvironmentTest() {
    s.playRoutines = &routines;
    s.leagueRng.Seed(11);
    s.leagueRng.SetFixedSeed(true);
    RecordFile teams(s.LeagueFile("TEAMS"), kTeamsRecordLength);
    for (int n = 1; n <= kTeams; ++n) {
      TeamRecord team = teams.read<TeamRecord>(n);
      team.Wins = 6;
      team.Losses = 2;
      teams.write(n, team);
      WriteSeasonBelowRealLife(n);
    }
    visitor = s.league.Schedule[1].VisitorTeam;
    home = s.league.Schedule[1].HomeTeam;
  }

  void WriteSeasonBelowRealLife(int team) {
    const fs::path roster = test::RosterPath(s.setup.LeagueFolder, team);
    const long players = static_cast<long>(FileLength(roster) / 700);
    RecordFile file(roster, kRosterRecordLength);
    for (long p = 1; p <= players; ++p) {
      StatLineRecord real = file.read<StatLineRecord>(7 * p - 5);
      StatLineRecord season = file.read<StatLineRecord>(7 * p - 4);
      real.RushAttempts = season.RushAttempts = 100;
      real.RushYards = 450;
      season.RushYards = 420;
      real.PassAttempts = season.PassAttempts = 200;
      real.PassCompletions = 126;
      season.PassCompletions = 120;
      real.PassYards = 1260;
      season.PassYards = 1200;
      real.InterceptionsThrown = season.InterceptionsThrown = 5;
      real.TimesSacked = season.TimesSacked = 10;
      file.write(7 * p - 5, real);
      file.write(7 * p - 4, season);
    }
  }
};

TEST_F(LeagueEnvironmentTest, EveryStartOfTheGameMeasuresTheSameLeague) {
  struct Case {
    const char* start;
    std::function<void()> begin;
    Environment expected;
  };
  const Case cases[] = {
      {"chosen in the windows as a league game",
       [&] { ASSERT_EQ(StartChosenGame(s, ChosenGameKind::League, visitor, home), std::nullopt); }, kMeasured},
      {"chosen in the windows as an exhibition",
       [&] { ASSERT_EQ(StartChosenGame(s, ChosenGameKind::Exhibition, visitor, home), std::nullopt); }, kNeutral},
      {"handed over to the windows by the schedule's chain",
       [&] {
         s.setup.ComputerGameSpeed = GameSpeed::Regular;
         AutoplayChain chain{s};
         chain.Activate();
         chain.ClickStatus(1);
         ASSERT_EQ(chain.Play().outcome, AutoplayOutcome::HandedOver);
       },
       kMeasured},
      {"a playoff game",
       [&] {
         s.league.PlayoffBracket.VisitorTeams[1] = static_cast<Byte>(visitor);
         s.league.PlayoffBracket.HomeTeams[1] = static_cast<Byte>(home);
         ASSERT_TRUE(StartPlayoffGame(s, 1, true));
       },
       kMeasured},
      {"a scenario from the opening kickoff turned into a league game",
       [&] {
         ASSERT_EQ(StartChosenGame(s, ChosenGameKind::Scenario, visitor, home), std::nullopt);
         ExpectEnvironment(s.flow, kNeutral, "the scenario before it became a league game");
         Agreeing yes;
         s.messages = &yes;
         ScenarioEntry whole;
         whole.quarter = "1";
         whole.minutes = "15";
         whole.seconds = "0";
         const ScenarioOutcome outcome = ApplyScenario(s, s, whole);
         s.messages = &s.silentMessages;
         ASSERT_EQ(outcome, ScenarioOutcome::LeagueGame);
       },
       kMeasured},
      {"played unattended", [&] { PlayComputerGame(s, {visitor, home, true}); }, kMeasured},
      {"played unattended as an exhibition", [&] { PlayComputerGame(s, {visitor, home, false}); }, kNeutral},
  };
  for (const Case& c : cases) {
    c.begin();
    ExpectEnvironment(s.flow, c.expected, c.start);
    EXPECT_EQ(s.teamSlots.SlotTeams[2].Wins, 6) << c.start;  // the home team is loaded
    EXPECT_TRUE(s.stats.StepFailures.empty()) << c.start;
    s.switches.GameInProgress = false;
  }
}

TEST_F(LeagueEnvironmentTest, AResumedGameMeasuresItAgain) {
  ASSERT_EQ(StartChosenGame(s, ChosenGameKind::League, visitor, home), std::nullopt);
  ExpectEnvironment(s.flow, kMeasured, "started");
  EngineRoutines engine;  // writes the autosave for real
  s.playRoutines = &engine;
  SaveHaltedGame(s);
  const std::string file = SafeFileNamePart(Trim(s.teamSlots.SlotTeams[1].Abbreviation)) + " @ " +
                           SafeFileNamePart(Trim(s.teamSlots.SlotTeams[2].Abbreviation)) + ".HAL";
  ASSERT_TRUE(fs::exists(s.setup.LeagueFolder / file)) << file;

  // The program started afresh on the same league.
  ProgramState r;
  r.setup.ProgramFolder = s.setup.ProgramFolder;
  r.setup.LeagueFolder = s.setup.LeagueFolder;
  r.playRoutines = &engine;
  r.league.TeamCities = s.league.TeamCities;
  r.leagueRng.Seed(12);  // a sample that draws at least one roster
  r.leagueRng.SetFixedSeed(true);
  ASSERT_EQ(ResumeHaltedGame(r, file), ResumeOutcome::Resumed)
      << (r.silentMessages.shown.empty() ? "" : r.silentMessages.shown.back().text);
  EXPECT_EQ(r.switches.GameType, GameKind::League);
  ExpectEnvironment(r.flow, kMeasured, "resumed");
}

}  // namespace
}  // namespace tolvane
