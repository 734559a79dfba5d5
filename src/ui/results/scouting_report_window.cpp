/*
 * Shows one team's scouting report as text in a dialog: the opener picks the slot with SetSlot,
 * and each showing by the program runs Form_Activate, which titles the window after the team and
 * fills the page with newly written lines.
 */
#include "ui/results/scouting_report_window.hpp"

#include <QPushButton>
#include <QShowEvent>
#include <exception>

#include "core/data/text.hpp"
#include "core/reports/scouting_report.hpp"
#include "ui/common/report_page.hpp"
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
  text_ = BuildReportPage(*this, "ReportText", "Report");
}

void ScoutingReportWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, as when a minimised window is restored, and
  // leaves the text as it was.
  if (!e->spontaneous()) Form_Activate();
}

// A slot outside 1 to kSlots is moved to the nearer end, so 0 becomes 1, and Form_Activate uses
// the result as an index.
void ScoutingReportWindow::SetSlot(int slot) { slot_ = std::clamp(slot, 1, kSlots); }

void ScoutingReportWindow::Form_Activate() {
  const int slot = slot_;
  setWindowTitle(FromFileText(Trim(state_.teamSlots.SlotTeams[slot].City)) + " " + kTitle);
  QString shown;
  // When the writer throws, shown is still empty, so the page is cleared after the message instead
  // of keeping the previous report.
  try {
    for (const std::string& line : WriteScoutingReport(state_.teamSlots, state_, slot))
      shown += FromFileText(line) + "\n";
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The scouting report could not be written:\n") + e.what(), kTitle,
                                MessageIcon::Exclamation);
  }
  text_->setPlainText(shown);
}

}  // namespace tolvane::ui
