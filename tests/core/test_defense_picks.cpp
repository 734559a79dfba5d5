// The defence's selection loops drawn at once. Who is keyed, doubled or sent on a blitz
// must be as likely as when the loops looked at the offence look by look (and pass by
// pass); the earlier look-by-look routines are kept below as they were, and both ways
// are drawn many times on the same games: every outcome's count must agree within 5
// standard errors. What sampling cannot reach (a loop running out of looks) is checked
// against its exact chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/coach/call_support.hpp"
#include "core/coach/defense_options.hpp"
#include "core/coach/player_codes.hpp"
#include "core/coach/selection_odds.hpp"
#include "support/defense_words.hpp"
#include "support/draw_comparison.hpp"
#include "support/formula_fixture.hpp"

namespace tolvane {
namespace {

// The earlier way of drawing: every look of a loop drawn in full until one ends it.
namespace earlier {

using coach::All;
using coach::Any;
using coach::LineOf;
using coach::PlayerOf;

constexpr int kGaveUp = 99;
constexpr int kSelectionLooks = 1000;

struct Draws {
  Random& rng;
  int operator()(long n) const { return static_cast<int>(rng.RandomNumber(n)); }
  double u() const { return rng.Uniform(); }
};

bool IsBackCode(coach::CodeSet position) { return coach::In(position, coach::kBacks); }

struct Runner {
  int player;
  coach::CodeSet position;
  const StatLineRecord* real;
  const StatLineRecord* league;
  const StatLineRecord* game;
};

Runner RunnerOf(const Game& state, int player) {
  const int off = state.situation.OffenseSlot;
  return Runner{player, OffenseCode(state, off, player),
                &LineOf(state, StatKind::RealLife, off, player), &LineOf(state, StatKind::Season, off, player),
                &LineOf(state, StatKind::Game, off, player)};
}

void EarlierChooseKeyedRunner(Game& state, Random& rng, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  int& keyed = calls.KeyedPlayer;
  const int backs = state.flow.RunningBackCount;
  const int quarter = sit.Quarter;
  const Runner carrier = RunnerOf(state, calls.BallCarrier);

  for (int look = 1; keyed == 0; ++look) {
    if (look > kSelectionLooks) {
      keyed = kGaveUp;
      break;
    }
    // 1.
    int place = rnd(5);
    if (rnd(100) == 1) place = 6;
    int candidate = OffensePlayerAt(state, place);
    // 2. The ball carrier draws the eye. Each reason is drawn on its own, so the first one
    // that holds decides and the rest are not drawn (nor any when he is the one drawn).
    if (backs > 0 && candidate != calls.BallCarrier) {
      const auto carrierInstead = [&] {
        if (rnd(backs) == 1 && rnd(100) + 100 < carrier.real->RushAttempts) return true;
        if (rnd(2) == 1 && rnd(100) + 100 < carrier.real->RushAttempts) return true;
        if (rnd(2) == 1 && rnd(40) + 10 < carrier.game->RushAttempts) return true;
        if (rnd(2) == 1 && rnd(20) + 20 < carrier.game->RushAttempts) return true;
        if (rnd(2) == 1 && rnd(100) + 100 < carrier.game->RushYards) return true;
        if (rnd(2) == 1 && carrier.game->RushYards > 200) return true;
        return backs == 1 && rnd(100) + 50 < carrier.real->RushAttempts;
      };
      if (carrierInstead()) candidate = calls.BallCarrier;
    }
    // 3.
    if (sit.SpecialFormation == 1) {
      const int fullback = OffensePlayerAt(state, 1);
      if (LineOf(state, StatKind::RealLife, sit.OffenseSlot, fullback).RushAttempts > 100) keyed = fullback;
    }
    Runner c = RunnerOf(state, candidate);
    // 4.
    if (rnd(25) + 15 < c.game->RushAttempts) keyed = candidate;
    // 5. Mostly the backs.
    if (!IsBackCode(c.position)) {
      if (rnd(10) <= 9) {
        candidate = 0;
        c = RunnerOf(state, 0);
      }
    } else {
      if (All({rnd(10) == 1, rnd(100) + 100 < c.real->RushAttempts})) keyed = candidate;
      if (All({rnd(100) == 1, c.real->RushAttempts > 50})) keyed = candidate;
    }
    // 6 .. 12. Each test names the candidate on draws of its own: the first that does
    // decides and the others are not drawn, nor any when naming him would change nothing.
    const auto named = [&] {
      // 6. The carrier of a run.
      if (candidate == calls.BallCarrier && calls.PlayKind == 1 && rnd(10) < 7) {
        if (rnd(200) + 50 < c.real->RushAttempts) return true;
        if (rnd(200) + 50 < c.league->RushAttempts) return true;
        if (quarter == 1 && rnd(3) + 3 < c.game->RushAttempts) return true;
        if (quarter == 2 && rnd(5) + 5 < c.game->RushAttempts) return true;
        if (quarter == 3 && rnd(5) + 10 < c.game->RushAttempts) return true;
      }
      // 7. The workhorses.
      if (rnd(10) + 10 < c.game->RushAttempts) return true;
      if (rnd(10) + 20 < c.game->RushAttempts) return true;
      if (rnd(200) + 100 < c.real->RushAttempts) return true;
      if (rnd(200) + 100 < c.league->RushAttempts) return true;
      if (rnd(200) + 100 < c.real->RushAttempts) return true;
      if (rnd(200) + 100 < c.league->RushAttempts) return true;
      // 8. The big-play runners.
      double average = 0;
      if (rnd(25) + 25 < c.real->RushAttempts) average = static_cast<double>(c.real->RushYards) / c.real->RushAttempts;
      if (rnd(50) + 50 < c.real->RushAttempts && average > 5 + 3 * rnd.u()) return true;
      // 9.
      if (rnd(5) == 1 && rnd(50) + 50 < c.real->RushAttempts) return true;
      if (rnd(5) == 1 && rnd(50) + 50 < c.league->RushAttempts) return true;
      // 10 .. 12. Now and then anyone in the backfield.
      if (place < 3 && candidate != 0 && rnd(10000) == 1 && rnd(10) < c.real->RushAttempts) return true;
      if (c.position == coach::Codes({"RB"}) && rnd(10000) == 1) return true;
      return work.offenseYear < 1940 && place < 3 && candidate != 0 && rnd(50) == 1;
    };
    if (keyed != candidate && named()) keyed = candidate;
    // 13.
    if (rnd(100) == 1) keyed = kGaveUp;
  }

  // 14. A runner with few carries today is not worth the key.
  if (keyed < 75 && rnd(100) > state.teamSlots.CoachPrograms[sit.DefenseSlot].KeyRunnerPct[work.situationIndex]) {
    const Runner k = RunnerOf(state, keyed);
    if (k.game->RushAttempts < 4.5 * quarter + rnd(3)) {
      keyed = 0;
      if (calls.DefenseCall == DefensivePlay::Key) calls.DefenseCall = DefensivePlay::Basic;
    }
  }
  // 15. Several runners share the load: nobody to key. Each runner's reasons are drawn
  // until one holds, and nobody more is looked at once two carry the load (or when
  // nobody is keyed).
  int busy = 0;
  for (int place = 1; place <= 6 && busy < 2 && keyed != 0; ++place) {
    const Runner r = RunnerOf(state, OffensePlayerAt(state, place));
    const double average = r.real->RushAttempts > 0 ? static_cast<double>(r.real->RushYards) / r.real->RushAttempts : 0;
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
    calls.DefenseCall = DefensivePlay::Basic;
    keyed = 0;
  }
  // 18.
  if (rnd(10) == 1 && rnd(2) >= sit.YardsToGo && sit.YardsToGoal < rnd(80) + 20) {
    calls.DefenseCall = DefensivePlay::RunStuff;
    keyed = 0;
  }
}

void EarlierChooseBlitzers(Game& state, Random& rng, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  const int def = sit.DefenseSlot;
  const int s = work.situationIndex;
  const CoachProgramRecord& program = state.teamSlots.CoachPrograms[def];

  // 1, 2.
  int count = 0;
  if (program.Blitz1Pct[s] >= rnd(100)) count = 1;
  if (program.Blitz2Pct[s] >= rnd(100)) count = 2;
  if (program.Blitz3Pct[s] >= rnd(100)) count = 3;
  if (calls.DefenseCall == DefensivePlay::Prevent || calls.DefenseCall == DefensivePlay::GoalLine) count = 0;
  calls.BlitzerCount = count;
  if (count == 0) return;

  // The players of places 4..11 and their positions, read once: the passes below may
  // come back to them many times.
  std::array<int, kLineupPlaces + 1> players{};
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

  // 3. Passes until enough marks are made; a marked player can be marked again.
  int marks = 0;
  for (int pass = 1; pass <= kBlitzPasses && marks < count; ++pass) {
    const int place = rnd(8) + 3;
    const int p = players[place];
    if (p == 0) continue;
    const PlayerRecord& player = PlayerOf(state, def, p);
    const coach::CodeSet position = positions[place];
    if (lineman(position)) continue;
    auto Mark = [&] {
      calls.BlitzingPlayers[p] = 1;
      ++marks;
    };
    if (coach::In(position, coach::Codes({"DE-LB", "LB", "OLB", "ILB"}))) {
      if (3 * player.PassRush + 1 >= rnd(33)) Mark();
    } else if (coach::In(position, coach::Codes({"DB", "S", "CB", "LB-S"}))) {
      if (All({rnd(3) == 1, player.PassRush >= rnd(10)})) Mark();
    }
    const int n = coach::In(position, coach::Codes({"LB", "DB", "S"})) ? 100 : 1000;
    if (Any({rnd(n) == 1, All({work.defenseYear < 1940, rnd(3) == 1})})) Mark();
  }
  // Stopped short of the count: the blitz is what was marked.
  if (marks < count) calls.BlitzerCount = marks;
}

void EarlierChooseDoubledReceiver(Game& state, Random& rng, const DefenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  Draws rnd{rng};
  Arr<int, 1, 2>& doubled = calls.DoubledReceivers;
  auto Clear = [&] { doubled[1] = doubled[2] = 0; };
  Clear();
  state.lastPlay.SecondDoubleChosen = false;
  if (calls.CoverageType != Coverage::Man) return;

  const int quarter = sit.Quarter;
  const int q = std::min(quarter, 4);
  const Runner carrier = RunnerOf(state, calls.BallCarrier);
  const bool firstHalf = quarter == 1 || quarter == 2;
  for (int look = 1; doubled[1] == 0; ++look) {
    if (look > kSelectionLooks) {
      doubled[1] = kGaveUp;
      break;
    }
    // 1.
    const int place = rnd(5);
    int candidate = OffensePlayerAt(state, place);
    Runner c = RunnerOf(state, candidate);
    const double a = static_cast<double>(c.real->ReceivingYards) / (c.real->Receptions + 1);
    // 2. The receiver the ball is going to, when he has been busy.
    if (All({rnd(2) == 1, rnd(15) + 5 < carrier.game->Receptions})) doubled[1] = calls.BallCarrier;
    if (All({rnd(2) == 1, rnd(200) + 100 < carrier.game->ReceivingYards})) doubled[1] = calls.BallCarrier;
    if (firstHalf) {
      if (All({rnd(2) == 1, rnd(10) + 4 < carrier.game->Receptions})) doubled[1] = calls.BallCarrier;
      if (All({rnd(2) == 1, rnd(100) + 100 < carrier.game->ReceivingYards})) doubled[1] = calls.BallCarrier;
    }
    // 3.
    if (c.position != coach::Codes({"WR"})) {
      if (c.real->Receptions < rnd(40)) {
        candidate = 0;
        c = RunnerOf(state, 0);
      }
    } else if (All({rnd(10) + 10 < c.real->Receptions, rnd(100) == 1})) {
      doubled[1] = candidate;
    }
    // 4, 5. Deep threats.
    if (All({rnd(20) + 10 < c.real->Receptions, a > rnd(5) + 8})) doubled[1] = candidate;
    if (sit.Down * sit.YardsToGo > 25 && All({rnd(20) + 10 < c.real->Receptions, a > rnd(5) + 9}))
      doubled[1] = candidate;
    // 6 .. 8. Busy today or this season.
    if (All({rnd(2) == 1, rnd(4 * quarter) < c.game->Receptions})) doubled[1] = candidate;
    if (All({rnd(80) + 15 < c.league->Receptions, a > rnd(5) + 8})) doubled[1] = candidate;
    if (rnd(3) + q < c.game->Receptions) doubled[1] = candidate;
    // 9.
    if (All({calls.PlayKind == 2, rnd(3) == 1})) {
      if (rnd(100) + 30 < c.real->Receptions) doubled[1] = candidate;
      if (All({candidate == calls.BallCarrier, rnd(2) + q < c.game->Receptions})) doubled[1] = candidate;
    }
    // 10.
    if (rnd(50) + 25 < c.real->Receptions) doubled[1] = candidate;
    if (All({rnd(1000) == 1, rnd(100) + 15 < c.real->Receptions})) doubled[1] = candidate;
    if (All({rnd(1000) == 1, rnd(5) + 13 < c.real->Receptions})) doubled[1] = candidate;
    if (All({work.offenseYear < 1940, rnd(50) == 1})) doubled[1] = candidate;
    // 11.
    if (rnd(100) == 1) doubled[1] = kGaveUp;
  }

  DefensivePlay& call = calls.DefenseCall;
  auto ClearDouble = [&] {
    Clear();
    if (call == DefensivePlay::Double) call = DefensivePlay::Basic;
  };
  // 12.
  if (doubled[1] == kGaveUp) ClearDouble();
  // 13. One back left in the backfield may stay in to block or slip out.
  if (state.flow.RunningBackCount - calls.RbWideFlags[1] - calls.RbWideFlags[2] == 1) {
    if (rnd(7) >= rnd(10)) ClearDouble();
    if (rnd(9) >= rnd(10)) ClearDouble();
  }
  // 14.
  if (state.flow.WideReceiverCount > 3) Clear();
  if (rnd(2) == 1) Clear();
  if (state.teamSlots.CoachPrograms[sit.DefenseSlot].DoubleReceiverPct[work.situationIndex] < rnd(100)) Clear();
  // 15. Too many receivers to fear one of them.
  int threats = 0;
  for (int place = 1; place <= 6; ++place) {
    const Runner r = RunnerOf(state, OffensePlayerAt(state, place));
    if (Any({rnd(50) + 30 < r.real->Receptions, rnd(3) + 3 < r.game->Receptions})) ++threats;
  }
  if (threats >= 3 && RunnerOf(state, doubled[1]).real->Receptions < rnd(50) + 75) Clear();
  // 16.
  if (doubled[1] == 0 && doubled[2] == 0 && call == DefensivePlay::Double) call = DefensivePlay::Basic;
}

}  // namespace earlier

using Counts = std::map<std::string, int>;

struct DefensePicks : ::testing::Test, test::FormulaFixture {
  static constexpr int kDraws = 100000;

  // A player at one of the offence's places 1..6: his position and his carries (or
  // catches) in real life, this season and today, and his yards in real life and today.
  struct Figures {
    const char* position;
    int real, realYards, league, game, gameYards;
  };
  using Runner = Figures;    // carries and rushing yards
  using Receiver = Figures;  // catches and receiving yards
  // Puts the figures at places 1..6 in the lines' `count` and `yards`; everyone else has
  // none of those.
  template <class Count>
  void SetFigures(const std::array<Figures, 6>& players, Count StatLineRecord::*count,
                  Integer StatLineRecord::*yards) {
    for (int p = 1; p <= kMaxPlayers; ++p)
      for (StatKind kind : {StatKind::RealLife, StatKind::Season, StatKind::Game}) {
        StatLineRecord& line = s.teamSlots.PlayerStats(kind, 1, p);
        line.*count = 0;
        line.*yards = 0;
      }
    for (int place = 1; place <= 6; ++place) {
      const Figures& f = players[place - 1];
      const int p = Off(place);
      Player(1, p).OffensePosition = f.position;
      s.teamSlots.PlayerStats(StatKind::RealLife, 1, p).*count = static_cast<Count>(f.real);
      s.teamSlots.PlayerStats(StatKind::RealLife, 1, p).*yards = static_cast<Integer>(f.realYards);
      s.teamSlots.PlayerStats(StatKind::Season, 1, p).*count = static_cast<Count>(f.league);
      s.teamSlots.PlayerStats(StatKind::Game, 1, p).*count = static_cast<Count>(f.game);
      s.teamSlots.PlayerStats(StatKind::Game, 1, p).*yards = static_cast<Integer>(f.gameYards);
    }
    ReadCodes();
  }
  void SetRunners(const std::array<Runner, 6>& runners) {
    SetFigures(runners, &StatLineRecord::RushAttempts, &StatLineRecord::RushYards);
  }
  void SetReceivers(const std::array<Receiver, 6>& receivers) {
    SetFigures(receivers, &StatLineRecord::Receptions, &StatLineRecord::ReceivingYards);
  }

  // Draws a routine `draws` times from seeds of its own and counts what `outcome` reads.
  template <class Routine, class Outcome>
  Counts Draw(Routine routine, std::uint64_t firstSeed, Outcome outcome, int draws = kDraws) {
    Counts counts;
    const Calls start = s.calls;
    for (int draw = 0; draw < draws; ++draw) {
      s.calls = start;
      s.lastPlay.SecondDoubleChosen = false;
      s.rng.Seed(firstSeed + static_cast<std::uint64_t>(draw));
      routine();
      ++counts[outcome()];
    }
    s.calls = start;
    return counts;
  }


  // Who is doubled and the call.
  std::string DoubledOutcome() const {
    return std::to_string(s.calls.DoubledReceivers[1]) + " " + std::to_string(s.calls.DoubledReceivers[2]) + " " +
           std::string(DefensivePlayWord(s.calls.DefenseCall)) + (s.lastPlay.SecondDoubleChosen ? " second" : "");
  }

  // How many blitz and who.
  std::string BlitzOutcome() const {
    std::string outcome = std::to_string(s.calls.BlitzerCount) + ":";
    for (int p = 1; p <= kMaxPlayers; ++p)
      if (s.calls.BlitzingPlayers[p] == 1) outcome += " " + std::to_string(p);
    return outcome;
  }

  std::string KeyedOutcome() const {
    return std::to_string(s.calls.KeyedPlayer) + " " + std::string(DefensivePlayWord(s.calls.DefenseCall));
  }
};

TEST_F(DefensePicks, KeyedRunnerAsLikelyAsLookByLook) {
  struct Case {
    const char* name;
    int quarter, playKind, offenseYear, specialFormation, backs, carrierPlace;
    std::array<Runner, 6> runners;
  };
  const Case cases[] = {
      {"a run in the first quarter", 1, 1, 2004, 0, 2, 1,
       {{{"RB", 140, 600, 70, 6, 30},
         {"RB", 130, 500, 80, 3, 9},
         {"WR", 4, 30, 1, 0, 0},
         {"WR", 0, 0, 0, 0, 0},
         {"TE", 0, 0, 0, 0, 0},
         {"QB", 40, 150, 10, 1, 3}}}},
      {"a pass from the special formation in 1935", 3, 2, 1935, 1, 1, 2,
       {{{"RB", 120, 420, 60, 5, 20},
         {"RB", 180, 900, 90, 16, 220},
         {"WR", 90, 720, 30, 4, 40},
         {"RB-WR", 30, 100, 8, 0, 0},
         {"TE", 0, 0, 0, 0, 0},
         {"QB", 0, 0, 0, 0, 0}}}},
      {"a receiver who runs, in the second quarter", 2, 1, 2004, 0, 1, 3,
       {{{"RB", 140, 560, 70, 6, 20},
         {"QB-RB", 20, 60, 5, 0, 0},
         {"WR", 110, 900, 60, 9, 95},
         {"WR", 0, 0, 0, 0, 0},
         {"TE", 0, 0, 0, 0, 0},
         {"QB", 0, 0, 0, 0, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRunners(c.runners);
    s.situation.Quarter = c.quarter;
    s.situation.SpecialFormation = c.specialFormation;
    s.flow.RunningBackCount = c.backs;
    s.calls.PlayKind = c.playKind;
    s.calls.BallCarrier = Off(c.carrierPlace);
    s.calls.KeyedPlayer = 0;
    s.calls.DefenseCall = DefensivePlay::Key;
    // The runner keyed stays keyed after the looks, but for the load shared (step 15).
    s.teamSlots.CoachPrograms[2].KeyRunnerPct.fill(100);
    DefenseCallWork work;
    work.situationIndex = 9;
    work.offenseYear = c.offenseYear;
    const auto outcome = [&] { return KeyedOutcome(); };
    const Counts before = Draw([&] { earlier::EarlierChooseKeyedRunner(s, s.rng, work); }, 1, outcome);
    const Counts now = Draw([&] { ChooseKeyedRunner(s, s.rng, work); }, 1000001, outcome);
    EXPECT_GE(before.size(), 4u);  // the case reaches several endings
    test::ExpectSameDistribution(before, now, kDraws, "keyed runner");
  }
}

TEST_F(DefensePicks, DoubledReceiverAsLikelyAsLookByLook) {
  struct Case {
    const char* name;
    int quarter, down, toGo, playKind, offenseYear, carrierPlace;
    int backs;  // in the backfield: one may stay in to block
    std::array<Receiver, 6> receivers;
  };
  const Case cases[] = {
      {"a long pass in the first half", 2, 3, 10, 2, 2004, 3, 2,
       {{{"RB", 40, 300, 20, 2, 15},
         {"RB", 10, 60, 3, 0, 0},
         {"WR", 80, 1200, 40, 7, 110},
         {"WR", 45, 500, 25, 3, 30},
         {"TE", 30, 250, 10, 1, 8},
         {"QB", 0, 0, 0, 0, 0}}}},
      {"a run in the third quarter of 1935", 3, 1, 10, 1, 1935, 1, 2,
       {{{"RB", 20, 150, 10, 3, 20},
         {"RB", 5, 30, 2, 0, 0},
         {"WR", 35, 700, 18, 2, 40},
         {"WR", 12, 100, 6, 1, 9},
         {"TE-WR", 50, 600, 22, 0, 0},
         {"QB", 0, 0, 0, 0, 0}}}},
      {"overtime, the ball to a busy receiver", 5, 2, 15, 2, 2004, 4, 2,
       {{{"RB", 0, 0, 0, 0, 0},
         {"RB", 25, 180, 12, 4, 30},
         {"WR", 15, 160, 9, 1, 12},
         {"WR", 60, 900, 30, 9, 160},
         {"TE", 8, 70, 4, 0, 0},
         {"QB", 0, 0, 0, 0, 0}}}},
      {"one back, who mostly stays in", 4, 3, 8, 2, 2004, 3, 1,
       {{{"RB", 30, 240, 15, 3, 25},
         {"WR", 70, 1000, 35, 5, 70},
         {"WR", 90, 1300, 45, 6, 95},
         {"WR", 20, 200, 10, 1, 9},
         {"TE", 40, 380, 18, 2, 20},
         {"QB", 0, 0, 0, 0, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetReceivers(c.receivers);
    s.situation.Quarter = c.quarter;
    s.situation.Down = c.down;
    s.situation.YardsToGo = c.toGo;
    s.flow.RunningBackCount = c.backs;
    s.flow.WideReceiverCount = 2;
    s.calls.PlayKind = c.playKind;
    s.calls.BallCarrier = Off(c.carrierPlace);
    s.calls.CoverageType = Coverage::Man;
    s.calls.DefenseCall = DefensivePlay::Double;
    s.teamSlots.CoachPrograms[2].DoubleReceiverPct.fill(100);
    DefenseCallWork work;
    work.situationIndex = 9;
    work.offenseYear = c.offenseYear;
    const auto outcome = [&] { return DoubledOutcome(); };
    const Counts before = Draw([&] { earlier::EarlierChooseDoubledReceiver(s, s.rng, work); }, 1, outcome);
    const Counts now = Draw([&] { ChooseDoubledReceiver(s, s.rng, work); }, 1000001, outcome);
    EXPECT_GE(before.size(), 4u);  // the case reaches several endings
    test::ExpectSameDistribution(before, now, kDraws, "doubled receiver");
  }
}

// The doubled receiver's look keeps each receiver's chances from his real-life and season
// lines from play to play. Whatever the plays before read, a look must settle where one
// worked out afresh settles (in a thread of its own, which has kept nothing), for every
// draw: here along a game whose receivers' figures change between plays, and back.
TEST_F(DefensePicks, DoubledReceiverLookReadsTheFiguresOfThePlay) {
  struct Play {
    const char* name;
    std::array<Receiver, 6> receivers;
  };
  const Play plays[] = {
      {"the first play",
       {{{"RB", 40, 300, 20, 2, 15},
         {"RB", 15, 60, 3, 0, 0},
         {"WR", 80, 1200, 40, 7, 110},
         {"WR", 20, 400, 10, 3, 30},
         {"TE", 30, 250, 10, 1, 8},
         {"QB", 0, 0, 0, 0, 0}}}},
      {"a catch today",
       {{{"RB", 40, 300, 20, 2, 15},
         {"RB", 15, 60, 3, 0, 0},
         {"WR", 80, 1200, 40, 8, 125},
         {"WR", 20, 400, 10, 3, 30},
         {"TE", 30, 250, 10, 1, 8},
         {"QB", 0, 0, 0, 0, 0}}}},
      {"other real-life catches, yards or season catches",
       {{{"RB", 2, 300, 20, 2, 15},
         {"RB", 15, 300, 3, 0, 0},
         {"WR", 80, 1200, 75, 8, 125},
         {"WR", 20, 400, 60, 3, 30},
         {"TE", 30, 600, 70, 1, 8},
         {"QB", 0, 0, 0, 0, 0}}}},
      {"a tight end who plays wide, a receiver who does not",
       {{{"RB", 2, 300, 20, 2, 15},
         {"RB", 15, 300, 3, 0, 0},
         {"TE", 80, 1200, 75, 8, 125},
         {"WR", 20, 400, 60, 3, 30},
         {"WR", 30, 600, 70, 1, 8},
         {"QB", 0, 0, 0, 0, 0}}}},
      {"no catches at all, then many",
       {{{"RB", 0, 0, 0, 0, 0},
         {"RB", 60, 500, 45, 0, 0},
         {"TE", 0, 0, 0, 0, 0},
         {"WR", 20, 400, 60, 3, 30},
         {"WR", 30, 600, 70, 1, 8},
         {"QB", 0, 0, 0, 0, 0}}}},
      {"the first play again",
       {{{"RB", 40, 300, 20, 2, 15},
         {"RB", 15, 60, 3, 0, 0},
         {"WR", 80, 1200, 40, 7, 110},
         {"WR", 20, 400, 10, 3, 30},
         {"TE", 30, 250, 10, 1, 8},
         {"QB", 0, 0, 0, 0, 0}}}},
  };
  s.situation.Quarter = 2;
  s.situation.Down = 3;
  s.situation.YardsToGo = 12;
  s.calls.PlayKind = 2;
  s.calls.BallCarrier = Off(3);
  DefenseCallWork work;
  work.offenseYear = 2004;
  // Where the look settles for each of many draws.
  const auto settled = [&](Random& rng) {
    std::vector<int> looks;
    for (int i = 0; i < 4000; ++i) {
      rng.ScriptValue((i + 0.5) / 4000);
      looks.push_back(DrawDoubledReceiverLooks(s, rng, work));
    }
    return looks;
  };
  for (const Play& play : plays) {
    SCOPED_TRACE(play.name);
    SetReceivers(play.receivers);
    const std::vector<int> kept = settled(s.rng);
    std::vector<int> afresh;
    std::thread([&] {
      Random rng(1);
      afresh = settled(rng);
    }).join();
    EXPECT_EQ(kept, afresh);
  }
}

// The blitz passes over places 4..11 until enough marks are made; a marked player can be
// marked again, and the passes may run out.
TEST_F(DefensePicks, BlitzersAsLikelyAsPassByPass) {
  struct Case {
    const char* name;
    int defenseYear;
    int blitzers;                        // the program's 100 % blitz (1, 2 or 3)
    std::array<const char*, 8> positions;  // places 4..11
    std::array<int, 8> passRush;
    int draws;
  };
  const Case cases[] = {
      {"linebackers and backs", 2004, 3, {"DT", "LB", "OLB", "ILB", "CB", "CB", "S", "DE-LB"}, {0, 0, 2, 5, 0, 4, 9, 1},
       kDraws},
      {"one blitzer wanted in 1935", 1935, 1, {"DE", "LB", "LB-S", "DB", "CB", "DT", "S", "DL"}, {0, 3, 1, 0, 2, 0, 6, 0},
       kDraws},
      {"two from whoever is there", 2004, 2, {"DE", "K", "DT", "OLB", "CB", "DT", "QB", "DL"}, {0, 0, 0, 1, 10, 0, 0, 0},
       kDraws},
      // A lone corner who never rushes: the passes run out before three marks more often
      // than not.
      {"a lone corner", 2004, 3, {"DE", "DT", "DT", "DE", "CB", "DL", "DL", "DE"}, {0, 0, 0, 0, 0, 0, 0, 0}, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int place = 4; place <= kLineupPlaces; ++place) {
      PlayerRecord& player = Player(2, Def(place));
      player.DefensePosition = c.positions[place - 4];
      player.PassRush = static_cast<Byte>(c.passRush[place - 4]);
    }
    ReadCodes();
    CoachProgramRecord& program = s.teamSlots.CoachPrograms[2];
    program.Blitz1Pct.fill(c.blitzers == 1 ? 100 : 0);
    program.Blitz2Pct.fill(c.blitzers == 2 ? 100 : 0);
    program.Blitz3Pct.fill(c.blitzers == 3 ? 100 : 0);
    s.calls.DefenseCall = DefensivePlay::Basic;
    s.calls.BlitzerCount = 0;
    s.calls.BlitzingPlayers.fill(0);
    DefenseCallWork work;
    work.situationIndex = 9;
    work.defenseYear = c.defenseYear;
    const auto outcome = [&] { return BlitzOutcome(); };
    const Counts before = Draw([&] { earlier::EarlierChooseBlitzers(s, s.rng, work); }, 1, outcome, c.draws);
    const Counts now = Draw([&] { ChooseBlitzers(s, s.rng, work); }, 1000001, outcome, c.draws);
    EXPECT_GE(before.size(), 3u);  // the case reaches several endings
    test::ExpectSameDistribution(before, now, c.draws, "blitzers");
  }
}

// A loop whose looks mostly name nobody runs out of looks now and then: the one draw
// gives up as often as the loop would, and else ends in proportion to the endings'
// chances.
TEST(SelectionOdds, ALoopThatRunsOutOfLooks) {
  coach::LookEndings endings;
  endings.Add(0, 0.997);
  endings.Add(7, 0.002);
  endings.Add(earlier::kGaveUp, 0.0005);
  endings.Add(7, 0.0005);
  const int looks = 500;
  const double runsOut = std::pow(0.997, looks);
  const std::map<int, double> exact = {{7, 0.0025 / 0.003 * (1 - runsOut)},
                                       {earlier::kGaveUp, 0.0005 / 0.003 * (1 - runsOut) + runsOut}};
  EXPECT_NEAR(endings.ChanceOf(7), 0.0025, 1e-15);

  // The loop look by look, and the one draw.
  Random rng(5);
  const int draws = 20000;
  std::map<int, int> loop, once;
  for (int draw = 0; draw < draws; ++draw) {
    int value = earlier::kGaveUp;
    for (int look = 1; look <= looks; ++look) {
      const double u = rng.Uniform();
      if (u < 0.997) continue;
      value = u < 0.997 + 0.0025 ? 7 : earlier::kGaveUp;
      break;
    }
    ++loop[value];
    ++once[endings.DrawSettled(rng, looks, earlier::kGaveUp)];
  }
  for (const auto& [value, chance] : exact) {
    const double error = std::sqrt(chance * (1 - chance) / draws);
    EXPECT_NEAR(loop[value] / static_cast<double>(draws), chance, 4.5 * error) << value;
    EXPECT_NEAR(once[value] / static_cast<double>(draws), chance, 4.5 * error) << value;
  }

  // Where the draw falls: below the chance of running out it gives up, above it the
  // endings follow in their order.
  rng.Script({runsOut * (1 - 1e-9), runsOut * (1 + 1e-9), 0.9999999});
  EXPECT_EQ(endings.DrawSettled(rng, looks, earlier::kGaveUp), earlier::kGaveUp);
  EXPECT_EQ(endings.DrawSettled(rng, looks, earlier::kGaveUp), 7);
  EXPECT_EQ(endings.DrawSettled(rng, looks, earlier::kGaveUp), 7);

  // Looks that always name nobody give up at once, without a draw.
  coach::LookEndings nowhere;
  nowhere.Add(0, 1);
  const std::uint64_t drawn = rng.DrawCount();
  EXPECT_EQ(nowhere.DrawSettled(rng, looks, earlier::kGaveUp), earlier::kGaveUp);
  EXPECT_EQ(rng.DrawCount(), drawn);
}

// A whole bound gives the very chance the same bound as a real number gives, bit for bit:
// bounds below, at and above the draw's range, adds that move them past it, and the
// empty draw of n < 1.
TEST(SelectionOdds, AWholeBoundGivesTheChanceOfTheSameRealBound) {
  for (int n : {-1, 0, 1, 2, 3, 5, 10, 33, 100, 480})
    for (int add : {-20, 0, 1, 3, 15, 100})
      for (int x = -30; x <= 700; ++x) {
        const double real = coach::ChanceBelow(n, add, static_cast<double>(x));
        const double whole = coach::ChanceBelow(n, add, x);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(whole), std::bit_cast<std::uint64_t>(real))
            << "n " << n << " add " << add << " x " << x;
      }
}

}  // namespace
}  // namespace tolvane
