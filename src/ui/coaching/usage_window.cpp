/*
 * Lists one team's players in a grid, where clicks change a player's status and usage levels
 * directly in the shared program state. The slot and the player filter are set beforehand and take
 * effect when the window is shown: showEvent calls Form_Activate, which sets the title and has
 * displaySTATUS rebuild the rows. players_ is rebuilt along with the grid and ties each row to a
 * roster index, so the two must change together. Click handlers that alter records end by calling
 * displaySTATUS, since the cells hold text copies and not live values.
 */
#include "ui/coaching/usage_window.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <algorithm>

#include "core/coach/usage.hpp"
#include "core/data/text.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"

namespace tolvane::ui {

namespace {

constexpr int kColumns = 6;

// Offensive, defensive and special-teams codes, each right-trimmed, joined by blanks and
// trimmed as a whole: a blank code in the middle leaves two blanks.
std::string Positions(const PlayerRecord& r) {
  return Trim(TrimRight(r.OffensePosition) + " " + TrimRight(r.DefensePosition) + " " + TrimRight(r.SpecialPosition));
}

}  // namespace

UsageWindow::UsageWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  setObjectName("USAGEFORM");
  setWindowTitle("Player Usage");
  setAccessibleName("Player Usage");
  setFont(ArialFont(8.25));
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(TwipsSize(8400, 7200));

  auto* layout = new QVBoxLayout(this);
  grid_ = new QTableWidget(this);
  grid_->setObjectName("StatusList");
  grid_->setAccessibleName("Players and their usage");
  grid_->setColumnCount(kColumns);
  grid_->setHorizontalHeaderLabels({"Player", "Positions", "Status", "Rushing", "Receiving", "Passing"});
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  // Qt counts rows from 0 and StatusList_Click from 1, so the top row arrives as row 1; columns
  // are passed on unchanged.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) { StatusList_Click(row + 1, column); });
  layout->addWidget(grid_, 1);

  auto* buttons = new QHBoxLayout;
  auto button = [&](const char* name, const char* caption) {
    auto* b = CommandButton(name, caption, this);
    buttons->addWidget(b);
    return b;
  };
  setReal_ = button("setreal", "&Set All To Real Usage");
  allActive_ = button("Command2", "Set &All Active");
  SetPlainToolTip(allActive_, "Make all players active.");
  ok_ = button("Command1", "&Ok");
  connect(setReal_, &QPushButton::clicked, this, &UsageWindow::setreal_Click);
  connect(allActive_, &QPushButton::clicked, this, &UsageWindow::Command2_Click);
  connect(ok_, &QPushButton::clicked, this, &UsageWindow::Command1_Click);
  layout->addLayout(buttons);
}

// Accepts the same control names that the constructor gives the buttons; any other name yields
// nullptr.
QPushButton* UsageWindow::Button(const QString& control) const {
  if (control == "setreal") return setReal_;
  if (control == "Command2") return allActive_;
  if (control == "Command1") return ok_;
  return nullptr;
}

// Returns 0 for a row outside the list, which cannot be mistaken for a player because roster
// indexes start at 1. With three players listed, row 3 reads players_[2], while rows 0 and 4 give
// 0.
int UsageWindow::PlayerOnRow(int row) const {
  return row >= 1 && row <= static_cast<int>(players_.size()) ? players_[static_cast<std::size_t>(row - 1)] : 0;
}

void UsageWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for example when a minimized window is
  // restored; only a show made by the program reloads the data.
  if (!e->spontaneous()) Form_Activate();
}

// Escape and the title bar's close button arrive here, so they act just like Ok: the window hides
// and changes already made stay.
void UsageWindow::reject() { Command1_Click(); }

// Out-of-range slots are pulled to the nearest end, so 0 becomes 1. The rows are not rebuilt here,
// so set the slot before showing the window: clicks combine slot_ with the indexes in players_.
void UsageWindow::SetSlot(int slot) { slot_ = std::clamp(slot, 1, kSlots); }

void UsageWindow::Form_Activate() {
  setWindowTitle(FromFileText(Trim(state_.teamSlots.SlotTeams[slot_].City)) + " Player Usage");
  displaySTATUS();
}

void UsageWindow::displaySTATUS() {
  const SlotState& ts = state_.teamSlots;
  // The roster by name: each place in turn takes the smallest name left.
  players_.clear();
  std::vector<std::string> names;
  // The cap keeps the loop within kMaxPlayers even if the stored count is larger.
  const int count = std::min<int>(ts.PlayerCounts[slot_], kMaxPlayers);
  for (int p = 1; p <= count; ++p) {
    // An unset filter lets the whole roster through, while a filter that is set but empty leaves
    // no rows.
    if (only_ && std::find(only_->begin(), only_->end(), p) == only_->end()) continue;
    players_.push_back(p);
    names.push_back(Trim(ts.Players(slot_, p).FullName));
  }
  // Names and indexes are swapped together so that names[k] still belongs to players_[k]. Names C,
  // A, B of players 1, 2, 3 end as A, B, C with players_ 2, 3, 1. The comparison is by character
  // code, so capitals sort before small letters.
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
      if (names[j] < names[i]) {
        std::swap(names[i], names[j]);
        std::swap(players_[i], players_[j]);
      }

  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(players_.size()));
  grid_->setColumnWidth(0, TwipsToPixels(1200 * 2));
  grid_->setColumnWidth(1, TwipsToPixels(800 * 1.5));
  for (int c = 3; c < kColumns; ++c) grid_->setColumnWidth(c, TwipsToPixels(1000));
  for (std::size_t k = 0; k < players_.size(); ++k) {
    const PlayerRecord& r = ts.Players(slot_, players_[k]);
    const int row = static_cast<int>(k);
    grid_->setItem(row, 0, ReadOnlyCell(FromFileText(names[k])));
    grid_->setItem(row, 1, ReadOnlyCell(FromFileText(Positions(r))));
    grid_->setItem(row, 2, ReadOnlyCell(IsActive(r) ? "Active" : "Inactive"));
    grid_->setItem(row, 3, ReadOnlyCell(FromFileText(UsageLevelLabel(r.RushingUsage))));
    grid_->setItem(row, 4, ReadOnlyCell(FromFileText(UsageLevelLabel(r.ReceivingUsage))));
    grid_->setItem(row, 5, ReadOnlyCell(FromFileText(UsageLevelLabel(r.PassingUsage))));
  }
}

void UsageWindow::StatusList_Click(int row, int column) {
  const int player = PlayerOnRow(row);
  // Name and positions, columns 0 and 1, do not react to clicks.
  if (player == 0 || column < 2) return;
  PlayerRecord& r = state_.teamSlots.Players(slot_, player);
  switch (column) {
    // Status 0 is what this window writes for an active player.
    case 2: r.Status = IsActive(r) ? kInactiveStatus : 0; break;
    case 3: r.RushingUsage = static_cast<Byte>(NextUsageLevel(r.RushingUsage)); break;
    case 4: r.ReceivingUsage = static_cast<Byte>(NextUsageLevel(r.ReceivingUsage)); break;
    case 5: r.PassingUsage = static_cast<Byte>(NextUsageLevel(r.PassingUsage)); break;
    default: break;
  }
  // The edited fields play no part in the sorting, so the player stays on the same row and can be
  // clicked again to step further.
  displaySTATUS();
}

// Goes through the roster and not players_, so players hidden by the filter become active too.
void UsageWindow::Command2_Click() {
  const int count = std::min<int>(state_.teamSlots.PlayerCounts[slot_], kMaxPlayers);
  for (int p = 1; p <= count; ++p) state_.teamSlots.Players(slot_, p).Status = 0;
  displaySTATUS();
}

void UsageWindow::setreal_Click() {
  const int count = std::min<int>(state_.teamSlots.PlayerCounts[slot_], kMaxPlayers);
  // As with the active button, the filter does not limit which players are changed.
  for (int p = 1; p <= count; ++p) SetRealLifeUsage(state_.teamSlots.Players(slot_, p));
  displaySTATUS();
}

// Hiding keeps the object, its slot and its filter for the next showing. Nothing needs storing
// here because each click has already written to the state.
void UsageWindow::Command1_Click() { hide(); }

}  // namespace tolvane::ui
