#pragma once
// The audible set-up (form FBAUDIBLE): for each of the eight looks the defence may show, the
// play the offence's quarterback changes to at the line. A choice is stored at once; Clear
// puts every look back to "No change".

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace tolvane {
struct ProgramState;
}

namespace tolvane::ui {

class AudibleWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AudibleWindow(ProgramState& state, QWidget* parent = nullptr);

  void AudibleList_Click(int look, int play);  // look 1..8
  void Command2_Click();                       // "&Clear"
  void Command1_Click();                       // "&Ok"

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override { Command1_Click(); }

 private:
  ProgramState& state_;
  QLabel* audibleLabel_ = nullptr;
  std::array<QComboBox*, 9> lists_{};  // 1..8
  bool filling_ = false;
};

}  // namespace tolvane::ui
