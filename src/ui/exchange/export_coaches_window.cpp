#include "ui/exchange/export_coaches_window.hpp"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/data/text.hpp"
#include "core/league/coach_exchange.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/exchange/exchange_controls.hpp"
#include "ui/league/league_paths.hpp"

namespace tolvane::ui {

ExportCoachesWindow::ExportCoachesWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  PrepareLeagueDialog(*this, "EXPORTCOACHESFORM", "Export Coaches");
  setFont(ArialFont(8.25));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(LeagueLabel(this, "Label1", "Choose  Coaches To Export:"));
  list_ = ExchangeList(this, "List1", "Choose Coaches To Export");
  list_->setMinimumSize(220, 260);
  left->addWidget(list_, 1);
  auto* marks = new QHBoxLayout;
  QPushButton* all = LeagueButton(this, "Command3", "Export &All");
  QPushButton* none = LeagueButton(this, "Command4", "Export &None");
  marks->addWidget(all);
  marks->addWidget(none);
  left->addLayout(marks);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  browser_ = FramedBrowser(this, right, "Export Location");
  QLabel* note =
      LeagueLabel(this, "Label2", "Note: A file with the 'COA' extension will be saved in the 'Export Location' folder.");
  note->setWordWrap(true);
  right->addWidget(note);
  auto* buttons = new QHBoxLayout;
  QPushButton* begin = LeagueButton(this, "Command1", "Begin &Export ");
  QPushButton* cancel = LeagueButton(this, "Command2", "&Cancel");
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  layout->addLayout(right, 1);

  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { List1_DblClick(list_->row(item)); });
  connect(all, &QPushButton::clicked, this, &ExportCoachesWindow::Command3_Click);
  connect(none, &QPushButton::clicked, this, &ExportCoachesWindow::Command4_Click);
  connect(begin, &QPushButton::clicked, this, &ExportCoachesWindow::Command1_Click);
  connect(cancel, &QPushButton::clicked, this, &ExportCoachesWindow::Command2_Click);
}

QPushButton* ExportCoachesWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }

void ExportCoachesWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

void ExportCoachesWindow::Form_Activate() {
  marks_.assign(kMaxTeams + 1, false);
  if (browser_->Folder().isEmpty()) browser_->SetFolder(PathText(state_.setup.ProgramFolder));
  DISPLAYEXPORTTEAMS();
}

void ExportCoachesWindow::DISPLAYEXPORTTEAMS() {
  list_->clear();
  lineTeams_.clear();
  for (int n = 1; n <= kMaxTeams; ++n) {
    const std::string name = TrimRight(state_.league.TeamCities[n]);
    if (name.empty()) continue;
    list_->addItem(QString(marks_[static_cast<std::size_t>(n)] ? "*" : " ") + FromFileText(name));
    lineTeams_.push_back(n);
  }
}

void ExportCoachesWindow::List1_DblClick(int row) {
  if (row < 0 || row >= static_cast<int>(lineTeams_.size())) return;
  const auto team = static_cast<std::size_t>(lineTeams_[static_cast<std::size_t>(row)]);
  marks_[team] = !marks_[team];
  DISPLAYEXPORTTEAMS();
  list_->setCurrentRow(row);
}

void ExportCoachesWindow::Command3_Click() {
  for (int n : lineTeams_) marks_[static_cast<std::size_t>(n)] = true;
  DISPLAYEXPORTTEAMS();
}

void ExportCoachesWindow::Command4_Click() {
  marks_.assign(kMaxTeams + 1, false);
  DISPLAYEXPORTTEAMS();
}

void ExportCoachesWindow::Command1_Click() {
  std::vector<int> teams;
  for (int n = 1; n <= kMaxTeams; ++n)
    if (marks_[static_cast<std::size_t>(n)]) teams.push_back(n);
  if (teams.empty()) {
    state_.messages->MessageBox("There are no coaches marked for export!", "No boxes selected!",
                                MessageIcon::Exclamation);
    return;
  }
  CoachExportOutcome out;
  {
    HourglassPointer hourglass;
    out = ExportCoaches(state_, teams, TextPath(browser_->Folder()));
  }
  if (!out.ok()) {
    TellFailure(state_, "Unable to export coaches!", out.failure);
    return;
  }
  state_.messages->MessageBox("Finished Exporting Coaches!", "Finished Exporting Coaches", MessageIcon::Information);
  hide();
}

void ExportCoachesWindow::Command2_Click() { hide(); }

}  // namespace tolvane::ui
