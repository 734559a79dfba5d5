// Around the call: personnel count, the penalty flag line, option keys, blitzers, the
// man-coverage pairing, and what a play leaves in the play log and tendency counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "core/game/coverage_orders.hpp"
#include "core/game/personnel.hpp"
#include "core/game/play_log_texts.hpp"
#include "core/game/play_options.hpp"
#include "support/game_doubles.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

struct CallsTest : ::testing::Test {
  std::unique_ptr<ProgramState> state = test::TwoTeamState();
  test::StandInRoutines routines;
  Calls& c = state->calls;
  CallsTest() {
    state->playRoutines = &routines;
    state->switches.GameInProgress = true;
    state->switches.NoDisplayMode = true;
  }
  PlayerRecord& Offence(int player) { return state->teamSlots.Players(1, player); }
  PlayerRecord& Defence(int player) { return state->teamSlots.Players(2, player); }
  // The slots' position codes read again after a test has changed position texts.
  void ReadCodes() {
    for (int slot = 1; slot <= 2; ++slot) ReadPositionCodes(state->teamSlots, slot);
  }
};

// ---- personnel and the flag line ---------------------------------------------------------

TEST_F(CallsTest, PersonnelCountAndLeadBlocker) {
  CountOffensePersonnel(*state);
  EXPECT_EQ(state->flow.RunningBackCount, 2);
  EXPECT_EQ(state->flow.WideReceiverCount, 2);
  EXPECT_EQ(state->flow.TightEndCount, 1);
  EXPECT_EQ(state->flow.LeadBlocker, 0);  // run blocking 0 and 0

  Offence(2).OffensePosition = "HB";
  ReadCodes();
  Offence(1).RunBlock = 3;
  Offence(2).RunBlock = 4;
  CountOffensePersonnel(*state);
  EXPECT_EQ(state->flow.LeadBlocker, 2);
  EXPECT_EQ(state->flow.LeadBlockerSlot, 2);
  EXPECT_EQ(state->flow.Tailback, 1);

  // The first back blocks best: he is both, and no other plain "RB" takes the ball.
  Offence(1).RunBlock = 4;
  Offence(2).RunBlock = 2;
  CountOffensePersonnel(*state);
  EXPECT_EQ(state->flow.LeadBlocker, 1);
  EXPECT_EQ(state->flow.Tailback, 1);

  // A single back has no lead blocker; a blank position at place 5 is a tight end.
  Offence(2).OffensePosition = "WR";
  Offence(5).OffensePosition = "";
  ReadCodes();
  CountOffensePersonnel(*state);
  EXPECT_EQ(state->flow.RunningBackCount, 1);
  EXPECT_EQ(state->flow.LeadBlocker, 0);
  EXPECT_EQ(state->flow.TightEndCount, 1);
}

// The role each position takes at each place: a dual position by its place, a padded
// position as itself, and a position with a leading blank or none known by the place.
TEST_F(CallsTest, PersonnelRoleOfEachPositionByPlace) {
  enum Role { Back, End, Receiver };
  struct Case {
    const char* position;
    int place;
    Role role;
  };
  const Case cases[] = {
      {"RB", 5, Back},        {"TE", 1, End},         {"WR", 1, Receiver},   {"RB   ", 4, Back},
      {"HB", 4, Back},        {"HB", 5, End},         {"TE-WR", 4, Receiver}, {"TE-WR", 5, End},
      {"RB-WR", 2, Back},     {"RB-WR", 3, Receiver}, {"QB-RB", 5, Back},    {"QB-WR", 1, Receiver},
      {"QB", 2, Back},        {"QB", 3, Receiver},    {"", 5, End},          {" RB", 3, Receiver},
      {"rb", 1, Back},        {"T", 5, End},
  };
  const int platoon = state->situation.OffenseLineupNumber;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.position + "' at " + std::to_string(c.place));
    for (int place = 1; place <= 5; ++place) {
      const int player = state->teamSlots.OffenseLineups(platoon, place, 1);
      ASSERT_NE(player, 0);
      Offence(player).OffensePosition = place == c.place ? c.position : "WR";
    }
    ReadCodes();
    CountOffensePersonnel(*state);
    EXPECT_EQ(state->flow.RunningBackCount, c.role == Back ? 1 : 0);
    EXPECT_EQ(state->flow.TightEndCount, c.role == End ? 1 : 0);
    EXPECT_EQ(state->flow.WideReceiverCount, c.role == Receiver ? 5 : 4);
  }
}

TEST_F(CallsTest, FlagLineNearTheEndOfTheNarration) {
  LastPlay& p = state->lastPlay;
  p.FlagOnPlay = true;
  state->narration.PbpLineCount = 12;
  for (int k = 1; k <= 5; ++k) {
    p.PenaltyFlagLine = 0;
    state->rng.ScriptNumber(k, 5);
    SetPenaltyFlagLine(*state, state->rng);
    EXPECT_EQ(p.PenaltyFlagLine, 12 - k);
  }
  state->narration.PbpLineCount = 4;
  p.PenaltyFlagLine = 0;
  state->rng.ScriptNumber(3, 5);
  state->rng.ScriptNumber(3, 3);
  SetPenaltyFlagLine(*state, state->rng);
  EXPECT_EQ(p.PenaltyFlagLine, 4);
  // The name of an earlier penalty does not move this play's flag; this play's forced
  // personal foul and offsetting fouls put it on the last line.
  p.FlaggedPenaltyName = "Defense Roughing The Passer";
  p.PenaltyFlagLine = 2;
  SetPenaltyFlagLine(*state, state->rng);
  EXPECT_EQ(p.PenaltyFlagLine, 2);
  p.NarrationPenalty = ForcedFoul::RoughingThePasser;
  SetPenaltyFlagLine(*state, state->rng);
  EXPECT_EQ(p.PenaltyFlagLine, 4);
  p.NarrationPenalty = ForcedFoul::None;
  p.PenaltyFlagLine = 2;
  p.OffsettingFouls = true;
  SetPenaltyFlagLine(*state, state->rng);
  EXPECT_EQ(p.PenaltyFlagLine, 4);
  p.FlagOnPlay = false;
  SetPenaltyFlagLine(*state, state->rng);
  EXPECT_EQ(p.PenaltyFlagLine, 0);
}

// ---- options, blitzers, coverage ---------------------------------------------------------

TEST_F(CallsTest, OptionKeysToggleAndExcludeEachOther) {
  state->situation.PlayCallMode = PlayPhase::Offense;
  auto key = [&](int k) {
    state->situation.PlayChoice = k;
    ApplyOptionKey(*state, *state->display);
  };
  key(5);
  EXPECT_TRUE(c.RunCounterOption);
  key(2);
  EXPECT_TRUE(c.PlayFakeOption);
  EXPECT_FALSE(c.RunCounterOption);
  key(3);
  key(5);
  EXPECT_FALSE(c.PlayFakeOption);
  EXPECT_TRUE(c.RolloutOption);
  state->situation.SpecialFormation = 1;
  key(4);
  EXPECT_TRUE(c.ShotgunOption);
  EXPECT_EQ(state->situation.SpecialFormation, 0);
  key(10);
  EXPECT_TRUE(c.MaxProtectOption);
  key(0);
  EXPECT_FALSE(c.MaxProtectOption);
  key(7);
  key(8);
  EXPECT_TRUE(c.StayInBoundsOption);
  EXPECT_FALSE(c.HeadOutOfBoundsOption);

  state->situation.PlayCallMode = PlayPhase::Defense;
  key(201);
  EXPECT_EQ(c.DefenseStyle, Aggression::Aggressive);
  key(6);
  EXPECT_EQ(c.CoverageDepth, CoverDepth::Deep);
  key(94);
  EXPECT_EQ(c.LineShading, Shade::Left);
  key(198);
  EXPECT_EQ(c.PassSpread, Spread::In);
  key(199);
  EXPECT_EQ(c.SwapCornersFlags[2], 1);
}

TEST_F(CallsTest, BlitzCandidatesSkipLinemenButKeepTheirNumbers) {
  state->situation.DefenseLineupNumber = 1;
  ListBlitzers(*state);
  EXPECT_EQ(state->flow.FirstBlitzSlot, 5);  // a tackle in place 4
  EXPECT_EQ(state->flow.BlitzCandidates[1], 16);
  EXPECT_EQ(state->flow.BlitzBoxTexts[1], "81 BET16 IL 2");  // cut to 11 before the rush rating
  // A linebacker in place 4: candidates from place 4.
  Defence(15).DefensePosition = "OLB";
  ReadCodes();
  ListBlitzers(*state);
  EXPECT_EQ(state->flow.FirstBlitzSlot, 4);
  // Run 2 starts at place 7; a lineman there takes a number but no box.
  state->situation.DefenseLineupNumber = 7;
  Defence(18).DefensePosition = "DE";
  ReadCodes();
  ListBlitzers(*state);
  EXPECT_EQ(state->flow.FirstBlitzSlot, 7);
  EXPECT_EQ(state->flow.BlitzCandidates[1], 18);
  EXPECT_EQ(state->flow.BlitzBoxTexts[1], "");
  EXPECT_EQ(state->flow.BlitzBoxTexts[2].substr(0, 3), "82 ");
  FindBestBlitzers(*state);
  EXPECT_EQ(c.BestBlitzer, 19);   // pass rush 4
  EXPECT_EQ(c.SecondBlitzer, 18);  // the end keeps his candidate number and his rush
}

TEST_F(CallsTest, ManCoveragePairsBestWithBest) {
  // Receivers by real-life catches: the wide receivers first, then the tight end.
  state->teamSlots.PlayerStats(StatKind::RealLife, 1, 3).Receptions = 50;
  state->teamSlots.PlayerStats(StatKind::RealLife, 1, 4).Receptions = 80;
  state->teamSlots.PlayerStats(StatKind::RealLife, 1, 5).Receptions = 40;
  Defence(19).PassDefense = 5;
  Defence(20).PassDefense = 2;
  state->situation.DefenseLineupNumber = 1;
  AssignPassCoverage(*state);
  EXPECT_EQ(state->flow.WideReceiverCount, 3);  // two WR and the TE
  EXPECT_EQ(state->flow.SortedIndexes[1], 4);
  EXPECT_EQ(state->flow.SortedIndexes[2], 3);
  EXPECT_EQ(state->flow.SortedIndexes[3], 5);
  EXPECT_EQ(c.CoverageAssignments[4], 19);  // best corner on the best receiver
  EXPECT_EQ(c.CoverageAssignments[3], 20);
  EXPECT_EQ(c.CoverageAssignments[6], 0);   // the quarterback has no man
  // With the corners swapped the best receiver gets the other corner.
  c.SwapCornersFlags[2] = 1;
  AssignPassCoverage(*state);
  EXPECT_EQ(c.CoverageAssignments[4], 20);
  EXPECT_EQ(c.CoverageAssignments[3], 19);
  // In the dime (8 defenders for three receivers) the back in place 10 always takes part.
  c.SwapCornersFlags[2] = 0;
  state->situation.DefenseLineupNumber = 4;
  AssignPassCoverage(*state);
  EXPECT_EQ(state->flow.CoverCandidates[2], 21);
  EXPECT_EQ(state->flow.CoverCandidateKeys[2], 400);
  EXPECT_EQ(c.CoverageAssignments[3], 21);
}

TEST_F(CallsTest, CoverageKeepsTheOrderOfEqualKeys) {
  // Equal receivers and equal defenders are paired in the order the exchange sort leaves
  // them in, which is neither their order nor its reverse; games played before rely on it.
  state->situation.DefenseLineupNumber = 1;
  int receivers[7] = {};
  for (int place = 1; place <= 6; ++place) {
    receivers[place] = OffensePlayerAt(*state, place);
    Offence(receivers[place]).OffensePosition = "WR";
    state->teamSlots.PlayerStats(StatKind::RealLife, 1, receivers[place]).Receptions = place == 4 ? 9 : 0;
  }
  int defenders[12] = {};
  for (int place = 1; place <= 11; ++place) {
    defenders[place] = DefensePlayerAt(*state, place);
    Defence(defenders[place]).DefensePosition = "CB";
    Defence(defenders[place]).PassDefense = place == 3 ? 1 : 0;
  }
  ReadCodes();
  AssignPassCoverage(*state);
  std::string receiverOrder, defenderOrder;
  for (int k = 1; k <= 6; ++k)
    receiverOrder += std::to_string(std::find(receivers, receivers + 7, state->flow.SortedIndexes[k]) - receivers) + " ";
  for (int k = 1; k <= 11; ++k)
    defenderOrder += std::to_string(std::find(defenders, defenders + 12, state->flow.CoverCandidates[k]) - defenders) + " ";
  EXPECT_EQ(receiverOrder, "4 2 3 1 5 6 ");  // places
  EXPECT_EQ(defenderOrder, "8 9 3 5 6 7 2 4 10 1 0 ");  // places; 0: nobody (place 11 is not counted)
}

TEST_F(CallsTest, CoverageSortsALineupAgainWhenItsKeysChange) {
  // A line-up whose keys are those of its last sort takes that sort's order again; any
  // change of a key (a position, a catch count, a rating, a player moved to another place,
  // the platoon's bonus places) must sort it anew. Each pairing is compared with one made
  // from scratch, after long runs of the same line-ups and after every kind of change.
  std::mt19937 gen(2024);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
  static const char* const kReceiverPositions[] = {"WR", "TE", "RB", "TE-WR", "RB-WR", "HB", "QB"};
  static const char* const kDefenderPositions[] = {"CB", "DB", "S", "LB", "OLB", "LB-S", "DE"};
  SlotState& t = state->teamSlots;
  Situation& s = state->situation;
  for (int round = 0; round < 600; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    switch (pick(0, 7)) {  // half the rounds change nothing but the line-ups in use
      case 0:
        Offence(pick(1, 6)).OffensePosition = kReceiverPositions[pick(0, 6)];
        ReadCodes();
        break;
      case 1:
        Defence(pick(12, 22)).DefensePosition = kDefenderPositions[pick(0, 6)];
        ReadCodes();
        break;
      case 2: t.PlayerStats(StatKind::RealLife, 1, pick(1, 6)).Receptions = pick(0, 2); break;
      case 3: Defence(pick(12, 22)).PassDefense = static_cast<Byte>(pick(0, 2)); break;
      case 4: {  // two places of a line-up traded
        const int lineup = pick(1, 2), a = pick(1, 11), b = pick(1, 11);
        if (pick(0, 1) == 0) std::swap(t.OffenseLineups(lineup, a, 1), t.OffenseLineups(lineup, b, 1));
        else std::swap(t.DefenseLineups(lineup, a, 2), t.DefenseLineups(lineup, b, 2));
        break;
      }
      default: break;
    }
    s.OffenseLineupNumber = pick(1, 2);
    s.DefenseLineupNumber = pick(1, 7);
    c.SwapCornersFlags[2] = pick(0, 3) == 0 ? 1 : 0;
    AssignPassCoverage(*state);
    const GameFlow kept = state->flow;
    const Calls keptCalls = c;
    ForgetCoverageOrders();
    AssignPassCoverage(*state);
    EXPECT_EQ(kept.ReceiverCoverKeys, state->flow.ReceiverCoverKeys);
    EXPECT_EQ(kept.SortedIndexes, state->flow.SortedIndexes);
    EXPECT_EQ(kept.CoverCandidateKeys, state->flow.CoverCandidateKeys);
    EXPECT_EQ(kept.CoverCandidates, state->flow.CoverCandidates);
    EXPECT_EQ(kept.WideReceiverCount, state->flow.WideReceiverCount);
    EXPECT_EQ(keptCalls.CoverageAssignments, c.CoverageAssignments);
    if (HasFailure()) break;
  }
}

TEST_F(CallsTest, CoverageTakesTheSortBeforeLastAgainOnlyForItsKeys) {
  // A player who rests and comes back brings the keys of the sort before last again, and
  // that order is taken again; a key changed in between (a rating, a catch count) must sort
  // the line-up anew. Each pairing is compared with one made from scratch.
  struct Step {
    const char* what;
    int offenceA, offenceB;  // places of the offence traded (0: none)
    int defenceA, defenceB;  // places of the defence traded (0: none)
    int ratedPlace;          // place of the defence whose man's pass defence is raised (0: none)
  };
  const Step steps[] = {
      {"first sort", 0, 0, 0, 0, 0},
      {"a corner rests", 0, 0, 3, 9, 0},
      {"and comes back", 0, 0, 3, 9, 0},
      {"and rests again", 0, 0, 3, 9, 0},
      {"his stand-in rated higher", 0, 0, 0, 0, 3},
      {"the corner back once more", 0, 0, 3, 9, 0},
      {"a receiver rests", 1, 5, 0, 0, 0},
      {"and comes back", 1, 5, 0, 0, 0},
      {"the defence's old line-up with a new rating", 0, 0, 3, 9, 9},
  };
  SlotState& t = state->teamSlots;
  state->situation.OffenseLineupNumber = 1;
  state->situation.DefenseLineupNumber = 1;
  for (int place = 1; place <= kLineupPlaces; ++place) {
    const int defender = DefensePlayerAt(*state, place);
    Defence(defender).DefensePosition = place % 3 == 0 ? "CB" : place % 3 == 1 ? "S" : "LB";
    Defence(defender).PassDefense = static_cast<Byte>(place % 4);
  }
  for (int place = 1; place <= 6; ++place)
    t.PlayerStats(StatKind::RealLife, 1, OffensePlayerAt(*state, place)).Receptions = 10 * place;
  ReadCodes();
  ForgetCoverageOrders();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.offenceA != 0) std::swap(t.OffenseLineups(1, step.offenceA, 1), t.OffenseLineups(1, step.offenceB, 1));
    if (step.defenceA != 0) std::swap(t.DefenseLineups(1, step.defenceA, 2), t.DefenseLineups(1, step.defenceB, 2));
    if (step.ratedPlace != 0) Defence(DefensePlayerAt(*state, step.ratedPlace)).PassDefense += 3;
    AssignPassCoverage(*state);
    const GameFlow kept = state->flow;
    const Calls keptCalls = c;
    // The orders are kept by thread: one of its own pairs from scratch and leaves this
    // thread's orders as they were.
    std::thread([this] { AssignPassCoverage(*state); }).join();
    EXPECT_EQ(kept.SortedIndexes, state->flow.SortedIndexes);
    EXPECT_EQ(kept.CoverCandidateKeys, state->flow.CoverCandidateKeys);
    EXPECT_EQ(kept.CoverCandidates, state->flow.CoverCandidates);
    EXPECT_EQ(keptCalls.CoverageAssignments, c.CoverageAssignments);
  }
}

TEST_F(CallsTest, CoverageCountsADualPositionAsThatOfItsPlace) {
  // A receiver's key is 2000 + his catches as a wide receiver, 1000 + his catches as a tight
  // end, his catches otherwise; a defender's 400, 300, 200 or 100 + his pass defence as a
  // corner, a back, a safety or a linebacker. A dual position counts as the one of the
  // place he lines up at; trailing blanks do not count, a leading blank does.
  struct ReceiverCase {
    const char* position;
    int player;  // at the place of his number
    int key;
  };
  const ReceiverCase receivers[] = {
      {"TE-WR", 3, 2030}, {"TE-WR", 5, 1030}, {"WR   ", 3, 2030}, {" WR", 3, 30},
      {"HB", 3, 1030},    {"RB-WR", 3, 2030}, {"RB-WR", 1, 30},    {"QB", 3, 30},
  };
  state->situation.DefenseLineupNumber = 1;
  for (const ReceiverCase& r : receivers) {
    SCOPED_TRACE(std::string(r.position) + " at " + std::to_string(r.player));
    const std::string kept = Offence(r.player).OffensePosition;
    Offence(r.player).OffensePosition = r.position;
    ReadCodes();
    state->teamSlots.PlayerStats(StatKind::RealLife, 1, r.player).Receptions = 30;
    AssignPassCoverage(*state);
    const auto& sorted = state->flow.SortedIndexes;
    const int k = static_cast<int>(std::find(sorted.begin(), sorted.end(), r.player) - sorted.begin()) + 1;
    ASSERT_LE(k, 6);
    EXPECT_EQ(state->flow.ReceiverCoverKeys[k], r.key);
    Offence(r.player).OffensePosition = kept;
    ReadCodes();
    state->teamSlots.PlayerStats(StatKind::RealLife, 1, r.player).Receptions = 0;
  }
  for (const auto& [place, key] : {std::pair{5, 103}, std::pair{7, 203}}) {
    SCOPED_TRACE("a linebacker-safety at place " + std::to_string(place));
    const int player = DefensePlayerAt(*state, place);
    ASSERT_GT(player, 0);
    Defence(player).DefensePosition = "LB-S";
    ReadCodes();
    Defence(player).PassDefense = 3;
    AssignPassCoverage(*state);
    const auto& candidates = state->flow.CoverCandidates;
    const int k = static_cast<int>(std::find(candidates.begin(), candidates.end(), player) - candidates.begin()) + 1;
    ASSERT_LE(k, 11);
    EXPECT_EQ(state->flow.CoverCandidateKeys[k], key);
  }
}

// ---- play log and tendencies ------------------------------------------------------------------

struct LogCase {
  const char* call;
  const char* route;
  const char* side;
  int kind;
  bool audible, shotgun;
  const char* text;
};

TEST_F(CallsTest, OffensiveCallTexts) {
  const LogCase cases[] = {
      {"SWEEP", "", "L", 1, false, false, "Sweep-L"},
      {"DIVE", "", "R", 1, false, false, "Dive"},
      {"SHORT", "FLAT", "", 2, true, true, "S-Flat/A/SG"},
      {"SHORT", "SHOVEL", "", 2, false, false, "S-"},
      {"RBPASS", "", "", 2, false, false, "Trick"},
      {"SECONDARY", "CROSS", "", 2, false, false, "S-cross"},
      {"BUSTED", "", "", 1, false, false, "busted"},
  };
  for (const auto& k : cases) {
    c.PlayCall = test::CallOf(k.call);
    c.PassRoute = test::RouteOf(k.route);
    c.RunSide = test::SideOf(k.side);
    c.PlayKind = k.kind;
    state->lastPlay.AudibleCalled = k.audible;
    c.ShotgunOption = k.shotgun;
    EXPECT_EQ(OffensiveCallLogText(*state), k.text) << k.call;
  }
  c.PlayCall = OffenseCall::Medium;
  c.PassRoute = Route::Isolate;
  c.PlayKind = 2;
  c.ShotgunOption = c.MaxProtectOption = c.NoDumpOffOption = c.NoScrambleOption = c.HeadOutOfBoundsOption = true;
  c.RunSafeOption = true;
  c.RbWideFlags[2] = 1;
  EXPECT_EQ(OffensiveCallLogText(*state), std::string("M-Isolate/SG/ND/NS/HO/RS/MP/RB").substr(0, 21));
}

TEST_F(CallsTest, DefensiveCallTexts) {
  c.DefenseCall = DefensivePlay::Key;
  c.KeyedPlayer = 3;
  EXPECT_EQ(DefensiveCallLogText(*state), "Key-ALP3");
  c.BlitzerCount = 1;
  EXPECT_EQ(DefensiveCallLogText(*state), "Key-ALP3/Bz1");
  c.DefenseCall = DefensivePlay::Double;
  c.BlitzerCount = 0;
  c.DoubledReceivers[1] = 4;
  c.TripleCoveredReceiver = 3;
  EXPECT_EQ(DefensiveCallLogText(*state), "Tpl-ALP3");
  c.DefenseCall = DefensivePlay::Basic;
  c.LineShading = Shade::Left;
  c.DefenseStyle = Aggression::Conservative;
  EXPECT_EQ(DefensiveCallLogText(*state), "Basic/Ll/C");
  c.DefenseCall = DefensivePlay::Delay;
  EXPECT_EQ(DefensiveCallLogText(*state), "");
}

TEST_F(CallsTest, PlayRecordsFillTheRowTheLinesAndTheCounters) {
  Situation& s = state->situation;
  s.Down = 3;
  s.YardsToGo = 7;
  s.OffenseLineupNumber = 6;
  s.DefenseLineupNumber = 3;
  c.PlayCall = OffenseCall::Draw;
  c.PlayKind = 1;
  c.BallCarrier = 1;
  c.DefenseCall = DefensivePlay::Pass;
  c.CoverageType = Coverage::Zone;
  c.CoverageDepth = CoverDepth::Deep;
  c.LineShading = Shade::Normal;
  c.DefenseStyle = Aggression::Normal;
  RecordPlayCalls(*state);
  ASSERT_EQ(routines.PlayLogCount(*state), 1);
  EXPECT_EQ(routines.PlayLogText(*state, 1, PlayLogColumn::OffensiveCall), "Draw");
  EXPECT_EQ(routines.PlayLogText(*state, 1, PlayLogColumn::DefensiveCall), "Pass");
  const auto& off = state->flow.OffenseCallLinesByPlay[1];
  EXPECT_EQ(off[1], "Run-1");
  EXPECT_EQ(off[2], "DRAW");
  EXPECT_EQ(off[3], "Last1");
  const auto& def = state->flow.DefenseCallLinesByPlay[1];
  EXPECT_EQ(def[1], "Nickel");
  EXPECT_EQ(def[3], "Deep-zone");
  const TeamMiscRecord& o = state->teamSlots.TeamMiscs[1];
  const TeamMiscRecord& d = state->teamSlots.TeamMiscs[2];
  EXPECT_EQ(o.RunsByType(2, StatKind::Season), 1);
  EXPECT_EQ(o.RunsByType(2, StatKind::Game), 1);
  EXPECT_EQ(o.RunPlays[StatKind::Game], 1);
  EXPECT_EQ(o.OffensiveFormationUse(6, StatKind::Game), 1);
  EXPECT_EQ(o.RunCallsBySituation(3, 3, StatKind::Game), 1);  // third down, 5 to 8 to go
  EXPECT_EQ(d.PassDefenseCalls[StatKind::Season], 1);
  EXPECT_EQ(d.DeepCoverage[StatKind::Game], 1);
  EXPECT_EQ(d.ZoneCoverage[StatKind::Game], 1);
  EXPECT_EQ(d.DefensiveFormationUse(3, StatKind::Season), 1);
  // A "STRAIGHT" route counts in the fifth route column.
  c.PlayCall = OffenseCall::Medium;
  c.PassRoute = Route::Straight;
  c.PlayKind = 2;
  CountTendencies(*state);
  EXPECT_EQ(o.PassesByRoute(5, StatKind::Game), 1);
  EXPECT_EQ(o.PassesByDepth(3, StatKind::Season), 1);
}

// A tendency counter of two-byte fields stops at the field's largest value, in each scope on
// its own: one scope at the limit does not hold the other back, and a count below zero (a
// damaged file) still rises by one.
TEST_F(CallsTest, TendencyCountsStopAtTheFieldsLimitInEachScope) {
  constexpr Integer kTop = std::numeric_limits<Integer>::max();
  constexpr Integer kBottom = std::numeric_limits<Integer>::min();
  struct LimitCase {
    Integer season, game;
    Integer seasonAfter, gameAfter;
  };
  const LimitCase cases[] = {
      {0, 0, 1, 1},
      {kTop - 1, kTop - 1, kTop, kTop},
      {kTop, 5, kTop, 6},
      {7, kTop, 8, kTop},
      {kTop, kTop, kTop, kTop},
      {-1, kBottom, 0, kBottom + 1},
      {255, 256, 256, 257},  // a carry out of the low byte of either scope
      {-256, 32511, -255, 32512},
  };
  Situation& s = state->situation;
  s.Down = 1;
  s.YardsToGo = 10;
  c.PlayKind = 1;
  c.PlayCall = OffenseCall::Dive;
  c.DefenseCall = DefensivePlay::Pass;
  c.CoverageType = Coverage::Man;
  c.CoverageDepth = CoverDepth::Normal;
  c.LineShading = Shade::Normal;
  c.DefenseStyle = Aggression::Normal;
  c.BlitzerCount = 0;
  TeamMiscRecord& o = state->teamSlots.TeamMiscs[s.OffenseSlot];
  TeamMiscRecord& d = state->teamSlots.TeamMiscs[s.DefenseSlot];
  for (const LimitCase& k : cases) {
    SCOPED_TRACE(testing::Message() << k.season << "/" << k.game);
    for (Scoped<Integer>* counter : {&o.RunPlays, &d.PassDefenseCalls, &d.ManCoverage, &d.NormalCoverage}) {
      (*counter)[StatKind::Season] = k.season;
      (*counter)[StatKind::Game] = k.game;
    }
    CountTendencies(*state);
    for (const Scoped<Integer>* counter : {&o.RunPlays, &d.PassDefenseCalls, &d.ManCoverage, &d.NormalCoverage}) {
      EXPECT_EQ((*counter)[StatKind::Season], k.seasonAfter);
      EXPECT_EQ((*counter)[StatKind::Game], k.gameAfter);
    }
  }
}

// The call lines of the play analysis: the call with its side or route, the chosen
// options, the coverage in words, the line's shade, the blitzers and the receivers the
// defence keyed, doubled or tripled.
TEST_F(CallsTest, CallLinesOfTheAnalysisNameCallsCoverageAndMarkedReceivers) {
  struct LinesCase {
    int kind;
    OffenseCall call;
    FieldSide side;
    Route route;
    bool fake, rollout, shotgun, maxProtect;
    DefensivePlay defence;
    CoverDepth depth;
    Coverage coverage;
    Shade shade;
    int blitzers, keyed, doubled1, doubled2, tripled;
    const char* offence[4];
    const char* defenceLines[6];
  };
  const LinesCase cases[] = {
      {1, OffenseCall::Sweep, FieldSide::Left, Route::None, true, false, true, false, DefensivePlay::Key,
       CoverDepth::VeryDeep, Coverage::Man, Shade::Inside, 2, 2, 0, 0, 0,
       {"Basic-1", "SWEEP-L", "Last1", "Play Shot "},
       {"Basic-1", "Basic", "Very Deep-man", "Def Line-inside", "2 blitzer(s)", "Last2 keyed"}},
      {1, OffenseCall::Draw, FieldSide::Right, Route::None, false, true, false, false, DefensivePlay::RunStuff,
       CoverDepth::Tight, Coverage::Zone, Shade::Normal, 0, 0, 0, 0, 0,
       {"Basic-1", "DRAW", "Last1", "Roll "},
       {"Basic-1", "RUN-STUFF", "Tight-zone", "", "", ""}},
      {2, OffenseCall::Secondary, FieldSide::None, Route::Slant, false, true, false, true, DefensivePlay::Double,
       CoverDepth::Normal, Coverage::Zone, Shade::Normal, 0, 0, 2, 3, 0,
       {"Basic-1", "SECONDARY-Dump", "Last1", "Roll Max "},
       {"Basic-1", "Basic", "Normal-zone", "", "", "Last2/Last3 doubled"}},
      {2, OffenseCall::Short, FieldSide::None, Route::Slant, false, false, false, false, DefensivePlay::Pass,
       CoverDepth::Short, Coverage::Man, Shade::Left, 1, 2, 0, 0, 3,
       {"Basic-1", "SHORT-SLANT", "Last1", ""},
       {"Basic-1", "PASS", "Short-man", "Def Line-left", "1 blitzer(s)", "Last3 tripled"}},
      {2, OffenseCall::Screen, FieldSide::None, Route::Slant, false, false, false, false, DefensivePlay::Pass,
       CoverDepth::Deep, Coverage::Zone, Shade::Normal, 0, 0, 0, 0, 0,
       {"Basic-1", "SCREEN", "Last1", ""},
       {"Basic-1", "PASS", "Deep-zone", "", "", ""}},
  };
  state->situation.OffenseLineupNumber = 1;
  state->situation.DefenseLineupNumber = 1;
  c.BallCarrier = 1;
  int play = 0;
  for (const LinesCase& k : cases) {
    SCOPED_TRACE(k.offence[1]);
    c.PlayKind = k.kind;
    c.PlayCall = k.call;
    c.RunSide = k.side;
    c.PassRoute = k.route;
    c.PlayFakeOption = k.fake;
    c.RolloutOption = k.rollout;
    c.ShotgunOption = k.shotgun;
    c.MaxProtectOption = k.maxProtect;
    c.DefenseCall = k.defence;
    c.CoverageDepth = k.depth;
    c.CoverageType = k.coverage;
    c.LineShading = k.shade;
    c.BlitzerCount = k.blitzers;
    c.KeyedPlayer = k.keyed;
    c.DoubledReceivers[1] = k.doubled1;
    c.DoubledReceivers[2] = k.doubled2;
    c.TripleCoveredReceiver = k.tripled;
    WriteCallLines(*state);  // the lines of the play after the last one counted
    ++play;
    routines.plays = play;
    for (int line = 1; line <= 4; ++line)
      EXPECT_EQ(state->flow.OffenseCallLinesByPlay[play][line], k.offence[line - 1]) << "offence line " << line;
    for (int line = 1; line <= 6; ++line)
      EXPECT_EQ(state->flow.DefenseCallLinesByPlay[play][line], k.defenceLines[line - 1]) << "defence line " << line;
    EXPECT_EQ(state->flow.PlayKindByPlay[play], k.kind);
  }
}

// The analysis lines are for the game window: a game two computer coaches play at once,
// with no window, gets only the play's kind; a zoom hands its plays back to the window.
TEST_F(CallsTest, CallLinesOnlyForAGameWhoseAnalysisCanBeShown) {
  struct WatchCase {
    bool computerOnly, noDisplay;
    Zoom zoom;
    bool lines;
  };
  const WatchCase cases[] = {
      {false, false, Zoom::None, true},
      {false, true, Zoom::None, true},   // people's game at the instant speed: its window comes back
      {true, false, Zoom::None, true},   // two computers watched at the regular speed
      {true, true, Zoom::EndFirstQuarter, true},
      {true, true, Zoom::None, false},
  };
  c.PlayKind = 2;
  c.PlayCall = OffenseCall::Short;
  c.PassRoute = Route::Slant;
  c.DefenseCall = DefensivePlay::Pass;
  for (const WatchCase& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.computerOnly << k.noDisplay << static_cast<int>(k.zoom));
    state->switches.ComputerOnlyGame = k.computerOnly;
    state->switches.NoDisplayMode = k.noDisplay;
    state->switches.ZoomTarget = k.zoom;
    const int play = ++routines.plays;
    WriteCallLines(*state);
    EXPECT_EQ(state->flow.PlayKindByPlay[play + 1], 2);
    EXPECT_EQ(state->flow.OffenseCallLinesByPlay.size() > play &&
                  state->flow.OffenseCallLinesByPlay[play + 1][2] == "SHORT-SLANT",
              k.lines);
  }
}

TEST_F(CallsTest, PenaltyAndOutOfBoundsMarks) {
  LastPlay& p = state->lastPlay;
  routines.AddPlayLogRow(*state);
  p.PenaltyKind = FoulKind::DefensePreSnap;
  p.PenaltyYards = 5;
  p.PenaltyOffenderName = "Doe";
  LogPreSnapPenalty(*state);
  EXPECT_EQ(routines.PlayLogText(*state, 1, PlayLogColumn::ResultText), "BET Pen5(Doe)");
  p.FlagOnPlay = true;
  p.PenaltyYards = -10;
  p.OutOfBounds = true;
  LogPostPlayMarks(*state);
  EXPECT_EQ(routines.PlayLogText(*state, 1, PlayLogColumn::ResultText), "ALP Pen10(Doe)/ob");
  p.PenaltyYards = 0;
  p.OutOfBounds = false;
  LogPostPlayMarks(*state);
  EXPECT_EQ(routines.PlayLogText(*state, 1, PlayLogColumn::ResultText), "Pen/Offset");
  // A delay of game leaves the row alone.
  state->calls.PlayCall = OffenseCall::Delay;
  p.PenaltyKind = FoulKind::OffensePreSnap;
  LogPreSnapPenalty(*state);
  EXPECT_EQ(routines.PlayLogText(*state, 1, PlayLogColumn::ResultText), "Pen/Offset");
}

// A mark goes after the column's trimmed text and the whole is cut to the column's width:
// 21 characters for a call, 25 for a result, whatever the routines keep.
TEST_F(CallsTest, MarksAndPenaltyTextsAreCutToTheirColumn) {
  struct Case {
    PlayLogColumn column;
    const char* text;
    const char* mark;
    const char* logged;
  };
  const Case cases[] = {
      {PlayLogColumn::OffensiveCall, "Sweep-L/SG   ", "/Dump", "Sweep-L/SG/Dump"},
      {PlayLogColumn::OffensiveCall, "M-Cross/A/SG/ND/NS", "/Dump", "M-Cross/A/SG/ND/NS/Du"},
      {PlayLogColumn::DefensiveCall, "Dbl-J.Verylongname/Bz", "/to", "Dbl-J.Verylongname/Bz"},
      {PlayLogColumn::ResultText, "NOR Smith runs for 12 yd ", "/ob", "NOR Smith runs for 12 yd/"},
      {PlayLogColumn::ResultText, "", "/ob", "/ob"},
  };
  routines.AddPlayLogRow(*state);
  for (const Case& k : cases) {
    routines.SetPlayLogText(*state, 1, k.column, k.text);
    AppendPlayLogMark(*state, k.column, k.mark);
    EXPECT_EQ(routines.PlayLogText(*state, 1, k.column), k.logged) << k.text << k.mark;
  }

  LastPlay& p = state->lastPlay;
  p.PenaltyKind = FoulKind::OffensePreSnap;
  p.PenaltyYards = -15;
  p.PenaltyOffenderName = "Abernathy-Worthington";
  EXPECT_EQ(PenaltyLogText(*state, true).view(), "ALP Pen15(Abernathy-Worth");
  p.PenaltyKind = FoulKind::None;
  p.PenaltyOffenderName = "Doe";
  EXPECT_EQ(PenaltyLogText(*state, true).view(), " Pen15(Doe)");  // no team for a foul of neither side
}

}  // namespace
}  // namespace tolvane
