/*
 * Runs two steps over the teams of a league: players who retire and players released to free
 * agency. Each step loads a team into slot 1, rolls for its players, marks the departed by
 * changing their team number, and then rewrites the roster from those still carrying the team's
 * own number. That mark is the only link between choosing and writing, so it must be set before
 * RosterWithoutDeparted runs. Change lines gather in a local list and reach the caller after the
 * walk over the teams has returned.
 */
#include "core/career/retirements.hpp"

#include "core/career/career_walk.hpp"
#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/roster_entries.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

constexpr const char* kAgentsFileName = "AGENTS";

// Cuts a long text and pads a short one with blanks, so the next column starts in the same place:
// "NY" at width 3 gets one blank.
std::string ChangeLineField(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

bool RetiresLateAsPasserOrLineman(positions::CodeSet offense) {
  return positions::In(offense, positions::Codes({"QB", "T", "G", "C"}));
}

}  // namespace

bool RetiresThisSeason(const PlayerRecord& player, CareerDice& d) {
  const int age = player.Age;
  // Must stand before the next test, which age 0 would also pass, at 1 in 200.
  if (age == 0) return d.OneIn(25);
  if (age <= 26) return d.OneIn(200);
  // Up to age 28 these players do not retire, as the second roll gives at least 28. At 29 only a
  // roll of 1 passes, so the chance is 1/15 * 1/6 = 1/90; from 44 on it is 1 in 4.
  if (RetiresLateAsPasserOrLineman(positions::CodeOfField(player.OffensePosition))) {
    if (age <= d.R(10) + 33) return age > d.R(15) + 27 && d.OneIn(6);
    return d.OneIn(4);
  }
  // At 27 only a roll of 1 passes, for 1/10 * 1/3 = 1/30; from 36 on every roll does, leaving 1 in
  // 3. Both dice are rolled whatever the first shows, which keeps the number of draws on this path
  // fixed.
  const long m = d.R(10);
  const long o = d.R(3);
  return m + 25 < age && o == 1;
}

bool ReleasedToFreeAgency(const PlayerRecord& player, int percent, CareerDice& d) {
  if (d.R(100) >= percent) return false;
  // The limit lies between 24 and 27, so 28 and older always go once considered, while at 24 only
  // the even chance below remains. At 25 it is 1/4 + 3/4 * 1/2 = 5/8.
  if (player.Age > d.R(4) + 23) return true;
  return d.OneIn(2);
}

void ClearPlacesAndKickingJobs(PlayerRecord& player) {
  player.OffenseSlots.fill(0);
  player.DefenseSlots.fill(0);
  player.KickReturnerSlot = 0;
  player.IsPuntReturner = 0;
  player.IsPunter = 0;
  player.IsFieldGoalKicker = 0;
  player.IsKickoffKicker = 0;
}

std::string CareerChangeLine(const std::string& abbreviation, const std::string& fullName, CareerChange change) {
  return ChangeLineField(abbreviation, 3) + " " + ChangeLineField(fullName, 20) +
         (change == CareerChange::Retired ? " Retired" : " Free Agent");
}

PlayerEntry SlotEntry(const SlotState& ts, int slot, int p) {
  PlayerEntry e;
  e.Player = ts.Players(slot, p);
  e.RealLine = ts.PlayerStats(StatKind::RealLife, slot, p);
  e.SeasonLine = ts.PlayerStats(StatKind::Season, slot, p);
  e.PassSplits = ts.PassSplits(StatKind::Season, slot, p);
  e.RushReceiveSplits = ts.RushReceiveSplits(StatKind::Season, slot, p);
  e.Extra = ts.PlayerExtras(slot, p);
  e.DepthRanks = ts.DepthRanks(slot, p);
  return e;
}

Bytes RosterWithoutDeparted(const SlotState& ts, int slot, int team) {
  Bytes roster;
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    if (ts.Players(slot, p).TeamNumber == team) AppendSlotEntry(roster, ts, slot, p);
  }
  return roster;
}

void RetireTeamPlayers(SlotState& ts, int slot, int team, CareerDice& d, std::vector<std::string>& changes) {
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    PlayerRecord& r = ts.Players(slot, p);
    if (r.TeamNumber != team) continue;
    if (!RetiresThisSeason(r, d)) continue;
    r.TeamNumber = 0;
    changes.push_back(CareerChangeLine(ts.SlotTeams[slot].Abbreviation, r.FullName, CareerChange::Retired));
  }
}

void ReleaseTeamPlayers(SlotState& ts, int slot, int team, int percent, CareerDice& d,
                        std::vector<std::string>& changes, Bytes& agents) {
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    PlayerRecord& r = ts.Players(slot, p);
    if (r.TeamNumber != team) continue;
    if (!ReleasedToFreeAgency(r, percent, d)) continue;
    r.TeamNumber = kFreeAgentTeam;
    changes.push_back(CareerChangeLine(ts.SlotTeams[slot].Abbreviation, r.FullName, CareerChange::FreeAgent));
    // Clearing and renumbering come before SlotEntry, which reads the player from the slot again:
    // the entry in AGENTS must show him free and without a place.
    ClearPlacesAndKickingJobs(r);
    AppendEntry(agents, SlotEntry(ts, slot, p));
  }
}

void RetirePlayers(League& league, std::vector<std::string>& changes, const CareerProgress& progress) {
  LoadCities(league);
  CareerDice dice(league.leagueRng);
  std::vector<std::string> made;
  ForEachCareerTeam(league, "Random Retirements", progress, [&](League& l, Game& game, int team) {
    RetireTeamPlayers(game.teamSlots, 1, team, dice, made);
    WriteWholeFile(l.LeagueFile("FB3." + std::to_string(team)), RosterWithoutDeparted(game.teamSlots, 1, team));
  });
  changes.insert(changes.end(), made.begin(), made.end());
}

void FreeAgents(League& league, int percent, std::vector<std::string>& changes, const CareerProgress& progress) {
  LoadCities(league);
  CareerDice dice(league.leagueRng);
  std::vector<std::string> made;
  Bytes agents;  // the earlier pool, signed or not, is discarded
  ForEachCareerTeam(
      league, "Random Free Agency", progress,
      [&](League& l, Game& game, int team) {
        ReleaseTeamPlayers(game.teamSlots, 1, team, percent, dice, made, agents);
        WriteWholeFile(l.LeagueFile("FB3." + std::to_string(team)), RosterWithoutDeparted(game.teamSlots, 1, team));
      },
      [&agents](League& l) { WriteWholeFile(l.LeagueFile(kAgentsFileName), std::move(agents)); });
  league.agents = FreeAgentPool{};
  changes.insert(changes.end(), made.begin(), made.end());
}

}  // namespace tolvane
