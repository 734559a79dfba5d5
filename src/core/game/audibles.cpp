/*
 * Decides before a play whether the offence changes its call at the line, and rewrites the call if
 * so. CheckAudibles gets an audible kind from the defence's look or, rarely, from the
 * quarterback's own whim, and drops it if it repeats the call. ApplyAudible then turns the kind
 * into a play, with a side or route where the kind needs one, records the play kind and picks a
 * new ball carrier. All of it works on the shared calls and one random generator, so adding,
 * removing or reordering a draw changes the results that follow.
 */
#include "core/game/audibles.hpp"

#include "core/coach/player_codes.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/resolution/play_common.hpp"

namespace tolvane {

namespace rs = resolution;

namespace {

// 0 means that no audible is set for the look; an invalid offence slot reads the same way.
int LookEntry(const Game& state, int look) {
  const int o = state.situation.OffenseSlot;
  return ValidSlot(o) ? state.flow.AudiblesByLook(o, look) : 0;
}

// The kind the defence's look calls for; the later looks win.
int KindByLook(Game& state, Random& rng) {
  const Situation& s = state.situation;
  const Calls& c = state.calls;
  int kind = 0;
  // Defence lineups 3..7 use looks 1..5, so lineup 4 reads entry 2.
  if (s.DefenseLineupNumber >= 3 && s.DefenseLineupNumber <= 7 && LookEntry(state, s.DefenseLineupNumber - 2) != 0)
    kind = LookEntry(state, s.DefenseLineupNumber - 2);
  if (LookEntry(state, 7) >= 1) {
    // Tight coverage always triggers look 7, short coverage half the time; the draw is made only
    // for short coverage. Look 8 does the same for the deep side.
    if (c.CoverageDepth == CoverDepth::Tight || (c.CoverageDepth == CoverDepth::Short && rng.RandomNumber(2) == 1))
      kind = LookEntry(state, 7);
  }
  if (LookEntry(state, 8) >= 1) {
    if (c.CoverageDepth == CoverDepth::VeryDeep || (c.CoverageDepth == CoverDepth::Deep && rng.RandomNumber(2) == 1))
      kind = LookEntry(state, 8);
  }
  // Two or more blitzers always trigger this look, one does so half the time and none never. Being
  // tested last, it overrides the others.
  if (LookEntry(state, 6) >= 1 && c.BlitzerCount >= rng.RandomNumber(2)) kind = LookEntry(state, 6);
  return kind;
}

// An audible that asks for the play already called changes nothing.
bool RepeatsCall(int kind, OffenseCall call) {
  // Kinds 2 and 3 match a whole group of runs, so a called Pitch cancels kind 3 even though a
  // Sweep might have been drawn.
  switch (kind) {
    case 1: return call == OffenseCall::Draw;
    case 2: return call == OffenseCall::Dive || call == OffenseCall::Trap || call == OffenseCall::OffTackle;
    case 3: return call == OffenseCall::Sweep || call == OffenseCall::Pitch || call == OffenseCall::Stretch;
    case 4: return call == OffenseCall::Screen;
    case 5: return call == OffenseCall::Short;
    case 6: return call == OffenseCall::Medium;
    case 7: return call == OffenseCall::Long;
    case 8: return call == OffenseCall::Bomb;
    default: return false;
  }
}

FieldSide DrawSide(Random& rng) { return rng.RandomNumber(2) == 1 ? FieldSide::Right : FieldSide::Left; }

Route DrawRoute(Random& rng, bool shortPass) {
  // Slant, Out and In come up two times in ten each, Flat or Straight once, and Hitch three times.
  const long r = rng.RandomNumber(10);
  if (r <= 2) return Route::Slant;
  if (r <= 4) return Route::Out;
  if (r <= 6) return Route::In;
  if (r == 7) return shortPass ? Route::Flat : Route::Straight;
  return Route::Hitch;
}

// The runner of a run audible: a back of places 1..5 with enough real-life carries; after
// the tries run out the quarterback keeps the ball on a draw.
void ChooseRunner(Game& state, Random& rng) {
  Calls& c = state.calls;
  const int o = state.situation.OffenseSlot;
  c.BallCarrier = 0;
  for (int tries = 1; c.BallCarrier == 0; ++tries) {
    const int p = OffensePlayerAt(state, static_cast<int>(rng.RandomNumber(5)));
    // The bar is drawn between 26 and 50 carries: a back with 51 always passes, one with 26 never
    // does.
    if (rs::RealLine(state, o, p).RushAttempts > rng.RandomNumber(25) + 25) c.BallCarrier = p;
    if (c.BallCarrier == 0 && tries > kAudibleRunnerTries) {
      // Replaces whatever run was called, so a Sweep can end as a Draw; the play kind stays a run.
      c.PlayCall = OffenseCall::Draw;
      c.BallCarrier = OffensePlayerAt(state, 6);
      break;
    }
  }
}

// Whether candidate P suits the pass called, from his real-life catches R and his yards per
// catch A.
bool SuitsPass(Random& rng, OffenseCall call, positions::CodeSet position, double R, double A) {
  auto draw = [&](long n) { return rng.RandomNumber(n); };
  if (call == OffenseCall::Screen) return position == positions::Codes({"RB"}) || (A < 9 && draw(10) == 1);
  if (call == OffenseCall::Short) return A < 11 || (R > draw(50) && draw(5) == 1);
  if (call == OffenseCall::Medium) return A > draw(4) + 7 || (A > 9 && draw(5) == 1) || (draw(100) == 1
                                                                                         && position != positions::Codes({"RB"}));
  // The bar lies between 11 and 14 yards, so an average of 12.5 clears it half the time. The later
  // tests give near misses a small chance, the last of them not open to an RB.
  if (call == OffenseCall::Long) return A > draw(4) + 10 || (A > 10 && draw(5) == 1) || (draw(100) == 1
                                                                                         && position != positions::Codes({"RB"}));
  if (call == OffenseCall::Bomb)
    return A > draw(4) + 13 || (A > 11 && draw(5) == 1) || (A > 10 && draw(100) == 1 && position != positions::Codes({"RB"}));
  return false;
}

// The target of a pass audible, tried among places 1..5. A platoon that never yields one
// gives the pass to the first player of places 1..5.
void ChooseReceiver(Game& state, Random& rng) {
  Calls& c = state.calls;
  const int o = state.situation.OffenseSlot;
  // Kept for a lineup whose places 1..5 are all empty; the last line of the method then restores
  // it.
  const int asCalled = c.BallCarrier;
  c.BallCarrier = 0;
  for (int tries = 0; c.BallCarrier == 0 && tries < kAudibleReceiverTries; ++tries) {
    const int p = OffensePlayerAt(state, static_cast<int>(rng.RandomNumber(5)));
    positions::CodeSet position = OffenseCode(state, o, p);
    if (position == positions::Codes({"QB-RB"})) position = positions::Codes({"RB"});
    if (position == positions::Codes({"QB-WR"})) position = positions::Codes({"WR"});
    const StatLineRecord& real = rs::RealLine(state, o, p);
    const double R = real.Receptions;
    // The added catch avoids a division by zero and lowers the average a little: 500 yards on 40
    // catches give about 12.2.
    const double A = real.ReceivingYards / (R + 1);
    const bool look = rng.RandomNumber(100) == 1;
    // The number of catches serves as a percentage: 40 catches let a man be considered 40 times in
    // 100.
    const bool often = rng.RandomNumber(100) <= R;
    if ((look || often) && SuitsPass(rng, c.PlayCall, position, R, A)) c.BallCarrier = p;
    const bool catcher = R > rng.RandomNumber(100);
    if (catcher && rng.RandomNumber(100) == 1) c.BallCarrier = p;
    // One try in a thousand takes the man drawn whatever his figures, without asking SuitsPass.
    if (rng.RandomNumber(1000) == 1) c.BallCarrier = p;
  }
  for (int place = 1; place <= 5 && c.BallCarrier == 0; ++place) c.BallCarrier = OffensePlayerAt(state, place);
  if (c.BallCarrier == 0) c.BallCarrier = asCalled;
}

void RecordPlayKind(ProgramState& state) {
  // The play about to be run is numbered one past those counted; without game routines it is
  // number 1.
  const int play = (state.GameRoutines() != nullptr ? state.GameRoutines()->PlayCount(state) : 0) + 1;
  List1<int>& kinds = state.flow.PlayKindByPlay;
  // The list must reach this number before the entry is written.
  if (kinds.size() < play) kinds.resize(play);
  kinds[play] = state.calls.PlayKind;
}

}  // namespace

// A kind out of range leaves the call untouched. Kinds 1..3 become runs and the rest passes, which
// also decides how the ball carrier is chosen.
void ApplyAudible(ProgramState& state, int kind) {
  Calls& c = state.calls;
  if (kind < 1 || kind > kAudibleKinds) return;
  switch (kind) {
    case 1:
      c.PlayKind = 1;
      c.PlayCall = OffenseCall::Draw;
      break;
    case 2: {
      c.PlayKind = 1;
      const long r = state.RandomNumber(10);
      // Three in ten are a Draw, four a Trap and three a Dive.
      c.PlayCall = r <= 3 ? OffenseCall::Draw : r <= 7 ? OffenseCall::Trap : OffenseCall::Dive;
      c.RunSide = DrawSide(state.rng);
      break;
    }
    case 3:
      c.PlayKind = 1;
      c.PlayCall = state.RandomNumber(10) <= 5 ? OffenseCall::Sweep : OffenseCall::Pitch;
      c.RunSide = DrawSide(state.rng);
      break;
    case 4:
      c.PlayKind = 2;
      c.PlayCall = OffenseCall::Screen;
      c.PassRoute = Route::Screen;
      break;
    case 5:
      c.PlayKind = 2;
      c.PlayCall = OffenseCall::Short;
      c.PassRoute = DrawRoute(state.rng, true);
      break;
    case 6:
    case 7:
      c.PlayKind = 2;
      c.PlayCall = kind == 6 ? OffenseCall::Medium : OffenseCall::Long;
      c.PassRoute = DrawRoute(state.rng, false);
      break;
    default:
      c.PlayKind = 2;
      c.PlayCall = OffenseCall::Bomb;
      c.PassRoute = state.RandomNumber(2) == 1 ? Route::Post : Route::Fly;
      break;
  }
  RecordPlayKind(state);
  if (kind <= 3)
    ChooseRunner(state, state.rng);
  else
    ChooseReceiver(state, state.rng);
}

void CheckAudibles(ProgramState& state) {
  Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  const Situation& s = state.situation;
  const int o = s.OffenseSlot;
  if (!ValidSlot(o)) return;
  const PlayerRecord& quarterback = rs::PlayerOf(state, o, OffensePlayerAt(state, 6));
  const bool kneel = c.PlayCall == OffenseCall::QbKneel;

  p.AudibleCalled = false;
  int kind = 0;
  if (state.rules.LeagueRules.AllowAudibles != 0 && !kneel) {
    const bool lateInGame = s.Quarter >= 4 && s.QuarterClock <= 299;
    // The rating is compared with a draw from 1 to 9, so a quarterback rated 6 gets to audible six
    // times in nine. The draw stands last and is made only when the other conditions hold.
    if (!lateInGame && !BothComputer(state.situation) && s.YardsToGoal >= 21 && quarterback.Audible >= state.RandomNumber(9)) {
      kind = KindByLook(state, state.rng);
      if (kind != 0) p.AudibleCalled = true;
    }
  }

  if (!kneel) {
    if (state.RandomNumber(3000) == 1) {
      // Apart from the flat chance of 1 in 3000, there is one that fades with age: once the 1 in
      // 1500 draw succeeds, a man of 21 passes 19 times in 20, one of 30 half the time and one of
      // 40 never.
      p.QuarterbackAudible = true;
    } else if (state.RandomNumber(1500) == 1 && quarterback.Age > 20 && quarterback.Age < state.RandomNumber(20) + 20) {
      p.QuarterbackAudible = true;
    }
  }
  if (p.QuarterbackAudible) {
    p.AudibleCalled = true;
    // Down times distance measures how pressing the pass is, and the kind drawn replaces the one
    // from the look. Third and 8 gives 24, which draws only from the passes 4..8; first and 10
    // gives 10 and draws from all eight; a value below 5 may force a run.
    const int d = s.Down * s.YardsToGo;
    if (d < state.RandomNumber(5))
      kind = static_cast<int>(state.RandomNumber(3)) + 1;
    else if (d < 16)
      kind = static_cast<int>(state.RandomNumber(8));
    else
      kind = static_cast<int>(state.RandomNumber(5)) + 3;
  }

  if (RepeatsCall(kind, c.PlayCall)) kind = 0;
  if (kind < 1 || kind > kAudibleKinds) kind = 0;
  // Takes back a flag set above when the kind was dropped, so that AudibleCalled stays true only
  // if a new play is applied.
  if (kind == 0) p.AudibleCalled = false;
  if (!p.AudibleCalled) return;
  ApplyAudible(state, kind);
}

}  // namespace tolvane
