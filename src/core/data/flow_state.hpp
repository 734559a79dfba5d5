#pragma once
// The rest of the game in progress that the play box, the clock, the quarters, the coin
// toss, the weather, the ticker and the autosave keep between plays. (Ball, calls and the
// last play's outcome live in core/data/game_state.hpp.)

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/arrays.hpp"
#include "core/data/league_records.hpp"
#include "core/data/slots.hpp"

namespace tolvane {

// Quarters that can carry a two-minute warning are 2 and 4..7.
inline constexpr int kWarningQuarters = 7;

// What the games of this run of the program add up to, for the statistics check: kept from
// game to game while the program runs.
struct RunTallies {
  // Pass depths: 1 screen, 2 short, 3 medium, 4 long, 5 bomb.
  Arr<int, 1, 5> CalledDepthPlays, CalledDepthYards, CalledDepthAttempts, CalledDepthCompletions,
      CalledDepthInterceptions;
  Arr<int, 1, 5> ThrownDepthPlays, ThrownDepthYards, ThrownDepthAttempts, ThrownDepthCompletions,
      ThrownDepthInterceptions;
  int ChallengeablePlayCount = 0;  // plays with a reviewable ruling
};

struct GameFlow {
  // Clock and periods.
  int HalfSecondsLeft = 999;
  int TwoMinuteClock = 120;
  bool TwoMinuteWarningDue = false;
  Arr<bool, 1, kWarningQuarters> TwoMinuteWarningsGiven;
  bool OvertimeBegun = false;
  bool PhaseChangeMark = false;
  PerSlot<int> StartingTimeouts;
  PerSlot<int> OffensePaces;         // 0 normal, 1 fast, 2 very fast, 3 slow, 4 very slow
  PerSlot<bool> ShowClockFlags;      // the team wants the clock-management window after each play
  PerSlot<CoachKind> SavedCoachTypes;  // the real coaches while a zoom plays both sides; Unset: none
  long GamePbpSpeed = 0;

  int PaceEditSlot = 0;                // the side whose pace the pace window may change; 0 none
  bool ClockReceivedByClient = false;  // network host: the other machine's clock window is up
  bool ClockTurnPassed = false;  // network game: the defence chose nothing, the offence decides

  // Coin toss and the halves.
  int CoinTossWinnerSlot = 0;
  int TossLoserSlot = 0;
  int TossChooserSlot = 0;
  int SecondHalfChooserSlot = 0;
  int OpeningKickerSlot = 0;
  int OpeningReceiverSlot = 0;
  int CoinTossShown = 0;
  int KickoffLine = 0;  // the league's kickoff line, shifted by a penalty

  // Play box.
  std::vector<std::string> PlayMenu;  // the numbered items of the current phase
  int FieldGoalDistance = 0;
  int KickerRange = 0;
  bool PlayClockOn = false;
  int PlayClockSeconds = 999;
  std::string PlayClockText;
  bool MyTurnToCall = true;  // false while a network game waits for the other machine
  std::string OffensePaceText, DefensePaceText;
  std::filesystem::path QuarterbackPhoto;  // empty when none is shown

  // Personnel of the offensive platoon, as last counted.
  int RunningBackCount = 0, TightEndCount = 0, WideReceiverCount = 0;
  int Tailback = 0, TailbackSlot = 0, LeadBlocker = 0, LeadBlockerSlot = 0;

  // Options, blitzers and man coverage.
  Arr<int, 1, 8> BlitzCandidates;
  Arr<int, 1, 8> BlitzCandidateChecks;
  Arr<std::string, 1, 8> BlitzBoxTexts;  // empty = box hidden
  int FirstBlitzSlot = 4;
  int BlitzStrength = 0;
  Arr2<int, 1, kSlots, 0, 11> QBSpyCandidates;  // (slot, list entry); entry 0 = none
  std::vector<std::string> QBSpyListTexts;
  int QBSpySelected = 0;
  Arr<std::string, 1, 2> SplitWideTexts;  // empty = box hidden
  std::vector<std::string> OptionListTexts;  // item k toggles option number k (10 = max protect)
  Arr<int, 1, 6> ReceiverCoverKeys;
  Arr<int, 1, 6> SortedIndexes;
  Arr<int, 1, 11> CoverCandidates;
  Arr<int, 1, 11> CoverCandidateKeys;
  std::vector<int> FreeDefenderSlots;
  int FreeDefenderCount = 0;
  std::string FreeDefenderLabel;
  Arr2<int, 1, kSlots, 1, 8> AudiblesByLook;  // (slot, look)

  // Play-analysis lines by play number.
  List1<Arr<std::string, 1, 4>> OffenseCallLinesByPlay;
  List1<Arr<std::string, 1, 6>> DefenseCallLinesByPlay;
  List1<int> PlayKindByPlay;

  // Once-per-game marks and hand-offs.
  int WeatherDrawn = 0;
  int BoxScoreSent = 0;
  int StatisticianSent = 0;
  bool InjuryReturnOption = false;
  std::string GameMessageText;

  // League environment of the game (neutral: adjustments 0, factors 1).
  double LeagueRunAdjustment = 0;
  double LeaguePassGainAdjustment = 0;
  double LeagueCompletionFactor = 1;
  double LeagueInterceptionFactor = 1;
  double LeagueSackFactor = 1;


  // Autosave.

  // Re-entry guards of the play box: a step asked for while a play is running is taken by
  // the loop that started the play, so a whole game runs without the stack growing.
  int EngineBusy = 0;
};

}  // namespace tolvane
