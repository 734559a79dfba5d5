#pragma once
// The season rollover of career mode, run by the career tools window and by
// `tolvane-cli career`: the chosen steps in their fixed order on the current league.
//   1. the season into the encyclopedia, with the statistics as they stand;
//   2. the statistics reset, then every injury healed (99 weeks off);
//   3. every player one year older;
//   4. random retirements;
//   5. random free agency (a new pool of free agents);
//   6. random rookies, appended to the free agents.
// Each step is one unit, written whole or not at all: the reset with the healing of every
// team, the aging, the retirements, the free agency and the rookies each reach the disk in
// one commit; the encyclopedia's add is whole or undone (its file lies in the program folder).
// A step that fails stops the run: the steps before stay done and the later ones do not run.
//
// The steps done are recorded in the league folder (ROLLOVER.LOG), each in the unit of its
// step, as long as the run is not finished: a run stopped by a failure or a kill is resumed
// by the next run, which skips the steps the stopped one did (none is made twice: no season
// added to the encyclopedia twice, no player aged twice) and runs the rest of those chosen.
// Every step, the last one too, is recorded in its unit; the record goes once every step
// chosen by the stopped run and by this one is done and recorded, so a run stopped after
// its last step's files were in place is resumed as finished. One left from a season since
// played on (its count of game scores differs) is not taken.

#include <functional>
#include <string>
#include <vector>

#include "core/archive/encyclopedia_add.hpp"
#include "core/career/rookie_names.hpp"
#include "core/league/team_batch.hpp"

namespace tolvane {

struct CareerSteps {
  bool encyclopedia = false;
  bool resetStats = false;
  bool age = false;
  bool retire = false;
  int releasePercent = 0;  // 0: no free agency; 5 to 100 in steps of 5
  int rookies = 0;         // 0: none; 50 to 500 in steps of 50
};

// The encyclopedia's season add, given by whoever has one; it reports what failed. `place`
// tells where the add of a run cut short began and how to record where this one begins
// (see CareerEnc).
using EncyclopediaAppend =
    std::function<ToolReport(League& league, ToolProgress& progress, const CareerEncPlace& place)>;

// The record of a run not finished, in the league folder.
inline constexpr const char* kRolloverRecordFile = "ROLLOVER.LOG";

// The season add of the encyclopedia (CareerEnc) into the league's encyclopedia file:
// what the career tools window and `tolvane-cli career --encyclopedia` run.
EncyclopediaAppend CareerEncyclopediaAppend();

struct CareerOutcome {
  std::vector<std::string> changes;  // change lines of the steps written
  std::string failure;               // what stopped the run; empty when every step was done
  std::vector<std::string> skipped;  // steps chosen that a run cut short had done already
  bool ok() const { return failure.empty(); }
};

// The step names, as the window's choices read.
inline constexpr const char* kEncyclopediaStep = "Add Stats To Encyclopedia";
inline constexpr const char* kResetStep = "Reset Stats To Zero";

// Runs the chosen steps on the league's files (the random generator seeded from the clock
// unless its seed is fixed). The program's team slots keep what they hold; the split lines
// they read from the statistics file go with a reset, the free agents in memory are marked
// stale after free agency or rookies, and the main menu's panels are marked for a rebuild.
CareerOutcome RunCareerTools(League& league, Game& game, const CareerSteps& steps, const RookieNameLists& names,
                             ToolProgress& progress, const EncyclopediaAppend& encyclopedia = {});

// The report of a run, as the viewer shows it (kind "CAREER").
inline constexpr const char* kCareerReportKind = "CAREER";

}  // namespace tolvane
