#pragma once
// The program's side of a head-to-head game's link: the host's listening socket and call,
// the client's call, the chat lines, and what each step does to the program's switches, the
// main menu and the windows. The windows of the link (FbInternetHost, FbInternetClient,
// FBINTERNETCALL, FbInternetChat) work through it; the link itself is the engine's
// (core/network/game_links.hpp), on the program's sockets.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "core/data/state.hpp"
#include "core/gamescreen/peer_decisions.hpp"
#include "core/network/chat_log.hpp"
#include "core/network/game_links.hpp"
#include "ui/network/internet_role.hpp"

namespace tolvane {
class HostGame;
class ClientGame;
}  // namespace tolvane

namespace tolvane::ui {

class WindowHost;
class MessageService;
class GameThread;

// Where the host listens and the client calls: port 1451 on every address by default; the
// desktop program's --game-port and --game-address change them.
struct InternetOptions {
  std::uint16_t port = kGamePort;
  std::string listenAddress;  // "" = every address of the machine
  LinkTimes times;
};

class InternetSession : public QObject, private HostLinkEvents, private ClientLinkEvents {
  Q_OBJECT
 public:
  InternetSession(ProgramState& state, WindowHost& windows, MessageService& messages, InternetOptions options,
                  std::unique_ptr<Network> network, QObject* parent = nullptr);
  ~InternetSession() override;

  const InternetOptions& Options() const { return options_; }
  // The host: listens (once); false, with the reason told, when the port cannot be had.
  bool StartListening();
  std::uint16_t ListeningPort() const { return host_->Port(); }
  HostLink::State HostState() const { return host_->state(); }
  void AcceptCall();
  void DeclineCall();
  // FBINTERNETCALL's choice made: the game goes to the client (GAME-COMING).
  void SendGame();

  // The client.
  void Call(const std::string& address);
  void CancelCall();
  ClientLink::State ClientState() const { return client_->state(); }

  // A chat line to the other machine; false when there is no link to send it on.
  bool SendChat(const std::string& line);
  const ChatLog& Chat() const { return chat_; }
  void ClearChat() { chat_.Clear(); }

  // The host's decisions the client answered in this program's games, by the window that
  // waited (None: the opening toss).
  int ClientAnswers(WaitingWindow window) const { return clientAnswers_[static_cast<std::size_t>(window)]; }

  // The user's "Disconnect From Internet Opponent", or the end of a game that closes the link.
  void Disconnect();

 Q_SIGNALS:
  // The host's window: a caller gave its name, or left before it was accepted.
  void CallerAnnounced(const QString& name);
  void CallerWithdrew();
  // The client's window: its call could not be made, was accepted, or was declined.
  void CallNotMade(const QString& message);
  void ClientAccepted();
  void ClientDeclined();
  void RoleChanged(tolvane::ui::InternetRole role);
  void ChatLineAdded(const QString& line);
  void ChatCleared();

 private:
  // HostLinkEvents
  void CallerNamed(const std::string& name) override;
  void CallerLeft(const std::string& message) override;
  void OpponentLost(const std::string& message) override;
  void GameReady() override;
  // ClientLinkEvents
  void CallFailed(const std::string& message) override;
  void CallAccepted() override;
  void CallDeclined() override;
  void GameComing(const Frame& frame) override;
  void LinkLost(const std::string& message) override;
  // Both
  void MessageReceived(const Frame& frame) override;

  void ChatReceived(const Frame& frame);
  void LinkEnded(const QString& message);
  // A message box after the socket event that caused it has run to its end.
  void Tell(const QString& text, const QString& title);
  // A message of the opponent that changed nothing, on the game window's status line.
  void ShowRefusal(const std::string& text);

  // What the host's game is handed, in the order it came. The window thread receives;
  // the game's own thread acts on it, also while a play waits there for the client's
  // answer (a decision window of the client's team).
  struct HostItem {
    enum class Kind { Message, Ready, Lost } kind = Kind::Message;
    Frame frame;
  };
  void PassToHostGame(HostItem item);
  // Window thread: the game's thread takes what waits, at once when it is idle.
  void DeliverToHostGame();
  void AfterGameTask();
  // The game's thread (the window thread where games run there): acts on what waits.
  void RunHostItems();
  bool HostItemsWaiting();
  // The host's opening toss, once the client has set the game up.
  void OpenHostGame();
  GameThread* HostGameThread();
  std::mutex hostItemsMutex_;
  std::deque<HostItem> hostItems_;
  QPointer<GameThread> watchedThread_;
  bool ownTaskPosted_ = false;  // window thread
  bool hostLinkLost_ = false;   // the game's thread
  std::array<std::atomic<int>, 4> clientAnswers_{};

  // The game in progress between the two machines, on this side.
  class HostOutput;
  class ClientOutput;
  std::unique_ptr<HostOutput> hostOutput_;
  std::unique_ptr<ClientOutput> clientOutput_;
  std::unique_ptr<HostGame> hostGame_;
  std::unique_ptr<ClientGame> clientGame_;

  ProgramState& state_;
  WindowHost& windows_;
  MessageService& messages_;
  InternetOptions options_;
  std::unique_ptr<Network> network_;
  std::unique_ptr<HostLink> host_;
  std::unique_ptr<ClientLink> client_;
  ChatLog chat_;
  QTimer ticks_;
};

// The windows of the link, registered with the program's window host; the session they
// share is made here, a child of `owner`.
InternetSession* RegisterNetworkWindows(WindowHost& host, ProgramState& state, MessageService& messages,
                                        InternetOptions options, QObject* owner,
                                        std::unique_ptr<Network> network = nullptr);

}  // namespace tolvane::ui
