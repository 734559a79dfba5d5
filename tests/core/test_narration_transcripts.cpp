// Whole play-by-play transcripts, one for each kind of play, kept in tests/golden: every
// line with its sound code, ball spot and in-air mark. The draws come from a fixed seed
// of the game's generator, so a transcript changes only when the narration does; each
// test also checks that its transcript shows what it is kept for.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/text.hpp"
#include "support/golden.hpp"
#include "support/narration_fixture.hpp"
#include "support/pass_letters.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

struct Play : test::NarrationFixture {
  std::vector<std::string> Transcript() const {
    std::vector<std::string> rows;
    for (int i = 1; i <= n.PbpLineCount; ++i)
      rows.push_back(n.PlayTextLines[i] + " | sound " + std::to_string(n.LineSoundCodes[i]) + " | spot " +
                     std::to_string(n.LineBallSpots[i]) + " | air " + std::to_string(n.LineBallInAirFlags[i]));
    return rows;
  }
  bool Has(const std::string& text) const {
    const auto lines = TextLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  void Build(std::uint64_t seed) {
    s.rng.Seed(seed);
    BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  }
};

// An off-tackle run behind the fullback, 7 yards from the own 35.
void LeadBlockRun(Play& p) {
  p.Down(1, 10, 65);
  p.RunPlay("OFFTACKLE", 1, 7, 5);
  p.s.flow.LeadBlocker = 2;
  p.s.flow.RunningBackCount = 2;
  p.s.teamSlots.Players(1, 2).RunBlock = 9;
}

// A short slant caught 6 yards out and run 14 more, from the own 30.
void CompletionWithRunAfterCatch(Play& p) {
  p.Down(2, 6, 70);
  p.PassPlay("SHORT", "SLANT", "C", 3, 20);
  p.s.lastPlay.AirYards = 6;
  p.s.lastPlay.YardsAfterCatch = 14;
  p.s.lastPlay.Tackler = 10;
  p.s.lastPlay.TacklerName = "Safety";
  p.s.calls.CoverageAssignments[3] = 8;
}

// A long post picked off at the defence's 40 and run back 60 yards for a touchdown.
void InterceptionReturnedForATouchdown(Play& p) {
  p.Down(3, 8, 70);
  p.PassPlay("LONG", "POST", "I", 4, 0);
  p.s.lastPlay.AirYards = 30;
  p.s.lastPlay.InterceptionSpot = 30;
  p.s.lastPlay.InterceptionReturnYards = 60;
  p.s.lastPlay.Interceptor = 10;
  p.s.lastPlay.InterceptorName = "Safety";
  p.s.lastPlay.TouchdownFlag = true;
  p.s.calls.CoverageAssignments[4] = 9;
}

// A deep punt from the own 30, fielded at the defence's 25 and run back 12 yards.
void PuntReturn(Play& p) {
  p.Down(4, 6, 70);
  p.s.situation.PlayCallMode = PlayPhase::PuntReturn;
  p.s.calls.PlayKind = 3;
  p.s.calls.PlayCall = p.s.lastPlay.OriginalPlayCall = OffenseCall::PuntDeep;
  p.s.calls.ReturnTeamCall = ReturnCall::Return;
  p.s.calls.BallCarrier = 13;
  p.s.lastPlay.PuntResult = Punt::Returned;
  p.s.lastPlay.PuntDistance = 45;
  p.s.lastPlay.PuntReturnYards = 12;
  p.s.lastPlay.ReturnerName = "Returner";
  p.s.lastPlay.Tackler = 7;
  p.s.lastPlay.TacklerName = "Flanker";
  p.s.teamSlots.PlayerStats(StatKind::RealLife, 2, 13).PuntReturns = 20;
}

// A 47-yard attempt that misses, with the full play-by-play.
void MissedFieldGoal(Play& p) {
  p.Down(4, 7, 30);
  p.s.situation.Quarter = 3;
  p.s.situation.PlayCallMode = PlayPhase::FieldGoalReturn;
  p.s.calls.PlayKind = 4;
  p.s.calls.PlayCall = p.s.lastPlay.OriginalPlayCall = OffenseCall::FieldGoal;
  p.s.lastPlay.FieldGoalResult = FieldGoal::Missed;
  p.s.flow.FieldGoalDistance = 47;
}

TEST(Transcripts, RunBehindTheFullback) {
  Play p;
  LeadBlockRun(p);
  p.Build(13);
  EXPECT_TRUE(p.Has("F.Fullback in front"));
  EXPECT_TRUE(p.Has("tackled by Mike at the 42"));
  test::ExpectGolden("pbp_lead_block_run.txt", p.Transcript());
}

TEST(Transcripts, CompletionWithRunAfterTheCatch) {
  Play p;
  CompletionWithRunAfterCatch(p);
  p.Build(55);
  EXPECT_TRUE(p.Has("makes the catch"));
  EXPECT_TRUE(p.Has("broke the tackle!"));
  EXPECT_TRUE(p.Has("room to run"));
  EXPECT_TRUE(p.Has("tackled by Safety at the 50"));
  test::ExpectGolden("pbp_completion_run_after_catch.txt", p.Transcript());
}

TEST(Transcripts, InterceptionReturnedForATouchdown) {
  Play p;
  InterceptionReturnedForATouchdown(p);
  p.Build(9);
  EXPECT_TRUE(p.Has("intercepted by Safety!"));
  EXPECT_EQ(p.TextLines().back(), "TOUCHDOWN!");
  EXPECT_EQ(p.n.LineSoundCodes[p.n.PbpLineCount], kSoundCheer);  // the home side scores
  test::ExpectGolden("pbp_interception_touchdown.txt", p.Transcript());
}

TEST(Transcripts, PuntReturn) {
  Play p;
  PuntReturn(p);
  p.Build(35);
  EXPECT_TRUE(p.Has("here's the kick"));
  EXPECT_TRUE(p.Has("it's Returner"));
  EXPECT_EQ(p.TextLines().back(), "return of 12");
  test::ExpectGolden("pbp_punt_return.txt", p.Transcript());
}

TEST(Transcripts, MissedFieldGoal) {
  Play p;
  MissedFieldGoal(p);
  p.Build(51);
  EXPECT_EQ(p.TextLines().front(), "47 yard attempt for Kicker");
  EXPECT_EQ(p.TextLines().back(), "but wide right");
  test::ExpectGolden("pbp_missed_field_goal.txt", p.Transcript());
}

// Line-ups whose places are all empty, no specialists and no names: every kind of play is
// still told without a fault, within the hand-off, and without a line left empty.
TEST(Transcripts, EmptyPlacesNameNobodyAndCauseNoFault) {
  const std::vector<void (*)(Play&)> plays = {LeadBlockRun, CompletionWithRunAfterCatch,
                                              InterceptionReturnedForATouchdown, PuntReturn, MissedFieldGoal};
  const char* const calls[] = {"DIVE", "SWEEP", "SHORT", "MEDIUM", "BOMB", "SCREEN"};
  const char* const routes[] = {"SLANT", "LADDER", "FADE", "OUT", "FLY", "SHOVEL"};
  const char* const outcomes[] = {"C", "X", "I", "K", "C", "X"};
  for (std::uint64_t seed = 1; seed <= 600; ++seed) {
    Play p;
    plays[seed % plays.size()](p);
    SlotState& t = p.s.teamSlots;
    for (int slot = 1; slot <= kSlots; ++slot) {
      for (int lineup = 1; lineup <= kLineups; ++lineup)
        for (int place = 1; place <= kLineupPlaces; ++place)
          t.OffenseLineups(lineup, place, slot) = t.DefenseLineups(lineup, place, slot) = 0;
      t.Punters[slot] = t.Holders[slot] = t.FieldGoalKickers[slot] = t.LongSnappers[slot] = 0;
      t.PuntReturners[slot] = 0;
    }
    LastPlay& play = p.s.lastPlay;
    play.Tackler = 0;
    play.TacklerName.clear();
    play.InterceptorName.clear();
    play.ReturnerName.clear();
    p.s.calls.BallCarrier = 0;
    p.s.calls.Passer = 0;
    if (p.s.calls.PlayKind == 2 && seed % 3 == 0) {
      const std::size_t k = seed % 6;
      p.s.calls.PlayCall = p.s.lastPlay.OriginalPlayCall = test::CallOf(calls[k]);
      p.s.calls.PassRoute = test::RouteOf(routes[k]);
      play.PassOutcome = test::PassOf(outcomes[k]);
    }
    p.s.setup.Settings.ShortPlayByPlay = seed % 4 == 0 ? 1 : 0;
    p.Build(seed);
    ASSERT_LE(p.n.PbpLineCount, kPbpLineCapacity) << "seed " << seed;
    for (int i = 1; i <= p.n.PbpLineCount; ++i)
      EXPECT_FALSE(Trim(p.n.PlayTextLines[i]).empty()) << "seed " << seed << " line " << i;
  }
}

}  // namespace
}  // namespace tolvane
