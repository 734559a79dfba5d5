#pragma once
// The player editor (form MODIFYPLAYER, "Modify Player" or "Create A New Player"): one
// player of the roster screen's team, his identity, salary, age, injury, positions and
// ratings and one of his two season lines ("Real Life" or "Computer Season"). "&Save"
// checks the boxes and stores them into the team slot in memory; the roster screen saves
// the team. With the projection tools on, a frame of "+" and "-" rows scales a group of the
// statistics by ten per cent.

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "core/data/state.hpp"
#include "core/teams/player_editor.hpp"
#include "ui/common/message_service.hpp"

namespace tolvane::ui {

class PlayerEditorWindow : public QDialog {
  Q_OBJECT
 public:
  PlayerEditorWindow(ProgramState& state, MessageService& messages, QWidget* parent = nullptr);

  // "&Modify Player": player `player` of `slot`, "Real Life" chosen; the boxes are filled
  // unless they already hold his values.
  void PrepareModify(int slot, int player);
  // "&Create Player": the boxes preset for a new player of the team in `slot`.
  void PrepareCreate(int slot);
  // Fills every box from the player and his line of the chosen kind.
  void LoadStats();
  // "Real Life" (1) or "Computer Season" (2): the boxes filled again, edits dropped.
  void StatKind_Click(StatKind kind);
  // Checks, stores and hides; false when a check failed (the user was told).
  bool Save_Click();
  // "&Cancel" and the close box: "Exit without saving?"; true when the window hid.
  bool Cancel_Click();
  // "+" (add) or "-" of projection row 0..5.
  void Projection_Click(int row, bool add);

  // The frame of "+" and "-" rows, shown only with the tools on.
  void SetProjectionToolsOn(bool on);
  bool ProjectionToolsOn() const { return projectionOn_; }

  QLineEdit* Box(PlayerField field) const { return boxes_[static_cast<int>(field)]; }
  QLineEdit* StatBox(std::string_view name) const;
  QRadioButton* RealLifeOption() const { return realLife_; }
  QRadioButton* SeasonOption() const { return season_; }
  QGroupBox* ProjectionFrame() const { return projectionFrame_; }
  QPushButton* ProjectionButton(int row, bool add) const { return (add ? adds_ : subtracts_)[row]; }
  bool Loaded() const { return loaded_; }
  bool CreateMode() const { return create_; }
  int Player() const { return player_; }
  // The values of the boxes as they stand.
  PlayerEditorValues Values() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Show(const PlayerEditorValues& values);
  StatKind Kind() const { return season_->isChecked() ? StatKind::Season : StatKind::RealLife; }
  void Choose(StatKind kind);

  ProgramState& state_;
  MessageService& messages_;
  int slot_ = 1;
  int player_ = 0;
  bool create_ = false;
  bool loaded_ = false;
  bool projectionOn_ = false;
  bool choosing_ = false;
  std::array<QLineEdit*, kPlayerFieldCount> boxes_{};
  std::array<QLineEdit*, kEditorStatCount> stats_{};
  QRadioButton* realLife_ = nullptr;
  QRadioButton* season_ = nullptr;
  QGroupBox* projectionFrame_ = nullptr;
  std::array<QPushButton*, kProjectionRows> adds_{};
  std::array<QPushButton*, kProjectionRows> subtracts_{};
};

}  // namespace tolvane::ui
