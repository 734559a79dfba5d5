/*
 * Works out default ratings for the players of one team slot from their real-life statistics,
 * position codes, ages and first line-ups, with team figures set against league averages.
 * CalculateDefaultRatings runs the requested groups one after another, and each group walks
 * players 1 to PlayerCounts of the slot and writes straight into their records. CheckRatingInputs
 * is a separate step for the caller to take first, since the calculation itself repeats none of
 * its tests. The league averages also pass through here as one comma-separated line, which the
 * reader and the writer must keep in the same order.
 */
#include "core/teams/default_ratings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "core/data/files.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// A rating is kept as the whole part of its value plus a half, within what a byte holds.
Byte Rated(double value) {
  // Halves go up: 2.5 gives 3 and 2.49 gives 2. A negative value ends at 0 instead of wrapping
  // round in the byte.
  const double r = std::floor(value + 0.5);
  return static_cast<Byte>(std::clamp(r, 0.0, 255.0));
}

// A player's codes as his texts read without their trailing blanks.
positions::CodeSet OffenseCode(const PlayerRecord& r) { return positions::CodeOfFieldAsWritten(r.OffensePosition); }
positions::CodeSet DefenseCode(const PlayerRecord& r) { return positions::CodeOfFieldAsWritten(r.DefensePosition); }

// LinemenBlocking rates the players this accepts and SkillBlocking the ones it rejects, so the two
// groups never write the same player.
bool IsLineman(positions::CodeSet code) {
  return positions::In(code, positions::Codes({"C", "G", "T", "C-G", "C-T", "G-T", "OL"}));
}

// DefensiveRatings splits exactly these codes into linemen, linebackers and backs. A code added
// here must also join one of those three lists, or its player passes through the steps without a
// group.
bool IsDefender(positions::CodeSet code) {
  return positions::In(code, positions::Codes({"DL", "DE", "DT", "LB", "OLB", "ILB", "DB", "S", "CB", "DE-LB"}));
}

// Both ends count as within; a value that is not a number fails.
bool Within(double value, double low, double high) { return value >= low && value <= high; }

// A player's real-life games of 0 count as 1, and a season of fewer than one game as 12.
void EnsureGames(SlotState& ts, int slot, int p) {
  // The corrected numbers are written into the slot itself, so whatever reads the games later sees
  // them too.
  StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, slot, p);
  if (real.Games == 0) real.Games = 1;
  if (ts.SeasonGames[slot] < 1) ts.SeasonGames[slot] = 12;
}

// Negative when a player has more games than the season; the defensive formulas then add a little
// instead of taking it away.
double MissedGames(const SlotState& ts, int slot, int p) {
  return ts.SeasonGames[slot] - ts.PlayerStats(StatKind::RealLife, slot, p).Games;
}

const StatLineRecord& Real(const SlotState& ts, int slot, int p) { return ts.PlayerStats(StatKind::RealLife, slot, p); }

// The player in place `place` of the first defensive line-up; 0 for none.
int DefensivePlace(const SlotState& ts, int slot, int place) { return ts.DefenseLineups(1, place, slot); }

// ---- D1 -------------------------------------------------------------------------------------

void LinemenBlocking(SlotState& ts, int slot, const TeamFigures& team, const LeagueAverages& league) {
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    PlayerRecord& r = ts.Players(slot, p);
    if (!IsLineman(OffenseCode(r))) continue;
    // A team at the league average gets 6, and each yard per carry above it adds one point: 4.5
    // against 4.0 gives 6.5.
    double run = 6 + team.RushingAverage - league.RushingAverage;
    // Four sacks fewer per 100 attempts than the league are worth one point: 4 against 8 gives 7.
    double pass = 6 + (league.SacksPer100Attempts - team.SackedRate) / 4;
    // Must come before MissedGames, which subtracts the games filled in here.
    EnsureGames(ts, slot, p);
    const bool starter = r.OffenseSlots[1] != 0;
    const double missed = MissedGames(ts, slot, p);
    // The penalty for not starting adds to the one for missed games. A substitute who missed 4
    // games loses 2 + 1 = 3, so a run value of 6.5 becomes 3.5 and is rated 4.
    double penalty = starter ? 0 : 2;
    if (missed >= 6)
      penalty += 1.5;
    else if (missed >= 4)
      penalty += 1;
    else if (missed >= 2)
      penalty += 0.5;
    run = std::clamp(run - penalty, 3.0, 10.0);
    pass = std::clamp(pass - penalty, 3.0, 10.0);
    // Applied after the penalty, so missed games can bring a starter down to 4 but not to the 3 a
    // substitute may reach.
    if (starter) {
      run = std::max(run, 4.0);
      pass = std::max(pass, 4.0);
    }
    r.RunBlock = Rated(run);
    r.PassBlock = Rated(pass);
  }
}

// ---- D2 -------------------------------------------------------------------------------------

struct DefensiveFigures {
  // Sacks of the first eleven together, the divisor for each player's share of the pass rush.
  double starterSacks = 0;
  // The pass-rush points that the players draw on by their share of the sacks.
  double rushPoints = 0;
  // 25 for a team that allows the league's rushing average; linemen and linebackers take a fixed
  // fraction of it.
  double runDefenseTotal = 0;
  double passDefenseTotal = 0;
  // Linemen in the first line-up, 3 or 4. It is also the last place counted as a lineman's:
  // linebackers follow up to place 7, backs hold 8 to 11.
  int front = 3;
};

DefensiveFigures DefensiveTeamFigures(const SlotState& ts, int slot, const TeamFigures& team,
                                      const LeagueAverages& league) {
  DefensiveFigures f;
  for (int place = 1; place <= 11; ++place) {
    const int p = DefensivePlace(ts, slot, place);
    if (p >= 1 && p <= kMaxPlayers) f.starterSacks += Real(ts, slot, p).Sacks;
  }
  // Keeps the divisor above 0 and stops one sack on a team with hardly any from earning the whole
  // pass rush.
  f.starterSacks = std::max(f.starterSacks, 5.0);
  // A team at the league's sack rate gets 8 points; 6 against 8 gives 6. The league rate must not
  // be 0, which CheckRatingInputs rules out.
  f.rushPoints = std::max(team.SackRate / league.SacksPer100Attempts * 8, 2.0);
  // Allowing 3.5 yards per carry where the league averages 4.0 gives 30.
  f.runDefenseTotal = 25 + 10 * (league.RushingAverage - team.OpponentRushingAverage);
  // Compares yards per attempt. A league at 12 yards and 55 percent makes 6.6; opponents held to
  // 12 yards and 50 percent make 6.0, so the total is 30 + 6 = 36.
  f.passDefenseTotal = std::clamp(30 + 10 * (league.YardsPerCompletion * league.CompletionPercent / 100 -
                                             team.OpponentYardsPerCompletion * team.OpponentCompletionPercent / 100),
                                  12.0, 45.0);
  // The fourth place alone decides the front: an empty place or another code there, DE-LB
  // included, means three linemen.
  const int fourth = DefensivePlace(ts, slot, 4);
  f.front = fourth >= 1 && fourth <= kMaxPlayers && positions::In(DefenseCode(ts.Players(slot, fourth)), positions::Codes({"DE", "DT", "DL"}))
                ? 4
                : 3;
  return f;
}

// The sum of `score` over the players of places first..last of the first defensive line-up.
template <typename Score>
double SumOverPlaces(const SlotState& ts, int slot, int first, int last, Score score) {
  // An empty place adds nothing, yet the callers divide by the full number of places, so a gap
  // lowers the average.
  double sum = 0;
  for (int place = first; place <= last; ++place) {
    const int p = DefensivePlace(ts, slot, place);
    if (p >= 1 && p <= kMaxPlayers) sum += score(Real(ts, slot, p));
  }
  return sum;
}

// An average a player's score is divided by: 0 or below is taken as 1.
double Divisor(double average) { return average <= 0 ? 1 : average; }

// Sacks are taken off because they already count in the pass rush. Two interceptions, 5
// deflections, 50 tackles and 3 sacks give 4 + 5 + 2 - 3 = 8.
double LinebackerCoverage(const StatLineRecord& s) {
  return 2.0 * s.Interceptions + s.Deflections + s.Tackles / 25.0 - s.Sacks;
}
// Tackles weigh more than for a linebacker, one point for 15 instead of 25, and sacks are not
// taken off.
double BackCoverage(const StatLineRecord& s) { return 2.0 * s.Interceptions + s.Deflections + s.Tackles / 15.0; }
double LinemanStuffs(const StatLineRecord& s) { return 3.0 * s.Stuffs + s.Tackles / 5.0; }
// Can fall below 0 for a player with many sacks and few tackles, one reason the averages go
// through Divisor.
double LinebackerStuffs(const StatLineRecord& s) { return s.Stuffs + s.Tackles / 5.0 - s.Sacks; }

// The player's place in the first defensive line-up; 0 when he has none.
int PlaceInFirstDefense(const SlotState& ts, int slot, int p) {
  // Callers pass player numbers from 1 up, so an empty place, held as 0, never matches.
  for (int place = 1; place <= 11; ++place)
    if (DefensivePlace(ts, slot, place) == p) return place;
  return 0;
}

// The averages of the first line-up are taken once, then every player on the roster is measured
// against them, substitutes too. The numbered steps must keep their order: the tackle bonus and
// the final limit work on the sum of the three ratings set before them.
void DefensiveRatings(SlotState& ts, int slot, const TeamFigures& team, const LeagueAverages& league) {
  const DefensiveFigures f = DefensiveTeamFigures(ts, slot, team, league);
  const int front = f.front;
  // With a front of 4 this averages places 5 to 7, with 3 places 4 to 7. As front is only ever 3
  // or 4, 7 - front is never 0.
  const double linebackerCoverage =
      Divisor(SumOverPlaces(ts, slot, front + 1, 7, LinebackerCoverage) / (7 - front));
  const double backCoverage = Divisor(SumOverPlaces(ts, slot, 8, 11, BackCoverage) / 4);
  // The added 1 keeps the average above 0 for a line with no stuffs or tackles: a front of three
  // then divides by 1/3.
  const double linemanStuffs = Divisor((1 + SumOverPlaces(ts, slot, 1, front, LinemanStuffs)) / front);
  const double linebackerStuffs = Divisor((1 + SumOverPlaces(ts, slot, front + 1, 7, LinebackerStuffs)) / (7 - front));

  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    PlayerRecord& r = ts.Players(slot, p);
    const positions::CodeSet code = DefenseCode(r);
    // 1.
    if (!IsDefender(code)) {
      r.RunDefense = 0;
      r.PassDefense = 0;
      r.PassRush = 0;
      // Skips the final limit as well, which would lift a total of 0 to a run defense of 3.
      continue;
    }
    const StatLineRecord& s = Real(ts, slot, p);
    const bool starter = r.DefenseSlots[1] != 0;
    const double missed = MissedGames(ts, slot, p);
    const bool lineman = positions::In(code, positions::Codes({"DE", "DT", "DL", "DE-LB"}));
    const bool linebacker = positions::In(code, positions::Codes({"LB", "OLB", "ILB"}));
    const bool back = positions::In(code, positions::Codes({"DB", "CB", "S"}));

    // 2.
    r.PassRush = Rated(s.Sacks / f.starterSacks * f.rushPoints);
    // A lineman gets at least 1 even without a sack; a linebacker needs 3 sacks for that.
    if (lineman || (linebacker && s.Sacks > 2)) r.PassRush = std::max<Byte>(r.PassRush, 1);

    // 3.
    if (code == positions::Codes({"DE-LB"}) || linebacker) {
      // The share of the team's pass defense one player gets, larger with four linemen because
      // fewer linebackers divide it.
      double factor = 0;
      if (code == positions::Codes({"ILB"})) factor = front == 3 ? 0.07 : 0.09;
      if (code == positions::Codes({"LB"})) factor = front == 3 ? 0.055 : 0.08;
      if (positions::In(code, positions::Codes({"OLB", "DE-LB"}))) factor = front == 3 ? 0.045 : 0.07;
      // Dividing by the average and taking 1 off makes an average player add nothing. An ILB
      // behind three linemen with a total of 30 then has 30 * 0.07 = 2.1, rated 2.
      const double value = f.passDefenseTotal * factor + LinebackerCoverage(s) / linebackerCoverage - 1 - 0.07 * missed;
      r.PassDefense = Rated(std::clamp(value, 1.0, 5.0));
    }
    // 4.
    if (back) {
      // With a total of 30, the back in place 10 starts from 5.1 and the others from 6.
      double base = f.passDefenseTotal * (PlaceInFirstDefense(ts, slot, p) == 10 ? 0.17 : 0.2);
      if (!starter) base -= 1.5;
      double value = base + BackCoverage(s) / backCoverage - 1 - 0.15 * missed;
      if (code == positions::Codes({"S"})) value -= 1;
      // The floor is 2 for an S, who has just lost a point, and 3 for the other backs.
      value = std::clamp(value, code == positions::Codes({"S"}) ? 2.0 : 3.0, 10.0);
      r.PassDefense = Rated(value);
    }
    // 5.
    if (code == positions::Codes({"S"})) {
      r.RunDefense = 1;
    } else if (lineman) {
      // An average starter on a team total of 25 gets 25 * 0.163 = 4.075, rated 4; the same man as
      // a substitute gets 3.
      const double value = f.runDefenseTotal * 0.163 - (starter ? 0 : 1) - 0.07 * missed +
                           ((3.0 * s.Stuffs + 1 + s.Tackles / 5.0) / linemanStuffs - 1);
      r.RunDefense = Rated(std::max(value, 2.0));
    } else if (linebacker) {
      // The smaller fraction puts an average starting linebacker at 25 * 0.122 = 3.05, rated 3.
      const double value = f.runDefenseTotal * 0.122 - (starter ? 0 : 1) - 0.07 * missed +
                           (LinebackerStuffs(s) / linebackerStuffs - 1);
      r.RunDefense = Rated(std::max(value, 1.0));
    }
    // 6. Both rules of a group test the total before the bonus.
    const int total = r.RunDefense + r.PassDefense + r.PassRush;
    const int tackles = s.Tackles;
    if (lineman) {
      if ((total == 3 && tackles > 15) || (total == 4 && tackles >= 36)) r.RunDefense = Rated(r.RunDefense + 1);
    } else if (linebacker) {
      if ((total == 3 && tackles > 25) || (total == 4 && tackles >= 51)) r.RunDefense = Rated(r.RunDefense + 1);
    } else if (back) {
      // Backs take their bonus in pass defense, and have no second rule for a total of 4.
      if (total == 3 && tackles >= 16) r.PassDefense = Rated(r.PassDefense + 1);
    }
    // 7.
    LimitDefensiveTotal(r);
  }
}

// ---- D3 - D9 --------------------------------------------------------------------------------

void SkillBlocking(SlotState& ts, int slot) {
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    PlayerRecord& r = ts.Players(slot, p);
    const positions::CodeSet code = OffenseCode(r);
    // Linemen keep the blocking they have, whether or not the linemen's group was asked for.
    if (IsLineman(code)) continue;
    if (code == positions::Codes({"RB"})) {
      r.RunBlock = 1;
      r.PassBlock = 0;
    } else if (positions::In(code, positions::Codes({"TE", "TE-WR"}))) {
      r.RunBlock = r.Age > 29 ? 3 : 2;
    } else {
      r.RunBlock = 0;
      r.PassBlock = 0;
    }
  }
}

// The rules of a long real-life rushing record, after short yardage and again after
// breakaway.
void RushingRecordRules(SlotState& ts, int slot) {
  // Writes both ratings whichever group calls it, and depends only on the statistics, so a second
  // pass changes nothing it set before. Later rules override earlier ones, so their order matters.
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    PlayerRecord& r = ts.Players(slot, p);
    const StatLineRecord& s = Real(ts, slot, p);
    const int att = s.RushAttempts;
    const int td = s.RushTouchdowns;
    const int longest = s.RushLong;
    const bool many = att > 50;
    // Stays 0 for 50 carries or fewer, which avoids dividing by 0. The rule for averages below 4
    // therefore needs its own test of `many`, or such players would pass it.
    const double avg = many ? static_cast<double>(s.RushYards) / att : 0;
    if (many && avg > 4.5 && longest > 40) r.Breakaway = 4;
    if (many && avg > 4.5 && td > 10 && longest > 40) r.Breakaway = 5;
    if (many && avg > 5 && longest > 50) r.Breakaway = 5;
    if (many && avg < 4 && longest < 25) {
      r.ShortYardage = 4;
      r.Breakaway = 2;
    }
    // These two ask for no minimum of carries. With 16 touchdowns and a longest run of 30 both
    // apply, and the second leaves 5.
    if (td > 15) r.ShortYardage = 4;
    if (td > 9 && longest < 35) r.ShortYardage = 5;
  }
}

void ShortYardage(SlotState& ts, int slot) {
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    PlayerRecord& r = ts.Players(slot, p);
    const positions::CodeSet code = OffenseCode(r);
    if (code == positions::Codes({"RB"}))
      r.ShortYardage = 3;
    else if (code == positions::Codes({"QB"}))
      r.ShortYardage = 2;
    else if (positions::In(code, positions::Codes({"WR", "TE", "RB-WR", "TE-WR"})))
      r.ShortYardage = 1;
    else
      r.ShortYardage = 0;
  }
  // Has to follow the loop, which would otherwise overwrite the record rules with the plain value
  // for the position.
  RushingRecordRules(ts, slot);
}

void Breakaway(SlotState& ts, int slot) {
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    PlayerRecord& r = ts.Players(slot, p);
    const StatLineRecord& s = Real(ts, slot, p);
    const positions::CodeSet code = OffenseCode(r);
    // The extra carry avoids dividing by 0 and holds down small samples: 100 yards on 20 carries
    // count as 4.76, not 5.
    const double perCarry = static_cast<double>(s.RushYards) / (s.RushAttempts + 1);
    const bool quick = perCarry > 5 && s.RushAttempts > 20;
    if (code == positions::Codes({"RB"})) {
      r.Breakaway = quick ? 4 : 3;
      // Comes on top of the 4 for a quick runner, so 13 touchdowns can bring 5.
      if (s.RushTouchdowns > 12) r.Breakaway += 1;
    } else if (code == positions::Codes({"QB"})) {
      r.Breakaway = quick ? 2 : 1;
    } else if (positions::In(code, positions::Codes({"WR", "TE", "RB-WR", "TE-WR"}))) {
      // No minimum of carries here: a single run of 12 yards counts as 12 / 2 = 6 and gives 3.
      r.Breakaway = perCarry > 5 ? 3 : 1;
    } else {
      r.Breakaway = 0;
    }
  }
  RushingRecordRules(ts, slot);
}

// Audible and pressure share one rule: the quarterback's age and his real-life attempts.
Byte QuarterbackPoise(const PlayerRecord& r, const StatLineRecord& s) {
  // The result runs from 1 to 5: age 24 with 10 attempts gives 2 - 1 = 1, age 32 with 400 gives 4
  // + 1 = 5. An age outside 15 to 44 is ignored and leaves the middle value 3.
  if (OffenseCode(r) != positions::Codes({"QB"})) return 0;
  int value = 3;
  if (r.Age >= 15 && r.Age <= 44) {
    if (r.Age < 25) value = 2;
    if (r.Age > 31) value = 4;
  }
  if (s.PassAttempts < 20) value -= 1;
  if (s.PassAttempts > 350) value += 1;
  return static_cast<Byte>(value);
}

void RushingStyle(SlotState& ts, int slot) {
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    PlayerRecord& r = ts.Players(slot, p);
    const positions::CodeSet code = OffenseCode(r);
    if (code == positions::Codes({"RB"}))
      r.RushingStyle = "B";
    else if (code == positions::Codes({"QB"}))
      r.RushingStyle = Real(ts, slot, p).RushAttempts > 50 ? "B" : "O";
    else
      r.RushingStyle = "O";
  }
}

void Durability(SlotState& ts, int slot) {
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    // Also makes sure the season length divided by below is at least 1.
    EnsureGames(ts, slot, p);
    const double games = Real(ts, slot, p).Games;
    // Whole fifths of the season played: 9 games of 12 give 3.75, kept as 3, and a full season
    // gives 5. Anything under 2 is raised to 2.
    const double value = std::floor(games / ts.SeasonGames[slot] * 5);
    ts.Players(slot, p).Durability = static_cast<Byte>(std::clamp(value, 2.0, 255.0));
  }
}

}  // namespace

// Brings the three ratings to a total between 3 and 10. A low total is filled up in run defense
// alone. A high one is scaled down with fractions dropped, so it may end below 10: 5, 4 and 4 make
// 13 and become 3, 3 and 3. The sum is taken once, before the first rating changes, so all three
// scale alike.
void LimitDefensiveTotal(PlayerRecord& r) {
  const int sum = r.RunDefense + r.PassDefense + r.PassRush;
  if (sum <= 2) {
    r.RunDefense = Rated(r.RunDefense + (3 - sum));
  } else if (sum >= 11) {
    r.RunDefense = static_cast<Byte>(r.RunDefense * 10 / sum);
    r.PassDefense = static_cast<Byte>(r.PassDefense * 10 / sum);
    r.PassRush = static_cast<Byte>(r.PassRush * 10 / sum);
  }
}

// to_chars writes the fewest digits that read back as the same value, with a point whatever the
// locale, so saving and loading do not shift an average.
std::string ShortestNumberText(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc{}) return "0";
  return std::string(buffer, end);
}

std::string LeagueAveragesLine(const LeagueAverages& a) {
  return ShortestNumberText(a.RushingAverage) + "," + ShortestNumberText(a.CompletionPercent) + "," +
         ShortestNumberText(a.YardsPerCompletion) + "," + ShortestNumberText(a.SacksPer100Attempts) + "\r\n";
}

LeagueAverages ParseLeagueAverages(std::string_view text) {
  // The default line follows what the file holds, so the first four numbers are the file's
  // where it has them.
  std::string all(text);
  // Without a line end, a last number such as 3.9 would run into the first digits of the default
  // line.
  if (!all.empty() && all.back() != '\n' && all.back() != '\r') all += "\r\n";
  all += LeagueAveragesLine(LeagueAverages{});
  CsvItemReader items(all);
  LeagueAverages a;
  a.RushingAverage = items.real();
  a.CompletionPercent = items.real();
  a.YardsPerCompletion = items.real();
  a.SacksPer100Attempts = items.real();
  return a;
}

LeagueAverages ReadLeagueAverages(const League& league) {
  const Bytes bytes = ReadWholeFile(league.LeagueFile(kLeagueAveragesFile));
  return ParseLeagueAverages(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void WriteLeagueAverages(const League& league, const LeagueAverages& averages) {
  WriteWholeFileIfChanged(league.LeagueFile(kLeagueAveragesFile), LeagueAveragesLine(averages));
}

// Tests only the groups asked for, linemen first, so when both lack data the linemen's result is
// the one returned.
RatingsInputCheck CheckRatingInputs(const SlotState& ts, int slot, const RatingGroups& groups,
                                    const TeamFigures& team, const LeagueAverages& league) {
  if (groups.LinemenBlocking) {
    bool filled = true;
    for (int place = 1; place <= 5; ++place) filled = filled && ts.OffenseLineups(1, place, slot) != 0;
    if (!filled || !Within(team.RushingAverage, 1, 9) || !Within(league.RushingAverage, 1, 9) ||
        !Within(team.SackedRate, 0, 20) || !Within(league.SacksPer100Attempts, 0, 20))
      return RatingsInputCheck::InsufficientLinemenData;
  }
  if (groups.Defensive) {
    bool filled = true;
    for (int place = 1; place <= 11; ++place) filled = filled && ts.DefenseLineups(1, place, slot) != 0;
    // A league sack rate of 0 leaves the pass-rush points without a measure.
    if (!filled || !(league.SacksPer100Attempts > 0 && league.SacksPer100Attempts <= 20) ||
        !Within(team.OpponentRushingAverage, 0, 9) || !Within(team.OpponentCompletionPercent, 10, 90) ||
        !Within(team.OpponentYardsPerCompletion, 4, 19) || !Within(team.SackRate, 1, 19) ||
        !Within(league.YardsPerCompletion, 4, 19) || !Within(league.CompletionPercent, 20, 69))
      return RatingsInputCheck::InsufficientDefensiveData;
  }
  // The remaining groups use no team or league figures and have nothing to test here.
  return RatingsInputCheck::Ok;
}

void CalculateDefaultRatings(SlotState& ts, int slot, const RatingGroups& groups, const TeamFigures& team,
                             const LeagueAverages& league) {
  // Stays ahead of DefensiveRatings: EnsureGames may fill in the season length here, which the
  // defensive group then reads through MissedGames.
  if (groups.LinemenBlocking) LinemenBlocking(ts, slot, team, league);
  if (groups.Defensive) DefensiveRatings(ts, slot, team, league);
  if (groups.SkillBlocking) SkillBlocking(ts, slot);
  if (groups.ShortYardage) ShortYardage(ts, slot);
  if (groups.Breakaway) Breakaway(ts, slot);
  if (groups.Audible)
    for (int p = 1; p <= ts.PlayerCounts[slot]; ++p)
      ts.Players(slot, p).Audible = QuarterbackPoise(ts.Players(slot, p), Real(ts, slot, p));
  if (groups.Pressure)
    for (int p = 1; p <= ts.PlayerCounts[slot]; ++p)
      ts.Players(slot, p).Pressure = QuarterbackPoise(ts.Players(slot, p), Real(ts, slot, p));
  if (groups.RushingStyle) RushingStyle(ts, slot);
  if (groups.Durability) Durability(ts, slot);
}

}  // namespace tolvane
