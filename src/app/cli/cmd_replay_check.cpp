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
#include "core/season/game_pool.hpp"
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
  int jobs = 0;  // 0: one per core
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

// One replayed season: the league's lines afterwards, the games played, the regulars' lines
// when asked for, and what the engine told, held until the seasons beside it are done.
struct ReplayedSeason {
  bool played = false;  // every game played and saved
  LeagueLines lines;
  int games = 0;
  std::vector<PlayerLines> players;
  SilentMessages told;
};

// Plays every unplayed game of a copy of the league with one game seed, in a scratch
// folder of its own and a state of its own, `jobs` games at once; false in `played` when a
// game failed (the engine has told why, in `told`). Seasons run side by side: this touches
// nothing shared but what it reads of the command's own state.
void ReplaySeason(const Context& ctx, const ReplayOptions& options, std::uint64_t gameSeed, int jobs,
                  ReplayedSeason& season) {
  ScratchFolder scratch;
  auto owned = std::make_unique<ProgramState>();
  ProgramState& state = *owned;
  ReplayMessages messages(season.told);
  state.messages = &messages;
  state.setup.ProgramFolder = scratch.path();
  if (const std::string problem = InstallShippedFiles(scratch.path()); !problem.empty()) {
    messages.MessageBox(problem, "Replay", MessageIcon::Exclamation);
    return;
  }
  if (RunStartupLoaders(state) != StartupOutcome::Ready) return;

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
  state.leagueRng.Seed(gameSeed);
  state.leagueRng.SetFixedSeed(true);
  AutoplayChain chain(state);
  chain.SetJobs(jobs);
  chain.Activate();
  chain.SelectAll();
  bool failed = false;
  int& games = season.games;
  games = 0;
  const AutoplayStep last = RunAutoplayChain(chain, state, [&](const AutoplayStep& step) {
    if (step.outcome == AutoplayOutcome::GamePlayed) ++games;
    else failed = true;
    if (!state.stats.FinishGameFailures.empty()) failed = true;
  });
  if (last.outcome == AutoplayOutcome::GamePlayed) failed = true;  // the chain was cut short
  season.lines = SumLeagueLines(state);
  if (options.players && !failed) season.players = ReadPlayerLines(state);
  season.played = !failed;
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

  // The seasons side by side, each in its own scratch league; the jobs are shared out
  // among the seasons played at once, and each season's figures come out the same
  // whatever its share. They are told in the order of their seeds.
  const int jobs = options.jobs > 0 ? options.jobs : AllCoresJobs();
  const int together = std::min(jobs, options.seeds);
  std::vector<ReplayedSeason> seasons(static_cast<std::size_t>(options.seeds));
  {
    GamePool pool(together);
    pool.Run(options.seeds, [&](int k, int) {
      ReplaySeason(ctx, options, options.seed + static_cast<std::uint64_t>(k), std::max(1, jobs / together),
                   seasons[static_cast<std::size_t>(k)]);
    });
  }

  std::vector<LeagueRates> simulated;
  LeagueLineTotals pooled;
  LeagueRates real;
  PlayerReplayTally players;
  for (int k = 0; k < options.seeds; ++k) {
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(k);
    const ReplayedSeason& season = seasons[static_cast<std::size_t>(k)];
    for (const SilentMessages::Shown& told : season.told.shown) ctx.messages.MessageBox(told.text, told.title, told.icon);
    std::cout << "Seed " << seed << ": " << season.games << " game" << (season.games == 1 ? "" : "s") << " played\n";
    std::cout.flush();
    if (!season.played) {
      std::cerr << "The season of seed " << seed << " did not finish.\n";
      return 1;
    }
    simulated.push_back(RatesOf(season.lines.Season));
    real = RatesOf(season.lines.Real);
    AddTotals(pooled, season.lines.Season);
    if (options.players) players.AddSeason(season.players);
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
  replay->add_option("--jobs", replayOptions->jobs, "Games played at once, shared among the seasons (default: one per free core)")
      ->check(WholeNumber(1, kMaxJobs));
  replay->callback([&ctx, replayOptions] { ctx.result = CmdReplayCheck(ctx, *replayOptions); });
}

}  // namespace tolvane::cli
