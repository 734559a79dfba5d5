// The passer before the throw: the snap and the drop, the trick passes with their
// handoffs and laterals, and the passer leaving the pocket.
#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"

namespace tolvane {

using narration::Narrator;
using narration::Plain;

namespace {

// Rewrites one line again and again until the last choice stands, so the caller must have opened a
// line first. Spot places the passer behind the line of scrimmage: with ToGoal 40 and a draw of 2
// he stands at 45.
void DropLine(Narrator& r) {
  const std::string& p = r.n.PasserName;
  r.Spot(r.ToGoal() + r.Draw(6) + 3);
  r.ReplaceLine(p + " " + r.Phrase(23));
  // A rollout keeps the general spot and skips the texts about drops, which would not fit a passer
  // moving sideways.
  if (r.calls.RolloutOption) {
    r.ReplaceLine(p + " " + r.Phrase(68));
    return;
  }
  // Draws of 1 and 2 keep the general phrase; the rest go on to wording that suits the play call.
  if (r.Draw(3) <= 2) return;
  const OffenseCall& call = r.Call();
  if (call == OffenseCall::Short) {
    const long k = r.Draw(10);
    r.ReplaceLine(k == 1 || k == 5 || k == 6 ? p + " with a short drop"
                  : k == 2                   ? p + " with a quick drop"
                  : k == 3                   ? p + " with 3 step drop"
                  : k == 4                   ? p + " sets to throw"
                                             : p + " " + r.Phrase(69));
    // The spot is moved to match the text. With ToGoal 40 and a draw of 3, a short drop ends at
    // 45, while a draw of 4 in the deep branch below gives 49.
    r.Spot(r.ToGoal() + r.Draw(3) + 2);
  } else if (call == OffenseCall::Long || call == OffenseCall::Bomb || call == OffenseCall::Screen) {
    const long k = r.Draw(10);
    r.ReplaceLine(k == 1   ? p + " drops deep in the pocket"
                  : k == 2 ? p + " fades deep in the pocket"
                  : k == 3 ? p + " with a 7 step drop"
                           : p + " " + r.Phrase(70));
    r.Spot(r.ToGoal() + r.Draw(7) + 5);
  } else {
    r.ReplaceLine(p + " " + r.Phrase(23));
  }
  // May replace the text chosen for the call, but the spot set for that call stays.
  if (r.OneIn(3)) {
    const long k = r.Draw(10);
    r.ReplaceLine(k == 1             ? p + " to throw"
                  : k == 2 || k == 4 ? p + " back to pass"
                  : k == 3           ? p + " sets to throw"
                                     : p + " " + r.Phrase(23));
  }
  // Comes last so that a fade route overrides every wording above it.
  if (r.calls.PassRoute == Route::Fade) r.ReplaceLine(p + " " + r.Phrase(69));
}

}  // namespace

// Tells how the passer came to have the ball. Trick plays are recognized by OriginalPlayCall and
// each has its own script; other calls go to DropLine.
void DescribeDropback(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  const NarrationState& n = r.n;
  const std::string& p = n.PasserName;
  const std::string& q = n.QuarterbackName;
  // Set before the branches because the fake field goal announces this distance: ToGoal 20 gives a
  // 37-yard try.
  r.s.flow.FieldGoalDistance = r.ToGoal() + 17;
  // Opens an empty line for the ReplaceLine that starts each branch; without it that call would
  // overwrite the text of the previous step.
  r.AddLine("");
  const OffenseCall& original = r.play.OriginalPlayCall;
  if (original == OffenseCall::FakePass) {
    r.ReplaceLine(n.PunterName + " back to punt");
    r.AddLine("looking to pass!!!");
  } else if (original == OffenseCall::FakePassHolder) {
    r.ReplaceLine(Plain(r.s.flow.FieldGoalDistance) + " " + r.Phrase(106) + " " + n.KickerName);
    r.AddLine(n.HolderName + " to hold");
    r.AddLine("the snap from " + n.LongSnapperName);
    if (r.OneIn(2)) r.AddLine("fake!");
    r.AddLine(n.HolderName + " is looking to pass!");
  } else if (original == OffenseCall::FleaFlicker) {
    r.ReplaceLine("hand off to " + n.FirstBackName);
    r.AddLine("he pitches it back to " + q);
    if (r.OneIn(3)) r.AddLine("flea flicker!");
  } else if (original == OffenseCall::RbPass) {
    r.ReplaceLine(r.Phrase(43) + " " + p);
    r.AddLine(r.OneIn(2) ? "sweep left" : "sweep right");
    r.AddLine(r.Phrase(171));
  } else if (original == OffenseCall::WrPass) {
    r.ReplaceLine(q + " " + r.Phrase(23));
    // When the passer is not the man at position 6, the lateral goes to him and he throws.
    // Otherwise the quarterback is the passer, so the ball has to go out to the back and return to
    // him.
    if (r.calls.Passer != r.OffenseAt(6)) {
      r.AddLine("short out to " + p);
      r.AddLine("complete");
      r.AddLine("that was a lateral");
    } else {
      r.AddLine("quick out to " + n.FirstBackName);
      r.AddLine("complete");
      r.AddLine("that was a lateral");
      r.AddLine("back to " + q + "!");
    }
    r.AddLine(r.Phrase(171));
  } else if (original == OffenseCall::DoublePass) {
    r.ReplaceLine(q + " " + r.Phrase(23));
    r.AddLine("quick out to " + n.FirstBackName);
    r.AddLine("complete");
    r.AddLine("that was a lateral");
    r.AddLine("he tosses it back to " + q + "!");
  } else {
    DropLine(r);
  }
}

void DescribeScramble(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  if (r.ShortPbp()) return;
  const std::string& p = r.n.PasserName;
  // The test against 0 keeps an unset passer from matching an empty position. The flag allows the
  // pocket wording only for the regular quarterback.
  const bool quarterback = r.calls.Passer != 0 && r.calls.Passer == r.OffenseAt(6);
  const long k = r.Draw(10);
  r.AddLine(k == 1   ? p + " " + r.Phrase(73)
            : k == 2 ? p + " is on the run"
            : k == 3 ? r.Phrase(29)
            : k == 4 ? (quarterback ? p + " is leaving the pocket" : p + " is scrambling")
            : k == 5 ? "scrambling"
            : k == 6 ? (quarterback ? std::string("leaving the pocket") : p + " is scrambling")
                     : p + " is scrambling");
  // These additions are drawn independently, so a scramble may gain none or several of them.
  if (r.OneIn(25)) r.AddLine(r.Draw(10) <= 3 ? r.Phrase(46) : "he may run");
  if (r.OneIn(3)) r.AddLine(r.Draw(10) <= 3 ? r.Phrase(30) : "still on his feet");
  if (r.OneIn(3)) r.AddLine(r.Draw(10) <= 3 ? r.Phrase(47) : "better get rid of it!");
  if (r.OneIn(10)) {
    const std::string& a = r.play.AssistTacklerName;
    // Replaces the latest line, whichever of the additions that was, with the defender closing in.
    r.ReplaceLine(r.OneIn(2) ? a + " " + r.Phrase(49) : r.Phrase(48) + " " + a);
    if (r.OneIn(2)) r.AddLine(r.Phrase(30));
  }
  const StatLineRecord& real = r.RealLine(r.off, r.calls.Passer);
  // The added 1.0 prevents a division by zero and lowers the average of men with few carries: 600
  // yards on 99 attempts gives 6.0, which beats a limit of 5 but not one of 6.
  const double perCarry = static_cast<double>(real.RushYards) / (real.RushAttempts + 1.0);
  const bool fast = perCarry > r.Draw(2) + 4;
  const bool third = r.OneIn(3);
  // Requires a regular runner as well as a good average: with 40 attempts draws below 20 pass, and
  // 20 attempts or fewer do not qualify.
  const bool often = r.Draw(30) + 20 < real.RushAttempts;
  if (fast && third && often) {
    const long w = r.Draw(10);
    r.AddLine(w == 1 ? "dangerous runner" : w == 2 ? "he can run" : "good runner");
  }
}

}  // namespace tolvane
