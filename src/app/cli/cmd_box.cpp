#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/cli/cli_context.hpp"
#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/results/box_file.hpp"

namespace tolvane::cli {

namespace {

// The box score of league game n of the current league, as its box file keeps it.
int CmdBox(Context& ctx, int gameNumber) {
  if (!ctx.Start(LeagueAccess::View)) return 2;
  ProgramState& state = *ctx.state;
  const std::string name = BoxFileName(gameNumber);
  const fs::path file = state.LeagueFile(name);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    std::cerr << "No box file " << name << " in " << state.setup.LeagueFolder.string() << "\n";
    return 1;
  }
  const Bytes bytes = ReadWholeFile(file);
  const BoxLayout layout = BoxLayoutOfLength(bytes.size());
  const BoxLoadResult loaded = LoadBoxBytes(state, bytes, layout, name);
  if (!loaded.ok) {
    std::cerr << TerminalText(loaded.message) << " (" << loaded.detail << ")\n";
    return 1;
  }
  for (const std::string& line : StoredBoxScoreText(bytes, layout)) std::cout << TerminalText(line) << "\n";
  return 0;
}

}  // namespace

void AddBoxCommand(CLI::App& app, Context& ctx) {
  auto gameNumber = std::make_shared<int>();  // kept alive by the callback
  auto* box = app.add_subcommand("box", "Print the box score of a league game from its box file");
  box->add_option("game", *gameNumber, "The game's number in the league's game scores")
      ->required()
      ->check(WholeNumber(1, 32767));
  box->callback([&ctx, gameNumber] { ctx.result = CmdBox(ctx, *gameNumber); });
}

}  // namespace tolvane::cli
