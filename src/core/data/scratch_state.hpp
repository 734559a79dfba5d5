#pragma once
// A state of its own for tools that load teams and run formulas without touching the
// state of the running program: the preferences, league tables and rules are copied,
// everything else starts empty. Loading a team sets the league's season length, so such a
// tool loads into the copy, never into the program's league.

#include <memory>

#include "core/data/state.hpp"

namespace tolvane {

// What a scratch league takes from the program's: the preferences, league tables and rules.
inline void CopyLeagueSettings(const League& program, League& scratch) {
  scratch.setup = program.setup;
  scratch.league = program.league;
  scratch.rules = program.rules;
}

// The league a tool loads teams with: the preferences, league tables and rules copied;
// the teams go into a Game of the tool's own.
inline std::unique_ptr<League> ScratchLeagueFor(const League& program) {
  auto scratch = std::make_unique<League>();
  CopyLeagueSettings(program, *scratch);
  return scratch;
}

// The same copy with an empty game and silent ports, for a board that plays through them.
inline std::unique_ptr<ProgramState> ScratchStateFor(const League& program) {
  auto scratch = std::make_unique<ProgramState>();
  CopyLeagueSettings(program, *scratch);
  return scratch;
}

}  // namespace tolvane
