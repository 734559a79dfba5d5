// The five game launchers of the main menu: each begins a new game with exactly its
// switches set, keeps what belongs to the program, and names its window.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/data/season_files.hpp"
#include "core/season/game_launchers.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// One switch of the table: how to read it, and how to give it a value no launcher sets.
// A switch of the game starts from the new game's value; the others are the program's and
// stay as they were.
struct Switch {
  const char* name;
  std::function<std::string(const ProgramState&)> read;
  std::function<void(ProgramState&)> scramble;
  bool ofGame = true;
};

std::string YesNo(bool b) { return b ? "Y" : "N"; }

// A yes/no switch, scrambled to `start` so a launcher's value shows when it differs.
Switch Flag(const char* name, bool GameSwitches::*member) {
  return {name, [member](const ProgramState& s) { return YesNo(s.switches.*member); },
          [member](ProgramState& s) { s.switches.*member = !(s.switches.*member); }};
}

std::vector<Switch> Switches() {
  return {
      Flag("RefreshNews", &GameSwitches::RefreshNews),
      Flag("AutoplayContinue", &GameSwitches::AutoplayContinue),
      {"CoachTypes",
       [](const ProgramState& s) {
         return CoachKindLetter(s.situation.CoachTypes[1]) + CoachKindLetter(s.situation.CoachTypes[2]);
       },
       [](ProgramState& s) {
         s.situation.CoachTypes[1] = CoachKind::Computer, s.situation.CoachTypes[2] = ParseCoachKind("X");
       }},
      Flag("GameInProgress", &GameSwitches::GameInProgress),
      Flag("SavingHaltedGame", &GameSwitches::SavingHaltedGame),
      Flag("ScheduleGame", &GameSwitches::ScheduleGame),
      {"GameType", [](const ProgramState& s) { return GameKindLetter(s.switches.GameType); },
       [](ProgramState& s) { s.switches.GameType = ParseGameKind("D"); }},
      Flag("ScenarioGame", &GameSwitches::ScenarioGame),
      Flag("NoDisplayMode", &GameSwitches::NoDisplayMode),
      Flag("ComputerOnlyGame", &GameSwitches::ComputerOnlyGame),
      Flag("PlayoffGame", &GameSwitches::PlayoffGame),
      Flag("BothDefensesComputer", &GameSwitches::BothDefensesComputer),
      Flag("BothOffensesComputer", &GameSwitches::BothOffensesComputer),
      {"CoinTossWinnerSlot", [](const ProgramState& s) { return std::to_string(s.flow.CoinTossWinnerSlot); },
       [](ProgramState& s) { s.flow.CoinTossWinnerSlot = 2; }},
      // Switches outside the table: no launcher sets them.
      Flag("GameStarted", &GameSwitches::GameStarted),
      Flag("GameOver", &GameSwitches::GameOver),
      Flag("ResumingGame", &GameSwitches::ResumingGame),
      // A linked host's mark lasts from game to game while the link stands.
      [] {
        Switch s = Flag("InternetHost", &GameSwitches::InternetHost);
        s.ofGame = false;
        return s;
      }(),
  };
}

struct Column {
  GameLauncher launcher;
  const char* window;
  // Switch name -> value the launcher sets; a switch not listed is as a new game (or, of
  // the program, as it was) has it.
  std::vector<std::pair<std::string, std::string>> sets;
};

const std::vector<Column>& Table() {
  static const std::vector<Column> table = {
      {GameLauncher::Exhibition, "GAMETEAMS",
       {{"RefreshNews", "Y"}, {"AutoplayContinue", "N"}, {"CoachTypes", "HH"},
        {"GameInProgress", "Y"}, {"SavingHaltedGame", "N"}, {"ScheduleGame", "N"},
        {"GameType", "E"}, {"ScenarioGame", "N"}, {"NoDisplayMode", "N"}, {"ComputerOnlyGame", "N"},
        {"PlayoffGame", "N"}}},
      {GameLauncher::UnscheduledLeague, "GAMETEAMS",
       {{"RefreshNews", "Y"}, {"AutoplayContinue", "N"}, {"CoachTypes", "HH"},
        {"GameInProgress", "Y"}, {"ScheduleGame", "N"}, {"GameType", "L"},
        {"ScenarioGame", "N"}, {"NoDisplayMode", "N"}, {"ComputerOnlyGame", "N"}, {"PlayoffGame", "N"}}},
      {GameLauncher::Scenario, "GAMETEAMS",
       {{"AutoplayContinue", "N"}, {"CoachTypes", "HH"}, {"GameInProgress", "Y"},
        {"SavingHaltedGame", "N"}, {"ScheduleGame", "N"}, {"GameType", "E"},
        {"ScenarioGame", "Y"}, {"NoDisplayMode", "N"}, {"ComputerOnlyGame", "N"}, {"PlayoffGame", "N"},
        {"CoinTossWinnerSlot", "0"}}},
      {GameLauncher::Playoffs, "FBPLAYOFFS",
       {{"GameInProgress", "Y"}, {"SavingHaltedGame", "N"}, {"ScheduleGame", "N"},
        {"GameType", "E"}, {"ScenarioGame", "N"}, {"ComputerOnlyGame", "N"}, {"PlayoffGame", "Y"}}},
      {GameLauncher::ScheduledLeague, "AUTOPLAYSKED",
       {{"NoDisplayMode", "N"}, {"BothDefensesComputer", "N"}, {"BothOffensesComputer", "N"},
        {"CoinTossWinnerSlot", "0"}, {"ComputerOnlyGame", "N"}}},
  };
  return table;
}

struct LauncherTest : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  LauncherTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
  }
  // Rosters and team records in both slots, as a previous game leaves them.
  void FillSlots() {
    SlotState& t = state->teamSlots;
    t.Players(1, 3).FullName = "Left,Over";
    t.PlayerStats(StatKind::Season, 2, 9).RushYards = 44;
    t.SlotTeams[2].City = "Stale";
    t.PlayerGameLogTable(StatKind::Season, 1, 5).PlayerIndex = 5;
  }
};

TEST_F(LauncherTest, EachLauncherBeginsANewGameWithExactlyItsColumnOfSwitches) {
  const ProgramState newGame;
  for (const Column& column : Table()) {
    // Twice: from every yes/no switch set one way, then the other, so that a switch the
    // launcher should leave alone cannot pass by chance.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(std::string(column.window) + " round " + std::to_string(round));
      state = std::make_unique<ProgramState>();
      state->setup.ProgramFolder = state->setup.LeagueFolder = dir.path();
      // Round 0: every yes/no switch "Y"; round 1: toggled back to "N". Other switches odd values.
      for (int k = 0; k <= round; ++k)
        for (const Switch& s : Switches()) s.scramble(*state);
      std::vector<std::string> before;
      for (const Switch& s : Switches()) before.push_back(s.read(*state));
      FillSlots();

      PrepareGameLaunch(*state, column.launcher);

      const auto switches = Switches();
      for (std::size_t k = 0; k < switches.size(); ++k) {
        std::optional<std::string> expected;
        for (const auto& [name, value] : column.sets)
          if (name == switches[k].name) expected = value;
        const std::string untouched = switches[k].ofGame ? switches[k].read(newGame) : before[k];
        EXPECT_EQ(switches[k].read(*state), expected.value_or(untouched)) << switches[k].name;
      }
      EXPECT_EQ(LauncherWindow(column.launcher), column.window);
      // Nothing of the teams the last game left in the slots reaches the new one.
      const SlotState& t = state->teamSlots;
      EXPECT_EQ(t.Players(1, 3).FullName, "");
      EXPECT_EQ(t.PlayerStats(StatKind::Season, 2, 9).RushYards, 0);
      EXPECT_EQ(t.SlotTeams[2].City, "");
      EXPECT_EQ(t.PlayerGameLogTable(StatKind::Season, 1, 5).PlayerIndex, 0);
    }
  }
}

TEST_F(LauncherTest, PlayoffsReadTheBracketAndScenariosReseed) {
  // The bracket comes from the league's PLAYOFFS file, not from what memory held.
  state->league.PlayoffBracket.Seeds[3] = 9;
  SavePlayoffs(*state);
  state->league.PlayoffBracket.Seeds[3] = 17;
  PrepareGameLaunch(*state, GameLauncher::Playoffs);
  EXPECT_EQ(state->league.PlayoffBracket.Seeds[3], 9);

  // Two scenario games in a row do not repeat: the generator is reseeded from the clock
  // (nanoseconds), so it no longer follows the seed it had.
  state->leagueRng.Seed(5);
  PrepareGameLaunch(*state, GameLauncher::Scenario);
  Random same(5);
  std::vector<long> after, seeded;
  for (int k = 0; k < 4; ++k) {
    after.push_back(state->leagueRng.RandomNumber(1000000));
    seeded.push_back(same.RandomNumber(1000000));
  }
  EXPECT_NE(after, seeded);
  // The other launchers leave the generator alone but for the draw that seeds the new game.
  state->leagueRng.Seed(5);
  PrepareGameLaunch(*state, GameLauncher::Exhibition);
  Random again(5);
  again.SeedDraw();
  EXPECT_EQ(state->leagueRng.RandomNumber(1000000), again.RandomNumber(1000000));
}

}  // namespace
}  // namespace tolvane
