#pragma once
// The league's rules: the RULES text file and the rule record of RULES2001 in the
// league folder.

#include "core/data/state.hpp"

namespace tolvane {

inline constexpr std::size_t kShortRulesFile = 1000;  // a RULES2001 below this predates the usage levels

// Reads the rules with their defaults and repairs and writes them back. It also loads
// team 1 into slot 1 and saves it, which converts a team of the older layout (and, with
// it, the free-agent file). File errors are ignored: what cannot be read keeps its value
// and is then repaired. Does nothing while a game is in progress.
void LoadRules(ProgramState& state);

// Writes RULES (four lines) and record 1 of RULES2001. Throws FileError.
void SaveRules(const League& state);

}  // namespace tolvane
