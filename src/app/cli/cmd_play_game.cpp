/*
 * Adds the play-game subcommand, which plays one computer-coached game and prints how it ended.
 * Parsing fills a PlayGameOptions, and the callback hands it to CmdPlayGame and leaves the exit
 * code in ctx.result. CmdPlayGame opens the league, finds both teams in it and passes a request to
 * PlayComputerGame. The seed and the display travel on the shared ProgramState instead of the
 * request, so both are set before the game starts.
 */
#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>

#include "app/cli/cli_context.hpp"
#include "app/cli/team_list.hpp"
#include "core/data/text.hpp"
#include "core/season/computer_game.hpp"

namespace tolvane::cli {

namespace {

struct PlayGameOptions {
  std::string visitor;
  std::string home;
  // Optional, so that a missing --seed stays apart from every number that can be given.
  std::optional<std::uint64_t> seed;
  bool league = false;
  bool pbp = false;
};

// The game window's narration as printed lines; everything else of the window is left out.
class NarrationPrinter : public SilentGameDisplay {
 public:
  // The numbers and the flag that come with a line are ignored; each call prints one whole line.
  void ShowNarrationLine(int, const std::string& text, int, bool) override { std::cout << TerminalText(text) << "\n"; }
};

// One game between the computer coaches of two teams of the current league, without a
// window; its final score and scoring summary.
int CmdPlayGame(Context& ctx, const PlayGameOptions& options) {
  if (!ctx.Start(LeagueAccess::Write)) return kWorkFailed;
  ProgramState& state = *ctx.state;
  if (options.seed) {
    state.leagueRng.Seed(*options.seed);
    state.leagueRng.SetFixedSeed(true);
  }
  ComputerGameRequest request;
  // The lookup reads the loaded league, so it has to come after Start.
  const TeamChoice visitor = FindTeam(state, options.visitor);
  const TeamChoice home = FindTeam(state, options.home);
  // A team the league lacks, or one team twice, is a wrong command line.
  for (const TeamChoice& choice : {visitor, home})
    if (choice.team == 0) return WrongCommandLine("play-game", TerminalText(choice.problem));
  // Compares the teams found, not the words typed: one team given by its number and again by its
  // abbreviation is still caught.
  if (visitor.team == home.team) return WrongCommandLine("play-game", "Visiting and Home teams must be different!");
  request.Visitor = visitor.team;
  request.Home = home.team;
  request.LeagueGame = options.league;
  request.Shown = options.pbp;
  NarrationPrinter printer;
  if (options.pbp) state.display = &printer;
  const ComputerGameOutcome outcome = PlayComputerGame(state, request);
  // Put back before printer goes out of scope, or the state would keep a pointer to a destroyed
  // object.
  state.display = &state.silentDisplay;
  if (!outcome.Played) {
    std::cerr << TerminalText(outcome.Refusal) << "\n";
    return 1;
  }
  std::cout << "Final: " << TerminalText(outcome.VisitorName) << " " << outcome.VisitorPoints << ", "
            << TerminalText(outcome.HomeName) << " " << outcome.HomePoints << "\n";
  std::cout << "Scoring summary:\n";
  for (const std::string& line : outcome.ScoringSummary) std::cout << TerminalText(TrimRight(line)) << "\n";
  // Only a number above 0 gets the hint; game 12 prints "tolvane-cli box 12", and 0 prints
  // nothing.
  if (outcome.GameNumber > 0)
    std::cout << "League game " << outcome.GameNumber << ": tolvane-cli box " << outcome.GameNumber
              << " prints its box score\n";
  for (const std::string& failure : outcome.StepFailures) std::cerr << TerminalText(failure) << "\n";
  // The score is already printed by now, so the exit code 1 is what tells a script that a step
  // failed.
  if (!outcome.StepFailures.empty()) return 1;
  if (!outcome.SaveFailures.empty()) {
    for (const std::string& failure : outcome.SaveFailures) std::cerr << TerminalText(failure) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

void AddPlayGameCommand(CLI::App& app, Context& ctx) {
  auto options = std::make_shared<PlayGameOptions>();  // kept alive by the callback
  auto* play = app.add_subcommand(
      "play-game", "Play one game between the computer coaches of two teams of the current league, without a window");
  play->add_option("visitor", options->visitor, "The visiting team: its number, name or abbreviation")->required();
  play->add_option("home", options->home, "The home team: its number, name or abbreviation")->required();
  play->add_option("--seed", options->seed, "Seed for a repeatable game")->check(SeedNumber());
  play->add_flag("--league", options->league,
                 "Play it as a league game: results, standings, team files and box score are saved");
  play->add_flag("--pbp", options->pbp, "Show the game: print every line of the play-by-play as it is narrated");
  play->callback([&ctx, options] { ctx.result = CmdPlayGame(ctx, *options); });
}

}  // namespace tolvane::cli
