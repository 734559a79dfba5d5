// The team menu and the team editor on a small league written here: the nine lists of the
// two pages, the commands' refusals, erasing a team (the directory alone changes), moving a
// team to another number (records, roster, directory and schedule), the league and
// division names; the editor's boxes and what its save stores, a new team that takes
// nothing of the team loaded before, and the pictures it shows or refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/rules.hpp"
#include "core/data/season_files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/teams/team_editor.hpp"
#include "core/teams/team_menu.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

// Every file of a folder with its bytes.
std::map<std::string, Bytes> FolderFiles(const fs::path& folder) {
  // Keyed by file name, two snapshots compare equal whatever order the directory iterator returns
  // the files in. Subfolders are left out.
  std::map<std::string, Bytes> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadWholeFile(e.path());
  return files;
}

// Teams 1 "Alpha" and 2 "Beta" without players, team 3 "Smallton" of 25 players with an
// empty and a released entry after them, three stadiums, and a schedule of three games:
// 3 at 1, 2 at 3, 1 at 2.
struct TeamMenuTest : ::testing::Test {
  // Members are built in declaration order, and that order matters here: s binds to what state
  // points to, and league takes its path from dir. The temporary folder is declared first, so it
  // is also destroyed last.
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  ProgramState& s = *state;
  fs::path league = dir.path() / "League";

  TeamMenuTest() {
    s.setup.ProgramFolder = dir.path();
    s.setup.LeagueFolder = league;
    s.setup.LogoFolder = dir.path() / "TeamLogos";
    fs::create_directories(league);
    fs::create_directories(s.setup.LogoFolder);
    // A whole directory first: the loader blanks the first 48 names of a short one.
    WriteWholeFile(league / "CITY", std::string(kCityRecordLength * kMaxTeams, ' '));
    test::WriteTeam(league, test::MakeTestTeam(1, "Alpha"));
    test::WriteCity(league, 1, "Alpha");
    test::WriteTeam(league, test::MakeTestTeam(2, "Beta"));
    test::WriteCity(league, 2, "Beta");
    test::TestTeam third = test::SmallTestTeam(3, "Smallton", 1985);
    // These two become entries 26 and 27 of the roster file, behind the 25 real players. Number 0
    // marks the empty one and 255 the released one, so a move can be checked on entries that
    // belong to no team.
    third.AddPlayer("Empty,Ed", "WR").Player.TeamNumber = 0;
    third.AddPlayer("Gone,Gil", "WR").Player.TeamNumber = 255;
    test::WriteTeam(league, third);
    test::WriteCity(league, 3, "Smallton");
    // The names are read from CITY only after all three have been written, so the directory in
    // memory and the one on disk start out the same.
    LoadCities(s);
    for (const char* name : {"Neutral Park", "Alpha Field", "Beta Bowl"}) {
      ParkRecord park;
      park.StadiumName = name;
      park.Location = "Anycity";
      s.league.Stadiums.push_back(park);
    }
    // The count is held apart from the list, so adding three stadiums does not set it. The same
    // goes for ScheduleCount below.
    s.league.StadiumCount = 3;
    List1<ScheduleGameRecord> games;
    // The second argument is the visiting team and the third the home team, so this is team 3
    // playing at team 1.
    games.push_back(test::ScheduledGame(1, 3, 1));
    games.push_back(test::ScheduledGame(2, 2, 3));
    games.push_back(test::ScheduledGame(3, 1, 2));
    s.league.Schedule = games;
    s.league.ScheduleCount = 3;
    SaveSchedule(s);
  }
  template <class R>
  R Record(const char* file, std::size_t length, int n) {
    // Opens the file anew for each read, so a check made through these helpers sees what was
    // stored on disk and not what is still in memory.
    return RecordFile(s.LeagueFile(file), length).read<R>(n);
  }
  TeamRecord Team(int n) { return Record<TeamRecord>("TEAMS", kTeamsRecordLength, n); }
  TeamMiscRecord Misc(int n) { return Record<TeamMiscRecord>("TEAMMISC", kTeamMiscRecordLength, n); }
  CoachProgramRecord Coach(int n) { return Record<CoachProgramRecord>("COACHES", kCoachesRecordLength, n); }
  // Trimming turns a record of blanks into an empty string, which is how an erased or unused
  // number reads in the checks.
  std::string City(int n) { return TrimRight(Record<CityRecord>("CITY", kCityRecordLength, n).Name); }
};

TEST(TeamMenuLists, NineListsOnTwoPagesHoldEveryNumberOnceUnderItsDivision) {
  std::map<int, int> listed;  // team number -> times listed
  for (int page = 0; page <= 1; ++page)
    for (int list = 1; list <= kTeamMenuLists; ++list) {
      const int division = DivisionOfList(page, list);
      // Page 0 has six lists of 8 and three of 12, which is 48 + 36 = 84 numbers. Page 1 has nine
      // lists of 12, which is 108.
      const int rows = page == 0 && list <= 6 ? 8 : 12;
      EXPECT_EQ(SlotsOfDivision(division), rows) << page << "/" << list;
      for (int row = 0; row < rows; ++row) {
        const int team = TeamOfListRow(page, list, row);
        EXPECT_EQ(DivisionOfTeam(team), division) << team;
        // On page 1 the numbers run straight through the lists: list 1 row 0 is 85, and list 9 row
        // 11 is 11 + 96 + 85 = 192.
        if (page == 1) { EXPECT_EQ(team, row + 12 * (list - 1) + 85); }
        ++listed[team];
      }
      // Rows count from 0, so a row equal to the list's length is already past its end. That row
      // and -1 both give 0, meaning no team.
      EXPECT_EQ(TeamOfListRow(page, list, rows), 0);
      EXPECT_EQ(TeamOfListRow(page, list, -1), 0);
    }
  // The 84 and 108 rows add up to 192. A number listed twice would leave the map smaller and show
  // a count of 2 in the loop below.
  EXPECT_EQ(listed.size(), 192u);
  for (const auto& [team, times] : listed) EXPECT_EQ(times, 1) << team;
  // The first six lists of page 0 do not follow number order: list 4 starts at 9 while list 2
  // starts at 17.
  EXPECT_EQ(TeamOfListRow(0, 4, 0), 9);   // under division 4
  EXPECT_EQ(TeamOfListRow(0, 2, 0), 17);  // under division 2
  // The last row of page 0 is 84, directly before the 85 that opens page 1.
  EXPECT_EQ(TeamOfListRow(0, 9, 11), 84);
}

TEST_F(TeamMenuTest, EveryCommandRefusesWithItsOwnMessage) {
  using C = TeamMenuCommand;
  struct Case {
    C command;
    int team;  // 0 none, 3 a team, 4 a free number, 193 past the directory
    const char* text;  // nullptr: not refused
    const char* title;
  };
  // Create and Import need a free number, so they refuse 3 and accept 4; the other commands do the
  // reverse. Where 193 is tried, it gets the same answer as no selection at all. Erase has one
  // message for none, free and out of range alike, while Modify tells a free number from no
  // selection.
  const Case cases[] = {
      {C::ViewRoster, 0, "You must select a team.", "Invalid choice!"},
      {C::ViewRoster, 4, "You Must Select A Team To Work With!", "Teams Menu"},
      {C::ViewRoster, 3, nullptr, nullptr},
      {C::OpenRoster, 4, "You Must Select A Team To Work With!", "Teams Menu"},
      {C::OpenRoster, 3, nullptr, nullptr},
      {C::Modify, 0, "You must select a team to modify.", "Invalid choice!"},
      {C::Modify, 4, "No Team Exists Here!", "Modify Team"},
      {C::Modify, 193, "You must select a team to modify.", "Invalid choice!"},
      {C::Modify, 3, nullptr, nullptr},
      {C::Create, 0, "You must select a blank location for a team.", "Invalid choice!"},
      {C::Create, 3, "There is already a team here!", "Create Team"},
      {C::Create, 4, nullptr, nullptr},
      {C::Erase, 0, "There is not a team here", "Erase Team"},
      {C::Erase, 4, "There is not a team here", "Erase Team"},
      {C::Erase, 193, "There is not a team here", "Erase Team"},
      {C::Erase, 3, nullptr, nullptr},
      {C::Relocate, 0, "You must select a team.", "Invalid choice!"},
      {C::Relocate, 4, "There is not a team here!", "Relocate Team"},
      {C::Relocate, 3, nullptr, nullptr},
      {C::Import, 0, "You must select a location for an imported team!", "Import Team"},
      {C::Import, 3, "There is already a team here!", "Import Team"},
      {C::Import, 193, "You must select a location for an imported team!", "Import Team"},
      {C::Import, 4, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const auto refusal = RefuseTeamMenuCommand(s, c.command, c.team);
    const std::string where = std::to_string(static_cast<int>(c.command)) + " on " + std::to_string(c.team);
    if (c.text == nullptr) {
      EXPECT_FALSE(refusal) << where;
      continue;
    }
    // This has to be an assertion that ends the test, because the next lines dereference the
    // refusal.
    ASSERT_TRUE(refusal) << where;
    EXPECT_EQ(refusal->text, c.text) << where;
    EXPECT_EQ(refusal->title, c.title) << where;
  }
}

TEST_F(TeamMenuTest, ErasingChangesTheDirectoryAlone) {
  EXPECT_EQ(FirstEraseQuestion("Smallton"), "Erase Smallton!");
  EXPECT_EQ(SecondEraseQuestion("Smallton"), "Are you sure...erase Smallton?");
  const auto before = FolderFiles(league);
  ASSERT_TRUE(EraseTeam(s, 3));
  const auto after = FolderFiles(league);
  // With equal sizes and each old name looked up through at, which throws for a missing one, no
  // file can have been added or removed unnoticed.
  ASSERT_EQ(before.size(), after.size());
  for (const auto& [name, bytes] : before)
    if (name != "CITY") { EXPECT_EQ(after.at(name), bytes) << name; }
  EXPECT_NE(after.at("CITY"), before.at("CITY"));
  EXPECT_EQ(City(3), "");
  EXPECT_EQ(City(1), "Alpha");
  // The name has to go from memory as well as from the file.
  EXPECT_TRUE(s.league.TeamCities[3].empty());
  // Team 3's records and roster are still on disk, yet Create accepts the number at once. What
  // makes a number free is its missing directory name.
  EXPECT_FALSE(RefuseTeamMenuCommand(s, TeamMenuCommand::Create, 3));
}

TEST_F(TeamMenuTest, ARelocatedTeamTakesItsRecordsRosterNameAndGamesToTheNewNumber) {
  const TeamRecord team = Team(3);
  // The bytes are kept from before the move, to show later that the old roster file was not
  // rewritten.
  const Bytes oldRoster = ReadWholeFile(test::RosterPath(league, 3));
  const RelocationOutcome out = RelocateTeam(s, 3, 150);
  ASSERT_TRUE(out.moved) << out.failure;
  EXPECT_EQ(out.failure, "");

  EXPECT_EQ(City(150), "Smallton");
  EXPECT_EQ(City(3), "");
  EXPECT_EQ(TrimRight(s.league.TeamCities[150]), "Smallton");
  EXPECT_EQ(TrimRight(Team(150).City), TrimRight(team.City));
  EXPECT_EQ(Team(150).BaseYear, 1985);
  EXPECT_EQ(Misc(150).LogoFile, Misc(3).LogoFile);
  const std::vector<PlayerEntry> roster = test::ReadRoster(league, 150);
  // All 27 entries travel, the 25 players and the two without a team.
  ASSERT_EQ(roster.size(), 27u);
  // The team number stored in each player's entry must follow the team, so 3 becomes 150 here.
  for (std::size_t p = 0; p < 25; ++p) EXPECT_EQ(roster[p].Player.TeamNumber, 150) << p;
  EXPECT_EQ(roster[25].Player.TeamNumber, 0);
  // This entry held 255 before the move. The released player is stored as 0 at the new number,
  // like the empty entry before it.
  EXPECT_EQ(roster[26].Player.TeamNumber, 0);
  // The old number's files stay, unreferenced.
  EXPECT_EQ(ReadWholeFile(test::RosterPath(league, 3)), oldRoster);

  // Reading the schedule back from disk replaces the copy in memory, so the games checked below
  // are the saved ones.
  LoadSchedule(s);
  ASSERT_EQ(s.league.ScheduleCount, 3);
  const auto& games = s.league.Schedule.items();
  // Team 3 was the visitor in game 1 and the home team in game 2, so both sides of a game are
  // covered. Game 3 does not involve it and must keep its teams.
  EXPECT_EQ(games[1].VisitorTeam, 150);
  EXPECT_EQ(games[1].HomeTeam, 1);
  EXPECT_EQ(games[2].VisitorTeam, 2);
  EXPECT_EQ(games[2].HomeTeam, 150);
  EXPECT_EQ(games[3].VisitorTeam, 1);
  EXPECT_EQ(games[3].HomeTeam, 2);

  // Listed under division 15: page 2, list 6.
  EXPECT_EQ(DivisionOfTeam(150), 15);
  // Page index 1 is the second page. Its list 6 starts at 85 + 12 * 5 = 145, so 150 is row 5, the
  // same position it has in the picker below.
  EXPECT_EQ(TeamOfListRow(1, 6, 150 - FirstTeamOfDivision(15)), 150);
  EXPECT_EQ(SlotPickerEntries(s, 15)[5], " 150 Smallton");
  // The old number is still offered in division 1, now without a name, so it can be chosen again.
  EXPECT_EQ(SlotPickerEntries(s, 1)[2], " 3");
}

TEST_F(TeamMenuTest, AMoveOntoATeamIsRefusedWithEveryFileUnchanged) {
  const auto before = FolderFiles(league);
  // Target 1 holds another team and target 3 is the team's own number. Moving a team onto itself
  // is refused just like moving it onto another.
  for (int target : {1, 3}) {
    const RelocationOutcome out = RelocateTeam(s, 3, target);
    EXPECT_FALSE(out.moved);
    EXPECT_EQ(out.failure, "A team already exists here!");
    EXPECT_EQ(out.title, "Move Team");
  }
  // The source is checked too: number 4 has no team, so nothing can be moved even though 150 is
  // free.
  EXPECT_EQ(RelocateTeam(s, 4, 150).failure, "There is not a team here!");
  EXPECT_EQ(FolderFiles(league), before);
  EXPECT_EQ(TrimRight(s.league.TeamCities[3]), "Smallton");
}

TEST_F(TeamMenuTest, ThePickerListsDivisionsAndNumbers) {
  s.league.DivisionNames[4] = "Central";
  const auto divisions = DivisionPickerEntries(s);
  ASSERT_EQ(divisions.size(), 18u);
  // Entries count from 0 while divisions count from 1, so division 4 is found at index 3.
  EXPECT_EQ(divisions[3], " 4 Central");
  const auto first = SlotPickerEntries(s, 1);
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first[0], " 1 Alpha");
  EXPECT_EQ(first[7], " 8");
  EXPECT_EQ(SlotPickerEntries(s, 7).size(), 12u);
  // Divisions 1 to 6 take 8 numbers each, so division 7 begins at 6 * 8 + 1 = 49 and has 12.
  EXPECT_EQ(SlotPickerEntries(s, 7)[0], " 49");
  EXPECT_EQ(RelocationCaption(s, 3), "Choose A New Location For Smallton");
}

TEST_F(TeamMenuTest, LeagueAndDivisionNamesAreSavedTrimmed) {
  Arr<std::string, 1, kDivisions> names;
  // Blanks on both sides of each name show that leading and trailing ones are removed.
  for (int d = 1; d <= kDivisions; ++d) names[d] = "  Division " + std::to_string(d) + "  ";
  ASSERT_TRUE(SaveTeamMenuNames(s, "  Tolvane League ", names));
  EXPECT_EQ(s.rules.LeagueName, "Tolvane League");
  // A second, empty league pointed at the same folders can know the names only from the files, so
  // this proves they were written and not just kept in memory.
  auto fresh = std::make_unique<League>();
  fresh->setup = s.setup;
  ASSERT_TRUE(LoadDivisions(*fresh));
  LoadRules(*fresh);
  EXPECT_EQ(fresh->league.DivisionNames[1], "Division 1");
  EXPECT_EQ(fresh->league.DivisionNames[18], "Division 18");
  EXPECT_EQ(fresh->rules.LeagueName, "Tolvane League");
}

// ---- the team editor -------------------------------------------------------------------

TEST_F(TeamMenuTest, EditorOpensAndSavesRatingsInRange) {
  // 0 and 6 lie on either side of the accepted penalty ratings. Both open as 3, so 6 is not pulled
  // to the nearest valid value of 5.
  for (Byte stored : {Byte{0}, Byte{6}}) {
    test::TestTeam t = test::MakeTestTeam(1, "Alpha");
    t.team.PenaltyRating = stored;
    t.team.ScheduleStrength = 11;
    test::WriteTeam(league, t);
    // The third argument is the slot in memory and the fourth the team's number in the league. The
    // form is filled from the slot, so the team must be loaded before the editor opens.
    LoadTeam(s, s, 1, 1);
    const TeamEditorForm form = OpenTeamEditor(s, s, 1, TeamEditorMode::Edit);
    EXPECT_EQ(form.PenaltyRating, 3) << int(stored);
    EXPECT_EQ(form.ScheduleStrength, 5);
    // Saving takes two steps in this order: the form goes into the slot, then the slot is written
    // to the team's files.
    ASSERT_TRUE(SaveTeamEditor(s, s, 1, 1, TeamEditorMode::Edit, form));
    ASSERT_TRUE(SaveEditedTeam(s, s, 1, 1));
    EXPECT_EQ(Team(1).PenaltyRating, 3);
    EXPECT_EQ(Team(1).ScheduleStrength, 5);
  }
}

TEST_F(TeamMenuTest, EditorSavesWhatTheBoxesHold) {
  LoadTeam(s, s, 1, 3);
  TeamEditorForm form = OpenTeamEditor(s, s, 1, TeamEditorMode::Edit);
  EXPECT_EQ(form.City, "Smallton");
  EXPECT_EQ(form.BaseYear, "1985");
  EXPECT_EQ(form.ParkIndex, 1);  // park 2
  EXPECT_EQ(ParkEntries(s), (std::vector<std::string>{"Neutral Park, Anycity", "Alpha Field, Anycity",
                                                      "Beta Bowl, Anycity", ""}));
  // A city of nothing but blanks is stored as Noname. A blank directory name is what an erased
  // team leaves behind, so the team would otherwise look like a free number.
  form.City = "  ";
  form.Nickname = "Movers";
  form.Kind = TeamType::College;
  form.ParkIndex = 3;  // the empty entry after the stadiums
  form.Email = "coach@example.org";
  form.PenaltyRating = 5;
  ASSERT_TRUE(SaveTeamEditor(s, s, 1, 3, TeamEditorMode::Edit, form));
  // The editor writes the directory; the menu saves the team afterwards.
  EXPECT_EQ(City(3), "Noname");
  // The team record still has the old city at this point, because only the directory has been
  // written so far.
  EXPECT_EQ(TrimRight(Team(3).City), "Smallton");
  ASSERT_TRUE(SaveEditedTeam(s, s, 1, 3));
  const TeamRecord t = Team(3);
  EXPECT_EQ(TrimRight(t.City), "Noname");
  EXPECT_EQ(TrimRight(t.Nickname), "Movers");
  EXPECT_EQ(t.TeamKind, TeamType::College);
  // The box counts from 0 and parks from 1, so index 3 is stored as 4, one past the three
  // stadiums.
  EXPECT_EQ(t.ParkNumber, 4);
  EXPECT_EQ(TrimRight(t.ContactEmail), "coach@example.org");
  // Storing an address also sets this flag.
  EXPECT_EQ(t.ContactValid, 1);
  EXPECT_EQ(t.PenaltyRating, 5);
}

TEST_F(TeamMenuTest, BaseYearOutsideItsRangeStaysAndAChangeAsksOnce) {
  struct Case {
    const char* typed;
    bool yes;
    int year;           // stored
    int questions;      // asked
    int seasonByte;     // of every player entry's real-life line afterwards
  };
  // 1918 and 2031 are outside the range and leave 1985 in place without a question, and retyping
  // 1985 asks nothing either. For 1986 the answer decides only about the players: No still stores
  // the new year for the team but leaves their lines at 135. The byte is the year less 1850, so
  // 1985 gives 135 and 1986 gives 136.
  const Case cases[] = {
      {"1918", true, 1985, 0, 135}, {"2031", true, 1985, 0, 135}, {"1985", true, 1985, 0, 135},
      {"1986", true, 1986, 1, 136}, {"1986", false, 1986, 1, 135},
  };
  for (const Case& c : cases) {
    // The team is written afresh for each case, since an earlier one may have saved 1986.
    test::WriteTeam(league, test::SmallTestTeam(3, "Smallton", 1985));
    LoadTeam(s, s, 1, 3);
    TeamEditorForm form = OpenTeamEditor(s, s, 1, TeamEditorMode::Edit);
    form.BaseYear = c.typed;
    // Stands in for the dialogs: it counts the questions, checks their wording and gives the
    // prepared answer. The question's text serves as its title too.
    struct Answer : Messages {
      bool yes = false;
      int asked = 0;
      void MessageBox(const std::string&, const std::string&, MessageIcon) override {}
      bool AskYesNo(const std::string& text, const std::string& title, bool) override {
        ++asked;
        EXPECT_EQ(text, kBaseYearQuestion);
        EXPECT_EQ(title, kBaseYearQuestion);
        return yes;
      }
    } answer;
    answer.yes = c.yes;
    s.messages = &answer;
    ASSERT_TRUE(SaveTeamEditor(s, s, 1, 3, TeamEditorMode::Edit, form));
    ASSERT_TRUE(SaveEditedTeam(s, s, 1, 3));
    // The answer object lives for one round only while the state lives on, so the pointer is put
    // back before the object goes out of scope.
    s.messages = &s.silentMessages;
    EXPECT_EQ(answer.asked, c.questions) << c.typed;
    EXPECT_EQ(Team(3).BaseYear, c.year) << c.typed;
    // "Yes" reaches every entry of the slot, the empty ones past the roster too.
    const int entries = c.questions == 1 && c.yes ? kMaxPlayers : 25;
    for (int p = 1; p <= entries; ++p)
      EXPECT_EQ(s.teamSlots.PlayerStats(StatKind::RealLife, 1, p).SeasonYear, c.seasonByte) << c.typed << " " << p;
    // The roster file must agree with the slot, which shows that the changed season was also
    // saved.
    for (const PlayerEntry& e : test::ReadRoster(league, 3)) EXPECT_EQ(e.RealLine.SeasonYear, c.seasonByte) << c.typed;
  }
}

TEST_F(TeamMenuTest, ANewTeamTakesNothingOfTheTeamLoadedBefore) {
  test::TestTeam loaded = test::SmallTestTeam(3, "Smallton");
  // Values other than zero in the record, the misc data and the coach data, so that anything
  // carried over into the new team would show up below.
  loaded.team.Wins = 10;
  loaded.team.Losses = 6;
  loaded.team.PointsFor = 321;
  loaded.team.RushYards = 1500;
  loaded.misc.HomeWins = 6;
  loaded.misc.DivisionWins = 4;
  loaded.coach.Password = "secret";
  loaded.coach.PasswordSet = 1;
  test::WriteTeam(league, loaded);
  LoadTeam(s, s, 1, 3);

  // The new team uses slot 1, where Smallton is still loaded, so the editor has to clear that
  // slot's data and not merely fill the boxes.
  TeamEditorForm form = OpenTeamEditor(s, s, 1, TeamEditorMode::Create);
  EXPECT_EQ(form.City, "Anycity");
  EXPECT_EQ(form.Nickname, "Team");
  EXPECT_EQ(form.Abbreviation, "Xx");
  EXPECT_EQ(form.BaseYear, "2000");
  EXPECT_EQ(form.CoachName, "");
  EXPECT_EQ(form.Email, "");
  EXPECT_EQ(form.Kind, TeamType::Pro);
  form.City = "Newton";
  // In Create mode this one call writes all the files of team 5. No SaveEditedTeam follows, unlike
  // in the edit tests.
  ASSERT_TRUE(SaveTeamEditor(s, s, 1, 5, TeamEditorMode::Create, form));

  EXPECT_EQ(City(5), "Newton");
  const TeamRecord t = Team(5);
  EXPECT_EQ(TrimRight(t.City), "Newton");
  EXPECT_EQ(t.BaseYear, 2000);
  EXPECT_EQ(t.Wins + t.Losses + t.Ties, 0);
  EXPECT_EQ(t.PointsFor, 0);
  EXPECT_EQ(t.RushYards, 0);
  const TeamMiscRecord m = Misc(5);
  EXPECT_EQ(m.HomeWins + m.DivisionWins, 0);
  EXPECT_EQ(m.HomeForeColor, 0);
  EXPECT_EQ(m.HomeBackColor, 0xFFFFFF);
  EXPECT_EQ(m.RoadForeColor, 0);
  EXPECT_EQ(m.RoadBackColor, 0xFFFFFF);
  EXPECT_EQ(TrimRight(Coach(5).Password), "");
  EXPECT_EQ(Coach(5).PasswordSet, 0);
  // The file must exist before its size is asked for, since file_size throws otherwise. A team
  // without players has a roster file of zero bytes, not a missing one.
  ASSERT_TRUE(fs::exists(test::RosterPath(league, 5)));
  EXPECT_EQ(fs::file_size(test::RosterPath(league, 5)), 0u);

  // Loaded again, the new team is as it was made: nothing converted or repaired away.
  LoadTeam(s, s, 2, 5);
  EXPECT_EQ(s.teamSlots.PlayerCounts[2], 0);
  EXPECT_EQ(s.teamSlots.TeamMiscs[2].HomeBackColor, 0xFFFFFF);
  EXPECT_EQ(s.teamSlots.SlotTeams[2].ParkNumber, 1);
}

TEST_F(TeamMenuTest, PicturesShowOnlyBareNamesOfLongEnoughFilesInsideTheirFolder) {
  const fs::path logos = s.setup.LogoFolder;
  // The files hold only the letter x, so what is tested here is names, places and lengths, never
  // image content.
  auto write = [](const fs::path& file, std::size_t bytes) { std::ofstream(file, std::ios::binary) << std::string(bytes, 'x'); };
  // 50 and 51 bytes sit on the two sides of the limit: the first is too short for a preview, the
  // second is long enough.
  write(logos / "Short.jpg", 50);
  write(logos / "Long.JPG", 51);
  write(logos / "Field.bmp", 300);
  write(logos / "notes.txt", 300);
  write(logos / "x.jpg", 300);
  write(dir.path() / "x.jpg", 300);  // beside the logo folder
  write(league / "Own.gif", 300);    // a logo of the league's own
  // The link itself lies in the logo folder, but the file it leads to lies outside.
  fs::create_symlink(dir.path() / "x.jpg", logos / "Link.jpg");

  // The list goes by extension in either case and comes back sorted. It is wider than the preview:
  // Short.jpg and Link.jpg are listed here but get no preview below.
  EXPECT_EQ(TeamPictureFiles(logos), (std::vector<std::string>{"Field.bmp", "Link.jpg", "Long.JPG", "Short.jpg", "x.jpg"}));
  EXPECT_TRUE(PicturePreviewFile(logos, "Short.jpg").empty());
  // Letter case and trailing blanks in the stored name do not matter, and the path returned
  // carries the name as it is on disk.
  EXPECT_EQ(PicturePreviewFile(logos, "long.jpg  "), logos / "Long.JPG");
  // The file beside the logo folder exists and is long enough, so ../x.jpg is refused for its path
  // and not because nothing is there. Both kinds of slash, a drive prefix, a subfolder and the
  // empty name are refused as well.
  for (const char* refused : {"../x.jpg", "..\\x.jpg", "C:x.jpg", "sub/x.jpg", "Link.jpg", "..", ""})
    EXPECT_TRUE(PicturePreviewFile(logos, refused).empty()) << refused;

  TeamMiscRecord m;
  m.LogoFile = "../x.jpg";
  // Entry 1 is the dry field, 2 the rain field and 3 the snow field, as the previews below show.
  m.FieldFiles[1] = "Field.bmp";
  m.FieldFiles[2] = "Long.JPG";
  m.FieldFiles[3] = "F.bmp";  // too short a name for a field picture
  EXPECT_TRUE(StoredPicturePreviews(s, m, TeamPicture::Logo).empty());
  EXPECT_EQ(StoredPicturePreviews(s, m, TeamPicture::DryField), std::vector<fs::path>{logos / "Field.bmp"});
  EXPECT_EQ(StoredPicturePreviews(s, m, TeamPicture::RainField), std::vector<fs::path>{logos / "Long.JPG"});
  EXPECT_TRUE(StoredPicturePreviews(s, m, TeamPicture::SnowField).empty());
  m.LogoFile = "Own.gif";
  // This file is not in the logo folder at all; a logo is also looked for in the league's own
  // folder.
  EXPECT_EQ(StoredPicturePreviews(s, m, TeamPicture::Logo), std::vector<fs::path>{league / "Own.gif"});
  m.LogoFile = "x.jpg";
  EXPECT_EQ(StoredPicturePreviews(s, m, TeamPicture::Logo), std::vector<fs::path>{logos / "x.jpg"});

  EXPECT_FALSE(UsePicture(m, TeamPicture::VerticalEndZone, "../x.jpg"));
  EXPECT_TRUE(UsePicture(m, TeamPicture::VerticalEndZone, "Long.JPG"));
  EXPECT_EQ(m.VerticalEndZoneFile, "Long.JPG");
  // Deleting empties the name in the record, so the team no longer refers to a picture there.
  DeletePicture(m, TeamPicture::VerticalEndZone);
  EXPECT_EQ(m.VerticalEndZoneFile, "");
  // The messages are C strings, so they are compared by their characters; EXPECT_EQ would compare
  // the pointers.
  for (TeamPicture p : kTeamPictures)
    EXPECT_STREQ(HighlightRefusal(p), IsFieldPicture(p) ? "You must highlight a field image!" : "You must highlight an image!");
}

}  // namespace
}  // namespace tolvane
