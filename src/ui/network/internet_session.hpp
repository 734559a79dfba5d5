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
#include <optional>
#include <string>

#include "core/data/state.hpp"
#include "core/gamescreen/peer_decisions.hpp"
#include "core/network/chat_log.hpp"
#include "core/network/game_links.hpp"
#include "ui/network/internet_role.hpp"

namespace tolvane {
class HostGame;
class ClientGame;
enum class WatchedWindow;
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
  // The sockets close at once; while a task of the game works on its own thread, the link's
  // switches go with the game there (or once that task has ended), and RoleChanged follows.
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
  void HostBusy() override;
  void GameComing(const Frame& frame) override;
  void LinkLost(const std::string& message) override;
  // Both
  void MessageReceived(const Frame& frame) override;

  void ChatReceived(const Frame& frame);
  // The link's end on this machine's windows and switches; `keepSwitches` leaves the
  // switches to the client's game, which clears them in turn with its last messages.
  void LinkEnded(const QString& message, bool keepSwitches = false);
  // A message box, over the game window while one is in sight, after the socket event
  // that caused it has run to its end.
  void Tell(const QString& text, const QString& title);
  // A message of the opponent that changed nothing, on the game window's status line.
  void ShowRefusal(const std::string& text);

  // What the game in progress on this machine is handed, in the order it came: the other
  // machine's messages, the client's set-up (the host's GAMEREADY) and the end of the
  // link. The window thread receives; the game's own thread acts on it (the window thread
  // where games run there). The host's game takes it also while a play waits there for the
  // client's answer (a decision window of the client's team); the client's game between the
  // tasks of its window (its user's calls), never beside one.
  struct GameItem {
    enum class Kind { Message, Ready, Lost } kind = Kind::Message;
    Frame frame;
    std::string text;  // Lost: what ended the link
    // Lost on the host while its game's thread held the game: that thread lets the link's
    // switches go, then the windows hear of it.
    bool onGameThread = false;
  };
  bool ItemsWaiting();
  std::optional<GameItem> NextItem();
  void PassToHostGame(GameItem item);
  // Whether one more of the other machine's messages may wait for the game.
  bool RoomForMessage();
  // Window thread: the game's thread takes what waits, at once when it is idle.
  void DeliverToHostGame();
  void AfterGameTask();
  void DropLinkAfterTask();
  // The game's thread (the window thread where games run there): acts on what waits.
  void RunHostItems();
  // The host's opening toss, once the client has set the game up.
  void OpenHostGame();
  void PassToClientGame(GameItem item);
  void RunClientItems();
  void ClientGameWindowEnded();
  // The client's game once the link has ended: its calls end, nothing of it is recorded.
  // False when the game had already ended.
  bool EndClientGame();
  // The windows shown over the client's game window while the host's side decides:
  // opened (returned), the one up, closed; all of them closed (true when one was up).
  QWidget* OpenWatch(WatchedWindow which);
  QWidget* Watched(WatchedWindow which) const;
  void CloseWatched(WatchedWindow which);
  bool CloseWatchedWindows();
  // A flag on the client: the user's own windows over the game window close.
  void CloseUserWindows();
  // The game window's thread, watched for the end of each task; nullptr while there is
  // no game window or games run on the window thread.
  GameThread* GameWindowThread();
  std::mutex itemsMutex_;
  std::deque<GameItem> items_;
  QPointer<GameThread> watchedThread_;
  bool ownTaskPosted_ = false;  // window thread
  // Window thread: the client's game is played, from its set-up to the host's GAMEDONE or
  // the game window's end of it; after GAMEDONE the link's end is the game's normal end,
  // told to nobody.
  bool clientPlaying_ = false;
  bool clientGameEnded_ = false;
  bool hostLinkLost_ = false;   // the game's thread
  // Window thread: the user let the link go while the game's thread was at work; its
  // switches go once that task has ended, unless the game's thread let them go first.
  bool dropAfterTask_ = false;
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
