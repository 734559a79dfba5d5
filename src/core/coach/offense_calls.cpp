#include "core/coach/offense_calls.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/coach/call_support.hpp"
#include "core/data/coach_program.hpp"
#include "core/coach/formations.hpp"
#include "core/coach/offense_kicks.hpp"
#include "core/coach/pass_calls.hpp"
#include "core/coach/run_calls.hpp"
#include "core/coach/situation_tables.hpp"
#include "core/data/numbers.hpp"

namespace tolvane {

namespace {

// Offensive plays of the coach program's weights: 0..2 the runs, 3..7 the passes.
constexpr int kFirstPassPlay = 3;
constexpr int kLastPassPlay = 7;

}  // namespace

void SetOffenseSituationClasses(const Game& state, OffenseCallWork& work) {
  const Situation& sit = state.situation;
  // A negative distance (a penalty marched past the marker) counts as inches to go.
  // (Every distance below two yards is one class, so it needs no raising here.)
  work.situationIndex = coach::SituationIndexAt(sit.Down, sit.YardsToGo, sit.YardsToGoal);
  // Overtime plays like the end of the fourth quarter; a runaway score like a tie.
  const int quarter = std::min(sit.Quarter, 4);
  const int timeClass = std::max(TimeClass(quarter, sit.QuarterClock), 0);
  const int scoreClass = std::max(coach::ScoreClassOf(sit.ScoreMargin), 0);
  work.specialIndex = SpecialIndexOf(timeClass, scoreClass);
}

void ChooseOffensePlatoon(Game& state, Random& rng, const OffenseCallWork& work) {
  Situation& sit = state.situation;
  const CoachProgramRecord& program = state.teamSlots.CoachPrograms[sit.OffenseSlot];
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };
  int platoon = sit.OffenseLineupNumber;

  const int special = program.OffenseSpecialPlatoons[work.specialIndex];
  if (special >= 1 && special <= 7) {
    platoon = special;
  } else if (special == 8) {
    platoon = rnd(2) + 3;
  } else if (special == 9) {
    platoon = rnd(2) + 5;
  } else if (special >= 10 && special <= 13) {
    // Basic 1, or Pass 1, Pass 2, Run 1, Run 2 on the toss of a coin.
    platoon = 1;
    if (rnd(2) == 1) platoon = special - 6;
  } else if (special == 0) {
    const int code = program.OffensePlatoons[work.situationIndex];
    if (code <= 6) {
      platoon = code + 1;
    } else if (code == 7) {
      platoon = rnd(2) + 3;
    } else if (code == 8) {
      platoon = rnd(2) + 5;
    } else if (code <= 12) {
      platoon = 1;
      if (rnd(2) == 1) platoon = code - 5;
    }
  }
  // No substitutions in the hurry-up.
  if (state.switches.HurryUpRequested) platoon = work.previousPlatoon;
  sit.OffenseLineupNumber = platoon;
}

namespace {

// The player at a place and his code there. A player at a place is one of the slot's: his
// code is read straight.
[[gnu::always_inline]] inline OffensePlace ReadOffensePlace(const Game& state, int place) {
  const int p = OffensePlayerAt(state, place);
  if (p == 0) return {0, positions::kBlank};
  const positions::CodeSet code = state.teamSlots.PositionCodes(state.situation.OffenseSlot, p).offense;
  return {p, coach::CallPosition(code, place)};
}

}  // namespace

OffensePlaces ReadOffensePlaces(const Game& state) {
  // Each place made once, where it stands, rather than the row cleared first.
  return {{ReadOffensePlace(state, 1), ReadOffensePlace(state, 2), ReadOffensePlace(state, 3),
           ReadOffensePlace(state, 4), ReadOffensePlace(state, 5), ReadOffensePlace(state, 6)}};
}

double RunShare(Game& state, Random& rng, const OffenseCallWork& work) {
  return RunShare(state, rng, work, ReadOffensePlaces(state));
}

double RunShare(Game& state, Random& rng, const OffenseCallWork& work, const OffensePlaces& players) {
  const Situation& sit = state.situation;
  const int off = sit.OffenseSlot;
  const int def = sit.DefenseSlot;
  const CoachProgramRecord& program = state.teamSlots.CoachPrograms[off];
  using coach::DrawAtLeast;
  using coach::DrawAtMost;
  const int s = work.situationIndex;
  const int year = work.seasonYear;
  const int margin = sit.ScoreMargin;
  const int gameLeft = sit.GameSecondsLeft;
  const int toGoal = sit.YardsToGoal;
  const int toGo = sit.YardsToGo;
  const int down = sit.Down;
  const int quarter = sit.Quarter;
  const bool firstHalf = quarter == 1 || quarter == 2;

  // 1. The program's weights for the situation.
  // The weights are whole numbers: added as such they give the same sums as added as reals.
  int runs = 0;
  int passes = 0;
  for (int play = 0; play < kFirstPassPlay; ++play) runs += program.OffensePlayWeights[play * 45 + s];
  for (int play = kFirstPassPlay; play <= kLastPassPlay; ++play) passes += program.OffensePlayWeights[play * 45 + s];
  double total = runs + passes;
  if (total < 1) {
    total = 100;
    runs = 45;
    passes = 55;
  }
  double h = static_cast<double>(Int(0.5 + 100.0 * runs / total));
  h *= 0.985;

  // 2. Near the goal.
  if (DrawAtLeast(rng, 7, toGoal)) h *= 1.08;
  if (DrawAtLeast(rng, 20, year - 1965) && DrawAtLeast(rng, 9, toGoal)) h *= 0.8;

  // 3. The era.
  if (year <= 1929) {
    h *= 0.98;
    if (DrawAtLeast(rng, 10, toGoal + 1)) h *= 1.8;
  } else if (year <= 1939) {
    h *= 1.35;
  } else if (year <= 1949) {
    h *= 1.22;
  } else if (year <= 1959) {
    h *= 1.18;
  } else if (year <= 1970) {
    h *= 1.11;
  } else if (year <= 1980) {
    h *= 1.05;
  } else if (year <= 1986) {
    h *= 1.03;
  }

  // 4. Players behind or ahead of their real-life pace. A place holds nobody or a player
  // of the slot, whose lines are read straight.
  const SlotState& ts = state.teamSlots;
  for (int place = 1; place <= 6; ++place) {
    const OffensePlace& at = players[place];
    const int p = at.player;
    if (p == 0) continue;
    const coach::CodeSet position = at.position;
    const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, off, p);
    const StatLineRecord& league = ts.PlayerStats(StatKind::Season, off, p);
    const StatLineRecord& game = ts.PlayerStats(StatKind::Game, off, p);
    const bool bothPlayed = real.Games > 0 && league.Games > 0;
    if (coach::In(position, coach::Codes({"WR", "TE"}))) {
      if (bothPlayed && DrawAtMost(rng, 10, real.Receptions - 6)) {
        const double a1 = static_cast<double>(real.Receptions) / real.Games;
        const double a2 = static_cast<double>(league.Receptions) / league.Games;
        if (a2 < a1) h *= 0.8;
        if (a2 > a1) h *= 1.1;
        if (game.Receptions > a1) h *= 1.1;
        if (firstHalf && game.Receptions > 0.5 * a1) h *= 1.1;
      }
    } else if (position == coach::Codes({"QB"})) {
      const int level = state.teamSlots.PassingUsagePenalties(off, p);
      if (level > 0) h *= 1 + 0.1 * level;
      if (bothPlayed && DrawAtMost(rng, 50, real.PassAttempts - 51)) {
        const double a1 = static_cast<double>(real.PassAttempts) / real.Games;
        const double a2 = static_cast<double>(league.PassAttempts) / league.Games;
        if (a2 < a1) h *= 0.8;
        if (a2 > a1) h *= 1.1;
        if (game.PassAttempts > a1) h *= 1.1;
        if (firstHalf && game.PassAttempts > 0.5 * a1) h *= 1.1;
      }
    } else if (position == coach::Codes({"RB"})) {
      if (bothPlayed && DrawAtMost(rng, 25, real.RushAttempts - 11)) {
        const double a1 = static_cast<double>(real.RushAttempts) / real.Games;
        const double a2 = static_cast<double>(league.RushAttempts) / league.Games;
        if (a2 < a1) h *= 1.2;
        if (a2 > a1) h *= 0.8;
        if (game.RushAttempts > a1) h *= 0.8;
        if (firstHalf && game.RushAttempts > 0.5 * a1) h *= 0.9;
      }
    }
  }

  // 5. The program's adjustment for the time and score.
  const int special = program.OffenseSpecialPlays[work.specialIndex];
  switch (special) {
    case 1: case 2: case 3: h += 10.0 * special; break;
    case 4: case 5: case 6: h -= 10.0 * (special - 3); break;
    case 7: h = 100; break;
    case 8: h = 90; break;
    case 9: h = 80; break;
    case 10: h = 0; break;
    case 11: h = 10; break;
    case 12: h = 20; break;
    default: break;
  }

  // 6. What a human defence has been showing this game.
  if (sit.CoachTypes[def] == CoachKind::Human) {
    const TeamMiscRecord& defense = state.teamSlots.TeamMiscs[def];
    const double passPlatoons = defense.DefensiveFormationUse(3, StatKind::Game) +
                                defense.DefensiveFormationUse(4, StatKind::Game) +
                                defense.DefensiveFormationUse(5, StatKind::Game);
    double shown = 1;
    for (int platoon = 1; platoon <= kLineups; ++platoon)
      shown += defense.DefensiveFormationUse(platoon, StatKind::Game);
    if (gameLeft > 300 && down < 4 && toGo * down < 15 && std::abs(margin) < 14 && shown > 10) {
      const double f = passPlatoons / shown;
      if (f > 0.51)
        h *= 1.7;
      else if (f > 0.35)
        h *= 1.5;
      else if (f > 0.21)
        h *= 1.2;
    }
  }

  // 7. Down and distance.
  if (down > 2 && DrawAtMost(rng, 3, toGo - 3)) h *= 0.8;
  if (down > 2 && DrawAtMost(rng, 3, toGo - 5)) h *= 0.8;
  if (down < 3 && toGo > 10) h *= 0.8;

  // 8. A quarterback who seldom threw.
  if (const int qb = players[6].player; qb != 0) {
    const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, off, qb);
    if (real.Games > 2) {
      if (DrawAtLeast(rng, 30, real.PassAttempts - 29)) h *= 1.25;
      if (DrawAtLeast(rng, 30, real.PassAttempts + 1)) h *= 1.5;
    }
  }

  // 9. Inches to go.
  if (toGo <= 1) h *= 1.05;

  // 10. The modern game.
  if (DrawAtMost(rng, 10, year - 1941)) {
    if (toGo * down > 26) h *= 0.5;
    if (toGo * down > 36) h *= 0.5;
    if (quarter == 2 && sit.QuarterClock < 120 && toGoal >= 11 && toGoal <= 59) h -= 20;
    if (gameLeft < 60 && margin == 0 && toGoal >= 26 && toGoal <= 49) h -= 40;
  }

  // 11. Backed up to the own goal line.
  if (DrawAtMost(rng, 5, toGoal - 95)) h += 5;

  // 12. Protecting a lead.
  if (quarter == 3 && margin > 19) h *= 1.5;
  if (quarter == 4 && margin > 13) h *= 1.3;
  if (gameLeft < 400 && margin > 14) h *= 1.3;

  // 13. The end of the game.
  const int defenseTimeouts = sit.TimeoutsLeft[def];
  if (margin > 7 && DrawAtLeast(rng, 90, gameLeft - 89)) h = 100;
  if (gameLeft < 180 && margin > 0 && down < 3) h = 100;
  if (gameLeft < 120 && toGoal > 5 && margin < -3) h = 0;
  if (margin < -7 && DrawAtLeast(rng, 60, gameLeft - 119)) h = 0;
  if (margin < -14 && DrawAtLeast(rng, 60, gameLeft - 239)) h = 0;
  if (gameLeft < 60 && margin > 0 && defenseTimeouts == 0) h = 100;
  if (gameLeft < 60 && toGoal > 35 && margin < 0) h = 0;

  // 14. A lost game still runs now and then.
  if (quarter >= 4 && margin < -30 && h < 35) h = 35;

  // 15. The end of the half, far from the goal.
  if (quarter == 2 && toGoal > 70 && sit.QuarterClock < 30) h = 99;
  if (quarter == 2 && toGoal > 65 && down > 2 && toGo > 4 && sit.QuarterClock < 50) h = 99;

  // 16. Passing for the tie or the lead.
  if (gameLeft < 20 && margin <= 0 && toGoal >= 21 && toGoal <= 64) h = 0;
  if (down == 4 && margin <= 0 && DrawAtMost(rng, 5, toGo - 5)) h = 0;

  // 17.
  h = std::clamp(h, 0.0, 100.0);

  // 18. Nobody in the backfield to hand the ball to.
  if (sit.SpecialFormation == 2) h *= 0.25;
  return h;
}

void CallOffensePlay(Game& state, const RulesState& rules, Random& rng) {
  Situation& sit = state.situation;
  Calls& calls = state.calls;
  const int off = sit.OffenseSlot;
  const int def = sit.DefenseSlot;
  if (off < 1 || off > kSlots || def < 1 || def > kSlots) return;
  const CoachProgramRecord& program = state.teamSlots.CoachPrograms[off];
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };

  OffenseCallWork work;
  work.seasonYear = coach::SeasonYear(state, off);

  // 1.
  sit.LopsidedGame = false;

  // 2. The run goes to the strong side unless the program likes the weak side.
  const FieldSide strong = calls.StrongSide == FieldSide::Left ? FieldSide::Left : FieldSide::Right;
  calls.RunSide = strong;
  if (rnd(100) < program.RunWeakPct) calls.RunSide = OtherSide(strong);

  // 3.
  state.lastPlay.TimeoutRequests[1] = false;
  state.lastPlay.TimeoutRequests[2] = false;

  // 4. The clock values the rules below read.
  sit.ScoreMargin = sit.ScoreBySlot[off] - sit.ScoreBySlot[def];
  sit.GameSecondsLeft = sit.Quarter >= 4 ? sit.QuarterClock : 901;
  state.flow.HalfSecondsLeft = sit.Quarter == 2 ? sit.QuarterClock : 901;

  // 5, 6.
  SetAudibles(state, rng);
  SetOffensePace(state);

  // 7.
  work.previousPlatoon = sit.OffenseLineupNumber;
  calls.StrongSide = rnd(2) == 1 ? FieldSide::Left : FieldSide::Right;

  // 8.
  DrawRunWords(rng, work);

  // 9, 10. Punt, field goal or a play from scrimmage.
  DecideKicks(state, rules, rng, work);
  if (calls.PlayCall == OffenseCall::Punt || calls.PlayCall == OffenseCall::FieldGoalTry
      || calls.PlayCall == OffenseCall::FieldGoal) {
    EndKickCall(state);
    return;
  }

  // 11. The situation and the platoon for it.
  SetOffenseSituationClasses(state, work);
  ChooseOffensePlatoon(state, rng, work);

  // 12, 13.
  ChooseSpecialFormation(state, rng, work);
  if (!state.switches.HurryUpRequested) RestCheck(state, rules, rng, work);

  // 14. The computer coach never splits a back wide.
  calls.RbWideFlags[1] = 0;
  calls.RbWideFlags[2] = 0;

  // 15, 16. Run or pass. Nothing from here on changes the line-up.
  const OffensePlaces players = ReadOffensePlaces(state);
  work.runShare = RunShare(state, rng, work, players);
  if (RoundHalfEven(work.runShare) < rnd(100))
    CallPass(state, rng, work, players);
  else
    CallRun(state, rules, rng, work, players);

  // 17.
  EndOffenseCall(state, rng, work);
}

}  // namespace tolvane
