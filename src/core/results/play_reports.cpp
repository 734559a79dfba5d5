#include "core/results/play_reports.hpp"

#include "core/data/state.hpp"

namespace tolvane {

void SendLiveUpdates(const Game& game, PlayReports* reports) {
  if (reports != nullptr) reports->SendLiveUpdates(game);
}

void SendPlayByPlay(const Game& game, PlayReports* reports) {
  if (reports != nullptr) reports->SendPlayByPlay(game);
}

void SendSpecialUpdate(const Game& game, PlayReports* reports) {
  if (reports != nullptr) reports->SendSpecialUpdate(game);
}

void SendStatsUpdate(const Game& game, PlayReports* reports) {
  if (reports != nullptr) reports->SendStatsUpdate(game);
}

void SendGameDone(const Game& game, PlayReports* reports) {
  if (reports != nullptr) reports->SendGameDone(game);
}

void SendLineup(const Game& game, PlayReports* reports) {
  if (reports != nullptr) reports->SendLineup(game);
}

void SendSlotLineup(const Game& game, PlayReports* reports, int slot) {
  if (reports != nullptr) reports->SendSlotLineup(game, slot);
}

}  // namespace tolvane
