#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/cli/cli_context.hpp"

#include "core/data/text.hpp"
#include "core/game/engine_routines.hpp"
#include "core/season/game_pool.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/unattended_play.hpp"

namespace tolvane::cli {

namespace {

struct PlayOptions {
  bool all = false;
  std::optional<int> week;
  std::optional<int> games;
  std::optional<std::uint64_t> seed;
  std::optional<int> jobs;  // games of a week played at once; one per core unless given
};

// The first `count` unplayed games of the schedule, in schedule order.
std::vector<int> NextUnplayedGames(const ProgramState& state, int count) {
  std::vector<int> entries;
  for (int g = 1; g <= state.league.Schedule.size() && static_cast<int>(entries.size()) < count; ++g)
    if (state.league.Schedule[g].Status == ScheduleStatus::Unplayed) entries.push_back(g);
  return entries;
}

int MarkedGames(const ProgramState& state) {
  int marked = 0;
  for (const ScheduleGameRecord& game : state.league.Schedule) marked += game.Status == ScheduleStatus::Next;
  return marked;
}

// Games of the schedule still to play, marked or not.
int GamesToPlay(const ProgramState& state) {
  int left = 0;
  for (const ScheduleGameRecord& game : state.league.Schedule)
    left += game.Status == ScheduleStatus::Unplayed || game.Status == ScheduleStatus::Next;
  return left;
}

// "Played 3 games in 1.2 seconds".
std::string ClosingLine(int played, double seconds) {
  char line[80];
  std::snprintf(line, sizeof line, "Played %d game%s in %.1f seconds", played, played == 1 ? "" : "s", seconds);
  return line;
}

constexpr const char* kSeasonOverText = "Every game of the schedule has been played: the season is over.";

std::string TeamName(const ProgramState& state, int team) { return TerminalText(CityName(state, team)); }

// "Week 3: Riverton 17 @ Lakeport 24, game 12", from the entry, the game's final score and
// its number in the league's game scores (the number box takes).
std::string GameLine(const ProgramState& state, int entry) {
  const ScheduleGameRecord& game = state.league.Schedule[entry];
  const Situation& s = state.situation;
  const int number = state.stats.FinishedGameNumber;
  return "Week " + std::to_string(game.Week) + ": " + TeamName(state, game.VisitorTeam) + " " +
         std::to_string(s.ScoreBySlot[1]) + " @ " + TeamName(state, game.HomeTeam) + " " +
         std::to_string(s.ScoreBySlot[2]) + (number > 0 ? ", game " + std::to_string(number) : "");
}

// The schedule's last week with a game.
int LastScheduleWeek(const ProgramState& state) {
  int last = 0;
  for (const ScheduleGameRecord& game : state.league.Schedule) last = std::max(last, int(game.Week));
  return last;
}

// The engine's messages, after the progress line has been cleared from the terminal. The
// chain's closing report belongs with the games and counts on the standard output; that
// nothing was marked is followed by how to mark games.
class ClearingMessages : public Messages {
 public:
  ClearingMessages(Messages& inner, std::function<void()> clear) : inner_(inner), clear_(std::move(clear)) {}
  void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) override {
    clear_();
    if (text == kAllGamesPlayedText) {
      std::cout << text << "\n";
      return;
    }
    inner_.MessageBox(text, title, icon);
    if (text == kNoGamesMarkedText) std::cerr << "--all, --week W or --games N mark unplayed games to play.\n";
  }
  bool AskYesNo(const std::string& text, const std::string& title, bool silentAnswer) override {
    clear_();
    return inner_.AskYesNo(text, title, silentAnswer);
  }

 private:
  Messages& inner_;
  std::function<void()> clear_;
};

// Marks the games asked for and plays every marked game as the autoplay window's chain
// does, between computer coaches at the instant speed.
int CmdPlay(Context& ctx, const PlayOptions& options) {
  if (!ctx.Start(LeagueAccess::Write)) return kWorkFailed;
  ProgramState& state = *ctx.state;
  if (options.seed) {
    state.leagueRng.Seed(*options.seed);
    state.leagueRng.SetFixedSeed(true);
  }
  EngineRoutines routines;
  state.playRoutines = &routines;
  // For this run only; the preferences are not saved.
  state.setup.ComputerGameSpeed = GameSpeed::Instant;

  AutoplayChain chain(state);
  if (options.jobs) chain.SetJobs(*options.jobs);
  chain.Activate();
  if (state.league.Schedule.size() == 0) {
    std::cerr << "The league in " << state.setup.LeagueFolder.string()
              << " has no schedule; tolvane-cli schedule makes one.\n";
    return 1;
  }
  if (options.week && *options.week > LastScheduleWeek(state))
    return WrongCommandLine("play", "--week " + std::to_string(*options.week) + ": the schedule has weeks 1 to " +
                                        std::to_string(LastScheduleWeek(state)));
  if (GamesToPlay(state) == 0) {
    std::cout << kSeasonOverText << "\n" << ClosingLine(0, 0.0) << "\n";
    return 0;
  }
  if (options.all) {
    chain.SelectAll();
  } else if (options.week) {
    MarkGames(state, WeekGames(state, *options.week));
  } else if (options.games) {
    MarkGames(state, NextUnplayedGames(state, *options.games));
  }
  const int marked = MarkedGames(state);

  const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  const auto start = std::chrono::steady_clock::now();
  auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  int played = 0;
  bool failed = false;
  bool stopped = false;  // a game or a save that failed: the season is not over on disk
  bool progressShown = false;
  auto clearProgress = [&] {
    if (!progressShown) return;
    std::cout << "\r\033[K" << std::flush;
    progressShown = false;
  };
  ClearingMessages messages(*state.messages, clearProgress);
  state.messages = &messages;

  const AutoplayStep last = RunAutoplayChain(chain, state, [&](const AutoplayStep& step) {
    clearProgress();
    if (step.outcome == AutoplayOutcome::GamePlayed) {
      ++played;
      std::cout << GameLine(state, step.entry) << "\n";
    } else if (step.outcome == AutoplayOutcome::HandedOver) {
      const ScheduleGameRecord& game = state.league.Schedule[step.entry];
      std::cerr << "Week " << int(game.Week) << ": " << TeamName(state, game.VisitorTeam) << " @ "
                << TeamName(state, game.HomeTeam)
                << " has a human coach; it and the games after it stay marked for the autoplay window\n";
      failed = true;
    } else {
      failed = true;  // the engine has told why
      stopped = true;
    }
    if (!state.stats.FinishGameFailures.empty()) failed = true;
    if (step.outcome == AutoplayOutcome::GamePlayed && !state.stats.StepFailures.empty()) {
      const ScheduleGameRecord& game = state.league.Schedule[step.entry];
      for (const std::string& failure : state.stats.StepFailures)
        std::cerr << "Week " << int(game.Week) << ": " << TeamName(state, game.VisitorTeam) << " @ "
                  << TeamName(state, game.HomeTeam) << ": " << TerminalText(failure) << "\n";
      failed = true;
    }
    if (terminal && step.outcome == AutoplayOutcome::GamePlayed) {
      char progress[64];
      std::snprintf(progress, sizeof progress, "[%d/%d] %.1f s", played, marked, seconds());
      std::cout << progress;
      progressShown = true;
    }
    std::cout.flush();
  });
  clearProgress();
  state.messages = &ctx.messages;
  if (last.outcome == AutoplayOutcome::GamePlayed) failed = true;  // the chain was cut short

  if (played > 0 && !stopped && GamesToPlay(state) == 0) std::cout << kSeasonOverText << "\n";
  std::cout << ClosingLine(played, seconds()) << "\n";
  return failed ? 1 : 0;
}

}  // namespace

void AddPlayCommand(CLI::App& app, Context& ctx) {
  auto playOptions = std::make_shared<PlayOptions>();  // kept alive by the callback
  auto* play = app.add_subcommand(
      "play",
      "Play the marked games of the schedule between computer coaches, without display; "
      "--all, --week or --games mark unplayed games first");
  auto* all = play->add_flag("--all", playOptions->all, "Mark every unplayed game of the schedule");
  auto* week = play->add_option("--week", playOptions->week, "Mark the unplayed games of week W")
                   ->check(WholeNumber(1, 50));
  auto* games = play->add_option("--games", playOptions->games, "Mark the next N unplayed games of the schedule")
                    ->check(WholeNumber(1, 100000));
  all->excludes(week)->excludes(games);
  week->excludes(games);
  play->add_option("--seed", playOptions->seed, "Seed for repeatable games")->check(SeedNumber());
  play->add_option("--jobs", playOptions->jobs, "Games of a week played at once (default: one per free core)")
      ->check(WholeNumber(1, kMaxJobs));
  play->callback([&ctx, playOptions] { ctx.result = CmdPlay(ctx, *playOptions); });
}

}  // namespace tolvane::cli
