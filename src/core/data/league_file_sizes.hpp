#pragma once
// How large a league file can be: its records for every team, game or player a league can
// have, with room to spare. A file that comes into a league from outside (an archive's
// member, a game file) and is larger is no league file, and is refused before it is read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/box_records.hpp"
#include "core/data/game_score_record.hpp"
#include "core/data/league_records.hpp"
#include "core/data/slots.hpp"
#include "core/data/team_records.hpp"
#include "core/data/text.hpp"

namespace tolvane {

// The most bytes a league file named `name` (any case) may hold: twice what its layout
// needs, so that an older layout or a file a little past its last record stays a league
// file, while a member that unpacks to a gigabyte does not.
inline std::size_t LargestLeagueFile(std::string_view name) {
  constexpr std::size_t kRoom = 2;
  constexpr std::size_t kTeams = kMaxTeams;
  constexpr std::size_t kRosterBytesPerPlayer = 7 * 100;  // seven records of 100 bytes
  // Every team in every week of the longest season, and the playoff games.
  constexpr std::size_t kMostGames = kMaxScheduleWeek * (kMaxTeams / 2) + 15;
  const std::string upper = UpperCase(std::string(name));
  if (upper.starts_with("FB3.")) return kRoom * kMaxPlayers * kRosterBytesPerPlayer;
  if (upper == "CITY") return kRoom * kTeams * kCityRecordLength;
  if (upper == "TEAMS") return kRoom * kTeams * kTeamsRecordLength;
  if (upper == "TEAMMISC") return kRoom * kTeams * kTeamMiscRecordLength;
  if (upper == "COACHES") return kRoom * kTeams * kCoachesRecordLength;
  if (upper == "SKED") return kRoom * kMostGames * kScheduleRecordLength;
  if (upper == "SCORES") return kRoom * kMostGames * 2 * kScoresRecordLength;
  if (upper == "DIVISION" || upper == "RULES" || upper == "RULES2001") return 64 * 1024;
  // The older season files hold a line or a name for every player of every team.
  return 16 * 1024 * 1024;
}

// The most bytes a file of the league folder named `name` (any case) is read with: the
// league's record files by LargestLeagueFile, a box file (BOX<n>.BOX) by its layout;
// nothing for any other name. A larger one is refused, by name, before it is read: a
// league folder may hold a file put there by hand or unpacked by another program.
inline std::optional<std::size_t> LargestFileRead(std::string_view name) {
  const std::string upper = UpperCase(std::string(name));
  if (upper.starts_with("FB3.") || upper == "CITY" || upper == "TEAMS" || upper == "TEAMMISC" ||
      upper == "COACHES" || upper == "SKED" || upper == "SCORES" || upper == "DIVISION" || upper == "RULES" ||
      upper == "RULES2001")
    return LargestLeagueFile(upper);
  if (upper.size() >= 8 && upper.size() <= 12 && upper.starts_with("BOX") && upper.ends_with(".BOX") &&
      upper.find_first_not_of("0123456789", 3) == upper.size() - 4)
    return kBoxFileBytes;
  return std::nullopt;
}

}  // namespace tolvane
