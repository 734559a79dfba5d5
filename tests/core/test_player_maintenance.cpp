// Player maintenance in the engine: the player editor's checks, corrections and storing,
// the entry a new player takes, the projection tools with scripted draws, the roster grid
// editor's ranges, releases, erasing, the week off, the statistics reset, trades into
// fixture rosters and the photo names.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "core/data/files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_records.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"
#include "core/teams/player_editor.hpp"
#include "core/teams/player_moves.hpp"
#include "core/teams/roster_grid_editor.hpp"
#include "support/sample_league.hpp"
#include "support/sample_roster.hpp"
#include "support/temp_folder.hpp"

using namespace tolvane;

namespace player_maintenance_test {

using F = PlayerField;

// A running back the checks accept as he is.
PlayerEditorValues Valid() {
  // The tests change one or two fields of this set, so a message comes from the change and not
  // from the base. The ratings are chosen for a running back: pass block 1 lies in his 0-3.
  PlayerEditorValues v = NewPlayerValues();
  v[F::FullName] = "Doe,John";
  v[F::ShortName] = "Doe";
  v[F::Offense] = "RB";
  v[F::RunBlock] = "2";
  v[F::PassBlock] = "1";
  v[F::RunDefense] = "0";
  v[F::PassDefense] = "0";
  v[F::PassRush] = "0";
  return v;
}

// An empty message means the values are accepted. The corrected list names fields that the check
// itself rewrites, which can happen with or without a message.
struct EditorCase {
  const char* what;
  std::function<void(PlayerEditorValues&)> change;
  std::string message;
  std::vector<std::pair<PlayerField, std::string>> corrected;
};

// In the first case both the position and the full name are bad, and the name's message is the one
// returned. A new check therefore has to be placed with its rank among the others in mind, not
// just added anywhere.
TEST(PlayerEditor, ChecksRunInOrderAndTheLastFailingOneIsTold) {
  // Limits are tried on both sides where possible. 10 attempts less 6 completions leave 4
  // incompletions, so 4 interceptions pass and 5 fail. A linebacker at 5/3/3 totals 11 and is
  // refused, while a defensive end at 4/5/4 loses his pass defence and passes as 4/0/4. The
  // receiver with run block 1 has his pass block corrected from the base value 1.
  const std::vector<EditorCase> cases = {
      {"blank full name and a bad position", [](auto& v) { v[F::FullName] = ""; v[F::Offense] = "XX"; },
       "A Full Name Must Be Entered", {}},
      {"5 interceptions of 4 incompletions",
       [](auto& v) { v.Stat("PassAttempts") = "10"; v.Stat("PassCompletions") = "6"; v.Stat("InterceptionsThrown") = "5"; },
       "Invalid passing stats", {}},
      {"4 interceptions of 4 incompletions",
       [](auto& v) { v.Stat("PassAttempts") = "10"; v.Stat("PassCompletions") = "6"; v.Stat("InterceptionsThrown") = "4"; },
       "", {}},
      {"short yardage 0", [](auto& v) { v[F::ShortYardage] = "0"; }, "Short yardage rating must be 1-5", {}},
      {"short yardage 10", [](auto& v) { v[F::ShortYardage] = "10"; }, "Short yardage rating must be 1-5", {}},
      {"short yardage 5", [](auto& v) { v[F::ShortYardage] = "5"; }, "", {}},
      {"style in lower case", [](auto& v) { v[F::RushingStyle] = "o"; }, "Rushing style must be B,O, or I", {}},
      {"kickoff 39", [](auto& v) { v[F::KickoffDistance] = "39"; }, "Kickoff distance must be 40-70", {}},
      {"kickoff 71", [](auto& v) { v[F::KickoffDistance] = "71"; }, "Kickoff distance must be 40-70", {}},
      {"kickoff 40", [](auto& v) { v[F::KickoffDistance] = "40"; }, "", {}},
      {"kickoff 70", [](auto& v) { v[F::KickoffDistance] = "70"; }, "", {}},
      {"a quarterback blocks for nobody",
       [](auto& v) { v[F::Offense] = "QB"; v[F::RunBlock] = "7"; v[F::PassBlock] = "4"; }, "",
       {{F::RunBlock, "0"}, {F::PassBlock, "0"}}},
      {"receiver run block 2", [](auto& v) { v[F::Offense] = "WR"; v[F::RunBlock] = "2"; },
       "Receivers must have run block ratings from 0-1", {}},
      {"receiver run block 1", [](auto& v) { v[F::Offense] = "WR"; v[F::RunBlock] = "1"; }, "", {{F::PassBlock, "0"}}},
      {"H-back run block 0", [](auto& v) { v[F::Offense] = "HB"; v[F::RunBlock] = "0"; },
       "Tight Ends must have run block ratings from 1-5", {}},
      {"defensive end 4/5/4",
       [](auto& v) { v[F::Defense] = "DE"; v[F::RunDefense] = "4"; v[F::PassDefense] = "5"; v[F::PassRush] = "4"; }, "",
       {{F::PassDefense, "0"}}},
      {"linebacker 5/3/3",
       [](auto& v) { v[F::Defense] = "LB"; v[F::RunDefense] = "5"; v[F::PassDefense] = "3"; v[F::PassRush] = "3"; },
       "Defensive ratings must total 0-10", {}},
      {"a negative run defence is no rating", [](auto& v) { v[F::RunDefense] = "-2"; }, "", {{F::RunDefense, "0"}}},
      {"back pass block 3", [](auto& v) { v[F::PassBlock] = "3"; }, "", {}},
      {"back pass block 4", [](auto& v) { v[F::PassBlock] = "4"; }, "Running Backs must have a pass block rating from 0-3", {}},
      {"leading blank", [](auto& v) { v[F::Offense] = " QB"; }, "Invalid Offensive Position", {}},
      {"trailing blank", [](auto& v) { v[F::Offense] = "QB "; }, "", {}},
      {"a defensive code on offence", [](auto& v) { v[F::Offense] = "CB"; }, "Invalid Offensive Position", {}},
      {"a word longer than any code", [](auto& v) { v[F::Offense] = "RUNNINGBACK"; }, "Invalid Offensive Position", {}},
      {"a code the editor does not give", [](auto& v) { v[F::Special] = "KR-PR"; }, "Invalid Special Teams Position", {}},
      {"a special code", [](auto& v) { v[F::Special] = "RET  "; }, "", {}},
      {"no defensive code of that name", [](auto& v) { v[F::Defense] = "NT"; }, "Invalid Defensive Position", {}},
      {"a defensive code", [](auto& v) { v[F::Defense] = "LB-S"; }, "", {}},
      {"no position at all", [](auto& v) { v[F::Offense] = "   "; }, "Every Player Must Have At Least One Position", {}},
      {"blank salary", [](auto& v) { v[F::Salary] = ""; }, "", {{F::Salary, "100"}}},
      {"a byte field over 255", [](auto& v) { v[F::Durability] = "300"; }, "Durability must be from 0 to 255", {}},
      {"a statistics byte over 255", [](auto& v) { v.Stat("Tackles") = "256"; }, "Defense Tkl must be from 0 to 255", {}},
      {"kick-return adjustment past 16 bits", [](auto& v) { v[F::KickReturnAdjust] = "40000"; },
       "Kick Ret Adjust must be from -32768 to 32767", {}},
      {"the corrections stay when a later check fails",
       [](auto& v) { v[F::Offense] = "QB"; v[F::RunBlock] = "7"; v[F::ShortName] = ""; },
       "A Short Name Must Be Entered", {{F::RunBlock, "0"}}},
  };
  for (const EditorCase& c : cases) {
    // Each case needs its own copy, because the check writes its corrections into the values it is
    // given.
    PlayerEditorValues v = Valid();
    c.change(v);
    // The check has to run before the corrected fields are compared, since it is this call that
    // rewrites them.
    EXPECT_EQ(CheckEditorValues(v), c.message) << c.what;
    for (const auto& [field, text] : c.corrected) EXPECT_EQ(v[field], text) << c.what << ": " << PlayerFieldLabel(field);
  }
}

// Storing relies on the check having run on the same values: the check, for instance, turns a
// blank salary into 100. Loading raises a stored kickoff distance of 30 to 40, the lowest value
// the check accepts, so an untouched box does not block the editor.
TEST(PlayerEditor, StoresSalariesAndShowsShortKickoffsAs40) {
  auto game = std::make_unique<Game>();
  SlotState& ts = game->teamSlots;
  ts.PlayerCounts[1] = 1;
  ts.Players(1, 1).TeamNumber = 1;
  ts.Players(1, 1).KickoffDistance = 30;
  ts.Players(1, 1).Age = 30;
  EXPECT_EQ(LoadEditorValues(ts, 1, 1, StatKind::RealLife)[F::KickoffDistance], "40");
  // The blank salary becomes 100 in the check. 40000 passes the check without a message but is
  // stored as 0, and 100.5 loses its fraction.
  for (auto [typed, stored] : {std::pair{"", 100}, {"40000", 0}, {"100.5", 100}, {"150", 150}}) {
    PlayerEditorValues v = Valid();
    v[F::Salary] = typed;
    v[F::Age] = "120";  // out of range: the stored age stays
    ASSERT_EQ(CheckEditorValues(v), "");
    StoreEditorValues(ts, 1, 1, StatKind::Season, v);
    EXPECT_EQ(ts.Players(1, 1).Salary, stored) << typed;
    EXPECT_EQ(ts.Players(1, 1).Age, 30);
  }
  PlayerEditorValues v = Valid();
  v.Stat("RushYards") = "-12";
  // The kind passed in picks the statistics line that is written: the -12 yards reach the season
  // line, and the real-life line stays at 0. Negative yardage is a valid value here.
  StoreEditorValues(ts, 1, 1, StatKind::Season, v);
  EXPECT_EQ(ts.PlayerStats(StatKind::Season, 1, 1).RushYards, -12);
  EXPECT_EQ(ts.PlayerStats(StatKind::RealLife, 1, 1).RushYards, 0);
  EXPECT_EQ(ts.PlayerLastNames(1, 1), "Doe");
}

// An entry is open when its team number differs from the team's, so the count of loaded entries
// alone does not tell where a new player goes.
TEST(PlayerEditor, ANewPlayerTakesTheFirstEntryNotTheTeamsAndStartsClean) {
  auto game = std::make_unique<Game>();
  SlotState& ts = game->teamSlots;
  ts.PlayerCounts[1] = 5;
  for (int p = 1; p <= 5; ++p) ts.Players(1, p).TeamNumber = 7;
  // 255 is the team number a released player carries. The lines below leave old data in each kind
  // of record kept beside the player, so a record that is not cleared shows up as the new player
  // inheriting it.
  ts.Players(1, 4).TeamNumber = 255;
  ts.Players(1, 4).InjuryGames = 5;
  ts.Players(1, 4).OffenseSlots[2] = 3;
  ts.PlayerStats(StatKind::Season, 1, 4).RushYards = 800;
  ts.PassSplits(StatKind::Season, 1, 4).Attempts[1] = 9;
  ts.PlayerExtras(1, 4).PhotoFile = "Old_Photo.JPG";
  ts.DepthRanks(1, 4).QuarterbackRank = 10;
  ts.OffenseLineupSlots(2, 1, 4) = 3;
  // Entries 1 to 3 belong to team 7, so entry 4 is the first open one. It lies within the five
  // loaded entries, which is why the count stays at 5.
  EXPECT_EQ(TakeNewPlayerEntry(ts, 1, 7), 4);
  EXPECT_EQ(ts.PlayerCounts[1], 5);
  EXPECT_EQ(ts.Players(1, 4).TeamNumber, 7);
  EXPECT_EQ(ts.Players(1, 4).InjuryGames, 0);
  EXPECT_EQ(ts.Players(1, 4).OffenseSlots[2], 0);
  // Clean does not mean all zero: a new player starts with a rushing usage of 3.
  EXPECT_EQ(ts.Players(1, 4).RushingUsage, 3);
  EXPECT_EQ(ts.PlayerStats(StatKind::Season, 1, 4), StatLineRecord{});
  EXPECT_EQ(ts.PassSplits(StatKind::Season, 1, 4), PassSplitsRecord{});
  EXPECT_EQ(ts.PlayerExtras(1, 4), PlayerExtraRecord{});
  EXPECT_EQ(ts.DepthRanks(1, 4).QuarterbackRank, 0);
  EXPECT_EQ(ts.OffenseLineupSlots(2, 1, 4), 0);
  // The next one goes past the entries loaded; none is left once all 75 are the team's.
  EXPECT_EQ(TakeNewPlayerEntry(ts, 1, 7), 6);
  // Entries 1 to 6 are now the team's, and taking one past the loaded range has raised the count
  // from 5 to 6.
  EXPECT_EQ(ts.PlayerCounts[1], 6);
  ts.PlayerCounts[1] = 75;
  for (int p = 1; p <= 75; ++p) ts.Players(1, p).TeamNumber = 7;
  EXPECT_EQ(TeamPlayerCount(ts, 1, 7), 75);
  // Entries are numbered from 1, so 0 can stand for no place left. Callers have to test for it
  // before they use the result as an index.
  EXPECT_EQ(TakeNewPlayerEntry(ts, 1, 7), 0);
}

TEST(ProjectionTools, CountsRoundHalfUpOthersByTheDrawFumblesFollowTheTouches) {
  // 3 touchdowns x 1.1 make 3.3; adding the draw and rounding down gives 3 for 0.0, 4 for 0.75
  // (4.05) and 4 for 0.9 (4.2). Fumbles start from 222 / 101, about 2.198, so 0.75 still gives 2
  // (2.948) and only 0.9 reaches 3 (3.098).
  for (auto [draw, touchdowns, fumbles] : {std::tuple{0.0, "3", "2"}, {0.75, "4", "2"}, {0.9, "4", "3"}}) {
    PlayerEditorValues v = Valid();
    v.Stat("RushAttempts") = "100";
    v.Stat("RushYards") = "450";
    v.Stat("RushTouchdowns") = "3";
    v.Stat("Fumbles") = "2";
    Random rng(1);
    // The scripted draws are all equal, so the results do not depend on which statistic takes
    // which draw.
    rng.Script({draw, draw, draw});
    ProjectStatistics(v, 0, 1.1, rng);
    // Attempts and yards come out the same for all three draws: 100 x 1.1 is rounded to 110, and
    // 450 x 1.1 is 495, which a draw below 1 cannot lift to 496.
    EXPECT_EQ(v.Stat("RushAttempts"), "110");
    EXPECT_EQ(v.Stat("RushYards"), "495");
    EXPECT_EQ(v.Stat("RushTouchdowns"), touchdowns) << draw;
    EXPECT_EQ(v.Stat("Fumbles"), fumbles) << draw;  // 111 x 2 / 101 + r
  }
  // -5 x 1.1 is -5.5, which shows that the rounding goes down and not toward zero: draw 0.0 gives
  // -6, and draw 0.6 gives -4.9 and then -5. Cutting off the fraction would give -5 and -4.
  for (auto [draw, yards] : {std::pair{0.0, "-6"}, {0.6, "-5"}}) {
    PlayerEditorValues v = Valid();
    v.Stat("RushYards") = "-5";
    Random rng(1);
    rng.Script({draw, draw, draw});
    ProjectStatistics(v, 0, 1.1, rng);
    EXPECT_EQ(v.Stat("RushYards"), yards);
  }
  PlayerEditorValues v = Valid();
  Random rng(1);
  // The second argument selects the group of boxes. Group 3 turns the blank kick-return boxes into
  // 0, while the punt-return box outside it keeps its blank.
  ProjectStatistics(v, 3, 1.1, rng);
  for (const char* box : {"KickReturns", "KickReturnYards", "KickReturnTouchdowns"}) EXPECT_EQ(v.Stat(box), "0") << box;
  EXPECT_EQ(v.Stat("PuntReturns"), "");
}

// ---- the roster grid editor --------------------------------------------------------------

struct GridCase {
  // The steps run in member order: before sets up the stored record, typed replaces cells of the
  // row built from it, and check looks at what storing the row left behind. Columns are counted
  // from 0.
  const char* what;
  GridPage page;
  std::function<void(PlayerRecord&, StatLineRecord&)> before;
  std::vector<std::pair<int, std::string>> typed;  // column, text
  std::function<void(const PlayerRecord&, const StatLineRecord&, const SlotState&)> check;
};

// Unlike the player editor, the grid gives no message: a cell out of its range is dropped, the
// stored value stays, and the other cells of the row are still stored.
TEST(RosterGridEditor, StoresEachPageByItsRanges) {
  // The row is stored whole, including cells nobody typed in. The case with no typed cells shows
  // the effect: yardage of -4 is shown as a blank, and storing that blank makes it 0.
  const std::vector<GridCase> cases = {
      {"salary 40000 is dropped", GridPage::General, [](auto& r, auto&) { r.Salary = 500; }, {{7, "40000"}},
       [](auto& r, auto&, auto&) { EXPECT_EQ(r.Salary, 500); }},
      {"salary 150 is stored", GridPage::General, [](auto&, auto&) {}, {{7, "150"}},
       [](auto& r, auto&, auto&) { EXPECT_EQ(r.Salary, 150); }},
      {"a lower-case position is ignored", GridPage::General, [](auto& r, auto&) { r.OffensePosition = "RB"; },
       {{4, "wr"}}, [](auto& r, auto&, auto&) { EXPECT_EQ(r.OffensePosition, "RB"); }},
      {"the same position in capitals is stored", GridPage::General, [](auto& r, auto&) { r.OffensePosition = "RB"; },
       {{4, "WR"}}, [](auto& r, auto&, auto&) { EXPECT_EQ(r.OffensePosition, "WR"); }},
      {"an emptied name keeps the stored one", GridPage::General, [](auto& r, auto&) { r.FullName = "Doe,John"; },
       {{1, ""}, {2, " "}}, [](auto& r, auto&, auto&) {
         // Both an empty cell and one holding only a blank count as no name, so neither name is
         // overwritten.
         EXPECT_EQ(r.FullName, "Doe,John");
         EXPECT_EQ(r.ShortName, "Doe");
       }},
      {"specialist marks and the contract", GridPage::General, [](auto&, auto&) {}, {{13, " y"}, {14, "N"}, {16, "3 years  x1"}},
       [](auto& r, auto&, auto& ts) {
         // A mark may have a leading blank and a small letter, although a position in small
         // letters is ignored. The contract is cut to its first 10 characters, blanks included, so
         // the final 1 is lost.
         EXPECT_EQ(r.LongSnapSpecialist, 1);
         EXPECT_EQ(r.HoldSpecialist, 0);
         EXPECT_EQ(ts.PlayerExtras(1, 1).ContractText, "3 years  x");
       }},
      {"completions above the attempts are dropped", GridPage::Passing,
       [](auto&, auto& l) { l.PassCompletions = 5; }, {{1, "10"}, {2, "12"}},
       [](auto&, auto& l, auto&) {
         // The bound is the new number of attempts: 12 completions exceed the 10 just typed, so
         // the stored 5 remain.
         EXPECT_EQ(l.PassAttempts, 10);
         EXPECT_EQ(l.PassCompletions, 5);
       }},
      {"touchdowns bounded by the completions just stored", GridPage::Passing, [](auto&, auto& l) { l.PassTouchdowns = 2; },
       {{1, "10"}, {2, "8"}, {4, "9"}}, [](auto&, auto& l, auto&) {
         // The order of storing matters: 8 completions are accepted against 10 attempts, and then
         // 9 touchdowns are refused because they exceed those 8.
         EXPECT_EQ(l.PassCompletions, 8);
         EXPECT_EQ(l.PassTouchdowns, 2);
       }},
      {"a defensive end at 5/0/5", GridPage::Ratings, [](auto& r, auto&) { r.DefensePosition = "DE"; },
       {{4, "5"}, {5, "0"}, {6, "5"}}, [](auto& r, auto&, auto&) {
         // 5/0/5 totals exactly 10, the highest total, so it is stored in full.
         EXPECT_EQ(r.RunDefense, 5);
         EXPECT_EQ(r.PassDefense, 0);
         EXPECT_EQ(r.PassRush, 5);
       }},
      {"a defensive end at 4/1/5", GridPage::Ratings,
       [](auto& r, auto&) { r.DefensePosition = "DE"; r.PassDefense = 0; }, {{4, "4"}, {5, "1"}, {6, "5"}},
       [](auto& r, auto&, auto&) {
         // The total is again 10, but a defensive end takes no pass defence. Only that cell is
         // dropped; the other two are stored.
         EXPECT_EQ(r.RunDefense, 4);
         EXPECT_EQ(r.PassDefense, 0);
         EXPECT_EQ(r.PassRush, 5);
       }},
      {"a defensive end at 6/2/5", GridPage::Ratings,
       [](auto& r, auto&) { r.DefensePosition = "DE"; r.RunDefense = 3; r.PassRush = 3; }, {{4, "6"}, {5, "2"}, {6, "5"}},
       [](auto& r, auto&, auto&) {
         // 6 and 5 alone make 11, past the limit of 10. Both ratings are refused together, so the
         // pass rush of 5 is not stored even though it was accepted in the rows above.
         EXPECT_EQ(r.RunDefense, 3);
         EXPECT_EQ(r.PassRush, 3);
       }},
      {"a receiver blocks for nobody", GridPage::Ratings,
       [](auto& r, auto&) { r.OffensePosition = "WR"; r.RunBlock = 2; r.PassBlock = 2; }, {{2, "3"}, {3, "3"}},
       [](auto& r, auto&, auto&) {
         // The stored 2s are not kept here: for a receiver the grid sets both ratings to 0,
         // whatever was typed.
         EXPECT_EQ(r.RunBlock, 0);
         EXPECT_EQ(r.PassBlock, 0);
       }},
      {"a negative interception yardage is shown blank and stored as 0", GridPage::Defense,
       [](auto&, auto& l) { l.InterceptionYards = -4; }, {},
       [](auto&, auto& l, auto&) { EXPECT_EQ(l.InterceptionYards, 0); }},
      {"fair catches bounded by the punt returns", GridPage::Returns, [](auto&, auto&) {}, {{5, "3"}, {6, "4"}},
       [](auto&, auto& l, auto&) {
         // 4 fair catches exceed the 3 punt returns typed in the same row, so the stored 0
         // remains.
         EXPECT_EQ(l.PuntReturns, 3);
         EXPECT_EQ(l.FairCatches, 0);
       }},
  };
  for (const GridCase& c : cases) {
    auto game = std::make_unique<Game>();
    SlotState& ts = game->teamSlots;
    ts.PlayerCounts[1] = 1;
    // This reference and the one to the line point into the slot itself, so the checks at the end
    // see what the store wrote.
    PlayerRecord& r = ts.Players(1, 1);
    r.TeamNumber = 1;
    r.FullName = "Doe,John";
    r.ShortName = "Doe";
    StatLineRecord& line = ts.PlayerStats(StatKind::RealLife, 1, 1);
    // This has to come before the cells are built, because they are filled from the record as it
    // stands at that moment.
    c.before(r, line);
    std::vector<std::string> cells = GridRowCells(ts, 1, 1, c.page);
    // The assertion stops the test on a row of the wrong length before the typed columns are used
    // as indexes into it.
    ASSERT_EQ(static_cast<int>(cells.size()), GridColumnCount(c.page)) << c.what;
    for (const auto& [column, text] : c.typed) cells[column] = text;
    StoreGridRow(ts, 1, 1, c.page, cells);
    // The expectations inside the check functions carry no text of their own, so the trace tells
    // which case failed.
    SCOPED_TRACE(c.what);
    c.check(r, line, ts);
  }
}

TEST(RosterGridEditor, PagesHaveTheirHeadingsAndWidths) {
  // The columns run from 0 to one less than the count, so General's 17 end at column 16, the
  // contract.
  const std::pair<GridPage, int> counts[] = {{GridPage::General, 17}, {GridPage::Ratings, 12}, {GridPage::Offense, 18},
                                             {GridPage::Passing, 10}, {GridPage::Defense, 12}, {GridPage::Returns, 10},
                                             {GridPage::Kicking, 18}};
  for (auto [page, count] : counts) {
    EXPECT_EQ(GridColumnCount(page), count) << GridPageWord(page);
    EXPECT_EQ(static_cast<int>(GridHeadings(page).size()), count) << GridPageWord(page);
  }
  EXPECT_EQ(GridHeadings(GridPage::General)[16], "Contract");
  EXPECT_EQ(GridHeadings(GridPage::Kicking)[17], "Yards");
  EXPECT_EQ(GridColumnWidth(GridPage::General, 1), 1600);
  EXPECT_EQ(GridColumnWidth(GridPage::General, 16), 1100);
  EXPECT_EQ(GridColumnWidth(GridPage::General, 8), 450);
  EXPECT_EQ(GridPageOfWord("RETURNS"), GridPage::Returns);
  EXPECT_EQ(GridEditLength(GridPage::General), 20);
  EXPECT_EQ(GridEditLength(GridPage::Kicking), 4);
}

// ---- releases, erasing, resets ------------------------------------------------------------

struct LeagueRoster {
  // The order of these members matters: they are initialized from top to bottom, and the
  // references below point into the state that the league owns.
  test::SampleLeague league{3, 5};
  ProgramState& s = *league.state;
  SlotState& ts = s.teamSlots;
  explicit LeagueRoster(int team = 1) { Load(team); }
  void Load(int team) {
    // The slots are emptied first so that nothing from an earlier team remains, and the slot's
    // team number is set here after the load.
    MakeSlotsNew(ts);
    LoadTeam(s, s, 1, team);
    ts.SlotTeamNumbers[1] = team;
  }
  // The file is read afresh on each call, so these helpers show what was written to disk and not
  // what the slot holds in memory.
  Bytes File(const std::string& name) const { return ReadWholeFile(s.LeagueFile(name)); }
  PlayerEntry Entry(const std::string& file, int p) const { return EntryAt(File(file), p); }
  int Entries(const std::string& file) const { return static_cast<int>(File(file).size() / kEntryBytes); }
};

TEST(RosterCommands, AReleasedPlayerJoinsTheFreeAgentsWithHisSpecialistMarks) {
  LeagueRoster r;
  // The agent is expected at the end of the file, so the count beforehand gives his entry number
  // afterwards.
  const int agentsBefore = r.Entries("AGENTS");
  PlayerRecord& p = r.ts.Players(1, 3);
  p.IsLongSnapper = 1;
  p.IsHolder = 1;
  p.GunnerSlot = 2;
  p.IsPunter = 1;
  p.KickReturnerSlot = 1;
  p.IsKickoffKicker = 1;
  p.OffenseSlots[1] = 4;
  // The assignment is held twice, once by player and once by place in the lineup. Clearing only
  // one side would leave the lineup pointing at a man who has gone.
  r.ts.OffenseLineupSlots(1, 1, 3) = 4;
  r.ts.OffenseLineups(1, 4, 1) = 3;
  // The mark is set so that the test can see the release take it back: agents already in memory do
  // not include the new entry and have to be loaded again.
  r.s.agents.AgentsLoaded = true;
  ASSERT_TRUE(ReleasePlayer(r.s, r.s, 1, 3));
  ASSERT_EQ(r.Entries("AGENTS"), agentsBefore + 1);
  const PlayerEntry agent = r.Entry("AGENTS", agentsBefore + 1);
  EXPECT_EQ(agent.Player.TeamNumber, 255);
  EXPECT_EQ(agent.Player.FullName, r.ts.Players(1, 3).FullName);
  EXPECT_EQ(agent.Player.OffenseSlots[1], 0);
  // The sum is 0 only if all three marks are gone, as none of them is negative. Punter, returner
  // and kickoff kicker are jobs in the old team's lineup, while the three marks below go with the
  // player.
  EXPECT_EQ(agent.Player.IsPunter + agent.Player.KickReturnerSlot + agent.Player.IsKickoffKicker, 0);
  EXPECT_EQ(agent.Player.IsLongSnapper, 1);
  EXPECT_EQ(agent.Player.IsHolder, 1);
  EXPECT_EQ(agent.Player.GunnerSlot, 2);
  EXPECT_EQ(agent.RealLine, r.ts.PlayerStats(StatKind::RealLife, 1, 3));
  // The record stays in the slot with its name and statistics; only the team number tells that he
  // has left.
  EXPECT_EQ(r.ts.Players(1, 3).TeamNumber, 255);
  EXPECT_EQ(r.ts.OffenseLineups(1, 4, 1), 0);
  EXPECT_FALSE(r.s.agents.AgentsLoaded);
}

TEST(RosterCommands, ReleasingAllAppendsOnlyTheTeamsOwnPlayers) {
  LeagueRoster r;
  const int agentsBefore = r.Entries("AGENTS");
  // The count is kept here because releasing everybody sets it to 0, and the loop at the end still
  // needs it.
  const int count = r.ts.PlayerCounts[1];
  ErasePlayer(r.ts, 1, 1);
  ASSERT_TRUE(ReleasePlayer(r.s, r.s, 1, 2));
  ASSERT_TRUE(ReleaseAllPlayers(r.s, r.s, 1));
  // Player 2 once, the others once each, the erased one never.
  EXPECT_EQ(r.Entries("AGENTS"), agentsBefore + count - 1);
  EXPECT_EQ(r.ts.PlayerCounts[1], 0);
  // The roster file still holds the old entries, each with team number 0, even though the slot's
  // count is 0.
  for (int p = 1; p <= count; ++p) EXPECT_EQ(r.Entry("FB3.1", p).Player.TeamNumber, 0) << p;
}

TEST(RosterCommands, AnErasedPlayerKeepsHisRatingsAndSalaryOnly) {
  LeagueRoster r;
  PlayerRecord& p = r.ts.Players(1, 5);
  p.Salary = 777;
  // This has to be a copy, since p refers to the record that is about to be erased.
  const PlayerRecord before = p;
  ErasePlayer(r.ts, 1, 5);
  // Erasing changes only the slot in memory; the save is what carries it into the roster file read
  // below.
  SaveTeam(r.s, r.s, 1, 1);
  const PlayerEntry saved = r.Entry("FB3.1", 5);
  EXPECT_EQ(saved.Player.TeamNumber, 0);
  EXPECT_EQ(Trim(saved.Player.FullName), "");
  EXPECT_EQ(Trim(saved.Player.ShortName), "");
  EXPECT_EQ(Trim(saved.Player.OffensePosition) + Trim(saved.Player.DefensePosition), "");
  EXPECT_EQ(saved.Player.Salary, 777);
  EXPECT_EQ(saved.Player.RunBlock, before.RunBlock);
  EXPECT_EQ(saved.Player.Durability, before.Durability);
  EXPECT_EQ(saved.RealLine, StatLineRecord{});
  EXPECT_EQ(saved.SeasonLine, StatLineRecord{});
  EXPECT_FALSE(fs::exists(r.s.ProgramFile("TEMPZERO")));
}

TEST(RosterCommands, AWeekOffHealsOneGame) {
  LeagueRoster r;
  r.ts.Players(1, 1).InjuryGames = 3;
  r.ts.Players(1, 2).InjuryGames = 0;
  RestOneWeek(r.ts, 1);
  EXPECT_EQ(r.ts.Players(1, 1).InjuryGames, 2);
  // A healthy player stays at 0 and does not go below it.
  EXPECT_EQ(r.ts.Players(1, 2).InjuryGames, 0);
}

TEST(RosterCommands, ResetStatsZeroesTheSeasonAndLeavesRealLifeAndRatings) {
  LeagueRoster r;
  // Something other than zero goes into each of the three season records, and the save below puts
  // it on disk. Otherwise the zeroes found after the reset would prove nothing.
  r.ts.PlayerStats(StatKind::Season, 1, 1).RushYards = 300;
  r.ts.PassSplits(StatKind::Season, 1, 2).Attempts[3] = 40;
  r.ts.RushReceiveSplits(StatKind::Season, 1, 3).RushYards[2] = 55;
  TeamMiscRecord& misc = r.ts.TeamMiscs[1];
  misc.RunPlays[StatKind::Season] = 400;
  misc.PassPlays[StatKind::Game] = 30;
  misc.SpareCounter[StatKind::Season] = 12;
  misc.HomeWins = 3;
  misc.InternetWins = 2;
  TeamRecord& team = r.ts.SlotTeams[1];
  team.Wins = 9;
  team.PointsFor = 250;
  team.OppPuntYards = 900;
  SaveTeam(r.s, r.s, 1, 1);
  const Bytes rosterBefore = r.File("FB3.1");
  ASSERT_TRUE(ResetTeamStatistics(r.s, r.s, 1));

  const Bytes roster = r.File("FB3.1");
  ASSERT_EQ(roster.size(), rosterBefore.size());
  for (std::size_t p = 1; p <= roster.size() / kEntryBytes; ++p)
    for (std::size_t record = 1; record <= 7; ++record) {
      // Players and records count from 1 and bytes from 0. Record 3 of player 2, for instance,
      // starts at kEntryBytes + 2 x kEntrySlot.
      const std::size_t at = (p - 1) * kEntryBytes + (record - 1) * kEntrySlot;
      // Records 3 to 5 are the season line, the pass splits and the rush and receive splits. The
      // player, his real-life line, the extras and the depth ranks lie around them and must stay
      // the same byte for byte.
      const bool season = record >= 3 && record <= 5;
      const Bytes now(roster.begin() + at, roster.begin() + at + kEntrySlot);
      if (season)
        EXPECT_EQ(now, Bytes(kEntrySlot, 0)) << p << " " << record;
      else
        EXPECT_EQ(now, Bytes(rosterBefore.begin() + at, rosterBefore.begin() + at + kEntrySlot)) << p << " " << record;
    }
  // As the file holds it: a load takes network wins above the season's wins for damage.
  const TeamMiscRecord m = RecordFile(r.s.LeagueFile("TEAMMISC"), kTeamMiscRecordLength).read<TeamMiscRecord>(1);
  EXPECT_EQ(m.RunPlays[StatKind::Season], 0);
  // The reset reaches past the season here: the plays counted for the single game go too, while
  // the spare counter and the network wins stay.
  EXPECT_EQ(m.PassPlays[StatKind::Game], 0);
  EXPECT_EQ(m.HomeWins, 0);
  EXPECT_EQ(m.SpareCounter[StatKind::Season], 12);
  EXPECT_EQ(m.InternetWins, 2);
  EXPECT_EQ(r.ts.SlotTeams[1].Wins, 0);
  EXPECT_EQ(r.ts.SlotTeams[1].PointsFor, 0);
  EXPECT_EQ(r.ts.SlotTeams[1].OppPuntYards, 0);
  EXPECT_EQ(r.ts.SlotTeams[1].City, team.City);
}

// ---- trades -------------------------------------------------------------------------------

PlayerEntry EntryOf(const SlotState& ts, int slot, int p) {
  // The values are matched to the members by position, so this list has to keep the order in which
  // PlayerEntry declares them.
  return PlayerEntry{ts.Players(slot, p),
                     ts.PlayerStats(StatKind::RealLife, slot, p),
                     ts.PlayerStats(StatKind::Season, slot, p),
                     ts.PassSplits(StatKind::Season, slot, p),
                     ts.RushReceiveSplits(StatKind::Season, slot, p),
                     ts.PlayerExtras(slot, p),
                     ts.DepthRanks(slot, p)};
}

// Team 2 saved with `count` players, its place `released` (if any) given up.
void ShapeTarget(LeagueRoster& r, int count, int released = 0) {
  // Team 2 is loaded into a game of its own, because loading it into r would replace the team in
  // slot 1 that the trade starts from.
  auto target = std::make_unique<Game>();
  LoadTeam(r.s, *target, 1, 2);
  SlotState& ts = target->teamSlots;
  target->teamSlots.SlotTeamNumbers[1] = 2;
  const int had = ts.PlayerCounts[1];
  for (int p = had + 1; p <= count; ++p) {
    // The added players repeat the loaded ones in turn: with 38 loaded, player 39 copies player 1
    // and player 40 copies player 2. Their lineup places are cleared below, or two men would claim
    // the same one.
    test::PutPlayer(ts, 1, p, EntryOf(ts, 1, 1 + (p - 1) % had));
    ts.Players(1, p).TeamNumber = 2;
    ts.Players(1, p).OffenseSlots.fill(0);
    ts.Players(1, p).DefenseSlots.fill(0);
  }
  ts.PlayerCounts[1] = static_cast<Byte>(count);
  // The count is left alone, so the given-up place is a gap inside the roster and not a shorter
  // roster.
  if (released > 0) ts.Players(1, released).TeamNumber = 255;
  SaveTeam(r.s, *target, 1, 2);
}

TEST(Trades, TheTargetsFirstFreePlaceReceivesTheWholeEntry) {
  // With 40 players and no gap the trade appends entry 41 and the file grows. With place 12 given
  // up it is filled again, and the file keeps its 40 entries.
  for (auto [count, released, place, entries] : {std::tuple{40, 0, 41, 41}, {40, 12, 12, 40}}) {
    LeagueRoster r;
    ShapeTarget(r, count, released);
    const Bytes targetBefore = r.File("FB3.2");
    r.ts.Players(1, 4).IsPunter = 1;
    r.ts.Punters[1] = 4;
    r.ts.DepthRanks(1, 4).QuarterbackRank = 9;
    // The name is compared with this copy taken before the trade, as the trade changes the record
    // in the slot.
    const PlayerRecord traded = r.ts.Players(1, 4);
    const TradeResult result = TradePlayer(r.s, r.s, 1, 4, 2);
    ASSERT_TRUE(result.traded) << result.message;
    ASSERT_EQ(r.Entries("FB3.2"), entries);
    const PlayerEntry moved = r.Entry("FB3.2", place);
    EXPECT_EQ(moved.Player.FullName, traded.FullName);
    EXPECT_EQ(moved.Player.TeamNumber, 2);
    EXPECT_EQ(moved.Player.IsPunter, 0);
    EXPECT_EQ(moved.Player.OffenseSlots[1], 0);
    EXPECT_EQ(moved.DepthRanks.QuarterbackRank, 0);
    EXPECT_EQ(moved.RealLine, r.ts.PlayerStats(StatKind::RealLife, 1, 4));
    // Only the place's seven records changed.
    const Bytes target = r.File("FB3.2");
    // The loop runs over the old length because the file may have grown by one entry. The division
    // gives an entry number from 0, hence place - 1.
    for (std::size_t b = 0; b < targetBefore.size(); ++b)
      if (b / kEntryBytes != static_cast<std::size_t>(place - 1)) { ASSERT_EQ(target[b], targetBefore[b]) << b; }
    // The giving team treats a traded player like a released one: he keeps his entry under 255,
    // and his job as punter is vacated.
    EXPECT_EQ(r.ts.Players(1, 4).TeamNumber, 255);
    EXPECT_EQ(r.ts.Punters[1], 0);
  }
}

TEST(Trades, RefusalsLeaveThePlayerAsHeWas) {
  LeagueRoster r;
  ShapeTarget(r, 75);
  const Bytes targetBefore = r.File("FB3.2");
  PlayerRecord& p = r.ts.Players(1, 4);
  p.IsPunter = 1;
  r.ts.Punters[1] = 4;
  // A full target has to be noticed before the player is taken out of the lineup. The copies here
  // and below show a refusal that comes too late.
  const PlayerRecord before = p;
  const Byte place = r.ts.OffenseLineupSlots(1, 1, 4);
  TradeResult full = TradePlayer(r.s, r.s, 1, 4, 2);
  EXPECT_FALSE(full.traded);
  EXPECT_EQ(full.message, "This team is full!");
  EXPECT_EQ(r.ts.Players(1, 4), before);
  EXPECT_EQ(r.ts.Punters[1], 4);
  EXPECT_EQ(r.ts.OffenseLineupSlots(1, 1, 4), place);
  EXPECT_EQ(r.File("FB3.2"), targetBefore);

  EXPECT_EQ(TradePlayer(r.s, r.s, 1, 4, 1).message, "This player is already on this team!");
  EXPECT_EQ(TradePlayer(r.s, r.s, 1, 4, 60).message, "There is not a team here!");
  // The two refusals above, for his own team and for a number without a team, must leave the
  // player untouched as well.
  EXPECT_EQ(r.ts.Players(1, 4), before);
}

// ---- photos -------------------------------------------------------------------------------

TEST(Photos, ListedByFullNameAndNamedSafely) {
  auto game = std::make_unique<Game>();
  SlotState& ts = game->teamSlots;
  ts.PlayerCounts[1] = 4;
  const char* names[] = {"Zeller,Al", "Adams,Bo", "Van Buren,Cy", "Moss,Dee"};
  for (int p = 1; p <= 4; ++p) {
    ts.Players(1, p).FullName = names[p - 1];
    ts.Players(1, p).TeamNumber = 3;
  }
  ts.Players(1, 4).TeamNumber = 255;
  ts.PlayerExtras(1, 4).PhotoFile = "Moss_Dee.JPG";
  // The result holds player numbers in the order of the full names: Adams is 2, Van Buren 3 and
  // Zeller 1. Moss is left out because his team number is 255.
  EXPECT_EQ(PhotoListPlayers(ts, 1, 3), (std::vector<int>{2, 3, 1}));
  // The comma becomes an underscore and the blank inside the name stays. Slashes of both kinds are
  // replaced as well, so a name cannot lead into another folder; dots are kept.
  EXPECT_EQ(DefaultPhotoName("Van Buren,Cy"), "Van Buren_Cy.JPG");
  EXPECT_EQ(DefaultPhotoName("Ac/Dc,Bon"), "Ac_Dc_Bon.JPG");
  EXPECT_EQ(DefaultPhotoName("..\\x,y"), ".._x_y.JPG");
  EXPECT_EQ(DefaultPhotoName(""), ".JPG");
  AssignDefaultPhotoNames(ts, 1);
  EXPECT_EQ(ts.PlayerExtras(1, 3).PhotoFile, "Van Buren_Cy.JPG");
  // Only four players are loaded, yet entry 9 gets a name too. An entry with a blank name receives
  // the bare extension.
  EXPECT_EQ(ts.PlayerExtras(1, 9).PhotoFile, ".JPG");
  DeleteAllPhotoAssignments(ts, 1);
  EXPECT_EQ(ts.PlayerExtras(1, 4).PhotoFile, "");

  test::TempFolder folder;
  const fs::path photos = folder.path() / "PlayerPhotos";
  fs::create_directories(photos);
  // The file outside the folder really exists, so an empty answer for it means that the path was
  // refused and not that nothing was found.
  WriteWholeFile(folder.path() / "x.jpg", std::string_view("outside"));
  WriteWholeFile(photos / "Adams_Bo.JPG", std::string_view("inside"));
  WriteWholeFile(photos / "notes.txt", std::string_view("no picture"));
  EXPECT_TRUE(PhotoFile(photos, "../x.jpg").empty());
  // Joining a folder with an absolute path yields the absolute path alone, so a plain join would
  // leave the photo folder here.
  EXPECT_TRUE(PhotoFile(photos, "/etc/passwd").empty());
  // Letter case and trailing blanks do not matter in the search, and the path returned is spelled
  // as on disk.
  EXPECT_EQ(PhotoFile(photos, "adams_bo.jpg  "), photos / "Adams_Bo.JPG");
  EXPECT_EQ(AvailablePhotos(photos), (std::vector<std::string>{"Adams_Bo.JPG"}));
}

}  // namespace player_maintenance_test
