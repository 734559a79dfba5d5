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

// An unknown command, the same whether it was run or asked about with help.
int UnknownCommand(const CLI::App& app, const std::string& name) {
  return WrongCommandLine("", "unknown command \"" + name + "\"; the commands are " + CommandNames(app));
}

// The command being parsed when the parser stopped; empty before any.
std::string CommandOf(const CLI::App& app) {
  const std::vector<CLI::App*> chosen = app.get_subcommands();
  return chosen.empty() ? "" : chosen.front()->get_name();
}

// The parser's own errors, one line each, naming the word that was wrong.
int ParseFailure(CLI::App& app, const CLI::ParseError& e) {
  const std::string command = CommandOf(app);
  if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
    const CLI::App* where = command.empty() ? &app : app.get_subcommand(command);
    const std::vector<std::string> rest = where->remaining();
    // Words left over before any command: the first is a command this program lacks.
    if (command.empty() && !rest.empty() && !rest.front().starts_with("-")) return UnknownCommand(app, rest.front());
    if (!rest.empty() && !command.empty()) {
      // An option of the program itself, given after the command.
      const std::string word = rest.front().substr(0, rest.front().find('='));
      if (const CLI::Option* own = word.starts_with("--") ? app.get_option_no_throw(word) : nullptr)
        return WrongCommandLine(command, "\"" + word + "\" is an option of tolvane-cli itself and goes before the command: tolvane-cli " +
                                             word + (own->get_items_expected_min() > 0 ? " VALUE " : " ") + command);
    }
    if (!rest.empty())
      return WrongCommandLine(command, (rest.front().starts_with("-") ? "unknown option \"" : "unexpected word \"") +
                                           rest.front() + "\"");
  }
  return WrongCommandLine(command, e.what());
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
    ctx.result = UnknownCommand(app, *command);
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
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);  // --help: the help, and done
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return ParseFailure(app, e);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return kWorkFailed;
  }
  if (app.get_subcommands().empty()) {
    std::cerr << app.get_name() << " needs a command.\n\n" << app.help();
    return kWrongCommandLine;
  }
  return ctx.result;
}

}  // namespace tolvane::cli
