#pragma once
// The free agents held in memory (read from AGENTS by the draft's loader, LoadAgents), with
// the three draft values of each. The league files only need to empty the pool and mark it
// stale after rewriting AGENTS.

#include "core/data/arrays.hpp"
#include "core/data/player_records.hpp"

namespace tolvane {

struct FreeAgentPool {
  List1<PlayerRecord> Agents;
  List1<Arr<StatLineRecord, 1, 2>> AgentStats;  // [agent][kind 1..2]
  List1<PassSplitsRecord> AgentPassSplits;
  List1<RushReceiveSplitsRecord> AgentRushReceiveSplits;
  List1<PlayerExtraRecord> AgentExtras;
  List1<DepthRankRecord> AgentDepthRanks;
  // What a computer general manager thinks of each agent as an offensive player, a
  // defender and a special-teams player; never negative, all 0 for an agent already taken.
  List1<long> AgentOffenseValues;
  List1<long> AgentDefenseValues;
  List1<long> AgentSpecialValues;
  int AgentCount = 0;
  bool AgentsLoaded = false;  // false: the next use reads AGENTS again
};

}  // namespace tolvane
