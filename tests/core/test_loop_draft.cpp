// The loop draft without its window: the text log (its lines, its reading back, the logs it
// refuses, the older DRAFTLOG and the draft board's record beside it), DRAFT.TXT and the
// picks report, the advance of the order, the free-agent lists, and runs of picks on a
// small sample league with the questions answered by script.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/career/draft_log.hpp"
#include "core/career/loop_draft_lists.hpp"
#include "core/career/loop_draft_log.hpp"
#include "core/career/loop_draft_pick.hpp"
#include "core/data/files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text_lines.hpp"
#include "support/loop_draft_fixture.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace loop_draft_test {

// Builds the table by which the log reader knows the teams of a league: a team counts as present
// when its place holds a name. Places not listed stay empty, so Cities({2, 5}) describes a league
// of two teams numbered 2 and 5, and a log that names team 7 is refused against it.
Arr<std::string, 1, kMaxTeams> Cities(std::initializer_list<int> teams) {
  Arr<std::string, 1, kMaxTeams> cities;
  for (int t : teams) cities[t] = "City " + std::to_string(t);
  return cities;
}

// Turns file bytes into a string, so that a log read from disk can be compared with the text that
// was written.
std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Pins the log's layout line by line, then reads the same text into a fresh state. Both halves are
// needed: the round trip alone would still pass if writer and reader changed the format together,
// and logs already on disk would no longer load.
TEST(LoopDraftLog, LinesOfAnOrderOfThree) {
  LoopDraftState draft;
  draft.DraftPickOrder[1] = 5;
  draft.DraftPickOrder[2] = 2;
  draft.DraftPickOrder[3] = 9;
  draft.LoopDraftManagers[5] = GeneralManager::Computer;
  draft.LoopDraftManagers[2] = GeneralManager::Human;
  draft.LoopDraftManagers[9] = GeneralManager::Computer;
  draft.LoopDraftRound = 2;
  draft.LoopDraftPick = 3;
  draft.LoopDraftRounds = 7;
  draft.LoopDraftSpare = -4;
  draft.UseDraftOrder = true;
  draft.LoopDraft = true;
  const std::string text = LoopDraftLogText(draft);
  const std::vector<std::string> lines = SplitTextLines(text);
  // Three head lines and then two lines for each of the 192 places of the order: 3 + 2 x 192 =
  // 387. The text ends in a line break, which adds no empty line to the split.
  ASSERT_EQ(lines.size(), 387u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(lines[0], "2,3,7");
  EXPECT_EQ(lines[1], "-4");
  // The two switches set above give Y and the two left alone give N; the four fields after them
  // are written as empty strings.
  EXPECT_EQ(lines[2], R"("Y","N","N","Y","","","","")");
  // Each place of the order takes two lines, the team and then its manager, with 1 for the
  // computer and 0 for a human. In memory the managers are kept by team number, in the log by
  // place: place 1 holds team 5, so its second line is the value of LoopDraftManagers[5].
  const std::vector<std::string> order(lines.begin() + 3, lines.begin() + 9);
  EXPECT_EQ(order, (std::vector<std::string>{"5", "1", "2", "0", "9", "1"}));
  // Places 4 to 192 are empty and are still written, as a zero for the team and a zero for the
  // manager. The message gives the line number counted from 1, as the reader's own refusals do.
  for (std::size_t l = 9; l < lines.size(); ++l) EXPECT_EQ(lines[l], "0") << "line " << l + 1;

  // Read back into a fresh state: everything returns.
  LoopDraftState back;
  const LoopDraftLogReading reading = ReadLoopDraftLogText(text, Cities({2, 5, 9}), back, "LOG");
  EXPECT_EQ(reading.start, LoopDraftLogStart::Saved);
  EXPECT_EQ(back.LoopDraftRound, 2);
  EXPECT_EQ(back.LoopDraftPick, 3);
  EXPECT_EQ(back.LoopDraftRounds, 7);
  EXPECT_EQ(back.LoopDraftSpare, -4);
  EXPECT_TRUE(back.UseDraftOrder);
  EXPECT_FALSE(back.PauseAfterRound);
  EXPECT_TRUE(back.LoopDraft);
  EXPECT_FALSE(back.AnnounceComputerPicks);
  EXPECT_EQ(back.DraftPickOrder, draft.DraftPickOrder);
  EXPECT_EQ(back.LoopDraftManagers[5], GeneralManager::Computer);
  EXPECT_EQ(back.LoopDraftManagers[2], GeneralManager::Human);
  EXPECT_EQ(back.LoopDraftManagers[9], GeneralManager::Computer);
}

// An empty text and one cut off in its second line (9 bytes) count as no log at all, not as a
// damaged one. Round, pick and rounds go back to 1 from the 4, 2 and 9 in memory, while the order
// already there survives.
TEST(LoopDraftLog, ShortLogsStartANewDraftKeepingTheOrder) {
  for (const std::string& text : {std::string(), std::string("1,1,1\r\n0\r")}) {
    LoopDraftState draft;
    draft.LoopDraftRound = 4;
    draft.LoopDraftPick = 2;
    draft.LoopDraftRounds = 9;
    draft.DraftPickOrder[1] = 2;
    const LoopDraftLogReading reading = ReadLoopDraftLogText(text, Cities({2}), draft, "LOG");
    EXPECT_EQ(reading.start, LoopDraftLogStart::New) << text.size() << " bytes";
    EXPECT_EQ(draft.LoopDraftRound, 1);
    EXPECT_EQ(draft.LoopDraftPick, 1);
    EXPECT_EQ(draft.LoopDraftRounds, 1);
    EXPECT_EQ(draft.DraftPickOrder[1], 2);
  }
}

TEST(LoopDraftLog, DamagedOrForeignLogsAreRefusedNamingTheLine) {
  LoopDraftState good;
  good.DraftPickOrder[1] = 5;
  good.DraftPickOrder[2] = 2;
  const std::vector<std::string> lines = SplitTextLines(LoopDraftLogText(good));
  struct Case {
    int line;  // 1-based
    std::string value;
    std::string says;
  };
  const Case cases[] = {
      {4, "300", "line 4"},      // an order entry above 192
      {6, "7", "line 6"},        // a team this league does not have
      {5, "2", "line 5"},        // a general manager other than 0 or 1
      {1, "1,1,51", "line 1"},   // more than 50 rounds
      {1, "1,3,5", "line 1"},    // a pick above the league's two teams
      {8, "x", "line 8"},        // no number where one belongs
  };
  for (const Case& c : cases) {
    std::vector<std::string> damaged = lines;
    damaged[static_cast<std::size_t>(c.line - 1)] = c.value;
    LoopDraftState draft;
    draft.DraftPickOrder[1] = 2;
    draft.LoopDraftRound = 3;
    const LoopDraftLogReading reading = ReadLoopDraftLogText(JoinTextLines(damaged), Cities({2, 5}), draft, "/l/LOG");
    EXPECT_EQ(reading.start, LoopDraftLogStart::Refused) << c.value;
    EXPECT_NE(reading.message.find("/l/LOG"), std::string::npos) << reading.message;
    EXPECT_NE(reading.message.find(c.says), std::string::npos) << reading.message;
    // Started anew, the order in memory as it was.
    EXPECT_EQ(draft.LoopDraftRound, 1);
    EXPECT_EQ(draft.DraftPickOrder[1], 2);
    EXPECT_EQ(draft.DraftPickOrder[2], 0);
  }
  // Round, pick and rounds below 1 read as 1.
  std::vector<std::string> low = lines;
  // Too low is mended where too high is refused: this log still counts as Saved, with all three
  // numbers raised to 1.
  low[0] = "0,-2,0";
  LoopDraftState draft;
  EXPECT_EQ(ReadLoopDraftLogText(JoinTextLines(low), Cities({2, 5}), draft, "LOG").start, LoopDraftLogStart::Saved);
  EXPECT_EQ(draft.LoopDraftRound, 1);
  EXPECT_EQ(draft.LoopDraftPick, 1);
  EXPECT_EQ(draft.LoopDraftRounds, 1);
}

// The sample league on disk that the file tests share. The members are initialised in the order
// they are declared, so league must stay first: s refers into it, and folder is copied from s.
struct LoopDraftLeague : ::testing::Test {
  test::SampleLeague league{4, 5};
  ProgramState& s = *league.state;
  fs::path folder = s.setup.LeagueFolder;
  std::unique_ptr<Game> scratch = std::make_unique<Game>();
  test::PlainDraftPool pool;

  // Every file of the league folder but its lock, by name.
  std::map<std::string, Bytes> Files() const {
    // Tests take this map before and after a step and compare the two, which shows an added,
    // removed or changed file at once. The check for a regular file follows links, so a link to a
    // file is listed with its target's bytes, while folders and pipes are passed over; reading a
    // pipe here could wait forever.
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().filename() != "LEAGUE.LCK")
        files[entry.path().filename().string()] = ReadWholeFile(entry.path());
    return files;
  }
  int Players(int team) { return OwnPlayerCount(s, *scratch, team); }
};

// Follows one league through the names a log can be found under: the older text log, the board's
// binary record, the loop draft's own file, and none at all.
TEST_F(LoopDraftLeague, TheOlderDraftLogAndTheBoardsRecordStayApart) {
  LoopDraftState draft;
  draft.DraftPickOrder[1] = 3;
  draft.DraftPickOrder[2] = 1;
  draft.LoopDraftRounds = 4;
  // A league of an older copy: the text under DRAFTLOG is read while the own file is missing.
  WriteWholeFile(folder / "DRAFTLOG", LoopDraftLogText(draft));
  // A separate state, so that what is checked can only have come from the file. It is kept and
  // saved again further down.
  LoopDraftState read;
  EXPECT_EQ(LoadLoopDraftLog(s, read).start, LoopDraftLogStart::Saved);
  EXPECT_EQ(read.DraftPickOrder[1], 3);
  EXPECT_EQ(read.LoopDraftRounds, 4);

  // The board's record under DraftLog is never read as text, and a loop draft's save leaves it.
  Bytes record(19500, 0);
  record[2] = 3;  // rounds
  record[19399] = 99;
  // The older text log has to go first. The loop draft's own file does not exist yet, so the load
  // would otherwise read DRAFTLOG again and never get as far as the board's record.
  RemoveFile(folder / "DRAFTLOG");
  WriteWholeFile(folder / "DraftLog", record);
  LoopDraftState fresh;
  fresh.DraftPickOrder[1] = 4;
  // With just the board's record present the draft starts anew, but the order in memory is kept:
  // place 1 is still 4. Compare the end of this test, where no log is left at all and the order is
  // cleared.
  EXPECT_EQ(LoadLoopDraftLog(s, fresh).start, LoopDraftLogStart::New);
  EXPECT_EQ(fresh.DraftPickOrder[1], 4);
  EXPECT_FALSE(IsLoopDraftLogText(record));

  read.LoopDraftRound = 2;
  // The first save in this league under the loop draft's own name. The record must stay the same
  // byte for byte, and the next load must find the new file with round 2 and the order that came
  // from the older log.
  UpdateDraftLog(s, read);
  EXPECT_EQ(ReadWholeFile(folder / "DraftLog"), record);
  LoopDraftState again;
  EXPECT_EQ(LoadLoopDraftLog(s, again).start, LoopDraftLogStart::Saved);
  EXPECT_EQ(again.LoopDraftRound, 2);
  EXPECT_EQ(again.DraftPickOrder[1], 3);

  // A league without any log starts without an order.
  RemoveFile(s.LeagueFile(kLoopDraftLogFile));
  RemoveFile(folder / "DraftLog");
  // The state passed in still holds team 3 at place 1 from the load before, so the 0 shows that
  // the load itself empties the order when there is no file.
  EXPECT_EQ(LoadLoopDraftLog(s, again).start, LoopDraftLogStart::New);
  EXPECT_EQ(again.DraftPickOrder[1], 0);
}

// Saves the two drafts in turn and reads each back after the other has written. Were they to share
// a file, the second save would destroy the first draft's state.
TEST_F(LoopDraftLeague, BothDraftsInOneLeagueKeepTheirOwnState) {
  // The loop draft, the draft board, the loop draft again: each finds its state unchanged.
  LoopDraftState loop;
  loop.DraftPickOrder[1] = 2;
  loop.DraftPickOrder[2] = 1;
  loop.LoopDraftRound = 3;
  loop.LoopDraftRounds = 5;
  loop.LoopDraftManagers[2] = GeneralManager::Computer;
  UpdateDraftLog(s, loop);

  DraftState board;
  LoadDraftLog(s, board);
  // The board must not take the file just saved by the loop draft for a loop draft log of the
  // older kind.
  EXPECT_FALSE(board.olderLoopDraftLog);
  // Values that differ from an empty log, so that the comparison at the end would notice a board
  // log that was reset or overwritten.
  board.log.Rounds = 4;
  board.log.DraftOrder(1, 1) = 3;
  board.log.GeneralManagers[3] = 1;
  SaveDraftLog(s, board);

  LoopDraftState loopAgain;
  EXPECT_EQ(LoadLoopDraftLog(s, loopAgain).start, LoopDraftLogStart::Saved);
  // Comparing the two texts covers all that the log stores in one check, including the fields this
  // test never sets.
  EXPECT_EQ(LoopDraftLogText(loopAgain), LoopDraftLogText(loop));
  loopAgain.LoopDraftPick = 2;
  UpdateDraftLog(s, loopAgain);

  DraftState boardAgain;
  LoadDraftLog(s, boardAgain);
  EXPECT_EQ(boardAgain.log, board.log);
}

TEST_F(LoopDraftLeague, ALogNamingTeam300IsRefusedAndLeftAsItIs) {
  LoopDraftState draft;
  std::vector<std::string> lines = SplitTextLines(LoopDraftLogText(draft));
  lines[3] = "300";
  const std::string text = JoinTextLines(lines);
  WriteWholeFile(s.LeagueFile(kLoopDraftLogFile), text);
  const LoopDraftLogReading reading = LoadLoopDraftLog(s, draft);
  EXPECT_EQ(reading.start, LoopDraftLogStart::Refused);
  EXPECT_NE(reading.message.find(std::string(kLoopDraftLogFile)), std::string::npos);
  EXPECT_NE(reading.message.find("line 4"), std::string::npos);
  EXPECT_EQ(Text(ReadWholeFile(s.LeagueFile(kLoopDraftLogFile))), text);
}

// Pins the 80 bytes of a pick record and the columns of the report. Round and pick take a byte
// each, the team name 15 bytes from byte 2, the first position 6 bytes from byte 37, and the team
// number is byte 55. The texts are padded with blanks, and the rest of the record is zero.
TEST(LoopDraftPicks, RecordAndReport) {
  PlayerRecord p;
  p.FullName = "Smith,Joe";
  p.OffensePosition = "QB";
  p.SpecialPosition = "K";
  const LoopDraftPickRecord r = MakeLoopDraftPickRecord(2, 3, 7, "Rivertown", p);
  const Bytes bytes = EncodeRecord(r, kDraftPickRecordLength);
  ASSERT_EQ(bytes.size(), 80u);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[1], 3);
  EXPECT_EQ(bytes[55], 7);
  EXPECT_EQ(std::string(bytes.begin() + 2, bytes.begin() + 17), "Rivertown      ");
  EXPECT_EQ(std::string(bytes.begin() + 37, bytes.begin() + 43), "QB    ");
  for (std::size_t i = 56; i < 80; ++i) EXPECT_EQ(bytes[i], 0) << i;

  PlayerRecord q;
  q.FullName = "Jones,Al";
  q.DefensePosition = "CB";
  const std::vector<LoopDraftPickRecord> picks = {MakeLoopDraftPickRecord(1, 12, 4, "Lakeport", q), r,
                                                  MakeLoopDraftPickRecord(2, 4, 4, "Lakeport", q)};
  // Three picks give four lines, as a line of one blank parts round 1 from round 2. The positions
  // a player does not have leave no gap: the cornerback's code stands in the first position
  // column, and the passer who also kicks shows both codes side by side.
  const std::vector<std::string> all = LoopDraftPicksReport(picks, true, 0, 12);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0], "  1   12  Lakeport        Jones,Al             CB     ");
  EXPECT_EQ(all[1], " ");
  EXPECT_EQ(all[2], "  2    3  Rivertown       Smith,Joe            QB     K      ");
  EXPECT_EQ(all[3].substr(0, 10), "  2    4  ");
  // One team only, and none on the clock: nothing.
  EXPECT_EQ(LoopDraftPicksReport(picks, false, 4, 12).size(), 2u);
  EXPECT_TRUE(LoopDraftPicksReport(picks, false, 0, 12).empty());
  // A league of one team puts no blank line between rounds.
  EXPECT_EQ(LoopDraftPicksReport(picks, true, 0, 1).size(), 3u);
}

// The second record must start at byte 80, right behind the first, so its round, pick and team
// number are found at 80, 81 and 80 + 55 = 135. Read back, the team name comes without the blanks
// that pad it in the file.
TEST_F(LoopDraftLeague, PicksAreAppendedOneAfterTheLast) {
  PlayerRecord p;
  p.FullName = "Smith,Joe";
  AppendLoopDraftPick(s, MakeLoopDraftPickRecord(1, 1, 2, "A", p));
  AppendLoopDraftPick(s, MakeLoopDraftPickRecord(2, 3, 7, "B", p));
  const Bytes bytes = ReadWholeFile(s.LeagueFile(kDraftPicksFile));
  ASSERT_EQ(bytes.size(), 160u);
  EXPECT_EQ(bytes[80], 2);
  EXPECT_EQ(bytes[81], 3);
  EXPECT_EQ(bytes[135], 7);
  const std::vector<LoopDraftPickRecord> read = ReadLoopDraftPicks(s);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].TeamName, "B");
}

TEST(LoopDraftOrder, StraightAndLooped) {
  // Notes the place on the clock as a letter before each advance, A for place 1, so that a whole
  // run reads as one string. Four teams and twelve picks make three rounds.
  auto run = [](bool looped, int picks) {
    LoopDraftState d;
    d.LoopDraft = looped;
    std::string seen;
    for (int i = 0; i < picks; ++i) {
      seen += static_cast<char>('A' + d.LoopDraftPick - 1);
      AdvanceLoopDraftPick(d, 4);
    }
    return seen;
  };
  // Looped, even rounds run backwards. The place at the turn therefore picks twice in a row: D
  // ends round 1 and opens round 2, and A ends round 2 and opens round 3.
  EXPECT_EQ(run(true, 12), "ABCDDCBAABCD");
  EXPECT_EQ(run(false, 8), "ABCDABCD");
  // Round 10 is even, round 11 odd.
  LoopDraftState d;
  // A two-digit round, to show that the direction comes from the whole number being even or odd.
  // In round 10 the order runs down, so place 2 is followed by place 1; the next advance opens
  // round 11 and stays at place 1.
  d.LoopDraft = true;
  d.LoopDraftRound = 10;
  d.LoopDraftPick = 2;
  AdvanceLoopDraftPick(d, 4);
  EXPECT_EQ(d.LoopDraftPick, 1);
  AdvanceLoopDraftPick(d, 4);
  EXPECT_EQ(d.LoopDraftRound, 11);
  EXPECT_EQ(d.LoopDraftPick, 1);
}

// ---- The lists -------------------------------------------------------------------------

StatLineRecord Passing(int attempts, int completions, int yards, int touchdowns, int interceptions) {
  // Touchdowns and interceptions go into a Byte, so a test must keep them at 255 or below; a
  // larger number would be cut without notice.
  StatLineRecord s;
  s.PassAttempts = static_cast<Integer>(attempts);
  s.PassCompletions = static_cast<Integer>(completions);
  s.PassYards = static_cast<Integer>(yards);
  s.PassTouchdowns = static_cast<Byte>(touchdowns);
  s.InterceptionsThrown = static_cast<Byte>(interceptions);
  return s;
}

// Pins the value by which the lists rank an agent, for passers, kickers, returners and punters.
// Enough attempts add a bonus that lifts a regular above a man with a good average from a few
// tries.
TEST(LoopDraftLists, Values) {
  PlayerRecord qb;
  qb.OffensePosition = "QB";
  // 250 attempts: 150 of them complete, 1,250 yards, 6 touchdowns, 10 interceptions is a
  // rating of 64.2, plus 200 for the attempts.
  EXPECT_EQ(LoopDraftValue(qb, Passing(250, 150, 1250, 6, 10), 1), 264);
  // 25 of 100 completed: the completion term is -0.25 and lowers the rating.
  const StatLineRecord poor = Passing(100, 25, 300, 0, 20);
  EXPECT_EQ(LoopDraftValue(qb, poor, 1), 0);
  const StatLineRecord fair = Passing(100, 25, 1000, 5, 0);
  // (-0.25 + 1 + 2.375 + 1.75) x 16.666 = 81.2; with the term held at 0 it would be 85.4.
  EXPECT_EQ(LoopDraftValue(qb, fair, 1), 81);

  // The expected numbers fit a share taken over one attempt more than was made: 18 / 21 is 86
  // percent for 20 attempts, 18 / 22 is 82 for 21. The extra attempt also keeps an empty stat line
  // from dividing by zero. The bonus of 200 is there at 21 attempts and not at 20.
  StatLineRecord kicker;
  kicker.FieldGoalAttempts = 20;
  kicker.FieldGoalsMade = 18;
  EXPECT_EQ(LoopDraftValue({}, kicker, 16), 86);
  kicker.FieldGoalAttempts = 21;
  EXPECT_EQ(LoopDraftValue({}, kicker, 16), 82 + 200);
  // The same extra one in the divisor: 400 yards over 17 + 1 is 22, and with the bonus of 110 that
  // makes 132. With 16 returns it is 400 / 17, rounded to 24, and no bonus.
  StatLineRecord returner;
  returner.KickReturns = 17;
  returner.KickReturnYards = 400;
  EXPECT_EQ(LoopDraftValue({}, returner, 14), 132);
  returner.KickReturns = 16;
  EXPECT_EQ(LoopDraftValue({}, returner, 14), 24);
  StatLineRecord punter;
  // 1400 yards over 31 + 1 is 43.75, rounded to 44, plus 110. Group 21, which takes in all
  // players, must give the punter the same value as his own group does.
  punter.Punts = 31;
  punter.PuntYards = 1400;
  EXPECT_EQ(LoopDraftValue({}, punter, 17), 44 + 110);
  EXPECT_EQ(LoopDraftValue({}, punter, 21), 44 + 110);
  EXPECT_EQ(LoopDraftValue({}, StatLineRecord{}, 21), 0);
}

// The value is rounded from the rating as shown, with one decimal, not from the exact one. The
// first line works out at about 85.46: it is shown as 85.5 and then goes to 86, where rounding
// once would give 85. The second, about 84.47, is shown as 84.5 and goes to the even 84.
TEST(LoopDraftLists, QuarterbackRatingRoundsHalvesToEven) {
  // 250 attempts rated 85.5 and 84.5: 86 and 84 (halves to even), each with 200 more.
  PlayerRecord qb;
  qb.OffensePosition = "QB";
  const StatLineRecord rated855 = Passing(250, 101, 2983, 10, 8);
  const StatLineRecord rated845 = Passing(250, 100, 2943, 10, 8);
  EXPECT_NE(LoopDraftRowText(qb, rated855, 1, false).find(" 85.5 "), std::string::npos);
  EXPECT_NE(LoopDraftRowText(qb, rated845, 1, false).find(" 84.5 "), std::string::npos);
  EXPECT_EQ(LoopDraftValue(qb, rated855, 1), 286);
  EXPECT_EQ(LoopDraftValue(qb, rated845, 1), 284);
}

// Checks which groups a position code puts a player in. A code with a hyphen counts for both its
// parts, a general one such as OL or ALL covers several groups, and group 21 takes everybody.
TEST(LoopDraftLists, GroupsByCode) {
  struct Case {
    const char* offense;
    const char* defense;
    const char* special;
    std::vector<int> groups;
  };
  const Case cases[] = {
      {"C-G", "", "", {5, 6, 21}},   {"QB-WR", "", "", {1, 21}}, {"HB", "", "", {2, 4, 21}},
      {"OL", "", "", {5, 6, 7, 21}}, {"", "LB-S", "", {10, 11, 13, 21}}, {"", "DL", "", {8, 9, 21}},
      {"", "", "ALL", {14, 15, 16, 17, 21}}, {"", "", "K-P", {16, 17, 21}},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.OffensePosition = c.offense;
    p.DefensePosition = c.defense;
    p.SpecialPosition = c.special;
    // Filled in rising order of the groups, so the lists in the cases have to be written that way
    // too.
    std::vector<int> in;
    for (int g = 1; g <= kLoopDraftGroups; ++g)
      if (InLoopDraftGroup(p, g)) in.push_back(g);
    EXPECT_EQ(in, c.groups) << c.offense << c.defense << c.special;
  }
  // Long snapping has no position code. The player gets into group 18 by his flag alone, and the
  // flag must not open the group next to it.
  PlayerRecord snapper;
  snapper.LongSnapSpecialist = 1;
  EXPECT_TRUE(InLoopDraftGroup(snapper, 18));
  EXPECT_FALSE(InLoopDraftGroup(snapper, 19));
}

TEST(LoopDraftLists, SortsRowsAndLabels) {
  FreeAgentPool pool;
  // Adds an agent to the list and his empty stat line beside it, and raises the count; the three
  // must stay in step. Team 255 marks an agent who is free. The row numbers checked below count
  // the agents from 1 in the order they are added.
  auto add = [&](const std::string& name, int block, int age, int salary, int team = 255) {
    PlayerRecord p;
    p.FullName = name;
    p.OffensePosition = "G";
    p.RunBlock = static_cast<Byte>(block);
    p.Age = static_cast<Byte>(age);
    p.Salary = salary;
    p.TeamNumber = static_cast<Byte>(team);
    p.Durability = 3;
    pool.Agents.push_back(p);
    pool.AgentStats.push_back({});
    ++pool.AgentCount;
  };
  add("Brown,A", 3, 30, 500);
  add("adams,B", 1, 22, 1500);
  add("Cole,C", 2, 25, 900);
  add("Dunn,D", 9, 20, 100, 4);  // taken: never listed
  // Key 2 ranks by value: run blocking 3, 2 and 1 puts Brown before Cole before adams. Under keys
  // 4 and 3 the order turns round, which fits the ages 22, 25, 30 as well as the salaries 1500,
  // 900, 500.
  EXPECT_EQ(SortLoopDraftAgents(pool, 6, 2, false).rows, (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(SortLoopDraftAgents(pool, 6, 4, false).rows, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(SortLoopDraftAgents(pool, 6, 3, false).rows, (std::vector<int>{2, 3, 1}));
  // Upper-case letters sort before lower-case ones.
  EXPECT_EQ(SortLoopDraftAgents(pool, 6, 1, false).rows, (std::vector<int>{1, 3, 2}));

  // The last argument adds the salary to the end of each row. The same row without it is checked
  // below and stops after the durability.
  const LoopDraftAgentList list = SortLoopDraftAgents(pool, 6, 2, true);
  EXPECT_EQ(list.available, "3 Guards available");
  EXPECT_EQ(list.header, "Free Agent   Age     " "    " " Run Pass  Dur");
  // Name and age in 20, the tag in 1 + 4, run 3, one blank, pass 3, two blanks, durability
  // 3, and two blanks before the salary right-aligned in 6.
  EXPECT_EQ(list.rowTexts[2], "adams,B       22    " "     " "  1" " " "  0" "  " "  3" "  " " $1500");
  EXPECT_EQ(SortLoopDraftAgents(pool, 6, 2, false).rowTexts[2], "adams,B       22    " "     " "  1   0    3");
  // A group without agents still gets its label and column heads, so the list never comes up
  // blank. The label is plural for 0 as well.
  EXPECT_EQ(SortLoopDraftAgents(pool, 16, 2, false).available, "0 Kickers available");
  EXPECT_EQ(SortLoopDraftAgents(pool, 16, 2, false).header, "Free Agent   Age     " "    " "       FGA  FG%  Lg  XPA  XP%");
  EXPECT_EQ(SortLoopDraftAgents(pool, 21, 2, false).header, "Free Agent   Age     " + std::string(4, ' '));

  // The find box: a name prefix in upper case; empty finds the first row, no match none.
  EXPECT_EQ(FindLoopDraftAgentRow(list, pool, "COLE "), 1);
  EXPECT_EQ(FindLoopDraftAgentRow(list, pool, "ad"), 2);
  EXPECT_EQ(FindLoopDraftAgentRow(list, pool, ""), 0);
  EXPECT_EQ(FindLoopDraftAgentRow(list, pool, "Zed"), -1);

  // The report block: the first N rows.
  EXPECT_EQ(LoopDraftAgentReportBlock(list, 6, LoopDraftTopCount("2")).size(), 6u);
  EXPECT_EQ(LoopDraftAgentReportBlock(list, 6, LoopDraftTopCount("abc")).size(), 4u);
  EXPECT_EQ(LoopDraftAgentReportBlock(list, 6, LoopDraftTopCount("99")).size(), 7u);
}

TEST(LoopDraftLists, QuarterbackRow) {
  PlayerRecord qb;
  qb.FullName = "Longname-Passer,Bob";
  qb.OffensePosition = "QB";
  qb.Age = 27;
  qb.Durability = 5;
  qb.HoldSpecialist = 1;
  StatLineRecord s = Passing(0, 0, 0, 0, 0);
  // No attempts must print as 0.0 in the share columns, not fail on a division by zero. The name
  // is cut to 12 characters so that the columns after it stay in line, and the H marks a holder.
  EXPECT_EQ(LoopDraftRowText(qb, s, 1, false), "Longname-Pas  27    " " H   " "  0" "  0.0" "  0.0" "  0.0" "  0.0"
                                               "  0.0" "   0.0" " " " 0" "  " " 5");
  s = Passing(300, 180, 2400, 20, 10);
  s.TimesSacked = 15;
  s.Fumbles = 4;
  // Out of 300 attempts: 180 completed is 60.0, 10 interceptions 3.3, 20 touchdowns 6.7 and 15
  // sacks 5.0 percent, while 13.3 is 2400 yards over the 180 completions. The rating is 5.625 x
  // 16.666 = 93.746, hence 93.7; a factor of 100 / 6 would land on 93.75.
  EXPECT_EQ(LoopDraftRowText(qb, s, 1, false), "Longname-Pas  27    " " H   " "300" " 60.0" "  3.3" "  6.7" " 13.3"
                                               "  5.0" "  93.7" " " " 4" "  " " 5");
}

// ---- Runs of picks ---------------------------------------------------------------------

// Questions answered by `answer` (given the text), messages kept.
struct ScriptedMessages : Messages {
  std::function<bool(const std::string&)> answer = [](const std::string&) { return true; };
  std::vector<std::string> said;
  std::vector<std::string> asked;
  void MessageBox(const std::string& text, const std::string&, MessageIcon) override { said.push_back(text); }
  bool AskYesNo(const std::string& text, const std::string&, bool) override {
    asked.push_back(text);
    return answer(text);
  }
};

struct LoopDraftRun : LoopDraftLeague {
  ScriptedMessages messages;
  LoopDraftState draft;
  LoopDraftPickContext context;

  // The agents have to be on disk before the pool loads them. By default four computer teams draft
  // in the order 4, 3, 2, 1, the reverse of their numbers, so that a place in the order cannot be
  // mistaken for a team number.
  LoopDraftRun() {
    s.messages = &messages;
    test::WriteAgents(s, test::FreeAgents(60));
    pool.LoadAgents(s);
    for (int i = 1; i <= 4; ++i) draft.DraftPickOrder[i] = 5 - i;  // 4, 3, 2, 1
    for (int t = 1; t <= 4; ++t) draft.LoopDraftManagers[t] = GeneralManager::Computer;
    draft.UseDraftOrder = true;
  }
  // This struct's members are destroyed before the league in the base, so the program state must
  // let go of messages while it still exists.
  ~LoopDraftRun() override { s.messages = &s.silentMessages; }
  // One press of the draft button. The draft, pool and context carry over to the next press, which
  // lets a test stop a run and take it up again.
  LoopDraftPickResult Press() { return RunLoopDraftPick(s, draft, *scratch, pool, context); }
  std::size_t PickRecords() { return FileLength(s.LeagueFile(kDraftPicksFile)) / 80; }
};

// With no human on the clock and no question due, one press runs the draft to its end: three
// rounds of four teams are 12 picks, and each team gains three players.
TEST_F(LoopDraftRun, AllComputerThreeRoundsInOnePress) {
  draft.LoopDraftRounds = 3;
  std::map<int, int> before;
  for (int t = 1; t <= 4; ++t) before[t] = Players(t);
  const LoopDraftPickResult r = Press();
  EXPECT_EQ(r.stop, LoopDraftStop::Finished);
  EXPECT_EQ(r.picks, 12);
  ASSERT_FALSE(messages.said.empty());
  EXPECT_EQ(messages.said.back(), "The draft is finished!");
  EXPECT_TRUE(messages.asked.empty());
  EXPECT_EQ(PickRecords(), 12u);
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(Players(t), before[t] + 3) << t;
  // Each drafted agent's entry carries his team; the first pick went to team 4.
  const Bytes agents = ReadWholeFile(s.LeagueFile("AGENTS"));
  // Twelve picks use up the first twelve agents in file order, so entry 1 belongs to the team that
  // picked first and entry 13 is still free at 255.
  EXPECT_EQ(EntryAt(agents, 1).Player.TeamNumber, 4);
  EXPECT_EQ(EntryAt(agents, 13).Player.TeamNumber, 255);
  const std::vector<LoopDraftPickRecord> picks = ReadLoopDraftPicks(s);
  // The fifth record opens round 2. The draft is not looped here, so round 2 starts at place 1
  // with team 4 again.
  EXPECT_EQ(picks[4].Round, 2);
  EXPECT_EQ(picks[4].Pick, 1);
  EXPECT_EQ(picks[4].TeamNumber, 4);
  // Each pick saved the draft's state with it: the log is past the last round, though the
  // window never wrote it.
  LoopDraftState saved;
  ASSERT_EQ(LoadLoopDraftLog(s, saved).start, LoopDraftLogStart::Saved);
  EXPECT_EQ(saved.LoopDraftRound, 4);
  EXPECT_EQ(saved.DraftPickOrder, draft.DraftPickOrder);
  // "Restart Draft" deletes the file; every team keeps its players.
  RemoveFile(s.LeagueFile(kDraftPicksFile));
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(Players(t), before[t] + 3) << t;
}

// A link, a pipe or a folder where the picks are recorded: the pick is refused by the file's
// name, nothing of it is written (roster, AGENTS), what the link points at stays as it was,
// and a pipe never holds the draft waiting.
TEST_F(LoopDraftRun, APickIsNotRecordedThroughALinkIntoAPipeOrAFolder) {
  draft.LoopDraftRounds = 1;
  test::TempFolder outside;
  const fs::path target = outside.path() / "target";
  WriteWholeFile(target, std::string("the user's own file\n"));
  const fs::path at = s.LeagueFile(kDraftPicksFile);
  struct Case {
    const char* kind;
    std::function<void()> place;
  };
  const Case cases[] = {
      {" is a link", [&] { fs::create_symlink(target, at); }},
      {" is a pipe", [&] { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
      {" is a folder", [&] { fs::create_directories(at / "inside"); }},
  };
  for (const Case& c : cases) {
    c.place();
    // Taken after the obstacle is in place, so that the link itself belongs to the state that must
    // not change.
    const auto files = Files();
    messages.said.clear();
    const LoopDraftPickResult r = Press();
    EXPECT_EQ(r.stop, LoopDraftStop::PickFailed) << c.kind;
    EXPECT_EQ(r.picks, 0) << c.kind;
    ASSERT_EQ(messages.said.size(), 1u) << c.kind;
    EXPECT_NE(messages.said[0].find(at.string() + c.kind), std::string::npos) << messages.said[0];
    EXPECT_EQ(Files(), files) << c.kind;
    // One check for two numbers: the product stays at 1 as long as neither the round nor the pick
    // has moved on.
    EXPECT_EQ(draft.LoopDraftRound * draft.LoopDraftPick, 1) << c.kind;
    EXPECT_EQ(ReadWholeFile(target), Bytes(std::string_view("the user's own file\n").begin(),
                                           std::string_view("the user's own file\n").end()))
        << c.kind;
    // Clears the way for the next case. For a link this removes the link and not the file it
    // points at, so the target is still there to be checked.
    fs::remove_all(at);
  }
  // With the way clear, the round is drafted.
  EXPECT_EQ(Press().stop, LoopDraftStop::Finished);
  EXPECT_EQ(PickRecords(), 4u);
}

TEST_F(LoopDraftRun, TheContinueQuestionAfterFiveRounds) {
  draft.LoopDraftRounds = 10;
  // Says no to the question about continuing and yes to any other, so the run can end for this one
  // reason alone.
  messages.answer = [](const std::string& q) { return q.find("Continue drafting?") == std::string::npos; };
  LoopDraftPickResult r = Press();
  EXPECT_EQ(r.stop, LoopDraftStop::RoundsCompleted);
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_EQ(messages.asked[0], "5 rounds have been completed. Continue drafting?");
  // The round has already moved on to 6 when the question comes, and 5 x 4 = 20 picks are
  // recorded. The second press therefore starts with round 6, as record 21 shows, and adds the
  // other 20 without repeating or skipping a pick.
  EXPECT_EQ(draft.LoopDraftRound, 6);
  EXPECT_EQ(PickRecords(), 20u);
  messages.answer = [](const std::string&) { return true; };
  r = Press();
  EXPECT_EQ(r.stop, LoopDraftStop::Finished);
  EXPECT_EQ(PickRecords(), 40u);
  EXPECT_EQ(ReadLoopDraftPicks(s)[20].Round, 6);
}

TEST_F(LoopDraftRun, ThePauseQuestionAfterEveryRoundLooped) {
  draft.LoopDraftRounds = 3;
  draft.LoopDraft = true;
  draft.PauseAfterRound = true;
  // The question is whether to pause, so here no means go on, the opposite of the question about
  // continuing. It is put after the last round too.
  messages.answer = [](const std::string&) { return false; };
  EXPECT_EQ(Press().stop, LoopDraftStop::Finished);
  EXPECT_EQ(messages.asked, (std::vector<std::string>{"End of round 1, pause draft?", "End of round 2, pause draft?",
                                                      "End of round 3, pause draft?"}));
  // Looped: team 1 picked last in round 1 and first in round 2.
  const std::vector<LoopDraftPickRecord> picks = ReadLoopDraftPicks(s);
  // Team 1 stands at place 4. The record keeps the place in the order and not a running count
  // within the round: the first pick of round 2 is written as pick 4.
  EXPECT_EQ(picks[3].TeamNumber, 1);
  EXPECT_EQ(picks[4].TeamNumber, 1);
  EXPECT_EQ(picks[4].Pick, 4);
}

// Takes one human pick through three presses. Team 2 is third in the order, so the first press
// makes two computer picks and stops without asking; the second asks and is told no; the third is
// told yes, makes the pick and goes on with team 1 to the end.
TEST_F(LoopDraftRun, AHumanManagerIsAskedAndCanSayNo) {
  draft.LoopDraftManagers[2] = GeneralManager::Human;
  draft.LoopDraftRounds = 1;
  context.highlightedAgent = [] { return 30; };
  messages.answer = [](const std::string&) { return false; };
  LoopDraftPickResult r = Press();
  EXPECT_EQ(r.stop, LoopDraftStop::HumanOnClock);
  EXPECT_EQ(r.picks, 2);
  EXPECT_EQ(context.draftingTeam, 2);
  const auto files = Files();
  r = Press();
  EXPECT_EQ(r.stop, LoopDraftStop::Declined);
  // One question after two presses: coming to the human's turn asks nothing, and only the press
  // with an agent highlighted does.
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_EQ(messages.asked[0], "Select Agent,N30 WR   to play for " + TrimRight(s.league.TeamCities[2]) + "?");
  EXPECT_EQ(Files(), files);
  messages.answer = [](const std::string&) { return true; };
  r = Press();
  EXPECT_EQ(r.stop, LoopDraftStop::Finished);
  EXPECT_EQ(ReadLoopDraftPicks(s)[2].PlayerName, "Agent,N30");
}

TEST_F(LoopDraftRun, RefusalsChangeNoFile) {
  // The gap is at place 3, and the press is still refused before place 1 drafts, so the order is
  // checked as a whole and no round breaks off halfway.
  draft.LoopDraftRounds = 2;
  // An order with an empty place.
  draft.DraftPickOrder[3] = 0;
  auto files = Files();
  EXPECT_EQ(Press().stop, LoopDraftStop::OrderIncomplete);
  EXPECT_EQ(messages.said.back(), "Draft order is incomplete!");
  EXPECT_EQ(Files(), files);
  draft.DraftPickOrder[3] = 2;

  // A team of 75.
  LoadTeam(s, *scratch, 1, 4);
  SlotState& ts = scratch->teamSlots;
  for (int p = ts.PlayerCounts[1] + 1; p <= 75; ++p) {
    ts.Players(1, p) = ts.Players(1, 1);
    ts.PlayerStats(StatKind::RealLife, 1, p) = ts.PlayerStats(StatKind::RealLife, 1, 1);
  }
  ts.PlayerCounts[1] = 75;
  SaveTeam(s, *scratch, 1, 4);
  ASSERT_EQ(Players(4), 75);
  files = Files();
  EXPECT_EQ(Press().stop, LoopDraftStop::TeamFull);
  EXPECT_EQ(messages.said.back(), "This team is full!");
  EXPECT_EQ(Files(), files);
  EXPECT_EQ(draft.LoopDraftRound * draft.LoopDraftPick, 1);
}

// Without the order the window names the drafting team, and the highlighted agent goes to it
// without a question. The result reports the changed manager so that the caller can show it.
TEST_F(LoopDraftRun, DraftingWithoutTheOrderMarksTheTeamComputerManaged) {
  draft.UseDraftOrder = false;
  draft.LoopDraftManagers[3] = GeneralManager::Human;
  context.draftingTeam = 3;
  context.highlightedAgent = [] { return 7; };
  const int before = Players(3);
  const LoopDraftPickResult r = Press();
  EXPECT_EQ(r.stop, LoopDraftStop::PickMade);
  EXPECT_TRUE(r.managersChanged);
  EXPECT_EQ(draft.LoopDraftManagers[3], GeneralManager::Computer);
  EXPECT_TRUE(messages.asked.empty());
  EXPECT_EQ(Players(3), before + 1);
  // Not in DRAFT.TXT, and the order did not move.
  EXPECT_EQ(PickRecords(), 0u);
  EXPECT_EQ(draft.LoopDraftPick, 1);
  EXPECT_EQ(r.currentPick, "Agent,N7 QB  ");
  // No team chosen.
  context.draftingTeam = 0;
  // Team 0 stands for no choice and is refused with a message instead of being used as a team
  // number.
  EXPECT_EQ(Press().stop, LoopDraftStop::NoDraftingTeam);
  EXPECT_EQ(messages.said.back(), "You must select a team to be the active drafting team!");
}


// Run with TOLVANE_FILE_FAULT=fail:N (tests/CMakeLists.txt): the N-th write step of the pick's
// unit fails as on a full disk. The league's files are written without those steps.
TEST(DISABLED_LoopDraftFileFault, APickThatCannotBeWrittenChangesNothing) {
  test::TempFolder dir;
  auto state = std::make_unique<ProgramState>();
  state->setup.ProgramFolder = state->setup.LeagueFolder = dir.path();
  state->league.TeamCities[1] = "Rivertown";
  test::TestTeam river = test::MakeTestTeam(1, "Rivertown");
  river.AddPlayer("Ames,Al", "QB");
  auto put = [&](const char* name, const Bytes& b) {
    std::ofstream(dir.path() / name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                             static_cast<std::streamsize>(b.size()));
  };
  put("TEAMS", EncodeRecord(river.team, kTeamsRecordLength));
  put("TEAMMISC", EncodeRecord(river.misc, kTeamMiscRecordLength));
  put("COACHES", EncodeRecord(river.coach, kCoachesRecordLength));
  put("FB3.1", EncodeEntry(river.players[0]));
  put("AGENTS", EncodeEntry(test::FreeAgent("Smith,Sam", "QB")));
  std::map<std::string, Bytes> before;
  // The whole folder, so that a temporary file left behind by the failed pick would show up as
  // well as a changed one.
  for (const auto& entry : fs::directory_iterator(dir.path())) before[entry.path().filename()] = ReadWholeFile(entry.path());

  ScriptedMessages messages;
  state->messages = &messages;
  // The computer's pick draws from the league's generator, and some draws pick nobody.
  state->leagueRng.Seed(1);
  SharedDraftPool pool;
  pool.LoadAgents(*state);
  LoopDraftState draft;
  draft.DraftPickOrder[1] = 1;
  draft.LoopDraftManagers[1] = GeneralManager::Computer;
  draft.UseDraftOrder = true;
  auto scratch = std::make_unique<Game>();
  LoopDraftPickContext context;
  const LoopDraftPickResult r = RunLoopDraftPick(*state, draft, *scratch, pool, context);
  // Must come before the end of the test: messages was made after state and is destroyed before
  // it, so state would be left pointing at nothing.
  state->messages = &state->silentMessages;

  EXPECT_EQ(r.stop, LoopDraftStop::PickFailed);
  ASSERT_FALSE(messages.said.empty());
  EXPECT_NE(messages.said.back().find(dir.path().string()), std::string::npos) << messages.said.back();
  std::map<std::string, Bytes> after;
  for (const auto& entry : fs::directory_iterator(dir.path())) after[entry.path().filename()] = ReadWholeFile(entry.path());
  EXPECT_EQ(after, before);
  // The files alone are not enough. The agent must also be free again in memory, and the draft
  // must still stand at the first pick, or a second press would go on from a pick that was never
  // saved.
  EXPECT_EQ(state->agents.Agents[1].TeamNumber, 255);
  EXPECT_EQ(draft.LoopDraftRound * draft.LoopDraftPick, 1);
}

}  // namespace loop_draft_test
}  // namespace tolvane
