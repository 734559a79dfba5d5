#pragma once
// The program's start window. It runs the start-up loaders when it is created and shows
// the current league.

#include <QLabel>
#include <QMainWindow>

#include "core/data/state.hpp"
#include "ui/common/qt_messages.hpp"

namespace tolvane::ui {

class MAINMENU : public QMainWindow {
  Q_OBJECT
 public:
  explicit MAINMENU(ProgramState& state, QWidget* parent = nullptr);
  ~MAINMENU() override;

  // Runs the start-up loaders; false after the fatal stop (the program must end).
  bool RunStartup();

 private:
  void ShowLeague();

  ProgramState& state_;
  QtMessages messages_;
  QLabel* leagueLabel_ = nullptr;
};

}  // namespace tolvane::ui
