/*
 * Makes up rookies by dice and appends them to the league's agents file. RandomRookies checks the
 * name lists, pads the file to whole entries and has MakeRookie build each new one. MakeRookie
 * draws name, position, durability and age first, because the ratings and season statistics that
 * follow depend on them; touchdowns and fumbles come last, since they are worked out from the
 * finished attempt counts. All rolls come from one random generator, so adding, dropping or
 * reordering a roll changes every later result for the same starting state. Within a step, a later
 * and rarer roll often replaces an earlier one.
 */
#include "core/career/rookies.hpp"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "core/career/career_dice.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/career/free_agent_pool.hpp"
#include "core/data/text.hpp"
#include "core/data/word_lists.hpp"

namespace tolvane {

namespace {


// The draws of one rookie. Every call is a fresh draw.
using Dice = CareerDice;

// Whole numbers into the record's bytes and 16-bit fields; the generator's figures stay
// inside these ranges, the clamp only keeps a slip from wrapping round.

template <class List>
bool HasNameUpTo(const List& list, int highest) {
  // Looks at entries 1 to highest, the same span that the name rolls use. The index is not checked
  // here, so highest must stay within the list's bounds; the calls in RandomRookies pass at most
  // 1000 for a list of 1500.
  for (int i = 1; i <= highest; ++i)
    if (!list[i].empty()) return true;
  return false;
}

template <class List>
std::string Entry(const List& list, long index) {
  // An index outside the list gives an empty string, which the name loops treat like an empty
  // entry: a miss, to be rolled again.
  if (index < List::Low || index > List::High) return {};
  return list[static_cast<int>(index)];
}

// The rounds of a name draw go on until they land on a name. After this many rounds
// without one (a freak run of draws, or a list with hardly a name where the draws look)
// the list's first name is taken, so the draw always ends.
constexpr int kMaxNameRounds = 1000;

template <class List>
std::string FirstEntryOf(const List& list) {
  // Searches the whole list, including entries beyond the span the rolls reach. The result is
  // empty only when the list holds no name at all.
  for (const std::string& name : list)
    if (!name.empty()) return name;
  return {};
}

// A name from one of the small lists: rounds of a 1-in-3 and a 1-in-5 chance to take an
// entry, until one is not empty.
template <class List>
std::string SmallListName(Dice& d, const List& list) {
  std::string name;
  for (int round = 0; name.empty() && round < kMaxNameRounds; ++round) {
    // In 8 of 15 rounds neither chance comes up (2/3 times 4/5) and the name stays empty. When
    // both come up, the second entry replaces the first; if that entry is empty, the name found a
    // moment before is lost and the loop goes round again.
    if (d.OneIn(3)) name = Entry(list, d.R(50));
    if (d.OneIn(5)) name = Entry(list, d.R(50));
  }
  return name.empty() ? FirstEntryOf(list) : name;
}

// Picks an origin, then draws surname and first name from that origin's lists. Only the two name
// fields of the player are written.
void DrawName(Dice& d, const RookieNameLists& names, PlayerRecord& player) {
  std::string surname;
  std::string first;
  // Of 1000 equal chances, 1 gives an East-Asian name, 2 to 5 a Spanish-language one, 6 to 8 an
  // Arabic one, and the other 992 go to the large common lists.
  const long origin = d.R(1000);
  if (origin == 1) {
    surname = SmallListName(d, names.RookieEastAsianSurnames);
    first = SmallListName(d, names.RookieEastAsianFirstNames);
  } else if (origin <= 5) {
    surname = SmallListName(d, names.RookieHispanicSurnames);
    first = SmallListName(d, names.RookieHispanicFirstNames);
  } else if (origin <= 8) {
    surname = SmallListName(d, names.RookieArabicSurnames);
    first = SmallListName(d, names.RookieArabicFirstNames);
  } else {
    // Surnames are drawn from the first 1000 entries of 1500, so names stored above that can be
    // reached only through FirstEntryOf, when nothing lower is filled.
    for (int round = 0; surname.empty() && round < kMaxNameRounds; ++round)
      if (d.OneIn(3)) surname = Entry(names.RookieSurnames, d.R(1000));
    if (surname.empty()) surname = FirstEntryOf(names.RookieSurnames);
    for (int round = 0; first.empty() && round < kMaxNameRounds; ++round) {
      // The three chances run from first to last and each may overwrite the one before, so a
      // nickname stands only if the 1-in-5 draw after it fails. The first draw favours entries 1
      // to 200; the last spans all 500.
      if (d.OneIn(3)) first = Entry(names.RookieFirstNames, d.R(200));
      if (d.OneIn(50)) first = Entry(names.RookieNicknames, d.R(200));
      if (d.OneIn(5)) first = Entry(names.RookieFirstNames, d.R(500));
    }
    if (first.empty()) first = FirstEntryOf(names.RookieFirstNames);
  }
  // The short name is the surname in its 10 characters; the full name is built from the
  // short name, so a long surname is cut in both.
  player.ShortName = surname.substr(0, 10);
  // The comma and first name share the 20 characters with up to 10 of surname. "Montgomery" and
  // "Christopher" would make 22 characters, so the result is "Montgomery,Christoph".
  player.FullName = (TrimRight(player.ShortName) + "," + first).substr(0, 20);
}

// Fills exactly one of the three position fields and leaves the others as they were, so it relies
// on a fresh record whose fields are empty. Of 50 chances, 2 go to kickers and punters, 24 to
// offense and the last 24 to defense.
void DrawPosition(Dice& d, PlayerRecord& player) {
  const long r = d.R(50);
  if (r == 1) {
    player.SpecialPosition = "K";
  } else if (r == 2) {
    player.SpecialPosition = "P";
  } else if (r <= 5) {
    player.OffensePosition = "QB";
  } else if (r <= 11) {
    player.OffensePosition = "RB";
  } else if (r <= 16) {
    player.OffensePosition = "WR";
  } else if (r <= 18) {
    player.OffensePosition = "TE";
  } else if (r <= 20) {
    player.OffensePosition = "C";
    // Two separate rolls: if both succeed, "C-G" replaces "C-T".
    if (d.OneIn(10)) player.OffensePosition = "C-T";
    if (d.OneIn(14)) player.OffensePosition = "C-G";
  } else if (r <= 23) {
    player.OffensePosition = "T";
    if (d.OneIn(4)) player.OffensePosition = "G-T";
  } else if (r <= 26) {
    player.OffensePosition = "G";
    if (d.OneIn(4)) player.OffensePosition = "G-T";
  } else {
    // One roll sets both the exact position and its group, so the two agree: k = 6 gives "OLB",
    // and 1 time in 7 that is replaced by the general "LB".
    const long k = d.R(11);
    const char* position = k <= 2 ? "DE" : k <= 4 ? "DT" : k == 5 ? "ILB" : k <= 7 ? "OLB" : k <= 9 ? "S" : "CB";
    const char* group = k <= 4 ? "DL" : k <= 7 ? "LB" : "DB";
    player.DefensePosition = position;
    if (d.OneIn(7)) player.DefensePosition = group;
  }
}

// The base of a defender's or blocker's ratings: mostly 3 to 7, now and then up to 10.
long RatingBase(Dice& d) {
  // The rarer rolls come later and win: 3 to 7 at first, 3 to 6 one time in 10, 6 to 10 one time
  // in 75. The base is therefore at least 3, which the subtractions in DefensiveRatings rely on.
  long b = d.R(5) + 2;
  if (d.OneIn(10)) b = d.R(4) + 2;
  if (d.OneIn(75)) b = d.R(5) + 5;
  return b;
}

void KickerLine(Dice& d, PlayerRecord& player, StatLineRecord& line) {
  long attempts = d.R(20) + d.R(20) + d.R(20);
  // Three rolls of 20 reach 60; a total above 30 is rolled again as 31 to 45, which caps the
  // season's attempts.
  if (attempts > 30) attempts = d.R(15) + 30;
  line.FieldGoalAttempts = ClampedByte(attempts);
  double q = 0.8 + 0.2 * d.U() - 0.2 * d.U();
  q = std::clamp(q, 0.6, 0.95);
  line.FieldGoalsMade = ClampedByte(Int(q * static_cast<double>(attempts)));
  line.FieldGoalLong = ClampedByte(d.R(20) + 40);
  player.KickoffDistance = ClampedByte(d.R(10) + 55);
  const long long adjustUp = Int(6 * d.U());
  const long long adjustDown = Int(6 * d.U());
  player.KickReturnAdjust = ClampedInteger(adjustUp - adjustDown);
  // Extra points build on the final field goal attempts, so a busy kicker is busy at both. Half of
  // the kickers then make all of them, the rest 95 percent.
  const long long extraPoints = attempts + Int(20 * d.U());
  line.ExtraPointAttempts = ClampedByte(extraPoints);
  double made = 1;
  if (d.OneIn(2)) made = 0.95;
  line.ExtraPointsMade = ClampedByte(Int(made * static_cast<double>(extraPoints)));
}

void PunterLine(Dice& d, StatLineRecord& line) {
  const long punts = d.R(60) + 60;
  line.Punts = ClampedByte(punts);
  const double average = 42 + 4 * d.U() - 4 * d.U();
  line.PuntYards = ClampedInteger(Int(average * static_cast<double>(punts)));
  long blocked = 0;
  if (d.OneIn(3)) blocked = 1;
  if (d.OneIn(10)) blocked = d.R(3);
  line.PuntsBlocked = ClampedByte(blocked);
  const long returnsUp = d.R(10);
  const long returnsDown = d.R(10);
  // Cannot go negative: the fewest punts are 61, half of that is 30 in whole numbers, and the two
  // rolls take off at most 9, which leaves 21.
  const long returns = punts / 2 + returnsUp - returnsDown;
  line.PuntReturnsAllowed = ClampedByte(returns);
  const double returnAverage = 10 + 4 * d.U() - 4 * d.U();
  line.PuntReturnYardsAllowed = ClampedInteger(RoundHalfEven(static_cast<double>(line.PuntReturnsAllowed) * returnAverage));
  line.PuntLong = ClampedInteger(d.R(20) + d.R(20) + 50);
}

// Touchdowns are drawn before yards because each one adds 3 yards to the average return: two
// touchdowns on a basic 22 give 28.
void KickReturnerLine(Dice& d, StatLineRecord& line) {
  long returns = d.R(30) + d.R(30) + 10;
  if (d.OneIn(2)) returns = d.R(15);
  line.KickReturns = ClampedByte(returns);
  long touchdowns = 0;
  if (d.OneIn(5)) touchdowns = 1;
  if (d.OneIn(50)) touchdowns = d.R(3);
  line.KickReturnTouchdowns = ClampedByte(touchdowns);
  const double average = 21.9 + 6 * d.U() - 6 * d.U() + 3.0 * static_cast<double>(touchdowns);
  line.KickReturnYards = ClampedInteger(RoundHalfEven(average * static_cast<double>(returns)));
  line.KickReturnLong = ClampedInteger(RoundHalfEven(average + static_cast<double>(d.R(40))));
  // Must stay after the ordinary long return, which it replaces: a player with a touchdown gets a
  // longest return of 96 to 105 yards.
  if (touchdowns > 0) line.KickReturnLong = ClampedInteger(d.R(10) + 95);
}

void PuntReturnerLine(Dice& d, StatLineRecord& line) {
  long returns = d.R(20) + d.R(20) + 15;
  if (d.OneIn(2)) returns = d.R(15);
  line.PuntReturns = ClampedInteger(returns);
  long touchdowns = 0;
  if (d.OneIn(7)) touchdowns = 1;
  if (d.OneIn(50)) touchdowns = d.R(2);
  line.PuntReturnTouchdowns = ClampedByte(touchdowns);
  const double average = 10 + 4 * d.U() - 4 * d.U() + 3.0 * static_cast<double>(touchdowns);
  line.PuntReturnYards = ClampedInteger(RoundHalfEven(average * static_cast<double>(returns)));
  line.PuntReturnLong = ClampedInteger(RoundHalfEven(average + static_cast<double>(d.R(40))));
  line.FairCatches = ClampedByte(d.R(5) + d.R(15));
  // A touchdown replaces the ordinary longest return with one of 51 to 100 yards.
  if (touchdowns > 0) line.PuntReturnLong = ClampedInteger(d.R(50) + 50);
}

// Splits one base rating into pass rush, pass defense and run defense according to the position.
// The three add up to about the base, and DefensiveLine turns them into statistics, so this has to
// run first.
void DefensiveRatings(Dice& d, PlayerRecord& player) {
  const long b = RatingBase(d);
  const std::string& pos = player.DefensePosition;
  const positions::CodeSet posCode = positions::CodeOf(pos);
  long rush = 0;
  long cover = 0;
  long run = 0;
  if (posCode == positions::Codes({"DE"})) {
    rush = d.R(3);
    run = b - rush;
    // With base 3 and rush 3 nothing is left for the run, so it is lifted to 1.
    if (run == 0) run = 1;
  } else if (positions::In(posCode, positions::Codes({"DT", "DL"}))) {
    rush = d.R(2);
    run = b - rush;
  } else if (posCode == positions::Codes({"OLB"})) {
    rush = d.R(2);
    cover = d.R(2);
    // Holding cover to 1 beside a rush of 2 limits the two to 3 together. The lowest base is 3, so
    // the run rating cannot drop below 0 before the next check lifts it to 1.
    if (rush > 1) cover = 1;
    run = b - rush - cover;
    if (run == 0) run = 1;
  } else if (positions::In(posCode, positions::Codes({"LB", "ILB"}))) {
    if (d.OneIn(2)) rush = 1;
    cover = d.R(2);
    run = b;
  } else if (positions::In(posCode, positions::Codes({"CB", "DB"}))) {
    cover = b;
  } else if (posCode == positions::Codes({"S"})) {
    cover = b - 1;
    run = 1;
    if (d.OneIn(50)) {
      rush = 1;
      // The point given to the rush is taken from cover, so the three ratings still add up to the
      // base.
      cover -= 1;
    }
  }
  player.PassRush = ClampedByte(rush);
  player.PassDefense = ClampedByte(cover);
  player.RunDefense = ClampedByte(run);
}

void DefensiveLine(Dice& d, const PlayerRecord& player, StatLineRecord& line) {
  const std::string& pos = player.DefensePosition;
  const positions::CodeSet posCode = positions::CodeOf(pos);
  const double rush = player.PassRush;
  const double run = player.RunDefense;
  const double cover = player.PassDefense;

  double sacks = 4 * rush;
  // The figure is a multiple of 4, so this test leaves out only players with no pass rush, who
  // keep exactly 0 sacks. The yards below use the unrounded figure.
  if (sacks > 2) sacks = d.Jitter(sacks, 3);
  line.Sacks = ClampedByte(RoundHalfEven(sacks));
  line.SackYards = ClampedInteger(RoundHalfEven(7 * sacks));

  double stuffs = rush + run;
  if (stuffs > 3) stuffs = d.Jitter(stuffs, 3);
  line.Stuffs = ClampedByte(RoundHalfEven(stuffs));
  line.StuffYards = ClampedInteger(RoundHalfEven(1.5 * stuffs));

  const double total = run + rush + cover;
  double tackles = 0;
  if (positions::In(posCode, positions::Codes({"DL", "DT", "DE"})))
    tackles = static_cast<double>(d.R(4) + 2) * total;
  else if (positions::In(posCode, positions::Codes({"LB", "OLB", "ILB"})))
    tackles = static_cast<double>(d.R(4) + 6) * total;
  else if (positions::In(posCode, positions::Codes({"DB", "S", "CB"})))
    tackles = static_cast<double>(d.R(4) + 2) * total;
  // The spread grows with the total. A linebacker with ratings adding up to 7 and a roll of 2 has
  // 8 times 7 = 56 tackles and is varied by 25; one at 40 is varied by 10.
  if (tackles > 50)
    tackles = d.Jitter(tackles, 25);
  else if (tackles > 20)
    tackles = d.Jitter(tackles, 10);
  else if (tackles > 3)
    tackles = d.Jitter(tackles, 3);
  line.Tackles = ClampedByte(RoundHalfEven(tackles));

  // The ratings from DefensiveRatings add up to at least 3, so the roll has a positive range. It
  // is made for linemen too, and their result is set to 0 further down.
  double interceptions = static_cast<double>(d.R(static_cast<long>(total)));
  if (interceptions > 2) interceptions = d.Jitter(interceptions, 3);
  double returnAverage = 0;
  const long kind = d.R(10);
  if (kind == 2)
    returnAverage = static_cast<double>(d.R(5));
  else if (kind == 3)
    returnAverage = static_cast<double>(d.R(45));
  else if (kind >= 4)
    returnAverage = static_cast<double>(d.R(25));
  if (!positions::In(posCode, positions::Codes({"CB", "S", "DB", "OLB", "LB", "ILB"}))) interceptions = 0;
  line.Interceptions = ClampedByte(RoundHalfEven(interceptions));
  line.InterceptionYards = ClampedInteger(RoundHalfEven(interceptions * returnAverage));
  line.InterceptionTouchdowns = ClampedByte(Int(static_cast<double>(line.InterceptionYards) / 50.0));

  const long longUp = d.R(20);
  const long longDown = d.R(20);
  double longest = 3 * returnAverage + static_cast<double>(longUp - longDown);
  // The longest return cannot be shorter than the average one. With an average of 15 and rolls of
  // 12 and 4 it is 45 + 8 = 53, which stands; above 60 it is drawn afresh as 51 to 100.
  if (longest < returnAverage) longest = returnAverage;
  if (longest > 60) longest = static_cast<double>(d.R(50) + 50);
  line.InterceptionLong = ClampedInteger(RoundHalfEven(longest));
}

void BlockingRatings(Dice& d, PlayerRecord& player) {
  const long b = RatingBase(d);
  long run = b;
  long pass = b;
  // One blocker in 7 has a one-point gap between the two ratings. The limit on b keeps an added
  // point from going above 10.
  if (d.OneIn(7) && b < 10) {
    switch (d.R(4)) {
      case 1: run -= 1; break;
      case 2: pass -= 1; break;
      case 3: run += 1; break;
      default: pass += 1; break;
    }
  }
  player.RunBlock = ClampedByte(run);
  player.PassBlock = ClampedByte(pass);
}

// Attempts or catches: a first draw, smaller for a fragile player, then now and then a
// draw that gathers round the middle of a smaller range.
long Volume(Dice& d, const PlayerRecord& player, long usual, long rare, long rareOdds, long fragile, long half,
            long quarter) {
  // Each line may replace the one before, so the order sets the odds: the last draw stands 1 time
  // in 4, the one before it 3 in 8, and these first ones 3 in 8. Durability must already be set.
  // For a quarterback the last two give 2 to 40 and 2 to 100 attempts.
  long v = d.R(usual);
  if (d.OneIn(rareOdds)) v = d.R(rare);
  if (player.Durability < 4) v = d.R(fragile);
  if (d.OneIn(2)) v = d.R(half) + d.R(half);
  if (d.OneIn(4)) v = d.R(quarter) + d.R(quarter);
  return v;
}

void QuarterbackLine(Dice& d, PlayerRecord& player, StatLineRecord& line) {
  const long v = Volume(d, player, 500, 500, 10, 100, 50, 20);
  const double attempts = static_cast<double>(v);
  line.PassAttempts = ClampedInteger(v);

  double completion = 0.56 + 0.07 * d.U() - 0.07 * d.U();
  if (d.OneIn(50)) completion = 0.45 + 0.12 * d.U() + 0.12 * d.U() - 0.09 * d.U();
  line.PassCompletions = ClampedInteger(Int(attempts * completion));

  double interception = 0.03 * d.U() + 0.03 * d.U() + 0.01 * d.U() - 0.01 * d.U();
  // The rate can come out below 0. A passer with more than 100 attempts then gets a new rate up to
  // 5 percent, one with 51 or fewer does not, and in between a roll decides. What is still
  // negative becomes 0 on the next line.
  if (interception <= 0 && v > d.R(50) + 50) interception = 0.05 * d.U();
  interception = std::max(interception, 0.0);
  line.InterceptionsThrown = ClampedByte(Int(interception * attempts));

  double touchdown = 0.035 * d.U() + 0.035 * d.U() + 0.015 * d.U() - 0.015 * d.U();
  touchdown = std::max(touchdown, 0.0);
  line.PassTouchdowns = ClampedByte(Int(touchdown * attempts));

  double sacked = 0.06 * d.U() + 0.06 * d.U() + 0.02 * d.U() - 0.02 * d.U();
  if (sacked <= 0 && v > d.R(50) + 50) sacked = 0.04 * d.U();
  sacked = std::max(sacked, 0.0);
  line.TimesSacked = ClampedByte(Int(sacked * attempts));

  double perCatch = 11.5 + 2 * d.U() - 2 * d.U();
  if (d.OneIn(20)) perCatch = perCatch + 3 * d.U() - 3 * d.U();
  // Uses the completions already stored, so yards agree with them: 150 completions at 12 yards
  // make 1800.
  line.PassYards = ClampedInteger(Int(perCatch * static_cast<double>(line.PassCompletions)));

  line.PassLong = ClampedInteger(d.R(60) + 30);
  // A passer with 70 or more attempts keeps the long pass of 31 to 90 yards; with fewer, a roll
  // may cut it to 16 to 45.
  if (v < d.R(50) + 20) line.PassLong = ClampedInteger(d.R(30) + 15);

  player.Audible = 2;
  player.Pressure = 2;
  if (d.OneIn(20)) player.Pressure = ClampedByte(d.R(5));

  const long runs = d.R(v / 5);
  line.RushAttempts = ClampedInteger(runs);
  double average = 4 + d.U() - d.U() + d.U() / 2 - d.U() / 2;
  if (runs < d.R(150)) average = average - d.U() + d.U();
  line.RushYards = ClampedInteger(Int(static_cast<double>(runs) * average));
  line.RushLong = ClampedInteger(d.R(30) + 10);
  if (runs < d.R(20) + 20) line.RushLong = ClampedInteger(d.R(15) + 5);
}

void RunningBackLine(Dice& d, PlayerRecord& player, StatLineRecord& line) {
  // Replaces the general values MakeRookie sets for every player, so those defaults must be
  // written before this runs.
  player.RunBlock = ClampedByte(d.R(4) - 1);
  player.RushingStyle = "B";
  player.ShortYardage = ClampedByte(d.R(3) + 2);
  player.Breakaway = ClampedByte(d.R(3) + 2);

  const long v = Volume(d, player, 300, 400, 20, 100, 50, 20);
  line.RushAttempts = ClampedInteger(v);
  double average = 4 + d.U() - d.U();
  if (d.OneIn(20)) average = 4 + d.U() - d.U() + d.U() - d.U();
  // The ordinary roll gives 3 to 5 yards, so the upper branch is reached only after the wider
  // 1-in-20 roll. The change for backs with few carries comes after these limits and may move the
  // average past them by up to a yard.
  if (average < 3.5)
    average = 3 + d.U();
  else if (average > 5.5)
    average = 5 + d.U();
  if (v < d.R(150)) average = average - d.U() + d.U();
  line.RushYards = ClampedInteger(Int(static_cast<double>(v) * average));
  line.RushLong = ClampedInteger(d.R(60) + 30);
  if (v < d.R(50) + 20) line.RushLong = ClampedInteger(d.R(15) + d.R(15));

  long catches = 0;
  // Catches follow from carries: a back with 180 carries gets up to 60, 30 or 18, each range
  // equally likely.
  switch (d.R(3)) {
    case 1: catches = d.R(v / 3); break;
    case 2: catches = d.R(v / 6); break;
    default: catches = d.R(v / 10); break;
  }
  line.Receptions = ClampedByte(catches);
  double perCatch = 8.5 + 4 * d.U() - 4 * d.U();
  if (d.OneIn(20)) perCatch += 5 * d.U();
  if (catches < d.R(30)) perCatch = perCatch - 2 * d.U() + 2 * d.U();
  line.ReceivingYards = ClampedInteger(Int(static_cast<double>(catches) * perCatch));
}

void ReceiverLine(Dice& d, PlayerRecord& player, StatLineRecord& line) {
  const long v = Volume(d, player, 80, 100, 20, 40, 20, 10);
  line.Receptions = ClampedByte(v);
  double perCatch = 13 + 4 * d.U() - 4 * d.U();
  if (d.OneIn(10)) perCatch += 5 * d.U();
  if (v < d.R(30)) perCatch = perCatch - 2 * d.U() + 2 * d.U();
  line.ReceivingYards = ClampedInteger(Int(static_cast<double>(v) * perCatch));

  long runs = d.R(3);
  if (d.OneIn(2)) runs = 0;
  line.RushAttempts = ClampedInteger(runs);
  const double runAverage = 12 * d.U();
  line.RushYards = ClampedInteger(Int(static_cast<double>(runs) * runAverage));

  long longest = Int(4 * runAverage * d.U()) + d.R(50);
  if (longest > 50) longest = d.R(60) + 40;
  line.ReceivingLong = ClampedInteger(longest);
}

void TightEndLine(Dice& d, PlayerRecord& player, StatLineRecord& line) {
  // Gives 1 to 4 in place of the 0 that MakeRookie writes beforehand.
  player.RunBlock = ClampedByte(d.R(4));
  const long v = Volume(d, player, 60, 80, 20, 30, 20, 10);
  line.Receptions = ClampedByte(v);
  double perCatch = 11 + 2 * d.U() - 2 * d.U();
  if (d.OneIn(20)) perCatch += 3 * d.U();
  if (v < d.R(30)) perCatch = perCatch - 2 * d.U() + 2 * d.U();
  line.ReceivingYards = ClampedInteger(Int(static_cast<double>(v) * perCatch));
}

// Reads attempts, catches, sacks taken and returns, so it has to follow every function that fills
// them. A count left at 0 adds no touchdowns and no fumbles.
void ScoringAndFumbles(Dice& d, const PlayerRecord& player, StatLineRecord& line) {
  if (line.RushAttempts > 0) {
    double rate = 0.029 + 0.01 * d.U() - 0.01 * d.U() + 0.01 * d.U() - 0.01 * d.U();
    rate = std::max(rate, 0.0);
    line.RushTouchdowns = ClampedByte(Int(rate * line.RushAttempts));
  }
  if (line.Receptions > 0) {
    double rate = 0.066 + 0.02 * d.U() - 0.02 * d.U() + 0.01 * d.U() - 0.01 * d.U();
    rate = std::max(rate, 0.0);
    line.ReceivingTouchdowns = ClampedByte(Int(rate * line.Receptions));
  }
  // Quarterbacks put the ball on the ground most, every-down backs least.
  double factor = d.U() / 15;
  if (positions::CodeOf(player.OffensePosition) == positions::Codes({"QB"})) factor = d.U() / 5;
  // A back who also returns kicks or punts fails this test and keeps the higher general rate.
  if (positions::CodeOf(player.OffensePosition) == positions::Codes({"RB"}) && player.SpecialPosition.empty()) factor = d.U() / 25;
  const double touches = static_cast<double>(line.RushAttempts) + line.Receptions + line.TimesSacked +
                         line.KickReturns + static_cast<double>(line.PuntReturns);
  // Adding 0.5 rounds to the nearest whole number: 50 touches at a factor of 0.1 make 5.5, stored
  // as 5.
  line.Fumbles = ClampedByte(Int(0.5 + factor * touches));
}

}  // namespace

// Gives an existing player a new name and leaves the rest of the record alone. The lists are not
// checked here; an entirely empty one yields an empty name part.
void DrawRookieName(Random& rng, const RookieNameLists& names, PlayerRecord& player) {
  Dice d(rng);
  DrawName(d, names, player);
}

PlayerEntry MakeRookie(Random& rng, const RookieNameLists& names) {
  Dice d(rng);
  PlayerEntry entry;  // every number 0, every text empty
  PlayerRecord& player = entry.Player;
  StatLineRecord& line = entry.RealLine;

  player.TeamNumber = 255;
  DrawName(d, names, player);
  DrawPosition(d, player);

  if (positions::In(positions::CodeOf(player.OffensePosition), positions::Codes({"RB", "WR"})) || positions::In(positions::CodeOf(player.DefensePosition), positions::Codes({"DB", "CB", "S"}))) {
    // The second roll wins when both succeed, so a quarter of these players return kicks, 3 in 16
    // return punts and the other 9 in 16 do neither.
    if (d.OneIn(4)) player.SpecialPosition = "PR";
    if (d.OneIn(4)) player.SpecialPosition = "KR";
  }

  // Usually 4 or 5. Only the 1-in-20 roll can give 1 to 3, so about 3 rookies in 100 count as
  // fragile in Volume. Games played follow from this value, from 7 to 9 at the lowest up to 16 at
  // 5.
  long durability = d.R(2) + 3;
  if (d.OneIn(20)) durability = d.R(5);
  player.Durability = ClampedByte(durability);
  switch (durability) {
    case 1: line.Games = ClampedByte(d.R(3) + 6); break;
    case 2: line.Games = ClampedByte(d.R(3) + 9); break;
    case 3: line.Games = ClampedByte(d.R(3) + 11); break;
    case 4: line.Games = ClampedByte(d.R(2) + 13); break;
    default: line.Games = 16; break;
  }

  // Defaults for every position. The position functions below overwrite some of them, so this
  // block must stay ahead of those calls.
  player.RushingUsage = 3;
  player.ReceivingUsage = 3;
  player.PassingUsage = 3;
  player.RunBlock = 0;
  player.PassBlock = 0;
  player.ShortYardage = 1;
  player.Breakaway = 1;
  player.RushingStyle = "O";

  long age = d.R(3) + 21;
  if (d.OneIn(20)) age = d.R(6) + 19;
  player.Age = ClampedByte(age);

  const positions::CodeSet special = positions::CodeOf(player.SpecialPosition);
  if (positions::In(special, positions::Codes({"K", "K-P"}))) KickerLine(d, player, line);
  if (positions::In(special, positions::Codes({"P", "K-P"}))) PunterLine(d, line);
  if (positions::In(special, positions::Codes({"KR", "RET"}))) KickReturnerLine(d, line);
  if (positions::In(special, positions::Codes({"PR", "RET"}))) PuntReturnerLine(d, line);

  const bool defender = !player.DefensePosition.empty();
  if (defender) DefensiveRatings(d, player);
  line.Interceptions = 0;
  line.InterceptionYards = 0;
  line.InterceptionTouchdowns = 0;
  line.InterceptionLong = 0;
  if (defender) DefensiveLine(d, player, line);

  const positions::CodeSet offense = positions::CodeOf(player.OffensePosition);
  if (positions::In(offense, positions::Codes({"G", "T", "C", "G-T", "C-G", "C-T"}))) BlockingRatings(d, player);

  if (offense == positions::Codes({"QB"}))
    QuarterbackLine(d, player, line);
  else if (offense == positions::Codes({"RB"}))
    RunningBackLine(d, player, line);
  else if (offense == positions::Codes({"WR"}))
    ReceiverLine(d, player, line);
  else if (offense == positions::Codes({"TE"}))
    TightEndLine(d, player, line);

  ScoringAndFumbles(d, player, line);
  return entry;
}

// A count of 0 or less returns before the lists or the file are touched. Empty lists throw before
// the file is read or a die is rolled, so a failed call leaves both the file and the league's
// random sequence as they were.
void RandomRookies(League& state, const RookieNameLists& names, int count) {
  if (count <= 0) return;
  // Every origin's lists must hold a name where the draws look, or a draw would go on for ever.
  if (!HasNameUpTo(names.RookieSurnames, 1000) || !HasNameUpTo(names.RookieFirstNames, 200) ||
      !HasNameUpTo(names.RookieHispanicSurnames, 50) || !HasNameUpTo(names.RookieHispanicFirstNames, 50) ||
      !HasNameUpTo(names.RookieArabicSurnames, 50) || !HasNameUpTo(names.RookieArabicFirstNames, 50) ||
      !HasNameUpTo(names.RookieEastAsianSurnames, 50) || !HasNameUpTo(names.RookieEastAsianFirstNames, 50))
    throw std::invalid_argument("The rookie name lists are empty.");

  const fs::path path = state.LeagueFile(kAgentsFile);
  Bytes data = ReadWholeFile(path);
  // Each rookie starts a whole entry of seven records. A file written by this step ends
  // 5 bytes short (its last record, the depth ranks, fills 95 of its 100); that tail and
  // any part-entry of a damaged file are kept and padded, never overwritten.
  const std::size_t whole = (data.size() + kEntryBytes - 1) / kEntryBytes * kEntryBytes;
  data.resize(whole, 0);
  for (int i = 0; i < count; ++i) AppendEntry(data, MakeRookie(state.leagueRng, names));
  // Takes the unused end of the last record off again, which restores the file's usual length.
  // Earlier entries keep their full slots, so each entry still starts at a multiple of the entry
  // size.
  data.resize(data.size() - (kEntrySlot - RecordSize<DepthRankRecord>));
  // The file is written once, after all rookies are built, so an exception while building them
  // leaves the old contents in place.
  WriteWholeFile(path, data);
}

}  // namespace tolvane
