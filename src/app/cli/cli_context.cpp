#include "app/cli/cli_context.hpp"

#include <charconv>
#include <iostream>

#include "core/data/startup.hpp"
#include "core/data/text.hpp"

namespace tolvane::cli {

void ConsoleMessages::MessageBox(const std::string& text, const std::string&, MessageIcon) {
  std::cerr << Cp1252ToUtf8(text) << "\n";
}

bool ConsoleMessages::AskYesNo(const std::string& text, const std::string&, bool silentAnswer) {
  std::cerr << Cp1252ToUtf8(text) << (silentAnswer ? " Yes\n" : " No\n");
  return silentAnswer;
}

bool Context::Start(MissingProgramFolder missing) {
  const bool given = !programFolder.empty();
  fs::path folder = given ? fs::path(programFolder) : DefaultProgramFolder();
  if (folder.empty()) {
    std::cerr << "There is no default program folder: neither XDG_DATA_HOME nor HOME names a folder. "
                 "Give one with --program DIR.\n";
    return false;
  }
  std::error_code ec;
  fs::path program = fs::absolute(folder, ec).lexically_normal();
  if (!program.has_filename() && program.has_parent_path() && program != program.root_path())
    program = program.parent_path();  // no trailing separator
  if (!fs::exists(program, ec)) {
    if (missing == MissingProgramFolder::Refuse) {
      std::cerr << "The program folder " << program.string() << " does not exist. ";
      if (given)
        std::cerr << "Give a folder that exists, or make this one with a league in it: tolvane-cli --program DIR "
                     "sample-league.\n";
      else
        std::cerr << "Make it with a league in it: tolvane-cli sample-league.\n";
      return false;
    }
    fs::create_directories(program, ec);
    if (ec) {
      std::cerr << "Cannot make the program folder " << program.string() << ": " << ec.message() << "\n";
      return false;
    }
  } else if (!fs::is_directory(program, ec)) {
    std::cerr << "The program folder " << program.string() << " is not a folder.\n";
    return false;
  }
  state->setup.ProgramFolder = program;
  state->messages = &messages;
  InstallShippedFiles(state->setup.ProgramFolder);
  return RunStartupLoaders(*state) == StartupOutcome::Ready;
}

CLI::Validator WholeNumber(long long min, long long max) {
  return CLI::Validator(
      [min, max](std::string& text) -> std::string {
        long long value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        const bool digits = !text.empty() && stop == end;
        if (!digits || (error != std::errc() && error != std::errc::result_out_of_range))
          return "\"" + text + "\" is not a whole number";
        if (error != std::errc() || value < min || value > max)
          return text + " is not between " + std::to_string(min) + " and " + std::to_string(max);
        return "";
      },
      "INT in [" + std::to_string(min) + " - " + std::to_string(max) + "]");
}

}  // namespace tolvane::cli
