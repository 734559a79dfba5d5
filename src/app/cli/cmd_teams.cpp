#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli_context.hpp"
#include "app/cli/team_list.hpp"
#include "core/data/text.hpp"

namespace tolvane::cli {

namespace {

// The teams of the current league in number order, in columns: number, name,
// abbreviation, division and season record.
int CmdTeams(Context& ctx) {
  if (!ctx.Start(LeagueAccess::View)) return kWorkFailed;
  const ProgramState& state = *ctx.state;
  const std::vector<TeamLine> teams = LeagueTeamLines(state);
  if (teams.empty()) {
    std::cout << "The league in " << state.setup.LeagueFolder.string()
              << " has no teams; tolvane-cli sample-league makes a league with teams.\n";
    return 0;
  }
  // Cells are padded in the files' own characters, one byte each, then converted.
  std::vector<std::vector<std::string>> rows{{"#", "Team", "Abbr", "Division", "W-L-T"}};
  for (const TeamLine& t : teams) {
    std::string division = Trim(state.league.DivisionNames[t.Division]);
    if (division.empty()) division = "Division " + std::to_string(t.Division);
    rows.push_back({std::to_string(t.Number), t.Name, t.Abbreviation, division,
                    std::to_string(t.Wins) + "-" + std::to_string(t.Losses) + "-" + std::to_string(t.Ties)});
  }
  std::vector<std::size_t> widths(rows.front().size(), 0);
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  for (const auto& row : rows) {
    std::string line = std::string(widths[0] - row[0].size(), ' ') + row[0];  // numbers to the right
    for (std::size_t c = 1; c < row.size(); ++c) {
      line += "  " + row[c];
      if (c + 1 < row.size()) line += std::string(widths[c] - row[c].size(), ' ');
    }
    std::cout << TerminalText(line) << "\n";
  }
  return 0;
}

}  // namespace

void AddTeamsCommand(CLI::App& app, Context& ctx) {
  auto* teams = app.add_subcommand(
      "teams", "List the teams of the current league: number, name, abbreviation, division and record");
  teams->callback([&] { ctx.result = CmdTeams(ctx); });
}

}  // namespace tolvane::cli
