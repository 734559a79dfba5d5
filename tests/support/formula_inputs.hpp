#pragma once
// What the play formulas and the computer coach's calls read: the game, and of the league
// the rules, the phrase table and the generator. Their tests build this instead of the
// whole program state.

#include "core/data/state.hpp"

namespace tolvane::test {

struct FormulaInputs : Game {
  RulesState rules;
  PhraseTable phrases;
  Random rng;
};

}  // namespace tolvane::test
