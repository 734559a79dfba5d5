/*
 * Independent lookups and small calculations that play resolution makes on the game state; apart
 * from MarkBlitzingBacks, which sets blitz flags on the last play, they only read and return a
 * value.
 */
#include "core/resolution/play_common.hpp"

#include <algorithm>
#include <cstdint>

#include "core/data/numbers.hpp"
#include "core/data/text.hpp"

namespace tolvane::resolution {

// Any slot other than the offence's is looked up as the defence.
int PlayerAtPlace(const Game& state, int slot, int place) {
  return slot == state.situation.OffenseSlot ? OffensePlayerAt(state, place) : DefensePlayerAt(state, place);
}

double ByPlatoon(int platoon, double basic, double nickel, double dime, double quarter, double run) {
  switch (platoon) {
    case 3: return nickel;
    case 4: return dime;
    case 5: return quarter;
    case 6:
    case 7: return run;
    default: return basic;
  }
}

// The record holds years counted from 1850, so 120 gives 1970.
int PlayerSeason(const StatLineRecord& real) { return real.SeasonYear + 1850; }

int CountBlitzUnits(int blitzerCount, double step) {
  double units = 0;
  // Each further blitzer adds `step` less than the one before, rounded at every turn: with step
  // 0.2, four blitzers run 1, 2, 3, 3. Those past the eighth add nothing.
  for (int b = 1; b <= 8 && blitzerCount >= b; ++b)
    units = static_cast<double>(RoundHalfEven(units + 1 - step * (b - 1)));
  return static_cast<int>(units);
}

int MarkBlitzingBacks(Game& state) {
  LastPlay& play = state.lastPlay;
  // Cleared first, so flags from an earlier play cannot linger.
  play.SafetyBlitzing = false;
  play.CornerBlitzing = false;
  int backs = 0;
  ForEachDefensePlayer(state, 4, [&](int d) {
    if (d < 1 || state.calls.BlitzingPlayers[d] != 1) return;
    const coach::CodeSet position = DefenseCode(state, state.situation.DefenseSlot, d);
    MarkBlitzer(play, position);
    if (coach::In(position, coach::Codes({"DB", "S", "CB"}))) ++backs;
  });
  return backs;
}

WindSide WindSignFor(const Game& state, int slot) {
  const int q = state.situation.Quarter;
  const bool tossWinner = slot == state.flow.CoinTossWinnerSlot;
  if ((q == 1 || q == 4 || q == 5) && !tossWinner) return WindSide::AtBack;
  if ((q == 2 || q == 3 || q == 6) && tossWinner) return WindSide::AtBack;
  return WindSide::Against;
}

double HomeFieldEdge(const Game& state, const RulesState& rules, OffenseVenue venue) {
  const bool board = venue != OffenseVenue::FromGame;
  if (!board && !rules.HomeFieldOption) return 0;
  double h = state.weather.GamePark.HomeAdvantage;
  // An override of 0 means none is set, so the park's own figure stands.
  if (rules.LeagueRules.HomeFieldOverride != 0) h = rules.LeagueRules.HomeFieldOverride;
  const bool atHome = board ? venue == OffenseVenue::Home : state.situation.OffenseSlot == 2;
  return atHome ? h : -h;
}

// Clamps instead of wrapping: 40000 becomes 32767.
int Yards16(long long yards) {
  return static_cast<int>(std::clamp<long long>(yards, INT16_MIN, INT16_MAX));
}

}  // namespace tolvane::resolution
