// The repairs a team gets at every load, salaries and the passer rating.
#include <gtest/gtest.h>

#include "core/data/lineups.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_repairs.hpp"
#include "core/data/team_save.hpp"

namespace tolvane {
namespace {

// Checks the repairs on one team held in memory: a test writes old or impossible values into slot
// 1, calls a repair, and reads the same records back through the short accessors. The constructor
// gives the team one player, the base year 2000 and a season of 16 games; tests of another era
// change BaseYear before the call, since many rules depend on it. googletest builds a new fixture
// for each test, but within a test the records keep what earlier calls did, so the loops clear
// what the next row must not inherit. The salary tests hand over the whole state, and the rating
// formula at the end needs no fixture.
struct RepairTest : ::testing::Test {
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  // A reference into the object that state owns. Members are initialised in the order they are
  // declared, so state has to stand above it.
  SlotState& ts = state->teamSlots;
  RepairTest() {
    ts.PlayerCounts[1] = 1;
    ts.SlotTeams[1].BaseYear = 2000;
    ts.SeasonGames[1] = 16;
  }
  PlayerRecord& P() { return ts.Players(1, 1); }
  // The player's offensive position, with its codes read as the load reads them before
  // the repairs that ask for a quarterback.
  void SetOffense(const char* code) {
    // Setting the text alone leaves the codes of the earlier position in place, and the repairs
    // that spare or single out a quarterback would then judge the wrong player.
    P().OffensePosition = code;
    ReadPositionCodes(ts, 1, 1);
  }
  StatLineRecord& Real() { return ts.PlayerStats(StatKind::RealLife, 1, 1); }
  StatLineRecord& Season() { return ts.PlayerStats(StatKind::Season, 1, 1); }
  TeamMiscRecord& Misc() { return ts.TeamMiscs[1]; }
  TeamRecord& Team() { return ts.SlotTeams[1]; }
};

TEST_F(RepairTest, PictureNames) {
  struct Case {
    const char* logo;
    const char* expected;
  };
  // The ending decides, in any case and with outer blanks ignored, and an accepted name keeps its
  // case and its blanks. A name ending in .jpeg gets a helmet picture, while an empty name or
  // another ending gets the general default. ".Jpg" passes although nothing stands before the dot.
  const Case cases[] = {
      {"eagle.GIF", "eagle.GIF"},       {"eagle.jpeg", "QVFHELM4.WMF"}, {"", "Tolvane.jpg"},
      {"eagle.png", "Tolvane.jpg"},     {"  helmet.bmp  ", "  helmet.bmp  "}, {"x.wmf", "x.wmf"},
      {"Eagle.wMf", "Eagle.wMf"},       {"  eagle.jPeg ", "QVFHELM4.WMF"},    {".Jpg", ".Jpg"},
  };
  for (const Case& c : cases) {
    Misc() = {};
    Misc().LogoFile = c.logo;
    RepairTeamMiscRecord(ts, 1);
    EXPECT_EQ(Misc().LogoFile, c.expected) << c.logo;
  }
  // These checks read the record of the last row, which was cleared before its repair, so the
  // names and the flag come from the repair and not from the row.
  EXPECT_EQ(Misc().EndZoneFiles[1], "EndZoneLeft.bmp");
  EXPECT_EQ(Misc().EndZoneFiles[2], "EndZone.bmp");
  EXPECT_EQ(Misc().VerticalEndZoneFile, "VerticalEndZone.jpg");
  EXPECT_EQ(Misc().FieldFilesSet, 1);
}

// Picture names a team file brings with a folder part lead nowhere: the logo and end zones
// get the plain defaults, a field picture and a player's photo their built-in names, so no
// copy of the team carries them on.
TEST_F(RepairTest, PictureNamesWithAFolderPartAreReplaced) {
  // Each name ends like a picture, so the ending alone would let it through. What rules it out is
  // a slash, a backslash, a drive colon or a step to the parent folder.
  for (const char* name : {"../../secret.jpg", "/etc/shadow.bmp", "sub\\eagle.GIF", "C:eagle.gif", "..\\x.WMF",
                           "a/../b.jpg"}) {
    SCOPED_TRACE(name);
    Misc() = {};
    Misc().LogoFile = name;
    Misc().EndZoneFiles[1] = name;
    Misc().EndZoneFiles[2] = name;
    Misc().VerticalEndZoneFile = name;
    // The flag already has the value the repair leaves on a cleared record. The field names are
    // judged all the same, one by one: entry 1 is emptied and the plain name in entry 3 stays.
    Misc().FieldFilesSet = 1;
    Misc().FieldFiles[1] = name;
    Misc().FieldFiles[3] = "snow.jpg";
    RepairTeamMiscRecord(ts, 1);
    EXPECT_EQ(Misc().LogoFile, "Tolvane.jpg");
    EXPECT_EQ(Misc().EndZoneFiles[1], "EndZoneLeft.bmp");
    EXPECT_EQ(Misc().EndZoneFiles[2], "EndZone.bmp");
    EXPECT_EQ(Misc().VerticalEndZoneFile, "VerticalEndZone.jpg");
    EXPECT_EQ(Misc().FieldFiles[1], "");
    EXPECT_EQ(Misc().FieldFiles[3], "snow.jpg");
    EXPECT_FALSE(IsPlainPictureName(name));
    ts.PlayerExtras(1, 1).PhotoFile = name;
    ApplyDefaultPhotoNames(ts, 1);
    // The player has no name here, so the test asks merely that the replacement is plain and
    // leaves its exact text to NamesAndDefaultPhotos.
    EXPECT_TRUE(IsPlainPictureName(ts.PlayerExtras(1, 1).PhotoFile)) << std::string_view(ts.PlayerExtras(1, 1).PhotoFile);
  }
}

TEST_F(RepairTest, APlayersPhotoNameIsToldByItsEnding) {
  struct Case {
    const char* name;
    bool picture;
  };
  // The results fit a look at the last four characters once outer blanks are gone: "jpeg" alone
  // has them, while "jpg" is one short without its dot. A tab is not trimmed as a blank is, and a
  // blank inside the ending spoils it.
  const Case cases[] = {
      {"quinn.gif", true},  {"QUINN.JPG", true},    {"Runner_Ray.JPEG", true}, {"ray.jpeg  ", true},
      {"  x.Bmp", true},    {"a.wmf", true},        {"jpeg", true},            {"ray.png", false},
      {"ray.jpg.txt", false}, {"", false},          {"    ", false},           {"jpg", false},
      {"ray.jp g", false},  {"ray.jpg\t", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPictureName(c.name), c.picture) << '"' << c.name << '"';
}

TEST_F(RepairTest, TeamExtrasColoursAndSplits) {
  // Above 16777215, the largest 24-bit colour. The home pair is reset together, to 0 behind and
  // 16777215 in front, so the text cannot end up in the colour of its background. The road pair is
  // judged apart and keeps its 5.
  Misc().HomeBackColor = 1000000000;
  Misc().RoadForeColor = 5;
  // The highest figure kept is 20. With 21 losses and 20 wins, just the losses go.
  Misc().ConferenceLosses = 21;
  Misc().ConferenceWins = 20;
  RepairTeamMiscRecord(ts, 1);
  EXPECT_EQ(Misc().HomeBackColor, 0);
  EXPECT_EQ(Misc().HomeForeColor, 16777215);
  EXPECT_EQ(Misc().RoadForeColor, 5);
  EXPECT_EQ(Misc().ConferenceLosses, 0);
  EXPECT_EQ(Misc().ConferenceWins, 20);
}

TEST_F(RepairTest, TeamRecord) {
  state->league.TeamCities[4] = "Springfield";
  Team().TeamKind = ParseTeamType("Q");
  Team().Wins = 2;
  Team().Losses = 1;
  // A preset flag of 0 is raised to 1. The paired flags come out as the reverse of their sources:
  // source 0 gives 1, source 1 gives 0.
  Team().PresetFlags.fill(2);
  Team().PresetFlags[3] = 0;
  Team().PairedFlagSources.fill(1);
  Team().PairedFlagSources[2] = 0;
  Team().ContactEmail = "a@b";
  Misc().InternetWins = 3;   // more than the team's wins
  // Equal to the team's own losses, so it stays; the limit is the team's figure itself.
  Misc().InternetLosses = 1;
  // From here to the fumbles each value lies outside its field's range, below zero or too high,
  // and is set to 0 without touching its neighbours.
  Misc().RunCallsBySituation(2, 3, StatKind::Season) = 1001;
  Misc().PassCallsBySituation(1, 1, StatKind::Game) = -1;
  Misc().ChallengesWon[StatKind::Season] = 201;
  Misc().PossessionSeconds[StatKind::Season] = -5;
  Misc().FourthDownConversions[StatKind::Game] = 1000;
  Misc().FumblesLost[StatKind::Season] = 100;
  ValidateTeamRecord(ts, state->league, 1, 4);
  EXPECT_EQ(Team().Abbreviation, "Spr");
  EXPECT_EQ(Team().TeamKind, TeamType::Pro);
  EXPECT_EQ(Team().PresetFlags[3], 1);
  EXPECT_EQ(Team().PairedFlags[2], 1);
  EXPECT_EQ(Team().PairedFlags[1], 0);
  EXPECT_EQ(Team().ContactEmail, "");
  EXPECT_EQ(Misc().InternetWins, 0);
  EXPECT_EQ(Misc().InternetLosses, 1);
  EXPECT_EQ(Misc().RunCallsBySituation(2, 3, StatKind::Season), 0);
  EXPECT_EQ(Misc().PassCallsBySituation(1, 1, StatKind::Game), 0);
  EXPECT_EQ(Misc().ChallengesWon[StatKind::Season], 0);
  EXPECT_EQ(Misc().PossessionSeconds[StatKind::Season], 0);
  EXPECT_EQ(Misc().FourthDownConversions[StatKind::Game], 0);
  EXPECT_EQ(Misc().FumblesLost[StatKind::Season], 0);
  EXPECT_EQ(ts.SeasonGames[1], 16);

  // More home games than games: all nine standings splits go.
  Misc().HomeWins = 4;
  Misc().DivisionTies = 1;
  Misc().InternetLosses = 1;
  ValidateTeamRecord(ts, state->league, 1, 4);
  EXPECT_EQ(Misc().HomeWins, 0);
  EXPECT_EQ(Misc().DivisionTies, 0);
  EXPECT_EQ(Misc().InternetLosses, 0);

  // The season's length follows from the base year at each validation: 16 games for 2000 become 12
  // for 1955.
  Team().BaseYear = 1955;
  ValidateTeamRecord(ts, state->league, 1, 4);
  EXPECT_EQ(ts.SeasonGames[1], 12);
}

TEST_F(RepairTest, EarlyPlayerRepairs) {
  P().SpecialPosition = "KR-PR";
  P().OffensePosition = "C-G-T";
  // One game more than the season of 16 has, so the injury is dropped and not shortened to 16.
  P().InjuryGames = 17;
  P().GunnerSlot = 4;
  P().HoldSpecialist = 2;
  ApplyEarlyPlayerRepairs(ts, 1, 1);
  EXPECT_EQ(P().SpecialPosition, "RET");
  EXPECT_EQ(P().OffensePosition, "OL");
  EXPECT_EQ(P().InjuryGames, 0);
  EXPECT_EQ(P().GunnerSlot, 0);
  EXPECT_EQ(P().HoldSpecialist, 0);

  // "HB" is a valid position in 2000 and must survive; for a 1925 team the same text becomes "RB".
  P().OffensePosition = "HB";
  ApplyEarlyPlayerRepairs(ts, 1, 1);
  EXPECT_EQ(P().OffensePosition, "HB");
  Team().BaseYear = 1925;
  ApplyEarlyPlayerRepairs(ts, 1, 1);
  EXPECT_EQ(P().OffensePosition, "RB");
}

// The older position names are renamed whatever blanks surround them where the rule trims
// them (the return man's only at the end), and a shorter or longer name is left alone.
TEST_F(RepairTest, OlderPositionNamesAreRenamedWithTheirBlanks) {
  const struct {
    const char* special;
    const char* specialAfter;
    const char* offense;
    const char* offenseAfter;
  } cases[] = {
      {"KR-PR", "RET", "C-G-T", "OL"},      {"KR-PR  ", "RET", "C-G-T ", "OL"},
      {" KR-PR", " KR-PR", " C-G-T", "OL"}, {"KR-P", "KR-P", "C-G", "C-G"},
      {"KR-PRX", "KR-PRX", "C-G-TE", "C-G-TE"}, {"", "", "", ""},
      {"KR", "KR", " C-G-T  ", "OL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.special << "\" \"" << c.offense << '"');
    // One call repairs both fields, each by its own rule, so a row can change one and leave the
    // other: " KR-PR" stays while " C-G-T" beside it becomes "OL".
    P().SpecialPosition = c.special;
    P().OffensePosition = c.offense;
    ApplyEarlyPlayerRepairs(ts, 1, 1);
    EXPECT_EQ(P().SpecialPosition, c.specialAfter);
    EXPECT_EQ(P().OffensePosition, c.offenseAfter);
  }
}

TEST_F(RepairTest, DefensiveRatingsOfTheEarlyEra) {
  struct Case {
    const char* code;
    Byte run, pass, runAfter, passAfter;
  };
  // Points move between run and pass, and their sum is kept. A linebacker's 2 and 6 become 5 and
  // 3, an end's 3 and 2 become 5 and 0, and a cornerback's 6 and 2 become 4 and 4. The last two
  // rows have nothing to move.
  const Case cases[] = {
      {"LB", 2, 6, 5, 3}, {"DE", 3, 2, 5, 0}, {"CB", 6, 2, 4, 4}, {"S", 4, 2, 4, 2}, {"LB", 2, 3, 2, 3},
  };
  Team().BaseYear = 1925;
  for (const Case& c : cases) {
    P().DefensePosition = c.code;
    P().RunDefense = c.run;
    P().PassDefense = c.pass;
    ApplyPlayerSeasonRepairs(ts, 1, 1);
    EXPECT_EQ(P().RunDefense, c.runAfter) << c.code;
    EXPECT_EQ(P().PassDefense, c.passAfter) << c.code;
  }
  // The season year is stored as years since 1850: 1925 - 1850 = 75. The line was blank before, so
  // the repair has filled it in from the base year.
  EXPECT_EQ(Real().SeasonYear, 75);  // 1925
}

TEST_F(RepairTest, DurabilityOfThe2003Season) {
  Team().BaseYear = 2003;
  P().Durability = 5;
  Real().Games = 7;
  // 2003 - 1850 = 153, the stored form of the team's own season, which both calls leave as it is.
  Real().SeasonYear = 153;
  ApplyPlayerSeasonRepairs(ts, 1, 1);
  EXPECT_EQ(P().Durability, 3);
  // The first call lowered this to 3, so it is put back before the quarterback, who is exempt, is
  // tried with the same 7 games.
  P().Durability = 5;
  SetOffense("QB");
  ApplyPlayerSeasonRepairs(ts, 1, 1);
  EXPECT_EQ(P().Durability, 5);
  EXPECT_EQ(Real().SeasonYear, 153);
}

TEST_F(RepairTest, StatisticsGroups) {
  // Fewer receptions than touchdowns: the whole receiving group.
  Real().Receptions = 10;
  Real().ReceivingTouchdowns = 12;
  Real().ReceivingYards = 150;
  Real().Drops = 2;
  // Rushing is a group of its own and must outlast the clearing of the receiving figures.
  Real().RushAttempts = 5;
  // Too many sacks alone: only the sacks.
  Season().Sacks = 45;
  Season().Tackles = 60;
  Season().Hurries = 10;
  ValidatePlayerStats(ts, 1, 1);
  EXPECT_EQ(Real().Receptions, 0);
  EXPECT_EQ(Real().ReceivingYards, 0);
  EXPECT_EQ(Real().Drops, 0);
  EXPECT_EQ(Real().RushAttempts, 5);
  EXPECT_EQ(Season().Sacks, 0);
  EXPECT_EQ(Season().Tackles, 60);
  EXPECT_EQ(Season().Hurries, 10);

  // Each in range, together too many: the whole defence.
  Season() = {};
  // No figure here is cleared on its own account; their combination is what cannot be.
  // ForcedFumbles goes too, small as it is, because it belongs to the group.
  Season().Sacks = 30;
  Season().Hurries = 40;
  Season().Deflections = 35;
  Season().Tackles = 70;
  Season().ForcedFumbles = 4;
  ValidatePlayerStats(ts, 1, 1);
  EXPECT_EQ(Season().Sacks, 0);
  EXPECT_EQ(Season().Hurries, 0);
  EXPECT_EQ(Season().Tackles, 0);
  EXPECT_EQ(Season().ForcedFumbles, 0);

  // Sacks beyond 99 are no season's figure: the whole defence goes, though dropping the
  // sacks alone would leave the rest in range.
  Season() = {};
  Season().Sacks = 150;
  Season().Tackles = 70;
  Season().Hurries = 10;
  ValidatePlayerStats(ts, 1, 1);
  EXPECT_EQ(Season().Sacks, 0);
  EXPECT_EQ(Season().Tackles, 0);
  EXPECT_EQ(Season().Hurries, 0);

  Season() = {};
  Season().PassAttempts = 10;
  // One completion more than attempts empties the passing group, the sacks taken included.
  Season().PassCompletions = 11;
  Season().TimesSacked = 3;
  Season().RushAttempts = 800;
  Season().RushYards = 3000;
  Season().PuntLong = 100;
  // No attempts are set, so 12 made kicks are more than were tried and the count is cleared.
  Season().FieldGoalsMade = 12;
  ValidatePlayerStats(ts, 1, 1);
  EXPECT_EQ(Season().PassAttempts, 0);
  EXPECT_EQ(Season().TimesSacked, 0);
  EXPECT_EQ(Season().RushAttempts, 0);
  EXPECT_EQ(Season().RushYards, 0);
  EXPECT_EQ(Season().FieldGoalsMade, 0);

  // Rank 10 is the last one kept; 11 becomes 0.
  ts.DepthRanks(1, 1).TightEndRank = 11;
  ts.DepthRanks(1, 1).QuarterbackRank = 10;
  ValidatePlayerStats(ts, 1, 1);
  EXPECT_EQ(ts.DepthRanks(1, 1).TightEndRank, 0);
  EXPECT_EQ(ts.DepthRanks(1, 1).QuarterbackRank, 10);
}

TEST_F(RepairTest, GamesOfTheRealLifeLine) {
  struct Case {
    int games, durability, tackles, expected;
  };
  // Above 20 games the count is replaced by one that suits the durability: 5 gives 16, 3 gives 13
  // and 1 gives 9. Durability 0 has no such figure, so 25 stays. A line with no games but 4
  // tackles gets 1 game, because he must have played; an empty line stays at 0.
  const Case cases[] = {
      {23, 3, 0, 13}, {21, 5, 0, 16}, {30, 1, 0, 9}, {25, 0, 0, 25}, {20, 3, 0, 20}, {0, 3, 4, 1}, {0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    Real() = {};
    Real().Games = static_cast<Byte>(c.games);
    Real().Tackles = static_cast<Byte>(c.tackles);
    P().Durability = static_cast<Byte>(c.durability);
    ValidatePlayerStats(ts, 1, 1);
    EXPECT_EQ(Real().Games, c.expected) << c.games << "/" << c.durability;
  }
}

TEST_F(RepairTest, DurabilityFromGamesMissed) {
  struct Case {
    const char* code;
    int games, durability, expected;
  };
  // The season has 16 games. None missed gives 5, one missed lifts 1 to 4, and six missed give 3
  // whether the old value was 5 or 1. With 14 games a 5 is not lowered. No games, or more than the
  // season has, tell nothing, and quarterbacks are left out.
  const Case cases[] = {
      {"WR", 4, 4, 1}, {"QB", 4, 4, 4}, {"WR", 16, 2, 5}, {"WR", 15, 1, 4}, {"WR", 14, 5, 5}, {"WR", 12, 1, 3},
      {"WR", 10, 5, 3}, {"WR", 10, 1, 3}, {"WR", 8, 5, 3}, {"WR", 6, 5, 2}, {"QB", 6, 5, 5}, {"WR", 18, 1, 1},
      {"WR", 0, 2, 2},
  };
  for (const Case& c : cases) {
    P() = {};
    Real() = {};
    // Has to follow the clearing of the player, which would wipe the position again.
    SetOffense(c.code);
    P().Durability = static_cast<Byte>(c.durability);
    Real().Games = static_cast<Byte>(c.games);
    ApplyLaterPlayerRepairs(ts, 1, 1);
    EXPECT_EQ(P().Durability, c.expected) << c.code << " " << c.games << " " << c.durability;
  }
}

TEST_F(RepairTest, RatingsStyleAndSalaryRanges) {
  // Just past the limit: 32001 is dropped to 0, while 32000 is kept below. An unknown style
  // becomes "O", and ratings outside their range, low or high, become 1.
  P().Salary = 32001;
  P().RushingStyle = "X";
  P().ShortYardage = 0;
  P().Breakaway = 6;
  ApplyLaterPlayerRepairs(ts, 1, 1);
  EXPECT_EQ(P().Salary, 0);
  EXPECT_EQ(P().RushingStyle, "O");
  EXPECT_EQ(P().ShortYardage, 1);
  EXPECT_EQ(P().Breakaway, 1);
  P().RushingStyle = "B";
  P().Salary = 32000;
  ApplyLaterPlayerRepairs(ts, 1, 1);
  EXPECT_EQ(P().RushingStyle, "B");
  EXPECT_EQ(P().Salary, 32000);
}

TEST_F(RepairTest, RunnerListsSetTheRunningStyle) {
  const char* const inside[] = {"Bruiser,Big", "Bruiser, Big"};
  const char* const outside[] = {"Speedy,Sam"};
  P().FullName = "Bruiser, Big";
  P().RushingStyle = "O";
  ApplyLaterPlayerRepairs(ts, 1, 1, inside, outside);
  EXPECT_EQ(P().RushingStyle, "I");
  P().FullName = "Speedy,Sam";
  // "B" is a valid style that this repair keeps by itself, so the "O" afterwards can come from the
  // outside list alone.
  P().RushingStyle = "B";
  ApplyLaterPlayerRepairs(ts, 1, 1, inside, outside);
  EXPECT_EQ(P().RushingStyle, "O");
}

TEST_F(RepairTest, FixedCorrectionsMatchNameAndSeason) {
  // A row applies when the name and the season both fit. The first is found by full name, the
  // second by short name, and the fields a row fills in are the corrections it brings.
  PlayerCorrection rows[2];
  rows[0].fullName = "Kikker,Karl";
  rows[0].season = 1988;
  rows[0].correctedFullName = "Kicker,Karl";
  rows[0].fieldGoalLong = 54;
  rows[1].shortName = "Blocker";
  rows[1].season = 1988;
  rows[1].runBlock = 5;
  rows[1].durability = 2;

  P().FullName = "Kikker,Karl";
  ApplyFixedPlayerCorrections(ts, 1, 1, CorrectionStage::PlayerRecord, rows);
  EXPECT_EQ(P().FullName, "Kikker,Karl");  // another season
  Team().BaseYear = 1988;
  ApplyFixedPlayerCorrections(ts, 1, 1, CorrectionStage::PlayerRecord, rows);
  EXPECT_EQ(P().FullName, "Kicker,Karl");
  EXPECT_EQ(Real().FieldGoalLong, 0);
  // The player already bears the corrected name when this stage runs, and the row still finds him.
  // The kick length waits for this stage because it belongs to the real-life line, not to the
  // player's record.
  ApplyFixedPlayerCorrections(ts, 1, 1, CorrectionStage::RealLifeLine, rows);
  EXPECT_EQ(Real().FieldGoalLong, 54);

  P().ShortName = "Blocker";
  P().RunBlock = 2;
  ApplyFixedPlayerCorrections(ts, 1, 1, CorrectionStage::PlayerRecord, rows);
  EXPECT_EQ(P().RunBlock, 5);
  EXPECT_EQ(P().Durability, 2);
}

TEST_F(RepairTest, AgeAudibleAndPressure) {
  P().Age = 46;
  P().Audible = 6;
  P().Pressure = 4;
  ApplyPostLoadPlayerRepairs(ts, 1, 1);
  EXPECT_EQ(P().Age, 0);
  EXPECT_EQ(P().Audible, 0);
  EXPECT_EQ(P().Pressure, 4);
  // The first call left Audible at 0. For a quarterback 0 is no rating, so it becomes the middle
  // value 3, as Pressure does.
  SetOffense("QB");
  P().Pressure = 0;
  ApplyPostLoadPlayerRepairs(ts, 1, 1);
  EXPECT_EQ(P().Audible, 3);
  EXPECT_EQ(P().Pressure, 3);
}

TEST_F(RepairTest, EstimatedLongestGains) {
  struct Case {
    int att, yards, td, expected;
  };
  // Runs: average held at 6.
  for (const Case c : {Case{30, 150, 2, 56}, Case{10, 100, 0, 60}, Case{0, 20, 1, 3}, Case{20, 2000, 20, 99}}) {
    Real() = {};
    Real().RushAttempts = static_cast<Integer>(c.att);
    Real().RushYards = static_cast<Integer>(c.yards);
    Real().RushTouchdowns = static_cast<Byte>(c.td);
    ApplyLongestGainRepairs(ts, 1, 1);
    EXPECT_EQ(Real().RushLong, c.expected) << c.att << "/" << c.yards;
  }
  // Catches: average held at 25, at most 30 with fewer than five.
  for (const Case c : {Case{10, 150, 2, 51}, Case{4, 200, 0, 30}, Case{40, 1200, 30, 99}, Case{5, 55, 0, 33}}) {
    Real() = {};
    Real().Receptions = static_cast<Byte>(c.att);
    Real().ReceivingYards = static_cast<Integer>(c.yards);
    Real().ReceivingTouchdowns = static_cast<Byte>(c.td);
    ApplyLongestGainRepairs(ts, 1, 1);
    EXPECT_EQ(Real().ReceivingLong, c.expected) << c.att << "/" << c.yards;
  }
  Real() = {};
  // An average of 5 would give a longest run of 50, more than the 10 yards gained in all, so no
  // estimate is made.
  Real().RushYards = 10;
  Real().RushAttempts = 2;
  Real().ForcedFumbles = 31;
  ApplyLongestGainRepairs(ts, 1, 1);
  EXPECT_EQ(Real().RushLong, 0);
  EXPECT_EQ(Real().ForcedFumbles, 0);
}

TEST_F(RepairTest, NamesAndDefaultPhotos) {
  ts.PlayerCounts[1] = 4;
  // The first comma parts the names and nothing after it is trimmed, so the blank before "John"
  // reaches the first name and the photo name. A second comma is dropped, which makes "AlJr", and
  // a name without a comma is all last name.
  ts.Players(1, 1).FullName = "Smith, John";
  ts.Players(1, 2).FullName = "Jones,Al,Jr";
  ts.Players(1, 3).FullName = "Plato";
  ts.PlayerExtras(1, 3).PhotoFile = "plato.bmp";
  // Outer blanks are no part of the names; a longer text that is no picture is replaced whole.
  ts.Players(1, 4).FullName = "  Lee,Ann  ";
  ts.PlayerExtras(1, 4).PhotoFile = "a long text that is no photo";
  ts.PlayerLastNames(1, 4) = "a previous player's last name";
  // Runs before the photo names, which are put together as last name, underscore and first name.
  // Player 4's old last name must be gone by then.
  SplitPlayerNames(ts, 1);
  ApplyDefaultPhotoNames(ts, 1);
  EXPECT_EQ(ts.PlayerLastNames(1, 4), "Lee");
  EXPECT_EQ(ts.PlayerFirstNames(1, 4), "Ann");
  EXPECT_EQ(ts.PlayerExtras(1, 4).PhotoFile, "Lee_Ann.JPEG");
  EXPECT_EQ(ts.PlayerLastNames(1, 3), "Plato");
  EXPECT_EQ(ts.PlayerFirstNames(1, 3), "");
  EXPECT_EQ(ts.PlayerLastNames(1, 1), "Smith");
  EXPECT_EQ(ts.PlayerFirstNames(1, 1), " John");
  EXPECT_EQ(ts.PlayerExtras(1, 1).PhotoFile, "Smith_ John.JPEG");
  EXPECT_EQ(ts.PlayerFirstNames(1, 2), "AlJr");
  EXPECT_EQ(ts.PlayerExtras(1, 3).PhotoFile, "plato.bmp");
}

TEST_F(RepairTest, TeamRatings) {
  Team().ScheduleStrength = 11;
  Team().PenaltyRating = 0;
  RepairTeamRatings(ts, 1);
  EXPECT_EQ(Team().ScheduleStrength, 5);
  EXPECT_EQ(Team().PenaltyRating, 3);
}

TEST_F(RepairTest, OlderTeamExtrasConversion) {
  struct Case {
    Byte home, road;
    Long homeColour, roadColour;
  };
  // The home colour becomes the foreground for both home and road, and the road colour the
  // background for both. The two sides do not read a number alike: 16 gives 16777215 at home but
  // 255 on the road.
  for (const Case c : {Case{6, 4, 65535, 255}, Case{9, 12, 16711680, 255}, Case{16, 16, 16777215, 255},
                       Case{0, 15, 0, 16777215}}) {
    Misc() = {};
    Team().OldHomeColor = c.home;
    Team().OldRoadColor = c.road;
    // The season's plays, lost fumbles and home wins are cleared, while the calls by situation,
    // the spare counter, the conference wins and the game's figures stay. Each kind has a value
    // here, so that clearing too much or too little shows.
    Misc().RunPlays[StatKind::Season] = 5;
    Misc().RunCallsBySituation(1, 1, StatKind::Season) = 7;
    Misc().SpareCounter[StatKind::Season] = 3;
    Misc().FumblesLost[StatKind::Season] = 2;
    Misc().FumblesLost[StatKind::Game] = 1;
    Misc().HomeWins = 2;
    Misc().ConferenceWins = 1;
    ConvertOlderTeamMisc(ts, 1);
    EXPECT_EQ(Misc().HomeForeColor, c.homeColour);
    EXPECT_EQ(Misc().RoadForeColor, c.homeColour);
    EXPECT_EQ(Misc().HomeBackColor, c.roadColour);
    EXPECT_EQ(Misc().RoadBackColor, c.roadColour);
    EXPECT_EQ(Misc().LogoFile, "QVFHELM3.WMF");
    EXPECT_EQ(Misc().RunPlays[StatKind::Season], 0);
    EXPECT_EQ(Misc().RunCallsBySituation(1, 1, StatKind::Season), 7);
    EXPECT_EQ(Misc().SpareCounter[StatKind::Season], 3);
    EXPECT_EQ(Misc().FumblesLost[StatKind::Season], 0);
    EXPECT_EQ(Misc().FumblesLost[StatKind::Game], 1);
    EXPECT_EQ(Misc().HomeWins, 0);
    EXPECT_EQ(Misc().ConferenceWins, 1);
    EXPECT_EQ(Misc().ColorsSet, 1);
  }
}

TEST_F(RepairTest, GameTotalsAreClearedButNotTheSeason) {
  Misc().RunPlays[StatKind::Season] = 4;
  Misc().RunPlays[StatKind::Game] = 4;
  Misc().PassCallsBySituation(3, 5, StatKind::Game) = 2;
  // The team's own spare counter survives the clearing; the opponents' spare game counters do not.
  Misc().SpareCounter[StatKind::Game] = 9;
  Misc().OppPossessionSeconds[StatKind::Game] = 120;
  Misc().OppSpareGameCounters(StatKind::Game, 2) = 1;
  ClearGameTeamTotals(ts, 1);
  EXPECT_EQ(Misc().RunPlays[StatKind::Season], 4);
  EXPECT_EQ(Misc().RunPlays[StatKind::Game], 0);
  EXPECT_EQ(Misc().PassCallsBySituation(3, 5, StatKind::Game), 0);
  EXPECT_EQ(Misc().SpareCounter[StatKind::Game], 9);
  EXPECT_EQ(Misc().OppPossessionSeconds[StatKind::Game], 0);
  EXPECT_EQ(Misc().OppSpareGameCounters(StatKind::Game, 2), 0);
}

// ---- salaries and the passer rating ----

TEST_F(RepairTest, SalaryExamples) {
  // The value is cut down to a multiple of ten first and then takes the era's factor, 1.6 for
  // 2004: the quarterback's 7180 becomes 11488.
  Team().BaseYear = 2004;
  // A guard: run block 8 and pass block 7 give w = 8.
  P().OffensePosition = "G";
  P().RunBlock = 8;
  P().PassBlock = 7;
  P().Durability = 3;
  CalculateSalary(*state, 1, 1);
  EXPECT_EQ(P().Salary, 4352);

  // A quarterback rated 95.0 with 520 attempts and 30 touchdown passes.
  P() = {};
  P().OffensePosition = "QB";
  P().Durability = 4;
  Real() = {};
  Real().PassAttempts = 520;
  Real().PassCompletions = 338;
  Real().PassYards = 4136;
  Real().PassTouchdowns = 30;
  Real().InterceptionsThrown = 17;
  // The terms are 1.75 for completions, 1.238 for yards, 1.154 for touchdowns and 1.558 for
  // interceptions. Their sum of 5.7, divided by 6 and times 100, is 95.
  ASSERT_DOUBLE_EQ(ComputeRosterPasserRating(*state, StatKind::RealLife, 1, 1), 95.0);
  CalculateSalary(*state, 1, 1);
  EXPECT_EQ(P().Salary, 11488);

  // A 1950 team pays little: the same quarterback 7180 x 0.005; a player of the
  // lowest value 150 x 0.005, raised to 1.
  Team().BaseYear = 1950;
  // 7180 x 0.005 = 35.9, and the fraction is dropped.
  CalculateSalary(*state, 1, 1);
  EXPECT_EQ(P().Salary, 35);
  P().OffensePosition = "";
  CalculateSalary(*state, 1, 1);
  EXPECT_EQ(P().Salary, 1);

  // Nothing happens for player 0 or slot 0.
  P().Salary = 77;
  CalculateSalary(*state, 1, 0);
  CalculateSalary(*state, 0, 1);
  EXPECT_EQ(P().Salary, 77);
}

TEST_F(RepairTest, SalaryOfRunnersDefendersAndKickers) {
  Team().BaseYear = 1998;  // era factor 1
  P().Durability = 5;      // factor 10 / 8.5
  // A back: 2 x (1200 + 300) = 3000; 1200 yards over 249 + 1 carries is 4.8: 55 x 18 = 990;
  // 13 touchdowns: 35; run block 2: 125 -> 4150 x 10/8.5 = 4882.4 -> 4880.
  P().RunBlock = 2;
  Real().RushAttempts = 249;
  Real().RushYards = 1200;
  Real().RushTouchdowns = 13;
  Real().ReceivingYards = 300;
  P().OffensePosition = "RB";
  CalculateSalary(*state, 1, 1);
  EXPECT_EQ(P().Salary, 4880);

  // A linebacker rated 3, 2, 2 (w = 7) with 10 sacks and no offence: 1340 + 730 + 150
  // = 2220 x 10/8.5 = 2611.8 -> 2610.
  P() = {};
  // The real-life line needs clearing as well as the player, or the runner's yards would still
  // count in the defender's salary.
  Real() = {};
  P().Durability = 5;
  P().DefensePosition = "LB";
  P().RunDefense = 3;
  P().PassDefense = 2;
  P().PassRush = 2;
  Real().Sacks = 10;
  CalculateSalary(*state, 1, 1);
  EXPECT_EQ(P().Salary, 2610);

  // A kicker: 26 of 30 (p = 26/31), 40 of 40 extra points, long 55:
  // 335.5 + 15 + 100 + 50 = 500.5 x 10/8.5 = 588.8 -> 580.
  P() = {};
  Real() = {};
  P().Durability = 5;
  P().SpecialPosition = "K";
  Real().FieldGoalsMade = 26;
  Real().FieldGoalAttempts = 30;
  Real().ExtraPointsMade = 40;
  Real().ExtraPointAttempts = 40;
  Real().FieldGoalLong = 55;
  CalculateSalary(*state, 1, 1);
  EXPECT_EQ(P().Salary, 580);

  // A nobody gets 150 before the era factor.
  P() = {};
  Real() = {};
  P().Durability = 1;
  CalculateSalary(*state, 1, 1);
  EXPECT_EQ(P().Salary, 150);
}

TEST(PasserRating, StandardRatingWithLimitedTerms) {
  StatLineRecord s;
  // Without attempts there is nothing to divide by, and the rating is 0.
  EXPECT_EQ(PasserRating(s), 0);
  s.PassAttempts = 100;
  s.PassCompletions = 70;
  s.PassYards = 1000;
  s.PassTouchdowns = 10;
  // The sum 8.125 divided by 6 and times 100 is 135.42, rounded to one decimal.
  EXPECT_DOUBLE_EQ(PasserRating(s), 135.4);  // 2.0 + 1.75 + 2.0 + 2.375
  s = {};
  s.PassAttempts = 10;  // no completion: the completion term is 0, not negative
  // Just the interception term is left: 2.375 / 6 x 100 = 39.58.
  EXPECT_DOUBLE_EQ(PasserRating(s), 39.6);
  s.PassAttempts = 1;
  s.PassCompletions = 1;
  s.PassYards = 99;
  s.PassTouchdowns = 1;
  EXPECT_DOUBLE_EQ(PasserRating(s), 158.3);  // every term at its top
}

}  // namespace
}  // namespace tolvane
