#include "core/network/game_links.hpp"

namespace tolvane {

std::string NoSessionMessage(const std::string& address) {
  return "No game session is open at " + address + ".";
}

std::string UnreachableMessage(const std::string& address) { return address + " could not be reached."; }

namespace {

// What a link's receiving run works on.
struct LinkReceiving {
  Network& network;
  MessageReceiver& receiver;
  const std::unique_ptr<Connection>& connection;
  bool& turnPosted;
  std::size_t messagesPerTurn;
  std::weak_ptr<bool> alive;  // expires with the link
};

// Hands whole messages to `handle`, at most a turn's count of them, then posts the next run
// (`again`), so that window events run between runs and a flood cannot freeze the program.
// Unreadable data goes to `unreadable`, which ends the link.
template <class Unreadable, class Handle, class Again>
void ReceiveRun(LinkReceiving link, Unreadable unreadable, Handle handle, Again again) {
  for (std::size_t handled = 0; link.connection && handled < link.messagesPerTurn; ++handled) {
    std::optional<Frame> frame = link.receiver.Next(link.network.Now());
    if (link.receiver.Broken()) {
      unreadable();
      return;
    }
    if (!frame) return;
    handle(*frame);
    if (link.alive.expired()) return;  // the handler destroyed the link
  }
  if (link.connection && link.receiver.Buffered() > 0 && !link.turnPosted) {
    link.turnPosted = true;
    link.network.Post([&posted = link.turnPosted, alive = link.alive, again] {
      if (alive.expired()) return;
      posted = false;
      again();
    });
  }
}

}  // namespace

// ---- host ---------------------------------------------------------------------------

HostLink::HostLink(Network& network, HostLinkEvents& events, LinkTimes times)
    : network_(network), events_(events), times_(times), receiver_(LinkSide::Host, times.stall) {}

HostLink::~HostLink() {
  *alive_ = false;
  if (connection_) connection_->Close();
}

bool HostLink::Listen(const std::string& address, std::uint16_t port, std::string& error) {
  if (listener_) return true;
  listener_ = network_.Listen(address, port, *this, error);
  if (!listener_) return false;
  if (state_ == State::Closed) state_ = State::Listening;
  return true;
}

std::uint16_t HostLink::Port() const { return listener_ ? listener_->Port() : 0; }

void HostLink::ConnectionRequested(std::unique_ptr<Connection> connection) {
  if (connection_) {
    // One caller at a time: another is told no at once.
    connection->Send(MakeMessage(MessageKind::Declined));
    connection->Close();
    return;
  }
  connection_ = std::move(connection);
  connection_->SetEvents(this);
  receiver_.Reset();
  callerName_.clear();
  connectedAt_ = network_.Now();
  state_ = State::Connected;
  connection_->Send(MakeMessage(MessageKind::IdRequest));
}

void HostLink::Accept() {
  if (state_ != State::Named || !connection_) return;
  state_ = State::Accepted;
  connection_->Send(MakeMessage(MessageKind::CallAccepted));
}

void HostLink::Decline() {
  if (!connection_ || state_ >= State::Accepted) return;
  connection_->Send(MakeMessage(MessageKind::Declined));
  connection_->Close();
  connection_.reset();
  callerName_.clear();
  state_ = listener_ ? State::Listening : State::Closed;
}

void HostLink::Send(std::span<const Byte> message) {
  if (connection_ && Accepted()) connection_->Send(message);
}

void HostLink::SendGame(std::span<const Byte> message) {
  if (!connection_ || !Accepted()) return;
  connection_->Send(message);
  state_ = State::GameSent;
}

void HostLink::Close() {
  if (connection_) connection_->Close();
  connection_.reset();
  listener_.reset();
  callerName_.clear();
  state_ = State::Closed;
}

void HostLink::Tick() {
  if (!connection_) return;
  const auto now = network_.Now();
  if (state_ == State::Connected && now - connectedAt_ > times_.callerSilence) {
    DropCaller("");
    return;
  }
  receiver_.CheckStall(now);
  if (receiver_.Broken()) DropCaller(kUnreadableData);
}

void HostLink::DataArrived(std::span<const Byte> bytes) {
  receiver_.Append(bytes, network_.Now());
  HandleWaiting();
}

void HostLink::ConnectionClosed() {
  connection_.reset();
  const bool accepted = Accepted();
  receiver_.Reset();
  callerName_.clear();
  state_ = listener_ ? State::Listening : State::Closed;
  if (accepted)
    events_.OpponentLost(kOpponentDisconnected);
  else
    events_.CallerLeft("");
}

void HostLink::DropCaller(const std::string& message) {
  const bool accepted = Accepted();
  if (connection_) connection_->Close();
  connection_.reset();
  receiver_.Reset();
  callerName_.clear();
  state_ = listener_ ? State::Listening : State::Closed;
  if (accepted)
    events_.OpponentLost(message.empty() ? std::string(kOpponentDisconnected) : message);
  else
    events_.CallerLeft(message);
}

void HostLink::HandleWaiting() {
  ReceiveRun({network_, receiver_, connection_, turnPosted_, times_.messagesPerTurn, alive_},
             [this] { DropCaller(kUnreadableData); }, [this](const Frame& frame) { Handle(frame); },
             [this] { HandleWaiting(); });
}

void HostLink::Handle(const Frame& frame) {
  if (!Accepted()) {
    // Before the call is accepted only the caller's name counts.
    if (frame.kind == MessageKind::HereIsMyName && state_ == State::Connected) {
      callerName_ = CallerNameOf(frame.bytes);
      state_ = State::Named;
      events_.CallerNamed(callerName_);
    }
    return;
  }
  if (frame.kind == MessageKind::HereIsMyName) return;
  if (frame.kind == MessageKind::GameReady) {
    if (state_ == State::GameSent) {
      state_ = State::GameReady;
      events_.GameReady();
    }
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
  Cancel();
  address_ = address;
  screenName_ = screenName;
  state_ = State::Calling;
  callStarted_ = network_.Now();
  pending_ = network_.Connect(address, port, *this);
}

void ClientLink::Cancel() {
  pending_.reset();
  if (connection_) connection_->Close();
  connection_.reset();
  receiver_.Reset();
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
  if (state_ == State::Calling && !connection_ && network_.Now() - callStarted_ > times_.connectWait) {
    pending_.reset();
    state_ = State::Idle;
    events_.CallFailed(UnreachableMessage(address_));
    return;
  }
  if (!connection_) return;
  receiver_.CheckStall(network_.Now());
  if (receiver_.Broken()) Drop(kUnreadableData);
}

void ClientLink::Connected(std::unique_ptr<Connection> connection) {
  pending_.reset();
  connection_ = std::move(connection);
  receiver_.Reset();
  connection_->SetEvents(this);
}

void ClientLink::ConnectFailed(ConnectFailure failure) {
  pending_.reset();
  state_ = State::Idle;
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
  if (connection_) connection_->Close();
  connection_.reset();
  receiver_.Reset();
  state_ = State::Idle;
  events_.LinkLost(message);
}

void ClientLink::HandleWaiting() {
  ReceiveRun({network_, receiver_, connection_, turnPosted_, times_.messagesPerTurn, alive_},
             [this] { Drop(kUnreadableData); }, [this](const Frame& frame) { Handle(frame); },
             [this] { HandleWaiting(); });
}

void ClientLink::Handle(const Frame& frame) {
  switch (frame.kind) {
    case MessageKind::IdRequest:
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
      if (!Accepted()) {
        if (connection_) connection_->Close();
        connection_.reset();
        receiver_.Reset();
        state_ = State::Idle;
        events_.CallDeclined();
      }
      return;
    case MessageKind::GameComing:
      if (Accepted()) events_.GameComing(frame);
      return;
    default:
      if (Accepted()) events_.MessageReceived(frame);
      return;
  }
}

}  // namespace tolvane
