// The run-back of a kickoff, after the kickoff routine's own lines: room to run, the yard
// markers, a breakaway, the tackle, a touchdown and the length of the return.
#include <algorithm>

#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"

namespace tolvane {

using narration::Narrator;
using narration::Plain;

namespace {

// Each test draws its own limit, so the bands shift from return to return: below 7 to 12 yards,
// then below 18 to 24, then above 26 to 35. A return of 24 to 26 yards fits no band and gets no
// line here.
void RoomLines(Narrator& r) {
  const int yards = r.Yards();
  if (yards < r.Draw(6) + 6) {
    if (!r.play.TouchdownFlag) r.Sound(kSoundTackle);
    if (r.OneIn(2)) r.AddLine(r.Pick({{2, r.Phrase(105)}, {2, "not going anywhere"}, {6, r.Phrase(9)}}));
    if (r.OneIn(100)) {
      r.ReplaceLine("got room to run");
      r.AddLine("slipped and fell!");
    }
    DescribeTackle(r.s, r.rules, r.settings, r.rng);
  } else if (yards < r.Draw(7) + 17) {
    r.AddLine(r.Phrase(9));
  } else if (yards > r.Draw(10) + 25) {
    // The blank line gives the ReplaceLine calls below a line of their own; without it they would
    // overwrite the previous remark.
    r.AddLine("");
    if (r.OneIn(50)) {
      r.ReplaceLine(r.Pick({{3, r.Phrase(9)}, {7, r.Phrase(105)}}));
      r.AddLine(r.Phrase(17));
      r.AddLine("");
    }
    r.ReplaceLine(r.Pick({{2, "he has a wedge in front"}, {1, r.Phrase(22)}, {7, r.Phrase(10)}}));
  }
}

void MarkerLines(Narrator& r, int endSpot) {
  if (r.Yards() <= 20) return;
  // A return from 90 yards out that ends at 50 gives (85 - 50) / 5 = 7, held to 5 markers. A
  // result of zero or less means that the loop below does not run.
  const int count = std::min(5, static_cast<int>(Int((85 - endSpot) / 5.0)));
  const int toGoal = r.ToGoal();
  int marker = 0;
  if (toGoal >= 86) {
    r.AddLine("at the 15");
    r.Spot(85);
    marker = 20;
  } else if (toGoal >= 81) {
    r.AddLine("at the 20");
    r.Spot(80);
    marker = 25;
  } else if (toGoal >= 76) {
    r.AddLine("at the 25");
    r.Spot(75);
    marker = 30;
  }
  // Only a return begun 86 or more yards out goes on through the markers; one from 76 to 85 gets
  // just its opening line.
  if (toGoal <= 85) return;
  for (int i = 0; i < count; ++i) {
    const std::string m = Plain(marker);
    r.AddLine("the " + m);
    // Both draws are made before either is tested, so the second is never skipped. The limit is 3
    // to 5, so with one or two markers the plain wording stays.
    const bool many = count >= r.Draw(3) + 2;
    const bool half = r.OneIn(2);
    if (many && half)
      r.ReplaceLine(r.Pick({{1, "past the "},
                            {1, "he gets a block at the "},
                            {1, "he cuts back at the "},
                            {1, "he sheds a tackler at the "},
                            {1, ""}}) +
                    m);
    // Spots are yards to the goal, so the 20 marker is stored as 80.
    r.Spot(100 - marker);
    marker += 5;
  }
}

}  // namespace

// Fills in the colour lines first, unless the short form is set, then the finish. The blocks rely
// on the current line, since ReplaceLine, Append, Sound and Spot all act on the last line added.
void DescribeKickReturn(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  LastPlay& play = r.play;
  const int yards = r.Yards();
  const int endSpot = r.ToGoal() - yards;
  // With 70 yards still to go the return ended on the 30, so spots from 50 upward are turned
  // round.
  r.n.EndSpotYardLine = endSpot < 50 ? endSpot : 100 - endSpot;
  const std::string yardLine = NumberText(r.n.EndSpotYardLine);
  const std::string& t = play.TacklerName;

  if (!r.ShortPbp()) {
    RoomLines(r);
    MarkerLines(r, endSpot);
  }

  if (yards >= r.ToGoal()) {
    r.AddLine("");
    if (r.OneIn(5)) {
      r.ReplaceLine(r.Phrase(12));
      r.AddLine("");
    }
    if (r.OneIn(5)) {
      r.ReplaceLine("they're not gonna get him");
      r.AddLine("");
    }
    r.ReplaceLine(r.Phrase(13));
    r.Spot(r.Draw(15) + 20);
  } else if (yards > 49) {
    r.ReplaceLine(r.Phrase(12));
    r.AddLine(r.Phrase(3) + " " + t);
    r.Spot(r.Draw(15) + 30);
  } else {
    // The false touchdown is text and sound only. TouchdownFlag is left alone, so the ordinary
    // tackle lines follow.
    if (r.OneIn(500) && play.FumbleResult == Fumble::None) {
      r.ReplaceLine("down the sideline");
      r.AddLine(r.Phrase(12));
      if (r.OneIn(4)) {
        r.AddLine("he's gone");
        r.AddLine("Touchdown!");
        if (r.off == 2) r.Sound(kSoundCheer);
      }
      r.AddLine("wait a minute");
      r.AddLine("they're saying he stepped out");
    }
    if (!play.TouchdownFlag) r.Sound(kSoundTackle);
    DescribeTackle(state, rules, settings, rng);
  }

  {
    // Both draws come before the test. Ending 12 yards out is close when the limit, 11 to 30, is
    // above 12.
    const bool twoIn3 = r.Draw(3) < 3;
    const bool close = endSpot < r.Draw(20) + 10;
    if (twoIn3 && close) {
      const long lines = r.Draw(3);
      for (long i = 0; i < lines; ++i) {
        r.AddLine("...");
        r.Spot(20);
      }
    }
  }

  if (play.TouchdownFlag) {
    r.AddLine("Touchdown!");
    if (r.off == 2) r.Sound(kSoundCheer);
    return;
  }
  r.Sound(kSoundTackle);
  r.Append(" at the" + yardLine);
  if (yards > r.Draw(20) + 35) {
    const long k = r.Draw(3);
    if (k == 1) r.AddLine(r.Pick({{1, "great runback"}, {1, "great return"}, {3, "nice return!"}}));
    if (k == 2) r.AddLine(r.Pick({{1, "that sets up good field position!"}, {4, "great field position!"}}));
  }
  // Likelier the nearer he got: from 5 yards out the draw must be 6 to 20, three times in four.
  if (endSpot < r.Draw(20))
    r.AddLine(r.Pick({{1, "Touchdown saving tackle by " + t},
                      {1, t + " just got him!"},
                      {1, "what hustle by " + t},
                      {2, t + " saved a touchdown!"}}));
  r.AddLine(r.OneIn(3) ? Plain(yards) + " yard return" : "return of " + Plain(yards));
}

}  // namespace tolvane
