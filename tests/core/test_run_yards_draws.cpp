// The yards of a run draw a rule's number only while the situation leaves the rule open.
// The earlier way of drawing them is kept here as the reference: on runs that reach the
// rules, both are drawn many times and every gain, with all the draw leaves on the play,
// comes out equally often.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/coach/player_codes.hpp"
#include "core/data/numbers.hpp"
#include "core/resolution/play_common.hpp"
#include "core/resolution/run_formula.hpp"
#include "support/draw_comparison.hpp"
#include "support/formula_fixture.hpp"

namespace tolvane {
namespace {

using namespace resolution;

// The yards of a run as they were drawn before: every rule's number drawn whatever the
// situation.
int EarlierDrawRunYards(Game& state, Random& rng, RunExpectation run) {
  // These references are live: the function may change the quarter, the call, the carrier and
  // several fields of the last play, so the inputs have to be prepared again before the next draw.
  // The expectation comes by value, and changes to it stay here.
  Situation& sit = state.situation;
  Calls& calls = state.calls;
  LastPlay& play = state.lastPlay;
  const SlotState& t = state.teamSlots;
  const int off = sit.OffenseSlot;
  const int platoon = sit.DefenseLineupNumber;
  const int ytg = sit.YardsToGoal;
  const int toGo = sit.YardsToGo;
  const int carrier = calls.BallCarrier;
  const int qb = OffensePlayerAt(state, 6);
  const StatLineRecord& real = RealLine(state, off, carrier);
  const StatLineRecord& season = SeasonLine(state, off, carrier);
  const StatLineRecord& game = GameLine(state, off, carrier);
  const int offYear = TeamBaseYear(state, off);
  const int defYear = TeamBaseYear(state, sit.DefenseSlot);
  // The test for a carrier above 0 keeps an empty carrier from matching an empty key.
  const bool keyedCarrier = carrier > 0 && calls.KeyedPlayer == carrier;
  // The names bind by position, so they must follow the order of the members in RunExpectation; a
  // reordering there would swap figures without an error.
  auto& [M, K, L, F, B, P, e] = run;
  auto u = [&rng] { return rng.Uniform(); };
  auto draw = [&rng](long n) { return static_cast<double>(rng.RandomNumber(n)); };

  // The longest run.
  if (draw(50) + 150 < game.RushYards) {  // workload
    // With 170 yards in the game, draws of 1 to 19 out of 50 bring this on; from 201 yards it is
    // certain.
    K *= 0.25;
    M *= 0.8;
    B *= 0.25;
  }
  if (static_cast<double>(real.RushYards) / (real.RushAttempts + 1) <
      static_cast<double>(season.RushYards) / (season.RushAttempts + 1)) {
    // The rule is for a carrier doing better this season than his real line, such as 330 yards on
    // 60 carries against 900 on 250. The 1 added to the attempts keeps both averages defined when
    // there are none.
    const bool reached = real.RushLong < season.RushLong + draw(5);
    const bool often = draw(10) <= 8;
    if (reached && real.RushLong > 30 && often) B *= u();
  }
  {
    // The two cuts have separate coins and can both strike: a long run of 55 in this game may
    // shrink the figure twice.
    const bool first = draw(2) == 1;
    if (game.RushLong > 30 && first) B *= u();
    const bool second = draw(2) == 1;
    if (game.RushLong > 50 && second) B *= u();
  }
  {  // season trend
    const TeamRecord& team = t.SlotTeams[off];
    // At least four decided games are needed before the trend counts, which also keeps the
    // division by them away from zero. A record of 3-2 passes on draws of 1 and 2 out of 4.
    const int decided = team.Wins + team.Losses;
    const bool played = decided >= draw(4) + 3;
    const bool busy = draw(30) + 30 < SeasonLine(state, off, calls.Passer).PassAttempts;
    if (played && busy) {
      const double q = static_cast<double>(team.Wins) / decided;
      if (q > 0.5 + 0.5 * u()) M += 0.2;
      else if (q < 0.5 * u()) M -= 0.2;
    }
  }
  // The score is divided by the quarter just below, so a quarter of 0 is raised first, and the
  // raised value stays in the situation.
  if (sit.Quarter < 1) sit.Quarter = 1;
  {
    const bool scoring = static_cast<double>(sit.ScoreBySlot[1] + sit.ScoreBySlot[2]) / sit.Quarter > draw(10) + 15;
    const bool coin = draw(2) == 1;
    if (scoring && coin) B *= 0.5;
  }
  // Draws of 6 to 10 drop the figure built so far and take a new one, mostly between 9 and 18
  // yards. Draws 1 to 4 only shrink it, and 5 moves it up to 10 yards either way before a possible
  // cut.
  switch (rng.RandomNumber(10)) {  // the shape of the longest run
    case 1: B = 0.25 * B * u() * u(); break;
    case 2: B = 0.5 * B * u() * u(); break;
    case 3: B = 0.5 * B * u(); break;
    case 4: B *= u(); break;
    case 5: {
      B += 10 * u();
      B -= 10 * u();
      const bool longSeason = draw(30) + 30 < season.RushLong;
      const bool coin = draw(3) == 1;
      if (longSeason && season.RushLong >= real.RushLong && coin) B *= u();
      break;
    }
    default:
      if (draw(10) == 1) B = 10 + 15 * u();
      else B = 9 + 9 * u();
      break;
  }
  // One yard past the goal is as much as a scoring run needs. The floor at the mean comes second,
  // so it wins if the two disagree.
  if (B > ytg) B = ytg + 1;
  if (B < M) B = M;
  M += state.flow.LeagueRunAdjustment;
  if (t.SlotTeams[off].TeamKind == TeamType::Pro && state.flow.RunningBackCount == 1 && sit.OffenseLineupNumber == 1)
    M += 0.3;

  // The draw.
  const double L0 = static_cast<double>(Int(0.5 * L)) + (keyedCarrier ? 0.5 * L : 0);
  const double L1 = static_cast<double>(Int(0.75 * L));
  // What is left of 100 after the long-run, loss and no-gain shares is the ordinary run's share.
  // With K 4 and L 18 and no key on the carrier, that is 100 - 4 - 13 - 9 = 74. The floor of 1
  // keeps the next division valid when the other shares take everything.
  const double D = std::max(100 - K - L1 - L0, 1.0);
  // Solves for the ordinary gain that brings the whole draw back to the mean M. With M 4.2, B 15
  // and F -2 it is (420 - 60 + 26) / 74, about 5.2. The no-gain share adds nothing, as its -1 and
  // +1 are equally likely.
  const double Gm = (100 * M - K * B - L1 * F) / D;
  // Half the width of the ordinary gain: adding and taking away a random part of it keeps the mean
  // and spreads 5.2 from 1.25 to about 9.2.
  const double s = Gm - 1.25;
  double G = 0;
  // One number picks the share by running totals. For K 4, L1 13 and L0 9, 1 to 4 is the long run,
  // 5 to 17 the loss, 18 to 26 no gain, and the rest an ordinary run.
  const long f = rng.RandomNumber(100);
  if (f <= RoundHalfEven(K)) {
    G = B;
  } else if (f <= RoundHalfEven(L1 + K)) {
    G = F * u();
    G += F * u();
    // Both forms average F. The usual one runs from 0 to twice F, while this one in five reaches 3
    // yards to either side of it, so a loss call can still gain a yard.
    if (draw(5) == 1) {
      G = F + 3 * u();
      G -= 3 * u();
    }
  } else if (f <= RoundHalfEven(L0 + L1 + K)) {
    G = 0;
    const long k = rng.RandomNumber(6);
    if (k == 1) G = -1;
    else if (k == 2) G = 1;
  } else {
    G = Gm + s * u();
    G -= s * u();
  }
  G = std::max(G, 2 * F - 2);

  // At the marker.
  if (sit.Down >= 3) {  // third-down stop
    const bool long_ = toGo >= draw(3) + 3;
    if (long_) {
      const bool shortOfBreak = G <= draw(5) + 11;
      const bool stop = draw(10) <= 8;
      // On third and 6 a gain of 6 up to 12 to 16 may be pulled back to 4 or 5. These are whole
      // yards, so the fraction added at the end cannot carry them over the marker.
      if (G >= toGo && shortOfBreak && stop) G = toGo - draw(2);
    }
  }
  {  // the defence tires of the runner's day
    const bool first = draw(3) == 1;
    // Each step asks again for a gain above 10, so a run already cut below that is spared the
    // later cuts.
    if (G > 10 && game.RushYards > 100 && first) G *= u();
    const bool second = draw(2) == 1;
    if (G > 10 && game.RushYards > 150 && second) G *= u();
    if (G > 10 && game.RushYards > 200) G *= u();
  }
  play.DuelBlocker = 0;  // the duel at the point of attack
  play.DuelDefender = 0;
  // Passing or failing here is also what decides whether the play names a pair: both were just set
  // to 0 and stay so when no duel takes place.
  if (draw(4) == 1 && (sit.Down <= 2 || toGo < 4) && P > 30 && P < 90) {
    const FieldSide& side = calls.RunSide;
    long i = rng.RandomNumber(11);
    if (draw(2) == 1) {
      if (side == FieldSide::Left) {
        static constexpr long kLeft[] = {2, 4, 5};
        i = kLeft[rng.RandomNumber(3) - 1];
        if (draw(5) <= 2) {
          // These two line-ups replace the pick from the table two times in five, once the run
          // side has already been chosen as the guide.
          if (platoon == 6) i = draw(2) == 1 ? 8 : 6;
          else if (platoon == 7) i = draw(2) == 1 ? 9 : 7;
        }
      } else if (side == FieldSide::Right) {
        static constexpr long kRight[] = {1, 3, 6};
        i = kRight[rng.RandomNumber(3) - 1];
        if (draw(5) <= 2) {
          if (platoon == 6) i = draw(2) == 1 ? 7 : 5;
          else if (platoon == 7) {
            i = rng.RandomNumber(2) + 4;
            if (draw(2) == 1) i = 8;
          }
        }
      }
    }
    {
      const bool beyond = G > draw(3) + 5;
      const bool coin = draw(2) == 1;
      // A run that got past 6 to 8 yards is half the time met by a defender from places 4 to 11
      // instead.
      if (beyond && coin) i = rng.RandomNumber(8) + 3;
    }
    play.DuelDefender = DefensePlayerAt(state, static_cast<int>(i));
    const double dv = 1.5 * PlayerOf(state, sit.DefenseSlot, play.DuelDefender).RunDefense;
    long j = rng.RandomNumber(5) + 6;
    if (draw(2) == 1) {
      if (side == FieldSide::Left) j = rng.RandomNumber(3) + 6;
      else if (side == FieldSide::Right) j = rng.RandomNumber(3) + 8;
    }
    play.LineupSlotIndex = static_cast<int>(rng.RandomNumber(5));
    {
      const int p = OffensePlayerAt(state, play.LineupSlotIndex);
      // A tight end or back from the first five places takes over the block if he is not carrying
      // the ball himself. Only this way does j fall to 5 or below, where the blocking figure
      // counts three times.
      if (p != carrier && coach::In(OffenseCode(state, off, p), coach::Codes({"TE", "RB"}))) j = play.LineupSlotIndex;
    }
    play.DuelBlocker = OffensePlayerAt(state, static_cast<int>(j));
    const double bv = PlayerOf(state, off, play.DuelBlocker).RunBlock * (j <= 5 ? 3 : 1);
    const long long m = Int(G - toGo);
    const double margin = draw(2);
    // From 10 to go, a gain of 11.4 gives m = 1, which is always within the margin. A defender
    // rated 6 has dv 9 and meets even the highest limit, so the run ends at 8 or 9.
    if (m >= 0 && m <= margin) {  // just made it
      if (dv >= draw(4) + 5) G = toGo - draw(2);
      if (bv <= draw(5) + 2) G = toGo - draw(2);
    } else if (m >= -3 && m <= -1) {  // just short
      // The gain becomes the distance or one yard more. m is not worked out again, so the second
      // test runs even if the first has already moved the gain.
      if (dv <= draw(6) + 1) G = toGo + draw(2) - 1;
      if (bv >= draw(5) + 4) G = toGo + draw(2) - 1;
    }
  }
  if (offYear == 1965 && M > 2 && draw(3) < 3) {
    const long long m = Int(G - toGo);
    if (m >= -3 && m <= -1) G = toGo + draw(2) - 1;
  }
  // A gain above the longest run is brought to within 4 yards of it, unless that longest run is
  // itself 70 or more; between 51 and 69 it depends on the draw.
  if (B < G && B < draw(20) + 50) G = B + draw(5) - draw(5);  // a gain beyond the longest run
  {  // modern run defences in short yardage
    const bool coin = draw(2) == 1;
    const bool shortYardage = draw(6) >= toGo;
    const bool modern = draw(20) + 1970 < defYear;
    if (coin && shortYardage && modern &&
        (calls.DefenseCall == DefensivePlay::Run || calls.DefenseCall == DefensivePlay::RunStuff)) {
      // The rule works both ways: gains of 4 to 9 lose 1 to 4 yards, while a run past 11 to 15
      // gains up to 6 more. It can first apply to a defence of 1972 and the year no longer matters
      // from 1991.
      if (G >= 4 && G <= 9) G -= draw(4);
      else if (G >= draw(5) + 10) G += draw(6);
    }
  }
  G = std::max(G, -12.0);

  // Limits of the calls.
  const OffenseCall call = calls.PlayCall;
  if (IsFakeRun(call)) {
    if (G >= ytg) G = ytg - draw(10);
  } else if (call == OffenseCall::Scramble) {
    G = std::max(G, 1.0);
  } else if (call == OffenseCall::Dive) {
    G = std::max(G, -1.0);
  } else if (call == OffenseCall::Trap) {
    G = std::max(G, -2.0);
  } else if (call == OffenseCall::OffTackle) {
    if (G < -2 && draw(10) != 10) G = -2;
  } else if (IsOneOf(call, {OffenseCall::Draw, OffenseCall::Sweep, OffenseCall::Stretch, OffenseCall::DirectSnap})) {
    // Losses beyond 4 are held to 4 nine times in ten, and the tenth may reach 5 at most.
    if (G < -4 && draw(10) != 10) G = -4;
    G = std::max(G, -5.0);
  } else if (call == OffenseCall::Pitch || call == OffenseCall::DelayDraw) {
    if (G < -4 && draw(5) != 5) G = -4;
    G = std::max(G, -8.0);
  } else if (call == OffenseCall::BadSnap) {
    G = -5 * u();
  } else if (call == OffenseCall::TakeSafety) {
    G = ytg - 101;
  } else if (call == OffenseCall::QbKneel) {
    G = draw(5) == 5 ? 0 : -1;
  } else if (call == OffenseCall::FumblePunt) {
    G = -draw(7) - draw(7) - 3;
    if (ytg < 80) play.PlayYards = static_cast<int>(-draw(7) - draw(7) - 7);
    if (draw(5) == 1 && ytg < 71) play.PlayYards = static_cast<int>(-draw(15) - 15);
  } else if (call == OffenseCall::OverTop) {  // the plunge over the line
    // L serves here as the chance of being stopped: at 30, 70 plunges in 100 get a yard or,
    // rarely, two. The tests after it overwrite one another, so the later ones have the last word.
    if (draw(100) > RoundHalfEven(L)) G = draw(30) == 1 ? 2 : 1;
    else G = draw(10) == 1 ? -1 : 0;
    if (draw(2) == 1 && carrier == qb) G = 1;
    const Shade shade = calls.LineShading;
    if (shade == Shade::Inside) {
      if (draw(3) == 1) G = 0;
    } else if (IsOneOf(shade, {Shade::Left, Shade::Right, Shade::Outside})) {
      if (draw(2) == 1) G = 1;
    }
    if (draw(5) == 1 && keyedCarrier) G = 0;
    if (draw(2) == 1 && (calls.DefenseCall == DefensivePlay::Pass || calls.DefenseCall == DefensivePlay::Prevent))
      G = 1;
  }
  {  // breakaway
    const bool far = G > draw(20) + 50;
    const bool loose = draw(4) == 1;
    if (far && loose) G += draw(20);
  }

  // Scoring runs.
  if (real.RushTouchdowns >= draw(5) + 3) {
    // Scores per hundred carries, rounded: 14 on 250 carries gives 6 and 5 gives 2. A 6 beats any
    // draw of 5 and so passes the habit test each time, a 2 only on a draw of 1.
    const double v = static_cast<double>(RoundHalfEven(static_cast<double>(real.RushTouchdowns) / (real.RushAttempts + 1) * 100));
    const double d = ytg - G;
    const double reach = draw(2) + 2;
    if (d >= 1 && d <= reach) {
      const bool often = draw(10) < 7;
      const bool habit = v > draw(5);
      if (often && habit && P > 20 && M > 1) G = ytg;
    } else if (d <= 0 && P < 90) {
      // The reverse case: a carrier who seldom scores is stopped a yard or two short although his
      // gain reached the goal.
      const bool rare = v < draw(4);
      const bool coin = draw(3) < 2;
      const bool room = draw(3) < ytg;
      if (rare && coin && room) G = ytg - 1;
      const bool rarer = v < draw(2);
      const bool far = draw(3) + 3 < ytg;
      if (rarer && far) G = ytg - draw(2);
    }
  }
  {  // early offences near the goal
    // From the 5 in 1930, six draws in ten are close enough and seven in ten fit the year, so with
    // the coin about 21 runs in 100 score. After 1936 the rule is closed.
    const bool coin = draw(2) == 1;
    const bool close = draw(10) >= ytg;
    const bool era = draw(10) + 1926 >= offYear;
    if (coin && close && era) G = ytg;
  }
  // The floor is looked up while the play still has the call it was made with. Busted plays come
  // later and are not held to it.
  G = std::max<double>(G, ByPlayOrZero(state.odds.RunWorstGainByPlay, OddsPlay(state)));

  // Busted plays.
  play.BustedPlayOdds = 300;
  {
    const int age = PlayerOf(state, off, qb).Age;
    if (age >= 2 && age <= 50) {
      // The turning point lies between 28 and 34: a passer of 29 gets 500 on two draws of seven
      // and 300 otherwise, one of 36 always 500, and one of 24 either 200 or 300.
      const long tAge = rng.RandomNumber(7) + 27;
      if (age < tAge) {
        if (age <= draw(5) + 20) play.BustedPlayOdds = 200;
      } else {
        play.BustedPlayOdds = 500;
      }
    }
  }
  // The odds are "one in", so a smaller number means more busted plays: 300 becomes 105 after an
  // audible.
  if (play.AudibleCalled) play.BustedPlayOdds = static_cast<int>(RoundHalfEven(play.BustedPlayOdds * 0.35));
  if (rng.RandomNumber(play.BustedPlayOdds) == 1) {
    calls.PlayCall = OffenseCall::Busted;
    calls.BallCarrier = qb;
    G = 3 - draw(7);
    if (draw(100) == 1) G = draw(50);
  }
  // Drawn after the busted play and free to replace it: call, carrier and gain are all written
  // anew, with the ball going to one of places 7 to 11.
  if (rng.RandomNumber(5000) == 1) {  // a lineman ends up with the ball
    calls.PlayCall = OffenseCall::BustedLateral;
    play.OriginalPlayCall = OffenseCall::BustedLateral;
    play.LineupSlotIndex = static_cast<int>(rng.RandomNumber(5) + 6);
    calls.BallCarrier = OffensePlayerAt(state, play.LineupSlotIndex);
    G = 3 - draw(7);
    if (draw(100) == 1) G = draw(50);
  }

  // Final yards.
  const OffenseCall& finalCall = calls.PlayCall;
  // The call is read again through a reference, so a kneel or plunge that was busted no longer
  // falls under these limits.
  if (finalCall == OffenseCall::FumblePunt) G = std::min(G, -1.0);
  else if (finalCall == OffenseCall::QbKneel && G > 0) G = -1;
  else if (finalCall == OffenseCall::OverTop) G = std::min(G, 2.0);
  if (ytg - G >= 100 && draw(10) != 10) G = ytg - 99;  // down at the 1
  // This has to follow the rescue to the 1 just above, or a safety given on purpose would mostly
  // be turned into a ball at the 1.
  if (finalCall == OffenseCall::WrongWay || finalCall == OffenseCall::TakeSafety) G = ytg - 100;
  G = std::min(G, 99.0);
  // The fraction becomes a chance: 4.3 ends as 5 three times in ten and as 4 otherwise, which
  // keeps the mean.
  long long gain = Yards16(Int(G + u()));
  if (gain >= ytg) {
    gain = ytg;
    if (!play.SuppressTouchdown) play.TouchdownFlag = true;
  }
  if (gain < 1 || gain < ytg) play.TouchdownFlag = false;
  // The loss ends at the goal line: from 99 yards out a loss of 2 is recorded as 1. The flag is
  // only ever set here, so the caller clears it.
  if (ytg - gain > 99) {
    gain = ytg - 100;
    play.SafetyFlag = true;
  }
  play.FormulaYards = static_cast<int>(gain);
  return play.FormulaYards;
}


// One situation for both ways of drawing. The expectation is given outright, so the stages that
// would normally work it out play no part in the comparison.
struct YardsCase {
  const char* what;
  RunExpectation run;
  OffenseCall call;
  int down, toGo, toGoal;
  DefensivePlay defense;
  int offenseYear;
  bool busyRunner;  // a big day, a long season and many scores of his own
  int passerAge;
};

// Puts the same inputs before either function and turns what it leaves behind into one number, so
// that whole outcomes can be counted and compared.
struct RunYardsDraws : ::testing::Test, test::FormulaFixture {
  RunYardsDraws() {
    MakeAverageDefence(2);
    CountPersonnel();
  }

  // Runs before every single draw, because a draw may rewrite the call and the carrier. The
  // figures lie within reach of the drawn limits, such as 5 decided games against 4 to 7, or 45
  // passes against 31 to 60, so those rules are left to chance.
  void Prepare(const YardsCase& c) {
    Situation& sit = s.situation;
    sit.Down = c.down;
    sit.YardsToGo = c.toGo;
    sit.YardsToGoal = c.toGoal;
    sit.ScoreBySlot[1] = 24;
    sit.ScoreBySlot[2] = 17;
    s.calls.PlayCall = c.call;
    s.calls.DefenseCall = c.defense;
    s.calls.RunSide = FieldSide::Left;
    s.calls.BallCarrier = Off(1);
    s.calls.Passer = Off(6);
    s.teamSlots.SlotTeams[1].BaseYear = static_cast<Integer>(c.offenseYear);
    s.teamSlots.SlotTeams[1].Wins = 3;
    s.teamSlots.SlotTeams[1].Losses = 2;
    Player(1, Off(6)).Age = static_cast<Byte>(c.passerAge);
    s.teamSlots.PlayerStats(StatKind::Season, 1, Off(6)).PassAttempts = 45;
    StatLineRecord& real = Real(1, Off(1));
    StatLineRecord& season = s.teamSlots.PlayerStats(StatKind::Season, 1, Off(1));
    StatLineRecord& game = s.teamSlots.PlayerStats(StatKind::Game, 1, Off(1));
    real.RushAttempts = 250;
    real.RushYards = c.busyRunner ? 900 : 1100;
    real.RushLong = 40;
    real.RushTouchdowns = static_cast<Integer>(c.busyRunner ? 14 : 5);
    season.RushAttempts = 60;
    season.RushYards = c.busyRunner ? 330 : 200;
    season.RushLong = c.busyRunner ? 45 : 38;
    game.RushAttempts = static_cast<Integer>(c.busyRunner ? 20 : 6);
    game.RushYards = static_cast<Integer>(c.busyRunner ? 170 : 30);
    game.RushLong = static_cast<Integer>(c.busyRunner ? 55 : 12);
  }

  // The gain and everything the draw leaves on the play, as one number.
  long long Draw(int (*draw)(Game&, Random&, RunExpectation), const YardsCase& c, Random& rng) {
    Prepare(c);
    LastPlay& play = s.lastPlay;
    // The drawing functions may leave these fields untouched, so values from the trial before
    // would otherwise be counted as part of this one.
    play.TouchdownFlag = false;
    play.SafetyFlag = false;
    play.PlayYards = 0;
    play.LineupSlotIndex = 0;
    const int yards = draw(s, rng, c.run);
    // Each field is shifted by a factor larger than its highest value, and the 128 added to the
    // yards keeps losses from going below zero. The order of the fields is tied to the divisors in
    // the test: a field added or widened here must be followed there. All of it takes 57 bits.
    long long key = yards + 128;
    key = key * 256 + static_cast<long long>(s.calls.PlayCall);
    key = key * 128 + s.calls.BallCarrier;
    key = key * 128 + play.DuelDefender;
    key = key * 128 + play.DuelBlocker;
    key = key * 256 + (play.PlayYards + 128);
    key = key * 1024 + play.BustedPlayOdds;
    return (key * 2 + (play.TouchdownFlag ? 1 : 0)) * 2 + (play.SafetyFlag ? 1 : 0);
  }
};

TEST_F(RunYardsDraws, EveryGainComesAsOftenAsTheEarlierWayOfDrawingGaveIt) {
  // M, K, L, F, B, P, e: the mean gain, the long-run and loss chances, the loss, the
  // longest run, the gain chance.
  const YardsCase cases[] = {
      {"first and ten", {4.2, 4, 18, -2, 25, 60, 0}, OffenseCall::OffTackle, 1, 10, 70, DefensivePlay::Basic, 2004,
       false, 29},
      {"third and five, a busy runner", {4.5, 6, 15, -2, 40, 55, 0}, OffenseCall::Sweep, 3, 5, 55,
       DefensivePlay::Run, 2004, true, 24},
      {"second and two near the goal", {3.5, 3, 20, -1, 8, 70, 0}, OffenseCall::Dive, 2, 2, 4, DefensivePlay::RunStuff,
       2004, false, 36},
      {"third and six with room to run", {8, 5, 10, -2, 30, 60, 0}, OffenseCall::Sweep, 3, 6, 60, DefensivePlay::Basic,
       2004, false, 27},
      {"an early season near the goal", {3, 3, 15, -1, 10, 60, 0}, OffenseCall::Dive, 1, 5, 5, DefensivePlay::Basic,
       1930, false, 28},
      {"a long gain in an early season", {9, 25, 10, -3, 70, 50, 0}, OffenseCall::Pitch, 1, 10, 80,
       DefensivePlay::Pass, 1928, false, 31},
      {"over the top", {2, 2, 30, -1, 5, 80, 0}, OffenseCall::OverTop, 3, 1, 30, DefensivePlay::GoalLine, 1965, true,
       22},
  };
  const int trials = 40000;
  for (const YardsCase& c : cases) {
    std::uint64_t earlierNumbers = 0, newNumbers = 0;
    // The two sides use different seeds on purpose, since they draw different amounts of numbers
    // and only the shares of the outcomes can agree, not the sequences.
    const auto earlier = test::DrawnOutcomes([&](Random& rng) { return Draw(EarlierDrawRunYards, c, rng); }, 11,
                                             trials, earlierNumbers);
    const auto now =
        test::DrawnOutcomes([&](Random& rng) { return Draw(DrawRunYards, c, rng); }, 29, trials, newNumbers);
    EXPECT_GT(earlier.size(), 1u) << c.what << ": the case should leave the gain to chance";
    test::ExpectSameDistribution(earlier, now, trials, c.what);
    // The gain, the duel and the busted-play odds alone, where a small change of one
    // rule's chance shows best.
    const long long busted = 4;
    // Each divisor steps over the fields packed after the wanted one: 4 for the two flags, then
    // 1024 for the odds and 256 for the play's yards. The gain lies above both duel players, the
    // carrier and the call.
    const long long duel = busted * 1024 * 256;
    const long long gain = duel * 128 * 128 * 128 * 256;
    test::ExpectSameDistribution(test::PartOf(earlier, gain, 256), test::PartOf(now, gain, 256), trials,
                                 std::string(c.what) + ", gain");
    test::ExpectSameDistribution(test::PartOf(earlier, duel, 128 * 128), test::PartOf(now, duel, 128 * 128), trials,
                                 std::string(c.what) + ", duel");
    test::ExpectSameDistribution(test::PartOf(earlier, busted, 1024), test::PartOf(now, busted, 1024), trials,
                                 std::string(c.what) + ", busted-play odds");
    // Equal shares alone would also pass if nothing had been saved, so each case must use fewer
    // numbers in total than the reference.
    EXPECT_LT(newNumbers, earlierNumbers) << c.what;
  }
}

}  // namespace
}  // namespace tolvane
