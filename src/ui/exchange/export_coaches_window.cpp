/*
 * Lets the user mark teams and has ExportCoaches write the coach files of the marked ones. Opening
 * the window runs Form_Activate, which clears the marks and fills the list; each later change of a
 * mark is followed by DISPLAYEXPORTTEAMS, which rebuilds the list from the marks. Marks are kept
 * by team number, while the list leaves out unnamed teams, so lineTeams_ translates a line to its
 * team and is rebuilt together with the list.
 */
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

ExportCoachesWindow::ExportCoachesWindow(League& league, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), league_(league) {
  PrepareLeagueDialog(*this, "EXPORTCOACHESFORM", "Export Coaches");
  setFont(ArialFont(8.25));
  // The designated initializers must keep the order in which ExportControlNames declares its
  // fields. Command1 begins the export here, while in ExportGamesWindow it marks everything.
  const ExportControls c = BuildExportControls(
      this, {.listLabel = "Choose  Coaches To Export:",
             .listName = "Choose Coaches To Export",
             .listWidth = 220,
             .allName = "Command3",
             .noneName = "Command4",
             .beginName = "Command1",
             .cancelName = "Command2",
             .beginCaption = "Begin &Export ",
             .folderCaption = "Export Location",
             .note = "Note: A file with the 'COA' extension will be saved in the 'Export Location' folder."});
  list_ = c.list;
  browser_ = c.browser;

  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { List1_DblClick(list_->row(item)); });
  connect(c.all, &QPushButton::clicked, this, &ExportCoachesWindow::Command3_Click);
  connect(c.none, &QPushButton::clicked, this, &ExportCoachesWindow::Command4_Click);
  connect(c.begin, &QPushButton::clicked, this, &ExportCoachesWindow::Command1_Click);
  connect(c.cancel, &QPushButton::clicked, this, &ExportCoachesWindow::Command2_Click);
}

QPushButton* ExportCoachesWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }

void ExportCoachesWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, as when a minimized window is restored;
  // resetting then would lose the user's marks.
  if (!e->spontaneous()) Form_Activate();
}

void ExportCoachesWindow::Form_Activate() {
  // One slot more than there are teams, so a team number is the index itself. Sized before
  // DISPLAYEXPORTTEAMS, which reads the mark of each named team.
  marks_.assign(kMaxTeams + 1, false);
  if (browser_->Folder().isEmpty()) browser_->SetFolder(PathText(league_.setup.ProgramFolder));
  DISPLAYEXPORTTEAMS();
}

void ExportCoachesWindow::DISPLAYEXPORTTEAMS() {
  list_->clear();
  lineTeams_.clear();
  for (int n = 1; n <= kMaxTeams; ++n) {
    const std::string name = TrimRight(league_.league.TeamCities[n]);
    // With teams 1 and 3 named and team 2 blank, lineTeams_ becomes {1, 3}, so row 1 stands for
    // team 3.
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
  // The rebuild cleared the list and its selection with it. Toggling a mark does not change which
  // teams are listed, so the same row is the same team.
  list_->setCurrentRow(row);
}

void ExportCoachesWindow::Command3_Click() {
  // Going through lineTeams_ leaves the unnamed teams unmarked, which the user could not see in
  // the list.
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
    league_.messages->MessageBox("There are no coaches marked for export!", "No boxes selected!",
                                MessageIcon::Exclamation);
    return;
  }
  CoachExportOutcome out;
  {
    HourglassPointer hourglass;
    out = ExportCoaches(league_, teams, TextPath(browser_->Folder()));
  }
  // On failure the window stays up with its marks, so the export can be tried again.
  if (!out.ok()) {
    TellFailure(league_, "Unable to export coaches!", out.failure);
    return;
  }
  league_.messages->MessageBox("Finished Exporting Coaches!", "Finished Exporting Coaches", MessageIcon::Information);
  hide();
}

void ExportCoachesWindow::Command2_Click() { hide(); }

}  // namespace tolvane::ui
