/*
 * Counts a league's state for display and lays out the text of a rollover's changes. The counts
 * come partly from file sizes and raw bytes, so neither the scores nor the agents are decoded into
 * records, while the unplayed games come from the loaded schedule. The text functions work only on
 * what they are handed and read no file.
 */
#include "core/career/career_report.hpp"

#include <algorithm>

#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

constexpr std::size_t kSecondColumn = 39;  // column 40, counted from 0
constexpr Byte kStatusAvailableAgent = 255;

}  // namespace

CareerLeagueStatus ReadCareerLeagueStatus(League& league) {
  CareerLeagueStatus status;
  for (int n = 1; n <= kMaxTeams; ++n)
    if (!Trim(league.league.TeamCities[n]).empty()) ++status.teams;
  // Adding 0.5 before the cut rounds to the nearest game: 480 bytes give 6, and 40 bytes left over
  // would count as one more.
  status.gamesPlayed = static_cast<long>(static_cast<double>(FileLength(league.LeagueFile("SCORES"))) / 80 + 0.5);
  {
    const FileView agents(league.LeagueFile("AGENTS"));
    const std::span<const Byte> bytes = agents.bytes();
    const long entries = static_cast<long>(static_cast<double>(bytes.size()) / kEntryBytes + 0.5);
    const std::size_t teamNumberAt = FieldPlace<PlayerRecord>("TeamNumber").first;
    for (long e = 0; e < entries; ++e) {
      const std::size_t at = static_cast<std::size_t>(e) * kEntryBytes + teamNumberAt;
      // The rounded entry count can include a cut-off last entry, whose team byte may lie past the
      // end of the view.
      if (at < bytes.size() && bytes[at] == kStatusAvailableAgent) ++status.freeAgents;
    }
  }
  LoadSchedule(league);
  for (const ScheduleGameRecord& game : league.league.Schedule)
    if (game.Status == ScheduleStatus::Unplayed || game.Status == ScheduleStatus::Next) ++status.unplayedGames;
  return status;
}

std::vector<std::string> CareerStatusTexts(const CareerLeagueStatus& status) {
  return {std::to_string(status.teams) + " Teams", std::to_string(status.gamesPlayed) + " Games Played",
          std::to_string(status.unplayedGames) + " Unplayed Games",
          std::to_string(status.freeAgents) + " Free Agents"};
}

std::vector<std::string> CareerReportLines(std::vector<std::string> changes) {
  // std::string compares its characters as unsigned codes.
  std::sort(changes.begin(), changes.end());
  std::vector<std::string> lines{"Career Changes:", ""};
  const std::size_t count = changes.size();
  // The odd change goes to the first column: 5 changes give 3 rows, and the last row has no
  // partner.
  const std::size_t rows = static_cast<std::size_t>(static_cast<double>(count) / 2 + 0.5);
  for (std::size_t r = 0; r < rows; ++r) {
    std::string line = changes[r];
    if (r + rows < count) {
      // Taking the larger size only pads; a change longer than 39 characters stays whole and
      // pushes its partner right.
      line.resize(std::max(line.size(), kSecondColumn), ' ');
      line += changes[r + rows];
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace tolvane
