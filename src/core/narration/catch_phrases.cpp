// When the ball arrives: the catch, the drop or incompletion, the interception and its
// runback, the receiver's effort for a high or low ball and the hit he takes, with the
// interference and holding fouls the narration describes.
#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"

namespace tolvane {

using narration::Narrator;
using narration::Plain;

namespace {

// Records a foul for the narration to show and the narrated line its flag belongs to. Both fields
// are overwritten together, so a play keeps just the last foul named, and the order of the foul
// blocks decides which one that is.
void NameFoul(Narrator& r, ForcedFoul foul, int line) {
  r.play.NarrationPenalty = foul;
  r.play.PenaltyFlagLine = line;
}

// True once the receiver's name has been used in the text. Callers then write "he" or drop the
// name, and otherwise spell out BallCarrierName.
bool Named(const Narrator& r) { return !r.n.ReceiverNotNamed; }

// The struggle and bobble texts need a defender close by and must not contradict earlier lines, so
// a hit, a high throw or an off-target throw rules them out. A TargetCoverageLevel of 1 or less
// does too.
bool ClearForWrestle(const Narrator& r) {
  return r.n.TargetCoverageLevel > 1 && r.n.ReceiverHit != 1 && r.play.HighThrow != 1 && r.play.OffTargetThrow != 1;
}

}  // namespace

// Builds the text of a completion in a fixed order: fouls, the receiver's effort, the hit, then
// the catch itself. The effort and hit calls leave HighThrow, OffTargetThrow and ReceiverHit
// behind, and the wording of the catch depends on them, so they must run first.
void DescribeCatch(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  if (r.ShortPbp()) return;
  NarrationState& n = r.n;
  LastPlay& play = r.play;
  const std::string& b = play.BallCarrierName;
  const std::string& c = n.CoverManName;
  const bool thrownAway = play.PassThrownAway;

  // Fouls the narration shows; a later one overwrites an earlier one.
  {
    // Both draws are taken before the test so that the short-circuit cannot skip one. The same
    // count of random numbers is used here whatever the play was, and folding them into the
    // condition would shift the draws that follow.
    const bool fifth = r.OneIn(5);
    const bool deep = r.Draw(12) < play.AirYards;
    if (fifth && play.PassBrokenUp != 1 && deep && !thrownAway) NameFoul(r, ForcedFoul::DefenseInterference, r.Line());
  }
  if (r.OneIn(10) && !thrownAway) {
    // Half of these flags are placed Draw(2) lines back, so the foul can belong to a line told
    // before the ball arrived.
    const bool earlier = r.OneIn(2);
    NameFoul(r, ForcedFoul::OffenseInterference, earlier ? r.Line() - static_cast<int>(r.Draw(2)) : r.Line());
  }
  {
    const bool fifth = r.OneIn(5);
    const bool deep = r.Draw(15) < play.AirYards;
    if (fifth && deep) NameFoul(r, ForcedFoul::OffenseInterference, r.Line() - static_cast<int>(r.Draw(2)));
  }

  // The receiver's effort.
  {
    const bool a = r.OneIn(50);
    const bool b20 = r.OneIn(20);
    const bool c10 = r.OneIn(10);
    // An AcrobaticCatch of 1 forces the effort, while the other three routes depend on luck. A
    // NicePass then cancels it whatever the reason, since a well-placed ball needs no leap.
    bool attempt = a || n.AcrobaticCatch == 1 || (thrownAway && b20) || (play.PassBrokenUp == 1 && c10);
    if (n.NicePass) attempt = false;
    if (attempt) {
      const bool quarter = r.OneIn(4);
      // Gaining more than the ball's flight also leads to the leap. With 12 yards gained and
      // AirYards of 10, a draw of 1 passes (12 > 11) and a draw of 2 does not (12 > 12).
      const bool beyond = r.Yards() > play.AirYards + r.Draw(3);
      if (quarter || beyond) DescribeHighThrow(state, rules, settings, rng);
    }
  }
  // Must follow the high-throw call: the hit is skipped once HighThrow is 1, so one catch does not
  // get both a leap and a hit.
  DescribeReceiverHit(state, rules, settings, rng);

  if (Named(r)) {
    r.AddLine(r.OneIn(10) ? "it's complete" : "complete");
  } else {
    const long k = r.Draw(10);
    r.AddLine(k <= 2   ? "caught by " + b
              : k == 3 ? b + " with the catch"
              : k == 4 ? b + " catches it"
                       : "complete to " + b);
  }
  // From here on the line just added is overwritten rather than extended, so the more dramatic
  // wording takes the place of the plain "complete".
  if (n.ReceiverHit == 1) r.ReplaceLine(r.OneIn(10) ? "he held on!" : "he hung on!");
  if (play.HighThrow == 1 || play.OffTargetThrow == 1) {
    const long k = r.Draw(10);
    r.ReplaceLine(k == 1   ? "and he makes the catch!"
                  : k == 2 ? "he's got it!"
                  : k == 3 ? "he caught it!"
                  : k == 4 ? "great catch!"
                  : k == 5 ? b + " " + r.Phrase(87)
                  : k == 6 ? r.Phrase(8) + " " + b + "!"
                           : "and makes the catch!");
  }
  if (play.PassBrokenUp == 1 || thrownAway) r.Append("!");

  // The random test comes first, so its draw is used even when ClearForWrestle then refuses.
  if (r.OneIn(50) && ClearForWrestle(r)) {
    r.ReplaceLine(b + " and " + c + " both have have it!");
    r.AddLine(r.OneIn(2) ? b + " pulled it away" : "wrestled away by " + b);
    n.WrestledForBall = 1;
  }
  // WrestledForBall, set just above, keeps the bobble from being told about a ball that was
  // already fought over.
  if (r.OneIn(50) && ClearForWrestle(r) && n.WrestledForBall != 1) {
    r.ReplaceLine(r.Draw(10) <= 3 ? b + " bobbles it" : r.Phrase(88));
    r.AddLine("but he makes the catch!");
    n.BallBobbled = 1;
  }
}

// Runs as the catch does, fouls, effort and hit first, then adds a drop if there was one and the
// word "incomplete". A dropped pass and a ball out of reach exclude each other, so DroppedPass
// suppresses the effort lines.
void DescribeIncompletion(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  if (r.ShortPbp()) return;
  NarrationState& n = r.n;
  LastPlay& play = r.play;
  const std::string& b = play.BallCarrierName;
  const std::string& c = n.CoverManName;
  const bool thrownAway = play.PassThrownAway;

  {
    const bool third = r.OneIn(3);
    const bool deep = r.Draw(7) < play.AirYards;
    // The holding flag goes Draw(3) lines back, before the ball's arrival. The interference test
    // below can still replace it.
    if (third && deep) NameFoul(r, ForcedFoul::DefenseHolding, r.Line() - static_cast<int>(r.Draw(3)));
  }
  {
    const bool two = r.Draw(3) < 3;
    const bool deep = r.Draw(12) < play.AirYards;
    if (two && play.PassBrokenUp != 1 && deep && !thrownAway) NameFoul(r, ForcedFoul::DefenseInterference, r.Line());
  }

  {
    const bool a = r.OneIn(5);
    const bool b10 = r.OneIn(10);
    const bool c10 = r.OneIn(10);
    const bool d10 = r.OneIn(10);
    // Unlike in DescribeCatch, an AcrobaticCatch of 1 forces nothing here; it closes just the
    // second route, and the others remain open.
    bool effort = a || (b10 && n.AcrobaticCatch != 1) || (thrownAway && c10) || (play.PassBrokenUp == 1 && d10);
    if (play.DroppedPass) effort = false;
    if (effort) {
      if (r.OneIn(2))
        DescribeHighThrow(state, rules, settings, rng);
      else
        DescribeLowThrow(state, rules, settings, rng);
      // Finishes the sentence begun by the high or low throw, so it has to come straight after
      // that call.
      const long k = r.Draw(10);
      r.AddLine(k == 1   ? "but he can't make the catch"
                : k == 3 ? "but he can't pull it in"
                : k == 4 ? "just out of reach"
                : k == 5 ? "but he can't reach it"
                         : "but he can't come up with it");
    }
  }
  DescribeReceiverHit(state, rules, settings, rng);

  if (play.DroppedPass) {
    bool bobbled = false;
    // One draw serves both wordings, with and without the name. Draws 4 to 6 on the named side and
    // 6 to 7 on the other tell a bobble, which is not yet a drop and needs a second line.
    const long k = r.Draw(10);
    if (Named(r)) {
      if (k <= 2)
        r.AddLine("he dropped it");
      else if (k == 3)
        r.AddLine("he couldn't hang on");
      else if (k <= 6) {
        r.AddLine(r.Phrase(88));
        bobbled = true;
      } else
        r.AddLine(r.Phrase(18));
    } else {
      if (k == 1)
        r.AddLine(b + " " + r.Phrase(90));
      else if (k == 2)
        r.AddLine("off the hands of " + b);
      else if (k <= 4)
        r.AddLine("dropped by " + b);
      else if (k == 5)
        r.AddLine("it's dropped by " + b);
      else if (k <= 7) {
        r.AddLine(b + " bobbles it");
        bobbled = true;
      } else
        r.AddLine(b + " dropped it");
    }
    // Whichever branch ran, the receiver counts as named from here on, so later text may call him
    // "he".
    n.ReceiverNotNamed = false;
    // Completes the bobble with the loss of the ball and sets BallBobbled, which other phrases
    // check before telling a second struggle.
    if (bobbled) {
      n.BallBobbled = 1;
      const long a = r.Draw(10);
      r.AddLine(a <= 2   ? "but he dropped it"
                : a == 3 ? "but he can't hold on"
                : a == 4 ? "and he lost the handle"
                : a == 5 ? "and he dropped it"
                : a == 6 ? "and he lost it  "
                         : "but he couldn't hold on");
    }
  }

  {
    const long k = r.Draw(10);
    r.AddLine(k == 1 ? "that's incomplete" : k <= 3 ? r.Phrase(176) : k == 4 ? "incomplete pass" : "incomplete");
  }
  // The reverse of the struggle in DescribeCatch: here the defender comes away with the ball, so a
  // closing line is needed to say the pass still counts as incomplete. A dropped pass is left out
  // because its ending has been told.
  if (r.OneIn(100) && ClearForWrestle(r) && !play.DroppedPass) {
    r.ReplaceLine(b + " and " + c + " both have have it!");
    r.AddLine(r.OneIn(2) ? c + " pulled it away" : "wrestled away by " + c);
    r.AddLine("it's ruled incomplete");
  }
}

// Tells the change of possession only; the runback is left to DescribeInterceptionReturn. An
// optional bobble comes first and sets BallBobbled, which blocks the shared-possession text at the
// end.
void DescribeInterception(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  if (r.ShortPbp()) return;
  NarrationState& n = r.n;
  const std::string& b = r.play.BallCarrierName;
  const std::string& i = r.play.InterceptorName;
  if (r.OneIn(100) && n.AcrobaticCatch != 1 && n.WrestledForBall != 1) {
    r.AddLine(b + " bobbles it");
    n.BallBobbled = 1;
  }
  const long k = r.Draw(10);
  if (k == 1) {
    r.AddLine("picked off by " + i + "!");
  } else if (k == 2) {
    r.AddLine(i + " " + r.Phrase(89) + "!");
  } else if (k == 3) {
    r.AddLine(r.Phrase(15) + " " + i + "!");
  } else if (k == 4) {
    const long a = r.Draw(3);
    if (a == 1) {
      r.AddLine(i + " leaps");
      r.AddLine("and picks it off!");
    } else if (a == 2) {
      // A dive is told only when the return was 0 yards, since a man who ran on afterwards should
      // not be described as going to the ground.
      r.AddLine(i + (r.play.InterceptionReturnYards != 0 ? " leaps" : " dives"));
      r.AddLine("and picks it off!");
    } else {
      r.AddLine("intercepted by " + i + "!");
    }
  } else {
    r.AddLine("intercepted by " + i + "!");
  }
  if (r.OneIn(20) && n.BallBobbled != 1) {
    r.ReplaceLine(b + " and " + i + " both have have it!");
    r.AddLine(r.OneIn(2) ? i + " pulled it away!" : "wrestled away by " + i);
    r.AddLine("interception!");
  }
}

// Works out where the ball was caught and whether the return scored, then tells the run, its end
// and a possible touchback. The return length is copied at the start, so resetting the field near
// the end does not alter what was said.
void DescribeInterceptionReturn(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  if (r.ShortPbp()) return;
  LastPlay& play = r.play;
  // s is the distance from the goal line the offense was attacking, folded at midfield to give a
  // yard line. With ToGoal 90 and InterceptionSpot 20 it is 70, told as the 30. A negative s is
  // the depth in the end zone.
  int s = r.ToGoal() - play.InterceptionSpot;
  if (s > 50) s = 100 - s;
  const int ret = play.InterceptionReturnYards;
  // Yards the interceptor needs to score. ToGoal 60 and InterceptionSpot 20 give 60; a catch 5
  // yards deep gives 105.
  const int g = play.InterceptionSpot - r.ToGoal() + 100;

  if (s > 0)
    r.AddLine("he's got it at the" + NumberText(s));
  else if (s == 0)
    r.AddLine("he's got it at the goal line");
  else
    r.AddLine("he's" + NumberText(-s) + " yards deep");

  const bool touchdown = ret >= g;
  // Short returns often get no running commentary: a 4-yard return is described only when the draw
  // is 4 or less.
  if (ret >= r.Draw(10)) {
    if (!touchdown) {
      if (ret <= 10) {
        r.AddLine(r.Draw(10) <= 3 ? r.Phrase(11) : r.Phrase(9));
      } else if (ret <= 30) {
        r.AddLine(r.Phrase(10));
        const bool far = ret > r.Draw(10) + 10;
        const bool two = r.Draw(3) < 3;
        if (far && two) r.AddLine(r.Phrase(11));
      } else {
        const long k = r.Draw(100);
        if (k <= 30) {
          r.AddLine(r.Phrase(10));
          r.AddLine(r.Phrase(12));
        } else if (k <= 50) {
          r.AddLine(r.Phrase(11));
          r.AddLine(r.Phrase(10));
          r.AddLine(r.Phrase(12));
        } else {
          r.AddLine(r.Phrase(12));
          // Tones down the line for the shorter of these long returns. At 31 yards a draw of 12
          // replaces it (31 < 32) and a draw of 11 does not.
          if (ret < r.Draw(20) + 20) r.ReplaceLine(r.Phrase(10));
        }
      }
    } else if (ret < r.Draw(10) + 30) {
      const long k = r.Draw(100);
      if (k <= 20) {
        r.AddLine(r.Phrase(12));
        r.AddLine(r.Phrase(13));
      } else if (k <= 50) {
        r.AddLine(r.Phrase(10));
        r.AddLine(r.Phrase(13));
      } else if (k <= 55) {
        r.AddLine(r.Phrase(30));
        r.AddLine(r.Phrase(13));
      } else if (k <= 60) {
        r.AddLine(r.Phrase(92));
      } else if (k <= 70) {
        r.AddLine(r.Phrase(41));
      } else if (k <= 75) {
        r.AddLine("goodbye!");
        r.AddLine(r.Phrase(13));
      } else {
        r.AddLine(r.Phrase(13));
      }
    } else {
      const long k = r.Draw(100);
      if (k <= 30) {
        r.AddLine(r.Phrase(10));
      } else if (k <= 50) {
        r.AddLine(r.Phrase(11));
        r.AddLine(r.Phrase(10));
      }
      r.AddLine(r.Phrase(12));
      if (r.Draw(3) < 3) r.AddLine(r.Phrase(13));
      if (r.OneIn(10) && ret > 40) r.AddLine(r.Phrase(93));
      // Drawn before the length is tested, so a shorter touchdown uses the same number here. The
      // countdown of yard lines suits only a run of more than 40 yards.
      const bool half = r.OneIn(2);
      if (ret > 40 && half) {
        r.AddLine("20");
        r.AddLine("10");
        r.AddLine("5");
        if (r.OneIn(3)) r.AddLine(r.Phrase(93));
      }
    }
  }

  if (!touchdown) {
    if (ret < r.Draw(10) + 10) {
      const long k = r.Draw(10);
      r.AddLine(k <= 3 ? "knocked out of bounds" : k <= 6 ? "brought down" : "tackled");
    } else {
      r.AddLine(r.Phrase(186));
    }
    if (ret == 0) {
      const long k = r.Draw(10);
      r.AddLine(k <= 2 ? "no return" : k <= 4 ? "he'll be down there" : "down there");
    } else {
      r.AddLine(r.Phrase(189) + " " + Plain(ret) + " yards");
      if (ret > r.Draw(20) + 20) r.Append("!");
    }
  } else {
    r.AddLine("TOUCHDOWN!");
    if (r.def == 2) r.Sound(kSoundCheer);
  }

  // Touchback: the ball was caught in the end zone, or on the goal line, and not brought out.
  // Caught 5 yards deep, a return of 3 leaves 2 and one of 5 leaves 0, so both qualify; 6 gets
  // out. This changes the play's own return yardage, not just the text.
  if (play.InterceptionSpot - r.ToGoal() - ret >= 0) {
    play.InterceptionReturnYards = 0;
    r.AddLine("they will take it on the 20");
  }
  if (r.OneIn(20)) r.AddLine(r.n.OffenseCoachName + " " + r.Phrase(137));
}

// Marks the play with HighThrow before any text, because the hit and the catch wording depend on
// it. On a broken-up pass the receiver is set back to unnamed, so the closing line uses his name
// instead of "he".
void DescribeHighThrow(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  NarrationState& n = r.n;
  if (r.ShortPbp() || n.NicePass) return;
  r.play.HighThrow = 1;
  if (r.OneIn(2) && r.play.PassBrokenUp != 1) r.AddLine(r.OneIn(10) ? "it's high" : "high throw");
  if (r.play.PassBrokenUp == 1) n.ReceiverNotNamed = true;
  const long k = r.Draw(10);
  const std::string verb = k == 1 ? "jumps" : k == 2 ? "goes up" : k == 3 ? "stretches" : "leaps";
  r.AddLine((Named(r) ? std::string("he") : r.play.BallCarrierName) + " " + verb);
}

void DescribeLowThrow(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  NarrationState& n = r.n;
  if (r.ShortPbp() || n.NicePass) return;
  // The counterpart of HighThrow: it blocks the hit and the struggle texts and selects the excited
  // catch wording.
  r.play.OffTargetThrow = 1;
  if (r.OneIn(2) && r.play.PassBrokenUp != 1) {
    r.AddLine(r.OneIn(10) ? "it's off the mark" : "low throw");
    const OffenseCall& call = r.Call();
    // Drawn for every call, though only the three deep calls use it. The texts then replace one
    // another, from low to long to underthrown, so one description remains.
    const bool fifth = r.OneIn(5);
    if ((call == OffenseCall::Long || call == OffenseCall::Bomb || call == OffenseCall::HailMary) && fifth) {
      r.ReplaceLine("it's long");
      if (r.OneIn(2)) {
        r.ReplaceLine("it's underthrown");
        if (Named(r)) {
          r.AddLine("he comes back for it ");
        } else {
          r.AddLine(r.play.BallCarrierName + " comes back for it");
          // The name has just been said, so the verb line at the end can go on with "he".
          n.ReceiverNotNamed = false;
        }
      }
    }
  }
  if (r.play.PassBrokenUp == 1) n.ReceiverNotNamed = true;
  const std::string verb = r.Draw(10) <= 2 ? "stretches" : "dives";
  r.AddLine((Named(r) ? std::string("he") : r.play.BallCarrierName) + " " + verb);
}

// Decides whether the covering defender hits the receiver, and may call interference on it. The
// texts say "him" or leave the receiver out, so he must already be named; throws already told as
// high, off target, broken up or thrown away are passed over.
void DescribeReceiverHit(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  if (r.ShortPbp()) return;
  NarrationState& n = r.n;
  LastPlay& play = r.play;
  const Pass outcome = r.Outcome();
  if (outcome == Pass::Intercepted || !Named(r) || play.PassBrokenUp == 1 || play.OffTargetThrow == 1 ||
      play.HighThrow == 1 || play.PassThrownAway)
    return;
  bool hit = false;
  if (outcome == Pass::Incomplete) {
    hit = r.Draw(10) >= 8;
  } else if (outcome == Pass::Complete) {
    // On a completion four tests must all pass. The gain may not go far beyond the catch: with
    // AirYards 10 and a draw of 1, 14 yards passes and 15 fails. The real Receptions make busy
    // receivers likelier: 60 of them pass on draws up to 60.
    const bool a = r.Draw(10) == 10;
    const bool b = r.Yards() <= play.AirYards + r.Draw(3) + 3;
    const bool c = r.Draw(100) <= r.RealLine(r.off, r.calls.BallCarrier).Receptions;
    const bool d = r.Draw(3) == 3;
    hit = a && b && c && d;
  }
  if (!hit) return;
  const std::string& c = n.CoverManName;
  const long k = r.Draw(10);
  r.AddLine(k == 1 ? "hit by " + c : k == 2 ? c + " drills him" : "drilled by " + c);
  n.ReceiverHit = 1;
  const bool two = r.Draw(3) < 3;
  const bool deep = r.Draw(7) < play.AirYards;
  // An incompletion needs no further luck, so OneIn is not drawn for it. The callers name their
  // own fouls before this call, so a flag set here replaces theirs.
  const bool called = outcome == Pass::Incomplete || r.OneIn(5);
  if (two && deep && called) NameFoul(r, ForcedFoul::DefenseInterference, r.Line());
}

}  // namespace tolvane
