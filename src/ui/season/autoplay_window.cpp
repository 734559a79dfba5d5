/*
 * Lets the user mark scheduled games, plays them through an AutoplayChain and redraws the week and
 * the standings after each step. Buttons and grid clicks change the chain and then redraw from it.
 * Play takes the first step at once; after that the timer calls Tick while
 * switches.AutoplayContinue is set, and both paths meet in RunStep. The chain's game observer
 * counts the games and saves them between games. RunStep ends those saves on an outcome other than
 * GamePlayed, before a game goes to the game windows, and pausing, cancelling, closing or hiding
 * the window ends them too.
 */
#include "ui/season/autoplay_window.hpp"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <string>

#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "core/season/game_pool.hpp"
#include "core/season/autoplay_display.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/schedule_editor.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"
#include "ui/reports/report_viewer.hpp"

namespace tolvane::ui {

namespace {

// The grid's columns, as parts of its width.
constexpr double kGridColumnShares[9] = {0.09, 0.10, 0.015, 0.10, 0.015, 0.16, 0.15, 0.20, 0.18};
const char* const kGridHeadings[9] = {"Status", "Visitor", "", "Home", "", "Rushing", "Receiving", "Passing", "Misc"};
// The standings: six groups of a team column and three figure columns, in twips at a
// window 12000 twips wide.
constexpr double kTeamColumnTwips = 1085;
constexpr double kFigureColumnTwips = 290;
constexpr double kStandingsDesignWidth = 12000;
const char* const kTabCaptions[kAutoplayStandingTabs] = {"Divisions 1-6", "Divisions 7-12", "Divisions 11-16",
                                                         "Divisions 17-18"};

// Counts the marks of the whole schedule, not just of the week shown: the comparison adds 1 for a
// game whose status is Next and 0 otherwise. Play takes the result as the total for the progress
// bar.
int MarkedGames(const ProgramState& state) {
  int n = 0;
  for (const ScheduleGameRecord& g : state.league.Schedule) n += g.Status == ScheduleStatus::Next;
  return n;
}

// The engine's play routines for the games of one step, unless the program installed its own.
class RoutinesFor {
 public:
  // Remembers whether it did the installing, so that the destructor removes only its own engine
  // and leaves routines that were there before. The engine must outlive this object.
  RoutinesFor(ProgramState& state, PlayRoutines* engine) : state_(state), installed_(state.playRoutines == nullptr) {
    if (installed_) state_.playRoutines = engine;
  }
  // Runs when a step throws as well, so the state is not left pointing at the window's engine_.
  ~RoutinesFor() {
    if (installed_) state_.playRoutines = nullptr;
  }
  // A copy would clear the pointer when it is destroyed, while the first object's step may still
  // need the routines.
  RoutinesFor(const RoutinesFor&) = delete;
  RoutinesFor& operator=(const RoutinesFor&) = delete;

 private:
  ProgramState& state_;
  bool installed_;
};

}  // namespace

// Builds the controls and connections once. The week's games, the standings and the number of
// games at once are filled in by Form_Activate when the window is shown.
AutoplayWindow::AutoplayWindow(ProgramState& state, WindowHost* windows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state), windows_(windows), chain_(state) {
  // Each game of a run is counted as its end is applied, and the run's save comes due
  // between games.
  chain_.SetGameObserver([this](const AutoplayStep&) {
    ++runPlayed_;
    // With no saves object there is nothing to write and the chain hears true. Otherwise the game
    // is reported first, so that Save(false) already counts it when a save is due, and the save's
    // result goes back to the chain.
    if (!saves_) return true;
    saves_->GamePlayed();
    return saves_->Save(false);
  });
  setObjectName("AUTOPLAYSKED");
  setWindowTitle(kAutoplayTitle);
  setAccessibleName(kAutoplayTitle);
  setFont(ArialFont(8.25));
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->setSpacing(6);

  auto* top = new QHBoxLayout;
  label1_ = PlainLabel("Week:", this);
  label1_->setObjectName("Label1");
  label1_->setAccessibleName("Week shown");
  label1_->setFont(ArialFont(12, true));
  top->addWidget(label1_);
  top->addStretch(1);
  progressLabel_ = PlainLabel("", this);
  progressLabel_->setObjectName("ProgressLabel");
  progressLabel_->setAccessibleName("Games played in this run");
  top->addWidget(progressLabel_);
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar");
  progress_->setAccessibleName("Progress of the run");
  progress_->setFixedWidth(TwipsToPixels(2400));
  progress_->setTextVisible(false);
  progress_->hide();
  top->addWidget(progress_);
  layout->addLayout(top);

  grid_ = new QTableWidget(0, 9, this);
  grid_->setObjectName("Grid");
  grid_->setAccessibleName("Games of the week");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setHighlightSections(false);
  // The style's own minimum could widen the two coach columns, whose share is 0.015: a visible
  // width of 1000 pixels gives them 15 each.
  grid_->horizontalHeader()->setMinimumSectionSize(1);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setWordWrap(false);
  grid_->verticalHeader()->setDefaultSectionSize(TwipsToPixels(300));
  QStringList headings;
  for (const char* h : kGridHeadings) headings << h;
  grid_->setHorizontalHeaderLabels(headings);
  grid_->setMinimumHeight(TwipsToPixels(3600));
  connect(grid_, &QTableWidget::cellClicked, this, &AutoplayWindow::Grid_Click);
  layout->addWidget(grid_, 3);

  // The buttons in two rows: playing, and choosing.
  auto* row1 = new QHBoxLayout;
  auto* row2 = new QHBoxLayout;
  row1->addWidget(AddButton("Command7", "&Play", &AutoplayWindow::Play));
  row1->addWidget(AddButton("Command1", "Pa&use", &AutoplayWindow::Pause));
  row1->addWidget(AddButton("Command6", "&Cancel", &AutoplayWindow::Cancel));
  row1->addStretch(1);
  tickerCheck_ = new QCheckBox("Ten Minute Ticker", this);
  tickerCheck_->setObjectName("TickerCheck");
  tickerCheck_->setAccessibleName("Ten Minute Ticker");
  // The clicked signal comes from the user's clicks and not from setChecked, so Form_Activate can
  // set the box without running this handler.
  connect(tickerCheck_, &QCheckBox::clicked, this, [this](bool on) {
    chain_.SetTicker(on);
    DisplaySked();
    DisplayAutoplayStandings();
  });
  row1->addWidget(tickerCheck_);
  auto* jobsLabel = PlainLabel("Games at once:", this);
  jobsLabel->setObjectName("JobsLabel");
  row1->addWidget(jobsLabel);
  jobsBox_ = new QSpinBox(this);
  jobsBox_->setObjectName("JobsBox");
  jobsBox_->setAccessibleName("Games played at once");
  // JobsChanged narrows the value to a Byte, which this range fits. A spin box shows its special
  // text at the minimum, here 0.
  jobsBox_->setRange(0, 255);
  jobsBox_->setSpecialValueText("All processors");
  jobsLabel->setBuddy(jobsBox_);
  row1->addWidget(jobsBox_);
  row2->addWidget(AddButton("Command5", " P&revious Week", &AutoplayWindow::PreviousWeek));
  row2->addWidget(AddButton("Command4", "&Next Week", &AutoplayWindow::NextWeek));
  row2->addWidget(AddButton("Command2", "Select &Week", &AutoplayWindow::SelectWeek));
  row2->addWidget(AddButton("Command8", "&Unselect Week", &AutoplayWindow::UnselectWeek));
  row2->addWidget(AddButton("Command3", "Select &All Games", &AutoplayWindow::SelectAll));
  row2->addWidget(AddButton("Command9", "Unselect A&ll Games", &AutoplayWindow::UnselectAll));
  layout->addLayout(row1);
  layout->addLayout(row2);

  standTab_ = new QTabWidget(this);
  standTab_->setObjectName("StandTab");
  standTab_->setAccessibleName("Standings by division");
  standList_ = new QTableWidget(0, 24, this);
  standList_->setObjectName("StandList");
  standList_->setAccessibleName("Standings");
  standList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  standList_->setSelectionMode(QAbstractItemView::NoSelection);
  standList_->horizontalHeader()->hide();
  standList_->verticalHeader()->hide();
  standList_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  standList_->horizontalHeader()->setMinimumSectionSize(1);
  standList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  standList_->setShowGrid(false);
  standList_->setWordWrap(false);
  standList_->setTextElideMode(Qt::ElideNone);
  standList_->verticalHeader()->setDefaultSectionSize(TwipsToPixels(255));
  for (int t = 0; t < kAutoplayStandingTabs; ++t) {
    // One standings grid serves every tab: it moves to the tab chosen.
    auto* page = new QWidget(standTab_);
    page->setAccessibleName(kTabCaptions[t]);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    standTab_->addTab(page, kTabCaptions[t]);
  }
  // The first page is given the grid by hand, because it became current when it was added, before
  // currentChanged was connected.
  standTab_->widget(0)->layout()->addWidget(standList_);
  connect(standTab_, &QTabWidget::currentChanged, this, [this](int tab) {
    // Adding the grid to another page's layout makes that page its parent and takes it out of the
    // layout it was in, so no second table has to be kept in step.
    standTab_->widget(tab)->layout()->addWidget(standList_);
    DisplayAutoplayStandings();
  });
  standTab_->setMinimumHeight(TwipsToPixels(3300));
  layout->addWidget(standTab_, 2);

  // The viewports are watched and not the tables, because a vertical scroll bar that comes or goes
  // changes the width of the viewport alone.
  grid_->viewport()->installEventFilter(this);
  standList_->viewport()->installEventFilter(this);

  connect(jobsBox_, &QSpinBox::valueChanged, this, &AutoplayWindow::JobsChanged);

  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  // Each tick takes at most one step and then returns to the event loop, so painting and a click
  // on Pause get their turn between steps.
  timer1_->setInterval(1);
  connect(timer1_, &QTimer::timeout, this, &AutoplayWindow::Timer1_Timer);

  resize(TwipsSize(14250, 9400));
  setFixedWidth(TwipsToPixels(14250));
}

// Makes a button that runs the given member, and files it under its control name for Button to
// find. The accessible name is the caption without ampersands and outer spaces, so " P&revious
// Week" is read as "Previous Week".
QPushButton* AutoplayWindow::AddButton(const char* control, const char* caption, void (AutoplayWindow::*run)()) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(control);
  b->setAccessibleName(QString(caption).remove('&').trimmed());
  // In a QDialog push buttons are auto-default unless told otherwise, and Enter in another control
  // could then press one of them and start a run.
  b->setAutoDefault(false);
  connect(b, &QPushButton::clicked, this, run);
  buttons_.insert(control, b);
  return b;
}

// Gives null for a name that AddButton has not filed.
QPushButton* AutoplayWindow::Button(const QString& control) const { return buttons_.value(control, nullptr); }

void AutoplayWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
  // The timer runs from here until hideEvent. Its ticks do nothing while switches.AutoplayContinue
  // is off.
  timer1_->start();
}

void AutoplayWindow::hideEvent(QHideEvent* e) {
  // A hidden window starts no game: the chain has stopped or been handed over.
  timer1_->stop();
  // Cancel has already ended the saves when it hides the window; the second call finds none and
  // does nothing.
  EndSaves();
  QDialog::hideEvent(e);
}

bool AutoplayWindow::eventFilter(QObject* watched, QEvent* e) {
  // The columns follow the width of the grids' visible areas.
  if (e->type() == QEvent::Resize && (watched == grid_->viewport() || watched == standList_->viewport()))
    SetColumnWidths();
  return QDialog::eventFilter(watched, e);
}

void AutoplayWindow::JobsChanged(int jobs) {
  // A value that is already stored ends here, so it is not written to disk again.
  if (state_.setup.Settings.AutoplayJobs == jobs) return;
  state_.setup.Settings.AutoplayJobs = static_cast<Byte>(jobs);
  chain_.SetJobs(jobs);  // 0: all cores, as many as are free
  try {
    SaveSetup(state_);
  } catch (const std::exception& e) {
    // The choice holds for this session all the same.
    state_.messages->MessageBox(std::string("The preferences could not be saved: ") + e.what(), kAutoplayTitle,
                                MessageIcon::Exclamation);
  }
}

void AutoplayWindow::Form_Activate() {
  chain_.SetJobs(state_.setup.Settings.AutoplayJobs);
  {
    // Filling the box is not a choice by the user; with its signals blocked JobsChanged does not
    // run.
    const QSignalBlocker quiet(jobsBox_);
    jobsBox_->setValue(state_.setup.Settings.AutoplayJobs);
  }
  // The chain is activated before anything is drawn, since DisplaySked asks it for the week and
  // the ticker box for the ticker's state.
  chain_.Activate();
  runTotal_ = runPlayed_ = 0;
  ShowProgress();
  DisplayAutoplayStandings();
  tickerCheck_->setChecked(chain_.TickerOn());
  DisplaySked();
}

void AutoplayWindow::SetColumnWidths() {
  const int width = grid_->viewport()->width();
  for (int c = 0; c < 9; ++c) grid_->setColumnWidth(c, static_cast<int>(std::lround(width * kGridColumnShares[c])));
  // The standings follow the width of the games grid: at a width of 15000 twips the scale is 1.25,
  // and a team column of 1085 twips takes about 1356.
  const double scale = width * kTwipsPerPixel / kStandingsDesignWidth;
  const double groupTwips = kTeamColumnTwips + 3 * kFigureColumnTwips;
  // The groups fill the tab when six of them are narrower than it.
  const double fit = std::max(scale, standList_->viewport()->width() * kTwipsPerPixel / (6 * groupTwips));
  for (int c = 0; c < 24; ++c)
    standList_->setColumnWidth(c, TwipsToPixels((c % 4 == 0 ? kTeamColumnTwips : kFigureColumnTwips) *
                                                std::min(scale, fit)));
}

// Redraws the grid from the chain's current week and rebuilds rows_ with it. Call it after each
// change to the marks, the coaches or the week, because Grid_Click relies on rows_ matching the
// rows on screen.
void AutoplayWindow::DisplaySked() {
  label1_->setText(FromFileText(AutoplayWeekCaption(chain_.Week())));
  grid_->clearContents();
  const std::vector<AutoplayGridRow> rows = AutoplayGridRows(state_, chain_.Week());
  rows_.clear();
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const AutoplayGridRow& row = rows[r];
    // One schedule entry goes in for each grid row, in the same order, so that a row number is
    // also an index into rows_.
    rows_.push_back(row.Entry);
    // The order must be that of kGridHeadings. Columns 0, 2 and 4 must stay the status and the two
    // coaches, since Grid_Click tells them apart by number.
    const std::string* texts[9] = {&row.Status,  &row.Visitor, &row.VisitorCoach, &row.Home, &row.HomeCoach,
                                   &row.Rushing, &row.Receiving, &row.Passing,    &row.Misc};
    for (int c = 0; c < 9; ++c) {
      const bool letter = c == 2 || c == 4;
      grid_->setItem(r, c, SelectableCell(FromFileText(*texts[c]), letter ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter));
    }
  }
  SetColumnWidths();
}

void AutoplayWindow::DisplayAutoplayStandings() {
  // A tab widget without a current page reports -1, which is taken as the first tab.
  const int tab = std::max(0, standTab_->currentIndex());
  const std::vector<AutoplayStandingGroup> groups = AutoplayStandings(state_, tab);
  standList_->clearContents();
  // The longest division sets the height, with one row more for the headings. Without divisions
  // the single empty row is left.
  int rows = 1;
  for (const AutoplayStandingGroup& g : groups) rows = std::max(rows, static_cast<int>(g.Rows.size()) + 1);
  standList_->setRowCount(rows);
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  // Each division fills the column group of its place on the tab.
  const int first = tab == 0 ? 1 : tab == 1 ? 7 : tab == 2 ? 11 : 17;
  for (const AutoplayStandingGroup& g : groups) {
    // On the second tab first is 7, so division 9 begins at column (9 - 7) * 4 = 8 and has its
    // three figures in columns 9 to 11.
    const int col = (g.Division - first) * 4;
    auto* heading = SelectableCell(FromFileText(g.Heading));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    standList_->setItem(0, col, heading);
    const char* figures[3] = {"  W", "  L", "  T"};
    for (int k = 0; k < 3; ++k) {
      auto* f = SelectableCell(figures[k], right);
      f->setFont(bold);
      standList_->setItem(0, col + 1 + k, f);
    }
    for (int r = 0; r < static_cast<int>(g.Rows.size()); ++r) {
      const AutoplayStandingRow& row = g.Rows[r];
      standList_->setItem(r + 1, col, SelectableCell(FromFileText(row.Name)));
      standList_->setItem(r + 1, col + 1, SelectableCell(FromFileText(row.Wins), right));
      standList_->setItem(r + 1, col + 2, SelectableCell(FromFileText(row.Losses), right));
      standList_->setItem(r + 1, col + 3, SelectableCell(FromFileText(row.Ties), right));
    }
  }
  SetColumnWidths();
}

// ---- Marking ----

void AutoplayWindow::Grid_Click(int row, int column) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  // The chain and the box score go by schedule entry, not by place in the grid.
  const int entry = rows_[row];
  // A click on the status or on a coach changes the chain and needs the redraw at the end. A click
  // elsewhere only asks for the box score, shows it when AutoplayBoxScore returns true, and leaves
  // without redrawing.
  if (column == 0) {
    chain_.ClickStatus(entry);
  } else if (column == 2 || column == 4) {
    chain_.ClickCoach(entry, column == 2 ? GameSide::Visitor : GameSide::Home);
  } else {
    std::vector<std::string> lines;
    if (AutoplayBoxScore(state_, entry, lines)) ShowBoxScore(lines);
    return;
  }
  DisplaySked();
}

void AutoplayWindow::ShowBoxScore(const std::vector<std::string>& lines) {
  if (windows_ != nullptr) ShowReportLines(*windows_, state_, lines, "BOXSCORE", "Box Score");
}

// This method and the five after it follow one pattern: the chain changes its marks or its week,
// then the grid is drawn from it. No result changes, so the standings are left alone.
void AutoplayWindow::SelectWeek() {
  chain_.SelectWeek();
  DisplaySked();
}
void AutoplayWindow::SelectAll() {
  chain_.SelectAll();
  DisplaySked();
}
void AutoplayWindow::UnselectWeek() {
  chain_.UnselectWeek();
  DisplaySked();
}
void AutoplayWindow::UnselectAll() {
  chain_.UnselectAll();
  DisplaySked();
}
void AutoplayWindow::NextWeek() {
  chain_.NextWeek();
  DisplaySked();
}
void AutoplayWindow::PreviousWeek() {
  chain_.PreviousWeek();
  DisplaySked();
}

// ---- Playing ----

void AutoplayWindow::Play() {
  // A run that the chain reports as started by the timer goes on counting towards its old total;
  // otherwise the marks are counted anew, before the first game is played.
  if (!chain_.StartedByTimer()) {
    runTotal_ = MarkedGames(state_);
    runPlayed_ = 0;
  }
  // Must exist before the step, because the observer looks at saves_ during chain_.Play. An object
  // still there is kept, together with the games it has yet to write.
  if (!saves_) saves_ = std::make_unique<AutoplaySaves>(state_);
  // The link's mark lives in the game's switches, which each game of the chain starts
  // anew: it is kept here for the game handed over.
  linkedHost_ = linkedHost_ || state_.switches.InternetHost;
  // Declared outside the block so that the routines are removed again before RunStep, which may
  // open the game windows.
  AutoplayStep step;
  {
    RoutinesFor routines(state_, &engine_);
    step = chain_.Play();
  }
  RunStep(step);
}

void AutoplayWindow::Timer1_Timer() {
  // Ticks of an idle window end here, before any routines are installed.
  if (!state_.switches.AutoplayContinue) return;
  AutoplayStep step;
  {
    RoutinesFor routines(state_, &engine_);
    step = chain_.Tick();
  }
  // RunStep must not see Nothing: it would take it for the end of the run, end the saves and clear
  // the progress.
  if (step.outcome != AutoplayOutcome::Nothing) RunStep(step);
}

// Makes the final save and drops saves_ even if that save failed, so the next Play begins with a
// new object. Without a run it returns true, so it may be called more than once.
bool AutoplayWindow::EndSaves() {
  if (!saves_) return true;
  const bool saved = saves_->Save(true);
  saves_.reset();
  return saved;
}

void AutoplayWindow::RunStep(AutoplayStep step) {
  lastStep_ = step;
  // A run that ends, stops or hands a game to the game windows saves what it played first.
  if (step.outcome != AutoplayOutcome::GamePlayed) {
    EndSaves();
    // Zero totals make ShowProgress hide the bar. After GamePlayed they are kept, because the run
    // goes on.
    runTotal_ = runPlayed_ = 0;
  }
  ShowProgress();
  DisplaySked();
  DisplayAutoplayStandings();
  // Comes last because it may open modal windows and hide this one; the games played are on screen
  // and saved by then.
  if (step.outcome == AutoplayOutcome::HandedOver) HandOver();
}

void AutoplayWindow::ShowProgress() {
  // The bar appears once the first game of a run has ended, not when Play is pressed.
  const bool running = runTotal_ > 0 && runPlayed_ > 0;
  progress_->setVisible(running);
  if (!running) {
    progressLabel_->clear();
    return;
  }
  progress_->setRange(0, runTotal_);
  // A progress bar ignores a value beyond its range, so the count is held to the total: 13 games
  // of 12 leave the bar full, while the label gives 13.
  progress_->setValue(std::min(runPlayed_, runTotal_));
  progressLabel_->setText(QString("Played %1 of %2 games").arg(runPlayed_).arg(runTotal_));
}

void AutoplayWindow::HandOver() {
  GameSwitches& w = state_.switches;
  if (windows_ == nullptr || !windows_->Has("GAMESETUP")) {
    // Without the game set-up window the game cannot be shown; its mark stays for later.
    const ScheduleGameRecord& game = state_.league.Schedule[lastStep_.entry];
    // Both switches are let go because no window will open to run this game.
    w.GameInProgress = false;
    w.ScheduleGame = false;
    state_.messages->MessageBox("The game " + CityName(state_, game.VisitorTeam) + " @ " +
                                    CityName(state_, game.HomeTeam) +
                                    " needs the game window, which this version of the program does not have yet. "
                                    "It stays marked; set both coaches to computer to play it here.",
                                kAutoplayTitle, MessageIcon::Exclamation);
    return;
  }
  // On a linked host the caller is offered one of the teams first, as for every game the
  // host starts.
  if (linkedHost_) w.InternetHost = true;
  // The mark is handed on once; Play picks it up again from the switches.
  linkedHost_ = false;
  if (w.InternetHost && windows_->Has("FBINTERNETCALL")) windows_->Open("FBINTERNETCALL", Modality::Modal);
  // Modal, so the choices made there are finished before BeginHandedOverGame decides whether the
  // game window opens.
  windows_->Open("GAMESETUP", Modality::Modal);
  // Hiding runs hideEvent and stops the timer, so no tick starts another game behind the game
  // window.
  hide();
  if (BeginHandedOverGame(state_, state_.setup) && windows_->Has("GAMEFORM")) windows_->Open("GAMEFORM", Modality::Modeless);
}

// Stops the chain first, then saves what the run has played and clears the progress. The window
// stays open, and the next Play makes a new saves object.
void AutoplayWindow::Pause() {
  chain_.Pause();
  EndSaves();
  runTotal_ = runPlayed_ = 0;
  ShowProgress();
}

void AutoplayWindow::Cancel() {
  chain_.Cancel();
  EndSaves();
  // The progress display need not be redrawn, since Form_Activate does so at the next showing.
  runTotal_ = runPlayed_ = 0;
  hide();
}

// QDialog's closeEvent calls reject on a visible dialog. The flag tells that call from Esc: the
// first goes on to the plain rejection, the second runs Cancel.
void AutoplayWindow::reject() {
  if (closing_) {
    QDialog::reject();
    return;
  }
  Cancel();
}

void AutoplayWindow::closeEvent(QCloseEvent* e) {
  // The close box stops the chain after the current game and keeps the marks.
  chain_.Pause();
  EndSaves();
  runTotal_ = runPlayed_ = 0;
  // Set only around the base call, so that the reject it makes does not run Cancel and with it
  // chain_.Cancel.
  closing_ = true;
  QDialog::closeEvent(e);
  closing_ = false;
}

}  // namespace tolvane::ui
