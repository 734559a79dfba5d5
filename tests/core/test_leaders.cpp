// The league leaders: the passer rating family, the candidate load from roster files, the
// primary and secondary lists with their tie orders and qualifying rules, and the report's
// sections.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/files.hpp"
#include "core/data/passer_rating.hpp"
#include "core/data/state.hpp"
#include "core/reports/leaders.hpp"
#include "support/golden.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace leaders_test {

// ---- passer rating --------------------------------------------------------------------

TEST(PasserRatingFamily, LeadersRatingTable) {
  // The fields follow the order attempts, completions, yards, touchdowns, interceptions, so each
  // row below reads in that order.
  struct Case {
    int att, cmp, yds, td, in;
    double rating;
  };
  // Row one traced: the completion term is (66.67 - 30) / 20 = 1.833, yards (8.33 - 3) / 4 =
  // 1.333, touchdowns 6.67 * 0.2 = 1.333, interceptions 2.375 - 3.33 * 0.25 = 1.542. Their sum
  // 6.042 / 6 * 100 is 100.69, which gives 100.7. Each term is held between 0 and 2.375, hence the
  // top of 9.5 / 6 * 100 = 158.3.
  const Case cases[] = {
      {30, 20, 250, 2, 1, 100.7},
      {10, 10, 200, 3, 0, 158.3},  // every term at its top
      {4, 1, -5, 0, 0, 39.6},      // only the interception term counts
      {1, 0, 0, 0, 1, 0.0},
      {0, 0, 0, 0, 0, 0.0},        // no attempts
  };
  for (const Case& c : cases) {
    StatLineRecord s;
    s.PassAttempts = static_cast<Integer>(c.att);
    s.PassCompletions = static_cast<Integer>(c.cmp);
    s.PassYards = static_cast<Integer>(c.yds);
    s.PassTouchdowns = static_cast<Byte>(c.td);
    s.InterceptionsThrown = static_cast<Byte>(c.in);
    // The comparison is for equality, not nearness, so the function must return a value already
    // rounded to one decimal.
    EXPECT_DOUBLE_EQ(LeadersPasserRating(s), c.rating) << c.cmp << " of " << c.att;
  }
}

// The exact rating of the team line is 93.75, halfway between two tenths, so the way each scale
// does its arithmetic decides which side it lands on. In the last case the yards term (3 - 3) and
// the interception term (2.375 - 9.5 * 0.25) are exactly 0 as well, so no positive term could hide
// a negative completion term.
TEST(PasserRatingFamily, CardScaleDiffersInTheLastDecimal) {
  // Terms 1.5, 1.25, 1.333 and 1.542 add up to 5.625, and 5.625 / 6 * 100 = 93.75.
  const PassingFigures team{300, 180, 2400, 20, 10};
  EXPECT_DOUBLE_EQ(CardPasserRating(team), 93.7);
  EXPECT_DOUBLE_EQ(PasserRating(team, PasserRatingScale::HundredSixths), 93.8);
  // 20 of 100: the completion term is 0, not negative.
  EXPECT_DOUBLE_EQ(CardPasserRating({100, 20, 300, 0, 9.5}), 0.0);
}

// ---- in-memory sets for the sorts ---------------------------------------------------------

std::string Name(const std::string& shortName) {
  std::string n = shortName;
  // The resize pads a short name and would also cut one longer than 10 characters; with the team
  // part the result is 14 characters wide, the same width the load gives a printed name.
  n.resize(10, ' ');
  return n + " TST";
}

// Entries of team 1 (with `teamGames` games), each a candidate of `category` in the order added.
struct MemorySet {
  // Players, stats and names grow together in Add, so one entry number addresses the same player
  // in each of them.
  LeaderSet set;
  explicit MemorySet(int teamGames = 16) { set.teamGames[1] = teamGames; }
  int Add(LeaderCategory category, const std::string& name, StatLineRecord s) {
    PlayerRecord p;
    p.TeamNumber = 1;
    p.ShortName = name;
    // A line without games takes its team's games, as the load from files does; the record is a
    // by-value copy, so the caller's own record keeps its 0.
    if (s.Games == 0) s.Games = static_cast<Byte>(set.teamGames[1]);
    set.players.push_back(p);
    set.stats.push_back(s);
    set.names.push_back(Name(name));
    // Read after the push, the count is the new entry's own number: the first player added is
    // entry 1, not 0.
    const int entry = set.ListedPlayerCount();
    set.Candidates(category).push_back(entry);
    return entry;
  }
  // The short names in the list's order.
  std::vector<std::string> Order(LeaderCategory category) const {
    std::vector<std::string> out;
    for (int e : set.Candidates(category)) out.push_back(set.Player(e).ShortName);
    return out;
  }
};

// The short names of list lines (after the rank and a blank).
std::vector<std::string> NamesOf(const std::vector<std::string>& lines, int rankWidth) {
  // The rank's width differs between lists (4 for the first scoring list, 3 for the second
  // interceptions list), so the caller must pass the right one or the names are cut at the wrong
  // column.
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    std::string n = l.substr(static_cast<std::size_t>(rankWidth) + 1, 10);
    // For a name of blanks alone the search returns npos, and npos + 1 wraps to 0, so the whole
    // string is erased and an empty name results.
    n.erase(n.find_last_not_of(' ') + 1);
    out.push_back(n);
  }
  return out;
}

using Names = std::vector<std::string>;

TEST(LeaderSorts, CountAndRateVariantsOrderTiesApart) {
  // Count variant ("Field Goals" of scoring, a stored count): keys 3, 1, 1, 1, 2.
  MemorySet count;
  // B, C and D tie at 1 with E's 2 loaded behind them, so moving E up to second place shows what a
  // sort does to the tied players.
  const int keys[] = {3, 1, 1, 1, 2};
  const char* names[] = {"A", "B", "C", "D", "E"};
  for (int i = 0; i < 5; ++i) {
    StatLineRecord s;
    s.FieldGoalsMade = static_cast<Byte>(keys[i]);
    count.Add(LeaderCategory::Scoring, names[i], s);
  }
  // The ties do not keep their load order: B ends behind C and D, as if E had changed places with
  // it. Replacing this sort by a stable one would give A, E, B, C, D and break the printed order.
  EXPECT_EQ(NamesOf(ListLeaders(count.set, LeaderCategory::Scoring, 1), 4), (Names{"A", "E", "C", "D", "B"}));

  // Rate variant ("Int Return Average", no adjustment): the same keys as rates.
  MemorySet rate;
  for (int i = 0; i < 5; ++i) {
    StatLineRecord s;
    // With one interception apiece the return average equals the yards, so the rates are again 3,
    // 1, 1, 1, 2.
    s.Interceptions = 1;
    s.InterceptionYards = static_cast<Integer>(keys[i]);
    rate.Add(LeaderCategory::Interceptions, names[i], s);
  }
  // Here the tied players do keep their load order, which is why the two variants cannot share one
  // sort.
  EXPECT_EQ(NamesOf(ListLeaders(rate.set, LeaderCategory::Interceptions, 2), 3), (Names{"A", "E", "B", "C", "D"}));
}

TEST(LeaderSorts, QualifiedRatesFirstAndPrintedWithoutBonus) {
  // 10 team games: a rusher qualifies with 80 attempts.
  MemorySet m(10);
  // The captured set is filled in call order. Attempts against the 10 team games decide who
  // qualifies, and yards divided by attempts gives the rate.
  auto rusher = [&](const char* name, int att, int yds) {
    StatLineRecord s;
    s.RushAttempts = static_cast<Integer>(att);
    s.RushYards = static_cast<Integer>(yds);
    m.Add(LeaderCategory::Rushing, name, s);
  };
  rusher("Seventy", 70, 630);   // 9.0 a carry, 7 a game
  rusher("Eighty", 80, 320);    // 4.0
  rusher("Ninety", 90, 450);    // 5.0
  rusher("Sixty", 60, 600);     // 10.0, 6 a game
  // Secondary lists are numbered from 1; list 2 of rushing is the average.
  const auto lines = ListLeaders(m.set, LeaderCategory::Rushing, 2);
  // Both groups are sorted by average on their own: 5.0 then 4.0 for the qualified, 10.0 then 9.0
  // for the rest. A plain sort by average would put Sixty first.
  EXPECT_EQ(NamesOf(lines, 4), (Names{"Ninety", "Eighty", "Sixty", "Seventy"}));
  // Rank, blank, name, and the average at once in five places.
  EXPECT_EQ(lines[3], "   4 " + Name("Seventy") + "  9.0");
  // The printed figure is the plain average, so a qualified 5.0 stands above an unqualified 10.0
  // with nothing in the line to explain it.
  EXPECT_EQ(lines[0], "   1 " + Name("Ninety") + "  5.0");

  // Interception%: qualified passers (100 attempts in 10 games) first, lowest first.
  MemorySet p(10);
  auto passer = [&](const char* name, int att, int in) {
    StatLineRecord s;
    s.PassAttempts = static_cast<Integer>(att);
    // Completions play no part in the interception percentage; they only make the line plausible.
    s.PassCompletions = static_cast<Integer>(att / 2);
    s.InterceptionsThrown = static_cast<Byte>(in);
    p.Add(LeaderCategory::Passing, name, s);
  };
  passer("Few", 50, 0);      // 0 %, not qualified
  passer("Many", 200, 10);   // 5 %
  // Exactly 10 attempts a team game is enough for this list, while the primary passing ranking
  // asks for more than 10.
  passer("Careful", 100, 1); // 1 %
  passer("Rookie", 20, 4);   // 20 %, not qualified
  const auto intPct = ListLeaders(p.set, LeaderCategory::Passing, 9);
  // Lowest first must hold inside each group without letting Few's 0 % pass the qualified players,
  // so Few comes third and Rookie's 20 % last.
  EXPECT_EQ(NamesOf(intPct, 3), (Names{"Careful", "Many", "Few", "Rookie"}));
  EXPECT_EQ(intPct[0], "  1 " + Name("Careful") + "   1.0");
}

TEST(LeaderSorts, NetPuntingAverageAndTheFumbleCap) {
  MemorySet m;
  // The net average is (yards - return yards - 20 for each touchback) / punts, as the worked
  // figures beside the calls show.
  auto punter = [&](const char* name, int punts, int yards, int returned, int touchbacks) {
    StatLineRecord s;
    s.Punts = static_cast<Byte>(punts);
    s.PuntYards = static_cast<Integer>(yards);
    s.PuntReturnYardsAllowed = static_cast<Integer>(returned);
    s.PuntTouchbacks = static_cast<Byte>(touchbacks);
    m.Add(LeaderCategory::Punting, name, s);
  };
  // Negative is loaded first, so its last place cannot come from merely keeping the load order.
  punter("Negative", 2, 30, 20, 2);  // (30 - 20 - 40) / 2 = -15
  punter("Zero", 2, 40, 40, 0);      // 0
  punter("Good", 4, 180, 20, 0);     // 40
  const auto net = ListLeaders(m.set, LeaderCategory::Punting, 7);
  EXPECT_EQ(NamesOf(net, 4), (Names{"Good", "Zero", "Negative"}));
  // The last four characters hold the average; the second and third lines print alike although
  // their values are 0 and -15.
  EXPECT_EQ(net[1].substr(net[1].size() - 4), " 0.0");
  EXPECT_EQ(net[2].substr(net[2].size() - 4), " 0.0");  // prints 0.0, sorts below zero
  EXPECT_EQ(net[0].substr(net[0].size() - 4), "40.0");

  MemorySet f;
  // One more player than a three-digit rank can number; 1 + i % 3 gives each at least one
  // recovery, so none is left out for having no figure.
  for (int i = 0; i < 1000; ++i) {
    StatLineRecord s;
    s.FumblesRecovered = static_cast<Byte>(1 + i % 3);
    f.Add(LeaderCategory::Fumbles, "F" + std::to_string(i), s);
  }
  const auto recoveries = ListLeaders(f.set, LeaderCategory::Fumbles, 1);
  EXPECT_EQ(recoveries.size(), 999u);
  EXPECT_EQ(recoveries.back().substr(0, 4), "999 ");
  // An upper bound is enough here, since a list may also leave out players who have nothing to
  // show in it.
  EXPECT_LE(ListLeaders(f.set, LeaderCategory::Fumbles, 2).size(), 999u);
  // The cap shortens the set's own candidate list, not just the returned lines, so the player
  // dropped is gone from later listings of this set too.
  EXPECT_EQ(f.set.Candidates(LeaderCategory::Fumbles).size(), 999u);
}

TEST(LeaderSorts, ListedWhenSkipsRanksAndOutOfRangeGivesNothing) {
  MemorySet m;
  auto rusher = [&](const char* name, int att, int lg) {
    StatLineRecord s;
    s.RushAttempts = static_cast<Integer>(att);
    s.RushYards = static_cast<Integer>(att * 4);
    s.RushLong = static_cast<Integer>(lg);
    m.Add(LeaderCategory::Rushing, name, s);
  };
  rusher("Long", 10, 50);
  // None has the most attempts but no long run, so the same player leads list 1 and is missing
  // from list 3.
  rusher("None", 30, 0);
  rusher("Short", 20, 5);
  const auto longest = ListLeaders(m.set, LeaderCategory::Rushing, 3);
  // The size is asserted rather than expected because the next lines index into the result.
  ASSERT_EQ(longest.size(), 2u);
  EXPECT_EQ(longest[0].substr(0, 4), "   1");
  EXPECT_EQ(longest[1].substr(0, 4), "   2");
  // The player without a long run is ranked last and left out: rank 3 is not reused.
  const auto attempts = ListLeaders(m.set, LeaderCategory::Rushing, 1);
  EXPECT_EQ(attempts[0], "   1 " + Name("None") + "   30");  // width 4 after a blank
  // Rushing has nine secondary lists numbered from 1, so 10 and 0 are the nearest numbers outside
  // the range; both must give an empty list rather than fail.
  EXPECT_TRUE(ListLeaders(m.set, LeaderCategory::Rushing, 10).empty());
  EXPECT_TRUE(ListLeaders(m.set, LeaderCategory::Rushing, 0).empty());
  // A set without candidates must pass through each passing list, the rate lists included, without
  // dividing or indexing on nothing.
  MemorySet empty;
  for (int i = 1; i <= SecondaryCount(LeaderCategory::Passing); ++i)
    EXPECT_TRUE(ListLeaders(empty.set, LeaderCategory::Passing, i).empty());
}

// ---- the category lines --------------------------------------------------------------------

TEST(LeaderCategoryLines, PrimaryRankingsAndLines) {
  // Equal yards keep the load order.
  MemorySet rush;
  StatLineRecord r;
  r.RushAttempts = 20;
  r.RushYards = 100;
  // A negative long run is a possible input; ranking turns it into 0 both in the printed line and
  // in the set.
  r.RushLong = -3;
  r.RushTouchdowns = 1;
  rush.Add(LeaderCategory::Rushing, "First", r);
  // Add has taken a copy, so changing r here leaves First's line alone and the two players differ
  // only in their long run.
  r.RushLong = 12;
  rush.Add(LeaderCategory::Rushing, "Second", r);
  // RankLeaders works on the set it is given: besides returning the lines it rewrites the stored
  // long run and puts the candidate list into ranking order. Anything read from the set afterwards
  // sees those changes.
  const CategoryLines rushing = RankLeaders(rush.set, LeaderCategory::Rushing);
  EXPECT_EQ(rush.Order(LeaderCategory::Rushing), (Names{"First", "Second"}));
  EXPECT_EQ(rushing.title, "Rushing");
  EXPECT_EQ(rushing.heading, "Att  Yds  Ave Lg TD");
  EXPECT_EQ(rushing.lines[0], "   1 " + Name("First") + "   20  100  5.0  0  1");
  EXPECT_EQ(rush.set.Line(1).RushLong, 0);  // a negative long run stays 0
  EXPECT_EQ(rushing.secondaryNames.size(), 9u);

  // A passer with the best rating but no more than 10 attempts a team game (16) ranks last.
  MemorySet pass;
  StatLineRecord q;
  // 160 attempts over 16 games is exactly 10 a game, which is not enough, while 161 below is.
  // Touchdowns, yards and completions all reach their top, so the rating is the full 158.3.
  q.PassAttempts = 160;
  q.PassCompletions = 160;
  q.PassYards = 3000;
  q.PassTouchdowns = 30;
  pass.Add(LeaderCategory::Passing, "Perfect", q);
  q.PassAttempts = 161;
  q.PassCompletions = 80;
  q.PassYards = 900;
  q.PassTouchdowns = 2;
  q.InterceptionsThrown = 10;
  q.PassLong = 40;
  pass.Add(LeaderCategory::Passing, "Qualified", q);
  const CategoryLines passing = RankLeaders(pass.set, LeaderCategory::Passing);
  // Perfect was added first and is now second, so the order was changed in the set itself.
  EXPECT_EQ(pass.Order(LeaderCategory::Passing), (Names{"Qualified", "Perfect"}));
  // Traced: 80 / 161 is 49.7 %, 10 / 161 is 6.2 % and 2 / 161 is 1.2 %. The rating terms 0.984,
  // 0.648, 0.248 and 0.822 add up to 2.703, and divided by 6 that is 45.0.
  EXPECT_EQ(passing.lines[0], "   1 " + Name("Qualified") + "   161  80  49.7   900  10   6.2  40   2   1.2  45.0");
  EXPECT_EQ(passing.lines[1].substr(passing.lines[1].size() - 6), " 158.3");

  // 33 punts outrank 32 punts with a better average.
  MemorySet punt;
  StatLineRecord p;
  // The averages are 48 and 40, so a ranking by average alone would turn the two players round.
  p.Punts = 32;
  p.PuntYards = 32 * 48;
  punt.Add(LeaderCategory::Punting, "ThirtyTwo", p);
  p.Punts = 33;
  p.PuntYards = 33 * 40;
  p.PuntLong = 61;
  // The name is cut to 10 characters on purpose of the column: a longer one would no longer equal
  // its ShortName after padding.
  punt.Add(LeaderCategory::Punting, "ThirtyThre", p);
  const CategoryLines punting = RankLeaders(punt.set, LeaderCategory::Punting);
  EXPECT_EQ(punt.Order(LeaderCategory::Punting), (Names{"ThirtyThre", "ThirtyTwo"}));
  EXPECT_EQ(punting.lines[0], "  1 " + Name("ThirtyThre") + "  33  1320  0  0 61  0 40.0");

  // A kicker with attempts and no points: blanks for points.
  MemorySet kick;
  StatLineRecord k;
  k.FieldGoalAttempts = 2;
  kick.Add(LeaderCategory::Kicking, "Missed", k);
  const CategoryLines kicking = RankLeaders(kick.set, LeaderCategory::Kicking);
  // The line ends in three blanks where the points would stand. They are part of the expected
  // text, so the row keeps its width and must not be trimmed.
  EXPECT_EQ(kicking.lines[0], "  1 " + Name("Missed") + "    2   0   0.0  0  0  0   ");

  // 2 rushing touchdowns, a safety and a two-point try make 16 points.
  MemorySet score;
  StatLineRecord s;
  // No points are set in the record; ranking works them out as 2 * 6 + 2 + 2 = 16.
  s.RushTouchdowns = 2;
  s.Safeties = 1;
  s.TwoPointConversions = 1;
  score.Add(LeaderCategory::Scoring, "Scorer", s);
  const CategoryLines scoring = RankLeaders(score.set, LeaderCategory::Scoring);
  EXPECT_EQ(scoring.lines[0],
            "   1 " + Name("Scorer") + "    16     0     0     1     2     0     0     0     0     0     1");
}

TEST(LeaderCategoryLines, SackersWithHurriesOnlyGetNoLine) {
  MemorySet m;
  for (int i = 0; i < 40; ++i) {
    StatLineRecord s;
    // These are i = 3, 11, 19, 27 and 35. They remain candidates of the category, yet get no
    // printed line.
    if (i % 8 == 3) s.Hurries = 2;  // 5 of the 40
    else s.Sacks = static_cast<Byte>(1 + i % 5);
    m.Add(LeaderCategory::Sacks, "S" + std::to_string(i), s);
  }
  const CategoryLines sacks = RankLeaders(m.set, LeaderCategory::Sacks);
  ASSERT_EQ(sacks.lines.size(), 35u);
  // The ranks must run from 1 to 35 without a gap, so the players without a sack may not use up a
  // number in between. stoi skips the blanks in front of the rank.
  for (int i = 0; i < 35; ++i) EXPECT_EQ(std::stoi(sacks.lines[i].substr(0, 4)), i + 1);
}

// ---- the candidate load from roster files ---------------------------------------------------

struct LeaderLoadTest : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<League> league = std::make_unique<League>();
  LeaderLoadTest() {
    // Program and league folder are the same here, so the TEAMS file and the rosters written by
    // Team are found whichever of the two is searched.
    league->setup.ProgramFolder = dir.path();
    league->setup.LeagueFolder = dir.path();
    league->rules.LeagueName = "Test League";
  }
  struct Player {
    std::string name;
    // This is the byte written into the roster entry, not the number of the team whose file holds
    // it. 0 and 255 mark entries the load passes over, and another team's number does not keep a
    // player out.
    int teamByte;
    StatLineRecord real;
    StatLineRecord season;
  };
  // A named team with its record and roster, in the current layout or the older one.
  void Team(int number, int baseYear, int wins, int losses, int ties, const std::vector<Player>& players,
            bool olderLayout = false) {
    // Giving the city a name makes the team part of the load; later the progress total of 2
    // matches the two teams named there.
    league->league.TeamCities[number] = "City " + std::to_string(number);
    TeamRecord r;
    r.City = league->league.TeamCities[number];
    // The remainder keeps the abbreviation within three characters: team 169 becomes T69.
    r.Abbreviation = "T" + std::to_string(number % 100);
    r.BaseYear = static_cast<Integer>(baseYear);
    r.Wins = static_cast<Byte>(wins);
    r.Losses = static_cast<Byte>(losses);
    r.Ties = static_cast<Byte>(ties);
    // The version must agree with the length of the entries written below, because the reader has
    // to know where one player ends and the next begins.
    r.FormatVersion = olderLayout ? Integer{0} : kTeamFormatVersion;
    RecordFile(dir.path() / "TEAMS", kTeamsRecordLength).write(number, r);
    Bytes roster;
    for (const Player& p : players) {
      PlayerEntry e;
      e.Player.TeamNumber = static_cast<Byte>(p.teamByte);
      e.Player.ShortName = p.name;
      e.Player.FullName = p.name + ",X";
      e.RealLine = p.real;
      e.SeasonLine = p.season;
      Bytes entry = EncodeEntry(e);
      // The older entry is the front part of the current one, so cutting the tail is enough; the
      // player and both stat lines lie before the cut.
      if (olderLayout) entry.resize(kOldEntryBytes);
      roster.insert(roster.end(), entry.begin(), entry.end());
    }
    // The roster is the entries end to end with no header, so a team without players gets an empty
    // file.
    WriteWholeFile(dir.path() / ("FB3." + std::to_string(number)), roster);
  }
  static StatLineRecord Rusher(int att, int games = 10) {
    StatLineRecord s;
    s.Games = static_cast<Byte>(games);
    s.RushAttempts = static_cast<Integer>(att);
    s.RushYards = static_cast<Integer>(att * 4);
    return s;
  }
  static std::vector<std::string> NamesIn(const LeaderSet& set, LeaderCategory c) {
    std::vector<std::string> out;
    for (int e : set.Candidates(c)) out.push_back(set.Player(e).ShortName);
    return out;
  }
};

TEST_F(LeaderLoadTest, EntriesListsAndTeamGames) {
  // Apart from its 6 safeties this is an ordinary rusher's line, so that value alone is what keeps
  // the player out of the lists.
  StatLineRecord damaged = Rusher(50);
  damaged.Safeties = 6;
  StatLineRecord kicker;
  kicker.ExtraPointAttempts = 3;
  StatLineRecord hurrier;
  hurrier.Hurries = 2;
  StatLineRecord noGames;
  noGames.RushAttempts = 5;
  // The base year decides the team's real-life games (1976 gives 16, 1965 gives 14, 1959 gives
  // 12), while the record 3-2-1 matters just for the season load.
  Team(1, 1976, 3, 2, 1,
       {{"Empty", 0, Rusher(10), Rusher(10)},
        {"Runner", 1, Rusher(100), Rusher(20)},
        {"Released", 255, Rusher(10), Rusher(10)},
        {"Damaged", 1, damaged, damaged},
        {"Kicker", 7, kicker, kicker},
        {"Hurrier", 1, hurrier, hurrier},
        {"NoGames", 1, noGames, noGames}});
  Team(9, 1965, 0, 0, 0, {{"Other", 9, Rusher(30), Rusher(30)}});
  Team(17, 1959, 0, 0, 0, {});

  const LeaderSet real = LoadLeaders(*league, StatKind::RealLife, 0);
  EXPECT_TRUE(real.problems.empty());
  // Five of team 1's seven entries count, and team 9 adds one.
  EXPECT_EQ(real.ListedPlayerCount(), 6);  // the damaged line counted, 0 and 255 not
  // The load leaves candidates in file order and does not rank: NoGames with 5 attempts stands
  // before Other with 30.
  EXPECT_EQ(NamesIn(real, LeaderCategory::Rushing), (Names{"Runner", "NoGames", "Other"}));
  EXPECT_EQ(NamesIn(real, LeaderCategory::Kicking), (Names{"Kicker"}));
  EXPECT_EQ(NamesIn(real, LeaderCategory::Sacks), (Names{"Hurrier"}));
  for (LeaderCategory c : LeaderCategories())
    for (int e : real.Candidates(c)) EXPECT_NE(real.Player(e).ShortName, "Damaged");
  EXPECT_EQ(real.teamGames[1], 16);
  EXPECT_EQ(real.teamGames[9], 14);
  EXPECT_EQ(real.teamGames[17], 12);
  // The team stamp, the printed name and a line without games.
  const int kickerEntry = real.Candidates(LeaderCategory::Kicking)[0];
  // The roster entry said team 7; the load stamps the number of the team whose file it came from.
  EXPECT_EQ(real.Player(kickerEntry).TeamNumber, 1);
  EXPECT_EQ(real.Name(kickerEntry), "Kicker     T1 ");
  EXPECT_EQ(real.Line(real.Candidates(LeaderCategory::Rushing)[1]).Games, 16);

  // The same files give other figures here: the season line is read instead of the real one, so
  // Runner has 20 attempts rather than 100, and team games are wins, losses and ties added up.
  const LeaderSet season = LoadLeaders(*league, StatKind::Season, 0);
  EXPECT_EQ(season.teamGames[1], 6);  // 3-2-1
  EXPECT_EQ(season.Line(season.Candidates(LeaderCategory::Rushing)[0]).RushAttempts, 20);
  EXPECT_EQ(season.Line(season.Candidates(LeaderCategory::Rushing)[1]).Games, 6);
}

TEST_F(LeaderLoadTest, ConferencesDivisionsAndTheOlderLayout) {
  // The numbers up to 72 are the two ends of blocks that change conference in turn (1 to 8, 9 to
  // 16, and so on, with 49 to 60 and 61 to 72 longer), so a bound off by one would show.
  const int teams[] = {1, 8, 9, 16, 17, 24, 25, 32, 33, 40, 41, 48, 49, 60, 61, 72, 73, 169, 181, 192};
  for (int t : teams) Team(t, 2004, 0, 0, 0, {{"P" + std::to_string(t), t, Rusher(10), Rusher(10)}}, t == 25);
  auto loaded = [&](int filter) {
    const LeaderSet set = LoadLeaders(*league, StatKind::RealLife, filter);
    std::vector<int> out;
    for (int e : set.Candidates(LeaderCategory::Rushing)) out.push_back(set.Player(e).TeamNumber);
    return out;
  };
  // Filter 0 takes all teams, 1 and 2 a conference, and a larger filter is the division number
  // plus 2, so 19 means division 17. Team 73 belongs to neither conference and turns up just under
  // filter 0.
  EXPECT_EQ(loaded(1), (std::vector<int>{1, 8, 17, 24, 33, 40, 49, 60}));
  EXPECT_EQ(loaded(2), (std::vector<int>{9, 16, 25, 32, 41, 48, 61, 72}));
  EXPECT_EQ(loaded(19), (std::vector<int>{169}));  // division 17
  EXPECT_EQ(loaded(20), (std::vector<int>{181, 192}));
  EXPECT_EQ(loaded(0).size(), std::size(teams));

  // Team 25 keeps three records a player: its player and lines read right.
  const LeaderSet set = LoadLeaders(*league, StatKind::Season, 2);
  // Under filter 2 the third candidate is team 25, after 9 and 16, and it is the one written in
  // the older layout.
  const int e = set.Candidates(LeaderCategory::Rushing)[2];
  EXPECT_EQ(set.Player(e).ShortName, "P25");
  EXPECT_EQ(set.Line(e).RushAttempts, 10);
  EXPECT_EQ(set.ListedPlayerCount(), 8);
}

TEST_F(LeaderLoadTest, AnUnreadableRosterIsNamedAndTheLoadGoesOn) {
  Team(1, 2004, 0, 0, 0, {{"One", 1, Rusher(10), Rusher(10)}});
  Team(2, 2004, 0, 0, 0, {{"Two", 2, Rusher(10), Rusher(10)}});
  std::filesystem::remove(dir.path() / "FB3.1");
  // The path still exists but cannot be read as a file, which makes the roster fail rather than
  // merely be absent.
  std::filesystem::create_directory(dir.path() / "FB3.1");  // a folder where the roster should be
  int steps = 0;
  const LeaderSet set = LoadLeaders(*league, StatKind::RealLife, 0, [&](int done, int total) {
    // Progress is reported once a team, counting from 1, and the team whose roster failed is
    // counted too; otherwise the bar would stop short of its total.
    ++steps;
    EXPECT_EQ(total, 2);
    EXPECT_EQ(done, steps);
  });
  EXPECT_EQ(steps, 2);
  ASSERT_EQ(set.problems.size(), 1u);
  EXPECT_NE(set.problems[0].find("FB3.1"), std::string::npos);
  EXPECT_EQ(NamesIn(set, LeaderCategory::Rushing), (Names{"Two"}));
}

// ---- the report's sections ---------------------------------------------------------------

// n candidates of `category` from `make(i)`, i = 1..n, loaded in that order.
template <class Make>
MemorySet Candidates(LeaderCategory category, int n, Make make) {
  MemorySet m;
  for (int i = 1; i <= n; ++i) m.Add(category, "P" + std::to_string(i), make(i));
  return m;
}

StatLineRecord Rushes(int i) {
  StatLineRecord s;
  // Attempts and long runs rise with i while yards fall, so the secondary lists run opposite to
  // the primary one and a column filled from the wrong list is noticed.
  s.RushAttempts = static_cast<Integer>(100 + i);
  s.RushYards = static_cast<Integer>(2000 - 10 * i);  // P1 leads
  s.RushLong = static_cast<Integer>(i);
  return s;
}

std::vector<std::string> Section(MemorySet& m, LeaderCategory c, long long n, long long k) {
  // Ranking has to come before printing, which takes the ranked lines; it also reorders the set,
  // so m cannot be const.
  const CategoryLines ranked = RankLeaders(m.set, c);
  auto section = PrintLeagueLeaders(m.set, ranked, "Test League", n, k);
  // A missing section becomes an empty vector here, so a test for a missing section must ask
  // PrintLeagueLeaders itself.
  return section ? *section : std::vector<std::string>{};
}

TEST(LeadersSection, PrimaryColumns) {
  MemorySet rush = Candidates(LeaderCategory::Rushing, 45, Rushes);
  const CategoryLines ranked = RankLeaders(rush.set, LeaderCategory::Rushing);
  const auto forty = *PrintLeagueLeaders(rush.set, ranked, "Test League", 40, 0);
  EXPECT_EQ(forty[0], "  League Leaders:Test League RUSHING");
  EXPECT_EQ(forty[1], "");
  EXPECT_EQ(forty[2], std::string(21, ' ') + ranked.heading + std::string(23, ' ') + ranked.heading);
  // The columns are filled downwards: 40 players in two columns make 20 rows, and row j pairs
  // place j with place j + 20.
  ASSERT_EQ(forty.size(), 3u + 20 + 1);  // title, empty line, heading, 20 rows, empty line
  EXPECT_EQ(forty[3], ranked.lines[0] + "  " + ranked.lines[20]);
  EXPECT_EQ(forty[22], ranked.lines[19] + "  " + ranked.lines[39]);
  const auto fortyOne = *PrintLeagueLeaders(rush.set, ranked, "Test League", 41, 0);
  // An odd count rounds the rows up, (41 + 1) / 2 = 21, and the last row is filled from the 45
  // candidates, so place 42 is printed as well.
  ASSERT_EQ(fortyOne.size(), 3u + 21 + 1);
  EXPECT_EQ(fortyOne[3], ranked.lines[0] + "  " + ranked.lines[21]);
  EXPECT_EQ(fortyOne[23], ranked.lines[20] + "  " + ranked.lines[41]);

  // Tackles, N = 40 of 41: 14 rows of three columns; place 42 stays empty.
  MemorySet tackles = Candidates(LeaderCategory::Tackles, 41, [](int i) {
    StatLineRecord s;
    // The values run from 199 down to 159, which fits a Byte and keeps the players in the order
    // they were added.
    s.Tackles = static_cast<Byte>(200 - i);
    return s;
  });
  const CategoryLines t = RankLeaders(tackles.set, LeaderCategory::Tackles);
  const auto three = *PrintLeagueLeaders(tackles.set, t, "Test League", 40, 0);
  ASSERT_EQ(three.size(), 3u + 14 + 1);
  EXPECT_EQ(three[2], std::string(20, ' ') + " " + std::string(24, ' ') + " " + std::string(24, ' ') + " " +
                          std::string(10, ' '));
  // Three columns of 14 rows step through the list by 14: places 1, 15 and 29 share the first row.
  EXPECT_EQ(three[3], t.lines[0] + "    " + t.lines[14] + "    " + t.lines[28]);
  EXPECT_EQ(three[15], t.lines[12] + "    " + t.lines[26] + "    " + t.lines[40]);
  // The gap before the empty third place is still printed, so this row ends in blanks.
  EXPECT_EQ(three[16], t.lines[13] + "    " + t.lines[27] + "    ");

  // Passing, N = 12 and K = 10 with 5 passers: both lowered to 5.
  MemorySet pass = Candidates(LeaderCategory::Passing, 5, [](int i) {
    StatLineRecord s;
    s.PassAttempts = static_cast<Integer>(300 + i);
    s.PassCompletions = static_cast<Integer>(150 + 10 * i);
    s.PassYards = static_cast<Integer>(2000 + 100 * i);
    s.PassTouchdowns = static_cast<Byte>(i);
    return s;
  });
  const auto passing = Section(pass, LeaderCategory::Passing, 12, 10);
  EXPECT_EQ(passing[2], std::string(20, ' ') + "  Att Cmp    C% Yards  In    I%  Lg  TD   TD%  Rate");
  EXPECT_EQ(passing[8], "");  // 5 primary lines, then the empty line
  // Five groups of a heading and 5 rows, four empty lines between them, three at the end.
  EXPECT_EQ(passing.size(), 9u + 5 * 6 + 4 + 3);
  EXPECT_EQ(passing[9], "     Pass Attempts            Pass Completions         Passing Yards");
}

TEST(LeadersSection, SecondaryGroupsAndEmptyPlaces) {
  // Rushing with K = 10 where "Rushing Touchdowns" lists only 3 players.
  MemorySet rush = Candidates(LeaderCategory::Rushing, 12, [](int i) {
    StatLineRecord s = Rushes(i);
    // Players 4 to 12 have no touchdown and drop out of that list, while the other two columns of
    // the group have all 12 to draw from.
    s.RushTouchdowns = static_cast<Byte>(i <= 3 ? i : 0);
    s.Rushes10Plus = static_cast<Byte>(i);
    s.RushFirstDowns = static_cast<Byte>(i);
    return s;
  });
  const auto lines = Section(rush, LeaderCategory::Rushing, 4, 10);
  // Title, empty, heading, 2 rows, empty; then group 4-5-6 starts after group 1-2-3 (11
  // lines) and an empty line.
  const std::size_t group2 = 6 + 11 + 1;
  EXPECT_EQ(lines[group2], "     Rushing Touchdowns       Rushing Gains Of 10+     Rushing First Downs");
  for (std::size_t j = 1; j <= 10; ++j) {
    // A row is two columns of 25 characters and a last one of 24. A short list must be padded to
    // its full 25, or the columns to its right would slide left.
    const std::string& row = lines[group2 + j];
    if (j <= 3)
      EXPECT_NE(row.substr(0, 25).find_first_not_of(' '), std::string::npos) << j;
    else
      EXPECT_EQ(row.substr(0, 25), std::string(25, ' ')) << j;  // that column is empty
    EXPECT_EQ(row.size(), 50u + 24) << j;                          // the others go on
  }

  // Kick returns: an extra empty line before the first group.
  MemorySet kr = Candidates(LeaderCategory::KickReturns, 2, [](int i) {
    StatLineRecord s;
    s.KickReturns = static_cast<Byte>(10 + i);
    s.KickReturnYards = static_cast<Integer>(200 + i);
    return s;
  });
  const auto kick = Section(kr, LeaderCategory::KickReturns, 2, 2);
  EXPECT_EQ(kick[4], "");  // after the one row
  EXPECT_EQ(kick[5], "");
  EXPECT_EQ(kick[6], "     Kick Returns             Kick Return Yards        Kick Return Long");

  // No candidates: the title, the heading and two empty lines.
  MemorySet none;
  const auto empty = Section(none, LeaderCategory::Sacks, 40, 10);
  EXPECT_EQ(empty.size(), 4u);
  // No section at all for a count of 0.
  const CategoryLines ranked = RankLeaders(none.set, LeaderCategory::Sacks);
  // The count is checked before the candidates: 0 gives no section, while an empty set with a
  // count above 0 still gets its title and heading.
  EXPECT_FALSE(PrintLeagueLeaders(none.set, ranked, "Test League", 0, 10).has_value());
}

TEST_F(LeaderLoadTest, ReportOfCheckedCategoriesAndTheZeroCountMessage) {
  StatLineRecord a = Rusher(200);
  // This replaces the 800 yards that Rusher worked out from 200 attempts.
  a.RushYards = 950;
  a.RushLong = 44;
  a.RushTouchdowns = 7;
  a.Rushes10Plus = 20;
  a.RushFirstDowns = 45;
  a.Fumbles = 3;
  a.FumblesRecovered = 1;
  StatLineRecord b = Rusher(150);
  b.RushYards = 700;
  b.RushLong = 31;
  b.RushTouchdowns = 4;
  b.Rushes10Plus = 12;
  b.RushFirstDowns = 30;
  b.Receptions = 40;
  b.ReceivingYards = 320;
  b.ReceivingLong = 25;
  b.Targets = 50;
  b.Fumbles = 1;
  StatLineRecord c;
  c.Games = 16;
  c.KickReturns = 30;
  c.KickReturnYards = 690;
  c.KickReturnLong = 55;
  c.FumblesRecovered = 2;
  c.FumbleTouchdowns = 1;
  Team(1, 2004, 0, 0, 0, {{"Able", 1, a, a}, {"Baker", 1, b, b}, {"Charlie", 1, c, c}});
  StatLineRecord d = Rusher(40);
  d.RushYards = 210;
  d.RushLong = 25;
  d.KickReturns = 12;
  d.KickReturnYards = 300;
  d.KickReturnLong = 40;
  d.KickReturnTouchdowns = 1;
  Team(9, 2004, 0, 0, 0, {{"Dog", 9, d, d}});

  LeaderChoices choices;
  choices.checked[0] = true;   // rushing
  choices.checked[1] = true;   // receiving, with a count of 0
  choices.checked[6] = true;   // kick returns
  choices.checked[10] = true;  // fumbles
  // The counts are matched to the checked flags by position, from 0. Receiving is checked with a
  // count of 0, so it brings up the message and the other three categories are still printed.
  choices.primaryCounts = {3, 0, 40, 40, 40, 40, 5, 40, 40, 40, 4, 40};
  choices.secondaryCounts = {2, 10, 10, 10, 10, 10, 2, 10, 10, 10, 2, 10};
  SilentMessages messages;
  // The league keeps just the address, so messages has to stay alive until the last report has
  // been made.
  league->messages = &messages;
  // The set is not const because making the report ranks the candidates in place.
  LeaderSet set = LoadLeaders(*league, StatKind::RealLife, 0);
  const auto report = LeadersReportLines(*league, set, choices);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "You must print more than zero leaders!");
  EXPECT_EQ(messages.shown[0].title, "Invalid request");
  test::ExpectGolden("leaders_report.txt", report);

  // The same load asked again gives the same report; a new load too.
  LeaderSet again = LoadLeaders(*league, StatKind::RealLife, 0);
  // A fresh load is used so that the orders left behind by the first report cannot influence the
  // second.
  EXPECT_EQ(LeadersReportLines(*league, again, choices), report);
}

TEST(LeaderChoicesTest, SettingsRoundTrip) {
  SettingsRecord s;
  LeaderChoices c;
  c.source = StatKind::Season;
  c.teamFilter = 7;
  c.checked[2] = c.checked[11] = true;
  // secondaryCounts[0] is 0 here and still comes back as 0, since the other counts are not zero
  // and the defaults therefore stay out.
  for (int k = 0; k < kLeaderCategories; ++k) {
    c.primaryCounts[static_cast<std::size_t>(k)] = 10 + k;
    c.secondaryCounts[static_cast<std::size_t>(k)] = k;
  }
  StoreLeaderChoices(c, s);
  EXPECT_EQ(s.LeaderSource, 1);
  // The settings arrays count from 1 and the choices from 0: place 1 holds primaryCounts[0], 10 +
  // 0, and place 12 holds secondaryCounts[11].
  EXPECT_EQ(s.LeaderCounts[1], 10);
  EXPECT_EQ(s.LeaderOptions[12], 11);
  const LeaderChoices back = LeaderChoicesFromSettings(s);
  EXPECT_EQ(back.source, StatKind::Season);
  EXPECT_EQ(back.teamFilter, 7);
  EXPECT_EQ(back.checked, c.checked);
  EXPECT_EQ(back.primaryCounts, c.primaryCounts);
  EXPECT_EQ(back.secondaryCounts, c.secondaryCounts);
}

TEST(LeaderChoicesTest, SettingsWithoutCountsStartFromTheWindowDefaults) {
  // Never kept: every count 0.
  SettingsRecord fresh;
  const LeaderChoices first = LeaderChoicesFromSettings(fresh);
  for (std::size_t k = 0; k < kLeaderCategories; ++k) {
    EXPECT_EQ(first.primaryCounts[k], 40);
    EXPECT_EQ(first.secondaryCounts[k], 10);
  }
  // One count kept: the zeros beside it are the user's own.
  SettingsRecord kept;
  // One secondary count is enough to mark both arrays as kept: primaryCounts[0] then reads as 0
  // and not as the default 40.
  kept.LeaderOptions[12] = 3;
  const LeaderChoices back = LeaderChoicesFromSettings(kept);
  EXPECT_EQ(back.primaryCounts[0], 0);
  EXPECT_EQ(back.secondaryCounts[11], 3);
}

}  // namespace leaders_test
}  // namespace tolvane
