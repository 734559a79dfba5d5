/*
 * Adds the startup subcommand, which opens the current league for viewing and prints where it lies
 * and how many teams it has.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/cli/cli_context.hpp"
#include "core/data/startup.hpp"

namespace tolvane::cli {

namespace {

int CmdStartup(Context& ctx) {
  if (!ctx.Start(LeagueAccess::View)) return kWorkFailed;
  std::cout << "Program folder: " << ctx.state->setup.ProgramFolder.string() << "\n";
  std::cout << "League folder: " << ctx.state->setup.LeagueFolder.string() << "\n";
  std::cout << "Teams: " << NamedTeamCount(*ctx.state) << "\n";
  return 0;
}

}  // namespace

void AddStartupCommand(CLI::App& app, Context& ctx) {
  auto* startup = app.add_subcommand("startup", "Run the start-up loaders and show the program folder, the current "
                                                "league folder and its number of teams");
  // Captures ctx, itself a reference, so the callback still reaches the caller's Context after
  // this function has returned.
  startup->callback([&] { ctx.result = CmdStartup(ctx); });
}

}  // namespace tolvane::cli
