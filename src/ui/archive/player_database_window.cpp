/*
 * Moves the player database's choices among three places: the controls, the settings record in
 * state_.setup, and the DatabaseChoices from which the grid is made. Activate copies the record
 * into the controls; the list handlers copy a picked entry back and save it, while the check boxes
 * wait for a command that stores them. DisplayGrid reads the controls, not the record, so Activate
 * must run first when saved choices are to be shown. The record keeps list positions, not texts,
 * so the order of a list's entries matters.
 */
#include "ui/archive/player_database_window.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "core/reports/database_listing.hpp"
#include "ui/common/waits.hpp"
#include "ui/league/controls.hpp"
#include "ui/reports/report_viewer.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kDatabaseCaption = "Tolvane Football Data Base";
// The league leaders' "Fumbles" category, whose byte the "Fumbles" check shares.
constexpr int kFumblesCategory = 11;

// The box is editable so that it can show a prompt such as "REPORT" that is no entry of its list.
// NoInsert keeps typed text out of the list on Enter; an added entry would upset the positions
// that the preferences store.
QComboBox* ChoiceBox(QWidget* parent, const QString& name, const QString& accessible) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setAccessibleName(accessible);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

// The entry chosen in a box: none while it holds a typed text of its own.
int ChosenIndex(const QComboBox* box) {
  // Typing into an editable box changes its text but leaves its current index alone. With entry 2
  // chosen and "abc" typed over it, the index is still 2 but the texts differ, so the result is
  // -1.
  const int i = box->currentIndex();
  if (i < 0 || box->itemText(i) != box->currentText()) return -1;
  return i;
}

// Selects entry `index`, or shows `text` with no entry when the index is outside the list.
void Select(QComboBox* box, int index, const QString& text = {}) {
  if (index >= 0 && index < box->count()) {
    box->setCurrentIndex(index);
  } else {
    // Dropping the index also clears the edit field, so the text has to be set after it.
    box->setCurrentIndex(-1);
    box->setEditText(text);
  }
}

}  // namespace

PlayerDatabaseWindow::PlayerDatabaseWindow(ProgramState& state, WindowHost* windows, const PlayerDatabase& database,
                                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      state_(state),
      windows_(windows),
      database_(database) {
  PrepareLeagueDialog(*this, "FBDATABASE", kDatabaseCaption);
  auto* layout = new QVBoxLayout(this);

  // The lists, each under its label.
  auto* lists = new QGridLayout;
  auto addList = [&](int column, const char* labelName, const QString& label, QComboBox* box) {
    QLabel* l = LeagueLabel(this, labelName, label);
    l->setBuddy(box);
    lists->addWidget(l, 0, column);
    lists->addWidget(box, 1, column);
  };
  zlist_ = ChoiceBox(this, "Zlist", "Real/Computer");
  reportList_ = ChoiceBox(this, "ReportList", "Report");
  minList_ = ChoiceBox(this, "MinList", "Minimum");
  positionList_ = ChoiceBox(this, "PositionList", "Position");
  teamList_ = ChoiceBox(this, "TeamList", "Team");
  addList(0, "Label1", "Real/Computer", zlist_);
  addList(1, "Label2", "Report", reportList_);
  addList(2, "Label3", "Minimum", minList_);
  addList(3, "Label4", "Position", positionList_);
  addList(4, "Label5", "Team", teamList_);
  // The empty sixth column takes the spare width, which keeps the five lists together at the left.
  lists->setColumnStretch(5, 1);
  layout->addLayout(lists);

  // The grid, with the optional columns' frame beside it.
  auto* middle = new QHBoxLayout;
  model_ = new DatabaseGridModel(this);
  // The last sorted column and its order live in the window, not in the grid, so they outlast the
  // grid that DisplayGrid replaces.
  model_->SetSorter([this](DatabaseGrid& grid, int column) {
    SortPlayerDatabaseGrid(grid, column, lastSortColumn_, lastSortOrder_);
  });
  grid_ = MakeDatabaseGridView(this, "Grid", model_);
  middle->addWidget(grid_, 1);
  auto* include = new QGroupBox("Include", this);
  include->setObjectName("Frame1");
  // A group box hands its font down to its children. The bold is meant for the title alone, so
  // each check box below gets the dialog's own font back.
  QFont bold = include->font();
  bold.setBold(true);
  include->setFont(bold);
  auto* includeLayout = new QVBoxLayout(include);
  QFont plain = font();
  // Each row carries the address of a member, so the loop can fill the field itself. The names
  // given here are the ones Check() searches for.
  for (auto [check, name, caption] :
       {std::tuple{&positionCheck_, "PositionCheck", "Positions"}, {&ageCheck_, "AgeCheck", "Age"},
        {&fumbleCheck_, "FumbleCheck", "Fumbles"}, {&freeAgentCheck_, "FreeAgentCheck", "Free Agents"},
        {&valueCheck_, "ValueCheck", "Value"}}) {
    *check = LeagueCheck(include, name, caption);
    (*check)->setFont(plain);
    includeLayout->addWidget(*check);
  }
  auto* side = new QVBoxLayout;
  side->addWidget(include);
  side->addStretch();
  middle->addLayout(side);
  layout->addLayout(middle, 1);

  // The listing and the commands.
  auto* bottom = new QHBoxLayout;
  QLabel* maxLabel = LeagueLabel(this, "Label6", "Print/Disk Max");
  printDiskMax_ = ChoiceBox(this, "PrintDiskMax", "Print/Disk Max");
  maxLabel->setBuddy(printDiskMax_);
  printDisk_ = LeagueButton(this, "PrintDiskCommand", "&Print/Disk");
  cancel_ = LeagueButton(this, "Command1", "&Cancel");
  refresh_ = LeagueButton(this, "RefreshCommand", "&Refresh");
  refresh_->setDefault(true);
  bottom->addWidget(maxLabel);
  bottom->addWidget(printDiskMax_);
  bottom->addWidget(printDisk_);
  bottom->addStretch();
  bottom->addWidget(refresh_);
  bottom->addWidget(cancel_);
  layout->addLayout(bottom);

  // Loading: the fixed lists, then the grid of the whole league.
  for (const char* e : DatabasePrintMaxEntries()) printDiskMax_->addItem(e);
  printDiskMax_->setCurrentIndex(0);
  zlist_->addItems({"Real Statistics", "Computer Statistics"});
  zlist_->setCurrentIndex(0);
  for (const char* r : DatabaseReportNames()) reportList_->addItem(r);
  // Adding to an empty combo box selects its first entry, so the index is taken back before the
  // prompt is shown. The minimum and team lists are still empty here and need only their prompt.
  reportList_->setCurrentIndex(-1);
  reportList_->setEditText("REPORT");
  minList_->setEditText("MIN");
  teamList_->setEditText("TEAMS");
  for (const char* p : DatabasePositionGroups()) positionList_->addItem(p);
  positionList_->setCurrentIndex(0);

  // boundedTo takes the smaller of each dimension: an available area of 1280 by 680 gives a window
  // of 1000 by 680. Without a primary screen the size is left to the layout.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    resize(screen->availableSize().boundedTo(QSize(1000, 720)));

  // The activated signal comes from the user's own choice, not from setCurrentIndex. Activate can
  // therefore restore the boxes without running these handlers, each of which would save the
  // preferences.
  connect(zlist_, &QComboBox::activated, this, &PlayerDatabaseWindow::Zlist_Click);
  connect(reportList_, &QComboBox::activated, this, &PlayerDatabaseWindow::ReportList_Click);
  connect(minList_, &QComboBox::activated, this, &PlayerDatabaseWindow::MinList_Click);
  connect(positionList_, &QComboBox::activated, this, &PlayerDatabaseWindow::PositionList_Click);
  connect(teamList_, &QComboBox::activated, this, &PlayerDatabaseWindow::TeamList_Click);
  connect(refresh_, &QPushButton::clicked, this, &PlayerDatabaseWindow::RefreshCommand_Click);
  connect(cancel_, &QPushButton::clicked, this, &PlayerDatabaseWindow::Command1_Click);
  connect(printDisk_, &QPushButton::clicked, this, &PlayerDatabaseWindow::PrintDiskCommand_Click);
  // A click in the first row sorts by its column as a click on the title does.
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    if (index.row() == 0) Grid_Click(index.column());
  });

  // This fill comes last because it reads the controls set up above. The report box still holds
  // its prompt, so no report is chosen yet; the first showing fills the grid again.
  DisplayGrid();
}

// Finds a check box by the object name given in the constructor; an unknown name gives null, which
// the caller has to expect.
QCheckBox* PlayerDatabaseWindow::Check(const QString& control) const {
  for (QCheckBox* c : {positionCheck_, ageCheck_, fumbleCheck_, freeAgentCheck_, valueCheck_})
    if (c->objectName() == control) return c;
  return nullptr;
}

QPushButton* PlayerDatabaseWindow::Button(const QString& control) const {
  for (QPushButton* b : {printDisk_, cancel_, refresh_})
    if (b->objectName() == control) return b;
  return nullptr;
}

// Reads the controls and changes nothing, so ticks that are not yet stored count too. Report and
// position go as text, the team as a list position together with the numbers it refers to, and -1
// stands for a team box holding typed text. The statistics source comes from statKind_, so typing
// into its box does not alter it.
DatabaseChoices PlayerDatabaseWindow::Choices() const {
  DatabaseChoices c;
  c.report = ToFileText(reportList_->currentText());
  c.position = ToFileText(positionList_->currentText());
  c.teamEntry = ChosenIndex(teamList_);
  c.teamNumbers = teamListNumbers_;
  c.minimum = DatabaseMinimumNumber(ChosenIndex(reportList_), ChosenIndex(minList_));
  c.statKind = statKind_;
  c.positions = positionCheck_->isChecked();
  c.age = ageCheck_->isChecked();
  c.fumbles = fumbleCheck_->isChecked();
  c.freeAgents = freeAgentCheck_->isChecked();
  c.value = valueCheck_->isChecked();
  return c;
}

void PlayerDatabaseWindow::DisplayGrid() {
  HourglassPointer hourglass;
  DatabaseChoices c = Choices();
  // A box holding typed text has no report index, and so no minimum list of its own.
  if (ChosenIndex(reportList_) < 0) c.minimum = 0;
  // The player list is held by reference and read anew at each fill, so it must outlive the
  // window.
  DatabaseGrid grid = PlayerDatabaseGrid(database_, c);
  // The widths are worked out from the grid, so this must come before the grid is moved into the
  // model.
  model_->SetColumnTwips(PlayerDatabaseColumnTwips(grid, c));
  model_->SetGrid(std::move(grid));
  shownChoices_ = c;
}

// Shows the minimums that belong to one report and selects the one last saved under it, so each
// report keeps its own. Nothing is written to the record here.
void PlayerDatabaseWindow::FillMinimums(int report) {
  minList_->clear();
  for (const std::string& e : DatabaseMinimumEntries(report)) minList_->addItem(QString::fromStdString(e));
  const SettingsRecord& s = state_.setup.Settings;
  // A report's minimum sits one slot above its index: report 3 reads slot 4. The test admits 0 to
  // 20, hence slots 1 to 21, and any other report counts as 0.
  const int saved = report >= 0 && report < 21 ? s.DatabaseMinimums[report + 1] : 0;
  // A saved entry beyond the list (damaged preferences) selects the first.
  minList_->setCurrentIndex(saved < minList_->count() ? saved : 0);
}

// Copies the settings record into the controls and statKind_. The order matters: the team list
// must be refilled before its saved position can be selected, and the report must be known before
// its minimums are listed.
void PlayerDatabaseWindow::Activate() {
  SettingsRecord& s = state_.setup.Settings;
  // 1.-3. The team list, by name.
  const DatabaseTeamList teams = BuildDatabaseTeamList(state_);
  teamList_->clear();
  for (const std::string& name : teams.names) teamList_->addItem(FromFileText(name));
  teamListNumbers_ = teams.numbers;
  teamList_->setCurrentIndex(0);
  // 4. The saved choices; an index beyond its list selects the first entry.
  freeAgentCheck_->setChecked(s.DatabaseFreeAgents != 0);
  Select(positionList_, s.DatabasePosition < positionList_->count() ? s.DatabasePosition : 0);
  // The checked report is kept in a local because the minimums must be those of the report shown,
  // not those of a saved index beyond the list.
  const int report = s.DatabaseReport < reportList_->count() ? s.DatabaseReport : 0;
  Select(reportList_, report);
  FillMinimums(report);
  Select(printDiskMax_, s.DatabasePrintMax < printDiskMax_->count() ? s.DatabasePrintMax : 0);
  ageCheck_->setChecked(s.DatabaseShowAge != 0);
  positionCheck_->setChecked(s.DatabaseShowPositions != 0);
  // The scope is 0 for nothing chosen, 1 for real and 2 for computer statistics, one more than the
  // list position. A stored 7 becomes 2, which selects entry 1 and StatKind::Season. The
  // correction stays in memory until the next save.
  if (s.DatabaseStatScope > 2) s.DatabaseStatScope = 2;
  if (s.DatabaseStatScope >= 1) {
    zlist_->setCurrentIndex(s.DatabaseStatScope - 1);
    statKind_ = s.DatabaseStatScope == 2 ? StatKind::Season : StatKind::RealLife;
  } else {
    // Nothing chosen yet: the first source, which the statistics already come from.
    zlist_->setCurrentIndex(0);
    statKind_ = StatKind::RealLife;
  }
  fumbleCheck_->setChecked(s.LeaderCategoryChecks[kFumblesCategory] != 0);
  // A saved position beyond the rebuilt list leaves the first entry, selected above, in place.
  if (s.DatabaseTeam < teamList_->count()) teamList_->setCurrentIndex(s.DatabaseTeam);
  // Only 0 and 1 are accepted: a stored 5 counts as off, where a plain test for non-zero would
  // tick the box.
  if (s.DatabaseShowValue > 1) s.DatabaseShowValue = 0;
  valueCheck_->setChecked(s.DatabaseShowValue != 0);
  // 5. The grid stays as it is.
}

// Writes the whole setup, so the callers change the record first. Only a FileError is caught and
// told to the user; the result is false then, and the changed record stays in memory.
bool PlayerDatabaseWindow::SavePreferences() {
  try {
    SaveSetup(state_);
    return true;
  } catch (const FileError& e) {
    // The choice holds for this run all the same.
    state_.messages->MessageBox(std::string("The preferences cannot be saved: ") + e.what(), kDatabaseCaption,
                                MessageIcon::Exclamation);
    return false;
  }
}

void PlayerDatabaseWindow::Zlist_Click(int index) {
  if (index < 0 || index > 1) return;
  statKind_ = index == 1 ? StatKind::Season : StatKind::RealLife;
  // Stored one higher than the list position, since 0 means that nothing was chosen: entry 1 is
  // kept as 2. The grid keeps its old statistics until it is refilled.
  state_.setup.Settings.DatabaseStatScope = static_cast<Byte>(index + 1);
  SavePreferences();
}

void PlayerDatabaseWindow::ReportList_Click(int index) {
  if (index < 0) return;
  // The minimum list depends on the report, so it is refilled at once, although the grid waits for
  // a refresh.
  FillMinimums(index);
  state_.setup.Settings.DatabaseReport = static_cast<Byte>(index);
  SavePreferences();
}

void PlayerDatabaseWindow::MinList_Click(int index) {
  const int report = ChosenIndex(reportList_);
  // While the report box holds typed text there is no report to keep the minimum under.
  if (index < 0 || report < 0) return;
  // The same slot rule as in FillMinimums: a minimum picked for report 3 goes into slot 4, where
  // it is found when that report is chosen again.
  state_.setup.Settings.DatabaseMinimums[report + 1] = static_cast<Byte>(index);
  SavePreferences();
}

void PlayerDatabaseWindow::PositionList_Click(int index) {
  if (index < 0) return;
  state_.setup.Settings.DatabasePosition = static_cast<Byte>(index);
  SavePreferences();
}

void PlayerDatabaseWindow::TeamList_Click(int index) {
  if (index < 0) return;
  // This is the position in the list, not the team's number from teamListNumbers_.
  state_.setup.Settings.DatabaseTeam = static_cast<Byte>(index);
  SavePreferences();
}

void PlayerDatabaseWindow::RefreshCommand_Click() { DisplayGrid(); }

void PlayerDatabaseWindow::Grid_Click(int column) { model_->SortByTitle(column); }

// Changes only the record in memory; the caller has to call SavePreferences afterwards. The check
// boxes and the print maximum have no handler that stores them when they change, so this is how
// they get there.
void PlayerDatabaseWindow::StoreCommonChoices() {
  SettingsRecord& s = state_.setup.Settings;
  s.DatabaseFreeAgents = freeAgentCheck_->isChecked() ? 1 : 0;
  // A box without a chosen entry keeps the choice stored before.
  if (const int i = ChosenIndex(positionList_); i >= 0) s.DatabasePosition = static_cast<Byte>(i);
  s.DatabaseShowAge = ageCheck_->isChecked() ? 1 : 0;
  s.DatabaseShowPositions = positionCheck_->isChecked() ? 1 : 0;
  s.LeaderCategoryChecks[kFumblesCategory] = fumbleCheck_->isChecked() ? 1 : 0;
  if (const int i = ChosenIndex(printDiskMax_); i >= 0) s.DatabasePrintMax = static_cast<Byte>(i);
}

void PlayerDatabaseWindow::Command1_Click() {
  SettingsRecord& s = state_.setup.Settings;
  StoreCommonChoices();
  // Taken from statKind_ rather than from the box, so a source is stored even when the box holds
  // typed text, and the result is 1 or 2, never 0.
  s.DatabaseStatScope = static_cast<Byte>(statKind_ == StatKind::Season ? 2 : 1);
  s.DatabaseShowValue = valueCheck_->isChecked() ? 1 : 0;
  SavePreferences();
  // Hiding leaves the object, its grid and activated_ alive, so the next showing restores the
  // choices without filling the grid again.
  hide();
}

// QDialog sends Escape here; the override makes that key store the choices before the window
// hides.
void PlayerDatabaseWindow::reject() { Command1_Click(); }

void PlayerDatabaseWindow::closeEvent(QCloseEvent* event) {
  // The close box: the window goes without keeping its check boxes; the next opening makes it afresh.
  event->accept();
  // The base class's done is called directly because reject() is overridden and would store the
  // check boxes. deleteLater then frees the window once control is back in the event loop, so it
  // must have been created with new, and its pointer must not be used after that.
  QDialog::done(QDialog::Rejected);
  deleteLater();
}

// Activate has to come before DisplayGrid, which reads the controls it restores. On later showings
// the grid is left as it was.
void PlayerDatabaseWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
  // The first showing lists the restored report with its statistics, not names alone.
  if (!activated_) {
    activated_ = true;
    DisplayGrid();
  }
}

void PlayerDatabaseWindow::PrintDiskCommand_Click() {
  SettingsRecord& s = state_.setup.Settings;
  StoreCommonChoices();
  // These three are stored only when a real entry is chosen; typed text leaves the earlier value.
  // The source again goes in one higher than its position.
  if (const int i = ChosenIndex(reportList_); i >= 0) s.DatabaseReport = static_cast<Byte>(i);
  if (const int i = ChosenIndex(zlist_); i >= 0) s.DatabaseStatScope = static_cast<Byte>(i + 1);
  if (const int i = ChosenIndex(teamList_); i >= 0) s.DatabaseTeam = static_cast<Byte>(i);
  // The save must come before the reload further down, which reads the preferences back over the
  // record.
  SavePreferences();
  // The lines come from the grid as it stands, in its present order, so a list choice made since
  // the last refresh is saved but does not change the rows.
  const std::vector<std::string> lines = PlayerDatabaseListingLines(
      model_->Grid(), DatabasePrintMaxRows(ChosenIndex(printDiskMax_)), valueCheck_->isChecked());
  // Without a window host no viewer opens, but the choices are still saved and restored.
  if (windows_ != nullptr) ShowReportLines(*windows_, state_, lines, kDatabaseReportKind, kDatabaseCaption);
  // The viewer may have changed the preferences: they are read again and the choices restored.
  LoadSetup(state_);
  // LoadSetup renews only the record; this carries it into the controls and statKind_.
  Activate();
}

}  // namespace tolvane::ui
