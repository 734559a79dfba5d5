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

// The kind of league the rules are for; the rules file spells it "PRO", "COLLEGE", "DRAFT".
enum class LeagueKind : unsigned char { Pro, College, Draft };

// Where the goal posts stand: on the end line ("ENDLINE") or on the goal line ("GOALLINE").
enum class GoalPostLine : unsigned char { EndLine, GoalLine };

// Where the defence takes over after a missed field goal: the spot of the kick ("LINE+7",
// 7 yards behind the line), the line of scrimmage ("LINE") or its own 20 ("20").
enum class MissSpot : unsigned char { KickSpot, ScrimmageLine, TwentyYardLine };

struct RulesState {
  long RulesYear = 0;
  long LeagueSeasonGames = 0;
  // A state that never read a rules file plays by the values below.
  bool TwoPointRule = true;
  bool HomeFieldOption = false;
  std::string ReservedRuleFlag;
  bool SeasonUsagePenaltiesRule = false;
  long KickoffYardLine = 0;
  bool InjuriesRule = true;
  bool GameUsagePenaltiesRule = false;
  GoalPostLine GoalPostRule = GoalPostLine::EndLine;
  MissSpot MissedFieldGoalSpotRule = MissSpot::KickSpot;
  LeagueKind LeagueType = LeagueKind::Pro;
  // The ticker and the salary cap count only when the file says exactly "YES". The words
  // the file held are kept beside them, so a word that reads as no ("yes", "Y", a blank)
  // goes back into the file as it was while its rule stays off.
  bool TickerRule = false;
  bool UseSalaryCap = false;
  std::string TickerRuleWord;
  std::string UseSalaryCapWord;
  std::string LeagueName;
  long SalaryCapAmount = 0;
  RulesRecord LeagueRules;
};

// How far a field goal tried from `yardsToGoal` travels: the ball is held 7 yards behind
// the line, and the posts stand on the goal line or, 10 yards further, on the end line.
inline int FieldGoalDistance(const RulesState& rules, int yardsToGoal) {
  return yardsToGoal + (rules.GoalPostRule == GoalPostLine::GoalLine ? 7 : 17);
}

}  // namespace tolvane
