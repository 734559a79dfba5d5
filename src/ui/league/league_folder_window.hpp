#pragma once
// The league-folder chooser (form SETUPFORM): the user picks the folder of the league to
// make current; "Save Changes" stores it and reads every league-wide table from it.

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/data/state.hpp"
#include "ui/league/folder_browser.hpp"

namespace tolvane::ui {

class LeagueFolderWindow : public QDialog {
  Q_OBJECT
 public:
  explicit LeagueFolderWindow(ProgramState& state, QWidget* parent = nullptr);

  void Form_Activate();        // the lists moved to the current league folder
  void SaveChanges_Click();    // the shown folder becomes the league
  void Command1_Click();       // "Cancel"

  FolderBrowser* Browser() const { return browser_; }
  QLabel* SeasonDirLabel() const { return seasonDir_; }
  QPushButton* Button(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  FolderBrowser* browser_ = nullptr;
  QLabel* seasonDir_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace tolvane::ui
