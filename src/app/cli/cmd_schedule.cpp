#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/cli/cli_context.hpp"
#include <optional>

#include "core/data/season_files.hpp"
#include "core/season/schedule_generator.hpp"

namespace tolvane::cli {

namespace {

struct ScheduleOptions {
  ScheduleInputs inputs;
  std::optional<std::uint64_t> seed;
};

// The computer scheduler on the current league; the new schedule replaces SKED.
int CmdSchedule(Context& ctx, const ScheduleOptions& options) {
  if (!ctx.Start(LeagueAccess::Write)) return 2;
  ProgramState& state = *ctx.state;
  if (options.seed) {
    state.rng.Seed(*options.seed);
    state.rng.SetFixedSeed(true);
  }
  const ScheduleOutcome outcome = Schedule2002(state, options.inputs);
  const int saved = SaveSchedule(state);
  std::cout << outcome.Message << "\n";
  std::cout << "Games saved: " << saved << "\n";
  if (saved != outcome.GamesMade) {
    std::cerr << "The schedule file kept " << saved << " of " << outcome.GamesMade << " games\n";
    return 1;
  }
  return 0;
}

}  // namespace

void AddScheduleCommand(CLI::App& app, Context& ctx) {
  auto scheduleOptions = std::make_shared<ScheduleOptions>();  // kept alive by the callback
  auto* schedule = app.add_subcommand("schedule", "Generate a new schedule for the current league and save it");
  schedule->add_option("--games", scheduleOptions->inputs.Games, "Games per team (above 20 counts as 20)")
      ->check(CLI::Range(0, 99))->capture_default_str();
  schedule->add_option("--weeks", scheduleOptions->inputs.Weeks, "Weeks of the season (above 25 counts as 25)")
      ->check(CLI::Range(0, 99))->capture_default_str();
  schedule->add_option("--division-games", scheduleOptions->inputs.DivisionGames,
                       "Games against each division opponent: 0, 1, or 2 (home and away)")
      ->check(CLI::Range(0, 9))->capture_default_str();
  schedule->add_option("--seed", scheduleOptions->seed, "Seed for a repeatable schedule");
  schedule->callback([&ctx, scheduleOptions] {
    scheduleOptions->inputs = CapScheduleInputs(scheduleOptions->inputs);
    ctx.result = CmdSchedule(ctx, *scheduleOptions);
  });
}

}  // namespace tolvane::cli
