#pragma once
// The loop draft's free-agent lists: the available agents of one of 21 position groups,
// each with a value that only orders the list, sorted alphabetically, by value, by salary
// or by age, each row the agent's real-life figures in fixed columns under a header line.
// The same lists, group after group, make the free-agent report.

#include <string>
#include <vector>

#include "core/data/agents_state.hpp"
#include "core/data/player_records.hpp"

namespace tolvane {

inline constexpr int kLoopDraftGroups = 21;
inline constexpr int kLoopDraftReportGroups = 17;  // "Show All Positions" reports groups 1..17

// The row texts of "Draft List", group 1 "Quarterbacks" .. 21 "All Players".
const std::string& LoopDraftGroupName(int group);
// The row texts of "Sort List By": 1 "Alphabetical", 2 "Rating/Value", 3 "Salary", 4 "Age".
const std::string& LoopDraftSortName(int sort);

// Whether an agent belongs to a group, by his position codes or specialist marks.
bool InLoopDraftGroup(const PlayerRecord& agent, int group);
// The value that orders group `group`, from the agent's real-life line.
long LoopDraftValue(const PlayerRecord& agent, const StatLineRecord& realLine, int group);

// The row text of an agent in group `group`: name and age, his specialist tags, the
// group's columns, and with the salary cap his salary.
std::string LoopDraftRowText(const PlayerRecord& agent, const StatLineRecord& realLine, int group, bool salaryCap);
// The header line above the rows (STATLABEL).
std::string LoopDraftListHeader(int group);

struct LoopDraftAgentList {
  std::vector<int> rows;               // the agent on each row, from row 0
  std::vector<std::string> rowTexts;   // the text of each row
  std::string header;                  // STATLABEL
  std::string available;               // AVAILABLELABEL: "3 Kickers available"
};

// The list of the available agents (team number 255) of `group`, in the order of `sort`.
LoopDraftAgentList SortLoopDraftAgents(const FreeAgentPool& pool, int group, int sort, bool salaryCap);

// The first row whose agent's full name begins with `typed` (trailing blanks dropped),
// compared in upper case; an empty text finds row 0; no match (or no row) finds none (-1).
int FindLoopDraftAgentRow(const LoopDraftAgentList& list, const FreeAgentPool& pool, const std::string& typed);

// The number of rows "Show Top:" asks for: the leading number of its text, whole, not
// below 0 (a text that is no number asks for none).
int LoopDraftTopCount(const std::string& showTop);

// The lines of one group in the free-agent report: its name, an empty line, the header,
// the first `top` rows, an empty line.
std::vector<std::string> LoopDraftAgentReportBlock(const LoopDraftAgentList& list, int group, int top);

}  // namespace tolvane
