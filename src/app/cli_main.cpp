// tolvane-cli: the engine without windows, for headless runs, checks and benchmarks.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "core/data/startup.hpp"
#include "core/data/text.hpp"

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

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Tolvane Football without windows: headless runs, checks and benchmarks"};
  app.require_subcommand(1);
  Context ctx;
  app.add_option("--program", ctx.programFolder, "Program folder (default: the current folder)");

  int result = 0;
  auto* startup = app.add_subcommand("startup", "Run the start-up loaders and show the current league");
  startup->callback([&] { result = CmdStartup(ctx); });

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
