// The draft board's engine: the draft order, the free-agent list and its reports, and the
// round-by-round walk with its computer picks.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/career/draft_board.hpp"
#include "core/career/draft_list.hpp"
#include "core/career/draft_log.hpp"
#include "core/career/draft_order.hpp"
#include "core/career/free_agent_pool.hpp"
#include "core/data/files.hpp"
#include "core/data/team_load.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// ---- The draft order ------------------------------------------------------------------------

LeagueTables TeamsNamed(int count) {
  LeagueTables t;
  // The numbers run 3, 6, 9 with gaps between them, and the letters run backwards, so an order by
  // name is the exact reverse of an order by number.
  for (int n = 1; n <= count; ++n) t.TeamCities[n * 3] = "Team" + std::string(1, static_cast<char>('A' + count - n));
  return t;
}

TEST(DraftOrder, TeamListIsSortedByName) {
  const LeagueTables t = TeamsNamed(4);  // 3 TeamD, 6 TeamC, 9 TeamB, 12 TeamA
  EXPECT_EQ(DraftTeamList(t), (std::vector<int>{12, 9, 6, 3}));
}

// In a loop order the team that opens round 1 closes round 2 and opens round 3 again. With twelve
// teams it therefore stands at pick 12 in every even round. The order itself is random, so the
// checks hold for whichever team comes first.
TEST(DraftOrder, RandomLoopOrderTurnsAtEveryRound) {
  const LeagueTables t = TeamsNamed(12);
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    DraftLogRecord log;
    log.OrderStyle = static_cast<Byte>(DraftOrderStyle::Loop);
    Random rng(seed);
    RandomDraftOrder(log, DraftTeamList(t), rng);
    const Byte first = log.DraftOrder(1, 1);
    EXPECT_NE(first, 0);
    EXPECT_EQ(log.DraftOrder(3, 1), first);
    for (int r = 2; r <= 50; r += 2) EXPECT_EQ(log.DraftOrder(r, 12), first) << r;
    std::set<int> round1;
    for (int p = 1; p <= 12; ++p) round1.insert(log.DraftOrder(1, p));
    EXPECT_EQ(round1.size(), 12u);
    EXPECT_EQ(log.DraftOrder(1, 13), 0);
  }
}

// The arguments are ten picks a round, pick 3 and team 4. Loop style mirrors the even rounds, so
// the team goes to pick 10 + 1 - 3 = 8 there and to pick 3 in the odd ones. Round 5 already has a
// made pick, so its team 9 must survive.
TEST(DraftOrder, TeamEnteredForEveryRoundSkipsMadePicks) {
  DraftLogRecord log;
  log.Rounds = 6;
  log.OrderStyle = static_cast<Byte>(DraftOrderStyle::Loop);
  log.PicksMade(5, 3) = 1;
  log.DraftOrder(5, 3) = 9;
  log.DraftOrder(1, 3) = 4;
  FillEveryRound(log, 10, 3, 4);
  for (int r : {1, 3}) EXPECT_EQ(log.DraftOrder(r, 3), 4) << r;
  EXPECT_EQ(log.DraftOrder(5, 3), 9);
  for (int r : {2, 4, 6}) EXPECT_EQ(log.DraftOrder(r, 8), 4) << r;
  EXPECT_EQ(log.DraftOrder(7, 3), 0);  // beyond the rounds
  // Standard style mirrors nothing, so team 5 lands at pick 3 in round 2 as well.
  log.OrderStyle = static_cast<Byte>(DraftOrderStyle::Standard);
  FillEveryRound(log, 10, 3, 5);
  EXPECT_EQ(log.DraftOrder(2, 3), 5);
}

// The second argument is the number of picks in a round. A made pick at 11 lies outside ten and
// doesn't count, while one in the last column does.
TEST(DraftOrder, DraftHasBegunOnlyWithAMadePickAmongTheTeamsPicks) {
  DraftLogRecord log;
  log.Rounds = 3;
  log.PicksMade(2, 11) = 1;
  EXPECT_FALSE(DraftHasBegun(log, 10));
  log.PicksMade(3, 10) = 1;
  EXPECT_TRUE(DraftHasBegun(log, 10));
}

// A cell shows its team's city until the pick is made, then the stored text. Cancelling brings the
// city back, because the team stays entered in the order.
TEST(DraftOrder, CellsShowPickTextsAndNoTeamForAForeignNumber) {
  DraftState state;
  LeagueTables t;
  t.TeamCities[5] = "Rivertown";
  state.log.DraftOrder(1, 1) = 5;
  state.log.DraftOrder(1, 2) = 200;
  state.log.DraftOrder(1, 3) = 7;  // an empty team number
  state.log.DraftOrder(2, 1) = 5;
  state.log.PicksMade(2, 1) = 1;
  SetPickText(state, 2, 1, "Rivertown: Smith QB");
  EXPECT_EQ(OrderCellText(state, t, 1, 1), "Rivertown");
  EXPECT_EQ(OrderCellText(state, t, 1, 2), "");
  EXPECT_EQ(OrderCellText(state, t, 1, 3), "");
  EXPECT_EQ(OrderCellText(state, t, 2, 1), "Rivertown: Smith QB");
  CancelPick(state, 2, 1);
  EXPECT_EQ(state.log.PicksMade(2, 1), 0);
  EXPECT_EQ(OrderCellText(state, t, 2, 1), "Rivertown");
}

// ---- The list ---------------------------------------------------------------------------------

PlayerEntry ListAgent(const std::string& name, const std::string& off, const std::string& def = "",
                      const std::string& special = "") {
  PlayerEntry e;
  e.Player.TeamNumber = kAvailableAgentTeam;
  e.Player.FullName = name;
  e.Player.ShortName = name.substr(0, name.find(','));
  e.Player.OffensePosition = off;
  e.Player.DefensePosition = def;
  e.Player.SpecialPosition = special;
  e.Player.Age = 30;
  e.Player.Durability = 4;
  e.RealLine.Games = 16;
  return e;
}

// The lists run in parallel, so an agent needs one entry in all five, and AgentCount has to match
// them. In the stat lines, 1 is the real-life line and 2 the season line.
FreeAgentPool PoolOf(const std::vector<PlayerEntry>& agents) {
  FreeAgentPool pool;
  for (const PlayerEntry& e : agents) {
    pool.Agents.push_back(e.Player);
    Arr<StatLineRecord, 1, 2> lines;
    lines[1] = e.RealLine;
    lines[2] = e.SeasonLine;
    pool.AgentStats.push_back(lines);
    pool.AgentOffenseValues.push_back(0);
    pool.AgentDefenseValues.push_back(0);
    pool.AgentSpecialValues.push_back(0);
  }
  pool.AgentCount = static_cast<int>(agents.size());
  pool.AgentsLoaded = true;
  return pool;
}

// The key is the passer rating, with 200 added for the man of 250 attempts: 96 becomes 296, while
// 95 from 150 attempts stays 95. No rating can exceed 158.3, so a busy passer ranks above any made
// on few attempts.
TEST(DraftList, PasserWithMoreThan200AttemptsLeadsByHisVolume) {
  // 100 of 150, 9 touchdowns, 3 interceptions, 925 yards: 95.0; 167 of 250, 15, 5, 1,595: 96.0.
  PlayerEntry a = ListAgent("Able,Al", "QB");
  a.RealLine.PassAttempts = 150;
  a.RealLine.PassCompletions = 100;
  a.RealLine.PassTouchdowns = 9;
  a.RealLine.InterceptionsThrown = 3;
  a.RealLine.PassYards = 925;
  PlayerEntry b = ListAgent("Baker,Bo", "QB-WR");
  b.RealLine.PassAttempts = 250;
  b.RealLine.PassCompletions = 167;
  b.RealLine.PassTouchdowns = 15;
  b.RealLine.InterceptionsThrown = 5;
  b.RealLine.PassYards = 1595;
  PlayerEntry taken = ListAgent("Taken,Ty", "QB");
  taken.Player.TeamNumber = 4;
  const FreeAgentPool pool = PoolOf({a, b, taken, ListAgent("Kick,Kim", "", "", "K")});
  EXPECT_EQ(AgentRatingKey(a.Player, a.RealLine, 1), 95);
  EXPECT_EQ(AgentRatingKey(b.Player, b.RealLine, 1), 296);
  const AgentList byRating = SortAgents(pool, 1, AgentSort::Rating, false);
  // Rows hold agent numbers, counted from 1 in pool order. The player of team 4 and the kicker are
  // missing from both the rows and the count.
  EXPECT_EQ(byRating.rowAgents, (std::vector<int>{2, 1}));
  EXPECT_EQ(byRating.countLabel, "2 Quarterbacks available");
  EXPECT_EQ(SortAgents(pool, 1, AgentSort::Alphabetical, false).rowAgents, (std::vector<int>{1, 2}));

  const AgentList none = SortAgents(pool, 17, AgentSort::Rating, false);
  EXPECT_TRUE(none.rows.empty());
  EXPECT_EQ(none.countLabel, "0 Punters available");
  EXPECT_EQ(SortAgents(PoolOf({}), 16, AgentSort::Rating, false).countLabel, "0 Kickers available");
}

// Both sorts give agents 2, 3, 1: ages 24, 28, 31 rising and salaries 900, 500, 300 falling. A
// sort run the wrong way would give 1, 3, 2.
TEST(DraftList, AgesSortUpAndSalariesDown) {
  std::vector<PlayerEntry> snappers;
  const int ages[] = {31, 24, 28};
  const int salaries[] = {300, 900, 500};
  for (int i = 0; i < 3; ++i) {
    PlayerEntry e = ListAgent("Snap" + std::to_string(i) + ",Sid", "C");
    e.Player.LongSnapSpecialist = 1;
    e.Player.Age = static_cast<Byte>(ages[i]);
    e.Player.Salary = salaries[i];
    snappers.push_back(e);
  }
  const FreeAgentPool pool = PoolOf(snappers);
  EXPECT_EQ(SortAgents(pool, 18, AgentSort::Age, true).rowAgents, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(SortAgents(pool, 18, AgentSort::Salary, true).rowAgents, (std::vector<int>{2, 3, 1}));
}

// 20 of 25 field goals is 80.0 and 39 of 40 extra points is 97.5. HLS appears because the holder
// and long snapper marks are both set; the last player has neither, and his column stays blank at
// the same width.
TEST(DraftList, RowAndHeadingTexts) {
  PlayerEntry k = ListAgent("Foot,Fred", "", "", "K");
  k.RealLine.FieldGoalAttempts = 25;
  k.RealLine.FieldGoalsMade = 20;
  k.RealLine.FieldGoalLong = 51;
  k.RealLine.ExtraPointAttempts = 40;
  k.RealLine.ExtraPointsMade = 39;
  k.Player.HoldSpecialist = 1;
  k.Player.LongSnapSpecialist = 1;
  k.Player.Salary = 1250;
  EXPECT_EQ(AgentRowText(k.Player, k.RealLine, 16, false),
            "Foot,Fred           30     HLS K      25  80.0  51  40  97.5");
  EXPECT_EQ(AgentRowText(k.Player, k.RealLine, 16, true),
            "Foot,Fred           30     HLS K      25  80.0  51  40  97.5     1250");
  EXPECT_EQ(AgentListHeading(16, false), "Kickers            Age         " "       FGA  FG%  Lg  XPA  XP%");
  EXPECT_EQ(AgentListHeading(21, true), "All Players        Age            Salary");
  // A kicker without attempts: key 0, percentages 0.0.
  PlayerEntry none = ListAgent("Zero,Zed", "", "", "K");
  EXPECT_EQ(AgentRatingKey(none.Player, none.RealLine, 16), 0);
  EXPECT_EQ(AgentRowText(none.Player, none.RealLine, 16, false),
            "Zero,Zed            30         K       0   0.0   0   0   0.0");
}

// ---- The round-by-round walk -------------------------------------------------------------

struct BoardLeague : ::testing::Test {
  // Declared first, the folder is destroyed last, after the state whose paths point into it.
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  DraftState draft;
  const char* names[5] = {"", "Rivertown", "Lakeside", "Hillcrest", "Baytown"};

  // Four teams of 25 players and sixteen agents are written to the folder, but the agents aren't
  // loaded here: each test calls LoadAgents itself once its own set-up is done.
  BoardLeague() {
    state->setup.ProgramFolder = state->setup.LeagueFolder = dir.path();
    for (int n = 1; n <= 4; ++n) {
      test::WriteTeam(dir.path(), test::SmallTestTeam(n, names[n]));
      state->league.TeamCities[n] = names[n];
    }
    Bytes agents;
    // Eight sets of codes serve sixteen agents, so each set occurs twice; the defensive ends, for
    // example, are agents 5 and 13.
    const char* codes[][3] = {{"QB", "", ""}, {"RB", "", "KR"}, {"WR", "", ""}, {"", "CB", ""},
                              {"", "DE", ""}, {"G", "", ""},    {"", "", "K"},  {"TE", "", ""}};
    for (int i = 0; i < 16; ++i) {
      PlayerEntry e = ListAgent("Agent" + std::to_string(i) + ",Al", codes[i % 8][0], codes[i % 8][1], codes[i % 8][2]);
      e.Player.RunBlock = e.Player.PassBlock = e.Player.RunDefense = e.Player.PassDefense = 4;
      e.RealLine.PassAttempts = i % 8 == 0 ? 300 : 0;
      e.RealLine.PassCompletions = i % 8 == 0 ? 180 : 0;
      e.RealLine.RushAttempts = 100;
      e.RealLine.RushYards = 420;
      AppendEntry(agents, e);
    }
    WriteWholeFile(state->LeagueFile(kAgentsFile), agents);
    // Loading replaces the whole log record, so the draft mode has to be set afterwards or it
    // would be lost.
    LoadDraftLog(*state, draft);
    draft.log.DraftMode = static_cast<Byte>(DraftModeKind::RoundByRound);
  }
  // Teams 1..teams in rounds 1..rounds, standard order, all computer managers.
  void Order(int teams, int rounds, DraftPause pause) {
    draft.log.Rounds = static_cast<Byte>(rounds);
    draft.log.PauseMode = static_cast<Byte>(pause);
    for (int r = 1; r <= rounds; ++r)
      for (int p = 1; p <= teams; ++p) draft.log.DraftOrder(r, p) = static_cast<Byte>(p);
    for (int n = 1; n <= teams; ++n) draft.log.GeneralManagers[n] = 1;
  }
  DraftStopReport Press() {
    // One call stands for one press of Continue Draft. The press object is new each time, while
    // the place of the walk is kept in draft, so the next call goes on from there.
    DraftPress press;
    return ContinueDraft(*state, *state, draft, DraftRoster{1, 0}, press, state->leagueRng);
  }
  // An entry takes 700 bytes, so 17,500 bytes mean 25. Places are counted, so a released player
  // still in the file would count too.
  int RosterSize(int team) const { return static_cast<int>(FileLength(state->LeagueFile("FB3." + std::to_string(team))) / 700); }
};

// Order isn't called, so the log has 0 rounds and the walk finds no cell to visit.
TEST_F(BoardLeague, NewLeagueDraftIsCompleteAtOnce) {
  LoadAgents(*state, state->leagueRng);
  const DraftStopReport report = Press();
  EXPECT_EQ(report.stop, DraftStop::DraftComplete);
  EXPECT_EQ(report.text, "Round-By-Round Draft Is Complete!");
}

TEST_F(BoardLeague, ComputerDraftAfterDraftRunsToTheEndInOnePress) {
  Order(4, 3, DraftPause::AfterDraft);
  LoadAgents(*state, state->leagueRng);
  EXPECT_EQ(Press().stop, DraftStop::DraftComplete);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(RosterSize(n), 28) << n;
    LoadTeam(*state, *state, 1, n);
    EXPECT_EQ(state->teamSlots.PlayerCounts[1], 28) << n;
  }
  // Twelve agents drafted, each once, each entry carrying his team.
  const Bytes agents = ReadWholeFile(state->LeagueFile(kAgentsFile));
  std::multiset<std::string> drafted;
  int taken = 0;
  for (int a = 1; a <= 16; ++a) {
    const PlayerEntry e = EntryAt(agents, a);
    if (e.Player.TeamNumber == kAvailableAgentTeam) continue;
    ++taken;
    EXPECT_GE(e.Player.TeamNumber, 1);
    EXPECT_LE(e.Player.TeamNumber, 4);
    const Bytes roster = ReadWholeFile(state->LeagueFile("FB3." + std::to_string(e.Player.TeamNumber)));
    int found = 0;
    // Each match adds 1, so the sum shows how often the roster holds him: 2 would mean a double
    // entry, 0 a roster that never got him.
    for (int p = 1; p <= 28; ++p) found += EntryAt(roster, p).Player.FullName == e.Player.FullName;
    EXPECT_EQ(found, 1) << e.Player.FullName;
  }
  EXPECT_EQ(taken, 12);
  // The log on the disk holds every pick and its text.
  DraftState saved;
  LoadDraftLog(*state, saved);
  for (int r = 1; r <= 3; ++r)
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(saved.log.PicksMade(r, p), 1) << r << "," << p;
  // Three rounds give three pick lines after the first two lines. A pick line has 7 characters for
  // round and pick and then the 25 of the stored text, so 17 characters reach just past the colon
  // after Rivertown.
  const std::vector<std::string> picks = DraftPicksLines(saved, state->league, 1);
  ASSERT_EQ(picks.size(), 5u);
  EXPECT_EQ(picks[0], "Rivertown Draft choices");
  EXPECT_EQ(picks[2].substr(0, 17), " 1- 1  Rivertown:");
  EXPECT_EQ(picks[3].substr(0, 17), " 2- 1  Rivertown:");
  EXPECT_EQ(picks[2].size(), 7u + 25u);
}

// Team 3 has a human manager. The first two presses each make one computer pick and move on to the
// next team before stopping, so DraftingTeam already reads 2 and then 3. The third press makes no
// pick.
TEST_F(BoardLeague, AfterEachPickStopsBeforeThePickAfterAComputerPick) {
  Order(3, 1, DraftPause::AfterEachPick);
  draft.log.GeneralManagers[3] = 0;
  LoadAgents(*state, state->leagueRng);
  EXPECT_EQ(Press().stop, DraftStop::PausedAfterPick);
  EXPECT_EQ(draft.DraftingTeam, 2);
  EXPECT_EQ(Press().stop, DraftStop::PausedAfterPick);
  EXPECT_EQ(draft.DraftingTeam, 3);
  EXPECT_EQ(draft.log.PicksMade(1, 2), 1);
  EXPECT_EQ(Press().stop, DraftStop::HumanOnClock);
  EXPECT_EQ(draft.DraftingTeam, 3);
  EXPECT_EQ(draft.CurrentPick, 3);

  // The human picks at the cell on the clock, and the walk ends.
  int end = 0;
  // The scan doesn't stop at the first match, so it keeps the last defensive end still free. Names
  // count from 0 and agents from 1, hence the end - 1 below: agent 13 is Agent12.
  for (int a = 1; a <= state->agents.AgentCount; ++a)
    if (state->agents.Agents[a].TeamNumber == kAvailableAgentTeam && state->agents.Agents[a].DefensePosition == "DE")
      end = a;
  ASSERT_NE(end, 0);
  const DraftPlacement placed = MakeRoundPick(*state, *state, draft, DraftRoster{1, 0}, end);
  EXPECT_EQ(placed.outcome, PlacementOutcome::Placed);
  // With Agent12 the text has 21 characters and needs four spaces to reach 25; with Agent4 it has
  // 20 and needs five.
  EXPECT_EQ(StoredPickText(draft, 1, 3), "Hillcrest: Agent" + std::to_string(end - 1) + " DE" +
                                             std::string(end - 1 >= 10 ? 4 : 5, ' '));
  EXPECT_EQ(Press().stop, DraftStop::DraftComplete);
}

// When a press ends with a round message, CurrentRound already points at the next round. The last
// round gives no message of its own, because its end is the end of the draft.
TEST_F(BoardLeague, AfterEachRoundStopsWithTheRoundMessage) {
  Order(2, 3, DraftPause::AfterEachRound);
  LoadAgents(*state, state->leagueRng);
  DraftStopReport r = Press();
  EXPECT_EQ(r.stop, DraftStop::RoundComplete);
  EXPECT_EQ(r.text, "Round 1 is complete!");
  EXPECT_EQ(draft.CurrentRound, 2);
  r = Press();
  EXPECT_EQ(r.text, "Round 2 is complete!");
  EXPECT_EQ(Press().stop, DraftStop::DraftComplete);
  EXPECT_EQ(RosterSize(1), 28);
}

// Round 1 is drafted normally, then the walk stops at 200. Once that cell holds team 1, the next
// press makes the pick and stops one cell later, at 7, a number without a city.
TEST_F(BoardLeague, CellOfNoTeamStopsTheWalkNamingRoundAndPick) {
  Order(2, 2, DraftPause::AfterDraft);
  draft.log.DraftOrder(2, 1) = 200;
  draft.log.DraftOrder(2, 2) = 7;
  LoadAgents(*state, state->leagueRng);
  DraftStopReport r = Press();
  EXPECT_EQ(r.stop, DraftStop::NoSuchTeam);
  EXPECT_NE(r.text.find("Round 2, pick 1"), std::string::npos) << r.text;
  draft.log.DraftOrder(2, 1) = 1;
  r = Press();
  EXPECT_EQ(r.stop, DraftStop::NoSuchTeam);
  EXPECT_NE(r.text.find("Round 2, pick 2"), std::string::npos) << r.text;
}

// Lakeside is written again with 75 players, the most a team can hold. Team 1 picks first and
// succeeds; team 2 can't take anyone, so its cell stays open in memory and on the disk.
TEST_F(BoardLeague, FullTeamStopsTheWalkAndLeavesTheCellOpen) {
  test::TestTeam full = test::MakeTestTeam(2, "Lakeside");
  for (int i = 1; i <= 75; ++i) full.AddPlayer("Many,No" + std::to_string(i), "G");
  test::WriteTeam(dir.path(), full);
  Order(2, 1, DraftPause::AfterDraft);
  LoadAgents(*state, state->leagueRng);
  const Bytes agentsBefore = ReadWholeFile(state->LeagueFile(kAgentsFile));
  const DraftStopReport r = Press();
  EXPECT_EQ(r.stop, DraftStop::TeamFull);
  EXPECT_EQ(r.text, "This team is full!");
  EXPECT_EQ(draft.log.PicksMade(1, 2), 0);
  EXPECT_EQ(draft.log.PicksMade(1, 1), 1);
  DraftState saved;
  LoadDraftLog(*state, saved);
  EXPECT_EQ(saved.log.PicksMade(1, 2), 0);
}

// A team in DraftingTeam isn't enough: until Continue Draft has put a cell on the clock, the pick
// is refused and the agents file and the roster stay as they were.
TEST_F(BoardLeague, RoundPickWithoutACellOnTheClockIsRefused) {
  Order(2, 1, DraftPause::AfterDraft);
  LoadAgents(*state, state->leagueRng);
  draft.DraftingTeam = 1;  // as a roster screen sets it, before Continue Draft
  const Bytes agents = ReadWholeFile(state->LeagueFile(kAgentsFile));
  EXPECT_EQ(MakeRoundPick(*state, *state, draft, DraftRoster{1, 0}, 1).outcome, PlacementOutcome::NotAvailable);
  EXPECT_EQ(ReadWholeFile(state->LeagueFile(kAgentsFile)), agents);
  EXPECT_EQ(RosterSize(1), 25);
}

// Each list has one heading with Age in the same column, so counting the lines with that text at
// position 18 counts the lists. Filters 1 to 20 give twenty; 21, all players, is left out.
TEST_F(BoardLeague, ViewPrintAllListsEveryFilterButAllPlayers) {
  LoadAgents(*state, state->leagueRng);
  const std::vector<std::string> lines = AllAgentListLines(state->agents, AgentSort::Rating, false);
  EXPECT_EQ(lines[0], "Free Agents");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(0, 12), "Quarterbacks");
  int headings = 0;
  for (const std::string& l : lines) headings += l.find(" Age     ") == 18;
  EXPECT_EQ(headings, 20);
  EXPECT_EQ(lines.back(), "");
}

}  // namespace
}  // namespace tolvane
