// League folders: choosing the current one (a folder without rules gets the fixed defaults;
// one that cannot be opened changes nothing), a blank league, copying the league and its
// backup (the rules record, bracket, ticker, address book and notes kept too; a failed
// copy reported, never "Backup Complete!").
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/league_lock.hpp"
#include "core/data/rules.hpp"
#include "core/league/league_folders.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

struct FoldersTest : ::testing::Test {
  test::SampleLeague league{2, 2};
  ProgramState& s = *league.state;
  fs::path program = s.setup.ProgramFolder;
  fs::path sample = s.setup.LeagueFolder;
  SilentProgress progress;

  FoldersTest() {
    // The sample league's rules differ from the defaults everywhere a carry-over would show.
    s.rules.SalaryCapAmount = 90000;
    s.rules.UseSalaryCap = true;
    s.rules.TickerRule = true;
    s.rules.KickoffYardLine = 35;
    s.rules.LeagueRules.QuarterMinutes = 10;
    s.rules.LeagueRules.AllowAudibles = 1;
    s.rules.LeagueRules.HomeFieldOverride = 4;
    SaveRules(s);
  }
  const std::vector<SilentMessages::Shown>& Shown() const { return s.silentMessages.shown; }
};

TEST_F(FoldersTest, AFolderWithoutRulesStartsFromTheFixedDefaults) {
  const fs::path other = program / "Other";
  fs::create_directories(other);
  ASSERT_TRUE(ChooseLeagueFolder(s, s, other));
  EXPECT_EQ(s.setup.LeagueFolder, other);
  EXPECT_TRUE(s.switches.RefreshNews);
  const RulesState& r = s.rules;
  EXPECT_EQ(r.LeagueName, "League");
  EXPECT_EQ(r.RulesYear, 1998);
  EXPECT_EQ(r.SalaryCapAmount, 0);
  EXPECT_FALSE(r.UseSalaryCap);
  EXPECT_FALSE(r.TickerRule);
  EXPECT_EQ(r.KickoffYardLine, 30);
  EXPECT_EQ(r.LeagueRules.QuarterMinutes, 15);
  EXPECT_EQ(r.LeagueRules.AllowAudibles, 0);
  EXPECT_EQ(r.LeagueRules.HomeFieldOverride, 0);
  EXPECT_TRUE(s.league.TeamCities[1].empty());
  for (const char* name : {"CITY", "DIVISION", "RULES", "RULES2001"}) EXPECT_TRUE(fs::exists(other / name)) << name;

  // The preferences name it: a program started afresh opens on it.
  ProgramState fresh;
  fresh.setup.ProgramFolder = program;
  ASSERT_EQ(RunStartupLoaders(fresh), StartupOutcome::Ready);
  EXPECT_EQ(fresh.setup.LeagueFolder, other);

  // Back to the sample league, named with a trailing separator: its own rules again.
  ASSERT_TRUE(ChooseLeagueFolder(s, s, sample.string() + "/"));
  EXPECT_EQ(s.setup.LeagueFolder, sample);
  EXPECT_EQ(s.rules.SalaryCapAmount, 90000);
  EXPECT_EQ(s.rules.LeagueRules.QuarterMinutes, 10);
  EXPECT_EQ(NamedTeams(s).size(), 2u);
}

TEST_F(FoldersTest, AFolderThatCannotBeOpenedLeavesEverythingAsItWas) {
  const Bytes setup = ReadWholeFile(FindFile(program, "SETWINFB.DAT"));
  const fs::path plainFile = program / "not a folder";
  WriteWholeFile(plainFile, "x");
  for (const fs::path& bad : {program / "Missing", plainFile}) {
    s.silentMessages.shown.clear();
    EXPECT_FALSE(ChooseLeagueFolder(s, s, bad)) << bad;
    EXPECT_EQ(s.setup.LeagueFolder, sample);
    EXPECT_EQ(ReadWholeFile(FindFile(program, "SETWINFB.DAT")), setup);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].text.find("cannot be opened"), std::string::npos) << Shown()[0].text;
    EXPECT_EQ(s.rules.SalaryCapAmount, 90000);
  }
  EXPECT_FALSE(fs::exists(program / "Missing"));
}

TEST_F(FoldersTest, ALeagueAnotherProgramWritesToIsRefusedAndTheHoldMovesWithTheChoice) {
  ProgramLeagueHold hold("tolvane");
  s.leagueHold = &hold;
  std::string why;
  ASSERT_TRUE(hold.Hold(sample, why)) << why;
  const fs::path other = program / "Other";
  fs::create_directories(other);
  const Bytes setup = ReadWholeFile(FindFile(program, "SETWINFB.DAT"));
  {
    // Another program has it: nothing of it is loaded or written, the league stays.
    LeagueLockResult theirs = TryLockLeague(other, "tolvane-cli");
    ASSERT_TRUE(theirs.lock) << theirs.message;
    EXPECT_FALSE(ChooseLeagueFolder(s, s, other));
    EXPECT_EQ(s.setup.LeagueFolder, sample);
    EXPECT_EQ(ReadWholeFile(FindFile(program, "SETWINFB.DAT")), setup);
    EXPECT_EQ(Names(other), std::vector<std::string>{"LEAGUE.LCK"});
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text.rfind("This league is in use by tolvane-cli (process ", 0), 0u) << Shown()[0].text;
    EXPECT_TRUE(hold.Holds(sample));
  }
  // Free again: chosen, held, and the league left behind is free for others.
  ASSERT_TRUE(ChooseLeagueFolder(s, s, other));
  EXPECT_TRUE(hold.Holds(other));
  EXPECT_FALSE(hold.Holds(sample));
  EXPECT_TRUE(TryLockLeague(sample, "tolvane-cli").lock);
  EXPECT_FALSE(TryLockLeague(other, "tolvane-cli").lock);
  s.leagueHold = nullptr;
}

TEST_F(FoldersTest, ABlankLeagueInANewFolderOnly) {
  const fs::path blank = program / "Blank";
  ASSERT_TRUE(CreateBlankLeague(s, s, blank.string() + "  "));
  EXPECT_EQ(s.setup.LeagueFolder, blank);
  EXPECT_EQ(s.rules.LeagueName, "League");
  EXPECT_TRUE(NamedTeams(s).empty());
  for (const char* name : {"CITY", "DIVISION", "RULES", "RULES2001"}) EXPECT_TRUE(fs::exists(blank / name)) << name;

  s.silentMessages.shown.clear();
  EXPECT_FALSE(CreateBlankLeague(s, s, sample.string()));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, sample.string() + " already exists!");
  EXPECT_EQ(Shown()[0].title, "Folder already exists!");
  EXPECT_EQ(s.setup.LeagueFolder, blank);
}

TEST_F(FoldersTest, CopyingTheLeagueLeavesItCurrent) {
  const fs::path copy = program / "Copy";
  const InstallOutcome done = CopyLeague(s, copy.string());
  ASSERT_TRUE(done.installed);
  EXPECT_TRUE(done.report.ok());
  EXPECT_EQ(Names(copy), Names(sample));
  EXPECT_EQ(ReadWholeFile(copy / "FB3.1"), ReadWholeFile(sample / "FB3.1"));
  EXPECT_EQ(s.setup.LeagueFolder, sample);

  // A folder holding files, named with a trailing separator, is refused; without it the
  // user is asked, and No (the silent answer) copies nothing.
  s.silentMessages.shown.clear();
  EXPECT_FALSE(CopyLeague(s, copy.string() + "/").installed);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "Folder already exists!");
  const fs::path empty = program / "Empty";
  fs::create_directories(empty);
  s.silentMessages.shown.clear();
  EXPECT_FALSE(CopyLeague(s, empty.string()).installed);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Folder already exists, overwrite?");
  EXPECT_TRUE(Names(empty).empty());
}

TEST_F(FoldersTest, TheBackupKeepsTheWholeLeague) {
  // Two games in SCORES with their box files, a bracket, a ticker, notes and an erased
  // team's notes; the address book is made by the loaders.
  WriteWholeFile(sample / "SCORES", std::string(160, 'S'));
  WriteWholeFile(sample / "BOX1.BOX", std::string(100, 'B'));
  WriteWholeFile(sample / "BOX2.BOX", std::string(100, 'B'));
  WriteWholeFile(sample / "BOX3.BOX", std::string(100, 'B'));  // no game of SCORES
  WriteWholeFile(sample / "PLAYOFFS", "bracket");
  WriteWholeFile(sample / "TICKER", "ticker");
  WriteWholeFile(sample / "Notes LEAGUE.TXT", "\"league\"\r\n");
  WriteWholeFile(sample / "notes Old Town.txt", "\"old\"\r\n");
  WriteWholeFile(sample / "A @ B.HAL", "halted");
  ASSERT_TRUE(ChooseLeagueFolder(s, s, sample));  // reads the address book, creating it
  const fs::path backup = program / "Backup";
  fs::create_directories(backup);
  WriteWholeFile(backup / "rules", "stale");  // an earlier copy in another case is replaced

  s.silentMessages.shown.clear();
  const ToolReport report = BackupLeague(s, backup, progress);
  EXPECT_TRUE(report.ok()) << report.failures.front();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Backup Complete!");
  EXPECT_EQ(Shown()[0].title, "Backup Complete!");

  const std::vector<std::string> kept = Names(backup);
  for (const char* name : {"FB3.1", "FB3.2", "TEAMS", "COACHES", "TEAMMISC", "SCORES", "CITY", "DIVISION", "SKED",
                           "RULES", "BIGGAME", "RECORDS", "AGENTS", "DRAFTLOG", "DRAFT.TXT", "STAT2000", "PHOTO",
                           "RULES2001", "PLAYOFFS", "TICKER", "FBADDRESSBOOK", "Notes LEAGUE.TXT",
                           "notes Old Town.txt", "BOX1.BOX", "BOX2.BOX"})
    EXPECT_TRUE(Has(kept, name)) << name;
  EXPECT_FALSE(Has(kept, "BOX3.BOX"));
  EXPECT_FALSE(Has(kept, "A @ B.HAL"));
  EXPECT_FALSE(Has(kept, "rules"));
  EXPECT_EQ(ReadWholeFile(backup / "RULES"), ReadWholeFile(sample / "RULES"));
  // The files every league has were made in the league folder so they could be kept.
  EXPECT_TRUE(fs::exists(sample / "DRAFT.TXT"));
}

TEST_F(FoldersTest, ABackupWithAFailedCopyIsNotComplete) {
  RemoveFile(sample / "RULES");
  RemoveFile(sample / "FB3.2");  // a named team without its roster
  const fs::path backup = program / "Backup";
  fs::create_directories(backup);
  s.silentMessages.shown.clear();
  const ToolReport report = BackupLeague(s, backup, progress);
  EXPECT_EQ(report.failures.size(), 2u);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_NE(Shown()[0].text, "Backup Complete!");
  EXPECT_EQ(Shown()[0].title, "Backup Failed");
  EXPECT_NE(Shown()[0].text.find("RULES"), std::string::npos);
  EXPECT_NE(Shown()[0].text.find("FB3.2"), std::string::npos);
  // What could be copied was.
  EXPECT_TRUE(fs::exists(backup / "FB3.1"));
  EXPECT_TRUE(fs::exists(backup / "TEAMS"));

  s.silentMessages.shown.clear();
  EXPECT_FALSE(BackupLeague(s, program / "NoSuchFolder", progress).ok());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "Backup Failed");
}

}  // namespace
}  // namespace tolvane
