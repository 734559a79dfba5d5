#pragma once
// The default-ratings calculator (form FBRATINGSFORM): ratings for every player of one team
// slot from the players' real-life lines, six season figures of the team typed here and the
// league's four averages (LEAGUE.DAT), in the groups checked. The ratings go into the slot
// in memory; the roster screen saves the team when it closes. The window is hidden, not
// closed, so the team figures and checks keep their values for the next use; the league
// figures are read again at every showing.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "core/data/state.hpp"
#include "core/teams/default_ratings.hpp"
#include "ui/common/message_service.hpp"

namespace tolvane::ui {

class DefaultRatingsWindow : public QDialog {
  Q_OBJECT
 public:
  DefaultRatingsWindow(ProgramState& state, MessageService& messages, QWidget* parent = nullptr);

  // The team slot the next calculation rates (the roster screen's).
  void SetSlot(int slot) { slot_ = slot; }
  int Slot() const { return slot_; }

  void Form_Activate();  // the league figures from LEAGUE.DAT, which is rewritten with them
  void CalculateRatings_Click();
  void Cancel_Click();

  // What the fields and boxes hold.
  TeamFigures TypedTeamFigures() const;
  LeagueAverages TypedLeagueAverages() const;
  RatingGroups CheckedGroups() const;

  // The team fields in the order of TeamFigures, the league fields in the file's order.
  QLineEdit* TeamField(int index) const { return teamFields_[static_cast<std::size_t>(index)]; }
  QLineEdit* LeagueField(int index) const { return leagueFields_[static_cast<std::size_t>(index)]; }
  QCheckBox* Check(const QString& control) const;
  QPushButton* CalculateButton() const { return calculate_; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  MessageService& messages_;
  int slot_ = 1;
  std::array<QLineEdit*, 6> teamFields_{};
  std::array<QLineEdit*, 4> leagueFields_{};
  QPushButton* calculate_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace tolvane::ui
