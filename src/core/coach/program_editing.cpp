/*
 * Backs an editor of coach programs: it supplies the texts for the choices and hands out
 * references to the bytes of a CoachProgramRecord, so that the caller changes the record in place.
 * Nearly everything is split by ProgramSide, and a position in a label list ties in with the index
 * the accessors take, so list order and accessor order have to change together. The accessors
 * check no ranges and do no clamping; a caller must pass valid indexes. Bulk edits go through the
 * same accessors, while the half copy works on whole fields.
 */
#include "core/coach/program_editing.hpp"

#include <algorithm>

namespace tolvane {

namespace {

using Labels = std::vector<std::string_view>;

// Whole percentage of part in total, rounded up at a half.
int RoundedShare(int part, int total) { return (200 * part + total) / (2 * total); }

// The defence's eight option blocks in the editor's order.
Arr<Byte, 0, 44>& DefenseOptionBlock(CoachProgramRecord& c, int option) {
  // Options count from 1 here, one more than their position in the defence's OptionLabels: "Man
  // Coverage" is label 0 and option 1. Any number outside 1-7 lands on DoubleReceiverPct instead
  // of failing.
  switch (option) {
    case 1: return c.ManCoveragePct;
    case 2: return c.VaryDepthPct;
    case 3: return c.LineSlantPct;
    case 4: return c.Blitz1Pct;
    case 5: return c.Blitz2Pct;
    case 6: return c.Blitz3Pct;
    case 7: return c.KeyRunnerPct;
    default: return c.DoubleReceiverPct;
  }
}

}  // namespace

Labels DownClassLabels() { return {"1st down", "2nd down", "3rd down"}; }

Labels ToGoClassLabels() {
  return {"0-1 yards to go", "2-4 yards to go", "5-8 yards to go", "9-13 yards to go", "14+ yards to go"};
}

// Both sides name the same three zones in the same order, seen from opposite ends: zone 1 is "opp
// 29 to opp 10" to the offence and "own 29 to own 10" to the defence.
Labels FieldZoneLabels(ProgramSide side) {
  if (side == ProgramSide::Offense) return {"own 1 to opp 30", "opp 29 to opp 10", "opp 9 to goal"};
  return {"opp 1 to own 30", "own 29 to own 10", "own 9 to goal"};
}

Labels TimeClassLabels() {
  return {"1st half",           "1st half,under 3 min", "3rd Quarter",        "4th Quarter",
          "4th Qtr,under 6 min", "4th Qtr,under 3 min",  "4th Qtr,under 1 min"};
}

// The lists mirror each other so that one class number means one score for both sides: class 1 is
// the offence behind by 1-3, hence the defence ahead by 1-3.
Labels ScoreClassLabels(ProgramSide side) {
  if (side == ProgramSide::Offense)
    return {"Tied",      "Behind 1-3", "Behind 4-7", "Behind 8-14", "Behind 15+",
            "Ahead 1-3", "Ahead 4-7",  "Ahead 8-14", "Ahead 15+"};
  return {"Tied",       "Ahead 1-3",  "Ahead 4-7",   "Ahead 8-14", "Ahead 15+",
          "Behind 1-3", "Behind 4-7", "Behind 8-14", "Behind 15+"};
}

// Cut from a fresh copy of the special list, so every name sits one position lower here: "Basic 1"
// is 0, against 1 in SpecialPlatoonLabels. A position from one list needs shifting by one before
// use with the other.
Labels PlatoonLabels(ProgramSide side) {
  Labels l = SpecialPlatoonLabels(side);
  l.erase(l.begin());  // the per-situation codes have no "No change"
  return l;
}

Labels SpecialPlatoonLabels(ProgramSide side) {
  if (side == ProgramSide::Offense)
    return {"No change",         "Basic 1",           "Basic 2",           "Basic 3",          "Pass 1",
            "Pass 2",            "Run 1",             "Run 2",             "Pass 1 or Pass 2", "Run 1 or Run 2",
            "Basic 1 or Pass 1", "Basic 1 or Pass 2", "Basic 1 or Run 1", "Basic 1 or Run 2"};
  return {"No change",         "Basic 1",          "Basic 2",        "Nickel",
          "Dime",              "Quarter",          "Run 1",          "Run 2",
          "Dime/Nickel",       "Dime/Nickel/Quarter", "Nickel/Quarter", "Run 1 or Run 2",
          "Basic 1 or Nickel", "Basic 1 or Dime",  "Basic 1 or Run 1", "Basic 1 or Run 2"};
}

Labels SpecialPlayLabels(ProgramSide side) {
  if (side == ProgramSide::Offense)
    return {"No change",     "Run 10% more",  "Run 20% more", "Run 30% more", "Pass 10% more",
            "Pass 20% more", "Pass 30% more", "Run 100%",     "Run 90%",      "Run 80%",
            "Pass 100%",     "Pass 90%",      "Pass 80%"};
  return {"No change",           "Guess Run 10% more",  "Guess Run 20% more", "Guess Run 30% more",
          "Guess Pass 10% more", "Guess Pass 20% more", "Guess Pass 30% more", "Guess Run 100%",
          "Guess Run 90%",       "Guess Run 80%",       "Guess Pass 100%",    "Guess Pass 90%",
          "Guess Pass 80%"};
}

// ShareOfWeights relies on this offence order: the first three plays count as runs, the other
// five, from "Screen" on, as passes.
Labels PlayLabels(ProgramSide side) {
  if (side == ProgramSide::Offense) return {"Draw", "Inside", "Outside", "Screen", "Short", "Medium", "Long", "Bomb"};
  return {"Basic", "Run", "Pass", "Prevent", "Goal Line"};
}

Labels OptionLabels(ProgramSide side) {
  if (side == ProgramSide::Offense)
    return {"Motion", "Play Action", "Shotgun", "Trick Plays", "Run Counter", "Run Weak"};
  return {"Man Coverage", "Vary Depth", "Line Slants", "Blitz 1", "Blitz 2", "Blitz 3", "Key Runners", "Dbl Receivers"};
}

int PlayCount(ProgramSide side) { return side == ProgramSide::Offense ? kOffensePlays : kDefensePlays; }

int PlayWeightLimit(ProgramSide side) { return side == ProgramSide::Offense ? 50 : 100; }

Byte& PlayWeight(CoachProgramRecord& c, ProgramSide side, int play, int situation) {
  // The weights lie play by play, with all situations of one play side by side; both indexes start
  // at 0.
  const int at = play * kSituations + situation;
  return side == ProgramSide::Offense ? c.OffensePlayWeights[at] : c.DefensePlayWeights[at];
}

Byte& SituationPlatoon(CoachProgramRecord& c, ProgramSide side, int situation) {
  return side == ProgramSide::Offense ? c.OffensePlatoons[situation] : c.DefensePlatoons[situation];
}

Byte& SpecialPlatoon(CoachProgramRecord& c, ProgramSide side, int special) {
  return side == ProgramSide::Offense ? c.OffenseSpecialPlatoons[special] : c.DefenseSpecialPlatoons[special];
}

Byte& SpecialPlay(CoachProgramRecord& c, ProgramSide side, int special) {
  return side == ProgramSide::Offense ? c.OffenseSpecialPlays[special] : c.DefenseSpecialPlays[special];
}

// Takes options from 0, in the order of the offence's OptionLabels. There is no situation argument
// because an offence option is a single byte for the whole program, unlike the defence's.
Byte& OffenseOption(CoachProgramRecord& c, int option) {
  switch (option) {
    case 0: return c.MotionPct;
    case 1: return c.PlayFakePct;
    case 2: return c.ShotgunPct;
    case 3: return c.TrickPlayPct;
    case 4: return c.RunCounterPct;
    default: return c.RunWeakPct;
  }
}

Byte& DefenseOption(CoachProgramRecord& c, int option, int situation) {
  return DefenseOptionBlock(c, option)[situation];
}

// Offence shares are cut down and defence shares rounded at a half: a weight of 2 in a total of 3
// gives 66 for the offence and 67 for the defence, (400 + 3) / 6. The percentages therefore need
// not add up to 100.
WeightShares ShareOfWeights(ProgramSide side, const std::vector<int>& weights) {
  int total = 0;
  for (int w : weights) total += w;
  // Keeps the divisions below from dividing by zero; weights that are all 0 give shares of 0.
  total = std::max(total, 1);
  WeightShares shares;
  for (int w : weights)
    shares.percents.push_back(side == ProgramSide::Offense ? 100 * w / total : RoundedShare(w, total));
  // The size check guards the fixed indexes below; with another number of weights, run and pass
  // keep their initial values.
  if (side == ProgramSide::Offense && weights.size() == kOffensePlays) {
    const int runs = weights[0] + weights[1] + weights[2];
    const int passes = weights[3] + weights[4] + weights[5] + weights[6] + weights[7];
    // Run and pass are rounded separately from the sums, not added from the cut shares, and can
    // reach 101 together: 1 run against 7 passes gives 13 and 88.
    shares.run = RoundedShare(runs, total);
    shares.pass = RoundedShare(passes, total);
  }
  return shares;
}

void AdjustAllSituations(CoachProgramRecord& c, ProgramSide side, int item, int step) {
  const int items = side == ProgramSide::Offense ? kOffenseGlobalItems : kDefenseGlobalItems;
  // Items count from 1, plays first and then options; a number outside the side's range changes
  // nothing.
  if (item < 1 || item > items) return;
  for (int s = 0; s < kSituations; ++s) {
    // A play item drops by one to reach the play index from 0, while the first item after the
    // defence's plays becomes option 1. The second branch reads defence options whatever the side,
    // so kOffenseGlobalItems must not exceed kOffensePlays.
    Byte& value = item <= PlayCount(side) ? PlayWeight(c, side, item - 1, s) : DefenseOption(c, item - kDefensePlays, s);
    // The sum is an int, so a step below 0 is caught before it could wrap in the byte: 3 with a
    // step of -5 becomes 0. Stepping back by 5 then gives 5, not 3.
    value = static_cast<Byte>(std::clamp(value + step, 0, 100));
  }
}

// Leaves the other side's half of `to` as it was. A field added to the record must be listed under
// its side here, or the copy silently keeps the old value.
void CopyProgramHalf(const CoachProgramRecord& from, CoachProgramRecord& to, ProgramSide side) {
  if (side == ProgramSide::Offense) {
    to.OffensePlayWeights = from.OffensePlayWeights;
    to.OffensePlatoons = from.OffensePlatoons;
    to.OffenseSpecialPlatoons = from.OffenseSpecialPlatoons;
    to.OffenseSpecialPlays = from.OffenseSpecialPlays;
    to.MotionPct = from.MotionPct;
    to.PlayFakePct = from.PlayFakePct;
    to.ShotgunPct = from.ShotgunPct;
    to.TrickPlayPct = from.TrickPlayPct;
    to.RunCounterPct = from.RunCounterPct;
    to.RunWeakPct = from.RunWeakPct;
    return;
  }
  to.DefensePlayWeights = from.DefensePlayWeights;
  to.SpareSituationBlock = from.SpareSituationBlock;
  to.DefensePlatoons = from.DefensePlatoons;
  to.DefenseSpecialPlatoons = from.DefenseSpecialPlatoons;
  to.DefenseSpecialPlays = from.DefenseSpecialPlays;
  to.ManCoveragePct = from.ManCoveragePct;
  to.Blitz1Pct = from.Blitz1Pct;
  to.Blitz2Pct = from.Blitz2Pct;
  to.Blitz3Pct = from.Blitz3Pct;
  to.LineSlantPct = from.LineSlantPct;
  to.VaryDepthPct = from.VaryDepthPct;
  to.KeyRunnerPct = from.KeyRunnerPct;
  to.DoubleReceiverPct = from.DoubleReceiverPct;
}

}  // namespace tolvane
