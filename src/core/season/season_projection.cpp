/*
 * Turns each named team into its next season by loading it into slot 1, projecting its players and
 * saving it under the same number. For one player, two chance factors come from his new age: one
 * for volume (attempts, returns), one for output (yards, touchdowns). The figures are scaled
 * first, then jittered, and last made to agree with each other, so later steps work on the results
 * of earlier ones. All draws come from one generator in sequence; adding, dropping or moving a
 * draw changes every later result for the same seed.
 */
#include "core/season/season_projection.hpp"

#include <algorithm>
#include <limits>

#include "core/data/numbers.hpp"
#include "core/data/random.hpp"
#include "core/data/scratch_state.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Limits before the cast, so a figure too large for its field stops at the field's maximum instead
// of wrapping round to a small number.
template <class T>
T Clamped(long long x) {
  return static_cast<T>(std::clamp<long long>(x, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Zero stays zero (0.5 rounds to the even 0), so scaling never invents a figure the player did not
// have.
template <class T>
void Scale(T& field, double factor) {
  field = Clamped<T>(StepRound(field * factor));
}

class Projector {
 public:
  explicit Projector(Random& rng) : rng_(rng) {}

  double u() { return rng_.Uniform(); }
  long R(long n) { return rng_.RandomNumber(n); }

  // Touchdown jitter with limit L.
  template <class T>
  void TouchdownJitter(T& field, int limit) {
    // A zero returns before any draw. Otherwise the change is the difference of two draws from the
    // same range, so it leans neither up nor down.
    long long t = field;
    if (t == 0) return;
    if (t < limit) {
      const long k = t < 3 ? 2 : 3;
      t = t + R(k) - R(k);
    } else {
      // From the limit up, a first swing is certain, and each further one needs a 1 from R(4), so
      // large changes are possible but rare.
      t = t + R(3) - R(3);
      if (R(4) == 1) {
        t = t + R(3) - R(3);
        if (R(4) == 1) t = t + R(3) - R(3);
      }
    }
    field = Clamped<T>(t);
  }

  template <class T>
  void LongestJitter(T& field) {
    const long long x = field;
    if (x <= 10) return;
    const long k = x <= 20 ? 5 : x <= 40 ? 10 : x <= 60 ? 15 : 20;
    field = Clamped<T>(x + R(k) - R(k));
  }

  // Expects the already scaled count. Above 1 it is thrown away and drawn anew, so 2 and 6 fare
  // alike; at exactly 1 the touchdown may be lost, and the longest return is then redrawn to fit a
  // play without a score.
  template <class T, class L>
  void LongTouchdown(T& touchdowns, L& longest) {
    if (touchdowns > 1) {
      long long t = R(2);
      if (R(5) == 1) t = R(3);
      touchdowns = Clamped<T>(t);
    } else if (touchdowns == 1) {
      if (R(3) == 1) {
        touchdowns = 0;
        longest = Clamped<L>(R(30) + 30);
      }
    }
  }

 private:
  Random& rng_;
};

}  // namespace

// Lifts any fraction to the next whole number: 10.2 becomes 10.7 and then 11. Scaling therefore
// leans slightly upward, and a count of 1 at a factor of 0.75 gives 1.25 and stays 1.
long long StepRound(double x) { return RoundHalfEven(x + 0.5); }

void ProjectPlayer(PlayerRecord& player, StatLineRecord& s, int baseYear, Random& rng) {
  Projector j(rng);
  // 1.
  player.Age = Clamped<Byte>(player.Age + 1);
  // The season is kept as years since 1850 so that it fits a byte: 2005 is stored as 155.
  s.SeasonYear = Clamped<Byte>(baseYear - 1850);
  // 2. The change of volume by the new age; a player between the two limits starts from 0.
  const int age = player.Age;
  double v = 0;
  // The age limits are themselves drawn, so players of the same age can fall on different sides.
  // The second limit is drawn only when the first test fails.
  if (age <= 23 + j.R(4)) {
    v = j.u() * 0.1;
    v += j.u() * 0.1;
  } else if (age >= 30 + j.R(6)) {
    v = -j.u() * 0.1;
    v -= j.u() * 0.1;
  }
  v += j.u() * 0.05;
  v -= j.u() * 0.05;
  // 3.
  double a = 0;
  // Output follows volume but leans further the same way. With every draw at 0.5, a young player
  // gets v = 0.1 and a = 0.1 + 0.05 - 0.025 = 0.125, so V is 1.1 and A is 1.125.
  if (v > 0) {
    a = v + j.u() * 0.1;
    a -= j.u() * 0.05;
  } else {
    a = v - j.u() * 0.1;
    a += j.u() * 0.05;
  }
  const double V = 1 + v, A = 1 + a;
  // 4.
  if (s.PassAttempts > 0) {
    Scale(s.PassAttempts, V), Scale(s.PassCompletions, A), Scale(s.PassTouchdowns, A);
    Scale(s.InterceptionsThrown, A), Scale(s.TimesSacked, V), Scale(s.PassYards, A);
  }
  if (s.RushAttempts > 0) {
    Scale(s.RushAttempts, V), Scale(s.RushYards, A), Scale(s.RushTouchdowns, A), Scale(s.RushFirstDowns, A);
  }
  j.TouchdownJitter(s.PassTouchdowns, 6);
  if (s.Receptions != 0) {
    Scale(s.Receptions, V), Scale(s.Drops, V), Scale(s.ReceivingYards, A);
    Scale(s.ReceivingTouchdowns, A), Scale(s.ReceivingFirstDowns, A);
  }
  j.TouchdownJitter(s.ReceivingTouchdowns, 6);
  if (s.PuntReturns > 0) {
    Scale(s.PuntReturns, V), Scale(s.FairCatches, V), Scale(s.PuntReturnYards, A);
    Scale(s.PuntReturnTouchdowns, A);
  }
  if (s.KickReturns != 0) Scale(s.KickReturns, V), Scale(s.KickReturnYards, A), Scale(s.KickReturnTouchdowns, A);
  if (s.Tackles != 0) Scale(s.Tackles, A);
  if (s.Hurries != 0) Scale(s.Hurries, A);
  if (s.Deflections != 0) Scale(s.Deflections, A);
  if (s.Sacks != 0) Scale(s.Sacks, A);
  if (s.SackYards > 0) Scale(s.SackYards, A);
  if (s.Interceptions != 0) {
    Scale(s.Interceptions, V), Scale(s.InterceptionYards, A), Scale(s.InterceptionTouchdowns, A);
  }
  if (s.Stuffs != 0) Scale(s.Stuffs, A);
  if (s.StuffYards > 0) Scale(s.StuffYards, A);
  if (s.Punts != 0) {
    Scale(s.Punts, V), Scale(s.PuntYards, A), Scale(s.PuntReturnsAllowed, A), Scale(s.PuntTouchbacks, A);
    Scale(s.PuntsInside20, A), Scale(s.PuntReturnYardsAllowed, A);
  }
  if (s.ExtraPointAttempts != 0) {
    Scale(s.ExtraPointAttempts, V), Scale(s.ExtraPointsMade, A);
    // Attempts and makes use different factors, so makes can overtake: 20 of 20 with V = 1 and A =
    // 1.125 would give 23 of 20 without this limit.
    s.ExtraPointsMade = std::min(s.ExtraPointsMade, s.ExtraPointAttempts);
  }
  if (s.FieldGoalAttempts != 0) {
    Scale(s.FieldGoalAttempts, V), Scale(s.FieldGoalsMade, A);
    s.FieldGoalsMade = std::min(s.FieldGoalsMade, s.FieldGoalAttempts);
    if (s.FieldGoalLong > 20) {
      double longest = s.FieldGoalLong + j.u() * 5;
      longest -= j.u() * 5;
      s.FieldGoalLong = Clamped<Byte>(RoundHalfEven(longest));
    }
  }
  // Divided, not multiplied: a growing player fumbles less. 4 fumbles at V = 0.8 give 5, then 5.5,
  // rounded to 6.
  if (s.Fumbles != 0) s.Fumbles = Clamped<Byte>(StepRound(s.Fumbles / V));
  // 5.
  j.LongestJitter(s.PassLong), j.LongestJitter(s.RushLong), j.LongestJitter(s.ReceivingLong);
  j.LongestJitter(s.KickReturnLong), j.LongestJitter(s.PuntReturnLong), j.LongestJitter(s.PuntLong);
  // 6.
  j.TouchdownJitter(s.Fumbles, 6);
  // 7.
  j.LongTouchdown(s.KickReturnTouchdowns, s.KickReturnLong);
  j.LongTouchdown(s.PuntReturnTouchdowns, s.PuntReturnLong);
  j.LongTouchdown(s.InterceptionTouchdowns, s.InterceptionLong);
  // 8.
  const double Y = s.InterceptionYards, I = s.Interceptions;
  j.TouchdownJitter(s.Interceptions, 5);
  s.InterceptionYards = Clamped<Integer>(RoundHalfEven(Y / (I + 1) * s.Interceptions));
  if (s.Interceptions < s.InterceptionTouchdowns) s.InterceptionTouchdowns = s.Interceptions;
}

ProjectionResult ProjectSeason(League& program) {
  // The teams load with a copy of the league (loading sets its season length) into a game
  // of the projection's own; the program's generator projects the players.
  auto league = ScratchLeagueFor(program);
  auto game = std::make_unique<Game>();
  SlotState& ts = game->teamSlots;
  ProjectionResult result;
  bool first = true;
  for (int n = 1; n <= kProjectionLastTeam; ++n) {
    if (Trim(program.league.TeamCities[n]).empty()) continue;
    LoadTeam(*league, *game, 1, n);
    // Only the first named team is tested, before anything is saved, so a refusal leaves the team
    // files as they were.
    if (first && ts.SlotTeams[1].BaseYear == kProjectionYear) {
      result.alreadyMade = true;
      return result;
    }
    first = false;
    ts.SlotTeams[1].BaseYear = kProjectionYear;
    // Goes through every entry of the slot, not just the filled ones, so the number of players on
    // the team does not shorten the loop.
    for (int p = 1; p <= kMaxPlayers; ++p)
      ProjectPlayer(ts.Players(1, p), ts.PlayerStats(StatKind::RealLife, 1, p), kProjectionYear, program.leagueRng);
    SaveTeam(*league, *game, 1, n);
    ++result.teams;
  }
  return result;
}

}  // namespace tolvane
