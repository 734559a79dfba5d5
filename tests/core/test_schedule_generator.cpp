// The computer scheduler: division tables, the random pairing, home-game balance, the
// shuffle of the weeks and what it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "core/data/directory.hpp"
#include "core/data/season_files.hpp"
#include "core/season/schedule_generator.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

std::unique_ptr<ProgramState> LeagueOf(const std::vector<int>& teams, std::uint64_t seed) {
  auto state = std::make_unique<ProgramState>();
  for (int n : teams) state->league.TeamCities[n] = "Team " + std::to_string(n);
  state->leagueRng.Seed(seed);
  state->leagueRng.SetFixedSeed(true);
  return state;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int n = first; n <= last; ++n) v.push_back(n);
  return v;
}

int RoundWeeks(int groupSize) {
  static const std::map<int, int> weeks = {{2, 1}, {3, 3}, {4, 3}, {5, 5}, {6, 5}, {7, 7}, {8, 7}};
  auto it = weeks.find(groupSize);
  return it == weeks.end() ? 0 : it->second;
}

bool SameGroup(const ScheduleGameRecord& g) { return DivisionOfTeam(g.HomeTeam) == DivisionOfTeam(g.VisitorTeam); }

// What every generated schedule must satisfy, whatever the league and the inputs.
void ExpectScheduleInvariants(const ProgramState& state, const ScheduleInputs& in, const ScheduleOutcome& out) {
  const auto& sked = state.league.Schedule;
  const int weeks = in.Weeks;
  const int cap = static_cast<int>((in.Games / 2.0) + 0.5);

  std::map<int, int> groupSize;
  int teams = 0;
  for (int n = 1; n <= kMaxTeams; ++n)
    if (!state.league.TeamCities[n].empty()) ++groupSize[DivisionOfTeam(n)], ++teams;

  // The shuffle of the weeks is a permutation of 1..W.
  std::set<int> newWeeks;
  for (int w = 1; w <= weeks; ++w) newWeeks.insert(out.NewWeekNumbers[w]);
  EXPECT_EQ(static_cast<int>(newWeeks.size()), weeks);
  if (weeks > 0) {
    EXPECT_EQ(*newWeeks.begin(), 1);
    EXPECT_EQ(*newWeeks.rbegin(), weeks);
  }

  std::map<int, int> games, home, divisionGames, divisionHome;
  std::map<std::pair<int, int>, int> met;       // unordered pair
  std::map<std::pair<int, int>, int> hosted;    // ordered (home, visitor)
  std::set<std::pair<int, int>> weekTeam;
  ASSERT_EQ(state.league.ScheduleCount, sked.size());
  for (const ScheduleGameRecord& g : sked) {
    EXPECT_EQ(g.Status, ScheduleStatus::Unplayed);
    EXPECT_EQ(g.HomeCoach, CoachKind::Computer);
    EXPECT_EQ(g.VisitorCoach, CoachKind::Computer);
    EXPECT_EQ(g.Score, "");
    ASSERT_FALSE(state.league.TeamCities[g.HomeTeam].empty());
    ASSERT_FALSE(state.league.TeamCities[g.VisitorTeam].empty());
    EXPECT_NE(g.HomeTeam, g.VisitorTeam);
    EXPECT_GE(g.Week, 1);
    EXPECT_LE(g.Week, weeks);
    EXPECT_TRUE(weekTeam.insert({g.Week, g.HomeTeam}).second) << "team " << int(g.HomeTeam) << " twice in week " << int(g.Week);
    EXPECT_TRUE(weekTeam.insert({g.Week, g.VisitorTeam}).second) << "team " << int(g.VisitorTeam) << " twice in week " << int(g.Week);
    ++games[g.HomeTeam], ++games[g.VisitorTeam], ++home[g.HomeTeam];
    ++met[{std::min(g.HomeTeam, g.VisitorTeam), std::max(g.HomeTeam, g.VisitorTeam)}];
    ++hosted[{g.HomeTeam, g.VisitorTeam}];
    if (SameGroup(g)) {
      ++divisionGames[g.HomeTeam], ++divisionGames[g.VisitorTeam], ++divisionHome[g.HomeTeam];
      const int size = groupSize[DivisionOfTeam(g.HomeTeam)];
      EXPECT_NE(in.DivisionGames, 0);
      EXPECT_TRUE(size >= 2 && size <= 8) << "a group of " << size << " has no table";
    }
  }

  // Division tables: every pair of a group meets once a round; the second round at the
  // other team's home. When the season has weeks for the whole table, nothing is left out.
  const int rounds = in.DivisionGames == 0 ? 0 : in.DivisionGames == 1 ? 1 : 2;
  bool balancedTables = true;
  for (auto [group, size] : groupSize) {
    if (size < 2 || size > 8 || rounds == 0) continue;
    const bool fits = RoundWeeks(size) * rounds <= weeks;
    if (!fits || rounds == 1) balancedTables = false;
  }
  for (auto [pair, count] : met) {
    if (DivisionOfTeam(pair.first) != DivisionOfTeam(pair.second)) {
      if (out.Passes < 49) {
        EXPECT_EQ(count, 1) << "rematch between groups before pass 49";
      }
      continue;
    }
    EXPECT_LE(count, rounds);
    EXPECT_LE((hosted[{pair.first, pair.second}]), 1);
    EXPECT_LE((hosted[{pair.second, pair.first}]), 1);
  }
  for (auto [group, size] : groupSize) {
    if (size < 2 || size > 8 || rounds == 0 || RoundWeeks(size) * rounds > weeks) continue;
    for (int a = 1; a <= kMaxTeams; ++a)
      for (int b = a + 1; b <= kMaxTeams; ++b)
        if (DivisionOfTeam(a) == group && DivisionOfTeam(b) == group && !state.league.TeamCities[a].empty() &&
            !state.league.TeamCities[b].empty()) {
          EXPECT_EQ((met[{a, b}]), rounds) << a << " and " << b;
        }
  }

  // Games and home games: the random pairing never takes a team over G, and no team is
  // over the home cap unless its division table alone puts it there. Unbalanced tables
  // (a single round, or a table cut short by the season) can leave one game over.
  for (auto [team, count] : games) {
    EXPECT_LE(count, std::max(in.Games, divisionGames[team])) << "team " << team;
    EXPECT_LE(home[team], std::max(cap + (balancedTables ? 0 : 1), divisionHome[team])) << "team " << team;
  }

  // The report matches what SKED will hold.
  EXPECT_EQ(out.TargetGames, teams * in.Games / 2);
  EXPECT_EQ(out.GamesMade, state.league.ScheduleCount);
  EXPECT_EQ(out.MissingGames, std::max(out.TargetGames - out.GamesMade, 0));
  EXPECT_EQ(out.Complete, out.MissingGames == 0);
  if (out.Complete)
    EXPECT_EQ(out.Message, "Schedule complete");
  else {
    EXPECT_EQ(out.Message, "Schedule is missing " + std::to_string(out.MissingGames) + " Games");
    EXPECT_EQ(out.Passes, 100);
  }
}

TEST(ScheduleGenerator, DivisionTablesMeetEveryPairOnceARound) {
  for (int size = 2; size <= 8; ++size) {
    const int tableSize = size == 7 ? 8 : size;
    const int roundWeeks = RoundWeeks(size);
    for (int d : {1, 2, 7}) {
      const auto table = DivisionTable(size, d);
      const int rounds = d == 1 ? 1 : 2;
      std::map<std::pair<int, int>, int> met;
      std::map<int, std::set<int>> inWeek;
      for (const DivisionTableGame& g : table) {
        ASSERT_GE(g.Week, 1);
        ASSERT_LE(g.Week, roundWeeks * rounds);
        EXPECT_TRUE(inWeek[g.Week].insert(g.Home).second);
        EXPECT_TRUE(inWeek[g.Week].insert(g.Visitor).second);
        const int round = g.Week <= roundWeeks ? 1 : 2;
        met[{round == 1 ? g.Home : g.Visitor, round == 1 ? g.Visitor : g.Home}] += round;
      }
      // Round 1 gives (a, b) 1; round 2 the same pair turned round adds 2.
      const int pairs = tableSize * (tableSize - 1) / 2;
      EXPECT_EQ(static_cast<int>(met.size()), pairs) << size;
      for (auto [pair, sum] : met) EXPECT_EQ(sum, rounds == 1 ? 1 : 3) << size << ": " << pair.first << "-" << pair.second;
      // A group of 7 leaves out position 8: each of its teams sits out one week a round.
      if (size == 7)
        for (int p = 1; p <= 7; ++p) {
          int idle = 0;
          for (int w = 1; w <= roundWeeks * rounds; ++w) {
            const bool plays = std::any_of(table.begin(), table.end(), [&](const DivisionTableGame& g) {
              return g.Week == w && ((g.Home == p && g.Visitor != 8) || (g.Visitor == p && g.Home != 8));
            });
            if (!plays) ++idle;
          }
          EXPECT_EQ(idle, rounds) << "position " << p;
        }
    }
  }
  for (int size : {0, 1, 9, 12}) EXPECT_TRUE(DivisionTable(size, 2).empty()) << size;
  EXPECT_TRUE(DivisionTable(8, 0).empty());

  // Spot checks of the printed tables, within-week order included.
  auto week = [](int size, int w) {
    std::vector<std::pair<int, int>> v;
    for (const auto& g : DivisionTable(size, 2))
      if (g.Week == w) v.push_back({g.Home, g.Visitor});
    return v;
  };
  using P = std::vector<std::pair<int, int>>;
  EXPECT_EQ(week(8, 4), (P{{1, 8}, {2, 7}, {3, 6}, {4, 5}}));
  EXPECT_EQ(week(8, 14), (P{{6, 1}, {4, 2}, {8, 3}, {7, 5}}));
  EXPECT_EQ(week(6, 7), (P{{6, 1}, {4, 2}, {5, 3}}));
  EXPECT_EQ(week(5, 9), (P{{3, 1}, {5, 4}}));
  EXPECT_EQ(week(3, 5), (P{{3, 1}}));
}

TEST(ScheduleGenerator, ThirtyTwoTeamsSixteenGamesSeventeenWeeks) {
  for (std::uint64_t seed = 1; seed <= 25; ++seed) {
    auto state = LeagueOf(Range(1, 32), seed);
    const ScheduleInputs in{16, 17, 2};
    const ScheduleOutcome out = Schedule2002(*state, in);
    SCOPED_TRACE(seed);
    ExpectScheduleInvariants(*state, in, out);
    ASSERT_TRUE(out.Complete) << out.Message;
    EXPECT_EQ(out.TargetGames, 256);
    EXPECT_EQ(state->league.ScheduleCount, 256);

    std::map<int, int> games, home, division;
    for (const ScheduleGameRecord& g : state->league.Schedule) {
      ++games[g.HomeTeam], ++games[g.VisitorTeam], ++home[g.HomeTeam];
      if (SameGroup(g)) {
        ++division[g.HomeTeam], ++division[g.VisitorTeam];
        // The fourteen table weeks become the same fourteen weeks for every group.
        bool tableWeek = false;
        for (int t = 1; t <= 14; ++t) tableWeek |= out.NewWeekNumbers[t] == g.Week;
        EXPECT_TRUE(tableWeek);
      }
    }
    for (int n = 1; n <= 32; ++n) {
      EXPECT_EQ(games[n], 16);
      EXPECT_EQ(division[n], 14);
      EXPECT_EQ(home[n], 8);  // 256 games over 32 teams with a cap of 8
    }
    // The three weeks after the tables hold only games between groups: 16 each.
    for (int t = 15; t <= 17; ++t) {
      const int w = out.NewWeekNumbers[t];
      int count = 0;
      for (const ScheduleGameRecord& g : state->league.Schedule)
        if (g.Week == w) {
          EXPECT_FALSE(SameGroup(g));
          ++count;
        }
      EXPECT_LE(count, 16);
    }
  }
}

TEST(ScheduleGenerator, InvariantsOverManyLeaguesAndSeeds) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    std::mt19937 layout(static_cast<unsigned>(seed));
    std::vector<int> teams;
    // Each block of team numbers gets 0..its size teams, often none.
    for (int block = 1; block <= 18; ++block) {
      const int first = block <= 6 ? 8 * (block - 1) + 1 : 49 + 12 * (block - 7);
      const int size = block <= 6 ? 8 : 12;
      if (layout() % 3 == 0) continue;
      std::vector<int> numbers = Range(first, first + size - 1);
      std::shuffle(numbers.begin(), numbers.end(), layout);
      numbers.resize(layout() % (size + 1));
      teams.insert(teams.end(), numbers.begin(), numbers.end());
    }
    const ScheduleInputs in{static_cast<int>(layout() % 21), static_cast<int>(layout() % 26),
                            static_cast<int>(layout() % 3)};
    auto state = LeagueOf(teams, seed);
    const ScheduleOutcome out = Schedule2002(*state, in);
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << teams.size() << " teams, G " << in.Games
                                      << " W " << in.Weeks << " D " << in.DivisionGames);
    ExpectScheduleInvariants(*state, in, out);
  }
}

TEST(ScheduleGenerator, EdgeLeagues) {
  struct Case {
    const char* what;
    std::vector<int> teams;
    ScheduleInputs in;
    int games;  // expected schedule size, -1 = not fixed
    std::string message;
  };
  std::vector<int> twoBigGroups = Range(49, 58);
  for (int n = 61; n <= 70; ++n) twoBigGroups.push_back(n);
  const std::vector<Case> cases = {
      {"no division games", Range(1, 32), {16, 17, 0}, -1, ""},
      {"groups of nine or more play no table", twoBigGroups, {6, 8, 2}, 60, "Schedule complete"},
      {"a group of seven", Range(1, 7), {12, 14, 2}, 42, "Schedule complete"},
      {"one round", Range(1, 8), {7, 7, 1}, 28, "Schedule complete"},
      {"odd teams times games", {1, 9, 17}, {1, 1, 2}, 1, "Schedule complete"},
      {"no games per team", Range(1, 16), {0, 17, 2}, 112, "Schedule complete"},
      {"nothing at all", Range(1, 16), {0, 17, 0}, 0, "Schedule complete"},
      {"no weeks", Range(1, 32), {16, 0, 2}, 0, "Schedule is missing 256 Games"},
      {"division games beyond G", Range(1, 8), {10, 17, 2}, 56, "Schedule complete"},
  };
  for (const Case& c : cases) {
    auto state = LeagueOf(c.teams, 7);
    const ScheduleOutcome out = Schedule2002(*state, c.in);
    SCOPED_TRACE(c.what);
    ExpectScheduleInvariants(*state, c.in, out);
    if (c.games >= 0) {
      EXPECT_EQ(state->league.ScheduleCount, c.games);
    }
    if (!c.message.empty()) {
      EXPECT_EQ(out.Message, c.message);
    }
  }

  // Odd teams times games: the whole-game target is reachable at the first pass.
  auto odd = LeagueOf({1, 9, 17}, 3);
  EXPECT_EQ(Schedule2002(*odd, {1, 1, 2}).Passes, 1);

  // D 0 never pairs two teams of one group.
  auto open = LeagueOf(Range(1, 32), 11);
  Schedule2002(*open, {16, 17, 0});
  for (const ScheduleGameRecord& g : open->league.Schedule) EXPECT_FALSE(SameGroup(g));
}

TEST(ScheduleGenerator, TableWeeksBeyondTheSeasonAreNotMadeAndAreReported) {
  test::TempFolder dir;
  auto state = LeagueOf(Range(1, 8), 5);
  state->setup.LeagueFolder = dir.path();
  const ScheduleInputs in{16, 10, 2};
  const ScheduleOutcome out = Schedule2002(*state, in);
  ExpectScheduleInvariants(*state, in, out);
  // Table weeks 1..10: a full round (7 games each) and three weeks of the second.
  EXPECT_EQ(state->league.ScheduleCount, 40);
  EXPECT_FALSE(out.Complete);
  EXPECT_EQ(out.Message, "Schedule is missing 24 Games");
  EXPECT_EQ(SaveSchedule(*state), 40);  // nothing is lost on the way to the file
}

// The shuffle of the weeks ends even when the draws keep hitting a number already used.
TEST(ScheduleGenerator, TheWeekShuffleEndsWhateverTheDraws) {
  auto state = LeagueOf({1}, 1);  // one team: no pairing draws, one pass
  for (int i = 0; i < 3 * kWeekShuffleDraws; ++i) state->leagueRng.ScriptNumber(2, 3);
  const ScheduleOutcome out = Schedule2002(*state, {0, 3, 0});
  EXPECT_EQ(out.Passes, 1);
  EXPECT_EQ(out.NewWeekNumbers[1], 2);
  EXPECT_EQ(out.NewWeekNumbers[2], 1);
  EXPECT_EQ(out.NewWeekNumbers[3], 3);
}

// Each box holds its own number of characters (2, 2, 1) before it is read.
TEST(ScheduleGenerator, TheTypedInputs) {
  struct Case {
    const char *games, *weeks, *division;
    ScheduleInputs expected;
  };
  const Case cases[] = {
      {"16", "17", "2", {16, 17, 2}},  {"24", "30", "2", {20, 25, 2}}, {"ab", "x7", " ", {0, 0, 0}},
      {" 9", "1 6", "1", {9, 1, 1}},   {"-5", "-1", "-", {0, 0, 0}},  {"123", "178", "22", {12, 17, 2}},
      {"", "", "", {0, 0, 0}},          {"8x", "4.5", "9", {8, 4, 9}},
  };
  for (const Case& c : cases) {
    const ScheduleInputs in = ReadScheduleInputs(c.games, c.weeks, c.division);
    EXPECT_EQ(in.Games, c.expected.Games) << c.games;
    EXPECT_EQ(in.Weeks, c.expected.Weeks) << c.weeks;
    EXPECT_EQ(in.DivisionGames, c.expected.DivisionGames) << c.division;
  }
  const ScheduleInputs capped = CapScheduleInputs({99, 99, 2});
  EXPECT_EQ(capped.Games, 20);
  EXPECT_EQ(capped.Weeks, 25);
}

// The schedules of a fixed seed are the ones the scheduler has always made: every game,
// the weeks' new numbers and the generator's position after it, for leagues of every
// shape. A change that makes the same schedule faster keeps every line of this table.
TEST(ScheduleGenerator, TheSameSeedMakesTheSameScheduleAsAlways) {
  struct Case {
    const char* what;
    std::vector<int> teams;
    ScheduleInputs in;
    std::uint64_t seed;
    int passes;
    std::uint64_t draws;
    std::uint64_t fingerprint;
  };
  std::vector<int> sample100;  // the layout of a 100-team sample league
  for (int n = 1; n <= 48; ++n)
    if ((n - 1) % 8 < 6) sample100.push_back(n);
  for (int block = 0; block < 12; ++block)
    for (int i = 1; i <= (block < 4 ? 6 : 5); ++i) sample100.push_back(49 + 12 * block + i);
  std::vector<int> scattered;
  for (int n = 3; n <= kMaxTeams; n += 7) scattered.push_back(n);
  const std::vector<Case> cases = {
      {"32 teams, 16 games, 17 weeks", Range(1, 32), {16, 17, 2}, 1, 1, 7251, 0xe7fe2a952bd90561ull},
      {"32 teams, one round", Range(1, 32), {14, 20, 1}, 2, 4, 124875, 0x60cc9f48ac254cd8ull},
      {"32 teams, no tables", Range(1, 32), {12, 15, 0}, 3, 3, 108034, 0xd8fa2c578f8381acull},
      {"8 teams, one group", Range(1, 8), {14, 14, 2}, 4, 1, 30, 0xb71b509a8e52663bull},
      {"odd groups", {1, 2, 3, 9, 10, 17, 18, 19, 20, 25, 33, 34, 41}, {10, 16, 2}, 5, 3, 115232, 0x2944cca1a4531870ull},
      {"100 teams", sample100, {16, 25, 2}, 6, 1, 60125, 0xbcab69252244cc5aull},
      {"every seventh number", scattered, {20, 25, 2}, 7, 6, 360084, 0x367b5dab9524f2fbull},
      {"192 teams, rematches", Range(1, kMaxTeams), {16, 17, 2}, 8, 100, 4080048, 0xe94ea48c4645534full},
      {"192 teams, 25 weeks", Range(1, kMaxTeams), {16, 25, 2}, 9, 87, 5220134, 0x7adbd938e7e0ee25ull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto state = LeagueOf(c.teams, c.seed);
    const ScheduleOutcome out = Schedule2002(*state, c.in);
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a over every number of the outcome
    auto mix = [&](std::uint64_t v) {
      for (int i = 0; i < 8; ++i) h = (h ^ ((v >> (8 * i)) & 0xff)) * 1099511628211ull;
    };
    for (const ScheduleGameRecord& g : state->league.Schedule)
      for (int v : {int(g.Status), int(g.Week), int(g.HomeTeam), int(g.VisitorTeam)}) mix(static_cast<std::uint64_t>(v));
    for (int w = 1; w <= c.in.Weeks; ++w) mix(static_cast<std::uint64_t>(out.NewWeekNumbers[w]));
    mix(static_cast<std::uint64_t>(out.GamesMade));
    mix(static_cast<std::uint64_t>(state->leagueRng.RandomNumber(1000000)));  // where the sequence goes on
    EXPECT_EQ(out.Passes, c.passes);
    EXPECT_EQ(state->leagueRng.DrawCount(), c.draws);
    EXPECT_EQ(h, c.fingerprint);
  }
}

TEST(ScheduleGenerator, ReplacesTheOldScheduleAndRepeatsWithAFixedSeed) {
  auto a = LeagueOf(Range(1, 24), 42);
  ScheduleGameRecord played;
  played.Status = ScheduleStatus::Played;
  played.Week = 3;
  played.HomeTeam = 1;
  played.VisitorTeam = 2;
  a->league.Schedule.push_back(played);
  a->league.ScheduleCount = 1;
  std::vector<int> passes;
  const ScheduleOutcome out = Schedule2002(*a, {12, 14, 2}, [&](int pass) { passes.push_back(pass); });
  ASSERT_EQ(static_cast<int>(passes.size()), out.Passes);
  for (int p = 1; p <= out.Passes; ++p) EXPECT_EQ(passes[static_cast<std::size_t>(p - 1)], p);
  for (const ScheduleGameRecord& g : a->league.Schedule) EXPECT_EQ(g.Status, ScheduleStatus::Unplayed);

  auto b = LeagueOf(Range(1, 24), 42);
  Schedule2002(*b, {12, 14, 2});
  EXPECT_EQ(a->league.Schedule, b->league.Schedule);
}

// How the games spread over the weeks. The division tables fill their weeks; the other
// games are paired week by week in order, each week taking every pair it can before the
// next is looked at, and the weeks are shuffled afterwards. So a season with more weeks
// than games gives its spare weeks only what the earlier weeks could not pair: a week
// without any game, or with a game or two, somewhere in the season, is the scheduler's
// way and not a fault. What holds for every row: each team plays its games in as many
// weeks, once a week; the table weeks hold every team of the table groups; and no more
// weeks stay empty than the season has spare.
TEST(ScheduleGenerator, TheSpreadOfTheGamesOverTheWeeks) {
  struct Row {
    std::vector<int> teams;
    ScheduleInputs in;
    int tableWeeks;  // weeks of the division tables, each holding every table team
    int tableTeams;  // teams in groups with a table
    bool alwaysFull;  // false where a week's 1,200 draws can leave pairs unmade in every pass
  };
  const Row rows[] = {
      {Range(1, 32), {16, 17, 2}, 14, 32, true},    // the sample league: one spare week
      {Range(1, 32), {16, 16, 2}, 14, 32, true},    // no spare week: every week full
      {Range(1, 32), {12, 14, 1}, 7, 32, true},     // one round of the tables, two spare weeks
      {Range(1, 24), {10, 12, 0}, 0, 0, true},      // no tables: every game paired, two spare weeks
      {Range(1, 192), {16, 25, 2}, 14, 48, false},  // the largest league: groups of 12 have no table
  };
  for (const Row& row : rows) {
    for (std::uint64_t seed : {1, 2, 3}) {
      auto state = LeagueOf(row.teams, seed);
      const ScheduleOutcome out = Schedule2002(*state, row.in);
      const int teams = static_cast<int>(row.teams.size());
      SCOPED_TRACE(::testing::Message() << teams << " teams, G " << row.in.Games << " W " << row.in.Weeks << " D "
                                        << row.in.DivisionGames << ", seed " << seed);
      ExpectScheduleInvariants(*state, row.in, out);
      if (row.alwaysFull) { ASSERT_TRUE(out.Complete) << out.Message; }

      std::map<int, int> perWeek, tablePerWeek, gamesOfTeam;
      std::map<int, std::set<int>> weeksOfTeam;
      for (const ScheduleGameRecord& g : state->league.Schedule) {
        ++perWeek[g.Week];
        if (SameGroup(g)) ++tablePerWeek[g.Week];
        for (int team : {int(g.HomeTeam), int(g.VisitorTeam)}) {
          ++gamesOfTeam[team];
          weeksOfTeam[team].insert(g.Week);
        }
      }
      // A schedule short of games is short for a few teams only.
      int shortTeams = 0;
      for (int team : row.teams) {
        EXPECT_EQ(static_cast<int>(weeksOfTeam[team].size()), gamesOfTeam[team]) << "team " << team;
        EXPECT_LE(gamesOfTeam[team], row.in.Games) << "team " << team;
        shortTeams += gamesOfTeam[team] < row.in.Games;
      }
      EXPECT_LE(shortTeams, 2 * out.MissingGames);
      for (int t = 1; t <= row.tableWeeks; ++t)
        EXPECT_EQ(tablePerWeek[out.NewWeekNumbers[t]], row.tableTeams / 2) << "table week " << t;
      int emptyWeeks = 0;
      for (int w = 1; w <= row.in.Weeks; ++w) {
        EXPECT_LE(perWeek[w], teams / 2) << "week " << w;
        emptyWeeks += perWeek[w] == 0;
      }
      if (out.Complete) { EXPECT_LE(emptyWeeks, row.in.Weeks - row.in.Games); }
      if (row.in.Weeks == row.in.Games) {
        for (int w = 1; w <= row.in.Weeks; ++w) EXPECT_EQ(perWeek[w], teams / 2) << "week " << w;
      }
    }
  }
}

}  // namespace
}  // namespace tolvane
