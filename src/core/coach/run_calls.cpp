#include "core/coach/run_calls.hpp"

#include "core/coach/call_support.hpp"
#include "core/coach/usage.hpp"
#include "core/data/numbers.hpp"

namespace tolvane {

using coach::DrawAtMost;

namespace {

// Runs of the coach program's weights.

// The carrier draw repeats until it finds a carrier; a platoon without a back at place 1
// could keep it going for long, so after this many rounds place 1 carries anyway.
constexpr int kCarrierRounds = 1000;

// The one letter a field holds with blanks around it or none, 0 for any other field, read
// in place: every candidate carrier of every run has his style looked at.
inline char LetterOf(std::string_view field) {
  if (field.size() == 1) return field[0] == ' ' ? 0 : field[0];  // the file's width
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i == field.size()) return 0;
  const char letter = field[i];
  while (++i < field.size())
    if (field[i] != ' ') return 0;
  return letter;
}

class RunCall {
 public:
  RunCall(Game& state, const RulesState& rules, Random& rng, OffenseCallWork& work, const OffensePlaces& players)
      : state_(state), rules_(rules), rng_(rng), sit_(state.situation), calls_(state.calls), work_(work),
        program_(state.teamSlots.CoachPrograms[state.situation.OffenseSlot]), players_(players) {}

  void Run();

 private:
  int rnd(long n) { return static_cast<int>(rng_.RandomNumber(n)); }
  bool Is(OffenseCall word) const { return calls_.PlayCall == word; }
  static long long Times(long long c, double f) { return RoundHalfEven(static_cast<double>(c) * f); }

  void ChooseKind();
  // Whether the run is one no receiver carries.
  bool ReceiverBarred() const {
    return Is(OffenseCall::Draw) || Is(OffenseCall::DelayDraw) || Is(OffenseCall::DirectSnap) || Is(work_.insideWord);
  }
  long long CarrierWeight(int place, const OffensePlace& at);  // a place that holds a player
  int DrawCarrier();  // the place of the carrier
  void AfterCarrier(int place);

  Game& state_;
  const RulesState& rules_;
  Random& rng_;
  Situation& sit_;
  Calls& calls_;
  OffenseCallWork& work_;
  const CoachProgramRecord& program_;
  const OffensePlaces& players_;
};

void RunCall::ChooseKind() {
  const int s = work_.situationIndex;
  // Whole weights: their sum needs no rounding.
  const int draw = program_.OffensePlayWeights[kDraw * 45 + s];
  const int inside = program_.OffensePlayWeights[kInside * 45 + s];
  const int outside = program_.OffensePlayWeights[kOutside * 45 + s];
  const int x = rnd(draw + inside + outside);
  const int down = sit_.Down;
  const int toGo = sit_.YardsToGo;
  if (x <= draw) {
    calls_.PlayCall = rnd(30) == 1 ? OffenseCall::DelayDraw : OffenseCall::Draw;
    // A draw needs room; on short yardage the coach runs inside instead.
    if (down == 1 && toGo < 11 && rnd(10) < 10) calls_.PlayCall = work_.insideWord;
    if (down == 2 && toGo < 6 && rnd(10) < 10) calls_.PlayCall = work_.insideWord;
    if (down >= 3 && toGo <= 1) calls_.PlayCall = work_.insideWord;
  } else if (x <= draw + inside) {
    calls_.PlayCall = work_.insideWord;
  } else {
    calls_.PlayCall = work_.outsideWord;
  }
  // 1.
  const bool backs = state_.flow.RunningBackCount > 0;
  if (backs && work_.seasonYear > 2004 && rnd(1000) == 1) calls_.PlayCall = OffenseCall::DirectSnap;
  if (backs && rnd(3000) == 1) calls_.PlayCall = OffenseCall::DirectSnap;
  // 2. Ahead late: straight ahead.
  if (sit_.ScoreMargin > 13 && sit_.Quarter > 2 && rnd(2) == 1) calls_.PlayCall = work_.insideWord;
  // 3.
  if (toGo > 15 && rnd(2) == 1) calls_.PlayCall = OffenseCall::Draw;
}

long long RunCall::CarrierWeight(int place, const OffensePlace& at) {
  // The player at a place is one of the slot's: his records are read straight.
  const int off = sit_.OffenseSlot;
  const int p = at.player;
  const SlotState& ts = state_.teamSlots;
  const PlayerRecord& record = ts.Players(off, p);
  const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, off, p);
  const StatLineRecord& league = ts.PlayerStats(StatKind::Season, off, p);
  const StatLineRecord& game = ts.PlayerStats(StatKind::Game, off, p);
  const coach::CodeSet position = place == 6 ? coach::Codes({"QB"}) : at.position;
  const int quarter = sit_.Quarter;
  // 1. The carries of his real season not yet used, with ten per cent to spare.
  long long c = RoundHalfEven(1.1 * ts.SeasonLengthRatios[off] * real.RushAttempts - league.RushAttempts -
                              game.RushAttempts);
  if (c < 0.1 * real.RushAttempts) c = RoundHalfEven(0.1 * real.RushAttempts);
  if (state_.switches.GameType == GameKind::Exhibition) c = real.RushAttempts;
  // 2. Carries in this game.
  if (DrawAtMost(rng_, quarter * 10, game.RushAttempts - 1)) c = Times(c, 0.25);
  if (DrawAtMost(rng_, 15, game.RushAttempts - 26)) c = Times(c, 0.25);
  if (DrawAtMost(rng_, 50, game.RushYards - 151)) c = Times(c, 0.25);
  // 3. His pace this season against his real one.
  const double a1 = real.Games > 0 ? static_cast<double>(real.RushAttempts) / real.Games : 0;
  const double a2 = league.Games > 0 ? static_cast<double>(league.RushAttempts) / league.Games : 0;
  if (a1 > 0 && a2 > 0 && DrawAtMost(rng_, 3, league.Games - 3)) {
    if (a2 > a1) c = Times(c, 0.5);
    if (a2 < a1) c = Times(c, 1.5);
  }
  // 4.
  if (game.RushAttempts > 1.3 * a1 + 2.5 * quarter) c = Times(c, 0.5);
  if ((quarter == 1 || quarter == 2) && game.RushAttempts > 0.7 * a1 + quarter) c = Times(c, 0.5);
  if (DrawAtMost(rng_, 100, game.RushYards - 151)) c = Times(c, 0.25);
  // A receiver never carries a draw, a direct snap or the run inside (rule 10), and no
  // rule after this one draws for him: his weight is nought whatever his figures.
  if (coach::In(position, coach::Codes({"WR", "TE"})) && ReceiverBarred()) return 0;
  // 5.
  if (ts.RushingUsagePenalties(off, p) > 0) c = Times(c, 0.3);
  // 6. Inside and outside runners.
  const char style = LetterOf(record.RushingStyle);
  if (style == 'I') {
    if (Is(work_.outsideWord)) c = Times(c, 0.001);
    if (Is(work_.insideWord)) c = Times(c, 1.5);
  } else if (style == 'O') {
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
    // The runs he never carries are left above.
    if (c != 0 && rnd(3) == 1) c = 0;
  } else if (position == coach::Codes({"RB"})) {
    if (c < 1) c = 1;
  } else {
    c = rnd(2);
  }
  return c;
}

int RunCall::DrawCarrier() {
  for (int round = 1; round <= kCarrierRounds; ++round) {
    Arr<long long, 1, 6> weight;
    long long total = 1;
    for (int place = 1; place <= 6; ++place) {
      const OffensePlace& at = players_[place];
      weight[place] = at.player == 0 ? 0 : CarrierWeight(place, at);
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
    const int first = players_[1].player;
    const coach::CodeSet position = OffenseCode(state_, sit_.OffenseSlot, first);
    if (coach::In(position, coach::kBacks) || rnd(100) == 100) return 1;
  }
  return 1;
}

void RunCall::AfterCarrier(int place) {
  const int carrier = calls_.BallCarrier;
  const coach::CodeSet position =
      place == 6 ? coach::Codes({"QB"}) : OffenseCode(state_, sit_.OffenseSlot, carrier);
  // 1. A receiver carries on a run around the end.
  if (coach::In(position, coach::Codes({"WR", "TE", "TE-WR"}))) {
    calls_.PlayCall = OffenseCall::EndAround;
    if (rnd(10) == 1) calls_.PlayCall = OffenseCall::Reverse;
    if (DrawAtMost(rng_, 100, program_.TrickPlayPct)) calls_.PlayCall = OffenseCall::Reverse;
  }
  // 2.
  if (place == 6 && rnd(3) == 1) calls_.PlayCall = OffenseCall::Bootleg;
  // 3.
  if (sit_.YardsToGo < 2 && Is(work_.insideWord) && rnd(3) == 1) calls_.PlayCall = OffenseCall::OverTop;
  // 4.
  if (Is(OffenseCall::Draw) && DrawAtMost(rng_, 100, program_.ShotgunPct)) calls_.ShotgunOption = true;
  // 5. With nobody in the backfield the quarterback keeps it.
  if (sit_.SpecialFormation == 2) {
    calls_.BallCarrier = players_[6].player;
    calls_.PlayCall = OffenseCall::Draw;
  }
}

void RunCall::Run() {
  ChooseKind();
  const int place = DrawCarrier();
  calls_.BallCarrier = players_[place].player;
  AfterCarrier(place);
}

}  // namespace

void DrawRunWords(Random& rng, OffenseCallWork& work) {
  const int inside = static_cast<int>(rng.RandomNumber(10));
  work.insideWord = inside <= 2 ? OffenseCall::Trap : inside <= 6 ? OffenseCall::OffTackle : OffenseCall::Dive;
  const int outside = static_cast<int>(rng.RandomNumber(10));
  if (outside <= 4) {
    work.outsideWord = OffenseCall::Pitch;
  } else {
    work.outsideWord = OffenseCall::Sweep;
    const int stretch = static_cast<int>(rng.RandomNumber(5));
    if (work.seasonYear > 2000 && stretch == 1) work.outsideWord = OffenseCall::Stretch;
  }
}

void CallRun(Game& state, const RulesState& rules, Random& rng, OffenseCallWork& work) {
  CallRun(state, rules, rng, work, ReadOffensePlaces(state));
}

void CallRun(Game& state, const RulesState& rules, Random& rng, OffenseCallWork& work, const OffensePlaces& players) {
  RunCall run(state, rules, rng, work, players);
  run.Run();
}

}  // namespace tolvane
