// Narration of the kicking plays: punts, field goals and kickoff returns, with the kick
// sound, the ball in the air, the landing spots and the home crowd.
#include <gtest/gtest.h>

#include "support/kick_words.hpp"
#include "support/narration_fixture.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

using Lines = std::vector<std::string>;
using Codes = std::vector<int>;
constexpr int kNone = 999;

struct KickNarrationTest : ::testing::Test, test::NarrationFixture {
  test::ScriptedDraws d{s.rng};
  void Start() {
    d(1, 5)(1, 7);
    d.Phrases();
  }
  void Punt(const std::string& result, int distance, int returnYards) {
    s.situation.PlayCallMode = PlayPhase::PuntReturn;
    s.calls.PlayKind = 3;
    s.calls.PlayCall = s.lastPlay.OriginalPlayCall = OffenseCall::PuntDeep;
    s.calls.BallCarrier = 13;
    s.lastPlay.PuntResult = test::PuntOf(result);
    s.lastPlay.PuntDistance = distance;
    s.lastPlay.PuntReturnYards = returnYards;
    s.lastPlay.ReturnerName = "Returner";
    s.teamSlots.PlayerStats(StatKind::RealLife, 2, 13).PuntReturns = 20;
  }
};

TEST_F(KickNarrationTest, PuntWithAFairCatch) {
  Down(4, 8, 70);
  Punt("FC", 45, 0);
  s.calls.ReturnTeamCall = ReturnCall::FairCatch;
  Start();
  d(2, 3);                      // no wind remark
  d(5, 10)(2, 30);              // the snap, a good one
  d(50, 100);                   // no rush
  d(8, 10);                     // "here's the kick"
  d(2, 4)(1, 15);               // not tipped
  d(1, 7)(1, 7)(1, 10)(1, 10);  // ".." and no more
  d(5, 10)(8, 10);              // hang time
  d(5, 5)(2, 10);               // the signal; they will not let it roll
  d(2, 5)(2, 20)(1, 10);        // the catch, no muff
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(),
            (Lines{"Punter back in punt formation", "the snap from Snapper", "here's the kick", "..", "good hang time",
                   "..", "Returner signals for a fair catch", "he makes the catch at the 25"}));
  EXPECT_EQ(SoundCodes(), (Codes{0, 0, kSoundKick, 0, 0, 0, 0, kSoundWhistle}));
  EXPECT_EQ(BallSpots(), (Codes{0, 0, 52, 25, 0, 0, 0, 0}));
  EXPECT_EQ(InAirFlags(), (Codes{0, 0, 1, 1, 1, 0, 1, 1}));
  EXPECT_EQ(n.MeasurementPhrase, "");  // no scene on a kick
}

TEST_F(KickNarrationTest, FairCatchTurnedIntoLettingItRoll) {
  s.setup.Settings.ShortPlayByPlay = 1;
  Down(4, 8, 70);
  Punt("FC", 45, 0);
  Start();
  d(1, 5)(1, 10);  // the signal, then let it roll
  d(6, 10);        // "they'll let it roll"
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"Punter kicks", "Returner calls for a fair catch", "they'll let it roll"}));
  EXPECT_EQ(s.calls.ReturnTeamCall, ReturnCall::LetRoll);
}

TEST_F(KickNarrationTest, ShortPlayByPlayReturnedPunt) {
  s.setup.Settings.ShortPlayByPlay = 1;
  Down(4, 3, 60);
  Punt("RET", 40, 0);
  s.lastPlay.Tackler = 5;
  s.lastPlay.TacklerName = "Lb";
  Start();
  d(2, 5);           // block sound on the kick line
  d(7, 10);          // "Returner catches it at the 20"
  d(2, 50)(2, 10);   // the tackle: ordinary
  d(2, 300)(1, 30);  // "tackled by"
  d(1, 10);          // no "!"
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(),
            (Lines{"Punter kicks", "Returner catches it at the 20", "tackled by Lb", "nothing on the return"}));
  // The catch line takes the tackle sound before the tackle line is added.
  EXPECT_EQ(SoundCodes(), (Codes{kSoundLongBlock, kSoundTackle, kSoundTackle, kSoundWhistle}));
}

TEST_F(KickNarrationTest, BlockedPuntIsRushedAndEndsWithTheKickSound) {
  Down(4, 12, 85);
  Punt("BK", -8, 0);
  s.lastPlay.PlayYards = -8;
  Start();
  d(2, 3)(5, 10)(2, 5);  // no wind; the snap; no bad snap
  d(99, 100)(3, 10);     // the rush, certain on a block
  d(7, 10)(2, 3);        // have to hurry
  d(2, 4)(1, 15);        // (no tip on a block)
  d(1, 10);              // "it's blocked!"
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"Punter back in punt formation", "the snap from Snapper", "heavy rush", "have to hurry",
                                "it's blocked!"}));
  EXPECT_EQ(SoundCodes(), (Codes{0, 0, 0, kSoundKick, kSoundWhistle}));
  EXPECT_EQ(InAirFlags(), (Codes{0, 0, 0, 1, 0}));
  EXPECT_EQ(BallSpots()[3], 93);  // the ball comes down behind the kicker
}

TEST_F(KickNarrationTest, BlockedFieldGoal) {
  s.situation.PlayCallMode = PlayPhase::FieldGoalReturn;
  s.situation.Quarter = 2;
  s.calls.PlayKind = 4;
  s.calls.PlayCall = s.lastPlay.OriginalPlayCall = OffenseCall::FieldGoal;
  Down(4, 6, 25);
  s.lastPlay.FieldGoalResult = FieldGoal::Blocked;
  s.flow.FieldGoalDistance = 42;
  s.teamSlots.SlotTeams[1].BaseYear = 1990;
  Start();
  d(1, 3);               // the holder is named
  d(1, 10);              // no wind
  d(1, 2)(1, 20)(1, 3);  // neither a chip shot nor a long one
  d(3, 3);               // no good snap told
  d(1, 3)(1, 10);        // "Snapper with the snap"
  d(2, 30)(2, 7);        // no bad snap
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"42 yard attempt for Kicker", "Holder to hold", "this will give them the lead",
                                "Snapper with the snap", "Blocked!"}));
  EXPECT_EQ(SoundCodes(), (Codes{0, 0, 0, kSoundKick, 0}));
  EXPECT_EQ(s.situation.GameSecondsLeft, 999);
}

TEST_F(KickNarrationTest, ModernSideWithUnmarkedSpecialistsAndAGameWinner) {
  // The home team of a recent season kicks a 52-yarder, tied with 20 seconds left.
  s.situation.OffenseSlot = 2;
  s.situation.DefenseSlot = 1;
  s.situation.PlayCallMode = PlayPhase::FieldGoalReturn;
  s.situation.Quarter = 4;
  s.situation.QuarterClock = 20;
  s.calls.PlayKind = 4;
  s.calls.PlayCall = s.lastPlay.OriginalPlayCall = OffenseCall::FieldGoal;
  Down(4, 10, 35);
  s.lastPlay.FieldGoalResult = FieldGoal::Good;
  s.flow.FieldGoalDistance = 52;
  s.teamSlots.SlotTeams[2].BaseYear = 2006;
  Start();
  d(2, 3);                      // the holder line comes anyway
  d(1, 10);                     // no wind
  d(2, 2);                      // no distance remark
  d(3, 3);                      // no good snap
  d(2, 3)(4, 10);               // the snap line comes anyway
  d(2, 30)(2, 2)(2, 20)(2, 7);  // a bad snap
  d(2, 30);                     // not low
  d(1, 15)(1, 15);              // three ".."
  d(1, 15)(60, 100);            // a long try, straight through
  d(1, 7);                      // "what a kick!"
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"52 yard attempt for Hkicker", "Returner to hold", "he'll try for a game winner",
                                "the snap from Hsnapper", "bad snap from Hsnapper!", "but he got the ball down",
                                "the kick is up", "..", "..", "..", "it's long enough", "it's good", "what a kick!"}));
  EXPECT_EQ(n.LineSoundCodes[6], kSoundKick);
  EXPECT_EQ(n.LineSoundCodes[13], kSoundCheer);
  EXPECT_EQ(s.situation.GameSecondsLeft, 20);
}

TEST_F(KickNarrationTest, MissedFieldGoalWithTheAnimatedFieldIsOneLine) {
  s.setup.Settings.ShortPlayByPlay = 1;
  s.setup.Settings.ShowVideo = 1;
  s.setup.Settings.FieldView = 1;
  s.situation.PlayCallMode = PlayPhase::FieldGoalReturn;
  s.calls.PlayKind = 4;
  s.calls.PlayCall = s.lastPlay.OriginalPlayCall = OffenseCall::FieldGoal;
  s.lastPlay.FieldGoalResult = FieldGoal::Missed;
  s.flow.FieldGoalDistance = 30;
  Start();
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"30 yard attempt for Kicker", "no good"}));
}

TEST_F(KickNarrationTest, KickoffReturnedForATouchdownByTheHomeTeam) {
  // The kickoff routine has told the kick; the home team fields it at its 5.
  s.situation.OffenseSlot = 2;
  s.situation.DefenseSlot = 1;
  s.situation.PlayCallMode = PlayPhase::KickReturn;
  s.calls.PlayKind = 5;
  s.calls.PlayCall = s.lastPlay.OriginalPlayCall = OffenseCall::KickDeep;
  s.calls.BallCarrier = 13;
  Down(1, 10, 95);
  s.lastPlay.PlayYards = 95;
  s.lastPlay.TouchdownFlag = true;
  n.PbpLineCount = 2;
  n.PlayTextLines[1] = "Kicker kicks it deep";
  n.PlayTextLines[2] = "Returner takes it at the 5";
  Start();
  d(1, 6)(1, 7)(1, 10)(2, 50)(1, 10);     // "he has a wedge in front"
  d(1, 3)(2, 2);                          // "the 20"
  d(1, 3)(1, 2)(1, 5);                    // "past the 25"
  d(1, 3)(2, 2)(1, 3)(2, 2)(1, 3)(2, 2);  // 30, 35, 40
  d(1, 5)(2, 5)(1, 15);                   // "he could go all the way", "he's gone"
  d(3, 3)(1, 20);                         // no suspense dots
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"Kicker kicks it deep", "Returner takes it at the 5", "he has a wedge in front",
                                "at the 15", "the 20", "past the 25", "the 30", "the 35", "the 40",
                                "he could go all the way", "he's gone", "Touchdown!"}));
  EXPECT_EQ(BallSpots(), (Codes{kNone, kNone, kNone, 85, 80, 75, 70, 65, 60, kNone, 21, kNone}));
  Codes sounds(12, 0);
  sounds[11] = kSoundCheer;
  EXPECT_EQ(SoundCodes(), sounds);
}

TEST_F(KickNarrationTest, ShortKickoffReturnGetsTheSpotAndTheYards) {
  s.setup.Settings.ShortPlayByPlay = 1;
  s.situation.PlayCallMode = PlayPhase::KickReturn;
  s.calls.PlayKind = 5;
  s.calls.PlayCall = OffenseCall::KickDeep;
  Down(1, 10, 92);
  s.lastPlay.PlayYards = 22;
  s.lastPlay.Tackler = 7;
  s.lastPlay.TacklerName = "Sam";
  n.PbpLineCount = 1;
  n.PlayTextLines[1] = "Returner at the 8";
  Start();
  d(2, 500);                       // no stepped-out scare
  d(2, 50)(2, 10)(2, 300)(2, 30);  // "tackled by Sam"
  d(3, 3)(1, 20);                  // no suspense
  d(1, 20)(1, 20)(2, 3);           // no praise, no saving tackle; "return of"
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"Returner at the 8", "tackled by Sam at the 30", "return of 22"}));
  EXPECT_EQ(n.LineSoundCodes[2], kSoundTackle);
  EXPECT_EQ(n.LineSoundCodes[3], kSoundWhistle);
}

}  // namespace
}  // namespace tolvane
