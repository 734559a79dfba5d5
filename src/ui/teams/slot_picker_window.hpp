#pragma once
// The slot picker (form ONETEAM): the 18 divisions and the team numbers of the one shown,
// for choosing a team number. What is done with the number chosen is the opener's task:
// the team menu moves a team there; another opener gives its own caption, command and
// action. The picker remembers the division shown between openings.

#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <functional>

#include "core/data/state.hpp"
#include "ui/common/message_service.hpp"

namespace tolvane::ui {

// What one opening of the picker is for.
struct SlotPickerTask {
  QString caption;         // the window's caption, repeated at its top
  QString commandCaption;  // the command button's caption
  // Runs on the chosen team number; true closes the picker, false keeps it open (the
  // action has told the user why).
  std::function<bool(int team)> act;
};

class SlotPickerWindow : public QDialog {
  Q_OBJECT
 public:
  SlotPickerWindow(League& league, MessageService& messages, QWidget* parent = nullptr);

  // Shows the picker for `task`, window-modal over its parent; `finished` follows.
  void Pick(SlotPickerTask task);

  void Form_Activate();
  void DISPLAYDIV();               // the numbers of the remembered division
  void DIVlist_Click(int row);     // remembers the division and shows its numbers
  void TRADECommand_Click();       // the command button, and a double-click on a number
  void Command2_Click();           // "Cancel"

  int ShownDivision() const { return division_; }
  QListView* Divisions() const { return divisions_; }
  QListView* Locations() const { return locations_; }
  QPushButton* Command() const { return command_; }
  QLabel* Heading() const { return heading_; }

 private:
  League& league_;
  MessageService& messages_;
  SlotPickerTask task_;
  int division_ = 1;
  QStringListModel* divisionModel_ = nullptr;
  QStringListModel* locationModel_ = nullptr;
  QListView* divisions_ = nullptr;
  QListView* locations_ = nullptr;
  QLabel* heading_ = nullptr;
  QPushButton* command_ = nullptr;
};

}  // namespace tolvane::ui
