/*
 * Lets the user choose a folder and compares the teams in slots 1 and 2 with the team files there.
 * Each showing by the program names the two teams again and puts the folder list back at the
 * league folder. "Verify" hands the slots and the folder to VerifyTeamData and tells the outcome
 * in one message, after which another folder can be tried.
 */
#include "ui/teams/verify_team_data_window.hpp"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "core/data/text.hpp"
#include "core/teams/team_verify.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/folder_browser.hpp"

namespace tolvane::ui {

namespace {
constexpr const char* kVerifyTeamDataCaption = "Verify Team Data";
}

VerifyTeamDataWindow::VerifyTeamDataWindow(ProgramState& state, MessageService& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      messages_(messages) {
  PrepareLeagueDialog(*this, "FbVerifyTeamDataForm", kVerifyTeamDataCaption);
  setFont(ArialFont(8.25));
  auto* layout = new QVBoxLayout(this);
  label_ = LeagueLabel(this, "VerifyLabel", "");
  label_->setWordWrap(true);
  layout->addWidget(label_);
  browser_ = new FolderBrowser("Drive1", "Dir1", this);
  layout->addWidget(browser_, 1);
  auto* buttons = new QHBoxLayout;
  verify_ = LeagueButton(this, "VerifyCommand", "Verify");
  auto* cancel = LeagueButton(this, "CancelCommand", "Cancel");
  buttons->addStretch(1);
  buttons->addWidget(verify_);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  resize(420, 380);
  connect(verify_, &QPushButton::clicked, this, &VerifyTeamDataWindow::Verify_Click);
  connect(cancel, &QPushButton::clicked, this, &VerifyTeamDataWindow::Cancel_Click);
}

void VerifyTeamDataWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A restore by the window system is left out, as it would throw away the folder the user has
  // gone to.
  if (!e->spontaneous()) Form_Activate();
}

void VerifyTeamDataWindow::Form_Activate() {
  const SlotState& ts = state_.teamSlots;
  label_->setText(FromFileText("Choose a folder to verify ratings and real life statistics for " +
                               Trim(ts.SlotTeams[1].City) + " and " + Trim(ts.SlotTeams[2].City) + "."));
  browser_->SetFolder(QString::fromStdString(state_.setup.LeagueFolder.string()));
}

void VerifyTeamDataWindow::Verify_Click() {
  const std::string folder = browser_->Folder().toStdString();
  TeamVerification result;
  try {
    result = VerifyTeamData(state_.teamSlots, folder);
  } catch (const std::exception& e) {
    // A read failure is turned into a result without a match, so that it passes through the same
    // message below and gets the exclamation icon.
    result = {false, std::string("The team files could not be read: ") + e.what(), kTeamsDifferTitle};
  }
  messages_.Inform(FromFileText(result.message), QString::fromStdString(result.title),
                   result.match ? MessageIcon::Information : MessageIcon::Exclamation);
}

// Only hides the window: hide() sets no dialog result and does not emit finished, so a caller must
// not wait for that signal.
void VerifyTeamDataWindow::Cancel_Click() { hide(); }

}  // namespace tolvane::ui
