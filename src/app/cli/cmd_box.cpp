#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/cli/cli_context.hpp"
#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/results/box_file.hpp"
#include "core/results/game_log.hpp"
#include "core/season/league_teams.hpp"

namespace tolvane::cli {

namespace {

// The league's played games with the numbers box takes, from SCORES: "Game 3: Riverton 17
// @ Lakeport 24", and whether a game has no box file.
int ListGames(ProgramState& state) {
  const std::vector<GameScoreRecord> records = LeagueGameScores(state);
  if (records.size() < 2) {
    std::cout << "The league in " << state.setup.LeagueFolder.string() << " has played no games yet.\n";
    return kDone;
  }
  for (std::size_t i = 0; i + 1 < records.size(); i += 2) {
    const int number = static_cast<int>(i / 2 + 1);
    const GameScoreRecord& first = records[i];
    const bool firstIsHome = first.Team == first.HomeTeam;
    const GameScoreRecord& visitor = firstIsHome ? records[i + 1] : first;
    const GameScoreRecord& home = firstIsHome ? first : records[i + 1];
    std::error_code ec;
    const bool boxed = first.BoxNumber != 0 && fs::is_regular_file(state.LeagueFile(BoxFileName(number)), ec);
    std::cout << "Game " << number << ": " << TerminalText(Trim(CityName(state, visitor.Team))) << " "
              << int(visitor.Points) << " @ " << TerminalText(Trim(CityName(state, home.Team))) << " "
              << int(home.Points) << (boxed ? "" : " (no box file)") << "\n";
  }
  return kDone;
}

// The box score of league game n of the current league, as its box file keeps it; without
// a number, the list of the games.
int CmdBox(Context& ctx, int gameNumber) {
  if (!ctx.Start(LeagueAccess::View)) return kWorkFailed;
  ProgramState& state = *ctx.state;
  if (gameNumber == 0) return ListGames(state);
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
  auto gameNumber = std::make_shared<int>(0);  // kept alive by the callback
  auto* box = app.add_subcommand(
      "box", "Print the box score of a league game from its box file; without a number, list the played games");
  box->add_option("game", *gameNumber, "The game's number in the league's game scores (play prints it)")
      ->check(WholeNumber(1, 32767));
  box->callback([&ctx, gameNumber] { ctx.result = CmdBox(ctx, *gameNumber); });
}

}  // namespace tolvane::cli
