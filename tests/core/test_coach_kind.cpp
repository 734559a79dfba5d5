// The coach letters of box files and schedules: read into a kind, kept, and written back as
// the bytes they were, the letters this program does not know included.
#include <gtest/gtest.h>

#include "core/data/coach_kind.hpp"
#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/results/box_file.hpp"
#include "support/box_fixture.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

struct CoachLetterCase {
  Byte stored;         // the byte in the file
  CoachKind kind;      // what the program reads
  const char* letter;  // the letter it shows and writes
  Byte written;        // the byte it writes back
  CoachKind anyCase;   // the kind as a schedule's letter in either case
};

const CoachKind kUnknownX = static_cast<CoachKind>('X');
const CoachKind kLowerC = static_cast<CoachKind>('c');
const CoachKind kLowerH = static_cast<CoachKind>('h');

const CoachLetterCase kCoachLetters[] = {
    {'H', CoachKind::Human, "H", 'H', CoachKind::Human},
    {'C', CoachKind::Computer, "C", 'C', CoachKind::Computer},
    {'X', kUnknownX, "X", 'X', kUnknownX},
    {'c', kLowerC, "c", 'c', CoachKind::Computer},
    {'h', kLowerH, "h", 'h', CoachKind::Human},
    {0xE9, static_cast<CoachKind>(0xE9), "\xE9", 0xE9, static_cast<CoachKind>(0xE9)},
    {' ', CoachKind::Unset, "", ' ', CoachKind::Unset},
    {0, CoachKind::Unset, "", ' ', CoachKind::Unset},  // a record never written: blank, as any text
};

TEST(CoachKind, ScheduleLettersAreReadKeptAndWritten) {
  const std::size_t home = FieldPlace<ScheduleGameRecord>("HomeCoach").first;
  const std::size_t visitor = FieldPlace<ScheduleGameRecord>("VisitorCoach").first;
  for (const CoachLetterCase& c : kCoachLetters) {
    Bytes bytes = EncodeRecord(ScheduleGameRecord{});
    bytes[home] = c.stored;
    bytes[visitor] = 'C';
    const ScheduleGameRecord game = DecodeRecord<ScheduleGameRecord>(bytes);
    EXPECT_EQ(game.HomeCoach, c.kind) << int{c.stored};
    EXPECT_EQ(game.VisitorCoach, CoachKind::Computer);
    EXPECT_EQ(CoachKindLetter(game.HomeCoach), c.letter) << int{c.stored};
    EXPECT_EQ(ParseCoachKind(c.letter), c.kind) << int{c.stored};
    EXPECT_EQ(CoachKindAnyCase(game.HomeCoach), c.anyCase) << int{c.stored};

    const Bytes again = EncodeRecord(game);
    EXPECT_EQ(again[home], c.written) << int{c.stored};
    bytes[home] = c.written;
    EXPECT_EQ(again, bytes) << int{c.stored};
  }
  // Only a one-letter field is a coach letter; a longer text keeps its first letter.
  EXPECT_EQ(ParseCoachKind("CH"), CoachKind::Computer);
}

// A schedule file with letters of every kind is saved again, after a load, byte for byte.
TEST(CoachKind, AScheduleKeepsItsLettersThroughALoadAndASave) {
  test::TempFolder dir;
  auto state = std::make_unique<ProgramState>();
  state->setup.ProgramFolder = dir.path();
  state->setup.LeagueFolder = dir.path();
  for (int n = 1; n <= 4; ++n) state->league.TeamCities[n] = "Team " + std::to_string(n);
  const CoachKind kinds[] = {CoachKind::Human, CoachKind::Computer, kUnknownX, kLowerC, CoachKind::Unset};
  for (const CoachKind kind : kinds) {
    ScheduleGameRecord g;
    g.Status = ScheduleStatus::Unplayed;
    g.Week = 1;
    g.VisitorTeam = 1;
    g.HomeTeam = 2;
    g.VisitorCoach = kind;
    g.HomeCoach = CoachKind::Human;
    state->league.Schedule.push_back(g);
  }
  state->league.ScheduleCount = state->league.Schedule.size();
  SaveSchedule(*state);
  const fs::path file = state->LeagueFile("SKED");
  const Bytes first = ReadWholeFile(file);

  auto again = std::make_unique<ProgramState>();
  again->setup.ProgramFolder = dir.path();
  again->setup.LeagueFolder = dir.path();
  again->league.TeamCities = state->league.TeamCities;
  LoadSchedule(*again);
  ASSERT_EQ(again->league.Schedule.size(), std::size(kinds));
  for (int g = 1; g <= again->league.Schedule.size(); ++g)
    EXPECT_EQ(again->league.Schedule[g].VisitorCoach, kinds[g - 1]) << g;
  SaveSchedule(*again);
  EXPECT_EQ(ReadWholeFile(file), first);
}

// The situation's letters go into the box file as they are and come back when the game is
// resumed; a letter from another program is neither coach, and stays what it was.
TEST(CoachKind, BoxFileLettersComeBackAsTheyWere) {
  constexpr std::size_t kStateCoaches = 300 + 1;               // the situation record's two letters
  constexpr std::size_t kTeamCoach[] = {0, 100 + 7, 200 + 7};  // each team header's letter
  struct Case {
    CoachKind visitor, home;
    const char* stored;
  };
  const Case cases[] = {{CoachKind::Human, CoachKind::Computer, "HC"},
                        {kUnknownX, kLowerC, "Xc"},
                        {CoachKind::Unset, CoachKind::Human, " H"}};
  for (const Case& c : cases) {
    test::BoxFixture f;
    f.s.situation.CoachTypes[1] = c.visitor;
    f.s.situation.CoachTypes[2] = c.home;
    const Bytes b = BuildBoxFile(f.s, f.s, test::kBoxDate);
    EXPECT_EQ(b[kStateCoaches], Byte(c.stored[0])) << c.stored;
    EXPECT_EQ(b[kStateCoaches + 1], Byte(c.stored[1])) << c.stored;
    EXPECT_EQ(b[kTeamCoach[1]], Byte(c.stored[0])) << c.stored;
    EXPECT_EQ(b[kTeamCoach[2]], Byte(c.stored[1])) << c.stored;

    ProgramState loaded;
    loaded.switches.ResumingGame = true;
    const BoxLoadResult r = LoadBoxBytes(loaded, b, BoxLayout::Current, "TEST.BOX");
    ASSERT_TRUE(r.ok) << r.message << " " << r.detail;
    EXPECT_EQ(loaded.situation.CoachTypes[1], c.visitor) << c.stored;
    EXPECT_EQ(loaded.situation.CoachTypes[2], c.home) << c.stored;

    const Bytes again = BuildBoxFile(loaded, loaded, test::kBoxDate);
    EXPECT_EQ(again[kStateCoaches], b[kStateCoaches]) << c.stored;
    EXPECT_EQ(again[kStateCoaches + 1], b[kStateCoaches + 1]) << c.stored;
  }
}

}  // namespace
}  // namespace tolvane
