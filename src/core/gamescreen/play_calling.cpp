/*
 * Turns buttons, typed keys and an expired play clock into a choice number in
 * Situation::PlayChoice, which PlayCalled or ApplyOptionKey then acts on. Typed keys are first
 * decoded into a PlayCode by functions without side effects, and PlayCodeKey carries the result
 * out. PlayCallMode, the current phase, is the state most of this shares: it picks the decoder,
 * the side that is calling and the answer to an expired clock. Code that changes it calls
 * SetPlaybox afterwards, or PlayCalled when the clock ran out. Starting and dropping a game work
 * on the switches that say whether a game is running and shown.
 */
#include "core/gamescreen/play_calling.hpp"

#include <cctype>

#include "core/data/lineups.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/game/dispatcher.hpp"
#include "core/game/game_common.hpp"
#include "core/game/play_clock.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/play_options.hpp"
#include "core/game/playbox.hpp"
#include "core/gamescreen/call_controls.hpp"
#include "core/results/end_of_game.hpp"
#include "core/results/play_reports.hpp"

namespace tolvane {

namespace {

std::string City(const Game& state, int slot) {
  return ValidSlot(slot) ? Trim(state.teamSlots.SlotTeams[slot].City) : std::string();
}

// A plain range test, so a char with a negative value is simply no digit; std::isdigit would need
// a cast to unsigned char first.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void DrawBoth(ProgramState& state) {
  if (!Shown(state)) return;
  state.display->DrawOffenseFormation(state);
  state.display->DrawDefenseFormation(state);
}

}  // namespace

// ---- Frames and buttons ----

CallFrame FrameOfPhase(PlayPhase phase) {
  if (phase == PlayPhase::None) return CallFrame::None;
  if (phase == PlayPhase::Offense || phase == PlayPhase::ExtraPointOffense) return CallFrame::Offense;
  if (phase == PlayPhase::OffensePlayer || phase == PlayPhase::ExtraPointOffensePlayer) return CallFrame::OffPlayer;
  if (phase == PlayPhase::Defense || phase == PlayPhase::ExtraPointDefense) return CallFrame::Defense;
  // Phases not named above land here, such as kickoffs, punts, field goals and their returns. A
  // phase added to PlayPhase would also show this frame until it gets its own test.
  return CallFrame::SpecialTeams;
}

// Adds one more each time the running number reaches a choice held by a quick button, so the tests
// must stay in ascending order and work on the already shifted value. Button 6 gives 7, button 7
// gives 9, button 19 goes 21, 22, 23, and button 26 goes 28, 29, 30, 31. A number below 1 comes
// back unchanged.
int OffenseButtonChoice(int button) {
  if (button < 1) return button;
  int c = button + 1;
  if (c > 7) c = button + 2;
  if (c > 14) ++c;
  if (c > 21) ++c;
  if (c >= 30) ++c;
  return c;
}

// Button 3 reads kChoices[2] and gives 15; a button outside the range gives 0 instead of reading
// past the table.
int QuickButtonChoice(int button) {
  static const int kChoices[] = {1, 8, 15, 22, 30};
  return button >= 1 && button <= kQuickButtons ? kChoices[button - 1] : 0;
}

// The offset carries on from the offence buttons: the last of those, 32, gives 37, so special play
// 1 gives 38.
int SpecialPlayChoice(int button) { return button >= 1 && button <= kSpecialPlayButtons ? button + 37 : 0; }

// ---- Typed codes ----

PlayCode OffenseCode(const std::string& keys) {
  if (keys.empty()) return {CodeKind::Discard, 0};
  // toupper is undefined for negative values other than EOF, hence the cast. A small p starts a
  // platoon code too.
  const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(keys[0])));
  if (!IsDigit(a) && a != 'P' && a != '*') return {CodeKind::Discard, 0};
  // One key is never a whole offence code, so each digit waits, even 9, which only 99 completes.
  if (keys.size() == 1) return {CodeKind::Incomplete, 0};
  const char b = keys[1];
  if (!IsDigit(b)) return {CodeKind::Discard, 0};
  const int second = b - '0';
  // A default PlayCode is a Discard, so P0, P8 and P9 are dropped.
  if (a == 'P' || a == '*') return second >= 1 && second <= 7 ? PlayCode{CodeKind::Platoon, second} : PlayCode{};
  // The rows map the typed numbers, which have gaps, onto the unbroken choices 1 to 52. 10, 20,
  // 30, 40 and 50 ask for the quick groups; 23 becomes 23 - 12 = 11 and 47 becomes 47 - 18 = 29.
  // Some choices have two codes: 27 and 30 both give 15, 65 and 70 both give 41. A number without
  // a row, such as 17, ends as Discard.
  const int code = (a - '0') * 10 + second;
  if (code <= 9) return {CodeKind::Option, code};
  if (code == 10) return {CodeKind::Choice, 1};
  if (code >= 11 && code <= 16) return {CodeKind::Choice, code - 9};
  if (code == 20) return {CodeKind::Choice, 8};
  if (code >= 21 && code <= 26) return {CodeKind::Choice, code - 12};
  if (code == 27 || code == 30) return {CodeKind::Choice, 15};
  if (code >= 31 && code <= 36) return {CodeKind::Choice, code - 15};
  if (code == 40) return {CodeKind::Choice, 22};
  if (code >= 41 && code <= 47) return {CodeKind::Choice, code - 18};
  if (code == 48) return {CodeKind::Choice, 38};
  if (code == 50) return {CodeKind::Choice, 30};
  if (code >= 51 && code <= 55) return {CodeKind::Choice, code - 20};
  // 61 and 62 give 36 and 37; 63 and 64 have to step over 38, which code 48 already holds, and
  // give 39 and 40.
  if (code == 61 || code == 62) return {CodeKind::Choice, code - 25};
  if (code == 63 || code == 64) return {CodeKind::Choice, code - 24};
  if (code == 65 || code == 70) return {CodeKind::Choice, 41};
  if (code == 66 || code == 71) return {CodeKind::Choice, 42};
  if (code >= 72 && code <= 79) return {CodeKind::Choice, code - 29};
  if (code == 80 || code == 81) return {CodeKind::Choice, code - 29};
  if (code == 88) return {CodeKind::Punt, 0};
  if (code == 99) return {CodeKind::FieldGoal, 0};
  return {CodeKind::Discard, 0};
}

PlayCode DefenseCode(const std::string& keys) {
  if (keys.empty()) return {CodeKind::Discard, 0};
  const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(keys[0])));
  if (keys.size() == 1) {
    // A first key of 1 to 7 is complete at once and never becomes pending, so the pair tests below
    // have no row for it.
    if (a >= '1' && a <= '7') return {CodeKind::Choice, a - '0'};
    if (a == '0' || a == '8' || a == '9' || a == 'P' || a == '*') return {CodeKind::Incomplete, 0};
    return {CodeKind::Discard, 0};
  }
  const char b = keys[1];
  if (!IsDigit(b)) return {CodeKind::Discard, 0};
  const int second = b - '0';
  if (a == 'P' || a == '*') return second >= 1 && second <= 7 ? PlayCode{CodeKind::Platoon, second} : PlayCode{};
  if (a == '0') return {CodeKind::Option, second};
  // The 9 stays in the option number, so 93 gives 93 and cannot be confused with 03, which gives
  // 3. 90 is discarded, as are 80 and 89 below.
  if (a == '9' && second >= 1) return {CodeKind::Option, 90 + second};
  if (a == '8' && second >= 1 && second <= 8) return {CodeKind::Blitzer, second};
  return {CodeKind::Discard, 0};
}

int SpecialTeamsDigit(PlayPhase phase, int digit, bool twoPointRule) {
  // A phase without a row keeps 0 and refuses every digit. On a punt the top is 5, so 5 passes and
  // 6 gives 0.
  int top = 0;
  if (phase == PlayPhase::Kickoff) top = 4;
  else if (phase == PlayPhase::KickReturn) top = 2;
  else if (phase == PlayPhase::Punt || phase == PlayPhase::FieldGoal) top = 5;
  else if (phase == PlayPhase::PuntReturn || phase == PlayPhase::FieldGoalReturn) top = 4;
  else if (phase == PlayPhase::OffensePlayer || phase == PlayPhase::ExtraPointOffensePlayer) top = 6;
  else if (phase == PlayPhase::ExtraPoint) {
    // Returning here skips the range test, so 0 and 9 also give choice 1.
    if (!twoPointRule) return 1;
    top = 2;
  }
  return digit >= 1 && digit <= top ? digit : 0;
}

namespace {

// "P3": the platoon of the side calling, unless a hurry-up holds the line-ups; the same
// choice as the platoon lists.
bool ChangePlatoon(ProgramState& state, int platoon) {
  if (state.switches.HurryUpActive) {
    state.messages->MessageBox("Invalid choice!", "Lineups can't be changed while in a hurry up",
                               MessageIcon::Exclamation);
    return false;
  }
  ChoosePlatoon(state, state.rules, state.rng, *state.display, platoon);
  state.situation.PlayChoice = 0;
  return true;
}

// PlayCalled is handed no number, so the choice has to be in PlayChoice before it runs.
void Call(ProgramState& state, int choice) {
  state.situation.PlayChoice = choice;
  PlayCalled(state);
}

// The option number travels in the same field as a play choice. It is cleared afterwards, or
// option 3 would be left looking like play choice 3.
void Option(ProgramState& state, int option) {
  state.situation.PlayChoice = option;
  ApplyOptionKey(state, *state.display);
  state.situation.PlayChoice = 0;
}

}  // namespace

// Repeats PlayCodeKey's key filter and decoding without touching firstKey or the game, so the two
// must be changed together. In an offence phase a 2 with nothing pending gives true; a 1 after it
// completes 21 and gives false.
bool CodeKeyOnlyWaits(const Game& state, const std::string& firstKey, char key) {
  const PlayPhase phase = state.situation.PlayCallMode;
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  const bool codePhase = IsOffensePhase(phase) || IsDefensePhase(phase);
  if (!codePhase || (!IsDigit(key) && upper != 'P' && key != '*')) return false;
  const std::string keys = firstKey.empty() ? std::string(1, upper) : firstKey + key;
  const PlayCode code = IsOffensePhase(phase) ? OffenseCode(keys) : DefenseCode(keys);
  return code.kind == CodeKind::Incomplete;
}

KeyFollowUp PlayCodeKey(ProgramState& state, std::string& firstKey, char key) {
  Situation& s = state.situation;
  GameFlow& f = state.flow;
  const PlayPhase phase = s.PlayCallMode;
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  const bool codePhase = IsOffensePhase(phase) || IsDefensePhase(phase);
  auto reset = [&] { firstKey.clear(); };
  // Keys that cannot belong to a code leave before reset, so a pending first key survives them.
  if (!IsDigit(key) && !((upper == 'P' || key == '*') && codePhase)) return KeyFollowUp::None;

  // These phases need a single digit, so a first key left from an earlier phase is dropped and not
  // joined to this one. A digit that is not offered calls nothing.
  if (!codePhase) {
    reset();
    const int choice = IsDigit(key) ? SpecialTeamsDigit(phase, key - '0', state.rules.TwoPointRule) : 0;
    if (choice > 0) Call(state, choice);
    return KeyFollowUp::None;
  }

  const std::string keys = firstKey.empty() ? std::string(1, upper) : firstKey + key;
  const PlayCode code = IsOffensePhase(phase) ? OffenseCode(keys) : DefenseCode(keys);
  if (code.kind == CodeKind::Incomplete) {
    firstKey = std::string(1, upper);
    return KeyFollowUp::Waiting;
  }
  reset();
  switch (code.kind) {
    case CodeKind::Choice: Call(state, code.value); break;
    case CodeKind::Option: Option(state, code.value); break;
    case CodeKind::Punt:
      // Only this phase can switch to the punt; in another offence phase 88 is used up without
      // effect. Unlike PuntButton, the typed code switches without a question.
      if (phase == PlayPhase::Offense) {
        s.PlayCallMode = PlayPhase::Punt;
        RedrawGame(state, *state.display);
        SetPlaybox(state);
      }
      break;
    case CodeKind::FieldGoal:
      // The same call as the button: the range check and the fourth-down question.
      if (phase == PlayPhase::Offense) FieldGoalCalled(state);
      break;
    case CodeKind::Platoon:
      return ChangePlatoon(state, code.value) ? KeyFollowUp::PlatoonChanged : KeyFollowUp::None;
    case CodeKind::Blitzer: {
      // Ends as the number of the highest filled box, not as a count: with texts in boxes 1 to 5,
      // code 85 passes and 86 is ignored.
      int entries = 0;
      for (int k = 1; k <= 8; ++k)
        if (!f.BlitzBoxTexts[k].empty()) entries = k;
      if (code.value > entries) break;
      // The box is checked: a candidate already blitzing stays so.
      if (f.BlitzCandidateChecks[code.value] == 0) ToggleBlitzCandidate(state, code.value);
      return KeyFollowUp::BlitzerChecked;
    }
    default: break;
  }
  return KeyFollowUp::None;
}

// ---- Buttons ----

void PuntButton(ProgramState& state) {
  // Outside the user's turn the button stays silent. Answering No leaves the phase as it was, so
  // the offence can still call a play.
  if (!state.flow.MyTurnToCall) return;
  Situation& s = state.situation;
  if (s.Down != 4 && !state.messages->AskYesNo("Punt, it's not 4th down?", "Punt, it's not 4th down?", true)) return;
  s.PlayCallMode = PlayPhase::Punt;
  RedrawGame(state, *state.display);
  SetPlaybox(state);
}

// One press answers one side: the else-if keeps an offence call that moves the phase to Defense
// from running the defence branch as well. Network games and all other phases are left untouched.
void ComputerCall(ProgramState& state) {
  GameSwitches& w = state.switches;
  if (w.InternetHost || w.InternetClient) return;
  Situation& s = state.situation;
  Calls& c = state.calls;
  if (s.PlayCallMode == PlayPhase::Offense) {
    RunRoutine(state, [&](PlayRoutines& r) { r.CallOffensePlay(state, state.rules, state.rng); });
    RedrawGame(state, *state.display);
    w.RedrawLineups = false;
    if (c.PlayCall == OffenseCall::FieldGoalTry || c.PlayCall == OffenseCall::FieldGoal) {
      DrawBoth(state);
      c.PlayCall = OffenseCall::FieldGoal;
      s.PlayCallMode = PlayPhase::FieldGoalReturn;
    } else if (c.PlayCall == OffenseCall::Punt) {
      // The random draw blurs the limit between the two punts: at 30 yards to go any draw from 0
      // up gives the sideline punt, while at 45 it depends on the draw.
      c.PlayCall = s.YardsToGoal < 40 + state.RandomNumber(15) ? OffenseCall::PuntSideline : OffenseCall::PuntDeep;
      s.PlayCallMode = PlayPhase::PuntReturn;
    } else if (s.PlayCallMode == PlayPhase::Offense) {
      s.PlayCallMode = PlayPhase::Defense;
    }
    SetPlaybox(state);
  } else if (s.PlayCallMode == PlayPhase::Defense) {
    // Remembered so that the formation is redrawn only when the computer coach changed the
    // platoon.
    const int platoon = s.DefenseLineupNumber;
    RunRoutine(state, [&](PlayRoutines& r) { r.CallDefensePlay(state, state.rng); });
    if (s.DefenseLineupNumber != platoon && Shown(state)) {
      state.display->DrawDefenseFormation(state);
      state.display->UpdateGameDisplay(state);
    }
    // The defence's answer completes the pair of calls, so the play runs at once. The flags are
    // reset only after it, and before SetPlaybox prepares the next step.
    RunRoutine(state, [&](PlayRoutines& r) { r.RunPlay(state); });
    ResetPlayFlags(state);
    SetPlaybox(state);
  }
}

void CallTimeout(ProgramState& state) {
  Situation& s = state.situation;
  // Slots count from 1, so 0 marks a phase in which neither side is calling, and the function ends
  // without a message.
  int slot = 0;
  if (s.PlayCallMode == PlayPhase::Offense) slot = s.OffenseSlot;
  else if (s.PlayCallMode == PlayPhase::Defense) slot = s.DefenseSlot;
  if (!ValidSlot(slot)) return;
  // On the network client only its own team's timeout can be called.
  if (state.switches.InternetClient && slot != state.switches.ClientSlot) return;
  const std::string city = City(state, slot);
  if (s.TimeoutsLeft[slot] < 1) {
    state.messages->MessageBox("No timeouts remaining for " + city, "No timeouts remaining!",
                               MessageIcon::Exclamation);
    return;
  }
  if (!state.messages->AskYesNo(city + " call timeout?", "Timeout?", false)) return;
  if (state.switches.InternetClient) {
    // The host takes the timeout and sends the call due.
    SendTimeoutRequest(state, state.playReports);
    return;
  }
  // A client has returned by now, so the count drops only on the host or in a local game, and only
  // after a Yes.
  --s.TimeoutsLeft[slot];
  state.switches.HurryUpRequested = false;
  state.switches.HurryUpActive = false;
  if (Shown(state)) state.display->UpdateGameDisplay(state);
  // 999 keeps the clock well clear of the limit in PlayClockTooShort. The phase goes back to
  // Offense even when the defence asked, so the offence calls first again.
  state.flow.PlayClockSeconds = 999;
  s.PlayCallMode = PlayPhase::Offense;
  SetPlaybox(state);
}

// ---- Keyed or doubled player step ----

KeyDoubleStep KeyDoubleOptions(const Game& state) {
  KeyDoubleStep step;
  const int o = state.situation.OffenseSlot;
  const GameFlow& f = state.flow;
  for (int k = 1; k <= 6; ++k) {
    const int player = OffensePlayerAt(state, k);
    // A place without a known player still gets its number, so button k and place k in
    // KeyDoubleAnswer keep matching.
    const bool known = ValidSlot(o) && ValidPlayer(player);
    const std::string name = known ? Trim(state.teamSlots.Players(o, player).ShortName) : "";
    std::string caption = " " + std::to_string(k) + " " + name;
    if (f.LeadBlockerSlot > 0 && player == f.LeadBlocker && player != 0)
      caption += " FB";
    else
      caption += "  " + (known ? Trim(OffensePositionOf(state, o, player)) : std::string());
    step.captions[k] = caption;
  }
  step.captions[7] = " 7 No Keys/Doubles";
  const DefensivePlay call = state.calls.DefenseCall;
  if (call == DefensivePlay::Key || call == DefensivePlay::Run) {
    step.option1 = "Key Runner";
    step.captions[8] = " 8 Run Stuff!";
    step.button8Shown = true;
  } else if (call == DefensivePlay::Double || call == DefensivePlay::Pass) {
    step.option1 = "Double 1";
    const bool runPlatoon = state.situation.DefenseLineupNumber == 6;
    step.option2Shown = !runPlatoon;
    step.option3Shown = !runPlatoon;
  }
  return step;
}

KeyDoubleOutcome KeyDoubleAnswer(Game& state, Messages& messages, int k, KeyDoubleMode mode, int& doublesChosen) {
  Situation& s = state.situation;
  Calls& c = state.calls;
  const DefensivePlay call = c.DefenseCall;
  auto playerAt = [&](int place) { return OffensePlayerAt(state, place); };
  if (call == DefensivePlay::Key || call == DefensivePlay::Run) {
    // Key gives 2 and Run 4; Double and Pass give 3 and 5 further down. The number is written
    // before the refusals, so a refused press leaves it set and the next press writes it again.
    s.PlayChoice = call == DefensivePlay::Key ? 2 : 4;
    if (k >= 1 && k <= 6) {
      c.KeyedPlayer = playerAt(k);
    } else if (k == 7) {
      // 999 records the decision to key nobody, as distinct from the 0 that ClearKeyDouble writes.
      c.KeyedPlayer = 999;
    } else if (k == 8) {
      if (s.DefenseLineupNumber >= 3 && s.DefenseLineupNumber <= 5) {
        messages.MessageBox("You may not call Run-Stuff from a pass platoon!", "Illegal Defense!",
                            MessageIcon::Exclamation);
        return KeyDoubleOutcome::Refused;
      }
      // PlayChoice stays at 2 or 4, so only DefenseCall tells this call apart. A further press
      // would return Nothing, because RunStuff belongs to neither group of calls.
      c.DefenseCall = DefensivePlay::RunStuff;
      c.KeyedPlayer = 999;
    }
    return KeyDoubleOutcome::Complete;
  }
  if (call != DefensivePlay::Double && call != DefensivePlay::Pass) return KeyDoubleOutcome::Nothing;
  s.PlayChoice = call == DefensivePlay::Double ? 3 : 5;
  // Button 7 still passes with three blitzers, since it doubles nobody. Leaving before the switch
  // keeps a refused press from counting in doublesChosen.
  if (c.BlitzerCount > 2 && k < 7) {
    messages.MessageBox("You may not double a receiver when blitzing 3 or more players!", "Illegal Defense!",
                        MessageIcon::Exclamation);
    return KeyDoubleOutcome::Refused;
  }
  const bool receiver = k >= 1 && k <= 6;
  switch (mode) {
    case KeyDoubleMode::Triple1:
      if (receiver) c.TripleCoveredReceiver = playerAt(k);
      if (k == 7) c.TripleCoveredReceiver = 999;
      break;
    case KeyDoubleMode::Double1:
      if (receiver) c.DoubledReceivers[1] = playerAt(k);
      if (k == 7) c.DoubledReceivers[1] = 999;
      break;
    case KeyDoubleMode::Double2:
      // The count must be 0 when the step opens. Pressing 2 and then 5 stores the player at place
      // 2 as the first double and stays open, then stores the player at place 5 as the second and
      // completes.
      ++doublesChosen;
      if (doublesChosen == 1) {
        if (receiver) c.DoubledReceivers[1] = playerAt(k);
        if (k == 7) c.DoubledReceivers[1] = 999;
        return KeyDoubleOutcome::StaysOpen;
      }
      if (receiver) c.DoubledReceivers[2] = playerAt(k);
      state.lastPlay.SecondDoubleChosen = true;
      break;
  }
  return KeyDoubleOutcome::Complete;
}

// Only the picks are cleared; DefenseCall and PlayChoice keep their values.
void ClearKeyDouble(Game& state) {
  Calls& c = state.calls;
  c.KeyedPlayer = 0;
  c.DoubledReceivers[1] = c.DoubledReceivers[2] = 0;
  c.TripleCoveredReceiver = 0;
  state.lastPlay.SecondDoubleChosen = false;
}

// ---- Play clock ----

ClockExpiry PlayClockTick(Game& state) {
  GameFlow& f = state.flow;
  // Stopping at 0 makes an expiry come once: the tick from 1 to 0 returns the answer and the next
  // one returns None. Special-teams phases run down without an answer.
  if (f.PlayClockSeconds <= 0) return ClockExpiry::None;
  --f.PlayClockSeconds;
  f.PlayClockText = PlayClockText(f.PlayClockSeconds);
  if (f.PlayClockSeconds > 0) return ClockExpiry::None;
  const PlayPhase& phase = state.situation.PlayCallMode;
  if (phase == PlayPhase::Offense || phase == PlayPhase::OffensePlayer) return ClockExpiry::DelayOfGame;
  if (phase == PlayPhase::Defense) return ClockExpiry::BasicDefense;
  return ClockExpiry::None;
}

void AnswerExpiredClock(ProgramState& state, ClockExpiry expiry) {
  Situation& s = state.situation;
  if (expiry == ClockExpiry::DelayOfGame) {
    // Both calls are filled in and the phase is moved before PlayCalled, so it runs with an
    // offence call already made.
    s.PlayChoice = 1;
    state.calls.PlayCall = OffenseCall::Delay;
    state.calls.DefenseCall = DefensivePlay::Delay;
    s.PlayCallMode = PlayPhase::Defense;
    PlayCalled(state);
  } else if (expiry == ClockExpiry::BasicDefense) {
    s.PlayChoice = 1;
    PlayCalled(state);
  }
}

// ---- Reports ----

bool AtOpeningKickoff(const Game& state, const RulesState& rules) {
  // Compares with a full quarter, so it stays true until time has run off the first one.
  return state.situation.Quarter == 1 && state.situation.QuarterClock == QuarterSeconds(rules);
}

bool PlayClockTooShort(const Game& state) {
  return state.flow.PlayClockOn && state.flow.PlayClockSeconds <= 9;
}

std::vector<std::string> GameInjuryReport(const Game& state) {
  std::vector<std::string> lines{City(state, 1) + " @ " + City(state, 2) + " Injury Report"};
  const SlotState& t = state.teamSlots;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::string team = Trim(t.SlotTeams[slot].Abbreviation);
    // The second limit keeps a stored count larger than the table from indexing past it.
    for (int p = 1; p <= t.PlayerCounts[slot] && p <= kMaxPlayers; ++p) {
      const int games = t.Players(slot, p).InjuryGames;
      if (games == 0) continue;
      lines.push_back(Trim(t.PlayerFirstNames(slot, p)) + " " + Trim(t.PlayerLastNames(slot, p)) + " (" + team + ")" +
                      (games == 1 ? std::string("1 game") : std::to_string(games) + " games"));
    }
  }
  return lines;
}

// ---- Starting and abandoning ----

void ActivateGame(ProgramState& state) {
  GameSwitches& w = state.switches;
  Situation& s = state.situation;
  GameFlow& f = state.flow;
  // Leaves before any switch or clock value is changed, so a client keeps the state it has.
  if (w.InternetClient) {
    RedrawGame(state, *state.display);
    return;
  }
  const bool instant = InstantComputerGame(state.setup, state.run);
  if (!ValidSlot(s.OffenseSlot) || !ValidSlot(s.DefenseSlot))
    w.NoDisplayMode = true;
  else if (BothComputer(s) && instant)
    w.NoDisplayMode = true;
  // With 900-second quarters and 300 seconds left in the second, this is 900 * 2 + 300 = 2100.
  // From the fourth quarter on only the running clock counts. The zoom test below reads the
  // result.
  s.GameSecondsLeft = s.Quarter < 4 ? QuarterSeconds(state.rules) * (4 - s.Quarter) + s.QuarterClock : s.QuarterClock;

  // A zoom applies only while its point still lies ahead. The coaches are changed before the
  // BothComputer test below, so a new schedule game takes the computer branch, which leaves
  // NoDisplayMode on.
  if (w.ZoomTarget != Zoom::None && s.GameSecondsLeft > ZoomSecondsLeft(w.ZoomTarget)) {
    s.CoachTypes[1] = s.CoachTypes[2] = CoachKind::Computer;
    f.GamePbpSpeed = 0;
    w.NoDisplayMode = true;
  }

  if (w.ResumingGame) {
    // Cleared so that a later activation does not resume again. Setting GameStarted then makes the
    // new-game blocks below pass over this game.
    w.ResumingGame = false;
    RedrawGame(state, *state.display);
    w.GameStarted = true;
    SetupPlayOptions(state, *state.display);
    SetPlaybox(state);
  }

  if (w.ScheduleGame && !w.GameStarted) {
    w.GameOver = w.GameDoneProcessed = w.ComputerOnlyGame = false;
    if (BothComputer(s)) {
      if (instant) {
        w.ComputerOnlyGame = w.NoDisplayMode = true;
        f.GamePbpSpeed = 0;
      }
      state.display->UpdateGameDisplay(state);
    } else {
      w.NoDisplayMode = w.ComputerOnlyGame = false;
      RedrawGame(state, *state.display);
      f.GamePbpSpeed = state.setup.PbpSpeed;
    }
  }

  // Set before SetPlaybox, so a game that runs to its end inside this call counts as in progress
  // from its first play.
  w.GameInProgress = true;
  if (!w.GameStarted) {
    ResetPlayFlags(state);
    SetPlaybox(state);
    w.GameStarted = true;
  }
}

void AbandonGame(Game& state) {
  GameSwitches& w = state.switches;
  ReleaseTeams(state.teamSlots);
  w.RefreshNews = true;
  w.ScheduleGame = false;
  w.InternetClient = false;
  // A linked host's mark is the link's, not the game's: while the caller stays linked the
  // next game goes to him through the call window, as after a game played to its end.
  w.GameInProgress = false;
  // With both numbers at 0, SendSubstitutedLineup finds no real slot to match.
  w.HostSlot = 0;
  w.ClientSlot = 0;
}

}  // namespace tolvane
