#pragma once
// The league tools: league-wide jobs over every named team of the current league folder,
// each loading the team into slot 1 of a game of its own, changing it and saving it. The
// league-tools window runs the checked jobs of one of its three groups; the career
// rollover calls ResetStats and WeeksOff(99) directly. Every job carries on past a team
// that fails and returns what failed.

#include <string>

#include "core/league/team_batch.hpp"

namespace tolvane {

// Every record-book entry zeroed and blanked.
ToolReport ResetRecords(League& state);

// Every player rests `weeks` (0..255) games off his injury. Teams of the 1955 season also
// get their defenders' floor ratings.
ToolReport WeeksOff(League& state, long weeks, ToolProgress& progress);
// The number of weeks a text of the weeks box means: its leading number, rounded, at
// most 255, 0 for none or a negative one.
long WeeksOffValue(const std::string& text);

ToolReport ResetUsage(League& state, ToolProgress& progress);   // real-life usage for all
ToolReport ResetActive(League& state, ToolProgress& progress);  // every player active
// Line-ups and kicking and return jobs built afresh; teams of fewer than 30 players are
// left as they are.
ToolReport ResetAutofill(League& state, ToolProgress& progress);
// Default coach programs; teams of fewer than 30 players are left as they are.
ToolReport ResetCoaches(League& state, ToolProgress& progress);
ToolReport ResetDepthCharts(League& state, ToolProgress& progress);
// Default salaries for every rostered player, and for each free agent without one (at
// the salary level of the last team handled when he has no real-life season of his own).
ToolReport ResetSalary(League& state, ToolProgress& progress);
// A free agent's salary, at the salary level of his own real-life season.
Long AgentSalary(const PlayerRecord& agent, const StatLineRecord& realLine);

// Every player of every named team into the free agents (AGENTS), leaving each team with
// its name, records and coach program and an empty roster; the draft files go. The free
// agents in memory are dropped.
ToolReport ReleasePlayers(League& state, ToolProgress& progress);
// Every named team removed: rosters, team files, scores, schedule and draft files
// deleted and the directory blanked. Free agents, record book, rules, bracket, ticker and
// box files stay. The free agents in memory are dropped.
ToolReport EraseTeams(League& state, ToolProgress& progress);

// Every halted-game file ("*.HAL*") of the league folder deleted.
ToolReport DeleteHaltedGames(League& state);

// ---- The three commands of the league-tools window ----

inline constexpr int kMinTeamForDefaults = 30;  // players a team needs for auto-fill and coaches

struct StatisticsTasks {
  bool resetStats = false;
  bool resetRecords = false;
  std::string weeksOff = "0";  // the weeks box as typed
};
struct RosterTasks {
  bool salaries = false;
  bool active = false;
  bool usage = false;
  bool autofill = false;
  bool coaches = false;
  bool depthCharts = false;
};
struct DraftTasks {
  bool releasePlayers = false;
  bool eraseTeams = false;
};

// The confirmation each command asks first.
std::string StatisticsTasksQuestion(const League& state);
std::string RosterTasksQuestion(const League& state);
std::string DraftTasksQuestion(const League& state);

// The checked jobs in their fixed order on the league's files; the statistics command
// always deletes the halted games as well. Each marks the main menu's panels for a
// rebuild (a switch of `game`). What `game`'s slots hold of the teams changed is dropped
// where its source is gone: the split lines of the deleted statistics file after a reset
// of the statistics, every team after the draft jobs.
ToolReport RunStatisticsTasks(League& league, Game& game, const StatisticsTasks& tasks, ToolProgress& progress);
ToolReport RunRosterTasks(League& league, Game& game, const RosterTasks& tasks, ToolProgress& progress);
ToolReport RunDraftTasks(League& league, Game& game, const DraftTasks& tasks, ToolProgress& progress);

}  // namespace tolvane
