#pragma once
// The season signature: a fixed-seed season of the sample league, played as the autoplay
// chain plays it, and a few shown games with their narration, reduced to one number. The
// number changes only when the engine's behaviour changes, so a run before and after a
// change of the code tells whether a single played yard, written byte or narrated word
// moved. `tolvane-cli bench` prints it with the time taken; a test pins it for a small run.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/season/sample_league.hpp"

namespace tolvane {

struct SignatureRunOptions {
  int Teams = kDefaultSampleTeams;               // the sample league's size
  std::uint64_t LeagueSeed = kDefaultSampleSeed;  // the seed the league is made from
  std::uint64_t GameSeed = 1;                     // the seed the games are played from
  int SeasonGames = 0;  // the first games of the schedule to play; 0 plays every one
  int ShownGames = 2;   // exhibition games shown with narration after the season
  int Jobs = 0;         // games of a week played at once; 0: one per free core
};

struct SignatureRun {
  std::uint64_t Signature = 0;  // over every league file and every narration line
  int SeasonGames = 0;          // schedule games played
  int ShownGames = 0;
  long NarrationLines = 0;
  double SeasonSeconds = 0;     // the schedule games alone, with their whole end of game
  double SeasonCpuSeconds = 0;  // the same, in user CPU time of this process
  double ShownSeconds = 0;
  // Every step that did not go as it should: a game that stopped, a file that could not be
  // saved. A run with failures has no trustworthy signature.
  std::vector<std::string> Failures;
};

// Makes the sample league in `programFolder` (which must be empty or missing), plays it and
// computes the signature. The folder is left with the league in it.
SignatureRun RunSignatureSeason(const std::filesystem::path& programFolder, const SignatureRunOptions& options);

struct ProgramState;

// One game of the two teams loaded in slots 1 and 2, both coached by the computer, from
// the opening kickoff to its end, nothing displayed. Throws when the game stops before its
// end or a step of it failed.
void PlayEngineGame(ProgramState& s);

struct GameTiming {
  double Ms = 0;     // wall-clock milliseconds per game
  double CpuMs = 0;  // user CPU milliseconds per game
};

// The engine alone: two teams of a two-team sample league made in `programFolder` play
// `games` games from `seed` with nothing displayed and nothing written at their end, each
// game from the teams as loaded. Times only the games.
GameTiming EngineAloneMsPerGame(const std::filesystem::path& programFolder, int games, std::uint64_t seed);

// The user CPU time this process has used so far, in seconds.
double UserCpuSeconds();

// FNV-1a, 64 bits: small, stable across platforms and runs.
class SignatureHash {
 public:
  void Add(std::string_view bytes);
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ULL;
};

// "0123456789abcdef": sixteen lower-case hex digits.
std::string SignatureText(std::uint64_t signature);

}  // namespace tolvane
