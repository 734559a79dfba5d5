// A field-goal try: distance and kicker, holder, stakes, the snap, the kick and how it
// went through, missed or was blocked.
#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"

namespace tolvane {

using narration::Narrator;
using narration::Plain;

namespace {

// Teams of the seasons after 2001 have their kicking specialists marked; an unmarked
// holder or snapper there is worth a word.
constexpr int kSpecialistEraAfter = 2001;

// Opens one line and fills it according to how the kick failed. Shorter misses lean towards phrase
// 113, longer ones towards the pair 115 and 116.
void MissedLines(Narrator& r, int distance) {
  r.AddLine("");
  // With the video shown in this field view the text stays at a bare result.
  if (r.settings.ShowVideo != 0 && r.settings.FieldView == 1) {
    r.ReplaceLine("no good");
    return;
  }
  // The limit moves with the draw: a 50-yard try counts as shorter on a draw of 6 (50 < 51) and as
  // longer on a draw of 5.
  if (distance < r.Draw(20) + 45) {
    const long d = r.Draw(100);
    if (d <= 66) {
      r.ReplaceLine(r.Phrase(113));
    } else if (d <= 70) {
      if (distance > r.Draw(10) + 45) {
        r.ReplaceLine(r.Phrase(114));
        r.AddLine(r.Phrase(117));
      } else {
        r.ReplaceLine(r.Phrase(113));
      }
    } else if (d <= 90) {
      r.ReplaceLine(r.Phrase(115));
      r.AddLine(r.Phrase(116));
    } else {
      r.ReplaceLine(r.Phrase(180));
    }
  } else {
    const long d = r.Draw(10);
    if (d <= 7) {
      r.ReplaceLine(r.Phrase(115));
      r.AddLine(r.Phrase(116));
    } else if (d <= 9) {
      r.ReplaceLine(r.Phrase(114));
      r.AddLine(r.Phrase(117));
    } else {
      r.ReplaceLine(r.Phrase(180));
    }
  }
  if (distance < r.Draw(10) + 20)
    r.AddLine(r.Pick({{9, r.Phrase(118)}, {1, r.n.OffenseCoachName + " " + r.Phrase(137)}}));
}

// Tells the flight of a good kick and ends with phrase 143. Branches that add an empty line leave
// it for that ending; where nothing was told, the ending fills the first line.
void GoodLines(Narrator& r, int distance) {
  r.AddLine("");
  bool finalLine = true;
  const bool shortTry = distance < r.Draw(15) + 30;
  const long b = r.Draw(100);
  const auto upright = [&] {
    r.ReplaceLine(r.Phrase(99));
    r.AddLine(r.Phrase(143) + "!");
    // The upright text already contains the ending, so it must not be written a second time.
    finalLine = false;
  };
  if (shortTry) {
    if (b <= 40) {
      r.ReplaceLine(r.Phrase(114));
      r.AddLine("");
    } else if (b <= 50) {
      r.ReplaceLine(r.Phrase(115));
      r.AddLine("");
    } else if (b == 51) {
      upright();
    }
  } else {
    if (b <= 40) {
      r.ReplaceLine(r.Phrase(114));
      r.AddLine("");
    } else if (b <= 80) {
      r.ReplaceLine(r.Phrase(115));
      r.AddLine("");
    } else if (b <= 82) {
      upright();
    } else if (b == 83) {
      r.ReplaceLine(r.Phrase(143));
      if (r.OneIn(100)) {
        r.ReplaceLine("it's wide left");
        r.AddLine("but they said it's good!");
        r.AddLine("the refs blew that one!");
        finalLine = false;
      }
    }
  }
  // Replaces instead of adding, because each path that gets here has left a line open for it.
  if (finalLine) r.ReplaceLine(r.Phrase(143));
  // Extra praise for distance: 50 yards earns it on draws of 1 and 2, not on 3 (50 > 50).
  if (distance > r.Draw(7) + 47) r.AddLine(r.Phrase(119));
}

}  // namespace

// Tells the try from the announcement to the result already stored in FieldGoalResult; nothing
// here decides the kick. Short play-by-play keeps the announcement and the result and skips all
// between.
void DescribeKickTry(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  NarrationState& n = r.n;
  const FieldGoal result = r.play.FieldGoalResult;
  const int distance = r.s.flow.FieldGoalDistance;
  // Before the fourth quarter 999 stands in for the clock, so the game-winner line below cannot
  // appear at the end of an earlier quarter.
  r.sit.GameSecondsLeft = r.sit.Quarter < 4 ? 999 : r.sit.QuarterClock;

  r.AddLine(Plain(distance) + " " + r.Phrase(106) + " " + n.KickerName);
  if (!r.ShortPbp()) {
    const bool modern = r.t.SlotTeams[r.off].BaseYear > kSpecialistEraAfter;
    const bool holderUnmarked = r.Player(r.off, r.t.Holders[r.off]).HoldSpecialist == 0;
    const bool snapperUnmarked = r.Player(r.off, r.t.LongSnappers[r.off]).LongSnapSpecialist == 0;
    const std::string& snapper = n.LongSnapperName;

    if (r.OneIn(3) || (modern && holderUnmarked)) r.AddLine(n.HolderName + " to hold");
    AddWindComment(state, rules, settings, rng);
    const int margin = r.sit.ScoreMargin;
    // Tied or behind by 1 or 2, the three points would give the lead. At -3 they would only tie,
    // so nothing is said.
    if (margin == 0 || margin == -1 || margin == -2) {
      r.AddLine(r.Phrase(107));
      if (r.sit.GameSecondsLeft < 30) r.ReplaceLine("he'll try for a game winner");
    }
    if (r.OneIn(2)) {
      if (distance < r.Draw(20) + 10)
        r.AddLine(r.Phrase(108));
      else if (distance > r.Draw(3) + 48)
        r.AddLine(r.Phrase(109));
    }
    // Remembers that the snap was praised, which holds back a chance second mention of it and any
    // bad snap.
    bool goodSnap = false;
    {
      const bool twoIn3 = r.Draw(3) < 3;
      if ((result == FieldGoal::Good || result == FieldGoal::Missed || result == FieldGoal::Blocked) && twoIn3) {
        r.AddLine(r.Phrase(110));
        if (r.OneIn(2)) {
          r.ReplaceLine("clean snap from " + snapper);
          if (r.OneIn(3)) r.ReplaceLine("good snap from " + snapper);
        }
        goodSnap = true;
      }
    }
    {
      const bool third = r.OneIn(3);
      if ((modern && snapperUnmarked) || (!goodSnap && third))
        r.AddLine(r.Draw(10) <= 3 ? snapper + " with the snap" : "the snap from " + snapper);
    }
    {
      bool bad = r.OneIn(30);
      if (modern) {
        const bool half = r.Draw(2) == 2;
        const bool twentieth = r.OneIn(20);
        bad = half || (snapperUnmarked && twentieth);
      }
      const bool seventh = r.OneIn(7);
      if ((result == FieldGoal::Missed || result == FieldGoal::Blocked) && seventh) bad = true;
      // Stands after the other tests so that a praised snap overrules them all.
      if (goodSnap) bad = false;
      if (bad) {
        r.AddLine(modern && snapperUnmarked ? "bad snap from " + snapper + "!" : r.Phrase(111));
        r.AddLine(r.Phrase(182));
      }
    }
    r.Sound(kSoundKick);
    bool low = false;
    if (result == FieldGoal::Good || result == FieldGoal::Missed) {
      r.AddLine(r.Phrase(112));
      if (r.OneIn(30)) {
        low = true;
        r.AddLine(r.Pick({{2, "it's low"}, {8, "low kick"}}));
      }
    }
    // The dots draw out the flight, more of them for longer kicks. At 45 yards the first pair is
    // certain, the second needs a draw of 14 or less and the third 4 or less. A low or blocked
    // kick gets none.
    if (!low && result != FieldGoal::Blocked) {
      if (distance > 30) r.AddLine("..");
      if (distance > r.Draw(15) + 30) r.AddLine("..");
      if (distance > r.Draw(15) + 40) r.AddLine("..");
    }
  }

  if (result == FieldGoal::Blocked) {
    r.AddLine(r.Phrase(104));
  } else if (result == FieldGoal::Missed) {
    MissedLines(r, distance);
  } else if (result == FieldGoal::Good) {
    GoodLines(r, distance);
  }
  if (result == FieldGoal::Good && r.off == 2) r.Sound(kSoundCheer);
}

}  // namespace tolvane
