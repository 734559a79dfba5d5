// A punt (and the free kick after a safety): the formation, the snap, the rush, the kick,
// its distance and hang time, where it is heading, and the outcome the punt already has:
// fair catch, let it roll, touchback, out of bounds, blocked, fumbled snap, or a return.
#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"

namespace tolvane {

using narration::Narrator;
using narration::Plain;

namespace {

// The number of the yard line where the punt comes down, with its leading blank.
int LandingYardLine(const Narrator& r) {
  // The difference is the distance left to the goal the punting team attacks, folded at midfield.
  // From 70 yards out a 45-yard punt lands at 25; from 95 a 35-yard punt leaves 60 and is told as
  // the 40. A punt beyond the goal line stays negative, and the touchback lines never print it.
  const int s = r.ToGoal() - r.play.PuntDistance;
  return s <= 50 ? s : 100 - s;
}

void ReturnLines(Narrator& r, const std::string& landing) {
  LastPlay& play = r.play;
  const std::string& ret = play.ReturnerName;
  r.Sound(r.OneIn(5) ? kSoundBlock : kSoundLongBlock);
  const long k = r.Draw(10);
  if (k <= 2) {
    r.AddLine(ret + " at the" + landing);
  } else if (k <= 4) {
    r.AddLine(ret + " from the" + landing);
  } else if (k == 5) {
    r.AddLine(ret + " has it at the" + landing);
  } else if (k <= 8) {
    r.AddLine(ret + " catches it at the" + landing);
  } else {
    r.AddLine("from the" + landing);
    // This wording takes two lines, and the spot belongs to the first, so it is set before the
    // second is added. The one-line wordings get theirs after the branch.
    r.Spot(r.ToGoal() - play.PuntDistance);
    r.AddLine("it's " + ret);
  }
  if (k <= 8) r.Spot(r.ToGoal() - play.PuntDistance);

  const int yards = play.PuntReturnYards;
  if (!r.ShortPbp()) {
    // The return is told by escalation: each longer threshold replaces the line before it, so only
    // the strongest remark survives. An 18-yard return passes the first three steps for certain,
    // but "in the clear" needs a draw of 1. The numbers in the picks are weights.
    r.AddLine(r.Pick({{2, "swarmed under"}, {2, "nowhere to go"}, {2, "no room to run"}, {4, r.Phrase(105)}}));
    if (yards >= r.Draw(3) + 1) r.ReplaceLine(r.Pick({{3, r.Phrase(11)}, {7, r.Phrase(9)}}));
    if (yards >= r.Draw(5) + 7)
      r.ReplaceLine(r.Pick({{2, "he has running room"}, {2, "he has an opening"}, {6, "he has some running room"}}));
    if (yards >= r.Draw(3) + 12)
      r.ReplaceLine(r.Pick({{2, "lots of daylight"}, {2, "big opening"}, {6, r.Phrase(10)}}));
    if (yards >= r.Draw(7) + 17) {
      if (r.OneIn(5))
        r.AddLine("in the clear");
      else
        r.ReplaceLine("in the clear");
    }
    const bool far = r.Yards() > r.Draw(15) + 30;
    if (play.TouchdownFlag || far) {
      // ToGoal minus the punt distance is where the ball was caught. The returner runs the other
      // way, so his progress is added: 70 to go, a 45-yard punt and a draw of 3 give 70 + 3 - 45 +
      // 20 = 48.
      const long spot = r.ToGoal() + r.Draw(5) - play.PuntDistance + 20;
      r.AddLine(r.OneIn(2) ? r.Phrase(12) : ret + " " + r.Phrase(120));
      r.Spot(spot);
    }
    if (r.OneIn(300) && play.FumbleResult == Fumble::None && !play.TouchdownFlag) DescribeSteppedOut(r.s, r.rules, r.settings, r.rng);
    if (play.TouchdownFlag) r.AddLine(r.OneIn(2) ? r.Phrase(41) : r.Phrase(13));
    // The yard markers are counted off for a touchdown of more than 40 yards or a return of more
    // than 30 that ends inside the last 10. One hundred minus ToGoal plus the distance is how far
    // the returner had to go: 75 for a 45-yard punt from 70, so he must gain at least 66.
    if ((play.TouchdownFlag && yards > 40) || (yards > 30 && 100 - r.ToGoal() + play.PuntDistance - yards < 10)) {
      r.AddLine("30");
      r.AddLine("20");
      r.AddLine("10");
    }
  }

  if (!play.TouchdownFlag) {
    r.Sound(kSoundTackle);
    DescribeTackle(r.s, r.rules, r.settings, r.rng);
    if (yards < 0) {
      const std::string n = Plain(-yards);
      r.AddLine(r.OneIn(10) ? n + " yard loss on the return" : "loss of " + n + " on the return");
    } else if (yards > 0) {
      const std::string n = Plain(yards);
      r.AddLine(r.Draw(10) <= 3 ? n + " yard return" : "return of " + n);
    } else {
      r.AddLine("nothing on the return");
    }
    // The draw is taken before the test, so a loss uses it too. Losses of two yards or more and
    // long returns end with an exclamation mark.
    const bool long_ = yards > r.Draw(10) + 15;
    if (yards < -1 || long_) r.Append("!");
  } else {
    r.AddLine("Touchdown!");
    // The returning team is the defence here, so the cheer depends on which slot the defence
    // holds.
    if (r.def == 2) r.Sound(kSoundCheer);
  }
}

}  // namespace

// Tells a punt whose result is already settled, so the random remarks are held to wordings that
// fit it. It still writes play state: the roughing penalty with its flag line, and a fair catch
// turned into letting the ball roll.
void DescribeKick(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  NarrationState& n = r.n;
  LastPlay& play = r.play;
  const std::string& punter = n.PunterName;
  const std::string& ret = play.ReturnerName;
  const Punt result = play.PuntResult;
  const int distance = play.PuntDistance;
  const int landingNumber = LandingYardLine(r);
  // The wordings below attach this directly to "at the", so it must carry its own leading blank.
  // Replacing it with Plain would run the words together.
  const std::string landing = NumberText(landingNumber);
  n.LineBallInAirFlags.fill(0);
  n.LineBallSpots.fill(0);

  r.AddLine(punter + " " + r.Phrase(102));
  if (!r.ShortPbp()) {
    if (r.OneIn(3)) AddWindComment(state, rules, settings, rng);
    // More than 90 yards to go means the snap is inside the punting team's own 10, so the punter
    // stands in the end zone. Past 95 he is at the back of it, and that line replaces the first.
    if (r.ToGoal() > 90) {
      r.AddLine(r.Pick({{3, "standing in the end zone"}, {2, "in his own end zone"}, {5, "from his own end zone"}}));
      if (r.ToGoal() > 95)
        r.ReplaceLine(r.Draw(10) <= 3 ? "at the back of the end zone" : "from the back of the end zone");
    }
    bool rushed = false;
    // A free kick after a safety has no snap and no rush, so this whole part is left out for it.
    if (!play.SafetyFlag) {
      const std::string& snapper = n.LongSnapperName;
      r.AddLine(r.Pick({{3, snapper + " with the snap"}, {1, snapper + " snaps it"}, {6, "the snap from " + snapper}}));
      bool badSnap = false;
      // A bad snap is likelier when it explains a fumble or a block. A fumble that lost more than
      // 15 yards always has one, which lets the line about the ball going over the punter's head
      // account for the loss.
      if (result == Punt::Fumbled || result == Punt::Blocked)
        badSnap = r.OneIn(5);
      else
        badSnap = r.OneIn(30);
      if (result == Punt::Fumbled && r.Yards() < -15) badSnap = true;
      if (badSnap) {
        r.AddLine(r.Pick({{3, "low snap!"}, {3, "bad snap!"}, {4, "high snap!"}}));
        if (r.Yards() < -15) r.ReplaceLine("it's over the head of " + punter + "!");
        const bool third = r.OneIn(3);
        if (result != Punt::Fumbled && third)
          r.AddLine(punter + r.Pick({{2, " has got it"}, {1, " came up with it"}, {7, " has it"}}));
      }
      // Later tests override earlier ones, so their order is a ranking. A fumbled snap starts at
      // 70, a called block raises it to 99, and a blocked punt always shows the rush.
      int chance = 2;
      if (result == Punt::Fumbled) chance = 70;
      if (result != Punt::OutOfBounds && r.ToGoal() > 50 && distance < 30) chance = 90;
      if (r.calls.ReturnTeamCall == ReturnCall::Block) chance = 99;
      if (result == Punt::Blocked) chance = 100;
      if (r.Draw(100) <= chance) {
        r.AddLine(r.Pick({{3, r.Phrase(27)},
                          {1, "here comes the rush"},
                          {1, "big rush"},
                          {1, "they're coming after it"},
                          {4, "heavy rush"}}));
        rushed = true;
      }
    }

    bool tipped = false;
    // Skipped only for a free kick that was not blocked. The rush decides the wording: after one
    // the punter hurries and gets the kick off, without one he simply kicks.
    if (!(result != Punt::Blocked && play.SafetyFlag)) {
      if (result != Punt::Blocked) {
        if (!rushed) {
          r.AddLine(r.Pick({{1, "the kick"},
                            {2, "the kick from " + punter},
                            {1, punter + " boots it"},
                            {1, punter + " punts it"},
                            {1, punter + " kicks it"},
                            {1, punter + " kicks"},
                            {3, "here's the kick"}}));
        } else {
          r.AddLine(r.OneIn(3) ? punter + " better hurry" : r.Phrase(181));
          r.AddLine(r.Pick({{2, "he got it off"},
                            {2, "he gets it away"},
                            {1, "just gets it off!"},
                            {2, "he just got it off!"},
                            {3, "he got the kick off"}}));
        }
      } else if (r.Draw(10) <= 7) {
        r.AddLine(r.OneIn(3) ? punter + " better hurry" : r.Phrase(181));
      }
      // The kick line shows the ball 40 percent of the way along its flight. From 70 yards out
      // with a 45-yard punt that is 70 - 18 = 52.
      r.Spot(RoundHalfEven(r.ToGoal() - 0.4 * distance));
      r.InAir();
      r.Sound(kSoundKick);
      // A flag on a punt that got away cleanly while the defence was trying to block it is
      // explained as roughing the kicker. The line number is stored now, so the flag belongs to
      // the kick and not to a later line.
      if (play.FlagOnPlay && r.calls.ReturnTeamCall == ReturnCall::Block && result != Punt::Blocked && result != Punt::Fumbled &&
          play.FumbleResult == Fumble::None) {
        play.NarrationPenalty = ForcedFoul::RoughingKicker;
        play.PenaltyFlagLine = r.Line();
      }
      const bool quarter = r.OneIn(4);
      const bool shortKick = distance < r.Draw(15) + 15;
      if (quarter && result != Punt::Blocked && result != Punt::Fumbled && result != Punt::OutOfBounds && r.ToGoal() > 50 && shortKick) {
        r.AddLine(r.Pick({{2, "someone tipped it!"}, {2, "it's tipped!"}, {6, "someone got a hand on it!"}}));
        // A tipped ball explains the short distance, so the remarks about a terrible kick are held
        // back below.
        tipped = true;
      }
    }

    if (result != Punt::Blocked) {
      // Longer punts get more filler lines while the ball is in the air. At 62 yards, a draw of 5
      // in each test brings the first pause and the booming kick, but not the final exclamation,
      // which would need more than 65.
      if (distance > r.Draw(7) + 30) r.AddLine("..");
      if (distance > r.Draw(7) + 49) {
        r.AddInAir(r.Pick({{1, "booming kick"}, {1, "he got all of that one"}, {8, r.Phrase(25)}}));
        r.AddLine("..");
        if (distance > r.Draw(10) + 60) {
          r.AddInAir(r.Pick({{1, "holy cow!"}, {1, "oh my goodness!"}, {2, "wow!"}}));
          r.AddLine("..");
        }
      } else {
        const bool shortKick = distance < r.Draw(10) + 20;
        const bool deep = r.ToGoal() > r.Draw(10) + 30;
        if (shortKick && !tipped && deep)
          r.AddInAir(r.Pick({{2, "terrible kick"}, {1, "lousy kick"}, {1, "awful kick"}, {6, r.Phrase(24)}}));
      }
    }
    r.Spot(r.ToGoal() - distance);
    r.InAir();

    if (result != Punt::Blocked) {
      bool hang = false;
      if (result == Punt::FairCatch) {
        hang = r.Draw(10) <= 9;
      } else {
        // Outside a fair catch, hang time is mentioned more readily after a short return, since a
        // high kick gives the coverage time to arrive. All four draws are taken before they are
        // combined.
        const bool a = play.PuntReturnYards < r.Draw(10);
        const bool b = r.OneIn(2);
        const bool c = play.PuntReturnYards < r.Draw(5);
        const bool d = r.OneIn(2);
        hang = (a && b) || (c && d);
      }
      if (hang) {
        r.AddInAir(r.Pick({{2, "good hang time"}, {1, "high kick"}, {1, "way up there"}, {6, r.Phrase(103)}}));
        r.AddLine("..");
      }
    }

    bool corner = false, sideline = false;
    if (result == Punt::Touchback) {
      const bool a = r.Draw(10) < 9;
      const bool b = r.Draw(10) < 9;
      corner = (distance > 30 && a) || (distance > 40 && b);
    } else if (result == Punt::OutOfBounds) {
      // An out-of-bounds punt near the goal line is usually sent toward the corner, and one
      // further out toward the sideline. Landing at the 8 with a draw of 12 picks the corner
      // group; a draw of 5 does not.
      if (landingNumber < r.Draw(15)) {
        corner = r.Draw(3) <= 2;
        if (!corner) sideline = r.OneIn(2);
      } else {
        sideline = r.Draw(3) <= 2;
      }
    }
    if (sideline) r.AddLine("it's heading for the sideline");
    if (corner) r.AddLine(r.Pick({{2, "it's heading for the corner"}, {8, r.Phrase(26)}}));
  } else {
    r.ReplaceLine(punter + " kicks");
  }

  if (result == Punt::FairCatch) {
    r.AddInAir(r.Pick({{1, ret + " calls for a fair catch"},
                       {1, ret + " waves his hand in the air"},
                       {1, "fair catch signaled for by " + ret},
                       {2, ret + " signals for a fair catch"}}));
    // Now and then the signalled catch is given up. Changing the call here makes the next test add
    // a let-it-roll line, and the fair-catch branch further down then returns before telling a
    // catch.
    if (r.OneIn(10)) r.calls.ReturnTeamCall = ReturnCall::LetRoll;
  }
  if (r.calls.ReturnTeamCall == ReturnCall::LetRoll)
    r.AddLine(r.Pick({{2, TrimRight(r.t.SlotTeams[r.def].City) + " will let it roll"},
                      {2, ret + " will let it roll"},
                      {6, "they'll let it roll"}}));
  if (play.PuntBouncedBack) r.AddLine("it bounces backwards!");

  if (result == Punt::Fumbled) {
    r.AddLine("fumble!");
  } else if (result == Punt::Blocked) {
    r.AddLine(
        r.Pick({{2, "it's blocked!"}, {2, "the kick is blocked!"}, {2, "the punt is blocked!"}, {4, "blocked!"}}));
    r.Sound(kSoundKick);
  } else if (result == Punt::Touchback) {
    r.AddLine("touchback");
    // The negative spot puts the ball up to 7 yards beyond the goal line.
    r.Spot(-r.Draw(7));
    r.InAir();
  } else if (result == Punt::OutOfBounds) {
    r.AddInAir(r.Pick({{1, "it rolls out of bounds at the"}, {1, "it's out at the"}, {1, "out of bounds at the"}}) +
               landing);
  } else if (result == Punt::FairCatch) {
    if (r.calls.ReturnTeamCall == ReturnCall::LetRoll) return;
    r.AddInAir(r.Pick({{1, "and he catches it at the"}, {4, "he makes the catch at the"}}) + landing);
    const bool muff = r.OneIn(20) && !play.PuntBouncedBack;
    const StatLineRecord& returner = r.RealLine(r.def, r.calls.BallCarrier);
    // A returner with no fumbles and enough returns on his record is not made to drop the ball,
    // whatever the random muff says.
    const bool sureHands = returner.Fumbles == 0 && returner.PuntReturns >= r.Draw(10);
    if ((muff || play.FumbleResult == Fumble::Loose) && !sureHands) {
      r.ReplaceLine(r.Pick({{2, "he dropped it!"}, {5, ret + " dropped it!"}, {3, "he bobbled it!"}}));
      // When the play holds no loose fumble the drop is only colour, so the returner has to cover
      // the ball up to keep the story in line with the result.
      if (play.FumbleResult != Fumble::Loose) r.AddLine("but he covered it up at the" + landing);
      // This looks up the team's regular punt returner, who may not be the man who caught the
      // ball. The remark is left out only if his fumbles are few and his returns many enough.
      const StatLineRecord& regular = r.RealLine(r.def, r.t.PuntReturners[r.def]);
      const bool fewFumbles = regular.Fumbles <= r.Draw(2) + 2;
      const bool experienced = regular.PuntReturns >= r.Draw(10);
      if (!(fewFumbles && experienced)) r.AddLine("a little unsure back there");
    }
  } else if (result == Punt::Returned) {
    ReturnLines(r, landing);
  }
}

// A false ending told in text alone, leaving the touchdown flag and the yards untouched. It begins
// by replacing the current line, so the caller must already have added one; ReturnLines calls it
// only when there was neither a fumble nor a touchdown, so the retraction holds.
void DescribeSteppedOut(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  r.ReplaceLine("down the sideline");
  r.AddLine(r.Phrase(12));
  if (r.OneIn(4)) {
    r.AddLine("he's gone");
    r.AddLine("Touchdown!");
  }
  r.AddLine("..");
  r.AddLine("wait a minute");
  r.AddLine("they're saying he stepped out");
}

}  // namespace tolvane
