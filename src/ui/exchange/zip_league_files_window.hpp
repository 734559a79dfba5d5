#pragma once
// Zip League Files (form FBZIPLEAGUEFILES): chosen groups of the league's files and the box
// files of chosen games packed into one archive in the league folder, which may then be
// mailed to the league's members.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "core/data/state.hpp"
#include "core/league/game_exchange.hpp"
#include "ui/aftergame/mail_settings_dialog.hpp"

namespace tolvane::ui {

class ZipLeagueFilesWindow : public QDialog {
  Q_OBJECT
 public:
  ZipLeagueFilesWindow(ProgramState& state, MailServices mail, QWidget* parent = nullptr);

  void Form_Activate();             // address book read, marks cleared, games shown
  void DisplayGames();              // the game list, newest first
  void GameGrid_Click(int row, int column);  // the mark column toggles its game
  void Command1_Click();            // "Select All"
  void Command2_Click();            // "Select None"
  void Command4_Click();            // "Begin Zip"
  void Command3_Click();            // "Cancel"

  QTableWidget* Grid() const { return grid_; }
  QLineEdit* NameBox() const { return name_; }
  QCheckBox* Check(const QString& control) const;
  QPushButton* Button(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  MailServices mail_;
  std::vector<FinishedGame> games_;
  std::vector<bool> marks_;  // by game number, 0 unused
  QTableWidget* grid_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLabel* folder_ = nullptr;
};

}  // namespace tolvane::ui
