#pragma once
// The player card (form PLAYERFORM): one player of a loaded team slot, or the free agent a
// draft window shows, with his name in the team's colours, positions, ratings, photo and
// specialist roles; his statistics sets on five pages and his league season by play type on
// a sixth; his game-by-game log of the season read from the box files; and a list of the
// roster screen's current players to step to another. Modal from the roster screen, the
// player search and the draft windows; modeless over a game, where "&Ok" redraws the game.
// The card changes no league data and writes no file: its panels are built as text by the
// engine and put straight into the grids.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/data/state.hpp"
#include "core/teams/player_card.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/game_redraw.hpp"

namespace tolvane::ui {

class RosterTabModel;

class PlayerCardWindow : public QDialog {
  Q_OBJECT
 public:
  PlayerCardWindow(ProgramState& state, WindowHost& windows, QWidget* parent = nullptr);

  // The player the next activation shows: entry 1..75 of a loaded slot.
  void SetPlayer(int slot, int player);
  // The free agent a draft window loads into the spare entry 76 of `slot`.
  void SetFreeAgent(int slot, const PlayerEntry& agent);
  // How the card redraws the game beneath it when "&Ok" closes it during a game (the
  // program's own display port unless a test puts in its own).
  void SetGameRedraw(std::unique_ptr<GameRedraw> redraw) { redraw_ = std::move(redraw); }
  // Over a game on its own thread: whether the game is working now. The card then leaves
  // the game's values alone (no refresh, no redraw) until the game waits again.
  void SetGameWorking(std::function<bool()> working) { gameWorking_ = std::move(working); }

  // Every showing (and each return to the modeless card over a game).
  void Form_Activate();
  void DisplayPlayer();
  void PlayerList_Click(int line);
  void STATtab_Click(int page);
  void SSTab1_Click(int view);
  void Command1_Click();

  int Slot() const { return slot_; }
  int Player() const { return player_; }
  QLabel* NameLabel() const { return nameLabel_; }
  QLabel* PhotoLabel() const { return image1_; }
  QLabel* PositionLabel() const { return positionLabel_; }
  QLabel* SpecialLabel() const { return specialLabel_; }
  QLabel* YearLabel() const { return yearLabel_; }
  QLabel* CityLabel() const { return cityLabel_; }
  QLabel* NicknameLabel() const { return nicknameLabel_; }
  // A rating label by its control name ("BKRLabel", "TOTlabel", "SALARYLabel", ...).
  QLabel* RatingLabel(const QString& control) const;
  QTabBar* StatTabs() const { return statTab_; }
  QTabBar* LogTabs() const { return logTab_; }
  QTableWidget* StatGrid(int k) const { return statGrids_[static_cast<std::size_t>(k)]; }
  QTableWidget* AnalysisGrid(int k) const { return analGrids_[static_cast<std::size_t>(k - 1)]; }
  QTableWidget* LogGrid() const { return logGrid_; }
  QListWidget* PlayerList() const { return playerList_; }
  QPushButton* OkButton() const { return ok_; }
  // The lines shown in a grid's text column, top to bottom.
  static QStringList GridLines(const QTableWidget* grid, int column = 0);

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void reject() override;

 private:
  QLabel* AddRating(QWidget* frame, const char* caption, const char* control);
  void ShowPanel(QTableWidget* grid, const CardPanel& panel);
  void ShowIdentity();
  void ShowPhoto();
  void ShowGameLog();
  void FitLogWidth();
  CardPlayer CurrentPlayer() const;
  const RosterTabModel* RosterModel() const;
  bool GameWorking() const { return gameWorking_ && gameWorking_(); }

  ProgramState& state_;
  WindowHost& windows_;
  std::unique_ptr<GameRedraw> redraw_;
  std::function<bool()> gameWorking_;
  int slot_ = 1;
  int player_ = 0;  // 1..75, or kFreeAgentEntry
  std::optional<PlayerEntry> agent_;
  std::vector<int> listed_;  // the player of each list line

  QLabel* nameLabel_ = nullptr;
  QLabel* image1_ = nullptr;
  QLabel* positionLabel_ = nullptr;
  QLabel* specialLabel_ = nullptr;
  QLabel* yearLabel_ = nullptr;
  QLabel* cityLabel_ = nullptr;
  QLabel* nicknameLabel_ = nullptr;
  QHash<QString, QLabel*> ratings_;
  QTabBar* statTab_ = nullptr;
  QStackedWidget* statPages_ = nullptr;
  std::array<QTableWidget*, 4> statGrids_{};
  std::array<QTableWidget*, 3> analGrids_{};
  QTabBar* logTab_ = nullptr;
  QTableWidget* logGrid_ = nullptr;
  QListWidget* playerList_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// Registers the player card (PLAYERFORM) and the player search (searchform) with the host.
void RegisterPlayerCardWindows(WindowHost& host, ProgramState& state);

}  // namespace tolvane::ui
