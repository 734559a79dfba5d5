// What the main menu does to the program state at start-up and on its activations, and
// the league address book it reloads.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/network/address_book.hpp"
#include "core/season/main_menu.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// One temporary folder serves as both the program and the league folder, so a file written into
// dir is found through either path. Members are destroyed in reverse order, so the state goes away
// before the folder does.
struct MainMenuTest : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  MainMenuTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    InstallShippedFiles(dir.path());
  }
  // Overwrites the stored setup with league as its first quoted field. The stream is a temporary
  // that closes when the statement ends, so the file is complete before the code under test reads
  // it.
  void PointSetupAt(const fs::path& league) {
    std::ofstream(dir.path() / "SETWINFB.DAT") << "\"" << league.string() << "\",0,\"\",5,\"\",\"\",\"\"\r\n";
  }
};

TEST_F(MainMenuTest, StartUpResetsTheGameAndPreparesTheFolders) {
  GameSwitches& sw = state->switches;
  // The fields are filled with leftovers first, so a reset that skips one of them fails here
  // instead of passing on default values.
  sw.PlayoffGame = sw.GameInProgress = sw.GameStarted = true;
  state->teamSlots.Players(2, 7).FullName = "Left,Over";
  state->teamSlots.PlayerStats(StatKind::Game, 1, 4).RushYards = 99;
  state->teamSlots.SlotTeams[1].City = "Stale";
  state->lastPlay.Tackler = 12;

  ASSERT_EQ(InitializeMainMenu(*state, *state), StartupOutcome::Ready);
  EXPECT_FALSE(sw.PlayoffGame);
  EXPECT_EQ(state->lastPlay.Tackler, 0);  // the per-play reset

  // Start-up takes two steps, initializing and then loading. The checks on the news, the game
  // switches and the team slots wait for the second.
  ASSERT_EQ(LoadMainMenu(*state, *state), StartupOutcome::Ready);
  EXPECT_TRUE(sw.RefreshNews);
  EXPECT_FALSE(sw.GameInProgress);
  EXPECT_FALSE(sw.GameStarted);
  EXPECT_EQ(state->teamSlots.Players(2, 7).FullName, "");
  EXPECT_EQ(state->teamSlots.PlayerStats(StatKind::Game, 1, 4).RushYards, 0);
  EXPECT_EQ(state->teamSlots.SlotTeams[1].City, "");
  EXPECT_FALSE(TrimRight(state->phrases.PhraseWordings(1, 1)).empty());  // the narration phrases
  EXPECT_EQ(state->setup.PhotoFolder, dir.path() / "PlayerPhotos");
  EXPECT_EQ(state->setup.LogoFolder, dir.path() / "TeamLogos");
  EXPECT_TRUE(fs::is_directory(state->setup.PhotoFolder));
  EXPECT_TRUE(fs::is_directory(state->setup.LogoFolder));
  // Existing folders are no error.
  EXPECT_EQ(LoadMainMenu(*state, *state), StartupOutcome::Ready);
  EXPECT_EQ(CurrentLeagueText(*state), "Current League " + dir.path().string());
}

TEST_F(MainMenuTest, PictureFoldersThatCannotBeMadeAreIgnored) {
  // A plain file holding the folder's name makes creating TeamLogos fail. The path is still stored
  // in LogoFolder, and the photo folder is still made.
  std::ofstream(dir.path() / "TeamLogos") << "a file in the way";
  ASSERT_EQ(InitializeMainMenu(*state, *state), StartupOutcome::Ready);
  EXPECT_EQ(LoadMainMenu(*state, *state), StartupOutcome::Ready);
  EXPECT_EQ(state->setup.LogoFolder, dir.path() / "TeamLogos");
  EXPECT_TRUE(fs::is_directory(state->setup.PhotoFolder));
}

TEST_F(MainMenuTest, ForeignStadiumTableStopsTheLoading) {
  ASSERT_EQ(InitializeMainMenu(*state, *state), StartupOutcome::Ready);
  // The table is replaced between the two steps, so it is LoadMainMenu that meets the 130 foreign
  // bytes and stops.
  std::ofstream(dir.path() / "FBPARKS", std::ios::trunc) << std::string(130, 'x');
  EXPECT_EQ(LoadMainMenu(*state, *state), StartupOutcome::FatalStop);
  // This must end the test on failure, since the next line indexes the first message.
  ASSERT_EQ(state->silentMessages.shown.size(), 1u);
  EXPECT_EQ(state->silentMessages.shown[0].icon, MessageIcon::Critical);
}

TEST_F(MainMenuTest, UnusableLeagueFolderIsToldOnceAndTheSessionStaysOnTheProgramFolder) {
  const fs::path gone = dir.path() / "gone";
  PointSetupAt(gone);
  ASSERT_EQ(InitializeMainMenu(*state, *state), StartupOutcome::Ready);
  ASSERT_EQ(LoadMainMenu(*state, *state), StartupOutcome::Ready);
  ReloadOutsideGame(*state);
  // Initializing, loading and reloading all ran with the same missing folder, yet one message is
  // the total.
  EXPECT_EQ(state->silentMessages.shown.size(), 1u);
  EXPECT_EQ(state->setup.LeagueFolder, dir.path());
  // The stored choice is kept for the next start.
  const Bytes setwin = ReadWholeFile(dir.path() / "SETWINFB.DAT");
  EXPECT_NE(std::string(setwin.begin(), setwin.end()).find(gone.string()), std::string::npos);

  // A league folder that exists is used as stored.
  const fs::path league = dir.path() / "league";
  fs::create_directories(league);
  PointSetupAt(league);
  // Reloading reads SETWINFB.DAT again, so a changed league folder takes effect without a new
  // start.
  ReloadOutsideGame(*state);
  EXPECT_EQ(state->setup.LeagueFolder, league);
}

TEST_F(MainMenuTest, AddressBookReadsTheLeaguesBook) {
  // No file: an empty one is made, the book is empty.
  state->addressBook.AddressBook[1].MemberInUse[4] = 1;
  state->setup.Settings.ScreenName = "  Coach Z ";
  LoadAddressBook(*state);
  EXPECT_TRUE(fs::exists(dir.path() / kAddressBookFile));
  EXPECT_EQ(state->addressBook.AddressBook[1], AddressBookRecord{});
  // Loading also trims the screen name, on the left only: the two leading blanks go, the trailing
  // one stays.
  EXPECT_EQ(state->setup.Settings.ScreenName, "Coach Z ");

  // Two books in record 1; the second is the league's.
  AddressBookRecord carried, book;
  carried.LeagueName = "Old";
  book.MemberInUse[3] = 1;
  book.MemberNames[3] = "Pat Member";
  book.MemberEmails[3] = "pat@example.org";
  book.AutoReport[3] = 1;
  book.StatisticianMember = 3;
  book.LeagueName = "Tolvane League";
  book.MemberAddresses[3] = "192.0.2.7";
  Bytes record = EncodeRecord(carried);
  const Bytes second = EncodeRecord(book);
  // Both books are joined into one record, stored as record 1. They come back as entries 0 and 1
  // of the array, in that order.
  record.insert(record.end(), second.begin(), second.end());
  RecordFile(dir.path() / kAddressBookFile, kAddressBookRecordLength).writeRaw(1, record);
  LoadAddressBook(*state);
  EXPECT_EQ(state->addressBook.AddressBook[0], carried);
  EXPECT_EQ(state->addressBook.AddressBook[1], book);

  // A short file reads what it holds; the rest is empty.
  WriteWholeFile(dir.path() / kAddressBookFile, std::span<const Byte>(record.data(), 8559 + 2));
  // The first book still comes back in full. Entry 1 held member 3's flag as 1 from the previous
  // load, so reading 0 afterwards shows that a short read replaces old values too.
  LoadAddressBook(*state);
  EXPECT_EQ(state->addressBook.AddressBook[0], carried);
  EXPECT_EQ(state->addressBook.AddressBook[1].MemberInUse[3], 0);
}

}  // namespace
}  // namespace tolvane
