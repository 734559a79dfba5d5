#pragma once
// The draft's pool of free agents: every entry of the league's AGENTS read into memory,
// with three draft values for each agent still available (team number 255), one as an
// offensive player, one as a defender and one for special teams. The values come from his
// ratings and his real-life statistics line with a little random noise; the computer
// general managers choose by them and both drafts list the pool.

#include <string>

#include "core/data/player_records.hpp"
#include "core/data/random.hpp"
#include "core/data/state.hpp"

namespace tolvane {

inline constexpr Byte kAvailableAgentTeam = 255;  // TeamNumber of an agent nobody has taken
inline constexpr const char* kAgentsFile = "AGENTS";

struct DraftValues {
  long offense = 0;
  long defense = 0;
  long special = 0;
  bool operator==(const DraftValues&) const = default;
};

// The three values of an available agent, from his record and real-life line; the draws
// come in the order offence, defence, special teams. An agent not available is worth 0, 0, 0.
DraftValues AgentDraftValues(const PlayerRecord& agent, const StatLineRecord& realLine, Random& rng);

// The two repairs made to an agent read from AGENTS: an offensive code "C-G-T" reads as
// "OL", and a salary below 0 or above 32,000 as 0.
void RepairAgent(PlayerRecord& agent);

// Fills league.agents from AGENTS of the league folder: as many agents as the file holds
// (a trailing part of 70 bytes or more counts as one more entry), repaired, with their
// values; the pool is marked loaded. An empty file leaves the pool empty and shows "There
// are no free agents!" (title "No Free Agents!"). Throws FileError when AGENTS cannot be
// read.
void LoadAgents(League& league, Random& rng);

}  // namespace tolvane
