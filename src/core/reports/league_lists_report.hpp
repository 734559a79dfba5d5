#pragma once
// Four league reports of the main menu: the power rankings, the salary cap report, the
// league directory and the injury report.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/team_records.hpp"
#include "core/reports/league_report_common.hpp"

namespace tolvane {

struct League;

inline constexpr const char* kPowerKind = "POWER";
inline constexpr const char* kSalaryKind = "SALARY";
inline constexpr const char* kDirectoryKind = "DIRECTORY";
inline constexpr const char* kInjuriesKind = "INJURIES";
inline constexpr const char* kSalaryCapOffText = "Salary cap not in use!";
inline constexpr const char* kSalaryCapOffTitle = "Salary cap not in use";

// ---- power rankings ----
struct PowerEntry {
  std::string name;  // the directory name
  double power = 0;
  std::string record;  // " 9-7  ", "10-6  ", " 9-6-1"; empty without games
};

// The power of a team and its record text: 50 plus its points margin per game (a quarter
// game added) over 2.5; a college team gains or loses by its schedule strength.
PowerEntry PowerOf(const TeamRecord& team, std::string_view name);
// The entries ranked, most power first, and written.
std::vector<std::string> PowerRankingLines(std::vector<PowerEntry> entries);
// The power rankings of the current league's directory teams. Throws FileError.
std::vector<std::string> BuildPowerRankings(League& league);

// ---- salary cap ----
struct Payroll {
  std::string name;     // the directory name; empty = no team at this position
  long long payroll = 0;  // thousands of dollars
};
// The 192 payrolls ranked, most first, and written against the cap (thousands).
std::vector<std::string> SalaryCapLines(std::vector<Payroll> payrolls, long long cap);
// The salary cap report of the current league, each team loaded for its players' salaries;
// std::nullopt when the league has no salary cap. Throws FileError.
std::optional<std::vector<std::string>> BuildSalaryCapReport(League& league, const ReportProgress& progress = {});

// ---- directory ----
// The directory entry of a team: coach, address, city line, e-mail and phone.
std::vector<std::string> DirectoryEntryLines(const TeamRecord& team);
// The league directory: the coaches' contact data of every directory team. Throws FileError.
std::vector<std::string> BuildDirectory(League& league);

// ---- injuries ----
// The line of an injured player: short name, team code, from column 20 the games out.
std::string InjuryLine(std::string_view shortName, std::string_view abbreviation, int games);
// The injury report: every injured player of every directory team. Throws FileError.
std::vector<std::string> BuildInjuryReport(League& league, const ReportProgress& progress = {});

}  // namespace tolvane
