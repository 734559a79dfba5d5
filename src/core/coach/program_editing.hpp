#pragma once
// What the two coach-program editors change in a program, and the words they show: the
// lists of situations, platoons and adjustments in code order, the blocks behind each
// bar, the percentages a set of play weights comes to, the adjustment of one play or
// option in every situation, and the copy of one half of another team's program.

#include <array>
#include <string_view>
#include <vector>

#include "core/data/team_records.hpp"

namespace tolvane {

enum class ProgramSide { Offense, Defense };

inline constexpr int kOffensePlays = 8;   // "Draw" .. "Bomb"
inline constexpr int kDefensePlays = 5;   // "Basic" .. "Goal Line"
inline constexpr int kOffenseOptions = 6;  // one value for the whole program
inline constexpr int kDefenseOptions = 8;  // one value per situation

// The list entries, a list position being the code or class itself.
std::vector<std::string_view> DownClassLabels();
std::vector<std::string_view> ToGoClassLabels();
std::vector<std::string_view> FieldZoneLabels(ProgramSide side);
std::vector<std::string_view> TimeClassLabels();
// In class order; the defence's labels read the margin from its own side.
std::vector<std::string_view> ScoreClassLabels(ProgramSide side);
std::vector<std::string_view> PlatoonLabels(ProgramSide side);         // per-situation codes
std::vector<std::string_view> SpecialPlatoonLabels(ProgramSide side);  // 0 "No change" first
std::vector<std::string_view> SpecialPlayLabels(ProgramSide side);
std::vector<std::string_view> PlayLabels(ProgramSide side);
// Offence: "Motion" .. "Run Weak"; defence in the editor's order "Man Coverage", "Vary
// Depth", "Line Slants", "Blitz 1", "Blitz 2", "Blitz 3", "Key Runners", "Dbl Receivers".
std::vector<std::string_view> OptionLabels(ProgramSide side);

int PlayCount(ProgramSide side);
// The top of an editor's weight bar: 50 on offence, 100 on defence.
int PlayWeightLimit(ProgramSide side);

// The bytes behind the controls. `play` 0..7 or 0..4, `situation` 0..44, `special` 0..62.
Byte& PlayWeight(CoachProgramRecord& program, ProgramSide side, int play, int situation);
Byte& SituationPlatoon(CoachProgramRecord& program, ProgramSide side, int situation);
Byte& SpecialPlatoon(CoachProgramRecord& program, ProgramSide side, int special);
Byte& SpecialPlay(CoachProgramRecord& program, ProgramSide side, int special);
Byte& OffenseOption(CoachProgramRecord& program, int option);                 // 0..5
Byte& DefenseOption(CoachProgramRecord& program, int option, int situation);  // 1..8

// The percentage labels of one situation's weights. Offence: each weight's share
// truncated, and the run (first three) and pass totals rounded up at a half. Defence:
// each share rounded up at a half, no totals. A sum of 0 counts as 1.
struct WeightShares {
  std::vector<int> percents;
  int run = 0;
  int pass = 0;
};
WeightShares ShareOfWeights(ProgramSide side, const std::vector<int>& weights);

// The global adjustment buttons: `item` 1..8 names offensive plays 0..7; on defence 1..5
// the plays, 6..13 the option blocks in the editor's order. Adds `step` (+1 or -1) to
// that value in all 45 situations, kept within 0..100.
inline constexpr int kOffenseGlobalItems = 8;
inline constexpr int kDefenseGlobalItems = 13;
void AdjustAllSituations(CoachProgramRecord& program, ProgramSide side, int item, int step);

// Import: offence copies the weights and platoons of all situations, both special blocks
// and the six options; defence the weights, the spare block, the platoons, the eight
// option blocks and both special blocks. Nothing else of `to` changes.
void CopyProgramHalf(const CoachProgramRecord& from, CoachProgramRecord& to, ProgramSide side);

}  // namespace tolvane
