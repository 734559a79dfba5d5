// Narration of pass plays from start to finish: scene, dropback, the throw and its fate,
// with the sound codes, ball spots and in-air marks of every line.
#include <gtest/gtest.h>

#include "support/narration_fixture.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

using Lines = std::vector<std::string>;
using Codes = std::vector<int>;
constexpr int kNone = 999;

struct PassNarrationTest : ::testing::Test, test::NarrationFixture {
  test::ScriptedDraws d{s.rng};
  // The run blocker's draws (left tackle), the wording draw.
  void Start() {
    d(1, 5)(1, 7);
    d.Phrases();
  }
};

TEST_F(PassNarrationTest, Sack) {
  PassPlay("MEDIUM", "SLANT", "K", 3, -7);
  s.lastPlay.Sacker = 1;
  s.lastPlay.SackerName = "Rusher    ";
  Start();
  QuietScene(d);
  d(2, 5)(2, 10);                   // block sound, no fooled linebackers
  d(1, 6)(1, 3);                    // the drop: 4 yards deep, as it stands
  d(1, 200)(2, 200);                // not on the run
  d(30, 100)(2, 10)(2, 30)(2, 30);  // "sacked by", no dance, no furious coach
  d(5, 10)(1, 30)(10, 10)(1, 3);    // no fumble in the pile
  d(2, 10);                         // "Loss of"
  d(2, 2500);                       // no phantom fumble
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(),
            (Lines{"1st and 10 from the 20", "Passer fades back to pass", "sacked by Rusher!", "Loss of 7"}));
  EXPECT_EQ(SoundCodes(), (Codes{kSoundLongBlock, 0, kSoundWhistle, kSoundCheer}));
  EXPECT_EQ(BallSpots(), (Codes{kNone, 84, kNone, kNone}));
  EXPECT_EQ(InAirFlags(), (Codes{0, 0, 0, 0}));
  EXPECT_EQ(n.MeasurementPhrase, "they'll need to measure it");
  EXPECT_FALSE(s.lastPlay.FumbleInPile);
}

TEST_F(PassNarrationTest, ShortPlayByPlaySackIsOneLine) {
  s.setup.Settings.ShortPlayByPlay = 1;
  PassPlay("MEDIUM", "SLANT", "K", 3, -7);
  s.lastPlay.SackerName = "Rusher";
  Start();
  d(2, 5)(2, 10);     // block sound, no fooled linebackers
  d(1, 200)(2, 200);  // not on the run
  d(5, 10)(1, 30)(10, 10)(1, 3)(2, 10)(2, 2500);
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"sacked by Rusher", "Loss of 7"}));
}

TEST_F(PassNarrationTest, Scramble) {
  // A called medium pass that the passer ran with: a run of 12 yards.
  RunPlay("SCRAMBLE", 6, 12, 10);
  s.lastPlay.OriginalPlayCall = OffenseCall::Medium;
  Start();
  QuietScene(d);
  d(2, 6)(3, 3)(1, 3)(2, 10);                                    // the drop: 5 yards deep, then "back to pass"
  d(2, 1000)(1, 3)(2, 3);                                        // no trip, heavy rush, not replaced
  d(7, 10)(2, 25)(1, 3)(1, 10)(2, 3)(2, 10)(1, 2)(1, 3)(1, 30);  // the scramble
  d(2, 2)(1, 4)(2, 2)(1, 3);                                     // no short cut to the tackle
  d(2, 5)(1, 3)(2, 2);                                           // block sound, not keyed on
  d(1, 5)(2, 10)(1, 100);                                        // no broken tackle
  d(1, 5);                                                       // a gain
  d(1, 3)(1, 10)(1, 15)(1, 15);                                  // marks 75 and 70; no breakaway
  d(3, 13)(3, 3)(3, 10);                                         // "at the 25"
  d(3, 13)(3, 3)(8, 10);                                         // "to the 30"
  d(2, 50)(2, 10)(20, 20)(2, 300)(2, 30)(1, 20)(2, 3);           // "tackled by Safety"
  d(5, 10)(1, 30)(10, 10)(1, 3);                                 // no fumble in the pile
  d(1, 10)(1, 3)(2, 10)(6, 20)(1, 50)(2, 2);                     // first down, "gain of 12"
  d(2, 2500);
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"1st and 10 from the 20", "Passer back to pass", "heavy rush", "Passer is scrambling",
                                "still on his feet", "there he goes", "at the 25", "to the 30",
                                "tackled by Safety at the 32", "first down", "gain of 12"}));
  EXPECT_EQ(SoundCodes(), (Codes{0, 0, 0, 0, 0, kSoundLongBlock, 0, 0, kSoundWhistle, 0, 0}));
  EXPECT_EQ(BallSpots(), (Codes{kNone, 85, kNone, kNone, kNone, kNone, 68, 68, kNone, kNone, kNone}));
}

TEST_F(PassNarrationTest, DroppedPass) {
  PassPlay("SHORT", "SLANT", "X", 3, 0);
  s.lastPlay.DroppedPass = true;
  s.lastPlay.AirYards = 6;
  s.calls.CoverageAssignments[3] = 8;
  Start();
  QuietScene(d);
  d(2, 5)(2, 10)(1, 6)(1, 3);                          // block sound, no fake, the drop
  d(2, 20)(1, 200)(2, 200);                            // no time to throw, not on the run
  d(2, 20)(10, 10)(2, 5);                              // covered (level 2)
  d(2, 7)(1, 20);                                      // no praise
  d(1, 10)(1, 10);                                     // "he throws" this early
  d(2, 3)(1, 20)(1, 100)(2, 10)(1, 10)(1, 10)(1, 10);  // no acrobatics
  d(2, 3)(2, 2)(30, 30);                               // the receiver is named
  d(1, 30)(2, 5);                                      // the coverage is told
  d(1, 10)(2, 2)(6, 6);                                // "covered by"
  d(2, 3)(7, 7)(3, 3)(12, 12);                         // no holding, no interference
  d(2, 5)(2, 10)(2, 10)(2, 10);                        // no effort
  d(1, 10);                                            // not hit
  d(8, 10)(5, 10)(2, 100);                             // the drop, "incomplete", no wrestle
  d(1, 3)(2, 2)(2, 1500);                              // no read screen, no tip
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"1st and 10 from the 20", "Passer fades back to pass", "short slant to Wideout",
                                "covered by C.Corner", "dropped the pass", "incomplete"}));
  EXPECT_EQ(SoundCodes(), (Codes{kSoundLongBlock, 0, 0, 0, 0, kSoundWhistle}));
  EXPECT_EQ(BallSpots(), (Codes{kNone, 84, kNone, 74, kNone, kNone}));
  EXPECT_EQ(InAirFlags(), (Codes{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(n.TargetCoverageLevel, 2);
  EXPECT_EQ(n.CoverageDescribed, 1);
  EXPECT_EQ(s.lastPlay.NarrationPenalty, ForcedFoul::None);
}

TEST_F(PassNarrationTest, InterceptionReturn) {
  PassPlay("LONG", "POST", "I", 4, 0);
  s.lastPlay.AirYards = 30;
  s.lastPlay.InterceptionSpot = 30;
  s.lastPlay.InterceptionReturnYards = 25;
  s.lastPlay.Interceptor = 10;
  s.lastPlay.InterceptorName = "Safety";
  Start();
  QuietScene(d);
  d(2, 3)(2, 5)(2, 10);                // "post", block sound, no fake
  d(3, 6)(3, 3)(4, 10)(2, 7)(2, 3);    // a deep drop
  d(2, 50)(1, 200)(2, 200);            // no time to throw, not on the run
  d(2, 20)(3, 10)(2, 5)(2, 7)(1, 20);  // covered, no praise
  d(1, 10)(5, 10);                     // "he fires"
  d(2, 3)(1, 20)(1, 100)(2, 10)(1, 10)(1, 10)(1, 10);
  d(1, 3)(2, 2)(30, 30);    // the receiver is not named
  d(5, 10);                 // "he fires a long post"
  d(30, 30)(2, 5);          // no coverage line
  d(2, 100)(5, 10)(2, 20);  // "intercepted by", no wrestle
  d(1, 3)(2, 2)(2, 1500);   // no read screen, no tip
  d(1, 10)(1, 10)(1, 3);    // room to run, fighting for yardage
  d(10, 10)(1, 20)(2, 20);  // finally tackled, a return worth a "!"
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"1st and 10 from the 20", "Passer fades deep in the pocket", "he fires a long post",
                                "..", "intercepted by Safety!", "he's got it at the 50", "has room to run",
                                "fights for yardage", "finally tackled", "return of 25 yards!"}));
  EXPECT_EQ(SoundCodes(), (Codes{kSoundLongBlock, 0, 0, 0, 0, 0, 0, 0, 0, kSoundWhistle}));
  EXPECT_EQ(BallSpots()[1], 87);
  EXPECT_EQ(s.lastPlay.InterceptionReturnYards, 25);
}

TEST_F(PassNarrationTest, InterceptionInTheEndZoneIsATouchback) {
  // Caught 4 yards deep in the end zone, run back 3 yards and downed there.
  PassPlay("BOMB", "FLY", "I", 4, 0);
  s.lastPlay.InterceptionSpot = 44;
  s.lastPlay.InterceptionReturnYards = 3;
  s.lastPlay.InterceptorName = "Deep";
  Down(2, 10, 40);
  UseDefaultPhrases();
  d(4, 10);         // no runback line
  d(3, 10)(4, 10);  // "brought down"
  d(1, 20)(2, 20);
  DescribeInterceptionReturn(s, s.rules, s.setup.Settings, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(),
            (Lines{"he's 4 yards deep", "brought down", "return of 3 yards", "they will take it on the 20"}));
  EXPECT_EQ(s.lastPlay.InterceptionReturnYards, 0);
}

TEST_F(PassNarrationTest, LadderLateralEndsWhenEveryDrawFindsTheTarget) {
  // Every redraw of the second receiver lands on the target at place 3: the redraws
  // stop and the first other player of places 1..5 takes the lateral.
  PassPlay("MEDIUM", "LADDER", "C", 3, 15);
  UseDefaultPhrases();
  for (int i = 0; i < 150; ++i) s.rng.ScriptNumber(3, 5);
  DescribePassPlay(s, s.rules, s.setup.Settings, s.rng);
  s.rng.ClearScript();
  EXPECT_EQ(s.calls.LateralReceiver, 1);
  EXPECT_EQ(n.LineupSlotIndex, 1);
}

}  // namespace
}  // namespace tolvane
