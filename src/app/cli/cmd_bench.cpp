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
#include "core/season/season_signature.hpp"

namespace tolvane::cli {

namespace {

struct BenchOptions {
  std::uint64_t seed = 1;
  int teams = kDefaultSampleTeams;
  int games = 0;
  int shown = 2;
  int engineGames = 20;
};

// A fresh folder under the system's temporary folder, removed again at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("tolvane-bench-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The season signature of the sample league, then the speed figures, one line each.
int CmdBench(const BenchOptions& options) {
  SignatureRunOptions run;
  run.Teams = options.teams;
  run.GameSeed = options.seed;
  run.SeasonGames = options.games;
  run.ShownGames = options.shown;
  SignatureRun result;
  {
    ScratchFolder folder;
    result = RunSignatureSeason(folder.path() / "program", run);
  }
  for (const std::string& failure : result.Failures) std::cerr << TerminalText(failure) << "\n";
  std::cout << "Signature: " << SignatureText(result.Signature) << "\n";
  std::cout << "Season: " << result.SeasonGames << " games of " << options.teams << " teams in "
            << Fixed(result.SeasonSeconds, 2) << " s";
  if (result.SeasonGames > 0) std::cout << " (" << Fixed(result.SeasonSeconds * 1000 / result.SeasonGames, 1) << " ms/game)";
  std::cout << "\n";
  std::cout << "Shown: " << result.ShownGames << " games, " << result.NarrationLines << " narration lines in "
            << Fixed(result.ShownSeconds, 2) << " s\n";
  if (options.engineGames > 0) {
    ScratchFolder folder;
    const double ms = EngineAloneMsPerGame(folder.path() / "program", options.engineGames, options.seed);
    std::cout << "Engine alone: " << options.engineGames << " games, " << Fixed(ms, 1) << " ms/game\n";
  }
  return result.Failures.empty() ? 0 : 1;
}

}  // namespace

void AddBenchCommand(CLI::App& app, Context& ctx) {
  auto options = std::make_shared<BenchOptions>();  // kept alive by the callback
  auto* bench = app.add_subcommand(
      "bench",
      "Play a fixed-seed season of a new sample league in a temporary folder, then a few shown games, and print "
      "the signature of every league file and narration line with the time taken");
  bench->add_option("--seed", options->seed, "Seed the games are played from")->capture_default_str();
  bench->add_option("--teams", options->teams, "Teams of the sample league")
      ->check(CLI::Range(kMinSampleTeams, kMaxSampleTeams))->capture_default_str();
  bench->add_option("--games", options->games, "Play only the first N games of the schedule (0: all)")
      ->check(CLI::Range(0, 100000))->capture_default_str();
  bench->add_option("--shown", options->shown, "Shown games with narration after the season")
      ->check(CLI::Range(0, 100))->capture_default_str();
  bench->add_option("--engine-games", options->engineGames, "Games of the engine alone to time (0: none)")
      ->check(CLI::Range(0, 100000))->capture_default_str();
  bench->callback([&ctx, options] { ctx.result = CmdBench(*options); });
}

}  // namespace tolvane::cli
