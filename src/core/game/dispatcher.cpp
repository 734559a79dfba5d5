/*
 * Takes the number chosen in the play-calling box and moves the game on by one step, according to
 * the current phase. A scrimmage play passes from the offence's call to the ball carrier, then to
 * the defence, whose choice starts the play; kicks pass from the kicking side to the returning
 * side. PlayCallMode, PlayChoice and the Calls record are the state these steps share, so each
 * phase relies on what the one before left there. An Internet client sends its call at these steps
 * and returns without running the play. Refused calls keep or restore a phase in which the side
 * can choose again.
 */
#include "core/game/dispatcher.hpp"

#include <exception>

#include "core/coach/defense_calls.hpp"
#include "core/coach/player_codes.hpp"
#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/play_options.hpp"
#include "core/game/playbox.hpp"
#include "core/results/play_reports.hpp"

namespace tolvane {

namespace {

// Bounds the random redraws in DrawOtherReceiver, which would otherwise never end if all five
// places held the excluded player.
constexpr int kRedrawLimit = 100;

void Message(ProgramState& state, const std::string& text, const std::string& title) {
  state.messages->MessageBox(text, title, MessageIcon::Exclamation);
}

void ShowFrameAgain(ProgramState& state) {
  if (Shown(state)) state.display->SetFbPlayCallingBox(state);
}

// Translates play numbers 1 to 51 into a call, a route and, for many runs, a side. The helper set
// clears the route unless one is given, so a run picked after a pass does not keep the pass route.
// A few numbers stand for a random pick within a family, where R(n) yields 1 to n.
void OffenseChoice(Game& state, Random& rng, int choice) {
  Calls& c = state.calls;
  auto R = [&](long n) { return rng.RandomNumber(n); };
  auto set = [&](OffenseCall call, Route route = Route::None) {
    c.PlayCall = call;
    c.PassRoute = route;
  };
  switch (choice) {
    case 1: {
      // Out of ten: 1 or 2 is a dive, 3 or 4 a trap, 5 a draw, and 6 to 10 off tackle, so half of
      // these calls go off tackle.
      const long r = R(10);
      c.PlayCall = r <= 2 ? OffenseCall::Dive : r <= 4 ? OffenseCall::Trap : r == 5 ? OffenseCall::Draw : OffenseCall::OffTackle;
      c.RunSide = FieldSide::Right;
      if (R(2) == 1) c.RunSide = FieldSide::Left;
      break;
    }
    case 2: set(OffenseCall::Dive); break;
    case 3: set(OffenseCall::Draw); break;
    case 4: set(OffenseCall::Trap); c.RunSide = FieldSide::Left; break;
    case 5: set(OffenseCall::Trap); c.RunSide = FieldSide::Right; break;
    case 6: set(OffenseCall::OffTackle); c.RunSide = FieldSide::Left; break;
    case 7: set(OffenseCall::OffTackle); c.RunSide = FieldSide::Right; break;
    case 8:
      // A draw of 1 to 3 gives the sweep and 4 to 10 the pitch; the side is then an even draw.
      c.PlayCall = R(10) <= 3 ? OffenseCall::Sweep : OffenseCall::Pitch;
      c.RunSide = FieldSide::Right;
      if (R(2) == 1) c.RunSide = FieldSide::Left;
      break;
    case 9: set(OffenseCall::Sweep); c.RunSide = FieldSide::Left; break;
    case 10: set(OffenseCall::Sweep); c.RunSide = FieldSide::Right; break;
    case 11: set(OffenseCall::Pitch); c.RunSide = FieldSide::Left; break;
    case 12: set(OffenseCall::Pitch); c.RunSide = FieldSide::Right; break;
    case 13: set(OffenseCall::Stretch); c.RunSide = c.StrongSide; break;
    case 14: set(OffenseCall::Bootleg); break;
    case 15: {
      static constexpr Route kRoutes[] = {Route::Cross, Route::Slant, Route::Out, Route::Flat, Route::Hitch};
      set(OffenseCall::Short, kRoutes[R(5) - 1]);
      // One time in twenty the short pass just drawn becomes a screen, and set drops its route
      // again.
      if (R(20) == 1) set(OffenseCall::Screen);
      break;
    }
    case 16: set(OffenseCall::Short, Route::Cross); break;
    case 17: set(OffenseCall::Short, Route::Slant); break;
    case 18: set(OffenseCall::Short, Route::Hitch); break;
    case 19: set(OffenseCall::Short, Route::Out); break;
    case 20: set(OffenseCall::Short, Route::Flat); break;
    case 21: set(OffenseCall::Screen); break;
    case 22:
    case 30: {
      // Medium and long share these odds: 1 or 2 is a cross, 3 to 5 a slant, 6 or 7 an out, 8 to
      // 10 a hitch. A draw of 7 on number 30 is thus a long out.
      const long r = R(10);
      set(choice == 22 ? OffenseCall::Medium : OffenseCall::Long,
          r <= 2 ? Route::Cross : r <= 5 ? Route::Slant : r <= 7 ? Route::Out : Route::Hitch);
      break;
    }
    case 23: set(OffenseCall::Medium, Route::Cross); break;
    case 24: set(OffenseCall::Medium, Route::Slant); break;
    case 25: set(OffenseCall::Medium, Route::Hitch); break;
    case 26: set(OffenseCall::Medium, Route::Out); break;
    case 27: set(OffenseCall::Medium, Route::Straight); break;
    case 28: set(OffenseCall::Medium, Route::Seam); break;
    case 29: set(OffenseCall::Medium, Route::Isolate); break;
    case 31: set(OffenseCall::Long, Route::Cross); break;
    case 32: set(OffenseCall::Long, Route::Slant); break;
    case 33: set(OffenseCall::Long, Route::Hitch); break;
    case 34: set(OffenseCall::Long, Route::Out); break;
    case 35: set(OffenseCall::Long, Route::Straight); break;
    case 36: set(OffenseCall::Bomb, Route::Post); break;
    case 37: set(OffenseCall::Bomb, Route::Fly); break;
    case 38: set(OffenseCall::Medium, Route::Fade); break;
    case 39: set(OffenseCall::HailMary); break;
    case 40: set(OffenseCall::FleaFlicker); break;
    case 41: set(OffenseCall::EndAround); break;
    case 42: set(OffenseCall::Reverse); break;
    case 43: set(OffenseCall::OverTop); break;
    case 44: set(OffenseCall::QbKneel); break;
    case 45: set(OffenseCall::DelayDraw); break;
    case 46: set(OffenseCall::DoubleReverse); break;
    case 47: set(OffenseCall::TrickPass); break;
    case 48:
      // The flag has to outlast this step: BallCarrierPhase gives an option sweep to the
      // quarterback, and ValidatePlayCall hands an option pitch on to the first place when the
      // quarterback was picked.
      c.QbOptionPlay = true;
      set(R(2) == 1 ? OffenseCall::Sweep : OffenseCall::Pitch);
      break;
    case 49: set(OffenseCall::Short, Route::Shovel); break;
    case 50: set(OffenseCall::Medium, Route::Ladder); break;
    case 51: set(OffenseCall::DirectSnap); break;
    default: break;
  }
}

// Handles the offence's choice for a normal down or a two-point try. Numbers 52 to 54 are dealt
// with here, higher ones are ignored, and the rest go through OffenseChoice. A call that passes
// the checks moves the phase on to picking the player; the refusals show a message and leave the
// offence to choose again.
void OffensePhase(ProgramState& state) {
  Situation& s = state.situation;
  Calls& c = state.calls;
  const int choice = s.PlayChoice;
  // Kept because PlayCallMode is advanced before the distance checks at the end, which must put
  // back the right one of the two offence phases.
  const PlayPhase offencePhase = s.PlayCallMode;

  if (choice == 53) {  // punt
    // The punt is open only in the normal offence phase, so not on a two-point try, and only on
    // one's own turn.
    if (!state.flow.MyTurnToCall || s.PlayCallMode != PlayPhase::Offense || IsCollegeOvertime(state, state.rules)) return;
    // On fourth down the question is skipped, as the first test already settles it. Answering no
    // leaves the phase alone, and the box is simply set up again.
    const bool punt = s.Down == 4 || state.messages->AskYesNo("Punt, it's not 4th down?", "Punt Decision", true);
    if (punt) {
      s.PlayCallMode = PlayPhase::Punt;
      state.switches.RedrawLineups = true;
    }
    SetPlaybox(state);
    return;
  }
  if (choice == 54) {
    if (s.PlayCallMode == PlayPhase::Offense) FieldGoalCalled(state);
    return;
  }
  if (choice > 54) return;

  if (choice == 52) {  // giving up a safety
    // YardsToGoal counts toward the opponent's goal, so 80 or more means the ball is at or behind
    // one's own 20. With 85 to go the safety may be taken, with 79 it is refused.
    if (s.YardsToGoal < 80) {
      Message(state, "Not available past the 20!", "Not Available!");
      ShowFrameAgain(state);
      return;
    }
    if (!state.messages->AskYesNo("Take Safety?", "Take Safety?", true)) {
      ShowFrameAgain(state);
      return;
    }
    c.PlayCall = OffenseCall::TakeSafety;
    c.PassRoute = Route::None;
  } else {
    OffenseChoice(state, state.rng, choice);
  }

  // 19 yards to the goal is allowed and 20 is refused. The fade is already stored in the calls by
  // now, but the phase has not moved, so the next choice replaces it.
  if (choice == 38 && s.YardsToGoal > 19) {
    Message(state, "You must be inside the 20 for the fade!", "Illegal play call");
    SetPlaybox(state);
    return;
  }
  // Reads the call just stored, so it also catches a dive, trap or off tackle that came from the
  // random run of number 1.
  if (c.ShotgunOption &&
      (c.PlayCall == OffenseCall::Trap || c.PlayCall == OffenseCall::Dive || c.PlayCall == OffenseCall::OffTackle
       || c.PlayCall == OffenseCall::OverTop)) {
    Message(state, "Illegal play from the shotgun!", "Illegal play from the shotgun!");
    ShowFrameAgain(state);
    return;
  }
  // The try keeps its own player phase, which later leads to the try's defence phase instead of
  // the normal one.
  s.PlayCallMode = offencePhase == PlayPhase::Offense ? PlayPhase::OffensePlayer : PlayPhase::ExtraPointOffensePlayer;
  SetPlaybox(state);

  std::string refusal;
  // A long pass is refused at 9 yards to the goal and accepted at 10; the deep calls are refused
  // at 19 and accepted at 20. Since the phase has already advanced, a refusal must set it back and
  // set up the box a second time.
  if (c.PlayCall == OffenseCall::Long && s.YardsToGoal <= 9)
    refusal = "You must be outside the 10 for a 'long' pass!";
  else if ((c.PlayCall == OffenseCall::Bomb || c.PlayCall == OffenseCall::FleaFlicker
            || c.PlayCall == OffenseCall::HailMary) && s.YardsToGoal <= 19)
    refusal = "You must be outside the 20 for a 'deep' pass!";
  if (refusal.empty()) return;
  Message(state, refusal, "Illegal play call");
  s.PlayCallMode = offencePhase;
  SetPlaybox(state);
}

// Turns the chosen place, 1 to 6, into the ball carrier and has the whole call validated. Place 6
// is the quarterback's. A legal call passes the turn to the defence, an illegal one returns to the
// choice of play.
void BallCarrierPhase(ProgramState& state) {
  Situation& s = state.situation;
  Calls& c = state.calls;
  if (s.PlayChoice < 1 || s.PlayChoice > 6) return;
  // Read before the phase changes below, since both outcomes need to know whether this is a try.
  const bool tryPhase = s.PlayCallMode == PlayPhase::ExtraPointOffensePlayer;
  c.BallCarrier = OffensePlayerAt(state, s.PlayChoice);
  // These plays belong to the quarterback whichever place was picked.
  if (c.PlayCall == OffenseCall::Bootleg || c.PlayCall == OffenseCall::QbKneel || (c.PlayCall == OffenseCall::Sweep
                                                                                   && c.QbOptionPlay))
    c.BallCarrier = OffensePlayerAt(state, 6);
  // On a trick pass the player picked is the one who throws, so he becomes the passer and somebody
  // else has to be drawn as the target.
  if (c.PlayCall == OffenseCall::TrickPass) {
    c.Passer = c.BallCarrier;
    c.BallCarrier = DrawOtherReceiver(state, state.rng, c.Passer);
  }
  // Validation may change the call and the carrier as well as judge them, so it has to come before
  // the call is sent or the defence is asked.
  ValidatePlayCall(state);
  if (!c.IllegalPlayCall) {
    s.PlayCallMode = tryPhase ? PlayPhase::ExtraPointDefense : PlayPhase::Defense;
    if (state.switches.InternetClient) {  // the call goes to the host
      SendClientCall(state, state.playReports, tryPhase ? PlayPhase::ExtraPointOffense : PlayPhase::Offense);
      return;
    }
  } else {
    s.PlayCallMode = tryPhase ? PlayPhase::ExtraPointOffense : PlayPhase::Offense;
  }
  SetPlaybox(state);
}

// The marks and the count are cleared together so that they keep agreeing.
void ClearBlitzers(Calls& c) {
  c.BlitzingPlayers.fill(0);
  c.BlitzerCount = 0;
}

// Stores the defence's call, checks it against the platoon on the field, and then starts the play
// or the two-point try, since the defence chooses last. A refusal returns before anything is run
// and leaves the phase as it was.
void DefensePhase(ProgramState& state) {
  Situation& s = state.situation;
  Calls& c = state.calls;
  const int platoon = s.DefenseLineupNumber;
  const bool passPlatoon = IsPassPlatoon(platoon);
  const bool runPlatoon = IsRunPlatoon(platoon);
  const int choice = s.PlayChoice;
  std::string refusal;
  // Makes one player the only blitzer. The clearing comes first, so an invalid player number
  // leaves nobody blitzing.
  auto blitzOne = [&](int player) {
    ClearBlitzers(c);
    if (ValidPlayer(player)) {
      c.BlitzingPlayers[player] = 1;
      c.BlitzerCount = 1;
    }
  };
  switch (choice) {
    case 2: c.DefenseCall = DefensivePlay::Key; break;
    case 3: c.DefenseCall = DefensivePlay::Double; break;
    case 4:
    case 14:
    case 15:
      // Plain number 4 keeps a run stuff that is already set; 14 and 15 replace it with the
      // ordinary run defence and add their shading.
      if (c.DefenseCall != DefensivePlay::RunStuff || choice != 4) c.DefenseCall = DefensivePlay::Run;
      if (passPlatoon) refusal = "You may not call RUN from a pass platoon!";
      else if (choice == 14) c.LineShading = Shade::Inside;
      else if (choice == 15) c.LineShading = Shade::Outside;
      break;
    case 5:
    case 10:
    case 11:
    case 12:
    case 13:
      // Number 5 leaves the coverage depth as it is, while 10 to 13 set it from tight to very
      // deep. A run platoon is refused before the depth is touched.
      c.DefenseCall = DefensivePlay::Pass;
      if (runPlatoon) refusal = "You may not call PASS from a run platoon!";
      else if (choice >= 10)
        c.CoverageDepth = choice == 10 ? CoverDepth::Tight : choice == 11 ? CoverDepth::Short
                          : choice == 12 ? CoverDepth::Deep : CoverDepth::VeryDeep;
      break;
    case 6:
      c.DefenseCall = DefensivePlay::GoalLine;
      if (passPlatoon) {
        refusal = "You may not call GOAL LINE from a pass platoon!";
      } else {
        // Goal line brings its own coverage depth and removes blitzers picked earlier. Both
        // changes are made only once the platoon has passed the check.
        c.CoverageDepth = CoverDepth::Tight;
        ClearBlitzers(c);
      }
      break;
    case 7:
      c.DefenseCall = DefensivePlay::Prevent;
      if (runPlatoon) {
        refusal = "You may not call PREVENT from a run platoon!";
      } else {
        c.CoverageDepth = CoverDepth::VeryDeep;
        // Prevent forces zone coverage, so the option shown on the screen is switched along with
        // it.
        c.CoverageType = Coverage::Zone;
        if (Shown(state)) state.display->SetCoverageOptionZone();
        ClearBlitzers(c);
      }
      break;
    // Numbers 8 and 9 are the basic defence with a single blitzer; the default below also calls
    // basic but leaves the chosen blitzers alone.
    case 8: c.DefenseCall = DefensivePlay::Basic; blitzOne(c.BestBlitzer); break;
    case 9: c.DefenseCall = DefensivePlay::Basic; blitzOne(c.SecondBlitzer); break;
    default: c.DefenseCall = DefensivePlay::Basic; break;
  }
  if (!refusal.empty()) {
    Message(state, refusal, "Illegal Defense!");
    SetPlaybox(state);
    if (choice >= 4 && choice <= 7) ShowFrameAgain(state);
    return;
  }

  // A delay called by the offence overrides whatever the defence picked, which is why this follows
  // the switch.
  if (c.PlayCall == OffenseCall::Delay) c.DefenseCall = DefensivePlay::Delay;
  // A value of 999 in these fields is turned into 0 before the play runs. For the doubled
  // receivers, entry 1 decides for the whole array.
  if (c.KeyedPlayer == 999) c.KeyedPlayer = 0;
  if (c.DoubledReceivers[1] == 999) c.DoubledReceivers.fill(0);
  if (c.TripleCoveredReceiver == 999) c.TripleCoveredReceiver = 0;

  if (s.PlayCallMode == PlayPhase::Defense) {
    if (state.switches.InternetClient) {
      SendClientCall(state, state.playReports, PlayPhase::Defense);
      return;
    }
    RunRoutine(state, [&](PlayRoutines& r) { r.RunPlay(state); });
  } else {
    // Set before the call is sent or the try is run. A client clears it again after sending, as it
    // does not run the try itself.
    s.TryState = Try::TwoPoint;
    if (state.switches.InternetClient) {
      SendClientCall(state, state.playReports, PlayPhase::ExtraPointDefense);
      s.TryState = Try::None;
      return;
    }
    RunRoutine(state, [&](PlayRoutines& r) { r.RunExtraPointTry(state); });
    // In college overtime no kickoff follows the try: the phase goes straight to the offence,
    // first and 10 at the 25.
    if (IsCollegeOvertime(state, state.rules)) {
      s.PlayCallMode = PlayPhase::Offense;
      s.Down = 1;
      s.YardsToGo = 10;
      s.YardsToGoal = 25;
    } else {
      s.PlayCallMode = PlayPhase::Kickoff;
    }
  }
  // Reached only after a play has been run here; refusals and client calls have returned earlier
  // and keep their flags.
  ResetPlayFlags(state);
  SetPlaybox(state);
}

void AfterKickingPlay(ProgramState& state) { SetPlaybox(state); }

}  // namespace

// Draws among places 1 to 5, leaving out the quarterback's place 6, until the player differs from
// the excluded one. After too many equal draws it scans the places in order, and it returns 0 if
// all five hold the excluded player.
int DrawOtherReceiver(Game& state, Random& rng, int other) {
  for (int n = 0; n < kRedrawLimit; ++n) {
    const int player = OffensePlayerAt(state, static_cast<int>(rng.RandomNumber(5)));
    if (player != other) return player;
  }
  // Every draw gave the same player: take the first place that holds someone else.
  for (int place = 1; place <= 5; ++place)
    if (OffensePlayerAt(state, place) != other) return OffensePlayerAt(state, place);
  return 0;
}

// Judges the call against the carrier's position and the formation, and settles what the call
// leaves open, such as the type of a trick pass. The rules run in order: a later refusal replaces
// the reason of an earlier one, and two cases lift a refusal. The verdict is left in
// IllegalPlayCall, which BallCarrierPhase reads to choose the next phase.
void ValidatePlayCall(ProgramState& state) {
  Calls& c = state.calls;
  const Situation& s = state.situation;
  const int o = s.OffenseSlot;
  bool illegal = false;
  // Why the call is refused, told with the refusal.
  std::string reason;
  auto refuse = [&](const char* why) {
    illegal = true;
    reason = why;
  };
  // Remembered so that the formation is redrawn at the end only if a rule below took the shotgun
  // away.
  const bool shotgunBefore = c.ShotgunOption;
  const int quarterback = OffensePlayerAt(state, 6);
  // Whoever stands in place 6 counts as a quarterback here, whatever code OffenseCode gives him.
  // Player 0 is kept out, so an empty place 6 does not turn a missing carrier into one.
  auto positionOf = [&](int player) {
    if (player != 0 && player == quarterback) return positions::Codes({"QB"});
    return OffenseCode(state, o, player);
  };
  auto splitWide = [&](int player) {
    for (int k = 1; k <= 2; ++k)
      if (c.RbWideFlags[k] == 1 && c.RbWidePlayers[k] == player) return true;
    return false;
  };
  // Drops the options that do not go with a call; true means drop, in the order rollout, play
  // fake, shotgun.
  auto off = [&](bool rollout, bool fake, bool shotgun) {
    if (rollout) c.RolloutOption = false;
    if (fake) c.PlayFakeOption = false;
    if (shotgun) c.ShotgunOption = false;
  };
  const OffenseCall& call = c.PlayCall;
  // Taken once from the carrier as picked. It does not follow the changes of carrier made below,
  // whereas the reference call does follow changes of the play.
  const positions::CodeSet p = positionOf(c.BallCarrier);

  // Asks OffenseCode directly, so a running back standing in place 6 still counts as a running
  // back.
  if (call == OffenseCall::Short && c.PassRoute == Route::Shovel && OffenseCode(state, o, c.BallCarrier) != positions::Codes({"RB"}))
    refuse("The shovel pass goes to a running back.");
  if (call == OffenseCall::Medium && c.PassRoute == Route::Ladder) c.LateralReceiver = DrawOtherReceiver(state, state.rng, c.BallCarrier);

  if (call == OffenseCall::TrickPass) {
    positions::CodeSet passer = positionOf(c.Passer);
    // A quarterback who is not in place 6 is treated as a back. One in place 1 therefore throws an
    // RbPass, the one in place 6 a DoublePass, and a wide receiver a WrPass.
    if (OffenseCode(state, o, c.Passer) == positions::Codes({"QB"}) && c.Passer != quarterback) passer = positions::Codes({"RB"});
    c.PlayCall = positions::In(passer, positions::Codes({"RB", "QB-RB"})) ? OffenseCall::RbPass : passer == positions::Codes({"QB"}) ? OffenseCall::DoublePass : OffenseCall::WrPass;
    c.BallCarrier = DrawOtherReceiver(state, state.rng, c.Passer);
    off(true, false, true);
  } else if (call == OffenseCall::HailMary) {
    const int place = static_cast<int>(state.RandomNumber(5));
    // Two times in three the ball goes to the drawn place, otherwise to the receiver who was
    // picked.
    if (state.RandomNumber(3) < 3) c.BallCarrier = OffensePlayerAt(state, place);
  } else if (call == OffenseCall::DoubleReverse) {
    if (positions::In(p, positions::Codes({"RB", "QB", "QB-RB"}))) refuse("The double reverse is run by a receiver or a tight end.");
    off(true, false, true);
  } else if (call == OffenseCall::Reverse || call == OffenseCall::EndAround) {
    if (positions::In(p, positions::Codes({"QB", "QB-RB"}))) refuse("The quarterback cannot run a reverse or an end-around.");
    // A running back qualifies either by being split wide or through special formation 2.
    if (p == positions::Codes({"RB"}) && !splitWide(c.BallCarrier) && s.SpecialFormation != 2)
      refuse("A running back runs a reverse or an end-around only when he is split wide.");
    off(true, false, true);
  } else if (call == OffenseCall::OverTop || call == OffenseCall::Draw) {
    if (positions::In(p, positions::Codes({"WR", "TE", "TE-WR"}))) refuse("A receiver or a tight end cannot run this play: it is a run for a back.");
    off(true, true, false);
  } else if (call == OffenseCall::DirectSnap) {
    if (p != positions::Codes({"RB"})) refuse("The direct snap goes to a running back.");
    off(true, true, false);
  } else if (call == OffenseCall::Pitch) {
    if ((positions::In(p, positions::Codes({"WR", "TE", "QB"}))) && s.SpecialFormation != 5)
      refuse("The pitch goes to a back, not to a receiver, a tight end or the quarterback.");
    // An option pitch with the quarterback picked is first refused by the rule above. Here the
    // ball goes to place 1 instead and the refusal is taken back, so the order of the two tests
    // matters.
    if (c.QbOptionPlay && p == positions::Codes({"QB"})) {
      c.BallCarrier = OffensePlayerAt(state, 1);
      illegal = false;
      reason.clear();
    }
    off(true, true, true);
  } else if (call == OffenseCall::Dive || call == OffenseCall::Trap || call == OffenseCall::OffTackle
             || call == OffenseCall::Sweep || call == OffenseCall::Stretch) {
    if (positions::In(p, positions::Codes({"WR", "TE", "TE-WR"}))) refuse("A receiver or a tight end cannot run this play: it is a run for a back.");
    // For an RB-WR the place decides: from 1 to 3 he may run these plays, from 4 on he may not.
    if (p == positions::Codes({"RB-WR"}) && OffensePlaceOf(state, c.BallCarrier) > 3)
      refuse("This player runs it only from a back's place in the line-up, not from a receiver's.");
    off(true, true, true);
  }

  const OffenseCall& now = c.PlayCall;
  if (now == OffenseCall::Screen || now == OffenseCall::Short || now == OffenseCall::Medium
      || now == OffenseCall::Long || now == OffenseCall::Bomb || now == OffenseCall::FleaFlicker ||
      now == OffenseCall::HailMary) {
    // In special formation 5 the player in place 1 throws, so he, and not the one in place 6, is
    // barred as the target.
    const int thrower = s.SpecialFormation == 5 ? OffensePlayerAt(state, 1) : quarterback;
    if (c.BallCarrier == thrower) refuse("The passer cannot throw to himself: pick a receiver.");
  }
  static constexpr OffenseCall kBackfieldRuns[] = {OffenseCall::Dive,      OffenseCall::Trap,  OffenseCall::OffTackle,
                                                   OffenseCall::OverTop,   OffenseCall::Draw,  OffenseCall::DelayDraw,
                                                   OffenseCall::Sweep,     OffenseCall::Pitch, OffenseCall::Stretch};
  if (s.SpecialFormation == 2) {
    // In special formation 2 each of these runs needs the quarterback as carrier, and he must not
    // be split wide.
    for (const OffenseCall run : kBackfieldRuns)
      if (now == run && (c.BallCarrier != quarterback || splitWide(c.BallCarrier)))
        refuse("From this formation only the quarterback runs with the ball.");
  }
  if (s.SpecialFormation == 5 && now == OffenseCall::Pitch && c.BallCarrier == OffensePlayerAt(state, 1))
    refuse("From this formation the pitch cannot go to the first back.");
  // The kneel is settled last because it wipes out earlier refusals: it goes to the quarterback
  // and is legal from any formation.
  if (now == OffenseCall::QbKneel) {
    c.BallCarrier = quarterback;
    illegal = false;
    reason.clear();
  }
  if (shotgunBefore && !c.ShotgunOption && Shown(state)) state.display->DrawOffenseFormation(state);

  c.IllegalPlayCall = illegal;
  if (!illegal) {
    // PlayKind becomes 1 for a run and 2 for a pass, and is read from the call after any rewriting
    // above. A refused call leaves the old kind in place.
    c.PlayKind = IsRunCall(c.PlayCall) ? 1 : 2;
  } else if (state.switches.GameInProgress) {
    state.messages->MessageBox("Illegal play for this player\n\n" + reason, "Illegal Play Call", MessageIcon::Exclamation);
  }
}

// Moves to the field goal phase if the kick is within range. Before fourth down the coach has to
// confirm it; a no leaves everything as it was.
void FieldGoalCalled(ProgramState& state) {
  Situation& s = state.situation;
  if (!state.flow.MyTurnToCall || s.PlayCallMode != PlayPhase::Offense) return;
  if (s.Down != 4 && !state.messages->AskYesNo("Try a Field Goal, it's not 4th down?", "Field Goal Decision", true))
    return;
  GameFlow& f = state.flow;
  const FieldGoalReach reach = FieldGoalRange(state, state.rules);
  // Both numbers are stored before the range test, so they are set even when the kick is refused,
  // and the message can quote the range.
  f.FieldGoalDistance = reach.distance;
  f.KickerRange = reach.range;
  const int kicker = ValidSlot(s.OffenseSlot) ? state.teamSlots.FieldGoalKickers[s.OffenseSlot] : 0;
  if (reach.InRange()) {
    s.PlayCallMode = PlayPhase::FieldGoal;
    if (!state.switches.InternetClient) state.switches.RedrawLineups = true;
    SetPlaybox(state);
    return;
  }
  // The phase is still the offence's here, so another play can be called. Without a valid kicker
  // the message goes out with an empty name.
  const std::string name = ValidPlayer(kicker) ? TrimRight(state.teamSlots.PlayerLastNames(s.OffenseSlot, kicker)) : "";
  state.messages->MessageBox(name + " is out of range - maximum of" + NumberText(f.KickerRange) + " yards.",
                             "Out Of Range", MessageIcon::Exclamation);
}

// Entry point for a choice: numbers below 1 are ignored, and the current phase decides what the
// number means. The scrimmage phases have their own functions, while the kicking phases and the
// extra point are handled in place.
void PlayCalled(ProgramState& state) {
  Situation& s = state.situation;
  Calls& c = state.calls;
  if (s.PlayChoice < 1) return;
  const PlayPhase phase = s.PlayCallMode;
  const int choice = s.PlayChoice;
  const bool client = state.switches.InternetClient;

  if (IsOffensePhase(phase)) {
    OffensePhase(state);
  } else if (phase == PlayPhase::OffensePlayer || phase == PlayPhase::ExtraPointOffensePlayer) {
    BallCarrierPhase(state);
  } else if (IsDefensePhase(phase)) {
    DefensePhase(state);
  } else if (phase == PlayPhase::Kickoff) {
    static constexpr OffenseCall kKicks[] = {OffenseCall::KickDeep, OffenseCall::KickAngle, OffenseCall::KickSquib,
                                             OffenseCall::KickOnside};
    // Numbers 1 to 4 index the table from 0, so 3 gives the squib. Any other number keeps the call
    // already stored and still moves on.
    if (choice >= 1 && choice <= 4) c.PlayCall = kKicks[choice - 1];
    if (client) {
      SendClientCall(state, state.playReports, PlayPhase::Kickoff);
      return;
    }
    s.PlayCallMode = PlayPhase::KickReturn;
    SetPlaybox(state);
  } else if (phase == PlayPhase::KickReturn) {
    c.WatchOnsideCall = choice == 2;
    if (client) {
      SendClientCall(state, state.playReports, PlayPhase::KickReturn);
      s.TryState = Try::None;
      return;
    }
    RunRoutine(state, [&](PlayRoutines& r) { r.RunKickoff(state); });
    AfterKickingPlay(state);
  } else if (phase == PlayPhase::Punt) {
    static constexpr OffenseCall kPunts[] = {OffenseCall::PuntDeep, OffenseCall::PuntSideline, OffenseCall::FakeRun,
                                             OffenseCall::FakePass};
    if (choice >= 1 && choice <= 4) {
      c.PlayCall = kPunts[choice - 1];
      if (client) {
        SendClientCall(state, state.playReports, PlayPhase::Punt);
        return;
      }
    }
    // Number 5 takes the punt back and returns to the offence's choice. It skips the block above,
    // so a client sends nothing for it.
    s.PlayCallMode = choice == 5 ? PlayPhase::Offense : PlayPhase::PuntReturn;
    SetPlaybox(state);
  } else if (phase == PlayPhase::PuntReturn) {
    static constexpr ReturnCall kReturns[] = {ReturnCall::Return, ReturnCall::Block, ReturnCall::LetRoll,
                                              ReturnCall::FairCatch, ReturnCall::Return};
    // Number 5 is an ordinary return that also watches for the fake, hence the second Return at
    // the end of the table.
    if (choice >= 1 && choice <= 5) c.ReturnTeamCall = kReturns[choice - 1];
    if (choice == 5) c.WatchFakeCall = true;
    if (client) {
      SendClientCall(state, state.playReports, PlayPhase::PuntReturn);
      return;
    }
    RunRoutine(state, [&](PlayRoutines& r) { r.RunPunt(state); });
    AfterKickingPlay(state);
  } else if (phase == PlayPhase::FieldGoal) {
    static constexpr OffenseCall kKicks[] = {OffenseCall::FieldGoal, OffenseCall::FakeRunHolder,
                                             OffenseCall::FakeRunKicker, OffenseCall::FakePassHolder};
    if (choice >= 1 && choice <= 4) {
      c.PlayCall = kKicks[choice - 1];
      if (client) {
        SendClientCall(state, state.playReports, PlayPhase::FieldGoal);
        return;
      }
    }
    s.PlayCallMode = choice == 5 ? PlayPhase::Offense : PlayPhase::FieldGoalReturn;
    SetPlaybox(state);
  } else if (phase == PlayPhase::FieldGoalReturn) {
    if (choice == 1) c.FieldGoalDefenseCall = FieldGoalDefense::Block;
    if (choice == 2) c.FieldGoalDefenseCall = FieldGoalDefense::WatchFakes;
    if (client) {
      SendClientCall(state, state.playReports, PlayPhase::FieldGoalReturn);
      return;
    }
    // A fake is played out as a scrimmage play through RunPlay; only a real kick goes to the field
    // goal routine.
    const bool fake = IsFakeFieldGoal(c.PlayCall);
    if (fake)
      RunRoutine(state, [&](PlayRoutines& r) { r.RunPlay(state); });
    else
      RunRoutine(state, [&](PlayRoutines& r) { r.RunFieldGoal(state); });
    AfterKickingPlay(state);
  } else if (phase == PlayPhase::ExtraPoint) {
    int answer = choice;
    const int o = s.OffenseSlot;
    // From a team's third possession in college overtime the two-point try is forced: with
    // OvertimePossessions at 3, an answer of 1 becomes 2 before a client could send the kick.
    if (IsCollegeOvertime(state, state.rules) && ValidSlot(o) && s.OvertimePossessions[o] > 2) answer = 2;
    if (answer == 1) {
      if (client) {
        SendClientCall(state, state.playReports, PlayPhase::ExtraPoint);
        return;
      }
      s.TryState = Try::Kick;
      RunRoutine(state, [&](PlayRoutines& r) { r.RunExtraPointTry(state); });
      // The values for a coming kickoff are set first, and college overtime then replaces the
      // phase and the spot, keeping first and 10 but at the 25.
      s.Down = 1;
      s.YardsToGoal = 100;
      s.YardsToGo = 10;
      s.PlayCallMode = PlayPhase::Kickoff;
      if (IsCollegeOvertime(state, state.rules)) {
        s.PlayCallMode = PlayPhase::Offense;
        s.YardsToGoal = 25;
      }
    } else if (answer == 2) {
      // Only sets up the try, at the 2 with 2 yards to go. It is run later, from DefensePhase,
      // once both sides have made their calls.
      s.TryState = Try::TwoPoint;
      s.PlayCallMode = PlayPhase::ExtraPointOffense;
      s.YardsToGoal = 2;
      s.YardsToGo = 2;
      s.Down = 1;
      UpdateGameDisplay(state, *state.display, true);
    } else {
      // Any other number leaves the question open, and the phase stays as it is.
      return;
    }
    SetPlaybox(state);
  }
}

}  // namespace tolvane
