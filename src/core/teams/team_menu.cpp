/*
 * Turns places in the menu's lists into team numbers, decides which commands a number allows, and
 * carries out the changes to the league's files. A number counts as taken when its city in the
 * directory is not blank; the refusals, erasing and moving all rest on that test. The writing
 * functions first hold the league, then save inside a FileTransaction whose Commit comes last.
 * Memory may change before that commit, so erasing puts the old city back after a failure, and
 * moving reads directory and schedule again from disk.
 */
#include "core/teams/team_menu.hpp"

#include <exception>
#include <memory>
#include <utility>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/rules.hpp"
#include "core/data/season_files.hpp"
#include "core/data/startup.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

constexpr const char* kInvalidChoiceTitle = "Invalid choice!";
// A released player's team byte: the roster save writes such an entry as an empty place.
constexpr Byte kReleasedTeam = 255;

// The first team numbers of divisions 1..6, eight each.
constexpr int kFirstTeamOfSmallDivision[6] = {1, 17, 33, 9, 25, 41};

}  // namespace

// Page 1, list 3 gives 3 + 1 * 9 = 12. A page or list outside the menu gives 0, which the
// functions below treat as no division.
int DivisionOfList(int page, int list) {
  if (list < 1 || list > kTeamMenuLists || page < 0 || page >= kTeamMenuPages) return 0;
  return list + page * kTeamMenuLists;
}

// Divisions 1..6 share the numbers 1..48 out of sequence, hence the table; from 7 on the blocks of
// twelve follow each other, so division 18 starts at 49 + 12 * 11 = 181 and ends at 192. This must
// agree with SlotsOfDivision, or numbers would overlap or drop out.
int FirstTeamOfDivision(int division) {
  if (division >= 1 && division <= 6) return kFirstTeamOfSmallDivision[division - 1];
  if (division >= 7 && division <= kDivisions) return 49 + 12 * (division - 7);
  return 0;
}

int SlotsOfDivision(int division) {
  if (division >= 1 && division <= 6) return 8;
  if (division >= 7 && division <= kDivisions) return 12;
  return 0;
}

// Page 0, list 4, row 2 is in division 4, which starts at 9, so it is team 11.
int TeamOfListRow(int page, int list, int row) {
  const int division = DivisionOfList(page, list);
  if (division == 0 || row < 0 || row >= SlotsOfDivision(division)) return 0;
  return FirstTeamOfDivision(division) + row;
}

// The range is tested before the city is indexed, so callers may pass any number.
bool TeamInDirectory(const League& league, int team) {
  return team >= 1 && team <= kMaxTeams && !Trim(league.league.TeamCities[team]).empty();
}

std::optional<TeamMenuRefusal> RefuseTeamMenuCommand(const League& league, TeamMenuCommand command, int team) {
  // A number outside the directory (as the directory's reload leaves its counter) is no choice.
  if (team < 1 || team > kMaxTeams) team = 0;
  const bool chosen = team != 0;
  const bool named = TeamInDirectory(league, team);
  auto refuse = [](const char* text, const char* title) { return std::optional<TeamMenuRefusal>({text, title}); };
  switch (command) {
    case TeamMenuCommand::ViewRoster:
      // Viewing needs a choice first, then passes the same test as opening, which answers a
      // missing choice and a free number alike.
      if (!chosen) return refuse("You must select a team.", kInvalidChoiceTitle);
      [[fallthrough]];
    case TeamMenuCommand::OpenRoster:
      if (!named) return refuse("You Must Select A Team To Work With!", "Teams Menu");
      break;
    case TeamMenuCommand::Modify:
      if (!chosen) return refuse("You must select a team to modify.", kInvalidChoiceTitle);
      if (!named) return refuse("No Team Exists Here!", "Modify Team");
      break;
    case TeamMenuCommand::Create:
      if (!chosen) return refuse("You must select a blank location for a team.", kInvalidChoiceTitle);
      if (named) return refuse("There is already a team here!", "Create Team");
      break;
    case TeamMenuCommand::Erase:
      // Number 0 is never in the directory, so a missing choice gets the same refusal as a free
      // number.
      if (!named) return refuse("There is not a team here", kEraseTitle);
      break;
    case TeamMenuCommand::Relocate:
      if (!chosen) return refuse("You must select a team.", kInvalidChoiceTitle);
      if (!named) return refuse("There is not a team here!", "Relocate Team");
      break;
    case TeamMenuCommand::Import:
      if (!chosen) return refuse("You must select a location for an imported team!", "Import Team");
      if (named) return refuse("There is already a team here!", "Import Team");
      break;
  }
  return std::nullopt;
}

std::string FirstEraseQuestion(const std::string& name) { return "Erase " + name + "!"; }
std::string SecondEraseQuestion(const std::string& name) { return "Are you sure...erase " + name + "?"; }

bool EraseTeam(League& league, int team) {
  // A number already free, or out of range, counts as success: nothing is written and the league
  // is not held.
  if (!TeamInDirectory(league, team)) return true;
  if (!HoldLeague(league, league.setup.LeagueFolder)) return false;
  const std::string name = league.league.TeamCities[team];
  try {
    FileTransaction saving;
    league.league.TeamCities[team].clear();
    SaveCities(league);
    saving.Commit();
  } catch (const std::exception&) {
    // The change did not reach the disk, so the city goes back into memory before the error is
    // passed on.
    league.league.TeamCities[team] = name;
    throw;
  }
  LoadCities(league);
  return true;
}

bool SaveEditedTeam(League& league, Game& game, int slot, int team) {
  if (!HoldLeague(league, league.setup.LeagueFolder)) return false;
  FileTransaction saving;
  SaveTeam(league, game, slot, team);
  SaveCities(league);
  saving.Commit();
  return true;
}

std::vector<std::string> DivisionPickerEntries(const League& league) {
  std::vector<std::string> entries;
  for (int d = 1; d <= kDivisions; ++d)
    entries.push_back(" " + std::to_string(d) + " " + league.league.DivisionNames[d]);
  return entries;
}

std::vector<std::string> SlotPickerEntries(const League& league, int division) {
  std::vector<std::string> entries;
  // A division outside 1..18 gives first 0 and no slots, so the list comes back empty.
  const int first = FirstTeamOfDivision(division);
  for (int team = first; team < first + SlotsOfDivision(division); ++team) {
    std::string entry = " " + std::to_string(team);
    const std::string name = TrimRight(league.league.TeamCities[team]);
    if (!Trim(name).empty()) entry += " " + name;
    entries.push_back(entry);
  }
  return entries;
}

std::string RelocationCaption(const League& league, int team) {
  const std::string name = team >= 1 && team <= kMaxTeams ? TrimRight(league.league.TeamCities[team]) : "";
  return "Choose A New Location For " + name;
}

RelocationOutcome RelocateTeam(League& league, int from, int to) {
  RelocationOutcome out;
  out.title = kMoveTeamTitle;
  if (!TeamInDirectory(league, from)) {
    out.failure = "There is not a team here!";
    out.title = "Relocate Team";
    return out;
  }
  if (to < 1 || to > kMaxTeams) {
    out.failure = "You must select a location.";
    out.title = out.failure;
    return out;
  }
  // This also refuses a move onto the team's own number, since that one is known to be taken.
  if (TeamInDirectory(league, to)) {
    out.failure = kTeamExistsHereText;
    return out;
  }
  if (!HoldLeague(league, league.setup.LeagueFolder)) return out;

  const std::string name = TrimRight(league.league.TeamCities[from]);
  auto scratch = std::make_unique<Game>();
  SlotState& ts = scratch->teamSlots;
  try {
    FileTransaction saving;
    // The schedule is read afresh, so the save below writes the disk's games with only the team
    // number changed.
    LoadSchedule(league);
    LoadTeam(league, *scratch, 1, from);
    // Moving 5 to 60 turns byte 5 into 60 and any other byte, 0 included, into 255. The number
    // fits a byte because `to` is at most 192.
    for (int p = 1; p <= kMaxPlayers; ++p) {
      Byte& owner = ts.Players(1, p).TeamNumber;
      owner = owner == from ? static_cast<Byte>(to) : kReleasedTeam;
    }
    ts.SlotTeamNumbers[1] = to;
    SaveTeam(league, *scratch, 1, to);

    league.league.TeamCities[to] = name;
    league.league.TeamCities[from].clear();
    SaveCities(league);

    auto& schedule = league.league.Schedule;
    for (int g = 1; g <= league.league.ScheduleCount && g <= schedule.size(); ++g) {
      // Each game is looked at through a const view first; writable access is taken only for games
      // of the moved team.
      const ScheduleGameRecord& game = std::as_const(schedule)[g];
      if (game.HomeTeam != from && game.VisitorTeam != from) continue;
      ScheduleGameRecord& moved = schedule[g];
      if (moved.HomeTeam == from) moved.HomeTeam = static_cast<Byte>(to);
      if (moved.VisitorTeam == from) moved.VisitorTeam = static_cast<Byte>(to);
    }
    SaveSchedule(league);
    saving.Commit();
    out.moved = true;
  } catch (const std::exception& e) {
    out.failure = std::string("The team could not be moved: ") + e.what();
  }
  // The directory and the schedule as the disk has them now, moved or not.
  LoadCities(league);
  // If the move itself failed, its message stays and a second failure here is dropped. After a
  // completed move, `failure` can be filled while `moved` is true, so callers must go by `moved`.
  try {
    LoadSchedule(league);
  } catch (const std::exception& e) {
    if (out.moved) out.failure = std::string("The team was moved, but the schedule cannot be read: ") + e.what();
  }
  return out;
}

// The names enter the league's state first because the saves take them from there.
bool SaveTeamMenuNames(League& league, const std::string& leagueName, const Arr<std::string, 1, kDivisions>& divisions) {
  league.rules.LeagueName = Trim(leagueName);
  for (int d = 1; d <= kDivisions; ++d) league.league.DivisionNames[d] = Trim(divisions[d]);
  if (!HoldLeague(league, league.setup.LeagueFolder)) return false;
  FileTransaction saving;
  SaveDivisions(league);
  SaveRules(league);
  SaveCities(league);
  saving.Commit();
  return true;
}

}  // namespace tolvane
