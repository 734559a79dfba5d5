#pragma once
// The league notebook (form FBLEAGUENOTEBOOK): free-text notes kept in the league folder,
// one page for the league and one for each team.

#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane::ui {

class NotebookWindow : public QDialog {
  Q_OBJECT
 public:
  explicit NotebookWindow(ProgramState& state, QWidget* parent = nullptr);

  void Form_Activate();  // the team list filled, the league page shown
  void DisplayNotes();   // the current page read from its file
  // Choosing a list entry: a page with text is kept first, then the chosen page shown.
  void TeamList_Click(int item);
  void Command1_Click();  // "Ok": the page kept (blank or not), the window hidden

  int Page() const { return page_; }
  QComboBox* TeamList() const { return teamList_; }
  QPlainTextEdit* NotesText() const { return text1_; }
  QPushButton* OkButton() const { return ok_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc is "Ok"

 private:
  bool Keep();  // writes the shown text to the current page; false (and told) on failure

  ProgramState& state_;
  QComboBox* teamList_ = nullptr;
  QPlainTextEdit* text1_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::vector<int> pages_;  // list entry -> page (0 the league, else the team number)
  int page_ = 0;
};

}  // namespace tolvane::ui
