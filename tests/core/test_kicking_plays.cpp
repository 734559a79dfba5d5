// The kicking plays between two sample teams: touchbacks, kickoffs out of bounds by era,
// onside recoveries, the free kick after a safety, punts out of bounds and blocked, the
// field goal's reach, spots of a miss and its attempts, and the try after a touchdown.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/resolution/play_common.hpp"
#include "core/game/kicking_plays.hpp"
#include "core/game/kicking_play_common.hpp"
#include "core/narration/narrator.hpp"
#include "core/results/play_log.hpp"
#include "core/results/play_reports.hpp"
#include "core/results/scoring_summary.hpp"
#include "support/coach_game.hpp"
#include "support/formula_fixture.hpp"
#include "support/game_doubles.hpp"
#include "support/defense_words.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

// How many times in n trials an event of chance p may happen: within four standard
// deviations of n p.
void ExpectRate(int count, int n, double p, const char* what) {
  // For 3000 trials at 0.25 the mean is 750 and the spread 4 * sqrt(562.5), about 95, so counts
  // from 656 to 844 pass. The band is wide enough that a correct rate rarely falls outside it,
  // whatever the seed.
  const double mean = n * p;
  const double spread = 4 * std::sqrt(n * p * (1 - p));
  EXPECT_NEAR(count, mean, spread) << what << ": " << count << " of " << n;
}

// googletest builds a new fixture for every TEST_F, so nothing set in one test reaches the next.
// Inside a test the plays of a loop share one ProgramState, which is why the helpers below set the
// situation again before each play.
class SpecialTeams : public ::testing::Test {
 protected:
  void SetUp() override {
    g.Load(test::SampleRoster(1), test::SampleRoster(2));
    // A fixed seed makes the counted rates the same on every run. Adding or removing a draw in the
    // engine shifts all later ones, so a rate test can then land on another count within its band.
    s.rng.Seed(20240607);
    s.rng.SetFixedSeed(true);
    // The Kickoff helper's 65 yards to goal and the bounds of the onside test both assume this 35.
    s.rules.KickoffYardLine = 35;
    s.rules.RulesYear = 2004;
    s.rules.LeagueRules.QuarterMinutes = 15;
    s.rules.MissedFieldGoalSpotRule = MissSpot::KickSpot;
    s.rules.TwoPointRule = true;
    s.rules.SeasonUsagePenaltiesRule = false;
    s.switches.GameType = GameKind::Exhibition;
    SlotState& t = s.teamSlots;
    t.SlotTeams[1].City = "Northport";
    t.SlotTeams[1].Abbreviation = "NOR";
    t.SlotTeams[2].City = "Easton";
    t.SlotTeams[2].Abbreviation = "EAS";
    s.flow.CoinTossWinnerSlot = 1;
    s.playRoutines = &routines;  // the scrimmage play of a fake or a fumbled snap
  }

  // One kicking play as the play box runs it, without the box going on to the next step.
  template <class Routine>
  void Play(Routine routine) {
    // The named local lives until Play returns, so the scope covers the whole routine and has
    // ended before the test checks the state.
    EngineBusyScope busy(s);
    routine(s);
  }

  // The kicking team kicks off from its 35 in the second quarter.
  void Kickoff(int kicking, const std::string& kind, bool watchOnside = false) {
    Situation& sit = s.situation;
    // At a kickoff the kickers are the defence and the receivers the offence. Punt and FieldGoal
    // below do it the other way round, with the kicking side on offence.
    sit.DefenseSlot = kicking;
    sit.OffenseSlot = OtherSlot(kicking);
    sit.Quarter = 2;
    // The clock is put back to 600 for each kick, so a test can tell whether the play took any
    // time off.
    sit.QuarterClock = 600;
    sit.YardsToGoal = 65;
    sit.PlayCallMode = PlayPhase::KickReturn;
    s.calls.PlayCall = test::CallOf(kind);
    s.calls.WatchOnsideCall = watchOnside;
    Play(RunKickoff);
  }

  // A punt on fourth down from `toGoal`.
  void Punt(int punting, int toGoal, const std::string& kind, const std::string& answer, bool watchFake = false,
            bool freeKick = false) {
    Situation& sit = s.situation;
    sit.OffenseSlot = punting;
    sit.DefenseSlot = OtherSlot(punting);
    sit.Quarter = 2;
    sit.QuarterClock = 600;
    // The free kick after a safety is not a fourth-down play, so it goes in as first down and is
    // marked by SafetyFlag below.
    sit.Down = freeKick ? 1 : 4;
    sit.YardsToGo = 10;
    sit.YardsToGoal = toGoal;
    sit.PlayCallMode = PlayPhase::PuntReturn;
    s.calls.PlayCall = test::CallOf(kind);
    s.calls.ReturnTeamCall = test::ReturnOf(answer);
    s.calls.WatchFakeCall = watchFake;
    s.lastPlay.SafetyFlag = freeKick;
    // These two are emptied before the play because RunPunt may end without a kick. An old value
    // left here would make PuntOutcome report the punt before.
    ByPlay(s.odds.PlayResultByPlay, 1).clear();
    ByPlay(s.odds.PuntAverageByPlay, 1) = 0;
    Play(RunPunt);
  }

  // What the last punt came to before any flag: "OB", "TB", "FC", "BK", "F" or the return
  // yards; empty when the punt was not kicked (a foul before the snap, a fake).
  std::string PuntOutcome() { return ByPlay(s.odds.PlayResultByPlay, 1); }

  // Takes the yards to goal, not the length of the kick, which is 17 more: 38 here is a 55-yard
  // try. Quarter and clock are left alone, so a test that checks them must set them first.
  void FieldGoal(int kicking, int toGoal, const std::string& defence = "BLOCK") {
    Situation& sit = s.situation;
    sit.OffenseSlot = kicking;
    sit.DefenseSlot = OtherSlot(kicking);
    sit.Down = 4;
    sit.YardsToGo = 5;
    sit.YardsToGoal = toGoal;
    sit.PlayCallMode = PlayPhase::FieldGoalReturn;
    s.calls.PlayCall = OffenseCall::FieldGoal;
    s.calls.FieldGoalDefenseCall = test::FieldGoalDefenseOf(defence);
    Play(RunFieldGoal);
  }

  // The draws of a field goal up to its result: no foul before the snap, no flag, the
  // kick's draw, the block draw of a miss and the snap.
  void ScriptFieldGoal(long kick, long block, long snap) {
    // Scripted draws are used up in the order they are queued, so this must follow the engine's
    // own order. ScriptFieldGoal(1000, 20, 100) queues 656 of 656, 100 of 100, 1000 of 1000, 20 of
    // 20 and 100 of 100.
    s.rng.ScriptNumber(656, 656);
    s.rng.ScriptNumber(100, 100);
    s.rng.ScriptNumber(kick, 1000);
    // A good kick takes no block draw, so queuing one would hand it to the snap. With kick at 1
    // the block argument is ignored, and callers pass 0 or 20 there without effect.
    if (kick > 1) s.rng.ScriptNumber(block, 20);
    s.rng.ScriptNumber(snap, 100);
  }

  PlayerRecord& Player(int slot, int p) { return s.teamSlots.Players(slot, p); }
  // Real-life lines are what the tests set to shape a player's chances; the Game lines below are
  // what the engine counts during play. Both come back as references, so assigning to them changes
  // the state itself.
  StatLineRecord& Real(int slot, int p) { return s.teamSlots.PlayerStats(StatKind::RealLife, slot, p); }
  StatLineRecord& Game(int slot, int p) { return s.teamSlots.PlayerStats(StatKind::Game, slot, p); }
  int Kicker(int slot) { return s.teamSlots.KickoffKickers[slot]; }
  int FieldGoalKicker(int slot) { return s.teamSlots.FieldGoalKickers[slot]; }
  int Punter(int slot) { return s.teamSlots.Punters[slot]; }
  int PuntReturner(int slot) { return s.teamSlots.PuntReturners[slot]; }
  std::string LastRow() { return CurrentPlayLogRow(s.stats).ResultText.str(); }

  test::CoachGame g;
  // Members are initialised in the order they are declared, so g must stay above this reference to
  // its state.
  ProgramState& s = g.s;
  test::StandInRoutines routines;
};

// ---- Kickoffs ----

TEST_F(SpecialTeams, AKickThroughTheEndZoneIsATouchbackAtTheTwentyWithNoTimeOff) {
  Player(2, Kicker(2)).KickoffDistance = 95;
  s.rules.RulesYear = 1994;  // no kick out of bounds
  for (int k = 0; k < 40; ++k) {
    Kickoff(2, "KICKDEEP");
    const Situation& sit = s.situation;
    // 80 yards to goal is the receivers' own 20. The assertion stops the test at the first wrong
    // spot instead of failing on all the kicks that follow.
    ASSERT_EQ(sit.YardsToGoal, 80) << k;
    EXPECT_EQ(sit.Down, 1);
    EXPECT_EQ(sit.YardsToGo, 10);
    EXPECT_EQ(sit.QuarterClock, 600);
    EXPECT_EQ(sit.OffenseSlot, 1);
    EXPECT_EQ(sit.PlayCallMode, PlayPhase::Offense);
    EXPECT_EQ(LastRow(), "NOR kick downed");
  }
  // Checked after all 40 kicks: a touchback must not count as a return.
  EXPECT_EQ(s.stats.KickReturnsBySlot[1], 0);
}

TEST_F(SpecialTeams, AReturnerDownsADeepKickInTheEndZoneUnlessHisLongestReturnWouldReachTheGoal) {
  struct Case {
    CoachKind receiver;
    int longest;         // the returners' longest kick return in real life
    int alwaysDownedAt;  // from this many yards deep the kick is always downed; 0: never downed
  };
  // A longest return of 0 can't reach the goal from anywhere, so deep kicks are downed, from 4
  // yards deep by a computer coach and from 6 by a human one. With 200 every goal is in reach and
  // the ball must come out.
  const Case cases[] = {
      {CoachKind::Computer, 0, 4},
      {CoachKind::Human, 0, 6},
      {CoachKind::Computer, 200, 0},
      {CoachKind::Human, 200, 0},
  };
  // How deep the kick was caught, as the narration tells it; 0 when it does not.
  auto caughtDeep = [&] {
    // The depth is read from the narration text, so rewording "yards deep" there would make every
    // kick count as depth 0 and trip the check on decided below.
    static const std::regex deep(R"((\d+) yards? deep)");
    std::smatch m;
    for (int i = 1; i <= s.narration.PbpLineCount; ++i)
      if (std::regex_search(s.narration.PlayTextLines[i], m, deep)) return std::stoi(m[1]);
    return 0;
  };
  Player(2, Kicker(2)).KickoffDistance = 64;  // most kicks come down in the end zone
  s.rules.RulesYear = 1994;                   // no kick out of bounds
  for (const Case& c : cases) {
    s.situation.CoachTypes[1] = c.receiver;
    // Every player of the slot gets the figure, so it doesn't matter which returner the engine
    // picks.
    for (int p = 1; p <= kMaxPlayers; ++p) Real(1, p).KickReturnLong = c.longest;
    int decided = 0;  // kicks caught deep enough for the case to decide them
    for (int k = 0; k < 400; ++k) {
      Kickoff(2, "KICKDEEP");
      const int depth = caughtDeep();
      // Depths short of the limit may go either way and are left out. For the computer with
      // longest 0, a kick 3 deep is skipped and one 4 deep must be downed; with a limit of 0 any
      // depth told decides.
      if (depth == 0 || depth < c.alwaysDownedAt) continue;
      ++decided;
      const bool downed = LastRow() == "NOR kick downed";
      EXPECT_EQ(downed, c.alwaysDownedAt != 0) << depth << " yards deep, longest " << c.longest;
      if (downed) { EXPECT_EQ(s.situation.YardsToGoal, 80); }
    }
    // Without this the case would pass even if no kick had been deep enough to test the rule.
    EXPECT_GT(decided, 20) << c.longest;
  }
}

TEST_F(SpecialTeams, KickoffsGoOutOfBoundsOnlyFromNinetyFiveAndGiveTheBallAtTheForty) {
  struct Case {
    long year;
    const char* kind;
    double chance;
  };
  // 1994 and 1995 stand on the two sides of the rule's first year, with the same angled kick. The
  // onside case shows that this kind stays in bounds even under the later rules.
  for (const Case& c : {Case{1994, "KICKANGLE", 0.0}, Case{1995, "KICKANGLE", 1.0 / 20},
                        Case{2004, "KICKSQUIB", 1.0 / 60}, Case{2004, "KICKONSIDE", 0.0}}) {
    s.rules.RulesYear = c.year;
    // At 1 in 20 this gives 120 expected, within about 43; at 1 in 60 it gives 40, within about
    // 25, so the two rates can't be taken for one another.
    const int n = 2400;
    int out = 0;
    for (int k = 0; k < n; ++k) {
      Kickoff(1, c.kind);
      if (!s.lastPlay.KickoffOutOfBounds) continue;
      ++out;
      // 60 yards to goal is the receivers' own 40.
      EXPECT_EQ(s.situation.YardsToGoal, 60);
      EXPECT_EQ(s.situation.OffenseSlot, 2);
      EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Offense);
      // The row names the kicking team, slot 1 here, because the penalty is theirs. The row of a
      // touchback names the receivers instead.
      EXPECT_EQ(LastRow(), "NOR Pen-kick ob ");
    }
    if (c.chance == 0)
      EXPECT_EQ(out, 0) << c.year << " " << c.kind;
    else
      ExpectRate(out, n, c.chance, c.kind);
  }
}

TEST_F(SpecialTeams, OnsideKicksAreRecoveredByTheKickersAQuarterOfTheTimeAndATenthWhenExpected) {
  for (const bool watching : {false, true}) {
    const int n = 3000;
    int recovered = 0;
    for (int k = 0; k < n; ++k) {
      Kickoff(2, "KICKONSIDE", watching);
      const Situation& sit = s.situation;
      EXPECT_EQ(sit.PlayCallMode, PlayPhase::Offense);
      // The kickers began as the defence, so finding slot 2 on offence means they recovered their
      // own kick.
      if (sit.OffenseSlot == 2) {
        ++recovered;
        // Recovered 10 to 14 yards beyond the 35, which leaves 51 to 55 yards to goal.
        EXPECT_GE(sit.YardsToGoal, 100 - 35 - 14);
        EXPECT_LE(sit.YardsToGoal, 100 - 35 - 10);
        continue;
      }
      // The receiving side's recoverer: a back or end when it expected the kick, else a lineman.
      const int lineup = s.lastPlay.KickReturnerUsed;
      // KickReturnerUsed serves as the number of the lineup to search, and place becomes the
      // position in it of the man who holds the ball.
      int place = 0;
      for (int q = 1; q <= kLineupPlaces; ++q)
        if (s.teamSlots.OffenseLineups(lineup, q, 1) == s.calls.BallCarrier) place = q;
      // Places up to 5 count as backs and ends, from 7 on as linemen; a recoverer at place 6 would
      // fail either check.
      if (watching)
        EXPECT_LE(place, 5);
      else
        EXPECT_GE(place, 7);
    }
    // Of 3000 kicks that is 300 expected when watching, within about 66, and 750 otherwise, within
    // about 95.
    ExpectRate(recovered, n, watching ? 0.10 : 0.25, watching ? "watching" : "not watching");
  }
}

// Returners who take every return the distance.
void MakeScoringReturners(ProgramState& s, int slot) {
  for (int k = 1; k <= 3; ++k) {
    StatLineRecord& real = s.teamSlots.PlayerStats(StatKind::RealLife, slot, s.teamSlots.KickReturners(k, slot));
    // Three touchdowns on three returns make every return a score. The longest of 110 covers the
    // whole field and the end zone behind it, so the returner doesn't down a deep kick.
    real.KickReturns = 3;
    real.KickReturnYards = 90;
    real.KickReturnTouchdowns = 3;
    real.KickReturnLong = 110;
  }
}

TEST_F(SpecialTeams, AKickoffReturnedForATouchdownInOvertimeEndsTheGameWithoutATry) {
  MakeScoringReturners(s, 1);
  // From the 35 this comes down near the receivers' 10, short of the end zone, so there is a
  // return to run.
  Player(2, Kicker(2)).KickoffDistance = 55;
  Situation& sit = s.situation;
  bool scored = false;
  for (int attempt = 0; attempt < 30 && !scored; ++attempt) {  // a clip may call one back
    // A level score is needed for the touchdown to decide the game. It is set again for each
    // attempt, as are the statistics below, so that a return called back leaves nothing for the
    // checks after the loop.
    sit.ScoreBySlot.fill(20);
    s.switches.GameOver = false;
    s.stats = GameStats{};
    for (int slot = 1; slot <= 2; ++slot)
      for (int p = 1; p <= kMaxPlayers; ++p) Game(slot, p) = StatLineRecord{};
    sit.DefenseSlot = 2;
    sit.OffenseSlot = 1;
    // The Kickoff helper would set the second quarter, so overtime is set up by hand here.
    sit.Quarter = 5;
    sit.QuarterClock = 600;
    sit.PlayCallMode = PlayPhase::KickReturn;
    s.calls.PlayCall = OffenseCall::KickDeep;
    s.calls.WatchOnsideCall = false;
    Play(RunKickoff);
    // 20 and 6 for the touchdown. A try would have made it 27 or 28 and kept the loop going.
    scored = sit.ScoreBySlot[1] == 26;
  }
  ASSERT_TRUE(scored);
  EXPECT_TRUE(s.switches.GameOver);
  EXPECT_EQ(s.stats.ScoringLineCount, 1);
  EXPECT_NE(s.stats.ScoringSummaryLines[1].find(" kick return"), std::string::npos);

  // The play box ends the game: no try follows.
  SetPlaybox(s);
  EXPECT_EQ(routines.finishCalls, 1);
  EXPECT_EQ(routines.tries, 0);
  EXPECT_EQ(sit.ScoreBySlot[1], 26);
  EXPECT_TRUE(sit.PlayCallMode == PlayPhase::None);
}

// The network host's listener: the special-teams update it is given.
class HostReports : public PlayReports {
 public:
  void SendLiveUpdates(const Game&) override {}
  void SendStatsUpdate(const Game&) override {}
  // The message is copied at the moment it is sent, so later changes to the game's own record
  // don't alter what the test reads.
  void SendSpecialUpdate(const Game& game) override { updates.push_back(game.stats.SpecialUpdate); }
  std::vector<SpecialUpdateMessage> updates;
};

TEST_F(SpecialTeams, TheHostSendsTheLinesOfThePlayersAKickoffTouched) {
  HostReports reports;
  s.playReports = &reports;
  s.switches.InternetHost = true;
  Player(2, Kicker(2)).KickoffDistance = 55;
  s.rules.RulesYear = 1994;
  Kickoff(2, "KICKDEEP");
  // One kickoff sends one update. This must stop the test on failure, because the next line reads
  // the first element.
  ASSERT_EQ(reports.updates.size(), 1u);
  const SpecialUpdateMessage& m = reports.updates[0];
  const Bytes bytes = EncodeRecord(m);
  // The checks below rest on this layout: a 20-byte command word, index and slot pairs from byte
  // 20, and statistic lines of 100 bytes at 130 for the kicker, 230 for the punter and 330 for the
  // returner.
  ASSERT_EQ(bytes.size(), 785u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 20), "UPDATESPECIAL       ");
  EXPECT_EQ(m.KickerIndex, Kicker(2));
  EXPECT_EQ(m.KickerSlot, 2);
  EXPECT_EQ(m.PunterIndex, 0);
  EXPECT_EQ(m.ReturnerSlot, 1);
  const Bytes kicker = EncodeRecord(Game(2, Kicker(2)));
  EXPECT_TRUE(std::equal(kicker.begin(), kicker.end(), bytes.begin() + 130));
  EXPECT_EQ(std::string(bytes.begin() + 230, bytes.begin() + 330), std::string(100, ' '));  // no punter
  // From 530 to the end at 785 there are 255 bytes, blank after a kickoff.
  EXPECT_EQ(std::string(bytes.begin() + 530, bytes.end()), std::string(255, ' '));
  if (s.lastPlay.FumbleResult == Fumble::None) {
    // Without a fumble the fifth pair names nobody: player 0 of slot 0.
    EXPECT_EQ(bytes[28], 0);
    EXPECT_EQ(bytes[29], 0);
  }
  // The index is 0 when nobody returned the kick, as on a touchback, and then there is no line to
  // compare.
  if (m.ReturnerIndex != 0) {
    const Bytes returner = EncodeRecord(Game(1, m.ReturnerIndex));
    EXPECT_TRUE(std::equal(returner.begin(), returner.end(), bytes.begin() + 330));
    EXPECT_EQ(Game(1, m.ReturnerIndex).KickReturns, 1);
  }
}

// ---- Punts ----

TEST_F(SpecialTeams, TheFreeKickAfterASafetyIsALongerDeepPuntThatNoStatisticCounts) {
  // A regular deep punt of the same punter from the same spot, for its average.
  double regular = 0;
  // A blocked punt or one that was not kicked gives no average to compare with, so the punt is
  // repeated, up to 50 times, until one does.
  for (int k = 0; k < 50 && regular == 0; ++k) {
    Punt(1, 80, "PUNTDEEP", "RETURN");
    if (PuntOutcome() != "BK" && !PuntOutcome().empty()) regular = ByPlay(s.odds.PuntAverageByPlay, 1);
  }
  ASSERT_GT(regular, 0);
  // The regular punts above were counted too. Clearing their figures lets the zeros at the end
  // speak for the free kicks alone.
  Game(1, Punter(1)) = StatLineRecord{};
  Game(2, PuntReturner(2)) = StatLineRecord{};
  s.stats.PuntsBySlot.fill(0);
  for (int k = 0; k < 300; ++k) {
    // The sideline call and the block are passed on purpose: a free kick must ignore both and be
    // kicked as a deep punt nobody rushes.
    Punt(1, 80, "PUNTSIDELINE", "BLOCK", false, true);
    // RunPunt has to clear the flag itself, or the next punt would be taken for a free kick too.
    // The helper sets it again for each round.
    EXPECT_FALSE(s.lastPlay.SafetyFlag);
    EXPECT_DOUBLE_EQ(ByPlay(s.odds.PuntAverageByPlay, 1), regular + 13);
    const std::string outcome = PuntOutcome();
    // What remains is a touchback, the yards of a return, or nothing when the punt was not kicked.
    EXPECT_TRUE(outcome != "BK" && outcome != "OB" && outcome != "F" && outcome != "FC") << outcome;
    EXPECT_TRUE(s.situation.PlayCallMode == PlayPhase::Offense || s.situation.PlayCallMode == PlayPhase::ExtraPoint);
  }
  const StatLineRecord& punter = Game(1, Punter(1));
  EXPECT_EQ(punter.Punts + punter.PuntsBlocked + punter.PuntReturnsAllowed + punter.PuntTouchbacks, 0);
  EXPECT_EQ(Game(2, PuntReturner(2)).PuntReturns, 0);
  EXPECT_EQ(s.stats.PuntsBySlot[1], 0);
}

TEST_F(SpecialTeams, SidelinePuntsMostlyGoOutOfBoundsAndDeepPuntsSeldom) {
  Real(1, Punter(1)).PuntsBlocked = 0;  // nothing blocked, to count the kicks alone
  for (const auto& [kind, chance] : {std::pair{"PUNTSIDELINE", 0.86}, std::pair{"PUNTDEEP", 0.03}}) {
    int kicked = 0, out = 0;
    for (int k = 0; k < 2000; ++k) {
      Punt(1, 70, kind, "RETURN");
      // Punts that were not kicked are left out of both counts, so the rate is per kick and not
      // per call. With all 2000 kicked, 0.86 would mean 1720 out of bounds, within about 62.
      if (PuntOutcome().empty()) continue;
      ++kicked;
      if (PuntOutcome() == "OB") ++out;
    }
    ExpectRate(out, kicked, chance, kind);
  }
}

TEST_F(SpecialTeams, APuntIntoTheEndZoneIsATouchbackAndNoLetRollIsReturned) {
  int touchbacks = 0;
  for (int k = 0; k < 300; ++k) {
    Punt(1, 30, "PUNTDEEP", "RETURN");
    // A flag after the kick can move the ball from the 20, so those touchbacks are not checked.
    if (PuntOutcome() != "TB" || LastRow() == "Penalty") continue;
    ++touchbacks;
    EXPECT_EQ(s.situation.YardsToGoal, 80);
    EXPECT_EQ(s.situation.OffenseSlot, 2);
    EXPECT_EQ(s.situation.Down, 1);
  }
  EXPECT_GT(touchbacks, 100);
  // The punts above were called with a return and may have added to this count.
  s.stats.PuntReturnsBySlot.fill(0);
  for (int k = 0; k < 300; ++k) {
    Punt(1, 60, "PUNTDEEP", "LETROLL");
    const std::string outcome = PuntOutcome();
    // The list has neither a fair catch nor return yards, since nobody fields a ball that is left
    // to roll.
    EXPECT_TRUE(outcome.empty() || outcome == "OB" || outcome == "TB" || outcome == "BK" || outcome == "F") << outcome;
  }
  EXPECT_EQ(s.stats.PuntReturnsBySlot[2], 0);
}

TEST_F(SpecialTeams, PuntsAreBlockedAtThePuntersRateAndMoreOftenAgainstTheBlock) {
  Real(1, Punter(1)).Punts = 70;
  Real(1, Punter(1)).PuntsBlocked = 1;
  struct Case {
    const char* answer;
    bool watchFake;
    double chance;
  };
  // Two chances in a row: 5 in 82, and when that fails, 1 in 75 of the rest. That is 0.0610 +
  // 0.0125, about 0.0735, or some 294 of 4000 punts. Watching for the fake as well cuts it to a
  // tenth.
  const double rush = 5.0 / 82 + (1 - 5.0 / 82) / 75;
  for (const Case& c : {Case{"RETURN", false, 1.0 / 72}, Case{"BLOCK", false, rush}, Case{"BLOCK", true, rush / 10}}) {
    int kicked = 0, blocked = 0;
    for (int k = 0; k < 4000; ++k) {
      Punt(1, 70, "PUNTDEEP", c.answer, c.watchFake);
      if (PuntOutcome().empty()) continue;
      ++kicked;
      if (PuntOutcome() == "BK") ++blocked;
    }
    ExpectRate(blocked, kicked, c.chance, c.answer);
  }
}

TEST_F(SpecialTeams, AFoulBeforeTheSnapOfAPuntIsLoggedWithBothTeamsAndAFakeGetsItsOwnRow) {
  // The team with the ball, then "Pen", the team that fouled, the yards and the foul in brackets.
  // The match covers the whole text, so the row's padding has to be trimmed first.
  const std::regex result(R"(NOR Pen(NOR|EAS)[0-9]+\(.+\))");
  for (const char* kind : {"PUNTDEEP", "FAKEPASS"}) {
    const bool fake = std::string(kind) == "FAKEPASS";
    int fouls = 0;
    // Fouls before the snap are rare, so the loop runs until five are seen or 1500 punts are used
    // up.
    for (int k = 0; k < 1500 && fouls < 5; ++k) {
      const int rows = s.stats.PlayLogCount;
      Punt(1, 70, kind, "RETURN");
      const PlayLogLine& row = CurrentPlayLogRow(s.stats);
      // A penalty on a punt that was kicked leaves an outcome behind, so an empty one picks out
      // the fouls before the snap.
      if (row.ResultText.view().find(" Pen") == std::string::npos || !PuntOutcome().empty()) continue;
      if (s.situation.OffenseSlot != 1) continue;  // a fake that went on to a play of its own
      ++fouls;
      EXPECT_TRUE(std::regex_match(TrimRight(row.ResultText), result)) << kind << ": " << row.ResultText.view();
      if (fake) {
        EXPECT_EQ(s.stats.PlayLogCount, rows + 1);
        EXPECT_EQ(TrimRight(row.OffensiveCall), "Pt-fake");
      }
    }
    EXPECT_GT(fouls, 0) << kind;
  }
}

TEST_F(SpecialTeams, ThePlayLogShowsTheReturnTeamsAnswerToAPunt) {
  struct Case {
    const char* answer;
    bool watchFake;
    const char* logged;
  };
  for (const Case& c : {Case{"RETURN", false, "Return"}, Case{"LETROLL", false, "LetRoll"}, Case{"BLOCK", false, "Block"},
                        Case{"FAIRCATCH", false, "faircatch"}, Case{"RETURN", true, "WatchFake"}}) {
    const int rows = s.stats.PlayLogCount;
    Punt(1, 70, "PUNTDEEP", c.answer, c.watchFake);
    ASSERT_GT(s.stats.PlayLogCount, rows);
    // Row rows + 1 is the first the play added, which holds the call even if more rows follow.
    // Watching for the fake is logged in place of the answer given with it. The spelling, capitals
    // included, is part of the log.
    EXPECT_EQ(TrimRight(PlayLogRow(s.stats, rows + 1).DefensiveCall), c.logged) << c.answer;
  }
}

// ---- Field goals ----

TEST_F(SpecialTeams, AKickBeyondTheKickersReachIsRefusedAndTheOffenceCallsAgain) {
  Real(1, FieldGoalKicker(1)).FieldGoalLong = 35;  // reach 45: 52 yards at most
  const int rows = s.stats.PlayLogCount;
  // The refusal must cost nothing: same spot, same down, no row and no attempt. No draws are
  // queued before it, so the script below is there in full for the kick that is taken.
  FieldGoal(1, 38);  // 55 yards
  EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Offense);
  EXPECT_EQ(s.situation.OffenseSlot, 1);
  EXPECT_EQ(s.situation.YardsToGoal, 38);
  EXPECT_EQ(s.situation.Down, 4);
  EXPECT_EQ(s.stats.PlayLogCount, rows);
  EXPECT_EQ(s.stats.FieldGoalAttemptsBySlot[1], 0);

  ScriptFieldGoal(1000, 20, 100);  // 52 yards, missed
  FieldGoal(1, 35, "WATCHFAKES");
  EXPECT_EQ(s.stats.PlayLogCount, rows + 1);
  EXPECT_EQ(s.stats.FieldGoalAttemptsBySlot[1], 1);
  EXPECT_EQ(Game(1, FieldGoalKicker(1)).FieldGoalAttempts50Plus, 1);
}

TEST_F(SpecialTeams, AMissGivesTheOtherTeamTheBallWhereTheRuleSays) {
  // The longest try below is from the 45, or 62 yards, and must not be refused.
  Real(1, FieldGoalKicker(1)).FieldGoalLong = 55;
  struct Case {
    MissSpot rule;
    int toGoal;
    int expected;
  };
  const MissSpot kick = MissSpot::KickSpot, line = MissSpot::ScrimmageLine, twenty = MissSpot::TwentyYardLine;
  // The kick spot lies 7 yards behind the line: from the 28 the ball goes over at the 35, leaving
  // 65, and from the 45 at the 52, leaving 48. A spot inside the 20 is moved out to it, so the
  // line at the 5 gives 80 and not 95, and the kick from the 10 gives 80 and not 83.
  for (const Case& c : {Case{kick, 28, 65}, Case{line, 28, 72}, Case{twenty, 28, 80}, Case{line, 5, 80},
                        Case{kick, 10, 80}, Case{kick, 45, 48}}) {
    s.rules.MissedFieldGoalSpotRule = c.rule;
    ScriptFieldGoal(1000, 20, 100);
    // Watching for fakes rules out a block, so the scripted miss stays a plain miss.
    FieldGoal(1, c.toGoal, "WATCHFAKES");
    const Situation& sit = s.situation;
    EXPECT_EQ(sit.YardsToGoal, c.expected) << static_cast<int>(c.rule) << " from " << c.toGoal;
    EXPECT_EQ(sit.OffenseSlot, 2);
    EXPECT_EQ(sit.Down, 1);
    EXPECT_EQ(sit.YardsToGo, 10);
    EXPECT_EQ(sit.PlayCallMode, PlayPhase::Offense);
    EXPECT_EQ(LastRow().substr(0, 7), "NOR FG ");
    EXPECT_EQ(s.stats.FieldGoalsMadeBySlot[1], 0);
  }
}

TEST_F(SpecialTeams, ThePlayLogShowsTheDefencesAnswerToAFieldGoal) {
  for (const auto& [answer, logged] : {std::pair{"BLOCK", "Block"}, std::pair{"WATCHFAKES", "watchfakes"}}) {
    const int rows = s.stats.PlayLogCount;
    ScriptFieldGoal(1, 20, 100);  // good
    FieldGoal(1, 20, answer);
    ASSERT_GT(s.stats.PlayLogCount, rows);
    EXPECT_EQ(TrimRight(PlayLogRow(s.stats, rows + 1).DefensiveCall), logged) << answer;
  }
}

TEST_F(SpecialTeams, ABlockedKickCountsAnAttemptAndAFumbledSnapDoesNot) {
  ScriptFieldGoal(1000, 1, 100);  // missed, then blocked
  FieldGoal(1, 20, "BLOCK");
  // The next kick's checks expect this same 1, which shows that the fumbled snap adds nothing to
  // it.
  EXPECT_EQ(Game(1, FieldGoalKicker(1)).FieldGoalAttempts, 1);
  EXPECT_EQ(s.stats.FieldGoalAttemptsBySlot[1], 1);
  EXPECT_FALSE(s.lastPlay.SafetyFlag);
  EXPECT_EQ(LastRow(), "NOR FG blocked");

  // The kick's draw is good but the snap's draw of 1 overrules it, so the result is a fumble and
  // no points.
  ScriptFieldGoal(1, 0, 1);  // good, but the snap is fumbled
  FieldGoal(1, 20, "BLOCK");
  EXPECT_EQ(Game(1, FieldGoalKicker(1)).FieldGoalAttempts, 1);
  EXPECT_EQ(s.stats.FieldGoalAttemptsBySlot[1], 1);
  EXPECT_EQ(LastRow(), "NOR FG fumbled");
}

TEST_F(SpecialTeams, AGoodKickScoresThreeAndItsScorerKicksOff) {
  Situation& sit = s.situation;
  sit.Quarter = 2;
  sit.QuarterClock = 725;
  sit.DrivePlays = 8;
  sit.DriveYards = 75;
  sit.DriveSeconds = 245;
  sit.ScoreBySlot[1] = 7;
  sit.ScoreBySlot[2] = 7;
  ScriptFieldGoal(1, 0, 100);
  FieldGoal(1, 28);
  EXPECT_EQ(sit.ScoreBySlot[1], 10);
  EXPECT_EQ(sit.ScoreByQuarter(1, 2), 3);
  EXPECT_EQ(sit.PlayCallMode, PlayPhase::Kickoff);
  // The scorers kick off next, and the kicking side of a kickoff stands as the defence.
  EXPECT_EQ(sit.DefenseSlot, 1);
  const std::string kicker = PlayerLastName(s, 1, FieldGoalKicker(1));
  // The figures come from the set-up: 28 + 17 is 45 yards, 245 seconds of drive are 4:05, and 725
  // on the clock is 12:05.
  std::string entry = "2 NOR FG " + kicker + " 45 (8-75-4:05) 12:05";
  // The entry is padded to 74 characters, so that after one blank the score starts at index 75,
  // where the test of the kicked try reads it.
  entry.resize(74, ' ');
  EXPECT_EQ(s.stats.ScoringSummaryLines[s.stats.ScoringLineCount], entry + " 10-7");
  // The row's text holds 25 characters, so a long kicker's name cuts off the end of the expected
  // text as well.
  EXPECT_EQ(LastRow(), ("NOR FG " + kicker + " 45 good").substr(0, 25));
  EXPECT_EQ(Game(1, FieldGoalKicker(1)).FieldGoalsMade40Plus, 1);
}

// ---- Tries ----

// The live report of a try is sent once its points are counted: what the try did then.
class TryReports : public PlayReports {
 public:
  void SendLiveUpdates(const Game& game) override {
    ++reports;
    // The values are copied here because the try goes on after the report and may reset them, as
    // it does TryState.
    yards = game.lastPlay.PlayYards;
    result = game.situation.TryState;
    text = game.stats.LiveUpdateText;
  }
  void SendStatsUpdate(const Game&) override {}
  int reports = 0;
  int yards = 0;
  Try result = Try::None;
  std::string text;
};

TEST_F(SpecialTeams, AProfessionalOvertimeTouchdownGetsNoTry) {
  TryReports reports;
  s.playReports = &reports;
  Situation& sit = s.situation;
  sit.Quarter = 5;
  sit.QuarterClock = 500;
  sit.ScoreBySlot[1] = 23;
  sit.ScoreBySlot[2] = 17;
  sit.TryState = Try::Kick;
  // A try completes the line of the touchdown before it, so one must be there. In overtime it has
  // to stay as it is.
  AddScoringSummaryLine(s, "5 NOR TD Last3 12 run");
  s.stats.LiveUpdateText = "NOR TD Last3 12 yd run";
  Play(RunExtraPointTry);
  // The touchdown still has to be reported although no try follows, and with its own text
  // unchanged.
  EXPECT_EQ(reports.reports, 1);
  EXPECT_EQ(reports.text, "NOR TD Last3 12 yd run");
  EXPECT_EQ(sit.ScoreBySlot[1], 23);
  EXPECT_EQ(sit.TryState, Try::Kick);
  EXPECT_EQ(s.stats.ScoringSummaryLines[1], "5 NOR TD Last3 12 run");
  EXPECT_EQ(Game(1, FieldGoalKicker(1)).ExtraPointAttempts, 0);
}

TEST_F(SpecialTeams, AKickedTryAfterTheLastPlayOfAQuarterCountsInThatQuarter) {
  Real(1, FieldGoalKicker(1)).ExtraPointAttempts = 40;
  Real(1, FieldGoalKicker(1)).ExtraPointsMade = 40;
  Situation& sit = s.situation;
  sit.Quarter = 3;
  // 900 seconds is a full quarter of 15 minutes, so no play has been run in the third. The try's
  // point therefore belongs to the second quarter, together with its touchdown.
  sit.QuarterClock = 900;  // the touchdown ended the second quarter
  sit.ScoreBySlot[1] = 13;
  sit.ScoreBySlot[2] = 10;
  sit.TryState = Try::Kick;
  AddScoringSummaryLine(s, "2 NOR TD Last3 12 run");
  // Unlike a field goal, the kicked try is scripted from the kick itself, with no foul draws
  // before it.
  s.rng.ScriptNumber(1, 1000);  // good
  s.rng.ScriptNumber(100, 100);  // held cleanly
  Play(RunExtraPointTry);
  EXPECT_EQ(sit.ScoreBySlot[1], 14);
  EXPECT_EQ(sit.ScoreByQuarter(1, 2), 1);
  EXPECT_EQ(sit.ScoreByQuarter(1, 3), 0);
  EXPECT_EQ(sit.PlayCallMode, PlayPhase::Kickoff);
  EXPECT_EQ(sit.DefenseSlot, 1);
  EXPECT_TRUE(sit.TryState == Try::None);
  const std::string line = s.stats.ScoringSummaryLines[1];
  EXPECT_EQ(line.substr(75), "14-10");
  EXPECT_NE(line.find("(" + PlayerShortName(s, 1, FieldGoalKicker(1)) + ")"), std::string::npos) << line;
  EXPECT_EQ(Game(1, FieldGoalKicker(1)).ExtraPointsMade, 1);
}

// The try's narration starts afresh: no line of the touchdown's play is left above the
// try's own, neither one under the count nor one a set-back count left behind.
TEST_F(SpecialTeams, ATrysNarrationLeavesNoLineOfThePlayBefore) {
  NarrationState& n = s.narration;
  for (int line = 1; line <= 12; ++line) narration::AddPlayLine(n, "before " + std::to_string(line));
  narration::SetLineCountBack(n, 3);
  narration::AddPlayLine(n, "after the set-back");
  s.situation.TryState = Try::Kick;
  AddScoringSummaryLine(s, "2 NOR TD Last3 12 run");
  Play(RunExtraPointTry);
  EXPECT_NE(n.PlayTextLines[1].find("will try the point after"), std::string::npos) << n.PlayTextLines[1];
  for (int line = 0; line <= kPbpLineCapacity; ++line) {
    if (line >= 1 && line <= n.PbpLineCount) continue;
    EXPECT_EQ(n.PlayTextLines[line], "") << "line " << line;
  }
  for (int line = 1; line <= n.PbpLineCount; ++line)
    EXPECT_EQ(n.PlayTextLines[line].find("before"), std::string::npos) << "line " << line;
}

TEST_F(SpecialTeams, ATwoPointTryOfTwoYardsScoresAndOfOneFails) {
  TryReports reports;
  s.playReports = &reports;
  test::MakeAverageDefence(s, 2);
  Situation& sit = s.situation;
  int twos = 0, ones = 0;
  // The yards come from the run itself and are not scripted, so the try is repeated until both
  // results have been seen five times, with 400 as the limit.
  for (int k = 0; k < 400 && (twos < 5 || ones < 5); ++k) {
    sit.Quarter = 4;
    sit.QuarterClock = 400;
    sit.OffenseSlot = 1;
    sit.DefenseSlot = 2;
    sit.OffenseLineupNumber = 1;
    sit.ScoreBySlot[1] = 20;
    sit.ScoreBySlot[2] = 20;
    // A try uses up this state and changes the score, so both are set again in each round.
    sit.TryState = Try::TwoPoint;
    s.calls.PlayKind = 1;
    s.calls.PlayCall = OffenseCall::Dive;
    s.calls.BallCarrier = g.OffensePlayer(1);
    AddScoringSummaryLine(s, "4 NOR TD Last3 1 run");
    Play(RunExtraPointTry);
    const std::string& line = s.stats.ScoringSummaryLines[s.stats.ScoringLineCount];
    // The yards are taken from the report. A run that scores is told as exactly 2, so any other
    // value has to be less than 2 and a failure.
    if (reports.yards == 2) {
      ++twos;
      EXPECT_EQ(reports.result, Try::TwoPointGood);
      EXPECT_EQ(sit.ScoreBySlot[1], 22);
      EXPECT_NE(line.find("(2 - " + PlayerLastName(s, 1, s.calls.BallCarrier) + ")"), std::string::npos) << line;
    } else {
      // Runs for no gain or a loss fail too, but the test needs the gain of one yard, the closest
      // miss, so those alone are counted.
      if (reports.yards == 1) ++ones;
      EXPECT_LT(reports.yards, 2);
      EXPECT_EQ(reports.result, Try::TwoPointFailed);
      EXPECT_EQ(sit.ScoreBySlot[1], 20);
      EXPECT_NE(line.find("(2 - failed)"), std::string::npos) << line;
    }
  }
  EXPECT_GE(twos, 5);
  EXPECT_GE(ones, 5);
}

// ---- Texts of the summary lines ----

// The clock and drive figures of the kicking plays' summary lines: minutes counted down to
// the whole minute below (a negative clock gives -1 and the seconds up to it), seconds in
// two digits, and a leading blank before minutes not below zero in the untrimmed clock.
TEST(KickTexts, ClockAndDriveFiguresKeepTheirSignsPaddingAndWholeMinutes) {
  struct Case {
    int seconds;
    const char* clock;
    const char* trimmed;
  };
  // Minutes are rounded down, not toward zero: -61 lies in minute -2, which starts at -120, and 59
  // seconds on from there gives -2:59. At -60 the minute is exact and gives -1:00.
  const Case cases[] = {
      {725, " 12:05", "12:05"}, {545, " 9:05", "9:05"},   {0, " 0:00", "0:00"},
      {59, " 0:59", "0:59"},    {60, " 1:00", "1:00"},    {-1, "-1:59", "-1:59"},
      {-60, "-1:00", "-1:00"},  {-61, "-2:59", "-2:59"},  {6000, " 100:00", "100:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KickClockText(c.seconds), c.clock) << c.seconds;
    EXPECT_EQ(TrimmedClockText(c.seconds), c.trimmed) << c.seconds;
    Situation drive;
    drive.DrivePlays = 8;
    drive.DriveYards = -12;
    drive.DriveSeconds = c.seconds;
    // The dash before the yards and their minus sign stand side by side, so -12 yards show as two
    // dashes.
    EXPECT_EQ(DriveText(drive), "(8--12-" + std::string(c.trimmed) + ") ") << c.seconds;
  }
  Situation longest;
  longest.DrivePlays = 123456;
  longest.DriveYards = -2147483647;
  longest.DriveSeconds = 2147483647;
  // The largest int of seconds is 35791394 minutes and 7 seconds. The text must hold it uncut,
  // along with the longest play and yard figures.
  EXPECT_EQ(DriveText(longest), "(123456--2147483647-35791394:07) ");
}

TEST(KickTexts, TheScoreLineNamesBothCitiesWithoutTheirTrailingBlanks) {
  ProgramState s;
  s.teamSlots.SlotTeams[1].City = "Northport   ";
  s.teamSlots.SlotTeams[2].City = " East Bay";
  s.situation.ScoreBySlot[1] = 10;
  s.situation.ScoreBySlot[2] = -3;
  // The blanks after the first city are dropped but the one before the second is kept, so two
  // stand between the score and the name.
  EXPECT_EQ(NarrationScoreLine(s), "Northport 10  East Bay -3");
  s.teamSlots.SlotTeams[1].City.clear();
  s.situation.ScoreBySlot[1] = 0;
  // With an empty city the blank before its score remains.
  EXPECT_EQ(NarrationScoreLine(s), " 0  East Bay -3");
}

}  // namespace
}  // namespace tolvane
