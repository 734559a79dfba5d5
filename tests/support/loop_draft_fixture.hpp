#pragma once
// The loop draft's tests: free agents written into AGENTS by the test, and a plain pool
// behind the pick's door to the draft board (the whole file read, the first available
// agent chosen, each pick placed into the lowest place of the team's roster that holds
// none of its players, roster, AGENTS and the pick's own record written as one unit).

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/career/loop_draft_pick.hpp"
#include "core/data/files.hpp"
#include "core/data/player_records.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"

namespace tolvane::test {

// An available free agent ("Last,First"), with his position codes.
inline PlayerEntry FreeAgent(const std::string& name, const std::string& offense, const std::string& defense = "",
                             const std::string& special = "") {
  PlayerEntry e;
  e.Player.TeamNumber = 255;
  e.Player.FullName = name;
  e.Player.ShortName = name.substr(0, name.find(','));
  e.Player.OffensePosition = offense;
  e.Player.DefensePosition = defense;
  e.Player.SpecialPosition = special;
  e.Player.Age = 24;
  e.Player.Durability = 4;
  e.RealLine.Games = 16;
  return e;
}

// `count` agents "Agent,N" of alternating positions.
inline std::vector<PlayerEntry> FreeAgents(int count) {
  static const char* const kCodes[] = {"QB", "RB", "WR", "TE", "C", "G", "T"};
  std::vector<PlayerEntry> agents;
  for (int i = 1; i <= count; ++i) agents.push_back(FreeAgent("Agent,N" + std::to_string(i), kCodes[i % 7]));
  return agents;
}

inline void WriteAgents(const League& league, const std::vector<PlayerEntry>& agents) {
  Bytes bytes;
  for (const PlayerEntry& e : agents) AppendEntry(bytes, e);
  WriteWholeFile(league.LeagueFile("AGENTS"), bytes);
}

class PlainDraftPool : public DraftPool {
 public:
  void LoadAgents(League& league) override {
    FreeAgentPool& pool = league.agents;
    pool = FreeAgentPool{};
    const Bytes bytes = ReadWholeFile(league.LeagueFile("AGENTS"));
    pool.AgentCount = AgentEntryCount(bytes.size());
    for (int a = 1; a <= pool.AgentCount; ++a) {
      const PlayerEntry e = EntryAt(bytes, a);
      pool.Agents.push_back(e.Player);
      Arr<StatLineRecord, 1, 2> lines;
      lines[1] = e.RealLine;
      lines[2] = e.SeasonLine;
      pool.AgentStats.push_back(lines);
      pool.AgentPassSplits.push_back(e.PassSplits);
      pool.AgentRushReceiveSplits.push_back(e.RushReceiveSplits);
      pool.AgentExtras.push_back(e.Extra);
      pool.AgentDepthRanks.push_back(e.DepthRanks);
    }
    pool.AgentsLoaded = true;
  }

  int SuggestAgent(League& league, Game&, int) override {
    ++suggestions;
    for (int a = 1; a <= league.agents.AgentCount; ++a)
      if (league.agents.Agents[a].TeamNumber == 255) return a;
    return 0;
  }

  std::optional<DraftPoolRefusal> PlaceAgent(League& league, Game& game, int team, int agent,
                                             const std::function<void()>& alsoWrite) override {
    FileTransaction unit;
    LoadTeam(league, game, 2, team);
    SlotState& ts = game.teamSlots;
    int place = 1;
    while (place <= ts.PlayerCounts[2] && place <= kMaxRosterPlayers && ts.Players(2, place).TeamNumber == team) ++place;
    if (place > kMaxRosterPlayers) return DraftPoolRefusal{"This team is full!", "75 players!"};
    const fs::path agentsFile = league.LeagueFile("AGENTS");
    Bytes agents = ReadWholeFile(agentsFile);
    PlayerEntry e = EntryAt(agents, agent);
    e.Player.TeamNumber = static_cast<Byte>(team);
    ts.Players(2, place) = e.Player;
    ts.PlayerStats(StatKind::RealLife, 2, place) = e.RealLine;
    ts.PlayerStats(StatKind::Season, 2, place) = e.SeasonLine;
    ts.PassSplits(StatKind::Season, 2, place) = e.PassSplits;
    ts.RushReceiveSplits(StatKind::Season, 2, place) = e.RushReceiveSplits;
    ts.PlayerExtras(2, place) = e.Extra;
    ts.DepthRanks(2, place) = e.DepthRanks;
    ts.PlayerCounts[2] = static_cast<Byte>(std::max<int>(ts.PlayerCounts[2], place));
    SaveTeam(league, game, 2, team);
    const Bytes entry = EncodeEntry(e);
    std::copy(entry.begin(), entry.end(), agents.begin() + static_cast<std::ptrdiff_t>(kEntryBytes * (agent - 1)));
    WriteWholeFile(agentsFile, agents);
    alsoWrite();
    unit.Commit();
    league.agents.Agents[agent].TeamNumber = 0;
    return std::nullopt;
  }

  int suggestions = 0;
};

}  // namespace tolvane::test
