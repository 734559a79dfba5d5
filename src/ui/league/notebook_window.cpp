#include "ui/league/notebook_window.hpp"

#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/data/text.hpp"
#include "core/league/notebook.hpp"
#include "core/season/league_teams.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/league/controls.hpp"

namespace tolvane::ui {

namespace {
constexpr const char* kNotebookCaption = "League Notebook";
}

NotebookWindow::NotebookWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), state_(state) {
  PrepareLeagueDialog(*this, "FBLEAGUENOTEBOOK", kNotebookCaption);
  setFont(ArialFont(8.25));
  // No title bar: a dark red page with a thick frame line.
  setStyleSheet("QDialog#FBLEAGUENOTEBOOK { background: #800000; border: 4px solid black; }");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  teamList_->setAccessibleName("Notebook page");
  layout->addWidget(teamList_);
  text1_ = new QPlainTextEdit(this);
  text1_->setObjectName("Text1");
  text1_->setAccessibleName("Notes");
  text1_->setMinimumSize(420, 300);
  text1_->setFont(ArialFont(9.75));
  layout->addWidget(text1_, 1);
  ok_ = LeagueButton(this, "Command1", "&Ok");
  layout->addWidget(ok_, 0, Qt::AlignHCenter);
  connect(teamList_, &QComboBox::activated, this, &NotebookWindow::TeamList_Click);
  connect(ok_, &QPushButton::clicked, this, &NotebookWindow::Command1_Click);
}

void NotebookWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

void NotebookWindow::Form_Activate() {
  pages_.assign(1, kLeaguePage);
  teamList_->clear();
  teamList_->addItem("League Notes");
  for (int team : NotebookTeams(state_)) {
    teamList_->addItem(FromFileText(CityName(state_, team)));
    pages_.push_back(team);
  }
  teamList_->setCurrentIndex(0);
  page_ = kLeaguePage;
  DisplayNotes();
}

void NotebookWindow::DisplayNotes() {
  text1_->clear();
  text1_->setPlainText(FromFileText(ReadNotes(state_, page_)));
}

bool NotebookWindow::Keep() {
  try {
    WriteNotes(state_, page_, ToFileText(text1_->toPlainText()));
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The notes could not be saved: ") + e.what(), kNotebookCaption,
                                MessageIcon::Exclamation);
    return false;
  }
  return true;
}

void NotebookWindow::TeamList_Click(int item) {
  if (item < 0 || item >= static_cast<int>(pages_.size())) return;
  // An emptied page is not written here: only "Ok" clears a page's notes.
  if (!Trim(ToFileText(text1_->toPlainText())).empty() && !Keep()) {
    // The text stays on the screen, and so does its page.
    const auto shown = std::find(pages_.begin(), pages_.end(), page_);
    teamList_->setCurrentIndex(static_cast<int>(shown - pages_.begin()));
    return;
  }
  page_ = pages_[static_cast<std::size_t>(item)];
  DisplayNotes();
}

void NotebookWindow::Command1_Click() {
  if (Keep() || state_.messages->AskYesNo("Close the notebook without saving this page?", kNotebookCaption, true)) accept();
}

void NotebookWindow::reject() { Command1_Click(); }

}  // namespace tolvane::ui
