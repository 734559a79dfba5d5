#include "app/cli/cli_context.hpp"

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

bool Context::Start() {
  std::error_code ec;
  fs::path folder = programFolder.empty() ? fs::current_path() : fs::path(programFolder);
  fs::create_directories(folder, ec);
  fs::path program = fs::absolute(folder, ec).lexically_normal();
  if (!program.has_filename() && program.has_parent_path() && program != program.root_path())
    program = program.parent_path();  // no trailing separator
  state->setup.ProgramFolder = program;
  state->messages = &messages;
  InstallShippedFiles(state->setup.ProgramFolder);
  return RunStartupLoaders(*state) == StartupOutcome::Ready;
}

}  // namespace tolvane::cli
