// The draft's shared routines: the draft log's files, the free-agent pool and its values,
// the computer general manager's need and pick, and a drafted player's placement.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/career/draft_log.hpp"
#include "core/career/draft_placement.hpp"
#include "core/career/free_agent_pool.hpp"
#include "core/career/team_need.hpp"
#include "core/data/files.hpp"
#include "core/data/team_load.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

struct DraftLeague : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  DraftLeague() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
  }
  fs::path File(const std::string& name) const { return state->LeagueFile(name); }
};

// An available agent with a real-life line.
PlayerEntry Agent(const std::string& name, const std::string& off, const std::string& def = "",
                  const std::string& special = "") {
  // The slots, usage, status, punter and holder marks and reserved season fields start at values
  // other than those a placed player should have, so a placement that forgets to reset one shows
  // up in the roster file.
  PlayerEntry e;
  e.Player.TeamNumber = kAvailableAgentTeam;
  e.Player.FullName = name;
  e.Player.ShortName = name.substr(0, name.find(','));
  e.Player.OffensePosition = off;
  e.Player.DefensePosition = def;
  e.Player.SpecialPosition = special;
  e.Player.Age = 26;
  e.Player.Durability = 4;
  e.Player.OffenseSlots.fill(3);
  e.Player.DefenseSlots.fill(2);
  e.Player.IsPunter = 1;
  e.Player.IsHolder = 1;
  e.Player.RushingUsage = 1;
  e.Player.Status = 99;
  e.Player.Salary = 700;
  e.RealLine.Games = 16;
  e.SeasonLine.Reserved92 = 5;
  e.SeasonLine.Reserved94 = 6;
  e.SeasonLine.Reserved96 = 7;
  e.Extra.PhotoFile = name + ".jpg";
  return e;
}

Bytes AgentsFile(const std::vector<PlayerEntry>& agents) {
  Bytes b;
  for (const PlayerEntry& e : agents) AppendEntry(b, e);
  return b;
}

// ---- The draft log -------------------------------------------------------------------------

TEST_F(DraftLeague, NewLeagueLogReadsZeroWithItsSetUpMarkAndItsFilesStayEmptyUntilSaved) {
  // Nothing has been saved yet, so the log has its defaults, but the load enters the set-up mark
  // itself and leaves both files at length 0. The save then writes the texts as 75 records: 74 at
  // the full stride of 5,000 bytes and the last with 4,900, which makes 374,900.
  DraftState draft;
  LoadDraftLog(*state, draft);
  DraftLogRecord expected;
  expected.SetupMark = kDraftSetupMark;
  EXPECT_EQ(draft.log, expected);
  EXPECT_FALSE(draft.olderLoopDraftLog);
  EXPECT_EQ(FileLength(File(kDraftLogFile)), 0u);
  EXPECT_EQ(FileLength(File(kDraftLogTextFile)), 0u);

  SaveDraftLog(*state, draft);
  EXPECT_EQ(FileLength(File(kDraftLogFile)), 19500u);
  EXPECT_EQ(FileLength(File(kDraftLogTextFile)), 74u * 5000 + 4900);
}

TEST_F(DraftLeague, SaveThenLoadReturnsEveryByteAndTheCellsLieWhereTheRoundVariesFastest) {
  DraftState draft;
  draft.log.PositionFilter = 7;
  draft.log.DraftMode = 2;
  draft.log.Rounds = 12;
  draft.log.OrderStyle = 1;
  draft.log.PauseMode = 2;
  draft.log.ResetByte = 4;
  draft.log.SpareByte = 201;
  draft.log.SetupMark = kDraftSetupMark;
  for (int r = 1; r <= kDraftRounds; ++r)
    for (int p = 1; p <= kDraftPicks; ++p) {
      draft.log.DraftOrder(r, p) = static_cast<Byte>((r * 7 + p) % 193);
      draft.log.PicksMade(r, p) = static_cast<Byte>((r + p) % 2);
    }
  // These cells are set after the loop, which would otherwise overwrite them with 15 and 9. Their
  // values make the two cells easy to find in the file below.
  draft.log.DraftOrder(2, 1) = 41;
  draft.log.DraftOrder(1, 2) = 42;
  for (int n = 1; n <= kMaxTeams; ++n) draft.log.GeneralManagers[n] = static_cast<Byte>(n % 2);
  for (int i = 1; i <= 100; ++i) draft.log.SpareText[i] = static_cast<Byte>(i);
  for (int r = 1; r <= kDraftTextRounds; ++r) {
    SetPickText(draft, r, 1 + r % kDraftPicks, "Round " + std::to_string(r));
    draft.pickTexts[r].SpareText[3] = static_cast<Byte>(r);
  }
  SaveDraftLog(*state, draft);

  const Bytes log = ReadWholeFile(File(kDraftLogFile));
  ASSERT_EQ(log.size(), 19500u);
  // Seven single bytes come first, so round r, pick p is byte 7 + (r - 1) + 50 x (p - 1): round 2,
  // pick 1 gives 8 and round 1, pick 2 gives 57. Swapping the two indexes would scramble a log
  // that is already saved.
  EXPECT_EQ(log[8], 41);   // round 2, pick 1
  EXPECT_EQ(log[57], 42);  // round 1, pick 2
  EXPECT_EQ(log[6], 201);
  EXPECT_EQ(log[19399], kDraftSetupMark);

  DraftState again;
  LoadDraftLog(*state, again);
  EXPECT_EQ(again.log, draft.log);
  for (int r = 1; r <= kDraftTextRounds; ++r) EXPECT_EQ(again.pickTexts[r], draft.pickTexts[r]) << r;
  // Saving what was just loaded must give the same bytes, so the load may not change anything in a
  // valid log.
  SaveDraftLog(*state, again);
  EXPECT_EQ(ReadWholeFile(File(kDraftLogFile)), log);
}

TEST_F(DraftLeague, LogFromAnotherLeagueReadsAsTheNearestValidValues) {
  DraftLogRecord raw;
  raw.SetupMark = kDraftSetupMark;
  raw.PositionFilter = 25;
  raw.Rounds = 60;
  raw.GeneralManagers[3] = 7;
  raw.GeneralManagers[4] = 1;
  // The record goes straight to the file, past SaveDraftLog, so values out of range reach the load
  // as they are. They are pulled to the nearest limit: filter 25 to 20, 60 rounds to 50, manager 7
  // to 1.
  WriteWholeFile(File(kDraftLogFile), EncodeRecord(raw));
  DraftState draft;
  LoadDraftLog(*state, draft);
  EXPECT_EQ(draft.log.PositionFilter, 20);
  EXPECT_EQ(draft.log.Rounds, 50);
  EXPECT_EQ(draft.log.GeneralManagers[3], 1);
  EXPECT_EQ(draft.log.GeneralManagers[4], 1);

  // A log set up before keeps its filter; one without the mark starts at 0.
  raw.PositionFilter = 5;
  WriteWholeFile(File(kDraftLogFile), EncodeRecord(raw));
  LoadDraftLog(*state, draft);
  EXPECT_EQ(draft.log.PositionFilter, 5);
  raw.SetupMark = 0;
  WriteWholeFile(File(kDraftLogFile), EncodeRecord(raw));
  LoadDraftLog(*state, draft);
  EXPECT_EQ(draft.log.PositionFilter, 0);
}

TEST_F(DraftLeague, LoopDraftTextUnderTheSameNameIsRecognisedAndNotReadAsTheBoardsLog) {
  // A line of text stands where the board's binary log is expected. The load reports it through
  // olderLoopDraftLog and starts with the values of a new league, 0 rounds and the mark, instead
  // of taking letters for numbers.
  WriteWholeFile(state->LeagueFile("DRAFTLOG"), std::string("\"Rivertown\",1,2\r\n"));
  DraftState draft;
  LoadDraftLog(*state, draft);
  EXPECT_TRUE(draft.olderLoopDraftLog);
  EXPECT_EQ(draft.log.Rounds, 0);
  EXPECT_EQ(draft.log.SetupMark, kDraftSetupMark);
}

// Spaces at the end of the team and the short name are dropped, then the codes follow in the order
// offence, defence, special. The first text has 21 characters and gets four spaces. The second is
// cut after QB and one space, so LB-S and K fall away.
TEST(DraftPickText, TeamShortNameAndCodesCutOrPaddedTo25) {
  PlayerRecord p;
  p.ShortName = "Smith  ";
  p.OffensePosition = "QB";
  p.SpecialPosition = "K";
  EXPECT_EQ(PickText("Rivertown      ", p), "Rivertown: Smith QB K    ");
  p.ShortName = "Montgomery";
  p.DefensePosition = "LB-S";
  EXPECT_EQ(PickText("Rivertown", p), "Rivertown: Montgomery QB ");
}

// ---- The pool and its values ------------------------------------------------------------

TEST_F(DraftLeague, PoolCountsATrailingPartOf70BytesAndRepairsCodesAndSalaries) {
  PlayerEntry line = Agent("Blocker,Bo", "C-G-T  ");
  line.Player.Salary = 40000;
  PlayerEntry low = Agent("Low,Lou", "WR");
  low.Player.Salary = -5;
  Bytes file = AgentsFile({line, low});
  // Two entries of 700 bytes make 1,400, and the file is stretched to 1,470. A tail of 70 bytes
  // counts as a third entry; at 1,469 the tail is 69 and the count is 2.
  file.resize(1470, 0);
  WriteWholeFile(File(kAgentsFile), file);
  LoadAgents(*state, state->leagueRng);
  EXPECT_TRUE(state->agents.AgentsLoaded);
  EXPECT_EQ(state->agents.AgentCount, 3);
  // Loading corrects the records in memory: the three line positions become the one code OL, and a
  // salary that is negative or as high as 40,000 becomes 0.
  EXPECT_EQ(state->agents.Agents[1].OffensePosition, "OL");
  EXPECT_EQ(state->agents.Agents[1].Salary, 0);
  EXPECT_EQ(state->agents.Agents[2].Salary, 0);
  EXPECT_EQ(state->agents.AgentOffenseValues[3], 0);  // the partial entry is no agent

  file.resize(1469);
  WriteWholeFile(File(kAgentsFile), file);
  LoadAgents(*state, state->leagueRng);
  EXPECT_EQ(state->agents.AgentCount, 2);
}

// An empty file still counts as loaded, so AgentsLoaded is true with a count of 0. The message
// goes to silentMessages, which keeps it in a list that can be checked.
TEST_F(DraftLeague, EmptyAgentsFileSaysThereAreNoFreeAgents) {
  WriteWholeFile(File(kAgentsFile), std::string());
  LoadAgents(*state, state->leagueRng);
  EXPECT_TRUE(state->agents.AgentsLoaded);
  EXPECT_EQ(state->agents.AgentCount, 0);
  ASSERT_EQ(state->silentMessages.shown.size(), 1u);
  EXPECT_EQ(state->silentMessages.shown[0].text, "There are no free agents!");
  EXPECT_EQ(state->silentMessages.shown[0].title, "No Free Agents!");
}

TEST(DraftValues, ByPositionFromTheRealLifeLine) {
  struct Case {
    const char* what;
    PlayerEntry agent;
    std::vector<double> draws;
    // The three values are offence, defence and special teams, in that order.
    DraftValues expected;
  };
  std::vector<Case> cases;
  {
    // (5 x 1.02 + 4) / 2 x 10 = 45.5 -> 46; + 3 = 49; the two draws cancel. A lineman's
    // code read as "C-G-T" is repaired to OL first; either way he is valued as a lineman.
    PlayerEntry e = Agent("Blocker,Bo", "OL");
    e.Player.RunBlock = 5;
    e.Player.PassBlock = 4;
    e.Player.Durability = 6;
    cases.push_back({"lineman", e, {0.5, 0.5}, {49, 0, 0}});
  }
  cases.push_back({"quarterback without figures", Agent("Arm,Al", "QB"), {}, {1, 0, 0}});
  {
    // 80 / 8 = 10 (not 80 / 3); the rest of the runner's terms add nothing here.
    PlayerEntry e = Agent("Short,Sid", "RB");
    // The divisor is at least 8 games. Divided by his own 3 games the runner would score 26.7,
    // more than twice as much.
    e.RealLine.Games = 3;
    e.RealLine.RushYards = 80;
    e.RealLine.RushAttempts = 20;
    e.Player.RunBlock = 1;
    cases.push_back({"runner of 3 games", e, {0.0}, {10, 0, 0}});
  }
  {
    // 8 of 10: 8 / 11 x 65 = 47.3 -> 47, halved by 10 / 20 attempts: 23.5 -> 24.
    PlayerEntry e = Agent("Foot,Fred", "", "", "K");
    e.RealLine.FieldGoalAttempts = 10;
    e.RealLine.FieldGoalsMade = 8;
    cases.push_back({"kicker of 10 attempts", e, {}, {0, 0, 24}});
    // The entry was copied into the list above, so changing it here gives the second case its own
    // figures and leaves the first at 10 attempts. At 20 attempts the factor is 1.
    e.RealLine.FieldGoalAttempts = 20;
    e.RealLine.FieldGoalsMade = 16;  // 16 / 21 x 65 = 49.5 -> 50, kept whole
    cases.push_back({"kicker of 20 attempts", e, {}, {0, 0, 50}});
  }
  cases.push_back({"RET", Agent("Ret,Ron", "", "", "RET"), {}, {0, 0, 0}});
  cases.push_back({"ALL", Agent("All,Abe", "", "", "ALL"), {}, {0, 0, 0}});
  {
    // He has passing figures, but he belongs to team 7, so all three values are 0 and no random
    // value is drawn.
    PlayerEntry e = Agent("Taken,Ted", "QB", "CB", "K");
    e.Player.TeamNumber = 7;
    e.RealLine.PassAttempts = 300;
    e.RealLine.PassCompletions = 200;
    cases.push_back({"agent of team 7", e, {}, {0, 0, 0}});
  }
  {
    // 20 of 100: the completion term is -0.5 and counts: (-0.5 + 0 + 2.375 + 0) x 16.666
    // = 31.2; x 1.35 = 42.1 -> 42; x 0.1 = 4.2 -> 4.
    PlayerEntry e = Agent("Wild,Will", "QB");
    // Three yards an attempt and no touchdowns give 0 for those two terms, and no interceptions
    // give the full 2.375. Raising the negative completion term to 0 would make the sum 2.375
    // instead of 1.875.
    e.RealLine.PassAttempts = 100;
    e.RealLine.PassCompletions = 20;
    e.RealLine.PassYards = 300;
    cases.push_back({"poor passer", e, {}, {4, 0, 0}});
  }
  {
    // 10 x (4 x 1.01 + 3 + 2) = 90.4 -> 90; + 2 = 92; + 5 / 5 + 10 / 20 = 93.5 -> 94; + 5 x 0.3
    // = 95.5 -> 96.
    PlayerEntry e = Agent("Hit,Hal", "", "DE");
    // Each step is rounded before the next is added. Rounding once at the end would give 90.4 + 2
    // + 1.5 + 1.5 = 95.4, so 95 instead of 96.
    e.Player.RunDefense = 4;
    e.Player.PassDefense = 3;
    e.Player.PassRush = 2;
    e.RealLine.Interceptions = 5;
    e.RealLine.Sacks = 10;
    cases.push_back({"defender", e, {0.3}, {0, 96, 0}});
  }
  for (const Case& c : cases) {
    // The number of draws is checked along with the result. A case with draws must use them all
    // and leave 0; a case without gets one value that must still be there at the end.
    Random rng(1);
    for (double d : c.draws) rng.ScriptValue(d);
    if (c.draws.empty()) rng.ScriptValue(0.0);  // none is expected; a stray draw shows below
    PlayerRecord agent = c.agent.Player;
    RepairAgent(agent);
    EXPECT_EQ(AgentDraftValues(agent, c.agent.RealLine, rng), c.expected) << c.what;
    EXPECT_EQ(rng.ScriptedLeft(), c.draws.empty() ? 1u : 0u) << c.what;
  }
}

// ---- Need and the computer's pick -----------------------------------------------------------

std::vector<NeedPlayer> Linemen(int n) {
  // Tackles and guards alternate, so the roster has no quarterback and no kicker however many
  // players are asked for.
  std::vector<NeedPlayer> own;
  for (int i = 0; i < n; ++i) {
    NeedPlayer p;
    p.player.OffensePosition = i % 2 ? "G" : "T";
    p.player.TeamNumber = 1;
    own.push_back(p);
  }
  return own;
}

TEST(DraftNeed, RosterRulesSetUrgentNeeds) {
  // The urgent need has a random part, so forty seeds are held to the range of 130 to 139 and not
  // to a single value.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random rng(seed);
    // 45 players, no quarterback: rule 8 last, 130..139.
    const double qb = TeamNeed(Linemen(45), rng)[NeedPosition::QB];
    EXPECT_GE(qb, 130) << seed;
    EXPECT_LE(qb, 139) << seed;

    // Three quarterbacks who threw 400 passes: 0, and rule 8 does not raise it.
    std::vector<NeedPlayer> three = Linemen(42);
    for (int i = 0; i < 3; ++i) {
      NeedPlayer q;
      q.player.OffensePosition = "QB";
      // Three times 140 makes 420 attempts, enough for the need to be 0. Three times 66 below
      // makes 198, too few, and the need returns.
      q.realLine.PassAttempts = 140;
      three.push_back(q);
    }
    EXPECT_EQ(TeamNeed(three, rng)[NeedPosition::QB], 0) << seed;
    // The same three with 200 passes: rule 8 applies (45 players), 130..139.
    for (int i = 42; i < 45; ++i) three[static_cast<std::size_t>(i)].realLine.PassAttempts = 66;
    const double raised = TeamNeed(three, rng)[NeedPosition::QB];
    EXPECT_GE(raised, 130) << seed;
    EXPECT_LE(raised, 139) << seed;

    // No kicker and 40 players, or a lone "K-P": K 999.
    EXPECT_EQ(TeamNeed(Linemen(40), rng)[NeedPosition::K], 999) << seed;
    std::vector<NeedPlayer> kp = Linemen(39);
    NeedPlayer k;
    k.player.SpecialPosition = "K-P";
    kp.push_back(k);
    EXPECT_EQ(TeamNeed(kp, rng)[NeedPosition::K], 999) << seed;
  }
}

TEST(DraftNeed, AgeFactorAndUnweightedCodes) {
  struct Case {
    int age;
    std::vector<long> r3;  // the R(3) draws, in the order the tests make them
    double factor;
  };
  // How many numbers are drawn depends on the age and on the draws themselves. At 37 a first 1 or
  // 2 gives 0.9 at once, while a 3 asks for a second draw and then gives 0.95. At 21 three draws
  // are used, at 27 four. Any left over fail the check below.
  const Case cases[] = {
      {21, {1, 1, 1}, 1.1}, {21, {3, 3, 1}, 1.1}, {27, {1, 1, 3, 3}, 1}, {27, {3, 3, 1, 1}, 1},
      {37, {1}, 0.9},       {37, {2}, 0.9},       {37, {3, 1}, 0.95},   {37, {3, 3}, 0.95},
  };
  for (const Case& c : cases) {
    Random rng(1);
    for (long r : c.r3) rng.ScriptNumber(r, 3);
    EXPECT_EQ(DraftAgeFactor(c.age, rng), c.factor) << c.age;
    EXPECT_EQ(rng.ScriptedLeft(), 0u) << c.age;
  }
  PositionNeeds need;
  need.weights.fill(999);
  // HB has no weight of its own, so the score stays 50. WR lies in the range from QB to G and
  // gives 50 x 999 = 49,950. K lies outside that range, so its 999 is not applied.
  EXPECT_EQ(NeedWeightedScore(50, "HB", need, NeedPosition::QB, NeedPosition::G), 50);
  EXPECT_EQ(NeedWeightedScore(50, "WR", need, NeedPosition::QB, NeedPosition::G), 49950);
  EXPECT_EQ(NeedWeightedScore(50, "K", need, NeedPosition::QB, NeedPosition::G), 50);
}

TEST(DraftNeed, NoAvailableAgentLeavesTheSuggestionEmpty) {
  FreeAgentPool pool;
  PlayerEntry taken = Agent("Gone,Gus", "QB");
  taken.Player.TeamNumber = 3;
  pool.Agents.push_back(taken.Player);
  pool.AgentOffenseValues.push_back(500);
  pool.AgentDefenseValues.push_back(0);
  pool.AgentSpecialValues.push_back(0);
  pool.AgentCount = 1;
  Random rng(5);
  // Agent 0 means nobody, since agents count from 1. The value of 500 doesn't matter while he
  // belongs to team 3; once he carries the marker, the same pool offers him.
  EXPECT_EQ(FindFreeAgent(pool, Linemen(30), rng).agent, 0);
  pool.Agents[1].TeamNumber = kAvailableAgentTeam;
  EXPECT_EQ(FindFreeAgent(pool, Linemen(30), rng).agent, 1);
}

// ---- Placing a drafted player ---------------------------------------------------------------

struct PlacementLeague : DraftLeague {
  PlacementLeague() {
    test::TestTeam river = test::MakeTestTeam(1, "Rivertown");
    river.AddPlayer("Ames,Al", "QB");
    river.AddPlayer("Bell,Bo", "RB");
    river.players[1].Player.TeamNumber = 255;  // released: his place is free
    river.AddPlayer("Cole,Cy", "WR");
    test::WriteTeam(dir.path(), river);
    test::TestTeam lake = test::MakeTestTeam(2, "Lakeside");
    lake.AddPlayer("Dunn,Dan", "TE");
    test::WriteTeam(dir.path(), lake);
    PlayerEntry taken = Agent("Gone,Gus", "WR");
    taken.Player.TeamNumber = 2;
    WriteWholeFile(File(kAgentsFile), AgentsFile({Agent("Smith,Sam", "QB", "", "K"), taken, Agent("Hart,Hy", "", "CB")}));
    LoadAgents(*state, state->leagueRng);
  }
  // These files are read whole, so that two snapshots, taken before and after a placement, can be
  // compared byte for byte.
  std::vector<Bytes> Files() const {
    std::vector<Bytes> all;
    for (const char* name : {"AGENTS", "FB3.1", "FB3.2", "COACHES", "TEAMS", "TEAMMISC"})
      all.push_back(ReadWholeFile(File(name)));
    return all;
  }
};

TEST_F(PlacementLeague, AgentGoesToTheLowestFreePlaceOfATeamReadFromItsFiles) {
  // Agent 3 goes to team 1. No team is in memory, so the team is read from its files and slot 2 is
  // reported. Place 2, left by the released player, is used before a new place 4 at the end, and
  // the file keeps its three entries.
  const DraftPlacement placed = PutPlayerOnTeam(*state, *state, 1, 0, 3, 1);
  ASSERT_EQ(placed.outcome, PlacementOutcome::Placed);
  EXPECT_EQ(placed.slot, 2);
  EXPECT_EQ(placed.place, 2);

  const Bytes roster = ReadWholeFile(File("FB3.1"));
  ASSERT_EQ(roster.size(), 3 * kEntryBytes);
  const PlayerEntry e = EntryAt(roster, 2);
  EXPECT_EQ(e.Player.FullName, "Hart,Hy");
  EXPECT_EQ(e.Player.TeamNumber, 1);
  EXPECT_EQ(e.Player.Status, 0);
  EXPECT_EQ(e.Player.RushingUsage, 3);
  EXPECT_EQ(e.Player.OffenseSlots[1], 0);
  EXPECT_EQ(e.Player.DefenseSlots[7], 0);
  EXPECT_EQ(e.Player.IsPunter, 0);
  EXPECT_EQ(e.Player.IsHolder, 0);
  EXPECT_EQ(e.SeasonLine.Reserved92 + e.SeasonLine.Reserved94 + e.SeasonLine.Reserved96, 0);
  EXPECT_EQ(e.Extra.PhotoFile.view(), "Hart,Hy.jpg");
  // His AGENTS entry is the player as placed; the coach program is rebuilt at the next load.
  EXPECT_EQ(EntryAt(ReadWholeFile(File(kAgentsFile)), 3), e);
  EXPECT_EQ(RecordFile(File("COACHES"), kCoachesRecordLength).read<CoachProgramRecord>(1).ValidMark, 0);
  // In memory the pool marks him 0, while his file entry carries team 1. Both differ from the
  // marker of an available agent.
  EXPECT_EQ(state->agents.Agents[3].TeamNumber, 0);

  // Reloaded, the team holds him.
  LoadTeam(*state, *state, 1, 1);
  EXPECT_EQ(state->teamSlots.Players(1, 2).FullName, "Hart,Hy");
}

// Team 2 is already in slot 1, so the player is added there, the count goes from 1 to 2 and the
// roster is saved. The coach record keeps its valid mark, unlike that of the team read from its
// files above.
TEST_F(PlacementLeague, RosterHeldInMemoryTakesThePlayerAndIsSaved) {
  LoadTeam(*state, *state, 1, 2);
  const DraftPlacement placed = PutPlayerOnTeam(*state, *state, 1, 2, 1, 2);
  ASSERT_EQ(placed.outcome, PlacementOutcome::Placed);
  EXPECT_EQ(placed.slot, 1);
  EXPECT_EQ(placed.place, 2);
  EXPECT_EQ(state->teamSlots.PlayerCounts[1], 2);
  EXPECT_EQ(state->teamSlots.Players(1, 2).FullName, "Smith,Sam");
  EXPECT_EQ(EntryAt(ReadWholeFile(File("FB3.2")), 2).Player.FullName, "Smith,Sam");
  EXPECT_EQ(RecordFile(File("COACHES"), kCoachesRecordLength).read<CoachProgramRecord>(2).ValidMark,
            kCoachValidMark);
  // Taken now: a second pick of him is refused.
  EXPECT_EQ(PutPlayerOnTeam(*state, *state, 1, 2, 1, 1).outcome, PlacementOutcome::NotAvailable);
  EXPECT_EQ(PutPlayerOnTeam(*state, *state, 1, 2, 2, 1).outcome, PlacementOutcome::NotAvailable);
}

TEST_F(PlacementLeague, FullTeamOrAFailedWriteInTheUnitLeavesEveryFileAsItWas) {
  test::TestTeam full = test::MakeTestTeam(2, "Lakeside");
  for (int i = 1; i <= 75; ++i) full.AddPlayer("Many,No" + std::to_string(i), "G");
  test::WriteTeam(dir.path(), full);
  const std::vector<Bytes> before = Files();
  const DraftPlacement refused = PutPlayerOnTeam(*state, *state, 1, 0, 1, 2);
  EXPECT_EQ(refused.outcome, PlacementOutcome::TeamFull);
  EXPECT_EQ(refused.text, "This team is full!");
  EXPECT_EQ(refused.title, "75 players!");
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(state->agents.Agents[1].TeamNumber, kAvailableAgentTeam);

  // A write of the same unit that fails takes the roster and AGENTS with it.
  LoadTeam(*state, *state, 1, 1);
  const int heldCount = state->teamSlots.PlayerCounts[1];
  const PlayerRecord heldSecond = state->teamSlots.Players(1, 2);
  // The last argument runs as part of the same unit of writing. When it throws, the files keep
  // their old contents, the exception reaches the caller, and the team and the pool in memory hold
  // what they held before.
  EXPECT_THROW(PutPlayerOnTeam(*state, *state, 1, 1, 1, 1, [] { throw FileError("Cannot write DRAFT.TXT: full"); }),
               FileError);
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(state->teamSlots.PlayerCounts[1], heldCount);
  EXPECT_EQ(state->teamSlots.Players(1, 2), heldSecond);  // the released player's place, free again
  EXPECT_EQ(state->agents.Agents[1].TeamNumber, kAvailableAgentTeam);
}

// Run by itself with TOLVANE_FILE_FAULT=fail:N (see tests/CMakeLists.txt): the league is
// written without the file layer, so the N-th write step is one of the pick's.
TEST(DISABLED_DraftFileFault, PickFailingOnAFullDiskLeavesEveryFileAsItWas) {
  // Google Test skips a test whose suite name begins with DISABLED_ unless it is told to run it.
  test::TempFolder dir;
  auto state = std::make_unique<ProgramState>();
  state->setup.ProgramFolder = state->setup.LeagueFolder = dir.path();
  test::TestTeam river = test::MakeTestTeam(1, "Rivertown");
  river.AddPlayer("Ames,Al", "QB");
  auto put = [&](const char* name, const Bytes& b) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before the next call. Writing through std::ofstream keeps these steps out of the count
    // for the fault.
    std::ofstream(dir.path() / name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                             static_cast<std::streamsize>(b.size()));
  };
  put("TEAMS", EncodeRecord(river.team, kTeamsRecordLength));
  put("TEAMMISC", EncodeRecord(river.misc, kTeamMiscRecordLength));
  put("COACHES", EncodeRecord(river.coach, kCoachesRecordLength));
  put("FB3.1", EncodeEntry(river.players[0]));
  put("AGENTS", AgentsFile({Agent("Smith,Sam", "QB")}));
  std::vector<Bytes> before;
  for (const char* name : {"TEAMS", "TEAMMISC", "COACHES", "FB3.1", "AGENTS"})
    before.push_back(ReadWholeFile(dir.path() / name));
  LoadAgents(*state, state->leagueRng);
  try {
    PutPlayerOnTeam(*state, *state, 1, 0, 1, 1);
    // Reaching this line means that no write step of the pick failed, for example because the
    // variable was not set.
    ADD_FAILURE() << "the pick was written";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(dir.path().string()), std::string::npos) << e.what();
  }
  std::vector<Bytes> after;
  for (const char* name : {"TEAMS", "TEAMMISC", "COACHES", "FB3.1", "AGENTS"})
    after.push_back(ReadWholeFile(dir.path() / name));
  EXPECT_EQ(after, before);
  EXPECT_EQ(state->agents.Agents[1].TeamNumber, kAvailableAgentTeam);
}

}  // namespace
}  // namespace tolvane
