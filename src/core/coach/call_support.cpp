/*
 * Gives the season year of a slot's team, or 0 outside the slots.
 */
#include "core/coach/call_support.hpp"

namespace tolvane::coach {

int SeasonYear(const Game& state, int slot) {
  if (slot < 1 || slot > kSlots) return 0;
  return state.teamSlots.SlotTeams[slot].BaseYear;
}

}  // namespace tolvane::coach
