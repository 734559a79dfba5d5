#include "core/coach/formations.hpp"

#include <array>
#include <cstdlib>
#include <string_view>

#include "core/coach/call_support.hpp"
#include "core/coach/lineups.hpp"
#include "core/coach/position_codes.hpp"
#include "core/data/code_tables.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"

namespace tolvane {

using coach::DrawAbove;
using coach::DrawAtLeast;
using coach::DrawBelow;
using coach::LineOf;

void SetAudibles(Game& state, Random& rng) {
  const Situation& sit = state.situation;
  const int off = sit.OffenseSlot;
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };
  const bool computer = sit.CoachTypes[off] == CoachKind::Computer;
  // A human's audibles are his own; the computer sets them afresh every snap.
  if (computer)
    for (int look = 1; look <= kAudibleLooks; ++look) state.flow.AudiblesByLook(off, look) = 0;
  if (!computer || rnd(5) != 1) return;

  // When the score decides the plays, nobody changes them at the line: every audible is
  // cleared, and those this check would set are not drawn.
  const int m = sit.ScoreMargin;
  const int left = sit.GameSecondsLeft;
  if ((left < 360 && m < -7) || (left < 600 && m < -14) || (left < 360 && m > 7) || (left < 600 && m > 14)) {
    for (int slot = 1; slot <= kSlots; ++slot)
      for (int look = 1; look <= kAudibleLooks; ++look) state.flow.AudiblesByLook(slot, look) = 0;
    return;
  }

  const int toGo = sit.YardsToGo;
  if (sit.Down == 1 || sit.Down == 2) {
    if (DrawBelow(rng, 3, toGo - 8) && rnd(2) == 1) {
      // A run against the pass defences, a pass against the run defences.
      for (int look = 1; look <= 3; ++look) state.flow.AudiblesByLook(off, look) = rnd(2) + 1;
      for (int look = 4; look <= 5; ++look) state.flow.AudiblesByLook(off, look) = rnd(5) + 3;
    }
    state.flow.AudiblesByLook(off, 6) = 1;  // a draw against the blitz
  } else if (sit.Down == 3) {
    if (DrawAtLeast(rng, 3, toGo))
      for (int look = 4; look <= 5; ++look) state.flow.AudiblesByLook(off, look) = rnd(5) + 3;
    if (DrawAbove(rng, 5, toGo)) state.flow.AudiblesByLook(off, 6) = 1;
  }
}

void ChooseSpecialFormation(Game& state, Random& rng, const OffenseCallWork& work) {
  Situation& sit = state.situation;
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };
  // 1.
  sit.SpecialFormation = 0;
  // 2.
  if (state.flow.RunningBackCount == 2 && rnd(7) == 1) sit.SpecialFormation = 1;
  // 3. Trips.
  if (state.flow.WideReceiverCount > 1) {
    if (DrawBelow(rng, 7, sit.YardsToGo - 8) && rnd(10) == 1) sit.SpecialFormation = rnd(2) == 1 ? 4 : 3;
  }
  // 4. Empty backfield when behind and far from the marker.
  if (sit.ScoreMargin < 0 && DrawBelow(rng, 10, sit.Down * sit.YardsToGo - 20) && rnd(20) == 1)
    sit.SpecialFormation = 2;
  // 5. The single wing of the old game, when the back at place 1 can throw.
  if (work.seasonYear < 1940) {
    const int off = sit.OffenseSlot;
    const int back = LineOf(state, StatKind::RealLife, off, OffensePlayerAt(state, 1)).PassAttempts;
    const int quarterback = LineOf(state, StatKind::RealLife, off, OffensePlayerAt(state, 6)).PassAttempts;
    // Two draws from 1..5 add up to 2..10: never below a back's 2 passes or fewer,
    // always below 11 or more. A rule that would name the single wing once more draws
    // nothing.
    const auto throwsEnough = [&] { return back > 10 || (back > 2 && rnd(5) + rnd(5) < back); };
    const auto open = [&] { return sit.SpecialFormation != 5; };
    if (open() && back > 0 && DrawAbove(rng, 100, quarterback) && rnd(2) == 1) sit.SpecialFormation = 5;
    if (open() && quarterback < back && throwsEnough() && rnd(2) == 1) sit.SpecialFormation = 5;
    if (open() && throwsEnough() && rnd(2) == 1) sit.SpecialFormation = 5;
  }
}

namespace {

enum class RestRole { Back, Receiver, Quarterback };

// How the rest check reads the player at a place: only the receiver codes make a
// receiver of a player in the backfield places (a tight end counts as one); everyone
// else there is judged as a back.
constexpr RestRole RestRoleOf(coach::CodeSet position, int place) {
  if (place == 6) return RestRole::Quarterback;
  if (position == coach::Codes({"RB-WR"})) return place == 1 || place == 2 ? RestRole::Back : RestRole::Receiver;
  if (position == coach::Codes({"TE-WR"})) return RestRole::Receiver;
  return RestRole::Back;
}

// RestRoleOf for every code at each place 1..6: the check runs before every snap.
constexpr auto kRestRoles = [] {
  std::array<std::array<RestRole, positions::kNoCodeBit + 1>, 7> table{};
  for (int place = 1; place <= 6; ++place)
    table[place] = positions::TableByCode([place](coach::CodeSet code) { return RestRoleOf(code, place); });
  return table;
}();

// The usage penalty a player carries for the role he is judged in.
int UsagePenalty(const SlotState& ts, RestRole role, int slot, int player) {
  switch (role) {
    case RestRole::Quarterback: return ts.PassingUsagePenalties(slot, player);
    case RestRole::Back: return ts.RushingUsagePenalties(slot, player);
    default: return ts.ReceivingUsagePenalties(slot, player);
  }
}

}  // namespace

void RestCheck(Game& state, const RulesState& rules, Random& rng, const OffenseCallWork& work) {
  Situation& sit = state.situation;
  SlotState& ts = state.teamSlots;
  const int off = sit.OffenseSlot;
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };

  // 1.
  ts.RestedPlayers.fill(0);

  // 2.
  Arr<int, 1, 6> player;
  Arr<RestRole, 1, 6> role;
  Arr<int, 1, 6> level;
  bool penalised = false;  // whether anyone at the places carries a usage penalty
  // A place holds nobody or a player of the slot, whose code and lines are read straight.
  for (int place = 1; place <= 6; ++place) {
    const int p = OffensePlayerAt(state, place);
    player[place] = p;
    role[place] = kRestRoles[place][positions::CodeBit(p == 0 ? coach::kBlank : ts.PositionCodes(off, p).offense)];
    level[place] = p == 0 ? 0 : UsagePenalty(ts, role[place], off, p);
    penalised = penalised || level[place] > 0;
  }

  // 3. The odds of a check.
  const int m = sit.ScoreMargin;
  const int absMargin = std::abs(m);
  double odds = 7;
  if (sit.Quarter >= 4 && sit.QuarterClock < 300) odds = 3;
  if (absMargin > 20) odds = 3;
  if (penalised) odds = 3;
  if (work.seasonYear < 1960) odds *= 1.5;
  if (work.seasonYear < 1950) odds *= 2;
  if (level[6] > 0) odds = 1;  // the quarterback's passing penalty

  // 4, 5.
  state.lastPlay.StartersRested = false;
  if (rnd(static_cast<long>(RoundHalfEven(odds))) != 1) return;

  LineupSet emptied;  // the line-ups a rested player leaves
  const PerLineupPlaceSlot<Byte> before = ts.OffenseLineups;
  const int quarter = sit.Quarter;
  const bool firstHalf = quarter == 1 || quarter == 2;
  for (int place = 1; place <= 6; ++place) {
    const int p = player[place];
    if (p == 0) continue;
    const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, off, p);
    const StatLineRecord& league = ts.PlayerStats(StatKind::Season, off, p);
    const StatLineRecord& game = ts.PlayerStats(StatKind::Game, off, p);
    int& rests = ts.RestedPlayers(off, p);
    const RestRole pos = role[place];
    if (pos == RestRole::Back) {
      const double a1 = static_cast<double>(real.RushAttempts) / (real.Games + 1);
      const double a2 = static_cast<double>(league.RushAttempts) / (league.Games + 1);
      if (level[place] > 0) rests = 1;
      if ((m > 0 || absMargin > 14) && a2 > 1.1 * a1 + 1) rests = 1;
      if (game.RushAttempts > 1.05 * a1) rests = 1;
      if (firstHalf && game.RushAttempts > 0.6 * a1 + 1) rests = 1;
      if (absMargin < 9 && quarter >= 4 && level[place] == 0 && rests != 0 &&
          DrawBelow(rng, 100, real.RushAttempts - 100))
        rests = 0;
    } else if (pos == RestRole::Quarterback) {
      if (level[place] > 0) rests = 1;
      if (absMargin > 14 && sit.GameSecondsLeft < 300 && rests != 1 && DrawBelow(rng, 100, game.PassAttempts - 200))
        rests = 1;
      if (absMargin < 9 && quarter >= 4 && level[place] == 0 && real.PassAttempts > 300) rests = 0;
    } else {
      const double a1 = static_cast<double>(real.Receptions) / (real.Games + 1);
      const double a2 = static_cast<double>(league.Receptions) / (league.Games + 1);
      if (level[place] > 0) rests = 1;
      if (game.Receptions > 1.05 * a1 + 1) rests = 1;
      if (a2 > 1.1 * a1) rests = 1;
      if (firstHalf && game.Receptions > 0.6 * a1 + 1) rests = 1;
      if (absMargin < 9 && quarter >= 4 && sit.QuarterClock < 300 && level[place] == 0 && rests != 0 &&
          DrawBelow(rng, 50, real.Receptions - 40))
        rests = 0;
    }
    // Mopping up a decided game.
    if (quarter == 4 && sit.QuarterClock < 360 && absMargin > 14 && sit.GameSecondsLeft < 360) rests = 1;

    const bool resting = rests == 1;
    // A quarterback who never tires keeps his flag clear, so the filler may bring him back.
    if (pos == RestRole::Quarterback && ts.Players(off, p).Durability == 5) rests = 0;
    if (!resting) continue;
    emptied = emptied | TakeOutOfLineups(ts.OffenseLineups, ts.OffenseLineupSlots, off, p);
    state.lastPlay.StartersRested = true;
  }

  // 6.
  if (state.lastPlay.StartersRested) {
    RefillRestedLineups(state, rules, rng, off, emptied, before);
    state.switches.RedrawLineups = true;
  }
}

}  // namespace tolvane
