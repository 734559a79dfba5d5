// Installing a league delivered as a folder: plain files copied, the listed league members
// of each archive unpacked without regard to case, other members left packed, members
// with a folder in their name refused and reported, and the new folder made current.
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/league/league_folders.hpp"
#include "platform/zip_archive.hpp"
#include "support/sample_league.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

void WriteArchive(const fs::path& archive, const std::vector<std::pair<std::string, Bytes>>& members) {
  int code = 0;
  zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, content] : members) {
    zip_source_t* s = zip_source_buffer(z, content.data(), content.size(), 0);
    ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_RAW), 0) << name;
  }
  ASSERT_EQ(zip_close(z), 0);
}

Bytes Of(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(InstallSeason, AFolderWithAnArchiveBecomesTheCurrentLeague) {
  test::SampleLeague league(2, 6);
  ProgramState& s = *league.state;
  const fs::path program = s.setup.ProgramFolder;
  const fs::path sample = s.setup.LeagueFolder;

  // The season disk: a plain note, and the archive holding the league under names in
  // other cases, a record book and a box file (left packed), and hostile names.
  const fs::path disk = program / "Disk";
  fs::create_directories(disk);
  WriteWholeFile(disk / "README.TXT", "read me");
  const std::vector<std::pair<std::string, Bytes>> members = {
      {"fb3.1", ReadWholeFile(sample / "FB3.1")},       {"Fb3.2", ReadWholeFile(sample / "FB3.2")},
      {"city", ReadWholeFile(sample / "CITY")},         {"Teams", ReadWholeFile(sample / "TEAMS")},
      {"TEAMMISC", ReadWholeFile(sample / "TEAMMISC")}, {"COACHES", ReadWholeFile(sample / "COACHES")},
      {"SKED", ReadWholeFile(sample / "SKED")},         {"RULES", ReadWholeFile(sample / "RULES")},
      {"RULES2001", ReadWholeFile(sample / "RULES2001")}, {"DIVISION", ReadWholeFile(sample / "DIVISION")},
      {"RECORDS", Of("record book")},                   {"BOX1.BOX", Of("a box")},
      {"../SCORES", Of("outside")},                     {"sub/STAT2000", Of("nested")}};
  WriteArchive(disk / "LeagueFile.zip", members);

  const fs::path target = program / "Installed";
  LibzipService zip;
  s.silentMessages.shown.clear();
  const InstallOutcome outcome = InstallSeason(s, s, disk, target.string(), zip);
  ASSERT_TRUE(outcome.installed);

  // The listed members are there under their names, the others stay packed, the hostile
  // ones are refused and said to be.
  EXPECT_EQ(ReadWholeFile(FindFile(target, "FB3.1")), ReadWholeFile(sample / "FB3.1"));
  EXPECT_EQ(ReadWholeFile(FindFile(target, "FB3.2")), ReadWholeFile(sample / "FB3.2"));
  EXPECT_TRUE(fs::exists(target / "README.TXT"));
  EXPECT_TRUE(fs::exists(target / "LeagueFile.zip"));
  EXPECT_FALSE(fs::exists(FindFile(target, "RECORDS")));
  EXPECT_FALSE(fs::exists(FindFile(target, "BOX1.BOX")));
  EXPECT_FALSE(fs::exists(program / "SCORES"));
  EXPECT_FALSE(fs::exists(FindFile(target, "STAT2000")));
  EXPECT_FALSE(fs::exists(target / "sub"));
  ASSERT_EQ(outcome.report.failures.size(), 2u);
  EXPECT_NE(outcome.report.failures[0].find("SCORES"), std::string::npos);
  EXPECT_NE(outcome.report.failures[1].find("STAT2000"), std::string::npos);
  ASSERT_FALSE(s.silentMessages.shown.empty());
  EXPECT_NE(s.silentMessages.shown.back().text, "Installation Complete!");
  EXPECT_NE(s.silentMessages.shown.back().text.find("STAT2000"), std::string::npos);

  // The new folder is current, with the league's teams and rules.
  EXPECT_EQ(s.setup.LeagueFolder, target);
  EXPECT_EQ(NamedTeams(s).size(), 2u);
  EXPECT_EQ(s.rules.RulesYear, 2004);
  EXPECT_TRUE(s.switches.RefreshNews);
}

TEST(InstallSeason, PlainFilesAloneInstallByCopying) {
  test::SampleLeague league(2, 6);
  ProgramState& s = *league.state;
  const fs::path program = s.setup.ProgramFolder;
  const fs::path target = program / "Copied";
  LibzipService zip;
  s.silentMessages.shown.clear();
  ASSERT_TRUE(InstallSeason(s, s, s.setup.LeagueFolder, target.string(), zip).installed);
  EXPECT_EQ(s.setup.LeagueFolder, target);
  EXPECT_EQ(NamedTeams(s).size(), 2u);
  ASSERT_EQ(s.silentMessages.shown.size(), 1u);
  EXPECT_EQ(s.silentMessages.shown[0].text, "Installation Complete!");
  EXPECT_EQ(s.silentMessages.shown[0].title, "Season Installed");
}

TEST(InstallSeason, RefusalsLeaveTheFoldersAlone) {
  test::SampleLeague league(2, 6);
  ProgramState& s = *league.state;
  const fs::path program = s.setup.ProgramFolder;
  const fs::path sample = s.setup.LeagueFolder;
  LibzipService zip;
  const fs::path emptyDisk = program / "EmptyDisk";
  fs::create_directories(emptyDisk);
  struct Case {
    fs::path source;
    std::string target;
    const char* text;
  };
  const Case cases[] = {
      {sample, "   ", "You must specify a folder for installation!"},
      {emptyDisk, (program / "New").string(), "There are no files to install!"},
      {program / "NoDisk", (program / "New").string(), "There are no files to install!"},
      {sample, emptyDisk.string(), "Folder already exists, overwrite?"},  // answered No
  };
  for (const Case& c : cases) {
    s.silentMessages.shown.clear();
    EXPECT_FALSE(InstallSeason(s, s, c.source, c.target, zip).installed) << c.text;
    ASSERT_EQ(s.silentMessages.shown.size(), 1u) << c.text;
    EXPECT_EQ(s.silentMessages.shown[0].text, c.text);
    EXPECT_EQ(s.setup.LeagueFolder, sample);
  }
  EXPECT_FALSE(fs::exists(program / "New"));
  EXPECT_TRUE(fs::is_empty(emptyDisk));
}

}  // namespace
}  // namespace tolvane
