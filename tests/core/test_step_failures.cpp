// A step of a game that fails is recorded on the game with its moment, counted, and the game
// goes on without it; a new game starts with none. Every test of this program fails when a
// step failed that the test did not provoke on purpose.
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "core/game/engine_routines.hpp"
#include "core/season/computer_game.hpp"
#include "support/sample_league.hpp"
#include "support/step_failures.hpp"

namespace tolvane {
namespace {

class NoUnexpectedStepFailures : public testing::Environment {
 public:
  void TearDown() override {
    EXPECT_EQ(RecordedStepFailures(), test::AcceptedStepFailures())
        << "a step of a game failed and the game went on without it";
  }
};
testing::Environment* const kStepFailureCheck = testing::AddGlobalTestEnvironment(new NoUnexpectedStepFailures);

// The engine's routines, with the statistics of one play failing.
class FailingStatistics : public EngineRoutines {
 public:
  void UpdatePlayStats(ProgramState& state) override {
    if (++calls == failingCall) throw std::runtime_error("statistics unavailable");
    EngineRoutines::UpdatePlayStats(state);
  }
  int calls = 0;
  int failingCall = 10;
};

TEST(StepFailures, AFailingStepIsRecordedWithItsMomentAndTheGameGoesOn) {
  test::SampleLeague league(2, 1);
  ProgramState& s = *league.state;
  FailingStatistics routines;
  s.playRoutines = &routines;
  s.leagueRng.Seed(3);
  s.leagueRng.SetFixedSeed(true);
  ComputerGameRequest request;
  request.Visitor = 1;
  request.Home = 2;
  const long before = RecordedStepFailures();

  const ComputerGameOutcome failed = PlayComputerGame(s, request);
  EXPECT_TRUE(failed.Played);
  ASSERT_EQ(failed.StepFailures.size(), 1u);
  EXPECT_TRUE(std::regex_match(failed.StepFailures[0],
                               std::regex(R"(Quarter [1-6], \d+:\d\d, [A-Z]*: [A-Za-z ]+: statistics unavailable)")))
      << failed.StepFailures[0];
  EXPECT_EQ(RecordedStepFailures(), before + 1);
  EXPECT_GT(routines.calls, 100);  // the game went on

  routines.failingCall = 0;
  const ComputerGameOutcome next = PlayComputerGame(s, request);
  EXPECT_TRUE(next.Played);
  EXPECT_TRUE(next.StepFailures.empty());
  EXPECT_TRUE(s.stats.StepFailures.empty());
  test::AcceptStepFailures();
}

}  // namespace
}  // namespace tolvane
