/*
 * Sets up and runs the host's half of a two-machine game: it checks the client's messages, feeds
 * them to the engine and sends back what the engine reports. Once installed, a HostGame is both
 * the state's reports and its decisions, so output and questions come through it. Calls and
 * line-ups wait in held_ while the engine is busy; dialog answers instead fill an optional field
 * that a decision method awaits inside WaitFor. PrepareHostGame comes before KickOffHostGame,
 * which sets the InternetGameReady switch that game messages require. Losing the link ends those
 * waits and gives the client's team to the computer coach.
 */
#include "core/gamescreen/head_to_head_host.hpp"

#include "core/data/offense_words.hpp"
#include "core/data/text.hpp"
#include "core/game/challenges.hpp"
#include "core/game/dispatcher.hpp"
#include "core/game/engine_routines.hpp"
#include "core/game/game_start.hpp"
#include "core/game/game_common.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/playbox.hpp"
#include "core/gamescreen/decision_windows.hpp"
#include "core/gamescreen/head_to_head_box.hpp"
#include "core/network/call_messages.hpp"
#include "core/network/host_messages.hpp"
#include "core/season/league_teams.hpp"

namespace tolvane {

namespace {

using K = MessageKind;

// After the host's own Kick at the toss, before the first play box.
constexpr double kHostKickPauseSeconds = 1.5;

// Tells the calls, which must fit the phase due and may be held while a play runs, from the
// answers to dialogs, which Handle passes on at once. A line-up is held as well, but Handle tests
// for it separately because it belongs to no phase.
bool IsCallKind(MessageKind k) {
  switch (k) {
    case K::Offense:
    case K::OffPlayer:
    case K::ExtraPointOffense:
    case K::ExtraPointOffPlayer:
    case K::Defense:
    case K::ExtraPointDefense:
    case K::Kickoff:
    case K::KickReturn:
    case K::Punt:
    case K::PuntReturn:
    case K::FieldGoal:
    case K::FieldGoalReturn:
    case K::ExtraPoint:
    case K::Timeout: return true;
    default: return false;
  }
}

// Linear search; an empty list gives false.
bool In(PlayPhase p, std::initializer_list<PlayPhase> phases) {
  for (PlayPhase q : phases)
    if (p == q) return true;
  return false;
}

// The plays an offence calls from scrimmage (and the calls the play-call check makes of
// them), the field goal among them; none of the plays the engine makes of a call.
bool ScrimmageCall(OffenseCall call) {
  // HandleOffense refuses whatever falls to the default, so a play word that parses but belongs to
  // a kick or to the engine cannot be stored as an offensive call.
  switch (call) {
    case OffenseCall::Dive:
    case OffenseCall::Trap:
    case OffenseCall::Draw:
    case OffenseCall::OffTackle:
    case OffenseCall::Sweep:
    case OffenseCall::Pitch:
    case OffenseCall::Stretch:
    case OffenseCall::Bootleg:
    case OffenseCall::EndAround:
    case OffenseCall::Reverse:
    case OffenseCall::OverTop:
    case OffenseCall::QbKneel:
    case OffenseCall::DelayDraw:
    case OffenseCall::DoubleReverse:
    case OffenseCall::DirectSnap:
    case OffenseCall::Screen:
    case OffenseCall::Short:
    case OffenseCall::Medium:
    case OffenseCall::Long:
    case OffenseCall::Bomb:
    case OffenseCall::HailMary:
    case OffenseCall::FleaFlicker:
    case OffenseCall::TrickPass:
    case OffenseCall::Shovel:
    case OffenseCall::HookAndLadder:
    case OffenseCall::RbPass:
    case OffenseCall::WrPass:
    case OffenseCall::DoublePass:
    case OffenseCall::TakeSafety:
    case OffenseCall::FieldGoal:
    case OffenseCall::FieldGoalTry: return true;
    default: return false;
  }
}

// The choice number of a kicking call's word in its phase's play box; 0 when the phase has
// no such choice.
int KickChoice(PlayPhase phase, const KickCallRecord& r) {
  // A word that does not parse leaves this empty, and an empty optional equals none of the listed
  // calls, so index then gives 0 and HandleKick refuses the message.
  const std::optional<OffenseCall> call = ParseOffenseCall(r.PlayCall);
  // Choices count from 1 in the order listed, so the order of each list must stay that of the play
  // box. KickSquib in the kickoff list, for example, is third and gives 3.
  auto index = [&](std::initializer_list<OffenseCall> calls) {
    int n = 1;
    for (OffenseCall c : calls) {
      if (call == c) return n;
      ++n;
    }
    return 0;
  };
  switch (phase) {
    case PlayPhase::Kickoff:
      return index({OffenseCall::KickDeep, OffenseCall::KickAngle, OffenseCall::KickSquib, OffenseCall::KickOnside});
    // The return phases never give 0: without a recognised special answer they fall back on a
    // numbered choice, so a return call is not refused for its wording.
    case PlayPhase::KickReturn: return r.WatchOnsideCall == "Y" ? 2 : 1;
    case PlayPhase::Punt:
      return index({OffenseCall::PuntDeep, OffenseCall::PuntSideline, OffenseCall::FakeRun, OffenseCall::FakePass});
    case PlayPhase::PuntReturn: {
      // The fake watch is tested first and wins over whatever ReturnTeamCall says. After that a
      // missing or unreadable answer counts as an ordinary return, choice 1.
      if (r.WatchFakeCall == "Y") return 5;
      const std::optional<ReturnCall> answer = ParseReturnCall(r.ReturnTeamCall);
      if (answer == ReturnCall::Return || !answer) return 1;
      if (answer == ReturnCall::Block) return 2;
      if (answer == ReturnCall::LetRoll) return 3;
      if (answer == ReturnCall::FairCatch) return 4;
      return 5;
    }
    case PlayPhase::FieldGoal:
      return index({OffenseCall::FieldGoal, OffenseCall::FakeRunHolder, OffenseCall::FakeRunKicker,
                    OffenseCall::FakePassHolder});
    case PlayPhase::FieldGoalReturn:
      return ParseFieldGoalDefense(r.ReturnTeamCall) == FieldGoalDefense::WatchFakes ? 2 : 1;
    case PlayPhase::ExtraPoint: return 1;
    default: return 0;
  }
}

// The default stands for ExtraPoint, so this may be asked only about the kicking kinds; another
// kind would be taken for an extra point without notice.
PlayPhase PhaseOfKick(MessageKind k) {
  switch (k) {
    case K::Kickoff: return PlayPhase::Kickoff;
    case K::KickReturn: return PlayPhase::KickReturn;
    case K::Punt: return PlayPhase::Punt;
    case K::PuntReturn: return PlayPhase::PuntReturn;
    case K::FieldGoal: return PlayPhase::FieldGoal;
    case K::FieldGoalReturn: return PlayPhase::FieldGoalReturn;
    default: return PlayPhase::ExtraPoint;
  }
}

std::string KindName(MessageKind k) { return std::string(KindInfo(k).name); }

}  // namespace

// Returns an empty string when the game is ready, otherwise the text to show. The checks run
// before NewGame, so a refused request leaves the present state as it was.
std::string PrepareHostGame(ProgramState& state, const HostGameRequest& request) {
  if (!TeamIsOccupied(state, request.Visitor) || !TeamIsOccupied(state, request.Home))
    return "You must select two teams for a game!";
  if (request.Visitor == request.Home) return "Visiting and Home teams must be different!";
  if (request.ClientSlot != 1 && request.ClientSlot != 2) return "The opponent coaches the visitor (1) or the home team (2).";
  if (state.switches.GameInProgress) return "A game is in progress.";
  state.NewGame();
  GameSwitches& w = state.switches;
  SlotState& t = state.teamSlots;
  state.run.Instant = false;
  if (!request.LeagueGame) state.run.Ticker = false;
  // Routines already provided are kept; the engine's own are made only when there are none.
  if (state.GameRoutines() == nullptr) state.run.OwnRoutines = std::make_shared<EngineRoutines>();
  w.GameInProgress = true;
  w.GameType = request.LeagueGame ? GameKind::League : GameKind::Exhibition;
  // Both teams start with computer coaches and only the client's slot becomes Human.
  // KickOffHostGame and LinkLost rely on this split.
  state.situation.CoachTypes.fill(CoachKind::Computer);
  state.situation.CoachTypes[request.ClientSlot] = CoachKind::Human;
  t.SlotTeamNumbers[1] = request.Visitor;
  t.SlotTeamNumbers[2] = request.Home;
  try {
    LoadGameTeams(state, state);
  } catch (const std::exception& e) {
    // The flag is cleared so that another attempt passes the check for a game in progress. The
    // reset made by NewGame is not undone.
    w.GameInProgress = false;
    return e.what();
  }
  InitAutoplayGame(state);
  w.InternetHost = true;
  w.InternetClient = false;
  w.ClientSlot = request.ClientSlot;
  // The two slots are always 1 and 2, so a client in slot 1 puts the host in slot 2 and the other
  // way round.
  w.HostSlot = request.ClientSlot == 1 ? 2 : 1;
  // Until KickOffHostGame sets this, Handle refuses calls, line-ups and dialog answers and lets
  // through only the session's own messages.
  w.InternetGameReady = false;
  return "";
}

// A tossWinner of 1 or 2 is taken as given; any other value means the winner is drawn here.
void KickOffHostGame(ProgramState& state, int tossWinner, bool hostTossWindow) {
  state.switches.InternetGameReady = true;
  // The draw is made even when the winner is given, so the random numbers that follow do not
  // depend on which way the toss was settled.
  const int drawn = static_cast<int>(state.RandomNumber(2));
  SettleCoinToss(state, tossWinner == 1 || tossWinner == 2 ? tossWinner : drawn);
  // The toss window asks the coach of the winning team: for this one decision the host's
  // computer coach stands where its user would.
  PerSlot<CoachKind>& coaches = state.situation.CoachTypes;
  // The Human mark is lent only when a toss window is wanted, the host won the toss and its coach
  // is the computer. It is taken back straight after AnnounceCoinToss, before the first play box
  // is set.
  const int host = state.switches.HostSlot;
  const bool window = hostTossWindow && (host == 1 || host == 2) && state.flow.CoinTossWinnerSlot == host &&
                      coaches[host] == CoachKind::Computer;
  if (window) coaches[host] = CoachKind::Human;
  AnnounceCoinToss(state);
  if (window) coaches[host] = CoachKind::Computer;
  SetPlaybox(state);
}

HostGame::HostGame(ProgramState& state, HostGameOutput& output, GameDecisions& own, PlayReports* live)
    : state_(state), output_(output), own_(own), live_(live) {
  NoteClientSlot();
}

// The client's team is remembered while the link stands: once the link ends, the
// program's switches no longer name it (they may be cleared before the loss reaches the
// game), and the host's computer must still take that team over.
void HostGame::NoteClientSlot() {
  // Only a valid slot overwrites the remembered one, so a switch cleared to 0 leaves the last
  // known client slot in place for LinkLost.
  const int slot = state_.switches.ClientSlot;
  if (slot == 1 || slot == 2) clientSlot_ = slot;
}

// Puts back the reports and decisions that Install found, so that the state is not left pointing
// at a destroyed object.
HostGame::~HostGame() {
  if (installed_) {
    state_.playReports = previousReports_;
    state_.decisions = previousDecisions_;
  }
}

void HostGame::Install() {
  NoteClientSlot();
  // A second Install must not save again: it would record this object as its own predecessor, and
  // the destructor would then restore a pointer to itself.
  if (installed_) return;
  previousReports_ = state_.playReports;
  previousDecisions_ = state_.decisions;
  state_.playReports = this;
  state_.decisions = this;
  installed_ = true;
}

// Once the link is lost, messages are dropped here, so the plays and decisions can go on sending
// without testing connected_ themselves.
void HostGame::Send(std::span<const Byte> message) {
  if (connected_) output_.Send(message);
}

void HostGame::Refuse(const std::string& text) {
  // A refused message changes nothing and is answered with nothing: an answer (a new play
  // box) would invite another call for a situation already answered, and the two machines
  // would part ways.
  ++refusals_;
  output_.Refused("Ignored the opponent's " + text + ".");
}

// ---- the client's messages ----------------------------------------------------------

void HostGame::Handle(const Frame& frame) {
  // Messages can arrive while an earlier one is still being handled, because a play started by a
  // call may stop in WaitFor for a dialog answer. depth_ counts these nested entries, and only the
  // outermost one goes on to the held calls.
  if (!connected_) return;
  NoteClientSlot();
  ++depth_;
  const MessageKind k = frame.kind;
  if (k == K::Chat || k == K::HereIsMyName || k == K::GameReady) {
    // The session's own: the chat window, and the link's set-up.
  } else if (!state_.switches.InternetGameReady || !state_.switches.InternetHost) {
    Refuse(KindName(k) + " before the game was set up");
  } else if (k == K::ClientCoinDefer) {
    // Deferring the toss has no answer here: the toss waits for Receive or Kick.
  } else if (IsCallKind(k) || k == K::Lineup) {
    if (state_.flow.EngineBusy > 0) {
      // A play is running: the call waits for its end.
      if (held_.size() < 64)
        held_.push_back(frame);
      else
        Refuse(KindName(k) + " while a play was running");
    } else if (k == K::Lineup) {
      HandleLineup(frame);
    } else {
      HandleCall(frame);
    }
  } else {
    // Dialog answers are not held while the engine is busy: the running play may be waiting for
    // this very answer, and holding it would keep the play from ever ending.
    HandleDialog(frame);
  }
  --depth_;
  // Calls that arrived during the play are taken up only here, after the call that started it has
  // been handled completely.
  if (depth_ == 0) HandleHeld();
}

void HostGame::HandleHeld() {
  // The conditions are tested again for each message, since handling one may start a play or lose
  // the link, and LinkLost empties the queue.
  while (connected_ && !held_.empty() && state_.flow.EngineBusy == 0 && depth_ == 0) {
    // The frame is taken out of the queue before it is handled, because handling it can let new
    // messages in that add to held_ or clear it.
    const Frame frame = std::move(held_.front());
    held_.pop_front();
    // Raising depth_ keeps a nested Handle from starting a second pass over the queue, so the held
    // messages keep their order.
    ++depth_;
    if (frame.kind == K::Lineup)
      HandleLineup(frame);
    else
      HandleCall(frame);
    --depth_;
  }
}

// A call must pass two tests before its content is read: its kind must fit the phase now due, and
// the team that owns that phase must be the client's. A call held during a play is tested against
// the phase after the play, so one that is out of date is refused.
void HostGame::HandleCall(const Frame& frame) {
  const GameSwitches& w = state_.switches;
  const Situation& s = state_.situation;
  const MessageKind k = frame.kind;
  const PlayPhase phase = s.PlayCallMode;
  if (w.GameOver) {
    Refuse(KindName(k) + " after the final whistle");
    return;
  }
  bool fits = false;
  int owner = 0;
  switch (k) {
    case K::Offense:
    case K::OffPlayer:
      fits = In(phase, {PlayPhase::Offense, PlayPhase::OffensePlayer});
      owner = s.OffenseSlot;
      break;
    case K::ExtraPointOffense:
    case K::ExtraPointOffPlayer:
      // A two-point play may be called straight from the extra point box as well as from the later
      // phases of the try, but only when the rules have the two-point try.
      fits = In(phase, {PlayPhase::ExtraPoint, PlayPhase::ExtraPointOffense, PlayPhase::ExtraPointOffensePlayer}) &&
             state_.rules.TwoPointRule;
      owner = s.OffenseSlot;
      break;
    case K::Defense:
      fits = phase == PlayPhase::Defense;
      owner = s.DefenseSlot;
      break;
    case K::ExtraPointDefense:
      fits = phase == PlayPhase::ExtraPointDefense;
      owner = s.DefenseSlot;
      break;
    case K::Punt:
      // A punt may answer the ordinary offence box directly, without the Punt phase having been
      // set; HandleKick sets it afterwards. College overtime has no punt.
      fits = In(phase, {PlayPhase::Offense, PlayPhase::Punt}) && !IsCollegeOvertime(state_, state_.rules);
      owner = s.OffenseSlot;
      break;
    case K::FieldGoal:
      // As with the punt, the offence may send its field goal while the ordinary box is still up.
      fits = In(phase, {PlayPhase::Offense, PlayPhase::FieldGoal});
      owner = s.OffenseSlot;
      break;
    case K::KickReturn:
    case K::ExtraPoint:
      // The receiving team is already the offence during a kickoff, so KickReturn belongs to the
      // offence slot and Kickoff, below, to the defence slot.
      fits = phase == PhaseOfKick(k);
      owner = s.OffenseSlot;
      break;
    case K::Kickoff:
    case K::PuntReturn:
    case K::FieldGoalReturn:
      fits = phase == PhaseOfKick(k);
      owner = s.DefenseSlot;
      break;
    case K::Timeout:
      fits = In(phase, {PlayPhase::Offense, PlayPhase::OffensePlayer, PlayPhase::Defense});
      // Either side may ask for time, so the owner is simply the client and the ownership test
      // below passes; the phase alone decides.
      owner = w.ClientSlot;
      break;
    default: break;
  }
  if (!fits) {
    Refuse(KindName(k) + ": it is not the call due (" + std::string(PlayPhaseWord(phase)) + ")");
    return;
  }
  if (owner != w.ClientSlot) {
    Refuse(KindName(k) + ": the host's team makes that call");
    return;
  }
  if (k == K::Timeout)
    HandleTimeout();
  else if (k == K::Defense || k == K::ExtraPointDefense)
    HandleDefense(frame);
  else if (k == K::Offense || k == K::OffPlayer || k == K::ExtraPointOffense || k == K::ExtraPointOffPlayer)
    HandleOffense(frame);
  else
    HandleKick(frame);
}

void HostGame::HandleOffense(const Frame& frame) {
  Situation& s = state_.situation;
  Calls& c = state_.calls;
  const int client = state_.switches.ClientSlot;
  std::string error;
  // The record is read and checked in full before anything is stored, so a refused call leaves the
  // previous call standing.
  const std::optional<OffenseCallRecord> r = ReadOffenseCall(frame.bytes, BoundsOf(state_), client, error);
  if (!r) {
    Refuse(KindName(frame.kind) + ": " + error);
    return;
  }
  const std::optional<OffenseCall> call = ParseOffenseCall(r->PlayCall);
  if (!call || !ScrimmageCall(*call)) {
    Refuse(KindName(frame.kind) + ": \"" + r->PlayCall + "\" is no play the offence can run");
    return;
  }
  // The phase is kept from before the call, because the try branch below must know whether the
  // client came straight from the extra point box.
  const PlayPhase before = s.PlayCallMode;
  StoreOffenseCall(state_, *r);
  if (Shown(state_)) {
    state_.display->DrawOffenseFormation(state_);
    UpdateGameDisplay(state_, *state_.display);
  }
  const bool tryKind = frame.kind == K::ExtraPointOffense || frame.kind == K::ExtraPointOffPlayer;
  if (!tryKind) {
    if (c.PlayCall == OffenseCall::FieldGoal || c.PlayCall == OffenseCall::FieldGoalTry) {
      // Both field goal words become FieldGoal, and the next call due is the field goal return
      // instead of the ordinary defence.
      c.PlayCall = OffenseCall::FieldGoal;
      s.PlayCallMode = PlayPhase::FieldGoalReturn;
    } else {
      s.TryState = Try::None;
      s.PlayCallMode = PlayPhase::Defense;
    }
  } else {
    // Coming straight from the extra point box, the ball has not been placed for a play from
    // scrimmage, so it is put on the 2 with first down and 2 to go. In the later phases of the
    // try, spot and down are left alone.
    if (before == PlayPhase::ExtraPoint) {
      s.YardsToGoal = 2;
      s.YardsToGo = 2;
      s.Down = 1;
    }
    s.TryState = Try::TwoPoint;
    s.PlayCallMode = PlayPhase::ExtraPointDefense;
  }
  SetPlaybox(state_);
}

void HostGame::HandleDefense(const Frame& frame) {
  Situation& s = state_.situation;
  Calls& c = state_.calls;
  std::string error;
  const std::optional<DefenseCallRecord> r =
      ReadDefenseCall(frame.bytes, BoundsOf(state_), state_.switches.ClientSlot, error);
  if (!r) {
    Refuse(KindName(frame.kind) + ": " + error);
    return;
  }
  StoreDefenseCall(state_, *r);
  if (Shown(state_)) state_.display->DrawDefenseFormation(state_);
  // When the offence's call is a delay, the defence's own call is replaced by Delay, whatever the
  // client sent.
  if (c.PlayCall == OffenseCall::Delay) c.DefenseCall = DefensivePlay::Delay;
  if (frame.kind == K::Defense) {
    s.TryState = Try::None;
    // With no defensive call stored, no play is run; the phase stays as it is and the play box is
    // set again below.
    if (c.DefenseCall != DefensivePlay::None) {
      // The play runs to its end inside this call. Penalty, challenge and clock questions may come
      // up meanwhile and wait for the client through nested calls of Handle.
      RunRoutine(state_, [&](PlayRoutines& routines) { routines.RunPlay(state_); });
      ResetPlayFlags(state_);
    }
  } else {
    s.TryState = Try::TwoPoint;
    if (c.DefenseCall != DefensivePlay::None) {
      RunRoutine(state_, [&](PlayRoutines& routines) { routines.RunExtraPointTry(state_); });
      ResetPlayFlags(state_);
      // After a try in college overtime no kickoff follows: the next series starts at the 25,
      // first and 10. Otherwise the phase moves on to the kickoff.
      if (IsCollegeOvertime(state_, state_.rules)) {
        s.PlayCallMode = PlayPhase::Offense;
        s.Down = 1;
        s.YardsToGo = 10;
        s.YardsToGoal = 25;
      } else {
        s.PlayCallMode = PlayPhase::Kickoff;
      }
    }
  }
  SetPlaybox(state_);
}

void HostGame::HandleKick(const Frame& frame) {
  Situation& s = state_.situation;
  SlotState& t = state_.teamSlots;
  const int client = state_.switches.ClientSlot;
  std::string error;
  const std::optional<KickCallRecord> r = ReadKickCall(frame.bytes, BoundsOf(state_), error);
  if (!r) {
    Refuse(KindName(frame.kind) + ": " + error);
    return;
  }
  const PlayPhase phase = PhaseOfKick(frame.kind);
  // The choice is worked out before any kicker or returner is changed, so a call with an unknown
  // kick is refused without a trace.
  const int choice = KickChoice(phase, *r);
  if (choice == 0) {
    Refuse(KindName(frame.kind) + ": no such kick");
    return;
  }
  // The kicking and return jobs the call names are taken for the client's own team only.
  for (int k = 1; k <= 3; ++k)
    if (r->KickReturners(client, k) != 0) t.KickReturners(k, client) = r->KickReturners(client, k);
  // A 0 means that the call names nobody for the job, and the man already in it stays. The same
  // holds for each job here.
  if (r->PuntReturners[client] != 0) t.PuntReturners[client] = r->PuntReturners[client];
  if (r->FieldGoalKickers[client] != 0) t.FieldGoalKickers[client] = r->FieldGoalKickers[client];
  if (r->Punters[client] != 0) t.Punters[client] = r->Punters[client];
  if (r->KickoffKickers[client] != 0) t.KickoffKickers[client] = r->KickoffKickers[client];
  // The kick goes through the play-call door as the host's own answer would.
  s.PlayCallMode = phase;
  // PlayCalled finds the phase and the choice number as if they had come from the box on this
  // machine: a sideline punt arrives as phase Punt with choice 2.
  s.PlayChoice = choice;
  PlayCalled(state_);
}

void HostGame::HandleTimeout() {
  Situation& s = state_.situation;
  GameSwitches& w = state_.switches;
  // The count stops at zero and never goes negative.
  if (s.TimeoutsLeft[w.ClientSlot] > 0) --s.TimeoutsLeft[w.ClientSlot];
  w.HurryUpRequested = false;
  w.HurryUpActive = false;
  UpdateGameDisplay(state_, *state_.display, true);
  // The phase goes back to the offence even if the defence's call was due, so after a timeout the
  // offence calls its play again.
  s.PlayCallMode = PlayPhase::Offense;
  SetPlaybox(state_);
}

void HostGame::HandleLineup(const Frame& frame) {
  std::string error;
  const int client = state_.switches.ClientSlot;
  const std::optional<LineupRecord> r = ReadLineup(frame.bytes, BoundsOf(state_), client, error);
  if (!r) {
    Refuse("LINEUP: " + error);
    return;
  }
  // The line-up is applied to the client's slot only, whatever phase is due; the phase and the
  // play box do not change.
  ApplyOpponentLineup(state_, *r, client);
  if (Shown(state_)) {
    state_.display->DrawOffenseFormation(state_);
    state_.display->DrawDefenseFormation(state_);
    UpdateGameDisplay(state_, *state_.display);
  }
}

// Records an answer and returns; the decision method waiting in WaitFor sees the field filled and
// acts on it. Each answer needs an open question of the client's team, and the first one counts: a
// second is refused while the first is still there.
void HostGame::HandleDialog(const Frame& frame) {
  const GameSwitches& w = state_.switches;
  const LastPlay& p = state_.lastPlay;
  const MessageKind k = frame.kind;
  switch (k) {
    case K::ClientCoinReceive:
    case K::ClientCoinKick:
      // An optional tests true when it holds a value, so a choice to kick, stored as false, still
      // counts as an answer already given.
      if (!coinWaiting_ || w.GameStarted || coinReceive_) {
        Refuse(KindName(k) + ": no coin toss waits for it");
        return;
      }
      coinReceive_ = k == K::ClientCoinReceive;
      return;
    case K::Penalty: {
      const std::optional<bool> accept = ReadPenaltyDecision(frame.bytes);
      // This asks whether the message could be read, not whether the penalty is accepted: a
      // decline is a readable false and passes.
      if (!accept || !PeerMayDecidePenalty(w, waiting_, p.PenaltyDecidingSlot) || penaltyAccept_) {
        Refuse("PENALTY: no penalty of its team waits for it");
        return;
      }
      penaltyAccept_ = accept;
      return;
    }
    case K::ChallengeYes:
    case K::ChallengeCancel:
      if (!PeerMayAnswerChallenge(w, waiting_, p.ChallengingSlot, p.BoothReview) || challengeThrown_) {
        Refuse(KindName(k) + ": no challenge of its team waits for it");
        return;
      }
      challengeThrown_ = k == K::ChallengeYes;
      return;
    case K::ClockChoice:
    case K::ClockEnabled: {
      // CLOCKENABLED from the client means it chose nothing, and is treated as the choice N, so
      // both kinds go through the same checks.
      const std::string code = k == K::ClockEnabled ? std::string("N") : std::string(1, ClockChoiceOf(frame.bytes));
      if (waiting_ != WaitingWindow::Clock || clockTurn_ != ClockTurn::Client || clockCode_ ||
          !AllowedPeerClockAction(w, waiting_, code, state_.situation)) {
        Refuse(KindName(k) + ": no clock choice of its team waits for it");
        return;
      }
      clockCode_ = code;
      return;
    }
    case K::ClientClockUp:
      // This notice matters only when the client has the offence: the host's defence then decides
      // first and waits in ClockManagement until the client's window is up.
      if (waiting_ != WaitingWindow::Clock || state_.situation.OffenseSlot != w.ClientSlot) {
        Refuse("CLIENTclockup: no clock window is open");
        return;
      }
      state_.flow.ClockReceivedByClient = true;
      return;
    default: Refuse(KindName(k) + ": the host does not take it"); return;
  }
}

void HostGame::LinkLost() {
  // A loss reported twice has no further effect. Clearing connected_ also makes the condition of a
  // wait in progress true, so a decision method stuck on the client's answer comes back.
  if (!connected_) return;
  connected_ = false;
  held_.clear();
  GameSwitches& w = state_.switches;
  // The host plays on as a local game: its computer coaches the client's team.
  NoteClientSlot();
  // The remembered slot is used because the ClientSlot switch may already be cleared by now.
  if (clientSlot_ == 1 || clientSlot_ == 2) state_.situation.CoachTypes[clientSlot_] = CoachKind::Computer;
  w.InternetHost = false;
  // With no play running, the play box is set again so that the game goes on under the new coach.
  // During a play this is left out, as the phase is not settled yet.
  if (state_.flow.EngineBusy == 0 && w.GameInProgress && !w.GameOver) SetPlaybox(state_);
}

// ---- what the plays send ------------------------------------------------------------

void HostGame::SendLiveUpdates(const Game& game) {
  if (live_ != nullptr) live_->SendLiveUpdates(game);
}

// A kicking play books its statistics and closes its scoring line after its narration,
// and no UPDATE of its own follows it: the next message the client is sent is preceded by
// one, so that the kick's points and the try's result reach the client.
void HostGame::SendUpdateDue() {
  // The flag is cleared before sending, so one kick brings at most one late update.
  if (!updateDue_) return;
  updateDue_ = false;
  Send(StatsUpdateMessageOf(state_, state_.rules.LeagueRules.ReplayChallenges, state_.rules.TwoPointRule));
}

void HostGame::SendPlayByPlay(const Game& game) {
  // An update still owed by an earlier kick goes out before this play's own text, which keeps the
  // client's totals in step with what it is shown.
  SendUpdateDue();
  Send(PlayByPlayMessage(state_));
  if (game.calls.PlayKind >= 3) updateDue_ = true;
}

void HostGame::SendSpecialUpdate(const Game& game) {
  SendUpdateDue();
  Send(SpecialUpdateMessageOf(game));
}

void HostGame::SendStatsUpdate(const Game& game) {
  // This message carries the totals itself, so an update still owed is no longer needed.
  updateDue_ = false;
  Send(StatsUpdateMessageOf(game, state_.rules.LeagueRules.ReplayChallenges, state_.rules.TwoPointRule));
}

void HostGame::SendGameDone(const Game& game) {
  // The plays' own updates leave out a few lines (a kick's, a sack's, a recovery's) and the
  // last score when a kick ended the game: before the game-over notice the client is given
  // the final totals and every line of the game, so that its box score is the host's.
  updateDue_ = false;
  // The injury list is made again from the statistics lines, as the client makes it.
  state_.stats.InjuryList = HeadToHeadInjuryList(game);
  Send(StatsUpdateMessageOf(game, state_.rules.LeagueRules.ReplayChallenges, state_.rules.TwoPointRule));
  const StatLineRecord none{};
  SpecialUpdateMessage batch;
  int filled = 0;
  // Sends the batch when it holds anything, then empties it, so that lines of a full batch are not
  // repeated in a shorter one after it.
  auto flush = [&] {
    if (filled == 0) return;
    batch.Kind = "UPDATESPECIAL";
    Send(EncodeRecord(batch));
    batch = SpecialUpdateMessage{};
    filled = 0;
  };
  for (int slot = 1; slot <= 2; ++slot)
    for (int p = 1; p <= kMaxPlayers; ++p) {
      const StatLineRecord& line = game.teamSlots.PlayerStats(StatKind::Game, slot, p);
      // Players whose line is still blank are skipped, which keeps the number of messages down.
      if (line == none) continue;
      StatLineImage image;
      EncodeRecord(line, std::span<Byte>(image.items.data(), image.items.size()));
      const Byte player = static_cast<Byte>(p);
      const Byte team = static_cast<Byte>(slot);
      // The five named places serve here as plain carriers: the first line goes in the tackler's
      // place whether or not the man made a tackle. Twelve lines, for example, travel as batches
      // of 5, 5 and 2, the last sent by the flush after the loops.
      switch (filled) {
        case 0: batch.TacklerIndex = player, batch.TacklerSlot = team, batch.TacklerLine = image; break;
        case 1: batch.KickerIndex = player, batch.KickerSlot = team, batch.KickerLine = image; break;
        case 2: batch.PunterIndex = player, batch.PunterSlot = team, batch.PunterLine = image; break;
        case 3: batch.ReturnerIndex = player, batch.ReturnerSlot = team, batch.ReturnerLine = image; break;
        default: batch.RecovererIndex = player, batch.RecovererSlot = team, batch.RecovererLine = image; break;
      }
      if (++filled == 5) flush();
    }
  flush();
  // This comes last, after the totals and the lines, so that they arrive before the client is told
  // the game is over.
  Send(MakeMessage(K::GameDone));
}

void HostGame::SendLineup(const Game& game) {
  const int host = game.switches.HostSlot;
  if (host == 1 || host == 2) Send(LineupMessage(game, host));
}

void HostGame::SendSlotLineup(const Game& game, int slot) {
  // Only the host's own line-up is sent; a change in the client's slot is not echoed back to it.
  if (slot == game.switches.HostSlot) Send(LineupMessage(game, slot));
}

void HostGame::SendPlaybox(const Game& game) {
  if (game.switches.GameOver) return;
  // The order matters: the owed update, then the scoreboard, then the box, so the client has the
  // current score before it is asked for a call.
  SendUpdateDue();
  Send(ScoreboardMessage(game));
  Send(PlayboxMessage(state_));
}

void HostGame::SendScoreboard(const Game& game) {
  if (!game.switches.GameOver) Send(ScoreboardMessage(game));
}

// ---- the decisions --------------------------------------------------------------------

void HostGame::CoinToss(Game& game) {
  GameFlow& f = game.flow;
  const std::string caption = TrimRight(game.teamSlots.SlotTeams[1].City) + " @ " +
                              TrimRight(game.teamSlots.SlotTeams[2].City);
  Send(CoinTossFormMessage(game, caption));
  const int chooser = f.TossChooserSlot;
  if (connected_ && chooser == game.switches.ClientSlot) {
    // HandleDialog takes a toss answer only while this is set, so it goes up before the wait and
    // down right after it.
    coinWaiting_ = true;
    coinReceive_.reset();
    output_.WaitFor([this] { return coinReceive_.has_value() || !connected_; });
    coinWaiting_ = false;
    if (coinReceive_) {
      const int other = chooser == 1 ? 2 : 1;
      Situation& s = game.situation;
      // The chooser gets the ball if he receives, otherwise the other side does. If slot 2 chooses
      // to kick, slot 1 becomes offence and opening receiver, and slot 2 defence and opening
      // kicker.
      s.OffenseSlot = *coinReceive_ ? chooser : other;
      s.DefenseSlot = *coinReceive_ ? other : chooser;
      f.OpeningKickerSlot = s.DefenseSlot;
      f.OpeningReceiverSlot = s.OffenseSlot;
    } else {
      // The wait ended without an answer because the link was lost, so the computer makes the
      // choice and the game can go on.
      SilentGameDecisions computer;
      computer.CoinToss(game);
    }
    coinReceive_.reset();
  } else {
    own_.CoinToss(game);
  }
  Send(MakeMessage(K::CoinFormHide));
  // The host's own side chose to kick (not after deferring the choice to the other side):
  // a moment, the pointer busy, before the first play box.
  const int chose = f.TossChooserSlot;
  // The chooser is read again after the decision, since a deferral can have passed the choice to
  // the other side.
  const bool hostKicks = chose == game.switches.HostSlot && game.situation.OffenseSlot != chose;
  if (hostKicks && state_.waits != nullptr) {
    state_.waits->Hourglass(true);
    state_.waits->Pause(kHostKickPauseSeconds);
    state_.waits->Hourglass(false);
  }
}

void HostGame::SecondHalfChoice(Game& game) { own_.SecondHalfChoice(game); }

void HostGame::PenaltyDecision(Game& game) {
  LastPlay& p = game.lastPlay;
  // The client is shown the penalty whichever side decides it.
  Send(RefereeMessage(game));
  if (connected_ && p.PenaltyDecidingSlot == game.switches.ClientSlot) {
    waiting_ = WaitingWindow::Penalty;
    penaltyAccept_.reset();
    output_.WaitFor([this] { return penaltyAccept_.has_value() || !connected_; });
    waiting_ = WaitingWindow::None;
    if (penaltyAccept_) {
      // The client sends only accept or not; PenaltyButtonChoice turns that into the game's own
      // decision for this penalty.
      p.PenaltyDecision = PenaltyButtonChoice(*penaltyAccept_, p);
    } else {
      SilentGameDecisions computer;
      computer.PenaltyDecision(game);
    }
    penaltyAccept_.reset();
    // Nothing is sent back here, because the client made this decision itself; only a decision of
    // the host's side is reported below.
    return;
  }
  own_.PenaltyDecision(game);
  if (p.PenaltyDecision != PenaltyChoice::Undecided) Send(PenaltyMessage(p.PenaltyDecision == PenaltyChoice::Accept));
}

// Returns whether a challenge was thrown, which is not the same as whether a review took place:
// for a booth review or a computer coach the review goes ahead even when the result is false.
bool HostGame::ReplayChallenge(Game& game) {
  LastPlay& p = game.lastPlay;
  const Situation& s = game.situation;
  const int slot = p.ChallengingSlot;
  Send(DisplayChallengeMessage(game, ChallengeCaption(game).value_or("")));
  bool thrown = false;
  bool review = true;
  if (connected_ && slot == game.switches.ClientSlot && !p.BoothReview) {
    waiting_ = WaitingWindow::Challenge;
    challengeThrown_.reset();
    output_.WaitFor([this] { return challengeThrown_.has_value() || !connected_; });
    waiting_ = WaitingWindow::None;
    // If the link is lost during the wait there is no answer, and that counts as no challenge.
    thrown = challengeThrown_.value_or(false);
    challengeThrown_.reset();
    review = thrown;
  } else {
    thrown = own_.ReplayChallenge(game);
    // Only a team with a human coach can prevent the review by not challenging.
    if ((slot == 1 || slot == 2) && s.CoachTypes[slot] != CoachKind::Computer && !p.BoothReview) review = thrown;
  }
  if (review && p.ChallengeOutcome == Challenge::None) {
    // The review runs here, so that its finding travels with the window's result.
    ReviewChallenge(game, game.rng);
    Send(ChallengeResultsMessage(p.ChallengeResultText));
  } else if (review) {
    // The outcome was already settled, so the review is not run a second time and only its text is
    // sent.
    Send(ChallengeResultsMessage(p.ChallengeResultText));
  } else {
    Send(MakeMessage(K::ReplayNoChallenge));
  }
  return thrown;
}

// Clock management between plays passes between the two machines, the defence's first:
// a choice ends it (the host sends CLOCKDONE); nothing chosen passes the turn to the
// offence's machine (the host sends CLOCKENABLED, the client CLOCKENABLED or CLOCKCHOICE
// "N"), whose answer ends it.
ClockAction HostGame::ClockManagement(Game& game) {
  const Situation& s = game.situation;
  GameSwitches& w = game.switches;
  Send(ClockMessage(game));
  if (!connected_) return own_.ClockManagement(game);
  ClockAction action = ClockAction::None;
  clockCode_.reset();
  // This must be set before either wait: HandleDialog refuses the client's clock messages unless
  // the clock window is the one open.
  waiting_ = WaitingWindow::Clock;
  if (s.DefenseSlot == w.HostSlot) {
    // The host's defence decides first, once the client's window is up.
    clockTurn_ = ClockTurn::Host;
    // The mark left by an earlier clock window is cleared first; otherwise the wait below would
    // end at once.
    game.flow.ClockReceivedByClient = false;
    output_.WaitFor([this] { return state_.flow.ClockReceivedByClient || !connected_; });
    action = own_.ClockManagement(game);
    // The client is asked only if the host's defence chose nothing. If the link went during the
    // first wait, the host's decision stands alone.
    if (action == ClockAction::None && connected_) {
      clockTurn_ = ClockTurn::Client;
      Send(MakeMessage(K::ClockEnabled));
      output_.WaitFor([this] { return clockCode_.has_value() || !connected_; });
      // The choice is checked once more against the situation when it is used, and one that is not
      // allowed counts as nothing chosen.
      if (clockCode_) action = AllowedPeerClockAction(w, waiting_, *clockCode_, s).value_or(ClockAction::None);
    }
  } else {
    // The client's defence decides first; its "nothing" passes the turn to the host.
    clockTurn_ = ClockTurn::Client;
    output_.WaitFor([this] { return clockCode_.has_value() || !connected_; });
    if (clockCode_) action = AllowedPeerClockAction(w, waiting_, *clockCode_, s).value_or(ClockAction::None);
    // This also covers a link lost during the wait: without a code the action is still None, and
    // the host's side decides.
    if (action == ClockAction::None) {
      clockTurn_ = ClockTurn::Host;
      // Set only for the length of this call, it marks that the host decides second, after the
      // defence has passed.
      game.flow.ClockTurnPassed = true;
      action = own_.ClockManagement(game);
      game.flow.ClockTurnPassed = false;
    }
  }
  clockTurn_ = ClockTurn::None;
  waiting_ = WaitingWindow::None;
  clockCode_.reset();
  // Sent whichever side chose and also when nobody did, so that the client's clock window does not
  // stay open.
  Send(MakeMessage(K::ClockDone));
  return action;
}

void HostGame::GameMessage(Game& game, const std::string& text) {
  own_.GameMessage(game, text);
  // The game's messages reach the other machine as chat lines.
  Send(ChatMessage(text));
}

void HostGame::TickerEntry(const std::string& score, const std::string& lastScore, const std::string& time) {
  own_.TickerEntry(score, lastScore, time);
}

}  // namespace tolvane
