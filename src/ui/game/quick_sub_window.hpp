#pragma once
// The quick substitution (form QUICKSUB): the players who may take one place of the platoon
// in use, the holder's photo, ratings and statistics; a double-click puts a player in the
// place at once, and the window stays open for a further change. The game window says which
// place before it opens the window; the play clock closes it when time runs short.

#include <QDialog>

#include "core/gamescreen/quick_substitution.hpp"

class QLabel;
class QListWidget;
class QPushButton;

namespace tolvane {
struct ProgramState;
}

namespace tolvane::ui {

class StatsSurface;

class QuickSubWindow : public QDialog {
  Q_OBJECT
 public:
  explicit QuickSubWindow(ProgramState& state, QWidget* parent = nullptr);

  // The place the next opening is about.
  void SetPlace(const SubstitutionPlace& place);
  const SubstitutionPlace& Place() const { return place_; }
  // The player in the place now.
  int Holder() const { return holder_; }

  void List1_DblClick(int row);  // a substitute chosen
  void QUICKSUBSTATS();          // the holder's photo, label and statistics drawn again
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override { Command1_Click(); }

 private:
  ProgramState& state_;
  SubstitutionPlace place_;
  int holder_ = 0;
  std::vector<int> entryPlayers_;
  QListWidget* list1_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* image1_ = nullptr;
  StatsSurface* surface_ = nullptr;
  QPushButton* command1_ = nullptr;
};

}  // namespace tolvane::ui
