// Injuries, breathers and fights after a scrimmage play, and the return of players who sat
// out, on two sample teams with filled line-ups.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/game/injuries.hpp"
#include "support/coach_game.hpp"
#include "support/fresh_ratings.hpp"
#include "support/offense_words.hpp"

namespace tolvane::test {
namespace {

class InjuryTest : public ::testing::Test {
 protected:
  CoachGame game;
  ProgramState& s = game.s;

  void SetUp() override {
    s.rng.Seed(5);
    game.Load(SampleRoster(1), SampleRoster(2));
    s.rules.InjuriesRule = true;
    s.rules.LeagueRules.InjuryFrequency = 1;
    s.rules.LeagueRules.GameFatigue = 0;
    s.rules.LeagueRules.QuarterMinutes = 15;
    s.situation.PlayCallMode = PlayPhase::Defense;
  }

  int Player(int slot, const std::string& last) const {
    for (int p = 1; p <= s.teamSlots.PlayerCounts[slot]; ++p)
      if (s.teamSlots.PlayerLastNames(slot, p) == last) return p;
    ADD_FAILURE() << last << " is not on the roster";
    return 0;
  }

  // A completed pass to `receiver` of slot 1, the per-play values cleared.
  void Pass(int receiver, int yards) {
    s.lastPlay = LastPlay{};
    s.narration.PbpLineCount = 0;
    s.calls.PlayKind = 2;
    s.calls.PlayCall = OffenseCall::Short;
    s.calls.BallCarrier = receiver;
    s.lastPlay.PassOutcome = Pass::Complete;
    s.lastPlay.PlayYards = yards;
    s.lastPlay.AirYards = yards;
  }
  void Run(int carrier, int yards) {
    s.lastPlay = LastPlay{};
    s.narration.PbpLineCount = 0;
    s.calls.PlayKind = 1;
    s.calls.PlayCall = OffenseCall::Dive;
    s.calls.BallCarrier = carrier;
    s.lastPlay.PlayYards = yards;
  }

  bool InAnyLineup(int slot, int player) const {
    const SlotState& t = s.teamSlots;
    for (int lineup = 1; lineup <= kLineups; ++lineup) {
      for (int place = 1; place <= kLineupPlaces; ++place)
        if (t.OffenseLineups(lineup, place, slot) == player || t.DefenseLineups(lineup, place, slot) == player)
          return true;
      if (t.OffenseLineupSlots(lineup, slot, player) != 0 || t.DefenseLineupSlots(lineup, slot, player) != 0)
        return true;
    }
    return false;
  }
  bool HoldsAJob(int slot, int player) const {
    const SlotState& t = s.teamSlots;
    for (int k = 1; k <= 3; ++k)
      if (t.KickReturners(k, slot) == player) return true;
    for (int k = 1; k <= 2; ++k)
      if (t.SpecialTeamers(k, slot) == player) return true;
    return t.FieldGoalKickers[slot] == player || t.KickoffKickers[slot] == player || t.Punters[slot] == player ||
           t.PuntReturners[slot] == player || t.Holders[slot] == player || t.LongSnappers[slot] == player;
  }
  bool LineupsFull(int slot) const {
    const SlotState& t = s.teamSlots;
    for (int lineup = 1; lineup <= kLineups; ++lineup)
      for (int place = 1; place <= kLineupPlaces; ++place)
        if (t.OffenseLineups(lineup, place, slot) == 0 || t.DefenseLineups(lineup, place, slot) == 0) return false;
    return true;
  }
  bool SaidSomething(const std::string& text) const {
    for (int line = 1; line <= s.narration.PbpLineCount; ++line)
      if (s.narration.PlayTextLines[line] == text) return true;
    return false;
  }

  // Every place of the current platoons holds `offence` (slot 1) and `defence` (slot 2),
  // who both missed most of their real season, so that any pick hurts one of them badly.
  void OnlyOnTheField(int offence, int defence) {
    SlotState& t = s.teamSlots;
    for (int place = 1; place <= kLineupPlaces; ++place) {
      t.OffenseLineups(s.situation.OffenseLineupNumber, place, 1) = static_cast<Byte>(offence);
      t.DefenseLineups(s.situation.DefenseLineupNumber, place, 2) = static_cast<Byte>(defence);
    }
    for (auto [slot, player] : {std::pair{1, offence}, std::pair{2, defence}}) {
      t.Players(slot, player).Durability = 1;
      t.PlayerStats(StatKind::RealLife, slot, player).Games = 1;
    }
  }

  // The driver's end of the play: the player recorded as taken out is removed.
  void RemoveTakenOut() {
    RemoveInjuredPlayer(s, s.rules, s.rng, s.playReports, s.lastPlay.InjuredPlayerSlot, s.lastPlay.InjuredPlayer);
  }
};

TEST_F(InjuryTest, KickersAndPuntersAreNeverOutForGames) {
  // A kicker counts as one by his listed position or by the kicking job he holds.
  for (const bool listed : {true, false}) {
    SCOPED_TRACE(listed ? "listed as K" : "kicking job only");
    SetUp();
    const int kicker = Player(1, "Sorensen");
    const int punter = Player(2, "Hagen");
    ASSERT_EQ(s.teamSlots.FieldGoalKickers[1], kicker);
    ASSERT_EQ(s.teamSlots.Punters[2], punter);
    if (!listed) {
      s.teamSlots.Players(1, kicker).SpecialPosition.clear();
      s.teamSlots.Players(2, punter).SpecialPosition.clear();
      ReadPositionCodes(s.teamSlots, 1, kicker);
      ReadPositionCodes(s.teamSlots, 2, punter);
    }
    OnlyOnTheField(kicker, punter);
    for (int seed = 1; seed <= 300; ++seed) {
      s.rng.Seed(static_cast<std::uint64_t>(seed));
      Pass(kicker, 9);
      CheckInjuryAndFatigue(s, s.rules, s.rng, s.playReports);
      ASSERT_TRUE(s.lastPlay.InjuryOnPlay) << seed;
      ASSERT_EQ(s.lastPlay.InjuryLength, 0) << seed;
      EXPECT_TRUE(SaidSomething("Just shaken up"));
    }
    RemoveTakenOut();
    const int slot = s.lastPlay.InjuredPlayerSlot;
    const int hurt = s.lastPlay.InjuredPlayer;
    EXPECT_EQ(s.teamSlots.Players(slot, hurt).InjuryGames, 0);
    EXPECT_EQ(s.teamSlots.PlayerStats(StatKind::Game, slot, hurt).InjuryGamesOut, 0);
    EXPECT_TRUE(HoldsAJob(slot, hurt));  // back for his next kick
    EXPECT_EQ(Trim(s.stats.InjuryList), "");
  }
}

TEST_F(InjuryTest, TheSameDrawsPutAnyoneElseOutForGames) {
  const int tackle = Player(1, "Kowalski");
  const int end = Player(2, "Akers");
  OnlyOnTheField(tackle, end);
  int longInjuries = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    s.rng.Seed(static_cast<std::uint64_t>(seed));
    Pass(Player(1, "Carrow"), 9);
    s.teamSlots.Players(1, Player(1, "Carrow")).Durability = 5;
    CheckInjuryAndFatigue(s, s.rules, s.rng, s.playReports);
    ASSERT_TRUE(s.lastPlay.InjuryOnPlay);
    if (s.lastPlay.InjuryLength > 1) ++longInjuries;
  }
  EXPECT_GT(longInjuries, 200);
  RemoveTakenOut();
  const int slot = s.lastPlay.InjuredPlayerSlot;
  const int hurt = s.lastPlay.InjuredPlayer;
  EXPECT_EQ(s.teamSlots.Players(slot, hurt).InjuryGames, s.lastPlay.InjuryLength);
  EXPECT_FALSE(InAnyLineup(slot, hurt));
  EXPECT_NE(s.stats.InjuryList.find("(TOL-"), std::string::npos);
}

TEST_F(InjuryTest, WithInjuriesOffNobodyIsHurtButBreathersGoOn) {
  {
    SetUp();
    s.rules.InjuriesRule = false;
    s.rules.LeagueRules.GameFatigue = 1;
    OnlyOnTheField(Player(1, "Kowalski"), Player(2, "Akers"));  // every pick would be hurt
    int breathers = 0;
    for (int k = 0; k < 3000; ++k) {
      Run(Player(1, "Banner"), 35);  // a long run: a breather is often due
      s.situation.Quarter = 2;     // no fights before the second half
      s.situation.QuarterClock = 600;
      s.situation.Down = 2;
      s.situation.DrivePlays = 6;
      CheckInjuriesAndBreathers(s);
      if (s.lastPlay.InjuryOnPlay) {
        ++breathers;
        ASSERT_EQ(s.lastPlay.FatigueCheckDue, 1);
        ASSERT_EQ(s.lastPlay.InjuryLength, 0);
      }
      ASSERT_FALSE(SaidSomething("Just shaken up"));
    }
    EXPECT_GT(breathers, 0);
    EXPECT_EQ(Trim(s.stats.InjuryList), "");
    for (int slot = 1; slot <= 2; ++slot)
      for (int p = 1; p <= s.teamSlots.PlayerCounts[slot]; ++p)
        EXPECT_EQ(s.teamSlots.Players(slot, p).InjuryGames, 0);

    // Asked directly, the injury routine does nothing either.
    Pass(Player(1, "Carrow"), 9);
    CheckInjuryAndFatigue(s, s.rules, s.rng, s.playReports);
    EXPECT_FALSE(s.lastPlay.InjuryOnPlay);
    EXPECT_EQ(s.narration.PbpLineCount, 0);
  }
  // The same plays with injuries on do hurt players.
  SetUp();
  OnlyOnTheField(Player(1, "Kowalski"), Player(2, "Akers"));
  int injuries = 0;
  for (int k = 0; k < 600; ++k) {
    Run(Player(1, "Banner"), 35);
    s.situation.Quarter = 2;
    s.situation.QuarterClock = 600;
    CheckInjuriesAndBreathers(s);
    if (s.lastPlay.InjuryOnPlay && s.lastPlay.InjuryLength > 0) ++injuries;
  }
  EXPECT_GT(injuries, 0);
}

TEST_F(InjuryTest, NothingIsCheckedAfterScoresTurnoversFlagsKneelsOrLateInAHalf) {
  struct Case {
    const char* name;
    void (*prepare)(ProgramState&);
  };
  const Case cases[] = {
      {"touchdown", [](ProgramState& st) { st.lastPlay.TouchdownFlag = true; }},
      {"safety", [](ProgramState& st) { st.lastPlay.SafetyFlag = true; }},
      {"fumble", [](ProgramState& st) { st.lastPlay.FumbleResult = Fumble::Kept; }},
      {"interception", [](ProgramState& st) { st.lastPlay.PassOutcome = Pass::Intercepted; }},
      {"fourth down", [](ProgramState& st) { st.situation.Down = 4; }},
      {"flag", [](ProgramState& st) { st.lastPlay.FlagOnPlay = true; }},
      {"kneel", [](ProgramState& st) { st.calls.PlayCall = OffenseCall::QbKneel; }},
      {"new possession", [](ProgramState& st) { st.lastPlay.PossessionChanged = true; }},
      {"field goal phase", [](ProgramState& st) { st.situation.PlayCallMode = PlayPhase::FieldGoalReturn; }},
      {"try", [](ProgramState& st) { st.situation.PlayCallMode = PlayPhase::ExtraPointDefense; }},
      {"end of the first half",
       [](ProgramState& st) {
         st.situation.Quarter = 2;
         st.situation.QuarterClock = 179;
       }},
      {"end of the game",
       [](ProgramState& st) {
         st.situation.Quarter = 4;
         st.situation.QuarterClock = 179;
       }},
      {"overtime",
       [](ProgramState& st) {
         st.situation.Quarter = 5;
         st.situation.QuarterClock = 100;
       }},
  };
  s.rules.LeagueRules.GameFatigue = 1;
  OnlyOnTheField(Player(1, "Kowalski"), Player(2, "Akers"));
  auto playOn = [&](void (*prepare)(ProgramState&)) {
    int said = 0;
    for (int k = 0; k < 400; ++k) {
      Run(Player(1, "Banner"), 35);
      s.situation.PlayCallMode = PlayPhase::Defense;
      s.situation.Quarter = 3;
      s.situation.QuarterClock = 600;
      s.situation.Down = 2;
      s.situation.DrivePlays = 6;
      prepare(s);
      CheckInjuriesAndBreathers(s);
      if (s.narration.PbpLineCount > 0 || s.lastPlay.InjuryOnPlay) ++said;
    }
    return said;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(playOn(c.prepare), 0);
  }
  EXPECT_GT(playOn([](ProgramState&) {}), 0);  // the same play otherwise has its checks
}

TEST_F(InjuryTest, TheInjuredPlayerPickEndsEvenWhenEveryDrawAsksForAnother) {
  // Nobody missed a real-life game, so every candidate may be drawn again; the draws say
  // so every time. The pick still ends within its bound and leaves the rest of the script.
  Pass(Player(1, "Carrow"), 9);
  for (int k = 0; k < 600; ++k) {
    s.rng.ScriptNumber(2, 2);   // the defence
    s.rng.ScriptNumber(1, 11);  // place 1
    s.rng.ScriptNumber(1, 10);  // draw again
  }
  CheckInjuryAndFatigue(s, s.rules, s.rng, s.playReports);
  EXPECT_GT(s.rng.ScriptedLeft(), 500u);
  s.rng.ClearScript();
}

TEST_F(InjuryTest, AFightEjectsThePlayerAndRefillsTheLineups) {
  const int receiver = game.OffensePlayer(4);
  ASSERT_NE(receiver, 0);
  s.rng.ScriptNumber(3, 10);    // "there is a fight on the field"
  s.rng.ScriptNumber(30, 100);  // one ejection
  s.rng.ScriptNumber(1, 2);     // from slot 1, the offence
  s.rng.ScriptNumber(4, 11);    // place 4
  s.rng.ScriptNumber(10, 10);   // not a lineman
  s.rng.ScriptNumber(5, 10);    // " is being ejected!"
  s.narration.PbpLineCount = 0;
  StartFight(s, s.rules, s.rng, s.playReports);
  const std::string name = s.teamSlots.PlayerLastNames(1, receiver);
  EXPECT_TRUE(SaidSomething("there is a fight on the field"));
  EXPECT_TRUE(SaidSomething(name + " is being ejected!"));
  EXPECT_EQ(s.teamSlots.Players(1, receiver).InjuryGames, 1);  // the rest of this game
  EXPECT_EQ(s.teamSlots.PlayerStats(StatKind::Game, 1, receiver).InjuryGamesOut, 1);
  EXPECT_FALSE(InAnyLineup(1, receiver));
  EXPECT_FALSE(HoldsAJob(1, receiver));
  EXPECT_TRUE(LineupsFull(1));
  EXPECT_NE(game.OffensePlayer(4), 0);
}

// Taking a player out rates again only the line-ups he left and the refill changed; the
// ratings are still those of a fresh rating, whether his places are refilled or left empty.
TEST_F(InjuryTest, TakingAPlayerOutLeavesTheRatingsOfAFreshRating) {
  const SlotState before = s.teamSlots;
  struct Case {
    const char* who;
    int slot;
    bool offence;
    int place;
  };
  const Case cases[] = {{"a back", 1, true, 1}, {"a tackle", 1, true, 7}, {"an end", 2, false, 1},
                        {"a safety", 2, false, 10}};
  for (const bool skipFill : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.who) + (skipFill ? ", places left empty" : ", places refilled"));
      s.teamSlots = before;
      const int player = c.offence ? s.teamSlots.OffenseLineups(1, c.place, c.slot)
                                   : s.teamSlots.DefenseLineups(1, c.place, c.slot);
      ASSERT_NE(player, 0);
      s.switches.SkipLineupFill = skipFill;
      s.lastPlay.InjuryLength = 2;
      RemoveInjuredPlayer(s, s.rules, s.rng, s.playReports, c.slot, player);
      ASSERT_FALSE(InAnyLineup(c.slot, player));
      ExpectFreshRatings(s, c.slot);
    }
  }
}

TEST_F(InjuryTest, EjectedPlayersNeverComeBackIntoTheLineups) {
  int ejected = 0;
  for (int fight = 1; fight <= 12; ++fight) {
    s.rng.Seed(static_cast<std::uint64_t>(fight) * 31);
    s.narration.PbpLineCount = 0;
    StartFight(s, s.rules, s.rng, s.playReports);
    ejected = 0;
    for (int slot = 1; slot <= 2; ++slot) {
      for (int p = 1; p <= s.teamSlots.PlayerCounts[slot]; ++p) {
        if (s.teamSlots.Players(slot, p).InjuryGames == 0) continue;
        ++ejected;
        EXPECT_FALSE(InAnyLineup(slot, p)) << slot << " " << p;
        EXPECT_FALSE(HoldsAJob(slot, p)) << slot << " " << p;
      }
    }
  }
  EXPECT_GT(ejected, 3);
}

TEST_F(InjuryTest, ARestedPlayerTakesBackExactlyHisPlaces) {
  s.flow.InjuryReturnOption = false;
  const int receiver = Player(1, "Carrow");
  SlotState& t = s.teamSlots;
  Arr<int, 1, kLineups> before;
  for (int lineup = 1; lineup <= kLineups; ++lineup) {
    before[lineup] = 0;
    for (int place = 1; place <= kLineupPlaces; ++place)
      if (t.OffenseLineups(lineup, place, 1) == receiver) before[lineup] = place;
  }
  ASSERT_NE(before[1], 0);

  // A bomb leaves the receiver in need of a breather, whatever else the check finds.
  Pass(receiver, 45);
  s.calls.PlayCall = OffenseCall::Bomb;
  s.situation.Quarter = 3;
  s.lastPlay.FatigueCheckDue = 1;
  CheckInjuryAndFatigue(s, s.rules, s.rng, s.playReports);
  ASSERT_TRUE(s.lastPlay.InjuryOnPlay);
  ASSERT_EQ(s.lastPlay.InjuredPlayer, receiver);
  EXPECT_EQ(t.OutOfGameFlags(1, receiver), 1);
  EXPECT_TRUE(s.flow.InjuryReturnOption);
  RemoveTakenOut();
  EXPECT_FALSE(InAnyLineup(1, receiver));
  const int stand = t.OffenseLineups(1, before[1], 1);
  ASSERT_NE(stand, 0);

  // Nobody returns on a play on which someone left, or with the hurry-up asked for.
  for (int k = 0; k < 2; ++k) {
    Pass(Player(1, "Ridley"), 5);
    s.lastPlay.InjuryOnPlay = k == 0;
    s.switches.HurryUpRequested = k == 1;
    s.rng.ScriptNumber(1, 10);
    CheckPlayerReturns(s);
    EXPECT_EQ(s.narration.PbpLineCount, 0);
    EXPECT_EQ(t.OutOfGameFlags(1, receiver), 1);
  }
  s.switches.HurryUpRequested = false;

  Pass(Player(1, "Ridley"), 5);
  s.rng.ScriptNumber(1, 10);  // the check runs
  s.rng.ScriptNumber(1, 3);   // and he returns
  CheckPlayerReturns(s);
  EXPECT_TRUE(SaidSomething("Carrow may return for Tolvane"));
  EXPECT_EQ(t.OutOfGameFlags(1, receiver), 0);
  for (int lineup = 1; lineup <= kLineups; ++lineup) {
    if (before[lineup] == 0) continue;
    EXPECT_EQ(t.OffenseLineups(lineup, before[lineup], 1), receiver) << lineup;
    EXPECT_EQ(t.OffenseLineupSlots(lineup, 1, receiver), before[lineup]) << lineup;
  }
  EXPECT_EQ(t.OffenseLineupSlots(1, 1, stand), 0);
  EXPECT_TRUE(LineupsFull(1));
  ExpectFreshRatings(s, 1);  // only the line-ups he came back to were rated again
}

// Whether anybody may come back is first asked of the whole table of flags at once: a
// player who sat out is found wherever the table holds him, its first entry and its last
// ones included, and a player out for good (2) starts no look. A look draws once for every
// player it finds; here he stays out.
TEST_F(InjuryTest, APlayerWhoSatOutIsFoundWhereverTheFlagsHoldHim) {
  struct Case {
    int slot, player, flag;
    bool looked;
  };
  for (const Case& c : {Case{1, 1, 1, true}, Case{2, 1, 1, true}, Case{1, 30, 1, true},
                        Case{1, kMaxPlayers - 1, 1, true}, Case{1, kMaxPlayers, 1, true},
                        Case{2, kMaxPlayers, 1, true}, Case{2, kMaxPlayers, 2, false}, Case{1, 1, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.player) + " flag " + std::to_string(c.flag));
    SetUp();
    SlotState& t = s.teamSlots;
    t.PlayerCounts[c.slot] = kMaxPlayers;  // the roster reaches the last entry of the table
    t.OutOfGameFlags.fill(0);
    t.OutOfGameFlags(c.slot, c.player) = c.flag;
    s.flow.InjuryReturnOption = true;
    Pass(Player(1, "Ridley"), 5);
    s.rng.ScriptNumber(1, 10);  // the check runs
    s.rng.ScriptNumber(2, 3);   // and whoever it finds stays out
    const std::uint64_t before = s.rng.DrawCount();
    CheckPlayerReturns(s);
    EXPECT_EQ(s.rng.DrawCount() - before, c.looked ? 2u : 1u);
    EXPECT_EQ(t.OutOfGameFlags(c.slot, c.player), c.flag);
    s.rng.ClearScript();
  }
}

// The look over the flags tells the two sides apart: a side with nobody out is passed over
// while the other is walked to its last entry, and one out on each side are both found. A
// flag other than 1 on one side neither hides the other side's player nor starts
// a look of its own.
TEST_F(InjuryTest, EachSideWithAPlayerOutIsWalkedAndNoOther) {
  struct Out {
    int slot, player, flag;
  };
  struct Case {
    Out first, second;
    int looks;
  };
  for (const Case& c : {Case{{1, 7, 1}, {2, 9, 1}, 2}, Case{{2, 1, 1}, {2, kMaxPlayers, 1}, 2},
                        Case{{1, 3, 2}, {2, 4, 1}, 1}, Case{{1, 5, 1}, {2, 6, 2}, 1},
                        Case{{1, kMaxPlayers, 2}, {2, kMaxPlayers, 3}, 0}}) {
    SCOPED_TRACE(std::to_string(c.first.slot) + "/" + std::to_string(c.first.player) + "=" +
                 std::to_string(c.first.flag) + " " + std::to_string(c.second.slot) + "/" +
                 std::to_string(c.second.player) + "=" + std::to_string(c.second.flag));
    SetUp();
    SlotState& t = s.teamSlots;
    t.PlayerCounts[1] = t.PlayerCounts[2] = kMaxPlayers;
    t.OutOfGameFlags.fill(0);
    t.OutOfGameFlags(c.first.slot, c.first.player) = c.first.flag;
    t.OutOfGameFlags(c.second.slot, c.second.player) = c.second.flag;
    s.flow.InjuryReturnOption = true;
    Pass(Player(1, "Ridley"), 5);
    s.rng.ScriptNumber(1, 10);  // the check runs
    for (int k = 0; k < c.looks; ++k) s.rng.ScriptNumber(2, 3);  // and whoever it finds stays out
    const std::uint64_t before = s.rng.DrawCount();
    CheckPlayerReturns(s);
    EXPECT_EQ(s.rng.DrawCount() - before, 1u + static_cast<std::uint64_t>(c.looks));
    EXPECT_EQ(t.OutOfGameFlags(c.first.slot, c.first.player), c.first.flag);
    EXPECT_EQ(t.OutOfGameFlags(c.second.slot, c.second.player), c.second.flag);
    s.rng.ClearScript();
  }
}

TEST_F(InjuryTest, ABreatherKeepsTheKickingJobsAndAnInjuryDoesNot) {
  const int returner = s.teamSlots.PuntReturners[1];
  ASSERT_NE(returner, 0);
  struct Case {
    int fatigue, length;
    bool keeps;
  };
  for (const Case& c : {Case{1, 0, true}, Case{0, 0, false}, Case{0, 3, false}}) {
    SCOPED_TRACE(std::to_string(c.fatigue) + " " + std::to_string(c.length));
    SetUp();
    s.lastPlay.FatigueCheckDue = c.fatigue;
    s.lastPlay.InjuryLength = c.length;
    s.teamSlots.OutOfGameFlags(1, returner) = c.length == 0 ? 1 : 0;  // sits out, as the checks leave him
    RemoveInjuredPlayer(s, s.rules, s.rng, s.playReports, 1, returner);
    EXPECT_EQ(s.teamSlots.PuntReturners[1] == returner, c.keeps);
    EXPECT_EQ(s.teamSlots.Players(1, returner).InjuryGames, c.length);
    if (c.length > 0) {
      EXPECT_EQ(s.teamSlots.PlayerStats(StatKind::Season, 1, returner).InjuryGamesOut, c.length - 1);
    }
  }
}

}  // namespace
}  // namespace tolvane::test
