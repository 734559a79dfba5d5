#include "core/gamescreen/head_to_head_client.hpp"

#include "core/coach/lineups.hpp"
#include "core/game/engine_routines.hpp"
#include "core/game/game_common.hpp"
#include "core/game/playbox.hpp"
#include "core/gamescreen/head_to_head_box.hpp"
#include "core/gamescreen/peer_decisions.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/narration/narration.hpp"
#include "core/results/game_leaders.hpp"
#include "core/network/call_messages.hpp"
#include "core/network/game_links.hpp"
#include "core/network/host_messages.hpp"

#include <algorithm>
#include <utility>

namespace tolvane {

namespace {

using K = MessageKind;

// The host's messages that wait while a play is shown.
bool WaitsForThePlay(MessageKind k) {
  switch (k) {
    case K::PlayBox:
    case K::PlayByPlay:
    case K::Update:
    case K::UpdateSpecial:
    case K::Clock:
    case K::Referee:
    case K::DisplayChallenge:
    case K::ChallengeResults:
    case K::GameDone: return true;
    default: return false;
  }
}

int Digit(Byte b) { return b >= '0' && b <= '9' ? b - '0' : -1; }

// The decisions' pauses: the penalty's decision, and the review's finding, stay in sight.
constexpr double kPenaltyDecisionSeconds = 2.5;
constexpr double kChallengeFindingSeconds = 3;

std::string TrimmedRight(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

ClientGame::ClientGame(ProgramState& state, ClientGameOutput& output, bool computerCoach)
    : state_(state), output_(output), computer_(computerCoach) {}

ClientGame::~ClientGame() {
  if (installed_) state_.playReports = previousReports_;
}

void ClientGame::Install() {
  if (installed_) return;
  previousReports_ = state_.playReports;
  state_.playReports = this;
  installed_ = true;
}

void ClientGame::SendSlotLineup(const Game& game, int slot) {
  if (slot == game.switches.ClientSlot) output_.Send(LineupMessage(game, slot));
}

void ClientGame::SendClientCall(Game&, PlayPhase answered) { SendCall(answered); }

void ClientGame::SendTimeoutRequest(const Game&) { SendTimeout(); }

void ClientGame::Fail(const std::string& what) {
  broken_ = true;
  held_.clear();
  output_.Unreadable(what);
}

void ClientGame::Handle(const Frame& frame) {
  // Nothing the host sends after the end of the game changes it.
  if (broken_ || over_) return;
  if (!state_.narration.PbpShowing) HandleHeld();
  // Behind a message that waits, every later one waits too, so that each is handled in
  // the order sent (a decision's closing notice after the decision).
  if ((WaitsForThePlay(frame.kind) && state_.narration.PbpShowing) || !held_.empty()) {
    if (held_.size() >= kMostWaitingMessages) {
      broken_ = true;
      held_.clear();
      output_.SentTooMuch();
      return;
    }
    held_.push_back(frame);
    return;
  }
  Apply(frame);
}

void ClientGame::HandleHeld() {
  while (!broken_ && !over_ && !held_.empty() && !state_.narration.PbpShowing) {
    const Frame frame = std::move(held_.front());
    held_.pop_front();
    Apply(frame);
  }
}

void ClientGame::Watch(WatchedWindow window) {
  watching_[static_cast<std::size_t>(window)] = true;
  output_.ShowWatch(window);
}

void ClientGame::EndWatch(WatchedWindow window) {
  if (window == WatchedWindow::Penalty) ShowCallListAgain();
  if (!std::exchange(watching_[static_cast<std::size_t>(window)], false)) return;
  output_.CloseWatch(window);
}

void ClientGame::LinkEnded() {
  watching_.fill(false);
  clockWaiting_ = false;
  ShowCallListAgain();
}

void ClientGame::HideCallList() {
  if (callListHidden_ || state_.display == nullptr) return;
  callListHidden_ = true;
  state_.display->ShowCallList(false);
}

void ClientGame::ShowCallListAgain() {
  if (!std::exchange(callListHidden_, false) || state_.display == nullptr) return;
  state_.display->ShowCallList(true);
}

void ClientGame::HidePlayByPlayAfterReview() {
  if (state_.setup.Settings.AlwaysClickToHidePbp != 0) return;
  output_.HidePlayByPlay();
}

void ClientGame::Pause(double seconds) {
  if (state_.waits != nullptr) state_.waits->Pause(seconds);
}

void ClientGame::Apply(const Frame& frame) {
  Situation& s = state_.situation;
  GameSwitches& w = state_.switches;
  LastPlay& p = state_.lastPlay;
  const MessageBounds bounds = BoundsOf(state_);
  std::string error;
  switch (frame.kind) {
    case K::PlayBox: {
      const std::optional<PlayboxRecord> r = ReadPlaybox(frame.bytes, bounds, error);
      if (!r) return Fail(error);
      // The host has moved on to the next call: a window still shown for its side's
      // decision has nothing more to show.
      for (WatchedWindow window :
           {WatchedWindow::CoinToss, WatchedWindow::Penalty, WatchedWindow::Challenge, WatchedWindow::Clock})
        EndWatch(window);
      ApplyPlaybox(state_, state_.setup.Settings, *r);
      // At the first snap of a period both teams play at their normal pace again.
      if (s.QuarterClock >= QuarterSeconds(state_.rules))
        for (int slot = 1; slot <= kSlots; ++slot) state_.flow.OffensePaces[slot] = 0;
      SetPlaybox(state_);
      if (Shown(state_)) {
        state_.display->DrawOffenseFormation(state_);
        state_.display->DrawDefenseFormation(state_);
        UpdateGameDisplay(state_, *state_.display);
      }
      state_.flow.MyTurnToCall = MyTurnToCall(w, s);
      if (computer_ && state_.flow.MyTurnToCall && !w.GameOver) ComputerCall();
      return;
    }
    case K::Scoreboard: {
      const std::optional<ScoreboardRecord> r = ReadScoreboard(frame.bytes, error);
      if (!r) return Fail(error);
      ApplyScoreboard(state_, *r);
      UpdateGameDisplay(state_, *state_.display, true);
      return;
    }
    case K::PlayByPlay: {
      const std::optional<PlayByPlayRecord> r = ReadPlayByPlay(frame.bytes, bounds, error);
      if (!r) return Fail(error);
      ApplyPlayByPlay(state_, *r);
      ShowPlayByPlay(state_);
      // What came while the play was shown is handled now that it has been.
      HandleHeld();
      return;
    }
    case K::Update: {
      const std::optional<StatsUpdateRecord> r = ReadStatsUpdate(frame.bytes, bounds, error);
      if (!r) return Fail(error);
      const PerSlot<bool> takenOff = ApplyStatsUpdate(state_, state_.rules, *r);
      for (int slot = 1; slot <= kSlots; ++slot) {
        if (takenOff[slot]) FillLineups(state_, state_.rules, state_.rng, slot);
        // The score is the sum of the periods: it stands right after the last play too,
        // when no scoreboard follows the final whistle.
        int score = 0;
        for (int q = 1; q <= kScorePeriods; ++q) score += s.ScoreByQuarter(slot, q);
        s.ScoreBySlot[slot] = score;
      }
      return;
    }
    case K::UpdateSpecial: {
      const std::optional<SpecialUpdateMessage> r = ReadSpecialUpdate(frame.bytes, bounds, error);
      if (!r) return Fail(error);
      ApplySpecialUpdate(state_, *r);
      return;
    }
    case K::Referee: {
      const std::optional<RefereeRecord> r = ReadReferee(frame.bytes, error);
      if (!r) return Fail(error);
      ApplyReferee(state_, *r);
      // The flag takes the game window back from the user's own windows, and its call list
      // until the penalty is decided.
      output_.CloseUserWindows();
      HideCallList();
      if (p.PenaltyDecidingSlot == w.ClientSlot) {
        p.PenaltyDecision = PenaltyChoice::Undecided;
        state_.decisions->PenaltyDecision(state_);
        output_.Send(PenaltyMessage(p.PenaltyDecision != PenaltyChoice::Decline));
        ShowCallListAgain();
      } else if (!watching_[static_cast<std::size_t>(WatchedWindow::Penalty)] ||
                 !output_.WatchShown(WatchedWindow::Penalty)) {
        // The host's side decides; a window still up shows the new flag, no second one opens.
        Watch(WatchedWindow::Penalty);
      }
      return;
    }
    case K::Penalty: {
      // The host's decision: its window stays a moment, then closes. What the decision
      // does comes with the host's next messages.
      const bool shown = watching_[static_cast<std::size_t>(WatchedWindow::Penalty)] &&
                         output_.WatchShown(WatchedWindow::Penalty);
      if (shown) Pause(kPenaltyDecisionSeconds);
      EndWatch(WatchedWindow::Penalty);
      return;
    }
    case K::Clock: {
      const std::optional<ClockRecord> r = ReadClock(frame.bytes, error);
      if (!r) return Fail(error);
      s.Down = r->Down;
      s.YardsToGo = r->YardsToGo;
      s.QuarterClock = r->QuarterClock;
      s.Quarter = r->Quarter;
      s.OffenseSlot = r->OffenseSlot;
      s.DefenseSlot = r->DefenseSlot;
      // The defence's machine decides first; the offence's window waits for its turn.
      clockWaiting_ = false;
      if (s.OffenseSlot == w.ClientSlot) {
        // The window is up with its light red while the host's defence decides.
        clockWaiting_ = true;
        Watch(WatchedWindow::Clock);
        output_.Send(MakeMessage(K::ClientClockUp));
      } else if (s.DefenseSlot == w.ClientSlot) {
        const ClockAction action = state_.decisions->ClockManagement(state_);
        // Nothing chosen passes the turn to the host's offence, watched until its CLOCKDONE.
        if (action == ClockAction::None) {
          output_.Send(MakeMessage(K::ClockEnabled));
          Watch(WatchedWindow::Clock);
        } else {
          output_.Send(ClockChoiceMessage(ClockActionCode(action)));
        }
      }
      return;
    }
    case K::ClockEnabled: {
      // The host's defence chose nothing: the client's offence decides, and ends it.
      if (!clockWaiting_) return;
      clockWaiting_ = false;
      // The watched window gives way to the client's own, its light green.
      EndWatch(WatchedWindow::Clock);
      state_.flow.ClockTurnPassed = true;
      const ClockAction action = state_.decisions->ClockManagement(state_);
      state_.flow.ClockTurnPassed = false;
      output_.Send(ClockChoiceMessage(ClockActionCode(action)));
      return;
    }
    case K::ClockDone:
      clockWaiting_ = false;
      EndWatch(WatchedWindow::Clock);
      return;
    case K::CoinFormHide: EndWatch(WatchedWindow::CoinToss); return;
    case K::ReplayNoChallenge: {
      // The host's coach let the ruling stand. A notice for a window no longer up changes
      // nothing.
      const bool shown = watching_[static_cast<std::size_t>(WatchedWindow::Challenge)];
      EndWatch(WatchedWindow::Challenge);
      if (shown) HidePlayByPlayAfterReview();
      return;
    }
    case K::Chat: output_.Chat(ChatTextOf(frame.bytes)); return;
    case K::CoinTossForm: {
      if (frame.bytes.size() != MessageLength(K::CoinTossForm)) return Fail("COINTOSSFORM");
      const int winner = Digit(frame.bytes[20]);
      const int chooser = Digit(frame.bytes[21]);
      if ((winner != 1 && winner != 2) || (chooser != 1 && chooser != 2)) return Fail("COINTOSSFORM: slots");
      state_.flow.CoinTossWinnerSlot = winner;
      state_.flow.TossChooserSlot = chooser;
      if (chooser == w.ClientSlot) {
        state_.decisions->CoinToss(state_);
        output_.Send(MakeMessage(s.OffenseSlot == chooser ? K::ClientCoinReceive : K::ClientCoinKick));
      } else {
        Watch(WatchedWindow::CoinToss);
      }
      return;
    }
    case K::DisplayChallenge: {
      if (frame.bytes.size() != MessageLength(K::DisplayChallenge)) return Fail("DISPLAY-CHALLENGE");
      const int slot = Digit(frame.bytes[223]);
      if (slot < 0 || slot > 2) return Fail("DISPLAY-CHALLENGE: slot");
      const std::string chance(frame.bytes.begin() + 220, frame.bytes.begin() + 223);
      const std::string digits = chance.substr(std::min(chance.find_first_not_of(' '), chance.size()));
      if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return Fail("DISPLAY-CHALLENGE: chance");
      p.ChallengingSlot = slot;
      p.ChallengeReversalChance = std::min(std::stoi(digits), 100);
      p.ChallengeCaptionText = TrimmedRight(std::string(frame.bytes.begin() + 20, frame.bytes.begin() + 220));
      p.BoothReview = frame.bytes[224] == 'Y';
      if (slot == w.ClientSlot && !p.BoothReview) {
        const bool thrown = state_.decisions->ReplayChallenge(state_);
        output_.Send(MakeMessage(thrown ? K::ChallengeYes : K::ChallengeCancel));
        // Letting the ruling stand puts the play away, as the host's coach doing so does.
        if (!thrown) HidePlayByPlayAfterReview();
      } else {
        // The host's coach challenges, or the booth reviews.
        Watch(WatchedWindow::Challenge);
      }
      return;
    }
    case K::ChallengeResults: {
      const std::string text(frame.bytes.begin() + 20, frame.bytes.end());
      p.ChallengeResultText = TrimmedRight(text);
      CountClientChallenge(state_, p.ChallengeResultText);
      // The finding, in the replay window, for a moment.
      watching_[static_cast<std::size_t>(WatchedWindow::Challenge)] = true;
      output_.ShowChallengeFinding();
      Pause(kChallengeFindingSeconds);
      HidePlayByPlayAfterReview();
      EndWatch(WatchedWindow::Challenge);
      return;
    }
    case K::Lineup: {
      const std::optional<LineupRecord> r = ReadLineup(frame.bytes, bounds, w.HostSlot, error);
      if (!r) return Fail(error);
      ApplyOpponentLineup(state_, *r, w.HostSlot);
      return;
    }
    case K::GameDone: {
      for (WatchedWindow window :
           {WatchedWindow::CoinToss, WatchedWindow::Penalty, WatchedWindow::Challenge, WatchedWindow::Clock})
        EndWatch(window);
      over_ = true;
      w.GameOver = true;
      // What no message carries is made here as the host makes it: the player of the
      // game, the injuries, the teams' records after the game.
      FinishClientGame(state_);
      state_.flow.MyTurnToCall = false;
      output_.GameDone();
      // The game window gives way to the game-over window of a local game, with the box
      // score made here; its Exit leaves the program with no game in progress.
      GameDisplay& display = *state_.display;
      display.HideGameWindow();
      display.ShowCallList(false);
      display.ShowGameOverWindow(state_);
      display.ShowCallList(true);
      return;
    }
    default:
      // Chat and the set-up's messages: nothing to keep here.
      return;
  }
}

void ClientGame::SendCall(PlayPhase phase) {
  switch (phase) {
    case PlayPhase::Offense:
    case PlayPhase::OffensePlayer: output_.Send(OffenseCallMessage(state_, false)); break;
    case PlayPhase::ExtraPointOffense:
    case PlayPhase::ExtraPointOffensePlayer: output_.Send(OffenseCallMessage(state_, true)); break;
    case PlayPhase::Defense:
    case PlayPhase::ExtraPointDefense: {
      const PlayPhase now = state_.situation.PlayCallMode;
      state_.situation.PlayCallMode = phase;
      output_.Send(DefenseCallMessage(state_));
      state_.situation.PlayCallMode = now;
      break;
    }
    case PlayPhase::None: return;
    default: output_.Send(KickCallMessage(state_, phase)); break;
  }
  // The call is made: the client waits for the host's next play box.
  state_.flow.MyTurnToCall = false;
}

void ClientGame::SendTimeout() { output_.Send(MakeMessage(K::Timeout)); }

// The client's computer coach answers the call due, as it would in a local game.
void ClientGame::ComputerCall() {
  Situation& s = state_.situation;
  Calls& c = state_.calls;
  // The coach of a client that installed none is the engine's own.
  if (state_.GameRoutines() == nullptr) state_.run.OwnRoutines = std::make_shared<EngineRoutines>();
  PlayRoutines& routines = Routines(state_);
  const PlayPhase phase = s.PlayCallMode;
  switch (phase) {
    case PlayPhase::Offense:
    case PlayPhase::OffensePlayer:
    case PlayPhase::ExtraPointOffense:
    case PlayPhase::ExtraPointOffensePlayer: {
      routines.CallOffensePlay(state_, state_.rules, state_.rng);
      // The coach may have chosen to kick on fourth down, moving on to the return itself.
      const PlayPhase moved = s.PlayCallMode;
      s.PlayCallMode = phase;
      const bool tryForTwo = phase == PlayPhase::ExtraPointOffense || phase == PlayPhase::ExtraPointOffensePlayer;
      const bool punt = c.PlayCall == OffenseCall::Punt || c.PlayCall == OffenseCall::PuntDeep ||
                        c.PlayCall == OffenseCall::PuntSideline || moved == PlayPhase::PuntReturn;
      const bool fieldGoal = c.PlayCall == OffenseCall::FieldGoalTry || c.PlayCall == OffenseCall::FieldGoal ||
                             moved == PlayPhase::FieldGoalReturn;
      if (!tryForTwo && punt) {
        if (c.PlayCall != OffenseCall::PuntDeep && c.PlayCall != OffenseCall::PuntSideline)
          c.PlayCall = ComputerPuntCall(state_, state_.rng);
        SendCall(PlayPhase::Punt);
      } else if (!tryForTwo && fieldGoal) {
        c.PlayCall = OffenseCall::FieldGoal;
        SendCall(PlayPhase::FieldGoal);
      } else {
        SendCall(phase);
      }
      return;
    }
    case PlayPhase::Defense:
    case PlayPhase::ExtraPointDefense:
      routines.CallDefensePlay(state_, state_.rng);
      SendCall(phase);
      return;
    case PlayPhase::Kickoff:
      c.PlayCall = ComputerKickoffCall(state_, state_.rng);
      SendCall(phase);
      return;
    case PlayPhase::KickReturn:
      c.WatchOnsideCall = false;
      SendCall(phase);
      return;
    case PlayPhase::Punt:
      c.PlayCall = ComputerPuntCall(state_, state_.rng);
      SendCall(phase);
      return;
    case PlayPhase::PuntReturn:
      c.WatchFakeCall = false;
      c.ReturnTeamCall = ComputerPuntReturnCall(state_, state_.rng);
      SendCall(phase);
      return;
    case PlayPhase::FieldGoal:
      c.PlayCall = OffenseCall::FieldGoal;
      SendCall(phase);
      return;
    case PlayPhase::FieldGoalReturn:
      c.FieldGoalDefenseCall = FieldGoalDefense::Block;
      c.WatchFakeCall = false;
      SendCall(phase);
      return;
    case PlayPhase::ExtraPoint:
      if (ComputerTryChoice(state_, state_.rules, state_.rng) == 1) {
        SendCall(phase);
      } else {
        s.TryState = Try::TwoPoint;
        s.PlayCallMode = PlayPhase::ExtraPointOffense;
        routines.CallOffensePlay(state_, state_.rules, state_.rng);
        SendCall(PlayPhase::ExtraPointOffense);
      }
      return;
    default: return;
  }
}

}  // namespace tolvane
