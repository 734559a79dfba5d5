/*
 * Edits the league's schedule week by week, has a new one generated and shows a single team's
 * season. Changes go straight to the schedule in state_, and DisplaySked then rebuilds the grid
 * together with rows_, which ties each grid row to its entry in state_.league.Schedule. In the
 * same way sortedTeams_ and numberedTeams_ tie list positions to team numbers, and both are
 * rebuilt at each showing. Save Sked writes the schedule, Cancel reads the stored one back, and
 * the close box does neither.
 */
#include "ui/season/schedule_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QProgressDialog>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/data/season_files.hpp"
#include "core/data/text.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/schedule_editor.hpp"
#include "core/season/schedule_generator.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"
#include "ui/reports/report_viewer.hpp"

namespace tolvane::ui {

namespace {

// The list is left unsorted on purpose of use: its rows must stay in the order of sortedTeams_, by
// which TeamAt turns a row into a team.
QListWidget* TeamList(const QString& name, const QString& accessible, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setAccessibleName(accessible);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

}  // namespace

// Only lays out the window; teams and games appear when showEvent runs. `windows` may be null, and
// PrintSchedule then does nothing.
ScheduleWindow::ScheduleWindow(ProgramState& state, WindowHost* windows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state), windows_(windows) {
  setObjectName("SCHEDULEMENU");
  setWindowTitle(kScheduleMenuTitle);
  setAccessibleName(kScheduleMenuTitle);
  setFont(ArialFont(8.25));
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 6, 10, 8);
  layout->setSpacing(10);
  menuBar_ = new QMenuBar(this);
  // A dialog has no menu bar of its own as a main window has; the layout keeps this one along the
  // top edge.
  layout->setMenuBar(menuBar_);
  QMenu* tools = menuBar_->addMenu("&Tools");
  tools->setObjectName("TOOLS");
  AddTool(tools, "REMOVEALL", "Remove &All Games", &ScheduleWindow::RemoveAll);
  AddTool(tools, "ALLCOMPUTER", "Set All Coaches to &Computer", &ScheduleWindow::SetAllComputer);
  AddTool(tools, "ALLHUMAN", "Set All Coaches To &Human", &ScheduleWindow::SetAllHuman);
  AddTool(tools, "ERASESCORES", "&Erase All Scores", &ScheduleWindow::EraseScores);
  AddTool(tools, "RESTORE", "Restore &Original Schedule", &ScheduleWindow::RestoreOriginal);
  AddTool(tools, "PRINTSKED", "&Print Schedule", &ScheduleWindow::PrintSchedule);

  // Left: the week and its games.
  auto* left = new QVBoxLayout;
  auto* weekRow = new QHBoxLayout;
  auto* label1 = PlainLabel("Week:", this);
  label1->setObjectName("Label1");
  label1->setFont(ArialFont(12, true));
  label2_ = PlainLabel("", this);
  label2_->setObjectName("Label2");
  label2_->setAccessibleName("Week shown");
  label2_->setFont(ArialFont(12, true));
  weekRow->addWidget(label1);
  weekRow->addWidget(label2_);
  weekRow->addStretch(1);
  weekRow->addWidget(AddButton("PREVIOUSWEEK", "&Previous Week", &ScheduleWindow::PreviousWeek));
  weekRow->addWidget(AddButton("NEXTWEEK", "&Next Week", &ScheduleWindow::NextWeek));
  left->addLayout(weekRow);

  skedGrid_ = new QTableWidget(0, 5, this);
  skedGrid_->setObjectName("SKEDgrid");
  skedGrid_->setAccessibleName("Games of the week");
  skedGrid_->setHorizontalHeaderLabels({"Visitor", "Coach", "Home", "Coach", "Score"});
  skedGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  skedGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  skedGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  skedGrid_->verticalHeader()->hide();
  skedGrid_->setWordWrap(false);
  skedGrid_->verticalHeader()->setDefaultSectionSize(TwipsToPixels(300));
  QHeaderView* header = skedGrid_->horizontalHeader();
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  header->setSectionResizeMode(2, QHeaderView::Stretch);
  // These columns keep the widths set below, and the two team columns share whatever is left.
  for (int c : {1, 3, 4}) header->setSectionResizeMode(c, QHeaderView::Fixed);
  // The coach columns are 820 twips, or as wide as "Computer" needs in the font in use.
  const int coachWidth = std::max(TwipsToPixels(820), skedGrid_->fontMetrics().horizontalAdvance("Computer") + 12);
  skedGrid_->setColumnWidth(1, coachWidth);
  skedGrid_->setColumnWidth(3, coachWidth);
  skedGrid_->setColumnWidth(4, TwipsToPixels(580));
  skedGrid_->setMinimumSize(TwipsSize(6600, 4200));
  connect(skedGrid_, &QTableWidget::cellClicked, this, &ScheduleWindow::SkedGrid_Click);
  left->addWidget(skedGrid_, 1);

  auto* countRow = new QHBoxLayout;
  gameCtLabel_ = PlainLabel("GAMECT", this);
  gameCtLabel_->setObjectName("GameCtLabel");
  gameCtLabel_->setAccessibleName("Games in the season");
  countRow->addWidget(gameCtLabel_);
  countRow->addStretch(1);
  QPushButton* remove = AddButton("REMOVEGAME", "&Remove Game", &ScheduleWindow::RemoveGame);
  SetPlainToolTip(remove, "Remove The Highlighted Game");
  countRow->addWidget(remove);
  left->addLayout(countRow);
  auto* hint = PlainLabel("Click 'coach' to toggle between computer/human.", this);
  hint->setObjectName("Label9");
  left->addWidget(hint);

  // Building a game.
  auto* frame2 = new QGroupBox("Build New Game", this);
  frame2->setObjectName("Frame2");
  auto* build = new QGridLayout(frame2);
  roadList_ = TeamList("ROADList", "Road team", frame2);
  homeList_ = TeamList("HOMEList", "Home team", frame2);
  build->addWidget(PlainLabel("Road", frame2), 0, 0);
  build->addWidget(PlainLabel("Home", frame2), 0, 1);
  build->addWidget(roadList_, 1, 0);
  build->addWidget(homeList_, 1, 1);
  // Made here with the group box as its parent, where AddButton would use the window. It is
  // entered in buttons_ by hand so that Button() finds it too.
  auto* add = new QPushButton("&Add Above Game", frame2);
  add->setObjectName("ADDCommand");
  add->setAccessibleName("Add Above Game");
  add->setAutoDefault(false);
  connect(add, &QPushButton::clicked, this, &ScheduleWindow::AddGame);
  buttons_.insert("ADDCommand", add);
  build->addWidget(add, 2, 0, 1, 2);
  frame2->setMinimumHeight(TwipsToPixels(2700));
  left->addWidget(frame2);
  layout->addLayout(left, 3);

  // Right: the scheduler, one team's season, the favourite team, leaving.
  auto* right = new QVBoxLayout;
  auto* frame1 = new QGroupBox("Computer Scheduler", this);
  frame1->setObjectName("Frame1");
  auto* gen = new QGridLayout(frame1);
  // The length limits the typing: two characters for games and weeks, one for the division figure.
  // The text stays text until GenerateSchedule hands it to ReadScheduleInputs.
  auto box = [&](const char* name, const char* label, const char* value, int length, int row) {
    auto* edit = new QLineEdit(value, frame1);
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    edit->setMaxLength(length);
    edit->setFixedWidth(TwipsToPixels(600));
    gen->addWidget(PlainLabel(label, frame1), row, 0);
    gen->addWidget(edit, row, 1);
    return edit;
  };
  gameText_ = box("GAMETEXT", "Games", "16", 2, 0);
  weekText_ = box("WEEKTEXT", "Weeks", "17", 2, 1);
  divisionText_ = box("DIVISIONTEXT", "Division/Opp", "2", 1, 2);
  auto* generate = new QPushButton("&Generate Schedule", frame1);
  generate->setObjectName("GENERATECommand");
  generate->setAccessibleName("Generate Schedule");
  generate->setAutoDefault(false);
  connect(generate, &QPushButton::clicked, this, &ScheduleWindow::GenerateSchedule);
  buttons_.insert("GENERATECommand", generate);
  gen->addWidget(generate, 3, 0, 1, 2);
  right->addWidget(frame1);

  auto* frame3 = new QGroupBox("View Schedule", this);
  frame3->setObjectName("Frame3");
  auto* view = new QVBoxLayout(frame3);
  viewList_ = TeamList("ViewList", "Team whose season is shown", frame3);
  viewList_->setMaximumHeight(TwipsToPixels(1500));
  view->addWidget(viewList_);
  viewGrid_ = new QTableWidget(20, 3, frame3);
  viewGrid_->setObjectName("ViewGrid");
  viewGrid_->setAccessibleName("The team's season");
  viewGrid_->horizontalHeader()->hide();
  viewGrid_->verticalHeader()->hide();
  viewGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  viewGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  viewGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewGrid_->setWordWrap(false);
  viewGrid_->verticalHeader()->setDefaultSectionSize(TwipsToPixels(255));
  viewGrid_->setMinimumSize(TwipsSize(3800, 3000));
  view->addWidget(viewGrid_, 1);
  // The signal also comes while Form_Activate clears and refills the list. filling_ holds it back
  // then, when rows and teams may not match yet.
  connect(viewList_, &QListWidget::currentRowChanged, this, [this] {
    if (!filling_) TeamSchedule();
  });
  right->addWidget(frame3, 1);

  right->addWidget(PlainLabel("Favorite Team  (human coached)", this));
  favoriteTeam_ = new QComboBox(this);
  favoriteTeam_->setObjectName("FavoriteTeam");
  favoriteTeam_->setAccessibleName("Favorite Team");
  favoriteTeam_->setPlaceholderText("Favorite Team");
  // activated reports the user's picks only, so refilling the box or resetting its index never
  // sets a favourite.
  connect(favoriteTeam_, &QComboBox::activated, this, &ScheduleWindow::ChooseFavoriteTeam);
  right->addWidget(favoriteTeam_);

  auto* leave = new QHBoxLayout;
  leave->addWidget(AddButton("SAVESKED", "&Save Sked", &ScheduleWindow::SaveSked));
  leave->addWidget(AddButton("CANCELSKED", "&Cancel", &ScheduleWindow::CancelSked));
  right->addLayout(leave);
  layout->addLayout(right, 2);

  resize(TwipsSize(11600, 8400));
}

// The button is created on the window and the caller puts it into a layout. Its accessible name
// drops the & that marks the shortcut. Auto-default is off so that Enter in one of the scheduler's
// boxes does not press a button such as Remove Game.
QPushButton* ScheduleWindow::AddButton(const QString& control, const QString& caption,
                                       void (ScheduleWindow::*run)()) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(control);
  b->setAccessibleName(QString(caption).remove('&'));
  b->setAutoDefault(false);
  connect(b, &QPushButton::clicked, this, run);
  buttons_.insert(control, b);
  return b;
}

// The menu owns the action; tools_ only keeps the pointer so that Tool() can find it by its
// control name.
void ScheduleWindow::AddTool(QMenu* menu, const QString& control, const QString& caption,
                             void (ScheduleWindow::*run)()) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(control);
  connect(a, &QAction::triggered, this, run);
  tools_.insert(control, a);
}

// An unknown control name gives nullptr, here and in Tool().
QPushButton* ScheduleWindow::Button(const QString& control) const { return buttons_.value(control, nullptr); }
QAction* ScheduleWindow::Tool(const QString& control) const { return tools_.value(control, nullptr); }

// Any position outside the list, including the -1 Qt uses for no row, gives 0, which stands for no
// team. With sortedTeams_ holding 12 and 4, position 1 is team 4 and position 2 is 0.
int ScheduleWindow::TeamAt(int position) const {
  return position >= 0 && position < static_cast<int>(sortedTeams_.size()) ? sortedTeams_[position] : 0;
}

void ScheduleWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  week_ = 1;  // each opening starts at the first week
  Form_Activate();
}

// Two team orders are in use: the road, home and view lists follow sortedTeams_, the favourite box
// follows numberedTeams_. Each vector has to be refilled together with its lists, or a click would
// act on another team. The view grid is cleared because refilling leaves no team chosen there.
void ScheduleWindow::Form_Activate() {
  filling_ = true;
  viewGrid_->clearContents();
  sortedTeams_ = TeamsByName(state_);
  for (QListWidget* list : {roadList_, homeList_, viewList_}) {
    list->clear();
    for (int team : sortedTeams_) list->addItem(FromFileText(CityName(state_, team)));
  }
  numberedTeams_ = OccupiedTeams(state_);
  favoriteTeam_->clear();
  for (int team : numberedTeams_) favoriteTeam_->addItem(FromFileText(CityName(state_, team)));
  // No team is shown as chosen; the box sets a favourite but does not display the current one.
  favoriteTeam_->setCurrentIndex(-1);
  filling_ = false;
  DisplaySked();
}

// Has to follow every change that adds, removes or moves games, because clicks reach the schedule
// through rows_. With rows_ holding 5 and 9, grid row 1 is Schedule[9]; a stale rows_ would point
// at another game. The table owns the cells, so clearing it also deletes the old ones.
void ScheduleWindow::DisplaySked() {
  label2_->setText(QString::number(week_));
  skedGrid_->clearContents();
  rows_ = WeekGames(state_, week_);
  gameCtLabel_->setText(QString(" %1 Games").arg(SeasonGameCount(state_)));
  skedGrid_->setRowCount(static_cast<int>(rows_.size()));
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    const ScheduleGameRecord& g = state_.league.Schedule[rows_[r]];
    skedGrid_->setItem(r, 0, SelectableCell(FromFileText(CityName(state_, g.VisitorTeam))));
    skedGrid_->setItem(r, 1, SelectableCell(FromFileText(CoachText(g.VisitorCoach)), Qt::AlignCenter));
    skedGrid_->setItem(r, 2, SelectableCell(FromFileText(CityName(state_, g.HomeTeam))));
    skedGrid_->setItem(r, 3, SelectableCell(FromFileText(CoachText(g.HomeCoach)), Qt::AlignCenter));
    skedGrid_->setItem(r, 4, SelectableCell(FromFileText(ScoreText(state_, g)), Qt::AlignCenter));
  }
}

// Only the coach columns, 1 and 3, react. The one cell is rewritten from the changed record
// instead of calling DisplaySked, so the other cells stay as they are; the toggle changes a coach
// and leaves the rows in place.
void ScheduleWindow::SkedGrid_Click(int row, int column) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  const int entry = rows_[row];
  if (column != 1 && column != 3) return;
  ToggleScheduleCoach(state_, entry, column == 1 ? GameSide::Visitor : GameSide::Home);
  const ScheduleGameRecord& g = state_.league.Schedule[entry];
  skedGrid_->item(row, column)->setText(FromFileText(CoachText(column == 1 ? g.VisitorCoach : g.HomeCoach)));
}

// A list with nothing chosen passes team 0 on, and AddScheduleGame decides whether the pair is
// accepted. When it returns false the grid is not redrawn.
void ScheduleWindow::AddGame() {
  const int visitor = roadList_->currentItem() != nullptr ? TeamAt(roadList_->currentRow()) : 0;
  const int home = homeList_->currentItem() != nullptr ? TeamAt(homeList_->currentRow()) : 0;
  if (AddScheduleGame(state_, week_, visitor, home)) DisplaySked();
}

void ScheduleWindow::RemoveGame() {
  const int row = skedGrid_->currentRow();
  // A table can have a current row without a highlighted one, so the selection is checked as well.
  // Otherwise a game could go that the user does not see marked.
  if (row < 0 || row >= static_cast<int>(rows_.size()) || skedGrid_->selectedItems().isEmpty()) return;
  RemoveScheduleGame(state_, rows_[row]);
  DisplaySked();
}

void ScheduleWindow::NextWeek() {
  // What comes after the last week is left to NextScheduleWeek. week_ must be set before
  // DisplaySked, which reads it.
  week_ = NextScheduleWeek(week_);
  DisplaySked();
}

void ScheduleWindow::PreviousWeek() {
  week_ = PreviousScheduleWeek(week_);
  DisplaySked();
}

// Clears the grid first, so that with no team chosen it ends up empty rather than showing the
// previous team.
void ScheduleWindow::TeamSchedule() {
  viewGrid_->clearContents();
  const int width = viewGrid_->viewport()->width();
  // The shares add up to 0.96, so the columns stay inside the viewport, as the horizontal scroll
  // bar is off. A width of 300 gives 33, 165 and 90 pixels, 288 in all. They are worked out on
  // each call because the width may have changed.
  const double shares[3] = {0.11, 0.55, 0.30};
  for (int c = 0; c < 3; ++c) viewGrid_->setColumnWidth(c, static_cast<int>(std::lround(width * shares[c])));
  const int team = viewList_->currentItem() != nullptr ? TeamAt(viewList_->currentRow()) : 0;
  if (team == 0) return;
  const std::vector<TeamSeasonRow> season = TeamSeasonRows(state_, team);
  // Twenty rows, more when the team has more games.
  viewGrid_->setRowCount(std::max(20, static_cast<int>(season.size())));
  for (int r = 0; r < static_cast<int>(season.size()); ++r) {
    viewGrid_->setItem(r, 0, SelectableCell(QString::number(season[r].Week), Qt::AlignCenter));
    viewGrid_->setItem(r, 1, SelectableCell(FromFileText(season[r].Opponent)));
    viewGrid_->setItem(r, 2, SelectableCell(FromFileText(season[r].Score), Qt::AlignCenter));
  }
}

// The position counts in numberedTeams_, not in sortedTeams_ as for the other lists. The week is
// redrawn because its coach columns may be affected by the choice.
void ScheduleWindow::ChooseFavoriteTeam(int position) {
  if (position < 0 || position >= static_cast<int>(numberedTeams_.size())) return;
  SetFavoriteTeam(state_, numberedTeams_[position]);
  DisplaySked();
}

// The week shown is not passed along, so the call does not depend on it; the same holds for the
// other tools that change the whole schedule. The redraw stays on week_.
void ScheduleWindow::SetAllComputer() {
  SetAllCoaches(state_, CoachKind::Computer);
  DisplaySked();
}

void ScheduleWindow::SetAllHuman() {
  SetAllCoaches(state_, CoachKind::Human);
  DisplaySked();
}

void ScheduleWindow::RemoveAll() {
  RemoveAllGames(state_);
  DisplaySked();
}

void ScheduleWindow::EraseScores() {
  EraseAllScores(state_);
  DisplaySked();
}

void ScheduleWindow::RestoreOriginal() {
  try {
    RestoreOriginalSchedule(state_);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The schedule could not be restored:\n") + e.what(), kScheduleMenuTitle,
                                MessageIcon::Exclamation);
  }
  // Runs after a failure too, so that the grid and rows_ match whatever the schedule holds by
  // then.
  DisplaySked();
}

// Failures are reported here, and the result lets the caller decide whether the window may go:
// SaveSked stays open on false, CancelSked hides anyway.
bool ScheduleWindow::Save() {
  try {
    SaveSchedule(state_);
    return true;
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The schedule could not be saved:\n") + e.what(), kScheduleMenuTitle,
                                MessageIcon::Exclamation);
    return false;
  }
}

// On false the schedule in memory cannot be taken for the stored one, which is why CancelSked does
// not save after it.
bool ScheduleWindow::Load() {
  try {
    LoadSchedule(state_);
    return true;
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The schedule could not be read:\n") + e.what(), kScheduleMenuTitle,
                                MessageIcon::Exclamation);
    return false;
  }
}

void ScheduleWindow::SaveSked() {
  // The window stays open when the schedule could not be written, so nothing is lost.
  if (Save()) hide();
}

void ScheduleWindow::CancelSked() {
  // Reading the stored schedule drops the edits, and what was read is then written back. Saving
  // without a successful read would store the very edits the user wanted to cancel.
  if (Load()) Save();
  hide();
}

// Esc counts as Cancel. QDialog::closeEvent comes here as well, as it rejects a visible dialog;
// closing_ then leads past CancelSked, so the close box neither reads nor writes.
void ScheduleWindow::reject() {
  if (closing_) {
    QDialog::reject();
    return;
  }
  CancelSked();
}

void ScheduleWindow::closeEvent(QCloseEvent* e) {
  // The close box saves nothing: the next opening reads the schedule again.
  closing_ = true;
  QDialog::closeEvent(e);
  closing_ = false;
}

void ScheduleWindow::GenerateSchedule() {
  const ScheduleInputs inputs = ReadScheduleInputs(ToFileText(gameText_->text()), ToFileText(weekText_->text()),
                                                   ToFileText(divisionText_->text()));
  // The empty button text gives a dialog without a Cancel button, so the user cannot break off the
  // passes halfway.
  QProgressDialog progress("Building the schedule...", QString(), 0, kSchedulePasses, this);
  progress.setObjectName("ScheduleProgress");
  progress.setWindowTitle(kScheduleMessageTitle);
  // A modal progress dialog handles waiting events in setValue. Blocking this window keeps the
  // user from editing the schedule while it is being built.
  progress.setWindowModality(Qt::WindowModal);
  // In milliseconds: a run expected to be shorter shows no progress dialog.
  progress.setMinimumDuration(500);
  const ScheduleOutcome outcome = Schedule2002(state_, inputs, [&](int pass) { progress.setValue(pass); });
  // Takes the progress dialog away before the message appears. The week is redrawn first as well,
  // so the result is already visible behind the message, whatever the outcome was.
  progress.reset();
  DisplaySked();
  state_.messages->MessageBox(outcome.Message, kScheduleMessageTitle, MessageIcon::None);
}

// Sends the lines to the report viewer, which needs the window host to open; without one the
// command does nothing.
void ScheduleWindow::PrintSchedule() {
  if (windows_ == nullptr) return;
  ShowReportLines(*windows_, state_, ScheduleReportLines(state_), "SCHEDULE", kScheduleMenuTitle);
}

}  // namespace tolvane::ui
