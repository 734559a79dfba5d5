#pragma once
// The stadium editor (form PARKFORM): lists the stadiums by name, edits one at a time
// (name, location, surface, wind, precipitation, home advantage and the mean temperatures
// from August to January), adds new ones and saves the table. Every opening starts afresh
// on the neutral park.

#include <QDialog>
#include <array>
#include <vector>

#include "core/data/state.hpp"

class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;

namespace tolvane::ui {

class MessageService;

class ParkForm : public QDialog {
  Q_OBJECT
 public:
  // The stadium table lives in the state's league tables; its file in the program folder.
  ParkForm(ProgramState& state, MessageService& messages, QWidget* parent = nullptr);

  void DisplayParks();
  void DisplayKeyPark();
  void SelectListEntry(int index);
  void AddNewStadium();
  void SaveChanges();
  void Cancel();
  int EditedPark() const { return editedPark_; }

 protected:
  void reject() override { Cancel(); }

 private:
  ParkRecord& Edited();

  ProgramState& state_;
  MessageService& messages_;
  int editedPark_ = 1;
  std::vector<int> listOrder_;
  QListWidget* parks_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* city_ = nullptr;
  QListWidget* surface_ = nullptr;
  std::array<QScrollBar*, 3> tendencies_{};  // wind, precipitation, advantage
  std::array<QLabel*, 3> tendencyLabels_{};
  std::array<QScrollBar*, 6> temperatures_{};  // August .. January
  std::array<QLabel*, 6> temperatureLabels_{};
  bool showing_ = false;
};

}  // namespace tolvane::ui
