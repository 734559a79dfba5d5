// The end of a game: a finished league game between two sample teams carried into the
// league's files, the kinds of games and what each changes, the playoff bracket, the
// standings splits, and what happens when a file cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <type_traits>

#include "core/data/big_game_record.hpp"
#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/data/text.hpp"
#include "core/results/box_file.hpp"
#include "core/results/end_of_game.hpp"
#include "core/results/play_reports.hpp"
#include "core/game/game_start.hpp"
#include "core/game/playbox.hpp"
#include "support/game_doubles.hpp"
#include "support/league_game_fixture.hpp"

namespace tolvane {
namespace {

using test::LeagueGameFixture;

// This text goes to each FinishGame call and comes back unchanged as the date of a single-game
// record. A season record is dated otherwise, which RecordBookAndBigGames checks.
constexpr const char* kDay = "03-09-2005";
// The visitor sits in slot 1 and the home team in slot 2 throughout. Teams 3 and 5 share division
// 1, so their game counts in the division and conference splits as well; another pair of numbers
// would change the expected standings.
constexpr int kVisitorTeam = 3;
constexpr int kHomeTeam = 5;

// A pointer to a member of the stat line, so that one loop can check or fill a whole list of
// figures with line.*m. The integer and byte figures need separate lists because the member's type
// is part of the pointer's type.
template <class T>
using Field = T StatLineRecord::*;

// Figures a game adds to the season, and the longest plays it may raise.
const Field<Integer> kAddedIntegers[] = {
    &StatLineRecord::RushAttempts,    &StatLineRecord::RushYards,        &StatLineRecord::Targets,
    &StatLineRecord::ReceivingYards,  &StatLineRecord::RunAfterCatchYards, &StatLineRecord::PassAttempts,
    &StatLineRecord::PassCompletions, &StatLineRecord::PassYards,        &StatLineRecord::StuffYards,
    &StatLineRecord::SackYards,       &StatLineRecord::InterceptionYards, &StatLineRecord::KickReturnYards,
    &StatLineRecord::PuntReturns,     &StatLineRecord::PuntReturnYards,  &StatLineRecord::PuntYards,
    &StatLineRecord::PuntReturnYardsAllowed};
// The same kind of list for the byte-sized figures. Their sums stop at 255, and Receptions,
// Tackles, KickReturns and Punts also stop growing once the season has 240. A figure missing from
// these lists is checked neither by the roster test nor by the random merge test.
const Field<Byte> kAddedBytes[] = {
    &StatLineRecord::Fumbles,           &StatLineRecord::FumblesRecovered,     &StatLineRecord::FumbleTouchdowns,
    &StatLineRecord::RushTouchdowns,    &StatLineRecord::Rushes10Plus,         &StatLineRecord::RushFirstDowns,
    &StatLineRecord::Receptions,        &StatLineRecord::ReceivingTouchdowns,  &StatLineRecord::Receptions25Plus,
    &StatLineRecord::ReceivingFirstDowns, &StatLineRecord::Drops,              &StatLineRecord::PassTouchdowns,
    &StatLineRecord::InterceptionsThrown, &StatLineRecord::TimesSacked,        &StatLineRecord::Passes25Plus,
    &StatLineRecord::BadPasses,         &StatLineRecord::Tackles,              &StatLineRecord::Stuffs,
    &StatLineRecord::Deflections,       &StatLineRecord::Hurries,              &StatLineRecord::Sacks,
    &StatLineRecord::Safeties,          &StatLineRecord::Interceptions,        &StatLineRecord::InterceptionTouchdowns,
    &StatLineRecord::KickReturns,       &StatLineRecord::KickReturnTouchdowns, &StatLineRecord::FairCatches,
    &StatLineRecord::PuntReturnTouchdowns, &StatLineRecord::ExtraPointAttempts, &StatLineRecord::ExtraPointsMade,
    &StatLineRecord::FieldGoalAttempts, &StatLineRecord::FieldGoalsMade,       &StatLineRecord::FieldGoalsMade40Plus,
    &StatLineRecord::FieldGoalAttempts40Plus, &StatLineRecord::FieldGoalsMade50Plus,
    &StatLineRecord::FieldGoalAttempts50Plus, &StatLineRecord::Punts,          &StatLineRecord::PuntTouchbacks,
    &StatLineRecord::PuntsBlocked,      &StatLineRecord::PuntReturnsAllowed,   &StatLineRecord::PuntsInside20,
    &StatLineRecord::TwoPointConversions, &StatLineRecord::ForcedFumbles};
// These are raised to the larger of season and game, not added. FieldGoalLong follows the same
// rule but stands outside the list, so every loop over it is paired with a separate line for that
// field.
const Field<Integer> kLongestIntegers[] = {&StatLineRecord::RushLong,        &StatLineRecord::ReceivingLong,
                                           &StatLineRecord::PassLong,        &StatLineRecord::InterceptionLong,
                                           &StatLineRecord::KickReturnLong,  &StatLineRecord::PuntReturnLong,
                                           &StatLineRecord::PuntLong};

// Maps each file name in the folder to its whole contents, so comparing two snapshots shows a file
// that was added, removed or changed by a single byte. Subfolders are neither entered nor listed,
// which lets Block put a directory in a file's place without it appearing here.
std::map<std::string, Bytes> Snapshot(const fs::path& folder) {
  std::map<std::string, Bytes> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadWholeFile(e.path());
  return files;
}

// Records what the end of the game shows on the game window.
struct RecordingDisplay : SilentGameDisplay {
  // The calls are kept in the order they arrive, so one comparison of the whole list checks the
  // order and also that nothing else was drawn.
  std::vector<std::string> calls;
  std::string loadedAtGameOver;  // the visitor's first player while the window is open
  void UpdateGameDisplay(const Game&) override { calls.push_back("scoreboard"); }
  void DrawOffenseFormation(const Game&) override { calls.push_back("offence"); }
  void DrawDefenseFormation(const Game&) override { calls.push_back("defence"); }
  void ClearCallList() override { calls.push_back("clear list"); }
  void ShowCallList(bool shown) override { calls.push_back(shown ? "show list" : "hide list"); }
  void ShowGameOverWindow(Game& game) override {
    calls.push_back("game over");
    // The name has to be copied during the call: FinishGame releases the teams before it returns,
    // and the same field is empty by then.
    loadedAtGameOver = game.teamSlots.Players(1, 1).ShortName;
  }
};

// Counts the end-of-game messages to the network client and ignores the live updates, so a test
// can tell a repeated message from a repeated save.
struct RecordingReports : PlayReports {
  int gameDone = 0;
  void SendLiveUpdates(const Game&) override {}
  void SendStatsUpdate(const Game&) override {}
  void SendGameDone(const Game&) override { ++gameDone; }
};

struct EndOfGame : ::testing::Test {
  // Each test gets its own fixture and league folder. It must stay declared before s and messages,
  // which are references into it and are bound in declaration order.
  LeagueGameFixture f{kVisitorTeam, kHomeTeam};
  ProgramState& s = f.s;
  SilentMessages& messages = s.silentMessages;

  // Reads the entry from the file through a fresh program state, so a change made in memory but
  // not written would be noticed. The record is returned by value because the state it lives in is
  // destroyed on return.
  ScheduleGameRecord ScheduleEntry(int k) {
    auto check = std::make_unique<ProgramState>();
    check->setup.LeagueFolder = f.league();
    check->league.TeamCities = s.league.TeamCities;
    LoadSchedule(*check);
    return check->league.Schedule[k];
  }
  // Records are counted from 1. The first game saved in a league takes record 1 for the visitor
  // and record 2 for the home team.
  GameScoreRecord Score(int record) {
    return RecordAt<GameScoreRecord>(ReadWholeFile(f.league() / "SCORES"), kScoresRecordLength, record);
  }
  PlayoffsRecord Bracket() {
    return RecordAt<PlayoffsRecord>(ReadWholeFile(f.league() / "PLAYOFFS"), kPlayoffsRecordLength, 1);
  }
  // Replaces the bracket file before FinishGame runs. Bracket reads the same single record back,
  // so the two can be compared as whole records.
  void WriteBracket(const PlayoffsRecord& b) { WriteWholeFile(f.league() / "PLAYOFFS", EncodeRecord(b, 5000)); }
};

// ---- A league game of the schedule ----

TEST_F(EndOfGame, ScheduleEntryIsPlayedWithScoreLeadersAndBoxNumber) {
  // With nothing going wrong the result is processed and ok, and no message box appears. The
  // checks that follow read the schedule back from disk and do not trust the state in memory.
  const FinishGameResult r = FinishGame(s, kDay);
  EXPECT_TRUE(r.processed);
  EXPECT_TRUE(r.ok()) << r.Summary();
  EXPECT_EQ(r.gameNumber, 1);
  EXPECT_TRUE(messages.shown.empty());

  const ScheduleGameRecord game = ScheduleEntry(test::kFixtureScheduleEntry);
  EXPECT_EQ(game.Status, ScheduleStatus::Played);
  EXPECT_EQ(game.Score, "27-17");
  EXPECT_EQ(game.BoxNumber, 1);
  // The rushing line reads attempts, yards and touchdowns: 21 carries for 104 yards and 1
  // touchdown. The passing line below puts attempts before completions, so 28-17-231 is 17 of 28
  // for 231 yards.
  EXPECT_EQ(game.RushingLeaderLine, "Banner 21-104 1 Td");
  EXPECT_EQ(game.ReceivingLeaderLine, "Booker 6-98 1 Td");
  EXPECT_EQ(game.PassingLeaderLine, "Hollis 28-17-231 2 Td 1 Int");
  EXPECT_EQ(game.StarLine, "Corbin 11 tackles");
  EXPECT_EQ(game.SpareLine, "");
  // The entries around the finished game must keep their state: entry 1 still reads played, and
  // entry 3 is still unplayed and without a box number.
  EXPECT_EQ(ScheduleEntry(1).Status, ScheduleStatus::Played);
  EXPECT_EQ(ScheduleEntry(3).Status, ScheduleStatus::Unplayed);
  EXPECT_EQ(ScheduleEntry(3).BoxNumber, 0);
  EXPECT_EQ(s.switches.ScheduleIndex, 1);
}

TEST_F(EndOfGame, ScoresGainTwoRecordsAndTheBoxFileLoadsBack) {
  FinishGame(s, kDay);
  // Two records of 39 bytes, one for each side of the game. A second save of the same game would
  // make the file longer than 78.
  EXPECT_EQ(FileLength(f.league() / "SCORES"), 78u);
  const GameScoreRecord v = Score(1);
  const GameScoreRecord h = Score(2);
  EXPECT_EQ(v.Team, kVisitorTeam);
  EXPECT_EQ(v.Opponent, kHomeTeam);
  EXPECT_EQ(v.Points, 27);
  EXPECT_EQ(v.OppPoints, 17);
  EXPECT_EQ(v.Side, 1);
  // The records show the standings with this game already in them. The visitor came in at 5-3-1
  // and leaves at 6-3-1; the home team went from 6-3-0 to 6-4-0. The standings must therefore be
  // counted before these records are filled.
  EXPECT_EQ(v.WinsAfter, 6);
  EXPECT_EQ(v.LossesAfter, 3);
  EXPECT_EQ(v.TiesAfter, 1);
  EXPECT_EQ(h.Team, kHomeTeam);
  EXPECT_EQ(h.Points, 17);
  EXPECT_EQ(h.Side, 2);
  EXPECT_EQ(h.WinsAfter, 6);
  EXPECT_EQ(h.LossesAfter, 4);
  EXPECT_EQ(h.TiesAfter, 0);
  // These fields describe the game and not the side, so both records must agree on them. Box
  // number 1 is the link to BOX1.BOX, which is loaded next.
  for (const GameScoreRecord& r : {v, h}) {
    EXPECT_EQ(r.HomeTeam, kHomeTeam);
    EXPECT_EQ(r.BoxNumber, 1);
    EXPECT_EQ(r.BoxFormat, 3);
    EXPECT_EQ(r.Week, 1);
    EXPECT_EQ(r.Temperature, 45);
    EXPECT_EQ(r.WindText, "10-20");
    EXPECT_EQ(r.WeatherText, "Light Rain");
    EXPECT_EQ(r.NetworkGame, "N");
  }

  const fs::path box = f.league() / "BOX1.BOX";
  // The length is asserted first, since loading a box file of the wrong size would only bury the
  // real failure under later ones. The file is then loaded into an empty state, so nothing can be
  // left over from s.
  ASSERT_EQ(FileLength(box), kBoxFileBytes);
  auto loaded = std::make_unique<ProgramState>();
  const BoxLoadResult back = LoadBoxScore(*loaded, box);
  ASSERT_TRUE(back.ok) << back.message << " " << back.detail;
  EXPECT_EQ(loaded->situation.ScoreBySlot[1], 27);
  EXPECT_EQ(loaded->situation.ScoreBySlot[2], 17);
  EXPECT_EQ(loaded->teamSlots.SlotTeamNumbers[1], kVisitorTeam);
  EXPECT_EQ(loaded->teamSlots.SlotTeamNumbers[2], kHomeTeam);
  EXPECT_EQ(loaded->teamSlots.PlayerStats(StatKind::Game, 1, 1).PassYards, 231);
  EXPECT_EQ(loaded->teamSlots.PlayerStats(StatKind::Game, 2, 3).RushYards, 104);
  // Trailing blanks are cut before comparing, so the check concerns the name and not how the file
  // pads it.
  EXPECT_EQ(TrimRight(loaded->stats.PlayerOfGameName), "Booker");
  EXPECT_EQ(loaded->stats.PlayLogCount, 11);
  // The box file holds the game after the team saves: the hurt end is out one game less.
  EXPECT_EQ(loaded->teamSlots.PlayerStats(StatKind::Game, 1, 24).InjuryGamesOut, 1);
  EXPECT_EQ(s.box.GameFileName, "BOX1.BOX");
}

TEST_F(EndOfGame, SeasonLinesAreTheOldLinesPlusTheGameLines) {
  // FinishGame clears the players and their lines from s, so the expected figures come from the
  // fixture's copies of the season and game lines, and the results from the roster files.
  FinishGame(s, kDay);
  const int numbers[] = {kVisitorTeam, kHomeTeam};
  for (int slot = 1; slot <= 2; ++slot) {
    const std::vector<PlayerEntry> roster = f.Roster(numbers[slot - 1]);
    // An assertion and not an expectation: the loop below indexes 47 entries and would read past
    // the end of a shorter roster. Player p of a slot is entry p - 1 of the vector.
    ASSERT_EQ(roster.size(), 47u);
    for (int p = 1; p <= 47; ++p) {
      const StatLineRecord& after = roster[static_cast<std::size_t>(p - 1)].SeasonLine;
      const StatLineRecord& before = f.seasonBefore(slot, p);
      StatLineRecord game = f.gameLines(slot, p);
      if (slot == 1 && p == 2) game = StatLineRecord{};  // released: his game counts for nobody
      const std::string who = "slot " + std::to_string(slot) + " player " + std::to_string(p);
      // The season gains one game when the game line's Games is not zero, whatever number stands
      // there.
      EXPECT_EQ(after.Games, before.Games + (game.Games != 0 ? 1 : 0)) << who;
      for (Field<Integer> m : kAddedIntegers) EXPECT_EQ(after.*m, before.*m + game.*m) << who;
      // Byte figures are added as int here, so a sum that wrapped in the file would not match. The
      // plain sums hold only while the sample figures stay clear of the limits; SeasonLines tests
      // the limits themselves.
      for (Field<Byte> m : kAddedBytes) EXPECT_EQ(after.*m, before.*m + game.*m) << who;
      for (Field<Integer> m : kLongestIntegers) EXPECT_EQ(after.*m, std::max(before.*m, game.*m)) << who;
      EXPECT_EQ(after.FieldGoalLong, std::max(before.FieldGoalLong, game.FieldGoalLong)) << who;
      // The season year and the games out through injury are not merged. The season line keeps its
      // own values even where the game line has others.
      EXPECT_EQ(after.SeasonYear, before.SeasonYear) << who;
      EXPECT_EQ(after.InjuryGamesOut, before.InjuryGamesOut) << who;
    }
  }
  // Someone did play: the check above is not comparing zeros.
  EXPECT_EQ(f.Roster(kVisitorTeam)[0].SeasonLine.PassYards, 1952 + 231);
  // Player 2 of the visitors is the man treated as blank in the loop above. His roster entry now
  // shows team 0, and his season line must be unchanged by the game.
  EXPECT_EQ(f.Roster(kVisitorTeam)[1].Player.TeamNumber, 0);
}

TEST_F(EndOfGame, StandingsMatchTheScoreInEverySplit) {
  FinishGame(s, kDay);
  const TeamRecord visitor = f.TeamFile(kVisitorTeam);
  const TeamRecord home = f.TeamFile(kHomeTeam);
  EXPECT_EQ(visitor.Wins, 6);
  EXPECT_EQ(visitor.Losses, 3);
  EXPECT_EQ(visitor.Ties, 1);
  EXPECT_EQ(home.Wins, 6);
  EXPECT_EQ(home.Losses, 4);
  EXPECT_EQ(home.Ties, 0);

  // Both teams are in division 1: a division and conference game. Only the home team
  // keeps a record by venue.
  const TeamMiscRecord vm = f.MiscFile(kVisitorTeam);
  const TeamMiscRecord hm = f.MiscFile(kHomeTeam);
  // The visitor's home record stays at 3-0 although it won, while the home team goes from 3-0 to
  // 3-1. Counting the venue for both sides would give the visitor a fourth home win.
  EXPECT_EQ(vm.HomeWins, 3);
  EXPECT_EQ(vm.HomeLosses, 0);
  EXPECT_EQ(hm.HomeWins, 3);
  EXPECT_EQ(hm.HomeLosses, 1);
  // Each team gets one division result and one conference result. The visitor goes from 2-0 to 3-0
  // in the division and from 0-1 to 1-1 in the conference, and the home team takes a loss in both.
  EXPECT_EQ(vm.DivisionWins, 3);
  EXPECT_EQ(vm.DivisionLosses, 0);
  EXPECT_EQ(hm.DivisionWins, 2);
  EXPECT_EQ(hm.DivisionLosses, 1);
  EXPECT_EQ(vm.ConferenceWins, 1);
  EXPECT_EQ(vm.ConferenceLosses, 1);
  EXPECT_EQ(hm.ConferenceWins, 0);
  EXPECT_EQ(hm.ConferenceLosses, 2);
  EXPECT_EQ(vm.InternetWins + hm.InternetLosses, 0);
}

TEST_F(EndOfGame, TeamSeasonTotalsTakeTheGameCounters) {
  FinishGame(s, kDay);
  const TeamRecord v = f.TeamFile(kVisitorTeam);
  const TeamRecord h = f.TeamFile(kHomeTeam);
  // The game's points are added to what the team file held: 200 + 27 = 227 scored and 150 + 17 =
  // 167 allowed. For the home team it is 200 + 17 and 150 + 27.
  EXPECT_EQ(v.PointsFor, 227);
  EXPECT_EQ(v.PointsAgainst, 167);
  EXPECT_EQ(h.PointsFor, 217);
  EXPECT_EQ(h.PointsAgainst, 177);
  EXPECT_EQ(v.RushYards, 118);
  EXPECT_EQ(v.OppRushYards, 134);
  EXPECT_EQ(v.PassYards, 231);
  // Each figure is booked twice, as the team's own and as the other team's Opp figure. The
  // visitor's 231 passing yards must therefore appear as OppPassYards of the home team, and a
  // mix-up of the slots shows here.
  EXPECT_EQ(h.OppPassYards, 231);
  EXPECT_EQ(v.SackYardsLost, 13);
  EXPECT_EQ(v.OppSackYardsLost, 21);
  EXPECT_EQ(v.ThirdDownAttempts, 12);
  EXPECT_EQ(v.OppThirdDownConversions, 4);
  EXPECT_EQ(h.Turnovers, 3);
  EXPECT_EQ(h.OppTurnovers, 1);
  EXPECT_EQ(v.FirstDowns, 19);
  EXPECT_EQ(h.Punts, 6);
  EXPECT_EQ(h.OppPuntYards, 171);
  EXPECT_EQ(v.KickReturnYards, 64);
  EXPECT_EQ(v.OppFieldGoalsMade, 1);
  EXPECT_EQ(h.PenaltyYards, 60);

  const TeamMiscRecord vm = f.MiscFile(kVisitorTeam);
  const TeamMiscRecord hm = f.MiscFile(kHomeTeam);
  // The visitor's 27 points by quarter, 7 + 10 + 3 + 7. The season counters began at zero, so
  // after one game the season and game figures are equal, and the home team's Opp counters mirror
  // them.
  const int visitorByQuarter[] = {7, 10, 3, 7};
  for (int q = 1; q <= 4; ++q) {
    EXPECT_EQ(vm.PointsByPeriod(q, StatKind::Season), visitorByQuarter[q - 1]);
    EXPECT_EQ(vm.PointsByPeriod(q, StatKind::Game), visitorByQuarter[q - 1]);
    EXPECT_EQ(hm.OppPointsByPeriod(q, StatKind::Season), visitorByQuarter[q - 1]);
  }
  EXPECT_EQ(vm.FourthDownAttempts[StatKind::Game], 1);
  EXPECT_EQ(vm.FourthDownAttempts[StatKind::Season], 1);
  EXPECT_EQ(hm.FourthDownAttempts[StatKind::Season], 2);
  EXPECT_EQ(hm.OppFourthDownConversions[StatKind::Season], 1);
  EXPECT_EQ(vm.RushFirstDowns[StatKind::Season], 7);
  EXPECT_EQ(hm.OppRushFirstDowns[StatKind::Season], 7);
  EXPECT_EQ(hm.OppRushFirstDowns[StatKind::Game], 7);
  EXPECT_EQ(hm.ChallengesMade[StatKind::Season], 1);
  // The two possession times make up the whole game: 1795.6 + 1804.4 = 3600 seconds, which is four
  // quarters of 15 minutes.
  EXPECT_DOUBLE_EQ(vm.PossessionSeconds[StatKind::Season], 1795.6);
  EXPECT_DOUBLE_EQ(vm.OppPossessionSeconds[StatKind::Season], 1804.4);
}

TEST_F(EndOfGame, RecordBookAndBigGames) {
  FinishGame(s, kDay);
  auto check = std::make_unique<ProgramState>();
  check->setup.LeagueFolder = f.league();
  LoadRecords(*check);
  // Entry 26 holds the best passing game and entry 126 the best passing season. Hollis sets both,
  // with 231 yards in the game and 1952 + 231 = 2183 in the season, so the season record must be
  // compared after the game line is merged.
  const LeagueRecordEntry& passing = check->league.LeagueRecords[26];
  EXPECT_EQ(passing.Value, 231);
  EXPECT_EQ(passing.Holder, "Hollis");
  EXPECT_EQ(passing.TeamCode, "RIV");
  EXPECT_EQ(passing.When, kDay);
  const LeagueRecordEntry& seasonPassing = check->league.LeagueRecords[126];
  EXPECT_EQ(seasonPassing.Value, 1952 + 231);
  // A season record is dated by a year with a blank in front of it, not by the day handed to
  // FinishGame.
  EXPECT_EQ(seasonPassing.When, " 2004");

  const Bytes big = ReadWholeFile(f.league() / "BIGGAME");
  // Four records lie in slots 80 bytes apart, and the last ends after its 70 bytes of data without
  // filling its slot: 3 * 80 + 70 = 310. The size is asserted before any record is decoded.
  ASSERT_EQ(big.size(), 80u * 3 + 70);
  const auto rec = [&](int k) { return RecordAt<BigGameRecord>(big, kBigGameSlotLength, k); };
  EXPECT_EQ(rec(1).Category, "SACK2");
  EXPECT_EQ(rec(1).PlayerName, "Akers");
  EXPECT_EQ(rec(2).Category, "TACKLE10");
  EXPECT_EQ(rec(2).PlayerName, "Corbin");
  EXPECT_EQ(rec(3).Category, "RUSH100");
  EXPECT_EQ(rec(3).Description, " 21-104  1 Td");
  EXPECT_EQ(rec(3).TeamCode, "LAK");
  EXPECT_EQ(rec(4).Category, "DEFENSE200");
  EXPECT_EQ(rec(4).PlayerName, "Riverton");
  // A team entry: the holder is the city, and the value is the yards the defence allowed, 134
  // rushing and -21 passing, together 113. Passing yards can count below zero in this sum.
  EXPECT_EQ(rec(4).Value, 113);
  EXPECT_EQ(rec(4).Description, " 134 rushing   -21 passing");
}

TEST_F(EndOfGame, EachTeamIsSavedOnceSoInjuriesHealOnce) {
  const FinishGameResult first = FinishGame(s, kDay);
  EXPECT_TRUE(first.processed);
  // Player 10 of each roster was already hurt before the game. Writing a team heals one game, so a
  // second save of either team would take another game off and leave 1 instead of 2.
  for (int team : {kVisitorTeam, kHomeTeam}) EXPECT_EQ(f.Roster(team)[9].Player.InjuryGames, 2) << team;
  EXPECT_EQ(f.Roster(kVisitorTeam)[23].Player.InjuryGames, 1);  // hurt in the game

  // Called again for the same game (the play box reaching the end twice): nothing more.
  const auto before = Snapshot(f.league());
  // The second call reports processed as false and must leave every file byte for byte the same.
  // Without that guard the season lines, standings and score records would all count the game
  // twice.
  const FinishGameResult second = FinishGame(s, kDay);
  EXPECT_FALSE(second.processed);
  EXPECT_EQ(Snapshot(f.league()), before);
}

TEST_F(EndOfGame, TheTeamsAreReleasedAfterTheGameOverWindow) {
  RecordingDisplay display;
  s.display = &display;
  // The game-over window belongs to games with a human coach. With this switch left as the fixture
  // sets it, the window would not open and loadedAtGameOver would stay empty.
  s.switches.ComputerOnlyGame = false;
  FinishGame(s, kDay);
  // The field and scoreboard are redrawn first, then the call list is cleared and hidden while the
  // window is open, and shown again afterwards. The teams have to stay loaded until the window has
  // been shown.
  EXPECT_EQ(display.calls, (std::vector<std::string>{"defence", "offence", "scoreboard", "clear list", "hide list",
                                                     "game over", "show list"}));
  EXPECT_EQ(display.loadedAtGameOver, "Hollis");
  // After the window the slots are emptied: names, both kinds of player lines and the team itself.
  // Any code that needs the teams must run before this point in FinishGame.
  EXPECT_EQ(s.teamSlots.Players(1, 1).ShortName, "");
  EXPECT_EQ(s.teamSlots.PlayerStats(StatKind::Game, 1, 1).PassYards, 0);
  EXPECT_EQ(s.teamSlots.PlayerStats(StatKind::Season, 2, 1).PassYards, 0);
  EXPECT_EQ(s.teamSlots.SlotTeams[1].City, "");
  EXPECT_EQ(s.teamSlots.ReportStatKind, StatKind::Game);
  EXPECT_TRUE(s.switches.GameOver);
  EXPECT_TRUE(s.switches.GameDoneProcessed);
}

TEST_F(EndOfGame, ComputerOnlyGamesShowNoGameOverWindowAndTheTickerNoRedraw) {
  RecordingDisplay display;
  s.display = &display;
  // The ticker rule suppresses the three redraws, and the computer-only game suppresses the
  // window. What is left is the handling of the call list, which happens in either case.
  s.rules.TickerRule = true;
  FinishGame(s, kDay);
  EXPECT_EQ(display.calls, (std::vector<std::string>{"clear list", "hide list", "show list"}));
}

TEST_F(EndOfGame, NetworkHostTellsTheClientAndCountsTheNetworkRecord) {
  RecordingReports reports;
  s.playReports = &reports;
  // These switches make this side the network host, coaching the home team in slot 2. The result
  // then also goes into the Internet win and loss counters, and the score records carry Y instead
  // of N.
  s.switches.InternetHost = true;
  s.switches.HostSlot = 2;
  FinishGame(s, kDay);
  EXPECT_EQ(reports.gameDone, 1);
  EXPECT_TRUE(s.switches.InternetGamePlayed);
  EXPECT_EQ(f.MiscFile(kVisitorTeam).InternetWins, 1);
  EXPECT_EQ(f.MiscFile(kHomeTeam).InternetLosses, 1);
  EXPECT_EQ(Score(1).NetworkGame, "Y");
  // The client hears it again when the play box comes back; the league does not change.
  FinishGame(s, kDay);
  EXPECT_EQ(reports.gameDone, 2);
  EXPECT_EQ(f.MiscFile(kVisitorTeam).InternetWins, 1);
}

TEST_F(EndOfGame, ATieIsATieInEverySplitAndTheVisitorNamesThePlayerOfTheGame) {
  // Raises the home score from 17 to 27, level with the visitor. FinishGame decides the result
  // from these slot scores, so the other figures of the game can stay as they are.
  s.situation.ScoreBySlot[2] = 27;
  FinishGame(s, kDay);
  EXPECT_EQ(f.TeamFile(kVisitorTeam).Ties, 2);
  EXPECT_EQ(f.TeamFile(kHomeTeam).Ties, 1);
  EXPECT_EQ(f.TeamFile(kHomeTeam).Wins, 6);
  // As with wins and losses, a tie is booked by venue for the home team alone, while the division
  // and conference splits count it for both teams.
  EXPECT_EQ(f.MiscFile(kHomeTeam).HomeTies, 1);
  EXPECT_EQ(f.MiscFile(kVisitorTeam).HomeTies, 0);
  for (int team : {kVisitorTeam, kHomeTeam}) {
    EXPECT_EQ(f.MiscFile(team).DivisionTies, 1) << team;
    EXPECT_EQ(f.MiscFile(team).ConferenceTies, 1) << team;
  }
  EXPECT_EQ(s.stats.PlayerOfGameName, "Booker");
  EXPECT_EQ(ScheduleEntry(test::kFixtureScheduleEntry).Score, "27-27");
}

TEST_F(EndOfGame, TheHomeSideNamesThePlayerOfTheGameWhenItWins) {
  // One point more than the visitor's 27 turns the result round. The player of the game is now
  // chosen from the home side, and the home record grows from 3 wins to 4.
  s.situation.ScoreBySlot[2] = 28;
  FinishGame(s, kDay);
  // Banner: 104 rushing yards and a touchdown, a fumble and 88 kick-return yards.
  EXPECT_EQ(s.stats.PlayerOfGameName, "Banner");
  EXPECT_EQ(f.MiscFile(kHomeTeam).HomeWins, 4);
}

// ---- Season lines and the league's layout ----

TEST(SeasonLines, GuardedAndCappedFigures) {
  StatLineRecord season, game;
  // The guard looks at the season count before adding, not at the sum. 239 is below 240, so the
  // whole 10 is added and the count ends at 249, beyond the guard; 240 tackles are already too
  // many and stay put.
  season.Receptions = 239;
  game.Receptions = 10;
  season.Tackles = 240;
  game.Tackles = 5;
  season.PuntReturns = 300;
  game.PuntReturns = 2;
  season.ForcedFumbles = 31;
  game.ForcedFumbles = 2;
  season.Rushes10Plus = 250;
  game.Rushes10Plus = 10;
  // 32700 + 150 = 32850 is more than a 16-bit integer holds, so the sum has to stop at 32767.
  // Wrapped, it would turn into a large negative total.
  season.RushYards = 32700;
  game.RushYards = 150;
  season.SackYards = -10;
  game.SackYards = -7;
  season.RushLong = 40;
  game.RushLong = 12;
  season.FieldGoalLong = 44;
  game.FieldGoalLong = 51;
  // Both pairs differ on purpose: had the merge added, copied or taken the larger year or injury
  // count by mistake, at least one of the two checks at the end would fail.
  season.InjuryGamesOut = 3;
  game.InjuryGamesOut = 1;
  season.SeasonYear = 154;
  game.SeasonYear = 99;
  MergeGameLine(season, game);
  EXPECT_EQ(season.Receptions, 249);  // added while below 240
  EXPECT_EQ(season.Tackles, 240);     // no longer
  EXPECT_EQ(season.PuntReturns, 300);
  EXPECT_EQ(season.ForcedFumbles, 2);  // above 30 starts again
  EXPECT_EQ(season.Rushes10Plus, 255);  // a byte stops at its top
  EXPECT_EQ(season.RushYards, 32767);
  EXPECT_EQ(season.SackYards, -17);
  EXPECT_EQ(season.RushLong, 40);
  EXPECT_EQ(season.FieldGoalLong, 51);
  EXPECT_EQ(season.InjuryGamesOut, 3);
  EXPECT_EQ(season.SeasonYear, 154);
  EXPECT_EQ(season.Games, 0);  // the game line says he did not play
  game.Games = 1;
  // The same game line is merged once more, now with a game played. Receptions stand at 249, no
  // longer below 240, so this time the 10 catches are left out.
  MergeGameLine(season, game);
  EXPECT_EQ(season.Games, 1);
  EXPECT_EQ(season.Receptions, 249);
}

// A game line with nothing in it still starts a forced-fumble count above 30 again and
// raises a season's negative longest gain to the game's 0; every other figure stays.
TEST(SeasonLines, BlankGameLine) {
  StatLineRecord season;
  season.Games = 4;
  season.ForcedFumbles = 31;
  season.RushLong = -3;
  season.PuntLong = 52;
  season.Receptions = 17;
  season.SackYards = -10;
  StatLineRecord expected = season;
  // Above 30 the count is cleared and then the game's 0 is added, so 31 becomes 0. The longest run
  // becomes the larger of -3 and 0. SackYards stays at -10, because it is a sum and not a maximum.
  expected.ForcedFumbles = 0;
  expected.RushLong = 0;
  MergeGameLine(season, StatLineRecord{});
  EXPECT_EQ(season, expected);
}

// The season line a game line makes, by the rule itself over the lists above: each sum
// held to what its field can hold, the four counts kept below 240, the forced fumbles
// started again above 30, the longest plays raised, a game played counted.
StatLineRecord MergedByTheRule(StatLineRecord s, const StatLineRecord& g) {
  // Adds in long long, where the sum cannot overflow, and then clamps to the limits of the field's
  // own type. One function thus serves integers and bytes: 250 + 10 gives 255 in a byte and 260 in
  // an integer.
  auto add = [](auto& season, long long amount) {
    using T = std::remove_reference_t<decltype(season)>;
    season = static_cast<T>(
        std::clamp<long long>(season + amount, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  };
  // Names the four byte counts that stop growing at 240. PuntReturns has the same rule but is an
  // integer field, so it is tested separately in the integer loop below.
  auto belowCap = [](auto field) {
    return field == &StatLineRecord::Receptions || field == &StatLineRecord::Tackles ||
           field == &StatLineRecord::KickReturns || field == &StatLineRecord::Punts;
  };
  if (g.Games != 0) add(s.Games, 1);
  for (Field<Integer> f : kLongestIntegers) s.*f = std::max(s.*f, g.*f);
  s.FieldGoalLong = std::max(s.FieldGoalLong, g.FieldGoalLong);
  // The reset has to come before the sums. A season of 31 with 2 more in the game gives 2;
  // clearing after the addition would give 0. A count of 30 is not above the limit, so it may grow
  // to 32 and is cleared at the next merge.
  if (s.ForcedFumbles > 30) s.ForcedFumbles = 0;
  for (Field<Integer> f : kAddedIntegers)
    if (f != &StatLineRecord::PuntReturns || s.*f < 240) add(s.*f, g.*f);
  for (Field<Byte> f : kAddedBytes)
    if (!belowCap(f) || s.*f < 240) add(s.*f, g.*f);
  return s;
}

// Lines of every make: a few figures or many, near the limits of their fields or not, and
// the bytes between the fields left as anything (the season line is merged by groups of
// figures that lie together, looked at a word at a time).
TEST(SeasonLines, EveryLineMergesAsTheRuleSays) {
  // A fixed seed gives the same lines on every run, so a round number printed by a failure can be
  // run again.
  std::mt19937 rng(2005);
  // Fills one field, with share as the chance that it is not zero. The random number is never
  // below 0, so a share of 0 leaves the field at zero, while a share of 1 fills it.
  auto number = [&rng](auto& field, double share) {
    using T = std::remove_reference_t<decltype(field)>;
    if (std::uniform_real_distribution<double>(0, 1)(rng) >= share) {
      field = 0;
      return;
    }
    const long long lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    // Mostly the figures of a game, some near either limit.
    const int kind = static_cast<int>(rng() % 4);
    // One draw in four takes any value of the type, one lies within 19 of the top, and the other
    // half lie between -20 and 300. For an unsigned byte the lower end is 0, and a draw above 255
    // is cut to 255 by the clamp below.
    const long long v = kind == 0   ? std::uniform_int_distribution<long long>(lo, hi)(rng)
                        : kind == 1 ? hi - static_cast<long long>(rng() % 20)
                                    : std::uniform_int_distribution<long long>(std::max(lo, -20LL), 300)(rng);
    field = static_cast<T>(std::clamp(v, lo, hi));
  };
  auto line = [&](double share) {
    static_assert(std::is_trivially_copyable_v<StatLineRecord>);
    StatLineRecord l;
    unsigned char bytes[sizeof l];
    const bool anyPadding = rng() % 2 == 0;
    // Half of the lines start from random bytes and half from zeros. Every listed field is then
    // written over, so what remains of this is the padding, which a merge must not let influence
    // any figure. Copying raw bytes in is allowed because the type is trivially copyable.
    for (unsigned char& b : bytes) b = anyPadding ? static_cast<unsigned char>(rng()) : 0;
    std::memcpy(&l, bytes, sizeof l);
    number(l.Games, share);
    for (Field<Integer> f : kAddedIntegers) number(l.*f, share);
    for (Field<Byte> f : kAddedBytes) number(l.*f, share);
    for (Field<Integer> f : kLongestIntegers) number(l.*f, share);
    number(l.FieldGoalLong, share);
    // These fields are no part of the merge and MergedByTheRule does not touch them. They are
    // filled all the same, so a merge by groups of neighbouring bytes that spilled over into them
    // would be caught.
    number(l.InjuryGamesOut, share);
    number(l.SeasonYear, share);
    number(l.Reserved92, share);
    number(l.Reserved94, share);
    number(l.Reserved96, share);
    number(l.Spare99, share);
    return l;
  };
  const double shares[] = {0, 0.02, 0.1, 0.3, 1};
  for (int round = 0; round < 20000; ++round) {
    const StatLineRecord game = line(shares[round % 5]);
    // The game's share changes every round and the season's every fifth, so 25 rounds cover each
    // pairing. Round 7, for example, takes 0.1 for the game and 0.02 for the season. 20000 rounds
    // run every pairing 800 times.
    StatLineRecord season = line(shares[(round / 5) % 5]);
    // The expected line is worked out first, from a copy of the season, because MergeGameLine
    // changes the season in place.
    const StatLineRecord expected = MergedByTheRule(season, game);
    MergeGameLine(season, game);
    ASSERT_EQ(season, expected) << "round " << round;
  }
}

// Released, the players, their lines, logs and the teams are those of slots never loaded,
// texts included; the rest of the slots stays as the game left it.
TEST(ReleasedTeams, AsNeverLoaded) {
  auto slots = std::make_unique<SlotState>();
  // A second set of slots that nothing is ever written to. Released slots are compared with it
  // instead of with a list of blank values, so a field added to the records later is covered too.
  const auto fresh = std::make_unique<SlotState>();
  for (int slot = 1; slot <= kSlots; ++slot) {
    slots->SlotTeams[slot].City = "Harbor Point";
    slots->SlotTeams[slot].Wins = 9;
    slots->SlotTeamNumbers[slot] = 40 + slot;
    // Every seventh player is filled, from 1 upward, in each slot. The comparison covers the whole
    // tables, so the players between them must also come out blank.
    for (int p = 1; p <= kMaxPlayers; p += 7) {
      PlayerRecord& r = slots->Players(slot, p);
      r.FullName = "Longfellow-Smythe,Bartholomew";
      r.ShortName = "Smythe";
      r.OffensePosition = "QB";
      r.OffenseSlots[3] = 6;
      r.Salary = 1200;
      for (const StatKind kind : kStatKinds) slots->PlayerStats(kind, slot, p).RushYards = 88;
      slots->PlayerGameLogTable(StatKind::Season, slot, p).SpareText = "a log that outgrows a short text";
      slots->PlayerGameLogTable(StatKind::Game, slot, p).PassYards[4] = 310;
    }
  }
  ReleaseTeams(*slots);
  EXPECT_TRUE(slots->Players == fresh->Players);
  EXPECT_TRUE(slots->PlayerStats.lines == fresh->PlayerStats.lines);
  EXPECT_TRUE(slots->PlayerGameLogTable.lines == fresh->PlayerGameLogTable.lines);
  EXPECT_TRUE(slots->SlotTeams == fresh->SlotTeams);
  // The team numbers are not among what ReleaseTeams clears: slot 2 still holds 40 + 2. Code that
  // runs after the release can still tell which teams played.
  EXPECT_EQ(slots->SlotTeamNumbers[2], 42);
}

TEST(LeagueLayout, DivisionAndConferenceGames) {
  struct Case {
    int visitor, home;
    bool divisional, conference;
  };
  // Team numbers map to divisions and divisions to conferences. Here divisions 1, 2 and 7 form
  // conference 1 and divisions 4, 6 and 8 conference 2. Two teams of one division count as a
  // conference game as well, and an empty slot, team 0, counts as neither.
  const Case cases[] = {
      {3, 5, true, true},      // division 1
      {3, 20, false, true},    // divisions 1 and 2, conference 1
      {9, 44, false, true},    // divisions 4 and 6, conference 2
      {3, 9, false, false},    // divisions 1 and 4
      {1, 49, false, true},    // divisions 1 and 7, conference 1
      {61, 12, false, true},   // divisions 8 and 4, conference 2
      {84, 85, false, false},  // divisions 9 and 10
      {73, 84, true, true},    // both division 9
      {0, 5, false, false},
  };
  for (const Case& c : cases) {
    auto s = std::make_unique<ProgramState>();
    s->teamSlots.SlotTeamNumbers[1] = c.visitor;
    s->teamSlots.SlotTeamNumbers[2] = c.home;
    const GameGrouping g = GroupingOfGame(*s, s->league);
    EXPECT_EQ(g.divisional, c.divisional) << c.visitor << " at " << c.home;
    EXPECT_EQ(g.conference, c.conference) << c.visitor << " at " << c.home;
  }
}

TEST(LeagueLayout, CollegeVisitorsPlayConferenceGamesByDivisionName) {
  auto s = std::make_unique<ProgramState>();
  s->teamSlots.SlotTeamNumbers[1] = 100;  // division 11
  s->teamSlots.SlotTeamNumbers[2] = 130;  // division 13
  s->league.DivisionNames[11] = "Big Ten East";
  s->league.DivisionNames[13] = "Big Ten West";
  // By number, divisions 11 and 13 share no conference. The matching names alone do not change
  // that while the visitor is not a college team.
  EXPECT_FALSE(GroupingOfGame(*s, s->league).conference);
  s->teamSlots.SlotTeams[1].TeamKind = TeamType::College;
  EXPECT_TRUE(GroupingOfGame(*s, s->league).conference);
  EXPECT_FALSE(GroupingOfGame(*s, s->league).divisional);
  // Big Ten and Big Twelve share their first five characters, blank included, so a comparison of
  // so short a beginning would wrongly join them. The two Big Ten names before this matched
  // although East and West differ.
  s->league.DivisionNames[13] = "Big Twelve";
  EXPECT_FALSE(GroupingOfGame(*s, s->league).conference);
  // Only the visitor's kind counts.
  s->league.DivisionNames[13] = "Big Ten South";
  s->teamSlots.SlotTeams[1].TeamKind = TeamType::Pro;
  s->teamSlots.SlotTeams[2].TeamKind = TeamType::College;
  EXPECT_FALSE(GroupingOfGame(*s, s->league).conference);
}

TEST(LeagueLayout, LeagueKinds) {
  for (const char* kind : {"L", "l", "D", "d"}) EXPECT_TRUE(IsLeagueGame(ParseGameKind(kind))) << kind;
  // An exhibition, an empty text, a blank and an unknown letter are all no league game, so a kind
  // that cannot be read never leads to results being booked as a league's.
  for (const char* kind : {"E", "", " ", "X"}) EXPECT_FALSE(IsLeagueGame(ParseGameKind(kind))) << kind;
}

TEST(Standings, CountersOfEachResult) {
  struct Case {
    int visitorPoints, homePoints;
    bool divisional, conference;
    int vW, vL, vT, hW, hL, hT;
    int homeW, homeL, homeT;
  };
  // The rows are a visitor win, a home win and a tie. The last three numbers are the home team's
  // venue record, so in the first row, 20-10, the home team gets one loss overall and one at home.
  const Case cases[] = {
      {20, 10, false, false, 1, 0, 0, 0, 1, 0, 0, 1, 0},
      {10, 20, true, true, 0, 1, 0, 1, 0, 0, 1, 0, 0},
      {13, 13, false, true, 0, 0, 1, 0, 0, 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    auto s = std::make_unique<ProgramState>();
    s->situation.ScoreBySlot[1] = c.visitorPoints;
    s->situation.ScoreBySlot[2] = c.homePoints;
    CountStandings(*s, GameGrouping{c.divisional, c.conference});
    const SlotState& t = s->teamSlots;
    const std::string what = std::to_string(c.visitorPoints) + "-" + std::to_string(c.homePoints);
    EXPECT_EQ(t.SlotTeams[1].Wins, c.vW) << what;
    EXPECT_EQ(t.SlotTeams[1].Losses, c.vL) << what;
    EXPECT_EQ(t.SlotTeams[1].Ties, c.vT) << what;
    EXPECT_EQ(t.SlotTeams[2].Wins, c.hW) << what;
    EXPECT_EQ(t.SlotTeams[2].Losses, c.hL) << what;
    EXPECT_EQ(t.SlotTeams[2].Ties, c.hT) << what;
    EXPECT_EQ(t.TeamMiscs[2].HomeWins, c.homeW) << what;
    EXPECT_EQ(t.TeamMiscs[2].HomeLosses, c.homeL) << what;
    EXPECT_EQ(t.TeamMiscs[2].HomeTies, c.homeT) << what;
    EXPECT_EQ(t.TeamMiscs[1].HomeWins + t.TeamMiscs[1].HomeLosses + t.TeamMiscs[1].HomeTies, 0) << what;
    // Adding up all six counters of both teams catches a result booked twice or under two
    // headings: one game gives exactly one entry per team, so 2 when the split applies and 0 when
    // it does not.
    const int divisionGames = t.TeamMiscs[1].DivisionWins + t.TeamMiscs[1].DivisionLosses +
                              t.TeamMiscs[1].DivisionTies + t.TeamMiscs[2].DivisionWins +
                              t.TeamMiscs[2].DivisionLosses + t.TeamMiscs[2].DivisionTies;
    const int conferenceGames = t.TeamMiscs[1].ConferenceWins + t.TeamMiscs[1].ConferenceLosses +
                                t.TeamMiscs[1].ConferenceTies + t.TeamMiscs[2].ConferenceWins +
                                t.TeamMiscs[2].ConferenceLosses + t.TeamMiscs[2].ConferenceTies;
    EXPECT_EQ(divisionGames, c.divisional ? 2 : 0) << what;
    EXPECT_EQ(conferenceGames, c.conference ? 2 : 0) << what;
    if (c.divisional) {
      EXPECT_EQ(t.TeamMiscs[2].DivisionWins, c.hW) << what;
      EXPECT_EQ(t.TeamMiscs[1].DivisionLosses, c.vL) << what;
    }
    if (c.conference) {
      EXPECT_EQ(t.TeamMiscs[1].ConferenceTies, c.vT) << what;
      EXPECT_EQ(t.TeamMiscs[2].ConferenceWins, c.hW) << what;
    }
  }
  // A long season stops at what the byte holds.
  auto s = std::make_unique<ProgramState>();
  s->teamSlots.SlotTeams[2].Wins = 255;
  s->situation.ScoreBySlot[2] = 3;
  // The home team wins 3-0 with 255 wins already in the byte. One more would wrap round to 0 and
  // wipe out the record. The empty grouping leaves the other splits out.
  CountStandings(*s, GameGrouping{});
  EXPECT_EQ(s->teamSlots.SlotTeams[2].Wins, 255);
}

// ---- Through the game flow ----

// The stand-in plays of the flow tests, ending the game with the real end of game.
struct EndingRoutines : test::StandInRoutines {
  FinishGameResult last;
  void FinishGame(ProgramState& state) override {
    // finishCalls counts each time the game flow asks for the end, finishedGames only the calls
    // that were really processed. The difference shows whether the flow or the guard prevented a
    // second save.
    ++finishCalls;
    // The namespace has to be written out. Inside this class the plain name means the member
    // function, which hides the free function of the same name.
    last = tolvane::FinishGame(state, kDay);
    if (last.processed) ++finishedGames;
  }
};

TEST_F(EndOfGame, AComputerGameOfTheScheduleEndsThroughThePlayBoxOnce) {
  EndingRoutines routines;
  s.playRoutines = &routines;
  // The seed is fixed so that the game runs the same way each time. The score is still not written
  // into the test; later checks compare the files with whatever score came out.
  s.rng.Seed(4242);
  s.rng.SetFixedSeed(true);
  s.rules.LeagueRules.QuarterMinutes = 15;
  s.rules.KickoffYardLine = 35;
  s.rules.RulesYear = 2000;
  s.rules.LeagueType = LeagueKind::Pro;
  s.rules.TwoPointRule = true;
  s.situation.CoachTypes[1] = CoachKind::Computer;
  s.situation.CoachTypes[2] = CoachKind::Computer;
  s.setup.ComputerGameSpeed = GameSpeed::Instant;
  InitAutoplayGame(s);
  ResetPlayFlags(s);
  // Set after both preparing calls, so that the game opens with a kickoff whatever phase they
  // leave behind.
  s.situation.PlayCallMode = PlayPhase::Kickoff;

  // With two computer coaches and instant speed, this one call plays the game to its end,
  // including FinishGame, before it returns.
  SetPlaybox(s);
  EXPECT_EQ(routines.finishCalls, 1);
  EXPECT_EQ(routines.finishedGames, 1);
  EXPECT_TRUE(routines.last.ok()) << routines.last.Summary();
  // The score outlives the release of the teams, because it belongs to the situation and not to
  // the slots. It can therefore be compared with the schedule, the score records and the team
  // file.
  const int visitorPoints = s.situation.ScoreBySlot[1];
  const int homePoints = s.situation.ScoreBySlot[2];
  EXPECT_GT(visitorPoints + homePoints, 0);
  EXPECT_EQ(ScheduleEntry(test::kFixtureScheduleEntry).Score,
            std::to_string(visitorPoints) + "-" + std::to_string(homePoints));
  EXPECT_EQ(Score(1).Points, visitorPoints);
  EXPECT_EQ(Score(2).Points, homePoints);
  EXPECT_EQ(FileLength(f.league() / "BOX1.BOX"), kBoxFileBytes);
  const TeamRecord visitor = f.TeamFile(kVisitorTeam);
  // Nine games before this one and now ten, whichever way the result went. The points are checked
  // the same way, as 200 plus the score of the game played.
  EXPECT_EQ(visitor.Wins + visitor.Losses + visitor.Ties, 10);
  EXPECT_EQ(visitor.PointsFor, 200 + visitorPoints);

  // The play box reaching the end again finishes nothing more.
  SetPlaybox(s);
  EXPECT_EQ(routines.finishedGames, 1);
  EXPECT_EQ(FileLength(f.league() / "SCORES"), 78u);
}

// ---- Kinds of games ----

TEST_F(EndOfGame, AnExhibitionGameOutsideTheScheduleChangesNoFile) {
  // Both switches matter: an exhibition that is in the schedule still has its schedule entry
  // written, as the test of a scheduled exhibition shows.
  s.switches.GameType = GameKind::Exhibition;
  s.switches.ScheduleGame = false;
  const auto before = Snapshot(f.league());
  const FinishGameResult r = FinishGame(s, kDay);
  EXPECT_TRUE(r.processed);
  EXPECT_TRUE(r.ok());
  // The game gets a number and a player of the game even though no file uses them, so neither
  // proves that anything was saved. boxWritten and the snapshot do that.
  EXPECT_EQ(r.gameNumber, 1);
  EXPECT_FALSE(r.boxWritten);
  EXPECT_EQ(Snapshot(f.league()), before);
  EXPECT_EQ(s.stats.PlayerOfGameName, "Booker");
}

TEST_F(EndOfGame, EveryLeagueKindWritesTheBoxFileItsRecordsName) {
  for (const char* kind : {"D", "l", "d"}) {
    // A fresh league for each kind, as a game saved in a shared folder would take number 2 and
    // lengthen SCORES to four records.
    LeagueGameFixture g{kVisitorTeam, kHomeTeam};
    g.s.switches.GameType = ParseGameKind(kind);
    const FinishGameResult r = FinishGame(g.s, kDay);
    EXPECT_TRUE(r.boxWritten) << kind;
    EXPECT_EQ(FileLength(g.league() / "SCORES"), 78u) << kind;
    EXPECT_EQ(FileLength(g.league() / "BOX1.BOX"), kBoxFileBytes) << kind;
  }
}

TEST_F(EndOfGame, AScheduledExhibitionNamesNoBoxFile) {
  s.switches.GameType = GameKind::Exhibition;
  FinishGame(s, kDay);
  const ScheduleGameRecord game = ScheduleEntry(test::kFixtureScheduleEntry);
  EXPECT_EQ(game.Status, ScheduleStatus::Played);
  EXPECT_EQ(game.Score, "27-17");
  // The entry is marked played and has its score, but box number 0 means there is no box file to
  // open. A number here would point to a file that was never written.
  EXPECT_EQ(game.BoxNumber, 0);
  EXPECT_FALSE(fs::exists(f.league() / "SCORES"));
}

TEST_F(EndOfGame, AScoreBeyondWhatTheFilesHoldIsNotBooked) {
  // The files hold a score of 0 to 255. 256 is the first value above that, and -1 the first below.
  // Either one stops the whole save, with one failure and an untouched folder, instead of storing
  // a shortened number.
  for (const int points : {256, 300, -1}) {
    LeagueGameFixture g{kVisitorTeam, kHomeTeam};
    g.s.situation.ScoreBySlot[2] = points;
    const auto before = Snapshot(g.league());
    const FinishGameResult r = FinishGame(g.s, kDay);
    EXPECT_TRUE(r.savedNothing) << points;
    ASSERT_EQ(r.failures.size(), 1u) << r.Summary();
    EXPECT_EQ(r.failures[0], "Game scores: a score of " + std::to_string(points) + " points does not fit " +
                                 (g.league() / "SCORES").string() + " (0 to 255)");
    EXPECT_EQ(Snapshot(g.league()), before) << points;
  }
}

// ---- Game numbers ----

// The game's number (its box file's and its records') is one the league has not given yet,
// whatever a damaged score file says.
TEST(EndOfGameNumbers, ANumberTheLeagueHoldsIsNeverGivenAgain) {
  struct Case {
    const char* what;
    std::vector<int> scorePairs;    // box numbers of the game-score pairs in SCORES
    std::vector<int> boxFiles;      // BOX<n>.BOX files already in the folder
    int otherScheduleBox;           // the box number of another schedule entry, 0 = none
    int expected;
  };
  // The expected number is one more than the highest found in the score records, the box files and
  // the schedule. With a score for game 1 but boxes 1 and 2 in the folder it is 3; a schedule
  // entry naming box 5 makes it 6.
  const Case cases[] = {
      {"a new league", {}, {}, 0, 1},
      {"one game saved", {1}, {1}, 0, 2},
      {"a score file that lost its last game", {1}, {1, 2}, 0, 3},
      {"a score file that lost every game", {}, {1, 2, 3}, 0, 4},
      {"scores naming a higher box", {7}, {}, 0, 8},
      {"a schedule naming a higher box", {1}, {1}, 5, 6},
  };
  for (const Case& c : cases) {
    test::LeagueGameFixture g{kVisitorTeam, kHomeTeam};
    Bytes scores;
    for (int box : c.scorePairs) {
      GameScoreRecord r;
      r.BoxNumber = static_cast<Integer>(box);
      // A game always has two records with the same box number, one for each side, so the file is
      // built in pairs.
      for (int side = 0; side < 2; ++side) {
        const Bytes rec = EncodeRecord(r, kScoresRecordLength);
        scores.insert(scores.end(), rec.begin(), rec.end());
      }
    }
    // Without pairs no score file is made at all, which covers both a new league and one whose
    // scores are gone while its box files remain.
    if (!scores.empty()) WriteWholeFile(g.league() / "SCORES", scores);
    // The earlier box files hold a short text instead of a real box. Finding that text again at
    // the end proves that no number was reused and no file written over.
    for (int n : c.boxFiles) WriteWholeFile(g.league() / BoxFileName(n), std::string_view("an earlier game"));
    if (c.otherScheduleBox != 0) g.s.league.Schedule[1].BoxNumber = static_cast<Integer>(c.otherScheduleBox);

    const FinishGameResult r = FinishGame(g.s, kDay);
    ASSERT_TRUE(r.ok()) << c.what << ": " << r.Summary();
    EXPECT_EQ(r.gameNumber, c.expected) << c.what;
    EXPECT_EQ(g.s.league.Schedule[test::kFixtureScheduleEntry].BoxNumber, c.expected) << c.what;
    EXPECT_EQ(FileLength(g.league() / BoxFileName(c.expected)), kBoxFileBytes) << c.what;
    for (int n : c.boxFiles) {
      const Bytes kept = ReadWholeFile(g.league() / BoxFileName(n));
      EXPECT_EQ(std::string(kept.begin(), kept.end()), "an earlier game") << c.what << " BOX" << n;
    }
  }
}

// ---- Playoff games ----

TEST_F(EndOfGame, APlayoffWinnerMovesOnInTheBracket) {
  struct Case {
    int game;
    int nextHomeBefore;  // already in the next game as home team
    int next;
    bool winnerAtHome;
  };
  // A winner takes the home place of the next game if it is free, otherwise the visitor's. Game 5
  // leads to game 11: with home 0 the winner becomes the home team, with team 40 already there it
  // becomes the visitor. Game 15 is the last and leads nowhere.
  const Case cases[] = {{5, 0, 11, true}, {5, 40, 11, false}, {2, 0, 9, true}, {13, 12, 15, false}, {15, 0, 0, false}};
  for (const Case& c : cases) {
    LeagueGameFixture g{kVisitorTeam, kHomeTeam};
    PlayoffsRecord b;
    b.KeepSeasonStats = 1;
    b.VisitorTeams[c.game] = kVisitorTeam;
    b.HomeTeams[c.game] = kHomeTeam;
    if (c.next != 0) b.HomeTeams[c.next] = static_cast<Byte>(c.nextHomeBefore);
    WriteWholeFile(g.league() / "PLAYOFFS", EncodeRecord(b, 5000));
    // The two switches go together: the game counts as a playoff game, found by its number in the
    // bracket, and not as an entry of the schedule.
    g.s.switches.ScheduleGame = false;
    g.s.switches.PlayoffGame = true;
    g.s.switches.PlayoffGameNumber = c.game;
    const FinishGameResult r = FinishGame(g.s, kDay);
    EXPECT_TRUE(r.ok()) << r.Summary();
    const PlayoffsRecord after =
        RecordAt<PlayoffsRecord>(ReadWholeFile(g.league() / "PLAYOFFS"), kPlayoffsRecordLength, 1);
    EXPECT_EQ(after.VisitorScores[c.game], 27) << c.game;
    EXPECT_EQ(after.HomeScores[c.game], 17) << c.game;
    EXPECT_EQ(after.Winners[c.game], kVisitorTeam) << c.game;
    if (c.next != 0) {
      EXPECT_EQ(after.HomeTeams[c.next], c.winnerAtHome ? kVisitorTeam : c.nextHomeBefore) << c.game;
      EXPECT_EQ(after.VisitorTeams[c.next], c.winnerAtHome ? 0 : kVisitorTeam) << c.game;
    } else {
      // After the last game only its two scores and its winner may change, so the whole record is
      // compared with the old one plus these three values. A winner written into some further game
      // would show here.
      PlayoffsRecord expected = b;
      expected.VisitorScores[15] = 27;
      expected.HomeScores[15] = 17;
      expected.Winners[15] = kVisitorTeam;
      EXPECT_EQ(after, expected);
    }
  }
}

TEST_F(EndOfGame, APlayoffBracketWithoutSeasonTotalsLeavesSeasonAndTeamRecordsAlone) {
  PlayoffsRecord b;
  b.KeepSeasonStats = 0;
  b.VisitorTeams[3] = kVisitorTeam;
  b.HomeTeams[3] = kHomeTeam;
  WriteBracket(b);
  s.switches.ScheduleGame = false;
  s.switches.PlayoffGame = true;
  s.switches.PlayoffGameNumber = 3;
  // The two team files are compared as raw bytes, so even a rewrite with one counter changed would
  // be noticed.
  const Bytes teams = ReadWholeFile(f.league() / "TEAMS");
  const Bytes misc = ReadWholeFile(f.league() / "TEAMMISC");
  const FinishGameResult r = FinishGame(s, kDay);
  EXPECT_TRUE(r.ok()) << r.Summary();
  EXPECT_EQ(ReadWholeFile(f.league() / "TEAMS"), teams);
  EXPECT_EQ(ReadWholeFile(f.league() / "TEAMMISC"), misc);
  const std::vector<PlayerEntry> roster = f.Roster(kVisitorTeam);
  // Hollis threw for 231 yards in this game, yet his season line must be the old one. The roster
  // file is written for the injuries alone, with the season lines left as they were.
  EXPECT_EQ(roster[0].SeasonLine, f.seasonBefore(1, 1));
  EXPECT_EQ(roster[9].Player.InjuryGames, 2);  // the roster is still written
  // The standings still counted in memory: the game-score records show them.
  EXPECT_EQ(Score(1).WinsAfter, 6);
  EXPECT_EQ(Score(2).LossesAfter, 4);
  EXPECT_EQ(Score(1).Week, 10);  // outside the schedule: the home team's games played
  EXPECT_EQ(FileLength(f.league() / "BOX1.BOX"), kBoxFileBytes);
  // The record book and the list of big games do not depend on the season totals and are written
  // for this game too.
  EXPECT_GT(FileLength(f.league() / "RECORDS"), 0u);
  EXPECT_GT(FileLength(f.league() / "BIGGAME"), 0u);
  EXPECT_EQ(Bracket().Winners[3], kVisitorTeam);
}

// ---- Files that cannot be written ----

void Block(const fs::path& file) {
  // Puts a directory where the file should be, so opening it for writing fails. The error code
  // keeps a file that does not exist yet, such as SCORES in a new league, from stopping the test.
  std::error_code ec;
  fs::remove(file, ec);
  fs::create_directory(file);
}

// A game is saved in every file or in none: whichever file cannot be written, the league
// folder is left exactly as it was, the failure names the file, and the schedule and
// record book in memory are the ones on disk.
TEST_F(EndOfGame, AFileThatCannotBeWrittenLeavesTheWholeLeagueAsItWas) {
  {
    // Saved, the game takes entries of the record book: those below are put back.
    LeagueGameFixture g{kVisitorTeam, kHomeTeam};
    const auto recordsBefore = g.s.league.LeagueRecords;
    FinishGame(g.s, kDay);
    EXPECT_FALSE(g.s.league.LeagueRecords == recordsBefore);
  }
  // (A box file cannot be blocked this way: the game takes the next free number.)
  for (const char* blocked : {"SKED", "SCORES", "TEAMS", "TEAMMISC", "RECORDS", "BIGGAME", "FB3.5"}) {
    LeagueGameFixture g{kVisitorTeam, kHomeTeam};
    Block(g.league() / blocked);
    // Taken after Block, which removes the file itself. Taken earlier, the snapshot would hold the
    // blocked file and never match.
    const auto before = Snapshot(g.league());
    // The schedule and records in memory are copied as well, because FinishGame changes them
    // before all the files are written. If they were not put back, a later save would carry the
    // lost game to disk.
    const std::vector<ScheduleGameRecord> scheduleBefore(g.s.league.Schedule.begin(), g.s.league.Schedule.end());
    const auto recordsBefore = g.s.league.LeagueRecords;
    const FinishGameResult r = FinishGame(g.s, kDay);
    EXPECT_TRUE(g.s.league.LeagueRecords == recordsBefore) << blocked;
    EXPECT_TRUE(r.processed) << blocked;
    EXPECT_TRUE(r.savedNothing) << blocked;
    EXPECT_FALSE(r.boxWritten) << blocked;
    ASSERT_GE(r.failures.size(), 1u) << blocked << ": " << r.Summary();
    // The first failure must contain the full path of the blocked file. Later entries may follow
    // from it, so the tests do not fix how many there are.
    EXPECT_NE(r.failures[0].find((g.league() / blocked).string()), std::string::npos) << r.failures[0];
    EXPECT_NE(r.Summary().find("NOT ALL SAVED"), std::string::npos);
    EXPECT_EQ(g.s.stats.FinishGameFailures, r.failures);
    EXPECT_EQ(Snapshot(g.league()), before) << blocked;
    EXPECT_EQ(std::vector<ScheduleGameRecord>(g.s.league.Schedule.begin(), g.s.league.Schedule.end()),
              scheduleBefore)
        << blocked;
    // One message for the whole failure, however many entries the list has. It must say that the
    // league is unchanged and include the first failure.
    ASSERT_EQ(g.s.silentMessages.shown.size(), 1u) << blocked;
    EXPECT_EQ(g.s.silentMessages.shown[0].title, "Unable to save game results!");
    EXPECT_NE(g.s.silentMessages.shown[0].text.find("the league is as it was before the game"), std::string::npos);
    EXPECT_NE(g.s.silentMessages.shown[0].text.find(r.failures[0]), std::string::npos);

    // The guard stays: the game is not processed a second time.
    EXPECT_FALSE(FinishGame(g.s, kDay).processed) << blocked;
    EXPECT_EQ(Snapshot(g.league()), before) << blocked;
  }
}

TEST_F(EndOfGame, APlayoffGameMissingFromTheBracketIsReported) {
  PlayoffsRecord b;
  b.KeepSeasonStats = 1;
  b.HomeTeams[4] = kHomeTeam;  // no visitor yet
  // Game 16 lies beyond the 15 of the bracket, game 0 below the first, and game 4 is in range but
  // has no visitor. All three must give exactly one failure and save nothing.
  for (int game : {16, 0, 4}) {
    LeagueGameFixture g{kVisitorTeam, kHomeTeam};
    WriteWholeFile(g.league() / "PLAYOFFS", EncodeRecord(b, 5000));
    g.s.switches.ScheduleGame = false;
    g.s.switches.PlayoffGame = true;
    g.s.switches.PlayoffGameNumber = game;
    const auto before = Snapshot(g.league());
    const FinishGameResult r = FinishGame(g.s, kDay);
    ASSERT_EQ(r.failures.size(), 1u) << r.Summary();
    // rfind with position 0 looks only at the start of the text, so this asks that the failure
    // begins with the bracket's name.
    EXPECT_EQ(r.failures[0].rfind("Playoff bracket: ", 0), 0u) << game;
    EXPECT_EQ(RecordAt<PlayoffsRecord>(ReadWholeFile(g.league() / "PLAYOFFS"), kPlayoffsRecordLength, 1), b) << game;
    // A game the bracket does not hold is saved nowhere.
    EXPECT_FALSE(r.boxWritten) << game;
    EXPECT_EQ(Snapshot(g.league()), before) << game;
  }
}

}  // namespace
}  // namespace tolvane
