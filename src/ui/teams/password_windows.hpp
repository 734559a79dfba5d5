#pragma once
// The two small windows of a team's password, which guards its coach-program editors:
// PASSWORDCHANGE ("Computer Coach Password") sets or removes it, PASSWORDCHECK ("Enter
// Password") asks for it. Both work on the coach program of the slot they are given, in
// memory; the roster screen's save writes it. The boxes are masked, emptied at every
// showing and after every use, and what is typed goes into no file, log or message: only
// its hash is kept (core/data/team_password.hpp).

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "core/data/state.hpp"
#include "ui/common/message_service.hpp"

namespace tolvane::ui {

class PasswordChangeWindow : public QDialog {
  Q_OBJECT
 public:
  PasswordChangeWindow(ProgramState& state, MessageService& messages, QWidget* parent = nullptr);

  void SetSlot(int slot) { slot_ = slot; }
  void Save_Click();    // "&Save"
  void Cancel_Click();  // "&Cancel", Escape

  QLineEdit* PasswordBox() const { return box_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  MessageService& messages_;
  int slot_ = 1;
  QLineEdit* box_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

class PasswordCheckWindow : public QDialog {
  Q_OBJECT
 public:
  PasswordCheckWindow(ProgramState& state, MessageService& messages, QWidget* parent = nullptr);

  void SetSlot(int slot) { slot_ = slot; }
  void Ok_Click();  // "&Ok"
  // The answer of the last showing: true only when "&Ok" was pressed on the right password.
  bool PasswordAccepted() const { return accepted_; }

  QLineEdit* PasswordBox() const { return box_; }
  QPushButton* OkButton() const { return ok_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // the close box and Escape: refused

 private:
  ProgramState& state_;
  MessageService& messages_;
  int slot_ = 1;
  bool accepted_ = false;
  QLineEdit* box_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace tolvane::ui
