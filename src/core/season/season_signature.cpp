#include "core/season/season_signature.hpp"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "core/data/startup.hpp"
#include "core/game/engine_routines.hpp"
#include "core/game/game_start.hpp"
#include "core/game/playbox.hpp"
#include "core/results/end_of_game.hpp"
#include "core/season/computer_game.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/schedule_editor.hpp"
#include "core/season/unattended_play.hpp"

namespace tolvane {

namespace {

// The date the box scores and record books of the run carry, so that a run on another day
// writes the same files.
constexpr const char* kSignatureDate = "09-12-2004";

// The engine's own routines, with the end of game dated on the run's fixed day.
class DatedRoutines : public EngineRoutines {
 public:
  void FinishGame(ProgramState& state) override { tolvane::FinishGame(state, kSignatureDate); }
  void PrepareGameEnd(ProgramState& state, Game& scratch) override {
    PrepareEndFilesAhead(state, state, scratch, kSignatureDate);
  }
};

// The game window's narration, kept line by line.
class NarrationRecorder : public SilentGameDisplay {
 public:
  void ShowNarrationLine(int, const std::string& text, int, bool) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Start-up on a fresh program folder (with the shipped stadium table) and a sample league in it.
std::unique_ptr<ProgramState> OpenLeague(const fs::path& programFolder, int teams, std::uint64_t seed,
                                         SampleLeagueSummary* summary = nullptr) {
  auto state = std::make_unique<ProgramState>();
  fs::create_directories(programFolder);
  state->setup.ProgramFolder = programFolder;
  if (const std::string problem = InstallShippedFiles(programFolder); !problem.empty())
    throw std::runtime_error(problem);
  if (RunStartupLoaders(*state) != StartupOutcome::Ready)
    throw std::runtime_error("The program folder " + programFolder.string() + " could not be started.");
  SampleLeagueOptions options;
  options.Teams = teams;
  options.Seed = seed;
  SampleLeagueSummary made = MakeSampleLeague(*state, *state, options);
  if (summary != nullptr) *summary = std::move(made);
  return state;
}

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("Cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of the league folder, by its name inside the folder, in name order.
void AddLeagueFiles(SignatureHash& hash, const fs::path& leagueFolder) {
  std::vector<std::pair<std::string, fs::path>> files;
  for (const auto& entry : fs::recursive_directory_iterator(leagueFolder))
    if (entry.is_regular_file()) files.emplace_back(entry.path().lexically_relative(leagueFolder).generic_string(), entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& [name, path] : files) {
    const std::string bytes = FileBytes(path);
    hash.Add(name);
    hash.Add(std::string_view("\0", 1));
    hash.Add(std::to_string(bytes.size()));
    hash.Add(std::string_view("\0", 1));
    hash.Add(bytes);
  }
}

}  // namespace

void SignatureHash::Add(std::string_view bytes) {
  for (unsigned char c : bytes) {
    value_ ^= c;
    value_ *= 1099511628211ULL;
  }
}

std::string SignatureText(std::uint64_t signature) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(signature));
  return text;
}

SignatureRun RunSignatureSeason(const fs::path& programFolder, const SignatureRunOptions& options) {
  SignatureRun run;
  SampleLeagueSummary league;
  std::unique_ptr<ProgramState> owned = OpenLeague(programFolder, options.Teams, options.LeagueSeed, &league);
  ProgramState& state = *owned;
  DatedRoutines routines;
  state.playRoutines = &routines;
  state.setup.ComputerGameSpeed = GameSpeed::Instant;
  state.leagueRng.Seed(options.GameSeed);
  state.leagueRng.SetFixedSeed(true);

  // The season, as the autoplay window plays it.
  AutoplayChain chain(state);
  if (options.Jobs > 0) chain.SetJobs(options.Jobs);
  chain.Activate();
  if (options.SeasonGames > 0) {
    std::vector<int> entries;
    for (int g = 1; g <= state.league.Schedule.size() && static_cast<int>(entries.size()) < options.SeasonGames; ++g)
      entries.push_back(g);
    MarkGames(state, entries);
  } else {
    chain.SelectAll();
  }
  auto start = std::chrono::steady_clock::now();
  const double cpuStart = UserCpuSeconds();
  const AutoplayStep last = RunAutoplayChain(chain, state, [&](const AutoplayStep& step) {
    if (step.outcome == AutoplayOutcome::GamePlayed) ++run.SeasonGames;
    else run.Failures.push_back("Schedule game " + std::to_string(step.entry) + " was not played to its end.");
    for (const std::string& failure : state.stats.FinishGameFailures)
      run.Failures.push_back("Schedule game " + std::to_string(step.entry) + ": " + failure);
    for (const std::string& failure : state.stats.StepFailures)
      run.Failures.push_back("Schedule game " + std::to_string(step.entry) + ": " + failure);
  });
  if (last.outcome == AutoplayOutcome::GamePlayed) run.Failures.push_back("The season stopped before its end.");
  run.SeasonSeconds = SecondsSince(start);
  run.SeasonCpuSeconds = UserCpuSeconds() - cpuStart;

  // A few exhibition games shown with their narration: teams 1 and 2, 3 and 4, ...
  NarrationRecorder recorder;
  state.display = &recorder;
  start = std::chrono::steady_clock::now();
  const std::vector<int>& teams = league.TeamNumbers;
  for (int game = 0; game < options.ShownGames && teams.size() >= 2; ++game) {
    ComputerGameRequest request;
    request.Visitor = teams[(2 * game) % teams.size()];
    request.Home = teams[(2 * game + 1) % teams.size()];
    request.Shown = true;
    const ComputerGameOutcome outcome = PlayComputerGame(state, request);
    if (outcome.Played) ++run.ShownGames;
    else run.Failures.push_back("Shown game " + std::to_string(game + 1) + ": " + outcome.Refusal);
    for (const std::string& failure : outcome.StepFailures)
      run.Failures.push_back("Shown game " + std::to_string(game + 1) + ": " + failure);
  }
  run.ShownSeconds = SecondsSince(start);
  state.display = &state.silentDisplay;

  SignatureHash hash;
  AddLeagueFiles(hash, state.setup.LeagueFolder);
  for (const std::string& line : recorder.lines) {
    hash.Add(line);
    hash.Add("\n");
  }
  run.NarrationLines = static_cast<long>(recorder.lines.size());
  run.Signature = hash.Value();
  return run;
}

void PlayEngineGame(ProgramState& s) {
  // Every game is a new game; the two teams stay loaded, and their 250 KB of tables are
  // neither cleared nor copied.
  RenewGameKeepingTeams(s);
  StartGameGenerators(s.leagueRng, s);
  s.switches.GameInProgress = true;
  s.switches.GameType = GameKind::League;
  s.situation.CoachTypes[1] = CoachKind::Computer;
  s.situation.CoachTypes[2] = CoachKind::Computer;
  InitAutoplayGame(s);
  s.switches.NoDisplayMode = true;
  s.switches.ComputerOnlyGame = true;
  SetPlaybox(s);
  if (!s.switches.GameOver) throw std::runtime_error("An engine-alone game stopped before its end.");
  if (!s.stats.StepFailures.empty()) throw std::runtime_error("An engine-alone game: " + s.stats.StepFailures.front());
}

namespace {

// The CPU time the calling thread has used so far, in seconds, to the nanosecond.
double ThreadCpuSeconds() {
  timespec now{};
  if (::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0;
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

double UserCpuSeconds() {
  rusage usage{};
  if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) / 1e6;
}

GameTiming EngineAloneMsPerGame(const fs::path& programFolder, int games, std::uint64_t seed) {
  // The game ends without its end of game: nothing is written.
  class EngineOnly : public EngineRoutines {
   public:
    void FinishGame(ProgramState& state) override { state.switches.GameDoneProcessed = true; }
  };
  std::unique_ptr<ProgramState> owned = OpenLeague(programFolder, 2, kDefaultSampleSeed);
  ProgramState& s = *owned;
  EngineOnly routines;
  s.playRoutines = &routines;
  s.setup.ComputerGameSpeed = GameSpeed::Instant;
  s.leagueRng.Seed(seed);
  s.leagueRng.SetFixedSeed(true);
  s.switches.GameInProgress = true;
  s.switches.GameType = GameKind::League;
  s.teamSlots.SlotTeamNumbers[1] = 1;
  s.teamSlots.SlotTeamNumbers[2] = 2;
  LoadGameTeams(s, s);
  // Every game starts from the two teams as they were loaded. Without the end of game
  // nobody heals and nothing is booked, so teams kept from game to game would wear out: after
  // a few hundred games their line-ups fill with injured players and the figure measures
  // that instead of a game. Putting the teams back is not timed.
  const auto loaded = std::make_unique<const SlotState>(s.teamSlots);
  std::chrono::steady_clock::duration wall{};
  double cpuSeconds = 0;
  for (int game = 0; game < games; ++game) {
    s.teamSlots = *loaded;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    PlayEngineGame(s);
    cpuSeconds += ThreadCpuSeconds() - cpuStart;
    wall += std::chrono::steady_clock::now() - start;
  }
  GameTiming timing;
  if (games > 0) {
    timing.Ms = std::chrono::duration<double, std::milli>(wall).count() / games;
    timing.CpuMs = cpuSeconds * 1000.0 / games;
  }
  return timing;
}

}  // namespace tolvane
