// A pass play from the snap to the throw: the route, the play fake, the dropback, the rush
// and the chase, time to throw, the passer on the run, and the sack.
#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"

namespace tolvane {

using narration::Narrator;
using narration::Plain;

namespace {

// Draws only for routes with more than one wording, so the number of draws depends on the route. A
// route not listed gives an empty word.
std::string RouteWordFor(Narrator& r, Route route) {
  if (route == Route::Fade) return r.OneIn(3) ? "corner fade" : "fade";
  if (route == Route::Shovel) return "shovel";
  if (route == Route::Flat) return "flat";
  if (route == Route::Fly) return "fly";
  if (route == Route::Post) return r.OneIn(3) ? "post patern" : "post";
  if (route == Route::Slant) return "slant";
  if (route == Route::Isolate) return "isolation pass";
  if (route == Route::Seam) return "seam";
  if (route == Route::Straight) return "straight pass";
  if (route == Route::Out || route == Route::Ladder) {
    const long k = r.Draw(10);
    return k <= 2 ? "sideline pass" : k <= 4 ? "outside pass" : k <= 6 ? "out pass" : "out";
  }
  if (route == Route::Cross || route == Route::In) {
    const long k = r.Draw(10);
    return k <= 3 ? "in" : k == 4 ? "crossing patern" : k == 5 ? "crossing pass" : "cross";
  }
  if (route == Route::Hitch) {
    const long k = r.Draw(10);
    return k <= 3 ? r.Phrase(169) : k == 4 ? "curl" : k == 5 ? "button hook" : "hitch";
  }
  return "";
}

// The ladder route's second receiver: any other player among places 1..5.
void DrawLateralReceiver(Narrator& r) {
  const int target = r.calls.BallCarrier;
  // Zero means no second receiver, and it stays so when places 1 to 5 hold nobody but the target.
  r.calls.LateralReceiver = 0;
  int firstOther = 0;
  // This search proves that someone else can be found before any draw is made, and remembers the
  // first such place as the fallback.
  for (int place = 1; place <= 5 && firstOther == 0; ++place) {
    const int player = r.OffenseAt(place);
    if (player != 0 && player != target) firstOther = place;
  }
  if (firstOther == 0) return;
  // Redraws are bounded: a run of draws that keeps landing on the target gives the ball
  // to the first other player.
  constexpr int kRedraws = 100;
  // An empty place gives player 0, which leaves LateralReceiver at 0, so the loop draws again just
  // as it does for the target. LineupSlotIndex ends on the place of the player chosen.
  for (int n = 0; n < kRedraws && r.calls.LateralReceiver == 0; ++n) {
    r.n.LineupSlotIndex = static_cast<int>(r.Draw(5));
    const int player = r.OffenseAt(r.n.LineupSlotIndex);
    if (player != target) r.calls.LateralReceiver = player;
  }
  if (r.calls.LateralReceiver == 0) {
    r.n.LineupSlotIndex = firstOther;
    r.calls.LateralReceiver = r.OffenseAt(firstOther);
  }
}

// Called only under pass rush pressure and outside the short form. It expects the rusher's name
// already trimmed, because an empty string is how it tells that nobody is named.
void PressureLines(Narrator& r) {
  const std::string& rusher = r.play.HurryingRusherName;
  const std::string& passer = r.n.PasserName;
  {
    const bool tenth = r.OneIn(10);
    if (tenth && r.Call() != OffenseCall::Screen && r.Call() != OffenseCall::Short) {
      const long k = r.Draw(10);
      r.AddLine(k <= 2   ? "good coverage by " + r.DefenseCity()
                : k == 3 ? "good downfield coverage"
                         : "good coverage downfield");
    }
  }
  // An unhurried passer gets one line about the rush; a hurried one gets that and then the chase.
  if (!r.play.PasserHurried) {
    const long k = r.Draw(10);
    r.AddLine(k <= 2 ? "heavy rush" : k == 3 ? "here comes the rush" : r.Phrase(27));
  } else {
    const long k = r.Draw(10);
    r.AddLine(k <= 3 ? r.Phrase(27) : k <= 5 ? "here comes the rush" : "heavy rush");
    // Two times in three the chase has its own line, otherwise it overwrites the rush line just
    // added. The choice is drawn before the wording, and that order fixes which draw serves which.
    const bool newLine = r.Draw(3) < 3;
    const long c = r.Draw(10);
    const std::string chase = c == 1   ? r.Phrase(141) + " " + rusher
                              : c == 2 ? rusher + " is after " + passer
                              : c == 3 ? rusher + " in pursuit"
                              : c == 4 ? rusher + " is giving chase"
                              : c == 5 ? rusher + " is chasing " + passer
                              : c == 6 ? passer + " is being chased by " + rusher
                                       : rusher + " " + r.Phrase(140);
    if (newLine)
      r.AddLine(chase);
    else
      r.ReplaceLine(chase);
  }
  // The passer shakes the rusher off.
  const bool tenth = r.OneIn(10);
  // The more the passer runs in his real-life line, the likelier he escapes: with 41 rushes a draw
  // of 1 to 40 succeeds, and the separate one in ten brings that to 4 in 100. With 0 or 1 rushes
  // it cannot happen.
  const bool runner = r.Draw(100) < r.RealLine(r.off, r.calls.Passer).RushAttempts;
  if (tenth && runner) {
    // Without a hurrying rusher there is nobody to shake off (the lines would name nobody);
    // the wording is drawn all the same, so that the draws after it stay as they were.
    const bool named = !rusher.empty();
    if (named) r.AddLine(r.Phrase(2) + " " + rusher);
    const long k = r.Draw(10);
    if (named)
      r.AddLine(k == 2   ? passer + " pushed " + rusher + " away!"
                : k == 3 ? rusher + " lost him"
                : k == 4 ? passer + " shook him off!"
                         : passer + " got away!");
  }
}

// Decides only whether the remark is made; DescribeTimeToThrow writes it. A sack has no branch, so
// it draws nothing and returns false.
bool TimeToThrow(Narrator& r) {
  const Pass outcome = r.Outcome();
  bool time = false;
  if (outcome == Pass::Complete) {
    if (r.OneIn(50)) time = true;
    // Screens and short passes cancel the first draw, while the other calls can only add to it. A
    // long pass or bomb thus has 1/50 + 49/50 x 1/5, nearly 22 in 100.
    if (r.Call() == OffenseCall::Screen || r.Call() == OffenseCall::Short) {
      time = false;
    } else if (r.Call() == OffenseCall::Long || r.Call() == OffenseCall::Bomb) {
      if (r.OneIn(5)) time = true;
    } else if (r.OneIn(10)) {
      time = true;
    }
  } else if (outcome == Pass::Incomplete) {
    time = r.OneIn(20);
  } else if (outcome == Pass::Intercepted) {
    time = r.OneIn(50);
  }
  // Pressure overrules the result after the draws are made, so there is no time to throw on a play
  // that also described a rush.
  if (r.play.PassRushPressure) time = false;
  return time;
}

bool PasserOnTheRun(Narrator& r) {
  const StatLineRecord& real = r.RealLine(r.off, r.calls.Passer);
  // Sacks and runs per attempt, scaled against a draw of 200: 30 sacks and 40 rushes on 499
  // attempts give w = 70, which beats 69 of the 200 values. The added 1 keeps a passer without
  // attempts from dividing by zero.
  double w = (static_cast<double>(real.TimesSacked) + real.RushAttempts) / (real.PassAttempts + 1.0) * 500.0;
  // With w at 0 no draw can be beaten, leaving only the one in 200 at the end.
  if (r.Call() == OffenseCall::RbPass || r.Call() == OffenseCall::WrPass) w = 0;
  bool onRun = false;
  if (w > r.Draw(200)) {
    const Pass outcome = r.Outcome();
    if (r.Call() == OffenseCall::Secondary)
      onRun = r.OneIn(2);
    else if (outcome == Pass::Sack) onRun = r.OneIn(3);
    else if (outcome == Pass::Intercepted) onRun = r.OneIn(5);
    else if (outcome == Pass::Incomplete) onRun = r.OneIn(10);
    else if (outcome == Pass::Complete) onRun = r.OneIn(15);
  }
  // Drawn for every pass, even when onRun is already true.
  if (r.OneIn(200)) onRun = true;
  return onRun;
}

}  // namespace

// Tells the play in the order it happens, and each builder adds to the lines left by the one
// before. It also settles fields that later builders read, so the resets and the route word must
// come before the first description.
void DescribePassPlay(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  NarrationState& n = r.n;
  if (r.calls.PassRoute == Route::Ladder) DrawLateralReceiver(r);

  const int target = r.calls.BallCarrier;
  // The target is checked because it indexes the assignments directly. Cover man 0 is no valid
  // player, so ShortName falls back to the empty record.
  const int coverMan = target >= 1 && target <= kMaxPlayers ? r.calls.CoverageAssignments[target] : 0;
  n.CoverManName = r.ShortName(r.def, coverMan);
  if (r.Outcome() == Pass::Incomplete) r.play.FumbleResult = Fumble::None;
  // A catch cannot have travelled further than the play gained: 12 air yards on a gain of 8 become
  // 8.
  if (r.Outcome() == Pass::Complete && r.Yards() < r.play.AirYards) r.play.AirYards = r.Yards();
  // From 60 yards out a gain of 15 leaves 45, used as it is. From 80 out a gain of 10 leaves 70,
  // which the next line turns into 10 - 80 + 100 = 30.
  n.EndSpotYardLine = r.ToGoal() - r.Yards();
  if (n.EndSpotYardLine > 50) n.EndSpotYardLine = r.Yards() - r.ToGoal() + 100;
  // These marks belong to a single play and are cleared so that nothing from the previous pass
  // shows through.
  n.CoverageDescribed = n.BallBobbled = n.WrestledForBall = n.ReceiverHit = n.UncatchablePass = 0;
  r.play.OffTargetThrow = r.play.HighThrow = 0;

  // Must be read before the route is overwritten below: a screen drawn up with a flat route keeps
  // the word "flat" although its route becomes None.
  n.RouteWord = RouteWordFor(r, r.calls.PassRoute);
  if (r.Call() == OffenseCall::Secondary || r.Call() == OffenseCall::Screen
      || r.Call() == OffenseCall::FakePassHolder) r.calls.PassRoute = Route::None;
  if (r.Call() == OffenseCall::FleaFlicker) r.calls.PassRoute = Route::Flicker;

  // Goes on the line current before any pass line is added, so the blocking is heard ahead of the
  // dropback.
  r.Sound(r.OneIn(5) ? kSoundBlock : kSoundLongBlock);

  if (r.calls.PlayFakeOption) r.AddLine(r.Draw(10) <= 3 ? r.Phrase(170) : "play action");
  {
    // Drawn whether or not there was a fake. It lets one incompletion in ten still count as a
    // successful fake.
    const bool tenth = r.OneIn(10);
    const bool worked = r.Outcome() == Pass::Complete || (r.Outcome() == Pass::Incomplete && tenth);
    // The fake is praised only if the defence had called a run, since otherwise nobody was fooled.
    if (r.Call() != OffenseCall::Secondary && r.calls.PlayFakeOption &&
        (r.calls.DefenseCall == DefensivePlay::Run || r.calls.DefenseCall == DefensivePlay::RunStuff) && worked)
      r.AddLine(r.Draw(10) <= 4 ? "nice fake by " + r.ShortName(r.off, r.OffenseAt(6)) : "they froze the linebackers");
  }
  if (!r.ShortPbp()) DescribeDropback(state, rules, settings, rng);
  // Trimmed before PressureLines, whose test for an empty name would take a name of blanks for a
  // real rusher.
  r.play.HurryingRusherName = TrimRight(r.play.HurryingRusherName);
  if (r.play.PassRushPressure && !r.ShortPbp()) PressureLines(r);
  // The draws are made in the short form too; DescribeTimeToThrow then returns without a line.
  if (TimeToThrow(r)) DescribeTimeToThrow(state, rules, settings, rng);

  n.PasserOnTheRun = PasserOnTheRun(r);
  if (n.PasserOnTheRun) DescribeScramble(state, rules, settings, rng);

  // A sack takes the place of the throw, so exactly one of the two builders runs.
  if (r.Outcome() == Pass::Sack) DescribeSack(state, rules, settings, rng);
  else
    DescribePassThrow(state, rules, settings, rng);
  if (r.Outcome() == Pass::Complete) DescribeRunAfterCatch(state, rules, settings, rng);
}

void DescribeTimeToThrow(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  if (r.ShortPbp()) return;
  const std::string& p = r.n.PasserName;
  const long k = r.Draw(10);
  r.AddLine(k == 1   ? "he has time"
            : k == 2 ? "good protection"
            : k == 3 ? p + " with time"
            : k == 4 ? p + " with lots of time"
            : k == 5 ? p + " has time"
                     : r.Phrase(28));
  // A second line of waiting is rare, and likelier before a completion: one in 15 against one in
  // 50.
  if (r.OneIn(r.Outcome() == Pass::Complete ? 15 : 50)) {
    const long w = r.Draw(10);
    r.AddLine(w <= 3 ? r.Phrase(72) : w == 4 ? "looking" : "waiting");
  }
}

void DescribeSack(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  const std::string sacker = TrimRight(r.play.SackerName);
  const std::string& p = r.n.PasserName;
  if (r.ShortPbp()) {
    r.AddLine("sacked by " + sacker);
    return;
  }
  if (r.Yards() < -14) {
    // Spots are yards to the goal, so adding moves the ball backwards: 12 to 14 yards behind the
    // line of scrimmage. It is drawn before the wording and set before the next AddLine, which
    // would move the mark to another line.
    const long spot = r.ToGoal() + r.Draw(3) + 11;
    const long k = r.Draw(10);
    r.AddLine(k <= 2 ? "scrambling backwards!" : k <= 5 ? "fading way back!" : "being forced backwards!");
    r.Spot(spot);
    if (r.Draw(10) <= 3) {
      r.AddLine("going to his right");
      r.AddLine("now going to his left!");
    } else {
      r.AddLine("this looks bad!");
    }
  }
  // The sack needs a line of its own, because most branches below begin with ReplaceLine and would
  // otherwise wipe out the last remark.
  r.AddLine("");
  const long k = r.Draw(100);
  if (k <= 10) {
    // The slip is told only when the field factor is negative; on other fields the same ten draws
    // give the plain sack line.
    if (r.s.weather.FieldConditionFactor < 0) {
      r.ReplaceLine(r.Phrase(4));
      r.AddLine(sacker + " falls on him");
    } else {
      r.ReplaceLine(r.Phrase(14) + " " + sacker);
    }
  } else if (k <= 25) {
    r.ReplaceLine(p + " " + r.Phrase(177));
    // Half the time the passer's line is written over, and the sacker's line follows either way.
    if (r.OneIn(2)) r.ReplaceLine(r.Phrase(178));
    r.AddLine(r.Phrase(14) + " " + sacker);
  } else {
    const long w = r.Draw(10);
    if (w == 1)
      r.ReplaceLine(sacker + " brings him down");
    else if (w == 2)
      r.ReplaceLine("sacked by " + sacker);
    else if (w == 3)
      r.ReplaceLine(sacker + " sacks him");
    else if (w == 4)
      r.ReplaceLine(sacker + " takes him down");
    else {
      r.ReplaceLine(r.Phrase(14) + " " + sacker);
      // Replaces the sack line just written. It needs k above 25, w above 4 and this draw, about
      // 4.5 sacks in 100.
      if (r.OneIn(10)) {
        const long b = r.Draw(10);
        const std::string part = b == 1   ? "shoulder pads"
                                 : b == 2 ? "neck"
                                 : b == 3 ? "arm"
                                 : b == 4 ? "leg"
                                 : b == 5 ? "belt"
                                 : b == 6 ? "foot"
                                          : "ankle";
        r.ReplaceLine(sacker + " pulls him down by the " + part);
      }
    }
  }
  // Placed before the remarks below so that the mark lands on the sack line and not on theirs. A
  // play already past five lines goes without it.
  if (r.Line() <= 5) r.Append("!");
  if (r.OneIn(30)) r.AddLine(sacker + " " + r.Phrase(96));
  if (r.OneIn(30)) r.AddLine(r.n.OffenseCoachName + " " + r.Phrase(137));
}

}  // namespace tolvane
