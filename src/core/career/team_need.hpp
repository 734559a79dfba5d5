#pragma once
// What a computer general manager looks for: the need of the drafting team at each of 17
// positions, from its own players, and the free agent it would pick by the agents' draft
// values, random noise, their age and that need.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/data/player_records.hpp"
#include "core/data/random.hpp"
#include "core/data/state.hpp"

namespace tolvane {

enum class NeedPosition { QB, RB, WR, TE, C, T, G, DT, DE, ILB, OLB, CB, S, K, P, KR, PR };
inline constexpr int kNeedPositions = 17;

// A weight per position that multiplies the score of every agent playing it: 0 takes the
// position out of consideration, about 2 is normal, from 100 up an urgent need.
struct PositionNeeds {
  std::array<double, kNeedPositions> weights{};
  double& operator[](NeedPosition p) { return weights[static_cast<std::size_t>(p)]; }
  double operator[](NeedPosition p) const { return weights[static_cast<std::size_t>(p)]; }
};

// The position word of a need ("QB" .. "PR"), and the need of a word (false for another).
std::string_view NeedPositionWord(NeedPosition p);
bool NeedPositionOf(std::string_view word, NeedPosition& out);

// A dual code resolved to one position by a draw: "QB-WR" is QB, or WR when R(2) = 1; "OL"
// is G one time in two, C one in three, T one in six; "DL" DE or DT ... Other codes come
// back as given (trimmed).
std::string SplitOffenseCode(std::string_view code, Random& rng);
std::string SplitDefenseCode(std::string_view code, Random& rng);
// "RET" is KR, or PR for a player with more than 15 punt returns; "K-P" is K, or P with
// more than 10 punts.
std::string SplitSpecialCode(std::string_view code, const StatLineRecord& realLine);

// One of the drafting team's own players as the need sees him: his record and real-life line.
struct NeedPlayer {
  PlayerRecord player;
  StatLineRecord realLine;
};

// The team's players (the entries 1..count of `slot` whose team number is `team`).
std::vector<NeedPlayer> OwnPlayers(const SlotState& ts, int slot, int team);
// The players of team `team` read straight from its roster file FB3.<team>: player record
// and real-life line of every entry, those of another team left out. Throws FileError.
std::vector<NeedPlayer> OwnPlayersFromFile(const League& league, int team);

// The team's need: start weights, lowered by the worth of each own player at his
// positions, then the ten roster rules in their order.
PositionNeeds TeamNeed(std::span<const NeedPlayer> own, Random& rng);

// The age factor of an agent's scores: x 0.9 from 35 + R(3), x 0.95 from 30 + R(3), x 1.1
// up to 20 + R(3), x 1.05 up to 23 + R(3), else 1 (each test draws its own R(3)).
double DraftAgeFactor(int age, Random& rng);
// An agent's score at the resolved code `code` after the need: multiplied by the code's
// weight when it is one of the positions `first`..`last` of the side, else as it is.
long NeedWeightedScore(long score, const std::string& code, const PositionNeeds& need, NeedPosition first,
                       NeedPosition last);

struct FreeAgentChoice {
  int agent = 0;    // the agent chosen (index in the pool); 0 when none is available
  long score = 0;   // his winning score
  PositionNeeds needs;
};

// The computer general manager's pick among the available agents of league.agents for a
// team of players `own`.
FreeAgentChoice FindFreeAgent(const FreeAgentPool& pool, std::span<const NeedPlayer> own, Random& rng);

// The same for team `team`: its players taken from `slot` of `ts` when that slot holds the
// team (`slotTeam` == team), else read from its roster file. Throws FileError.
FreeAgentChoice FindFreeAgent(const League& league, const SlotState& ts, int slot, int slotTeam, int team,
                              Random& rng);

}  // namespace tolvane
