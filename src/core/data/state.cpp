#include "core/data/state.hpp"

#include <atomic>
#include <memory>
#include <string>

#include "core/data/files.hpp"

namespace tolvane {

namespace {

std::atomic<long> stepFailures{0};

}  // namespace

long RecordedStepFailures() { return stepFailures.load(); }

void RecordStepFailure(Game& game, std::string_view step, std::string_view what) {
  const Situation& s = game.situation;
  const int seconds = static_cast<int>(s.QuarterClock);
  const std::string clock = std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") +
                            std::to_string(seconds % 60);
  game.stats.StepFailures.push_back("Quarter " + std::to_string(s.Quarter) + ", " + clock + ", " +
                                    std::string(PlayPhaseWord(s.PlayCallMode)) + ": " + std::string(step) + ": " +
                                    std::string(what));
  ++stepFailures;
}

void RecordStartupProblem(League& league, const fs::path& file, std::string_view reason) {
  StartupProblem problem{file.string(), std::string(reason)};
  for (const StartupProblem& known : league.startupProblems)
    if (known == problem) return;
  league.startupProblems.push_back(std::move(problem));
}

fs::path League::LeagueFile(std::string_view name) const { return FindFile(setup.LeagueFolder, name); }

fs::path League::ProgramFile(std::string_view name) const { return FindFile(setup.ProgramFolder, name); }

void ProgramState::NewGame() {
  // Built on the heap: a game's tables are too large for the stack. Every part of a game
  // starts from its own initialisers, so the game is default-initialised: value
  // initialisation would clear all 280 KB once more before the parts set them.
  std::unique_ptr<Game> fresh(new Game);
  static_cast<Game&>(*this) = std::move(*fresh);
}

}  // namespace tolvane
