// The computer coach's pass call draws a rule's number only while the situation leaves
// the rule open. The earlier way of drawing the whole pass call (depth, overrides, passer,
// target and options) is kept here as the reference: on situations that reach its rules,
// both are drawn many times and every call comes out equally often.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "core/coach/call_support.hpp"
#include "core/coach/pass_calls.hpp"
#include "core/coach/usage.hpp"
#include "core/data/numbers.hpp"
#include "support/coach_game.hpp"
#include "support/draw_comparison.hpp"

namespace tolvane {
namespace {

using coach::All;
using coach::Any;
using coach::LineOf;
using coach::PlayerOf;

void EarlierChoosePassTarget(Game& state, Random& rng, const OffenseCallWork& work);

// The pass call as it was drawn before: every rule's number drawn whatever the situation.

// Depths of the pass plays in the coach program's weights.
enum PassDepth { kScreen = 3, kShort = 4, kMedium = 5, kLong = 6, kBomb = 7 };

class EarlierPassCall {
 public:
  EarlierPassCall(Game& state, Random& rng, OffenseCallWork& work)
      : state_(state), rng_(rng), sit_(state.situation), calls_(state.calls), work_(work),
        program_(state.teamSlots.CoachPrograms[state.situation.OffenseSlot]) {}

  void Run();

 private:
  int rnd(long n) { return static_cast<int>(rng_.RandomNumber(n)); }
  void Call(OffenseCall word, Route route) {
    calls_.PlayCall = word;
    calls_.PassRoute = route;
  }
  void CallFromTable(OffenseCall word, RouteTable table) { Call(word, RouteFromTable(table, rnd(10))); }
  bool Is(OffenseCall word) const { return calls_.PlayCall == word; }

  int DrawDepth();
  void CallDepth(int depth);
  void Overrides();
  void ChoosePasser();
  void SetOptions();

  Game& state_;
  Random& rng_;
  Situation& sit_;
  Calls& calls_;
  OffenseCallWork& work_;
  const CoachProgramRecord& program_;
};

int EarlierPassCall::DrawDepth() {
  const int s = work_.situationIndex;
  double total = 0;
  for (int play = kScreen; play <= kBomb; ++play) total += program_.OffensePlayWeights[play * 45 + s];
  const int x = rnd(static_cast<long>(RoundHalfEven(total)));
  double sum = 0;
  for (int play = kScreen; play <= kBomb; ++play) {
    sum += program_.OffensePlayWeights[play * 45 + s];
    if (sum >= x) return play;
  }
  return kBomb;  // no weights at all
}

void EarlierPassCall::CallDepth(int depth) {
  const int toGoal = sit_.YardsToGoal;
  switch (depth) {
    case kBomb:
      Call(OffenseCall::Bomb, rnd(2) == 1 ? Route::Fly : Route::Post);
      if (toGoal < 30) Call(OffenseCall::Medium, Route::Hitch);
      break;
    case kLong:
      CallFromTable(OffenseCall::Long, RouteTable::Long);
      if (rnd(100) <= program_.TrickPlayPct) calls_.PlayCall = OffenseCall::FleaFlicker;
      if (toGoal < 20) Call(OffenseCall::Medium, Route::Hitch);
      break;
    case kMedium:
      CallFromTable(OffenseCall::Medium, RouteTable::Medium);
      if (All({toGoal < rnd(20), rnd(10) == 1})) calls_.PassRoute = Route::Fade;
      if (All({rnd(10) == 1, rnd(100) <= program_.TrickPlayPct})) calls_.PlayCall = OffenseCall::HookAndLadder;
      if (All({sit_.Down == 4, sit_.YardsToGo >= rnd(3) + 10})) calls_.PlayCall = OffenseCall::Long;
      break;
    case kShort: {
      Route route = RouteFromTable(RouteTable::Short, rnd(10));
      if (route == Route::Flat && toGoal < 10) route = Route::Out;
      Call(OffenseCall::Short, route);
      if (All({rnd(2) == 1, rnd(100) <= program_.TrickPlayPct})) calls_.PlayCall = OffenseCall::Shovel;
      if (All({sit_.Down == 4, sit_.YardsToGo >= rnd(3) + 10})) Call(OffenseCall::Long, Route::Hitch);
      break;
    }
    default:  // screen
      Call(OffenseCall::Screen, Route::None);
      if (toGoal < rnd(10) + 20) Call(OffenseCall::Medium, Route::Hitch);
      if (toGoal > rnd(5) + 90) Call(OffenseCall::Medium, Route::Hitch);
      if (All({sit_.Down == 4, sit_.YardsToGo >= rnd(3) + 10})) Call(OffenseCall::Long, Route::Hitch);
      break;
  }
}

void EarlierPassCall::Overrides() {
  const int m = sit_.ScoreMargin;
  const int absMargin = std::abs(m);
  const int gameLeft = sit_.GameSecondsLeft;
  const int halfLeft = state_.flow.HalfSecondsLeft;
  const int toGoal = sit_.YardsToGoal;
  const int toGo = sit_.YardsToGo;
  const int down = sit_.Down;
  const int quarter = sit_.Quarter;
  const int timeouts = sit_.TimeoutsLeft[sit_.OffenseSlot];

  // 1. Routes to the sideline when the clock matters.
  if (Is(OffenseCall::Short) || Is(OffenseCall::Medium) || Is(OffenseCall::Long)) {
    Route& route = calls_.PassRoute;
    if (All({m < 0, gameLeft < 180, rnd(4) == 1})) route = Route::Out;
    if (All({m < 0, timeouts == 0, gameLeft < rnd(30) + 30})) route = Route::Out;
    if (All({halfLeft < 120, rnd(3) == 1, toGoal < rnd(20) + 60, rnd(2) == 1})) route = Route::Out;
    if (All({toGoal < 60, timeouts < rnd(3), halfLeft < 120, rnd(2) == 1})) route = Route::Out;
    if (All({toGoal < 60, timeouts == 0, halfLeft < 90, rnd(2) == 1})) route = Route::Out;
    if (All({toGoal < 60, timeouts == 0, halfLeft < 45, rnd(2) == 1})) route = Route::Out;
    // A leading team stays in bounds.
    if (route == Route::Out &&
        Any({All({rnd(30) < m, quarter == 4}), All({m > 0, gameLeft < rnd(300) + 300})}))
      route = rnd(2) == 1 ? Route::Hitch : Route::Slant;
  }
  // 2. The end of the first half.
  if (quarter == 2 && sit_.QuarterClock < 15 && toGoal >= 31 && toGoal <= 59) Call(OffenseCall::Bomb, Route::Post);
  if (quarter == 2 && sit_.QuarterClock < 10 && toGoal >= 21 && toGoal <= 49) {
    Call(OffenseCall::Long, rnd(2) == 1 ? Route::Out : Route::Slant);
    if (toGoal > rnd(10) + 25) Call(OffenseCall::Bomb, Route::Post);
  }
  // 3. The last seconds, behind by more than a field goal.
  if (gameLeft < 10 && m < -3 && toGoal > 30) {
    Call(OffenseCall::Long, Route::Out);
    if (rnd(2) == 1) Call(OffenseCall::Bomb, rnd(2) == 1 ? Route::Post : Route::Fly);
  }
  // 4. Fewer long passes.
  if (Any({All({Is(OffenseCall::Long), rnd(10) == 1}), All({toGo < rnd(7), rnd(3) == 1, quarter < 4,
                                                            Is(OffenseCall::Long)})})) {
    if (rnd(100) <= 15) CallFromTable(OffenseCall::Short, RouteTable::Short);
    if (m < 0 && timeouts == 0 && gameLeft < 120) calls_.PassRoute = Route::Out;
  }
  // 5. Depth against distance.
  if (All({Is(OffenseCall::Screen) || Is(OffenseCall::Short), rnd(2) == 1,
           down * toGo > 20})) CallFromTable(OffenseCall::Medium, RouteTable::Medium);
  if (All({Is(OffenseCall::Long) || Is(OffenseCall::Bomb), rnd(2) == 1, down > 2, toGo <= rnd(2) + 9}))
    CallFromTable(OffenseCall::Medium, RouteTable::Medium);
  // 6. Long yardage.
  if (rnd(4) == 1) {
    const bool longYardage =
        Any({All({m < -14, rnd(30) < absMargin, gameLeft < rnd(480)}), All({m < -7, gameLeft < rnd(200)}),
             m < 0 && gameLeft < 60 && toGoal > 60, down > 2 && toGo > 13 && quarter < 4,
             m < -7 && toGo > 15 && down > 2 && quarter > 2, All({down > 2, toGo > rnd(5) + 15, m > 0}),
             toGoal < 90 && toGo > 15 && down > 2 && m < 9});
    if (longYardage && toGoal >= 20) CallFromTable(OffenseCall::Long, RouteTable::LongYardage);
  }
  // 7. Killing the clock.
  if (Any({All({rnd(3) == 1, m > 14, rnd(30) < absMargin, gameLeft < rnd(240)}),
           All({rnd(3) == 1, m > 7, gameLeft < rnd(120)})}))
    CallFromTable(OffenseCall::Short, RouteTable::ClockKilling);
  // 8. Behind at the end.
  if (m < 0 && gameLeft < 60 && timeouts == 0 && toGoal > 50) calls_.PlayCall = OffenseCall::Long;
  if (m < 0 && gameLeft < 30 && toGoal > 40) Call(OffenseCall::Bomb, rnd(2) == 1 ? Route::Post : Route::Fly);
}

void EarlierPassCall::ChoosePasser() {
  const int off = sit_.OffenseSlot;
  calls_.Passer = OffensePlayerAt(state_, 6);
  if (work_.seasonYear <= 1940) return;
  for (int place = 1; place <= 5; ++place) {
    const int p = OffensePlayerAt(state_, place);
    if (p == 0) continue;
    const int level = state_.teamSlots.PassingUsagePenalties(off, p);
    if (All({rnd(3) == 1, level == 0, rnd(100) < LineOf(state_, StatKind::RealLife, off, p).PassAttempts})) {
      calls_.PlayCall = OffenseCall::RbPass;
      calls_.Passer = p;
      return;
    }
  }
}

void EarlierPassCall::SetOptions() {
  if (program_.ShotgunPct >= rnd(100) + 1) calls_.ShotgunOption = true;
  if (All({sit_.YardsToGo < rnd(4), program_.PlayFakePct >= rnd(100)})) calls_.PlayFakeOption = true;
  if (All({sit_.YardsToGo < rnd(3), rnd(10) == 1})) calls_.PlayFakeOption = true;
  if (calls_.ShotgunOption || Is(OffenseCall::FleaFlicker)) calls_.PlayFakeOption = false;
}

void EarlierPassCall::Run() {
  CallDepth(DrawDepth());
  Overrides();
  ChoosePasser();
  EarlierChoosePassTarget(state_, rng_, work_);
  SetOptions();
}

// Rule 10 of the target's weight written plainly, by the depth of the call: both ways of
// choosing the target below weigh it so.
template <class Draw>
double PlainDepthRule(OffenseCall call, bool back, double gain, double w, const Draw& rnd) {
  if (call == OffenseCall::Screen) {
    if (!back) {
      w *= 0.25;
      if (gain > rnd(10) + 10) w *= 0.1;
    }
  } else if (call == OffenseCall::Short) {
    if (Any({gain > rnd(10) + 10, gain < rnd(6) + 3})) w *= 0.5;
  } else if (call == OffenseCall::Long || call == OffenseCall::Bomb) {
    const double floor = call == OffenseCall::Long ? 9 : 10;
    const int d5 = rnd(4), d6 = rnd(4);
    if (gain < floor)
      w *= 0.05;
    else if (gain < d5 + 9)
      w *= 0.5;
    else if (gain > d6 + 9)
      w *= 3;
    if (back) w *= call == OffenseCall::Long ? 0.75 : 0.5;
  } else {
    if (gain < rnd(5) + 7) w *= 0.25;
    if (back) w *= 0.75;
  }
  return w;
}

void EarlierChoosePassTarget(Game& state, Random& rng, const OffenseCallWork& work) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  const SlotState& ts = state.teamSlots;
  const int off = sit.OffenseSlot;
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };
  const bool exhibition = state.switches.GameType == GameKind::Exhibition;
  const OffenseCall& call = calls.PlayCall;

  Arr<double, 1, 5> weight;
  Arr<int, 1, 5> player;
  for (int place = 1; place <= 5; ++place) {
    weight[place] = 0;
    const int p = OffensePlayerAt(state, place);
    player[place] = p;
    if (p == 0) continue;
    const PlayerRecord& record = PlayerOf(state, off, p);
    const StatLineRecord& real = LineOf(state, StatKind::RealLife, off, p);
    const StatLineRecord& league = LineOf(state, StatKind::Season, off, p);
    const StatLineRecord& game = LineOf(state, StatKind::Game, off, p);
    const int penalty = ts.ReceivingUsagePenalties(off, p);
    double w = 0;
    // 1. The catches of his real season not yet used.
    w = ts.SeasonLengthRatios[off] * real.Receptions - league.Receptions - game.Receptions;
    if (w < 0.1 * real.Receptions) w = 0.1 * real.Receptions;
    if (exhibition) w = real.Receptions;
    // 2. Over-used this season.
    if (penalty >= 1) w *= 0.05;
    if (penalty >= 2) w *= 0.05;
    if (penalty >= 3) w *= 0.05;
    // 3. Not a starter of the base platoons: a specialist who comes in to catch.
    if (record.OffenseSlots[1] == 0) w *= 2;
    if (record.OffenseSlots[3] == 0) w *= 2;
    // 4.
    if (real.Receptions > rnd(50) + 100) w *= 1.5;
    // 5. Already busy this game.
    const double a1 = static_cast<double>(real.Receptions) / (real.Games + 1);
    if (game.Receptions > a1) w *= 0.25;
    if ((sit.Quarter == 1 || sit.Quarter == 2) && game.Receptions > 0.5 * a1) w *= 0.25;
    if (sit.Quarter == 3 && game.Receptions > 0.75 * a1) w *= 0.25;
    // 6.
    const bool back = coach::CallPosition(OffenseCode(state, off, p), place) == coach::Codes({"RB"});
    if (back && work.seasonYear > 1956) w *= 0.4;
    // 7. Nobody throws to himself.
    if (p == calls.Passer) {
      weight[place] = 0;
      continue;
    }
    if (w < 0) w = 0;
    // 8.
    w *= UsageFactor(record.ReceivingUsage);
    // 9. Every real receiver keeps a little weight.
    if (real.Receptions > 1) {
      if (penalty > 0) w = 1;
      const int d1 = rnd(30), d2 = rnd(30), d3 = rnd(30), d4 = rnd(20);
      int e = 4;
      if (real.Receptions > d1 + 120)
        e = 12;
      else if (real.Receptions > d2 + 90)
        e = 10;
      else if (real.Receptions > d3 + 60)
        e = 6;
      else if (real.Receptions < d4)
        e = 2;
      if (game.Receptions > rnd(5) + e) w = 1;  // his share of this game is used up
      if (!exhibition && league.Receptions > real.Receptions) w = 1;
      if (!exhibition) {
        // A line with catches but no games counts as one game.
        const double realPace = static_cast<double>(real.Receptions) / std::max<int>(real.Games, 1);
        const double leaguePace = static_cast<double>(league.Receptions + game.Receptions) / (league.Games + 1);
        if (All({rnd(5) + 3 < ts.SlotGamesPlayed[off], leaguePace > realPace})) w *= 0.1;
      }
      if (w < 1) w = 1;
    }
    // 10. By the depth of the call.
    const double gain = real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 7.0;
    w = PlainDepthRule(call, back, gain, w, rnd);
    weight[place] = w;
  }

  DrawPassTarget(state, rng, work.seasonYear, weight, player);
}

void EarlierCallPass(Game& state, Random& rng, OffenseCallWork& work) {
  EarlierPassCall pass(state, rng, work);
  pass.Run();
}

struct PassCase {
  const char* what;
  int quarter, clock, down, toGo, toGoal, margin;
  int timeouts;
};

// The pass target's rules written plainly, each factor applied where its rule holds: the
// play caller picks the factors without branching on them, and must come to the same
// target with the same numbers drawn.
void PlainRulesChoosePassTarget(Game& state, Random& rng, const OffenseCallWork& work, const OffensePlaces& places) {
  const Situation& sit = state.situation;
  Calls& calls = state.calls;
  const SlotState& ts = state.teamSlots;
  const int off = sit.OffenseSlot;
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };
  const bool exhibition = state.switches.GameType == GameKind::Exhibition;
  const OffenseCall& call = calls.PlayCall;

  const double seasonRatio = off >= 1 && off <= kSlots ? ts.SeasonLengthRatios[off] : 0;
  const int gamesPlayed = off >= 1 && off <= kSlots ? ts.SlotGamesPlayed[off] : 0;
  const int quarter = sit.Quarter;
  Arr<double, 1, 5> weight;
  Arr<int, 1, 5> player;
  for (int place = 1; place <= 5; ++place) {
    weight[place] = 0;
    const OffensePlace& at = places[place];
    const int p = at.player;
    player[place] = p;
    if (p == 0) continue;
    // A player at a place is one of the slot's: his records are read straight.
    const PlayerRecord& record = ts.Players(off, p);
    const auto [realCatches, realGames, realYards, leagueCatches, leagueGames, gameCatches, penalty] =
        ReadPassTargetFigures(ts, off, p);
    double w = 0;
    // 1. The catches of his real season not yet used.
    w = seasonRatio * realCatches - leagueCatches - gameCatches;
    if (w < 0.1 * realCatches) w = 0.1 * realCatches;
    if (exhibition) w = realCatches;
    // 2. Over-used this season.
    if (penalty >= 1) w *= 0.05;
    if (penalty >= 2) w *= 0.05;
    if (penalty >= 3) w *= 0.05;
    // 3. Not a starter of the base platoons: a specialist who comes in to catch.
    if (record.OffenseSlots[1] == 0) w *= 2;
    if (record.OffenseSlots[3] == 0) w *= 2;
    // 4.
    if (DrawAtMost(rng, 50, realCatches - 101)) w *= 1.5;
    // 5. Already busy this game.
    const double a1 = static_cast<double>(realCatches) / (realGames + 1);
    if (gameCatches > a1) w *= 0.25;
    if ((quarter == 1 || quarter == 2) && gameCatches > 0.5 * a1) w *= 0.25;
    if (quarter == 3 && gameCatches > 0.75 * a1) w *= 0.25;
    // 6.
    const bool back = at.position == coach::Codes({"RB"});
    if (back && work.seasonYear > 1956) w *= 0.4;
    // 7. Nobody throws to himself.
    if (p == calls.Passer) {
      weight[place] = 0;
      continue;
    }
    if (w < 0) w = 0;
    // 8.
    w *= UsageFactor(record.ReceivingUsage);
    // 9. Every real receiver keeps a little weight.
    if (realCatches > 1) {
      if (penalty > 0) w = 1;
      const int receptions = realCatches;
      int e = 4;
      if (DrawAtMost(rng, 30, receptions - 121))
        e = 12;
      else if (DrawAtMost(rng, 30, receptions - 91))
        e = 10;
      else if (DrawAtMost(rng, 30, receptions - 61))
        e = 6;
      else if (DrawAtLeast(rng, 20, receptions + 1))
        e = 2;
      if (DrawAtMost(rng, 5, gameCatches - e - 1)) w = 1;  // his share of this game is used up
      if (!exhibition && leagueCatches > realCatches) w = 1;
      // Before the team's fifth game the rule draws no number: the paces are not worked out.
      if (!exhibition && gamesPlayed > 4) {
        // A line with catches but no games counts as one game.
        const double realPace = static_cast<double>(realCatches) / std::max<int>(realGames, 1);
        const double leaguePace = static_cast<double>(leagueCatches + gameCatches) / (leagueGames + 1);
        if (leaguePace > realPace && DrawAtMost(rng, 5, gamesPlayed - 4)) w *= 0.1;
      }
      if (w < 1) w = 1;
    }
    // 10. By the depth of the call.
    const double gain = realCatches > 0 ? static_cast<double>(realYards) / realCatches : 7.0;
    w = PlainDepthRule(call, back, gain, w, rnd);
    weight[place] = w;
  }

  DrawPassTarget(state, rng, work.seasonYear, weight, player);
}

class PassCallDraws : public ::testing::Test, public test::CoachCallGame {
 protected:
  void SetUp() override {
    Load(test::SampleRoster(1), test::SampleRoster(2));
    CoachProgramRecord& program = s.teamSlots.CoachPrograms[1];
    // Small shares, so that a share drawn one in a hundred off shows.
    program.TrickPlayPct = 3;
    program.ShotgunPct = 2;
    program.PlayFakePct = 4;
    s.teamSlots.SlotGamesPlayed[1] = 7;
    // Receivers whose real-life catches lie around every bound the target rules draw
    // against, some ahead of their pace this season and busy this game; a back who throws.
    const int catches[] = {0, 130, 100, 70, 12, 45, 0};
    const int caughtToday[] = {0, 14, 12, 9, 5, 6, 0};
    for (int place = 1; place <= 6; ++place) {
      const int p = OffensePlayer(place);
      if (p == 0) continue;
      StatLineRecord& real = s.teamSlots.PlayerStats(StatKind::RealLife, 1, p);
      StatLineRecord& season = s.teamSlots.PlayerStats(StatKind::Season, 1, p);
      StatLineRecord& game = s.teamSlots.PlayerStats(StatKind::Game, 1, p);
      if (place <= 5) {
        real.Receptions = static_cast<Byte>(catches[place]);
        real.ReceivingYards = static_cast<Integer>(catches[place] * (6 + 2 * place));
        real.Games = 16;
        season.Games = 6;
        season.Receptions = static_cast<Byte>(catches[place] / (place % 2 == 0 ? 2 : 3));
        game.Receptions = static_cast<Byte>(caughtToday[place]);
      }
      if (place == 1) real.PassAttempts = 30;
    }
  }

  void Situation(const PassCase& c) {
    Ball(c.quarter, c.clock, c.down, c.toGo, c.toGoal, c.margin);
    // The clock values the play caller sets before it calls the pass.
    s.situation.ScoreMargin = c.margin;
    s.situation.GameSecondsLeft = c.quarter >= 4 ? c.clock : 901;
    s.flow.HalfSecondsLeft = c.quarter == 2 ? c.clock : 901;
    s.situation.TimeoutsLeft[1] = c.timeouts;
  }

  // The call as one number: play, route, passer, target and the two options.
  long long CallMade() const {
    const Calls& k = s.calls;
    long long key = static_cast<long long>(k.PlayCall);
    key = key * 64 + static_cast<long long>(k.PassRoute);
    key = key * 128 + k.Passer;
    key = key * 128 + k.BallCarrier;
    key = key * 2 + (k.ShotgunOption ? 1 : 0);
    return key * 2 + (k.PlayFakeOption ? 1 : 0);
  }
};

TEST_F(PassCallDraws, EveryCallComesAsOftenAsTheEarlierWayOfDrawingGaveIt) {
  const PassCase cases[] = {
      {"first and ten at the own 25", 1, 800, 1, 10, 75, 0, 3},
      {"the last seconds of the half at the 30", 2, 8, 1, 10, 30, 0, 1},
      {"the end of the half, timeouts gone", 2, 100, 2, 6, 55, 0, 0},
      {"behind late without timeouts", 4, 100, 2, 8, 55, -10, 0},
      {"far behind in the fourth", 4, 400, 3, 9, 70, -20, 2},
      {"ahead in the fourth", 4, 500, 2, 7, 60, 17, 2},
      {"killing the clock", 4, 200, 1, 10, 60, 10, 2},
      {"fourth and long, ahead", 3, 600, 4, 18, 50, 3, 3},
      {"third and long in the third", 3, 600, 3, 16, 85, -9, 3},
      {"third and long late, ahead, backed up", 4, 600, 3, 18, 95, 3, 3},
      {"near the goal", 1, 600, 2, 8, 8, 0, 3},
      {"at the 25", 1, 600, 2, 8, 25, 0, 3},
      {"backed up", 1, 600, 1, 10, 93, 0, 3},
      {"third and one", 2, 600, 3, 1, 45, 0, 3},
  };
  const int trials = 100000;
  for (const PassCase& c : cases) {
    Situation(c);
    OffenseCallWork work;
    work.seasonYear = coach::SeasonYear(s, 1);
    SetOffenseSituationClasses(s, work);
    auto call = [&](void (*pass)(Game&, Random&, OffenseCallWork&)) {
      return [&, pass](Random& rng) {
        ClearOffense();
        pass(s, rng, work);
        return CallMade();
      };
    };
    std::uint64_t earlierNumbers = 0, newNumbers = 0;
    const auto earlier = test::DrawnOutcomes(call(EarlierCallPass), 11, trials, earlierNumbers);
    const auto now = test::DrawnOutcomes(call(CallPass), 29, trials, newNumbers);
    EXPECT_GT(earlier.size(), 1u) << c.what << ": the case should leave the call to chance";
    test::ExpectSameDistribution(earlier, now, trials, c.what);
    // Each part of the call alone, where a small change of one rule's chance shows best.
    const char* parts[] = {"play fake", "shotgun", "target", "passer", "route", "play"};
    const long long sizes[] = {2, 2, 128, 128, 64, 1 << 20};
    long long below = 1;
    for (int part = 0; part < 6; ++part) {
      const auto earlierPart = test::PartOf(earlier, below, sizes[part]);
      test::ExpectSameDistribution(earlierPart, test::PartOf(now, below, sizes[part]), trials,
                                   std::string(c.what) + ", " + parts[part]);
      below *= sizes[part];
    }
    EXPECT_LT(newNumbers, earlierNumbers) << c.what;
  }
}

// The pace rule of the target draws its number only from the team's fifth game on: before
// it and from it on, every receiver is the target as often as the earlier way made him.
TEST_F(PassCallDraws, TheTargetComesAsOftenAsTheEarlierWayGaveItBeforeAndFromTheFifthGame) {
  Situation(PassCase{"first and ten at the own 25", 1, 800, 1, 10, 75, 0, 3});
  OffenseCallWork work;
  work.seasonYear = coach::SeasonYear(s, 1);
  const int trials = 60000;
  for (const int games : {0, 3, 4, 5, 6, 12}) {
    s.teamSlots.SlotGamesPlayed[1] = games;
    for (const OffenseCall depth : {OffenseCall::Short, OffenseCall::Medium}) {
      auto target = [&](void (*choose)(Game&, Random&, const OffenseCallWork&)) {
        return [&, choose](Random& rng) -> long long {
          ClearOffense();
          s.calls.PlayCall = depth;
          s.calls.Passer = OffensePlayer(6);
          choose(s, rng, work);
          return s.calls.BallCarrier;
        };
      };
      std::uint64_t earlierNumbers = 0, newNumbers = 0;
      const auto earlier = test::DrawnOutcomes(target(EarlierChoosePassTarget), 11, trials, earlierNumbers);
      const auto now = test::DrawnOutcomes(target(ChoosePassTarget), 29, trials, newNumbers);
      EXPECT_GT(earlier.size(), 2u) << games << " games: the target should be left to chance";
      test::ExpectSameDistribution(earlier, now, trials, std::to_string(games) + " games played");
    }
  }
}

// Over receivers whose figures, usage and places vary widely, calls of every depth, both
// halves, exhibitions and league games, and passers at any place: the target is the one
// the plain rules give, with the very same numbers drawn.
TEST_F(PassCallDraws, TheTargetIsTheOneThePlainRulesGiveWithTheSameDraws) {
  Situation(PassCase{"first and ten at the own 25", 1, 800, 1, 10, 75, 0, 3});
  Random figures(97);
  auto any = [&](long lowest, long highest) { return lowest - 1 + figures.RandomNumber(highest - lowest + 1); };
  const OffenseCall depths[] = {OffenseCall::Screen, OffenseCall::Short, OffenseCall::Medium, OffenseCall::Long,
                                OffenseCall::Bomb};
  for (int trial = 0; trial < 20000; ++trial) {
    SlotState& ts = s.teamSlots;
    for (int place = 1; place <= 6; ++place) {
      const int p = OffensePlayer(place);
      if (p == 0) continue;
      StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, 1, p);
      StatLineRecord& season = ts.PlayerStats(StatKind::Season, 1, p);
      StatLineRecord& game = ts.PlayerStats(StatKind::Game, 1, p);
      real.Receptions = static_cast<Byte>(any(0, 1) == 1 ? any(0, 8) : any(0, 160));
      real.Games = static_cast<Byte>(any(0, 17));
      real.ReceivingYards = static_cast<Integer>(any(0, 2200));
      season.Receptions = static_cast<Byte>(any(0, 130));
      season.Games = static_cast<Byte>(any(0, 16));
      game.Receptions = static_cast<Byte>(any(0, 16));
      ts.ReceivingUsagePenalties(1, p) = static_cast<Byte>(any(0, 3) == 3 ? any(1, 3) : 0);
      PlayerRecord& record = ts.Players(1, p);
      record.OffenseSlots[1] = static_cast<Byte>(any(0, 1) * place);
      record.OffenseSlots[3] = static_cast<Byte>(any(0, 1) * place);
      record.ReceivingUsage = static_cast<Byte>(any(0, 9));
    }
    s.situation.Quarter = static_cast<int>(any(1, 5));
    s.switches.GameType = any(1, 8) == 1 ? GameKind::Exhibition : GameKind::League;
    ts.SlotGamesPlayed[1] = static_cast<int>(any(0, 16));
    ts.SeasonLengthRatios[1] = 0.25 * static_cast<double>(any(1, 6));
    OffenseCallWork work;
    work.seasonYear = static_cast<int>(any(1930, 2010));
    const OffensePlaces places = ReadOffensePlaces(s);
    const OffenseCall depth = depths[any(1, 5) - 1];
    const int passer = OffensePlayer(static_cast<int>(any(1, 6)));
    auto target = [&](auto choose, Random& rng) {
      ClearOffense();
      s.calls.PlayCall = depth;
      s.calls.Passer = passer;
      choose(s, rng, work, places);
      return s.calls.BallCarrier;
    };
    Random plainRng(1000 + trial), rng(1000 + trial);
    const int plain = target(PlainRulesChoosePassTarget, plainRng);
    const int chosen = target(
        [](Game& state, Random& r, const OffenseCallWork& w, const OffensePlaces& at) { ChoosePassTarget(state, r, w, at); },
        rng);
    ASSERT_EQ(chosen, plain) << "trial " << trial;
    ASSERT_EQ(rng.DrawCount(), plainRng.DrawCount()) << "trial " << trial;
  }
}

}  // namespace
}  // namespace tolvane
