// The zip service on libzip: archives made from league files, members listed and
// extracted by bare name without regard to case, and hostile member names refused.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/league_file_sizes.hpp"
#include "platform/zip_archive.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

std::string Text(const fs::path& p) {
  const Bytes b = ReadWholeFile(p);
  return std::string(b.begin(), b.end());
}

// An archive whose members carry the stored names given, written with libzip itself so
// that names the service would never write can be stored.
void WriteRawArchive(const fs::path& archive, const std::vector<std::pair<std::string, std::string>>& members) {
  int code = 0;
  zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, content] : members) {
    zip_source_t* s = zip_source_buffer(z, content.data(), content.size(), 0);
    ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_RAW), 0) << name;
  }
  ASSERT_EQ(zip_close(z), 0);
}

TEST(ZipArchive, MembersGoInByBareNameAndComeOutByNameInAnyCase) {
  test::TempFolder dir;
  const fs::path league = dir.path() / "league";
  const fs::path target = dir.path() / "target";
  fs::create_directories(league);
  fs::create_directories(target);
  WriteWholeFile(league / "Fb3.1", "roster one");
  WriteWholeFile(league / "CITY", "cities");
  WriteWholeFile(league / "Notes LEAGUE.TXT", "\"notes\"\r\n");
  const std::vector<fs::path> files{league / "Fb3.1", league / "CITY", league / "Notes LEAGUE.TXT"};

  LibzipService zip;
  const fs::path archive = dir.path() / "LeagueFile.zip";
  zip.CreateArchive(archive, files);
  EXPECT_EQ(zip.ListMembers(archive), (std::vector<std::string>{"Fb3.1", "CITY", "Notes LEAGUE.TXT"}));

  // A file of the same name in another case is replaced, not joined by a second one.
  WriteWholeFile(target / "FB3.1", "stale roster");
  struct Case {
    const char* asked;
    ZipExtract result;
    const char* file;
    const char* content;
  };
  const Case cases[] = {
      {"FB3.1", ZipExtract::Extracted, "FB3.1", "roster one"},
      {"city", ZipExtract::Extracted, "CITY", "cities"},
      {"NOTES league.txt", ZipExtract::Extracted, "Notes LEAGUE.TXT", "\"notes\"\r\n"},
      {"TEAMS", ZipExtract::Missing, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zip.ExtractMember(archive, c.asked, target), c.result) << c.asked;
    if (c.file) {
      EXPECT_EQ(Text(target / c.file), c.content) << c.asked;
    }
  }
  std::vector<std::string> written;
  for (const auto& e : fs::directory_iterator(target)) written.push_back(e.path().filename().string());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"CITY", "FB3.1", "Notes LEAGUE.TXT"}));

  // Writing the same archive again replaces it whole.
  zip.CreateArchive(archive, std::vector<fs::path>{league / "CITY"});
  EXPECT_EQ(zip.ListMembers(archive), (std::vector<std::string>{"CITY"}));
}

TEST(ZipArchive, MembersWithAFolderPartOrDotsAreRefused) {
  test::TempFolder dir;
  const fs::path target = dir.path() / "a" / "target";
  fs::create_directories(target);
  const fs::path archive = dir.path() / "hostile.zip";
  WriteRawArchive(archive, {{"../CITY", "outside"},
                            {"sub/TEAMS", "nested"},
                            {"..\\RULES", "outside"},
                            {"/SKED", "absolute"},
                            {"C:COACHES", "drive"},
                            {"..", "dots"},
                            {"SCORES", "fine"}});

  LibzipService zip;
  for (const char* name : {"CITY", "TEAMS", "RULES", "SKED", "COACHES"})
    EXPECT_EQ(zip.ExtractMember(archive, name, target), ZipExtract::Refused) << name;
  EXPECT_EQ(zip.ExtractMember(archive, "..", target), ZipExtract::Refused);
  EXPECT_EQ(zip.ExtractMember(archive, "scores", target), ZipExtract::Extracted);

  // Only the plain member arrived, and nothing was written beside or above the folder.
  std::vector<std::string> everything;
  for (const auto& e : fs::recursive_directory_iterator(dir.path()))
    everything.push_back(fs::relative(e.path(), dir.path()).string());
  std::sort(everything.begin(), everything.end());
  EXPECT_EQ(everything, (std::vector<std::string>{"a", "a/target", "a/target/SCORES", "hostile.zip"}));
}

TEST(ZipArchive, DamagedOrMissingArchivesAndFilesAreErrors) {
  test::TempFolder dir;
  LibzipService zip;
  const fs::path notZip = dir.path() / "LeagueFile.zip";
  WriteWholeFile(notZip, "this is not an archive");
  EXPECT_THROW(zip.ListMembers(notZip), ZipError);
  EXPECT_THROW(zip.ExtractMember(notZip, "CITY", dir.path()), ZipError);
  EXPECT_THROW(zip.ListMembers(dir.path() / "none.zip"), ZipError);
  const std::vector<fs::path> missing{dir.path() / "NOFILE"};
  EXPECT_THROW(zip.CreateArchive(dir.path() / "new.zip", missing), ZipError);
  EXPECT_FALSE(fs::exists(dir.path() / "new.zip"));
}

// The largest memory this process has held, in bytes.
long long PeakMemory() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<long long>(usage.ru_maxrss) * 1024;
}

// A member that unpacks to more than a league file of its name can hold is refused by
// name before it is unpacked: a small archive never fills the memory or the league.
TEST(ZipArchive, AMemberLargerThanItsLeagueFileIsRefusedBeforeItIsUnpacked) {
  test::TempFolder dir;
  const fs::path zeros = dir.path() / "zeros";
  { std::ofstream(zeros).put('\0'); }
  fs::resize_file(zeros, 64ull * 1024 * 1024);  // sparse: no disk is used
  const fs::path archive = dir.path() / "Season.zip";
  {
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    ASSERT_GE(zip_file_add(z, "SKED", zip_source_file(z, zeros.c_str(), 0, 0), ZIP_FL_ENC_RAW), 0);
    ASSERT_GE(zip_file_add(z, "CITY", zip_source_buffer(z, "Riverton       ", 15, 0), ZIP_FL_ENC_RAW), 0);
    ASSERT_EQ(zip_close(z), 0);
  }
  fs::remove(zeros);
  EXPECT_LT(fs::file_size(archive), 2u * 1024 * 1024);
  const fs::path target = dir.path() / "league";
  fs::create_directories(target);
  LibzipService zip;
  try {
    zip.ExtractMember(archive, "SKED", target);
    ADD_FAILURE() << "a member of 64 MB was unpacked as SKED";
  } catch (const ZipMemberTooLarge& e) {
    EXPECT_EQ(std::string(e.what()).rfind("SKED in " + archive.string() + " unpacks to 67108864 bytes", 0), 0u)
        << e.what();
  }
  EXPECT_FALSE(fs::exists(target / "SKED"));
  EXPECT_LT(PeakMemory(), 100ll * 1024 * 1024);
  // The other members come out as before.
  EXPECT_EQ(zip.ExtractMember(archive, "CITY", target), ZipExtract::Extracted);
  EXPECT_EQ(LargestLeagueFile("Sked"), LargestLeagueFile("SKED"));
  EXPECT_GE(LargestLeagueFile("SKED"), 30u * 96 * 350);
}

}  // namespace
}  // namespace tolvane
