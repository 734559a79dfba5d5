#pragma once
// A program state of its own for tools that load teams and run formulas without touching
// the state of the running program: the preferences, league tables and rules are copied,
// everything a game or a team slot holds starts empty.

#include <memory>

#include "core/data/state.hpp"

namespace tolvane {

inline std::unique_ptr<ProgramState> ScratchStateFor(const League& program) {
  auto scratch = std::make_unique<ProgramState>();
  scratch->setup = program.setup;
  scratch->league = program.league;
  scratch->rules = program.rules;
  return scratch;
}

}  // namespace tolvane
