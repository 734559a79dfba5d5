#pragma once
// The phrase editor (form DESCRIP, "Play By Play Descriptions"): the 200 stock phrases of
// the play-by-play, searched by the start of their built-in text, with wordings 2 to 20 of
// each edited in place and saved to the phrase file. Wording 1 is the built-in text.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "core/data/state.hpp"

namespace tolvane::ui {

class PhraseEditorWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PhraseEditorWindow(ProgramState& state, QWidget* parent = nullptr);

  void Form_Activate();  // the table reloaded from the file, phrase 1 shown
  void DISPLAYpbp();
  void PBPlist_Click(int row);
  void PBPtext_Change(int box);  // box 1..20
  void SEARCHTEXT_Change();
  void SAVECommand_Click();
  void CancelCommand_Click();

  int CurrentPhrase() const { return current_; }
  QListWidget* List() const { return list_; }
  QLineEdit* SearchText() const { return search_; }
  QLineEdit* Box(int box) const { return boxes_[static_cast<std::size_t>(box)]; }
  QGroupBox* Frame() const { return frame_; }
  QLabel* FileLabel() const { return fileLabel_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // the close box and Esc: changes stay in memory

 private:
  ProgramState& state_;
  int current_ = 1;
  QListWidget* list_ = nullptr;
  QLineEdit* search_ = nullptr;
  QGroupBox* frame_ = nullptr;
  std::array<QLineEdit*, 21> boxes_{};  // 1..20
  QLabel* fileLabel_ = nullptr;
};

}  // namespace tolvane::ui
