// The roster screen's engine: the position tabs (who is listed, in what order, with which
// availability and repairs), the line-up page (placements with their checks, the
// quarterback of "Basic 1", numbered jobs, autofill, erase, the lead blocker), the depth
// chart placement, the injury and salary reports, and team passwords kept as hashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/coach/depth_chart.hpp"
#include "core/data/files.hpp"
#include "core/data/lineups.hpp"
#include "core/data/team_password.hpp"
#include "core/data/team_records.hpp"
#include "core/teams/roster.hpp"
#include "core/teams/roster_lineups.hpp"
#include "core/teams/roster_reports.hpp"
#include "support/sample_roster.hpp"

using namespace tolvane;
using test::SamplePlayer;

namespace {

// A team in slot 1 of a game of its own: team number 1, "Riverton", the players in order.
struct Roster {
  // The declaration order matters: ts below is a reference into this heap object, and members are
  // initialised in the order they are declared, so the game has to exist first.
  std::unique_ptr<Game> game = std::make_unique<Game>();
  SlotState& ts = game->teamSlots;
  RulesState rules;
  Random rng{7};

  // Fills slot 1 the way the engine reads it: each player goes in at a number counted from 1, and
  // the count is stored once they are all in. Player p in a test is therefore the p-th entry of
  // the list passed here.
  explicit Roster(const std::vector<PlayerEntry>& players) {
    ts.SlotTeamNumbers[1] = 1;
    ts.SlotTeams[1].City = "Riverton";
    int p = 0;
    // Each entry is taken by value because its TeamNumber is overwritten; the caller's list stays
    // as it was.
    for (PlayerEntry e : players) {
      e.Player.TeamNumber = 1;
      test::PutPlayer(ts, 1, ++p, e);
    }
    ts.PlayerCounts[1] = static_cast<Byte>(p);
  }
  // Hands out the stored record itself, so a test that assigns through it changes what the engine
  // sees on its next call.
  PlayerRecord& Player(int p) { return ts.Players(1, p); }
  // Short names of a tab in row order. This is not a pure read: ListRosterTab also repairs blank
  // names in the slot, and one test below relies on that.
  std::vector<std::string> Names(RosterTab tab) {
    std::vector<std::string> names;
    for (const RosterRow& row : ListRosterTab(ts, 1, tab).rows) names.push_back(row.cells[kRosterNameColumn]);
    return names;
  }
};

// Twenty players a line-up can be made of: the sample team's first twenty.
std::vector<PlayerEntry> Players(std::size_t n) {
  std::vector<PlayerEntry> roster = test::SampleRoster(1);
  // Cuts the sample down to its first n. An n above the sample's size would not fail but add
  // default entries at the end.
  roster.resize(n);
  return roster;
}

TEST(RosterTabs, SkillListsRunnersByCarriesThenReceiversAndTightEnds) {
  Roster r({SamplePlayer("Hb,A", 1, 25).Offense("HB").Receiving(40, 300, 1, 20),
            SamplePlayer("Te,B", 2, 25).Offense("TE").Receiving(50, 400, 1, 20),
            SamplePlayer("Rb,Few", 3, 25).Offense("RB").Rushing(100, 400, 1, 20),
            SamplePlayer("Tewr,C", 4, 25).Offense("TE-WR").Receiving(30, 300, 1, 20),
            SamplePlayer("Wr,D", 5, 25).Offense("WR").Receiving(20, 300, 1, 20),
            SamplePlayer("Rbwr,E", 6, 25).Offense("RB-WR").Rushing(300, 900, 1, 20),
            SamplePlayer("Rb,Many", 7, 25).Offense("RB").Rushing(200, 800, 1, 20),
            SamplePlayer("Qb,F", 8, 25).Offense("QB").Passing(300, 200, 2000, 10, 5, 10, 40),
            SamplePlayer("Lb,G", 9, 25).Defense("LB")});
  // The position decides before the carries do: the RB-WR has 300 carries and still follows both
  // RBs with 200 and 100. The quarterback and the linebacker are left out altogether.
  EXPECT_EQ(r.Names(RosterTab::Skill), (std::vector<std::string>{"Rb", "Rb", "Rbwr", "Wr", "Tewr", "Te", "Hb"}));
  const RosterTable skill = ListRosterTab(r.ts, 1, RosterTab::Skill);
  // Both RBs have the short name "Rb", so the list of names cannot show their order; the player
  // numbers can.
  EXPECT_EQ(skill.rows[0].player, 7);  // 200 carries before 100
  EXPECT_EQ(skill.rows[1].player, 3);
  EXPECT_EQ(skill.headers.size(), 22u);
  EXPECT_EQ(skill.rows[0].cells[7], "4.0");  // " Ave" of 800 yards in 200 carries
  // "Alpha" lists everyone by name; the other tabs only their group.
  EXPECT_EQ(r.Names(RosterTab::Alpha), (std::vector<std::string>{"Hb", "Lb", "Qb", "Rb", "Rb", "Rbwr", "Te", "Tewr", "Wr"}));
  EXPECT_EQ(r.Names(RosterTab::Quarterbacks), std::vector<std::string>{"Qb"});
  EXPECT_EQ(r.Names(RosterTab::Linebackers), std::vector<std::string>{"Lb"});
  // A released player is on no tab.
  r.Player(9).TeamNumber = 255;
  // His entry and the player count of 9 are still there. The changed TeamNumber alone takes him
  // off the list.
  EXPECT_TRUE(r.Names(RosterTab::Linebackers).empty());
}

TEST(RosterTabs, AvailabilityShowsInjuryOverInactivityOverOut) {
  struct Case {
    int injury, status, out;
    const char* text;
  };
  // The rows add one cause at a time: the out flag alone, then status 99 on top of it, then 3
  // injury games on top of both. The last row shows that the injury text does not depend on the
  // other two.
  const Case cases[] = {{0, 0, 0, ""}, {0, 0, 1, "Out"}, {0, 99, 1, "N/A"}, {3, 99, 1, "In-3"}, {3, 0, 0, "In-3"}};
  for (const Case& c : cases) {
    // A fresh record for each case, so that no injury or status is carried over from the row
    // before.
    PlayerRecord p;
    p.InjuryGames = static_cast<Byte>(c.injury);
    p.Status = static_cast<Byte>(c.status);
    EXPECT_EQ(AvailabilityText(p, c.out), c.text) << c.injury << " " << c.status << " " << c.out;
  }
}

TEST(RosterTabs, RepairsAndTheReturnsTab) {
  Roster r({SamplePlayer("Blank,Name", 1, 25).Offense("WR").Receiving(10, 100, 0, 20),
            SamplePlayer("Nopos,Guy", 2, 25),
            SamplePlayer("Faircatch,Al", 3, 25).Special("PR").PuntReturns(0, 0, 3, 0)});
  // Blanked after the fixture has stored the player, so the repair has to come from the listing
  // and not from the way he was put in.
  r.Player(1).ShortName = "   ";
  // A blank short name is shown and stored as "Noname".
  EXPECT_EQ(r.Names(RosterTab::Skill), std::vector<std::string>{"Noname"});
  // The listing above wrote the repair back to both places that hold the name, the player record
  // and PlayerLastNames. A repair of the row alone would fail here.
  EXPECT_EQ(r.Player(1).ShortName, "Noname");
  EXPECT_EQ(r.ts.PlayerLastNames(1, 1), "Noname");
  // Three blank positions: a kick returner.
  const RosterTable returns = ListRosterTab(r.ts, 1, RosterTab::Returns);
  // Players 2 and 3 are listed; the WR is not.
  ASSERT_EQ(returns.rows.size(), 2u);
  EXPECT_EQ(returns.rows[0].player, 2);
  EXPECT_EQ(returns.rows[0].cells[kRosterPositionColumn], "KR");
  // Three fair catches and no return fill the punt-return group, its average 0.
  const RosterRow& fair = returns.rows[1];
  // The group is filled as soon as one of its figures is not zero. Here the returns are 0 and the
  // fair catches 3, and the average has to come out as "0.0" although there are no returns to
  // divide by.
  EXPECT_EQ(fair.cells[10], "0");
  EXPECT_EQ(fair.cells[11], "3");
  EXPECT_EQ(fair.cells[14], "0.0");
  EXPECT_EQ(fair.cells[5], "");  // no kick returns: that group stays empty
}

TEST(RosterTabs, WidthsScaleWithTheWindowAndTheCountAndCaption) {
  Roster r(Players(3));
  const RosterTable qb = ListRosterTab(r.ts, 1, RosterTab::Quarterbacks);
  const std::vector<int> base = RosterBaseColumnWidths(qb);
  EXPECT_EQ(base[kRosterNameColumn], 985);
  EXPECT_EQ(base[17], 525);  // "Rate"
  EXPECT_EQ(base[5], 380);   // "Att"
  const std::vector<int> wide = RosterColumnWidths(qb, 24000);
  // At a width of 24000 the name column is twice its base: 2 * 985 = 1970.
  EXPECT_EQ(wide[kRosterNameColumn], 1970);
  r.Player(1).Salary = 40000;  // outside 0..32000: set to 0 when counted
  r.Player(2).Salary = 450;
  r.Player(3).Salary = 12500;
  // Counting also repairs, so it has to run before the salary of player 1 is looked at.
  const RosterCount count = CountRoster(r.ts, 1);
  EXPECT_EQ(r.Player(1).Salary, 0);
  EXPECT_EQ(PlayerCountText(count), "3 players");
  // Salaries are kept in thousands: 0 + 450 + 12500 = 12950, shown as $12,950,000. The 40000 of
  // player 1 must not get into the sum.
  EXPECT_EQ(PayrollText(count, true), "$12,950,000");
  EXPECT_EQ(PayrollText(count, false), "");
  TeamRecord team;
  team.BaseYear = 2004;
  team.City = "Riverton";
  team.Nickname = "Rams";
  EXPECT_EQ(RosterCaption(team), " 2004 Riverton Rams Roster");
  team.Nickname = "Riverton";
  // A nickname equal to the city is not repeated, and the word "Roster" goes with it.
  EXPECT_EQ(RosterCaption(team), " 2004 Riverton");
}

// ---- line-ups --------------------------------------------------------------------------------

struct LineupRoster : Roster {
  // Twenty is also the smallest count that the autofill test below sees accepted; with 19 it is
  // refused.
  LineupRoster() : Roster(Players(20)) {}
  // Drops the message and keeps the verdict; tests that need the wording call CheckPlacement
  // themselves.
  PlacementVerdict Check(PlatoonSide side, int platoon, int place, int player) {
    return CheckPlacement(*game, 1, side, platoon, place, player).verdict;
  }
};

// Two tables describe one line-up and have to agree: OffenseLineups(platoon, place, slot) gives
// the player, OffenseLineupSlots(platoon, slot, player) gives his place, with 0 for none. A
// placement that updates one without the other would leave a player listed in a place he no longer
// has, so the checks look at both sides.
TEST(RosterLineups, PlacementsKeepPlacesAndMapsConsistent) {
  LineupRoster r;
  SlotState& ts = r.ts;
  // 1 Hollis and 2 Pruett are quarterbacks; 3 Banner, 4 Okafor, 5 Tillman backs.
  PlacePlayer(*r.game, 1, PlatoonSide::Offense, 4, 6, 2);  // "Pass 1" only
  EXPECT_EQ(ts.OffenseLineups(4, 6, 1), 2);
  for (int f : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(ts.OffenseLineupSlots(f, 1, 2), 0) << f;
  PlacePlayer(*r.game, 1, PlatoonSide::Offense, 1, 6, 1);  // "Basic 1": every platoon
  for (int f = 1; f <= kLineups; ++f) {
    EXPECT_EQ(ts.OffenseLineups(f, 6, 1), 1) << f;
    EXPECT_EQ(ts.OffenseLineupSlots(f, 1, 1), 6) << f;
  }
  // Player 2 held place 6 of platoon 4 until the quarterback of platoon 1 was copied there. His
  // own entry has to be cleared too, not just the place overwritten.
  EXPECT_EQ(ts.OffenseLineupSlots(4, 1, 2), 0);
  // From place 2 to place 4: place 2 empties, the holder of place 4 leaves the platoon.
  PlacePlayer(*r.game, 1, PlatoonSide::Offense, 1, 2, 3);
  PlacePlayer(*r.game, 1, PlatoonSide::Offense, 1, 4, 4);
  // Before this call place 2 holds player 3 and place 4 holds player 4. Afterwards place 2 is 0,
  // place 4 holds 3, and player 4 has no place.
  PlacePlayer(*r.game, 1, PlatoonSide::Offense, 1, 4, 3);
  EXPECT_EQ(ts.OffenseLineups(1, 2, 1), 0);
  EXPECT_EQ(ts.OffenseLineups(1, 4, 1), 3);
  EXPECT_EQ(ts.OffenseLineupSlots(1, 1, 4), 0);
  // A kick returner put in KR2 leaves KR1; the holder of KR2 loses his mark.
  PlacePlayer(*r.game, 1, PlatoonSide::Special, 1, 5, 4);
  PlacePlayer(*r.game, 1, PlatoonSide::Special, 1, 6, 5);
  PlacePlayer(*r.game, 1, PlatoonSide::Special, 1, 6, 4);
  // KickReturners takes the returner number first and the slot second. KickReturnerSlot on the
  // player is the same fact seen from his side, so all four values have to change in one move.
  EXPECT_EQ(ts.KickReturners(1, 1), 0);
  EXPECT_EQ(ts.KickReturners(2, 1), 4);
  EXPECT_EQ(r.Player(4).KickReturnerSlot, 2);
  EXPECT_EQ(r.Player(5).KickReturnerSlot, 0);
  // A single job moves its mark; one player may hold several jobs.
  PlacePlayer(*r.game, 1, PlatoonSide::Special, 1, 9, 1);  // holder
  PlacePlayer(*r.game, 1, PlatoonSide::Special, 1, 9, 2);
  PlacePlayer(*r.game, 1, PlatoonSide::Special, 1, 8, 2);  // long snapper
  EXPECT_EQ(r.Player(1).IsHolder, 0);
  EXPECT_EQ(r.Player(2).IsHolder, 1);
  // The job table names the player and IsHolder marks him; both now point to player 2, who keeps
  // the holder's job when he becomes long snapper as well.
  EXPECT_EQ(ts.Holders[1], 2);
  EXPECT_EQ(ts.LongSnappers[1], 2);
}

TEST(RosterLineups, ChecksBeforeAPlacement) {
  LineupRoster r;
  struct Case {
    const char* what;
    PlatoonSide side;
    int place, player;
    PlacementVerdict verdict;
  };
  // He stays injured through the whole table and the message check after it, and is cleared again
  // before the other causes are tried.
  r.Player(6).InjuryGames = 2;  // Vance, RB-WR
  const Case cases[] = {
      {"quarterback at quarterback", PlatoonSide::Offense, 6, 1, PlacementVerdict::Fits},
      {"quarterback at a back's place", PlatoonSide::Offense, 1, 1, PlacementVerdict::OutOfPosition},
      {"tackle at left tackle", PlatoonSide::Offense, 7, 15, PlacementVerdict::Fits},
      {"tackle at centre", PlatoonSide::Offense, 9, 15, PlacementVerdict::OutOfPosition},
      {"injured back", PlatoonSide::Offense, 1, 6, PlacementVerdict::NotAvailable},
      {"nobody highlighted", PlatoonSide::Offense, 1, 0, PlacementVerdict::NoPlayer},
      {"centre at long snapper (specialist)", PlatoonSide::Special, 8, 19, PlacementVerdict::Fits},
      {"quarterback at kicker", PlatoonSide::Special, 1, 1, PlacementVerdict::OutOfPosition},
      {"kick returner at KR3", PlatoonSide::Special, 7, 4, PlacementVerdict::Fits},
  };
  for (const Case& c : cases) EXPECT_EQ(r.Check(c.side, 1, c.place, c.player), c.verdict) << c.what;
  // A player who is not available gets a plain statement, one out of position a question that can
  // be answered with yes. The name in both is the short name.
  EXPECT_EQ(CheckPlacement(*r.game, 1, PlatoonSide::Offense, 1, 1, 6).text, "Vance is not available.");
  EXPECT_EQ(CheckPlacement(*r.game, 1, PlatoonSide::Offense, 1, 1, 1).text, "Use Hollis out of position?");
  // Out of the game or inactive is not available either; neither is asked about.
  r.Player(6).InjuryGames = 0;
  // The injury is back to 0, so the out flag alone must give the verdict. It is then cleared in
  // turn before status 99 is tried.
  r.ts.OutOfGameFlags(1, 6) = 1;
  EXPECT_EQ(r.Check(PlatoonSide::Offense, 1, 1, 6), PlacementVerdict::NotAvailable);
  r.ts.OutOfGameFlags(1, 6) = 0;
  r.Player(6).Status = 99;
  EXPECT_EQ(r.Check(PlatoonSide::Offense, 1, 1, 6), PlacementVerdict::NotAvailable);
  // The network and hurry-up guards say nothing.
  r.game->switches.HurryUpActive = true;
  // The same quarterback at the same place was Fits in the table above, so this guard outranks the
  // result of the position check.
  EXPECT_EQ(r.Check(PlatoonSide::Offense, 1, 6, 1), PlacementVerdict::Ignored);
  r.game->switches.HurryUpActive = false;
  r.game->switches.InternetClient = true;
  // On a client only the team in its own slot can be edited: with slot 2 the placement in slot 1
  // is ignored, with slot 1 it goes through again.
  r.game->switches.ClientSlot = 2;
  EXPECT_EQ(r.Check(PlatoonSide::Offense, 1, 6, 1), PlacementVerdict::Ignored);
  EXPECT_FALSE(LineupEditAllowed(*r.game, 1, false));
  r.game->switches.ClientSlot = 1;
  EXPECT_EQ(r.Check(PlatoonSide::Offense, 1, 6, 1), PlacementVerdict::Fits);
}

TEST(RosterLineups, AutofillNeedsTwentyEntriesAndEraseKeepsMarksInAGame) {
  LineupRoster r;
  SlotState& ts = r.ts;
  r.ts.PlayerCounts[1] = 19;
  EXPECT_EQ(AutofillLineups(*r.game, r.rules, r.rng, 1), std::optional<std::string>(kAutofillRefusal));
  // A refusal leaves the line-up as it was; the quarterback's place is still empty.
  EXPECT_EQ(ts.OffenseLineups(1, 6, 1), 0);
  ts.PlayerCounts[1] = 20;
  r.Player(20).TeamNumber = 0;  // an erased entry still counts
  EXPECT_EQ(AutofillLineups(*r.game, r.rules, r.rng, 1), std::nullopt);
  EXPECT_NE(ts.OffenseLineups(1, 6, 1), 0);
  // Set after the autofill, so that it is known which player carries the punter's mark.
  PlacePlayer(*r.game, 1, PlatoonSide::Special, 1, 3, 4);  // a punter's mark
  r.game->switches.GameInProgress = true;
  EraseLineups(*r.game, 1);
  for (int f = 1; f <= kLineups; ++f)
    for (int place = 1; place <= kLineupPlaces; ++place) {
      EXPECT_EQ(ts.OffenseLineups(f, place, 1), 0);
      EXPECT_EQ(ts.DefenseLineups(f, place, 1), 0);
    }
  EXPECT_EQ(ts.Punters[1], 0);
  EXPECT_EQ(r.Player(4).IsPunter, 1);  // the mark stays during a game
  r.game->switches.GameInProgress = false;
  // Punters[1] is already 0 from the first erase, so this second one cannot find the punter
  // through it. It has to clear the marks on the player records themselves.
  EraseLineups(*r.game, 1);
  EXPECT_EQ(r.Player(4).IsPunter, 0);
}

TEST(RosterLineups, ListEntriesShowRolesAndTheLeadBlocker) {
  LineupRoster r;
  // 3 Banner (290 carries) and 5 Tillman (35 carries) in places 1 and 2.
  PlacePlayer(*r.game, 1, PlatoonSide::Offense, 1, 1, 3);
  PlacePlayer(*r.game, 1, PlatoonSide::Offense, 1, 2, 5);
  PlacePlayer(*r.game, 1, PlatoonSide::Offense, 1, 3, 7);
  struct Case {
    int block3, block5;
    const char* first;
    const char* second;
  };
  // The better run blocker of the two becomes FB: with 4 against 2 that is Banner, in spite of his
  // 290 carries. At 2 against 2 the one with fewer carries, Tillman with 35, blocks. At 1 against
  // 1 nobody is good enough and both stay RB.
  const Case cases[] = {{2, 2, " RB Banner", " FB Tillman"}, {1, 1, " RB Banner", " RB Tillman"}, {4, 2, " FB Banner", " RB Tillman"}};
  for (const Case& c : cases) {
    r.Player(3).RunBlock = static_cast<Byte>(c.block3);
    r.Player(5).RunBlock = static_cast<Byte>(c.block5);
    const std::vector<std::string> list = LineupListEntries(*r.game, 1, PlatoonSide::Offense, 1);
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list[0], c.first) << c.block3 << " " << c.block5;
    EXPECT_EQ(list[1], c.second);
  }
  const std::vector<std::string> list = LineupListEntries(*r.game, 1, PlatoonSide::Offense, 1);
  EXPECT_EQ(list[2], " WR Carrow");
  // The list counts from 0 and the places from 1, so this is place 4. Empty places keep an entry
  // with their label, which holds the list at 11.
  EXPECT_EQ(list[3], " 4- ");
  EXPECT_EQ(list[5], " QB ");
  // The counts add up to 2 + 2 + 1 = 5 although only three players have been placed, two of them
  // backs.
  EXPECT_EQ(r.game->flow.RunningBackCount, 2);
  EXPECT_EQ(r.game->flow.WideReceiverCount, 2);
  EXPECT_EQ(r.game->flow.TightEndCount, 1);
  EXPECT_EQ(LineupListEntries(*r.game, 1, PlatoonSide::Defense, 4)[3], " DT/LB ");
  EXPECT_EQ(LineupListEntries(*r.game, 1, PlatoonSide::Special, 1)[4], " KR1 ");
  const PlatoonStrengths s = RatePlatoonStrengths(*r.game, r.rules, r.rng, 1, 1, 1);
  // rfind with start position 0 can match at the very beginning only, so this asks for the prefix
  // "Run:".
  EXPECT_EQ(s.offense.rfind("Run:", 0), 0u);
  EXPECT_NE(s.defense.find("  Rush:"), std::string::npos);
  EXPECT_EQ(r.ts.OffenseLineups(1, 6, 1), 0);  // rating fills nothing
}

TEST(RosterDepth, RowOneGivesRankTenAndTakesItFromItsHolder) {
  LineupRoster r;
  PlaceOnDepthChart(r.ts, 1, DepthChart::WideReceiver, 1, 7);
  PlaceOnDepthChart(r.ts, 1, DepthChart::WideReceiver, 1, 8);
  // Player 7 held rank 10 after the first call. The second call gives it to player 8 and sets
  // player 7 back to 0, so two players never share row one here.
  EXPECT_EQ(r.ts.DepthRanks(1, 8).WideReceiverRank, 10);
  EXPECT_EQ(r.ts.DepthRanks(1, 7).WideReceiverRank, 0);
  EXPECT_FALSE(FitsDepthChart(DepthChart::Quarterback, "TE"));
}

// ---- reports -----------------------------------------------------------------------------------

TEST(RosterReports, SalariesInThreeColumnsAndTheInjuryList) {
  LineupRoster r;
  // Lowering the count is enough to hide entries 12 to 20; their records stay in the slot.
  r.ts.PlayerCounts[1] = 11;
  // Gives distinct salaries, so the order is certain: 12500 for player 11, then 10000 down to 2000
  // for players 10 to 2, and 450 for player 1.
  for (int p = 1; p <= 11; ++p) r.Player(p).Salary = 1000 * p;
  r.Player(11).Salary = 12500;
  r.Player(1).Salary = 450;
  const std::vector<std::string> lines = SalaryReportLines(r.ts, 1);
  // Title, empty line, 4 rows, empty line, total.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Riverton Salary Report");
  EXPECT_EQ(lines[2].substr(0, 7), " Mabry ");  // 12500, the highest, first
  EXPECT_EQ(lines[2].substr(17, 10), "12,500,000");
  // Each comparison adds 1 when the line reaches into the next column. The columns are filled
  // downwards, so 11 entries in 4 rows give 4, 4 and 3, and the last row has two.
  auto entries = [](const std::string& line) { return 1 + (line.size() > 31) + (line.size() > 63); };
  EXPECT_EQ(entries(lines[2]), 3);
  EXPECT_EQ(entries(lines[5]), 2);  // the fourth row: entries 4 and 8
  // The eleventh, paid least, ends the third row's third column.
  EXPECT_EQ(lines[4].substr(62, 7), " Hollis");
  EXPECT_EQ(lines[4].substr(77), "   450,000");
  // The amount is padded on the left to ten characters, so that "450,000" gets three spaces and
  // "12,500,000" none.
  EXPECT_EQ(SalaryAmountText(450), "   450,000");
  EXPECT_EQ(SalaryAmountText(12500), "12,500,000");
  EXPECT_EQ(lines[7].substr(0, 15), " Total Payroll:");

  EXPECT_EQ(InjuryReportLines(r.ts, 1), (std::vector<std::string>{"Riverton Injury Report", "", "No injured players"}));
  r.Player(2).InjuryGames = 3;
  const std::vector<std::string> injuries = InjuryReportLines(r.ts, 1);
  ASSERT_EQ(injuries.size(), 3u);
  // The full name has 11 characters and is filled up to 21, where the number of games begins.
  EXPECT_EQ(injuries[2], std::string("Pruett,Dale") + std::string(10, ' ') + " 3 game(s)");
  EXPECT_EQ(injuries[2].substr(21, 2), " 3");
}

TEST(RosterReports, OnePlayerEndsHisLineAndAddsAnEmptyOne) {
  Roster r(Players(1));
  r.Player(1).Salary = 900;
  const std::vector<std::string> lines = SalaryReportLines(r.ts, 1);
  // Title, empty line, the one row, two empty lines and the total: one empty line more than the
  // report of eleven players has after its rows.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], " Hollis" + std::string(10, ' ') + "   900,000");
  EXPECT_EQ(lines[3], "");
}

// ---- passwords -------------------------------------------------------------------------------------

TEST(TeamPasswords, KeptAsAHashAndCheckedTrimmed) {
  CoachProgramRecord program;
  SetTeamPassword(program, "  Secret7  ");
  EXPECT_EQ(program.PasswordSet, 1);
  // The old clear field must end up empty, as PasswordSet and the hash now carry the information.
  EXPECT_EQ(program.Password, "");
  EXPECT_FALSE(program.PasswordHash.text.empty());
  EXPECT_EQ(program.PasswordHash.text.find("Secret7"), std::string::npos);
  for (const char* typed : {"Secret7", "  Secret7", "Secret7   "}) EXPECT_TRUE(TeamPasswordMatches(program, typed)) << typed;
  for (const char* typed : {"secret7", "Secret", ""}) EXPECT_FALSE(TeamPasswordMatches(program, typed)) << typed;
  // The record as written holds the hash in its tail and no clear text anywhere.
  const Bytes bytes = EncodeRecord(program, kCoachesRecordLength);
  // The whole record is turned into one string so that the search covers each field, whatever its
  // offset.
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.find("Secret7"), std::string::npos);
  // The hash has to survive writing and reading unchanged, or the password would no longer match
  // after a reload.
  EXPECT_EQ(DecodeRecord<CoachProgramRecord>(bytes), program);
  ClearTeamPassword(program);
  EXPECT_EQ(program.PasswordSet, 0);
  EXPECT_TRUE(program.PasswordHash.text.empty());
}

TEST(TeamPasswords, AClearPasswordOfAnOlderFileStaysValidAndIsHashedOnce) {
  CoachProgramRecord program;
  // Set directly and not through SetTeamPassword, because that would store a hash at once.
  program.Password = "Oldpass";
  program.PasswordSet = 1;
  EXPECT_TRUE(TeamPasswordMatches(program, " Oldpass "));
  EXPECT_FALSE(TeamPasswordMatches(program, "oldpass"));
  // The result says whether something was converted: true now, false on the second call, when the
  // clear field is empty. Matching has to work the same before and after.
  EXPECT_TRUE(HashClearPassword(program));
  EXPECT_EQ(program.Password, "");
  EXPECT_TRUE(TeamPasswordMatches(program, "Oldpass"));
  EXPECT_FALSE(HashClearPassword(program));
  // An empty tail stays zero bytes, as every save wrote it before.
  CoachProgramRecord none;
  const Bytes bytes = EncodeRecord(none, kCoachesRecordLength);
  EXPECT_TRUE(std::all_of(bytes.begin() + 1353, bytes.end(), [](Byte b) { return b == 0; }));
}

}  // namespace
