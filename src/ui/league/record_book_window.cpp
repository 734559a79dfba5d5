#include "ui/league/record_book_window.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/league/controls.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kRecordBookCaption = "Edit Records";

struct ButtonPlace {
  int number;
  const char* caption;
};
constexpr ButtonPlace kButtons[] = {{1, "&Previous"}, {2, "&Next"}, {6, "&Game"},
                                    {5, "&Season"},   {4, "&Save"}, {3, "&Cancel"}};

}  // namespace

RecordBookWindow::RecordBookWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  PrepareLeagueDialog(*this, "FBEDITRECORDS", kRecordBookCaption);
  setFont(ArialFont(8.25));
  auto* layout = new QVBoxLayout(this);
  frame_ = new QGroupBox("Key Record", this);
  frame_->setObjectName("Frame1");
  frame_->setAccessibleName("Record entry");
  frame_->setFont(ArialFont(9.75, true));
  auto* grid = new QGridLayout(frame_);
  auto row = [&](int r, const char* name, const char* label, int maxLength) {
    auto* caption = LeagueLabel(frame_, QString("Label%1").arg(r + 1), label);
    caption->setFont(ArialFont(8.25));
    grid->addWidget(caption, r, 0);
    QLineEdit* box = LeagueText(frame_, name, label, maxLength);
    box->setFont(ArialFont(8.25));
    grid->addWidget(box, r, 1);
    return box;
  };
  stat_ = row(0, "STATText", "Record", 4);
  holder_ = row(1, "HOLDERText", "Record Holder", 10);
  abbrev_ = row(2, "ABBREVText", "Team Abbrev", 0);
  date_ = row(3, "DATEtext", "Date", 12);
  layout->addWidget(frame_);

  auto* buttonRow = new QHBoxLayout;
  for (const ButtonPlace& b : kButtons) {
    buttons_[b.number] = LeagueButton(this, QString("Command%1").arg(b.number), b.caption);
    buttonRow->addWidget(buttons_[b.number]);
  }
  layout->addLayout(buttonRow);

  connect(buttons_[1], &QPushButton::clicked, this, &RecordBookWindow::Command1_Click);
  connect(buttons_[2], &QPushButton::clicked, this, &RecordBookWindow::Command2_Click);
  connect(buttons_[6], &QPushButton::clicked, this, &RecordBookWindow::Command6_Click);
  connect(buttons_[5], &QPushButton::clicked, this, &RecordBookWindow::Command5_Click);
  connect(buttons_[4], &QPushButton::clicked, this, &RecordBookWindow::Command4_Click);
  connect(buttons_[3], &QPushButton::clicked, this, &RecordBookWindow::Command3_Click);
  connect(stat_, &QLineEdit::editingFinished, this, &RecordBookWindow::StoreFigure);
  connect(holder_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (editor_) editor_->SetHolder(ToFileText(t));
  });
  connect(abbrev_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (editor_) editor_->SetTeam(ToFileText(t));
  });
  connect(date_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (editor_) editor_->SetDate(ToFileText(t));
  });
}

QLineEdit* RecordBookWindow::Text(const QString& control) const {
  if (control == "STATText") return stat_;
  if (control == "HOLDERText") return holder_;
  if (control == "ABBREVText") return abbrev_;
  if (control == "DATEtext") return date_;
  return nullptr;
}

QPushButton* RecordBookWindow::Button(const QString& control) const {
  for (const ButtonPlace& b : kButtons)
    if (control == QString("Command%1").arg(b.number)) return buttons_[b.number];
  return nullptr;
}

void RecordBookWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

void RecordBookWindow::Form_Activate() {
  editor_.reset();
  try {
    editor_.emplace(state_);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The record book could not be read: ") + e.what(), kRecordBookCaption,
                                MessageIcon::Exclamation);
  }
  for (QPushButton* b : buttons_)
    if (b != nullptr && b != buttons_[3]) b->setEnabled(editor_.has_value());
  displayRECORD();
}

void RecordBookWindow::displayRECORD() {
  if (!editor_) {
    frame_->setTitle("Key Record");
    for (QLineEdit* box : {stat_, holder_, abbrev_, date_}) box->clear();
    return;
  }
  frame_->setTitle(FromFileText(editor_->Heading()));
  stat_->setText(FromFileText(editor_->FigureText()));
  holder_->setText(FromFileText(editor_->HolderText()));
  abbrev_->setText(FromFileText(editor_->TeamText()));
  date_->setText(FromFileText(editor_->DateText()));
}

void RecordBookWindow::StoreFigure() {
  // The figure is taken when its box is left; a button pressed while the box still has
  // the focus takes it first.
  if (editor_ && stat_->isModified()) {
    editor_->SetFigure(ToFileText(stat_->text()));
    stat_->setModified(false);
  }
}

void RecordBookWindow::Move(void (RecordBookEditor::*step)()) {
  if (!editor_) return;
  StoreFigure();
  ((*editor_).*step)();
  displayRECORD();
}

void RecordBookWindow::Command1_Click() { Move(&RecordBookEditor::Previous); }
void RecordBookWindow::Command2_Click() { Move(&RecordBookEditor::Next); }
void RecordBookWindow::Command6_Click() { Move(&RecordBookEditor::FirstGame); }
void RecordBookWindow::Command5_Click() { Move(&RecordBookEditor::FirstSeason); }

void RecordBookWindow::Command4_Click() {
  if (!editor_) return;
  StoreFigure();
  try {
    editor_->Save();
  } catch (const std::exception& e) {
    // Nothing is lost: the edits stay on the screen for another try.
    state_.messages->MessageBox(std::string("The record book could not be saved: ") + e.what(), kRecordBookCaption,
                                MessageIcon::Exclamation);
    return;
  }
  accept();
}

void RecordBookWindow::Command3_Click() { reject(); }

void RecordBookWindow::reject() {
  if (editor_) {
    try {
      editor_->Cancel();
    } catch (const std::exception& e) {
      state_.messages->MessageBox(std::string("The record book could not be read again: ") + e.what(), kRecordBookCaption,
                                  MessageIcon::Exclamation);
    }
  }
  editor_.reset();
  QDialog::reject();
}

}  // namespace tolvane::ui
