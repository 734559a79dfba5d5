/*
 * Ranks one slot's players in a set of statistic lists and adds up the side's totals for the kind
 * in ReportStatKind, which the caller must have set. BuildTeamStatLists first empties the lists,
 * then walks the players once to enter them through one ListBuilder per list, sorts those lists
 * best first, and walks the players a second time for the totals. The lists go into the
 * TeamStatLists passed in, while the totals go into state.stats. The two walks apply different
 * limits, so a player can be listed without counting in the totals.
 */
#include "core/results/team_stat_lists.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/data/passer_rating.hpp"
#include "core/data/state.hpp"

namespace tolvane {

namespace {

// Fills one PlayerList in place: list and count refer to the caller's TeamStatLists, and only the
// sort keys are the builder's own. The count must be 0 before the first Add, because the keys of
// an earlier build are gone.
struct ListBuilder {
  ListBuilder(PlayerList& list, int& count) : list(list), count(count) {}
  PlayerList& list;
  int& count;
  // Keys by list position, moved along with their players; only 1..count is ever read.
  std::array<double, kMaxPlayers + 1> keys;
  // Positions start at 1, so the count is raised before it is used as the index. A player is added
  // at most once per list and the caller stops at kMaxPlayers, which keeps the index within the
  // kMaxPlayers + 1 places of keys.
  void Add(int player, double key) {
    list[++count] = static_cast<Byte>(player);
    keys[static_cast<std::size_t>(count)] = key;
  }
  // The exchange sort every list uses: for each position j, and within it each position
  // i, entries i and j change places when i's key is smaller. Descending; equal keys end
  // in the order this exact procedure leaves them.
  //
  // After the first pass position 1 holds a smallest key, and from then on every pass j
  // carries a smallest key of all into position j by the time i reaches j; so no i > j
  // can ever be smaller, and those comparisons are skipped without changing any swap.
  // (Keys are never NaN.)
  void Sort() {
    const auto n = static_cast<std::size_t>(count);
    Byte* const players = list.items.data();  // position i is players[i - 1]
    for (std::size_t j = 1; j <= n; ++j) {
      // Keys 5, 9, 7 stay as they are in pass 1, since 5 is already the smallest. Pass 2 swaps the
      // first two to give 9, 5, 7, and pass 3 swaps the last two to give 9, 7, 5.
      const std::size_t last = j == 1 ? n : j - 1;
      for (std::size_t i = 1; i <= last; ++i) {
        if (keys[i] < keys[j]) {
          std::swap(keys[i], keys[j]);
          std::swap(players[i - 1], players[j - 1]);
        }
      }
    }
  }
};

// The lower bound of 1 keeps players without the figure off a list, and it also guarantees a
// divisor above zero where the key is an average.
bool Within(int value, int cap) { return value >= 1 && value <= cap; }

}  // namespace

double LinePasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions) {
  return PasserRating(PassingFigures{static_cast<double>(attempts), static_cast<double>(completions),
                                     static_cast<double>(yards), static_cast<double>(touchdowns),
                                     static_cast<double>(interceptions)},
                      PasserRatingScale::HundredSixths);
}

void BuildTeamStatLists(Game& state, int slot, int team) {
  BuildTeamStatLists(state, slot, team, state.statLists, StatListSet::Every);
}

void BuildTeamStatLists(Game& state, int slot, int team, TeamStatLists& l, StatListSet set) {
  SlotState& t = state.teamSlots;
  GameStats& g = state.stats;
  const StatKind kind = t.ReportStatKind;

  // The counts are cleared before the slot is checked, so a bad slot leaves the lists empty and
  // the totals as they were. The compact set relies on this for the lists it does not fill. Old
  // entries stay beyond the counts and must not be read.
  l.RushersListCount = l.ReceiversListCount = l.PassersListCount = 0;
  l.KickReturnersListCount = l.PuntReturnersListCount = l.TacklersListCount = 0;
  l.InterceptorsListCount = l.ListEntryCount = l.SackersListCount = 0;
  l.HurriersListCount = l.StuffersListCount = l.FumbleRecoverersListCount = 0;
  l.ForcedFumblersListCount = l.DeflectorsListCount = 0;
  if (slot < 1 || slot > kSlots) return;

  const bool game = kind == StatKind::Game;
  const int players = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
  // Players in the slot with another team number take part in neither the lists nor the sums over
  // players.
  auto belongs = [&](int p) { return t.Players(slot, p).TeamNumber == team; };

  ListBuilder hurriers{l.HurriersList, l.HurriersListCount};
  ListBuilder stuffers{l.StuffersList, l.StuffersListCount};
  ListBuilder recoverers{l.FumbleRecoverersList, l.FumbleRecoverersListCount};
  ListBuilder forcers{l.ForcedFumblersList, l.ForcedFumblersListCount};
  ListBuilder sackers{l.SackersList, l.SackersListCount};
  ListBuilder deflectors{l.DeflectorsList, l.DeflectorsListCount};
  ListBuilder rushers{l.RushersList, l.RushersListCount};
  ListBuilder receivers{l.ReceiversList, l.ReceiversListCount};
  ListBuilder passers{l.PassersList, l.PassersListCount};
  ListBuilder kickReturners{l.KickReturnersList, l.KickReturnersListCount};
  ListBuilder puntReturners{l.PuntReturnersList, l.PuntReturnersListCount};
  ListBuilder tacklers{l.TacklersList, l.TacklersListCount};
  ListBuilder interceptors{l.InterceptorsList, l.InterceptorsListCount};
  // The fumblers' count is held in ListEntryCount, so readers of FumblersList need that field.
  ListBuilder fumblers{l.FumblersList, l.ListEntryCount};

  // 1. Who goes on which list; a figure above the kind's cap is taken as implausible and
  // keeps the player off that list only. The lists are independent of one another, so the
  // four of every set are filled first.
  const bool every = set == StatListSet::Every;
  const int defenceCap = game ? 30 : 255;
  for (int p = 1; p <= players; ++p) {
    if (!belongs(p)) continue;
    const StatLineRecord& s = t.PlayerStats(kind, slot, p);
    // The figure tested is not always the sorting key: rushers enter by attempts but rank by
    // yards, so 20 attempts for 80 yards rank below 10 for 95.
    if (Within(s.RushAttempts, game ? 99 : 999)) rushers.Add(p, s.RushYards);
    if (Within(s.Receptions, game ? 50 : 255)) receivers.Add(p, s.Receptions);
    if (Within(s.PassAttempts, game ? 99 : 2000)) {
      passers.Add(p, LinePasserRating(s.PassAttempts, s.PassCompletions, s.PassYards, s.PassTouchdowns,
                                      s.InterceptionsThrown));
    }
    if (Within(s.Interceptions, game ? 15 : 99)) interceptors.Add(p, s.Interceptions);
    if (!every) continue;
    if (Within(s.Hurries, defenceCap)) hurriers.Add(p, s.Hurries);
    if (Within(s.Stuffs, defenceCap)) stuffers.Add(p, s.Stuffs);
    if (Within(s.FumblesRecovered, defenceCap)) recoverers.Add(p, s.FumblesRecovered);
    if (Within(s.ForcedFumbles, defenceCap)) forcers.Add(p, s.ForcedFumbles);
    if (Within(s.Sacks, defenceCap)) sackers.Add(p, s.Sacks);
    if (Within(s.Deflections, defenceCap)) deflectors.Add(p, s.Deflections);
    // Returners rank by average: 3 returns for 75 yards give the key 25.0. The cast keeps the
    // fraction that an integer division would drop.
    if (Within(s.KickReturns, game ? 30 : 255))
      kickReturners.Add(p, static_cast<double>(s.KickReturnYards) / s.KickReturns);
    if (Within(s.PuntReturns, game ? 20 : 255))
      puntReturners.Add(p, static_cast<double>(s.PuntReturnYards) / s.PuntReturns);
    // Entered by any defensive figure, ordered by tackles alone.
    const int defence = s.Tackles + s.Sacks + s.Hurries + s.Deflections;
    // No tackles and 2 sacks make a sum of 2, so the player is listed, but with key 0 he ranks
    // below everyone who has a tackle.
    if (Within(defence, game ? 50 : 255)) tacklers.Add(p, s.Tackles);
    if (Within(s.Fumbles, game ? 15 : 99)) fumblers.Add(p, s.Fumbles);
  }

  // 2. Best first; a list left empty has nothing to sort.
  for (ListBuilder* b : {&rushers, &receivers, &passers, &interceptors}) b->Sort();
  if (every) {
    for (ListBuilder* b : {&stuffers, &recoverers, &forcers, &deflectors, &sackers, &hurriers, &kickReturners,
                           &puntReturners, &tacklers, &fumblers}) {
      b->Sort();
    }
  }

  // 3. The side's totals for this kind.
  for (PerSlot<int>* total :
       {&g.LongestPassBySlot, &g.Completions25PlusBySlot, &g.TouchdownPassesBySlot, &g.BadPassesBySlot,
        &g.ReceivingFirstDownsBySlot, &g.ReceivingTouchdownsBySlot, &g.ReceptionsBySlot, &g.ReceivingYardsBySlot,
        &g.DroppedPassesBySlot, &g.Receptions25PlusBySlot, &g.LongestReceptionBySlot, &g.RushingFirstDownsBySlot,
        &g.RushingTouchdownsBySlot, &g.Runs10PlusBySlot, &g.LongestRunBySlot, &g.LongestKickReturnBySlot,
        &g.KickReturnTouchdownsBySlot, &g.FairCatchesBySlot, &g.LongestPuntReturnBySlot,
        &g.PuntReturnTouchdownsBySlot, &g.TacklesBySlot, &g.SacksBySlot, &g.PassDeflectionsBySlot,
        &g.HurriesBySlot, &g.StuffsBySlot, &g.FumblesBySlot, &g.FumblesRecoveredBySlot, &g.FumbleTouchdownsBySlot,
        &g.InterceptionsBySlot, &g.InterceptionReturnYardsBySlot, &g.LongestInterceptionReturnBySlot,
        &g.InterceptionTouchdownsBySlot}) {
    (*total)[slot] = 0;
  }

  // The order here is a contract: the season and line arrays below are matched to it by index, so
  // a figure added or moved in one must change in all three.
  PerSlot<int>* const basics[] = {&g.RushAttemptsBySlot,     &g.RushYardsBySlot,        &g.PassAttemptsBySlot,
                                  &g.PassCompletionsBySlot,  &g.PassYardsBySlot,        &g.InterceptionsThrownBySlot,
                                  &g.TimesSackedBySlot,      &g.KickReturnsBySlot,      &g.KickReturnYardsBySlot,
                                  &g.PuntReturnsBySlot,      &g.PuntReturnYardsBySlot};
  // Only the real-life kind starts from 0, because its figures are summed below. Clearing them for
  // the game kind would lose running counters that this build does not make again.
  if (kind == StatKind::RealLife) {
    for (PerSlot<int>* basic : basics) (*basic)[slot] = 0;
  } else if (kind == StatKind::Season) {
    // These figures come from the team record, so a player's line dropped by the checks below does
    // not lower them.
    const TeamRecord& team = t.SlotTeams[slot];
    const int season[] = {team.RushAttempts, team.RushYards,           team.PassAttempts, team.PassCompletions,
                          team.PassYards,    team.InterceptionsThrown, team.TimesSacked,  team.KickReturns,
                          team.KickReturnYards, team.PuntReturns,      team.PuntReturnYards};
    for (std::size_t i = 0; i < std::size(basics); ++i) (*basics[i])[slot] = season[i];
  }

  // This walk must come after the totals are cleared, since it only adds to them or raises them; a
  // repeated build then gives the same result instead of doubling it.
  for (int p = 1; p <= players; ++p) {
    if (!belongs(p)) continue;
    const StatLineRecord& s = t.PlayerStats(kind, slot, p);
    // A line with an impossible longest gain, or for the game an impossible count, is
    // left out of every total.
    if (s.RushLong > 99 || s.PassLong > 99 || s.ReceivingLong > 99 || s.PuntLong > 99 || s.FieldGoalLong > 99 ||
        s.PuntReturnLong > 109 || s.KickReturnLong > 109) {
      continue;
    }
    // These limits are tighter than some list limits: a game line with 12 fumbles passes the 15 of
    // the fumblers' list but is left out of the totals here.
    if (game && (s.FairCatches > 10 || s.Fumbles > 10 || s.FumblesRecovered > 10 || s.Sacks > 10 ||
                 s.ForcedFumbles > 20 || s.Punts > 20 || s.Interceptions > 20 || s.Tackles > 50)) {
      continue;
    }
    if (kind == StatKind::RealLife) {
      const int line[] = {s.RushAttempts, s.RushYards,           s.PassAttempts, s.PassCompletions,
                          s.PassYards,    s.InterceptionsThrown, s.TimesSacked,  s.KickReturns,
                          s.KickReturnYards, s.PuntReturns,      s.PuntReturnYards};
      for (std::size_t i = 0; i < std::size(basics); ++i) (*basics[i])[slot] += line[i];
    }
    g.RushingFirstDownsBySlot[slot] += s.RushFirstDowns;
    g.RushingTouchdownsBySlot[slot] += s.RushTouchdowns;
    g.Runs10PlusBySlot[slot] += s.Rushes10Plus;
    g.ReceivingFirstDownsBySlot[slot] += s.ReceivingFirstDowns;
    g.ReceptionsBySlot[slot] += s.Receptions;
    g.DroppedPassesBySlot[slot] += s.Drops;
    g.ReceivingYardsBySlot[slot] += s.ReceivingYards;
    g.Receptions25PlusBySlot[slot] += s.Receptions25Plus;
    g.ReceivingTouchdownsBySlot[slot] += s.ReceivingTouchdowns;
    g.BadPassesBySlot[slot] += s.BadPasses;
    g.TouchdownPassesBySlot[slot] += s.PassTouchdowns;
    g.Completions25PlusBySlot[slot] += s.Passes25Plus;
    g.FairCatchesBySlot[slot] += s.FairCatches;
    g.PuntReturnTouchdownsBySlot[slot] += s.PuntReturnTouchdowns;
    g.KickReturnTouchdownsBySlot[slot] += s.KickReturnTouchdowns;
    g.TacklesBySlot[slot] += s.Tackles;
    g.SacksBySlot[slot] += s.Sacks;
    g.PassDeflectionsBySlot[slot] += s.Deflections;
    g.HurriesBySlot[slot] += s.Hurries;
    g.StuffsBySlot[slot] += s.Stuffs;
    g.InterceptionsBySlot[slot] += s.Interceptions;
    g.InterceptionReturnYardsBySlot[slot] += s.InterceptionYards;
    g.InterceptionTouchdownsBySlot[slot] += s.InterceptionTouchdowns;
    g.FumblesBySlot[slot] += s.Fumbles;
    g.FumblesRecoveredBySlot[slot] += s.FumblesRecovered;
    g.FumbleTouchdownsBySlot[slot] += s.FumbleTouchdowns;
    // Longest gains are maxima, not sums. They start from the 0 set above, so a side with no such
    // play keeps 0.
    g.LongestReceptionBySlot[slot] = std::max<int>(g.LongestReceptionBySlot[slot], s.ReceivingLong);
    g.LongestRunBySlot[slot] = std::max<int>(g.LongestRunBySlot[slot], s.RushLong);
    g.LongestPassBySlot[slot] = std::max<int>(g.LongestPassBySlot[slot], s.PassLong);
    g.LongestPuntReturnBySlot[slot] = std::max<int>(g.LongestPuntReturnBySlot[slot], s.PuntReturnLong);
    g.LongestKickReturnBySlot[slot] = std::max<int>(g.LongestKickReturnBySlot[slot], s.KickReturnLong);
    g.LongestInterceptionReturnBySlot[slot] =
        std::max<int>(g.LongestInterceptionReturnBySlot[slot], s.InterceptionLong);
  }
}

}  // namespace tolvane
