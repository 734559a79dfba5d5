/*
 * Compares the league's teams and shows the top of the offence and defence rankings side by side,
 * with a longer report on request. The teams are read into comparison_ when the window is made,
 * and the lists and the report both draw on it. comparison_ also carries the selected side, which
 * the radio buttons mirror, so a change of side belongs in SelectSide. ViewReport has BuildReport
 * make the lines and hands them to the report viewer.
 */
#include "ui/reports/team_compare_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QStringListModel>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "ui/common/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/reports/report_viewer.hpp"

namespace tolvane::ui {

namespace {

// Sets both how many lines are copied into a list and how tall the list is at least, so the two
// stay in step.
constexpr int kChartLinesShown = 10;

// A shorter ranking is shown whole: 7 lines give 7, and 32 lines give the first 10.
QStringList FirstLines(const std::vector<std::string>& lines) {
  QStringList shown;
  for (std::size_t i = 0; i < lines.size() && i < kChartLinesShown; ++i) shown << FromFileText(lines[i]);
  return shown;
}

}  // namespace

TeamCompareWindow::TeamCompareWindow(League& league, WindowHost& windows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), league_(league),
      windows_(windows) {
  setObjectName("TEAMCOMPAREFORM");
  setWindowTitle("Team Comparison Charts");
  setAccessibleName("Team Comparison Charts");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);

  // `list` and `model` are references to the window's own pointers, so a call fills in those
  // members besides returning the frame.
  auto chartFrame = [&](const char* title, const char* listName, const char* labelName, QListView*& list,
                        QStringListModel*& model) {
    auto* frame = new QGroupBox(title, this);
    auto* frameLayout = new QVBoxLayout(frame);
    // The 18 blanks push the heading in by 18 characters of the list below, which holds because
    // both use the same fixed-pitch font and size.
    QLabel* heading = PlainLabel(QString(18, ' ') + kCompareChartHeading, frame);
    heading->setObjectName(labelName);
    heading->setFont(CourierNewFont(8.25));
    model = new QStringListModel(frame);
    list = new QListView(frame);
    list->setObjectName(listName);
    list->setAccessibleName(QString(title) + " ranking");
    list->setModel(model);
    list->setFont(CourierNewFont(8.25));
    // Items of a QStringListModel can be edited by default; this is what keeps the rankings
    // read-only.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    const QFontMetrics metrics(list->font());
    // Room for 45 characters across and for the ten lines down, with 2 pixels more for each line
    // and 8 over all. A font 14 pixels high gives (14 + 2) * 10 + 8 = 168.
    list->setMinimumSize(metrics.horizontalAdvance(QString(45, 'M')), (metrics.height() + 2) * kChartLinesShown + 8);
    heading->setBuddy(list);
    frameLayout->addWidget(heading);
    frameLayout->addWidget(list, 1);
    return frame;
  };
  auto* charts = new QHBoxLayout;
  charts->addWidget(chartFrame("Offense", "OFFList", "OFFLabel", offenseList_, offenseModel_), 1);
  charts->addWidget(chartFrame("Defense", "DEFList", "DEFLabel", defenseList_, defenseModel_), 1);
  layout->addLayout(charts, 1);

  auto* controls = new QHBoxLayout;
  auto* sideFrame = new QGroupBox("Comparison Charts", this);
  auto* sideLayout = new QVBoxLayout(sideFrame);
  // Radio buttons with the same parent exclude each other, so sharing sideFrame is what makes
  // these two a pair.
  offenseOption_ = new QRadioButton("Offense", sideFrame);
  offenseOption_->setObjectName("Option1");
  offenseOption_->setAccessibleName("Offense");
  defenseOption_ = new QRadioButton("Defense", sideFrame);
  defenseOption_->setObjectName("Option2");
  defenseOption_->setAccessibleName("Defense");
  sideLayout->addWidget(offenseOption_);
  sideLayout->addWidget(defenseOption_);
  controls->addWidget(sideFrame);

  auto* reportFrame = new QGroupBox("Build Report", this);
  auto* reportLayout = new QGridLayout(reportFrame);
  auto countBox = [&](const char* name, const char* caption, const char* value, int row) {
    QLabel* label = PlainLabel(caption, reportFrame);
    auto* box = new QLineEdit(value, reportFrame);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    // Two characters at most, so 99 is the largest count that can be typed.
    box->setMaxLength(2);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance("0000") + 12);
    label->setBuddy(box);
    reportLayout->addWidget(label, row, 0);
    reportLayout->addWidget(box, row, 1);
    return box;
  };
  mainText_ = countBox("MAINTEXT", "Main Leader", kCompareMainCountDefault, 0);
  optionText_ = countBox("OPTIONTEXT", "Secondary", kCompareSecondaryCountDefault, 1);
  QPushButton* view = CommandButton("VIEWCOMMAND", "&View Report", reportFrame);
  reportLayout->addWidget(view, 0, 2, 2, 1);
  controls->addWidget(reportFrame);
  controls->addStretch(1);
  QPushButton* exit = CommandButton("Command3", "E&xit", this);
  controls->addWidget(exit, 0, Qt::AlignBottom);
  layout->addLayout(controls);

  // clicked answers the user only, not setChecked, so the setChecked call in SelectSide does not
  // lead back here.
  connect(offenseOption_, &QRadioButton::clicked, this, [this] { SelectSide(ChartSide::Offense); });
  connect(defenseOption_, &QRadioButton::clicked, this, [this] { SelectSide(ChartSide::Defense); });
  connect(view, &QPushButton::clicked, this, &TeamCompareWindow::ViewReport);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);

  // The teams are read once; the defence's ten best are shown, then the offence's, and the
  // window stays on the offence side.
  try {
    // If the read fails, comparison_ stays as it was constructed, and the window still opens after
    // the message.
    comparison_ = TeamComparison::Read(league_);
  } catch (const std::exception& e) {
    league_.messages->MessageBox(e.what(), "Team Comparison Charts", MessageIcon::Exclamation);
  }
  // SelectSide changes the side and also returns its lines, so the order counts: with these two
  // lines swapped, comparison_ would be left on defence while the Offense button is checked.
  defenseModel_->setStringList(FirstLines(comparison_.SelectSide(ChartSide::Defense)));
  offenseModel_->setStringList(FirstLines(comparison_.SelectSide(ChartSide::Offense)));
  offenseOption_->setChecked(true);
  adjustSize();
}

QStringList TeamCompareWindow::OffenseLines() const { return offenseModel_->stringList(); }
QStringList TeamCompareWindow::DefenseLines() const { return defenseModel_->stringList(); }

void TeamCompareWindow::SelectSide(ChartSide side) {
  // The returned lines are not needed, since both lists stay as they were filled; the side matters
  // for the report built from comparison_ later. Checking the button keeps the display right when
  // the call does not come from a click.
  comparison_.SelectSide(side);
  (side == ChartSide::Offense ? offenseOption_ : defenseOption_)->setChecked(true);
}

std::vector<std::string> TeamCompareWindow::BuildReport() {
  // Lasts until this method returns, so the hourglass is gone before ViewReport opens the viewer.
  HourglassPointer hourglass;
  return BuildCompareCharts(comparison_, league_.rules.LeagueName, ToFileText(mainText_->text()),
                            ToFileText(optionText_->text()));
}

void TeamCompareWindow::ViewReport() {
  const std::vector<std::string> lines = BuildReport();
  // Opens the viewer modal by default. The result can be ignored, because a hand-off file that
  // could not be written has already been told to the user.
  ShowReportLines(windows_, league_, lines, kTeamCompareKind, "Team Comparison Charts");
}

}  // namespace tolvane::ui
