/*
 * Builds the roster dialog and keeps its parts in step with one team slot. The constructor makes
 * the menus, the lineup and depth pages and the player grid, and connects their signals.
 * Form_Activate then reads the slot, side and lineup from the shared switches and redraws
 * everything; it runs when the program shows the window and when the team editor finishes. The
 * grid's rows come from the model, while selectedPlayer_ carries the chosen player through redraws
 * and on to the player card. The position tabs and the master tab both end in DisplayRosterGrid,
 * which redraws the depth chart too.
 */
#include "ui/teams/roster_window.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPixmap>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "core/data/startup.hpp"
#include "core/data/lineups.hpp"
#include "core/data/text.hpp"
#include "core/reports/scouting_report.hpp"
#include "core/results/play_reports.hpp"
#include "core/coach/depth_chart.hpp"
#include "core/coach/lineups.hpp"
#include "core/teams/roster_lineups.hpp"
#include "core/teams/roster_reports.hpp"
#include "core/teams/team_editor.hpp"
#include "ui/coaching/coach_program_window.hpp"
#include "ui/coaching/depth_chart_window.hpp"
#include "ui/coaching/usage_window.hpp"
#include "ui/common/clickable_label.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/stored_colour.hpp"
#include "ui/league/controls.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/teams/password_windows.hpp"
#include "ui/teams/player_card_window.hpp"
#include "ui/teams/team_editor_window.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kRosterTitle = "Roster";

// Row r holds names[r]. Form_Activate relies on this order when it selects a lineup by its number.
QListWidget* PlatoonList(QWidget* parent, const char* name, const QString& accessible,
                         const std::vector<std::string>& names) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setAccessibleName(accessible);
  for (const std::string& n : names) list->addItem(FromFileText(n));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

QTabBar* TabStrip(QWidget* parent, const char* name, const QString& accessible, std::initializer_list<const char*> tabs) {
  auto* bar = new QTabBar(parent);
  bar->setObjectName(name);
  bar->setAccessibleName(accessible);
  for (const char* t : tabs) bar->addTab(t);
  // Tabs stay as wide as their captions, with scroll buttons when they don't fit. The lineup and
  // depth pages turn expanding back on for their own short strips.
  bar->setExpanding(false);
  bar->setUsesScrollButtons(true);
  return bar;
}

}  // namespace

RosterWindow::RosterWindow(ProgramState& state, WindowHost& windows, MessageService& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      state_(state),
      windows_(windows),
      messages_(messages) {
  setObjectName("ROSTERFORM");
  setAccessibleName(kRosterTitle);
  setWindowTitle(kRosterTitle);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  // Set before any child is built, because the row heights of both grids are measured from font()
  // while they are made.
  setFont(ArialFont(8.25));
  setSizeGripEnabled(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 6);
  auto* bar = new QMenuBar(this);
  BuildMenus(bar);
  layout->setMenuBar(bar);

  // The header: the team's name in its colours, the logo, the count and payroll, "&Ok".
  auto* header = new QHBoxLayout;
  teamFrame_ = new QFrame(this);
  teamFrame_->setObjectName("TeamLabelShape");
  auto* frameLayout = new QHBoxLayout(teamFrame_);
  frameLayout->setContentsMargins(10, 2, 10, 2);
  teamButton_ = new ClickableLabel("", teamFrame_);
  teamButton_->setObjectName("TeamButton");
  teamButton_->setAccessibleName("Team name");
  teamButton_->setFont(ArialFont(14, true));
  SetPlainToolTip(teamButton_, "Click here to modify team");
  frameLayout->addWidget(teamButton_);
  header->addWidget(teamFrame_);
  logo_ = new ClickableLabel("", this);
  logo_->setObjectName("LOGOImage");
  logo_->setAccessibleName("Team logo");
  logo_->setFixedSize(64, 48);
  logo_->setScaledContents(false);
  logo_->setAlignment(Qt::AlignCenter);
  header->addWidget(logo_);
  countLabel_ = LeagueLabel(this, "PLAYERCOUNTLABEL", "");
  countLabel_->setAccessibleName("Number of players");
  salaryLabel_ = LeagueLabel(this, "SALARYLABEL", "");
  salaryLabel_->setAccessibleName("Payroll");
  header->addSpacing(12);
  header->addWidget(countLabel_);
  header->addSpacing(12);
  header->addWidget(salaryLabel_);
  header->addStretch(1);
  ok_ = LeagueButton(this, "PLAYGAME", "&Ok");
  header->addWidget(ok_);
  layout->addLayout(header);

  auto* body = new QHBoxLayout;
  masterTab_ = new QTabWidget(this);
  masterTab_->setObjectName("MasterTab");
  masterTab_->setAccessibleName("Lineups and depth charts");
  auto* lineupPage = new QWidget(masterTab_);
  auto* depthPage = new QWidget(masterTab_);
  BuildLineupPage(lineupPage);
  BuildDepthPage(depthPage);
  masterTab_->addTab(lineupPage, "Lineups");
  masterTab_->addTab(depthPage, "Depth");
  masterTab_->setFixedWidth(250);
  body->addWidget(masterTab_);

  auto* right = new QVBoxLayout;
  rosterTabs_ = TabStrip(this, "ROSTERTAB", "Position groups", {});
  // Tabs are added in the numeric order of RosterTab; DisplayRosterGrid later hands the index of
  // the current tab to RosterTabOf.
  for (int t = 0; t < kRosterTabs; ++t) rosterTabs_->addTab(RosterTabCaption(static_cast<RosterTab>(t)));
  right->addWidget(rosterTabs_);
  model_ = new RosterTabModel(this);
  grid_ = new QTableView(this);
  grid_->setObjectName("Grid");
  grid_->setAccessibleName("Players of the position group");
  grid_->setModel(model_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->setStyleSheet("QTableView::item:selected { color: white; background: black; }");
  right->addWidget(grid_, 1);
  body->addLayout(right, 1);
  layout->addLayout(body, 1);

  // Connected only once the tabs exist. Adding the first tab to an empty strip makes it current
  // and emits currentChanged, which would otherwise run the handlers on a half-built window.
  connect(rosterTabs_, &QTabBar::currentChanged, this, &RosterWindow::ROSTERTAB_Click);
  connect(masterTab_, &QTabWidget::currentChanged, this, &RosterWindow::MasterTab_Click);
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) { Grid_Click(i.row()); });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { Grid_DblClick(i.row()); });
  // The arrow keys move the current row without a click, so the selection is followed here as
  // well. setModel installs the selection model, so this connection must come after it. An invalid
  // index has row -1, for which PlayerAt gives 0.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& i) { selectedPlayer_ = model_->PlayerAt(i.row()); });
  // A scroll area reports this position in the coordinates of its viewport. Mapping it from the
  // grid itself would shift the menu by the height of the column header.
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { playerMenu_->popup(grid_->viewport()->mapToGlobal(at)); });
  connect(teamButton_, &ClickableLabel::clicked, this, &RosterWindow::AlterTeam_Click);
  connect(logo_, &ClickableLabel::clicked, this, &RosterWindow::AlterTeam_Click);
  connect(ok_, &QPushButton::clicked, this, &RosterWindow::PLAYGAME_Click);

  ConnectPlayerCommands();
  editor_ = new TeamEditorWindow(state_, messages_, this);
  // finished is emitted for accept and reject alike, so the name, colours and logo are read again
  // however the editor was closed.
  connect(editor_, &QDialog::finished, this, [this] { Form_Activate(); });

  resize(1000, 700);
}

QLabel* RosterWindow::TeamButton() const { return teamButton_; }

// Gives null for a name that was not registered in BuildMenus. The callers in this file use the
// result unchecked, so a control name must be changed in both places together.
QAction* RosterWindow::Action(const QString& control) const { return actions_.value(control, nullptr); }

// Makes a menu entry and registers it under its control name for Action(). With a null `run` the
// entry is left disabled and unconnected. Such an entry can still be connected afterwards, as
// OFFENSEPROGRAM is to a lambda because its handler takes an argument; something must then enable
// it too, which Form_Activate does for that one.
QAction* RosterWindow::AddAction(QMenu* menu, const char* control, const QString& caption, void (RosterWindow::*run)()) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(control);
  if (run != nullptr)
    connect(a, &QAction::triggered, this, run);
  else
    a->setEnabled(false);
  actions_.insert(control, a);
  return a;
}

void RosterWindow::BuildMenus(QMenuBar* bar) {
  playerMenu_ = bar->addMenu("&Player");
  playerMenu_->setObjectName("PlayerMenu");
  AddAction(playerMenu_, "VIEWPLAYERMENU", "&View Player", &RosterWindow::ViewPlayer_Click);
  // The player commands come with the player editor, trades and the draft.
  for (auto [control, caption] : {std::pair{"CREATEPLAYER", "&Create Player"}, {"MODIFYPLAYERMENU", "&Modify Player"},
                                  {"RELEASEPLAYER", "&Release Player"}, {"ERASEPLAYER", "&Erase Player"},
                                  {"TRADEPLAYER", "&Trade Player"}, {"DRAFTPLAYER", "&Draft Player"}})
    AddAction(playerMenu_, control, caption, nullptr);

  QMenu* lineups = bar->addMenu("&Lineups");
  lineups->setObjectName("LineupsMenu");
  AddAction(lineups, "AUTOFILL", "&Autofill Lineups", &RosterWindow::AutofillLineups_Click);
  AddAction(lineups, "ERASELINEUPS", "&Erase Lineups", &RosterWindow::EraseLineups_Click);

  // An entry that sits directly on the bar. AddAction takes a QMenu, so this one is named,
  // connected and registered by hand; without the insert, Action("ALTERTEAM") in Form_Activate
  // would be null.
  QAction* alter = bar->addAction("&Modify Team");
  alter->setObjectName("ALTERTEAM");
  connect(alter, &QAction::triggered, this, &RosterWindow::AlterTeam_Click);
  actions_.insert("ALTERTEAM", alter);

  QMenu* edit = bar->addMenu("&Edit Roster");
  edit->setObjectName("EDITROSTER");
  for (auto [control, caption] :
       {std::pair{"EDITGENERAL", "&General Information"}, {"EDITRATINGS", "&Ratings"}, {"EDITOFFENSE", "&Offense Statistics"},
        {"EDITPASSING", "&Passing Statistics"}, {"EDITDEFENSE", "&Defensive Statistics"}, {"EDITRETURNS", "Re&turns"},
        {"EDITKICKING", "&Kicking/Punting"}, {"DEFAULTRATINGS", "Set D&efault Ratings"}})
    AddAction(edit, control, caption, nullptr);
  // The loop leaves all its entries disabled and without a handler. This one gets its handler
  // here, and Form_Activate enables it when no game is on, editing is allowed and the host has the
  // ratings window.
  connect(Action("DEFAULTRATINGS"), &QAction::triggered, this, &RosterWindow::DefaultRatings_Click);

  QMenu* coach = bar->addMenu("&Computer Coach");
  coach->setObjectName("ComputerCoachMenu");
  AddAction(coach, "DEPTHCHARTS", "Depth Charts", &RosterWindow::DepthCharts_Click);
  AddAction(coach, "OFFENSEPROGRAM", "&Offense", nullptr);
  AddAction(coach, "DEFENSEPROGRAM", "&Defense", nullptr);
  connect(Action("OFFENSEPROGRAM"), &QAction::triggered, this, [this] { ProgramEditor_Click(true); });
  connect(Action("DEFENSEPROGRAM"), &QAction::triggered, this, [this] { ProgramEditor_Click(false); });
  AddAction(coach, "PLAYERUSAGE", "&Player Usage", &RosterWindow::PlayerUsage_Click);
  AddAction(coach, "PASSWORDMENU", "&Password", &RosterWindow::Password_Click);

  QMenu* reports = bar->addMenu("&Reports");
  reports->setObjectName("ReportsMenu");
  AddAction(reports, "TEAMSTATS", "&Statistics", &RosterWindow::TeamStatistics_Click);
  AddAction(reports, "INJURYREPORT", "&Injuries", &RosterWindow::InjuryReport_Click);
  AddAction(reports, "SALARYREPORT", "Sa&laries", &RosterWindow::SalaryReport_Click);
  QMenu* scout = reports->addMenu("S&cout");
  scout->setObjectName("SCOUTMENU");
  // AddAction disables an entry that is given no handler, so after the lambdas are connected below
  // both scout entries have to be enabled by hand.
  AddAction(scout, "SEASONSCOUT", "&Season", nullptr);
  AddAction(scout, "GAMESCOUT", "&Game", nullptr);
  connect(Action("SEASONSCOUT"), &QAction::triggered, this, [this] { ScoutReport_Click(StatKind::Season); });
  connect(Action("GAMESCOUT"), &QAction::triggered, this, [this] { ScoutReport_Click(StatKind::Game); });
  // The season's and the current game's tendencies, in and out of a game.
  Action("SEASONSCOUT")->setEnabled(true);
  Action("GAMESCOUT")->setEnabled(true);
  AddAction(reports, "NOTEBOOK", "&Notebook", &RosterWindow::Notebook_Click);

  QMenu* roster = bar->addMenu("R&oster");
  roster->setObjectName("RosterMenu");
  // The roster-wide commands come with the player commands, photos and card printing.
  for (auto [control, caption] : {std::pair{"RELEASEALLPLAYERS", "&Release All Players"}, {"RESETALLSTATS", "R&eset Stats"},
                                  {"WEEKOFF", "&Week Off"}, {"RESETSALARIES", "Reset &Salaries"},
                                  {"PLAYERPHOTOS", "&Player Photos"}, {"PRINTCARDS", "Print Player Cards"}})
    AddAction(roster, control, caption, nullptr);

  QAction* exit = bar->addAction("E&xit");
  exit->setObjectName("EXITROSTER");
  connect(exit, &QAction::triggered, this, &RosterWindow::PLAYGAME_Click);
  actions_.insert("EXITROSTER", exit);
}

void RosterWindow::BuildLineupPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  ssTab_ = TabStrip(page, "SSTab1", "Platoon family", {"Offense", "Defense", "Special"});
  ssTab_->setExpanding(true);
  layout->addWidget(ssTab_);
  platoonLists_ = new QStackedWidget(page);
  // Builds one page of the stack: a caption, the platoon list and its strength label. The list and
  // label come back through the reference parameters, which are the window's own members. The
  // order of the calls fixes the page numbers: offense 0, defense 1 and the blank page 2. They
  // must match the tabs of ssTab_, because Form_Activate gives both the same number.
  auto makeSide = [this](const char* labelName, const char* listName, const QString& accessible,
                         const std::vector<std::string>& names, QListWidget*& list, QLabel*& rating, const char* ratingName) {
    auto* w = new QWidget(platoonLists_);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(LeagueLabel(w, labelName, "Platoon"));
    list = PlatoonList(w, listName, accessible, names);
    // Room for about seven lines: a font 15 pixels high gives 15 * 7 + 16 = 121. As this height is
    // fixed, spare height on the page goes to List9, which has the stretch factor.
    list->setFixedHeight(QFontMetrics(list->font()).height() * 7 + 16);
    l->addWidget(list);
    rating = LeagueLabel(w, ratingName, "");
    rating->setAccessibleName("Platoon strength");
    l->addWidget(rating);
    platoonLists_->addWidget(w);
  };
  makeSide("Label1", "OffenseList", "Offensive platoons", RosterOffensePlatoons(), offenseList_, offenseRating_,
           "OffenseRatingLabel");
  makeSide("Label2", "DefenseList", "Defensive platoons", RosterDefensePlatoons(), defenseList_, defenseRating_,
           "DefenseRatingLabel");
  platoonLists_->addWidget(new QWidget(platoonLists_));  // the jobs need no platoon
  layout->addWidget(platoonLists_);
  list9_ = new QListWidget(page);
  list9_->setObjectName("List9");
  list9_->setAccessibleName("Places of the platoon");
  list9_->setFont(CourierNewFont(9));
  list9_->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(list9_, 1);
  auto* buttons = new QHBoxLayout;
  QPushButton* autofill = LeagueButton(page, "Command3", "Autofill Lineups");
  QPushButton* erase = LeagueButton(page, "Command4", "Erase Lineups");
  buttons->addWidget(autofill);
  buttons->addWidget(erase);
  layout->addLayout(buttons);

  connect(ssTab_, &QTabBar::currentChanged, this, &RosterWindow::SSTab1_Click);
  // itemClicked comes from the mouse and not from setCurrentRow, so Form_Activate can set the rows
  // of both lists without running these handlers.
  connect(offenseList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { OffenseList_Click(offenseList_->row(item)); });
  connect(defenseList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { DefenseList_Click(defenseList_->row(item)); });
  connect(list9_, &QListWidget::itemClicked, this, [this] { RedoToolTips(); });
  connect(list9_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { List9_DblClick(list9_->row(item)); });
  connect(autofill, &QPushButton::clicked, this, &RosterWindow::AutofillLineups_Click);
  connect(erase, &QPushButton::clicked, this, &RosterWindow::EraseLineups_Click);
}

void RosterWindow::BuildDepthPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  depthTab_ = TabStrip(page, "DepthTab", "Depth charts", {"QB", "RB", "BK", "WR", "TE"});
  depthTab_->setExpanding(true);
  layout->addWidget(depthTab_);
  depthGrid_ = new QTableWidget(kDepthRows + 1, 6, page);
  depthGrid_->setObjectName("DepthGrid");
  depthGrid_->setAccessibleName("Depth chart");
  depthGrid_->horizontalHeader()->hide();
  depthGrid_->verticalHeader()->hide();
  depthGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  depthGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Only the number and name columns show; columns 2 to 5 exist in the table but stay hidden.
  for (int c = 2; c < 6; ++c) depthGrid_->setColumnHidden(c, true);
  // The number column as narrow as its numbers, the names in the rest of the width.
  depthGrid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  depthGrid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  depthGrid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  depthGrid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
  layout->addWidget(depthGrid_, 1);
  auto* buttons = new QHBoxLayout;
  QPushButton* computer = LeagueButton(page, "Command1", "Computer Depth");
  QPushButton* clear = LeagueButton(page, "Command2", "Clear Depth");
  buttons->addWidget(computer);
  buttons->addWidget(clear);
  layout->addLayout(buttons);
  connect(depthTab_, &QTabBar::currentChanged, this, &RosterWindow::DepthTab_Click);
  connect(depthGrid_, &QTableWidget::cellClicked, this, &RosterWindow::DepthGrid_Click);
  connect(computer, &QPushButton::clicked, this, &RosterWindow::ComputerDepth_Click);
  connect(clear, &QPushButton::clicked, this, &RosterWindow::ClearDepth_Click);
}

// ---- activation and display --------------------------------------------------------------

void RosterWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, for example when a minimised window is
  // restored. Reloading then would throw away the user's selection, so only a show made by the
  // program activates the form.
  if (!e->spontaneous()) Form_Activate();
}

void RosterWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The column widths are worked out from the width of the dialog, so they have to be set again
  // after each resize.
  SizeGridColumns();
}

int RosterWindow::TeamOfSlot() const { return state_.teamSlots.SlotTeamNumbers[slot_]; }

// Reloads the whole window from the shared state. slot_ is settled first, because the later steps
// read the team through it, and the lists and labels are filled only after the side and lineup
// have been chosen.
void RosterWindow::Form_Activate() {
  // Stops a nested activation while the steps below change tabs and rows, whose signals can call
  // back into this window. The flag is cleared only on the last line, so a return added in between
  // would block every later activation.
  if (activating_) return;
  activating_ = true;
  GameSwitches& sw = state_.switches;
  // The slot arrays are indexed with this number, so a stored 0 becomes 1 and a number above
  // kSlots becomes kSlots. The switch itself keeps its value.
  slot_ = std::clamp(sw.RosterSlot, 1, kSlots);
  // 1.
  selectedPlayer_ = 0;
  // 2.
  if (sw.GameInProgress && slot_ == state_.situation.DefenseSlot) sw.RosterSide = PlatoonSide::Defense;
  // The numeric value of the side picks both the tab and the page, so the two must stay in the
  // order of PlatoonSide. While a game is in progress, the slot on defense has just been switched
  // to its defensive side.
  ssTab_->setCurrentIndex(static_cast<int>(sw.RosterSide));
  platoonLists_->setCurrentIndex(static_cast<int>(sw.RosterSide));
  // 4.
  offenseRating_->clear();
  defenseRating_->clear();
  // 6.
  if (!sw.GameStarted) state_.teamSlots.OutOfGameFlags.fill(0);
  // 7, 8.
  ShowRosterCountAndPayroll();
  const bool game = InGameContext();
  // The entries are decided at each activation and not once in BuildMenus, because the slot, the
  // game and the viewing mode can differ from one show to the next. For slot 2, for example,
  // drafting is turned off here even outside a game.
  Action("DRAFTPLAYER")->setEnabled(!game && slot_ == 1 && !ViewingOnly(state_) && windows_.Has("FBdraft"));
  EnablePlayerCommands(game);
  Action("VIEWPLAYERMENU")->setEnabled(windows_.Has("PLAYERFORM"));
  Action("ALTERTEAM")->setEnabled(!ViewingOnly(state_));
  Action("DEPTHCHARTS")->setEnabled(windows_.Has("FBCoachDepthChart"));
  Action("OFFENSEPROGRAM")->setEnabled(windows_.Has("PROGRAMOFFENSE"));
  Action("DEFENSEPROGRAM")->setEnabled(windows_.Has("PROGRAMDEFENSE"));
  Action("PLAYERUSAGE")->setEnabled(windows_.Has("USAGEFORM"));
  // This entry depends on two windows, the check and the change of the password, and stays off
  // when the host lacks either.
  Action("PASSWORDMENU")->setEnabled(windows_.Has("PASSWORDCHANGE") && windows_.Has("PASSWORDCHECK") &&
                                     !ViewingOnly(state_));
  Action("NOTEBOOK")->setEnabled(windows_.Has("FBLEAGUENOTEBOOK"));
  Action("DEFAULTRATINGS")->setEnabled(!game && !ViewingOnly(state_) && windows_.Has("FBRATINGSFORM"));
  Action("TEAMSTATS")->setEnabled(!game && windows_.Has("TEAMREPORTS"));
  // 9, 10.
  ShowTeamName();
  setWindowTitle(FromFileText(RosterCaption(state_.teamSlots.SlotTeams[slot_])));
  // 11.
  if (sw.RosterLineupShown < 1 || sw.RosterLineupShown > kLineups) sw.RosterLineupShown = 1;
  // Lineups count from 1 and list rows from 0, so lineup 3 is row 2. The reset to 1 just above
  // keeps a stored 0 from becoming row -1, which would select nothing.
  offenseList_->setCurrentRow(sw.RosterLineupShown - 1);
  defenseList_->setCurrentRow(sw.RosterLineupShown - 1);
  // Done before the lists are drawn, so that they are filled after the rebuild. It is skipped
  // while a game is in progress, which leaves the lineups being played with as they are.
  if (!sw.GameInProgress) BuildLineups(state_, slot_);
  // 12, 13.
  DisplayRosterGrid();
  DisplayLineupList();
  ShowRosterCountAndPayroll();
  ShowLogo();
  activating_ = false;
}

void RosterWindow::ShowTeamName() {
  const TeamMiscRecord& misc = state_.teamSlots.TeamMiscs[slot_];
  const QColor fore = StoredColour(misc.HomeForeColor), back = StoredColour(misc.HomeBackColor);
  teamButton_->setText(FromFileText(Trim(state_.teamSlots.SlotTeams[slot_].City)));
  // The label is transparent so that the team's background colour, painted by the frame around it,
  // shows through.
  teamButton_->setStyleSheet(QString("QLabel { color: %1; background: transparent; }").arg(fore.name()));
  // The selector uses the object name given in the constructor. A QLabel is itself a QFrame, so a
  // plain QFrame rule would draw the border and background around the name inside the frame as
  // well.
  teamFrame_->setStyleSheet(QString("QFrame#TeamLabelShape { background: %1; border: 2px solid %2; border-radius: 10px; }")
                                .arg(back.name(), fore.name()));
  // The section borders take the background colour, so the header looks like one unbroken bar.
  grid_->horizontalHeader()->setStyleSheet(
      QString("QHeaderView::section { color: %1; background: %2; border: 1px solid %2; padding: 1px; }")
          .arg(fore.name(), back.name()));
}

void RosterWindow::ShowLogo() {
  // Cleared first, so that a team with no logo file, or one whose picture can't be read, shows an
  // empty label and not the logo of the team before it.
  logo_->clear();
  const std::filesystem::path file =
      PicturePreviewFile(state_.setup.LogoFolder, state_.teamSlots.TeamMiscs[slot_].LogoFile);
  if (file.empty()) return;
  QPixmap picture(QString::fromStdString(file.string()));
  // Scaled to fit the 64 by 48 label without distortion: a picture of 200 by 100 becomes 64 by 32
  // and is centred by the label's alignment.
  if (!picture.isNull()) logo_->setPixmap(picture.scaled(logo_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void RosterWindow::ShowRosterCountAndPayroll() {
  // One count feeds both labels, so the number of players and the payroll describe the same
  // roster.
  const RosterCount count = CountRoster(state_.teamSlots, slot_);
  countLabel_->setText(FromFileText(PlayerCountText(count)));
  salaryLabel_->setText(FromFileText(PayrollText(count, state_.rules.UseSalaryCap)));
}

void RosterWindow::DisplayRosterGrid() {
  DisplayDepthChartGrid();
  // Remembered by player and not by row, because Show resets the model, which clears the grid's
  // selection, and the same player may come back in another row.
  const int shownBefore = selectedPlayer_;
  model_->Show(state_.teamSlots, slot_, RosterTabOf(rosterTabs_->currentIndex()));
  // Tabs can differ in their columns and a reset can rebuild the header's sections, so hiding and
  // sizing are repeated after every Show.
  grid_->setColumnHidden(kRosterIndexColumn, true);
  grid_->setColumnHidden(kRosterKeyColumn, true);
  SizeGridColumns();
  const int row = model_->RowOf(shownBefore);
  if (row >= 0) grid_->selectRow(row);
  // A player who is no longer listed is dropped. ViewPlayer_Click then asks for a selection and
  // doesn't open a card for someone the grid doesn't show.
  selectedPlayer_ = row >= 0 ? shownBefore : 0;
}

void RosterWindow::SizeGridColumns() {
  // resizeEvent leads here too, so the model is not taken for granted.
  if (model_ == nullptr) return;
  const std::vector<int> widths = model_->ColumnWidths(width());
  // The index and sort key columns are hidden and need no width. The others get at least 18
  // pixels, so a computed width of 5 becomes 18 and the column can still be seen.
  for (std::size_t c = 0; c < widths.size(); ++c)
    if (c > kRosterKeyColumn) grid_->setColumnWidth(static_cast<int>(c), std::max(widths[c], 18));
}

// Redraws after a change to the roster or lineups. Unlike Form_Activate it leaves the slot, side
// and lineup alone, and it keeps the selected player if he is still listed.
void RosterWindow::Refresh() {
  DisplayRosterGrid();
  DisplayLineupList();
  ShowRosterCountAndPayroll();
}

// ---- tabs and the grid -------------------------------------------------------------------

// A tab chosen in code goes through the strip, whose change comes back here.
void RosterWindow::ROSTERTAB_Click(int tab) {
  // Qt reports -1 when a strip has no current tab, and that must not reach RosterTabOf.
  if (tab < 0 || tab >= kRosterTabs) return;
  // If tab 3 is asked for while tab 0 is current, setCurrentIndex(3) emits currentChanged, and the
  // nested call finds the index equal and lists the players. Returning here keeps the outer call
  // from listing them a second time.
  if (rosterTabs_->currentIndex() != tab) return rosterTabs_->setCurrentIndex(tab);
  // Cleared before the redraw, so that DisplayRosterGrid doesn't look for the old tab's player in
  // the new list.
  selectedPlayer_ = 0;
  DisplayRosterGrid();
}

void RosterWindow::MasterTab_Click(int page) {
  // Works like ROSTERTAB_Click, with the nested call doing the redraw. QTabWidget ignores an index
  // outside its pages, so nothing is redrawn for one. The selected player is kept, since the
  // position tab hasn't changed.
  if (masterTab_->currentIndex() != page) return masterTab_->setCurrentIndex(page);
  DisplayRosterGrid();
}

void RosterWindow::Grid_Click(int row) {
  // PlayerAt gives 0 for a row outside the list; the selection is then cleared below, so the grid
  // and selectedPlayer_ agree that nobody is chosen.
  selectedPlayer_ = model_->PlayerAt(row);
  if (row >= 0 && row < model_->rowCount())
    grid_->selectRow(row);
  else
    grid_->clearSelection();
}

void RosterWindow::Grid_DblClick(int row) {
  // Selects first, so that the card opens for the row that was double-clicked. A row outside the
  // list leaves 0 and ends quietly, without the message that ViewPlayer_Click would show.
  Grid_Click(row);
  if (selectedPlayer_ > 0) ViewPlayer_Click();
}

void RosterWindow::ViewPlayer_Click() {
  if (selectedPlayer_ <= 0) {
    messages_.Inform("You must select a player to view", "Trade a view");
    return;
  }
  auto* card = qobject_cast<PlayerCardWindow*>(windows_.Load("PLAYERFORM"));
  // The cast gives null both when no window was loaded and when it is of another class; either way
  // nothing opens.
  if (card == nullptr) return;
  // The player is set before OpenModal, so that the card already has him when it appears.
  card->SetPlayer(slot_, selectedPlayer_);
  OpenModal("PLAYERFORM");
}

// Escape and the close button of the title bar both arrive at reject in a QDialog. Overriding it
// sends them the same way as "&Ok" and "E&xit", so whatever PLAYGAME_Click does on leaving is not
// bypassed.
void RosterWindow::reject() { PLAYGAME_Click(); }

}  // namespace tolvane::ui
