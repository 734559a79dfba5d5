/*
 * Supplies the league reports with team numbers and team records that share one numbering. The
 * numbers from DirectoryTeamNumbers index the record lists directly, because both count from 1.
 */
#include "core/reports/league_report_common.hpp"

#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"

namespace tolvane {

std::vector<int> DirectoryTeamNumbers(const League& league) {
  std::vector<int> teams;
  // A name made of blanks only counts as no team.
  for (int n = 1; n <= kMaxTeams; ++n)
    if (!Trimmed(league.league.TeamCities[n]).empty()) teams.push_back(n);
  return teams;
}

std::string FixedWidth(std::string_view text, std::size_t width) {
  // A text shorter than the width is taken whole, then padded: "NY" at width 3 becomes "NY ".
  std::string s(text.substr(0, width));
  s.resize(width, ' ');
  return s;
}

namespace {

template <class R>
std::vector<R> ReadAllTeamRecords(const League& league, std::string_view file, std::size_t length) {
  const Bytes data = ReadWholeFile(league.LeagueFile(file));
  // The extra element lets a team number serve as the index.
  std::vector<R> records(kMaxTeams + 1);
  for (int n = 1; n <= kMaxTeams; ++n) records[static_cast<std::size_t>(n)] = RecordAt<R>(data, length, n);
  return records;
}

}  // namespace

std::vector<TeamRecord> ReadTeamRecords(const League& league) {
  return ReadAllTeamRecords<TeamRecord>(league, "TEAMS", kTeamsRecordLength);
}

std::vector<TeamMiscRecord> ReadTeamMiscRecords(const League& league) {
  return ReadAllTeamRecords<TeamMiscRecord>(league, "TEAMMISC", kTeamMiscRecordLength);
}

}  // namespace tolvane
