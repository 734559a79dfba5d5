#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "app/cli/cli_context.hpp"
#include "core/data/startup.hpp"
#include "core/league/league_folders.hpp"

namespace tolvane::cli {

namespace {

// Why a folder cannot become the league, as the other commands tell it of theirs: it does
// not exist, is no folder, or cannot be entered (and why). Empty when it can be entered.
std::string FolderProblem(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (status.type() == fs::file_type::not_found)
    return "The league folder " + folder.string() + " does not exist: No such folder";
  if (ec) return "The league folder " + folder.string() + " cannot be entered: " + ec.message();
  if (!fs::is_directory(status)) return "The league folder " + folder.string() + " is not a folder";
  fs::directory_iterator entered(folder, ec);
  if (ec) return "The league folder " + folder.string() + " cannot be entered: " + ec.message();
  return "";
}

// Shows the current league folder, or makes DIR the current one as the league-folder
// chooser does.
int CmdLeague(Context& ctx, const std::string& folder) {
  if (!ctx.Start(folder.empty() ? LeagueAccess::View : LeagueAccess::Write)) return kWorkFailed;
  ProgramState& state = *ctx.state;
  if (!folder.empty()) {
    if (const std::string problem = FolderProblem(fs::absolute(folder)); !problem.empty()) {
      std::cerr << problem << "; the league stays " << state.setup.LeagueFolder.string() << ".\n";
      return kWorkFailed;
    }
  }
  // The league about to be chosen is written to as well (its default files): choosing
  // it locks it.
  if (!folder.empty() && !ChooseLeagueFolder(state, state, folder)) return kWorkFailed;
  std::cout << "League folder: " << state.setup.LeagueFolder.string() << "\n";
  std::cout << "Teams: " << NamedTeamCount(state) << "\n";
  return kDone;
}

}  // namespace

void AddLeagueCommand(CLI::App& app, Context& ctx) {
  auto folder = std::make_shared<std::string>();  // kept alive by the callback
  auto* league = app.add_subcommand("league", "Show the current league folder, or make DIR the current league");
  league->add_option("DIR", *folder, "League folder to make current (created files: its default rules and tables)");
  league->callback([&ctx, folder] { ctx.result = CmdLeague(ctx, *folder); });
}

}  // namespace tolvane::cli
