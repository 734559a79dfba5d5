// Teams between their files and a slot: what a load repairs, what a save writes, and
// how an older league's team is converted.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <map>

#include "core/data/default_programs.hpp"
#include "core/data/files.hpp"
#include "core/data/lineups.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_password.hpp"
#include "core/data/team_save.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

using test::SmallTestTeam;
using test::TestTeam;

// Fixture for the tests below: gtest builds a new one for each test, so a test starts with its own
// folder and its own program state. Members are built in the order written, which matters here: ts
// refers into the object state owns, so state has to come before it, and a test must not replace
// state while it still uses ts.
struct TeamFilesTest : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  SlotState& ts = state->teamSlots;

  TeamFilesTest() {
    // The program folder and the league folder are the same temporary folder, so the team tables,
    // the rosters and the legacy files PHOTO and STAT2000 are all looked for in one place.
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    state->rules.LeagueSeasonGames = 16;
  }
  // The helpers take the team number first and default to slot 1, while LoadTeam and SaveTeam take
  // the slot before the number. Both are plain integers, so the compiler accepts a swapped pair
  // without a word.
  void Load(int number, int slot = 1) { LoadTeam(*state, *state, slot, number); }
  void Save(int number, int slot = 1) { SaveTeam(*state, *state, slot, number); }
  // Reads the three shared tables whole, not just the record of the given team, so comparing two
  // snapshots also catches a save that touches another team's record or changes a table's length.
  std::map<std::string, Bytes> Snapshot(int number) {
    std::map<std::string, Bytes> files;
    for (const char* name : {"TEAMS", "TEAMMISC", "COACHES"}) files[name] = ReadWholeFile(dir.path() / name);
    files["roster"] = ReadWholeFile(test::RosterPath(dir.path(), number));
    return files;
  }
  // Slot entries count from 1 while the vectors of TestTeam and ReadRoster count from 0: Player(5)
  // is the man written as team.players[4] and read back as roster[4].
  PlayerRecord& Player(int p, int slot = 1) { return ts.Players(slot, p); }
};

TEST(LegacyRecordLayouts, SizesAndTellingOffsets) {
  EXPECT_EQ(RecordSize<LegacyPhotoRecord>, 40u);
  EXPECT_EQ(RecordSize<CombinedSplitsRecord>, 241u);
  EXPECT_EQ(FieldPlace<CombinedSplitsRecord>("Targets").first, 82u);
  EXPECT_EQ(FieldPlace<CombinedSplitsRecord>("RushGains").first, 172u);
  CombinedSplitsRecord r;
  // As a 16-bit two's complement number -300 is 65536 - 300 = 65236, or 0xFED4. The low byte 0xD4
  // comes first in the record and 0xFE follows, so the two checks below cover both the sign and
  // the byte order.
  r.PassYards[2] = -300;
  const Bytes b = EncodeRecord(r);
  EXPECT_EQ(b[34], 0xD4);  // element 2 of the yards at 32 + 2, little-endian
  EXPECT_EQ(b[35], 0xFE);
  EXPECT_EQ(DecodeRecord<CombinedSplitsRecord>(b), r);
}

TEST_F(TeamFilesTest, ASettledTeamLoadsAndSavesWithoutChangingAByte) {
  TestTeam team = SmallTestTeam(3);
  // A settled team keeps its password as a hash (an older file's clear one is hashed at
  // its first save).
  SetTeamPassword(team.coach, "open sesame");
  test::WriteTeam(dir.path(), team);
  const auto before = Snapshot(3);

  Load(3);
  EXPECT_EQ(ts.PlayerCounts[1], 25);
  // Entry 24 is team.players[23], the punter the small test team comes with. Several later tests
  // rely on this number.
  EXPECT_EQ(ts.Punters[1], 24);
  EXPECT_EQ(ts.PlayerLastNames(1, 1), "Quarters");
  EXPECT_EQ(ts.PlayerFirstNames(1, 1), "Quinn");
  Save(3);

  const auto after = Snapshot(3);
  for (const auto& [name, bytes] : before) EXPECT_EQ(after.at(name), bytes) << name;
}

// A load repairs the team in the slot and a save writes the repaired team. Were a repair not to
// recognise its own result, the files would drift a little further with every load and save, so
// the second round has to reproduce the first byte for byte.
TEST_F(TeamFilesTest, ARepairedTeamIsAFixpointAfterOneLoadAndSave) {
  TestTeam team = SmallTestTeam(7, "Oldtown", 1995);
  team.team.TeamKind = ParseTeamType("X");
  team.team.PenaltyRating = 9;
  team.team.PresetFlags[4] = 0;
  // With ColorsSet at 0 the load takes the colours from the old indexes of the team record and
  // marks the extras as converted, which is why 1 is expected in the file afterwards. The new
  // values are Windows colour numbers with red in the lowest byte: 255 is pure red and 16777215,
  // or 0xFFFFFF, is white.
  team.misc.ColorsSet = 0;  // an older team-extras record
  team.misc.LogoFile = "";
  team.misc.ParkConvertedMark = 0;
  team.coach.ValidMark = 12;
  team.coach.Password = "pw";
  team.players[1].RealLine.Sacks = 45;
  team.players[2].RealLine.RushLong = 0;
  // A released player keeps his place in the roster: the file still has 25 entries afterwards, but
  // entry 4 comes back with team number 0, no offensive position and an empty real-life line. The
  // numbers of the players behind him therefore do not shift.
  team.players[3].Player.TeamNumber = 255;  // released
  team.players[4].Player.SpecialPosition = "KR-PR";
  team.players[5].RealLine.Games = 4;  // missed most of his season
  test::WriteTeam(dir.path(), team);

  Load(7);
  Save(7);
  const auto once = Snapshot(7);
  Load(7);
  Save(7);
  EXPECT_EQ(Snapshot(7), once);

  // And the repairs are in the files.
  const auto roster = test::ReadRoster(dir.path(), 7);
  // This must be an ASSERT, since the lines below index up to roster[5] and would read past the
  // end of a shorter vector.
  ASSERT_EQ(roster.size(), 25u);
  EXPECT_EQ(roster[1].RealLine.Sacks, 0);
  EXPECT_EQ(roster[2].RealLine.RushLong, 63);  // 4.5 a carry and 6 touchdowns: 45 + 18
  EXPECT_EQ(roster[3].Player.TeamNumber, 0);
  EXPECT_EQ(roster[3].Player.OffensePosition, "");
  EXPECT_EQ(roster[3].RealLine, StatLineRecord{});
  EXPECT_EQ(roster[4].Player.SpecialPosition, "RET");
  EXPECT_EQ(roster[5].Player.Durability, 1);
  EXPECT_EQ(roster[0].Player.Salary, 0);  // older extras: salaries meant something else
  const auto teamRec = RecordFile(dir.path() / "TEAMS", kTeamsRecordLength).read<TeamRecord>(7);
  EXPECT_EQ(teamRec.TeamKind, TeamType::Pro);
  EXPECT_EQ(teamRec.PenaltyRating, 3);
  EXPECT_EQ(teamRec.PresetFlags[4], 1);
  const auto misc = RecordFile(dir.path() / "TEAMMISC", kTeamMiscRecordLength).read<TeamMiscRecord>(7);
  EXPECT_EQ(misc.ColorsSet, 1);
  EXPECT_EQ(misc.LogoFile, "QVFHELM3.WMF");
  EXPECT_EQ(misc.HomeForeColor, 255);  // old home index 4: red
  EXPECT_EQ(misc.RoadBackColor, 16777215);  // old road index 15: white
  const auto coach = RecordFile(dir.path() / "COACHES", kCoachesRecordLength).read<CoachProgramRecord>(7);
  EXPECT_EQ(coach.ValidMark, kCoachValidMark);
  // The clear password of the older file is kept as its hash.
  EXPECT_EQ(coach.Password, "");
  // The hash is made by the save and not by the load: a load alone leaves a clear password in the
  // slot, as the rebuilt coach program further down shows with "letmein". After the save the clear
  // field is empty and only the match against the hash still proves the password.
  EXPECT_TRUE(TeamPasswordMatches(coach, "pw"));
}

TEST_F(TeamFilesTest, AnOlderLayoutTeamGetsItsPhotosAndSplitsAndIsWrittenInSevenRecords) {
  TestTeam team = SmallTestTeam(2, "Legacy", 1998);
  // Format 0 marks the older layout, whose roster entries take 300 bytes where the present ones
  // take 700. The save writes the present layout and sets the format to 2004, so the photos and
  // splits are fetched from the legacy files only until then.
  team.team.FormatVersion = 0;
  // The wins are needed: a team that has played no game takes no splits from STAT2000, and the
  // split checks below would find zeros.
  team.team.Wins = 3;
  test::WriteOlderTeam(dir.path(), team);
  ASSERT_EQ(FileLength(test::RosterPath(dir.path(), 2)), 25u * 300);

  // PHOTO: records 76..150 belong to team 2.
  RecordFile photo(dir.path() / "PHOTO", kLegacyPhotoRecordLength);
  // PHOTO gives each team 75 records in roster order, so player p of team n is at 75 * (n - 1) +
  // p. Here player 1 of team 2 is record 76.
  photo.write(75 + 1, LegacyPhotoRecord{"quinn.gif", 0});
  // The entry "nophoto" counts as no picture, and the load falls back to a name made from the
  // player's own, last name first: "Runner_Ray.JPEG".
  photo.write(75 + 2, LegacyPhotoRecord{"nophoto", 0});
  // STAT2000: records 31..60 belong to team 2, in any order.
  CombinedSplitsRecord splits;
  splits.TeamSlot = 1;
  splits.PlayerIndex = 1;
  splits.PassAttempts[2] = 120;
  splits.PassCompletions[2] = 80;
  splits.PassYards[2] = 700;
  splits.Receptions[3] = 9;
  splits.RushYards[4] = -12;
  // Record 35 is the fifth of team 2's thirty. Its place says nothing about the player:
  // PlayerIndex does, so the load has to search the team's whole range and not expect player 1 in
  // the first record.
  RecordFile(dir.path() / "STAT2000", kCombinedSplitsRecordLength).write(30 + 5, splits);

  Load(2);
  EXPECT_EQ(ts.PlayerCounts[1], 25);
  EXPECT_FALSE(ts.AgentsConversionPending);  // only team 1 converts the free agents
  EXPECT_EQ(ts.PlayerExtras(1, 1).PhotoFile, "quinn.gif");
  EXPECT_EQ(ts.PlayerExtras(1, 2).PhotoFile, "Runner_Ray.JPEG");
  EXPECT_EQ(ts.PassSplits(StatKind::Season, 1, 1).Attempts[2], 120);
  EXPECT_EQ(ts.PassSplits(StatKind::Season, 1, 1).Completions[2], 80);
  EXPECT_EQ(ts.RushReceiveSplits(StatKind::Season, 1, 1).Receptions[3], 9);
  EXPECT_EQ(ts.RushReceiveSplits(StatKind::Season, 1, 1).RushYards[4], -12);
  Save(2);

  // The same 25 players now take 17500 bytes instead of 7500. The length and the format in TEAMS
  // have to change together, because the format decides how the roster's bytes are cut into
  // entries.
  EXPECT_EQ(FileLength(test::RosterPath(dir.path(), 2)), 25u * 700);
  EXPECT_EQ(RecordFile(dir.path() / "TEAMS", kTeamsRecordLength).read<TeamRecord>(2).FormatVersion, 2004);
  const auto roster = test::ReadRoster(dir.path(), 2);
  EXPECT_EQ(roster[0].Extra.PhotoFile, "quinn.gif");
  EXPECT_EQ(roster[0].PassSplits.Yards[2], 700);
  EXPECT_EQ(roster[0].Player.FullName, "Quarters,Quinn");
  EXPECT_EQ(roster[0].RealLine.PassAttempts, 400);
  EXPECT_EQ(roster[24].Extra.TeamAbbreviation, "Leg");

  // The converted team reads back the same without the legacy files.
  fs::remove(dir.path() / "PHOTO");
  fs::remove(dir.path() / "STAT2000");
  Load(2);
  EXPECT_EQ(ts.PlayerExtras(1, 1).PhotoFile, "quinn.gif");
  EXPECT_EQ(ts.PassSplits(StatKind::Season, 1, 1).Yards[2], 700);
}

TEST_F(TeamFilesTest, LegacySplitsOfTheTeamLoadedBeforeDoNotCarryOver) {
  // Both teams get a win, so team 5 also reaches the reading of its splits. Without it the zero at
  // the end would only show that a team without games takes none.
  for (int n : {4, 5}) {
    TestTeam team = SmallTestTeam(n, "Legacy", 1998);
    team.team.FormatVersion = 0;
    team.team.Wins = 1;
    test::WriteOlderTeam(dir.path(), team);
  }
  CombinedSplitsRecord splits;
  splits.TeamSlot = 1;
  splits.PlayerIndex = 3;
  splits.RushAttempts[1] = 40;
  // Team 4 owns records 91 to 120, so 3 * 30 + 1 is its first. Nothing is written in 121 to 150,
  // the range of team 5.
  RecordFile(dir.path() / "STAT2000", kCombinedSplitsRecordLength).write(3 * 30 + 1, splits);  // team 4

  Load(4);
  EXPECT_EQ(ts.RushReceiveSplits(StatKind::Season, 1, 3).RushAttempts[1], 40);
  // Both loads go into slot 1, where the 40 attempts of team 4's player 3 still stand. The load
  // has to clear the splits before it fills in what it finds, or player 3 of team 5 would inherit
  // them.
  Load(5);  // no splits of its own
  EXPECT_EQ(ts.RushReceiveSplits(StatKind::Season, 1, 3).RushAttempts[1], 0);
}

TEST_F(TeamFilesTest, StaleSplitRecordsAreSkippedOrZeroed) {
  TestTeam team = SmallTestTeam(1, "Legacy", 1998);
  team.team.FormatVersion = 0;
  test::WriteOlderTeam(dir.path(), team);
  RecordFile stat(dir.path() / "STAT2000", kCombinedSplitsRecordLength);
  CombinedSplitsRecord r;
  r.TeamSlot = 1;
  r.PlayerIndex = 2;
  r.RushAttempts[1] = 10;
  stat.write(1, r);

  // A team that has played no game takes none.
  Load(1);
  EXPECT_EQ(ts.RushReceiveSplits(StatKind::Season, 1, 2).RushAttempts[1], 0);

  team.team.Wins = 2;
  // Only the record in TEAMS is rewritten. No save has run, so the roster is still in the older
  // layout and the format is still 0, and the next load goes through the legacy files again, this
  // time with two wins.
  RecordFile(dir.path() / "TEAMS", kTeamsRecordLength).write(1, team.team);
  CombinedSplitsRecord badIndex = r;
  // One past the 75 players a team can hold. The record has to be passed over, since it names no
  // entry of the slot.
  badIndex.PlayerIndex = 76;
  stat.write(2, badIndex);
  CombinedSplitsRecord badSlot = r;
  badSlot.PlayerIndex = 4;
  // The player index 4 is a good one, so the zero expected for player 4 below can only come from
  // the team slot being refused.
  badSlot.TeamSlot = 3;
  stat.write(3, badSlot);
  CombinedSplitsRecord implausible = r;
  implausible.PlayerIndex = 5;
  // One implausible figure spoils the whole record: the 10 rushing attempts copied from r and the
  // 250 yards are ordinary values, yet both are expected as 0 for player 5, just like the 300
  // attempts.
  implausible.PassAttempts[6] = 300;
  implausible.PassYards[1] = 250;
  stat.write(4, implausible);

  Load(1);
  // The good record of player 2 stands before the three bad ones and is still taken, so a bad
  // record costs only itself and not the team's other splits.
  EXPECT_EQ(ts.RushReceiveSplits(StatKind::Season, 1, 2).RushAttempts[1], 10);
  EXPECT_EQ(ts.RushReceiveSplits(StatKind::Season, 1, 4).RushAttempts[1], 0);
  EXPECT_EQ(ts.RushReceiveSplits(StatKind::Season, 1, 5).RushAttempts[1], 0);
  EXPECT_EQ(ts.PassSplits(StatKind::Season, 1, 5).Yards[1], 0);
  EXPECT_EQ(ts.PassSplits(StatKind::Season, 1, 5).Attempts[6], 0);
}

TEST_F(TeamFilesTest, TeamOneOfTheOlderLayoutAsksForTheFreeAgentConversion) {
  for (int n : {1, 2}) {
    TestTeam team = SmallTestTeam(n, "Legacy", 1998);
    team.team.FormatVersion = 0;
    test::WriteOlderTeam(dir.path(), team);
  }
  Load(1);
  EXPECT_TRUE(ts.AgentsConversionPending);
  // The request for the conversion belongs to the load just made. Team 2 has the older layout as
  // well, so the flag must be set back to false here and not merely left alone.
  Load(2);
  EXPECT_FALSE(ts.AgentsConversionPending);
}

// A team holds at most 75 players; a longer roster is refused rather than cut at the next
// save, and the file stays as it is.
TEST_F(TeamFilesTest, ARosterOfMoreThanSeventyFiveEntriesIsRefused) {
  // The limit itself, one above it and well above it. The 75 must still load, which keeps the
  // check from refusing a full team.
  for (const int players : {75, 76, 80}) {
    TestTeam team = test::MakeTestTeam(6);
    for (int i = 0; i < players; ++i) team.AddPlayer("Player,No" + std::to_string(i), "WR");
    test::WriteTeam(dir.path(), team);
    const Bytes before = ReadWholeFile(test::RosterPath(dir.path(), 6));
    if (players == 75) {
      Load(6);
      EXPECT_EQ(ts.PlayerCounts[1], 75);
      continue;
    }
    try {
      Load(6);
      // Reached only when the load did not throw. The try block is used in place of EXPECT_THROW
      // because the text of the error is checked too: it has to name the file and the number of
      // players found.
      ADD_FAILURE() << players << " players were loaded";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), test::RosterPath(dir.path(), 6).string() + " holds " +
                                           std::to_string(players) + " players; a team has at most 75");
    }
    EXPECT_EQ(ReadWholeFile(test::RosterPath(dir.path(), 6)), before);
  }
}

// A file written over by something else: names of bytes no name holds (control characters,
// bytes Windows-1252 leaves undefined) make the team refused, by the name of the file that
// is wrong, and nothing is written. A junk team record is TEAMS's fault, not the roster's.
TEST_F(TeamFilesTest, AFileWrittenOverIsNamedAsDamaged) {
  const fs::path roster = test::RosterPath(dir.path(), 6);
  const fs::path teams = dir.path() / "TEAMS";
  // The seed is fixed and the standard defines the output of mt19937 exactly, so the same junk
  // bytes come out on every run and a failure can be repeated.
  std::mt19937 random(94);
  auto junk = [&](std::size_t n) {
    Bytes bytes(n);
    for (Byte& b : bytes) b = static_cast<Byte>(random());
    return bytes;
  };
  struct Case {
    const char* what;
    std::function<void(TestTeam&)> team;  // changes to the team before it is written
    std::function<void()> after;          // changes to its files after
    // Only the start is compared, because for random bytes the number of the first player found
    // damaged follows from the noise and is left out of the expected text.
    std::string says;                     // the start of the message
  };
  const std::vector<Case> cases = {
      {"an escape in a name", [](TestTeam& t) { t.players[2].Player.FullName = "Red,\x1B[31mRex"; }, [] {},
       roster.string() + " is damaged: the name of player 3 holds control or undecodable bytes"},
      {"an undefined byte in a short name", [](TestTeam& t) { t.players[1].Player.ShortName = "Lo\x81"; }, [] {},
       roster.string() + " is damaged: the name of player 2 holds control or undecodable bytes"},
      {"3,000 random bytes over the players", [](TestTeam&) {},
       [&] {
         Bytes bytes = ReadWholeFile(roster);
         // At 700 bytes an entry, 3000 bytes cover the first four players and 200 bytes of the
         // fifth. The file keeps its length of 17500, so the damage can only be told from the
         // contents and not from the size.
         const Bytes noise = junk(3000);
         std::copy(noise.begin(), noise.end(), bytes.begin());
         WriteWholeFile(roster, bytes);
       },
       roster.string() + " is damaged: the name of player "},
      {"a junk team record", [](TestTeam&) {},
       [&] { RecordFile(teams, kTeamsRecordLength).writeRaw(6, junk(kTeamsRecordLength)); },
       teams.string() + " is damaged: the record of team 6 holds control or undecodable bytes in its names"},
      {"a team record naming another roster layout",
       [](TestTeam& t) {
         // With the 25 of the small team this makes 65 players, or 45500 bytes. Cut into entries
         // of 300 bytes that would look like more than 150 players, yet the message must blame the
         // layout named in TEAMS and not a roster that is too long.
         for (int i = 0; i < 40; ++i) t.AddPlayer("Player,No" + std::to_string(i), "WR");
       },
       [&] {
         RecordFile file(teams, kTeamsRecordLength);
         TeamRecord r = file.read<TeamRecord>(6);
         // Neither 0, the older layout, nor 2004, the one a save writes. The record is otherwise
         // left as it was, so its names are good and the layout is the only thing to object to.
         r.FormatVersion = 0x1234;
         file.write(6, r);
       },
       teams.string() + " is damaged: the record of team 6 names a roster layout that FB3.6 does not have"},
  };
  for (const Case& c : cases) {
    TestTeam team = SmallTestTeam(6);
    c.team(team);
    test::WriteTeam(dir.path(), team);
    c.after();
    // Taken after the damage is done, because the rule is that a refused load leaves the files as
    // it found them, damaged or not.
    const auto before = Snapshot(6);
    std::string failure;
    try {
      Load(6);
    } catch (const FileError& e) {
      failure = e.what();
    }
    // When the load throws nothing, failure stays empty and cannot start with the expected text,
    // so a damaged file that loads quietly fails here as well.
    EXPECT_TRUE(failure.starts_with(c.says)) << c.what << ": " << failure;
    EXPECT_EQ(Snapshot(6), before) << c.what;
  }
  // Windows-1252 letters are a name's own.
  TestTeam team = SmallTestTeam(6);
  // Byte 0x8A is a letter in Windows-1252 although it lies in the same range from 0x80 to 0x9F as
  // the undefined 0x81 refused above. The check therefore has to know the single undefined bytes
  // and cannot refuse the range.
  team.players[0].Player.FullName = "Mont\xE9,Fran\xE7ois \x8A";
  team.team.CoachName = "Ren\xE9 M\xFCller";
  test::WriteTeam(dir.path(), team);
  Load(6);
  EXPECT_EQ(Player(1).FullName, "Mont\xE9,Fran\xE7ois \x8A");
}

TEST_F(TeamFilesTest, APartialLastEntryCountsWhenMoreThanHalfIsThere) {
  TestTeam team = SmallTestTeam(6);
  team.players[24].Extra.PhotoFile = "rex.gif";
  team.players[24].DepthRanks.WideReceiverRank = 4;
  test::WriteTeam(dir.path(), team);
  Bytes roster = ReadWholeFile(test::RosterPath(dir.path(), 6));
  // 400 of the last 700 bytes are more than half, so entry 25 counts and what is missing reads as
  // empty. The photo "rex.gif" and the rank 4 lay in the part cut off: the photo falls back to the
  // name made from the player's and the rank is 0.
  roster.resize(24 * 700 + 400);  // entry 25 without its extras and ranks
  WriteWholeFile(test::RosterPath(dir.path(), 6), roster);
  Load(6);
  ASSERT_EQ(ts.PlayerCounts[1], 25);
  EXPECT_EQ(Player(25).FullName, "Return,Rex");
  EXPECT_EQ(ts.PlayerExtras(1, 25).PhotoFile, "Return_Rex.JPEG");
  EXPECT_EQ(ts.DepthRanks(1, 25).WideReceiverRank, 0);

  // 350 is exactly half of 700. The comparison is strict, so the entry is dropped and 24 players
  // remain.
  roster.resize(24 * 700 + 350);  // half an entry: not counted
  WriteWholeFile(test::RosterPath(dir.path(), 6), roster);
  Load(6);
  EXPECT_EQ(ts.PlayerCounts[1], 24);
}

TEST_F(TeamFilesTest, AnInvalidCoachProgramIsRebuiltKeepingPasswordFlagAndTeamNumber) {
  TestTeam team = SmallTestTeam(9, "Coachless", 1990);
  // A mark other than kCoachValidMark makes the load throw the program away and build a default
  // one. The values set below are either to survive this, as the password, its flag and the team
  // number do, or to be lost, like the 150 in the spare block.
  team.coach.ValidMark = 55;
  team.coach.Password = "letmein";
  team.coach.PasswordSet = 1;
  team.coach.TeamNumber = 9;
  team.coach.SpareSituationBlock[7] = 150;
  team.coach.OffensePlayWeights[0] = 7;
  test::WriteTeam(dir.path(), team);

  Load(9);
  // A copy and not a reference, because the slot's program is overwritten below to work out the
  // expected one.
  const CoachProgramRecord loaded = ts.CoachPrograms[1];
  EXPECT_EQ(loaded.ValidMark, kCoachValidMark);
  EXPECT_EQ(loaded.Password, "letmein");
  EXPECT_EQ(loaded.PasswordSet, 1);
  EXPECT_EQ(loaded.TeamNumber, 9);
  EXPECT_EQ(loaded.SpareSituationBlock[7], 0);
  EXPECT_EQ(loaded.RunWeakPct, 25);

  // It is exactly the default program of this roster.
  CoachProgramRecord expected = team.coach;
  // The two builders work on the slot and on the roster loaded there, so the damaged program is
  // put back into the slot and built over in place. What they leave untouched, such as the
  // password, then stays in the expected program as well. Only the mark is set by hand.
  ts.CoachPrograms[1] = expected;
  BuildDefaultOffenseProgram(ts, 1);
  BuildDefaultDefenseProgram(ts, 1);
  expected = ts.CoachPrograms[1];
  expected.ValidMark = kCoachValidMark;
  EXPECT_EQ(loaded, expected);
}

TEST_F(TeamFilesTest, AProgramWithTheEditorsHighestValuesIsKept) {
  TestTeam team = SmallTestTeam(9);
  // These are values a coach can reach in the editor, so the load must not take them for damage.
  // The whole record is compared afterwards, which also catches a value that was cut down to a
  // limit instead of refused.
  team.coach.OffensePlayWeights.fill(100);
  team.coach.DefensePlayWeights.fill(100);
  team.coach.DefenseSpecialPlatoons.fill(15);
  team.coach.MotionPct = 77;
  test::WriteTeam(dir.path(), team);
  Load(9);
  EXPECT_EQ(ts.CoachPrograms[1], team.coach);
}

TEST_F(TeamFilesTest, RolesOfTheTeamLoadedBeforeDoNotReachTheNextTeam) {
  test::WriteTeam(dir.path(), SmallTestTeam(2));
  TestTeam other = test::MakeTestTeam(5, "Nopunt");
  // 26 receivers without a role, one more than the team before. Entry 24, the earlier punter, is
  // thus a real player of the new team, and a role left over in the slot would silently make a
  // receiver the punter.
  for (int i = 0; i < 26; ++i) other.AddPlayer("Player,No" + std::to_string(i), "WR");
  test::WriteTeam(dir.path(), other);

  Load(2);
  ASSERT_EQ(ts.Punters[1], 24);
  ASSERT_EQ(ts.OffenseLineupSlots(1, 1, 1), 6);
  Load(5);
  EXPECT_EQ(ts.Punters[1], 0);
  EXPECT_EQ(ts.KickReturners(1, 1), 0);
  // The save copies the slot's roles into the player records, so a leftover role would not only
  // show in the slot but be written into the roster of a team that never had it.
  Save(5);
  for (const PlayerEntry& e : test::ReadRoster(dir.path(), 5)) {
    EXPECT_EQ(e.Player.IsPunter, 0);
    EXPECT_EQ(e.Player.KickReturnerSlot, 0);
    EXPECT_EQ(e.Player.OffenseSlots[1], 0);
  }
}

// The slot keeps the codes of the texts as the load leaves them: renamed by the repairs,
// a leading blank making no code as written, and the entries past a shorter roster still
// those of the texts they hold.
TEST_F(TeamFilesTest, TheLoadKeepsThePositionCodesOfTheRepairedTexts) {
  test::WriteTeam(dir.path(), SmallTestTeam(2));
  TestTeam shorter = test::MakeTestTeam(5, "Short");
  // A position with a leading blank still counts as a receiver in offense, but offenseAsWritten
  // stays 0 for it. "KR-PR" is renamed to "RET" by the load, and the codes have to follow the new
  // text.
  shorter.AddPlayer("Blank,Lead", " WR", "", "KR-PR");
  shorter.AddPlayer("Line,Three", "C-G-T", "CB");
  test::WriteTeam(dir.path(), shorter);

  Load(2);
  EXPECT_TRUE(PositionCodesMatchTexts(ts, 1));
  Load(5);
  ASSERT_EQ(ts.PlayerCounts[1], 2);
  const positions::PlayerCodes& lead = ts.PositionCodes(1, 1);
  EXPECT_EQ(lead.offense, positions::Codes({"WR"}));
  EXPECT_EQ(lead.offenseAsWritten, 0u);
  EXPECT_EQ(lead.defense, positions::kBlank);
  EXPECT_EQ(lead.special, positions::Codes({"RET"}));
  const positions::PlayerCodes& line = ts.PositionCodes(1, 2);
  EXPECT_EQ(line.offense, positions::Codes({"OL"}));
  EXPECT_EQ(line.offenseAsWritten, positions::Codes({"OL"}));
  EXPECT_EQ(line.defense, positions::Codes({"CB"}));
  EXPECT_TRUE(PositionCodesMatchTexts(ts, 1));
  // Past the roster: the codes of the texts the team before left there, or of none.
  int empty = 0;
  for (int p = 3; p <= kMaxPlayers; ++p) {
    const PlayerRecord& r = ts.Players(1, p);
    // Counts the entries that hold no position at all. The two checks after the loop require some
    // of them but not only them, so the comparison has met both entries left by the longer team
    // before and entries that were never filled.
    empty += r.OffensePosition.empty() && r.DefensePosition.empty() && r.SpecialPosition.empty() ? 1 : 0;
    EXPECT_EQ(ts.PositionCodes(1, p), positions::CodesOf(r)) << "entry " << p;
  }
  EXPECT_GT(empty, 0);
  EXPECT_LT(empty, kMaxPlayers - 2);
}

TEST_F(TeamFilesTest, OfTwoPlayersWithOneRoleTheLaterHoldsIt) {
  TestTeam team = SmallTestTeam(2);
  // Player 4 now claims the role that player 24 holds already. The entries are gone through in
  // order and a later one replaces an earlier one, so 24 wins.
  team.players[3].Player.IsPunter = 1;
  test::WriteTeam(dir.path(), team);
  Load(2);
  EXPECT_EQ(ts.Punters[1], 24);
}

TEST_F(TeamFilesTest, AMissingLeagueFolderIsAFileError) {
  state->setup.LeagueFolder = dir.path() / "gone";
  EXPECT_THROW(Load(1), FileError);
  EXPECT_THROW(Save(1), FileError);
  EXPECT_NO_THROW(Save(0));  // team number 0 saves nothing
}

// The two teams of a game are read through team files looked up once, here found under
// names spelled otherwise than the program spells them: each team comes out as a load of
// its own makes it.
TEST_F(TeamFilesTest, TeamsReadThroughTeamFilesFoundOnceAreEachAsLoadedAlone) {
  test::WriteTeam(dir.path(), SmallTestTeam(3));
  TestTeam other = SmallTestTeam(7, "Oldtown", 1995);
  // Only team 7 gets a password. Should the second load be served the record read for team 3, its
  // coach program would differ here.
  other.coach.Password = "other";
  test::WriteTeam(dir.path(), other);
  for (const auto& [name, spelled] : {std::pair{"TEAMS", "teams"}, {"TEAMMISC", "TeamMisc"}, {"COACHES", "coaches"}})
    std::filesystem::rename(dir.path() / name, dir.path() / spelled);

  // The state to compare with: the same folders and rules, but each team loaded by the overload
  // without shared files, which has to find the tables anew.
  auto alone = std::make_unique<ProgramState>();
  alone->setup = state->setup;
  alone->rules.LeagueSeasonGames = state->rules.LeagueSeasonGames;
  LoadTeam(*alone, *alone, 1, 3);
  LoadTeam(*alone, *alone, 2, 7);

  TeamRecordFiles files;
  LoadTeam(*state, *state, 1, 3, files);
  LoadTeam(*state, *state, 2, 7, files);
  ASSERT_TRUE(files.teams && files.misc && files.coaches);
  EXPECT_EQ(files.teams->path().filename(), "teams");
  EXPECT_EQ(files.misc->path().filename(), "TeamMisc");
  EXPECT_EQ(files.coaches->path().filename(), "coaches");

  const SlotState& want = alone->teamSlots;
  for (int slot = 1; slot <= kSlots; ++slot) {
    EXPECT_EQ(ts.SlotTeams[slot], want.SlotTeams[slot]) << slot;
    EXPECT_EQ(ts.TeamMiscs[slot], want.TeamMiscs[slot]) << slot;
    EXPECT_EQ(ts.CoachPrograms[slot], want.CoachPrograms[slot]) << slot;
    ASSERT_EQ(ts.PlayerCounts[slot], want.PlayerCounts[slot]) << slot;
    for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) EXPECT_EQ(ts.Players(slot, p), want.Players(slot, p)) << slot;
  }
  // Guards the comparisons above: had both states read one team twice, they would agree with each
  // other and the loop would pass.
  EXPECT_NE(ts.SlotTeams[1].City, ts.SlotTeams[2].City);
  EXPECT_EQ(ts.CoachPrograms[2].Password, "other");
}

TEST_F(TeamFilesTest, TeamFilesKeptOpenAcrossLoadsSeeEveryChangeMadeHereBetweenThem) {
  // The team files stay open from one load to the next; after each change made between two
  // loads, the next load must read the files as they are now.
  test::WriteTeam(dir.path(), SmallTestTeam(3));
  test::WriteTeam(dir.path(), SmallTestTeam(7, "Oldtown", 1995));
  const fs::path teams = dir.path() / "TEAMS";
  const fs::path coaches = dir.path() / "COACHES";
  // The files with team 7 renamed and its coach given another program.
  auto changedFiles = [&](const char* city, int motion) {
    TeamRecord team = RecordFile(teams, kTeamsRecordLength).read<TeamRecord>(7);
    team.City = city;
    Bytes data = ReadWholeFile(teams);
    const Bytes record = EncodeRecord(team, kTeamsRecordLength);
    std::copy(record.begin(), record.end(), data.begin() + 6 * kTeamsRecordLength);
    CoachProgramRecord program = RecordFile(coaches, kCoachesRecordLength).read<CoachProgramRecord>(7);
    program.MotionPct = motion;
    Bytes programs = ReadWholeFile(coaches);
    const Bytes programRecord = EncodeRecord(program, kCoachesRecordLength);
    std::copy(programRecord.begin(), programRecord.end(), programs.begin() + 6 * kCoachesRecordLength);
    return std::pair{data, programs};
  };
  // Kept outside the steps because a transaction opened in one must still be open in the next:
  // "staged" leaves it open, and "the staging dropped" ends it without a commit, so that the files
  // read as "Newtown" and 21 again.
  std::optional<FileTransaction> open;
  auto write = [&](const std::pair<Bytes, Bytes>& files) {
    WriteWholeFile(teams, files.first);
    WriteWholeFile(coaches, files.second);
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* city;  // what team 7 reads as afterwards
    int motion;
  };
  const std::vector<Step> steps = {
      {"replaced", [&] { write(changedFiles("Newtown", 21)); }, "Newtown", 21},
      {"staged", [&] { open.emplace(); write(changedFiles("Stagetown", 22)); }, "Stagetown", 22},
      {"the staging dropped", [&] { open.reset(); }, "Newtown", 21},
      {"a record written in place", [&] {
         // Only the coach program is used from the pair, as the city is already "Newtown". One
         // record is written into the existing file, which is not replaced and keeps its length,
         // so neither of these can tell the next load of the change.
         const Bytes programs = changedFiles("Newtown", 23).second;
         RecordFile(coaches, kCoachesRecordLength)
             .writeRaw(7, std::span<const Byte>(programs).subspan(6 * kCoachesRecordLength, kCoachesRecordLength));
       }, "Newtown", 23},
  };
  for (const Step& step : steps) {
    TeamRecordFiles files;
    LoadTeam(*state, *state, 1, 3, files);
    // The change falls between two loads that share the same files object. The first load has
    // opened the tables for team 3, and the second must not answer for team 7 with anything read
    // before the change.
    step.change();
    LoadTeam(*state, *state, 2, 7, files);
    EXPECT_EQ(TrimRight(ts.SlotTeams[2].City), step.city) << step.what;
    EXPECT_EQ(ts.CoachPrograms[2].MotionPct, step.motion) << step.what;
  }
}

TEST_F(TeamFilesTest, TeamsSavedThroughTablesFoundOnceAreEachAsSavedAlone) {
  test::WriteTeam(dir.path(), SmallTestTeam(3));
  test::WriteTeam(dir.path(), SmallTestTeam(7, "Oldtown", 1995));
  // The tables spelled otherwise than the program names them: a table found once must be
  // the one the folder holds, for the second team as for the first.
  for (const auto& [name, spelled] : {std::pair{"TEAMS", "teams"}, {"TEAMMISC", "TeamMisc"}, {"COACHES", "coaches"}})
    std::filesystem::rename(dir.path() / name, dir.path() / spelled);
  Load(3, 1);
  Load(7, 2);
  // The changes are spread over both teams and over all three tables and the rosters, so a table
  // found once but written for the wrong team or left out shows as a difference.
  ts.CoachPrograms[1].MotionPct = 11;
  ts.CoachPrograms[2].MotionPct = 22;
  ts.SlotTeams[1].City = "Newtown";
  ts.TeamMiscs[2].LogoFile = "NEW.BMP";
  Player(2, 1).FullName = "Changed,Carl";
  Player(3, 2).InjuryGames = 4;

  // Each team saved alone, into a copy of the folder.
  test::TempFolder aloneDir;
  // The copy is made after the changes to the slots but before either save, so both folders start
  // from the same bytes. The same slots are then saved twice, first into the copy one by one and
  // then into the original through the shared tables.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    std::filesystem::copy_file(entry.path(), aloneDir.path() / entry.path().filename());
  state->setup.LeagueFolder = aloneDir.path();
  Save(3, 1);
  Save(7, 2);

  state->setup.LeagueFolder = dir.path();
  FolderCheck leagueFolder;
  TeamSaveFiles files(leagueFolder);
  SaveTeam(*state, *state, 1, 3, files);
  SaveTeam(*state, *state, 2, 7, files);
  EXPECT_EQ(files.Of(*state, TeamSaveFiles::Table::Teams).path().filename(), "teams");
  EXPECT_EQ(files.Of(*state, TeamSaveFiles::Table::TeamMiscs).path().filename(), "TeamMisc");
  EXPECT_EQ(files.Of(*state, TeamSaveFiles::Table::Coaches).path().filename(), "coaches");

  std::map<std::string, Bytes> together, alone;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    together[entry.path().filename().string()] = ReadWholeFile(entry.path());
  for (const auto& entry : std::filesystem::directory_iterator(aloneDir.path()))
    alone[entry.path().filename().string()] = ReadWholeFile(entry.path());
  EXPECT_EQ(together, alone);
  // No table may appear under the program's own spelling. On a file system that tells upper from
  // lower case, a save that did not find "teams" would create a second file "TEAMS" beside it.
  EXPECT_EQ(together.count("TEAMS") + together.count("TEAMMISC") + together.count("COACHES"), 0u);
}

TEST_F(TeamFilesTest, AnEmptyLeagueGivesAUsableEmptyTeam) {
  // The folder exists but holds no file, which is not an error: the slot gets no players, the
  // repaired defaults and a valid coach program. A folder that does not exist is a FileError
  // instead, as tested above.
  Load(12);
  EXPECT_EQ(ts.PlayerCounts[1], 0);
  EXPECT_EQ(ts.SlotTeams[1].TeamKind, TeamType::Pro);
  EXPECT_EQ(ts.SlotTeams[1].PenaltyRating, 3);
  EXPECT_EQ(ts.SlotTeams[1].ScheduleStrength, 5);
  EXPECT_EQ(ts.CoachPrograms[1].ValidMark, kCoachValidMark);
  EXPECT_EQ(ts.SeasonGames[1], 16);
}

struct SeasonLengthCase {
  int baseYear;
  const char* kind;
  int seasonGames;
};

TEST_F(TeamFilesTest, SeasonLengthsByEraAndKind) {
  const SeasonLengthCase cases[] = {
      {1985, "C", 12}, {1935, "P", 16}, {1950, "C", 10}, {1950, "P", 12}, {1970, "P", 14}, {2004, "D", 16},
  };
  for (const auto& c : cases) {
    TestTeam team = test::MakeTestTeam(3, "Era", c.baseYear);
    team.team.TeamKind = ParseTeamType(c.kind);
    team.AddPlayer("Only,One", "QB");
    test::WriteTeam(dir.path(), team);
    Load(3);
    EXPECT_EQ(ts.SeasonGames[1], c.seasonGames) << c.baseYear << c.kind;
  }
}

TEST_F(TeamFilesTest, SeasonRatioAndTheShortestLeagueSeason) {
  TestTeam team = SmallTestTeam(3);
  team.team.Wins = 10;
  team.team.Losses = 5;
  team.team.Ties = 1;
  test::WriteTeam(dir.path(), team);
  Load(3);
  // The games played are wins, losses and ties together: 10 + 5 + 1 = 16. Leaving out the ties
  // would give 15.
  EXPECT_EQ(ts.SlotGamesPlayed[1], 16);
  EXPECT_DOUBLE_EQ(ts.SeasonLengthRatios[1], 18.0 / 16);

  // The load raises a league season that is too short, here from 8 to 10. It changes the rules of
  // the program state and not just the slot, so the new length stays in force after this load.
  state->rules.LeagueSeasonGames = 8;
  Load(3);
  EXPECT_EQ(state->rules.LeagueSeasonGames, 10);
}

TEST_F(TeamFilesTest, UsageLevelsExistOnlyDuringALeagueGame) {
  TestTeam team = SmallTestTeam(3);
  // 300 attempts against 200 are 150 %, past all three levels of 110, 120 and 140 %, which gives
  // the penalty 3. The quarterback with 200 of 400 is at 50 % and gets none.
  team.players[1].SeasonLine.RushAttempts = 300;  // real season 200: 150 %
  team.players[0].SeasonLine.PassAttempts = 200;  // half his real season
  test::WriteTeam(dir.path(), team);
  state->rules.SeasonUsagePenaltiesRule = true;
  // A level is kept in steps of 5 % above the full season: 2 stands for 100 + 2 * 5 = 110 %, 4 for
  // 120 % and 8 for 140 %.
  state->rules.LeagueRules.SeasonUsageLevels[1] = 2;  // 110 %
  state->rules.LeagueRules.SeasonUsageLevels[2] = 4;  // 120 %
  state->rules.LeagueRules.SeasonUsageLevels[3] = 8;  // 140 %

  Load(3);
  EXPECT_EQ(ts.RushingUsagePenalties(1, 2), 0);
  EXPECT_EQ(ts.RestedPlayers(1, 2), 0);

  state->switches.GameInProgress = true;
  state->switches.GameType = GameKind::League;
  // The usage is worked out by the load, so after the switches change the team has to be loaded
  // again before the levels can be seen. The load for an exhibition must likewise set them back to
  // 0.
  Load(3);
  EXPECT_EQ(ts.RushingUsagePenalties(1, 2), 3);
  EXPECT_EQ(ts.RestedPlayers(1, 2), 1);
  EXPECT_EQ(ts.PassingUsagePenalties(1, 1), 0);
  EXPECT_EQ(ts.RealGamesByPlayer(1, 2), 16);

  state->switches.GameType = GameKind::Exhibition;
  Load(3);
  EXPECT_EQ(ts.RushingUsagePenalties(1, 2), 0);
}

TEST_F(TeamFilesTest, AnOverusedQuarterbackOfAComputerCoachLeavesTheLineupsOnReload) {
  TestTeam team = SmallTestTeam(3);
  // Twice the 400 attempts of his real season, past the highest level of 140 %.
  team.players[0].SeasonLine.PassAttempts = 800;
  test::WriteTeam(dir.path(), team);
  state->rules.SeasonUsagePenaltiesRule = true;
  state->rules.LeagueRules.SeasonUsageLevels[1] = 2;
  state->rules.LeagueRules.SeasonUsageLevels[2] = 4;
  state->rules.LeagueRules.SeasonUsageLevels[3] = 8;
  state->situation.CoachTypes[1] = CoachKind::Computer;
  Load(3);
  // The lineups are built while no game is in progress, when the overuse does not count, so he is
  // still placed. That leaves the reload something to take away, and the ASSERT below makes sure
  // of it.
  BuildLineups(*state, 1);
  ASSERT_EQ(ts.OffenseLineups(1, 6, 1), 1);

  state->switches.GameInProgress = true;
  state->switches.GameType = GameKind::League;
  Load(3);
  for (int f = 1; f <= 7; ++f) {
    // The two tables are each other's inverse: one gives the player at a position, the other the
    // position of a player. He has to go from both, in all seven lineups, or one table would still
    // name him.
    EXPECT_EQ(ts.OffenseLineups(f, 6, 1), 0) << f;
    EXPECT_EQ(ts.OffenseLineupSlots(f, 1, 1), 0) << f;
  }
}

TEST_F(TeamFilesTest, AnInjuredPlayerKeepsOutOfALeagueGameButNotAnExhibition) {
  TestTeam team = SmallTestTeam(3);
  team.players[23].Player.InjuryGames = 2;  // the punter
  test::WriteTeam(dir.path(), team);
  state->switches.GameInProgress = true;
  state->switches.GameType = GameKind::League;
  ts.Punters[1] = 0;
  Load(3);
  EXPECT_EQ(ts.Punters[1], 0);

  state->switches.GameType = GameKind::Exhibition;
  Load(3);
  // For an exhibition the load clears the injury in the slot, and with it the player gets his role
  // back. In the league game before, the punter's place stayed empty although his record still
  // names him as punter.
  EXPECT_EQ(Player(24).InjuryGames, 0);
  EXPECT_EQ(ts.Punters[1], 24);
}

TEST_F(TeamFilesTest, InjuriesHealOneGamePerLeagueGameSave) {
  TestTeam team = SmallTestTeam(3);
  test::WriteTeam(dir.path(), team);
  Load(3);
  struct Case {
    bool inGame;
    const char* type;
    bool halted;
    int expected;
  };
  for (const Case c : {Case{true, "L", false, 2}, Case{true, "L", true, 3}, Case{true, "E", false, 3}}) {
    // Set anew for each case, so that a case starts from 3 games whatever the save before it left
    // in the slot.
    Player(5).InjuryGames = 3;
    state->switches.GameInProgress = c.inGame;
    state->switches.GameType = ParseGameKind(c.type);
    state->switches.SavingHaltedGame = c.halted;
    Save(3);
    // Only the save of a finished league game takes a game off, from 3 to 2. A halted game will be
    // saved again later, and healing there would count the same game twice; an exhibition heals
    // nobody.
    EXPECT_EQ(test::ReadRoster(dir.path(), 3)[4].Player.InjuryGames, c.expected) << c.type << c.halted;
    if (!c.halted && std::string(c.type) == "L") {
      EXPECT_EQ(ts.PlayerStats(StatKind::Game, 1, 5).InjuryGamesOut, 2);
    }
  }
}

TEST_F(TeamFilesTest, LineupChangesDuringAGameAreNotSaved) {
  test::WriteTeam(dir.path(), SmallTestTeam(3));
  Load(3);
  // The arguments are lineup, slot and player, so this moves player 2, who is roster[1] in the
  // file. The save during the game writes his old 1 but leaves the 9 in the slot, and the save
  // after the game then writes it.
  ts.OffenseLineupSlots(1, 1, 2) = 9;
  state->switches.GameInProgress = true;
  state->switches.GameType = GameKind::League;
  Save(3);
  EXPECT_EQ(test::ReadRoster(dir.path(), 3)[1].Player.OffenseSlots[1], 1);
  state->switches.GameInProgress = false;
  Save(3);
  EXPECT_EQ(test::ReadRoster(dir.path(), 3)[1].Player.OffenseSlots[1], 9);
}

TEST_F(TeamFilesTest, APlayoffGameWithoutSeasonStatisticsWritesOnlyCoachAndRoster) {
  test::WriteTeam(dir.path(), SmallTestTeam(3));
  const auto before = Snapshot(3);
  Load(3);
  // Each of the four files gets a change, so an unchanged file below means that the save left it
  // out and not that there was nothing to write.
  ts.SlotTeams[1].Wins = 9;
  ts.TeamMiscs[1].HomeWins = 4;
  ts.CoachPrograms[1].MotionPct = 44;
  Player(1).Age = 30;
  state->switches.PlayoffGame = true;
  // Without season statistics the team's record and extras must not take in the playoff game, so
  // the 9 wins stay in the slot. With the mark at 1 the same slot is saved again and they reach
  // TEAMS.
  state->league.PlayoffBracket.KeepSeasonStats = 0;
  Save(3);
  auto after = Snapshot(3);
  EXPECT_EQ(after["TEAMS"], before.at("TEAMS"));
  EXPECT_EQ(after["TEAMMISC"], before.at("TEAMMISC"));
  EXPECT_NE(after["COACHES"], before.at("COACHES"));
  EXPECT_NE(after["roster"], before.at("roster"));

  state->league.PlayoffBracket.KeepSeasonStats = 1;
  Save(3);
  EXPECT_EQ(RecordFile(dir.path() / "TEAMS", kTeamsRecordLength).read<TeamRecord>(3).Wins, 9);
}

TEST_F(TeamFilesTest, ASaveStagesARecordOnlyWhereItsBytesChange) {
  TestTeam team = SmallTestTeam(3);
  // Needed for the first check: a clear password would be hashed by the save, and COACHES would be
  // staged although nobody changed the program.
  SetTeamPassword(team.coach, "open sesame");
  test::WriteTeam(dir.path(), team);
  const std::string roster = test::RosterPath(dir.path(), 3).filename().string();
  Load(3);
  // Saves inside a transaction and returns the names of the files waiting to be replaced, sorted
  // so that the order of staging does not matter. It commits at the end, so the next call compares
  // with what this one wrote.
  auto staged = [&] {
    FileTransaction saving;
    Save(3);
    std::vector<std::string> names;
    for (const fs::path& p : saving.stagedFiles()) names.push_back(p.filename().string());
    std::sort(names.begin(), names.end());
    saving.Commit();
    return names;
  };
  // A settled team: its records are what the files hold; the roster is written whole.
  EXPECT_EQ(staged(), std::vector<std::string>{roster});
  ts.CoachPrograms[1].MotionPct = 44;
  EXPECT_EQ(staged(), (std::vector<std::string>{"COACHES", roster}));
  EXPECT_EQ(RecordFile(dir.path() / "COACHES", kCoachesRecordLength).read<CoachProgramRecord>(3).MotionPct, 44);
  // A file that ends before the record is given it, though the bytes there were the same.
  fs::resize_file(dir.path() / "COACHES", 2 * kCoachesRecordLength);
  EXPECT_EQ(staged(), (std::vector<std::string>{"COACHES", roster}));
  EXPECT_EQ(FileLength(dir.path() / "COACHES"), 3 * kCoachesRecordLength);
  EXPECT_EQ(RecordFile(dir.path() / "COACHES", kCoachesRecordLength).read<CoachProgramRecord>(3).MotionPct, 44);
}

// Waits until the file's last change lies further back than its clock's grain, so that what
// a load reads of it may be kept.
void WaitUntilCoachesSettled(const fs::path& file) {
  // Waits at most 60 times 50 milliseconds, about three seconds. The ASSERT after it ends only
  // this function and not the calling test, which goes on to its own checks with the failure
  // recorded.
  for (int tries = 0; tries < 60 && !DiskIdentityOf(file).settled; ++tries) ::usleep(50'000);
  ASSERT_TRUE(DiskIdentityOf(file).settled) << file;
}

TEST_F(TeamFilesTest, ASaveSeesEveryChangeOfTheCoachProgramsSinceTheLoad) {
  // The save compares the slot's program with what the load read of COACHES while the file
  // is as the load found it. After each change of the record behind the slot's back, the
  // save must write the slot's program over it, as when it reads the file.
  test::WriteTeam(dir.path(), SmallTestTeam(3));
  const fs::path coaches = dir.path() / "COACHES";
  const Bytes original = ReadWholeFile(coaches);
  ASSERT_GE(original.size(), 3 * kCoachesRecordLength);
  // The bytes of record 3, which start after two others. This is what the load puts into the slot
  // and so what the file must hold again after the save, whatever was done to it between the two.
  const Bytes slotRecord(original.begin() + 2 * kCoachesRecordLength, original.begin() + 3 * kCoachesRecordLength);
  // The file with record 3 holding another program.
  auto changed = [&](int motion) {
    Bytes data = original;
    CoachProgramRecord other = RecordAt<CoachProgramRecord>(original, kCoachesRecordLength, 3);
    other.MotionPct = motion;
    const Bytes record = EncodeRecord(other, kCoachesRecordLength);
    std::copy(record.begin(), record.end(), data.begin() + 2 * kCoachesRecordLength);
    return data;
  };
  // Goes round the program's own file functions, so nothing inside the program hears of the
  // change. The stream is a temporary and closes at the end of its statement, so the data is
  // written out before the rename puts the new file in the old one's place.
  auto byAnotherProgram = [&](const Bytes& data) {
    const fs::path aside = dir.path() / "coaches.new";
    std::ofstream(aside, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
    fs::rename(aside, coaches);
  };
  // Opened for reading and writing together, which keeps the stream from emptying the file first.
  // The file stays the same one with the same length, so only its time of change and its contents
  // differ.
  auto inPlace = [&](const Bytes& data) {
    std::fstream(coaches, std::ios::binary | std::ios::in | std::ios::out)
        .write(reinterpret_cast<const char*>(data.data()), data.size());
  };
  std::optional<FileTransaction> open;
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Step> steps = {
      {"unchanged", [] {}},
      {"written by this program", [&] { WriteWholeFile(coaches, changed(11)); }},
      {"its record written by this program", [&] {
         const Bytes data = changed(12);
         RecordFile(coaches, kCoachesRecordLength)
             .writeRaw(3, std::span<const Byte>(data).subspan(2 * kCoachesRecordLength, kCoachesRecordLength));
       }},
      {"staged", [&] { open.emplace(); WriteWholeFile(coaches, changed(13)); }},
      {"replaced by another program", [&] { byAnotherProgram(changed(14)); }},
      {"rewritten where it lies by another program", [&] { inPlace(changed(15)); }},
      {"cut before the record", [&] { fs::resize_file(coaches, 2 * kCoachesRecordLength); }},
  };
  for (const Step& step : steps) {
    // Ends the transaction of the step before. While one is open the program's own reads and
    // writes go through its staging, and the restored original would not be a fresh start.
    open.reset();
    byAnotherProgram(original);
    WaitUntilCoachesSettled(coaches);
    Load(3);
    // Makes sure that the load has really kept what it read of COACHES. Otherwise the save would
    // read the file in any case, and the steps would pass without testing the comparison.
    ASSERT_NE(ts.LoadedCoachPrograms[1].StillHeld(coaches, 3), nullptr) << step.what;
    step.change();
    Save(3);
    // In the "staged" step both the foreign program and the save's answer to it lie in the
    // transaction, and the file itself shows them only after the commit.
    if (open) open->Commit();
    const Bytes after = ReadWholeFile(coaches);
    ASSERT_GE(after.size(), 3 * kCoachesRecordLength) << step.what;
    EXPECT_TRUE(std::equal(slotRecord.begin(), slotRecord.end(), after.begin() + 2 * kCoachesRecordLength)) << step.what;
  }
}

TEST_F(TeamFilesTest, OldColourIndexesAreSavedDistinct) {
  test::WriteTeam(dir.path(), SmallTestTeam(3));
  Load(3);
  struct Case {
    Byte home, road, savedHome, savedRoad;
  };
  // Equal indexes are saved as 0 and 15, even when both are 15. The 20 is past the last index and
  // becomes 0 while the road's 3 is kept, and a road index of 0 becomes 15 beside the home's 5.
  for (const Case c : {Case{7, 7, 0, 15}, Case{20, 3, 0, 3}, Case{5, 0, 5, 15}, Case{15, 15, 0, 15}}) {
    ts.SlotTeams[1].OldHomeColor = c.home;
    ts.SlotTeams[1].OldRoadColor = c.road;
    Save(3);
    const auto t = RecordFile(dir.path() / "TEAMS", kTeamsRecordLength).read<TeamRecord>(3);
    EXPECT_EQ(t.OldHomeColor, c.savedHome) << int(c.home) << "/" << int(c.road);
    EXPECT_EQ(t.OldRoadColor, c.savedRoad) << int(c.home) << "/" << int(c.road);
  }
}

TEST_F(TeamFilesTest, APlayerOfAnotherTeamIsSavedAsAnEmptyTeamByte) {
  test::WriteTeam(dir.path(), SmallTestTeam(3));
  Load(3);
  Player(2).TeamNumber = 255;
  // Only some status values last beyond a save: 42 is written as 0 while 99 stays. Neither this
  // nor the foreign team number removes a player, so the roster still has 25 entries.
  Player(3).Status = 42;
  Player(4).Status = 99;
  Save(3);
  const auto roster = test::ReadRoster(dir.path(), 3);
  EXPECT_EQ(roster[1].Player.TeamNumber, 0);
  EXPECT_EQ(roster[2].Player.Status, 0);
  EXPECT_EQ(roster[3].Player.Status, 99);
  EXPECT_EQ(roster.size(), 25u);
}

TEST_F(TeamFilesTest, ASaveUnderAnotherNumberCopiesTheTeam) {
  test::WriteTeam(dir.path(), SmallTestTeam(3));
  Load(3);
  // A player record carries a team number of its own, so copying a team to number 8 means changing
  // it in every player before the save; saving under another number is not enough.
  for (int p = 1; p <= ts.PlayerCounts[1]; ++p) Player(p).TeamNumber = 8;
  Save(8);
  Load(8);
  EXPECT_EQ(ts.PlayerCounts[1], 25);
  EXPECT_EQ(Player(1).FullName, "Quarters,Quinn");
  EXPECT_EQ(ts.SlotTeams[1].City, "Testville");
}

TEST_F(TeamFilesTest, AnUnwritableRosterLeavesTheOldOneWhole) {
  test::WriteTeam(dir.path(), SmallTestTeam(3));
  const Bytes before = ReadWholeFile(test::RosterPath(dir.path(), 3));
  const Bytes teamsBefore = ReadWholeFile(dir.path() / "TEAMS");
  Load(3);
  Player(1).FullName = "Changed,Carl";
  ts.SlotTeams[1].Wins = 9;
  // The team saved as one unit, with its team file unwritable (a folder in its place once
  // the save has read it): the roster is not replaced either.
  FileTransaction unit;
  // With the transaction open this save only stages its files, and nothing in the folder has
  // changed yet. The folder put in the place of TEAMS makes the commit fail, and the roster must
  // then still have its old bytes, or the league would hold a new roster beside an old team
  // record.
  Save(3);
  fs::remove(dir.path() / "TEAMS");
  fs::create_directory(dir.path() / "TEAMS");
  EXPECT_THROW(unit.Commit(), FileError);
  EXPECT_EQ(ReadWholeFile(test::RosterPath(dir.path(), 3)), before);
  fs::remove(dir.path() / "TEAMS");
  EXPECT_FALSE(teamsBefore.empty());
}

}  // namespace
}  // namespace tolvane
