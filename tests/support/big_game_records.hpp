#pragma once
// A big-game record for the chart's tests: Chicago against Detroit on 09-14-2025, the
// performance named after the player.
#include <string>

#include "core/data/big_game_record.hpp"
#include "core/results/big_games.hpp"

namespace tolvane::test {

inline BigGameRecord BigGameOf(const std::string& name, int value, const std::string& key) {
  BigGameRecord r;
  r.PlayerName = name;
  r.Value = static_cast<Integer>(value);
  r.TeamCode = "CHI";
  r.OpponentCode = "DET";
  r.GameDate = DateValueOfText("09-14-2025");
  r.Description = name + " game";
  r.Category = key;
  return r;
}

}  // namespace tolvane::test
