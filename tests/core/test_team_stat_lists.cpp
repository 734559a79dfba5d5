// The team statistic lists and the players' statistics printers built on them: caps,
// sort order, the totals of each statistics kind, and the line layouts of both forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/data/printed_text.hpp"
#include "core/data/text.hpp"
#include "core/results/player_stats_text.hpp"
#include "core/results/team_stat_lists.hpp"
#include "support/box_fixture.hpp"

namespace tolvane {
namespace {

// A team of `players` nobodies in slot 1, team number 5; lines of kind `kind` to fill.
struct ListFixture {
  // The state lives on the heap and s refers to it. Members are initialised in declaration order,
  // so owned has to stay above s, or the reference would be bound through a pointer not yet set.
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  ProgramState& s = *owned;
  explicit ListFixture(int players, StatKind kind = StatKind::Game) {
    SlotState& t = s.teamSlots;
    t.SlotTeams[1].Abbreviation = "ABC";
    t.SlotTeams[1].City = "Anytown";
    // The nickname equals the city, so the printed heading carries the name once. The heading test
    // changes this field to see both forms.
    t.SlotTeams[1].Nickname = "Anytown";
    t.SlotTeams[1].BaseYear = 1990;
    t.SlotTeamNumbers[1] = 5;
    t.ReportStatKind = kind;
    t.PlayerCounts[1] = static_cast<Byte>(players);
    for (int p = 1; p <= players; ++p) {
      // The number has to match the team number 5 that the tests pass to the builder and the
      // printer. A player with another number is passed over, so his line would neither be listed
      // nor counted.
      t.Players(1, p).TeamNumber = 5;
      t.Players(1, p).ShortName = "P" + std::to_string(p);
    }
  }
  // The line is looked up under the current ReportStatKind, so changing the kind in the middle of
  // a test makes the same p lead to a different record, which has to be filled again.
  StatLineRecord& Line(int p) { return s.teamSlots.PlayerStats(s.teamSlots.ReportStatKind, 1, p); }
  // Copies the entries 1 to count, since the lists start at index 1. The values are player places
  // in the slot, so {2, 1} means that the second player is listed ahead of the first.
  std::vector<int> List(const PlayerList& list, int count) {
    std::vector<int> out;
    for (int k = 1; k <= count; ++k) out.push_back(list[k]);
    return out;
  }
  // Prints slot 1 as team 5 straight from the stat lines. The tests using it do not build the
  // lists beforehand, so the printer has to work from the lines alone.
  std::vector<std::string> Expanded(PlayerStatsPlace place = PlayerStatsPlace::BoxScore) {
    PrintedText out;
    PrintTeamPlayerStats(s, out, 1, 5, place);
    return out.TakeLines();
  }
  std::vector<std::string> Compact() {
    PrintedText out;
    PrintCompactPlayerStats(s, out);
    return out.TakeLines();
  }
};

// Returns the lines below the first one that begins with title, up to the next empty line. The
// title line is left out. A missing title and a title with nothing under it both give an empty
// vector, so an emptiness check cannot tell them apart.
std::vector<std::string> Section(const std::vector<std::string>& lines, std::string_view title) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& line : lines) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. A heading may therefore go on after the given title.
    if (line.rfind(title, 0) == 0) {
      in = true;
      continue;
    }
    // Only a line of length zero ends the section. A row of blanks, such as the one for an unused
    // slot, still belongs to it.
    if (in && line.empty()) break;
    if (in) out.push_back(line);
  }
  return out;
}

TEST(TeamStatLists, ImplausibleFiguresKeepAPlayerOffAListOrOutOfTheTotals) {
  ListFixture f(3);
  f.Line(1).Hurries = 31;  // off the list, still in the totals
  f.Line(2).Sacks = 11;    // on the list, out of every total
  f.Line(2).Tackles = 4;
  f.Line(3).Hurries = 2;
  BuildTeamStatLists(f.s, 1, 5);
  const TeamStatLists& l = f.s.statLists;
  EXPECT_EQ(f.List(l.HurriersList, l.HurriersListCount), (std::vector<int>{3}));
  // 31 + 2: the first player's hurries count here although the list leaves him out.
  EXPECT_EQ(f.s.stats.HurriesBySlot[1], 33);
  EXPECT_EQ(f.List(l.SackersList, l.SackersListCount), (std::vector<int>{2}));
  EXPECT_EQ(f.s.stats.SacksBySlot[1], 0);
  // The four tackles are plausible in themselves, but the eleven sacks beside them keep the whole
  // line out of the totals, not just the sacks.
  EXPECT_EQ(f.s.stats.TacklesBySlot[1], 0);
}

// Pins the boundary for season carries: 999 is still listed and 1000 is not.
TEST(TeamStatLists, SeasonCapsAreWider) {
  ListFixture f(2, StatKind::Season);
  f.Line(1).RushAttempts = 1000;
  f.Line(2).RushAttempts = 999;
  BuildTeamStatLists(f.s, 1, 5);
  EXPECT_EQ(f.List(f.s.statLists.RushersList, f.s.statLists.RushersListCount), (std::vector<int>{2}));
}

TEST(TeamStatLists, ALongReturnPastTheFieldStaysListedButOutOfTheTotals) {
  for (const StatKind kind : kStatKinds) {
    ListFixture f(2, kind);
    f.Line(1).KickReturns = 2;
    f.Line(1).KickReturnYards = 150;
    f.Line(1).KickReturnLong = 110;
    f.Line(1).Tackles = 3;
    f.Line(2).Tackles = 2;
    BuildTeamStatLists(f.s, 1, 5);
    EXPECT_EQ(f.s.statLists.KickReturnersListCount, 1) << "kind " << static_cast<int>(kind);
    EXPECT_EQ(f.s.stats.LongestKickReturnBySlot[1], 0) << "kind " << static_cast<int>(kind);
    // The total is 2 and not 3 + 2 = 5, because the 110-yard return drops the first player's
    // entire line, tackles included, while his return is still listed.
    EXPECT_EQ(f.s.stats.TacklesBySlot[1], 2) << "kind " << static_cast<int>(kind);
  }
}

// Rushers go by yards and not by carries: 80 yards on 10 carries come before 60 yards on 20.
TEST(TeamStatLists, RushersByYardsAndEqualKeysInTheExchangeSortOrder) {
  ListFixture f(4);
  f.Line(1).RushAttempts = 20;
  f.Line(1).RushYards = 60;
  f.Line(2).RushAttempts = 10;
  f.Line(2).RushYards = 80;
  // Interceptions 2, 1, 1, 3 at places A, B, C, D are listed D, A, C, B.
  const int keys[] = {2, 1, 1, 3};
  for (int p = 1; p <= 4; ++p) f.Line(p).Interceptions = static_cast<Byte>(keys[p - 1]);
  BuildTeamStatLists(f.s, 1, 5);
  const TeamStatLists& l = f.s.statLists;
  EXPECT_EQ(f.List(l.RushersList, l.RushersListCount), (std::vector<int>{2, 1}));
  // An exchange sort first swaps 3 with 2, giving D, B, C, A. It then swaps A with B, giving D, A,
  // C, B. The equal keys B and C end up reversed, where a stable sort would give 4, 1, 2, 3, so
  // replacing the sort can change the printed order.
  EXPECT_EQ(f.List(l.InterceptorsList, l.InterceptorsListCount), (std::vector<int>{4, 1, 3, 2}));
}

TEST(TeamStatLists, OtherTeamsPlayersInTheSlotAreSkipped) {
  ListFixture f(2);
  // Any number other than 5 would do. The player still counts in PlayerCounts, so the builder
  // reaches his line and has to reject it by team number, leaving 3 tackles and not 12.
  f.s.teamSlots.Players(1, 2).TeamNumber = 255;
  f.Line(1).Tackles = 3;
  f.Line(2).Tackles = 9;
  BuildTeamStatLists(f.s, 1, 5);
  EXPECT_EQ(f.s.statLists.TacklersListCount, 1);
  EXPECT_EQ(f.s.stats.TacklesBySlot[1], 3);
}

TEST(TeamStatLists, BasicFiguresByKind) {
  // Kind 1 sums the players, kind 2 takes the season team record, kind 3 keeps the game's
  // running counters; the player sums replace fumbles, touchdown passes and
  // interception return yards in every kind.
  for (const StatKind kind : kStatKinds) {
    ListFixture f(2, kind);
    f.s.teamSlots.SlotTeams[1].RushAttempts = 400;
    f.s.stats.RushAttemptsBySlot[1] = 30;
    // A stale figure that must not survive: the players' fumbles, 0 + 2, replace it in each kind.
    f.s.stats.FumblesBySlot[1] = 7;
    f.Line(1).RushAttempts = 12;
    f.Line(2).RushAttempts = 5;
    f.Line(2).Fumbles = 2;
    BuildTeamStatLists(f.s, 1, 5);
    // Indexed by kind minus one: 12 + 5 = 17 from the players, 400 from the team record, 30 from
    // the counter set above.
    const int expected[] = {17, 400, 30};
    const int k = static_cast<int>(kind);
    EXPECT_EQ(f.s.stats.RushAttemptsBySlot[1], expected[k - 1]) << "kind " << k;
    EXPECT_EQ(f.s.stats.FumblesBySlot[1], 2) << "kind " << k;
  }
}

TEST(TeamStatLists, LongestReceptionStartsAfreshOnEveryBuild) {
  ListFixture f(1, StatKind::Season);
  f.Line(1).ReceivingLong = 80;
  BuildTeamStatLists(f.s, 1, 5);
  EXPECT_EQ(f.s.stats.LongestReceptionBySlot[1], 80);
  f.s.teamSlots.ReportStatKind = StatKind::Game;
  // The kind has just changed, so this fills the game line and leaves the season's 80 in its own
  // record. If the maximum were carried over from the first build, the result would stay 80.
  f.Line(1).ReceivingLong = 12;
  BuildTeamStatLists(f.s, 1, 5);
  EXPECT_EQ(f.s.stats.LongestReceptionBySlot[1], 12);
}

// The compact box score builds only the four lists it prints. Over many random teams of
// every kind, with figures below, within and above every cap and players of another team
// in the slot, those four lists and every total must come out as the full build makes
// them, and the other lists empty.
TEST(TeamStatLists, TheCompactSetMatchesTheFullBuild) {
  // The fixed seed makes a failing trial repeat on the next run. The distribution's algorithm is
  // left to the library, so another standard library may draw different teams.
  std::mt19937 random(20261216);
  auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // Pointers to members let one loop compare all these totals. The number in a failure message is
  // the zero-based position in this table, so a new total is best added at the end.
  PerSlot<int> GameStats::* const totals[] = {
      &GameStats::RushAttemptsBySlot,       &GameStats::RushYardsBySlot,
      &GameStats::PassAttemptsBySlot,       &GameStats::PassCompletionsBySlot,
      &GameStats::PassYardsBySlot,          &GameStats::InterceptionsThrownBySlot,
      &GameStats::TimesSackedBySlot,        &GameStats::KickReturnsBySlot,
      &GameStats::KickReturnYardsBySlot,    &GameStats::PuntReturnsBySlot,
      &GameStats::PuntReturnYardsBySlot,    &GameStats::LongestPassBySlot,
      &GameStats::Completions25PlusBySlot,  &GameStats::TouchdownPassesBySlot,
      &GameStats::BadPassesBySlot,          &GameStats::ReceivingFirstDownsBySlot,
      &GameStats::ReceivingTouchdownsBySlot, &GameStats::ReceptionsBySlot,
      &GameStats::ReceivingYardsBySlot,     &GameStats::DroppedPassesBySlot,
      &GameStats::Receptions25PlusBySlot,   &GameStats::LongestReceptionBySlot,
      &GameStats::RushingFirstDownsBySlot,  &GameStats::RushingTouchdownsBySlot,
      &GameStats::Runs10PlusBySlot,         &GameStats::LongestRunBySlot,
      &GameStats::LongestKickReturnBySlot,  &GameStats::KickReturnTouchdownsBySlot,
      &GameStats::FairCatchesBySlot,        &GameStats::LongestPuntReturnBySlot,
      &GameStats::PuntReturnTouchdownsBySlot, &GameStats::TacklesBySlot,
      &GameStats::SacksBySlot,              &GameStats::PassDeflectionsBySlot,
      &GameStats::HurriesBySlot,            &GameStats::StuffsBySlot,
      &GameStats::FumblesBySlot,            &GameStats::FumblesRecoveredBySlot,
      &GameStats::FumbleTouchdownsBySlot,   &GameStats::InterceptionsBySlot,
      &GameStats::InterceptionReturnYardsBySlot, &GameStats::LongestInterceptionReturnBySlot,
      &GameStats::InterceptionTouchdownsBySlot};
  for (int trial = 0; trial < 300; ++trial) {
    // The three kinds take turns, which gives each of them 100 of the 300 teams.
    const StatKind kind = kStatKinds[trial % 3];
    // Zero is included, so the empty team is covered too.
    const int players = draw(0, 75);
    ListFixture f(players, kind);
    f.s.teamSlots.SlotTeams[1].RushAttempts = static_cast<Integer>(draw(0, 600));
    for (int p = 1; p <= players; ++p) {
      if (draw(1, 10) == 1) f.s.teamSlots.Players(1, p).TeamNumber = 9;
      StatLineRecord& s = f.Line(p);
      // Mostly small figures, now and then one past a cap.
      auto count = [&] { return static_cast<Byte>(draw(1, 8) == 1 ? draw(0, 255) : draw(0, 4)); };
      auto yards = [&] { return static_cast<Integer>(draw(1, 8) == 1 ? draw(-20, 3000) : draw(-10, 150)); };
      s.RushAttempts = static_cast<Integer>(draw(1, 8) == 1 ? draw(0, 2100) : draw(0, 30));
      s.RushYards = yards();
      s.Receptions = count();
      s.ReceivingYards = yards();
      s.PassAttempts = static_cast<Integer>(draw(1, 8) == 1 ? draw(0, 2100) : draw(0, 40));
      // Completions are drawn up to the attempts, so they never exceed them; the other figures are
      // drawn independently of each other. The lower limit of 0 keeps the range valid, as the
      // distribution requires low not to be above high.
      s.PassCompletions = static_cast<Integer>(draw(0, std::max<int>(s.PassAttempts, 0)));
      s.PassYards = yards();
      s.PassTouchdowns = count();
      s.InterceptionsThrown = count();
      s.Interceptions = count();
      s.InterceptionYards = yards();
      s.Fumbles = count();
      s.FumblesRecovered = count();
      s.Sacks = count();
      s.Tackles = count();
      s.Hurries = count();
      s.Deflections = count();
      s.KickReturns = count();
      s.KickReturnYards = yards();
      s.PuntReturns = count();
      s.PuntReturnYards = yards();
      s.RushTouchdowns = count();
      // The longs run from a small loss to 110 yards, so some lie beyond the length of the field
      // and put their lines to the plausibility check.
      s.RushLong = static_cast<Integer>(draw(-5, 110));
      s.ReceivingLong = static_cast<Integer>(draw(-5, 110));
      s.InterceptionLong = static_cast<Integer>(draw(0, 110));
    }
    // A build writes its totals into stats, and one kind keeps the counters it finds there. Both
    // builds must start from the same copy, or the second would be measured against the first
    // one's results.
    const GameStats before = f.s.stats;
    BuildTeamStatLists(f.s, 1, 5);
    const GameStats full = f.s.stats;
    f.s.stats = before;
    TeamStatLists compact;
    // The lists go into the separate object, but the totals still go into f.s.stats, which is why
    // the full build's totals were copied out first.
    BuildTeamStatLists(f.s, 1, 5, compact, StatListSet::CompactBoxScore);
    const TeamStatLists& l = f.s.statLists;
    const std::string where = "trial " + std::to_string(trial);
    EXPECT_EQ(f.List(compact.RushersList, compact.RushersListCount), f.List(l.RushersList, l.RushersListCount))
        << where;
    EXPECT_EQ(f.List(compact.ReceiversList, compact.ReceiversListCount),
              f.List(l.ReceiversList, l.ReceiversListCount))
        << where;
    EXPECT_EQ(f.List(compact.PassersList, compact.PassersListCount), f.List(l.PassersList, l.PassersListCount))
        << where;
    EXPECT_EQ(f.List(compact.InterceptorsList, compact.InterceptorsListCount),
              f.List(l.InterceptorsList, l.InterceptorsListCount))
        << where;
    for (const int count : {compact.KickReturnersListCount, compact.PuntReturnersListCount, compact.TacklersListCount,
                            compact.ListEntryCount, compact.SackersListCount, compact.HurriersListCount,
                            compact.StuffersListCount, compact.FumbleRecoverersListCount,
                            compact.ForcedFumblersListCount, compact.DeflectorsListCount}) {
      EXPECT_EQ(count, 0) << where;
    }
    for (std::size_t i = 0; i < std::size(totals); ++i) {
      // The parentheses are needed because indexing binds tighter than the member pointer
      // operator. Only slot 1 is compared, the one that was built.
      EXPECT_EQ((f.s.stats.*totals[i])[1], (full.*totals[i])[1]) << where << ", total " << i;
    }
  }
}

TEST(CompactPlayerStats, ContinuationLinesAfterTheCategoryBreaks) {
  ListFixture f(17);
  for (int p = 1; p <= 17; ++p) {
    f.Line(p).RushAttempts = 1;
    // Yards fall from 99 to 83 as the place rises, so the order by yards is also P1 to P17 and the
    // expected lines can be read off directly.
    f.Line(p).RushYards = static_cast<Integer>(100 - p);
  }
  for (int p = 1; p <= 8; ++p) f.Line(p).Sacks = 1;
  f.Line(1).PassAttempts = 10;
  f.Line(1).PassCompletions = 4;
  f.Line(1).PassYards = 50;
  f.Line(1).InterceptionsThrown = 2;
  const std::vector<std::string> lines = f.Compact();
  const std::vector<std::string> rushing = Section(lines, "Rushing");
  ASSERT_EQ(rushing.size(), 5u);  // four lines for the team, one for the empty slot 2
  // The seventeen rushers break into lines of five, six, five and one: P1 to P5, P6 to P11, P12 to
  // P16, then P17. Only the first line carries the abbreviation; the others are indented by four
  // blanks.
  EXPECT_EQ(rushing[0], "ABC P1 1-99  P2 1-98  P3 1-97  P4 1-96  P5 1-95  ");
  EXPECT_EQ(rushing[1].substr(0, 12), "    P6 1-94 ");
  EXPECT_EQ(rushing[2].substr(0, 13), "    P12 1-88 ");
  EXPECT_EQ(rushing[3], "    P17 1-83  ");
  EXPECT_EQ(rushing[4], "    ");  // slot 2 holds nobody: its abbreviation is blank
  const std::vector<std::string> sacks = Section(lines, "Sacks   ");
  // Sacks break after seven entries, not five, so the eighth sacker opens the continuation line.
  EXPECT_EQ(sacks[0], "ABC P1 1  P2 1  P3 1  P4 1  P5 1  P6 1  P7 1  ");
  EXPECT_EQ(sacks[1], "    P8 1  ");
  EXPECT_EQ(Section(lines, "Passing")[0], "ABC P1 10-4-50 2 Int  ");
}

TEST(ExpandedPlayerStats, RushingAndReceivingShareRows) {
  ListFixture f(5);
  for (int p = 1; p <= 3; ++p) {
    f.Line(p).RushAttempts = 2;
    f.Line(p).RushYards = static_cast<Integer>(10 * (4 - p));
  }
  for (int p = 1; p <= 5; ++p) {
    f.Line(p).Receptions = 1;
    // Yards rise with the place, yet P4 is expected in the fourth row. Receivers with one
    // reception each thus stay in place order and are not ranked by yards.
    f.Line(p).ReceivingYards = static_cast<Integer>(10 + p);
  }
  // Agrees with the lines above, 3 players with 2 carries each. Where the kind keeps running
  // counters, the totals row shows this figure and not a sum of the lines.
  f.s.stats.RushAttemptsBySlot[1] = 6;
  const std::vector<std::string> rows = Section(f.Expanded(), "Rushing");
  // Three rushers and their totals fill rows 1 to 4 on the left, five receivers and their totals
  // fill rows 1 to 6 on the right, so the longer side sets the count.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[3].substr(0, 14), std::string(13, ' ') + "6");  // the rushing totals...
  EXPECT_EQ(rows[3].substr(39, 2), "P4");              // ... share row 4 with the fourth receiver
  EXPECT_EQ(rows[4].substr(0, 41), std::string(39, ' ') + "P5");
  EXPECT_EQ(rows[5].substr(0, 50), std::string(50, ' '));  // the receiving totals alone
  EXPECT_EQ(rows[5].substr(50, 4), "   5");
}

TEST(ExpandedPlayerStats, TotalsRowsGiveWayToHugeCounts) {
  ListFixture f(1, StatKind::Season);
  // The season totals come from the team record, so they can reach 1000 while the player's own 500
  // and 300 stay small enough for his rows to print.
  f.s.teamSlots.SlotTeams[1].PassAttempts = 1000;
  f.s.teamSlots.SlotTeams[1].RushAttempts = 1000;
  f.Line(1).PassAttempts = 500;
  f.Line(1).RushAttempts = 300;
  const std::vector<std::string> lines = f.Expanded();
  const std::vector<std::string> passing = Section(lines, "Passing");
  EXPECT_EQ(passing.size(), 1u);  // the player; the totals row is the empty line
  const std::vector<std::string> rushing = Section(lines, "Rushing");
  ASSERT_EQ(rushing.size(), 2u);
  EXPECT_EQ(rushing[0].substr(0, 14), "P1         300");
  EXPECT_EQ(rushing[0].substr(50), "      0    0  0.0  0  0  0  0");  // no receiver: only the totals
  // Eleven blanks are not an empty line, so Section keeps this row, whereas the passing totals
  // leave a truly empty line that ends their section.
  EXPECT_EQ(rushing[1], std::string(11, ' '));  // the rushing totals become a line break
}

TEST(ExpandedPlayerStats, AGameLineOfTwentyFiveKicksIsNotBelieved) {
  ListFixture f(1, StatKind::Game);
  f.Line(1).FieldGoalAttempts = 25;
  EXPECT_TRUE(Section(f.Expanded(), "Kicking").empty());
  f.s.teamSlots.ReportStatKind = StatKind::Season;
  // Set again because the season line is a different record from the game line filled above.
  f.Line(1).FieldGoalAttempts = 25;
  EXPECT_EQ(Section(f.Expanded(), "Kicking").size(), 1u);
}

TEST(ExpandedPlayerStats, DefensiveGridsRunDownTheirColumns) {
  ListFixture f(7);
  for (int p = 1; p <= 7; ++p) {
    f.Line(p).Hurries = 1;
    f.Line(p).Fumbles = 1;
  }
  const std::vector<std::string> lines = f.Expanded();
  const std::vector<std::string> fumbles = Section(lines, "Fumbles");
  ASSERT_EQ(fumbles.size(), 2u);
  // Names at columns 1, 15, 30, 45; figures ending at columns 11, 26, 41, 56.
  EXPECT_EQ(fumbles[0], "P1        1   P3         1   P5         1   P7         1");
  EXPECT_EQ(fumbles[1], "P2        1   P4         1   P6         1");
  const std::vector<std::string> defence = Section(lines, "Sacks        Hurries");
  ASSERT_EQ(defence.size(), 7u);
  for (const std::string& row : defence) {
    // Nobody has a sack, so the left part is blank padding that keeps the hurriers under their own
    // heading. They run one to a row, seven rows in all.
    EXPECT_EQ(row.substr(0, 13), std::string(13, ' '));
    EXPECT_EQ(row.size(), 24u);
  }
  // Hurriers without tackles are listed with blank cells: two empty grid rows.
  const auto tackles = std::find(lines.begin(), lines.end(), "Tackles");
  // Section cannot be used here, as it would stop at the first empty grid row. The assertion ends
  // the test before the iterator arithmetic below could start from the end of the lines.
  ASSERT_NE(tackles, lines.end());
  EXPECT_EQ(std::vector<std::string>(tackles + 1, tackles + 5), (std::vector<std::string>{"", "", "", "Ints      No Yds  Ave  Lg TD"}));
}

TEST(ExpandedPlayerStats, ATeamReportHasNoLeadingEmptyLineAndANicknameDifferentFromTheCity) {
  ListFixture f(1, StatKind::Season);
  f.s.teamSlots.SlotTeams[1].Nickname = "Ants";
  std::vector<std::string> lines = f.Expanded(PlayerStatsPlace::TeamReport);
  EXPECT_EQ(lines[0], "1990 Anytown Ants");
  f.s.teamSlots.SlotTeams[1].Nickname = "Anytown";
  lines = f.Expanded(PlayerStatsPlace::BoxScore);
  EXPECT_EQ(lines[0], "");
  // With nickname and city alike the name is printed once, but the blank after the city remains.
  // The box score form also puts an empty line before the heading, moving it to index 1.
  EXPECT_EQ(lines[1], "1990 Anytown ");
}

}  // namespace
}  // namespace tolvane
