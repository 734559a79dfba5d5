// The leaders' candidate load: the chosen teams' players with their chosen lines, filed
// into the twelve candidate lists in load order.

#include <algorithm>
#include <exception>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/reports/leaders.hpp"

namespace tolvane {

namespace {

// Turns the league's TEAMS file and rosters into one LeaderSet. The team filter becomes division
// flags, and these become team flags. A first pass over the teams records letters, games and
// roster layout, which the second pass needs to read each chosen roster. Players, stats and names
// grow in step, so one entry number, counted from 1, fits all three, and the candidate lists hold
// only these numbers.
constexpr int kShortNameWidth = 10;
constexpr int kAbbreviationWidth = 3;

// Cuts or fills to exactly `width`, so "NY" at width 3 becomes "NY " and a listed player's printed
// name is always 10 + 1 + 3 = 14 characters.
std::string Padded(std::string_view text, int width) {
  std::string s(text.substr(0, static_cast<std::size_t>(width)));
  s.resize(static_cast<std::size_t>(width), ' ');
  return s;
}

// Lines that no season can hold: the entry is counted but listed nowhere.
bool DamagedLine(const StatLineRecord& s) {
  return s.Safeties > 5 || s.RushAttempts > 999 || s.TwoPointConversions > 15;
}

// The twelve tests, in category order.
bool IsCandidate(LeaderCategory c, const StatLineRecord& s) {
  switch (c) {
    case LeaderCategory::Rushing: return s.RushAttempts >= 1;
    case LeaderCategory::Receiving: return s.Receptions != 0;
    case LeaderCategory::Passing: return s.PassAttempts >= 1;
    case LeaderCategory::Interceptions: return s.Interceptions != 0;
    // Hurries alone are enough: 0 sacks and 4 hurries make a candidate, so this list can be longer
    // than the primary lines built from it.
    case LeaderCategory::Sacks: return s.Sacks + s.Hurries != 0;
    case LeaderCategory::Tackles: return s.Tackles != 0;
    case LeaderCategory::KickReturns: return s.KickReturns != 0;
    case LeaderCategory::PuntReturns: return s.PuntReturns >= 1;
    case LeaderCategory::Kicking: return s.FieldGoalAttempts + s.ExtraPointAttempts > 0;
    case LeaderCategory::Punting: return s.Punts != 0;
    case LeaderCategory::Fumbles: return s.Fumbles + s.FumblesRecovered != 0;
    case LeaderCategory::Scoring:
      return s.Safeties + s.TwoPointConversions + s.FieldGoalsMade + s.ExtraPointsMade + s.FumbleTouchdowns +
                 s.PuntReturnTouchdowns + s.KickReturnTouchdowns + s.InterceptionTouchdowns + s.ReceivingTouchdowns +
                 s.RushTouchdowns !=
             0;
  }
  return false;
}

}  // namespace

// The array is static, so the returned reference stays good for the whole run.
const std::array<LeaderCategory, kLeaderCategories>& LeaderCategories() {
  static constexpr std::array<LeaderCategory, kLeaderCategories> all = {
      LeaderCategory::Rushing,     LeaderCategory::Receiving,   LeaderCategory::Passing, LeaderCategory::Interceptions,
      LeaderCategory::Sacks,       LeaderCategory::Tackles,     LeaderCategory::KickReturns,
      LeaderCategory::PuntReturns, LeaderCategory::Kicking,     LeaderCategory::Punting, LeaderCategory::Fumbles,
      LeaderCategory::Scoring};
  return all;
}

std::string_view CategoryWord(LeaderCategory c) {
  static constexpr std::string_view words[] = {"RUSHING", "RECEIVING",   "PASSING",     "INTERCEPTIONS",
                                               "SACKS",   "TACKLES",     "KICKRETURNS", "PUNTRETURNS",
                                               "KICKING", "PUNTING",     "FUMBLES",     "SCORING"};
  // Categories count from 1 and the array from 0: Rushing (1) reads words[0]. The words must stay
  // in the enum's order.
  return words[CategoryNumber(c) - 1];
}

std::string_view CategoryCaption(LeaderCategory c) {
  static constexpr std::string_view captions[] = {"Rushing", "Receiving",    "Passing",      "Interceptions",
                                                  "Sacks",   "Tackles",      "Kick Returns", "Punt Returns",
                                                  "Kicking", "Punting",      "Fumbles",      "Scoring"};
  return captions[CategoryNumber(c) - 1];
}

// Starts with every flag 0, so an index outside 0..20 falls through all the branches and chooses
// nothing. Index 3 sets division 1 and index 20 sets division 18.
Arr<Byte, 1, kLeaderDivisions> FilterDivisions(int teamFilter) {
  Arr<Byte, 1, kLeaderDivisions> chosen{};
  if (teamFilter == 0) {
    chosen.fill(1);
  } else if (teamFilter == 1 || teamFilter == 2) {
    for (int d = 1; d <= kLeaderDivisions; ++d)
      if (ConferenceOfDivision(d) == teamFilter) chosen[d] = 1;
  } else if (teamFilter >= 3 && teamFilter < kLeaderTeamFilters) {
    chosen[teamFilter - 2] = 1;
  }
  return chosen;
}

int LeaderTeamGames(StatKind source, int baseYear, int wins, int losses, int ties) {
  if (source == StatKind::Season) return wins + losses + ties;
  // The years are tested from the latest era down, so each test needs only its lower end: 1976
  // gives 16, 1975 gives 14, 1959 gives 12.
  if (baseYear > 1975) return 16;
  if (baseYear >= 1960) return 14;
  return 12;
}

// The range test matters for damaged entries, which keep the team byte of the roster file; listed
// entries carry the number of the roster they were read from.
int LeaderSet::TeamGames(int entry) const {
  const int team = Player(entry).TeamNumber;
  return team >= 1 && team <= kMaxTeams ? teamGames[team] : 0;
}

LeaderSet LoadLeaders(const League& league, StatKind source, int teamFilter, const LeaderLoadProgress& progress) {
  LeaderSet set;
  // Any source but Season is stored as RealLife, so the tests below have just two cases.
  set.source = source == StatKind::Season ? StatKind::Season : StatKind::RealLife;
  set.selectedDivisions = FilterDivisions(teamFilter);
  for (int t = 1; t <= kMaxTeams; ++t) set.selectedTeams[t] = set.selectedDivisions[DivisionOfTeam(t)];

  // A blank city marks a team number as not in use. Both passes and the progress total share this
  // test.
  auto named = [&](int t) { return !Trim(league.league.TeamCities[t]).empty(); };

  // Every named team's letters and games, chosen or not.
  Bytes teams;
  const fs::path teamsFile = league.LeagueFile("TEAMS");
  try {
    teams = ReadWholeFile(teamsFile);
  } catch (const std::exception& e) {
    set.problems.push_back(teamsFile.string() + ": " + e.what());
  }
  Arr<bool, 1, kMaxTeams> olderLayout{};
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (!named(t)) continue;
    const TeamRecord r = RecordAt<TeamRecord>(teams, kTeamsRecordLength, t);
    set.teamAbbrevs[t] = r.Abbreviation;
    set.teamGames[t] = LeaderTeamGames(set.source, r.BaseYear, r.Wins, r.Losses, r.Ties);
    // Kept for the roster pass, where it picks both the entry size and the reader; the two must
    // agree.
    olderLayout[t] = r.FormatVersion != kTeamFormatVersion;
  }

  // Uses the same two conditions as the loop below, so `done` ends equal to `total`.
  int total = 0;
  for (int t = 1; t <= kMaxTeams; ++t)
    if (named(t) && set.selectedTeams[t] != 0) ++total;
  int done = 0;
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (!named(t) || set.selectedTeams[t] == 0) continue;
    const fs::path rosterFile = league.LeagueFile("FB3." + std::to_string(t));
    Bytes roster;
    try {
      roster = ReadWholeFile(rosterFile);
    } catch (const std::exception& e) {
      set.problems.push_back(rosterFile.string() + ": " + e.what());
    }
    const std::size_t entryBytes = olderLayout[t] ? kOldEntryBytes : kEntryBytes;
    const int count = RosterEntryCount(roster.size(), entryBytes);
    const std::string letters = Padded(set.teamAbbrevs[t], kAbbreviationWidth);
    for (int p = 1; p <= count; ++p) {
      PlayerEntry e = olderLayout[t] ? OldEntryAt(roster, p) : EntryAt(roster, p);
      // Left out before anything is pushed, so these entries use up no entry number.
      if (e.Player.TeamNumber == 0 || e.Player.TeamNumber == 255) continue;
      StatLineRecord& line = set.source == StatKind::Season ? e.SeasonLine : e.RealLine;
      set.players.push_back(e.Player);
      set.stats.push_back(line);
      // An empty name goes in at once to keep the three vectors equally long, even if the line
      // proves damaged.
      set.names.emplace_back();
      const int entry = set.ListedPlayerCount();
      if (DamagedLine(line)) continue;
      // Stamps the player with the team whose roster holds him, so TeamGames and the printed
      // letters refer to the same team.
      set.players.back().TeamNumber = static_cast<Byte>(t);
      set.names.back() = Padded(e.Player.ShortName, kShortNameWidth) + " " + letters;
      // A player may enter several lists. Each list receives rising entry numbers, the starting
      // order on which the ties of later sorts depend.
      for (LeaderCategory c : LeaderCategories())
        if (IsCandidate(c, line)) set.Candidates(c).push_back(entry);
      // Changes the stored copy, not `line`. The clamp keeps the value within a Byte: 300 would be
      // stored as 255.
      if (line.Games == 0) set.stats.back().Games = static_cast<Byte>(std::clamp(set.teamGames[t], 0, 255));
    }
    // Counted even when the roster could not be read.
    ++done;
    if (progress) progress(done, total);
  }
  return set;
}

}  // namespace tolvane
