// Booking scrimmage plays: game lines, splits, team counters, the log row's result, the
// score with its scoring lines and live reports.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>

#include "core/results/play_stats.hpp"
#include "support/play_fixture.hpp"
#include "support/pass_letters.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

// Players of the fixture.
constexpr int kRunner = 1, kReceiver = 3, kWideout = 4, kPasser = 6, kPunter = 12, kLateral = 14;
constexpr int kRusher = 1, kEnd = 2, kTackle = 3, kCorner = 8, kSafety = 10;

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

struct PlayStatsTest : ::testing::Test, test::PlayFixture {
  RushReceiveSplitsRecord& RushSplits(StatKind kind, int slot, int player) {
    return s.teamSlots.RushReceiveSplits(kind, slot, player);
  }
  PassSplitsRecord& PassSplitsOf(StatKind kind, int player) { return s.teamSlots.PassSplits(kind, 1, player); }
};

// A drive of the visitor: a run, a pass on second down, a pass on third down in the fourth
// quarter and a touchdown run.
TEST_F(PlayStatsTest, DriveGivesLogRowsGameLinesSplitsCountersAndScore) {
  // 1st and 10 on the own 20, 12:30 in the first quarter, a dive for 6.
  s.situation.DefenseLineupNumber = 3;
  Snap(1, 10, 80, 750);
  PutColumn(Row().OffensiveCall, "Dive");
  PutColumn(Row().DefensiveCall, "Basic");
  RunPlay("DIVE", kRunner, 6, kTackle);
  UpdatePlayStats(s);
  EXPECT_EQ(PlayLogRowText(Row()), "1 10 own20 12:30 " + Padded("VIS Runner 6", 25) + "B1 " + Padded("Dive", 21) +
                                       "Ni  Z  " + Padded("Basic", 21) + "      ");
  EXPECT_FALSE(s.lastPlay.FirstDownMade);

  // 2nd and 4 on the own 26: a short pass, 12 yards in the air, 20 in all.
  Snap(2, 4, 74, 720);
  PassPlay("SHORT", "C", kReceiver, 20);
  s.calls.PassRoute = Route::Slant;
  s.lastPlay.AirYards = 12;
  s.lastPlay.Tackler = kCorner;
  s.lastPlay.PasserHurried = true;
  s.lastPlay.HurryingRusher = kRusher;
  UpdatePlayStats(s);
  EXPECT_EQ(Row().ResultText, "VIS Quarter-Receiver 20");
  EXPECT_TRUE(s.lastPlay.FirstDownMade);

  // 3rd and 7 on the opponent's 40 with 3:05 left in the fourth quarter: a medium pass for 15.
  s.situation.DefenseLineupNumber = 4;
  s.calls.CoverageDepth = CoverDepth::VeryDeep;
  s.calls.PassSpread = Spread::Out;
  Snap(3, 7, 40, 185, 4);
  PassPlay("MEDIUM", "C", kWideout, 15);
  s.calls.PassRoute = Route::Post;
  s.lastPlay.AirYards = 15;
  s.lastPlay.Tackler = kSafety;
  UpdatePlayStats(s);
  EXPECT_EQ(Row().DownDistance, "3  7");
  EXPECT_EQ(Row().FieldPosition, "opp40");
  EXPECT_EQ(Row().ClockText, " 3:05");
  EXPECT_EQ(Row().DefensiveFormation, "Di vZo");
  EXPECT_EQ(Row().ResultText, "VIS Quarter-Wideout 15");

  // 1st and 10 on the opponent's 25: a sweep all the way.
  s.situation.DefenseLineupNumber = 6;
  s.calls.CoverageType = Coverage::Man;
  s.calls.CoverageDepth = CoverDepth::Tight;
  s.calls.PassSpread = Spread::Normal;
  Snap(1, 10, 25, 160, 4);
  RunPlay("SWEEP", kRunner, 25, kSafety);
  s.lastPlay.TouchdownFlag = true;
  UpdatePlayStats(s);
  EXPECT_EQ(Row().DefensiveFormation, "R1 tM");
  EXPECT_EQ(Row().ResultText, "VIS Runner 25/TD");
  EXPECT_EQ(Row().ScoreText, "");  // the try stamps the score

  EXPECT_EQ(s.stats.PlayLogCount, 5);

  // Runner: two carries, 31 yards, the long one a touchdown.
  const StatLineRecord& runner = Game(1, kRunner);
  EXPECT_EQ(runner.RushAttempts, 2);
  EXPECT_EQ(runner.RushYards, 31);
  EXPECT_EQ(runner.RushLong, 25);
  EXPECT_EQ(runner.Rushes10Plus, 1);
  EXPECT_EQ(runner.RushTouchdowns, 1);
  EXPECT_EQ(runner.Games, 1);

  const StatLineRecord& passer = Game(1, kPasser);
  EXPECT_EQ(passer.PassAttempts, 2);
  EXPECT_EQ(passer.PassCompletions, 2);
  EXPECT_EQ(passer.PassYards, 35);
  EXPECT_EQ(passer.PassLong, 20);
  EXPECT_EQ(passer.Passes25Plus, 0);

  const StatLineRecord& receiver = Game(1, kReceiver);
  EXPECT_EQ(receiver.Targets, 1);
  EXPECT_EQ(receiver.Receptions, 1);
  EXPECT_EQ(receiver.ReceivingYards, 20);
  EXPECT_EQ(receiver.RunAfterCatchYards, 8);
  EXPECT_EQ(receiver.ReceivingLong, 20);
  EXPECT_EQ(Game(1, kWideout).ReceivingYards, 15);
  EXPECT_EQ(Game(1, kWideout).RunAfterCatchYards, 0);

  // Defenders: no tackle on the touchdown run.
  EXPECT_EQ(Game(2, kTackle).Tackles, 1);
  EXPECT_EQ(Game(2, kCorner).Tackles, 1);
  EXPECT_EQ(Game(2, kSafety).Tackles, 1);
  EXPECT_EQ(Game(2, kRusher).Hurries, 1);
  EXPECT_EQ(Game(2, kRusher).Games, 1);

  // Splits, alike for the league season and this game.
  for (const StatKind kind : {StatKind::Season, StatKind::Game}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const RushReceiveSplitsRecord& run = RushSplits(kind, 1, kRunner);
    EXPECT_EQ(run.RushAttempts[1], 1);  // dive
    EXPECT_EQ(run.RushYards[1], 6);
    EXPECT_EQ(run.RushGains[1], 1);
    EXPECT_EQ(run.RushAttempts[5], 1);  // sweep
    EXPECT_EQ(run.RushYards[5], 25);
    EXPECT_EQ(run.RushTouchdowns[5], 1);
    EXPECT_EQ(run.RushAttempts[7], 0);

    const PassSplitsRecord& pass = PassSplitsOf(kind, kPasser);
    EXPECT_EQ(pass.Attempts[2], 1);  // short, second down, first quarter
    EXPECT_EQ(pass.Yards[2], 20);
    for (int column : {3, 7, 8}) {  // medium, third down, fourth quarter
      SCOPED_TRACE(column);
      EXPECT_EQ(pass.Attempts[column], 1);
      EXPECT_EQ(pass.Completions[column], 1);
      EXPECT_EQ(pass.Yards[column], 15);
      EXPECT_EQ(RushSplits(kind, 1, kWideout).Targets[column], 1);
      EXPECT_EQ(RushSplits(kind, 1, kWideout).Receptions[column], 1);
      EXPECT_EQ(RushSplits(kind, 1, kWideout).ReceivingYards[column], 15);
    }
    EXPECT_EQ(pass.Attempts[1] + pass.Attempts[4] + pass.Attempts[5] + pass.Attempts[6], 0);
    EXPECT_EQ(RushSplits(kind, 1, kReceiver).ReceivingYards[2], 20);
    EXPECT_EQ(RushSplits(kind, 1, kReceiver).Targets[7], 0);
  }

  // Team counters, score and scoring line.
  const GameStats& g = s.stats;
  EXPECT_EQ(g.RushAttemptsBySlot[1], 2);
  EXPECT_EQ(g.RushYardsBySlot[1], 31);
  EXPECT_EQ(g.RushingTouchdownsBySlot[1], 1);
  EXPECT_EQ(g.PassAttemptsBySlot[1], 2);
  EXPECT_EQ(g.PassCompletionsBySlot[1], 2);
  EXPECT_EQ(g.PassYardsBySlot[1], 35);
  EXPECT_EQ(g.TurnoversBySlot[1], 0);
  EXPECT_EQ(s.situation.DrivePlays, 4);
  EXPECT_EQ(s.situation.DriveYards, 66);
  EXPECT_EQ(s.situation.ScoreBySlot[1], 6);
  EXPECT_EQ(s.situation.ScoreBySlot[2], 0);
  EXPECT_EQ(s.situation.ScoreByQuarter(1, 4), 6);
  ASSERT_EQ(g.ScoringLineCount, 1);
  EXPECT_EQ(g.ScoringSummaryLines[1], "4 VIS TD Runner 25 run");
  EXPECT_EQ(g.LiveUpdateText, "VIS TD Runner 25 yd run");
  EXPECT_TRUE(reports.live.empty());  // the try sends the touchdown's report
  EXPECT_EQ(g.ScoreClockText, " 2:40");
}

TEST_F(PlayStatsTest, TouchdownPassCreditsPasserAndReceiverButNoTackle) {
  Snap(2, 8, 30, 400, 2);
  PassPlay("LONG", "C", kReceiver, 30);
  s.lastPlay.AirYards = 22;
  s.lastPlay.Tackler = kCorner;
  s.lastPlay.TouchdownFlag = true;
  UpdatePlayStats(s);
  EXPECT_EQ(Row().ResultText, "VIS Quarter-Receiver 30/T");  // cut at the column's 25 characters
  EXPECT_EQ(Game(1, kPasser).PassTouchdowns, 1);
  EXPECT_EQ(Game(1, kReceiver).ReceivingTouchdowns, 1);
  EXPECT_EQ(Game(1, kReceiver).Receptions25Plus, 1);
  EXPECT_EQ(Game(2, kCorner).Tackles, 0);
  EXPECT_EQ(s.stats.TouchdownPassesBySlot[1], 1);
  EXPECT_EQ(PassSplitsOf(StatKind::Game, kPasser).Touchdowns[4], 1);
  EXPECT_EQ(RushSplits(StatKind::Season, 1, kReceiver).ReceivingTouchdowns[4], 1);
  EXPECT_EQ(s.situation.ScoreByQuarter(1, 2), 6);
  EXPECT_EQ(s.stats.ScoringSummaryLines[1], "2 VIS TD Quarterback 30 pass to Receiverman");
  EXPECT_EQ(s.stats.LiveUpdateText, "VIS TD Quarterback 30 yd pass to Receiverman");
}

// A touchdown's scoring line and live report are joined from their pieces: a team code
// shorter than three characters is padded, a loss keeps its sign, an empty place gives no
// name, and a name longer than any roster holds comes out whole.
TEST_F(PlayStatsTest, TouchdownTextsJoinTheirPiecesWhateverTheirLengths) {
  struct Case {
    std::string code;
    int runner;
    std::string name;
    int yards;
    std::string line, live;
  };
  const std::string longName(150, 'L');
  const Case cases[] = {
      {"NY", kRunner, "Runner", 7, "1 NY  TD Runner 7 run", "NY  TD Runner 7 yd run"},
      {"VISITORS", kRunner, "  Runner  ", -2, "1 VIS TD Runner-2 run", "VIS TD Runner-2 yd run"},
      {"VIS", 0, "Runner", 3, "1 VIS TD  3 run", "VIS TD  3 yd run"},
      {"VIS", kRunner, longName, 12, "1 VIS TD " + longName + " 12 run", "VIS TD " + longName + " 12 yd run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    s.stats = GameStats{};
    s.teamSlots.SlotTeams[1].Abbreviation = c.code;
    s.teamSlots.PlayerLastNames(1, kRunner) = c.name;
    Snap(1, 10, c.yards, 600);
    RunPlay("DIVE", c.runner, c.yards, kEnd);
    s.lastPlay.TouchdownFlag = true;
    UpdatePlayStats(s);
    ASSERT_EQ(s.stats.ScoringLineCount, 1);
    EXPECT_EQ(s.stats.ScoringSummaryLines[1], c.line);
    EXPECT_EQ(s.stats.LiveUpdateText, c.live);
  }
}

struct SackCase {
  LeagueKind league;
  int rushAttempts, rushYards, teamRushAttempts, teamRushYards, sackYardsLost;
};

TEST_F(PlayStatsTest, SackIsARunByThePasserOnlyInCollege) {
  const SackCase cases[] = {{LeagueKind::Pro, 0, 0, 0, 0, 7}, {LeagueKind::College, 1, -7, 1, -7, 0}};
  for (const SackCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.league));
    test::PlayFixture f;
    f.s.rules.LeagueType = c.league;
    f.Snap(3, 6, 45, 300, 4);
    f.PassPlay("MEDIUM", "K", kWideout, -7);
    f.s.lastPlay.Sacker = kEnd;
    UpdatePlayStats(f.s);
    EXPECT_EQ(f.Row().ResultText, "VIS Sk-End -7");
    const StatLineRecord& passer = f.Game(1, kPasser);
    EXPECT_EQ(passer.TimesSacked, 1);
    EXPECT_EQ(passer.PassAttempts, 0);
    EXPECT_EQ(passer.RushAttempts, c.rushAttempts);
    EXPECT_EQ(passer.RushYards, c.rushYards);
    const StatLineRecord& sacker = f.Game(2, kEnd);
    EXPECT_EQ(sacker.Sacks, 1);
    EXPECT_EQ(sacker.SackYards, 7);
    EXPECT_EQ(sacker.Tackles, 1);
    EXPECT_EQ(f.s.stats.TimesSackedBySlot[1], 1);
    EXPECT_EQ(f.s.stats.RushAttemptsBySlot[1], c.teamRushAttempts);
    EXPECT_EQ(f.s.stats.RushYardsBySlot[1], c.teamRushYards);
    EXPECT_EQ(f.s.stats.SackYardsLostBySlot[1], c.sackYardsLost);
    EXPECT_EQ(f.s.stats.PassAttemptsBySlot[1], 0);
    for (int column : {3, 7, 8}) EXPECT_EQ(f.s.teamSlots.PassSplits(StatKind::Game, 1, kPasser).Sacks[column], 1);
    EXPECT_EQ(f.s.teamSlots.PassSplits(StatKind::Game, 1, kPasser).Attempts[3], 0);
    EXPECT_EQ(f.s.teamSlots.RushReceiveSplits(StatKind::Game, 1, kWideout).Targets[3], 0);
  }
}

TEST_F(PlayStatsTest, HookAndLateralNeverRaisesThePassersLong) {
  Game(1, kPasser).PassLong = 12;
  Snap(1, 10, 60, 500);
  PassPlay("HOOK&LAD", "C", kWideout, 34);
  s.lastPlay.AirYards = 9;
  s.lastPlay.Tackler = kSafety;
  UpdatePlayStats(s);
  EXPECT_EQ(Row().ResultText, "VIS Quarter-Wideout 34");
  const StatLineRecord& passer = Game(1, kPasser);
  EXPECT_EQ(passer.PassLong, 12);
  EXPECT_EQ(passer.PassYards, 34);
  EXPECT_EQ(passer.PassCompletions, 1);
  EXPECT_EQ(passer.Passes25Plus, 1);
  EXPECT_EQ(Game(1, kWideout).ReceivingLong, 34);
  EXPECT_EQ(Game(1, kWideout).RunAfterCatchYards, 25);
  EXPECT_EQ(PassSplitsOf(StatKind::Season, kPasser).Yards[6], 34);  // a call of its own: the misc column
  EXPECT_EQ(s.stats.PassYardsBySlot[1], 34);
}

TEST_F(PlayStatsTest, LadderGivesTheLateralManTheYardsAfterTheCatch) {
  Snap(1, 10, 60, 500);
  PassPlay("MEDIUM", "C", kReceiver, 28);
  s.calls.PassRoute = Route::Ladder;
  s.calls.LateralReceiver = kLateral;
  s.lastPlay.AirYards = 10;
  UpdatePlayStats(s);
  EXPECT_EQ(Game(1, kReceiver).ReceivingYards, 10);
  EXPECT_EQ(Game(1, kReceiver).Receptions, 1);
  EXPECT_EQ(Game(1, kLateral).ReceivingYards, 18);
  EXPECT_EQ(Game(1, kLateral).Receptions, 0);
  EXPECT_EQ(Game(1, kPasser).PassYards, 28);
}

TEST_F(PlayStatsTest, InterceptionReturnedForATouchdownScoresForTheDefence) {
  s.situation.DrivePlays = 3;
  s.situation.DriveYards = 20;
  Snap(2, 10, 55, 610);
  PassPlay("SHORT", "I", kReceiver, 0);
  s.calls.PassRoute = Route::Out;
  s.lastPlay.Interceptor = kCorner;
  s.lastPlay.InterceptionReturnYards = 45;
  s.lastPlay.TouchdownFlag = true;
  UpdatePlayStats(s);
  EXPECT_EQ(Row().ResultText, "VIS Quarter-INT-Corner/TD");
  EXPECT_TRUE(s.switches.RedrawLineups);
  EXPECT_EQ(Game(1, kPasser).PassAttempts, 1);
  EXPECT_EQ(Game(1, kPasser).InterceptionsThrown, 1);
  EXPECT_EQ(Game(1, kReceiver).Targets, 1);
  const StatLineRecord& corner = Game(2, kCorner);
  EXPECT_EQ(corner.Interceptions, 1);
  EXPECT_EQ(corner.InterceptionYards, 45);
  EXPECT_EQ(corner.InterceptionLong, 45);
  EXPECT_EQ(corner.InterceptionTouchdowns, 1);
  EXPECT_EQ(s.stats.PassAttemptsBySlot[1], 1);
  EXPECT_EQ(s.stats.InterceptionsThrownBySlot[1], 1);
  EXPECT_EQ(s.stats.TurnoversBySlot[1], 1);
  EXPECT_EQ(s.stats.InterceptionReturnYardsBySlot[2], 45);
  EXPECT_EQ(s.situation.DrivePlays, 0);
  EXPECT_EQ(s.situation.DriveYards, 0);
  EXPECT_EQ(s.situation.ScoreBySlot[2], 6);
  EXPECT_EQ(s.situation.ScoreByQuarter(2, 1), 6);
  EXPECT_EQ(s.stats.ScoringSummaryLines[1], "1 HOM TD Corner 45 interception return");
  EXPECT_EQ(s.stats.LiveUpdateText, "HOM TD Corner 45 Interception Return");
  EXPECT_EQ(PassSplitsOf(StatKind::Season, kPasser).Interceptions[2], 1);
  // The touchdown is the defence's: the slots stay for the down-and-distance routine.
  EXPECT_EQ(s.situation.OffenseSlot, 1);
}

TEST_F(PlayStatsTest, FumbleLostAndReturnedForATouchdownSwapsTheSlots) {
  s.situation.DrivePlays = 5;
  Snap(2, 6, 50, 420);
  RunPlay("OFFTACKLE", kRunner, 2, kEnd);
  s.lastPlay.FumbleResult = Fumble::Lost;
  s.lastPlay.FumbleRecoveredBy = kTackle;
  s.lastPlay.FumbleReturnYards = 52;
  s.lastPlay.TouchdownFlag = true;
  const std::uint64_t draws = s.rng.DrawCount();
  UpdatePlayStats(s);
  EXPECT_EQ(s.rng.DrawCount(), draws);  // the booking draws nothing
  EXPECT_EQ(Row().ResultText, "VIS Runner 2/TD/F");
  EXPECT_EQ(Game(1, kRunner).Fumbles, 1);
  EXPECT_EQ(Game(1, kRunner).RushTouchdowns, 0);
  EXPECT_EQ(Game(1, kRunner).RushYards, 2);
  EXPECT_EQ(Game(2, kEnd).ForcedFumbles, 1);
  EXPECT_EQ(Game(2, kEnd).Tackles, 0);
  EXPECT_EQ(Game(2, kTackle).FumblesRecovered, 1);
  EXPECT_EQ(Game(2, kTackle).FumbleTouchdowns, 1);
  EXPECT_EQ(s.stats.FumblesBySlot[1], 1);
  EXPECT_EQ(s.stats.TurnoversBySlot[1], 1);
  EXPECT_EQ(s.stats.RushingTouchdownsBySlot[1], 0);
  EXPECT_EQ(RushSplits(StatKind::Game, 1, kRunner).RushTouchdowns[4], 0);
  EXPECT_EQ(s.situation.ScoreBySlot[2], 6);
  EXPECT_EQ(s.situation.OffenseSlot, 2);
  EXPECT_EQ(s.situation.DefenseSlot, 1);
  EXPECT_EQ(s.situation.DrivePlays, 0);
  EXPECT_EQ(s.stats.ScoringSummaryLines[1], "1 HOM TD Tackle 52 yd  fumble recovery");
  EXPECT_EQ(s.stats.LiveUpdateText, "HOM TD Tackle fumble return");
}

TEST_F(PlayStatsTest, FumbleCreditsGoToTheRightPlayers) {
  // A fumbled pitch is the quarterback's; the offence kept it.
  Snap(1, 10, 70, 800);
  RunPlay("PITCH", kRunner, -3, kEnd);
  s.lastPlay.FumbleResult = Fumble::Kept;
  s.lastPlay.FumbleRecoveredBy = 2;
  s.lastPlay.PitchFumbled = true;
  UpdatePlayStats(s);
  EXPECT_EQ(Row().ResultText, "VIS Runner -3/F");
  EXPECT_EQ(Game(1, kRunner).Fumbles, 0);
  EXPECT_EQ(Game(1, kPasser).Fumbles, 1);
  EXPECT_EQ(Game(1, 2).FumblesRecovered, 1);
  EXPECT_EQ(Game(2, kEnd).Stuffs, 1);
  EXPECT_EQ(Game(2, kEnd).StuffYards, 3);
  EXPECT_EQ(Game(2, kEnd).ForcedFumbles, 1);
  EXPECT_EQ(s.stats.FumblesBySlot[1], 1);
  EXPECT_EQ(s.stats.TurnoversBySlot[1], 0);
  EXPECT_EQ(s.situation.OffenseSlot, 1);

  // A completion lost by the receiver; no touchdown, so the slots stay.
  Snap(2, 13, 73, 780);
  PassPlay("SHORT", "C", kReceiver, 6);
  s.lastPlay.FumbleResult = Fumble::Lost;
  s.lastPlay.FumbleRecoveredBy = kSafety;
  s.lastPlay.Tackler = kCorner;
  UpdatePlayStats(s);
  EXPECT_EQ(Game(1, kReceiver).Fumbles, 1);
  EXPECT_EQ(Game(2, kSafety).FumblesRecovered, 1);
  EXPECT_EQ(Game(2, kCorner).ForcedFumbles, 1);
  EXPECT_EQ(s.stats.TurnoversBySlot[1], 1);
  EXPECT_EQ(s.situation.OffenseSlot, 1);
  EXPECT_TRUE(s.switches.RedrawLineups);

  // The ladder's lateral man fumbles when the play went far enough.
  Snap(1, 10, 70, 760);
  PassPlay("MEDIUM", "C", kReceiver, 16);
  s.calls.PassRoute = Route::Ladder;
  s.calls.LateralReceiver = kLateral;
  s.lastPlay.FumbleResult = Fumble::Kept;
  s.lastPlay.FumbleRecoveredBy = kReceiver;
  s.lastPlay.LateralFumbleYards = 14;  // as the fumble drew it: 16 > 14
  UpdatePlayStats(s);
  EXPECT_EQ(Game(1, kReceiver).Fumbles, 1);  // still only the earlier one
  EXPECT_EQ(Game(1, kLateral).Fumbles, 1);

  // A fumbled punt snap is the punter's.
  Snap(4, 10, 70, 740);
  RunPlay("FUMBLEPUNT", kRunner, -8, kRusher);
  s.lastPlay.FumbleResult = Fumble::Kept;
  s.lastPlay.FumbleRecoveredBy = kPunter;
  UpdatePlayStats(s);
  EXPECT_EQ(Game(1, kPunter).Fumbles, 1);
  EXPECT_EQ(Game(1, kPunter).FumblesRecovered, 1);
  EXPECT_EQ(s.stats.FumblesBySlot[1], 4);
}

TEST_F(PlayStatsTest, ALadderFumbleIsTheLateralMansOnlyBeyondTheDistanceTheFumbleDrew) {
  struct Case {
    int yards;
    int lateralYards;  // as ResolveFumble left it; 0 when it drew none
    bool lateralMan;
  };
  const Case cases[] = {{16, 14, true}, {14, 14, false}, {12, 11, true}, {11, 11, false}, {30, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.yards << " yards, drawn " << c.lateralYards);
    test::PlayFixture f;
    f.Snap(1, 10, 70, 760);
    f.PassPlay("MEDIUM", "C", kReceiver, c.yards);
    f.s.calls.PassRoute = Route::Ladder;
    f.s.calls.LateralReceiver = kLateral;
    f.s.lastPlay.FumbleResult = Fumble::Lost;
    f.s.lastPlay.FumbleRecoveredBy = kSafety;
    f.s.lastPlay.LateralFumbleYards = c.lateralYards;
    const std::uint64_t draws = f.s.rng.DrawCount();
    UpdatePlayStats(f.s);
    EXPECT_EQ(f.s.rng.DrawCount(), draws);
    EXPECT_EQ(f.Game(1, kLateral).Fumbles, c.lateralMan ? 1 : 0);
    EXPECT_EQ(f.Game(1, kReceiver).Fumbles, c.lateralMan ? 0 : 1);
  }
}

TEST_F(PlayStatsTest, GainToTheGoalLineScoresAndChargesNoFumble) {
  Snap(1, 10, 10, 300);
  RunPlay("DRAW", kRunner, 10, kSafety);
  s.lastPlay.FumbleResult = Fumble::Loose;
  s.lastPlay.TouchdownFlag = true;
  UpdatePlayStats(s);
  EXPECT_EQ(s.lastPlay.FumbleResult, Fumble::None);
  EXPECT_EQ(Row().ResultText, "VIS Runner 10/TD");
  EXPECT_EQ(Game(1, kRunner).Fumbles, 0);
  EXPECT_EQ(Game(1, kRunner).RushTouchdowns, 1);
  EXPECT_EQ(Game(2, kSafety).ForcedFumbles, 0);
  EXPECT_EQ(s.stats.FumblesBySlot[1], 0);
  EXPECT_EQ(s.situation.ScoreBySlot[1], 6);
  // The split took the play as it came in, with its fumble.
  EXPECT_EQ(RushSplits(StatKind::Season, 1, kRunner).RushTouchdowns[2], 0);
  EXPECT_FALSE(s.switches.RedrawLineups);
}

struct SafetyCase {
  const char* outcome;
  int playKind;
  const char* scorerName;
  int scorer;
};

TEST_F(PlayStatsTest, SafetyIsCreditedForEveryKindOfPlay) {
  const SafetyCase cases[] = {
      {"", 1, "Tackle", kTackle},    // a run stopped in the end zone
      {"R", 2, "Tackle", kTackle},   // a scramble
      {"C", 2, "Tackle", kTackle},   // a catch stopped in the end zone
      {"K", 2, "End", kEnd},         // a sack
      {" ", 2, "Rusher", kRusher},   // a penalty replaced the play: the sacker the play drew
  };
  for (const SafetyCase& c : cases) {
    SCOPED_TRACE(std::string("outcome '") + c.outcome + "'");
    test::PlayFixture f;
    f.s.situation.ScoreBySlot[1] = 7;
    f.Snap(2, 10, 98, 250, 2);
    f.s.calls.PlayKind = c.playKind;
    f.s.calls.PlayCall = test::CallOf(c.playKind == 1 ? "DIVE" : "SHORT");
    f.s.calls.BallCarrier = c.playKind == 1 ? kRunner : kReceiver;
    f.s.lastPlay.PassOutcome = test::PassOf(c.outcome);
    f.s.lastPlay.PlayYards = -3;
    f.s.lastPlay.Tackler = kTackle;
    const std::string outcome = c.outcome;
    f.s.lastPlay.Sacker = outcome == "K" ? kEnd : outcome == " " ? kRusher : 0;
    f.s.lastPlay.SafetyFlag = true;
    const std::uint64_t draws = f.s.rng.DrawCount();
    UpdatePlayStats(f.s);
    EXPECT_EQ(f.s.rng.DrawCount(), draws);  // the booking draws nothing
    EXPECT_EQ(f.s.situation.ScoreBySlot[2], 2);
    EXPECT_EQ(f.s.situation.ScoreBySlot[1], 7);
    EXPECT_EQ(f.s.situation.ScoreByQuarter(2, 2), 2);
    EXPECT_EQ(f.Game(2, c.scorer).Safeties, 1);
    ASSERT_EQ(f.s.stats.ScoringLineCount, 1);
    const std::string line = f.s.stats.ScoringSummaryLines[1];
    EXPECT_EQ(line, Padded(std::string("2 HOM SAFETY ") + c.scorerName + " 4:10", 74) + "  7-2");
    EXPECT_EQ(line.substr(74), "  7-2");
    EXPECT_EQ(f.Row().ScoreText, "7-2");
    EXPECT_EQ(f.s.stats.LiveUpdateText, std::string("HOM Safety ") + c.scorerName);
    EXPECT_EQ(f.reports.live, std::vector<std::string>{f.s.stats.LiveUpdateText});
    EXPECT_EQ(f.s.stats.SafetiesBySlot[2], 0);  // the team's count is the down routine's
  }
}

TEST_F(PlayStatsTest, PenaltyAddedToThePlayShowsAfterTheResult) {
  Snap(1, 10, 60, 500);
  RunPlay("DIVE", kRunner, 4, kTackle);
  s.lastPlay.FlagOnPlay = true;
  s.lastPlay.PenaltyAddedToPlay = true;
  s.lastPlay.PenaltyYards = -15;
  s.lastPlay.PenaltyOffenderName = "Guard";
  UpdatePlayStats(s);
  EXPECT_EQ(Row().ResultText, "VIS Runner 4/Pen15(Guard)");

  // Without the penalty added to the play the result stands alone.
  Snap(2, 6, 56, 480);
  RunPlay("DIVE", kRunner, 4, kTackle);
  s.lastPlay.FlagOnPlay = true;
  s.lastPlay.PenaltyYards = 5;
  UpdatePlayStats(s);
  EXPECT_EQ(Row().ResultText, "VIS Runner 4");
}

TEST_F(PlayStatsTest, PassDetailsCreditDefendersAndTheOffence) {
  Snap(3, 10, 70, 800);
  PassPlay("BOMB", "X", kWideout, 0);
  s.lastPlay.DroppedPass = true;
  s.lastPlay.PassBrokenUp = 1;
  s.lastPlay.PassDefender = kCorner;
  s.lastPlay.PassTippedAtLine = true;
  s.lastPlay.DeflectingRusher = kTackle;
  s.lastPlay.PasserHurried = true;
  s.lastPlay.HurryingRusher = kRusher;
  s.lastPlay.PassThrownAway = true;
  UpdatePlayStats(s);
  EXPECT_EQ(Row().ResultText, "VIS Quarter-Wideout X");
  EXPECT_EQ(Game(1, kWideout).Targets, 1);
  EXPECT_EQ(Game(1, kWideout).Drops, 1);
  EXPECT_EQ(Game(1, kPasser).PassAttempts, 1);
  EXPECT_EQ(Game(1, kPasser).BadPasses, 1);
  EXPECT_EQ(Game(2, kCorner).Deflections, 1);
  EXPECT_EQ(Game(2, kTackle).Deflections, 1);
  EXPECT_EQ(Game(2, kRusher).Hurries, 1);
  EXPECT_EQ(s.stats.PassAttemptsBySlot[1], 1);
  EXPECT_EQ(s.stats.PassCompletionsBySlot[1], 0);
  EXPECT_EQ(PassSplitsOf(StatKind::Game, kPasser).Attempts[5], 1);
  EXPECT_EQ(PassSplitsOf(StatKind::Game, kPasser).Attempts[7], 1);
  EXPECT_EQ(RushSplits(StatKind::Game, 1, kWideout).Targets[5], 1);

  // A fake punt pass is the punter's.
  Snap(4, 6, 60, 700);
  PassPlay("FAKEPASS", "C", kReceiver, 9);
  s.calls.Passer = kPasser;
  UpdatePlayStats(s);
  EXPECT_EQ(s.calls.Passer, kPunter);
  EXPECT_EQ(Game(1, kPunter).PassCompletions, 1);
  EXPECT_EQ(Game(1, kPasser).PassCompletions, 0);

  // A fake punt run is the punter's run.
  Snap(4, 6, 60, 690);
  RunPlay("FAKERUN", kRunner, 7, kSafety);
  UpdatePlayStats(s);
  EXPECT_EQ(Row().ResultText, "VIS Punter 7");
  EXPECT_EQ(Game(1, kPunter).RushAttempts, 1);
  EXPECT_EQ(Game(1, kRunner).RushAttempts, 0);
}

TEST_F(PlayStatsTest, ScrambleCountsAsARunInTheMiscColumn) {
  Snap(2, 10, 70, 800);
  RunPlay("SCRAMBLE", kPasser, 8, kSafety);
  UpdatePlayStats(s);
  EXPECT_EQ(RushSplits(StatKind::Season, 1, kPasser).RushAttempts[7], 1);
  EXPECT_EQ(RushSplits(StatKind::Game, 1, kPasser).RushYards[7], 8);
  EXPECT_EQ(Game(1, kPasser).RushAttempts, 1);
}

TEST_F(PlayStatsTest, EveryoneOnTheFieldHasPlayedAndEmptyPlacesAreSkipped) {
  s.teamSlots.OffenseLineups(2, 9, 1) = 0;  // an empty place
  s.situation.OffenseLineupNumber = 2;
  Snap(1, 10, 70, 800);
  RunPlay("DIVE", kRunner, 3, 0);  // nobody made the tackle
  UpdatePlayStats(s);
  for (int p = 1; p <= 11; ++p) {
    EXPECT_EQ(Game(1, p).Games, p == 9 ? 0 : 1) << p;
    EXPECT_EQ(Game(2, p).Games, 1) << p;
  }
  EXPECT_EQ(Game(1, 12).Games, 0);

  // A platoon number that is not set is "Basic 1", for the side with the ball and without.
  test::PlayFixture basic;
  basic.s.teamSlots.OffenseLineups(1, 2, 1) = 13;
  basic.s.teamSlots.DefenseLineups(1, 4, 2) = 15;
  basic.Snap(1, 10, 70, 800);
  basic.s.situation.OffenseLineupNumber = 0;
  basic.s.situation.DefenseLineupNumber = 0;
  basic.RunPlay("DIVE", kRunner, 3, 0);
  UpdatePlayStats(basic.s);
  EXPECT_EQ(basic.Game(1, 13).Games, 1);
  EXPECT_EQ(basic.Game(2, 15).Games, 1);

  // A pass with nobody named as passer or receiver still counts for the team.
  Snap(2, 7, 67, 780);
  PassPlay("SHORT", "C", 0, 5);
  s.calls.Passer = 0;
  UpdatePlayStats(s);
  EXPECT_EQ(Row().ResultText, "VIS - 5");
  EXPECT_EQ(s.stats.PassCompletionsBySlot[1], 1);
}

// Who has played is marked from the platoons on the field, play after play, as places change
// hands, the sides swap, platoon numbers come and go and new games start: after every play
// the game lines' marks are exactly the players on the field in the game so far.
TEST_F(PlayStatsTest, PlayedMarksFollowThePlatoonsOfEveryPlayOfTheGame) {
  std::mt19937 rng(11);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  SlotState& t = s.teamSlots;
  std::set<std::pair<int, int>> played;  // (slot, player) on the field in this game
  auto onTheField = [&](const PerLineupPlaceSlot<Byte>& lineups, int platoon, int slot) {
    if (platoon < 1 || platoon > kLineups) platoon = 1;
    for (int place = 1; place <= kLineupPlaces; ++place) {
      const int player = lineups(platoon, place, slot);
      if (player >= 1 && player <= kMaxPlayers) played.insert({slot, player});
    }
  };
  for (int play = 1; play <= 3000; ++play) {
    SCOPED_TRACE("play " + std::to_string(play));
    switch (pick(1, 12)) {
      case 1:
      case 2: {  // a place changes hands or empties, on the field or off it
        PerLineupPlaceSlot<Byte>& lineups = pick(0, 1) == 0 ? t.OffenseLineups : t.DefenseLineups;
        lineups(pick(1, kLineups), pick(1, kLineupPlaces), pick(1, 2)) = static_cast<Byte>(pick(0, 30));
        break;
      }
      case 3: std::swap(s.situation.OffenseSlot, s.situation.DefenseSlot); break;
      case 4:
        if (pick(1, 8) == 1) {  // a new game with the teams kept, their game lines at zero
          RenewGameKeepingTeams(s);
          for (int slot = 1; slot <= 2; ++slot)
            for (int p = 1; p <= kMaxPlayers; ++p) t.PlayerStats(StatKind::Game, slot, p) = StatLineRecord{};
          played.clear();
          s.situation.OffenseSlot = pick(1, 2);
          s.situation.DefenseSlot = 3 - s.situation.OffenseSlot;
          s.stats.PlayLogCount = 1;
          PlayLogRow(s.stats, 1).ResultText = "1st Quarter";
        }
        break;
      default: break;
    }
    // Seldom a number outside 1..7, which reads as the first platoon.
    s.situation.OffenseLineupNumber = pick(1, 10) == 1 ? pick(0, 1) * 8 : pick(1, 3);
    s.situation.DefenseLineupNumber = pick(1, 10) == 1 ? pick(0, 1) * 8 : pick(1, 4);
    Snap(1, 10, 70, 800);
    RunPlay("DIVE", kRunner, 3, 0);
    onTheField(t.OffenseLineups, s.situation.OffenseLineupNumber, s.situation.OffenseSlot);
    onTheField(t.DefenseLineups, s.situation.DefenseLineupNumber, s.situation.DefenseSlot);
    UpdatePlayStats(s);
    for (int slot = 1; slot <= 2; ++slot)
      for (int p = 1; p <= kMaxPlayers; ++p)
        ASSERT_EQ(static_cast<int>(Game(slot, p).Games), static_cast<int>(played.count({slot, p})))
            << "slot " << slot << ", player " << p;
  }
}

TEST_F(PlayStatsTest, NetworkHostSendsWhoWasOnTheField) {
  s.switches.InternetHost = true;
  s.situation.OffenseLineupNumber = 4;
  s.situation.DefenseLineupNumber = 5;
  s.teamSlots.DefenseLineups(5, 11, 2) = 13;
  Snap(1, 10, 70, 800);
  RunPlay("DIVE", kRunner, 3, kTackle);
  UpdatePlayStats(s);
  ASSERT_EQ(reports.statsUpdates.size(), 1u);
  const StatsUpdatePlayers& m = reports.statsUpdates[0];
  EXPECT_EQ(m.OffenseSlot, 1);
  EXPECT_EQ(m.DefenseSlot, 2);
  EXPECT_EQ(m.OffenseLineupNumber, 4);
  EXPECT_EQ(m.DefenseLineupNumber, 5);
  EXPECT_EQ(m.OffensePlayers[6], 6);
  EXPECT_EQ(m.DefensePlayers[11], 13);

  // Anywhere else nothing is sent, and with no listener nothing happens at all.
  test::PlayFixture quiet;
  quiet.s.playReports = nullptr;
  quiet.s.switches.InternetHost = true;
  quiet.Snap(1, 10, 10, 800);
  quiet.RunPlay("DIVE", kRunner, 10, kTackle);
  quiet.s.lastPlay.TouchdownFlag = true;
  UpdatePlayStats(quiet.s);
  EXPECT_EQ(quiet.s.situation.ScoreBySlot[1], 6);
}

TEST_F(PlayStatsTest, APlayLeavesTheSeasonUsageRuleAsItIs) {
  for (const bool rule : {true, false}) {
    s.rules.SeasonUsagePenaltiesRule = rule;
    Snap(1, 10, 70, 800);
    RunPlay("DIVE", kRunner, 1, kTackle);
    UpdatePlayStats(s);
    EXPECT_EQ(s.rules.SeasonUsagePenaltiesRule, rule);
  }
}

// The usage levels a play sets. The season's use against the rules' levels 0, 20 and 40
// (thresholds 1.0, 2.0 and 3.0 plays a real-life play): ten real runs, ten this season and
// the one of this play come to just over the first. Too few real-life plays of the kind give
// the highest level, but not to the quarterback on the field; the passer's game level only
// under its own rule; only a league game has season levels; and no play lowers a level.
enum class UsageOf { Runner, Receiver, Passer };

struct UsageCase {
  const char* what;
  UsageOf whose;
  bool complete;  // the pass (a run for the runner)
  int passer;     // the quarterback's place holds player 6
  bool league;    // a league game, else an exhibition
  bool seasonRule, gameRule, passerGameRule;
  int realCount;  // real-life plays of the kind: runs, catches or passes
  Byte before, after;
};

TEST_F(PlayStatsTest, UsageLevelsFollowTheRulesAndNeverFall) {
  constexpr UsageOf kRun = UsageOf::Runner, kCatch = UsageOf::Receiver, kPass = UsageOf::Passer;
  const UsageCase cases[] = {
      {"season use past the first level", kRun, true, kPasser, true, true, false, false, 10, 0, 1},
      {"a level above the use stays", kRun, true, kPasser, true, true, false, false, 10, 2, 2},
      {"few real runs", kRun, true, kPasser, true, true, false, false, 9, 0, 3},
      {"few real runs, game rule", kRun, true, kPasser, true, false, true, false, 9, 1, 3},
      {"no season levels outside a league", kRun, true, kPasser, false, true, false, false, 9, 1, 1},
      {"few real catches", kCatch, true, kPasser, true, true, true, false, 4, 0, 3},
      {"no level for an incompletion", kCatch, false, kPasser, true, true, true, false, 4, 0, 0},
      {"the quarterback is spared", kPass, true, kPasser, true, true, true, true, 9, 0, 1},
      {"another passer is not", kPass, true, kRunner, true, true, false, false, 9, 1, 3},
      {"his game level needs its rule", kPass, true, kRunner, true, false, true, false, 9, 1, 1},
      {"under its rule it is set", kPass, true, kRunner, true, false, true, true, 9, 1, 3},
  };
  for (const UsageCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::PlayFixture f;
    SlotState& t = f.s.teamSlots;
    f.s.switches.GameType = c.league ? GameKind::League : GameKind::Exhibition;
    f.s.rules.SeasonUsagePenaltiesRule = c.seasonRule;
    f.s.rules.GameUsagePenaltiesRule = c.gameRule;
    f.s.rules.LeagueRules.QuarterbackUsagePenalties = c.passerGameRule ? 1 : 0;
    f.s.rules.LeagueRules.SeasonUsageLevels = {0, 0, 20, 40};
    f.s.rules.LeagueRules.GameUsageLevels = {0, 0, 20, 40};
    f.Snap(2, 8, 60, 600);
    int player = 0;
    Byte* level = nullptr;
    Integer StatLineRecord::*count = nullptr;
    if (c.whose == UsageOf::Runner) {
      f.RunPlay("DIVE", kRunner, 3, kTackle);
      player = kRunner;
      level = &t.RushingUsagePenalties(1, player);
      count = &StatLineRecord::RushAttempts;
    } else {
      f.PassPlay("SHORT", c.complete ? "C" : "I", kReceiver, 8);
      f.s.calls.Passer = c.passer;
      f.s.lastPlay.Tackler = kCorner;
      player = c.whose == UsageOf::Receiver ? kReceiver : c.passer;
      level = c.whose == UsageOf::Receiver ? &t.ReceivingUsagePenalties(1, player)
                                           : &t.PassingUsagePenalties(1, player);
      count = c.whose == UsageOf::Passer ? &StatLineRecord::PassAttempts : nullptr;
    }
    StatLineRecord& real = t.PlayerStats(StatKind::RealLife, 1, player);
    StatLineRecord& season = t.PlayerStats(StatKind::Season, 1, player);
    if (count) {
      real.*count = static_cast<Integer>(c.realCount);
      season.*count = 10;
    } else {
      real.Receptions = static_cast<Byte>(c.realCount);
      season.Receptions = 10;
    }
    *level = c.before;
    UpdatePlayStats(f.s);
    EXPECT_EQ(*level, c.after);
  }
}

// The rules' levels may be set in any order: each is asked, the highest first, whichever
// of them has the smallest figure.
TEST_F(PlayStatsTest, UsageLevelsSetHighToLowAreEachAsked) {
  struct Case {
    const char* what;
    bool seasonRule;
    Arr<Byte, 0, 3> figures;
    Byte after;
  };
  const Case cases[] = {
      {"season, rising figures", true, {0, 0, 20, 40}, 1},
      {"season, falling figures", true, {0, 40, 20, 0}, 3},
      {"season, the smallest in the middle", true, {0, 40, 0, 60}, 2},
      {"game, rising figures", false, {0, 0, 5, 20}, 2},
      {"game, falling figures", false, {0, 20, 5, 0}, 3},
      {"game, all above the use", false, {0, 20, 30, 40}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::PlayFixture f;
    SlotState& t = f.s.teamSlots;
    f.s.switches.GameType = GameKind::League;
    f.s.rules.SeasonUsagePenaltiesRule = c.seasonRule;
    f.s.rules.GameUsagePenaltiesRule = !c.seasonRule;
    f.s.rules.LeagueRules.SeasonUsageLevels = c.figures;
    f.s.rules.LeagueRules.GameUsageLevels = c.figures;
    f.Snap(2, 8, 60, 600);
    f.RunPlay("DIVE", kRunner, 3, kTackle);
    t.PlayerStats(StatKind::RealLife, 1, kRunner).RushAttempts = 10;
    t.PlayerStats(StatKind::RealLife, 1, kRunner).Games = 16;
    t.PlayerStats(StatKind::Season, 1, kRunner).RushAttempts = 10;
    t.PlayerStats(StatKind::Game, 1, kRunner).RushAttempts = 5;  // 6 of 11 with this run
    UpdatePlayStats(f.s);
    EXPECT_EQ(t.RushingUsagePenalties(1, kRunner), c.after);
  }
}

// The result column: 25 characters, the passer's name cut to 7 and the receiver's to 8, a
// loss or gain on a sack with its sign place, and the touchdown and fumble marks after the
// column's text without its blanks (cut to the column again).
TEST_F(PlayStatsTest, TheResultColumnCutsNamesAndMarksAfterTheText) {
  struct Case {
    const char* what;
    const char* abbreviation;
    const char* name;  // the runner's, receiver's or sacker's last name
    const char* call;
    const char* outcome;  // "" for a run
    int yards;
    bool touchdown, fumble;
    const char* expected;
  };
  const Case cases[] = {
      {"an incomplete pass", "VIS", "Receiverman", "SHORT", "X", 0, false, false, "VIS Quarter-Receiver X"},
      {"a sack for no loss", "VIS", "End", "MEDIUM", "K", 0, false, false, "VIS Sk-End  0"},
      {"a long name cut at 25", "VIS", "Abcdefghijklmnopqrstuvwxyz", "DIVE", "", 3, false, false,
       "VIS Abcdefghijklmnopqrstu"},
      {"the marks after a full column", "VIS", "Abcdefghijklmnopqrstuvwxyz", "DIVE", "", 3, true, true,
       "VIS Abcdefghijklmnopqrstu"},
      {"a gain cut after its first digit", "VIS", "Abcdefghijklmnopqrs", "DIVE", "", 12, false, false,
       "VIS Abcdefghijklmnopqrs 1"},
      {"a loss cut after its sign", "VIS", "Abcdefghijklmnopqrs", "DIVE", "", -3, false, false,
       "VIS Abcdefghijklmnopqrs -"},
      {"a short team code is padded", "V", "Runner", "DIVE", "", 4, false, false, "V   Runner 4"},
      {"a two-letter team code is padded", "VI", "Runner", "DIVE", "", 4, false, false, "VI  Runner 4"},
      {"a long team code is cut to three", "VISITORS", "Runner", "DIVE", "", 4, false, false, "VIS Runner 4"},
      {"no team code: the marks follow the text", "", "Runner", "DIVE", "", 4, true, true, "Runner 4/TD/F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::PlayFixture f;
    f.s.teamSlots.SlotTeams[1].Abbreviation = c.abbreviation;
    f.Snap(2, 10, 60, 600);
    if (std::string(c.outcome).empty()) {
      f.s.teamSlots.PlayerLastNames(1, kRunner) = c.name;
      f.RunPlay(c.call, kRunner, c.yards, kTackle);
    } else if (std::string(c.outcome) == "K") {
      f.s.teamSlots.PlayerLastNames(2, kEnd) = c.name;
      f.PassPlay(c.call, c.outcome, kWideout, c.yards);
      f.s.lastPlay.Sacker = kEnd;
    } else {
      f.s.teamSlots.PlayerLastNames(1, kReceiver) = c.name;
      f.PassPlay(c.call, c.outcome, kReceiver, c.yards);
    }
    f.s.lastPlay.TouchdownFlag = c.touchdown;
    if (c.fumble) f.s.lastPlay.FumbleResult = Fumble::Kept;
    UpdatePlayStats(f.s);
    EXPECT_EQ(f.Row().ResultText, c.expected);
  }
}

}  // namespace
}  // namespace tolvane
