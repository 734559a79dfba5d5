#pragma once
// The league's rules: the RULES text file and the rule record of RULES2001 in the
// league folder.

#include "core/data/state.hpp"

namespace tolvane {

inline constexpr std::size_t kShortRulesFile = 1000;  // a RULES2001 below this predates the usage levels

// Reads the rules with their defaults and repairs and writes them back. It also loads
// team 1 into a game of its own and saves it, which converts a team of the older layout
// (and, with it, the free-agent file); the game in progress and its slots are not touched.
// File errors are ignored: what cannot be read keeps its value and is then repaired. A
// game plays under the rules it started with: callers read them only outside a game.
void LoadRules(League& league);

// How the rules file spells a yes/no rule.
inline const char* YesNoWord(bool yes) { return yes ? "YES" : "NO"; }

// Writes RULES (four lines) and record 1 of RULES2001. Throws FileError.
void SaveRules(const League& state);

}  // namespace tolvane
