#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>

#include "app/cli/cli_context.hpp"
#include "core/data/season_files.hpp"
#include "core/results/game_scores.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/schedule_generator.hpp"

namespace tolvane::cli {

namespace {

struct ScheduleOptions {
  ScheduleInputs inputs;
  std::optional<std::uint64_t> seed;
  bool replace = false;
};

// League games already played: the schedule's played games, or the finished games in
// SCORES when there are more of those (a league game can be played outside the schedule).
int PlayedGames(ProgramState& state) {
  LoadSchedule(state);
  const auto played =
      std::count_if(state.league.Schedule.begin(), state.league.Schedule.end(),
                    [](const ScheduleGameRecord& game) { return game.Status == ScheduleStatus::Played; });
  return std::max(static_cast<int>(played), NextGameNumber(state) - 1);
}

// The computer scheduler on the current league; a complete new schedule replaces SKED. A
// league that has played games keeps its schedule unless the user asks to replace it, and
// a schedule that misses games is reported and not saved.
int CmdSchedule(Context& ctx, const ScheduleOptions& options) {
  // Every team plays at most one game a week.
  if (options.inputs.Games > options.inputs.Weeks)
    return WrongCommandLine("schedule", "--games " + std::to_string(options.inputs.Games) + " in --weeks " +
                                            std::to_string(options.inputs.Weeks) +
                                            ": a team plays at most one game a week");
  if (!ctx.Start(LeagueAccess::Write)) return kWorkFailed;
  ProgramState& state = *ctx.state;
  const std::string league = state.setup.LeagueFolder.string();
  // Two teams at least make a game.
  const std::size_t teams = OccupiedTeams(state).size();
  if (teams < 2) {
    std::cerr << "The league in " << league << " has " << (teams == 0 ? "no teams" : "one team")
              << ", and a schedule needs two at least; the league keeps its schedule.\n";
    return kWorkFailed;
  }
  const int played = PlayedGames(state);
  if (played > 0 && !options.replace) {
    std::cerr << "The league in " << league << " has played " << played << " game" << (played == 1 ? "" : "s")
              << "; its schedule is kept. --replace replaces it anyway: the played games leave the schedule, "
                 "while the standings and season statistics keep them and the new games add to them.\n";
    return 1;
  }
  if (options.seed) {
    state.leagueRng.Seed(*options.seed);
    state.leagueRng.SetFixedSeed(true);
  }
  const ScheduleOutcome outcome = Schedule2002(state, options.inputs);
  if (!outcome.Complete) {
    std::cerr << outcome.Message << "; the league keeps its schedule. More weeks (--weeks), fewer games per team "
                 "(--games) or other division games (--division-games) leave room for every game.\n";
    return kWorkFailed;
  }
  const int saved = SaveSchedule(state);
  if (played > 0)
    std::cerr << "The " << played << " played game" << (played == 1 ? " is" : "s are")
              << " gone from the schedule; the standings and season statistics still count "
              << (played == 1 ? "it" : "them") << ".\n";
  std::cout << outcome.Message << "\n";
  std::cout << "Games saved: " << saved << "\n";
  if (saved != outcome.GamesMade) {
    std::cerr << "The schedule file kept " << saved << " of " << outcome.GamesMade << " games\n";
    return kWorkFailed;
  }
  return kDone;
}

}  // namespace

void AddScheduleCommand(CLI::App& app, Context& ctx) {
  auto scheduleOptions = std::make_shared<ScheduleOptions>();  // kept alive by the callback
  auto* schedule = app.add_subcommand("schedule", "Generate a new schedule for the current league and save it");
  schedule->add_option("--games", scheduleOptions->inputs.Games, "Games per team, at most one a week")
      ->check(WholeNumber(2, kMaxScheduleGamesPerTeam))->capture_default_str();
  schedule->add_option("--weeks", scheduleOptions->inputs.Weeks, "Weeks of the season")
      ->check(WholeNumber(1, kMaxGeneratedWeeks))->capture_default_str();
  schedule->add_option("--division-games", scheduleOptions->inputs.DivisionGames,
                       "Games against each division opponent: 0, 1, or 2 (home and away)")
      ->check(WholeNumber(0, 2))->capture_default_str();
  schedule->add_option("--seed", scheduleOptions->seed, "Seed for a repeatable schedule")->check(SeedNumber());
  schedule->add_flag("--replace", scheduleOptions->replace,
                     "Replace the schedule of a league that has played games (the played games leave it)");
  schedule->callback([&ctx, scheduleOptions] { ctx.result = CmdSchedule(ctx, *scheduleOptions); });
}

}  // namespace tolvane::cli
