/*
 * Rates one offensive lineup against one defensive lineup and shows the result in three read-only
 * tables. Each opening goes through showEvent, which takes both lineup numbers from the current
 * situation, marks them in the lists and calls DisplayData. From then on a list choice changes one
 * of the two numbers and runs DisplayData again, which asks RateMatchup for all the words and
 * refills the tables. The chosen numbers stay in the window's own fields, and filling_ keeps the
 * window's own list changes from being taken for the user's.
 */
#include "ui/game/matchup_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <QVBoxLayout>

#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/gamescreen/call_controls.hpp"
#include "core/gamescreen/matchup.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"

namespace tolvane::ui {

namespace {

// The row count passed in includes the heading row, which QTableWidget keeps apart from its data
// rows, hence the minus one: 5 gives four data rows, 7 gives six and 11 gives ten. A table that
// gains a line in RateMatchup needs a larger number at its call in the constructor.
QTableWidget* Grid(const char* name, const QString& accessible, int rows, int columns, QWidget* parent) {
  auto* grid = new QTableWidget(rows - 1, columns, parent);
  grid->setObjectName(name);
  grid->setAccessibleName(accessible);
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  return grid;
}

// Clears a grid and writes its fixed row and column widths (twips).
void Prepare(QTableWidget* grid, const QStringList& header, const std::vector<int>& widths) {
  // Deletes the old cells but keeps the row and column counts, so a shorter result leaves blank
  // rows at the bottom rather than old words.
  grid->clearContents();
  grid->setHorizontalHeaderLabels(header);
  // Setting the widths again on every fill undoes the widening DisplayData did last time; without
  // it a column could grow but never shrink back.
  for (std::size_t c = 0; c < widths.size(); ++c) grid->setColumnWidth(static_cast<int>(c), TwipsToPixels(widths[c]));
}

// Rows and columns count from 0 here. The table takes ownership of the new item and deletes the
// one it replaces.
void Cell(QTableWidget* grid, int row, int column, const std::string& text) {
  grid->setItem(row, column, new QTableWidgetItem(FromFileText(text)));
}

}  // namespace

// Builds the widgets once, each owned by its Qt parent. The team name, clock text and tables stay
// empty until showEvent fills them.
MatchupWindow::MatchupWindow(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("FBMATCH");
  setWindowTitle("Team Match-Up Analysis");
  setAccessibleName("Team match-up analysis");
  auto* outer = new QVBoxLayout(this);
  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame1");
  frame->setAccessibleName("Match-ups");
  auto* layout = new QGridLayout(frame);

  auto* team = new QHBoxLayout;
  team->addWidget(PlainLabel("Offensive Team:", frame));
  label9_ = PlainLabel(QString(), frame);
  label9_->setObjectName("Label9");
  label9_->setAccessibleName("Offensive team");
  label9_->setStyleSheet("color: blue;");
  label9_->setFont(ArialFont(10, true));
  team->addWidget(label9_, 1);
  layout->addLayout(team, 0, 0, 1, 3);

  auto platoonList = [&](const char* name, const QString& accessible, const std::vector<std::string>& names) {
    auto* list = new QListWidget(frame);
    list->setObjectName(name);
    list->setAccessibleName(accessible);
    for (std::size_t k = 0; k < names.size(); ++k)
      list->addItem(QString::fromStdString(names[k]) + (k == 1 ? "\t" : ""));  // stored so since the first version
    // The items must be in before the height is worked out, because sizeHintForRow(0) gives -1 on
    // an empty list. With rows 16 pixels high, the list becomes 16 * 7 + 6 = 118 pixels high.
    list->setFixedWidth(TwipsToPixels(1500));
    list->setFixedHeight(list->sizeHintForRow(0) * 7 + 6);
    return list;
  };
  auto* lists = new QVBoxLayout;
  lists->addWidget(PlainLabel("Offense", frame));
  offenseList_ = platoonList("TempOplatList", "Offensive platoon", OffensePlatoonNames());
  lists->addWidget(offenseList_);
  lists->addWidget(PlainLabel("Defense", frame));
  defenseList_ = platoonList("TempDplatList", "Defensive platoon", DefensePlatoonNames());
  lists->addWidget(defenseList_);
  lists->addStretch(1);
  layout->addLayout(lists, 1, 0, 3, 1);
  // The signal comes for changes made by code as well as by mouse or keyboard, so filling_ is
  // tested before the row is treated as a choice.
  connect(offenseList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_) TempOplatList_Click(row);
  });
  connect(defenseList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_) TempDplatList_Click(row);
  });

  layout->addWidget(PlainLabel("Vs Zone Coverages", frame), 1, 1);
  zoneGrid_ = Grid("ZoneGrid", "Against zone coverages", 5, 2, frame);
  layout->addWidget(zoneGrid_, 2, 1);
  layout->addWidget(PlainLabel("Vs Man Coverages", frame), 1, 2);
  coverGrid_ = Grid("CoverGrid", "Against man coverages", 7, 2, frame);
  layout->addWidget(coverGrid_, 2, 2);
  layout->addWidget(PlainLabel("Blocking vs Run Defense", frame), 3, 1);
  runGrid_ = Grid("RunGrid", "Blocking against the run defense", 11, 3, frame);
  layout->addWidget(runGrid_, 4, 1, 1, 2);

  auto* clockFrame = new QGroupBox(frame);
  clockFrame->setObjectName("ClockFrame");
  clockFrame->setAccessibleName("Play clock");
  auto* clockLayout = new QHBoxLayout(clockFrame);
  clockLayout->addWidget(PlainLabel("Playclock:", clockFrame));
  playClockLabel_ = PlainLabel(QString(), clockFrame);
  playClockLabel_->setObjectName("PlayClockLabel");
  playClockLabel_->setAccessibleName("Play clock");
  playClockLabel_->setStyleSheet("color: red;");
  playClockLabel_->setFont(ArialFont(12, true));
  clockLayout->addWidget(playClockLabel_);
  QLabel* note = PlainLabel("Note:Matchup analysis may not be viewed with less than 10 seconds on play clock.", clockFrame);
  note->setWordWrap(true);
  clockLayout->addWidget(note, 1);
  layout->addWidget(clockFrame, 5, 0, 1, 3);
  outer->addWidget(frame);

  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  ok->setAccessibleName("Ok");
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press this
  // one and close the window.
  ok->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &MatchupWindow::Command1_Click);
  outer->addWidget(ok, 0, Qt::AlignHCenter);
  resize(TwipsSize(10500, 9900));
}

// Starts again from the lineups now on the field, so a comparison chosen before the window was
// hidden is not kept.
void MatchupWindow::showEvent(QShowEvent* e) {
  const Situation& s = state_.situation;
  // Any slot value other than 2 counts as 1, which keeps the index into SlotTeams at 1 or 2.
  const int o = s.OffenseSlot == 2 ? 2 : 1;
  label9_->setText(FromFileText(Trim(state_.teamSlots.SlotTeams[o].City)));
  SetPlayClockText(QString::fromStdString(MatchupClockText(state_)));
  // Lineups count from 1 and list rows from 0. A lineup number of 0 is raised to 1 and so marks
  // row 0; one above kLineups marks the last row.
  offensePlatoon_ = std::clamp(s.OffenseLineupNumber, 1, kLineups);
  defensePlatoon_ = std::clamp(s.DefenseLineupNumber, 1, kLineups);
  // Without the flag each row that changes would run DisplayData too. The explicit call below is
  // still needed, since setCurrentRow sends no signal when the row is already current.
  filling_ = true;
  offenseList_->setCurrentRow(offensePlatoon_ - 1);
  defenseList_->setCurrentRow(defensePlatoon_ - 1);
  filling_ = false;
  DisplayData();
  QDialog::showEvent(e);
}

void MatchupWindow::SetPlayClockText(const QString& text) { playClockLabel_->setText(text); }

// One RateMatchup call supplies all three tables, so they always describe the same pair of
// lineups.
void MatchupWindow::DisplayData() {
  const MatchupGrids grids = RateMatchup(state_, offensePlatoon_, defensePlatoon_);
  Prepare(coverGrid_, {"Matchup", "Success"}, {2800, 1400});
  for (std::size_t r = 0; r < grids.man.size(); ++r) {
    Cell(coverGrid_, static_cast<int>(r), 0, grids.man[r].label);
    Cell(coverGrid_, static_cast<int>(r), 1, grids.man[r].word);
  }
  Prepare(zoneGrid_, {"Zone", "Success"}, {1400, 1400});
  for (std::size_t r = 0; r < grids.zone.size(); ++r) {
    Cell(zoneGrid_, static_cast<int>(r), 0, grids.zone[r].label);
    Cell(zoneGrid_, static_cast<int>(r), 1, grids.zone[r].word);
  }
  Prepare(runGrid_, {"Play", "Adj", "Success"}, {1400, 400, 1400});
  for (std::size_t r = 0; r < grids.run.size(); ++r) {
    Cell(runGrid_, static_cast<int>(r), 0, grids.run[r].label);
    Cell(runGrid_, static_cast<int>(r), 1, grids.run[r].adjustment);
    Cell(runGrid_, static_cast<int>(r), 2, grids.run[r].word);
  }
  // Each column at least as wide as its widest word, on one line, and each grid wide enough
  // for its columns: nothing is cut or wrapped.
  for (QTableWidget* grid : {coverGrid_, zoneGrid_, runGrid_}) {
    grid->setWordWrap(false);
    // Starts with the frame's left and right edges, then adds each final column width. With a
    // frame of 1 and columns of 120 and 93 the minimum is 2 + 213 = 215 pixels.
    int total = 2 * grid->frameWidth();
    for (int c = 0; c < grid->columnCount(); ++c) {
      // Read before the column is fitted to its contents, while it still holds the width from
      // Prepare. With a least width of 93, contents needing 120 give 120, and contents needing 60
      // give 93.
      const int least = grid->columnWidth(c);
      grid->resizeColumnToContents(c);
      grid->setColumnWidth(c, std::max(least, grid->columnWidth(c)));
      total += grid->columnWidth(c);
    }
    grid->setMinimumWidth(total);
    grid->resizeRowsToContents();
  }
}

// A list reports row -1 when nothing is current, and that leaves the platoon as it was. Otherwise
// row 2, for example, selects platoon 3 and the tables are rated again.
void MatchupWindow::TempOplatList_Click(int row) {
  if (row < 0 || row >= kLineups) return;
  offensePlatoon_ = row + 1;
  DisplayData();
}

void MatchupWindow::TempDplatList_Click(int row) {
  if (row < 0 || row >= kLineups) return;
  defensePlatoon_ = row + 1;
  DisplayData();
}

// Only hides the window, so the same object can be shown again. Escape also ends here, through
// reject.
void MatchupWindow::Command1_Click() { hide(); }

}  // namespace tolvane::ui
