#pragma once
// What the decision windows of a play show and allow: the penalty window (signal, situation
// and enforcement lines, the automatic-decision notice, the pause, the choice its buttons
// record), the replay-challenge window (question or statement by situation, countdown and
// buttons), the clock-management window (its labels and which buttons are enabled) and
// the pace window (which side may be edited). The windows only display these and record
// the answer; the football is decided by the penalty, challenge and clock routines.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/flow_state.hpp"
#include "core/data/game_state.hpp"
#include "core/data/league_records.hpp"
#include "core/data/slots.hpp"

namespace tolvane {

struct ProgramState;
struct Game;

// --- Which machine answers ------------------------------------------------------------

// The slot this machine plays in a network game (0 outside one).
int OwnNetworkSlot(const GameSwitches& w);
// The slot the other machine plays (0 outside a network game).
int PeerNetworkSlot(const GameSwitches& w);
inline bool NetworkGame(const GameSwitches& w) { return w.InternetHost || w.InternetClient; }
// Whether the coach of `slot` answers on this machine: always outside network games.
bool AnswersHere(const GameSwitches& w, int slot);

// --- Penalty window ---------------------------------------------------------------------

// The referee's signal shown for a penalty; Keep leaves the picture of the last one.
enum class PenaltySignal {
  None,  // no signal fits: the window shows no picture rather than an earlier foul's
  PersonalFoul,
  FalseStart,
  Interference,
  Holding,
  IllegalShift,
  Tripping,
  Offside,
  IneligibleReceiver,
  Facemask,
  Delay,
  PasserOverLine,
  IntentionalGrounding,
  Unsportsmanlike,
  RoughingPasser,
  Decline,
};

// By the penalty's bare name, in any case; None for a name no signal fits.
PenaltySignal SignalForPenalty(std::string_view penaltyName);
// The wide unsportsmanlike picture starts at the window's left edge.
inline bool SignalAtLeftEdge(PenaltySignal s) { return s == PenaltySignal::Unsportsmanlike; }

// "Down: 3  To Go: 7  Ball On: 35  Play Gain: -2"
std::string PenaltySituationLine(const Situation& s, const LastPlay& p);
// " 15 yards " and its phrases: loss of down, added to play, automatic first down.
std::string PenaltyEnforcementLine(const LastPlay& p);
// The automatic-decision notice, or one blank.
std::string PenaltyNotice(const LastPlay& p);
// The details wait 1.75 s when the preference is set and a human coach is watching.
bool PenaltyPauses(const SettingsRecord& settings, const Situation& s);
inline constexpr int kPenaltyPauseMilliseconds = 1750;
// What Accept (or Decline) records: a forced decision overrides the button.
PenaltyChoice PenaltyButtonChoice(bool accept, const LastPlay& p);
// The window presses the button itself when the deciding coach is the computer (between
// two computer coaches always Accept, which records the prepared decision); false when a
// human answers.
bool PenaltyDecidedByComputer(const Situation& s, const LastPlay& p);

// --- Replay-challenge window ----------------------------------------------------------

inline constexpr int kChallengeSeconds = 10;
// The question to a human challenger, the statement of a computer's challenge (" Please
// wait.." added) or the booth's review; nothing for an unknown situation word.
std::optional<std::string> ChallengeCaption(const Game& state);
// The 10-second countdown runs for a human coach's own challenge on his own machine.
bool ChallengeCountdownRuns(const Game& state);
// Challenge! and Cancel are offered under the same conditions.
bool ChallengeButtonsEnabled(const Game& state);
// A booth review or a computer's challenge is reviewed without a coach's answer.
bool ChallengeReviewedWithoutAnswer(const Game& state);

// --- Clock-management and pace windows ------------------------------------------------

// "3rd  and 7", "Quarter:4", " 2:05", "Timeout:Boston(3 left)".
std::string ClockDownText(const Situation& s);
std::string ClockQuarterText(const Situation& s);
std::string ClockTimeText(int seconds);
std::string TimeoutCaption(const SlotState& t, const Situation& s, int slot);

struct ClockButtons {
  PerSlot<bool> timeout;  // team 1 and team 2
  bool hurryUp = false;
  bool spike = false;
  bool slowDown = false;
};
ClockButtons ClockManagementButtons(const Game& state);
// A timeout by the side with the ball under 30 seconds may first run the clock down.
bool RunDownOffered(const Situation& s, int slot);
// A timeout by `slot`, run down to 3 seconds or not.
ClockAction TimeoutAction(int slot, bool runDown);
// A spike on fourth down is refused.
inline bool SpikeRefused(const Situation& s) { return s.Down == 4; }

// The list texts of the pace window, pace 0..4.
inline const std::array<std::string, 5> kPaceTexts = {"Normal", "Fast", "Very fast - Hurry Up!", "Slow",
                                                      "Very  slow"};
// Which side's frame the pace window enables.
PerSlot<bool> PaceFramesEnabled(const Game& state);
// A list may change its side's pace only when that side was chosen on the game window.
inline bool PaceEditable(const GameFlow& f, int slot) { return f.PaceEditSlot == slot; }

}  // namespace tolvane
