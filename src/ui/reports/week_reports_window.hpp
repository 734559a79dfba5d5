#pragma once
// The week reports (FBWEEKREPORTS, "Tolvane Football Week Reports"): the weeks 1 to 30 that
// have a finished game, and the fifteen "Report Minimums" a player's game line must reach
// to stand out. A double click on a week builds its report (game scores, then rushing,
// receiving, passing, defensive and special-teams standouts) and shows it in the report
// viewer as a "WEEK" report; the window stays open, keeping its minimums, for another week.

#include <QDialog>
#include <array>

#include "core/data/state.hpp"
#include "core/results/week_report.hpp"

class QLineEdit;
class QListView;
class QStringListModel;

namespace tolvane::ui {

class WindowHost;

class WeekReportsWindow : public QDialog {
  Q_OBJECT
 public:
  WeekReportsWindow(ProgramState& state, WindowHost& windows, QWidget* parent = nullptr);

  // Lists the weeks that have a finished game (each showing does this afresh).
  void ListWeeks();
  // Builds the report of the week in list entry `entry` (from 0) and shows it.
  void ShowWeekReport(int entry);
  // "&Clear Filter": every box emptied, so no player stands out.
  void ClearMinimums();

  // The minimums as the boxes hold them (a blank or non-numeric box counts as 0).
  WeekReportMinimums Minimums() const;
  QLineEdit* MinimumBox(WeekMinimum which) const { return boxes_[static_cast<std::size_t>(which)]; }
  QListView* WeekList() const { return list_; }
  QStringList WeekEntries() const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  WindowHost& windows_;
  QListView* list_ = nullptr;
  QStringListModel* weeks_ = nullptr;
  std::array<QLineEdit*, kWeekMinimumCount> boxes_{};
};

}  // namespace tolvane::ui
