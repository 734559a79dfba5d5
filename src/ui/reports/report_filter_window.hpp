#pragma once
// The report filter (FBREPORTVALID): the divisions whose teams the next report covers. A
// click on a division switches it; "Select &All" and "&Unselect All" choose all or none;
// "&Ok" (also Enter and Esc) marks the team numbers of the chosen divisions and hides the
// window. The close box hides it and leaves the team marks as they were. The window is
// kept, so the division marks stay for its next showing.

#include <QDialog>
#include <QStringList>

#include "core/data/state.hpp"

class QListView;
class QStringListModel;

namespace tolvane::ui {

class ReportFilterWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ReportFilterWindow(League& league, QWidget* parent = nullptr);

  QListView* List() const { return list_; }
  // The entries as shown: a marker (" > " chosen, four blanks not) and the division's name
  // ("---" for an empty one).
  QStringList Entries() const;

  void DisplayList();
  // Switches division `division` (1..18) between chosen and not chosen.
  void ToggleDivision(int division);
  void SelectAll();
  void UnselectAll();
  void Ok();
  void reject() override { Ok(); }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  League& league_;
  QListView* list_ = nullptr;
  QStringListModel* model_ = nullptr;
};

}  // namespace tolvane::ui
