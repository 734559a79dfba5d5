/*
 * Lets the user open a season folder and adds its player statistics to the encyclopedia file. The
 * folder browser reports each change of folder, the window remembers the latest one, and the add
 * works from that remembered folder instead of asking the browser. Showing the window clears it,
 * so an add is refused until a change has been reported. A successful add closes the dialog; a
 * refusal or failure leaves it open.
 */
#include "ui/archive/add_encyclopedia_window.hpp"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/archive/encyclopedia_add.hpp"
#include "core/archive/encyclopedia_file.hpp"
#include "ui/common/waits.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/league_paths.hpp"

namespace tolvane::ui {

namespace {
constexpr const char* kAddEncyclopediaCaption = "Tolvane Football Encyclopedia";
}  // namespace

AddEncyclopediaWindow::AddEncyclopediaWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  PrepareLeagueDialog(*this, "ADDENCYCLOPEDIA", kAddEncyclopediaCaption);
  auto* layout = new QVBoxLayout(this);
  QLabel* label = LeagueLabel(
      this, "Label1",
      "To add season statistics to the encyclopedia highlight a season folder then, select 'Add Data'.");
  label->setWordWrap(true);
  layout->addWidget(label);
  browser_ = new FolderBrowser("Drive1", "Dir1", this);
  browser_->setMinimumSize(360, 260);
  layout->addWidget(browser_, 1);
  auto* buttons = new QHBoxLayout;
  add_ = LeagueButton(this, "Command1", "&Add Data");
  cancel_ = LeagueButton(this, "Command2", "&Cancel");
  buttons->addStretch();
  buttons->addWidget(add_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  connect(browser_, &FolderBrowser::FolderChanged, this, &AddEncyclopediaWindow::Dir1_Change);
  connect(browser_, &FolderBrowser::DriveUnavailable, this, &AddEncyclopediaWindow::Drive1_Unavailable);
  connect(add_, &QPushButton::clicked, this, &AddEncyclopediaWindow::Command1_Click);
  connect(cancel_, &QPushButton::clicked, this, &AddEncyclopediaWindow::Command2_Click);
}

QPushButton* AddEncyclopediaWindow::Button(const QString& control) const {
  if (control == "Command1") return add_;
  if (control == "Command2") return cancel_;
  return nullptr;
}

void AddEncyclopediaWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for example on restoring a minimized
  // window. They must not wipe the folder already chosen.
  if (!e->spontaneous()) Form_Activate();
}

void AddEncyclopediaWindow::Form_Activate() {
  // The browser keeps its place from an earlier showing and starts at the program folder when it
  // has none.
  if (browser_->Folder().isEmpty()) browser_->SetFolder(PathText(state_.setup.ProgramFolder));
  // Cleared after SetFolder, so that a change reported while the starting folder is set does not
  // count as the user's choice.
  selectedSeasonFolder_.clear();
}

void AddEncyclopediaWindow::Drive1_Unavailable(const QString& drive) {
  state_.messages->MessageBox("Drive " + ToFileText(drive) + " is not available!", "", MessageIcon::None);
}

void AddEncyclopediaWindow::Dir1_Change(const QString& folder) { selectedSeasonFolder_ = folder; }

void AddEncyclopediaWindow::Command1_Click() {
  if (selectedSeasonFolder_.isEmpty()) {
    state_.messages->MessageBox("You must highlight a season folder.", "", MessageIcon::None);
    return;
  }
  const std::string folder = ToFileText(selectedSeasonFolder_);
  const std::string question = "Add data from " + folder + " to the encyclopdia?";
  if (!state_.messages->AskYesNo(question, question, true)) return;
  try {
    // The pointer object lives in the try block, so it is gone before either the failure or the
    // success message appears.
    HourglassPointer hourglass;
    AddSeasonFolder(state_, TextPath(selectedSeasonFolder_), EncyclopediaPath(state_));
  } catch (const std::exception& e) {
    // Nothing of the add is in the file.
    state_.messages->MessageBox(std::string("The season could not be added: ") + e.what(), kAddEncyclopediaCaption,
                                MessageIcon::Exclamation);
    // The dialog stays open with the folder still remembered, so the add can be tried again.
    return;
  }
  state_.messages->MessageBox("Data from " + folder + " has been added to the encyclopdia.", "", MessageIcon::None);
  accept();
}

void AddEncyclopediaWindow::Command2_Click() { reject(); }

}  // namespace tolvane::ui
