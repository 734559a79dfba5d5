// A running play: the snap and handoff, the kind of run, the lead block, the runner's
// style, a stop at the line or the fight for yardage, the hole, the corner, the yard lines
// of a long run with its breakaway calls, and the tackle.
#include <algorithm>

#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"
#include "core/data/word_lists.hpp"

namespace tolvane {

using narration::Narrator;
using narration::Plain;

namespace {

// Built once in DescribeRunPlay and handed down read-only. The counter text carries its own
// trailing space so it can be put straight in front of a word, and the side reads "right" for
// every value other than Left.
struct RunTexts {
  std::string b;  // ball carrier
  std::string q;  // quarterback
  std::string k;  // "counter " or ""
  std::string s;  // "left" or "right"
};

// The play as called; a driver that did not record it leaves the call itself.
const OffenseCall& OriginalCall(const Narrator& r) {
  return r.play.OriginalPlayCall == OffenseCall::None ? r.calls.PlayCall : r.play.OriginalPlayCall;
}

// Two backs with one flagged wide leave 1. Callers ask for more than 1, so the fullback wording
// and the lead back need a second back in the backfield.
int BacksInTight(const Narrator& r) { return r.s.flow.RunningBackCount - r.calls.RbWideFlags[1] - r.calls.RbWideFlags[2]; }

// The handoff line, written as the current line.
void HandoffLine(Narrator& r, const RunTexts& x) {
  // This function replaces lines rather than adding its first one, so the caller must already have
  // a line that may be lost. Both callers add an empty line beforehand.
  if (r.n.CarrierCode == positions::Codes({"QB"})) {
    r.ReplaceLine(x.q + " " + r.Phrase(40));
  } else {
    const long k = r.Draw(10);
    r.ReplaceLine(k == 1   ? x.q + " gives to " + x.b
                  : k == 2 ? x.q + " hands to " + x.b
                  : k == 3 ? x.b + " with the hand off"
                  : k == 4 ? "the hand off to " + x.b
                  : k <= 6 ? x.q + " " + r.Phrase(42) + " " + x.b
                  : k <= 8 ? r.Phrase(43) + " " + x.b
                           : x.b + " " + r.Phrase(44));
  }
  const int carrier = r.calls.BallCarrier;
  // The later replacements win: fullback wording overrides the plain handoff, and counter wording
  // overrides both. The test for 0 keeps an unset carrier from matching an unset lead blocker.
  if (carrier != 0 && carrier == r.s.flow.LeadBlocker && BacksInTight(r) > 1)
    r.ReplaceLine(r.Draw(10) <= 2 ? "the handoff to the fullback " + x.b : "give to the fullback " + x.b);
  if (r.calls.RunCounterOption)
    r.ReplaceLine(r.Draw(10) <= 3 ? "counter give to " + x.b : "counter hand off to " + x.b);
}

// Words the start of the play from the call as first made, while RunKindLines works from the call
// as it was played. A busted play therefore gets its mix-up here even if the quarterback then ran
// it as something else.
void OpeningLines(Narrator& r, const RunTexts& x) {
  const OffenseCall& original = OriginalCall(r);
  if (original == OffenseCall::Busted || original == OffenseCall::BustedLateral) {
    const long k = r.Draw(10);
    if (k <= 3) {
      r.AddLine("hand off to");
      r.AddLine("nobody!");
      r.AddLine("busted play!");
    } else if (k <= 5) {
      r.AddLine("mix up in the backfield");
    } else {
      r.AddLine("busted play!");
    }
    // The call actually played decides who ended up with the ball, so this follow-up depends on it
    // and not on the original call.
    if (r.Call() == OffenseCall::Busted) r.AddLine(x.q + " " + r.Phrase(40));
    if (r.Call() == OffenseCall::BustedLateral) r.AddLine(x.q + " gave the ball to " + x.b + "!");
    const int age = r.Player(r.off, r.OffenseAt(6)).Age;
    if (age >= 20 && age <= 24) r.AddLine("youthful mistake by " + x.q);
  } else if (original == OffenseCall::DirectSnap) {
    r.AddLine(r.Draw(10) <= 3 ? Trim(r.LastNameRaw(r.off, r.OffenseAt(9))) + " snaps it to " + x.b
                              : "direct snap to " + x.b);
  } else if (IsOneOf(original, {OffenseCall::Dive, OffenseCall::OffTackle, OffenseCall::Sweep, OffenseCall::Trap,
                                OffenseCall::WrongWay, OffenseCall::Stretch})) {
    // Gives HandoffLine a line of its own to overwrite; without it the line before would be lost.
    r.AddLine("");
    HandoffLine(r, x);
  }
}

// Back to the handoff: the run-kind line replaces the handoff line.
void BackToHandoff(Narrator& r, const std::string& text) {
  // Expects the handoff line directly before the run-kind line. "Smith hands to Jones" followed by
  // "dive play" becomes the single line "Jones on the dive play". With any other line in that
  // place, that line would be overwritten.
  r.TakeBack();
  r.ReplaceLine(text);
}

// Overwrites the current line, so callers add an empty one first. Draws of 4 and 5 tell it in two
// lines, the handoff and then the draw; the other draws use one.
void DrawLine(Narrator& r, const RunTexts& x) {
  if (r.n.CarrierCode == positions::Codes({"QB"})) {
    r.ReplaceLine(r.Draw(10) <= 3 ? x.q + " on the draw" : "quarterback draw");
    return;
  }
  const long k = r.Draw(10);
  if (k <= 3) {
    r.ReplaceLine(x.b + " on the draw");
  } else if (k >= 6) {
    r.ReplaceLine(x.k + "draw to " + x.b);
  } else {
    HandoffLine(r, x);
    const long d = r.Draw(10);
    r.AddLine(d <= 3 ? "draw" : d <= 5 ? "draw  " : "draw play");
  }
}

// Tells DescribeRunPlay how to go on: Develop tells the run itself, StraightToEnd skips to the
// tackle, and Stop ends the narration with no tackle at all.
enum class RunKindEnd { Develop, StraightToEnd, Stop };

RunKindEnd RunKindLines(Narrator& r, const RunTexts& x) {
  NarrationState& n = r.n;
  const OffenseCall& call = r.Call();
  const std::string& b = x.b;
  const std::string& q = x.q;
  const std::string& s = x.s;
  // Placeholder that nearly every branch overwrites with its first ReplaceLine. A branch with
  // nothing to put there must take it back, or an empty line stays in the narration.
  r.AddLine("");
  if (call == OffenseCall::FumblePunt) {
    r.ReplaceLine(n.PunterName + " " + r.Phrase(102));
    if (r.OneIn(3)) AddWindComment(r.s, r.rules, r.settings, r.rng);
    r.AddLine(r.Draw(10) <= 3 ? n.LongSnapperName + " with the snap" : "the snap from " + n.LongSnapperName);
    const long k = r.Draw(10);
    r.AddLine(k <= 3 ? "low snap!" : k <= 6 ? "bad snap!" : "high snap!");
    // A loss of more than 15 yards settles the kind of snap: whatever the draw chose is
    // overwritten, so that it agrees with the ball going over the punter's head.
    if (r.Yards() < -15) {
      r.ReplaceLine("high snap!");
      r.AddLine("it's over the head of " + n.PunterName + "!");
    }
  } else if (call == OffenseCall::BadSnap) {
    r.ReplaceLine(r.OneIn(2) ? r.Phrase(98) : q + " can't handle the snap!");
    // When the play was called as a bad snap from the start, the carrier is named in place of the
    // quarterback. This overwrites the line just written, after its draw has been used.
    if (r.play.OriginalPlayCall == OffenseCall::BadSnap) r.ReplaceLine(r.OneIn(2) ? r.Phrase(98) : b + " can't handle the snap!");
  } else if (call == OffenseCall::Busted || call == OffenseCall::BustedLateral || call == OffenseCall::DirectSnap) {
    // OpeningLines has normally told these plays already, so only the placeholder has to go.
    r.TakeBack();
  } else if (call == OffenseCall::FakeRun) {
    r.ReplaceLine(n.PunterName + " back to punt");
    if (r.OneIn(2)) r.AddLine("fake");
    r.AddLine("he's running!");
  } else if (call == OffenseCall::FakeRunHolder || call == OffenseCall::FakeRunKicker) {
    // The distance is yards to the goal plus 17, so a fake from the 20 is announced as 37 yards.
    // It is written into the game's flow state and not just into the text.
    r.s.flow.FieldGoalDistance = r.ToGoal() + 17;
    r.ReplaceLine(Plain(r.s.flow.FieldGoalDistance) + " " + r.Phrase(106) + " " + n.KickerName);
    r.AddLine(n.HolderName + " to hold");
    r.AddLine("the snap from " + n.LongSnapperName);
    if (r.OneIn(2)) r.AddLine("it's a fake!");
    r.AddLine(r.Draw(10) <= 3 ? b + " is running" : b + " is running with the ball!");
  } else if (call == OffenseCall::QbKneel) {
    // A kneel, a deliberate safety and a dive over the top return StraightToEnd, so they get no
    // lead block, no style remarks and no yard lines.
    r.ReplaceLine(q + " " + r.Phrase(51));
    if (r.OneIn(3)) r.AddLine(r.Phrase(52));
    return RunKindEnd::StraightToEnd;
  } else if (call == OffenseCall::TakeSafety) {
    const long k = r.Draw(10);
    if (k <= 3) {
      r.ReplaceLine(q + " will take a safety!");
    } else if (k <= 6) {
      r.ReplaceLine(q + " " + r.Phrase(23));
      r.AddLine("he'll take a safety!");
    } else {
      r.ReplaceLine(q + " is heading for the end zone!");
    }
    return RunKindEnd::StraightToEnd;
  } else if (call == OffenseCall::Dive || call == OffenseCall::WrongWay) {
    const long k = r.Draw(10);
    r.ReplaceLine(k == 1 ? "quick hitter" : k == 2 ? "dive play" : r.Phrase(164));
    // Half the time the run-kind line is folded into the handoff line, leaving one line where
    // there were two. The trap, off-tackle and sweep branches do the same with their own odds.
    if (r.OneIn(2)) {
      const long h = r.Draw(10);
      BackToHandoff(r, h == 1   ? b + " on the dive play"
                       : h == 2 ? "dive play with " + b
                       : h == 3 ? "dive with " + b
                                : b + " on the dive play");
    }
  } else if (call == OffenseCall::Trap) {
    r.ReplaceLine(r.OneIn(10) ? "trap " + s : r.Phrase(165) + " " + s);
    if (r.OneIn(2)) {
      const long h = r.Draw(10);
      BackToHandoff(r, h == 1   ? b + " on the trap " + s
                       : h == 2 ? b + " on the trap to the " + s
                       : h == 3 ? "trap to the " + s + " with " + b
                       : h == 4 ? b + " " + s + " on the trap " + s
                                : "trap " + s + " with " + b);
    }
  } else if (call == OffenseCall::OffTackle) {
    const long k = r.Draw(10);
    r.ReplaceLine(k <= 3   ? s + " off tackle"
                  : k <= 6 ? "off tackle behind " + r.play.RunBlockerName
                           : "off tackle " + s);
    if (r.OneIn(3)) {
      const long h = r.Draw(10);
      BackToHandoff(r, h == 1   ? b + " off tackle " + s
                       : h == 2 ? b + " off tackle to the " + s
                       : h == 3 ? "off tackle to the " + s + " with " + b
                       : h == 4 ? b + " " + s + " off tackle " + s
                                : "off tackle " + s + " with " + b);
    }
  } else if (call == OffenseCall::Sweep) {
    const long k = r.Draw(10);
    r.ReplaceLine(k == 1   ? "sweep " + s
                  : k == 2 ? "he sweeps " + s
                  : k == 3 ? "he sweeps to the " + s
                           : r.Phrase(166) + " " + s);
    if (r.OneIn(2)) {
      const long h = r.Draw(10);
      BackToHandoff(r, h == 1   ? b + " sweeps " + s
                       : h == 2 ? b + " sweeps to the " + s
                       : h == 3 ? "sweep to the " + s + " with " + b
                       : h == 4 ? b + " on the sweep " + s
                       : h == 5 ? "they sweep " + s + " with " + b
                                : "sweep " + s + " with " + b);
    }
  } else if (call == OffenseCall::Stretch) {
    r.ReplaceLine("running " + s);
  } else if (call == OffenseCall::Pitch) {
    const long k = r.Draw(10);
    if (k == 1) {
      r.ReplaceLine("pitch " + s + " to " + b);
    } else if (k == 2) {
      r.ReplaceLine(q + " pitches " + s + " to " + b);
    } else if (k <= 4) {
      const long p = r.Draw(10);
      r.ReplaceLine(p <= 2 ? q + " pitches to " + b : p <= 4 ? b + " with the pitch from " + q : "pitch to " + b);
      r.AddLine(r.Draw(10) <= 3 ? "he's running " + s : "running " + s);
    } else {
      r.ReplaceLine(q + " " + x.k + "pitches " + s + " to " + b);
    }
    // A fumbled pitch ends the narration at the pitch; DescribeRunPlay returns without a tackle.
    if (r.play.PitchFumbled) return RunKindEnd::Stop;
  } else if (call == OffenseCall::Draw) {
    if (r.OneIn(3)) {
      r.ReplaceLine(q + " fades back to pass");
      // Keeps the fake pass as a line of its own, because DrawLine overwrites the current line.
      r.AddLine("");
    }
    DrawLine(r, x);
  } else if (call == OffenseCall::DelayDraw) {
    r.ReplaceLine(q + " fades back to pass");
    r.AddLine(r.Draw(10) <= 3 ? r.Phrase(27) : r.Phrase(28));
    r.AddLine("");
    DrawLine(r, x);
    // A carrier who is not listed as QB, RB or RB-WR turns the delayed draw into a statue of
    // liberty, and the last line from DrawLine is replaced by the handoff. The others keep their
    // draw line and just gain an exclamation mark.
    if (!positions::In(n.CarrierCode, positions::Codes({"QB", "RB", "RB-WR"}))) {
      r.ReplaceLine(q + " hands to " + b);
      r.AddLine("statue of liberty!");
    } else {
      r.Append("!");
    }
  } else if (call == OffenseCall::Reverse) {
    const std::string& first = n.FirstBackName;
    // The first back is named only when the final carrier is not an RB. Otherwise the reverse
    // itself takes the placeholder line.
    if (n.CarrierCode != positions::Codes({"RB"})) {
      const long k = r.Draw(10);
      r.ReplaceLine(k <= 2   ? "hand off to " + first
                    : k <= 4 ? q + " gives to " + first
                             : q + " " + r.Phrase(167) + " " + first);
      r.AddLine("");
    }
    const long k = r.Draw(10);
    r.ReplaceLine(k == 3 || k == 4 ? b + " on the reverse!" : "reverse to " + b + "!");
  } else if (call == OffenseCall::DoubleReverse) {
    // The ball passes through three names in order: the first back, the reverse man and then the
    // carrier.
    r.ReplaceLine(q + " " + r.Phrase(167) + " " + n.FirstBackName);
    r.AddLine("reverse to " + r.play.ReverseManName);
    r.AddLine("he reverses to " + b + "!");
  } else if (call == OffenseCall::OverTop) {
    if (n.CarrierCode != positions::Codes({"QB"})) {
      const long k = r.Draw(10);
      r.ReplaceLine(k <= 2 ? q + " gives to " + b : k <= 4 ? b + " with the hand off" : "quick hand off to " + b);
      r.AddLine(b + " " + r.Phrase(168));
      if (r.OneIn(3)) r.ReplaceLine("he dives over the line");
    } else {
      r.ReplaceLine(q + " " + r.Phrase(168));
    }
    return RunKindEnd::StraightToEnd;
  } else if (call == OffenseCall::Bootleg) {
    r.ReplaceLine(q + " fakes the hand off");
    r.AddLine("Bootleg!");
  } else if (call == OffenseCall::EndAround) {
    const long k = r.Draw(10);
    if (k <= 2) {
      r.ReplaceLine(q + " gives to " + b + "!");
      if (n.CarrierCode != positions::Codes({"RB"})) r.AddLine("end around");
    } else if (k <= 4) {
      r.ReplaceLine("it's " + b + " on the end around!");
    } else {
      r.ReplaceLine("end around to " + b + "!");
    }
  } else if (call == OffenseCall::Scramble) {
    // The dropback and scramble functions tell this play, so the placeholder is removed before
    // they start. The calls follow the play in time: dropback, coverage, scramble, run.
    r.TakeBack();
    DescribeDropback(r.s, r.rules, r.settings, r.rng);
    if (r.OneIn(1000)) {
      r.AddLine(r.Phrase(45));
      r.AddLine("he's back up");
    }
    if (r.Draw(3) < 3) r.AddLine(r.Phrase(27));
    if (r.OneIn(3)) r.ReplaceLine("good coverage downfield");
    DescribeScramble(r.s, r.rules, r.settings, r.rng);
    r.AddLine(r.Phrase(50));
  } else {
    // A run the narration has no words for gets no run-kind line.
    r.TakeBack();
  }
  return RunKindEnd::Develop;
}

// Names at most one lead block. It picks a candidate by call, tests his run blocking and the gain
// against draws, and writes a line only if a candidate passed. Calls other than Sweep, Pitch, Dive
// and OffTackle leave without a line.
void LeadBlockLine(Narrator& r) {
  const OffenseCall& call = r.Call();
  const int yards = r.Yards();
  bool lead = false;
  std::string name;
  long leadBackDraw = 0;
  if (call == OffenseCall::Sweep || call == OffenseCall::Pitch) {
    const int left = r.OffenseAt(8), right = r.OffenseAt(10);
    name = r.OneIn(2) ? r.ShortName(r.off, right) + " and " + r.ShortName(r.off, left)
                      : r.ShortName(r.off, left) + " and " + r.ShortName(r.off, right);
    // The two ratings are added and must reach 9 plus the draw: ratings of 7 and 6 make 13, which
    // just passes on a draw of 4.
    const int block = r.Player(r.off, left).RunBlock + r.Player(r.off, right).RunBlock;
    const bool strong = block >= r.Draw(9) + 9;
    const bool half = r.Draw(2) == 1;
    const bool gained = yards >= r.Draw(3) + 3;
    lead = strong && half && gained;
    // A pitch must also win this extra draw, so it gets the line less often than a sweep with the
    // same blockers and gain.
    if (call == OffenseCall::Pitch && r.OneIn(2)) lead = false;
  } else if (call == OffenseCall::Dive || call == OffenseCall::OffTackle) {
    int lineman = 0;
    if (call == OffenseCall::Dive) {
      // The draw picks one of the middle slots, so a draw of 2 gives slot 9. The index is kept in
      // the narration state as well as used here.
      r.n.InnerIndex = static_cast<int>(r.Draw(3)) + 7;
      lineman = r.OffenseAt(r.n.InnerIndex);
    } else if (r.calls.RunSide == FieldSide::Left) {
      // Off tackle usually names the outer slot, 7 on the left or 11 on the right, and one time in
      // four the slot next to it.
      lineman = r.OffenseAt(r.OneIn(4) ? 8 : 7);
    } else if (r.calls.RunSide == FieldSide::Right) {
      lineman = r.OffenseAt(r.OneIn(4) ? 10 : 11);
    }
    if (lineman != 0) {
      name = r.ShortName(r.off, lineman);
      const bool strong = r.Player(r.off, lineman).RunBlock >= r.Draw(5) + 5;
      const bool third = r.Draw(3) == 1;
      const bool gained = yards >= r.Draw(3) + 3;
      lead = strong && third && gained;
    }
    // A smaller draw for a dive makes the lead back likelier there than off tackle, since only a
    // draw of 1 counts.
    leadBackDraw = r.Draw(call == OffenseCall::Dive ? 2 : 3);
    const int back = r.s.flow.LeadBlocker;
    const bool gainedBack = yards >= r.Draw(3) + 1;
    const bool blocks = r.Player(r.off, back).RunBlock >= r.Draw(3) + 1;
    // A lead back who passes overrides the lineman chosen above, even if that lineman had passed
    // too. The carrier cannot be his own blocker, and there must be more than one back in tight.
    if (back != 0 && back != r.calls.BallCarrier && BacksInTight(r) > 1 && leadBackDraw == 1 && gainedBack && blocks) {
      name = r.ShortName(r.off, back);
      lead = true;
    }
  }
  if (!lead) return;
  const long k = r.Draw(10);
  r.AddLine(k == 1 ? name + " in front" : k == 3 ? "following " + name : k == 4 ? name + " leading" : "behind " + name);
}

// A stop at or behind the line; the narration ends with it.
void StoppedLines(Narrator& r) {
  const std::string& t = r.play.TacklerName;
  const int yards = r.Yards();
  if (r.OneIn(3)) {
    const long k = r.Draw(10);
    r.AddLine(k <= 3   ? "no where to go"
              : k == 4 ? "he won't get anywhere"
              : k == 5 ? "no place to run"
                       : "no where to run");
  }
  const long k = r.Draw(10);
  r.AddLine(k == 1   ? t + " " + r.Phrase(5)
            : k <= 4 ? r.Phrase(1) + " " + t
            : k == 5 ? "brought down by " + t + "!"
                     : r.Phrase(2) + " " + t);
  const bool half = r.OneIn(2);
  // For no gain exactly, half the time the tackle line is reworded to place the stop at the line.
  // Draws of 5 and 6 keep the earlier wording.
  if (yards == 0 && half) {
    const long a = r.Draw(6);
    if (a == 1)
      r.ReplaceLine(t + " " + r.Phrase(59));
    else if (a == 2)
      r.ReplaceLine(r.Phrase(60) + " " + t);
    else if (a == 3)
      r.ReplaceLine("stopped at the line by " + t);
    else if (a == 4)
      r.ReplaceLine(t + " has him at the line");
  }
  // Appended to whichever tackle line is current by now, so it has to come after the replacement
  // above and before the comment on the play below.
  if (yards <= -3) r.Append("!");
  const bool third = r.OneIn(3);
  if (yards <= -2 && third) {
    const long a = r.Draw(10);
    r.AddLine(a == 1   ? "that play didn't have a chance"
              : a == 2 ? "great play by " + t
              : a == 3 ? "nothing doing on that one!"
              : a == 4 ? t + " really stuffed that one!"
              : a == 5 ? "poor execution on that play!"
                       : "what a play by " + t);
  }
  if (r.Call() == OffenseCall::WrongWay) {
    r.AddLine("he looks wousy");
    r.AddLine("he bounced out of the pack!");
    r.AddLine("going the wrong way!");
    r.AddLine("he'll go all the way!");
  }
}

// Outside runs get lines about the corner, inside runs lines about the line and the hole; other
// calls, such as Draw, add nothing here. Each group first tells the attempt and then, for a larger
// gain, the success.
void GainLines(Narrator& r, const RunTexts& x) {
  const OffenseCall& call = r.Call();
  const int yards = r.Yards();
  if (IsOneOf(call, {OffenseCall::Stretch, OffenseCall::Sweep, OffenseCall::Pitch, OffenseCall::Reverse,
                     OffenseCall::Bootleg, OffenseCall::EndAround, OffenseCall::DoubleReverse})) {
    if (r.Draw(5) < 5) {
      const long k = r.Draw(5);
      r.AddLine(k == 1 ? "trying to get the corner" : k == 2 ? "trying to get outside" : r.Phrase(53));
    }
    // Reaching the corner needs more yards than trying for it: a draw of 2 asks for 7. Both draws
    // are taken before the test, so the sequence does not depend on the gain.
    const bool gained = yards >= r.Draw(3) + 5;
    const bool two = r.Draw(3) < 3;
    if (gained && two) {
      const long k = r.Draw(10);
      r.AddLine(k == 1   ? r.Phrase(54)
                : k <= 3 ? "around the corner"
                : k == 4 ? "blocking in front"
                : k == 5 ? "he has an escort!"
                : k == 6 ? "lots of blocking"
                : k == 7 ? "two blockers in front"
                : k == 8 ? "a blocker in front"
                         : "he has " + r.play.RunBlockerName + " in front!");
    }
  } else if (IsOneOf(call, {OffenseCall::OffTackle, OffenseCall::Dive, OffenseCall::Trap, OffenseCall::WrongWay,
                            OffenseCall::DirectSnap})) {
    const bool gained = yards >= r.Draw(2);
    const bool half = r.OneIn(2);
    if (gained && half) {
      const long k = r.Draw(10);
      r.AddLine(k == 1   ? "straight ahead"
                : k == 2 ? "he cuts through the line"
                : k == 3 ? "through the line"
                : k == 4 ? "into the the line"
                : k == 5 ? "fighting for yardage"
                : k == 6 ? "he fights for yardage"
                         : "hits the line");
      // A dive replaces the line just added, so it still gets a single line.
      if (call == OffenseCall::Dive && r.OneIn(2)) {
        const long d = r.Draw(10);
        r.ReplaceLine(d == 1 ? "up the gut" : d == 3 ? "he plows forward" : "straight ahead");
      }
    }
    // With a draw of 2 the gain must be more than 7 yards. The flag is stored in the play record,
    // and YardLineMarks sets it as well on a breakaway.
    if (yards > r.Draw(3) + 5) {
      r.play.BigHoleRun = true;
      const long k = r.Draw(10);
      r.AddLine(k == 1   ? "big hole"
                : k == 2 ? x.b + " " + r.Phrase(144)
                : k == 3 ? "room to run!"
                : k == 4 ? "lots of daylight!"
                : k == 5 ? "room for " + x.b + "!"
                : k == 6 ? "he has an opening"
                : k == 7 ? r.Phrase(144)
                : k == 8 ? "running room"
                : k == 9 ? "with daylight"
                         : r.Phrase(10));
    }
  }
}

// Walks the five-yard marks from near the start of the run down to its end, in yards left to the
// goal. From 63 with a gain of 40 and a first draw of 3, the marks run from 60 to 25; the odd
// fives drop out, and the listener hears 40, 50, 40 and 30.
void YardLineMarks(Narrator& r, const RunTexts& x) {
  const int yards = r.Yards();
  const int toGoal = r.ToGoal();
  const int endSpot = toGoal - yards;
  const int m0 = 5 * static_cast<int>(Int((toGoal - r.Draw(3)) / 5.0));
  // The floor of 5 stops the walk short of the goal line on touchdowns, where the end spot is 0 or
  // less.
  const int m1 = std::max(5, 5 * static_cast<int>(Int(endSpot / 5.0 + 0.5)));
  const bool touchdownRun = yards >= toGoal;

  int couldGo = 0;
  {
    const bool longRun = yards > r.Draw(10) + 25;
    const bool close = endSpot < r.Draw(15) + 5;
    // Sets the mark at which he might go all the way, at some distance past the first mark: from
    // 60, a draw of 3 puts it at 30. The loop has to announce that mark for the line to be spoken.
    if (longRun && close) couldGo = m0 - (5 * static_cast<int>(r.Draw(3)) + 15);
  }
  int gone = 0;
  {
    const bool longer = yards > r.Draw(15) + 15;
    if (touchdownRun && longer) {
      // Each later test overwrites the one before, so a longer touchdown run can be called
      // earlier. A 60-yard run passes all three, and a last draw of 3 puts the call at the 30.
      if (r.Draw(10) + 25 < yards) gone = 5 * static_cast<int>(r.Draw(2)) + 5;
      if (r.Draw(10) + 35 < yards) gone = 5 * static_cast<int>(r.Draw(3)) + 10;
      if (r.Draw(10) + 45 < yards) gone = 5 * static_cast<int>(r.Draw(4)) + 15;
    }
  }
  // "He could go" must come before "he's gone". If its mark is not farther from the goal than the
  // other, it is dropped; this also clears values of 0 or less.
  if (couldGo <= gone) couldGo = 0;

  for (int mark = m0; mark >= m1; mark -= 5) {
    // A mark counts only when he gets past it, so a run that ends exactly on a mark does not name
    // it.
    if (endSpot >= mark) continue;
    // Runs over 20 yards skip the odd fives from the 25 outward and name only the tens there.
    // Nearer the goal every five counts.
    if (yards > 20 && mark % 10 == 5 && mark >= 25) continue;
    // Marks above 50 are on the offense's own side, so 60 is spoken as the 40.
    const std::string y = Plain(mark > 50 ? 100 - mark : mark);
    if (couldGo != 0 && mark == couldGo) {
      if (r.OneIn(10)) r.AddLine("look out!");
      const long k = r.Draw(10);
      r.AddLine(k == 1   ? "one man to beat"
                : k == 2 ? "he could go all the way"
                : k == 3 ? "he might score"
                : k == 4 ? x.b + " could go"
                : k == 5 ? x.b + " could go all the way"
                : k == 6 ? "he could go"
                         : r.Phrase(12));
      // On a rare long run the call is broken up into one word per line.
      if (r.OneIn(50) && yards > 30) {
        r.ReplaceLine("he");
        for (const char* word : {"could", "go", "all", "the", "way"}) r.AddLine(word);
      }
    }
    if (gone != 0 && mark == gone) {
      r.play.BigHoleRun = true;
      const long k = r.Draw(10);
      r.AddLine(k == 1   ? "he's gone!"
                : k == 2 ? "he'll score!"
                : k == 3 ? "they won't catch " + x.b + "!"
                : k == 4 ? x.b + " " + r.Phrase(139)
                : k == 5 ? x.b + " is gone!"
                : k == 6 ? "they're not going to get him!"
                : k == 7 ? "they won't catch him!"
                         : r.Phrase(13));
    }
    const long k = r.Draw(13);
    std::string line = k == 1   ? "across the " + y
                       : k == 2 ? "past the " + y
                       : k == 4 ? "he cuts past the " + y
                       : k == 5 ? y
                       : k == 6 ? "to the " + y
                       : k == 7 ? "he's across the " + y
                       : k == 8 ? "he's got the " + y
                                : "the " + y;
    // From here on, each test that holds overrides the wording chosen before it. This one turns
    // most marks of a long run from deep in its own end into bare numbers.
    if (r.Draw(3) < 3 && yards > 30 && mark > 10 && toGoal > 70) line = y;
    // Marks within ten yards of the start get a full phrase even if the test above chose the bare
    // number. From 63 yards out this covers the 60 and the 55.
    if (mark >= toGoal - 10) {
      const long d = r.Draw(10);
      line = (d == 1   ? "across the "
              : d == 2 ? "past the "
              : d == 3 ? "at the "
              : d == 4 ? "he cuts past the "
              : d == 5 ? "he crosses the "
              : d == 6 ? "he's across the "
              : d == 7 ? "he fights past the "
                       : "to the ") +
             y;
    }
    // Comes last so that it wins: once the breakaway has been called on a touchdown run, or inside
    // the 21 on a run over 30 yards, only the numbers are counted down.
    if ((touchdownRun && couldGo != 0 && mark <= couldGo) || (yards > 30 && mark < 21)) line = y;
    r.AddLine(line);
  }
}

}  // namespace

// Fills in the carrier code and the names, tells the opening and the kind of run, then the
// blocking, the run itself and the tackle. The helpers read those shared names and codes, so they
// must be set before the first line is written.
void DescribeRunPlay(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  NarrationState& n = r.n;
  const int carrier = r.calls.BallCarrier;
  n.CarrierCode = r.OffenseCode(carrier);
  // In this formation slot 1 counts as the quarterback and slot 6 as a running back, whatever
  // their listed codes. The quarterback's name below follows the same rule.
  if (r.sit.SpecialFormation == 5) {
    if (carrier != 0 && carrier == r.OffenseAt(1)) n.CarrierCode = positions::Codes({"QB"});
    if (carrier != 0 && carrier == r.OffenseAt(6)) n.CarrierCode = positions::Codes({"RB"});
  }
  r.play.BallCarrierName = r.LastName(r.off, carrier);
  n.QuarterbackName =
      r.sit.SpecialFormation == 5 ? r.ShortName(r.off, r.OffenseAt(1)) : r.LastName(r.off, r.OffenseAt(6));
  n.EndSpotYardLine = r.ToGoal() - r.Yards();
  // Turns a spot on the offense's own side into its yard line: 70 yards to go and a gain of 5
  // leave 65, which becomes 35.
  if (n.EndSpotYardLine > 50) n.EndSpotYardLine = r.Yards() - r.ToGoal() + 100;
  const RunTexts x{r.play.BallCarrierName, n.QuarterbackName, r.calls.RunCounterOption ? "counter " : "",
                   r.calls.RunSide == FieldSide::Left ? "left" : "right"};

  if (r.calls.QbOptionPlay) r.AddLine(x.q + " on the option");
  OpeningLines(r, x);
  const RunKindEnd kindEnd = RunKindLines(r, x);
  if (kindEnd == RunKindEnd::Stop) return;
  if (kindEnd == RunKindEnd::Develop) {
    LeadBlockLine(r);
    // Short play-by-play ends here, after the lead block; DescribeTackle is not reached on this
    // path.
    if (r.ShortPbp()) return;
    if (r.calls.RunSafeOption) {
      const long k = r.Draw(10);
      r.AddLine(k <= 2 ? "covering the ball" : k <= 4 ? "protecting the ball" : "carrying it with two hands");
    }
    const int yards = r.Yards();
    const bool touchdownRun = yards >= r.ToGoal() || r.play.TouchdownFlag;
    bool toEnd = false;
    {
      const bool half = r.Draw(2) == 1;
      const bool shortRun = r.Draw(4) >= yards;
      // A short touchdown run may skip straight to the end, except for WrongWay. The second test
      // below can do the same for any small gain or loss, score or not, and both sets of draws are
      // always taken.
      if (touchdownRun && half && shortRun && r.Call() != OffenseCall::WrongWay) toEnd = true;
      const bool half2 = r.OneIn(2);
      const bool tiny = r.Draw(3) >= yards;
      if (half2 && tiny) toEnd = true;
    }
    if (!toEnd) {
      const OffenseCall& call = r.Call();
      // Trailing blanks would make the comparisons with a single letter fail. The remarks below
      // come only when the runner's style clashes with the play: an inside runner going wide or an
      // outside runner going inside.
      const std::string style = TrimRight(r.Player(r.off, carrier).RushingStyle);
      if ((call == OffenseCall::Sweep || call == OffenseCall::Pitch) && style == "I") {
        const long k = r.Draw(10);
        r.AddLine(k == 1   ? "he usually runs inside"
                  : k == 2 ? "poor outside runner"
                  : k == 3 ? "he's poor outside"
                           : "not much of an outside runner");
      } else if ((call == OffenseCall::Trap || call == OffenseCall::Dive) && style == "O") {
        const long k = r.Draw(10);
        r.AddLine(k == 1   ? "he usually runs outside"
                  : k == 2 ? "poor inside runner"
                  : k == 3 ? "he's poor inside"
                           : "not much of an inside runner");
      }
      int sound = r.OneIn(5) ? kSoundBlock : kSoundLongBlock;
      // Wide runs always use the block sound, but the draw above is taken first and so is used up
      // for them too.
      if (IsOneOf(call, {OffenseCall::Sweep, OffenseCall::Pitch, OffenseCall::EndAround,
                         OffenseCall::Reverse})) sound = kSoundBlock;
      r.Sound(sound);
      {
        const bool little = yards <= r.Draw(3);
        const bool half = r.OneIn(2);
        if (little && half && carrier != 0 && carrier == r.calls.KeyedPlayer && !touchdownRun) {
          const long k = r.Draw(10);
          r.AddLine(k == 1   ? "they're keying on him"
                    : k <= 4 ? "they're waiting for him"
                    : k <= 6 ? "they're looking for him"
                             : "they were expecting him");
        }
      }
      {
        const bool gained = yards >= r.Draw(5);
        const bool tenth = r.OneIn(10);
        // The more rushing attempts on the runner's real stat line, the likelier this passes: with
        // 60 attempts, any draw up to 60 will do.
        const bool workhorse = r.Draw(100) <= r.RealLine(r.off, carrier).RushAttempts;
        if (gained && tenth && workhorse) {
          // The broken tackle goes to the assisting tackler, so the main tackler is still free for
          // the end of the play.
          const std::string& a = r.play.AssistTacklerName;
          // Adding the draw puts the contact behind the line of scrimmage, since larger spots are
          // farther from the goal.
          const long spot = r.ToGoal() + r.Draw(3);
          const long k = r.Draw(4);
          r.AddLine(k == 1   ? r.Phrase(2) + " " + a
                    : k == 2 ? a + " has him!"
                    : k == 3 ? "drilled by " + a + "!"
                             : a + " " + r.Phrase(57));
          r.Spot(spot);
          const long b = r.Draw(5);
          r.AddLine(b == 1   ? r.Phrase(17)
                    : b == 2 ? x.b + " " + r.Phrase(58)
                    : b == 3 ? x.b + " broke the tackle"
                    : b == 4 ? "he can't hang on"
                             : "he can't bring him down");
        }
      }
      // StoppedLines names the tackler itself, so returning here keeps DescribeTackle from telling
      // the same tackle again.
      if (yards < 1) {
        StoppedLines(r);
        return;
      }
      // A gain that does not beat the draw skips the corner and hole lines, but its yard marks are
      // still checked.
      if (yards > r.Draw(5)) GainLines(r, x);
      YardLineMarks(r, x);
    }
  }
  // The kneel, the safety, the dive over the top and the runs cut short by toEnd also arrive here.
  // A flagged touchdown gets no tackle.
  if (!r.play.TouchdownFlag) DescribeTackle(state, rules, settings, rng);
}

}  // namespace tolvane
