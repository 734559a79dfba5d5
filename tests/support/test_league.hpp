#pragma once
// Small synthetic teams written into a league folder with the record layer, for tests
// that load, play or save teams. A team made here is already settled: loading and saving
// it changes nothing, so a test can change just what it is about.

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/league_records.hpp"
#include "core/data/player_records.hpp"
#include "core/data/team_records.hpp"

namespace tolvane::test {

// Games of a real season as the loader counts them (before a college team's reduction).
inline int RealSeasonGames(int baseYear, TeamType kind = TeamType::Pro) {
  int games = 16;
  if (baseYear >= 1940 && baseYear <= 1961) games = 12;
  if (baseYear >= 1962 && baseYear <= 1977) games = 14;
  if (kind == TeamType::College) games -= baseYear > 1977 ? 4 : 2;
  return games < 10 ? 10 : games;
}

// "Last,First" split as the loader splits it, joined for a photo name.
inline std::string DefaultPhotoName(const std::string& fullName) {
  std::string last, first;
  bool after = false;
  for (char c : fullName) {
    if (c == ',') {
      after = true;
      continue;
    }
    (after ? first : last) += c;
  }
  return last + "_" + first + ".JPEG";
}

// A real-life line that fits a position code.
inline StatLineRecord RealLineFor(const std::string& offense, const std::string& defense, const std::string& special,
                                  int games) {
  StatLineRecord s;
  s.Games = static_cast<Byte>(games);
  if (offense == "QB") {
    s.PassAttempts = 400;
    s.PassCompletions = 250;
    s.PassYards = 3000;
    s.PassTouchdowns = 20;
    s.InterceptionsThrown = 10;
    s.PassLong = 65;
    s.TimesSacked = 25;
  } else if (offense == "RB") {
    s.RushAttempts = 200;
    s.RushYards = 900;
    s.RushTouchdowns = 6;
    s.RushLong = 45;
    s.Receptions = 30;
    s.ReceivingYards = 250;
    s.ReceivingLong = 30;
  } else if (offense == "WR" || offense == "TE") {
    s.Receptions = offense == "WR" ? 60 : 40;
    s.ReceivingYards = offense == "WR" ? 900 : 450;
    s.ReceivingTouchdowns = offense == "WR" ? 6 : 3;
    s.ReceivingLong = 50;
    s.Targets = 90;
  }
  if (!defense.empty()) {
    s.Tackles = 50;
    if (defense == "DE" || defense == "LB") s.Sacks = 4;
    if (defense == "CB" || defense == "S") {
      s.Interceptions = 3;
      s.InterceptionYards = 40;
      s.InterceptionLong = 25;
    }
  }
  if (special == "K") {
    s.FieldGoalAttempts = 25;
    s.FieldGoalsMade = 20;
    s.FieldGoalLong = 51;
    s.ExtraPointAttempts = 30;
    s.ExtraPointsMade = 30;
  } else if (special == "P") {
    s.Punts = 70;
    s.PuntYards = 2900;
    s.PuntLong = 62;
  } else if (special == "RET") {
    s.KickReturns = 30;
    s.KickReturnYards = 700;
    s.KickReturnLong = 60;
    s.PuntReturns = 25;
    s.PuntReturnYards = 250;
    s.PuntReturnLong = 40;
  }
  return s;
}

struct TestTeam {
  int number = 1;
  TeamRecord team;
  TeamMiscRecord misc;
  CoachProgramRecord coach;
  std::vector<PlayerEntry> players;

  // Adds an active player of this team with ratings and a real-life line that fit his
  // codes (offence, defence, special teams; "" for none). The reference stays valid
  // until the next AddPlayer.
  PlayerEntry& AddPlayer(const std::string& fullName, const std::string& offense, const std::string& defense = "",
                         const std::string& special = "") {
    PlayerEntry e;
    PlayerRecord& p = e.Player;
    p.UniformNumber = static_cast<Byte>(players.size() + 1);
    p.TeamNumber = static_cast<Byte>(number);
    p.Durability = 5;
    p.RushingStyle = "O";
    p.Breakaway = 3;
    p.ShortYardage = 3;
    p.FullName = fullName;
    p.ShortName = fullName.substr(0, std::min(fullName.find(','), std::size_t{10}));
    p.Age = 26;
    if (offense == "QB") p.Audible = p.Pressure = 3;
    p.OffensePosition = offense;
    p.DefensePosition = defense;
    p.SpecialPosition = special;
    p.PassBlock = p.RunBlock = p.RunDefense = p.PassDefense = p.PassRush = 3;
    p.KickoffDistance = special == "K" ? 65 : 0;
    p.RushingUsage = p.ReceivingUsage = p.PassingUsage = 1;
    p.Salary = 500;
    e.RealLine = RealLineFor(offense, defense, special, RealSeasonGames(team.BaseYear, team.TeamKind));
    e.RealLine.SeasonYear = static_cast<Byte>(team.BaseYear - 1850);
    e.SeasonLine.SeasonYear = e.RealLine.SeasonYear;
    e.Extra.PhotoFile = DefaultPhotoName(fullName);
    e.Extra.TeamAbbreviation = team.Abbreviation;
    players.push_back(e);
    return players.back();
  }

  // Places a player (1-based roster index) in all seven offensive or defensive line-ups.
  void PlaceOnOffense(int index, int place) { players[index - 1].Player.OffenseSlots.fill(static_cast<Byte>(place)); }
  void PlaceOnDefense(int index, int place) { players[index - 1].Player.DefenseSlots.fill(static_cast<Byte>(place)); }
};

// A team without players whose records are settled (valid coach program with zero
// weights, converted colours and park, all picture names, current layouts).
inline TestTeam MakeTestTeam(int number, const std::string& city = "Testville", int baseYear = 2004) {
  TestTeam t;
  t.number = number;
  TeamRecord& r = t.team;
  r.City = city;
  r.Nickname = "Testers";
  r.CoachName = "Coach";
  r.PenaltyRating = 3;
  r.TeamKind = TeamType::Pro;
  r.Abbreviation = city.substr(0, 3);
  r.OldParkNumber = 2;
  r.ParkNumber = 2;
  r.BaseYear = static_cast<Integer>(baseYear);
  r.OldHomeColor = 4;
  r.OldRoadColor = 15;
  r.PresetFlags.fill(1);
  r.PairedFlagSources.fill(1);
  r.ScheduleStrength = 5;
  r.ContactValid = 1;
  r.ContactCity = city;
  r.FormatVersion = kTeamFormatVersion;

  TeamMiscRecord& m = t.misc;
  m.HomeForeColor = 16777215;
  m.HomeBackColor = 255;
  m.RoadForeColor = 0;
  m.RoadBackColor = 16777215;
  m.LogoFile = "Tolvane.jpg";
  m.ColorsSet = 1;
  m.ParkConvertedMark = 99;
  m.FormatVersion = kTeamMiscFormatVersion;
  m.EndZoneFiles[1] = "EndZoneLeft.bmp";
  m.EndZoneFiles[2] = "EndZone.bmp";
  m.FieldFilesSet = 1;
  m.VerticalEndZoneFile = "VerticalEndZone.jpg";

  t.coach.ValidMark = kCoachValidMark;
  t.coach.TeamNumber = static_cast<Byte>(number);
  return t;
}

// A team of 25: quarterback, two backs, two receivers, tight end, the offensive line,
// four linemen, three linebackers, two corners, two safeties, kicker, punter and a
// returner, each in his place of all seven line-ups.
inline TestTeam SmallTestTeam(int number, const std::string& city = "Testville", int baseYear = 2004) {
  TestTeam t = MakeTestTeam(number, city, baseYear);
  struct Row {
    const char* name;
    const char* off;
    const char* def;
    const char* special;
    int offPlace;
    int defPlace;
  };
  const Row rows[] = {
      {"Quarters,Quinn", "QB", "", "", 6, 0},   {"Runner,Ray", "RB", "", "", 1, 0},
      {"Back,Bo", "RB", "", "", 2, 0},          {"Wide,Will", "WR", "", "", 3, 0},
      {"Flank,Fred", "WR", "", "", 4, 0},       {"Tight,Ted", "TE", "", "", 5, 0},
      {"Tackle,Tom", "T", "", "", 7, 0},        {"Guard,Gus", "G", "", "", 8, 0},
      {"Center,Cy", "C", "", "", 9, 0},         {"Guard,Gil", "G", "", "", 10, 0},
      {"Tackle,Tim", "T", "", "", 11, 0},       {"End,Ed", "", "DE", "", 0, 1},
      {"End,Eli", "", "DE", "", 0, 2},          {"Nose,Ned", "", "DT", "", 0, 3},
      {"Nose,Nat", "", "DT", "", 0, 4},         {"Backer,Bill", "", "LB", "", 0, 5},
      {"Backer,Ben", "", "LB", "", 0, 6},       {"Backer,Bob", "", "LB", "", 0, 7},
      {"Corner,Cal", "", "CB", "", 0, 8},       {"Corner,Cam", "", "CB", "", 0, 9},
      {"Safety,Sam", "", "S", "", 0, 10},       {"Safety,Sid", "", "S", "", 0, 11},
      {"Kicker,Kip", "", "", "K", 0, 0},        {"Punter,Pat", "", "", "P", 0, 0},
      {"Return,Rex", "WR", "", "RET", 0, 0},
  };
  for (const Row& row : rows) {
    t.AddPlayer(row.name, row.off, row.def, row.special);
    const int i = static_cast<int>(t.players.size());
    if (row.offPlace) t.PlaceOnOffense(i, row.offPlace);
    if (row.defPlace) t.PlaceOnDefense(i, row.defPlace);
  }
  t.players[22].Player.IsFieldGoalKicker = 1;  // the kicker
  t.players[22].Player.IsKickoffKicker = 1;
  t.players[23].Player.IsPunter = 1;  // the punter
  t.players[24].Player.KickReturnerSlot = 1;  // the returner
  t.players[24].Player.IsPuntReturner = 1;
  return t;
}

inline std::filesystem::path RosterPath(const std::filesystem::path& league, int number) {
  return league / ("FB3." + std::to_string(number));
}

// Writes the team's records at its number in TEAMS, TEAMMISC and COACHES and its roster
// FB3.<n> (seven records per player).
inline void WriteTeam(const std::filesystem::path& league, const TestTeam& t) {
  RecordFile(league / "TEAMS", kTeamsRecordLength).write(t.number, t.team);
  RecordFile(league / "TEAMMISC", kTeamMiscRecordLength).write(t.number, t.misc);
  RecordFile(league / "COACHES", kCoachesRecordLength).write(t.number, t.coach);
  Bytes roster;
  for (const PlayerEntry& e : t.players) AppendEntry(roster, e);
  WriteWholeFile(RosterPath(league, t.number), roster);
}

// As WriteTeam, but the roster in the older layout of three records per player (player,
// real-life line, season line); the team record's FormatVersion is written as it stands
// in `t` (anything but 2004 marks the older layout).
inline void WriteOlderTeam(const std::filesystem::path& league, const TestTeam& t) {
  RecordFile(league / "TEAMS", kTeamsRecordLength).write(t.number, t.team);
  RecordFile(league / "TEAMMISC", kTeamMiscRecordLength).write(t.number, t.misc);
  RecordFile(league / "COACHES", kCoachesRecordLength).write(t.number, t.coach);
  Bytes roster;
  for (const PlayerEntry& e : t.players) {
    for (Bytes rec : {EncodeRecord(e.Player, 100), EncodeRecord(e.RealLine, 100), EncodeRecord(e.SeasonLine, 100)})
      roster.insert(roster.end(), rec.begin(), rec.end());
  }
  WriteWholeFile(RosterPath(league, t.number), roster);
}

// A schedule game between two computer coaches.
inline ScheduleGameRecord ScheduledGame(int week, int visitor, int home,
                                        ScheduleStatus status = ScheduleStatus::Unplayed) {
  ScheduleGameRecord g;
  g.Status = status;
  g.Week = static_cast<Byte>(week);
  g.VisitorTeam = static_cast<Byte>(visitor);
  g.HomeTeam = static_cast<Byte>(home);
  g.VisitorCoach = CoachKind::Computer;
  g.HomeCoach = CoachKind::Computer;
  return g;
}

// Names team `number` in the team directory CITY.
inline void WriteCity(const std::filesystem::path& league, int number, const std::string& name) {
  RecordFile(league / "CITY", kCityRecordLength).write(number, CityRecord{name});
}

// The roster file's entries as written (current layout).
inline std::vector<PlayerEntry> ReadRoster(const std::filesystem::path& league, int number) {
  const Bytes data = ReadWholeFile(RosterPath(league, number));
  std::vector<PlayerEntry> out;
  for (int p = 1; static_cast<std::size_t>(p) * kEntryBytes <= data.size(); ++p) out.push_back(EntryAt(data, p));
  return out;
}

}  // namespace tolvane::test
