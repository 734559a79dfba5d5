/*
 * Adds the reset-stats subcommand, which starts the current league's season afresh through
 * ResetStats. Without --yes it explains what would be lost and returns 1 before the league is
 * opened. Failures that ResetStats collects in its report and exceptions it throws both go to
 * standard error and end in exit code 1.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/cli/cli_context.hpp"
#include "core/league/stats_reset.hpp"

namespace tolvane::cli {

namespace {

// The statistics of the current league back to zero for a new season; only with --yes.
int CmdResetStats(Context& ctx, bool yes) {
  if (!yes) {
    std::cerr << "reset-stats zeroes every season statistic and standing of the current league, deletes its "
                 "scores, box scores, playoff bracket and ticker, and marks every game unplayed. "
                 "Run it again with --yes to go ahead.\n";
    return 1;
  }
  if (!ctx.Start(LeagueAccess::Write)) return kWorkFailed;
  League& state = *ctx.state;
  TerminalProgress progress;
  ToolReport report;
  try {
    report = ResetStats(state, progress);
  } catch (const std::exception& e) {
    // Cleared here as well as after a normal return, so the progress display is gone before the
    // error is written.
    progress.Clear();
    std::cerr << e.what() << "\n";
    return 1;
  }
  progress.Clear();
  // Reported failures don't cut the output short: the summary still follows, and report.ok()
  // decides the exit code.
  for (const std::string& failure : report.failures) std::cerr << failure << "\n";
  std::cout << "Statistics reset: " << state.setup.LeagueFolder.string() << "\n";
  std::cout << "Teams: " << NamedTeams(state).size() << "\n";
  return report.ok() ? 0 : 1;
}

}  // namespace

void AddResetStatsCommand(CLI::App& app, Context& ctx) {
  auto yes = std::make_shared<bool>(false);  // kept alive by the callback
  auto* reset = app.add_subcommand(
      "reset-stats", "Start the current league's season afresh: statistics and standings zero, every game unplayed");
  reset->add_flag("--yes", *yes, "Confirm the reset");
  reset->callback([&ctx, yes] { ctx.result = CmdResetStats(ctx, *yes); });
}

}  // namespace tolvane::cli
