#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/cli/cli_context.hpp"
#include "app/cli/replay_players.hpp"
#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/rules.hpp"
#include "core/data/startup.hpp"
#include "core/game/engine_routines.hpp"
#include "core/season/league_rates.hpp"
#include "core/season/player_rates.hpp"
#include "core/season/sample_league.hpp"
#include "core/season/unattended_play.hpp"

namespace tolvane::cli {

namespace {

struct ReplayOptions {
  std::uint64_t seed = 1;
  int seeds = 1;
  bool current = false;
  bool players = false;  // also the table of the regulars, player by player
  int teams = kDefaultSampleTeams;
  std::uint64_t leagueSeed = kDefaultSampleSeed;
};

// A program folder of its own under the system's temporary folder, removed at the end,
// so a replay never touches the user's leagues.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("tolvane-replay-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The engine's messages but the chain's closing notice, which speaks to the autoplay
// window's user.
class ReplayMessages : public Messages {
 public:
  explicit ReplayMessages(Messages& inner) : inner_(inner) {}
  void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) override {
    if (text != kAllGamesPlayedText) inner_.MessageBox(text, title, icon);
  }
  bool AskYesNo(const std::string& text, const std::string& title, bool silentAnswer) override {
    return inner_.AskYesNo(text, title, silentAnswer);
  }

 private:
  Messages& inner_;
};

// Plays every unplayed game of a copy of the league with one game seed; returns the
// league's lines afterwards (and adds the season to `players` when given), or false when
// a game failed (the engine has told why).
bool ReplaySeason(Context& ctx, const ReplayOptions& options, std::uint64_t gameSeed, LeagueLines& lines, int& games,
                  PlayerReplayTally* players) {
  ScratchFolder scratch;
  auto owned = std::make_unique<ProgramState>();
  ProgramState& state = *owned;
  ReplayMessages messages(ctx.messages);
  state.messages = &messages;
  state.setup.ProgramFolder = scratch.path();
  if (const std::string problem = InstallShippedFiles(scratch.path()); !problem.empty()) {
    std::cerr << problem << "\n";
    return false;
  }
  if (RunStartupLoaders(state) != StartupOutcome::Ready) return false;

  if (options.current) {
    const fs::path from = ctx.state->setup.LeagueFolder;
    // A league's files lie side by side in its folder; a league kept in the program
    // folder itself brings nothing of the folders beside it.
    const fs::path to = scratch.path() / "League";
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), to / entry.path().filename());
    state.setup.LeagueFolder = to;
    LoadDivisions(state);
    LoadCities(state);
    LoadRules(state);
  } else {
    SampleLeagueOptions sample;
    sample.Teams = options.teams;
    sample.Seed = options.leagueSeed;
    MakeSampleLeague(state, state, sample);
  }

  EngineRoutines routines;
  state.playRoutines = &routines;
  state.setup.ComputerGameSpeed = GameSpeed::Instant;
  state.rng.Seed(gameSeed);
  state.rng.SetFixedSeed(true);
  AutoplayChain chain(state);
  chain.Activate();
  chain.SelectAll();
  bool failed = false;
  games = 0;
  const AutoplayStep last = RunAutoplayChain(chain, state, [&](const AutoplayStep& step) {
    if (step.outcome == AutoplayOutcome::GamePlayed) ++games;
    else failed = true;
    if (!state.stats.FinishGameFailures.empty()) failed = true;
  });
  if (last.outcome == AutoplayOutcome::GamePlayed) failed = true;  // the chain was cut short
  lines = SumLeagueLines(state);
  if (players && !failed) players->AddSeason(ReadPlayerLines(state));
  return !failed;
}

std::string Figure(const LeagueRateRow& row, const LeagueRates& rates) {
  char text[32];
  const double v = rates.*row.rate;
  std::snprintf(text, sizeof text, row.percent ? "%.1f" : "%.2f", row.percent ? 100 * v : v);
  return text;
}

std::string Cell(const std::string& text, int width) {
  return std::string(text.size() < static_cast<std::size_t>(width) ? width - text.size() : 0, ' ') + text;
}

int CmdReplayCheck(Context& ctx, const ReplayOptions& options) {
  if (!ctx.Start(LeagueAccess::View)) return kWorkFailed;
  if (options.current && NamedTeamCount(*ctx.state) == 0) {
    std::cerr << "The current league has no teams to replay.\n";
    return 1;
  }
  std::cout << (options.current ? "League: " + ctx.state->setup.LeagueFolder.string()
                                : "Sample league of " + std::to_string(options.teams) + " teams, seed " +
                                      std::to_string(options.leagueSeed))
            << "\n";

  std::vector<LeagueRates> simulated;
  LeagueLineTotals pooled;
  LeagueRates real;
  PlayerReplayTally players;
  for (int k = 0; k < options.seeds; ++k) {
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(k);
    LeagueLines lines;
    int games = 0;
    const bool played = ReplaySeason(ctx, options, seed, lines, games, options.players ? &players : nullptr);
    std::cout << "Seed " << seed << ": " << games << " game" << (games == 1 ? "" : "s") << " played\n";
    std::cout.flush();
    if (!played) {
      std::cerr << "The season of seed " << seed << " did not finish.\n";
      return 1;
    }
    simulated.push_back(RatesOf(lines.Season));
    real = RatesOf(lines.Real);
    AddTotals(pooled, lines.Season);
  }

  // One column per seed, then all seeds together, the real lines and the difference.
  constexpr int kName = 22, kColumn = 9;
  const bool several = simulated.size() > 1;
  const LeagueRates all = RatesOf(pooled);
  std::string header = std::string(kName, ' ');
  for (std::size_t k = 0; k < simulated.size() && several; ++k)
    header += Cell("Seed " + std::to_string(options.seed + k), kColumn);
  header += Cell("Replay", kColumn) + Cell("Real", kColumn) + Cell("Diff", kColumn);
  std::cout << header << "\n";
  for (const LeagueRateRow& row : LeagueRateRows()) {
    std::string line = row.name;
    line.resize(kName, ' ');
    for (std::size_t k = 0; k < simulated.size() && several; ++k) line += Cell(Figure(row, simulated[k]), kColumn);
    LeagueRates difference;
    difference.*row.rate = all.*row.rate - real.*row.rate;
    std::string diff = Figure(row, difference);
    if (diff[0] != '-') diff = "+" + diff;
    line += Cell(Figure(row, all), kColumn) + Cell(Figure(row, real), kColumn) + Cell(diff, kColumn);
    std::cout << line << "\n";
  }
  if (options.players) PrintPlayerReplay(std::cout, players.Report());
  return 0;
}

}  // namespace

void AddReplayCheckCommand(CLI::App& app, Context& ctx) {
  auto replayOptions = std::make_shared<ReplayOptions>();  // kept alive by the callback
  auto* replay = app.add_subcommand(
      "replay-check",
      "Play a season of a copy of a league and print its league-wide rates beside the real-life lines; "
      "the sample league by default");
  replay->add_option("--seed", replayOptions->seed, "Seed of the first season's games")->check(SeedNumber())->capture_default_str();
  replay->add_option("--seeds", replayOptions->seeds, "Seasons to play, with seeds counting up from --seed")
      ->check(WholeNumber(1, 100))
      ->capture_default_str();
  replay->add_flag("--players", replayOptions->players,
                   "Also print every regular's real and replayed rates, how many lie within one and two "
                   "standard deviations of the replays, the slope of replayed on real and the players furthest off");
  auto* current = replay->add_flag("--current", replayOptions->current,
                                   "Replay the unplayed games of a copy of the current league");
  replay->add_option("--teams", replayOptions->teams, "Teams of the sample league")
      ->check(WholeNumber(kMinSampleTeams, kMaxSampleTeams))
      ->capture_default_str()
      ->excludes(current);
  replay->add_option("--league-seed", replayOptions->leagueSeed, "Seed that makes the sample league")->check(SeedNumber())
      ->capture_default_str()
      ->excludes(current);
  replay->callback([&ctx, replayOptions] { ctx.result = CmdReplayCheck(ctx, *replayOptions); });
}

}  // namespace tolvane::cli
