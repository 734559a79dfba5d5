/*
 * Runs a network inside one process by turning each connect, send and close into a closure on a
 * shared queue, which Pump runs one after another on its caller's thread. Both sides of a
 * connection share one Pipe: each MemoryConnection reads from its own End and writes to the other.
 * The queued closures hold the pipe and the Core weakly and test them when they run, so work left
 * behind by dropped objects does nothing. Listeners and connections hold the Core strongly and may
 * therefore outlive the MemoryNetwork.
 */
#include "core/network/memory_network.hpp"

#include <deque>
#include <map>

namespace tolvane {

struct MemoryNetwork::Core {
  std::deque<std::function<void()>> queue;
  std::map<std::uint16_t, ListenerEvents*> listeners;
  std::set<std::string> silent;
  // Begins an hour past the clock's epoch, so a default time_point lies well before the first
  // Now().
  std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
  std::uint16_t nextPort = 40000;
  std::string callerAddress = "127.0.0.1";
};

namespace {

// One side's receiving state. Until SetEvents gives it a receiver, arriving bytes collect in the
// inbox.
struct End {
  ConnectionEvents* events = nullptr;
  bool open = true;
  Bytes inbox;  // arrived before the events were set
};

// End 0 belongs to the accepting side and end 1 to the connecting side, so the peer of a side is 1
// - side.
struct Pipe {
  End ends[2];
};

class MemoryConnection : public Connection {
 public:
  MemoryConnection(std::shared_ptr<MemoryNetwork::Core> core, std::shared_ptr<Pipe> pipe, int side,
                   std::string peer)
      : core_(std::move(core)), pipe_(std::move(pipe)), side_(side), peer_(std::move(peer)) {}
  ~MemoryConnection() override { Close(); }

  void SetEvents(ConnectionEvents* events) override {
    End& me = pipe_->ends[side_];
    me.events = events;
    if (!me.inbox.empty() && events != nullptr) {
      std::weak_ptr<Pipe> weak = pipe_;
      const int side = side_;
      // Early bytes are delivered through the queue, so DataArrived never runs inside SetEvents.
      // The state is tested again on delivery because the end may have closed meanwhile, or an
      // earlier delivery may have emptied the inbox.
      core_->queue.push_back([weak, side] {
        const std::shared_ptr<Pipe> pipe = weak.lock();
        if (!pipe) return;
        End& end = pipe->ends[side];
        if (!end.open || end.events == nullptr || end.inbox.empty()) return;
        Bytes bytes;
        bytes.swap(end.inbox);
        end.events->DataArrived(bytes);
      });
    }
  }

  void Send(std::span<const Byte> bytes) override {
    if (!pipe_->ends[side_].open || bytes.empty()) return;
    std::weak_ptr<Pipe> weak = pipe_;
    const int to = 1 - side_;
    // The bytes are copied into the closure, since the caller's span need not outlive this call.
    core_->queue.push_back([weak, to, data = Bytes(bytes.begin(), bytes.end())] {
      const std::shared_ptr<Pipe> pipe = weak.lock();
      if (!pipe) return;
      End& end = pipe->ends[to];
      if (!end.open) return;
      if (end.events == nullptr) {
        end.inbox.insert(end.inbox.end(), data.begin(), data.end());
        return;
      }
      end.events->DataArrived(data);
    });
  }

  // Drops this side's receiver and inbox at once, so no event follows here. The peer's notice
  // joins the back of the queue, behind whatever this side sent before. A second Close, such as
  // the destructor's after an explicit one, does nothing.
  void Close() override {
    End& me = pipe_->ends[side_];
    if (!me.open) return;
    me.open = false;
    me.events = nullptr;
    me.inbox.clear();
    std::weak_ptr<Pipe> weak = pipe_;
    const int to = 1 - side_;
    core_->queue.push_back([weak, to] {
      const std::shared_ptr<Pipe> pipe = weak.lock();
      if (!pipe) return;
      End& end = pipe->ends[to];
      if (!end.open) return;
      // Marked closed before the event, so a Send or Close made from the handler has no effect.
      end.open = false;
      if (end.events != nullptr) end.events->ConnectionClosed();
    });
  }

  std::string PeerAddress() const override { return peer_; }

 private:
  std::shared_ptr<MemoryNetwork::Core> core_;
  std::shared_ptr<Pipe> pipe_;
  int side_;
  std::string peer_;
};

class MemoryListener : public Listener {
 public:
  MemoryListener(std::shared_ptr<MemoryNetwork::Core> core, std::uint16_t port) : core_(std::move(core)), port_(port) {}
  ~MemoryListener() override { core_->listeners.erase(port_); }
  std::uint16_t Port() const override { return port_; }

 private:
  std::shared_ptr<MemoryNetwork::Core> core_;
  std::uint16_t port_;
};

class MemoryPending : public PendingConnect {
 public:
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  ~MemoryPending() override { *alive = false; }
};

}  // namespace

MemoryNetwork::MemoryNetwork() : core_(std::make_shared<Core>()) {}
MemoryNetwork::~MemoryNetwork() = default;

std::unique_ptr<Listener> MemoryNetwork::Listen(const std::string&, std::uint16_t port, ListenerEvents& events,
                                                std::string& error) {
  // Port 0 takes the next number that is not in use: if 40000 is already listened on, the first
  // such call gets 40001 and the next search begins at 40002.
  if (port == 0) {
    while (core_->listeners.contains(core_->nextPort)) ++core_->nextPort;
    port = core_->nextPort++;
  }
  if (core_->listeners.contains(port)) {
    error = "The port " + std::to_string(port) + " is in use.";
    return nullptr;
  }
  // Only the pointer is kept, so the events object must live at least as long as the listener
  // returned here.
  core_->listeners[port] = &events;
  return std::make_unique<MemoryListener>(core_, port);
}

std::unique_ptr<PendingConnect> MemoryNetwork::Connect(const std::string& address, std::uint16_t port,
                                                       ConnectEvents& events) {
  auto pending = std::make_unique<MemoryPending>();
  std::weak_ptr<bool> alive = pending->alive;
  std::weak_ptr<Core> weakCore = core_;
  // The events object is captured by reference but touched only while the pending connect lives;
  // dropping that first is enough to let the events object go.
  core_->queue.push_back([weakCore, alive, address, port, &events] {
    const std::shared_ptr<Core> core = weakCore.lock();
    const std::shared_ptr<bool> live = alive.lock();
    if (!core || !live || !*live) return;
    // No event at all comes for a silent address; the caller has to end the wait by its own clock.
    if (core->silent.contains(address)) return;
    if (address.ends_with(".invalid")) {
      events.ConnectFailed(ConnectFailure::NotFound);
      return;
    }
    // The listener is looked up on delivery, so one opened after Connect was called but before
    // this runs is still found.
    const auto listener = core->listeners.find(port);
    if (listener == core->listeners.end()) {
      events.ConnectFailed(ConnectFailure::Refused);
      return;
    }
    auto pipe = std::make_shared<Pipe>();
    ListenerEvents* server = listener->second;
    // The accepting side gets its end first. What it sends from inside this handler is queued and
    // so reaches the caller after Connected.
    server->ConnectionRequested(std::make_unique<MemoryConnection>(core, pipe, 0, core->callerAddress));
    // The handler above may have dropped the pending connect. The locked pointer keeps the flag
    // readable even then.
    if (!*live) return;
    events.Connected(std::make_unique<MemoryConnection>(core, pipe, 1, address));
  });
  return pending;
}

void MemoryNetwork::Post(std::function<void()> work) { core_->queue.push_back(std::move(work)); }

std::chrono::steady_clock::time_point MemoryNetwork::Now() const { return core_->now; }

std::size_t MemoryNetwork::Pump(std::size_t limit) {
  std::size_t done = 0;
  while (!core_->queue.empty() && done < limit) {
    std::function<void()> work = std::move(core_->queue.front());
    // Taken off the queue before it runs, so work that queues more or pumps again does not meet
    // itself.
    core_->queue.pop_front();
    work();
    ++done;
  }
  return done;
}

// The count is fixed before the first event runs and new events join the back: with 3 waiting that
// cause 2 more, 3 run and 2 stay.
std::size_t MemoryNetwork::PumpOnce() { return Pump(core_->queue.size()); }

void MemoryNetwork::Advance(std::chrono::steady_clock::duration by) { core_->now += by; }

void MemoryNetwork::MakeSilent(const std::string& address) { core_->silent.insert(address); }

void MemoryNetwork::SetCallerAddress(const std::string& address) { core_->callerAddress = address; }

}  // namespace tolvane
