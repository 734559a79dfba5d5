#include "core/data/state.hpp"

#include <atomic>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "core/data/files.hpp"

namespace tolvane {

namespace {

std::atomic<long> stepFailures{0};

}  // namespace

long RecordedStepFailures() { return stepFailures.load(); }

void RecordStepFailure(Game& game, std::string_view step, std::string_view what) {
  const Situation& s = game.situation;
  const int seconds = static_cast<int>(s.QuarterClock);
  const std::string clock = std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") +
                            std::to_string(seconds % 60);
  game.stats.StepFailures.push_back("Quarter " + std::to_string(s.Quarter) + ", " + clock + ", " +
                                    std::string(PlayPhaseWord(s.PlayCallMode)) + ": " + std::string(step) + ": " +
                                    std::string(what));
  ++stepFailures;
}

void RecordStartupProblem(League& league, const fs::path& file, std::string_view reason) {
  StartupProblem problem{file.string(), std::string(reason)};
  for (const StartupProblem& known : league.startupProblems)
    if (known == problem) return;
  league.startupProblems.push_back(std::move(problem));
}

fs::path League::LeagueFile(std::string_view name) const { return FindFile(setup.LeagueFolder, name); }

fs::path League::ProgramFile(std::string_view name) const { return FindFile(setup.ProgramFolder, name); }

namespace {

// Parts of which every member has an initialiser of its own. Default-initialised, each is
// what Part{} makes of it, without the whole part being cleared first: the narration's ten
// kilobytes are nearly all texts and tables whose initialisers set them anyway.
template <class Part>
constexpr bool kSetByItsInitialisers = std::is_same_v<Part, NarrationState>;

}  // namespace

// Every part of a game starts again from its own initialisers. The binding names every
// part, so a part added to Game stops the build here until it is made new too.
void RenewGameKeepingTeams(Game& game) {
  [[maybe_unused]] auto& [teamSlots, situation, calls, lastPlay, switches, stats, flow, weather, statLists, box,
                          narration, odds, run, rng, narrationRng] = game;
  // A part whose building cannot throw is made again where it stands, with the initialisers
  // a new part is given (Part{}): no second part is built beside it, copied over it and
  // taken apart, and none is left taken apart. One that might throw (a text set to a
  // word) is built beside it first.
  auto renew = [](auto&... parts) {
    auto remake = [](auto& part) {
      using Part = std::remove_reference_t<decltype(part)>;
      if constexpr (kSetByItsInitialisers<Part>) {
        static_assert(std::is_nothrow_default_constructible_v<Part>);
        std::destroy_at(&part);
        ::new (static_cast<void*>(&part)) Part;
      } else if constexpr (noexcept(Part{})) {
        std::destroy_at(&part);
        ::new (static_cast<void*>(&part)) Part{};
      } else {
        part = Part{};
      }
    };
    (remake(parts), ...);
  };
  renew(situation, calls, lastPlay, switches, stats, flow, weather, statLists, box, narration, odds, run);
}

GameSeed DrawGameSeed(Random& leagueRng) {
  GameSeed seed;
  seed.draw = leagueRng.SeedDraw();
  seed.fixed = leagueRng.FixedSeed();
  return seed;
}

void SeedGameGenerators(const GameSeed& seed, Game& game) {
  game.rng.Seed(seed.draw);
  game.rng.SetFixedSeed(seed.fixed);
  game.narrationRng.Seed(game.rng.SeedDraw());
  game.narrationRng.SetFixedSeed(seed.fixed);
}

void StartGameGenerators(Random& leagueRng, Game& game) {
  // The game's generators are seeded here at every start and are not made new with the
  // game (RenewGameKeepingTeams), which would seed them from the clock for nothing.
  SeedGameGenerators(DrawGameSeed(leagueRng), game);
}

void RenewGameForLoad(Game& game) {
  RenewGameKeepingTeams(game);
  MakeSlotsNewForLoad(game.teamSlots);
}

void ProgramState::NewGame() {
  DropGame();
  StartGameGenerators(leagueRng, *this);
}

namespace {

// The game made new, the link's mark kept: it is the link's, not the game's.
void RenewGameKeepingLink(Game& game) {
  const bool linkedHost = game.switches.InternetHost;
  RenewGameKeepingTeams(game);
  game.switches.InternetHost = linkedHost;
}

}  // namespace

void ProgramState::NewGameForLoad() {
  RenewGameKeepingLink(*this);
  MakeSlotsNewForLoad(teamSlots);
  StartGameGenerators(leagueRng, *this);
}

void ProgramState::DropGame() {
  RenewGameKeepingLink(*this);
  MakeSlotsNew(teamSlots);
}

}  // namespace tolvane
