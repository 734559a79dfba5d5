/*
 * Chooses the defence's platoon, play and coverage for one down and writes them straight into the
 * game state. CallDefensePlay checks the slots and starts a DefenseCall, whose Run looks up the
 * coach program's platoon and play for the situation and then sends them through a chain of rules
 * on down, score, clock and the offence's backs. The rules share the platoon number, the call and
 * the work record, and a later rule may overrule an earlier one, so their order decides the
 * outcome. Many of them draw random numbers, so a rule moved or dropped also shifts the draws
 * after it.
 */
#include "core/coach/defense_calls.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/coach/call_support.hpp"
#include "core/coach/defense_platoons.hpp"
#include "core/data/coach_program.hpp"
#include "core/coach/defense_options.hpp"
#include "core/coach/player_codes.hpp"
#include "core/coach/situation_tables.hpp"
#include "core/data/numbers.hpp"

namespace tolvane {

using coach::DrawAbove;
using coach::DrawAtLeast;
using coach::DrawAtMost;
using coach::DrawBelow;
using coach::LineOf;
using coach::PlayerOf;

namespace {

// The defence's line-ups (core/coach/defense_platoons.hpp).
using enum coach::DefensePlatoon;

// Defensive plays of the coach program's weights.
enum DefensePlay { kBasicPlay = 0, kRunPlay = 1, kPassPlay = 2, kPreventPlay = 3, kGoalLinePlay = 4 };

// One call in the making. It holds references into Game, so each step changes the game at once and
// nothing is rolled back; the object must not outlive the Game it was built on.
class DefenseCall {
 public:
  // Looks up the coach program by DefenseSlot right here, so that slot must be in range before
  // construction.
  DefenseCall(Game& state, Random& rng)
      : state_(state), rng_(rng), sit_(state.situation), calls_(state.calls),
        program_(state.teamSlots.CoachPrograms[state.situation.DefenseSlot]) {}

  void Run();

 private:
  int rnd(long n) { return static_cast<int>(rng_.RandomNumber(n)); }
  DefensivePlay& call() { return calls_.DefenseCall; }
  bool Is(DefensivePlay play) const { return calls_.DefenseCall == play; }
  // A reference to the stored line-up number: assigning to it, or to a local `int& p` taken from
  // it, changes the platoon itself.
  int& platoon() { return sit_.DefenseLineupNumber; }
  // In 1972 itself both this and After1972 are false, so the rules of neither era apply.
  bool Before1972() const { return work_.defenseYear < 1972; }
  bool After1972() const { return work_.defenseYear > 1972; }
  // One percentage for each of the 45 situations. It can be read only after
  // SetDefenseSituationClasses has set situationIndex.
  int Pct(const Arr<Byte, 0, 44>& block) const { return block[work_.situationIndex]; }

  void SetUp();
  void SituationPlatoon();
  void ModernTendencies();
  void ReceiversOnTheField();
  void SpecialPlatoon();
  void DrawPlay();
  void ByDown();
  void ReadTheOffense();
  void EndOfGame();
  void GoalLine();
  void ScoreAgainstCall();
  void PlatoonAgainstCall();
  void NoBackInTheBackfield();
  void OneBackInTheBackfield();
  void Lopsided();
  void KeepLegal();

  Game& state_;
  Random& rng_;
  Situation& sit_;
  Calls& calls_;
  const CoachProgramRecord& program_;
  DefenseCallWork work_;
  // Working weights of DrawPlay, which fills them anew before reading them.
  double wBasic_ = 0, wRun_ = 0, wPass_ = 0, wPrevent_ = 0, wGoal_ = 0;
};

// Gathers the figures that the later steps read, so it has to run before them.
void DefenseCall::SetUp() {
  const int off = sit_.OffenseSlot;
  const int def = sit_.DefenseSlot;
  // The offence's places 1..5 as OffensePlayerAt reads them, a platoon's places lying
  // kLineups apart; the slots were checked on the way in, and an empty place is nobody.
  const SlotState& ts = state_.teamSlots;
  const int lineup = sit_.OffenseLineupNumber;
  // A line-up number out of range is read as line-up 1.
  const Byte* places = &ts.OffenseLineups(lineup < 1 || lineup > kLineups ? 1 : lineup, 1, off);
  // Counted rather than branched on: who stands where changes from platoon to platoon. An
  // empty place reads the first player's code and counts for nobody.
  int receivers = 0;
  for (int place = 0; place < 5; ++place) {
    const int player = places[place * kLineups];
    const bool someone = player >= 1 && player <= kMaxPlayers;
    const bool receiver = coach::In(ts.PositionCodes(off, someone ? player : 1).offense, coach::Codes({"WR", "TE-WR"}));
    receivers += static_cast<int>(someone & receiver);
  }
  state_.flow.WideReceiverCount = receivers;
  // 901 marks a quarter where the clock does not matter yet: it is above the limits the late-game
  // rules compare with. Quarters after the fourth count as late too.
  sit_.GameSecondsLeft = sit_.Quarter >= 4 ? sit_.QuarterClock : 901;
  state_.flow.HalfSecondsLeft = sit_.Quarter == 2 ? sit_.QuarterClock : 901;
  // Positive when the defence leads. The rules below all read it from that side.
  sit_.ScoreMargin = sit_.ScoreBySlot[def] - sit_.ScoreBySlot[off];
  // Must be taken before any step touches the platoon: the redraw checks and the hurry-up both go
  // back to it.
  work_.previousPlatoon = platoon();
  work_.defenseYear = coach::SeasonYear(state_, def);
  work_.offenseYear = coach::SeasonYear(state_, off);
  const TeamMiscRecord& offense = state_.teamSlots.TeamMiscs[off];
  // The 4 here and the 2 below act as two runs and two passes already played. They avoid a
  // division by zero and start the share at one half: 6 passes and 4 runs give 8 / 14, about 0.57.
  work_.offensePlays = offense.RunPlays[StatKind::Game] + offense.PassPlays[StatKind::Game] + 4;
  work_.passShare = static_cast<double>(offense.PassPlays[StatKind::Game] + 2) / work_.offensePlays;
  state_.lastPlay.SecondDoubleChosen = false;
}

// Codes 0 to 6 are the platoon number less one, 7 to 10 draw within a group, and 11 to 14 give
// Basic 1 or the named alternative with equal chance. Anything higher is Basic 1.
void DefenseCall::SituationPlatoon() {
  const int code = program_.DefensePlatoons[work_.situationIndex];
  int& p = platoon();
  if (code <= 6) {
    p = code + 1;
  } else if (code == 7) {
    p = rnd(2) + 2;  // Nickel or Dime
  } else if (code == 8) {
    p = rnd(3) + 2;  // Nickel, Dime or Quarter
  } else if (code == 9) {
    p = rnd(2) + 3;  // Dime or Quarter
  } else if (code == 10) {
    p = rnd(2) + 5;  // Run 1 or Run 2
  } else if (code <= 14) {
    static const int kAlternative[] = {kNickel, kDime, kRun1, kRun2};
    p = kBasic1;
    if (rnd(2) == 1) p = kAlternative[code - 11];
  } else {
    p = kBasic1;
  }
}

void DefenseCall::ModernTendencies() {
  // More than 10 counted plays means at least 7 real ones, because of the 4 added in SetUp.
  if (!After1972() || work_.offensePlays <= 10) return;
  const double share = work_.passShare;
  int& p = platoon();
  if (share > 0.85 && (p == kBasic1 || p == kBasic2)) p = kNickel;
  // The basic and pass platoons are numbered up to Quarter and the run platoons above it, so this
  // moves everything that is not yet a run platoon.
  if (share < 0.15 && p <= kQuarter) p = kRun1;
  // With more than 26 real plays behind it, the share is believed at a milder limit.
  if (work_.offensePlays > 30 && share < 0.25 && p <= kQuarter) p = kRun1;
}

// Fits the platoon to the number of receivers: fewer than two rule out most pass platoons, more
// than two rule out the run platoons, and exactly two leave it as it is.
void DefenseCall::ReceiversOnTheField() {
  int& p = platoon();
  const int toGo = sit_.YardsToGo;
  switch (state_.flow.WideReceiverCount) {
    case 0:
      if (IsPassPlatoon(p)) p = kBasic1;
      // The fewer yards to go, the likelier the run platoon. With 10 to go the first draw must be
      // above 3, seven chances in ten, and the second halves that to 35 in 100.
      if (Before1972() && DrawAbove(rng_, 10, toGo - 7) && rnd(2) == 1) p = kRun1;
      break;
    case 1:
      if (p == kNickel || p == kDime) p = kBasic1;
      // The Quarter is given up only half the time, unlike the Nickel and Dime.
      if (p == kQuarter && rnd(2) == 1) p = kBasic1;
      if (Before1972() && DrawAbove(rng_, 10, toGo - 5) && rnd(2) == 1) p = kRun1;
      break;
    case 2:
      break;
    case 3:
      if (IsRunPlatoon(p)) p = kBasic1;
      if (Before1972()) {
        // Here distance works the other way: with 10 to go the draw must be below 7, six chances
        // in ten, before the even draw for the Nickel.
        if (DrawBelow(rng_, 10, toGo - 3) && rnd(2) == 1) p = kNickel;
        if (DrawBelow(rng_, 10, toGo - 7) && rnd(2) == 1) p = kNickel;
      }
      break;
    default:  // four or five receivers
      if (IsRunPlatoon(p)) p = kNickel;
      if (rnd(2) == 1) p = kNickel;
      // Six times in seven this replaces the choice above with Nickel, Dime or Quarter in equal
      // parts.
      if (Before1972() && DrawBelow(rng_, 10, toGo - 3) && rnd(7) < 7) p = rnd(3) + 2;
      break;
  }
}

// Replaces the platoon according to time and score. Codes 1 to 7 are the platoon number itself,
// not one less as in SituationPlatoon, and 0 or a code above 15 keeps what is there.
void DefenseCall::SpecialPlatoon() {
  const int code = program_.DefenseSpecialPlatoons[work_.specialIndex];
  int& p = platoon();
  if (code >= 1 && code <= 7) {
    p = code;
  } else if (code == 8 || code == 10) {
    p = kNickel;
    if (rnd(2) == 1) p = kDime;
  } else if (code == 9) {
    // Nickel comes out six times in nine, Dime twice and Quarter once.
    p = kNickel;
    if (rnd(3) == 1) {
      p = kDime;
      if (rnd(3) == 1) p = kQuarter;
    }
  } else if (code == 11) {
    p = rnd(2) + 5;
  } else if (code >= 12 && code <= 15) {
    static const int kAlternative[] = {kNickel, kDime, kRun1, kRun2};
    p = kBasic1;
    // The alternatives start at code 12 here, one later than in SituationPlatoon.
    if (rnd(2) == 1) p = kAlternative[code - 12];
  }
}

// Draws one of five plays by weight, after the program's guess for time and score has shifted the
// weights.
void DefenseCall::DrawPlay() {
  const int s = work_.situationIndex;
  const Arr<Byte, 0, 224>& weights = program_.DefensePlayWeights;
  // The table is five blocks of 45 situations, one block per play, which fills its indices 0 to
  // 224.
  wBasic_ = weights[kBasicPlay * 45 + s];
  wRun_ = weights[kRunPlay * 45 + s];
  wPass_ = weights[kPassPlay * 45 + s];
  wPrevent_ = weights[kPreventPlay * 45 + s];
  wGoal_ = weights[kGoalLinePlay * 45 + s];
  // Taken before the adjustments, so they scale with the program's own weights.
  const double total = wBasic_ + wRun_ + wPass_ + wPrevent_ + wGoal_;

  // 11. The program's guess for the time and score.
  const int special = program_.DefenseSpecialPlays[work_.specialIndex];
  switch (special) {
    // With a total of 100, code 2 adds 22 to the run weight.
    case 1: case 2: case 3: wRun_ += 0.11 * special * total; break;
    case 4: case 5: case 6: wPass_ += 0.11 * (special - 3) * total; break;
    case 7:
      // Only run and goal line stay possible. The added 1 leaves something to draw even if both
      // weights were 0.
      wBasic_ = wPass_ = wPrevent_ = 0;
      wRun_ += 1;
      break;
    case 8: case 9: {
      // Makes the run the likely choice. With a total of 100 and a run weight of 20 it adds 100 *
      // 120 / (0.9 * 21), about 635; the cap below cuts that to 300, against 80 for the other
      // plays. The + 1 prevents a division by zero.
      const double k = special == 8 ? 0.9 : 0.8;
      wRun_ += total * (total + wRun_) / (k * (wRun_ + 1));
      break;
    }
    case 10:
      wBasic_ = wRun_ = 0;
      wPass_ += 1;
      break;
    case 11: case 12: {
      const double k = special == 11 ? 0.9 : 0.8;
      wPass_ += total * (total + wPass_) / (k * (wPass_ + 1));
      break;
    }
    default: break;
  }
  wRun_ = std::min(wRun_, 300.0);
  wPass_ = std::min(wPass_, 300.0);

  // 12. The drawn number falls in the first running sum that rounds to it or above; the
  // sums below the last are compared without rounding them.
  const long long sumGoal = RoundHalfEven(wBasic_ + wRun_ + wPass_ + wPrevent_ + wGoal_);
  // With weights 40, 30, 20, 5 and 5 a number up to 40 means Basic, up to 70 Run, up to 90 Pass,
  // up to 95 Prevent and up to 100 GoalLine.
  const long long n = rng_.RandomNumber(static_cast<long>(sumGoal));
  const auto reaches = [n](double sum) { return coach::RoundsToAtLeast(sum, static_cast<int>(n)); };
  const int m = sit_.ScoreMargin;
  const int left = sit_.GameSecondsLeft;
  if (reaches(wBasic_)) {
    call() = DefensivePlay::Basic;
    // A basic call is split evenly into Basic, Double and Key, and then the program's percentages
    // may override that. Double is tested after Key, so it wins when both succeed.
    const int d = rnd(3);
    if (d == 1) call() = DefensivePlay::Double;
    if (d == 2) call() = DefensivePlay::Key;
    if (DrawBelow(rng_, 100, Pct(program_.KeyRunnerPct))) call() = DefensivePlay::Key;
    if (DrawBelow(rng_, 100, Pct(program_.DoubleReceiverPct))) call() = DefensivePlay::Double;
    // Behind with under four minutes left, the defence does not spend men on doubling a receiver.
    if (Is(DefensivePlay::Double) && m < 0 && left < 240) call() = DefensivePlay::Basic;
    if (Is(DefensivePlay::Key)) {
      const int toGo = sit_.YardsToGo;
      // Keying on a runner is dropped where a run is unlikely: first and 14, second and 11, or 7
      // yards and more on later downs.
      const bool longForDown = sit_.Down == 1 ? toGo > 13 : sit_.Down == 2 ? toGo > 10 : toGo > 6;
      if (longForDown || (sit_.Quarter == 4 && m < -8)) call() = DefensivePlay::Basic;
    }
  } else if (reaches(wBasic_ + wRun_)) {
    call() = DefensivePlay::Run;
  } else if (reaches(wBasic_ + wRun_ + wPass_)) {
    call() = DefensivePlay::Pass;
    if (m < 0 && left < 120) call() = DefensivePlay::Basic;
  } else if (reaches(wBasic_ + wRun_ + wPass_ + wPrevent_)) {
    call() = DefensivePlay::Prevent;
    // Replaces the man coverage that Run may have drawn, and stays zone even if the next lines
    // turn the call into Pass or Basic.
    calls_.CoverageType = Coverage::Zone;
    if (sit_.YardsToGo < 11) call() = DefensivePlay::Pass;
    if (m < 0 && left < 120) call() = DefensivePlay::Basic;
  } else if (n <= sumGoal) {
    call() = DefensivePlay::GoalLine;
  } else {
    call() = DefensivePlay::Basic;
  }
}

// Adjusts the call to distance first and then, once at least 7 real plays are counted, to how
// often this offence passes. A middling share changes nothing; the further it leans, the more
// readily the matching defence is called.
void DefenseCall::ByDown() {
  const int toGo = sit_.YardsToGo;
  const double p = work_.passShare;
  const bool counts = work_.offensePlays > 10;
  if (sit_.Down == 1) {
    if (toGo > 19) call() = DefensivePlay::Pass;
    // With 1 yard to go the first test is sure, with 2 it is even, and beyond that it fails; then
    // one time in four the run defence is called.
    if (DrawAtLeast(rng_, 2, toGo) && rnd(4) == 1) call() = DefensivePlay::Run;
    if (!counts) return;
    if (p > 0.85) {
      if (toGo > 7 && rnd(10) < 10) call() = DefensivePlay::Pass;
    } else if (p > 0.75) {
      if (toGo > 7 && rnd(10) < 8) call() = DefensivePlay::Pass;
    } else if (p >= 0.51) {
      // a balanced offence: nothing to guess
    } else if (p >= 0.35) {
      // The first draw can succeed only up to 8 yards to go: with 6 to go it needs 3 or more out
      // of 5. The bands below keep this test and raise just the second chance.
      if (DrawAtLeast(rng_, 5, toGo - 3) && rnd(10) < 4) call() = DefensivePlay::Run;
    } else if (p >= 0.25) {
      if (DrawAtLeast(rng_, 5, toGo - 3) && rnd(10) < 6) call() = DefensivePlay::Run;
    } else {
      if (DrawAtLeast(rng_, 5, toGo - 3) && rnd(10) < 7) call() = DefensivePlay::Run;
    }
  } else if (sit_.Down == 2) {
    // Begins at 11 yards to go with one chance in five and is certain from 15.
    if (DrawAtMost(rng_, 5, toGo - 10)) call() = DefensivePlay::Pass;
    if (DrawAtLeast(rng_, 2, toGo) && rnd(4) < 2) call() = DefensivePlay::Run;
    if (!counts) return;
    if (p > 0.85) {
      // Even at 5 yards to go and certain from 6. The next band needs one yard more.
      if (DrawBelow(rng_, 2, toGo - 3)) call() = DefensivePlay::Pass;
    } else if (p > 0.75) {
      if (DrawBelow(rng_, 2, toGo - 4)) call() = DefensivePlay::Pass;
    } else if (p >= 0.45) {
    } else if (p >= 0.35) {
      // Certain up to 2 yards to go, even at 3 and never beyond. Each lower band stretches this by
      // a yard, as an offence that seldom passes may run from further out.
      if (DrawAbove(rng_, 2, toGo - 2)) call() = DefensivePlay::Run;
    } else if (p >= 0.25) {
      if (DrawAbove(rng_, 2, toGo - 3)) call() = DefensivePlay::Run;
    } else {
      if (DrawAbove(rng_, 2, toGo - 4)) call() = DefensivePlay::Run;
    }
  } else {
    if (DrawAtLeast(rng_, 2, toGo) && rnd(3) < 2) call() = DefensivePlay::Run;
    // One chance in four at 4 yards to go, certain from 7.
    if (DrawAtMost(rng_, 4, toGo - 3)) call() = DefensivePlay::Pass;
    if (!counts) return;
    if (p > 0.85) {
      if (DrawBelow(rng_, 2, toGo - 2)) call() = DefensivePlay::Pass;
    } else if (p > 0.75) {
      if (DrawBelow(rng_, 2, toGo - 3)) call() = DefensivePlay::Pass;
    } else if (p >= 0.45) {
    } else if (p >= 0.35) {
      // The same ladder as on second down, a yard shorter: certain at 1 yard to go and even at 2.
      if (DrawAbove(rng_, 2, toGo - 1)) call() = DefensivePlay::Run;
    } else if (p >= 0.25) {
      if (DrawAbove(rng_, 2, toGo - 2)) call() = DefensivePlay::Run;
    } else {
      if (DrawAbove(rng_, 2, toGo - 3)) call() = DefensivePlay::Run;
    }
  }
}

void DefenseCall::ReadTheOffense() {
  // The last 500 seconds of the game are left to the rules on score and clock. Earlier quarters
  // pass, as their clock reads 901.
  if (sit_.GameSecondsLeft <= 500) return;
  const int downDistance = sit_.Down * sit_.YardsToGo;
  int& p = platoon();
  // PlayKind must already be set. Down times distance judges the situation: third and 3 makes 9,
  // short enough for kind 1 to be answered with the run defence one time in five, while third and
  // 11 makes 33, long enough for the answer to kind 2.
  if (downDistance < 10 && calls_.PlayKind == 1 && rnd(5) == 1) {
    call() = DefensivePlay::Run;
    if (p <= kQuarter) p = kBasic1;
  }
  if (downDistance > 30 && calls_.PlayKind == 2 && rnd(5) == 1) {
    if (!Is(DefensivePlay::Pass) && !Is(DefensivePlay::Prevent)) call() = DefensivePlay::Pass;
    if (IsRunPlatoon(p)) p = kBasic1;
  }
}

void DefenseCall::EndOfGame() {
  // Certain in the last two minutes, about even at 330 seconds and impossible from 540. The second
  // draw needs room: it is certain from 16 yards out and fails inside 7.
  if (!(DrawAbove(rng_, 420, sit_.GameSecondsLeft - 120) && DrawBelow(rng_, 10, sit_.YardsToGoal - 5))) return;
  const int m = sit_.ScoreMargin;
  const int downDistance = sit_.Down * sit_.YardsToGo;
  if (m > 14 && !Is(DefensivePlay::Prevent)) call() = DefensivePlay::Pass;
  if (m > 8 && !Is(DefensivePlay::Prevent) && DrawBelow(rng_, 5, sit_.YardsToGo)) call() = DefensivePlay::Pass;
  // Far behind and with a short distance, the defence expects a run that uses up the clock.
  if (m < -14 && downDistance < 27) {
    call() = DefensivePlay::Run;
    platoon() = kBasic1;
  }
  if (m < -8 && downDistance < 17) {
    call() = DefensivePlay::Run;
    platoon() = kBasic1;
  }
  // Comes after the rules above so that a lead with under a minute and a long field overrides
  // their Pass.
  if (sit_.YardsToGoal > 60 && sit_.QuarterClock < 60 && m > 0) call() = DefensivePlay::Prevent;
  if ((Is(DefensivePlay::Pass) || Is(DefensivePlay::Prevent)) && m < 0 && sit_.GameSecondsLeft < 120)
    call() = DefensivePlay::Basic;
}

void DefenseCall::GoalLine() {
  const int toGoal = sit_.YardsToGoal;
  const int down = sit_.Down;
  // Three separate chances follow, each ending in a one-in-three draw. This one is open from 3
  // yards out, certain at the 1 before the down is weighed.
  if (DrawAtLeast(rng_, 3, toGoal) && DrawAtLeast(rng_, 4, down) && rnd(3) == 1) call() = DefensivePlay::GoalLine;
  if (DrawAbove(rng_, 10, toGoal) && DrawAtLeast(rng_, 3, down) && rnd(3) == 1) call() = DefensivePlay::GoalLine;
  if (sit_.YardsToGo < 2 && sit_.GameSecondsLeft > 360 && DrawAbove(rng_, 10, toGoal) && rnd(3) == 1)
    call() = DefensivePlay::GoalLine;
}

// Takes back calls that do not suit the score. The lines work as a chain: behind by 17 in the
// third quarter with 10 to go, a Prevent first becomes Pass and two lines later Basic.
void DefenseCall::ScoreAgainstCall() {
  const int m = sit_.ScoreMargin;
  if (Is(DefensivePlay::Prevent) && m < -14 && sit_.YardsToGo < 20) call() = DefensivePlay::Pass;
  if (Is(DefensivePlay::Prevent) && sit_.Quarter == 4 && m < -8) call() = DefensivePlay::Pass;
  if (Is(DefensivePlay::Pass) && m < -14 && sit_.Quarter > 2) call() = DefensivePlay::Basic;
  if (Is(DefensivePlay::Run)) {
    // A run defence is dropped with a big lead, with a smaller lead late, or when behind in the
    // last minute with more than half the field to go.
    if ((m > 14 && sit_.Quarter > 2) || (m > 8 && sit_.GameSecondsLeft < 240) ||
        (m < 0 && sit_.GameSecondsLeft < 60 && sit_.YardsToGoal > 50))
      call() = DefensivePlay::Basic;
  }
}

// Here the call gives way to the platoon, which stays as it is. One time in ten the replacement is
// the opposite kind of defence instead of Basic.
void DefenseCall::PlatoonAgainstCall() {
  const int p = platoon();
  if (p == kBasic2 || p == kNickel || p == kDime) {
    if (Is(DefensivePlay::Run) || Is(DefensivePlay::GoalLine) || Is(DefensivePlay::RunStuff)) {
      call() = DefensivePlay::Basic;
      if (rnd(10) == 1) call() = DefensivePlay::Pass;
    }
  } else if (IsRunPlatoon(p)) {
    if (Is(DefensivePlay::Pass) || Is(DefensivePlay::Prevent)) {
      call() = DefensivePlay::Basic;
      if (rnd(10) == 1) call() = DefensivePlay::Run;
    }
  }
}

// With nobody to hand the ball to, the offence passes.
void DefenseCall::NoBackInTheBackfield() {
  int& p = platoon();
  // A run call does not survive: it ends as Pass or Basic with equal chance. The platoon changes
  // only along with Pass, which a run platoon cannot play.
  if (Is(DefensivePlay::Run) || Is(DefensivePlay::RunStuff)) {
    call() = DefensivePlay::Basic;
    if (rnd(2) == 1) {
      call() = DefensivePlay::Pass;
      if (IsRunPlatoon(p)) p = kNickel;
    }
  } else if (Is(DefensivePlay::Basic) || Is(DefensivePlay::Key) || Is(DefensivePlay::Double)) {
    if (rnd(2) == 1) {
      call() = DefensivePlay::Pass;
      if (IsRunPlatoon(p)) p = kNickel;
    }
  }
}

void DefenseCall::OneBackInTheBackfield() {
  const int off = sit_.OffenseSlot;
  int wideBack = 0;
  for (int place = 1; place <= 2; ++place) {
    const int p = OffensePlayerAt(state_, place);
    // Looks for a true running back who is flagged as split wide. An empty place and a dual code
    // are passed over.
    if (p != 0 && calls_.RbWideFlags[place] == 1 && OffenseCode(state_, off, p) == coach::Codes({"RB"}))
      wideBack = p;
  }
  if (wideBack == 0) return;
  // The fewer carries he had, the likelier this step goes on: 60 in 100 for a back with 40
  // carries, never for one with 100 or more.
  if (!DrawAbove(rng_, 100, LineOf(state_, StatKind::RealLife, off, wideBack).RushAttempts)) return;
  int& p = platoon();
  if (Is(DefensivePlay::Run) || Is(DefensivePlay::RunStuff)) {
    call() = DefensivePlay::Basic;
    // Two times in three a run call turns into Pass, more often than with an empty backfield.
    if (rnd(3) != 3) {
      call() = DefensivePlay::Pass;
      if (IsRunPlatoon(p)) p = kNickel;
    }
  } else if (Is(DefensivePlay::Basic) || Is(DefensivePlay::Key) || Is(DefensivePlay::Double)) {
    if (rnd(2) == 1) {
      call() = DefensivePlay::Pass;
      if (IsRunPlatoon(p)) p = kNickel;
    }
  }
}

void DefenseCall::Lopsided() {
  // Only the size of the margin matters, so the slots are read directly, whichever of them has the
  // ball.
  const int m = std::abs(sit_.ScoreBySlot[1] - sit_.ScoreBySlot[2]);
  const int q = sit_.Quarter;
  const int clock = sit_.QuarterClock;
  // Every rule asks for a margin of more than 16, which most plays do not have.
  sit_.LopsidedGame = m > 16 && ((q > 2 && m > 35) || (q > 3 && m > 28) || (q > 3 && clock < 300 && m > 21) ||
                                 (q > 3 && clock < 120));
}

// The calls a platoon cannot play: no run or goal-line defence from a pass platoon, no
// pass or prevent defence from a run platoon. A late prevent takes the Nickel instead of
// a run platoon, unless the hurry-up keeps the players on the field.
void DefenseCall::KeepLegal() {
  int& p = platoon();
  if (IsPassPlatoon(p) && (Is(DefensivePlay::Run) || Is(DefensivePlay::RunStuff) || Is(DefensivePlay::GoalLine)))
    call() = DefensivePlay::Basic;
  if (IsRunPlatoon(p) && (Is(DefensivePlay::Pass) || Is(DefensivePlay::Prevent))) {
    if (state_.switches.HurryUpRequested) {
      call() = DefensivePlay::Basic;
    } else {
      p = kNickel;
      // Run makes its own redraw checks before this point, so a change made here has to set the
      // flag itself.
      if (p != work_.previousPlatoon) state_.switches.RedrawLineups = true;
    }
  }
}

void DefenseCall::Run() {
  GameSwitches& sw = state_.switches;
  const int def = sit_.DefenseSlot;
  // 1, 2.
  SetUp();
  // Has to come before the first look into the program, since these two indices select the entries
  // in its tables.
  SetDefenseSituationClasses(state_, work_);
  // 3 .. 6. The platoon.
  SituationPlatoon();
  ModernTendencies();
  ReceiversOnTheField();
  // Leading by more than 7 in the last 150 seconds, a defence after 1972 does not stay in a run
  // platoon unless the goal is near.
  if (sit_.Quarter == 4 && sit_.QuarterClock < 150 && sit_.ScoreMargin > 7 && sit_.YardsToGoal > 10 &&
      IsRunPlatoon(platoon()) && After1972())
    platoon() = kNickel;
  // 7. No substitutions against the hurry-up.
  if (sw.HurryUpRequested) platoon() = work_.previousPlatoon;
  // The flag is only set in this class, never cleared, so it stays even if a later step returns to
  // the old platoon.
  if (platoon() != work_.previousPlatoon) sw.RedrawLineups = true;
  // 8.
  calls_.CoverageType = Coverage::Zone;
  // The draw must be below the percentage, so 50 means man coverage in 49 cases of 100.
  if (DrawBelow(rng_, 100, Pct(program_.ManCoveragePct))) calls_.CoverageType = Coverage::Man;
  // 9 .. 12. The program's play; 10 puts in the special platoon on the way.
  SpecialPlatoon();
  DrawPlay();
  // 13 .. 18.
  ByDown();
  ReadTheOffense();
  EndOfGame();
  GoalLine();
  ScoreAgainstCall();
  PlatoonAgainstCall();
  // 19.
  if (Is(DefensivePlay::Run) || Is(DefensivePlay::Key))
    ChooseKeyedRunner(state_, rng_, work_);
  else if (Is(DefensivePlay::Pass) || Is(DefensivePlay::Double))
    ChooseDoubledReceiver(state_, rng_, work_);
  // 20, 21.
  SetCoverageDepth(state_, rng_, work_);
  SetLineSlant(state_, rng_, work_);
  // 22. Behind late: stop the clock.
  if (sit_.ScoreMargin < 0 && sit_.Quarter > 3 && sit_.GameSecondsLeft < 130 && sit_.TimeoutsLeft[def] > 0)
    state_.lastPlay.TimeoutRequests[def] = true;
  // 23.
  if (platoon() < 1 || platoon() > kLineups) platoon() = kBasic1;
  // Asked again because the special platoon and the rules after it may have changed the choice
  // since step 7.
  if (platoon() != work_.previousPlatoon) sw.RedrawLineups = true;
  // Only a computer coach may ask for a timeout here; for another coach the request is cleared,
  // including one made just above.
  if (sit_.CoachTypes[def] != CoachKind::Computer) state_.lastPlay.TimeoutRequests[def] = false;
  // Undoes what the special platoon and later rules did to the players on the field. The call was
  // made for that other platoon, so the lines below must fit it to this one.
  if (sw.HurryUpRequested) platoon() = work_.previousPlatoon;
  // 24.
  if (IsPassPlatoon(platoon()) && Is(DefensivePlay::Run)) call() = DefensivePlay::Basic;
  if (IsRunPlatoon(platoon()) && (Is(DefensivePlay::Pass) || Is(DefensivePlay::Prevent))) call() = DefensivePlay::Basic;
  if (Is(DefensivePlay::Prevent) && sit_.YardsToGoal < 30) call() = DefensivePlay::Pass;
  // 25 .. 27.
  ChooseBlitzers(state_, rng_, work_);
  SetDefenseStyle(state_, rng_, work_);
  PullDepthNearGoal(state_);
  // 28. Nobody blitzes from a prevent or a goal-line defence.
  if (Is(DefensivePlay::Prevent) || Is(DefensivePlay::GoalLine)) {
    // The count and the list are cleared together so that they keep agreeing; 0 stands for no
    // player.
    calls_.BlitzerCount = 0;
    calls_.BlitzingPlayers.fill(0);
  }
  if (Is(DefensivePlay::Prevent) && sit_.YardsToGoal < 30) call() = DefensivePlay::Pass;
  // 29, 30. Backs split wide.
  const int backs = state_.flow.RunningBackCount - calls_.RbWideFlags[1] - calls_.RbWideFlags[2];
  if (sit_.SpecialFormation == 2 || backs < 1)
    NoBackInTheBackfield();
  else if (backs == 1)
    OneBackInTheBackfield();
  // 31. The last play of a game the defence leads: keep everything in front.
  if (sit_.ScoreMargin > 0 && sit_.Quarter == 4 && sit_.YardsToGoal > 40 && sit_.QuarterClock < 10) {
    // Set after the other rules so that they cannot undo it. KeepLegal still follows and, under a
    // hurry-up with a run platoon, turns it into Basic.
    call() = DefensivePlay::Prevent;
    calls_.CoverageDepth = CoverDepth::VeryDeep;
    calls_.BlitzerCount = 0;
    calls_.BlitzingPlayers.fill(0);
  }
  // Runs after the last changes to call and platoon, which could leave a pair that does not go
  // together.
  KeepLegal();
  // 32.
  Lopsided();
  // 33. The game window shows the coverage from CoverageType when it redraws.
}

}  // namespace

// Turns down, distance, field position, score and clock into the two table indices and changes
// nothing else.
void SetDefenseSituationClasses(const Game& state, DefenseCallWork& work) {
  const Situation& sit = state.situation;
  work.situationIndex = coach::SituationIndexAt(sit.Down, sit.YardsToGo, sit.YardsToGoal);
  // The offence's margin; a runaway score either way reads as the last class.
  const int d = sit.ScoreBySlot[sit.OffenseSlot] - sit.ScoreBySlot[sit.DefenseSlot];
  // Positive when the offence leads, the opposite of ScoreMargin.
  int scoreClass = coach::ScoreClassOf(d);
  if (scoreClass < 0) scoreClass = 8;
  // Overtime periods read as the first half.
  const int timeClass = std::max(TimeClass(sit.Quarter, sit.QuarterClock), 0);
  work.specialIndex = SpecialIndexOf(timeClass, scoreClass);
}

void CallDefensePlay(Game& state, Random& rng) {
  const Situation& sit = state.situation;
  // With a slot out of range nothing is called and the state stays as it was. The test must
  // precede the DefenseCall, whose constructor already uses the slot as an index.
  if (sit.OffenseSlot < 1 || sit.OffenseSlot > kSlots || sit.DefenseSlot < 1 || sit.DefenseSlot > kSlots) return;
  DefenseCall call(state, rng);
  call.Run();
}

}  // namespace tolvane
