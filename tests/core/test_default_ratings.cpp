// Default ratings from real-life lines: LEAGUE.DAT's four numbers and their defaults, the
// linemen's blocking, the defenders' ratings with the team figures and their limits, the
// backs', quarterbacks' and everyone's durability, and the checks that leave a team as it
// was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/files.hpp"
#include "core/teams/default_ratings.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// One team in slot 1 of a game of the test's own, entered player by player.
struct RatedTeam {
  // The game must be declared before the reference below it: members are initialised in the order
  // of their declaration, and ts is bound to an object inside the game.
  std::unique_ptr<Game> game = std::make_unique<Game>();
  SlotState& ts = game->teamSlots;

  // The season's length is the measure for games missed: with 16 set here, a player with 7 games
  // has missed 9.
  RatedTeam() { ts.SeasonGames[1] = 16; }

  // Enters a player and returns his number, counted from 1. An empty position means he has none on
  // that side of the ball. Tests keep the returned number, because it depends on how many players
  // were added before.
  int Add(const std::string& offense, const std::string& defense, int games = 16) {
    const int p = ++ts.PlayerCounts[1];
    PlayerRecord& r = ts.Players(1, p);
    r.TeamNumber = 1;
    r.FullName = "Player," + std::to_string(p);
    r.ShortName = "Player";
    r.OffensePosition = offense;
    r.DefensePosition = defense;
    ts.PlayerStats(StatKind::RealLife, 1, p).Games = static_cast<Byte>(games);
    return p;
  }
  PlayerRecord& Player(int p) { return ts.Players(1, p); }
  StatLineRecord& Real(int p) { return ts.PlayerStats(StatKind::RealLife, 1, p); }
  // A starter is recorded twice, in his own record and in the line-up table. Both are written here
  // so that the two always agree, whichever one the ratings read.
  void StartOnOffense(int p, int place) {
    Player(p).OffenseSlots[1] = static_cast<Byte>(place);
    ts.OffenseLineups(1, place, 1) = static_cast<Byte>(p);
  }
  void StartOnDefense(int p, int place) {
    Player(p).DefenseSlots[1] = static_cast<Byte>(place);
    ts.DefenseLineups(1, place, 1) = static_cast<Byte>(p);
  }
  // The five skill places of the first offensive line-up, which the linemen's check needs.
  void FillSkillPlaces() {
    // Places 1 to 4 get receivers and place 5 a tight end. This uses up five player numbers, so
    // the next player added to a new team is number 6.
    for (int place = 1; place <= 5; ++place) StartOnOffense(Add(place == 5 ? "TE" : "WR", ""), place);
  }
  // A 4-3 defence: two ends, two tackles, three linebackers, two corners, two safeties.
  void FillDefense() {
    const char* codes[] = {"DE", "DE", "DT", "DT", "LB", "LB", "LB", "CB", "CB", "S", "S"};
    // On a new team the player's number equals his place, which lets the tests address the ends as
    // 1 and 2, the linebackers as 5 to 7 and the backs as 8 to 11. After FillSkillPlaces the
    // numbers would be 5 higher.
    for (int place = 1; place <= 11; ++place) {
      const int p = Add("", codes[place - 1]);
      Real(p).Tackles = 40;
      Real(p).Stuffs = 3;
      StartOnDefense(p, place);
    }
  }
};

// Team figures that pass both input checks. Tests that need a failing figure copy these and change
// a single one, so the failure can have only that cause.
TeamFigures Figures() {
  TeamFigures t;
  t.RushingAverage = 4.5;
  t.SackedRate = 6;
  t.OpponentRushingAverage = 4;
  t.OpponentCompletionPercent = 56.9;
  t.OpponentYardsPerCompletion = 12;
  t.SackRate = 8;
  return t;
}

// Turns on one rating group, named by a pointer to member, and leaves the others at their
// defaults.
RatingGroups Only(bool RatingGroups::*group) {
  RatingGroups g;
  g.*group = true;
  return g;
}

TEST(LeagueAverages, AMissingShortOrEmptyFileYieldsTheDefaultsAndIsWrittenAsOneLine) {
  struct Case {
    const char* text;
    LeagueAverages expected;
  };
  // The short row shows how missing numbers are filled: the default line is read on after the
  // text, so "5,61" continues with 4 and 56.9 and not with the third and fourth defaults. Text
  // beyond the first four numbers is ignored.
  const Case cases[] = {
      {"", {4, 56.9, 12, 7.5}},
      {"4.2,60,11.5,6\r\n", {4.2, 60, 11.5, 6}},
      // A file with fewer numbers takes the rest from the default line that follows it.
      {"5,61", {5, 61, 4, 56.9}},
      {"3.9,58.5,11,7\r\n9,9,9,9\r\n", {3.9, 58.5, 11, 7}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLeagueAverages(c.text), c.expected) << c.text;

  test::TempFolder folder;
  League league;
  league.setup.LeagueFolder = folder.path();
  // The folder is new and holds no LEAGUE.DAT, so reading must fall back to the defaults without
  // failing.
  EXPECT_EQ(ReadLeagueAverages(league), LeagueAverages{});
  WriteLeagueAverages(league, ReadLeagueAverages(league));
  const Bytes written = ReadWholeFile(folder.path() / "LEAGUE.DAT");
  EXPECT_EQ(std::string(written.begin(), written.end()), "4,56.9,12,7.5\r\n");
  // Values that differ from the defaults must survive writing and reading exactly, so the number
  // text may not round them.
  WriteLeagueAverages(league, {4.25, 60, 11, 0.5});
  EXPECT_EQ(ReadLeagueAverages(league), (LeagueAverages{4.25, 60, 11, 0.5}));
  EXPECT_EQ(ShortestNumberText(56.9), "56.9");
  EXPECT_EQ(ShortestNumberText(4), "4");
}

TEST(DefaultRatings, LinemenBlockFromTheTeamsRushingAndSacksAgainstTheLeagues) {
  RatedTeam t;
  t.FillSkillPlaces();
  const int starter = t.Add("G", "");
  t.StartOnOffense(starter, 8);
  const int backup = t.Add("G", "", 7);  // 9 games missed
  const int rookie = t.Add("OL", "", 0);  // no games: counted as one
  const int receiver = t.Add("WR", "");
  // A value set beforehand, so that the check at the end can tell a receiver left alone from one
  // who was rated.
  t.Player(receiver).RunBlock = 5;

  const LeagueAverages league{4, 56.9, 12, 7.5};
  ASSERT_EQ(CheckRatingInputs(t.ts, 1, Only(&RatingGroups::LinemenBlocking), Figures(), league),
            RatingsInputCheck::Ok);
  CalculateDefaultRatings(t.ts, 1, Only(&RatingGroups::LinemenBlocking), Figures(), league);
  struct Row {
    int p;
    int run, pass;
  };
  // All three share the same team figures. Starter and backup differ in their place in the line-up
  // and in games played, and the lower ratings of the other two come from there.
  for (const Row& r : {Row{starter, 7, 6}, Row{backup, 3, 3}, Row{rookie, 3, 3}}) {
    EXPECT_EQ(t.Player(r.p).RunBlock, r.run) << r.p;
    EXPECT_EQ(t.Player(r.p).PassBlock, r.pass) << r.p;
  }
  // The count of 1 is stored in the player's real-life line itself, not just used in the
  // calculation.
  EXPECT_EQ(t.Real(rookie).Games, 1);
  EXPECT_EQ(t.Player(receiver).RunBlock, 5);  // not a lineman, not this group's
}

TEST(DefaultRatings, DefendersShareThePassRushAndStayWithinTheirTotals) {
  RatedTeam t;
  t.FillDefense();
  // The starters' 40 sacks: 10 for the left end, 30 for the others.
  t.Real(1).Sacks = 10;
  t.Real(2).Sacks = 12;
  t.Real(3).Sacks = 9;
  t.Real(4).Sacks = 9;
  const LeagueAverages league{4, 56.9, 12, 7.5};
  const RatingGroups groups = Only(&RatingGroups::Defensive);
  ASSERT_EQ(CheckRatingInputs(t.ts, 1, groups, Figures(), league), RatingsInputCheck::Ok);
  CalculateDefaultRatings(t.ts, 1, groups, Figures(), league);
  // 10 / 40 x (8 / 7.5 x 8) = 2.13.
  EXPECT_EQ(t.Player(1).PassRush, 2);
  for (int p = 1; p <= 11; ++p) {
    const PlayerRecord& r = t.Player(p);
    const int total = r.RunDefense + r.PassDefense + r.PassRush;
    EXPECT_GE(total, 3) << p;
    EXPECT_LE(total, 10) << p;
  }

  struct Limit {
    int run, pass, rush;
    int endRun, endPass, endRush;
  };
  // The total is kept between 3 and 10. Above 10 each rating loses one point, so 6/3/3 with 12
  // becomes 5/2/2, and 5/5/1 with 11 drops to 8. Below 3 run defence makes up the difference:
  // 1/1/0 becomes 2/1/0. A total of exactly 10 stays as it is.
  const Limit limits[] = {{6, 3, 3, 5, 2, 2}, {1, 1, 0, 2, 1, 0}, {0, 0, 0, 3, 0, 0},
                          {4, 3, 3, 4, 3, 3}, {5, 5, 1, 4, 4, 0}};
  for (const Limit& l : limits) {
    PlayerRecord r;
    r.RunDefense = static_cast<Byte>(l.run);
    r.PassDefense = static_cast<Byte>(l.pass);
    r.PassRush = static_cast<Byte>(l.rush);
    LimitDefensiveTotal(r);
    EXPECT_EQ(r.RunDefense, l.endRun) << l.run << "/" << l.pass << "/" << l.rush;
    EXPECT_EQ(r.PassDefense, l.endPass) << l.run << "/" << l.pass << "/" << l.rush;
    EXPECT_EQ(r.PassRush, l.endRush) << l.run << "/" << l.pass << "/" << l.rush;
  }
}

TEST(DefaultRatings, DefendersWithoutCoverageFiguresOrWithMoreSacksThanStopsStayWithinTheirLimits) {
  RatedTeam t;
  t.FillDefense();
  // Backs without a single interception, deflection or tackle; linebackers whose sacks
  // outweigh their stuffs and tackles, so the averages the two groups divide by are 0 or less.
  for (int p = 8; p <= 11; ++p) t.Real(p) = StatLineRecord{.Games = 16};
  for (int p = 5; p <= 7; ++p) {
    t.Real(p).Stuffs = 0;
    t.Real(p).Tackles = 5;
    t.Real(p).Sacks = 12;
  }
  // The bench player is in no line-up, so he shows that the limits hold for reserves as well as
  // for starters.
  const int bench = t.Add("", "S", 10);
  const int kicker = t.Add("", "K");
  t.Player(kicker).RunDefense = 4;
  const LeagueAverages league{4, 56.9, 12, 7.5};
  // Called without CheckRatingInputs, so the calculation itself must cope with averages of 0 or
  // below.
  CalculateDefaultRatings(t.ts, 1, Only(&RatingGroups::Defensive), Figures(), league);
  for (int p = 5; p <= 7; ++p) {
    EXPECT_GE(t.Player(p).RunDefense, 1) << p;
    EXPECT_GE(t.Player(p).PassDefense, 1) << p;
    EXPECT_LE(t.Player(p).PassDefense, 5) << p;
  }
  for (int p : {8, 9, 10, 11, bench}) {
    const PlayerRecord& r = t.Player(p);
    // Safeties may go down to 2 in pass defence, corners only to 3.
    const bool safety = r.DefensePosition == "S";
    EXPECT_GE(r.PassDefense, safety ? 2 : 3) << p;
    EXPECT_LE(r.PassDefense, 10) << p;
    EXPECT_LE(r.RunDefense + r.PassDefense + r.PassRush, 10) << p;
  }
  EXPECT_EQ(t.Player(kicker).RunDefense, 0);  // not a defender: all three ratings 0
}

TEST(DefaultRatings, BacksQuarterbacksAndDurabilityFromTheirRealLines) {
  struct Quarterback {
    int age, attempts;
    int expected;
  };
  // The rows cover the edges: an age of 0 and an age of 50 still give a rating, and few attempts
  // at 23 give the lowest one.
  for (const Quarterback& q : {Quarterback{23, 15, 1}, {34, 400, 5}, {0, 200, 3}, {28, 20, 3}, {50, 351, 4}}) {
    RatedTeam t;
    const int p = t.Add("QB", "");
    t.Player(p).Age = static_cast<Byte>(q.age);
    t.Real(p).PassAttempts = static_cast<Integer>(q.attempts);
    RatingGroups g;
    // Both groups are calculated together, and each row expects the same number for both ratings.
    g.Audible = g.Pressure = true;
    CalculateDefaultRatings(t.ts, 1, g, Figures(), LeagueAverages{});
    EXPECT_EQ(t.Player(p).Audible, q.expected) << q.age << "/" << q.attempts;
    EXPECT_EQ(t.Player(p).Pressure, q.expected) << q.age << "/" << q.attempts;
  }

  struct Runner {
    const char* position;
    int attempts, yards, touchdowns, longest;
    int breakaway, shortYardage;
  };
  // The tight end without a carry must get 1 and 1 although his average per carry would divide by
  // zero. The last player has no offensive position and gets 0, which is different from the lowest
  // rating of 1.
  const Runner runners[] = {
      {"RB", 200, 1000, 12, 60, 5, 3},  // 3 from the carries, raised by the record rules 1 and 2
      {"RB", 100, 350, 3, 20, 2, 4},    // a short-yardage back: rule 4
      {"RB", 60, 200, 11, 30, 3, 5},    // many touchdowns, no long run: rule 6
      {"QB", 30, 200, 1, 20, 2, 2},
      {"WR", 5, 40, 0, 15, 3, 1},
      {"TE", 0, 0, 0, 0, 1, 1},
      {"", 0, 0, 0, 0, 0, 0},
  };
  for (const Runner& r : runners) {
    RatedTeam t;
    const int p = t.Add(r.position, "");
    StatLineRecord& s = t.Real(p);
    s.RushAttempts = static_cast<Integer>(r.attempts);
    s.RushYards = static_cast<Integer>(r.yards);
    s.RushTouchdowns = static_cast<Byte>(r.touchdowns);
    s.RushLong = static_cast<Integer>(r.longest);
    RatingGroups g;
    g.ShortYardage = g.Breakaway = true;
    CalculateDefaultRatings(t.ts, 1, g, Figures(), LeagueAverages{});
    EXPECT_EQ(t.Player(p).Breakaway, r.breakaway) << r.position << " " << r.attempts;
    EXPECT_EQ(t.Player(p).ShortYardage, r.shortYardage) << r.position << " " << r.attempts;
  }

  RatedTeam t;
  const int idle = t.Add("RB", "", 0);
  const int regular = t.Add("QB", "", 15);
  t.Real(regular).RushAttempts = 51;
  const int end = t.Add("TE", "", 16);
  t.Player(end).Age = 30;
  t.Player(end).PassBlock = 6;
  RatingGroups g;
  g.Durability = g.RushingStyle = g.SkillBlocking = true;
  CalculateDefaultRatings(t.ts, 1, g, Figures(), LeagueAverages{});
  EXPECT_EQ(t.Real(idle).Games, 1);
  EXPECT_EQ(t.Player(idle).Durability, 2);
  // 15 / 16 x 5 is 4.69 and the result is 4, so the fraction is cut off and not rounded.
  EXPECT_EQ(t.Player(regular).Durability, 4);  // 15 of 16 games: 4.69
  EXPECT_EQ(t.Player(end).Durability, 5);
  EXPECT_EQ(t.Player(idle).RushingStyle, "B");
  EXPECT_EQ(t.Player(regular).RushingStyle, "B");
  EXPECT_EQ(t.Player(end).RushingStyle, "O");
  EXPECT_EQ(t.Player(idle).RunBlock, 1);
  EXPECT_EQ(t.Player(end).RunBlock, 3);
  EXPECT_EQ(t.Player(end).PassBlock, 6);  // a tight end's pass blocking is kept
}

TEST(DefaultRatings, InsufficientDataIsFoundBeforeAnythingChanges) {
  RatedTeam full;
  full.FillSkillPlaces();
  full.FillDefense();
  const LeagueAverages league{4, 56.9, 12, 7.5};
  struct Case {
    const char* what;
    RatingGroups groups;
    TeamFigures team;
    LeagueAverages league;
    RatingsInputCheck expected;
  };
  RatingGroups linemen = Only(&RatingGroups::LinemenBlocking);
  RatingGroups defense = Only(&RatingGroups::Defensive);
  RatingGroups both = linemen;
  both.Defensive = true;
  TeamFigures slow = Figures();
  slow.RushingAverage = 0.5;
  TeamFigures wild = Figures();
  wild.OpponentCompletionPercent = 95;
  LeagueAverages noSacks = league;
  noSacks.SacksPer100Attempts = 0;
  // Each check looks only at its own group's figures: a league without sacks stops the defensive
  // ratings but not the linemen's. If both groups would fail, the linemen's result is returned.
  // Durability alone passes even with both bad figures.
  const Case cases[] = {
      {"all in range", both, Figures(), league, RatingsInputCheck::Ok},
      {"team rushing below 1", linemen, slow, league, RatingsInputCheck::InsufficientLinemenData},
      {"opponents' completions above 90", defense, wild, league, RatingsInputCheck::InsufficientDefensiveData},
      {"a league without sacks", defense, Figures(), noSacks, RatingsInputCheck::InsufficientDefensiveData},
      {"a league without sacks, linemen only", linemen, Figures(), noSacks, RatingsInputCheck::Ok},
      {"the linemen's check comes first", both, slow, noSacks, RatingsInputCheck::InsufficientLinemenData},
      {"nothing starred", Only(&RatingGroups::Durability), slow, noSacks, RatingsInputCheck::Ok},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckRatingInputs(full.ts, 1, c.groups, c.team, c.league), c.expected) << c.what;

  // Empty first line-ups.
  RatedTeam empty;
  // The player has a position on both sides but starts on neither. The figures are in range, so
  // the two refusals come from the empty line-ups alone.
  empty.Add("G", "DE");
  EXPECT_EQ(CheckRatingInputs(empty.ts, 1, linemen, Figures(), league), RatingsInputCheck::InsufficientLinemenData);
  EXPECT_EQ(CheckRatingInputs(empty.ts, 1, defense, Figures(), league), RatingsInputCheck::InsufficientDefensiveData);
}

}  // namespace
}  // namespace tolvane
