/*
 * Carries the game link over Qt's TCP sockets and turns their signals into calls on the event
 * interfaces. A QtListener or a QtPendingConnect produces a socket and hands it to a QtConnection,
 * which reads, writes and finally releases it. All of this needs a running Qt event loop. Handlers
 * may destroy the object that calls them, so slots hold a weak pointer to its alive_ flag and test
 * it before touching the object. The event objects are held by reference or plain pointer and must
 * outlive their use.
 */
#include "platform/network/qt_network.hpp"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace tolvane {

namespace {

// The limit is 65536 bytes per connection. Once it is reached Qt stops reading, and TCP slows the
// sender down.
constexpr qint64 kReadBufferBytes = 64 * 1024;

class QtConnection : public Connection {
 public:
  explicit QtConnection(QTcpSocket* socket) : socket_(socket) {
    // What waits unread in the socket is bounded; the rest stays with the network.
    socket->setReadBufferSize(kReadBufferBytes);
    // The weak pointer expires with this object, while the socket may live a little longer and
    // still signal.
    std::weak_ptr<bool> alive = alive_;
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, alive] {
      if (!alive.expired()) Drain();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, alive] {
      if (alive.expired() || closed_) return;
      // State is settled before the call: closed_ and the emptied events_ make sure the end is
      // reported once, and the handler may destroy this connection.
      closed_ = true;
      if (ConnectionEvents* events = std::exchange(events_, nullptr)) events->ConnectionClosed();
    });
  }
  ~QtConnection() override {
    Close();
    // A link the peer closed is closed already: its socket is still to be released.
    if (socket_) socket_->deleteLater();
    *alive_ = false;
  }

  void SetEvents(ConnectionEvents* events) override {
    events_ = events;
    // Bytes that came before there was a handler stay in the socket, and readyRead will not repeat
    // for them. The read is queued, so DataArrived is not called from inside SetEvents.
    if (events != nullptr && socket_ && socket_->bytesAvailable() > 0) {
      std::weak_ptr<bool> alive = alive_;
      QTimer::singleShot(0, socket_.data(), [this, alive] {
        if (!alive.expired()) Drain();
      });
    }
  }

  void Send(std::span<const Byte> bytes) override {
    // Sending on a closed link is ignored without an error. Otherwise write() only queues the
    // bytes, and the event loop sends them.
    if (closed_ || !socket_) return;
    socket_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  }

  void Close() override {
    if (closed_) return;
    closed_ = true;
    // A close from this side is not reported back: ConnectionClosed is for the peer's closing.
    events_ = nullptr;
    if (!socket_) return;
    QTcpSocket* socket = socket_.data();
    // Removes the slots that refer to this object, because the socket now lives on alone until its
    // last bytes are out.
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    // What was sent last (a refusal) still goes out before the link closes.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    // With nothing left to send the socket may be unconnected already, and the signal connected
    // above would not come again. A second deleteLater does no harm.
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
    socket_.clear();
  }

  std::string PeerAddress() const override {
    return socket_ ? socket_->peerAddress().toString().toStdString() : std::string();
  }

 private:
  void Drain() {
    // Without a handler the data is left in the socket for SetEvents to pick up.
    if (closed_ || events_ == nullptr || !socket_) return;
    const QByteArray data = socket_->readAll();
    if (data.isEmpty()) return;
    // The handler may close and drop this connection; nothing here is touched after it.
    events_->DataArrived(std::span<const Byte>(reinterpret_cast<const Byte*>(data.constData()),
                                               static_cast<std::size_t>(data.size())));
  }

  // Turns null by itself if the socket is deleted, hence the tests before each use.
  QPointer<QTcpSocket> socket_;
  ConnectionEvents* events_ = nullptr;
  bool closed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class QtListener : public Listener {
 public:
  QtListener(ListenerEvents& events) : events_(events) {
    std::weak_ptr<bool> alive = alive_;
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this, alive] {
      // One signal may stand for several waiting connections. The flag is tested first in each
      // round, because the handler may have destroyed the listener and server_ with it.
      while (!alive.expired() && server_.hasPendingConnections()) {
        QTcpSocket* socket = server_.nextPendingConnection();
        socket->setParent(nullptr);  // the connection outlives the listening
        events_.ConnectionRequested(std::make_unique<QtConnection>(socket));
      }
    });
  }
  ~QtListener() override { *alive_ = false; }
  bool Listen(const std::string& address, std::uint16_t port, std::string& error) {
    const QHostAddress host = address.empty() || address == "0.0.0.0"
                                  ? QHostAddress(QHostAddress::Any)
                                  : QHostAddress(QString::fromStdString(address));
    if (host.isNull() || !server_.listen(host, port)) {
      error = host.isNull() ? "The address " + address + " is not one of this machine's."
                            : server_.errorString().toStdString();
      return false;
    }
    return true;
  }
  // The port really in use, which matters when 0 was asked for and the system chose one.
  std::uint16_t Port() const override { return server_.serverPort(); }

 private:
  QTcpServer server_;
  ListenerEvents& events_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class QtPendingConnect : public PendingConnect {
 public:
  QtPendingConnect(const std::string& address, std::uint16_t port, ConnectEvents& events)
      : socket_(new QTcpSocket), events_(events) {
    std::weak_ptr<bool> alive = alive_;
    QObject::connect(socket_, &QTcpSocket::connected, socket_, [this, alive] {
      if (alive.expired() || socket_ == nullptr) return;
      // Emptying socket_ marks the attempt as decided: the destructor then leaves the socket
      // alone, even if the handler drops this object during Connected.
      QTcpSocket* socket = std::exchange(socket_, nullptr);
      // The slots of the attempt go before QtConnection adds its own, so a later socket error is
      // not taken for a failed connect.
      QObject::disconnect(socket, nullptr, nullptr, nullptr);
      events_.Connected(std::make_unique<QtConnection>(socket));
    });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_, [this, alive](QAbstractSocket::SocketError e) {
      if (alive.expired() || socket_ == nullptr) return;
      QTcpSocket* socket = std::exchange(socket_, nullptr);
      QObject::disconnect(socket, nullptr, nullptr, nullptr);
      // The socket is still inside its own signal here, so it must not be deleted directly.
      socket->deleteLater();
      const ConnectFailure failure = e == QAbstractSocket::ConnectionRefusedError ? ConnectFailure::Refused
                                     : e == QAbstractSocket::HostNotFoundError    ? ConnectFailure::NotFound
                                                                                  : ConnectFailure::Unreachable;
      events_.ConnectFailed(failure);
    });
    socket_->connectToHost(QString::fromStdString(address), port);
  }
  ~QtPendingConnect() override {
    *alive_ = false;
    // Still undecided, so the attempt is cancelled: the signals are cut first, and abort() then
    // cannot report a failure to events_.
    if (socket_ != nullptr) {
      QObject::disconnect(socket_, nullptr, nullptr, nullptr);
      socket_->abort();
      socket_->deleteLater();
    }
  }

 private:
  QTcpSocket* socket_;
  ConnectEvents& events_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

QtNetwork::QtNetwork() : context_(std::make_unique<QObject>()) {}
QtNetwork::~QtNetwork() = default;

std::unique_ptr<Listener> QtNetwork::Listen(const std::string& address, std::uint16_t port, ListenerEvents& events,
                                            std::string& error) {
  auto listener = std::make_unique<QtListener>(events);
  // On failure the listener is destroyed here and `error` holds the reason.
  if (!listener->Listen(address, port, error)) return nullptr;
  return listener;
}

std::unique_ptr<PendingConnect> QtNetwork::Connect(const std::string& address, std::uint16_t port,
                                                   ConnectEvents& events) {
  return std::make_unique<QtPendingConnect>(address, port, events);
}

void QtNetwork::Post(std::function<void()> work) {
  // The work runs from the event loop, never inside Post. context_ is the receiver, so work still
  // waiting when the network is destroyed does not run.
  QTimer::singleShot(0, context_.get(), [work = std::move(work)] { work(); });
}

std::chrono::steady_clock::time_point QtNetwork::Now() const { return std::chrono::steady_clock::now(); }

}  // namespace tolvane
