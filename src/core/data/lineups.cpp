#include "core/data/lineups.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/data/passer_rating.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

bool OnTheTeam(const PlayerRecord& r) { return r.TeamNumber != 0 && r.TeamNumber != 255 && r.Status != 99; }

// May the player stand in a line-up? During a game not when injured or out of it.
bool EligibleForLineups(const Game& state, int slot, int p) {
  const SlotState& ts = state.teamSlots;
  const PlayerRecord& r = ts.Players(slot, p);
  if (!OnTheTeam(r)) return false;
  if (state.switches.GameInProgress && (r.InjuryGames != 0 || ts.OutOfGameFlags(slot, p) >= 1)) return false;
  return true;
}

// Whether a player holds no place in any of the seven line-ups of one side, whose places
// lie side by side in his row: most players play one side only, and the other side's
// line-ups need not look at them.
bool HoldsNoPlace(const Byte* places) {
  static_assert(kLineups == 7);
  std::uint32_t first = 0, last = 0;
  std::memcpy(&first, places, 4);
  std::memcpy(&last, places + 3, 4);
  return (first | last) == 0;
}

// All places of a slot's line-ups of one side emptied: a slot's 77 entries lie together.
void EmptyLineupTables(PerLineupPlaceSlot<Byte>& lineups, int slot) {
  std::fill_n(&lineups(1, 1, slot), kLineups * kLineupPlaces, Byte{0});
}

// Whether a place is open in the first `places` places of a slot's seven line-ups of one
// side. The seven line-ups' entries of a place lie side by side, place after place, so
// those places are the slot's first 7 x `places` entries, looked at as one block: nearly
// every line-up a team brings has all its places filled, and a gap is looked for only then.
bool AnyOpenPlace(const PerLineupPlaceSlot<Byte>& lineups, int slot, int places) {
  static_assert(PerLineupPlaceSlot<Byte>::pos(2, 1, 1) == 1 && PerLineupPlaceSlot<Byte>::pos(1, 2, 1) == kLineups);
  return std::memchr(&lineups(1, 1, slot), 0, static_cast<std::size_t>(kLineups * places)) != nullptr;
}

}  // namespace

std::string OffensePositionOf(const Game& game, int slot, int player) {
  return lineup_detail::ValidSlotPlayer(slot, player) ? Trim(game.teamSlots.Players(slot, player).OffensePosition) : "";
}

std::string DefensePositionOf(const Game& game, int slot, int player) {
  return lineup_detail::ValidSlotPlayer(slot, player) ? Trim(game.teamSlots.Players(slot, player).DefensePosition) : "";
}

void BuildLineups(Game& state, int slot) {
  SlotState& ts = state.teamSlots;
  const int count = std::min<int>(ts.PlayerCounts[slot], kMaxPlayers);

  // 1.
  EmptyLineupTables(ts.OffenseLineups, slot);
  ts.KickoffKickers[slot] = 0;
  ts.FieldGoalKickers[slot] = 0;
  ts.Punters[slot] = 0;
  ts.PuntReturners[slot] = 0;
  for (int k = 1; k <= 3; ++k) ts.KickReturners(k, slot) = 0;
  for (int k = 1; k <= 2; ++k) ts.SpecialTeamers(k, slot) = 0;
  ts.Holders[slot] = 0;
  ts.LongSnappers[slot] = 0;

  // 2. Offence. A computer coach keeps an over-used quarterback out of a league game.
  const bool benchOverusedPasser =
      state.switches.GameType == GameKind::League && state.situation.CoachTypes[slot] == CoachKind::Computer;
  for (int p = 1; p <= count; ++p) {
    if (HoldsNoPlace(&ts.OffenseLineupSlots(1, slot, p)) || !EligibleForLineups(state, slot, p)) continue;
    for (int f = 1; f <= kLineups; ++f) {
      Byte& place = ts.OffenseLineupSlots(f, slot, p);
      if (place == 6 && ts.PassingUsagePenalties(slot, p) > 0 && benchOverusedPasser) break;
      if (place > kLineupPlaces) place = 0;
      if (place >= 1) ts.OffenseLineups(f, place, slot) = static_cast<Byte>(p);
    }
  }

  // 3. Offensive gaps from "Basic 1".
  if (AnyOpenPlace(ts.OffenseLineups, slot, kLineupPlaces))
    for (int i = 1; i <= kLineups; ++i)
      for (int j = 1; j <= kLineupPlaces; ++j) {
        if (ts.OffenseLineups(i, j, slot) != 0) continue;
        const int q = ts.OffenseLineups(1, j, slot);
        if (q == 0 || ts.OffenseLineupSlots(i, slot, q) != 0) continue;
        ts.OffenseLineups(i, j, slot) = static_cast<Byte>(q);
        ts.OffenseLineupSlots(i, slot, q) = static_cast<Byte>(j);
      }

  // 4. Defence.
  EmptyLineupTables(ts.DefenseLineups, slot);
  for (int p = 1; p <= count; ++p) {
    if (HoldsNoPlace(&ts.DefenseLineupSlots(1, slot, p)) || !EligibleForLineups(state, slot, p)) continue;
    for (int f = 1; f <= kLineups; ++f) {
      Byte& place = ts.DefenseLineupSlots(f, slot, p);
      if (place > kLineupPlaces) place = 0;
      if (place >= 1) ts.DefenseLineups(f, place, slot) = static_cast<Byte>(p);
    }
  }

  // 5. Defensive gaps from "Basic 1": the line only.
  if (AnyOpenPlace(ts.DefenseLineups, slot, 4))
    for (int i = 1; i <= kLineups; ++i)
      for (int j = 1; j <= 4; ++j) {
        if (ts.DefenseLineups(i, j, slot) != 0) continue;
        const int q = ts.DefenseLineups(1, j, slot);
        if (q == 0 || ts.DefenseLineupSlots(i, slot, q) != 0) continue;
        ts.DefenseLineups(i, j, slot) = static_cast<Byte>(q);
        ts.DefenseLineupSlots(i, slot, q) = static_cast<Byte>(j);
      }

  // 6. Roles; a player out of the game keeps his, an injured one does not.
  for (int p = 1; p <= count; ++p) {
    const PlayerRecord& r = ts.Players(slot, p);
    if (!OnTheTeam(r)) continue;
    if (state.switches.GameInProgress && r.InjuryGames != 0) continue;
    if (r.IsFieldGoalKicker == 1) ts.FieldGoalKickers[slot] = p;
    if (r.IsPunter == 1) ts.Punters[slot] = p;
    if (r.IsPuntReturner == 1) ts.PuntReturners[slot] = p;
    if (r.KickReturnerSlot >= 1 && r.KickReturnerSlot <= 3) ts.KickReturners(r.KickReturnerSlot, slot) = static_cast<Byte>(p);
    if (r.IsKickoffKicker == 1) ts.KickoffKickers[slot] = p;
    if (r.GunnerSlot == 1 || r.GunnerSlot == 2) ts.SpecialTeamers(r.GunnerSlot, slot) = p;
    if (r.IsLongSnapper == 1) ts.LongSnappers[slot] = p;
    if (r.IsHolder == 1) ts.Holders[slot] = p;
  }
}

double PasserRating(const StatLineRecord& line) { return LeadersPasserRating(line); }

double ComputeRosterPasserRating(const Game& state, StatKind statKind, int teamSlot, int playerIndex) {
  return PasserRating(state.teamSlots.PlayerStats(statKind, teamSlot, playerIndex));
}

}  // namespace tolvane
