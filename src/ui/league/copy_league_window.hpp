#pragma once
// The league copy (form FBCOPYDATABASE): every file of the current league folder copied
// into another folder; the current league stays.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/data/state.hpp"

namespace tolvane::ui {

class CopyLeagueWindow : public QDialog {
  Q_OBJECT
 public:
  explicit CopyLeagueWindow(ProgramState& state, QWidget* parent = nullptr);

  void Form_Activate();   // the league folder shown, a target proposed
  void Command2_Click();  // "Copy Data Base"
  void Command1_Click();  // "Cancel"

  QLabel* CurrentFolder() const { return current_; }
  QLineEdit* TargetText() const { return text1_; }
  QPushButton* Button(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  QLabel* current_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace tolvane::ui
