// The notebook's files (quotes read back whole, old files unchanged, team names that cannot
// leave the league folder), the record-book editor (navigation, headings, what each box
// stores, Cancel leaving the file as it was) and the rules window's logic (the invalid-year
// message, a season of 0 games saved as 1, Cancel dropping what was stored in memory).
#include <gtest/gtest.h>

#include <string>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/rules.hpp"
#include "core/data/season_files.hpp"
#include "core/data/text.hpp"
#include "core/league/notebook.hpp"
#include "core/league/record_book_editor.hpp"
#include "core/league/rules_editor.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

struct EditorsTest : ::testing::Test {
  test::TempFolder dir;
  League s;
  EditorsTest() {
    s.setup.ProgramFolder = dir.path();
    s.setup.LeagueFolder = dir.path() / "League";
    fs::create_directories(s.setup.LeagueFolder);
  }
  std::string Raw(const fs::path& p) {
    const Bytes b = ReadWholeFile(p);
    return std::string(b.begin(), b.end());
  }
};

TEST_F(EditorsTest, NotesReadBackWholeQuotesAndLinesIncluded) {
  const std::string texts[] = {"plain", "He said \"go\" twice", "two\r\nlines, with a comma", "\"\"", ""};
  for (const std::string& text : texts) {
    WriteNotes(s, kLeaguePage, text + "   ");
    EXPECT_EQ(ReadNotes(s, kLeaguePage), TrimRight(text)) << text;
  }
  WriteNotes(s, kLeaguePage, "say \"hi\"");
  EXPECT_EQ(Raw(s.setup.LeagueFolder / "Notes LEAGUE.TXT"), "\"say \"\"hi\"\"\"\r\n");
}

TEST_F(EditorsTest, OlderNotesFilesReadAsTheyAlwaysDid) {
  const std::pair<const char*, const char*> files[] = {
      {"\"old notes\"\r\n", "old notes"},
      {"\"cut at \"the quote\"\r\n", "cut at"},  // a quote written bare ended the text
      {"unquoted, second\r\n", "unquoted"},
      {"\"\"\r\n", ""},
      {"\"ab", ""},  // 3 bytes or less: an empty page
  };
  for (const auto& [content, shown] : files) {
    WriteWholeFile(s.setup.LeagueFolder / "Notes LEAGUE.TXT", std::string(content));
    EXPECT_EQ(ReadNotes(s, kLeaguePage), shown) << content;
  }
}

TEST_F(EditorsTest, TeamNotesStayInsideTheLeagueFolder) {
  s.league.TeamCities[1] = "Lakeport";
  s.league.TeamCities[2] = "../../evil";
  s.league.TeamCities[3] = "C:\\x/y";
  s.league.TeamCities[4] = "Lakeport";
  EXPECT_EQ(NotesFile(s, 1), s.setup.LeagueFolder / "Notes Lakeport.TXT");
  EXPECT_EQ(NotesFile(s, 4), NotesFile(s, 1));  // same name, same page
  for (int team : {2, 3}) {
    const fs::path file = NotesFile(s, team);
    EXPECT_EQ(file.parent_path(), s.setup.LeagueFolder) << file;
    WriteNotes(s, team, "kept here");
    EXPECT_EQ(ReadNotes(s, team), "kept here");
  }
  EXPECT_FALSE(fs::exists(dir.path() / "evil.TXT"));
  // Reading a page never shown creates its file, empty.
  EXPECT_EQ(ReadNotes(s, 1), "");
  EXPECT_TRUE(fs::exists(s.setup.LeagueFolder / "Notes Lakeport.TXT"));
  // The notebook's team list: named teams by name.
  s.league.TeamCities[5] = "alton";
  EXPECT_EQ(NotebookTeams(s), (std::vector<int>{2, 5, 3, 1, 4}));
}

TEST_F(EditorsTest, TheRecordBookEditorStepsEditsAndCancels) {
  s.league.LeagueRecords[2] = LeagueRecordEntry{250, "Runner", "LAK", "09-12-2004"};
  SaveRecords(s);
  const Bytes file = ReadWholeFile(s.LeagueFile("RECORDS"));

  RecordBookEditor ed(s);
  EXPECT_EQ(ed.entry(), 1);
  EXPECT_EQ(ed.Heading(), "Rushing Att/Game");
  ed.Previous();
  EXPECT_EQ(ed.entry(), 1);
  ed.Next();
  EXPECT_EQ(ed.FigureText(), "250");
  EXPECT_EQ(ed.HolderText(), "Runner");
  EXPECT_EQ(ed.TeamText(), "LAK");
  ed.FirstSeason();
  EXPECT_EQ(ed.entry(), 101);
  EXPECT_EQ(ed.Heading(), "Rushing Att/Season");
  ed.Previous();
  EXPECT_EQ(ed.Heading(), "/Game");  // entry 100 has no category
  for (int i = 0; i < 150; ++i) ed.Next();
  EXPECT_EQ(ed.entry(), 200);
  EXPECT_EQ(ed.Heading(), "/Season");
  ed.FirstGame();
  EXPECT_EQ(ed.entry(), 1);

  // What each box stores.
  const std::pair<const char*, int> figures[] = {{"12abc", 12}, {"abc", 0}, {"-7", -7}, {"2.5", 2}, {"9999", 9999}};
  for (const auto& [text, value] : figures) {
    ed.SetFigure(text);
    EXPECT_EQ(ed.FigureText(), std::to_string(value)) << text;
  }
  ed.SetHolder("Longername Jones");
  ed.SetTeam("ABCDE");
  ed.SetDate("December 12, 2004");
  EXPECT_EQ(ed.HolderText(), "Longername");
  EXPECT_EQ(ed.TeamText(), "ABC");
  EXPECT_EQ(ed.DateText(), "December 12,");

  // Cancel: the file is as it was, and so is the book in memory.
  ed.Next();
  ed.SetFigure("1");
  ed.Cancel();
  EXPECT_EQ(ReadWholeFile(s.LeagueFile("RECORDS")), file);
  EXPECT_EQ(s.league.LeagueRecords[2].Value, 250);
  EXPECT_EQ(s.league.LeagueRecords[1], LeagueRecordEntry{});

  // Save keeps the edits.
  ed.FirstGame();
  ed.SetFigure("33");
  ed.Save();
  LoadRecords(s);
  EXPECT_EQ(s.league.LeagueRecords[1].Value, 33);
}

TEST(RulesEditor, TheListsAndTheDefaultUsagePenalties) {
  EXPECT_EQ(HomeFieldEntries().size(), 6u);
  EXPECT_EQ(HomeFieldEntries()[5], "Advantage Of 5");
  EXPECT_EQ(ChallengeEntries().front(), "None");
  EXPECT_EQ(MinuteEntries().back(), "20 minutes");
  EXPECT_EQ(InjuryEntries()[2], "Normal Frequency");
  EXPECT_EQ(SeasonUsageEntries().size(), 21u);
  EXPECT_EQ(SeasonUsageEntries()[2], "110% Of Real Life Usage");
  EXPECT_EQ(GameUsageEntries().size(), 9u);
  EXPECT_EQ(GameUsageEntries()[8], "50% Of Real Life Usage");
  RulesForm f;
  SetDefaultUsagePenalties(f);
  EXPECT_EQ(f.SeasonUsageIndex, (Arr<int, 1, 3>{2, 4, 8}));
  EXPECT_EQ(f.GameUsageIndex, (Arr<int, 1, 3>{0, 2, 4}));
}

TEST(RulesEditor, TheRulesYearMustBeAYearOfTheGame) {
  test::SampleLeague league(2, 1);
  ProgramState& s = *league.state;
  const Bytes rules = ReadWholeFile(s.LeagueFile("RULES"));
  for (const char* year : {"1918", "1919", "2021", "abc", "19x9", "", "1990.5"}) {
    RulesForm f = OpenRulesForm(s);
    f.YearText = year;
    s.silentMessages.shown.clear();
    EXPECT_FALSE(SaveRulesForm(s, f)) << year;
    ASSERT_EQ(s.silentMessages.shown.size(), 1u);
    EXPECT_EQ(s.silentMessages.shown[0].text, "You must select a valid year!");
    EXPECT_EQ(s.silentMessages.shown[0].title, "Invalid year!");
    EXPECT_EQ(ReadWholeFile(s.LeagueFile("RULES")), rules);
  }
}

TEST(RulesEditor, TheTickerAndSalaryCapAreSavedAsYesOrNoWhateverWordTheFileHeld) {
  test::SampleLeague league(2, 1);
  ProgramState& s = *league.state;
  const auto thirdLine = [&] {
    const Bytes raw = ReadWholeFile(s.LeagueFile("RULES"));
    const std::string text(raw.begin(), raw.end());
    const std::size_t start = text.find("\r\n", text.find("\r\n") + 2) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
  };
  // A new league's file leaves both blank, which reads as no.
  ASSERT_TRUE(thirdLine().starts_with("\"LINE+7\",\"PRO\",\"\",\"\",")) << thirdLine();
  ASSERT_TRUE(SaveRulesForm(s, OpenRulesForm(s)));
  EXPECT_TRUE(thirdLine().starts_with("\"LINE+7\",\"PRO\",\"NO\",\"NO\",")) << thirdLine();
}

TEST(RulesEditor, SaveStoresEveryControlAndCancelDropsTheEdits) {
  test::SampleLeague league(2, 1);
  ProgramState& s = *league.state;
  RulesForm f = OpenRulesForm(s);
  EXPECT_EQ(f.YearText, "2004");
  f.YearText = "1950";
  f.SeasonGamesText = "0";
  f.Ticker = true;
  f.SalaryCap = true;
  f.SalaryText = "85000";
  f.MinuteIndex = 9;
  f.ChallengeIndex = 3;
  f.SeasonUsageIndex[2] = 6;
  f.KickoffLine = 35;
  f.LeagueType = LeagueKind::College;
  f.GoalPost = std::nullopt;  // no option: the rule stays
  // A season of 0 games is stored as 1 (and reads back as the default of 16).
  ASSERT_TRUE(StoreRulesForm(s, f));
  EXPECT_EQ(s.rules.LeagueSeasonGames, 1);
  ASSERT_TRUE(SaveRulesForm(s, f));
  const Bytes raw = ReadWholeFile(s.LeagueFile("RULES"));
  EXPECT_EQ(std::string(raw.begin(), raw.end()).substr(0, 8), "1950,16,");
  EXPECT_EQ(s.rules.LeagueSeasonGames, 16);
  EXPECT_TRUE(s.rules.TickerRule);
  EXPECT_EQ(s.rules.SalaryCapAmount, 85000);
  EXPECT_EQ(s.rules.ReservedRuleFlag, "NO");
  EXPECT_EQ(s.rules.LeagueType, LeagueKind::College);
  EXPECT_EQ(s.rules.KickoffYardLine, 35);
  EXPECT_EQ(s.rules.GoalPostRule, GoalPostLine::EndLine);
  EXPECT_EQ(s.rules.LeagueRules.QuarterMinutes, 10);
  EXPECT_EQ(s.rules.LeagueRules.ReplayChallenges, 3);
  EXPECT_EQ(s.rules.LeagueRules.SeasonUsageLevels[2], 6);

  // Reopened, the window shows what was saved.
  RulesForm again = OpenRulesForm(s);
  EXPECT_EQ(again.YearText, "1950");
  EXPECT_EQ(again.MinuteIndex, 9);
  EXPECT_TRUE(again.Ticker);

  // Something stored in memory by a list, then Cancel: the saved rules again.
  s.rules.LeagueRules.QuarterMinutes = 3;
  CancelRulesForm(s);
  EXPECT_EQ(s.rules.LeagueRules.QuarterMinutes, 10);
}

}  // namespace
}  // namespace tolvane
