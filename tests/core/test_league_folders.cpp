// League folders: choosing the current one (a folder without rules gets the fixed defaults;
// one that cannot be opened changes nothing), a blank league, copying the league and its
// backup (the rules record, bracket, ticker, address book and notes kept too; a failed
// copy reported, never "Backup Complete!").
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <span>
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

TEST_F(FoldersTest, ChoosingALeagueWritesNoTeamWhereTeamOneIsBlank) {
  // An empty folder gets the league-wide files only, no team records.
  const fs::path empty = program / "Empty";
  fs::create_directories(empty);
  ASSERT_TRUE(ChooseLeagueFolder(s, s, empty));
  for (const char* name : {"TEAMS", "TEAMMISC", "COACHES", "FB3.1"}) EXPECT_FALSE(fs::exists(empty / name)) << name;

  // A league whose team 1 was erased (no name, zero records, no roster) and whose team 2
  // plays: its team files are left byte for byte.
  const fs::path other = program / "Other";
  fs::copy(sample, other, fs::copy_options::recursive);
  fs::remove(other / "LEAGUE.LCK");
  fs::remove(FindFile(other, "FB3.1"));
  RecordFile(FindFile(other, "CITY"), kCityRecordLength).write(1, CityRecord{});
  for (const auto& [name, length] : {std::pair{"TEAMS", kTeamsRecordLength}, std::pair{"TEAMMISC", kTeamMiscRecordLength},
                                     std::pair{"COACHES", kCoachesRecordLength}})
    RecordFile(FindFile(other, name), length).writeRaw(1, Bytes(length, 0));
  std::map<std::string, Bytes> before;
  for (const char* name : {"TEAMS", "TEAMMISC", "COACHES", "FB3.2"}) before[name] = ReadWholeFile(FindFile(other, name));
  ASSERT_TRUE(ChooseLeagueFolder(s, s, other));
  for (const auto& [name, bytes] : before) EXPECT_EQ(ReadWholeFile(FindFile(other, name)), bytes) << name;
  EXPECT_FALSE(fs::exists(FindFile(other, "FB3.1")));
  EXPECT_EQ(NamedTeams(s).size(), 1u);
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
  WriteWholeFile(sample / "DraftLogText", std::string(4900, ' '));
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
                           "RULES2001", "PLAYOFFS", "TICKER", "FBADDRESSBOOK", "DraftLogText", "Notes LEAGUE.TXT",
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

// Says yes to every question: a user who wants the folder written.
struct YesMessages : SilentMessages {
  bool AskYesNo(const std::string& text, const std::string& title, bool) override {
    shown.push_back({text, title, MessageIcon::Question});
    return true;
  }
};

class NoZip : public ZipService {
 public:
  void CreateArchive(const fs::path&, std::span<const fs::path>) override {}
  std::vector<std::string> ListMembers(const fs::path&) override { return {}; }
  ZipExtract ExtractMember(const fs::path&, std::string_view, const fs::path&) override { return ZipExtract::Missing; }
};

std::map<std::string, Bytes> Contents(const fs::path& folder) {
  std::map<std::string, Bytes> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadWholeFile(e.path());
  return files;
}

// Install, copy and backup write into a league folder only while they hold it: one that
// another program holds is refused, naming the holder, and neither league changes. A
// league installed becomes current held, as one chosen in the chooser.
TEST_F(FoldersTest, InstallCopyAndBackupIntoALeagueAnotherProgramHoldsAreRefused) {
  ProgramLeagueHold hold("tolvane");
  s.leagueHold = &hold;
  YesMessages yes;
  s.messages = &yes;
  std::string why;
  ASSERT_TRUE(hold.Hold(sample, why)) << why;
  const fs::path theirs = program / "Theirs";
  fs::create_directories(theirs);
  WriteWholeFile(theirs / "CITY", std::string("Their city     "));
  NoZip zip;
  struct Case {
    const char* what;
    std::function<bool()> run;
  };
  const std::vector<Case> cases = {
      {"install", [&] { return InstallSeason(s, s, sample, theirs.string(), zip).installed; }},
      {"copy", [&] { return CopyLeague(s, theirs.string()).installed; }},
      {"backup", [&] { return BackupLeague(s, theirs, progress).ok(); }},
  };
  const Bytes setup = ReadWholeFile(FindFile(program, "SETWINFB.DAT"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LeagueLockResult other = TryLockLeague(theirs, "tolvane-cli");
    ASSERT_TRUE(other.lock) << other.message;
    const auto theirsBefore = Contents(theirs);
    const auto oursBefore = Contents(sample);
    yes.shown.clear();
    EXPECT_FALSE(c.run());
    ASSERT_FALSE(yes.shown.empty());
    EXPECT_EQ(yes.shown[0].text.rfind("This league is in use by tolvane-cli (process ", 0), 0u) << yes.shown[0].text;
    EXPECT_EQ(Contents(theirs), theirsBefore);
    EXPECT_EQ(Contents(sample), oursBefore);
    EXPECT_EQ(s.setup.LeagueFolder, sample);
    EXPECT_EQ(ReadWholeFile(FindFile(program, "SETWINFB.DAT")), setup);
    EXPECT_TRUE(hold.Holds(sample));
    EXPECT_FALSE(hold.Holds(theirs));
  }

  // Free: a copy and a backup hold it while they write and let it go; an install keeps it
  // as the current league and lets go of the league before.
  ASSERT_TRUE(CopyLeague(s, theirs.string()).installed);
  EXPECT_TRUE(TryLockLeague(theirs, "tolvane-cli").lock);
  ASSERT_TRUE(BackupLeague(s, theirs, progress).ok());
  EXPECT_TRUE(TryLockLeague(theirs, "tolvane-cli").lock);
  const fs::path installed = program / "Installed";
  ASSERT_TRUE(InstallSeason(s, s, sample, installed.string(), zip).installed);
  EXPECT_EQ(s.setup.LeagueFolder, installed);
  EXPECT_TRUE(hold.Holds(installed));
  const LeagueLockResult second = TryLockLeague(installed, "tolvane-cli");
  EXPECT_FALSE(second.lock);
  EXPECT_EQ(second.message.rfind("This league is in use by tolvane (process ", 0), 0u) << second.message;
  EXPECT_TRUE(TryLockLeague(sample, "tolvane-cli").lock);
  s.leagueHold = nullptr;
  s.messages = &s.silentMessages;
}

// Links in an install source, or in the league being copied, are skipped and named: what
// they point at never comes into a league.
TEST_F(FoldersTest, LinksInAnInstallOrCopySourceAreSkippedAndNamed) {
  YesMessages yes;
  s.messages = &yes;
  test::TempFolder elsewhere;
  const fs::path secret = elsewhere.path() / "secret";
  WriteWholeFile(secret, std::string("someone's private file"));
  const fs::path source = program / "Delivered";
  fs::create_directories(source);
  for (const char* name : {"CITY", "TEAMS", "FB3.1"}) WriteWholeFile(source / name, ReadWholeFile(sample / name));
  fs::create_symlink(secret, source / "SKED");
  fs::create_symlink(secret, source / "RULES");
  NoZip zip;
  const fs::path installed = program / "Installed";
  const InstallOutcome done = InstallSeason(s, s, source, installed.string(), zip);
  ASSERT_TRUE(done.installed);
  EXPECT_EQ(done.report.failures,
            (std::vector<std::string>{"RULES: a link, not a plain file; skipped", "SKED: a link, not a plain file; skipped"}));
  for (const auto& [name, bytes] : Contents(installed)) {
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("private"), std::string::npos) << name;
    EXPECT_TRUE(IsPlainFile(installed / name)) << name;
  }

  // The installed league, now current, holds a link of its own: the copy leaves it out.
  fs::create_symlink(secret, installed / "Notes LEAGUE.TXT");
  const fs::path copy = program / "Copy";
  const InstallOutcome copied = CopyLeague(s, copy.string());
  ASSERT_TRUE(copied.installed);
  EXPECT_EQ(copied.report.failures, std::vector<std::string>{"Notes LEAGUE.TXT: a link, not a plain file; skipped"});
  EXPECT_FALSE(fs::exists(copy / "Notes LEAGUE.TXT"));
  s.messages = &s.silentMessages;
}

}  // namespace
}  // namespace tolvane
