#include "ui/network/internet_session.hpp"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include "core/gamescreen/head_to_head_client.hpp"
#include "core/gamescreen/head_to_head_host.hpp"
#include "core/gamescreen/internet_game_setup.hpp"
#include "core/season/game_setup_flow.hpp"
#include "core/network/game_setup_message.hpp"
#include "core/season/main_menu_commands.hpp"
#include "platform/network/network_module.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"
#include "ui/common/waits.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/game_thread.hpp"
#include "ui/game/clock_management_window.hpp"
#include "ui/game/game_window.hpp"
#include "ui/game/replay_challenge_window.hpp"
#include "ui/game/turn_light.hpp"

namespace tolvane::ui {

// The host's game reaches the client through the host link. The game runs on its own
// thread; the link's sockets live on the window thread, which sends for it.
class InternetSession::HostOutput : public HostGameOutput {
 public:
  explicit HostOutput(InternetSession& session) : session_(session) {}
  void Send(std::span<const Byte> message) override {
    OnWindowThread([&] { session_.host_->Send(message); });
  }
  void Refused(const std::string& text) override {
    OnWindowThread([&] { session_.ShowRefusal(text); });
  }
  // A decision of the client's team: the game's thread waits while the window thread
  // goes on receiving, and acts on each message of the client as it comes, until the
  // answer is there or the link has ended. A game run on the window thread cannot wait
  // there: what has come is used, and the computer decides.
  bool WaitFor(const std::function<bool()>& answered) override {
    GameThread* thread = GameThread::Here();
    const WaitingWindow window = session_.hostGame_ ? session_.hostGame_->Waiting() : WaitingWindow::None;
    for (;;) {
      session_.RunHostItems();
      if (answered()) {
        if (session_.hostLinkLost_) return false;
        ++session_.clientAnswers_[static_cast<std::size_t>(window)];
        return true;
      }
      if (thread == nullptr || session_.hostLinkLost_) return false;
      thread->WaitUntil([this] { return session_.ItemsWaiting(); });
    }
  }

 private:
  InternetSession& session_;
};

class InternetSession::ClientOutput : public ClientGameOutput {
 public:
  explicit ClientOutput(InternetSession& session) : session_(session) {}
  // The calls and answers are sent from the game's thread; the sockets live on the window
  // thread.
  void Send(std::span<const Byte> message) override {
    OnWindowThread([&] { session_.client_->Send(message); });
  }
  void Unreadable(const std::string&) override {
    OnWindowThread([&] {
      session_.client_->Cancel();
      session_.LinkLost(kUnreadableData);
    });
  }
  void SentTooMuch() override {
    OnWindowThread([&] {
      session_.client_->Cancel();
      session_.LinkLost(kPeerSentTooMuch);
    });
  }
  // The host's GAMEDONE, handled: the link's end is now the game's own.
  void GameDone() override {
    OnWindowThread([&] {
      session_.clientPlaying_ = false;
      session_.clientGameEnded_ = true;
    });
  }
  void ShowWatch(WatchedWindow window) override {
    OnWindowThread([&] { session_.OpenWatch(window); });
  }
  bool WatchShown(WatchedWindow window) override {
    return OnWindowThread([&] { return session_.Watched(window) != nullptr; });
  }
  void CloseWatch(WatchedWindow window) override {
    OnWindowThread([&] { session_.CloseWatched(window); });
  }
  void ShowChallengeFinding() override {
    OnWindowThread([&] {
      QWidget* window = session_.Watched(WatchedWindow::Challenge);
      if (window == nullptr) window = session_.OpenWatch(WatchedWindow::Challenge);
      if (auto* replay = qobject_cast<ReplayChallengeWindow*>(window)) replay->ShowHostFinding();
    });
  }
  void CloseUserWindows() override {
    OnWindowThread([&] { session_.CloseUserWindows(); });
  }
  void HidePlayByPlay() override {
    OnWindowThread([&] {
      if (auto* game = qobject_cast<GameWindow*>(session_.windows_.Find("GAMEFORM"))) game->HidePlayByPlay();
    });
  }

 private:
  InternetSession& session_;
};

InternetSession::InternetSession(ProgramState& state, WindowHost& windows, MessageService& messages,
                                 InternetOptions options, std::unique_ptr<Network> network, QObject* parent)
    : QObject(parent),
      state_(state),
      windows_(windows),
      messages_(messages),
      options_(std::move(options)),
      network_(network ? std::move(network) : MakeLateNetwork([this](const std::string& problem) {
                 Tell(QString::fromStdString(problem), "Tolvane Football");
               })),
      host_(std::make_unique<HostLink>(*network_, static_cast<HostLinkEvents&>(*this), options_.times)),
      client_(std::make_unique<ClientLink>(*network_, static_cast<ClientLinkEvents&>(*this), options_.times)) {
  // The waits of the link (a silent caller, a call without answer, an unfinished message)
  // are measured a few times a second.
  ticks_.setInterval(200);
  connect(&ticks_, &QTimer::timeout, this, [this] {
    host_->Tick();
    client_->Tick();
  });
  ticks_.start();
}

InternetSession::~InternetSession() {
  // A game thread still at work for the host's game ends before the game goes.
  if (watchedThread_ != nullptr) watchedThread_->Stop();
  // The games take their ports out of the state before the links go.
  clientGame_.reset();
  hostGame_.reset();
}

bool InternetSession::StartListening() {
  std::string error;
  if (host_->Listen(options_.listenAddress, options_.port, error)) return true;
  Tell("No game session can be opened on port " + QString::number(options_.port) + ": " + QString::fromStdString(error),
       "Host Internet Game Session");
  return false;
}

void InternetSession::AcceptCall() {
  if (host_->state() != HostLink::State::Named) return;
  GameSwitches& w = state_.switches;
  w.InternetHost = true;
  w.InternetClient = false;
  w.HostSlot = 0;
  w.ClientSlot = 0;
  dropAfterTask_ = false;  // a link let go before is no concern of this one
  host_->Accept();
  Q_EMIT RoleChanged(InternetRole::Host);
}

void InternetSession::DeclineCall() { host_->Decline(); }

void InternetSession::SendGame() {
  if (!host_->Accepted()) return;
  HourglassPointer hourglass;
  state_.switches.InternetHost = true;
  state_.switches.InternetGameReady = false;
  host_->SendGame(BuildGameSetupMessage(state_, state_.rules.TwoPointRule));
  // From here on the plays' results go to the client and the client's calls come in.
  hostGame_.reset();
  if (!hostOutput_) hostOutput_ = std::make_unique<HostOutput>(*this);
  {
    std::lock_guard lock(itemsMutex_);
    items_.clear();
  }
  hostLinkLost_ = false;
  hostGame_ = std::make_unique<HostGame>(state_, *hostOutput_, *state_.decisions, state_.playReports);
  hostGame_->Install();
  // The toss waits for the client: it is the first step of the game window's game.
  if (auto* game = qobject_cast<GameWindow*>(windows_.Load("GAMEFORM"))) {
    game->SetOpeningStep([this] { OpenHostGame(); });
    GameWindowThread();
  }
}

void InternetSession::OpenHostGame() {
  if (state_.switches.GameStarted || !hostGame_ || !hostOutput_) return;
  const int before = clientAnswers_[0];
  hostOutput_->WaitFor([this] { return state_.switches.InternetGameReady || hostLinkLost_; });
  clientAnswers_[0] = before;  // the set-up is no answer
  RunOpeningToss(state_);
}

// ---- the game on its thread ----------------------------------------------------------

GameThread* InternetSession::GameWindowThread() {
  auto* game = qobject_cast<GameWindow*>(windows_.Find("GAMEFORM"));
  GameThread* thread = game != nullptr ? game->Thread() : nullptr;
  if (thread != nullptr && watchedThread_ != thread) {
    watchedThread_ = thread;
    connect(thread, &GameThread::taskFinished, this, &InternetSession::AfterGameTask);
    connect(thread, &GameThread::taskFailed, this, [this] {
      if (watchedThread_ != nullptr && !watchedThread_->Running()) DropLinkAfterTask();
    });
    // A game window closed over a task: its thread has ended when it goes.
    connect(thread, &QObject::destroyed, this, [this] { DropLinkAfterTask(); });
  }
  return thread;
}

bool InternetSession::ItemsWaiting() {
  std::lock_guard lock(itemsMutex_);
  return !items_.empty();
}

std::optional<InternetSession::GameItem> InternetSession::NextItem() {
  std::lock_guard lock(itemsMutex_);
  if (items_.empty()) return std::nullopt;
  GameItem item = std::move(items_.front());
  items_.pop_front();
  return item;
}

void InternetSession::PassToHostGame(GameItem item) {
  {
    std::lock_guard lock(itemsMutex_);
    items_.push_back(std::move(item));
  }
  DeliverToHostGame();
}

void InternetSession::DeliverToHostGame() {
  GameThread* thread = GameWindowThread();
  if (thread == nullptr) {
    // Games run on the window thread: after the socket's event, as any other step.
    if (!GamesOnTheirThread()) QTimer::singleShot(0, this, [this] { RunHostItems(); });
    // Otherwise the game window is still to come: its game takes what waits.
    return;
  }
  thread->Wake();
  // Until the game has started, its opening step takes what comes.
  if (!state_.switches.GameStarted || thread->Running()) return;
  if (thread->Post([this] { RunHostItems(); })) ownTaskPosted_ = true;
}

void InternetSession::AfterGameTask() {
  const bool own = std::exchange(ownTaskPosted_, false);
  GameThread* thread = GameWindowThread();
  if (thread == nullptr || thread->Running()) return;
  DropLinkAfterTask();
  if (clientGame_) {
    // What the host sent while the window's task (a call of the user, the activation) or
    // this session's ran is handled now, in order.
    if (!ItemsWaiting()) return;
    if (thread->Post([this] {
          if (clientGame_) clientGame_->HandleHeld();
          RunClientItems();
        }))
      ownTaskPosted_ = true;
    return;
  }
  if (!hostGame_ || !state_.switches.GameStarted) return;
  // After a step of the window's own (a play of the host's user) the calls held while it
  // ran are handled; after one of this session's, only what came since.
  if (own && !ItemsWaiting()) return;
  if (thread->Post([this] {
        if (hostGame_) hostGame_->HandleHeld();
        RunHostItems();
      }))
    ownTaskPosted_ = true;
}

void InternetSession::RunHostItems() {
  while (std::optional<GameItem> item = NextItem()) {
    if (!hostGame_) continue;
    switch (item->kind) {
      case GameItem::Kind::Message: hostGame_->Handle(item->frame); break;
      case GameItem::Kind::Ready: state_.switches.InternetGameReady = true; break;
      case GameItem::Kind::Lost:
        hostLinkLost_ = true;
        if (item->onGameThread) {
          // The windows hear of it before the game plays on (to its end, when nobody is
          // left at a window).
          DisconnectFromOpponent(state_.switches, state_.flow);
          const QString text = QString::fromStdString(item->text);
          OnWindowThread([&] { LinkEnded(text, true); });
        }
        hostGame_->LinkLost();
        break;
    }
  }
}

void InternetSession::PassToClientGame(GameItem item) {
  {
    std::lock_guard lock(itemsMutex_);
    items_.push_back(std::move(item));
  }
  GameThread* thread = GameWindowThread();
  if (thread == nullptr) {
    // Games run on the window thread: after the socket's event, as any other step. Otherwise
    // the game window is still to come: what waits is taken after its first task.
    if (!GamesOnTheirThread()) QTimer::singleShot(0, this, [this] { RunClientItems(); });
    return;
  }
  // While the game's thread works (a call of the user, a play being shown, a decision
  // window open) the message waits for the end of that task.
  if (thread->Running()) return;
  if (thread->Post([this] { RunClientItems(); })) ownTaskPosted_ = true;
}

void InternetSession::RunClientItems() {
  while (std::optional<GameItem> item = NextItem()) {
    if (!clientGame_) continue;
    switch (item->kind) {
      case GameItem::Kind::Message: clientGame_->Handle(item->frame); break;
      case GameItem::Kind::Lost: {
        // A window shown for the host's side closes with the link; the loss is told once.
        const bool watched = OnWindowThread([&] { return CloseWatchedWindows(); });
        clientGame_->LinkEnded();
        if ((EndClientGame() || watched) && !item->text.empty()) {
          const QString text = QString::fromStdString(item->text);
          OnWindowThread([&] { Tell(text, "Tolvane Football"); });
        }
        break;
      }
      case GameItem::Kind::Ready: break;
    }
  }
}

bool InternetSession::EndClientGame() {
  GameSwitches& w = state_.switches;
  const bool playing = clientGame_ && !clientGame_->Over() && w.GameInProgress && !w.GameOver;
  if (playing) {
    // The client's calls end with the link; its copy of the game is never recorded.
    w.GameOver = true;
    w.GameDoneProcessed = true;
  }
  DisconnectFromOpponent(w, state_.flow);
  if (playing) state_.flow.MyTurnToCall = false;
  return playing;
}

void InternetSession::Call(const std::string& address) { client_->Call(address, options_.port, state_.setup.Settings.ScreenName); }

void InternetSession::CancelCall() {
  const bool wasClient = client_->Accepted();
  client_->Cancel();
  if (host_->Accepted()) return;
  DisconnectFromOpponent(state_.switches, state_.flow);
  if (wasClient) Q_EMIT RoleChanged(InternetRole::None);
}

bool InternetSession::SendChat(const std::string& line) {
  const GameSwitches& w = state_.switches;
  if (w.InternetHost && host_->Accepted())
    host_->Send(ChatMessage(line));
  else if (w.InternetClient && client_->Accepted())
    client_->Send(ChatMessage(line));
  else
    return false;
  chat_.AddSent(line.substr(0, kChatTextLength));
  Q_EMIT ChatLineAdded(FromFileText(chat_.Lines().back()));
  return true;
}

void InternetSession::Disconnect() {
  const bool host = host_->Accepted();
  // While a game works on its own thread the program's switches are its own: the link's
  // are let go there (the host's game takes the end of the link at its next step), or
  // else here once its task has ended; the windows hear of it then.
  GameThread* thread = GameWindowThread();
  const bool gameAtWork = thread != nullptr && thread->Running();
  if (host && hostGame_) PassToHostGame({GameItem::Kind::Lost, {}, {}, gameAtWork});
  if (host) host_->Close();
  if (client_->state() != ClientLink::State::Idle) client_->Cancel();
  if (gameAtWork) {
    dropAfterTask_ = true;
    return;
  }
  DisconnectFromOpponent(state_.switches, state_.flow);
  Q_EMIT RoleChanged(InternetRole::None);
}

void InternetSession::DropLinkAfterTask() {
  if (!std::exchange(dropAfterTask_, false)) return;
  // Unless the game's thread let the link go already.
  if (ConnectedToOpponent(state_.switches)) LinkEnded(QString());
}

// ---- the host's link ----------------------------------------------------------------

void InternetSession::CallerNamed(const std::string& name) {
  QApplication::beep();
  Q_EMIT CallerAnnounced(FromFileText(name));
  windows_.Open("FbInternetHost", Modality::Modeless);
}

void InternetSession::CallerLeft(const std::string& message) {
  Q_EMIT CallerWithdrew();
  if (!message.empty()) Tell(QString::fromStdString(message), "Host Internet Game Session");
}

void InternetSession::OpponentLost(const std::string& message) {
  // The host plays on alone, its computer coaching the client's team. While the game's
  // thread is at work the program's switches are its own: the loss is taken there whole.
  GameThread* thread = hostGame_ ? GameWindowThread() : nullptr;
  if (thread != nullptr && thread->Running()) {
    PassToHostGame({GameItem::Kind::Lost, {}, message, true});
    return;
  }
  if (hostGame_) PassToHostGame({GameItem::Kind::Lost, {}, {}});
  LinkEnded(QString::fromStdString(message));
}

void InternetSession::GameReady() {
  // While the game's thread works, it takes the news with the client's messages, in order.
  GameThread* thread = GameWindowThread();
  if (hostGame_ && thread != nullptr && thread->Running())
    PassToHostGame({GameItem::Kind::Ready, {}, {}});
  else
    state_.switches.InternetGameReady = true;
}

// ---- the client's link --------------------------------------------------------------

void InternetSession::CallFailed(const std::string& message) {
  Q_EMIT CallNotMade(FromFileText(message));
  Tell(FromFileText(message), "Join Internet Game Session");
}

void InternetSession::CallAccepted() {
  GameSwitches& w = state_.switches;
  w.InternetClient = true;
  w.InternetHost = false;
  w.ClientSlot = 0;
  w.HostSlot = 0;
  dropAfterTask_ = false;
  clientGameEnded_ = false;
  Q_EMIT RoleChanged(InternetRole::Client);
  Q_EMIT ClientAccepted();
}

void InternetSession::CallDeclined() {
  DisconnectFromOpponent(state_.switches, state_.flow);
  Q_EMIT ClientDeclined();
  Tell("Call declined!", "Join Internet Game Session");
}

void InternetSession::HostBusy() {
  DisconnectFromOpponent(state_.switches, state_.flow);
  Q_EMIT ClientDeclined();
  Tell(kHostBusy, "Join Internet Game Session");
}

void InternetSession::GameComing(const Frame& frame) {
  std::string error;
  const std::unique_ptr<GameSetupMessage> setup = ReadGameSetupMessage(frame.bytes, error);
  if (!setup) {
    client_->Cancel();
    LinkEnded(QString::fromStdString(std::string(kUnreadableData)));
    return;
  }
  if (state_.switches.GameInProgress && windows_.Find("GAMEFORM") != nullptr && windows_.Find("GAMEFORM")->isVisible()) {
    // A game window already shows a game: the new one replaces it.
    windows_.Find("GAMEFORM")->hide();
  }
  IntGameSetup(state_, *setup);
  clientGame_.reset();
  {
    std::lock_guard lock(itemsMutex_);
    items_.clear();
  }
  if (!clientOutput_) clientOutput_ = std::make_unique<ClientOutput>(*this);
  clientGame_ = std::make_unique<ClientGame>(state_, *clientOutput_, false);
  clientGame_->Install();
  client_->SendGameReady();
  clientPlaying_ = true;
  clientGameEnded_ = false;
  auto* game = qobject_cast<GameWindow*>(windows_.Open("GAMEFORM", Modality::Modeless));
  // The host's messages are handled on the game window's thread from here on, until the
  // window ends the game (at its end, or abandoned by its close box).
  GameWindowThread();
  if (game != nullptr)
    connect(game, &GameWindow::gameEnded, this, &InternetSession::ClientGameWindowEnded, Qt::UniqueConnection);
}

void InternetSession::ClientGameWindowEnded() { clientPlaying_ = false; }

namespace {

const char* WatchedForm(WatchedWindow window) {
  switch (window) {
    case WatchedWindow::CoinToss: return "COINTOSS";
    case WatchedWindow::Penalty: return "REFEREE";
    case WatchedWindow::Challenge: return "FBReplayChallenge";
    case WatchedWindow::Clock: return "CLOCKMANAGEMENT";
  }
  return "";
}

// Marks a window shown for the host's side (the "watching" property, also read by tests).
void MarkWatching(QWidget* window, bool on) {
  window->setProperty("watching", on);
  if (auto* clock = qobject_cast<ClockManagementWindow*>(window)) clock->SetWatching(on);
  // A watcher's turn light is red from the moment the window shows, whatever it showed the
  // last time the window was up.
  if (on)
    for (QLabel* light : window->findChildren<QLabel*>())
      if (light->accessibleName() == "Turn light") SetTurnLight(light, false);
}

}  // namespace

QWidget* InternetSession::OpenWatch(WatchedWindow which) {
  const QString form = WatchedForm(which);
  QWidget* game = windows_.Find("GAMEFORM");
  QWidget* window = windows_.Load(form);
  if (window == nullptr) return nullptr;
  if (window->isVisible()) {
    // Up already (a second flag before the first was decided): it shows the new state.
    if (window->property("watching").toBool()) return window;
    window->hide();
  }
  MarkWatching(window, true);
  // Over the game window, as every window of the game; the game goes on meanwhile.
  QPointer<QWidget> guarded = window;
  windows_.OpenOver(form, game, [guarded] {
    if (guarded != nullptr && !guarded->isVisible()) MarkWatching(guarded, false);
  });
  return window;
}

QWidget* InternetSession::Watched(WatchedWindow which) const {
  QWidget* window = windows_.Find(WatchedForm(which));
  return window != nullptr && window->isVisible() && window->property("watching").toBool() ? window : nullptr;
}

void InternetSession::CloseWatched(WatchedWindow which) {
  QWidget* window = windows_.Find(WatchedForm(which));
  if (window == nullptr || !window->property("watching").toBool()) return;
  MarkWatching(window, false);
  window->hide();
}

bool InternetSession::CloseWatchedWindows() {
  bool closed = false;
  for (WatchedWindow which :
       {WatchedWindow::CoinToss, WatchedWindow::Penalty, WatchedWindow::Challenge, WatchedWindow::Clock}) {
    if (Watched(which) != nullptr) closed = true;
    CloseWatched(which);
  }
  return closed;
}

void InternetSession::CloseUserWindows() {
  // What the user typed or picked stays in them for their next opening; the line-up
  // editor's changes made so far stay with the team, as when the play clock runs out.
  for (const char* form : {"FBAUDIBLE", "STATREPORT", "QUICKSUB", "GAMESETUP", "PACEFORM"})
    if (QWidget* window = windows_.Find(form); window != nullptr && window->isVisible()) window->hide();
  QWidget* roster = windows_.Find("ROSTERFORM");
  if (state_.switches.LineupEditOpen && roster != nullptr && roster->isVisible()) roster->hide();
}

void InternetSession::LinkLost(const std::string& message) {
  if (clientGame_ && clientPlaying_) {
    // The game takes the end of the link after the host's last messages, on its own thread:
    // it is told only when the game had not ended by then.
    PassToClientGame({GameItem::Kind::Lost, {}, message});
    LinkEnded(QString(), true);
    return;
  }
  LinkEnded(clientGameEnded_ ? QString() : QString::fromStdString(message));
}

// ---- both ---------------------------------------------------------------------------

void InternetSession::MessageReceived(const Frame& frame) {
  // The game's own messages go to the game once it is played here; until then they are
  // taken whole and set aside.
  if (frame.kind == MessageKind::Chat) ChatReceived(frame);
  // The game's steps run from the event loop, not inside the socket's own event: a step
  // that waits for the other machine (a decision window) must hear its next data.
  if (frame.kind == MessageKind::Chat) return;
  if (hostGame_ && host_->Accepted()) {
    if (!RoomForMessage()) {
      host_->Drop(kPeerSentTooMuch);
      return;
    }
    PassToHostGame({GameItem::Kind::Message, frame, {}});
    return;
  }
  if (clientGame_ && clientPlaying_ && client_->Accepted()) {
    if (!RoomForMessage()) {
      client_->Drop(kPeerSentTooMuch);
      return;
    }
    PassToClientGame({GameItem::Kind::Message, frame, {}});
  }
}

bool InternetSession::RoomForMessage() {
  std::lock_guard lock(itemsMutex_);
  return items_.size() < kMostWaitingMessages;
}

void InternetSession::ShowRefusal(const std::string& text) {
  if (QWidget* game = windows_.Find("GAMEFORM"))
    if (auto* status = game->findChild<QLabel*>("StatusLabel")) status->setText(FromFileText(text));
}

void InternetSession::ChatReceived(const Frame& frame) {
  const bool beep = chat_.AddReceived(ChatTextOf(frame.bytes), network_->Now());
  Q_EMIT ChatLineAdded(FromFileText(chat_.Lines().back()));
  if (beep) QApplication::beep();
  // The chat window comes up with the line when it is hidden (not while a modal window is
  // up). Over a game in sight it takes neither the focus nor the top: a line that comes
  // during the game (the host's end of a quarter) leaves the user at his calls, the chat
  // window beside the game window, under it.
  if (windows_.ModalOpen()) return;
  QWidget* chat = windows_.Load("FbInternetChat");
  if (chat == nullptr || chat->isVisible()) return;
  QWidget* game = windows_.Find("GAMEFORM");
  if (game == nullptr || !game->isVisible()) {
    windows_.Open("FbInternetChat", Modality::Modeless);
    return;
  }
  chat->setAttribute(Qt::WA_ShowWithoutActivating, true);
  chat->show();
  chat->setAttribute(Qt::WA_ShowWithoutActivating, false);
  game->raise();
}

void InternetSession::LinkEnded(const QString& message, bool keepSwitches) {
  if (!keepSwitches) DisconnectFromOpponent(state_.switches, state_.flow);
  if (QWidget* chat = windows_.Find("FbInternetChat")) chat->hide();
  Q_EMIT RoleChanged(InternetRole::None);
  if (!message.isEmpty()) Tell(message, "Tolvane Football");
}

void InternetSession::Tell(const QString& text, const QString& title) {
  QTimer::singleShot(0, this, [this, text, title] {
    QWidget* game = windows_.Find("GAMEFORM");
    if (game == nullptr || !game->isVisible()) {
      messages_.Inform(text, title, MessageIcon::Exclamation);
      return;
    }
    messages_.ShowOver({text, title, MessageIcon::Exclamation, QMessageBox::Ok, QMessageBox::Ok}, game, {});
  });
}

}  // namespace tolvane::ui
