// The end of a ball carrier's run: who brought him down and where, a run out of bounds,
// and the result line with first downs, touchdowns, safeties and the home crowd.
#include <cstdlib>

#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"

namespace tolvane {

using narration::Narrator;
using narration::Plain;

namespace {

// Spots here count the yards to the goal under attack, so a spot above 100 lies behind the
// offence's own goal line: 98 yards to go and a loss of 3 give 101.
constexpr int kEndZone = 100;

// Where the play ends: "at the 25", or "in the end zone" behind the offence's own goal.
std::string SpotWords(int endSpot) {
  // The test is strict, so a spot of exactly 100 still gets a yard number.
  return endSpot > kEndZone ? "in the end zone" : "at the " + Plain(narration::YardLineNumber(endSpot));
}

// A pass gain long enough for the "finally tackled" wording, by the call.
int LongPassGain(OffenseCall call) {
  // DescribeTackle compares with >=, so a screen gaining 31 passes and one gaining 30 does not. A
  // call with no test here, such as Medium, needs 36.
  if (call == OffenseCall::Screen || call == OffenseCall::Short || call == OffenseCall::Secondary) return 31;
  if (call == OffenseCall::Long || call == OffenseCall::FleaFlicker) return 41;
  if (call == OffenseCall::Bomb || call == OffenseCall::HailMary) return 51;
  return 36;
}

std::string BodyPart(Narrator& r) {
  switch (r.Draw(10)) {
    case 1:
      return "shoulder pads";
    case 2:
      return "neck";
    case 3:
      return "arm";
    case 4:
      return "leg";
    case 5:
      return "belt";
    case 6:
      return "foot";
    default:
      return "ankle";
  }
}

// The home crowd on a long gain or score: a cheer on `line`; over 30 yards a big cheer a line
// earlier, over 50 three lines earlier.
void HomeCheer(Narrator& r, int line) {
  r.SoundAt(line, kSoundCheer);
  if (r.Yards() > 30) {
    r.SoundAt(line - 1, kSoundBigCheer);
    r.SoundAt(line, kSoundNone);
  }
  if (r.Yards() > 50) {
    r.SoundAt(line - 3, kSoundBigCheer);
    r.SoundAt(line - 1, kSoundNone);
  }
}

}  // namespace

void DescribeTackle(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  const int yards = r.Yards();
  // These plays get no tackle line: nobody made one, the run ended in a score, or the quarterback
  // took a knee. On a two-point try 2 yards already count as the score.
  if (r.Call() == OffenseCall::KickOnside || r.play.Tackler == 0 || r.play.TouchdownFlag || yards >= r.ToGoal() ||
      r.Call() == OffenseCall::QbKneel || (r.sit.TryState == Try::TwoPoint && yards >= 2))
    return;
  // With 40 yards to the goal and a gain of 15 the play ends at 25. That spot goes on the line
  // before the current one too.
  const int end = r.ToGoal() - yards;
  r.SpotAt(r.Line() - 1, end);
  r.SpotAt(r.Line(), end);
  NarrationState& n = r.n;
  n.EndSpotText = SpotWords(end);
  // A pass that gained just its air yards ended where it was caught, so the spot is left out. The
  // empty text is what later skips the spot words.
  if (r.calls.PlayKind == 2 && yards == r.play.AirYards) n.EndSpotText.clear();

  // A hard hit or an ordinary stop.
  const bool fumbled = r.play.FumbleResult != Fumble::None;
  // The draws for the hit are made before their conditions are looked at, so how many are taken
  // here does not depend on the fumble or the loss. Moving one into a condition would shift the
  // later random results.
  const long hit = r.Draw(50);
  // A fumble makes a hard hit far likelier: draws up to 30 count, against the single draw of 1
  // otherwise.
  bool hard = fumbled ? hit <= 30 : hit == 1;
  const bool lossHit = r.OneIn(10);
  if (yards < 0 && lossHit) hard = true;
  if (r.calls.PlayKind == 1) {
    // A long run takes back a hard hit, even one that came with a fumble. With a draw of 7, a run
    // of 18 yards is long and one of 17 is not.
    const bool longRun = yards > r.Draw(20) + 10;
    if (longRun) hard = false;
  }

  // Opens an empty line that the ReplaceLine calls below fill; each of them overwrites the wording
  // before it.
  r.AddLine("");
  r.Sound(kSoundTackle);
  const std::string& t = r.play.TacklerName;
  if (!hard) {
    if (r.OneIn(300)) {
      r.ReplaceLine(r.Phrase(4));
      r.AddLine(r.OneIn(10) ? t + " touches him down" : t + " " + r.Phrase(184));
    } else {
      const long k = r.Draw(30);
      std::string line;
      switch (k) {
        case 1:
        case 2:
        case 3:
        case 14:
          line = "tackled by " + t;
          break;
        case 4:
          line = t + " brings him down";
          break;
        case 5:
        case 15:
          line = t + " with the tackle";
          break;
        case 6:
        case 13:
          line = r.Phrase(1) + " " + t;
          break;
        case 7:
          line = "spun down by " + t;
          break;
        case 8:
          line = "whipped down by " + t;
          break;
        case 9:
          line = t + " spins him down";
          break;
        case 10:
          line = t + " pancakes him";
          break;
        case 11:
          line = "tripped up by " + t;
          break;
        case 12:
          line = t + " pulls him down";
          break;
        case 16:
          line = t + " tackles him";
          break;
        case 17:
          line = "brought down by " + t;
          break;
        case 18:
          line = t + " on the stop";
          break;
        case 19:
          line = t + " with the stop";
          break;
        default:
          break;
      }
      if (k >= 20) {
        // The later tests overwrite this wording, so it stays only when neither the plain "tackled
        // by" nor the body part is chosen.
        r.ReplaceLine(t + " " + r.Phrase(5));
        if (r.Draw(3) < 3) r.ReplaceLine("tackled by " + t);
        if (r.OneIn(50)) {
          const std::string part = BodyPart(r);
          if (!r.OneIn(10)) {
            r.ReplaceLine(t + " tackles him by the " + part);
          } else {
            // "Grabs him" does not finish the tackle, so this wording needs the second line added
            // below.
            r.ReplaceLine(t + " grabs him by the " + part);
            const long a = r.Draw(10);
            r.AddLine(a == 1   ? "and yanks him down"
                      : a == 2 ? "and wrestles him down"
                      : a == 3 ? "and makes the tackle"
                      : a == 4 ? "and makes the stop"
                               : "and pulls him down");
          }
        }
      } else {
        r.ReplaceLine(line);
      }
    }
    // A long gain near the goal ends "finally tackled".
    bool longGain = false;
    // Runs are measured against a fresh draw, passes against a fixed length for the call. With a
    // draw of 5, a run needs 26 yards.
    if (r.calls.PlayKind == 1) longGain = yards > r.Draw(20) + 20;
    if (r.calls.PlayKind == 2) longGain = yards >= LongPassGain(r.Call());
    // The play must also end inside the 30: a Long pass of 41 yards from 60 out stops at 19 and
    // qualifies.
    if (longGain && end < 30) r.ReplaceLine((r.OneIn(3) ? "finally brought down by " : "finally tackled by ") + t);
  } else {
    const long k = r.Draw(10);
    r.ReplaceLine(k == 1 || k == 6 ? "nailed by " + t
                  : k == 2         ? "decked by " + t
                  : k == 3         ? "drilled by " + t
                  : k == 4         ? t + " drills him"
                  : k == 5         ? "hammered by " + t
                                   : r.Phrase(2) + " " + t);
  }

  // Other kinds of play stop after the tackle wording, though EndSpotText has been set for them as
  // well.
  if (r.calls.PlayKind != 1 && r.calls.PlayKind != 2) return;
  if (!n.EndSpotText.empty()) {
    // Keeps the joined line short: 29 characters plus " at the 25" make 39, while a longer text
    // puts the spot on a line of its own.
    if (Trim(r.Current()).size() > 29)
      r.AddLine(n.EndSpotText);
    else
      r.ReplaceLine(r.Current() + " " + n.EndSpotText);
  }
  const bool bang = r.OneIn(3);
  if (hard && r.play.FumbleResult == Fumble::Loose && bang) r.Append("!");
  // With 17 to go and a gain of 7, 10 yards remain, the usual distance at the start of a series.
  // The test for more than 14 keeps ordinary short gains out.
  if (r.sit.YardsToGo > 14 && r.sit.YardsToGo - yards == 10) r.AddLine("near the original line of scrimage");
}

void DescribeOutOfBounds(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  const int end = r.ToGoal() - r.Yards();
  const bool endZone = end > kEndZone;
  const std::string y = endZone ? "in the end zone" : Plain(narration::YardLineNumber(end));
  // Joins a connector and the yard line; in the end zone the connector is left out.
  auto at = [&](const std::string& connector) { return endZone ? " " + y : connector + y; };
  r.n.EndSpotText = endZone ? y : "at the " + y;
  const std::string& t = r.play.TacklerName;
  const long k = r.Draw(10);
  if (k <= 3) {
    // The phrase is trimmed on the right because at() supplies its own leading blank.
    r.ReplaceLine(TrimRight(r.Phrase(151)) + at(" at the "));
    r.AddLine(t + " gets credit for the tackle");
    return;
  }
  r.ReplaceLine(k == 4             ? "knocked out by " + t
                : k == 5 || k == 7 ? t + " knocks him out"
                : k == 6           ? "shoved out by " + t
                : k == 8           ? t + " pushed him out"
                : k == 9           ? t + " hits him out"
                                   : "pushed out by " + t);
  const bool stepped = r.Draw(3) <= 2;
  // This replaces the wording that credits the tackler. It returns before the late hit is drawn,
  // so a runner who stepped out brings no such flag.
  if (r.calls.HeadOutOfBoundsOption && stepped) {
    r.ReplaceLine("he stepped out" + at(" at the "));
    return;
  }
  const long c = r.Draw(10);
  const std::string connector = c == 2 ? " near the " : c == 3 ? " at about the " : " at the ";
  if (r.Current().size() >= 30)
    r.AddLine(at(connector));
  else
    r.ReplaceLine(Trim(r.Current()) + at(connector));
  const bool lateHit = r.OneIn(5);
  // A penalty already set for the play is kept. The flag is tied to the line just written.
  if (lateHit && r.play.NarrationPenalty == ForcedFoul::None) {
    r.play.NarrationPenalty = ForcedFoul::DefenseLateHit;
    r.play.PenaltyFlagLine = r.Line();
  }
}

void DescribePlayResult(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  LastPlay& play = r.play;
  const int yards = r.Yards();
  if (!play.TouchdownFlag && r.VerticalField()) r.Sound(kSoundWhistle);
  const bool scored = yards >= r.ToGoal();
  // Reaching the goal cancels any fumble, so the checks below treat the play as a score.
  if (scored) {
    play.TouchdownFlag = true;
    play.FumbleResult = Fumble::None;
  }
  // A fumble in the pile gets no return and is told as an ordinary end of the play.
  play.FumbleInPile = false;
  {
    // TouchdownFlag is read after the scoring test above, so a score cannot count as a pile. Short
    // plays pass more easily: a gain of 12 needs a draw of at least 12 for a2, and b2 allows just
    // a few yards.
    const bool scrimmage = r.calls.PlayKind < 3 && !play.TouchdownFlag;
    const bool a1 = r.Draw(10) < 3;
    const bool a2 = r.Draw(30) >= std::abs(yards);
    const bool b1 = r.Draw(10) < 10;
    const bool b2 = r.Draw(3) >= std::abs(yards);
    if (scrimmage && ((a1 && a2) || (b1 && b2))) play.FumbleInPile = true;
  }
  // A fumble outside the pile ends here, before a result line is opened and with TouchdownFlag
  // left as it stands.
  if (play.FumbleResult != Fumble::None && !play.FumbleInPile) return;

  // From here the flag is set again only in the scoring branch, so an earlier touchdown on a play
  // short of the goal does not survive.
  play.TouchdownFlag = false;
  r.AddLine("");
  if (scored) {
    const bool goalpost = r.OneIn(100);
    if (r.rules.GoalPostRule == GoalPostLine::GoalLine && goalpost) {
      r.ReplaceLine("he ran into the goalpost!");
      r.AddLine("");
    }
    const long k = r.Draw(10);
    std::string text = k <= 2 ? r.Phrase(152) : k == 3 ? "Touchdown " + r.OffenseCity() + "!" : "Touchdown!";
    // Comes after the touchdown wording so that a two-point try overrides it.
    if (r.sit.TryState == Try::TwoPoint) text = "that's two!";
    r.ReplaceLine(text);
    r.Spot(0);
    if (r.off == 2) HomeCheer(r, r.Line());
    play.TouchdownFlag = true;
    r.s.switches.HurryUpRequested = false;
    return;
  }
  if (yards < 0) {
    const int lost = -yards;
    // Side 2 is the home team, so its crowd cheers when its defence forces a loss of 3 or more.
    if (lost > 2 && r.def == 2) r.Sound(kSoundCheer);
    if (r.Call() == OffenseCall::FumblePunt) {
      r.TakeBack();
    } else {
      r.ReplaceLine(r.OneIn(10) ? Plain(lost) + " yard loss" : "Loss of " + Plain(lost));
    }
    // Runs earn the mark at a loss of 2, passes at 10. It must be appended before the safety
    // phrase, which starts a new line.
    if ((r.calls.PlayKind == 1 && lost >= 2) || (r.calls.PlayKind == 2 && lost >= 10)) r.Append("!");
    if (play.SafetyFlag) r.AddLine(r.Phrase(185));
    return;
  }
  if (yards == 0) {
    r.ReplaceLine(r.Draw(10) <= 2 ? r.Phrase(162) : "no gain");
    if (r.sit.YardsToGo == 0)
      r.ReplaceLine(r.Draw(10) <= 2 ? "didn't get much on that one" : "doesn't look like he got much");
    // Placed last so that a kneel-down reads "no gain" whichever wording was drawn above.
    if (r.Call() == OffenseCall::QbKneel) r.ReplaceLine("no gain");
    return;
  }

  // A gain short of the goal line.
  const int g = yards, d = r.sit.YardsToGo;
  {
    const bool big = g > r.Draw(10) + 20;
    // The crowd stays quiet when the ball was lost. With a draw of 6, the gain must be at least
    // 27.
    if (r.off == 2 && play.FumbleResult != Fumble::Lost && big && g > d) HomeCheer(r, r.Line());
  }
  const std::string gs = Plain(g);
  const int margin = static_cast<int>(r.Draw(3)) + 3;
  // The first down is named only when the gain just passes the distance. With 7 to go and a draw
  // of 2 the margin is 5, so gains of 8 to 12 name it, while 13 tells the yards alone.
  if (g <= d || g > d + margin) {
    const long k = r.Draw(20);
    r.ReplaceLine(k == 1   ? gs + " yard gain"
                  : k == 2 ? r.Phrase(163) + " " + gs
                  : k <= 4 ? (g == 1 ? std::string("one yard gain") : gs + " yards")
                  : k == 5 ? "gain of " + gs + " on the play"
                           : "gain of " + gs);
  } else {
    r.ReplaceLine(r.OneIn(10) ? r.Phrase(153) : "first down");
    bool veteran = false;
    if (r.calls.PlayKind == 2) {
      const bool tenth = r.OneIn(10);
      // With a draw of 3 the receiver must be at least 30 years old.
      const bool old = r.Player(r.off, r.calls.BallCarrier).Age >= r.Draw(4) + 27;
      if (tenth && old) {
        r.ReplaceLine("the veteran got the first down");
        veteran = true;
      }
    }
    const long k = r.Draw(20);
    const std::string gain = k == 1   ? gs + " yard gain"
                             : k == 2 ? r.Phrase(163) + " " + gs
                             : k <= 4 ? gs + " yards"
                                      : "gain of " + gs;
    // The yards take the place of "first down" in short play-by-play or after a loose fumble, but
    // the veteran line is kept and the yards follow it.
    if ((r.ShortPbp() || play.FumbleResult == Fumble::Loose) && !veteran)
      r.ReplaceLine(gain);
    else
      r.AddLine(gain);
  }
  // The mark goes on the last line written, which holds the yards. A draw of 15 asks for at least
  // 36.
  const bool longGain = g > r.Draw(50) + 20;
  if (r.OneIn(2) && longGain) r.Append("!");
}

}  // namespace tolvane
