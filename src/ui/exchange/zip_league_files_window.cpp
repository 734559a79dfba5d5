/*
 * Packs chosen groups of league files and the box files of chosen games into one archive, then
 * offers to mail it. Each show reloads the address book and the finished games and clears the
 * marks. The marks are held by game number rather than by grid row, because the grid runs in the
 * opposite order to games_. Command4_Click collects checks and marks into one LeagueFileChoice,
 * which serves the packing and then the mailing.
 */
#include "ui/exchange/zip_league_files_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/league/league_zip.hpp"
#include "core/network/address_book.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/exchange/exchange_controls.hpp"
#include "ui/league/league_paths.hpp"

namespace tolvane::ui {

namespace {

// Ties a check box's control name and caption to the file group it stands for. The constructor
// builds the boxes from this table and Command4_Click finds them again by the same names, so a new
// row takes effect in both places.
struct GroupCheck {
  const char* control;
  const char* caption;
  LeagueFileGroup group;
};
constexpr GroupCheck kGroupChecks[] = {
    {"PlayerCheck", "Player and Team files", LeagueFileGroup::PlayersAndTeams},
    {"ScheduleCheck", "Schedule", LeagueFileGroup::Schedule},
    {"CoachesCheck", "Coaches", LeagueFileGroup::Coaches},
    {"RulesCheck", "League Rules", LeagueFileGroup::Rules},
    {"RecordsCheck", "League Records", LeagueFileGroup::Records},
    {"AddressBookCheck", "Address Book", LeagueFileGroup::AddressBook},
    {"BoxScoreCheck", "Boxscores (listed at left)", LeagueFileGroup::BoxScores},
};

// The grid column that shows "Yes" for a marked game and is the one column that reacts to clicks.
constexpr int kMarkColumn = 1;

}  // namespace

ZipLeagueFilesWindow::ZipLeagueFilesWindow(ProgramState& state, MailServices mail, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state), mail_(std::move(mail)) {
  PrepareLeagueDialog(*this, "FBZIPLEAGUEFILES", "Zip League Files");
  setFont(ArialFont(8.25));
  auto* layout = new QHBoxLayout(this);

  auto* boxes = new QGroupBox("Boxscore Files", this);
  boxes->setAccessibleName("Boxscore Files");
  auto* boxesLayout = new QVBoxLayout(boxes);
  grid_ = new QTableWidget(0, 4, boxes);
  grid_->setObjectName("GameGrid");
  grid_->setAccessibleName("Boxscore Files");
  grid_->setHorizontalHeaderLabels({"", "", "Game Score", "Week"});
  // The hidden column carries each row's game number, which GameGrid_Click reads back to find the
  // mark.
  grid_->setColumnHidden(0, true);
  grid_->setColumnWidth(kMarkColumn, 34);
  grid_->setColumnWidth(2, 215);
  grid_->setColumnWidth(3, 48);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setMinimumSize(320, 260);
  boxesLayout->addWidget(grid_, 1);
  auto* marks = new QHBoxLayout;
  QPushButton* all = LeagueButton(boxes, "Command1", "Select &All");
  QPushButton* none = LeagueButton(boxes, "Command2", "Select &None");
  marks->addWidget(all);
  marks->addWidget(none);
  boxesLayout->addLayout(marks);
  layout->addWidget(boxes, 1);

  auto* right = new QVBoxLayout;
  auto* files = new QGroupBox("Files To Include", this);
  files->setAccessibleName("Files To Include");
  auto* filesLayout = new QVBoxLayout(files);
  for (const GroupCheck& g : kGroupChecks) filesLayout->addWidget(LeagueCheck(files, g.control, g.caption));
  right->addWidget(files);
  auto* nameFrame = new QGroupBox("Zip File Name", this);
  nameFrame->setAccessibleName("Zip File Name");
  auto* nameLayout = new QGridLayout(nameFrame);
  name_ = LeagueText(nameFrame, "Text1", "Zip File Name", 200);
  nameLayout->addWidget(name_, 0, 0, 1, 2);
  nameLayout->addWidget(LeagueLabel(nameFrame, "Label2", "Folder:"), 1, 0);
  folder_ = LeagueLabel(nameFrame, "Label1", "");
  folder_->setAccessibleName("League folder");
  folder_->setWordWrap(true);
  nameLayout->addWidget(folder_, 1, 1);
  right->addWidget(nameFrame);
  QPushButton* begin = LeagueButton(this, "Command4", "Begin &Zip");
  QPushButton* cancel = LeagueButton(this, "Command3", "&Cancel");
  right->addWidget(begin);
  right->addWidget(cancel);
  right->addStretch(1);
  layout->addLayout(right);

  connect(grid_, &QTableWidget::cellClicked, this, &ZipLeagueFilesWindow::GameGrid_Click);
  connect(all, &QPushButton::clicked, this, &ZipLeagueFilesWindow::Command1_Click);
  connect(none, &QPushButton::clicked, this, &ZipLeagueFilesWindow::Command2_Click);
  connect(begin, &QPushButton::clicked, this, &ZipLeagueFilesWindow::Command4_Click);
  connect(cancel, &QPushButton::clicked, this, &ZipLeagueFilesWindow::Command3_Click);
}

// The search goes through all descendants, so it reaches boxes nested in the group frame. An
// unknown name gives null.
QCheckBox* ZipLeagueFilesWindow::Check(const QString& control) const { return findChild<QCheckBox*>(control); }
QPushButton* ZipLeagueFilesWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }

void ZipLeagueFilesWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A restore from minimised is spontaneous and keeps the marks and the typed archive name; a show
  // by the program resets both.
  if (!e->spontaneous()) Form_Activate();
}

void ZipLeagueFilesWindow::Form_Activate() {
  LoadAddressBook(state_);
  DisplayGames();
  folder_->setText(PathText(state_.setup.LeagueFolder));
  name_->setText(kDefaultArchiveName);
}

void ZipLeagueFilesWindow::DisplayGames() {
  try {
    games_ = FinishedGames(state_);
  } catch (const std::exception& e) {
    // After a read failure the list is emptied, so the code below builds an empty grid instead of
    // showing games from an earlier show.
    games_.clear();
    TellFailure(state_, "The league's games cannot be read!", e.what());
  }
  // Game numbers start at 1, so one slot more than the number of games is needed: three games give
  // four slots, of which 1 to 3 are used.
  marks_.assign(games_.size() + 1, false);
  grid_->setRowCount(static_cast<int>(games_.size()));
  for (int r = 0; r < static_cast<int>(games_.size()); ++r) {
    // Walks games_ from its end: with five games, row 0 shows index 4 and row 4 shows index 0.
    const FinishedGame& g = games_[games_.size() - 1 - static_cast<std::size_t>(r)];
    grid_->setItem(r, 0, new QTableWidgetItem(QString::number(g.number)));
    grid_->setItem(r, kMarkColumn, new QTableWidgetItem(""));
    grid_->setItem(r, 2, new QTableWidgetItem(FromFileText(GameScoreText(state_, g))));
    grid_->setItem(r, 3, new QTableWidgetItem(QString::number(g.week)));
  }
}

void ZipLeagueFilesWindow::GameGrid_Click(int row, int column) {
  if (column != kMarkColumn || row < 0 || row >= grid_->rowCount()) return;
  // The number comes from the row's hidden cell, since the row itself does not match the mark's
  // index.
  const auto game = static_cast<std::size_t>(grid_->item(row, 0)->text().toInt());
  // Keeps slot 0 and numbers beyond the marks from being touched.
  if (game < 1 || game >= marks_.size()) return;
  marks_[game] = !marks_[game];
  grid_->item(row, kMarkColumn)->setText(marks_[game] ? "Yes" : "");
}

void ZipLeagueFilesWindow::Command1_Click() {
  // Slot 0 is set as well, which does no harm because Command4_Click starts reading at 1.
  marks_.assign(games_.size() + 1, true);
  for (int r = 0; r < grid_->rowCount(); ++r) grid_->item(r, kMarkColumn)->setText("Yes");
}

void ZipLeagueFilesWindow::Command2_Click() {
  marks_.assign(games_.size() + 1, false);
  for (int r = 0; r < grid_->rowCount(); ++r) grid_->item(r, kMarkColumn)->setText("");
}

void ZipLeagueFilesWindow::Command4_Click() {
  const std::string name = ArchiveFileName(name_->text().toStdString());
  // An empty result is refused before any file is packed, and the window stays open for another
  // name.
  if (name.empty()) {
    state_.messages->MessageBox(kNoArchiveNameText, "Zip League Files", MessageIcon::Exclamation);
    return;
  }
  LeagueFileChoice choice;
  for (const GroupCheck& g : kGroupChecks)
    if (Check(g.control)->isChecked()) choice.groups.push_back(g.group);
  // Games are collected by rising number, although the grid lists them the other way round.
  for (std::size_t g = 1; g < marks_.size(); ++g)
    if (marks_[g]) choice.games.push_back(static_cast<int>(g));

  fs::path archive;
  std::vector<std::string> links;
  {
    // The block ends the hourglass before the message and the question below are shown.
    HourglassPointer hourglass;
    try {
      std::unique_ptr<ZipService> zip = mail_.zip ? mail_.zip() : nullptr;
      // A factory that is not set and one that returns null both end here, and the catch below
      // reports them like a packing failure.
      if (!zip) throw ZipError("no zip archiver");
      archive = PackLeagueFiles(state_, name, choice, *zip, &links);
    } catch (const std::exception& e) {
      TellFailure(state_, "Unable to zip the league files!", e.what());
      return;
    }
  }
  const std::string folder = state_.setup.LeagueFolder.string();
  std::string saved = "The file '" + name + "' has been saved in the folder " + folder;
  // Links left out of the archive are named one to a line, so the user learns that it lacks them.
  if (!links.empty()) {
    saved += "\n\nThese league files are links, not plain files, and were left out:";
    for (const std::string& link : links) saved += "\n" + link;
  }
  state_.messages->MessageBox(saved, "Zip League Files", MessageIcon::Information);
  const std::string question = "Would you like to send the file '" + name + "' to league members?";
  // The archive is already saved at this point, so a "no" just closes the window.
  if (!state_.messages->AskYesNo(question, question, false)) {
    hide();
    return;
  }
  LeagueMailOutcome sent;
  {
    // This block owns the sender and lends MailLeagueFiles a plain pointer, which is null when no
    // sender could be made.
    std::unique_ptr<MailSender> sender = mail_.sender ? mail_.sender() : nullptr;
    HourglassPointer hourglass;
    sent = MailLeagueFiles(state_, choice, archive, sender.get());
  }
  // With an empty address book the window stays open; any other outcome closes it.
  if (sent != LeagueMailOutcome::EmptyAddressBook) hide();
}

void ZipLeagueFilesWindow::Command3_Click() { hide(); }

}  // namespace tolvane::ui
