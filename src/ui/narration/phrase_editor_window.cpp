/*
 * Shows one phrase of the play-by-play at a time, with a list to choose it, a search box that
 * moves the list and a box for each of its wordings. current_ counts from 1 and says which phrase
 * the boxes belong to; choosing a row sets it and then refills them. Text put in a box goes
 * straight into state_.phrases, so saving writes that table out and cancelling reads the file
 * again. Each opening by the program reloads the table before showing phrase 1.
 */
#include "ui/narration/phrase_editor_window.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>

#include "core/data/text.hpp"
#include "core/narration/phrases.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kPhraseEditorTitle = "Play By Play Descriptions";
// Counts characters as typed; PBPtext_Change cuts separately to kPhraseRecordLength, after the
// text is converted for the file.
constexpr int kTypedLength = 40;

}  // namespace

PhraseEditorWindow::PhraseEditorWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state) {
  setObjectName("DESCRIP");
  setWindowTitle(kPhraseEditorTitle);
  setAccessibleName(kPhraseEditorTitle);
  setFont(ArialFont(8.25));
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  auto* layout = new QGridLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* left = new QVBoxLayout;
  list_ = new QListWidget(this);
  list_->setObjectName("PBPlist");
  list_->setAccessibleName("Phrases");
  list_->setFont(CourierNewFont(8.25));
  list_->setFixedSize(TwipsSize(3030, 5325));
  connect(list_, &QListWidget::currentRowChanged, this, &PhraseEditorWindow::PBPlist_Click);
  left->addWidget(list_);
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(PlainLabel("Search:", this));
  search_ = new QLineEdit(this);
  search_->setObjectName("SEARCHText");
  search_->setAccessibleName("Search by the start of the phrase");
  connect(search_, &QLineEdit::textChanged, this, &PhraseEditorWindow::SEARCHTEXT_Change);
  searchRow->addWidget(search_);
  left->addLayout(searchRow);
  // The list spans both grid rows, so the wordings frame and the bottom row with the buttons sit
  // one above the other beside it.
  layout->addLayout(left, 0, 0, 2, 1);

  frame_ = new QGroupBox(this);
  frame_->setObjectName("PBPframe");
  frame_->setAccessibleName("Wordings of the phrase");
  // Bold is meant for the frame's title. Child widgets inherit the frame's font, which is why the
  // headings and boxes set a regular one themselves.
  QFont bold = ArialFont(8.25, true);
  frame_->setFont(bold);
  auto* boxes = new QGridLayout(frame_);
  auto heading = [&](const char* text, int row, int column) {
    auto* l = PlainLabel(text, frame_);
    l->setFont(ArialFont(8.25));
    boxes->addWidget(l, row, column);
  };
  // Left column: box 1 alone, then 2-5 and 6-10; right column 11-15 and 16-20.
  heading("30% Usage", 0, 0);
  heading("10% Usage Each", 2, 0);
  heading("4% Usage Each", 7, 0);
  heading("Less Than 2% Usage Each", 2, 1);
  heading("Less than 1% Usage Each", 8, 1);
  for (int k = 1; k <= kWordings; ++k) {
    auto* box = new QLineEdit(frame_);
    box->setObjectName(QString("PBPtext%1").arg(k));
    box->setAccessibleName(QString("Wording %1").arg(k));
    box->setFont(ArialFont(8.25));
    box->setMaxLength(kTypedLength);
    box->setFixedSize(TwipsSize(3705, 330));
    // k is captured by value because the handler runs long after this loop has ended.
    connect(box, &QLineEdit::textChanged, this, [this, k] { PBPtext_Change(k); });
    boxes_[static_cast<std::size_t>(k)] = box;
    int row, column;
    // The rows leave gaps for the headings: box 5 lands on row 6 and box 6 on row 8, with "4%
    // Usage Each" on row 7 between them. Box 11 starts the right column at row 3; box 15 is on row
    // 7 and box 16 on row 9, around the heading on row 8.
    if (k == 1) {
      row = 1, column = 0;
    } else if (k <= 5) {
      row = k + 1, column = 0;  // rows 3..6
    } else if (k <= 10) {
      row = k + 2, column = 0;  // rows 8..12
    } else if (k <= 15) {
      row = k - 8, column = 1;  // rows 3..7
    } else {
      row = k - 7, column = 1;  // rows 9..13
    }
    boxes->addWidget(box, row, column);
  }
  boxes_[1]->setEnabled(false);  // wording 1 is the built-in text
  layout->addWidget(frame_, 0, 1);

  auto* bottom = new QHBoxLayout;
  fileLabel_ = PlainLabel("", this);
  fileLabel_->setObjectName("Label8");
  fileLabel_->setAlignment(Qt::AlignCenter);
  bottom->addWidget(fileLabel_, 1);
  auto* save = CommandButton("SAVECommand", "&Save", this);
  connect(save, &QPushButton::clicked, this, &PhraseEditorWindow::SAVECommand_Click);
  auto* cancel = CommandButton("CANCELCommand", "&Cancel", this);
  connect(cancel, &QPushButton::clicked, this, &PhraseEditorWindow::CancelCommand_Click);
  bottom->addWidget(save);
  bottom->addWidget(cancel);
  layout->addLayout(bottom, 1, 1);
}

void PhraseEditorWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, such as restoring a minimized window;
  // reloading then would drop unsaved typing.
  if (!e->spontaneous()) Form_Activate();
}

// Unlike Cancel, this reads nothing back; the next opening does.
void PhraseEditorWindow::reject() { hide(); }

void PhraseEditorWindow::Form_Activate() {
  fileLabel_->setText("FBPBP file location:" + QString::fromStdString(state_.setup.ProgramFolder.string()));
  // Reloading drops whatever was typed and not saved.
  LoadDefaultPhrases(state_);
  LoadPlayByPlayText(state_);
  // With the list's signals held, selecting row 0 does not also display the phrase through
  // PBPlist_Click; the call at the end does it once.
  const QSignalBlocker block(list_);
  list_->clear();
  for (int p = 1; p <= kPhrases; ++p)
    list_->addItem(QString::number(p) + " " + FromFileText(FixedPhraseText(DefaultPhraseText(p))));
  current_ = 1;
  list_->setCurrentRow(0);
  DISPLAYpbp();
}

// current_ must already name the phrase to show: changed boxes write back to that phrase, so a
// stale number would put these texts into another one.
void PhraseEditorWindow::DISPLAYpbp() {
  const PhraseTable& t = state_.phrases;
  frame_->setTitle("'" + FromFileText(TrimRight(t.PhraseWordings(1, current_))) + "'");
  // Each box writes back what it shows, as typing would.
  for (int k = 1; k <= kWordings; ++k) boxes_[static_cast<std::size_t>(k)]->setText(
      FromFileText(TrimRight(t.PhraseWordings(k, current_))));
}

void PhraseEditorWindow::PBPlist_Click(int row) {
  // Qt reports row -1 when the list has no current row.
  if (row < 0 || row >= kPhrases) return;
  current_ = row + 1;
  DISPLAYpbp();
}

// Runs for typing and for text set by DISPLAYpbp alike, including the disabled box 1. It changes
// memory and leaves the file alone.
void PhraseEditorWindow::PBPtext_Change(int box) {
  const std::string typed = TrimRight(ToFileText(boxes_[static_cast<std::size_t>(box)]->text()));
  state_.phrases.PhraseWordings(box, current_) = FixedPhraseText(typed.substr(0, kPhraseRecordLength));
}

// Picks the lowest-numbered phrase whose built-in text starts with what was typed, ignoring case;
// edited wordings are not searched. An empty box matches phrase 1, and text that matches nothing
// leaves the selection where it is.
void PhraseEditorWindow::SEARCHTEXT_Change() {
  const std::string typed = UpperCase(ToFileText(search_->text()));
  for (int p = 1; p <= kPhrases; ++p) {
    const std::string text = UpperCase(FixedPhraseText(DefaultPhraseText(p)));
    if (typed.size() <= text.size() && text.compare(0, typed.size(), typed) == 0) {
      // Moving to another row signals PBPlist_Click, which sets current_ and fills the boxes.
      list_->setCurrentRow(p - 1);
      return;
    }
  }
}

void PhraseEditorWindow::SAVECommand_Click() {
  // A file that cannot be written is reported by the save and the window stays open, so
  // nothing typed is lost.
  if (SavePlayByPlayText(state_)) hide();
}

void PhraseEditorWindow::CancelCommand_Click() {
  LoadPlayByPlayText(state_);
  hide();
}

}  // namespace tolvane::ui
