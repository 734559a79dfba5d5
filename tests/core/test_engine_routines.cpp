// The engine's play routines as the game flow reaches them: the teams' game totals, the
// play-log columns and the newest scoring line.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "core/data/state.hpp"
#include "core/game/engine_routines.hpp"
#include "core/results/scoring_summary.hpp"

namespace tolvane {
namespace {

// Every case compares all six counters, not just its own, so a total added to the wrong counter
// fails twice: its own stays short of 3 and the other is no longer 0.
TEST(EngineRoutinesTest, EachGameTotalGoesToItsOwnCounterOfItsSlot) {
  struct Case {
    TeamGameTotal total;
    // A pointer to member, so the one loop body can set the matching counter in the expected
    // stats.
    PerSlot<int> GameStats::*counter;
  };
  for (const Case& c : {Case{TeamGameTotal::FirstDowns, &GameStats::FirstDownsBySlot},
                        Case{TeamGameTotal::ThirdDownAttempts, &GameStats::ThirdDownAttemptsBySlot},
                        Case{TeamGameTotal::ThirdDownConversions, &GameStats::ThirdDownConversionsBySlot},
                        Case{TeamGameTotal::FourthDownAttempts, &GameStats::FourthDownAttemptsBySlot},
                        Case{TeamGameTotal::FourthDownConversions, &GameStats::FourthDownConversionsBySlot},
                        Case{TeamGameTotal::PassAttempts, &GameStats::PassAttemptsBySlot}}) {
    // A new state for each case keeps one case's 3 out of the next comparison.
    auto s = std::make_unique<ProgramState>();
    EngineRoutines r;
    r.AddTeamGameTotal(*s, c.total, 2, 3);
    r.AddTeamGameTotal(*s, c.total, 3, 5);  // no such slot
    // Only slot 2 of the chosen counter is set, so the 5 sent to slot 3 must leave no trace.
    GameStats expected;
    (expected.*c.counter)[2] = 3;
    EXPECT_EQ(s->stats.FirstDownsBySlot, expected.FirstDownsBySlot);
    EXPECT_EQ(s->stats.ThirdDownAttemptsBySlot, expected.ThirdDownAttemptsBySlot);
    EXPECT_EQ(s->stats.ThirdDownConversionsBySlot, expected.ThirdDownConversionsBySlot);
    EXPECT_EQ(s->stats.FourthDownAttemptsBySlot, expected.FourthDownAttemptsBySlot);
    EXPECT_EQ(s->stats.FourthDownConversionsBySlot, expected.FourthDownConversionsBySlot);
    EXPECT_EQ(s->stats.PassAttemptsBySlot, expected.PassAttemptsBySlot);
  }
}

TEST(EngineRoutinesTest, PlayLogColumnsKeepTheirWidthsAndRowsStartBlank) {
  auto s = std::make_unique<ProgramState>();
  EngineRoutines r;
  r.AddPlayLogRow(*s);
  r.SetPlayLogText(*s, 1, PlayLogColumn::ResultText, "1st Quarter");
  // Row 1 already has its text here; opening row 2 must not disturb it.
  r.AddPlayLogRow(*s);
  EXPECT_EQ(r.PlayLogCount(*s), 2);
  // The result column keeps the first 25 characters, which cuts this text after the "a" of "and".
  r.SetPlayLogText(*s, 2, PlayLogColumn::ResultText, "NOR Smith ret of 104 TD and then some");
  // Five characters are kept, leading blanks included: two spaces, "KO" and one space.
  r.SetPlayLogText(*s, 2, PlayLogColumn::DownDistance, "  KO and more");
  r.SetPlayLogText(*s, 2, PlayLogColumn::ScoreText, "14-7");
  EXPECT_EQ(r.PlayLogText(*s, 1, PlayLogColumn::ResultText), "1st Quarter");
  EXPECT_EQ(r.PlayLogText(*s, 2, PlayLogColumn::ResultText), "NOR Smith ret of 104 TD a");
  EXPECT_EQ(r.PlayLogText(*s, 2, PlayLogColumn::DownDistance), "  KO ");
  EXPECT_EQ(s->stats.PlayLog[2].ScoreText, "14-7");
  // Rows count from 1 and two are open, so 3 and 0 fall just outside and read as empty text.
  EXPECT_EQ(r.PlayLogText(*s, 3, PlayLogColumn::ResultText), "");
  EXPECT_EQ(r.PlayLogText(*s, 0, PlayLogColumn::ResultText), "");

  // A row taken back and opened again is blank.
  --s->stats.PlayLogCount;
  // Lowering the count from 2 to 1 leaves the old text in the row's storage, so opening row 2
  // again has to clear it.
  r.AddPlayLogRow(*s);
  EXPECT_EQ(r.PlayLogText(*s, 2, PlayLogColumn::ResultText), "");
}

}  // namespace
}  // namespace tolvane
