/*
 * Lets the user choose a division and a row in it, turns the pair into one team number and hands
 * that to the current task's action. Pick stores the task, Form_Activate fills the lists and
 * captions, and open() returns at once, so the outcome reaches the opener through the action and
 * the finished signal. division_, counted from 1, is shared by the division list, the number list
 * and the final sum.
 */
#include "ui/teams/slot_picker_window.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/teams/team_menu.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/league/controls.hpp"

namespace tolvane::ui {

SlotPickerWindow::SlotPickerWindow(League& league, MessageService& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      league_(league),
      messages_(messages) {
  PrepareLeagueDialog(*this, "ONETEAM", "");
  setFont(ArialFont(8.25));
  divisionModel_ = new QStringListModel(this);
  locationModel_ = new QStringListModel(this);

  auto* layout = new QVBoxLayout(this);
  heading_ = LeagueLabel(this, "Label1", "");
  heading_->setAccessibleName("Heading");
  heading_->setFont(ArialFont(9.75, true));
  layout->addWidget(heading_);
  auto* lists = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(LeagueLabel(this, "Label2", "Divison"));
  divisions_ = LeagueListView(this, "DIVlist", "Divison", divisionModel_);
  left->addWidget(divisions_, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(LeagueLabel(this, "Label3", "New Location"));
  locations_ = LeagueListView(this, "LOCList", "New Location", locationModel_);
  right->addWidget(locations_, 1);
  lists->addLayout(left, 1);
  lists->addLayout(right, 1);
  layout->addLayout(lists, 1);
  auto* buttons = new QHBoxLayout;
  command_ = LeagueButton(this, "TRADECommand", "&Relocate Team");
  QPushButton* cancel = LeagueButton(this, "Command2", "&Cancel");
  buttons->addWidget(command_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // Room for the longest division name and for twelve numbers.
  const QFontMetrics metrics(font());
  divisions_->setMinimumSize(metrics.horizontalAdvance(QString(30, 'M')) / 2, metrics.lineSpacing() * 13);
  locations_->setMinimumWidth(metrics.horizontalAdvance(QString(20, 'M')) / 2);

  // A division is shown as soon as it is chosen, by the mouse or the keys.
  connect(divisions_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
    // Form_Activate also fires this signal when it sets the current row. The comparison skips a
    // division already remembered, such as row 3 while division_ is 4, since Form_Activate fills
    // the numbers itself.
    if (i.isValid() && i.row() + 1 != division_) DIVlist_Click(i.row());
  });
  connect(locations_, &QListView::doubleClicked, this, [this] { TRADECommand_Click(); });
  connect(command_, &QPushButton::clicked, this, &SlotPickerWindow::TRADECommand_Click);
  connect(cancel, &QPushButton::clicked, this, &SlotPickerWindow::Command2_Click);
}

void SlotPickerWindow::Pick(SlotPickerTask task) {
  // The task must be in place before Form_Activate, which reads both captions from it.
  task_ = std::move(task);
  Form_Activate();
  open();
}

void SlotPickerWindow::Form_Activate() {
  // The names go in before the current row is set: an index into an empty model is invalid and
  // would select nothing.
  divisionModel_->setStringList(FromFileTexts(DivisionPickerEntries(league_)));
  if (division_ < 1) division_ = 1;
  divisions_->setCurrentIndex(divisionModel_->index(division_ - 1));
  DISPLAYDIV();
  setWindowTitle(task_.caption);
  setAccessibleName(task_.caption);
  heading_->setText(task_.caption);
  command_->setText(task_.commandCaption);
  command_->setAccessibleName(CaptionWithoutKeys(task_.commandCaption));
}

void SlotPickerWindow::DISPLAYDIV() {
  // Replacing the strings resets the model and drops the selection, so a row picked in one
  // division cannot be applied to the next.
  locationModel_->setStringList(FromFileTexts(SlotPickerEntries(league_, division_)));
  locations_->setAccessibleName(QString("New Location in division %1").arg(division_));
}

void SlotPickerWindow::DIVlist_Click(int row) {
  if (row < 0 || row >= kDivisions) return;
  division_ = row + 1;
  DISPLAYDIV();
}

void SlotPickerWindow::TRADECommand_Click() {
  const QModelIndexList chosen = locations_->selectionModel()->selectedRows();
  if (chosen.isEmpty()) {
    messages_.Inform("You must select a location.", "You must select a location.");
    return;
  }
  // Relies on the rows following the team numbers upward from the division's first: if that is 13,
  // row 2 gives team 15.
  const int target = FirstTeamOfDivision(division_) + chosen.front().row();
  // A task without an action is accepted straight away.
  if (task_.act && !task_.act(target)) return;
  accept();
}

void SlotPickerWindow::Command2_Click() { reject(); }

}  // namespace tolvane::ui
