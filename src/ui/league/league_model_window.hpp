#pragma once
// League modelling (form FBMODEL): a new league from the teams of a base league and the
// players of another, each player placed on the base team that has a player of his name;
// the new league becomes the current one. Its progress shows on the window's bar.

#include <QDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/data/state.hpp"
#include "ui/common/window_worker.hpp"

namespace tolvane::ui {

class FolderBrowser;

class LeagueModelWindow : public QDialog {
  Q_OBJECT
 public:
  explicit LeagueModelWindow(ProgramState& state, QWidget* parent = nullptr);

  // The base league at the current league, no new data, the new league "New Folder" of the
  // program folder.
  void Form_Activate();
  void BeginModel_Click();
  void Cancel_Click();

  QLineEdit* OldText() const { return oldText_; }
  QLineEdit* SourceText() const { return sourceText_; }
  QLineEdit* NewText() const { return newText_; }
  FolderBrowser* OldFolders() const { return oldBrowser_; }
  FolderBrowser* SourceFolders() const { return sourceBrowser_; }
  QPushButton* BeginButton() const { return begin_; }
  QProgressBar* Progress() const { return progress_; }
  // Whether the last "&Begin Model" built the new league.
  bool Built() const { return built_; }
  // The model is being built (on the worker).
  bool Busy() const { return worker_->Running(); }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc and the close box: "Cancel"

 private:
  ProgramState& state_;
  QLineEdit* oldText_ = nullptr;
  QLineEdit* sourceText_ = nullptr;
  QLineEdit* newText_ = nullptr;
  FolderBrowser* oldBrowser_ = nullptr;
  FolderBrowser* sourceBrowser_ = nullptr;
  QPushButton* begin_ = nullptr;
  QProgressBar* progress_ = nullptr;
  bool built_ = false;
  WindowWorker* worker_ = nullptr;
};

}  // namespace tolvane::ui
