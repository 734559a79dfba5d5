#pragma once
// The season add (form ADDENCYCLOPEDIA, "Tolvane Football Encyclopedia"): the user opens a
// season folder in the drive and folder lists and adds every player of its teams to the
// encyclopedia. The folder is only read; the current league stays as it is.

#include <QDialog>
#include <QPushButton>
#include <QString>

#include "core/data/state.hpp"
#include "ui/league/folder_browser.hpp"

namespace tolvane::ui {

class AddEncyclopediaWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AddEncyclopediaWindow(ProgramState& state, QWidget* parent = nullptr);

  void Form_Activate();                          // a folder must be opened after every showing
  void Drive1_Unavailable(const QString& drive);  // "Drive ... is not available!"
  void Dir1_Change(const QString& folder);
  void Command1_Click();  // "&Add Data"
  void Command2_Click();  // "&Cancel"

  FolderBrowser* Browser() const { return browser_; }
  QPushButton* Button(const QString& control) const;
  QString SelectedSeasonFolder() const { return selectedSeasonFolder_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  FolderBrowser* browser_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QString selectedSeasonFolder_;
};

}  // namespace tolvane::ui
