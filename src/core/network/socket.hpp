#pragma once
// The TCP sockets of the game link, as the engine sees them: listen on a port and hear of
// connection requests, connect to an address and port, send a whole message in one call,
// close, and the events of arriving data and of a closed link. The desktop program's
// implementation runs on Qt's network classes (src/platform); tests use an in-memory pair
// (memory_network.hpp). Every event comes on the program's one event thread, between its
// other events, never inside a call that caused it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "core/data/record.hpp"

namespace tolvane {

// Receives the events of one connection.
class ConnectionEvents {
 public:
  virtual ~ConnectionEvents() = default;
  virtual void DataArrived(std::span<const Byte> bytes) = 0;
  // The peer or the network ended the link (not called for this side's own Close).
  virtual void ConnectionClosed() = 0;
};

// One TCP connection. Dropping it closes it.
class Connection {
 public:
  virtual ~Connection() = default;
  // Events go to `events` from now on (nothing arrives before it is set).
  virtual void SetEvents(ConnectionEvents* events) = 0;
  virtual void Send(std::span<const Byte> bytes) = 0;
  // Closes the link; anything still buffered is dropped and no event follows.
  virtual void Close() = 0;
  virtual std::string PeerAddress() const = 0;
};

class ListenerEvents {
 public:
  virtual ~ListenerEvents() = default;
  virtual void ConnectionRequested(std::unique_ptr<Connection> connection) = 0;
};

// A listening socket; dropping it stops the listening.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual std::uint16_t Port() const = 0;
};

// Why a connection could not be made.
enum class ConnectFailure {
  Refused,       // the machine answered, but nothing listens on the port
  NotFound,      // the name is no machine's
  Unreachable,   // no answer, no route, or any other failure of the network
};

class ConnectEvents {
 public:
  virtual ~ConnectEvents() = default;
  virtual void Connected(std::unique_ptr<Connection> connection) = 0;
  virtual void ConnectFailed(ConnectFailure failure) = 0;
};

// A connection being made; dropping it gives the attempt up, and no event follows.
class PendingConnect {
 public:
  virtual ~PendingConnect() = default;
};

class Network {
 public:
  virtual ~Network() = default;
  // Listens on `address` ("" or "0.0.0.0": every address of the machine) and `port` (0: a
  // free one); nothing and `error` set when it cannot.
  virtual std::unique_ptr<Listener> Listen(const std::string& address, std::uint16_t port,
                                           ListenerEvents& events, std::string& error) = 0;
  virtual std::unique_ptr<PendingConnect> Connect(const std::string& address, std::uint16_t port,
                                                  ConnectEvents& events) = 0;
  // Runs `work` later on the event thread, after the events already waiting.
  virtual void Post(std::function<void()> work) = 0;
  // The monotonic clock the links measure their waits by.
  virtual std::chrono::steady_clock::time_point Now() const = 0;
};

}  // namespace tolvane
