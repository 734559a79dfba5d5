/*
 * Builds the encyclopedia search window and takes a search from the filter boxes to the grid.
 * Refresh empties the player list shared with the caller, searches the file with the typed filter,
 * moves the result into that list and builds the chosen report from it. Picking another statistic
 * or report, or clearing the filter, changes nothing in the grid until the next Refresh.
 * View/Print lists what the grid model holds without searching again. Erasing the file also
 * empties the grid.
 */
#include "ui/archive/encyclopedia_window.hpp"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <optional>

#include "core/archive/encyclopedia_file.hpp"
#include "core/reports/database_columns.hpp"
#include "core/reports/database_listing.hpp"
#include "ui/common/media.hpp"
#include "ui/common/waits.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/league_paths.hpp"
#include "ui/reports/report_viewer.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kEncyclopediaCaption = "Tolvane Football Encyclopedia";
// Boxes below this index go into the outer frame and the rest into the minimums frame, so it must
// match the order of EncyclopediaBoxes.
constexpr int kFilterBoxes = 7;  // the boxes before the minimums

}  // namespace

// The window host may be null; the add and View/Print commands then do nothing.
EncyclopediaWindow::EncyclopediaWindow(ProgramState& state, WindowHost* windows, PlayerDatabase& database,
                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      state_(state),
      windows_(windows),
      database_(database) {
  PrepareLeagueDialog(*this, "FBENCYCLOPEDIA", kEncyclopediaCaption);
  auto* layout = new QVBoxLayout(this);

  auto* menus = new QMenuBar(this);
  QMenu* tools = menus->addMenu("&Tools");
  tools->setObjectName("TOOLS");
  addData_ = tools->addAction("&Add Data To Encyclopedia");
  addData_->setObjectName("ADDTOENCY");
  erase_ = tools->addAction("&Erase Current Encyclopedia");
  erase_->setObjectName("ERASEENCY");
  layout->setMenuBar(menus);

  // The filter: the seven boxes, then the sixteen minimums in their inner frame.
  auto* top = new QHBoxLayout;
  auto* filter = new QGroupBox("Encyclopedia Search Filter", this);
  filter->setObjectName("Frame1");
  auto* filterLayout = new QVBoxLayout(filter);
  auto* first = new QGridLayout;
  auto* minimums = new QGroupBox("Search Minimums", filter);
  minimums->setObjectName("Frame2");
  auto* minimumLayout = new QGridLayout(minimums);
  const QFontMetrics metrics(font());
  const auto& infos = EncyclopediaBoxes();
  for (int i = 0; i < kEncyclopediaBoxes; ++i) {
    const EncyclopediaBoxInfo& info = infos[i];
    QWidget* frame = i < kFilterBoxes ? static_cast<QWidget*>(filter) : minimums;
    QLineEdit* box = LeagueText(frame, info.control, info.caption, info.maxLength);
    // Wide enough for the longest entry in capital W's, and for three of them at least: a box of
    // length 1 or 2 is as wide as one of length 3. The 14 pixels leave room for the box's frame
    // and margins.
    box->setFixedWidth(metrics.horizontalAdvance(QString(std::max(info.maxLength, 3), 'W')) + 14);
    QLabel* label = LeagueLabel(frame, QString(info.control) + "Label", info.caption);
    // Lets a shortcut letter in the label move the focus to its box.
    label->setBuddy(box);
    boxes_[i] = box;
    if (i < kFilterBoxes) {
      // Name, Offense, Defense, Special on the first line; Team and the years on the second.
      const int row = i < 4 ? 0 : 1;
      // Each box takes two columns, its label and itself. Box 5 is 5 - 4 = 1 on the second line,
      // so its label goes to column 2 and the box to column 3.
      const int column = 2 * (i < 4 ? i : i - 4);
      first->addWidget(label, row, column, Qt::AlignRight);
      first->addWidget(box, row, column + 1, Qt::AlignLeft);
    } else {
      // Four minimums to a row: box 12 is minimum 5, which lands in row 1 with its label in column
      // 2 and its box in column 3.
      const int m = i - kFilterBoxes;
      minimumLayout->addWidget(label, m / 4, 2 * (m % 4), Qt::AlignRight);
      minimumLayout->addWidget(box, m / 4, 2 * (m % 4) + 1, Qt::AlignLeft);
    }
  }
  clear_ = LeagueButton(minimums, "CLEARCOMMAND", "&Clear Filter");
  // The sixteen minimums fill rows 0 to 3, so the button goes below them, under the last label and
  // box.
  minimumLayout->addWidget(clear_, 4, 6, 1, 2);
  filterLayout->addLayout(first);
  filterLayout->addWidget(minimums);
  top->addWidget(filter);

  // The choices and the commands.
  auto* side = new QGridLayout;
  side->addWidget(LeagueLabel(this, "Label1", "Statistic"), 0, 0);
  zlist_ = new QComboBox(this);
  zlist_->setObjectName("Zlist");
  zlist_->setAccessibleName("Statistic");
  zlist_->addItems({"Real", "Computer"});
  side->addWidget(zlist_, 0, 1);
  side->addWidget(LeagueLabel(this, "Label2", "Report"), 1, 0);
  reportList_ = new QComboBox(this);
  reportList_->setObjectName("ReportList");
  reportList_->setAccessibleName("Report");
  // Command1_Click passes the position in this list to the listing, so the items must stay in the
  // order of StatisticalReports.
  for (const DatabaseReport& r : StatisticalReports()) reportList_->addItem(r.name);
  side->addWidget(reportList_, 1, 1);
  refresh_ = LeagueButton(this, "SEARCHVIEWCommand", "&Refresh");
  // As the default button it also answers Enter typed in a filter box.
  refresh_->setDefault(true);
  viewPrint_ = LeagueButton(this, "Command1", "View/Print");
  exit_ = LeagueButton(this, "OKCommand", "E&xit");
  side->addWidget(refresh_, 2, 0, 1, 2);
  side->addWidget(viewPrint_, 3, 0, 1, 2);
  side->addWidget(exit_, 4, 0, 1, 2);
  auto* picture = new QLabel(this);
  picture->setObjectName("Image1");
  picture->setAccessibleName("Football");
  picture->setTextFormat(Qt::PlainText);
  picture->setPixmap(ArtPicture("menu-football"));
  side->addWidget(picture, 5, 0, 1, 2, Qt::AlignCenter);
  side->setRowStretch(6, 1);
  top->addLayout(side);
  top->addStretch();
  layout->addLayout(top);

  model_ = new DatabaseGridModel(this);
  grid_ = MakeDatabaseGridView(this, "Grid", model_);
  layout->addWidget(grid_, 1);
  notice_ = LeagueLabel(this, "Notice", "");
  notice_->setAccessibleName("Notice");
  notice_->setWordWrap(true);
  notice_->hide();
  layout->addWidget(notice_);

  // The grid takes what the screen leaves.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    resize(screen->availableSize().boundedTo(QSize(1000, 740)));

  // The activated signal comes from a choice by the user and not from setCurrentIndex, which is
  // why DisplayGrid reads the index again.
  connect(zlist_, &QComboBox::activated, this, &EncyclopediaWindow::Zlist_Click);
  connect(refresh_, &QPushButton::clicked, this, &EncyclopediaWindow::SEARCHVIEWCommand_Click);
  connect(clear_, &QPushButton::clicked, this, &EncyclopediaWindow::CLEARCOMMAND_Click);
  connect(viewPrint_, &QPushButton::clicked, this, &EncyclopediaWindow::Command1_Click);
  connect(exit_, &QPushButton::clicked, this, &EncyclopediaWindow::OKCommand_Click);
  connect(addData_, &QAction::triggered, this, &EncyclopediaWindow::ADDTOENCY_Click);
  connect(erase_, &QAction::triggered, this, &EncyclopediaWindow::ERASEENCY_Click);
}

QPushButton* EncyclopediaWindow::Button(const QString& control) const {
  // Matched by object name; an unknown name gives null.
  for (QPushButton* b : {refresh_, clear_, viewPrint_, exit_})
    if (b->objectName() == control) return b;
  return nullptr;
}

QAction* EncyclopediaWindow::ToolsCommand(const QString& name) const {
  if (name == "ADDTOENCY") return addData_;
  if (name == "ERASEENCY") return erase_;
  return nullptr;
}

EncyclopediaFilter EncyclopediaWindow::Filter() const {
  EncyclopediaFilter f;
  // Texts and boxes share one index, so the filter depends on boxes_ being filled in the order of
  // EncyclopediaBoxes.
  for (int i = 0; i < kEncyclopediaBoxes; ++i) f.texts[i] = ToFileText(boxes_[i]->text());
  return f;
}

void EncyclopediaWindow::Zlist_Click(int index) {
  // Anything but index 1 means the real-life line, including the -1 of a combo box with no choice.
  statKind_ = index == 1 ? EncyclopediaLine::LeagueSeason : EncyclopediaLine::RealLife;
}

void EncyclopediaWindow::SEARCHVIEWCommand_Click() {
  database_.Entries.clear();
  DisplayGrid();
}

void EncyclopediaWindow::CLEARCOMMAND_Click() {
  for (QLineEdit* box : boxes_) box->clear();
}

void EncyclopediaWindow::OKCommand_Click() { hide(); }

void EncyclopediaWindow::DisplayGrid() {
  // Held in an optional so that it can be dropped early: a message box opened while it lives would
  // show under the hourglass.
  std::optional<HourglassPointer> hourglass(std::in_place);
  // Brings statKind_ in line with the combo box, in case the choice was set from code.
  Zlist_Click(zlist_->currentIndex());
  const fs::path file = EncyclopediaPath(state_);
  EncyclopediaSearch search;
  try {
    search = SearchEncyclopedia(file, Filter(), statKind_);
  } catch (const std::exception& e) {
    // The grid keeps the last search.
    hourglass.reset();
    state_.messages->MessageBox(std::string("The encyclopedia could not be read: ") + e.what(), kEncyclopediaCaption,
                                MessageIcon::Exclamation);
    return;
  }
  // Moved out of the search result, so search.found must not be read after this; the two flags
  // stay usable.
  database_ = std::move(search.found);
  // The grid and notice keep what the last completed search put there.
  if (search.tooMany) {
    hourglass.reset();
    state_.messages->MessageBox(kTooManyEntriesText, kTooManyEntriesTitle, MessageIcon::None);
    return;
  }
  // The grid is built from the shared list, so the list has to be replaced first.
  model_->SetGrid(EncyclopediaGrid(database_, ToFileText(reportList_->currentText()), statKind_));
  // Set after each completed search in both directions, so a whole file takes away the notice of
  // an earlier cut-off one.
  notice_->setVisible(search.cutOff);
  if (search.cutOff)
    notice_->setText(PathText(file) + " ends in part of an entry, which is left out; the next season added starts "
                                      "after the last whole entry.");
}

void EncyclopediaWindow::Command1_Click() {
  if (windows_ == nullptr) return;
  const std::vector<std::string> lines = DatabaseListingLines(model_->Grid(), reportList_->currentIndex());
  ShowReportLines(*windows_, state_, lines, kDatabaseReportKind, kEncyclopediaCaption);
}

void EncyclopediaWindow::ADDTOENCY_Click() {
  if (windows_ != nullptr) windows_->Open("ADDENCYCLOPEDIA", Modality::Modal, Lifetime::Kept, this);
}

void EncyclopediaWindow::ERASEENCY_Click() {
  const std::string question = std::string("Erase ") + "FBencyclopedia" + " ?";
  if (!state_.messages->AskYesNo(question, question, false)) return;
  try {
    // The grid is cleared further down and not before this call, so a failed erase leaves the rows
    // on show.
    EraseEncyclopedia(EncyclopediaPath(state_));
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The encyclopedia could not be erased: ") + e.what(), kEncyclopediaCaption,
                                MessageIcon::Exclamation);
    return;
  }
  model_->ClearCells();
  // The notice spoke of the end of the file that has just been erased.
  notice_->hide();
}

}  // namespace tolvane::ui
