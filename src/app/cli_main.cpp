// tolvane-cli: the engine without windows, for headless runs, checks and benchmarks.
#include <CLI/CLI.hpp>

#include "app/cli/cli_context.hpp"
#include "core/data/program_build.hpp"

// Registers the options and commands first; the command line itself is handed over only in the
// last call, whose result is the exit code.
int main(int argc, char** argv) {
  using namespace tolvane::cli;
  CLI::App app{"Tolvane Football without windows: headless runs, checks and benchmarks", "tolvane-cli"};
  app.set_version_flag("--version", std::string("tolvane-cli ") + tolvane::kProgramVersion);
  app.footer(
      "The playoffs, reports, leaders, rosters, draft and website are in the desktop program, tolvane.");
  Context ctx;
  // CLI11 keeps a reference to this field and fills it when it parses, so the context must outlive
  // the run. Commands are registered with the same context before the folder is known, and should
  // read it only once they run.
  app.add_option("--program", ctx.programFolder,
                 "Program folder (default: Tolvane Football in $XDG_DATA_HOME, or in ~/.local/share)");

  // The commands, in the order the help lists them.
  AddStartupCommand(app, ctx);
  AddTeamsCommand(app, ctx);
  AddScheduleCommand(app, ctx);
  AddBoxCommand(app, ctx);
  AddSampleLeagueCommand(app, ctx);
  AddPlayCommand(app, ctx);
  AddPlayGameCommand(app, ctx);
  AddLeagueCommand(app, ctx);
  AddResetStatsCommand(app, ctx);
  AddCareerCommand(app, ctx);
  AddReplayCheckCommand(app, ctx);
  AddBenchCommand(app, ctx);
  AddHeadToHeadCommands(app, ctx);
  AddHelpCommand(app, ctx);

  return RunCommandLine(app, ctx, argc, argv);
}
