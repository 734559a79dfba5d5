/*
 * Lists the weeks that have games and builds a standouts report from a double-clicked one.
 * ListWeeks refills the string model at each showing, and ShowWeekReport finds the week again from
 * the entry's text, so the text must keep beginning with its number. The minimum boxes are held in
 * WeekMinimum order and are read afresh for each report. File errors end in a message and leave
 * the window open.
 */
#include "ui/reports/week_reports_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QStringListModel>
#include <QVBoxLayout>
#include <optional>

#include "core/data/files.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/report_viewer.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kWeekReportsTitle = "Tolvane Football Week Reports";

// The object name and the caption of one box. Its place in the table is its WeekMinimum value,
// which MinimumBox and Minimums rely on.
struct MinimumBoxDesign {
  const char* name;
  const char* label;
};

// In the order of WeekMinimum.
constexpr MinimumBoxDesign kMinimumBoxes[kWeekMinimumCount] = {
    {"RNATText", "Rushing Att"},  {"RUSHText", "Rushing Yards"},   {"RNTDText", "Rushing TD"},
    {"CANOText", "Receptions"},   {"RECText", "Receiving Yards"},  {"CATDText", "Receiving TD"},
    {"PASSText", "Passing Yards"}, {"PACMText", "Passing Comp"},   {"PATDText", "Passing TD"},
    {"TKText", "Tackles"},        {"INNOText", "Interceptions"},   {"SKText", "Sacks"},
    {"FGText", "Field Goals"},    {"KRText", "Kick Returns"},      {"PRText", "Punt Returns"},
};

}  // namespace

// The boxes get their design values here and nowhere else, so whatever the user types lasts as
// long as the window object.
WeekReportsWindow::WeekReportsWindow(ProgramState& state, WindowHost& windows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state),
      windows_(windows) {
  setObjectName("FBWEEKREPORTS");
  setWindowTitle(kWeekReportsTitle);
  setAccessibleName(kWeekReportsTitle);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  auto* layout = new QGridLayout(this);

  auto* weekLabel = PlainLabel("Week:", this);
  weekLabel->setObjectName("Label1");
  weekLabel->setAccessibleName("Week:");
  weeks_ = new QStringListModel(this);
  list_ = new QListView(this);
  list_->setObjectName("List1");
  list_->setAccessibleName("Weeks");
  list_->setModel(weeks_);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The weeks run down three columns, as a newspaper's do.
  list_->setFlow(QListView::TopToBottom);
  // Without wrapping, a top-to-bottom list would stay a single scrolling column.
  list_->setWrapping(true);
  list_->setResizeMode(QListView::Adjust);
  list_->setUniformItemSizes(true);
  // Three times the width of a sample entry plus 24 pixels: an entry 60 pixels wide gives 204.
  list_->setMinimumWidth(QFontMetrics(list_->font()).horizontalAdvance(" 30-Week ") * 3 + 24);
  weekLabel->setBuddy(list_);
  connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex& index) { ShowWeekReport(index.row()); });

  auto* frame = new QGroupBox("Report Minimums", this);
  frame->setObjectName("Frame1");
  frame->setAccessibleName("Report Minimums");
  auto* boxes = new QGridLayout(frame);
  const WeekReportMinimums design = DesignWeekMinimums();
  for (int i = 0; i < kWeekMinimumCount; ++i) {
    const MinimumBoxDesign& d = kMinimumBoxes[i];
    auto* label = PlainLabel(d.label, frame);
    auto* box = new QLineEdit(QString::number(design.values[static_cast<std::size_t>(i)]), frame);
    box->setObjectName(d.name);
    box->setAccessibleName(d.label);
    // Three characters keep a typed minimum at 999 or below.
    box->setMaxLength(3);
    box->setMaximumWidth(QFontMetrics(box->font()).horizontalAdvance("00000") + 12);
    label->setBuddy(box);
    boxes_[static_cast<std::size_t>(i)] = box;
    // Three groups of boxes side by side: rushing, receiving and passing on the left,
    // defence and special teams on the right.
    const int column = i < 9 ? 0 : 2;
    // Passing TD, number 8, lands in row 8 on the left; Tackles, number 9, starts the right side
    // at row 0, and Punt Returns, number 14, ends it at row 5.
    const int row = i < 9 ? i : i - 9;
    boxes->addWidget(label, row, column);
    boxes->addWidget(box, row, column + 1);
  }
  auto* clear = CommandButton("CLEARCommand", "&Clear Filter", frame);
  connect(clear, &QPushButton::clicked, this, &WeekReportsWindow::ClearMinimums);
  // The right side ends at row 5, so row 7 is free for the button, which spans the caption and box
  // columns.
  boxes->addWidget(clear, 7, 2, 1, 2);
  boxes->setColumnMinimumWidth(2, 0);
  boxes->setHorizontalSpacing(10);

  auto* cancel = CommandButton("Command1", "&Cancel", this);
  // Hiding keeps the object and with it the typed minimums.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);

  layout->addWidget(weekLabel, 0, 0);
  layout->addWidget(list_, 1, 0);
  layout->addWidget(frame, 0, 1, 2, 1);
  layout->addWidget(cancel, 2, 1, Qt::AlignRight);
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(0, 1);
}

// A window restored by the window system keeps its list; the scores are read again only when the
// program shows it.
void WeekReportsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) ListWeeks();
}

QStringList WeekReportsWindow::WeekEntries() const { return weeks_->stringList(); }

// The model is replaced even after a failed read, so weeks from an earlier showing do not linger
// in the list.
void WeekReportsWindow::ListWeeks() {
  QStringList entries;
  try {
    for (int week : WeeksWithGames(state_)) entries << FromFileText(WeekEntryText(week));
  } catch (const FileError& e) {
    state_.messages->MessageBox(std::string("The league's game scores cannot be read: ") + e.what(),
                                kWeekReportsTitle, MessageIcon::Exclamation);
  }
  weeks_->setStringList(entries);
}

// Box i fills value i, so both arrays must keep the order of WeekMinimum.
WeekReportMinimums WeekReportsWindow::Minimums() const {
  WeekReportMinimums m;
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    m.values[i] = static_cast<int>(TypedWholeNumber(ToFileText(boxes_[i]->text())));
  return m;
}

// The design values are not put back: Minimums reads 0 for every box until something is typed.
void WeekReportsWindow::ClearMinimums() {
  for (QLineEdit* box : boxes_) box->clear();
}

// An entry outside the list is ignored. The minimums are read at this moment, so an edit counts
// from the next double click on.
void WeekReportsWindow::ShowWeekReport(int entry) {
  const QStringList entries = weeks_->stringList();
  if (entry < 0 || entry >= entries.size()) return;
  const std::string text = ToFileText(entries[entry]);
  // The week is the number the entry begins with.
  const int week = static_cast<int>(TypedWholeNumber(text));
  // Declared outside the block so that the report outlives the hourglass, which ends with the
  // block. Beyond it the report is always present, as a failure has already returned.
  std::optional<WeekReport> report;
  {
    HourglassPointer hourglass;
    try {
      report = BuildWeekReport(state_, week, text, Minimums());
    } catch (const FileError& e) {
      state_.messages->MessageBox(std::string("The week report cannot be built: ") + e.what(), kWeekReportsTitle,
                                  MessageIcon::Exclamation);
      return;
    }
  }
  // Problems do not stop the report: they are told in one message, a line for each, and the report
  // is shown afterwards.
  if (!report->problems.empty()) {
    std::string told = "The standouts of these games are left out:";
    for (const std::string& p : report->problems) told += "\n" + p;
    state_.messages->MessageBox(told, kWeekReportsTitle, MessageIcon::Exclamation);
  }
  ShowReportLines(windows_, state_, report->lines, "WEEK", kWeekReportsTitle);
}

}  // namespace tolvane::ui
