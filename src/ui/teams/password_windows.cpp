/*
 * Sets, removes and checks the password kept in a team's coach program. Each window is given its
 * slot before it is shown, and a button handler then works on that slot's record in the shared
 * program state. The handlers share one order: copy the typed text, empty the box, act on the
 * copy, overwrite the copy, hide. The check window leaves its verdict in a flag for the caller to
 * read once the window has gone.
 */
#include "ui/teams/password_windows.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/data/team_password.hpp"
#include "core/data/text.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/league/controls.hpp"

namespace tolvane::ui {

namespace {

QLineEdit* MaskedBox(QWidget* parent, const char* name, const QString& accessibleName) {
  QLineEdit* box = LeagueText(parent, name, accessibleName, static_cast<int>(kTeamPasswordLength));
  box->setEchoMode(QLineEdit::Password);
  // Nothing typed may be copied out of the box or dragged away.
  box->setContextMenuPolicy(Qt::NoContextMenu);
  box->setDragEnabled(false);
  return box;
}

// The box's text is dropped from the widget and its undo history.
void Forget(QLineEdit* box) {
  // clear() can be undone with Ctrl+Z, while setText() resets the undo history, so the second call
  // is what makes the text unrecoverable from the box.
  box->clear();
  box->setText(QString());
  box->setModified(false);
}

}  // namespace

PasswordChangeWindow::PasswordChangeWindow(ProgramState& state, MessageService& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      messages_(messages) {
  PrepareLeagueDialog(*this, "PASSWORDCHANGE", "Computer Coach Password");
  setFont(ArialFont(8.25));
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(LeagueLabel(this, "Label1", "Enter New Password"));
  box_ = MaskedBox(this, "Text1", "Enter New Password");
  row->addWidget(box_);
  layout->addLayout(row);
  layout->addWidget(LeagueLabel(this, "Label2", "Note:Leave blank to ignore passwords."));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  save_ = LeagueButton(this, "Command1", "&Save");
  save_->setDefault(true);
  save_->setAutoDefault(true);
  cancel_ = LeagueButton(this, "Command2", "&Cancel");
  buttons->addWidget(save_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(save_, &QPushButton::clicked, this, &PasswordChangeWindow::Save_Click);
  connect(cancel_, &QPushButton::clicked, this, &PasswordChangeWindow::Cancel_Click);
}

void PasswordChangeWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, such as a restore from minimised; it must not
  // wipe a half-typed password.
  if (e->spontaneous()) return;
  Forget(box_);
  box_->setFocus();
}

void PasswordChangeWindow::Save_Click() {
  CoachProgramRecord& program = state_.teamSlots.CoachPrograms[slot_];
  std::string typed = ToFileText(box_->text());
  // The box is emptied before the questions below, so nothing stays in it while a message is open.
  Forget(box_);
  // Trimming serves this test alone: three spaces count as blank, but " ab " is passed on with its
  // spaces.
  if (!Trim(typed).empty()) {
    if (messages_.Ask("Change password? Original password will be lost!", "WARNING:Changing Password!",
                      MessageIcon::Critical)) {
      try {
        // If the password is refused, the error text is shown and the window still closes below,
        // so another try needs a new showing.
        SetTeamPassword(program, typed);
      } catch (const PasswordError& e) {
        messages_.Inform(FromFileText(e.what()), "Computer Coach Password", MessageIcon::Critical);
      }
    }
  } else if (!messages_.Ask("Save original password?", "Save original password?")) {
    // Reached when the box was blank and the user declined to keep the old password; answering yes
    // changes nothing.
    messages_.Inform("This team will not use a password", "Password not in use!", MessageIcon::Critical);
    ClearTeamPassword(program);
  }
  std::fill(typed.begin(), typed.end(), '\0');
  hide();
}

void PasswordChangeWindow::Cancel_Click() {
  Forget(box_);
  hide();
}

PasswordCheckWindow::PasswordCheckWindow(ProgramState& state, MessageService& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      messages_(messages) {
  PrepareLeagueDialog(*this, "PASSWORDCHECK", "Enter Password");
  setFont(ArialFont(8.25));
  auto* layout = new QGridLayout(this);
  layout->addWidget(LeagueLabel(this, "Label1", "Enter password:"), 0, 0);
  box_ = MaskedBox(this, "Text1", "Enter password");
  layout->addWidget(box_, 0, 1);
  ok_ = LeagueButton(this, "Command1", "&Ok");
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  layout->addWidget(ok_, 1, 1, Qt::AlignRight);
  connect(ok_, &QPushButton::clicked, this, &PasswordCheckWindow::Ok_Click);
}

void PasswordCheckWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (e->spontaneous()) return;
  // Reset at each real showing, so a yes from an earlier use cannot count for this one.
  accepted_ = false;
  Forget(box_);
  box_->setFocus();
}

void PasswordCheckWindow::Ok_Click() {
  std::string typed = ToFileText(box_->text());
  Forget(box_);
  accepted_ = TeamPasswordMatches(state_.teamSlots.CoachPrograms[slot_], typed);
  std::fill(typed.begin(), typed.end(), '\0');
  if (!accepted_) messages_.Inform("Access Denied!", "Wrong Password!");
  // Both outcomes end in hide() and not accept(), so a caller must ask PasswordAccepted() and not
  // rely on the dialog's result code.
  hide();
}

// QDialog routes Escape and the close box here, so leaving without "&Ok" counts as a refusal.
void PasswordCheckWindow::reject() {
  accepted_ = false;
  Forget(box_);
  hide();
}

}  // namespace tolvane::ui
