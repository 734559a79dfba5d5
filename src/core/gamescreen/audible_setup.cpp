/*
 * Stores and reads the audibles of the team now on offence and supplies the texts for their
 * set-up. The offence's slot is looked up at each call, so a change of possession switches to the
 * other team's own settings without losing the first ones.
 */
#include "core/gamescreen/audible_setup.hpp"

#include "core/data/lineups.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"

namespace tolvane {

const std::vector<std::string>& AudibleLookLabels() {
  static const std::vector<std::string> labels = {"Nickel", "Dime",  "Quarter",        "Run-1",
                                                  "Run-2",  "Blitz", "Tight Coverage", "Deep Coverage"};
  return labels;
}

// The position in this list is the value stored for a look, so the order must not change.
const std::vector<std::string>& AudiblePlayItems() {
  static const std::vector<std::string> items = {"No change",   "Draw",        "Inside Run", "Outside Run", "Screen",
                                                 "Short Pass",  "Medium Pass", "Long Pass",  "Bomb"};
  return items;
}

std::string AudibleRatingText(const Game& state) {
  const int o = state.situation.OffenseSlot;
  const int quarterback = OffensePlayerAt(state, 6);
  // Both numbers are tested before the roster is indexed.
  if (!ValidSlot(o) || !ValidPlayer(quarterback)) return "";
  const PlayerRecord& r = state.teamSlots.Players(o, quarterback);
  return Trim(r.ShortName) + " audible: " + TrimmedNumber(r.Audible);
}

// Does nothing without a valid offence, look and play.
void SetAudible(Game& state, int look, int play) {
  const int o = state.situation.OffenseSlot;
  if (!ValidSlot(o) || look < 1 || look > kAudibleLookCount) return;
  if (play < 0 || play >= static_cast<int>(AudiblePlayItems().size())) return;
  state.flow.AudiblesByLook(o, look) = play;
}

int AudibleFor(const Game& state, int look) {
  const int o = state.situation.OffenseSlot;
  if (!ValidSlot(o) || look < 1 || look > kAudibleLookCount) return 0;
  return state.flow.AudiblesByLook(o, look);
}

// Goes through SetAudible, so the other team's audibles stay.
void ClearAudibles(Game& state) {
  for (int look = 1; look <= kAudibleLookCount; ++look) SetAudible(state, look, 0);
}

}  // namespace tolvane
