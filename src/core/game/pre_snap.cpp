/*
 * Bends the calls of a scrimmage play by weighted draws before the play is resolved, and can stop
 * the snap altogether for a forced timeout. The routines read the situation and the calls both
 * coaches have made, and write their outcome back into the same calls and last-play fields, so a
 * later one sees what an earlier one changed. PlayKind steers the branches: 2 is a pass, 1 a run.
 * The weights come from a player's real season and his line in this game, and a draw of n gives 1
 * to n.
 */
#include "core/game/pre_snap.hpp"

#include <algorithm>

#include "core/coach/player_codes.hpp"
#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"
#include "core/game/autosave.hpp"
#include "core/game/game_common.hpp"
#include "core/game/play_log_texts.hpp"
#include "core/narration/narration.hpp"
#include "core/resolution/play_common.hpp"

namespace tolvane {

namespace rs = resolution;

namespace {

constexpr int kRosterDrawSize = 60;  // the fake-kick receiver comes from roster entries 1..60

const StatLineRecord& Real(const Game& state, int player) {
  return rs::RealLine(state, state.situation.OffenseSlot, player);
}
const StatLineRecord& GameLine(const Game& state, int player) {
  return rs::GameLine(state, state.situation.OffenseSlot, player);
}

int Usage(const PerSlotPlayer<Byte>& levels, int slot, int player) {
  return ValidSlot(slot) && ValidPlayer(player) ? levels(slot, player) : 0;
}

bool Doubled(const Calls& c, int player) {
  return player != 0 && (c.DoubledReceivers[1] == player || c.DoubledReceivers[2] == player);
}

// The holder's receiver on a fake field goal: roster entries are drawn until one has caught
// more passes in his real season than a draw of 10. Should the roster have nobody who ever
// passes that test, the draw settles for the entry with the most real-life catches.
int DrawFakeKickReceiver(Game& state, Random& rng) {
  for (int n = 0; n < kFakeReceiverDraws; ++n) {
    const int player = static_cast<int>(rng.RandomNumber(kRosterDrawSize));
    // Five real catches pass on draws 1 to 4, so four times in ten; eleven or more pass every
    // time, one or none never.
    if (Real(state, player).Receptions > rng.RandomNumber(10)) return player;
  }
  // The strict comparison keeps the lower roster number on a tie, and with no catches at all entry
  // 1 comes out, so the result is never 0.
  int best = 0;
  for (int player = 1; player <= kRosterDrawSize; ++player)
    if (best == 0 || Real(state, player).Receptions > Real(state, best).Receptions) best = player;
  return best;
}

// A new pass target instead of a doubled receiver. Each draw looks at one of places 1..5;
// one draw in seven keeps the target as called.
int RedrawTarget(Game& state, Random& rng) {
  const Calls& c = state.calls;
  const int o = state.situation.OffenseSlot;
  for (int n = 0; n < kComputerRedraws; ++n) {
    const int p = OffensePlayerAt(state, static_cast<int>(rng.RandomNumber(5)));
    int choice = 0;
    const bool usable = p != 0 && p != c.BallCarrier && Usage(state.teamSlots.ReceivingUsagePenalties, o, p) == 0;
    // Drawn whether or not the player is usable, so each round spends the same three numbers. 40
    // real catches pass on 39 of 80 draws, 81 or more on all of them.
    const bool catches = Real(state, p).Receptions > rng.RandomNumber(80);
    if (usable && catches && !Doubled(c, p)) choice = p;
    // Coming after the search, this also overrides a replacement just found, and it ends the loop
    // early when nobody fits.
    if (rng.RandomNumber(7) == 1) choice = c.BallCarrier;
    if (choice != 0) return choice;
  }
  return c.BallCarrier;
}

// A new runner instead of a keyed back, drawn the same way among the backs of places 1..5.
int RedrawRunner(Game& state, Random& rng) {
  const Calls& c = state.calls;
  const int o = state.situation.OffenseSlot;
  for (int n = 0; n < kComputerRedraws; ++n) {
    const int p = OffensePlayerAt(state, static_cast<int>(rng.RandomNumber(5)));
    int choice = 0;
    const bool back = p != 0 && OffenseCode(state, o, p) == coach::Codes({"RB"}) && p != c.BallCarrier &&
                      Usage(state.teamSlots.RushingUsagePenalties, o, p) == 0;
    // The bar lies between 11 and 60: 35 real carries clear it on 24 of 50 draws, 11 or fewer
    // never.
    const bool carries = Real(state, p).RushAttempts > rng.RandomNumber(50) + 10;
    if (back && carries && p != c.KeyedPlayer) choice = p;
    if (rng.RandomNumber(7) == 1) choice = c.BallCarrier;
    if (choice != 0) return choice;
  }
  return c.BallCarrier;
}

}  // namespace

void SetFakeKickCarrier(Game& state, Random& rng) {
  Calls& c = state.calls;
  const int o = state.situation.OffenseSlot;
  if (!ValidSlot(o)) return;
  if (c.PlayCall == OffenseCall::FakePassHolder) {
    c.PlayKind = 2;
    c.BallCarrier = DrawFakeKickReceiver(state, rng);
  } else if (c.PlayCall == OffenseCall::FakeRunKicker) {
    c.PlayKind = 1;
    c.BallCarrier = state.teamSlots.FieldGoalKickers[o];
  } else if (c.PlayCall == OffenseCall::FakeRunHolder) {
    c.PlayKind = 1;
    c.BallCarrier = state.teamSlots.Holders[o];
  }
}

void AdjustComputerOffense(Game& state, Random& rng) {
  Calls& c = state.calls;
  const int o = state.situation.OffenseSlot;
  if (c.PlayKind == 2) {
    if (c.PlayCall == OffenseCall::Short && (c.CoverageDepth == CoverDepth::Short || c.CoverageDepth == CoverDepth::Tight)) {
      // Two draws in three lengthen the pass. The route change below does not depend on that draw,
      // so a shovel or flat route becomes a hitch even when the call stays Short.
      if (rng.RandomNumber(3) < 3) c.PlayCall = OffenseCall::Medium;
      if (c.PassRoute == Route::Shovel || c.PassRoute == Route::Flat) c.PassRoute = Route::Hitch;
    }
    if (c.PlayCall == OffenseCall::Long && (c.CoverageDepth == CoverDepth::Deep || c.CoverageDepth == CoverDepth::VeryDeep)) {
      if (rng.RandomNumber(3) < 3) c.PlayCall = OffenseCall::Medium;
    }
    if (Doubled(c, c.BallCarrier)) {
      // Two catches today pass one draw in three, four or more pass every time, and fewer than two
      // never do.
      const bool hotToday = GameLine(state, c.BallCarrier).Receptions > rng.RandomNumber(3);
      const bool realCatcher = Real(state, c.BallCarrier).Receptions > rng.RandomNumber(30) + 10;
      if (hotToday && realCatcher) c.BallCarrier = RedrawTarget(state, rng);
    }
  } else if (c.PlayKind == 1) {
    if (c.BallCarrier != 0 && c.KeyedPlayer == c.BallCarrier && OffenseCode(state, o, c.BallCarrier) == coach::Codes({"RB"})) {
      // Seven carries today can pass, and only on a draw of 1; eleven always do. The real season
      // below needs at least 52, and 101 always suffice.
      const bool busyToday = GameLine(state, c.BallCarrier).RushAttempts > rng.RandomNumber(5) + 5;
      const bool workhorse = Real(state, c.BallCarrier).RushAttempts > rng.RandomNumber(50) + 50;
      if (busyToday && workhorse) c.BallCarrier = RedrawRunner(state, rng);
    }
  }
}

void CheckTrickOutcomes(Game& state, Random& rng) {
  Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  const Situation& s = state.situation;
  // Both draws are made on each call whatever the play, and both must be 1, which gives one chance
  // in 250,000.
  const bool rare = rng.RandomNumber(1000) == 1;
  const bool rarer = rng.RandomNumber(250) == 1;
  if (c.PlayKind == 1 && (c.PlayCall == OffenseCall::Dive || c.PlayCall == OffenseCall::Trap) && s.YardsToGoal > 60
      && rare && rarer) {
    c.PlayCall = OffenseCall::WrongWay;
    // From 75 yards out this gives -25, the whole way back to the offence's own goal line.
    p.PlayYards = s.YardsToGoal - 100;
  }
  if (c.PlayKind == 2 && rng.RandomNumber(1100) == 1) {
    p.PassTippedAtLine = true;
    if (rng.RandomNumber(5) == 1) {
      c.PlayCall = OffenseCall::TippedToPasser;
      c.BallCarrier = OffensePlayerAt(state, 6);
    } else {
      c.PlayCall = OffenseCall::TippedToLineman;
      p.LineupSlotIndex = static_cast<int>(rng.RandomNumber(5)) + 6;
      c.BallCarrier = OffensePlayerAt(state, p.LineupSlotIndex);
    }
  }
}

bool ChargeForcedTimeout(ProgramState& state) {
  Situation& s = state.situation;
  GameSwitches& w = state.switches;
  const bool networkGame = w.HostSlot > 0 || w.InternetHost;
  if (!ValidSlot(s.OffenseSlot) || !ValidSlot(s.DefenseSlot)) return false;
  // Circumstances in which a side is not made to call time; the draw of the second half is
  // made only in it.
  auto excluded = [&](int slot) {
    if (w.NoDisplayMode || s.TimeoutsLeft[slot] <= 0 || s.Down == 4) return true;
    if (s.Quarter > 3 && s.QuarterClock < 180) return true;
    if (s.Quarter == 2 && s.QuarterClock < 180) return true;
    if (s.Quarter > 2 && state.RandomNumber(4) < 4) return true;
    return false;
  };

  int side = 0;
  std::string start;
  PlayLogColumn column = PlayLogColumn::OffensiveCall;
  if (state.RandomNumber(100) == 1) {
    bool skip = excluded(s.OffenseSlot);
    // The more time is left in the first quarter, the likelier the timeout is dropped: at 600
    // seconds 599 of 700 draws drop it, at 100 seconds only 99.
    if (!skip && s.Quarter == 1 && state.RandomNumber(700) < s.QuarterClock) skip = true;
    if (networkGame || state.calls.PlayCall == OffenseCall::QbKneel) skip = true;
    if (!skip) {
      side = s.OffenseSlot;
      const int quarterback = OffensePlayerAt(state, 6);
      if (ValidPlayer(quarterback)) start = TrimRight(state.teamSlots.PlayerLastNames(side, quarterback));
    }
  }
  if (side == 0 && state.RandomNumber(200) == 1) {
    bool skip = excluded(s.DefenseSlot);
    if (networkGame) skip = true;
    if (!skip) {
      side = s.DefenseSlot;
      start = "The defense";
      column = PlayLogColumn::DefensiveCall;
    }
  }
  if (side == 0) return false;

  w.HurryUpRequested = false;
  // The exclusion test has already turned down a side with no timeouts left, so the count cannot
  // fall below zero.
  --s.TimeoutsLeft[side];
  const long words = state.RandomNumber(10);
  state.flow.GameMessageText =
      start + (words == 1 || words == 2 ? " is forced to call time!" : " will have to call a timeout!");
  // The play has no row yet: the mark goes on the previous play's.
  if (state.lastPlay.TimeoutRequests[side]) AppendPlayLogMark(state, column, "/to");
  w.HurryUpRequested = false;
  w.HurryUpActive = false;
  if (Shown(state)) {
    TellAfterPlay(state, state.flow.GameMessageText);
    state.decisions->GameMessage(state, state.flow.GameMessageText);
    UpdateGameDisplay(state, *state.display);
    SaveHaltedGame(state);
  }
  s.PlayCallMode = PlayPhase::Offense;
  return true;
}

int BadSnapChance(const Game& state) {
  const Calls& c = state.calls;
  const Situation& s = state.situation;
  const double field = state.weather.FieldConditionFactor;
  // A smaller n is a worse risk: 650 on a field rated 0 or better, down to 100 below -0.7.
  long long n = field < -0.7 ? 100 : field < -0.4 ? 200 : field < 0 ? 350 : 650;
  if (state.switches.HurryUpRequested) n = Int(n * 0.5);
  if (c.PlayCall == OffenseCall::DirectSnap) n = RoundHalfEven(n * 0.5);
  // A RunBlock of 6 at place 9 changes nothing and each point is worth 25. With field 0, a direct
  // snap and a rating of 4, 650 becomes 325 and then 275; an audible cuts that to 69.
  n += 25LL * rs::PlayerOf(state, s.OffenseSlot, OffensePlayerAt(state, 9)).RunBlock - 150;
  if (state.lastPlay.AudibleCalled) n = RoundHalfEven(n * 0.25);
  if (s.SpecialFormation == 5) {
    const int back = OffensePlayerAt(state, 1);
    const positions::CodeSet position = OffenseCode(state, s.OffenseSlot, back);
    if ((positions::In(position, positions::Codes({"RB", "RB-WR", "QB-RB"}))) && Real(state, back).PassAttempts <= 9)
      n = RoundHalfEven(n * 0.5);
  }
  // A poor field, hurry and a weak rating can push n below zero: 100 halved to 50 with a rating of
  // 2 gives -50. The floor keeps the range of the draw positive.
  n = std::max<long long>(n, state.lastPlay.AudibleCalled ? 25 : 10);
  return static_cast<int>(n);
}

void CheckBadSnap(Game& state, Random& rng) {
  Calls& c = state.calls;
  const Situation& s = state.situation;
  const int n = BadSnapChance(state);
  c.BadSnapOdds = n;
  bool bad = false;
  // The shotgun has its own odds and ignores n: a rating of 6 gives one in 200, or one in 190 on a
  // field below 0.
  if (c.ShotgunOption) {
    c.BadSnapOdds = 10 * rs::PlayerOf(state, s.OffenseSlot, OffensePlayerAt(state, 9)).RunBlock + 140;
    if (state.weather.FieldConditionFactor < 0) c.BadSnapOdds -= 10;
    bad = rng.RandomNumber(c.BadSnapOdds) == 1;
  } else {
    bad = rng.RandomNumber(n) == 1;
  }
  if (!bad) return;
  c.PlayKind = 1;
  // This must be tested before PlayCall is overwritten below, as a direct snap leaves the ball
  // with the carrier already called.
  if (c.PlayCall != OffenseCall::DirectSnap) c.BallCarrier = OffensePlayerAt(state, 6);
  c.PlayCall = OffenseCall::BadSnap;
}

}  // namespace tolvane
