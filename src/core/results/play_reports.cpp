#include "core/results/play_reports.hpp"

#include "core/data/state.hpp"

namespace tolvane {

void SendLiveUpdates(const ProgramState& state) {
  if (state.playReports != nullptr) state.playReports->SendLiveUpdates(state);
}

void SendPlayByPlay(const ProgramState& state) {
  if (state.playReports != nullptr) state.playReports->SendPlayByPlay(state);
}

void SendStatsUpdate(const ProgramState& state) {
  if (state.playReports != nullptr) state.playReports->SendStatsUpdate(state);
}

void SendGameDone(const ProgramState& state) {
  if (state.playReports != nullptr) state.playReports->SendGameDone(state);
}

void SendLineup(const ProgramState& state) {
  if (state.playReports != nullptr) state.playReports->SendLineup(state);
}

}  // namespace tolvane
