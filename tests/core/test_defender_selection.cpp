// Defender and tackler selection: the sacker draw among the defence's line-up in use, and
// the other routines on realistic and on damaged line-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/resolution/defender_selection.hpp"
#include "core/resolution/play_common.hpp"
#include "support/draw_comparison.hpp"
#include "support/formula_fixture.hpp"
#include "support/play_fixture.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

struct FindSackerTest : ::testing::Test, test::PlayFixture {
  FindSackerTest() {
    s.rng.Seed(20240611);
    s.situation.Quarter = 2;
  }
};

TEST_F(FindSackerTest, SacksLeftOnTheRealSeasonWeighTheDraw) {
  // Place 3 has no sacks left and weighs (0 x 25 + 1) x 3 = 3 against a draw of 500, as
  // do the other tackles at 2 and 4; place 1 has ten left and weighs 753, always enough.
  // The linebackers weigh nothing (1 x 0.15 rounds to 0), nor do the backs. So a cycle
  // names place 1 with the chance 1/11, each of 2 to 4 with 3/500 of that, and after it
  // one of places 1 to 4 takes the sack one time in 4000 each.
  s.teamSlots.PlayerStats(StatKind::RealLife, 2, 3).Sacks = 4;
  s.teamSlots.PlayerStats(StatKind::Season, 2, 3).Sacks = 4;
  s.teamSlots.PlayerStats(StatKind::RealLife, 2, 1).Sacks = 10;
  const double perPlace = 1.0 / 11;
  const double sw = 1.0 / 4000;
  const double e = 4 * sw;
  const double byPlace1 = perPlace * (1 - e) + sw;
  const double byPlace3 = perPlace * 3 / 500 * (1 - e) + sw;
  const double ends = perPlace * (1 - e) * (1 + 3 * 3.0 / 500) + 4 * sw;
  const int plays = 20000;
  int place1 = 0;
  int place3 = 0;
  for (int seed = 1; seed <= plays; ++seed) {
    s.rng.Seed(seed);
    FindSacker(s, s.rng);
    place1 += s.lastPlay.Sacker == 1;
    place3 += s.lastPlay.Sacker == 3;
    if (s.lastPlay.Sacker == 1) {
      EXPECT_EQ(s.lastPlay.DeflectingRusher, 1);
      EXPECT_EQ(s.lastPlay.SackerName, "Rusher");
      EXPECT_EQ(s.lastPlay.DeflectingRusherName, "Rusher");
    }
  }
  for (const auto& [count, chance] : {std::pair{place1, byPlace1 / ends}, std::pair{place3, byPlace3 / ends}}) {
    const double share = count / static_cast<double>(plays);
    EXPECT_NEAR(share, chance, 5 * std::sqrt(chance * (1 - chance) / plays));
  }
}

TEST_F(FindSackerTest, SecondaryWithoutBlitzGetsTheSackOnlyByTheRareSwitch) {
  for (int place = 1; place <= kLineupPlaces; ++place) s.teamSlots.Players(2, place).DefensePosition = "CB";
  ReadPositionCodes(s.teamSlots, 2);
  FindSacker(s, s.rng);
  EXPECT_GE(s.lastPlay.Sacker, 1);
  EXPECT_LE(s.lastPlay.Sacker, 4);
}

TEST_F(FindSackerTest, EmptyLineupNamesNobody) {
  for (int place = 1; place <= kLineupPlaces; ++place) s.teamSlots.DefenseLineups(1, place, 2) = 0;
  s.lastPlay.Sacker = 5;
  FindSacker(s, s.rng);
  EXPECT_EQ(s.lastPlay.Sacker, 0);
  EXPECT_EQ(s.lastPlay.SackerName, "");
}

}  // namespace
}  // namespace tolvane

// The other routines and the mends of the draws: every routine ends on line-ups with
// empty places and never credits an empty or released roster entry.

namespace tolvane {
namespace {

struct SelectionTest : ::testing::Test, test::FormulaFixture {
  SelectionTest() {
    s.situation.Quarter = 2;
    s.calls.PlayKind = 1;
    s.calls.PlayCall = OffenseCall::Dive;
    s.lastPlay.PlayYards = 3;
  }

  void EmptyPlace(int place) { s.teamSlots.DefenseLineups(1, place, 2) = 0; }
  void ReleasePlace(int place) { Player(2, Def(place)).TeamNumber = 255; }
  void BlankEntryAt(int place) { Player(2, Def(place)).TeamNumber = 0; }

  // Every credited defender the routines name, over many plays of each kind.
  std::set<int> Credited(int plays) {
    PairCoverage();  // the man pairing of the line-up as it now stands
    std::set<int> named;
    for (int seed = 1; seed <= plays; ++seed) {
      s.rng.Seed(seed);
      const bool pass = seed % 2 == 0;
      s.calls.PlayKind = pass ? 2 : 1;
      s.lastPlay.PassOutcome = pass ? Pass::Complete : Pass::None;
      s.calls.PlayCall = test::CallOf(pass ? (seed % 4 == 0 ? "LONG" : "SHORT") : "SWEEP");
      s.calls.RunSide = seed % 3 == 0 ? FieldSide::Left : FieldSide::Right;
      s.lastPlay.PlayYards = seed % 25 - 3;
      s.lastPlay.AirYards = pass ? 12 : 0;
      s.lastPlay.FumbleResult = seed % 5 == 0 ? Fumble::Loose : Fumble::None;
      named.insert(FindTackler(s, s.rng));
      named.insert(s.lastPlay.AssistTackler);
      named.insert(s.lastPlay.PursuerOne);
      named.insert(s.lastPlay.PursuerTwo);
      FindSacker(s, s.rng);
      named.insert(s.lastPlay.Sacker);
      FindHurryingRusher(s, s.rng);
      named.insert(s.lastPlay.HurryingRusher);
      named.insert(s.lastPlay.SecondRusher);
      FindPassDefender(s, s.rng);
      named.insert(s.lastPlay.PassDefender);
      FindInterceptor(s, s.rng);
      named.insert(s.lastPlay.Interceptor);
    }
    return named;
  }
};

TEST_F(SelectionTest, EmptyLineupCreditsNobodyAndEndsEveryDraw) {
  s.switches.NoDisplayMode = false;
  for (int place = 1; place <= kLineupPlaces; ++place) EmptyPlace(place);
  EXPECT_EQ(Credited(4), std::set<int>{0});
}

TEST_F(SelectionTest, ReleasedAndBlankEntriesAreNeverCredited) {
  s.switches.NoDisplayMode = false;
  // Places 1 to 3 empty, 4 to 6 released, 7 and 8 blank entries: only 9, 10 and 11 remain.
  for (int place = 1; place <= 3; ++place) EmptyPlace(place);
  for (int place = 4; place <= 6; ++place) ReleasePlace(place);
  BlankEntryAt(7);
  BlankEntryAt(8);
  const std::set<int> allowed = {Def(9), Def(10), Def(11)};
  for (int player : Credited(300)) EXPECT_TRUE(allowed.count(player)) << "credited player " << player;
}

TEST_F(SelectionTest, LoneDefenderLeftGetsEveryCredit) {
  s.switches.NoDisplayMode = false;
  for (int place = 1; place <= 10; ++place) EmptyPlace(place);
  EXPECT_EQ(Credited(6), std::set<int>{Def(11)});
}

TEST_F(SelectionTest, PuntTacklerComesFromThePuntingTeam) {
  s.calls.PlayKind = 3;
  s.switches.NoDisplayMode = false;
  for (int seed = 1; seed <= 300; ++seed) {
    s.rng.Seed(seed);
    const int tackler = FindTackler(s, s.rng);
    ASSERT_GT(tackler, 0);
    const PlayerRecord& p = Player(1, tackler);
    EXPECT_NE(Trim(p.OffensePosition), "QB");
    EXPECT_NE(Trim(p.SpecialPosition), "K");
    EXPECT_NE(Trim(p.SpecialPosition), "P");
    EXPECT_EQ(s.lastPlay.TacklerName, s.teamSlots.PlayerLastNames(1, tackler));
    EXPECT_EQ(s.lastPlay.PursuerOne, 999);
    EXPECT_EQ(s.lastPlay.PursuerTwo, 999);
    EXPECT_GE(s.lastPlay.AssistTackler, 1);
    EXPECT_LE(s.lastPlay.AssistTackler, 30);
  }
}

TEST_F(SelectionTest, KickCoverageWithoutEligiblePlayersEnds) {
  s.calls.PlayKind = 5;  // a kickoff: the kicking team is the defence
  // Quarterbacks and kickers never cover a kick, whatever blanks pad their codes.
  struct Case {
    const char* offense;
    const char* special;
  };
  for (const Case& c : {Case{"QB", ""}, Case{" QB  ", "KR"}, Case{"WR", "K"}, Case{"DB", "K-P  "}, Case{"", " P"}}) {
    SCOPED_TRACE(std::string("'") + c.offense + "' '" + c.special + "'");
    for (int p = 1; p <= kMaxPlayers; ++p) {
      Player(2, p).OffensePosition = c.offense;
      Player(2, p).SpecialPosition = c.special;
    }
    ReadCodes();
    // Nobody may cover the kick; the draw ends on nobody, or on a defensive back named by
    // the rare switch that ignores every test.
    const std::set<int> backs = {0, Def(8), Def(9), Def(10), Def(11)};
    for (int seed = 1; seed <= 20; ++seed) {
      s.rng.Seed(seed);
      EXPECT_TRUE(backs.count(FindTackler(s, s.rng)));
    }
  }
  for (int place = 8; place <= 11; ++place) ReleasePlace(place);
  EXPECT_EQ(FindTackler(s, s.rng), 0);
  EXPECT_EQ(s.lastPlay.TacklerName, "");
}

TEST_F(SelectionTest, LoosenedBallGoesToTheLowestPlaceThatForcesFumbles) {
  Real(2, Def(3)).ForcedFumbles = 11;
  Real(2, Def(7)).ForcedFumbles = 11;
  s.lastPlay.FumbleResult = Fumble::Loose;
  s.lastPlay.PlayYards = 1;
  for (int seed = 1; seed <= 200; ++seed) {
    s.rng.Seed(seed);
    EXPECT_EQ(FindTackler(s, s.rng), Def(3));
  }
}

TEST_F(SelectionTest, TheTacklerIsAsLikelyAsWhenEveryTestOfEveryCycleWasDrawn) {
  // Each cycle draws its candidate and the place he is weighed at with one draw among the
  // outcomes of its first steps, and stops at the first test that strikes the candidate,
  // without drawing for the tests after it. Who makes the tackle must be as likely as when
  // every draw was made: the shares below are those of a draw that made every draw of the
  // first steps (of every step and test, in the first two kinds) over 100000 plays of each
  // of the first five kinds, and 40000 plays may stray from them by 5 standard errors of
  // both samples at most. The last five (blitzers, a long run, a defence weighed by its
  // ratings) hold the shares of this draw over 100000 plays, for a draw made another way.
  MakeAverageDefence(2);
  PairCoverage();
  struct Kind {
    const char* name;
    bool pass;
    int yards;
    int air;
    bool man;
    bool doubled;  // the catcher is the receiver the defence doubles
    std::array<int, 12> fullDraw;  // tackles per place 1..11 in 100000 plays
    int blitzer = 0;  // the place of a blitzing defender, 0 for none
    int year = 0;     // the defence's base year when not its own
  };
  const Kind kinds[] = {
      {"a sweep left, 4 yards", false, 4, 0, false, false,
       {0, 925, 32942, 8274, 6799, 12586, 1254, 18400, 599, 9293, 5325, 3603}},
      {"a short catch, 9 yards", true, 9, 6, false, false,
       {0, 0, 0, 0, 2928, 12872, 4980, 5498, 47630, 5274, 12569, 8249}},
      {"a sweep left for a loss of 2", false, -2, 0, false, false, {0, 0, 43982, 10083, 1221, 11549, 0, 30476, 169, 1437, 572, 511}},
      {"a catch in man coverage, 7 yards", true, 7, 3, true, false, {0, 0, 0, 0, 672, 2849, 1138, 1205, 88347, 1133, 2774, 1882}},
      {"a deep catch by the doubled receiver, 25 yards", true, 25, 22, true, true, {0, 0, 0, 0, 321, 1275, 529, 555, 87043, 718, 1644, 7915}},
      {"a catch against a blitzing linebacker, 6 yards", true, 6, 2, false, false, {0, 1470, 2392, 2780, 3132, 0, 5357, 5840, 50591, 5632, 13924, 8882}, 5},
      {"a sweep left against a blitzing end, 3 yards", false, 3, 0, false, false, {0, 1546, 1, 13713, 11127, 20778, 2058, 29841, 612, 10254, 6000, 4070}, 2},
      {"a run of 55 yards by a team of 1980", false, 55, 0, false, false, {0, 0, 0, 0, 15, 28, 3, 23, 4150, 34312, 33926, 27543}, 0, 1980},
      {"a short catch by a team of 1980 against a blitzing safety, 9 yards", true, 9, 6, false, false, {0, 0, 0, 0, 4148, 8701, 5222, 5294, 60877, 7469, 2, 8287}, 10, 1980},
      {"a sweep left for a loss of 1 by a team of 1980", false, -1, 0, false, false, {0, 0, 34513, 20591, 3648, 14403, 0, 24078, 156, 1112, 712, 787}, 0, 1980},
  };
  const int ownYear = s.teamSlots.SlotTeams[2].BaseYear;
  const int plays = 40000;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    s.calls.CoverageType = kind.man ? Coverage::Man : Coverage::Zone;
    s.calls.DoubledReceivers[1] = kind.doubled ? s.calls.BallCarrier : 0;
    s.calls.BlitzingPlayers.fill(0);
    if (kind.blitzer != 0) s.calls.BlitzingPlayers[Def(kind.blitzer)] = 1;
    s.teamSlots.SlotTeams[2].BaseYear = kind.year != 0 ? kind.year : ownYear;
    std::map<int, int> tackles;
    for (int seed = 1; seed <= plays; ++seed) {
      s.rng.Seed(seed);
      s.calls.PlayKind = kind.pass ? 2 : 1;
      s.lastPlay.PassOutcome = kind.pass ? Pass::Complete : Pass::None;
      s.calls.PlayCall = test::CallOf(kind.pass ? "SHORT" : "SWEEP");
      s.calls.RunSide = FieldSide::Left;
      s.lastPlay.PlayYards = kind.yards;
      s.lastPlay.AirYards = kind.air;
      s.lastPlay.FumbleResult = Fumble::None;
      ++tackles[FindTackler(s, s.rng)];
    }
    int placed = 0;
    for (int place = 1; place <= kLineupPlaces; ++place) {
      const double expected = kind.fullDraw[place] / 100000.0;
      const double share = tackles[Def(place)] / static_cast<double>(plays);
      const double error = std::sqrt(std::max(expected * (1 - expected), 1e-5) * (1.0 / plays + 1.0 / 100000));
      EXPECT_NEAR(share, expected, 5 * error) << "place " << place;
      placed += tackles[Def(place)];
    }
    EXPECT_EQ(placed, plays);  // every tackle went to a man of the line-up in use
  }
}

TEST_F(SelectionTest, LinemenNeverInterceptADeepPass) {
  s.calls.PlayKind = 2;
  std::map<std::string, int> byPosition;
  for (const char* call : {"LONG", "BOMB"}) {
    s.calls.PlayCall = test::CallOf(call);
    for (int seed = 1; seed <= 1000; ++seed) {
      s.rng.Seed(seed);
      FindInterceptor(s, s.rng);
      ++byPosition[Trim(Player(2, s.lastPlay.Interceptor).DefensePosition)];
      FindPassDefender(s, s.rng);
    }
  }
  EXPECT_EQ(byPosition["DE"] + byPosition["DT"] + byPosition["DL"], 0);
  EXPECT_GT(byPosition["CB"] + byPosition["S"], 1500);
}

TEST_F(SelectionTest, SecondRusherIsNotTheFirst) {
  s.switches.NoDisplayMode = false;
  int same = 0;
  for (int seed = 1; seed <= 1000; ++seed) {
    s.rng.Seed(seed);
    FindHurryingRusher(s, s.rng);
    ASSERT_GT(s.lastPlay.HurryingRusher, 0);
    same += s.lastPlay.SecondRusher == s.lastPlay.HurryingRusher;
  }
  EXPECT_LT(same, 5);  // only the one-in-a-thousand switch names him twice
}

}  // namespace
}  // namespace tolvane

// The tackler of a run or pass is drawn at once among what the loop of cycles would end
// on. Here the loop as it was drawn before, cycle after cycle with every draw made, is
// the reference the new draw must agree with.

namespace tolvane {
namespace {

// The earlier way of drawing the tackler of a run or pass: each cycle draws a place,
// tries three places on their defender's tackle rate, hands the candidate over on a
// completion and draws each test of him; after every cycle one time in 10,000 a back at
// places 8 to 11 takes the tackle; after kMaxDrawCycles cycles the first creditable
// defender does. The groups are read from the position texts.
class EarlierTacklerDraw {
 public:
  EarlierTacklerDraw(Game& s, Random& rng) : s_(s), rng_(rng) {}

  int Tackler() {
    int tackler = 0;
    for (int cycle = 0; tackler == 0; ++cycle) {
      if (cycle == resolution::kMaxDrawCycles) return FirstCreditable();
      tackler = Cycle();
      if (rng_.RandomNumber(10000) == 1) {
        const int back = CreditableAt(static_cast<int>(rng_.RandomNumber(4) + 7));
        if (back != 0) tackler = back;
      }
    }
    return tackler;
  }

 private:
  enum class Group { None, End, Tackle, EndLinebacker, Linebacker, LinebackerSafety, Back };

  int Def() const { return s_.situation.DefenseSlot; }
  Group GroupOf(int player) const {
    if (player < 1 || player > kMaxPlayers) return Group::None;
    const std::string p = Trim(s_.teamSlots.Players(Def(), player).DefensePosition);
    if (p == "DE") return Group::End;
    if (p == "DT" || p == "DL") return Group::Tackle;
    if (p == "DE-LB") return Group::EndLinebacker;
    if (p == "LB" || p == "OLB" || p == "ILB") return Group::Linebacker;
    if (p == "LB-S") return Group::LinebackerSafety;
    if (p == "CB" || p == "S" || p == "DB") return Group::Back;
    return Group::None;
  }
  static bool Lineman(Group g) { return g == Group::End || g == Group::Tackle; }
  static bool Rusher(Group g) { return Lineman(g) || g == Group::EndLinebacker; }
  int CreditableAt(int place) const {
    const int d = DefensePlayerAt(s_, place);
    return resolution::CreditablePlayer(s_, Def(), d) ? d : 0;
  }
  int FirstCreditable() const {
    for (int place = 1; place <= kLineupPlaces; ++place)
      if (const int d = CreditableAt(place)) return d;
    return 0;
  }
  bool Blitzing(int player) const {
    return player >= 1 && player <= kMaxPlayers && s_.calls.BlitzingPlayers[player] == 1;
  }
  long Draw(double n) { return rng_.RandomNumber(static_cast<long>(RoundHalfEven(n))); }

  double SideFactor(int place) const {
    const FieldSide side = s_.calls.RunSide;
    if (side == FieldSide::None) return 1;
    const bool left = side == FieldSide::Left;
    const bool four = GroupOf(DefensePlayerAt(s_, 4)) == Group::Tackle;
    const double ng = s_.lastPlay.PlayYards <= 0 ? 0.1 : 1;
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

  int Cycle() {
    const int def = Def();
    const int yards = s_.lastPlay.PlayYards;
    const bool completion = s_.lastPlay.PassOutcome == Pass::Complete;
    const bool run = s_.calls.PlayKind == 1;
    int place = static_cast<int>(rng_.RandomNumber(kLineupPlaces));  // 1
    if (s_.calls.PlayKind == 2 && Rusher(GroupOf(DefensePlayerAt(s_, place))) && rng_.RandomNumber(10) != 10)
      place = static_cast<int>(rng_.RandomNumber(8) + 3);
    int C = DefensePlayerAt(s_, place);
    Group placeGroup = GroupOf(C);
    if (yards >= 0) {  // 2
      for (int attempt = 1; attempt <= 3; ++attempt) {
        const int p = static_cast<int>(rng_.RandomNumber(kLineupPlaces));
        const int P = DefensePlayerAt(s_, p);
        place = p;
        placeGroup = GroupOf(P);
        double bound = Rusher(placeGroup) ? 9 : placeGroup == Group::Linebacker ? 20 : 12;
        if (resolution::PlayerOf(s_, def, P).DefenseSlots[1] == 0) bound /= 2;
        const StatLineRecord& real = resolution::RealLine(s_, def, P);
        if (static_cast<double>(real.Tackles) / (real.Games + 1) > Draw(bound)) {
          C = P;
          break;
        }
      }
    }
    const int carrier = s_.calls.BallCarrier;
    const int assigned = carrier >= 1 && carrier <= kMaxPlayers ? s_.calls.CoverageAssignments[carrier] : 0;
    if (completion) {  // 3
      const bool man = s_.calls.CoverageType == Coverage::Man;
      const int air = s_.lastPlay.AirYards;
      if (rng_.RandomNumber(10) <= 3) C = assigned;
      if (man && rng_.RandomNumber(10) < 7) C = assigned;
      if (carrier == s_.calls.DoubledReceivers[1] && carrier > 0) {
        if (rng_.RandomNumber(6) == 1 && yards > 20) C = DefensePlayerAt(s_, 11);
      }
      if (air > 20 && rng_.RandomNumber(10) < 4) C = assigned;
      if (rng_.RandomNumber(10) == 1) C = assigned;
      if (man && yards < air + 10 && rng_.RandomNumber(5) < 3) C = assigned;
    }
    if (!resolution::CreditablePlayer(s_, def, C)) return 0;  // 4
    const PlayerRecord& player = resolution::PlayerOf(s_, def, C);
    const StatLineRecord& real = resolution::RealLine(s_, def, C);
    if (player.Status != 0) return 0;
    double W = (player.RunDefense + player.PassDefense + player.PassRush) * 10.0;  // 5
    if (W <= rng_.RandomNumber(10) && rng_.RandomNumber(5) < 3) W = 1;
    if (resolution::TeamBaseYear(s_, def) > 1994 && real.Tackles > 0) {  // 6
      W = static_cast<double>(real.Tackles) / (real.Games + 1) * 2;
      if (player.DefenseSlots[1] == 0) W *= 3;
      if (Rusher(placeGroup)) W *= 1.1;
      else if (placeGroup == Group::Linebacker) W *= 0.9;
      else W *= 1.05;
      if (W < 1) W = 1;
    }
    const double weight = W;
    if (run) W *= SideFactor(place);  // 8
    if (W < rng_.RandomNumber(100)) return 0;  // 10
    if (rng_.RandomNumber(4) == 1 && Draw(weight) < rng_.RandomNumber(1000)) return 0;  // 7
    const Group group = GroupOf(C);  // 9
    if (Lineman(group)) {
      if (rng_.RandomNumber(7) + 7 < yards) return 0;
      if (completion && rng_.RandomNumber(3) + 3 < yards) return 0;
    } else if (group == Group::Linebacker || group == Group::EndLinebacker) {
      if (rng_.RandomNumber(10) < 4 && yards < rng_.RandomNumber(3) && real.Stuffs < rng_.RandomNumber(10)) return 0;
      if (rng_.RandomNumber(10) < 3 && rng_.RandomNumber(12) + 10 < yards) return 0;
      if (yards > 50 && rng_.RandomNumber(1000) != 1000) return 0;
    } else if (run) {
      if (yards < rng_.RandomNumber(6) && rng_.RandomNumber(10) != 10) return 0;
      if (yards < rng_.RandomNumber(9) && rng_.RandomNumber(10) < 8) return 0;
    }
    if (yards < 0 && real.Stuffs < rng_.RandomNumber(5) && rng_.RandomNumber(10) < 10) return 0;
    const bool blitzing = Blitzing(C);
    const bool spy = s_.calls.PlayKind == 2 && C == s_.calls.QBSpies[def];
    if (blitzing || spy) {
      if (rng_.RandomNumber(2) < yards && rng_.RandomNumber(30000) != 30000) return 0;
      if (completion && rng_.RandomNumber(30000) != 30000) return 0;
    }
    if (blitzing && rng_.RandomNumber(3) < yards && rng_.RandomNumber(30000) != 30000) return 0;  // 10
    return C;
  }

  Game& s_;
  Random& rng_;
};

struct TacklerDrawTest : SelectionTest {
  struct Play {
    const char* name;
    bool pass;
    int yards;
    int air = 0;
    bool man = false;
    bool doubled = false;  // the catcher is the receiver the defence doubles
    int blitzer = 0;       // the place of a blitzing defender, 0 for none
    int spy = 0;           // the place of the passer's spy, 0 for none
    int year = 0;          // the defence's base year when not its own
    FieldSide side = FieldSide::Left;
  };

  void SetUp(const Play& play) {
    s.calls.PlayKind = play.pass ? 2 : 1;
    s.lastPlay.PassOutcome = play.pass ? Pass::Complete : Pass::None;
    s.calls.PlayCall = test::CallOf(play.pass ? "SHORT" : "SWEEP");
    s.calls.RunSide = play.pass ? FieldSide::None : play.side;
    s.lastPlay.PlayYards = play.yards;
    s.lastPlay.AirYards = play.air;
    s.lastPlay.FumbleResult = Fumble::None;
    s.calls.CoverageType = play.man ? Coverage::Man : Coverage::Zone;
    s.calls.DoubledReceivers[1] = play.doubled ? s.calls.BallCarrier : 0;
    s.calls.BlitzingPlayers.fill(0);
    if (play.blitzer != 0) s.calls.BlitzingPlayers[Def(play.blitzer)] = 1;
    s.calls.QBSpies[2] = play.spy != 0 ? Def(play.spy) : 0;
    s.teamSlots.SlotTeams[2].BaseYear = play.year != 0 ? play.year : ownYear;
  }

  // Tacklers over `plays` draws of the new way and of the earlier way, and a check that
  // every tackler's share agrees within 5 standard errors of the two samples.
  void ExpectSameShares(int plays) {
    std::map<long long, int> now;
    std::map<long long, int> before;
    for (int i = 1; i <= plays; ++i) {
      s.rng.Seed(2 * i);
      ++now[FindTackler(s, s.rng)];
      s.rng.Seed(2 * i + 1);
      ++before[EarlierTacklerDraw(s, s.rng).Tackler()];
    }
    test::ExpectSameDistribution(before, now, plays, "tackler");
  }

  int ownYear = s.teamSlots.SlotTeams[2].BaseYear;
};

TEST_F(TacklerDrawTest, TheTacklerIsAsLikelyAsCycleAfterCycle) {
  MakeAverageDefence(2);
  PairCoverage();
  const Play plays[] = {
      {"a sweep left, 4 yards", false, 4},
      {"a sweep right for a loss of 2", false, -2, 0, false, false, 0, 0, 0, FieldSide::Right},
      {"a short catch, 9 yards, a blitzing linebacker and a spy", true, 9, 6, false, false, 5, 6},
      {"a deep catch in man coverage by the doubled receiver, 25 yards", true, 25, 22, true, true},
      {"a run of 55 yards by a team of 1980", false, 55, 0, false, false, 0, 0, 1980},
      {"a catch in man coverage by a team of 1980, 7 yards, a blitzing safety", true, 7, 3, true, false, 10, 0, 1980},
      {"a sweep left for a loss of 1 by a team of 1980", false, -1, 0, false, false, 0, 0, 1980},
  };
  for (const Play& play : plays) {
    SCOPED_TRACE(play.name);
    SetUp(play);
    ExpectSameShares(20000);
  }
}

TEST_F(TacklerDrawTest, ALoneActiveDefenderSharesTheTackleWithTheRareSwitch) {
  // Only the linebacker at place 5 may make the tackle, seldom on a long gain: many cycles
  // end on nobody, so the backs the switch names after them take a share of their own.
  for (int place = 1; place <= kLineupPlaces; ++place)
    if (place != 5) Player(2, Def(place)).Status = 99;
  SetUp({"a sweep left, 15 yards", false, 15});
  ExpectSameShares(20000);
}

TEST_F(TacklerDrawTest, AChangedLineupIsDrawnAsByAThreadThatNeverDrewOnIt) {
  // What the draw works out from the line-up in use alone is kept from play to play (per
  // thread). After any change of what it reads, the tacklers of the same numbers must be
  // those a thread that never drew on the line-up names, and not those before the change.
  MakeAverageDefence(2);
  PairCoverage();
  auto tacklers = [this] {
    std::vector<int> named;
    for (int seed = 1; seed <= 400; ++seed) {
      s.rng.Seed(seed);
      named.push_back(FindTackler(s, s.rng));
    }
    return named;
  };
  auto tacklersOfANewThread = [&] {
    std::vector<int> named;
    std::thread([&] { named = tacklers(); }).join();
    return named;
  };
  int bench = 0;  // an active defender of slot 2 outside the line-up in use
  for (int p = kMaxPlayers; p >= 1 && bench == 0; --p) {
    bool inLineup = false;
    for (int place = 1; place <= kLineupPlaces; ++place) inLineup = inLineup || Def(place) == p;
    if (!inLineup && resolution::CreditablePlayer(s, 2, p) && Player(2, p).Status == 0) bench = p;
  }
  ASSERT_NE(bench, 0);
  struct Change {
    const char* name;
    int year;  // the defence's base year (before 1995 the ratings weigh, not the tackles)
    Play play;
    std::function<void()> make;
  };
  const Play sweep = {"a sweep left, 4 yards", false, 4};
  const Play catchInMan = {"a catch in man coverage, 7 yards", true, 7, 3, true};
  const Play catchInZone = {"a short catch, 9 yards", true, 9, 6};
  const Change changes[] = {
      {"another player at a place", 0, sweep, [&] { s.teamSlots.DefenseLineups(1, 9, 2) = static_cast<Byte>(bench); }},
      {"an inactive end", 0, sweep, [&] { Player(2, Def(2)).Status = 99; }},
      {"a released safety", 0, catchInMan, [&] { ReleasePlace(10); }},
      {"a linebacker who becomes a tackle", 0, catchInZone,
       [&] {
         Player(2, Def(4)).DefensePosition = "DT";
         ReadCodes();
       }},
      {"a tackle in the basic line-up", 0, sweep, [&] { Player(2, Def(3)).DefenseSlots[1] = 3; }},
      {"more real-life tackles", 0, sweep, [&] { Real(2, Def(6)).Tackles = 150; }},
      {"fewer real-life games", 0, sweep, [&] { Real(2, Def(5)).Games = 1; }},
      {"a season before 1995", 0, sweep, [&] { s.teamSlots.SlotTeams[2].BaseYear = 1980; }},
      {"a better run defender", 1980, sweep, [&] { Player(2, Def(11)).RunDefense = 9; }},
      {"a better pass defender", 1980, catchInMan, [&] { Player(2, Def(8)).PassDefense = 0; }},
      {"a better pass rusher", 1980, sweep, [&] { Player(2, Def(1)).PassRush = 9; }},
  };
  const int ownYear = s.teamSlots.SlotTeams[2].BaseYear;
  ASSERT_GT(ownYear, 1994);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    SetUp(change.play);
    s.teamSlots.SlotTeams[2].BaseYear = change.year != 0 ? change.year : ownYear;
    const std::vector<int> before = tacklers();
    const auto unchanged = std::make_unique<SlotState>(s.teamSlots);
    change.make();
    const std::vector<int> after = tacklers();
    EXPECT_EQ(after, tacklersOfANewThread());
    EXPECT_NE(after, before);
    // The line-up of before the change is kept beside the changed one: taken back, each
    // names the tacklers it named.
    const auto changed = std::make_unique<SlotState>(s.teamSlots);
    s.teamSlots = *unchanged;
    EXPECT_EQ(tacklers(), before);
    s.teamSlots = *changed;
    EXPECT_EQ(tacklers(), after);
  }
}

TEST_F(TacklerDrawTest, PlaysOfOtherGainsInBetweenDrawAsAThreadThatNeverDrewOnTheLineup) {
  // What a play weighed each candidate at is kept with his position tests and taken again
  // when a play gives him the same ones. Whatever plays came before, each play's tacklers
  // must be those a thread that never drew on the line-up names.
  MakeAverageDefence(2);
  PairCoverage();
  const Play plays[] = {
      {"a sweep left, 4 yards", false, 4},
      {"a sweep right, 9 yards", false, 9, 0, false, false, 0, 0, 0, FieldSide::Right},
      {"a sweep left, no gain", false, 0},
      {"a sweep left for a loss of 2", false, -2},
      {"a sweep left, 2 yards, a blitzing linebacker", false, 2, 0, false, false, 5},
      {"a short catch, 3 yards", true, 3, 1},
      {"a short catch, 9 yards, a blitzing linebacker and a spy", true, 9, 6, false, false, 5, 6},
      {"a deep catch in man coverage by the doubled receiver, 25 yards", true, 25, 22, true, true},
      {"a sweep left, 6 yards", false, 6},
      {"a sweep left, 5 yards by a team of 1980", false, 5, 0, false, false, 0, 0, 1980},
  };
  auto tacklers = [this] {
    std::vector<int> named;
    for (int seed = 1; seed <= 100; ++seed) {
      s.rng.Seed(seed);
      named.push_back(FindTackler(s, s.rng));
    }
    return named;
  };
  for (int round = 1; round <= 2; ++round) {
    for (const Play& play : plays) {
      SCOPED_TRACE(play.name);
      SetUp(play);
      const std::vector<int> named = tacklers();
      std::vector<int> ofANewThread;
      std::thread([&] { ofANewThread = tacklers(); }).join();
      EXPECT_EQ(named, ofANewThread);
    }
  }
}

TEST_F(TacklerDrawTest, WithNobodyActiveTheSwitchOrTheFallbackNamesTheTackler) {
  // No cycle ever names anyone: the loop ends when the switch names a back (who may be
  // credited, though inactive) or gives up after kMaxDrawCycles cycles on the first
  // creditable defender. Each cycle's switch names a given back with the chance
  // 1 / 40,000, so the loop gives up with (1 - 1 / 10,000) ^ 10,000.
  for (int place = 1; place <= kLineupPlaces; ++place) Player(2, Def(place)).Status = 99;
  SetUp({"a sweep left, 4 yards", false, 4});
  const int plays = 20000;
  std::map<int, int> tackles;
  for (int seed = 1; seed <= plays; ++seed) {
    s.rng.Seed(seed);
    ++tackles[FindTackler(s, s.rng)];
  }
  const double givesUp = std::pow(1 - 1.0 / 10000, resolution::kMaxDrawCycles);
  std::map<int, double> expected = {{Def(1), givesUp}};
  for (int place = 8; place <= 11; ++place) expected[Def(place)] = (1 - givesUp) / 4;
  int named = 0;
  for (const auto& [player, chance] : expected) {
    const double share = tackles[player] / static_cast<double>(plays);
    EXPECT_NEAR(share, chance, 5 * std::sqrt(chance * (1 - chance) / plays)) << "player " << player;
    named += tackles[player];
  }
  EXPECT_EQ(named, plays);
  // With no back to switch to either, the loop always gives up.
  for (int place = 8; place <= 11; ++place) ReleasePlace(place);
  for (int seed = 1; seed <= 20; ++seed) {
    s.rng.Seed(seed);
    EXPECT_EQ(FindTackler(s, s.rng), Def(1));
  }
}

}  // namespace
}  // namespace tolvane

// The rusher who hurried the passer is drawn at once as well; here the loop as it was.

namespace tolvane {
namespace {

// The earlier way of drawing a hurrying rusher: cycle after cycle a place, a draw of 50
// against his weight, and after each cycle one time in 1000 the defender at one of places
// 1 to 4; after kMaxDrawCycles cycles the first creditable of places 1 to 4, then of all.
int EarlierRusherDraw(Game& s, Random& rng, int first) {
  const int def = s.situation.DefenseSlot;
  auto creditableAt = [&](int place) {
    const int d = DefensePlayerAt(s, place);
    return resolution::CreditablePlayer(s, def, d) ? d : 0;
  };
  auto position = [&](int player) {
    return player >= 1 && player <= kMaxPlayers ? Trim(s.teamSlots.Players(def, player).DefensePosition) : std::string();
  };
  int rusher = 0;
  for (int cycle = 0; rusher == 0; ++cycle) {
    if (cycle == resolution::kMaxDrawCycles) {
      for (int place : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        if (const int d = creditableAt(place)) return d;
      return 0;
    }
    const int p = static_cast<int>(rng.RandomNumber(kLineupPlaces));
    const int C = creditableAt(p);
    const long T = rng.RandomNumber(50);
    const bool blitzing = C >= 1 && s.calls.BlitzingPlayers[C] == 1;
    double W = resolution::PlayerOf(s, def, C).PassRush * 10.0;
    if (blitzing) W *= 40;
    if (W < 1 && rng.RandomNumber(100) == 1) W = 1;
    const std::string pos = position(C);
    if (pos == "DE" || pos == "DT" || pos == "DL") {
      // rushes every down
    } else if (pos == "LB" || pos == "OLB" || pos == "ILB" || pos == "DE-LB") {
      if (!s.switches.NoDisplayMode) {
        if (p > 4 && !blitzing) W = 0;
      } else if (rng.RandomNumber(3) < 3) {
        W = 0;
      }
    } else if (!blitzing) {
      W = 0;
    }
    if (first != 0 && C == first) W = 0;
    if (C > 0 && W >= T) rusher = C;
    const int j = static_cast<int>(rng.RandomNumber(4));
    if (rng.RandomNumber(1000) == 1)
      if (const int d = creditableAt(j)) rusher = d;
  }
  return rusher;
}

TEST_F(SelectionTest, TheHurryingRushersAreAsLikelyAsCycleAfterCycle) {
  // The pair of rushers (the second one only in a shown game) over 20,000 plays of each
  // way; every pair's share agrees within 5 standard errors of the two samples.
  MakeAverageDefence(2);
  s.calls.PlayKind = 2;
  struct Case {
    const char* name;
    bool shown;
    int blitzer;       // the place of a blitzing defender, 0 for none
    bool noPassRush;   // no defender rushes but by the one-in-100 weight of 1, and the
                       // linebacker at place 6 a little: the rare switch takes a share
  };
  const Case cases[] = {
      {"a game without display", false, 0, false},
      {"a shown game, a linebacker off the line blitzing", true, 6, false},
      {"a shown game, a corner blitzing", true, 10, false},
      {"a line-up without pass rush but one linebacker's", false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.switches.NoDisplayMode = !c.shown;
    s.calls.BlitzingPlayers.fill(0);
    if (c.blitzer != 0) s.calls.BlitzingPlayers[Def(c.blitzer)] = 1;
    if (c.noPassRush) {
      for (int place = 1; place <= kLineupPlaces; ++place) Player(2, Def(place)).PassRush = 0;
      Player(2, Def(6)).PassRush = 1;
    }
    const int plays = 20000;
    std::map<long long, int> now;
    std::map<long long, int> before;
    for (int i = 1; i <= plays; ++i) {
      s.rng.Seed(2 * i);
      FindHurryingRusher(s, s.rng);
      ++now[s.lastPlay.HurryingRusher * 100 + (c.shown ? s.lastPlay.SecondRusher : 0)];
      s.rng.Seed(2 * i + 1);
      const int firstRusher = EarlierRusherDraw(s, s.rng, 0);
      ++before[firstRusher * 100 + (c.shown ? EarlierRusherDraw(s, s.rng, firstRusher) : 0)];
    }
    test::ExpectSameDistribution(before, now, plays, "rushers (first times 100 plus second)");
  }
}

}  // namespace
}  // namespace tolvane

// The sacker is drawn at once as well; here the loop as it was.

namespace tolvane {
namespace {

// The earlier way of drawing the sacker: cycle after cycle a place, his sacks left
// weighed against a draw of 500, and after each cycle one time in 1000 the defender at
// one of places 1 to 4; after kMaxDrawCycles cycles the first creditable of places 1 to 4,
// then of all.
int EarlierSackerDraw(Game& s, Random& rng) {
  const int slot = s.situation.DefenseSlot;
  auto creditableAt = [&](int place) {
    const int d = DefensePlayerAt(s, place);
    return resolution::CreditablePlayer(s, slot, d) ? d : 0;
  };
  int sacker = 0;
  for (int cycle = 0; sacker == 0; ++cycle) {
    if (cycle == resolution::kMaxDrawCycles) {
      for (int place : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        if (const int d = creditableAt(place)) return d;
      return 0;
    }
    const int c = creditableAt(static_cast<int>(rng.RandomNumber(kLineupPlaces)));
    const StatLineRecord& real = resolution::RealLine(s, slot, c);
    const StatLineRecord& season = resolution::SeasonLine(s, slot, c);
    const StatLineRecord& game = resolution::GameLine(s, slot, c);
    const bool blitzing = c >= 1 && s.calls.BlitzingPlayers[c] == 1;
    double w = season.Sacks + game.Sacks < real.Sacks ? real.Sacks - season.Sacks - game.Sacks : 0;
    if (s.switches.GameType == GameKind::Exhibition) w = real.Sacks;
    if (rng.RandomNumber(s.situation.Quarter + 1) < game.Sacks) w = static_cast<double>(RoundHalfEven(w * 0.25));
    w = blitzing ? w * 25 + 10 : w * 25 + 1;
    const std::string pos = c >= 1 ? Trim(s.teamSlots.Players(slot, c).DefensePosition) : std::string();
    if (pos == "DE" || pos == "DT" || pos == "DL") {
      w *= 3;
    } else if (pos == "CB" || pos == "S" || pos == "DB") {
      if (!blitzing) w = 0;
    } else if (pos == "LB" || pos == "OLB" || pos == "ILB") {
      if (!blitzing) w = static_cast<double>(RoundHalfEven(w * 0.15));
    }
    if (w >= rng.RandomNumber(500) && c > 0) sacker = c;
    const int j = static_cast<int>(rng.RandomNumber(4));
    if (rng.RandomNumber(1000) == 1)
      if (const int d = creditableAt(j)) sacker = d;
  }
  return sacker;
}

TEST_F(SelectionTest, TheSackerIsAsLikelyAsCycleAfterCycle) {
  // The sacker over 20,000 plays of each way; every defender's share agrees within 5
  // standard errors of the two samples.
  MakeAverageDefence(2);
  s.calls.PlayKind = 2;
  for (int place = 1; place <= kLineupPlaces; ++place) Real(2, Def(place)).Sacks = 0;
  Real(2, Def(1)).Sacks = 10;
  Real(2, Def(2)).Sacks = 3;
  s.teamSlots.PlayerStats(StatKind::Season, 2, Def(2)).Sacks = 2;
  s.teamSlots.PlayerStats(StatKind::Game, 2, Def(1)).Sacks = 2;  // a quarter of his sacks when the quarter draw is low
  Real(2, Def(5)).Sacks = 4;
  struct Case {
    const char* name;
    int blitzer;  // the place of a blitzing defender, 0 for none
    bool exhibition;
  };
  const Case cases[] = {
      {"a league game in the second quarter", 0, false},
      {"a blitzing safety", 10, false},
      {"an exhibition with a blitzing linebacker", 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.calls.BlitzingPlayers.fill(0);
    if (c.blitzer != 0) s.calls.BlitzingPlayers[Def(c.blitzer)] = 1;
    s.switches.GameType = c.exhibition ? GameKind::Exhibition : GameKind::League;
    const int plays = 20000;
    std::map<long long, int> now;
    std::map<long long, int> before;
    for (int i = 1; i <= plays; ++i) {
      s.rng.Seed(2 * i);
      FindSacker(s, s.rng);
      ++now[s.lastPlay.Sacker];
      s.rng.Seed(2 * i + 1);
      ++before[EarlierSackerDraw(s, s.rng)];
    }
    test::ExpectSameDistribution(before, now, plays, "sacker");
  }
}

}  // namespace
}  // namespace tolvane
