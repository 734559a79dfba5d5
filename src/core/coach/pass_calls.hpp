#pragma once
// The offensive coach's pass: the depth and route, the clock and desperation overrides,
// the passer (the quarterback, or a back on a halfback pass), the target drawn from the
// five eligible receivers by their catches not yet used, and the pass options.

#include "core/coach/offense_calls.hpp"

namespace tolvane {

// Sets PlayCall (a pass word), PassRoute, Passer, BallCarrier (the target) and the
// shotgun and play-fake options. Here and below, the first reads the places itself; the
// call hands over the places it has read.
void CallPass(Game& state, Random& rng, OffenseCallWork& work);
void CallPass(Game& state, Random& rng, OffenseCallWork& work, const OffensePlaces& players);

// Weighs the receivers at places 1..5 for the pass in PlayCall thrown by Passer and
// draws the target into BallCarrier.
void ChoosePassTarget(Game& state, Random& rng, const OffenseCallWork& work);
void ChoosePassTarget(Game& state, Random& rng, const OffenseCallWork& work, const OffensePlaces& players);

// What a receiver's weight reads of his lines: the catches, games and yards of his real
// season, his catches and games of this season, his catches of this game and how far his
// receiving is over-used. Read once for each weight: the draws between change none.
struct PassTargetFigures {
  int realCatches, realGames, realYards, leagueCatches, leagueGames, gameCatches, penalty;
};
inline PassTargetFigures ReadPassTargetFigures(const SlotState& ts, int slot, int player) {
  const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, slot, player);
  const StatLineRecord& league = ts.PlayerStats(StatKind::Season, slot, player);
  return {real.Receptions,
          real.Games,
          real.ReceivingYards,
          league.Receptions,
          league.Games,
          ts.PlayerStats(StatKind::Game, slot, player).Receptions,
          ts.ReceivingUsagePenalties(slot, player)};
}

// The draw of ChoosePassTarget once the receivers at places 1..5 (`player`, 0 for none)
// are weighed: by their weights, or, when these come to less than one half together, one
// at random who is not the passer, as often as his real-life catches say. Sets BallCarrier.
void DrawPassTarget(Game& state, Random& rng, int seasonYear, const Arr<double, 1, 5>& weight,
                    const Arr<int, 1, 5>& player);

// Routes of the coach's route tables, by one draw of 10.
enum class RouteTable { Short, Medium, Long, LongYardage, ClockKilling };
Route RouteFromTable(RouteTable table, int draw);

}  // namespace tolvane
