// Start-up on a program folder: preferences, divisions, team directory and stadiums, and
// the files the loaders could not use.
#include <algorithm>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/rules.hpp"
#include "core/data/setup.hpp"
#include "core/data/startup.hpp"
#include "core/league/notebook.hpp"
#include "core/narration/phrases.hpp"
#include "core/network/address_book.hpp"
#include "core/season/autoplay_display.hpp"
#include "core/season/news_panels.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// Bytes pass through unchanged, so comparisons with this text also check the \r\n line ends and
// the quotes.
std::string ReadText(const fs::path& p) {
  Bytes b = ReadWholeFile(p);
  return std::string(b.begin(), b.end());
}

// Shared ground of the start-up tests: a temporary program folder that outlives the state. Putting
// a new Fresh() into `state` stands for closing and reopening the program, since what the new
// state then knows must have come from the files.
struct StartupTest : ::testing::Test {
  test::TempFolder dir;
  // Declared after `dir` because its initializer calls Fresh(), which reads dir.path(); members
  // are initialized in the order of their declaration.
  std::unique_ptr<ProgramState> state = Fresh();

  // Sets the program folder and nothing else, so the league folder and the preferences seen by a
  // test are the work of the loaders.
  std::unique_ptr<ProgramState> Fresh() {
    auto s = std::make_unique<ProgramState>();
    s->setup.ProgramFolder = dir.path();
    return s;
  }
  // A whole start, with the shipped files put in place before the loaders look for them. Tests may
  // write a CITY, DIVISION or RULES of their own first and rely on it still being there when the
  // loaders run.
  StartupOutcome Start() {
    InstallShippedFiles(dir.path());
    return RunStartupLoaders(*state);
  }
};

TEST_F(StartupTest, FirstStartWritesTheDefaultFiles) {
  ASSERT_EQ(Start(), StartupOutcome::Ready);
  const SetupState& s = state->setup;
  EXPECT_EQ(s.LeagueFolder, dir.path());
  EXPECT_EQ(s.BallSpeed, 0);
  EXPECT_EQ(s.PbpSpeed, 5);
  EXPECT_EQ(s.ComputerGameSpeed, GameSpeed::Instant);
  EXPECT_EQ(s.PlayByPlayLength, "LONG");
  EXPECT_EQ(s.Settings.PlayerFontSize, 7);
  EXPECT_EQ(s.Settings.ScreenTabFont, 9);
  EXPECT_EQ(s.Settings.PbpFontBold, 1);
  EXPECT_EQ(s.Settings.PbpFontSize, 2);
  EXPECT_EQ(s.Settings.NewsFontSize, 8);
  EXPECT_EQ(s.Settings.WhistleSound, 1);
  EXPECT_EQ(s.Settings.PbpBackColor, 16777215);
  EXPECT_EQ(s.Settings.PbpForeColor, 0);
  EXPECT_EQ(s.StatCategoryNames[1], "Rushing Att");
  EXPECT_EQ(s.StatCategoryNames[63], "Punt Long");

  // Exactly two lines: the appended defaults do not pile up.
  const std::string setwin = ReadText(dir.path() / "SETWINFB.DAT");
  // Seven fields on the first line and eleven on the second. The speed word, fifth on the first
  // line, is empty although the state says Instant, because an empty word reads as Instant. The
  // folder stands here in full, whereas a later save of the same folder writes it as "".
  EXPECT_EQ(setwin, "\"" + dir.path().string() + "\",0,\"\",5,\"\",\"\",\"\"\r\n"
                    "\"\",\"LONG\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  EXPECT_TRUE(fs::exists(dir.path() / "SETUP2001"));

  // 192 teams of 15 bytes each: 192 * 15 = 2880.
  EXPECT_EQ(FileLength(dir.path() / "CITY"), 2880u);
  EXPECT_EQ(ReadText(dir.path() / "DIVISION"),
            "\"East\"\r\n\"Central\"\r\n\"West\"\r\n\"East\"\r\n\"Central\"\r\n\"West\"\r\n" +
                [] {
                  std::string s;
                  // Six named divisions and these twelve blank lines make the 18 divisions that
                  // team numbers up to 192 map to.
                  for (int i = 0; i < 12; ++i) s += "\"\"\r\n";
                  return s;
                }());
  EXPECT_EQ(state->league.DivisionNames[2], "Central");
  EXPECT_EQ(state->league.DivisionNames[7], "");
  EXPECT_EQ(NamedTeamCount(*state), 0);
}

TEST_F(StartupTest, ASecondStartKeepsEditedValues) {
  ASSERT_EQ(Start(), StartupOutcome::Ready);
  // The folder must exist before the next start; otherwise the loaders would fall back to the
  // program folder and the check of LeagueFolder would fail.
  fs::create_directories(dir.path() / "League A");
  state->setup.LeagueFolder = dir.path() / "League A";
  state->setup.BallSpeed = 250;
  state->setup.PbpSpeed = 3;
  state->setup.ComputerGameSpeed = GameSpeed::Regular;
  state->setup.BoxStyle = BoxScoreStyle::Expanded;
  state->setup.PlayByPlayLength = "SHORT";
  state->setup.Settings.ScreenName = "Coach Vimm";
  state->setup.Settings.PlayerFontSize = 12;
  SaveSetup(*state);

  // Drops the edited values from memory, so the checks below can pass only through what SaveSetup
  // wrote.
  state = Fresh();
  ASSERT_EQ(Start(), StartupOutcome::Ready);
  EXPECT_EQ(state->setup.LeagueFolder, dir.path() / "League A");
  EXPECT_EQ(state->setup.BallSpeed, 250);
  EXPECT_EQ(state->setup.PbpSpeed, 3);
  EXPECT_EQ(state->setup.ComputerGameSpeed, GameSpeed::Regular);
  EXPECT_EQ(state->setup.BoxStyle, BoxScoreStyle::Expanded);
  EXPECT_EQ(state->setup.PlayByPlayLength, "SHORT");
  EXPECT_EQ(state->setup.Settings.ScreenName, "Coach Vimm");
  EXPECT_EQ(state->setup.Settings.PlayerFontSize, 12);
  // The league folder was created empty, so these files show that the start completes the
  // directory and divisions in the league's own folder and not just in the program folder.
  EXPECT_TRUE(fs::exists(dir.path() / "League A" / "CITY"));
  EXPECT_TRUE(fs::exists(dir.path() / "League A" / "DIVISION"));
}

// Values out of range or unknown, in both preference files, are replaced one by one while the good
// ones beside them stay. SHORT, YES and N come through, whereas a ball speed of -3 becomes 10 and
// a play-by-play speed of 11 becomes 5. The repaired ball speed differs from the 0 of a first
// start.
TEST_F(StartupTest, PreferenceRepairs) {
  WriteWholeFile(dir.path() / "SETWINFB.DAT",
                 std::string_view("\"  \",-3,\"\",11,\"FAST\",\"\",\"YES\"\r\n"
                                  "\"\",\"SHORT\",\"EXPANDED\",\"\",\"\",\"N\",\"\",\"\",\"\",\"\",\"\"\r\n"
                                  "a third line\r\n"));
  SettingsRecord r;
  // Both colours hold the same value, and both are replaced: the pair 255 and 255 comes back as
  // 16777215 and 0, the colours of a first start.
  r.PbpBackColor = 255;
  r.PbpForeColor = 255;
  r.PbpPause = 11;
  r.ShortPlayByPlay = 2;
  // One past what is accepted here: 21 goes back to the first-start size 7, while the 12 saved in
  // the test above is kept.
  r.PlayerFontSize = 21;
  r.LeaderTeamFilter = 22;
  r.LiveUpdatesTop = -5;
  r.DisplayInsetField = 2;
  RecordFile(dir.path() / "SETUP2001", kSetupRecordLength).write(1, r);

  // LoadSetup alone, without the shipped files or the other loaders, so the repairs can come from
  // nowhere else.
  LoadSetup(*state);
  const SetupState& s = state->setup;
  EXPECT_EQ(s.LeagueFolder, dir.path());  // blank falls back to the program folder
  EXPECT_EQ(s.BallSpeed, 10);
  EXPECT_EQ(s.PbpSpeed, 5);
  EXPECT_EQ(s.ComputerGameSpeed, GameSpeed::Instant);
  EXPECT_EQ(s.PlayByPlayLength, "SHORT");
  EXPECT_EQ(s.ExtraRuleFlag, "YES");
  EXPECT_EQ(s.DisableInternetOption, "N");
  EXPECT_EQ(s.Settings.PbpBackColor, 16777215);
  EXPECT_EQ(s.Settings.PbpForeColor, 0);
  EXPECT_EQ(s.Settings.PbpPause, 5);
  EXPECT_EQ(s.Settings.ShortPlayByPlay, 0);
  EXPECT_EQ(s.Settings.PlayerFontSize, 7);
  EXPECT_EQ(s.Settings.LeaderTeamFilter, 0);
  EXPECT_EQ(s.Settings.LiveUpdatesTop, 0);
  EXPECT_EQ(s.Settings.DisplayInsetField, 1);
  // Cut to its first two lines.
  const std::string setwin = ReadText(dir.path() / "SETWINFB.DAT");
  // Counting line feeds proves the cut was made in the file itself and not merely in what was read
  // from it.
  EXPECT_EQ(std::count(setwin.begin(), setwin.end(), '\n'), 2);
  EXPECT_EQ(setwin.find("third"), std::string::npos);
}

// The speed is read from its word, the file keeps the word it holds, and saving writes the
// speed's own word.
TEST_F(StartupTest, TheComputerGameSpeedWordIsReadKeptAndWritten) {
  struct Case {
    const char* word;
    GameSpeed speed;
    const char* saved;
  };
  // The match is exact, including upper case: "regular" is as unknown as "FAST", and both give
  // Instant. INSTANT is thus both a word of its own and the result for anything not recognized.
  const Case cases[] = {{"REGULAR", GameSpeed::Regular, "REGULAR"},
                        {"INSTANT", GameSpeed::Instant, "INSTANT"},
                        {"", GameSpeed::Instant, "INSTANT"},
                        {"FAST", GameSpeed::Instant, "INSTANT"},
                        {"regular", GameSpeed::Instant, "INSTANT"}};
  for (const Case& c : cases) {
    const std::string file = "\"\",0,\"\",5,\"" + std::string(c.word) + "\",\"\",\"\"\r\n"
                             "\"\",\"LONG\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    WriteWholeFile(dir.path() / "SETWINFB.DAT", std::string_view(file));
    state = Fresh();
    LoadSetup(*state);
    EXPECT_EQ(state->setup.ComputerGameSpeed, c.speed) << c.word;
    // Loading leaves the file byte for byte as it was, even with an unknown word in it. The word
    // changes on a save: "FAST" is read as Instant, stays "FAST" on the disk, and becomes
    // "INSTANT" through SaveSetup below.
    EXPECT_EQ(ReadText(dir.path() / "SETWINFB.DAT"), file) << c.word;

    SaveSetup(*state);
    const std::string saved = ReadText(dir.path() / "SETWINFB.DAT");
    // The 5 in front is the play-by-play speed, the field before the word, so a match elsewhere in
    // the file is not mistaken for it.
    EXPECT_NE(saved.find(",5,\"" + std::string(c.saved) + "\","), std::string::npos) << c.word;
    // Word and speed must be inverse to each other, or a saved speed would come back as another
    // one.
    EXPECT_EQ(ParseGameSpeed(GameSpeedWord(c.speed)), c.speed);
  }
}

// The box-score style likewise: an unset style stays the empty text, and a style the
// program does not know is laid out, and saved, as traditional.
TEST_F(StartupTest, TheBoxScoreStyleWordIsReadKeptAndWritten) {
  struct Case {
    const char* word;
    BoxScoreStyle style;
    const char* saved;
  };
  // Empty and unknown part ways here, unlike with the game speed: "" is Unset and is saved as ""
  // again, but "WIDE" and the lower-case "expanded" become Traditional and are saved as
  // TRADITIONAL.
  const Case cases[] = {{"TRADITIONAL", BoxScoreStyle::Traditional, "TRADITIONAL"},
                        {"EXPANDED", BoxScoreStyle::Expanded, "EXPANDED"},
                        {"", BoxScoreStyle::Unset, ""},
                        {"WIDE", BoxScoreStyle::Traditional, "TRADITIONAL"},
                        {"expanded", BoxScoreStyle::Traditional, "TRADITIONAL"}};
  for (const Case& c : cases) {
    const std::string file = "\"\",0,\"\",5,\"\",\"\",\"\"\r\n"
                             "\"\",\"LONG\",\"" + std::string(c.word) +
                             "\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    WriteWholeFile(dir.path() / "SETWINFB.DAT", std::string_view(file));
    state = Fresh();
    LoadSetup(*state);
    EXPECT_EQ(state->setup.BoxStyle, c.style) << c.word;
    EXPECT_EQ(ReadText(dir.path() / "SETWINFB.DAT"), file) << c.word;

    SaveSetup(*state);
    const std::string saved = ReadText(dir.path() / "SETWINFB.DAT");
    // The line end in front ties the match to the start of the second line, where the style is the
    // third field, after "" and "LONG".
    EXPECT_NE(saved.find("\r\n\"\",\"LONG\",\"" + std::string(c.saved) + "\","), std::string::npos) << c.word;
    EXPECT_EQ(ParseBoxScoreStyle(BoxScoreStyleWord(c.style)), c.style);
  }
}

// An empty file is completed with the speed already chosen; an instant one (as before any
// choice) leaves the field empty, as a first start writes it.
TEST_F(StartupTest, AnEmptyPreferencesFileIsCompletedWithTheChosenSpeed) {
  for (const GameSpeed chosen : {GameSpeed::Regular, GameSpeed::Instant}) {
    WriteWholeFile(dir.path() / "SETWINFB.DAT", std::string_view{});
    state = Fresh();
    // Set before the load, since an empty file has no speed to give and the state's own value is
    // what must be kept and written.
    state->setup.ComputerGameSpeed = chosen;
    LoadSetup(*state);
    EXPECT_EQ(state->setup.ComputerGameSpeed, chosen);
    const std::string word = chosen == GameSpeed::Regular ? "REGULAR" : "";
    const std::string start = "\"" + dir.path().string() + "\",0,\"\",5,\"" + word + "\",";
    // rfind(text, 0) can match at position 0 alone, so a result of 0 means the file begins with
    // that text. For Regular the line begins with the folder, then 0, "", 5 and "REGULAR".
    EXPECT_EQ(ReadText(dir.path() / "SETWINFB.DAT").rfind(start, 0), 0u);
  }
}

// Preferences saved and read back inside one batch of writes: the settings record staged in
// memory is the file, though nothing is on the disk yet.
TEST_F(StartupTest, SettingsStagedInAnOpenBatchAreReadNotReplaced) {
  // Stays open to the end of the test, so the save and the load below both happen inside it.
  FileTransaction batch;
  state->setup.Settings.PlayerFontSize = 12;
  SaveSetup(*state);
  // Proves that the record is still in memory only; without this the test could pass by reading an
  // ordinary file.
  ASSERT_FALSE(fs::exists(dir.path() / "SETUP2001"));

  state = Fresh();
  LoadSetup(*state);
  // A loader that asked the disk whether the file exists would find none and put the defaults in
  // its place, giving 7 instead of 12.
  EXPECT_EQ(state->setup.Settings.PlayerFontSize, 12);
  // FileLength must see the staged record too, and see it as one whole record.
  EXPECT_EQ(FileLength(dir.path() / "SETUP2001"), kSetupRecordLength);
}

TEST_F(StartupTest, AnUnreachableLeagueFolderFallsBackForThisSessionOnly) {
  ASSERT_EQ(Start(), StartupOutcome::Ready);
  // This folder is never created, which is what makes it unreachable; saving stores the choice all
  // the same.
  state->setup.LeagueFolder = dir.path() / "Gone League";
  SaveSetup(*state);

  state = Fresh();
  ASSERT_EQ(Start(), StartupOutcome::Ready);
  EXPECT_EQ(state->setup.LeagueFolder, dir.path());
  // Exactly one message: the user is told of the fallback once per start, with the name of the
  // folder that was not found.
  ASSERT_EQ(state->silentMessages.shown.size(), 1u);
  EXPECT_NE(state->silentMessages.shown[0].text.find("Gone League"), std::string::npos);
  // The stored choice is not wiped: the league comes back when its folder does.
  EXPECT_EQ(ReadText(dir.path() / "SETWINFB.DAT").rfind("\"Gone League\",", 0), 0u);
  // The session has usable divisions, read from the folder it fell back to.
  EXPECT_EQ(state->league.DivisionNames[1], "East");
}

// Divisions and rules files that are no text (a disk fault, another program's file) are
// named with what is wrong, the defaults stand, and the files are left for the user.
TEST_F(StartupTest, DivisionsAndRulesThatAreNoTextAreNamed) {
  ASSERT_EQ(Start(), StartupOutcome::Ready);
  // The literal is split after \xfe because a hex escape takes in as many hex digits as follow,
  // and the E and a of "East" are hex digits. The length 12 is given because a plain C string
  // would end at the first zero byte, right after "East".
  const std::string garbage("\x01\xfe" "East\0\0\x7f\x13West", 12);
  for (const char* name : {"DIVISION", "RULES"}) WriteWholeFile(dir.path() / name, garbage);
  state = Fresh();
  ASSERT_EQ(Start(), StartupOutcome::Ready);
  for (const char* name : {"DIVISION", "RULES"}) {
    const std::string file = (dir.path() / name).string();
    // Looked up by file name, because the two files are reported separately and other problems may
    // stand in the same list.
    const auto problem = std::find_if(state->startupProblems.begin(), state->startupProblems.end(),
                                      [&](const StartupProblem& p) { return p.file == file; });
    ASSERT_NE(problem, state->startupProblems.end()) << name;
    // The reason gives the value and offset of the first byte that is no text: here \x01, the very
    // first byte, hence "a byte 1 at 0".
    EXPECT_EQ(problem->reason.rfind("it is not a text file: a byte 1 at 0; the ", 0), 0u) << problem->reason;
    // The defaults checked below live in memory; writing them out would destroy what the user
    // might still recover.
    EXPECT_EQ(ReadText(dir.path() / name), garbage) << name;
  }
  EXPECT_EQ(state->league.DivisionNames[1], "East");
  EXPECT_EQ(state->league.DivisionNames[2], "Central");
  EXPECT_EQ(state->rules.LeagueName, "League");
}

// The preferences keep a league inside the program folder relative to it, so a copy of the
// program folder works on its own league; a league elsewhere keeps its absolute path, and
// an absolute path stored by an older save is still read.
TEST_F(StartupTest, ALeagueInsideTheProgramFolderIsKeptRelativeToIt) {
  ASSERT_EQ(Start(), StartupOutcome::Ready);
  test::TempFolder elsewhere;
  struct Case {
    fs::path league;
    std::string stored;
  };
  // The second path is normalized before it is stored, so "Leagues/Old/../B" becomes "Leagues/B".
  // The program folder itself is stored as the empty text, which reads back as the program folder,
  // and a folder outside keeps its full path.
  const Case cases[] = {
      {dir.path() / "League A", "League A"},
      {dir.path() / "Leagues" / "Old" / ".." / "B", "Leagues/B"},
      {dir.path(), ""},
      {elsewhere.path(), elsewhere.path().string()},
  };
  for (const Case& c : cases) {
    fs::create_directories(c.league);
    WriteWholeFile(c.league / "CITY", std::string_view{});
    state->setup.LeagueFolder = c.league;
    SaveSetup(*state);
    // The closing quote and comma belong to the match, so "League A" cannot pass for a longer name
    // and the empty case really means an empty field.
    EXPECT_EQ(ReadText(dir.path() / "SETWINFB.DAT").rfind("\"" + c.stored + "\",", 0), 0u) << c.stored;
    state = Fresh();
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(state->setup.LeagueFolder, c.league.lexically_normal()) << c.stored;
  }

  // An older absolute path of a league inside the folder.
  WriteWholeFile(dir.path() / "SETWINFB.DAT", "\"" + (dir.path() / "League A").string() + "\",10,\"\",5\n");
  // The file just written has four fields on a single line ended by a bare line feed, so this
  // start also shows that a shorter file is read.
  state = Fresh();
  ASSERT_EQ(Start(), StartupOutcome::Ready);
  EXPECT_EQ(state->setup.LeagueFolder, dir.path() / "League A");

  // A copy of the program folder opens its own copy of the league.
  state->setup.LeagueFolder = dir.path() / "League A";
  SaveSetup(*state);
  test::TempFolder copy;
  // Every file goes along, preferences and league alike, so the copy holds the same stored text
  // "League A" as the original.
  fs::copy(dir.path(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  state = Fresh();
  // Fresh() points at the original folder, so the state must be turned to the copy before loading.
  // The stored "League A" then resolves inside the copy; an absolute path would have led back to
  // the original league.
  state->setup.ProgramFolder = copy.path();
  LoadSetup(*state);
  EXPECT_EQ(state->setup.LeagueFolder, copy.path() / "League A");
}

TEST_F(StartupTest, CityOfTheOlderLayoutIsExtendedAndLongNamesAreCut) {
  Bytes old;
  // 48 records of 15 bytes make 720 bytes; the start adds the 144 blank ones up to 2880 without
  // moving the third name.
  for (int n = 1; n <= 48; ++n) {
    Bytes rec = EncodeRecord(CityRecord{n == 3 ? "Port Ellery" : ""});
    old.insert(old.end(), rec.begin(), rec.end());
  }
  WriteWholeFile(dir.path() / "CITY", old);
  ASSERT_EQ(Start(), StartupOutcome::Ready);
  EXPECT_EQ(FileLength(dir.path() / "CITY"), 2880u);
  EXPECT_EQ(state->league.TeamCities[3], "Port Ellery");
  EXPECT_EQ(NamedTeamCount(*state), 1);

  // Sixteen characters for a field of fifteen, so the exclamation mark is lost on saving. The name
  // in memory is still whole until LoadCities reads the file back.
  state->league.TeamCities[100] = "Sixteen Letters!";
  SaveCities(*state);
  LoadCities(*state);
  EXPECT_EQ(state->league.TeamCities[100], "Sixteen Letters");
  EXPECT_EQ(state->league.TeamCities[3], "Port Ellery");
}

TEST_F(StartupTest, AShortCityFileKeepsTheNamesItHolds) {
  // Completed to every team, whatever its length: a hand-made directory of a few teams, one
  // whose last record is cut off, and one of 49 teams (past the older layout's 48).
  struct Case {
    int records;      // whole records written, each named
    std::string cut;  // bytes of one more record, cut off
  };
  // With {2, "Hal"} the file has 2 * 15 + 3 = 33 bytes: teams 1 and 2 are whole, and the three
  // bytes left over become the name of team 3, which makes three named teams.
  for (const Case& c : {Case{1, ""}, Case{3, ""}, Case{2, "Hal"}, Case{6, ""}, Case{49, ""}}) {
    SCOPED_TRACE(c.records);
    Bytes city;
    for (int n = 1; n <= c.records; ++n) {
      Bytes rec = EncodeRecord(CityRecord{"Town " + std::to_string(n)});
      city.insert(city.end(), rec.begin(), rec.end());
    }
    city.insert(city.end(), c.cut.begin(), c.cut.end());
    WriteWholeFile(dir.path() / "CITY", city);
    state = Fresh();
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(FileLength(dir.path() / "CITY"), 2880u);
    for (int n = 1; n <= c.records; ++n) EXPECT_EQ(state->league.TeamCities[n], "Town " + std::to_string(n)) << n;
    // The team after the last whole record has the cut-off name, or none where nothing was cut, so
    // completing the file must not invent a name.
    EXPECT_EQ(state->league.TeamCities[c.records + 1], c.cut);
    EXPECT_EQ(NamedTeamCount(*state), c.records + (c.cut.empty() ? 0 : 1));
    const Bytes stored = ReadWholeFile(dir.path() / "CITY");
    // Compares the whole records and leaves out the cut-off bytes, so the records already there
    // must stay where they were, byte for byte.
    EXPECT_TRUE(std::equal(city.begin(), city.end() - static_cast<std::ptrdiff_t>(c.cut.size()), stored.begin()));
  }
}

TEST_F(StartupTest, DivisionFileOfFewerNamesIsCompleted) {
  WriteWholeFile(dir.path() / "DIVISION", std::string_view("\"North\"\r\n\"South\"\r\n"));
  // Settles the league folder first, which Fresh() leaves unset and LoadDivisions reads from.
  LoadSetup(*state);
  ASSERT_TRUE(LoadDivisions(*state));
  EXPECT_EQ(state->league.DivisionNames[1], "North");
  EXPECT_EQ(state->league.DivisionNames[2], "South");
  EXPECT_EQ(state->league.DivisionNames[3], "East");  // the appended defaults fill the rest
}

TEST_F(StartupTest, StadiumRecordOneIsAlwaysTheNeutralPark) {
  InstallShippedFiles(dir.path());
  ParkRecord other;
  other.StadiumName = "Somewhere Else";
  // Overwrites record 1 of the shipped table; loading must put the neutral park back both in
  // memory and in the file, as the checks below read both.
  RecordFile(dir.path() / "FBPARKS", kParkRecordLength).write(1, other);
  ASSERT_TRUE(LoadParks(*state));
  EXPECT_EQ(state->league.Stadiums[1].StadiumName, "Neutral Park");
  EXPECT_EQ(state->league.Stadiums[1].Location, "Anycity");
  EXPECT_EQ(state->league.Stadiums[1].DecTemp, 30);
  EXPECT_EQ(RecordFile(dir.path() / "FBPARKS", kParkRecordLength).read<ParkRecord>(1), NeutralPark());
  EXPECT_EQ(state->league.StadiumCount, ShippedParks().size());
  EXPECT_GE(state->league.StadiumCount, 49);
}

TEST_F(StartupTest, AHugeStadiumFileLoadsThreeThousand) {
  // 200000 bytes hold 3076 whole records of 65 bytes, more than the 3000 that are loaded.
  Bytes big(200000, 0);
  ParkRecord marker;
  marker.StadiumName = "Tolvane Bowl";
  // Placed at offset 65 * 2999, which is record 3000, the last one loaded. The name there lets the
  // table count as the program's own; the test below shows one without it being refused.
  EncodeRecord(marker, std::span<Byte>(big).subspan(65 * 2999, 65));
  WriteWholeFile(dir.path() / "FBPARKS", big);
  ASSERT_TRUE(LoadParks(*state));
  EXPECT_EQ(state->league.StadiumCount, 3000);
}

TEST_F(StartupTest, AForeignStadiumTableIsTheFatalStop) {
  ParkRecord p;
  p.StadiumName = "Tolva";  // five letters are not the marker
  Bytes data = EncodeRecord(NeutralPark());
  Bytes rec = EncodeRecord(p);
  data.insert(data.end(), rec.begin(), rec.end());
  WriteWholeFile(dir.path() / "FBPARKS", data);
  EXPECT_EQ(RunStartupLoaders(*state), StartupOutcome::FatalStop);
  ASSERT_FALSE(state->silentMessages.shown.empty());
  // The last message is the one checked, so others may have been shown before the stop.
  const auto& shown = state->silentMessages.shown.back();
  const std::string fatal = "Tolvane Football has encountered a fatal error. Please contact Zorl Vimm Vavudu";
  // The fixed message first, then the table that stopped the program and what to do.
  EXPECT_EQ(shown.text.substr(0, fatal.size() + 2), fatal + "\n\n");
  EXPECT_NE(shown.text.find("The stadium table " + (dir.path() / "FBPARKS").string() + " is not the program's own"),
            std::string::npos)
      << shown.text;
  EXPECT_NE(shown.text.find("remove it"), std::string::npos) << shown.text;
  EXPECT_EQ(shown.title, fatal);
  EXPECT_EQ(shown.icon, MessageIcon::Critical);
}

TEST_F(StartupTest, AFileThatCannotBeReadIsAStartupProblemOfItsOwn) {
  struct Case {
    const char* file;
    std::function<void(ProgramState&)> load;
  };
  // Several loaders read two files and one file can have two readers, so the cases pair a file
  // with the call that must report it. TEAMS appears twice because the ranking news and the
  // standings each read it.
  const std::vector<Case> cases = {
      {"SETWINFB.DAT", [](ProgramState& s) { LoadSetup(s); }},
      {"SETUP2001", [](ProgramState& s) { LoadSetup(s); }},
      {"RULES", [](ProgramState& s) { LoadRules(s); }},
      {"RULES2001", [](ProgramState& s) { LoadRules(s); }},
      {"CITY", [](ProgramState& s) { LoadCities(s); }},
      {"DIVISION", [](ProgramState& s) { LoadDivisions(s); }},
      {"FBPARKS", [](ProgramState& s) { LoadParks(s); }},
      {"FBpbp", [](ProgramState& s) { LoadPlayByPlayText(s); }},
      {"FBADDRESSBOOK", [](ProgramState& s) { LoadAddressBook(s); }},
      {"Notes LEAGUE.TXT", [](ProgramState& s) { ReadNotes(s, kLeaguePage); }},
      {"TEAMS", [](ProgramState& s) { RankingNewsLines(s); }},
      {"TEAMS", [](ProgramState& s) { AutoplayStandings(s, 1); }},
  };
  // A new folder and state for each case, so that neither the damage nor the reported problem of
  // one case reaches the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test::TempFolder folder;
    auto s = std::make_unique<ProgramState>();
    s->setup.ProgramFolder = folder.path();
    InstallShippedFiles(folder.path());
    ASSERT_EQ(RunStartupLoaders(*s), StartupOutcome::Ready);
    LoadPlayByPlayText(*s);
    LoadAddressBook(*s);
    // A whole start on sound files has nothing to tell.
    ASSERT_EQ(s->startupProblems.size(), 0u) << s->startupProblems.front().file << ": "
                                             << s->startupProblems.front().reason;

    // The file damaged: a folder in its place can be neither read nor written.
    const fs::path file = FindFile(folder.path(), c.file);
    // fs::remove also accepts a path where nothing exists, so the folder can be put there either
    // way.
    fs::remove(file);
    fs::create_directory(file);
    c.load(*s);
    ASSERT_FALSE(s->startupProblems.empty());
    EXPECT_EQ(s->startupProblems.front().file, file.string());
    EXPECT_NE(s->startupProblems.front().reason.find(file.string()), std::string::npos)
        << s->startupProblems.front().reason;
    // Loaded again, the same problem is not told twice.
    const std::size_t told = s->startupProblems.size();
    c.load(*s);
    EXPECT_EQ(s->startupProblems.size(), told);
  }
}

TEST(DefaultProgramFolder, TheUsersDataFolderOrItsUsualPlaceUnderHome) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* folder;
  };
  // An empty or relative data folder is passed over in favour of .local/share under the home
  // folder, and a closing slash makes no difference. If the home folder is empty or relative as
  // well, the result is the empty path and not one relative to the working directory.
  for (const Case& c : {Case{"/data/me", "/home/me", "/data/me/Tolvane Football"},
                        Case{"/data/me/", "/home/me", "/data/me/Tolvane Football"},
                        Case{"", "/home/me", "/home/me/.local/share/Tolvane Football"},
                        Case{"relative/data", "/home/me", "/home/me/.local/share/Tolvane Football"},
                        Case{"", "", ""}, Case{"", "not/absolute", ""}}) {
    EXPECT_EQ(DefaultProgramFolder(c.xdgDataHome, c.home), fs::path(c.folder))
        << "XDG_DATA_HOME \"" << c.xdgDataHome << "\", HOME \"" << c.home << "\"";
  }
}

// Reports go to the viewer through a folder of the user's own, beside the program folder.
TEST(DefaultReportFolder, TheUsersStateFolderOrItsUsualPlaceUnderHome) {
  // The same rules as for the program folder, but with .local/state as the place under the home
  // folder.
  EXPECT_EQ(DefaultReportFolder("/state/me", "/home/me"), fs::path("/state/me/Tolvane Football"));
  EXPECT_EQ(DefaultReportFolder("", "/home/me"), fs::path("/home/me/.local/state/Tolvane Football"));
  EXPECT_EQ(DefaultReportFolder("relative", "not/absolute"), fs::path());
}

// Teams 1 to 48 come in blocks of eight that take divisions 1, 4, 2, 5, 3, 6 in turn, so team 9 is
// in division 4 and team 17 in division 2. From team 49 on, blocks of twelve follow in plain order
// from division 7: team 61 starts division 8, and team 192 gives (192 - 49) / 12 = 11, so 7 + 11 =
// 18.
TEST(Divisions, TeamNumbersToDivisionsAndConferences) {
  EXPECT_EQ(DivisionOfTeam(1), 1);
  EXPECT_EQ(DivisionOfTeam(9), 4);
  EXPECT_EQ(DivisionOfTeam(17), 2);
  EXPECT_EQ(DivisionOfTeam(25), 5);
  EXPECT_EQ(DivisionOfTeam(33), 3);
  EXPECT_EQ(DivisionOfTeam(48), 6);
  EXPECT_EQ(DivisionOfTeam(49), 7);
  EXPECT_EQ(DivisionOfTeam(61), 8);
  EXPECT_EQ(DivisionOfTeam(192), 18);
  EXPECT_EQ(ConferenceOfDivision(7), 1);
  EXPECT_EQ(ConferenceOfDivision(8), 2);
  // Division 9 belongs to no conference, which is given as 0.
  EXPECT_EQ(ConferenceOfDivision(9), 0);
}

}  // namespace
}  // namespace tolvane
