#include "core/resolution/defender_selection.hpp"

#include "core/data/numbers.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// A draw that keeps failing (a line-up of defensive backs who do not blitz, with its first
// four places empty) ends after this many cycles on the first defender in the line-up.
constexpr int kMaxSackerCycles = 100000;

int DefenderAt(const ProgramState& state, int place) {
  return state.teamSlots.DefenseLineups(state.situation.DefenseLineupNumber, place, state.situation.DefenseSlot);
}

}  // namespace

void FindSacker(ProgramState& state) {
  const int slot = state.situation.DefenseSlot;
  const SlotState& t = state.teamSlots;
  LastPlay& play = state.lastPlay;
  play.Sacker = 0;

  int firstDefender = 0;
  for (int place = 1; place <= kLineupPlaces && firstDefender == 0; ++place) firstDefender = DefenderAt(state, place);

  if (firstDefender != 0) {
    for (int cycle = 0; play.Sacker == 0; ++cycle) {
      if (cycle == kMaxSackerCycles) {
        play.Sacker = firstDefender;
        break;
      }
      const int c = DefenderAt(state, static_cast<int>(state.RandomNumber(kLineupPlaces)));
      const StatLineRecord empty{};
      const StatLineRecord& real = c > 0 ? t.PlayerStats(1, slot, c) : empty;
      const StatLineRecord& season = c > 0 ? t.PlayerStats(2, slot, c) : empty;
      const StatLineRecord& game = c > 0 ? t.PlayerStats(3, slot, c) : empty;
      const bool blitzing = c > 0 && state.calls.BlitzingPlayers[c] == 1;

      double w = season.Sacks + game.Sacks < real.Sacks ? real.Sacks - season.Sacks - game.Sacks : 0;
      if (state.switches.GameType == "E") w = real.Sacks;
      if (state.RandomNumber(state.situation.Quarter + 1) < game.Sacks)
        w = static_cast<double>(RoundHalfEven(w * 0.25));
      w = blitzing ? w * 25 + 10 : w * 25 + 1;
      const std::string position = c > 0 ? Trim(t.Players(slot, c).DefensePosition) : std::string();
      if (position == "DE" || position == "DL" || position == "DT") {
        w *= 3;
      } else if (position == "DB" || position == "S" || position == "CB") {
        if (!blitzing) w = 0;
      } else if (position == "LB" || position == "OLB" || position == "ILB") {
        if (!blitzing) w = static_cast<double>(RoundHalfEven(w * 0.15));
      }
      const long threshold = state.RandomNumber(500);
      if (c > 0 && w >= threshold) play.Sacker = c;

      // Now and then the sack goes to whoever is up front, whatever the draw said.
      const int j = static_cast<int>(state.RandomNumber(4));
      if (state.RandomNumber(1000) == 1) play.Sacker = DefenderAt(state, j);
    }
  }

  play.DeflectingRusher = play.Sacker;
  play.SackerName = play.Sacker > 0 ? t.PlayerLastNames(slot, play.Sacker) : std::string();
  play.DeflectingRusherName = play.SackerName;
}

}  // namespace tolvane
