/*
 * Shows the draft order as a grid of picks by rounds and lets the user set it by hand, draw it at
 * random, clear it or cancel a pick. Edits go into the shared session's draft log; the model keeps
 * no cells of its own but reads that log, so a changed cell or round count is followed by
 * DisplayGrid. Showing the window runs Form_Activate, which rereads the record and fills the
 * lists. A new round count, a cancelled pick and a cleared order are written at once; other
 * changes stay in memory until a later write, such as that of Ok or Esc.
 */
#include "ui/career/draft_order_window.hpp"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "core/career/draft_order.hpp"
#include "core/data/text.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"
#include "ui/league/controls.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kOrderCaption = "Draft Order";
// In twips; the window also opens five such columns wide.
constexpr int kRoundColumnTwips = 2500;

}  // namespace

// ---- the order's model ---------------------------------------------------------------------

void DraftOrderModel::Reset(int teamCount) {
  // The row count may change only between these two calls. The reset also makes the view ask for
  // the column count again, which follows the log's Rounds.
  beginResetModel();
  teamCount_ = teamCount;
  endResetModel();
}

int DraftOrderModel::rowCount(const QModelIndex& parent) const {
  // A cell has no children, so a valid parent gives 0. The cap keeps a league with more teams than
  // the log has picks from reading past the end of a round.
  return parent.isValid() ? 0 : std::min(teamCount_, kDraftPicks);
}

int DraftOrderModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::min<int>(session_.draft.log.Rounds, kDraftRounds);
}

QVariant DraftOrderModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
  // The log counts rounds and picks from 1, the model from 0: column 0, row 2 is round 1, pick 3.
  return FromFileText(OrderCellText(session_.draft, tables_, index.column() + 1, index.row() + 1));
}

QVariant DraftOrderModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  return QString(orientation == Qt::Horizontal ? "Round %1" : "Pick %1").arg(section + 1);
}

// ---- the window ----------------------------------------------------------------------------

DraftOrderWindow::DraftOrderWindow(ProgramState& state, std::shared_ptr<DraftSession> session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      state_(state),
      session_(std::move(session)) {
  PrepareLeagueDialog(*this, "FBDRAFTORDER", kOrderCaption);
  setFont(ArialFont(8.25));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  QMenu* tools = bar->addMenu("Tools");
  tools->setObjectName("ToolsMenu");
  QAction* clear = tools->addAction("Clear Draft Order");
  clear->setObjectName("ClearDraftOrder");
  QAction* random = tools->addAction("Set Random Draft Order");
  random->setObjectName("SetRandomDraftOrder");
  layout->setMenuBar(bar);

  auto* top = new QHBoxLayout;
  top->addWidget(LeagueLabel(this, "Label1", "Teams"));
  auto* teamList = new QComboBox(this);
  teamList->setObjectName("TeamList");
  teamList->setAccessibleName("Teams");
  teamList->setPlaceholderText("Team List");
  top->addWidget(teamList, 1);
  top->addWidget(LeagueLabel(this, "Label2", "Rounds"));
  auto* rounds = new QComboBox(this);
  rounds->setObjectName("RoundsList");
  rounds->setAccessibleName("Rounds");
  top->addWidget(rounds);
  auto* styleFrame = new QGroupBox("Draft Style", this);
  styleFrame->setObjectName("StyleFrame");
  auto* styleLayout = new QHBoxLayout(styleFrame);
  auto* styles = new QButtonGroup(this);
  // The button ids are the values kept in OrderStyle: 1 for Loop, 2 for Standard.
  int id = 1;
  for (const char* caption : {"Loop", "Standard"}) {
    auto* o = new QRadioButton(caption, styleFrame);
    o->setObjectName(QString("DraftStyle%1").arg(id));
    o->setAccessibleName(caption);
    styles->addButton(o, id++);
    styleLayout->addWidget(o);
  }
  top->addWidget(styleFrame);
  layout->addLayout(top);

  model_ = new DraftOrderModel(*session_, state_.league, this);
  grid_ = new QTableView(this);
  grid_->setObjectName("Grid");
  grid_->setAccessibleName("Draft order");
  grid_->setModel(model_);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->horizontalHeader()->setDefaultSectionSize(TwipsToPixels(kRoundColumnTwips));
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
  grid_->setWordWrap(false);
  layout->addWidget(grid_, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(LeagueLabel(this, "Label3", "* Pick already made."));
  bottom->addStretch(1);
  QPushButton* ok = LeagueButton(this, "Command1", "&Ok");
  bottom->addWidget(ok);
  layout->addLayout(bottom);
  resize(TwipsToPixels(kRoundColumnTwips) * 5, 560);

  // The activated signal comes only from the user, so filling the team list selects no team. The
  // rounds list uses currentIndexChanged, which code sets off too, and therefore needs the
  // filling_ test.
  connect(teamList, &QComboBox::activated, this, &DraftOrderWindow::TeamList_Click);
  connect(rounds, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_) RoundsList_Click(index);
  });
  connect(styles, &QButtonGroup::idClicked, this, &DraftOrderWindow::DraftStyle_Click);
  connect(grid_, &QTableView::clicked, this,
          [this](const QModelIndex& i) { Grid_Click(i.column() + 1, i.row() + 1); });
  connect(clear, &QAction::triggered, this, &DraftOrderWindow::ClearDraftOrder_Click);
  connect(random, &QAction::triggered, this, &DraftOrderWindow::SetRandomDraftOrder_Click);
  connect(ok, &QPushButton::clicked, this, &DraftOrderWindow::Ok_Click);
}

QComboBox* DraftOrderWindow::List(const QString& control) const { return findChild<QComboBox*>(control); }
QRadioButton* DraftOrderWindow::Style(int style) const {
  return findChild<QRadioButton*>(QString("DraftStyle%1").arg(style));
}
QAction* DraftOrderWindow::Action(const QString& control) const { return findChild<QAction*>(control); }

void DraftOrderWindow::PrepareFromMainMenu() { LoadDraftLog(state_, session_->draft); }

void DraftOrderWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, for instance on restoring a minimized window.
  // Reloading then would throw away edits not yet written.
  if (!e->spontaneous()) Form_Activate();
}

void DraftOrderWindow::Form_Activate() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  // 1.
  try {
    LoadDraftLogRecord(state_, session_->draft);
  } catch (const std::exception& e) {
    // A failed read is reported, and the window still opens on what the session holds.
    state_.messages->MessageBox(e.what(), kOrderCaption, MessageIcon::Critical);
  }
  DraftLogRecord& log = session_->draft.log;
  // 2.
  teams_ = DraftTeamList(state_.league);
  // 0 means no team is chosen yet; Grid_Click then asks for one before it enters anything.
  selectedTeam_ = 0;
  // Adding the first item to an empty combo box selects it. Without this flag RoundsList_Click
  // would run, set Rounds to 1 and write the record while the window is only being filled.
  filling_ = true;
  QComboBox* teamList = List("TeamList");
  teamList->clear();
  for (int n : teams_) teamList->addItem(FromFileText(TrimRight(state_.league.TeamCities[n])));
  teamList->setCurrentIndex(-1);
  // 3.
  QComboBox* rounds = List("RoundsList");
  rounds->clear();
  for (int r = 1; r <= kDraftRounds; ++r) rounds->addItem(QString::number(r));
  // Seven rounds select row 6; a log without rounds leaves the list with no choice.
  rounds->setCurrentIndex(log.Rounds >= 1 ? log.Rounds - 1 : -1);
  filling_ = false;
  // 4.
  for (int s : {1, 2}) Style(s)->setChecked(log.OrderStyle == s);
  // 5.
  DisplayGrid();
}

void DraftOrderWindow::DisplayGrid() { model_->Reset(TeamCount()); }

// Gives false both when the user keeps the loop draft's log and when the write fails; only the
// failure brings a message here.
bool DraftOrderWindow::WriteRecord() {
  if (!MayWriteDraftLog(*session_, *state_.messages)) return false;
  try {
    SaveDraftLogRecord(state_, session_->draft);
    return true;
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The draft order could not be written: ") + e.what(), kOrderCaption,
                                MessageIcon::Critical);
    return false;
  }
}

void DraftOrderWindow::TeamList_Click(int index) {
  if (index < 0 || index >= TeamCount()) return;
  // The list was filled from teams_ in the same order, so a row leads to the league's team number,
  // which need not be row + 1.
  selectedTeam_ = teams_[static_cast<std::size_t>(index)];
}

void DraftOrderWindow::RoundsList_Click(int index) {
  if (index < 0) return;
  // Rounds must be set before DisplayGrid, because columnCount reads it from the log. Row 4 means
  // 5 rounds.
  session_->draft.log.Rounds = static_cast<Byte>(index + 1);
  DisplayGrid();
  WriteRecord();
}

void DraftOrderWindow::DraftStyle_Click(int style) { session_->draft.log.OrderStyle = static_cast<Byte>(style); }

// A cell with a pick already made can only be cancelled; another cell takes the selected team.
// Both arguments count from 1, and the range test protects the log's arrays.
void DraftOrderWindow::Grid_Click(int round, int pick) {
  if (round < 1 || pick < 1 || round > kDraftRounds || pick > kDraftPicks) return;
  DraftState& d = session_->draft;
  Messages& m = *state_.messages;
  if (d.log.PicksMade(round, pick) == 1) {
    // The text is fetched before CancelPick because the rollback and the closing message still
    // need it.
    const std::string text = Trim(StoredPickText(d, round, pick));
    if (!m.AskYesNo("Cancel This Selection?", text + " was selected here!", false)) return;
    // Asked before anything changes, so a No leaves the pick as it was.
    if (!MayWriteDraftLog(*session_, m)) return;
    CancelPick(d, round, pick);
    try {
      SaveDraftLog(state_, d);
    } catch (const std::exception& e) {
      // The write failed, so the mark and the text are put back to keep the log in memory in step
      // with the file.
      d.log.PicksMade(round, pick) = 1;
      SetPickText(d, round, pick, text);
      m.MessageBox(std::string("The draft log could not be written: ") + e.what(), kOrderCaption,
                   MessageIcon::Critical);
      return;
    }
    DisplayGrid();
    const std::string released = text + " now needs to be released from his roster.";
    m.MessageBox(released, released, MessageIcon::None);
    return;
  }
  if (selectedTeam_ == 0) {
    m.MessageBox("You must select a team to enter.", "You must select a team to enter.", MessageIcon::None);
    return;
  }
  d.log.DraftOrder(round, pick) = static_cast<Byte>(selectedTeam_);
  // Only a first-round cell offers this. The clicked cell is already set, so a No still keeps that
  // one entry.
  if (round == 1 && m.AskYesNo("Fill this selection for every round?", "Fill this selection for every round?", false))
    FillEveryRound(d.log, TeamCount(), pick, selectedTeam_);
  DisplayGrid();
}

void DraftOrderWindow::ClearDraftOrder_Click() {
  Messages& m = *state_.messages;
  if (!m.AskYesNo("Clear all draft positions?", "Clear all draft positions?", false)) return;
  // Both questions come before the clearing, so either No leaves the order untouched.
  if (!MayWriteDraftLog(*session_, m)) return;
  ClearDraftOrder(session_->draft);
  try {
    SaveDraftLog(state_, session_->draft);
    // The log is read back after the write, so the grid shows what the file now holds.
    LoadDraftLog(state_, session_->draft);
  } catch (const std::exception& e) {
    m.MessageBox(std::string("The draft log could not be written: ") + e.what(), kOrderCaption, MessageIcon::Critical);
  }
  DisplayGrid();
  selectedTeam_ = 0;
}

void DraftOrderWindow::SetRandomDraftOrder_Click() {
  Messages& m = *state_.messages;
  DraftLogRecord& log = session_->draft.log;
  if (DraftHasBegun(log, TeamCount())) {
    m.MessageBox("The draft has already begun!", "The draft has already begun!", MessageIcon::None);
    return;
  }
  // Without rounds the order drawn would show nowhere: the user is told what is missing.
  if (log.Rounds < 1) {
    m.MessageBox("Choose the number of Rounds first: a random draft order is drawn for the rounds shown.",
                 kOrderCaption, MessageIcon::Information);
    return;
  }
  if (!m.AskYesNo("Create random draft order?", "Create random draft order?", false)) return;
  // Drawn from the league's own random generator into the log in memory; nothing is written here.
  RandomDraftOrder(log, teams_, state_.leagueRng);
  DisplayGrid();
  selectedTeam_ = 0;
}

void DraftOrderWindow::Ok_Click() {
  // The result is not needed: the dialog closes whether or not the record was written.
  WriteRecord();
  QDialog::accept();
}

// Esc and the close box both arrive here, since QDialog's closeEvent calls reject. The closing_
// flag tells them apart: only Esc goes on to Ok_Click.
void DraftOrderWindow::reject() {
  if (closing_) {
    QDialog::reject();
    return;
  }
  Ok_Click();
}

void DraftOrderWindow::closeEvent(QCloseEvent* e) {
  closing_ = true;
  QDialog::closeEvent(e);
  // Cleared again so that Esc saves the next time the same window is shown.
  closing_ = false;
}

}  // namespace tolvane::ui
