// tolvane-cli: the engine without windows, for headless runs, checks and benchmarks.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "core/data/season_files.hpp"
#include "core/data/setup.hpp"
#include "core/data/startup.hpp"
#include "core/data/text.hpp"
#include "core/season/sample_league.hpp"
#include "core/season/schedule_generator.hpp"

namespace {

using namespace tolvane;

// Messages of the engine go to the terminal.
class ConsoleMessages : public Messages {
 public:
  void MessageBox(const std::string& text, const std::string& title, MessageIcon) override {
    std::cerr << Cp1252ToUtf8(text) << "\n";
  }
  bool AskYesNo(const std::string& text, const std::string&, bool silentAnswer) override {
    std::cerr << Cp1252ToUtf8(text) << (silentAnswer ? " Yes\n" : " No\n");
    return silentAnswer;
  }
};

struct Context {
  std::string programFolder;
  ConsoleMessages messages;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();

  // Runs the start-up loaders on the program folder; false after the fatal stop.
  bool Start() {
    std::error_code ec;
    fs::path folder = programFolder.empty() ? fs::current_path() : fs::path(programFolder);
    fs::create_directories(folder, ec);
    state->setup.ProgramFolder = fs::absolute(folder, ec);
    state->messages = &messages;
    InstallShippedFiles(state->setup.ProgramFolder);
    return RunStartupLoaders(*state) == StartupOutcome::Ready;
  }
};

int CmdStartup(Context& ctx) {
  if (!ctx.Start()) return 2;
  std::cout << "League folder: " << ctx.state->setup.LeagueFolder.string() << "\n";
  std::cout << "Named teams: " << NamedTeamCount(*ctx.state) << "\n";
  return 0;
}

struct ScheduleOptions {
  ScheduleInputs inputs;
  std::optional<std::uint64_t> seed;
};

// The computer scheduler on the current league; the new schedule replaces SKED.
int CmdSchedule(Context& ctx, const ScheduleOptions& options) {
  if (!ctx.Start()) return 2;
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

// A new league of fictional teams in the program folder, made the current league.
int CmdSampleLeague(Context& ctx, const SampleLeagueOptions& options) {
  if (!ctx.Start()) return 2;
  ProgramState& state = *ctx.state;
  const SampleLeagueSummary summary = MakeSampleLeague(state, options);
  state.setup.LeagueFolder = summary.Folder;
  SaveSetup(state);
  std::cout << "League folder: " << summary.Folder.string() << "\n";
  std::cout << "Teams: " << summary.TeamNumbers.size() << "\n";
  std::cout << "Players: " << summary.Players << "\n";
  std::cout << "Schedule: " << summary.Schedule.Games << " games in " << summary.Schedule.Weeks << " weeks, "
            << summary.ScheduleResult.GamesMade << " games saved\n";
  std::cout << summary.ScheduleResult.Message << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Tolvane Football without windows: headless runs, checks and benchmarks"};
  app.require_subcommand(1);
  Context ctx;
  app.add_option("--program", ctx.programFolder, "Program folder (default: the current folder)");

  int result = 0;
  auto* startup = app.add_subcommand("startup", "Run the start-up loaders and show the current league");
  startup->callback([&] { result = CmdStartup(ctx); });

  ScheduleOptions scheduleOptions;
  auto* schedule = app.add_subcommand("schedule", "Generate a new schedule for the current league and save it");
  schedule->add_option("--games", scheduleOptions.inputs.Games, "Games per team (above 20 counts as 20)")
      ->check(CLI::Range(0, 99))->capture_default_str();
  schedule->add_option("--weeks", scheduleOptions.inputs.Weeks, "Weeks of the season (above 25 counts as 25)")
      ->check(CLI::Range(0, 99))->capture_default_str();
  schedule->add_option("--division-games", scheduleOptions.inputs.DivisionGames,
                       "Games against each division opponent: 0, 1, or 2 (home and away)")
      ->check(CLI::Range(0, 9))->capture_default_str();
  schedule->add_option("--seed", scheduleOptions.seed, "Seed for a repeatable schedule");
  schedule->callback([&] {
    scheduleOptions.inputs = CapScheduleInputs(scheduleOptions.inputs);
    result = CmdSchedule(ctx, scheduleOptions);
  });

  SampleLeagueOptions sampleOptions;
  auto* sample = app.add_subcommand("sample-league",
                                    "Make a league of fictional teams in the program folder and open it");
  sample->add_option("--teams", sampleOptions.Teams, "Number of teams")
      ->check(CLI::Range(kMinSampleTeams, kMaxSampleTeams))->capture_default_str();
  sample->add_option("--seed", sampleOptions.Seed, "Seed: the same seed makes the same league")->capture_default_str();
  sample->add_option("--name", sampleOptions.Name, "Name of the league folder")->capture_default_str();
  sample->callback([&] { result = CmdSampleLeague(ctx, sampleOptions); });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return result;
}
