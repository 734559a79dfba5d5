// The rest check, the special formation and the audibles draw a rule's number only while
// the situation leaves the rule open. The earlier way of drawing them, with every rule's
// number drawn whatever the situation, is kept here as the reference: on situations that
// reach the rules, both are drawn many times and every outcome comes out equally often.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/coach/call_support.hpp"
#include "core/coach/formations.hpp"
#include "core/coach/lineups.hpp"
#include "core/coach/position_codes.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "support/coach_game.hpp"
#include "support/draw_comparison.hpp"

namespace tolvane {

// The three routines as they were drawn before.
namespace earlier_formation_draws {

using coach::All;
using coach::LineOf;
using coach::PlayerOf;

void EarlierSetAudibles(Game& state, Random& rng) {
  const Situation& sit = state.situation;
  const int off = sit.OffenseSlot;
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };
  const bool computer = sit.CoachTypes[off] == CoachKind::Computer;
  // A human's audibles are his own; the computer sets them afresh every snap.
  if (computer)
    for (int look = 1; look <= kAudibleLooks; ++look) state.flow.AudiblesByLook(off, look) = 0;
  if (!All({rnd(5) == 1, computer})) return;

  const int toGo = sit.YardsToGo;
  if (sit.Down == 1 || sit.Down == 2) {
    if (All({rnd(2) == 1, toGo > rnd(3) + 8})) {
      // A run against the pass defences, a pass against the run defences.
      for (int look = 1; look <= 3; ++look) state.flow.AudiblesByLook(off, look) = rnd(2) + 1;
      for (int look = 4; look <= 5; ++look) state.flow.AudiblesByLook(off, look) = rnd(5) + 3;
    }
    state.flow.AudiblesByLook(off, 6) = 1;  // a draw against the blitz
  } else if (sit.Down == 3) {
    if (rnd(3) >= toGo)
      for (int look = 4; look <= 5; ++look) state.flow.AudiblesByLook(off, look) = rnd(5) + 3;
    if (toGo < rnd(5)) state.flow.AudiblesByLook(off, 6) = 1;
  }
  // When the score decides the plays, nobody changes them at the line.
  const int m = sit.ScoreMargin;
  const int left = sit.GameSecondsLeft;
  if ((left < 360 && m < -7) || (left < 600 && m < -14) || (left < 360 && m > 7) || (left < 600 && m > 14))
    for (int slot = 1; slot <= kSlots; ++slot)
      for (int look = 1; look <= kAudibleLooks; ++look) state.flow.AudiblesByLook(slot, look) = 0;
}

void EarlierChooseSpecialFormation(Game& state, Random& rng, const OffenseCallWork& work) {
  Situation& sit = state.situation;
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };
  // 1.
  sit.SpecialFormation = 0;
  // 2.
  if (All({state.flow.RunningBackCount == 2, rnd(7) == 1})) sit.SpecialFormation = 1;
  // 3. Trips.
  if (state.flow.WideReceiverCount > 1) {
    if (All({sit.YardsToGo > rnd(7) + 8, rnd(10) == 1})) sit.SpecialFormation = rnd(2) == 1 ? 4 : 3;
  }
  // 4. Empty backfield when behind and far from the marker.
  if (All({sit.Down * sit.YardsToGo > rnd(10) + 20, sit.ScoreMargin < 0, rnd(20) == 1})) sit.SpecialFormation = 2;
  // 5. The single wing of the old game, when the back at place 1 can throw.
  if (work.seasonYear < 1940) {
    const int off = sit.OffenseSlot;
    const int back = LineOf(state, StatKind::RealLife, off, OffensePlayerAt(state, 1)).PassAttempts;
    const int quarterback = LineOf(state, StatKind::RealLife, off, OffensePlayerAt(state, 6)).PassAttempts;
    if (All({rnd(2) == 1, quarterback < rnd(100), back > 0})) sit.SpecialFormation = 5;
    if (All({rnd(2) == 1, rnd(5) + rnd(5) < back, quarterback < back})) sit.SpecialFormation = 5;
    if (All({rnd(2) == 1, rnd(5) + rnd(5) < back})) sit.SpecialFormation = 5;
  }
}

namespace {

enum class RestRole { Back, Receiver, Quarterback };

// How the rest check reads the player at a place: only the receiver codes make a
// receiver of a player in the backfield places (a tight end counts as one); everyone
// else there is judged as a back.
RestRole RestRoleOf(coach::CodeSet position, int place) {
  if (place == 6) return RestRole::Quarterback;
  if (position == coach::Codes({"RB-WR"})) return place == 1 || place == 2 ? RestRole::Back : RestRole::Receiver;
  if (position == coach::Codes({"TE-WR"})) return RestRole::Receiver;
  return RestRole::Back;
}

}  // namespace

void EarlierRestCheck(Game& state, const RulesState& rules, Random& rng, const OffenseCallWork& work) {
  Situation& sit = state.situation;
  SlotState& ts = state.teamSlots;
  const int off = sit.OffenseSlot;
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };

  // 1.
  ts.RestedPlayers.fill(0);

  // 2.
  Arr<int, 1, 6> player;
  Arr<RestRole, 1, 6> role;
  Arr<int, 1, 6> level;
  for (int place = 1; place <= 6; ++place) {
    const int p = OffensePlayerAt(state, place);
    player[place] = p;
    role[place] = RestRoleOf(OffenseCode(state, off, p), place);
    level[place] = 0;
    if (p == 0) continue;
    if (role[place] == RestRole::Quarterback)
      level[place] = ts.PassingUsagePenalties(off, p);
    else if (role[place] == RestRole::Back)
      level[place] = ts.RushingUsagePenalties(off, p);
    else
      level[place] = ts.ReceivingUsagePenalties(off, p);
  }

  // 3. The odds of a check.
  const int m = sit.ScoreMargin;
  const int absMargin = std::abs(m);
  double odds = 7;
  if (sit.Quarter >= 4 && sit.QuarterClock < 300) odds = 3;
  if (absMargin > 20) odds = 3;
  for (int place = 1; place <= 6; ++place)
    if (level[place] > 0) odds = 3;
  if (work.seasonYear < 1960) odds *= 1.5;
  if (work.seasonYear < 1950) odds *= 2;
  if (player[6] != 0 && ts.PassingUsagePenalties(off, player[6]) > 0) odds = 1;

  // 4, 5.
  state.lastPlay.StartersRested = false;
  if (rnd(static_cast<long>(RoundHalfEven(odds))) != 1) return;

  LineupSet emptied;  // the line-ups a rested player leaves
  const PerLineupPlaceSlot<Byte> before = ts.OffenseLineups;
  const int quarter = sit.Quarter;
  const bool firstHalf = quarter == 1 || quarter == 2;
  for (int place = 1; place <= 6; ++place) {
    const int p = player[place];
    if (p == 0) continue;
    const StatLineRecord& real = LineOf(state, StatKind::RealLife, off, p);
    const StatLineRecord& league = LineOf(state, StatKind::Season, off, p);
    const StatLineRecord& game = LineOf(state, StatKind::Game, off, p);
    int& rests = ts.RestedPlayers(off, p);
    const RestRole pos = role[place];
    if (pos == RestRole::Back) {
      const double a1 = static_cast<double>(real.RushAttempts) / (real.Games + 1);
      const double a2 = static_cast<double>(league.RushAttempts) / (league.Games + 1);
      if (level[place] > 0) rests = 1;
      if ((m > 0 || absMargin > 14) && a2 > 1.1 * a1 + 1) rests = 1;
      if (game.RushAttempts > 1.05 * a1) rests = 1;
      if (firstHalf && game.RushAttempts > 0.6 * a1 + 1) rests = 1;
      if (All({absMargin < 9, quarter >= 4, level[place] == 0, real.RushAttempts > rnd(100) + 100})) rests = 0;
    } else if (pos == RestRole::Quarterback) {
      if (level[place] > 0) rests = 1;
      if (All({absMargin > 14, sit.GameSecondsLeft < 300, game.PassAttempts > rnd(100) + 200})) rests = 1;
      if (absMargin < 9 && quarter >= 4 && level[place] == 0 && real.PassAttempts > 300) rests = 0;
    } else {
      const double a1 = static_cast<double>(real.Receptions) / (real.Games + 1);
      const double a2 = static_cast<double>(league.Receptions) / (league.Games + 1);
      if (level[place] > 0) rests = 1;
      if (game.Receptions > 1.05 * a1 + 1) rests = 1;
      if (a2 > 1.1 * a1) rests = 1;
      if (firstHalf && game.Receptions > 0.6 * a1 + 1) rests = 1;
      if (All({absMargin < 9, quarter >= 4, sit.QuarterClock < 300, level[place] == 0,
               real.Receptions > rnd(50) + 40}))
        rests = 0;
    }
    // Mopping up a decided game.
    if (quarter == 4 && sit.QuarterClock < 360 && absMargin > 14 && sit.GameSecondsLeft < 360) rests = 1;

    const bool resting = rests == 1;
    // A quarterback who never tires keeps his flag clear, so the filler may bring him back.
    if (pos == RestRole::Quarterback && PlayerOf(state, off, p).Durability == 5) rests = 0;
    if (!resting) continue;
    for (int platoon = 1; platoon <= kLineups; ++platoon) {
      for (int spot = 1; spot <= kLineupPlaces; ++spot) {
        if (ts.OffenseLineups(platoon, spot, off) != p) continue;
        ts.OffenseLineups(platoon, spot, off) = 0;
        emptied.Add(platoon);
      }
      ts.OffenseLineupSlots(platoon, off, p) = 0;
    }
    state.lastPlay.StartersRested = true;
  }

  // 6.
  if (state.lastPlay.StartersRested) {
    RefillRestedLineups(state, rules, rng, off, emptied, before);
    state.switches.RedrawLineups = true;
  }
}

}  // namespace earlier_formation_draws

namespace {

namespace earlier = earlier_formation_draws;

struct FormationCase {
  const char* what;
  int quarter, clock, down, toGo, toGoal;
  int margin;  // the offence's points minus the defence's
  int year;    // the offence's season
};

class FormationDraws : public ::testing::Test, public test::CoachCallGame {
 protected:
  void SetUp() override { Load(test::SampleRoster(1), test::SampleRoster(2)); }

  void Situation(const FormationCase& c) {
    Ball(c.quarter, c.clock, c.down, c.toGo, c.toGoal, c.margin);
    s.situation.ScoreMargin = c.margin;
    s.situation.GameSecondsLeft = c.quarter >= 4 ? c.clock : 901;
    ClearOffense();
    work.seasonYear = c.year;
  }
  StatLineRecord& Line(StatKind kind, int place) { return s.teamSlots.PlayerStats(kind, 1, OffensePlayer(place)); }

  // The audibles of both teams, as one number.
  long long Audibles(void (*set)(Game&, Random&), Random& rng) {
    for (int look = 1; look <= kAudibleLooks; ++look) s.flow.AudiblesByLook(2, look) = 1;
    set(s, rng);
    long long key = 0;
    for (int slot = 1; slot <= kSlots; ++slot)
      for (int look = 1; look <= 6; ++look) key = key * 8 + s.flow.AudiblesByLook(slot, look);
    return key;
  }

  long long Formation(void (*choose)(Game&, Random&, const OffenseCallWork&), Random& rng) {
    choose(s, rng, work);
    return s.situation.SpecialFormation;
  }

  // Who rests and who is at places 1..6 after the refill, as one number; the teams are
  // put back as they were after a check that rested anyone.
  long long Rest(void (*check)(Game&, const RulesState&, Random&, const OffenseCallWork&), Random& rng,
                 const SlotState& before) {
    Arr<int, 1, 6> players;
    for (int place = 1; place <= 6; ++place) players[place] = OffensePlayer(place);
    check(s, s.rules, rng, work);
    long long key = s.lastPlay.StartersRested ? 1 : 0;
    for (int place = 1; place <= 6; ++place) key = key * 2 + s.teamSlots.RestedPlayers(1, players[place]);
    for (int place = 1; place <= 6; ++place) key = key * 128 + OffensePlayer(place);
    if (s.lastPlay.StartersRested) s.teamSlots = before;
    return key;
  }

  OffenseCallWork work;
};

constexpr int kTrials = 30000;

void Compare(const std::map<long long, int>& earlier, const std::map<long long, int>& now, const std::string& what,
             std::uint64_t earlierNumbers, std::uint64_t newNumbers) {
  EXPECT_GT(earlier.size(), 1u) << what << ": the case should leave the outcome to chance";
  test::ExpectSameDistribution(earlier, now, kTrials, what);
  EXPECT_LE(newNumbers, earlierNumbers) << what;
}

TEST_F(FormationDraws, TheAudiblesComeAsOftenAsTheEarlierWayOfDrawingGaveThem) {
  const FormationCase cases[] = {
      {"first and ten", 1, 800, 1, 10, 70, 0, 2004},
      {"second and long", 2, 500, 2, 12, 60, 0, 2004},
      {"third and one", 3, 500, 3, 1, 40, 3, 2004},
      {"third and four", 3, 500, 3, 4, 40, 3, 2004},
      {"far behind late", 4, 300, 2, 10, 60, -10, 2004},
  };
  for (const FormationCase& c : cases) {
    Situation(c);
    std::uint64_t earlierNumbers = 0, newNumbers = 0;
    const auto was = test::DrawnOutcomes([&](Random& rng) { return Audibles(earlier::EarlierSetAudibles, rng); }, 5,
                                         kTrials, earlierNumbers);
    const auto now = test::DrawnOutcomes([&](Random& rng) { return Audibles(SetAudibles, rng); }, 17, kTrials,
                                         newNumbers);
    Compare(was, now, c.what, earlierNumbers, newNumbers);
  }
}

TEST_F(FormationDraws, TheSpecialFormationComesAsOftenAsTheEarlierWayOfDrawingGaveIt) {
  struct Passing {
    int back, quarterback;  // real-life passes of the players at places 1 and 6
  };
  const FormationCase cases[] = {
      {"first and ten", 1, 800, 1, 10, 70, 0, 2004},
      {"second and long, behind", 2, 500, 2, 14, 60, -7, 2004},
      {"third and long, behind, in 1935", 3, 500, 3, 9, 50, -3, 1935},
      {"first and ten in 1932", 1, 800, 1, 10, 70, 0, 1932},
  };
  const Passing passing[] = {{0, 50}, {2, 0}, {3, 1}, {5, 3}, {10, 100}, {12, 40}, {80, 120}};
  for (const FormationCase& c : cases) {
    for (const Passing& p : passing) {
      Situation(c);
      Line(StatKind::RealLife, 1).PassAttempts = static_cast<Integer>(p.back);
      Line(StatKind::RealLife, 6).PassAttempts = static_cast<Integer>(p.quarterback);
      for (int backs : {1, 2}) {
        s.flow.RunningBackCount = backs;
        s.flow.WideReceiverCount = 4 - backs;
        const std::string what = std::string(c.what) + ", back " + std::to_string(p.back) + ", quarterback " +
                                 std::to_string(p.quarterback) + ", backs " + std::to_string(backs);
        std::uint64_t earlierNumbers = 0, newNumbers = 0;
        const auto was = test::DrawnOutcomes(
            [&](Random& rng) { return Formation(earlier::EarlierChooseSpecialFormation, rng); }, 7, kTrials,
            earlierNumbers);
        const auto now = test::DrawnOutcomes([&](Random& rng) { return Formation(ChooseSpecialFormation, rng); },
                                             19, kTrials, newNumbers);
        Compare(was, now, what, earlierNumbers, newNumbers);
      }
    }
  }
}

TEST_F(FormationDraws, TheRestCheckRestsAsOftenAsTheEarlierWayOfDrawingGaveIt) {
  const FormationCase cases[] = {
      {"a close game in the fourth", 4, 200, 1, 10, 60, 3, 2004},
      {"a close game in the first half", 2, 400, 2, 6, 50, -2, 2004},
      {"a runaway in overtime", 5, 250, 1, 10, 60, 20, 2004},
      {"a runaway in the third in 1945", 3, 600, 1, 10, 60, -24, 1945},
  };
  for (const FormationCase& c : cases) {
    Situation(c);
    // Busy players today, with seasons that make the rules that keep them in play a part.
    for (int place = 1; place <= 6; ++place) {
      StatLineRecord& real = Line(StatKind::RealLife, place);
      StatLineRecord& game = Line(StatKind::Game, place);
      real.Games = 12;
      real.RushAttempts = static_cast<Integer>(110 + 20 * place);
      real.Receptions = static_cast<Integer>(40 + 8 * place);
      real.PassAttempts = 350;
      game.RushAttempts = 25;
      game.Receptions = 9;
      game.PassAttempts = static_cast<Integer>(230 + 10 * place);
    }
    const SlotState before = s.teamSlots;
    std::uint64_t earlierNumbers = 0, newNumbers = 0;
    const auto was = test::DrawnOutcomes([&](Random& rng) { return Rest(earlier::EarlierRestCheck, rng, before); },
                                         3, kTrials, earlierNumbers);
    const auto now =
        test::DrawnOutcomes([&](Random& rng) { return Rest(RestCheck, rng, before); }, 23, kTrials, newNumbers);
    Compare(was, now, c.what, earlierNumbers, newNumbers);
    // Each player's rest alone.
    for (long long below = 128LL * 128 * 128 * 128 * 128 * 128, bit = 0; bit < 7; below *= 2, ++bit)
      test::ExpectSameDistribution(test::PartOf(was, below, 2), test::PartOf(now, below, 2), kTrials,
                                   std::string(c.what) + ", rest flag " + std::to_string(bit));
  }
}

}  // namespace
}  // namespace tolvane
