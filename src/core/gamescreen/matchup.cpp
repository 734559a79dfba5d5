/*
 * Rates a chosen offensive platoon against a defensive one and turns each figure into a word.
 * RateMatchup refreshes the offence's ratings, has PairReceivers rank and pair the players, and
 * fills the man, zone and run grids. The formulas are centred on 5, "Average", and a higher word
 * favours the offence. Platoons, places and ranks count from 1, with 0 for nobody.
 */
#include "core/gamescreen/matchup.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/coach/platoon_ratings.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/gamescreen/play_calling.hpp"

namespace tolvane {

// The order is the scale: MatchupRatingIndex gives the position in this list, so its eleven
// entries must stay in step with the clamp from 0 to 10.
const std::vector<std::string>& MatchupRatingWords() {
  static const std::vector<std::string> words = {"Very Poor-",    "Very Poor", "Poor",      "Fair",
                                                 "Below Average", "Average",   "Above Average", "Good",
                                                 "Very Good",     "Excellent", "Excellent+"};
  return words;
}

int MatchupRatingIndex(double value) {
  const double v = std::clamp(value, 0.0, 10.0);
  double whole = std::floor(v);
  const double part = v - whole;
  // An exact half goes up only from an odd whole number: 6.5 gives 6 and 7.5 gives 8. The clamp
  // before it keeps the result a valid index even for extreme ratings.
  if (part > 0.5 || (part == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<int>(whole);
}

std::string MatchupRatingWord(double value) { return MatchupRatingWords()[MatchupRatingIndex(value)]; }

// The tests run in rising order, so each sees only the years the earlier ones let pass, and single
// years are picked out within their span: 1974 gives 35 but 1975 gives 34, 1983 gives 38 but 1982
// gives 25.
double BaselineReceptionsForYear(int year) {
  if (year < 1945) return 15;
  if (year <= 1959) return 30;
  if (year <= 1966) return 31;
  if (year == 1967) return 32;
  if (year <= 1977) return year == 1972 || year == 1975 ? 34 : 35;
  if (year <= 1984) return year == 1982 ? 25 : year == 1984 ? 40 : 38;
  if (year <= 1990) return year == 1987 ? 35 : 40;
  if (year == 1992) return 41;
  if (year == 1993 || year == 1994) return 43.5;
  if (year == 1995) return 46;
  if (year == 1996 || year == 2000) return 44;
  return 43;  // 1991, 1997-1999 and from 2001
}

namespace {

// For each entry k, against every entry i: swapped when the score at k is the greater,
// which leaves the highest first.
template <std::size_t N>
void SortHighestFirst(std::array<int, N>& scores, std::array<int, N>& players, int n) {
  // After pass k the first k entries are in falling order with the smallest of all at k. Scores 4,
  // 9, 6 stay as they are in pass 1, become 9, 4, 6 in pass 2 and 9, 6, 4 in pass 3. Both loops
  // must run the full range, and the players move along with their scores.
  for (int k = 1; k <= n; ++k)
    for (int i = 1; i <= n; ++i)
      if (scores[k] > scores[i]) {
        std::swap(scores[k], scores[i]);
        std::swap(players[k], players[i]);
      }
}

// A platoon number out of range falls back to platoon 1, so the tables can be indexed with the
// result.
int Platoon(int n) { return n >= 1 && n <= kLineups ? n : 1; }

}  // namespace

// Ranks the receivers by position and catches and the defenders by position and pass defence, then
// pairs equal ranks. The scores serve only for the order and are not returned. An invalid slot
// gives a pairing of nobody.
MatchupPairing PairReceivers(const Game& state, int o, int d, int offensePlatoon, int defensePlatoon) {
  MatchupPairing pairing;
  if (!ValidSlot(o) || !ValidSlot(d)) return pairing;
  const SlotState& t = state.teamSlots;
  const int op = Platoon(offensePlatoon);
  const int dp = Platoon(defensePlatoon);

  std::array<int, 7> receivers{}, receiverScores{};
  int wideOuts = 0;
  for (int place = 1; place <= 6; ++place) {
    const int player = t.OffenseLineups(op, place, o);
    receivers[place] = ValidPlayer(player) ? player : 0;
    if (receivers[place] == 0) continue;
    const positions::CodeSet position = positions::CodeOfField(t.Players(o, player).OffensePosition);
    const StatLineRecord& real = t.PlayerStats(StatKind::RealLife, o, player);
    // The steps of 1000 put position before catches: with 60 receptions a "WR" scores 2060, a "TE"
    // 1060 and another player 60.
    receiverScores[place] = real.Receptions + (position == positions::Codes({"WR"}) ? 2000 : positions::In(position, positions::Codes({"TE", "TE-WR"})) ? 1000 : 0);
    // Place 6 is ranked like the others but never counted here. A player of another position
    // counts once he has more than 800 receiving yards.
    if (place <= 5 && (positions::In(position, positions::Codes({"WR", "TE-WR", "TE"})) || real.ReceivingYards > 800))
      ++wideOuts;
  }
  SortHighestFirst(receiverScores, receivers, 6);

  static const int kLinemen[] = {0, 4, 4, 5, 6, 7, 3, 2};
  // More receiving threats bring more defensive places into the ranking, within 8 to 11. Platoon 1
  // against three of them gives 11 - 4 + 3 = 10; platoon 5 gives 11 - 7 + 3 = 7, raised to 8.
  // Entry 0 of the table only fills the unused index.
  const int considered = std::clamp(11 - kLinemen[dp] + wideOuts, 8, 11);
  int bonus1 = 0, bonus2 = 0;
  switch (dp) {
    case 1: case 2: bonus1 = 8; bonus2 = 9; break;
    case 3: bonus1 = 7; bonus2 = 8; break;
    case 4: bonus1 = 6; bonus2 = 7; break;
    case 5: bonus1 = 5; bonus2 = 6; break;
    default: break;
  }
  std::array<int, 12> defenders{}, defenderScores{};
  for (int place = 1; place <= considered; ++place) {
    const int player = t.DefenseLineups(dp, place, d);
    defenders[place] = ValidPlayer(player) ? player : 0;
    int score = 0;
    if (defenders[place] != 0) {
      const PlayerRecord& r = t.Players(d, player);
      const positions::CodeSet position = positions::CodeOfField(r.DefensePosition);
      // A position outside the listed ones keeps -1 and scores 0, so his pass defence does not
      // count at all.
      int extra = -1;
      if (position == positions::Codes({"CB"})) extra = 400;
      else if (position == positions::Codes({"DB"})) extra = 300;
      else if (position == positions::Codes({"S"})) extra = 200;
      else if (positions::In(position, positions::Codes({"OLB", "ILB", "LB"}))) extra = 100;
      if (extra >= 0) score = r.PassDefense + extra;
    }
    // The 20 points settle the order within a position group, whose bases lie 100 apart: an "S"
    // with pass defence 7 rises from 207 to 227, still below a "DB" at 300 or more.
    if (place == bonus1 || place == bonus2) score += 20;
    defenderScores[place] = score;
  }
  // The extra defensive back of the pass platoons takes part at a flat score.
  const int extraBack = dp == 3 ? 11 : dp == 4 ? 10 : dp == 5 ? 9 : 0;
  // Done after the loop, because this place may lie beyond the places considered and because the
  // flat score must replace the one given there. At 400 he ranks behind a "CB" with any positive
  // pass defence.
  if (extraBack != 0) {
    const int player = t.DefenseLineups(dp, extraBack, d);
    defenders[extraBack] = ValidPlayer(player) ? player : 0;
    defenderScores[extraBack] = 400;
  }
  SortHighestFirst(defenderScores, defenders, 11);

  for (int rank = 1; rank <= 5; ++rank) {
    pairing.receivers[rank] = receivers[rank];
    pairing.defenders[rank] = defenders[rank];
  }
  // Swapped only after the ranking, so the flag trades the men covering the two top receivers and
  // leaves the other pairs alone.
  if (state.calls.SwapCornersFlags[d] == 1) std::swap(pairing.defenders[1], pairing.defenders[2]);
  return pairing;
}

MatchupGrids RateMatchup(Game& state, int offensePlatoon, int defensePlatoon) {
  MatchupGrids grids;
  SlotState& t = state.teamSlots;
  const int o = state.situation.OffenseSlot;
  // Without a valid side on offence the three grids come back empty, with no rows at all.
  if (!ValidSlot(o)) return grids;
  const int d = OtherSlot(o);
  const int op = Platoon(offensePlatoon);
  const int dp = Platoon(defensePlatoon);
  // The rating leaves a count of backs behind that the field display reads; a look at the
  // match-ups changes nothing on the field.
  const int backs = state.flow.RunningBackCount;
  // Must come before the run ratings are read below. Only the offence is rated again; the
  // defence's ratings are used as they stand.
  RatePlatoons(state, o);
  state.flow.RunningBackCount = backs;
  const double baseline = BaselineReceptionsForYear(t.SlotTeams[o].BaseYear);
  state.lastPlay.BaselineReceptions = baseline;
  const MatchupPairing pairing = PairReceivers(state, o, d, op, dp);

  const double passRating = t.DefensePassRatings(dp, d);
  // A pass rating of 30 is average, and every 4 points more take one step off: 38 gives 3, "Fair".
  grids.man.push_back({"Average Man Def", "", MatchupRatingWord(5 - (passRating - 30) / 4)});
  for (int rank = 1; rank <= 5; ++rank) {
    const int receiver = pairing.receivers[rank];
    const int defender = pairing.defenders[rank];
    const int catches = receiver != 0 ? t.PlayerStats(StatKind::RealLife, o, receiver).Receptions : 0;
    const std::string name = receiver != 0 ? Trim(t.Players(o, receiver).ShortName) : "";
    const std::string coverName = defender != 0 ? Trim(t.Players(d, defender).ShortName) : "";
    const int coverRating = defender != 0 ? t.Players(d, defender).PassDefense : 0;
    // A cover rating of 4 leaves the baseline as it is, and each point above asks for 10 more
    // catches. With baseline 43, cover rating 5 and 73 catches, 53 are expected; the surplus of 20
    // over 15 adds 1.33, and 6.33 reads "Above Average". A rank with nobody still gets a row, with
    // an empty name and 0.
    grids.man.push_back({name + " (" + std::to_string(catches) + ") vs " + coverName + " (" +
                             std::to_string(coverRating) + ")",
                         "", MatchupRatingWord(5 + (catches - (baseline + 10.0 * coverRating - 40)) / 15)});
  }

  auto zone = [&](const std::string& label, double value) {
    // The same scale as the average man row; a positive zone adjustment strengthens the defence
    // and lowers the word.
    grids.zone.push_back({label, "", MatchupRatingWord(5 - (value - 30) / 4)});
  };
  zone("Average Zone", passRating);
  zone("Short Zone", passRating + t.ShortZoneRatings(dp, d));
  zone("Medium Zone", passRating + t.MediumZoneRatings(dp, d));
  // The pass formula applies the short-zone adjustment to long passes as well.
  zone("Long Zone", passRating + t.ShortZoneRatings(dp, d));

  const double a = t.OffenseRunRatings(op, o) + 28 - t.DefenseRunRatings(dp, d);
  const double bm = t.RunBlockMiddleRatings(op, o), bl = t.RunBlockLeftRatings(op, o), br = t.RunBlockRightRatings(op, o);
  const double sm = t.RunStopMiddleRatings(dp, d), sl = t.RunStopLeftRatings(dp, d), sr = t.RunStopRightRatings(dp, d);
  auto run = [&](const std::string& label, double x) {
    // 34.5 is the neutral value: 42.5 shows an adjustment of 0.8 and the value 7, "Good".
    grids.run.push_back({label, PatternText((x - 34.5) * 0.1, "#0.0"), MatchupRatingWord(5 + (x - 34.5) / 4)});
  };
  run("Average Run", a);
  run("Draw/Dive", a + 0.08 * bm - 0.08 * sm);
  // A trap weighs the middle at 0.05 and its own side at 0.03. Leads of 10 in both add 0.5 + 0.3 =
  // 0.8 to the base, a fifth of a word step.
  run("Trap-Left", a + 0.05 * (bm - sm) + 0.03 * (bl - sl));
  run("Trap-Right", a + 0.05 * (bm - sm) + 0.03 * (br - sr));
  // Off tackle: one weight per rating for both sides, left and right mirrored, like the
  // other runs; the middle counts a little less than on a trap, the edge a little more.
  run("Off Tackle-L", a + 0.04 * (bm - sm) + 0.05 * (bl - sl));
  run("Off Tackle-R", a + 0.04 * (bm - sm) + 0.05 * (br - sr));
  run("Sweep-L", a + 0.07 * (bl - sl));
  run("Sweep-R", a + 0.07 * (br - sr));
  // The edge alone counts, as on a sweep, but at 0.09 instead of 0.07, so a strong or weak side
  // shows more.
  run("Pitch-L", a + 0.09 * (bl - sl));
  run("Pitch-R", a + 0.09 * (br - sr));
  return grids;
}

bool MatchupMayOpen(const Game& state) {
  return state.flow.MyTurnToCall && !PlayClockTooShort(state);
}

bool MatchupMustClose(const Game& state) {
  // While no play clock is on, the seconds are ignored and the window may stay open.
  return state.flow.PlayClockOn && state.flow.PlayClockSeconds <= 10;
}

std::string MatchupClockText(const Game& state) {
  return state.flow.PlayClockOn ? state.flow.PlayClockText : "N/A";
}

}  // namespace tolvane
