#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "app/cli/cli_context.hpp"
#include "core/data/startup.hpp"
#include "core/league/league_folders.hpp"

namespace tolvane::cli {

namespace {

// Shows the current league folder, or makes DIR the current one as the league-folder
// chooser does.
int CmdLeague(Context& ctx, const std::string& folder) {
  if (!ctx.Start(folder.empty() ? LeagueAccess::View : LeagueAccess::Write)) return 2;
  ProgramState& state = *ctx.state;
  // The league about to be chosen is written to as well (its default files): choosing
  // it locks it.
  if (!folder.empty() && !ChooseLeagueFolder(state, state, folder)) return 1;
  std::cout << "League folder: " << state.setup.LeagueFolder.string() << "\n";
  std::cout << "Teams: " << NamedTeamCount(state) << "\n";
  return 0;
}

}  // namespace

void AddLeagueCommand(CLI::App& app, Context& ctx) {
  auto folder = std::make_shared<std::string>();  // kept alive by the callback
  auto* league = app.add_subcommand("league", "Show the current league folder, or make DIR the current league");
  league->add_option("DIR", *folder, "League folder to make current (created files: its default rules and tables)");
  league->callback([&ctx, folder] { ctx.result = CmdLeague(ctx, *folder); });
}

}  // namespace tolvane::cli
