#pragma once
// The draft board's work: the round-by-round walk through the draft order, in which the
// computer general managers pick by themselves and every human pick stops the walk, and
// the picks of the board, each written as one unit with the log's cell, mark and text.

#include <string>

#include "core/career/draft_log.hpp"
#include "core/career/draft_placement.hpp"
#include "core/data/random.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// Where the roster of a roster screen is held while the board is open: its team in a slot
// of the game (team 0 when the board was opened from the main menu).
struct DraftRoster {
  int slot = 1;
  int team = 0;
};

// Why Continue Draft stopped.
enum class DraftStop {
  HumanOnClock,        // a human general manager picks now (the pool reloaded)
  PausedAfterPick,     // "After Each Pick": the next team is on the clock
  RoundComplete,       // "After Each Round": "Round 2 is complete!"
  DraftComplete,       // "Round-By-Round Draft Is Complete!"
  NoAgentLeft,         // "There are no more available free agents!"
  TeamFull,            // "This team is full!"
  NoSuchTeam,          // a cell of the order names no team of this league
  LogKept,             // the log holds the loop draft's text, which the user chose to keep
};

struct DraftStopReport {
  DraftStop stop = DraftStop::DraftComplete;
  // The message to show, text and title; empty when the stop shows none.
  std::string text;
  std::string title;
};

// The two values that live for one press of Continue Draft.
struct DraftPress {
  bool pause = false;
  int lastRoundFinished = 0;
};

// The round-by-round walk from the first open cell of the order: sets the cell on the
// clock (state.CurrentRound, CurrentPick, DraftingTeam) and makes the computer picks until
// it has to stop. Throws FileError when a pick cannot be written (nothing of that pick is
// then written, and the cell stays open).
DraftStopReport ContinueDraft(League& league, Game& game, DraftState& state, const DraftRoster& roster,
                              DraftPress& press, Random& rng);

// A pick of the round-by-round draft at the cell on the clock: agent `agent` placed on
// the drafting team and, in the same unit, the cell's team, mark and text written to the
// log. The log in memory changes only when the unit is on the disk. Refused when no open
// cell is on the clock. Throws FileError.
DraftPlacement MakeRoundPick(League& league, Game& game, DraftState& state, const DraftRoster& roster, int agent);

// A pick of the manual draft: agent `agent` placed on team `team`; the log is not touched.
DraftPlacement MakeManualPick(League& league, Game& game, const DraftRoster& roster, int agent, int team);

// The board's mode and pause as it shows them: any mode but 1 is "Round-By-Round", a pause
// of 0 or above 3 is "After Draft"; an order style of 0 or above 2 is "Standard".
void SettleBoardOptions(DraftLogRecord& log);

}  // namespace tolvane
