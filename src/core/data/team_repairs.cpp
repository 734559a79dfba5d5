#include "core/data/team_repairs.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "core/data/file_names.hpp"
#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

constexpr Long kWhiteColour = 16777215;
constexpr Long kLargestColour = 999999999;


// Whether the player's offensive position, without its blanks, is "QB": from the code the
// load reads once his texts are final, as several repairs ask it of every player.
bool IsQuarterback(const SlotState& ts, int slot, int p) {
  return ts.PositionCodes(slot, p).offense == positions::Codes({"QB"});
}

// Whether the name without its outer blanks ends, upper-cased, in one of the endings.
// Only the letters compared are upper-cased (each as UpperCase does it): the name is
// looked at whenever a team is loaded, and no copy of it is made.
bool EndsWithAnyUpper(std::string_view name, std::initializer_list<std::string_view> endings) {
  name = Trimmed(name);
  for (std::string_view e : endings) {
    if (name.size() < e.size()) continue;
    const std::string_view end = name.substr(name.size() - e.size());
    bool same = true;
    for (std::size_t i = 0; same && i < e.size(); ++i)
      same = static_cast<char>(std::toupper(static_cast<unsigned char>(end[i]))) == e[i];
    if (same) return true;
  }
  return false;
}

template <class T, class Bad>
void ZeroWhere(T& value, Bad bad) {
  if (bad(value)) value = 0;
}

// Every element of a counter array whose value is out of range becomes 0.
template <class A, class Bad>
void ZeroElementsWhere(A& arr, Bad bad) {
  for (auto& v : arr.items)
    if (bad(v)) v = 0;
}

auto Outside(long long lo, long long hi) {
  return [lo, hi](auto v) { return !(static_cast<double>(v) >= lo && static_cast<double>(v) <= hi); };
}


}  // namespace

bool IsPictureName(std::string_view name) {
  // Told by its ending, without regard to case or trailing blanks. Every player's photo
  // name is looked at whenever a team is loaded, so no copy of it is made.
  name = TrimmedRight(name);
  // Every ending is four letters long: the name's last four, in upper case once, are
  // compared with each.
  constexpr std::size_t kEnding = 4;
  if (name.size() < kEnding) return false;
  std::array<char, kEnding> last{};
  for (std::size_t i = 0; i < kEnding; ++i) {
    const char c = name[name.size() - kEnding + i];
    last[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  const std::string_view end(last.data(), kEnding);
  return end == ".JPG" || end == ".BMP" || end == ".WMF" || end == ".GIF" || end == "JPEG";
}

bool IsPlainPictureName(std::string_view name) { return IsPictureName(name) && IsBareFileName(TrimmedRight(name)); }

TeamRecord SettledTeamRecord() {
  TeamRecord t;
  t.PenaltyRating = 3;
  t.TeamKind = TeamType::Pro;
  t.PresetFlags.fill(1);
  t.PairedFlags.fill(1);
  t.ScheduleStrength = 5;
  t.FormatVersion = kTeamFormatVersion;
  return t;
}

TeamMiscRecord SettledTeamMiscRecord() {
  TeamMiscRecord m;
  m.LogoFile = "Tolvane.jpg";
  m.ColorsSet = 1;
  m.ParkConvertedMark = 99;
  m.EndZoneFiles[1] = "EndZoneLeft.bmp";
  m.EndZoneFiles[2] = "EndZone.bmp";
  m.VerticalEndZoneFile = "VerticalEndZone.jpg";
  m.FieldFilesSet = 1;
  m.FormatVersion = kTeamMiscFormatVersion;
  return m;
}

void RepairTeamMiscRecord(SlotState& ts, int slot) {
  TeamMiscRecord& m = ts.TeamMiscs[slot];

  if (m.FieldFilesSet != 1) {
    for (auto& f : m.FieldFiles) f.clear();
    m.FieldFilesSet = 1;
  }
  if (m.RoadBackColor > kLargestColour || m.RoadForeColor > kLargestColour) {
    m.RoadBackColor = 0;
    m.RoadForeColor = kWhiteColour;
  }
  if (m.HomeBackColor > kLargestColour || m.HomeForeColor > kLargestColour) {
    m.HomeBackColor = 0;
    m.HomeForeColor = kWhiteColour;
  }
  if (m.ConferenceWins > 20) m.ConferenceWins = 0;
  if (m.ConferenceLosses > 20) m.ConferenceLosses = 0;
  if (m.ConferenceTies > 20) m.ConferenceTies = 0;

  // Picture names. A name with a folder part would lead out of the logo folder, and would
  // travel so with every copy of the team: it is no picture name.
  if (!IsPlainPictureName(m.EndZoneFiles[1])) m.EndZoneFiles[1] = "EndZoneLeft.bmp";
  if (!IsPlainPictureName(m.EndZoneFiles[2])) m.EndZoneFiles[2] = "EndZone.bmp";
  if (!IsPlainPictureName(m.VerticalEndZoneFile)) m.VerticalEndZoneFile = "VerticalEndZone.jpg";
  if (!IsPlainPictureName(m.LogoFile)) m.LogoFile = "Tolvane.jpg";
  for (auto& f : m.FieldFiles)
    if (!Trim(f).empty() && !IsBareFileName(Trim(f))) f.clear();
  // The logo window cannot show a ".JPEG" name; such a logo becomes the plain helmet.
  if (!EndsWithAnyUpper(m.LogoFile, {"BMP", "JPG", "WMF", "GIF"})) m.LogoFile = "QVFHELM4.WMF";
}

void ValidateTeamRecord(SlotState& ts, const LeagueTables& league, int slot, int team) {
  TeamRecord& t = ts.SlotTeams[slot];
  TeamMiscRecord& m = ts.TeamMiscs[slot];

  if (m.InternetWins > t.Wins) m.InternetWins = 0;
  if (m.InternetLosses > t.Losses) m.InternetLosses = 0;
  if (m.InternetTies > t.Ties) m.InternetTies = 0;
  if (t.ContactValid != 1) {
    t.ContactAddress.clear();
    t.ContactCity.clear();
    t.ContactState.clear();
    t.ContactZip.clear();
    t.ContactPhone.clear();
    t.ContactEmail.clear();
  }
  if (t.BaseYear >= 1940 && t.BaseYear <= 1961)
    ts.SeasonGames[slot] = 12;
  else if (t.BaseYear >= 1962 && t.BaseYear <= 1977)
    ts.SeasonGames[slot] = 14;
  else
    ts.SeasonGames[slot] = 16;
  if (Trim(t.Abbreviation).empty()) t.Abbreviation = league.TeamCities[team].substr(0, 3);
  if (t.TeamKind != TeamType::Draft && t.TeamKind != TeamType::Pro && t.TeamKind != TeamType::College)
    t.TeamKind = TeamType::Pro;
  for (Byte& f : t.PresetFlags)
    if (f == 0) f = 1;
  for (int k = 1; k <= 10; ++k)
    if (t.PairedFlagSources[k] == 0) t.PairedFlags[k] = 1;

  ZeroElementsWhere(m.RunCallsBySituation, Outside(0, 1000));
  ZeroElementsWhere(m.PassCallsBySituation, Outside(0, 1000));
  ZeroElementsWhere(m.RunsBySide, Outside(0, 1000));
  ZeroElementsWhere(m.DefensiveStyleUse, Outside(0, 1000));
  ZeroElementsWhere(m.ChallengesMade, Outside(0, 100));
  ZeroElementsWhere(m.ChallengesWon, Outside(0, 200));
  ZeroElementsWhere(m.BasicBlitzes, Outside(0, 1000));
  ZeroElementsWhere(m.RunBlitzes, Outside(0, 1000));
  ZeroElementsWhere(m.PassBlitzes, Outside(0, 1000));
  ZeroElementsWhere(m.VeryDeepCoverage, Outside(0, 1000));
  ZeroElementsWhere(m.TightCoverage, Outside(0, 1000));
  ZeroElementsWhere(m.PointsByPeriod, Outside(0, 999));
  ZeroElementsWhere(m.OppPointsByPeriod, Outside(0, 999));
  ZeroElementsWhere(m.SpareCounter, Outside(0, 200));
  // A possession time that is not a number at all counts as out of range too.
  ZeroElementsWhere(m.PossessionSeconds, Outside(0, 99999));
  ZeroElementsWhere(m.OppPossessionSeconds, Outside(0, 99999));
  for (Scoped<Integer>* c : {&m.RushFirstDowns, &m.PassFirstDowns, &m.PenaltyFirstDowns, &m.OppRushFirstDowns,
                             &m.OppPassFirstDowns, &m.OppPenaltyFirstDowns, &m.FourthDownAttempts,
                             &m.FourthDownConversions, &m.OppFourthDownAttempts, &m.OppFourthDownConversions})
    ZeroElementsWhere(*c, Outside(0, 999));
  ZeroElementsWhere(m.FumblesLost, Outside(0, 99));
  ZeroElementsWhere(m.OppFumblesLost, Outside(0, 99));
  for (Byte* b : {&m.HomeWins, &m.HomeLosses, &m.HomeTies, &m.DivisionWins, &m.DivisionLosses, &m.DivisionTies})
    ZeroWhere(*b, [](Byte v) { return v > 99; });
  for (Byte* b : {&m.InternetWins, &m.InternetLosses, &m.InternetTies}) ZeroWhere(*b, [](Byte v) { return v > 20; });
  if (m.HomeWins + m.HomeLosses + m.HomeTies > t.Wins + t.Losses + t.Ties) {
    for (Byte* b : {&m.HomeWins, &m.HomeLosses, &m.HomeTies, &m.DivisionWins, &m.DivisionLosses, &m.DivisionTies,
                    &m.InternetWins, &m.InternetLosses, &m.InternetTies})
      *b = 0;
  }
}

void ApplyEarlyPlayerRepairs(SlotState& ts, int slot, int p) {
  PlayerRecord& r = ts.Players(slot, p);
  if (positions::CodeOfFieldAsWritten(r.SpecialPosition) == positions::Codes({"KR-PR"})) r.SpecialPosition = "RET";
  if (r.InjuryGames > 16) r.InjuryGames = 0;
  if (r.GunnerSlot > 3) r.GunnerSlot = 0;
  if (r.IsHolder > 1) r.IsHolder = 0;
  if (r.IsLongSnapper > 1) r.IsLongSnapper = 0;
  if (r.GunnerSpecialist > 3) r.GunnerSpecialist = 0;
  if (r.HoldSpecialist > 1) r.HoldSpecialist = 0;
  if (r.LongSnapSpecialist > 1) r.LongSnapSpecialist = 0;
  if (ts.SlotTeams[slot].BaseYear < 1929 && positions::CodeOfField(r.OffensePosition) == positions::Codes({"HB"}))
    r.OffensePosition = "RB";
  // An old word for a lineman of every place; it has no code of its own.
  if (r.OffensePosition.size() >= 5 && Trimmed(r.OffensePosition) == "C-G-T") r.OffensePosition = "OL";
}

void ApplyPlayerSeasonRepairs(SlotState& ts, int slot, int p) {
  PlayerRecord& r = ts.Players(slot, p);
  StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, slot, p);
  const int baseYear = ts.SlotTeams[slot].BaseYear;

  if (baseYear == 2003 && !IsQuarterback(ts, slot, p) && r.Durability > 3 && real.Games < 8) r.Durability = 3;
  if (real.SeasonYear <= 70) real.SeasonYear = ClampedByte(baseYear - 1850);
  if (baseYear <= 1929) {
    // Before 1930 the statistics credit pass defence to the wrong men: linemen only
    // stopped the run, linebackers covered little, backs tackled less.
    const positions::CodeSet code = positions::CodeOfField(r.DefensePosition);
    if (positions::In(code, positions::Codes({"DT", "DE", "DL"}))) {
      if (r.PassDefense > 0) {
        r.RunDefense = ClampedByte(r.RunDefense + r.PassDefense);
        r.PassDefense = 0;
      }
    } else if (positions::In(code, positions::Codes({"LB", "DE-LB", "OLB", "ILB"}))) {
      if (r.PassDefense >= 4) {
        r.RunDefense = ClampedByte(r.RunDefense + r.PassDefense - 3);
        r.PassDefense = 3;
      }
    } else if (positions::In(code, positions::Codes({"S", "CB", "DB"}))) {
      if (r.RunDefense >= 5) {
        r.PassDefense = ClampedByte(r.PassDefense + r.RunDefense - 4);
        r.RunDefense = 4;
      }
    }
  }
}

namespace {

void RepairStatLine(StatLineRecord& s) {
  if (s.ForcedFumbles > 30) s.ForcedFumbles = 0;

  if (s.RushAttempts > 1000 || s.RushYards > 4000 || s.RushTouchdowns > 99 || s.RushFirstDowns > 199) {
    s.RushLong = 0;
    s.RushTouchdowns = 0;
    s.RushFirstDowns = 0;
    s.RushYards = 0;
    s.RushAttempts = 0;
    s.Rushes10Plus = 0;
  }
  if (s.ReceivingYards > 3000 || s.ReceivingTouchdowns > 99 || s.ReceivingFirstDowns > 199 ||
      s.Receptions < s.ReceivingTouchdowns) {
    s.ReceivingLong = 0;
    s.ReceivingTouchdowns = 0;
    s.ReceivingFirstDowns = 0;
    s.ReceivingYards = 0;
    s.Receptions = 0;
    s.Receptions25Plus = 0;
    s.Drops = 0;
  }
  if (s.PassAttempts > 2000 || s.PassCompletions > 1000 || s.PassTouchdowns > 199 || s.InterceptionsThrown > 199 ||
      s.PassYards > 9999 || s.PassAttempts < s.PassCompletions) {
    s.PassLong = 0;
    s.PassTouchdowns = 0;
    s.PassYards = 0;
    s.Passes25Plus = 0;
    s.PassCompletions = 0;
    s.InterceptionsThrown = 0;
    s.TimesSacked = 0;
    s.PassAttempts = 0;
    s.BadPasses = 0;
  }
  if (s.KickReturnYards > 4000 || s.KickReturnTouchdowns > 29) {
    s.KickReturns = 0;
    s.KickReturnTouchdowns = 0;
    s.KickReturnLong = 0;
    s.KickReturnYards = 0;
  }
  if (s.PuntReturns > 255 || s.PuntReturnYards > 4000 || s.PuntReturnTouchdowns > 29) {
    s.PuntReturns = 0;
    s.PuntReturnTouchdowns = 0;
    s.PuntReturnLong = 0;
    s.PuntReturnYards = 0;
    s.FairCatches = 0;
  }
  if (s.InterceptionYards > 4000 || s.InterceptionTouchdowns > 10) {
    s.Interceptions = 0;
    s.InterceptionTouchdowns = 0;
    s.InterceptionLong = 0;
    s.InterceptionYards = 0;
  }
  // Defence: a figure far out of range damns the whole group; a figure only too large
  // for one season is dropped by itself, and what is left must still add up.
  bool defenceDamaged = s.Fumbles > 99 || s.FumblesRecovered > 19 || s.FumbleTouchdowns > 9 || s.Sacks > 99 ||
                        s.Hurries > 99 || s.Stuffs > 99 || s.Deflections > 99;
  if (s.Sacks > 40) s.Sacks = 0;
  if (s.Deflections > 60) s.Deflections = 0;
  if (s.Stuffs > 40) s.Stuffs = 0;
  if (s.Hurries > 40) s.Hurries = 0;
  if (s.Deflections + s.Sacks + s.Hurries + s.Stuffs > 99) defenceDamaged = true;
  if (s.RushAttempts > 750) {
    s.RushAttempts = 0;
    s.RushYards = 0;
    s.RushTouchdowns = 0;
  }
  if (defenceDamaged) {
    s.Tackles = 0;
    s.Fumbles = 0;
    s.FumblesRecovered = 0;
    s.FumbleTouchdowns = 0;
    s.Sacks = 0;
    s.Hurries = 0;
    s.Stuffs = 0;
    s.Deflections = 0;
    s.ForcedFumbles = 0;
  }
  if (s.PuntYards > 8000 || s.PuntLong > 99 || s.PuntsBlocked > 30 || s.FieldGoalsMade50Plus > 30) {
    s.PuntTouchbacks = 0;
    s.PuntsBlocked = 0;
    s.Punts = 0;
    s.PuntYards = 0;
    s.PuntReturnsAllowed = 0;
    s.PuntReturnYardsAllowed = 0;
    s.PuntLong = 0;
    s.PuntsInside20 = 0;
    s.ExtraPointAttempts = 0;
    s.ExtraPointsMade = 0;
    s.FieldGoalAttempts = 0;
    s.FieldGoalsMade = 0;
    s.FieldGoalLong = 0;
    s.FieldGoalAttempts40Plus = 0;
    s.FieldGoalsMade40Plus = 0;
    s.FieldGoalAttempts50Plus = 0;
    s.FieldGoalsMade50Plus = 0;
    s.TwoPointConversions = 0;
  }
}

}  // namespace

void ValidatePlayerStats(SlotState& ts, int slot, int p) {

  DepthRankRecord& d = ts.DepthRanks(slot, p);
  // Each rank by name: a list of the five made for every player costs more than the checks.
  const auto keepRank = [](Byte& rank) {
    if (rank > 10) rank = 0;
  };
  keepRank(d.QuarterbackRank);
  keepRank(d.RunningBackRank);
  keepRank(d.BlockingBackRank);
  keepRank(d.WideReceiverRank);
  keepRank(d.TightEndRank);

  RepairStatLine(ts.PlayerStats(StatKind::RealLife, slot, p));
  RepairStatLine(ts.PlayerStats(StatKind::Season, slot, p));

  // Games of the real-life line.
  StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, slot, p);
  if (real.Games == 0 && (real.RushAttempts > 0 || real.Receptions > 0 || real.PassAttempts > 0 || real.Tackles > 0 ||
                          real.Interceptions > 0 || real.KickReturns > 0 || real.PuntReturns > 0))
    real.Games = 1;
  if (real.Games >= 21) {
    const int s = ts.SeasonGames[slot];
    switch (ts.Players(slot, p).Durability) {
      case 1: real.Games = ClampedByte(s - 7); break;
      case 2: real.Games = ClampedByte(s - 5); break;
      case 3: real.Games = ClampedByte(s - 3); break;
      case 4: real.Games = ClampedByte(s - 1); break;
      case 5: real.Games = ClampedByte(s); break;
      default: break;
    }
  }
}

// Known data errors of shipped seasons. None are known for the seasons this program
// ships; rows go here as they are found.
std::span<const PlayerCorrection> FixedPlayerCorrections() { return {}; }

void ApplyFixedPlayerCorrections(SlotState& ts, int slot, int p, CorrectionStage stage,
                                 std::span<const PlayerCorrection> table) {
  // Most seasons have no rows: a player is not looked at then.
  if (table.empty()) return;
  PlayerRecord& r = ts.Players(slot, p);
  const int baseYear = ts.SlotTeams[slot].BaseYear;
  for (const PlayerCorrection& row : table) {
    if (row.season != baseYear) continue;
    const std::string full = Trim(r.FullName);
    bool match = false;
    if (row.fullName) match = full == row.fullName || (row.correctedFullName && full == row.correctedFullName);
    if (row.shortName) match = match || Trim(r.ShortName) == row.shortName;
    if (!match) continue;
    if (stage == CorrectionStage::PlayerRecord) {
      if (row.correctedFullName) r.FullName = row.correctedFullName;
      if (row.age >= 0) r.Age = ClampedByte(row.age);
      if (row.audible >= 0) r.Audible = ClampedByte(row.audible);
      if (row.runBlock >= 0) r.RunBlock = ClampedByte(row.runBlock);
      if (row.runDefense >= 0) r.RunDefense = ClampedByte(row.runDefense);
      if (row.passRush >= 0) r.PassRush = ClampedByte(row.passRush);
      if (row.defensePosition) r.DefensePosition = row.defensePosition;
      if (row.specialPosition) r.SpecialPosition = row.specialPosition;
      if (row.kickoffDistance >= 0) r.KickoffDistance = ClampedByte(row.kickoffDistance);
      if (row.durability >= 0) r.Durability = ClampedByte(row.durability);
    } else if (row.fieldGoalLong >= 0) {
      ts.PlayerStats(StatKind::RealLife, slot, p).FieldGoalLong = ClampedByte(row.fieldGoalLong);
    }
  }
}

// Runners whose style the statistics misread; both spellings of a name are listed.
std::span<const char* const> InsideRunnerNames() { return {}; }
std::span<const char* const> OutsideRunnerNames() { return {}; }

void ApplyLaterPlayerRepairs(SlotState& ts, int slot, int p, std::span<const char* const> insideRunners,
                             std::span<const char* const> outsideRunners) {
  PlayerRecord& r = ts.Players(slot, p);

  if (r.Salary < 0 || r.Salary > 32000) r.Salary = 0;
  if (r.RushingStyle != "O" && r.RushingStyle != "I" && r.RushingStyle != "B") r.RushingStyle = "O";
  if (r.ShortYardage == 0 || r.ShortYardage > 5) r.ShortYardage = 1;
  if (r.Breakaway == 0 || r.Breakaway > 5) r.Breakaway = 1;
  // The name is trimmed only for a season that lists runners: most list none.
  if (!insideRunners.empty() || !outsideRunners.empty()) {
    const std::string_view full = Trimmed(r.FullName);
    for (const char* name : insideRunners)
      if (full == name) r.RushingStyle = "I";
    for (const char* name : outsideRunners)
      if (full == name) r.RushingStyle = "O";
  }

  // Durability from the games he missed in his real season.
  const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, slot, p);
  if (real.Games == 0) return;
  const int missed = ts.SeasonGames[slot] - real.Games;
  int atLeast = 0;
  int atMost = 255;
  if (missed < 0) {
  } else if (missed == 0) {
    atLeast = 5;
  } else if (missed <= 2) {
    atLeast = 4;
  } else if (missed <= 5) {
    atLeast = 3;
  } else if (missed == 6) {
    atLeast = 3;
    atMost = 3;
  } else if (missed <= 8) {
    atLeast = 2;
    atMost = 3;
  } else if (missed <= 11) {
    atLeast = 2;
    atMost = 2;
  } else {
    atMost = 1;
  }
  if (r.Durability < atLeast) r.Durability = ClampedByte(atLeast);
  // A quarterback who missed games was often benched, not hurt. (The bound is asked first:
  // most players are within it, and the position costs more to read.)
  if (r.Durability > atMost && !IsQuarterback(ts, slot, p)) r.Durability = ClampedByte(atMost);
}

void ApplyDefaultPhotoNames(SlotState& ts, int slot) {
  for (int p = 1; p <= kMaxPlayers; ++p) {
    PlayerExtraRecord& x = ts.PlayerExtras(slot, p);
    if (IsPlainPictureName(x.PhotoFile)) continue;
    // Built in the text's own room, which every load fills again, without a copy per piece.
    x.PhotoFile = ts.PlayerLastNames(slot, p);
    x.PhotoFile << '_' << std::string_view(ts.PlayerFirstNames(slot, p)) << ".JPEG";
  }
}

void ApplyPostLoadPlayerRepairs(SlotState& ts, int slot, int p) {
  PlayerRecord& r = ts.Players(slot, p);
  if (r.Age > 45) r.Age = 0;
  if (r.Audible > 5) r.Audible = 0;
  if (r.Pressure > 5) r.Pressure = 0;
  if (IsQuarterback(ts, slot, p)) {
    if (r.Audible == 0) r.Audible = 3;
    if (r.Pressure == 0) r.Pressure = 3;
  }
}

void ApplyLongestGainRepairs(SlotState& ts, int slot, int p) {
  StatLineRecord& s = ts.PlayerStats(StatKind::RealLife, slot, p);
  if (s.ForcedFumbles > 30) s.ForcedFumbles = 0;
  if (s.RushLong == 0 && s.RushYards > 10) {
    double a = s.RushAttempts > 0 ? static_cast<double>(s.RushYards) / s.RushAttempts : 0;
    a = std::clamp(a, 0.0, 6.0);
    s.RushLong = static_cast<Integer>(std::min<long long>(RoundHalfEven(10 * a + 3.0 * s.RushTouchdowns), 99));
  }
  if (s.ReceivingLong == 0 && s.ReceivingYards > 10) {
    double a = s.Receptions > 0 ? static_cast<double>(s.ReceivingYards) / s.Receptions : 0;
    a = std::clamp(a, 0.0, 25.0);
    long long longest = std::min<long long>(RoundHalfEven(3 * a + 3.0 * s.ReceivingTouchdowns), 99);
    if (s.Receptions < 5) longest = std::min<long long>(longest, 30);
    s.ReceivingLong = static_cast<Integer>(longest);
  }
}

void RepairTeamRatings(SlotState& ts, int slot) {
  TeamRecord& t = ts.SlotTeams[slot];
  if (t.ScheduleStrength == 0 || t.ScheduleStrength > 10) t.ScheduleStrength = 5;
  if (t.PenaltyRating == 0 || t.PenaltyRating > 5) t.PenaltyRating = 3;
}

namespace {

// The sixteen colours of the older colour indexes (black, blue, green, cyan, red,
// magenta, yellow, white, twice).
constexpr std::array<Long, 8> kOldColours = {0, 16711680, 65280, 16776960, 255, 16711935, 65535, kWhiteColour};

}  // namespace

void ConvertOlderTeamMisc(SlotState& ts, int slot) {
  TeamMiscRecord& m = ts.TeamMiscs[slot];
  const TeamRecord& t = ts.SlotTeams[slot];

  const Long home = t.OldHomeColor <= 15 ? kOldColours[t.OldHomeColor % 8] : kWhiteColour;
  const Long road = t.OldRoadColor <= 15 ? kOldColours[t.OldRoadColor % 8] : 255;
  m.HomeForeColor = home;
  m.RoadForeColor = home;
  m.HomeBackColor = road;
  m.RoadBackColor = road;

  m.LogoFile = "QVFHELM3.WMF";

  for (StatKind s : {StatKind::Season, StatKind::Game}) {
    ZeroScope(m.RunPlays, s);
    ZeroScope(m.PassPlays, s);
    ZeroScope(m.RunsByType, s);
    ZeroScope(m.PassesByDepth, s);
    ZeroScope(m.PassesByRoute, s);
    ZeroScope(m.OffensiveFormationUse, s);
    ZeroScope(m.DefensiveFormationUse, s);
    ZeroScope(m.ChallengesMade, s);
    ZeroScope(m.ChallengesWon, s);
    ZeroScope(m.PointsByPeriod, s);
    ZeroScope(m.OppPointsByPeriod, s);
    ZeroScope(m.DefensiveStyleUse, s);
    for (Scoped<Integer>* c : {&m.TightCoverage, &m.VeryDeepCoverage, &m.ManCoverage, &m.ZoneCoverage,
                               &m.ShortCoverage, &m.NormalCoverage, &m.DeepCoverage, &m.BasicBlitzes,
                               &m.RunBlitzes, &m.PassBlitzes, &m.BasicDefenseCalls, &m.RunDefenseCalls,
                               &m.PassDefenseCalls, &m.PreventDefenseCalls, &m.GoalLineDefenseCalls,
                               &m.RushFirstDowns, &m.PassFirstDowns, &m.PenaltyFirstDowns, &m.OppRushFirstDowns,
                               &m.OppPassFirstDowns, &m.OppPenaltyFirstDowns, &m.FourthDownAttempts,
                               &m.FourthDownConversions, &m.OppFourthDownAttempts, &m.OppFourthDownConversions})
      ZeroScope(*c, s);
    ZeroScope(m.RunsBySide, s);
    ZeroScope(m.PossessionSeconds, s);
    ZeroScope(m.OppPossessionSeconds, s);
    for (int k = 1; k <= 3; ++k) {
      m.SpareGameCounters(s, k) = 0;
      m.OppSpareGameCounters(s, k) = 0;
    }
  }
  m.FumblesLost[StatKind::Season] = 0;
  m.OppFumblesLost[StatKind::Season] = 0;
  m.HomeWins = m.HomeLosses = m.HomeTies = 0;
  m.DivisionWins = m.DivisionLosses = m.DivisionTies = 0;
  m.ColorsSet = 1;
}

}  // namespace tolvane
