#pragma once
// The game window's play calling, without the window: which frame each phase shows, the
// choice number behind every call button and typed code, the keyed or doubled player
// step, the play clock's tick, timeouts, the punt and computer-call buttons, and how a
// game is started or abandoned from the window. Everything goes through the same
// dispatcher and next-step driver the computer coach uses.

#include <string>
#include <vector>

#include "core/data/arrays.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// ---- Frames and buttons ----

enum class CallFrame { None, Offense, SpecialOffense, OffPlayer, Defense, DefPlayer, SpecialTeams };

// The frame a phase shows. The special plays and the keyed or doubled player step are
// sub-steps opened from the offence and defence frames, never a phase's own frame.
CallFrame FrameOfPhase(PlayPhase phase);

inline constexpr int kOffenseButtons = 32;
inline constexpr int kQuickButtons = 5;
inline constexpr int kSpecialPlayButtons = 15;

// Offence button 1..32 ("11 Dive" .. "62 Bomb Fly"): the choice numbers 2..37 without those
// of the quick buttons (8, 15, 22, 30).
int OffenseButtonChoice(int button);
// Quick button 1..5: the computer picks a play of the group (1, 8, 15, 22, 30).
int QuickButtonChoice(int button);
// Special play 1..15 ("48 Corner Fade" .. "81 Take Safety"): 38..52.
int SpecialPlayChoice(int button);

// ---- Typed codes ----

enum class CodeKind {
  Incomplete,  // the first key of a pair: wait for the second
  Choice,      // a call: value is the choice number for PlayCalled
  Option,      // an option toggle: value is the option number for ApplyOptionKey
  Punt,
  FieldGoal,
  Platoon,     // value 1..7
  Blitzer,     // value 1..8
  Discard,
};
struct PlayCode {
  CodeKind kind = CodeKind::Discard;
  int value = 0;
  bool operator==(const PlayCode&) const = default;
};

// An offence code of two keys ("10", "21", "P3", "88"), or one key (Incomplete when it can
// start a code, else Discard).
PlayCode OffenseCode(const std::string& keys);
// A defence code: "1" .. "7" are whole calls; "0", "8", "9", "P" and "*" start a pair.
PlayCode DefenseCode(const std::string& keys);
// One digit in a special-teams or ball-carrier phase: the choice, 0 when it is not offered.
// A try without two-point conversions takes every digit as the kick.
int SpecialTeamsDigit(PlayPhase phase, int digit, bool twoPointRule);

// What the window does after a typed key went to the engine.
enum class KeyFollowUp { None, Waiting, PlatoonChanged, BlitzerChecked };

// One key towards a code in the current phase (the window has already taken the command
// letters and the keyed or doubled player step). `firstKey` holds a pending first key.
// Calls PlayCalled, ApplyOptionKey, the punt or the field-goal call as the code says. A
// refused or discarded code leaves nothing pending, so the next key starts a new code.
KeyFollowUp PlayCodeKey(ProgramState& state, std::string& firstKey, char key);
// Whether PlayCodeKey would only keep `key` as the first key of a code (calling nothing).
bool CodeKeyOnlyWaits(const Game& state, const std::string& firstKey, char key);

// ---- Buttons that do more than hand over a choice ----

// The punt button: before fourth down it asks first; then the punt box.
void PuntButton(ProgramState& state);
// "&CPU": the computer coach answers the offence's or the defence's call.
void ComputerCall(ProgramState& state);
// A timeout of the side calling now (the offence in its phase, the defence in its own);
// refused with a box when the side has none left, asked with Yes/No otherwise.
void CallTimeout(ProgramState& state);

// ---- Keyed or doubled player step ----

enum class KeyDoubleMode { Double1 = 1, Double2 = 2, Triple1 = 3 };
struct KeyDoubleStep {
  Arr<std::string, 1, 8> captions;
  bool button8Shown = false;
  std::string option1;
  bool option2Shown = false;
  bool option3Shown = false;
};
// The buttons and options for the current DefenseCall (Key, Run, Double, Pass).
KeyDoubleStep KeyDoubleOptions(const Game& state);

enum class KeyDoubleOutcome { Nothing, Refused, StaysOpen, Complete };
// Button k of the step with the option chosen; `doublesChosen` counts the picks of
// "Double 2". Refused: the user is told why through `messages`. Complete: the caller
// closes the step and runs PlayCalled.
KeyDoubleOutcome KeyDoubleAnswer(Game& state, Messages& messages, int k, KeyDoubleMode mode, int& doublesChosen);
// "< Back To Defense": the keyed and doubled players are cleared.
void ClearKeyDouble(Game& state);

// ---- Play clock ----

enum class ClockExpiry { None, DelayOfGame, BasicDefense };
// One second off a running play clock; at zero, the answer the phase needs. The caller has
// checked that the clock counts (a play box up, the label shown, no penalty window).
ClockExpiry PlayClockTick(Game& state);
// Answers for the side whose clock ran out: a delay of game or the basic defence.
void AnswerExpiredClock(ProgramState& state, ClockExpiry expiry);

// ---- Reports ----

// The opening test of the report commands: the game has not kicked off yet.
bool AtOpeningKickoff(const Game& state, const RulesState& rules);
// The clock test: a running play clock with 9 seconds or less refuses the command.
bool PlayClockTooShort(const Game& state);
// The injury report of both slots.
std::vector<std::string> GameInjuryReport(const Game& state);

// ---- Starting and abandoning ----

// The engine's part of the window's activation: a new game starts, a resumed game goes on,
// a zoom begins; a game between two computer coaches at the instant speed runs to its end
// inside this call.
void ActivateGame(ProgramState& state);
// The close box's "Yes": the game is dropped without any end-of-game processing.
void AbandonGame(Game& state);

}  // namespace tolvane
