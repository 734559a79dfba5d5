#pragma once
// The photo window (form FBPHOTOS, "Tolvane Football Player Photos"): the pictures of the
// photo folder and the team's players by full name; a picture is assigned to the chosen
// player, an assignment or all of them deleted, or every photo named after its player.
// The names change in the team slot in memory; the roster screen saves them with the team.
// The window never copies, moves or deletes a picture.

#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <vector>

#include "core/data/state.hpp"
#include "ui/common/message_service.hpp"

namespace tolvane::ui {

class PlayerPhotosWindow : public QDialog {
  Q_OBJECT
 public:
  PlayerPhotosWindow(ProgramState& state, MessageService& messages, QWidget* parent = nullptr);

  // The team in `slot`, shown afresh.
  void SetSlot(int slot);
  void Form_Activate();
  void PIXFile_Click(int row);      // an available photo previewed
  void PLAYERlist_Click(int row);   // the player chosen
  void USECommand_Click();
  void DELETECOMMAND_Click();
  void DELETEALLCommand_Click();
  void Command2_Click();            // "Assign Default Names Last_First.JPG"

  const std::vector<int>& ListedPlayers() const { return listed_; }
  int ChosenPlayer() const { return player_; }
  QListView* Photos() const { return photos_; }
  QListView* PlayerList() const { return players_; }
  QPushButton* UseButton() const { return use_; }
  QLabel* CurrentPhoto() const { return current_; }
  QLabel* Preview() const { return preview_; }
  QLabel* FileNameLabel() const { return fileName_; }
  QLabel* TeamLabel() const { return team_; }

 private:
  void ShowCurrentPhoto();
  ProgramState& state_;
  MessageService& messages_;
  int slot_ = 1;
  int player_ = 0;
  QString availablePhoto_;
  std::vector<int> listed_;
  QStringListModel* photoModel_ = nullptr;
  QStringListModel* playerModel_ = nullptr;
  QListView* photos_ = nullptr;
  QListView* players_ = nullptr;
  QLabel* preview_ = nullptr;
  QLabel* current_ = nullptr;
  QLabel* noPhoto_ = nullptr;
  QLabel* team_ = nullptr;
  QLabel* playerLabel_ = nullptr;
  QLabel* fileName_ = nullptr;
  QPushButton* use_ = nullptr;
};

}  // namespace tolvane::ui
