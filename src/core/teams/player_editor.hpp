#pragma once
// The player editor's values (form MODIFYPLAYER): one player's identity, salary, age,
// current injury, positions, ratings and one statistics line, held as the texts of the
// editor's boxes. Filled from a player of a team slot, checked in a fixed order (the last
// failing check is the one told), stored back into the slot in memory, and scaled by the
// projection tools. The roster screen saves the team.

#include <array>
#include <string>
#include <variant>

#include "core/data/random.hpp"
#include "core/data/slots.hpp"

namespace tolvane {

// The boxes of "General Information" and "Ratings".
enum class PlayerField {
  FullName,
  ShortName,
  Salary,
  Age,
  Injury,
  Games,
  Offense,
  Defense,
  Special,
  RunBlock,
  PassBlock,
  RunDefense,
  PassDefense,
  PassRush,
  Durability,
  RushingStyle,
  Breakaway,
  ShortYardage,
  KickoffDistance,
  KickReturnAdjust,
};
inline constexpr int kPlayerFieldCount = 20;
// The box's caption ("Full Name", "Run Block", ...).
const char* PlayerFieldLabel(PlayerField field);

// One box of the statistics line.
struct EditorStatField {
  const char* name;   // the record field's name ("RushAttempts"), also the box's name
  const char* label;  // group and column ("Rushing Att")
  std::variant<Byte StatLineRecord::*, Integer StatLineRecord::*> member;
  bool showsZero;  // "FF" and "RAC" show 0; every other box is blank at 0
};
inline constexpr int kEditorStatCount = 61;
extern const std::array<EditorStatField, kEditorStatCount> kEditorStatFields;

// The groups of the statistics line, in the window's order: caption, column heads, and
// the number of boxes (kEditorStatFields in the same order).
struct EditorStatGroup {
  const char* caption;
  const char* heads;
  int count;
};
inline constexpr int kEditorStatGroups = 10;
extern const std::array<EditorStatGroup, kEditorStatGroups> kEditorStatGroupTable;
// The place of a statistics box by its record field's name; -1 when there is none.
int EditorStatIndex(std::string_view name);

struct PlayerEditorValues {
  std::array<std::string, kPlayerFieldCount> fields;
  std::array<std::string, kEditorStatCount> stats;

  std::string& operator[](PlayerField f) { return fields[static_cast<int>(f)]; }
  const std::string& operator[](PlayerField f) const { return fields[static_cast<int>(f)]; }
  std::string& Stat(std::string_view name) { return stats[EditorStatIndex(name)]; }
  const std::string& Stat(std::string_view name) const { return stats[EditorStatIndex(name)]; }
  bool operator==(const PlayerEditorValues&) const = default;
};

// The boxes filled from player `player` of `slot` and his line of `kind` (real life or
// league season).
PlayerEditorValues LoadEditorValues(const SlotState& ts, int slot, int player, StatKind kind);
// The boxes of a player about to be created: durability 4, kick-return adjustment 0,
// kickoff distance 55, style "O", breakaway and short yardage 1, age 0, salary 100,
// current injury 0, every other box blank.
PlayerEditorValues NewPlayerValues();

// Runs the editor's checks in their fixed order on `values`, making its silent corrections
// in place (blocking ratings, defensive ratings, a blank salary). The message of the last
// failing check, or empty when the values may be stored. A value that does not fit its
// field (a byte outside 0..255, a 16-bit value out of its range) is refused with a message
// naming the box, as the first check.
std::string CheckEditorValues(PlayerEditorValues& values);

// The entry a new player of `slot` (team `team`) goes into: the lowest entry 1..75 that is
// not the team's (released, erased or past the loaded entries), or 0 when every entry is
// the team's. The slot's player count grows when the entry lies past it. The entry is made
// clean: both statistics lines, splits, extras and depth ranks empty, no line-up place or
// job, usage levels "real life", active, the team's number.
int TakeNewPlayerEntry(SlotState& ts, int slot, int team);

// Stores checked `values` into entry `player` of `slot`, the statistics into the line of
// `kind`. Names and positions are cut to their widths; a salary out of 0..32000 stores 0;
// an age out of 0..99 and a negative injury keep what was stored.
void StoreEditorValues(SlotState& ts, int slot, int player, StatKind kind, const PlayerEditorValues& values);

// ---- projection tools --------------------------------------------------------------------
// The rows "Rushing", "Receiving", "Passing", "Kick Returns", "Punt Returns", "Defense".
inline constexpr int kProjectionRows = 6;
const char* ProjectionRowLabel(int row);
// Scales row `row`'s group of the statistics boxes by `factor` (1.1 for "+", 0.9 for "-"):
// the count half up, every other box with a fresh draw of `rng`, then the fumbles follow
// the touches.
void ProjectStatistics(PlayerEditorValues& values, int row, double factor, Random& rng);

}  // namespace tolvane
