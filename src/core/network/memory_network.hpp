#pragma once
// The sockets of the game link in memory, for tests: listeners by port, connections as
// pairs of ends, and every event queued until Pump delivers it, so nothing runs inside the
// call that caused it, as with real sockets. The clock is the test's: it moves by Advance.
// A connection to a name under ".invalid" finds no machine; one to an address made silent
// never gets an answer; any other to a port nobody listens on is refused.

#include <chrono>
#include <cstddef>
#include <memory>
#include <set>
#include <string>

#include "core/network/socket.hpp"

namespace tolvane {

class MemoryNetwork : public Network {
 public:
  MemoryNetwork();
  ~MemoryNetwork() override;

  std::unique_ptr<Listener> Listen(const std::string& address, std::uint16_t port, ListenerEvents& events,
                                   std::string& error) override;
  std::unique_ptr<PendingConnect> Connect(const std::string& address, std::uint16_t port,
                                          ConnectEvents& events) override;
  void Post(std::function<void()> work) override;
  std::chrono::steady_clock::time_point Now() const override;

  // Delivers the waiting events, and those they cause, up to `limit` of them; the number
  // delivered.
  std::size_t Pump(std::size_t limit = 10'000'000);
  // Delivers only the events waiting now, not those they cause.
  std::size_t PumpOnce();
  void Advance(std::chrono::steady_clock::duration by);
  void MakeSilent(const std::string& address);
  // The address the accepting side sees its callers come from (127.0.0.1 unless set).
  void SetCallerAddress(const std::string& address);
  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace tolvane
