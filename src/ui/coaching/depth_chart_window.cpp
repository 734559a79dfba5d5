/*
 * Shows a team's depth charts in a table beside a list of its players and lets the user place
 * players by clicking. Clicking a name sets playerIndex_; a click in the table then places that
 * player, after a question if his position does not fit. The ranks live in the shared state's
 * slot, and each change there is followed by DisplayDepth, which redraws the whole table from
 * them. SetSlot and the choice of listed players take effect through Form_Activate at the next
 * showing.
 */
#include "ui/coaching/depth_chart_window.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "core/coach/depth_chart.hpp"
#include "core/data/text.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kDepthChartTitle = "Computer Coach Depth Chart";

}  // namespace

DepthChartWindow::DepthChartWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  setObjectName("FBCoachDepthChart");
  setWindowTitle(kDepthChartTitle);
  setAccessibleName(kDepthChartTitle);
  setFont(ArialFont(8.25));
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(TwipsSize(13500, 6600));

  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  // The extra row and column hold the titles as ordinary cells, so table column c is chart c
  // without any offset.
  grid_ = new QTableWidget(kDepthRows + 1, kDepthCharts + 1, this);
  grid_->setObjectName("Grid");
  grid_->setAccessibleName("Depth charts");
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  connect(grid_, &QTableWidget::cellClicked, this, &DepthChartWindow::Grid_Click);
  left->addWidget(grid_, 1);
  auto* buttons = new QHBoxLayout;
  auto button = [&](const char* name, const char* caption) {
    auto* b = CommandButton(name, caption, this);
    buttons->addWidget(b);
    return b;
  };
  connect(button("Command3", "Computer"), &QPushButton::clicked, this, &DepthChartWindow::Command3_Click);
  connect(button("Command2", "Clear"), &QPushButton::clicked, this, &DepthChartWindow::Command2_Click);
  connect(button("Command1", "&Ok"), &QPushButton::clicked, this, &DepthChartWindow::Command1_Click);
  left->addLayout(buttons);
  layout->addLayout(left, 3);

  playerList_ = new QListWidget(this);
  playerList_->setObjectName("PlayerList");
  playerList_->setAccessibleName("Players");
  // Wired to clicks alone, so setCurrentRow in Form_Activate moves the highlight without changing
  // playerIndex_.
  connect(playerList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { PlayerList_Click(playerList_->row(item)); });
  layout->addWidget(playerList_, 1);
}

void DepthChartWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

// The column widths depend on the table's width, hence the redraw. The constructor's resize call
// comes before grid_ exists, but Qt holds back a hidden widget's resize event until it is shown.
void DepthChartWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  DisplayDepth();
}

// Esc and the title bar's close button end here; changes to the charts stay.
void DepthChartWindow::reject() { Command1_Click(); }

int DepthChartWindow::ItemOfPlayer(int player) const {
  const auto at = std::find(listed_.begin(), listed_.end(), player);
  return at == listed_.end() ? -1 : static_cast<int>(at - listed_.begin());
}

QString DepthChartWindow::ChartText(int row, int column) const {
  const QTableWidgetItem* item = grid_->item(row, column);
  return item == nullptr ? QString() : item->text();
}

void DepthChartWindow::SetSlot(int slot, int team) {
  slot_ = std::clamp(slot, 1, kSlots);
  fallbackTeam_ = team;
}

void DepthChartWindow::Form_Activate() {
  const SlotState& ts = state_.teamSlots;
  // The roster in roster order: name, three blanks, the first position that is not blank.
  playerList_->clear();
  listed_.clear();
  // The stored count is capped so that a number beyond kMaxPlayers cannot run past the player
  // records.
  const int count = std::min<int>(ts.PlayerCounts[slot_], kMaxPlayers);
  std::vector<int> players;
  if (only_) {
    players = *only_;
  } else {
    for (int p = 1; p <= count; ++p) players.push_back(p);
  }
  for (int p : players) {
    // Skipped numbers get no list entry, so an item's row says nothing about the player's index;
    // listed_ keeps the link. With only_ holding 7, 0 and 12, item 0 is player 7 and item 1 is
    // player 12.
    if (p < 1 || p > kMaxPlayers) continue;
    const PlayerRecord& r = ts.Players(slot_, p);
    std::string position = Trim(r.OffensePosition);
    if (position.empty()) position = Trim(r.DefensePosition);
    if (position.empty()) position = Trim(r.SpecialPosition);
    playerList_->addItem(FromFileText(Trim(r.FullName) + "   " + position));
    listed_.push_back(p);
  }
  if (playerIndex_ > 0) playerList_->setCurrentRow(ItemOfPlayer(playerIndex_));
  DisplayDepth();
}

void DepthChartWindow::DisplayDepth() {
  // This also removes the titles in row 0 and column 0, which is why they are written again below.
  grid_->clearContents();
  const int width = std::max(grid_->viewport()->width(), TwipsToPixels(6000));
  grid_->setColumnWidth(0, TwipsToPixels(300));
  // The charts share equally what the rank column leaves over. With a width of 930 pixels and 20
  // for the rank column, each gets (930 - 20) / 5 = 182.
  for (int c = 1; c <= kDepthCharts; ++c)
    grid_->setColumnWidth(c, static_cast<int>(std::lround((width - TwipsToPixels(300)) / 5.0)));
  for (int row = 1; row <= kDepthRows; ++row) grid_->setItem(row, 0, ReadOnlyCell(QString::number(row)));
  for (int c = 1; c <= kDepthCharts; ++c) grid_->setItem(0, c, ReadOnlyCell(DepthChartTitle(static_cast<DepthChart>(c))));
  const SlotState& ts = state_.teamSlots;
  // Only the team's own players are shown; a released player still on the roster may hold
  // a rank but does not appear.
  const int team = ts.SlotTeamNumbers[slot_] != 0 ? ts.SlotTeamNumbers[slot_] : fallbackTeam_;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const PlayerRecord& r = ts.Players(slot_, p);
    if (r.TeamNumber != team) continue;
    for (int c = 1; c <= kDepthCharts; ++c) {
      const int rank = DepthRankOn(ts.DepthRanks(slot_, p), static_cast<DepthChart>(c));
      // Ranks run against the rows: rank 10 stands in row 1 and rank 1 in row 10, while rank 0
      // appears nowhere. If two players hold the same rank on a chart, the one with the higher
      // index is shown, as setItem replaces the earlier cell.
      if (rank >= 1 && rank <= kDepthRows) grid_->setItem(11 - rank, c, ReadOnlyCell(FromFileText(Trim(r.FullName))));
    }
  }
}

// Player 0 means none, so an item outside the list clears the choice.
void DepthChartWindow::PlayerList_Click(int item) {
  playerIndex_ = item >= 0 && item < static_cast<int>(listed_.size()) ? listed_[static_cast<std::size_t>(item)] : 0;
}

// The player check comes first, so even a click on a title asks for a player. Declining the
// out-of-position question leaves the charts unchanged.
void DepthChartWindow::Grid_Click(int row, int column) {
  if (playerIndex_ == 0) {
    state_.messages->MessageBox("You must highlight a player to enter!", "You must highlight a player to enter!",
                                MessageIcon::None);
    return;
  }
  if (row < 1 || row > kDepthRows || column < 1 || column > kDepthCharts) return;
  const DepthChart chart = static_cast<DepthChart>(column);
  const PlayerRecord& r = state_.teamSlots.Players(slot_, playerIndex_);
  if (!FitsDepthChart(chart, Trim(r.OffensePosition))) {
    const std::string question = "Use " + Trim(r.FullName) + " out of position?";
    if (!state_.messages->AskYesNo(question, question, false)) return;
  }
  // Receives the table row, not the rank. The full redraw then reads the ranks back, so it also
  // shows any other player the placement moved.
  PlaceOnDepthChart(state_.teamSlots, slot_, chart, row, playerIndex_);
  DisplayDepth();
}

// Acts on the slot's charts at once after a yes, and there is no undo; Command2_Click works the
// same way.
void DepthChartWindow::Command3_Click() {
  if (!state_.messages->AskYesNo("Generate Default Depth Charts?", "Generate Default Depth Charts?", false)) return;
  ComputerDepth(state_.teamSlots, slot_);
  DisplayDepth();
}

void DepthChartWindow::Command2_Click() {
  if (!state_.messages->AskYesNo("Clear Depth Charts?", "Clear Depth Charts?", false)) return;
  ClearDepthCharts(state_.teamSlots, slot_);
  DisplayDepth();
}

void DepthChartWindow::Command1_Click() { hide(); }

}  // namespace tolvane::ui
