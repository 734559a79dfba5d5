/*
 * Lets the user pick divisions by editing the league's report filter in place. Each click or
 * button changes the division marks at once and rebuilds the list from them, so the list holds no
 * choice of its own. The team marks are a second step, derived from the division marks only on Ok.
 * After the close box the two can therefore differ until Ok is next used.
 */
#include "ui/reports/report_filter_window.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QShowEvent>
#include <QStringListModel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/data/directory.hpp"
#include "core/data/text.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"

namespace tolvane::ui {

ReportFilterWindow::ReportFilterWindow(League& league, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), league_(league) {
  setObjectName("FBREPORTVALID");
  setWindowTitle("Choose conferences for this report,");
  setAccessibleName("Choose conferences for this report");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  QLabel* label = PlainLabel("Select divisions/conferences to be included in league reports.", this);
  label->setObjectName("Label1");
  layout->addWidget(label);

  model_ = new QStringListModel(this);
  list_ = new QListView(this);
  list_->setObjectName("List1");
  list_->setAccessibleName("Divisions");
  list_->setModel(model_);
  list_->setFont(CourierNewFont(9));
  // A string list model is editable, so without this a double click would open an editor on the
  // entry.
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Three columns: the entries run down each column in turn.
  list_->setFlow(QListView::TopToBottom);
  list_->setWrapping(true);
  list_->setResizeMode(QListView::Adjust);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  label->setBuddy(list_);
  layout->addWidget(list_, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* all = CommandButton("Command2", "Select &All", this);
  QPushButton* none = CommandButton("Command3", "&Unselect All", this);
  QPushButton* ok = CommandButton("Command1", "&Ok", this);
  ok->setDefault(true);
  buttons->addWidget(all);
  buttons->addWidget(none);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  connect(all, &QPushButton::clicked, this, &ReportFilterWindow::SelectAll);
  connect(none, &QPushButton::clicked, this, &ReportFilterWindow::UnselectAll);
  connect(ok, &QPushButton::clicked, this, &ReportFilterWindow::Ok);
  // Rows count from 0 and divisions from 1: row 6, the top of the second column, is division 7.
  connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) ToggleDivision(index.row() + 1);
  });

  // Six entries a column: the list is as high as six rows, each column as wide as an entry
  // of a long division name.
  const QFontMetrics metrics(list_->font());
  const QSize cell(metrics.horizontalAdvance(QString(24, 'M')), metrics.height() + 6);
  list_->setGridSize(cell);
  // Both scroll bars are off, so the list must have room for all 18 entries, three columns of six.
  // With a cell of 168 by 21 and a frame of 1, it is at least 3*168+2+8 = 514 wide and 6*21+2+8 =
  // 136 high.
  list_->setMinimumWidth(3 * cell.width() + 2 * list_->frameWidth() + 8);
  list_->setFixedHeight(6 * cell.height() + 2 * list_->frameWidth() + 8);
  resize(std::max(TwipsSize(7000, 3600).width(), sizeHint().width()), sizeHint().height());
  DisplayList();
}

QStringList ReportFilterWindow::Entries() const { return model_->stringList(); }

void ReportFilterWindow::DisplayList() {
  QStringList entries;
  for (int d = 1; d <= kFilterDivisions; ++d) {
    const std::string& name = league_.league.DivisionNames[d];
    const QString marker = league_.reportFilter.SelectedDivisions[d] == 1 ? " > " : "    ";
    entries << marker + (Trimmed(name).empty() ? QString("---") : FromFileText(name));
  }
  // Replacing the strings resets the model and loses the current entry, so its row is saved and
  // set again to keep keyboard users in place. The row is -1 when there was none.
  const int row = list_->currentIndex().row();
  model_->setStringList(entries);
  if (row >= 0) list_->setCurrentIndex(model_->index(row));
}

void ReportFilterWindow::ToggleDivision(int division) {
  // Numbers outside the range are ignored, which protects the array access below.
  if (division < 1 || division > kFilterDivisions) return;
  int& mark = league_.reportFilter.SelectedDivisions[division];
  // Only 1 counts as chosen, as in the list's marker; any other value becomes 1.
  mark = mark == 1 ? 0 : 1;
  DisplayList();
}

void ReportFilterWindow::SelectAll() {
  league_.reportFilter.SelectedDivisions.fill(1);
  DisplayList();
}

void ReportFilterWindow::UnselectAll() {
  league_.reportFilter.SelectedDivisions.fill(0);
  DisplayList();
}

void ReportFilterWindow::Ok() {
  // The team marks are brought into line with the divisions before hiding, so they are ready when
  // the caller goes on. Escape comes here too, through reject.
  MarkTeamsOfChosenDivisions(league_.reportFilter);
  hide();
}

void ReportFilterWindow::showEvent(QShowEvent* e) {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  // The division names may have changed since the last showing.
  DisplayList();
  QDialog::showEvent(e);
}

// The base handler is left out on purpose: QDialog's would call reject, which here means Ok and
// would mark the teams. Division marks already switched stay switched.
void ReportFilterWindow::closeEvent(QCloseEvent* e) {
  // The close box leaves the team marks as they were.
  hide();
  e->accept();
}

}  // namespace tolvane::ui
