/*
 * Scans the league's rosters for players whose name and position codes start with the filter
 * texts. SearchPlayers takes the team numbers from SearchTeams and has SearchTeamPlayers load them
 * one after another into slot 1 of a single scratch game. Each load replaces the previous team
 * there, so a hit carries its own copy of the team number, entry number and display text and stays
 * valid afterwards.
 */
#include "core/teams/player_search.hpp"

#include <algorithm>
#include <memory>

#include "core/data/team_load.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

char SearchUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool SearchFilterMatches(std::string_view filter, std::string_view field) {
  const std::string wanted = TrimRight(filter);
  if (wanted.empty()) return true;
  // This must come before the loop, which indexes `field` by positions of `wanted`: "RB-WR"
  // against a field "RB" ends here instead of reading past its end.
  if (field.size() < wanted.size()) return false;
  for (std::size_t i = 0; i < wanted.size(); ++i)
    if (SearchUpper(wanted[i]) != SearchUpper(field[i])) return false;
  return true;
}

bool PlayerPassesFilter(const PlayerRecord& player, const PlayerSearchFilter& filter) {
  return SearchFilterMatches(filter.name, player.FullName) &&
         SearchFilterMatches(filter.offense, player.OffensePosition) &&
         SearchFilterMatches(filter.defense, player.DefensePosition) &&
         SearchFilterMatches(filter.special, player.SpecialPosition);
}

std::vector<int> SearchTeams(const League& league) {
  std::vector<int> teams;
  for (int team = 1; team <= kMaxTeams; ++team)
    if (!Trim(league.league.TeamCities[team]).empty()) teams.push_back(team);
  return teams;
}

std::vector<PlayerSearchHit> SearchTeamPlayers(League& league, Game& scratch, int team,
                                               const PlayerSearchFilter& filter) {
  LoadTeam(league, scratch, 1, team);
  const SlotState& ts = scratch.teamSlots;
  std::vector<PlayerSearchHit> hits;
  const int count = std::min<int>(ts.PlayerCounts[1], kMaxPlayers);
  for (int p = 1; p <= count; ++p) {
    const PlayerRecord& player = ts.Players(1, p);
    if (player.TeamNumber != team || !PlayerPassesFilter(player, filter)) continue;
    // Cut to three characters, then padded to three, so the name starts at the fifth character of
    // each line even when the abbreviation is shorter.
    std::string abbreviation = ts.SlotTeams[1].Abbreviation.substr(0, 3);
    abbreviation.resize(3, ' ');
    hits.push_back({team, p, abbreviation + " " + TrimRight(player.FullName)});
  }
  return hits;
}

std::vector<PlayerSearchHit> SearchPlayers(League& league, const PlayerSearchFilter& filter) {
  auto scratch = std::make_unique<Game>();
  std::vector<PlayerSearchHit> hits;
  for (int team : SearchTeams(league)) {
    std::vector<PlayerSearchHit> more = SearchTeamPlayers(league, *scratch, team, filter);
    hits.insert(hits.end(), more.begin(), more.end());
  }
  return hits;
}

std::string PlayersFoundText(std::size_t count) { return std::to_string(count) + " Players Found"; }

}  // namespace tolvane
