#include "core/teams/player_editor.hpp"

#include <cmath>
#include <initializer_list>

#include "core/data/files.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

#define TOLVANE_STAT(field, label, zero) EditorStatField{#field, label, &StatLineRecord::field, zero}

}  // namespace

const std::array<EditorStatField, kEditorStatCount> kEditorStatFields = {
    TOLVANE_STAT(RushAttempts, "Rushing Att", false),
    TOLVANE_STAT(RushYards, "Rushing Yards", false),
    TOLVANE_STAT(RushLong, "Rushing Lg", false),
    TOLVANE_STAT(RushTouchdowns, "Rushing TD", false),
    TOLVANE_STAT(RushFirstDowns, "Rushing Fd", false),
    TOLVANE_STAT(Rushes10Plus, "Rushing 10+", false),
    TOLVANE_STAT(Receptions, "Receiving No", false),
    TOLVANE_STAT(ReceivingYards, "Receiving Yards", false),
    TOLVANE_STAT(ReceivingLong, "Receiving Lg", false),
    TOLVANE_STAT(ReceivingTouchdowns, "Receiving TD", false),
    TOLVANE_STAT(Drops, "Receiving Drop", false),
    TOLVANE_STAT(RunAfterCatchYards, "Receiving RAC", true),
    TOLVANE_STAT(ReceivingFirstDowns, "Receiving Fd", false),
    TOLVANE_STAT(Receptions25Plus, "Receiving 25+", false),
    TOLVANE_STAT(PassAttempts, "Passing Att", false),
    TOLVANE_STAT(PassCompletions, "Passing Comp", false),
    TOLVANE_STAT(PassYards, "Passing Yards", false),
    TOLVANE_STAT(PassLong, "Passing Lg", false),
    TOLVANE_STAT(InterceptionsThrown, "Passing Int", false),
    TOLVANE_STAT(PassTouchdowns, "Passing TD", false),
    TOLVANE_STAT(TimesSacked, "Passing Sk", false),
    TOLVANE_STAT(BadPasses, "Passing Bad", false),
    TOLVANE_STAT(Passes25Plus, "Passing 25+", false),
    TOLVANE_STAT(Fumbles, "Fumbles No", false),
    TOLVANE_STAT(FumblesRecovered, "Fumbles Rec", false),
    TOLVANE_STAT(FumbleTouchdowns, "Fumbles TD", false),
    TOLVANE_STAT(ForcedFumbles, "FF", true),
    TOLVANE_STAT(KickReturns, "Kick Ret No", false),
    TOLVANE_STAT(KickReturnYards, "Kick Ret Yards", false),
    TOLVANE_STAT(KickReturnLong, "Kick Ret Lg", false),
    TOLVANE_STAT(KickReturnTouchdowns, "Kick Ret TD", false),
    TOLVANE_STAT(PuntReturns, "Punt Ret No", false),
    TOLVANE_STAT(FairCatches, "Punt Ret FC", false),
    TOLVANE_STAT(PuntReturnYards, "Punt Ret Yards", false),
    TOLVANE_STAT(PuntReturnLong, "Punt Ret Lg", false),
    TOLVANE_STAT(PuntReturnTouchdowns, "Punt Ret TD", false),
    TOLVANE_STAT(ExtraPointAttempts, "Kicking XPA", false),
    TOLVANE_STAT(ExtraPointsMade, "Kicking XPM", false),
    TOLVANE_STAT(FieldGoalAttempts, "Kicking FGA", false),
    TOLVANE_STAT(FieldGoalsMade, "Kicking FGM", false),
    TOLVANE_STAT(FieldGoalLong, "Kicking Lng", false),
    TOLVANE_STAT(Punts, "Punt No", false),
    TOLVANE_STAT(PuntYards, "Punt Yards", false),
    TOLVANE_STAT(PuntLong, "Punt Lg", false),
    TOLVANE_STAT(PuntTouchbacks, "Punt Tb", false),
    TOLVANE_STAT(PuntsBlocked, "Punt Bk", false),
    TOLVANE_STAT(PuntsInside20, "Punt 20", false),
    TOLVANE_STAT(PuntReturnsAllowed, "Punt Ret", false),
    TOLVANE_STAT(PuntReturnYardsAllowed, "Punt Allow", false),
    TOLVANE_STAT(Interceptions, "Ints No", false),
    TOLVANE_STAT(InterceptionYards, "Ints Yards", false),
    TOLVANE_STAT(InterceptionLong, "Ints Long", false),
    TOLVANE_STAT(InterceptionTouchdowns, "Ints TD", false),
    TOLVANE_STAT(Tackles, "Defense Tkl", false),
    TOLVANE_STAT(Sacks, "Defense Sk", false),
    TOLVANE_STAT(SackYards, "Defense Sk Yds", false),
    TOLVANE_STAT(Deflections, "Defense Def", false),
    TOLVANE_STAT(Hurries, "Defense Hur", false),
    TOLVANE_STAT(Stuffs, "Defense Stf", false),
    TOLVANE_STAT(StuffYards, "Defense Stf Yds", false),
    TOLVANE_STAT(Safeties, "Defense Safety", false),
};

#undef TOLVANE_STAT

const std::array<EditorStatGroup, kEditorStatGroups> kEditorStatGroupTable = {{
    {"Rushing", "Att       Yards     Lg    TD   Fd   10+", 6},
    {"Receiving", " No   Yards     Lg    TD  Drop  RAC   Fd   25+", 8},
    {"Passing", " Att     Comp    Yards     Lg   Int    TD   Sk   Bad   25+", 9},
    {"Fumbles", "No  Rec  TD", 4},
    {"Kick Ret", " No    Yards    Lg  TD", 4},
    {"Punt Ret", "No     FC   Yards  Lg  TD", 5},
    {"Kicking", "XPA XPM FGA FGM Lng", 5},
    {"Punt", "  No      Yards    Lg    Tb    Bk    20    Ret   Allow", 8},
    {"Ints", " No  Yards  Long  TD", 4},
    {"Defense", " Tkl      Sk/ Yds   Def  Hur    Stf/Yds     Safety", 8},
}};

int EditorStatIndex(std::string_view name) {
  for (int i = 0; i < kEditorStatCount; ++i)
    if (name == kEditorStatFields[i].name) return i;
  return -1;
}

const char* PlayerFieldLabel(PlayerField field) {
  static constexpr const char* labels[kPlayerFieldCount] = {
      "Full Name", "Short Name", "Salary",     "Age",          "Current Injury", "Games",         "Offense",
      "Defense",   "Special",    "Run Block",  "Pass Block",   "Run Def",        "Pass Def",      "Pass Rush",
      "Durability", "Rushing Style", "Breakaway", "Short Yardage", "Kickoff Distance", "Kick Ret Adjust"};
  return labels[static_cast<int>(field)];
}

namespace {

using PF = PlayerField;

std::string EditorText(long long n) { return std::to_string(n); }

long long EditorStatValue(const StatLineRecord& line, const EditorStatField& f) {
  return std::visit([&](auto member) { return static_cast<long long>(line.*member); }, f.member);
}

bool EditorCodeIn(std::string_view text, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (text == c) return true;
  return false;
}

double EditorValue(const std::string& text) { return LeadingNumber(text); }

// Where a whole number fits: a byte or a signed 16-bit number.
struct EditorWidth {
  long long low, high;
};
constexpr EditorWidth kEditorByte{0, 255};
constexpr EditorWidth kEditorInteger{-32768, 32767};

std::string EditorDoesNotFit(const std::string& label, EditorWidth w) {
  return label + " must be from " + EditorText(w.low) + " to " + EditorText(w.high);
}

// The projection groups: the count box (none for "Defense") and the others, in order.
struct EditorProjectionGroup {
  const char* label;
  const char* count;
  std::initializer_list<const char*> others;
};
const EditorProjectionGroup kEditorProjection[kProjectionRows] = {
    {"Rushing", "RushAttempts", {"RushYards", "RushTouchdowns"}},
    {"Receiving", "Receptions", {"ReceivingYards", "ReceivingTouchdowns", "Drops", "RunAfterCatchYards"}},
    {"Passing",
     "PassAttempts",
     {"PassCompletions", "PassTouchdowns", "InterceptionsThrown", "PassYards", "TimesSacked"}},
    {"Kick Returns", "KickReturns", {"KickReturnYards", "KickReturnTouchdowns"}},
    {"Punt Returns", "PuntReturns", {"PuntReturnYards", "PuntReturnTouchdowns", "FairCatches"}},
    {"Defense",
     nullptr,
     {"Tackles", "Sacks", "SackYards", "Interceptions", "InterceptionYards", "InterceptionTouchdowns", "Deflections",
      "Hurries", "Stuffs", "StuffYards"}},
};

double EditorTouches(const PlayerEditorValues& v) {
  return EditorValue(v.Stat("RushAttempts")) + EditorValue(v.Stat("TimesSacked")) + EditorValue(v.Stat("Receptions")) +
         EditorValue(v.Stat("PuntReturns")) + EditorValue(v.Stat("KickReturns")) + 1;
}

}  // namespace

PlayerEditorValues LoadEditorValues(const SlotState& ts, int slot, int player, StatKind kind) {
  PlayerEditorValues v;
  const PlayerRecord& r = ts.Players(slot, player);
  const StatLineRecord& line = ts.PlayerStats(kind, slot, player);
  v[PF::FullName] = TrimRight(r.FullName);
  v[PF::ShortName] = TrimRight(r.ShortName);
  v[PF::Salary] = EditorText(r.Salary);
  v[PF::Age] = EditorText(r.Age);
  v[PF::Injury] = EditorText(r.InjuryGames);
  v[PF::Games] = line.Games == 0 ? "" : EditorText(line.Games);
  v[PF::Offense] = TrimRight(r.OffensePosition);
  v[PF::Defense] = TrimRight(r.DefensePosition);
  v[PF::Special] = TrimRight(r.SpecialPosition);
  v[PF::RunBlock] = EditorText(r.RunBlock);
  v[PF::PassBlock] = EditorText(r.PassBlock);
  v[PF::RunDefense] = EditorText(r.RunDefense);
  v[PF::PassDefense] = EditorText(r.PassDefense);
  v[PF::PassRush] = EditorText(r.PassRush);
  v[PF::Durability] = EditorText(r.Durability);
  v[PF::RushingStyle] = r.RushingStyle.substr(0, 1);
  v[PF::Breakaway] = EditorText(r.Breakaway);
  v[PF::ShortYardage] = EditorText(r.ShortYardage);
  v[PF::KickoffDistance] = EditorText(r.KickoffDistance < 40 ? 40 : r.KickoffDistance);
  v[PF::KickReturnAdjust] = EditorText(r.KickReturnAdjust);
  for (int i = 0; i < kEditorStatCount; ++i) {
    const long long n = EditorStatValue(line, kEditorStatFields[i]);
    v.stats[i] = n == 0 && !kEditorStatFields[i].showsZero ? "" : EditorText(n);
  }
  return v;
}

PlayerEditorValues NewPlayerValues() {
  PlayerEditorValues v;
  v[PF::Durability] = "4";
  v[PF::KickReturnAdjust] = "0";
  v[PF::KickoffDistance] = "55";
  v[PF::RushingStyle] = "O";
  v[PF::Breakaway] = "1";
  v[PF::ShortYardage] = "1";
  v[PF::Age] = "0";
  v[PF::Salary] = "100";
  // A new player is not hurt, whatever the box showed last.
  v[PF::Injury] = "0";
  return v;
}

std::string CheckEditorValues(PlayerEditorValues& v) {
  std::string message;
  auto fail = [&](std::string text) { message = std::move(text); };

  // 0. Values that would not fit their fields are refused rather than wrapped.
  if (TypedWholeNumber(v[PF::Injury]) > kEditorByte.high) fail(EditorDoesNotFit("Current Injury", kEditorByte));
  if (long long d = TypedWholeNumber(v[PF::Durability]); d < kEditorByte.low || d > kEditorByte.high)
    fail(EditorDoesNotFit("Durability", kEditorByte));
  if (long long g = TypedWholeNumber(v[PF::Games]); g < kEditorByte.low || g > kEditorByte.high) fail(EditorDoesNotFit("Games", kEditorByte));
  if (long long k = TypedWholeNumber(v[PF::KickReturnAdjust]); k < kEditorInteger.low || k > kEditorInteger.high)
    fail(EditorDoesNotFit("Kick Ret Adjust", kEditorInteger));
  for (int i = 0; i < kEditorStatCount; ++i) {
    const EditorStatField& f = kEditorStatFields[i];
    const EditorWidth w = std::holds_alternative<Byte StatLineRecord::*>(f.member) ? kEditorByte : kEditorInteger;
    const long long n = TypedWholeNumber(v.stats[i]);
    if (n < w.low || n > w.high) fail(EditorDoesNotFit(f.label, w));
  }

  // 1-3.
  const double attempts = EditorValue(v.Stat("PassAttempts")), completions = EditorValue(v.Stat("PassCompletions"));
  if (completions > attempts) fail("Invalid passing stats");
  if (EditorValue(v.Stat("InterceptionsThrown")) > attempts - completions) fail("Invalid passing stats");
  if (EditorValue(v.Stat("PassTouchdowns")) > completions) fail("Invalid passing stats");
  // 4-7.
  if (double s = EditorValue(v[PF::ShortYardage]); s < 1 || s > 5) fail("Short yardage rating must be 1-5");
  if (double b = EditorValue(v[PF::Breakaway]); b < 1 || b > 5) fail("Breakaway rating must be 1-5");
  if (!EditorCodeIn(v[PF::RushingStyle], {"I", "O", "B"})) fail("Rushing style must be B,O, or I");
  if (double k = EditorValue(v[PF::KickoffDistance]); k < 40 || k > 70) fail("Kickoff distance must be 40-70");

  // The position fields' codes, compared exactly once their trailing blanks are gone.
  const positions::CodeSet offense = positions::CodeOfFieldAsWritten(v[PF::Offense]);
  // 8. Run block.
  if (EditorValue(v[PF::RunBlock]) < 0) v[PF::RunBlock] = "0";
  const double runBlock = EditorValue(v[PF::RunBlock]);
  if (positions::In(offense, positions::kEditorLinemen)) {
    if (runBlock < 0 || runBlock > 10) fail("Lineman must have a run block rating from 0-10");
  } else if (positions::In(offense, positions::kEditorPassers)) {
    v[PF::RunBlock] = "0";
  } else if (positions::In(offense, positions::kEditorRunners)) {
    if (runBlock > 5) fail("Running Backs must have a run block rating from 0-5");
  } else if (positions::In(offense, positions::kEditorTightEnds)) {
    if (runBlock < 1 || runBlock > 5) fail("Tight Ends must have run block ratings from 1-5");
  } else if (offense == positions::Codes({"WR"})) {
    if (runBlock > 1) fail("Receivers must have run block ratings from 0-1");
  } else {
    v[PF::RunBlock] = "0";
  }

  // 9. Defensive ratings; a negative run defence is no rating either.
  for (PF f : {PF::RunDefense, PF::PassDefense, PF::PassRush})
    if (EditorValue(v[f]) < 0) v[f] = "0";
  if (positions::In(positions::CodeOfFieldAsWritten(v[PF::Defense]), positions::kEditorDefensiveLinemen)) v[PF::PassDefense] = "0";
  const double total = EditorValue(v[PF::RunDefense]) + EditorValue(v[PF::PassDefense]) + EditorValue(v[PF::PassRush]);
  if (total < 0 || total > 10) fail("Defensive ratings must total 0-10");

  // 10. Pass block.
  if (EditorValue(v[PF::PassBlock]) < 0) v[PF::PassBlock] = "0";
  const double passBlock = EditorValue(v[PF::PassBlock]);
  if (positions::In(offense, positions::kEditorLinemen)) {
    if (passBlock < 0 || passBlock > 10) fail("Lineman must have a pass block rating from 0-10");
  } else if (positions::In(offense, positions::kEditorRunners)) {
    if (passBlock > 3) fail("Running Backs must have a pass block rating from 0-3");
  } else {
    v[PF::PassBlock] = "0";
  }

  // 11-14. Positions: a blank field is none, anything else one of its side's codes.
  const positions::CodeSet defense = positions::CodeOfFieldAsWritten(v[PF::Defense]);
  const positions::CodeSet special = positions::CodeOfFieldAsWritten(v[PF::Special]);
  if (!positions::In(special, positions::kSpecialCodes | positions::kBlank)) fail("Invalid Special Teams Position");
  if (!positions::In(defense, positions::kDefenseCodes | positions::kBlank)) fail("Invalid Defensive Position");
  if (!positions::In(offense, positions::kOffenseCodes | positions::kBlank)) fail("Invalid Offensive Position");
  if (offense == positions::kBlank && defense == positions::kBlank && special == positions::kBlank)
    fail("Every Player Must Have At Least One Position");
  // 15-17.
  if (Trim(v[PF::ShortName]).empty()) fail("A Short Name Must Be Entered");
  if (Trim(v[PF::Salary]).empty()) v[PF::Salary] = "100";
  if (Trim(v[PF::FullName]).empty()) fail("A Full Name Must Be Entered");
  return message;
}

int TakeNewPlayerEntry(SlotState& ts, int slot, int team) {
  const int count = ts.PlayerCounts[slot];
  int p = 0;
  for (int i = 1; i <= kMaxPlayers && p == 0; ++i)
    if (i > count || ts.Players(slot, i).TeamNumber != team) p = i;
  if (p == 0) return 0;
  if (p > count) ts.PlayerCounts[slot] = static_cast<Byte>(p);
  // Whatever the released or empty entry held before is gone.
  PlayerRecord& r = ts.Players(slot, p);
  r = PlayerRecord{};
  r.TeamNumber = static_cast<Byte>(team);
  r.RushingUsage = r.ReceivingUsage = r.PassingUsage = 3;
  for (StatKind kind : kStatKinds) ts.PlayerStats(kind, slot, p) = StatLineRecord{};
  for (StatKind kind : {StatKind::Season, StatKind::Game}) {
    ts.PassSplits(kind, slot, p) = PassSplitsRecord{};
    ts.RushReceiveSplits(kind, slot, p) = RushReceiveSplitsRecord{};
  }
  ts.PlayerExtras(slot, p) = PlayerExtraRecord{};
  ts.DepthRanks(slot, p) = DepthRankRecord{};
  for (int l = 1; l <= kLineups; ++l) {
    for (int place = 1; place <= kLineupPlaces; ++place) {
      if (ts.OffenseLineups(l, place, slot) == p) ts.OffenseLineups(l, place, slot) = 0;
      if (ts.DefenseLineups(l, place, slot) == p) ts.DefenseLineups(l, place, slot) = 0;
    }
    ts.OffenseLineupSlots(l, slot, p) = 0;
    ts.DefenseLineupSlots(l, slot, p) = 0;
  }
  ts.OutOfGameFlags(slot, p) = 0;
  ReadPositionCodes(ts, slot, p);
  return p;
}

void StoreEditorValues(SlotState& ts, int slot, int player, StatKind kind, const PlayerEditorValues& v) {
  PlayerRecord& r = ts.Players(slot, player);
  auto whole = [&](PF f) { return TypedWholeNumber(v[f]); };
  auto byte = [&](PF f) { return static_cast<Byte>(whole(f)); };
  r.FullName = v[PF::FullName].substr(0, 20);
  r.ShortName = v[PF::ShortName].substr(0, 10);
  const long long salary = whole(PF::Salary);
  r.Salary = salary >= 0 && salary <= 32000 ? static_cast<Long>(salary) : 0;
  if (long long age = whole(PF::Age); age >= 0 && age <= 99) r.Age = static_cast<Byte>(age);
  r.OffensePosition = v[PF::Offense].substr(0, 5);
  r.DefensePosition = v[PF::Defense].substr(0, 5);
  r.SpecialPosition = v[PF::Special].substr(0, 5);
  r.RushingStyle = v[PF::RushingStyle].substr(0, 1);
  r.Breakaway = byte(PF::Breakaway);
  r.ShortYardage = byte(PF::ShortYardage);
  r.Durability = byte(PF::Durability);
  r.RunBlock = byte(PF::RunBlock);
  r.PassBlock = byte(PF::PassBlock);
  r.RunDefense = byte(PF::RunDefense);
  r.PassDefense = byte(PF::PassDefense);
  r.PassRush = byte(PF::PassRush);
  r.KickoffDistance = byte(PF::KickoffDistance);
  r.KickReturnAdjust = static_cast<Integer>(whole(PF::KickReturnAdjust));
  if (long long injury = whole(PF::Injury); injury >= 0) r.InjuryGames = static_cast<Byte>(injury);
  StatLineRecord& line = ts.PlayerStats(kind, slot, player);
  line.Games = byte(PF::Games);
  for (int i = 0; i < kEditorStatCount; ++i) {
    const long long n = TypedWholeNumber(v.stats[i]);
    std::visit([&](auto member) { line.*member = static_cast<std::remove_reference_t<decltype(line.*member)>>(n); },
               kEditorStatFields[i].member);
  }
  ReadPositionCodes(ts, slot, player);
  SplitPlayerNames(ts, slot);
}

const char* ProjectionRowLabel(int row) { return row >= 0 && row < kProjectionRows ? kEditorProjection[row].label : ""; }

void ProjectStatistics(PlayerEditorValues& v, int row, double factor, Random& rng) {
  if (row < 0 || row >= kProjectionRows) return;
  const EditorProjectionGroup& group = kEditorProjection[row];
  // 1, 2.
  const double fumbleRate = EditorValue(v.Stat("Fumbles")) / EditorTouches(v);
  // 3.
  if (group.count != nullptr) {
    std::string& count = v.Stat(group.count);
    count = EditorText(static_cast<long long>(std::floor(factor * EditorValue(count) + 0.5)));
  }
  // 4.
  for (const char* name : group.others) {
    std::string& box = v.Stat(name);
    box = EditorText(static_cast<long long>(std::floor(factor * EditorValue(box) + rng.Uniform())));
  }
  // 5, 6.
  v.Stat("Fumbles") = EditorText(static_cast<long long>(std::floor(EditorTouches(v) * fumbleRate + rng.Uniform())));
}

}  // namespace tolvane
