#pragma once
// The game link's sockets on Qt's network classes (QTcpServer, QTcpSocket). Every event
// comes from the Qt event loop of the thread that made the object.

#include <memory>

#include "core/network/socket.hpp"

class QObject;

namespace tolvane {

class QtNetwork : public Network {
 public:
  QtNetwork();
  ~QtNetwork() override;

  std::unique_ptr<Listener> Listen(const std::string& address, std::uint16_t port, ListenerEvents& events,
                                   std::string& error) override;
  std::unique_ptr<PendingConnect> Connect(const std::string& address, std::uint16_t port,
                                          ConnectEvents& events) override;
  void Post(std::function<void()> work) override;
  std::chrono::steady_clock::time_point Now() const override;

 private:
  std::unique_ptr<QObject> context_;
};

}  // namespace tolvane
