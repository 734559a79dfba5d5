/*
 * Provides the dialogs of a two-player internet game: waiting for a caller, choosing the
 * opponent's team, calling a host and chatting. All of them share one InternetSession, which holds
 * the link; the windows pass on the user's choices and follow its signals. On the host's side a
 * named caller enables the answer buttons, an accepted call leads to the team choice, and that
 * choice sets the slots before the game is sent. On the client's side a call ends in a signal that
 * either hides the dialog or makes another attempt possible. Buttons mostly hide the windows, so
 * handlers must cope with signals that arrive while they are hidden.
 */
#include "ui/network/network_windows.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/data/text.hpp"
#include "core/network/address_book.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

namespace {

constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

void TakeOwnerIcon(QWidget* window, QWidget* parent) {
  if (parent != nullptr) window->setWindowIcon(parent->window()->windowIcon());
}

// "My Screen Name: " and the stored name, whose leading blanks are dropped where it is kept.
QString ScreenNameText(ProgramState& state) {
  // Taken by reference, so the trimmed name is what the settings hold from here on.
  std::string& name = state.setup.Settings.ScreenName;
  name = Trim(name);
  return "My Screen Name: " + FromFileText(name);
}

QLabel* NamedLabel(const char* name, const QString& text, const QString& accessible, QWidget* parent) {
  QLabel* label = PlainLabel(text, parent);
  label->setObjectName(name);
  label->setAccessibleName(accessible);
  label->setWordWrap(true);
  return label;
}

// The green square beside each team's button.
QFrame* GreenSquare(const char* name, QWidget* parent) {
  auto* square = new QFrame(parent);
  square->setObjectName(name);
  square->setAccessibleName("Team marker");
  square->setFixedSize(18, 18);
  square->setStyleSheet("background-color: #00c000; border: 1px solid black;");
  return square;
}

}  // namespace

// ---- FbInternetHost ------------------------------------------------------------------

InternetHostWindow::InternetHostWindow(ProgramState& state, InternetSession& session, QWidget* parent)
    : QDialog(parent, kDialogFlags), state_(state), session_(session) {
  setObjectName("FbInternetHost");
  setAccessibleName("Host Internet Game Session");
  TakeOwnerIcon(this, parent);
  messageLabel_ = NamedLabel("MESSAGELABEL", "", "Call", this);
  messageLabel_->setAlignment(Qt::AlignCenter);
  QFont bold = messageLabel_->font();
  bold.setBold(true);
  messageLabel_->setFont(bold);
  screenNameLabel_ = NamedLabel("MyScreenNameLabel", "", "My screen name", this);
  accept_ = CommandButton("ACCEPTCommand", "&Accept Call", this);
  decline_ = CommandButton("DECLINECommand", "&Decline Call", this);
  // Enter accepts the call. While no caller is named the button is disabled, and Enter then does
  // nothing.
  accept_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(accept_);
  buttons->addWidget(decline_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(screenNameLabel_);
  layout->addStretch();
  layout->addWidget(messageLabel_);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(460, 220);
  connect(accept_, &QPushButton::clicked, this, &InternetHostWindow::AcceptCall);
  connect(decline_, &QPushButton::clicked, this, &InternetHostWindow::DeclineCall);
  // Both signals are connected before the listening starts, so a caller announced from then on is
  // not missed.
  connect(&session_, &InternetSession::CallerAnnounced, this, &InternetHostWindow::Named);
  connect(&session_, &InternetSession::CallerWithdrew, this, &InternetHostWindow::Waiting);
  // The waiting state is set first; set after the listening, it could wipe out a caller who had
  // just been named.
  Waiting();
  // The window listens from its first opening on.
  session_.StartListening();
}

// A session that is not closed keeps its texts, so a caller named while the window was hidden can
// still be answered. If listening fails, Waiting is skipped and the window does not claim to wait.
void InternetHostWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  screenNameLabel_->setText(ScreenNameText(state_));
  // After a disconnect the host listens again when the window is opened.
  if (session_.HostState() == HostLink::State::Closed && session_.StartListening()) Waiting();
}

void InternetHostWindow::reject() { DeclineCall(); }

// The common resting state, used at the start, after a withdrawal, after a decline and when
// listening resumes. Both buttons are off because there is nobody to answer.
void InternetHostWindow::Waiting() {
  setWindowTitle("Waiting For Incoming Call...");
  messageLabel_->setText("Waiting For Incoming Call...");
  accept_->setEnabled(false);
  decline_->setEnabled(false);
}

// The only place that enables the answer buttons, so they work just while a caller has been named
// and not yet answered.
void InternetHostWindow::Named(const QString& name) {
  setWindowTitle("Host Internet Game Session");
  accept_->setEnabled(true);
  decline_->setEnabled(true);
  messageLabel_->setText(name + " would like to join a game session.");
}

void InternetHostWindow::AcceptCall() {
  // The session's state decides, not the button: a caller may be gone by the time the click is
  // handled.
  if (session_.HostState() != HostLink::State::Named) return;
  accept_->setEnabled(false);
  decline_->setEnabled(false);
  session_.AcceptCall();
  hide();
}

void InternetHostWindow::DeclineCall() {
  // Esc and the close button come here too, often with no caller waiting. The session is then left
  // alone and goes on listening, and only the window is reset and hidden.
  if (session_.HostState() == HostLink::State::Named) session_.DeclineCall();
  Waiting();
  hide();
}

// ---- FBINTERNETCALL ------------------------------------------------------------------

InternetCallWindow::InternetCallWindow(ProgramState& state, InternetSession& session, MessageService& messages,
                                       QWidget* parent)
    : QDialog(parent, kDialogFlags), state_(state), session_(session), messages_(messages) {
  setObjectName("FBINTERNETCALL");
  setWindowTitle("Select a team for your internet opponent.");
  setAccessibleName("Select a team for your internet opponent.");
  TakeOwnerIcon(this, parent);
  QLabel* message = NamedLabel("MessageLabel", "Select a team for your internet opponent.", "Message", this);
  message->setAlignment(Qt::AlignCenter);
  command1_ = CommandButton("Command1", "", this);
  command2_ = CommandButton("Command2", "", this);
  for (QPushButton* b : {command1_, command2_}) b->setMinimumWidth(360);
  auto* grid = new QGridLayout;
  grid->addWidget(GreenSquare("Shape1", this), 0, 0);
  grid->addWidget(command1_, 0, 1);
  grid->addWidget(GreenSquare("Shape2", this), 1, 0);
  grid->addWidget(command2_, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message);
  layout->addLayout(grid);
  // The number passed is the team slot the opponent gets, matching the caption that showEvent puts
  // on the same button.
  connect(command1_, &QPushButton::clicked, this, [this] { Choose(1); });
  connect(command2_, &QPushButton::clicked, this, [this] { Choose(2); });
}

void InternetCallWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Network games run without the play clock.
  state_.flow.PlayClockOn = false;
  state_.flow.PlayClockSeconds = 9999;
  // The captions are made at each show because the teams in the slots can differ from one game to
  // the next.
  const SlotState& ts = state_.teamSlots;
  command1_->setText("Internet Opponent will coach " + FromFileText(TrimRight(ts.SlotTeams[1].City)));
  command2_->setText("Internet Opponent will coach " + FromFileText(TrimRight(ts.SlotTeams[2].City)));
  command1_->setAccessibleName(command1_->text());
  command2_->setAccessibleName(command2_->text());
}

// The way out when the link is gone. It sends no game and leaves the host switch and both slots
// untouched.
void InternetCallWindow::PlayHere() {
  hide();
  messages_.Inform("The internet opponent is no longer connected: this game is played on this machine alone.",
                   "Select a team for your internet opponent.", MessageIcon::Exclamation);
}

// A visible window is never closed directly. With the call accepted the close is ignored, because
// the opponent still waits for a team; without a link the window hides itself and the game stays
// local. The base handler sees only a window that is already hidden. The test compares states by
// their order, so rearranging the HostLink states would change what counts as connected.
void InternetCallWindow::closeEvent(QCloseEvent* e) {
  if (!isVisible() || session_.HostState() >= HostLink::State::Accepted) {
    if (isVisible()) e->ignore();
    else QDialog::closeEvent(e);
    return;
  }
  e->ignore();
  PlayHere();
}

// With the call accepted Esc does nothing, for the same reason as the close button.
void InternetCallWindow::reject() {
  if (session_.HostState() < HostLink::State::Accepted) PlayHere();
}

void InternetCallWindow::Choose(int clientSlot) {
  GameSwitches& w = state_.switches;
  // The link is tested again at the click, since it can drop while the window waits for a choice.
  if (session_.HostState() < HostLink::State::Accepted) {
    PlayHere();
    return;
  }
  w.InternetHost = true;
  w.ClientSlot = clientSlot;
  // The two slots are 1 and 2, so the host takes the other one: 3 - 1 = 2 and 3 - 2 = 1. Any other
  // argument would give a slot that does not exist.
  w.HostSlot = 3 - clientSlot;
  // Each side has a person at it, so no coach is left to the computer. This and the slots must be
  // set before SendGame, which starts the shared game from the state.
  state_.situation.CoachTypes.fill(CoachKind::Human);
  session_.SendGame();
  hide();
}

// ---- FbInternetClient ----------------------------------------------------------------

InternetClientWindow::InternetClientWindow(ProgramState& state, InternetSession& session, QWidget* parent)
    : QDialog(parent, kDialogFlags), state_(state), session_(session) {
  setObjectName("FbInternetClient");
  setWindowTitle("Join Internet Game Session");
  setAccessibleName("Join Internet Game Session");
  TakeOwnerIcon(this, parent);
  messageLabel_ = NamedLabel("MESSAGELabel", "", "Call", this);
  messageLabel_->setAlignment(Qt::AlignCenter);
  screenNameLabel_ = NamedLabel("MyScreenNameLabel", "", "My screen name", this);
  ipList_ = new QComboBox(this);
  ipList_->setObjectName("IPlist");
  ipList_->setAccessibleName("League members");
  ipList_->setMinimumContentsLength(40);
  ipList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  QFont fixed("Monospace");
  // The hint picks a typewriter face on machines that have no font called "Monospace".
  fixed.setStyleHint(QFont::TypeWriter);
  ipList_->setFont(fixed);
  ipText_ = new QLineEdit(this);
  ipText_->setObjectName("IPText");
  ipText_->setAccessibleName("IP Address");
  auto* ipLabel = new QLabel("IP Address", this);
  ipLabel->setBuddy(ipText_);
  connect_ = CommandButton("CONNECTCommand", "&Connect", this);
  cancel_ = CommandButton("CANCELCommand", "&Cancel", this);
  connect_->setDefault(true);
  auto* form = new QGridLayout;
  form->addWidget(ipLabel, 0, 0);
  form->addWidget(ipText_, 0, 1);
  form->addWidget(ipList_, 1, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(connect_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(screenNameLabel_);
  layout->addLayout(form);
  layout->addWidget(messageLabel_);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(560, 240);

  // The signal fires only when the user picks an entry, even the same one twice. Refilling the
  // list in showEvent therefore leaves an address typed earlier in place.
  connect(ipList_, &QComboBox::activated, this, [this](int index) {
    ipText_->setText(QString::fromStdString(AddressOfIpListEntry(ToFileText(ipList_->itemText(index)))));
  });
  connect(connect_, &QPushButton::clicked, this, &InternetClientWindow::Connect);
  connect(cancel_, &QPushButton::clicked, this, &InternetClientWindow::Cancel);
  // A failed call leaves the window open with the reason in it, and the address stays for another
  // try.
  connect(&session_, &InternetSession::CallNotMade, this, [this](const QString& message) {
    messageLabel_->setText(message);
    connect_->setEnabled(true);
  });
  // The Connect button stays disabled after an accepted call, so no second call starts during the
  // game. RoleChanged enables it again once the role is back to None.
  connect(&session_, &InternetSession::ClientAccepted, this, [this] {
    messageLabel_->clear();
    hide();
  });
  // A decline also empties the address, unlike a failed or cancelled call.
  connect(&session_, &InternetSession::ClientDeclined, this, [this] {
    connect_->setEnabled(true);
    ipText_->clear();
    messageLabel_->clear();
    hide();
  });
  connect(&session_, &InternetSession::RoleChanged, this, [this](InternetRole role) {
    if (role == InternetRole::None) connect_->setEnabled(true);
  });
}

void InternetClientWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  screenNameLabel_->setText(ScreenNameText(state_));
  // The list is built anew at each show, so changes to the address book appear without making the
  // window again.
  ipList_->clear();
  for (const std::string& entry : IpListEntries(state_.addressBook.AddressBook[1]))
    ipList_->addItem(FromFileText(entry));
}

void InternetClientWindow::reject() { Cancel(); }

void InternetClientWindow::Connect() {
  // Blanks around the address are dropped and letters raised: " host1 " is called as "HOST1". An
  // empty box makes no call and changes nothing in the window.
  const QString address = ipText_->text().trimmed().toUpper();
  if (address.isEmpty()) return;
  // The button and the message are set before the call. If the call failed at once, the handler of
  // CallNotMade would run inside it, and setting them afterwards would overwrite its message and
  // leave the button disabled.
  connect_->setEnabled(false);
  messageLabel_->setText("Locating host computer...");
  session_.Call(address.toStdString());
}

// Resets the window itself without waiting for a signal from the session. Esc and the close button
// end the call in the same way.
void InternetClientWindow::Cancel() {
  session_.CancelCall();
  connect_->setEnabled(true);
  messageLabel_->clear();
  hide();
}

// ---- FbInternetChat ------------------------------------------------------------------

InternetChatWindow::InternetChatWindow(InternetSession& session, QWidget* parent)
    : QDialog(parent, kDialogFlags), session_(session) {
  setObjectName("FbInternetChat");
  setWindowTitle("Tolvane Football Chat");
  setAccessibleName("Tolvane Football Chat");
  TakeOwnerIcon(this, parent);
  chatList_ = new QListView(this);
  chatList_->setObjectName("ChatList");
  chatList_->setAccessibleName("Chat lines");
  chatList_->setModel(&lines_);
  chatList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  chatList_->setUniformItemSizes(true);
  chatText_ = new QLineEdit(this);
  chatText_->setObjectName("ChatText");
  chatText_->setAccessibleName("Line to send");
  // The box stops the typing at the length limit of a chat line, so a longer text cannot be
  // entered.
  chatText_->setMaxLength(static_cast<int>(kChatTextLength));
  QPushButton* send = CommandButton("SENDCommand", "&Send", this);
  QPushButton* hideButton = CommandButton("HIDECommand", "&Hide", this);
  QPushButton* clear = CommandButton("CLEARCommand", "&Clear", this);
  send->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(send);
  buttons->addWidget(clear);
  buttons->addStretch();
  buttons->addWidget(hideButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(chatList_, 1);
  layout->addWidget(chatText_);
  layout->addLayout(buttons);
  resize(480, 360);
  // The session keeps the conversation, so a window made late shows the lines that came before it.
  // The signal is connected only afterwards, so no line is taken twice.
  for (const std::string& line : session_.Chat().Lines()) AddLine(FromFileText(line));
  connect(send, &QPushButton::clicked, this, &InternetChatWindow::Send);
  connect(hideButton, &QPushButton::clicked, this, &QDialog::hide);
  // The session's log goes with the visible lines; otherwise the cleared lines would return in a
  // chat window made later.
  connect(clear, &QPushButton::clicked, this, [this] {
    chatText_->clear();
    lines_.setStringList({});
    session_.ClearChat();
  });
  connect(&session_, &InternetSession::ChatLineAdded, this, &InternetChatWindow::AddLine);
}

void InternetChatWindow::Send() {
  const std::string line = ToFileText(chatText_->text().trimmed());
  if (!session_.SendChat(line)) {
    QApplication::beep();  // no link: the line stays in the box
    return;
  }
  // Emptied only after the session took the line. Nothing is added to the list here: lines reach
  // it through ChatLineAdded.
  chatText_->clear();
}

void InternetChatWindow::AddLine(const QString& line) {
  const int row = lines_.rowCount();
  lines_.insertRow(row);
  lines_.setData(lines_.index(row), line);
  // The cast keeps the subtraction signed: a list below the limit gives a negative excess, and
  // nothing is removed. Above it the oldest rows go, as new ones are added at the end.
  const int excess = lines_.rowCount() - static_cast<int>(ChatLog::kMaxLines);
  if (excess > 0) lines_.removeRows(0, excess);
  if (lines_.rowCount() >= 6) {
    // Looked up after the trimming, because removing rows from the top moves the last line to a
    // new index.
    const QModelIndex last = lines_.index(lines_.rowCount() - 1);
    chatList_->setCurrentIndex(last);
    chatList_->scrollTo(last);
  }
}

// ---- registration --------------------------------------------------------------------

InternetSession* RegisterNetworkWindows(WindowHost& host, ProgramState& state, MessageService& messages,
                                        InternetOptions options, QObject* owner, std::unique_ptr<Network> network) {
  // The owner is the session's Qt parent, and the factories keep a plain pointer to it. Each
  // window made later therefore works on the same link, and the owner, the state and the message
  // service must outlive them.
  auto* session = new InternetSession(state, host, messages, std::move(options), std::move(network), owner);
  host.Register("FbInternetHost", [&state, session](QWidget* parent) { return new InternetHostWindow(state, *session, parent); });
  host.Register("FBINTERNETCALL", [&state, session, &messages](QWidget* parent) {
    return new InternetCallWindow(state, *session, messages, parent);
  });
  host.Register("FbInternetClient",
                [&state, session](QWidget* parent) { return new InternetClientWindow(state, *session, parent); });
  host.Register("FbInternetChat", [session](QWidget* parent) { return new InternetChatWindow(*session, parent); });
  return session;
}

}  // namespace tolvane::ui
