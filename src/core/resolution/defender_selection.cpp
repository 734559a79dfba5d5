#include "core/resolution/defender_selection.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "core/coach/player_codes.hpp"
#include "core/data/numbers.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/data/word_lists.hpp"
#include "core/resolution/play_common.hpp"

namespace tolvane {

using namespace resolution;

namespace {

constexpr int kMaxReselections = 100;

// What the draws ask of a defender's position code is only the group he plays in.
enum class Group : std::uint8_t { Unread, None, End, Tackle, EndLinebacker, Linebacker, LinebackerSafety, Back };

Group GroupOf(coach::CodeSet code) {
  using coach::Codes;
  using coach::In;
  if (code == Codes({"DE"})) return Group::End;
  if (In(code, Codes({"DT", "DL"}))) return Group::Tackle;
  if (code == Codes({"DE-LB"})) return Group::EndLinebacker;
  if (In(code, Codes({"LB", "OLB", "ILB"}))) return Group::Linebacker;
  if (code == Codes({"LB-S"})) return Group::LinebackerSafety;
  if (In(code, Codes({"CB", "S", "DB"}))) return Group::Back;
  return Group::None;
}

bool IsLineman(Group g) { return g == Group::End || g == Group::Tackle; }
bool IsLinebacker(Group g) { return g == Group::Linebacker; }
bool IsBack(Group g) { return g == Group::Back; }
// A lineman or a defensive end who doubles as a linebacker: both rush every down.
bool RushesEveryDown(Group g) { return IsLineman(g) || g == Group::EndLinebacker; }

// The defence's groups, each code read once per play and only when asked for; an empty
// place or index reads as no group.
class DefenceGroups {
 public:
  explicit DefenceGroups(const Game& state) : state_(state) { groups_.fill(Group::Unread); }
  Group Of(int player) {
    if (player < 1 || player > kMaxPlayers) return Group::None;
    Group& g = groups_[player];
    if (g == Group::Unread)
      g = GroupOf(DefenseCode(state_, state_.situation.DefenseSlot, player));
    return g;
  }
  Group AtPlace(int place) { return Of(DefensePlayerAt(state_, place)); }

 private:
  const Game& state_;
  std::array<Group, kMaxPlayers + 1> groups_;
};

// The defender at a place when he may be credited with a play, else 0.
int CreditableDefenderAt(const Game& state, int place) {
  const int d = DefensePlayerAt(state, place);
  return CreditablePlayer(state, state.situation.DefenseSlot, d) ? d : 0;
}

// The fallback of a draw that found nobody: the first defender of the given places, then
// of the whole line-up, who may be credited; 0 when there is none.
int FirstCreditableDefender(const Game& state, std::initializer_list<int> preferred) {
  for (int place : preferred)
    if (const int d = CreditableDefenderAt(state, place)) return d;
  for (int place = 1; place <= kLineupPlaces; ++place)
    if (const int d = CreditableDefenderAt(state, place)) return d;
  return 0;
}

// The rare switch of a routine: the player at `place` takes the credit when he may.
void SwitchTo(const Game& state, int place, int& credited) {
  if (const int d = CreditableDefenderAt(state, place)) credited = d;
}

bool Blitzing(const Game& state, int player) {
  return player >= 1 && player <= kMaxPlayers && state.calls.BlitzingPlayers[player] == 1;
}

bool InBasicLineup(const PlayerRecord& p) { return p.DefenseSlots[1] != 0; }

bool Completion(const Game& state) { return state.lastPlay.PassOutcome == Pass::Complete; }

int AssignedDefender(const Game& state) {
  const int carrier = state.calls.BallCarrier;
  return carrier >= 1 && carrier <= kMaxPlayers ? state.calls.CoverageAssignments[carrier] : 0;
}

bool FourManFront(DefenceGroups& groups) { return groups.AtPlace(4) == Group::Tackle; }

long Draw(Random& rng, double n) { return rng.RandomNumber(static_cast<long>(RoundHalfEven(n))); }

// How much a defender at a place figures in a run to one side: the tackler's table and
// the pursuers' table. "ng" marks a further x 0.1 when the run gained nothing.
double RunSideFactor(const Game& state, bool fourManFront, int place, bool pursuer) {
  const FieldSide& side = state.calls.RunSide;
  if (side == FieldSide::None) return 1;
  const bool left = side == FieldSide::Left;
  const bool four = fourManFront;
  const bool noGain = state.lastPlay.PlayYards <= 0;
  const double ng = noGain ? 0.1 : 1;
  if (!pursuer) {
    switch (place) {
      case 1: case 6: return left ? 0.1 * ng : 4.5;
      case 2: case 7: return left ? 6.5 : 0.1 * ng;
      case 3:
        if (!four) return 1;
        return left ? 0.2 * ng * ng : 4.5;
      case 4:
        if (four) return left ? 4.5 : 0.2 * ng;
        return left ? 2.5 * ng : 1.5;
      case 8: return left ? 0.1 * ng : 1;
      case 9: return left ? 4.5 : 0.1 * ng;
      default: return 1;
    }
  }
  switch (place) {
    case 1: case 6: return left ? 0.1 * ng : 2.5;
    case 2: case 7: return left ? 2.5 : 0.1 * ng;
    case 3:
      if (!four) return 1;
      return left ? 0.5 * ng : 1.5;
    case 4:
      if (four) return left ? 1.5 : 0.5 * ng;
      return left ? 0.75 * ng : 1.25;
    case 8: return left ? 0.25 * ng : 1.75;
    case 9: return left ? 1.75 : 0.25 * ng;
    default: return 1;
  }
}

// Step 1 of the tackler and pursuer cycles: a place, redrawn among places 4..11 on a pass
// when it holds a lineman (but for one time in ten).
int DrawScrimmagePlace(Game& state, Random& rng, DefenceGroups& groups) {
  int p = static_cast<int>(rng.RandomNumber(kLineupPlaces));
  if (state.calls.PlayKind == 2) {
    if (RushesEveryDown(groups.AtPlace(p))) {
      if (rng.RandomNumber(10) != 10) p = static_cast<int>(rng.RandomNumber(8) + 3);
    }
  }
  return p;
}

// Empty places, empty or released entries and inactive players never make a play.
int Eligible(const Game& state, int slot, int player) {
  if (!CreditablePlayer(state, slot, player)) return 0;
  return state.teamSlots.Players(slot, player).Status != 0 ? 0 : player;
}

// The chance that RandomNumber(n) gives a number below x.
double ChanceBelow(double x, long n) {
  if (!(x > 1)) return 0;  // nothing is below 1 (nor below a rate that is no number)
  if (n < 1) return 1;     // RandomNumber gives 1
  return std::min<double>(std::ceil(x) - 1, static_cast<double>(n)) / static_cast<double>(n);
}

// An index from 1 to n drawn with the odds upTo[i] - upTo[i - 1] (upTo[0] is 0): the
// first i with u below upTo[i]. The sums never fall, so a run of four whose last sum u is
// not below holds no such i and is passed over whole.
template <std::size_t N>
int DrawIndex(Random& rng, const std::array<double, N>& upTo, int n) {
  const double u = rng.Uniform() * upTo[n];
  int i = 1;
  while (i + 3 <= n && !(u < upTo[i + 3])) i += 4;
  for (; i <= n; ++i)
    if (u < upTo[i]) return i;
  for (int i = n; i > 1; --i)  // a product rounded up to the whole: the last with any odds
    if (upTo[i] > upTo[i - 1]) return i;
  return 1;
}

// Steps 1 to 3 of the tackler cycle on a run or pass: a first place, up to three places
// tried on their defender's tackle rate, and on a completion the covering defender taking
// over. They depend on nothing a cycle changes, so the odds of their outcomes are worked
// out once per play and each step is one draw among its outcomes, in place of up to six:
// the candidate and the place he is weighed at are as likely as when every draw is made.
class TacklerStart {
 public:
  TacklerStart(const Game& state, DefenceGroups& groups);
  // A candidate (0 where the place is empty) and the place his tackle is weighed at.
  std::pair<int, int> Draw(Random& rng) const;

 private:
  static constexpr int kPlaces = kLineupPlaces;
  std::array<int, kPlaces + 1> players_{};  // the defender at each place, read once
  std::array<double, kPlaces + 1> firstUpTo_{};
  bool tries_ = false;
  // Outcomes 1 to 11: a try at that place holds; 12 to 22: all three miss, the last at
  // the place 11 before.
  std::array<double, 2 * kPlaces + 1> triesUpTo_{};
  bool completion_ = false;
  double toCover_ = 0;  // the chance the candidate is handed over to the covering defender
  double toDeep_ = 0;   // ... to the defender at place 11
  int cover_ = 0;
};

TacklerStart::TacklerStart(const Game& state, DefenceGroups& groups) {
  const int def = state.situation.DefenseSlot;
  const int yards = state.lastPlay.PlayYards;
  constexpr double kEach = 1.0 / kPlaces;  // RandomNumber(kLineupPlaces) gives each place
  for (int p = 1; p <= kPlaces; ++p) players_[p] = DefensePlayerAt(state, p);

  // 1. The first place: on a pass, one that holds a lineman is drawn again among places 4
  // to 11 nine times in ten.
  std::array<double, kPlaces + 1> first{};
  for (int p = 1; p <= kPlaces; ++p) {
    if (state.calls.PlayKind == 2 && RushesEveryDown(groups.Of(players_[p]))) {
      first[p] += kEach / 10;
      for (int q = 4; q <= kPlaces; ++q) first[q] += kEach * 9 / 10 / 8;
    } else {
      first[p] += kEach;
    }
  }
  for (int p = 1; p <= kPlaces; ++p) firstUpTo_[p] = firstUpTo_[p - 1] + first[p];

  // 2. Three tries of a place on the tackle rate of its defender: the first that holds
  // names him, and the last place tried is where the tackle is weighed.
  tries_ = yards >= 0;
  if (tries_) {
    std::array<double, kPlaces + 1> holds{};
    double misses = 0;  // the chance that one try fails
    for (int p = 1; p <= kPlaces; ++p) {
      const int P = players_[p];
      const Group group = groups.Of(P);
      double bound = RushesEveryDown(group) ? 9 : IsLinebacker(group) ? 20 : 12;
      if (!InBasicLineup(PlayerOf(state, def, P))) bound /= 2;
      const StatLineRecord& real = RealLine(state, def, P);
      const double rate = static_cast<double>(real.Tackles) / (real.Games + 1);
      holds[p] = kEach * ChanceBelow(rate, static_cast<long>(RoundHalfEven(bound)));
      misses += kEach - holds[p];
    }
    for (int p = 1; p <= kPlaces; ++p)
      triesUpTo_[p] = triesUpTo_[p - 1] + (1 + misses + misses * misses) * holds[p];
    for (int p = 1; p <= kPlaces; ++p)
      triesUpTo_[kPlaces + p] = triesUpTo_[kPlaces + p - 1] + misses * misses * (kEach - holds[p]);
  }

  // 3. On a completion, each of these draws hands the candidate over to the defender
  // covering the catcher (or to the defender at place 11); the last that does counts.
  completion_ = Completion(state);
  if (completion_) {
    auto handOver = [&](double chance, bool deep) {
      toCover_ *= 1 - chance;
      toDeep_ *= 1 - chance;
      (deep ? toDeep_ : toCover_) += chance;
    };
    const bool man = state.calls.CoverageType == Coverage::Man;
    const int air = state.lastPlay.AirYards;
    const int carrier = state.calls.BallCarrier;
    handOver(3.0 / 10, false);
    if (man) handOver(6.0 / 10, false);
    if (carrier == state.calls.DoubledReceivers[1] && carrier > 0 && yards > 20) handOver(1.0 / 6, true);
    if (air > 20) handOver(3.0 / 10, false);
    handOver(1.0 / 10, false);
    if (man && yards < air + 10) handOver(2.0 / 5, false);
    cover_ = AssignedDefender(state);
  }
}

std::pair<int, int> TacklerStart::Draw(Random& rng) const {
  int place = 0;
  int from = 0;  // the place of the candidate
  if (tries_) {
    const int k = DrawIndex(rng, triesUpTo_, 2 * kPlaces);
    place = k <= kPlaces ? k : k - kPlaces;
    from = k <= kPlaces ? k : DrawIndex(rng, firstUpTo_, kPlaces);
  } else {
    place = from = DrawIndex(rng, firstUpTo_, kPlaces);
  }
  int C = players_[from];
  if (completion_) {
    const double u = rng.Uniform();
    if (u < toCover_)
      C = cover_;
    else if (u < toCover_ + toDeep_)
      C = players_[kPlaces];
  }
  return {C, place};
}

// What steps 4 to 9 of the tackler cycle read of a candidate and of the place he is
// weighed at: his record, his real-life line, the group there and the run's side. None
// of it changes from cycle to cycle and a play runs a dozen cycles or more, so it is read
// once per play: the places at the start, a candidate when a cycle first draws him.
class TacklerWeights {
 public:
  struct Candidate {
    bool eligible = false;       // 4 and 10: creditable and active
    double rating = 0;           // 5: his three defensive ratings
    bool byTackles = false;      // 6: a team after 1994 and a line with tackles
    double tackles = 0;          // 6: tackles a game doubled, tripled off the basic line-up
    Group group = Group::None;   // 9: by his own position
    int stuffs = 0;
  };
  struct Place {
    double groupFactor = 1;  // 6 by the group at the place: rushers weigh more, linebackers less
    double sideFactor = 1;   // 8: the place's share of a run to one side
  };

  TacklerWeights(const Game& state, DefenceGroups& groups);
  const Candidate& Of(int player) {
    static const Candidate kNobody{};
    if (player < 1 || player > kMaxPlayers) return kNobody;
    const std::uint8_t i = readIndex_[player];
    return i != kUnread ? read_[i] : Remember(player);
  }
  const Place& At(int place) const { return places_[place >= 1 && place <= kLineupPlaces ? place : 0]; }

 private:
  Candidate Read(int player) const;
  const Candidate& Remember(int player);

  const Game& state_;
  DefenceGroups& groups_;
  // A play draws its candidates among the eleven places, the covering defender and place
  // 11, so a few entries hold all it reads; they are indexed by player.
  static constexpr std::uint8_t kUnread = 0xFF;
  std::array<std::uint8_t, kMaxPlayers + 1> readIndex_;
  std::array<Candidate, kLineupPlaces + 2> read_;
  std::size_t readCount_ = 0;
  Candidate spare_;  // should a play ever draw more players than that
  std::array<Place, kLineupPlaces + 1> places_;  // [0], for a place out of range: factors of 1
};

TacklerWeights::TacklerWeights(const Game& state, DefenceGroups& groups) : state_(state), groups_(groups) {
  readIndex_.fill(kUnread);
  const bool run = state.calls.PlayKind == 1;
  const bool four = FourManFront(groups);
  for (int place = 1; place <= kLineupPlaces; ++place) {
    const Group group = groups.AtPlace(place);
    places_[place].groupFactor = RushesEveryDown(group) ? 1.1 : IsLinebacker(group) ? 0.9 : 1.05;
    if (run) places_[place].sideFactor = RunSideFactor(state, four, place, false);
  }
}

const TacklerWeights::Candidate& TacklerWeights::Remember(int player) {
  if (readCount_ == read_.size()) return spare_ = Read(player);
  readIndex_[player] = static_cast<std::uint8_t>(readCount_);
  return read_[readCount_++] = Read(player);
}

TacklerWeights::Candidate TacklerWeights::Read(int player) const {
  const int def = state_.situation.DefenseSlot;
  Candidate c;
  c.eligible = Eligible(state_, def, player) != 0;
  if (!c.eligible) return c;
  const PlayerRecord& record = PlayerOf(state_, def, player);
  const StatLineRecord& real = RealLine(state_, def, player);
  c.rating = (record.RunDefense + record.PassDefense + record.PassRush) * 10.0;
  c.byTackles = TeamBaseYear(state_, def) > 1994 && real.Tackles > 0;
  c.tackles = static_cast<double>(real.Tackles) / (real.Games + 1) * 2;
  if (!InBasicLineup(record)) c.tackles *= 3;
  c.group = groups_.Of(player);
  c.stuffs = real.Stuffs;
  return c;
}

// One cycle of the tackler draw on a run or pass; the candidate or 0. Once the candidate
// is known, every test strikes him on draws of its own, so the cycle ends at the first
// test that does (the likeliest first) without drawing for the others: the candidate a
// cycle gives is as likely as if every test were drawn.
int TacklerCycle(Game& state, Random& rng, TacklerWeights& weights, const TacklerStart& start) {
  const int def = state.situation.DefenseSlot;
  const int yards = state.lastPlay.PlayYards;
  const bool completion = Completion(state);
  const bool run = state.calls.PlayKind == 1;
  const auto [C, place] = start.Draw(rng);  // 1-3
  const TacklerWeights::Candidate& candidate = weights.Of(C);
  if (!candidate.eligible) return 0;  // 4, and 10 for an inactive player
  double W = candidate.rating;        // 5
  if (W <= rng.RandomNumber(10) && rng.RandomNumber(5) < 3) W = 1;
  if (candidate.byTackles) {  // 6
    W = candidate.tackles * weights.At(place).groupFactor;
    if (W < 1) W = 1;
  }
  const double weight = W;  // step 7 weighs him before the run's side counts
  if (run) W *= weights.At(place).sideFactor;  // 8
  if (W < rng.RandomNumber(100)) return 0;  // 10
  if (rng.RandomNumber(4) == 1 && Draw(rng, weight) < rng.RandomNumber(1000)) return 0;  // 7
  const Group group = candidate.group;  // 9: by his own position
  if (IsLineman(group)) {
    if (rng.RandomNumber(7) + 7 < yards) return 0;
    if (completion && rng.RandomNumber(3) + 3 < yards) return 0;
  } else if (IsLinebacker(group) || group == Group::EndLinebacker) {
    if (rng.RandomNumber(10) < 4 && yards < rng.RandomNumber(3) && candidate.stuffs < rng.RandomNumber(10)) return 0;
    if (rng.RandomNumber(10) < 3 && rng.RandomNumber(12) + 10 < yards) return 0;
    if (yards > 50 && rng.RandomNumber(1000) != 1000) return 0;
  } else if (run) {
    if (yards < rng.RandomNumber(6) && rng.RandomNumber(10) != 10) return 0;
    if (yards < rng.RandomNumber(9) && rng.RandomNumber(10) < 8) return 0;
  }
  if (yards < 0 && candidate.stuffs < rng.RandomNumber(5) && rng.RandomNumber(10) < 10) return 0;
  const bool blitzing = Blitzing(state, C);
  const bool spy = state.calls.PlayKind == 2 && C == state.calls.QBSpies[def];
  if (blitzing || spy) {
    if (rng.RandomNumber(2) < yards && rng.RandomNumber(30000) != 30000) return 0;
    if (completion && rng.RandomNumber(30000) != 30000) return 0;
  }
  if (blitzing && rng.RandomNumber(3) < yards && rng.RandomNumber(30000) != 30000) return 0;  // 10
  return C;
}

// One cycle of the kick-coverage tackle by team `K`; the candidate or 0.
// A quarterback or a kicker never covers a kick. The codes are compared as numbers: a
// kick play tries many players.
bool KeptOffKickCoverage(const Game& state, int K, int C) {
  return OffenseCode(state, K, C) == coach::Codes({"QB"}) ||
         coach::In(SpecialCode(state, K, C), coach::Codes({"K", "P", "K-P"}));
}

int KickCoverageCycle(Game& state, Random& rng, int K) {
  const SlotState& t = state.teamSlots;
  int C = static_cast<int>(rng.RandomNumber(t.PlayerCounts[K]));  // 1
  if (rng.RandomNumber(35) == 1) {
    C = t.SpecialTeamers(1, K);
    if (rng.RandomNumber(3) == 1) C = t.SpecialTeamers(2, K);
  }
  if (!CreditablePlayer(state, K, C)) return 0;  // 2
  const PlayerRecord& p = t.Players(K, C);
  if (p.InjuryGames != 0 || t.OutOfGameFlags(K, C) != 0 || p.Status != 0) return 0;
  if (KeptOffKickCoverage(state, K, C)) return 0;
  const bool specialTeamer = C == t.SpecialTeamers(1, K) || C == t.SpecialTeamers(2, K);
  if (!specialTeamer && TeamBaseYear(state, K) > 1960) {  // 3: starters and ball carriers seldom cover kicks
    const bool offensivePosition = OffenseCode(state, K, C) != coach::kBlank;  // any text but blanks
    for (int lineup = 1; lineup <= kLineups; ++lineup) {
      for (int place = 1; place <= kLineupPlaces; ++place) {
        if (t.DefenseLineups(lineup, place, K) == C && rng.RandomNumber(5) < 5) return 0;
        if (t.OffenseLineups(lineup, place, K) == C && rng.RandomNumber(7) < 7) return 0;
        if (offensivePosition && rng.RandomNumber(5) < 5) return 0;
      }
    }
  }
  if (TeamBaseYear(state, state.situation.DefenseSlot) >= 1941) {  // 4
    const StatLineRecord& real = RealLine(state, K, C);
    if (real.RushAttempts > 75 || real.Receptions > 75 || real.PassAttempts > 25) return 0;
  }
  return C;  // 5
}

// The fallback of a kick-coverage draw that found nobody: the first player of the roster
// who may cover a kick.
int FirstKickCoverer(const Game& state, int K) {
  const SlotState& t = state.teamSlots;
  for (int c = 1; c <= t.PlayerCounts[K] && c <= kMaxPlayers; ++c) {
    if (!CreditablePlayer(state, K, c)) continue;
    const PlayerRecord& p = t.Players(K, c);
    if (p.InjuryGames != 0 || t.OutOfGameFlags(K, c) != 0 || p.Status != 0) continue;
    if (KeptOffKickCoverage(state, K, c)) continue;
    return c;
  }
  return 0;
}

void FindAssistTackler(Game& state, Random& rng, bool kicking) {
  LastPlay& play = state.lastPlay;
  const int def = state.situation.DefenseSlot;
  play.AssistTackler = 0;
  if (kicking) {
    play.AssistTackler = static_cast<int>(rng.RandomNumber(30));
    if (!CreditablePlayer(state, def, play.AssistTackler)) {
      play.AssistTackler = 0;
      for (int c = 1; c <= state.teamSlots.PlayerCounts[def] && c <= kMaxPlayers && play.AssistTackler == 0; ++c)
        if (CreditablePlayer(state, def, c)) play.AssistTackler = c;
    }
  } else {
    const bool completion = Completion(state);
    const int yards = play.PlayYards;
    const bool noPassOutcome = IsOneOf(play.PassOutcome, {Pass::None, Pass::Nullified});
    DefenceGroups groups(state);
    for (int cycle = 0; play.AssistTackler == 0; ++cycle) {
      if (cycle == kMaxDrawCycles) {
        play.AssistTackler = FirstCreditableDefender(state, {5, 6, 7});
        break;
      }
      const int p = static_cast<int>(rng.RandomNumber(7));  // 1
      int A = CreditableDefenderAt(state, p);
      const Group group = groups.Of(A);  // 2
      if (RushesEveryDown(group)) {
        if (completion && rng.RandomNumber(10) != 10) A = 0;
      } else if (IsLinebacker(group)) {
        if (completion && rng.RandomNumber(7) + 15 < yards && rng.RandomNumber(10) != 10) A = 0;
      } else if (noPassOutcome && rng.RandomNumber(5) != 5) {
        A = 0;
      }
      if (Blitzing(state, A) && completion && rng.RandomNumber(100) != 100) A = 0;  // 3
      if (A != 0) {  // 4
        play.AssistTackler = A;
        if (rng.RandomNumber(100) == 1) SwitchTo(state, static_cast<int>(rng.RandomNumber(4) + 7), play.AssistTackler);
      }
    }
  }
  play.AssistTacklerName = play.AssistTackler > 0 ? TrimRight(state.teamSlots.PlayerLastNames(def, play.AssistTackler))
                                                  : std::string();
}

int PursuerCycle(Game& state, Random& rng, DefenceGroups& groups, bool second) {
  const int def = state.situation.DefenseSlot;
  const int yards = state.lastPlay.PlayYards;
  const bool completion = Completion(state);
  const bool run = state.calls.PlayKind == 1;
  const int assigned = AssignedDefender(state);
  const int air = state.lastPlay.AirYards;
  const int place = DrawScrimmagePlace(state, rng, groups);  // 1
  int C = DefensePlayerAt(state, place);
  if (completion) {  // 2
    if (second ? rng.RandomNumber(5) < 5 : rng.RandomNumber(5) <= 3) C = assigned;
    if (state.calls.BallCarrier == state.calls.DoubledReceivers[1] && state.calls.BallCarrier > 0) {
      if (second ? rng.RandomNumber(3) == 1 : rng.RandomNumber(4) == 1) C = DefensePlayerAt(state, 11);
    }
    if (air > 20 && (second || rng.RandomNumber(2) == 1)) C = assigned;
  }
  const PlayerRecord* player = &PlayerOf(state, def, C);
  double W = player->RunDefense + player->PassDefense + player->PassRush;  // 3
  if (W <= 3 && rng.RandomNumber(5) != 5) W = 1;
  if (completion && rng.RandomNumber(5) != 5) C = assigned;  // 4
  C = Eligible(state, def, C);  // 5
  player = &PlayerOf(state, def, C);
  const StatLineRecord& real = RealLine(state, def, C);
  if (TeamBaseYear(state, def) > 1994 && real.Tackles > 0)  // 6
    W = std::max(static_cast<double>(real.Tackles) / (real.Games + 1) * 2, 1.0);
  if (C == state.lastPlay.Tackler) C = 0;  // 7
  if (rng.RandomNumber(3) == 1 && Draw(rng, W) < rng.RandomNumber(1000)) C = 0;
  if (run) W *= RunSideFactor(state, FourManFront(groups), place, true);  // 8
  const Group group = groups.Of(C);  // 9
  if (IsLineman(group)) {
    if (rng.RandomNumber(7) + 3 < yards) C = 0;
    if (completion && rng.RandomNumber(5) != 5) C = 0;
  } else if (IsLinebacker(group) || group == Group::EndLinebacker) {
    if (rng.RandomNumber(20) + 10 < yards) C = 0;
  } else {
    {
      const bool a = yards < rng.RandomNumber(3);
      const bool b = rng.RandomNumber(3) < 3;
      if (a && b) C = 0;
    }
    if (run) {
      const bool a = yards < rng.RandomNumber(9);
      const bool b = rng.RandomNumber(3) < 3;
      if (a && b) C = 0;
    }
    if (rng.RandomNumber(3) < 3) C = 0;
  }
  if (yards < 0) {
    const bool b = rng.RandomNumber(5) < 5;
    const bool c = real.Stuffs < rng.RandomNumber(10);
    if (b && c) C = 0;
  }
  if (Blitzing(state, C) && completion && rng.RandomNumber(1000) != 1000) C = 0;
  if (C == state.lastPlay.Tackler) C = 0;  // 10
  if (rng.RandomNumber(25) > W) C = 0;
  if (C != 0 && rng.RandomNumber(30000) == 1) SwitchTo(state, static_cast<int>(rng.RandomNumber(4) + 7), C);
  return C;
}

int FindPursuer(Game& state, Random& rng, DefenceGroups& groups, bool second) {
  for (int cycle = 0; cycle < kMaxDrawCycles; ++cycle)
    if (const int C = PursuerCycle(state, rng, groups, second)) return C;
  return FirstCreditableDefender(state, {8, 9, 10, 11});
}

}  // namespace

int FindTackler(Game& state, Random& rng) {
  LastPlay& play = state.lastPlay;
  const Situation& sit = state.situation;
  const SlotState& t = state.teamSlots;
  const int kind = state.calls.PlayKind;
  const bool kicking = kind >= 3 && kind <= 5;
  const int K = kind == 3 ? sit.OffenseSlot : sit.DefenseSlot;  // the punting team covers its punt
  play.PursuerOne = 0;
  play.PursuerTwo = 0;
  play.Tackler = 0;
  DefenceGroups groups(state);
  std::optional<TacklerStart> start;
  std::optional<TacklerWeights> weights;
  if (!kicking) {
    start.emplace(state, groups);
    weights.emplace(state, groups);
  }

  for (int cycle = 0; play.Tackler == 0; ++cycle) {
    if (cycle == kMaxDrawCycles) {
      play.Tackler = kicking ? FirstKickCoverer(state, K) : FirstCreditableDefender(state, {});
      break;
    }
    play.Tackler = kicking ? KickCoverageCycle(state, rng, K) : TacklerCycle(state, rng, *weights, *start);
    // Now and then a defensive back gets the tackle, whatever the draw said (which back
    // is drawn only then).
    if (rng.RandomNumber(10000) == 1) SwitchTo(state, static_cast<int>(rng.RandomNumber(4) + 7), play.Tackler);
  }

  if (play.FumbleResult != Fumble::None && (kind == 1 || kind == 2)) {  // who knocked the ball loose
    if (play.PlayYards < rng.RandomNumber(5) + 5) {
      for (int place = kLineupPlaces; place >= 1; --place) {
        const int d = CreditableDefenderAt(state, place);
        const int forced = RealLine(state, sit.DefenseSlot, d).ForcedFumbles;
        if (rng.RandomNumber(10) < forced && d > 0) play.Tackler = d;
      }
    }
  }
  play.TacklerName = play.Tackler > 0 ? TrimRight(t.PlayerLastNames(K, play.Tackler)) : std::string();

  if (!state.switches.NoDisplayMode) {
    FindAssistTackler(state, rng, kicking);
    if (kicking) {
      play.PursuerOne = 999;
      play.PursuerTwo = 999;
    } else {
      play.PursuerOne = FindPursuer(state, rng, groups, false);
      play.PursuerTwo = FindPursuer(state, rng, groups, true);
    }
  }
  return play.Tackler;
}

void FindSacker(Game& state, Random& rng) {
  const int slot = state.situation.DefenseSlot;
  const SlotState& t = state.teamSlots;
  LastPlay& play = state.lastPlay;
  play.Sacker = 0;
  DefenceGroups groups(state);

  for (int cycle = 0; play.Sacker == 0; ++cycle) {
    if (cycle == kMaxDrawCycles) {
      play.Sacker = FirstCreditableDefender(state, {1, 2, 3, 4});
      break;
    }
    const int c = CreditableDefenderAt(state, static_cast<int>(rng.RandomNumber(kLineupPlaces)));  // 1
    const StatLineRecord& real = RealLine(state, slot, c);
    const StatLineRecord& season = SeasonLine(state, slot, c);
    const StatLineRecord& game = GameLine(state, slot, c);
    const bool blitzing = Blitzing(state, c);
    double w = season.Sacks + game.Sacks < real.Sacks ? real.Sacks - season.Sacks - game.Sacks : 0;  // 2
    if (ExhibitionGame(state)) w = real.Sacks;
    if (rng.RandomNumber(state.situation.Quarter + 1) < game.Sacks) w = static_cast<double>(RoundHalfEven(w * 0.25));  // 3
    w = blitzing ? w * 25 + 10 : w * 25 + 1;  // 4
    const Group group = groups.Of(c);  // 5
    if (IsLineman(group)) {
      w *= 3;
    } else if (IsBack(group)) {
      if (!blitzing) w = 0;
    } else if (IsLinebacker(group)) {
      if (!blitzing) w = static_cast<double>(RoundHalfEven(w * 0.15));
    }
    if (w >= rng.RandomNumber(500) && c > 0) play.Sacker = c;  // 6
    // Now and then the sack goes to whoever is up front, whatever the draw said.
    const int j = static_cast<int>(rng.RandomNumber(4));  // 7
    if (rng.RandomNumber(1000) == 1) SwitchTo(state, j, play.Sacker);
  }

  play.DeflectingRusher = play.Sacker;
  play.SackerName = play.Sacker > 0 ? t.PlayerLastNames(slot, play.Sacker) : std::string();
  play.DeflectingRusherName = play.SackerName;
}

namespace {

// One draw of the rusher who hurried the passer; `first` is the hurrying rusher already
// named when the second rusher is drawn.
int DrawRusher(Game& state, Random& rng, int first) {
  const int def = state.situation.DefenseSlot;
  int rusher = 0;
  DefenceGroups groups(state);
  for (int cycle = 0; rusher == 0; ++cycle) {
    if (cycle == kMaxDrawCycles) return FirstCreditableDefender(state, {1, 2, 3, 4});
    const int p = static_cast<int>(rng.RandomNumber(kLineupPlaces));  // 1
    const int C = CreditableDefenderAt(state, p);
    const long T = rng.RandomNumber(50);
    const bool blitzing = Blitzing(state, C);
    double W = PlayerOf(state, def, C).PassRush * 10.0;  // 2
    if (blitzing) W *= 40;
    if (W < 1 && rng.RandomNumber(100) == 1) W = 1;
    const Group group = groups.Of(C);  // 3
    if (IsLineman(group)) {
      // rushes every down
    } else if (IsLinebacker(group) || group == Group::EndLinebacker) {
      if (!state.switches.NoDisplayMode) {
        if (p > 4 && !blitzing) W = 0;  // a linebacker off the line rushes only on a blitz
      } else if (rng.RandomNumber(3) < 3) {
        W = 0;
      }
    } else if (!blitzing) {
      W = 0;
    }
    if (first != 0 && C == first) W = 0;
    if (C > 0 && W >= T) rusher = C;  // 4
    const int j = static_cast<int>(rng.RandomNumber(4));  // 5
    if (rng.RandomNumber(1000) == 1) SwitchTo(state, j, rusher);
  }
  return rusher;
}

}  // namespace

void FindHurryingRusher(Game& state, Random& rng) {
  LastPlay& play = state.lastPlay;
  const int def = state.situation.DefenseSlot;
  play.HurryingRusher = DrawRusher(state, rng, 0);
  play.HurryingRusherName = play.HurryingRusher > 0 ? state.teamSlots.PlayerLastNames(def, play.HurryingRusher)
                                                    : std::string();
  if (state.switches.NoDisplayMode) return;
  play.SecondRusher = DrawRusher(state, rng, play.HurryingRusher);
}

void FindPassDefender(Game& state, Random& rng) {
  LastPlay& play = state.lastPlay;
  const int def = state.situation.DefenseSlot;
  const int assigned = AssignedDefender(state);
  const OffenseCall& call = state.calls.PlayCall;
  DefenceGroups groups(state);
  for (int selection = 0;; ++selection) {
    play.PassDefender = 0;
    for (int cycle = 0; play.PassDefender == 0; ++cycle) {
      if (cycle == kMaxDrawCycles) {
        play.PassDefender = FirstCreditableDefender(state, {8, 9, 10, 11});
        break;
      }
      const int p = static_cast<int>(rng.RandomNumber(kLineupPlaces));  // 1
      const int C = CreditableDefenderAt(state, p);
      const long T = rng.RandomNumber(100);
      const Group group = groups.Of(C);
      double W = PlayerOf(state, def, C).PassDefense * 10.0 + 1;  // 2
      if (!IsLineman(group)) W += 2;  // 3
      if (C > 0 && C == assigned) W *= 10;  // 4
      if (state.calls.BallCarrier > 0 && state.calls.BallCarrier == state.calls.DoubledReceivers[1]) {  // 5
        if (rng.RandomNumber(3) == 1 && p == 11) W *= 3;
      }
      if (IsLinebacker(group) || group == Group::EndLinebacker) W *= 5;  // 6
      if (call == OffenseCall::Long || call == OffenseCall::Bomb) W = IsBack(group) ? W * 10 : 1;  // 7
      if (W < 1) W = 1;  // 8
      if (C > 0 && W >= T) play.PassDefender = C;
      const int j = static_cast<int>(rng.RandomNumber(4) + 7);  // 9
      if (rng.RandomNumber(1000) == 1) SwitchTo(state, j, play.PassDefender);
    }
    // A blitzer is seldom the one who breaks up the pass: the selection is made again
    // (a line-up of nothing but blitzers keeps its pick after a while).
    if (!Blitzing(state, play.PassDefender) || selection + 1 >= kMaxReselections) break;
    if (rng.RandomNumber(30000) == 30000) break;
  }
  play.PassDefenderName = play.PassDefender > 0 ? state.teamSlots.PlayerLastNames(def, play.PassDefender)
                                                : std::string();
}

void FindInterceptor(Game& state, Random& rng) {
  LastPlay& play = state.lastPlay;
  const int def = state.situation.DefenseSlot;
  const int assigned = AssignedDefender(state);
  const OffenseCall& call = state.calls.PlayCall;
  const bool man = state.calls.CoverageType == Coverage::Man;
  play.Interceptor = 0;
  DefenceGroups groups(state);
  for (int cycle = 0; play.Interceptor == 0; ++cycle) {
    if (cycle == kMaxDrawCycles) {
      play.Interceptor = FirstCreditableDefender(state, {8, 9, 10, 11});
      break;
    }
    const int C = CreditableDefenderAt(state, static_cast<int>(rng.RandomNumber(kLineupPlaces)));  // 1
    if (C == 0) continue;
    const PlayerRecord& player = PlayerOf(state, def, C);
    const StatLineRecord& real = RealLine(state, def, C);
    const double used = SeasonLine(state, def, C).Interceptions + GameLine(state, def, C).Interceptions;
    double W = 0;  // 2: interceptions left of his real-life season
    if (used <= real.Interceptions) W = real.Interceptions - used + rng.Uniform();
    if (real.Interceptions == 0) W = 0;
    if (ExhibitionGame(state)) W = real.Interceptions;
    W = real.Interceptions + 10 * W;  // 3
    if (real.Games < rng.RandomNumber(10) + 5) W *= 2;  // 4
    if (!InBasicLineup(player)) W *= 2;
    if (player.DefenseSlots[3] == 0) W *= 1.5;
    if (C == assigned) {  // 5
      if (man) W *= 3;
      W *= 3;
      if (state.calls.PassRoute == Route::Flat || state.calls.PassRoute == Route::Out) W *= 3;
    }
    const Group group = groups.Of(C);
    if (call == OffenseCall::Secondary || call == OffenseCall::Screen) W *= IsLinebacker(group) ? 20 : 0.05;  // 6
    else if (call == OffenseCall::Short) W *= IsLinebacker(group) ? 15 : 0.5;
    if (used >= real.Interceptions) W *= 0.25;  // 7
    if (state.teamSlots.SlotGamesPlayed[def] > 0.5 * state.teamSlots.SeasonGames[def] && used >= 0.5 * real.Interceptions)
      W *= 0.25;
    W = 10 * W + 1;  // 8
    const bool linebackerGroup =
        IsLinebacker(group) || group == Group::EndLinebacker || group == Group::LinebackerSafety;
    if (call == OffenseCall::Medium) {  // 9
      if (IsLineman(group)) {
        W = 0;
      } else if (IsBack(group)) {
        if (rng.RandomNumber(10) <= 4) W = 0;
      } else if (linebackerGroup) {
        if (rng.RandomNumber(100) < 45) W = 0;
        const bool deep = play.InterceptionSpot > rng.RandomNumber(10) + 15;
        if (deep && rng.RandomNumber(10) < 9) W = 0;
      }
    } else if (call == OffenseCall::Long || call == OffenseCall::Bomb) {
      if (IsLineman(group)) W = 0;
      else if (linebackerGroup && rng.RandomNumber(100) != 100) W = 0;
    }
    if (play.PassTippedAtLine && play.AirYards > 10 && IsBack(group) && rng.RandomNumber(100) != 100) W = 0;  // 10
    if ((Blitzing(state, C) || C == state.calls.QBSpies[def]) && rng.RandomNumber(30000) != 30000) W = 0;  // 11
    if (W >= rng.RandomNumber(100)) play.Interceptor = C;  // 12
    const int j = static_cast<int>(rng.RandomNumber(4) + 7);  // 13
    if (rng.RandomNumber(30000) == 1) SwitchTo(state, j, play.Interceptor);
    if (state.calls.BlitzerCount >= rng.RandomNumber(3) + 4) {
      const int j2 = static_cast<int>(rng.RandomNumber(4) + 7);
      if (rng.RandomNumber(1000) == 1) SwitchTo(state, j2, play.Interceptor);
    }
  }
}

}  // namespace tolvane
