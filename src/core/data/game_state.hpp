#pragma once
// The state of the game in progress: where the ball is, the calls of both sides, what
// the last play did, and the switches that say what kind of game is running.
// Yes/no switches are bools and closed sets (the calling phase, the offence's call, side and
// route, results) are enums; the defence's call words and the other result codes are the
// upper-case texts the game uses ("BASIC", "N", ...).

#include <string>

#include "core/data/arrays.hpp"
#include "core/data/clock_action.hpp"
#include "core/data/coach_kind.hpp"
#include "core/data/defense_looks.hpp"
#include "core/data/kick_results.hpp"
#include "core/data/league_records.hpp"
#include "core/data/game_kind.hpp"
#include "core/data/offense_words.hpp"
#include "core/data/penalty_call.hpp"
#include "core/data/play_phase.hpp"
#include "core/data/review.hpp"
#include "core/data/slots.hpp"

namespace tolvane {

inline constexpr int kScorePeriods = 7;  // four quarters and three overtime periods

// Where the wind blows from for a team: at its back ("+" on the scoreboard) or against it
// ("-").
enum class WindSide : unsigned char { Against, AtBack };

// Where the game stands.
struct Situation {
  PlayPhase PlayCallMode = PlayPhase::None;
  int PlayChoice = 0;
  int OffenseSlot = 1;
  int DefenseSlot = 2;
  int Down = 1;
  int YardsToGo = 10;
  int YardsToGoal = 70;
  int Quarter = 1;
  int QuarterClock = 900;
  int GameSecondsLeft = 3600;
  PerSlot<int> ScoreBySlot;
  // Points per slot and period; overtime periods from 5 on, later ones in the last column.
  Arr2<int, 1, kSlots, 1, kScorePeriods> ScoreByQuarter;
  int ScoreMargin = 0;
  PerSlot<int> TimeoutsLeft;
  PerSlot<int> ChallengesLeft;
  PerSlot<CoachKind> CoachTypes;
  int OffenseLineupNumber = 1;
  int DefenseLineupNumber = 1;
  int SpecialFormation = 0;
  Try TryState = Try::None;  // the try after a touchdown, from its choice to its result
  PerSlot<int> OvertimePossessions;
  bool LopsidedGame = false;
  // The current drive: plays, yards and seconds, 0 on every change of possession.
  int DrivePlays = 0;
  int DriveYards = 0;
  int DriveSeconds = 0;
  int DisplayYardLine = 0;  // the ball spot as the yard line shown (own or opponent's side)
  WindSide WindSign = WindSide::Against;  // for the offence; for the kicking team on kicks
  int PlayCount = 0;  // plays run in this game; the play being run is PlayCount + 1
};

// Both sides are coached by the computer: nobody at the window decides anything.
inline bool BothComputer(const Situation& s) {
  return s.CoachTypes[1] == CoachKind::Computer && s.CoachTypes[2] == CoachKind::Computer;
}

// The calls of both sides for the play about to run.
struct Calls {
  // Offence.
  OffenseCall PlayCall = OffenseCall::None;
  int PlayKind = 0;  // 0 none, 1 run, 2 pass, 3 punt, 4 field goal, 5 kickoff, 6 try
  Route PassRoute = Route::None;
  FieldSide RunSide = FieldSide::None;
  FieldSide StrongSide = FieldSide::None;
  int BallCarrier = 0;
  int Passer = 0;
  int LateralReceiver = 0;
  bool MotionOption = false;
  bool PlayFakeOption = false;
  bool RolloutOption = false;
  bool ShotgunOption = false;
  bool RunCounterOption = false;
  bool NoScrambleOption = false;
  bool HeadOutOfBoundsOption = false;
  bool StayInBoundsOption = false;
  bool MaxProtectOption = false;
  bool RunSafeOption = false;
  bool NoDumpOffOption = false;
  bool QbOptionPlay = false;
  Arr<int, 1, 2> RbWideFlags;
  Arr<int, 1, 2> RbWidePlayers;
  Arr<int, 1, 2> RbWideSlots;
  bool IllegalPlayCall = false;
  // n of the play's 1-in-n bad-snap chance; set before every snap (at least 10).
  int BadSnapOdds = 100;

  // Defence.
  DefensivePlay DefenseCall = DefensivePlay::None;
  Coverage CoverageType = Coverage::Zone;
  CoverDepth CoverageDepth = CoverDepth::Normal;
  Spread PassSpread = Spread::Normal;
  Shade LineShading = Shade::Normal;
  Aggression DefenseStyle = Aggression::Normal;
  Arr<int, 1, kMaxPlayers> BlitzingPlayers;
  int BlitzerCount = 0;
  int BestBlitzer = 0;
  int SecondBlitzer = 0;
  int KeyedPlayer = 0;  // 999 = no key
  Arr<int, 1, 2> DoubledReceivers;
  int TripleCoveredReceiver = 0;
  PerSlot<int> QBSpies;
  Arr<int, 1, kMaxPlayers> CoverageAssignments;  // per offensive player: the defender covering him
  PerSlot<Byte> SwapCornersFlags;
  bool DefenseJumpedOffside = false;

  // Special teams.
  ReturnCall ReturnTeamCall = ReturnCall::None;
  FieldGoalDefense FieldGoalDefenseCall = FieldGoalDefense::None;
  bool WatchOnsideCall = false;
  bool WatchFakeCall = false;

  // Per slot: the time the offence takes between plays (0 normal, 1 fast, 2 very fast,
  // 3 slow, 4 very slow), and the audible called against each defensive look (1 Nickel,
  // 2 Dime, 3 Quarter, 4 Run-1, 5 Run-2, 6 Blitz, 7 tight, 8 deep coverage; 0 no change).
};

// Whether the ball came loose on the play and who has it: Loose until the recovery is
// decided, then kept by the offence or lost to the defence.
enum class Fumble { None, Loose, Kept, Lost };

// How a pass play ended: caught, incomplete, intercepted, a sack, the passer's scramble or a
// throw to the outlet receiver; None on a run or a kick, and Nullified for an interception a
// penalty took away.
enum class Pass { None, Complete, Incomplete, Intercepted, Sack, Scramble, DumpOff, Nullified };

// The chains on a gain of exactly the yards to go: none brought out, short of the line, or
// a first down.
enum class Measurement { None, Short, Good };

// A replay review's finding: nothing reviewed, the ruling reversed (the challenge won) or the
// ruling confirmed (the challenge lost).
enum class Challenge { None, Won, Lost };

// What the last play did, and the details the narration, statistics and display read.
struct LastPlay {
  Pass PassOutcome = Pass::None;
  int PlayYards = 0;
  Fumble FumbleResult = Fumble::None;
  bool TouchdownFlag = false;
  bool SafetyFlag = false;
  Punt PuntResult = Punt::None;
  FieldGoal FieldGoalResult = FieldGoal::None;
  bool KickBlocked = false;
  PenaltyChoice PenaltyDecision = PenaltyChoice::Undecided;  // of the flag on this play
  Measurement MeasurementResult = Measurement::Short;
  bool ClockStops = false;
  bool OutOfBounds = false;
  bool FirstDownMade = false;
  bool FlagOnPlay = false;
  bool PlayStands = true;
  int Tackler = 0;
  int Interceptor = 0;
  int PassDefender = 0;
  int Sacker = 0;
  int HurryingRusher = 0;
  bool PossessionChanged = false;
  int InterceptionSpot = 0;
  int InterceptionReturnYards = 0;
  int FumbleReturnYards = 0;
  int PuntDistance = 0;
  int PuntReturnYards = 0;
  int KickoffDistance = 0;
  int PassBrokenUp = 0;
  bool InjuryOnPlay = false;

  // Penalties.
  FoulKind PenaltyKind = FoulKind::None;  // the kind of foul to call, set before CallPenalty
  int PenaltyYards = 0;           // positive for the offence (fouls of the defence)
  std::string PenaltyText;
  bool PenaltyLossOfDown = false;
  bool PenaltyAutoFirstDown = false;
  bool PenaltyAddedToPlay = false;
  bool PenaltyAutoAccept = false;
  bool PenaltyAutoDecline = false;
  bool PenaltyEnforced = false;
  bool KickPreSnapFoul = false;
  bool ReturnTeamFoul = false;
  int KickoffPenaltyShift = 0;
  int PenaltyFlagLine = 0;
  ForcedFoul NarrationPenalty = ForcedFoul::None;
  bool OffsettingFouls = false;  // both teams fouled; lives from the flag decision to the call
  int PenaltyDecidingSlot = 0;   // the team fouled against, which accepts or declines
  // The players who may be named for the foul, picked when the penalty is called (last names).
  std::string PenaltyLinemanName;
  std::string PenaltyBackName;
  std::string PenaltyDefLinemanName;
  std::string PenaltyLinebackerName;
  std::string PenaltyDefBackName;
  std::string PenaltyTacklerName;
  // Chances per 1000 of a flag after the play, and the era's share of them.
  int OffensePenaltyRate = 0;
  int PlayPenaltyRate = 0;
  int PenaltyEraAdjust = 0;
  int ReturnFoulSpot = 0;  // where the return team's foul took place, in yards of the return

  // Play details.
  Review ChallengeSituation = Review::None;
  bool BigHoleRun = false;
  int DuelBlocker = 0;
  int DuelDefender = 0;
  bool SafetyBlitzing = false;
  bool CornerBlitzing = false;
  int OffTargetThrow = 0;
  int HighThrow = 0;
  bool PhantomFumble = false;
  bool FumbleInPile = false;
  bool QuarterbackAudible = false;
  bool PitchFumbled = false;
  // A fumble on a ladder is the lateral man's once the play went further than this many
  // yards (11 to 14, drawn with the fumble).
  int LateralFumbleYards = 0;
  bool FumblePossessionChanged = false;
  ClockAction ClockChoice = ClockAction::None;
  bool PassTippedAtLine = false;
  bool AudibleCalled = false;
  std::string ReverseManName;
  std::string RunBlockerName;
  std::string BallCarrierName;
  bool SecondDoubleChosen = false;
  Arr<bool, 1, 2> TimeoutRequests;  // the slot wants a timeout after the play
  bool StartersRested = false;
  bool PassRushPressure = false;
  bool PasserHurried = false;
  bool PassThrownAway = false;
  bool DroppedPass = false;

  // Participants and yards the play formulas leave for the statistics.
  int AirYards = 0;           // yards in the air to the catch or interception point
  int FumbleRecoveredBy = 0;  // player index on the recovering side
  int DeflectingRusher = 0;   // the lineman who tipped the pass at the line
  std::string SackerName;
  std::string DeflectingRusherName;
  std::string PenaltyOffenderName;
  // The play as called and how far the ball flew, kept for the clock and the tallies.
  OffenseCall OriginalPlayCall = OffenseCall::None;
  Route OriginalPassRoute = Route::None;
  int OriginalBallCarrier = 0;
  std::string FlaggedPenaltyName;   // bare name of the penalty called last
  std::string TacklerName;  // right-trimmed last names of the defenders named on the play
  std::string AssistTacklerName;
  std::string InterceptorName;
  std::string PassDefenderName;
  std::string HurryingRusherName;
  int YardsAfterCatch = 0;
  // The kicks: the field goal's length, the punt returner's name, a punt that bounced back.
  std::string ReturnerName;
  bool PuntBouncedBack = false;
  // The kickoff: out of bounds, and who fielded it (returner place 1..3, or the line-up
  // number of the up man or onside recoverer), for the field display.
  bool KickoffOutOfBounds = false;
  int KickReturnerUsed = 0;

  // Working values the play formulas share with the rest of the play.
  int PassDepthLevel = 5;         // 2 screen, 3 short, 5 medium and others, 7 long, 8 bomb
  int BlitzUnits = 0;             // blitzers counted with diminishing weight
  double BaselineReceptions = 40; // era baseline of a receiver's season catches
  double PassMeanGain = 0;        // mean yards of a completion as last computed
  double CalcResult = 0;          // the average handed to the last yards formula
  OffenseCall SavedPlayCall = OffenseCall::None;
  int FormulaYards = 0;
  int LineupSlotIndex = 0;        // offensive place of a lateral or busted-play carrier
  int DumpOffReceiver = 0;        // the second receiver of a dump-off; 0 while none
  int CarrierLongGain = 0;        // the ball carrier's real-life long run, handed to the run formula
  bool SuppressTouchdown = false;
  int BustedPlayOdds = 0;         // one chance in this many of a busted play
  int FumbleRecoverySlot = 0;
  int AssistTackler = 0;
  int PursuerOne = 0;             // 999 on kicking plays
  int PursuerTwo = 0;
  int SecondRusher = 0;

  // Injuries, breathers and ejections of the play.
  int InjuredPlayer = 0;      // the player taken out on this play (0 none), removed at its end
  int InjuredPlayerSlot = 0;
  int InjuryLength = 0;       // games missed counting this one: 0 shaken up or resting, 1 this game
  int FatigueCheckDue = 0;    // 1: the injury routine looks for a tired player instead of a hurt one

  // Replay review of the play.
  int ChallengingSlot = 0;          // the side the ruling went against
  int ChallengeReversalChance = 0;  // percent chance that a review reverses the ruling
  Challenge ChallengeOutcome = Challenge::None;
  bool BoothReview = false;         // the booth reviews: no challenge or timeout at stake
  std::string ChallengeResultText;  // the review's finding as the challenge window tells it
  std::string ChallengeCaptionText;  // the network client: the host's replay-window text
};

// The point a zoom runs the game to, both sides played by the computer until then; none
// when no zoom runs.
enum class Zoom {
  None,
  EndFirstQuarter,
  TwoMinutesFirstHalf,
  EndFirstHalf,
  EndThirdQuarter,
  SixMinutesFourthQuarter,
  TwoMinutesFourthQuarter,
};

// Seconds of game time left when the zoom reaches its point (0 for none).
constexpr int ZoomSecondsLeft(Zoom zoom) {
  switch (zoom) {
    case Zoom::None: return 0;
    case Zoom::EndFirstQuarter: return 2700;
    case Zoom::TwoMinutesFirstHalf: return 1920;
    case Zoom::EndFirstHalf: return 1800;
    case Zoom::EndThirdQuarter: return 900;
    case Zoom::SixMinutesFourthQuarter: return 360;
    case Zoom::TwoMinutesFourthQuarter: return 120;
  }
  return 0;
}

// Which line-ups the roster screen shows: the offensive or defensive platoons, or the
// kicking and return jobs.
enum class PlatoonSide { Offense, Defense, Special };

// Why a window shared by several callers was opened: the roster screen from the team menu
// (Roster) or from the game window's line-up buttons (GameLineup); Game while a game is in
// progress, which the roster screen sets again when it closes over a game.
enum class WindowContext { None, Roster, GameLineup, Game };
constexpr bool IsGameContext(WindowContext c) { return c == WindowContext::GameLineup || c == WindowContext::Game; }

// What kind of game is running.
struct GameSwitches {
  bool GameInProgress = false;
  bool GameStarted = false;
  bool GameOver = false;
  bool GameDoneProcessed = false;
  bool NoDisplayMode = false;
  bool ComputerOnlyGame = false;
  Zoom ZoomTarget = Zoom::None;
  bool ScheduleGame = false;
  bool PlayoffGame = false;
  GameKind GameType = GameKind::Unset;
  bool InternetHost = false;
  bool InternetClient = false;
  bool InternetGameReady = false;  // the network client has set the game up (GAMEREADY)
  int HostSlot = 0;
  int ClientSlot = 0;
  bool RedrawLineups = false;
  bool HurryUpRequested = false;
  bool HurryUpActive = false;
  bool ClockWasStopped = false;
  bool BothOffensesComputer = false;
  bool BothDefensesComputer = false;
  bool SkipLineupFill = false;  // line-ups stay exactly as they are: empty places are not filled
  bool SavingHaltedGame = false;  // the autosave is writing: SaveTeam heals no injury
  bool ScenarioGame = false;
  int ScheduleGameIndex = 0;  // the schedule entry last added, chosen or being played
  // The entry number the box file's header keeps beside it and gives back on resume; no
  // routine reads it. 0 in a new game, at least 1 once the game is over.
  int ScheduleIndex = 0;
  int PlayoffGameNumber = 0;  // bracket game 1..15; 15 the championship
  bool ResumingGame = false;        // a halted game is being read back
  bool InternetGamePlayed = false;  // the game was played over the network
  bool RefreshNews = false;         // league results changed: the main menu rebuilds its panels
  bool AutoplayContinue = false;    // the autoplay window starts the next marked game on its next tick
  // The roster screen over the game (the game window's line-up buttons): open while shown,
  // the side and platoon it shows, and whether it refilled the line-ups when it closed.
  bool LineupEditOpen = false;
  WindowContext FormCallerMode = WindowContext::None;
  int RosterSlot = 1;  // the slot the roster screen shows
  PlatoonSide RosterSide = PlatoonSide::Offense;
  int RosterLineupShown = 1;
  bool LineupsEdited = false;
};

}  // namespace tolvane
