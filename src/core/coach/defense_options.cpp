#include "core/coach/defense_options.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/coach/call_support.hpp"
#include "core/coach/player_codes.hpp"
#include "core/coach/selection_odds.hpp"

namespace tolvane {

using coach::AnyOf;
using coach::ChanceBelow;
using coach::ChanceUniformBelow;
using coach::DrawAbove;
using coach::DrawAtLeast;
using coach::DrawAtMost;
using coach::DrawBelow;
using coach::LookEndings;
using coach::LineOf;
using coach::PlayerOf;

namespace {

// Marks a selection loop leaves when it gives up; never left in the call.
constexpr int kGaveUp = kSelectionGaveUp;
// Each look at the offence gives up one time in a hundred; a run of draws that never
// does (an offence without figures) gives up after this many looks all the same.
constexpr int kSelectionLooks = 1000;

struct Draws {
  Random& rng;
  int operator()(long n) const { return static_cast<int>(rng.RandomNumber(n)); }
  double u() const { return rng.Uniform(); }
};

bool IsBackCode(coach::CodeSet position) { return coach::In(position, coach::kBacks); }

// The offence's player at place 1..6, his position code and his three lines (read in
// place: choosing a defence changes no figures).
struct Runner {
  int player;
  coach::CodeSet position;
  const StatLineRecord* real;
  const StatLineRecord* league;
  const StatLineRecord* game;
};

// Every look reads the players of several places: a player of the slot is read straight,
// with one test of the slot and the player for his code and his three lines.
[[gnu::always_inline]] inline Runner RunnerOf(const Game& state, int player) {
  const int off = state.situation.OffenseSlot;
  if (!lineup_detail::ValidSlotPlayer(off, player))
    return Runner{player, OffenseCode(state, off, player),
                  &LineOf(state, StatKind::RealLife, off, player), &LineOf(state, StatKind::Season, off, player),
                  &LineOf(state, StatKind::Game, off, player)};
  const SlotState& ts = state.teamSlots;
  return Runner{player, ts.PositionCodes(off, player).offense, &ts.PlayerStats(StatKind::RealLife, off, player),
                &ts.PlayerStats(StatKind::Season, off, player), &ts.PlayerStats(StatKind::Game, off, player)};
}

// The offence's players at places 1..6 of its platoon in use (as OffensePlayerAt reads
// them), each with his code and lines, read once for the keyed runner's looks and the
// tests after them: nothing in the defence's call changes the offence's line-up or
// figures. The places of a platoon lie kLineups apart.
using OffenseRunners = std::array<Runner, 7>;  // [1..6]

[[gnu::always_inline]] inline OffenseRunners ReadOffenseRunners(const Game& state) {
  OffenseRunners at;
  const Situation& sit = state.situation;
  const int off = sit.OffenseSlot;
  if (off < 1 || off > kSlots) {
    for (int place = 1; place <= 6; ++place) at[place] = RunnerOf(state, 0);
    return at;
  }
  const int lineup = sit.OffenseLineupNumber;
  const Byte* row = &state.teamSlots.OffenseLineups(lineup < 1 || lineup > kLineups ? 1 : lineup, 1, off);
  for (int place = 1; place <= 6; ++place) {
    const int player = row[(place - 1) * kLineups];
    at[place] = RunnerOf(state, player >= 1 && player <= kMaxPlayers ? player : 0);
  }
  return at;
}

// The odds of one look of the keyed-runner loop. A look draws a place (1..5 alike, now
// and then 6), may look at the ball carrier instead, keys the lead back of the special
// formation, keys the candidate on his carries today, drops a candidate who is no back
// nine times in ten, names the candidate on a chain of tests, and one time in a hundred
// gives up whatever it has. Each test draws numbers of its own, so a chain of tests that
// all lead to the same thing holds with the chance that any one of them does.
class KeyedRunnerLook {
 public:
  KeyedRunnerLook(const Game& state, const DefenseCallWork& work, const OffenseRunners& places)
      : state_(state), work_(work), places_(places) {
    const Situation& sit = state.situation;
    // 3. The lead back of the special formation when he carries much.
    if (sit.SpecialFormation == 1) {
      if (places_[1].real->RushAttempts > 100) leadBack_ = places_[1].player;
    }
    const int backs = state.flow.RunningBackCount;
    if (backs > 0) eye_ = CarrierDrawsTheEye(RunnerOf(state, state.calls.BallCarrier), backs);
    // The ball carrier as a candidate at places 3..6 and 1..2: the tests of 6 .. 9 are the
    // same at both.
    if (eye_ > 0) {
      const int player = state.calls.BallCarrier;
      const Runner carrier = RunnerOf(state, player);
      const AnyOf anywhere = NamedAnywhere(carrier);
      for (bool front : {false, true})
        carrier_[front] = Candidate{carrier, BusyChance(carrier), NamedAt(anywhere, carrier, front && player != 0)};
    }
  }

  LookEndings Endings() const {
    LookEndings endings;
    // 1. Places 1..5 alike, except that one time in a hundred it is place 6.
    // 13. Whatever steps 1..12 left, one look in a hundred gives up.
    for (int place = 1; place <= 6; ++place) AddPlace(endings, place, 0.99 * (place == 6 ? 0.01 : 0.99 / 5));
    endings.Add(kGaveUp, 0.01);
    return endings;
  }

 private:
  // A candidate and the chances the steps after the choice of candidate read of him.
  struct Candidate {
    Runner runner;
    double busy = 0;   // 4. keyed on his carries today
    double named = 0;  // 6 .. 12. named by the tests, at a place of the look
  };

  // `front`: the look drew place 1 or 2, where steps 10 and 12 look at anyone.
  Candidate CandidateOf(const Runner& runner, bool front) const {
    return Candidate{runner, BusyChance(runner), NamedAt(NamedAnywhere(runner), runner, front && runner.player != 0)};
  }

  static double BusyChance(const Runner& c) { return ChanceBelow(25, 15, c.game->RushAttempts); }

  // 2. The reasons the ball carrier draws the eye instead of the player drawn.
  static double CarrierDrawsTheEye(const Runner& carrier, int backs) {
    const int realCarries = carrier.real->RushAttempts;
    const int gameCarries = carrier.game->RushAttempts;
    const int gameYards = carrier.game->RushYards;
    return AnyOf()
        .Or(1.0 / backs * ChanceBelow(100, 100, realCarries))
        .Or(0.5 * ChanceBelow(100, 100, realCarries))
        .Or(0.5 * ChanceBelow(40, 10, gameCarries))
        .Or(0.5 * ChanceBelow(20, 20, gameCarries))
        .Or(0.5 * ChanceBelow(100, 100, gameYards))
        .Or(gameYards > 200 ? 0.5 : 0)
        .Or(backs == 1 ? ChanceBelow(100, 50, realCarries) : 0)
        .Chance();
  }

  void AddPlace(LookEndings& endings, int place, double chance) const {
    const Runner& runner = places_[place];
    const int drawn = runner.player;
    const bool front = place < 3;
    // The ball carrier drawn at his own place is the candidate already worked out for him.
    if (drawn == state_.calls.BallCarrier && eye_ > 0) {
      AddCandidate(endings, carrier_[front], chance);
      return;
    }
    const double eye = drawn != state_.calls.BallCarrier ? eye_ : 0;
    AddCandidate(endings, CandidateOf(runner, front), chance * (1 - eye));
    if (eye > 0) AddCandidate(endings, carrier_[front], chance * eye);
  }

  // 4 .. 12 for the candidate the look settled on at step 2.
  void AddCandidate(LookEndings& endings, const Candidate& c, double chance) const {
    // 4. Keyed on his carries today; else the lead back of step 3 stays keyed (or nobody).
    const int player = c.runner.player;
    if (!IsBackCode(c.runner.position)) {
      // 5. Nine times in ten he is dropped, and the tests look at nobody: nobody has no
      // figures and no position, so they never name him and the player keyed stays keyed.
      endings.Add(player, chance * 0.9 * c.busy);
      endings.Add(leadBack_, chance * 0.9 * (1 - c.busy));
      AddNamed(endings, c, player, chance * 0.1 * c.busy);
      AddNamed(endings, c, leadBack_, chance * 0.1 * (1 - c.busy));
    } else {
      // 5. A back is keyed on his season's carries now and then.
      const int real = c.runner.real->RushAttempts;
      const double keyed =
          AnyOf().Or(c.busy).Or(0.1 * ChanceBelow(100, 100, real)).Or(real > 50 ? 0.01 : 0).Chance();
      AddNamed(endings, c, player, chance * keyed);
      AddNamed(endings, c, leadBack_, chance * (1 - keyed));
    }
  }

  // 6 .. 12 for the candidate `c` and the player keyed so far; the tests are not drawn
  // when naming him would change nothing.
  static void AddNamed(LookEndings& endings, const Candidate& c, int keyed, double chance) {
    if (keyed == c.runner.player) {
      endings.Add(keyed, chance);
      return;
    }
    endings.Add(c.runner.player, chance * c.named);
    endings.Add(keyed, chance * (1 - c.named));
  }

  // 6 .. 9. The tests that name the candidate wherever the look found him.
  AnyOf NamedAnywhere(const Runner& c) const {
    const Calls& calls = state_.calls;
    const int quarter = state_.situation.Quarter;
    const int real = c.real->RushAttempts;
    const int league = c.league->RushAttempts;
    const int game = c.game->RushAttempts;
    AnyOf named;
    // 6. The carrier of a run, six times in ten.
    if (c.player == calls.BallCarrier && calls.PlayKind == 1) {
      AnyOf carrier;
      carrier.Or(ChanceBelow(200, 50, real)).Or(ChanceBelow(200, 50, league));
      if (quarter == 1) carrier.Or(ChanceBelow(3, 3, game));
      if (quarter == 2) carrier.Or(ChanceBelow(5, 5, game));
      if (quarter == 3) carrier.Or(ChanceBelow(5, 10, game));
      named.Or(0.6 * carrier.Chance());
    }
    // 7.
    named.Or(ChanceBelow(10, 10, game)).Or(ChanceBelow(10, 20, game));
    named.Or(ChanceBelow(200, 100, real)).Or(ChanceBelow(200, 100, league));
    named.Or(ChanceBelow(200, 100, real)).Or(ChanceBelow(200, 100, league));
    // 8. His average counts only when the first draw lets it (else it is 0, never above
    // 5 + 3u); then he needs the second draw and an average above 5 + 3u.
    const double averageCounts = ChanceBelow(25, 25, real);
    if (averageCounts > 0) {
      const double average = static_cast<double>(c.real->RushYards) / real;
      named.Or(averageCounts * ChanceBelow(50, 50, real) * ChanceUniformBelow((average - 5) / 3));
    }
    // 9.
    named.Or(0.2 * ChanceBelow(50, 50, real)).Or(0.2 * ChanceBelow(50, 50, league));
    return named;
  }

  // 10 .. 12. The chance that the tests name the candidate, `named` holding those of 6 .. 9.
  double NamedAt(AnyOf named, const Runner& c, bool front) const {
    // Now and then anyone in the backfield.
    if (front) named.Or(0.0001 * ChanceBelow(10, 0, c.real->RushAttempts));
    if (c.position == coach::Codes({"RB"})) named.Or(0.0001);
    if (work_.offenseYear < 1940 && front) named.Or(0.02);
    return named.Chance();
  }

  const Game& state_;
  const DefenseCallWork& work_;
  const OffenseRunners& places_;
  int leadBack_ = 0;
  double eye_ = 0;
  std::array<Candidate, 2> carrier_{};  // the ball carrier at places 3..6 and 1..2
};

// The chances of the doubled-receiver look's tests that read a receiver's real-life and
// season lines alone (his catches and yards, his season's catches) and whether he is a
// wide receiver: the same on every play while those figures stay as they are. They are
// kept for each player of each slot (per thread) with the figures they were worked out
// from, and worked out anew when any of those is not what it was.
struct ReceiverSeasonOdds {
  static constexpr std::uint64_t kNone = ~std::uint64_t{0};  // no figures pack to it
  std::uint64_t figures = kNone;
  double dropped = 0;    // 3. a candidate who is no wide receiver is dropped
  AnyOf lead[2];         // 3 .. 5 as far as they go, without and with the long-yardage test
  double seasonDeep = 0;  // 7. busy this season and deep
  double onPass = 0;      // 9. on his real-life catches
  double tail[3] = {};    // 10.
};

[[gnu::always_inline]] inline std::uint64_t ReceiverFigures(const Runner& c, bool wide) {
  return std::uint64_t{wide} << 40 | std::uint64_t{c.real->Receptions} << 32 |
         std::uint64_t{static_cast<std::uint16_t>(c.real->ReceivingYards)} << 16 | c.league->Receptions;
}

void WorkOutSeasonOdds(ReceiverSeasonOdds& odds, const Runner& c, bool wide) {
  const int real = c.real->Receptions;
  // The yards a catch, kept when he is dropped.
  const double a = static_cast<double>(c.real->ReceivingYards) / (real + 1);
  const double deep = ChanceBelow(5, 8, a);
  odds.dropped = wide ? 0 : 1 - ChanceBelow(40, 0, real + 1);
  odds.lead[0] = AnyOf();
  odds.lead[0].Or(wide ? 0.01 * ChanceBelow(10, 10, real) : 0);
  odds.lead[0].Or(ChanceBelow(20, 10, real) * deep);
  odds.lead[1] = odds.lead[0];
  odds.lead[1].Or(ChanceBelow(20, 10, real) * ChanceBelow(5, 9, a));
  odds.seasonDeep = ChanceBelow(80, 15, c.league->Receptions) * deep;
  odds.onPass = ChanceBelow(100, 30, real);
  odds.tail[0] = ChanceBelow(50, 25, real);
  odds.tail[1] = 0.001 * ChanceBelow(100, 15, real);
  odds.tail[2] = 0.001 * ChanceBelow(5, 13, real);
}

[[gnu::always_inline]] inline const ReceiverSeasonOdds& ReceiverSeasonOddsOf(const Game& state, const Runner& c) {
  thread_local std::array<ReceiverSeasonOdds, (kSlots + 1) * (kMaxPlayers + 1)> kept;
  const int off = state.situation.OffenseSlot;
  const bool wide = c.position == coach::Codes({"WR"});
  const int at = lineup_detail::ValidSlotPlayer(off, c.player) ? off * (kMaxPlayers + 1) + c.player : 0;
  ReceiverSeasonOdds& odds = kept[at];
  const std::uint64_t figures = ReceiverFigures(c, wide);
  if (odds.figures != figures) {
    WorkOutSeasonOdds(odds, c, wide);
    odds.figures = figures;
  }
  return odds;
}

// The odds of one look of the doubled-receiver loop. A look draws a place 1..5, doubles
// the ball carrier when he has been busy, drops a candidate who is no wide receiver on
// few catches, doubles the candidate on a chain of tests (after the carrier's, so they
// decide over them), and one time in a hundred gives up whatever it has. Each test draws
// numbers of its own, so tests that all double the same player hold with the chance
// that any one of them does.
LookEndings DoubledReceiverLookEndings(const Game& state, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  const Calls& calls = state.calls;
  const int quarter = sit.Quarter;
  const int q = std::min(quarter, 4);

  // 2. The receiver the ball is going to, each test on a coin of its own.
  const Runner carrier = RunnerOf(state, calls.BallCarrier);
  AnyOf carrierTests;
  carrierTests.Or(0.5 * ChanceBelow(15, 5, carrier.game->Receptions));
  carrierTests.Or(0.5 * ChanceBelow(200, 100, carrier.game->ReceivingYards));
  if (quarter == 1 || quarter == 2) {
    carrierTests.Or(0.5 * ChanceBelow(10, 4, carrier.game->Receptions));
    carrierTests.Or(0.5 * ChanceBelow(100, 100, carrier.game->ReceivingYards));
  }
  const double toCarrier = carrierTests.Chance();

  // 3 .. 10. The chance that the candidate `c` is doubled, with his season's chances
  // `odds`. Worked out for up to five places a look, so it is always inline.
  const bool longYardage = sit.Down * sit.YardsToGo > 25;
  const auto doubledChance = [&](const Runner& c, const ReceiverSeasonOdds& odds) __attribute__((always_inline)) {
    const int game = c.game->Receptions;
    // 3 .. 5. Caught as a receiver; deep threats.
    AnyOf doubled = odds.lead[longYardage];
    // 6 .. 8. Busy today or this season.
    doubled.Or(0.5 * ChanceBelow(4 * quarter, 0, game));
    doubled.Or(odds.seasonDeep);
    doubled.Or(ChanceBelow(3, q, game));
    // 9. One pass in three.
    if (calls.PlayKind == 2) {
      AnyOf onPass;
      onPass.Or(odds.onPass);
      if (c.player == calls.BallCarrier) onPass.Or(ChanceBelow(2, q, game));
      doubled.Or(onPass.Chance() / 3);
    }
    // 10.
    doubled.Or(odds.tail[0]).Or(odds.tail[1]).Or(odds.tail[2]);
    if (work.offenseYear < 1940) doubled.Or(0.02);
    return doubled.Chance();
  };
  // A dropped candidate leaves nobody, who has no figures: his yards a catch never count,
  // and no count of his is above a bound while the quarter is 0 or more, so then only
  // the chance of an early offence can double him.
  const double nobodyDoubled = quarter >= 0 ? AnyOf().Or(work.offenseYear < 1940 ? 0.02 : 0).Chance()
                                            : [&] {
                                                const Runner nobody = RunnerOf(state, 0);
                                                return doubledChance(nobody, ReceiverSeasonOddsOf(state, nobody));
                                              }();

  LookEndings endings;
  // 11. Whatever steps 1..10 left, one look in a hundred gives up.
  const auto add = [&](int candidate, double doubled, double chance) {
    endings.Add(candidate, 0.99 * chance * doubled);
    endings.Add(calls.BallCarrier, 0.99 * chance * (1 - doubled) * toCarrier);
    endings.Add(0, 0.99 * chance * (1 - doubled) * (1 - toCarrier));
  };
  // 1. Places 1..5 alike.
  for (int place = 1; place <= 5; ++place) {
    const Runner c = RunnerOf(state, OffensePlayerAt(state, place));
    const ReceiverSeasonOdds& odds = ReceiverSeasonOddsOf(state, c);
    if (c.position != coach::Codes({"WR"})) {
      // 3. Dropped when his catches fall below rnd(40); the tests then look at nobody. A
      // share of none adds nothing (nobody's share, of 0, leaves it as it is): a candidate
      // who is always dropped, or never, needs only the other.
      if (odds.dropped > 0) add(0, nobodyDoubled, 0.2 * odds.dropped);
      if (odds.dropped < 1) add(c.player, doubledChance(c, odds), 0.2 * (1 - odds.dropped));
    } else {
      add(c.player, doubledChance(c, odds), 0.2);
    }
  }
  endings.Add(kGaveUp, 0.01);
  return endings;
}

int DrawKeyedRunnerLooks(const Game& state, Random& rng, const DefenseCallWork& work, const OffenseRunners& places) {
  return KeyedRunnerLook(state, work, places).Endings().DrawSettled(rng, kSelectionLooks, kGaveUp);
}

}  // namespace

int DrawKeyedRunnerLooks(const Game& state, Random& rng, const DefenseCallWork& work) {
  return DrawKeyedRunnerLooks(state, rng, work, ReadOffenseRunners(state));
}

int DrawDoubledReceiverLooks(const Game& state, Random& rng, const DefenseCallWork& work) {
  return DoubledReceiverLookEndings(state, work).DrawSettled(rng, kSelectionLooks, kGaveUp);
}

void ChooseKeyedRunner(Game& state, Random& rng, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  int& keyed = calls.KeyedPlayer;
  const int quarter = sit.Quarter;

  // 1 .. 13. The looks at the offence, drawn at once: the loop would look until a look
  // keys someone or gives up, at most kSelectionLooks times, and every look is alike.
  const OffenseRunners places = ReadOffenseRunners(state);
  if (keyed == 0) keyed = DrawKeyedRunnerLooks(state, rng, work, places);

  // 14. A runner with few carries today is not worth the key.
  if (keyed < 75 && DrawAbove(rng, 100, state.teamSlots.CoachPrograms[sit.DefenseSlot].KeyRunnerPct[work.situationIndex])) {
    const Runner k = RunnerOf(state, keyed);
    if (DrawAbove(rng, 3, k.game->RushAttempts - 4.5 * quarter)) {
      keyed = 0;
      if (calls.DefenseCall == DefensivePlay::Key) calls.DefenseCall = DefensivePlay::Basic;
    }
  }
  // 15. Several runners share the load: nobody to key. Each runner's reasons are drawn
  // until one holds, and nobody more is looked at once two carry the load (or when
  // nobody is keyed).
  int busy = 0;
  for (int place = 1; place <= 6 && busy < 2 && keyed != 0; ++place) {
    const Runner& r = places[place];
    const double average = r.real->RushAttempts > 0 ? static_cast<double>(r.real->RushYards) / r.real->RushAttempts : 0;
    // An average of 4 or less is never above 4 + u + u: the two uniforms are drawn only
    // for an average above it.
    const bool heavy = DrawBelow(rng, 100, r.real->RushAttempts - 100) || DrawBelow(rng, 10, r.game->RushAttempts - 10) ||
                       (DrawBelow(rng, 50, r.real->RushAttempts - 50) && average > 4 && average > 4 + rnd.u() + rnd.u());
    if (heavy) ++busy;
  }
  if (busy >= 2) keyed = 0;
  // 16. A back split wide is covered, not keyed.
  for (int back = 1; back <= 2; ++back)
    if (keyed != 0 && calls.RbWideFlags[back] == 1 && keyed == calls.RbWidePlayers[back]) keyed = 0;
  // 17.
  if (keyed == kGaveUp) {
    calls.DefenseCall = DefensivePlay::Basic;
    keyed = 0;
  }
  // 18.
  if (DrawAtLeast(rng, 2, sit.YardsToGo) && DrawAbove(rng, 80, sit.YardsToGoal - 20) && rnd(10) == 1) {
    calls.DefenseCall = DefensivePlay::RunStuff;
    keyed = 0;
  }
}

void ChooseDoubledReceiver(Game& state, Random& rng, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  Arr<int, 1, 2>& doubled = calls.DoubledReceivers;
  auto Clear = [&] { doubled[1] = doubled[2] = 0; };
  Clear();
  state.lastPlay.SecondDoubleChosen = false;
  if (calls.CoverageType != Coverage::Man) return;

  // 1 .. 11. The looks at the offence, drawn at once: the loop would look until a look
  // doubles someone or gives up, at most kSelectionLooks times, and every look is alike.
  // A look gives up one time in a hundred, so the draw is always made; it is made here,
  // where the looks come, and who they settle on is worked out from it only when a step
  // below asks.
  const double drawn = rng.Uniform();

  DefensivePlay& call = calls.DefenseCall;
  auto ClearDouble = [&] {
    Clear();
    if (call == DefensivePlay::Double) call = DefensivePlay::Basic;
  };
  // 13. One back left in the backfield may stay in to block or slip out.
  bool backStaysIn = false;
  if (state.flow.RunningBackCount - calls.RbWideFlags[1] - calls.RbWideFlags[2] == 1) {
    // Either pair keeps him in: the second is drawn only when the first lets him out.
    if (rnd(7) >= rnd(10))
      backStaysIn = true;
    else if (rnd(9) >= rnd(10))
      backStaysIn = true;
  }
  // 13, 14. Then, or against four receivers or more, nobody is doubled whoever the looks
  // settled on (giving up too clears the double), and the rules after it draw no number.
  if (backStaysIn || state.flow.WideReceiverCount > 3) {
    ClearDouble();
    return;
  }
  doubled[1] = DoubledReceiverLookEndings(state, work).Settled(drawn, kSelectionLooks, kGaveUp);
  // 12.
  if (doubled[1] == kGaveUp) ClearDouble();
  // 14. Nobody doubled leaves nothing to clear, and the rules draw no number.
  const auto doubling = [&] { return doubled[1] != 0 || doubled[2] != 0; };
  if (doubling() && rnd(2) == 1) Clear();
  if (doubling() && DrawAbove(rng, 100, state.teamSlots.CoachPrograms[sit.DefenseSlot].DoubleReceiverPct[work.situationIndex]))
    Clear();
  // 15. Too many receivers to fear one of them; the count stops at the three that decide.
  if (doubling()) {
    int threats = 0;
    for (int place = 1; place <= 6 && threats < 3; ++place) {
      const Runner r = RunnerOf(state, OffensePlayerAt(state, place));
      if (DrawBelow(rng, 50, r.real->Receptions - 30) || DrawBelow(rng, 3, r.game->Receptions - 3)) ++threats;
    }
    if (threats >= 3 && DrawAbove(rng, 50, RunnerOf(state, doubled[1]).real->Receptions - 75)) Clear();
  }
  // 16.
  if (doubled[1] == 0 && doubled[2] == 0 && call == DefensivePlay::Double) call = DefensivePlay::Basic;
}

void SetCoverageDepth(Game& state, Random& rng, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  CoverDepth& depth = calls.CoverageDepth;
  const int toGo = sit.YardsToGo;
  const int toGoal = sit.YardsToGoal;
  const CoachProgramRecord& program = state.teamSlots.CoachPrograms[sit.DefenseSlot];

  // A goal-line or prevent defence settles the depth at step 5, whatever steps 1, 3 and 4
  // would make of it: they draw no number then.
  const bool settled =
      calls.DefenseCall == DefensivePlay::GoalLine || calls.DefenseCall == DefensivePlay::Prevent;

  // 1.
  depth = CoverDepth::Normal;
  if (!settled && DrawAtMost(rng, 100, program.VaryDepthPct[work.situationIndex])) {
    depth = rnd(2) == 1 ? CoverDepth::Deep : CoverDepth::Short;
    const int odd = rnd(20);
    if (odd == 1) depth = CoverDepth::Tight;
    if (odd == 2) depth = CoverDepth::VeryDeep;
    // What the offence has been throwing this game.
    const TeamMiscRecord& offense = state.teamSlots.TeamMiscs[sit.OffenseSlot];
    const int passes = offense.PassPlays[StatKind::Game];
    if (passes > 3) {
      const double r =
          static_cast<double>(offense.PassesByDepth(1, StatKind::Game) + offense.PassesByDepth(2, StatKind::Game)) /
          passes;
      auto OneIn = [&](int b) { return rnd(b) == 1; };
      if (r > 0.75) {
        depth = OneIn(2) ? CoverDepth::Tight : CoverDepth::Short;
      } else if (r > 0.69) {
        depth = OneIn(4) ? CoverDepth::Tight : CoverDepth::Short;
      } else if (r > 0.63) {
        depth = OneIn(6) ? CoverDepth::Tight : CoverDepth::Short;
      } else if (r > 0.57) {
        if (OneIn(2)) depth = CoverDepth::Short;
      } else if (r > 0.51) {
        if (OneIn(4)) depth = CoverDepth::Short;
      } else if (r > 0.45) {
      } else if (r > 0.39) {
        if (OneIn(2)) depth = CoverDepth::Deep;
      } else if (r > 0.33) {
        depth = OneIn(2) ? CoverDepth::VeryDeep : CoverDepth::Deep;
      } else if (r > 0.27) {
        depth = OneIn(4) ? CoverDepth::VeryDeep : CoverDepth::Deep;
      } else if (r > 0.21) {
        depth = OneIn(6) ? CoverDepth::VeryDeep : CoverDepth::Deep;
      } else {
        depth = OneIn(2) ? CoverDepth::VeryDeep : CoverDepth::Deep;
      }
      if (offense.PassesByDepth(5, StatKind::Game) > 0.7 * passes) depth = CoverDepth::VeryDeep;
      if (offense.PassesByDepth(1, StatKind::Game) > 0.7 * passes) depth = CoverDepth::Tight;
    }
    // Against the distance.
    if (depth == CoverDepth::Tight) {
      if (toGo > 13)
        depth = CoverDepth::VeryDeep;
      else if (toGo > 10)
        depth = CoverDepth::Deep;
    } else if (depth == CoverDepth::Short) {
      if (toGo > 15)
        depth = CoverDepth::VeryDeep;
      else if (toGo > 12)
        depth = CoverDepth::Deep;
    } else if (depth == CoverDepth::Deep) {
      if (toGo < 7)
        depth = CoverDepth::Tight;
      else if (toGo < 9)
        depth = CoverDepth::Short;
    } else if (depth == CoverDepth::VeryDeep) {
      if (toGo < 9)
        depth = CoverDepth::Short;
      else if (toGo < 11)
        depth = CoverDepth::Deep;
    }
    if (depth == CoverDepth::Tight && DrawAtMost(rng, 3, toGo - 7)) depth = CoverDepth::Short;
    if (DrawAbove(rng, 5, toGo - 3)) depth = CoverDepth::Short;
    if (DrawAbove(rng, 3, toGo - 1) && rnd(3) == 1) depth = CoverDepth::Tight;
    if (DrawAtMost(rng, 5, toGo - 10)) depth = CoverDepth::Deep;
    if (DrawBelow(rng, 5, toGo - 12) && rnd(3) == 1) depth = CoverDepth::VeryDeep;
    if (DrawAbove(rng, 3, toGo) && DrawAbove(rng, 20, toGoal)) depth = CoverDepth::Short;
    if (DrawAbove(rng, 3, toGo) && DrawAbove(rng, 10, toGoal) && rnd(3) == 1) depth = CoverDepth::Tight;
    if (depth == CoverDepth::Deep && DrawAtLeast(rng, 3, toGo - 8)) depth = CoverDepth::Normal;
    // Ahead late: nothing underneath (a long way to go keeps the normal depth).
    if (sit.ScoreMargin < 0 && sit.GameSecondsLeft < 120) {
      depth = CoverDepth::Short;
      if (toGo > 10)
        depth = CoverDepth::Normal;
      else if (rnd(3) == 1)
        depth = CoverDepth::Tight;
    }
  }
  // 2. Pass spread in the last minutes.
  if (DrawAbove(rng, 120, sit.GameSecondsLeft - 60)) {
    if (sit.ScoreMargin > 0 && rnd(3) == 1) calls.PassSpread = Spread::Out;
    if (sit.ScoreMargin < 0 && rnd(3) == 1) calls.PassSpread = Spread::In;
  }
  // 3. Long yardage.
  if (!settled && toGo * sit.Down > 35 && depth == CoverDepth::Short) {
    depth = CoverDepth::VeryDeep;
    if (rnd(4) < 4) depth = CoverDepth::Deep;
  }
  // 4.
  if (!settled && DrawAbove(rng, 10, toGoal) && rnd(2) == 1) depth = CoverDepth::Short;
  // 5.
  if (calls.DefenseCall == DefensivePlay::GoalLine) depth = CoverDepth::Tight;
  if (calls.DefenseCall == DefensivePlay::Prevent) {
    depth = CoverDepth::VeryDeep;
    calls.CoverageType = Coverage::Zone;
  }
}

void SetLineSlant(Game& state, Random& rng, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  calls.LineShading = Shade::Normal;
  if (DrawAbove(rng, 100, state.teamSlots.CoachPrograms[sit.DefenseSlot].LineSlantPct[work.situationIndex])) return;
  switch (rnd(3)) {
    case 1:
      calls.LineShading = Shade::Left;
      if (rnd(2) == 1) calls.LineShading = Shade::Right;
      break;
    case 2: calls.LineShading = Shade::Outside; break;
    default: calls.LineShading = Shade::Inside; break;
  }
  // Now and then the slant goes where the run is headed (a run to neither side changes none).
  if ((calls.RunSide == FieldSide::Left || calls.RunSide == FieldSide::Right) && rnd(3) == 1) {
    if (calls.RunSide == FieldSide::Left) calls.LineShading = Shade::Right;
    if (calls.RunSide == FieldSide::Right) calls.LineShading = Shade::Left;
  }
}

void ChooseBlitzers(Game& state, Random& rng, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  const int def = sit.DefenseSlot;
  const int s = work.situationIndex;
  const CoachProgramRecord& program = state.teamSlots.CoachPrograms[def];

  // 1, 2. Nobody blitzes from a prevent or a goal-line defence. Otherwise the largest
  // count whose own draw holds is the blitz: the three draws are independent, so the
  // counts are drawn from three down and the smaller ones only while none above held.
  int count = 0;
  if (calls.DefenseCall != DefensivePlay::Prevent && calls.DefenseCall != DefensivePlay::GoalLine) {
    if (DrawAtMost(rng, 100, program.Blitz3Pct[s]))
      count = 3;
    else if (DrawAtMost(rng, 100, program.Blitz2Pct[s]))
      count = 2;
    else if (DrawAtMost(rng, 100, program.Blitz1Pct[s]))
      count = 1;
  }
  calls.BlitzerCount = count;
  if (count == 0) return;

  // The players of places 4..11 and their positions, read once: the passes below may
  // come back to them many times.
  std::array<int, kLineupPlaces + 1> players{};
  std::array<coach::CodeSet, kLineupPlaces + 1> positions{};
  auto lineman = [](coach::CodeSet position) { return coach::In(position, coach::Codes({"DE", "DT", "DL"})); };
  // The places are read as DefensePlayerAt reads them, a platoon's places lying kLineups
  // apart; a slot out of range has nobody at its places.
  if (def < 1 || def > kSlots) {
    calls.BlitzerCount = 0;
    return;
  }
  const SlotState& ts = state.teamSlots;
  const int lineup = sit.DefenseLineupNumber;
  const Byte* row = &ts.DefenseLineups(lineup < 1 || lineup > kLineups ? 1 : lineup, 1, def);
  // A platoon of linemen at places 4..11 has nobody to send.
  bool anyone = false;
  for (int place = 4; place <= kLineupPlaces; ++place) {
    const int p = row[(place - 1) * kLineups];
    if (p < 1 || p > kMaxPlayers) continue;
    players[place] = p;
    positions[place] = ts.PositionCodes(def, p).defense;
    if (!lineman(positions[place])) anyone = true;
  }
  if (!anyone) {
    calls.BlitzerCount = 0;
    return;
  }

  // 3. Passes over places 4..11 until enough marks are made, at most kBlitzPasses: a
  // pass at a player who is no lineman marks him on his pass rush, and marks him (again)
  // now and then; a marked player can be marked again. A pass that marks nobody changes
  // nothing, so only the passes that mark count: each marks in one of the ways below in
  // proportion to its chance, whatever came before, and how many of the passes mark is
  // binomial, apart from what they mark. So the number of marking passes the loop gets
  // (up to `count`, the most it can use) is drawn once, and then each of them.
  struct Marking {
    int player;
    int marks;  // 1, or 2 when both reasons mark him on the same pass
    double chance;
  };
  std::array<Marking, 2 * 8> ways{};
  int size = 0;
  double marking = 0;  // the chance that a pass marks anyone
  for (int place = 4; place <= kLineupPlaces; ++place) {
    const int p = players[place];
    const coach::CodeSet position = positions[place];
    if (p == 0 || lineman(position)) continue;
    const int rush = ts.Players(def, p).PassRush;
    double onRush = 0;  // 3 * rush + 1 >= rnd(33), or rnd(3) == 1 and rush >= rnd(10)
    if (coach::In(position, coach::Codes({"DE-LB", "LB", "OLB", "ILB"})))
      onRush = ChanceBelow(33, 0, 3 * rush + 2);
    else if (coach::In(position, coach::Codes({"DB", "S", "CB", "LB-S"})))
      onRush = ChanceBelow(10, 0, rush + 1) / 3;
    const int n = coach::In(position, coach::Codes({"LB", "DB", "S"})) ? 100 : 1000;
    const double anyway = AnyOf().Or(1.0 / n).Or(work.defenseYear < 1940 ? 1.0 / 3 : 0).Chance();
    // The pass draws the place: one in eight.
    for (const Marking& way : {Marking{p, 1, (onRush * (1 - anyway) + (1 - onRush) * anyway) / 8},
                               Marking{p, 2, onRush * anyway / 8}}) {
      if (way.chance <= 0) continue;
      ways[size++] = way;
      marking += way.chance;
    }
  }
  const int markingPasses = coach::DrawSuccesses(rng, kBlitzPasses, marking, count);
  int marks = 0;
  for (int pass = 1; pass <= markingPasses && marks < count; ++pass) {
    double u = rng.Uniform() * marking;
    int way = 0;
    while (way < size - 1 && u >= ways[way].chance) u -= ways[way++].chance;
    calls.BlitzingPlayers[ways[way].player] = 1;
    marks += ways[way].marks;
  }
  // Stopped short of the count: the blitz is what was marked.
  if (marks < count) calls.BlitzerCount = marks;
}

void SetDefenseStyle(Game& state, Random& rng, const DefenseCallWork& work) {
  (void)work;
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  const int m = sit.ScoreMargin;
  Aggression& style = calls.DefenseStyle;
  if (sit.Quarter == 4) {
    // Only a margin of more than a score either way has a rule, and a rule that would set
    // the style it already has draws nothing.
    if ((m < -7 || m > 7) && DrawAbove(rng, 600, sit.GameSecondsLeft - 120)) {
      const auto turn = [&](bool holds, long n, Aggression to) {
        if (holds && style != to && rnd(n) == 1) style = to;
      };
      turn(m < -14, 5, Aggression::Aggressive);
      turn(m < -7, 5, Aggression::Aggressive);
      turn(m > 14, 10, Aggression::Conservative);
      turn(m > 7, 10, Aggression::Conservative);
    }
    return;
  }
  if (rnd(250) == 1) style = Aggression::Conservative;
  if (rnd(250) == 1) style = Aggression::Aggressive;
  if ((sit.Quarter == 2 && sit.QuarterClock < 120) || DrawAbove(rng, 200, sit.GameSecondsLeft - 100)) {
    if (m < 7 && rnd(50) == 1) style = Aggression::Aggressive;
    if (m > 6 && rnd(50) == 1) style = Aggression::Conservative;
  }
}

void PullDepthNearGoal(Game& state) {
  CoverDepth& depth = state.calls.CoverageDepth;
  const int toGoal = state.situation.YardsToGoal;
  if (depth == CoverDepth::Deep && toGoal < 11) depth = CoverDepth::Normal;
  if (depth == CoverDepth::VeryDeep && toGoal < 21) depth = CoverDepth::Deep;
}

}  // namespace tolvane
