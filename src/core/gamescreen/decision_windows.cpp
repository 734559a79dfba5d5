/*
 * Turns the state of a play into the captions, enabled buttons and recorded choices of the
 * penalty, challenge, clock and pace windows. The routines take the state as const and return
 * text, flags or a choice, so asking again changes nothing. Two questions recur: which kind of
 * coach holds a slot, asked through Human and Computer, and whether that coach sits at this
 * machine, asked through AnswersHere. Slots are 1 and 2; for any other number City gives an empty
 * text and Human and Computer give false.
 */
#include "core/gamescreen/decision_windows.hpp"

#include <cstdlib>
#include <initializer_list>

#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"

namespace tolvane {

namespace {

std::string City(const SlotState& t, int slot) { return ValidSlot(slot) ? Trim(t.SlotTeams[slot].City) : ""; }

// A slot that is not valid is neither human nor computer, so !Computer is a wider test than Human:
// it lets such a slot through as well.
bool Human(const Situation& s, int slot) { return ValidSlot(slot) && s.CoachTypes[slot] == CoachKind::Human; }
bool Computer(const Situation& s, int slot) { return ValidSlot(slot) && s.CoachTypes[slot] == CoachKind::Computer; }

}  // namespace

int OwnNetworkSlot(const GameSwitches& w) {
  if (w.InternetHost) return w.HostSlot;
  if (w.InternetClient) return w.ClientSlot;
  return 0;
}

int PeerNetworkSlot(const GameSwitches& w) {
  // The two slots add up to 3, so own slot 1 gives 2 and own slot 2 gives 1. Without the slot
  // check an own slot of 0 would give 3, which is no slot.
  const int own = OwnNetworkSlot(w);
  return NetworkGame(w) && ValidSlot(own) ? 3 - own : 0;
}

bool AnswersHere(const GameSwitches& w, int slot) { return !NetworkGame(w) || slot == OwnNetworkSlot(w); }

// --- Penalty window ---------------------------------------------------------------------

PenaltySignal SignalForPenalty(std::string_view penaltyName) {
  struct Row {
    std::initializer_list<const char*> names;
    PenaltySignal signal;
  };
  // Being static, the table keeps the arrays behind its initializer lists alive between calls.
  static const Row rows[] = {
      {{"OFFENSE FALSE START"}, PenaltySignal::FalseStart},
      // Every foul the foul tables call has its signal, so that the picture always matches the
      // caption (a foul outside the table would otherwise show the previous foul's signal).
      {{"OFFENSE PASS INTERFERENCE", "DEFENSE PASS INTERFERENCE"}, PenaltySignal::Interference},
      {{"OFFENSE HOLDING", "OFFENSE-ILLEGAL BLOCK", "DEFENSE HOLDING", "HOLDING-RECEIVING TEAM",
        "HOLDING-KICKING TEAM", "ILLEGAL BLOCK-RECEIVING TEAM"},
       PenaltySignal::Holding},
      {{"OFFENSE ILLEGAL FORMATION", "OFFENSE ILLEGAL SHIFT", "OFFENSE 12 MEN ON FIELD", "OFFENSE ILLEGAL MOTION",
        "DEFENSE 12 MEN ON FIELD"}, PenaltySignal::IllegalShift},
      {{"OFFENSE TRIPPING", "DEFENSE TRIPPING"}, PenaltySignal::Tripping},
      {{"OFFENSE OFFSIDE", "DEFENSE OFFSIDE", "DEFENSE ENCROACHMENT"}, PenaltySignal::Offside},
      {{"OFFENSE INELIGIBLE DOWNFIELD", "OFFENSE INELIGIBLE MAN DOWNFIELD", "OFFENSE INELIGBLE DOWNFIELD"}, PenaltySignal::IneligibleReceiver},
      {{"DEFENSE TWISTING FACEMASK", "DEFENSE GRASPING FACEMASK"}, PenaltySignal::Facemask},
      {{"OFFENSE DELAY OF GAME", "DELAY", "DELAY OF GAME"}, PenaltySignal::Delay},
      {{"OFFENSE PASSER OVER THE LINE"}, PenaltySignal::PasserOverLine},
      {{"INTENTIONAL GROUNDING"}, PenaltySignal::IntentionalGrounding},
      {{"DEFENSE UNSPORTSMANLIKE", "OFFENSE UNSPORTSMANLIKE"}, PenaltySignal::Unsportsmanlike},
      {{"DEFENSE ROUGHING THE PASSER", "ROUGHING KICKER", "DEFENSE ROUGHING KICKER", "DEFENSE LATE HIT",
        "DEFENSE PILING ON"},
       PenaltySignal::RoughingPasser},
      {{"OFFSETTING PENALTIES"}, PenaltySignal::Decline},
      {{"DEFENSE ROUGHNESS", "DEFENSE SPEARING", "DEFENSE RUNNING INTO KICKER"}, PenaltySignal::PersonalFoul},
  };
  // The whole name must equal an entry once it is in capitals, so a new entry has to be written in
  // capitals to be found. "Offense Holding" finds Holding; the same name with an extra blank at
  // the end falls through to None.
  const std::string name = UpperCase(penaltyName);
  for (const Row& row : rows)
    for (const char* n : row.names)
      if (name == n) return row.signal;
  return PenaltySignal::None;
}

std::string PenaltySituationLine(const Situation& s, const LastPlay& p) {
  // A kickoff or a try has no down: the line starts with the ball.
  const PlayPhase phase = s.PlayCallMode;
  const bool noDown = phase == PlayPhase::Kickoff || phase == PlayPhase::KickReturn || phase == PlayPhase::ExtraPoint ||
                      phase == PlayPhase::ExtraPointOffense || phase == PlayPhase::ExtraPointDefense ||
                      phase == PlayPhase::ExtraPointOffensePlayer;
  const std::string down =
      noDown ? std::string() : "Down: " + std::to_string(s.Down) + "  To Go: " + std::to_string(s.YardsToGo) + "  ";
  // The text for the down brings its own two closing blanks, so leaving it out leaves no gap: a
  // kickoff gives "Ball On: 35  Play Gain: 0".
  return down + "Ball On: " + std::to_string(s.DisplayYardLine) + "  Play Gain: " + std::to_string(p.PlayYards);
}

std::string PenaltyEnforcementLine(const LastPlay& p) {
  // The yards may be stored with a minus sign, and only their size is shown: -10 reads " 10 yards
  // ". The flags below are independent, so several phrases can follow one another.
  std::string line = " " + std::to_string(std::abs(p.PenaltyYards)) + " yards ";
  if (p.PenaltyLossOfDown) line += " plus loss of down";
  if (p.PenaltyAddedToPlay) line += "/added to play";
  if (p.PenaltyAutoFirstDown) line += "/automatic first down";
  return line;
}

std::string PenaltyNotice(const LastPlay& p) {
  if (p.PenaltyAutoAccept) return "This penalty will be automatically accepted.";
  if (p.PenaltyAutoDecline) return "This penalty will be automatically declined.";
  return " ";
}

bool PenaltyPauses(const SettingsRecord& settings, const Situation& s) {
  // Only the value 1 turns the pause on, and one human coach in either slot is enough.
  return settings.PenaltyDisplayPause == 1 &&
         (s.CoachTypes[1] == CoachKind::Human || s.CoachTypes[2] == CoachKind::Human);
}

PenaltyChoice PenaltyButtonChoice(bool accept, const LastPlay& p) {
  // The flag that matters is the one against the button pressed: Decline with PenaltyAutoAccept
  // set records Accept, and Accept with PenaltyAutoDecline set records Decline.
  if (accept) return p.PenaltyAutoDecline ? PenaltyChoice::Decline : PenaltyChoice::Accept;
  return p.PenaltyAutoAccept ? PenaltyChoice::Accept : PenaltyChoice::Decline;
}

bool PenaltyDecidedByComputer(const Situation& s, const LastPlay& p) {
  // BothComputer also covers a deciding slot that is not valid, for which Computer alone would
  // answer false and leave the window waiting.
  return BothComputer(s) || Computer(s, p.PenaltyDecidingSlot);
}

// --- Replay-challenge window ----------------------------------------------------------

std::optional<std::string> ChallengeCaption(const Game& state) {
  const LastPlay& p = state.lastPlay;
  const Situation& s = state.situation;
  const SlotState& t = state.teamSlots;
  // The booth comes before the coaches: its text names no team, so ChallengingSlot is not looked
  // at.
  if (p.BoothReview) return "The replay booth is reviewing the last play, please wait..";
  const int slot = p.ChallengingSlot;
  // Decides the wording for the whole caption: a computer's challenge is told as a fact, any other
  // slot gets a question.
  const bool statement = Computer(s, slot);
  const std::string city = City(t, slot);
  const Review situation = p.ChallengeSituation;
  // Most situations open with the finding in doubt and end with the ruling challenged.
  auto compose = [&](const std::string& opening, const std::string& ruling) {
    // For a touchdown ruling and the city Boston, a human reads "The ball may not have crossed the
    // goal line. Boston challenge the ruling of a touchdown?" and a computer's challenge reads
    // "Boston is challenging the ruling of a touchdown."
    return opening + city + (statement ? " is challenging the ruling " + ruling + "." : " challenge the ruling " + ruling + "?");
  };
  std::string text;
  if (situation == Review::PossibleInterception) {
    text = compose(p.InterceptorName + " may have intercepted the pass. ", "of an incomplete pass");
  } else if (situation == Review::InterceptionTrapped) {
    text = compose("The pass may have touched the ground before being secured by " + p.InterceptorName + ". ",
                   "of an intercepted pass");
  } else if (situation == Review::CatchNotTrapped) {
    const std::string opening = "The pass may have been caught by " + p.BallCarrierName + ". ";
    text = statement ? opening + city + " is challenging the ruling of an incomplete pass."
                     : opening + "Challenge the ruling of an incomplete pass?";
  } else if (situation == Review::CatchTrapped) {
    text = compose("The pass may have touched the ground before being secured by " + p.BallCarrierName + ". ",
                   "of a completed pass");
  } else if (situation == Review::RunShortOfTouchdown) {
    text = compose("The ball may have crossed the goal line. ", "that the ball was short of the endzone");
  } else if (situation == Review::RunBarelyTouchdown) {
    text = compose("The ball may not have crossed the goal line. ", "of a touchdown");
  } else if (situation == Review::FirstDownSpot) {
    text = city + (statement ? " is challenging the spot of the ball." : " challenge the spot of the ball?");
  } else if (situation == Review::FumbleLost) {
    text = compose(p.BallCarrierName + " may have been down by contact. ", "of a fumble");
  } else if (situation == Review::SackFumble) {
    const int o = s.OffenseSlot;
    const int passer = state.calls.Passer;
    // Slot and player are checked before they index the names; if either is not valid the name
    // stays empty.
    const std::string name = ValidSlot(o) && ValidPlayer(passer) ? TrimRight(t.PlayerLastNames(o, passer)) : "";
    text = compose(name + "'s arm may have been going forward. ", "of a fumble");
  } else {
    return std::nullopt;
  }
  if (statement) text += " Please wait..";
  return text;
}

bool ChallengeCountdownRuns(const Game& state) {
  const LastPlay& p = state.lastPlay;
  // AnswersHere keeps the countdown off the other machine of a network game, where the coach only
  // waits for the answer.
  return Human(state.situation, p.ChallengingSlot) && !p.BoothReview && AnswersHere(state.switches, p.ChallengingSlot);
}

bool ChallengeButtonsEnabled(const Game& state) {
  const LastPlay& p = state.lastPlay;
  // Rules out a computer coach where the countdown asks for a human one, so the two tests differ
  // for a slot that is neither.
  return AnswersHere(state.switches, p.ChallengingSlot) && !Computer(state.situation, p.ChallengingSlot) &&
         !p.BoothReview;
}

bool ChallengeReviewedWithoutAnswer(const Game& state) {
  // Which machine asks plays no part here, unlike in the two tests above.
  return state.lastPlay.BoothReview || Computer(state.situation, state.lastPlay.ChallengingSlot);
}

// --- Clock-management and pace windows ------------------------------------------------

std::string ClockDownText(const Situation& s) {
  static const char* const ordinals[] = {"1st", "2nd", "3rd", "4th"};
  const std::string down = s.Down >= 1 && s.Down <= 4 ? ordinals[s.Down - 1] : std::to_string(s.Down);
  // A number that is not negative gets a blank where the minus sign would stand, so 7 to go on
  // third down gives "3rd  and 7".
  const std::string togo = s.YardsToGo < 0 ? std::to_string(s.YardsToGo) : " " + std::to_string(s.YardsToGo);
  return down + " " + " and" + togo;
}

std::string ClockQuarterText(const Situation& s) { return "Quarter:" + std::to_string(s.Quarter); }

std::string ClockTimeText(int seconds) {
  if (seconds < 0) seconds = 0;
  // Seconds below 10 need the added zero: 125 is 2 minutes and 5 seconds, shown as " 2:05" and not
  // " 2:5".
  const int sec = seconds % 60;
  return " " + std::to_string(seconds / 60) + ":" + (sec < 10 ? "0" : "") + std::to_string(sec);
}

std::string TimeoutCaption(const SlotState& t, const Situation& s, int slot) {
  if (!ValidSlot(slot)) return "";
  return "Timeout:" + TrimRight(t.SlotTeams[slot].City) + "(" + std::to_string(s.TimeoutsLeft[slot]) + " left)";
}

ClockButtons ClockManagementButtons(const Game& state) {
  const Situation& s = state.situation;
  const GameSwitches& w = state.switches;
  ClockButtons b;
  // Each side needs a timeout left, and in a network game a machine offers only its own coach's
  // timeout.
  for (int slot = 1; slot <= 2; ++slot)
    b.timeout[slot] = !Computer(s, slot) && AnswersHere(w, slot) && s.TimeoutsLeft[slot] > 0;
  const int o = s.OffenseSlot;
  // These three belong to the side with the ball. Human is false for a slot that is not valid, so
  // the team lookup below has a valid index.
  if (Human(s, o) && AnswersHere(w, o)) {
    b.hurryUp = true;
    // The spike is first offered to teams of 1985.
    b.spike = state.teamSlots.SlotTeams[o].BaseYear > 1984;
    b.slowDown = !NetworkGame(w);
  }
  return b;
}

// Exactly 30 seconds does not qualify; 29 does.
bool RunDownOffered(const Situation& s, int slot) { return s.OffenseSlot == slot && s.QuarterClock < 30; }

ClockAction TimeoutAction(int slot, bool runDown) {
  if (runDown) return slot == 2 ? ClockAction::RunDownTimeout2 : ClockAction::RunDownTimeout1;
  return slot == 2 ? ClockAction::Timeout2 : ClockAction::Timeout1;
}

PerSlot<bool> PaceFramesEnabled(const Game& state) {
  const Situation& s = state.situation;
  const GameSwitches& w = state.switches;
  const int edit = state.flow.PaceEditSlot;
  PerSlot<bool> on;
  for (int slot = 1; slot <= 2; ++slot) {
    // With no valid PaceEditSlot both frames start enabled. The order of the three steps matters,
    // since each later one overwrites the earlier.
    on[slot] = !ValidSlot(edit) || edit == slot;
    if (Computer(s, slot)) on[slot] = false;
    // In a network game this alone decides: on the machine playing slot 1, frame 1 is enabled and
    // frame 2 is not, whatever PaceEditSlot holds.
    if (NetworkGame(w)) on[slot] = slot == OwnNetworkSlot(w);
  }
  return on;
}

}  // namespace tolvane
