#include "app/cli/cli_context.hpp"

#include <iostream>

#include "core/data/directory.hpp"
#include "core/data/setup.hpp"
#include "core/data/startup.hpp"
#include "core/data/text.hpp"

namespace tolvane::cli {

std::string TerminalText(std::string_view cp1252) {
  std::string text = Cp1252ToUtf8(cp1252);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7f) {
      out += '?';
    } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      out += '?';  // a control character of the second set, U+0080 to U+009F
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void ConsoleMessages::MessageBox(const std::string& text, const std::string&, MessageIcon) {
  std::cerr << TerminalText(text) << "\n";
}

bool ConsoleMessages::AskYesNo(const std::string& text, const std::string&, bool silentAnswer) {
  std::cerr << TerminalText(text) << (silentAnswer ? " Yes\n" : " No\n");
  return silentAnswer;
}

bool Context::LockLeague(const fs::path& folder) {
  OpenedLeague opened = OpenLeagueForWriting(folder, "tolvane-cli");
  if (!opened.lock) {
    std::cerr << opened.message << "\n";
    return false;
  }
  if (opened.recovery.finishedCommit)
    std::cerr << "An interrupted save in " << folder.string() << " was finished\n";
  locks.push_back(std::move(opened.lock));
  return true;
}

bool Context::Start(LeagueAccess access) {
  std::error_code ec;
  fs::path folder = programFolder.empty() ? fs::current_path() : fs::path(programFolder);
  if (access == LeagueAccess::Write) fs::create_directories(folder, ec);
  fs::path program = fs::absolute(folder, ec).lexically_normal();
  if (!program.has_filename() && program.has_parent_path() && program != program.root_path())
    program = program.parent_path();  // no trailing separator
  state->setup.ProgramFolder = program;
  state->messages = &messages;
  if (access == LeagueAccess::View) {
    viewOnly = std::make_unique<FileTransaction>();
  } else {
    // The preferences name the league; it is locked, and put right, before anything of it
    // is loaded.
    LoadSetup(*state);
    // A league folder that is gone gives way to the program folder, as the loaders do.
    const fs::path league =
        fs::is_directory(state->setup.LeagueFolder, ec) ? state->setup.LeagueFolder : state->setup.ProgramFolder;
    // Nothing is written into a folder that holds no league; the program folder is the
    // league of a new installation.
    if (league != state->setup.ProgramFolder && !HoldsLeague(league)) {
      std::cerr << "The league folder " << league.string()
                << " holds no league (no team directory CITY); choose a league folder\n";
      return false;
    }
    if (!LockLeague(league)) return false;
  }
  InstallShippedFiles(state->setup.ProgramFolder);
  if (RunStartupLoaders(*state) != StartupOutcome::Ready) return false;
  if (!locks.empty() && state->setup.LeagueFolder != locks.front()->folder()) {
    std::cerr << "The league folder " << locks.front()->folder().string() << " cannot be used\n";
    return false;
  }
  return true;
}

}  // namespace tolvane::cli
