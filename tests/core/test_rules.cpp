// League rules: defaults, repairs and the conversion of an older league that comes with
// loading them.
#include <gtest/gtest.h>

#include "core/data/files.hpp"
#include "core/data/legacy_files.hpp"
#include "core/data/rules.hpp"
#include "core/data/team_load.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

// Turns the bytes into a string one for one, so comparisons also cover the \r\n line ends and the
// quotes.
std::string ReadText(const fs::path& p) {
  const Bytes b = ReadWholeFile(p);
  return std::string(b.begin(), b.end());
}

// The four lines hold, in order: year, games, two-point, homefield and two further flags; season
// usage, a spare text, kickoff line, injuries, game usage and goal posts; miss spot, league type,
// ticker, salary cap, league name and a spare text; the cap amount.
const char* const kNewLeagueRules =
    "1998,16,\"YES\",\"YES\",\"YES\",\"YES\"\r\n"
    "\"YES\",\"\",30,\"YES\",\"YES\",\"ENDLINE\"\r\n"
    "\"LINE+7\",\"PRO\",\"\",\"\",\"League\",\"\"\r\n"
    "0\r\n";

struct RulesTest : ::testing::Test {
  // gtest builds a new fixture for each test, so each starts with a folder and a program state of
  // its own.
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  // A reference into the state on the heap, which is why state has to be declared before it.
  RulesState& rules = state->rules;

  // Program and league share one folder here. The test that changes leagues moves LeagueFolder
  // alone.
  RulesTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
  }
  void WriteRules(const std::string& text) { WriteWholeFile(dir.path() / "RULES", text); }
};

TEST_F(RulesTest, ANewLeagueFolderGetsTheDefaultFiles) {
  // Nothing has been written yet, so both files checked below are made by this call.
  LoadRules(*state);
  EXPECT_EQ(ReadText(dir.path() / "RULES"), kNewLeagueRules);
  EXPECT_EQ(FileLength(dir.path() / "RULES2001"), 30000u);
  EXPECT_EQ(rules.RulesYear, 1998);
  EXPECT_EQ(rules.LeagueSeasonGames, 16);
  EXPECT_EQ(rules.LeagueType, LeagueKind::Pro);
  EXPECT_FALSE(rules.TickerRule);
  EXPECT_FALSE(rules.UseSalaryCap);
  EXPECT_EQ(state->setup.ExtraRuleFlag, "YES");
  const RulesRecord& r = rules.LeagueRules;
  // The levels are indexed from 1.
  EXPECT_EQ(r.SeasonUsageLevels[1], 2);
  EXPECT_EQ(r.SeasonUsageLevels[2], 4);
  EXPECT_EQ(r.SeasonUsageLevels[3], 8);
  EXPECT_EQ(r.GameUsageLevels[1], 1);
  EXPECT_EQ(r.GameUsageLevels[3], 8);
  EXPECT_EQ(r.InjuryFrequency, 3);
  EXPECT_EQ(r.GameFatigue, 1);
  EXPECT_EQ(r.QuarterMinutes, 15);
  EXPECT_EQ(r.ReplayChallenges, 0);  // team 1 is an empty team of season 0
  // Record 1 on disk has to equal the one in memory, so the defaults were saved and not just
  // filled in for this run.
  EXPECT_EQ(RecordFile(dir.path() / "RULES2001", kRulesRecordLength).read<RulesRecord>(1), r);

  // Loading again changes nothing.
  LoadRules(*state);
  // A second load reads the files the first one wrote and must leave the text the same, byte for
  // byte.
  EXPECT_EQ(ReadText(dir.path() / "RULES"), kNewLeagueRules);
}

TEST_F(RulesTest, ANewLeagueDoesNotInheritTheRulesOfTheLeagueBefore) {
  // Values that differ from the defaults, so that anything left over in the state would show after
  // the change of league.
  WriteRules("1975,14,\"NO\",\"YES\",\"NO\",\"NO\"\r\n\"NO\",\"spare\",35,\"NO\",\"NO\",\"GOALLINE\"\r\n"
             "\"20\",\"DRAFT\",\"YES\",\"YES\",\"Alpha League\",\"spare\"\r\n90000\r\n");
  LoadRules(*state);
  // These two stop the test if the first league was not really loaded; the checks after the change
  // would prove nothing then.
  ASSERT_EQ(rules.LeagueName, "Alpha League");
  ASSERT_EQ(rules.SalaryCapAmount, 90000);

  fs::create_directory(dir.path() / "Beta");
  state->setup.LeagueFolder = dir.path() / "Beta";
  LoadRules(*state);
  EXPECT_EQ(ReadText(dir.path() / "Beta" / "RULES"), kNewLeagueRules);
  EXPECT_EQ(rules.LeagueName, "League");
  EXPECT_FALSE(rules.UseSalaryCap);
  EXPECT_TRUE(rules.InjuriesRule);
  EXPECT_EQ(rules.KickoffYardLine, 30);
}

TEST_F(RulesTest, AnExistingFileKeepsItsValues) {
  WriteRules("1975,14,\"NO\",\"Y\",\"NO\",\"NO\"\r\n\"NO\",\"spare\",35,\"NO\",\"maybe\",\"GOALLINE\"\r\n"
             "\"20\",\"COLLEGE\",\"YES\",\"YES\",\"Alpha League\",\"spare\"\r\n90000");  // no final line end
  // Loading also writes the file back; no SaveRules is called before the text is compared at the
  // end.
  LoadRules(*state);
  EXPECT_EQ(rules.RulesYear, 1975);
  EXPECT_EQ(rules.LeagueSeasonGames, 14);
  EXPECT_FALSE(rules.TwoPointRule);
  EXPECT_TRUE(rules.HomeFieldOption);
  EXPECT_EQ(state->setup.ExtraRuleFlag, "NO");
  EXPECT_EQ(rules.ReservedRuleFlag, "NO");
  EXPECT_FALSE(rules.SeasonUsagePenaltiesRule);
  EXPECT_EQ(state->setup.RulesSpareText, "spare");
  EXPECT_EQ(rules.KickoffYardLine, 35);
  EXPECT_FALSE(rules.InjuriesRule);
  // The file says "maybe" here. This rule is off for "NO" alone, so the odd word counts as yes and
  // is written back as "YES".
  EXPECT_TRUE(rules.GameUsagePenaltiesRule);
  EXPECT_EQ(rules.GoalPostRule, GoalPostLine::GoalLine);
  EXPECT_EQ(rules.MissedFieldGoalSpotRule, MissSpot::TwentyYardLine);
  EXPECT_EQ(rules.LeagueType, LeagueKind::College);
  EXPECT_TRUE(rules.TickerRule);
  EXPECT_TRUE(rules.UseSalaryCap);
  // The amount is read although the file ends right after its last digit.
  EXPECT_EQ(rules.SalaryCapAmount, 90000);
  // Written back as exactly four lines.
  EXPECT_EQ(ReadText(dir.path() / "RULES"),
            "1975,14,\"NO\",\"YES\",\"NO\",\"NO\"\r\n\"NO\",\"spare\",35,\"NO\",\"YES\",\"GOALLINE\"\r\n"
            "\"20\",\"COLLEGE\",\"YES\",\"YES\",\"Alpha League\",\"spare\"\r\n90000\r\n");
}

TEST_F(RulesTest, RepairsOfTheRuleScalars) {
  WriteRules("1900,3,\"\",\"\",\"\",\"\"\r\n\"\",\"\",55,\"\",\"\",\"\"\r\n\"\",\"P\",\"\",\"\",\"  \",\"\"\r\n0\r\n");
  LoadRules(*state);
  // The impossible year 1900 becomes 1994, not the 1998 that a new league gets.
  EXPECT_EQ(rules.RulesYear, 1994);
  EXPECT_EQ(rules.LeagueSeasonGames, 16);
  EXPECT_EQ(rules.KickoffYardLine, 30);
  EXPECT_EQ(rules.LeagueType, LeagueKind::Pro);
  EXPECT_EQ(rules.LeagueName, "League");
  // With both words empty, the year decides, and it is the repaired one: 1994 gives the end line
  // and the scrimmage line, the same as 1990 in the next test.
  EXPECT_EQ(rules.GoalPostRule, GoalPostLine::EndLine);
  EXPECT_EQ(rules.MissedFieldGoalSpotRule, MissSpot::ScrimmageLine);
}

TEST_F(RulesTest, GoalPostsAndMissedFieldGoalsByRulesYear) {
  struct Case {
    int year;
    GoalPostLine goalPosts;
    MissSpot missSpot;
  };
  const GoalPostLine goal = GoalPostLine::GoalLine, end = GoalPostLine::EndLine;
  const MissSpot kick = MissSpot::KickSpot, line = MissSpot::ScrimmageLine, twenty = MissSpot::TwentyYardLine;
  // The years sit on both sides of the changes: 1971 to 1972 moves the miss spot, 1972 to 1973
  // moves the goal posts and the miss spot, and between 1990 and 1995 the miss spot moves again.
  for (const Case c : {Case{1960, goal, twenty}, Case{1971, goal, twenty}, Case{1972, goal, kick},
                       Case{1973, end, line}, Case{1990, end, line}, Case{1995, end, kick}}) {
    // The file has to be written anew each time with empty words. A word that is present would be
    // taken instead of the year's own rule.
    WriteRules(std::to_string(c.year) +
               ",16,\"YES\",\"YES\",\"YES\",\"YES\"\r\n\"YES\",\"\",30,\"YES\",\"YES\",\"\"\r\n"
               "\"\",\"PRO\",\"\",\"\",\"L\",\"\"\r\n0\r\n");
    LoadRules(*state);
    EXPECT_EQ(rules.GoalPostRule, c.goalPosts) << c.year;
    EXPECT_EQ(rules.MissedFieldGoalSpotRule, c.missSpot) << c.year;
  }
}

// A rules file with `yesNo` as the two-point, homefield, season usage, injuries and game
// usage rules, and the goal posts, miss spot, league type, ticker and salary cap words given.
std::string RulesText(const std::string& yesNo, const std::string& goalPosts, const std::string& missSpot,
                      const std::string& league, const std::string& ticker, const std::string& cap) {
  // One quoted word for all five rules, so a single load tests them together.
  const std::string w = "\"" + yesNo + "\"";
  return "1998,16," + w + "," + w + ",\"YES\",\"YES\"\r\n" + w + ",\"\",30," + w + "," + w + ",\"" + goalPosts +
         "\"\r\n\"" + missSpot + "\",\"" + league + "\",\"" + ticker + "\",\"" + cap +
         "\",\"League\",\"\"\r\n0\r\n";
}

TEST_F(RulesTest, TheTickerAndSalaryCapWordsCountOnlyAsYesAndKeepTheirBytes) {
  struct Case {
    const char* word;
    bool on;
  };
  for (const Case c : {Case{"YES", true}, Case{"NO", false}, Case{"yes", false}, Case{"Y", false}, Case{"", false},
                       Case{" YES", false}, Case{"maybe", false}}) {
    SCOPED_TRACE(c.word);
    // The same word goes into the ticker and the cap, so both must follow the same reading.
    const std::string text = RulesText("YES", "ENDLINE", "LINE+7", "PRO", c.word, c.word);
    WriteRules(text);
    LoadRules(*state);
    EXPECT_EQ(rules.TickerRule, c.on);
    EXPECT_EQ(rules.UseSalaryCap, c.on);
    // Loading rewrites the file, yet "maybe" or " YES" has to come back as it was, although the
    // rule itself is just on or off.
    EXPECT_EQ(ReadText(dir.path() / "RULES"), text);
    SaveRules(*state);
    EXPECT_EQ(ReadText(dir.path() / "RULES"), text);

    // A rule turned the other way is written plainly; turned back, it is written as read
    // when that word says the same.
    rules.TickerRule = !c.on;
    rules.UseSalaryCap = !c.on;
    SaveRules(*state);
    // For "maybe", which reads as off, switching on writes "YES".
    const char* turned = c.on ? "NO" : "YES";
    EXPECT_EQ(ReadText(dir.path() / "RULES"), RulesText("YES", "ENDLINE", "LINE+7", "PRO", turned, turned));
    rules.TickerRule = c.on;
    rules.UseSalaryCap = c.on;
    // The word first read has to outlive the save in between: "maybe" means off, so turning the
    // rule off again writes "maybe" and not "NO".
    SaveRules(*state);
    EXPECT_EQ(ReadText(dir.path() / "RULES"), text);
  }
}

TEST_F(RulesTest, TheOtherRuleWordsAreReadAndWrittenInTheirOwnSpelling) {
  struct YesNoCase {
    const char* word;
    bool yes;
  };
  // Anything but "NO" is yes, and is written back as "YES".
  for (const YesNoCase c : {YesNoCase{"YES", true}, YesNoCase{"NO", false}, YesNoCase{"yes", true},
                            YesNoCase{"Y", true}, YesNoCase{"N", true}, YesNoCase{"no", true}, YesNoCase{"", true}}) {
    SCOPED_TRACE(c.word);
    WriteRules(RulesText(c.word, "ENDLINE", "LINE+7", "PRO", "", ""));
    LoadRules(*state);
    for (const bool rule : {rules.TwoPointRule, rules.HomeFieldOption, rules.SeasonUsagePenaltiesRule,
                            rules.InjuriesRule, rules.GameUsagePenaltiesRule})
      EXPECT_EQ(rule, c.yes);
    // Unlike the ticker and the cap, these rules do not keep their spelling: "Y" and "no" both
    // come back as "YES".
    EXPECT_EQ(ReadText(dir.path() / "RULES"), RulesText(c.yes ? "YES" : "NO", "ENDLINE", "LINE+7", "PRO", "", ""));
  }

  struct WordCase {
    const char* goalPosts;
    const char* missSpot;
    const char* league;
    GoalPostLine expectPosts;
    MissSpot expectSpot;
    LeagueKind expectLeague;
  };
  // The year in the text stays 1998, so "GOALLINE" and "20" also show that a written word wins
  // over what the year would give.
  const WordCase cases[] = {
      {"ENDLINE", "LINE+7", "PRO", GoalPostLine::EndLine, MissSpot::KickSpot, LeagueKind::Pro},
      {"GOALLINE", "LINE", "COLLEGE", GoalPostLine::GoalLine, MissSpot::ScrimmageLine, LeagueKind::College},
      {"ENDLINE", "20", "DRAFT", GoalPostLine::EndLine, MissSpot::TwentyYardLine, LeagueKind::Draft},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.league);
    const std::string text = RulesText("YES", c.goalPosts, c.missSpot, c.league, "", "");
    WriteRules(text);
    LoadRules(*state);
    EXPECT_EQ(rules.GoalPostRule, c.expectPosts);
    EXPECT_EQ(rules.MissedFieldGoalSpotRule, c.expectSpot);
    EXPECT_EQ(rules.LeagueType, c.expectLeague);
    EXPECT_EQ(ReadText(dir.path() / "RULES"), text);
  }
  // A league type the program does not know plays, and is written, as a pro league.
  for (const char* league : {"P", "college", "C", ""}) {
    WriteRules(RulesText("YES", "ENDLINE", "LINE+7", league, "", ""));
    LoadRules(*state);
    EXPECT_EQ(rules.LeagueType, LeagueKind::Pro) << league;
    EXPECT_EQ(ReadText(dir.path() / "RULES"), RulesText("YES", "ENDLINE", "LINE+7", "PRO", "", "")) << league;
  }
}

TEST_F(RulesTest, ReplayChallengesComeWithTheSeasonOfTeamOne) {
  for (const auto& [year, challenges] : {std::pair{1990, 2}, std::pair{1984, 0}}) {
    test::WriteTeam(dir.path(), test::SmallTestTeam(1, "First", year));
    // Without this the second round would find the record of the first, whose mark of 7 keeps the
    // stored challenges, and 1984 would still show 2. In the first round there is nothing to
    // remove, which is no error.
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
  // The mark tells a chosen value from an unset one. With it, a fatigue of 0 is kept; a new league
  // gets 1.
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
  // Kept because of its mark, but limited: the 12 stored above is cut to 9.
  EXPECT_EQ(got.ReplayChallenges, 9);
  EXPECT_EQ(got.AllowAudibles, 1);

  r.InjuryFrequency = 6;
  RecordFile(dir.path() / "RULES2001", kRulesRecordLength).write(1, r);
  LoadRules(*state);
  // A frequency of 5 was kept above; 6 is out of range and falls back to the default of 3, not to
  // the nearest valid value.
  EXPECT_EQ(rules.LeagueRules.InjuryFrequency, 3);

  // A quarter is 1 to 20 minutes long, whatever the byte holds.
  for (const auto& [stored, loaded] : {std::pair{0, 1}, std::pair{21, 20}, std::pair{255, 20}, std::pair{20, 20}}) {
    // The record is written again in each round, since the load before may have stored its
    // corrected value.
    r.QuarterMinutes = static_cast<Byte>(stored);
    RecordFile(dir.path() / "RULES2001", kRulesRecordLength).write(1, r);
    LoadRules(*state);
    EXPECT_EQ(rules.LeagueRules.QuarterMinutes, loaded) << stored;
  }
}

// Team 1 passes through a game of the rules' own: the team in the program's slot 1 stays
// there with its change unsaved, and the replay challenges follow team 1's season, not
// that of the team in the slot.
TEST_F(RulesTest, TheTeamInTheGameSlotStaysWhereItIs) {
  test::WriteTeam(dir.path(), test::SmallTestTeam(1, "Firstburg", 2001));
  test::WriteTeam(dir.path(), test::SmallTestTeam(2, "Oldtown", 1970));
  // Puts team 2 in slot 1, the place that a careless load of team 1 would overwrite.
  LoadTeam(*state, *state, 1, 2);
  // A change in memory only. It shows whether the slot was reloaded, and the bytes read next show
  // whether it was saved behind the user's back.
  state->teamSlots.Players(1, 1).RushingUsage = 7;
  const Bytes roster2 = ReadWholeFile(test::RosterPath(dir.path(), 2));

  LoadRules(*state);
  EXPECT_EQ(state->teamSlots.SlotTeams[1].BaseYear, 1970);
  EXPECT_EQ(state->teamSlots.Players(1, 1).RushingUsage, 7);
  EXPECT_EQ(ReadWholeFile(test::RosterPath(dir.path(), 2)), roster2);
  // Follows team 1 with its season 2001; a season as early as 1984 gave 0 above, and the team in
  // the slot is of 1970.
  EXPECT_EQ(rules.LeagueRules.ReplayChallenges, 2);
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
    // An older entry is three records of 100 bytes: the player, his real line and one more stat
    // line. That makes 300 bytes for each agent.
    for (Bytes rec : {EncodeRecord(p, 100), EncodeRecord(real, 100), EncodeRecord(StatLineRecord{}, 100)})
      agents.insert(agents.end(), rec.begin(), rec.end());
  }
  // Two whole entries and 30 bytes of the third, 630 in all.
  agents.resize(2 * 300 + 30);
  WriteWholeFile(dir.path() / "AGENTS", agents);
  // Pretends that the agents are already in memory. The conversion has to drop that list, as the
  // file under it changes its layout.
  state->agents.AgentsLoaded = true;
  state->agents.AgentCount = 3;

  LoadRules(*state);
  EXPECT_FALSE(state->teamSlots.AgentsConversionPending);
  EXPECT_FALSE(state->agents.AgentsLoaded);
  EXPECT_EQ(state->agents.AgentCount, 0);
  EXPECT_EQ(FileLength(test::RosterPath(dir.path(), 1)), 25u * 700);
  const Bytes converted = ReadWholeFile(dir.path() / "AGENTS");
  ASSERT_EQ(converted.size(), 3u * 700);
  // Entries count from 1, so entry 2 is the agent made with a = 1, who has 10 + 1 = 11 games.
  EXPECT_EQ(EntryAt(converted, 2).Player.FullName, "Agent,No1");
  EXPECT_EQ(EntryAt(converted, 2).RealLine.Games, 11);
  // Of the last one only the first 30 bytes were there: his name, not his lines.
  EXPECT_EQ(EntryAt(converted, 3).Player.FullName, "Agent,No2");
  EXPECT_EQ(EntryAt(converted, 3).RealLine.Games, 0);
  // The older entry has no such part, so the conversion has to supply a default one.
  EXPECT_EQ(EntryAt(converted, 1).Extra, PlayerExtraRecord{});

  // The league is converted now: the free agents are not touched again.
  LoadRules(*state);
  // A second conversion would do damage: read as entries of 300 bytes, the 2100 bytes would pass
  // for seven agents.
  EXPECT_EQ(ReadWholeFile(dir.path() / "AGENTS"), converted);
}

TEST_F(RulesTest, AFreeAgentFileConvertsWholeEntriesAndATrailingTenth) {
  // A remainder counts as an agent from 30 bytes on, a tenth of an entry: 629 bytes give 2 and 630
  // give 3. An empty file stays empty.
  for (const auto& [length, count] : {std::pair{2 * 300 + 29, 2}, std::pair{2 * 300 + 30, 3}, std::pair{0, 0}}) {
    WriteWholeFile(dir.path() / "AGENTS", Bytes(static_cast<std::size_t>(length), 0));
    ConvertAgentsFile(*state);
    EXPECT_EQ(FileLength(dir.path() / "AGENTS"), static_cast<std::size_t>(count) * 700) << length;
  }
}

}  // namespace
}  // namespace tolvane
