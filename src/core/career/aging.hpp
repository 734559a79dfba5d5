#pragma once
// Aging of the players, the third step of the season rollover. Every player becomes one
// year older and his real-life line (the line the play engine rates him by) is drawn
// again family by family around his old figures, with a trend that favours the young and
// weighs on the old. The league-season line and the kicking figures stay as they are.

#include <functional>

#include "core/career/career_dice.hpp"
#include "core/data/player_records.hpp"
#include "core/data/state.hpp"

namespace tolvane {

enum class AgingTrend { None, Better, Worse };

// ---- The building blocks every family is made of ----

// v x new games / old games.
double ScaleByGames(double v, int newGames, int oldGames);
// Better: between 0.875 and 1.25 times v; worse: between 0.75 and 1.125 times; none: v.
double TrendScale(double v, AgingTrend trend, CareerDice& d);
// Below `t`, jitter(v, 5), then 1 in 4 no count at all; from `t` on, v.
double SmallCountBelow(double v, double t, CareerDice& d);
// A longest gain drawn again, with `a` the most a better player may add; the stored value.
double LongPlay(double longest, long a, AgingTrend trend, CareerDice& d);
// Touchdowns of `count` new attempts or catches at `average` yards, `limit` the count from
// which they scatter most; the stored value (0 to 20).
double ScoringCount(double count, double average, double limit, CareerDice& d);
// Sacks, stuffs, deflections and hurries: above 10 jitter(v, 5), above 5 jitter(v, 3),
// above `floorCount` R(5), otherwise none.
double DefensiveBands(double v, double floorCount, CareerDice& d);

// The trend of a player of `age` (after his birthday).
AgingTrend DrawTrend(int age, CareerDice& d);
// New games from the durability of the season: 5 gives 16, 1 gives 6 to 8.
int GamesFromDurability(int durability, CareerDice& d);

// One player one year older: his record's age, durability and ratings and his real-life
// line, in the fixed order of the steps.
void AgePlayer(PlayerRecord& player, StatLineRecord& realLine, CareerDice& d);

// Every player of `slot` aged in roster order; the club's season year one higher and its
// coach program marked to be built afresh at its next load.
void AgeTeam(SlotState& ts, int slot, CareerDice& d);

// Told after each team of a league-wide step: `done` of `total`.
using CareerProgress = std::function<void(int done, int total)>;

// The aging step over every named team of the current league folder, written as one
// unit: every roster, team record and coach program, or none. Each team passes through a
// game of the step's own. Throws CareerStepError.
void AgePlayers(League& league, const CareerProgress& progress);

}  // namespace tolvane
