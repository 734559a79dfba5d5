#include "core/data/rules.hpp"

#include "core/data/files.hpp"
#include "core/data/legacy_files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

constexpr const char* kRulesFile = "RULES";
constexpr const char* kRulesRecordFile = "RULES2001";

// The rules a new league starts with. They never come from the league loaded before,
// so a new league does not inherit its name, salary cap or usage rules.
std::string DefaultRulesLines() {
  CsvLineWriter out;
  out.number(1998).number(16).text("Y").text("Y").text("YES").text("YES").endLine();
  out.text("YES").text("").number(30).text("YES").text("YES").text("ENDLINE").endLine();
  out.text("LINE+7").text("P").text("").text("").text("League").text("").endLine();
  out.number(0).endLine();
  return out.str();
}

// A YES/NO rule reads as yes unless it is exactly "NO".
void NormaliseYesNo(std::string& rule) {
  if (rule != "NO") rule = "YES";
}

void ReadRulesFile(League& state) {
  RulesState& r = state.rules;
  SetupState& s = state.setup;
  Bytes raw = ReadWholeFile(state.LeagueFile(kRulesFile));
  std::string content(raw.begin(), raw.end());
  if (!content.empty() && content.back() != '\n') content += "\r\n";
  // The defaults follow what the file holds: existing values win, missing ones are filled.
  content += DefaultRulesLines();

  CsvItemReader in(content);
  r.RulesYear = static_cast<long>(in.number());
  r.LeagueSeasonGames = static_cast<long>(in.number());
  r.TwoPointRule = in.text();
  r.HomeFieldOption = in.text();
  s.ExtraRuleFlag = in.text();
  r.ReservedRuleFlag = in.text();

  r.SeasonUsagePenaltiesRule = in.text();
  s.RulesSpareText = in.text();
  r.KickoffYardLine = static_cast<long>(in.number());
  r.InjuriesRule = in.text();
  r.GameUsagePenaltiesRule = in.text();
  r.GoalPostRule = in.text();

  r.MissedFieldGoalSpotRule = in.text();
  r.LeagueType = in.text();
  r.TickerRule = in.text();
  r.UseSalaryCap = in.text();
  r.LeagueName = in.text();
  s.RulesSpareText = in.text();

  r.SalaryCapAmount = static_cast<long>(in.number());
}

}  // namespace

void LoadRules(ProgramState& state) {
  // 1. A game plays under the rules it started with.
  if (state.switches.GameInProgress) return;
  RulesState& r = state.rules;
  SlotState& ts = state.teamSlots;
  // What the steps below write back reaches the disk only where it changes a file.
  FileTransaction writeBack;

  // 2. Team 1 is loaded and saved, which converts an older league; its free agents are
  // converted only once team 1 is safely written in the new layout.
  try {
    ts.TeamSlot = 1;
    ts.TeamNumber = 1;
    LoadTeam(state, state, 1, 1);
    SaveTeam(state, state, 1, 1);
    if (ts.AgentsConversionPending) ConvertAgentsFile(state);
  } catch (const std::exception& e) {
    // A league whose team 1 cannot be loaded or written (a new or read-only one) is not
    // converted now; its rules are read all the same.
    RecordStartupProblem(state, state.LeagueFile("TEAMS"),
                         "Team 1 could not be loaded and saved: " + std::string(e.what()) +
                             "; the league is not converted now");
  }
  ts.AgentsConversionPending = false;

  // 3 - 4.
  try {
    ReadRulesFile(state);
  } catch (const std::exception& e) {
    // Without a readable rules file the league plays by the defaults, repaired below.
    RecordStartupProblem(state, state.LeagueFile(kRulesFile),
                         std::string(e.what()) + "; the league plays by the default rules");
  }

  // 5.
  if (Trim(r.LeagueName).empty()) r.LeagueName = "League";

  // 6.
  try {
    RecordFile file(state.LeagueFile(kRulesRecordFile), kRulesRecordLength);
    r.LeagueRules = file.read<RulesRecord>(1);
    if (file.byteLength() < kShortRulesFile) {
      r.LeagueRules.SeasonUsageLevels[1] = 2;
      r.LeagueRules.SeasonUsageLevels[2] = 4;
      r.LeagueRules.SeasonUsageLevels[3] = 8;
      r.LeagueRules.GameUsageLevels[1] = 1;
      r.LeagueRules.GameUsageLevels[2] = 4;
      r.LeagueRules.GameUsageLevels[3] = 8;
      r.LeagueRules.InjuryFrequency = 3;
    }
  } catch (const std::exception& e) {
    // Without a readable rules record the defaults stand, repaired below.
    RecordStartupProblem(state, state.LeagueFile(kRulesRecordFile),
                         std::string(e.what()) + "; the league plays by the default rules");
  }
  RulesRecord& rec = r.LeagueRules;

  // 7. Repairs.
  if (rec.InjuryFrequency == 0 || rec.InjuryFrequency > 5) rec.InjuryFrequency = 3;
  if (r.LeagueType != "PRO" && r.LeagueType != "COLLEGE" && r.LeagueType != "DRAFT") r.LeagueType = "PRO";
  NormaliseYesNo(r.TwoPointRule);
  NormaliseYesNo(r.HomeFieldOption);
  NormaliseYesNo(state.setup.ExtraRuleFlag);
  NormaliseYesNo(r.ReservedRuleFlag);
  NormaliseYesNo(r.SeasonUsagePenaltiesRule);
  NormaliseYesNo(r.InjuriesRule);
  NormaliseYesNo(r.GameUsagePenaltiesRule);
  if (r.LeagueSeasonGames < 5) r.LeagueSeasonGames = 16;
  if (r.KickoffYardLine < 10 || r.KickoffYardLine > 50) r.KickoffYardLine = 30;
  if (r.RulesYear < 1920) r.RulesYear = 1994;
  // Goal posts stood on the goal line until 1973.
  if (r.GoalPostRule != "GOALLINE" && r.GoalPostRule != "ENDLINE")
    r.GoalPostRule = r.RulesYear < 1973 ? "GOALLINE" : "ENDLINE";
  if (r.MissedFieldGoalSpotRule != "20" && r.MissedFieldGoalSpotRule != "LINE" &&
      r.MissedFieldGoalSpotRule != "LINE+7") {
    if (r.RulesYear <= 1971)
      r.MissedFieldGoalSpotRule = "20";
    else if (r.RulesYear == 1972 || r.RulesYear >= 1995)
      r.MissedFieldGoalSpotRule = "LINE+7";
    else
      r.MissedFieldGoalSpotRule = "LINE";
  }

  // 8. Defaults that apply once to rule records written before the field existed.
  if (rec.GameFatigueMark != 1) {
    rec.GameFatigue = 1;
    rec.GameFatigueMark = 1;
  }
  if (rec.QuarterMinutesMark != 1) {
    rec.QuarterMinutes = 15;
    rec.QuarterMinutesMark = 1;
  }
  if (rec.ReplayChallenges > 9) rec.ReplayChallenges = 9;
  if (rec.ChallengesMark != 7) {
    // Replay challenges came in with the 1985 season.
    rec.ReplayChallenges = ts.SlotTeams[1].BaseYear > 1984 ? 2 : 0;
    rec.ChallengesMark = 7;
  }

  // 9. Exactly four lines again.
  try {
    SaveRules(state);
    writeBack.Commit();
  } catch (const std::exception& e) {
    // A league that cannot be written keeps the rules read; the rewrite waits.
    RecordStartupProblem(state, state.LeagueFile(kRulesFile),
                         "The rules could not be written back: " + std::string(e.what()));
  }
}

void SaveRules(const League& state) {
  const RulesState& r = state.rules;
  const SetupState& s = state.setup;
  std::error_code ec;
  if (!fs::is_directory(s.LeagueFolder, ec)) throw FileError("Cannot open the league folder " + s.LeagueFolder.string());
  CsvLineWriter out;
  out.number(r.RulesYear).number(r.LeagueSeasonGames).text(r.TwoPointRule).text(r.HomeFieldOption)
      .text(s.ExtraRuleFlag).text(r.ReservedRuleFlag).endLine();
  out.text(r.SeasonUsagePenaltiesRule).text(s.RulesSpareText).number(r.KickoffYardLine).text(r.InjuriesRule)
      .text(r.GameUsagePenaltiesRule).text(r.GoalPostRule).endLine();
  out.text(r.MissedFieldGoalSpotRule).text(r.LeagueType).text(r.TickerRule).text(r.UseSalaryCap)
      .text(r.LeagueName).text(s.RulesSpareText).endLine();
  out.number(r.SalaryCapAmount).endLine();
  WriteWholeFile(state.LeagueFile(kRulesFile), out.str());
  RecordFile(state.LeagueFile(kRulesRecordFile), kRulesRecordLength).write(1, r.LeagueRules);
}

}  // namespace tolvane
