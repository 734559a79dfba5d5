/*
 * Decides whether the carrier loses the ball on a play, and then who recovers it, how far he runs
 * and how it is told. CheckFumble weighs the carrier's record against the calls, the field and the
 * defence, and returns a verdict without writing FumbleResult. ResolveFumble settles the
 * recovering side first, then the player, the return and any score, and last the narration, as
 * each stage reads what the one before left in the last play. Both need the yards and pass outcome
 * of the play to be set beforehand. Random draws are taken in program order, so adding, dropping
 * or moving one shifts the results of those after it.
 */
#include "core/resolution/fumbles.hpp"

#include "core/narration/narrator.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/resolution/kick_formulas.hpp"
#include "core/resolution/play_common.hpp"
#include "core/resolution/returns.hpp"

namespace tolvane {

using namespace resolution;

namespace {

// A new narration line of the play.
void NewLine(Game& state, const std::string& text) { narration::AddPlayLine(state.narration, text); }

// The current narration line written again.
void RewriteLine(Game& state, const std::string& text) {
  // A replacement needs a line to land on, so a play that has no line yet is given a count of 1
  // first.
  if (state.narration.PbpLineCount < 1) state.narration.PbpLineCount = 1;
  narration::ReplacePlayLine(state.narration, text);
}

// The play's wording of a narration phrase, or its default wording.
std::string PlayPhrase(const Game& state, int phrase, const char* fallback) {
  // A phrase made up only of blanks counts as missing, so the fallback is used for it too. Leading
  // blanks are kept.
  const std::string wording = TrimRight(state.narration.PlayPhrases[phrase]);
  return wording.empty() ? fallback : wording;
}

// The name is trimmed on both sides because it is joined straight onto words and brackets in the
// narration.
std::string ShortNameOf(const Game& state, int slot, int player) {
  return Trim(PlayerOf(state, slot, player).ShortName);
}

// A defence of one season and city (blanks around the city left out).
struct SeasonAndCity {
  int year;
  // Compared letter for letter once the outer blanks are gone, so inner spacing counts: "Green
  // Bay" would not match "GreenBay".
  std::string_view city;
};

// Three defences famous for taking the ball away.
constexpr SeasonAndCity kBallHawkDefences[] = {{1963, "Chicago"}, {1985, "Chicago"}, {1962, "GreenBay"}};

// Whether a team of season `year` from `city` is one of `teams`. The seasons are compared
// first and the city only for a season that matches, as every possible fumble asks; a
// fixed table lets the compiler lay the comparisons out instead of building a list.
template <std::size_t N>
bool IsOneOfTeams(int year, std::string_view city, const SeasonAndCity (&teams)[N]) {
  // Remembers that the city has been trimmed, so this is done at most once a call and not at all
  // when no season matches.
  bool trimmed = false;
  for (const SeasonAndCity& team : teams) {
    if (team.year != year) continue;
    if (!trimmed) {
      city = Trimmed(city);
      trimmed = true;
    }
    if (team.city == city) return true;
  }
  return false;
}

// A player of a side who may be credited with the recovery, else 0.
int Creditable(const Game& state, int slot, int player) {
  // The 0 is also the signal to draw again in ResolveFumble's search for the recovering player.
  return CreditablePlayer(state, slot, player) ? player : 0;
}

}  // namespace

// Builds the chance as a fraction F / G, F growing with the carrier's fumbles and G with his
// touches, and lets each circumstance scale F. Where a step also adds a constant, even a carrier
// whose F is still 0 gets some risk. After the draw come fixed overrides, so the result for some
// calls and field positions does not depend on F at all.
Fumble CheckFumble(Game& state, const RulesState& rules, Random& rng, double fumbles, double rushes, double receptions, double puntReturns,
                        double kickReturns, double sacked) {
  const Situation& sit = state.situation;
  const Calls& calls = state.calls;
  LastPlay& play = state.lastPlay;
  const SlotState& t = state.teamSlots;
  const int off = sit.OffenseSlot;
  const int def = sit.DefenseSlot;
  const int kind = calls.PlayKind;
  const bool run = kind == 1;
  const bool pass = kind == 2;
  const OffenseCall& call = calls.PlayCall;
  const int carrier = calls.BallCarrier;
  const int yards = play.PlayYards;
  const int n = OddsPlay(state);

  // These two outcomes leave before a random number is drawn and before the play's chance is
  // written.
  if (play.PassOutcome == Pass::Incomplete || play.PassOutcome == Pass::Intercepted) return Fumble::None;  // 1
  // With a field factor of 0, 4 fumbles give 4 * 10 * 4 / 4 * 0.75 = 30.
  double F = fumbles * 10 * (4 - state.weather.FieldConditionFactor) / 4 * 0.75;  // 2: a wet field raises it
  const double touches = rushes + receptions + puntReturns + kickReturns + sacked;
  // A record without fumbles is not taken as proof of sure hands: the fewer the touches, the
  // likelier F is lifted off 0. With many touches it stays 0 here, and the floor of 1 further down
  // applies.
  if (F == 0) {  // 3
    if (touches < rng.RandomNumber(25)) F = 1;
    else if (touches < rng.RandomNumber(10)) F = rng.RandomNumber(2);
  }
  if (calls.DefenseStyle == Aggression::Aggressive) F = F * 2.5 + 1;  // 4
  else if (calls.DefenseStyle == Aggression::Conservative) F *= 0.5;
  if (TeamBaseYear(state, off) == 1965) F *= 1.1;  // 5
  // The added 1 keeps the divisor above 0 for a carrier without touches. 200 touches give 2001, so
  // an F of 30 is a chance of about 1.5 percent.
  double G = 10 * touches + 1;  // 6
  if (call == OffenseCall::QbKneel) {
    F = 1;
    G = 20000;
  }
  // A reference, so both later assignments write straight into the odds table. A play that leaves
  // at step 12 keeps the first figure, the others get the refined one.
  double& chance = ByPlay(state.odds.FumbleChanceByPlay, n);  // the play's entry, looked up once
  chance = F / G * 100;  // 7
  {  // 8: usage
    // A carrier outside 1 to kMaxPlayers has no usage entry to look up and gets no penalty.
    const bool index = carrier >= 1 && carrier <= kMaxPlayers;
    const int L = !index ? 0 : run ? t.RushingUsagePenalties(off, carrier) : pass ? t.ReceivingUsagePenalties(off, carrier) : 0;
    // The penalty is both added and multiplied: with L = 2 an F of 30 becomes 32 * 1.2 = 38.4.
    if (L != 0) F = (F + L) * (1 + 0.1 * L);
    if (kind == 5) {
      // The returned number runs the other way from its effect: 1 raises F the most, 3 the least,
      // and any other value leaves it alone.
      switch (SpecialTeamsUsagePenalty(
          state, rules, off, carrier, [](const StatLineRecord& l) { return static_cast<int>(l.KickReturns); }, 15)) {
        case 3: F = (F + 2) * 1.2; break;
        case 2: F = (F + 3) * 1.4; break;
        case 1: F = (F + 4) * 1.6; break;
        default: break;
      }
    }
  }
  F *= calls.RunSafeOption ? 0.33 : 1.15;  // 9
  // The cap must come before G gets its floor of 10. Without touches G is 1, so F is held to 0.5
  // and the chance becomes 0.5 / 10, or 5 percent. In the opposite order F could reach 5 and the
  // chance 50 percent.
  F = std::min(F, G / 2);  // 10
  G = std::max(G, 10.0);
  {  // 11: the defence's knack for the ball, counted in whole numbers (the sums are small)
    int S = 0;
    ForEachDefenseRealLine(state, 1, [&S](const StatLineRecord& real) {
      // A single line above 25 is left out of the sum altogether, not cut down to 25.
      const int forced = real.ForcedFumbles;
      if (forced <= 25) S += forced;
    });
    // A sum of 11 is neutral: 22 doubles F, and 7 cuts it to about 0.64 of its value. F is a
    // double, so the division keeps its fraction. Outside 7 to 35 the forced fumbles are ignored
    // and recoveries are tried instead.
    if (S >= 7 && S <= 35) {
      F = S * F / 11;
    } else {
      S = 0;
      ForEachDefenseRealLine(state, 1, [&S](const StatLineRecord& real) {
        const int recovered = real.FumblesRecovered;
        if (recovered <= 20) S += recovered;
      });
      // Recoveries use the same neutral 11, but with no upper limit on the sum. Below 5 F stays as
      // it was, so a defence without such figures is treated as average.
      if (S >= 5) F = S * F / 11;
    }
  }
  // A run that reached the goal line is over before the ball can come loose. Leaving here also
  // spares the main draw, so RedrawLineups is not touched.
  if (run && (play.TouchdownFlag || yards >= sit.YardsToGoal)) return Fumble::None;  // 12
  if (pass && (play.TouchdownFlag || yards >= sit.YardsToGoal || play.PassOutcome == Pass::Incomplete ||
               play.PassOutcome == Pass::Intercepted))
    return Fumble::None;
  if (!run && !pass && play.TouchdownFlag) return Fumble::None;
  {  // 13: three defences famous for taking the ball away
    const int year = TeamBaseYear(state, def);
    const std::string_view city = t.SlotTeams[def].City;
    if (IsOneOfTeams(year, city, kBallHawkDefences)) F *= 1.5;
  }
  if (run) {  // 14
    // Keying on the right man pays: F rises by half plus 1. Keying on someone else costs the
    // defence more than keying on nobody, 0.65 against 0.97.
    if (calls.KeyedPlayer == 0) F *= 0.97;
    else if (calls.KeyedPlayer == carrier) F = F * 1.5 + 1;
    else F *= 0.65;
    if (call == OffenseCall::Sweep) {
      if (yards < 0) F *= 1.05;
    } else if (IsOneOf(call, {OffenseCall::Pitch, OffenseCall::Reverse, OffenseCall::EndAround,
                              OffenseCall::DoubleReverse, OffenseCall::Bootleg})) {
      F = F * 1.2 + 1;
      if (yards < 0) F *= 1.3;
    } else if (call == OffenseCall::DelayDraw) {
      F = F * 1.3 + 1;
      if (yards < 0) F *= 1.3;
    }
    if (calls.BlitzerCount == 1 || calls.BlitzerCount == 2) F *= 1.2;
    else if (calls.BlitzerCount > 2) F = F * 1.25 + 1;
    const Shade shade = calls.LineShading;
    if (call == OffenseCall::Dive || call == OffenseCall::Trap) {
      if (call == OffenseCall::Dive) F *= 0.9;
      // On these two inside runs any shade but Normal and Inside, so also Left and Right, takes
      // the lower factor 0.7.
      if (shade != Shade::Normal) F *= shade == Shade::Inside ? 1.2 : 0.7;
    } else if (call == OffenseCall::Sweep || call == OffenseCall::Pitch) {
      // A line shaded towards the side of the run halves F here, and one shaded away from it
      // raises F by half. A run to neither side is unchanged.
      if (shade == Shade::Left) F *= calls.RunSide == FieldSide::Left ? 0.5 : calls.RunSide == FieldSide::Right ? 1.5 : 1;
      else if (shade == Shade::Right) F *= calls.RunSide == FieldSide::Left ? 1.5 : calls.RunSide == FieldSide::Right ? 0.5 : 1;
    }
  }
  if (run || pass) {  // 15
    if (calls.CoverageType == Coverage::Man) F *= 1.02;
    else if (calls.CoverageType == Coverage::Zone) F *= 0.98;
  }
  // The stored figure is taken before the corrections of steps 17 to 19, which act on the draw
  // alone.
  chance = F / G * 100;  // 16
  if (state.switches.GameInProgress) {  // 17: a carrier who has already put it on the ground
    // The two cuts are independent and can combine to 0.125. The second compares the season with
    // real life and leaves room for 2 more: with 5 real fumbles it starts above 1.2 * 5 + 2 = 8.
    if (GameLine(state, off, carrier).Fumbles > 2) F *= 0.25;
    if (SeasonLine(state, off, carrier).Fumbles > 1.2 * RealLine(state, off, carrier).Fumbles + 2) F *= 0.5;
  }
  if (rules.LeagueRules.ReplayChallenges != 0) F *= 1.07;  // 18
  // Keeps a small risk for everybody, whatever the factors above took away.
  F = std::max(F, 1.0);
  Fumble result = Fumble::Loose;  // 19: the draw
  // The chance in 3000ths: F = 30 and G = 2001 give 44.98, so X is 45. A draw above X means no
  // fumble, apart from a further 1 in 1000 chance.
  const long long X = RoundHalfEven(3000 * F / G);
  if (X < rng.RandomNumber(3000)) {
    result = rng.RandomNumber(1000) == 1 ? Fumble::Loose : Fumble::None;
  } else {
    // The flag goes with a draw that came out loose. The overrides below change the result but
    // leave the flag as it is.
    state.switches.RedrawLineups = true;
  }
  // The overrides run in order and the last to apply wins, so a bad snap is loose here but can
  // still be cancelled by the goal-line, touchdown and safety tests below.
  if (call == OffenseCall::QbKneel || call == OffenseCall::TakeSafety) result = Fumble::None;  // 20: overrides
  else if (call == OffenseCall::BadSnap || call == OffenseCall::FumblePunt) result = Fumble::Loose;
  // This can only turn the result to loose, never back. The gain is tested against a drawn limit,
  // so a long ladder escapes the extra risk.
  if (call == OffenseCall::Medium && calls.PassRoute == Route::Ladder) {
    const bool shortGain = yards < rng.RandomNumber(7) + 10;
    if (shortGain && rng.RandomNumber(5) == 1) result = Fumble::Loose;
  }
  if (yards >= sit.YardsToGoal) result = Fumble::None;
  // Keeps a loose ball out of the offence's own end zone: 95 yards from the goal, a loss of 6
  // gives 101, above 99.
  if ((run || pass) && sit.YardsToGoal - yards > 99) result = Fumble::None;
  if (play.TouchdownFlag || play.SafetyFlag) result = Fumble::None;
  if (play.PuntResult == Punt::Blocked) result = Fumble::None;
  if (play.PassOutcome == Pass::Incomplete || play.PassOutcome == Pass::Intercepted) result = Fumble::None;
  // The draw stands last, so a random number is used up only for a loose pitch that lost yards.
  if (result == Fumble::Loose && call == OffenseCall::Pitch && yards < 0 && rng.RandomNumber(3) == 1)  // 21
    play.PitchFumbled = true;
  return result;
}

// Takes the ball as loose and writes FumbleResult itself. The side is settled before the player,
// because it decides which line-up is searched. The return comes before the narration, whose
// wording depends on its length and on the touchdown flag.
void ResolveFumble(Game& state, const RulesState& rules, const PhraseTable& phrases, Random& rng) {
  Situation& sit = state.situation;
  const Calls& calls = state.calls;
  LastPlay& play = state.lastPlay;
  SlotState& t = state.teamSlots;
  const int off = sit.OffenseSlot;
  const int def = sit.DefenseSlot;
  const int kind = calls.PlayKind;
  const bool scrimmage = kind == 1 || kind == 2;
  const bool sack = kind == 2 && play.PassOutcome == Pass::Sack;
  const bool completion = play.PassOutcome == Pass::Complete;
  const int yards = play.PlayYards;
  const OffenseCall& call = calls.PlayCall;
  auto draw = [&rng](long n) { return rng.RandomNumber(n); };

  if (play.PassOutcome == Pass::Incomplete) {
    play.FumbleResult = Fumble::None;
    return;
  }

  // The side that recovers.
  Fumble side = draw(100) >= 47 ? Fumble::Kept : Fumble::Lost;  // 1
  // Replaces the general draw: on a sack the defence gets the ball one time in three.
  if (sack) side = draw(3) == 3 ? Fumble::Lost : Fumble::Kept;  // 2
  // Each claim picks a side and a place at random, and a claimant whose real-life recoveries reach
  // the draw takes the ball. A later success overwrites an earlier one, so the last counts. If
  // none succeeds, the side drawn before stands.
  if (scrimmage && draw(2) == 1) {  // 3: a scramble for the ball, five claims
    for (int claim = 1; claim <= 5; ++claim) {
      const int s = static_cast<int>(draw(2));
      const int q = static_cast<int>(draw(11));
      const int player = PlayerAtPlace(state, s, q);
      if (RealLine(state, s, player).FumblesRecovered >= draw(3)) side = s == off ? Fumble::Kept : Fumble::Lost;
    }
  }
  const bool kicked = (play.PuntResult != Punt::None && play.PuntResult != Punt::Unsettled) ||
                      play.FieldGoalResult != FieldGoal::None;
  // Placed after the other draws so that nothing can hand these balls back to the side in the
  // offence slot.
  if (play.PitchFumbled || kicked) side = Fumble::Lost;  // 4
  play.FumbleResult = side;
  play.FumbleRecoverySlot = side == Fumble::Kept ? off : def;
  // A ladder that went far enough was lateralled before the ball came loose: how far is
  // decided here, so the statistics only book it.
  if (call == OffenseCall::Medium
      && calls.PassRoute == Route::Ladder) play.LateralFumbleYards = 10 + static_cast<int>(draw(4));
  const int slot = play.FumbleRecoverySlot;

  // The recovering player.
  const int assigned = calls.BallCarrier >= 1 && calls.BallCarrier <= kMaxPlayers
                           ? calls.CoverageAssignments[calls.BallCarrier]
                           : 0;
  int recoverer = 0;
  // A rejected candidate goes back to the top through continue, which still advances cycle, so the
  // search is bounded. When the limit is reached, the places are tried in order, and recoverer
  // stays 0 if nobody may be credited.
  for (int cycle = 0; recoverer == 0; ++cycle) {
    if (cycle == kMaxDrawCycles) {  // nobody on the field may be credited: the first one who may
      for (int place = 1; place <= kLineupPlaces && recoverer == 0; ++place)
        recoverer = Creditable(state, slot, PlayerAtPlace(state, slot, place));
      break;
    }
    int q = static_cast<int>(draw(11));  // 1
    // Two times in three a sack puts the draw on place 6 of whichever side recovers.
    if (sack && draw(3) != 3) q = 6;
    int C = 0;
    if (side == Fumble::Lost) {  // 2
      C = DefensePlayerAt(state, q);
      const bool blitzing = C > 0 && calls.BlitzingPlayers[C] == 1;
      // On a play without a pass outcome that gained nothing, a man who is not blitzing is
      // replaced by a draw from places 1 to 7. The blitz test is then made afresh, since C may now
      // be another player.
      if (play.PassOutcome == Pass::None && yards < 1 && !blitzing) {
        q = static_cast<int>(draw(7));
        C = DefensePlayerAt(state, q);
      }
      const bool nowBlitzing = C > 0 && calls.BlitzingPlayers[C] == 1;
      if (sack && q > 6 && !nowBlitzing) continue;
      // Others than the sacker are turned down half the time, which favours him without making him
      // certain. The next test does the same for the defender assigned to the receiver.
      if (sack && C != play.Sacker && draw(2) == 1) continue;
      if (completion && C != assigned && draw(2) == 1) continue;
      // A blitzer is unlikely to be near a ball that went forward, so nine in ten such candidates
      // are drawn again.
      if (nowBlitzing && yards >= 1 && draw(10) != 10) continue;  // 4
    } else {  // 3
      C = OffensePlayerAt(state, q);
      // Near the line, anyone but the carrier is replaced by a draw from places 7 to 11.
      if (C != calls.BallCarrier && yards < 3) {
        q = static_cast<int>(draw(5) + 6);
        C = OffensePlayerAt(state, q);
      }
      if (q == 6 && !scrimmage) continue;
      // On a gain the man at place 6 is left behind the play, so he qualifies only when he carried
      // the ball himself.
      if (q == 6 && scrimmage && yards > 0 && OffensePlayerAt(state, 6) != calls.BallCarrier) continue;
      // This choice replaces C from the steps above and is not checked against the place 6 tests
      // again, which lets place 6 recover after a sack.
      if (kind == 2 && yards < 1) {
        C = OffensePlayerAt(state, static_cast<int>(draw(5) + 6));
        if (sack && draw(3) != 3) C = OffensePlayerAt(state, 6);
      }
      if (IsFakeKick(call))
        C = OffensePlayerAt(state, static_cast<int>(draw(5) + 6));
    }
    // A player who may not be credited yields 0, and the loop draws again.
    recoverer = Creditable(state, slot, C);
  }
  play.FumbleRecoveredBy = recoverer;

  // Return and score.
  play.FumbleReturnYards = ComputeFumbleReturn(state, rules, rng);  // 5
  if (play.FumbleInPile) play.FumbleReturnYards = 0;
  if (side == Fumble::Kept) {  // 6
    // Yards still to go after the return. From 60 out, a gain of 20 and a return of 45 leave 60 -
    // 45 - 20 = -5: a touchdown, with the return cut to the 40 yards there were. Above 99 the ball
    // ends behind the offence's own goal line, a safety.
    const int N = sit.YardsToGoal + play.PuntReturnYards - play.PuntDistance - play.FumbleReturnYards - yards;
    if (N > 99) play.SafetyFlag = true;
    if (N < 1) {
      play.TouchdownFlag = true;
      play.FumbleReturnYards = sit.YardsToGoal + play.PuntReturnYards - play.PuntDistance - yards;
    }
  } else {  // 7
    // The same measure towards the other goal. With 60 to go and a gain of 20 the ball lies 40
    // from one goal and 60 from the other, so a return of 60 brings N to 0 and scores.
    const int N = play.PuntDistance + play.PuntReturnYards + yards - sit.YardsToGoal - play.FumbleReturnYards + 100;
    if (N <= 0) {
      play.TouchdownFlag = true;
      play.FumbleReturnYards = play.PuntDistance + yards - sit.YardsToGoal - play.PuntReturnYards + 101;
    }
  }
  // Must be set before the narration, which skips the fumble call for a blocked kick.
  play.KickBlocked = play.PuntResult == Punt::Blocked || play.FieldGoalResult == FieldGoal::Blocked;  // 8

  // Narration.
  if (!play.KickBlocked && !play.PitchFumbled) {  // 9
    switch (draw(10)) {
      case 1: NewLine(state, "and he fumbled!"); break;
      case 2: NewLine(state, "he fumbled!"); break;
      case 3: case 4: case 8: NewLine(state, "fumble!"); break;
      case 5: NewLine(state, "the ball is on the ground!"); break;
      case 6: NewLine(state, "the ball is loose!"); break;
      case 7: NewLine(state, "loose ball!"); break;
      case 9: NewLine(state, "there's a fumble!"); break;
      default: {
        // Half the time wording 1 is used, otherwise one drawn from 20; a blank wording falls back
        // to plain "fumble".
        const int w = draw(2) == 1 ? 1 : static_cast<int>(draw(20));
        const std::string wording = TrimRight(phrases.PhraseWordings(w, 16));
        NewLine(state, wording.empty() ? "fumble" : wording);
        break;
      }
    }
  }
  if (scrimmage && play.Tackler > 0) {  // 10: the tackler stripped it
    const PlayerRecord& tackler = PlayerOf(state, def, play.Tackler);
    // The three draws are made up front, so the same count of random numbers is used whichever of
    // them succeeds. A tackler with 4 or more real forced fumbles always passes the second, one
    // with none never does.
    const bool luck = draw(10) == 1;
    const bool habit = RealLine(state, def, play.Tackler).ForcedFumbles >= draw(4);
    const bool strength = tackler.PassDefense + tackler.RunDefense + tackler.PassRush >= draw(5) + 5;
    if (luck || habit || strength) {
      // Steps the count back so that the strip is written over an earlier line instead of
      // following the fumble call: from 5 lines the count goes to 3. The floor of 1 protects short
      // narrations.
      narration::SetLineCountBack(state.narration, std::max(state.narration.PbpLineCount - 2, 1));
      const std::string& name = play.TacklerName;
      switch (draw(10)) {
        case 1: RewriteLine(state, name + " ripped the ball out!"); break;
        case 2: RewriteLine(state, name + " knocked the ball out!"); break;
        case 3: case 6: RewriteLine(state, name + " forced a fumble!"); break;
        case 4: RewriteLine(state, name + " stripped the ball out!"); break;
        case 5: RewriteLine(state, "stripped by " + name + "!"); break;
        default: RewriteLine(state, name + " stripped the ball!"); break;
      }
    }
  }
  if (play.FumbleReturnYards >= -2 && play.FumbleReturnYards <= 2 && !play.PitchFumbled
      && call != OffenseCall::FumblePunt &&  // 11
      draw(10) == 1) {
    switch (draw(10)) {
      case 1: case 2: NewLine(state, "there's a scramble for the ball!"); break;
      case 3: case 4: NewLine(state, "there's a big fight for the ball"); break;
      case 5: NewLine(state, "it's tough to see who has it"); break;
      case 6: case 7: case 8: NewLine(state, "there's a big pile of players"); break;
      default: NewLine(state, "who has the ball?"); break;
    }
  }
  // Purely a prelude: the recovering side and player chosen above stay as they are. What it adds
  // is narration, game statistics and perhaps a turnover.
  if (scrimmage && draw(250) == 1 && !play.PitchFumbled) {  // 12: the ball squirts from one pile to the next
    int holder = off;
    const long times = draw(3);
    for (long k = 1; k <= times; ++k) {
      const int s = static_cast<int>(draw(2));
      int q = static_cast<int>(draw(11));
      // Downfield the places are narrowed to 1 to 5 for the offence after more than 3 yards, and
      // to 8 to 11 for the defence after more than 10.
      if (s == off && yards > 3) q = static_cast<int>(draw(5));
      else if (s != off && yards > 10) q = static_cast<int>(draw(4) + 7);
      const int X = PlayerAtPlace(state, s, q);
      const std::string label = ShortNameOf(state, s, X) + "(" + TrimRight(t.SlotTeams[s].Abbreviation) + ")";
      switch (draw(10)) {
        case 1: NewLine(state, label + " has it"); break;
        case 2: NewLine(state, label + " with the recovery"); break;
        case 3: NewLine(state, label + " came away with it"); break;
        case 4: NewLine(state, "picked up by " + label); break;
        case 5: NewLine(state, "covered up by " + label); break;
        case 6: NewLine(state, "pounced on by " + label); break;
        case 7: NewLine(state, label + " recovers the ball"); break;
        default: NewLine(state, "recovered by " + label); break;
      }
      switch (draw(10)) {
        case 1: case 2: NewLine(state, "now he fumbled it!"); break;
        case 3: case 4: NewLine(state, "but he dropped it!"); break;
        case 5: case 6: NewLine(state, "he lost the handle on it!"); break;
        case 7: NewLine(state, "it squirted out!"); break;
        default: NewLine(state, "now he lost it!"); break;
      }
      // Each man in the chain had the ball and lost it, so he gets a recovery and a fumble
      // together.
      if (CreditablePlayer(state, s, X)) {
        StatLineRecord& game = t.PlayerStats(StatKind::Game, s, X);
        game.Fumbles = static_cast<Byte>(game.Fumbles + 1);
        game.FumblesRecovered = static_cast<Byte>(game.FumblesRecovered + 1);
      }
      // The flag records any change of hands on the way, while the turnover below looks only at
      // the last holder. Offence, defence, offence sets the flag but adds no turnover.
      if (s != holder) {
        holder = s;
        play.FumblePossessionChanged = true;
      }
    }
    if (holder != off) state.stats.TurnoversBySlot[off] += 1;
  }
  const std::string R = ShortNameOf(state, slot, play.FumbleRecoveredBy);  // 13: the recovery
  switch (draw(10)) {
    case 1: NewLine(state, R + " has it"); break;
    case 2: NewLine(state, R + " with the recovery"); break;
    case 3: NewLine(state, R + " came away with it"); break;
    case 4: NewLine(state, "picked up by " + R); break;
    case 5: NewLine(state, "covered up by " + R); break;
    case 6: NewLine(state, "pounced on by " + R); break;
    case 7: NewLine(state, R + " recovers it"); break;
    case 8: NewLine(state, "it's recovered by " + R); break;
    default: NewLine(state, "recovered by " + R); break;
  }
  if (scrimmage && side == Fumble::Kept) {  // 14: the offence falls on its own ball
    const bool shortGain = yards <= draw(3);
    // Rewrites the recovery line just added, so the recovery is told once, in words that suit a
    // ball covered near the line.
    if (shortGain && draw(3) < 3) {
      switch (draw(10)) {
        case 1: RewriteLine(state, R + " jumps on it"); break;
        case 2: RewriteLine(state, R + " pounced on it"); break;
        case 3: case 4: RewriteLine(state, R + " got it back"); break;
        case 5: case 6: case 7: RewriteLine(state, "covered up by " + R); break;
        case 8: case 9: RewriteLine(state, R + " covered it up"); break;
        default: RewriteLine(state, "recovered by " + R); break;
      }
    }
  }
  // Also replaces the recovery line. A fumbled pitch is never in the kicking side's or offence's
  // hands at this point, since step 4 gave it to the defence.
  if (play.PitchFumbled) RewriteLine(state, R + " caught the pitch!");  // 15
  if (play.FumbleReturnYards > 20) {  // 16
    NewLine(state, PlayPhrase(state, 12, "he could go all the way"));
    if (play.TouchdownFlag) NewLine(state, PlayPhrase(state, 13, "he's gone"));
    else NewLine(state, draw(10) <= 2 ? "he finally tripped up" : "he finally brought down");
  } else if (play.FumbleReturnYards >= 6) {
    NewLine(state, PlayPhrase(state, 11, "fights for yardage"));
  }
  // A return of 6 or more is always told, one of 1 to 5 only when it beats the draw. A blocked
  // punt is told whatever the length.
  if (play.FumbleReturnYards > draw(5) || play.PuntResult == Punt::Blocked) {  // 17
    const std::string yardsText = TrimmedNumber(play.FumbleReturnYards);
    if (play.TouchdownFlag) {
      NewLine(state, "Touchdown!");
    } else {
      switch (draw(10)) {
        case 1: NewLine(state, yardsText + " yard return"); break;
        case 2: NewLine(state, yardsText + " yards on the return"); break;
        default: NewLine(state, "return of " + yardsText); break;
      }
    }
  }
  if (scrimmage && side == Fumble::Lost && !play.TouchdownFlag) {  // 18
    const std::string city = Trim(t.SlotTeams[def].City);
    switch (draw(10)) {
      case 1: NewLine(state, "it's " + city + " ball!"); break;
      case 2: NewLine(state, city + " takes over!"); break;
      default: NewLine(state, city + " ball!"); break;
    }
  }
  // On fourth down the offence keeps the ball only by gaining more than it needed, so with 3 to go
  // a gain of 4 brings the line and a gain of 2 does not.
  if (scrimmage && side == Fumble::Kept && !play.TouchdownFlag &&  // 19
      (sit.Down <= 3 || (sit.Down == 4 && sit.YardsToGo < yards))) {
    const std::string city = Trim(t.SlotTeams[off].City);
    switch (draw(10)) {
      case 1: NewLine(state, city + " keeps possession"); break;
      case 2: NewLine(state, city + " keeps the ball"); break;
      case 3: NewLine(state, city + " will keep possession"); break;
      default: NewLine(state, city + " maintains possession"); break;
    }
  }
  // A touchdown by either side leads to the extra point, any other ending to a normal offensive
  // call.
  sit.PlayCallMode = play.TouchdownFlag ? PlayPhase::ExtraPoint : PlayPhase::Offense;
}

}  // namespace tolvane
