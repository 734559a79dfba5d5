#pragma once
// The blank-league window (form BLANKLEAGUE): a new, empty folder made the current league.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "core/data/state.hpp"
#include "ui/league/folder_browser.hpp"

namespace tolvane::ui {

class BlankLeagueWindow : public QDialog {
  Q_OBJECT
 public:
  explicit BlankLeagueWindow(ProgramState& state, QWidget* parent = nullptr);

  void Form_Activate();     // the program folder proposed
  void Command2_Click();    // "Create Directory"
  void Command1_Click();    // "Cancel"

  QLineEdit* FolderText() const { return text1_; }
  FolderBrowser* Browser() const { return browser_; }
  QPushButton* Button(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  QLineEdit* text1_ = nullptr;
  FolderBrowser* browser_ = nullptr;
  QPushButton* create_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace tolvane::ui
