#include "core/data/rules.hpp"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/data/files.hpp"
#include "core/data/league_records.hpp"
#include "core/data/legacy_files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"
#include "core/data/word_table.hpp"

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
bool ReadsYes(const std::string& word) { return word != "NO"; }

// The rules' words as the file holds them, before they are read into the rules.
struct RuleWords {
  std::string TwoPoint;
  std::string HomeField;
  std::string SeasonUsage;
  std::string Injuries;
  std::string GameUsage;
  std::string GoalPost;
  std::string MissedSpot;
  std::string LeagueType;
  std::string Ticker;
  std::string SalaryCap;
};

// The words of the rules' closed choices as the rules file spells them.
constexpr WordTable<LeagueKind, 3> kLeagueKindWords{{
    {LeagueKind::Pro, "PRO"}, {LeagueKind::College, "COLLEGE"}, {LeagueKind::Draft, "DRAFT"}}};
constexpr WordTable<GoalPostLine, 2> kGoalPostWords{{
    {GoalPostLine::EndLine, "ENDLINE"}, {GoalPostLine::GoalLine, "GOALLINE"}}};
constexpr WordTable<MissSpot, 3> kMissSpotWords{{
    {MissSpot::KickSpot, "LINE+7"}, {MissSpot::ScrimmageLine, "LINE"}, {MissSpot::TwentyYardLine, "20"}}};

// A rule that counts only when it says exactly "YES" keeps the word it was read from while
// that word still says the same; otherwise it is written "YES" or "NO".
std::string ExactYesWord(bool on, const std::string& readWord) {
  if ((readWord == "YES") == on) return readWord;
  return YesNoWord(on);
}

// The rules' words read into the rules: a word the program does not know gives way to the
// rule of the league's year. `r.RulesYear` is already repaired.
void ApplyRuleWords(const RuleWords& w, RulesState& r) {
  r.LeagueType = ValueOf(kLeagueKindWords, w.LeagueType).value_or(LeagueKind::Pro);
  r.TwoPointRule = ReadsYes(w.TwoPoint);
  r.HomeFieldOption = ReadsYes(w.HomeField);
  r.SeasonUsagePenaltiesRule = ReadsYes(w.SeasonUsage);
  r.InjuriesRule = ReadsYes(w.Injuries);
  r.GameUsagePenaltiesRule = ReadsYes(w.GameUsage);
  // Goal posts stood on the goal line until 1973.
  r.GoalPostRule =
      ValueOf(kGoalPostWords, w.GoalPost).value_or(r.RulesYear < 1973 ? GoalPostLine::GoalLine : GoalPostLine::EndLine);
  MissSpot ofYear = MissSpot::ScrimmageLine;
  if (r.RulesYear <= 1971)
    ofYear = MissSpot::TwentyYardLine;
  else if (r.RulesYear == 1972 || r.RulesYear >= 1995)
    ofYear = MissSpot::KickSpot;
  r.MissedFieldGoalSpotRule = ValueOf(kMissSpotWords, w.MissedSpot).value_or(ofYear);
  r.TickerRule = w.Ticker == "YES";
  r.TickerRuleWord = w.Ticker;
  r.UseSalaryCap = w.SalaryCap == "YES";
  r.UseSalaryCapWord = w.SalaryCap;
}

// `notText` is set for a file that is no text: it gives the default rules, and is told.
RuleWords ReadRulesFile(League& state, bool& notText) {
  RulesState& r = state.rules;
  SetupState& s = state.setup;
  Bytes raw = ReadWholeFile(state.LeagueFile(kRulesFile));
  std::string content(raw.begin(), raw.end());
  const std::string fault = TextFileFault(content);
  notText = !fault.empty();
  if (notText) {
    RecordStartupProblem(state, state.LeagueFile(kRulesFile),
                         fault + "; the league plays by the default rules until the rules are saved");
    content.clear();
  }
  if (!content.empty() && content.back() != '\n') content += "\r\n";
  // The defaults follow what the file holds: existing values win, missing ones are filled.
  content += DefaultRulesLines();

  CsvItemReader in(content);
  r.RulesYear = static_cast<long>(in.number());
  r.LeagueSeasonGames = static_cast<long>(in.number());
  RuleWords w;
  w.TwoPoint = in.text();
  w.HomeField = in.text();
  s.ExtraRuleFlag = in.text();
  r.ReservedRuleFlag = in.text();

  w.SeasonUsage = in.text();
  s.RulesSpareText = in.text();
  r.KickoffYardLine = static_cast<long>(in.number());
  w.Injuries = in.text();
  w.GameUsage = in.text();
  w.GoalPost = in.text();

  w.MissedSpot = in.text();
  w.LeagueType = in.text();
  w.Ticker = in.text();
  w.SalaryCap = in.text();
  r.LeagueName = in.text();
  s.RulesSpareText = in.text();

  r.SalaryCapAmount = static_cast<long>(in.number());
  return w;
}

// Whether there is no team 1: no name in the team directory (CITY) and no team record
// (TEAMS holds none, or only zeros).
bool TeamOneIsBlank(const League& state) {
  const Bytes city = ReadWholeFile(state.LeagueFile("CITY"));
  if (!Trim(RecordAt<CityRecord>(city, kCityRecordLength, 1).Name).empty()) return false;
  const Bytes team = RecordFile(state.LeagueFile("TEAMS"), kTeamsRecordLength).readRaw(1);
  return std::all_of(team.begin(), team.end(), [](Byte b) { return b == 0; });
}

// Whether team 1's records are of a layout older than the one a save writes.
bool TeamOneIsOfAnOlderLayout(const League& state) {
  const auto team = RecordFile(state.LeagueFile("TEAMS"), kTeamsRecordLength).read<TeamRecord>(1);
  const auto misc = RecordFile(state.LeagueFile("TEAMMISC"), kTeamMiscRecordLength).read<TeamMiscRecord>(1);
  return team.FormatVersion != kTeamFormatVersion || misc.FormatVersion != kTeamMiscFormatVersion;
}

}  // namespace

void LoadRules(League& state) {
  RulesState& r = state.rules;
  // What the steps below write back reaches the disk only where it changes a file.
  FileTransaction writeBack;

  // 1 - 2. Team 1 is loaded and saved, which converts an older league; its free agents are
  // converted only once team 1 is safely written in the new layout. It passes through a
  // game of its own, outside any game in progress, so the program's slots keep their teams.
  // A blank team 1 (no name, no record) has nothing to convert, and saving it would write
  // a team where the league has none. A team 1 already in the
  // current layout is only loaded: saving it would clear its last game's team totals,
  // which a load clears for the next game, and change a league nobody asked to change.
  std::unique_ptr<Game> scratch;
  try {
    if (!TeamOneIsBlank(state)) {
      const bool olderLayout = TeamOneIsOfAnOlderLayout(state);
      scratch = std::make_unique<Game>();
      const SlotState& ts = scratch->teamSlots;
      LoadTeam(state, *scratch, 1, 1);
      if (olderLayout) {
        SaveTeam(state, *scratch, 1, 1);
        if (ts.AgentsConversionPending) ConvertAgentsFile(state);
      }
    }
  } catch (const std::exception& e) {
    // A league whose team 1 cannot be loaded or written (a new or read-only one) is not
    // converted now; its rules are read all the same.
    RecordStartupProblem(state, state.LeagueFile("TEAMS"),
                         "Team 1 could not be loaded and saved: " + std::string(e.what()) +
                             "; the league is not converted now");
  }

  // 3 - 4.
  std::optional<RuleWords> words;
  bool rulesNotText = false;
  try {
    words = ReadRulesFile(state, rulesNotText);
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
  NormaliseYesNo(state.setup.ExtraRuleFlag);
  NormaliseYesNo(r.ReservedRuleFlag);
  if (r.LeagueSeasonGames < 5) r.LeagueSeasonGames = 16;
  if (r.KickoffYardLine < 10 || r.KickoffYardLine > 50) r.KickoffYardLine = 30;
  if (r.RulesYear < 1920) r.RulesYear = 1994;
  // A rules file that could not be read leaves the rules as they were.
  if (words) ApplyRuleWords(*words, r);

  // 8. Defaults that apply once to rule records written before the field existed.
  if (rec.GameFatigueMark != 1) {
    rec.GameFatigue = 1;
    rec.GameFatigueMark = 1;
  }
  if (rec.QuarterMinutesMark != 1) {
    rec.QuarterMinutes = 15;
    rec.QuarterMinutesMark = 1;
  }
  // A quarter of no minutes would end every game before its kickoff, one of 255 minutes
  // play for hours: the rules window offers 1 to 20.
  rec.QuarterMinutes = static_cast<Byte>(std::clamp<int>(rec.QuarterMinutes, 1, 20));
  if (rec.ReplayChallenges > 9) rec.ReplayChallenges = 9;
  if (rec.ChallengesMark != 7) {
    // Replay challenges came in with the 1985 season.
    const int teamOneBaseYear = scratch ? scratch->teamSlots.SlotTeams[1].BaseYear : 0;
    rec.ReplayChallenges = teamOneBaseYear > 1984 ? 2 : 0;
    rec.ChallengesMark = 7;
  }

  // 9. Exactly four lines again; a rules file that is no text is left for the user.
  try {
    if (!rulesNotText) SaveRules(state);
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
  out.number(r.RulesYear).number(r.LeagueSeasonGames).text(YesNoWord(r.TwoPointRule))
      .text(YesNoWord(r.HomeFieldOption)).text(s.ExtraRuleFlag).text(r.ReservedRuleFlag).endLine();
  out.text(YesNoWord(r.SeasonUsagePenaltiesRule)).text(s.RulesSpareText).number(r.KickoffYardLine)
      .text(YesNoWord(r.InjuriesRule)).text(YesNoWord(r.GameUsagePenaltiesRule)).text(WordOf(kGoalPostWords, r.GoalPostRule))
      .endLine();
  out.text(WordOf(kMissSpotWords, r.MissedFieldGoalSpotRule)).text(WordOf(kLeagueKindWords, r.LeagueType))
      .text(ExactYesWord(r.TickerRule, r.TickerRuleWord)).text(ExactYesWord(r.UseSalaryCap, r.UseSalaryCapWord))
      .text(r.LeagueName).text(s.RulesSpareText).endLine();
  out.number(r.SalaryCapAmount).endLine();
  WriteWholeFile(state.LeagueFile(kRulesFile), out.str());
  RecordFile(state.LeagueFile(kRulesRecordFile), kRulesRecordLength).write(1, r.LeagueRules);
}

}  // namespace tolvane
