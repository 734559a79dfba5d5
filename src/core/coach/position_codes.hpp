#pragma once
// The position codes as the coach reads them: the vocabulary of the team slots' codes and
// the defensive line-ups' fit table.

#include <span>

#include "core/data/position_codes.hpp"

namespace tolvane::coach {

using positions::CodeOf;
using positions::CodeOfField;
using positions::Codes;
using positions::CodeSet;
using positions::In;
using positions::kBlank;
using positions::kCodeWords;

// The backs and the passers, each with the players listed at two positions that include it.
constexpr CodeSet kBacks = Codes({"RB", "RB-WR", "QB-RB"});
constexpr CodeSet kQuarterbacks = Codes({"QB", "QB-RB", "QB-WR"});

// The codes of the defenders who belong at each place of defensive line-up `lineup` (1-7),
// by place number (1-11; the table CheckDefenseSlotFit reads): one of position `code`
// belongs at `place` when In(code, DefenseSlotCodes(lineup)[place]).
std::span<const CodeSet> DefenseSlotCodes(int lineup);

}  // namespace tolvane::coach
