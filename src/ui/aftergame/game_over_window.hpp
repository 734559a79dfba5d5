#pragma once
// The game-over window (form GAMEDONEFORM): the final score of the game just played, its
// box score and play-by-play, its film, the box score mailed to the league members and
// the game mailed to the league statistician. Exit, its only way out, tells the playoff
// news and leaves the program with no game in progress.

#include <QDialog>
#include <functional>

#include "core/data/state.hpp"
#include "ui/aftergame/mail_settings_dialog.hpp"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tolvane {
enum class GameOverReport;
}

namespace tolvane::ui {

class MessageService;
class WindowHost;

class GameOverWindow : public QDialog {
  Q_OBJECT
 public:
  // `closeNetwork` closes the connection of a network game at Exit (may be empty).
  GameOverWindow(ProgramState& state, WindowHost& windows, MessageService& messages, MailServices mail,
                 std::function<void()> closeNetwork, QWidget* parent = nullptr);

  bool Expanded() const;

  void Boxscore();
  void PlayByPlay();
  void ViewBoth();
  void SaveFilm();
  void SendBoxScore();
  void SendToStatistician();
  void Exit();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override { Exit(); }

 private:
  void Report(GameOverReport kind);
  void RefreshMailButtons();

  ProgramState& state_;
  WindowHost& windows_;
  MessageService& messages_;
  MailServices mail_;
  std::function<void()> closeNetwork_;
  QLabel* visitor_ = nullptr;
  QLabel* home_ = nullptr;
  QLabel* visitorScore_ = nullptr;
  QLabel* homeScore_ = nullptr;
  QRadioButton* traditional_ = nullptr;
  QRadioButton* expanded_ = nullptr;
  QGroupBox* emailFrame_ = nullptr;
  QPushButton* sendBox_ = nullptr;
  QPushButton* statistician_ = nullptr;
  bool kindChosen_ = false;  // the box-score kind was chosen in an earlier game
  bool exiting_ = false;
};

}  // namespace tolvane::ui
