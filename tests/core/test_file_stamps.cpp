// A file's change stamp and its identity on the disk: what tells a reader that kept what it
// read of a file whether it must read the file again.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/data/files.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

Bytes Filled(std::size_t size, Byte value) { return Bytes(size, value); }

struct FileStampTest : ::testing::Test {
  test::TempFolder dir;
  fs::path file = dir.path() / "FB3.1";
  fs::path other = dir.path() / "FB3.2";

  FileStampTest() {
    WriteWholeFile(file, Filled(700, 1));
    WriteWholeFile(other, Filled(700, 2));
  }

  // `change` must move the file's stamp on, and leave the other file's alone unless it
  // changes the whole folder.
  void ExpectMoves(const std::string& what, const std::function<void()>& change, bool wholeFolder = false) {
    const std::uint64_t before = FileChangeStamp(file);
    const std::uint64_t otherBefore = FileChangeStamp(other);
    change();
    EXPECT_NE(FileChangeStamp(file), before) << what;
    if (!wholeFolder) { EXPECT_EQ(FileChangeStamp(other), otherBefore) << what << " moved another file's stamp"; }
  }
};

TEST_F(FileStampTest, EveryChangeAReadCanSeeMovesTheStamp) {
  const Bytes record = Filled(100, 9);
  ExpectMoves("written whole", [&] { WriteWholeFile(file, Filled(700, 3)); });
  ExpectMoves("a record written", [&] { RecordFile(file, 100).writeRaw(2, record); });

  std::optional<FileTransaction> batch;
  batch.emplace();
  WriteWholeFile(dir.path() / "C", Filled(1, 1));  // committed with a journal, as a batch is
  ExpectMoves("a record staged from the disk", [&] { RecordFile(file, 100).writeRaw(3, record); });
  ExpectMoves("staged whole", [&] { WriteWholeFile(file, Filled(700, 4)); });
  ExpectMoves("handed out to be changed", [&] { batch->StagedForChange(file).at(0) = 5; });
  std::optional<FileTransaction> game;
  game.emplace();
  ExpectMoves("changed in place in the outer transaction's file", [&] { game->WriteAt(file, 10, record); });
  ExpectMoves("the change in place put back", [&] { game.reset(); });
  game.emplace();
  ExpectMoves("staged over the outer transaction's file", [&] { WriteWholeFile(file, Filled(700, 6)); });
  ExpectMoves("the game's file dropped", [&] { game.reset(); });
  ExpectMoves("the batch committed", [&] { batch->Commit(); });
  batch.reset();

  batch.emplace();
  WriteWholeFile(file, Filled(700, 7));
  ExpectMoves("a transaction dropped without a commit", [&] { batch.reset(); });

  ExpectMoves("removed", [&] { RemoveFile(file); });
  ExpectMoves("the folder recovered", [&] { RecoverFolder(dir.path()); }, true);
  ExpectMoves("another commit's journal finished first", [&] {
    const std::string temporary = "FB3.1.9-9" + std::string(kTemporarySuffix);
    std::ofstream(dir.path() / temporary) << "finished";
    std::ofstream(dir.path() / std::string(kJournalFileName)) << "TOLVANE JOURNAL 1\n"
                                                               << temporary << "\tFB3.1\nEND 1\n";
    FileTransaction two;
    WriteWholeFile(dir.path() / "A", Filled(1, 1));
    WriteWholeFile(dir.path() / "B", Filled(1, 1));
    two.Commit();
  }, true);
  EXPECT_EQ(ReadWholeFile(file), Bytes({'f', 'i', 'n', 'i', 's', 'h', 'e', 'd'}));
}

TEST_F(FileStampTest, ReadsLeaveTheStampAndAPathIsKnownInEverySpelling) {
  const fs::path spelled = dir.path() / "." / "FB3.1";
  EXPECT_EQ(FileChangeStamp(spelled), FileChangeStamp(file));
  const std::uint64_t before = FileChangeStamp(file);
  Bytes scratch;
  auto read = [&] {
    (void)ReadWholeFile(file);
    (void)FileView(file).bytes();
    (void)FileLength(file);
    (void)FileExists(file);
    (void)RecordFile(file, 100).viewRaw(2, scratch);
  };
  read();
  {
    FileTransaction batch;
    WriteWholeFile(other, Filled(10, 1));
    read();
    EXPECT_EQ(FileChangeStamp(file), before) << "read inside a transaction";
    batch.Commit();
  }
  EXPECT_EQ(FileChangeStamp(file), before);
  WriteWholeFile(spelled, Filled(3, 3));
  EXPECT_NE(FileChangeStamp(file), before) << "written under another spelling";
}

// A watch kept by a reader must tell, at every step, what comparing a look for change now
// with its first look tells, whichever step took it: it finds the stamp without a look-up,
// and in its own thread trusts the stamp to tell the transactions' hold on the file too.
TEST_F(FileStampTest, AWatchTellsWhatALookForChangeTells) {
  const fs::path spelled = dir.path() / "." / "FB3.1";  // not its own key: normalised at each look
  std::vector<std::pair<fs::path, FileChangeWatch>> watches;
  auto step = [&](const std::string& what, const std::function<void()>& change) {
    change();
    for (const auto& [path, watch] : watches) {
      const FileChangeLook now = LookForChange(path);
      const bool same = now.stamp == watch.first().stamp && now.staged == watch.first().staged;
      EXPECT_EQ(watch.Unchanged(path), same) << what << ", " << path;
    }
    for (const fs::path& path : {file, spelled, other}) watches.emplace_back(path, FileChangeWatch(path));
  };
  step("first looks", [] {});
  step("nothing changed", [] {});
  std::optional<FileTransaction> batch;
  step("a batch opened", [&] { batch.emplace(); });
  step("a record staged from the disk", [&] { RecordFile(file, 100).writeRaw(3, Filled(100, 9)); });
  step("another file staged", [&] { WriteWholeFile(other, Filled(700, 3)); });
  std::optional<FileTransaction> game;
  step("a game opened", [&] { game.emplace(); });
  step("changed in place in the batch's file", [&] { game->WriteAt(file, 10, Filled(5, 1)); });
  step("the change put back", [&] { game.reset(); });
  step("a game opened again", [&] { game.emplace(); });
  step("staged over the batch's file", [&] { WriteWholeFile(file, Filled(700, 6)); });
  step("the game committed to the batch", [&] { game->Commit(); });
  step("the game closed", [&] { game.reset(); });
  step("the batch committed", [&] { batch->Commit(); });
  step("the batch closed", [&] { batch.reset(); });
  step("staged and dropped", [&] {
    FileTransaction dropped;
    WriteWholeFile(file, Filled(700, 7));
  });
  step("written outside a transaction", [&] { WriteWholeFile(file, Filled(700, 8)); });
  step("removed", [&] { RemoveFile(file); });
  step("the folder recovered", [&] { RecoverFolder(dir.path()); });
  ASSERT_GT(watches.size(), 40u);

  // Another thread has transactions of its own: a watch taken where the file is staged does
  // not hold where it is not, nor the other way round, though the stamp stays.
  WriteWholeFile(file, Filled(700, 1));
  FileTransaction held;
  WriteWholeFile(file, Filled(700, 2));
  const FileChangeWatch staged(file);
  FileChangeWatch onDisk;
  std::thread([&] {
    EXPECT_FALSE(staged.Unchanged(file)) << "a file staged by another thread's transaction";
    onDisk = FileChangeWatch(file);
    EXPECT_TRUE(onDisk.Unchanged(file));
  }).join();
  EXPECT_TRUE(staged.Unchanged(file));
  EXPECT_FALSE(onDisk.Unchanged(file)) << "taken where no transaction held the file";
}

TEST_F(FileStampTest, TheIdentityOnDiskTellsAReplacedOrRewrittenFile) {
  const DiskIdentity first = DiskIdentityOf(file);
  ASSERT_TRUE(first.exists);
  EXPECT_EQ(first.size, 700);
  // Whether it is settled depends on how long ago it was written (see the times below).
  EXPECT_EQ(DiskIdentityOf(file), first) << "nothing changed";

  WriteWholeFile(file, Filled(700, 8));  // a new file under the same name
  const DiskIdentity replaced = DiskIdentityOf(file);
  EXPECT_NE(replaced.inode, first.inode);
  std::filesystem::resize_file(file, 699);
  EXPECT_NE(DiskIdentityOf(file), replaced) << "cut short";

  const DiskIdentity missing = DiskIdentityOf(dir.path() / "NONE");
  EXPECT_FALSE(missing.exists);
  EXPECT_TRUE(missing.settled) << "a missing file can only appear, which the next look sees";
}

TEST_F(FileStampTest, TimesAreSettledOnceTheGrainOfTheirClockHasPassed) {
  struct Case {
    const char* name;
    timespec time;
    timespec now;
    bool settled;
  };
  const Case cases[] = {
      {"a fine time a moment ago", {100, 500'000'000}, {100, 520'000'000}, false},
      {"a fine time a tenth of a second ago", {100, 500'000'000}, {100, 600'000'000}, false},
      {"a fine time just over a tenth of a second ago", {100, 500'000'000}, {100, 600'000'001}, true},
      {"a fine time across a second", {100, 950'000'000}, {101, 60'000'000}, true},
      {"a whole second a moment ago", {100, 0}, {100, 300'000'000}, false},
      {"a whole second, one second ago", {100, 0}, {101, 500'000'000}, false},
      {"a whole second, two seconds ago", {100, 0}, {102, 0}, false},
      {"a whole second, over two seconds ago", {100, 0}, {102, 1}, true},
      {"a time ahead of the clock", {100, 500'000'000}, {100, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeSettled(c.time, c.now), c.settled) << c.name;

  // A file written now is not settled, by its own change time.
  const DiskIdentity fresh = DiskIdentityOf(file);
  const timespec changed{static_cast<time_t>(fresh.changedSeconds), static_cast<long>(fresh.changedNanoseconds)};
  EXPECT_FALSE(TimeSettled(changed, changed));
}

}  // namespace
}  // namespace tolvane
