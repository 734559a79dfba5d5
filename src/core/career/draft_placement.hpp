#pragma once
// A drafted free agent joins his new team: his seven records go from AGENTS into the lowest
// free place of the team's roster, cleared of his old places and jobs, and his AGENTS entry
// is overwritten with him as placed (marked with his new team), all written as one unit
// through the league's journal, with whatever else the draft records of the pick. Both
// drafts place their picks this way.

#include <functional>
#include <string>

#include "core/data/player_records.hpp"
#include "core/data/state.hpp"

namespace tolvane {

enum class PlacementOutcome {
  Placed,
  TeamFull,      // the team's 75 places all hold its own players
  NotAvailable,  // no such agent, or he has been taken already
  NotHeld,       // the league belongs to another program (the user has been told)
};

struct DraftPlacement {
  PlacementOutcome outcome = PlacementOutcome::Placed;
  int slot = 0;   // the team slot that received him
  int place = 0;  // his place on the roster
  // The message of a refusal, as the drafts show it.
  std::string text;
  std::string title;
};

// The roster place a drafted player takes on team `team` held in `slot`: the lowest place
// 1..count that holds none of the team's own players, else the next place after the last;
// 0 when all 75 places hold the team's own players.
int FreeRosterPlace(const SlotState& ts, int slot, int team);

// Resets of a drafted player: his team, no line-up places, no kicking or return job, no
// gunner, holder or long-snapper job, active, real-life usage, and the three spare figures
// of his league-season line cleared.
void ResetDraftedPlayer(PlayerEntry& entry, int team);

// Places agent `agent` (1..league.agents.AgentCount) on team `team`. When `team` is
// `rosterTeam`, the team held in `rosterSlot` of `game` (a roster screen's team), it joins
// that slot; otherwise the team is loaded into the other slot and its coach program is
// marked for rebuilding from the defaults. The roster file and the AGENTS entry, and
// whatever `alsoInUnit` writes (called inside the unit, before it is committed), reach the
// disk together or not at all. Afterwards the agent is marked taken in the pool (team 0).
// Throws FileError when a file cannot be read or written; then every file is as it was,
// the slot that held the roster screen's team too, and the agent is still available.
DraftPlacement PutPlayerOnTeam(League& league, Game& game, int rosterSlot, int rosterTeam, int agent, int team,
                               const std::function<void()>& alsoInUnit = {});

}  // namespace tolvane
