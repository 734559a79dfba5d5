// The foul tables: which foul each kind of penalty is, who committed it, its yards and
// flags, and for the defence's and the offence's fouls after the play the accept-or-decline
// decision and the booking. The pre-snap and kick fouls decide and enforce themselves.

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <string>

#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/data/word_lists.hpp"
#include "core/game/game_common.hpp"
#include "core/game/penalties.hpp"

namespace tolvane {

namespace {

// A foul that does not fit the play is drawn again; the tables always hold fouls that fit,
// so this many draws only guard against a play nobody foresaw.
constexpr int kMaxFoulDraws = 1000;

// One candidate foul, redrawn until it fits the play. The text is also a key: later steps compare
// it letter for letter to recognise piling on, holding and pass interference, so a changed wording
// must be changed in those tests too.
struct Foul {
  std::string text;
  // Signed from the offence's view in the after-play tables: plus for a defensive foul, minus for
  // an offensive one. The pre-snap routines use plain positive sizes for both sides.
  int yards = 0;
  std::string offender;
};

// Piling on after a sack is measured from the end of the sack and leaves the sack standing.
bool PilingOn(const Foul& f) { return f.text == "Defense Piling On"; }

// The tables read the result as a whole number from 1 to n, so a test such as <= 7 on a draw of
// 100 means seven chances in a hundred.
long Draw(Random& rng, long n) { return rng.RandomNumber(n); }

// A thrown pass that was caught, dropped, picked off or ended in a sack.
bool PassPlayOutcome(const LastPlay& p) {
  return IsOneOf(p.PassOutcome, {Pass::Complete, Pass::Sack, Pass::Incomplete, Pass::Intercepted});
}
// A scramble counts as a run here, so the passing fouls are not drawn for it.
bool RunOutcome(const LastPlay& p) { return IsOneOf(p.PassOutcome, {Pass::None, Pass::Nullified, Pass::Scramble}); }
bool PuntCall(OffenseCall call) { return IsOneOf(call, {OffenseCall::PuntDeep, OffenseCall::PuntSideline}); }
// A field goal or punt: kick fouls apply, and no facemask is called on the kicking play.
bool KickCall(OffenseCall call) { return call == OffenseCall::FieldGoal || PuntCall(call); }

int OffenceSeasonYear(const Game& state) {
  const int o = state.situation.OffenseSlot;
  // The 0 for an invalid slot lies before 1950 and therefore rules out the facemask fouls.
  return ValidSlot(o) ? state.teamSlots.SlotTeams[o].BaseYear : 0;
}

// The decline wins over an earlier acceptance: the penalty will be declined.
void ForceDecline(LastPlay& p) {
  p.PenaltyDecision = PenaltyChoice::Decline;
  p.PenaltyAutoDecline = true;
  // Clearing this flag is essential: the booking steps turn an automatic acceptance into Accept
  // whatever the decision says.
  p.PenaltyAutoAccept = false;
}

void AddPenalty(Game& state, int slot, int yards) {
  if (!ValidSlot(slot)) return;
  ++state.stats.PenaltiesBySlot[slot];
  // Offensive yards come in negative, hence the absolute value. A foul of 0 yards still counts as
  // a penalty.
  state.stats.PenaltyYardsBySlot[slot] += std::abs(yards);
}

// The decision window when the game is shown; without display, or when the window answers
// nothing, the computer's decision stands and an undecided penalty is taken as the window's
// Accept would take it.
void AskPenaltyDecision(ProgramState& state) {
  LastPlay& p = state.lastPlay;
  if (Shown(state)) {
    // A failing window is recorded and the play goes on with the decision as it stands.
    try {
      state.decisions->PenaltyDecision(state);
    } catch (const std::exception& e) {
      RecordStepFailure(state, "Penalty decision", e.what());
    }
  }
  if (p.PenaltyDecision == PenaltyChoice::Undecided)
    p.PenaltyDecision = p.PenaltyAutoDecline ? PenaltyChoice::Decline : PenaltyChoice::Accept;
}

// The prefixed text and the bare name of the foul chosen.
void NameFoul(Game& state, const Foul& foul) {
  LastPlay& p = state.lastPlay;
  p.FlaggedPenaltyName = foul.text;
  p.PenaltyYards = foul.yards;
  // Offsetting fouls have no single offender, so the text goes without a name in front.
  if (p.OffsettingFouls) {
    p.PenaltyOffenderName.clear();
    p.PenaltyText = foul.text;
  } else {
    p.PenaltyOffenderName = foul.offender;
    p.PenaltyText = foul.offender + " - " + foul.text;
  }
}

// ---- the defence's foul after the play ----------------------------------------------------

int PassInterferenceYards(Game& state, const RulesState& rules, Random& rng, bool scaleB) {
  const Situation& s = state.situation;
  const LastPlay& p = state.lastPlay;
  const OffenseCall& call = state.calls.PlayCall;
  long y;
  // Each kind of throw has its own range, and scaleB picks the second set. A bomb costs 36 to 60
  // yards on the first scale and 36 to 50 on the second.
  if (call == OffenseCall::Bomb) y = scaleB ? Draw(rng, 15) + 35 : Draw(rng, 25) + 35;
  else if (call == OffenseCall::HailMary) y = scaleB ? Draw(rng, 15) + 45 : Draw(rng, 25) + 35;
  else if (call == OffenseCall::Long) y = scaleB ? Draw(rng, 10) + 20 : Draw(rng, 15) + 20;
  else if (call == OffenseCall::Short) y = scaleB ? Draw(rng, 5) + 5 : Draw(rng, 10);
  else y = scaleB ? Draw(rng, 8) + 8 : Draw(rng, 10) + 10;
  if (IsCollegeLeague(rules)) y = 15;
  // The foul is not worth more than the ball's flight. A long pass drawn at 32 yards with 24 air
  // yards costs 24, and from 20 yards out the cap below makes it 19. The college 15 passes through
  // the same limits.
  if (y > p.AirYards) y = p.AirYards;
  // On a completion the air yards replace the drawn figure altogether, the college 15 included.
  if (p.PassOutcome == Pass::Complete && p.AirYards != 0) y = p.AirYards;
  if (y < 5) y = 5;
  if (s.YardsToGoal <= y) y = s.YardsToGoal - 1;  // never into the end zone: at most to the 1
  // From the 1 the cap leaves 0 and a small draw takes its place; DefensiveFoulYards later turns
  // it back to 0 because YardsToGoal is 1.
  if (y < 1) y = Draw(rng, 5);
  return static_cast<int>(y);
}

// Pass interference by whoever the draw names.
void DefensivePassInterference(Game& state, const RulesState& rules, Random& rng, Foul& f, bool scaleB) {
  const LastPlay& p = state.lastPlay;
  f.text = "Defense Pass Interference";
  state.lastPlay.PenaltyAutoFirstDown = true;
  f.yards = PassInterferenceYards(state, rules, rng, scaleB);
  // The second scale goes with a named cover man, so it blames him without another draw.
  if (scaleB) {
    f.offender = state.narration.CoverManName;
    return;
  }
  const long who = Draw(rng, 100);
  // Four chances in a hundred for the linebacker, eight for the defensive back, and the cover man
  // otherwise.
  f.offender = who <= 4 ? p.PenaltyLinebackerName : who <= 12 ? p.PenaltyDefBackName : state.narration.CoverManName;
}

void RoughingThePasser(Game& state, Foul& f) {
  f.text = "Defense Roughing The Passer";
  f.yards = 15;
  state.lastPlay.PenaltyAutoFirstDown = true;
  // The yards are added to the end of the play instead of replacing it.
  state.lastPlay.PenaltyAddedToPlay = true;
  f.offender = state.lastPlay.PenaltyDefLinemanName;
}

// Draws 51..55, 61..125 and 153..1000: the foul follows what the play was. False when the
// draw does not fit the play.
bool DefensiveFoulByPlay(Game& state, const RulesState& rules, Random& rng, Foul& f) {
  LastPlay& p = state.lastPlay;
  const OffenseCall& call = state.calls.PlayCall;
  if (KickCall(call)) {
    // A foul on the kicker needs a defence that went for the block. After a blocked punt or a
    // fumbled field goal snap the draw does not fit and is repeated.
    if (state.calls.ReturnTeamCall != ReturnCall::Block || p.PuntResult == Punt::Blocked ||
        p.FieldGoalResult == FieldGoal::Fumbled)
      return false;
    if (Draw(rng, 2) == 1) {
      f.text = "Defense Roughing Kicker";
      f.yards = 15;
      p.PenaltyAutoFirstDown = true;
    } else {
      f.text = "Defense Running Into Kicker";
      f.yards = 5;
    }
    return true;
  }
  if (RunOutcome(p)) return false;
  if (p.PassOutcome == Pass::Sack) {
    // Seven sacks in a hundred are turned away here, so the whole draw starts again.
    if (Draw(rng, 100) <= 7) return false;
    if (Draw(rng, 10) == 1) {
      f.text = "Defense Piling On";
      f.yards = 15;
      p.PenaltyAutoFirstDown = true;
      p.PenaltyAddedToPlay = true;
      // When the chosen lineman made the sack himself, the linebacker is blamed, so the sacker is
      // not charged with piling on his own sack.
      const bool linemanSacked = !p.PenaltyDefLinemanName.empty() && TrimRight(p.SackerName) == p.PenaltyDefLinemanName;
      f.offender = linemanSacked ? p.PenaltyLinebackerName : p.PenaltyDefLinemanName;
      // After a lost fumble the foul does not fit. The flags set above are cleared by the reset at
      // the start of the next draw.
      return p.FumbleResult != Fumble::Lost;
    }
    ResetPenaltyDecision(state);
    f.text = "Defense Holding";
    f.yards = 5;
    p.PenaltyAutoFirstDown = true;
    f.offender = state.narration.CoverManName;
    return true;
  }
  if (IsOneOf(p.PassOutcome, {Pass::Complete, Pass::Incomplete, Pass::Intercepted})) {
    if (Draw(rng, 100) >= 96) {
      RoughingThePasser(state, f);
      return true;
    }
    // A ball broken up or tipped rules out interference. The blitz thins it out: none or one
    // blitzer changes nothing, two reject a draw of 1, three reject 1 and 2, and four reject every
    // draw.
    if (p.PassBrokenUp > 0 || p.PassTippedAtLine || Draw(rng, 3) < state.calls.BlitzerCount) return false;
    DefensivePassInterference(state, rules, rng, f, false);
    // Three completions in ten exchange the interference for roughing the passer, whose yards are
    // added to the catch.
    if (p.PassOutcome == Pass::Complete && Draw(rng, 10) < 4) RoughingThePasser(state, f);
    return true;
  }
  return true;  // a dump-off: the offside the draw started from
}

// The target's real-life catches against the era's, on the scale of a pass defence rating.
double ReceiverRating(const Game& state) {
  const int o = state.situation.OffenseSlot;
  const int target = state.calls.BallCarrier;
  const double baseline = state.lastPlay.BaselineReceptions;
  if (!ValidSlot(o) || !ValidPlayer(target) || baseline <= 0) return 0;
  // Average catches for the era give 5.5: a receiver with 80 against a baseline of 40 rates 11.
  // Missing data gave 0 above, which also avoids a division by zero.
  return state.teamSlots.PlayerStats(StatKind::RealLife, o, target).Receptions / baseline * 5.5;
}

int CoverManPassDefense(const Game& state) {
  const int cover = PenaltyCoverMan(state);
  const int d = state.situation.DefenseSlot;
  // Without a valid cover man the rating is 0, which makes a foul on the receiver more likely.
  return ValidSlot(d) && ValidPlayer(cover) ? state.teamSlots.Players(d, cover).PassDefense : 0;
}

// A receiver too good for his cover man draws the interference or the holding. False when
// the choice must be drawn again.
bool CheckPassInterference(Game& state, const RulesState& rules, Random& rng, Foul& f) {
  LastPlay& p = state.lastPlay;
  if (state.calls.PlayKind != 2 || !PassPlayOutcome(p)) return true;
  // The receiver must beat the rating plus the draw outright. A rating of 11 against a defender of
  // 7 gets through on draws 1 to 3 and not on 4 or 5.
  bool on = ReceiverRating(state) > static_cast<double>(Draw(rng, 5) + CoverManPassDefense(state));
  // Zone coverage halves the chance that remains.
  if (on && state.calls.CoverageType == Coverage::Zone && Draw(rng, 2) == 1) on = false;
  // A ball broken up, thrown away or uncatchable cannot draw the foul, and the shorter the throw,
  // the more often the draw of 9 rules it out.
  if (on && (p.PassBrokenUp > 0 || p.AirYards < Draw(rng, 9) || p.PassThrownAway || state.narration.UncatchablePass != 0))
    on = false;
  if (!on) return true;
  // Seven in ten become interference on the second scale, the rest holding. Either one replaces
  // the foul drawn before it.
  if (Draw(rng, 10) >= 4) {
    // There is no interference on a sack or an interception, so the whole choice is drawn again
    // instead of keeping the earlier foul.
    if (p.PassOutcome == Pass::Sack || p.PassOutcome == Pass::Intercepted) return false;
    ResetPenaltyDecision(state);
    DefensivePassInterference(state, rules, rng, f, true);
  } else {
    ResetPenaltyDecision(state);
    f.text = "Defense Holding";
    f.yards = 5;
    p.PenaltyAutoFirstDown = true;
  }
  f.offender = state.narration.CoverManName;
  return true;
}

// A foul the narration or the flag decision forced.
enum class Forced { Applied, DrawAgain, DoesNotFit };

Forced ApplyForcedDefensiveFoul(Game& state, const RulesState& rules, Random& rng, Foul& f) {
  LastPlay& p = state.lastPlay;
  const ForcedFoul forced = p.NarrationPenalty;
  const OffenseCall& call = state.calls.PlayCall;
  // Both facemask fouls share this bar: teams from before 1950 and kicking plays.
  const bool facemaskBarred = OffenceSeasonYear(state) < 1950 || KickCall(call);
  // Leaves the offender as drawn; the branches that know the guilty player set him after the call.
  auto personal = [&](const char* text, bool firstDown) {
    f.text = text;
    f.yards = 15;
    p.PenaltyAutoFirstDown = firstDown;
    p.PenaltyAddedToPlay = true;
  };
  if (forced == ForcedFoul::RoughingKicker) {
    // One draw settles name, yards and first down together: roughing is 15 yards and a first down,
    // running into the kicker 5 and none.
    const bool roughing = Draw(rng, 2) == 1;
    f.text = roughing ? "Defense Roughing Kicker" : "Defense Running Into Kicker";
    f.yards = roughing ? 15 : 5;
    p.PenaltyAutoFirstDown = roughing;
  } else if (forced == ForcedFoul::GraspingFacemask) {
    if (facemaskBarred) return Forced::DoesNotFit;
    f.text = "Defense Grasping Facemask";
    f.yards = 5;
    p.PenaltyAddedToPlay = false;
    f.offender = p.PenaltyTacklerName;
  } else if (forced == ForcedFoul::Unsportsmanlike) {
    personal("Defense Unsportsmanlike", true);
  } else if (forced == ForcedFoul::Roughness) {
    if (PuntCall(call)) return Forced::DoesNotFit;
    personal("Defense Roughness", true);
  } else if (forced == ForcedFoul::TwistingFacemask) {
    if (facemaskBarred) return Forced::DoesNotFit;
    personal("Defense Twisting Facemask", true);
    f.offender = p.PenaltyTacklerName;
  } else if (forced == ForcedFoul::Spearing) {
    personal("Defense Spearing", false);
    f.offender = p.PenaltyTacklerName;
  } else if (forced == ForcedFoul::RoughingThePasser) {
    personal("Defense Roughing The Passer", true);
    f.offender = p.PenaltyDefLinemanName;
  } else if (forced == ForcedFoul::DefenseEncroachment) {
    // On a kicking play nine draws in ten send the choice back. The forced foul stays set, so the
    // next pass through the table tries it again.
    if (state.calls.PlayKind > 2 && Draw(rng, 10) != 10) return Forced::DrawAgain;
    ResetPenaltyDecision(state);
    f = Foul{"Defense Encroachment", 5, p.PenaltyDefLinemanName};
  } else if (forced == ForcedFoul::DefenseLateHit) {
    if (PuntCall(call)) return Forced::DoesNotFit;
    ResetPenaltyDecision(state);
    f = Foul{"Defense Late Hit", 15, p.TacklerName};
    p.PenaltyAutoFirstDown = true;
    p.PenaltyAddedToPlay = true;
  } else if (forced == ForcedFoul::DefenseHolding) {
    if (!PassPlayOutcome(p)) return Forced::DoesNotFit;
    ResetPenaltyDecision(state);
    f = Foul{"Defense Holding", 5, state.narration.CoverManName};
    p.PenaltyAutoFirstDown = true;
  } else if (forced == ForcedFoul::DefenseInterference) {
    ResetPenaltyDecision(state);
    DefensivePassInterference(state, rules, rng, f, false);
  }
  // Also reached when nothing was forced, which leaves the drawn foul as it is.
  return Forced::Applied;
}

// One pass through the defence's table. False when the choice must start again.
bool DrawDefensiveFoul(Game& state, const RulesState& rules, Random& rng, Foul& f) {
  LastPlay& p = state.lastPlay;
  // Each pass starts clean, because a rejected draw may already have set first-down or added-yards
  // flags.
  ResetPenaltyDecision(state);
  // Offside by a lineman is the starting point; the branches change just what differs, so an
  // untouched field keeps these values.
  f = Foul{"Defense Offside", 5, p.PenaltyDefLinemanName};
  const long d = Draw(rng, 1000);
  bool fits = true;
  if (d <= 10) {
    f.text = "Defense Encroachment";
    // Encroachment fits a kicking play one time in ten.
    fits = state.calls.PlayKind <= 2 || Draw(rng, 10) == 10;
  } else if (d == 11) {
    f.text = "Defense 12 Men On Field";
    f.offender = "Team";
  } else if (d >= 12 && d <= 50) {
    f.text = "Defense Holding";
    p.PenaltyAutoFirstDown = true;
    f.offender = state.narration.CoverManName;
    // Holding is kept for passing plays; on a run the draw is rejected and repeated.
    fits = PassPlayOutcome(p);
  } else if (d >= 56 && d <= 60) {
    f.text = "Defense Unsportsmanlike";
    f.yards = 15;
    p.PenaltyAutoFirstDown = true;
    p.PenaltyAddedToPlay = true;
  } else if (d >= 126 && d <= 150) {
    f.text = "Defense Twisting Facemask";
    f.yards = 15;
    p.PenaltyAutoFirstDown = true;
    p.PenaltyAddedToPlay = true;
    f.offender = p.PenaltyTacklerName;
    fits = OffenceSeasonYear(state) >= 1950 && !KickCall(state.calls.PlayCall);
  } else if (d == 151 || d == 152) {
    f.text = "Defense Tripping";
    f.yards = 10;
    p.PenaltyAutoFirstDown = true;
    p.PenaltyAddedToPlay = true;
  } else {
    // 918 of the 1000 numbers end up here, so the kind of play decides most fouls.
    fits = DefensiveFoulByPlay(state, rules, rng, f);
  }
  // The receiver check runs just for a foul that fits, and it may still replace that foul or ask
  // for a new draw.
  return fits && CheckPassInterference(state, rules, rng, f);
}

void ChooseDefensiveFoul(Game& state, const RulesState& rules, Random& rng, Foul& f) {
  LastPlay& p = state.lastPlay;
  bool chosen = false;
  for (int draw = 1; draw <= kMaxFoulDraws && !chosen; ++draw) {
    // A draw that does not fit uses up one of the permitted tries.
    if (!DrawDefensiveFoul(state, rules, rng, f)) continue;
    switch (ApplyForcedDefensiveFoul(state, rules, rng, f)) {
      case Forced::Applied:
        chosen = true;
        break;
      case Forced::DrawAgain:
        break;
      case Forced::DoesNotFit:
        // The forced foul can never fit this play: the drawn fouls decide instead.
        p.NarrationPenalty = ForcedFoul::None;
        break;
    }
  }
  // With every try used up, plain offside stands, since it suits any play.
  if (!chosen) {
    ResetPenaltyDecision(state);
    f = Foul{"Defense Offside", 5, p.PenaltyDefLinemanName};
  }
  // Replaces the chosen foul completely. The reset drops its automatic first down, and the play is
  // marked as not standing.
  if (p.OffsettingFouls) {
    ResetPenaltyDecision(state);
    f = Foul{"Offsetting Penalties", 0, ""};
    p.PenaltyAutoAccept = true;
    p.PlayStands = false;
    p.TouchdownFlag = false;
  }
}

// The offence's choice when the defence fouled.
void DecideDefensiveFoul(Game& state, const RulesState& rules, Random& rng, const Foul& f) {
  const Situation& s = state.situation;
  LastPlay& p = state.lastPlay;
  const int gain = p.PlayYards;
  const int yards = p.PenaltyYards;
  const bool interference = f.text == "Defense Pass Interference";
  const bool added = p.PenaltyAddedToPlay;
  const bool goodFieldGoal = p.FieldGoalResult == FieldGoal::Good;
  const bool computer = ValidSlot(s.OffenseSlot) && s.CoachTypes[s.OffenseSlot] == CoachKind::Computer;
  const bool shortOfFirstDown = gain < s.YardsToGo;
  if (p.OffsettingFouls) return;  // always taken: the down is played again

  // A completion that already made the first down and the yards of the foul keeps its gain.
  auto declineBetterCompletion = [&] {
    // Second and 8 with a catch of 20 against 18 yards of interference: the gain passes both
    // marks, so the catch is kept and the first down of the foul is dropped.
    if (interference && p.PassOutcome == Pass::Complete && gain > s.YardsToGo && gain >= yards) {
      p.PenaltyAutoDecline = true;
      p.PenaltyAutoFirstDown = false;
      p.PenaltyAutoAccept = false;
    }
  };
  if (interference) {
    if (gain < yards) p.PenaltyAutoAccept = true;
    declineBetterCompletion();
  }
  if (f.text == "Defense Holding" && (gain < yards || shortOfFirstDown)) p.PenaltyAutoAccept = true;
  // Added yards come on top of the play, so taking them costs nothing. With a good field goal the
  // points are at stake, and that is weighed further down.
  if (added && !goodFieldGoal) p.PenaltyAutoAccept = true;

  // The tests run in order and later ones overrule earlier ones. First and 10, a gain of 8 and 5
  // yards for offside: accepted for being short, then declined because the foul is worth less.
  // With a gain of 7 the difference is 2, and the automatic acceptance prevails at the booking.
  if (computer) {
    if (shortOfFirstDown) {
      p.PenaltyDecision = PenaltyChoice::Accept;
      if (added) p.PenaltyAutoAccept = true;
    }
    if (yards < gain) {
      if (s.Down == 3 && shortOfFirstDown) p.PenaltyAutoAccept = true;
      else p.PenaltyAutoDecline = true;
    }
    if (shortOfFirstDown && gain - yards <= 2) p.PenaltyAutoAccept = true;
    if (yards >= gain) p.PenaltyAutoAccept = true;
    if (yards < gain && !added) p.PenaltyDecision = PenaltyChoice::Decline;
    // Repeated because the tests above may have set the automatic acceptance again, for example
    // when yards and gain are equal.
    declineBetterCompletion();
  }

  if (computer && goodFieldGoal) {
    // The three points against the yards: late in a half or in a close game they stay.
    const int secondsLeft = s.Quarter >= 4 ? s.QuarterClock : QuarterSeconds(rules);
    const int margin = s.ScoreBySlot[s.OffenseSlot] - s.ScoreBySlot[s.DefenseSlot];
    PenaltyChoice decision = p.PenaltyDecision;
    // In the last three minutes a first down is worth giving up the points just while more than 30
    // seconds remain; without one the earlier decision stays.
    if (secondsLeft <= 180) {
      if (p.PenaltyAutoFirstDown && secondsLeft > 30) decision = PenaltyChoice::Accept;
    } else {
      decision = PenaltyChoice::Decline;
      p.PenaltyAutoDecline = true;
      p.PenaltyAutoAccept = false;
      // Close to the goal, with a foul that covers the yards to go, one draw in two tries for the
      // touchdown.
      if (s.YardsToGoal < 10 && s.YardsToGo < yards && Draw(rng, 2) == 1) decision = PenaltyChoice::Accept;
      if (s.Quarter < 4 || (s.QuarterClock > 90 && s.YardsToGo < yards) ||
          (s.QuarterClock > 90 && p.PenaltyAutoFirstDown))
        decision = PenaltyChoice::Accept;
      // With under 30 seconds left in the half there is no time for a new set of downs, so the
      // points are kept.
      if (s.Quarter == 2 && s.QuarterClock < 30) {
        decision = PenaltyChoice::Decline;
        p.PenaltyAutoAccept = false;
      }
    }
    // The score here does not yet hold the three points. Level, or behind by up to three, the kick
    // takes the lead or ties, so it is kept.
    if (margin <= 0 && margin >= -3) {
      decision = PenaltyChoice::Decline;
      p.PenaltyAutoDecline = true;
      p.PenaltyAutoAccept = false;
    }
    p.PenaltyDecision = decision;
    if (decision == PenaltyChoice::Accept) p.PenaltyAutoAccept = true;
    // In overtime the points stand, whatever was decided above.
    if (s.Quarter > 4) ForceDecline(p);
  }

  // What the play did with the ball.
  if (p.PassOutcome == Pass::Intercepted) p.PenaltyAutoAccept = true;
  if (p.FumbleResult == Fumble::Kept && p.TouchdownFlag) ForceDecline(p);
  if (p.FumbleResult == Fumble::None && p.TouchdownFlag) {
    if (p.PassOutcome == Pass::Intercepted) p.PenaltyAutoAccept = true;
    else ForceDecline(p);
  }
  if (p.FumbleResult == Fumble::Lost) p.PenaltyAutoAccept = true;
}

void BookDefensiveFoul(Game& state, const Foul& f) {
  Situation& s = state.situation;
  LastPlay& p = state.lastPlay;
  const bool added = p.PenaltyAddedToPlay;
  // The automatic acceptance overrides any answer from the window. The play's own yards survive
  // only if the foul is added to a gain of at least 1.
  if (p.PenaltyAutoAccept) {
    p.PenaltyDecision = PenaltyChoice::Accept;
    p.PlayStands = added && p.PlayYards >= 1;
    if (!p.PlayStands) p.PlayYards = 0;
  }
  if (p.PenaltyDecision != PenaltyChoice::Accept) {
    // A declined foul leaves neither yards nor a first down for the later steps to apply.
    p.PenaltyYards = 0;
    p.PenaltyAutoFirstDown = false;
    return;
  }
  AddPenalty(state, s.DefenseSlot, p.PenaltyYards);
  ++s.DrivePlays;
  s.DriveYards += p.PenaltyYards;
  p.PuntDistance = 0;
  p.PuntReturnYards = 0;
  p.PenaltyEnforced = true;
  // An enforced foul wipes out any score on the play, just as the lost fumble and the interception
  // below are undone.
  p.SafetyFlag = false;
  p.TouchdownFlag = false;
  if (p.FumbleResult == Fumble::Lost) {
    p.FumbleResult = Fumble::None;
    p.FumbleReturnYards = 0;
    p.PlayYards = 0;
  }
  if (p.PassOutcome == Pass::Intercepted) {
    p.PassOutcome = Pass::Nullified;
    p.PlayStands = false;
  }
  // Returns before the clearing below, so the pass outcome remains a sack.
  if (PilingOn(f)) return;
  if (!added || p.PlayYards < 1) {
    // Takes back the play counted above when added yards have no gain to go with them.
    if (added) --s.DrivePlays;
    p.PlayYards = 0;
    p.PassOutcome = Pass::None;
    p.FumbleResult = Fumble::None;
    p.PlayStands = false;
  } else {
    p.PlayStands = true;
  }
}

// ---- the offence's foul after the play ----------------------------------------------------

// The offence's fouls by the play. False when the draw does not fit.
bool OffensiveFoulByPlay(Game& state, const RulesState& rules, Random& rng, Foul& f) {
  LastPlay& p = state.lastPlay;
  const int rulesYear = static_cast<int>(rules.RulesYear);
  // Neither a scramble nor a sack has a foul in this table, so the caller draws again.
  if (p.PassOutcome == Pass::Scramble || p.PassOutcome == Pass::Sack) return false;
  if (IsOneOf(p.PassOutcome, {Pass::Complete, Pass::Incomplete, Pass::Intercepted})) {
    const long r = Draw(rng, 100);
    if (r <= 40) {
      f = Foul{"Intentional Grounding", rulesYear < 1978 ? -15 : -10, state.narration.QuarterbackName};
      // Set before the fit is known; if the draw is turned away, the reset at the start of the
      // next one clears both flags.
      p.PenaltyLossOfDown = true;
      p.PenaltyAutoAccept = true;
      // Grounding fits just an untouched incompletion of under 16 air yards, with nobody dropping
      // it, thrown by the player at position 6.
      return p.PassOutcome == Pass::Incomplete && !p.PassTippedAtLine && !p.DroppedPass && p.PassBrokenUp == 0 &&
             p.AirYards < 16 && state.calls.Passer == OffensePlayerAt(state, 6);
    }
    if (r <= 75) {
      f = Foul{"Offense Pass Interference", rulesYear < 1975 ? -15 : -10, ""};
      // A completion for less than 5 yards is no case for offensive interference; the draw is
      // repeated.
      return !(p.PassOutcome == Pass::Complete && p.PlayYards < 5);
    }
    if (r <= 98) {
      f = Foul{"Offense Ineligible Man Downfield", -10, p.PenaltyLinemanName};
      return true;
    }
    f = Foul{"Offense Passer Over The Line", -5, state.narration.QuarterbackName};
    p.PenaltyLossOfDown = true;
    return true;
  }
  // What remains is runs and kicks, and of these just the punts have a foul here.
  if (!PuntCall(state.calls.PlayCall)) return false;
  f = Foul{"Offense Ineligble Downfield", -5, p.PenaltyLinemanName};
  return true;
}

bool DrawOffensiveFoul(Game& state, const RulesState& rules, Random& rng, Foul& f) {
  LastPlay& p = state.lastPlay;
  // Holding costs 15 yards under rules before 1974 and 10 from then on.
  const int holding = rules.RulesYear < 1974 ? -15 : -10;
  const bool kickPlay = state.calls.PlayKind > 2;
  ResetPenaltyDecision(state);
  f = Foul{"Offense Holding", holding, p.PenaltyLinemanName};
  const long d = Draw(rng, 1000);
  // The ends of the range together hold 701 of the 1000 numbers, so holding is by far the
  // commonest foul. On kicking plays half of them are renamed illegal block.
  if (d <= 650 || d >= 950) {
    if (kickPlay && Draw(rng, 2) == 1) f.text = "Offense-Illegal Block";
  } else if (d <= 675) {
    f.text = "Offense Illegal Formation";
    f.yards = -5;
    if (Draw(rng, 3) == 1) f.offender = p.PenaltyBackName;
  } else if (d <= 700) {
    f.text = "Offense Illegal Motion";
    f.yards = -5;
    // The three draws overrule one another in order: usually a back, now and then the quarterback,
    // and the last one can hand it back to the back.
    if (Draw(rng, 5) < 5) f.offender = p.PenaltyBackName;
    if (state.calls.PlayKind < 3 && Draw(rng, 20) == 1) f.offender = state.narration.QuarterbackName;
    if (Draw(rng, 10) == 1) f.offender = p.PenaltyBackName;
  } else if (d <= 725) {
    f.text = "Offense Offside";
    f.yards = -5;
    // On a kicking play offside fits one time in ten.
    return !kickPlay || Draw(rng, 10) == 10;
  } else if (d >= 751 && d <= 775) {
    f.text = "Offense Tripping";
    if (Draw(rng, 10) == 1) f.offender = p.PenaltyBackName;
  } else if (d >= 776 && d <= 800) {
    f = Foul{"Offense 12 Men On Field", -5, "Team"};
  } else {
    // Reached for 726 to 750 and 801 to 949, the numbers left to the kind of play.
    return OffensiveFoulByPlay(state, rules, rng, f);
  }
  return true;
}

// The target of the pass: as the narration named him, else his last name.
std::string TargetName(const Game& state) {
  const LastPlay& p = state.lastPlay;
  // With offsetting fouls the name goes back as it stands, even when empty, because no single
  // player is blamed.
  if (!p.BallCarrierName.empty() || p.OffsettingFouls) return p.BallCarrierName;
  const int o = state.situation.OffenseSlot;
  const int target = state.calls.BallCarrier;
  return ValidSlot(o) && ValidPlayer(target) ? TrimRight(state.teamSlots.PlayerLastNames(o, target)) : std::string();
}

void ChooseOffensiveFoul(Game& state, const RulesState& rules, Random& rng, Foul& f) {
  LastPlay& p = state.lastPlay;
  bool chosen = false;
  for (int draw = 1; draw <= kMaxFoulDraws && !chosen; ++draw) chosen = DrawOffensiveFoul(state, rules, rng, f);
  // When no draw fits, holding by a lineman stands in.
  if (!chosen) {
    ResetPenaltyDecision(state);
    f = Foul{"Offense Holding", rules.RulesYear < 1974 ? -15 : -10, p.PenaltyLinemanName};
  }
  // The table leaves this offender empty, because the target is looked up after the final choice.
  if (f.text == "Offense Pass Interference") f.offender = TargetName(state);
  if (p.OffsettingFouls) {
    ResetPenaltyDecision(state);
    f = Foul{"Offsetting Penalties", 0, ""};
    p.PenaltyAutoAccept = true;
    p.PlayStands = false;
    p.TouchdownFlag = false;
  }
  if (p.NarrationPenalty == ForcedFoul::OffenseInterference)
    f = Foul{"Offense Pass Interference", rules.RulesYear < 1975 ? -15 : -10, TargetName(state)};
}

// The yards of a field goal the offence would try after the play, against its kicker's
// longest real-life kick.
bool FieldGoalInRange(const Game& state, const RulesState& rules) {
  const Situation& s = state.situation;
  const int o = s.OffenseSlot;
  if (!ValidSlot(o)) return false;
  // Measured from where the play would leave the ball: 40 yards out with a gain of 8 counts as 32.
  // Being level with the longest kick is not enough.
  return FieldGoalDistance(rules, s.YardsToGoal - state.lastPlay.PlayYards) < KickerLongestFieldGoal(state);
}

// The defence's choice when the offence fouled.
void DecideOffensiveFoul(Game& state, const RulesState& rules) {
  const Situation& s = state.situation;
  LastPlay& p = state.lastPlay;
  const int gain = p.PlayYards;
  const bool goodFieldGoal = p.FieldGoalResult == FieldGoal::Good;
  // A punt returned for a touchdown without a fumble is the fouled team's own score, so it gets a
  // rule of its own at the end.
  const bool puntReturnTouchdown = state.calls.PlayKind == 3 && p.TouchdownFlag && p.FumbleResult == Fumble::None;
  const bool computer = ValidSlot(s.DefenseSlot) && s.CoachTypes[s.DefenseSlot] == CoachKind::Computer;
  if (p.OffsettingFouls) return;  // always taken: the down is played again
  if (computer) {
    if (goodFieldGoal) p.PenaltyAutoAccept = true;
    // A loss of more than 2 yards serves the defence better than the foul, so the play stands.
    if (gain < -2) {
      p.PenaltyDecision = PenaltyChoice::Decline;
      p.PenaltyAutoDecline = true;
    } else {
      p.PenaltyDecision = PenaltyChoice::Accept;
      if (gain < s.YardsToGo) p.PenaltyAutoDecline = true;
    }
    // Third and 8 with a gain of 3: declining leaves fourth and 5, while accepting would replay
    // third down.
    if (s.Down >= 3 && gain < s.YardsToGo) {
      p.PenaltyDecision = PenaltyChoice::Decline;
      p.PenaltyAutoDecline = true;
    }
    // Unless the offence could then kick a field goal: the foul is taken after all to push it
    // back. On fourth down the failed play already ends the drive.
    if (p.PenaltyAutoDecline && s.Down != 4 && FieldGoalInRange(state, rules)) {
      p.PenaltyDecision = PenaltyChoice::Accept;
      p.PenaltyAutoAccept = true;
      p.PenaltyAutoDecline = false;
    }
    if (p.PenaltyDecision == PenaltyChoice::Accept) p.PenaltyAutoAccept = true;
    if (puntReturnTouchdown) ForceDecline(p);
  }
  auto forceAccept = [&] {
    p.PenaltyAutoAccept = true;
    p.PenaltyAutoDecline = false;
  };
  if (p.FumbleResult == Fumble::Lost) ForceDecline(p);
  // A punt return touchdown passes this test as well, which is why its decline comes last. An
  // interception returned for a touchdown is likewise put right on the next line.
  if (p.TouchdownFlag && (p.FumbleResult == Fumble::Kept || p.FumbleResult == Fumble::None)) forceAccept();
  if (p.PassOutcome == Pass::Intercepted) ForceDecline(p);
  if (goodFieldGoal) p.PenaltyAutoAccept = true;
  if (puntReturnTouchdown) ForceDecline(p);
}

void BookOffensiveFoul(Game& state) {
  Situation& s = state.situation;
  LastPlay& p = state.lastPlay;
  // Overrides the window's answer and removes the play's yards before anything is booked.
  if (p.PenaltyAutoAccept) {
    p.PenaltyDecision = PenaltyChoice::Accept;
    p.PlayYards = 0;
    p.PlayStands = false;
  }
  if (p.PenaltyDecision != PenaltyChoice::Accept) {
    p.PenaltyYards = 0;
    p.PenaltyLossOfDown = false;
    return;
  }
  // The call is cleared and the result marked nullified, so the kick can no longer pass as good or
  // missed.
  if (state.calls.PlayCall == OffenseCall::FieldGoal) {
    state.calls.PlayCall = OffenseCall::None;
    p.FieldGoalResult = FieldGoal::Nullified;
  }
  if (p.FumbleResult == Fumble::Kept) p.FumbleReturnYards = 0;
  p.PenaltyEnforced = true;
  p.SafetyFlag = false;
  p.TouchdownFlag = false;
  AddPenalty(state, s.OffenseSlot, p.PenaltyYards);
  ++s.DrivePlays;
  // The yards are negative here and shorten the drive.
  s.DriveYards += p.PenaltyYards;
  p.PuntDistance = 0;
  p.PuntReturnYards = 0;
  if (!p.PenaltyLossOfDown) {
    p.PlayYards = 0;
    p.PassOutcome = Pass::None;
    p.FumbleResult = Fumble::None;
    p.PlayStands = false;
  } else {
    // With loss of down the play stands when it gained nothing. Grounding is accepted
    // automatically, which has already set the yards to 0, so its down is used up.
    p.PlayStands = p.PlayYards < 1;
    p.PlayYards = 0;
  }
}

}  // namespace

// ---- half the distance ------------------------------------------------------------------------

int DefensiveFoulYards(const Game& state, int yards, bool addedToPlay, bool pilingOn) {
  const int toGoal = state.situation.YardsToGoal;
  const int gain = state.lastPlay.PlayYards;
  // 15 yards inside the 30, 10 inside the 20 and 5 inside the 10 are too many.
  auto tooMany = [yards](int room) {
    return (yards == 15 && room < 30) || (yards == 10 && room < 20) || (yards == 5 && room < 10);
  };
  if (pilingOn) {
    // Measured from the end of the sack: from the 10 with a loss of 4 there are 14 yards, too few
    // for 15, so half is taken: 7.
    if (toGoal - gain - yards < 1) yards = static_cast<int>(Int((toGoal - gain) / 2.0 + 0.5));
  } else if (addedToPlay) {
    // Added yards start where a gain ended, but after a loss at the old line. From 30 with a gain
    // of 12 there are 18 yards left, so a foul of 15 becomes 9.
    const int room = gain < 0 ? toGoal : toGoal - gain;
    if (tooMany(room)) yards = static_cast<int>(Int(0.5 + room / 2.0));
    // If the foul would still reach the goal line, no yards are given.
    if (room - yards < 1) yards = 0;
  } else if (tooMany(toGoal)) {
    // Half the distance, with odd distances rounded up: 5 yards from the 7 become 4, and 15 from
    // the 25 become 13.
    yards = static_cast<int>(Int(toGoal / 2.0 + 0.5));
  }
  if (toGoal == 1) yards = 0;
  return yards;
}

int OffensiveFoulYards(const Game& state, int yards) {
  const int toGoal = state.situation.YardsToGoal;
  // On its own 1 or closer the offence has nothing left to lose.
  if (toGoal > 98) return 0;
  const int room = 100 - toGoal;  // to the offence's own goal line
  const int size = std::abs(yards);
  // With 12 yards to its own goal line, 10 for holding become 6. The last test catches any other
  // size that would reach the goal line.
  if ((size == 15 && room < 30) || (size == 10 && room < 20) || (size == 5 && room < 10) || size >= room)
    return -static_cast<int>(Int(room / 2.0 + 0.5));
  return yards;
}

// ---- the foul routines ------------------------------------------------------------------------

void ResetPenaltyDecision(Game& state) {
  LastPlay& p = state.lastPlay;
  p.PenaltyAutoDecline = false;
  p.PenaltyEnforced = false;
  p.PenaltyAddedToPlay = false;
  p.PenaltyLossOfDown = false;
  p.PenaltyAutoFirstDown = false;
  p.PenaltyAutoAccept = false;
  // The play stands unless a later step says otherwise. The decision itself, the forced foul, the
  // yards and the names are left alone by this reset.
  p.PlayStands = true;
}

void CallDefensiveFoul(ProgramState& state) {
  LastPlay& p = state.lastPlay;
  // In a hidden game a foul forced by the narration is dropped, and the tables decide alone.
  if (!Shown(state)) p.NarrationPenalty = ForcedFoul::None;
  Foul f;
  ChooseDefensiveFoul(state, state.rules, state.rng, f);
  NameFoul(state, f);
  // The yards are halved near the goal before the decision, so the choice weighs what the foul is
  // really worth. Booking comes last because it changes the play's yards and result that the
  // decision reads.
  p.PenaltyYards = DefensiveFoulYards(state, p.PenaltyYards, p.PenaltyAddedToPlay, PilingOn(f));
  DecideDefensiveFoul(state, state.rules, state.rng, f);
  AskPenaltyDecision(state);
  BookDefensiveFoul(state, f);
}

// The same course as for the defence: choose, name, shorten, decide, ask, book. The yards stay
// negative throughout.
void CallOffensiveFoul(ProgramState& state) {
  LastPlay& p = state.lastPlay;
  Foul f;
  ChooseOffensiveFoul(state, state.rules, state.rng, f);
  NameFoul(state, f);
  p.PenaltyYards = OffensiveFoulYards(state, p.PenaltyYards);
  DecideOffensiveFoul(state, state.rules);
  AskPenaltyDecision(state);
  BookOffensiveFoul(state);
}

void CallOffensivePreSnapFoul(ProgramState& state) {
  Situation& s = state.situation;
  LastPlay& p = state.lastPlay;
  const bool playClock = state.setup.Settings.UsePlayClock != 0;
  const Foul delay{"Offense Delay Of Game", 0, "Team"};
  const Foul falseStart{"Offense False Start", 0, p.PenaltyLinemanName};
  Foul f;
  if (Draw(state.rng, 10) <= 3) {
    // With the play clock in use, a random delay of game is turned into a false start.
    f = playClock ? falseStart : delay;
  } else {
    f = falseStart;
    if (Draw(state.rng, 3) == 1) f.offender = p.PenaltyBackName;
  }
  const int pace = ValidSlot(s.OffenseSlot) ? state.flow.OffensePaces[s.OffenseSlot] : 0;
  // The pace overrules the first draw: 1 and 2 give a false start, 3 and 4 a delay, and any other
  // value keeps what was drawn.
  if (pace == 1 || pace == 2) {
    f = falseStart;
    if (Draw(state.rng, 3) == 1) f.offender = p.PenaltyBackName;
  } else if (pace == 3 || pace == 4) {
    f = playClock ? falseStart : delay;
  }
  // A delay called on purpose comes last, so neither the draws nor the play clock setting can
  // change it.
  if (state.calls.PlayCall == OffenseCall::Delay) f = delay;

  // Half the distance to the offence's own goal line; none from its own 1.
  f.yards = 5;
  // With 5 yards behind it, at YardsToGoal 95, the offence loses 3 instead of 5.
  if (s.YardsToGoal >= 91 && s.YardsToGoal <= 98) f.yards = static_cast<int>(Int((100 - s.YardsToGoal) / 2.0 + 0.5));
  if (s.YardsToGoal >= 99) f.yards = 0;
  NameFoul(state, f);
  p.PenaltyAutoAccept = true;
  p.PenaltyDecision = PenaltyChoice::Accept;
  AskPenaltyDecision(state);

  AddPenalty(state, s.OffenseSlot, f.yards);
  // Enforced without reading the decision back. First and 10 at 60 becomes first and 15 at 65, and
  // the down stays the same.
  s.YardsToGoal += f.yards;
  s.YardsToGo += f.yards;
  s.DriveYards -= f.yards;
  p.FlagOnPlay = false;
}

void CallDefensivePreSnapFoul(ProgramState& state) {
  Situation& s = state.situation;
  LastPlay& p = state.lastPlay;
  Foul f{"Defense Encroachment", 5, Draw(state.rng, 100) <= 5 ? p.PenaltyLinebackerName : p.PenaltyDefLinemanName};
  // From the 1 there is nothing to give; from 9 the foul costs 5 and from 7 it costs 4.
  if (s.YardsToGoal <= 1) f.yards = 0;
  else if (s.YardsToGoal <= 9) f.yards = static_cast<int>(Int(s.YardsToGoal / 2.0 + 0.5));
  NameFoul(state, f);
  p.PenaltyAutoAccept = true;
  p.PenaltyDecision = PenaltyChoice::Accept;
  AskPenaltyDecision(state);

  const int offence = s.OffenseSlot;
  AddPenalty(state, s.DefenseSlot, f.yards);
  s.YardsToGoal = std::max(s.YardsToGoal - f.yards, 0);
  s.YardsToGo -= f.yards;
  // Second and 4 with 5 yards ends at -1 and becomes first and ten, credited to the offence as a
  // first down by penalty.
  if (s.YardsToGo <= 0) {
    s.Down = 1;
    s.YardsToGo = 10;
    if (ValidSlot(offence)) {
      // The game routines may not be set, so the team total is added just when they are.
      if (state.GameRoutines() != nullptr)
        state.GameRoutines()->AddTeamGameTotal(state, TeamGameTotal::FirstDowns, offence, 1);
      Integer& firstDowns = state.teamSlots.TeamMiscs[offence].PenaltyFirstDowns[StatKind::Game];
      // The counter stops at 32767 instead of overflowing.
      if (firstDowns < 32767) ++firstDowns;
    }
  }
  // Near the goal the yards to go cannot exceed the distance to it: first and ten at the 8 becomes
  // first and 8.
  if (s.YardsToGo > s.YardsToGoal) s.YardsToGo = s.YardsToGoal;
  s.DriveYards += f.yards;
}

void CallKickoffOutOfBounds(ProgramState& state) {
  Situation& s = state.situation;
  LastPlay& p = state.lastPlay;
  // The kicking team is the defence on a kickoff.
  const int kicking = s.DefenseSlot;
  const int kicker = ValidSlot(kicking) ? state.teamSlots.KickoffKickers[kicking] : 0;
  std::string name = state.narration.KickerName;
  // The kicker's own last name is preferred; the name from the narration serves when the slot or
  // player is invalid.
  if (ValidPlayer(kicker)) name = TrimRight(state.teamSlots.PlayerLastNames(kicking, kicker));
  if (p.OffsettingFouls) name.clear();
  NameFoul(state, Foul{"Kick out of bounds", 0, name});
  p.PenaltyAutoAccept = true;
  p.PenaltyDecision = PenaltyChoice::Accept;
  AskPenaltyDecision(state);

  // Counted as a penalty with no yards. The down is set here, but the ball's spot is not touched.
  AddPenalty(state, kicking, 0);
  s.Down = 1;
  s.YardsToGo = 10;
  s.DriveYards = 0;
  p.FlagOnPlay = false;
}

void CallKickReturnFoul(ProgramState& state) {
  Situation& s = state.situation;
  LastPlay& p = state.lastPlay;
  const bool punt = p.PuntResult != Punt::None && p.PuntResult != Punt::Unsettled;
  const bool kickoff = state.calls.PlayKind == 5;
  p.ReturnTeamFoul = true;
  p.PlayStands = true;

  // 1-2. Who fouled and where.
  Foul f;
  // On a kickoff the receivers are the offence, on a punt the defence, so the lineman comes from a
  // different side each time.
  f.offender = kickoff ? p.PenaltyLinemanName : p.PenaltyDefLinemanName;
  int spot;
  if (punt) {
    spot = static_cast<int>(Int(state.rng.Uniform() * p.PuntReturnYards));
    // The return is cut back to the place of the foul at once, even if the penalty is declined
    // later.
    if (p.PuntReturnYards > 0) p.PuntReturnYards = spot;
  } else {
    spot = p.PlayYards + static_cast<int>(Draw(state.rng, 5)) - s.YardsToGoal + 100;
    if (spot > 10) spot = static_cast<int>(Draw(state.rng, 10)) + 10;
  }
  // The spot counts yards and feeds the half-distance sums below, so it may not fall below zero.
  if (spot < 0) spot = 0;
  p.ReturnFoulSpot = spot;

  // 3-4. The foul and its yards.
  f.text = Draw(state.rng, 10) <= 3 ? "Holding-Receiving Team" : "Illegal Block-Receiving Team";
  if (kickoff) {
    f.yards = state.rules.RulesYear <= 1980 ? -15 : -10;
    // Within 30 yards of the receivers' own goal line half the distance is taken, with halves
    // rounded to the even number: a spot of 12 gives 6, a spot of 5 gives 2.
    if (100 - spot > 70) f.yards = -static_cast<int>(RoundHalfEven(spot / 2.0));
    s.YardsToGoal = static_cast<int>(Draw(state.rng, 10)) + 80;
  } else {
    f.yards = 15;
    // The distance the receivers still have to go. A punt of 45 from YardsToGoal 60 with a spot of
    // 8 gives 77, which is above 71, so the foul costs 12 instead of 15.
    const int r = p.PuntDistance - s.YardsToGoal - spot + 100;
    if (r > 71) f.yards = static_cast<int>(Int(0.5 + (100 - r) / 2.0));
  }
  NameFoul(state, f);

  // 5. Taken, unless the kicking team recovered a fumble and keeps the ball.
  const bool keepBall = (kickoff && p.FumbleResult == Fumble::Lost) || (!kickoff && p.FumbleResult == Fumble::Kept);
  // Declining lets the recovered fumble stand; enforcing would clear it further down.
  if (keepBall) {
    ForceDecline(p);
  } else {
    p.PenaltyDecision = PenaltyChoice::Accept;
    p.PenaltyAutoAccept = true;
  }
  AskPenaltyDecision(state);

  // 6. Enforced, or declined.
  const int charged = kickoff ? s.OffenseSlot : s.DefenseSlot;
  if (p.PenaltyDecision == PenaltyChoice::Accept) {
    if (kickoff) {
      // The return is drawn again within its own length, and anything above 5 is replaced by a
      // figure from 6 to 10.
      p.PlayYards = static_cast<int>(Draw(state.rng, p.PlayYards));
      if (p.PlayYards > 5) p.PlayYards = static_cast<int>(Draw(state.rng, 5)) + 5;
      p.ReturnFoulSpot = 0;
    } else {
      p.PuntReturnYards = spot;
    }
    p.PenaltyEnforced = true;
    // An enforced foul takes back a return touchdown and any fumble on the play.
    p.TouchdownFlag = false;
    AddPenalty(state, charged, p.PenaltyYards);
    p.FumbleResult = Fumble::None;
    p.FumbleReturnYards = 0;
  } else {
    p.PenaltyAutoFirstDown = false;
    p.PenaltyYards = 0;
  }

  // 7.
  if (s.YardsToGoal >= 100) s.YardsToGoal = 99;
}

}  // namespace tolvane
