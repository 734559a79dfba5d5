#pragma once
// Import Games (form IMPORTGAMESFORM): game files of a chosen folder picked one by one or
// all at once, then imported into the current league in the order chosen.

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <set>
#include <string>
#include <vector>

#include "core/data/state.hpp"
#include "ui/league/folder_browser.hpp"

namespace tolvane::ui {

class ImportGamesWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ImportGamesWindow(ProgramState& state, QWidget* parent = nullptr);

  void Form_Activate();          // the chosen list emptied
  void Dir1_Change();            // the folder's game files shown, marks cleared
  void File1_DblClick(int row);  // the file chosen, once
  void ALLCommand_Click();       // "Select All Games"
  void Command1_Click();         // "Begin Import"
  void CANCELCOMMAND_Click();    // "Cancel"

  FolderBrowser* Browser() const { return browser_; }
  QListWidget* Files() const { return files_; }
  QListWidget* Chosen() const { return chosen_; }
  QPushButton* Button(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  FolderBrowser* browser_ = nullptr;
  QListWidget* files_ = nullptr;
  QListWidget* chosen_ = nullptr;
  std::vector<std::string> chosenNames_;
  std::set<int> marked_;
};

}  // namespace tolvane::ui
