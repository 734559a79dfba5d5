#include "ui/results/scouting_report_window.hpp"

#include <QPushButton>
#include <QShowEvent>
#include <exception>

#include "core/data/text.hpp"
#include "core/reports/scouting_report.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"

namespace tolvane::ui {

namespace {
constexpr const char* kTitle = "Scouting Report";
}

ScoutingReportWindow::ScoutingReportWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  setObjectName("SCOUTINGREPORT");
  setWindowTitle(kTitle);
  setAccessibleName(kTitle);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(TwipsSize(11000, 9000));
  auto* layout = new QVBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("ReportText");
  text_->setAccessibleName("Report");
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(CourierNewFont(9));
  layout->addWidget(text_, 1);
  auto* close = new QPushButton("&Close", this);
  close->setObjectName("CloseCommand");
  close->setAccessibleName("Close");
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
  layout->addWidget(close, 0, Qt::AlignRight);
}

void ScoutingReportWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

void ScoutingReportWindow::Form_Activate() {
  const int slot = std::clamp(state_.teamSlots.TeamSlot, 1, kSlots);
  setWindowTitle(FromFileText(Trim(state_.teamSlots.SlotTeams[slot].City)) + " " + kTitle);
  QString shown;
  try {
    for (const std::string& line : WriteScoutingReport(state_)) shown += FromFileText(line) + "\n";
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The scouting report could not be written:\n") + e.what(), kTitle,
                                MessageIcon::Exclamation);
  }
  text_->setPlainText(shown);
}

}  // namespace tolvane::ui
