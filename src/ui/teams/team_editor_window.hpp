#pragma once
// The team editor (form MODIFYTEAMMENU): a team's names, kind, base year, penalty rating,
// schedule strength, home park, colours, pictures and the contact data of its coach, for
// the team loaded in a slot or for a new team. "Save" (and the close box) stores the boxes;
// "Cancel" (and Escape) leaves them. The colour, picture and delete buttons change the
// slot's records at once, so that they stay also after "Cancel": whether they reach the
// disk is the opener's save.

#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/data/state.hpp"
#include "core/teams/team_editor.hpp"
#include "ui/common/message_service.hpp"

namespace tolvane::ui {

class ClickableLabel;

class TeamEditorWindow : public QDialog {
  Q_OBJECT
 public:
  // The four colours of a team, each with its button and swatch.
  enum class TeamColour { HomeFore, HomeBack, RoadFore, RoadBack };

  TeamEditorWindow(League& league, MessageService& messages, QWidget* parent = nullptr);

  // Shows the editor on the team of slot `slot` of `game` (team number `team`: the team's
  // own in edit mode, the free number in create mode), window-modal over its parent;
  // `finished` follows. `game` must outlive the showing.
  void Edit(Game& game, int slot, int team, TeamEditorMode mode);

  void Form_Activate();
  void SAVECommand_Click();  // "Save"
  void Command1_Click();     // "Cancel"
  // A click on a file of a picture's list shows it and remembers it.
  void PictureList_Click(TeamPicture picture, int row);
  void UsePicture_Click(TeamPicture picture);     // "Use Logo", "Use Field"
  void DeletePicture_Click(TeamPicture picture);  // "Delete"
  void LOGOImage_Click();                         // the logo preview: the file clicked last
  // Opens the colour dialog for one colour; the colour chosen is stored at once.
  void PickColour(TeamColour colour);

  // What the boxes hold now, as the editor's save takes it.
  TeamEditorForm ShownForm() const;
  TeamEditorMode Mode() const { return mode_; }
  // Whether the last showing ended with the boxes stored.
  bool Saved() const { return saved_; }

  QLineEdit* Text(const QString& control) const;
  QPushButton* Button(const QString& control) const;
  QScrollBar* Bar(const QString& control) const;
  QLabel* Label(const QString& control) const;
  QListView* ParkList() const { return parks_; }
  QListView* PictureList(TeamPicture picture) const;
  QLabel* Preview(TeamPicture picture) const;
  QLabel* Swatch(TeamColour colour) const;

 protected:
  void reject() override;                      // Escape: "Cancel"
  void closeEvent(QCloseEvent* e) override;    // the close box: "Save"

 private:
  struct PictureFrame {
    QListView* list = nullptr;
    QLabel* preview = nullptr;
  };
  TeamMiscRecord& Misc() const;
  void ShowForm(const TeamEditorForm& form);
  void ShowPicture(TeamPicture picture, const std::vector<std::filesystem::path>& files);
  void ShowColours();
  QWidget* BuildTeamFrames();
  QWidget* BuildCoachFrames();
  QWidget* BuildPictureFrames();

  League& league_;
  MessageService& messages_;
  Game* game_ = nullptr;
  int slot_ = 1;
  int team_ = 0;
  TeamEditorMode mode_ = TeamEditorMode::Edit;
  bool saved_ = false;
  std::string lastPictureFile_;  // the file last clicked in any picture list
  std::vector<std::string> pictureFiles_;
  QStringListModel* pictureModel_ = nullptr;
  QStringListModel* parkModel_ = nullptr;
  QListView* parks_ = nullptr;
  QButtonGroup* kinds_ = nullptr;
  QLabel* homeColours_ = nullptr;
  QLabel* roadColours_ = nullptr;
  std::map<TeamPicture, PictureFrame> pictures_;
  std::array<QLabel*, 4> swatches_{};
};

}  // namespace tolvane::ui
