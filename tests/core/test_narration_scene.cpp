// The lines before the snap (down and distance, clock, score, formation, blitz and its
// pickup, drive), the milestone lines after a play, and many random plays narrated from
// start to finish without an empty line or a line past the hand-off's end.
#include <gtest/gtest.h>

#include <random>

#include "support/narration_fixture.hpp"
#include "support/pass_letters.hpp"
#include "support/kick_words.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

using Lines = std::vector<std::string>;
using CodeList = std::vector<int>;
// Stands in the expected ball spots for a line that has no spot of its own.
constexpr int kNone = 999;

// The narration fixture is a base class, so its state s exists before d is built on the state's
// generator. Tests set up the situation, script the draws in the order the narration asks for
// them, and only then build the text. Adding, dropping or moving a draw in the narration code
// therefore shifts every scripted pair after it.
struct SceneTest : ::testing::Test, test::NarrationFixture {
  test::ScriptedDraws d{s.rng};
  // Scripts the draws that come before a play's own lines. It belongs ahead of the test's other
  // draws. The milestone tests leave it out because they call AddMilestoneCommentary directly.
  void Start() {
    d(1, 5)(1, 7);
    d.Phrases();
  }
};

TEST_F(SceneTest, LateInTheGameWithTheClockTheScoreAndTheDrive) {
  s.situation.Quarter = 4;
  // 130 seconds are told as "2:10 left in the game".
  s.situation.QuarterClock = 130;
  // Slot 1 has the ball, so the margin is 10 - 14 = -4. The text turns the sign into "trailing by
  // 4", while ScoreMargin keeps it.
  s.situation.ScoreBySlot[1] = 10;
  s.situation.ScoreBySlot[2] = 14;
  s.situation.DrivePlays = 8;
  s.situation.DriveYards = 45;
  // 245 seconds are 4 minutes and 5 seconds, told with a padded second as "4:05 off the clock".
  s.situation.DriveSeconds = 245;
  Down(3, 7, 35);
  RunPlay("QBKNEEL", 6, 0, 0);
  Start();
  d(6, 10);                                      // "3rd and 7 from the 35"
  d(800, 800)(1, 7)(1, 300)(2, 3)(3, 10)(1, 2);  // "2:10 left in the game"
  d(1, 4)(2, 7)(1, 3)(6, 10);                    // "Bears trailing by 4"
  d(2, 20)(2, 3);
  d(1, 3)(1, 5)(1, 10)(5, 10);  // the drive so far
  d(1, 200)(2, 3)(2, 100);
  d(2, 3);                                // the kneel, no remark
  d(5, 10)(30, 30)(10, 10)(3, 3)(5, 10);  // "no gain"
  d(2, 2500);
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  // Comparing the text alone would not show a scripted draw that was never asked for, so the
  // script is checked as well.
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"3rd and 7 from the 35", "2:10 left in the game", "Bears trailing by 4",
                                "8 play 45 yard drive", "4:05 off the clock", "Passer kneels down", "no gain"}));
  EXPECT_EQ(s.situation.ScoreMargin, -4);
}

TEST_F(SceneTest, BlitzPickedUpOnAReadScreen) {
  // The number of blitzers is stored apart from the flags that mark them, so both are set: 2 here,
  // and players 5 and 6 flagged, told as "Mike and Will".
  s.calls.BlitzerCount = 2;
  s.calls.BlitzingPlayers[5] = 1;
  s.calls.BlitzingPlayers[6] = 1;
  s.calls.ShotgunOption = true;
  s.calls.MotionOption = true;
  // The keyed player is also the screen's target, which sets up the closing "they read that
  // screen".
  s.calls.KeyedPlayer = 1;
  s.teamSlots.Players(1, 2).PassBlock = 8;
  s.teamSlots.Players(1, 2).RunBlock = 8;
  PassPlay("SCREEN", "", "X", 1, 0);
  Start();
  d(6, 10)(500, 500)(2, 10)(5, 10)(4, 4)(2, 3)(5, 5);
  d(3, 10);                      // "Passer from the shotgun"
  d(3, 3);                       // "on the blitz"
  d(1, 10)(1, 3)(3, 10)(4, 10);  // the back picks it up; told as the team's
  d(2, 20)(2, 3)(2, 3)(1, 5)(200, 200)(2, 3)(2, 100);
  d(2, 5)(2, 10);                    // block sound, no fooled linebackers
  d(1, 6)(3, 3)(4, 10)(1, 7)(2, 3);  // a deep drop
  d(2, 20)(1, 200)(2, 200);
  d(2, 20)(1, 10)(2, 5)(2, 7);  // not described as covered, no praise
  d(1, 10);                     // the throw wording, replaced on a screen
  d(2, 3)(1, 20)(1, 100)(2, 10)(1, 10)(1, 10)(1, 10);
  d(2, 3)(2, 2)(30, 30);  // named
  d(1, 10);               // "screen to"
  d(30, 30)(2, 5);        // no coverage line
  d(2, 3)(7, 7)(3, 3)(12, 12)(2, 5)(2, 10)(2, 10)(2, 10)(1, 10);
  d(5, 10)(2, 100);        // "incomplete"
  d(1, 3)(2, 2)(2, 1500);  // they read it
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(),
            (Lines{"1st and 10 from the 20", "Passer from the shotgun", "man in motion", "Mike and Will on the blitz",
                   "well blocked by Boston", "Passer fades deep in the pocket", "screen to Runner", "incomplete",
                   "they read that screen"}));
  // Sounds and ball spots run parallel to the nine text lines. The block sound sits on the fifth,
  // "well blocked by Boston", and the whistle on the last.
  EXPECT_EQ(SoundCodes(), (CodeList{0, 0, 0, 0, kSoundLongBlock, 0, 0, 0, kSoundWhistle}));
  // Only the sixth line, the quarterback's drop, moves the ball.
  EXPECT_EQ(BallSpots(), (CodeList{kNone, kNone, kNone, kNone, kNone, 86, kNone, kNone, kNone}));
  EXPECT_EQ(s.calls.PassRoute, Route::None);
}

TEST_F(SceneTest, OffsideAndAFreePlay) {
  s.calls.DefenseJumpedOffside = true;
  // No player is flagged as blitzing here. With five blitzers the expected line is "All out
  // BLITZ!", which names nobody.
  s.calls.BlitzerCount = 5;
  // The outcome K is a sack, and the -2 yards come out as "Loss of 2".
  PassPlay("MEDIUM", "SLANT", "K", 3, -2);
  s.lastPlay.SackerName = "Rusher";
  Start();
  d(6, 10)(500, 500)(2, 10)(5, 10)(4, 4)(2, 3)(5, 5);
  d(1, 10)(3, 10);  // Denver jumped; a free play
  d(1, 10);         // "All out BLITZ!"
  d(2, 20)(2, 3)(2, 3)(1, 5)(200, 200)(2, 3)(2, 100);
  d(2, 5)(2, 10)(1, 6)(1, 3)(1, 200)(2, 200);
  d(30, 100)(2, 10)(2, 30)(2, 30);
  d(5, 10)(1, 30)(10, 10)(1, 3)(2, 10)(2, 2500);
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"1st and 10 from the 20", "Denver jumped", "a free play for Passer", "All out BLITZ!",
                                "Passer fades back to pass", "sacked by Rusher", "Loss of 2"}));
  // Lines count from 1, so 2 points at "Denver jumped", right after the down and distance.
  EXPECT_EQ(n.OffsideLine, 2);
}

TEST_F(SceneTest, ShortPlayByPlayHasNoScene) {
  s.setup.Settings.ShortPlayByPlay = 1;
  // The shotgun and the blitz would each add a line to the full narration. Setting them shows that
  // the short form drops them, since its first line is already the handoff.
  s.calls.ShotgunOption = true;
  s.calls.BlitzerCount = 1;
  s.calls.BlitzingPlayers[5] = 1;
  RunPlay("STRETCH", 1, 3, 5);
  Start();
  d(1, 10)(1, 2);  // the handoff, no lead block on a stretch
  // The script is not verified afterwards, so this test pins only the first line and the
  // measurement phrase, not the number of draws.
  BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
  EXPECT_EQ(TextLines().front(), "Passer gives to Runner");
  EXPECT_EQ(n.MeasurementPhrase, "they'll need to measure it");
}

// ---- milestones ---------------------------------------------------------------------

struct MilestoneLinesTest : SceneTest {
  // These lines hold the totals before the play being told. The commentary adds the play itself,
  // so a test sets up values one play short of the milestone.
  StatLineRecord& Game(int slot, int player) { return s.teamSlots.PlayerStats(StatKind::Game, slot, player); }
  StatLineRecord& Season(int slot, int player) { return s.teamSlots.PlayerStats(StatKind::Season, slot, player); }
};

TEST_F(MilestoneLinesTest, RunnerPassesAHundredYardsOnHisThirtiethCarry) {
  RunPlay("DIVE", 1, 7, 3);
  s.lastPlay.BallCarrierName = "Runner";
  // 95 yards plus the 7 of this run make 102, which passes a hundred. The 29 earlier carries make
  // this the 30th.
  Game(1, 1).RushYards = 95;
  Game(1, 1).RushAttempts = 29;
  // Season totals leave out today's game, as the sack test below shows. The runner already stood
  // at 990 + 95 = 1085 before this carry, so no season mark falls on this play.
  Season(1, 1).RushYards = 990;
  d(2, 4)(2, 4)(2, 4);
  AddMilestoneCommentary(s, s.rules, s.setup.Settings, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"102 yards today for Runner", "30 carries, 102 yards for Runner"}));

  // A carry for no gain gets no carries line.
  StartPlayLines(n);
  RunPlay("DIVE", 1, 0, 3);
  // The attempts still stand at 29, so this is a 30th carry again. Only the missing gain keeps the
  // carries line away, and 50 + 0 yards reach no new hundred.
  Game(1, 1).RushYards = 50;
  d(1, 4)(1, 4)(1, 4);
  AddMilestoneCommentary(s, s.rules, s.setup.Settings, s.rng);
  EXPECT_EQ(n.PbpLineCount, 0);
}

TEST_F(MilestoneLinesTest, SecondSackOfTheGame) {
  PassPlay("LONG", "FLY", "K", 3, -6);
  s.lastPlay.Sacker = 1;
  Game(2, 1).Sacks = 1;
  // The season number adds three parts: 7 before today, 1 earlier in this game and this one, which
  // gives "sack number 9".
  Season(2, 1).Sacks = 7;
  d(1, 10)(2, 3);
  AddMilestoneCommentary(s, s.rules, s.setup.Settings, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"the 2nd sack of the game for Rusher", "sack number 9 for Rusher"}));
}

TEST_F(MilestoneLinesTest, ATerribleDayAndAFirstInterception) {
  PassPlay("LONG", "FLY", "I", 3, 0);
  n.PasserName = "Passer";
  s.lastPlay.Interceptor = 10;
  Game(1, 6).PassAttempts = 32;
  Game(1, 6).PassCompletions = 14;
  // 2 earlier interceptions and this one give "3 picks today". The throw also raises his attempts
  // to 33, with completions still at 14.
  Game(1, 6).InterceptionsThrown = 2;
  Season(1, 6).PassAttempts = 120;
  Game(2, 10).Interceptions = 1;
  // 3 before today, 1 earlier in this game and this one make "interception number 5".
  Season(2, 10).Interceptions = 3;
  d(4, 4);
  AddMilestoneCommentary(s, s.rules, s.setup.Settings, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"Passer is having a terrible day!", "he's thrown 3 picks today",
                                "the 2nd pick of the game for Safety!", "interception number 5 for Safety",
                                "that's the first int for Passer!"}));
}

TEST_F(MilestoneLinesTest, BombRecord) {
  PassPlay("BOMB", "FLY", "C", 3, 45);
  n.PasserName = "Passer";
  s.lastPlay.BallCarrierName = "Wideout";
  // Index 5 of the splits is the bomb. This completion raises 2 of 3 to "3 for 4 on bombs!",
  // counted over the season line.
  s.teamSlots.PassSplits(StatKind::Season, 1, 6).Attempts[5] = 3;
  s.teamSlots.PassSplits(StatKind::Season, 1, 6).Completions[5] = 2;
  d(2, 3)(1, 10)(2, 2);
  AddMilestoneCommentary(s, s.rules, s.setup.Settings, s.rng);
  d.Verify();
  EXPECT_EQ(TextLines(), (Lines{"Passer is 3 for 4 on bombs!"}));
}

// ---- many random plays --------------------------------------------------------------

template <class T>
const T& OneOf(std::mt19937& g, const std::vector<T>& items) {
  // Both bounds are inclusive, hence size() - 1. The list must not be empty, or the unsigned
  // subtraction wraps around. The result refers into the list, so a caller passing a temporary
  // vector has to copy it within the same statement, as the calls below do.
  return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(g)];
}

// Builds 6000 random situations, many of them unlikely in a real game, and checks the shape of the
// narration rather than its wording. The situations come from g and the narration's choices from
// s.rng. Both have fixed seeds, so the play number in a failure message leads back to the same
// play on the same standard library.
TEST_F(SceneTest, RandomPlaysNeverLeaveAnEmptyLineOrRunPastTheLines) {
  std::mt19937 g(20240611);
  // Both ends can be drawn, so yes(30) below holds for 30 of the 100 equally likely values.
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
  auto yes = [&](int percent) { return pick(1, 100) <= percent; };
  const std::vector<std::string> runs = {
      "DIVE",       "DRAW",       "TRAP",    "OFFTACKLE",      "SWEEP",          "PITCH",     "STRETCH",
      "BOOTLEG",    "ENDAROUND",  "REVERSE", "OVERTOP",        "QBKNEEL",        "DELAYDRAW", "DOUBLEREV",
      "DIRECTSNAP", "TAKESAFETY", "BUSTED",  "BUSTEDL",        "BADSNAP",        "SCRAMBLE",  "WRONGWAY",
      "FAKERUN",    "FAKERUN-HOLDER", "FAKERUN-KICKER", "FUMBLEPUNT"};
  const std::vector<std::string> passes = {
      "SCREEN", "SHORT",      "MEDIUM",    "LONG",     "BOMB",      "HAILMARY", "FLEAFLKR", "HOOK&LAD",       "RBPASS",
      "WRPASS", "DOUBLEPASS", "SECONDARY", "DEFLECTL", "DEFLECTQB", "ODDPASS",  "FAKEPASS", "FAKEPASS-HOLDER"};
  const std::vector<std::string> routes = {"",     "SLANT", "CROSS",   "OUT",  "IN",       "FLY",    "FLAT",  "HITCH",
                                           "POST", "SEAM",  "ISOLATE", "FADE", "STRAIGHT", "LADDER", "SHOVEL"};
  // Repeated entries are weights: a pass is caught in 3 of 7 draws and falls incomplete in 2 of 7.
  const std::vector<std::string> outcomes = {"C", "C", "C", "X", "X", "I", "K"};
  const std::vector<std::string> punts = {"RET", "RET", "FC", "TB", "OB", "BK", "F"};
  const std::vector<std::string> goals = {"G", "G", "M", "BK"};
  const std::vector<std::string> winds = {"Calm", "0-5", "5-15", "10-20", "15-25", "20-30", "30-40", "40+", "Dome"};
  const std::vector<std::string> weathers = {"None",       "Dome",       "Light Rain", "Rain",
                                             "Heavy Rain", "Light Snow", "Snow",       "Heavy Snow"};
  const std::vector<DefensivePlay> defenses = {
      DefensivePlay::Basic,    DefensivePlay::Key,  DefensivePlay::Double,  DefensivePlay::Run,
      DefensivePlay::RunStuff, DefensivePlay::Pass, DefensivePlay::Prevent, DefensivePlay::GoalLine};
  s.rng.Seed(99);

  for (int play = 0; play < 6000; ++play) {
    // The last play, the calls and the lines start empty each time. Without this, blitz flags,
    // fumbles or text from an earlier play would leak into the next one.
    s.lastPlay = LastPlay{};
    s.calls = Calls{};
    StartPlayLines(n);
    s.setup.Settings.ShortPlayByPlay = yes(20) ? 1 : 0;
    s.setup.Settings.FieldView = yes(30) ? 1 : 0;
    s.setup.Settings.ShowVideo = yes(50) ? 1 : 0;
    s.weather.WindText = OneOf(g, winds);
    s.weather.WeatherText = OneOf(g, weathers);
    s.weather.FieldConditionFactor = yes(30) ? -1 : 0;
    s.situation.WindSign = yes(50) ? WindSide::AtBack : WindSide::Against;
    s.situation.OffenseSlot = yes(50) ? 1 : 2;
    // Turns slot 1 into 2 and slot 2 into 1.
    s.situation.DefenseSlot = 3 - s.situation.OffenseSlot;
    s.situation.Quarter = pick(1, 6);
    s.situation.QuarterClock = pick(0, 900);
    s.situation.GameSecondsLeft = pick(0, 3600);
    s.situation.ScoreBySlot[1] = pick(0, 40);
    s.situation.ScoreBySlot[2] = pick(0, 40);
    s.situation.DrivePlays = pick(0, 15);
    s.situation.DriveYards = pick(-10, 99);
    s.situation.DriveSeconds = pick(0, 600);
    s.situation.SpecialFormation = pick(0, 5);
    s.flow.WideReceiverCount = pick(1, 4);
    s.situation.OffenseLineupNumber = pick(1, 7);
    s.situation.DefenseLineupNumber = pick(1, 7);
    s.situation.TryState = yes(5) ? Try::TwoPoint : Try::None;
    const int toGoal = s.situation.TryState == Try::None ? pick(1, 99) : 2;
    // The distance to gain may not reach past the goal line: 8 yards from the goal, a draw of 14
    // becomes 8. A two-point try is always set 2 yards out.
    Down(pick(1, 4), std::min(toGoal, pick(0, 25)), toGoal);
    s.calls.DefenseCall = OneOf(g, defenses);
    s.calls.CoverageType = yes(50) ? Coverage::Man : Coverage::Zone;
    s.calls.RunSide = yes(50) ? FieldSide::Left : FieldSide::Right;
    s.calls.ShotgunOption = yes(20);
    s.calls.MotionOption = yes(20);
    s.calls.PlayFakeOption = yes(20);
    s.calls.RolloutOption = yes(10);
    s.calls.RunCounterOption = yes(10);
    s.calls.RunSafeOption = yes(10);
    s.calls.QbOptionPlay = yes(5);
    s.calls.HeadOutOfBoundsOption = yes(20);
    s.calls.BadSnapOdds = pick(0, 3) == 0 ? 10 : 150;
    s.calls.DefenseJumpedOffside = yes(5);
    s.flow.LeadBlocker = pick(0, 3);
    s.calls.KeyedPlayer = pick(0, 6);
    s.calls.DoubledReceivers[1] = pick(0, 6);
    s.calls.TripleCoveredReceiver = yes(5) ? pick(1, 6) : 0;
    s.calls.RbWideFlags[1] = yes(10);
    s.calls.RbWidePlayers[1] = 1;
    s.calls.BlitzerCount = yes(70) ? 0 : pick(1, 6);
    // The same player can be drawn twice, so fewer players may be flagged than BlitzerCount says.
    // The narration has to cope with that mismatch too.
    for (int i = 0; i < s.calls.BlitzerCount; ++i) s.calls.BlitzingPlayers[pick(1, 11)] = 1;
    for (int p = 1; p <= 11; ++p) s.calls.CoverageAssignments[p] = pick(0, 11);
    // The gain is capped at the goal line, so the touchdown flag below is set exactly when the
    // play reaches it.
    s.lastPlay.PlayYards = pick(-20, std::max(0, toGoal));
    s.lastPlay.TouchdownFlag = s.lastPlay.PlayYards >= toGoal;
    s.lastPlay.SafetyFlag = yes(3);
    s.lastPlay.FumbleResult =
        yes(90) ? Fumble::None : OneOf(g, std::vector<Fumble>{Fumble::Loose, Fumble::Kept, Fumble::Lost});
    s.lastPlay.OutOfBounds = yes(15);
    s.lastPlay.PitchFumbled = yes(3);
    s.lastPlay.DroppedPass = yes(10);
    s.lastPlay.PassThrownAway = yes(5);
    s.lastPlay.PassBrokenUp = yes(10);
    s.lastPlay.PassTippedAtLine = yes(5);
    s.lastPlay.PassRushPressure = yes(30);
    s.lastPlay.PasserHurried = yes(50);
    s.lastPlay.AudibleCalled = yes(5);
    s.lastPlay.QuarterbackAudible = yes(3);
    s.lastPlay.Tackler = pick(0, 11);
    // Tacklers count from 1 and the name table from 0. Tackler 0 means nobody and must not index
    // the table, so it gets an empty name.
    s.lastPlay.TacklerName = s.lastPlay.Tackler ? kHomeNames[s.lastPlay.Tackler - 1] : "";
    s.lastPlay.AssistTacklerName = "Will";
    s.lastPlay.SackerName = "Rusher";
    s.lastPlay.InterceptorName = "Safety";
    s.lastPlay.PassDefenderName = "Corner";
    s.lastPlay.HurryingRusherName = "End";
    s.lastPlay.DeflectingRusherName = "Nose";
    s.lastPlay.AirYards = pick(-3, 50);
    s.lastPlay.YardsAfterCatch = pick(0, 40);
    s.lastPlay.InterceptionSpot = pick(0, 60);
    s.lastPlay.InterceptionReturnYards = pick(0, 100);
    s.lastPlay.ReturnerName = "Returner";
    s.lastPlay.PuntBouncedBack = yes(5);
    // The range runs from 0, nobody, to numbers beyond the eleven players on the field, so the
    // narration also meets odd carriers.
    s.calls.BallCarrier = pick(0, 15);
    s.calls.Passer = yes(90) ? 6 : pick(0, 15);
    s.calls.LateralReceiver = pick(0, 5);

    // A two-point try can only be a run or a pass, so the kicking kinds are left out for it.
    const int kind = s.situation.TryState == Try::None ? pick(1, 5) : pick(1, 2);
    s.calls.PlayKind = kind;
    s.situation.PlayCallMode = PlayPhase::Defense;
    if (kind == 1) {
      s.calls.PlayCall = test::CallOf(OneOf(g, runs));
      // In about one play of five the original call is drawn anew, so the play told can differ
      // from the one called.
      s.lastPlay.OriginalPlayCall = yes(80) ? s.calls.PlayCall : test::CallOf(OneOf(g, runs));
    } else if (kind == 2) {
      s.calls.PlayCall = test::CallOf(OneOf(g, passes));
      s.lastPlay.OriginalPlayCall = yes(80) ? s.calls.PlayCall : test::CallOf(OneOf(g, passes));
      s.calls.PassRoute = test::RouteOf(OneOf(g, routes));
      s.lastPlay.PassOutcome = test::PassOf(OneOf(g, outcomes));
    } else if (kind == 3) {
      s.situation.PlayCallMode = PlayPhase::PuntReturn;
      s.calls.PlayCall = OffenseCall::PuntDeep;
      s.lastPlay.PuntResult = test::PuntOf(OneOf(g, punts));
      // A blocked punt gets a negative distance, from -1 to -10. Every other result travels 10 to
      // 70 yards.
      s.lastPlay.PuntDistance = s.lastPlay.PuntResult == Punt::Blocked ? -pick(1, 10) : pick(10, 70);
      s.lastPlay.PuntReturnYards = pick(-5, 60);
      s.calls.ReturnTeamCall =
          OneOf(g, std::vector<ReturnCall>{ReturnCall::Return, ReturnCall::Block, ReturnCall::FairCatch, ReturnCall::LetRoll});
      s.lastPlay.FlagOnPlay = yes(10);
    } else if (kind == 4) {
      s.situation.PlayCallMode = PlayPhase::FieldGoalReturn;
      s.calls.PlayCall = OffenseCall::FieldGoal;
      s.lastPlay.FieldGoalResult = test::FieldGoalOf(OneOf(g, goals));
      // The kick is 17 yards longer than the way to the goal line, so 30 yards out makes a 47-yard
      // try.
      s.flow.FieldGoalDistance = toGoal + 17;
      s.teamSlots.SlotTeams[s.situation.OffenseSlot].BaseYear = yes(50) ? 2005 : 1985;
    } else {
      s.situation.PlayCallMode = PlayPhase::KickReturn;
      s.calls.PlayCall = OffenseCall::KickDeep;
      // A kickoff replaces the spot drawn earlier, and 109 lies behind the receiving team's own
      // goal line. Yards and touchdown were worked out from the old spot, so both are set again
      // below.
      Down(1, 10, pick(60, 109));
      s.lastPlay.PlayYards = pick(0, s.situation.YardsToGoal);
      s.lastPlay.TouchdownFlag = s.lastPlay.PlayYards >= s.situation.YardsToGoal;
      n.PbpLineCount = 1;
      n.PlayTextLines[1] = "Hkicker kicks off";
    }

    BuildPlayDescription(s, s.rules, s.setup.Settings, s.phrases, s.rng);
    // A short play-by-play of a ball tipped at the line may have no line at all.
    ASSERT_GE(n.PbpLineCount, 0) << "play " << play;
    // The count is checked before the loop uses it as an index limit, so a failure stops here
    // instead of reading past the lines.
    ASSERT_LE(n.PbpLineCount, kPbpLineCapacity) << "play " << play;
    for (int i = 1; i <= n.PbpLineCount; ++i)
      ASSERT_FALSE(n.PlayTextLines[i].empty()) << "play " << play << " kind " << kind << " call " << s.calls.PlayCall
                                               << " line " << i << " of " << n.PbpLineCount;
    // This loop covers slot 0 and the unused slots as well, so a stray sound code beyond the last
    // line is also caught.
    for (int i = 0; i <= kPbpLineCapacity; ++i) ASSERT_LE(n.LineSoundCodes[i], kSoundWhistle);
    // Milestones are tried only after runs and passes without a fumble. They append to the same
    // lines, so the capacity is checked once more.
    if (kind <= 2 && s.lastPlay.FumbleResult == Fumble::None) {
      AddMilestoneCommentary(s, s.rules, s.setup.Settings, s.rng);
      ASSERT_LE(n.PbpLineCount, kPbpLineCapacity);
    }
  }
}

}  // namespace
}  // namespace tolvane
