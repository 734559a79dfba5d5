/*
 * Guards writes of the draft log: a Yes clears the flag, so the question is not repeated; a No
 * leaves it set.
 */
#include "ui/career/draft_session.hpp"

namespace tolvane::ui {

bool MayWriteDraftLog(DraftSession& session, Messages& messages) {
  if (!session.draft.olderLoopDraftLog) return true;
  if (!messages.AskYesNo("This league's DraftLog holds the loop draft's log. Replace it with the draft board's log?",
                         "Draft Log", false))
    return false;
  session.draft.olderLoopDraftLog = false;
  return true;
}

}  // namespace tolvane::ui
