// The computer defence's call draws a rule's number only while the situation leaves the
// rule open. The earlier way of drawing the call, with every rule's number drawn whatever
// the situation, is kept here as the reference: on situations that reach the rules, both
// are drawn many times and every call, with its platoon, coverage, keyed and doubled
// players, slant, spread, style and blitz, comes out equally often.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/coach/call_support.hpp"
#include "core/coach/defense_calls.hpp"
#include "core/coach/defense_options.hpp"
#include "core/coach/player_codes.hpp"
#include "core/coach/selection_odds.hpp"
#include "core/data/coach_program.hpp"
#include "core/data/numbers.hpp"
#include "support/coach_game.hpp"
#include "support/draw_comparison.hpp"

namespace tolvane {

// The defence's call as it was drawn before: its routines, each rule drawing its numbers
// whatever the situation.
namespace earlier_defense_call {

using coach::All;
using coach::Any;
using coach::AnyOf;
using coach::ChanceBelow;
using coach::LineOf;
using coach::PlayerOf;

namespace {

// Marks a selection loop leaves when it gives up; never left in the call.
constexpr int kGaveUp = kSelectionGaveUp;

// Numbers run from 1 to n, both ends included. So `rnd(100) < pct` with a pct of 50 holds 49 times
// in 100, while `pct >= rnd(100)` holds 50 times; the routines below use both forms, and swapping
// one for the other shifts the odds by one in a hundred.
struct Draws {
  Random& rng;
  int operator()(long n) const { return static_cast<int>(rng.RandomNumber(n)); }
  double u() const { return rng.Uniform(); }
};

// The offence's player at place 1..6, his position code and his three lines (read in
// place: choosing a defence changes no figures).
struct Runner {
  int player;
  coach::CodeSet position;
  const StatLineRecord* real;
  const StatLineRecord* league;
  const StatLineRecord* game;
};

// The three pointers lead to the records LineOf returns, not to copies, so a Runner is meant for
// use on the spot while the game's figures stand still.
Runner RunnerOf(const Game& state, int player) {
  const int off = state.situation.OffenseSlot;
  return Runner{player, OffenseCode(state, off, player),
                &LineOf(state, StatKind::RealLife, off, player), &LineOf(state, StatKind::Season, off, player),
                &LineOf(state, StatKind::Game, off, player)};
}

}  // namespace

// Works directly on KeyedPlayer. A player already keyed on entry is kept and only tested by the
// steps after the looks; steps 14 to 18 can then take the key away again or turn the call into
// Basic or RunStuff.
void EarlierChooseKeyedRunner(Game& state, Random& rng, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  int& keyed = calls.KeyedPlayer;
  const int quarter = sit.Quarter;

  // 1 .. 13. The looks at the offence, drawn at once: the loop would look until a look
  // keys someone or gives up, at most a thousand times, and every look is alike.
  if (keyed == 0) keyed = DrawKeyedRunnerLooks(state, rng, work);

  // 14. A runner with few carries today is not worth the key.
  if (keyed < 75 && rnd(100) > state.teamSlots.CoachPrograms[sit.DefenseSlot].KeyRunnerPct[work.situationIndex]) {
    const Runner k = RunnerOf(state, keyed);
    // The bar rises with the quarter. In the second it is 9 plus 1 to 3, so a runner with 9
    // carries loses the key, one with 11 loses it one time in three and one with 12 keeps it.
    if (k.game->RushAttempts < 4.5 * quarter + rnd(3)) {
      keyed = 0;
      // A Key call makes no sense without a keyed player. A plain Run call needs none and stays.
      if (calls.DefenseCall == DefensivePlay::Key) calls.DefenseCall = DefensivePlay::Basic;
    }
  }
  // 15. Several runners share the load: nobody to key. Each runner's reasons are drawn
  // until one holds, and nobody more is looked at once two carry the load (or when
  // nobody is keyed).
  int busy = 0;
  for (int place = 1; place <= 6 && busy < 2 && keyed != 0; ++place) {
    const Runner r = RunnerOf(state, OffensePlayerAt(state, place));
    // The test for carries avoids a division by zero, and the cast keeps the fraction that integer
    // division would drop.
    const double average = r.real->RushAttempts > 0 ? static_cast<double>(r.real->RushYards) / r.real->RushAttempts : 0;
    // The reasons are joined with ||, so a later number is drawn only if the earlier reasons
    // failed. With 150 real carries the first holds 49 times in 100; above 200 it is certain. More
    // than 20 carries today is certain too. The last asks for over 51 carries at least and an
    // average above 4 plus two fractions.
    const bool heavy = rnd(100) + 100 < r.real->RushAttempts || rnd(10) + 10 < r.game->RushAttempts ||
                       (rnd(50) + 50 < r.real->RushAttempts && average > 4 + rnd.u() + rnd.u());
    if (heavy) ++busy;
  }
  if (busy >= 2) keyed = 0;
  // 16. A back split wide is covered, not keyed.
  for (int back = 1; back <= 2; ++back)
    if (keyed != 0 && calls.RbWideFlags[back] == 1 && keyed == calls.RbWidePlayers[back]) keyed = 0;
  // 17.
  if (keyed == kGaveUp) {
    // The give-up mark is no player number, so it has to be gone before anything else reads
    // KeyedPlayer.
    calls.DefenseCall = DefensivePlay::Basic;
    keyed = 0;
  }
  // 18.
  if (rnd(10) == 1 && rnd(2) >= sit.YardsToGo && sit.YardsToGoal < rnd(80) + 20) {
    // With one yard to go the distance test passes every time, with two it passes half the time
    // and with three or more it cannot pass. As the one-in-ten draw comes first, a run stuff on
    // fourth or third and one comes at most one time in ten.
    calls.DefenseCall = DefensivePlay::RunStuff;
    keyed = 0;
  }
}

// Starts from nobody doubled and leaves it so in zone coverage. In man coverage the looks pick a
// receiver, and the steps after them can only take him away, so each one lowers the chance that a
// double survives.
void EarlierChooseDoubledReceiver(Game& state, Random& rng, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  Arr<int, 1, 2>& doubled = calls.DoubledReceivers;
  auto Clear = [&] { doubled[1] = doubled[2] = 0; };
  Clear();
  state.lastPlay.SecondDoubleChosen = false;
  if (calls.CoverageType != Coverage::Man) return;

  // 1 .. 11. The looks at the offence, drawn at once: the loop would look until a look
  // doubles someone or gives up, at most a thousand times, and every look is alike.
  doubled[1] = DrawDoubledReceiverLooks(state, rng, work);

  DefensivePlay& call = calls.DefenseCall;
  // Clear empties the two slots and leaves the call alone; this one also takes back a Double call.
  // Where a step uses plain Clear, step 16 brings the call into line at the end.
  auto ClearDouble = [&] {
    Clear();
    if (call == DefensivePlay::Double) call = DefensivePlay::Basic;
  };
  // 12.
  if (doubled[1] == kGaveUp) ClearDouble();
  // 13. One back left in the backfield may stay in to block or slip out.
  if (state.flow.RunningBackCount - calls.RbWideFlags[1] - calls.RbWideFlags[2] == 1) {
    // The first comparison holds 28 times in 70, or 0.4, and the second 45 times in 90, or 0.5.
    // Together they drop the double with a chance of 1 - 0.6 * 0.5 = 0.7.
    if (rnd(7) >= rnd(10)) ClearDouble();
    if (rnd(9) >= rnd(10)) ClearDouble();
  }
  // 14.
  if (state.flow.WideReceiverCount > 3) Clear();
  if (rnd(2) == 1) Clear();
  // A program value of 60 clears on 61 to 100 and so keeps 60 doubles in 100. With the coin toss
  // just before it, 30 in 100 are left.
  if (state.teamSlots.CoachPrograms[sit.DefenseSlot].DoubleReceiverPct[work.situationIndex] < rnd(100)) Clear();
  // 15. Too many receivers to fear one of them.
  int threats = 0;
  for (int place = 1; place <= 6; ++place) {
    const Runner r = RunnerOf(state, OffensePlayerAt(state, place));
    // Both numbers are drawn before Any sees the results, because a braced list is evaluated in
    // full; || would skip the second. More than 80 real receptions or more than 6 today makes a
    // sure threat, while 5 today counts one time in three.
    if (Any({rnd(50) + 30 < r.real->Receptions, rnd(3) + 3 < r.game->Receptions})) ++threats;
  }
  // With three or more threats only an outstanding receiver stays doubled: 100 real receptions are
  // too few half of the time, 125 or more are enough every time.
  if (threats >= 3 && RunnerOf(state, doubled[1]).real->Receptions < rnd(50) + 75) Clear();
  // 16.
  if (doubled[1] == 0 && doubled[2] == 0 && call == DefensivePlay::Double) call = DefensivePlay::Basic;
}

// The rules run from weak to strong, and a later one overwrites what an earlier one chose. The
// order is therefore part of the odds: moving a rule changes how often each depth comes out, even
// if its own chance stays the same.
void EarlierSetCoverageDepth(Game& state, Random& rng, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  CoverDepth& depth = calls.CoverageDepth;
  const int toGo = sit.YardsToGo;
  const int toGoal = sit.YardsToGoal;
  const CoachProgramRecord& program = state.teamSlots.CoachPrograms[sit.DefenseSlot];

  // 1.
  depth = CoverDepth::Normal;
  // A value of 30 opens the block 30 times in 100, and 0 keeps it shut. When it is shut the depth
  // is Normal until the rules from step 3 on.
  if (program.VaryDepthPct[work.situationIndex] >= rnd(100)) {
    depth = rnd(2) == 1 ? CoverDepth::Deep : CoverDepth::Short;
    // One number serves both rare depths, so they exclude each other: Tight and VeryDeep come one
    // time in 20 each, and the other 18 leave the Deep or Short just drawn.
    const int odd = rnd(20);
    if (odd == 1) depth = CoverDepth::Tight;
    if (odd == 2) depth = CoverDepth::VeryDeep;
    // What the offence has been throwing this game.
    const TeamMiscRecord& offense = state.teamSlots.TeamMiscs[sit.OffenseSlot];
    // At least four passes are needed before the offence's habits count, which also keeps the
    // division below away from zero.
    const int passes = offense.PassPlays[StatKind::Game];
    if (passes > 3) {
      // The share of passes thrown at the two shortest depth classes. Six of ten gives 0.6, which
      // lands in the band above 0.57 and turns the depth to Short half of the time.
      const double r =
          static_cast<double>(offense.PassesByDepth(1, StatKind::Game) + offense.PassesByDepth(2, StatKind::Game)) /
          passes;
      auto OneIn = [&](int b) { return rnd(b) == 1; };
      // High shares pull the depth in and low shares push it out. The band from above 0.45 to 0.51
      // has an empty branch on purpose of the chain: it keeps the depth drawn at random and draws
      // no number.
      if (r > 0.75) {
        depth = OneIn(2) ? CoverDepth::Tight : CoverDepth::Short;
      } else if (r > 0.69) {
        depth = OneIn(4) ? CoverDepth::Tight : CoverDepth::Short;
      } else if (r > 0.63) {
        depth = OneIn(6) ? CoverDepth::Tight : CoverDepth::Short;
      } else if (r > 0.57) {
        if (OneIn(2)) depth = CoverDepth::Short;
      } else if (r > 0.51) {
        if (OneIn(4)) depth = CoverDepth::Short;
      } else if (r > 0.45) {
      } else if (r > 0.39) {
        if (OneIn(2)) depth = CoverDepth::Deep;
      } else if (r > 0.33) {
        depth = OneIn(2) ? CoverDepth::VeryDeep : CoverDepth::Deep;
      } else if (r > 0.27) {
        depth = OneIn(4) ? CoverDepth::VeryDeep : CoverDepth::Deep;
      } else if (r > 0.21) {
        depth = OneIn(6) ? CoverDepth::VeryDeep : CoverDepth::Deep;
      } else {
        depth = OneIn(2) ? CoverDepth::VeryDeep : CoverDepth::Deep;
      }
      // One depth class with more than 70 percent of the passes overrides the ladder above. Of ten
      // passes that takes eight, as seven is not above 7.0.
      if (offense.PassesByDepth(5, StatKind::Game) > 0.7 * passes) depth = CoverDepth::VeryDeep;
      if (offense.PassesByDepth(1, StatKind::Game) > 0.7 * passes) depth = CoverDepth::Tight;
    }
    // Against the distance.
    if (depth == CoverDepth::Tight) {
      // These are branches of one chain, so a depth is moved once and the new value is not looked
      // at again. Tight with 12 yards to go becomes Deep and Deep with 8 becomes Short, each
      // without passing on to the next branch.
      if (toGo > 13)
        depth = CoverDepth::VeryDeep;
      else if (toGo > 10)
        depth = CoverDepth::Deep;
    } else if (depth == CoverDepth::Short) {
      if (toGo > 15)
        depth = CoverDepth::VeryDeep;
      else if (toGo > 12)
        depth = CoverDepth::Deep;
    } else if (depth == CoverDepth::Deep) {
      if (toGo < 7)
        depth = CoverDepth::Tight;
      else if (toGo < 9)
        depth = CoverDepth::Short;
    } else if (depth == CoverDepth::VeryDeep) {
      if (toGo < 9)
        depth = CoverDepth::Short;
      else if (toGo < 11)
        depth = CoverDepth::Deep;
    }
    // Tight survives up to 7 yards to go, is dropped one time in three at 8 and every time at 10
    // or more.
    if (depth == CoverDepth::Tight && toGo >= rnd(3) + 7) depth = CoverDepth::Short;
    // The limit lies between 4 and 8: three yards or fewer give Short every time, seven yards one
    // time in five.
    if (toGo < rnd(5) + 3) depth = CoverDepth::Short;
    // Both numbers are drawn even if the distance already rules it out. At one yard the first test
    // is certain, so Tight follows one time in three; at three yards it is one in nine.
    if (All({toGo < rnd(3) + 1, rnd(3) == 1})) depth = CoverDepth::Tight;
    // Certain from 15 yards on, one time in five at 11. The next rule then makes a third of the
    // very long ones, 18 yards or more, VeryDeep.
    if (toGo >= rnd(5) + 10) depth = CoverDepth::Deep;
    if (All({rnd(5) + 12 < toGo, rnd(3) == 1})) depth = CoverDepth::VeryDeep;
    // With one yard to go the distance test passes two times in three, with two yards one in
    // three, and with three it cannot pass.
    if (All({toGo < rnd(3), toGoal < rnd(20)})) depth = CoverDepth::Short;
    if (All({toGo < rnd(3), toGoal < rnd(10), rnd(3) == 1})) depth = CoverDepth::Tight;
    // Takes back a Deep that the distance does not support: 9 yards or fewer go to Normal every
    // time, while 12 or more keep it.
    if (depth == CoverDepth::Deep && rnd(3) + 8 >= toGo) depth = CoverDepth::Normal;
    // Ahead late: nothing underneath.
    if (sit.ScoreMargin < 0 && sit.GameSecondsLeft < 120) {
      // ScoreMargin is the defence's points minus the offence's, so this is a defence that trails
      // with under two minutes left. It comes up Short, Tight one time in three, or Normal
      // whenever more than ten yards are needed. GameSecondsLeft is 901 before the fourth quarter,
      // which keeps the rule out of the earlier ones.
      depth = CoverDepth::Short;
      if (rnd(3) == 1) depth = CoverDepth::Tight;
      if (toGo > 10) depth = CoverDepth::Normal;
    }
  }
  // 2. Pass spread in the last minutes.
  if (sit.GameSecondsLeft < rnd(120) + 60) {
    // With 100 seconds left the time test holds for draws above 40, 80 times in 120. PassSpread is
    // written nowhere else in this routine, so when no rule fires it keeps the value it came in
    // with.
    if (sit.ScoreMargin > 0 && rnd(3) == 1) calls.PassSpread = Spread::Out;
    if (sit.ScoreMargin < 0 && rnd(3) == 1) calls.PassSpread = Spread::In;
  }
  // 3. Long yardage.
  if (toGo * sit.Down > 35 && depth == CoverDepth::Short) {
    // Third and 12 gives 36 and qualifies, third and 11 gives 33 and does not. A Short depth then
    // becomes Deep three times in four and VeryDeep otherwise.
    depth = CoverDepth::VeryDeep;
    if (rnd(4) < 4) depth = CoverDepth::Deep;
  }
  // 4.
  if (All({toGoal < rnd(10), rnd(2) == 1})) depth = CoverDepth::Short;
  // 5.
  if (calls.DefenseCall == DefensivePlay::GoalLine) depth = CoverDepth::Tight;
  // Comes last so that nothing above can undo it. The coverage has to be set here as well, because
  // the call may have become Prevent after man coverage was drawn.
  if (calls.DefenseCall == DefensivePlay::Prevent) {
    depth = CoverDepth::VeryDeep;
    calls.CoverageType = Coverage::Zone;
  }
}

// The program's value gives the chance of any slant: 40 slants 40 times in 100. Of the slants,
// Outside and Inside take a third each and Left and Right a sixth each, before the run's side is
// considered.
void EarlierSetLineSlant(Game& state, Random& rng, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  calls.LineShading = Shade::Normal;
  if (state.teamSlots.CoachPrograms[sit.DefenseSlot].LineSlantPct[work.situationIndex] < rnd(100)) return;
  switch (rnd(3)) {
    case 1:
      calls.LineShading = Shade::Left;
      if (rnd(2) == 1) calls.LineShading = Shade::Right;
      break;
    case 2: calls.LineShading = Shade::Outside; break;
    default: calls.LineShading = Shade::Inside; break;
  }
  // Now and then the slant goes where the run is headed.
  if (rnd(3) == 1) {
    // The sides are crossed: a run to the Left is met with Shade::Right. With any other RunSide
    // value the slant drawn above stands, though the number has been used.
    if (calls.RunSide == FieldSide::Left) calls.LineShading = Shade::Right;
    if (calls.RunSide == FieldSide::Right) calls.LineShading = Shade::Left;
  }
}

// Decides how many blitz, then who. It only sets marks in BlitzingPlayers and clears none, so the
// array has to be empty on entry for the marks to match the count.
void EarlierChooseBlitzers(Game& state, Random& rng, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  const int def = sit.DefenseSlot;
  const int s = work.situationIndex;
  const CoachProgramRecord& program = state.teamSlots.CoachPrograms[def];

  // 1, 2.
  int count = 0;
  // All three numbers are drawn and the last success wins, so the larger blitz takes precedence.
  // With 30, 20 and 10 percent, three come 10 times in 100, two 18 times (0.9 * 0.2), one 21.6
  // times and nobody 50.4 times.
  if (program.Blitz1Pct[s] >= rnd(100)) count = 1;
  if (program.Blitz2Pct[s] >= rnd(100)) count = 2;
  if (program.Blitz3Pct[s] >= rnd(100)) count = 3;
  if (calls.DefenseCall == DefensivePlay::Prevent || calls.DefenseCall == DefensivePlay::GoalLine) count = 0;
  calls.BlitzerCount = count;
  if (count == 0) return;

  // The players of places 4..11 and their positions, read once: the passes below may
  // come back to them many times.
  std::array<int, kLineupPlaces + 1> players{};
  // Indexed by place like players, so the slots below 4 stay unused. An empty place keeps the 0
  // from the initialisation, and the second loop skips it by that.
  std::array<coach::CodeSet, kLineupPlaces + 1> positions{};
  auto lineman = [](coach::CodeSet position) { return coach::In(position, coach::Codes({"DE", "DT", "DL"})); };
  // A platoon of linemen at places 4..11 has nobody to send.
  bool anyone = false;
  for (int place = 4; place <= kLineupPlaces; ++place) {
    players[place] = DefensePlayerAt(state, place);
    if (players[place] == 0) continue;
    positions[place] = DefenseCode(state, def, players[place]);
    if (!lineman(positions[place])) anyone = true;
  }
  if (!anyone) {
    calls.BlitzerCount = 0;
    return;
  }

  // 3. Passes over places 4..11 until enough marks are made, at most kBlitzPasses: a
  // pass at a player who is no lineman marks him on his pass rush, and marks him (again)
  // now and then; a marked player can be marked again. A pass that marks nobody changes
  // nothing, so only the passes that mark count: each marks in one of the ways below in
  // proportion to its chance, whatever came before, and how many of the passes mark is
  // binomial, apart from what they mark. So the number of marking passes the loop gets
  // (up to `count`, the most it can use) is drawn once, and then each of them.
  struct Marking {
    int player;
    int marks;  // 1, or 2 when both reasons mark him on the same pass
    double chance;
  };
  // Room for eight places with two ways each, the most the loop below can add.
  std::array<Marking, 2 * 8> ways{};
  int size = 0;
  double marking = 0;  // the chance that a pass marks anyone
  for (int place = 4; place <= kLineupPlaces; ++place) {
    const int p = players[place];
    const coach::CodeSet position = positions[place];
    if (p == 0 || lineman(position)) continue;
    const int rush = PlayerOf(state, def, p).PassRush;
    double onRush = 0;  // 3 * rush + 1 >= rnd(33), or rnd(3) == 1 and rush >= rnd(10)
    // A linebacker with a pass rush of 5 is marked on 16 numbers of 33. A back with the same 5
    // passes on 5 of 10 and must also hit one in three, which gives a sixth. Other positions have
    // no chance from their rush.
    if (coach::In(position, coach::Codes({"DE-LB", "LB", "OLB", "ILB"})))
      onRush = ChanceBelow(33, 0, 3 * rush + 2);
    else if (coach::In(position, coach::Codes({"DB", "S", "CB", "LB-S"})))
      onRush = ChanceBelow(10, 0, rush + 1) / 3;
    // The second reason does not depend on the rush: one in 100 for the LB, DB and S codes, one in
    // 1000 for the others. Seasons before 1940 add a separate chance of one in three.
    const int n = coach::In(position, coach::Codes({"LB", "DB", "S"})) ? 100 : 1000;
    const double anyway = AnyOf().Or(1.0 / n).Or(work.defenseYear < 1940 ? 1.0 / 3 : 0).Chance();
    // The pass draws the place: one in eight.
    for (const Marking& way : {Marking{p, 1, (onRush * (1 - anyway) + (1 - onRush) * anyway) / 8},
                               Marking{p, 2, onRush * anyway / 8}}) {
      // Ways without a chance are left out. For an onRush of 0.5 and an anyway of 0.01, one mark
      // has (0.495 + 0.005) / 8 = 0.0625 and two marks 0.005 / 8 = 0.000625; both add to the
      // chance that a pass marks.
      if (way.chance <= 0) continue;
      ways[size++] = way;
      marking += way.chance;
    }
  }
  const int markingPasses = coach::DrawSuccesses(rng, kBlitzPasses, marking, count);
  int marks = 0;
  for (int pass = 1; pass <= markingPasses && marks < count; ++pass) {
    // Picks a way in proportion to its chance by walking along them. With chances 0.06 and 0.02
    // and u at 0.07, the first is passed, 0.01 is left and the second is taken. The bound size - 1
    // keeps a rounding remainder from running past the last way.
    double u = rng.Uniform() * marking;
    int way = 0;
    while (way < size - 1 && u >= ways[way].chance) u -= ways[way++].chance;
    calls.BlitzingPlayers[ways[way].player] = 1;
    // Marks are counted, not players: marking the same player again still uses up part of the
    // count, just as in the loop over the passes. A double mark can also carry the total one past
    // the count, and BlitzerCount then stays at the count.
    marks += ways[way].marks;
  }
  // Stopped short of the count: the blitz is what was marked.
  if (marks < count) calls.BlitzerCount = marks;
}

// The style is only written when a rule fires, so it otherwise carries over from before. The
// fourth quarter has its own rules and returns before the general ones.
void EarlierSetDefenseStyle(Game& state, Random& rng, const DefenseCallWork& work) {
  (void)work;
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  const int m = sit.ScoreMargin;
  Aggression& style = calls.DefenseStyle;
  if (sit.Quarter == 4) {
    if (sit.GameSecondsLeft < rnd(600) + 120) {
      // The margin is the defence's lead. Down by 20, this rule and the next both apply and give 1
      // - 0.8 * 0.8 = 36 times in 100; down by 10 only the next one does, for 20 in 100. All takes
      // a full list, so the number is drawn whatever the margin.
      if (All({m < -14, rnd(5) == 1})) style = Aggression::Aggressive;
      if (All({m < -7, rnd(5) == 1})) style = Aggression::Aggressive;
      if (All({m > 14, rnd(10) == 1})) style = Aggression::Conservative;
      if (All({m > 7, rnd(10) == 1})) style = Aggression::Conservative;
    }
    return;
  }
  // Two rare changes of mood, one in 250 each; if both fire the second one stands.
  if (rnd(250) == 1) style = Aggression::Conservative;
  if (rnd(250) == 1) style = Aggression::Aggressive;
  // GameSecondsLeft is 901 in the first three quarters, beyond the highest limit of 300, so there
  // only the second-quarter test can hold. The first test matters in quarters after the fourth.
  if (Any({sit.GameSecondsLeft < rnd(200) + 100, sit.Quarter == 2 && sit.QuarterClock < 120})) {
    if (All({m < 7, rnd(50) == 1})) style = Aggression::Aggressive;
    if (All({m > 6, rnd(50) == 1})) style = Aggression::Conservative;
  }
}

void EarlierPullDepthNearGoal(Game& state) {
  CoverDepth& depth = state.calls.CoverageDepth;
  const int toGoal = state.situation.YardsToGoal;
  // Deep is tested before VeryDeep so that a depth drops one step at most: VeryDeep at the 8
  // becomes Deep and stays there. In the other order it would fall through to Normal.
  if (depth == CoverDepth::Deep && toGoal < 11) depth = CoverDepth::Normal;
  if (depth == CoverDepth::VeryDeep && toGoal < 21) depth = CoverDepth::Deep;
}

using coach::All;
using coach::LineOf;
using coach::PlayerOf;

namespace {

// These numbers are what DefenseLineupNumber holds. The drawing code adds to a random number to
// reach neighbours, as in rnd(2) + 5 for the two run platoons, and compares with <= kQuarter, so
// the order matters as much as the names.
enum Platoon { kBasic1 = 1, kBasic2 = 2, kNickel = 3, kDime = 4, kQuarter = 5, kRun1 = 6, kRun2 = 7 };

// Defensive plays of the coach program's weights.
enum DefensePlay { kBasicPlay = 0, kRunPlay = 1, kPassPlay = 2, kPreventPlay = 3, kGoalLinePlay = 4 };

// One object makes one call. Its steps pass results to each other through the game state, mainly
// the platoon and the play, and through work_; each step reads what the ones before it left, so
// they only work in the order Run gives them.
class DefenseCall {
 public:
  // program_ is bound from the defence's slot here, so the slot has to be valid before an object
  // is made; EarlierCallDefensePlay checks that.
  DefenseCall(Game& state, Random& rng)
      : state_(state), rng_(rng), sit_(state.situation), calls_(state.calls),
        program_(state.teamSlots.CoachPrograms[state.situation.DefenseSlot]) {}

  void Run();

 private:
  int rnd(long n) { return static_cast<int>(rng_.RandomNumber(n)); }
  DefensivePlay& call() { return calls_.DefenseCall; }
  bool Is(DefensivePlay play) const { return calls_.DefenseCall == play; }
  // A reference into the game state: writing through it changes the platoon at once, for every
  // later step.
  int& platoon() { return sit_.DefenseLineupNumber; }
  // The season of 1972 itself is neither before nor after, so it gets neither the older nor the
  // modern rules.
  bool Before1972() const { return work_.defenseYear < 1972; }
  bool After1972() const { return work_.defenseYear > 1972; }
  // Meaningful only once the situation index is in work_, which Run sees to before the first use.
  int Pct(const Arr<Byte, 0, 44>& block) const { return block[work_.situationIndex]; }

  void SetUp();
  void SituationPlatoon();
  void ModernTendencies();
  void ReceiversOnTheField();
  void SpecialPlatoon();
  void DrawPlay();
  void ByDown();
  void ReadTheOffense();
  void EndOfGame();
  void GoalLine();
  void ScoreAgainstCall();
  void PlatoonAgainstCall();
  void NoBackInTheBackfield();
  void OneBackInTheBackfield();
  void Lopsided();
  void KeepLegal();

  Game& state_;
  Random& rng_;
  Situation& sit_;
  Calls& calls_;
  const CoachProgramRecord& program_;
  DefenseCallWork work_;
  double wBasic_ = 0, wRun_ = 0, wPass_ = 0, wPrevent_ = 0, wGoal_ = 0;
};

// Prepares the figures the later steps share. It has to come first, above all because it saves the
// platoon before any rule changes it.
void DefenseCall::SetUp() {
  const int off = sit_.OffenseSlot;
  const int def = sit_.DefenseSlot;
  int receivers = 0;
  for (int place = 1; place <= 5; ++place) {
    if (coach::In(OffenseCode(state_, off, OffensePlayerAt(state_, place)), coach::Codes({"WR", "TE-WR"})))
      ++receivers;
  }
  state_.flow.WideReceiverCount = receivers;
  // Before the fourth quarter 901 stands in for plenty of time: it is above every limit the
  // end-of-game rules draw, and above the 500 that ReadTheOffense asks for.
  sit_.GameSecondsLeft = sit_.Quarter >= 4 ? sit_.QuarterClock : 901;
  state_.flow.HalfSecondsLeft = sit_.Quarter == 2 ? sit_.QuarterClock : 901;
  sit_.ScoreMargin = sit_.ScoreBySlot[def] - sit_.ScoreBySlot[off];
  // Kept to restore the platoon under the hurry-up and to tell whether the line-ups must be
  // redrawn.
  work_.previousPlatoon = platoon();
  work_.defenseYear = coach::SeasonYear(state_, def);
  work_.offenseYear = coach::SeasonYear(state_, off);
  const TeamMiscRecord& offense = state_.teamSlots.TeamMiscs[off];
  // Four made-up plays, two of them passes, steady the share early on and rule out a division by
  // zero. With no plays it is 2 / 4 = 0.5; eight runs and no pass give 2 / 12, about 0.17. The
  // tests for more than 10 plays are therefore met from seven real ones.
  work_.offensePlays = offense.RunPlays[StatKind::Game] + offense.PassPlays[StatKind::Game] + 4;
  work_.passShare = static_cast<double>(offense.PassPlays[StatKind::Game] + 2) / work_.offensePlays;
  state_.lastPlay.SecondDoubleChosen = false;
}

// Turns the program's code into a platoon. Codes 0 to 6 name platoons 1 to 7 directly, 7 to 10
// draw among neighbours, 11 to 14 toss between Basic 1 and one other, and the rest mean Basic 1.
void DefenseCall::SituationPlatoon() {
  const int code = program_.DefensePlatoons[work_.situationIndex];
  int& p = platoon();
  if (code <= 6) {
    p = code + 1;
  } else if (code == 7) {
    p = rnd(2) + 2;  // Nickel or Dime
  } else if (code == 8) {
    p = rnd(3) + 2;  // Nickel, Dime or Quarter
  } else if (code == 9) {
    p = rnd(2) + 3;  // Dime or Quarter
  } else if (code == 10) {
    p = rnd(2) + 5;  // Run 1 or Run 2
  } else if (code <= 14) {
    static const int kAlternative[] = {kNickel, kDime, kRun1, kRun2};
    p = kBasic1;
    if (rnd(2) == 1) p = kAlternative[code - 11];
  } else {
    p = kBasic1;
  }
}

void DefenseCall::ModernTendencies() {
  // Needs a season after 1972 and seven real plays. One pass in 20 plays gives a share of 3 / 24 =
  // 0.125 and brings in Run 1.
  if (!After1972() || work_.offensePlays <= 10) return;
  const double share = work_.passShare;
  int& p = platoon();
  if (share > 0.85 && (p == kBasic1 || p == kBasic2)) p = kNickel;
  if (share < 0.15 && p <= kQuarter) p = kRun1;
  // From 27 real plays on the share is trusted more, and a quarter is low enough where the rule
  // above asks for 0.15.
  if (work_.offensePlays > 30 && share < 0.25 && p <= kQuarter) p = kRun1;
}

// Fits the platoon to the receivers counted in SetUp. The season test stands before each All with
// &&, so the numbers inside are drawn only for seasons before 1972.
void DefenseCall::ReceiversOnTheField() {
  int& p = platoon();
  const int toGo = sit_.YardsToGo;
  switch (state_.flow.WideReceiverCount) {
    case 0:
      if (IsPassPlatoon(p)) p = kBasic1;
      // The limit is 8 to 17 yards, so at 7 or fewer the distance is certain and the coin alone
      // decides.
      if (Before1972() && All({toGo < rnd(10) + 7, rnd(2) == 1})) p = kRun1;
      break;
    case 1:
      if (p == kNickel || p == kDime) p = kBasic1;
      if (p == kQuarter && rnd(2) == 1) p = kBasic1;
      if (Before1972() && All({toGo < rnd(10) + 5, rnd(2) == 1})) p = kRun1;
      break;
    case 2:
      break;
    case 3:
      if (IsRunPlatoon(p)) p = kBasic1;
      if (Before1972()) {
        // Two separate chances for the same change. At 15 yards to go the first gives a half and
        // the second 0.7 * 0.5, which together make 1 - 0.5 * 0.65 = 0.675.
        if (All({rnd(10) + 3 < toGo, rnd(2) == 1})) p = kNickel;
        if (All({rnd(10) + 7 < toGo, rnd(2) == 1})) p = kNickel;
      }
      break;
    default:  // four or five receivers
      if (IsRunPlatoon(p)) p = kNickel;
      if (rnd(2) == 1) p = kNickel;
      // Six times in seven, if the distance is long enough, the earlier choice gives way to an
      // even draw among Nickel, Dime and Quarter.
      if (Before1972() && All({rnd(10) + 3 < toGo, rnd(7) < 7})) p = rnd(3) + 2;
      break;
  }
}

// Its codes are one higher than in SituationPlatoon: 1 to 7 are the platoons themselves and the
// tosses are 12 to 15. Any code outside 1 to 15 leaves the platoon as it was.
void DefenseCall::SpecialPlatoon() {
  const int code = program_.DefenseSpecialPlatoons[work_.specialIndex];
  int& p = platoon();
  if (code >= 1 && code <= 7) {
    p = code;
  } else if (code == 8 || code == 10) {
    p = kNickel;
    if (rnd(2) == 1) p = kDime;
  } else if (code == 9) {
    p = kNickel;
    // Nickel keeps two thirds, Dime gets two ninths and Quarter one ninth.
    if (rnd(3) == 1) {
      p = kDime;
      if (rnd(3) == 1) p = kQuarter;
    }
  } else if (code == 11) {
    p = rnd(2) + 5;
  } else if (code >= 12 && code <= 15) {
    static const int kAlternative[] = {kNickel, kDime, kRun1, kRun2};
    p = kBasic1;
    if (rnd(2) == 1) p = kAlternative[code - 12];
  }
}

// Draws the play from the program's weights, after shifting them for time and score. Basic is then
// split further into Basic, Key and Double.
void DefenseCall::DrawPlay() {
  const int s = work_.situationIndex;
  // Five blocks of 45 situations, one block for each play. The pass weight for situation 7 is at 2
  // * 45 + 7 = 97.
  const Arr<Byte, 0, 224>& weights = program_.DefensePlayWeights;
  wBasic_ = weights[kBasicPlay * 45 + s];
  wRun_ = weights[kRunPlay * 45 + s];
  wPass_ = weights[kPassPlay * 45 + s];
  wPrevent_ = weights[kPreventPlay * 45 + s];
  wGoal_ = weights[kGoalLinePlay * 45 + s];
  // Taken before any shift, so every adjustment below is measured against the program's own
  // weights.
  const double total = wBasic_ + wRun_ + wPass_ + wPrevent_ + wGoal_;

  // 11. The program's guess for the time and score.
  const int special = program_.DefenseSpecialPlays[work_.specialIndex];
  switch (special) {
    // With a total of 100, code 2 adds 22 to the run weight; codes 4 to 6 do the same for the
    // pass.
    case 1: case 2: case 3: wRun_ += 0.11 * special * total; break;
    case 4: case 5: case 6: wPass_ += 0.11 * (special - 3) * total; break;
    case 7:
      wBasic_ = wPass_ = wPrevent_ = 0;
      // The added 1 leaves something to draw from even if the program gives the run no weight.
      wRun_ += 1;
      break;
    case 8: case 9: {
      const double k = special == 8 ? 0.9 : 0.8;
      // With a total of 100, a run weight of 30 and k at 0.9, this adds 13000 / 27.9, about 466.
      // The cap of 300 below then holds the result, so the other plays keep a chance.
      wRun_ += total * (total + wRun_) / (k * (wRun_ + 1));
      break;
    }
    case 10:
      wBasic_ = wRun_ = 0;
      wPass_ += 1;
      break;
    case 11: case 12: {
      const double k = special == 11 ? 0.9 : 0.8;
      wPass_ += total * (total + wPass_) / (k * (wPass_ + 1));
      break;
    }
    default: break;
  }
  wRun_ = std::min(wRun_, 300.0);
  wPass_ = std::min(wPass_, 300.0);

  // 12.
  const long long sumBasic = RoundHalfEven(wBasic_);
  const long long sumRun = RoundHalfEven(wBasic_ + wRun_);
  const long long sumPass = RoundHalfEven(wBasic_ + wRun_ + wPass_);
  const long long sumPrevent = RoundHalfEven(wBasic_ + wRun_ + wPass_ + wPrevent_);
  const long long sumGoal = RoundHalfEven(wBasic_ + wRun_ + wPass_ + wPrevent_ + wGoal_);
  const long long n = rng_.RandomNumber(static_cast<long>(sumGoal));
  const int m = sit_.ScoreMargin;
  const int left = sit_.GameSecondsLeft;
  if (n <= sumBasic) {
    call() = DefensivePlay::Basic;
    // A third each for Basic, Double and Key to begin with. The program's two percentages then
    // override that, Double last, so it wins if both succeed.
    const int d = rnd(3);
    if (d == 1) call() = DefensivePlay::Double;
    if (d == 2) call() = DefensivePlay::Key;
    if (rnd(100) < Pct(program_.KeyRunnerPct)) call() = DefensivePlay::Key;
    if (rnd(100) < Pct(program_.DoubleReceiverPct)) call() = DefensivePlay::Double;
    if (Is(DefensivePlay::Double) && m < 0 && left < 240) call() = DefensivePlay::Basic;
    if (Is(DefensivePlay::Key)) {
      const int toGo = sit_.YardsToGo;
      // Keying a runner is given up when the distance points to a pass: more than 13 yards on
      // first down, 10 on second, 6 later. Trailing by more than eight in the fourth quarter has
      // the same effect.
      const bool longForDown = sit_.Down == 1 ? toGo > 13 : sit_.Down == 2 ? toGo > 10 : toGo > 6;
      if (longForDown || (sit_.Quarter == 4 && m < -8)) call() = DefensivePlay::Basic;
    }
  } else if (n <= sumRun) {
    call() = DefensivePlay::Run;
  } else if (n <= sumPass) {
    call() = DefensivePlay::Pass;
    if (m < 0 && left < 120) call() = DefensivePlay::Basic;
  } else if (n <= sumPrevent) {
    call() = DefensivePlay::Prevent;
    calls_.CoverageType = Coverage::Zone;
    // Prevent needs at least 11 yards to go. The zone coverage set just above stays even when the
    // call changes to Pass or Basic.
    if (sit_.YardsToGo < 11) call() = DefensivePlay::Pass;
    if (m < 0 && left < 120) call() = DefensivePlay::Basic;
  } else if (n <= sumGoal) {
    call() = DefensivePlay::GoalLine;
  } else {
    call() = DefensivePlay::Basic;
  }
}

// Adjusts the play to down and distance, and then to the offence's pass share once it has run
// enough plays. Later lines overwrite earlier ones, so the share has the last word.
void DefenseCall::ByDown() {
  const int toGo = sit_.YardsToGo;
  const double p = work_.passShare;
  const bool counts = work_.offensePlays > 10;
  if (sit_.Down == 1) {
    if (toGo > 19) call() = DefensivePlay::Pass;
    // At one yard the distance test is certain, so Run comes one time in four; at two yards one in
    // eight.
    if (All({rnd(2) >= toGo, rnd(4) == 1})) call() = DefensivePlay::Run;
    if (!counts) return;
    if (p > 0.85) {
      // The number must stay below 10, so this happens nine times in ten; the next band, with 8 as
      // the limit, gives seven in ten.
      if (All({toGo > 7, rnd(10) < 10})) call() = DefensivePlay::Pass;
    } else if (p > 0.75) {
      if (All({toGo > 7, rnd(10) < 8})) call() = DefensivePlay::Pass;
    } else if (p >= 0.51) {
      // a balanced offence: nothing to guess
    } else if (p >= 0.35) {
      // The distance limit is 4 to 8, so it is certain at four yards or fewer. The second number
      // then lets three in ten through here, and five and six in ten in the bands below.
      if (All({rnd(5) + 3 >= toGo, rnd(10) < 4})) call() = DefensivePlay::Run;
    } else if (p >= 0.25) {
      if (All({rnd(5) + 3 >= toGo, rnd(10) < 6})) call() = DefensivePlay::Run;
    } else {
      if (All({rnd(5) + 3 >= toGo, rnd(10) < 7})) call() = DefensivePlay::Run;
    }
  } else if (sit_.Down == 2) {
    if (toGo >= rnd(5) + 10) call() = DefensivePlay::Pass;
    if (All({rnd(2) >= toGo, rnd(4) < 2})) call() = DefensivePlay::Run;
    if (!counts) return;
    if (p > 0.85) {
      // Half of the time at five yards and every time from six on. The next band asks for a yard
      // more.
      if (rnd(2) + 3 < toGo) call() = DefensivePlay::Pass;
    } else if (p > 0.75) {
      if (rnd(2) + 4 < toGo) call() = DefensivePlay::Pass;
    } else if (p >= 0.45) {
    } else if (p >= 0.35) {
      if (toGo < rnd(2) + 2) call() = DefensivePlay::Run;
    } else if (p >= 0.25) {
      if (toGo < rnd(2) + 3) call() = DefensivePlay::Run;
    } else {
      if (toGo < rnd(2) + 4) call() = DefensivePlay::Run;
    }
  } else {
    if (All({rnd(2) >= toGo, rnd(3) < 2})) call() = DefensivePlay::Run;
    // Stands after the run rule, so a pass wins where both could apply. Certain from 7 yards on,
    // one time in four at 4.
    if (toGo >= rnd(4) + 3) call() = DefensivePlay::Pass;
    if (!counts) return;
    if (p > 0.85) {
      if (rnd(2) + 2 < toGo) call() = DefensivePlay::Pass;
    } else if (p > 0.75) {
      if (rnd(2) + 3 < toGo) call() = DefensivePlay::Pass;
    } else if (p >= 0.45) {
    } else if (p >= 0.35) {
      // Certain at one yard and half of the time at two. Each band with fewer passes stretches the
      // limit by a yard.
      if (toGo < rnd(2) + 1) call() = DefensivePlay::Run;
    } else if (p >= 0.25) {
      if (toGo < rnd(2) + 2) call() = DefensivePlay::Run;
    } else {
      if (toGo < rnd(2) + 3) call() = DefensivePlay::Run;
    }
  }
}

// Here the defence looks at the offence's actual call in PlayKind, 1 for a run and 2 for a pass,
// and reads it right one time in five. It needs a down and distance that fits and more than 500
// seconds left.
void DefenseCall::ReadTheOffense() {
  if (sit_.GameSecondsLeft <= 500) return;
  const int downDistance = sit_.Down * sit_.YardsToGo;
  int& p = platoon();
  if (All({rnd(5) == 1, downDistance < 10, calls_.PlayKind == 1})) {
    call() = DefensivePlay::Run;
    // The platoon moves along with the call, as a run defence from a pass platoon would be taken
    // back by KeepLegal.
    if (p <= kQuarter) p = kBasic1;
  }
  if (All({rnd(5) == 1, downDistance > 30, calls_.PlayKind == 2})) {
    if (!Is(DefensivePlay::Pass) && !Is(DefensivePlay::Prevent)) call() = DefensivePlay::Pass;
    if (IsRunPlatoon(p)) p = kBasic1;
  }
}

void DefenseCall::EndOfGame() {
  // The time limit lies between 121 and 540 seconds, and the ball must be further out than a limit
  // of 6 to 15 yards.
  if (!All({sit_.GameSecondsLeft < rnd(420) + 120, rnd(10) + 5 < sit_.YardsToGoal})) return;
  const int m = sit_.ScoreMargin;
  const int downDistance = sit_.Down * sit_.YardsToGo;
  if (m > 14 && !Is(DefensivePlay::Prevent)) call() = DefensivePlay::Pass;
  // A chance that grows with the distance: two in five with three yards to go, certain with six or
  // more.
  if (All({m > 8, rnd(5) < sit_.YardsToGo, !Is(DefensivePlay::Prevent)})) call() = DefensivePlay::Pass;
  if (m < -14 && downDistance < 27) {
    call() = DefensivePlay::Run;
    platoon() = kBasic1;
  }
  if (m < -8 && downDistance < 17) {
    call() = DefensivePlay::Run;
    platoon() = kBasic1;
  }
  if (sit_.YardsToGoal > 60 && sit_.QuarterClock < 60 && m > 0) call() = DefensivePlay::Prevent;
  // Comes after the rules that may set Pass or Prevent, so a defence that trails in the last two
  // minutes ends on Basic instead.
  if ((Is(DefensivePlay::Pass) || Is(DefensivePlay::Prevent)) && m < 0 && sit_.GameSecondsLeft < 120)
    call() = DefensivePlay::Basic;
}

void DefenseCall::GoalLine() {
  const int toGoal = sit_.YardsToGoal;
  const int down = sit_.Down;
  // On first and goal at the 1 only the one-in-three draw is open. From the 3 it is one in nine,
  // and third down halves that again. The rules below are further separate chances for the same
  // call.
  if (All({rnd(3) >= toGoal, rnd(3) == 1, rnd(4) >= down})) call() = DefensivePlay::GoalLine;
  if (All({toGoal < rnd(10), rnd(3) >= down, rnd(3) == 1})) call() = DefensivePlay::GoalLine;
  if (All({sit_.YardsToGo < 2, toGoal < rnd(10), rnd(3) == 1, sit_.GameSecondsLeft > 360}))
    call() = DefensivePlay::GoalLine;
}

// The order lets one change lead to the next: a Prevent in the third quarter, 20 points down with
// 10 yards to go, becomes Pass on the first line and Basic on the third.
void DefenseCall::ScoreAgainstCall() {
  const int m = sit_.ScoreMargin;
  if (Is(DefensivePlay::Prevent) && m < -14 && sit_.YardsToGo < 20) call() = DefensivePlay::Pass;
  if (Is(DefensivePlay::Prevent) && sit_.Quarter == 4 && m < -8) call() = DefensivePlay::Pass;
  if (Is(DefensivePlay::Pass) && m < -14 && sit_.Quarter > 2) call() = DefensivePlay::Basic;
  if (Is(DefensivePlay::Run)) {
    if ((m > 14 && sit_.Quarter > 2) || (m > 8 && sit_.GameSecondsLeft < 240) ||
        (m < 0 && sit_.GameSecondsLeft < 60 && sit_.YardsToGoal > 50))
      call() = DefensivePlay::Basic;
  }
}

// Settles a clash by changing the call, not the platoon. Nine times in ten it becomes Basic, and
// one time in ten it swings over to what the platoon is built for.
void DefenseCall::PlatoonAgainstCall() {
  const int p = platoon();
  if (p == kBasic2 || p == kNickel || p == kDime) {
    if (Is(DefensivePlay::Run) || Is(DefensivePlay::GoalLine) || Is(DefensivePlay::RunStuff)) {
      call() = DefensivePlay::Basic;
      if (rnd(10) == 1) call() = DefensivePlay::Pass;
    }
  } else if (IsRunPlatoon(p)) {
    if (Is(DefensivePlay::Pass) || Is(DefensivePlay::Prevent)) {
      call() = DefensivePlay::Basic;
      if (rnd(10) == 1) call() = DefensivePlay::Run;
    }
  }
}

// With nobody to hand the ball to, the offence passes.
void DefenseCall::NoBackInTheBackfield() {
  int& p = platoon();
  if (Is(DefensivePlay::Run) || Is(DefensivePlay::RunStuff)) {
    call() = DefensivePlay::Basic;
    if (rnd(2) == 1) {
      call() = DefensivePlay::Pass;
      // A run platoon cannot play a pass defence, so it changes with the call; otherwise KeepLegal
      // would have to sort it out.
      if (IsRunPlatoon(p)) p = kNickel;
    }
  } else if (Is(DefensivePlay::Basic) || Is(DefensivePlay::Key) || Is(DefensivePlay::Double)) {
    if (rnd(2) == 1) {
      call() = DefensivePlay::Pass;
      if (IsRunPlatoon(p)) p = kNickel;
    }
  }
}

// Applies when one of the first two places is a back split wide. If both are, the second counts.
void DefenseCall::OneBackInTheBackfield() {
  const int off = sit_.OffenseSlot;
  int wideBack = 0;
  for (int place = 1; place <= 2; ++place) {
    const int p = OffensePlayerAt(state_, place);
    if (p != 0 && calls_.RbWideFlags[place] == 1 && OffenseCode(state_, off, p) == coach::Codes({"RB"}))
      wideBack = p;
  }
  if (wideBack == 0) return;
  // The fewer carries he has, the likelier the defence expects a pass: 40 real carries pass this
  // test 60 times in 100, and 100 or more stop here.
  if (!(LineOf(state_, StatKind::RealLife, off, wideBack).RushAttempts < rnd(100))) return;
  int& p = platoon();
  if (Is(DefensivePlay::Run) || Is(DefensivePlay::RunStuff)) {
    call() = DefensivePlay::Basic;
    // Two times in three, where NoBackInTheBackfield uses an even toss for the same change.
    if (rnd(3) != 3) {
      call() = DefensivePlay::Pass;
      if (IsRunPlatoon(p)) p = kNickel;
    }
  } else if (Is(DefensivePlay::Basic) || Is(DefensivePlay::Key) || Is(DefensivePlay::Double)) {
    if (rnd(2) == 1) {
      call() = DefensivePlay::Pass;
      if (IsRunPlatoon(p)) p = kNickel;
    }
  }
}

void DefenseCall::Lopsided() {
  const int m = std::abs(sit_.ScoreBySlot[1] - sit_.ScoreBySlot[2]);
  const int q = sit_.Quarter;
  const int clock = sit_.QuarterClock;
  // Uses the plain difference, so it does not matter who leads. A lead of 24 with four minutes
  // left in the fourth quarter counts, the same lead in the third does not.
  sit_.LopsidedGame = (q > 2 && m > 35) || (q > 3 && m > 28) || (q > 3 && clock < 300 && m > 21) ||
                      (q > 3 && clock < 120 && m > 16);
}

// The calls a platoon cannot play: no run or goal-line defence from a pass platoon, no
// pass or prevent defence from a run platoon. A late prevent takes the Nickel instead of
// a run platoon, unless the hurry-up keeps the players on the field.
void DefenseCall::KeepLegal() {
  int& p = platoon();
  if (IsPassPlatoon(p) && (Is(DefensivePlay::Run) || Is(DefensivePlay::RunStuff) || Is(DefensivePlay::GoalLine)))
    call() = DefensivePlay::Basic;
  if (IsRunPlatoon(p) && (Is(DefensivePlay::Pass) || Is(DefensivePlay::Prevent))) {
    if (state_.switches.HurryUpRequested) {
      call() = DefensivePlay::Basic;
    } else {
      p = kNickel;
      // The line-ups have to be redrawn when the Nickel was not already on the field.
      if (p != work_.previousPlatoon) state_.switches.RedrawLineups = true;
    }
  }
}

void DefenseCall::Run() {
  GameSwitches& sw = state_.switches;
  const int def = sit_.DefenseSlot;
  // 1, 2.
  SetUp();
  // Needs the margin, clock and seasons from SetUp, and gives work_ the indices by which the steps
  // below read the program.
  SetDefenseSituationClasses(state_, work_);
  // 3 .. 6. The platoon.
  SituationPlatoon();
  ModernTendencies();
  ReceiversOnTheField();
  if (sit_.Quarter == 4 && sit_.QuarterClock < 150 && sit_.ScoreMargin > 7 && sit_.YardsToGoal > 10 &&
      IsRunPlatoon(platoon()) && After1972())
    platoon() = kNickel;
  // 7. No substitutions against the hurry-up.
  if (sw.HurryUpRequested) platoon() = work_.previousPlatoon;
  if (platoon() != work_.previousPlatoon) sw.RedrawLineups = true;
  // 8.
  calls_.CoverageType = Coverage::Zone;
  // Drawn before the play, since ChooseDoubledReceiver depends on it and the Prevent branches may
  // still overwrite it.
  if (rnd(100) < Pct(program_.ManCoveragePct)) calls_.CoverageType = Coverage::Man;
  // 9 .. 12. The program's play; 10 puts in the special platoon on the way.
  SpecialPlatoon();
  DrawPlay();
  // 13 .. 18.
  ByDown();
  ReadTheOffense();
  EndOfGame();
  GoalLine();
  ScoreAgainstCall();
  PlatoonAgainstCall();
  // 19.
  if (Is(DefensivePlay::Run) || Is(DefensivePlay::Key))
    EarlierChooseKeyedRunner(state_, rng_, work_);
  else if (Is(DefensivePlay::Pass) || Is(DefensivePlay::Double))
    EarlierChooseDoubledReceiver(state_, rng_, work_);
  // 20, 21.
  EarlierSetCoverageDepth(state_, rng_, work_);
  EarlierSetLineSlant(state_, rng_, work_);
  // 22. Behind late: stop the clock.
  if (sit_.ScoreMargin < 0 && sit_.Quarter > 3 && sit_.GameSecondsLeft < 130 && sit_.TimeoutsLeft[def] > 0)
    state_.lastPlay.TimeoutRequests[def] = true;
  // 23.
  if (platoon() < 1 || platoon() > kLineups) platoon() = kBasic1;
  if (platoon() != work_.previousPlatoon) sw.RedrawLineups = true;
  if (sit_.CoachTypes[def] != CoachKind::Computer) state_.lastPlay.TimeoutRequests[def] = false;
  // The platoon rules since step 7 may have changed it again, so the hurry-up puts the old one
  // back a second time. The checks of step 24 must follow, as the restored platoon may not fit the
  // call.
  if (sw.HurryUpRequested) platoon() = work_.previousPlatoon;
  // 24.
  if (IsPassPlatoon(platoon()) && Is(DefensivePlay::Run)) call() = DefensivePlay::Basic;
  if (IsRunPlatoon(platoon()) && (Is(DefensivePlay::Pass) || Is(DefensivePlay::Prevent))) call() = DefensivePlay::Basic;
  if (Is(DefensivePlay::Prevent) && sit_.YardsToGoal < 30) call() = DefensivePlay::Pass;
  // 25 .. 27.
  EarlierChooseBlitzers(state_, rng_, work_);
  EarlierSetDefenseStyle(state_, rng_, work_);
  // Runs after the depth is chosen, so no rule in EarlierSetCoverageDepth can put a deep coverage
  // back near the goal.
  EarlierPullDepthNearGoal(state_);
  // 28. Nobody blitzes from a prevent or a goal-line defence.
  if (Is(DefensivePlay::Prevent) || Is(DefensivePlay::GoalLine)) {
    calls_.BlitzerCount = 0;
    calls_.BlitzingPlayers.fill(0);
  }
  if (Is(DefensivePlay::Prevent) && sit_.YardsToGoal < 30) call() = DefensivePlay::Pass;
  // 29, 30. Backs split wide.
  const int backs = state_.flow.RunningBackCount - calls_.RbWideFlags[1] - calls_.RbWideFlags[2];
  // The two wide-back routines may change both call and platoon, which is why KeepLegal comes
  // after them.
  if (sit_.SpecialFormation == 2 || backs < 1)
    NoBackInTheBackfield();
  else if (backs == 1)
    OneBackInTheBackfield();
  // 31. The last play of a game the defence leads: keep everything in front.
  if (sit_.ScoreMargin > 0 && sit_.Quarter == 4 && sit_.YardsToGoal > 40 && sit_.QuarterClock < 10) {
    // The blitz is emptied again because this Prevent comes after step 28. KeepLegal still follows
    // and gives a run platoon the Nickel, or Basic under the hurry-up.
    call() = DefensivePlay::Prevent;
    calls_.CoverageDepth = CoverDepth::VeryDeep;
    calls_.BlitzerCount = 0;
    calls_.BlitzingPlayers.fill(0);
  }
  KeepLegal();
  // 32.
  Lopsided();
  // 33. The game window shows the coverage from CoverageType when it redraws.
}

}  // namespace

void EarlierCallDefensePlay(Game& state, Random& rng) {
  const Situation& sit = state.situation;
  // With either slot out of range nothing is changed and no number is drawn.
  if (sit.OffenseSlot < 1 || sit.OffenseSlot > kSlots || sit.DefenseSlot < 1 || sit.DefenseSlot > kSlots) return;
  DefenseCall call(state, rng);
  call.Run();
}

}  // namespace earlier_defense_call

namespace {

struct DefenseCase {
  const char* what;
  int year;  // the defence's season
  int quarter, clock, down, toGo, toGoal;
  // The opposite sign of ScoreMargin: -10 here means the defence leads by ten.
  int margin;           // the offence's points minus the defence's
  int runs, passes;     // the offence's plays this game
  int playKind;         // the offence's call: 1 a run, 2 a pass
  int platoon;          // the defence's platoon before the call
};

// The offence sits in slot 1 and the defence in slot 2. Situation sets up a case once, and Call
// then runs a single trial of it, with either way of drawing.
class DefenseCallDraws : public ::testing::Test, public test::CoachCallGame {
 protected:
  void SetUp() override { Load(test::SampleRoster(1), test::SampleRoster(2)); }

  void Situation(const DefenseCase& c) {
    s.teamSlots.SlotTeams[2].BaseYear = static_cast<Integer>(c.year);
    Ball(c.quarter, c.clock, c.down, c.toGo, c.toGoal, c.margin);
    TeamMiscRecord& offense = s.teamSlots.TeamMiscs[1];
    offense.RunPlays[StatKind::Game] = static_cast<Integer>(c.runs);
    offense.PassPlays[StatKind::Game] = static_cast<Integer>(c.passes);
    ClearOffense();
    s.calls.PlayKind = c.playKind;
    s.calls.BallCarrier = OffensePlayer(c.playKind == 1 ? 2 : 4);
    s.calls.RunSide = FieldSide::Left;
  }

  // The whole call, as one number.
  long long Call(void (*call)(Game&, Random&), const DefenseCase& c, Random& rng) {
    // Each trial must begin alike, because the routines write some fields only when a rule fires
    // and read the platoon as the previous one. Anything left over from the last trial would make
    // the trials depend on each other.
    ClearDefense();
    s.situation.PlayCallMode = PlayPhase::Defense;
    s.situation.DefenseLineupNumber = c.platoon;
    s.situation.SpecialFormation = 0;
    s.calls.DefenseCall = DefensivePlay::Basic;
    s.calls.CoverageType = Coverage::Zone;
    s.switches.RedrawLineups = false;
    s.switches.HurryUpRequested = false;
    s.lastPlay.TimeoutRequests[2] = false;
    call(s, rng);
    const Calls& k = s.calls;
    // Packs the call like digits of a number, each field multiplied up by the size of the next.
    // Each value must stay below its size or it would spill into its neighbour. A doubled player 5
    // with a timeout request and no lopsided game ends in 5 * 4 + 2 = 22.
    long long key = static_cast<long long>(k.DefenseCall);
    key = key * 16 + s.situation.DefenseLineupNumber;
    key = key * 4 + static_cast<long long>(k.CoverageType);
    key = key * 16 + static_cast<long long>(k.CoverageDepth);
    key = key * 16 + static_cast<long long>(k.LineShading);
    key = key * 16 + static_cast<long long>(k.PassSpread);
    key = key * 16 + static_cast<long long>(k.DefenseStyle);
    key = key * 16 + k.BlitzerCount;
    key = key * 128 + k.KeyedPlayer;
    key = key * 128 + k.DoubledReceivers[1];
    key = key * 2 + (s.lastPlay.TimeoutRequests[2] ? 1 : 0);
    key = key * 2 + (s.situation.LopsidedGame ? 1 : 0);
    return key;
  }
};

// The two ways use different amounts of numbers, so equal seeds would not give equal calls. The
// test therefore compares how often each call comes, over separate runs with different seeds.
TEST_F(DefenseCallDraws, EveryCallComesAsOftenAsTheEarlierWayOfDrawingGaveIt) {
  const DefenseCase cases[] = {
      {"first and ten", 2004, 1, 800, 1, 10, 70, 0, 10, 10, 1, 1},
      {"first and one, a running offence", 2004, 2, 600, 1, 1, 45, 0, 20, 4, 1, 1},
      {"second and long, a passing offence", 2004, 3, 500, 2, 14, 60, 3, 3, 20, 2, 1},
      {"third and short in 1965", 1965, 2, 300, 3, 2, 40, 0, 14, 8, 1, 6},
      {"third and long in 1950", 1950, 3, 400, 3, 12, 55, -3, 5, 9, 2, 1},
      {"goal to go", 2004, 3, 500, 1, 2, 2, 0, 12, 8, 1, 1},
      {"the defence ahead late", 2004, 4, 100, 2, 8, 45, -10, 10, 20, 2, 3},
      {"the defence behind late", 2004, 4, 200, 3, 12, 60, 9, 20, 10, 1, 1},
      {"far behind in the fourth", 1950, 4, 400, 2, 18, 80, 24, 15, 15, 2, 1},
      {"the end of the half", 2004, 2, 100, 1, 10, 50, 0, 10, 10, 2, 1},
  };
  const int trials = 30000;
  for (const DefenseCase& c : cases) {
    Situation(c);
    std::uint64_t earlierNumbers = 0, newNumbers = 0;
    const auto earlier = test::DrawnOutcomes(
        [&](Random& rng) { return Call(earlier_defense_call::EarlierCallDefensePlay, c, rng); }, 13, trials,
        earlierNumbers);
    const auto now = test::DrawnOutcomes([&](Random& rng) { return Call(CallDefensePlay, c, rng); }, 31, trials,
                                         newNumbers);
    // If a case left one outcome only, both ways would agree without testing anything.
    EXPECT_GT(earlier.size(), 1u) << c.what << ": the case should leave the call to chance";
    test::ExpectSameDistribution(earlier, now, trials, c.what);
    // Each part of the call alone, where a small change of one rule's chance shows best.
    const long long sizes[] = {2, 2, 128, 128, 16, 16, 16, 16, 16, 4, 16, 16};
    long long below = 1;
    for (long long size : sizes) {
      test::ExpectSameDistribution(test::PartOf(earlier, below, size), test::PartOf(now, below, size), trials,
                                   std::string(c.what) + ", part at " + std::to_string(below));
      // The place value of the next field: 1, 2, 4, then 512 after the doubled player.
      below *= size;
    }
    // Besides the odds, the new way must not use more random numbers than the old one over the
    // same number of trials.
    EXPECT_LE(newNumbers, earlierNumbers) << c.what;
  }
}

}  // namespace
}  // namespace tolvane
