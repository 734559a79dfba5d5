#pragma once
// The team window (form GAMETEAMS): the user picks the visiting and the home team from the
// league's eighteen division lists and the kind of game, and presses "&Play". The game is
// then set up: both teams loaded, the preferences window shown, and either the game window
// opened or, for two computer coaches at the instant speed, the game played at once.
//
// The window is kept between uses; each showing starts afresh on the first page with no
// team chosen. Closing it with the close box acts as "&Cancel".

#include <QDialog>
#include <array>

#include "core/data/state.hpp"
#include "core/season/game_setup_flow.hpp"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace tolvane::ui {

class ClickableLabel;
class MessageService;
class WindowHost;

class GameTeamsWindow : public QDialog {
  Q_OBJECT
 public:
  // `windows` opens the preferences, league set-up and game windows; `messages` shows the
  // refusals.
  GameTeamsWindow(ProgramState& state, WindowHost& windows, MessageService& messages, QWidget* parent = nullptr);

  void RemakeTeamList();
  void SelectPage(int page);
  // A press on list `list` (1..9) at `row`: the list the buttons take their team from.
  void PressList(int list, int row);
  void ChooseVisitor();
  void ChooseHome();
  void Play();
  void Cancel();

  int VisitorChoice() const { return visitorChoice_; }
  int HomeChoice() const { return homeChoice_; }
  QListWidget* TeamList(int list) const { return lists_[list - 1]; }
  // The outcome of the last instant game played from this window.
  const InstantGameOutcome& LastInstantGame() const { return lastInstant_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;  // Esc: "&Cancel"

 private:
  void Choose(bool visitor);
  ChosenGameKind KindChosen() const;
  void StartGameOrStop();

  ProgramState& state_;
  WindowHost& windows_;
  MessageService& messages_;
  QTabBar* tabs_ = nullptr;
  std::array<QListWidget*, 9> lists_{};
  std::array<QLineEdit*, 18> divisions_{};
  QRadioButton* league_ = nullptr;
  QRadioButton* exhibition_ = nullptr;
  QRadioButton* scenario_ = nullptr;
  QPushButton* visitor_ = nullptr;
  QPushButton* home_ = nullptr;
  ClickableLabel* leagueText_ = nullptr;
  QLabel* playerText_ = nullptr;
  int page_ = 0;
  int lastList_ = 0;  // 0 until a list is pressed
  int visitorChoice_ = 0;
  int homeChoice_ = 0;
  bool closingByButton_ = false;
  InstantGameOutcome lastInstant_;
};

}  // namespace tolvane::ui
