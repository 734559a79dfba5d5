// The network module: the game link's sockets and the machine's addresses through Qt Network.
#include <QHostAddress>
#include <QNetworkInterface>

#include "platform/network/network_module.hpp"
#include "platform/network/qt_network.hpp"

namespace tolvane {

namespace {

class QtNetworkModule : public NetworkModule {
 public:
  std::unique_ptr<Network> NewNetwork() override { return std::make_unique<QtNetwork>(); }

  std::string InterfaceAddress() override {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
      const auto flags = i.flags();
      // An interface that is down may still list addresses, which nobody could reach.
      if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack)) continue;
      for (const QNetworkAddressEntry& e : i.addressEntries())
        if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) return e.ip().toString().toStdString();
    }
    return QHostAddress(QHostAddress::LocalHost).toString().toStdString();
  }

  std::string OwnAddress() override {
    // Unlike InterfaceAddress, this does not ask whether the interface is up, and it returns an
    // empty string when nothing fits.
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
      if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol) return a.toString().toStdString();
    return {};
  }
};

}  // namespace

}  // namespace tolvane

// The caller gets a NetworkModule* as void* and must cast back to that type. The object stays the
// module's.
extern "C" __attribute__((visibility("default"))) void* TolvaneNetwork() {
  static tolvane::QtNetworkModule module;
  return static_cast<tolvane::NetworkModule*>(&module);
}
