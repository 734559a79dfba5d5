// Narration of running plays: the handoff, the run kind, the development of a long run
// with its yard lines and breakaway calls, stops at the line, and the shared tackle,
// out-of-bounds and result lines.
#include <gtest/gtest.h>

#include <functional>

#include "core/narration/narrator.hpp"
#include "support/narration_fixture.hpp"

namespace tolvane {
namespace {

using Lines = std::vector<std::string>;
using Codes = std::vector<int>;
constexpr int kNone = 999;

struct RunNarrationTest : ::testing::Test, test::NarrationFixture {
  test::ScriptedDraws d{s.rng};
  void Start() {
    d(1, 5)(1, 7);
    d.Phrases();
  }
};

TEST_F(RunNarrationTest, LongTouchdownRunWithItsDevelopment) {
  // A sweep from the opponents' 45, all the way.
  Down(1, 10, 45);
  RunPlay("SWEEP", 1, 45, 0);
  s.lastPlay.TouchdownFlag = true;
  s.teamSlots.Players(1, 1).RushingStyle = "I";
  s.teamSlots.Players(1, 8).RunBlock = 9;
  s.teamSlots.Players(1, 10).RunBlock = 9;
  Start();
  QuietScene(d);
  d(2, 10);                                   // the handoff
  d(4, 10)(2, 2);                             // "sweep right"
  d(2, 2)(1, 9)(1, 2)(1, 3)(1, 10);           // the guards lead
  d(2, 2)(1, 4)(2, 2)(1, 3);                  // no short cut
  d(4, 10)(2, 5);                             // not an outside runner; block sound
  d(1, 3)(2, 2);                              // not keyed
  d(1, 5)(2, 10)(1, 100);                     // no broken tackle
  d(1, 5)(1, 5)(1, 5)(1, 3)(1, 3)(1, 10);     // to the corner, the sideline
  d(1, 3);                                    // marks from the 40 down to the 5
  d(1, 10)(1, 15)(1, 3);                      // he could go at the 20 ...
  d(1, 15)(1, 10)(1, 2)(1, 10)(1, 3)(1, 10);  // ... and is gone at the 15
  d(1, 13)(3, 3)(5, 10);                      // 40
  d(2, 13)(3, 3);                             // 30
  d(2, 10)(7, 10)(2, 50)(9, 13)(3, 3);        // 20
  d(8, 10)(1, 13)(3, 3);                      // 15
  d(1, 13)(3, 3);                             // 10
  d(1, 13)(3, 3);                             // 5
  d(1, 10)(1, 30)(1, 10)(1, 3);               // no fumble in the pile
  d(2, 100)(5, 10);                           // "Touchdown!"
  d(2, 2500);
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"1st and 10 from the 45", "Passer hands to Runner", "sweep right",
                                "L.Lguard and R.Rguard in front", "not much of an outside runner",
                                "trying to get the corner", "he's got the sideline", "he crosses the 40", "past the 30",
                                "he could go all the way", "20", "he's gone", "15", "10", "5", "Touchdown!"}));
  Codes sounds(16, 0);
  sounds[4] = kSoundBlock;
  EXPECT_EQ(SoundCodes(), sounds);
  Codes spots(16, kNone);
  spots[15] = 0;
  EXPECT_EQ(BallSpots(), spots);
  EXPECT_TRUE(s.lastPlay.TouchdownFlag);
  EXPECT_TRUE(s.lastPlay.BigHoleRun);
  EXPECT_EQ(s.lastPlay.RunBlockerName, "Rtackle");
}

TEST_F(RunNarrationTest, StopBehindTheLineEndsWithoutTheTackleBuilder) {
  Down(3, 2, 30);
  RunPlay("DIVE", 1, -3, 4);
  UseDefaultPhrases();
  d(8, 10);                   // the handoff: phrase 43
  d(3, 10)(2, 2);             // dive play, not back to the handoff
  d(1, 3)(1, 5)(2, 3)(1, 3);  // no lineman leads
  d(2, 2)(1, 3)(1, 3);        // no lead back
  d(2, 2)(1, 4)(2, 2)(1, 3);  // no short cut
  d(1, 5);                    // block sound 3
  d(3, 3)(1, 2);              // not keyed
  d(5, 5);                    // no broken tackle (draws made all the same)
  d(2, 10)(1, 100);
  d(1, 3)(6, 10);  // "no where to run"
  d(6, 10);        // "nailed by"
  d(2, 2);
  d(1, 3)(2, 10);  // "great play by"
  DescribeRunPlay(s, s.rules, s.setup.Settings, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(),
            (Lines{"hand off to Runner", "dive play", "no where to run", "nailed by Nose!", "great play by Nose"}));
  EXPECT_EQ(SoundCodes(), (Codes{0, kSoundBlock, 0, 0, 0}));
}

TEST_F(RunNarrationTest, TackleSpotAndEndSpotText) {
  UseDefaultPhrases();
  struct Case {
    int toGoal, yards;
    std::string line;
  };
  // From the own 20: 5 yards end at the 25; 35 yards at the other side's 45.
  for (const Case& c : {Case{80, 5, "tackled by Mike at the 25"}, Case{80, 35, "tackled by Mike at the 45"},
                        Case{40, 12, "tackled by Mike at the 28"}}) {
    StartPlayLines(n);
    n.PbpLineCount = 1;
    Down(2, 4, c.toGoal);
    RunPlay("DIVE", 1, c.yards, 5);
    d(2, 50)(2, 10)(20, 20);   // ordinary
    d(2, 300)(1, 30)(20, 20);  // "tackled by"
    d(2, 3);
    DescribeTackle(s, s.rules, s.setup.Settings, s.rng);
    EXPECT_EQ(n.PlayTextLines[2], c.line);
    EXPECT_EQ(n.LineBallSpots[1], c.toGoal - c.yards);
    EXPECT_EQ(n.LineSoundCodes[2], kSoundTackle);
  }
  d.Verify();
}

TEST_F(RunNarrationTest, LongTackleLineGetsTheSpotOnALineOfItsOwn) {
  UseDefaultPhrases();
  n.PbpLineCount = 1;
  RunPlay("DIVE", 1, 4, 5);
  s.lastPlay.TacklerName = "Mikelangelopoulos";
  d(2, 50)(2, 10)(20, 20);
  d(2, 300)(17, 30)(20, 20);  // "brought down by ...", not a long gain
  d(2, 3);
  DescribeTackle(s, s.rules, s.setup.Settings, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"", "brought down by Mikelangelopoulos", "at the 24"}));
}

TEST_F(RunNarrationTest, BackAtTheOriginalLineOfScrimmage) {
  UseDefaultPhrases();
  n.PbpLineCount = 1;
  Down(1, 20, 70);
  RunPlay("DRAW", 1, 10, 5);
  d(2, 50)(2, 10)(20, 20)(2, 300)(4, 30)(20, 20)(2, 3);
  DescribeTackle(s, s.rules, s.setup.Settings, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"", "Mike brings him down at the 40", "near the original line of scrimage"}));
}

TEST_F(RunNarrationTest, PushedOutOfBoundsCanCallALateHit) {
  UseDefaultPhrases();
  n.PbpLineCount = 2;
  n.PlayTextLines[2] = "tackled by Corner";
  RunPlay("SWEEP", 1, 6, 8);
  s.lastPlay.TacklerName = "Corner";
  s.calls.HeadOutOfBoundsOption = true;
  d(6, 10)(3, 3)(3, 10)(1, 5);
  DescribeOutOfBounds(s, s.rules, s.setup.Settings, s.rng);
  EXPECT_EQ(n.PlayTextLines[2], "shoved out by Corner at about the 26");
  EXPECT_EQ(s.lastPlay.NarrationPenalty, ForcedFoul::DefenseLateHit);
  EXPECT_EQ(s.lastPlay.PenaltyFlagLine, 2);

  // Stepping out on his own draws no flag; a flag already pending is kept.
  s.lastPlay.NarrationPenalty = ForcedFoul::DefenseHolding;
  d(8, 10)(2, 3);
  DescribeOutOfBounds(s, s.rules, s.setup.Settings, s.rng);
  EXPECT_EQ(n.PlayTextLines[2], "he stepped out at the 26");
  s.calls.HeadOutOfBoundsOption = false;
  d(10, 10)(3, 3)(1, 10)(1, 5);
  DescribeOutOfBounds(s, s.rules, s.setup.Settings, s.rng);
  EXPECT_EQ(n.PlayTextLines[2], "pushed out by Corner at the 26");
  EXPECT_EQ(s.lastPlay.NarrationPenalty, ForcedFoul::DefenseHolding);
  d.Verify();
}

TEST_F(RunNarrationTest, ResultLinesForGainsFirstDownsAndLosses) {
  UseDefaultPhrases();
  struct Case {
    int toGo, yards;
    std::vector<std::pair<long, long>> draws;
    Lines lines;
  };
  const std::vector<Case> cases = {
      // 3 yards on 3rd and 2: a first down by a short margin, then the gain.
      {2, 3, {{2, 3}, {2, 10}, {5, 20}, {1, 50}, {2, 2}}, {"first down", "gain of 3"}},
      // 9 yards on 3rd and 2 is well past the line to gain: only the gain.
      {2, 9, {{3, 3}, {3, 20}, {1, 50}, {2, 2}}, {"9 yards"}},
      // 2 yards on 3rd and 2.
      {2, 2, {{1, 3}, {1, 20}, {1, 50}, {2, 2}}, {"2 yard gain"}},
      {2, 1, {{1, 3}, {3, 20}, {1, 50}, {2, 2}}, {"one yard gain"}},
      // Losses: 1 in 10 "yard loss"; a run losing 2 or more gets a "!".
      {10, -1, {{1, 10}}, {"1 yard loss"}},
      {10, -4, {{2, 10}}, {"Loss of 4!"}},
      {10, 0, {{1, 10}}, {"no gain"}},
      {0, 0, {{3, 10}, {1, 10}}, {"didn't get much on that one"}},
  };
  for (const Case& c : cases) {
    StartPlayLines(n);
    Down(3, c.toGo, 50);
    RunPlay("DIVE", 1, c.yards, 5);
    test::ScriptedDraws g{s.rng};
    g(5, 10)(30, 30)(10, 10)(3, 3);  // no fumble in the pile
    if (c.yards > 0) g(1, 10);       // not long enough for the crowd
    for (const auto& [k, of] : c.draws) g(k, of);
    DescribePlayResult(s, s.rules, s.setup.Settings, s.rng);
    g.Verify();
    Lines got;
    for (int i = 1; i <= n.PbpLineCount; ++i) got.push_back(n.PlayTextLines[i]);
    EXPECT_EQ(got, c.lines) << c.toGo << " " << c.yards;
    EXPECT_EQ(n.LineSoundCodes[0], kSoundWhistle);
  }
}

TEST_F(RunNarrationTest, HomeTouchdownMovesTheBigCheerThreeLinesBack) {
  UseDefaultPhrases();
  s.situation.OffenseSlot = 2;
  s.situation.DefenseSlot = 1;
  n.PbpLineCount = 4;
  Down(1, 10, 60);
  RunPlay("SWEEP", 1, 60, 0);
  d(5, 10)(30, 30)(10, 10)(3, 3)(2, 100)(3, 10);
  DescribePlayResult(s, s.rules, s.setup.Settings, s.rng);
  d.Verify();
  EXPECT_EQ(n.PlayTextLines[5], "Touchdown Denver!");
  EXPECT_EQ(n.LineBallSpots[5], 0);
  EXPECT_EQ(
      (Codes{n.LineSoundCodes[1], n.LineSoundCodes[2], n.LineSoundCodes[3], n.LineSoundCodes[4], n.LineSoundCodes[5]}),
      (Codes{0, kSoundBigCheer, 0, 0, 0}));
  EXPECT_TRUE(s.lastPlay.TouchdownFlag);
}

TEST_F(RunNarrationTest, SafetyAfterTheLoss) {
  UseDefaultPhrases();
  Down(2, 10, 99);
  RunPlay("DIVE", 1, -2, 3);
  s.lastPlay.SafetyFlag = true;
  d(5, 10)(30, 30)(10, 10)(3, 3)(2, 10);
  DescribePlayResult(s, s.rules, s.setup.Settings, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"Loss of 2!", "Safety!"}));
}

TEST_F(RunNarrationTest, TwoPointTryGainingTwo) {
  s.situation.TryState = Try::TwoPoint;
  Down(1, 2, 2);
  RunPlay("DIVE", 1, 2, 0);
  Start();
  d(5, 10);                                     // "they're going for two"
  d(1, 10);                                     // the handoff
  d(3, 10)(2, 2);                               // dive play
  d(1, 3)(1, 5)(2, 3)(1, 3)(2, 2)(1, 3)(1, 3);  // no lead block
  d(1, 2)(4, 4);                                // a short touchdown run goes straight to the end
  d(2, 2)(1, 3);
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"they're going for two", "Passer gives to Runner", "dive play", "two points!"}));
  EXPECT_EQ(s.situation.TryState, Try::TwoPointGood);
  EXPECT_TRUE(s.lastPlay.TouchdownFlag);
  EXPECT_EQ(n.LineBallSpots[4], 0);
}

// A new play starts from empty lines, also those past a line count that was set back (the
// panel and the film read the line two below the last for the defence's summary).
TEST_F(RunNarrationTest, ANewPlayStartsWithEveryLineEmpty) {
  struct Case {
    const char* what;
    std::function<void(narration::Narrator&)> write;
  };
  const Case cases[] = {
      {"lines taken back", [](narration::Narrator& r) {
         for (int i = 1; i <= 8; ++i) r.AddLine("line " + std::to_string(i));
         for (int i = 0; i < 6; ++i) r.TakeBack();
       }},
      {"a stripped ball rewrites two lines back", [](narration::Narrator& r) {
         for (int i = 1; i <= 6; ++i) r.AddLine("line " + std::to_string(i));
         narration::SetLineCountBack(r.n, r.Line() - 2);
         r.ReplaceLine("stripped!");
         r.TakeBack();
       }},
      {"every line in use", [](narration::Narrator& r) {
         for (int i = 0; i <= kPbpLineCapacity + 5; ++i) r.AddLine("line " + std::to_string(i));
         r.TakeBack();
       }},
      {"a line appended before the first", [](narration::Narrator& r) { r.Append("before"); }},
  };
  for (const Case& c : cases) {
    // Twice: the second play's lines are cleared as well as the first's.
    for (int play = 1; play <= 2; ++play) {
      StartPlayLines(n);
      narration::Narrator r(s, s.rules, s.setup.Settings, s.rng);
      c.write(r);
      StartPlayLines(n);
      EXPECT_EQ(n.PbpLineCount, 0) << c.what;
      for (int line = 0; line <= kPbpLineCapacity; ++line)
        EXPECT_EQ(n.PlayTextLines[line], "") << c.what << ", play " << play << ", line " << line;
    }
  }
}

}  // namespace
}  // namespace tolvane
