#pragma once
// The game preferences (form GAMESETUP). With no game in progress it edits the user's
// preferences for display, narration, sounds and the play clock. Before a new game it also
// sets the coaches, the kind of game, the stadium and month with their weather, the point
// spread and the toss winner's opening choice; its "&Ok" (and "&Cancel", which cannot leave
// a new game) puts the game into its starting state and runs the toss. During a game it
// changes the coaches, the computer's help and the zoom.
//
// Shown modal, kept between uses; every showing starts from the preferences on disk.

#include <QDialog>
#include <array>

#include "core/data/state.hpp"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tolvane::ui {

class MessageService;
class WindowHost;

class GameSetupWindow : public QDialog {
  Q_OBJECT
 public:
  GameSetupWindow(ProgramState& state, WindowHost& windows, MessageService& messages, QWidget* parent = nullptr);

  void Ok();
  void Cancel();
  // A month option (1 August .. 6 January) and a stadium of the list (index from 0).
  void ChooseMonth(int month);
  void ChooseStadium(int index);
  // Up from the activation until "&Ok" finishes or "&Cancel" leaves a running game.
  bool FormOpen() const { return formOpen_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;  // Esc presses "&Ok"

 private:
  void Activate();
  void BuildPreferences();
  void BuildGame();
  void ShowWeatherLabels();
  void ShowSpread();
  void PrepareStadiumAndMonth();
  void ShowSampleLine();
  void PickColour(bool background);
  void StorePreferences();
  QCheckBox* Check(const char* name, const char* caption, QWidget* parent);

  ProgramState& state_;
  WindowHost& windows_;
  MessageService& messages_;
  bool activating_ = false;
  bool finishing_ = false;
  bool formOpen_ = false;

  QScrollBar* pbpSpeed_ = nullptr;
  QScrollBar* pbpPause_ = nullptr;
  QScrollBar* videoSpeed_ = nullptr;
  QCheckBox* clickToHide_ = nullptr;
  QCheckBox* shortPbp_ = nullptr;
  QCheckBox* pbpBold_ = nullptr;
  QCheckBox* playerBold_ = nullptr;
  QCheckBox* uniform_ = nullptr;
  QCheckBox* endZone_ = nullptr;
  QCheckBox* offenseStats_ = nullptr;
  QCheckBox* defenseStats_ = nullptr;
  QCheckBox* hideOptions_ = nullptr;
  QCheckBox* sound_ = nullptr;
  QCheckBox* whistle_ = nullptr;
  QCheckBox* teamTd_ = nullptr;
  QCheckBox* penaltyPause_ = nullptr;
  QCheckBox* video_ = nullptr;
  QCheckBox* inset_ = nullptr;
  QCheckBox* playClock_ = nullptr;
  QCheckBox* disableInternet_ = nullptr;
  QCheckBox* bothDefenses_ = nullptr;
  QCheckBox* bothOffenses_ = nullptr;
  QComboBox* pbpFont_ = nullptr;
  QComboBox* newsFont_ = nullptr;
  QComboBox* newsLeaders_ = nullptr;
  QComboBox* display_ = nullptr;
  QComboBox* playerFont_ = nullptr;
  QComboBox* labelBorder_ = nullptr;
  QComboBox* tabFont_ = nullptr;
  QComboBox* offenseClock_ = nullptr;
  QComboBox* defenseClock_ = nullptr;
  QComboBox* zoom_ = nullptr;
  QRadioButton* traditional_ = nullptr;
  QRadioButton* expanded_ = nullptr;
  QRadioButton* instant_ = nullptr;
  QRadioButton* regular_ = nullptr;
  QRadioButton* leagueGame_ = nullptr;
  QRadioButton* exhibitionGame_ = nullptr;
  QRadioButton* visitorComputer_ = nullptr;
  QRadioButton* visitorHuman_ = nullptr;
  QRadioButton* homeComputer_ = nullptr;
  QRadioButton* homeHuman_ = nullptr;
  QRadioButton* receive_ = nullptr;
  QRadioButton* kick_ = nullptr;
  std::array<QRadioButton*, 7> months_{};  // 1 August .. 6 January
  QButtonGroup* monthGroup_ = nullptr;
  QGroupBox* visitorFrame_ = nullptr;
  QGroupBox* homeFrame_ = nullptr;
  QGroupBox* computerFrame_ = nullptr;
  QGroupBox* tossFrame_ = nullptr;
  QGroupBox* kindFrame_ = nullptr;
  QGroupBox* monthFrame_ = nullptr;
  QGroupBox* playClockFrame_ = nullptr;
  QListWidget* stadiums_ = nullptr;
  QLabel* stadiumName_ = nullptr;
  QLabel* temperature_ = nullptr;
  QLabel* wind_ = nullptr;
  QLabel* precipitation_ = nullptr;
  QLabel* homeField_ = nullptr;
  QLabel* spread_ = nullptr;
  QLabel* sample_ = nullptr;
  QLabel* ip_ = nullptr;
  QPushButton* ticker_ = nullptr;
};

}  // namespace tolvane::ui
