#pragma once
// The host's side of a head-to-head game in progress. The host runs the whole game; its
// client calls for one team. HostGame is installed as the game's reports and decisions:
// what the plays send goes to the client, a decision the client's team owns (the toss, a
// penalty, a challenge, the clock) is put to the client and waited for while the link
// keeps receiving, and every message of the client is checked before it changes anything.
//
// A client message is acted on only once the client has set the game up (GAMEREADY),
// when its kind fits the phase and the client's team makes that call; a dialog's answer
// only while that dialog waits for the client. Anything else changes nothing and is named
// once through the output; a refused call is answered with the PLAYBOX of the call still
// due. Calls that come while a play runs are held, in order, and handled when it ends.
// When the link is lost the host plays on alone, the computer coaching the client's team.

#include <deque>
#include <functional>
#include <span>
#include <string>

#include "core/data/state.hpp"
#include "core/gamescreen/peer_decisions.hpp"
#include "core/network/message_receiver.hpp"
#include "core/results/play_reports.hpp"

namespace tolvane {

// The host's game between two teams of its league, its client coaching the team of slot
// `ClientSlot` (1 the visitor, 2 the home team) and the host's computer the other.
struct HostGameRequest {
  int Visitor = 0;
  int Home = 0;
  int ClientSlot = 2;
  bool LeagueGame = false;
};

// Loads the teams and readies the game for GAME-COMING; the refusal, or "" when ready.
std::string PrepareHostGame(ProgramState& state, const HostGameRequest& request);
// The client has set the game up: the toss, and the game runs until the first call that
// is the client's. The toss is drawn, or given to `tossWinner` (a slot) when it is one.
// A computer coach that wins the toss receives without a window; with `hostTossWindow`
// the host's computer coach answers the toss window instead, as its user would, so that
// the client sees the window with the host's side choosing.
void KickOffHostGame(ProgramState& state, int tossWinner = 0, bool hostTossWindow = false);

// Where the host's game reaches its link and its user.
class HostGameOutput {
 public:
  virtual ~HostGameOutput() = default;
  virtual void Send(std::span<const Byte> message) = 0;
  // A message of the client that changed nothing, told once (status line, stderr).
  virtual void Refused(const std::string& text) = 0;
  // Runs the link, messages included, until `answered` holds; false when the link ended
  // first.
  virtual bool WaitFor(const std::function<bool()>& answered) = 0;
};

class HostGame : public PlayReports, public GameDecisions {
 public:
  // `own` decides for the host's own team (its windows, or the computer); `live` hears the
  // live score reports.
  HostGame(ProgramState& state, HostGameOutput& output, GameDecisions& own, PlayReports* live = nullptr);
  ~HostGame() override;
  HostGame(const HostGame&) = delete;
  HostGame& operator=(const HostGame&) = delete;

  // Installs this game's ports in the state (and takes them out again on destruction).
  void Install();
  // One whole message of the accepted client.
  void Handle(const Frame& frame);
  // The link ended: the computer coaches the client's team from here on.
  void LinkLost();
  // Handles the calls held while a play ran; the front end calls it after a step of its
  // own ran a play.
  void HandleHeld();

  WaitingWindow Waiting() const { return waiting_; }
  int Refusals() const { return refusals_; }

  // PlayReports
  void SendLiveUpdates(const Game& game) override;
  void SendPlayByPlay(const Game& game) override;
  void SendSpecialUpdate(const Game& game) override;
  void SendStatsUpdate(const Game& game) override;
  void SendGameDone(const Game& game) override;
  void SendLineup(const Game& game) override;
  void SendSlotLineup(const Game& game, int slot) override;
  void SendPlaybox(const Game& game) override;
  void SendScoreboard(const Game& game) override;

  // GameDecisions
  void CoinToss(Game& game) override;
  void SecondHalfChoice(Game& game) override;
  void PenaltyDecision(Game& game) override;
  bool ReplayChallenge(Game& game) override;
  ClockAction ClockManagement(Game& game) override;
  void GameMessage(Game& game, const std::string& text) override;
  void TickerEntry(const std::string& score, const std::string& lastScore, const std::string& time) override;

 private:
  void Refuse(const std::string& text);
  void HandleCall(const Frame& frame);
  void HandleOffense(const Frame& frame);
  void HandleDefense(const Frame& frame);
  void HandleKick(const Frame& frame);
  void HandleTimeout();
  void HandleLineup(const Frame& frame);
  void HandleDialog(const Frame& frame);
  bool Connected() const { return connected_; }
  void NoteClientSlot();
  void Send(std::span<const Byte> message);

  ProgramState& state_;
  HostGameOutput& output_;
  GameDecisions& own_;
  PlayReports* live_;
  PlayReports* previousReports_ = nullptr;
  GameDecisions* previousDecisions_ = nullptr;
  bool installed_ = false;
  bool connected_ = true;
  int clientSlot_ = 0;  // the client's team, remembered past the end of the link
  bool updateDue_ = false;  // a kick was narrated: the statistics follow with the next message
  void SendUpdateDue();
  int depth_ = 0;  // Handle calls in progress, nested ones included
  std::deque<Frame> held_;
  int refusals_ = 0;

  // The dialog that waits for the client, and what the client answered.
  WaitingWindow waiting_ = WaitingWindow::None;
  bool coinWaiting_ = false;
  std::optional<bool> coinReceive_;
  std::optional<bool> penaltyAccept_;
  std::optional<bool> challengeThrown_;
  std::optional<std::string> clockCode_;
  // Whose turn it is in the clock window that is up.
  enum class ClockTurn { None, Host, Client };
  ClockTurn clockTurn_ = ClockTurn::None;
};

}  // namespace tolvane
