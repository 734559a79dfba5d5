#include "core/data/state.hpp"

#include <atomic>
#include <string>

#include "core/data/files.hpp"

namespace tolvane {

namespace {

std::atomic<long> stepFailures{0};

}  // namespace

long RecordedStepFailures() { return stepFailures.load(); }

void RecordStepFailure(ProgramState& state, std::string_view step, std::string_view what) {
  const Situation& s = state.situation;
  const int seconds = static_cast<int>(s.QuarterClock);
  const std::string clock = std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") +
                            std::to_string(seconds % 60);
  state.stats.StepFailures.push_back("Quarter " + std::to_string(s.Quarter) + ", " + clock + ", " +
                                     s.PlayCallMode + ": " + std::string(step) + ": " + std::string(what));
  ++stepFailures;
}

fs::path ProgramState::LeagueFile(std::string_view name) const { return FindFile(setup.LeagueFolder, name); }

fs::path ProgramState::ProgramFile(std::string_view name) const { return FindFile(setup.ProgramFolder, name); }

}  // namespace tolvane
