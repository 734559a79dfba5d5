// The computer coach's run call draws a rule's number only while the situation leaves
// the rule open. The earlier way of drawing the run call (the kind of run, the carrier
// and what follows from him) is kept here as the reference: on situations that reach its
// rules, both are drawn many times and every call comes out equally often.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/coach/call_support.hpp"
#include "core/coach/player_codes.hpp"
#include "core/coach/run_calls.hpp"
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

// The run call as it was drawn before: every rule's number drawn whatever the situation.

// Runs of the coach program's weights.
enum EarlierRunPlay { kDraw = 0, kInside = 1, kOutside = 2 };

// The carrier draw repeats until it finds a carrier; a platoon without a back at place 1
// could keep it going for long, so after this many rounds place 1 carries anyway.
constexpr int kEarlierCarrierRounds = 1000;

// A field without the blanks around it, read in place: every candidate carrier of every
// run has his style and position looked at.
std::string_view EarlierUnpadded(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

class EarlierRunCall {
 public:
  EarlierRunCall(Game& state, const RulesState& rules, Random& rng, OffenseCallWork& work)
      : state_(state), rules_(rules), rng_(rng), sit_(state.situation), calls_(state.calls), work_(work),
        program_(state.teamSlots.CoachPrograms[state.situation.OffenseSlot]) {}

  void Run();

 private:
  int rnd(long n) { return static_cast<int>(rng_.RandomNumber(n)); }
  bool Is(OffenseCall word) const { return calls_.PlayCall == word; }
  static long long Times(long long c, double f) { return RoundHalfEven(static_cast<double>(c) * f); }

  void ChooseKind();
  long long CarrierWeight(int place, int p);
  int DrawCarrier();  // the place of the carrier
  void AfterCarrier(int place);

  Game& state_;
  const RulesState& rules_;
  Random& rng_;
  Situation& sit_;
  Calls& calls_;
  OffenseCallWork& work_;
  const CoachProgramRecord& program_;
};

void EarlierRunCall::ChooseKind() {
  const int s = work_.situationIndex;
  const double draw = program_.OffensePlayWeights[kDraw * 45 + s];
  const double inside = program_.OffensePlayWeights[kInside * 45 + s];
  const double outside = program_.OffensePlayWeights[kOutside * 45 + s];
  const int x = rnd(static_cast<long>(RoundHalfEven(draw + inside + outside)));
  const int down = sit_.Down;
  const int toGo = sit_.YardsToGo;
  if (x <= draw) {
    calls_.PlayCall = rnd(30) == 1 ? OffenseCall::DelayDraw : OffenseCall::Draw;
    // A draw needs room; on short yardage the coach runs inside instead.
    if (All({down == 1, rnd(10) < 10, toGo < 11})) calls_.PlayCall = work_.insideWord;
    if (All({down == 2, toGo < 6, rnd(10) < 10})) calls_.PlayCall = work_.insideWord;
    if (down >= 3 && toGo <= 1) calls_.PlayCall = work_.insideWord;
  } else if (x <= draw + inside) {
    calls_.PlayCall = work_.insideWord;
  } else {
    calls_.PlayCall = work_.outsideWord;
  }
  // 1.
  const bool backs = state_.flow.RunningBackCount > 0;
  if (All({backs, work_.seasonYear > 2004, rnd(1000) == 1})) calls_.PlayCall = OffenseCall::DirectSnap;
  if (All({backs, rnd(3000) == 1})) calls_.PlayCall = OffenseCall::DirectSnap;
  // 2. Ahead late: straight ahead.
  if (All({sit_.ScoreMargin > 13, sit_.Quarter > 2, rnd(2) == 1})) calls_.PlayCall = work_.insideWord;
  // 3.
  if (All({rnd(2) == 1, toGo > 15})) calls_.PlayCall = OffenseCall::Draw;
}

long long EarlierRunCall::CarrierWeight(int place, int p) {
  const int off = sit_.OffenseSlot;
  const SlotState& ts = state_.teamSlots;
  const PlayerRecord& record = PlayerOf(state_, off, p);
  const StatLineRecord& real = LineOf(state_, StatKind::RealLife, off, p);
  const StatLineRecord& league = LineOf(state_, StatKind::Season, off, p);
  const StatLineRecord& game = LineOf(state_, StatKind::Game, off, p);
  const coach::CodeSet position = place == 6 ? coach::Codes({"QB"}) : coach::CallPosition(OffenseCode(state_, off, p), place);
  const int quarter = sit_.Quarter;

  // 1. The carries of his real season not yet used, with ten per cent to spare.
  long long c = RoundHalfEven(1.1 * ts.SeasonLengthRatios[off] * real.RushAttempts - league.RushAttempts -
                              game.RushAttempts);
  if (c < 0.1 * real.RushAttempts) c = RoundHalfEven(0.1 * real.RushAttempts);
  if (state_.switches.GameType == GameKind::Exhibition) c = real.RushAttempts;
  // 2. Carries in this game.
  if (rnd(quarter * 10) < game.RushAttempts) c = Times(c, 0.25);
  if (rnd(15) + 25 < game.RushAttempts) c = Times(c, 0.25);
  if (rnd(50) + 150 < game.RushYards) c = Times(c, 0.25);
  // 3. His pace this season against his real one.
  const double a1 = real.Games > 0 ? static_cast<double>(real.RushAttempts) / real.Games : 0;
  const double a2 = league.Games > 0 ? static_cast<double>(league.RushAttempts) / league.Games : 0;
  if (All({a1 > 0, a2 > 0, rnd(3) + 2 < league.Games})) {
    if (a2 > a1) c = Times(c, 0.5);
    if (a2 < a1) c = Times(c, 1.5);
  }
  // 4.
  if (game.RushAttempts > 1.3 * a1 + 2.5 * quarter) c = Times(c, 0.5);
  if ((quarter == 1 || quarter == 2) && game.RushAttempts > 0.7 * a1 + quarter) c = Times(c, 0.5);
  if (rnd(100) + 150 < game.RushYards) c = Times(c, 0.25);
  // 5.
  if (ts.RushingUsagePenalties(off, p) > 0) c = Times(c, 0.3);
  // 6. Inside and outside runners.
  const std::string_view style = EarlierUnpadded(record.RushingStyle);
  if (style == "I") {
    if (Is(work_.outsideWord)) c = Times(c, 0.001);
    if (Is(work_.insideWord)) c = Times(c, 1.5);
  } else if (style == "O") {
    if (Is(work_.insideWord)) c = Times(c, 0.001);
    if (Is(work_.outsideWord)) c = Times(c, 1.5);
  }
  // 7. The quarterback.
  if (place == 6) {
    if (rules_.LeagueType != LeagueKind::College)
      c = Times(c, 0.25);
    else if (real.RushAttempts < 100)
      c = Times(c, 0.05);
  }
  // 8.
  if (position == coach::Codes({"QB"})) c = Times(c, 0.5);
  if (position == coach::Codes({"WR"})) {
    c = Times(c, 3.5);
    if (sit_.YardsToGoal < 15) c = Times(c, 0.01);
  }
  // 9.
  c = Times(c, UsageFactor(record.RushingUsage));
  c = Times(c, 10);
  // 10. Who may carry on this run.
  if (position == coach::Codes({"QB"})) {
    if (Is(OffenseCall::Draw)) c = Times(c, 1.5);
    if (Is(OffenseCall::Pitch)) c = 0;
  } else if (coach::In(position, coach::Codes({"WR", "TE"}))) {
    if (Is(OffenseCall::Draw) || Is(OffenseCall::DelayDraw) || Is(OffenseCall::DirectSnap)
        || Is(work_.insideWord)) c = 0;
    if (rnd(3) == 1) c = 0;
  } else if (position == coach::Codes({"RB"})) {
    if (c < 1) c = 1;
  } else {
    c = rnd(2);
  }
  return c;
}

int EarlierRunCall::DrawCarrier() {
  for (int round = 1; round <= kEarlierCarrierRounds; ++round) {
    Arr<long long, 1, 6> weight;
    long long total = 1;
    for (int place = 1; place <= 6; ++place) {
      const int p = OffensePlayerAt(state_, place);
      weight[place] = p == 0 ? 0 : CarrierWeight(place, p);
      total += weight[place];
    }
    const long long x = rng_.RandomNumber(static_cast<long>(total));
    long long sum = 0;
    for (int place = 1; place <= 6; ++place) {
      sum += weight[place];
      if (sum >= x) return place;
    }
    // The draw fell beyond every weight: the back at place 1 takes it, anyone else only
    // now and then.
    const int first = OffensePlayerAt(state_, 1);
    const coach::CodeSet position = OffenseCode(state_, sit_.OffenseSlot, first);
    if (Any({coach::In(position, coach::kBacks), rnd(100) == 100})) return 1;
  }
  return 1;
}

void EarlierRunCall::AfterCarrier(int place) {
  const int carrier = calls_.BallCarrier;
  const coach::CodeSet position =
      place == 6 ? coach::Codes({"QB"}) : OffenseCode(state_, sit_.OffenseSlot, carrier);
  // 1. A receiver carries on a run around the end.
  if (coach::In(position, coach::Codes({"WR", "TE", "TE-WR"}))) {
    calls_.PlayCall = OffenseCall::EndAround;
    if (rnd(10) == 1) calls_.PlayCall = OffenseCall::Reverse;
    if (program_.TrickPlayPct >= rnd(100)) calls_.PlayCall = OffenseCall::Reverse;
  }
  // 2.
  if (place == 6 && rnd(3) == 1) calls_.PlayCall = OffenseCall::Bootleg;
  // 3.
  if (All({sit_.YardsToGo < 2, rnd(3) == 1, Is(work_.insideWord)})) calls_.PlayCall = OffenseCall::OverTop;
  // 4.
  if (All({Is(OffenseCall::Draw), program_.ShotgunPct >= rnd(100)})) calls_.ShotgunOption = true;
  // 5. With nobody in the backfield the quarterback keeps it.
  if (sit_.SpecialFormation == 2) {
    calls_.BallCarrier = OffensePlayerAt(state_, 6);
    calls_.PlayCall = OffenseCall::Draw;
  }
}

void EarlierRunCall::Run() {
  ChooseKind();
  const int place = DrawCarrier();
  calls_.BallCarrier = OffensePlayerAt(state_, place);
  AfterCarrier(place);
}

void EarlierCallRun(Game& state, const RulesState& rules, Random& rng, OffenseCallWork& work) {
  EarlierRunCall run(state, rules, rng, work);
  run.Run();
}

struct RunCase {
  const char* what;
  int quarter, clock, down, toGo, toGoal, margin;
  int year;
};

class RunCallDraws : public ::testing::Test, public test::CoachCallGame {
 protected:
  void SetUp() override {
    Load(test::SampleRoster(1), test::SampleRoster(2));
    CoachProgramRecord& program = s.teamSlots.CoachPrograms[1];
    // Small shares, so that a share drawn one in a hundred off shows.
    program.TrickPlayPct = 3;
    program.ShotgunPct = 4;
    // Carriers with carries and yards this game around every bound the carrier rules
    // draw against, ahead of or behind their pace, one of them a receiver.
    const int carriesToday[] = {0, 33, 4, 2, 0, 1, 3};
    const int yardsToday[] = {0, 190, 160, 12, 0, 5, 20};
    for (int place = 1; place <= 6; ++place) {
      const int p = OffensePlayer(place);
      if (p == 0) continue;
      StatLineRecord& real = s.teamSlots.PlayerStats(StatKind::RealLife, 1, p);
      StatLineRecord& season = s.teamSlots.PlayerStats(StatKind::Season, 1, p);
      StatLineRecord& game = s.teamSlots.PlayerStats(StatKind::Game, 1, p);
      if (real.Games == 0) real.Games = 16;
      if (real.RushAttempts < 10) real.RushAttempts = static_cast<Integer>(10 * place);
      season.Games = static_cast<Byte>(place + 1);
      season.RushAttempts = static_cast<Integer>(real.RushAttempts * season.Games / real.Games + (place % 2 ? 6 : -3));
      game.RushAttempts = static_cast<Integer>(carriesToday[place]);
      game.RushYards = static_cast<Integer>(yardsToday[place]);
    }
  }

  void Situation(const RunCase& c) {
    s.teamSlots.SlotTeams[1].BaseYear = static_cast<Integer>(c.year);
    Ball(c.quarter, c.clock, c.down, c.toGo, c.toGoal, c.margin);
    s.situation.ScoreMargin = c.margin;
    s.situation.GameSecondsLeft = c.quarter >= 4 ? c.clock : 901;
  }

  // The call as one number: the play, the carrier and the shotgun.
  long long CallMade() const {
    const Calls& k = s.calls;
    long long key = static_cast<long long>(k.PlayCall);
    key = key * 128 + k.BallCarrier;
    return key * 2 + (k.ShotgunOption ? 1 : 0);
  }
};

TEST_F(RunCallDraws, EveryCallComesAsOftenAsTheEarlierWayOfDrawingGaveIt) {
  const RunCase cases[] = {
      {"first and ten", 1, 800, 1, 10, 75, 0, 2004},
      {"second and short", 2, 500, 2, 3, 40, 0, 2004},
      {"third and inches", 3, 600, 3, 1, 30, 0, 2004},
      {"ahead late, second and long", 4, 300, 2, 17, 60, 14, 2004},
      {"the fourth quarter, an older season", 4, 700, 1, 10, 55, 0, 1978},
  };
  const int trials = 60000;
  for (const RunCase& c : cases) {
    Situation(c);
    OffenseCallWork work;
    work.seasonYear = coach::SeasonYear(s, 1);
    SetOffenseSituationClasses(s, work);
    // Each run word in turn, so that the inside and outside runners' rules are reached.
    const OffenseCall insides[] = {OffenseCall::Dive, OffenseCall::Trap};
    const OffenseCall outsides[] = {OffenseCall::Sweep, OffenseCall::Pitch};
    for (int words = 0; words < 2; ++words) {
      work.insideWord = insides[words];
      work.outsideWord = outsides[words];
      auto call = [&](void (*run)(Game&, const RulesState&, Random&, OffenseCallWork&)) {
        return [&, run](Random& rng) {
          ClearOffense();
          run(s, s.rules, rng, work);
          return CallMade();
        };
      };
      const std::string what = std::string(c.what) + (words == 0 ? ", dive and sweep" : ", trap and pitch");
      std::uint64_t earlierNumbers = 0, newNumbers = 0;
      const auto earlier = test::DrawnOutcomes(call(EarlierCallRun), 11, trials, earlierNumbers);
      const auto now = test::DrawnOutcomes(call(CallRun), 29, trials, newNumbers);
      EXPECT_GT(earlier.size(), 1u) << what << ": the case should leave the call to chance";
      test::ExpectSameDistribution(earlier, now, trials, what);
      const char* parts[] = {"shotgun", "carrier", "play"};
      const long long sizes[] = {2, 128, 1 << 20};
      long long below = 1;
      for (int part = 0; part < 3; ++part) {
        const auto earlierPart = test::PartOf(earlier, below, sizes[part]);
        test::ExpectSameDistribution(earlierPart, test::PartOf(now, below, sizes[part]), trials,
                                     what + ", " + parts[part]);
        below *= sizes[part];
      }
      EXPECT_LT(newNumbers, earlierNumbers) << what;
    }
  }
}

// A receiver never carries the run inside, so his weight is nought before his figures
// are looked at; the numbers his rules draw are drawn all the same. In the fourth quarter
// 30 carries and 160 yards today, carries in his real season and a fourth game this season
// leave five of them open: each of his runs draws five numbers more than with no figures.
TEST_F(RunCallDraws, AReceiverBarredFromTheRunDrawsForEachOfHisOpenRules) {
  Situation({"fourth quarter, first and ten", 4, 800, 1, 10, 75, 0, 2004});
  OffenseCallWork work;
  work.seasonYear = coach::SeasonYear(s, 1);
  SetOffenseSituationClasses(s, work);
  work.insideWord = OffenseCall::Dive;
  work.outsideWord = OffenseCall::Sweep;
  // Only runs inside.
  CoachProgramRecord& program = s.teamSlots.CoachPrograms[1];
  program.OffensePlayWeights[0 * 45 + work.situationIndex] = 0;
  program.OffensePlayWeights[1 * 45 + work.situationIndex] = 10;
  program.OffensePlayWeights[2 * 45 + work.situationIndex] = 0;
  std::vector<int> receivers;
  for (int place = 1; place <= 5; ++place)
    if (coach::In(coach::CallPosition(OffenseCode(s, 1, OffensePlayer(place)), place), coach::Codes({"WR", "TE"})))
      receivers.push_back(OffensePlayer(place));
  ASSERT_FALSE(receivers.empty());
  // A quarterback who never runs never carries: a carrying quarterback would draw for a
  // bootleg.
  for (StatKind kind : {StatKind::RealLife, StatKind::Season, StatKind::Game})
    s.teamSlots.PlayerStats(kind, 1, OffensePlayer(6)).RushAttempts = 0;
  auto figures = [&](bool open) {
    for (int p : receivers) {
      StatLineRecord& real = s.teamSlots.PlayerStats(StatKind::RealLife, 1, p);
      StatLineRecord& season = s.teamSlots.PlayerStats(StatKind::Season, 1, p);
      StatLineRecord& game = s.teamSlots.PlayerStats(StatKind::Game, 1, p);
      real.Games = 16;
      real.RushAttempts = static_cast<Integer>(open ? 12 : 0);
      season.Games = 4;
      season.RushAttempts = 3;
      game.RushAttempts = static_cast<Integer>(open ? 30 : 0);
      game.RushYards = static_cast<Integer>(open ? 160 : 0);
    }
  };
  // The numbers a run call draws, and whether a receiver got the ball.
  auto draws = [&](std::uint64_t seed, bool& receiverCarried) {
    ClearOffense();
    Random rng(seed);
    CallRun(s, s.rules, rng, work);
    receiverCarried = std::find(receivers.begin(), receivers.end(), s.calls.BallCarrier) != receivers.end();
    return rng.DrawCount();
  };
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    bool carried = false;
    figures(false);
    const std::uint64_t closed = draws(seed, carried);
    EXPECT_FALSE(carried) << "seed " << seed;
    figures(true);
    const std::uint64_t open = draws(seed, carried);
    EXPECT_FALSE(carried) << "seed " << seed;
    EXPECT_EQ(open - closed, 5 * receivers.size()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tolvane
