#pragma once
// A roster entry written from the seven records where a team slot keeps them, so that a
// team's save does not copy each player into a PlayerEntry first.

#include "core/data/player_records.hpp"
#include "core/data/slots.hpp"

namespace tolvane {

struct PlayerEntryRefs {
  const PlayerRecord& Player;
  const StatLineRecord& RealLine;
  const StatLineRecord& SeasonLine;
  const PassSplitsRecord& PassSplits;
  const RushReceiveSplitsRecord& RushReceiveSplits;
  const PlayerExtraRecord& Extra;
  const DepthRankRecord& DepthRanks;
};

// Appends the 700 bytes of the entry, as AppendEntry does for a PlayerEntry.
void AppendEntry(Bytes& out, const PlayerEntryRefs& e);
// Writes the entry over the 700 bytes at `at`, which hold zeros: a roster made whole at once
// writes each of its entries where it goes.
void WriteEntryOverZeros(std::span<Byte> at, const PlayerEntryRefs& e);
// The entry of player p of the slot, written so.
void WriteSlotEntryOverZeros(std::span<Byte> at, const SlotState& ts, int slot, int p);
// The same for player p of slot `slot`, from where the slot keeps his records.
void AppendSlotEntry(Bytes& out, const SlotState& ts, int slot, int p);

// The places a team slot keeps the six records of an entry after the player's own.
struct PlayerEntryPlaces {
  StatLineRecord& RealLine;
  StatLineRecord& SeasonLine;
  PassSplitsRecord& PassSplits;
  RushReceiveSplitsRecord& RushReceiveSplits;
  PlayerExtraRecord& Extra;
  DepthRankRecord& DepthRanks;
};

// Entry p (from 1) of a roster held in memory, read straight into where the slot keeps it,
// with the values EntryAt (entryBytes kEntryBytes) or OldEntryAt (kOldEntryBytes) give:
// first the player's record, then the other six.
void ReadEntryPlayer(std::span<const Byte> data, std::size_t entryBytes, int p, PlayerRecord& player);
void ReadEntryRest(std::span<const Byte> data, std::size_t entryBytes, int p, const PlayerEntryPlaces& places);

}  // namespace tolvane
