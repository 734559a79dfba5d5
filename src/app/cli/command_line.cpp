#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "app/cli/cli_context.hpp"

namespace tolvane::cli {

namespace {

std::string CommandNames(const CLI::App& app) {
  std::string names;
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
    names += (names.empty() ? "" : ", ") + command->get_name();
  return names;
}

std::string UnknownCommandText(const CLI::App& app, const std::string& name) {
  return "Unknown command \"" + name + "\". The commands are " + CommandNames(app) + "; " + app.get_name() +
         " help COMMAND describes one.\n";
}

}  // namespace

void AddHelpCommand(CLI::App& app, Context& ctx) {
  auto command = std::make_shared<std::string>();  // kept alive by the callback
  auto* help = app.add_subcommand("help", "List the commands, or show the options of one command");
  help->add_option("command", *command, "The command to describe");
  help->callback([&app, &ctx, command] {
    if (command->empty()) {
      // app.help() would describe the command running now, this one.
      std::cout << app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal);
      return;
    }
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
      if (sub->get_name() == *command) {
        std::cout << sub->help(app.get_name());
        return;
      }
    std::cerr << UnknownCommandText(app, *command);
    ctx.result = 1;
  });
}

int RunCommandLine(CLI::App& app, Context& ctx, int argc, char** argv) {
  app.require_subcommand(0, 1);
  // What the command's own loading could not use is told when it ends, however it ends.
  struct ReportAtEnd {
    Context& ctx;
    ~ReportAtEnd() { ctx.ReportStartupProblems(); }
  } reportAtEnd{ctx};
  try {
    app.parse(argc, argv);
  } catch (const CLI::ExtrasError& e) {
    // Words left over before any command: the first is a command this program lacks.
    const std::vector<std::string> rest = app.remaining();
    if (app.get_subcommands().empty() && !rest.empty() && !rest.front().starts_with("-")) {
      std::cerr << UnknownCommandText(app, rest.front());
      return e.get_exit_code();
    }
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  if (app.get_subcommands().empty()) {
    std::cerr << app.get_name() << " needs a command.\n\n" << app.help();
    return 1;
  }
  return ctx.result;
}

}  // namespace tolvane::cli
