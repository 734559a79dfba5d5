// A scheduled game between two computer coaches played to its end without a window.
#include <gtest/gtest.h>

#include "core/season/unattended_play.hpp"
#include "support/game_doubles.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// Stand-in plays that remember whether any of them ran as a shown game.
class WatchingRoutines : public test::StandInRoutines {
 public:
  void RunPlay(ProgramState& state) override {
    if (Shown(state)) ++shownPlays;
    StandInRoutines::RunPlay(state);
  }
  int shownPlays = 0;
};

TEST(QuickGameTest, PlaysTheWholeGameWithoutDisplay) {
  test::TempFolder dir;
  auto state = test::TwoTeamState();
  WatchingRoutines routines;
  state->setup.ProgramFolder = dir.path();
  state->setup.LeagueFolder = dir.path();
  state->setup.ComputerGameSpeed = "INSTANT";
  state->playRoutines = &routines;
  state->situation.CoachTypes[1] = "H";  // the schedule's letters do not matter here
  ScheduleGameRecord entry;
  entry.Week = 7;
  state->league.Schedule.push_back(entry);
  state->league.ScheduleCount = 1;
  state->switches.ScheduleGameIndex = 1;

  QuickAutoLoadAndPlay(*state);

  EXPECT_TRUE(state->switches.GameOver);
  EXPECT_EQ(routines.finishCalls, 1);
  EXPECT_GT(routines.plays, 50);
  EXPECT_EQ(routines.shownPlays, 0);
  EXPECT_TRUE(state->switches.NoDisplayMode);
  EXPECT_TRUE(state->switches.ScheduleGame);
  EXPECT_TRUE(state->switches.GameStarted);
  EXPECT_EQ(state->situation.CoachTypes[1], "C");
  EXPECT_EQ(state->league.ScheduleWeek, 7);
  EXPECT_TRUE(routines.savedFiles.empty());
}

}  // namespace
}  // namespace tolvane
