/*
 * Checks the two teams held in memory against a folder's files and reports the first difference as
 * a message with a title. For each slot it compares the team record in TEAMS, whose format version
 * then decides how that team's roster file is decoded, and after that the players found in both.
 * Missing files come back as a difference, so the caller gets a result to show rather than an
 * exception.
 */
#include "core/teams/team_verify.hpp"

#include <array>
#include <tuple>

#include "core/data/files.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// The ratings compared, in order.
bool SameRatings(const PlayerRecord& a, const PlayerRecord& b) {
  // The two lists are compared place by place, so a rating added to one must be added to the other
  // at the same position.
  return std::tie(a.RunDefense, a.PassRush, a.PassDefense, a.RunBlock, a.PassBlock, a.Durability) ==
         std::tie(b.RunDefense, b.PassRush, b.PassDefense, b.RunBlock, b.PassBlock, b.Durability);
}

// The real-life figures the play engine reads, compared in this order; games, tackles,
// deflections and the kicking tries after touchdowns are not among them.
bool SameRealLine(const StatLineRecord& a, const StatLineRecord& b) {
  // Both records pass through this one lambda, so their order cannot differ. The array size must
  // follow the list: with fewer than 39 entries the rest would be zero on both sides and compare
  // equal unnoticed.
  auto figures = [](const StatLineRecord& s) {
    return std::array<int, 39>{s.Sacks,          s.Stuffs,
                               s.Fumbles,        s.FumbleTouchdowns,
                               s.FumblesRecovered, s.PassAttempts,
                               s.PassCompletions, s.InterceptionsThrown,
                               s.TimesSacked,    s.PassYards,
                               s.PassTouchdowns, s.PassLong,
                               s.RushAttempts,   s.RushYards,
                               s.RushTouchdowns, s.RushLong,
                               s.Receptions,     s.ReceivingYards,
                               s.ReceivingTouchdowns, s.ReceivingLong,
                               s.Interceptions,  s.InterceptionYards,
                               s.InterceptionTouchdowns, s.InterceptionLong,
                               s.KickReturns,    s.KickReturnYards,
                               s.KickReturnTouchdowns, s.KickReturnLong,
                               s.PuntReturns,    s.PuntReturnYards,
                               s.PuntReturnTouchdowns, s.PuntReturnLong,
                               s.FieldGoalAttempts, s.FieldGoalsMade,
                               s.FieldGoalLong,  s.Punts,
                               s.PuntYards,      s.PuntReturnsAllowed,
                               s.PuntLong};
  };
  return figures(a) == figures(b);
}

TeamVerification Differs(std::string message) { return {false, std::move(message), kTeamsDifferTitle}; }

}  // namespace

TeamVerification VerifyTeamData(const SlotState& ts, const fs::path& folder) {
  const fs::path teamsFile = FindFile(folder, "TEAMS");
  if (!FileExists(teamsFile)) return Differs("There is no team file TEAMS in " + folder.string() + ".");
  RequirePlainFile(teamsFile);
  const RecordFile teams(teamsFile, kTeamsRecordLength);
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int n = ts.SlotTeamNumbers[slot];
    const TeamRecord& mine = ts.SlotTeams[slot];
    const std::string city = Trim(mine.City);
    // Tested before n picks a record of TEAMS and names a roster file.
    if (n < 1 || n > kMaxTeams) return Differs("Team slot " + std::to_string(slot) + " holds no team.");
    // 1.
    const TeamRecord theirs = teams.read<TeamRecord>(n);
    if (theirs.PenaltyRating != mine.PenaltyRating) return Differs(city + " penalty rating doesn't match!");
    if (theirs.ScheduleStrength != mine.ScheduleStrength)
      return Differs(city + " strength of schedule rating doesn't match!");
    if (theirs.BaseYear != mine.BaseYear) return Differs(city + " team year doesn't match!");
    // 2. The roster by the layout its team record names.
    const std::string rosterName = "FB3." + std::to_string(n);
    const fs::path rosterFile = FindFile(folder, rosterName);
    if (!FileExists(rosterFile))
      return Differs("There is no roster file " + rosterName + " of " + city + " in " + folder.string() + ".");
    RequirePlainFile(rosterFile);
    const Bytes roster = ReadWholeFile(rosterFile);
    // The version comes from the file's team record, not the one in memory, because it describes
    // the roster bytes just read.
    const bool olderLayout = theirs.FormatVersion != kTeamFormatVersion;
    for (int p = 1; p <= kMaxRosterPlayers; ++p) {
      const PlayerEntry stored = olderLayout ? OldEntryAt(roster, p) : EntryAt(roster, p);
      const PlayerRecord& held = ts.Players(slot, p);
      const std::string name = Trim(stored.Player.FullName);
      // A skipped entry is no difference: another team byte, such as 255 in team 12's file, no
      // name, or a different player in memory. Two rosters with no common player at the same place
      // therefore still match once the team figures agree. Only the file's team byte is tested
      // here; the held player is recognised by name.
      if (stored.Player.TeamNumber == 0 || stored.Player.TeamNumber != n || name.empty() ||
          name != Trim(held.FullName))
        continue;
      // 3.
      const std::string who = Trim(held.ShortName) + " (" + city + ")";
      if (!SameRatings(stored.Player, held)) return Differs(who + " RATINGS don't match the current game files!");
      if (!SameRealLine(stored.RealLine, ts.PlayerStats(StatKind::RealLife, slot, p)))
        return Differs(who + " REAL LIFE STATISTICS don't match the current game files!");
    }
  }
  return {true, "Both teams match the files in " + folder.string(), kTeamsMatchTitle};
}

}  // namespace tolvane
