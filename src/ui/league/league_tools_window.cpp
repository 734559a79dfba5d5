#include "ui/league/league_tools_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/tool_progress_bar.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kToolsCaption = "Tolvane Football League Tools";

struct CheckControl {
  const char* name;
  const char* caption;
};
constexpr CheckControl kStatisticsChecks[] = {
    {"RESETCheck", "Reset Statistics - set all league statistics to zero."},
    {"RECORDSCheck", "Reset Records - set all league records to zero."},
};
constexpr CheckControl kRosterChecks[] = {
    {"USAGECheck", "Real Usage - set all players to real life usage"},
    {"ACTIVECheck", "All Active - set all players to active status"},
    {"AUTOFILLCheck", "Autofill Lineups - generate default lineups for all teams."},
    {"DepthChartsCheck", "Default Depth Charts - set depth charts for all teams"},
    {"DEFAULTCOACHCheck", "Default Coaches - generate default coaches for all teams"},
    {"SALARYCheck", "Calculate Salaries - calculate salaries for all players."},
};
constexpr CheckControl kDraftChecks[] = {
    {"RELEASEPLAYERSCheck", "Release Players - release all players to the free agent pool."},
    {"EraseTeamsCheck", "Erase Teams - erase all teams"},
};

}  // namespace

LeagueToolsWindow::LeagueToolsWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  PrepareLeagueDialog(*this, "FBLEAGUETOOLS", kToolsCaption);
  worker_ = new WindowWorker(this);
  setFont(ArialFont(8.25));
  auto* layout = new QVBoxLayout(this);

  auto frame = [this, layout](const char* name, const char* title, const auto& checks, const char* buttonName,
                              const char* caption) {
    auto* box = new QGroupBox(title, this);
    box->setObjectName(name);
    auto* inner = new QVBoxLayout(box);
    for (const CheckControl& c : checks) inner->addWidget(LeagueCheck(box, c.name, c.caption));
    layout->addWidget(box);
    return std::pair{inner, LeagueButton(box, buttonName, caption)};
  };

  auto [statistics, resetStatistics] = frame("Frame1", "League Statistic Tools", kStatisticsChecks, "Command2",
                                             "Reset League &Statistics");
  auto* weeks = new QHBoxLayout;
  weeks->addWidget(LeagueLabel(this, "Label1", "Weeks Off - rest all players for"));
  weeksOff_ = LeagueText(this, "WEEKSOFFText", "Weeks off", 0);
  weeksOff_->setMaximumWidth(50);
  weeks->addWidget(weeksOff_);
  weeks->addWidget(LeagueLabel(this, "Label2", "weeks."));
  weeks->addStretch(1);
  statistics->addLayout(weeks);
  statistics->addWidget(resetStatistics, 0, Qt::AlignRight);

  auto [rosters, resetRosters] = frame("Frame2", "League Roster Tools", kRosterChecks, "Command3",
                                       "Reset League &Rosters");
  rosters->addWidget(resetRosters, 0, Qt::AlignRight);
  auto [draft, draftTasks] = frame("Frame3", "League Draft Tools", kDraftChecks, "Command4", "Perform &Draft Tasks");
  draft->addWidget(draftTasks, 0, Qt::AlignRight);

  progress_ = new QProgressBar(this);
  progress_->setObjectName("ToolProgress");
  progress_->setAccessibleName("Progress of the league tool");
  progress_->setVisible(false);
  layout->addWidget(progress_);
  auto* cancel = LeagueButton(this, "Command1", "&Cancel");
  layout->addWidget(cancel, 0, Qt::AlignHCenter);

  connect(resetStatistics, &QPushButton::clicked, this, &LeagueToolsWindow::Command2_Click);
  connect(resetRosters, &QPushButton::clicked, this, &LeagueToolsWindow::Command3_Click);
  connect(draftTasks, &QPushButton::clicked, this, &LeagueToolsWindow::Command4_Click);
  connect(cancel, &QPushButton::clicked, this, &LeagueToolsWindow::Command1_Click);
}

QCheckBox* LeagueToolsWindow::Check(const QString& control) const { return findChild<QCheckBox*>(control); }
QPushButton* LeagueToolsWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }

void LeagueToolsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

void LeagueToolsWindow::Form_Activate() {
  for (QCheckBox* c : findChildren<QCheckBox*>()) c->setChecked(false);
  weeksOff_->setText("0");
  progress_->setVisible(false);
}

StatisticsTasks LeagueToolsWindow::CheckedStatisticsTasks() const {
  StatisticsTasks t;
  t.resetStats = Check("RESETCheck")->isChecked();
  t.resetRecords = Check("RECORDSCheck")->isChecked();
  t.weeksOff = ToFileText(weeksOff_->text());
  return t;
}

RosterTasks LeagueToolsWindow::CheckedRosterTasks() const {
  RosterTasks t;
  t.salaries = Check("SALARYCheck")->isChecked();
  t.active = Check("ACTIVECheck")->isChecked();
  t.usage = Check("USAGECheck")->isChecked();
  t.autofill = Check("AUTOFILLCheck")->isChecked();
  t.coaches = Check("DEFAULTCOACHCheck")->isChecked();
  t.depthCharts = Check("DepthChartsCheck")->isChecked();
  return t;
}

DraftTasks LeagueToolsWindow::CheckedDraftTasks() const {
  DraftTasks t;
  t.releasePlayers = Check("RELEASEPLAYERSCheck")->isChecked();
  t.eraseTeams = Check("EraseTeamsCheck")->isChecked();
  return t;
}

void LeagueToolsWindow::RunTasks(const std::string& question, std::function<ToolReport(ToolProgress&)> run) {
  if (Busy() || !state_.messages->AskYesNo(question, question, false)) return;
  RunTool<ToolReport>(*this, *worker_, progress_, std::move(run),
                      [this](ToolReport report, const QString& failure, int steps) {
                        if (!failure.isEmpty()) report.failures.push_back(ToFileText(failure));
                        progressSteps_ = steps;
                        progress_->setVisible(false);
                        state_.switches.RefreshNews = true;
                        if (!report.ok()) {
                          std::string text = "Not everything could be done:";
                          for (const std::string& f : report.failures) text += "\n" + f;
                          state_.messages->MessageBox(text, kToolsCaption, MessageIcon::Exclamation);
                        }
                        accept();
                      });
}

void LeagueToolsWindow::Command2_Click() {
  const StatisticsTasks tasks = CheckedStatisticsTasks();
  RunTasks(StatisticsTasksQuestion(state_),
           [&state = state_, tasks](ToolProgress& progress) { return RunStatisticsTasks(state, state, tasks, progress); });
}

void LeagueToolsWindow::Command3_Click() {
  const RosterTasks tasks = CheckedRosterTasks();
  RunTasks(RosterTasksQuestion(state_),
           [&state = state_, tasks](ToolProgress& progress) { return RunRosterTasks(state, state, tasks, progress); });
}

void LeagueToolsWindow::Command4_Click() {
  const DraftTasks tasks = CheckedDraftTasks();
  RunTasks(DraftTasksQuestion(state_),
           [&state = state_, tasks](ToolProgress& progress) { return RunDraftTasks(state, state, tasks, progress); });
}

void LeagueToolsWindow::Command1_Click() { reject(); }

void LeagueToolsWindow::reject() {
  if (Busy()) return;  // the window closes when its tasks are done
  state_.switches.RefreshNews = true;
  QDialog::reject();
}

}  // namespace tolvane::ui
