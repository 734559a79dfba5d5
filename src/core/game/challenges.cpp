#include "core/game/challenges.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "core/data/text.hpp"
#include "core/data/word_lists.hpp"
#include "core/game/downs.hpp"
#include "core/game/game_clock.hpp"
#include "core/game/game_common.hpp"
#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"
#include "core/resolution/defender_selection.hpp"

namespace tolvane {

namespace {

long R(Random& rng, long n) { return rng.RandomNumber(n); }

void AddLine(Game& state, const std::string& text) { narration::AddPlayLine(state.narration, text); }

std::string City(const Game& state, int slot) {
  return ValidSlot(slot) ? Trim(state.teamSlots.SlotTeams[slot].City) : std::string();
}

template <class T>
void AddOne(T& counter) {
  if (counter < 255) ++counter;
}

bool Pending(const Game& state) { return state.lastPlay.ChallengeSituation != Review::None; }

// The last two minutes of the second quarter, and of the fourth and overtime: the booth
// reviews on its own.
bool BoothTime(const Situation& s) { return s.QuarterClock <= 120 && (s.Quarter == 2 || s.Quarter >= 4); }

// The play gained exactly the yards to go and the chains were brought out.
bool Measured(const Game& state) {
  const Situation& s = state.situation;
  const LastPlay& p = state.lastPlay;
  return p.PlayYards == s.YardsToGo && p.PlayYards < s.YardsToGoal && !p.TouchdownFlag &&
         p.PassOutcome != Pass::Incomplete && p.PassOutcome != Pass::Intercepted &&
         !IsOneOf(p.PenaltyKind, {FoulKind::OffensePreSnap, FoulKind::DefensePreSnap}) && s.TryState != Try::TwoPoint;
}

// The chance of reversing a ruling: three draws of 1..33, or one time in three a draw of
// 1..50 and one of 1..49; at a touchdown or a stop at the one, half of the time a single
// draw of 1..35 instead of either.
int ReversalChance(Random& rng, bool atTheGoalLine) {
  if (atTheGoalLine && R(rng, 2) == 1) return static_cast<int>(R(rng, 35));
  if (R(rng, 3) == 1) return static_cast<int>(R(rng, 50) + R(rng, 49));
  return static_cast<int>(R(rng, 33) + R(rng, 33) + R(rng, 33));
}

// The chance of reversing a fumble: three small draws, or now and then one wide one.
int FumbleChance(Random& rng, long wideOdds) {
  int chance = static_cast<int>(R(rng, 25) + R(rng, 25) + R(rng, 25));
  if (R(rng, wideOdds) == 1) chance = static_cast<int>(R(rng, 99));
  return chance;
}

void ClearFumble(LastPlay& p) {
  p.FumbleResult = Fumble::None;
  p.FumbleRecoverySlot = 0;
  p.FumbleRecoveredBy = 0;
  p.TouchdownFlag = false;
  p.FumbleReturnYards = 0;
}

// The would-be interceptor of a pass ruled incomplete.
void PickInterceptor(Game& state, Random& rng) {
  try {
    FindInterceptor(state, rng);
  } catch (const std::exception& e) {
    RecordStepFailure(state, "Interceptor after review", e.what());
  }
  const int d = state.situation.DefenseSlot;
  const int interceptor = state.lastPlay.Interceptor;
  state.lastPlay.InterceptorName =
      ValidSlot(d) && ValidPlayer(interceptor) ? TrimRight(state.teamSlots.PlayerLastNames(d, interceptor)) : "";
}

// The play is booked as it stands: statistics, then down and distance.
void BookStats(ProgramState& state) {
  // A safety whose result a penalty replaced goes to somebody up front; he is drawn here,
  // so the statistics only book him.
  const LastPlay& p = state.lastPlay;
  if (p.SafetyFlag && p.PassOutcome == Pass::Nullified) FindSacker(state, state.rng);
  try {
    Routines(state).UpdatePlayStats(state);
  } catch (const std::exception& e) {
    RecordStepFailure(state, "Statistics", e.what());
  }
}

void BookPlay(ProgramState& state) {
  BookStats(state);
  UpdateDownAndDistance(state);
}

// Whether a computer coach throws the flag.
bool ComputerChallenges(Game& state, Random& rng) {
  const Situation& s = state.situation;
  const LastPlay& p = state.lastPlay;
  bool challenge = !(p.ChallengeReversalChance < R(rng, 15) + 10);
  const bool offence = p.ChallengingSlot == s.OffenseSlot;
  if (offence && p.FumbleResult == Fumble::Lost && (p.PlayYards >= s.YardsToGo || s.Down < 4)) challenge = true;
  if (offence && p.PassOutcome == Pass::Intercepted) challenge = true;
  return challenge;
}

// The challenge's row in the play log and its line in the narration.
void AddChallengeRow(ProgramState& state) {
  const LastPlay& p = state.lastPlay;
  const bool won = p.ChallengeOutcome == Challenge::Won;
  if (!won && (p.ChallengeOutcome != Challenge::Lost || p.BoothReview)) return;
  const int slot = p.ChallengingSlot;
  std::string result;
  std::string line;
  if (p.BoothReview) {
    result = "    Booth Reverses Call";
    line = "Replay Booth Reverses Call";
  } else {
    const std::string verdict = won ? " Wins Challenge" : " Loses Challenge";
    result = (ValidSlot(slot) ? TrimRight(state.teamSlots.SlotTeams[slot].Abbreviation) : std::string()) + verdict;
    line = City(state, slot) + verdict;
  }
  try {
    PlayRoutines& r = Routines(state);
    r.StartPlayLogEntry(state);
    const int row = r.PlayLogCount(state);
    for (PlayLogColumn column : {PlayLogColumn::OffensiveCall, PlayLogColumn::DefensiveCall,
                                 PlayLogColumn::OffensiveFormation, PlayLogColumn::DefensiveFormation})
      r.SetPlayLogText(state, row, column, "");
    r.SetPlayLogText(state, row, PlayLogColumn::ResultText, result.substr(0, 25));
  } catch (const std::exception& e) {
    RecordStepFailure(state, "Play log of the review", e.what());
  }
  if (Shown(state)) TellAfterPlay(state, line);
  else AddLine(state, line);
}

std::string NextDownText(int down, const std::string& defenceCity) {
  switch (down) {
    case 1: return "First down. ";
    case 2: return "Second down. ";
    case 3: return "Third down. ";
    case 4: return "Fourth down. ";
    default: return defenceCity + " takes over on downs. ";
  }
}

}  // namespace

void CheckChallengeablePlay(Game& state, const RulesState& rules, Random& rng) {
  const Situation& s = state.situation;
  const Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  const int o = s.OffenseSlot;
  const int d = s.DefenseSlot;
  const bool run = c.PlayKind == 1;
  const bool pass = c.PlayKind == 2;
  const bool noFumble = p.FumbleResult == Fumble::None;
  const bool atTheOne = s.YardsToGoal - p.PlayYards == 1;

  // Every number below is drawn only where it can matter: a situation's draw only for a
  // play the situation fits, the second draw of a close call only after the first came up,
  // and the reversal chance only for a ruling that can be reviewed. Each draw is uniform and
  // independent of the others, so leaving out the ones whose value decides nothing, and
  // drawing the chance last, gives every ruling, side and chance the odds it would have if
  // all of them were drawn, in any order.

  // 1. Each situation that applies replaces the one before.
  p.ChallengeSituation = Review::None;
  long fumbleWideOdds = 0;  // of the last fumble situation that applied; 0 for none
  auto propose = [&](Review situation, int slot) {
    p.ChallengeSituation = situation;
    p.ChallengingSlot = slot;
  };
  if (Measured(state) && noFumble && !(s.Quarter == 1 && s.YardsToGoal > 30) && R(rng, 4) == 1)
    propose(Review::FirstDownSpot, p.MeasurementResult == Measurement::Good ? d : o);
  if (p.FumbleResult == Fumble::Lost && (run || pass) && !p.TouchdownFlag &&
      !(s.Down == 4 && p.PlayYards < s.YardsToGo) && R(rng, 3) == 1) {
    propose(Review::FumbleLost, o);
    fumbleWideOdds = 5;
  }
  if (pass && p.PassOutcome == Pass::Sack && p.FumbleResult == Fumble::Lost && R(rng, 3) == 1) {
    propose(Review::SackFumble, o);
    fumbleWideOdds = 3;
  }
  // The closer the run, the likelier the doubt: a draw of 1..10 at least its yards.
  if (run && !p.BigHoleRun && p.PlayYards >= s.YardsToGoal && noFumble && R(rng, 4) == 1 &&
      R(rng, 10) >= p.PlayYards)
    propose(Review::RunBarelyTouchdown, d);
  if (run && atTheOne && noFumble && R(rng, 4) == 1 && p.PlayYards < R(rng, 33) + R(rng, 33) + R(rng, 33))
    propose(Review::RunShortOfTouchdown, o);
  if (p.PassOutcome == Pass::Complete && p.OffTargetThrow == 1 && noFumble && R(rng, 7) == 1)
    propose(Review::CatchTrapped, d);
  if (p.PassOutcome == Pass::Incomplete && p.OffTargetThrow == 1 && !p.PassThrownAway && !p.PassTippedAtLine &&
      R(rng, 14) == 1)
    propose(Review::CatchNotTrapped, o);
  if (p.PassOutcome == Pass::Intercepted && p.AirYards > 10 && R(rng, 11) == 1) propose(Review::InterceptionTrapped, o);
  if (p.PassOutcome == Pass::Incomplete && state.narration.UncatchablePass == 0 && R(rng, 150) == 1)
    propose(Review::PossibleInterception, d);

  // 2.
  if (p.SafetyFlag || p.FlagOnPlay) p.ChallengeSituation = Review::None;

  // 3.
  p.BoothReview = BoothTime(s);

  // 4.
  const int slot = p.ChallengingSlot;
  const bool coachMustChallenge = !p.BoothReview;
  if (Pending(state) &&
      (rules.LeagueRules.ReplayChallenges == 0 || !p.PlayStands || !ValidSlot(slot) ||
       (coachMustChallenge && (s.ChallengesLeft[slot] <= 0 || s.TimeoutsLeft[slot] <= 0))))
    p.ChallengeSituation = Review::None;

  // 5. The chance that a review reverses the ruling: after a fumble situation (the last one,
  // should both apply) its own, else the play's. Without a ruling to review there is none.
  if (!Pending(state)) {
    p.ChallengeReversalChance = 0;
    return;
  }
  p.ChallengeReversalChance =
      fumbleWideOdds != 0 ? FumbleChance(rng, fumbleWideOdds) : ReversalChance(rng, p.TouchdownFlag || atTheOne);
}

void ChallengeWin(Game& state, Random& rng) {
  const Situation& s = state.situation;
  LastPlay& p = state.lastPlay;
  SlotState& t = state.teamSlots;
  const int slot = p.ChallengingSlot;
  const bool coachChallenge = !p.BoothReview && ValidSlot(slot);

  // 1.
  p.ChallengeOutcome = Challenge::Won;
  if (coachChallenge) {
    int& left = state.situation.ChallengesLeft[slot];
    left = std::max(left - 1, 0);
    TeamMiscRecord& misc = t.TeamMiscs[slot];
    AddOne(misc.ChallengesMade[StatKind::Game]);
    AddOne(misc.ChallengesWon[StatKind::Game]);
    if (left == 0 && misc.ChallengesMade[StatKind::Game] == 2 && misc.ChallengesWon[StatKind::Game] == 2) left = 1;
  }

  // 2.
  const std::string defenceCity = City(state, s.DefenseSlot);
  const std::string challengerCity = City(state, slot);
  const Review situation = p.ChallengeSituation;
  std::string text;
  if (situation == Review::PossibleInterception) {
    text = p.InterceptorName + " secured the ball before it hit the ground. Interception. First down " + defenceCity +
           ". ";
    p.PassOutcome = Pass::Intercepted;
    p.InterceptionReturnYards = 0;
    p.InterceptionSpot = p.AirYards + static_cast<int>(R(rng, 5)) - static_cast<int>(R(rng, 5));
  } else if (situation == Review::InterceptionTrapped) {
    text = "The pass touched the ground before being secured. The pass is incomplete. ";
    p.PassOutcome = Pass::Incomplete;
    p.InterceptionReturnYards = 0;
    p.TouchdownFlag = false;
  } else if (situation == Review::CatchNotTrapped) {
    p.PassOutcome = Pass::Complete;
    p.PlayYards = p.AirYards;
    p.TouchdownFlag = p.PlayYards >= s.YardsToGoal;
    p.FumbleResult = Fumble::None;
    text = "The receiver caught the ball. The pass is complete. ";
    if (p.TouchdownFlag) text += "Touchdown. ";
  } else if (situation == Review::CatchTrapped) {
    text = "The ball touched the ground. The pass is incomplete. ";
    p.PassOutcome = Pass::Incomplete;
    p.PlayYards = 0;
    p.TouchdownFlag = false;
  } else if (situation == Review::RunShortOfTouchdown) {
    text = "The ball crossed the plain of the goal line. Touchdown. ";
    p.PlayYards += 1;
    p.TouchdownFlag = true;
  } else if (situation == Review::RunBarelyTouchdown) {
    p.PlayYards -= 1;
    p.TouchdownFlag = false;
    const int next = p.PlayYards > s.YardsToGo ? 1 : s.Down + 1;
    text = "The runner was stopped short of the endzone. " + NextDownText(next, defenceCity);
  } else if (situation == Review::FumbleLost) {
    text = "The runner was down by contact. " + challengerCity + " will retain possession. ";
    ClearFumble(p);
  } else if (situation == Review::SackFumble) {
    text = "The passer's arm was coming forward. Incomplete pass. ";
    p.PassOutcome = Pass::Incomplete;
    ClearFumble(p);
    p.PlayYards = 0;
    state.calls.PlayKind = 2;
  } else if (situation == Review::FirstDownSpot) {
    if (slot == s.OffenseSlot) {
      text = "The runner reached the first down marker. ";
      p.MeasurementResult = Measurement::Good;
    } else {
      text = "The runner was short of the first down. ";
      switch (s.Down) {
        case 1: text += "Second down."; break;
        case 2: text += "Third down."; break;
        case 3: text += "Fourth down."; break;
        default: text += challengerCity + " takes over on downs."; break;
      }
      p.MeasurementResult = Measurement::Short;
    }
  }

  // 3.
  if (coachChallenge) text += " " + challengerCity + " will not be charged a timeout. ";
  p.ChallengeResultText = text;
}

void ChallengeLose(Game& state) {
  Situation& s = state.situation;
  LastPlay& p = state.lastPlay;
  const int slot = p.ChallengingSlot;
  const bool coachChallenge = !p.BoothReview && ValidSlot(slot);

  // 1.
  p.ChallengeOutcome = Challenge::Lost;
  if (coachChallenge) AddOne(state.teamSlots.TeamMiscs[slot].ChallengesMade[StatKind::Game]);

  // 2.
  std::string text = "The ruling on the field stands. ";
  const Review situation = p.ChallengeSituation;
  if (situation == Review::RunBarelyTouchdown) {
    text += "Touchdown. ";
  } else if (situation == Review::CatchNotTrapped || situation == Review::PossibleInterception) {
    text += "Incomplete pass. ";
  } else if (situation == Review::InterceptionTrapped) {
    text += "Intercepted pass. ";
  } else if (situation == Review::CatchTrapped) {
    text += " The pass is complete. ";
    if (p.PlayYards >= s.YardsToGoal) text += "Touchdown. ";
  }

  // 3.
  if (coachChallenge) {
    text += City(state, slot) + " will be charged a timeout.";
    s.TimeoutsLeft[slot] = std::max(s.TimeoutsLeft[slot] - 1, 0);
    s.ChallengesLeft[slot] = std::max(s.ChallengesLeft[slot] - 1, 0);
  }
  p.ChallengeResultText = text;
}

void ReviewChallenge(Game& state, Random& rng) {
  if (state.lastPlay.ChallengeReversalChance >= R(rng, 100)) ChallengeWin(state, rng);
  else ChallengeLose(state);
}

void ReviewAndBookPlay(ProgramState& state) {
  Situation& s = state.situation;
  LastPlay& p = state.lastPlay;

  // 1.
  CheckChallengeablePlay(state, state.rules, state.rng);
  if (Pending(state)) ++state.tallies.ChallengeablePlayCount;

  // 2.
  p.BoothReview = Pending(state) && BoothTime(s);

  // 3. Nothing is reviewed in the last 45 seconds of a period or in overtime.
  if (s.QuarterClock < 45 || s.Quarter > 4) p.ChallengeSituation = Review::None;

  // 4.
  if (!Pending(state)) {
    if (p.PlayStands) BookStats(state);
    UpdateDownAndDistance(state);
  }

  // 5.
  const bool clockWindowShown = RunGameClock(state);

  // 6. A coach who managed the clock has let the moment pass.
  if (clockWindowShown && Pending(state)) {
    BookPlay(state);
    p.ChallengeSituation = Review::None;
  }

  // 7.
  const int slot = p.ChallengingSlot;
  if (Pending(state) && ValidSlot(slot) && s.CoachTypes[slot] == CoachKind::Computer &&
      !ComputerChallenges(state, state.rng)) {
    BookPlay(state);
    p.ChallengeSituation = Review::None;
  }
  if (!Pending(state)) return;

  // 8.
  p.ChallengeOutcome = Challenge::None;
  p.ChallengeResultText.clear();
  if (p.ChallengeSituation == Review::PossibleInterception) PickInterceptor(state, state.rng);
  bool review = true;
  if (!BothComputer(s)) {
    const bool thrown = state.decisions->ReplayChallenge(state);
    // Only a human coach's own challenge can be declined; the booth and a computer coach
    // who asked for the review go ahead.
    if (ValidSlot(slot) && s.CoachTypes[slot] != CoachKind::Computer && !p.BoothReview) review = thrown;
  }
  // The window may have run the review itself to show its finding.
  if (review && p.ChallengeOutcome == Challenge::None) ReviewChallenge(state, state.rng);
  BookPlay(state);

  // 9.
  AddChallengeRow(state);
}

}  // namespace tolvane
