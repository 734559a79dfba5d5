/*
 * Lists the occupied teams of the current league and resolves what a user typed to one team
 * number. The lookup reads the list afresh for each name, while a number is checked without
 * building it. Failures come back as a message beside team 0, ready to be shown.
 */
#include "app/cli/team_list.hpp"

#include "app/cli/cli_context.hpp"
#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/team_records.hpp"
#include "core/data/text.hpp"
#include "core/season/league_teams.hpp"

namespace tolvane::cli {

namespace {

std::string LeagueText(const ProgramState& state) { return state.setup.LeagueFolder.string(); }

std::string NamesOf(const std::vector<const TeamLine*>& teams) {
  std::string out;
  for (const TeamLine* t : teams)
    out += (out.empty() ? "" : ", ") + TerminalText(t->Name) + " (" + std::to_string(t->Number) + ")";
  return out;
}

}  // namespace

std::vector<TeamLine> LeagueTeamLines(const ProgramState& state) {
  const RecordFile teams(state.LeagueFile("TEAMS"), kTeamsRecordLength);
  std::vector<TeamLine> lines;
  for (int n : OccupiedTeams(state)) {
    const TeamRecord r = teams.read<TeamRecord>(n);
    // The values follow the field order of TeamLine; wins, losses and ties are all integers, so a
    // swap would still compile.
    lines.push_back({n, Trim(CityName(state, n)), Trim(r.Abbreviation), DivisionOfTeam(n), r.Wins, r.Losses, r.Ties});
  }
  return lines;
}

TeamChoice FindTeam(const ProgramState& state, const std::string& given) {
  // Team names are held in Windows-1252, so the typed text is converted before it is compared.
  const std::string wanted = UpperCase(Trim(Utf8ToCp1252(given)));
  if (wanted.empty()) return {0, "No team was named"};
  // Digits alone are taken as a number and are not looked up as a name.
  if (wanted.find_first_not_of("0123456789") == std::string::npos) {
    // The length limit keeps std::stoi from overflowing: "12" gives 12, while a longer run such as
    // "99999999999" becomes 0.
    const int number = wanted.size() <= 3 ? std::stoi(wanted) : 0;
    if (TeamIsOccupied(state, number)) return {number, ""};
    return {0, "No team number " + given + " in " + LeagueText(state)};
  }
  const std::vector<TeamLine> teams = LeagueTeamLines(state);
  // These pointers refer into the list above, which must stay unchanged while they are used.
  std::vector<const TeamLine*> byName, byAbbreviation;
  for (const TeamLine& t : teams) {
    if (UpperCase(t.Name) == wanted) byName.push_back(&t);
    if (UpperCase(t.Abbreviation) == wanted) byAbbreviation.push_back(&t);
  }
  // A name wins over an abbreviation; two teams of one name or one abbreviation are
  // told apart by their numbers.
  for (const auto* found : {&byName, &byAbbreviation}) {
    // The first list with a match decides: two teams sharing a name are reported as ambiguous even
    // if a third has that word as its abbreviation.
    if (found->size() == 1) return {found->front()->Number, ""};
    if (found->size() > 1)
      return {0, "\"" + given + "\" names more than one team: " + NamesOf(*found) + "; give the team's number"};
  }
  return {0, "No team \"" + given + "\" in " + LeagueText(state) + "; tolvane-cli teams lists the teams"};
}

}  // namespace tolvane::cli
