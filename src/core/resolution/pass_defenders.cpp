#include "core/resolution/defender_selection.hpp"

#include <optional>
#include <string>

#include "core/data/numbers.hpp"
#include "core/data/open_draws.hpp"
#include "core/data/state.hpp"
#include "core/resolution/defender_draws.hpp"
#include "core/resolution/play_common.hpp"

// The defenders of a pass: the sacker, the rushers who hurried the passer, the defender
// who broke the pass up and the interceptor.

namespace tolvane {

using namespace resolution;
using namespace defender_draws;

namespace {

// The chance that one cycle of the sacker's draw names `c`, the defender who may be
// credited at a place (drawn among the eleven alike; 0 for none): the sacks he has left against his real-life season (all of
// them in an exhibition), a quarter of them when a draw of the quarter plus one is below
// his sacks of this game, weigh him 25 each, linemen three times, linebackers only 0.15
// and backs nothing unless they blitz; he is taken when a draw of 500 is not above that.
double SackerChance(const Game& state, DefenceGroups& groups, int c) {
  const int slot = state.situation.DefenseSlot;
  if (c == 0) return 0;
  const StatLineRecord& real = RealLine(state, slot, c);
  const StatLineRecord& season = SeasonLine(state, slot, c);
  const StatLineRecord& game = GameLine(state, slot, c);
  const bool blitzing = Blitzing(state, c);
  const Group group = groups.Of(c);
  double w = season.Sacks + game.Sacks < real.Sacks ? real.Sacks - season.Sacks - game.Sacks : 0;  // 2
  if (ExhibitionGame(state)) w = real.Sacks;
  auto taken = [&](double left) {
    double weight = blitzing ? left * 25 + 10 : left * 25 + 1;  // 4
    if (IsLineman(group)) {  // 5
      weight *= 3;
    } else if (IsBack(group)) {
      if (!blitzing) weight = 0;
    } else if (IsLinebacker(group)) {
      if (!blitzing) weight = static_cast<double>(RoundHalfEven(weight * 0.15));
    }
    return 1 - ChanceAbove(500, weight);  // 6: RandomNumber(500) <= the weight
  };
  const double quartered = ChanceBelow(state.situation.Quarter + 1, game.Sacks);  // 3
  return ((1 - quartered) * taken(w) + quartered * taken(static_cast<double>(RoundHalfEven(w * 0.25)))) /
         kLineupPlaces;  // 1
}

}  // namespace

void FindSacker(Game& state, Random& rng) {
  const int slot = state.situation.DefenseSlot;
  const SlotState& t = state.teamSlots;
  LastPlay& play = state.lastPlay;
  DefenceGroups groups(state);
  // Drawn at once among what the loop of cycles would end on; now and then the sack goes
  // to whoever is up front, whatever the cycle said.
  CycleOutcomes cycle;
  const PlaceDefenders credited = CreditableDefenders(state);
  for (int place = 1; place <= kLineupPlaces; ++place)
    cycle.Add(credited[place], SackerChance(state, groups, credited[place]));
  const std::optional<int> drawn = cycle.DrawEnd(credited, rng, kToFront);
  play.Sacker = drawn ? *drawn : FirstCreditableDefender(state, {1, 2, 3, 4});

  play.DeflectingRusher = play.Sacker;
  play.SackerName = play.Sacker > 0 ? t.PlayerLastNames(slot, play.Sacker) : std::string();
  play.DeflectingRusherName = play.SackerName;
}

namespace {

// The chance that one cycle of the hurrying rusher's draw names `C`, the defender who may
// be credited at `place` (drawn among the eleven alike; 0 for none): his pass rush weighs him, forty times on a blitz, and he
// is taken when a draw of 50 is not above that weight. A weight below 1 counts as 1 one
// time in 100; a linebacker off the line rushes only on a blitz (in a game without
// display, one time in three), a back only on a blitz; `first`, the hurrying rusher
// already named when the second is drawn, never.
double RusherChance(const Game& state, DefenceGroups& groups, int place, int C, int first) {
  if (C == 0 || (first != 0 && C == first)) return 0;
  const bool blitzing = Blitzing(state, C);
  double W = PlayerOf(state, state.situation.DefenseSlot, C).PassRush * 10.0;  // 2
  if (blitzing) W *= 40;
  double kept = 1;  // 3: the chance his group leaves him his weight
  const Group group = groups.Of(C);
  if (IsLineman(group)) {
    // rushes every down
  } else if (IsLinebacker(group) || group == Group::EndLinebacker) {
    if (!state.switches.NoDisplayMode) {
      if (place > 4 && !blitzing) kept = 0;
    } else {
      kept = 1.0 / 3;  // RandomNumber(3) < 3 takes the weight away
    }
  } else if (!blitzing) {
    kept = 0;
  }
  auto passes = [](double weight) { return 1 - ChanceAbove(50, weight); };  // 4: RandomNumber(50) <= W
  const double taken = W < 1 ? 0.99 * passes(W) + 0.01 * passes(1) : passes(W);
  return kept * taken / kLineupPlaces;  // 1
}

// The rusher who hurried the passer; `first` is the hurrying rusher already named when the
// second rusher is drawn. Drawn at once among what the loop of cycles would end on.
int DrawRusher(Game& state, Random& rng, int first) {
  DefenceGroups groups(state);
  CycleOutcomes cycle;
  const PlaceDefenders credited = CreditableDefenders(state);
  for (int place = 1; place <= kLineupPlaces; ++place)
    cycle.Add(credited[place], RusherChance(state, groups, place, credited[place], first));
  const std::optional<int> drawn = cycle.DrawEnd(credited, rng, kToFront);
  return drawn ? *drawn : FirstCreditableDefender(state, {1, 2, 3, 4});
}

}  // namespace

void FindHurryingRusher(Game& state, Random& rng) {
  LastPlay& play = state.lastPlay;
  const int def = state.situation.DefenseSlot;
  play.HurryingRusher = DrawRusher(state, rng, 0);
  play.HurryingRusherName = play.HurryingRusher > 0 ? state.teamSlots.PlayerLastNames(def, play.HurryingRusher)
                                                    : std::string();
  if (state.switches.NoDisplayMode) return;
  play.SecondRusher = DrawRusher(state, rng, play.HurryingRusher);
}

void FindPassDefender(Game& state, Random& rng) {
  LastPlay& play = state.lastPlay;
  const int def = state.situation.DefenseSlot;
  const int assigned = AssignedDefender(state);
  const OffenseCall& call = state.calls.PlayCall;
  DefenceGroups groups(state);
  for (int selection = 0;; ++selection) {
    play.PassDefender = 0;
    for (int cycle = 0; play.PassDefender == 0; ++cycle) {
      if (cycle == kMaxDrawCycles) {
        play.PassDefender = FirstCreditableDefender(state, {8, 9, 10, 11});
        break;
      }
      const int p = static_cast<int>(rng.RandomNumber(kLineupPlaces));  // 1
      const int C = CreditableDefenderAt(state, p);
      const long T = rng.RandomNumber(100);
      const Group group = groups.Of(C);
      double W = PlayerOf(state, def, C).PassDefense * 10.0 + 1;  // 2
      if (!IsLineman(group)) W += 2;  // 3
      if (C > 0 && C == assigned) W *= 10;  // 4
      if (state.calls.BallCarrier > 0 && state.calls.BallCarrier == state.calls.DoubledReceivers[1]) {  // 5
        if (rng.RandomNumber(3) == 1 && p == 11) W *= 3;
      }
      if (IsLinebacker(group) || group == Group::EndLinebacker) W *= 5;  // 6
      if (call == OffenseCall::Long || call == OffenseCall::Bomb) W = IsBack(group) ? W * 10 : 1;  // 7
      if (W < 1) W = 1;  // 8
      if (C > 0 && W >= T) play.PassDefender = C;
      const int j = static_cast<int>(rng.RandomNumber(4) + 7);  // 9
      if (rng.RandomNumber(1000) == 1) SwitchTo(state, j, play.PassDefender);
    }
    // A blitzer is seldom the one who breaks up the pass: the selection is made again
    // (a line-up of nothing but blitzers keeps its pick after a while).
    if (!Blitzing(state, play.PassDefender) || selection + 1 >= kMaxReselections) break;
    if (rng.RandomNumber(30000) == 30000) break;
  }
  play.PassDefenderName = play.PassDefender > 0 ? state.teamSlots.PlayerLastNames(def, play.PassDefender)
                                                : std::string();
}

void FindInterceptor(Game& state, Random& rng) {
  LastPlay& play = state.lastPlay;
  const int def = state.situation.DefenseSlot;
  const int assigned = AssignedDefender(state);
  const OffenseCall& call = state.calls.PlayCall;
  const bool man = state.calls.CoverageType == Coverage::Man;
  play.Interceptor = 0;
  DefenceGroups groups(state);
  for (int cycle = 0; play.Interceptor == 0; ++cycle) {
    if (cycle == kMaxDrawCycles) {
      play.Interceptor = FirstCreditableDefender(state, {8, 9, 10, 11});
      break;
    }
    const int C = CreditableDefenderAt(state, static_cast<int>(rng.RandomNumber(kLineupPlaces)));  // 1
    if (C == 0) continue;
    const PlayerRecord& player = PlayerOf(state, def, C);
    const StatLineRecord& real = RealLine(state, def, C);
    const double used = SeasonLine(state, def, C).Interceptions + GameLine(state, def, C).Interceptions;
    double W = 0;  // 2: interceptions left of his real-life season
    if (used <= real.Interceptions) W = real.Interceptions - used + rng.Uniform();
    if (real.Interceptions == 0) W = 0;
    if (ExhibitionGame(state)) W = real.Interceptions;
    W = real.Interceptions + 10 * W;  // 3
    if (real.Games < rng.RandomNumber(10) + 5) W *= 2;  // 4
    if (!InBasicLineup(player)) W *= 2;
    if (player.DefenseSlots[3] == 0) W *= 1.5;
    if (C == assigned) {  // 5
      if (man) W *= 3;
      W *= 3;
      if (state.calls.PassRoute == Route::Flat || state.calls.PassRoute == Route::Out) W *= 3;
    }
    const Group group = groups.Of(C);
    if (call == OffenseCall::Secondary || call == OffenseCall::Screen) W *= IsLinebacker(group) ? 20 : 0.05;  // 6
    else if (call == OffenseCall::Short) W *= IsLinebacker(group) ? 15 : 0.5;
    if (used >= real.Interceptions) W *= 0.25;  // 7
    if (state.teamSlots.SlotGamesPlayed[def] > 0.5 * state.teamSlots.SeasonGames[def] && used >= 0.5 * real.Interceptions)
      W *= 0.25;
    W = 10 * W + 1;  // 8
    const bool linebackerGroup =
        IsLinebacker(group) || group == Group::EndLinebacker || group == Group::LinebackerSafety;
    if (call == OffenseCall::Medium) {  // 9
      if (IsLineman(group)) {
        W = 0;
      } else if (IsBack(group)) {
        if (rng.RandomNumber(10) <= 4) W = 0;
      } else if (linebackerGroup) {
        if (rng.RandomNumber(100) < 45) W = 0;
        const bool deep = play.InterceptionSpot > rng.RandomNumber(10) + 15;
        if (deep && rng.RandomNumber(10) < 9) W = 0;
      }
    } else if (call == OffenseCall::Long || call == OffenseCall::Bomb) {
      if (IsLineman(group)) W = 0;
      else if (linebackerGroup && rng.RandomNumber(100) != 100) W = 0;
    }
    if (play.PassTippedAtLine && play.AirYards > 10 && IsBack(group) && rng.RandomNumber(100) != 100) W = 0;  // 10
    if ((Blitzing(state, C) || C == state.calls.QBSpies[def]) && rng.RandomNumber(30000) != 30000) W = 0;  // 11
    if (W >= rng.RandomNumber(100)) play.Interceptor = C;  // 12
    const int j = static_cast<int>(rng.RandomNumber(4) + 7);  // 13
    if (rng.RandomNumber(30000) == 1) SwitchTo(state, j, play.Interceptor);
    if (state.calls.BlitzerCount >= rng.RandomNumber(3) + 4) {
      const int j2 = static_cast<int>(rng.RandomNumber(4) + 7);
      if (rng.RandomNumber(1000) == 1) SwitchTo(state, j2, play.Interceptor);
    }
  }
}

}  // namespace tolvane
