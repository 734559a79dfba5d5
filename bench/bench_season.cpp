// A season of the sample league (32 teams) and one of the largest sample league (192
// teams) played as the autoplay chain plays it: games a second and milliseconds per game
// with the whole end of game (schedule, season lines, record book, standings, game scores,
// team files and box files); and the engine alone, two teams playing game after game with
// nothing written.
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

#include "core/game/engine_routines.hpp"
#include "core/game/game_start.hpp"
#include "core/season/season_signature.hpp"
#include "core/season/unattended_play.hpp"
#include "support/sample_league.hpp"

namespace {

using namespace tolvane;

// The real routines, counting every play they run (the games of a week play at once).
class CountingRoutines : public EngineRoutines {
 public:
  void RunPlay(ProgramState& state) override {
    ++plays;
    EngineRoutines::RunPlay(state);
  }
  void RunKickoff(ProgramState& state) override {
    ++plays;
    EngineRoutines::RunKickoff(state);
  }
  void RunPunt(ProgramState& state) override {
    ++plays;
    EngineRoutines::RunPunt(state);
  }
  void RunFieldGoal(ProgramState& state) override {
    ++plays;
    EngineRoutines::RunFieldGoal(state);
  }
  void RunExtraPointTry(ProgramState& state) override {
    ++plays;
    EngineRoutines::RunExtraPointTry(state);
  }
  std::atomic<long> plays{0};
};

// The game ends without its end-of-game processing: nothing is written, and the two teams
// stay loaded for the next game.
class EngineOnly : public CountingRoutines {
 public:
  void FinishGame(ProgramState& state) override { state.switches.GameDoneProcessed = true; }
};

// Games a second, plays a second and the wall-clock time per game.
void CountGames(benchmark::State& st, long games, long plays) {
  st.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  st.counters["plays"] = benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
  // Inverted, the rate in games a second is the time a game takes (shown as "4.1ms").
  st.counters["per_game"] =
      benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FullSeason(benchmark::State& st, int teams) {
  long games = 0;
  long plays = 0;
  for (auto _ : st) {
    st.PauseTiming();
    test::SampleLeague league(teams, 1);
    ProgramState& s = *league.state;
    CountingRoutines routines;
    s.playRoutines = &routines;
    s.setup.ComputerGameSpeed = GameSpeed::Instant;
    s.leagueRng.Seed(7);
    s.leagueRng.SetFixedSeed(true);
    AutoplayChain chain(s);
    chain.Activate();
    chain.SelectAll();
    st.ResumeTiming();
    RunAutoplayChain(chain, s, [&](const AutoplayStep& step) {
      if (step.outcome == AutoplayOutcome::GamePlayed) ++games;
    });
    plays += routines.plays.load();
  }
  CountGames(st, games, plays);
}

void FullSeasonOfTheSampleLeague(benchmark::State& st) { FullSeason(st, kDefaultSampleTeams); }
BENCHMARK(FullSeasonOfTheSampleLeague)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void FullSeasonOfTheLargestLeague(benchmark::State& st) { FullSeason(st, kMaxSampleTeams); }
BENCHMARK(FullSeasonOfTheLargestLeague)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void PlaysOfTheEngineAlone(benchmark::State& st) {
  test::SampleLeague league(2, 1);
  ProgramState& s = *league.state;
  EngineOnly routines;
  s.playRoutines = &routines;
  s.setup.ComputerGameSpeed = GameSpeed::Instant;
  s.leagueRng.Seed(7);
  s.leagueRng.SetFixedSeed(true);
  s.switches.GameInProgress = true;
  s.switches.GameType = GameKind::League;
  test::LoadLeagueTeam(s, 1, 1);
  test::LoadLeagueTeam(s, 2, 2);
  // Every game from the teams as loaded: without the end of game nobody heals, and kept
  // teams would wear out game after game.
  const auto loaded = std::make_unique<const SlotState>(s.teamSlots);
  long games = 0;
  for (auto _ : st) {
    st.PauseTiming();
    s.teamSlots = *loaded;
    st.ResumeTiming();
    PlayEngineGame(s);
    ++games;
  }
  CountGames(st, games, routines.plays.load());
}
BENCHMARK(PlaysOfTheEngineAlone)->Unit(benchmark::kMillisecond);

}  // namespace
