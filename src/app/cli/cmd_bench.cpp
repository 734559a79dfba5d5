/*
 * Times seasons played in throwaway folders and prints a signature of the first one, so that two
 * runs can be compared for both results and speed. The command line fills a BenchOptions, which
 * CmdBench turns into up to three runs: the signature season with its shown games, the engine
 * alone, and a large season. Each run gets its own ScratchFolder, which lives just as long as that
 * run needs it. Failures of the two seasons go to stderr and decide the exit status, but do not
 * stop the later runs.
 */
#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "app/cli/cli_context.hpp"
#include "core/data/text.hpp"
#include "core/season/game_pool.hpp"
#include "core/season/season_signature.hpp"

namespace tolvane::cli {

namespace {

// These values are the command's defaults. Zero has two meanings: for games and largeGames it asks
// for the whole schedule, while for engineGames and largeTeams it leaves that run out.
struct BenchOptions {
  std::uint64_t seed = 1;
  int teams = kDefaultSampleTeams;
  int games = 0;
  int shown = 2;
  int engineGames = 20;
  int largeTeams = kMaxSampleTeams;
  int largeGames = 0;
  int jobs = 0;  // 0: one per core
};

// A fresh folder under the system's temporary folder, removed again at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device rd;
    // Two random numbers go into the name, so that benches running at once are very unlikely to
    // share a folder and delete each other's files.
    path_ = std::filesystem::temp_directory_path() / ("tolvane-bench-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    // The error code keeps a failed removal from throwing out of the destructor; whatever could
    // not be deleted stays behind.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same folder a second time, possibly while the other object still uses
  // it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Rounds to the given number of decimals: 0.518 with 2 gives "0.52". Text longer than 31
// characters is cut to fit the buffer.
std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// " (0.52 ms/game, 1.25 ms/game of CPU)": wall-clock and user CPU time per game, to a
// hundredth: a season's game takes well under a millisecond side by side.
std::string PerGame(double seconds, double cpuSeconds, int games) {
  // Guards the divisions below when no game was played. With 1.3 s, 3.125 s of CPU and 2500 games
  // the text gives 0.52 and 1.25 ms; CPU time can exceed wall-clock time when games run in
  // parallel.
  if (games <= 0) return "";
  return " (" + Fixed(seconds * 1000 / games, 2) + " ms/game, " + Fixed(cpuSeconds * 1000 / games, 2) +
         " ms/game of CPU)";
}

// The season signature of the sample league, then the speed figures, one line each.
int CmdBench(const BenchOptions& options) {
  SignatureRunOptions run;
  run.Teams = options.teams;
  run.GameSeed = options.seed;
  run.SeasonGames = options.games;
  run.ShownGames = options.shown;
  run.Jobs = options.jobs;
  SignatureRun result;
  {
    // The inner scope deletes the league as soon as the result is in hand, before the next run
    // makes its own. The program folder is a subfolder that does not exist yet when the run is
    // called.
    ScratchFolder folder;
    result = RunSignatureSeason(folder.path() / "program", run);
  }
  // The signature and times are still printed after a failure, so the exit status and stderr are
  // what tell a complete run from a broken one.
  bool failed = !result.Failures.empty();
  for (const std::string& failure : result.Failures) std::cerr << TerminalText(failure) << "\n";
  std::cout << "Signature: " << SignatureText(result.Signature) << "\n";
  std::cout << "Season: " << result.SeasonGames << " games of " << options.teams << " teams in "
            << Fixed(result.SeasonSeconds, 2) << " s"
            << PerGame(result.SeasonSeconds, result.SeasonCpuSeconds, result.SeasonGames) << "\n";
  std::cout << "Shown: " << result.ShownGames << " games, " << result.NarrationLines << " narration lines in "
            << Fixed(result.ShownSeconds, 2) << " s\n";
  if (options.engineGames > 0) {
    ScratchFolder folder;
    // Uses the same seed as the season, but yields times alone: this run adds nothing to the
    // signature or to the failed flag.
    const GameTiming timing = EngineAloneMsPerGame(folder.path() / "program", options.engineGames, options.seed);
    std::cout << "Engine alone: " << options.engineGames << " games, " << Fixed(timing.Ms, 2) << " ms/game, "
              << Fixed(timing.CpuMs, 2) << " ms/game of CPU\n";
  }
  if (options.largeTeams > 0) {
    SignatureRunOptions large;
    large.Teams = options.largeTeams;
    large.GameSeed = options.seed;
    large.SeasonGames = options.largeGames;
    // No shown games, so this run times the season by itself. Its signature is not printed,
    // although its failures count.
    large.ShownGames = 0;
    large.Jobs = options.jobs;
    SignatureRun largeResult;
    {
      ScratchFolder folder;
      largeResult = RunSignatureSeason(folder.path() / "program", large);
    }
    failed = failed || !largeResult.Failures.empty();
    for (const std::string& failure : largeResult.Failures) std::cerr << TerminalText(failure) << "\n";
    std::cout << "Large season: " << largeResult.SeasonGames << " games of " << options.largeTeams << " teams in "
              << Fixed(largeResult.SeasonSeconds, 2) << " s"
              << PerGame(largeResult.SeasonSeconds, largeResult.SeasonCpuSeconds, largeResult.SeasonGames) << "\n";
  }
  return failed ? 1 : 0;
}

}  // namespace

// The options are read when the callback runs, after parsing, and ctx is captured by reference, so
// it must outlive the app. The command does not call Context::Start, so it opens no league of the
// user's.
void AddBenchCommand(CLI::App& app, Context& ctx) {
  auto options = std::make_shared<BenchOptions>();  // kept alive by the callback
  auto* bench = app.add_subcommand(
      "bench",
      "Play a fixed-seed season of a new sample league in a temporary folder, then a few shown games, and print "
      "the signature of every league file and narration line with the time taken; then time the engine alone and "
      "the season of a large sample league");
  bench->add_option("--seed", options->seed, "Seed the games are played from")->check(SeedNumber())->capture_default_str();
  bench->add_option("--teams", options->teams, "Teams of the sample league")
      ->check(CLI::Range(kMinSampleTeams, kMaxSampleTeams))->capture_default_str();
  bench->add_option("--games", options->games, "Play only the first N games of the schedule (0: all)")
      ->check(CLI::Range(0, 100000))->capture_default_str();
  bench->add_option("--shown", options->shown, "Shown games with narration after the season")
      ->check(CLI::Range(0, 100))->capture_default_str();
  bench->add_option("--engine-games", options->engineGames, "Games of the engine alone to time (0: none)")
      ->check(CLI::Range(0, 100000))->capture_default_str();
  // Two ranges are joined because 0 switches the run off, while numbers between 0 and
  // kMinSampleTeams must still be refused.
  bench->add_option("--large-teams", options->largeTeams,
                    "Teams of a second sample league whose season is timed after the first (0: none)")
      ->check(CLI::Range(0, 0) | CLI::Range(kMinSampleTeams, kMaxSampleTeams))->capture_default_str();
  bench->add_option("--large-games", options->largeGames, "Play only the first N games of its schedule (0: all)")
      ->check(CLI::Range(0, 100000))->capture_default_str();
  // The default is not captured for the help, since it is 0, a value this check refuses; the
  // description states its meaning instead.
  bench->add_option("--jobs", options->jobs, "Games of a week played at once (default: one per free core)")
      ->check(WholeNumber(1, kMaxJobs));
  bench->callback([&ctx, options] { ctx.result = CmdBench(*options); });
}

}  // namespace tolvane::cli
