#pragma once
// The position codes as the coach reads them: the vocabulary of the team slots' codes and
// the defensive line-ups' fit table.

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

// Whether a defender of position `code` belongs at `place` of defensive line-up `lineup`
// (the table CheckDefenseSlotFit reads).
bool FitsDefenseSlot(int lineup, int place, CodeSet code);

}  // namespace tolvane::coach
