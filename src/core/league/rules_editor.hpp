#pragma once
// The rules window's logic: the values its controls show, the texts of its lists, and
// storing what the user chose back into the league's rules.

#include <optional>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

inline constexpr const char* kInvalidYearText = "You must select a valid year!";
inline constexpr const char* kInvalidYearTitle = "Invalid year!";
// The rules file reads a year before 1920 as 1994, so the first year it can keep is 1920.
inline constexpr int kFirstRulesYear = 1920;
inline constexpr int kLastRulesYear = 2020;

// What the controls hold. List indexes are 0-based as the lists show them; an empty value
// or 0 in an option group means no option is selected.
struct RulesForm {
  std::string YearText;
  std::string SeasonGamesText;
  bool HomeField = false;
  bool TwoPoint = false;
  bool Ticker = false;
  bool Audibles = false;
  bool Injuries = false;
  bool SeasonUsage = false;
  bool GameUsage = false;
  bool SpecialTeamsUsage = false;
  bool QuarterbackUsage = false;
  bool GameFatigue = false;
  bool SalaryCap = false;
  std::string SalaryText;
  int HomeFieldIndex = 0;   // "Use Actual Stadium", "Advantage Of 1" .. "Advantage Of 5"
  int ChallengeIndex = 0;   // "None", "1" .. "9"
  int MinuteIndex = 0;      // "1 minutes" .. "20 minutes"
  int InjuryIndex = 0;      // "Very High Frequency" .. "Very Low Frequency"
  Arr<int, 1, 3> SeasonUsageIndex{};  // "100% Of Real Life Usage" .. "200% ..."
  Arr<int, 1, 3> GameUsageIndex{};    // "10% Of Real Life Usage" .. "50% ..."
  std::optional<LeagueKind> LeagueType;
  std::optional<MissSpot> MissedFieldGoalSpot;
  std::optional<GoalPostLine> GoalPost;
  long KickoffLine = 0;  // 30, 35, 40; 0 none
};

// The entries of the window's lists, filled afresh each time it opens.
std::vector<std::string> HomeFieldEntries();
std::vector<std::string> ChallengeEntries();
std::vector<std::string> MinuteEntries();
std::vector<std::string> InjuryEntries();
std::vector<std::string> SeasonUsageEntries();
std::vector<std::string> GameUsageEntries();

// Reads the rules (LoadRules) and returns what the window shows for them.
RulesForm OpenRulesForm(League& state);

// "Default Usage Penalties": season 110, 120, 140 %, game 10, 20, 30 %.
void SetDefaultUsagePenalties(RulesForm& form);

// A rules year that is not a whole number from 1920 to 2020 is refused with the
// invalid-year message (false, nothing stored); otherwise every control goes into its rule
// in memory (a season of 0 games or less becomes 1; an option group without a selection
// leaves its rule).
bool StoreRulesForm(League& state, const RulesForm& form);
// "Save Changes": StoreRulesForm, then the rules are written and read back. Throws
// FileError when they cannot be written.
bool SaveRulesForm(League& state, const RulesForm& form);

// "Cancel": the rules are read again, dropping anything stored in memory.
void CancelRulesForm(League& state);

}  // namespace tolvane
