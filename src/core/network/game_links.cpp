/*
 * Runs both ends of a game connection. The host holds connected callers until one gives its name,
 * which then becomes the single connection to accept or decline; the client connects, answers the
 * name request and waits for the verdict. Arriving bytes go into a message receiver that is
 * drained in bounded runs, and a frame takes effect only in a state that expects it. Tick has to
 * be called regularly on both ends, because the limits on silent callers, connecting and game
 * set-up are tested only there.
 */
#include "core/network/game_links.hpp"

#include <algorithm>

namespace tolvane {

std::string NoSessionMessage(const std::string& address) {
  return "No game session is open at " + address + ".";
}

std::string UnreachableMessage(const std::string& address) { return address + " could not be reached."; }

namespace {
// Whole seconds, cut off rather than rounded: 1500 ms reads as 1.
long long Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}
}  // namespace

std::string HostSilentMessage(const std::string& address, std::chrono::steady_clock::duration wait) {
  return "The computer at " + address + " answered but did not take the call within " + std::to_string(Seconds(wait)) +
         " seconds.";
}

std::string GameNotReadyMessage(std::chrono::steady_clock::duration wait) {
  return "The caller did not set up the game within " + std::to_string(Seconds(wait)) +
         " seconds; the connection was closed.";
}

std::string BrokenLinkMessage(BreakCause cause) {
  switch (cause) {
    case BreakCause::TooMuch: return kPeerSentTooMuch;
    case BreakCause::Stalled: return kPeerStalled;
    // None shares the text of Unreadable, so the player gets a sentence even when no cause was
    // recorded.
    case BreakCause::None:
    case BreakCause::Unreadable: break;
  }
  return kUnreadableData;
}

// An allowance that refills with time. With a burst of 5 and 1 line a second, five lines pass at
// once, the sixth is refused, and a second later one more passes.
bool ChatAllowance::Take(std::chrono::steady_clock::time_point now, const LinkTimes& times) {
  if (!started_) {
    started_ = true;
    left_ = times.chatBurst;
    last_ = now;
  }
  const double seconds = std::chrono::duration<double>(now - last_).count();
  // The cap keeps a long silence from saving up more than one burst. Fractions stay in left_, so a
  // refused line does not lose the time already earned.
  if (seconds > 0) left_ = std::min(times.chatBurst, left_ + seconds * times.chatPerSecond);
  last_ = now;
  if (left_ < 1) return false;
  left_ -= 1;
  return true;
}

namespace {

// What a link's receiving run works on.
struct LinkReceiving {
  Network& network;
  MessageReceiver& receiver;
  // A reference to the link's own pointer, so the loop sees at once that a handler has closed and
  // reset the connection.
  const std::unique_ptr<Connection>& connection;
  bool& turnPosted;
  std::size_t messagesPerTurn;
  std::weak_ptr<bool> alive;  // expires with the link
};

// Hands whole messages to `handle`, at most a turn's count of them, then posts the next run
// (`again`), so that window events run between runs and a flood cannot freeze the program.
// A broken receiver goes to `broken`, which ends the link.
template <class Broken, class Handle, class Again>
void ReceiveRun(LinkReceiving link, Broken broken, Handle handle, Again again) {
  for (std::size_t handled = 0; link.connection && handled < link.messagesPerTurn; ++handled) {
    std::optional<Frame> frame = link.receiver.Next(link.network.Now());
    // Asked after Next, because reading on may be what finds the data broken, and before the frame
    // is used.
    if (link.receiver.Broken()) {
      broken();
      return;
    }
    if (!frame) return;
    handle(*frame);
    // This has to come before the loop condition is tested again: connection, receiver and
    // turnPosted all refer into the link and dangle once it is gone.
    if (link.alive.expired()) return;  // the handler destroyed the link
  }
  // Reached with data left when the run used up its count. The flag allows one posted run at a
  // time, however often new data starts another run meanwhile.
  if (link.connection && link.receiver.Buffered() > 0 && !link.turnPosted) {
    link.turnPosted = true;
    // The link may be destroyed before the posted call runs, so it holds its own weak pointer and
    // tests that before touching posted or again.
    link.network.Post([&posted = link.turnPosted, alive = link.alive, again] {
      if (alive.expired()) return;
      // Cleared before the next run, which may need to post another one.
      posted = false;
      again();
    });
  }
}

}  // namespace

// ---- host ---------------------------------------------------------------------------

// A caller connected and asked its name, not named yet.
struct HostLink::Caller : ConnectionEvents {
  HostLink& owner;
  std::unique_ptr<Connection> connection;
  MessageReceiver receiver;
  std::chrono::steady_clock::time_point connectedAt;
  Caller(HostLink& o, std::unique_ptr<Connection> c, LinkClock::duration stall)
      : owner(o), connection(std::move(c)), receiver(LinkSide::Host, stall) {}
  void DataArrived(std::span<const Byte> bytes) override {
    receiver.Append(bytes, owner.network_.Now());
    // This may destroy the caller, so nothing of it may be used afterwards.
    owner.CallerSpoke(this);
  }
  void ConnectionClosed() override { owner.ForgetCaller(this); }
};

HostLink::HostLink(Network& network, HostLinkEvents& events, LinkTimes times)
    : network_(network), events_(events), times_(times), receiver_(LinkSide::Host, times.stall) {}

HostLink::~HostLink() {
  *alive_ = false;
  if (connection_) connection_->Close();
  CloseCallers();
}

// While a listener exists, a further call succeeds without looking at the address or port; Close
// has to come first to change them.
bool HostLink::Listen(const std::string& address, std::uint16_t port, std::string& error) {
  if (listener_) return true;
  listener_ = network_.Listen(address, port, *this, error);
  if (!listener_) return false;
  if (state_ == State::Closed) state_ = State::Listening;
  return true;
}

std::uint16_t HostLink::Port() const { return listener_ ? listener_->Port() : 0; }

// The state that fits when no named caller is held, worked out from the listener and the waiting
// callers. Used while connection_ is set, it would lose the stage of the call.
HostLink::State HostLink::Idle() const {
  if (!listener_) return State::Closed;
  return callers_.empty() ? State::Listening : State::Connected;
}

void HostLink::ConnectionRequested(std::unique_ptr<Connection> connection) {
  if (connection_) {
    // In a call already: the new caller is told no before it is asked anything.
    connection->Send(MakeMessage(MessageKind::Declined));
    connection->Close();
    return;
  }
  // At least one place is kept even if the setting is 0; this also guarantees that callers_ has a
  // front to remove.
  if (callers_.size() >= std::max<std::size_t>(1, times_.waitingCallers)) {
    // One too many waiting to name themselves: the one waiting longest goes.
    callers_.front()->connection->Close();
    callers_.pop_front();
  }
  auto caller = std::make_unique<Caller>(*this, std::move(connection), times_.stall);
  caller->connectedAt = network_.Now();
  Caller& added = *caller;
  callers_.push_back(std::move(caller));
  // The caller is already in callers_ when its events are connected, because CallerSpoke and
  // ForgetCaller look for it there.
  added.connection->SetEvents(&added);
  state_ = State::Connected;
  added.connection->Send(MakeMessage(MessageKind::IdRequest));
}

void HostLink::CallerSpoke(Caller* caller) {
  // Only the name counts before it: the caller's other messages are taken and dropped.
  for (;;) {
    const std::optional<Frame> frame = caller->receiver.Next(network_.Now());
    if (caller->receiver.Broken()) {
      caller->connection->Close();
      ForgetCaller(caller);
      return;
    }
    if (!frame) return;
    if (frame->kind != MessageKind::HereIsMyName) continue;
    // The first to name itself is the caller; the others are told the host is busy.
    const auto at = std::find_if(callers_.begin(), callers_.end(), [&](const auto& c) { return c.get() == caller; });
    // Taken out of the list before CloseCallers, which would otherwise decline this caller too.
    // The local pointer also keeps its receiver alive until the return.
    std::unique_ptr<Caller> named = std::move(*at);
    callers_.erase(at);
    CloseCallers();
    connection_ = std::move(named->connection);
    connection_->SetEvents(this);
    // An earlier call may have left data or a used-up chat allowance behind.
    receiver_.Reset();
    chat_.Reset();
    callerName_ = CallerNameOf(frame->bytes);
    state_ = State::Named;
    // Told last, when connection and state are complete, so the handler can answer with Accept or
    // Decline straight away.
    events_.CallerNamed(callerName_);
    return;
  }
}

void HostLink::ForgetCaller(Caller* caller) {
  const auto at = std::find_if(callers_.begin(), callers_.end(), [&](const auto& c) { return c.get() == caller; });
  if (at == callers_.end()) return;
  callers_.erase(at);
  // A named call keeps its own state, whatever happens to the waiting callers.
  if (!connection_) state_ = Idle();
}

void HostLink::CloseCallers() {
  for (auto& caller : callers_) {
    caller->connection->Send(MakeMessage(MessageKind::Declined));
    caller->connection->Close();
  }
  callers_.clear();
}

void HostLink::Accept() {
  if (state_ != State::Named || !connection_) return;
  state_ = State::Accepted;
  connection_->Send(MakeMessage(MessageKind::CallAccepted));
}

void HostLink::Decline() {
  // The comparison relies on the order of State: Accepted and the stages after it must stay behind
  // Named.
  if (!connection_ || state_ >= State::Accepted) return;
  connection_->Send(MakeMessage(MessageKind::Declined));
  connection_->Close();
  connection_.reset();
  callerName_.clear();
  state_ = Idle();
}

void HostLink::Send(std::span<const Byte> message) {
  if (connection_ && Accepted()) connection_->Send(message);
}

// Sending the game starts the wait for GameReady; sending it again starts that wait afresh.
void HostLink::SendGame(std::span<const Byte> message) {
  if (!connection_ || !Accepted()) return;
  connection_->Send(message);
  state_ = State::GameSent;
  gameSentAt_ = network_.Now();
}

// Unlike Drop, this raises no event of its own, and it gives up the listener too, so Listen is
// needed before new calls can come.
void HostLink::Close() {
  if (connection_) connection_->Close();
  connection_.reset();
  CloseCallers();
  listener_.reset();
  callerName_.clear();
  state_ = State::Closed;
}

void HostLink::Tick() {
  const auto now = network_.Now();
  for (auto at = callers_.begin(); at != callers_.end();) {
    if (now - (*at)->connectedAt > times_.callerSilence) {
      // Silent too long: closed, and nobody is told (it never said who it was).
      (*at)->connection->Close();
      at = callers_.erase(at);
    } else {
      ++at;
    }
  }
  if (!connection_) {
    // The loop above may have removed the last waiting caller, which turns Connected back into
    // Listening.
    state_ = Idle();
    return;
  }
  if (state_ == State::GameSent && now - gameSentAt_ > times_.gameReadyWait) {
    Drop(GameNotReadyMessage(times_.gameReadyWait));
    return;
  }
  // A peer that has gone quiet brings no DataArrived, so the receiver is asked from here.
  receiver_.CheckStall(now);
  if (receiver_.Broken()) Drop(BrokenLinkMessage(receiver_.Cause()));
}

void HostLink::DataArrived(std::span<const Byte> bytes) {
  receiver_.Append(bytes, network_.Now());
  HandleWaiting();
}

void HostLink::ConnectionClosed() {
  connection_.reset();
  // Read before state_ is overwritten, since it decides between a lost opponent and a caller who
  // merely left.
  const bool accepted = Accepted();
  receiver_.Reset();
  callerName_.clear();
  state_ = Idle();
  if (accepted)
    events_.OpponentLost(kOpponentDisconnected);
  else
    events_.CallerLeft("");
}

void HostLink::Drop(const std::string& message) {
  // With the connection already gone there is nothing to report, so one loss is not told twice.
  if (!connection_) return;
  const bool accepted = Accepted();
  connection_->Close();
  connection_.reset();
  receiver_.Reset();
  callerName_.clear();
  state_ = Idle();
  if (accepted)
    events_.OpponentLost(message.empty() ? std::string(kOpponentDisconnected) : message);
  else
    events_.CallerLeft(message);
}

void HostLink::HandleWaiting() {
  ReceiveRun({network_, receiver_, connection_, turnPosted_, times_.messagesPerTurn, alive_},
             [this] { Drop(BrokenLinkMessage(receiver_.Cause())); }, [this](const Frame& frame) { Handle(frame); },
             [this] { HandleWaiting(); });
}

void HostLink::Handle(const Frame& frame) {
  if (!Accepted()) return;  // before the call is accepted nothing of the caller counts
  if (frame.kind == MessageKind::HereIsMyName) return;
  if (frame.kind == MessageKind::GameReady) {
    // GameReady counts once for a sent game; a repeated or early one is swallowed here and not
    // passed on as a message.
    if (state_ == State::GameSent) {
      state_ = State::GameReady;
      events_.GameReady();
    }
    return;
  }
  // Going over the allowance ends the link instead of skipping the line. Drop resets connection_,
  // which also stops the receiving run.
  if (frame.kind == MessageKind::Chat && !chat_.Take(network_.Now(), times_)) {
    Drop(kPeerSentTooMuch);
    return;
  }
  events_.MessageReceived(frame);
}

// ---- client -------------------------------------------------------------------------

ClientLink::ClientLink(Network& network, ClientLinkEvents& events, LinkTimes times)
    : network_(network), events_(events), times_(times), receiver_(LinkSide::Client, times.stall) {}

ClientLink::~ClientLink() {
  *alive_ = false;
  if (connection_) connection_->Close();
}

void ClientLink::Call(const std::string& address, std::uint16_t port, const std::string& screenName) {
  // Gives up any earlier attempt or connection first, so its state cannot carry over into this
  // call.
  Cancel();
  address_ = address;
  screenName_ = screenName;
  state_ = State::Calling;
  // State and start time are set before Connect, so they are in place for whatever it reports.
  callStarted_ = network_.Now();
  pending_ = network_.Connect(address, port, *this);
}

void ClientLink::Cancel() {
  pending_.reset();
  if (connection_) connection_->Close();
  connection_.reset();
  receiver_.Reset();
  chat_.Reset();
  state_ = State::Idle;
}

void ClientLink::Send(std::span<const Byte> message) {
  if (connection_ && Accepted()) connection_->Send(message);
}

void ClientLink::SendGameReady() {
  if (!connection_ || !Accepted()) return;
  state_ = State::Playing;
  connection_->Send(MakeMessage(MessageKind::GameReady));
}

void ClientLink::Tick() {
  // Both limits count from callStarted_: with a connectWait of 10 seconds, a connection made after
  // 8 leaves the host 2 to ask the name. Once Identified, the host's answer has no time limit
  // here.
  if (state_ == State::Calling && !connection_ && network_.Now() - callStarted_ > times_.connectWait) {
    pending_.reset();
    state_ = State::Idle;
    events_.CallFailed(UnreachableMessage(address_));
    return;
  }
  if (!connection_) return;
  if (state_ == State::Calling && network_.Now() - callStarted_ > times_.connectWait) {
    // The connection was taken, but nobody asked the name.
    Drop(HostSilentMessage(address_, times_.connectWait));
    return;
  }
  receiver_.CheckStall(network_.Now());
  if (receiver_.Broken()) Drop(BrokenLinkMessage(receiver_.Cause()));
}

// The state stays Calling until the host asks the name, which lets Tick and Declined tell a
// connected but unanswered call apart.
void ClientLink::Connected(std::unique_ptr<Connection> connection) {
  pending_.reset();
  connection_ = std::move(connection);
  receiver_.Reset();
  connection_->SetEvents(this);
}

void ClientLink::ConnectFailed(ConnectFailure failure) {
  pending_.reset();
  state_ = State::Idle;
  // A refusal means the machine was reached but nothing listens there, hence the separate text.
  events_.CallFailed(failure == ConnectFailure::Refused ? NoSessionMessage(address_) : UnreachableMessage(address_));
}

void ClientLink::DataArrived(std::span<const Byte> bytes) {
  receiver_.Append(bytes, network_.Now());
  HandleWaiting();
}

void ClientLink::ConnectionClosed() {
  connection_.reset();
  receiver_.Reset();
  state_ = State::Idle;
  events_.LinkLost(kHostConnectionLost);
}

void ClientLink::Drop(const std::string& message) {
  if (!connection_) return;
  connection_->Close();
  connection_.reset();
  receiver_.Reset();
  state_ = State::Idle;
  events_.LinkLost(message);
}

void ClientLink::HandleWaiting() {
  ReceiveRun({network_, receiver_, connection_, turnPosted_, times_.messagesPerTurn, alive_},
             [this] { Drop(BrokenLinkMessage(receiver_.Cause())); }, [this](const Frame& frame) { Handle(frame); },
             [this] { HandleWaiting(); });
}

void ClientLink::Handle(const Frame& frame) {
  switch (frame.kind) {
    case MessageKind::IdRequest:
      // The name goes out once per call; a repeated request finds another state and is ignored.
      if (state_ == State::Calling) {
        state_ = State::Identified;
        connection_->Send(HereIsMyNameMessage(screenName_));
      }
      return;
    case MessageKind::CallAccepted:
      if (state_ == State::Identified) {
        state_ = State::Accepted;
        events_.CallAccepted();
      }
      return;
    case MessageKind::Declined:
      // A Declined that arrives after acceptance has no effect.
      if (!Accepted()) {
        // Told no before being asked the name: the host is in another call.
        const bool busy = state_ == State::Calling;
        if (connection_) connection_->Close();
        connection_.reset();
        receiver_.Reset();
        state_ = State::Idle;
        if (busy)
          events_.HostBusy();
        else
          events_.CallDeclined();
      }
      return;
    case MessageKind::GameComing:
      // The game has an event of its own and does not reach MessageReceived.
      if (Accepted()) events_.GameComing(frame);
      return;
    default:
      if (!Accepted()) return;
      // The host's chat is held to the same allowance as the client's is on the other end.
      if (frame.kind == MessageKind::Chat && !chat_.Take(network_.Now(), times_)) {
        Drop(kPeerSentTooMuch);
        return;
      }
      events_.MessageReceived(frame);
      return;
  }
}

}  // namespace tolvane
