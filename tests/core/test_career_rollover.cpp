// The season rollover on small sample leagues: the odds of retirement and release, the
// roster files and AGENTS the steps write, the order of the steps, the report and the
// league status, and a step that cannot write leaving its files as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/career/career_report.hpp"
#include "core/career/retirements.hpp"
#include "core/career/rookie_names.hpp"
#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"
#include "core/league/career_rollover.hpp"
#include "support/sample_league.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace career_rollover_test {

// The share of `trials` players like `player` that an event takes, with a seeded generator.
double Share(const PlayerRecord& player, const std::function<bool(const PlayerRecord&, CareerDice&)>& event,
             int trials = 200000) {
  // The fixed seed makes the measured share the same on every run, so a case near its tolerance
  // does not pass and fail by turns.
  Random rng(12345);
  CareerDice d(rng);
  int hits = 0;
  // The player is passed as const and stays the same for each trial, so the trials differ only in
  // their draws.
  for (int i = 0; i < trials; ++i)
    if (event(player, d)) ++hits;
  return static_cast<double>(hits) / trials;
}

PlayerRecord Aged(int age, const std::string& offense = "") {
  PlayerRecord p;
  p.Age = static_cast<Byte>(age);
  p.OffensePosition = offense;
  return p;
}

// Within five standard errors of 200,000 trials.
void ExpectShare(double share, double p, const std::string& what) {
  // The 200000 has to match the default number of trials in Share; changing one alone makes the
  // tolerance too tight or too loose. For odds of 1/30 the standard error is about 0.0004, so the
  // share may be off by about 0.002.
  const double tolerance = 5 * std::sqrt(p * (1 - p) / 200000);
  EXPECT_NEAR(share, p, tolerance) << what;
}

TEST(CareerOdds, RetirementByAgeAndPosition) {
  struct Case {
    int age;
    const char* position;
    double odds;
  };
  // The position text matters as well as the age: at 44 a "G" goes at 1/4 but an "OL" at 1/3, and
  // at 30 a "QB" goes at 1/45 against 2/15 for a player with no offensive position. Age 0 gives
  // 1/25 with or without a position, which a later test uses to make a whole team retire.
  const Case cases[] = {
      {27, "WR", 1.0 / 30},  {27, "", 1.0 / 30},      {30, "", 2.0 / 15},      {36, "G-T", 1.0 / 3},
      {44, "OL", 1.0 / 3},   {30, "QB", 1.0 / 45},    {35, "T", 19.0 / 200},   {40, "C", 61.0 / 300},
      {44, "G", 1.0 / 4},    {26, "QB", 1.0 / 200},   {22, "", 1.0 / 200},     {0, "QB", 1.0 / 25},
      {0, "", 1.0 / 25},
  };
  for (const Case& c : cases)
    ExpectShare(Share(Aged(c.age, c.position), RetiresThisSeason), c.odds,
                std::to_string(c.age) + " " + c.position);
}

TEST(CareerOdds, ReleaseByAgeAndShare) {
  struct Case {
    int age;
    int percent;
    double odds;
  };
  // The odds are a product of two draws. The share counts only results of R(100) below the
  // percentage, so 100 gives 99/100 and 5 gives 4/100 = 1/25. The age then takes its part: half at
  // 18 and 22, 5/8 at 25 (99/100 * 5/8 = 99/160), and no further cut at 28, 30 or 35.
  const Case cases[] = {{22, 100, 99.0 / 200}, {18, 100, 99.0 / 200}, {25, 100, 99.0 / 160},
                        {28, 100, 99.0 / 100}, {35, 100, 99.0 / 100}, {30, 5, 1.0 / 25}};
  for (const Case& c : cases)
    ExpectShare(Share(Aged(c.age),
                      [&c](const PlayerRecord& p, CareerDice& d) { return ReleasedToFreeAgency(p, c.percent, d); }),
                c.odds, std::to_string(c.age) + " at " + std::to_string(c.percent));
}

TEST(CareerReport, ChangeLinesAndRows) {
  // The line has fixed columns: 4 for the team, 20 for the name, a space and the change. That
  // makes 25 + 7 = 32 characters for "Retired" and 25 + 10 = 35 for "Free Agent"; a longer name is
  // cut at 20.
  const std::string retired = CareerChangeLine("RIV", "Smith,John", CareerChange::Retired);
  const std::string released = CareerChangeLine("LK", "Abernathy-Worthington,Bartholomew", CareerChange::FreeAgent);
  EXPECT_EQ(retired, "RIV Smith,John           Retired");
  EXPECT_EQ(retired.size(), 32u);
  EXPECT_EQ(released, "LK  Abernathy-Worthingto Free Agent");
  EXPECT_EQ(released.size(), 35u);

  EXPECT_EQ(CareerReportLines({}), (std::vector<std::string>{"Career Changes:", ""}));
  // Sorted by character codes: upper case before lower, "AB " before "ABC".
  const std::vector<std::string> five = {"e", "B", "a", "D", "C"};
  // The sorted entries run down the left column first and then down the right one, so five entries
  // take three rows: B, C, D on the left and a, e on the right. The right column starts at
  // position 39, and a row without a right entry gets no padding.
  EXPECT_EQ(CareerReportLines(five),
            (std::vector<std::string>{"Career Changes:", "", "B" + std::string(38, ' ') + "a",
                                      "C" + std::string(38, ' ') + "e", "D"}));
  const std::vector<std::string> lines = CareerReportLines({retired, released});
  ASSERT_EQ(lines.size(), 3u);
  // "LK" sorts before "RIV", so the released player comes first although he was passed second. His
  // 35 characters need 4 spaces to reach position 39.
  EXPECT_EQ(lines[2], released + std::string(4, ' ') + retired);
  EXPECT_EQ(lines[2].find("RIV"), 39u);
  EXPECT_EQ(CareerReportLines({"x"}).size(), 3u);
  // Four entries fill two rows, which with the heading and the blank line makes 4 lines; a single
  // entry above still takes a row of its own.
  EXPECT_EQ(CareerReportLines(std::vector<std::string>(4, "x")).size(), 4u);
}

// A sample league of four teams, with the name lists and a generator of fixed seed.
struct RolloverTest : ::testing::Test {
  test::SampleLeague league{4, 3};
  // Refers into the league above, and the folder below is read through it, so these three members
  // have to stay in this order: members are initialized as they are declared.
  ProgramState& s = *league.state;
  fs::path folder = s.setup.LeagueFolder;
  SilentProgress progress;
  std::unique_ptr<RookieNameLists> names = std::make_unique<RookieNameLists>();

  RolloverTest() {
    LoadNames(*names);
    s.leagueRng.Seed(77);
    s.leagueRng.SetFixedSeed(true);
  }
  template <class F>
  void Change(int team, F change) {
    // Goes through slot 1, whose contents are replaced, and saves at once. The steps under test
    // work from the league's files, so a change left in memory would not reach them.
    LoadTeam(s, s, 1, team);
    change(s.teamSlots);
    SaveTeam(s, s, 1, team);
  }
  std::vector<PlayerEntry> Roster(int team) { return test::ReadRoster(folder, team); }
  Bytes File(const std::string& name) { return ReadWholeFile(s.LeagueFile(name)); }
  std::vector<PlayerEntry> Agents() {
    const Bytes data = File("AGENTS");
    std::vector<PlayerEntry> out;
    // Entries are numbered from 1, so the loop includes the count itself.
    for (int e = 1; e <= AgentEntryCount(data.size()); ++e) out.push_back(EntryAt(data, e));
    return out;
  }
  CareerOutcome Run(const CareerSteps& steps, const EncyclopediaAppend& encyclopedia = {}) {
    return RunCareerTools(s, s, steps, *names, progress, encyclopedia);
  }
};

TEST_F(RolloverTest, AgingSavesEveryTeamOneSeasonOn) {
  Change(2, [](SlotState& ts) {
    ts.SlotTeams[1].BaseYear = 2005;
    ts.Players(1, 1).Age = 18;
    ts.Players(1, 2).Age = 33;
  });
  // Read after the change above, so the first two entries already hold ages 18 and 33.
  const auto before = Roster(2);
  // Team 2 is in the program's slot 2 and stays there as it was.
  LoadTeam(s, s, 2, 2);
  // A copy, not a reference: it has to keep the state from before the run for the comparison
  // afterwards.
  const PlayerRecord held = s.teamSlots.Players(2, 1);
  const CareerOutcome out = Run(CareerSteps{.age = true});
  ASSERT_TRUE(out.ok()) << out.failure;
  EXPECT_TRUE(out.changes.empty());
  EXPECT_EQ(s.teamSlots.Players(2, 1), held);

  RecordFile teams(s.LeagueFile("TEAMS"), kTeamsRecordLength);
  RecordFile coaches(s.LeagueFile("COACHES"), kCoachesRecordLength);
  EXPECT_EQ(teams.read<TeamRecord>(2).BaseYear, 2006);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(coaches.read<CoachProgramRecord>(n).ValidMark, 0) << n;
  const auto after = Roster(2);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[0].Player.Age, 22);
  EXPECT_EQ(after[1].Player.Age, 34);
  // The first two players are left out because they have checks of their own; the 18-year-old
  // moves by four years and not by one.
  for (std::size_t p = 2; p < after.size(); ++p) EXPECT_EQ(after[p].Player.Age, before[p].Player.Age + 1);
  // The next load builds the default coach program again.
  LoadTeam(s, s, 1, 2);
  EXPECT_EQ(s.teamSlots.CoachPrograms[1].ValidMark, kCoachValidMark);
}

TEST(CareerRelease, AReleasedKickerKeepsHisMarks) {
  auto game = std::make_unique<Game>();
  SlotState& ts = game->teamSlots;
  ts.SlotTeams[1].Abbreviation = "RIV";
  ts.PlayerCounts[1] = 2;
  // The same team number is passed to ReleaseTeamPlayers and RosterWithoutDeparted below, so both
  // players start out as members of that team.
  for (int p = 1; p <= 2; ++p) ts.Players(1, p).TeamNumber = 3;
  PlayerRecord& k = ts.Players(1, 2);
  k.FullName = "Boot,Kip";
  k.Age = 30;
  k.SpecialPosition = "K";
  k.KickoffDistance = 64;
  // The marks fall into two groups. Kicking, punting and return roles and the lineup slots are
  // cleared on release, while the long snapper, holder and gunner marks stay. Each starts out
  // nonzero so that clearing and keeping can be told apart.
  k.IsKickoffKicker = 1;
  k.IsFieldGoalKicker = 1;
  k.IsPunter = 1;
  k.IsPuntReturner = 1;
  k.KickReturnerSlot = 2;
  k.OffenseSlots.fill(5);
  k.DefenseSlots.fill(9);
  k.IsLongSnapper = 1;
  k.IsHolder = 1;
  k.LongSnapSpecialist = 1;
  k.HoldSpecialist = 1;
  k.GunnerSpecialist = 1;
  k.GunnerSlot = 2;
  ts.PlayerStats(StatKind::RealLife, 1, 2).FieldGoalAttempts = 30;

  Random rng(1);
  // Player 1 is not considered (R(100) = 100); the kicker is, and at 30 he goes.
  rng.ScriptNumber(100, 100);
  rng.ScriptNumber(1, 100);
  // A player who passes the share draw takes this second one. Player 1 fails his and takes no
  // other, so the three scripted draws are used up exactly.
  rng.ScriptNumber(1, 4);
  CareerDice d(rng);
  std::vector<std::string> changes;
  Bytes agents;
  ReleaseTeamPlayers(ts, 1, 3, 100, d, changes, agents);
  EXPECT_EQ(rng.ScriptedLeft(), 0u);
  ASSERT_EQ(changes, std::vector<std::string>{"RIV Boot,Kip             Free Agent"});
  ASSERT_EQ(AgentEntryCount(agents.size()), 1);
  const PlayerEntry e = EntryAt(agents, 1);
  // 255 in place of a team number marks a free agent, here and in AGENTS.
  EXPECT_EQ(e.Player.TeamNumber, 255);
  EXPECT_EQ(e.Player.KickoffDistance, 64);
  EXPECT_EQ(e.RealLine.FieldGoalAttempts, 30);
  for (const Byte b : {e.Player.IsKickoffKicker, e.Player.IsFieldGoalKicker, e.Player.IsPunter,
                       e.Player.IsPuntReturner, e.Player.KickReturnerSlot})
    EXPECT_EQ(b, 0);
  // The slots are read from 1 to 7, as the arrays are indexed from 1 here.
  for (int f = 1; f <= 7; ++f) {
    EXPECT_EQ(e.Player.OffenseSlots[f], 0);
    EXPECT_EQ(e.Player.DefenseSlots[f], 0);
  }
  for (const Byte b : {e.Player.IsLongSnapper, e.Player.IsHolder, e.Player.LongSnapSpecialist,
                       e.Player.HoldSpecialist, e.Player.GunnerSpecialist})
    EXPECT_EQ(b, 1);
  EXPECT_EQ(e.Player.GunnerSlot, 2);
  // The roster keeps player 1 only.
  const Bytes roster = RosterWithoutDeparted(ts, 1, 3);
  EXPECT_EQ(roster.size(), kEntryBytes);
}

TEST_F(RolloverTest, ATeamWhoseEveryPlayerRetiresKeepsAnEmptyRoster) {
  Change(1, [](SlotState& ts) {
    for (int p = 1; p <= ts.PlayerCounts[1]; ++p) ts.Players(1, p).Age = 0;
  });
  const int count = static_cast<int>(Roster(1).size());
  // At age 0 the odds are 1 in 25, and a 1 on R(25) retires the player. One such draw is queued
  // for each player of team 1, which is handled first and so uses them all.
  for (int p = 1; p <= count; ++p) s.leagueRng.ScriptNumber(1, 25);
  std::vector<std::string> changes;
  RetirePlayers(s, changes, {});
  EXPECT_EQ(s.leagueRng.ScriptedLeft(), 0u);
  EXPECT_TRUE(fs::exists(folder / "FB3.1"));
  // The roster file stays in place with no bytes in it, so the team can still be loaded, with a
  // count of 0.
  EXPECT_EQ(fs::file_size(folder / "FB3.1"), 0u);
  // At least, not exactly: players of the other teams are drawn from the seed and may retire too.
  // Their lines follow those of team 1.
  EXPECT_GE(static_cast<int>(changes.size()), count);
  for (int p = 0; p < count; ++p) EXPECT_NE(changes[p].find(" Retired"), std::string::npos);
  LoadTeam(s, s, 1, 1);
  EXPECT_EQ(s.teamSlots.PlayerCounts[1], 0);
}

// Full names of a roster's players.
std::vector<std::string> Names(const std::vector<PlayerEntry>& entries) {
  std::vector<std::string> out;
  for (const PlayerEntry& e : entries) out.push_back(e.Player.FullName);
  return out;
}

TEST_F(RolloverTest, StepsInTheirOrderWriteRostersAndAgents) {
  // An old pool that free agency must discard.
  Bytes oldPool;
  PlayerEntry old;
  old.Player.TeamNumber = 255;
  old.Player.FullName = "Gone,Before";
  AppendEntry(oldPool, old);
  WriteWholeFile(s.LeagueFile("AGENTS"), oldPool);
  // A season line the encyclopedia must see before the reset.
  Change(3, [](SlotState& ts) { ts.PlayerStats(StatKind::Season, 1, 1).Games = 9; });

  // Five places so that team numbers 1 to 4 can serve as indexes; place 0 stays empty.
  std::vector<std::vector<PlayerEntry>> before(5);
  for (int n = 1; n <= 4; ++n) before[n] = Roster(n);
  // Starts at -1, a count no roster holds, so a callback that was not run cannot pass for one that
  // saw the reset line.
  int seenGames = -1;
  const EncyclopediaAppend encyclopedia = [&](League&, ToolProgress&, const CareerEncPlace&) {
    // Reads the roster file at the moment of the step: 9 games here and 0 after the run prove that
    // the encyclopedia comes before the reset.
    seenGames = Roster(3)[0].SeasonLine.Games;
    return ToolReport{};
  };
  const CareerOutcome out =
      Run(CareerSteps{.encyclopedia = true, .resetStats = true, .age = true, .retire = true,
                      .releasePercent = 50, .rookies = 50},
          encyclopedia);
  ASSERT_TRUE(out.ok()) << out.failure;
  EXPECT_EQ(seenGames, 9);
  EXPECT_EQ(Roster(3)[0].SeasonLine.Games, 0);

  std::set<std::string> retired, released;
  for (const std::string& line : out.changes) {
    // Cuts the 20-column name field out of the report line. The lookups below compare it with the
    // full name, so they rely on names that fit the field and are not shared between players.
    const std::string name = TrimRight(line.substr(4, 20));
    if (line.ends_with(" Retired")) retired.insert(name);
    else released.insert(name);
  }
  EXPECT_FALSE(retired.empty());
  EXPECT_FALSE(released.empty());

  // AGENTS: the released players in team and roster order (none who retired), then the 50
  // rookies; nothing of the old pool.
  std::vector<std::string> expected;
  for (int n = 1; n <= 4; ++n) {
    std::vector<std::string> kept;
    for (const std::string& name : Names(before[n])) {
      // Retirement is looked up first, as it runs before the release: a retired player belongs
      // neither in the expected AGENTS nor in the roster his team keeps.
      if (retired.count(TrimRight(name))) continue;
      if (released.count(TrimRight(name))) expected.push_back(name);
      else kept.push_back(name);
    }
    EXPECT_EQ(Names(Roster(n)), kept) << n;
    LoadTeam(s, s, 1, n);
    EXPECT_EQ(s.teamSlots.PlayerCounts[1], static_cast<int>(kept.size())) << n;
  }
  const std::vector<PlayerEntry> agents = Agents();
  // The exact size also rules out the old pool: its one entry would make the file longer by one.
  ASSERT_EQ(agents.size(), expected.size() + 50);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(agents[i].Player.FullName, expected[i]) << i;
    EXPECT_EQ(agents[i].Player.TeamNumber, 255);
    EXPECT_EQ(agents[i].SeasonLine.Games, 0);  // released after the reset
  }
  for (std::size_t i = expected.size(); i < agents.size(); ++i) {
    EXPECT_EQ(agents[i].Player.TeamNumber, 255);
    EXPECT_EQ(agents[i].RealLine.SeasonYear, 0);
  }
  EXPECT_EQ(ReadCareerLeagueStatus(s).freeAgents, static_cast<int>(agents.size()));
  // The run has rewritten AGENTS, so a pool held in memory may no longer count as loaded, or the
  // old players could be used again.
  EXPECT_FALSE(s.agents.AgentsLoaded);
}

TEST_F(RolloverTest, AFailedEncyclopediaStepResetsNothing) {
  Change(3, [](SlotState& ts) { ts.PlayerStats(StatKind::Season, 1, 1).Games = 9; });
  // Taken after the 9 games are saved, so the comparison at the end covers a roster that the reset
  // and the aging would both have changed.
  const Bytes roster = File("FB3.3");
  const CareerOutcome out = Run(CareerSteps{.encyclopedia = true, .resetStats = true, .age = true},
                                [](League&, ToolProgress&, const CareerEncPlace&) {
                                  ToolReport r;
                                  r.failures.push_back("Cannot write FBEncyclopedia");
                                  return r;
                                });
  EXPECT_FALSE(out.ok());
  EXPECT_NE(out.failure.find("Add Stats To Encyclopedia"), std::string::npos);
  EXPECT_NE(out.failure.find("FBEncyclopedia"), std::string::npos);
  EXPECT_EQ(File("FB3.3"), roster);
}

TEST_F(RolloverTest, AStepThatCannotReadATeamWritesNothing) {
  // Team 3's roster is a folder: it cannot be read, so aging stops there and no team is
  // aged, the teams before it included; retirements do not run.
  const Bytes first = File("FB3.1");
  // A folder under the roster's name makes the read fail while the name still exists, so this is
  // not the case of a missing file.
  fs::remove(folder / "FB3.3");
  fs::create_directory(folder / "FB3.3");
  const CareerOutcome out = Run(CareerSteps{.age = true, .retire = true});
  EXPECT_FALSE(out.ok());
  EXPECT_NE(out.failure.find("Age All Players One Year"), std::string::npos) << out.failure;
  EXPECT_NE(out.failure.find("FB3.3"), std::string::npos) << out.failure;
  // Team 1 comes before the unreadable one, so its unchanged bytes show that nothing is written
  // until each team has been read and aged.
  EXPECT_EQ(File("FB3.1"), first);
  EXPECT_TRUE(out.changes.empty());
}

// A run stopped once its last step's files were in place leaves the record of every step
// done: the run resumed makes none again, tells them as done already, and the record goes;
// the run after that is a new one.
TEST_F(RolloverTest, ARunStoppedAfterItsLastStepIsResumedAsFinished) {
  Change(2, [](SlotState& ts) { ts.SlotTeams[1].BaseYear = 2005; });
  ASSERT_TRUE(Run(CareerSteps{.age = true}).ok());
  RecordFile teams(s.LeagueFile("TEAMS"), kTeamsRecordLength);
  ASSERT_EQ(teams.read<TeamRecord>(2).BaseYear, 2006);
  // A run that finishes removes its own record, so the one used below has to be written by hand.
  EXPECT_FALSE(fs::exists(s.LeagueFile(kRolloverRecordFile)));
  CsvLineWriter w;
  w.text("ROLLOVER").number(1).endLine();
  w.number(static_cast<long long>(FileLength(s.LeagueFile("SCORES")))).endLine();
  // Writes two equal rows of six flags, one flag for each step in running order. Aging is the
  // third, after the encyclopedia and the reset, and with both rows alike no step is left to do.
  for (int pass = 0; pass < 2; ++pass) {
    for (int step = 1; step <= 6; ++step) w.number(step == 3 ? 1 : 0);
    w.endLine();
  }
  w.number(0).number(0).endLine();
  WriteWholeFile(s.LeagueFile(kRolloverRecordFile), w.str());
  const Bytes roster = File("FB3.2");

  const CareerOutcome resumed = Run(CareerSteps{.age = true});
  ASSERT_TRUE(resumed.ok()) << resumed.failure;
  EXPECT_EQ(resumed.skipped, std::vector<std::string>{"Age All Players One Year"});
  // Still 2006: aging the teams a second time would have moved the year to 2007.
  EXPECT_EQ(teams.read<TeamRecord>(2).BaseYear, 2006);
  EXPECT_EQ(File("FB3.2"), roster);
  EXPECT_FALSE(fs::exists(s.LeagueFile(kRolloverRecordFile)));

  ASSERT_TRUE(Run(CareerSteps{.age = true}).ok());
  // With the record gone, the same steps count as a new run and the year moves on once more.
  EXPECT_EQ(teams.read<TeamRecord>(2).BaseYear, 2007);
}

TEST_F(RolloverTest, StatusFigures) {
  // 480 bytes are read as 6 games, so a game takes 80 bytes in SCORES.
  WriteWholeFile(s.LeagueFile("SCORES"), Bytes(480, 0));
  Bytes agents;
  // Only the two entries with 255 count as free agents; those with team numbers 3 and 0 do not,
  // although they are in the file.
  for (const Byte team : {255, 3, 255, 0}) {
    PlayerEntry e;
    e.Player.TeamNumber = team;
    AppendEntry(agents, e);
  }
  WriteWholeFile(s.LeagueFile("AGENTS"), agents);
  LoadSchedule(s);
  const ScheduleStatus statuses[] = {ScheduleStatus::Played, ScheduleStatus::Erased, ScheduleStatus::Next,
                                     ScheduleStatus::Unplayed};
  int i = 0;
  for (ScheduleGameRecord& g : s.league.Schedule) g.Status = statuses[i++ % 4];
  const int games = i;
  SaveSchedule(s);
  // Reloaded so that the expected count comes from the statuses as they were stored, not as they
  // were assigned above.
  LoadSchedule(s);
  int expectedUnplayed = 0;
  for (const ScheduleGameRecord& g : s.league.Schedule)
    if (g.Status == ScheduleStatus::Next || g.Status == ScheduleStatus::Unplayed) ++expectedUnplayed;
  // More than four games means that the cycle has given out each of the four statuses at least
  // once.
  ASSERT_GT(games, 4);

  const CareerLeagueStatus status = ReadCareerLeagueStatus(s);
  EXPECT_EQ(status.teams, 4);
  EXPECT_EQ(status.gamesPlayed, 6);
  EXPECT_EQ(status.freeAgents, 2);
  EXPECT_EQ(status.unplayedGames, expectedUnplayed);
  const auto texts = CareerStatusTexts(status);
  EXPECT_EQ(texts[0], "4 Teams");
  EXPECT_EQ(texts[1], "6 Games Played");
  EXPECT_EQ(texts[3], "2 Free Agents");
  // Missing files count as empty.
  fs::remove(folder / "SCORES");
  fs::remove(folder / "AGENTS");
  const CareerLeagueStatus empty = ReadCareerLeagueStatus(s);
  EXPECT_EQ(empty.gamesPlayed, 0);
  EXPECT_EQ(empty.freeAgents, 0);
}

}  // namespace career_rollover_test
}  // namespace tolvane
