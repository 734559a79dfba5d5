/*
 * Builds player entries through chained setters and copies them into one team slot, so a test gets
 * a full squad without reading any team file. Data runs one way: the builder fills a PlayerEntry,
 * the roster vector fixes the order, and loading copies entry i to player place i + 1 and blanks
 * the places after the last. Places count from 1, and 0 in a line-up or job means nobody. The
 * builder writes only ratings and the real-life line, so season lines and splits arrive at their
 * defaults. A load ends by emptying the line-ups, so a test that needs them has to fill them
 * afterwards.
 */
#pragma once
// A realistic roster built in memory: two quarterbacks, backs, receivers, tight ends, a
// full offensive line with backups, a defence deep enough for every line-up from the
// base defences to "Quarter", a kicker, a punter and return men, each with ratings and a
// real-life season line of the kind a real club's players carry.
//
// SamplePlayer builds one entry; SampleRoster() gives the whole team in roster order;
// PutPlayer and LoadSampleTeam place entries in a team slot the way a team load does,
// with line-ups and jobs left empty.

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/player_records.hpp"
#include "core/data/state.hpp"

namespace tolvane::test {

// Each setter writes into the one entry held here and returns the builder, so calls chain in any
// order and a repeated call replaces the earlier values. The casts do no range check, so a figure
// has to fit the field it goes to.
class SamplePlayer {
 public:
  // fullName as stored: "Last,First". The short name is the last name.
  SamplePlayer(const std::string& fullName, int uniform, int age) {
    // The limit of 20 counts the comma and the first name too, so a long name loses the end of its
    // first name.
    Player().FullName = fullName.substr(0, 20);
    // Without a comma, find gives npos and the whole text counts as the last name. The second
    // substr then cuts it to 10 characters.
    Player().ShortName = fullName.substr(0, fullName.find(',')).substr(0, 10);
    Player().UniformNumber = static_cast<Byte>(uniform);
    Player().Age = static_cast<Byte>(age);
    // Starting values for every player. Durability and Games have setters of their own; the
    // rushing style, breakaway, short-yardage and usage values have none, so all players built
    // here share them.
    Player().Durability = 4;
    Player().RushingStyle = "B";
    Player().Breakaway = 2;
    Player().ShortYardage = 2;
    Player().RushingUsage = 3;
    Player().ReceivingUsage = 3;
    Player().PassingUsage = 3;
    Real().Games = 16;
    // The year is stored as its distance from 1850, so 2004 is held as 154.
    Real().SeasonYear = 2004 - 1850;
  }

  // The three positions are separate fields, so one player can hold several: a back who also
  // returns kicks is Offense("RB").Special("KR").
  SamplePlayer& Offense(const char* position) { Player().OffensePosition = position; return *this; }
  SamplePlayer& Defense(const char* position) { Player().DefensePosition = position; return *this; }
  SamplePlayer& Special(const char* position) { Player().SpecialPosition = position; return *this; }
  SamplePlayer& Durability(int d) { Player().Durability = static_cast<Byte>(d); return *this; }
  SamplePlayer& Games(int g) { Real().Games = static_cast<Byte>(g); return *this; }
  SamplePlayer& Blocking(int run, int pass) {
    Player().RunBlock = static_cast<Byte>(run);
    Player().PassBlock = static_cast<Byte>(pass);
    return *this;
  }
  // All three are plain ints, so a swapped order still compiles. (6, 1, 8) means 6 against the
  // run, 1 against the pass and 8 as a rusher.
  SamplePlayer& DefenseRatings(int run, int pass, int rush) {
    Player().RunDefense = static_cast<Byte>(run);
    Player().PassDefense = static_cast<Byte>(pass);
    Player().PassRush = static_cast<Byte>(rush);
    return *this;
  }
  SamplePlayer& Passing(int attempts, int completions, int yards, int touchdowns, int interceptions, int sacked,
                        int longest) {
    Real().PassAttempts = static_cast<Integer>(attempts);
    Real().PassCompletions = static_cast<Integer>(completions);
    Real().PassYards = static_cast<Integer>(yards);
    Real().PassTouchdowns = static_cast<Byte>(touchdowns);
    Real().InterceptionsThrown = static_cast<Byte>(interceptions);
    Real().TimesSacked = static_cast<Byte>(sacked);
    Real().PassLong = static_cast<Integer>(longest);
    // Audible and Pressure are set only here, so a player without a passing line keeps the entry's
    // defaults for both.
    Player().Audible = 2;
    Player().Pressure = 2;
    return *this;
  }
  SamplePlayer& Rushing(int attempts, int yards, int touchdowns, int longest) {
    Real().RushAttempts = static_cast<Integer>(attempts);
    Real().RushYards = static_cast<Integer>(yards);
    Real().RushTouchdowns = static_cast<Byte>(touchdowns);
    Real().RushLong = static_cast<Integer>(longest);
    return *this;
  }
  SamplePlayer& Receiving(int catches, int yards, int touchdowns, int longest) {
    Real().Receptions = static_cast<Byte>(catches);
    // Targets are derived as one and a half times the catches, rounded down: 41 catches give 123 /
    // 2 = 61. Multiplying first matters, because 3 / 2 alone would be 1 in integer arithmetic.
    Real().Targets = static_cast<Integer>(catches * 3 / 2);
    Real().ReceivingYards = static_cast<Integer>(yards);
    Real().ReceivingTouchdowns = static_cast<Byte>(touchdowns);
    Real().ReceivingLong = static_cast<Integer>(longest);
    return *this;
  }
  SamplePlayer& Tackling(int tackles, int sacks, int interceptions, int interceptionYards) {
    Real().Tackles = static_cast<Byte>(tackles);
    Real().Sacks = static_cast<Byte>(sacks);
    // Sack yards are derived at 7 a sack, so 11 sacks give 77.
    Real().SackYards = static_cast<Integer>(sacks * 7);
    Real().Interceptions = static_cast<Byte>(interceptions);
    Real().InterceptionYards = static_cast<Integer>(interceptionYards);
    // The longest return is the whole-number average plus 15: 5 interceptions for 88 yards give 17
    // + 15 = 32. The test for zero keeps a player with no interceptions from causing a division by
    // zero.
    Real().InterceptionLong = static_cast<Integer>(interceptions > 0 ? interceptionYards / interceptions + 15 : 0);
    return *this;
  }
  SamplePlayer& KickReturns(int returns, int yards, int longest) {
    Real().KickReturns = static_cast<Byte>(returns);
    Real().KickReturnYards = static_cast<Integer>(yards);
    Real().KickReturnLong = static_cast<Integer>(longest);
    return *this;
  }
  // Fair catches come before the longest return, so the last argument of KickReturns is the third
  // one here only in appearance: (34, 356, 14, 67) is 14 fair catches and a longest of 67.
  SamplePlayer& PuntReturns(int returns, int yards, int fairCatches, int longest) {
    Real().PuntReturns = static_cast<Integer>(returns);
    Real().PuntReturnYards = static_cast<Integer>(yards);
    Real().FairCatches = static_cast<Byte>(fairCatches);
    Real().PuntReturnLong = static_cast<Integer>(longest);
    return *this;
  }
  SamplePlayer& Kicking(int attempts, int made, int longest, int extraAttempts, int extraMade, int kickoffDistance) {
    Real().FieldGoalAttempts = static_cast<Byte>(attempts);
    Real().FieldGoalsMade = static_cast<Byte>(made);
    Real().FieldGoalLong = static_cast<Byte>(longest);
    Real().ExtraPointAttempts = static_cast<Byte>(extraAttempts);
    Real().ExtraPointsMade = static_cast<Byte>(extraMade);
    // Kickoff distance is a rating in the player record; the other five figures go to the
    // real-life line. (31, 26, 52, 42, 41, 64) is 26 of 31 field goals, a longest of 52, 41 of 42
    // extra points and a distance of 64.
    Player().KickoffDistance = static_cast<Byte>(kickoffDistance);
    return *this;
  }
  SamplePlayer& Punting(int punts, int yards, int longest, int inside20) {
    Real().Punts = static_cast<Byte>(punts);
    Real().PuntYards = static_cast<Integer>(yards);
    Real().PuntLong = static_cast<Integer>(longest);
    Real().PuntsInside20 = static_cast<Byte>(inside20);
    return *this;
  }
  SamplePlayer& Fumbles(int n) { Real().Fumbles = static_cast<Byte>(n); return *this; }
  SamplePlayer& GunnerSpecialist() { Player().GunnerSpecialist = 1; return *this; }
  SamplePlayer& LongSnapSpecialist() { Player().LongSnapSpecialist = 1; return *this; }
  SamplePlayer& HoldSpecialist() { Player().HoldSpecialist = 1; return *this; }

  // The reference is good only while the builder lives; the conversion below hands out a copy
  // instead.
  const PlayerEntry& Entry() const { return entry_; }
  // Left implicit so that a finished chain can stand directly in a list of PlayerEntry. The copy
  // is taken before the temporary builder at the head of the chain is gone.
  operator PlayerEntry() const { return entry_; }

 private:
  PlayerRecord& Player() { return entry_.Player; }
  StatLineRecord& Real() { return entry_.RealLine; }
  PlayerEntry entry_;
};

// A 47-player team whose players belong to team `teamNumber`.
inline std::vector<PlayerEntry> SampleRoster(int teamNumber = 1) {
  using P = SamplePlayer;
  // The position in this list becomes the player's place in the slot: the quarterbacks are 1 and
  // 2, the kicker 46 and the punter 47. Adding or moving a player shifts the places of those after
  // him, and with them any test that uses a place number.
  std::vector<PlayerEntry> roster = {
      // Quarterbacks.
      P("Hollis,Grant", 12, 29).Offense("QB").Passing(520, 331, 3905, 27, 12, 31, 74).Rushing(38, 121, 2, 19).Fumbles(6),
      P("Pruett,Dale", 7, 33).Offense("QB").Passing(88, 51, 560, 3, 4, 7, 44).Rushing(9, 22, 0, 9).Games(6),
      // Backs.
      P("Banner,Isaac", 28, 26).Offense("RB").Blocking(1, 1).Rushing(290, 1285, 11, 58).Receiving(41, 336, 1, 31).Fumbles(4),
      P("Okafor,Dre", 22, 24).Offense("RB").Special("KR").Blocking(2, 1).Rushing(120, 498, 4, 37)
          .Receiving(18, 140, 0, 22).KickReturns(38, 905, 61),
      P("Tillman,Roy", 44, 30).Offense("RB").Blocking(5, 3).Rushing(35, 121, 3, 12).Receiving(22, 160, 1, 19),
      P("Vance,Eli", 31, 25).Offense("RB-WR").Blocking(1, 1).Rushing(40, 190, 1, 23).Receiving(35, 320, 2, 40),
      // Receivers.
      P("Carrow,Miles", 81, 27).Offense("WR").Receiving(92, 1310, 9, 71).Rushing(3, 18, 0, 11),
      P("Ridley,Sam", 84, 28).Offense("WR").Receiving(71, 902, 6, 55),
      P("Booker,Trey", 83, 23).Offense("WR").Special("PR").Receiving(44, 560, 3, 48).PuntReturns(34, 356, 14, 67),
      P("Lutz,Danny", 86, 31).Offense("WR").Receiving(18, 214, 1, 33),
      P("Mabry,Kent", 17, 22).Offense("WR").Special("KR").Receiving(6, 70, 0, 21).KickReturns(20, 430, 48),
      // Tight ends.
      P("Stroud,Hank", 88, 29).Offense("TE").Blocking(4, 3).Receiving(58, 640, 5, 39),
      P("Pelham,Gus", 87, 32).Offense("TE").Blocking(5, 4).Receiving(21, 190, 2, 24),
      P("Reyna,Cal", 89, 24).Offense("TE-WR").Blocking(2, 2).Receiving(12, 130, 1, 27),
      // Offensive line.
      P("Kowalski,Stan", 76, 30).Offense("T").Blocking(8, 7),
      P("Durant,Moe", 71, 27).Offense("T").Blocking(7, 8),
      P("Haskins,Lou", 66, 28).Offense("G").Blocking(8, 6),
      P("Brandt,Otto", 63, 31).Offense("G").Blocking(7, 7),
      P("Mercer,Ned", 60, 29).Offense("C").Blocking(7, 7).LongSnapSpecialist(),
      P("Whitlow,Abe", 74, 26).Offense("G-T").Blocking(6, 6),
      P("Fenn,Art", 62, 25).Offense("C-G").Blocking(5, 6),
      P("Gaines,Bo", 78, 23).Offense("T").Blocking(5, 5),
      P("Lunde,Rolf", 67, 34).Offense("OL").Blocking(5, 4),
      // Defensive line.
      P("Akers,Jamal", 91, 27).Defense("DE").DefenseRatings(6, 1, 8).Tackling(52, 11, 0, 0),
      P("Pryor,Cy", 94, 29).Defense("DE").DefenseRatings(6, 0, 6).Tackling(47, 7, 0, 0),
      P("Keel,Moss", 97, 24).Defense("DE").DefenseRatings(5, 0, 4).Tackling(21, 3, 0, 0),
      P("Bramlett,Ike", 93, 30).Defense("DT").DefenseRatings(8, 0, 4).Tackling(61, 4, 0, 0),
      P("Sowell,Lem", 98, 28).Defense("DT").DefenseRatings(7, 0, 3).Tackling(44, 3, 0, 0),
      P("Huck,Bert", 95, 25).Defense("DT").DefenseRatings(5, 0, 2).Tackling(18, 1, 0, 0),
      P("Tarver,Jed", 99, 32).Defense("DL").DefenseRatings(5, 0, 3).Tackling(15, 2, 0, 0),
      // Linebackers.
      P("Corbin,Wes", 54, 28).Defense("ILB").DefenseRatings(8, 3, 2).Tackling(121, 2, 1, 9),
      P("Dodd,Rafe", 52, 26).Defense("LB").DefenseRatings(6, 3, 2).Tackling(58, 1, 0, 0),
      P("Fulks,Nate", 55, 27).Defense("OLB").DefenseRatings(6, 4, 5).Tackling(84, 6, 1, 12),
      P("Garrard,Tim", 57, 29).Defense("OLB").DefenseRatings(6, 3, 4).Tackling(77, 4, 0, 0),
      P("Yost,Lonnie", 53, 23).Defense("OLB").DefenseRatings(5, 3, 3).Tackling(24, 1, 0, 0),
      P("Bixby,Carl", 59, 31).Defense("DE-LB").DefenseRatings(5, 2, 5).Tackling(33, 4, 0, 0),
      // Secondary.
      P("Lamont,Reggie", 24, 26).Defense("CB").DefenseRatings(3, 8, 0).Tackling(66, 0, 5, 88),
      P("Pettis,Andre", 21, 28).Defense("CB").DefenseRatings(3, 7, 0).Tackling(58, 0, 3, 41),
      P("Sumlin,Ty", 29, 23).Defense("CB").Special("RET").DefenseRatings(2, 6, 0).Tackling(31, 0, 1, 6)
          .KickReturns(15, 330, 42).PuntReturns(12, 101, 5, 24),
      P("Whatley,Drew", 35, 25).Defense("CB").DefenseRatings(2, 5, 0).Tackling(19, 0, 1, 0),
      P("Honeycutt,Ray", 20, 30).Defense("S").DefenseRatings(5, 7, 1).Tackling(88, 1, 4, 63),
      P("Abney,Clint", 26, 27).Defense("S").DefenseRatings(5, 6, 1).Tackling(71, 0, 2, 30),
      P("Tubbs,Lyle", 37, 24).Defense("S").DefenseRatings(4, 5, 0).Tackling(27, 0, 1, 11),
      P("Craddock,Vern", 39, 26).Defense("DB").DefenseRatings(3, 5, 0).Tackling(22, 0, 0, 0).GunnerSpecialist(),
      P("Nolte,Kurt", 41, 28).Defense("LB-S").DefenseRatings(5, 4, 1).Tackling(39, 1, 1, 4),
      // Kicker and punter.
      P("Sorensen,Per", 3, 31).Special("K").Kicking(31, 26, 52, 42, 41, 64),
      P("Hagen,Lars", 9, 29).Special("P").Punting(78, 3354, 61, 24).HoldSpecialist(),
  };
  // The builder does not set the team number, so it is stamped on the whole roster at the end.
  for (PlayerEntry& e : roster) e.Player.TeamNumber = static_cast<Byte>(teamNumber);
  return roster;
}

// Places an entry into player place p of a slot, as a team load does.
inline void PutPlayer(SlotState& ts, int slot, int p, const PlayerEntry& e) {
  ts.Players(slot, p) = e.Player;
  // This call receives the slot and place but not the entry, so the player record has to be stored
  // before it runs.
  ReadPositionCodes(ts, slot, p);
  ts.PlayerStats(StatKind::RealLife, slot, p) = e.RealLine;
  ts.PlayerStats(StatKind::Season, slot, p) = e.SeasonLine;
  // The game line starts blank, whatever the place held before.
  ts.PlayerStats(StatKind::Game, slot, p) = StatLineRecord{};
  ts.PassSplits(StatKind::Season, slot, p) = e.PassSplits;
  ts.RushReceiveSplits(StatKind::Season, slot, p) = e.RushReceiveSplits;
  ts.PlayerExtras(slot, p) = e.Extra;
  ts.DepthRanks(slot, p) = e.DepthRanks;
  const std::string& name = e.Player.FullName;
  const std::size_t comma = name.find(',');
  ts.PlayerLastNames(slot, p) = name.substr(0, comma);
  // The test for npos is needed because npos + 1 wraps round to 0, which would make a name without
  // a comma the first name as well as the last.
  ts.PlayerFirstNames(slot, p) = comma == std::string::npos ? std::string() : name.substr(comma + 1);
}

// Empties the line-ups, their maps and the kicking and return jobs of a slot.
inline void ClearLineups(SlotState& ts, int slot) {
  // The index order differs between the tables: line-ups take (lineup, place, slot), while the
  // maps from player to line-up place take (lineup, slot, player). Both must be emptied together
  // or they would disagree.
  for (int lineup = 1; lineup <= kLineups; ++lineup) {
    for (int place = 1; place <= kLineupPlaces; ++place) {
      ts.OffenseLineups(lineup, place, slot) = 0;
      ts.DefenseLineups(lineup, place, slot) = 0;
    }
    for (int p = 1; p <= kMaxPlayers; ++p) {
      ts.OffenseLineupSlots(lineup, slot, p) = 0;
      ts.DefenseLineupSlots(lineup, slot, p) = 0;
    }
  }
  for (int k = 1; k <= 3; ++k) ts.KickReturners(k, slot) = 0;
  for (int g = 1; g <= 2; ++g) ts.SpecialTeamers(g, slot) = 0;
  ts.PuntReturners[slot] = 0;
  ts.Punters[slot] = 0;
  ts.FieldGoalKickers[slot] = 0;
  ts.KickoffKickers[slot] = 0;
  ts.Holders[slot] = 0;
  ts.LongSnappers[slot] = 0;
}

// Puts a whole roster into a slot as team `teamNumber` of season `baseYear`, with the
// line-ups and jobs empty. Players beyond 75 are left out.
inline void LoadRoster(Game& state, int slot, int teamNumber, const std::vector<PlayerEntry>& roster,
                       int baseYear = 2004) {
  SlotState& ts = state.teamSlots;
  const int count = std::min<int>(static_cast<int>(roster.size()), kMaxPlayers);
  // The loop covers every place, not just the roster's, so a smaller team leaves no players of the
  // previous one behind. With 47 entries, place 47 gets roster[46] and later places get an empty
  // entry.
  for (int p = 1; p <= kMaxPlayers; ++p)
    PutPlayer(ts, slot, p, p <= count ? roster[static_cast<std::size_t>(p - 1)] : PlayerEntry{});
  ts.PlayerCounts[slot] = static_cast<Byte>(count);
  // This numbers the slot only. The players keep the team number they came with, so the roster
  // should have been made with the same one.
  ts.SlotTeamNumbers[slot] = teamNumber;
  TeamRecord& team = ts.SlotTeams[slot];
  team.City = "Tolvane";
  team.Nickname = "Harriers";
  team.Abbreviation = "TOL";
  // Another base year does not change the SeasonYear in the players' real-life lines, which the
  // builder fixes at 2004.
  team.BaseYear = static_cast<Integer>(baseYear);
  ts.SeasonGames[slot] = 16;
  ts.SlotGamesPlayed[slot] = 0;
  ts.SeasonLengthRatios[slot] = 1.0;
  // PutPlayer leaves line-ups and jobs alone, so without this step the old place numbers would now
  // point at players of the new roster.
  ClearLineups(ts, slot);
}

// The one number goes to both the roster and the slot, which keeps the two in agreement; the
// season is LoadRoster's default.
inline void LoadSampleTeam(Game& state, int slot, int teamNumber = 1) {
  LoadRoster(state, slot, teamNumber, SampleRoster(teamNumber));
}

}  // namespace tolvane::test
