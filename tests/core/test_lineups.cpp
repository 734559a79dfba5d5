// Line-up filling: every place and job filled with a player who fits, who may play, and
// without touching what was already set.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "core/coach/depth_chart.hpp"
#include "core/coach/lineups.hpp"
#include "core/data/text.hpp"
#include "support/sample_roster.hpp"

namespace tolvane {
namespace {

using Codes = std::set<std::string>;

// Offensive positions that the filler scores as made for the place (the others only
// get a small random score).
Codes OffenseFits(int lineup, int place) {
  switch (place) {
    case 1: return {"RB", "RB-WR", "QB-RB"};
    case 2: return lineup == 4 || lineup == 5 ? Codes{"RB-WR", "TE-WR", "WR", "RB"} : Codes{"RB", "RB-WR", "QB-RB"};
    case 3: return {"WR", "TE-WR"};
    case 4: return lineup >= 6 ? Codes{"TE", "TE-WR", "HB"} : Codes{"WR", "TE-WR"};
    case 5: return {"TE", "TE-WR", "HB"};
    case 6: return {"QB", "QB-RB", "QB-WR"};
    case 7:
    case 11: return {"T", "G-T", "OL", "C-T"};
    case 8:
    case 10: return {"G", "G-T", "OL", "C-G"};
    default: return {"C", "OL", "C-T", "C-G"};
  }
}

struct LineupsTest : ::testing::Test {
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  SlotState& ts = state->teamSlots;
  static constexpr int kSlot = 2;

  LineupsTest() {
    state->rng.Seed(20240611);
    test::LoadSampleTeam(*state, kSlot, 7);
  }
  const PlayerRecord& P(int p) const { return ts.Players(kSlot, p); }
  std::string Off(int p) const { return Trim(P(p).OffensePosition); }
  std::string Def(int p) const { return Trim(P(p).DefensePosition); }
  std::string Special(int p) const { return Trim(P(p).SpecialPosition); }
  int Find(const std::string& lastName) const {
    for (int p = 1; p <= ts.PlayerCounts[kSlot]; ++p)
      if (P(p).ShortName == lastName) return p;
    ADD_FAILURE() << "no player " << lastName;
    return 0;
  }
  // Every player placed anywhere: line-ups and jobs.
  std::set<int> Placed() const {
    std::set<int> placed;
    for (int lineup = 1; lineup <= kLineups; ++lineup)
      for (int place = 1; place <= kLineupPlaces; ++place) {
        placed.insert(ts.OffenseLineups(lineup, place, kSlot));
        placed.insert(ts.DefenseLineups(lineup, place, kSlot));
      }
    for (int k = 1; k <= 3; ++k) placed.insert(ts.KickReturners(k, kSlot));
    for (int g = 1; g <= 2; ++g) placed.insert(ts.SpecialTeamers(g, kSlot));
    for (int p : {ts.PuntReturners[kSlot], ts.Punters[kSlot], ts.FieldGoalKickers[kSlot], ts.KickoffKickers[kSlot],
                  ts.Holders[kSlot], ts.LongSnappers[kSlot]})
      placed.insert(p);
    placed.erase(0);
    return placed;
  }
  // A game of `kind` under way in `quarter` with `clock` seconds of its 15 minutes left.
  void StartGame(GameKind kind, int quarter, int clock) {
    state->switches.GameInProgress = true;
    state->switches.GameStarted = true;
    state->switches.GameType = kind;
    state->rules.LeagueRules.QuarterMinutes = 15;
    state->situation.Quarter = quarter;
    state->situation.QuarterClock = clock;
  }
  void ExpectMapsAgree() const {
    for (int lineup = 1; lineup <= kLineups; ++lineup) {
      std::set<int> seenOffense, seenDefense;
      for (int place = 1; place <= kLineupPlaces; ++place) {
        const int o = ts.OffenseLineups(lineup, place, kSlot);
        const int d = ts.DefenseLineups(lineup, place, kSlot);
        if (o != 0) {
          EXPECT_TRUE(seenOffense.insert(o).second) << "offence " << lineup << ": player " << o << " twice";
          EXPECT_EQ(ts.OffenseLineupSlots(lineup, kSlot, o), place);
        }
        if (d != 0) {
          EXPECT_TRUE(seenDefense.insert(d).second) << "defence " << lineup << ": player " << d << " twice";
          EXPECT_EQ(ts.DefenseLineupSlots(lineup, kSlot, d), place);
        }
      }
    }
  }
};

TEST_F(LineupsTest, SampleRosterFillsEveryPlaceAndJobWithFittingPlayers) {
  FillLineups(*state, state->rules, state->rng, kSlot);

  for (int lineup = 1; lineup <= kLineups; ++lineup) {
    for (int place = 1; place <= kLineupPlaces; ++place) {
      const int o = ts.OffenseLineups(lineup, place, kSlot);
      const int d = ts.DefenseLineups(lineup, place, kSlot);
      ASSERT_NE(o, 0) << "offence " << lineup << " place " << place;
      ASSERT_NE(d, 0) << "defence " << lineup << " place " << place;
      EXPECT_TRUE(OffenseFits(lineup, place).count(Off(o)))
          << "offence " << lineup << " place " << place << ": " << P(o).FullName << " " << Off(o);
      EXPECT_TRUE(CheckDefenseSlotFit(lineup, place, Def(d)))
          << "defence " << lineup << " place " << place << ": " << P(d).FullName << " " << Def(d);
    }
  }
  ExpectMapsAgree();

  // The best of each kind takes the first line-up.
  EXPECT_EQ(ts.OffenseLineups(1, 6, kSlot), Find("Hollis"));
  EXPECT_EQ(ts.OffenseLineups(1, 1, kSlot), Find("Banner"));
  EXPECT_EQ(ts.OffenseLineups(1, 3, kSlot), Find("Carrow"));
  EXPECT_EQ(ts.OffenseLineups(1, 9, kSlot), Find("Mercer"));
  EXPECT_EQ(ts.DefenseLineups(1, 5, kSlot), Find("Corbin"));

  EXPECT_EQ(Special(ts.FieldGoalKickers[kSlot]), "K");
  EXPECT_EQ(Special(ts.KickoffKickers[kSlot]), "K");
  EXPECT_EQ(Special(ts.Punters[kSlot]), "P");
  EXPECT_EQ(ts.Holders[kSlot], Find("Hagen"));          // holding specialist
  EXPECT_EQ(ts.LongSnappers[kSlot], Find("Mercer"));    // snapping specialist
  EXPECT_EQ(ts.PuntReturners[kSlot], Find("Booker"));   // most punt returns
  EXPECT_EQ(ts.KickReturners(1, kSlot), Find("Okafor")); // most kick returns
  std::set<int> returners;
  for (int k = 1; k <= 3; ++k) {
    const int r = ts.KickReturners(k, kSlot);
    ASSERT_NE(r, 0);
    EXPECT_TRUE(Codes({"KR", "RET", "ALL", "KR-PR"}).count(Special(r))) << P(r).FullName;
    returners.insert(r);
  }
  EXPECT_EQ(returners.size(), 3u);
  EXPECT_EQ(ts.SpecialTeamers(1, kSlot), Find("Craddock"));  // gunning specialist
  const int gunner2 = ts.SpecialTeamers(2, kSlot);
  ASSERT_NE(gunner2, 0);
  EXPECT_NE(gunner2, ts.SpecialTeamers(1, kSlot));
  EXPECT_TRUE(Codes({"WR", "RB-WR"}).count(Off(gunner2)) || Codes({"DB", "S", "CB"}).count(Def(gunner2)));

  // Outside a game the winners carry their jobs in their records.
  EXPECT_EQ(P(ts.FieldGoalKickers[kSlot]).IsFieldGoalKicker, 1);
  EXPECT_EQ(P(ts.KickoffKickers[kSlot]).IsKickoffKicker, 1);
  EXPECT_EQ(P(ts.Punters[kSlot]).IsPunter, 1);
  EXPECT_EQ(P(ts.PuntReturners[kSlot]).IsPuntReturner, 1);
  EXPECT_EQ(P(ts.Holders[kSlot]).IsHolder, 1);
  EXPECT_EQ(P(ts.LongSnappers[kSlot]).IsLongSnapper, 1);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(P(ts.KickReturners(k, kSlot)).KickReturnerSlot, k);
  for (int g = 1; g <= 2; ++g) EXPECT_EQ(P(ts.SpecialTeamers(g, kSlot)).GunnerSlot, g);

  EXPECT_TRUE(state->switches.RedrawLineups);
  EXPECT_GT(ts.OffenseRunRatings(1, kSlot), 0);
  EXPECT_GT(ts.DefenseTotalRatings(5, kSlot), 0);
  // The other slot is untouched.
  EXPECT_EQ(ts.OffenseLineups(1, 1, 1), 0);
}

TEST_F(LineupsTest, InactiveAndReleasedPlayersAreNeverPlaced) {
  const int quarterback = Find("Hollis");
  const int end = Find("Akers");
  const int kicker = Find("Sorensen");
  ts.Players(kSlot, quarterback).Status = 99;
  ts.Players(kSlot, end).TeamNumber = 255;
  ts.Players(kSlot, kicker).TeamNumber = 0;

  FillLineups(*state, state->rules, state->rng, kSlot);

  const std::set<int> placed = Placed();
  EXPECT_FALSE(placed.count(quarterback));
  EXPECT_FALSE(placed.count(end));
  EXPECT_FALSE(placed.count(kicker));
  EXPECT_EQ(ts.OffenseLineups(1, 6, kSlot), Find("Pruett"));
}

TEST_F(LineupsTest, DuringAGameTheInjuredAndThoseOutOfTheGameSitOut) {
  StartGame(GameKind::League, 2, 600);
  const int injured = Find("Banner");
  const int out = Find("Bramlett");
  ts.Players(kSlot, injured).InjuryGames = 2;
  ts.OutOfGameFlags(kSlot, out) = 1;

  FillLineups(*state, state->rules, state->rng, kSlot);

  const std::set<int> placed = Placed();
  EXPECT_FALSE(placed.count(injured));
  EXPECT_FALSE(placed.count(out));
  // During a game the filler marks no job in the player records.
  EXPECT_EQ(P(ts.FieldGoalKickers[kSlot]).IsFieldGoalKicker, 0);
  EXPECT_EQ(P(ts.KickReturners(1, kSlot)).KickReturnerSlot, 0);
  // The long snapper and the holder are marked in any case.
  EXPECT_EQ(P(ts.LongSnappers[kSlot]).IsLongSnapper, 1);
  EXPECT_EQ(ts.OutOfGameFlags(kSlot, out), 1);
}

TEST_F(LineupsTest, OutsideAGameAnInjuryDoesNotKeepAPlayerOutAndGameTablesAreCleared) {
  // An injury counts only once a game is on; between games the line-ups stay as the
  // coach would have them.
  const int injured = Find("Banner");
  ts.Players(kSlot, injured).InjuryGames = 3;
  ts.OutOfGameFlags(1, 5) = 1;
  ts.RestedPlayers(kSlot, 4) = 1;
  ts.RushingUsagePenalties(1, 3) = 2;
  ts.PassingUsagePenalties(kSlot, 1) = 1;

  FillLineups(*state, state->rules, state->rng, kSlot);

  EXPECT_EQ(ts.OffenseLineups(1, 1, kSlot), injured);
  EXPECT_EQ(ts.OutOfGameFlags(1, 5), 0);
  EXPECT_EQ(ts.RestedPlayers(kSlot, 4), 0);
  EXPECT_EQ(ts.RushingUsagePenalties(1, 3), 0);
  EXPECT_EQ(ts.PassingUsagePenalties(kSlot, 1), 0);
}

TEST_F(LineupsTest, PlacesAndJobsAlreadySetAreKept) {
  const int kicker = Find("Sorensen");
  const int safety = Find("Tubbs");
  const int guard = Find("Haskins");
  const int wideout = Find("Lutz");
  // Poor fits, set by hand: a kicker at quarterback, a safety at end, a guard at tackle.
  ts.OffenseLineups(1, 6, kSlot) = static_cast<Byte>(kicker);
  ts.OffenseLineupSlots(1, kSlot, kicker) = 6;
  ts.DefenseLineups(3, 2, kSlot) = static_cast<Byte>(safety);
  ts.DefenseLineupSlots(3, kSlot, safety) = 2;
  // Only in the table: the reverse map is not written, yet he is in that line-up.
  ts.OffenseLineups(6, 7, kSlot) = static_cast<Byte>(guard);
  ts.Punters[kSlot] = wideout;
  ts.KickReturners(2, kSlot) = static_cast<Byte>(guard);

  FillLineups(*state, state->rules, state->rng, kSlot);

  EXPECT_EQ(ts.OffenseLineups(1, 6, kSlot), kicker);
  EXPECT_EQ(ts.DefenseLineups(3, 2, kSlot), safety);
  EXPECT_EQ(ts.OffenseLineups(6, 7, kSlot), guard);
  EXPECT_EQ(ts.Punters[kSlot], wideout);
  EXPECT_EQ(ts.KickReturners(2, kSlot), guard);
  EXPECT_EQ(P(wideout).IsPunter, 0);  // a job set by hand is not marked again
  // Nobody stands twice in a line-up.
  for (int place = 1; place <= kLineupPlaces; ++place) {
    if (place != 6) {
      EXPECT_NE(ts.OffenseLineups(1, place, kSlot), kicker);
    }
    if (place != 2) {
      EXPECT_NE(ts.DefenseLineups(3, place, kSlot), safety);
    }
    if (place != 7) {
      EXPECT_NE(ts.OffenseLineups(6, place, kSlot), guard);
    }
  }
  for (int k : {1, 3}) EXPECT_NE(ts.KickReturners(k, kSlot), guard);
  // The real quarterback still plays elsewhere, and the rest is filled as usual.
  EXPECT_EQ(ts.OffenseLineups(2, 6, kSlot), Find("Hollis"));
  EXPECT_NE(ts.DefenseLineups(3, 1, kSlot), 0);
}

// A player whose own record names a place in a line-up he is not in (a record left by
// hand or by an old file) is offered no place of that line-up, on either side, and still
// plays in the others.
TEST_F(LineupsTest, AnOwnRecordOfALineupKeepsThePlayerOutOfIt) {
  // Who the defence's third line-up gets first, from a fill of the same roster.
  const int defender = [] {
    auto reference = std::make_unique<ProgramState>();
    test::LoadSampleTeam(*reference, kSlot, 7);
    FillLineups(*reference, reference->rules, reference->rng, kSlot);
    return static_cast<int>(reference->teamSlots.DefenseLineups(3, 1, kSlot));
  }();
  ASSERT_NE(defender, 0);
  const int quarterback = Find("Hollis");
  ts.OffenseLineupSlots(3, kSlot, quarterback) = 6;
  ts.DefenseLineupSlots(3, kSlot, defender) = 1;

  FillLineups(*state, state->rules, state->rng, kSlot);

  for (int place = 1; place <= kLineupPlaces; ++place) {
    EXPECT_NE(ts.OffenseLineups(3, place, kSlot), quarterback) << "place " << place;
    EXPECT_NE(ts.DefenseLineups(3, place, kSlot), defender) << "place " << place;
  }
  EXPECT_NE(ts.OffenseLineups(3, 6, kSlot), 0);
  EXPECT_NE(ts.DefenseLineups(3, 1, kSlot), 0);
  EXPECT_EQ(ts.OffenseLineups(2, 6, kSlot), quarterback);
  EXPECT_EQ(ts.OffenseLineupSlots(3, kSlot, quarterback), 6);  // his record stays as it was
}

TEST_F(LineupsTest, AFullLineupOnlyGetsItsRatingsAgain) {
  FillLineups(*state, state->rules, state->rng, kSlot);
  const auto offense = ts.OffenseLineups;
  const auto defense = ts.DefenseLineups;
  const int run = ts.OffenseRunRatings(2, kSlot);
  ts.OffenseRunRatings(2, kSlot) = -1;
  const auto draws = state->rng.DrawCount();

  FillLineups(*state, state->rules, state->rng, kSlot);

  EXPECT_EQ(ts.OffenseRunRatings(2, kSlot), run);
  EXPECT_TRUE(ts.OffenseLineups == offense);
  EXPECT_TRUE(ts.DefenseLineups == defense);
  EXPECT_EQ(state->rng.DrawCount(), draws);  // no place or job needed a draw
}

TEST_F(LineupsTest, SkippingTheFillStillRatesThePlatoons) {
  state->switches.SkipLineupFill = true;
  ts.OffenseLineups(3, 7, kSlot) = static_cast<Byte>(Find("Kowalski"));

  FillLineups(*state, state->rules, state->rng, kSlot);

  EXPECT_EQ(ts.OffenseLineups(3, 8, kSlot), 0);
  EXPECT_EQ(ts.DefenseLineups(1, 1, kSlot), 0);
  EXPECT_EQ(ts.Punters[kSlot], 0);
  EXPECT_FALSE(state->switches.RedrawLineups);
  EXPECT_EQ(ts.OffenseRunRatings(3, kSlot), 8);
  EXPECT_EQ(ts.OffensePassRatings(3, kSlot), 7);
}

TEST_F(LineupsTest, ScoreMarginIsTheFilledSlotsLead) {
  state->situation.ScoreBySlot[1] = 10;
  state->situation.ScoreBySlot[2] = 24;
  FillLineups(*state, state->rules, state->rng, kSlot);
  EXPECT_EQ(state->situation.ScoreMargin, 14);
}

// Two players alike in every way: the lower index wins a place, except the punt
// returner's job, which goes to the later of equals.
TEST_F(LineupsTest, EqualScoresGoToTheLowerIndexButPuntReturnsToTheHigher) {
  std::vector<PlayerEntry> roster;
  for (int i = 0; i < 2; ++i)
    roster.push_back(test::SamplePlayer("Twin,Ed", 90 + i, 25).Defense("DE").DefenseRatings(5, 1, 5));
  for (int i = 0; i < 2; ++i)
    roster.push_back(test::SamplePlayer("Twin,Al", 20 + i, 25).Offense("WR").Special("PR")
                         .Receiving(30, 400, 2, 40).PuntReturns(20, 200, 5, 30).KickReturns(10, 220, 35));
  for (int i = 0; i < 2; ++i) roster.push_back(test::SamplePlayer("Twin,Bo", 30 + i, 25).Offense("C").Blocking(6, 6));
  for (int i = 0; i < 2; ++i)
    roster.push_back(test::SamplePlayer("Twin,Cy", 40 + i, 25).Offense("RB").Blocking(1, 1).Rushing(150, 600, 4, 40));
  for (PlayerEntry& e : roster) e.Player.TeamNumber = 7;
  test::LoadRoster(*state, kSlot, 7, roster);

  FillLineups(*state, state->rules, state->rng, kSlot);

  EXPECT_EQ(ts.DefenseLineups(1, 2, kSlot), 1);  // place 2 is filled first
  EXPECT_EQ(ts.DefenseLineups(1, 1, kSlot), 2);
  EXPECT_EQ(ts.OffenseLineups(1, 1, kSlot), 7);  // the backs
  EXPECT_EQ(ts.OffenseLineups(1, 2, kSlot), 8);
  EXPECT_EQ(ts.LongSnappers[kSlot], 5);          // the centres
  EXPECT_EQ(ts.PuntReturners[kSlot], 4);
  // Neither "PR" is a kick-return man: the draws decide, but both are on the list.
  std::set<int> returners = {ts.KickReturners(1, kSlot), ts.KickReturners(2, kSlot), ts.KickReturners(3, kSlot)};
  EXPECT_EQ(returners.size(), 3u);
}

TEST_F(LineupsTest, ADefenderWhoDoesNotFitTakesThePlaceOnlyWhenHisScoreReachesTheFittersBonus) {
  // A defender who fits a place scores 1000 more than his ratings' weight. The corner's
  // weight is 500 in the base defences (run + pass + rush), 1000 in the run defences
  // (3 run + pass + rush) and 1000 in the pass defences (run + 3 pass + 3 rush): at an
  // end's place he ties the unrated ends' 1000 there and, listed first, takes it.
  std::vector<PlayerEntry> roster = {
      test::SamplePlayer("Corner,Al", 20, 25).Defense("CB").DefenseRatings(250, 125, 125),
      test::SamplePlayer("End,Bo", 90, 25).Defense("DE").DefenseRatings(0, 0, 0),
      test::SamplePlayer("End,Cy", 91, 25).Defense("DE").DefenseRatings(0, 0, 0),
  };
  for (PlayerEntry& e : roster) e.Player.TeamNumber = 7;
  test::LoadRoster(*state, kSlot, 7, roster);
  ASSERT_EQ(P(1).RunDefense, 250);

  FillLineups(*state, state->rules, state->rng, kSlot);

  for (int lineup = 1; lineup <= kLineups; ++lineup) {
    const bool base = lineup <= 2;
    EXPECT_EQ(ts.DefenseLineups(lineup, 2, kSlot), base ? 2 : 1) << "line-up " << lineup;  // filled first
    EXPECT_EQ(ts.DefenseLineups(lineup, 1, kSlot), base ? 3 : 2) << "line-up " << lineup;
  }

  // One point less and the ends keep their places everywhere.
  ts.DefenseLineups.fill(0);
  ts.DefenseLineupSlots.fill(0);
  ts.Players(kSlot, 1).PassRush = 124;
  ts.Players(kSlot, 1).PassDefense = 124;
  FillLineups(*state, state->rules, state->rng, kSlot);
  for (int lineup = 1; lineup <= kLineups; ++lineup) {
    EXPECT_EQ(ts.DefenseLineups(lineup, 2, kSlot), 2) << "line-up " << lineup;
    EXPECT_EQ(ts.DefenseLineups(lineup, 1, kSlot), 3) << "line-up " << lineup;
  }
}

TEST_F(LineupsTest, APlaceNobodyFitsGoesByTheDrawsOfThoseNearestToIt) {
  // No centre: the guards and tackles left over draw 11 to 15 each and the highest takes
  // the place, a tie going to the lower index; the defensive lineman (2 to 4) and anyone
  // else (1 or 2) can never reach them, so their scores need no draw. With three
  // candidates the first wins 55, the second 40 and the third 30 of 125 draws.
  std::vector<PlayerEntry> roster = {
      test::SamplePlayer("Arm,Al", 1, 25).Offense("QB").Passing(300, 180, 2000, 12, 8, 20, 50),
      test::SamplePlayer("Run,Bo", 2, 25).Offense("RB").Rushing(200, 800, 5, 40),
      test::SamplePlayer("Run,Cy", 3, 25).Offense("RB").Rushing(100, 400, 2, 30),
      test::SamplePlayer("Wide,Di", 4, 25).Offense("WR").Receiving(60, 800, 5, 50),
      test::SamplePlayer("Wide,Ed", 5, 25).Offense("WR").Receiving(40, 500, 3, 40),
      test::SamplePlayer("End,Fi", 6, 25).Offense("TE").Receiving(30, 300, 2, 30),
      test::SamplePlayer("Tackle,Gu", 7, 25).Offense("T").Blocking(9, 9),
      test::SamplePlayer("Guard,Hu", 8, 25).Offense("G").Blocking(9, 9),
      test::SamplePlayer("Tackle,Ian", 9, 25).Offense("T").Blocking(2, 2),
      test::SamplePlayer("Guard,Jo", 10, 25).Offense("G").Blocking(2, 2),
      test::SamplePlayer("Swing,Ki", 11, 25).Offense("G-T").Blocking(3, 3),
      test::SamplePlayer("Line,Lu", 12, 25).Defense("DL").DefenseRatings(5, 1, 5),
  };
  for (PlayerEntry& e : roster) e.Player.TeamNumber = 7;
  test::LoadRoster(*state, kSlot, 7, roster);

  const int fills = 6000;
  std::map<int, int> centres;
  for (int fill = 0; fill < fills; ++fill) {
    ts.OffenseLineups.fill(0);
    ts.OffenseLineupSlots.fill(0);
    FillLineups(*state, state->rules, state->rng, kSlot);
    ASSERT_EQ(ts.OffenseLineups(1, 7, kSlot), 7);
    ASSERT_EQ(ts.OffenseLineups(1, 8, kSlot), 8);
    ++centres[ts.OffenseLineups(1, 9, kSlot)];
  }
  const std::map<int, double> expected = {{9, 55 / 125.0}, {10, 40 / 125.0}, {11, 30 / 125.0}};
  EXPECT_EQ(centres.size(), expected.size());
  for (const auto& [player, share] : expected) {
    const double sd = std::sqrt(share * (1 - share) / fills);
    EXPECT_NEAR(centres[player] / static_cast<double>(fills), share, 5 * sd) << "player " << player;
  }
}

TEST_F(LineupsTest, ASmallRosterLeavesWhatNobodyCanFillEmpty) {
  std::vector<PlayerEntry> roster = {
      test::SamplePlayer("Solo,Han", 1, 25).Offense("QB").Passing(100, 60, 700, 4, 3, 8, 40)};
  roster[0].Player.TeamNumber = 7;
  test::LoadRoster(*state, kSlot, 7, roster);

  FillLineups(*state, state->rules, state->rng, kSlot);

  for (int lineup = 1; lineup <= kLineups; ++lineup) {
    // He plays one place of each line-up: the first one visited.
    EXPECT_EQ(ts.OffenseLineups(lineup, 1, kSlot), 1);
    EXPECT_EQ(ts.DefenseLineups(lineup, 2, kSlot), 1);
    for (int place = 2; place <= kLineupPlaces; ++place) EXPECT_EQ(ts.OffenseLineups(lineup, place, kSlot), 0);
  }
  EXPECT_EQ(ts.SpecialTeamers(1, kSlot), 1);
  EXPECT_EQ(ts.SpecialTeamers(2, kSlot), 0);
  EXPECT_EQ(ts.KickReturners(2, kSlot), 0);
  EXPECT_EQ(ts.Punters[kSlot], 1);

  test::LoadRoster(*state, kSlot, 7, {});
  FillLineups(*state, state->rules, state->rng, kSlot);
  EXPECT_EQ(ts.OffenseLineups(1, 1, kSlot), 0);
  EXPECT_EQ(ts.Punters[kSlot], 0);
}

TEST_F(LineupsTest, AFirstChoiceRunsAheadOfABiggerWorkloadUnlessTheGameIsDecided) {
  ComputerDepth(state->teamSlots, kSlot);
  const int starter = Find("Banner");
  const int backup = Find("Okafor");
  // Make the backup the chart's first choice, though the starter has more carries.
  std::swap(ts.DepthRanks(kSlot, starter).RunningBackRank, ts.DepthRanks(kSlot, backup).RunningBackRank);
  std::swap(ts.DepthRanks(kSlot, starter).BlockingBackRank, ts.DepthRanks(kSlot, backup).BlockingBackRank);
  ASSERT_EQ(ts.DepthRanks(kSlot, backup).RunningBackRank, 10);

  FillLineups(*state, state->rules, state->rng, kSlot);
  EXPECT_EQ(ts.OffenseLineups(1, 1, kSlot), backup);

  // In a league game already decided the first choice rests and loses his bonuses.
  test::LoadSampleTeam(*state, kSlot, 7);
  ComputerDepth(state->teamSlots, kSlot);
  std::swap(ts.DepthRanks(kSlot, starter).RunningBackRank, ts.DepthRanks(kSlot, backup).RunningBackRank);
  std::swap(ts.DepthRanks(kSlot, starter).BlockingBackRank, ts.DepthRanks(kSlot, backup).BlockingBackRank);
  StartGame(GameKind::League, 4, 200);
  state->situation.LopsidedGame = true;

  FillLineups(*state, state->rules, state->rng, kSlot);
  EXPECT_NE(ts.OffenseLineups(1, 1, kSlot), backup);
  EXPECT_EQ(ts.RestedPlayers(kSlot, backup), 1);
}

// A runner's score at the runners' place is the same in every line-up but for his rest,
// which a usage penalty gives him at the first and which he keeps at all the others.
TEST_F(LineupsTest, AUsagePenaltyKeepsTheFirstChoiceOutOfTheRunnersPlaceOfEveryLineup) {
  for (const int penalty : {0, 1}) {
    SCOPED_TRACE(penalty);
    test::LoadSampleTeam(*state, kSlot, 7);
    ComputerDepth(state->teamSlots, kSlot);
    StartGame(GameKind::League, 1, 600);
    const int starter = Find("Banner");
    ts.RushingUsagePenalties(kSlot, starter) = static_cast<Byte>(penalty);

    FillLineups(*state, state->rules, state->rng, kSlot);

    for (int lineup = 1; lineup <= kLineups; ++lineup)
      EXPECT_EQ(ts.OffenseLineups(lineup, 1, kSlot) == starter, penalty == 0) << "line-up " << lineup;
    EXPECT_EQ(ts.RestedPlayers(kSlot, starter), penalty);
  }
}

TEST_F(LineupsTest, InAnExhibitionNobodyRestsAndTheQuarterbackGoesByHisRealPasses) {
  ComputerDepth(state->teamSlots, kSlot);
  StartGame(GameKind::Exhibition, 3, 100);
  const int starter = Find("Hollis");
  // He has used up his real season in the league: in a league game he would rest.
  ts.PlayerStats(StatKind::Season, kSlot, starter).PassAttempts = 700;

  FillLineups(*state, state->rules, state->rng, kSlot);

  EXPECT_EQ(ts.OffenseLineups(1, 6, kSlot), starter);
  for (int p = 1; p <= ts.PlayerCounts[kSlot]; ++p) EXPECT_EQ(ts.RestedPlayers(kSlot, p), 0) << p;
}

TEST_F(LineupsTest, AQuarterbackWhoUsedUpHisSeasonRestsInALeagueGame) {
  StartGame(GameKind::League, 3, 100);
  const int starter = Find("Hollis");
  ts.PlayerStats(StatKind::Season, kSlot, starter).PassAttempts = 700;

  FillLineups(*state, state->rules, state->rng, kSlot);

  EXPECT_EQ(ts.OffenseLineups(1, 6, kSlot), Find("Pruett"));
  EXPECT_EQ(ts.RestedPlayers(kSlot, starter), 1);
}

// During a league game a runner's or receiver's place may go to the pick of the last place
// of its kind without the contest being held again. Over many rosters with their players'
// usage, rests, usage penalties, injuries and players out of the game drawn at random, and
// starters taken out as a rest or an injury takes them, a refill picks what a contest held
// candidate by candidate picks, draws as many numbers and leaves the same rests.
TEST(FillLineupsCandidateByCandidate, KeptPicksFillAsTheContestAtEveryPlace) {
  constexpr int kSlot = 1;
  // The same league game for `seed`: its line-ups filled, then starters taken out of them.
  const auto setUp = [](ProgramState& state, unsigned seed) {
    std::mt19937 gen(seed);
    const auto draw = [&gen](int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); };
    state.rng.Seed(seed);
    test::LoadSampleTeam(state, kSlot, 7);
    SlotState& ts = state.teamSlots;
    ComputerDepth(ts, kSlot);
    FillLineups(state, state.rules, state.rng, kSlot);
    state.switches.GameInProgress = true;
    state.switches.GameStarted = true;
    state.switches.GameType = GameKind::League;
    state.rules.LeagueRules.QuarterMinutes = 15;
    state.situation.Quarter = draw(1, 4);
    state.situation.QuarterClock = draw(0, 900);
    state.situation.LopsidedGame = draw(0, 3) == 0;
    ts.SlotGamesPlayed[kSlot] = draw(0, 16);
    ts.SeasonGames[kSlot] = 16;
    ts.SeasonLengthRatios[kSlot] = draw(5, 10) / 10.0;
    for (int p = 1; p <= ts.PlayerCounts[kSlot]; ++p) {
      StatLineRecord& league = ts.PlayerStats(StatKind::Season, kSlot, p);
      StatLineRecord& game = ts.PlayerStats(StatKind::Game, kSlot, p);
      league.Games = static_cast<Byte>(ts.SlotGamesPlayed[kSlot]);
      league.RushAttempts = draw(0, 300);
      league.Receptions = static_cast<Byte>(draw(0, 90));
      league.PassAttempts = draw(0, 500);
      game.RushAttempts = draw(0, 25);
      game.Receptions = static_cast<Byte>(draw(0, 10));
      game.PassAttempts = draw(0, 40);
      ts.RestedPlayers(kSlot, p) = draw(0, 9) == 0 ? 1 : 0;
      ts.RushingUsagePenalties(kSlot, p) = static_cast<Byte>(draw(0, 11) == 0);
      ts.ReceivingUsagePenalties(kSlot, p) = static_cast<Byte>(draw(0, 11) == 0);
      ts.PassingUsagePenalties(kSlot, p) = static_cast<Byte>(draw(0, 19) == 0);
      ts.OutOfGameFlags(kSlot, p) = draw(0, 19) == 0 ? 1 : 0;
      ts.Players(kSlot, p).InjuryGames = static_cast<Byte>(draw(0, 24) == 0 ? draw(1, 4) : 0);
    }
    // Those at the runners', receivers' and quarterback's places of a line-up leave every one.
    const int lineup = draw(1, kLineups);
    for (int place = 1; place <= 6; ++place)
      if (draw(0, 2) == 0)
        TakeOutOfLineups(ts.OffenseLineups, ts.OffenseLineupSlots, kSlot, ts.OffenseLineups(lineup, place, kSlot));
    if (draw(0, 3) == 0) TakeOutOfLineups(ts.OffenseLineups, ts.OffenseLineupSlots, kSlot, draw(1, 45));
  };
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    auto kept = std::make_unique<ProgramState>();
    auto plain = std::make_unique<ProgramState>();
    setUp(*kept, seed);
    setUp(*plain, seed);
    FillLineups(*kept, kept->rules, kept->rng, kSlot);
    FillLineupsCandidateByCandidate(*plain, plain->rules, plain->rng, kSlot);

    const SlotState& a = kept->teamSlots;
    const SlotState& b = plain->teamSlots;
    EXPECT_EQ(kept->rng.DrawCount(), plain->rng.DrawCount());
    for (int lineup = 1; lineup <= kLineups; ++lineup)
      for (int place = 1; place <= kLineupPlaces; ++place)
        ASSERT_EQ(a.OffenseLineups(lineup, place, kSlot), b.OffenseLineups(lineup, place, kSlot))
            << "line-up " << lineup << ", place " << place;
    for (int p = 1; p <= a.PlayerCounts[kSlot]; ++p) {
      EXPECT_EQ(a.RestedPlayers(kSlot, p), b.RestedPlayers(kSlot, p)) << "player " << p;
      for (int lineup = 1; lineup <= kLineups; ++lineup)
        EXPECT_EQ(a.OffenseLineupSlots(lineup, kSlot, p), b.OffenseLineupSlots(lineup, kSlot, p)) << "player " << p;
    }
    EXPECT_EQ(kept->rng.RandomNumber(1000000), plain->rng.RandomNumber(1000000));
  }
}

TEST(CheckDefenseSlotFit, FitsTheTableOfPlaces) {
  struct Case {
    int lineup, place;
    const char* position;
    bool fits;
  };
  const Case cases[] = {
      {1, 1, "DE", true},    {1, 2, "DE-LB", true}, {7, 1, "DL", true},     {1, 1, "DT", false},
      {1, 3, "DT", true},    {1, 3, "DE", false},   {1, 4, "ILB", true},    {1, 4, "OLB", false},
      {4, 4, "OLB", true},   {5, 4, "DE-LB", true}, {3, 4, "OLB", false},   {1, 5, "ILB", true},
      {1, 5, "OLB", false},  {2, 6, "OLB", true},   {1, 7, "DE-LB", true},  {1, 8, "DB", true},
      {1, 9, "S", false},    {1, 10, "LB-S", true}, {1, 11, "CB", false},   {3, 5, "DE-LB", true},
      {3, 6, "ILB", false},  {3, 7, "CB", true},    {3, 9, "S", true},      {3, 11, "LB-S", true},
      {4, 6, "CB", true},    {4, 7, "S", false},    {4, 8, "S", true},      {4, 10, "CB", true},
      {5, 5, "CB", true},    {5, 5, "LB", false},   {5, 7, "LB-S", true},   {5, 11, "S", true},
      {6, 5, "DT", true},    {6, 5, "LB", false},   {6, 6, "ILB", true},    {6, 7, "OLB", true},
      {6, 9, "CB", true},    {6, 9, "S", false},    {6, 10, "S", true},     {6, 11, "CB", true},
      {7, 6, "DE-LB", true}, {7, 7, "LB", true},    {7, 7, "OLB", false},   {7, 9, "OLB", true},
      {7, 10, "CB", true},   {1, 1, "", false},     {1, 1, " DE  ", true},  {2, 8, "K", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckDefenseSlotFit(c.lineup, c.place, c.position), c.fits)
        << "line-up " << c.lineup << " place " << c.place << " " << c.position;
}

// The slots and players the tests of a player's places look at: the first and last player
// numbers, and numbers whose bits lie apart.
struct SlotPlayer {
  int slot, player;
};
constexpr SlotPlayer kNearCases[] = {{1, 1}, {2, 1}, {1, 75}, {2, 75}, {2, 64}, {1, 37}};

// Fills every offensive place of both slots with entries near `player`'s number: his own,
// one bit off, the next number, nobody, no player.
void FillNearNumbers(SlotState& ts, int player) {
  const int near[] = {player, player ^ 1, player ^ 0x80, player + 1, 0, 255, player ^ 0x40, player};
  for (int slot = 1; slot <= kSlots; ++slot)
    for (int lineup = 1; lineup <= kLineups; ++lineup)
      for (int place = 1; place <= kLineupPlaces; ++place)
        ts.OffenseLineups(lineup, place, slot) = static_cast<Byte>(near[(lineup * 5 + place * 3 + slot) % 8]);
}

// A player's places, looked for a place of all seven line-ups at a time, are the first
// place of his in each line-up of his slot, as a plain look place by place finds them,
// among entries that differ from his number in a single bit and places he holds twice.
TEST(PlacesHeldBy, FindsTheFirstPlaceOfHisInEachLineup) {
  for (const SlotPlayer& c : kNearCases) {
    const auto ts = std::make_unique<SlotState>();
    FillNearNumbers(*ts, c.player);
    for (int place = 1; place <= kLineupPlaces; ++place) ts->OffenseLineups(7, place, c.slot) = 0;  // none of his

    const auto places = PlacesHeldBy(ts->OffenseLineups, c.slot, c.player);

    EXPECT_EQ(places[0], 0);
    for (int lineup = 1; lineup <= kLineups; ++lineup) {
      int first = 0;
      for (int place = kLineupPlaces; place >= 1; --place)
        if (ts->OffenseLineups(lineup, place, c.slot) == c.player) first = place;
      EXPECT_EQ(places[lineup], first) << "slot " << c.slot << " player " << c.player << " line-up " << lineup;
    }
  }
}

// A player's places are looked for a place of all seven line-ups at a time: every place
// of his, in any line-up of his slot, is emptied, and no entry that differs from his
// number in a single bit, nor anything of the other slot, is touched.
TEST(TakeOutOfLineups, EmptiesOnlyThePlayersPlacesAndRecords) {
  for (const SlotPlayer& c : kNearCases) {
    const auto ts = std::make_unique<SlotState>();
    FillNearNumbers(*ts, c.player);
    for (int slot = 1; slot <= kSlots; ++slot)
      for (int lineup = 1; lineup <= kLineups; ++lineup) {
        ts->OffenseLineupSlots(lineup, slot, c.player) = static_cast<Byte>(lineup);
        ts->OffenseLineupSlots(lineup, slot, c.player == 1 ? 2 : 1) = static_cast<Byte>(lineup);
      }
    const PerLineupPlaceSlot<Byte> before = ts->OffenseLineups;
    const PerLineupSlotPlayer<Byte> recordsBefore = ts->OffenseLineupSlots;

    const LineupSet left = TakeOutOfLineups(ts->OffenseLineups, ts->OffenseLineupSlots, c.slot, c.player);

    LineupSet held;
    for (int slot = 1; slot <= kSlots; ++slot)
      for (int lineup = 1; lineup <= kLineups; ++lineup)
        for (int place = 1; place <= kLineupPlaces; ++place) {
          const bool his = slot == c.slot && before(lineup, place, slot) == c.player;
          if (his) held.Add(lineup);
          EXPECT_EQ(ts->OffenseLineups(lineup, place, slot), his ? 0 : before(lineup, place, slot))
              << "player " << c.player << " slot " << slot << " line-up " << lineup << " place " << place;
        }
    EXPECT_NE(held, LineupSet()) << "player " << c.player;
    EXPECT_EQ(left, held) << "player " << c.player;
    for (int slot = 1; slot <= kSlots; ++slot)
      for (int lineup = 1; lineup <= kLineups; ++lineup)
        for (int player = 1; player <= kMaxPlayers; ++player)
          EXPECT_EQ(ts->OffenseLineupSlots(lineup, slot, player),
                    slot == c.slot && player == c.player ? 0 : recordsBefore(lineup, slot, player))
              << "player " << c.player << " record of " << player << " slot " << slot << " line-up " << lineup;
  }
}

}  // namespace
}  // namespace tolvane
