/*
 * Gives callers a Network at once and puts off opening the network module until Listen or Connect
 * needs it. LateNetwork then passes these calls to the module's Network, while Post and Now work
 * without it. When the module cannot be opened, Listen reports the problem directly and Connect
 * returns a FailedConnect, which reports through the event loop.
 */
#include <QObject>
#include <QTimer>
#include <memory>
#include <utility>

#include "platform/network/network_module.hpp"
#include "platform/program_module.hpp"

namespace tolvane {

namespace {

// A connection that cannot be made: its failure comes later, as a real one would.
class FailedConnect : public PendingConnect {
 public:
  FailedConnect(QObject* context, ConnectEvents& events) {
    // The zero timer fires after Connect has returned, so the caller already holds this object
    // when the failure arrives. The lambda shares the flag, which therefore outlives the object,
    // and a dropped attempt stays silent.
    QTimer::singleShot(0, context, [alive = alive_, &events] {
      if (*alive) events.ConnectFailed(ConnectFailure::Unreachable);
    });
  }
  ~FailedConnect() override { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class LateNetwork : public Network {
 public:
  explicit LateNetwork(std::function<void(const std::string&)> tellProblem) : tellProblem_(std::move(tellProblem)) {}

  std::unique_ptr<Listener> Listen(const std::string& address, std::uint16_t port, ListenerEvents& events,
                                   std::string& error) override {
    std::string problem;
    Network* network = Opened(problem);
    if (network == nullptr) {
      error = problem;
      return nullptr;
    }
    return network->Listen(address, port, events, error);
  }

  std::unique_ptr<PendingConnect> Connect(const std::string& address, std::uint16_t port,
                                          ConnectEvents& events) override {
    std::string problem;
    Network* network = Opened(problem);
    if (network == nullptr) {
      // Only the first failed connection is told, but each one still fails through its events.
      if (tellProblem_ && !told_) tellProblem_("The network cannot be used: " + problem + ".");
      told_ = true;
      return std::make_unique<FailedConnect>(&context_, events);
    }
    return network->Connect(address, port, events);
  }

  void Post(std::function<void()> work) override {
    // Work still waiting when this object is destroyed is dropped together with context_.
    QTimer::singleShot(0, &context_, [work = std::move(work)] { work(); });
  }

  std::chrono::steady_clock::time_point Now() const override { return std::chrono::steady_clock::now(); }

 private:
  Network* Opened(std::string& problem) {
    // Only success is kept: after a failure network_ stays null, and the next call tries again.
    if (network_ == nullptr)
      if (NetworkModule* module = OpenNetworkModule(problem)) network_ = module->NewNetwork();
    return network_.get();
  }

  std::function<void(const std::string&)> tellProblem_;
  QObject context_;
  std::unique_ptr<Network> network_;
  bool told_ = false;
};

}  // namespace

NetworkModule* OpenNetworkModule(std::string& problem) {
  ModuleService<NetworkModule> module = OpenModuleService<NetworkModule>(kNetworkModule, kNetworkModuleEntry);
  // `problem` is written only on failure, so callers must go by the returned pointer.
  if (module.service == nullptr) problem = std::move(module.problem);
  return module.service;
}

std::unique_ptr<Network> MakeLateNetwork(std::function<void(const std::string&)> tellProblem) {
  return std::make_unique<LateNetwork>(std::move(tellProblem));
}

}  // namespace tolvane
