// File names built from league data stay plain names inside their folder.

#include <gtest/gtest.h>

#include <fstream>

#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

TEST(FileNamesTest, BuiltNamesAreSafe) {
  struct Case {
    std::string given;
    std::string safe;
  };
  // Each leading dot or space becomes an underscore, while later dots stay: "../../etc/passwd"
  // gives "__" for its first dots, "_" for the slash, then keeps "..". Device names get an
  // underscore in front whatever their case or extension, even with a space before the dot.
  const Case cases[] = {
      {"ABC 21  XYZ 14 .VID", "ABC 21  XYZ 14 .VID"},
      {"../../etc/passwd", "___.._etc_passwd"},
      {"..", "__"},
      {".hidden.HAL", "_hidden.HAL"},
      {"  .x", "___x"},
      {"C:\\x.zip", "C__x.zip"},
      {"a\r\nb\x7f.xbx", "a__b_.xbx"},
      {"CON", "_CON"},
      {"nul.xbx", "_nul.xbx"},
      {"Com7 .zip", "_Com7 .zip"},
      {"LPT0.zip", "LPT0.zip"},
      {"CONSOLE.zip", "CONSOLE.zip"},
      {"", "_"},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeFileName(c.given), c.safe) << c.given;
}

TEST(FileNamesTest, LongNamesKeepTheirExtension) {
  // The 304 characters are over the limit, and the cut must come out of the part before ".zip".
  const std::string safe = SafeFileName(std::string(300, 'A') + ".zip");
  EXPECT_EQ(safe.size(), kMaxBuiltFileName);
  EXPECT_TRUE(safe.ends_with("AAA.zip"));
  EXPECT_EQ(SafeFileName(std::string(300, 'B')), std::string(kMaxBuiltFileName, 'B'));
}

TEST(FileNamesTest, OnlyPlainNamesInsideTheFolderAreGiven) {
  test::TempFolder dir;
  const fs::path league = dir.path() / "League";
  fs::create_directories(league / "sub");
  std::ofstream(league / "Game.XBX") << "x";
  // Found without regard to case.
  EXPECT_EQ(FileInsideFolder(league, "game.xbx"), league / "Game.XBX");
  // A name not on disk comes back as spelled, so a new file can be created under it.
  EXPECT_EQ(FileInsideFolder(league, "new file.zip"), league / "new file.zip");
  for (const char* bad : {"", ".", "..", "../x.zip", "sub/x.zip", "a\\b"})
    EXPECT_THROW(FileInsideFolder(league, bad), FileError) << bad;

  // A link that leads out of the folder is refused too.
  fs::create_directory_symlink(dir.path(), league / "out");
  // By its text this path lies inside; only following the link shows that it leads to the parent
  // folder.
  EXPECT_FALSE(LiesInsideFolder(league, league / "out" / "x"));
  // The target does not exist, so refusal must not depend on finding it.
  fs::create_symlink(dir.path() / "elsewhere.zip", league / "link.zip");
  EXPECT_THROW(FileInsideFolder(league, "link.zip"), FileError);
  // A relative target counts from the link's own folder; the link's path is returned, not its
  // target's.
  fs::create_symlink("Game.XBX", league / "inner.zip");
  EXPECT_EQ(FileInsideFolder(league, "inner.zip"), league / "inner.zip");

  EXPECT_TRUE(LiesInsideFolder(league, league / "sub" / "x"));
  EXPECT_FALSE(LiesInsideFolder(league, league));
  // "League2" begins with "League", so comparing the paths as plain text would wrongly accept it.
  EXPECT_FALSE(LiesInsideFolder(league, dir.path() / "League2" / "x"));
}

TEST(FileNamesTest, StoredPictureNamesAreBareFileNames) {
  for (const char* bare : {"Tolvane.jpg", "QVF helm 4.WMF", "..x.bmp", "x..jpg", "Smith_John.JPEG", "é.gif"})
    EXPECT_TRUE(IsBareFileName(bare)) << bare;
  for (const char* refused : {"", ".", "..", "../x.jpg", "..\\x.jpg", "sub/x.jpg", "/etc/x.jpg", "C:x.jpg",
                              "C:\\Logos\\x.jpg", "x.jpg:stream", "a\tb.jpg", "a\nb.jpg"})
    EXPECT_FALSE(IsBareFileName(refused)) << refused;
  // The explicit length keeps the zero byte; without it the string would end after "a".
  EXPECT_FALSE(IsBareFileName(std::string("a\0b.jpg", 7)));
}

}  // namespace
}  // namespace tolvane
