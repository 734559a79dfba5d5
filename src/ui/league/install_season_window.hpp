#pragma once
// The season installation (form INSTALLSEASONForm): every file of a source folder copied
// into a new league folder, the league files unpacked from each zip archive among them,
// and the new folder made the current league.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "core/data/state.hpp"
#include "core/data/zip_service.hpp"
#include "ui/league/folder_browser.hpp"

namespace tolvane::ui {

class InstallSeasonWindow : public QDialog {
  Q_OBJECT
 public:
  // The window keeps the zip service it unpacks archives with.
  InstallSeasonWindow(ProgramState& state, std::unique_ptr<ZipService> zip, QWidget* parent = nullptr);

  void Form_Activate();   // "NewFolder" in the program folder proposed
  void Command1_Click();  // "Begin Installation"
  void Command2_Click();  // "Cancel"

  FolderBrowser* Browser() const { return browser_; }  // install from
  QLineEdit* InstallText() const { return installText_; }
  QPushButton* Button(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  std::unique_ptr<ZipService> zip_;
  FolderBrowser* browser_ = nullptr;
  QLineEdit* installText_ = nullptr;
  QPushButton* install_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace tolvane::ui
