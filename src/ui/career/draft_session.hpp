#pragma once
// The draft state the three draft windows share (the draft board, the draft order and the
// general managers): the draft log in memory with the cell on the clock, and the roster
// screen's team when the board was opened from a roster screen.

#include <string>

#include "core/career/draft_log.hpp"
#include "core/data/messages.hpp"

namespace tolvane::ui {

struct DraftSession {
  DraftState draft;
  // The team of the roster screen that opened the board, held in slot 1 (0: opened from the
  // main menu). A pick for that team goes into the slot, which the roster screen shows.
  int savedTeamNumber = 0;
};

// Whether the draft windows may write DraftLog now: when the file holds the loop draft's
// text log, the user is asked first, and No keeps it (nothing is written).
bool MayWriteDraftLog(DraftSession& session, Messages& messages);

}  // namespace tolvane::ui
