#pragma once
// Export Games (form EXPORTGAMESFORM): the league's finished games listed, any of them
// marked, and the box file of each marked game copied into a chosen folder as a game file.

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "core/data/state.hpp"
#include "core/league/game_exchange.hpp"
#include "ui/league/folder_browser.hpp"

namespace tolvane::ui {

class ExportGamesWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ExportGamesWindow(ProgramState& state, QWidget* parent = nullptr);

  void Form_Activate();         // marks cleared, the game list read and shown
  void DISPLAYGAMELIST();       // the list rebuilt from the games and their marks
  void List1_DblClick(int row);  // toggles the game's mark
  void Command1_Click();        // "Export All"
  void Command2_Click();        // "Export None"
  void Command3_Click();        // "Begin Export"
  void Command4_Click();        // "Cancel"

  FolderBrowser* Browser() const { return browser_; }
  QListWidget* List() const { return list_; }
  QPushButton* Button(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  std::vector<FinishedGame> games_;
  std::vector<bool> marks_;
  int current_ = 1;
  QListWidget* list_ = nullptr;
  FolderBrowser* browser_ = nullptr;
};

}  // namespace tolvane::ui
