/*
 * Lets the user set, for the teams of the league, whether a human or the computer makes the picks.
 * The current row of the list sets selectedTeam_, and the two option buttons show and change that
 * team's entry in the shared session's draft log. Changes stay in memory until Ok or Esc writes
 * the record. The close box skips the write, but the session keeps what was changed.
 */
#include "ui/career/general_managers_window.hpp"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/career/draft_order.hpp"
#include "core/data/text.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/league/controls.hpp"

namespace tolvane::ui {

namespace {
constexpr const char* kManagersCaption = "General Managers";
}  // namespace

GeneralManagersWindow::GeneralManagersWindow(ProgramState& state, std::shared_ptr<DraftSession> session,
                                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      session_(std::move(session)) {
  PrepareLeagueDialog(*this, "FBDRAFTGENERALMANAGERS", kManagersCaption);
  setFont(ArialFont(8.25));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  QMenu* tools = bar->addMenu("Tools");
  tools->setObjectName("ToolsMenu");
  QAction* human = tools->addAction("All Human General Managers");
  human->setObjectName("AllHuman");
  QAction* computer = tools->addAction("All Computer General Managers");
  computer->setObjectName("AllComputer");
  layout->setMenuBar(bar);

  managersFrame_ = new QGroupBox("General Managers", this);
  managersFrame_->setObjectName("ManagersFrame");
  auto* frameLayout = new QVBoxLayout(managersFrame_);
  model_ = new QStringListModel(this);
  teamList_ = LeagueListView(managersFrame_, "TeamList", "Teams", model_);
  // Three columns of names, read down each column.
  teamList_->setFlow(QListView::TopToBottom);
  teamList_->setWrapping(true);
  teamList_->setResizeMode(QListView::Adjust);
  // Fifty-four M's are measured and halved, so the list is at least 27 M's wide, 9 for each of
  // three columns.
  teamList_->setMinimumSize(teamList_->fontMetrics().horizontalAdvance(QString(3 * 18, 'M')) / 2, 220);
  frameLayout->addWidget(teamList_, 1);
  teamLabel_ = LeagueLabel(managersFrame_, "TeamLabel", "");
  teamLabel_->setAccessibleName("Selected team");
  // A label does not paint its Window colour by itself; without this the red would not show.
  teamLabel_->setAutoFillBackground(true);
  QPalette red = teamLabel_->palette();
  red.setColor(QPalette::Window, Qt::red);
  red.setColor(QPalette::WindowText, Qt::white);
  teamLabel_->setPalette(red);
  teamLabel_->setFont(ArialFont(9.75, true));
  teamLabel_->setAlignment(Qt::AlignCenter);
  teamLabel_->setMinimumHeight(teamLabel_->fontMetrics().height() + 6);
  frameLayout->addWidget(teamLabel_);
  auto* kindFrame = new QGroupBox("General Manager", managersFrame_);
  kindFrame->setObjectName("KindFrame");
  auto* kindLayout = new QHBoxLayout(kindFrame);
  auto* kinds = new QButtonGroup(this);
  // The ids are 1 for Human and 2 for Computer, one more than the kind stored in the log.
  int id = 1;
  for (const char* caption : {"Human", "Computer"}) {
    auto* o = new QRadioButton(caption, kindFrame);
    o->setObjectName(QString("GMOption%1").arg(id));
    o->setAccessibleName(caption);
    kinds->addButton(o, id++);
    kindLayout->addWidget(o);
  }
  frameLayout->addWidget(kindFrame);
  layout->addWidget(managersFrame_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  QPushButton* ok = LeagueButton(this, "Command1", "&Ok");
  bottom->addWidget(ok);
  layout->addLayout(bottom);

  // The current row also changes by keyboard, which a click signal would miss. The connection
  // belongs to this selection model: giving the view another model later would replace it and lose
  // the connection.
  connect(teamList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) { TeamList_Click(i.row()); });
  connect(kinds, &QButtonGroup::idClicked, this, &GeneralManagersWindow::GMOption_Click);
  // These are stored kinds, not button ids: 0 is human, 1 is computer.
  connect(human, &QAction::triggered, this, [this] { AllManagers_Click(0); });
  connect(computer, &QAction::triggered, this, [this] { AllManagers_Click(1); });
  connect(ok, &QPushButton::clicked, this, &GeneralManagersWindow::Ok_Click);
}

QRadioButton* GeneralManagersWindow::Option(int option) const {
  return findChild<QRadioButton*>(QString("GMOption%1").arg(option));
}
QAction* GeneralManagersWindow::Action(const QString& control) const { return findChild<QAction*>(control); }

void GeneralManagersWindow::PrepareFromMainMenu() { LoadDraftLog(state_, session_->draft); }

void GeneralManagersWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Restoring a minimized window sends a spontaneous show, which must not reload the record over
  // unsaved changes.
  if (!e->spontaneous()) Form_Activate();
}

void GeneralManagersWindow::Form_Activate() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  try {
    LoadDraftLogRecord(state_, session_->draft);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(e.what(), kManagersCaption, MessageIcon::Critical);
  }
  teams_ = DraftTeamList(state_.league);
  QStringList names;
  for (int n : teams_) names << FromFileText(TrimRight(state_.league.TeamCities[n]));
  // New strings reset the model and drop the current row, so the first team is made current again
  // below.
  model_->setStringList(names);
  // Columns as wide as the longest name, so that none is cut.
  int widest = 0;
  for (const QString& name : names) widest = std::max(widest, teamList_->fontMetrics().horizontalAdvance(name));
  teamList_->setGridSize(QSize(widest + 24, teamList_->fontMetrics().height() + 4));
  selectedTeam_ = 0;
  if (!teams_.empty()) teamList_->setCurrentIndex(model_->index(0));
  // Called directly so that the first team's details are shown in any case. Without teams the
  // range test returns and selectedTeam_ stays 0.
  TeamList_Click(0);
}

void GeneralManagersWindow::DisplayTeam() {
  if (selectedTeam_ == 0) return;
  // Kind 0 checks GMOption1 and kind 1 checks GMOption2, the only two buttons there are. Checking
  // by code does not send idClicked, so GMOption_Click is not run in turn.
  Option(session_->draft.log.GeneralManagers[selectedTeam_] + 1)->setChecked(true);
  const QString name = FromFileText(TrimRight(state_.league.TeamCities[selectedTeam_]));
  managersFrame_->setTitle(name + " General Manager");
  teamLabel_->setText(name);
}

void GeneralManagersWindow::TeamList_Click(int index) {
  if (index < 0 || index >= static_cast<int>(teams_.size())) return;
  selectedTeam_ = teams_[static_cast<std::size_t>(index)];
  DisplayTeam();
}

void GeneralManagersWindow::GMOption_Click(int option) {
  // Option 2 is stored as 1. Without a selected team nothing is stored.
  if (selectedTeam_ > 0) session_->draft.log.GeneralManagers[selectedTeam_] = static_cast<Byte>(option - 1);
  DisplayTeam();
}

void GeneralManagersWindow::AllManagers_Click(Byte kind) {
  // Changes the entries of the league's teams and leaves the other slots alone.
  for (int n : teams_) session_->draft.log.GeneralManagers[n] = kind;
  DisplayTeam();
}

void GeneralManagersWindow::Ok_Click() {
  if (MayWriteDraftLog(*session_, *state_.messages)) {
    try {
      SaveDraftLogRecord(state_, session_->draft);
    } catch (const std::exception& e) {
      state_.messages->MessageBox(std::string("The general managers could not be written: ") + e.what(),
                                  kManagersCaption, MessageIcon::Critical);
    }
  }
  // Reached also after a No or a failed write; the settings then remain in the session only.
  QDialog::accept();
}

void GeneralManagersWindow::reject() {
  // QDialog's closeEvent calls reject as well; closing_ marks that case, so that only Esc saves.
  if (closing_) {
    QDialog::reject();
    return;
  }
  Ok_Click();
}

void GeneralManagersWindow::closeEvent(QCloseEvent* e) {
  closing_ = true;
  QDialog::closeEvent(e);
  // Reset for the next showing, where Esc must save again.
  closing_ = false;
}

}  // namespace tolvane::ui
