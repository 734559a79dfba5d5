// League rules: defaults, repairs and the conversion of an older league that comes with
// loading them.
#include <gtest/gtest.h>

#include "core/data/files.hpp"
#include "core/data/legacy_files.hpp"
#include "core/data/rules.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

std::string ReadText(const fs::path& p) {
  const Bytes b = ReadWholeFile(p);
  return std::string(b.begin(), b.end());
}

const char* const kNewLeagueRules =
    "1998,16,\"YES\",\"YES\",\"YES\",\"YES\"\r\n"
    "\"YES\",\"\",30,\"YES\",\"YES\",\"ENDLINE\"\r\n"
    "\"LINE+7\",\"PRO\",\"\",\"\",\"League\",\"\"\r\n"
    "0\r\n";

struct RulesTest : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  RulesState& rules = state->rules;

  RulesTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
  }
  void WriteRules(const std::string& text) { WriteWholeFile(dir.path() / "RULES", text); }
};

TEST_F(RulesTest, ANewLeagueFolderGetsTheDefaultFiles) {
  LoadRules(*state);
  EXPECT_EQ(ReadText(dir.path() / "RULES"), kNewLeagueRules);
  EXPECT_EQ(FileLength(dir.path() / "RULES2001"), 30000u);
  EXPECT_EQ(rules.RulesYear, 1998);
  EXPECT_EQ(rules.LeagueSeasonGames, 16);
  EXPECT_EQ(rules.LeagueType, "PRO");
  EXPECT_EQ(rules.TickerRule, "");
  EXPECT_EQ(rules.UseSalaryCap, "");
  EXPECT_EQ(state->setup.ExtraRuleFlag, "YES");
  const RulesRecord& r = rules.LeagueRules;
  EXPECT_EQ(r.SeasonUsageLevels[1], 2);
  EXPECT_EQ(r.SeasonUsageLevels[2], 4);
  EXPECT_EQ(r.SeasonUsageLevels[3], 8);
  EXPECT_EQ(r.GameUsageLevels[1], 1);
  EXPECT_EQ(r.GameUsageLevels[3], 8);
  EXPECT_EQ(r.InjuryFrequency, 3);
  EXPECT_EQ(r.GameFatigue, 1);
  EXPECT_EQ(r.QuarterMinutes, 15);
  EXPECT_EQ(r.ReplayChallenges, 0);  // team 1 is an empty team of season 0
  EXPECT_EQ(RecordFile(dir.path() / "RULES2001", kRulesRecordLength).read<RulesRecord>(1), r);

  // Loading again changes nothing.
  LoadRules(*state);
  EXPECT_EQ(ReadText(dir.path() / "RULES"), kNewLeagueRules);
}

TEST_F(RulesTest, ANewLeagueDoesNotInheritTheRulesOfTheLeagueBefore) {
  WriteRules("1975,14,\"NO\",\"YES\",\"NO\",\"NO\"\r\n\"NO\",\"spare\",35,\"NO\",\"NO\",\"GOALLINE\"\r\n"
             "\"20\",\"DRAFT\",\"YES\",\"YES\",\"Alpha League\",\"spare\"\r\n90000\r\n");
  LoadRules(*state);
  ASSERT_EQ(rules.LeagueName, "Alpha League");
  ASSERT_EQ(rules.SalaryCapAmount, 90000);

  fs::create_directory(dir.path() / "Beta");
  state->setup.LeagueFolder = dir.path() / "Beta";
  LoadRules(*state);
  EXPECT_EQ(ReadText(dir.path() / "Beta" / "RULES"), kNewLeagueRules);
  EXPECT_EQ(rules.LeagueName, "League");
  EXPECT_EQ(rules.UseSalaryCap, "");
  EXPECT_EQ(rules.InjuriesRule, "YES");
  EXPECT_EQ(rules.KickoffYardLine, 30);
}

TEST_F(RulesTest, AnExistingFileKeepsItsValues) {
  WriteRules("1975,14,\"NO\",\"Y\",\"NO\",\"NO\"\r\n\"NO\",\"spare\",35,\"NO\",\"maybe\",\"GOALLINE\"\r\n"
             "\"20\",\"COLLEGE\",\"YES\",\"YES\",\"Alpha League\",\"spare\"\r\n90000");  // no final line end
  LoadRules(*state);
  EXPECT_EQ(rules.RulesYear, 1975);
  EXPECT_EQ(rules.LeagueSeasonGames, 14);
  EXPECT_EQ(rules.TwoPointRule, "NO");
  EXPECT_EQ(rules.HomeFieldOption, "YES");
  EXPECT_EQ(state->setup.ExtraRuleFlag, "NO");
  EXPECT_EQ(rules.ReservedRuleFlag, "NO");
  EXPECT_EQ(rules.SeasonUsagePenaltiesRule, "NO");
  EXPECT_EQ(state->setup.RulesSpareText, "spare");
  EXPECT_EQ(rules.KickoffYardLine, 35);
  EXPECT_EQ(rules.InjuriesRule, "NO");
  EXPECT_EQ(rules.GameUsagePenaltiesRule, "YES");
  EXPECT_EQ(rules.GoalPostRule, "GOALLINE");
  EXPECT_EQ(rules.MissedFieldGoalSpotRule, "20");
  EXPECT_EQ(rules.LeagueType, "COLLEGE");
  EXPECT_EQ(rules.TickerRule, "YES");
  EXPECT_EQ(rules.UseSalaryCap, "YES");
  EXPECT_EQ(rules.SalaryCapAmount, 90000);
  // Written back as exactly four lines.
  EXPECT_EQ(ReadText(dir.path() / "RULES"),
            "1975,14,\"NO\",\"YES\",\"NO\",\"NO\"\r\n\"NO\",\"spare\",35,\"NO\",\"YES\",\"GOALLINE\"\r\n"
            "\"20\",\"COLLEGE\",\"YES\",\"YES\",\"Alpha League\",\"spare\"\r\n90000\r\n");
}

TEST_F(RulesTest, RepairsOfTheRuleScalars) {
  WriteRules("1900,3,\"\",\"\",\"\",\"\"\r\n\"\",\"\",55,\"\",\"\",\"\"\r\n\"\",\"P\",\"\",\"\",\"  \",\"\"\r\n0\r\n");
  LoadRules(*state);
  EXPECT_EQ(rules.RulesYear, 1994);
  EXPECT_EQ(rules.LeagueSeasonGames, 16);
  EXPECT_EQ(rules.KickoffYardLine, 30);
  EXPECT_EQ(rules.LeagueType, "PRO");
  EXPECT_EQ(rules.LeagueName, "League");
  EXPECT_EQ(rules.GoalPostRule, "ENDLINE");
  EXPECT_EQ(rules.MissedFieldGoalSpotRule, "LINE");
}

TEST_F(RulesTest, GoalPostsAndMissedFieldGoalsByRulesYear) {
  struct Case {
    int year;
    const char* goalPosts;
    const char* missSpot;
  };
  for (const Case c : {Case{1960, "GOALLINE", "20"}, Case{1971, "GOALLINE", "20"}, Case{1972, "GOALLINE", "LINE+7"},
                       Case{1973, "ENDLINE", "LINE"}, Case{1990, "ENDLINE", "LINE"}, Case{1995, "ENDLINE", "LINE+7"}}) {
    WriteRules(std::to_string(c.year) +
               ",16,\"YES\",\"YES\",\"YES\",\"YES\"\r\n\"YES\",\"\",30,\"YES\",\"YES\",\"\"\r\n"
               "\"\",\"PRO\",\"\",\"\",\"L\",\"\"\r\n0\r\n");
    LoadRules(*state);
    EXPECT_EQ(rules.GoalPostRule, c.goalPosts) << c.year;
    EXPECT_EQ(rules.MissedFieldGoalSpotRule, c.missSpot) << c.year;
  }
}

TEST_F(RulesTest, ReplayChallengesComeWithTheSeasonOfTeamOne) {
  for (const auto& [year, challenges] : {std::pair{1990, 2}, std::pair{1984, 0}}) {
    test::WriteTeam(dir.path(), test::SmallTestTeam(1, "First", year));
    fs::remove(dir.path() / "RULES2001");
    LoadRules(*state);
    EXPECT_EQ(rules.LeagueRules.ReplayChallenges, challenges) << year;
    EXPECT_EQ(rules.LeagueRules.ChallengesMark, 7);
  }
}

TEST_F(RulesTest, ValuesOfARuleRecordWithItsMarksAreKept) {
  RulesRecord r;
  r.SeasonUsageLevels[1] = 5;
  r.InjuryFrequency = 5;
  r.GameFatigue = 0;
  r.GameFatigueMark = 1;
  r.QuarterMinutes = 10;
  r.QuarterMinutesMark = 1;
  r.ReplayChallenges = 12;
  r.ChallengesMark = 7;
  r.AllowAudibles = 1;
  RecordFile(dir.path() / "RULES2001", kRulesRecordLength).write(1, r);
  LoadRules(*state);
  const RulesRecord& got = rules.LeagueRules;
  EXPECT_EQ(got.SeasonUsageLevels[1], 5);
  EXPECT_EQ(got.InjuryFrequency, 5);
  EXPECT_EQ(got.GameFatigue, 0);
  EXPECT_EQ(got.QuarterMinutes, 10);
  EXPECT_EQ(got.ReplayChallenges, 9);
  EXPECT_EQ(got.AllowAudibles, 1);

  r.InjuryFrequency = 6;
  RecordFile(dir.path() / "RULES2001", kRulesRecordLength).write(1, r);
  LoadRules(*state);
  EXPECT_EQ(rules.LeagueRules.InjuryFrequency, 3);
}

TEST_F(RulesTest, NothingChangesDuringAGame) {
  state->switches.GameInProgress = true;
  rules.LeagueName = "Mid-game";
  LoadRules(*state);
  EXPECT_EQ(rules.LeagueName, "Mid-game");
  EXPECT_FALSE(fs::exists(dir.path() / "RULES"));
  EXPECT_FALSE(fs::exists(dir.path() / "TEAMS"));
}

TEST_F(RulesTest, LoadingTheRulesConvertsAnOlderLeague) {
  test::TestTeam team = test::SmallTestTeam(1, "Elder", 1998);
  team.team.FormatVersion = 0;
  test::WriteOlderTeam(dir.path(), team);
  // Three free agents of the older layout, the last one cut short.
  Bytes agents;
  for (int a = 0; a < 3; ++a) {
    PlayerRecord p;
    p.TeamNumber = 255;
    p.FullName = "Agent,No" + std::to_string(a);
    StatLineRecord real;
    real.Games = static_cast<Byte>(10 + a);
    for (Bytes rec : {EncodeRecord(p, 100), EncodeRecord(real, 100), EncodeRecord(StatLineRecord{}, 100)})
      agents.insert(agents.end(), rec.begin(), rec.end());
  }
  agents.resize(2 * 300 + 30);
  WriteWholeFile(dir.path() / "AGENTS", agents);
  state->agents.AgentsLoaded = true;
  state->agents.AgentCount = 3;

  LoadRules(*state);
  EXPECT_FALSE(state->teamSlots.AgentsConversionPending);
  EXPECT_FALSE(state->agents.AgentsLoaded);
  EXPECT_EQ(state->agents.AgentCount, 0);
  EXPECT_EQ(FileLength(test::RosterPath(dir.path(), 1)), 25u * 700);
  const Bytes converted = ReadWholeFile(dir.path() / "AGENTS");
  ASSERT_EQ(converted.size(), 3u * 700);
  EXPECT_EQ(EntryAt(converted, 2).Player.FullName, "Agent,No1");
  EXPECT_EQ(EntryAt(converted, 2).RealLine.Games, 11);
  // Of the last one only the first 30 bytes were there: his name, not his lines.
  EXPECT_EQ(EntryAt(converted, 3).Player.FullName, "Agent,No2");
  EXPECT_EQ(EntryAt(converted, 3).RealLine.Games, 0);
  EXPECT_EQ(EntryAt(converted, 1).Extra, PlayerExtraRecord{});

  // The league is converted now: the free agents are not touched again.
  LoadRules(*state);
  EXPECT_EQ(ReadWholeFile(dir.path() / "AGENTS"), converted);
}

TEST_F(RulesTest, AFreeAgentFileConvertsWholeEntriesAndATrailingTenth) {
  for (const auto& [length, count] : {std::pair{2 * 300 + 29, 2}, std::pair{2 * 300 + 30, 3}, std::pair{0, 0}}) {
    WriteWholeFile(dir.path() / "AGENTS", Bytes(static_cast<std::size_t>(length), 0));
    ConvertAgentsFile(*state);
    EXPECT_EQ(FileLength(dir.path() / "AGENTS"), static_cast<std::size_t>(count) * 700) << length;
  }
}

}  // namespace
}  // namespace tolvane
