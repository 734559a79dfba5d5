#pragma once
// The record-book editor (form FBEDITRECORDS): steps through the 200 entries of the
// league's record book and edits an entry's figure, holder, team and date. Edits stay in
// memory until "Save"; "Cancel" leaves the record book's file as it was.

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "core/data/state.hpp"
#include "core/league/record_book_editor.hpp"

namespace tolvane::ui {

class RecordBookWindow : public QDialog {
  Q_OBJECT
 public:
  explicit RecordBookWindow(ProgramState& state, QWidget* parent = nullptr);

  void Form_Activate();  // the record book read afresh, entry 1 shown
  void displayRECORD();  // the current entry shown
  int Entry() const { return editor_ ? editor_->entry() : 0; }

  void Command1_Click();  // "Previous"
  void Command2_Click();  // "Next"
  void Command6_Click();  // "Game"
  void Command5_Click();  // "Season"
  void Command4_Click();  // "Save"
  void Command3_Click();  // "Cancel"

  QGroupBox* Frame() const { return frame_; }
  QLineEdit* Text(const QString& control) const;
  QPushButton* Button(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc and closing are "Cancel"

 private:
  void StoreFigure();  // the figure box's text into the entry
  void Move(void (RecordBookEditor::*step)());

  ProgramState& state_;
  std::optional<RecordBookEditor> editor_;
  QGroupBox* frame_ = nullptr;
  QLineEdit* stat_ = nullptr;
  QLineEdit* holder_ = nullptr;
  QLineEdit* abbrev_ = nullptr;
  QLineEdit* date_ = nullptr;
  QPushButton* buttons_[7] = {};  // Command1 .. Command6
};

}  // namespace tolvane::ui
