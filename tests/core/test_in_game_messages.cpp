// The messages of a head-to-head game in progress, byte by byte: what the client's calls and
// the host's situation and results put where, what a sender keeps in range, what a reader
// refuses, and what the appliers make of them on the other machine.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/data/state.hpp"
#include "core/network/call_messages.hpp"
#include "core/network/game_messages.hpp"
#include "core/network/host_messages.hpp"

namespace tolvane {
namespace {

// Builds game states in MessageGame, encodes them with the message functions and compares single
// bytes, text fields and sizes with fixed offsets. Round trips then pass the bytes to a Read
// function together with BoundsOf limits, and hand the result to a Store or Apply function on a
// second MessageGame standing for the other machine. A reader that refuses gives an empty result
// and puts the reason in the error string. Byte offsets count from 0, while slots, platoons,
// places, players and lines count from 1. Sizes are mostly asserted first, because Text and the
// indexing do no bounds check of their own.
std::string Text(const Bytes& b, std::size_t at, std::size_t n) {
  return std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
}

// Two teams of 45 players, place p of every platoon held by player p.
struct MessageGame {
  // Members are initialised in declaration order, so owned must stay above s, which is bound to
  // the object it holds. The unique_ptr also rules out copying, so two games cannot share one
  // state by accident.
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  ProgramState& s = *owned;
  MessageGame() {
    for (int slot = 1; slot <= 2; ++slot) {
      s.teamSlots.PlayerCounts[slot] = 45;
      for (int p = 1; p <= 45; ++p) s.teamSlots.Players(slot, p).TeamNumber = static_cast<Byte>(slot);
      for (int k = 1; k <= kLineups; ++k)
        for (int p = 1; p <= kLineupPlaces; ++p) {
          // Two tables describe one line-up and must agree: Lineups (platoon, place, slot) gives
          // the player, LineupSlots (platoon, slot, player) gives his place. Their index orders
          // differ. Place and player numbers are equal here, so one p serves as both.
          s.teamSlots.OffenseLineups(k, p, slot) = static_cast<Byte>(p);
          s.teamSlots.OffenseLineupSlots(k, slot, p) = static_cast<Byte>(p);
          s.teamSlots.DefenseLineups(k, p, slot) = static_cast<Byte>(p);
          s.teamSlots.DefenseLineupSlots(k, slot, p) = static_cast<Byte>(p);
        }
      s.teamSlots.SeasonLengthRatios[slot] = 1.0;
    }
    s.situation.OffenseSlot = 1;
    s.situation.DefenseSlot = 2;
  }
};

// ---- the client's calls -----------------------------------------------------------

TEST(InGameMessages, ATwoPointTryGoesOutAsTheTryKindWithItsMark) {
  MessageGame g;
  g.s.calls.PlayCall = OffenseCall::Short;
  g.s.calls.BallCarrier = 3;
  // The second argument alone makes the call a two-point try: the same state sent with false below
  // has the plain OFFENSE kind and seven blanks where the mark stood.
  const Bytes two = OffenseCallMessage(g.s, true);
  ASSERT_EQ(two.size(), 451u);
  EXPECT_EQ(Text(two, 0, 20), "EXTRAPOINTOFFENSE   ");
  EXPECT_EQ(Text(two, 67, 7), "TRYTWO ");
  EXPECT_EQ(Text(two, 22, 15), "SHORT          ");
  EXPECT_EQ(two[48], 3);
  const Bytes plain = OffenseCallMessage(g.s, false);
  EXPECT_EQ(Text(plain, 0, 20), "OFFENSE             ");
  EXPECT_EQ(Text(plain, 67, 7), "       ");

  // What the host reads back is the call as made.
  std::string error;
  const auto back = ReadOffenseCall(two, BoundsOf(g.s), 1, error);
  ASSERT_TRUE(back) << error;
  // A separate state that was given no call, so the play and carrier found in it come from the
  // message.
  MessageGame host;
  StoreOffenseCall(host.s, *back);
  EXPECT_EQ(host.s.calls.PlayCall, OffenseCall::Short);
  EXPECT_EQ(host.s.calls.BallCarrier, 3);
}

TEST(InGameMessages, TheDefenceKeepsWhatCannotTravelInRangeInTheGameAsWell) {
  MessageGame g;
  Calls& c = g.s.calls;
  c.DefenseCall = DefensivePlay::Basic;
  // 999 does not fit in a Byte. Cut down to eight bits it would arrive as 231, a number beyond the
  // roster of 45, so the sender puts 0 in its place.
  c.KeyedPlayer = 999;  // no key
  c.DoubledReceivers[1] = 999;
  c.TripleCoveredReceiver = -3;
  // The count is brought down to the limit of 8, whereas the platoon number 9 set below falls back
  // to 1 and not to 8.
  c.BlitzerCount = 12;
  c.BlitzingPlayers[4] = 7;
  c.BlitzingPlayers[5] = 1;
  c.SwapCornersFlags[2] = 3;
  g.s.situation.DefenseLineupNumber = 9;
  // Building the message also writes corrected values back into the game it is given, so call it
  // on the live state and expect the key, the triple coverage and the platoon number to change.
  const Bytes m = DefenseCallMessage(g.s);
  ASSERT_EQ(m.size(), 199u);
  EXPECT_EQ(Text(m, 0, 20), "DEFENSE             ");
  EXPECT_EQ(m[55], 0);
  EXPECT_EQ(c.KeyedPlayer, 0);  // and it stays 0 on the client
  EXPECT_EQ(m[56], 0);
  EXPECT_EQ(c.TripleCoveredReceiver, 0);
  EXPECT_EQ(m[58], 8);
  EXPECT_EQ(m[66], 1);
  EXPECT_EQ(g.s.situation.DefenseLineupNumber, 1);
  // Flags start at byte 77 with blitzer 1, so blitzer n is at 77 + n - 1. Only a 1 counts as set:
  // 7 travels as 0.
  EXPECT_EQ(m[77 + 3], 0);  // blitzer 4's flag of 7
  EXPECT_EQ(m[77 + 4], 1);
  EXPECT_EQ(m[155], 0);
  std::string error;
  // The corrected message has to pass the reader's own checks, which refuse nine blitzers, platoon
  // 9 or a flag of 2.
  EXPECT_TRUE(ReadDefenseCall(m, BoundsOf(g.s), 2, error)) << error;
}

TEST(InGameMessages, AKickedTryAndAReturnCallTravelInTheKickingLayout) {
  MessageGame g;
  g.s.calls.WatchOnsideCall = true;
  g.s.teamSlots.KickReturners(2, 1) = 31;
  const Bytes m = KickCallMessage(g.s, PlayPhase::KickReturn);
  ASSERT_EQ(m.size(), 99u);
  EXPECT_EQ(Text(m, 0, 20), "KICKRETURN          ");
  EXPECT_EQ(Text(m, 58, 3), "Y  ");
  // Both slots lie side by side for each returner: 61 + (slot - 1) + 2 * (returner - 1), which
  // gives byte 63 here.
  EXPECT_EQ(m[61 + 0 + 2 * 1], 31);  // returner 2 of slot 1
  EXPECT_EQ(Text(m, 75, 20), "KICKRETURN          ");
  EXPECT_EQ(Text(KickCallMessage(g.s, PlayPhase::ExtraPoint), 0, 20), "EXTRAPOINT          ");
}

// What a client of this program never sends is refused whole, field by field.
TEST(InGameMessages, EveryFieldIsCheckedBeforeAnythingIsRead) {
  MessageGame g;
  const MessageBounds bounds = BoundsOf(g.s);
  // The calls are filled in before encoding so that the base messages are acceptable and a refusal
  // below can be put down to the one changed byte.
  g.s.calls.DefenseCall = DefensivePlay::Basic;
  const Bytes defence = DefenseCallMessage(g.s);
  g.s.calls.PlayCall = OffenseCall::Dive;
  g.s.calls.BallCarrier = 1;
  const Bytes offence = OffenseCallMessage(g.s, false);
  const Bytes lineup = LineupMessage(g.s, 2);
  struct Case {
    const char* what;
    // Points at the untouched message, and its address also tells the loop which of the three
    // readers to use.
    const Bytes* base;
    std::size_t at;
    Byte value;
  };
  const Case cases[] = {
      {"ball carrier 200", &offence, 48, 200},
      {"a player beyond the roster", &offence, 49, 46},
      {"platoon 0", &offence, 50, 0},
      {"platoon 9", &offence, 50, 9},
      {"an unknown play", &offence, 22, 'Q'},
      {"a split-wide slot 7", &offence, 82, 17},
      {"a keyed player 200", &defence, 55, 200},
      {"defensive platoon 0", &defence, 66, 0},
      {"nine blitzers", &defence, 58, 9},
      {"a blitz flag of 2", &defence, 77, 2},
      {"an unknown coverage", &defence, 35, 'X'},
      {"a line-up player 255", &lineup, 20 + 13, 255},
      {"line-up number 8", &lineup, 20 + 204, 8},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one bad byte from leaking into the next.
    Bytes m = *c.base;
    m[c.at] = c.value;
    std::string error;
    const bool read = c.base == &offence   ? ReadOffenseCall(m, bounds, 1, error).has_value()
                      : c.base == &defence ? ReadDefenseCall(m, bounds, 2, error).has_value()
                                           : ReadLineup(m, bounds, 2, error).has_value();
    EXPECT_FALSE(read) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // The offence and line-up messages pass unaltered, which shows that the changed bytes caused the
  // refusals above. The defence message has its acceptance checked in the test on keeping values
  // in range.
  std::string error;
  EXPECT_TRUE(ReadOffenseCall(offence, bounds, 1, error)) << error;
  EXPECT_TRUE(ReadLineup(lineup, bounds, 2, error)) << error;
  Bytes allFull = lineup;
  // Overwrites the 205 bytes after the 20-byte kind, so the message is still a line-up by name and
  // fails on its contents.
  std::fill(allFull.begin() + 20, allFull.begin() + 225, Byte{255});
  EXPECT_FALSE(ReadLineup(allFull, bounds, 2, error));
  // Tests for an empty optional, not for a decision of false: a bare penalty message holds no
  // answer. The next line therefore compares with a filled optional.
  EXPECT_FALSE(ReadPenaltyDecision(MakeMessage(MessageKind::Penalty)));
  EXPECT_EQ(ReadPenaltyDecision(PenaltyMessage(true)), std::optional<bool>(true));
  EXPECT_EQ(ClockChoiceOf(ClockChoiceMessage('N')), 'N');
}

TEST(InGameMessages, ALineupMovingAPlayerLeavesHisNewPlaceAndClearsTheDisplacedOne) {
  MessageGame sender;
  MessageGame receiver;
  // Player 3 moves from place 3 to place 5 of offensive platoon 2; player 5 leaves it.
  sender.s.teamSlots.OffenseLineups(2, 5, 2) = 3;
  // Player 20 had no place in the platoon and fills the one player 3 left. Only the
  // place-to-player table is edited on the sender; the receiver has to work out the reverse table
  // itself.
  sender.s.teamSlots.OffenseLineups(2, 3, 2) = 20;
  sender.s.situation.OffenseLineupNumber = 4;
  std::string error;
  const auto r = ReadLineup(LineupMessage(sender.s, 2), BoundsOf(receiver.s), 2, error);
  ASSERT_TRUE(r) << error;
  ApplyOpponentLineup(receiver.s, *r, 2);
  const SlotState& t = receiver.s.teamSlots;
  // Three reverse entries follow from two changed places: player 3 goes from 3 to 5, player 5 from
  // 5 to 0, and player 20 from 0 to 3.
  EXPECT_EQ(t.OffenseLineupSlots(2, 2, 3), 5);
  EXPECT_EQ(t.OffenseLineupSlots(2, 2, 5), 0);
  EXPECT_EQ(t.OffenseLineupSlots(2, 2, 20), 3);
  EXPECT_EQ(t.OffenseLineups(2, 5, 2), 3);
  EXPECT_EQ(t.OffenseLineupSlots(1, 2, 3), 3);  // the other platoons as they were
  EXPECT_EQ(receiver.s.situation.OffenseLineupNumber, 4);

  // The other way round: player 5 moves back to place 3, player 3 to place 5 again.
  sender.s.teamSlots.OffenseLineups(2, 3, 2) = 5;
  // Applied on top of the first change, not on a fresh game, so player 20's entry must be cleared
  // again when player 5 takes place 3 from him.
  ApplyOpponentLineup(receiver.s, *ReadLineup(LineupMessage(sender.s, 2), BoundsOf(receiver.s), 2, error), 2);
  EXPECT_EQ(t.OffenseLineupSlots(2, 2, 5), 3);
  EXPECT_EQ(t.OffenseLineupSlots(2, 2, 3), 5);
  EXPECT_EQ(t.OffenseLineupSlots(2, 2, 20), 0);
}

// ---- the host's situation and results ---------------------------------------------

TEST(InGameMessages, TheScoreboardAndThePenaltyCarryTheirNumbersAsSentBytes) {
  MessageGame g;
  g.s.situation.QuarterClock = 900;
  g.s.situation.ScoreBySlot[1] = 300;  // cannot travel beyond a Byte
  const Bytes board = ScoreboardMessage(g.s);
  ASSERT_EQ(board.size(), 87u);
  // Low byte first: 900 is 3 * 256 + 132, so 0x84 comes before 0x03.
  EXPECT_EQ(board[24], 0x84);
  EXPECT_EQ(board[25], 0x03);
  // The score of 300 is capped at 255; plain truncation would have shown 44.
  EXPECT_EQ(board[30], 255);

  g.s.lastPlay.PenaltyYards = -10;
  g.s.lastPlay.PenaltyKind = FoulKind::Offense;
  g.s.lastPlay.PenaltyText = "Holding, offense";
  const Bytes referee = RefereeMessage(g.s);
  ASSERT_EQ(referee.size(), 124u);
  // A negative number travels as 16-bit two's complement: -10 is 0xFFF6, sent low byte first, and
  // the reader must restore the sign.
  EXPECT_EQ(referee[79], 0xF6);
  EXPECT_EQ(referee[80], 0xFF);
  std::string error;
  const auto r = ReadReferee(referee, error);
  ASSERT_TRUE(r) << error;
  MessageGame client;
  ApplyReferee(client.s, *r);
  EXPECT_EQ(client.s.lastPlay.PenaltyYards, -10);
  EXPECT_EQ(client.s.lastPlay.PenaltyKind, FoulKind::Offense);
  EXPECT_EQ(client.s.lastPlay.PenaltyText, "Holding, offense");
}

TEST(InGameMessages, TheUpdateCarriesTheSeasonLengthAsVariantsAndTheNewOffenceBesideThePlays) {
  MessageGame g;
  g.s.teamSlots.SeasonLengthRatios[2] = 0.5;
  g.s.stats.StatsUpdateMessage.OffenseSlot = 1;  // the play's offence, stopped on fourth down
  g.s.stats.StatsUpdateMessage.DefenseSlot = 2;
  g.s.stats.StatsUpdateMessage.OffenseLineupNumber = 1;
  g.s.stats.StatsUpdateMessage.DefenseLineupNumber = 1;
  // Possession has already changed in the situation, while StatsUpdateMessage keeps the slots of
  // the play just run. The statistics belong to the old offence, so the two must not be mixed up.
  g.s.situation.OffenseSlot = 2;
  g.s.situation.DefenseSlot = 1;
  const Bytes m = StatsUpdateMessageOf(g.s, 2, true);
  ASSERT_EQ(m.size(), 2485u);
  // Each ratio takes ten bytes: a two-byte type tag of 5, the variant code for a double, then the
  // eight bytes of the number. Slot 1 starts at 794 and slot 2 at 804.
  EXPECT_EQ(m[794], 0x05);
  EXPECT_EQ(m[795], 0x00);
  double ratio = 0;
  // Copied out with memcpy because a double inside a byte buffer need not be aligned for direct
  // access.
  std::memcpy(&ratio, m.data() + 796, sizeof ratio);
  EXPECT_EQ(ratio, 1.0);
  EXPECT_EQ(m[804], 0x05);
  std::memcpy(&ratio, m.data() + 806, sizeof ratio);
  EXPECT_EQ(ratio, 0.5);
  EXPECT_EQ(m[20], 1);
  EXPECT_EQ(m[24], 2);
  std::string error;
  EXPECT_TRUE(ReadStatsUpdate(m, BoundsOf(g.s), error)) << error;
  Bytes broken = m;
  // The number behind the tag is unchanged, so the refusal shows that the reader checks the type
  // tag too.
  broken[794] = 4;
  EXPECT_FALSE(ReadStatsUpdate(broken, BoundsOf(g.s), error));
}

TEST(InGameMessages, APlayOfSevenLinesSendsSevenLinesAndSevenSoundsAndALongOneTwenty) {
  MessageGame g;
  NarrationState& n = g.s.narration;
  n.PbpLineCount = 7;
  for (int i = 1; i <= 7; ++i) {
    n.PlayTextLines[i] = "Line " + std::to_string(i);
    n.LineSoundCodes[i] = static_cast<Byte>(10 + i);
  }
  Bytes m = PlayByPlayMessage(g.s);
  ASSERT_EQ(m.size(), 1977u);
  EXPECT_EQ(m[20], 7);
  EXPECT_EQ(Text(m, 21 + 40 * 6, 8), "Line 7  ");
  EXPECT_EQ(Text(m, 21 + 40 * 7, 40), std::string(40, ' '));
  EXPECT_EQ(m[822 + 6], 17);
  EXPECT_EQ(m[822 + 7], 0);
  for (std::size_t at = 1347; at < 1395; ++at) EXPECT_EQ(m[at], 0) << "kick odds";

  // Thirty lines: the first twenty travel, with a count of twenty; the client shows them all.
  n.PbpLineCount = 30;
  for (int i = 1; i <= 30; ++i) n.PlayTextLines[i] = "Line " + std::to_string(i);
  m = PlayByPlayMessage(g.s);
  EXPECT_EQ(m[20], 20);
  std::string error;
  const auto r = ReadPlayByPlay(m, BoundsOf(g.s), error);
  ASSERT_TRUE(r) << error;
  MessageGame client;
  ApplyPlayByPlay(client.s, *r);
  EXPECT_EQ(client.s.narration.PbpLineCount, 20);
  // The blanks that fill the 40-byte field are gone again after reading.
  EXPECT_EQ(client.s.narration.PlayTextLines[20], "Line 20");
  Bytes forged = m;
  // One more than the twenty lines the layout has room for; accepting it would make a reader run
  // past the text fields.
  forged[20] = 21;
  EXPECT_FALSE(ReadPlayByPlay(forged, BoundsOf(g.s), error));
}

// ---- the client's display --------------------------------------------------------------

TEST(InGameMessages, ThePlayboxOpensTheCallDueAndAnUnknownCallOpensTheOffence) {
  MessageGame host;
  host.s.situation.PlayCallMode = PlayPhase::Kickoff;
  host.s.situation.SpecialFormation = 3;
  Bytes m = PlayboxMessage(host.s);
  ASSERT_EQ(m.size(), 477u);
  EXPECT_EQ(host.s.calls.CoverageType, Coverage::Zone);
  std::string error;
  MessageGame client;
  // Set to something other than the host's value, so that Zone afterwards shows the playbox was
  // applied.
  client.s.calls.CoverageType = Coverage::Man;
  auto r = ReadPlaybox(m, BoundsOf(client.s), error);
  ASSERT_TRUE(r) << error;
  ApplyPlaybox(client.s, client.s.setup.Settings, *r);
  EXPECT_EQ(client.s.situation.PlayCallMode, PlayPhase::Kickoff);
  EXPECT_EQ(client.s.calls.CoverageType, Coverage::Zone);
  EXPECT_FALSE(DownAndDistance(client.s.situation).shown);

  // Blanks out the 25-byte name of the call. The reader still accepts the message, and the applier
  // falls back to the offence, replacing the kickoff left from before.
  std::fill(m.begin() + 20, m.begin() + 45, Byte{' '});
  r = ReadPlaybox(m, BoundsOf(client.s), error);
  ASSERT_TRUE(r) << error;
  ApplyPlaybox(client.s, client.s.setup.Settings, *r);
  EXPECT_EQ(client.s.situation.PlayCallMode, PlayPhase::Offense);
  m[49] = 60;  // a player beyond the roster
  EXPECT_FALSE(ReadPlaybox(m, BoundsOf(client.s), error));
}

TEST(InGameMessages, DownAndDistanceReadAsTheGameWindowShowsThem) {
  struct Case {
    int down, toGo, toGoal;
    const char* label;
    const char* offense;
  };
  // Goal replaces the distance when the yards to go reach the goal line, as with 8 and 8; a
  // distance of 0 reads as inches. The short label has no "and" and pads the down to five
  // characters.
  const Case cases[] = {
      {3, 7, 30, "3rd and 7", "3rd  7"},
      {1, 8, 8, "1st and goal", "1st  goal"},
      {4, 0, 40, "4th and inches", "4th inches"},
  };
  for (const Case& c : cases) {
    Situation s;
    s.PlayCallMode = PlayPhase::Offense;
    s.Down = c.down;
    s.YardsToGo = c.toGo;
    s.YardsToGoal = c.toGoal;
    const DownTexts t = DownAndDistance(s);
    EXPECT_TRUE(t.shown);
    EXPECT_EQ(t.downLabel, c.label);
    EXPECT_EQ(t.offenseDownLabel, c.offense);
  }
}

TEST(InGameMessages, TheTurnLightIsGreenOnTheMachineThatMakesTheCall) {
  GameSwitches host;
  host.InternetHost = true;
  host.HostSlot = 2;
  GameSwitches client;
  client.InternetClient = true;
  client.ClientSlot = 1;
  Situation s;
  s.OffenseSlot = 1;  // receiving
  s.DefenseSlot = 2;  // kicking
  s.PlayCallMode = PlayPhase::Kickoff;
  // On a kickoff the defence slot kicks and so makes the call: slot 2, the host's. For the return
  // the turn passes to the offence slot, the client's.
  EXPECT_TRUE(MyTurnToCall(host, s));
  EXPECT_FALSE(MyTurnToCall(client, s));
  s.PlayCallMode = PlayPhase::KickReturn;
  EXPECT_FALSE(MyTurnToCall(host, s));
  EXPECT_TRUE(MyTurnToCall(client, s));
  s.PlayCallMode = PlayPhase::None;
  EXPECT_TRUE(MyTurnToCall(client, s));
  // Default switches are neither host nor client, and such a machine has the turn as well.
  EXPECT_TRUE(MyTurnToCall(GameSwitches{}, s));
}

TEST(InGameMessages, AnInjuredQuarterbackLeavesEveryPlatoonAndAReleasedPlayerIsSkipped) {
  MessageGame host;
  host.s.teamSlots.Players(1, 6).InjuryGames = 3;   // the quarterback
  host.s.teamSlots.Players(1, 8).InjuryGames = 2;   // released before the game
  host.s.teamSlots.Players(1, 8).TeamNumber = 255;
  host.s.stats.StatsUpdateMessage = {1, 2, 1, 1, {}, {}};
  const Bytes m = StatsUpdateMessageOf(host.s, 0, false);
  MessageGame client;
  // The client must carry the released mark itself, since the update leaves a player with 255
  // alone.
  client.s.teamSlots.Players(1, 8).TeamNumber = 255;
  std::string error;
  const auto r = ReadStatsUpdate(m, BoundsOf(client.s), error);
  ASSERT_TRUE(r) << error;
  // The result tells for each slot whether its offensive line-ups lost a player; slot 1 did and
  // slot 2 did not.
  const PerSlot<bool> off = ApplyStatsUpdate(client.s, client.s.rules, *r);
  EXPECT_TRUE(off[1]);
  EXPECT_FALSE(off[2]);
  const SlotState& t = client.s.teamSlots;
  for (int k = 1; k <= kLineups; ++k) {
    EXPECT_EQ(t.OffenseLineups(k, 6, 1), 0) << "platoon " << k;
    EXPECT_EQ(t.OffenseLineupSlots(k, 1, 6), 0);
    // Player 8 keeps his place in each platoon although the host's state has two injury games for
    // him, and his own count stays 0 on the client.
    EXPECT_EQ(t.OffenseLineups(k, 8, 1), 8) << "platoon " << k;
  }
  EXPECT_EQ(t.Players(1, 6).InjuryGames, 3);
  EXPECT_EQ(t.Players(1, 8).InjuryGames, 0);
}

}  // namespace
}  // namespace tolvane
