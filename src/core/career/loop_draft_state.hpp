#pragma once
// The loop draft's state: the older draft that follows a season rollover, in rounds of
// every team taken in one order (straight, or with every even round reversed), each team
// with a human or a computer general manager. It lives as long as the program and is kept
// in the league's loop draft log between runs; the draft window keeps it.

#include "core/data/arrays.hpp"
#include "core/data/record.hpp"
#include "core/data/team_records.hpp"

namespace tolvane {

// Who makes a team's picks when the draft runs in its order.
enum class GeneralManager : Long { Human = 0, Computer = 1 };

struct LoopDraftState {
  long LoopDraftRound = 1;   // the round now drafting, from 1
  long LoopDraftPick = 1;    // the pick within the round: the place in DraftPickOrder on the clock
  long LoopDraftRounds = 1;  // rounds of the draft, 1..50
  long LoopDraftSpare = 0;   // carried through the log unchanged
  // The team drafting at pick i of every round; 0 = no team yet. Places past the league's
  // number of teams stay 0.
  Arr<Long, 1, kMaxTeams> DraftPickOrder{};
  // By team number; entry 0 takes what is read or written for an empty pick.
  Arr<GeneralManager, 0, kMaxTeams> LoopDraftManagers{};
  bool UseDraftOrder = false;
  bool PauseAfterRound = false;
  bool LoopDraft = false;
  bool AnnounceComputerPicks = false;  // no control of its own: kept as the log has it

  // The free-agent list of the window: the position group (1..21) and the sort (1..4).
  int AgentListGroup = 1;
  int AgentListSort = 2;

  // The draft has begun once a pick has been made at round 1, pick 1.
  bool Started() const { return LoopDraftRound * LoopDraftPick != 1; }
};

}  // namespace tolvane
