#pragma once
// The match-up analysis (form FBMATCH): how the offence's platoon matches up with the
// defence's, receiver by receiver, against man and zone coverage and on each kind of run,
// in words from "Very Poor-" to "Excellent+". Other platoons of either side can be compared;
// nothing of the game changes. The game window's play clock runs on behind it and closes it
// at ten seconds.

#include <QDialog>

class QLabel;
class QListWidget;
class QTableWidget;

namespace tolvane {
struct ProgramState;
}

namespace tolvane::ui {

class MatchupWindow : public QDialog {
  Q_OBJECT
 public:
  explicit MatchupWindow(ProgramState& state, QWidget* parent = nullptr);

  void DisplayData();  // rates and fills the three grids for the chosen platoons
  void TempOplatList_Click(int row);
  void TempDplatList_Click(int row);
  void Command1_Click();
  // The play clock's text, copied in every second while the window is up.
  void SetPlayClockText(const QString& text);

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override { Command1_Click(); }

 private:
  ProgramState& state_;
  int offensePlatoon_ = 1;
  int defensePlatoon_ = 1;
  QLabel* label9_ = nullptr;
  QLabel* playClockLabel_ = nullptr;
  QListWidget* offenseList_ = nullptr;
  QListWidget* defenseList_ = nullptr;
  QTableWidget* zoneGrid_ = nullptr;
  QTableWidget* coverGrid_ = nullptr;
  QTableWidget* runGrid_ = nullptr;
  bool filling_ = false;
};

}  // namespace tolvane::ui
