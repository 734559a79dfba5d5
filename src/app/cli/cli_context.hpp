#pragma once
// What every command of tolvane-cli shares: the program folder, the state, the engine's
// messages printed on the terminal, and number options as the user gives them.

#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/league_lock.hpp"
#include "core/data/state.hpp"
#include "core/league/team_batch.hpp"

namespace tolvane::cli {

class ConsoleMessages : public Messages {
 public:
  void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& title, bool silentAnswer) override;
};

// What Start does with a program folder that does not exist.
enum class MissingProgramFolder { Refuse, Create };

// A text of the league's files (Windows-1252) as the terminal gets it: UTF-8, with every
// control character but the line break shown as "?", so that no name or message can move
// the cursor, clear the screen or retitle the window.
std::string TerminalText(std::string_view cp1252);

// The exit status of every command, and of the command line itself.
enum ExitStatus : int {
  kDone = 0,
  kWorkFailed = 1,        // the work failed: some games not played, a file not written, ...
  kWrongCommandLine = 2,  // an unknown command or option, a value that is not allowed
};

// Tells the user on one line what was wrong with the command line of `command` (empty for
// the program itself), pointing to its help; returns kWrongCommandLine. Every value a
// command refuses goes through here, before anything is written.
int WrongCommandLine(const std::string& command, const std::string& what);

// What a command does to the league: only look at it, or write to it.
enum class LeagueAccess { View, Write };

struct Context {
  std::string programFolder;  // --program; empty for the default program folder
  ConsoleMessages messages;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  int result = kDone;  // the exit status of the command that ran
  // A command that writes holds the lock of each league it writes to until the program
  // ends.
  ProgramLeagueHold hold{"tolvane-cli"};
  // A command that only looks keeps whatever the loaders would repair in memory: this
  // transaction is never committed, so nothing is written, and a read-only league can
  // be viewed.
  std::unique_ptr<FileTransaction> viewOnly;

  // Runs the start-up loaders on the program folder. False (the command's work has failed,
  // kWorkFailed), with the user told why, when
  // the folder cannot be used (missing and not to be created, not a folder), after the fatal
  // stop, or when a command that writes cannot have the league to itself. A command that
  // writes first finishes or undoes what an interrupted run left half done.
  bool Start(LeagueAccess access, MissingProgramFolder missing = MissingProgramFolder::Refuse);

  // Prints on stderr, once each, the files the loaders could not use and went on without
  // (League::startupProblems).
  void ReportStartupProblems();
  std::size_t startupProblemsReported = 0;
};

// A whole number from `min` to `max` for an option or argument; other text is refused
// with a message that says what was wrong with it.
CLI::Validator WholeNumber(long long min, long long max);
// A seed of the random generator: a whole number from 0 to 2^64 - 1.
CLI::Validator SeedNumber();

// One function per command: adds its options to the command line and runs it when chosen.
void AddStartupCommand(CLI::App& app, Context& ctx);
void AddTeamsCommand(CLI::App& app, Context& ctx);
void AddScheduleCommand(CLI::App& app, Context& ctx);
void AddBoxCommand(CLI::App& app, Context& ctx);
void AddSampleLeagueCommand(CLI::App& app, Context& ctx);
void AddPlayCommand(CLI::App& app, Context& ctx);
void AddPlayGameCommand(CLI::App& app, Context& ctx);
void AddHeadToHeadCommands(CLI::App& app, Context& ctx);
void AddLeagueCommand(CLI::App& app, Context& ctx);
void AddResetStatsCommand(CLI::App& app, Context& ctx);
void AddCareerCommand(CLI::App& app, Context& ctx);
void AddReplayCheckCommand(CLI::App& app, Context& ctx);
void AddBenchCommand(CLI::App& app, Context& ctx);
// "help [COMMAND]": the list of commands, or one command's options. Added last.
void AddHelpCommand(CLI::App& app, Context& ctx);

// Parses the command line and runs the command chosen; returns the exit status. An unknown
// command is named with the list of commands, and no command at all gets the help; both,
// and every error of the parser, are kWrongCommandLine.
int RunCommandLine(CLI::App& app, Context& ctx, int argc, char** argv);

// "[3/32] Reset statistics" on a terminal, rewritten in place; nothing in a file.
class TerminalProgress : public ToolProgress {
 public:
  TerminalProgress();
  void Step(std::string_view task, int done, int total) override;
  // Takes the line away before the command's own output.
  void Clear();

 private:
  bool terminal_;
  bool shown_ = false;
};

}  // namespace tolvane::cli
