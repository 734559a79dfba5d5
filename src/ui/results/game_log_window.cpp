/*
 * Shows a player's statistics game by game, with a season row at the bottom, under one of four
 * tabs. A click on a team loads it into slot 1 and lists its players; a click on a player or a
 * change of tab then runs DisplayPlayer, which reads the box files again and fills the grid.
 * teams_ and players_ hold the numbers behind the list rows, in the same order as the rows. A 0 in
 * team_ or selectedPlayer_ means none is chosen, and then no game rows are filled.
 */
#include "ui/results/game_log_window.hpp"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <exception>

#include "core/data/files.hpp"
#include "core/data/lineups.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/results/box_file.hpp"
#include "core/season/league_teams.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"
#include "ui/common/stored_colour.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kGameLogTitle = "Game Logs";
// Turns a tab's position into its kind of log, so the order must match the captions the
// constructor adds.
constexpr GameLogTab kTabs[4] = {GameLogTab::Run, GameLogTab::Rec, GameLogTab::Pass, GameLogTab::Def};

}  // namespace

// Builds the controls without reading a team; Form_Activate fills the team list when the window is
// shown.
GameLogWindow::GameLogWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  setObjectName("FBGAMELOG");
  setWindowTitle(kGameLogTitle);
  setAccessibleName(kGameLogTitle);
  setFont(ArialFont(8.25));
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(TwipsSize(10500, 7000));

  auto* layout = new QGridLayout(this);
  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TEAMList");
  teamList_->setAccessibleName("Teams");
  connect(teamList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { TeamList_Click(teamList_->row(i)); });
  playerList_ = new QListWidget(this);
  playerList_->setObjectName("PLAYERList");
  playerList_->setAccessibleName("Players");
  connect(playerList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { PlayerList_Click(playerList_->row(i)); });
  teamLabel_ = PlainLabel("", this);
  teamLabel_->setObjectName("TEAMLabel");
  teamLabel_->setAccessibleName("Team");
  teamLabel_->setFont(ArialFont(12, true));
  teamLabel_->setAutoFillBackground(true);
  playerLabel_ = PlainLabel("", this);
  playerLabel_->setObjectName("PLAYERLabel");
  playerLabel_->setAccessibleName("Player");
  playerLabel_->setFont(ArialFont(12, true));
  playerLabel_->setAutoFillBackground(true);

  tabs_ = new QTabBar(this);
  tabs_->setObjectName("SSTab1");
  tabs_->setAccessibleName("Statistics");
  for (const char* t : {"Run", "Rec", "Pass", "Def"}) tabs_->addTab(t);
  // Connected after the tabs are added: the first tab added becomes current and signals it, which
  // would run DisplayPlayer before the grid exists.
  connect(tabs_, &QTabBar::currentChanged, this, &GameLogWindow::SSTab1_Click);

  // Row 0 holds the headings and column 0 the game numbers, so the table's own headers are hidden
  // below.
  grid_ = new QTableWidget(22, 2, this);
  grid_->setObjectName("LOGGRID");
  grid_->setAccessibleName("Game log");
  grid_->setFont(CourierNewFont(9));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);

  auto* cancel = CommandButton("CANCELCOMMAND", "&Cancel", this);
  connect(cancel, &QPushButton::clicked, this, &GameLogWindow::CancelCommand_Click);

  layout->addWidget(teamLabel_, 0, 0);
  layout->addWidget(playerLabel_, 0, 1);
  layout->addWidget(teamList_, 1, 0);
  layout->addWidget(playerList_, 1, 1);
  layout->addWidget(tabs_, 2, 0, 1, 2);
  layout->addWidget(grid_, 3, 0, 1, 2);
  layout->addWidget(cancel, 4, 1, Qt::AlignRight);
  layout->setRowStretch(3, 1);
}

// Only a showing by the program starts the window over; one restored by the window system keeps
// its team and player.
void GameLogWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

// Sends Escape and the title bar's close button the same way as the Cancel button.
void GameLogWindow::reject() { CancelCommand_Click(); }

// The list row of a team number, or -1 when the team is not listed.
int GameLogWindow::EntryOfTeam(int team) const {
  const auto at = std::find(teams_.begin(), teams_.end(), team);
  return at == teams_.end() ? -1 : static_cast<int>(at - teams_.begin());
}

// Takes the player's number within slot 1, not a row; -1 when he is not among the team's listed
// players.
int GameLogWindow::EntryOfPlayer(int player) const {
  const auto at = std::find(players_.begin(), players_.end(), player);
  return at == players_.end() ? -1 : static_cast<int>(at - players_.begin());
}

// A cell that was never filled has no item in Qt, so it is reported as empty text.
QString GameLogWindow::GridText(int row, int column) const {
  const QTableWidgetItem* item = grid_->item(row, column);
  return item == nullptr ? QString() : item->text();
}

// Numbers rows 1 to games and leaves row 0 to the headings. The table owns the cells and deletes
// any it replaces.
void GameLogWindow::SetRowTitles(int games) {
  for (int row = 1; row <= games; ++row) grid_->setItem(row, 0, ReadOnlyCell(QString::number(row)));
}

// Returns to the state with no team and no player. The row count is set as well, since clearing
// the contents keeps the rows of the last team. The chosen tab is left as it was.
void GameLogWindow::Form_Activate() {
  grid_->clearContents();
  grid_->setRowCount(22);
  grid_->setColumnWidth(0, TwipsToPixels(350 * 1.5));
  grid_->setColumnWidth(1, TwipsToPixels(4500 * 1.2));
  SetRowTitles(20);
  grid_->setItem(0, 0, ReadOnlyCell("Wk"));
  teamLabel_->clear();
  playerLabel_->clear();
  team_ = 0;
  selectedPlayer_ = 0;
  players_.clear();
  playerList_->clear();
  games_.clear();

  teams_ = TeamsByName(state_);
  teamList_->clear();
  for (int team : teams_) teamList_->addItem(FromFileText(TrimRight(CityName(state_, team))));
}

// Loads the team into slot 1 and prepares an empty grid for it; the game rows wait for a player to
// be picked.
void GameLogWindow::TeamList_Click(int entry) {
  if (entry < 0 || entry >= static_cast<int>(teams_.size())) return;
  playerLabel_->clear();
  SlotState& ts = state_.teamSlots;
  // Set before the load because LoadGameScores looks up the games of team_. If anything fails it
  // goes back to 0 and the players are cleared, so DisplayPlayer has nothing to read from the
  // slot.
  team_ = teams_[static_cast<std::size_t>(entry)];
  try {
    LoadTeam(state_, state_, 1, team_);
    ts.SlotTeamNumbers[1] = team_;
    LoadGameScores();
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The team could not be read:\n") + e.what(), kGameLogTitle,
                                MessageIcon::Exclamation);
    team_ = 0;
    players_.clear();
    playerList_->clear();
    return;
  }

  const int games = std::max(0, ts.SlotGamesPlayed[1]);
  grid_->clearContents();
  // One row for the headings, one for each game and one for the total: 16 games make 18 rows, with
  // "T" in row 17.
  grid_->setRowCount(games + 2);
  SetRowTitles(games);
  grid_->setItem(games + 1, 0, ReadOnlyCell("T"));

  teamLabel_->setText(FromFileText(TrimRight(CityName(state_, team_))));
  const TeamMiscRecord& misc = ts.TeamMiscs[1];
  // The player's label takes the team's colours too, though it stays empty until a player is
  // picked.
  for (QLabel* label : {teamLabel_, playerLabel_}) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, StoredColour(misc.HomeBackColor));
    p.setColor(QPalette::WindowText, StoredColour(misc.HomeForeColor));
    label->setPalette(p);
  }

  // The team's own players by short name.
  players_.clear();
  // Players are numbered from 1. The stored count is capped at kMaxPlayers, so a larger one cannot
  // lead the loop past the last place.
  const int count = std::min<int>(ts.PlayerCounts[1], kMaxPlayers);
  for (int p = 1; p <= count; ++p)
    if (ts.Players(1, p).TeamNumber == team_) players_.push_back(p);
  // Sorts the numbers, not the records, so each entry still points at its player in the slot.
  // Being stable, the sort leaves players with equal short names in number order.
  std::stable_sort(players_.begin(), players_.end(),
                   [&ts](int a, int b) { return ts.Players(1, a).ShortName < ts.Players(1, b).ShortName; });
  playerList_->clear();
  for (int p : players_) playerList_->addItem(FromFileText(TrimRight(ts.Players(1, p).ShortName)));
  selectedPlayer_ = 0;
}

// Errors are not caught here; they pass to TeamList_Click, which reports them and drops the team.
void GameLogWindow::LoadGameScores() { games_ = TeamGameScores(state_, team_); }

// Makes the entry the current row first, so that a call from code leaves the list as a click
// would. SSTab1_Click later takes the player from that row. An entry out of range selects nobody.
void GameLogWindow::PlayerList_Click(int entry) {
  if (playerList_->currentRow() != entry) playerList_->setCurrentRow(entry);
  selectedPlayer_ = entry >= 0 && entry < static_cast<int>(players_.size()) ? players_[static_cast<std::size_t>(entry)] : 0;
  DisplayPlayer();
}

// With no current row the entry is -1, the player becomes 0 and only the heading changes to the
// new tab's.
void GameLogWindow::SSTab1_Click(int) {
  const int entry = playerList_->currentRow();
  selectedPlayer_ = entry >= 0 && entry < static_cast<int>(players_.size()) ? players_[static_cast<std::size_t>(entry)] : 0;
  DisplayPlayer();
}

// The heading is drawn before the early return, so it follows the tab even with no player chosen.
// The rest needs a team, a player and at least one game played.
void GameLogWindow::DisplayPlayer() {
  const SlotState& ts = state_.teamSlots;
  const GameLogTab tab = kTabs[std::clamp(tabs_->currentIndex(), 0, 3)];
  if (selectedPlayer_ > 0) playerLabel_->setText(FromFileText(TrimRight(ts.Players(1, selectedPlayer_).FullName)));
  grid_->setItem(0, 1, ReadOnlyCell(GameLogHeading(tab)));
  const int games = std::max(0, ts.SlotGamesPlayed[1]);
  if (selectedPlayer_ == 0 || team_ == 0 || games == 0) return;
  grid_->setRowCount(games + 2);

  for (int k = 1; k <= games; ++k) {
    QString text;
    // A game without an entry in the scores file, or whose box file is missing, has an
    // empty row; looking for the file creates nothing.
    if (k <= static_cast<int>(games_.size())) {
      // Game k is entry k - 1 of the scores, since row 0 is taken by the headings.
      const GameScoreRecord& g = games_[static_cast<std::size_t>(k - 1)];
      try {
        // The comparison tells the reader whether the team was at home in this game, and so which
        // side of the box holds the player.
        const auto line = ReadBoxStatLine(state_.LeagueFile(BoxFileName(g.BoxNumber)), g.HomeTeam == team_,
                                          selectedPlayer_);
        if (line) text = FromFileText(GameLogLine(*line, tab));
      } catch (const FileError& e) {
        state_.messages->MessageBox(std::string("A box score could not be read:\n") + e.what(), kGameLogTitle,
                                    MessageIcon::Exclamation);
        // Stops at the first unreadable file, so there is one message and not one for each game.
        return;
      }
    }
    grid_->setItem(k, 1, ReadOnlyCell(text));
  }
  // The total comes from the stored season record, not from adding up the rows above, so it does
  // not shrink when a box file is missing.
  const StatLineRecord& season = ts.PlayerStats(StatKind::Season, 1, selectedPlayer_);
  // Worked out for the Pass tab only; the other tabs hand over 0.
  const double rating =
      tab == GameLogTab::Pass ? ComputeRosterPasserRating(state_, StatKind::Season, 1, selectedPlayer_) : 0;
  grid_->setItem(games + 1, 1, ReadOnlyCell(FromFileText(SeasonLogLine(season, tab, rating))));
}

// The window is only hidden, and Form_Activate clears the old team at the next showing.
void GameLogWindow::CancelCommand_Click() { hide(); }

}  // namespace tolvane::ui
