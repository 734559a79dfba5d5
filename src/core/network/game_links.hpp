#pragma once
// The two ends of a head-to-head game's link as state machines, up to the game's start.
//
// The host listens; a caller that connects is asked its name (ID-REQUEST) and must give it
// (HERE IS MY NAME) within the caller timeout, or it is closed. Several callers may wait to
// give their names at once (the oldest is closed when one too many comes), so a connection
// that says nothing never keeps a real caller out: the first to name itself is the caller.
// The host's user accepts (CALLACCEPTED) or declines (DECLINED, and the link closes).
// While a named caller or an opponent is connected, the host is busy: a new caller is
// answered DECLINED at once, before it is asked its name, which the client reads as "busy".
// Once accepted, the host sends the game (GAME-COMING) and the client must answer GAMEREADY
// within the set-up wait, or it is closed and the host listens for the next caller.
//
// The client connects, answers ID-REQUEST with its name, waits for the answer, and takes
// GAME-COMING only once its call is accepted. A connection that cannot be made, or is not
// made within the connect timeout, or a host that answers and never asks the name within
// it, is reported and the client is idle again.
//
// Both ends take their messages through a MessageReceiver: data that no peer of this
// program sends closes the link, with a message that says what the peer did (unreadable
// data, a message stopped halfway, too much at once). Chat lines are taken at most at
// the rate LinkTimes allows. Messages are handled a bounded number at a time; the rest wait
// for a later turn of the event loop, so a flood from the other machine cannot hold up the
// windows. Kinds that the game itself applies are handed on to the owner once the call is
// accepted; before that they are taken and dropped. An owner that keeps the handed messages
// waiting holds at most kMostWaitingMessages of them and ends the link past that (Drop).

#include <chrono>
#include <list>
#include <memory>
#include <string>

#include "core/network/game_messages.hpp"
#include "core/network/message_receiver.hpp"
#include "core/network/socket.hpp"

namespace tolvane {

struct LinkTimes {
  std::chrono::steady_clock::duration callerSilence = std::chrono::seconds(5);  // to give the name
  std::chrono::steady_clock::duration connectWait = std::chrono::seconds(20);
  std::chrono::steady_clock::duration gameReadyWait = std::chrono::seconds(30);  // GAME-COMING to GAMEREADY
  std::chrono::steady_clock::duration stall = kDefaultStallLimit;
  std::size_t messagesPerTurn = 64;  // messages handled before the event loop runs again
  std::size_t waitingCallers = 8;    // callers not yet named, at once
  // Chat lines: a burst of this many, then this many a second.
  double chatBurst = 300;
  double chatPerSecond = 5;
};

// The most messages an owner of a link keeps waiting for its game.
inline constexpr std::size_t kMostWaitingMessages = 300;

// A peer's chat lines counted against the rate a user (and a host's game messages) can send.
class ChatAllowance {
 public:
  // False when this line is one too many.
  bool Take(std::chrono::steady_clock::time_point now, const LinkTimes& times);
  void Reset() { started_ = false; }

 private:
  bool started_ = false;
  double left_ = 0;
  std::chrono::steady_clock::time_point last_{};
};

// What the host's window hears.
class HostLinkEvents {
 public:
  virtual ~HostLinkEvents() = default;
  // A caller gave its name: the host's user is to accept or decline.
  virtual void CallerNamed(const std::string& name) = 0;
  // The caller left (or was closed) before being accepted; the host waits for the next.
  // `message` is empty when there is nothing to tell.
  virtual void CallerLeft(const std::string& message) = 0;
  // The accepted opponent's link ended; `message` says why.
  virtual void OpponentLost(const std::string& message) = 0;
  // The client has set up the game from GAME-COMING.
  virtual void GameReady() = 0;
  // Any other message of the accepted opponent.
  virtual void MessageReceived(const Frame& frame) = 0;
};

class HostLink : private ListenerEvents, private ConnectionEvents {
 public:
  enum class State { Closed, Listening, Connected, Named, Accepted, GameSent, GameReady };

  HostLink(Network& network, HostLinkEvents& events, LinkTimes times = {});
  ~HostLink() override;
  HostLink(const HostLink&) = delete;
  HostLink& operator=(const HostLink&) = delete;

  // Starts listening; false with `error` set when the port cannot be had.
  bool Listen(const std::string& address, std::uint16_t port, std::string& error);
  std::uint16_t Port() const;
  // The caller named: accept (CALLACCEPTED) or decline (DECLINED, then the link closes).
  void Accept();
  void Decline();
  // Sends a message to the accepted opponent (nothing when there is none).
  void Send(std::span<const Byte> message);
  // Sends the game set-up message.
  void SendGame(std::span<const Byte> message);
  // Ends the link with the opponent or caller, and the listening too.
  void Close();
  // Ends the link with the caller or opponent, who is told nothing more; the owner hears
  // `message` (CallerLeft or OpponentLost) and the host listens for the next caller.
  void Drop(const std::string& message);
  // Measures the waits: a silent caller, a game not set up, an unfinished message.
  void Tick();
  // Callers connected that have not named themselves yet.
  std::size_t WaitingCallers() const { return callers_.size(); }

  State state() const { return state_; }
  bool Accepted() const { return state_ >= State::Accepted; }
  const std::string& CallerName() const { return callerName_; }

 private:
  struct Caller;
  void ConnectionRequested(std::unique_ptr<Connection> connection) override;
  void DataArrived(std::span<const Byte> bytes) override;
  void ConnectionClosed() override;
  void HandleWaiting();
  void Handle(const Frame& frame);
  void CallerSpoke(Caller* caller);
  void ForgetCaller(Caller* caller);
  void CloseCallers();
  State Idle() const;

  Network& network_;
  HostLinkEvents& events_;
  LinkTimes times_;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<Connection> connection_;  // the named caller or the opponent
  std::list<std::unique_ptr<Caller>> callers_;  // not named yet
  MessageReceiver receiver_;
  ChatAllowance chat_;
  State state_ = State::Closed;
  std::string callerName_;
  std::chrono::steady_clock::time_point gameSentAt_{};
  bool turnPosted_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// What the client's window hears.
class ClientLinkEvents {
 public:
  virtual ~ClientLinkEvents() = default;
  // The connection could not be made; `message` says so. The client is idle again.
  virtual void CallFailed(const std::string& message) = 0;
  virtual void CallAccepted() = 0;
  virtual void CallDeclined() = 0;
  // The host answered DECLINED before asking the name: it is in another call.
  virtual void HostBusy() { CallDeclined(); }
  // GAME-COMING arrived after the call was accepted.
  virtual void GameComing(const Frame& frame) = 0;
  // The link ended (the host, the network, or unreadable data); `message` says why.
  virtual void LinkLost(const std::string& message) = 0;
  // Any other message of the host once the call is accepted.
  virtual void MessageReceived(const Frame& frame) = 0;
};

class ClientLink : private ConnectEvents, private ConnectionEvents {
 public:
  enum class State { Idle, Calling, Identified, Accepted, Playing };

  ClientLink(Network& network, ClientLinkEvents& events, LinkTimes times = {});
  ~ClientLink() override;
  ClientLink(const ClientLink&) = delete;
  ClientLink& operator=(const ClientLink&) = delete;

  // Calls the host at `address`, giving `screenName` when asked.
  void Call(const std::string& address, std::uint16_t port, const std::string& screenName);
  // Gives the call up, or ends the link.
  void Cancel();
  // Ends the link; the owner hears `message` (LinkLost).
  void Drop(const std::string& message);
  void Send(std::span<const Byte> message);
  // The game is set up: GAMEREADY goes to the host.
  void SendGameReady();
  void Tick();

  State state() const { return state_; }
  bool Accepted() const { return state_ >= State::Accepted; }
  const std::string& Address() const { return address_; }

 private:
  void Connected(std::unique_ptr<Connection> connection) override;
  void ConnectFailed(ConnectFailure failure) override;
  void DataArrived(std::span<const Byte> bytes) override;
  void ConnectionClosed() override;
  void HandleWaiting();
  void Handle(const Frame& frame);

  Network& network_;
  ClientLinkEvents& events_;
  LinkTimes times_;
  std::unique_ptr<PendingConnect> pending_;
  std::unique_ptr<Connection> connection_;
  MessageReceiver receiver_;
  ChatAllowance chat_;
  State state_ = State::Idle;
  std::string address_;
  std::string screenName_;
  std::chrono::steady_clock::time_point callStarted_{};
  bool turnPosted_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The messages the user reads.
std::string NoSessionMessage(const std::string& address);   // a refused port
std::string UnreachableMessage(const std::string& address); // no answer, no such name
// A host that took the connection and never asked the name.
std::string HostSilentMessage(const std::string& address, std::chrono::steady_clock::duration wait);
// A caller given the game that did not set it up in time.
std::string GameNotReadyMessage(std::chrono::steady_clock::duration wait);
// Why a receiver broke, as the user reads it.
std::string BrokenLinkMessage(BreakCause cause);
inline constexpr const char* kHostBusy = "The host is busy with another call.";
inline constexpr const char* kPeerSentTooMuch =
    "The other computer sent more than this program takes at once; the connection was closed.";
inline constexpr const char* kPeerStalled =
    "The other computer stopped sending in the middle of a message; the connection was closed.";
inline constexpr const char* kOpponentDisconnected = "The internet opponent has disconnected.";
inline constexpr const char* kHostConnectionLost = "The connection to the host was lost.";

}  // namespace tolvane
