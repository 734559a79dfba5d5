/*
 * Runs the loop draft on one page: the free agents, the draft order, the general managers and the
 * reports. Build makes the controls, which are later found by object name; Form_Activate loads the
 * teams, the agents and the saved log each time the window is shown. Picks go through RunPick,
 * which passes draft_ and context_ to RunLoopDraftPick and refreshes the page from the result.
 * draft_ is the state written to the log, context_ holds the drafting team and the agent to draft,
 * and list_ turns a shown row into an agent number. Exit, Esc and the close box share
 * exitdraftform.
 */
#include "ui/career/loop_draft_window.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/career/loop_draft_log.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/common/window_host.hpp"
#include "ui/league/controls.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/teams/player_card_window.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kLoopDraftCaption = "Draft Players";

// The name given becomes the object name that Combo looks up, so it must match the strings used
// there exactly.
QComboBox* DraftCombo(QWidget* parent, const char* name, const char* accessibleName, const char* tip = nullptr) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setAccessibleName(accessibleName);
  c->setEditable(false);
  if (tip != nullptr) SetPlainToolTip(c, tip);
  return c;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, const char* tip = nullptr) {
  auto* f = new QGroupBox(caption, parent);
  f->setObjectName(name);
  f->setAccessibleName(caption);
  if (tip != nullptr) SetPlainToolTip(f, tip);
  return f;
}

// Hands back the same pointer with its own type, so that a control can be made, given its tip and
// added to a layout in one expression.
template <class W>
W* Tipped(W* w, const char* tip) {
  SetPlainToolTip(w, tip);
  return w;
}

QString Blanked(long n) { return FromFileText(NumberText(n)); }

}  // namespace

// The pool and the draft state are references and must outlive the window. scratch_ is one Game,
// made once and lent to the picks, the suggestions and the roster counts.
LoopDraftWindow::LoopDraftWindow(ProgramState& state, WindowHost& windows, DraftPool& pool, LoopDraftState& draft,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      windows_(windows),
      pool_(pool),
      draft_(draft),
      scratch_(std::make_unique<Game>()) {
  PrepareLeagueDialog(*this, "DRAFTFORM", kLoopDraftCaption);
  setFont(ArialFont(8.25));
  Build();
}

LoopDraftWindow::~LoopDraftWindow() = default;

// The order matters: the controls are made and given their first values, then the signals are
// connected. The lookups by name would give null for a control not yet made, and first values set
// after connecting would already change draft_.
void LoopDraftWindow::Build() {
  auto* outer = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("DraftScroll");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
  auto* page = new QWidget(scroll);
  scroll->setWidget(page);
  auto* layout = new QVBoxLayout(page);

  // The drafting team, the list chosen and its order, the search; the list and its buttons.
  auto* top = new QHBoxLayout;
  layout->addLayout(top, 1);
  auto* left = new QGridLayout;
  top->addLayout(left);
  left->addWidget(LeagueLabel(page, "Label7", "Active Draft Team"), 0, 0, 1, 2);
  QLabel* active = LeagueLabel(page, "ACTIVELABEL", "");
  active->setAccessibleName("Active draft team");
  active->setStyleSheet("QLabel { color: white; background-color: red; padding: 2px; }");
  active->setMinimumWidth(150);
  left->addWidget(active, 1, 0, 1, 2);
  left->addWidget(LeagueLabel(page, "Label1", "Team"), 2, 0);
  left->addWidget(DraftCombo(page, "teamlist", "Team", "Change the current drafting team."), 2, 1);
  left->addWidget(LeagueLabel(page, "Label3", "Draft List"), 3, 0);
  QComboBox* groups = DraftCombo(page, "DRAFTOPTIONLIST", "Draft List", "Change list of free agents to view.");
  // Row g - 1 holds group g, which is why the handler stores row + 1.
  for (int g = 1; g <= kLoopDraftGroups; ++g) groups->addItem(FromFileText(LoopDraftGroupName(g)));
  left->addWidget(groups, 3, 1);
  left->addWidget(LeagueLabel(page, "Label4", "Sort List By"), 4, 0);
  QComboBox* sorts = DraftCombo(page, "SORTLIST", "Sort List By", "Sort alphabetical or by value.");
  for (int k = 1; k <= 4; ++k) sorts->addItem(FromFileText(LoopDraftSortName(k)));
  left->addWidget(sorts, 4, 1);
  left->addWidget(LeagueLabel(page, "Label2", "Find"), 5, 0);
  left->addWidget(Tipped(LeagueText(page, "SEARCHTEXT", "Find", 20), "Locate a player on the draft list."), 5, 1);
  left->setRowStretch(6, 1);

  auto* right = new QVBoxLayout;
  top->addLayout(right, 1);
  statLabel_ = LeagueLabel(page, "STATLABEL", "Name");
  statLabel_->setFont(CourierNewFont(8.25));
  right->addWidget(statLabel_);
  playerModel_ = new QStringListModel(this);
  playerList_ = LeagueListView(page, "PLAYERLIST", "Free agents", playerModel_);
  playerList_->setFont(CourierNewFont(8.25));
  playerList_->setMinimumHeight(200);
  right->addWidget(playerList_, 1);
  right->addWidget(LeagueLabel(page, "AVAILABLELABEL", "Available Players"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Tipped(LeagueButton(page, "SUGGESTCommand", "&Suggest"), "Suggest a player to drat."));
  buttons->addWidget(Tipped(LeagueButton(page, "DRAFTCommand", "&Draft "), "Draft the highlighted player."));
  buttons->addWidget(LeagueButton(page, "VIEWagent", "&View Agent"));
  buttons->addWidget(Tipped(LeagueButton(page, "Command6", "E&xit Draft"), "Finish drafting."));
  right->addLayout(buttons);

  // The frame "Computer Draft": the draft in its order.
  QGroupBox* computer = Frame(page, "Frame1", "Computer Draft", "Draft in the order listed at right.");
  layout->addWidget(computer);
  auto* grid = new QGridLayout(computer);
  auto* state = new QVBoxLayout;
  grid->addLayout(state, 0, 0);
  state->addWidget(LeagueLabel(computer, "PICKLABEL", "Round/Pick"));
  QLabel* current = LeagueLabel(computer, "CURRENTTEAMLABEL", "");
  current->setAccessibleName("Team on the clock");
  current->setStyleSheet("QLabel { color: red; background-color: white; }");
  current->setFont(ArialFont(12, true));
  current->setMinimumWidth(150);
  state->addWidget(current);
  state->addWidget(LeagueLabel(computer, "CURRENTPICKLABEL", "Current Pick"));
  state->addWidget(LeagueCheck(computer, "Check1", "Use Draft Order"));
  state->addWidget(LeagueCheck(computer, "Check3", "Quick Draft"));
  QCheckBox* pause = Tipped(LeagueCheck(computer, "Check2", "Pause After Round"), "Stop after each round.");
  // Set before the toggled signal is connected, so draft_ is not touched. Form_Activate unchecks
  // the box again and then applies a saved log's value.
  pause->setChecked(true);
  state->addWidget(pause);
  state->addWidget(LeagueCheck(computer, "LOOPDRAFTCHECK", "Loop Draft"));
  state->addWidget(LeagueLabel(computer, "ROUNDLABEL", "Rounds"));
  roundScroll_ = new QScrollBar(Qt::Horizontal, computer);
  roundScroll_->setObjectName("ROUNDSCROLL");
  roundScroll_->setAccessibleName("Rounds");
  // Raising the minimum to 1 moves the bar off its initial 0 and sends valueChanged. As nothing is
  // connected yet, the rounds in draft_ keep their value.
  roundScroll_->setRange(1, static_cast<int>(kMostLoopDraftRounds));
  state->addWidget(roundScroll_);
  state->addStretch(1);

  QGroupBox* order = Frame(computer, "Frame2", "Draft Order");
  auto* orderLayout = new QVBoxLayout(order);
  orderModel_ = new QStringListModel(this);
  QListView* orderList = LeagueListView(order, "draftorderlist", "Draft order", orderModel_);
  SetPlainToolTip(orderList, "Current draft order.");
  orderLayout->addWidget(orderList, 1);
  orderLayout->addWidget(DraftCombo(order, "DRAFTORDERCOMBO", "Team to enter into the draft order",
                                    "Select a team to enter into the draft order."));
  auto* orderButtons = new QHBoxLayout;
  orderButtons->addWidget(
      Tipped(LeagueButton(order, "RANDOMCommand", "Random Order"), "Have the computer select a random draft order."));
  orderButtons->addWidget(
      Tipped(LeagueButton(order, "RESETCommand", "Restart Draft"), "Restart the draft from round 1."));
  orderButtons->addWidget(Tipped(LeagueButton(order, "Command2", "Reset Order"), "Erase the current draft order."));
  orderLayout->addLayout(orderButtons);
  grid->addWidget(order, 0, 1);

  QGroupBox* managers = Frame(computer, "Frame3", "General Managers");
  auto* managersLayout = new QVBoxLayout(managers);
  gmModel_ = new QStringListModel(this);
  managersLayout->addWidget(LeagueListView(managers, "GMLIST", "General managers", gmModel_), 1);
  managersLayout->addWidget(
      Tipped(LeagueButton(managers, "Command1", "All Human GM"), "Let human general managers make all choices."));
  managersLayout->addWidget(
      Tipped(LeagueButton(managers, "Command5", "All Computer GM"), "Let the computer make all draft choices."));
  grid->addWidget(managers, 0, 2);

  auto* reports = new QVBoxLayout;
  QGroupBox* picks = Frame(computer, "Frame5", "Draft List");
  auto* picksLayout = new QVBoxLayout(picks);
  picksLayout->addWidget(LeagueCheck(picks, "Check5", "Show All Teams"));
  picksLayout->addWidget(Tipped(LeagueButton(picks, "VIEWDRAFT", "&View Draft"), "View players drafted thus far."));
  reports->addWidget(picks);
  QGroupBox* agents = Frame(computer, "Frame4", "Free Agent Lists");
  auto* agentsLayout = new QGridLayout(agents);
  agentsLayout->addWidget(LeagueCheck(agents, "SHOWALLCHECK", "Show All Positions"), 0, 0, 1, 2);
  agentsLayout->addWidget(LeagueLabel(agents, "Label5", "Show Top:"), 1, 0);
  QLineEdit* top99 = LeagueText(agents, "PLAYERMAXTEXT", "Show Top:", 4);
  top99->setText("99");
  agentsLayout->addWidget(top99, 1, 1);
  agentsLayout->addWidget(Tipped(LeagueButton(agents, "Command4", "View &Agents"), "View available free agents."),
                          2, 0, 1, 2);
  reports->addWidget(agents);
  reports->addStretch(1);
  grid->addLayout(reports, 0, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);

  // As large as the form wants, within a 1024 x 768 screen; the page scrolls when smaller.
  resize(page->sizeHint().expandedTo(QSize(900, 640)).boundedTo(QSize(1000, 720)));

  // The controls' events.
  connect(Button("DRAFTCommand"), &QPushButton::clicked, this, &LoopDraftWindow::DraftCommand_Click);
  connect(Button("SUGGESTCommand"), &QPushButton::clicked, this, &LoopDraftWindow::SuggestCommand_Click);
  connect(Button("VIEWagent"), &QPushButton::clicked, this, &LoopDraftWindow::ViewAgent_Click);
  connect(Button("Command6"), &QPushButton::clicked, this, &LoopDraftWindow::exitdraftform);
  connect(Button("RANDOMCommand"), &QPushButton::clicked, this, &LoopDraftWindow::RandomCommand_Click);
  connect(Button("RESETCommand"), &QPushButton::clicked, this, &LoopDraftWindow::ResetCommand_Click);
  connect(Button("Command2"), &QPushButton::clicked, this, &LoopDraftWindow::ResetOrder_Click);
  connect(Button("Command1"), &QPushButton::clicked, this, &LoopDraftWindow::AllHuman_Click);
  connect(Button("Command5"), &QPushButton::clicked, this, &LoopDraftWindow::AllComputer_Click);
  connect(Button("VIEWDRAFT"), &QPushButton::clicked, this, &LoopDraftWindow::ViewDraft_Click);
  connect(Button("Command4"), &QPushButton::clicked, this, &LoopDraftWindow::ViewAgents_Click);
  connect(playerList_, &QListView::doubleClicked, this,
          [this](const QModelIndex& index) { PlayerList_DblClick(index.row()); });
  connect(orderList, &QListView::doubleClicked, this,
          [this](const QModelIndex& index) { DraftOrderList_DblClick(index.row()); });
  connect(List("GMLIST"), &QListView::doubleClicked, this,
          [this](const QModelIndex& index) { GMList_DblClick(index.row()); });
  // The activated signal comes only from a choice by the user, so no filling_ test is needed;
  // Form_Activate calls TeamList_Click itself.
  connect(Combo("teamlist"), qOverload<int>(&QComboBox::activated), this, &LoopDraftWindow::TeamList_Click);
  // This signal is also sent when code fills or sets the list. The filling_ test keeps those
  // changes from sorting the agents; row -1 means no choice.
  connect(groups, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int row) {
    if (filling_ || row < 0) return;
    draft_.AgentListGroup = row + 1;
    SortAgents();
  });
  connect(sorts, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int row) {
    if (filling_ || row < 0) return;
    draft_.AgentListSort = row + 1;
    SortAgents();
  });
  connect(Text("SEARCHTEXT"), &QLineEdit::textChanged, this, &LoopDraftWindow::Search_Change);
  connect(Check("Check1"), &QCheckBox::clicked, this, &LoopDraftWindow::UseOrder_Click);
  // The clicked signal above comes only from the user, while toggled also follows setChecked. This
  // keeps the flag in draft_ equal to the box without running UseOrder_Click.
  connect(Check("Check1"), &QCheckBox::toggled, this, [this](bool on) { draft_.UseDraftOrder = on; });
  connect(pause, &QCheckBox::toggled, this, [this](bool on) { draft_.PauseAfterRound = on; });
  connect(Check("LOOPDRAFTCHECK"), &QCheckBox::clicked, this, [this](bool on) { draft_.LoopDraft = on; });
  // During filling the value is being copied from draft_ to the bar, so it must not be written
  // back.
  connect(roundScroll_, &QScrollBar::valueChanged, this, [this](int value) {
    if (filling_) return;
    RefreshUseOrder();
    draft_.LoopDraftRounds = value;
    Label("ROUNDLABEL")->setText(QString("Rounds:%1").arg(value));
  });
}

QLabel* LoopDraftWindow::Label(const QString& control) const { return findChild<QLabel*>(control); }
QCheckBox* LoopDraftWindow::Check(const QString& control) const { return findChild<QCheckBox*>(control); }
QPushButton* LoopDraftWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }
QComboBox* LoopDraftWindow::Combo(const QString& control) const { return findChild<QComboBox*>(control); }
QListView* LoopDraftWindow::List(const QString& control) const { return findChild<QListView*>(control); }
QLineEdit* LoopDraftWindow::Text(const QString& control) const { return findChild<QLineEdit*>(control); }

// Gives the texts a list shows, or no rows when its model is not a string list. The name must
// belong to an existing list, as the lookup is not tested.
QStringList LoopDraftWindow::Rows(const QString& list) const {
  auto* model = qobject_cast<QStringListModel*>(List(list)->model());
  return model != nullptr ? model->stringList() : QStringList{};
}

QString LoopDraftWindow::TeamName(int team) const {
  // Team 0, used for no team, and other numbers outside the table give an empty text, so labels
  // turn blank instead of reading outside the array.
  if (team < 1 || team > kMaxTeams) return {};
  return FromFileText(TrimRight(state_.league.TeamCities[team]));
}

// Gives the agent's number, not the row; 0 means none. It relies on list_.rows and the shown
// strings having the same order, which SortAgents ensures by setting both from one result.
int LoopDraftWindow::HighlightedAgent() const {
  const QModelIndex index = playerList_->currentIndex();
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(list_.rows.size())) return 0;
  return list_.rows[static_cast<std::size_t>(index.row())];
}

void LoopDraftWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Only a show asked for by the program starts the form. Restoring a minimized window is
  // spontaneous and must not reread the log over the running draft.
  if (!e->spontaneous()) Form_Activate();
}

void LoopDraftWindow::closeEvent(QCloseEvent* e) {
  // The close box saves like Exit; the window is already hidden when the event is accepted.
  exitdraftform();
  e->accept();
}

// Replaces QDialog's reject, so Esc saves the state and empties the agent pool before the window
// hides.
void LoopDraftWindow::reject() { exitdraftform(); }

// The steps build on one another: the teams come first because the lists need them, the log is
// read before the controls that show it are set, and the agents are sorted last, once group and
// sort order are known to be in range.
void LoopDraftWindow::Form_Activate() {
  LoopDraftState& draft = draft_;
  // 2.
  Check("Check1")->setChecked(false);
  Check("Check2")->setChecked(false);
  Check("Check5")->setChecked(false);
  // Set directly as well, because unchecking a box that is already clear sends no toggled signal,
  // and the flag could keep its old value.
  draft.UseDraftOrder = false;
  draft.PauseAfterRound = false;
  // 3.
  teams_ = LoopDraftTeams(state_.league.TeamCities);
  if (teams_.empty()) {
    state_.messages->MessageBox("There are no teams in this league!", "No Teams!", MessageIcon::None);
    // This code runs inside the show event. The queued call hides the window only after the
    // showing is finished and control is back in the event loop.
    QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
    return;
  }
  // 4.
  if (!state_.agents.AgentsLoaded) {
    HourglassPointer busy;
    try {
      // exitdraftform empties the pool, so the next showing reads the agents again. A failed read
      // is reported and the method goes on.
      pool_.LoadAgents(state_);
    } catch (const std::exception& e) {
      state_.messages->MessageBox(std::string("The free agents could not be read: ") + e.what(), kLoopDraftCaption,
                                  MessageIcon::Exclamation);
    }
  }
  // There is no return here: the rest of the page is still filled, and the queued hide takes
  // effect afterwards.
  if (state_.agents.AgentCount == 0) QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
  // 5.
  LoopDraftLogReading reading;
  try {
    reading = LoadLoopDraftLog(state_, draft_);
  } catch (const std::exception& e) {
    // A log that cannot be read starts the draft afresh and is reported as Refused, so the message
    // below serves both cases.
    StartLoopDraftAnew(draft);
    reading.start = LoopDraftLogStart::Refused;
    reading.message = std::string("The loop draft log could not be read: ") + e.what();
  }
  if (reading.start == LoopDraftLogStart::Refused)
    state_.messages->MessageBox(reading.message, kLoopDraftCaption, MessageIcon::Exclamation);
  if (reading.start == LoopDraftLogStart::Saved) {
    const bool pause = draft.PauseAfterRound;
    const bool use = draft.UseDraftOrder;
    Check("Check2")->setChecked(pause);
    Check("Check1")->setChecked(use);
    // setChecked does not send clicked, so the handler is run by hand. It puts the team of the
    // saved pick on the clock and disables the team list.
    if (use) UseOrder_Click();
    ShowPickLabel(true);
  }
  Check("LOOPDRAFTCHECK")->setChecked(draft.LoopDraft);
  // 6.
  filling_ = true;
  QComboBox* orderCombo = Combo("DRAFTORDERCOMBO");
  orderCombo->clear();
  for (int t : teams_) orderCombo->addItem(TeamName(t));
  orderCombo->setCurrentIndex(0);
  ShowGMlist();
  // ShowGMlist keeps the row that was current before, and on a first showing there is none, so the
  // first row is chosen here.
  List("GMLIST")->setCurrentIndex(gmModel_->index(0));
  ShowDraftOrder();
  // 7.
  QComboBox* teamList = Combo("teamlist");
  teamList->clear();
  for (int t : teams_) teamList->addItem(TeamName(t));
  // The drafting team may come from the saved pick or from an earlier showing. If it is not among
  // the league's teams, the list is left with no choice.
  const auto at = std::find(teams_.begin(), teams_.end(), context_.draftingTeam);
  teamList->setCurrentIndex(at == teams_.end() ? -1 : static_cast<int>(at - teams_.begin()));
  filling_ = false;
  // Setting the index does not send activated, so the choice is applied by hand, including the
  // notice of a full roster. With the draft order in use the call returns at once.
  if (at != teams_.end()) TeamList_Click(teamList->currentIndex());
  filling_ = true;
  // 8.
  draft.AgentListGroup = std::clamp(draft.AgentListGroup, 1, kLoopDraftGroups);
  // A sort order outside 1 to 4 becomes 2: both 0 and 9 do. The group above is moved to the
  // nearest end of its range instead.
  if (draft.AgentListSort < 1 || draft.AgentListSort > 4) draft.AgentListSort = 2;
  // With filling_ set, neither of these two changes sorts the list; SortAgents runs once below,
  // with both values in place.
  Combo("DRAFTOPTIONLIST")->setCurrentIndex(draft.AgentListGroup - 1);
  Combo("SORTLIST")->setCurrentIndex(draft.AgentListSort - 1);
  // 9.
  draft.LoopDraftRounds = std::clamp(draft.LoopDraftRounds, 1L, kMostLoopDraftRounds);
  roundScroll_->setValue(static_cast<int>(draft.LoopDraftRounds));
  filling_ = false;
  SortAgents();
  Text("SEARCHTEXT")->clear();
  // Clearing a box that is already empty sends no textChanged, so the search is run directly.
  Search_Change({});
  Label("ROUNDLABEL")->setText(QString("Rounds:%1").arg(draft.LoopDraftRounds));
  Label("ACTIVELABEL")->setText(TeamName(context_.draftingTeam));
  teamList->setEnabled(!draft.UseDraftOrder);
}

void LoopDraftWindow::ShowPickLabel(bool withBlanks) {
  const LoopDraftState& draft = draft_;
  Label("PICKLABEL")->setText(withBlanks ? "Round:" + Blanked(draft.LoopDraftRound) + " Pick:" + Blanked(draft.LoopDraftPick)
                                         : QString("Round:%1   Pick:%2").arg(draft.LoopDraftRound).arg(draft.LoopDraftPick));
}

void LoopDraftWindow::ShowCurrentTeam() { Label("CURRENTTEAMLABEL")->setText(TeamName(context_.draftingTeam)); }

void LoopDraftWindow::SortAgents() {
  HourglassPointer busy;
  const LoopDraftState& draft = draft_;
  // Rows, texts, heading and count label come from one result, so they must be replaced together.
  // Otherwise a highlighted row would name the wrong agent.
  list_ = SortLoopDraftAgents(state_.agents, draft.AgentListGroup, draft.AgentListSort, state_.rules.UseSalaryCap);
  playerModel_->setStringList(FromFileTexts(list_.rowTexts));
  statLabel_->setText(FromFileText(list_.header));
  Label("AVAILABLELABEL")->setText(FromFileText(list_.available));
  // New strings reset the model and lose the highlight, so the first agent is highlighted. With no
  // agents there is no current row and HighlightedAgent gives 0.
  if (!list_.rows.empty()) playerList_->setCurrentIndex(playerModel_->index(0));
}

// The rounds are taken from the scroll bar first, so the log gets the number on the page. A
// failure is shown to the user and given back as false.
bool LoopDraftWindow::WriteLog() {
  draft_.LoopDraftRounds = roundScroll_->value();
  try {
    // The member function of the same name hides the free one; the namespace is needed to reach
    // the function that writes the file.
    tolvane::UpdateDraftLog(state_, draft_);
    return true;
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The draft's state could not be saved: ") + e.what(), kLoopDraftCaption,
                                MessageIcon::Exclamation);
    return false;
  }
}

void LoopDraftWindow::UpdateDraftLog() { WriteLog(); }

void LoopDraftWindow::ShowDraftOrder() {
  QStringList rows;
  // Lists one place per team, counted from 1. A place holding 0, or a number outside the team
  // table, shows only its number and no name.
  for (int i = 1; i <= static_cast<int>(teams_.size()); ++i) {
    const Long team = draft_.DraftPickOrder[i];
    const QString name = team >= 1 && team <= kMaxTeams ? FromFileText(state_.league.TeamCities[team]) : QString();
    rows << Blanked(i) + " " + name;
  }
  orderModel_->setStringList(rows);
}

void LoopDraftWindow::ShowGMlist() {
  QStringList rows;
  for (int t : teams_)
    rows << TeamName(t) + (draft_.LoopDraftManagers[t] == GeneralManager::Computer ? "-C" : "-H");
  // Remembered because the new strings reset the model. A double click that changes a manager
  // therefore leaves the highlight on the same team.
  const int row = List("GMLIST")->currentIndex().row();
  gmModel_->setStringList(rows);
  if (row >= 0 && row < rows.size()) List("GMLIST")->setCurrentIndex(gmModel_->index(row));
}

// The log is written before the window goes, and leaving goes on even when that fails. Replacing
// the pool drops the agents, so the next showing reads them again.
void LoopDraftWindow::exitdraftform() {
  WriteLog();
  state_.agents = FreeAgentPool{};
  hide();
}

void LoopDraftWindow::RefreshUseOrder() { draft_.UseDraftOrder = Check("Check1")->isChecked(); }

void LoopDraftWindow::UseOrder_Click() {
  RefreshUseOrder();
  LoopDraftState& draft = draft_;
  // The pick serves as an index into the order, hence the range test. With pick 3, the team at
  // DraftPickOrder[3] becomes the drafting team. An unchecked box keeps the team chosen before.
  if (draft.UseDraftOrder && draft.LoopDraftPick >= 1 && draft.LoopDraftPick <= kMaxTeams)
    context_.draftingTeam = draft.DraftPickOrder[static_cast<int>(draft.LoopDraftPick)];
  ShowCurrentTeam();
  // While the order decides the team, the user may not choose one.
  Combo("teamlist")->setEnabled(!draft.UseDraftOrder);
}

// The shared path of the Draft button, the double click and an accepted suggestion. The box and
// the scroll bar are read into draft_ first; the agent, if one was named, is already in context_.
void LoopDraftWindow::RunPick() {
  RefreshUseOrder();
  draft_.LoopDraftRounds = roundScroll_->value();
  const bool quick = Check("Check3")->isChecked();
  // Given as a function, so the highlight is read when it is asked for and not when the run
  // starts. It stays in context_, which belongs to this window.
  context_.highlightedAgent = [this] { return HighlightedAgent(); };
  // A long run of computer picks shows where it stands (unless "Quick Draft" is checked).
  // The labels are painted at once, without letting other events in while the run goes on.
  context_.pickMade = [this, quick] {
    // The box was read before the run, so the whole run keeps one setting.
    if (quick) return;
    ShowPickLabel(false);
    ShowCurrentTeam();
    Label("PICKLABEL")->repaint();
    Label("CURRENTTEAMLABEL")->repaint();
  };
  context_.roundEnded = [this] { repaint(); };
  {
    HourglassPointer busy;
    setEnabled(false);
    lastPick_ = RunLoopDraftPick(state_, draft_, *scratch_, pool_, context_);
    setEnabled(true);
  }
  Label("ACTIVELABEL")->setText(TeamName(context_.draftingTeam));
  // When no pick was made, the text of the last one stays.
  if (lastPick_.picks > 0) Label("CURRENTPICKLABEL")->setText(FromFileText(lastPick_.currentPick));
  if (draft_.UseDraftOrder && lastPick_.picks > 0) {
    ShowPickLabel(false);
    ShowCurrentTeam();
  }
  if (lastPick_.managersChanged) ShowGMlist();
  // Sorting moves the highlight to the first row, so it is done only when the result says the
  // shown list is out of date.
  if (lastPick_.listStale) SortAgents();
}

void LoopDraftWindow::DraftCommand_Click() { RunPick(); }

// Names the agent of the clicked row in context_ before the run. The agent number is taken first
// because RunPick may sort the list again and give the row to another agent.
void LoopDraftWindow::PlayerList_DblClick(int row) {
  if (row < 0 || row >= static_cast<int>(list_.rows.size())) return;
  context_.draftedAgent = list_.rows[static_cast<std::size_t>(row)];
  RunPick();
  context_.draftedAgent = 0;
}

void LoopDraftWindow::SuggestCommand_Click() {
  RefreshUseOrder();
  // A suggestion is made for one team, so team 0 ends here with a message.
  if (context_.draftingTeam == 0) {
    state_.messages->MessageBox("You must select a drafting team!", "No team selected!", MessageIcon::None);
    return;
  }
  int agent = 0;
  try {
    HourglassPointer busy;
    agent = pool_.SuggestAgent(state_, *scratch_, context_.draftingTeam);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The team could not be read: ") + e.what(), kLoopDraftCaption,
                                MessageIcon::Exclamation);
    return;
  }
  // A number outside 1 to AgentCount means that no agent was found. The test also protects the
  // read from Agents below.
  if (agent < 1 || agent > state_.agents.AgentCount) {
    state_.messages->MessageBox("There are no more available free agents!", "There are no more available free agents!",
                                MessageIcon::None);
    return;
  }
  // TeamName gives a QString, while the message service takes file text, so the name is converted
  // back.
  const std::string team = ToFileText(TeamName(context_.draftingTeam));
  if (!state_.messages->AskYesNo("Select " + LoopDraftPlayerText(state_.agents.Agents[agent]),
                                 "Computer choice for " + team, true))
    return;
  // Set only after the user agreed; a No returns above and drafts nobody.
  context_.draftedAgent = agent;
  RunPick();
}

void LoopDraftWindow::ViewAgent_Click() {
  const int agent = HighlightedAgent();
  if (agent == 0) {
    state_.messages->MessageBox("You must highlight a free agent to view!", "You must highlight a free agent to view!",
                                MessageIcon::None);
    return;
  }
  auto* card = qobject_cast<PlayerCardWindow*>(windows_.Load("PLAYERFORM"));
  if (card == nullptr) return;
  try {
    const Bytes agents = ReadWholeFile(state_.LeagueFile("AGENTS"));
    // The entry is read from the AGENTS file and not from the pool in memory: the agent's number
    // serves as the entry's number there. The card is filled before it is opened.
    card->SetFreeAgent(1, EntryAt(agents, agent));
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The free agents could not be read: ") + e.what(), kLoopDraftCaption,
                                MessageIcon::Exclamation);
    return;
  }
  windows_.Open("PLAYERFORM", Modality::Modal);
}

void LoopDraftWindow::DraftOrderList_DblClick(int row) {
  LoopDraftState& draft = draft_;
  // Entering teams by hand is possible only until the first pick; afterwards the order stays as it
  // is.
  if (draft.Started()) {
    state_.messages->MessageBox("The draft has already started!", "Invalid choice!", MessageIcon::None);
    return;
  }
  const int choice = Combo("DRAFTORDERCOMBO")->currentIndex();
  if (choice < 0 || choice >= static_cast<int>(teams_.size()) || row < 0 || row >= static_cast<int>(teams_.size()))
    return;
  const int team = teams_[static_cast<std::size_t>(choice)];
  // The team first leaves its old place, so it never stands twice. If team 5 is at place 2 and is
  // entered at place 4, place 2 becomes 0 and the team that held place 4 drops out of the order.
  for (int i = 1; i <= static_cast<int>(teams_.size()); ++i)
    if (draft.DraftPickOrder[i] == team) draft.DraftPickOrder[i] = 0;
  draft.DraftPickOrder[row + 1] = team;
  ShowDraftOrder();
}

void LoopDraftWindow::GMList_DblClick(int row) {
  if (row < 0 || row >= static_cast<int>(teams_.size())) return;
  // The row is first turned into a team number, because the managers are stored by team and not by
  // list row. The reference lets the next line switch the stored value itself.
  GeneralManager& kind = draft_.LoopDraftManagers[teams_[static_cast<std::size_t>(row)]];
  kind = kind == GeneralManager::Computer ? GeneralManager::Human : GeneralManager::Computer;
  ShowGMlist();
}

void LoopDraftWindow::AllHuman_Click() {
  RefreshUseOrder();
  draft_.LoopDraftManagers.fill(GeneralManager::Human);
  ShowGMlist();
}

void LoopDraftWindow::AllComputer_Click() {
  RefreshUseOrder();
  // Team numbers start at 1. Slots of teams outside the league are set too, but ShowGMlist shows
  // only the teams in teams_.
  for (int t = 1; t <= kMaxTeams; ++t) draft_.LoopDraftManagers[t] = GeneralManager::Computer;
  ShowGMlist();
}

void LoopDraftWindow::RandomCommand_Click() {
  RefreshUseOrder();
  LoopDraftState& draft = draft_;
  if (draft.Started()) {
    state_.messages->MessageBox("This draft has already started!", "Invalid Choice!", MessageIcon::None);
    return;
  }
  if (!state_.messages->AskYesNo("Randomize draft?", "Randomize Draft?", true)) return;
  // Clears the places beyond the number of teams as well, which the drawing below does not fill.
  draft.DraftPickOrder.fill(0);
  Arr<bool, 0, kMaxTeams> used{};
  const long count = static_cast<long>(teams_.size());
  for (int i = 1; i <= count; ++i) {
    int team = 0;
    // Draws again until a team turns up that has no place yet. With four teams, the draws 2, 2, 4
    // put teams_[1] at place 1, reject the repeat, and put teams_[3] at place 2. The loop can end
    // because fewer teams than places are used up at that point. The draw must lie between 1 and
    // count.
    do {
      team = teams_[static_cast<std::size_t>(state_.leagueRng.RandomNumber(count) - 1)];
    } while (used[team]);
    used[team] = true;
    draft.DraftPickOrder[i] = team;
  }
  ShowDraftOrder();
}

void LoopDraftWindow::ResetOrder_Click() {
  if (!state_.messages->AskYesNo("Erase the current draft order?", "Erase draft order?", false)) return;
  draft_.DraftPickOrder.fill(0);
  // The places stay listed without their teams, to be entered again.
  ShowDraftOrder();
}

void LoopDraftWindow::ResetCommand_Click() {
  if (!state_.messages->AskYesNo("Reset draft?", "Reset Draft?", false)) return;
  LoopDraftState& draft = draft_;
  // The restart is prepared on a copy, so a failure leaves the draft in memory as it was.
  LoopDraftState restarted = draft;
  restarted.LoopDraftRound = 1;
  restarted.LoopDraftPick = 1;
  restarted.LoopDraftRounds = roundScroll_->value();
  try {
    // The list of picks goes together with the draft's state at round 1, pick 1: a restart
    // cut short leaves both as they were.
    FileTransaction unit;
    RemoveFileWithTransaction(state_.LeagueFile(kDraftPicksFile));
    tolvane::UpdateDraftLog(state_, restarted);
    unit.Commit();
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The draft could not be restarted: ") + e.what(), kLoopDraftCaption,
                                MessageIcon::Exclamation);
    return;
  }
  // Changed only after the commit, so that memory and files move to round 1, pick 1 together.
  draft.LoopDraftRound = 1;
  draft.LoopDraftPick = 1;
  ShowPickLabel(true);
  Label("ROUNDLABEL")->setText(QString("Rounds:%1").arg(draft.LoopDraftRounds));
  ShowDraftOrder();
}

void LoopDraftWindow::TeamList_Click(int row) {
  // With the draft order in use the order names the team, so a choice here is ignored.
  if (draft_.UseDraftOrder || row < 0 || row >= static_cast<int>(teams_.size())) return;
  context_.draftingTeam = teams_[static_cast<std::size_t>(row)];
  Label("ACTIVELABEL")->setText(TeamName(context_.draftingTeam));
  try {
    // Only a notice: a team with a full roster stays the drafting team.
    if (OwnPlayerCount(state_, *scratch_, context_.draftingTeam) >= kMaxRosterPlayers)
      state_.messages->MessageBox("This team is full!", "75 players!", MessageIcon::None);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The team could not be read: ") + e.what(), kLoopDraftCaption,
                                MessageIcon::Exclamation);
  }
}

void LoopDraftWindow::Search_Change(const QString& text) {
  const int row = FindLoopDraftAgentRow(list_, state_.agents, ToFileText(text));
  // A negative row means that no agent matches, and the highlight stays where it is.
  if (row >= 0) playerList_->setCurrentIndex(playerModel_->index(row));
}

void LoopDraftWindow::ViewDraft_Click() {
  WriteLog();
  std::vector<std::string> lines;
  try {
    // The picks come from the file, not from memory. "Show All Teams" is passed on with the
    // drafting team, to which the report is otherwise limited.
    lines = LoopDraftPicksReport(ReadLoopDraftPicks(state_), Check("Check5")->isChecked(), context_.draftingTeam,
                                 static_cast<int>(teams_.size()));
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The picks could not be read: ") + e.what(), kLoopDraftCaption,
                                MessageIcon::Exclamation);
    return;
  }
  ShowReportLines(windows_, state_, lines, "DRAFTREPORT", kLoopDraftCaption);
}

void LoopDraftWindow::ViewAgents_Click() {
  WriteLog();
  std::vector<std::string> lines;
  {
    HourglassPointer busy;
    const LoopDraftState& draft = draft_;
    const int top = LoopDraftTopCount(ToFileText(Text("PLAYERMAXTEXT")->text()));
    const bool all = Check("SHOWALLCHECK")->isChecked();
    // Checked, the loop runs from group 1 through the last report group; unchecked, it runs once:
    // with group 3 shown, g goes from 3 to 3. These lists are sorted apart, so list_ and the page
    // do not change here.
    for (int g = all ? 1 : draft.AgentListGroup; g <= (all ? kLoopDraftReportGroups : draft.AgentListGroup); ++g) {
      const std::vector<std::string> block = LoopDraftAgentReportBlock(
          SortLoopDraftAgents(state_.agents, g, draft.AgentListSort, state_.rules.UseSalaryCap), g, top);
      lines.insert(lines.end(), block.begin(), block.end());
    }
  }
  // SortAgents below moves the highlight to the first row, so the row is kept and set again if the
  // list still has it.
  const int row = playerList_->currentIndex().row();
  ShowReportLines(windows_, state_, lines, "FREEAGENTLIST", kLoopDraftCaption);
  SortAgents();
  if (row >= 0 && row < playerModel_->rowCount()) playerList_->setCurrentIndex(playerModel_->index(row));
}

}  // namespace tolvane::ui
