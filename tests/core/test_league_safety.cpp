// Several files written as one unit, what start-up finds after a write cut short, the
// temporary files of the writers, and the lock that keeps a second program out.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/league_file_sizes.hpp"
#include "core/data/league_lock.hpp"
#include "core/data/startup.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

std::string Text(const fs::path& file) {
  const Bytes b = ReadWholeFile(file);
  return std::string(b.begin(), b.end());
}

// What the disk holds, past any transaction of this thread.
std::string DiskText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const fs::path& file, std::string_view text) { WriteWholeFile(file, text); }

std::map<std::string, std::string> Folder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = Text(e.path());
  return files;
}

TEST(FileTransactions, NothingReachesTheDiskBeforeCommitAndEverythingAfter) {
  test::TempFolder dir;
  Put(dir.path() / "SKED", "old schedule");
  Put(dir.path() / "TEAMS", std::string(90, 'a'));
  {
    FileTransaction t;
    Put(dir.path() / "SKED", "new schedule");
    RecordFile(dir.path() / "TEAMS", 30).writeRaw(2, Bytes(30, 'b'));
    RecordFile(dir.path() / "SCORES", 10).writeRaw(1, Bytes(10, 'c'));
    // The thread reads what it has staged, from whole files and from records alike.
    EXPECT_EQ(Text(dir.path() / "SKED"), "new schedule");
    EXPECT_EQ(RecordFile(dir.path() / "TEAMS", 30).readRaw(2), Bytes(30, 'b'));
    EXPECT_EQ(FileLength(dir.path() / "SCORES"), 10u);
    EXPECT_EQ(t.stagedFiles().size(), 3u);
    EXPECT_EQ(DiskText(dir.path() / "SKED"), "old schedule");
    EXPECT_FALSE(fs::exists(dir.path() / "SCORES"));
    {
      FileTransaction look;  // a nested one reads through
      EXPECT_EQ(Text(dir.path() / "SKED"), "new schedule");
    }
    t.Commit();
  }
  EXPECT_EQ(Folder(dir.path()), (std::map<std::string, std::string>{
                                    {"SKED", "new schedule"},
                                    {"TEAMS", std::string(30, 'a') + std::string(30, 'b') + std::string(30, 'a')},
                                    {"SCORES", std::string(10, 'c')}}));
}

TEST(FileTransactions, ADroppedOrNestedTransactionWritesNothingOfItsOwn) {
  test::TempFolder dir;
  Put(dir.path() / "RULES", "rules");
  {
    FileTransaction viewOnly;
    Put(dir.path() / "RULES", "repaired rules");
    Put(dir.path() / "CITY", "cities");
    {
      FileTransaction inner;
      Put(dir.path() / "DIVISION", "divisions");
      inner.Commit();  // hands its file to the outer one only
    }
    {
      FileTransaction dropped;
      Put(dir.path() / "RULES", "dropped");
    }
    EXPECT_EQ(Text(dir.path() / "RULES"), "repaired rules");
    EXPECT_EQ(Text(dir.path() / "DIVISION"), "divisions");
  }
  EXPECT_EQ(Folder(dir.path()), (std::map<std::string, std::string>{{"RULES", "rules"}}));
}

// A record written inside a nested transaction into a file an outer one holds changes the
// outer one's copy in place; dropping the nested transaction puts back what was there, at
// any depth, and committing it keeps the change.
TEST(FileTransactions, RecordsWrittenIntoAnOuterTransactionsFileArePutBackWhenDropped) {
  test::TempFolder dir;
  const fs::path teams = dir.path() / "TEAMS";
  Put(teams, std::string(90, 'a'));
  auto record = [&](long n, char c) { RecordFile(teams, 30).writeRaw(n, Bytes(30, static_cast<Byte>(c))); };
  const std::string a30(30, 'a');
  {
    FileTransaction batch;
    record(1, 'b');  // staged in the batch from the disk
    {
      FileTransaction game;
      record(2, 'c');
      record(2, 'd');
      record(5, 'e');  // past the end: the file grows
      EXPECT_EQ(Text(teams), "b" + std::string(29, 'b') + std::string(30, 'd') + a30 + std::string(30, '\0') +
                                 std::string(30, 'e'));
    }
    EXPECT_EQ(Text(teams), std::string(30, 'b') + a30 + a30);
    {
      FileTransaction game;
      record(3, 'f');
      game.Commit();
    }
    EXPECT_EQ(Text(teams), std::string(30, 'b') + a30 + std::string(30, 'f'));
    {
      FileTransaction run;
      {
        FileTransaction game;
        record(2, 'g');
        record(4, 'h');
        game.Commit();  // into the run, which is dropped below
      }
      {
        FileTransaction game;
        record(1, 'i');
        Put(teams, "whole");  // staged whole in the game, then handed to the run
        game.Commit();
      }
      EXPECT_EQ(Text(teams), "whole");
    }
    EXPECT_EQ(Text(teams), std::string(30, 'b') + a30 + std::string(30, 'f'));
    EXPECT_EQ(DiskText(teams), std::string(90, 'a'));
    batch.Commit();
  }
  EXPECT_EQ(DiskText(teams), std::string(30, 'b') + a30 + std::string(30, 'f'));
}

// A file the transaction has staged is the one a name finds, even where the disk holds a
// file of that name in another case: the thread reads what it wrote.
TEST(FileTransactions, AStagedFileIsFoundByItsName) {
  test::TempFolder dir;
  Put(dir.path() / "sked", "on disk");
  EXPECT_EQ(FindFile(dir.path(), "SKED"), dir.path() / "sked");
  {
    FileTransaction t;
    Put(dir.path() / "SKED", "staged");
    Put(dir.path() / "CITY", "new");
    EXPECT_EQ(FindFile(dir.path(), "SKED"), dir.path() / "SKED");
    EXPECT_EQ(Text(FindFile(dir.path(), "SKED")), "staged");
    EXPECT_EQ(Text(FindFile(dir.path(), "CITY")), "new");
    EXPECT_EQ(FindFile(dir.path(), "city"), dir.path() / "city");  // not staged, not on disk
  }
  EXPECT_EQ(FindFile(dir.path(), "SKED"), dir.path() / "sked");
  EXPECT_EQ(Text(FindFile(dir.path(), "SKED")), "on disk");
}

// However a path to the file is spelled, the transaction holds one file for it.
TEST(FileTransactions, AStagedFileIsOneFileUnderEverySpellingOfItsPath) {
  test::TempFolder dir;
  const std::string folder = dir.path().string();
  const std::vector<std::string> spellings = {folder + "/./SKED", folder + "//SKED", folder + "/none/../SKED",
                                              folder + "/./none/.././SKED"};
  {
    FileTransaction t;
    Put(dir.path() / "SKED", "staged");
    for (const std::string& other : spellings) {
      ASSERT_NE(t.Find(other), nullptr) << other;
      EXPECT_EQ(Text(other), "staged") << other;
    }
    std::size_t at = 6;
    for (const std::string& other : spellings) {
      const Byte mark = '1';
      t.WriteAt(other, at++, std::span<const Byte>(&mark, 1));
    }
    EXPECT_EQ(Text(dir.path() / "SKED"), "staged1111");
    EXPECT_EQ(t.stagedFiles().size(), 1u);
    t.Commit();
  }
  EXPECT_EQ(Text(dir.path() / "SKED"), "staged1111");
}

// A view of a file reads what a whole read returns wherever the file is: on the disk,
// staged in the batch, changed in place by a game inside it, or missing; staged bytes are
// read where the batch holds them.
TEST(FileTransactions, AViewOfAFileSeesWhatEveryReadSees) {
  test::TempFolder dir;
  // A file of a name without a largest length: 200,000 bytes are more than a roster holds.
  const fs::path roster = dir.path() / "NOTES.DAT";
  const fs::path missing = dir.path() / "FB3.2";
  auto viewed = [](const fs::path& file) {
    const FileView view(file);
    return std::string(view.bytes().begin(), view.bytes().end());
  };
  const std::string big(200000, 'r');  // longer than any one read of the disk
  Put(roster, big);
  EXPECT_EQ(viewed(roster), big);
  EXPECT_EQ(viewed(missing), "");
  fs::create_directory(dir.path() / "FB3.3");
  EXPECT_THROW(FileView(dir.path() / "FB3.3"), FileError);
  {
    FileTransaction batch;
    Put(roster, "season line");
    {
      FileTransaction game;
      RecordFile(roster, 7).writeRaw(1, Bytes(7, 'p'));
      EXPECT_EQ(viewed(roster), "pppppppline");
    }
    EXPECT_EQ(viewed(roster), "season line");
    EXPECT_EQ(viewed(missing), "");
    EXPECT_EQ(FileView(roster).bytes().data(), batch.Find(roster)->data());
  }
  EXPECT_EQ(viewed(roster), big);
}

// A file whose length the file system does not tell (it says 0) is read to its end all the
// same, by a view and a whole read alike.
TEST(FileTransactions, AFileWithoutAToldLengthIsReadToItsEnd) {
  const fs::path file = "/proc/self/cmdline";
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  ASSERT_EQ(st.st_size, 0);
  const Bytes whole = ReadWholeFile(file);
  EXPECT_FALSE(whole.empty());
  const FileView view(file);
  EXPECT_TRUE(std::equal(view.bytes().begin(), view.bytes().end(), whole.begin(), whole.end()));
}

TEST(FileTransactions, FilesThatAlreadyHoldTheirContentsAreNotRewritten) {
  test::TempFolder dir;
  Put(dir.path() / "RULES", "rules");
  struct stat before {};
  ::stat((dir.path() / "RULES").c_str(), &before);
  {
    FileTransaction t;
    Put(dir.path() / "RULES", "rules");
    WriteWholeFileIfChanged(dir.path() / "RULES", std::string_view("rules"));
    t.Commit();
  }
  WriteWholeFileIfChanged(dir.path() / "RULES", std::string_view("rules"));
  struct stat after {};
  ::stat((dir.path() / "RULES").c_str(), &after);
  EXPECT_EQ(before.st_ino, after.st_ino);  // a rewrite would have renamed a new file over it
  WriteWholeFileIfChanged(dir.path() / "RULES", std::string_view("new rules"));
  EXPECT_EQ(Text(dir.path() / "RULES"), "new rules");
}

// A commit compares what it stages with the disk as it reads it: a file is left alone only
// when every byte is the same, whatever its length and wherever the first difference lies
// (past the first read of the disk too), and a file that reads the same is the same.
TEST(FileTransactions, AFileIsRewrittenWhenAnyByteDiffers) {
  const std::string big(150000, 'x');
  auto changedAt = [&](std::size_t at) {
    std::string s = big;
    s[at] = 'y';
    return s;
  };
  struct Case {
    const char* what;
    std::string onDisk;
    std::string staged;
  };
  const Case cases[] = {
      {"the same", big, big},
      {"empty on both", "", ""},
      {"first byte", big, changedAt(0)},
      {"in the second read", big, changedAt(70000)},
      {"last byte", big, changedAt(big.size() - 1)},
      {"one byte longer", big, big + "x"},
      {"one byte shorter", big, big.substr(1)},
      {"emptied", big, ""},
      {"filled", "", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder dir;
    const fs::path file = dir.path() / "SKED";
    Put(file, c.onDisk);
    struct stat before {};
    ::stat(file.c_str(), &before);
    {
      FileTransaction t;
      Put(file, c.staged);
      t.Commit();
    }
    EXPECT_EQ(DiskText(file), c.staged);
    struct stat after {};
    ::stat(file.c_str(), &after);
    // A rewrite renames a new file over the old one.
    EXPECT_EQ(before.st_ino == after.st_ino, c.onDisk == c.staged);
  }
}

TEST(FileTransactions, ACommitThatCannotWriteAFileChangesNone) {
  test::TempFolder dir;
  Put(dir.path() / "SKED", "old schedule");
  fs::create_directory(dir.path() / "BOX1.BOX");  // cannot be replaced by a file
  FileTransaction t;
  Put(dir.path() / "SKED", "new schedule");
  Put(dir.path() / "BOX1.BOX", "box");
  Put(dir.path() / "SCORES", "scores");
  EXPECT_THROW(t.Commit(), FileError);
  EXPECT_EQ(Folder(dir.path()), (std::map<std::string, std::string>{{"SKED", "old schedule"}}));
}

TEST(FileTransactions, FilesOfTwoFoldersAreNotOneUnit) {
  test::TempFolder a, b;
  FileTransaction t;
  Put(a.path() / "SKED", "1");
  Put(b.path() / "SKED", "2");
  EXPECT_THROW(t.Commit(), FileError);
  EXPECT_TRUE(Folder(a.path()).empty());
  EXPECT_TRUE(Folder(b.path()).empty());
}

// Several games saved together: each game (a nested transaction) is whole or absent, and
// nothing reaches the disk before the batch is saved.
TEST(SaveBatches, GamesReachTheDiskTogetherWhenTheBatchIsSaved) {
  test::TempFolder dir;
  Put(dir.path() / "SKED", "week 0");
  Put(dir.path() / "TEAMS", std::string(60, 'a'));
  {
    SaveBatch batch(std::chrono::hours(1));
    for (int game = 1; game <= 3; ++game) {
      FileTransaction unit;
      Put(dir.path() / "SKED", "week " + std::to_string(game));
      RecordFile(dir.path() / "TEAMS", 30).writeRaw(game == 2 ? 2 : 1, Bytes(30, static_cast<Byte>('0' + game)));
      Put(dir.path() / ("BOX" + std::to_string(game) + ".BOX"), "box");
      if (game == 3) break;  // the third game fails: dropped, nothing of it stays
      unit.Commit();
    }
    // A later game reads what the earlier ones left, record by record.
    EXPECT_EQ(Text(dir.path() / "SKED"), "week 2");
    EXPECT_EQ(Text(dir.path() / "TEAMS"), std::string(30, '1') + std::string(30, '2'));
    EXPECT_FALSE(batch.Checkpoint());  // not due
    EXPECT_EQ(DiskText(dir.path() / "SKED"), "week 0");
    EXPECT_FALSE(fs::exists(dir.path() / "BOX1.BOX"));
    batch.Save();
    EXPECT_EQ(Folder(dir.path()), (std::map<std::string, std::string>{
                                      {"SKED", "week 2"},
                                      {"TEAMS", std::string(30, '1') + std::string(30, '2')},
                                      {"BOX1.BOX", "box"},
                                      {"BOX2.BOX", "box"}}));
  }
  // Due at once: a checkpoint saves.
  SaveBatch often(std::chrono::seconds(0));
  Put(dir.path() / "SKED", "week 3");
  EXPECT_TRUE(often.Checkpoint());
  EXPECT_EQ(DiskText(dir.path() / "SKED"), "week 3");
}

TEST(SaveBatches, ASaveThatFailsWritesNoneOfItsGamesAndEmptiesTheBatch) {
  test::TempFolder dir;
  Put(dir.path() / "SKED", "old schedule");
  fs::create_directory(dir.path() / "BOX2.BOX");  // cannot be replaced by a file
  SaveBatch batch(std::chrono::hours(1));
  for (int game = 1; game <= 2; ++game) {
    FileTransaction unit;
    Put(dir.path() / "SKED", "schedule after game " + std::to_string(game));
    Put(dir.path() / ("BOX" + std::to_string(game) + ".BOX"), "box");
    unit.Commit();
  }
  EXPECT_THROW(batch.Save(), FileError);
  EXPECT_EQ(Folder(dir.path()), (std::map<std::string, std::string>{{"SKED", "old schedule"}}));
  EXPECT_EQ(Text(dir.path() / "SKED"), "old schedule");  // the batch holds nothing more
  // The batch goes on with the next game.
  Put(dir.path() / "SKED", "schedule after game 3");
  batch.Save();
  EXPECT_EQ(DiskText(dir.path() / "SKED"), "schedule after game 3");
  EXPECT_FALSE(fs::exists(dir.path() / "BOX1.BOX"));
}

// ---- Big files a batch writes out as they come ---------------------------------------

// Contents of a big file (a box file is 74,000 bytes): a byte that differs from place to
// place, so a piece read or written out of place shows.
std::string Big(int seed, std::size_t size = 70000) {
  std::string s(size, '\0');
  for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 7 + i / 251 + static_cast<std::size_t>(seed) * 13) % 256);
  return s;
}

// Contents as a test compares them: a big file by its length and a digest of its bytes,
// so that a difference is told in a line.
std::string Digest(const std::string& contents) {
  if (contents.size() <= 64) return contents;
  return std::to_string(contents.size()) + " bytes #" + std::to_string(std::hash<std::string>{}(contents));
}

// What the disk holds in a folder, past any transaction: every name, a file with its bytes
// (their Digest).
std::map<std::string, std::string> OnDisk(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder))
    files[e.path().filename().string()] = e.is_regular_file() ? Digest(DiskText(e.path())) : "(folder)";
  return files;
}

// The folder's modification and change times, which the listings of a league folder are
// kept by.
std::pair<long long, long long> FolderTimes(const fs::path& folder) {
  struct stat st {};
  ::stat(folder.c_str(), &st);
  return {st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec, st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
}

int OpenHandles() { return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {})); }

// How many big files a batch may hold written out: as many as it likes, fewer than it
// stages, or none (every file held in memory). Every case reads and saves the same.
struct Holding {
  const char* what;
  std::optional<std::size_t> handles;
};
const Holding kHoldings[] = {{"every big file written out", std::nullopt},
                             {"the first written out, the others in memory", 1},
                             {"every file in memory", 0}};

// The largest file this process may write, lowered for a while: a write past it fails as on
// a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = old_;
    lower.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  sighandler_t oldSignal_;
};

// Six games each stage a box file (the first replacing an older one on disk) and the
// schedule; every read sees the box files as staged, whether the batch holds them written
// out or in memory, and the save puts them on disk byte for byte. Before the save the
// folder gains no name and keeps its times.
TEST(SaveBatches, BigFilesWrittenOutAreReadAsStagedAndSavedByteForByte) {
  for (const Holding& h : kHoldings) {
    SCOPED_TRACE(h.what);
    test::TempFolder dir;
    const fs::path d = dir.path();
    auto box = [&](int n) { return d / ("BOX" + std::to_string(n) + ".BOX"); };
    Put(d / "SKED", "week 0");
    Put(box(1), Big(100));
    const std::map<std::string, std::string> before = OnDisk(d);
    const auto timesBefore = FolderTimes(d);
    const int handlesBefore = OpenHandles();
    {
      SaveBatch batch(std::chrono::hours(1), h.handles);
      FileTransaction& held = *FileTransaction::Active();
      for (int game = 1; game <= 6; ++game) {
        FileTransaction unit;
        Put(d / "SKED", "week " + std::to_string(game));
        Put(box(game), Big(game));
        unit.Commit();
      }
      const std::size_t writtenOut = std::min<std::size_t>(h.handles.value_or(6), 6);
      EXPECT_EQ(held.writtenOut(), writtenOut);
      EXPECT_EQ(OnDisk(d), before);
      EXPECT_EQ(FolderTimes(d), timesBefore);
      // Lengths and being there are told without reading a file back.
      for (int game = 1; game <= 6; ++game) {
        EXPECT_EQ(FileLength(box(game)), 70000u);
        EXPECT_TRUE(FileExists(box(game)));
      }
      EXPECT_EQ(held.writtenOut(), writtenOut);
      EXPECT_EQ(held.stagedFiles().size(), 7u);
      EXPECT_FALSE(held.empty());

      // Staged again: a small file, then a big one, in place of what was staged.
      for (const auto& [n, contents] : std::vector<std::pair<int, std::string>>{{1, "short"}, {3, Big(33)}}) {
        FileTransaction unit;
        Put(box(n), contents);
        unit.Commit();
        EXPECT_EQ(FileLength(box(n)), contents.size());
        EXPECT_EQ(Digest(Text(box(n))), Digest(contents));
      }
      // A file read back (box 3, just above) is likely to be read again: staged again, it
      // stays in memory.
      const std::size_t beforeStagedAgain = held.writtenOut();
      {
        FileTransaction unit;
        Put(box(3), Big(30));
        unit.Commit();
      }
      EXPECT_EQ(held.writtenOut(), beforeStagedAgain);
      EXPECT_EQ(Digest(Text(box(3))), Digest(Big(30)));
      // Records written into a box file by a game: put back when the game is dropped, kept
      // when it is saved into the batch.
      {
        FileTransaction dropped;
        RecordFile(box(2), 1000).writeRaw(3, Bytes(1000, 'r'));
        EXPECT_EQ(RecordFile(box(2), 1000).readRaw(3), Bytes(1000, 'r'));
      }
      EXPECT_EQ(Digest(Text(box(2))), Digest(Big(2)));
      {
        FileTransaction kept;
        RecordFile(box(2), 1000).writeRaw(5, Bytes(1000, 'k'));
        kept.Commit();
      }
      // Every way of reading, each on a file not read before.
      EXPECT_EQ(Digest(Text(box(4))), Digest(Big(4)));
      {
        const FileView view(box(5));
        EXPECT_EQ(Digest(std::string(view.bytes().begin(), view.bytes().end())), Digest(Big(5)));
      }
      const Bytes lastRecord = RecordFile(box(6), 1000).readRaw(70);
      EXPECT_EQ(Digest(std::string(lastRecord.begin(), lastRecord.end())), Digest(Big(6).substr(69000)));
      {
        const Bytes* found = held.Find(box(6));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(Digest(std::string(found->begin(), found->end())), Digest(Big(6)));
      }
      held.StagedForChange(box(6))[0] = 'z';
      batch.Save();
    }
    std::map<std::string, std::string> expected = before;
    expected["SKED"] = "week 6";
    expected["BOX1.BOX"] = Digest("short");
    expected["BOX2.BOX"] = Digest(Big(2).replace(4000, 1000, std::string(1000, 'k')));
    expected["BOX3.BOX"] = Digest(Big(30));
    expected["BOX4.BOX"] = Digest(Big(4));
    expected["BOX5.BOX"] = Digest(Big(5));
    expected["BOX6.BOX"] = Digest("z" + Big(6).substr(1));
    EXPECT_EQ(OnDisk(d), expected);
    EXPECT_EQ(OpenHandles(), handlesBefore);
  }
}

// A batch dropped without a save, or whose save fails, leaves the folder as it was: no
// temporary, no journal, and the handles of its files closed; the batch goes on.
TEST(SaveBatches, ABatchDroppedOrFailingWithBigFilesLeavesTheFolderAsItWas) {
  for (const Holding& h : kHoldings) {
    SCOPED_TRACE(h.what);
    test::TempFolder dir;
    const fs::path d = dir.path();
    Put(d / "SKED", "old schedule");
    fs::create_directory(d / "BOX3.BOX");  // cannot be replaced by a file
    const std::map<std::string, std::string> before = OnDisk(d);
    const int handlesBefore = OpenHandles();
    auto games = [&](int last) {
      for (int game = 1; game <= last; ++game) {
        FileTransaction unit;
        Put(d / "SKED", "schedule after game " + std::to_string(game));
        Put(d / ("BOX" + std::to_string(game) + ".BOX"), Big(game));
        unit.Commit();
      }
    };
    {
      SaveBatch dropped(std::chrono::hours(1), h.handles);
      games(2);
    }
    EXPECT_EQ(OnDisk(d), before);
    EXPECT_EQ(OpenHandles(), handlesBefore);

    SaveBatch batch(std::chrono::hours(1), h.handles);
    games(3);
    EXPECT_THROW(batch.Save(), FileError);
    EXPECT_EQ(OnDisk(d), before);
    EXPECT_EQ(Text(d / "SKED"), "old schedule");  // the batch holds nothing more
    EXPECT_FALSE(FileExists(d / "BOX1.BOX"));
    EXPECT_EQ(OpenHandles(), handlesBefore);
    games(2);
    batch.Save();
    std::map<std::string, std::string> expected = before;
    expected["SKED"] = "schedule after game 2";
    expected["BOX1.BOX"] = Digest(Big(1));
    expected["BOX2.BOX"] = Digest(Big(2));
    EXPECT_EQ(OnDisk(d), expected);
  }
}

// The message of the FileError `f` throws; empty when it throws none.
template <class F>
std::string FileErrorOf(F&& f) {
  try {
    f();
  } catch (const FileError& e) {
    return e.what();
  }
  return {};
}

// A disk that fills up while files are written: a box file that cannot be written out fails
// the save of its batch, naming it, and nothing of the batch is written; a save that fails
// once files written out have been given their temporary names removes them with the rest.
TEST(SaveBatches, AFullDiskLosesTheSaveWholeAndLeavesNoFileBehind) {
  test::TempFolder dir;
  const fs::path d = dir.path();
  Put(d / "SKED", "week 0");
  const std::map<std::string, std::string> empty = OnDisk(d);
  {
    SaveBatch batch(std::chrono::hours(1));
    {
      FileTransaction unit;
      Put(d / "SKED", "week 1");
      Put(d / "BOX1.BOX", Big(1));
      unit.Commit();
    }
    FileTransaction::Active()->FinishWrites();  // the first box file is written before the disk fills
    const FileSizeLimit full(65536);
    {
      FileTransaction unit;
      Put(d / "SKED", "week 2");
      Put(d / "BOX2.BOX", Big(2));
      unit.Commit();
    }
    EXPECT_NE(FileErrorOf([] { FileTransaction::Active()->FinishWrites(); }).find("BOX2.BOX"), std::string::npos);
    EXPECT_NE(FileErrorOf([&] { batch.Save(); }).find("BOX2.BOX"), std::string::npos);
    EXPECT_EQ(OnDisk(d), empty);
    EXPECT_EQ(Text(d / "SKED"), "week 0");  // the batch holds nothing more
  }
  {
    SaveBatch batch(std::chrono::hours(1));
    FileTransaction unit;
    Put(d / "SKED", "week 1");
    Put(d / "BOX1.BOX", Big(1));
    unit.Commit();
    batch.Save();
  }
  EXPECT_EQ(OnDisk(d), (std::map<std::string, std::string>{{"SKED", "week 1"}, {"BOX1.BOX", Digest(Big(1))}}));

  // The first box file written out and named at the save, the second, held in memory, cannot
  // be written.
  const std::map<std::string, std::string> saved = OnDisk(d);
  SaveBatch batch(std::chrono::hours(1), 1);
  for (int game = 3; game <= 4; ++game) {
    FileTransaction unit;
    Put(d / "SKED", "week " + std::to_string(game));
    Put(d / ("BOX" + std::to_string(game) + ".BOX"), Big(game));
    unit.Commit();
  }
  ASSERT_EQ(FileTransaction::Active()->writtenOut(), 1u);
  FileTransaction::Active()->FinishWrites();
  {
    const FileSizeLimit full(65536);
    EXPECT_NE(FileErrorOf([&] { batch.Save(); }).find("BOX4.BOX"), std::string::npos);
  }
  EXPECT_EQ(OnDisk(d), saved);
}

// The batch's writer held back, so that every box file's write is pending while the games
// read, change, stage again or drop it: each waits for the write it needs, and the save
// puts every file on disk byte for byte. A batch dropped with writes pending writes
// nothing and leaves no handle open.
TEST(SaveBatches, FilesWhoseWriteIsPendingAreReadChangedAndSavedAsStaged) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& d)> act;  // on boxes 1-4, written out and pending
    std::map<std::string, std::string> changed;   // the box files that differ from Big(n)
  };
  auto box = [](const fs::path& d, int n) { return d / ("BOX" + std::to_string(n) + ".BOX"); };
  const std::vector<Case> cases = {
      {"a file read back",
       [&](const fs::path& d) { EXPECT_EQ(Digest(Text(box(d, 3))), Digest(Big(3))); },
       {}},
      {"a record read and one written",
       [&](const fs::path& d) {
         const Bytes last = RecordFile(box(d, 4), 1000).readRaw(70);
         EXPECT_EQ(Digest(std::string(last.begin(), last.end())), Digest(Big(4).substr(69000)));
         FileTransaction unit;
         RecordFile(box(d, 2), 1000).writeRaw(1, Bytes(1000, 'k'));
         unit.Commit();
       },
       {{"BOX2.BOX", Digest(Big(2).replace(0, 1000, std::string(1000, 'k')))}}},
      {"files staged again, big and small",
       [&](const fs::path& d) {
         FileTransaction unit;
         Put(box(d, 1), Big(11));
         Put(box(d, 4), "short");
         unit.Commit();
       },
       {{"BOX1.BOX", Digest(Big(11))}, {"BOX4.BOX", "short"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder dir;
    const fs::path d = dir.path();
    Put(d / "SKED", "week 0");
    const std::map<std::string, std::string> before = OnDisk(d);
    const int handlesBefore = OpenHandles();
    auto games = [&] {
      FileTransaction::Active()->HoldWrites();
      for (int game = 1; game <= 4; ++game) {
        FileTransaction unit;
        Put(d / "SKED", "week " + std::to_string(game));
        Put(box(d, game), Big(game));
        unit.Commit();
      }
      ASSERT_EQ(FileTransaction::Active()->writtenOut(), 4u);
    };
    {
      SaveBatch dropped(std::chrono::hours(1));
      games();
    }
    EXPECT_EQ(OnDisk(d), before);
    EXPECT_EQ(OpenHandles(), handlesBefore);
    {
      SaveBatch batch(std::chrono::hours(1));
      games();
      c.act(d);
      batch.Save();
    }
    std::map<std::string, std::string> expected = {{"SKED", "week 4"}};
    for (int n = 1; n <= 4; ++n) expected["BOX" + std::to_string(n) + ".BOX"] = Digest(Big(n));
    for (const auto& [name, digest] : c.changed) expected[name] = digest;
    EXPECT_EQ(OnDisk(d), expected);
    EXPECT_EQ(OpenHandles(), handlesBefore);
  }
}

// A write that fails while it is pending is told, with the file's name, to a read of the
// file and to the save, which writes nothing of the batch.
TEST(SaveBatches, AWriteThatFailsWhilePendingIsToldByTheReadAndTheSave) {
  test::TempFolder dir;
  const fs::path d = dir.path();
  Put(d / "SKED", "week 0");
  const std::map<std::string, std::string> before = OnDisk(d);
  SaveBatch batch(std::chrono::hours(1));
  FileTransaction::Active()->HoldWrites();
  for (int game = 1; game <= 3; ++game) {
    FileTransaction unit;
    Put(d / "SKED", "week " + std::to_string(game));
    Put(d / ("BOX" + std::to_string(game) + ".BOX"), Big(game, game == 2 ? 90000 : 60000));
    unit.Commit();
  }
  ASSERT_EQ(FileTransaction::Active()->writtenOut(), 1u);  // the others are under the size written out
  const FileSizeLimit full(65536);
  // The write's own error, not a read of a file it left short.
  const std::string failedWrite = "Cannot write " + (d / "BOX2.BOX").string();
  EXPECT_NE(FileErrorOf([&] { Text(d / "BOX2.BOX"); }).find(failedWrite), std::string::npos);
  EXPECT_NE(FileErrorOf([&] { batch.Save(); }).find(failedWrite), std::string::npos);
  EXPECT_EQ(OnDisk(d), before);
}

// Many games through a writer whose queue holds one file, a few, or its default: a game
// waits for room, and every file reaches the disk byte for byte.
TEST(SaveBatches, ManyFilesPassThroughTheWritersQueueWhateverItsSize) {
  for (const std::size_t queue : {std::size_t{1}, std::size_t{200000}, SaveBatch::kWriteQueue}) {
    SCOPED_TRACE(queue);
    test::TempFolder dir;
    const fs::path d = dir.path();
    std::map<std::string, std::string> expected;
    {
      SaveBatch batch(std::chrono::hours(1), std::nullopt, queue);
      for (int game = 1; game <= 120; ++game) {
        FileTransaction unit;
        const std::string name = "BOX" + std::to_string(game) + ".BOX";
        const std::string contents = Big(game, 65536 + static_cast<std::size_t>(game) * 512);
        Put(d / name, contents);
        expected[name] = Digest(contents);
        unit.Commit();
      }
      EXPECT_EQ(FileTransaction::Active()->writtenOut(), 120u);
      batch.Save();
    }
    EXPECT_EQ(OnDisk(d), expected);
  }
}

// Threads that read through the batch's transaction, as the games of a week set up side
// by side do, see every file as staged, big files written out among them (each brought back
// into memory once, whichever thread asks first), and none of them may write: a write, or
// a transaction opened, is refused and changes nothing.
TEST(SaveBatches, ThreadsReadingThroughTheBatchSeeItsFilesAndWriteNothing) {
  test::TempFolder dir;
  const fs::path d = dir.path();
  auto box = [&](int n) { return d / ("BOX" + std::to_string(n) + ".BOX"); };
  Put(d / "SKED", "week 0");
  std::map<std::string, std::string> expected = OnDisk(d);
  {
    SaveBatch batch(std::chrono::hours(1));
    FileTransaction* const held = FileTransaction::Active();
    for (int game = 1; game <= 40; ++game) {
      FileTransaction unit;
      Put(d / "SKED", "week " + std::to_string(game));
      Put(box(game), Big(game));
      unit.Commit();
    }
    ASSERT_EQ(held->writtenOut(), 40u);
    expected["SKED"] = "week 40";
    for (int game = 1; game <= 40; ++game) expected[box(game).filename().string()] = Digest(Big(game));

    std::vector<std::string> seen(8);
    std::vector<int> refused(8, 0);
    {
      std::vector<std::jthread> readers;
      for (int r = 0; r < 8; ++r) {
        readers.emplace_back([&, r] {
          const ReadingThrough reading(held);
          std::string digests = Text(d / "SKED");
          for (int game = 1; game <= 40; ++game) digests += "|" + Digest(Text(box((game + r * 5) % 40 + 1)));
          seen[static_cast<std::size_t>(r)] = digests;
          const std::vector<std::function<void()>> writes = {
              [&] { Put(d / "SKED", "written by a reader"); },
              [&] { RecordFile(box(1), 1000).writeRaw(1, Bytes(1000, 'w')); },
              [&] { RemoveFileWithTransaction(box(2)); },
              [&] { FileTransaction unit; },
          };
          for (const auto& write : writes) {
            try {
              write();
            } catch (const FileError&) {
              ++refused[static_cast<std::size_t>(r)];
            }
          }
        });
      }
    }
    for (int r = 0; r < 8; ++r) {
      std::string digests = "week 40";
      for (int game = 1; game <= 40; ++game) digests += "|" + Digest(Big((game + r * 5) % 40 + 1));
      EXPECT_EQ(seen[static_cast<std::size_t>(r)], digests) << "reader " << r;
      EXPECT_EQ(refused[static_cast<std::size_t>(r)], 4) << "reader " << r;
    }
    // The thread of the batch reads through its own transaction too, and may not write then.
    {
      const ReadingThrough reading(held);
      EXPECT_EQ(Text(d / "SKED"), "week 40");
      EXPECT_THROW(Put(d / "SKED", "written while others read"), FileError);
    }
    EXPECT_EQ(Text(d / "SKED"), "week 40");
    EXPECT_EQ(Digest(Text(box(1))), Digest(Big(1)));
    EXPECT_TRUE(FileExists(box(2)));
    batch.Save();
  }
  EXPECT_EQ(OnDisk(d), expected);
}

// A thread that plays while the batch's thread writes may neither read nor write a file:
// what it read could be half written. Closed again, it reads and writes as before.
TEST(SaveBatches, AThreadWithItsFilesShutNeitherReadsNorWrites) {
  test::TempFolder dir;
  const fs::path d = dir.path();
  Put(d / "SKED", "week 0");
  std::vector<std::string> refusals;
  std::jthread player([&] {
    {
      const FilesShut shut;
      const std::vector<std::function<void()>> uses = {
          [&] { Text(d / "SKED"); },
          [&] { FileView view(d / "SKED"); },
          [&] { FileLength(d / "SKED"); },
          [&] { FileExists(d / "SKED"); },
          [&] { FindFile(d, "sked"); },
          [&] { RecordFile(d / "SKED", 4).readRaw(1); },
          [&] { Put(d / "SKED", "written while shut"); },
          [&] { FileTransaction unit; },
      };
      for (const auto& use : uses) {
        try {
          use();
          refusals.push_back("allowed");
        } catch (const FileError& e) {
          refusals.push_back(std::string(e.what()).find("side by side") != std::string::npos ? "refused" : e.what());
        }
      }
    }
    EXPECT_EQ(Text(d / "SKED"), "week 0");
    Put(d / "SKED", "week 1");
  });
  player.join();
  EXPECT_EQ(refusals, std::vector<std::string>(8, "refused"));
  EXPECT_EQ(DiskText(d / "SKED"), "week 1");
}

// A save of many files writes and flushes them side by side; one that cannot be written
// fails the save whole, and leaves neither a temporary file nor an open handle.
TEST(SaveBatches, ASaveOfManyFilesIsWholeOrNothing) {
  test::TempFolder dir;
  const fs::path d = dir.path();
  auto team = [&](int n) { return d / ("FB3." + std::to_string(n)); };
  for (int n = 1; n <= 100; ++n) Put(team(n), "old " + std::to_string(n));
  const std::map<std::string, std::string> before = OnDisk(d);
  const int handlesBefore = OpenHandles();
  // Held in memory, each file is written at the save; the 60th is too big for the disk.
  auto stage = [&](bool tooBig) {
    FileTransaction unit;
    for (int n = 1; n <= 100; ++n) Put(team(n), n == 60 && tooBig ? Big(n, 200000) : "new " + std::to_string(n));
    unit.Commit();
  };
  {
    SaveBatch batch(std::chrono::hours(1), 0);
    stage(true);
    const FileSizeLimit full(100000);
    EXPECT_NE(FileErrorOf([&] { batch.Save(); }).find("FB3.60"), std::string::npos);
  }
  EXPECT_EQ(OnDisk(d), before);
  EXPECT_EQ(OpenHandles(), handlesBefore);
  {
    SaveBatch batch(std::chrono::hours(1), 0);
    stage(false);
    batch.Save();
  }
  std::map<std::string, std::string> after;
  for (int n = 1; n <= 100; ++n) after["FB3." + std::to_string(n)] = "new " + std::to_string(n);
  EXPECT_EQ(OnDisk(d), after);
  EXPECT_EQ(OpenHandles(), handlesBefore);
}

// A batch that holds as many files written out as it may is saved at its next checkpoint,
// long before its interval has passed, and then holds none. A save of one file written out
// alone names it and renames it over its file.
TEST(SaveBatches, ABatchHoldingAllTheHandlesItMayIsSavedAtTheNextCheckpoint) {
  test::TempFolder dir;
  const fs::path d = dir.path();
  Put(d / "BOX3.BOX", "an older box file");
  SaveBatch batch(std::chrono::hours(1), 2);
  std::vector<bool> saved;
  for (int game = 1; game <= 3; ++game) {
    {
      FileTransaction unit;
      Put(d / ("BOX" + std::to_string(game) + ".BOX"), Big(game));
      if (game < 3) Put(d / "SKED", "week " + std::to_string(game));
      unit.Commit();
    }
    saved.push_back(batch.Checkpoint());
  }
  EXPECT_EQ(saved, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(OnDisk(d), (std::map<std::string, std::string>{{"SKED", "week 2"},
                                                           {"BOX1.BOX", Digest(Big(1))},
                                                           {"BOX2.BOX", Digest(Big(2))},
                                                           {"BOX3.BOX", "an older box file"}}));
  EXPECT_EQ(FileTransaction::Active()->writtenOut(), 1u);
  batch.Save();
  EXPECT_EQ(OnDisk(d), (std::map<std::string, std::string>{{"SKED", "week 2"},
                                                           {"BOX1.BOX", Digest(Big(1))},
                                                           {"BOX2.BOX", Digest(Big(2))},
                                                           {"BOX3.BOX", Digest(Big(3))}}));
}

// What a run killed in the middle of a commit leaves behind, and what start-up makes of it.
TEST(FolderRecovery, AJournalInPlaceIsFinishedAndLeftoversAreRemoved) {
  test::TempFolder dir;
  const fs::path d = dir.path();
  Put(d / "SKED", "old schedule");
  Put(d / "SCORES", "old scores");
  Put(d / "TEAMS", "old teams");
  // Killed after the journal went in and SKED was renamed: SCORES and TEAMS wait.
  Put(d / "SCORES.77-2.tmp~", "new scores");
  Put(d / "TEAMS.77-3.tmp~", "new teams");
  Put(d / "LEAGUE.JNL", "TOLVANE JOURNAL 1\nSKED.77-1.tmp~\tSKED\nSCORES.77-2.tmp~\tSCORES\n"
                        "TEAMS.77-3.tmp~\tTEAMS\nEND 3\n");
  Put(d / "CITY.12-9.tmp~", "a half-written file of an older run");
  Put(d / "DIVISION.tmp~", "the fixed name of older versions");
  Put(d / "SKED.77-1.tmp~", "new schedule");
  fs::rename(d / "SKED.77-1.tmp~", d / "SKED");

  std::vector<std::string> removed;
  const RecoveryReport r = RecoverFolder(d, &removed);
  EXPECT_TRUE(r.finishedCommit);
  EXPECT_EQ(r.temporariesRemoved, 2);
  // The temporaries removed are told, by name, with what they were.
  const std::string notice = RemovedTemporariesNotice(d, removed);
  EXPECT_NE(notice.find("2 temporary files were removed from " + d.string()), std::string::npos) << notice;
  EXPECT_NE(notice.find("CITY.12-9.tmp~"), std::string::npos) << notice;
  EXPECT_NE(notice.find("DIVISION.tmp~"), std::string::npos) << notice;
  EXPECT_NE(notice.find("was not made"), std::string::npos) << notice;
  EXPECT_EQ(Folder(d), (std::map<std::string, std::string>{
                           {"SKED", "new schedule"}, {"SCORES", "new scores"}, {"TEAMS", "new teams"}}));
  // A second start finds nothing to do.
  const RecoveryReport again = RecoverFolder(d);
  EXPECT_FALSE(again.finishedCommit);
  EXPECT_EQ(again.temporariesRemoved, 0);
  EXPECT_EQ(RemovedTemporariesNotice(d, {}), "");
}

// A journal that does not read back is kept, with the temporary files it may name, and
// named: the league is refused for writing, the view-only sessions are told, and no file
// changes, so that the save it holds is not lost for good.
TEST(FolderRecovery, AJournalThatDoesNotReadBackIsKeptAndTheLeagueRefusedForWriting) {
  const char* journals[] = {
      "TOLVANE JOURNAL 1\nSKED.1-1.tmp~\tSKED\n",                // no end line
      "TOLVANE JOURNAL 1\nSKED.1-1.tmp~\tSKED\nEND 2\n",         // wrong count
      "TOLVANE JOURNAL 1\nSKED.1-1.tmp~\t../SKED\nEND 1\n",      // outside the folder
      "TOLVANE JOURNAL 1\nSKED.1-1.tmp~\tCITY.tmp~\nEND 1\n",    // onto a temporary
      "TOLVANE JOURNAL 1\nCITY\tSKED\nEND 1\n",                  // from a data file
      "TOLVANE JOURNAL 1\n\t../SKED\nEND 1\n",                  // a removal outside the folder
      "TOLVANE JOURNAL 1\n\tSKED.1-1.tmp~\nEND 1\n",            // a removal of a temporary
      "TOLVANE JOURNAL 1\n\tLEAGUE.JNL\nEND 1\n",               // a removal of itself
      "something else\nEND 0\n",
  };
  for (const char* journal : journals) {
    test::TempFolder dir;
    Put(dir.path() / "SKED", "old schedule");
    Put(dir.path() / "CITY", "cities");
    Put(dir.path() / "SKED.1-1.tmp~", "new schedule");
    Put(dir.path() / "LEAGUE.JNL", journal);
    // What the folder holds but the lock, which opening it for writing leaves.
    const auto folder = [&] {
      auto files = Folder(dir.path());
      files.erase("LEAGUE.LCK");
      return files;
    };
    const auto before = folder();
    const std::string refusal = FileErrorOf([&] { RecoverFolder(dir.path()); });
    EXPECT_NE(refusal.find((dir.path() / "LEAGUE.JNL").string()), std::string::npos) << journal << refusal;
    // The advice leaves a whole league: a copy from before the save, never the journal
    // removed alone.
    EXPECT_NE(refusal.find("Put back the whole league folder from a copy made before that save"), std::string::npos)
        << refusal;
    EXPECT_EQ(refusal.find("remove it"), std::string::npos) << refusal;
    EXPECT_EQ(folder(), before) << journal;
    const OpenedLeague opened = OpenLeagueForWriting(dir.path(), "tolvane-cli");
    EXPECT_FALSE(opened.lock) << journal;
    EXPECT_EQ(opened.message, refusal) << journal;
    {
      FileTransaction look;
      EXPECT_EQ(FileErrorOf([&] { ReadThroughPendingCommit(dir.path()); }), refusal) << journal;
    }
    // A commit of another session is refused the same way.
    EXPECT_EQ(FileErrorOf([&] {
                FileTransaction t;
                Put(dir.path() / "SKED", "a");
                Put(dir.path() / "CITY", "b");
                t.Commit();
              }),
              refusal)
        << journal;
    EXPECT_EQ(folder(), before) << journal;
  }
}

// A session that only looks reads the league as the next writer will leave it: the commit
// a kill cut short after its journal was in place is read through, and nothing is written.
TEST(FolderRecovery, ALookingSessionReadsThroughAPendingCommit) {
  test::TempFolder dir;
  const fs::path d = dir.path();
  Put(d / "SKED", "old schedule");
  Put(d / "SCORES", "old scores");
  Put(d / "TICKER", "ticker");
  Put(d / "BOX3.BOX.5-2.tmp~", "box 3");
  Put(d / "SCORES.5-3.tmp~", "new scores");
  Put(d / "SKED", "new schedule");  // renamed before the kill
  Put(d / "LEAGUE.JNL", "TOLVANE JOURNAL 1\nSKED.5-1.tmp~\tSKED\nBOX3.BOX.5-2.tmp~\tBOX3.BOX\n"
                        "SCORES.5-3.tmp~\tSCORES\n\tTICKER\nEND 4\n");
  const auto before = Folder(d);
  {
    FileTransaction look;
    EXPECT_TRUE(ReadThroughPendingCommit(d));
    EXPECT_EQ(Text(d / "SKED"), "new schedule");
    EXPECT_EQ(Text(d / "BOX3.BOX"), "box 3");
    EXPECT_EQ(Text(d / "SCORES"), "new scores");
    EXPECT_FALSE(FileExists(d / "TICKER"));
  }
  EXPECT_EQ(Folder(d), before);
  {
    FileTransaction look;
    RemoveFile(d / "LEAGUE.JNL");
    EXPECT_FALSE(ReadThroughPendingCommit(d));
  }
}

TEST(FileTransactions, RemovalsAreStagedAndCommittedWithTheWrites) {
  test::TempFolder dir;
  const fs::path d = dir.path();
  Put(d / "SKED", "played schedule");
  Put(d / "SCORES", "scores");
  Put(d / "BOX1.BOX", "box 1");
  Put(d / "BOX2.BOX", "box 2");
  const auto before = Folder(d);
  {
    FileTransaction dropped;
    RemoveFileWithTransaction(d / "SCORES");
    EXPECT_FALSE(FileExists(d / "SCORES"));
    EXPECT_EQ(FileLength(d / "SCORES"), 0u);
    EXPECT_EQ(Text(d / "SCORES"), "");
    EXPECT_EQ(DiskText(d / "SCORES"), "scores");
    {
      FileTransaction inner;
      RemoveFileWithTransaction(d / "BOX1.BOX");
      inner.Commit();  // handed to the outer one
    }
    EXPECT_FALSE(FileExists(d / "BOX1.BOX"));
    {
      FileTransaction inner;
      RemoveFileWithTransaction(d / "BOX2.BOX");
    }
    EXPECT_TRUE(FileExists(d / "BOX2.BOX"));
  }
  EXPECT_EQ(Folder(d), before);

  {
    FileTransaction reset;
    Put(d / "SKED", "unplayed schedule");
    RemoveFileWithTransaction(d / "SCORES");
    RemoveFileWithTransaction(d / "BOX1.BOX");
    RemoveFileWithTransaction(d / "BOX9.BOX");  // missing: nothing to do
    // Removed, then written again: the new contents are what the commit leaves.
    RemoveFileWithTransaction(d / "BOX2.BOX");
    RecordFile(d / "BOX2.BOX", 4).writeRaw(2, Bytes(4, 'x'));
    EXPECT_EQ(Text(d / "BOX2.BOX"), std::string(4, '\0') + "xxxx");
    for (const auto& [name, text] : before) EXPECT_EQ(DiskText(d / name), text) << name;
    reset.Commit();
  }
  EXPECT_EQ(Folder(d), (std::map<std::string, std::string>{{"SKED", "unplayed schedule"},
                                                            {"BOX2.BOX", std::string(4, '\0') + "xxxx"}}));
  // Without a transaction the file goes at once.
  RemoveFileWithTransaction(d / "BOX2.BOX");
  EXPECT_FALSE(fs::exists(d / "BOX2.BOX"));
}

// A commit killed after its journal was in place is finished by the next writer, its
// removals too.
TEST(FolderRecovery, AJournalsRemovalsAreFinished) {
  test::TempFolder dir;
  const fs::path d = dir.path();
  Put(d / "SKED", "old schedule");
  Put(d / "SCORES", "scores");
  Put(d / "BOX1.BOX", "box 1");
  Put(d / "SKED.8-1.tmp~", "unplayed schedule");
  Put(d / "LEAGUE.JNL", "TOLVANE JOURNAL 1\nSKED.8-1.tmp~\tSKED\n\tSCORES\n\tBOX1.BOX\nEND 3\n");
  const RecoveryReport r = RecoverFolder(d);
  EXPECT_TRUE(r.finishedCommit);
  EXPECT_EQ(Folder(d), (std::map<std::string, std::string>{{"SKED", "unplayed schedule"}}));

}

TEST(Files, ARewriteNeverTouchesAnotherWritersTemporaryFile) {
  test::TempFolder dir;
  // What another program is writing, under the name every writer once shared.
  Put(dir.path() / "SKED.tmp~", "another program's schedule");
  Put(dir.path() / "SKED", "schedule");
  EXPECT_EQ(Text(dir.path() / "SKED.tmp~"), "another program's schedule");
  EXPECT_EQ(Text(dir.path() / "SKED"), "schedule");
  EXPECT_EQ(Folder(dir.path()).size(), 2u);
}

TEST(LeagueLocks, ASecondProgramIsToldWhoHasTheLeague) {
  test::TempFolder dir;
  LeagueLockResult first = TryLockLeague(dir.path(), "tolvane");
  ASSERT_TRUE(first.lock) << first.message;
  const LeagueLockResult second = TryLockLeague(dir.path(), "tolvane-cli");
  EXPECT_FALSE(second.lock);
  EXPECT_EQ(second.message,
            "This league is in use by tolvane (process " + std::to_string(::getpid()) + "): " + dir.path().string());
  first.lock.reset();
  const LeagueLockResult third = TryLockLeague(dir.path(), "tolvane-cli");
  EXPECT_TRUE(third.lock) << third.message;
}

// The lock file deleted (or replaced) under a running holder lets no second program in:
// the folder itself is held as well.
TEST(LeagueLocks, ADeletedLockFileLetsNoSecondProgramIn) {
  test::TempFolder dir;
  LeagueLockResult first = TryLockLeague(dir.path(), "tolvane");
  ASSERT_TRUE(first.lock) << first.message;
  fs::remove(dir.path() / "LEAGUE.LCK");
  const LeagueLockResult second = TryLockLeague(dir.path(), "tolvane-cli");
  EXPECT_FALSE(second.lock);
  EXPECT_EQ(second.message.rfind("This league is in use by ", 0), 0u) << second.message;
  EXPECT_FALSE(OpenLeagueForWriting(dir.path(), "tolvane-cli").lock);
  first.lock.reset();
  EXPECT_TRUE(TryLockLeague(dir.path(), "tolvane-cli").lock);
}

TEST(LeagueLocks, AFolderThatIsNotThereIsNamedWithTheReason) {
  test::TempFolder dir;
  const LeagueLockResult r = TryLockLeague(dir.path() / "gone", "tolvane-cli");
  EXPECT_FALSE(r.lock);
  EXPECT_EQ(r.message, "The league in " + (dir.path() / "gone").string() + " cannot be written: " +
                          (dir.path() / "gone" / "LEAGUE.LCK").string() + ": No such file or directory");
}

TEST(LeagueLocks, OpeningALeagueForWritingFinishesAnInterruptedSave) {
  test::TempFolder dir;
  Put(dir.path() / "SKED", "old");
  Put(dir.path() / "SKED.5-1.tmp~", "new");
  Put(dir.path() / "LEAGUE.JNL", "TOLVANE JOURNAL 1\nSKED.5-1.tmp~\tSKED\nEND 1\n");
  const OpenedLeague opened = OpenLeagueForWriting(dir.path(), "tolvane-cli");
  ASSERT_TRUE(opened.lock) << opened.message;
  EXPECT_TRUE(opened.recovery.finishedCommit);
  EXPECT_EQ(Text(dir.path() / "SKED"), "new");
  EXPECT_FALSE(fs::exists(dir.path() / "LEAGUE.JNL"));
}

// A lock file that is a link, or anything but a plain file of its own, is never written
// through: whatever it points at stays as it is, and the writer is told which file is wrong.
TEST(LeagueLocks, ALockFileThatIsALinkOrNoPlainFileIsRefusedAndLeftAlone) {
  struct Case {
    const char* what;
    const char* name;
    std::function<void(const fs::path& lock, const fs::path& target)> make;
  };
  const std::vector<Case> cases = {
      {"symbolic link", "LEAGUE.LCK", [](const fs::path& l, const fs::path& t) { fs::create_symlink(t, l); }},
      {"symbolic link, lower case", "league.lck",
       [](const fs::path& l, const fs::path& t) { fs::create_symlink(t, l); }},
      {"hard link", "League.Lck", [](const fs::path& l, const fs::path& t) { fs::create_hard_link(t, l); }},
      {"dangling link", "LEAGUE.LCK",
       [](const fs::path& l, const fs::path& t) { fs::create_symlink(t.parent_path() / "nowhere", l); }},
      {"folder", "LEAGUE.LCK", [](const fs::path& l, const fs::path&) { fs::create_directory(l); }},
      {"pipe", "LEAGUE.LCK", [](const fs::path& l, const fs::path&) { ASSERT_EQ(::mkfifo(l.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    test::TempFolder dir;
    const fs::path league = dir.path() / "league";
    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directories(league);
    fs::create_directories(elsewhere);
    const fs::path target = elsewhere / "precious";
    { std::ofstream(target) << "someone's precious file\n"; }
    c.make(league / c.name, target);
    for (const char* program : {"tolvane", "tolvane-cli"}) {
      const LeagueLockResult r = TryLockLeague(league, program);
      EXPECT_FALSE(r.lock) << c.what;
      EXPECT_NE(r.message.find((league / c.name).string()), std::string::npos) << c.what << ": " << r.message;
      const OpenedLeague opened = OpenLeagueForWriting(league, program);
      EXPECT_FALSE(opened.lock) << c.what;
    }
    EXPECT_EQ(DiskText(target), "someone's precious file\n") << c.what;
    EXPECT_FALSE(fs::exists(elsewhere / "nowhere")) << c.what;
  }
}

// A league that cannot be locked for another reason than its permissions (another program
// has it, its lock file is a link) is refused also where a read-only league would be
// opened for viewing: only a league this user may not write is viewed.
TEST(LeagueLocks, OnlyALeagueThatCannotBeWrittenIsOpenedForViewing) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& league, std::unique_ptr<LeagueLock>& other)> make;
  };
  const std::vector<Case> cases = {
      {"held by another program",
       [](const fs::path& l, std::unique_ptr<LeagueLock>& other) { other = TryLockLeague(l, "tolvane-cli").lock; }},
      {"lock file a link",
       [](const fs::path& l, std::unique_ptr<LeagueLock>&) { fs::create_symlink(l / "TEAMS", l / "LEAGUE.LCK"); }},
  };
  for (const Case& c : cases) {
    test::TempFolder dir;
    auto state = std::make_unique<ProgramState>();
    state->setup.ProgramFolder = dir.path();
    Put(dir.path() / "TEAMS", "teams");
    std::unique_ptr<LeagueLock> other;
    c.make(dir.path(), other);
    ProgramLeagueHold hold("tolvane");
    const PreferredLeague league = HoldPreferredLeague(*state, hold, ReadOnlyLeague::View);
    EXPECT_FALSE(league.viewOnly) << c.what;
    EXPECT_FALSE(league.refusal.empty()) << c.what;
    EXPECT_FALSE(hold.LastRefusalNotWritable()) << c.what;
    EXPECT_FALSE(ViewingOnly(*state)) << c.what;
    EXPECT_EQ(Text(dir.path() / "TEAMS"), "teams") << c.what;
  }
}

// A league file, or a box file, larger than a file of its name can be is refused, naming
// it, before a byte of it is read (the files are sparse: nothing of them is on the disk);
// a file of another name, or one within its size, is read.
TEST(Files, AFileLargerThanItsNameAllowsIsRefusedBeforeItIsRead) {
  test::TempFolder dir;
  const struct {
    const char* name;
    std::uintmax_t length;
    bool refused;
  } cases[] = {
      {"SKED", std::uintmax_t{1} << 30, true},
      {"sked", std::uintmax_t{4} << 30, true},
      {"SCORES", LargestLeagueFile("SCORES") + 1, true},
      {"SCORES", LargestLeagueFile("SCORES"), false},
      {"TEAMS", LargestLeagueFile("TEAMS") + 1, true},
      {"FB3.007", LargestLeagueFile("FB3.007") + 1, true},
      {"BOX12.BOX", kBoxFileBytes + 1, true},
      {"box12.box", kBoxFileBytes, false},
      {"NOTES.TXT", 200000, false},
  };
  for (const auto& c : cases) {
    const fs::path file = dir.path() / c.name;
    { std::ofstream(file).put('x'); }
    fs::resize_file(file, c.length);
    const std::string what = std::string(c.name) + " of " + std::to_string(c.length) + " bytes";
    if (c.refused) {
      try {
        ReadWholeFile(file);
        ADD_FAILURE() << what << " was read";
      } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << what << ": " << e.what();
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << what << ": " << e.what();
      }
      EXPECT_THROW(FileView{file}, FileError) << what;
    } else {
      EXPECT_EQ(ReadWholeFile(file).size(), c.length) << what;
    }
    fs::remove(file);
  }
}

}  // namespace
}  // namespace tolvane
