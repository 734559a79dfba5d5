#pragma once
// The big-game chart (form BIGGAMEFORM), which ranks the league's outstanding single-game
// performances of one category into a report, and the ticker window (form TICKERFORM),
// which shows one score of another game of the week.

#include <QDialog>
#include <array>
#include <string>

#include "core/data/state.hpp"
#include "core/results/big_games.hpp"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tolvane::ui {

class MessageService;
class WindowHost;

class BigGameWindow : public QDialog {
  Q_OBJECT
 public:
  BigGameWindow(ProgramState& state, WindowHost& windows, MessageService& messages, QWidget* parent = nullptr);

  // The chosen category (1..8).
  int Option() const;
  void ViewReport();

 private:
  ProgramState& state_;
  WindowHost& windows_;
  MessageService& messages_;
  std::array<QRadioButton*, kBigGameChartCategories> options_{};
  QLineEdit* quantity_ = nullptr;
};

class TickerWindow : public QDialog {
  Q_OBJECT
 public:
  explicit TickerWindow(QWidget* parent = nullptr);
  void SetEntry(const std::string& score, const std::string& lastScore, const std::string& time);

 private:
  QLabel* score_ = nullptr;
  QLabel* time_ = nullptr;
  QLabel* lastScore_ = nullptr;
};

}  // namespace tolvane::ui
