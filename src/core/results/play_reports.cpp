/*
 * Passes the engine's reports on to a listener that may be absent, so callers can hand over their
 * pointer without testing it. Plain reports go straight through, while those tied to one side of a
 * network game first check the host or client switch.
 */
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

// Does not check for the host itself: the booking tests InternetHost before it calls.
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

void SendPlaybox(Game& game, PlayReports* reports) {
  // Tested before the switch below, so a call that sends nothing leaves CoverageType as it was.
  if (reports == nullptr || !game.switches.InternetHost || game.switches.GameOver) return;
  switch (game.situation.PlayCallMode) {
    case PlayPhase::FieldGoal:
    case PlayPhase::FieldGoalReturn:
    case PlayPhase::Punt:
    case PlayPhase::PuntReturn:
    case PlayPhase::ExtraPoint:
    case PlayPhase::Kickoff:
    // Set before the send and not restored, so the zone stays in game.calls afterwards; a phase
    // not listed keeps its coverage.
    case PlayPhase::KickReturn: game.calls.CoverageType = Coverage::Zone; break;
    default: break;
  }
  reports->SendPlaybox(game);
}

void SendScoreboard(const Game& game, PlayReports* reports) {
  if (reports == nullptr || !game.switches.InternetHost || game.switches.GameOver) return;
  reports->SendScoreboard(game);
}

void SendClientCall(Game& game, PlayReports* reports, PlayPhase answered) {
  if (reports != nullptr && game.switches.InternetClient) reports->SendClientCall(game, answered);
}

void SendTimeoutRequest(const Game& game, PlayReports* reports) {
  if (reports != nullptr && game.switches.InternetClient) reports->SendTimeoutRequest(game);
}

}  // namespace tolvane
