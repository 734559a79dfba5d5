/*
 * Brings data of the older roster layout into the current structures. The two loaders read a
 * team's records as one block, picked by team number, and store them under a slot; the split
 * loader also checks each record's figures before copying them on. The agents conversion instead
 * rewrites its file in place and resets the pool in memory.
 */
#include "core/data/legacy_files.hpp"

#include "core/data/files.hpp"

namespace tolvane {

void LoadLegacyPhotoNames(const League& league, SlotState& ts, int slot, int team) {
  // The team's 75 records read as one block.
  const Bytes photos =
      RecordFile(league.LeagueFile("PHOTO"), kLegacyPhotosPerTeam * kLegacyPhotoRecordLength).readRaw(team);
  // Photo records carry no player number; the position in the block is the player. Team 3's block
  // starts at record 2 x 75 + 1 = 151.
  for (int p = 1; p <= kLegacyPhotosPerTeam; ++p)
    ts.PlayerExtras(slot, p).PhotoFile = RecordAt<LegacyPhotoRecord>(photos, kLegacyPhotoRecordLength, p).PhotoFile;
}

// One figure out of range rejects the whole record. Negative yards pass, since a player can lose
// ground; RushGains is not examined.
bool CombinedSplitsArePlausible(const CombinedSplitsRecord& r) {
  for (int k = 1; k <= 10; ++k) {
    if (r.Targets[k] > 155 || r.Receptions[k] > 155 || r.ReceivingYards[k] > 2000 ||
        r.ReceivingTouchdowns[k] > 55 || r.RushAttempts[k] > 155 || r.RushYards[k] > 2000 ||
        r.RushTouchdowns[k] > 155 || r.PassAttempts[k] > 222 || r.PassAttempts[k] < 0 ||
        r.PassCompletions[k] > 222 || r.PassYards[k] > 3000 || r.PassTouchdowns[k] > 55 ||
        r.PassInterceptions[k] > 55 || r.PassSacks[k] > 95)
      return false;
  }
  return true;
}

// The slot's team record must already be loaded, because its win, loss and tie counts decide
// whether any splits are taken.
void LoadLegacyGameLogs(const League& league, SlotState& ts, int slot, int teamNumber) {
  const TeamRecord& team = ts.SlotTeams[slot];
  for (int p = 1; p <= kMaxPlayers; ++p) ts.PlayerGameLogTable(StatKind::Season, slot, p) = {};

  // 1 - 3. The team's thirty records, each naming its player.
  const Bytes splits = RecordFile(league.LeagueFile("STAT2000"), kLegacySplitsPerTeam * kCombinedSplitsRecordLength)
                           .readRaw(teamNumber);
  const bool hasPlayed = team.Wins + team.Losses + team.Ties >= 1;
  for (int i = 1; i <= kLegacySplitsPerTeam; ++i) {
    const auto r = RecordAt<CombinedSplitsRecord>(splits, kCombinedSplitsRecordLength, i);
    // Records without a valid player or team slot are skipped, and so are all of them when the
    // team has not played yet. If two records name the same player, the later one replaces the
    // earlier.
    if (r.PlayerIndex < 1 || r.PlayerIndex > kMaxPlayers || r.TeamSlot < 1 || r.TeamSlot > 2 || !hasPlayed) continue;
    CombinedSplitsRecord& stored = ts.PlayerGameLogTable(StatKind::Season, slot, r.PlayerIndex);
    stored = r;
    // An implausible record loses all its figures, not just the bad one, but keeps its player and
    // team slot numbers.
    if (!CombinedSplitsArePlausible(stored)) {
      stored.PassAttempts.fill(0);
      stored.PassCompletions.fill(0);
      stored.PassYards.fill(0);
      stored.PassTouchdowns.fill(0);
      stored.PassInterceptions.fill(0);
      stored.PassSacks.fill(0);
      stored.Targets.fill(0);
      stored.Receptions.fill(0);
      stored.ReceivingYards.fill(0);
      stored.ReceivingTouchdowns.fill(0);
      stored.RushAttempts.fill(0);
      stored.RushYards.fill(0);
      stored.RushTouchdowns.fill(0);
      stored.RushGains.fill(0);
    }
  }

  // 4. Into the league-season splits.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // Runs over every player, so one without a record copies zeros and overwrites the splits left
    // in the slot by another team.
    const CombinedSplitsRecord& c = ts.PlayerGameLogTable(StatKind::Season, slot, p);
    PassSplitsRecord& pass = ts.PassSplits(StatKind::Season, slot, p);
    RushReceiveSplitsRecord& rr = ts.RushReceiveSplits(StatKind::Season, slot, p);
    for (int k = 1; k <= 10; ++k) {
      pass.Attempts[k] = c.PassAttempts[k];
      pass.Completions[k] = c.PassCompletions[k];
      pass.Yards[k] = c.PassYards[k];
      pass.Touchdowns[k] = c.PassTouchdowns[k];
      pass.Interceptions[k] = c.PassInterceptions[k];
      pass.Sacks[k] = c.PassSacks[k];
      rr.Targets[k] = c.Targets[k];
      rr.Receptions[k] = c.Receptions[k];
      rr.ReceivingYards[k] = c.ReceivingYards[k];
      rr.ReceivingTouchdowns[k] = c.ReceivingTouchdowns[k];
      rr.RushAttempts[k] = c.RushAttempts[k];
      rr.RushYards[k] = c.RushYards[k];
      rr.RushTouchdowns[k] = c.RushTouchdowns[k];
      rr.RushGains[k] = c.RushGains[k];
    }
  }
}

// The file must still be in the old layout, since its entries are counted and cut by the old entry
// size.
void ConvertAgentsFile(League& state) {
  // 1.
  state.agents = FreeAgentPool{};

  // 2.
  const fs::path file = state.LeagueFile("AGENTS");
  // The old file is read whole before anything is written, because the result goes to the same
  // path.
  const Bytes old = ReadWholeFile(file);
  const int count = AgentEntryCount(old.size(), kOldEntryBytes);

  // 3. Player record and both lines as they were; the other four records empty.
  Bytes converted;
  converted.reserve(static_cast<std::size_t>(count) * kEntryBytes);
  for (int a = 1; a <= count; ++a) AppendEntry(converted, OldEntryAt(old, a));
  WriteWholeFile(file, converted);

  // 4.
  state.agents.AgentsLoaded = false;
}

}  // namespace tolvane
