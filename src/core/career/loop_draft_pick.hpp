#pragma once
// A pick of the loop draft: the drafting team and the player are checked, a computer
// general manager chooses, a human one is asked to confirm, the free agent joins the
// drafting team's roster, his AGENTS entry is marked taken, a pick made with the order is
// logged in DRAFT.TXT, and the order moves on. With the order in use a run of computer
// picks goes on by itself until a human team is on the clock, the user stops at the end of
// a round, or the draft is finished. Every question and message goes through the league's
// question port, so a run is the same with a window and without one.

#include <functional>
#include <optional>
#include <string>

#include "core/career/loop_draft_state.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// A placement the pool refused (an agent taken meanwhile, a league another program holds),
// with its message; an empty text when the user has been told already.
struct DraftPoolRefusal {
  std::string text;
  std::string title;
};

// What the pick shares with the draft board: the free-agent pool's loader, the computer
// general manager's choice and the placement of a drafted player.
class DraftPool {
 public:
  virtual ~DraftPool() = default;
  // Fills league.agents from AGENTS of the league folder (with the draft values).
  virtual void LoadAgents(League& league) = 0;
  // The computer general manager's choice of agent for `team`; 0 when there is none.
  virtual int SuggestAgent(League& league, Game& scratch, int team) = 0;
  // Places agent `agent` on `team` (its lowest free place, the drafted player's resets, the
  // team's coach program marked for rebuilding, the agent's AGENTS entry overwritten with
  // the player as placed) and runs `alsoWrite` inside the same unit, all through the
  // league's journal. Returns the refusal when the pool does not place him. Throws
  // FileError, and then nothing has changed on the disk or in the pool.
  virtual std::optional<DraftPoolRefusal> PlaceAgent(League& league, Game& scratch, int team, int agent,
                                                     const std::function<void()>& alsoWrite) = 0;
};

// The pool of the draft board: LoadAgents with its values, FindFreeAgent and
// PutPlayerOnTeam (the drafting team loaded into slot 2 of the scratch game), drawing from
// the league's generator.
class SharedDraftPool : public DraftPool {
 public:
  void LoadAgents(League& league) override;
  int SuggestAgent(League& league, Game& scratch, int team) override;
  std::optional<DraftPoolRefusal> PlaceAgent(League& league, Game& scratch, int team, int agent,
                                             const std::function<void()>& alsoWrite) override;
};

// Why a press of "&Draft " stopped.
enum class LoopDraftStop {
  NoDraftingTeam,   // no team chosen, or a blank one
  Finished,         // every round drafted: "The draft is finished!"
  OrderIncomplete,  // a place of the order without a team
  NoPlayer,         // no player chosen
  TeamFull,         // the drafting team has 75 players
  Declined,         // the human general manager said No
  PickFailed,       // a file could not be written; nothing changed
  PickMade,         // a pick without the order, or a human pick with the next team human
  HumanOnClock,     // a run of computer picks reached a human team
  RoundsCompleted,  // No to "... rounds have been completed. Continue drafting?"
  PausedAtRound,    // Yes to "End of round n, pause draft?"
};

// The window's side of a pick: who is on the clock, the agent about to be drafted, and what
// it shows.
struct LoopDraftPickContext {
  int draftingTeam = 0;  // DraftingTeam
  int draftedAgent = 0;  // DraftedAgent: 0 takes the highlighted row
  // The agent on the highlighted row of the list; 0 when none.
  std::function<int()> highlightedAgent;
  // Told after each pick of a run, to show the round and pick reached.
  std::function<void()> pickMade;
  // Told at the end of a round, before its questions: the window is drawn anew.
  std::function<void()> roundEnded;
};

struct LoopDraftPickResult {
  LoopDraftStop stop = LoopDraftStop::NoDraftingTeam;
  int picks = 0;              // picks made by the press
  std::string currentPick;    // the last player drafted: name and position codes
  bool managersChanged = false;  // a team drafting without the order became computer-managed
  bool listStale = false;        // the free-agent list must be built again
};

// The confirmation's and the current pick's text: the trimmed name and the three trimmed
// position codes, joined by single blanks.
std::string LoopDraftPlayerText(const PlayerRecord& agent);

// One press of "&Draft " (also a double click on the list and an accepted suggestion).
// The draft's switches and rounds are those of the window's boxes and scroll bar.
LoopDraftPickResult RunLoopDraftPick(League& league, LoopDraftState& draft, Game& scratch, DraftPool& pool,
                                     LoopDraftPickContext& context);

// The number of players of `team` on its roster (entries whose team number is the team's).
int OwnPlayerCount(League& league, Game& scratch, int team);

}  // namespace tolvane
