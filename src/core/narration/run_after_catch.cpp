// What the receiver does with the ball after the catch: danger after the catch, room to
// run, the yard lines he passes, a breakaway or a touchdown, and the tackle.
#include "core/data/position_codes.hpp"
#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"
#include "core/data/word_lists.hpp"

namespace tolvane {

using narration::Narrator;

namespace {

// Groups the three calls for which MidfieldLines uses a single bar of more than 20 yards.
// PassesGate and Countdown still treat these calls separately.
bool ShortCall(OffenseCall call) { return call == OffenseCall::Screen || call == OffenseCall::Secondary
                                  || call == OffenseCall::Short; }

// Whether the run after the catch is worth telling for the call; a screen stopped at once
// gets its own short remark here.
bool PassesGate(Narrator& r) {
  const OffenseCall& call = r.Call();
  const Route& route = r.calls.PassRoute;
  const int yards = r.Yards();
  if (call == OffenseCall::Screen) {
    // A screen that gains less than the draw always closes the gate. The remark comes in one of
    // three such cases, and the return below applies whether or not anything was said.
    if (yards < r.Draw(4)) {
      if (r.OneIn(3)) {
        if (!r.play.TouchdownFlag) {
          const long k = r.Draw(10);
          r.AddLine(k == 1 ? "not much running room" : k <= 3 ? "not much room to run" : "not much blocking");
          r.Spot(r.ToGoal() - r.play.AirYards - r.Draw(3));
        } else {
          r.AddLine("he'll score");
          // Spots count yards left to the goal line, so a negative spot lies in the end zone.
          r.Spot(-r.Draw(5));
        }
      }
      return false;
    }
    return true;
  }
  if (call == OffenseCall::Short) {
    if (route == Route::Flat || route == Route::Shovel) return yards >= r.Draw(3);
    // The bar moves with the draw: a draw of 2 needs a gain of 7 yards. Flat and Shovel routes
    // take the lower bar above because it lacks the fixed 5.
    return yards >= r.Draw(5) + 5;
  }
  if (call == OffenseCall::Medium) {
    if (route == Route::Fade) return false;
    if (route == Route::Out) return yards >= r.Draw(3) + 7;
    return yards >= r.Draw(5) + 8;
  }
  if (call == OffenseCall::Long) return yards >= r.Draw(8) + 18;
  if (call == OffenseCall::Bomb || call == OffenseCall::FleaFlicker
      || call == OffenseCall::HailMary) return yards >= r.Draw(15) + 30;
  // Calls without a rule above, such as Secondary or TipDrill, always pass the gate.
  return true;
}

// Weighs the receiver's real yards per catch against a bar set by his position, and adds at most
// one line. Both opening draws are taken before the test, so the random sequence moves on equally
// whichever of them fails.
void DangerousAfterCatch(Narrator& r) {
  const bool half = r.OneIn(2);
  const bool gained = r.Draw(5) < r.Yards() - r.play.AirYards;
  if (!(half && gained)) return;
  bool kept = true;
  const Route& route = r.calls.PassRoute;
  // On these four routes the remark survives only if the draw reaches 3. The draw is taken for
  // these routes alone, so editing the list also shifts the draws that follow.
  if (IsOneOf(route, {Route::Cross, Route::Out, Route::Hitch, Route::Flat}) && r.Draw(3) < 3) kept = false;
  const int target = r.calls.BallCarrier;
  const StatLineRecord& real = r.RealLine(r.off, target);
  // The added 1.0 keeps a receiver with no receptions from dividing by zero. It also lowers the
  // average a little: 900 yards on 59 receptions count as 15, which just meets a WR bar of 13 plus
  // a draw of 2.
  const double perCatch = static_cast<double>(real.ReceivingYards) / (real.Receptions + 1.0);
  const positions::CodeSet position = r.OffenseCode(target);
  const int base = position == positions::Codes({"WR"}) ? 13 : position == positions::Codes({"RB"}) ? 9 : 10;
  if (perCatch < r.Draw(3) + base) kept = false;
  if (kept) r.AddLine(r.OneIn(10) ? "tough after the catch" : "dangerous after the catch");
}

// The yard-line lines of a long catch and run: the own 40, the 50, the opponents' 40.
void MidfieldLines(Narrator& r, int endSpot) {
  const OffenseCall& call = r.Call();
  const int yards = r.Yards();
  const bool shortCall = ShortCall(call);
  auto fortyWording = [&](const std::string& y) {
    const long k = r.Draw(10);
    return k == 1   ? "across the " + y
           : k == 2 ? "he cuts back at the " + y
           : k == 3 ? "he's at the " + y
           : k == 4 ? "he breaks a tackle at the " + y
                    : "at the " + y;
  };
  // Each block needs a start well behind its line and an end beyond it. A screen from 80 yards out
  // that gains 30 ends at 50, so it gets the own 40 and the 50 but not the opponents' 40.
  if (r.ToGoal() >= 75 && endSpot < 61 && ((shortCall && yards > 20) || (call == OffenseCall::Medium && yards > 30))) {
    r.AddLine(fortyWording("40"));
    r.Spot(60);
  }
  if (r.ToGoal() >= 65 && endSpot < 51 &&
      ((shortCall && yards > 20) || (call == OffenseCall::Medium && yards > 30) || (call == OffenseCall::Long
                                                                                    && yards > 50))) {
    const long k = r.Draw(10);
    r.AddLine(k == 1   ? "across the 50"
              : k == 2 ? "he cuts back at the 50"
              : k == 3 ? "he's at the 50"
              : k == 4 ? "he's at mid field"
              : k == 5 ? "he breaks a tackle at the 50"
                       : "at the 50");
    r.Spot(50);
  }
  if (r.ToGoal() >= 55 && endSpot < 41 &&
      ((shortCall && yards > 20) || ((call == OffenseCall::Medium || call == OffenseCall::TipDrill) && yards > 30))) {
    r.AddLine(fortyWording("40"));
    r.Spot(40);
  }
}

// Calls off the yard lines between the catch and the end of the play. For each call, e limits how
// far from the goal the play may end and f is the least total gain. A Short pass from 50 with 5
// air yards and a gain of 45 is caught at 45 and ends at 5, so once the closeness draw passes it
// gets 30, 20 and 10, but not 5.
void Countdown(Narrator& r, int endSpot) {
  const OffenseCall& call = r.Call();
  int e = 0, f = 0;
  if (call == OffenseCall::Screen)
    e = 10, f = 21;
  else if (call == OffenseCall::Short || call == OffenseCall::Secondary)
    e = 15, f = 31;
  else if (call == OffenseCall::Medium)
    e = 20, f = 31;
  else if (call == OffenseCall::Long || call == OffenseCall::FleaFlicker)
    e = 30, f = 56;
  else if (call == OffenseCall::Bomb || call == OffenseCall::HailMary)
    e = 30, f = 66;
  else
    return;
  // Drawn before the gain is checked, so the draw is used up even on plays too short for a
  // countdown.
  const bool close = endSpot < r.Draw(e);
  if (r.Yards() < f || !close) return;
  const int catchSpot = r.ToGoal() - r.play.AirYards;
  // Draws above 6 give the bare number, so the wider draw passed for the 20 makes the calls terser
  // as the goal nears.
  auto mark = [&](int line, long draw) {
    const std::string y = std::to_string(line);
    const long k = r.Draw(draw);
    r.AddLine(k == 1   ? "he's at the " + y
              : k == 2 ? "at the " + y
              : k == 3 ? "the " + y
              : k == 4 ? "across the " + y
              : k == 5 ? "he cuts back at the " + y
              : k == 6 ? "to the " + y
                       : y);
    r.Spot(line);
  };
  if (endSpot < 30 && catchSpot > 30) mark(30, 15);
  if (endSpot < 20 && catchSpot > 20) mark(20, 25);
  if (endSpot < 10 && catchSpot > 10) {
    r.AddLine("10");
    r.Spot(10);
  }
  if (endSpot < 5 && catchSpot > 5) {
    r.AddLine("5");
    r.Spot(5);
  }
}

// The danger remark comes before the gate and can stand even when nothing else is told. After the
// gate the lines follow the run outward from the catch, and each Spot belongs to the line just
// written.
void RunAfterCatchLines(Narrator& r) {
  const OffenseCall& call = r.Call();
  const std::string& b = r.play.BallCarrierName;
  const int yards = r.Yards();
  const int air = r.play.AirYards;
  const int endSpot = r.ToGoal() - yards;

  DangerousAfterCatch(r);
  if (!PassesGate(r)) return;

  if (r.calls.RunSafeOption) {
    const long k = r.Draw(10);
    r.AddLine(k <= 2 ? "covering the ball" : k <= 4 ? "protecting the ball" : "carrying it with two hands");
  }
  if (IsOneOf(call, {OffenseCall::Screen, OffenseCall::Short, OffenseCall::Medium, OffenseCall::Long,
                     OffenseCall::Bomb, OffenseCall::HailMary}) && r.OneIn(15)) {
    const long k = r.Draw(10);
    const std::string hit = k == 1 ? "drilled!" : k == 2 ? "hit there" : r.Phrase(142);
    // When the hit on the receiver is already the current line, it is overwritten so the contact
    // is not told twice.
    if (r.n.ReceiverHit == 1)
      r.ReplaceLine(hit);
    else
      r.AddLine(hit);
    r.Spot(r.ToGoal() - air);
    const long w = r.Draw(10);
    r.AddLine(w <= 2 ? r.Phrase(17) : w == 3 ? "broke loose" : "broke the tackle!");
    r.Spot(r.ToGoal() - air - r.Draw(3));
  }

  // Room means gaining more than the air yards plus the draw, and at least 5 in all. With 6 air
  // yards and a draw of 3, the play must gain 10.
  const bool room = air + r.Draw(5) < yards && yards >= 5;
  if (!room) {
    if (!r.play.TouchdownFlag) {
      const long k = r.Draw(10);
      r.AddLine(k == 1   ? r.Phrase(9)
                : k == 2 ? "not much room to run"
                : k <= 4 ? "not much more"
                : k == 5 ? "not much room"
                : k <= 7 ? "he won't go much farther"
                         : "he won't get much more");
    }
  } else {
    const long k = r.Draw(10);
    r.AddLine(k == 1   ? b + " has running room"
              : k == 2 ? b + " with daylight"
              : k == 3 ? r.Phrase(144)
              : k == 4 ? "running room"
              : k == 5 ? "with daylight"
              : k == 6 ? "got an opening"
                       : "room to run");
    // A screen swaps the general line for one about blockers on draws up to 6; higher draws keep
    // the line just written.
    if (call == OffenseCall::Screen) {
      const long s = r.Draw(10);
      if (s <= 2)
        r.ReplaceLine("blocking in front");
      else if (s == 3)
        r.ReplaceLine("he has an escort!");
      else if (s == 4)
        r.ReplaceLine("lots of blocking");
      else if (s == 5)
        r.ReplaceLine("two blockers in front");
      else if (s == 6)
        r.ReplaceLine("a blocker in front");
    }
    r.Spot(r.ToGoal() - air - r.Draw(3) - 3);
  }

  {
    // Stays false for calls not listed, so a Secondary pass never gets this line. Even when it is
    // true, the gain must also beat 25 plus a draw.
    bool longGain = false;
    if (call == OffenseCall::Screen)
      longGain = yards > r.Draw(10) + 10;
    else if (call == OffenseCall::Short)
      longGain = yards > r.Draw(7) + 15;
    else if (call == OffenseCall::Medium)
      longGain = yards > r.Draw(7) + 20;
    else if (call == OffenseCall::Long)
      longGain = yards > r.Draw(15) + 40;
    else if (call == OffenseCall::Bomb || call == OffenseCall::FleaFlicker || call == OffenseCall::HailMary)
      longGain = yards > r.Draw(20) + 50;
    const bool longer = yards > r.Draw(10) + 25;
    const bool two = r.Draw(3) < 3;
    if (longGain && longer && two) {
      // Read before AddLine, while the current line is still the earlier one. The new spot is then
      // counted from there toward the goal.
      const int previous = r.SpotOf(r.Line());
      r.AddLine("still on his feet");
      r.Spot(previous - r.Draw(5) - 3);
    }
  }

  MidfieldLines(r, endSpot);

  if (yards < r.ToGoal()) {
    int threshold = 0;
    if (call == OffenseCall::Screen || call == OffenseCall::Short || call == OffenseCall::Medium)
      threshold = 36;
    else if (call == OffenseCall::Long || call == OffenseCall::FleaFlicker)
      threshold = 46;
    else if (call == OffenseCall::Bomb || call == OffenseCall::HailMary)
      threshold = 56;
    // A threshold of 0 marks calls that get no breakaway line, and for them neither draw below is
    // taken.
    if (threshold > 0) {
      const bool close = endSpot < r.Draw(20);
      const bool half = r.OneIn(2);
      if (yards >= threshold && close && half) {
        const long k = r.Draw(10);
        r.AddLine(k == 1 ? r.Phrase(12) : k == 2 ? "one man to beat!" : "he could go all the way");
      }
    }
  } else {
    // A gain that reaches the goal always gets a breakaway line, with no threshold on its length.
    const long k = r.Draw(10);
    r.AddLine(k == 1   ? "he's gone"
              : k == 2 ? r.Phrase(12)
              : k == 3 ? "one man to beat!"
              : k == 4 ? b + " " + r.Phrase(139)
              : k == 5 ? r.Phrase(41)
                       : "he could go all the way");
  }
  // Comes last so that the counted yard lines follow the breakaway call.
  Countdown(r, endSpot);
}

}  // namespace

// Tells the run unless short play-by-play is on or the ball was caught close to the goal, then
// ends with either the score or the tackle. From 20 yards out with 18 air yards, a draw of 3 gives
// 17, which is below 18, so the run lines are skipped.
void DescribeRunAfterCatch(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  const bool nearGoal = r.ToGoal() - r.Draw(3) < r.play.AirYards;
  if (!r.ShortPbp() && !nearGoal) RunAfterCatchLines(r);
  if (r.Yards() >= r.ToGoal()) {
    r.play.TouchdownFlag = true;
    r.Spot(-r.Draw(5));
  } else {
    DescribeTackle(state, rules, settings, rng);
  }
}

}  // namespace tolvane
