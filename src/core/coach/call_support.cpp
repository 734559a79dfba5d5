#include "core/coach/call_support.hpp"

#include "core/data/text.hpp"

namespace tolvane::coach {

std::string CallPosition(std::string_view stored, int place) {
  const std::string position = Trim(stored);
  if (position == "RB-WR") return place == 1 || place == 2 ? "RB" : "WR";
  if (position == "TE-WR") return place == 5 ? "TE" : "WR";
  if (position == "QB-WR") return "WR";
  if (position == "QB-RB") return "RB";
  return position;
}

int SeasonYear(const Game& state, int slot) {
  if (slot < 1 || slot > kSlots) return 0;
  return state.teamSlots.SlotTeams[slot].BaseYear;
}

}  // namespace tolvane::coach
