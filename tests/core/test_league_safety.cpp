// Several files written as one unit, what start-up finds after a write cut short, the
// temporary files of the writers, and the lock that keeps a second program out.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/league_lock.hpp"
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
  const fs::path roster = dir.path() / "FB3.1";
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

  const RecoveryReport r = RecoverFolder(d);
  EXPECT_TRUE(r.finishedCommit);
  EXPECT_FALSE(r.droppedCommit);
  EXPECT_EQ(r.temporariesRemoved, 2);
  EXPECT_EQ(Folder(d), (std::map<std::string, std::string>{
                           {"SKED", "new schedule"}, {"SCORES", "new scores"}, {"TEAMS", "new teams"}}));
  // A second start finds nothing to do.
  const RecoveryReport again = RecoverFolder(d);
  EXPECT_FALSE(again.finishedCommit);
  EXPECT_EQ(again.temporariesRemoved, 0);
}

TEST(FolderRecovery, AJournalThatDoesNotReadBackChangesNoFile) {
  const char* journals[] = {
      "TOLVANE JOURNAL 1\nSKED.1-1.tmp~\tSKED\n",                // no end line
      "TOLVANE JOURNAL 1\nSKED.1-1.tmp~\tSKED\nEND 2\n",         // wrong count
      "TOLVANE JOURNAL 1\nSKED.1-1.tmp~\t../SKED\nEND 1\n",      // outside the folder
      "TOLVANE JOURNAL 1\nSKED.1-1.tmp~\tCITY.tmp~\nEND 1\n",    // onto a temporary
      "TOLVANE JOURNAL 1\nCITY\tSKED\nEND 1\n",                  // from a data file
      "something else\nEND 0\n",
  };
  for (const char* journal : journals) {
    test::TempFolder dir;
    Put(dir.path() / "SKED", "old schedule");
    Put(dir.path() / "CITY", "cities");
    Put(dir.path() / "SKED.1-1.tmp~", "new schedule");
    Put(dir.path() / "LEAGUE.JNL", journal);
    const RecoveryReport r = RecoverFolder(dir.path());
    EXPECT_TRUE(r.droppedCommit) << journal;
    EXPECT_EQ(Folder(dir.path()), (std::map<std::string, std::string>{{"SKED", "old schedule"}, {"CITY", "cities"}}))
        << journal;
  }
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

}  // namespace
}  // namespace tolvane
