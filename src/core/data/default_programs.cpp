#include "core/data/default_programs.hpp"

#include <algorithm>
#include <cmath>

#include "core/data/coach_program.hpp"
#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Whole part of x + 0.5.
long long RoundUpAtHalf(double x) { return Int(x + 0.5); }

// Program cells are bytes; values that would not fit are held at the byte's ends.
Byte CellValue(long long v) { return static_cast<Byte>(std::clamp<long long>(v, 0, 255)); }

// Special play codes (rows game-time class, columns score class 0 tied, 1..4 the offence
// behind, 5..8 ahead).
constexpr int kSpecialPlays[7][9] = {
    {0, 0, 0, 0, 4, 0, 0, 0, 0},    {5, 5, 5, 6, 6, 5, 5, 0, 0},    {0, 0, 0, 0, 4, 0, 0, 0, 1},
    {0, 0, 0, 4, 4, 0, 0, 1, 1},    {0, 4, 4, 6, 11, 1, 1, 2, 3},   {0, 5, 5, 11, 10, 2, 2, 8, 9},
    {0, 6, 6, 10, 10, 3, 3, 7, 7},
};

// Run and pass factors of the offence by down class and distance class.
constexpr double kRunFactor[3][5] = {{1.2, 1.15, 1.05, 1, 0.7}, {1.2, 1.1, 1, 0.7, 0.5}, {1.2, 0.8, 0.4, 0.1, 0.05}};
constexpr double kPassFactor[3][5] = {{0.8, 0.85, 0.95, 1, 1.3}, {0.8, 0.9, 1, 1.3, 1.5}, {0.8, 1.2, 1.6, 1.9, 1.95}};

// Offensive play kinds in the weight block.
// Defensive calls in the weight block.
enum DefensePlay { kBasic, kRun, kPass, kPrevent, kGoalLine };

// The offensive platoon for a run share q (per cent, not rounded), rows tested in order.
Byte OffensePlatoonByRunShare(double q) {
  if (q >= 33 && q <= 60) return 0;   // Basic 1
  if (q >= 31 && q <= 39) return 9;   // Basic 1 or Pass 1
  if (q >= 21 && q <= 29) return 3;   // Pass 1
  if (q >= 0 && q <= 20) return 7;    // Pass 1 or Pass 2
  if (q >= 61 && q <= 70) return 11;  // Basic 1 or Run 1
  if (q >= 71 && q <= 80) return 5;   // Run 1
  if (q >= 81 && q <= 999) return 8;  // Run 1 or Run 2
  return 0;
}

Byte OffenseSpecialPlatoon(int play) {
  switch (play) {
    case 5:
      return 10;  // Basic 1 or Pass 1
    case 6:
    case 12:
      return 4;  // Pass 1
    case 10:
    case 11:
      return 8;  // Pass 1 or Pass 2
    case 2:
    case 3:
    case 7:
    case 8:
    case 9:
      return 12;  // Basic 1 or Run 1
    default:
      return 0;  // no change
  }
}

Byte DefenseSpecialPlatoon(int play) {
  switch (play) {
    case 5:
      return 12;  // Basic 1 or Nickel
    case 6:
    case 12:
      return 10;  // Nickel/Quarter
    case 10:
    case 11:
      return 9;  // Dime/Nickel/Quarter
    case 2:
    case 3:
    case 7:
    case 8:
    case 9:
      return 14;  // Basic 1 or Run 1
    default:
      return 0;  // no change
  }
}

// Run guess and platoon code of the defence by down class and distance class.
struct RunGuess {
  int guess;
  int platoon;
};
constexpr RunGuess kRunGuess[3][5] = {
    {{55, 13}, {50, 13}, {40, 0}, {30, 0}, {0, 11}},
    {{80, 13}, {55, 13}, {30, 0}, {0, 11}, {0, 2}},
    {{90, 13}, {10, 11}, {0, 2}, {0, 7}, {0, 8}},
};

// Goal Line weights by zone 1..2, down class and distance class 0..2.
constexpr int kGoalLineWeight[2][3][3] = {
    {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}},
    {{50, 20, 0}, {65, 35, 20}, {80, 50, 20}},
};

int EraBonus(int baseYear) {
  if (baseYear <= 1939) return 20;
  if (baseYear <= 1949) return 15;
  if (baseYear <= 1959) return 10;
  if (baseYear <= 1969) return 5;
  return 0;
}

}  // namespace

int DefaultSpecialPlay(int timeClass, int scoreClass) { return kSpecialPlays[timeClass][scoreClass]; }

void BuildDefaultOffenseProgram(SlotState& ts, int slot) {
  CoachProgramRecord& c = ts.CoachPrograms[slot];
  const int baseYear = ts.SlotTeams[slot].BaseYear;

  // 1. Team totals of the real-life season.
  double attempts = 0;
  double catches = 0;
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    attempts += ts.PlayerStats(StatKind::RealLife, slot, p).RushAttempts;
    catches += ts.PlayerStats(StatKind::RealLife, slot, p).Receptions;
  }
  if (attempts < 1) attempts = 1;

  // 2. Base values: a catch counts almost twice a carry.
  const double weightedCatches = 1.95 * catches;
  const double sum = attempts + weightedCatches;
  double runBase = attempts / sum * 70 * 0.87;
  double passBase = weightedCatches / sum * 70;

  // 3. The 45 situations, field zone innermost.
  for (int d = 0; d <= 2; ++d) {
    for (int t = 0; t <= 4; ++t) {
      for (int z = 0; z <= 2; ++z) {
        const int s = SituationIndexOf(d, t, z);
        // 3.1 Closer to the goal the offence leans to the run; the drift carries on.
        if (z == 1) {
          runBase *= 1.01;
          passBase *= 0.99;
        } else if (z == 2) {
          runBase *= 1.02;
          passBase *= 0.98;
        }
        // 3.2
        const double r = std::max(0.0, kRunFactor[d][t] * runBase);
        const double p = std::max(0.0, kPassFactor[d][t] * passBase);
        // 3.3
        long long w[8];
        w[kDraw] = RoundUpAtHalf(0.15 * r);
        w[kInside] = RoundUpAtHalf(0.40 * r);
        w[kOutside] = RoundUpAtHalf(0.45 * r);
        w[kScreen] = RoundUpAtHalf(0.10 * p);
        w[kShort] = RoundUpAtHalf(0.22 * p);
        w[kLong] = RoundUpAtHalf(0.20 * p);
        w[kBomb] = RoundUpAtHalf(0.08 * p);
        w[kMedium] = RoundHalfEven(p - static_cast<double>(w[kScreen] + w[kShort] + w[kLong] + w[kBomb]));
        // 3.4 Short yardage throws short; long yardage throws deep.
        const long long shortAsComputed = w[kShort];
        if (t == 0) {
          w[kShort] = RoundHalfEven(w[kShort] * 2.15);
          w[kLong] = RoundHalfEven(w[kLong] * 0.6);
          w[kBomb] = RoundHalfEven(w[kBomb] * 0.25);
        } else if (t == 4) {
          w[kShort] = RoundHalfEven(w[kShort] * 0.7);
          w[kLong] = RoundHalfEven(w[kLong] * 1.3);
          w[kScreen] = RoundHalfEven(shortAsComputed * 1.2);
        }
        // 3.5 A shorter field leaves no room for the bomb (and near the goal the screen).
        if (z == 0) {
          w[kLong] = RoundHalfEven(w[kLong] * 1.2);
          w[kBomb] = RoundHalfEven(w[kBomb] * 1.2);
        } else if (z == 1) {
          w[kMedium] += w[kBomb];
          w[kBomb] = 0;
        } else {
          w[kMedium] += w[kScreen] + w[kBomb];
          w[kScreen] = 0;
          w[kBomb] = 0;
        }
        for (int k = 0; k < 8; ++k) c.OffensePlayWeights[45 * k + s] = CellValue(w[k]);
        // 3.6 Platoon by run share; before 1972 everyone lines up in Basic 1.
        const double q = 100 * r / (r + p + 1);
        c.OffensePlatoons[s] = baseYear < 1972 ? Byte{0} : OffensePlatoonByRunShare(q);
      }
    }
  }

  // 4. Special adjustments.
  for (int time = 0; time <= 6; ++time) {
    for (int score = 0; score <= 8; ++score) {
      const int i = SpecialIndexOf(time, score);
      const int play = kSpecialPlays[time][score];
      c.OffenseSpecialPlays[i] = static_cast<Byte>(play);
      c.OffenseSpecialPlatoons[i] = OffenseSpecialPlatoon(play);
      // Far ahead in the last six minutes: Basic 3 to run out the clock.
      if (time >= 4 && score == 8) c.OffenseSpecialPlatoons[i] = 3;
    }
  }

  // 5. Options.
  c.MotionPct = 5;
  c.PlayFakePct = 10;
  c.ShotgunPct = 10;
  c.TrickPlayPct = 1;
  c.RunCounterPct = 5;
  c.RunWeakPct = 25;
}

void BuildDefaultDefenseProgram(SlotState& ts, int slot) {
  CoachProgramRecord& c = ts.CoachPrograms[slot];
  const int baseYear = ts.SlotTeams[slot].BaseYear;

  // 1. Blitz base: the sacks of everyone but the down linemen.
  long long blitzBase = 0;
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    const positions::CodeSet code = positions::CodeOfField(ts.Players(slot, p).DefensePosition);
    if (!positions::In(code, positions::Codes({"DL", "DE", "DT"}))) blitzBase += ts.PlayerStats(StatKind::RealLife, slot, p).Sacks;
  }
  if (blitzBase < 1) blitzBase = 1;

  // 2. Options of every situation; held as whole numbers until they are limited in step 7.
  long long man[kSituations], vary[kSituations], slant[kSituations], blitz1[kSituations], blitz2[kSituations],
      blitz3[kSituations], key[kSituations], dbl[kSituations];
  for (int s = 0; s < kSituations; ++s) {
    const int t = (s / 3) % 5;
    man[s] = 50;
    vary[s] = (t == 0 || t == 4) ? 25 : 20;
    slant[s] = 10;
    blitz1[s] = blitzBase;
    blitz2[s] = RoundHalfEven(static_cast<double>(blitzBase) * 0.4);
    blitz3[s] = RoundHalfEven(static_cast<double>(blitzBase) * 0.1);
    key[s] = 35;
    dbl[s] = 35;
  }

  // 3.
  c.DefensePlayWeights.fill(0);
  // The spare block is not edited; clearing it keeps a rebuilt program valid.
  c.SpareSituationBlock.fill(0);

  // 4. Older eras ran more.
  const int era = EraBonus(baseYear);

  // 5. The 45 situations, in the offence builder's order.
  for (int d = 0; d <= 2; ++d) {
    for (int t = 0; t <= 4; ++t) {
      for (int z = 0; z <= 2; ++z) {
        const int s = SituationIndexOf(d, t, z);
        // 5.1 Run guess and platoon.
        int guess = kRunGuess[d][t].guess;
        int platoon = kRunGuess[d][t].platoon;
        if (z == 2 && d <= 1 && t == 0) platoon = 10;  // Run 1 or Run 2
        if (z == 1) guess += 5;
        if (z == 2) guess += 15;
        guess = std::clamp(guess + era, 0, 100);
        // 5.2 Before 1976 everyone lines up in Basic 1.
        c.DefensePlatoons[s] = baseYear < 1976 ? Byte{0} : static_cast<Byte>(platoon);
        // 5.3 Basic.
        double basic = 40 + 5 * d;
        if (z == 1) basic *= 0.9;
        if (z == 2) basic *= 0.7;
        if (d == 0 && (t == 0 || t == 1 || t == 4)) basic *= 0.6;
        if (d == 1 && (t == 0 || t == 4)) basic *= 0.5;
        if (d == 2 && (t == 0 || t == 3 || t == 4)) basic *= 0.4;
        if (basic < 5) basic = 5;
        c.DefensePlayWeights[45 * kBasic + s] = CellValue(RoundHalfEven(basic));
        // 5.4 Run and Pass.
        const long long run = t == 4 ? 0 : RoundHalfEven((15.0 + era) * guess / 100);
        const long long pass = t == 0 ? 0 : RoundHalfEven((30.0 - era) * (100 - guess) / 100);
        c.DefensePlayWeights[45 * kRun + s] = CellValue(run);
        c.DefensePlayWeights[45 * kPass + s] = CellValue(pass);
        // 5.5 Prevent on long second and third downs away from the goal.
        long long prevent = 0;
        if (z <= 1 && t == 4) {
          if (d == 1) prevent = RoundHalfEven(static_cast<double>(pass) * 0.2);
          if (d == 2) prevent = RoundHalfEven(static_cast<double>(pass) * 0.3);
        }
        prevent = std::min<long long>(prevent, 50) * 2;
        c.DefensePlayWeights[45 * kPrevent + s] = CellValue(prevent);
        // 5.6 Goal Line.
        const int goalLine = (z >= 1 && t <= 2) ? kGoalLineWeight[z - 1][d][t] : 0;
        c.DefensePlayWeights[45 * kGoalLine + s] = CellValue(goalLine);
        // 5.7 Blitz more on passing downs, less when the run is coming.
        double blitzFactor = 1;
        if (guess < 5)
          blitzFactor = 2;
        else if (guess < 15)
          blitzFactor = 1.4;
        else if (guess < 25)
          blitzFactor = 1.1;
        else if (guess > 80)
          blitzFactor = 0.05;
        else if (guess > 70)
          blitzFactor = 0.15;
        else if (guess > 60)
          blitzFactor = 0.3;
        if (blitzFactor != 1) {
          blitz1[s] = RoundHalfEven(static_cast<double>(blitz1[s]) * blitzFactor);
          blitz2[s] = RoundHalfEven(static_cast<double>(blitz2[s]) * blitzFactor);
          blitz3[s] = RoundHalfEven(static_cast<double>(blitz3[s]) * blitzFactor);
        }
        // 5.8 Key the runners when the run is coming.
        double keyFactor = 1;
        if (guess > 90)
          keyFactor = 2.5;
        else if (guess > 80)
          keyFactor = 2;
        else if (guess > 70)
          keyFactor = 1.5;
        else if (guess < 10)
          keyFactor = 0.2;
        else if (guess < 25)
          keyFactor = 0.5;
        if (keyFactor != 1) key[s] = RoundHalfEven(static_cast<double>(key[s]) * keyFactor);
        // 5.9 Double the receivers when the pass is coming.
        double doubleFactor = 1;
        if (guess > 80)
          doubleFactor = 0.2;
        else if (guess > 70)
          doubleFactor = 0.4;
        else if (guess > 60)
          doubleFactor = 0.6;
        else if (guess < 10)
          doubleFactor = 2;
        else if (guess < 25)
          doubleFactor = 1.5;
        if (doubleFactor != 1) dbl[s] = RoundHalfEven(static_cast<double>(dbl[s]) * doubleFactor);
      }
    }
  }

  // 6. Special adjustments.
  for (int time = 0; time <= 6; ++time) {
    for (int score = 0; score <= 8; ++score) {
      const int i = SpecialIndexOf(time, score);
      const int play = kSpecialPlays[time][score];
      c.DefenseSpecialPlays[i] = static_cast<Byte>(play);
      c.DefenseSpecialPlatoons[i] = baseYear < 1973 ? Byte{0} : DefenseSpecialPlatoon(play);
      // Far behind in the last six minutes the offence must throw: Nickel/Quarter.
      if (time >= 4 && score == 4) c.DefenseSpecialPlatoons[i] = 10;
    }
  }

  // 7. Options are percentages.
  auto percent = [](long long v) { return static_cast<Byte>(std::clamp<long long>(v, 0, 100)); };
  for (int s = 0; s < kSituations; ++s) {
    c.ManCoveragePct[s] = percent(man[s]);
    c.VaryDepthPct[s] = percent(vary[s]);
    c.LineSlantPct[s] = percent(slant[s]);
    c.Blitz1Pct[s] = percent(blitz1[s]);
    c.Blitz2Pct[s] = percent(blitz2[s]);
    c.Blitz3Pct[s] = percent(blitz3[s]);
    c.KeyRunnerPct[s] = percent(key[s]);
    c.DoubleReceiverPct[s] = percent(dbl[s]);
  }
}

}  // namespace tolvane
