/*
 * Registers the career subcommand and carries out the season rollover it asks for. CLI11 fills a
 * shared CareerOptions while parsing, then the callback passes it to CmdCareer and stores the
 * returned status in ctx.result. CmdCareer refuses bad numbers and a missing --yes before it opens
 * the league for writing, then seeds, reads the status, runs the chosen steps and prints the
 * report. The league's status is read twice, before and after the steps.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <optional>

#include "app/cli/cli_context.hpp"
#include "core/career/career_report.hpp"
#include "core/league/career_rollover.hpp"

namespace tolvane::cli {

namespace {

// The defaults ask for no step at all: 0 in release or rookies means the option was not given.
struct CareerOptions {
  bool yes = false;
  bool encyclopedia = false;
  bool resetStats = false;
  bool age = false;
  bool retire = false;
  int release = 0;
  int rookies = 0;
  // Optional, so that CmdCareer tests whether a seed was given and not its value.
  std::optional<std::uint64_t> seed;
};

// The season rollover on the current league, as the career tools window runs it; only
// with --yes, which also answers the question about games still to play.
int CmdCareer(Context& ctx, const CareerOptions& options) {
  // The default 0 passes, since 0 % 5 is 0; 12 leaves 2 and is refused before the league is
  // opened.
  if (options.release % 5 != 0)
    return WrongCommandLine("career", "--release " + std::to_string(options.release) +
                                          ": the share released is 5 to 100 in steps of 5");
  if (options.rookies % 50 != 0)
    return WrongCommandLine("career", "--rookies " + std::to_string(options.rookies) +
                                          ": the rookies are 50 to 500 in steps of 50");
  if (!options.yes) {
    std::cerr << "career rolls the current league over into its next season with the steps chosen (encyclopedia, "
                 "statistics reset, aging, retirements, free agency, rookies), and cannot be undone. "
                 "Run it again with --yes to go ahead.\n";
    return kWorkFailed;
  }
  if (!ctx.Start(LeagueAccess::Write)) return kWorkFailed;
  ProgramState& state = *ctx.state;
  // The seed has to be set before RunCareerTools, or the steps would start from another generator
  // state.
  if (options.seed) {
    state.leagueRng.Seed(*options.seed);
    state.leagueRng.SetFixedSeed(true);
  }
  CareerLeagueStatus before;
  try {
    before = ReadCareerLeagueStatus(state);
  } catch (const std::exception& e) {
    std::cerr << TerminalText(e.what()) << "\n";
    return kWorkFailed;
  }
  if (before.unplayedGames > 0)
    std::cout << "The league still has " << before.unplayedGames << " unplayed games.\n";

  CareerSteps steps;
  steps.encyclopedia = options.encyclopedia;
  steps.resetStats = options.resetStats;
  steps.age = options.age;
  steps.retire = options.retire;
  steps.releasePercent = options.release;
  steps.rookies = options.rookies;
  auto names = std::make_unique<RookieNameLists>();
  LoadNames(*names);
  TerminalProgress progress;
  const CareerOutcome outcome = RunCareerTools(state, state, steps, *names, progress, CareerEncyclopediaAppend());
  progress.Clear();

  // The report comes before the check of outcome.ok(), so a run that failed still shows which
  // steps were skipped and what it changed.
  for (const std::string& step : outcome.skipped)
    std::cout << "Already done by the run that stopped: " << TerminalText(step) << "\n";
  for (const std::string& line : CareerReportLines(outcome.changes)) std::cout << TerminalText(line) << "\n";
  if (!outcome.ok()) {
    std::cerr << TerminalText(outcome.failure) << "\n";
    return kWorkFailed;
  }
  // The rollover has already run here: a failure of this second reading returns kWorkFailed
  // although the steps succeeded.
  try {
    for (const std::string& text : CareerStatusTexts(ReadCareerLeagueStatus(state))) std::cout << text << "\n";
  } catch (const std::exception& e) {
    std::cerr << TerminalText(e.what()) << "\n";
    return kWorkFailed;
  }
  return kDone;
}

}  // namespace

void AddCareerCommand(CLI::App& app, Context& ctx) {
  auto options = std::make_shared<CareerOptions>();  // kept alive by the callback
  auto* career = app.add_subcommand(
      "career", "Roll the current league over into its next season: reset, aging, retirements, free agency, rookies");
  career->add_flag("--encyclopedia", options->encyclopedia,
                   "Add the season as it stands to the encyclopedia (FBEncyclopedia) first");
  career->add_flag("--reset-stats", options->resetStats, "Reset the statistics and heal every injury");
  career->add_flag("--age", options->age, "Age every player one year");
  career->add_flag("--retire", options->retire, "Random retirements");
  // The check covers only the range and runs only on a value given; 12 passes here and is refused
  // by the step test in CmdCareer.
  career->add_option("--release", options->release, "Release PERCENT of the players (5 to 100, steps of 5) "
                                                    "into a new free-agent pool")
      ->check(WholeNumber(5, 100));
  career->add_option("--rookies", options->rookies, "Add N random rookies (50 to 500, steps of 50) to the free agents")
      ->check(WholeNumber(50, 500));
  career->add_option("--seed", options->seed, "Seed for a repeatable rollover")->check(SeedNumber());
  career->add_flag("--yes", options->yes, "Confirm the rollover");
  // The options are shared by value, but ctx is held by reference and must outlive the parsing.
  career->callback([&ctx, options] { ctx.result = CmdCareer(ctx, *options); });
}

}  // namespace tolvane::cli
