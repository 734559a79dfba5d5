/*
 * Shows the free agents by position and sort order and places them on teams, by hand or round by
 * round. A Prepare method sets the drafting team and the saved team number, and each showing then
 * runs Form_Activate, which loads the agents and the draft log and sets the controls from them.
 * Picks from the Draft button and from the computer's suggestion both go through Place; the list
 * is then rebuilt, and in round-by-round mode ContinueDraft_Click carries on to the next stop. The
 * draft itself lives in the DraftSession, shared with the draft order and general managers
 * windows, so the log is saved before either opens. The selection is kept as an agent number, not
 * as a grid row.
 */
#include "ui/career/draft_board_window.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "core/career/draft_order.hpp"
#include "core/career/free_agent_pool.hpp"
#include "core/career/team_need.hpp"
#include "core/data/files.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/common/window_host.hpp"
#include "ui/league/controls.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/teams/player_card_window.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kBoardCaption = "Tolvane Football Draft";

QRadioButton* BoardOption(QWidget* parent, const QString& name, const QString& caption) {
  auto* o = new QRadioButton(caption, parent);
  o->setObjectName(name);
  o->setAccessibleName(caption);
  return o;
}

QComboBox* BoardList(QWidget* parent, const QString& name, const QString& accessibleName) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setAccessibleName(accessibleName);
  list->setEditable(false);
  return list;
}

}  // namespace

// ---- the list's model ----------------------------------------------------------------------

void AgentListModel::SetList(AgentList list) {
  // The reset makes the view drop its old rows, heading and selection together. It sends no row
  // change signal, so the window's selectedPlayer_ survives a new sort or filter.
  beginResetModel();
  list_ = std::move(list);
  endResetModel();
}

int AgentListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent means a row of this flat list, and rows have no children, so the count must be
  // 0.
  return parent.isValid() ? 0 : static_cast<int>(list_.rows.size());
}

int AgentListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

QVariant AgentListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  // A row is one ready-made line of text, and screen readers get the same line as the display.
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
    return FromFileText(list_.rows[static_cast<std::size_t>(index.row())]);
  return {};
}

QVariant AgentListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return section == 0 ? FromFileText(list_.heading) : QVariant();
  return section + 1;
}

// ---- the window ----------------------------------------------------------------------------

DraftBoardWindow::DraftBoardWindow(ProgramState& state, WindowHost& windows, std::shared_ptr<DraftSession> session,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      state_(state),
      windows_(windows),
      session_(std::move(session)) {
  PrepareLeagueDialog(*this, "FBdraft", kBoardCaption);
  setFont(ArialFont(8.25));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  layout->addLayout(left);

  // On the clock.
  auto* clock = new QGroupBox("On The Clock", this);
  clock->setObjectName("ClockFrame");
  auto* clockLayout = new QVBoxLayout(clock);
  QLabel* pick = LeagueLabel(clock, "PickLabel", "Pick");
  pick->setAccessibleName("Round on the clock");
  clockLayout->addWidget(pick);
  QLabel* team = LeagueLabel(clock, "TeamLabel", "");
  team->setAccessibleName("Team on the clock");
  // Without this the label would not paint its own background, and the red set below would not
  // show.
  team->setAutoFillBackground(true);
  QPalette red = team->palette();
  red.setColor(QPalette::Window, Qt::red);
  red.setColor(QPalette::WindowText, Qt::white);
  team->setPalette(red);
  team->setFont(ArialFont(9.75, true));
  // Keeps the red strip at its full height while no team is named and the text is empty.
  team->setMinimumHeight(team->fontMetrics().height() + 6);
  clockLayout->addWidget(team);
  auto* picksRow = new QHBoxLayout;
  picksRow->addWidget(LeagueLabel(clock, "Label3", "View Picks>"));
  QComboBox* picks = BoardList(clock, "ViewDraftPicksList", "View Picks");
  picksRow->addWidget(picks, 1);
  clockLayout->addLayout(picksRow);
  left->addWidget(clock);

  // Draft specifications.
  auto* specs = new QGroupBox("Draft Specifications", this);
  specs->setObjectName("SpecFrame");
  auto* specLayout = new QVBoxLayout(specs);
  QRadioButton* manual = BoardOption(specs, "DraftOption1", "Manual Draft");
  SetPlainToolTip(manual, "Use 'Manual' draft to select multiple players for the same team.");
  QRadioButton* rounds = BoardOption(specs, "DraftOption2", "Round-By-Round");
  auto* modes = new QButtonGroup(this);
  // The ids are stored unchanged as the log's DraftMode, and the slots treat 1 as manual, so they
  // must not be renumbered.
  modes->addButton(manual, 1);
  modes->addButton(rounds, 2);
  specLayout->addWidget(manual);
  specLayout->addWidget(rounds);
  QComboBox* teamList = BoardList(specs, "TeamList", "Draft Team");
  teamList->setPlaceholderText("Draft Team");
  specLayout->addWidget(teamList);
  auto* pauseFrame = new QGroupBox("Pause", specs);
  pauseFrame->setObjectName("PauseFrame");
  auto* pauseLayout = new QVBoxLayout(pauseFrame);
  auto* pauses = new QButtonGroup(this);
  const char* pauseCaptions[] = {"After Each Pick", "After Each Round", "After Draft"};
  for (int i = 1; i <= 3; ++i) {
    QRadioButton* o = BoardOption(pauseFrame, QString("PauseOption%1").arg(i), pauseCaptions[i - 1]);
    // The id is stored as PauseMode and also completes the object name by which Form_Activate
    // finds the button, so ids and names must agree.
    pauses->addButton(o, i);
    pauseLayout->addWidget(o);
  }
  specLayout->addWidget(pauseFrame);
  QPushButton* order = LeagueButton(specs, "Command2", "Modify Draft &Order");
  QPushButton* managers = LeagueButton(specs, "Command3", "&General Managers");
  QPushButton* suggest = LeagueButton(specs, "Command5", "&Computer Suggest");
  QPushButton* cont = LeagueButton(specs, "ContinueCommand", "&Continue Draft");
  for (QPushButton* b : {order, managers, suggest, cont}) specLayout->addWidget(b);
  left->addWidget(specs);

  // The selected player.
  playerFrame_ = new QGroupBox("", this);
  playerFrame_->setObjectName("PlayerFrame");
  playerFrame_->setAccessibleName("Selected player");
  auto* playerLayout = new QVBoxLayout(playerFrame_);
  QLabel* positions = LeagueLabel(playerFrame_, "PositionLabel", "");
  positions->setAccessibleName("Positions of the selected player");
  playerLayout->addWidget(positions);
  QPushButton* view = LeagueButton(playerFrame_, "Command4", "&View Player");
  QPushButton* draft = LeagueButton(playerFrame_, "DraftCommand", "&Draft Player");
  playerLayout->addWidget(view);
  playerLayout->addWidget(draft);
  left->addWidget(playerFrame_);
  left->addStretch(1);

  // The list.
  auto* right = new QVBoxLayout;
  layout->addLayout(right, 1);
  auto* lists = new QHBoxLayout;
  lists->addWidget(LeagueLabel(this, "Label1", "Players"));
  QComboBox* filters = BoardList(this, "DraftOptionList", "Players");
  // Captions count from 1 but list items from 0, so item 0 is filter 1; SortAgents adds the 1
  // back.
  for (int f = 1; f <= kDraftFilters; ++f) filters->addItem(FromFileText(DraftFilterCaption(f)));
  lists->addWidget(filters, 1);
  lists->addWidget(LeagueLabel(this, "Label2", "Sort"));
  QComboBox* sorts = BoardList(this, "SortList", "Sort");
  // Item 0 stands for the AgentSort value 1, so the order of the captions must follow that
  // enumeration.
  for (std::string_view s : kAgentSortCaptions) sorts->addItem(FromFileText(s));
  lists->addWidget(sorts);
  right->addLayout(lists);
  QLabel* available = LeagueLabel(this, "AvailableLabel", "");
  available->setAccessibleName("Free agents available");
  right->addWidget(available);

  model_ = new AgentListModel(this);
  grid_ = new QTableView(this);
  grid_->setObjectName("Grid");
  grid_->setAccessibleName("Free agents");
  grid_->setModel(model_);
  // Each row is a single line of text, so only a fixed-width font keeps its figures lined up under
  // the heading.
  grid_->setFont(CourierNewFont(9));
  grid_->horizontalHeader()->setFont(CourierNewFont(9, true));
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->verticalHeader()->setVisible(false);
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 2);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setWordWrap(false);
  grid_->setMinimumWidth(grid_->fontMetrics().horizontalAdvance(QString(80, 'X')));
  right->addWidget(grid_, 1);
  right->addWidget(LeagueLabel(this, "Label4", "Double-click to view complete player statistics and ratings."));
  auto* buttons = new QHBoxLayout;
  QPushButton* refresh = LeagueButton(this, "Command6", "&Refresh");
  QPushButton* print = LeagueButton(this, "Command7", "&View/Print");
  QPushButton* printAll = LeagueButton(this, "Command8", "&View/Print All");
  QPushButton* exit = LeagueButton(this, "Command1", "Exit");
  for (QPushButton* b : {refresh, print, printAll}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(exit);
  right->addLayout(buttons);

  // The activated signal comes from the user's choice alone, so filling the list in Form_Activate
  // does not change the drafting team.
  connect(teamList, &QComboBox::activated, this, &DraftBoardWindow::TeamList_Click);
  // idClicked is not sent by setChecked, so showing the stored mode does not write the log again.
  connect(modes, &QButtonGroup::idClicked, this, &DraftBoardWindow::DraftOption_Click);
  connect(pauses, &QButtonGroup::idClicked, this, &DraftBoardWindow::PauseOption_Click);
  // This signal also fires when code sets the index, hence the filling_ test. The zero-based index
  // is what the log keeps: filter 5 is stored as 4.
  connect(filters, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (filling_ || index < 0) return;
    session_->draft.log.PositionFilter = static_cast<Byte>(index);
    SortAgents();
  });
  connect(sorts, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (filling_ || index < 0) return;
    sort_ = static_cast<AgentSort>(index + 1);
    SortAgents();
  });
  connect(refresh, &QPushButton::clicked, this, &DraftBoardWindow::SortAgents);
  // Covers a press on the row that is already current, which sends no row change. After a declined
  // suggestion, for instance, nothing is selected although the row is still marked, and pressing
  // it selects the agent again.
  connect(grid_, &QTableView::pressed, this, [this](const QModelIndex& i) { Grid_Click(i.row()); });
  // Lets the arrow keys select too. The selection model exists only once setModel has run, and
  // another setModel call would replace it and lose this connection.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& i) { Grid_Click(i.row()); });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    Grid_Click(i.row());
    ViewPlayer_Click();
  });
  connect(view, &QPushButton::clicked, this, &DraftBoardWindow::ViewPlayer_Click);
  connect(draft, &QPushButton::clicked, this, &DraftBoardWindow::DraftPlayer_Click);
  connect(order, &QPushButton::clicked, this, &DraftBoardWindow::ModifyDraftOrder_Click);
  connect(managers, &QPushButton::clicked, this, &DraftBoardWindow::GeneralManagers_Click);
  connect(suggest, &QPushButton::clicked, this, &DraftBoardWindow::ComputerSuggest_Click);
  connect(cont, &QPushButton::clicked, this, &DraftBoardWindow::ContinueDraft_Click);
  connect(print, &QPushButton::clicked, this, &DraftBoardWindow::ViewPrint_Click);
  connect(printAll, &QPushButton::clicked, this, &DraftBoardWindow::ViewPrintAll_Click);
  connect(picks, &QComboBox::activated, this, &DraftBoardWindow::ViewDraftPicks_Click);
  connect(exit, &QPushButton::clicked, this, &DraftBoardWindow::Exit_Click);
  ClearPlayer();
}

QPushButton* DraftBoardWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }
QRadioButton* DraftBoardWindow::Option(const QString& control) const { return findChild<QRadioButton*>(control); }
QComboBox* DraftBoardWindow::List(const QString& control) const { return findChild<QComboBox*>(control); }
QLabel* DraftBoardWindow::Label(const QString& control) const { return findChild<QLabel*>(control); }

// Gives an empty text for 0, which stands for no team, and for numbers beyond the array.
QString DraftBoardWindow::TeamName(int team) const {
  if (team < 1 || team > kMaxTeams) return {};
  return FromFileText(TrimRight(state_.league.TeamCities[team]));
}

// Reads the button, not the log, so with neither option checked the mode counts as round by round.
bool DraftBoardWindow::RoundByRound() const { return Option("DraftOption1") != nullptr && !Option("DraftOption1")->isChecked(); }

// Opens the board with no team chosen: while DraftingTeam is 0, DraftPlayer_Click and
// ComputerSuggest_Click refuse to go on.
void DraftBoardWindow::PrepareFromMainMenu() {
  LoadDraftLog(state_, session_->draft);
  session_->draft.DraftingTeam = 0;
  session_->savedTeamNumber = 0;
  selectedPlayer_ = 0;
}

// The 1 and the team number given to SaveTeam are the pair that Place and ContinueDraft_Click
// later put in their DraftRoster, so savedTeamNumber must stay in step with the team saved here.
void DraftBoardWindow::PrepareFromRoster(int team) {
  session_->draft.DraftingTeam = team;
  LoadDraftLog(state_, session_->draft);
  session_->savedTeamNumber = team;
  SaveTeam(state_, state_, 1, team);
  selectedPlayer_ = 0;
}

void DraftBoardWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show must not get through, because Form_Activate reads the log again and would
  // undo options not yet written, such as the pause.
  if (!e->spontaneous()) Form_Activate();
}

void DraftBoardWindow::Form_Activate() {
  // Refers to the log inside the session, so it stays valid when LoadDraftLog refills that log
  // further down.
  DraftLogRecord& log = session_->draft.log;
  // 1, 2.
  if (!state_.agents.AgentsLoaded) LoadAgents(state_, state_.leagueRng);
  SettleBoardOptions(log);
  // 4.
  setWindowIcon(parentWidget() != nullptr ? parentWidget()->windowIcon() : windowIcon());
  // The same generator later serves FindFreeAgent and ContinueDraft, so it gets a new seed at each
  // showing.
  state_.leagueRng.SeedFromClock();
  Label("TeamLabel")->setText(TeamName(session_->draft.DraftingTeam));
  // 5.
  teams_ = DraftTeamList(state_.league);
  filling_ = true;
  for (const char* name : {"TeamList", "ViewDraftPicksList"}) {
    QComboBox* list = List(name);
    list->clear();
    // Items follow teams_, not team numbers: if teams_ holds 3 and 7, item 1 is team 7. The click
    // handlers translate through the same vector.
    for (int n : teams_) list->addItem(TeamName(n));
    // Adding to an empty list makes its first item current; -1 undoes that, so no team looks
    // chosen before the user picks one.
    list->setCurrentIndex(-1);
  }
  filling_ = false;
  // Without teams there is nothing to draft for, so the log, mode buttons and agent list are left
  // as they are.
  if (teams_.empty()) return;
  // 6.
  LoadDraftLog(state_, session_->draft);
  // The log has just been read again, so its options are settled once more before use: a PauseMode
  // outside 1 to 3 would name a button that does not exist.
  SettleBoardOptions(log);
  const int mode = log.DraftMode == static_cast<Byte>(DraftModeKind::Manual) ? 1 : 2;
  Option(QString("DraftOption%1").arg(mode))->setChecked(true);
  Option(QString("PauseOption%1").arg(log.PauseMode))->setChecked(true);
  List("TeamList")->setEnabled(mode == 1);
  // In round-by-round mode the button stays off until ContinueDraft_Click stops with a human team
  // on the clock.
  Button("DraftCommand")->setEnabled(mode == 1);
  Button("ContinueCommand")->setEnabled(mode != 1);
  ShowClock();
  // 7.
  if (!state_.agents.AgentsLoaded) LoadAgents(state_, state_.leagueRng);
  // Otherwise each list set here would start its own sort, and the filter would be written back to
  // the log; one sort at the end is enough.
  filling_ = true;
  List("DraftOptionList")->setCurrentIndex(log.PositionFilter);
  List("SortList")->setCurrentIndex(static_cast<int>(sort_) - 1);
  filling_ = false;
  SortAgents();
}

void DraftBoardWindow::ShowClock() {
  const DraftState& d = session_->draft;
  // A round of 0 means the rounds have not started, so the plain word is shown.
  Label("PickLabel")->setText(d.CurrentRound > 0 ? QString("Round:%1").arg(d.CurrentRound) : QString("Pick"));
  Label("TeamLabel")->setText(TeamName(d.DraftingTeam));
}

void DraftBoardWindow::SortAgents() {
  HourglassPointer hourglass;
  // Turns the item index into a filter number: index 0 is filter 1, and an index of -1 gives 0,
  // which the next line raises to 1.
  const int filter = List("DraftOptionList")->currentIndex() + 1;
  // The namespace is spelled out because this method has the same name and would hide the free
  // function.
  model_->SetList(tolvane::SortAgents(state_.agents, filter < 1 ? 1 : filter, sort_, state_.rules.UseSalaryCap));
  Label("AvailableLabel")->setText(FromFileText(model_->List().countLabel));
}

void DraftBoardWindow::ClearPlayer() {
  playerFrame_->setTitle("");
  Label("PositionLabel")->setText("");
}

void DraftBoardWindow::DisplayPlayer() {
  // Agents are numbered from 1, and 0 means none selected. A number out of range leaves the frame
  // showing what it showed before.
  if (selectedPlayer_ < 1 || selectedPlayer_ > state_.agents.Agents.size()) return;
  const PlayerRecord& p = state_.agents.Agents[selectedPlayer_];
  playerFrame_->setTitle(FromFileText(Trim(p.FullName)));
  // The outer Trim removes the blanks left by missing positions: with only a defence position
  // "LB", the joined " LB " becomes "LB".
  Label("PositionLabel")
      ->setText(FromFileText(Trim(Trim(p.OffensePosition) + " " + Trim(p.DefensePosition) + " " + Trim(p.SpecialPosition))));
}

void DraftBoardWindow::TeamList_Click(int index) {
  if (index < 0 || index >= static_cast<int>(teams_.size())) return;
  session_->draft.DraftingTeam = teams_[static_cast<std::size_t>(index)];
  Label("TeamLabel")->setText(TeamName(session_->draft.DraftingTeam));
}

// Puts the mode in force and writes the log at once. If the write fails or is refused, the new
// mode still holds in memory.
void DraftBoardWindow::DraftOption_Click(int option) {
  session_->draft.log.DraftMode = static_cast<Byte>(option);
  Option(QString("DraftOption%1").arg(option))->setChecked(true);
  List("TeamList")->setEnabled(option == 1);
  Button("DraftCommand")->setEnabled(option == 1);
  Button("ContinueCommand")->setEnabled(option != 1);
  SaveLog();
}

// Changes the log in memory only; the next SaveLog takes it to disk.
void DraftBoardWindow::PauseOption_Click(int option) {
  session_->draft.log.PauseMode = static_cast<Byte>(option);
  Option(QString("PauseOption%1").arg(option))->setChecked(true);
}

void DraftBoardWindow::Grid_Click(int row) {
  const std::vector<int>& agents = model_->List().rowAgents;
  // A cleared current row arrives as -1 and is ignored, so the earlier selection stands.
  if (row < 0 || row >= static_cast<int>(agents.size())) return;
  selectedPlayer_ = agents[static_cast<std::size_t>(row)];
  DisplayPlayer();
}

// Returns true only when the log has been written. The methods that open the order and managers
// windows stop on false, while the mode change, printing and exit carry on regardless.
bool DraftBoardWindow::SaveLog() {
  if (!MayWriteDraftLog(*session_, *state_.messages)) return false;
  try {
    SaveDraftLog(state_, session_->draft);
    return true;
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The draft log could not be written: ") + e.what(), kBoardCaption,
                                MessageIcon::Critical);
    return false;
  }
}

void DraftBoardWindow::ViewPlayer_Click() {
  if (selectedPlayer_ == 0) {
    state_.messages->MessageBox("You must highlight a free agent to view!", "You must highlight a free agent to view!",
                                MessageIcon::None);
    return;
  }
  PlayerEntry agent;
  try {
    // The card is filled from the agents file, not from the list in memory, so an agent's number
    // must mean the same record in both.
    const FileView file(state_.LeagueFile(kAgentsFile));
    agent = EntryAt(file.bytes(), selectedPlayer_);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(e.what(), kBoardCaption, MessageIcon::Critical);
    return;
  }
  // The form is loaded first so that it has its agent before it is shown. If the host gives no
  // window of this class, nothing opens.
  if (auto* card = qobject_cast<PlayerCardWindow*>(windows_.Load("PLAYERFORM"))) {
    card->SetFreeAgent(1, agent);
    windows_.Open("PLAYERFORM", Modality::Modal, Lifetime::Kept, this);
  }
}

void DraftBoardWindow::ModifyDraftOrder_Click() {
  // The log is read back when the order window closes, so options that were not saved first would
  // be lost.
  if (!SaveLog()) return;
  windows_.Open("FBDRAFTORDER", Modality::Modal, Lifetime::Kept, this);
  LoadDraftLog(state_, session_->draft);
  SettleBoardOptions(session_->draft.log);
}

void DraftBoardWindow::GeneralManagers_Click() {
  if (!SaveLog()) return;
  // No reload follows here, because the managers window works on the same session object as the
  // board.
  windows_.Open("FBDRAFTGENERALMANAGERS", Modality::Modal, Lifetime::Kept, this);
}

// Makes one pick by the rule of the current mode and returns true only if the agent was placed. A
// refusal that carries a text and a failed write are reported here, so callers need only the
// result.
bool DraftBoardWindow::Place(int agent) {
  DraftState& d = session_->draft;
  const DraftRoster roster{1, session_->savedTeamNumber};
  // The log's write permission is tested for round picks only, and before anything is placed.
  if (RoundByRound() && !MayWriteDraftLog(*session_, *state_.messages)) return false;
  try {
    HourglassPointer hourglass;
    const DraftPlacement placed = RoundByRound() ? MakeRoundPick(state_, state_, d, roster, agent)
                                                 : MakeManualPick(state_, state_, roster, agent, d.DraftingTeam);
    if (placed.outcome == PlacementOutcome::Placed) return true;
    if (!placed.text.empty()) state_.messages->MessageBox(placed.text, placed.title, MessageIcon::Exclamation);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The pick could not be written, and nothing of it was: ") + e.what(),
                                kBoardCaption, MessageIcon::Critical);
  }
  return false;
}

void DraftBoardWindow::DraftPlayer_Click() {
  DraftState& d = session_->draft;
  // 1.
  if (d.DraftingTeam == 0) {
    state_.messages->MessageBox("You must specify a team!", "You must specify a team!", MessageIcon::None);
    return;
  }
  if (selectedPlayer_ == 0) {
    state_.messages->MessageBox("You must specify a player!", "You must specify a player!", MessageIcon::None);
    return;
  }
  // 2, 3.
  const bool placed = Place(selectedPlayer_);
  // The list is rebuilt even after a refused pick. In that case the method ends on the next line
  // with the agent still selected, ready for another try.
  SortAgents();
  if (!placed) return;
  // Prevents a second pick on the same turn; ContinueDraft_Click turns the button on again when a
  // human team is next.
  if (RoundByRound()) Button("DraftCommand")->setEnabled(false);
  // 4.
  selectedPlayer_ = 0;
  ClearPlayer();
  // 5.
  if (RoundByRound()) ContinueDraft_Click();
}

void DraftBoardWindow::ComputerSuggest_Click() {
  DraftState& d = session_->draft;
  // 1.
  if (d.DraftingTeam == 0) {
    state_.messages->MessageBox("You must select a drafting team!", "No team selected!", MessageIcon::None);
    return;
  }
  const std::string team = TrimRight(state_.league.TeamCities[d.DraftingTeam]);
  // 2.
  if (d.log.GeneralManagers[d.DraftingTeam] == 1) {
    // In GeneralManagers 1 marks a computer manager and 0 a human one. Declining ends the
    // suggestion; accepting changes the entry in the shared log before the search starts.
    const std::string question = team + " has a computer general manager! Would you like to switch it to human?";
    if (!state_.messages->AskYesNo(question, question, false)) return;
    d.log.GeneralManagers[d.DraftingTeam] = 0;
  }
  // 3.
  FreeAgentChoice choice;
  try {
    HourglassPointer hourglass;
    choice = FindFreeAgent(state_, state_.teamSlots, 1, session_->savedTeamNumber, d.DraftingTeam, state_.leagueRng);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(e.what(), kBoardCaption, MessageIcon::Critical);
    return;
  }
  // Agent numbers start at 1, so 0 reports that nobody was found.
  if (choice.agent == 0) {
    state_.messages->MessageBox("There are no more available free agents!", "There are no more available free agents!",
                                MessageIcon::None);
    return;
  }
  // DisplayPlayer reads selectedPlayer_, so it is set just for that call and cleared again. If the
  // suggestion is declined, the frame still shows the player, but the Draft button has nobody to
  // draft.
  selectedPlayer_ = choice.agent;
  DisplayPlayer();
  selectedPlayer_ = 0;
  // 4.
  const PlayerRecord& p = state_.agents.Agents[choice.agent];
  const std::string text = "Select " + TrimRight(p.FullName) + " " + TrimRight(p.OffensePosition) + " " +
                           TrimRight(p.DefensePosition) + " " + TrimRight(p.SpecialPosition);
  if (!state_.messages->AskYesNo(text, "Computer choice for " + team, false)) return;
  // 5.
  selectedPlayer_ = choice.agent;
  const bool placed = Place(choice.agent);
  SortAgents();
  selectedPlayer_ = 0;
  ClearPlayer();
  // The draft moves on only after a successful pick; a refused one leaves the same team on the
  // clock.
  if (placed && RoundByRound()) ContinueDraft_Click();
}

void DraftBoardWindow::ContinueDraft_Click() {
  selectedPlayer_ = 0;
  ClearPlayer();
  // Off while the draft runs, and left off unless the run ends with a human team on the clock.
  Button("DraftCommand")->setEnabled(false);
  DraftPress press;
  DraftStopReport report;
  try {
    HourglassPointer hourglass;
    report = ContinueDraft(state_, state_, session_->draft, DraftRoster{1, session_->savedTeamNumber}, press,
                           state_.leagueRng);
  } catch (const std::exception& e) {
    // Clock and list are refreshed before the message, since the run may have placed other picks
    // before the one that failed.
    ShowClock();
    SortAgents();
    state_.messages->MessageBox(std::string("The pick could not be written, and nothing of it was: ") + e.what(),
                                kBoardCaption, MessageIcon::Critical);
    return;
  }
  ShowClock();
  SortAgents();
  // At other stops, such as a pause, the user has to press Continue again before drafting by hand.
  if (report.stop == DraftStop::HumanOnClock) Button("DraftCommand")->setEnabled(true);
  if (!report.text.empty()) state_.messages->MessageBox(report.text, report.title, MessageIcon::None);
}

void DraftBoardWindow::ViewPrint_Click() {
  SaveLog();
  if (model_->List().rows.empty()) {
    QApplication::beep();
    return;
  }
  // Prints what the grid holds, with its present filter and sort, whereas ViewPrintAll_Click
  // builds its lines afresh and applies only the sort.
  ShowReportLines(windows_, state_, AgentListLines(model_->List()), kFreeAgentListKind, kBoardCaption);
}

void DraftBoardWindow::ViewPrintAll_Click() {
  std::vector<std::string> lines;
  {
    // The inner block ends the hourglass before the report opens, so the pointer is back to normal
    // while the user reads.
    HourglassPointer hourglass;
    lines = AllAgentListLines(state_.agents, sort_, state_.rules.UseSalaryCap);
  }
  ShowReportLines(windows_, state_, lines, kFreeAgentListKind, kBoardCaption);
}

void DraftBoardWindow::ViewDraftPicks_Click(int index) {
  if (index < 0 || index >= static_cast<int>(teams_.size())) {
    state_.messages->MessageBox("You must specify a team!", "You must specify a team!", MessageIcon::None);
    return;
  }
  const std::vector<std::string> lines =
      DraftPicksLines(session_->draft, state_.league, teams_[static_cast<std::size_t>(index)]);
  // Turns the Draft button off in either mode. Choosing the manual option, a stop at a human team
  // or a new showing in manual mode turns it on again.
  Button("DraftCommand")->setEnabled(false);
  ShowReportLines(windows_, state_, lines, kDraftReportKind, kBoardCaption);
}

void DraftBoardWindow::Exit_Click() {
  // Makes the next Form_Activate load the agents afresh.
  state_.agents.AgentsLoaded = false;
  // The mode is taken from the buttons once more, so the saved log matches what the board shows.
  session_->draft.log.DraftMode = static_cast<Byte>(RoundByRound() ? 2 : 1);
  SaveLog();
  ClearPlayer();
  selectedPlayer_ = 0;
  QDialog::accept();
}

// Esc counts as Exit and saves the log. During closeEvent, Qt's own handler calls reject as well,
// and closing_ then sends it straight to the base class, so closing from the title bar does not
// save.
void DraftBoardWindow::reject() {
  if (closing_) {
    QDialog::reject();
    return;
  }
  Exit_Click();
}

void DraftBoardWindow::closeEvent(QCloseEvent* e) {
  // The picks are on the disk already; the board's options of this opening are not kept.
  closing_ = true;
  state_.agents.AgentsLoaded = false;
  QDialog::closeEvent(e);
  // The window may be shown again, and a flag left set would make a later Esc skip Exit_Click and
  // its save.
  closing_ = false;
}

}  // namespace tolvane::ui
