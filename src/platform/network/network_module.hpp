#pragma once
// The network, as the network module (libtolvane_network.so, Qt Network and the libraries
// behind it) gives it: opened at the first connection, listening or address asked for, so
// a start that uses no network loads none of it.

#include <functional>
#include <memory>
#include <string>

#include "core/network/socket.hpp"

namespace tolvane {

class NetworkModule {
 public:
  virtual ~NetworkModule() = default;
  // The game link's sockets (QtNetwork).
  virtual std::unique_ptr<Network> NewNetwork() = 0;
  // The first IPv4 address of an interface that is up and not the loopback one; the
  // loopback address when there is none.
  virtual std::string InterfaceAddress() = 0;
  // The first IPv4 address of the machine that is not a loopback one; empty when none.
  virtual std::string OwnAddress() = 0;
};

inline constexpr const char* kNetworkModule = "libtolvane_network.so";
inline constexpr const char* kNetworkModuleEntry = "TolvaneNetwork";

// The network module's service; null, with `problem` set (naming the module), when it cannot
// be opened.
NetworkModule* OpenNetworkModule(std::string& problem);

// A Network that opens the network module at its first listening or connection. Without the
// module a listening fails with the module named in its error, and a connection fails as
// unreachable after `tellProblem` has heard why (once).
std::unique_ptr<Network> MakeLateNetwork(std::function<void(const std::string&)> tellProblem = {});

}  // namespace tolvane
