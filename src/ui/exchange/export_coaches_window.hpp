#pragma once
// Export Coaches (form EXPORTCOACHESFORM): the league's teams listed, any of them marked,
// and a coach file written for each into a chosen folder.

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "core/data/state.hpp"
#include "ui/league/folder_browser.hpp"

namespace tolvane::ui {

class ExportCoachesWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ExportCoachesWindow(League& league, QWidget* parent = nullptr);

  void Form_Activate();          // marks cleared, teams listed
  void DISPLAYEXPORTTEAMS();     // the list rebuilt with its marks
  void List1_DblClick(int row);  // toggles the line's team
  void Command3_Click();         // "Export All"
  void Command4_Click();         // "Export None"
  void Command1_Click();         // "Begin Export"
  void Command2_Click();         // "Cancel"

  FolderBrowser* Browser() const { return browser_; }
  QListWidget* List() const { return list_; }
  QPushButton* Button(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  League& league_;
  std::vector<bool> marks_;  // by team number, 0 unused
  std::vector<int> lineTeams_;
  QListWidget* list_ = nullptr;
  FolderBrowser* browser_ = nullptr;
};

}  // namespace tolvane::ui
