/*
 * Prepares a command's program folder and league before its work begins, and supplies the terminal
 * output and number checks around it. Start settles the folder first, then takes one of two paths:
 * viewing sets up an uncommitted transaction and reads through a cut-off save, while writing takes
 * hold of the preferred league. Both paths meet again at the shipped files and the start-up
 * loaders, which work on the state shared through Context. Problems and engine messages go to
 * stderr, progress to stdout, and text from the engine is filtered for control characters on its
 * way out.
 */
#include "app/cli/cli_context.hpp"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>

#include "core/data/directory.hpp"
#include "core/data/setup.hpp"
#include "core/data/startup.hpp"
#include "core/data/text.hpp"

namespace tolvane::cli {

// Converts to UTF-8 first and filters the bytes afterwards. Bytes of a multi-byte character are
// all 0x80 or higher, so the test for low control characters cannot hit part of one.
std::string TerminalText(std::string_view cp1252) {
  std::string text = Cp1252ToUtf8(cp1252);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7f) {
      // Tab and carriage return end up here as well; the line break is the one low control
      // character let through.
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

// The title and icon are dropped. Writing to stderr keeps messages out of output that is piped
// from stdout.
void ConsoleMessages::MessageBox(const std::string& text, const std::string&, MessageIcon) {
  std::cerr << TerminalText(text) << "\n";
}

// Nothing is read from the user: the silent answer is taken, and printed after the question so
// that the log shows what was decided.
bool ConsoleMessages::AskYesNo(const std::string& text, const std::string&, bool silentAnswer) {
  std::cerr << TerminalText(text) << (silentAnswer ? " Yes\n" : " No\n");
  return silentAnswer;
}

// The order of the steps matters: the folder must be settled before the state points to it, and a
// league to be written must be held before the loaders read it. Each false return has already told
// the user why, except that a start-up outcome other than Ready leaves the telling to the loaders
// and ReportStartupProblems.
bool Context::Start(LeagueAccess access, MissingProgramFolder missing) {
  const bool given = !programFolder.empty();
  fs::path folder = given ? fs::path(programFolder) : DefaultProgramFolder();
  if (folder.empty()) {
    std::cerr << "There is no default program folder: neither XDG_DATA_HOME nor HOME names a folder. "
                 "Give one with --program DIR.\n";
    return false;
  }
  std::error_code ec;
  fs::path program = fs::absolute(folder, ec).lexically_normal();
  // A path ending in a separator has an empty file name, so "/data/league/" becomes
  // "/data/league". The root has no file name either, and is left as it is.
  if (!program.has_filename() && program.has_parent_path() && program != program.root_path())
    program = program.parent_path();  // no trailing separator
  // A folder that is simply missing gives false with no error set, so an error here means that its
  // existence could not be determined.
  const bool there = fs::exists(program, ec);
  if (ec) {
    // Not the same as missing: a folder above it is closed to this user.
    std::cerr << "The program folder " << program.string() << " cannot be entered: " << ec.message() << "\n";
    return false;
  }
  if (!there) {
    if (missing == MissingProgramFolder::Refuse) {
      std::cerr << "The program folder " << program.string() << " does not exist. ";
      if (given)
        std::cerr << "Give a folder that exists, or make this one with a league in it: tolvane-cli --program DIR "
                     "sample-league.\n";
      else
        std::cerr << "Make it with a league in it: tolvane-cli sample-league.\n";
      return false;
    }
    // Makes missing parent folders as well.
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
  fs::path league;  // the league held for writing
  if (access == LeagueAccess::View) {
    // Created before LoadSetup, so that the transaction is already in place when the first loader
    // runs. LoadSetup comes next because the check for a cut-off save needs the league folder it
    // fills in.
    viewOnly = std::make_unique<FileTransaction>();
    // A save a kill cut short after its point of no return is read as the next command
    // that writes will finish it; a journal that cannot be read is told.
    LoadSetup(*state);
    try {
      if (ReadThroughPendingCommit(state->setup.LeagueFolder))
        std::cerr << "The last save of the league in " << state->setup.LeagueFolder.string()
                  << " was cut off; it is shown as the next command that writes will finish it\n";
    } catch (const FileError& e) {
      // An unreadable journal is reported, but viewing goes on.
      std::cerr << e.what() << "\n";
    }
  } else {
    // The preferences name the league; it is locked, and put right, before anything of it
    // is loaded. A league chosen later is locked as it becomes current.
    state->leagueHold = &hold;
    const PreferredLeague preferred = HoldPreferredLeague(*state, hold);
    if (!preferred.refusal.empty()) {
      std::cerr << preferred.refusal << "\n";
      return false;
    }
    for (const fs::path& finished : hold.FinishedSaves())
      std::cerr << "An interrupted save in " << finished.string() << " was finished\n";
    for (const std::string& notice : hold.RemovedTemporaries()) std::cerr << notice << "\n";
    league = preferred.folder;
  }
  // Runs after the league has been held, so a refused league ends the command before any shipped
  // file is installed.
  if (const std::string problem = InstallShippedFiles(state->setup.ProgramFolder); !problem.empty()) {
    std::cerr << problem << "\n";
    return false;
  }
  const StartupOutcome outcome = RunStartupLoaders(*state);
  // Called before the outcome is tested, so that the problems are listed even when start-up has
  // failed.
  ReportStartupProblems();
  if (outcome != StartupOutcome::Ready) return false;
  // The loaders must end on the very folder that was held, or the command would go on with a
  // different league from the one the preferences named. When viewing, the path is empty and the
  // test is skipped.
  if (!league.empty() && state->setup.LeagueFolder != league) {
    std::cerr << "The league folder " << league.string() << " cannot be used\n";
    return false;
  }
  return true;
}

void Context::ReportStartupProblems() {
  const std::vector<StartupProblem>& problems = state->startupProblems;
  // The index lives in Context, so a later call goes on where the last one stopped. This relies on
  // the list growing at its end and not being cleared in between.
  for (; startupProblemsReported < problems.size(); ++startupProblemsReported) {
    const StartupProblem& problem = problems[startupProblemsReported];
    std::cerr << "Could not use " << problem.file << ": " << problem.reason << "\n";
  }
}

int WrongCommandLine(const std::string& command, const std::string& what) {
  std::string line = what;
  // Line breaks become spaces first, so that the trimming below also removes one at the end. "Bad
  // value.\n" is cut to "Bad value" and gets its single full stop back, while "Really?" keeps its
  // own mark.
  std::replace(line.begin(), line.end(), '\n', ' ');
  while (!line.empty() && (line.back() == ' ' || line.back() == '.')) line.pop_back();
  const bool ended = !line.empty() && (line.back() == '!' || line.back() == '?');
  std::cerr << "tolvane-cli" << (command.empty() ? "" : " " + command) << ": " << line << (ended ? " " : ". ")
            << (command.empty() ? "tolvane-cli help lists the commands."
                                : "tolvane-cli help " + command + " shows its options.")
            << "\n";
  return kWrongCommandLine;
}

// An empty result accepts the text; anything else is the error shown. Parsing into an unsigned
// type refuses "-1", a leading "+" and leading spaces, and "12a" fails because parsing stops
// before the end.
CLI::Validator SeedNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::uint64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || stop != end || error != std::errc())
          return "\"" + text + "\" is not a seed: seeds are whole numbers from 0 to 18446744073709551615";
        return "";
      },
      "INT in [0 - 18446744073709551615]");
}

CLI::Validator WholeNumber(long long min, long long max) {
  return CLI::Validator(
      [min, max](std::string& text) -> std::string {
        long long value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // A number too large for long long still has all its digits consumed, so it counts as a
        // whole number here and is refused below for its range; "12x" stops early and is refused
        // as no number.
        const bool digits = !text.empty() && stop == end;
        if (!digits || (error != std::errc() && error != std::errc::result_out_of_range))
          return "\"" + text + "\" is not a whole number";
        // The error is tested first because an overflow leaves value at 0, which could lie inside
        // the range.
        if (error != std::errc() || value < min || value > max)
          return text + " is not between " + std::to_string(min) + " and " + std::to_string(max);
        return "";
      },
      "INT in [" + std::to_string(min) + " - " + std::to_string(max) + "]");
}

// Checked once for stdout, the stream Step writes to, so redirected output gets no escape
// sequences.
TerminalProgress::TerminalProgress() : terminal_(::isatty(STDOUT_FILENO) == 1) {}

void TerminalProgress::Step(std::string_view task, int done, int total) {
  if (!terminal_) return;
  // Returns to the start of the line and erases it, so a shorter task leaves no tail of a longer
  // one. The flush is needed because no line break follows.
  std::cout << "\r\033[K[" << done << "/" << total << "] " << task << std::flush;
  shown_ = true;
}

// Does nothing unless a step is on screen, so it can be called repeatedly or without any step
// before it.
void TerminalProgress::Clear() {
  if (shown_) std::cout << "\r\033[K" << std::flush;
  shown_ = false;
}

}  // namespace tolvane::cli
