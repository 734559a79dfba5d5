#pragma once
// Import Team (form IMPORTTEAMFORM): a team of another league folder copied into the free
// team number the team menu chose (SetImportTarget).

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "core/data/state.hpp"
#include "core/league/team_import.hpp"
#include "ui/league/folder_browser.hpp"

namespace tolvane::ui {

class ImportTeamWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ImportTeamWindow(ProgramState& state, QWidget* parent = nullptr);

  // The team number of this league that receives the team.
  void SetImportTarget(int team) { target_ = team; }
  int ImportTarget() const { return target_; }

  void FILLTEAMLIST();              // the teams of the folder shown; none chosen
  void TEAMLIST_Click(int row);     // chooses the line's team
  void IMPORTCommand_Click();       // "Import Team"
  void CANCEL_Click();              // "Cancel"

  FolderBrowser* Browser() const { return browser_; }
  QListWidget* Teams() const { return teams_; }
  QPushButton* Button(const QString& control) const;
  int ChosenTeam() const { return chosen_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  int target_ = 0;
  int chosen_ = 0;
  std::vector<FolderTeam> listed_;
  FolderBrowser* browser_ = nullptr;
  QListWidget* teams_ = nullptr;
};

}  // namespace tolvane::ui
