// The throw: how well the target is covered, the throw's wording, the coverage, a pass
// thrown away, broken up or praised, a ball tipped at the line, and the rare ball that
// bounces off the receiver's hands to someone else.
#include <algorithm>

#include "core/data/position_codes.hpp"
#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"
#include "core/data/word_lists.hpp"

namespace tolvane {

using narration::Narrator;
using narration::Plain;

namespace {

int CoverMan(const Narrator& r) {
  const int target = r.calls.BallCarrier;
  // The range check guards the array index. A play without a valid target gives 0, meaning nobody.
  return target >= 1 && target <= kMaxPlayers ? r.calls.CoverageAssignments[target] : 0;
}

// The line where the ball arrives: in the air, at the catch point.
void BallArrives(Narrator& r) {
  r.InAir();
  // The spot is again the distance to the goal: 40 to go and 25 in the air give 15. A ball caught
  // beyond the goal line gives a negative number, such as 5 - 9 = -4.
  r.Spot(r.ToGoal() - r.play.AirYards);
}

int CoverageLevel(Narrator& r) {
  const Pass outcome = r.Outcome();
  const OffenseCall& call = r.Call();
  // DescribeCoverage turns the level into words: 0 says nothing, 1 is open, 2 covered, 3 double
  // covered and 4 triple covered. The tests below run from weakest to strongest and each may
  // overwrite the level, so their order matters.
  int level = 0;
  // A completion usually means an open man, and an incompletion or interception a covered one. Any
  // other outcome stays at 0.
  if (outcome == Pass::Complete) level = r.OneIn(5) ? 2 : 1;
  else if (outcome == Pass::Incomplete || outcome == Pass::Intercepted) level = r.OneIn(20) ? 1 : 2;
  // The shorter the throw, the more often coverage goes unmentioned: a draw of 5 drops it on a
  // Short or Medium pass but keeps it on a Long one.
  if (call == OffenseCall::Screen || call == OffenseCall::Short) {
    if (r.Draw(10) <= 9) level = 0;
  } else if (call == OffenseCall::Medium || call == OffenseCall::Secondary) {
    if (r.Draw(10) <= 5) level = 0;
  } else if (call == OffenseCall::Long || call == OffenseCall::Bomb) {
    if (r.Draw(10) < 3) level = 0;
  } else if (call != OffenseCall::TippedToLineman && call != OffenseCall::TippedToPasser) {
    if (r.Draw(10) <= 3) level = 0;
  }
  const int target = r.calls.BallCarrier;
  const bool dropped = r.OneIn(5);
  if (r.play.DroppedPass && dropped) level = 1;
  // Doubled and tripled receivers override even a level just set to 0. Without the check for a
  // target, a play with none would match an entry that holds 0.
  if (target != 0 && (target == r.calls.DoubledReceivers[1] || target == r.calls.DoubledReceivers[2])) level = 3;
  if (target != 0 && target == r.calls.TripleCoveredReceiver) level = 4;
  // Comes last so that a sack or a ball tipped at the line silences even double or triple
  // coverage.
  if (outcome == Pass::Sack || r.play.PassTippedAtLine) level = 0;
  return level;
}

bool NicePassTold(Narrator& r, int level) {
  const Pass outcome = r.Outcome();
  bool nice = false;
  if (outcome == Pass::Complete) {
    // A completion has two separate chances of praise, the second only against a covered man.
    if (r.OneIn(15)) nice = true;
    if (r.OneIn(3) && level == 2) nice = true;
  } else if (outcome == Pass::Incomplete || outcome == Pass::Intercepted) {
    // An incomplete or intercepted ball can be praised only if the receiver dropped it.
    if (r.OneIn(7) && r.play.DroppedPass) nice = true;
  }
  const OffenseCall& call = r.Call();
  if (call == OffenseCall::Screen)
    nice = false;
  else if (call == OffenseCall::Short) {
    // This and the next two tests take praise back, most readily on easy throws: a draw of 15
    // cancels it on a Short pass but not on a Medium or Long one. Bombs keep what was drawn.
    if (r.Draw(20) < 20) nice = false;
  } else if (call == OffenseCall::Medium) {
    if (r.Draw(20) < 13) nice = false;
  } else if (call == OffenseCall::Long) {
    if (r.Draw(20) < 7) nice = false;
  }
  // A pass that was broken up, tipped or thrown away is not called nice, whatever came before.
  if (r.play.PassBrokenUp == 1 || r.play.PassTippedAtLine || r.play.PassThrownAway) nice = false;
  return nice;
}

std::string ThrowWording(Narrator& r) {
  const std::string& p = r.n.PasserName;
  const long k = r.Draw(10);
  // Three layers of wording follow one another and the last match wins: the passer by name, then
  // "he" while the narration is within its first five lines, then the screen. The result is stored
  // in ThrowLine, which DescribeTippedAtLine also uses.
  std::string line = k <= 4 ? p + " " + r.Phrase(74) : k == 7 ? r.Phrase(75) + " " + p : p + " throws";
  if (r.Line() <= 5) line = r.Draw(10) <= 3 ? "he throws" : "he fires";
  if (r.Call() == OffenseCall::Screen) line = "screen pass";
  return line;
}

int AcrobaticCatch(Narrator& r) {
  // A receiver with more catches to his name passes the test for c more easily: 40 receptions need
  // a draw below 40.
  const int receptions = r.RealLine(r.off, r.calls.BallCarrier).Receptions;
  const bool a = r.OneIn(3);
  const bool b = r.Draw(20) < r.play.AirYards;
  const bool c = r.Draw(100) < receptions;
  const bool d = r.OneIn(10);
  // The conditional binds more loosely than ||, so d alone is enough. Otherwise a, b and c must
  // all hold, and longer throws help b: 12 air yards pass on draws up to 11.
  int acrobatic = (a && b && c) || d ? 1 : 0;
  if (r.play.PassTippedAtLine) acrobatic = 0;
  // This draw and the similar ones below let a rare exception through, so a ball thrown away or
  // broken up can still bring an acrobatic catch.
  const bool thrownAway = r.Draw(10) < 10;
  if (r.play.PassThrownAway && thrownAway) acrobatic = 0;
  const bool brokenUp = r.Draw(10) < 10;
  if (r.play.PassBrokenUp == 1 && brokenUp) acrobatic = 0;
  // Reads NicePass, so DescribePassThrow has to set that first. Praise for the throw and an
  // acrobatic catch are not told together.
  if (r.n.NicePass || r.play.DroppedPass) acrobatic = 0;
  const bool screen = r.Draw(10) < 10;
  if (r.Call() == OffenseCall::Screen && screen) acrobatic = 0;
  return acrobatic;
}

// The words for the kind of pass; may add the line "it's deep" on a bomb.
std::string PassDescription(Narrator& r) {
  const OffenseCall& call = r.Call();
  const Route& route = r.calls.PassRoute;
  // The route's word, which may be empty or padded: joined with one blank, or none.
  const std::string word = Trim(r.n.RouteWord);
  // A head of "medium " and a route word "out" give "medium out"; an empty word gives just
  // "medium", with no blank left at the end.
  auto with = [&word](const std::string& head) { return word.empty() ? TrimRight(head) : TrimRight(head) + " " + word; };
  if (call == OffenseCall::Short) {
    if (route == Route::Shovel) return "shovel pass";
    if (route == Route::Flat) {
      const long k = r.Draw(10);
      return k <= 3 ? "short pass in the flat" : k <= 5 ? "short flat pass" : "pass in the flat";
    }
    if (route == Route::Cross) return with(r.Draw(10) <= 3 ? "quick" : "short");
    std::string shortWord = r.Phrase(173);
    // Lower-cases the phrase because it can land in mid-line, after the passer's name and "throws
    // a". Only the letters A to Z change.
    for (char& c : shortWord)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return with(shortWord);
  }
  if (call == OffenseCall::Screen) {
    const positions::CodeSet position = r.n.CarrierCode;
    if (position == positions::Codes({"RB"})) return "screen";
    // Tight ends mostly get their screen over the middle, while receivers who are neither RB nor
    // TE get it outside.
    if (position == positions::Codes({"TE"})) return r.Draw(10) <= 2 ? "screen" : "screen over the middle";
    return r.Draw(10) <= 2 ? "sideline screen" : "screen outside";
  }
  if (call == OffenseCall::Medium) {
    if (route == Route::Fade) {
      const long k = r.Draw(10);
      return k == 4 || k == 5 ? "in the corner" : k == 6 ? "lobbed up" : "in the corner of the end zone";
    }
    if (route == Route::Cross) return r.Draw(10) <= 5 ? "crossing pass" : with("medium");
    // An empty route word would leave a blank in front of "pass", hence the separate case.
    if (r.OneIn(7)) return word.empty() ? std::string("pass") : word + " pass";
    return with("medium");
  }
  if (call == OffenseCall::Long) {
    if (route == Route::Cross) {
      const long k = r.Draw(10);
      return k <= 2 ? "deep cross" : k <= 4 ? with("long") : k <= 6 ? "long cross" : "deep pass over the middle";
    }
    return with(r.Phrase(174));
  }
  if (call == OffenseCall::Bomb) {
    const long k = r.Draw(10);
    if (route == Route::Post) return k == 1 ? "bomb" : k == 2 ? "deep slant" : "deep post";
    if (k == 1) return "bomb";
    if (k == 2) return "deep down the sidelines";
    if (k == 3) {
      // Adds its line at once, ahead of the throw line, because DescribePassThrow asks for the
      // description before it writes the throw.
      r.AddLine("it's deep");
      return "down the sidelines";
    }
    return "deep fly";
  }
  if (call == OffenseCall::HailMary) return r.Phrase(188);
  if (call == OffenseCall::Secondary) {
    const long k = r.Draw(10);
    std::string d = k == 1   ? "safety valve"
                    : k == 2 ? "he flips"
                    : k == 3 ? "he tosses"
                    : k <= 7 ? "he throws"
                             : "he dumps it";
    // A wide receiver gets a fresh draw that replaces the wording above, so "safety valve" and "he
    // dumps it" are not used for him.
    if (r.OffenseCode(r.calls.BallCarrier) == positions::Codes({"WR"})) {
      const long w = r.Draw(10);
      d = w <= 2 ? "he throws downfield" : w == 3 ? "he tosses" : "he throws";
    }
    return d;
  }
  if (IsOneOf(call, {OffenseCall::OddPass, OffenseCall::TippedToLineman, OffenseCall::TippedToPasser,
                     OffenseCall::FakePassHolder})) return "";
  return "he throws";
}

// The rare pass off the receiver's hands to another player, which changes the result.
void TippedToAnother(Narrator& r) {
  LastPlay& play = r.play;
  // The old result is wiped first; only a catch by the new man that reaches the goal sets the
  // touchdown again.
  play.TouchdownFlag = false;
  play.FumbleResult = Fumble::None;
  play.PassOutcome = r.OneIn(5) ? Pass::Complete : Pass::Incomplete;
  // The name must be used here, before the new man's name overwrites it below.
  r.AddLine("off the hands of " + play.BallCarrierName);
  const int oldTarget = r.calls.BallCarrier;
  int slot = 0;
  // A ball with few air yards goes to slots past 5, a deeper one to the lower slots. With 2 air
  // yards and a draw of 4 the first case holds, and a following draw of 3 gives slot 8.
  if (play.AirYards < r.Draw(5)) {
    slot = static_cast<int>(r.Draw(6)) + 5;
  } else {
    slot = static_cast<int>(r.Draw(4));
    // Slot 5 stands in when the draw picks the man whose hands the ball just left.
    if (r.OffenseAt(slot) == oldTarget) slot = 5;
  }
  r.n.LineupSlotIndex = slot;
  // The number has to change before the name is looked up, so that both point to the new man.
  r.calls.BallCarrier = r.OffenseAt(slot);
  play.BallCarrierName = r.ShortName(r.off, r.calls.BallCarrier);
  r.AddLine(play.BallCarrierName + " has a chance for it!");
  if (play.PassOutcome == Pass::Incomplete) {
    r.AddLine("incomplete");
    return;
  }
  r.AddLine("he's got it!!");
  // The ball is caught shorter than it was thrown: 20 air yards and a draw of 4 leave 13, and a
  // draw of 2 for the run makes the gain 15.
  play.AirYards = play.AirYards - 3 - static_cast<int>(r.Draw(6));
  play.PlayYards = play.AirYards + static_cast<int>(r.Draw(5));
  // Only slots below 7 can run further, and in one rare case go all the way.
  if (slot < 7) {
    if (r.OneIn(10)) play.PlayYards += static_cast<int>(r.Draw(5));
    if (r.OneIn(100)) play.PlayYards += static_cast<int>(r.Draw(25));
    if (r.OneIn(100)) play.PlayYards = r.ToGoal();
  }
  // The gain is capped at the distance to the goal, and reaching it makes the touchdown.
  if (play.PlayYards >= r.ToGoal()) {
    play.PlayYards = r.ToGoal();
    play.TouchdownFlag = true;
  }
}

}  // namespace

void DescribePassThrow(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  NarrationState& n = r.n;
  LastPlay& play = r.play;
  const Pass outcome = r.Outcome();

  // The order matters: the praise depends on the coverage level, and the acrobatic catch depends
  // on the praise. The functions called later build their own Narrator from the same state and
  // read these values there.
  n.TargetCoverageLevel = CoverageLevel(r);
  n.NicePass = NicePassTold(r, n.TargetCoverageLevel);
  n.ThrowLine = ThrowWording(r);
  n.AcrobaticCatch = AcrobaticCatch(r);
  // A ball tipped at the line is told to its end by the other function, so nothing below runs for
  // it.
  if (play.PassTippedAtLine) {
    DescribeTippedAtLine(state, rules, settings, rng);
    return;
  }
  const std::string d = PassDescription(r);

  {
    // The receiver may stay unnamed on one throw in three, or on deeper ones: 20 air yards pass
    // the deep test on draws below 20.
    const bool third = r.OneIn(3);
    const bool half = r.OneIn(2);
    const bool deep = r.Draw(30) < play.AirYards;
    n.ReceiverNotNamed = third || (half && deep);
    // Double and triple coverage name the man first, since wording such as "two guys on him" needs
    // someone to refer to. Short play-by-play names him too.
    if (n.TargetCoverageLevel > 2 ||
        IsOneOf(r.Call(), {OffenseCall::Secondary, OffenseCall::WrPass, OffenseCall::RbPass, OffenseCall::HailMary,
                           OffenseCall::FleaFlicker, OffenseCall::HookAndLadder, OffenseCall::FakePassHolder}) ||
        r.ShortPbp())
      n.ReceiverNotNamed = false;
  }

  // The throw line.
  const std::string& b = play.BallCarrierName;
  const bool screen = r.Call() == OffenseCall::Screen;
  if (!n.ReceiverNotNamed) {
    if (screen && r.Draw(10) <= 3)
      r.AddLine(Trim(r.Phrase(172)) + " " + b);
    else
      r.AddLine(d + " to " + b);
  } else {
    const long k = r.Draw(10);
    // From 3 up, the throw and its description share one line, as in "he throws a deep post";
    // lower draws split them or leave the description out.
    if (k >= 3) {
      r.AddLine(screen ? d : n.ThrowLine + " a " + d);
    } else {
      r.AddLine(n.ThrowLine);
      // A pass without words of its own (a deflection, an odd pass) adds no empty line.
      if (!screen) {
        if (!d.empty()) r.AddLine(d);
      } else if (r.OneIn(2)) {
        r.ReplaceLine(d);
      }
    }
  }

  // Short play-by-play gives the bare result here and stops, so coverage, praise and the
  // interception return narration are skipped.
  if (r.ShortPbp()) {
    if (outcome == Pass::Complete) r.AddLine("complete");
    if (outcome == Pass::Incomplete) r.AddLine("incomplete");
    if (outcome == Pass::Intercepted) {
      r.AddLine("intercepted by " + play.InterceptorName);
      r.AddLine("return of" + NumberText(play.InterceptionReturnYards));
      // Replaces the return yards, so a scoring return shows the touchdown alone.
      if (play.TouchdownFlag) r.ReplaceLine("Touchdown!");
    }
    return;
  }

  {
    const bool deep = r.Draw(30) < play.AirYards;
    const bool fifth = r.OneIn(5);
    // Double and triple coverage is told every time. Lighter coverage needs a named receiver and
    // either a deep ball or a lucky draw.
    if (n.TargetCoverageLevel > 2 || (!n.ReceiverNotNamed && (deep || fifth))) DescribeCoverage(state, rules, settings, rng);
  }
  // The dots mark time while the ball is in the air. A Bomb gets two here, on top of the one
  // DescribeCoverage adds when it tells the coverage.
  if (r.Call() == OffenseCall::Long) r.AddLine("..");
  if (r.Call() == OffenseCall::Bomb) {
    r.AddLine("..");
    r.AddLine("..");
  }
  // These lines come before the result because they explain it. NicePassTold rules out praise for
  // a thrown away or broken up pass, so it does not follow either of those.
  if (play.PassThrownAway) DescribeThrownAway(state, rules, settings, rng);
  if (play.PassBrokenUp == 1) DescribeBrokenUp(state, rules, settings, rng);
  if (n.NicePass) DescribeNicePass(state, rules, settings, rng);
  if (outcome == Pass::Complete) DescribeCatch(state, rules, settings, rng);
  else if (outcome == Pass::Incomplete) DescribeIncompletion(state, rules, settings, rng);
  else if (outcome == Pass::Intercepted) DescribeInterception(state, rules, settings, rng);

  // An odd pass ends here, so neither the rare deflection nor the interception return below
  // applies to it.
  if (r.Call() == OffenseCall::OddPass) return;
  {
    const int target = r.calls.BallCarrier;
    const bool shortGain = r.Yards() < r.Draw(3);
    const bool read = target != 0 && (target == r.calls.KeyedPlayer || target == r.calls.DoubledReceivers[1] ||
                                      target == r.calls.DoubledReceivers[2]);
    const bool half = r.OneIn(2);
    // The defence must have keyed on or doubled the target, and the screen must have gained
    // little: 1 yard with a draw of 2 counts. If he was told as open, a further even draw decides.
    if (screen && shortGain && read && (n.TargetCoverageLevel != 1 || half)) r.AddLine("they read that screen");
  }
  // Runs after the first result has been told and then rewrites outcome, carrier and yards. The
  // return keeps the lateral and interception steps off the new result.
  if (r.OneIn(1500)) {
    r.calls.PlayCall = OffenseCall::TipDrill;  // off the receiver's hands to another player
    TippedToAnother(r);
    return;
  }
  if (r.calls.PassRoute == Route::Ladder && r.Outcome() == Pass::Complete) {
    const std::string lateral = r.ShortName(r.off, r.calls.LateralReceiver);
    r.AddLine("he pitches it to " + lateral + "!");
    // Later lines that use the carrier's name now speak of the man who took the lateral. The
    // BallCarrier number still holds the original receiver.
    play.BallCarrierName = lateral;
  }
  if (r.Outcome() == Pass::Intercepted) DescribeInterceptionReturn(state, rules, settings, rng);
  if (r.Outcome() == Pass::Complete) {
    // Every completion has named its receiver by now.
    n.ReceiverNotNamed = false;
    if (n.ReceiverNotNamed) DescribeIntendedReceiver(state, rules, settings, rng);
  }
}

void DescribeCoverage(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  // Leaves before CoverageDescribed is set, so the coverage still counts as untold.
  if (r.ShortPbp() || IsFakeFieldGoal(r.Call())) return;
  NarrationState& n = r.n;
  n.CoverManName = r.ShortName(r.def, CoverMan(r));
  const std::string& c = n.CoverManName;
  const std::string& b = r.play.BallCarrierName;
  // With 8 yards to the goal and 10 in the air the ball comes down past the goal line, which
  // selects the end zone wordings below.
  const bool beyondGoal = r.ToGoal() < r.play.AirYards;
  // Tells DescribeIntendedReceiver not to mention the coverage a second time.
  n.CoverageDescribed = 1;
  switch (n.TargetCoverageLevel) {
    case 1: {
      const bool fell = r.OneIn(30);
      if (fell) {
        r.AddLine(c + " fell down!");
        BallArrives(r);
      }
      r.AddLine(r.Phrase(79));
      BallArrives(r);
      // A long run after the catch shows how open he was: with a draw of 4 it takes 15 yards or
      // more.
      if (r.play.YardsAfterCatch > r.Draw(10) + 10) {
        if (fell) {
          r.ReplaceLine(b + " is wide open!");
        } else if (n.ReceiverNotNamed) {
          // This wording gives his name, so the flag is cleared with it.
          r.ReplaceLine(b + " is wide open");
          n.ReceiverNotNamed = false;
        } else {
          r.ReplaceLine(r.OneIn(5) ? r.Phrase(80) : "wide open!");
        }
      }
      // Checked after "wide open" so that the end zone wording replaces it.
      if (beyondGoal) {
        if (fell)
          r.ReplaceLine(b + " is wide open in the end zone!");
        else
          r.ReplaceLine(r.OneIn(10) ? "open in the end zone!" : "open in the end zone");
      }
      break;
    }
    case 2: {
      r.AddLine(r.Draw(10) <= 2 ? "covered by " + c : r.Phrase(149) + " " + c);
      const bool half = r.OneIn(2);
      // A rating of 8 passes on draws up to 4, so better defenders earn the praise more often.
      const bool good = r.Player(r.def, CoverMan(r)).PassDefense >= r.Draw(6) + 4;
      if (r.calls.CoverageType == Coverage::Man && half && good) {
        r.ReplaceLine(r.Phrase(81));
        if (r.OneIn(2)) r.ReplaceLine("well covered by " + c);
      }
      // A man sent on the blitz cannot be credited with the coverage, so his name is dropped. The
      // end zone wording below may still replace this.
      if (r.Blitzing(CoverMan(r))) r.ReplaceLine("covered");
      if (beyondGoal) r.ReplaceLine("covered in the end zone");
      BallArrives(r);
      break;
    }
    case 3:
      r.AddLine(r.OneIn(10) ? "two guys on him" : r.Phrase(82));
      if (beyondGoal) r.ReplaceLine("double covered in the end zone");
      BallArrives(r);
      break;
    case 4:
      r.AddLine(r.Phrase(175));
      BallArrives(r);
      break;
    default:
      break;
  }
  if (IsOneOf(r.Call(), {OffenseCall::Bomb, OffenseCall::HailMary, OffenseCall::FleaFlicker})) r.AddLine("..");
}

void DescribeThrownAway(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  if (r.ShortPbp()) return;
  const long k = r.Draw(10);
  r.AddLine(k == 1 ? r.Phrase(83) + " " + r.n.PasserName : k == 2 ? r.Phrase(7) : "bad pass");
  const bool fifth = r.OneIn(5);
  // An intercepted ball cannot have sailed out of bounds, so that outcome is shut out. Only an Out
  // route, which runs toward the sideline, gets this wording.
  if (fifth && r.sit.Down != 4 && r.Call() != OffenseCall::Secondary && r.Outcome() != Pass::Intercepted &&
      r.calls.PassRoute == Route::Out)
    r.ReplaceLine(r.OneIn(10) ? "over the team bench" : "way out of bounds");
  BallArrives(r);
}

void DescribeBrokenUp(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  if (r.ShortPbp() || IsFakeFieldGoal(r.Call())) return;
  const std::string& d = r.play.PassDefenderName;
  const Pass outcome = r.Outcome();
  const long k = r.Draw(20);
  if (k == 1) {
    if (outcome == Pass::Complete) {
      r.AddLine("deflected by " + d);
    } else {
      // A fake-out: the pass is called complete, then taken back by the two lines that follow.
      r.AddLine("complete");
      const long a = r.Draw(10);
      r.AddLine(a == 1 ? "wait a minute!" : a == 2 ? "maybe not!" : "no!");
      const long b = r.Draw(10);
      r.AddLine(b == 1 ? d + " broke it up!" : b == 2 ? d + " ripped it out!" : "broken up by " + d + "!");
      // The break-up has been told in full, so the ball is not sent up in the air afterwards. An
      // interception goes on to that draw.
      if (outcome == Pass::Incomplete) return;
    }
  } else if (k <= 5) {
    r.AddLine(d + " " + r.Phrase(85));
  } else if (k <= 9) {
    r.AddLine(r.Phrase(19) + " " + d);
  } else if (k <= 11) {
    r.AddLine("broken up by " + d);
  } else if (k <= 18) {
    r.AddLine("tipped by " + d);
  } else {
    r.AddLine("deflected by " + d);
  }
  bool inAir = false;
  // A ball popped up suits an interception best, so the odds fall from one in 5 to one in 30 for
  // an incompletion and one in 100 for a catch.
  if (outcome == Pass::Intercepted) inAir = r.OneIn(5);
  else if (outcome == Pass::Incomplete) inAir = r.OneIn(30);
  else if (outcome == Pass::Complete) inAir = r.OneIn(100);
  if (!inAir) return;
  if (r.Draw(2) == 1) {
    const long a = r.Draw(10);
    r.AddLine(a <= 2 ? "in the air" : a == 3 ? "up in the air" : "high in the air!");
  } else {
    const long a = r.Draw(10);
    // Here the defender's line is replaced, not followed, because these wordings name him again.
    r.ReplaceLine(a == 1   ? "tipped up by " + d
                  : a == 2 ? d + " batted it up"
                  : a == 3 ? d + " knocked it in the air"
                           : "batted up by " + d);
  }
}

void DescribeNicePass(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  if (r.ShortPbp()) return;
  const long k = r.Draw(5);
  r.AddLine(k == 1 ? "nice pass by " + r.n.PasserName : k == 2 ? r.Phrase(86) : "nice pass");
}

void DescribeIntendedReceiver(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  const NarrationState& n = r.n;
  // Nothing is said when the pass was dropped, bobbled, badly thrown or intercepted.
  if (r.play.DroppedPass || n.BallBobbled == 1 || r.play.HighThrow == 1 || r.play.OffTargetThrow == 1 ||
      r.Outcome() == Pass::Intercepted)
    return;
  const std::string& b = r.play.BallCarrierName;
  const long k = r.Draw(10);
  r.AddLine(k == 1   ? b + " was the intended receiver"
            : k == 2 ? "he was was trying for " + b
            : k == 3 ? "it was intended for " + b
            : k == 4 ? "the pass was intended for " + b
                     : "intended for " + b);
  // Stops if the coverage was already told or the cover man was rushing the passer.
  if (n.CoverageDescribed == 1 || r.Blitzing(CoverMan(r))) return;
  const std::string& c = n.CoverManName;
  r.AddLine(r.Draw(10) <= 2 ? "covered by " + c : c + " on the coverage");
  // A rating of 8 needs a draw of 3 or less. The line just added is replaced, so the defender is
  // named once.
  if (r.Player(r.def, CoverMan(r)).PassDefense >= r.Draw(5) + 5) r.ReplaceLine("good coverage by " + c);
}

void DescribeTippedAtLine(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  if (r.ShortPbp()) return;
  const std::string& l = r.play.DeflectingRusherName;
  const std::string& i = r.play.InterceptorName;
  const std::string& b = r.play.BallCarrierName;
  const Pass outcome = r.Outcome();
  const OffenseCall& call = r.Call();
  // Uses the wording that DescribePassThrow stored before calling here.
  r.AddLine(r.n.ThrowLine);
  // The ball is placed a little beyond the line of scrimmage: 40 to the goal and a draw of 3 give
  // 35.
  const long spot = r.ToGoal() - r.Draw(8) - 2;
  const long k = r.Draw(10);
  r.AddLine(k == 2   ? r.Phrase(77) + " " + l
            : k == 3 ? "deflected at the line by " + l
            : k == 4 ? l + " hits it at the line"
            : k == 5 ? l + " knocks it down!"
            : k == 6 ? "knocked down by " + l
                     : l + " " + r.Phrase(76));
  r.InAir();
  r.Spot(spot);
  const bool third = r.OneIn(3);
  // If someone is to catch or reach for the ball, wording such as "knocks it down!" would
  // contradict what follows. It is replaced by one that leaves the ball in the air.
  if (outcome == Pass::Complete || outcome == Pass::Intercepted || third || call == OffenseCall::TippedToLineman
      || call == OffenseCall::TippedToPasser) {
    const long a = r.Draw(10);
    r.ReplaceLine(a == 2   ? "batted up by " + l
                  : a == 3 ? l + " tipped it up"
                  : a == 4 ? l + " tipped it at the line"
                  : a == 5 ? "hit in the air by " + l
                           : l + " tipped it");
  }
  if (outcome == Pass::Intercepted) {
    const long a = r.Draw(10);
    if (a == 1) {
      r.AddLine(i + " " + r.Phrase(89) + "!");
    } else if (a == 2) {
      r.AddLine(r.Phrase(15) + " " + i + "!");
    } else if (a == 3) {
      r.AddLine(i + " leaps");
      r.AddLine("and picks it off!");
    } else if (a == 4) {
      // An interceptor without return yards is told as diving for the ball, since he went nowhere
      // after it.
      r.AddLine(i + (r.play.InterceptionReturnYards != 0 ? " leaps" : " dives"));
      r.AddLine("and picks it off!");
    } else {
      r.AddLine("intercepted by " + i + "!");
    }
    if (r.def == 2) r.Sound(kSoundCheer);
    // Rarely, the line naming the interceptor gives way to a struggle with the receiver, and the
    // next line names the winner.
    if (r.OneIn(20)) {
      r.ReplaceLine(b + " and " + r.n.CoverManName + " both have have it!");
      r.AddLine("wrestled away by " + i);
    }
    BallArrives(r);
  } else if (outcome == Pass::Complete) {
    const long a = r.Draw(10);
    r.AddLine(a == 1   ? r.Phrase(8) + " " + b
              : a == 2 ? "great catch by " + b + "!"
              : a <= 4 ? "caught by " + b
              : a <= 6 ? "it's caught by " + b
                       : b + " caught it");
    // The tipped-back calls have their own catch wording, which replaces whatever was drawn above.
    if (call == OffenseCall::TippedToPasser) r.ReplaceLine("it came right back to " + b + "!");
    if (call == OffenseCall::TippedToLineman) {
      r.ReplaceLine(b + " caught it!");
      r.AddLine("a lineman's dream!");
    }
    BallArrives(r);
  } else if (outcome == Pass::Incomplete) {
    r.AddLine("incomplete");
    if (call == OffenseCall::TippedToLineman) {
      // Both special calls replace "incomplete" with a near catch. The lineman's version ends with
      // the drop, while the passer's has to add "incomplete" again.
      r.ReplaceLine(b + " has it!");
      r.AddLine("but he dropped it!");
      r.AddLine("no surprise");
    } else if (call == OffenseCall::TippedToPasser) {
      r.ReplaceLine("it came right back to " + b + "!");
      r.AddLine("but he can't hang on");
      r.AddLine("incomplete");
    }
    BallArrives(r);
  } else {
    BallArrives(r);
  }
}

}  // namespace tolvane
