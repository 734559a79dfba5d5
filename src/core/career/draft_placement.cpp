/*
 * Moves a drafted free agent from the agents file onto a roster, in memory and on disk. The pick
 * is checked against the pool, then against the file; the player is reset, put into a team slot,
 * saved with the team and written back over his agents entry. File writes share one transaction,
 * and a copy of the slots taken at the start is restored on a refusal or an exception after that
 * point. The pool is marked only after the commit, so a failed pick leaves the agent available.
 */
#include "core/career/draft_placement.hpp"

#include <algorithm>
#include <memory>

#include "core/career/free_agent_pool.hpp"
#include "core/data/files.hpp"
#include "core/data/startup.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_records.hpp"
#include "core/data/team_save.hpp"

namespace tolvane {

namespace {

// The places and jobs of a player that the slot's own tables keep, which a save copies back
// into his record: a new player at `place` takes none of them from whoever held it before.
void ClearSlotPlaces(SlotState& ts, int slot, int place) {
  // Line-ups are kept in both directions, by player and by line-up place, and both must be
  // emptied. If only one were, the newcomer would still appear in the other as holder of the
  // former player's position.
  for (int l = 1; l <= kLineups; ++l) {
    ts.OffenseLineupSlots(l, slot, place) = 0;
    ts.DefenseLineupSlots(l, slot, place) = 0;
    for (int at = 1; at <= kLineupPlaces; ++at) {
      if (ts.OffenseLineups(l, at, slot) == place) ts.OffenseLineups(l, at, slot) = 0;
      if (ts.DefenseLineups(l, at, slot) == place) ts.DefenseLineups(l, at, slot) = 0;
    }
  }
  for (int k = 1; k <= 3; ++k)
    if (ts.KickReturners(k, slot) == place) ts.KickReturners(k, slot) = 0;
  for (int k = 1; k <= 2; ++k)
    if (ts.SpecialTeamers(k, slot) == place) ts.SpecialTeamers(k, slot) = 0;
  for (int* job : {&ts.PuntReturners[slot], &ts.Punters[slot], &ts.FieldGoalKickers[slot], &ts.KickoffKickers[slot],
                   &ts.Holders[slot], &ts.LongSnappers[slot]})
    if (*job == place) *job = 0;
}

// Copies the entry's seven parts into the slot's tables. EntryOfSlot reads the same parts back, so
// a part added to one must be added to the other. The position codes are read last, when the place
// already holds the new record.
void PutEntryInSlot(SlotState& ts, int slot, int place, const PlayerEntry& e) {
  ts.Players(slot, place) = e.Player;
  ts.PlayerStats(StatKind::RealLife, slot, place) = e.RealLine;
  ts.PlayerStats(StatKind::Season, slot, place) = e.SeasonLine;
  ts.PassSplits(StatKind::Season, slot, place) = e.PassSplits;
  ts.RushReceiveSplits(StatKind::Season, slot, place) = e.RushReceiveSplits;
  ts.PlayerExtras(slot, place) = e.Extra;
  ts.DepthRanks(slot, place) = e.DepthRanks;
  ReadPositionCodes(ts, slot, place);
}

PlayerEntry EntryOfSlot(const SlotState& ts, int slot, int place) {
  PlayerEntry e;
  e.Player = ts.Players(slot, place);
  e.RealLine = ts.PlayerStats(StatKind::RealLife, slot, place);
  e.SeasonLine = ts.PlayerStats(StatKind::Season, slot, place);
  e.PassSplits = ts.PassSplits(StatKind::Season, slot, place);
  e.RushReceiveSplits = ts.RushReceiveSplits(StatKind::Season, slot, place);
  e.Extra = ts.PlayerExtras(slot, place);
  e.DepthRanks = ts.DepthRanks(slot, place);
  return e;
}

DraftPlacement Refused(PlacementOutcome outcome, std::string text, std::string title) {
  DraftPlacement r;
  r.outcome = outcome;
  r.text = std::move(text);
  r.title = std::move(title);
  return r;
}

}  // namespace

// With 50 players, of whom number 12 carries another team number, the result is 12; if all 50 are
// the team's own it is 51. With 75 own players it is 0, which callers must test before using it as
// an index.
int FreeRosterPlace(const SlotState& ts, int slot, int team) {
  const int count = std::min<int>(ts.PlayerCounts[slot], kMaxPlayers);
  for (int p = 1; p <= count; ++p)
    if (ts.Players(slot, p).TeamNumber != team) return p;
  return count < kMaxPlayers ? count + 1 : 0;
}

void ResetDraftedPlayer(PlayerEntry& e, int team) {
  PlayerRecord& r = e.Player;
  r.TeamNumber = static_cast<Byte>(team);
  e.SeasonLine.Reserved92 = 0;
  e.SeasonLine.Reserved94 = 0;
  e.SeasonLine.Reserved96 = 0;
  r.RushingUsage = 3;
  r.ReceivingUsage = 3;
  r.PassingUsage = 3;
  r.Status = 0;
  r.OffenseSlots.fill(0);
  r.DefenseSlots.fill(0);
  r.KickReturnerSlot = 0;
  r.IsPuntReturner = 0;
  r.IsPunter = 0;
  r.IsFieldGoalKicker = 0;
  r.GunnerSlot = 0;
  r.IsHolder = 0;
  r.IsLongSnapper = 0;
}

DraftPlacement PutPlayerOnTeam(League& league, Game& game, int rosterSlot, int rosterTeam, int agent, int team,
                               const std::function<void()>& alsoInUnit) {
  FreeAgentPool& pool = league.agents;
  // The pool is tested first, so a bad agent number or a taken player is refused before the league
  // is held or any file is read.
  if (agent < 1 || agent > std::min(pool.AgentCount, pool.Agents.size()) ||
      pool.Agents[agent].TeamNumber != kAvailableAgentTeam)
    return Refused(PlacementOutcome::NotAvailable, "This player is no longer available!", "Player taken!");
  if (!HoldLeague(league, league.setup.LeagueFolder)) return Refused(PlacementOutcome::NotHeld, "", "");

  SlotState& ts = game.teamSlots;
  const bool rosterInMemory = team == rosterTeam;
  // A team other than the one on the roster screen goes into the opposite slot, so the screen's
  // own team stays loaded.
  const int slot = rosterInMemory ? rosterSlot : (rosterSlot == 1 ? 2 : 1);
  // Should the files not take the pick, the slot is put back as it was.
  const auto before = std::make_unique<SlotState>(ts);
  try {
    // This replaces whatever team the other slot held, which is why the copy above is taken first
    // and why each refusal below restores it.
    if (!rosterInMemory) LoadTeam(league, game, slot, team);
    const int place = FreeRosterPlace(ts, slot, team);
    if (place == 0) {
      ts = *before;
      return Refused(PlacementOutcome::TeamFull, "This team is full!", "75 players!");
    }
    RecordFile agents(league.LeagueFile(kAgentsFile), kEntrySlot);
    PlayerEntry entry;
    {
      const FileView file(agents.path());
      entry = EntryAt(file.bytes(), agent);
    }
    // The entry just read from disk decides, since the pool holds only what was there when the
    // agents were loaded.
    if (entry.Player.TeamNumber != kAvailableAgentTeam) {
      ts = *before;
      return Refused(PlacementOutcome::NotAvailable, "This player is no longer available!", "Player taken!");
    }
    ResetDraftedPlayer(entry, team);
    // Must come before the save, which would otherwise copy the former holder's places and jobs
    // into the new player's record.
    ClearSlotPlaces(ts, slot, place);
    PutEntryInSlot(ts, slot, place, entry);
    // The count grows only when he takes the place after the last; filling a gap leaves it alone.
    if (ts.PlayerCounts[slot] < place) ts.PlayerCounts[slot] = static_cast<Byte>(place);
    SplitPlayerNames(ts, slot);
    if (!rosterInMemory) ts.CoachPrograms[slot].ValidMark = 0;

    // Opened before SaveTeam so that the roster, the agents entry and the caller's own writes
    // belong to one unit.
    FileTransaction pick;
    SaveTeam(league, game, slot, team);
    // Taken from the slot after SaveTeam, so the agents entry matches the player as placed,
    // including his new team number.
    const Bytes placed = EncodeEntry(EntryOfSlot(ts, slot, place));
    // Each agent owns seven consecutive records: agent 1 has 1 to 7, agent 3 has 15 to 21.
    for (int k = 0; k < 7; ++k)
      agents.writeRaw(7L * agent - 6 + k,
                      std::span<const Byte>(placed).subspan(static_cast<std::size_t>(k) * kEntrySlot, kEntrySlot));
    // An exception from the callback also abandons the pick. Only the team slots are restored
    // here, so other memory the callback changes is the caller's to put back.
    if (alsoInUnit) alsoInUnit();
    pick.Commit();

    pool.Agents[agent].TeamNumber = 0;
    pool.Agents[agent].OffenseSlots.fill(0);
    pool.Agents[agent].DefenseSlots.fill(0);
    pool.Agents[agent].KickReturnerSlot = 0;
    pool.Agents[agent].IsPuntReturner = 0;
    pool.Agents[agent].IsPunter = 0;
    pool.Agents[agent].IsFieldGoalKicker = 0;
    DraftPlacement done;
    done.slot = slot;
    done.place = place;
    return done;
  } catch (...) {
    // The transaction has already gone out of scope uncommitted when this runs.
    ts = *before;
    throw;
  }
}

}  // namespace tolvane
