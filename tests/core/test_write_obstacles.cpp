// Something other than the file the program means to write, put under the name it writes:
// a link to a file or folder outside the league, a pipe, a folder (or, where a folder goes, a
// file). The website, the report saver and the encyclopedia refuse it by name, write
// nothing, and leave what a link points at untouched; a pipe never holds them waiting.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/archive/encyclopedia_file.hpp"
#include "core/archive/website.hpp"
#include "core/data/files.hpp"
#include "core/data/player_records.hpp"
#include "core/reports/report_saving.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"
#include "support/week_league.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

enum class Obstacle { LinkToFile, LinkToFolder, Pipe, Folder, File };

const char* Said(Obstacle o) {
  switch (o) {
    case Obstacle::LinkToFile:
    case Obstacle::LinkToFolder: return " is a link";
    case Obstacle::Pipe: return " is a pipe";
    case Obstacle::Folder: return " is a folder";
    case Obstacle::File: return " is a plain file";
  }
  return "";
}

// A folder outside the league with one file in it, which links point at; and what it held.
struct Outside {
  test::TempFolder folder;
  const std::string text = "the user's own file\n";
  Outside() { WriteWholeFile(folder.path() / "target", text); }
  fs::path Target() const { return folder.path() / "target"; }

  // Puts `o` at `at` (its folder there already).
  void Place(Obstacle o, const fs::path& at) const {
    switch (o) {
      case Obstacle::LinkToFile: fs::create_symlink(Target(), at); break;
      case Obstacle::LinkToFolder: fs::create_directory_symlink(folder.path(), at); break;
      case Obstacle::Pipe: ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0) << at; break;
      case Obstacle::Folder: fs::create_directories(at / "inside"); break;
      case Obstacle::File: WriteWholeFile(at, std::string("not a folder")); break;
    }
  }
  // The obstacle is still there as it was put, and nothing reached the folder outside.
  void ExpectUntouched(Obstacle o, const fs::path& at, const std::string& where) const {
    const fs::file_status st = fs::symlink_status(at);
    switch (o) {
      case Obstacle::LinkToFile:
      case Obstacle::LinkToFolder: EXPECT_TRUE(fs::is_symlink(st)) << where; break;
      case Obstacle::Pipe: EXPECT_TRUE(fs::is_fifo(st)) << where; break;
      case Obstacle::Folder: EXPECT_TRUE(fs::is_directory(at / "inside")) << where; break;
      case Obstacle::File: EXPECT_TRUE(fs::is_regular_file(st)) << where; break;
    }
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.path())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"target"}) << where;
    const Bytes held = ReadWholeFile(Target());
    EXPECT_EQ(std::string(held.begin(), held.end()), text) << where;
  }
};

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// ---- the website ---------------------------------------------------------------------------

struct SiteLeague : test::WeekLeague {
  SiteLeague() {
    for (int n = 1; n <= kMaxTeams; ++n) test::WriteCity(folder.path(), n, s.league.TeamCities[n]);
    for (int g = 0; g < 2; ++g) AddGame({g + 1, g % 4 + 1, (g + 1) % 4 + 1, 20 + g, 10 + g}, [](Game&) {}, false);
  }
  fs::path Site() const { return folder.path() / "WEBSITE"; }
};

WebsiteChoices AllPages() {
  WebsiteChoices c;
  c.boxScores = kWebsiteAllGames;
  c.firstWeek = 1;
  c.teamPages = c.leaders = c.teamCompare = true;
  return c;
}

TEST(WriteObstacles, TheWebsiteFolderAndEveryKindOfPage) {
  for (const Obstacle o : {Obstacle::LinkToFolder, Obstacle::Pipe, Obstacle::File}) {
    SiteLeague league;
    Outside outside;
    outside.Place(o, league.Site());
    const WebsiteOutcome outcome = BuildWebsite(league.s, AllPages());
    const std::string where = "WEBSITE" + std::string(Said(o));
    EXPECT_FALSE(outcome.finished) << where;
    EXPECT_TRUE(outcome.pages.empty()) << where;
    EXPECT_NE(outcome.failure.find(league.Site().string() + Said(o) + ", not a folder"), std::string::npos)
        << outcome.failure;
    outside.ExpectUntouched(o, league.Site(), where);
  }
  for (const char* page : {"Index.htm", "RECORDS.htm", "LEADERS.htm", "Offense.htm", "TeamPage3.htm", "BOX3.htm"}) {
    for (const Obstacle o : {Obstacle::LinkToFile, Obstacle::Pipe, Obstacle::Folder}) {
      SiteLeague league;
      Outside outside;
      fs::create_directory(league.Site());
      const fs::path at = league.Site() / page;
      outside.Place(o, at);
      const WebsiteOutcome outcome = BuildWebsite(league.s, AllPages());
      const std::string where = page + std::string(Said(o));
      EXPECT_FALSE(outcome.finished) << where;
      // Refused before the first page is written: the folder holds the obstacle alone.
      EXPECT_TRUE(outcome.pages.empty()) << where;
      EXPECT_EQ(Names(league.Site()), std::vector<std::string>{page}) << where;
      EXPECT_TRUE(outcome.failure.starts_with(std::string(page) + " could not be written: ")) << outcome.failure;
      EXPECT_NE(outcome.failure.find(at.string() + Said(o)), std::string::npos) << outcome.failure;
      outside.ExpectUntouched(o, at, where);
    }
  }
  // With the way clear, the same build finishes.
  SiteLeague league;
  const WebsiteOutcome outcome = BuildWebsite(league.s, AllPages());
  EXPECT_TRUE(outcome.finished) << outcome.failure;
  EXPECT_EQ(outcome.pages.size(), 5u + 4u + 2u);
}

// ---- the report saver -----------------------------------------------------------------------

TEST(WriteObstacles, AReportSavedOrAddedAsTextOrPage) {
  for (const ReportFileFormat format : {ReportFileFormat::Text, ReportFileFormat::Html}) {
    for (const bool adding : {false, true}) {
      for (const Obstacle o : {Obstacle::LinkToFile, Obstacle::Pipe, Obstacle::Folder}) {
        test::TempFolder folder;
        Outside outside;
        const fs::path target =
            ReportSaveTarget(folder.path() / "week5", format);  // WEEK5.TXT or WEEK5.htm
        outside.Place(o, target);
        const std::string where = target.filename().string() + Said(o) + (adding ? " (adding)" : "");
        std::string failure;
        try {
          RequireReportTarget(target);  // what the viewer asks before it asks to overwrite or add
        } catch (const FileError& e) {
          failure = e.what();
        }
        EXPECT_NE(failure.find(target.string() + Said(o)), std::string::npos) << where << ": " << failure;
        failure.clear();
        try {
          SaveReport(target, {"Week 5"}, "", "", format, adding);
        } catch (const FileError& e) {
          failure = e.what();
        }
        EXPECT_NE(failure.find(target.string() + Said(o)), std::string::npos) << where << ": " << failure;
        EXPECT_EQ(Names(folder.path()), std::vector<std::string>{target.filename().string()}) << where;
        outside.ExpectUntouched(o, target, where);
      }
    }
  }
}

// ---- the encyclopedia -----------------------------------------------------------------------

TEST(WriteObstacles, TheEncyclopediaAdd) {
  Bytes entries;
  AppendEntry(entries, PlayerEntry{});
  AppendEntry(entries, PlayerEntry{});
  for (const Obstacle o : {Obstacle::LinkToFile, Obstacle::Pipe, Obstacle::Folder}) {
    test::TempFolder folder;
    Outside outside;
    const fs::path file = folder.path() / kEncyclopediaFile;
    outside.Place(o, file);
    const std::string where = std::string(kEncyclopediaFile) + Said(o);
    std::string failure;
    try {
      AppendEncyclopediaEntries(file, entries);
    } catch (const FileError& e) {
      failure = e.what();
    }
    EXPECT_NE(failure.find(file.string() + Said(o)), std::string::npos) << where << ": " << failure;
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{kEncyclopediaFile}) << where;
    outside.ExpectUntouched(o, file, where);
  }
}

}  // namespace
}  // namespace tolvane
