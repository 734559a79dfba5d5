/*
 * Shows one page of the listed players' values as a table of strings and writes it back into the
 * team slot. Edit takes the slot, the players and the page, and DisplayGrid fills the item model
 * from the slot. Clicks and Enter move one shared line edit over the cells, and each keystroke
 * goes straight into the model. SAVESTATS therefore reads the model alone, and must run while
 * page_ still names the page on display. Grid row 0 holds the headings and column 0 is not
 * editable, so the player at index r of players_ is on row r + 1.
 */
#include "ui/teams/roster_grid_editor_window.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/league/controls.hpp"

namespace tolvane::ui {

namespace {

// Twips to pixels at the window's font: 15 twips a pixel on the screens the widths were
// chosen for, scaled with the font's height.
int Pixels(int twips, const QFont& font) { return twips * QFontMetrics(font).height() / (15 * 14); }

}  // namespace

RosterGridEditorWindow::RosterGridEditorWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      state_(state) {
  PrepareLeagueDialog(*this, "FBEDITGRID", "Edit Roster");
  setFont(ArialFont(8.25));
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  auto* labels = new QHBoxLayout;
  editLabel_ = LeagueLabel(this, "EDITLABEL", "");
  editLabel_->setAccessibleName("Page edited");
  editLabel_->setFont(ArialFont(9.75, true));
  rosterLabel_ = LeagueLabel(this, "ROSTERLABEL", "");
  rosterLabel_->setAccessibleName("Position group");
  rosterLabel_->setFont(ArialFont(9.75, true));
  labels->addWidget(editLabel_);
  labels->addStretch(1);
  labels->addWidget(rosterLabel_);
  layout->addLayout(labels);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("SSTab1");
  tabs_->setAccessibleName("Pages");
  for (int p = 0; p < kGridPages; ++p) tabs_->addTab(GridPageTab(static_cast<GridPage>(p)));
  tabs_->setExpanding(false);
  layout->addWidget(tabs_);
  model_ = new QStandardItemModel(this);
  grid_ = new QTableView(this);
  grid_->setObjectName("Grid1");
  grid_->setAccessibleName("Players and their values");
  grid_->setModel(model_);
  // The view's own editors stay off; the line edit below is the one way to change a cell.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
  layout->addWidget(grid_, 1);
  // A child of the viewport, because visualRect gives its rectangle in viewport coordinates.
  editBox_ = new QLineEdit(grid_->viewport());
  editBox_->setObjectName("Text1");
  editBox_->setAccessibleName("Cell being edited");
  editBox_->hide();
  editBox_->installEventFilter(this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* save = LeagueButton(this, "SAVECommand", "&Save Changes");
  QPushButton* cancel = LeagueButton(this, "CANCELCommand", "&Cancel");
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // Connected after the tabs were added: adding the first tab already emits currentChanged, and
  // the handler needs the grid and the edit box.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    if (!changingTab_) SSTab1_Click(tab);
  });
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) { Grid_Click(i.row(), i.column()); });
  // textEdited fires for the user's typing but not for setText or clear, so filling or emptying
  // the box by code never alters a cell.
  connect(editBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (QStandardItem* item = model_->item(editRow_, editColumn_)) item->setText(text.trimmed());
  });
  connect(save, &QPushButton::clicked, this, &RosterGridEditorWindow::SAVECommand_Click);
  connect(cancel, &QPushButton::clicked, this, &RosterGridEditorWindow::CANCELCommand_Click);
  resize(1000, 600);
}

void RosterGridEditorWindow::Edit(int slot, std::vector<int> players, const QString& rosterTab, GridPage page) {
  slot_ = slot;
  players_ = std::move(players);
  // 1.
  editLabel_->setText(QString(" Edit-%1 ").arg(GridPageWord(page)));
  rosterLabel_->setText(" " + rosterTab + " ");
  // 2.
  page_ = page;
  // The grid must be filled before step 3. The model can still hold the cells of an earlier
  // opening, and the save in SSTab1_Click would store those under the new players.
  DisplayGrid();
  // 3. When the tab strip still shows another page, choosing this one is a change of page:
  // the page just displayed is stored once and displayed again.
  if (tabs_->currentIndex() != static_cast<int>(page)) SSTab1_Click(static_cast<int>(page));
}

void RosterGridEditorWindow::DisplayGrid() {
  HideEditBox();
  const int columns = GridColumnCount(page_);
  // clear() also drops the row and column counts, so both are set again; three players give four
  // rows.
  model_->clear();
  model_->setColumnCount(columns);
  model_->setRowCount(static_cast<int>(players_.size()) + 1);
  const std::vector<std::string> headings = GridHeadings(page_);
  QFont bold = font();
  bold.setBold(true);
  for (int c = 0; c < columns; ++c) {
    auto* item = new QStandardItem(FromFileText(headings[c]));
    item->setFont(bold);
    item->setBackground(palette().button());
    model_->setItem(0, c, item);
    // The page's width, or the heading's where that is wider.
    const int heading = QFontMetrics(bold).horizontalAdvance(FromFileText(headings[c])) + 12;
    // Column 0 has a fixed 1100 twips on every page. With a font 14 pixels high that is 1100 * 14
    // / 210 = 73 pixels.
    grid_->setColumnWidth(c, std::max(Pixels(c == 0 ? 1100 : GridColumnWidth(page_, c), font()), heading));
  }
  for (std::size_t r = 0; r < players_.size(); ++r) {
    const std::vector<std::string> cells = GridRowCells(state_.teamSlots, slot_, players_[r], page_);
    for (int c = 0; c < columns; ++c) {
      // A row with fewer cells than columns is padded with empty items, since typing is kept only
      // where the model has an item.
      auto* item = new QStandardItem(FromFileText(c < static_cast<int>(cells.size()) ? cells[c] : std::string()));
      if (c == 0) item->setBackground(palette().button());
      model_->setItem(static_cast<int>(r) + 1, c, item);
    }
  }
}

QString RosterGridEditorWindow::CellText(int row, int column) const {
  const QStandardItem* item = model_->item(row, column);
  return item == nullptr ? QString() : item->text();
}

void RosterGridEditorWindow::SAVESTATS() {
  const int columns = GridColumnCount(page_);
  for (std::size_t r = 0; r < players_.size(); ++r) {
    std::vector<std::string> cells;
    // Column 0 goes along too, so an index in cells equals the grid column; a cell without an item
    // counts as empty text.
    for (int c = 0; c < columns; ++c) cells.push_back(ToFileText(CellText(static_cast<int>(r) + 1, c)));
    StoreGridRow(state_.teamSlots, slot_, players_[r], page_, cells);
  }
}

void RosterGridEditorWindow::SSTab1_Click(int tab) {
  if (tab < 0 || tab >= kGridPages) return;
  // A call from code moves the tab strip itself; the flag keeps the currentChanged signal from
  // running this method a second time inside the first.
  if (tabs_->currentIndex() != tab) {
    changingTab_ = true;
    tabs_->setCurrentIndex(tab);
    changingTab_ = false;
  }
  // 1.
  SAVESTATS();
  // 2, 3.
  page_ = static_cast<GridPage>(tab);
  editLabel_->setText(QString(" Edit-%1 ").arg(GridPageWord(page_)));
  editBox_->setMaxLength(GridEditLength(page_));
  DisplayGrid();
}

void RosterGridEditorWindow::Grid_Click(int row, int column) {
  if (row < 1 || row > static_cast<int>(players_.size()) || column < 1 || column >= GridColumnCount(page_)) return;
  editRow_ = row;
  editColumn_ = column;
  editBox_->setMaxLength(GridEditLength(page_));
  editBox_->setText(CellText(row, column).trimmed());
  PlaceEditBox();
}

void RosterGridEditorWindow::PlaceEditBox() {
  const QModelIndex index = model_->index(editRow_, editColumn_);
  // Scrolled first, because the cell's rectangle depends on the scroll position.
  grid_->scrollTo(index);
  editBox_->setGeometry(grid_->visualRect(index));
  editBox_->show();
  editBox_->setFocus();
  editBox_->selectAll();
}

void RosterGridEditorWindow::HideEditBox() {
  editBox_->clear();
  editBox_->hide();
}

void RosterGridEditorWindow::EditBox_Enter() {
  // Row 0 means that no cell has been chosen yet.
  if (editRow_ < 1) return;
  const int last = GridColumnCount(page_) - 1;
  if (editColumn_ < last) {
    ++editColumn_;
  } else {
    // After the last column the box goes to column 1 of the next player: with 8 columns, row 2
    // column 7 leads to row 3 column 1. On the last player it returns to column 1 of the same row.
    editColumn_ = 1;
    if (editRow_ < static_cast<int>(players_.size())) ++editRow_;
  }
  editBox_->setText(CellText(editRow_, editColumn_).trimmed());
  PlaceEditBox();
}

bool RosterGridEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editBox_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      EditBox_Enter();
      // The key is used up here; passed on, Enter could press a default button of the dialog.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void RosterGridEditorWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // No layout manages the box, so it has to follow its cell by hand.
  if (editBox_->isVisible()) editBox_->setGeometry(grid_->visualRect(model_->index(editRow_, editColumn_)));
}

void RosterGridEditorWindow::SAVECommand_Click() {
  // Only the page on display needs storing; the others were stored when their tabs were left.
  SAVESTATS();
  HideEditBox();
  hide();
}

void RosterGridEditorWindow::CANCELCommand_Click() {
  HideEditBox();
  hide();
}

// Escape and the title bar's close button arrive here, and so count as Cancel.
void RosterGridEditorWindow::reject() { CANCELCommand_Click(); }

}  // namespace tolvane::ui
