/*
 * Shows the league's playoff bracket as a grid of game buttons above two groups of seed lists, and
 * starts a game from its button. The bracket itself lives in state_.league.PlayoffBracket; the
 * constructor reads it, and each showing redraws the lists and buttons from it. Exit saves the
 * bracket and hides the window, while the close box reads the saved one back over it. The filling_
 * flag marks list changes made by the code, and closing_ tells the close box from Esc.
 */
#include "ui/season/playoff_window.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/data/season_files.hpp"
#include "core/season/league_teams.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kPlayoffsTitle = "Tolvane Football Playoffs";

// Where each game's button sits in the bracket: column, first row, rows spanned. The
// first half runs from the left, the second from the right, the championship between.
struct BracketPlace {
  int column, row, span;
};
// Indexed by game number, so entry 0 is a filler. Row 0 of the grid holds the "Championship"
// caption, which is why games begin at row 1. A later game spans the rows of the two beside it:
// game 9, at row 1 with span 4, covers rows 1 to 4, those of games 1 and 2, and its button is
// centred between them.
constexpr BracketPlace kPlaces[kPlayoffGames + 1] = {
    {0, 0, 0},
    {0, 1, 2}, {0, 3, 2}, {0, 5, 2}, {0, 7, 2},  // 1-4
    {6, 1, 2}, {6, 3, 2}, {6, 5, 2}, {6, 7, 2},  // 5-8
    {1, 1, 4}, {1, 5, 4},                        // 9, 10
    {5, 1, 4}, {5, 5, 4},                        // 11, 12
    {2, 1, 8}, {4, 1, 8},                        // 13, 14
    {3, 1, 8},                                   // 15
};

}  // namespace

// Lays out the widgets, reads the bracket and sizes the window; the seed lists and captions are
// filled only when it is shown. `windows` is kept as a plain pointer and may be null, in which
// case GameCommand_Click reports that no game can be played.
PlayoffWindow::PlayoffWindow(ProgramState& state, WindowHost* windows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state), windows_(windows) {
  setObjectName("FBPLAYOFFS");
  setWindowTitle(kPlayoffsTitle);
  setAccessibleName(kPlayoffsTitle);
  setFont(ArialFont(8.25));
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 8, 10, 8);

  // The bracket, in an area that scrolls sideways when its captions are wider than the screen.
  auto* bracketArea = new QScrollArea(this);
  bracketArea->setObjectName("BracketArea");
  bracketArea->setFrameShape(QFrame::NoFrame);
  bracketArea->setWidgetResizable(true);
  // No vertical bar is needed because FitToScreen makes the area at least as high as the bracket.
  bracketArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* bracketPanel = new QWidget(bracketArea);
  bracketPanel->setObjectName("BracketPanel");
  auto* bracket = new QGridLayout(bracketPanel);
  bracket->setContentsMargins(0, 0, 0, 0);
  bracket->setHorizontalSpacing(8);
  bracket->setVerticalSpacing(10);
  auto* champion = PlainLabel("Championship", bracketPanel);
  champion->setObjectName("ChampionshipLabel");
  champion->setAlignment(Qt::AlignCenter);
  champion->setFont(ArialFont(10, true));
  bracket->addWidget(champion, 0, 3);
  for (int g = 1; g <= kPlayoffGames; ++g) {
    auto* b = new QPushButton("No Game", bracketPanel);
    b->setObjectName(QString("GameCommand%1").arg(g));
    b->setAccessibleName(QString("Game %1").arg(g));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter could then start a
    // game by accident.
    b->setAutoDefault(false);
    // Seven columns of these fit a screen 1024 pixels wide.
    b->setMinimumWidth(TwipsToPixels(1900));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(b, &QPushButton::clicked, this, [this, g] { GameCommand_Click(g); });
    gameCommands_[g] = b;
    const BracketPlace& p = kPlaces[g];
    bracket->addWidget(b, p.row, p.column, p.span, 1, Qt::AlignVCenter);
  }
  bracketArea->setWidget(bracketPanel);
  layout->addWidget(bracketArea, 1);
  layout->addSpacing(TwipsToPixels(150));

  // The seeds of the two halves and the tools.
  auto* bottom = new QHBoxLayout;
  for (int half = 0; half < 2; ++half) {
    auto* frame = new QGroupBox("Seedings", this);
    frame->setObjectName(half == 0 ? "Frame1" : "Frame2");
    frame->setAccessibleName(half == 0 ? "Seedings of the first half" : "Seedings of the second half");
    auto* seeds = new QGridLayout(frame);
    for (int k = 1; k <= 8; ++k) {
      // Seeds are numbered through both halves, although the labels count 1 to 8 in each: k = 3 in
      // the second half is 1 * 8 + 3 = seed 11.
      const int seed = half * 8 + k;
      auto* list = new QComboBox(frame);
      list->setObjectName(QString("TeamList%1").arg(seed));
      list->setAccessibleName(QString("Seed %1").arg(seed));
      list->setMinimumWidth(TwipsToPixels(1700));
      // activated is sent for the user's choices and not for setCurrentIndex, so filling a list
      // does not seed a team.
      connect(list, &QComboBox::activated, this, [this, seed](int item) { TeamList_Click(seed, item); });
      teamLists_[seed] = list;
      // Two blocks of four, each with a label column and a list column: k = 6 gives row 1 and col
      // 2, so its label is in column 2 and its list in column 3.
      const int row = (k - 1) % 4, col = (k - 1) / 4 * 2;
      seeds->addWidget(PlainLabel(QString::number(k), frame), row, col);
      seeds->addWidget(list, row, col + 1);
    }
    seeds->setColumnStretch(1, 1);
    seeds->setColumnStretch(3, 1);
    bottom->addWidget(frame, 1);
  }
  auto* tools = new QGroupBox("Tools", this);
  tools->setObjectName("Frame3");
  auto* toolsLayout = new QVBoxLayout(tools);
  auto button = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, tools);
    b->setObjectName(name);
    b->setAccessibleName(QString(caption).remove('&'));
    b->setAutoDefault(false);
    toolsLayout->addWidget(b);
    return b;
  };
  pairings_ = button("PairingsCommand", "Set Pairings");
  clear_ = button("Command2", "Clear Playoffs");
  exit_ = button("Command1", "E&xit");
  updateCheck_ = new QCheckBox("Update Stats", tools);
  updateCheck_->setObjectName("UpdateCheck");
  updateCheck_->setAccessibleName("Update Stats");
  updateCheck_->setChecked(true);
  SetPlainToolTip(updateCheck_, "Include stats from playoff games in player and team totals.");
  toolsLayout->addWidget(updateCheck_);
  connect(pairings_, &QPushButton::clicked, this, &PlayoffWindow::PairingsCommand_Click);
  connect(clear_, &QPushButton::clicked, this, &PlayoffWindow::Command2_Click);
  connect(exit_, &QPushButton::clicked, this, &PlayoffWindow::Command1_Click);
  bottom->addWidget(tools);
  layout->addLayout(bottom);

  Form_Load();
  FitToScreen(bracketArea, bracketPanel);
}

// The width is worked out from the bracket itself, since a scroll area's own hint need not cover
// its content. The height includes the horizontal scroll bar, so that it does not hide the lowest
// buttons. Each dimension is then capped alone: 1200 by 700 wanted on 1024 by 768 available leaves
// room for 1008 by 728, so the window becomes 1008 by 700 and the bracket scrolls sideways.
void PlayoffWindow::FitToScreen(QScrollArea* area, QWidget* bracket) {
  // The whole bracket where the screen has room for it; the rest of the screen otherwise.
  area->setMinimumHeight(bracket->minimumSizeHint().height() + area->horizontalScrollBar()->sizeHint().height());
  QSize wanted = sizeHint();
  wanted.setWidth(std::max(wanted.width(), bracket->sizeHint().width() + layout()->contentsMargins().left() +
                                               layout()->contentsMargins().right()));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Room left for the window manager's frame.
    const QSize room = screen->availableGeometry().size() - QSize(16, 40);
    wanted = wanted.boundedTo(room);
  }
  resize(wanted);
}

QPushButton* PlayoffWindow::Button(const QString& control) const {
  if (control == "PairingsCommand") return pairings_;
  if (control == "Command2") return clear_;
  if (control == "Command1") return exit_;
  return nullptr;
}

// A failed read is reported and goes no further, so the constructor and closeEvent carry on with
// whatever the bracket then holds.
void PlayoffWindow::Form_Load() {
  try {
    LoadPlayoffs(state_);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The playoffs could not be read:\n") + e.what(), kPlayoffsTitle,
                                MessageIcon::Exclamation);
  }
}

void PlayoffWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

// The lists begin with the empty item, so positions in teams_ are shifted by one: the team at
// position 1 is item 2. That leaves 0 free to mean "not listed".
int PlayoffWindow::ItemOfTeam(int team) const {
  for (std::size_t p = 0; p < teams_.size(); ++p)
    if (teams_[p] == team) return static_cast<int>(p) + 1;
  return 0;
}

// Needs teams_ to be current, because the items follow its order. A seed of 0, or a team that is
// no longer listed, shows as no choice; the seed in the bracket is left as it is.
void PlayoffWindow::FillSeedList(int seed) {
  QComboBox* list = teamLists_[seed];
  list->clear();
  list->addItem(QString());
  for (int team : teams_) list->addItem(FromFileText(CityName(state_, team)), team);
  const int team = state_.league.PlayoffBracket.Seeds[seed];
  list->setCurrentIndex(team != 0 && ItemOfTeam(team) != 0 ? ItemOfTeam(team) : -1);
}

// teams_ is rebuilt before the lists, which are filled from it and looked up in it. Items and
// teams_ must keep matching, or TeamList_Click would seed the wrong team.
void PlayoffWindow::Form_Activate() {
  filling_ = true;
  updateCheck_->setChecked(state_.league.PlayoffBracket.KeepSeasonStats != 0);
  teams_ = TeamsByName(state_);
  for (int s = 1; s <= kPlayoffSeeds; ++s) FillSeedList(s);
  filling_ = false;
  DisplayGames();
}

void PlayoffWindow::DisplayGames() {
  // This works on the bracket itself and must come before the captions, which are made from it.
  PlaceBetterSeedsAtHome(state_.league.PlayoffBracket);
  for (int g = 1; g <= kPlayoffGames; ++g) {
    const PlayoffGameButton b = PlayoffGameCaption(state_, g);
    // Qt reads a single & in a button's text as a shortcut mark; "A&M" has to be passed as "A&&M"
    // to show unchanged.
    gameCommands_[g]->setText(FromFileText(b.Caption).replace('&', "&&"));
    gameCommands_[g]->setEnabled(b.Enabled);
  }
}

// Item 3 stands for teams_[2]; item 0 and anything out of range become team 0, the empty choice.
void PlayoffWindow::TeamList_Click(int seed, int item) {
  if (filling_ || seed < 1 || seed > kPlayoffSeeds) return;
  const int team = item >= 1 && item <= static_cast<int>(teams_.size()) ? teams_[item - 1] : 0;
  // Refused, the seed keeps its team and the list shows no choice.
  const bool chosen = ChoosePlayoffSeed(state_, seed, team);
  filling_ = true;
  teamLists_[seed]->setCurrentIndex(chosen && team != 0 ? item : -1);
  filling_ = false;
}

void PlayoffWindow::PairingsCommand_Click() {
  SetPlayoffPairings(state_);
  DisplayGames();
}

// When ClearPlayoffs returns false the window is left as it was. Otherwise only the selections are
// dropped; the items stay, as the teams have not changed.
void PlayoffWindow::Command2_Click() {
  if (!ClearPlayoffs(state_)) return;
  filling_ = true;
  for (int s = 1; s <= kPlayoffSeeds; ++s) teamLists_[s]->setCurrentIndex(-1);
  filling_ = false;
  DisplayGames();
}

// Nothing on screen changes until StartPlayoffGame has agreed. This window then hides and the
// setup window opens before the game window, which is skipped when the host has none.
void PlayoffWindow::GameCommand_Click(int game) {
  GameSwitches& w = state_.switches;
  // The link's mark lives in the game's switches, which the start makes anew.
  const bool linkedHost = w.InternetHost;
  if (!StartPlayoffGame(state_, game, updateCheck_->isChecked())) return;
  // Must be back before the InternetHost test below, which decides whether FBINTERNETCALL opens.
  w.InternetHost = linkedHost;
  if (windows_ == nullptr || !windows_->Has("GAMESETUP")) {
    // The start is undone in the switches, so that the program does not go on as if a playoff game
    // were running. The window has not been hidden yet and stays usable.
    w.GameInProgress = false;
    w.PlayoffGame = false;
    state_.messages->MessageBox("A playoff game needs the game window, which this version of the program does not "
                                "have yet.",
                                kPlayoffsTitle, MessageIcon::Exclamation);
    return;
  }
  hide();
  w.GameStarted = false;
  // On a linked host the caller is offered one of the teams first, as for every game the
  // host starts.
  if (w.InternetHost && windows_->Has("FBINTERNETCALL")) windows_->Open("FBINTERNETCALL", Modality::Modal);
  windows_->Open("GAMESETUP", Modality::Modal);
  if (windows_->Has("GAMEFORM")) windows_->Open("GAMEFORM", Modality::Modeless);
  w.GameInProgress = false;  // the game window sets it again when it becomes active
}

// The check box is copied into the bracket before the save so that it is stored along with it. The
// switches change only after a successful save. The window is hidden, not closed, because
// closeEvent would read the bracket again.
void PlayoffWindow::Command1_Click() {
  state_.league.PlayoffBracket.KeepSeasonStats = updateCheck_->isChecked() ? 1 : 0;
  try {
    SavePlayoffs(state_);
  } catch (const std::exception& e) {
    // The window stays open so that nothing is lost.
    state_.messages->MessageBox(std::string("The playoffs could not be saved:\n") + e.what(), kPlayoffsTitle,
                                MessageIcon::Exclamation);
    return;
  }
  state_.switches.RefreshNews = true;
  state_.switches.GameInProgress = false;
  hide();
}

// Reached by Esc and also from QDialog::closeEvent, which rejects a visible dialog. Without
// closing_ the close box would end up in Exit and save.
void PlayoffWindow::reject() {
  if (closing_) {
    QDialog::reject();
    return;
  }
  Command1_Click();
}

void PlayoffWindow::closeEvent(QCloseEvent* e) {
  // Closed by its close box: what was not saved is dropped, as if the window were made anew.
  state_.switches.RefreshNews = true;
  state_.switches.GameInProgress = false;
  state_.switches.PlayoffGame = false;
  Form_Load();
  // Set around the base call only, so that a later Esc is treated as Exit again.
  closing_ = true;
  QDialog::closeEvent(e);
  closing_ = false;
}

}  // namespace tolvane::ui
