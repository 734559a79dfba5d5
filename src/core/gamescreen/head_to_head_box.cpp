#include "core/gamescreen/head_to_head_box.hpp"

#include <algorithm>

#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/results/end_of_game.hpp"
#include "core/results/game_leaders.hpp"

namespace tolvane {

namespace {

// The game ends when a period after the fourth quarter begins, or in overtime.
constexpr int kFirstPeriodAfterRegulation = 5;

bool SlotOk(int slot) { return slot == 1 || slot == 2; }

}  // namespace

std::string HeadToHeadInjuryList(const Game& game) {
  const SlotState& t = game.teamSlots;
  std::string list;
  for (int slot = 1; slot <= kSlots; ++slot)
    for (int player = 1; player <= kMaxPlayers; ++player) {
      const int out = t.PlayerStats(StatKind::Game, slot, player).InjuryGamesOut;
      if (out <= 0) continue;
      list += ", " + TrimRight(t.PlayerLastNames(slot, player)) + "(" + TrimRight(t.SlotTeams[slot].Abbreviation) + "-" +
              NumberText(out - 1) + ")";
    }
  return list;
}

void FinishClientGame(Game& game) {
  Situation& s = game.situation;
  s.Quarter = std::max(s.Quarter, kFirstPeriodAfterRegulation);
  // The host counts the result into the teams' records before its box score: the client's
  // copies of the two teams take it too (nothing of them is saved here).
  if (IsLeagueGame(game.switches.GameType)) CountStandings(game, GameGrouping{});
  ChoosePlayerOfGame(game);
  game.stats.InjuryList = HeadToHeadInjuryList(game);
}

void CountClientChallenge(Game& game, const std::string& resultText) {
  const LastPlay& p = game.lastPlay;
  if (p.BoothReview || !SlotOk(p.ChallengingSlot)) return;
  TeamMiscRecord& misc = game.teamSlots.TeamMiscs[p.ChallengingSlot];
  auto addOne = [](Byte& counter) {
    if (counter < 255) ++counter;
  };
  addOne(misc.ChallengesMade[StatKind::Game]);
  if (resultText.rfind("The ruling on the field stands.", 0) != 0) addOne(misc.ChallengesWon[StatKind::Game]);
}

}  // namespace tolvane
