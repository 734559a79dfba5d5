#pragma once
// The client's side of a head-to-head game in progress. The client runs no play and keeps
// no statistics of its own: it copies what the host sends into its game, shows it with the
// game window's own routines, and sends the calls and decisions of its team. Every message
// of the host is checked before it changes anything; one that fails breaks the link.
//
// While a play is being shown, the host's next messages (the play box, the play, the
// updates, the clock, the penalty and the end of the game) wait, in order, and are handled
// when the play has been shown.

#include <array>
#include <deque>
#include <span>
#include <string>

#include "core/data/state.hpp"
#include "core/network/message_receiver.hpp"
#include "core/results/play_reports.hpp"

namespace tolvane {

// The windows in which the client's user watches what the host's side decides.
enum class WatchedWindow { CoinToss, Penalty, Challenge, Clock };

class ClientGameOutput {
 public:
  virtual ~ClientGameOutput() = default;
  virtual void Send(std::span<const Byte> message) = 0;
  // The host sent what no host of this program sends: the link is to be closed.
  virtual void Unreadable(const std::string& what) = 0;
  // More of the host's messages wait than any game of this program holds: the link is to be
  // closed.
  virtual void SentTooMuch() { Unreadable("more messages than a game keeps waiting"); }
  // The host's GAMEDONE: the game is over.
  virtual void GameDone() {}
  // A chat line of the host, its game messages among them (the end of a quarter).
  virtual void Chat(const std::string&) {}

  // A decision of the host's side, shown over the game window: the window opens with the
  // host's side answering and the client goes on at once; the host's next messages close it.
  virtual void ShowWatch(WatchedWindow) {}
  // Whether that window is still up (the user may have closed one that lets him).
  virtual bool WatchShown(WatchedWindow) { return false; }
  // The host's side decided: the window closes; one already closed stays so.
  virtual void CloseWatch(WatchedWindow) {}
  // The review's finding (LastPlay::ChallengeResultText) in the replay window, opened for
  // it when it is not up.
  virtual void ShowChallengeFinding() {}
  // A flag: the windows the user may have opened over the game window close.
  virtual void CloseUserWindows() {}
  // The game window's play-by-play panel put away (after a review of the host's side).
  virtual void HidePlayByPlay() {}
};

class ClientGame : public PlayReports {
 public:
  // `computerCoach`: the client's calls and decisions are its computer coach's, made as soon
  // as they are due (the headless client); otherwise its user's, at the game window.
  ClientGame(ProgramState& state, ClientGameOutput& output, bool computerCoach);
  ~ClientGame() override;
  ClientGame(const ClientGame&) = delete;
  ClientGame& operator=(const ClientGame&) = delete;

  // Installs the game as the state's reports, so that the play-call dispatcher's calls,
  // the timeout and the roster screen's line-ups reach the host (taken out again on
  // destruction).
  void Install();

  // PlayReports: the client runs no play and books nothing.
  void SendLiveUpdates(const Game&) override {}
  void SendStatsUpdate(const Game&) override {}
  void SendSlotLineup(const Game& game, int slot) override;
  void SendClientCall(Game& game, PlayPhase answered) override;
  void SendTimeoutRequest(const Game& game) override;

  // One whole message of the host.
  void Handle(const Frame& frame);
  // Handles what waited while a play was shown; the front end calls it when a play it was
  // showing ends.
  void HandleHeld();

  // The call the game window's user made, sent to the host (`phase` is the phase it
  // answered; the dispatcher may have moved on).
  void SendCall(PlayPhase phase);
  void SendTimeout();

  // The client's computer coach answers the call due now, as in a local game.
  void ComputerCall();
  void SetComputerCoach(bool on) { computer_ = on; }

  bool Over() const { return over_; }
  // The link has ended: the windows shown for the host's side are gone (the front end
  // closed them) and the call list is back.
  void LinkEnded();

 private:
  void Apply(const Frame& frame);
  void Fail(const std::string& what);
  void Watch(WatchedWindow window);
  void EndWatch(WatchedWindow window);
  // The call list goes while a penalty waits for its decision, and comes back after.
  void HideCallList();
  void ShowCallListAgain();
  // The play-by-play panel put away after a review, unless the user puts it away himself.
  void HidePlayByPlayAfterReview();
  // A pause of the game, the window in sight meanwhile.
  void Pause(double seconds);

  ProgramState& state_;
  ClientGameOutput& output_;
  PlayReports* previousReports_ = nullptr;
  bool installed_ = false;
  bool computer_;
  bool over_ = false;
  bool broken_ = false;
  bool clockWaiting_ = false;  // the client's offence waits for its turn in the clock window
  bool callListHidden_ = false;
  std::array<bool, 4> watching_{};  // the windows shown for the host's side, by WatchedWindow
  std::deque<Frame> held_;
};

}  // namespace tolvane
