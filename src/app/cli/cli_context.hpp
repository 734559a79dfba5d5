#pragma once
// What every command of tolvane-cli shares: the program folder, the state, and the
// engine's messages printed on the terminal.

#include <memory>
#include <string>

#include "core/data/state.hpp"

namespace CLI {
class App;
}

namespace tolvane::cli {

class ConsoleMessages : public Messages {
 public:
  void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& title, bool silentAnswer) override;
};

struct Context {
  std::string programFolder;
  ConsoleMessages messages;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  int result = 0;  // the exit code of the command that ran

  // Runs the start-up loaders on the program folder; false after the fatal stop.
  bool Start();
};

// One function per command: adds its options to the command line and runs it when chosen.
void AddStartupCommand(CLI::App& app, Context& ctx);
void AddScheduleCommand(CLI::App& app, Context& ctx);
void AddBoxCommand(CLI::App& app, Context& ctx);
void AddSampleLeagueCommand(CLI::App& app, Context& ctx);
void AddPlayCommand(CLI::App& app, Context& ctx);
void AddPlayGameCommand(CLI::App& app, Context& ctx);
void AddBenchCommand(CLI::App& app, Context& ctx);

}  // namespace tolvane::cli
