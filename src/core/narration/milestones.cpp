// Colour lines after a shown run or pass: what the play means for the players' game and
// season (100 yards today, 1000 on the season, touchdown numbers, a second sack or pick,
// a passer's bad day, his record on bombs). The figures do not include this play yet.
#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"

namespace tolvane {

using narration::Narrator;
using narration::Plain;

namespace {

// Index of the pass-split column that the bomb lines read, the same for attempts and completions.
constexpr int kBombColumn = 5;

// Callers pass only 2 to 7, which is why the default can stand for 7.
std::string OrdinalWord(int n) {
  switch (n) {
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    case 4:
      return "4th";
    case 5:
      return "5th";
    case 6:
      return "6th";
    default:
      return "7th";
  }
}

// The only caller starts at 7, so 1 to 3 need no case, and 11 to 13 fall through to "th" as they
// should.
std::string OrdinalEnding(int n) {
  if (n == 21 || n == 31 || n == 41 || n == 51) return "st";
  if (n == 22 || n == 32 || n == 42 || n == 52) return "nd";
  if (n == 23 || n == 33 || n == 43 || n == 53) return "rd";
  return "th";
}

// The season line is kept apart from the game in progress, so season totals are the sum of both
// lines, and this play's yards are added on top for each test.
void RunMilestones(Narrator& r) {
  const int carrier = r.calls.BallCarrier;
  const std::string& name = r.play.BallCarrierName;
  const StatLineRecord& game = r.StatLine(StatKind::Game, r.off, carrier);
  const StatLineRecord& season = r.StatLine(StatKind::Season, r.off, carrier);
  const int y = r.Yards();
  const int g = game.RushYards;
  const int s = season.RushYards + game.RushYards;
  // Tests the crossing, not the total, so it speaks once: 95 yards and a run of 8 give 103, and on
  // the next run g is already past 100.
  if (g < 100 && g + y >= 100) r.AddLine(Plain(g + y) + " yards today for " + name);
  if (g < 200 && g + y >= 200) r.AddLine(Plain(g + y) + " yards today for " + name + "!");
  {
    const int c = game.RushAttempts + 1;
    const int total = g + y;
    // All three chances are drawn even if the carry count makes them needless, so the number of
    // draws does not depend on the back's figures.
    const bool a = r.Draw(4) == 1;
    const bool d = r.Draw(4) == 1;
    const bool e = r.Draw(4) == 1;
    const bool round = c == 30 || c == 35 || c == 40;
    // A run must gain at least a yard. The 30th, 35th and 40th carries then always get the line,
    // while a back with 12 carries and 110 yards gets it one time in four.
    if (y >= 1 && ((c > 25 && a) || round || (total > 100 && c > 10 && d) || (total > 150 && e)))
      r.AddLine(Plain(c) + " carries," + NumberText(total) + " yards for " + name);
  }
  if (s < 1000 && s + y >= 1000) r.AddLine(Plain(s + y) + " yards on the season for " + name);
  if (s < 2000 && s + y >= 2000) r.AddLine(Plain(s + y) + " yards on the season for " + name + "!");
  if (r.play.TouchdownFlag) {
    const int t = season.RushTouchdowns + game.RushTouchdowns;
    // t is the count before this score and the limit is 6 to 10. With 6 earlier scores the line
    // comes one time in five, as number 7; from 10 on it is certain.
    if (t >= r.Draw(5) + 5) r.AddLine("rushing TD number " + Plain(t + 1) + " for " + name);
  }
}

// Works through the outcomes in turn. The receiver, passer and defender each have their own game
// and season lines, and because the blocks are independent one play can add several remarks.
void PassMilestones(Narrator& r) {
  const Pass outcome = r.Outcome();
  const bool complete = outcome == Pass::Complete;
  const int target = r.calls.BallCarrier;
  const int passer = r.calls.Passer;
  const std::string& targetName = r.play.BallCarrierName;
  const std::string& passerName = r.n.PasserName;
  const StatLineRecord& targetGame = r.StatLine(StatKind::Game, r.off, target);
  const StatLineRecord& targetSeason = r.StatLine(StatKind::Season, r.off, target);
  const StatLineRecord& passerGame = r.StatLine(StatKind::Game, r.off, passer);
  const StatLineRecord& passerSeason = r.StatLine(StatKind::Season, r.off, passer);
  const int y = r.Yards();
  const bool touchdown = r.play.TouchdownFlag;

  if (complete) {
    const int catches = targetGame.Receptions, yards = targetGame.ReceivingYards;
    const bool third = r.Draw(3) == 1;
    // Here the line repeats: it comes whenever the new total is above 99 yards and on the 10th
    // catch for certain, and on later catches one time in three.
    if (yards + y > 99 || (catches > 9 && third) || catches + 1 == 10)
      r.AddLine(Plain(catches + 1) + " catches," + NumberText(yards + y) + " yards for " + targetName);
    const int s = targetSeason.ReceivingYards + targetGame.ReceivingYards;
    if (s < 1000 && s + y >= 1000) r.AddLine(Plain(s + y) + " receiving yards for " + targetName);
    if (s < 2000 && s + y >= 2000) r.AddLine(Plain(s + y) + " receiving yards for " + targetName + "!");
  }

  const int m = passerGame.PassCompletions + 1;
  const int a = passerGame.PassAttempts + 1;
  // The attempt count includes this throw, so it is at least 1 and the division is defined. The
  // cast keeps the fraction.
  const double p = static_cast<double>(m) / a;
  if (complete && y > 3 && !touchdown && passerGame.PassAttempts > 10) {
    const bool w1 = r.Draw(3) == 1;
    const bool w2 = r.Draw(2) == 1;
    const bool w3 = r.Draw(2) == 1;
    // At 18 of 22 the rate is about 0.82, so either w2 or w3 is enough and the line comes three
    // times in four.
    if ((a > 40 && p > 0.6 && w1) || (p > 0.7 && w2) || (a > 15 && p > 0.8 && w3) || (a > 25 && y > 30 && p > 0.5))
      r.AddLine(passerName + " is now" + NumberText(m) + " of" + NumberText(a) + " for" +
                NumberText(passerGame.PassYards + y) + " yards");
  }

  if (complete && touchdown) {
    const int passes = passerSeason.PassTouchdowns + passerGame.PassTouchdowns;
    // With 20 earlier scoring passes this one is announced as number 21, the lowest number that
    // can appear.
    if (passes > 19) r.AddLine("TD pass number " + Plain(passes + 1) + " for " + passerName);
    const int catches = targetSeason.ReceivingTouchdowns + targetGame.ReceivingTouchdowns;
    // The limit of 6 to 10 is compared with the count including this catch, so number 6 is the
    // earliest and number 10 is certain.
    if (catches + 1 >= r.Draw(5) + 5) r.AddLine("TD catch number " + Plain(catches + 1) + " for " + targetName);
  }

  if (outcome == Pass::Sack) {
    const int sacker = r.play.Sacker;
    const std::string name = r.LastName(r.def, sacker);
    const int k = r.StatLine(StatKind::Game, r.def, sacker).Sacks + 1;
    if (k == 2) r.AddLine("the 2nd sack of the game for " + name);
    if (k >= 3 && k <= 7) r.AddLine("the " + OrdinalWord(k) + " sack of the game for " + name + "!");
    const int n =
        r.StatLine(StatKind::Season, r.def, sacker).Sacks + r.StatLine(StatKind::Game, r.def, sacker).Sacks + 1;
    // The limit is 6 to 15, so the 7th sack of the season is the first that can be mentioned and
    // the 16th always is.
    if (n > r.Draw(10) + 5)
      r.AddLine(r.Draw(3) == 1 ? Plain(n) + " sacks for " + name : "sack number" + NumberText(n) + " for " + name);
  }

  if (outcome == Pass::Incomplete || outcome == Pass::Intercepted) {
    // This throw is added only if it was picked off, because the game line does not hold it yet.
    const int i = passerGame.InterceptionsThrown + (outcome == Pass::Intercepted ? 1 : 0);
    // Checked only at these attempt counts, which keeps the remark from coming back on each bad
    // throw.
    if (a == 20 || a == 26 || a == 33 || a == 39 || a == 45 || a == 52 || a == 57) {
      if ((p < 0.3 && a > 20) || (outcome == Pass::Intercepted && i > 1 && a > 10 && p < 0.3) || (i > 2 && p < 0.5)) {
        r.AddLine(passerName + " is having a terrible day!");
        if (i > 2) r.AddLine("he's thrown" + NumberText(i) + " picks today");
      }
    }
  }

  if (outcome == Pass::Intercepted) {
    const int interceptor = r.play.Interceptor;
    const std::string name = r.LastName(r.def, interceptor);
    const StatLineRecord& game = r.StatLine(StatKind::Game, r.def, interceptor);
    const int k = game.Interceptions + 1;
    if (k >= 2 && k <= 7) r.AddLine("the " + OrdinalWord(k) + " pick of the game for " + name + "!");
    const int n = r.StatLine(StatKind::Season, r.def, interceptor).Interceptions + game.Interceptions + 1;
    // The limit is 1 to 4: a second interception is mentioned one time in four, a fifth always.
    if (n > r.Draw(4)) r.AddLine("interception number" + NumberText(n) + " for " + name);
  }

  if (complete && y > 24) {
    const int e = targetGame.Receptions25Plus + 1;
    // Seven long catches is the least that can pass the limit of 6 to 15. From 16 on only the even
    // chance below decides.
    const bool many = e > r.Draw(10) + 5;
    const bool half = r.Draw(2) == 1;
    if (many && half) r.AddLine("the " + Plain(e) + OrdinalEnding(e) + " catch of 25+ for " + targetName);
  }

  if (complete && r.Call() == OffenseCall::Bomb) {
    const auto bombs = [&](StatKind kind, bool completions) {
      // PassSplits is read directly, without the empty fallback that StatLine has, so an
      // impossible passer must be stopped here and counts as 0.
      if (!Narrator::ValidPlayer(r.off, passer)) return 0;
      const PassSplitsRecord& splits = r.t.PassSplits(kind, r.off, passer);
      return static_cast<int>(completions ? splits.Completions[kBombColumn] : splits.Attempts[kBombColumn]);
    };
    // This block runs only for a completed bomb, so one is added to attempts and completions
    // alike, and the rate never divides by zero.
    const int attempts = bombs(StatKind::Season, false) + bombs(StatKind::Game, false) + 1;
    const int completions = bombs(StatKind::Season, true) + bombs(StatKind::Game, true) + 1;
    // The rate rounds to 1 only above one half: 5 for 8 earns the exclamation mark, while 2 for 4
    // is exactly half, rounds to the even 0 and does not.
    const long long rate = RoundHalfEven(static_cast<double>(completions) / attempts);
    if (attempts > 3)
      r.AddLine(passerName + " is " + Plain(completions) + " for " + Plain(attempts) +
                (rate == 1 ? " on bombs!" : " on bombs"));
    const int today = bombs(StatKind::Game, true) + 1;
    if (today >= 3) r.AddLine(passerName + " has hit " + Plain(today) + " bombs today!");
  }

  if (outcome == Pass::Intercepted && passerSeason.InterceptionsThrown == 0 && passerSeason.PassAttempts > 100)
    r.AddLine("that's the first int for " + passerName + "!");
}

}  // namespace

void AddMilestoneCommentary(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  // Any fumble result, kept or lost, silences the milestones altogether.
  if (r.play.FumbleResult != Fumble::None) return;
  if (r.calls.PlayKind == 1) RunMilestones(r);
  if (r.calls.PlayKind == 2) PassMilestones(r);
}

}  // namespace tolvane
