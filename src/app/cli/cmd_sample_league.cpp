/*
 * Adds the sample-league subcommand, which makes a league of fictional teams and opens it as the
 * current one. The parser checks the options and fills them in over the defaults of
 * SampleLeagueOptions, then CmdSampleLeague passes them to MakeSampleLeague and prints its
 * summary.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/cli/cli_context.hpp"
#include "core/data/setup.hpp"
#include "core/season/sample_league.hpp"

namespace tolvane::cli {

namespace {

// A new league of fictional teams in the program folder, made the current league.
int CmdSampleLeague(Context& ctx, const SampleLeagueOptions& options) {
  // Create lets the command work where no program folder exists yet.
  if (!ctx.Start(LeagueAccess::Write, MissingProgramFolder::Create)) return kWorkFailed;
  ProgramState& state = *ctx.state;
  const SampleLeagueSummary summary = MakeSampleLeague(state, state, options);
  // Set before SaveSetup, or the saved setup would still name the league that was open before.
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

void AddSampleLeagueCommand(CLI::App& app, Context& ctx) {
  auto sampleOptions = std::make_shared<SampleLeagueOptions>();  // kept alive by the callback
  auto* sample = app.add_subcommand("sample-league",
                                    "Make a league of fictional teams in the program folder (made when missing) and open it");
  sample->add_option("--teams", sampleOptions->Teams, "Number of teams")
      ->check(WholeNumber(kMinSampleTeams, kMaxSampleTeams))->capture_default_str();
  sample->add_option("--seed", sampleOptions->Seed, "Seed: the same seed makes the same league")->check(SeedNumber())->capture_default_str();
  sample->add_option("--name", sampleOptions->Name, "Name of the league folder")
      ->check(CLI::Validator(
          [](const std::string& name) {
            // An empty string tells CLI11 that the name is accepted; any other text rejects it and
            // becomes the error message, so a bad name stops the command before a folder is made.
            return IsPlainLeagueName(name) ? std::string()
                                           : "\"" + name + "\" is not a plain folder name inside the program folder";
          },
          "NAME"))
      ->capture_default_str();
  // The options are read when the callback runs, after parsing has filled them, and ctx is held by
  // reference, so it must outlive the parse.
  sample->callback([&ctx, sampleOptions] { ctx.result = CmdSampleLeague(ctx, *sampleOptions); });
}

}  // namespace tolvane::cli
