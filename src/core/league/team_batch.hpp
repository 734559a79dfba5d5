#pragma once
// What the league-wide tools share: progress reported through a small interface, the
// failures of a run collected instead of stopping it, and the walk over every named team
// of the league.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

// Told after each step of a long tool; the windows show a bar, the command line a line.
class ToolProgress {
 public:
  virtual ~ToolProgress() = default;
  // `done` of `total` steps of `task` are finished.
  virtual void Step(std::string_view task, int done, int total) = 0;
};

class SilentProgress : public ToolProgress {
 public:
  void Step(std::string_view, int, int) override {}
};

// What went wrong during a tool that carried on with its next step.
struct ToolReport {
  std::vector<std::string> failures;
  bool ok() const { return failures.empty(); }
  void Add(const ToolReport& other) { failures.insert(failures.end(), other.failures.begin(), other.failures.end()); }
};

// Team numbers 1..192 with a name in the team directory.
std::vector<int> NamedTeams(const League& state);

// Loads each named team into slot 1 of a game of the walk's own, outside any game in
// progress (the split lines of the team loaded before emptied first), lets `change`
// alter it and saves it when `change` returns true. A team that cannot be loaded or
// saved is recorded in `report` and the walk goes on with the next. The program's own
// team slots are not touched.
void ForEachNamedTeam(League& league, std::string_view task, ToolProgress& progress, ToolReport& report,
                      const std::function<bool(League& league, Game& game, int team)>& change);

// Removes a file of the league folder, whatever the case of its name, with the open
// transaction when there is one; a missing one is no failure, one that stays is recorded.
void RemoveLeagueFile(const League& state, std::string_view name, ToolReport& report);

}  // namespace tolvane
