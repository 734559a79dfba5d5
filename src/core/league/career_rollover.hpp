#pragma once
// The season rollover of career mode, run by the career tools window and by
// `tolvane-cli career`: the chosen steps in their fixed order on the current league.
//   1. the season into the encyclopedia, with the statistics as they stand;
//   2. the statistics reset, then every injury healed (99 weeks off);
//   3. every player one year older;
//   4. random retirements;
//   5. random free agency (a new pool of free agents);
//   6. random rookies, appended to the free agents.
// A step that fails stops the run: aging, retirements, free agency and rookies are each
// written as one unit, whole or not at all, the steps before stay done and the later ones
// do not run.

#include <functional>
#include <string>
#include <vector>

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

// The encyclopedia's season add, given by whoever has one; it reports what failed.
using EncyclopediaAppend = std::function<ToolReport(League& league, ToolProgress& progress)>;

// The season add of the encyclopedia (CareerEnc) into the league's encyclopedia file:
// what the career tools window and `tolvane-cli career --encyclopedia` run.
EncyclopediaAppend CareerEncyclopediaAppend();

struct CareerOutcome {
  std::vector<std::string> changes;  // change lines of the steps written
  std::string failure;               // what stopped the run; empty when every step was done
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
