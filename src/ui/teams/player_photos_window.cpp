/*
 * Lets the user attach picture file names to the players of one team slot. SetSlot calls
 * Form_Activate, which rebuilds both lists and drops the earlier choices; only then do the click
 * handlers have rows to work on. A clicked player becomes player_, a clicked photo is previewed,
 * and USECommand_Click joins the two by writing the name into the player's PhotoFile. Edits go
 * straight into the slot, so Ok merely hides the dialog. listed_ turns a list row into a player
 * number and must stay in step with playerModel_.
 */
#include "ui/teams/player_photos_window.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/data/text.hpp"
#include "core/teams/player_moves.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/stored_colour.hpp"
#include "ui/league/controls.hpp"

namespace tolvane::ui {

namespace {

constexpr int kPictureSide = 160;

// The size is fixed because LoadPhoto scales each picture to the label's own size.
QLabel* PictureLabel(QWidget* parent, const char* name, const QString& accessible) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setAccessibleName(accessible);
  l->setFixedSize(kPictureSide, kPictureSide);
  l->setAlignment(Qt::AlignCenter);
  l->setFrameShape(QFrame::Box);
  l->setTextFormat(Qt::PlainText);
  return l;
}

// Loads a picture of the photo folder by its stored name; false when there is none to show.
bool LoadPhoto(QLabel* label, const std::filesystem::path& folder, const std::string& name) {
  // An empty path or a file Qt cannot decode leaves the label as it was, so callers clear it
  // first.
  const std::filesystem::path file = PhotoFile(folder, name);
  if (file.empty()) return false;
  QPixmap picture(QString::fromStdString(file.string()));
  if (picture.isNull()) return false;
  // The picture fits inside the square with its proportions kept, enlarged if it is small: 320 by
  // 240 becomes 160 by 120, and 80 by 40 becomes 160 by 80.
  label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  return true;
}

}  // namespace

PlayerPhotosWindow::PlayerPhotosWindow(ProgramState& state, MessageService& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      messages_(messages) {
  PrepareLeagueDialog(*this, "FBPHOTOS", "Tolvane Football Player Photos");
  setFont(ArialFont(8.25));
  setSizeGripEnabled(true);
  photoModel_ = new QStringListModel(this);
  playerModel_ = new QStringListModel(this);

  auto* layout = new QVBoxLayout(this);
  team_ = LeagueLabel(this, "TEAMLABEL", "");
  team_->setAccessibleName("Team");
  team_->setFont(ArialFont(12, true));
  team_->setAlignment(Qt::AlignCenter);
  team_->setAutoFillBackground(true);
  layout->addWidget(team_);

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(LeagueLabel(this, "Label2", "Available Photos:"));
  photos_ = LeagueListView(this, "PIXFile", "Available Photos", photoModel_);
  left->addWidget(photos_, 1);
  preview_ = PictureLabel(this, "AVAILImage", "Photo previewed");
  left->addWidget(preview_, 0, Qt::AlignHCenter);
  use_ = LeagueButton(this, "USECommand", "< Use Photo");
  left->addWidget(use_);
  body->addLayout(left, 1);

  auto* middle = new QVBoxLayout;
  middle->addWidget(LeagueLabel(this, "Label3", "Players"));
  players_ = LeagueListView(this, "PLAYERlist", "Players", playerModel_);
  // Four columns of names, as many rows as fit.
  players_->setFlow(QListView::TopToBottom);
  // With wrapping, the top to bottom flow starts a new column when the height runs out, and Adjust
  // lays the columns out again after a resize.
  players_->setWrapping(true);
  players_->setResizeMode(QListView::Adjust);
  players_->setUniformItemSizes(true);
  // A column as wide as the longest full name.
  players_->setGridSize(QSize(QFontMetrics(font()).horizontalAdvance(QString(20, 'n')) + 8,
                              QFontMetrics(font()).height() + 4));
  players_->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QString(20, 'M')) * 3 / 2);
  middle->addWidget(players_, 1);
  body->addLayout(middle, 2);

  auto* right = new QVBoxLayout;
  playerLabel_ = LeagueLabel(this, "PLAYERlabel", "");
  playerLabel_->setAccessibleName("Player chosen");
  playerLabel_->setFont(ArialFont(9.75, true));
  fileName_ = LeagueLabel(this, "FileNameLabel", "");
  fileName_->setAccessibleName("Photo name");
  current_ = PictureLabel(this, "LOGOImage", "Player's photo");
  noPhoto_ = LeagueLabel(this, "Label1", "No Photo Available");
  noPhoto_->setAlignment(Qt::AlignCenter);
  QPushButton* remove = LeagueButton(this, "DELETECOMMAND", "Delete  Photo Assignment");
  QPushButton* removeAll = LeagueButton(this, "DELETEALLCommand", "Delete All Assignments");
  QPushButton* defaults = LeagueButton(this, "Command2", "Assign Default Names Last_First.JPG");
  QPushButton* ok = LeagueButton(this, "Command1", "&Ok");
  right->addWidget(playerLabel_);
  right->addWidget(fileName_);
  right->addWidget(current_, 0, Qt::AlignHCenter);
  right->addWidget(noPhoto_);
  right->addStretch(1);
  right->addWidget(remove);
  right->addWidget(removeAll);
  right->addWidget(defaults);
  right->addWidget(ok);
  body->addLayout(right, 1);
  layout->addLayout(body, 1);
  layout->addWidget(LeagueLabel(this, "Label4", "Note:Player photos should be saved in the 'PlayerPhotos' folder."));

  connect(photos_, &QListView::clicked, this, [this](const QModelIndex& i) { PIXFile_Click(i.row()); });
  connect(players_, &QListView::clicked, this, [this](const QModelIndex& i) { PLAYERlist_Click(i.row()); });
  connect(use_, &QPushButton::clicked, this, &PlayerPhotosWindow::USECommand_Click);
  connect(remove, &QPushButton::clicked, this, &PlayerPhotosWindow::DELETECOMMAND_Click);
  connect(removeAll, &QPushButton::clicked, this, &PlayerPhotosWindow::DELETEALLCommand_Click);
  connect(defaults, &QPushButton::clicked, this, &PlayerPhotosWindow::Command2_Click);
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);
  resize(960, 560);
}

void PlayerPhotosWindow::SetSlot(int slot) {
  slot_ = slot;
  Form_Activate();
}

void PlayerPhotosWindow::Form_Activate() {
  SlotState& ts = state_.teamSlots;
  // 1.
  QStringList photos;
  for (const std::string& name : AvailablePhotos(state_.setup.PhotoFolder)) photos << FromFileText(name);
  photoModel_->setStringList(photos);
  use_->setText("< Use Photo");
  // Stays hidden until PLAYERlist_Click has a player to name on it.
  use_->hide();
  playerLabel_->clear();
  fileName_->clear();
  preview_->clear();
  current_->clear();
  availablePhoto_.clear();
  // Player numbers belong to one team, so the old choice must not outlive a change of slot; 0
  // means nobody is chosen.
  player_ = 0;
  // 2.
  const TeamMiscRecord& misc = ts.TeamMiscs[slot_];
  team_->setText(FromFileText(TrimRight(ts.SlotTeams[slot_].City)));
  team_->setStyleSheet(QString("QLabel { color: %1; background: %2; }")
                           .arg(StoredColour(misc.HomeForeColor).name(), StoredColour(misc.HomeBackColor).name()));
  // 3, 4.
  listed_ = PhotoListPlayers(ts, slot_, ts.SlotTeamNumbers[slot_]);
  QStringList names;
  // Names are added in the order of listed_, which makes row r the player listed_[r]: with players
  // 4 and 9 listed, row 1 is player 9.
  for (int p : listed_) names << FromFileText(TrimRight(ts.Players(slot_, p).FullName));
  playerModel_->setStringList(names);
}

// Leaves exactly one of the picture and the "No Photo Available" label switched on. Clearing first
// keeps the last player's picture from lingering when the new one fails to load.
void PlayerPhotosWindow::ShowCurrentPhoto() {
  noPhoto_->hide();
  current_->clear();
  const bool shown = player_ > 0 && LoadPhoto(current_, state_.setup.PhotoFolder,
                                             std::string(state_.teamSlots.PlayerExtras(slot_, player_).PhotoFile.view()));
  current_->setVisible(shown);
  noPhoto_->setVisible(!shown);
}

void PlayerPhotosWindow::PIXFile_Click(int row) {
  const QString name = photoModel_->index(row).data().toString();
  // Emptied first, so a file that fails to load shows a blank frame and not the picture before it.
  preview_->clear();
  if (LoadPhoto(preview_, state_.setup.PhotoFolder, ToFileText(name))) availablePhoto_ = name;
  // Needed when the method is called directly: USECommand_Click takes its name from the
  // highlighted row.
  photos_->setCurrentIndex(photoModel_->index(row));
}

void PlayerPhotosWindow::PLAYERlist_Click(int row) {
  // Rejects a row outside listed_, including the -1 of an invalid index, before it is used as a
  // subscript.
  if (row < 0 || row >= static_cast<int>(listed_.size())) return;
  player_ = listed_[row];
  players_->setCurrentIndex(playerModel_->index(row));
  const SlotState& ts = state_.teamSlots;
  const QString shortName = FromFileText(TrimRight(ts.Players(slot_, player_).ShortName));
  use_->setText("Use Photo For " + shortName);
  use_->setAccessibleName("Use Photo For " + shortName);
  use_->show();
  playerLabel_->setText(shortName);
  fileName_->setText(FromFileText(TrimRight(ts.PlayerExtras(slot_, player_).PhotoFile.view())));
  ShowCurrentPhoto();
}

void PlayerPhotosWindow::USECommand_Click() {
  // Needs a photo that has been previewed since the slot was shown, and a chosen player.
  if (availablePhoto_.isEmpty() || player_ <= 0) return;
  const QModelIndex highlighted = photos_->currentIndex();
  if (!highlighted.isValid()) return;
  const std::string name = ToFileText(highlighted.data().toString());
  // At most 40 characters are stored: a name of 45 loses its last 5, and a shorter one is kept
  // whole.
  state_.teamSlots.PlayerExtras(slot_, player_).PhotoFile = name.substr(0, 40);
  fileName_->setText(FromFileText(name));
  ShowCurrentPhoto();
}

void PlayerPhotosWindow::DELETECOMMAND_Click() {
  const QModelIndex highlighted = players_->currentIndex();
  // Goes by the highlighted row, not by player_, so the row is checked against listed_ before it
  // is mapped to a player.
  if (!highlighted.isValid() || highlighted.row() >= static_cast<int>(listed_.size())) return;
  state_.teamSlots.PlayerExtras(slot_, listed_[highlighted.row()]).PhotoFile = "";
  fileName_->clear();
  current_->hide();
}

void PlayerPhotosWindow::DELETEALLCommand_Click() {
  // Asks first, unlike the single delete; a refusal leaves the slot and the labels as they are.
  if (!messages_.Ask("Delete all assignments?", "Delete all assignments?")) return;
  DeleteAllPhotoAssignments(state_.teamSlots, slot_);
  fileName_->clear();
  current_->hide();
}

void PlayerPhotosWindow::Command2_Click() {
  AssignDefaultPhotoNames(state_.teamSlots, slot_);
  // The chosen player's name may just have changed, so label and picture are read again. With
  // nobody chosen there is nothing to refresh.
  if (player_ > 0) {
    fileName_->setText(FromFileText(TrimRight(state_.teamSlots.PlayerExtras(slot_, player_).PhotoFile.view())));
    ShowCurrentPhoto();
  }
}

}  // namespace tolvane::ui
