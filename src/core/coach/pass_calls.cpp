/*
 * Calls a pass play and draws the man it is meant for. CallPass hands the line-up's places to a
 * PassCall, which draws a depth from the coach program, turns it into a play and route, lets the
 * situation override both, and then picks passer, target and options. Each step writes into the
 * shared Calls record and later steps read it, so the target must come after the passer and the
 * final play word. ChoosePassTarget weighs places 1 to 5 and DrawPassTarget makes the draw; both
 * also work without a PassCall, as when a run becomes a desperation pass.
 */
#include "core/coach/pass_calls.hpp"

#include <cstdlib>

#include "core/coach/call_support.hpp"
#include "core/coach/usage.hpp"
#include "core/data/numbers.hpp"

namespace tolvane {

using coach::All;
using coach::Any;
using coach::DrawAtLeast;
using coach::DrawAtMost;
using coach::LineOf;
using coach::PlayerOf;
using coach::RoundsToAtLeast;

// Each table has ten entries and a route's chance is the number of times it appears: Short gives
// Cross three times in ten and Flat once. A draw outside 1 to 10 is moved to the nearest end,
// which keeps the index inside the table.
Route RouteFromTable(RouteTable table, int draw) {
  using enum Route;
  static constexpr Route kShort[10] = {Out, Out, Slant, Slant, Flat, Hitch, Hitch, Cross, Cross, Cross};
  static constexpr Route kMedium[10] = {Out, Straight, Slant, Slant, Cross, Hitch, Hitch, Cross, Cross, Cross};
  static constexpr Route kLong[10] = {Out, Cross, Slant, Slant, Hitch, Hitch, Straight, Straight, Cross, Cross};
  static constexpr Route kLongYardage[10] = {Slant, Cross, Hitch, Hitch, Out, Out, Out, Out, Out, Out};
  static constexpr Route kClockKilling[10] = {Slant, Slant, Cross, Cross, Hitch, Hitch, Hitch, Flat, Flat, Flat};
  if (draw < 1) draw = 1;
  if (draw > 10) draw = 10;
  const int i = draw - 1;
  switch (table) {
    case RouteTable::Short: return kShort[i];
    case RouteTable::Medium: return kMedium[i];
    case RouteTable::Long: return kLong[i];
    case RouteTable::LongYardage: return kLongYardage[i];
    case RouteTable::ClockKilling: return kClockKilling[i];
  }
  // Reached only by a table value outside the five cases, so that the function still returns a
  // route.
  return kShort[i];
}

namespace {

// Depths of the pass plays in the coach program's weights.
// The pass depths are kScreen to kBomb of the offensive play kinds (core/data/team_records.hpp).

class PassCall {
 public:
  PassCall(Game& state, Random& rng, OffenseCallWork& work, const OffensePlaces& players)
      : state_(state), rng_(rng), sit_(state.situation), calls_(state.calls), work_(work),
        program_(state.teamSlots.CoachPrograms[state.situation.OffenseSlot]), players_(players) {}

  void Run();

 private:
  int rnd(long n) { return static_cast<int>(rng_.RandomNumber(n)); }
  // Sets word and route together. Lines that write PlayCall alone keep the route on purpose, so a
  // flea flicker runs the route drawn for the long pass it replaces.
  void Call(OffenseCall word, Route route) {
    calls_.PlayCall = word;
    calls_.PassRoute = route;
  }
  void CallFromTable(OffenseCall word, RouteTable table) { Call(word, RouteFromTable(table, rnd(10))); }
  bool Is(OffenseCall word) const { return calls_.PlayCall == word; }

  int DrawDepth();
  void CallDepth(int depth);
  void Overrides();
  void ChoosePasser();
  void SetOptions();

  Game& state_;
  Random& rng_;
  Situation& sit_;
  Calls& calls_;
  OffenseCallWork& work_;
  const CoachProgramRecord& program_;
  const OffensePlaces& players_;
};

// Picks a depth in proportion to its weight by adding the weights until the sum reaches the draw.
// With 10, 30 and 60 on the first three depths, a draw of 35 passes 10, stops at 40 and gives the
// second.
int PassCall::DrawDepth() {
  const int s = work_.situationIndex;
  // The weights are whole numbers, read once: added as such they give the same sums as
  // added as reals, and their total needs no rounding.
  Arr<int, kScreen, kBomb> weights;
  int total = 0;
  for (int play = kScreen; play <= kBomb; ++play) {
    // The weights lie in one flat list with 45 situations for each play kind, so the situation
    // index must stay below 45 or it would read the next kind's weights.
    weights[play] = program_.OffensePlayWeights[play * 45 + s];
    total += weights[play];
  }
  const int x = rnd(total);
  int sum = 0;
  for (int play = kScreen; play <= kBomb; ++play) {
    sum += weights[play];
    if (sum >= x) return play;
  }
  return kBomb;  // no weights at all
}

void PassCall::CallDepth(int depth) {
  const int toGoal = sit_.YardsToGoal;
  switch (depth) {
    case kBomb:
      Call(OffenseCall::Bomb, rnd(2) == 1 ? Route::Fly : Route::Post);
      if (toGoal < 30) Call(OffenseCall::Medium, Route::Hitch);
      break;
    case kLong:
      CallFromTable(OffenseCall::Long, RouteTable::Long);
      if (DrawAtMost(rng_, 100, program_.TrickPlayPct)) calls_.PlayCall = OffenseCall::FleaFlicker;
      // Tested after the trick play, so a flea flicker inside the 20 is also turned into a medium
      // hitch.
      if (toGoal < 20) Call(OffenseCall::Medium, Route::Hitch);
      break;
    case kMedium:
      CallFromTable(OffenseCall::Medium, RouteTable::Medium);
      // At 4 yards from the goal the first draw passes 16 times in 20 and the second once in ten,
      // making eight fades in a hundred; from 20 yards out there are none.
      if (DrawAtLeast(rng_, 20, toGoal + 1) && rnd(10) == 1) calls_.PassRoute = Route::Fade;
      if (rnd(10) == 1 && DrawAtMost(rng_, 100, program_.TrickPlayPct)) calls_.PlayCall = OffenseCall::HookAndLadder;
      // On fourth down the pass must gain enough: with 11 to go it is lengthened one time in
      // three, from 13 always. It also replaces a hook and ladder but keeps the medium route.
      if (sit_.Down == 4 && DrawAtMost(rng_, 3, sit_.YardsToGo - 10)) calls_.PlayCall = OffenseCall::Long;
      break;
    case kShort: {
      Route route = RouteFromTable(RouteTable::Short, rnd(10));
      if (route == Route::Flat && toGoal < 10) route = Route::Out;
      Call(OffenseCall::Short, route);
      if (rnd(2) == 1 && DrawAtMost(rng_, 100, program_.TrickPlayPct)) calls_.PlayCall = OffenseCall::Shovel;
      if (sit_.Down == 4 && DrawAtMost(rng_, 3, sit_.YardsToGo - 10)) Call(OffenseCall::Long, Route::Hitch);
      break;
    }
    default:  // screen
      Call(OffenseCall::Screen, Route::None);
      // A screen needs room in front of it. Up to 20 yards from the goal it always becomes a
      // medium hitch, at 25 half the time, and from 30 this rule leaves it alone.
      if (DrawAtLeast(rng_, 10, toGoal - 19)) Call(OffenseCall::Medium, Route::Hitch);
      // The same near the offence's own goal line: one time in five at 92 yards, certain from 96.
      if (DrawAtMost(rng_, 5, toGoal - 91)) Call(OffenseCall::Medium, Route::Hitch);
      if (sit_.Down == 4 && DrawAtMost(rng_, 3, sit_.YardsToGo - 10)) Call(OffenseCall::Long, Route::Hitch);
      break;
  }
}

// Each group reads the word left by the one before, so changes can chain: a long pass shortened in
// group 4 may be lengthened to medium in group 5. Reordering the groups changes the calls.
void PassCall::Overrides() {
  const int m = sit_.ScoreMargin;
  const int absMargin = std::abs(m);
  const int gameLeft = sit_.GameSecondsLeft;
  const int halfLeft = state_.flow.HalfSecondsLeft;
  const int toGoal = sit_.YardsToGoal;
  const int toGo = sit_.YardsToGo;
  const int down = sit_.Down;
  const int quarter = sit_.Quarter;
  const int timeouts = sit_.TimeoutsLeft[sit_.OffenseSlot];

  // 1. Routes to the sideline when the clock matters.
  if (Is(OffenseCall::Short) || Is(OffenseCall::Medium) || Is(OffenseCall::Long)) {
    Route& route = calls_.PassRoute;
    if (m < 0 && gameLeft < 180 && rnd(4) == 1) route = Route::Out;
    // Certain with 30 seconds or less, half the time at 45 and impossible from 60.
    if (m < 0 && timeouts == 0 && DrawAtLeast(rng_, 30, gameLeft - 29)) route = Route::Out;
    if (halfLeft < 120 && rnd(3) == 1 && DrawAtLeast(rng_, 20, toGoal - 59) && rnd(2) == 1) route = Route::Out;
    if (toGoal < 60 && halfLeft < 120 && DrawAtLeast(rng_, 3, timeouts + 1) && rnd(2) == 1) route = Route::Out;
    if (toGoal < 60 && timeouts == 0 && halfLeft < 90 && rnd(2) == 1) route = Route::Out;
    // The three coin flips for this field zone add up: with no timeouts and under 45 seconds, at
    // least seven passes in eight go to the sideline before the check for a lead.
    if (toGoal < 60 && timeouts == 0 && halfLeft < 45 && rnd(2) == 1) route = Route::Out;
    // A leading team stays in bounds.
    if (route == Route::Out && ((quarter == 4 && DrawAtMost(rng_, 30, m - 1)) ||
                                (m > 0 && DrawAtLeast(rng_, 300, gameLeft - 299))))
      route = rnd(2) == 1 ? Route::Hitch : Route::Slant;
  }
  // 2. The end of the first half.
  if (quarter == 2 && sit_.QuarterClock < 15 && toGoal >= 31 && toGoal <= 59) Call(OffenseCall::Bomb, Route::Post);
  if (quarter == 2 && sit_.QuarterClock < 10 && toGoal >= 21 && toGoal <= 49) {
    Call(OffenseCall::Long, rnd(2) == 1 ? Route::Out : Route::Slant);
    // Impossible up to 26 yards, half the time at 31 and certain from 36, so the bomb of the rule
    // above mostly returns at the longer distances.
    if (DrawAtMost(rng_, 10, toGoal - 26)) Call(OffenseCall::Bomb, Route::Post);
  }
  // 3. The last seconds, behind by more than a field goal.
  if (gameLeft < 10 && m < -3 && toGoal > 30) {
    Call(OffenseCall::Long, Route::Out);
    if (rnd(2) == 1) Call(OffenseCall::Bomb, rnd(2) == 1 ? Route::Post : Route::Fly);
  }
  // 4. Fewer long passes.
  if (Is(OffenseCall::Long) &&
      (rnd(10) == 1 || (quarter < 4 && DrawAtLeast(rng_, 7, toGo + 1) && rnd(3) == 1))) {
    // In the fourth quarter the gate above opens one time in ten, so only about 1.5 in a hundred
    // long passes are shortened here.
    if (rnd(100) <= 15) CallFromTable(OffenseCall::Short, RouteTable::Short);
    if (m < 0 && timeouts == 0 && gameLeft < 120) calls_.PassRoute = Route::Out;
  }
  // 5. Depth against distance.
  if ((Is(OffenseCall::Screen) || Is(OffenseCall::Short)) && down * toGo > 20 && rnd(2) == 1)
    CallFromTable(OffenseCall::Medium, RouteTable::Medium);
  // Short of 11 yards to go a medium pass is enough, so the coin flip alone decides; at 11 the
  // chance halves and from 12 the long pass stays.
  if ((Is(OffenseCall::Long) || Is(OffenseCall::Bomb)) && down > 2 && rnd(2) == 1 && DrawAtLeast(rng_, 2, toGo - 9))
    CallFromTable(OffenseCall::Medium, RouteTable::Medium);
  // 6. Long yardage, far enough from the goal for a long pass. The situations that need
  // no number come first.
  if (toGoal >= 20 && rnd(4) == 1) {
    // The alternatives are tried from left to right and stop at the first that holds. Trailing by
    // 21 with 240 seconds left, the fifth passes about one time in three: a half for the clock
    // times two thirds for the margin.
    const bool longYardage =
        (m < 0 && gameLeft < 60 && toGoal > 60) || (down > 2 && toGo > 13 && quarter < 4) ||
        (m < -7 && toGo > 15 && down > 2 && quarter > 2) || (toGoal < 90 && toGo > 15 && down > 2 && m < 9) ||
        (m < -14 && DrawAtLeast(rng_, 480, gameLeft + 1) && DrawAtMost(rng_, 30, absMargin - 1)) ||
        (m < -7 && DrawAtLeast(rng_, 200, gameLeft + 1)) || (down > 2 && m > 0 && DrawAtMost(rng_, 5, toGo - 16));
    if (longYardage) CallFromTable(OffenseCall::Long, RouteTable::LongYardage);
  }
  // 7. Killing the clock.
  if ((m > 14 && DrawAtLeast(rng_, 240, gameLeft + 1) && DrawAtMost(rng_, 30, absMargin - 1) && rnd(3) == 1) ||
      (m > 7 && DrawAtLeast(rng_, 120, gameLeft + 1) && rnd(3) == 1))
    CallFromTable(OffenseCall::Short, RouteTable::ClockKilling);
  // 8. Behind at the end.
  if (m < 0 && gameLeft < 60 && timeouts == 0 && toGoal > 50) calls_.PlayCall = OffenseCall::Long;
  // Runs last so that no other group can shorten the final throw.
  if (m < 0 && gameLeft < 30 && toGoal > 40) Call(OffenseCall::Bomb, rnd(2) == 1 ? Route::Post : Route::Fly);
}

// Place 6 throws unless a man at places 1 to 5 passes the test. The places are tried in order and
// the first success ends the search, so a lower place has the first chance.
void PassCall::ChoosePasser() {
  const int off = sit_.OffenseSlot;
  calls_.Passer = players_[6].player;
  if (work_.seasonYear <= 1940) return;
  const SlotState& ts = state_.teamSlots;
  for (int place = 1; place <= 5; ++place) {
    const int p = players_[place].player;
    if (p == 0) continue;
    // A place holds a player of the slot: his line is read straight. Fewer than two passes
    // in his real season leave the rule no number to draw, whatever his usage.
    const int attempts = ts.PlayerStats(StatKind::RealLife, off, p).PassAttempts;
    if (attempts < 2) continue;
    const int level = ts.PassingUsagePenalties(off, p);
    // With 31 real attempts the first draw passes 30 times in a hundred and the second one in
    // three, so he throws about one pass in ten. Any usage penalty rules him out.
    if (level == 0 && DrawAtMost(rng_, 100, attempts - 1) && rnd(3) == 1) {
      calls_.PlayCall = OffenseCall::RbPass;
      calls_.Passer = p;
      return;
    }
  }
}

void PassCall::SetOptions() {
  if (DrawAtMost(rng_, 100, program_.ShotgunPct - 1)) calls_.ShotgunOption = true;
  // The fake needs a believable run: certain to pass this first draw at 0 yards to go, half the
  // time at 2, never from 4.
  if (DrawAtLeast(rng_, 4, sit_.YardsToGo + 1) && DrawAtMost(rng_, 100, program_.PlayFakePct))
    calls_.PlayFakeOption = true;
  if (DrawAtLeast(rng_, 3, sit_.YardsToGo + 1) && rnd(10) == 1) calls_.PlayFakeOption = true;
  // Stands last because the two lines above may have set the fake for a formation or play that
  // excludes it.
  if (calls_.ShotgunOption || Is(OffenseCall::FleaFlicker)) calls_.PlayFakeOption = false;
}

void PassCall::Run() {
  CallDepth(DrawDepth());
  Overrides();
  ChoosePasser();
  ChoosePassTarget(state_, rng_, work_, players_);
  SetOptions();
}

}  // namespace

// Draws one place in proportion to its weight. Weights 3, 0, 1.5, 0, 0 add up to 4.5, rounded to
// 4: draws 1 to 3 give the first place and 4 the third. A weight of 0 adds nothing to the sum, so
// that place is not chosen here.
void DrawPassTarget(Game& state, Random& rng, int seasonYear, const Arr<double, 1, 5>& weight,
                    const Arr<int, 1, 5>& player) {
  Calls& calls = state.calls;
  const int off = state.situation.OffenseSlot;
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };
  double total = 0;
  for (int place = 1; place <= 5; ++place) total += weight[place];
  if (total < 1) total = 1;
  const int x = rnd(static_cast<long>(RoundHalfEven(total)));
  double sum = 0;
  for (int place = 1; place <= 5; ++place) {
    sum += weight[place];
    if (coach::RoundsToAtLeast(sum, x)) {
      calls.BallCarrier = player[place];
      return;
    }
  }
  // All weights together below one half: a receiver at random. The passer is never his
  // own target, and a platoon with nobody else at places 1..5 leaves the target open.
  bool someone = false;
  for (int place = 1; place <= 5; ++place)
    if (player[place] != 0 && player[place] != calls.Passer) someone = true;
  // Without this exit the loop below would never end, since it accepts only a man who is present
  // and is not the passer.
  if (!someone) return;
  for (;;) {
    const int place = rnd(5);
    const int p = player[place];
    // Nine or more real catches pass at once, none passes one draw in ten. The one-in-a-hundred
    // chance keeps the door open for each man, and seasons before 1949 add a further one in ten.
    const bool taken = Any({LineOf(state, StatKind::RealLife, off, p).Receptions >= rnd(10) - 1, rnd(100) == 1,
                            All({seasonYear < 1949, rnd(10) == 1})});
    if (taken && p != 0 && p != calls.Passer) {
      calls.BallCarrier = p;
      return;
    }
  }
}

void ChoosePassTarget(Game& state, Random& rng, const OffenseCallWork& work) {
  ChoosePassTarget(state, rng, work, ReadOffensePlaces(state));
}

// Builds a weight for each place from real catches, use so far and the depth of the call, then
// hands the five to DrawPassTarget. Passer and PlayCall must be final before this, since both
// change the weights.
void ChoosePassTarget(Game& state, Random& rng, const OffenseCallWork& work, const OffensePlaces& places) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  const SlotState& ts = state.teamSlots;
  const int off = sit.OffenseSlot;
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };
  const bool exhibition = state.switches.GameType == GameKind::Exhibition;
  const OffenseCall& call = calls.PlayCall;

  // A slot outside the valid range gives 0 instead of reading past the array.
  const double seasonRatio = off >= 1 && off <= kSlots ? ts.SeasonLengthRatios[off] : 0;
  const int gamesPlayed = off >= 1 && off <= kSlots ? ts.SlotGamesPlayed[off] : 0;
  const int quarter = sit.Quarter;
  const bool firstHalf = quarter == 1 || quarter == 2;
  const bool thirdQuarter = quarter == 3;
  const bool modernBack = work.seasonYear > 1956;
  Arr<double, 1, 5> weight;
  Arr<int, 1, 5> player;
  for (int place = 1; place <= 5; ++place) {
    weight[place] = 0;
    const OffensePlace& at = places[place];
    const int p = at.player;
    player[place] = p;
    if (p == 0) continue;
    // A player at a place is one of the slot's: his records are read straight.
    const PlayerRecord& record = ts.Players(off, p);
    const auto [realCatches, realGames, realYards, leagueCatches, leagueGames, gameCatches, penalty] =
        ReadPassTargetFigures(ts, off, p);
    double w = 0;
    // 1. The catches of his real season not yet used.
    w = seasonRatio * realCatches - leagueCatches - gameCatches;
    const double tenth = 0.1 * realCatches;
    // A man who has used up his real catches keeps a tenth of them: 50 real, 48 this season and 4
    // today leave -2, which becomes 5.
    w = w < tenth ? tenth : w;
    if (exhibition) w = realCatches;
    // 2. Over-used this season.
    if (penalty >= 1) w *= 0.05;
    if (penalty >= 2) w *= 0.05;
    if (penalty >= 3) w *= 0.05;
    // 3. Not a starter of the base platoons: a specialist who comes in to catch.
    w = coach::TimesWhen(record.OffenseSlots[1] == 0, w, 2);
    w = coach::TimesWhen(record.OffenseSlots[3] == 0, w, 2);
    // 4.
    w = coach::TimesWhen(DrawAtMost(rng, 50, realCatches - 101), w, 1.5);
    // 5. Already busy this game.
    const double a1 = static_cast<double>(realCatches) / (realGames + 1);
    // The cuts multiply: with an average of 4 and 5 catches already in the first half, both this
    // line and the next apply and leave a sixteenth.
    w = coach::TimesWhen(gameCatches > a1, w, 0.25);
    w = coach::TimesWhen(firstHalf & (gameCatches > 0.5 * a1), w, 0.25);
    w = coach::TimesWhen(thirdQuarter & (gameCatches > 0.75 * a1), w, 0.25);
    // 6.
    const bool back = at.position == coach::Codes({"RB"});
    w = coach::TimesWhen(back & modernBack, w, 0.4);
    // 7. Nobody throws to himself.
    if (p == calls.Passer) {
      // Leaves the loop step here, because the minimum weight of step 9 would otherwise give the
      // passer a chance again.
      weight[place] = 0;
      continue;
    }
    w = coach::PickWhen(w < 0, w, 0);
    // 8.
    w *= UsageFactor(record.ReceivingUsage);
    // 9. Every real receiver keeps a little weight.
    if (realCatches > 1) {
      if (penalty > 0) w = 1;
      const int receptions = realCatches;
      // The catches he may have today before his share counts as used. With 4, a sixth catch drops
      // his weight to 1 one time in five and a tenth always does. Men with many real catches get
      // 6, 10 or 12, those with very few 2.
      int e = 4;
      if (DrawAtMost(rng, 30, receptions - 121))
        e = 12;
      else if (DrawAtMost(rng, 30, receptions - 91))
        e = 10;
      else if (DrawAtMost(rng, 30, receptions - 61))
        e = 6;
      else if (DrawAtLeast(rng, 20, receptions + 1))
        e = 2;
      w = coach::PickWhen(DrawAtMost(rng, 5, gameCatches - e - 1), w, 1);  // his share of this game is used up
      w = coach::PickWhen(!exhibition & (leagueCatches > realCatches), w, 1);
      // Before the team's fifth game the rule draws no number: the paces are not worked out.
      if (!exhibition && gamesPlayed > 4) {
        // A line with catches but no games counts as one game.
        const double realPace = static_cast<double>(realCatches) / std::max<int>(realGames, 1);
        const double leaguePace = static_cast<double>(leagueCatches + gameCatches) / (leagueGames + 1);
        // Applies only when he is ahead of his real pace, more surely as the season goes on: one
        // time in five after five games, always from nine.
        w = coach::TimesWhen(leaguePace > realPace && DrawAtMost(rng, 5, gamesPlayed - 4), w, 0.1);
      }
      w = coach::PickWhen(w < 1, w, 1);
    }
    // 10. By the depth of the call.
    const double gain = realCatches > 0 ? static_cast<double>(realYards) / realCatches : 7.0;
    // Gain is yards per real catch, with 7 assumed for a man without one. These factors come after
    // the minimum of step 9 and can push a weight below 1 again.
    if (call == OffenseCall::Screen) {
      if (!back) {
        w *= 0.25;
        w = coach::TimesWhen(gain > rnd(10) + 10, w, 0.1);
      }
    } else if (call == OffenseCall::Short) {
      // The upper limit is drawn from 11 to 20 and the lower from 4 to 9, so a gain from 9 to 11
      // escapes both.
      w = coach::TimesWhen(Any({gain > rnd(10) + 10, gain < rnd(6) + 3}), w, 0.5);
    } else if (call == OffenseCall::Long || call == OffenseCall::Bomb) {
      const double floor = call == OffenseCall::Long ? 9 : 10;
      // Both numbers are drawn before the gain is looked at, so each place uses the same count of
      // draws here.
      const int d5 = rnd(4), d6 = rnd(4);
      // The first of the three tests that holds gives the factor (none: 1).
      static constexpr double kDepthFactors[4] = {1, 0.05, 0.5, 3};
      const bool shortGain = gain < floor;
      const bool belowDraw = !shortGain & (gain < d5 + 9);
      const bool aboveDraw = !shortGain & !belowDraw & (gain > d6 + 9);
      // At most one flag is set, so the sum is an index from 0 to 3. On a long call a gain of 8
      // gives 0.05 and one of 14 gives 3; a gain of 11 depends on the draws.
      w *= kDepthFactors[shortGain * 1 + belowDraw * 2 + aboveDraw * 3];
      w = coach::TimesWhen(back, w, call == OffenseCall::Long ? 0.75 : 0.5);
    } else {
      // Takes medium passes and the remaining words, such as a Hail Mary, a flea flicker or a pass
      // by a back.
      w = coach::TimesWhen(gain < rnd(5) + 7, w, 0.25);
      w = coach::TimesWhen(back, w, 0.75);
    }
    weight[place] = w;
  }

  DrawPassTarget(state, rng, work.seasonYear, weight, player);
}

void CallPass(Game& state, Random& rng, OffenseCallWork& work) {
  CallPass(state, rng, work, ReadOffensePlaces(state));
}

// Takes places already read, which must match the line-up now in use; the PassCall only refers to
// them and ends with this function.
void CallPass(Game& state, Random& rng, OffenseCallWork& work, const OffensePlaces& players) {
  PassCall pass(state, rng, work, players);
  pass.Run();
}

}  // namespace tolvane
