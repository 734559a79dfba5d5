#pragma once
// A roster entry written from the seven records where a team slot keeps them, so that a
// team's save does not copy each player into a PlayerEntry first.

#include "core/data/player_records.hpp"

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

}  // namespace tolvane
