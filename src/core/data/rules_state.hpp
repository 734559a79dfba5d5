#pragma once
// The league's rules: the scalars of the RULES text file and the rule record of RULES2001.
// (ExtraRuleFlag and RulesSpareText are shared with the preferences and live in SetupState.)

#include <string>

#include "core/data/record.hpp"

namespace tolvane {

inline constexpr std::size_t kRulesRecordLength = 30000;

struct RulesRecord {
  Arr<Byte, 0, 3> SeasonUsageLevels;  // 1..3
  Arr<Byte, 0, 3> GameUsageLevels;    // 1..3
  Byte SpecialTeamsUsagePenalties = 0;
  Byte QuarterbackUsagePenalties = 0;
  Byte InjuryFrequency = 0;  // 1 very high .. 5 very low
  Byte GameFatigue = 0;
  Byte GameFatigueMark = 0;
  Byte AllowAudibles = 0;
  Byte HomeFieldOverride = 0;  // 0 the stadium's own, 1..5 a fixed advantage
  Byte QuarterMinutes = 0;
  Byte QuarterMinutesMark = 0;
  Byte ReplayChallenges = 0;
  Byte ChallengesMark = 0;
  std::string SpareText;
  bool operator==(const RulesRecord&) const = default;
};

template <class R>
  requires std::same_as<R, RulesRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "RulesRecord";
  static constexpr std::size_t size = 2019;
  static constexpr auto fields = std::make_tuple(
      field("SeasonUsageLevels", 0, 4, &R::SeasonUsageLevels), field("GameUsageLevels", 4, 4, &R::GameUsageLevels),
      field("SpecialTeamsUsagePenalties", 8, 1, &R::SpecialTeamsUsagePenalties),
      field("QuarterbackUsagePenalties", 9, 1, &R::QuarterbackUsagePenalties),
      field("InjuryFrequency", 10, 1, &R::InjuryFrequency), field("GameFatigue", 11, 1, &R::GameFatigue),
      field("GameFatigueMark", 12, 1, &R::GameFatigueMark), field("AllowAudibles", 13, 1, &R::AllowAudibles),
      field("HomeFieldOverride", 14, 1, &R::HomeFieldOverride),
      field("QuarterMinutes", 15, 1, &R::QuarterMinutes),
      field("QuarterMinutesMark", 16, 1, &R::QuarterMinutesMark),
      field("ReplayChallenges", 17, 1, &R::ReplayChallenges), field("ChallengesMark", 18, 1, &R::ChallengesMark),
      field("SpareText", 19, 2000, &R::SpareText));
};

struct RulesState {
  long RulesYear = 0;
  long LeagueSeasonGames = 0;
  std::string TwoPointRule;
  std::string HomeFieldOption;
  std::string ReservedRuleFlag;
  std::string SeasonUsagePenaltiesRule;
  long KickoffYardLine = 0;
  std::string InjuriesRule;
  std::string GameUsagePenaltiesRule;
  std::string GoalPostRule;             // "ENDLINE" / "GOALLINE"
  std::string MissedFieldGoalSpotRule;  // "LINE+7", "LINE", "20"
  std::string LeagueType;               // "PRO", "COLLEGE", "DRAFT"
  std::string TickerRule;               // counts only when exactly "YES"
  std::string UseSalaryCap;             // counts only when exactly "YES"
  std::string LeagueName;
  long SalaryCapAmount = 0;
  RulesRecord LeagueRules;
};

// How far a field goal tried from `yardsToGoal` travels: the ball is held 7 yards behind
// the line, and the posts stand on the goal line or, 10 yards further, on the end line.
inline int FieldGoalDistance(const RulesState& rules, int yardsToGoal) {
  return yardsToGoal + (rules.GoalPostRule == "GOALLINE" ? 7 : 17);
}

}  // namespace tolvane
