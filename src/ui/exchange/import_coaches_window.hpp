#pragma once
// Import Coaches (form IMPORTCOACHESFORM): every coach file of a chosen folder applied to
// the team whose number it carries. The import runs on the window's worker.

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include "core/data/state.hpp"
#include "core/league/coach_exchange.hpp"
#include "ui/common/window_worker.hpp"
#include "ui/league/folder_browser.hpp"

namespace tolvane::ui {

class ImportCoachesWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ImportCoachesWindow(League& league, QWidget* parent = nullptr);

  void Dir1_Change();     // the folder's coach files shown
  void Command1_Click();  // "Begin Import"
  void Command2_Click();  // "Cancel"; refused while the import runs
  bool Busy() const { return worker_->Running(); }

  FolderBrowser* Browser() const { return browser_; }
  QListWidget* Files() const { return files_; }
  QPushButton* Button(const QString& control) const;
  // Who answers the import's questions (a file named for another team, a team's password):
  // the window's dialogs unless set (tests set a silent answerer).
  void SetQuestions(CoachImportQuestions* questions) { questions_ = questions; }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  void SetControlsEnabled(bool enabled);
  // On the window thread once the import's worker is done.
  void ImportFinished(const std::vector<CoachImportResult>& results, const QString& failure);

  League& league_;
  WindowWorker* worker_ = nullptr;
  FolderBrowser* browser_ = nullptr;
  QListWidget* files_ = nullptr;
  CoachImportQuestions* questions_ = nullptr;
};

}  // namespace tolvane::ui
