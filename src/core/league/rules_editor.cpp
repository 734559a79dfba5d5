/*
 * Carries the league's rules between memory and a form of control values. Opening loads the rules
 * and turns them into texts, switches and list indexes; storing checks the year and turns them
 * back; saving stores, writes and reloads. The form is a separate copy, so changes to it reach the
 * league only through StoreRulesForm. List order, index offsets and limits have to agree in both
 * directions.
 */
#include "core/league/rules_editor.hpp"

#include <algorithm>

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/rules.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

Byte Flag(bool on) { return on ? 1 : 0; }
int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

// A whole number written plainly ("1998", " 2004 "); anything else is not a year.
bool WholeNumberText(const std::string& text, long& value) {
  const std::string t = Trim(text);
  // Nine characters, sign included, keep the number within a 32-bit long, so stol cannot overflow.
  if (t.empty() || t.size() > 9) return false;
  std::size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
  if (i == t.size()) return false;
  for (std::size_t j = i; j < t.size(); ++j)
    if (t[j] < '0' || t[j] > '9') return false;
  value = std::stol(t);
  return true;
}

long TextNumber(const std::string& text) {
  const double v = LeadingNumber(text);
  // Written as a negated range test so that NaN fails it too; 3000000000 becomes 0 instead of
  // overflowing a 32-bit long.
  if (!(v > -2.0e9 && v < 2.0e9)) return 0;
  return static_cast<long>(RoundHalfEven(v));
}

}  // namespace

std::vector<std::string> HomeFieldEntries() {
  std::vector<std::string> e{"Use Actual Stadium"};
  for (int k = 1; k <= 5; ++k) e.push_back("Advantage Of " + std::to_string(k));
  return e;
}
std::vector<std::string> ChallengeEntries() {
  std::vector<std::string> e{"None"};
  for (int k = 1; k <= 9; ++k) e.push_back(std::to_string(k));
  return e;
}
std::vector<std::string> MinuteEntries() {
  std::vector<std::string> e;
  for (int k = 1; k <= 20; ++k) e.push_back(std::to_string(k) + " minutes");
  return e;
}
std::vector<std::string> InjuryEntries() {
  return {"Very High Frequency", "High Frequency", "Normal Frequency", "Low Frequency", "Very Low Frequency"};
}
std::vector<std::string> SeasonUsageEntries() {
  std::vector<std::string> e;
  // Index i stands for 100 + 5 * i percent, 21 entries in all, which matches the limit of 20 on
  // the stored index.
  for (int pct = 100; pct <= 200; pct += 5) e.push_back(std::to_string(pct) + "% Of Real Life Usage");
  return e;
}
std::vector<std::string> GameUsageEntries() {
  std::vector<std::string> e;
  for (int pct = 10; pct <= 50; pct += 5) e.push_back(std::to_string(pct) + "% Of Real Life Usage");
  return e;
}

RulesForm OpenRulesForm(League& state) {
  LoadRules(state);
  const RulesState& r = state.rules;
  const RulesRecord& rec = r.LeagueRules;
  RulesForm f;
  f.YearText = std::to_string(r.RulesYear);
  f.SeasonGamesText = std::to_string(r.LeagueSeasonGames);
  f.HomeField = r.HomeFieldOption;
  f.TwoPoint = r.TwoPointRule;
  f.Ticker = r.TickerRule;
  // Only a stored 1 shows as on here; the other byte switches take any nonzero value.
  f.Audibles = rec.AllowAudibles == 1;
  f.Injuries = r.InjuriesRule;
  f.SeasonUsage = r.SeasonUsagePenaltiesRule;
  f.GameUsage = r.GameUsagePenaltiesRule;
  f.SpecialTeamsUsage = rec.SpecialTeamsUsagePenalties != 0;
  f.QuarterbackUsage = rec.QuarterbackUsagePenalties != 0;
  f.GameFatigue = rec.GameFatigue != 0;
  f.SalaryCap = r.UseSalaryCap;
  f.SalaryText = std::to_string(r.SalaryCapAmount);
  // A stored value above 5 shows as entry 0, the actual stadium, not as the nearest advantage.
  f.HomeFieldIndex = rec.HomeFieldOverride > 5 ? 0 : rec.HomeFieldOverride;
  f.ChallengeIndex = Clamp(rec.ReplayChallenges, 0, 9);
  // Minutes are stored from 1 but listed from 0: 15 is index 14, and a stored 0 is held at index
  // 0. Injury frequency works the same way.
  f.MinuteIndex = Clamp(rec.QuarterMinutes - 1, 0, 19);
  f.InjuryIndex = Clamp(rec.InjuryFrequency - 1, 0, 4);
  for (int k = 1; k <= 3; ++k) {
    f.SeasonUsageIndex[k] = Clamp(rec.SeasonUsageLevels[k], 0, 20);
    f.GameUsageIndex[k] = Clamp(rec.GameUsageLevels[k], 0, 8);
  }
  f.MissedFieldGoalSpot = r.MissedFieldGoalSpotRule;
  f.LeagueType = r.LeagueType;
  f.GoalPost = r.GoalPostRule;
  // Another yard line selects no option, and StoreRulesForm then leaves the rule as it is.
  f.KickoffLine = r.KickoffYardLine == 30 || r.KickoffYardLine == 35 || r.KickoffYardLine == 40 ? r.KickoffYardLine : 0;
  return f;
}

void SetDefaultUsagePenalties(RulesForm& form) {
  // These are list indexes, not percentages: season index 2 is 100 + 5 * 2 = 110, game index 4 is
  // 10 + 5 * 4 = 30.
  form.SeasonUsageIndex[1] = 2;
  form.SeasonUsageIndex[2] = 4;
  form.SeasonUsageIndex[3] = 8;
  form.GameUsageIndex[1] = 0;
  form.GameUsageIndex[2] = 2;
  form.GameUsageIndex[3] = 4;
}

bool StoreRulesForm(League& state, const RulesForm& f) {
  long year = 0;
  // The check comes before the first assignment, so a refused year leaves the rules in memory
  // untouched.
  if (!WholeNumberText(f.YearText, year) || year < kFirstRulesYear || year > kLastRulesYear) {
    state.messages->MessageBox(kInvalidYearText, kInvalidYearTitle, MessageIcon::Exclamation);
    return false;
  }
  RulesState& r = state.rules;
  RulesRecord& rec = r.LeagueRules;
  r.RulesYear = year;
  r.LeagueSeasonGames = std::max(TextNumber(f.SeasonGamesText), 1L);
  r.HomeFieldOption = f.HomeField;
  r.TwoPointRule = f.TwoPoint;
  r.InjuriesRule = f.Injuries;
  r.SeasonUsagePenaltiesRule = f.SeasonUsage;
  r.GameUsagePenaltiesRule = f.GameUsage;
  // The window's choice replaces whatever word the file held for these two.
  r.TickerRule = f.Ticker;
  r.TickerRuleWord = YesNoWord(f.Ticker);
  r.UseSalaryCap = f.SalaryCap;
  r.UseSalaryCapWord = YesNoWord(f.SalaryCap);
  r.SalaryCapAmount = TextNumber(f.SalaryText);
  r.ReservedRuleFlag = "NO";
  if (f.MissedFieldGoalSpot) r.MissedFieldGoalSpotRule = *f.MissedFieldGoalSpot;
  if (f.LeagueType) r.LeagueType = *f.LeagueType;
  if (f.GoalPost) r.GoalPostRule = *f.GoalPost;
  if (f.KickoffLine != 0) r.KickoffYardLine = f.KickoffLine;
  rec.AllowAudibles = Flag(f.Audibles);
  rec.SpecialTeamsUsagePenalties = Flag(f.SpecialTeamsUsage);
  rec.QuarterbackUsagePenalties = Flag(f.QuarterbackUsage);
  rec.GameFatigue = Flag(f.GameFatigue);
  rec.HomeFieldOverride = static_cast<Byte>(Clamp(f.HomeFieldIndex, 0, 5));
  rec.ReplayChallenges = static_cast<Byte>(Clamp(f.ChallengeIndex, 0, 9));
  // The index is limited before 1 is added, so the stored minutes stay within 1 to 20 whatever the
  // form holds.
  rec.QuarterMinutes = static_cast<Byte>(Clamp(f.MinuteIndex, 0, 19) + 1);
  rec.InjuryFrequency = static_cast<Byte>(Clamp(f.InjuryIndex, 0, 4) + 1);
  for (int k = 1; k <= 3; ++k) {
    rec.SeasonUsageLevels[k] = static_cast<Byte>(Clamp(f.SeasonUsageIndex[k], 0, 20));
    rec.GameUsageLevels[k] = static_cast<Byte>(Clamp(f.GameUsageIndex[k], 0, 8));
  }
  return true;
}

bool SaveRulesForm(League& state, const RulesForm& form) {
  if (!StoreRulesForm(state, form)) return false;
  SaveRules(state);
  // Reading back leaves memory holding what the file yields. When SaveRules throws, this is not
  // reached and the form's values stay in memory until the rules are loaded again.
  LoadRules(state);
  return true;
}

void CancelRulesForm(League& state) { LoadRules(state); }

}  // namespace tolvane
