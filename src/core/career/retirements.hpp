#pragma once
// Retirements and random free agency, the fourth and fifth steps of the season rollover.
// Players retire at random, the older the likelier (quarterbacks and interior linemen
// later than the others); free agency starts a new free-agent pool from a chosen share
// of every roster, older players going more readily. Each step writes one change line per
// player for the rollover's report.

#include <string>
#include <vector>

#include "core/career/aging.hpp"
#include "core/career/career_dice.hpp"
#include "core/data/player_records.hpp"
#include "core/data/state.hpp"

namespace tolvane {

inline constexpr Byte kFreeAgentTeam = 255;  // TeamNumber of a released, available player

// Whether a player retires this season, by his age and position.
bool RetiresThisSeason(const PlayerRecord& player, CareerDice& d);
// Whether a player is released at a release share of `percent` (5..100): considered with
// (percent - 1) chances in 100, then released by age or, failing that, 1 in 2.
bool ReleasedToFreeAgency(const PlayerRecord& player, int percent, CareerDice& d);
// A released player leaves every line-up place and his kicking and return jobs; his
// long-snapper, holder and gunner marks stay.
void ClearPlacesAndKickingJobs(PlayerRecord& player);

enum class CareerChange { Retired, FreeAgent };
// "ABC Last,First            Retired": the club's abbreviation in its 3 characters, the
// full name in its 20, then what became of him (32 or 35 characters in all).
std::string CareerChangeLine(const std::string& abbreviation, const std::string& fullName, CareerChange change);

// The roster file of team `team` from `slot`: its players whose team number is still
// `team`, in roster order, seven records each, without gaps.
Bytes RosterWithoutDeparted(const SlotState& ts, int slot, int team);
// The entry of player `p` of `slot` as it goes into AGENTS.
PlayerEntry SlotEntry(const SlotState& ts, int slot, int p);

// The players of `slot` (team `team`) who retire get team number 0; a change line each is
// added to `changes`.
void RetireTeamPlayers(SlotState& ts, int slot, int team, CareerDice& d, std::vector<std::string>& changes);
// The released players of `slot` get team number 255, leave their places and are appended
// to `agents` (the bytes of AGENTS); a change line each is added to `changes`.
void ReleaseTeamPlayers(SlotState& ts, int slot, int team, int percent, CareerDice& d,
                        std::vector<std::string>& changes, Bytes& agents);

// The steps over every named team, each written as one unit (every roster, and AGENTS for
// free agency, or nothing); the change lines are added to `changes` only once the step
// is on the disk. Throw CareerStepError.
void RetirePlayers(League& league, std::vector<std::string>& changes, const CareerProgress& progress);
// AGENTS holds afterwards exactly the players released now, in team and roster order;
// the whole previous pool is gone. The free agents in memory are marked stale.
void FreeAgents(League& league, int percent, std::vector<std::string>& changes, const CareerProgress& progress);

}  // namespace tolvane
