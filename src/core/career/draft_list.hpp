#pragma once
// The draft board's list of available free agents: the agents of one position group,
// rated by a key that suits the group, sorted by name, rating, salary or age, one text row
// each with the statistics that matter for the group; and the board's reports.

#include <string>
#include <string_view>
#include <vector>

#include "core/career/draft_log.hpp"
#include "core/data/agents_state.hpp"
#include "core/data/state.hpp"

namespace tolvane {

inline constexpr int kDraftFilters = 21;  // 1 "Quarterbacks" .. 21 "All Players"

// The caption of filter `filter` (1..21).
std::string_view DraftFilterCaption(int filter);

enum class AgentSort { Alphabetical = 1, Rating = 2, Salary = 3, Age = 4 };
inline constexpr std::string_view kAgentSortCaptions[] = {"Alphabetical", "Rating", "Salary", "Age"};

// Whether an available agent is listed under `filter`, and his rating key there.
bool ListedUnderFilter(const PlayerRecord& agent, int filter);
long AgentRatingKey(const PlayerRecord& agent, const StatLineRecord& realLine, int filter);

// The row text of an agent under `filter`, and the heading row.
std::string AgentRowText(const PlayerRecord& agent, const StatLineRecord& realLine, int filter, bool salaryColumn);
std::string AgentListHeading(int filter, bool salaryColumn);

struct AgentList {
  int filter = 1;
  std::string heading;
  std::vector<int> rowAgents;     // the pool index of each row, from the first row after the heading
  std::vector<std::string> rows;  // the row texts, in the same order
  std::string countLabel;         // "23 Quarterbacks available"
};

// The list of the available agents of `pool` under `filter` (1..21) in the order `sort`.
AgentList SortAgents(const FreeAgentPool& pool, int filter, AgentSort sort, bool salaryColumn);

// The board's reports: View/Print (the list, heading first), View/Print All ("Free Agents"
// and every filter but "All Players", each list followed by a blank line) and View Picks
// (the picks of the draft order at which team `team` drafts).
std::vector<std::string> AgentListLines(const AgentList& list);
std::vector<std::string> AllAgentListLines(const FreeAgentPool& pool, AgentSort sort, bool salaryColumn);
std::vector<std::string> DraftPicksLines(const DraftState& state, const LeagueTables& tables, int team);

inline constexpr const char* kFreeAgentListKind = "FREEAGENTLIST";
inline constexpr const char* kDraftReportKind = "DRAFTREPORT";

}  // namespace tolvane
