#pragma once
// The roster screen's two short reports of the team in a slot, as printed lines for the
// report viewer: the injury list ("INJURY") and the salary list in three columns ("SALARY").
// The scouting report of the same menu is WriteScoutingReport (core/reports).

#include <string>
#include <vector>

#include "core/data/slots.hpp"

namespace tolvane {

inline constexpr const char* kInjuryReportKind = "INJURY";
inline constexpr const char* kSalaryReportKind = "SALARY";
inline constexpr const char* kSalaryCapNotInUse = "Salary cap not in use!";
inline constexpr const char* kSalaryCapNotInUseTitle = "Salary cap not in use";

// The city and " Injury Report", an empty line, then each injured player of the team: his
// full name and from column 22 the games (with the number's leading blank) and " game(s)";
// "No injured players" when there is none.
std::vector<std::string> InjuryReportLines(const SlotState& ts, int slot);

// The city and " Salary Report", an empty line, the team's players by salary, highest
// first, in three columns, an empty line and the total payroll. Salaries are in thousands.
std::vector<std::string> SalaryReportLines(const SlotState& ts, int slot);

// A salary as the list prints it: "##,##0" and ",000", with 6 - (its length) blanks before.
std::string SalaryAmountText(long long thousands);

}  // namespace tolvane
