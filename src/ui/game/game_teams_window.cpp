/*
 * Turns presses in nine team lists into a game that is set up and started. A press records its
 * list in lastList_; the visitor and home buttons then find the team from page_, that list and its
 * current row. Play passes both choices to StartChosenGame, waits for the modal preferences, hides
 * the window and leaves StartGameOrStop to open the game window or play the game at once. Cancel,
 * Esc and the close box all go through CancelChosenGame.
 */
#include "ui/game/game_teams_window.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <exception>

#include "core/data/text.hpp"
#include "core/game/game_setup.hpp"
#include "ui/common/clickable_label.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

namespace {

// Shown when the game needs a window but GAMEFORM is not registered; the game has been cancelled
// by then.
constexpr const char* kNoGameWindow =
    "The game window is not part of the program yet, so only a game between two computer coaches at the "
    "\"Instant\" speed can be played. Choose the computer for both coaches and the \"Instant\" speed in the "
    "preferences. This game was not started.";

}  // namespace

GameTeamsWindow::GameTeamsWindow(ProgramState& state, WindowHost& windows, MessageService& messages, QWidget* parent)
    : QDialog(parent), state_(state), windows_(windows), messages_(messages) {
  setObjectName("GAMETEAMS");
  setWindowTitle("Tolvane Football Team Selection");
  setAccessibleName("Team selection");
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  leagueText_ = new ClickableLabel(QString(), this);
  leagueText_->setObjectName("LEAGUETEXT");
  leagueText_->setAccessibleName("League name");
  leagueText_->setFont(ArialFont(12, true));
  SetPlainToolTip(leagueText_, "Click league name to change rules and names.");
  connect(leagueText_, &ClickableLabel::clicked, this, [this] {
    if (windows_.Has("SETUPFORM")) windows_.Open("SETUPFORM", Modality::Modal);
  });
  playerText_ = PlainLabel(QString(), this);
  playerText_->setObjectName("PLAYERTEXT");
  playerText_->setAccessibleName("League folder");
  playerText_->setFrameShape(QFrame::StyledPanel);
  top->addWidget(leagueText_);
  top->addStretch(1);
  top->addWidget(playerText_);
  layout->addLayout(top);

  tabs_ = new QTabBar(this);
  tabs_->setObjectName("SSTab1");
  tabs_->setAccessibleName("Division pages");
  tabs_->addTab("Divisions 1-9");
  tabs_->addTab("Divisions 10-18");
  // Connected only after the tabs are added: the first addTab makes its tab current and signals
  // it, and SelectPage would then reach lists and division boxes that do not exist yet.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int page) { SelectPage(page); });
  layout->addWidget(tabs_);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  for (int d = 1; d <= 18; ++d) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString("DivLabel%1").arg(d));
    box->setAccessibleName(QString("Division %1").arg(d));
    box->setReadOnly(true);
    box->setMaxLength(25);
    box->setFont(ArialFont(9, true, true));
    box->setStyleSheet("QLineEdit { color: white; background: black; }");
    box->setFocusPolicy(Qt::NoFocus);
    divisions_[d - 1] = box;
  }
  for (int k = 1; k <= kTeamLists; ++k) {
    auto* list = new QListWidget(this);
    list->setObjectName(QString("TeamList%1").arg(k));
    list->setAccessibleName(QString("Teams of list %1").arg(k));
    // Three rows of lists and the choices below them fit a 768-pixel screen.
    list->setMinimumSize(170, 90);
    list->setFont(ArialFont(9));
    // Two signals lead to PressList. This one follows the current row, also when it is moved by
    // keyboard, and skips the -1 of a list without a current row; itemPressed below catches a
    // press on the row that is already current, which changes no row but must still make this list
    // the last one pressed.
    connect(list, &QListWidget::currentRowChanged, this, [this, k](int row) {
      if (row >= 0) PressList(k, row);
    });
    connect(list, &QListWidget::itemPressed, this, [this, k, list](QListWidgetItem* item) { PressList(k, list->row(item)); });
    lists_[k - 1] = list;
    // List 5 gets r = 1 and c = 1: its division boxes, 5 and 14, stand in grid row 2 and the list
    // itself in row 3, both in the middle column. RemakeTeamList shows just one of the two boxes.
    const int r = (k - 1) / 3, c = (k - 1) % 3;
    // Both pages' division boxes of list k share its place above it.
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(divisions_[k - 1]);
    names->addWidget(divisions_[9 + k - 1]);
    grid->addLayout(names, 2 * r, c);
    grid->addWidget(list, 2 * r + 1, c);
  }
  layout->addLayout(grid, 1);

  auto* bottom = new QHBoxLayout;
  auto* kind = new QGroupBox("Game Type", this);
  kind->setObjectName("Frame1");
  auto* kindLayout = new QVBoxLayout(kind);
  league_ = new QRadioButton("League Game", kind);
  league_->setObjectName("Option1");
  exhibition_ = new QRadioButton("Exhibition Game", kind);
  exhibition_->setObjectName("Option2");
  scenario_ = new QRadioButton("Scenario Game", kind);
  scenario_->setObjectName("Option3");
  for (QRadioButton* o : {league_, exhibition_, scenario_}) {
    o->setAccessibleName(o->text());
    kindLayout->addWidget(o);
  }
  exhibition_->setChecked(true);
  bottom->addWidget(kind);

  auto* choose = new QVBoxLayout;
  visitor_ = new QPushButton("&Visitor", this);
  visitor_->setObjectName("Command1");
  visitor_->setAccessibleName("Visitor");
  home_ = new QPushButton("&Home", this);
  home_->setObjectName("Command2");
  home_->setAccessibleName("Home");
  for (QPushButton* b : {visitor_, home_}) {
    b->setMinimumWidth(260);
    // Without this a focused button would become the dialog's default, and Enter would press it
    // instead of "&Play".
    b->setAutoDefault(false);
    choose->addWidget(b);
  }
  connect(visitor_, &QPushButton::clicked, this, &GameTeamsWindow::ChooseVisitor);
  connect(home_, &QPushButton::clicked, this, &GameTeamsWindow::ChooseHome);
  bottom->addLayout(choose);
  bottom->addStretch(1);

  auto* go = new QVBoxLayout;
  auto* play = new QPushButton("&Play", this);
  play->setObjectName("Command4");
  play->setAccessibleName("Play");
  play->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command3");
  cancel->setAccessibleName("Cancel");
  cancel->setAutoDefault(false);
  connect(play, &QPushButton::clicked, this, &GameTeamsWindow::Play);
  connect(cancel, &QPushButton::clicked, this, &GameTeamsWindow::Cancel);
  go->addWidget(play);
  go->addWidget(cancel);
  bottom->addLayout(go);
  layout->addLayout(bottom);
  resize(640, 620);
}

void GameTeamsWindow::showEvent(QShowEvent* e) {
  // The activation.
  GameSwitches& w = state_.switches;
  w.PlayoffGame = false;
  // The window is kept, so the flag may still be set from the last showing; the close box would
  // then skip its own cancelling in closeEvent.
  closingByButton_ = false;
  if (const auto kind = KindOfLaunchedGame(w)) {
    // The three options exclude each other, and unchecking the checked one has no effect; the
    // single call with true moves the mark, so their order does not matter. Without a launched
    // kind the earlier choice stands.
    league_->setChecked(*kind == ChosenGameKind::League);
    exhibition_->setChecked(*kind == ChosenGameKind::Exhibition);
    scenario_->setChecked(*kind == ChosenGameKind::Scenario);
  }
  // A fresh game with no team chosen, once per showing.
  w.ZoomTarget = Zoom::None;
  w.GameOver = false;
  w.GameStarted = false;
  // 0 means no team chosen, and the captions go back to match.
  visitorChoice_ = homeChoice_ = 0;
  visitor_->setText("&Visitor");
  home_->setText("&Home");
  playerText_->setText(" " + FromFileText(state_.setup.LeagueFolder.string()) + " ");
  leagueText_->setText(FromFileText(TrimRight(state_.rules.LeagueName)));
  page_ = 0;
  // page_ is set by hand and the tab signal blocked, so the lists are filled once, by the call
  // below, and not also through SelectPage.
  const QSignalBlocker block(tabs_);
  tabs_->setCurrentIndex(0);
  RemakeTeamList();
  QDialog::showEvent(e);
}

void GameTeamsWindow::RemakeTeamList() {
  for (int d = 1; d <= 18; ++d) {
    QLineEdit* box = divisions_[d - 1];
    box->setText(FromFileText(TrimRight(state_.league.DivisionNames[d])));
    // Page 0 shows divisions 1 to 9, page 1 the rest: for d = 12 on page 1 both comparisons are
    // false, so they are equal and the box shows.
    box->setVisible((d <= 9) == (page_ == 0));
  }
  for (int k = 1; k <= kTeamLists; ++k) {
    QListWidget* list = lists_[k - 1];
    // Refilling must not pass for a press, which would change lastList_.
    const QSignalBlocker block(list);
    list->clear();
    for (int r = 0; r < TeamListRows(page_, k); ++r) {
      // Choose repeats this lookup with the same page, list and row, so the items must stay in
      // this order; sorting the list would pick the wrong teams.
      const int team = TeamAtRow(page_, k, r);
      list->addItem(FromFileText(TrimRight(state_.league.TeamCities[team])));
    }
  }
  const QSignalBlocker block(tabs_);
  tabs_->setCurrentIndex(page_);
}

void GameTeamsWindow::SelectPage(int page) {
  // An index other than 1, also the -1 of a tab bar without a current tab, means the first page.
  page_ = page == 1 ? 1 : 0;
  RemakeTeamList();
}

void GameTeamsWindow::PressList(int list, int row) {
  lastList_ = list;
  QListWidget* widget = lists_[list - 1];
  // A direct call may name a row that is not current yet. The signal is blocked so that moving to
  // it does not call PressList again.
  if (widget->currentRow() != row) {
    const QSignalBlocker block(widget);
    widget->setCurrentRow(row);
  }
}

void GameTeamsWindow::ChooseVisitor() { Choose(true); }
void GameTeamsWindow::ChooseHome() { Choose(false); }

void GameTeamsWindow::Choose(bool visitor) {
  if (lastList_ == 0) return;
  // Changing the page refills the lists but keeps lastList_, so the row can be -1 here. A result
  // of 0 means no team and leaves the earlier choice alone.
  const int team = TeamAtRow(page_, lastList_, lists_[lastList_ - 1]->currentRow());
  if (team == 0) return;
  (visitor ? visitorChoice_ : homeChoice_) = team;
  QPushButton* button = visitor ? visitor_ : home_;
  try {
    // The choice is already stored, so if the caption cannot be made the team still counts and the
    // button shows its city. A single & would be taken as a shortcut mark: "A&M" is set as "A&&M"
    // to read "A&M".
    button->setText(FromFileText(ChosenTeamCaption(state_, team)).replace('&', "&&"));
  } catch (const std::exception& e) {
    button->setText(FromFileText(TrimRight(state_.league.TeamCities[team])).replace('&', "&&"));
    messages_.Inform(QString::fromLocal8Bit(e.what()), "Tolvane Football Team Selection", MessageIcon::Exclamation);
  }
}

ChosenGameKind GameTeamsWindow::KindChosen() const {
  if (league_->isChecked()) return ChosenGameKind::League;
  return scenario_->isChecked() ? ChosenGameKind::Scenario : ChosenGameKind::Exhibition;
}

void GameTeamsWindow::Play() {
  std::optional<std::string> refusal;
  try {
    // There are three outcomes: an exception or a refusal is reported and leaves this window open
    // with its choices, while an empty result goes on to the preferences.
    refusal = StartChosenGame(state_, KindChosen(), visitorChoice_, homeChoice_);
  } catch (const std::exception& e) {
    messages_.Inform("The game cannot be set up:\n" + QString::fromLocal8Bit(e.what()), "Tolvane Football Team Selection",
                     MessageIcon::Exclamation);
    return;
  }
  if (refusal) {
    messages_.Inform(FromFileText(*refusal), kInvalidGameTitle, MessageIcon::Exclamation);
    return;
  }
  if (state_.switches.InternetHost && windows_.Has("FBINTERNETCALL"))
    windows_.Open("FBINTERNETCALL", Modality::Modal);
  windows_.Open("GAMESETUP", Modality::Modal);
  // Marks the hiding as intended, so that a later close event does not cancel the game just set
  // up.
  closingByButton_ = true;
  hide();
  StartGameOrStop();
}

void GameTeamsWindow::StartGameOrStop() {
  GameSwitches& w = state_.switches;
  w.NoDisplayMode = false;
  w.ComputerOnlyGame = false;
  if (GameNeedsWindow(state_, state_)) {
    if (windows_.Has("GAMEFORM")) {
      // Modeless, so this returns at once and the game goes on from its own window.
      windows_.Open("GAMEFORM", Modality::Modeless);
      return;
    }
    // Cancelled before the message, so no game is still set up while the user reads it.
    CancelChosenGame(w);
    messages_.Inform(kNoGameWindow, "Tolvane Football", MessageIcon::Information);
    return;
  }
  // The whole game is played inside this call, with this window already hidden. The outcome is
  // kept for LastInstantGame; when Played is false, Failure holds the reason.
  lastInstant_ = PlayInstantGame(state_);
  if (!lastInstant_.Played)
    messages_.Inform("The game stopped before its end:\n" + FromFileText(lastInstant_.Failure), "Tolvane Football",
                     MessageIcon::Exclamation);
  else
    messages_.Inform(FromFileText(InstantGameScoreLine(lastInstant_)), "Tolvane Football", MessageIcon::Information);
}

void GameTeamsWindow::Cancel() {
  CancelChosenGame(state_.switches);
  closingByButton_ = true;
  hide();
}

// Esc reaches a dialog as reject, whose default would only hide the window and leave the chosen
// game standing.
void GameTeamsWindow::reject() { Cancel(); }

void GameTeamsWindow::closeEvent(QCloseEvent* e) {
  // The close box: as "&Cancel", so that no game is left in progress behind the main menu.
  if (!closingByButton_) CancelChosenGame(state_.switches);
  closingByButton_ = true;
  // For a visible dialog the base handler calls reject, and so Cancel; if the window were still
  // visible afterwards the close would be ignored, so Cancel must hide it. CancelChosenGame
  // therefore runs twice when the close box is used, and has to bear being repeated.
  QDialog::closeEvent(e);
}

}  // namespace tolvane::ui
