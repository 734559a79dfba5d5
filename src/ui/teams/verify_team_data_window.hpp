#pragma once
// The team-data check (form FbVerifyTeamDataForm): the two teams of the game in progress
// compared with the team files of a league folder the user chooses, so that the two
// machines of a head-to-head game know they play with the same data. Reads only.

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/data/state.hpp"
#include "ui/common/message_service.hpp"

namespace tolvane::ui {

class FolderBrowser;

class VerifyTeamDataWindow : public QDialog {
  Q_OBJECT
 public:
  VerifyTeamDataWindow(ProgramState& state, MessageService& messages, QWidget* parent = nullptr);

  void Form_Activate();  // the two teams named, the folder list at the league folder
  void Verify_Click();   // the check, then one message; the window stays
  void Cancel_Click();

  QLabel* VerifyLabel() const { return label_; }
  FolderBrowser* Folders() const { return browser_; }
  QPushButton* VerifyButton() const { return verify_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  MessageService& messages_;
  QLabel* label_ = nullptr;
  FolderBrowser* browser_ = nullptr;
  QPushButton* verify_ = nullptr;
};

}  // namespace tolvane::ui
