/*
 * Builds the dialog shown after a game and turns its buttons into calls to the core game-over
 * functions. Each showing runs OpenGameOver on the shared ProgramState, then fills the score
 * labels and the mail buttons from it. Report and film errors that arrive as FileError become
 * messages, and the window stays open. A mail click asks for a new sender, mails with it and works
 * out the mail buttons again. Exit ends the game in the state, closes a network link and sets
 * exiting_, the flag closeEvent goes by.
 */
#include "ui/aftergame/game_over_window.hpp"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/gamescreen/game_films.hpp"
#include "core/gamescreen/game_over.hpp"
#include "core/gamescreen/game_over_mail.hpp"
#include "ui/aftergame/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/report_viewer.hpp"

namespace tolvane::ui {

namespace {

// The white bold text is meant for the green frame the labels sit in. They start empty, and
// showEvent fills them for each game.
QLabel* ScoreLabel(const char* name, const char* accessible, QWidget* parent) {
  QLabel* label = PlainLabel(QString(), parent);
  label->setObjectName(name);
  label->setAccessibleName(accessible);
  label->setFont(ArialFont(14, true));
  label->setStyleSheet("color: white;");
  return label;
}

}  // namespace

// The state, the window host and the message service are held by reference, so they must outlive
// this window. The mail services and the network callback are its own.
GameOverWindow::GameOverWindow(ProgramState& state, WindowHost& windows, MessageService& messages, MailServices mail,
                               std::function<void()> closeNetwork, QWidget* parent)
    : QDialog(parent),
      state_(state),
      windows_(windows),
      messages_(messages),
      mail_(std::move(mail)),
      closeNetwork_(std::move(closeNetwork)) {
  setObjectName("GAMEDONEFORM");
  setWindowTitle("Game Over");
  setAccessibleName("Game Over");
  // No close box: Exit is the only way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);

  auto* shape = new QFrame(this);
  // The style sheet below finds the frame by this object name. If one is renamed without the
  // other, the green goes and the white score text loses its background.
  shape->setObjectName("Shape1");
  shape->setAccessibleName("Final score");
  shape->setAutoFillBackground(true);
  shape->setStyleSheet("#Shape1 { background-color: #008000; }");
  auto* score = new QGridLayout(shape);
  visitor_ = ScoreLabel("Label1", "Visitor", shape);
  home_ = ScoreLabel("Label2", "Home", shape);
  visitorScore_ = ScoreLabel("Label3", "Visitor score", shape);
  homeScore_ = ScoreLabel("Label4", "Home score", shape);
  score->addWidget(visitor_, 0, 0);
  score->addWidget(visitorScore_, 0, 1, Qt::AlignRight);
  score->addWidget(home_, 1, 0);
  score->addWidget(homeScore_, 1, 1, Qt::AlignRight);
  layout->addWidget(shape);

  auto* kind = new QGroupBox("Boxscore Type", this);
  kind->setObjectName("BoxscoreTypeFrame");
  kind->setAccessibleName("Boxscore Type");
  auto* kindLayout = new QHBoxLayout(kind);
  // Both buttons have the group box as parent, which makes Qt treat them as exclusive. Neither is
  // checked here; the first showEvent does that.
  traditional_ = new QRadioButton("&Traditional", kind);
  traditional_->setObjectName("Option1");
  traditional_->setAccessibleName("Traditional");
  expanded_ = new QRadioButton("&Expanded", kind);
  expanded_->setObjectName("Option2");
  expanded_->setAccessibleName("Expanded");
  kindLayout->addWidget(traditional_);
  kindLayout->addWidget(expanded_);
  layout->addWidget(kind);

  auto* reports = new QGridLayout;
  QPushButton* box = NamedButton("&Boxscore", "Command2", "Boxscore", this);
  QPushButton* pbp = NamedButton("&Play-By-Play", "Command3", "Play-By-Play", this);
  QPushButton* both = NamedButton("&View Both", "Command4", "View Both", this);
  QPushButton* film = NamedButton("&Save Game Film", "Command5", "Save Game Film", this);
  reports->addWidget(box, 0, 0);
  reports->addWidget(pbp, 0, 1);
  reports->addWidget(both, 1, 0);
  reports->addWidget(film, 1, 1);
  layout->addLayout(reports);
  connect(box, &QPushButton::clicked, this, &GameOverWindow::Boxscore);
  connect(pbp, &QPushButton::clicked, this, &GameOverWindow::PlayByPlay);
  connect(both, &QPushButton::clicked, this, &GameOverWindow::ViewBoth);
  connect(film, &QPushButton::clicked, this, &GameOverWindow::SaveFilm);

  emailFrame_ = new QGroupBox("Email Options", this);
  emailFrame_->setObjectName("EmailFrame");
  emailFrame_->setAccessibleName("Email Options");
  auto* mailLayout = new QVBoxLayout(emailFrame_);
  sendBox_ =
      NamedButton("Send Box To League Members", "SendBoxScoreCommand", "Send Box To League Members", emailFrame_);
  statistician_ = NamedButton("Send Game Data To League Statistician", "StatisticianCommand",
                         "Send Game Data To League Statistician", emailFrame_);
  // The settings given at the first sign-on can be changed here too.
  QPushButton* mailSettings = NamedButton("Mail &Settings...", "MailSettingsCommand", "Mail Settings", emailFrame_);
  mailLayout->addWidget(sendBox_);
  mailLayout->addWidget(statistician_);
  mailLayout->addWidget(mailSettings);
  layout->addWidget(emailFrame_);
  // The dialog is reached by name through the window host, so this window needs no pointer to it.
  // With a host that lacks MAILSETUP the click does nothing.
  connect(mailSettings, &QPushButton::clicked, this, [this] {
    if (windows_.Has("MAILSETUP")) windows_.Open("MAILSETUP", Modality::Modal);
  });
  connect(sendBox_, &QPushButton::clicked, this, &GameOverWindow::SendBoxScore);
  connect(statistician_, &QPushButton::clicked, this, &GameOverWindow::SendToStatistician);

  QPushButton* exit = NamedButton("E&xit", "Command1", "Exit", this);
  connect(exit, &QPushButton::clicked, this, &GameOverWindow::Exit);
  layout->addWidget(exit);
  resize(380, 420);
}

bool GameOverWindow::Expanded() const { return expanded_->isChecked(); }

// OpenGameOver runs first, so the mail buttons and the score labels read the state as that call
// leaves it.
void GameOverWindow::showEvent(QShowEvent* e) {
  OpenGameOver(state_);
  RefreshMailButtons();
  const SlotState& t = state_.teamSlots;
  // Slot 1 is the visitor and slot 2 the home team, in the team slots and in ScoreBySlot alike.
  // TrimRight takes off blanks at the end of the city name.
  visitor_->setText(FromFileText(TrimRight(t.SlotTeams[1].City)));
  home_->setText(FromFileText(TrimRight(t.SlotTeams[2].City)));
  visitorScore_->setText(QString::number(state_.situation.ScoreBySlot[1]));
  homeScore_->setText(QString::number(state_.situation.ScoreBySlot[2]));
  // The first game takes the preference; later games keep the kind last chosen here.
  if (!kindChosen_) {
    (state_.setup.BoxStyle == BoxScoreStyle::Expanded ? expanded_ : traditional_)->setChecked(true);
    // From now on the radio buttons themselves hold the choice, and this window does not read
    // BoxStyle again.
    kindChosen_ = true;
  }
  // The same window object serves later games. Left true by the last Exit, this flag would let a
  // close request through.
  exiting_ = false;
  QDialog::showEvent(e);
}

// Even without a close box the desktop can ask for a close, for instance by a keyboard shortcut.
// Ignoring the event keeps the dialog on screen. Escape takes another path: it reaches reject(),
// which calls Exit.
void GameOverWindow::closeEvent(QCloseEvent* e) {
  // Only Exit leaves the window.
  if (!exiting_) e->ignore();
  else QDialog::closeEvent(e);
}

void GameOverWindow::RefreshMailButtons() {
  const GameSwitches& sw = state_.switches;
  // The network client's copy of the host's game is the host's to mail, also once the
  // link has closed.
  const bool client = sw.InternetClient || state_.run.HostsGameCopy;
  // Disabling the group box disables everything in it, whatever the buttons' own flags say. For a
  // network client all three buttons are therefore grey, Mail Settings included, even if
  // MailButtons offers the box score. An exhibition game has the same effect.
  emailFrame_->setEnabled(!client && state_.switches.GameType != GameKind::Exhibition);
  const GameOverMailButtons offered = MailButtons(state_);
  sendBox_->setEnabled(offered.boxScore);
  statistician_->setEnabled(offered.statistician);
}

// The common path of the three report buttons. The box-score kind is read at the click, so a
// changed radio button counts for the next report. After a FileError the method returns early, so
// no viewer opens on a report that was not written.
void GameOverWindow::Report(GameOverReport kind) {
  HandedOffReport report;
  try {
    report = ViewGameOverReport(state_, state_, kind, Expanded());
  } catch (const FileError& e) {
    messages_.Inform(QString("The report cannot be written: ") + e.what(), "Game Over", MessageIcon::Exclamation);
    return;
  }
  ShowHandedOffReport(windows_, report);
}

void GameOverWindow::Boxscore() { Report(GameOverReport::BoxScore); }
void GameOverWindow::PlayByPlay() { Report(GameOverReport::PlayByPlay); }
void GameOverWindow::ViewBoth() { Report(GameOverReport::Both); }

// Only a failure is told here; this method shows nothing when the film is saved.
void GameOverWindow::SaveFilm() {
  try {
    SaveGameFilm(state_, state_);
  } catch (const FileError& e) {
    messages_.Inform(QString("The game film cannot be saved: ") + e.what(), "Game Over", MessageIcon::Exclamation);
  }
}

// The sender is fetched before the hourglass block, so a settings dialog opened by the fetch
// appears under the normal pointer. The block ends the hourglass before the buttons are refreshed.
void GameOverWindow::SendBoxScore() {
  std::unique_ptr<MailSender> sender = mail_.sender ? mail_.sender() : nullptr;
  if (sender == nullptr) return;  // no mail settings given: nothing was tried
  {
    HourglassPointer hourglass;
    SendBoxScoreMail(state_, state_, Expanded(), *sender);
  }
  // MailButtons works from the state just passed to the mailing, so its answer may now differ.
  RefreshMailButtons();
}

void GameOverWindow::SendToStatistician() {
  std::unique_ptr<MailSender> sender = mail_.sender ? mail_.sender() : nullptr;
  if (sender == nullptr) return;
  // Unlike the sender, zip is called without a test for empty: whoever supplies a sender must
  // supply zip too.
  std::unique_ptr<ZipService> zip = mail_.zip();
  {
    HourglassPointer hourglass;
    SendStatisticianMail(state_, state_, *sender, *zip);
  }
  RefreshMailButtons();
}

void GameOverWindow::Exit() {
  // Read before ExitGameOver, which may change the state, so that the decision to close the
  // connection rests on the game as it was played.
  const bool network = state_.switches.InternetClient || state_.switches.InternetHost;
  ExitGameOver(state_);
  if (network && closeNetwork_) closeNetwork_();
  // Set before hide(), so that a close event arriving from here on is accepted.
  exiting_ = true;
  hide();
}

}  // namespace tolvane::ui
