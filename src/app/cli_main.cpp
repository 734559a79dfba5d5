// tolvane-cli: the engine without windows, for headless runs, checks and benchmarks.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/cli/cli_context.hpp"

int main(int argc, char** argv) {
  using namespace tolvane::cli;
  CLI::App app{"Tolvane Football without windows: headless runs, checks and benchmarks"};
  app.require_subcommand(1);
  Context ctx;
  app.add_option("--program", ctx.programFolder, "Program folder (default: the current folder)");

  AddStartupCommand(app, ctx);
  AddScheduleCommand(app, ctx);
  AddBoxCommand(app, ctx);
  AddSampleLeagueCommand(app, ctx);
  AddPlayCommand(app, ctx);
  AddPlayGameCommand(app, ctx);
  AddBenchCommand(app, ctx);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return ctx.result;
}
