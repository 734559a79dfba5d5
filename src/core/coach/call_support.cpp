#include "core/coach/call_support.hpp"

#include "core/data/text.hpp"

namespace tolvane::coach {

CodeSet CallPosition(CodeSet position, int place) {
  if (position == Codes({"RB-WR"})) return place == 1 || place == 2 ? Codes({"RB"}) : Codes({"WR"});
  if (position == Codes({"TE-WR"})) return place == 5 ? Codes({"TE"}) : Codes({"WR"});
  if (position == Codes({"QB-WR"})) return Codes({"WR"});
  if (position == Codes({"QB-RB"})) return Codes({"RB"});
  return position;
}

int SeasonYear(const Game& state, int slot) {
  if (slot < 1 || slot > kSlots) return 0;
  return state.teamSlots.SlotTeams[slot].BaseYear;
}

}  // namespace tolvane::coach
