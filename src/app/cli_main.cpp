// tolvane-cli: the engine without windows, for headless runs, checks and benchmarks.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "core/data/files.hpp"
#include "core/data/startup.hpp"
#include "core/data/text.hpp"
#include "core/results/box_file.hpp"

namespace {

using namespace tolvane;

// Messages of the engine go to the terminal.
class ConsoleMessages : public Messages {
 public:
  void MessageBox(const std::string& text, const std::string& title, MessageIcon) override {
    std::cerr << Cp1252ToUtf8(text) << "\n";
  }
  bool AskYesNo(const std::string& text, const std::string&, bool silentAnswer) override {
    std::cerr << Cp1252ToUtf8(text) << (silentAnswer ? " Yes\n" : " No\n");
    return silentAnswer;
  }
};

struct Context {
  std::string programFolder;
  ConsoleMessages messages;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();

  // Runs the start-up loaders on the program folder; false after the fatal stop.
  bool Start() {
    std::error_code ec;
    fs::path folder = programFolder.empty() ? fs::current_path() : fs::path(programFolder);
    fs::create_directories(folder, ec);
    state->setup.ProgramFolder = fs::absolute(folder, ec);
    state->messages = &messages;
    InstallShippedFiles(state->setup.ProgramFolder);
    return RunStartupLoaders(*state) == StartupOutcome::Ready;
  }
};

int CmdStartup(Context& ctx) {
  if (!ctx.Start()) return 2;
  std::cout << "League folder: " << ctx.state->setup.LeagueFolder.string() << "\n";
  std::cout << "Named teams: " << NamedTeamCount(*ctx.state) << "\n";
  return 0;
}

// The box score of league game n of the current league, as its box file keeps it.
int CmdBox(Context& ctx, int gameNumber) {
  if (!ctx.Start()) return 2;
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
    std::cerr << Cp1252ToUtf8(loaded.message) << " (" << loaded.detail << ")\n";
    return 1;
  }
  for (const std::string& line : StoredBoxScoreText(bytes, layout)) std::cout << Cp1252ToUtf8(line) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Tolvane Football without windows: headless runs, checks and benchmarks"};
  app.require_subcommand(1);
  Context ctx;
  app.add_option("--program", ctx.programFolder, "Program folder (default: the current folder)");

  int result = 0;
  auto* startup = app.add_subcommand("startup", "Run the start-up loaders and show the current league");
  startup->callback([&] { result = CmdStartup(ctx); });

  int gameNumber = 0;
  auto* box = app.add_subcommand("box", "Print the box score of a league game from its box file");
  box->add_option("game", gameNumber, "The game's number in the league's game scores")
      ->required()
      ->check(CLI::Range(1, 32767));
  box->callback([&] { result = CmdBox(ctx, gameNumber); });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return result;
}
