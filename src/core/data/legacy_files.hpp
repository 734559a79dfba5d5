#pragma once
// Leagues of the older three-record roster layout: their photo names (PHOTO) and split
// statistics (STAT2000) are read when such a team is loaded, and their free-agent file
// (AGENTS) is converted once to the seven-record layout.

#include "core/data/state.hpp"

namespace tolvane {

// Photo names of team number `team` into the extras of slot `slot` (players 1..75).
void LoadLegacyPhotoNames(const League& league, SlotState& ts, int slot, int team);

// Splits of team number `team` into the league-season splits of slot `slot`, through set
// 2 of PlayerGameLogTable. The table of the slot is emptied first, so a player without
// a record of his own gets no splits of the team loaded before.
void LoadLegacyGameLogs(const League& league, SlotState& ts, int slot, int team);

// Whether a split record stays within what one player can gain in a season.
bool CombinedSplitsArePlausible(const CombinedSplitsRecord& r);

// Rewrites AGENTS from three records per free agent to seven (empty splits, extras and
// ranks); a trailing tenth of an entry or more counts as one more agent. The free-agent
// pool in memory is emptied and marked to be read again.
void ConvertAgentsFile(League& state);

}  // namespace tolvane
